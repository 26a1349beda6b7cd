#include "ui/CUiVyberOznamSocp.h"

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

// The foreign insurer's boxes: its name and its country, and the insurance number.
constexpr int kCiziPrvni = 23;
constexpr int kCiziNazev = 23;
constexpr int kCiziStat = 28;
constexpr int kCiziCislo = 29;
constexpr int kVsechnyTrvaly = 33;
constexpr int kVsechnyKontakt = 34;
constexpr int kVsechnyCizi = 35;

const std::pair<quint8, const char*> kOznamAkce[] = {
    {1, "  [1] - Nástup"},
    {2, "  [2] - Skončení"},
    {3, "  [3] - Změna"},
    {5, "  [5] - Oprava"},
    {6, "  [6] - Převod"},
    {7, "  [7] - Skončení z důvodu přerušení"},
    {8, "  [8] - Návrat po přerušení"},
    {9, "  [9] - Vznik příslušnosti k českým právním předpisům"},
    {10, " [10] - Skončení příslušnosti k českým právním předpisům"},
    {12, "[1,2] - Nástup a skončení"},
};

const char* const kOznamAdresa[] = {
    "Ulice", "Číslo popisné / orientační", "PSČ (Post Code)", "Obec", "Pošta", "Stát"};

QString oznamTextPolozky(int i)
{
    static const char* const kOstatni[] = {
        "Datum ukončení zaměstnání", "Titul", "Předchozí příjmení", "Místo narození", "Pohlaví",
        "Státní občanství"};
    static const char* const kDalsi[] = {"Místo výkonu činnosti", "Zaměstnání malého rozsahu",
                                         "IČ změstnavatele", "Druh důchodu", "Důchod pobírán od"};
    static const char* const kCizi[] = {"Název",          "Ulice", "Číslo popisné / orientační",
                                        "Post Code",      "Obec",  "Stát",
                                        "Číslo pojištění"};
    static const char* const kZdravotni[] = {
        "Kód zdravotní pojišťovny", "Předchozí orgán provádějící nemocenské pojištění (mimo ČSSZ)",
        "Současný orgán provádějící nemocenské pojištění (mimo ČSSZ)"};
    if (i < 6)
        return QString::fromUtf8(kOstatni[i]);
    if (i < 18)
        return QString::fromUtf8(kOznamAdresa[(i - 6) % 6]);
    if (i < 23)
        return QString::fromUtf8(kDalsi[i - 18]);
    if (i < 30)
        return QString::fromUtf8(kCizi[i - 23]);
    if (i < 33)
        return QString::fromUtf8(kZdravotni[i - 30]);
    return QStringLiteral("Všechny položky");
}

bool oznamAkceVyberu(quint8 akce)
{
    return akce == 1 || akce == 2 || akce == 12;
}

QString oznamPopisDatumu(quint8 akce)
{
    switch (akce) {
    case 1:
    case 12:
        return QStringLiteral("Datum začátku prac.poměru:");
    case 2:
        return QStringLiteral("Datum konce prac.poměru:");
    case 3:
        return QStringLiteral("Změna ke dni:");
    case 5:
        return QStringLiteral("Oprava ze dne:");
    case 6:
        return QStringLiteral("Převod ke dni:");
    case 9:
    case 10:
        return QStringLiteral("Datum platnosti akce ke dni:");
    default:
        return QString();
    }
}

} // namespace

