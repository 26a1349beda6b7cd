/*
 * Keeps the choices in members and moves them to and from the widgets through one exchange
 * function, `vymena`, which `ulozit` runs as a save and `nacist` as a load. The setters change
 * members and then load; a change of type or month saves first and then loads, so that the
 * dependent controls follow. A load also rebuilds the list of relations, while a save leaves it
 * alone. OK saves, collects the ticked relations and checks the range before the dialog closes,
 * after which the getters hold the result.
 */
#include "ui/CUiVyberELDP09.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPomeryVyber.h"
#include "common/Datum.h"
#include "platform/StringTable.h"
#include "ui/CDataExchange.h"
#include "ui/DDXCisla.h"
#include "ui/DlgItem.h"
#include "ui/VyberPomeru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kEldp09PrvniTyp = 6062;    // "<Vytvořit za všechny>"; the labels follow by type
constexpr int kEldp09ArchivText = 48500; // where the sheets of the year before are made

// The string of a type's label: 6062 to 6068 for 0 to 53, 6069 to 6071 for 71 to 73, 6072 to
// 6074 for 91 to 93.
int textTypuEldp09(quint8 typ)
{
    if (typ <= 3)
        return kEldp09PrvniTyp + typ;
    if (typ >= 51 && typ <= 53)
        return kEldp09PrvniTyp + 4 + (typ - 51);
    if (typ >= 71 && typ <= 73)
        return kEldp09PrvniTyp + 7 + (typ - 71);
    // Type 91 gives 6062 + 10 + 0 = 6072 and 93 gives 6074. A code outside the handled ranges ends
    // here as well, for example 60 gives 6041, so a new type needs its own branch before it joins
    // a type list.
    return kEldp09PrvniTyp + 10 + (typ - 91);
}

// The order is that of `kIdcVolby` and of the flags in `m_volby`; the index is the only link
// between a label, its box and its value.
const char* const kEldp09Volby[5] = {
    "Filtrovat pracovníky podle typu ELDP", "Použít označení poměrů pro ČSSZ (0-9, A-Z)",
    "Rozdělit poměry podle druhů na více ELDP", "Filtrovat podle uživatelem odeslaných dávek",
    "Filtrovat podle všech dávek"};

QFrame* caraEldp09()
{
    auto* cara = new QFrame;
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

} // namespace

CUiVyberELDP09::CUiVyberELDP09(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                               QWidget* parent)
    : CUiVyberELDP09(pomery, param, kTypy, true, parent)
{
}

CUiVyberELDP04::CUiVyberELDP04(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                               QWidget* parent)
    : CUiVyberELDP09(pomery, param, kTypy04, false, parent)
{
}

