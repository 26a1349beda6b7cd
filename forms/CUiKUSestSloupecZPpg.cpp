/*
 * Lays out the sheet's first page, binds it to the shared column buffer and keeps what is visible
 * in line with the controller. The constructor makes the controls and gives them ids,
 * RegisterControls attaches the controller's rules to those ids, and UpdateControls turns the
 * resulting states into what is shown, hidden or reachable by Tab. The refinement button opens a
 * menu whose pick comes back as a command number, becomes a component code in the controller and
 * reaches the controls through LoadControls.
 */
#include "forms/CUiKUSestSloupecZPpg.h"

#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "forms/SlozkyMenuOkno.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using SloupecZ = CBoKUSestSloupecZWiz;

// With znaku above 0 the box asks for room for that many characters instead of the width of its
// longest item, so long value names do not stretch the page; 0 keeps Qt's default policy. The box
// is returned without an id, which the Pole call that receives it passes along.
QComboBox* sloupecZCombo(int znaku = 0)
{
    auto* combo = new QComboBox;
    if (znaku > 0) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(znaku);
    }
    return combo;
}

} // namespace

CUiKUSestSloupecZPpg::CUiKUSestSloupecZPpg(CAoUSestSloupecData* data,
                                           QList<CUiXKontrolaPpg*>* stranky,
                                           const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(SloupecZ::kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Základní"));
    m_mapa.GetData().SetControlIdsStranky();

    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);

    // Tab order follows the order the controls are made in.
    QGridLayout* obsah = mrizky.Skupina(QStringLiteral("Obsah sloupce"));
    mrizky.Edit(obsah, 0, 0, QStringLiteral("Nadpis:"), SloupecZ::kIdNadpis, 80, 3);
    mrizky.Edit(obsah, 0, 4, QStringLiteral("P o ř a d í "), SloupecZ::kIdPoradi, 3);
    mrizky.Pole(obsah, 1, 0, QStringLiteral("Skupina hodnot:"), sloupecZCombo(),
                SloupecZ::kIdSkupina);
    mrizky.Pole(obsah, 1, 2, QStringLiteral("Typ hodnoty:"), sloupecZCombo(), SloupecZ::kIdTyp, 3);
    mrizky.Pole(obsah, 2, 0, QStringLiteral("Výběr hodnoty:"), sloupecZCombo(40),
                SloupecZ::kIdHodnota, 5);
    auto* upresnit = new QPushButton(QStringLiteral("Upřesnit ..."));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter pressed in a
    // field could then open the refinement menu.
    upresnit->setAutoDefault(false);
    connect(upresnit, &QPushButton::clicked, this, [this] { OnUpresnit(); });
    mrizky.Pole(obsah, 3, -1, QString(), upresnit, SloupecZ::kIdUpresnit);
    // The refinement text and the user-label choice share one place; one of them is hidden.
    mrizky.Edit(obsah, 3, 0, QString(), SloupecZ::kIdUpresneni, 0, 5);
    mrizky.Pole(obsah, 3, 0, QString(), sloupecZCombo(40), SloupecZ::kIdUzivNavesti, 5);
    mrizky.Pole(obsah, 4, 0, QStringLiteral("Formát:"), sloupecZCombo(), SloupecZ::kIdFormat, 3);

    // The box is kept in a member because UpdateControls hides the whole time frame at once, not
    // its fields one by one.
    m_casoveUrceni = mrizky.Box(QStringLiteral("Časové určení údajů"));
    auto* cas = new QGridLayout(m_casoveUrceni);
    mrizky.Pole(cas, 0, 0, QStringLiteral("Měsíc:"), sloupecZCombo(), SloupecZ::kIdMesic);
    mrizky.Pole(cas, 0, 2, QStringLiteral("Opravy:"), sloupecZCombo(), SloupecZ::kIdOpravy);
    mrizky.Pole(cas, 0, 4, QStringLiteral("Hodnoty:"), sloupecZCombo(), SloupecZ::kIdHodnoty);

    QGridLayout* vlastnosti = mrizky.Skupina(QStringLiteral("Vlastnosti sloupce pro sestavu"));
    mrizky.Edit(vlastnosti, 0, 0, QStringLiteral("Šířka [mm]:"), SloupecZ::kIdSirka, 4);
    mrizky.Pole(vlastnosti, 0, 2, QStringLiteral("Zarovnání sloupce:"), sloupecZCombo(),
                SloupecZ::kIdZarovnani);
    mrizky.Check(vlastnosti, 1, -1, QStringLiteral("Neukládat sloupec"),
                 SloupecZ::kIdNeukladatSloupec);
    mrizky.Check(vlastnosti, 1, 1, QStringLiteral("Třídit řádky dle sloupce"),
                 SloupecZ::kIdTriditRadky);
    mrizky.Check(vlastnosti, 2, -1, QStringLiteral("Vytvořit skupinu"),
                 SloupecZ::kIdVytvoritSkupinu);
    mrizky.Check(vlastnosti, 2, 1, QStringLiteral("Vytvořit stránku pro skupinu"),
                 SloupecZ::kIdStranaSkupiny);
    mrizky.Check(vlastnosti, 3, -1, QStringLiteral("Vytvořit součet pod sloupcem"),
                 SloupecZ::kIdSoucet);
    mrizky.Check(vlastnosti, 3, 1, QStringLiteral("Dělit počtem měsíců období"),
                 SloupecZ::kIdDelitMesici);
    mrizky.Check(vlastnosti, 4, -1, QStringLiteral("Neukládat "), SloupecZ::kIdNeukladat);
    mrizky.Check(vlastnosti, 4, 1, QStringLiteral("Ukládat jen "), SloupecZ::kIdUkladatJen);
    mrizky.Check(vlastnosti, 5, -1, QStringLiteral("Nezobrazovat"), SloupecZ::kIdNezobrazovat);
    mrizky.Check(vlastnosti, 5, 1, QStringLiteral("Zobrazit jen"), SloupecZ::kIdZobrazitJen);
    // The row conditions' text stands over the display conditions' label.
    auto* radekText = new QLabel(QStringLiteral("řádek se zadanou hodnotou v tomto"), this);
    // The label gets a control id so that UpdateControls can show and hide it by id.
    SetDlgCtrlID(radekText, SloupecZ::kIdRadekText);
    vlastnosti->addWidget(radekText, 6, 0);
    mrizky.Pole(vlastnosti, 6, 0, QStringLiteral("hodnotu sloupce se zadanou hodnotou v "),
                sloupecZCombo(), SloupecZ::kIdTestovany);
    mrizky.Edit(vlastnosti, 6, 2, QStringLiteral("sloupci"), SloupecZ::kIdPodminka, 0);
    hlavni->addStretch();
}

