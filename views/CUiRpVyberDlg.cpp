/*
 * Fits the shared picker to children, schools and loans by naming the columns, adding the detail
 * fields and mapping record fields to texts. The same CAoRodinaS fields hold different things by
 * kind: rodcislo_ico is a birth number for a child, the IČ of a school and the end of a loan's
 * contract number. Each constructor adds its fields before it calls FillList and ResetDetail;
 * later the base class calls GetRadek and ZobrazitDetail as rows are filled and selected.
 */
#include "views/CUiRpVyberDlg.h"

#include "common/Datum.h"
#include "common/RodneCislo.h"
#include "payroll/rules/RodneCisloKlice.h"
#include "platform/StringTable.h"
#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

// With nema_rodcis set, the stored text is shown as it is, without the formatting of a birth
// number.
QString rpRodneCislo(const CAoRodinaS& zaznam)
{
    return zaznam.nema_rodcis != 0 ? zaznam.rodcislo_ico
                                   : GetRodneCisloText(zaznam.rodcislo_ico, false);
}

// Empty parts are dropped first, so no stray separators appear: "", "A", "B" and "" joined by a
// space give "A B".
QString rpSpojit(const QStringList& casti, const QString& oddelovac)
{
    QStringList neprazdne;
    for (const QString& cast : casti)
        if (!cast.isEmpty())
            neprazdne.append(cast);
    return neprazdne.join(oddelovac);
}

// A school's address is held in the two title fields: "A" and "B" give "A, B", and without
// titul_pred the result is titul_za alone.
QString rpAdresa(const CAoRodinaS& zaznam)
{
    return zaznam.titul_pred.isEmpty() ? zaznam.titul_za
                                       : zaznam.titul_pred + QStringLiteral(", ") + zaznam.titul_za;
}

// Zero or less stands for no value and clears the combo, so the choice of the record shown before
// doesn't remain.
void rpVybrat(QComboBox* combo, qint32 hodnota)
{
    combo->setCurrentIndex(hodnota > 0 ? FindComboItemDataLong(combo, hodnota) : -1);
}

} // namespace

