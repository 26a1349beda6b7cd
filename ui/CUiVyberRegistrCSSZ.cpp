#include "ui/CUiVyberRegistrCSSZ.h"

#include "common/CAoPomeryVyber.h"
#include "common/Datum.h"
#include "platform/StringTable.h"
#include "ui/CDataExchange.h"
#include "ui/DDXCisla.h"
#include "ui/DlgItem.h"
#include "ui/VyberPomeru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kRegistrTextyAkci = 1762; // the six actions, in the order of kRegistrAkce
constexpr int kRegistrOprava = 6616;    // "Oprava ze dne/Změna ke dni:"
constexpr int kRegistrZacatek = 6617;   // "Datum začátku prac.poměru:"
constexpr int kRegistrKonec = 6618;     // "Datum konce prac.poměru:"

constexpr quint8 kRegistrAkce[] = {1, 2, 3, 4, 5, 12};
constexpr quint8 kRegistrSber = 4;

constexpr int kRegistrVsechnyTP = 31;
constexpr int kRegistrVsechnyCR = 32;
constexpr int kRegistrVsechnyCizi = 33;

QString registrTextPolozky(int i)
{
    static const char* const kTexty[] = {"Ulice",
                                         "Číslo popisné / orientační",
                                         "Pohlaví",
                                         "Obec",
                                         "PSČ (Post Code)",
                                         "Rodinný stav",
                                         "Místo narození",
                                         "Stát",
                                         "Počet dětí",
                                         "Státní občanství",
                                         "Předchozí příjmení",
                                         "Ulice",
                                         "Číslo popisné / orientační",
                                         "Obec",
                                         "PSČ (Post Code)",
                                         "IČ změstnavatele",
                                         "Stát, který IČ vydal",
                                         "Úvazek",
                                         "Datum vstupu do zaměstnání",
                                         "Datum ukončení zaměstnání",
                                         "",
                                         "",
                                         "Druh důchodu",
                                         "Důchod pobírán od",
                                         "Název",
                                         "Ulice",
                                         "Číslo popisné / orientační",
                                         "Obec",
                                         "Post Code",
                                         "Číslo pojištění",
                                         "Stát"};
    if (i < kRegistrVsechnyTP)
        return QString::fromUtf8(kTexty[i]);
    return QStringLiteral("Všechny položky");
}

bool registrAkceVyberu(quint8 akce)
{
    return akce == 1 || akce == 2 || akce == 12;
}

bool registrPevnaAkce(quint8 akce)
{
    return registrAkceVyberu(akce) || akce == kRegistrSber;
}

} // namespace

