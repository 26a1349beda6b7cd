/*
 * Lists the school records among the candidates and shows the selected school's IČ, name and
 * address. Schools reuse the fields of a family member: prijmeni_nazev holds the name,
 * rodcislo_ico the IČ, and titul_pred and titul_za the address.
 */
#include "forms/CUiRpStudVyberDlg.h"

CUiRpStudVyberDlg::CUiRpStudVyberDlg(CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                                     QWidget* parent)
    : CUiRpBaseVyberDlg({5566,
                         QStringLiteral("Výběr školy pro nárok na daňové úlevy"),
                         kIdSeznam,
                         {5682, 5683, 5684},
                         {180, 60, 150},
                         kIdSmazat,
                         kIkona},
                        stroj, kandidati, parent)
{
    PridatDetail(kIdIco, QStringLiteral("IČ:"));
    PridatDetail(kIdNazev, QStringLiteral("Název školy:"));
    PridatDetail(kIdAdresa, QStringLiteral("Adresa školy:"));
    // Runs after the detail lines exist and in this constructor, because the base constructor
    // could not reach the overrides below.
    FillList();
    ResetDetail();
}

QStringList CUiRpStudVyberDlg::GetRadek(const CAoRodinaS& zaznam) const
{
    // The address, then its second part; the separator only after an address.
    const QString adresa = zaznam.titul_pred.isEmpty()
                               ? zaznam.titul_za
                               : zaznam.titul_pred + QStringLiteral(", ") + zaznam.titul_za;
    // With titul_pred "Dlouhá 1" and titul_za "Praha" the last column reads "Dlouhá 1, Praha";
    // without the first it reads "Praha".
    return {zaznam.prijmeni_nazev, zaznam.rodcislo_ico, adresa};
}

void CUiRpStudVyberDlg::ZobrazitDetail(const CAoRodinaS& zaznam)
{
    SetDetail(kIdNazev, zaznam.prijmeni_nazev);
    SetDetail(kIdIco, zaznam.rodcislo_ico);
    SetDetail(kIdAdresa, zaznam.titul_pred);
}