CUiVyberOznamSocp::CUiVyberOznamSocp(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                                     QWidget* parent)
    : QDialog(parent), m_pomery(pomery), m_param(param), m_akceCombo(new QComboBox),
      m_filtrCheck(new QCheckBox(QStringLiteral("Filtrovat pracovníky podle typu akce"))),
      m_popisDatumu(new QLabel(QStringLiteral("Datum platnosti akce ke dni:"))),
      m_datumEdit(new QLineEdit), m_comboOd(new QComboBox), m_comboDo(new QComboBox),
      m_budouciCheck(new QCheckBox(QStringLiteral("Zahrnout budoucí"))), m_seznam(new QTreeWidget),
      m_oznacVse(new QPushButton(QStringLiteral("Označ vše"))),
      m_zrusVyber(new QPushButton(QStringLiteral("Zruš výběr"))),
      m_ok(new QPushButton(QStringLiteral("OK"))), m_datum(InitDatumNull())
{
    setObjectName(QString::number(kIdd));
    setWindowTitle(QStringLiteral("Oznámení o nástupu do zaměstnání ČSSZ"));
    for (int i = 0; i < kPolozek; ++i)
        m_polozkyCheck[i] = new QCheckBox(oznamTextPolozky(i));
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
        m_polozkyCheck[i]->setObjectName(QString::number(kIdcPolozky[i]));
        SetDlgCtrlID(m_polozkyCheck[i], kIdcPolozky[i]);
    }
    for (const auto& [kod, text] : kOznamAkce)
        m_akceCombo->addItem(QString::fromUtf8(text), kod);
    m_comboOd->setEnabled(false);
    m_comboDo->setEnabled(false);
    m_ok->setDefault(true);

    PripravitSeznamPomeru(m_seznam);

    // The groups of items, each "Všechny položky" box at its foot.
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
    mrizka->addWidget(skupina("Trvalý pobyt", {6, 7, 8, 9, 10, 11, kVsechnyTrvaly}), 0, 0);
    mrizka->addWidget(skupina("Kontaktní adresa", {12, 13, 14, 15, 16, 17, kVsechnyKontakt}), 0, 1);
    mrizka->addWidget(
        skupina("Cizozemský nositel pojištění", {23, 24, 25, 26, 27, 28, 29, kVsechnyCizi}), 0, 2);
    mrizka->addWidget(skupina("Informace o zaměstnání", {0, 18, 19, 21, 22}), 0, 3);
    mrizka->addWidget(skupina("Osobní data", {1, 2, 3, 4, 5}), 1, 0);
    mrizka->addWidget(skupina("Informace o zdravotním pojištění", {30, 31, 32}), 1, 1, 1, 2);
    mrizka->addWidget(skupina("Zaměstnavatel", {20}), 1, 3);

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

    connect(m_ok, &QPushButton::clicked, this, &CUiVyberOznamSocp::accept);
    connect(m_oznacVse, &QPushButton::clicked, this, [this] {
        for (int i = 0; m_pomery && i < m_seznam->topLevelItemCount(); ++i)
            m_seznam->topLevelItem(i)->setCheckState(0, Qt::Checked);
    });
    connect(m_zrusVyber, &QPushButton::clicked, this, [this] {
        for (int i = 0; m_pomery && i < m_seznam->topLevelItemCount(); ++i)
            m_seznam->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    });
    connect(m_akceCombo, &QComboBox::activated, this, [this] {
        if (!ulozit())
            return;
        // The action's fixed items once the combo's own handling is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                SetPolozkyAkce(m_akce);
                nacist();
            },
            Qt::QueuedConnection);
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
        connect(m_polozkyCheck[i], &QCheckBox::clicked, this, [this, i] { onPolozka(i); });

    const bool sPomery = m_pomery != nullptr;
    for (QWidget* w : {static_cast<QWidget*>(m_seznam), static_cast<QWidget*>(m_oznacVse),
                       static_cast<QWidget*>(m_zrusVyber)}) {
        w->setVisible(sPomery);
        w->setEnabled(sPomery);
    }
    SetPolozkyAkce(m_akce);
    nacist();
    m_obnovaZapnuta = true;
}

void CUiVyberOznamSocp::SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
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

void CUiVyberOznamSocp::SetPolozkyAkce(quint8 akce)
{
    const auto nastavit = [this](int od, int po, bool hodnota) {
        for (int i = od; i <= po; ++i)
            m_polozky[i] = hodnota;
    };
    bool povolit = true;
    switch (akce) {
    case 1:
    case 12:
        nastavit(0, kPolozek - 1, true);
        m_polozky[0] = akce == 12;
        povolit = false;
        break;
    case 2:
        nastavit(0, kPolozek - 1, false);
        m_polozky[0] = m_polozky[1] = true;
        povolit = false;
        break;
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        nastavit(0, kPolozek - 1, false);
        m_polozky[1] = true;
        break;
    case 9:
    case 10:
        nastavit(0, kPolozek - 1, false);
        m_polozky[1] = true;
        nastavit(kCiziPrvni, kCiziCislo, true);
        m_polozky[kVsechnyCizi] = true;
        break;
    default:
        return;
    }
    for (int i = 0; i < kPolozek; ++i) {
        bool povoleno = povolit;
        if (akce == 9 || akce == 10)
            povoleno = i != kCiziNazev && i != kCiziStat && (akce == 9 || i != kCiziCislo);
        m_polozkyCheck[i]->setEnabled(povoleno);
    }
}