CUiVyberELDP09::CUiVyberELDP09(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                               std::span<const quint8> typy, bool limitZvoleny, QWidget* parent)
    : QDialog(parent), m_pomery(pomery), m_param(param), m_typCombo(new QComboBox),
      m_opravaEdit(new QLineEdit), m_comboOd(new QComboBox), m_comboDo(new QComboBox),
      m_seznam(new QTreeWidget), m_oznacVse(new QPushButton(QStringLiteral("Označ vše"))),
      m_zrusVyber(new QPushButton(QStringLiteral("Zruš výběr"))),
      m_ok(new QPushButton(QStringLiteral("OK"))), m_archiv(new QLabel), m_oprava(InitDatumNull())
{
    setObjectName(QString::number(kIdd));
    setWindowTitle(QStringLiteral("Evidenční List Důchodového Pojištění"));
    for (std::size_t i = 0; i < m_volbyCheck.size(); ++i)
        m_volbyCheck[i] = new QCheckBox(QString::fromUtf8(kEldp09Volby[i]));
    // The ids must be set before the first load at the end of the constructor, because the
    // exchange addresses the date edit by `kIdcOprava` and not by its pointer.
    std::vector<std::pair<QWidget*, int>> ids = {
        {m_typCombo, kIdcTyp},        {m_opravaEdit, kIdcOprava},
        {m_comboOd, kIdcOd},          {m_comboDo, kIdcDo},
        {m_seznam, kIdcSeznam},       {m_oznacVse, kIdcOznacVse},
        {m_zrusVyber, kIdcZrusVyber}, {m_ok, kIdcOk}};
    for (std::size_t i = 0; i < m_volbyCheck.size(); ++i)
        ids.emplace_back(m_volbyCheck[i], kIdcVolby[i]);
    for (const auto& [widget, id] : ids) {
        widget->setObjectName(QString::number(id));
        SetDlgCtrlID(widget, id);
    }
    // Has to be set before the closing `nacist()`, which fills the list and reads this flag.
    m_limitZvoleny = limitZvoleny;
    for (const quint8 typ : typy)
        m_typCombo->addItem(platform::tr(textTypuEldp09(typ)), typ);
    m_ok->setDefault(true);
    m_opravaEdit->setMinimumWidth(
        m_opravaEdit->fontMetrics().horizontalAdvance(QStringLiteral("88.88.8888")) + 16);
    PripravitSeznamPomeru(m_seznam);

    auto* hlava = new QGridLayout;
    hlava->addWidget(
        new QLabel(QStringLiteral("Typ Evidenčního Listu důchodového pojištění (RELDP):")), 0, 0);
    hlava->addWidget(m_typCombo, 1, 0);
    auto* oprava = new QHBoxLayout;
    oprava->addWidget(new QLabel(QStringLiteral("Datum vydání opravovaného listu:")));
    oprava->addWidget(m_opravaEdit);
    hlava->addLayout(oprava, 1, 1);
    auto* obdobi = new QGridLayout;
    obdobi->addWidget(new QLabel(QStringLiteral("Sestava bude vytvořena za období od ... do")), 0,
                      0, 1, 2);
    obdobi->addWidget(m_comboOd, 1, 0);
    obdobi->addWidget(m_comboDo, 1, 1);
    obdobi->addWidget(m_volbyCheck[1], 2, 0, 1, 2);
    m_archiv->setWordWrap(true);
    m_archiv->hide();
    obdobi->addWidget(m_archiv, 3, 0, 1, 2);
    auto* volby = new QVBoxLayout;
    // Box 1 is left out because it already sits under the months.
    for (const std::size_t i : {0u, 2u, 3u, 4u})
        volby->addWidget(m_volbyCheck[i]);
    auto* stred = new QHBoxLayout;
    stred->addLayout(obdobi);
    stred->addLayout(volby);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_oznacVse);
    tlacitka->addWidget(m_zrusVyber);
    tlacitka->addStretch();
    tlacitka->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hlava);
    layout->addWidget(caraEldp09());
    layout->addLayout(stred);
    layout->addWidget(caraEldp09());
    layout->addWidget(m_seznam);
    layout->addLayout(tlacitka);

    connect(m_ok, &QPushButton::clicked, this, &CUiVyberELDP09::accept);
    // `activated` fires for the user's choice only, not for `setCurrentIndex`, so the combos can
    // be set during a load or a shift of months without calling these handlers again.
    connect(m_comboOd, &QComboBox::activated, this, [this] { onZmenaObdobi(true); });
    connect(m_comboDo, &QComboBox::activated, this, [this] { onZmenaObdobi(false); });
    // The type decides the date edit once the combo has closed: a save, then a load.
    connect(m_typCombo, &QComboBox::activated, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // After a failed save the load is skipped, since it would replace what the user
                // typed with the old member values.
                if (ulozit())
                    nacist();
            },
            Qt::QueuedConnection);
    });

    PripojitTlacitkaPomeru(this, m_oznacVse, m_zrusVyber, m_seznam, m_pomery != nullptr);
    // Shows the member defaults. The month combos are still empty here, so `m_od` and `m_do` stay
    // as they are until `SetObdobi`.
    nacist();
}

void CUiVyberELDP09::SetArchivRok(quint16 rok)
{
    m_archiv->setVisible(rok != 0);
    if (rok != 0)
        m_archiv->setText(platform::tr(kEldp09ArchivText).arg(rok));
}

void CUiVyberELDP09::SetObdobi(const std::vector<CAoObdobi>& nabidka, const CAoObdobi& od,
                               const CAoObdobi& po)
{
    for (QComboBox* combo : {m_comboOd, m_comboDo})
        NaplnitComboObdobi(combo, nabidka);
    // A proposed month that is not among the offered ones is not found, which gives index -1 and
    // leaves that combo without a choice.
    m_comboOd->setCurrentIndex(m_comboOd->findData(GetObdobiKod(od)));
    m_comboDo->setCurrentIndex(m_comboDo->findData(GetObdobiKod(po)));
    m_od = GetObdobiPolozky(m_comboOd->currentData());
    m_do = GetObdobiPolozky(m_comboDo->currentData());
    // Kept apart from `m_do`, which follows the combo, as the list's limit for the older form and
    // whenever the chosen month is not valid.
    m_pocatecniDo = po;
    nacist();
}