CUiVyberRegistrCSSZ::CUiVyberRegistrCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                                         QWidget* parent)
    : QDialog(parent), m_pomery(pomery), m_param(param), m_akceCombo(new QComboBox),
      m_filtrCheck(new QCheckBox(QStringLiteral("Filtrovat pracovníky podle typu akce"))),
      m_popisDatumu(new QLabel(platform::tr(kRegistrOprava))), m_datumEdit(new QLineEdit),
      m_comboOd(new QComboBox), m_comboDo(new QComboBox),
      m_budouciCheck(new QCheckBox(QStringLiteral("Zahrnout budoucí"))), m_seznam(new QTreeWidget),
      m_oznacVse(new QPushButton(QStringLiteral("Označ vše"))),
      m_zrusVyber(new QPushButton(QStringLiteral("Zruš výběr"))),
      m_ok(new QPushButton(QStringLiteral("OK"))), m_datum(InitDatumNull())
{
    setObjectName(QString::number(kIdd));
    setWindowTitle(QStringLiteral("Registr pojištěnců ČSSZ"));
    const std::pair<QWidget*, int> ids[] = {{m_akceCombo, kIdcAkce},
                                            {m_filtrCheck, kIdcFiltr},
                                            {m_popisDatumu, kIdcPopisDatumu},
                                            {m_datumEdit, kIdcDatum},
                                            {m_comboOd, kIdcOd},
                                            {m_comboDo, kIdcDo},
                                            {m_budouciCheck, kIdcBudouci},
                                            {m_seznam, kIdcSeznam},
                                            {m_oznacVse, kIdcOznacVse},
                                            {m_zrusVyber, kIdcZrusVyber},
                                            {m_ok, kIdcOk}};
    for (const auto& [widget, id] : ids) {
        widget->setObjectName(QString::number(id));
        SetDlgCtrlID(widget, id);
    }
    for (int i = 0; i < kPolozek; ++i) {
        if (kIdcPolozky[i] == kBezBoxu)
            continue;
        m_polozkyCheck[i] = new QCheckBox(registrTextPolozky(i));
        m_polozkyCheck[i]->setObjectName(QString::number(kIdcPolozky[i]));
        SetDlgCtrlID(m_polozkyCheck[i], kIdcPolozky[i]);
    }
    for (std::size_t i = 0; i < std::size(kRegistrAkce); ++i)
        m_akceCombo->addItem(platform::tr(kRegistrTextyAkci + static_cast<int>(i)),
                             kRegistrAkce[i]);
    m_comboOd->setEnabled(false);
    m_comboDo->setEnabled(false);
    m_ok->setDefault(true);

    PripravitSeznamPomeru(m_seznam);

    const auto skupina = [this](const char* nazev, std::initializer_list<int> polozky) {
        auto* box = new QGroupBox(QString::fromUtf8(nazev));
        auto* vBoxu = new QVBoxLayout(box);
        for (const int i : polozky)
            vBoxu->addWidget(m_polozkyCheck[i]);
        vBoxu->addStretch();
        return box;
    };
    auto* polozky = new QGroupBox(QStringLiteral("Oprava nebo změna údajů"));
    auto* mrizka = new QGridLayout(polozky);
    mrizka->addWidget(skupina("Trvalý pobyt", {0, 1, 3, 4, 7, kRegistrVsechnyTP}), 0, 0);
    mrizka->addWidget(skupina("Pobyt v ČR", {11, 12, 13, 14, kRegistrVsechnyCR}), 0, 1);
    mrizka->addWidget(
        skupina("Cizozemský nositel pojištění", {24, 25, 26, 27, 28, 29, 30, kRegistrVsechnyCizi}),
        0, 2);
    mrizka->addWidget(skupina("Osobní data", {2, 5, 6, 8, 9, 10}), 1, 0);
    mrizka->addWidget(skupina("Informace o zaměstnání", {17, 18, 19, 22, 23}), 1, 1);
    mrizka->addWidget(skupina("Zaměstnavatel", {15, 16}), 1, 2);

    auto* akce = new QHBoxLayout;
    akce->addWidget(new QLabel(QStringLiteral("Typ akce:")));
    akce->addWidget(m_akceCombo, 1);
    auto* datum = new QHBoxLayout;
    datum->addWidget(m_filtrCheck);
    datum->addStretch();
    datum->addWidget(m_popisDatumu);
    datum->addWidget(m_datumEdit);
    auto* obdobi = new QHBoxLayout;
    obdobi->addWidget(m_comboOd, 1);
    obdobi->addWidget(m_comboDo, 1);
    obdobi->addWidget(m_budouciCheck);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_oznacVse);
    tlacitka->addWidget(m_zrusVyber);
    tlacitka->addStretch();
    tlacitka->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(akce);
    layout->addLayout(datum);
    layout->addWidget(new QLabel(QStringLiteral("Sestava bude vytvořena za období od ... do")));
    layout->addLayout(obdobi);
    layout->addWidget(polozky);
    layout->addWidget(m_seznam);
    layout->addLayout(tlacitka);

    connect(m_ok, &QPushButton::clicked, this, &CUiVyberRegistrCSSZ::accept);
    for (QPushButton* tlacitko : {m_oznacVse, m_zrusVyber}) {
        const Qt::CheckState stav = tlacitko == m_oznacVse ? Qt::Checked : Qt::Unchecked;
        connect(tlacitko, &QPushButton::clicked, this, [this, stav] {
            for (int i = 0; m_pomery && i < m_seznam->topLevelItemCount(); ++i)
                m_seznam->topLevelItem(i)->setCheckState(0, stav);
        });
    }
    connect(m_akceCombo, &QComboBox::activated, this, [this] {
        // A new action starts from no item; its fixed set comes with the next exchange.
        m_polozky.fill(false);
        for (QCheckBox* box : m_polozkyCheck)
            if (box)
                box->setChecked(false);
        obnovitPozdeji(true);
    });
    connect(m_filtrCheck, &QCheckBox::clicked, this, [this] { obnovitPozdeji(true); });
    connect(m_budouciCheck, &QCheckBox::clicked, this, [this] {
        obnovitPozdeji(true);
        QMetaObject::invokeMethod(
            this, [this] { naplnitSeznam(); }, Qt::QueuedConnection);
    });
    connect(m_datumEdit, &QLineEdit::textEdited, this, [this] { m_zmenaData = true; });
    connect(m_datumEdit, &QLineEdit::editingFinished, this, [this] {
        if (!m_zmenaData)
            return;
        m_zmenaData = false;
        obnovitPozdeji(true);
    });
    for (int i = 0; i < kPolozek; ++i)
        if (m_polozkyCheck[i])
            connect(m_polozkyCheck[i], &QCheckBox::clicked, this, [this, i] { onPolozka(i); });

    const bool sPomery = m_pomery != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_seznam), static_cast<QWidget*>(m_oznacVse),
                       static_cast<QWidget*>(m_zrusVyber)}) {
        w->setVisible(sPomery);
        w->setEnabled(sPomery);
    }
    nacist();
    m_obnovaZapnuta = true;
}

