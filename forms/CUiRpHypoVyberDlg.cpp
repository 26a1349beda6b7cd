/*
 * Lists the loan records among the candidates and shows the selected loan's contract number, bank
 * and property address. The record type is shared with family members, so loan data sit in fields
 * named for a person: jmeno holds the bank and titul_pred the address.
 */
#include "forms/CUiRpHypoVyberDlg.h"

namespace {

// The contract number is kept in two parts: the first in titul_za, the second in rodcislo_ico.
QString rpSmlouva(const CAoRodinaS& zaznam)
{
    // The hyphen is written whatever the parts hold: "12" and "345" give "12-345".
    return zaznam.titul_za + u'-' + zaznam.rodcislo_ico;
}

} // namespace

CUiRpHypoVyberDlg::CUiRpHypoVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                                     QWidget* parent)
    : CUiRpBaseVyberDlg({5567,
                         QStringLiteral("Výběr úvěru-hypotéky pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5685, 5686, 5687},
                         {120, 100, 240},
                         kIdSmazat,
                         -1},
                        stroj, kandidati, parent)
{
    PridatDetail(kIdSmlouva, QStringLiteral("Číslo smlouvy:"));
    PridatDetail(kIdBanka, QStringLiteral("Banka:"));
    PridatDetail(kIdAdresa, QStringLiteral("Adresa předmětu bytové potřeby:"));
    // The list is filled only once this class is under construction, so that virtual calls reach
    // its overrides.
    FillList();
    ResetDetail();
}

QStringList CUiRpHypoVyberDlg::GetRadek(const CAoRodinaS& zaznam) const
{
    return {zaznam.jmeno, rpSmlouva(zaznam), zaznam.titul_pred};
}

void CUiRpHypoVyberDlg::ZobrazitDetail(const CAoRodinaS& zaznam)
{
    SetDetail(kIdSmlouva, rpSmlouva(zaznam));
    SetDetail(kIdBanka, zaznam.jmeno);
    SetDetail(kIdAdresa, zaznam.titul_pred);
}