void CUiVyberELDP09::SetVolby(const std::array<bool, 5>& volby, quint8 typ,
                              const COleDateTime& oprava)
{
    m_volby = volby;
    m_typ = typ;
    m_oprava = oprava;
    nacist();
}

void CUiVyberELDP09::vymena(CDataExchange* pDX)
{
    for (std::size_t i = 0; i < m_volby.size(); ++i) {
        if (pDX->m_bSaveAndValidate)
            m_volby[i] = m_volbyCheck[i]->isChecked();
        else
            m_volbyCheck[i]->setChecked(m_volby[i]);
    }
    DDX_Datum(pDX, kIdcOprava, m_oprava, m_param);
    // With no type selected the save stores 0, which is also the code of the first type offered.
    if (pDX->m_bSaveAndValidate)
        m_typ = m_typCombo->currentIndex() < 0
                    ? 0
                    : static_cast<quint8>(m_typCombo->currentData().toUInt());
    else
        m_typCombo->setCurrentIndex(m_typCombo->findData(m_typ));
    // The months are read from the combos in both directions; a load never sets the combos from
    // the members. Code that changes a month must therefore move the combo too. Without a
    // selection the member keeps its value.
    if (m_comboOd->currentIndex() >= 0)
        m_od = GetObdobiPolozky(m_comboOd->currentData());
    if (m_comboDo->currentIndex() >= 0)
        m_do = GetObdobiPolozky(m_comboDo->currentData());
    // Comes after the type exchange because it needs the new `m_typ`: 52 enables the date, 71 or 0
    // disables it.
    m_opravaEdit->setEnabled(m_typ >= 51 && m_typ <= 53);
    // Only a load may rebuild the list: `accept` saves first and reads the ticks afterwards, and a
    // rebuild in between would tick everything again.
    if (!pDX->m_bSaveAndValidate)
        naplnitSeznam();
}

// With 12/2009 proposed and 3/2009 chosen as the to month, the 2009 form passes 3/2009 as the
// limit and the older form still passes 12/2009.
void CUiVyberELDP09::naplnitSeznam()
{
    // Every load lists the relations afresh, all of them ticked.
    NaplnitSeznamPomeru(m_seznam, m_pomery, false,
                        m_limitZvoleny && isPlatny(m_do) ? m_do : m_pocatecniDo);
}

bool CUiVyberELDP09::ulozit()
{
    return UpdateData(this, true, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberELDP09::nacist()
{
    UpdateData(this, false, [this](CDataExchange* pDX) { vymena(pDX); });
}

void CUiVyberELDP09::onZmenaObdobi(bool od)
{
    if (!ulozit())
        return;
    // The month not chosen follows the chosen one when they would cross.
    if (isPlatny(m_od) && isPlatny(m_do) && m_do.IsBefore(m_od)) {
        // With 5/2009 to 8/2009 set, choosing 3/2009 as the to month makes the range cross; `od`
        // is false, so the from month is moved to 3/2009 as well.
        CAoObdobi& posunuty = od ? m_do : m_od;
        posunuty = od ? m_od : m_do;
        QComboBox* combo = od ? m_comboDo : m_comboOd;
        // Without moving the combo, the load below would read the old month back from it and undo
        // the shift.
        combo->setCurrentIndex(combo->findData(GetObdobiKod(posunuty)));
    }
    nacist();
}

void CUiVyberELDP09::accept()
{
    if (!ulozit())
        return;
    // The set is empty both when there is no list and when the user has cleared every tick. It is
    // taken before the range check, but if that fails the dialog stays open and the next OK
    // collects it anew.
    m_vybrane = m_pomery ? GetZaskrtnutePomery(m_seznam) : std::set<quint16>();
    if (!OveritVybraneObdobi(this, m_od, m_do, m_comboOd))
        return;
    QDialog::accept();
}
