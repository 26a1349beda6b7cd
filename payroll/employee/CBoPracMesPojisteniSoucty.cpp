#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "payroll/rules/VlastniPolozky.h"

namespace {

// The sums of one insurance over the relation months that have begun by the month: the
// employee's premium (`hodnota` of the result item) and the four value fields of the
// employer's item of the relation month.
struct PojSouctyPomeru
{
    qint64 zamestnanec = 0;
    qint64 sazba = 0;   // the assessment base
    qint64 hodnota = 0; // the employer's premium
    qint64 stred = 0;   // health: the base paid by the employee alone
    qint64 cinnost = 0; // health: the base paid by the employer alone
};

PojSouctyPomeru pojSouctySecti(const CBoPracMes& mesic, quint16 kodZam, quint16 kodOrg)
{
    PojSouctyPomeru s;
    for (const CBoPomerMes& pomerMes : mesic.m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(mesic.GetObdobi()) == -2)
            continue;
        for (const CBoMzdaS& p : pomerMes.m_vysledky) {
            if (p.odkud != 0)
                break;
            if (p.kod == kodZam)
                s.zamestnanec += p.hodnota;
        }
        for (const CBoMzdaS& p : pomerMes.m_polozky) {
            if (p.odkud != 0)
                break;
            if (p.kod == kodOrg) {
                s.sazba += p.sazba;
                s.hodnota += p.hodnota;
                s.stred += p.cislo_stred;
                s.cinnost += p.cislo_cinnost;
            }
        }
    }
    return s;
}

CBoMzdaS& pojSouctyZajisti(CBoPracMes& mesic, CBoPracMes::Polozky& seznam, quint16 kod)
{
    if (CBoMzdaS* p = FindVlastniPolozka(seznam, kod))
        return *p;
    return *mesic.InsertPolozka(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1));
}

// The employee's premium item and the employer's item of one insurance from the relation
// months' sums; both go when nothing is left to carry. `sazbaOrg` says whether the employer's
// item carries the base (from 2009). The employer's premiums stay with the relations' own
// items, which the slips, reports and payments read: the month's item carries no amount.
void pojSouctyForm(CBoPracMes& mesic, quint16 kodZam, quint16 kodOrg, bool sazbaOrg)
{
    const PojSouctyPomeru s = pojSouctySecti(mesic, kodZam, kodOrg);
    if (s.zamestnanec == 0 && s.sazba == 0) {
        OdeberVlastniPolozku(mesic.m_dane, kodZam);
        OdeberVlastniPolozku(mesic.m_zarazeni, kodOrg);
        return;
    }
    CBoMzdaS& zam = pojSouctyZajisti(mesic, mesic.m_dane, kodZam);
    zam.hodnota = CheckedInt32(s.zamestnanec);
    zam.sazba = 0;
    zam.pocjed = CheckedInt32(s.sazba);
    CBoMzdaS& org = pojSouctyZajisti(mesic, mesic.m_zarazeni, kodOrg);
    org.hodnota = 0;
    if (sazbaOrg)
        org.sazba = CheckedInt32(s.sazba);
    org.cislo_zdroj = quint32(CheckedInt32(s.zamestnanec));
    org.cislo_zakazka = quint32(CheckedInt32(s.zamestnanec));
}

bool pojSouctyPred2008(const CAoObdobi& obdobi)
{
    return GetPasmoRoku(obdobi.GetRok()) == CAoPasmoRoku::Do2007;
}

bool pojSouctyOd2009(const CAoObdobi& obdobi)
{
    return GetPasmoRoku(obdobi.GetRok()) == CAoPasmoRoku::Od2009;
}

} // namespace

void CBoPracMes::SumSocPojisteniPomery()
{
    if (pojSouctyPred2008(m_obdobi))
        pojSouctyForm(*this, 3016, 6006, false);
}

