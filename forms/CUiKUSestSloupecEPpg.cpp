/*
 * Builds the page with a column's export settings and keeps its XML and spreadsheet frames in step
 * with the controller. The controller registers the rules itself, and UpdateControls has it set
 * their states before showing or hiding the frames by them. Typing in the attribute name takes a
 * separate path, which updates the dependent XML fields as the text changes.
 */
#include "forms/CUiKUSestSloupecEPpg.h"

#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CAoUSestSloupecData.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "ui/ControlState.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using SloupecE = CBoKUSestSloupecEWiz;

// The state is compared with the whole mask: a rule that has only some of the bits of kStavLocked
// does not count as hidden.
bool sloupecEJeSkryty(const CAoKontrolaMapa& mapa, int id)
{
    return (mapa.GetRuleState(id) & kStavLocked) == kStavLocked;
}

} // namespace

CUiKUSestSloupecEPpg::CUiKUSestSloupecEPpg(CAoUSestSloupecData* data,
                                           QList<CUiXKontrolaPpg*>* stranky,
                                           const CBoFormKontext& kontext)
    : CUiXKontrolaPpg(SloupecE::kIdd, stranky, nullptr, kontext),
      m_mapa(GetOkno(), data, 0, ParametryFirmy(Kontext()))
{
    setWindowTitle(QStringLiteral("Export (TXT,XML)"));
    m_mapa.GetData().SetControlIdsStranky();

    auto* hlavni = new QVBoxLayout(this);
    const MrizkaOkna mrizky(this, hlavni);

    QGridLayout* obsah = mrizky.Skupina(QStringLiteral("Obsah sloupce"));
    mrizky.Edit(obsah, 0, 0, QStringLiteral("Nadpis:"), SloupecE::kIdNadpis, 80);
    mrizky.Edit(obsah, 0, 2, QStringLiteral("P o ř a d í "), SloupecE::kIdPoradi, 3);

    QGridLayout* txt = mrizky.Skupina(QStringLiteral("Vlastnosti sloupce pro export (TXT)"));
    mrizky.Edit(txt, 0, 0, QStringLiteral("Délka položky:"), SloupecE::kIdDelka, 4);
    mrizky.Check(txt, 0, 1, QStringLiteral("Pevná délka položky"), SloupecE::kIdPevnaDelka);
    mrizky.Check(txt, 1, 1, QStringLiteral("Položku uzavřít do uvozovek"), SloupecE::kIdUvozovky);
    mrizky.Pole(txt, 2, 0, QStringLiteral("Zarovnávání:"), new QComboBox, SloupecE::kIdZarovnavani);
    mrizky.Edit(txt, 3, 0, QStringLiteral("Text před hodnotou:"), SloupecE::kIdTextPred, 0, 2);
    mrizky.Check(txt, 4, 0,
                 QStringLiteral("Položka je ukončena CRLF (nepočítá se do délky položky)"),
                 SloupecE::kIdCrlf);

    // The XML frame and the spreadsheet frame take the same place; one of them is hidden.
    m_xml = mrizky.Box(QStringLiteral("Vlastnosti sloupce pro export (XML)"));
    auto* xml = new QGridLayout(m_xml);
    auto* atribut =
        mrizky.Edit(xml, 0, 0, QStringLiteral("Název atributu/elementu:"), SloupecE::kIdAtribut, 0);
    // Qt sends textEdited for the user's typing but not for setText, so filling the field from
    // code does not start this path.
    connect(atribut, &QLineEdit::textEdited, this,
            [this](const QString& text) { OnEnChangeAtribut(text); });
    auto* uzel = new QComboBox;
    uzel->setEditable(true);
    mrizky.Pole(xml, 1, 0, QStringLiteral("Název uzlu:"), uzel, SloupecE::kIdUzel);
    mrizky.Pole(xml, 1, 2, QString(), new QComboBox, SloupecE::kIdXmlText);
    m_xls = mrizky.Box(QStringLiteral("Vlastnosti sloupce pro export (XLS)"));
    auto* xls = new QGridLayout(m_xls);
    mrizky.Edit(xls, 0, 0, QStringLiteral("Název buňky v listu:"), SloupecE::kIdBunka, 0);
    hlavni->addStretch();
}

bool CUiKUSestSloupecEPpg::OnInitDialog()
{
    const bool vysledek = CUiXKontrolaPpg::OnInitDialog();
    // Stored alignments count from 1 and combo rows from 0, so 1 selects row 0 and 3 selects row
    // 2. A stored 0 gives -1, which in Qt means no selection.
    if (auto* zarovnavani = qobject_cast<QComboBox*>(GetDlgItem(this, SloupecE::kIdZarovnavani)))
        zarovnavani->setCurrentIndex(int(m_mapa.GetData().GetSloupec().m_zarovnavani) - 1);
    return vysledek;
}

void CUiKUSestSloupecEPpg::RegisterControls()
{
    CUiXKontrolaPpg::RegisterControls();
    CBoKUSestSloupecEWiz::RegisterRules(m_mapa);
}

void CUiKUSestSloupecEPpg::UpdateControls()
{
    // The states have to be renewed before they are read below. One field stands for its whole
    // frame: the attribute name for XML, the cell name for the spreadsheet.
    m_mapa.GetData().UpdateStavy(m_mapa);
    m_xml->setVisible(!sloupecEJeSkryty(m_mapa, SloupecE::kIdAtribut));
    m_xls->setVisible(!sloupecEJeSkryty(m_mapa, SloupecE::kIdBunka));
}

void CUiKUSestSloupecEPpg::OnEnChangeAtribut(const QString& text)
{
    if (!m_mapa.GetData().OnAtributText(m_mapa, text))
        return;
    // An empty attribute name also empties the node name, both in the text kept by the bound
    // element and in the combo box, so that the two do not disagree.
    if (text.isEmpty()) {
        if (CAoKontrolaPrvek* prvek = GetOkno()->FindPrvek(SloupecE::kIdUzel))
            prvek->m_text.clear();
        if (auto* uzel = qobject_cast<QComboBox*>(GetDlgItem(this, SloupecE::kIdUzel)))
            uzel->setEditText(QString());
    }
    // This path does not call UpdateControls, so the two dependent controls get their state here;
    // 0 shows them again once their rule is no longer locked.
    for (const int id : {SloupecE::kIdUzel, SloupecE::kIdXmlText})
        SetCtrlStateById(this, id, sloupecEJeSkryty(m_mapa, id) ? kCtrlStateHidden : 0);
    GetVazba().ApplyRequiredColours(false);
}