namespace rodina_vyber {

// ---- children ----

CUiRpDetiVyberDlg::CUiRpDetiVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent)
    : CUiRpBaseVyberDlg({5565,
                         QStringLiteral("Výběr rodinného příslušníka pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5679, 5680, 5681},
                         {200, 90, 172},
                         kIdSmazat},
                        kandidati, parent),
      m_pPohlavi(new QComboBox(this)), m_pZtpp(new QComboBox(this))
{
    PridatDetail(kIdRodneCislo, QStringLiteral("Rodné číslo:"));
    PridatDetail(kIdNarozen, QStringLiteral("Narozen(a):"));
    SetDlgCtrlID(m_pPohlavi, kIdPohlavi);
    SetDlgCtrlID(m_pZtpp, kIdZtpp);
    m_pPohlavi->setEnabled(false);
    m_pZtpp->setEnabled(false);
    // The item data 1 and 2 are the values ZobrazitDetail selects by, 1 when IsMuzRodneCislo
    // holds.
    AddComboItemIdLong(m_pPohlavi, 6517, 1);
    AddComboItemIdLong(m_pPohlavi, 6518, 2);
    // The second pair of kinds (11, 12) when the first candidate is of it.
    const qint32 k =
        !kandidati.empty() && (kandidati.front().pomer == 11 || kandidati.front().pomer == 12) ? 11
                                                                                               : 1;
    // The item data are the record kinds themselves, so ZobrazitDetail can select by pomer
    // directly. A first candidate of kind 12 gives the items 11 and 12; one of kind 2, or an empty
    // list, gives 1 and 2.
    AddComboItemIdLong(m_pZtpp, 6037, k);
    AddComboItemIdLong(m_pZtpp, 6038, k + 1);
    GetDetailLayout()->addRow(QStringLiteral("Pohlaví:"), m_pPohlavi);
    GetDetailLayout()->addRow(QStringLiteral("Průkaz ZTP/P:"), m_pZtpp);
    PridatDetail(kIdJmeno, QStringLiteral("Příjmení, jméno, titul:"));
    FillList();
    ResetDetail();
}

void CUiRpDetiVyberDlg::ResetDetail()
{
    CUiRpBaseVyberDlg::ResetDetail();
    // The base method clears line edits only, so the combos have to be emptied here when the
    // selection is lost.
    m_pPohlavi->setCurrentIndex(-1);
    m_pZtpp->setCurrentIndex(-1);
}

bool CUiRpDetiVyberDlg::IsDruh(quint8 pomer) const
{
    return pomer == 1 || pomer == 2 || pomer == 11 || pomer == 12;
}

QStringList CUiRpDetiVyberDlg::GetRadek(const CAoRodinaS& zaznam) const
{
    return {zaznam.jmeno + u' ' + zaznam.prijmeni_nazev, rpRodneCislo(zaznam),
            zaznam.pomer == CAoRodinaS::kDiteZtpp ? platform::tr(5072) : QString()};
}

void CUiRpDetiVyberDlg::ZobrazitDetail(const CAoRodinaS& zaznam)
{
    const QString rodneCislo = rpRodneCislo(zaznam);
    SetDetail(kIdJmeno,
              rpSpojit({zaznam.titul_pred, zaznam.prijmeni_nazev, zaznam.jmeno, zaznam.titul_za},
                       QStringLiteral(" ")));
    SetDetail(kIdRodneCislo, rodneCislo);
    SetDetail(kIdNarozen, FormatDatum(DatumFromRodneCislo(zaznam.rodcislo_ico)));
    // A number shown with fewer than four characters leaves the combo empty; otherwise the sex is
    // read from the stored field, not from the formatted text.
    rpVybrat(m_pPohlavi,
             rodneCislo.size() < 4 ? 0 : (IsMuzRodneCislo(zaznam.rodcislo_ico) ? 1 : 2));
    rpVybrat(m_pZtpp, zaznam.pomer);
}

// ---- schools ----

CUiRpStudVyberDlg::CUiRpStudVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent)
    : CUiRpBaseVyberDlg({5566,
                         QStringLiteral("Výběr školy pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5682, 5683, 5684},
                         {180, 60, 150},
                         kIdSmazat},
                        kandidati, parent)
{
    PridatDetail(kIdIco, QStringLiteral("IČ:"));
    PridatDetail(kIdNazev, QStringLiteral("Název školy:"));
    PridatDetail(kIdAdresa, QStringLiteral("Adresa školy:"));
    FillList();
    ResetDetail();
}

QStringList CUiRpStudVyberDlg::GetRadek(const CAoRodinaS& zaznam) const
{
    // The texts follow the order of the column ids given to the constructor; FillList takes three
    // of them.
    return {zaznam.prijmeni_nazev, zaznam.rodcislo_ico, rpAdresa(zaznam)};
}

void CUiRpStudVyberDlg::ZobrazitDetail(const CAoRodinaS& zaznam)
{
    SetDetail(kIdNazev, zaznam.prijmeni_nazev);
    SetDetail(kIdIco, zaznam.rodcislo_ico);
    SetDetail(kIdAdresa, zaznam.titul_pred);
}

// ---- loans ----

CUiRpHypoVyberDlg::CUiRpHypoVyberDlg(std::list<CAoRodinaS>& kandidati, QWidget* parent)
    : CUiRpBaseVyberDlg({5567,
                         QStringLiteral("Výběr úvěru-hypotéky pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5685, 5686, 5687},
                         {120, 100, 240},
                         kIdSmazat},
                        kandidati, parent)
{
    PridatDetail(kIdSmlouva, QStringLiteral("Číslo smlouvy:"));
    PridatDetail(kIdBanka, QStringLiteral("Banka:"));
    PridatDetail(kIdAdresa, QStringLiteral("Adresa předmětu bytové potřeby:"));
    FillList();
    ResetDetail();
}

QStringList CUiRpHypoVyberDlg::GetRadek(const CAoRodinaS& zaznam) const
{
    // A loan keeps its bank in jmeno and its contract number in two fields: titul_za "1234" and
    // rodcislo_ico "56" read "1234-56".
    return {zaznam.jmeno, zaznam.titul_za + u'-' + zaznam.rodcislo_ico, zaznam.titul_pred};
}

void CUiRpHypoVyberDlg::ZobrazitDetail(const CAoRodinaS& zaznam)
{
    // The number is composed as in GetRadek; change both together, or the list and the detail will
    // differ.
    SetDetail(kIdSmlouva, zaznam.titul_za + u'-' + zaznam.rodcislo_ico);
    SetDetail(kIdBanka, zaznam.jmeno);
    SetDetail(kIdAdresa, zaznam.titul_pred);
}

} // namespace rodina_vyber