void CUiVyberRegistrCSSZ::SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
                                    const CAoObdobi& po)
{
    for (QComboBox* combo : {m_comboOd, m_comboDo})
        NaplnitComboObdobi(combo, nabidka);
    m_comboOd->setCurrentIndex(m_comboOd->findData(GetObdobiKod(od)));
    m_comboDo->setCurrentIndex(m_comboDo->findData(GetObdobiKod(po)));
    m_pocatecniDo = po;
    naplnitSeznam();
    nacist();
}

void CUiVyberRegistrCSSZ::pevnePolozky()
{
    const auto nastavit = [this](int od, int po, bool hodnota) {
        for (int i = od; i <= po; ++i)
            m_polozky[i] = hodnota;
    };
    switch (m_akce) {
    case 1:
    case kRegistrSber:
        nastavit(0, kPolozek - 1, true);
        m_polozky[19] = false; // no end of employment
        break;
    case 2:
        nastavit(0, kPolozek - 1, false);
        m_polozky[19] = true; // the end of employment only
        break;
    case 12:
        nastavit(0, kPolozek - 1, true);
        break;
    default:
        break; // a change or a correction carries the clerk's items
    }
    const bool povolit = !registrPevnaAkce(m_akce);
    for (QCheckBox* box : m_polozkyCheck)
        if (box)
            box->setEnabled(povolit);
}

void CUiVyberRegistrCSSZ::vymena(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_filtr = m_filtrCheck->isChecked();
        m_budouci = m_budouciCheck->isChecked();
        for (int i = 0; i < kPolozek; ++i)
            if (m_polozkyCheck[i])
                m_polozky[i] = m_polozkyCheck[i]->isChecked();
        m_akce = static_cast<quint8>(m_akceCombo->currentData().toUInt());
    } else {
        m_filtrCheck->setChecked(m_filtr);
        m_budouciCheck->setChecked(m_budouci);
        for (int i = 0; i < kPolozek; ++i)
            if (m_polozkyCheck[i])
                m_polozkyCheck[i]->setChecked(m_polozky[i]);
        m_akceCombo->setCurrentIndex(m_akceCombo->findData(m_akce));
    }
    DDX_Datum(pDX, kIdcDatum, m_datum, m_param);
    m_od = GetObdobiPolozky(m_comboOd->currentData());
    m_do = GetObdobiPolozky(m_comboDo->currentData());
    // The filter means something only for registrations and deregistrations.
    const bool vyber = registrAkceVyberu(m_akce);
    if (!vyber) {
        m_filtr = false;
        m_filtrCheck->setChecked(false);
    }
    m_filtrCheck->setEnabled(vyber);
    // A collection takes the relations begun before the run, never later ones.
    if (m_akce == kRegistrSber) {
        m_budouci = false;
        m_budouciCheck->setChecked(false);
    }
    m_budouciCheck->setEnabled(m_akce != kRegistrSber);
    m_popisDatumu->setText(platform::tr(m_akce == 1 || m_akce == 12 ? kRegistrZacatek
                                        : m_akce == 2               ? kRegistrKonec
                                                                    : kRegistrOprava));
    m_datumEdit->setEnabled((m_filtr && vyber) || m_akce == 3 || m_akce == 5);
    // The boxes are exchanged first, so they show the fixed set from the next load on.
    pevnePolozky();
}

bool CUiVyberRegistrCSSZ::ulozit()
{
    return UpdateData(this, true, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberRegistrCSSZ::nacist()
{
    UpdateData(this, false, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberRegistrCSSZ::obnovitPozdeji(bool sUlozenim)
{
    if (!m_obnovaZapnuta)
        return;
    m_obnovaZapnuta = false;
    QMetaObject::invokeMethod(
        this,
        [this, sUlozenim] {
            if (!sUlozenim || ulozit())
                nacist();
            m_obnovaZapnuta = true;
        },
        Qt::QueuedConnection);
}

void CUiVyberRegistrCSSZ::naplnitSeznam()
{
    NaplnitSeznamPomeru(m_seznam, m_pomery, m_budouciCheck->isChecked(), m_pocatecniDo);
}

void CUiVyberRegistrCSSZ::onPolozka(int i)
{
    const auto vsechny = [this, i](std::initializer_list<int> polozky) {
        const bool zaskrtnuto = m_polozkyCheck[i]->isChecked();
        for (const int j : polozky)
            m_polozkyCheck[j]->setChecked(zaskrtnuto);
    };
    if (i == kRegistrVsechnyTP)
        vsechny({0, 1, 3, 4, 7});
    else if (i == kRegistrVsechnyCR)
        vsechny({11, 12, 13, 14});
    else if (i == kRegistrVsechnyCizi)
        vsechny({24, 25, 26, 27, 28, 29, 30});
    obnovitPozdeji(true);
}

void CUiVyberRegistrCSSZ::accept()
{
    if (!ulozit())
        return;
    m_vybrane = m_pomery ? GetZaskrtnutePomery(m_seznam) : std::set<quint16>();
    if (!OveritVybraneObdobi(this, m_od, m_do, m_comboOd))
        return;
    QDialog::accept();
}