void CUiVyberOznamSocp::vymena(CDataExchange* pDX)
{
    const bool ulozeni = pDX->m_bSaveAndValidate;
    if (ulozeni) {
        m_filtr = m_filtrCheck->isChecked();
        m_budouci = m_budouciCheck->isChecked();
        for (int i = 0; i < kPolozek; ++i)
            m_polozky[i] = m_polozkyCheck[i]->isChecked();
        m_akce = static_cast<quint8>(m_akceCombo->currentData().toUInt());
    } else {
        m_filtrCheck->setChecked(m_filtr);
        m_budouciCheck->setChecked(m_budouci);
        for (int i = 0; i < kPolozek; ++i)
            m_polozkyCheck[i]->setChecked(m_polozky[i]);
        m_akceCombo->setCurrentIndex(m_akceCombo->findData(m_akce));
    }
    DDX_Datum(pDX, kIdcDatum, m_datum, m_param);
    m_od = GetObdobiPolozky(m_comboOd->currentData());
    m_do = GetObdobiPolozky(m_comboDo->currentData());
    // The filter means something only for a start or an end.
    const bool vyber = oznamAkceVyberu(m_akce);
    if (!vyber) {
        m_filtr = false;
        m_filtrCheck->setChecked(false);
    }
    m_filtrCheck->setEnabled(vyber);
    m_popisDatumu->setText(oznamPopisDatumu(m_akce));
    const bool sDatem = (m_filtr && vyber) || m_akce == 3 || m_akce == 5 || m_akce == 6 ||
                        m_akce == 9 || m_akce == 10;
    m_datumEdit->setEnabled(sDatem);
}

bool CUiVyberOznamSocp::ulozit()
{
    return UpdateData(this, true, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberOznamSocp::nacist()
{
    UpdateData(this, false, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberOznamSocp::obnovitPozdeji(bool sUlozenim)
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

void CUiVyberOznamSocp::naplnitSeznam()
{
    NaplnitSeznamPomeru(m_seznam, m_pomery, m_budouciCheck->isChecked(), m_pocatecniDo);
}

void CUiVyberOznamSocp::onPolozka(int i)
{
    const bool zaskrtnuto = m_polozkyCheck[i]->isChecked();
    if (i == kVsechnyTrvaly)
        onVsechny(i, 6, 11);
    else if (i == kVsechnyKontakt)
        onVsechny(i, 12, 17);
    else if (i == kVsechnyCizi)
        onVsechny(i, kCiziPrvni, kCiziCislo);
    else if (i >= kCiziPrvni && i <= kCiziCislo && i != kCiziStat && zaskrtnuto)
        // An item of the foreign insurer means nothing without its country.
        m_polozkyCheck[kCiziStat]->setChecked(true);
    else if (i == kCiziStat && !zaskrtnuto)
        for (const int j : {23, 24, 25, 26, 27, 29, kVsechnyCizi})
            m_polozkyCheck[j]->setChecked(false);
    obnovitPozdeji(true);
}

void CUiVyberOznamSocp::onVsechny(int i, int od, int po)
{
    const bool zaskrtnuto = m_polozkyCheck[i]->isChecked();
    for (int j = od; j <= po; ++j)
        if (i != kVsechnyCizi || m_polozkyCheck[j]->isEnabled())
            m_polozkyCheck[j]->setChecked(zaskrtnuto);
}

void CUiVyberOznamSocp::accept()
{
    if (!ulozit())
        return;
    m_vybrane = m_pomery ? GetZaskrtnutePomery(m_seznam) : std::set<quint16>();
    if (!OveritVybraneObdobi(this, m_od, m_do, m_comboOd))
        return;
    QDialog::accept();
}
