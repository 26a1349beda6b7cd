/*
 * Shows the children among the candidates in a list, and the selected child's personal number,
 * birth date, sex, ZTP/P card and full name as its detail. The constructor hands the title,
 * columns and control ids to the base, adds the detail controls, and only then fills the list and
 * clears the detail. Choosing and deleting stay with the base; this class decides which records
 * count and how they read.
 */
#include "forms/CUiRpDetiVyberDlg.h"

#include "common/Datum.h"
#include "common/RodneCislo.h"
#include "payroll/rules/RodneCisloKlice.h"
#include "platform/StringTable.h"
#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

QString rpRodneCislo(const CAoRodinaS& zaznam)
{
    // List row and detail both take the number from here, so they show the same text. With
    // nema_rodcis set, the stored text goes out unformatted.
    return zaznam.nema_rodcis != 0 ? zaznam.rodcislo_ico
                                   : GetRodneCisloText(zaznam.rodcislo_ico, false);
}

// The parts that are there, each pair separated by one `oddelovac`.
QString rpSpojit(const QStringList& casti, const QString& oddelovac)
{
    QStringList neprazdne;
    for (const QString& cast : casti)
        if (!cast.isEmpty())
            neprazdne.append(cast);
    // Empty parts were dropped above, so no doubled or trailing separator appears: "A", "" and "B"
    // joined by a space give "A B".
    return neprazdne.join(oddelovac);
}

// The combo shows the item of the value; none for 0 or -1.
void rpVybrat(QComboBox* combo, qint32 hodnota)
{
    // The item is sought by its data, not its position: among the items 11 and 12, the value 12
    // selects index 1.
    combo->setCurrentIndex(hodnota > 0 ? FindComboItemDataLong(combo, hodnota) : -1);
}

} // namespace

CUiRpDetiVyberDlg::CUiRpDetiVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                                     QWidget* parent)
    : CUiRpBaseVyberDlg({5565,
                         QStringLiteral("Výběr rodinného příslušníka pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5679, 5680, 5681},
                         {200, 90, 172},
                         kIdSmazat,
                         kIkona},
                        stroj, kandidati, parent),
      m_pPohlavi(new QComboBox(this)), m_pZtpp(new QComboBox(this))
{
    PridatDetail(kIdRodneCislo, QStringLiteral("Rodné číslo:"));
    PridatDetail(kIdNarozen, QStringLiteral("Narozen(a):"));
    SetDlgCtrlID(m_pPohlavi, kIdPohlavi);
    SetDlgCtrlID(m_pZtpp, kIdZtpp);
    // Both combos only display the selected record, so the user cannot change them.
    m_pPohlavi->setEnabled(false);
    m_pZtpp->setEnabled(false);
    AddComboItemIdLong(m_pPohlavi, 6517, 1);
    AddComboItemIdLong(m_pPohlavi, 6518, 2);
    // The second pair of kinds (11, 12) when the first candidate is of it.
    const qint32 k =
        !kandidati.empty() && (kandidati.front().pomer == 11 || kandidati.front().pomer == 12) ? 11
                                                                                               : 1;
    // The item data are the kinds themselves, so the detail can look up a record's pomer directly.
    // A first candidate of kind 12 gives the items 11 and 12; an empty list gives 1 and 2.
    AddComboItemIdLong(m_pZtpp, 6037, k);
    AddComboItemIdLong(m_pZtpp, 6038, k + 1);
    GetDetailLayout()->addRow(QStringLiteral("Pohlaví:"), m_pPohlavi);
    GetDetailLayout()->addRow(QStringLiteral("Průkaz ZTP/P:"), m_pZtpp);
    PridatDetail(kIdJmeno, QStringLiteral("Příjmení, jméno, titul:"));
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    FillList();
    ResetDetail();
}

void CUiRpDetiVyberDlg::ResetDetail()
{
    CUiRpBaseVyberDlg::ResetDetail();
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
    // The values match the item data set in the constructor, 1 and 2. A shown number under four
    // characters gives 0, which leaves the combo without a selection.
    rpVybrat(m_pPohlavi,
             rodneCislo.size() < 4 ? 0 : (IsMuzRodneCislo(zaznam.rodcislo_ico) ? 1 : 2));
    rpVybrat(m_pZtpp, zaznam.pomer);
}
