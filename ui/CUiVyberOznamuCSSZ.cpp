/*
 * Runs the part that the dialogs derived from it share: widgets, stored values and the exchange
 * between them. vymena copies in one of two directions, called through ulozit (widgets to members)
 * or nacist (members to widgets), and both directions end in the derived vymenaAkce. Handlers of
 * clicks and edits don't exchange at once; they queue a save followed by a load through
 * obnovitPozdeji. A derived constructor has to fill the action box, place the item boxes and then
 * call Dokoncit, which loads for the first time and turns the refreshes on. SetObdobi supplies the
 * months, and accept saves, collects the checked relations and tests the range before closing.
 */
#include "ui/CUiVyberOznamuCSSZ.h"

#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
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

CUiVyberOznamuCSSZ::CUiVyberOznamuCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                                       int idd, std::span<const int> idcPolozky,
                                       QString (*textPolozky)(int), QWidget* parent)
    : QDialog(parent), m_pomery(pomery), m_param(param), m_akceCombo(new QComboBox),
      m_filtrCheck(new QCheckBox(QStringLiteral("Filtrovat pracovníky podle typu akce"))),
      m_popisDatumu(new QLabel), m_datumEdit(new QLineEdit), m_comboOd(new QComboBox),
      m_comboDo(new QComboBox), m_budouciCheck(new QCheckBox(QStringLiteral("Zahrnout budoucí"))),
      m_polozkyCheck(idcPolozky.size(), nullptr), m_seznam(new QTreeWidget),
      m_oznacVse(new QPushButton(QStringLiteral("Označ vše"))),
      m_zrusVyber(new QPushButton(QStringLiteral("Zruš výběr"))),
      m_ok(new QPushButton(QStringLiteral("OK"))), m_datum(InitDatumNull()),
      m_polozky(idcPolozky.size(), false)
{
    setObjectName(QString::number(idd));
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
    // The exchange addresses the date field by its control id, so the ids have to be set before
    // the first vymena.
    for (const auto& [widget, id] : ids) {
        widget->setObjectName(QString::number(id));
        SetDlgCtrlID(widget, id);
    }
    // An item without a box keeps its null pointer, so that index i means the same item in
    // m_polozkyCheck and m_polozky. Loops over the boxes therefore have to test for null.
    for (std::size_t i = 0; i < idcPolozky.size(); ++i) {
        if (idcPolozky[i] == kBezBoxu)
            continue;
        m_polozkyCheck[i] = new QCheckBox(textPolozky(static_cast<int>(i)));
        m_polozkyCheck[i]->setObjectName(QString::number(idcPolozky[i]));
        SetDlgCtrlID(m_polozkyCheck[i], idcPolozky[i]);
    }
    // The month boxes start disabled and show the range given to SetObdobi; vymena still reads
    // their current data.
    m_comboOd->setEnabled(false);
    m_comboDo->setEnabled(false);
    m_ok->setDefault(true);

    PripravitSeznamPomeru(m_seznam);

    auto* polozky = new QGroupBox(QStringLiteral("Oprava nebo změna údajů"));
    m_mrizka = new QGridLayout(polozky);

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

    connect(m_ok, &QPushButton::clicked, this, &CUiVyberOznamuCSSZ::accept);
    // activated and clicked come from the user only, not from setCurrentIndex or setChecked, so a
    // load exchange doesn't set off these handlers.
    connect(m_akceCombo, &QComboBox::activated, this, [this] { onAkce(); });
    connect(m_filtrCheck, &QCheckBox::clicked, this, [this] { obnovitPozdeji(true); });
    // Both calls are queued in this order: the refresh runs first and may still change the box,
    // for instance when the action forbids it, and the list is then built from the box as it
    // finally stands.
    connect(m_budouciCheck, &QCheckBox::clicked, this, [this] {
        obnovitPozdeji(true);
        QMetaObject::invokeMethod(
            this, [this] { naplnitSeznam(); }, Qt::QueuedConnection);
    });
    // editingFinished also comes when the field merely loses focus. The flag, set by typing alone,
    // limits the refresh to a date that was really edited.
    connect(m_datumEdit, &QLineEdit::textEdited, this, [this] { m_zmenaData = true; });
    connect(m_datumEdit, &QLineEdit::editingFinished, this, [this] {
        if (!m_zmenaData)
            return;
        m_zmenaData = false;
        obnovitPozdeji(true);
    });
    for (std::size_t i = 0; i < m_polozkyCheck.size(); ++i)
        if (m_polozkyCheck[i])
            connect(m_polozkyCheck[i], &QCheckBox::clicked, this,
                    [this, i] { onPolozka(static_cast<int>(i)); });

    PripojitTlacitkaPomeru(this, m_oznacVse, m_zrusVyber, m_seznam, m_pomery != nullptr);
}

// Can't be part of the base constructor: nacist reaches the pure virtual vymenaAkce, which exists
// only once the derived constructor runs. Until the flag is set here, obnovitPozdeji returns
// without doing anything.
void CUiVyberOznamuCSSZ::Dokoncit()
{
    nacist();
    m_obnovaZapnuta = true;
}

bool CUiVyberOznamuCSSZ::AkceVyberu(quint8 akce)
{
    return akce == 1 || akce == 2 || akce == 12;
}