// The page adds no rules of its own: the controller's static RegisterRules fills the map. A new
// control therefore needs its widget in the constructor and its rule in the controller, both under
// the same id.
void CUiKUSestSloupecZPpg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    CBoKUSestSloupecZWiz::RegisterRules(m_mapa);
}

void CUiKUSestSloupecZPpg::UpdateControls()
{
    const CBoKUSestSloupecZWiz& kontroler = m_mapa.GetData();
    // The states are refreshed first because the code below reads them back, as with the month's
    // rule state. That test compares the whole kStavLocked mask, so the time frame hides only when
    // every bit of it is set.
    kontroler.UpdateStavy(m_mapa);
    SetCtrlStateById(this, SloupecZ::kIdRadekText,
                     kontroler.IsRadekTextViditelny() ? 0 : kCtrlStateHidden);
    // The time frame hides with the month choice.
    m_casoveUrceni->setVisible((m_mapa.GetRuleState(SloupecZ::kIdMesic) & kStavLocked) !=
                               kStavLocked);
    // The text constant is reached by Tab only while it can be typed.
    if (QWidget* upresneni = GetDlgItem(this, SloupecZ::kIdUpresneni))
        upresneni->setFocusPolicy(kontroler.GetSloupec().m_navestiId ==
                                          CAoUSestSloupecData::kTextovaKonstanta
                                      ? Qt::StrongFocus
                                      : Qt::NoFocus);
    VyprazdnitSeznamy();
}

void CUiKUSestSloupecZPpg::VyprazdnitSeznamy()
{
    for (const int id :
         {SloupecZ::kIdTyp, SloupecZ::kIdHodnota, SloupecZ::kIdFormat, SloupecZ::kIdUzivNavesti}) {
        const CAoKontrolaPrvek* prvek = GetOkno()->FindPrvek(id);
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(this, id));
        // An id without a registered element, or whose widget is not a combo box, is passed over.
        // A box whose element does have items is left alone, so its selection survives.
        if (prvek && combo && prvek->m_polozky.isEmpty())
            combo->clear();
    }
}

void CUiKUSestSloupecZPpg::OnUpresnit()
{
    m_mapa.GetData().MarkModified();
    ZobrazitSlozkyMenu(
        Kontext(), GetDlgItem(this, SloupecZ::kIdUpresnit),
        [this](int prikaz) { OnSlozkaVybrana(prikaz); }, CBoSlozkyMenu::Ucel::Sloupec,
        m_mapa.GetData().GetSloupec().m_navestiId);
}

bool CUiKUSestSloupecZPpg::OnSlozkaVybrana(int prikaz)
{
    // Both bounds belong to the range. With 51000 to 56999 let through and 50000 taken off, the
    // code lies between 1000 and 6999, which fits quint16; command 51250 gives code 1250. For any
    // other command the page changes nothing and answers false.
    if (prikaz < kPrikazSlozkaOd || prikaz > kPrikazSlozkaDo)
        return false;
    m_mapa.GetData().SetSlozka(quint16(prikaz - 50000));
    // The new component is so far only in the controller; reloading brings the widgets, which
    // still show the old refinement, up to date.
    LoadControls();
    return true;
}