void CBoPracMes::SumZdrPojisteniPomery()
{
    if (!pojSouctyPred2008(m_obdobi))
        return;
    const PojSouctyPomeru s = pojSouctySecti(*this, 3025, 6008);
    if (s.zamestnanec == 0 && s.sazba == 0 && s.hodnota == 0) {
        OdeberVlastniPolozku(m_dane, 3025);
        OdeberVlastniPolozku(m_zarazeni, 6008);
        return;
    }
    CBoMzdaS& zam = pojSouctyZajisti(*this, m_dane, 3025);
    zam.hodnota = CheckedInt32(s.zamestnanec);
    zam.sazba = 0;
    zam.pocjed = CheckedInt32(s.sazba);
    // The relations' employer premiums only decide whether the items stay: the month's 6008
    // carries the employee's premium alone.
    CBoMzdaS& org = pojSouctyZajisti(*this, m_zarazeni, 6008);
    org.cislo_zdroj = quint32(CheckedInt32(s.zamestnanec));
    org.cislo_zakazka = quint32(CheckedInt32(s.zamestnanec));
}

void CBoPracMes::SumSocPojisteni09()
{
    if (pojSouctyOd2009(m_obdobi))
        pojSouctyForm(*this, 3016, 6006, true);
}

void CBoPracMes::SumDuchPojisteni09()
{
    if (pojSouctyOd2009(m_obdobi))
        pojSouctyForm(*this, 3019, 6007, true);
}

void CBoPracMes::SumZdrPojisteni09()
{
    if (!pojSouctyOd2009(m_obdobi))
        return;
    const PojSouctyPomeru s = pojSouctySecti(*this, 3025, 6008);
    if (s.sazba != 0 || s.hodnota != 0 || s.zamestnanec != 0) {
        CBoMzdaS& zam = pojSouctyZajisti(*this, m_dane, 3025);
        zam.hodnota = CheckedInt32(s.zamestnanec);
        zam.sazba = 0;
        zam.pocjed = CheckedInt32(s.sazba);
    } else {
        OdeberVlastniPolozku(m_dane, 3025);
    }
    if (s.sazba != 0 || s.hodnota != 0 || s.zamestnanec != 0 || s.stred != 0 || s.cinnost != 0) {
        CBoMzdaS& org = pojSouctyZajisti(*this, m_zarazeni, 6008);
        org.hodnota = CheckedInt32(s.hodnota);
        org.sazba = CheckedInt32(s.sazba);
        org.pocjed = CheckedInt32(s.zamestnanec + s.hodnota);
        org.cislo_zdroj = quint32(CheckedInt32(s.zamestnanec));
        org.cislo_stred = CheckedInt32(s.stred);
        org.cislo_cinnost = CheckedInt32(s.cinnost);
        org.cislo_zakazka = quint32(CheckedInt32(s.zamestnanec));
    } else {
        OdeberVlastniPolozku(m_zarazeni, 6008);
    }
}

qint64 CBoPracMes::GetVymZakladSoc(bool sPrispevky) const
{
    return GetVymZakladSocDruh(sPrispevky, 0);
}

qint64 CBoPracMes::GetVymZakladSocDruh(bool sPrispevky, int druh) const
{
    const CAoPasmoRoku pasmo = GetPasmoRoku(m_obdobi.GetRok());
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetZakladSoc(m_obdobi, pasmo == CAoPasmoRoku::Do2007 && sPrispevky);
    if (pasmo == CAoPasmoRoku::Rok2008 && sPrispevky)
        suma += GetZdanPrispevkyDruh(druh, false);
    return suma;
}

qint64 CBoPracMes::GetVymZakladZdr(bool sPrispevky) const
{
    const CAoPasmoRoku pasmo = GetPasmoRoku(m_obdobi.GetRok());
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetZakladZdr(m_obdobi, pasmo == CAoPasmoRoku::Do2007 && sPrispevky);
    if (pasmo == CAoPasmoRoku::Rok2008 && sPrispevky)
        suma += GetZdanPrispevkyZdr(false);
    return suma;
}

qint64 CBoPracMes::GetVymZakladZdrZam() const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetZakladZdrOrg(m_obdobi);
    return suma;
}

qint64 CBoPracMes::GetVymZakladZdrPrac() const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetZakladZdrPrac(m_obdobi);
    return suma;
}