// Adding the boxes to the layout makes the group their parent and so their owner. List only items
// that have a box, as the pointers are passed on untested.
QGroupBox* CUiVyberOznamuCSSZ::Skupina(const char* nazev, std::initializer_list<int> polozky) const
{
    auto* box = new QGroupBox(QString::fromUtf8(nazev));
    auto* vBoxu = new QVBoxLayout(box);
    for (const int i : polozky)
        vBoxu->addWidget(m_polozkyCheck[i]);
    vBoxu->addStretch();
    return box;
}

// Changes the boxes alone; m_polozky follows with the next save, so the caller has to request one.
// setChecked emits no clicked, hence onPolozka isn't entered again for the items. All indexes need
// a box.
void CUiVyberOznamuCSSZ::ZaskrtnoutJako(int i, std::initializer_list<int> polozky, bool jenPovolene)
{
    const bool zaskrtnuto = m_polozkyCheck[i]->isChecked();
    for (const int j : polozky)
        if (!jenPovolene || m_polozkyCheck[j]->isEnabled())
            m_polozkyCheck[j]->setChecked(zaskrtnuto);
}

void CUiVyberOznamuCSSZ::SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
                                   const CAoObdobi& po)
{
    for (QComboBox* combo : {m_comboOd, m_comboDo})
        NaplnitComboObdobi(combo, nabidka);
    // A month that isn't offered gives index -1, and the box then has no current data. The
    // selection has to precede nacist, which takes m_od and m_do from these boxes.
    m_comboOd->setCurrentIndex(m_comboOd->findData(GetObdobiKod(od)));
    m_comboDo->setCurrentIndex(m_comboDo->findData(GetObdobiKod(po)));
    m_pocatecniDo = po;
    naplnitSeznam();
    nacist();
}

void CUiVyberOznamuCSSZ::vymena(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_filtr = m_filtrCheck->isChecked();
        m_budouci = m_budouciCheck->isChecked();
        for (std::size_t i = 0; i < m_polozky.size(); ++i)
            if (m_polozkyCheck[i])
                m_polozky[i] = m_polozkyCheck[i]->isChecked();
        // With nothing selected the data converts to 0, which AkceVyberu doesn't accept.
        m_akce = static_cast<quint8>(m_akceCombo->currentData().toUInt());
    } else {
        m_filtrCheck->setChecked(m_filtr);
        m_budouciCheck->setChecked(m_budouci);
        for (std::size_t i = 0; i < m_polozky.size(); ++i)
            if (m_polozkyCheck[i])
                m_polozkyCheck[i]->setChecked(m_polozky[i]);
        m_akceCombo->setCurrentIndex(m_akceCombo->findData(m_akce));
    }
    DDX_Datum(pDX, kIdcDatum, m_datum, m_param);
    // The months go from the boxes to the members in both directions; a load never writes them
    // back.
    m_od = GetObdobiPolozky(m_comboOd->currentData());
    m_do = GetObdobiPolozky(m_comboDo->currentData());
    const bool vyber = AkceVyberu(m_akce);
    // The filter isn't restored later: going from action 1 to 3 clears it, and going back to 1
    // enables the box but leaves it unchecked.
    if (!vyber) {
        m_filtr = false;
        m_filtrCheck->setChecked(false);
    }
    m_filtrCheck->setEnabled(vyber);
    // Comes last because it relies on the action and the filter being settled.
    vymenaAkce(vyber);
}

bool CUiVyberOznamuCSSZ::ulozit()
{
    return UpdateData(this, true, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberOznamuCSSZ::nacist()
{
    UpdateData(this, false, [this](CDataExchange* pDX) { vymena(pDX); });
}

// The flag also marks a waiting refresh: further requests before it has run are dropped, so the
// first one decides sUlozenim.
void CUiVyberOznamuCSSZ::obnovitPozdeji(bool sUlozenim)
{
    if (!m_obnovaZapnuta)
        return;
    m_obnovaZapnuta = false;
    QMetaObject::invokeMethod(
        this,
        [this, sUlozenim] {
            // After a failed save the load is skipped, as it would overwrite what the user typed
            // with the old values.
            if (!sUlozenim || ulozit())
                nacist();
            m_obnovaZapnuta = true;
        },
        Qt::QueuedConnection);
}

// The list is rebuilt only when what it offers changes (the months, "Zahrnout budoucí"): an
// exchange after an item or the date keeps the rows the clerk has cleared, which a rebuild
// would check again unseen and so report relations the clerk left out.
void CUiVyberOznamuCSSZ::naplnitSeznam()
{
    NaplnitSeznamPomeru(m_seznam, m_pomery, m_budouciCheck->isChecked(), m_pocatecniDo);
}

// Either failed test leaves the dialog open. An empty m_vybrane has two meanings: no list was
// shown, or each of its rows was cleared.
void CUiVyberOznamuCSSZ::accept()
{
    if (!ulozit())
        return;
    m_vybrane = m_pomery ? GetZaskrtnutePomery(m_seznam) : std::set<quint16>();
    if (!OveritVybraneObdobi(this, m_od, m_do, m_comboOd))
        return;
    QDialog::accept();
}
