/*
 * Adds up the insurance columns of a relation month's item lists, filtered by code and origin, and
 * sums these figures over the relations of an employee month. A relation figure names a list, a
 * code and a column, lets one shared walk add in 64 bits and narrows the result at the end. The
 * employee month hands its arguments unchanged to the relation method of the same name through a
 * member pointer. The walk stops early, so the lists must stay in ascending order of origin. The
 * last methods judge one wage item instead, against the month's insurance item of the same origin.
 */
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The column of the items of the code whose origin the filter counts; the list is ordered by
// origin, so the walk ends at the first item past the range.
template <class Sloupec>
qint64 PojisteniSloupec(const std::list<CBoMzdaS>& polozky, quint16 kod, Sloupec sloupec,
                        bool vlastni, bool jine, quint8 odkud)
{
    // The sum is kept in 64 bits so that adding many 32-bit columns cannot overflow; the callers
    // narrow it with CheckedInt32.
    qint64 suma = 0;
    for (const CBoMzdaS& p : polozky) {
        const quint8 o = p.GetOdkud();
        // Without jine the walk ends at the first origin above 0, so odkud has no effect then.
        // With jine and odkud 3 it ends at the first origin above 3; with jine and odkud 0 it runs
        // to the end of the list.
        if ((!jine && o > 0) || (jine && odkud != 0 && o > odkud))
            break;
        // With jine and odkud 3 the origins 0 to 2 are passed over, so only origin 3 counts,
        // whatever vlastni says. With odkud 0 the flag vlastni alone decides whether origin 0
        // joins the others. With neither flag set nothing is added and the result is 0.
        if ((jine && odkud != 0 && o < odkud) || (!vlastni && o == 0))
            continue;
        // The item's number is not compared, so several items of one code and origin all add to
        // the sum.
        if (p.GetKod() == kod)
            suma += sloupec(p);
    }
    return suma;
}

// This and the accessors after it share one signature, which lets PojisteniSloupec take any of
// them as its sloupec argument. Each returns its column widened to 64 bits.
qint64 PojHodnota(const CBoMzdaS& m)
{
    return m.hodnota;
}
qint64 PojSazba(const CBoMzdaS& m)
{
    return m.GetSazba();
}
qint64 PojPocJed(const CBoMzdaS& m)
{
    return m.GetPocJed();
}
qint64 PojPocDal(const CBoMzdaS& m)
{
    return m.GetPocDal();
}
qint64 PojStred(const CBoMzdaS& m)
{
    return m.GetCisloStred();
}
qint64 PojCinnost(const CBoMzdaS& m)
{
    return m.GetCisloCinnost();
}

// The month has the insurance item of the code with exactly the origin, and the wage item is
// of that origin.
bool PojisteniPolozkaPlati(const std::list<CBoMzdaS>& polozky, quint16 kod, quint8 odkud,
                           const CBoMzdaS& polozka)
{
    if (polozka.GetOdkud() != odkud)
        return false;
    // The whole list is searched, so this test does not depend on the order by origin that
    // PojisteniSloupec needs.
    for (const CBoMzdaS& p : polozky)
        if (p.GetKod() == kod && p.GetOdkud() == odkud)
            return true;
    return false;
}

// A foster parent's relation (remuneration-law code 7) pays social and pension insurance
// only of the remuneration in a special case.
constexpr quint16 kPojPestounPlzak = 7;
constexpr quint16 kPojOdmenaPestouna = 1120;

// An employee month's figure: the relation months' figure of the same name, added up; a sum
// that 32 bits cannot hold is refused.
template <class Pomery, class Figura, class... Args>
qint32 SoucetPomeru(const Pomery& pomery, Figura figura, const Args&... args)
{
    qint64 suma = 0;
    // Each relation's figure has already passed its own range check, so one relation out of range
    // is refused even if the others would bring the total back. An employee month without
    // relations gives 0.
    for (const CBoPomerMes& pomerMes : pomery)
        suma += (pomerMes.*figura)(args...);
    return CheckedInt32(suma);
}

} // namespace

qint32 CBoPomerMes::GetSocPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3016, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetSocPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3016, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetSocPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3016, PojPocJed, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetSocPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3016, PojPocDal, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3019, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3019, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3019, PojPocJed, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3019, PojPocDal, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3025, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3025, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3025, PojPocDal, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetSocPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6006, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetSocPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6006, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6007, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetDuchPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6007, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6008, PojHodnota, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6008, PojSazba, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojOrgStred(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6008, PojStred, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojOrgCinnost(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_polozky, 6008, PojCinnost, vlastni, jine, odkud));
}

qint32 CBoPomerMes::GetZdrPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    // Item 3025 contributes the same column for either flag, while item 3027 contributes its
    // PocJed column for vlastni and its Sazba column for jine.
    qint64 suma = PojisteniSloupec(m_vysledky, 3025, PojPocJed, vlastni, jine, odkud);
    if (vlastni)
        suma += PojisteniSloupec(m_vysledky, 3027, PojPocJed, vlastni, jine, odkud);
    // The flags are passed on unchanged, so with both set and odkud 0 each 3027 item adds both of
    // its columns, whatever its origin.
    if (jine)
        suma += PojisteniSloupec(m_vysledky, 3027, PojSazba, vlastni, jine, odkud);
    return CheckedInt32(suma);
}

qint32 CBoPomerMes::GetSlevaSoc(bool vlastni, bool jine, quint8 odkud) const
{
    // The division comes after the adding, so remainders of single items are not lost: two items
    // of 150 give 300 / 100 = 3, where dividing each first would give 2. The range check then
    // applies to the quotient.
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3100, PojPocJed, vlastni, jine, odkud) / 100);
}

qint32 CBoPomerMes::GetMimSlevaSoc(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3105, PojPocJed, vlastni, jine, odkud) / 100);
}

qint32 CBoPomerMes::GetOpravaSlevySoc(bool vlastni, bool jine, quint8 odkud) const
{
    // The correction item is read from the Sazba column, unlike the discount item 3100, which
    // GetSlevaSoc reads from PocJed.
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3101, PojSazba, vlastni, jine, odkud) / 100);
}

qint32 CBoPomerMes::GetOpravaMimSlevySoc(bool vlastni, bool jine, quint8 odkud) const
{
    return CheckedInt32(PojisteniSloupec(m_vysledky, 3106, PojSazba, vlastni, jine, odkud) / 100);
}

bool CBoPomerMes::MaSlevuSoc(bool vlastni, bool jine, quint8 odkud) const
{
    // The undivided sum is tested. A sum of 50 therefore answers true although GetSlevaSoc gives
    // 50 / 100 = 0, so a zero discount there does not mean that no item exists.
    return PojisteniSloupec(m_vysledky, 3100, PojPocJed, vlastni, jine, odkud) != 0;
}

qint32 CBoPracMes::GetSocPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    // The member pointer keeps the filter rules in one place: a change in the relation method
    // reaches the employee month without a change here.
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetSocPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetSocPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojPocJed, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetSocPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojPocDal, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojPocJed, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojPocDal, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojPocDal(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojPocDal, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetSocPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojOrgHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetSocPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetSocPojOrgSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojOrgHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetDuchPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetDuchPojOrgSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojOrgHodnota, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojOrgSazba, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojOrgStred(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojOrgStred, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojOrgCinnost(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojOrgCinnost, vlastni, jine, odkud);
}

qint32 CBoPracMes::GetZdrPojPocJed(bool vlastni, bool jine, quint8 odkud) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetZdrPojPocJed, vlastni, jine, odkud);
}

qint32 CBoPomerMes::GetPolozkaSocPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                        const CBoSlozkyStav& slozky) const
{
    // Item 6006 of the same origin in this relation month is the condition for any amount. The
    // wage item itself is handed in by the caller and is not looked up in the month's lists.
    if (!PojisteniPolozkaPlati(m_polozky, 6006, odkud, polozka))
        return 0;
    // Without a relation the foster parent rule is passed over and the component's flag alone
    // decides.
    if (m_pomer && m_pomer->GetPlatovyZakon() == kPojPestounPlzak &&
        polozka.GetKod() != kPojOdmenaPestouna)
        return 0;
    // The component's flag for this insurance decides between the item's full amount and 0; no
    // part amounts arise here.
    return slozky.IsDanZapocet08(polozka.GetKod()) ? polozka.hodnota : 0;
}

qint32 CBoPomerMes::GetPolozkaDuchPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                         const CBoSlozkyStav& slozky) const
{
    if (!PojisteniPolozkaPlati(m_polozky, 6007, odkud, polozka))
        return 0;
    // The pension figure keeps the same foster parent restriction as GetPolozkaSocPojOrg, so a
    // change to one usually concerns the other. GetPolozkaZdrPojOrg has no such restriction.
    if (m_pomer && m_pomer->GetPlatovyZakon() == kPojPestounPlzak &&
        polozka.GetKod() != kPojOdmenaPestouna)
        return 0;
    return slozky.IsDanZapocet08(polozka.GetKod()) ? polozka.hodnota : 0;
}

qint32 CBoPomerMes::GetPolozkaZdrPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                        const CBoSlozkyStav& slozky) const
{
    if (!PojisteniPolozkaPlati(m_polozky, 6008, odkud, polozka))
        return 0;
    // The component's calculation method is looked at before its flag, because some methods bring
    // their amount in the Sazba column instead of hodnota.
    switch (slozky.GetVypocet(polozka.GetKod())) {
    case Vypocet::DANE_DOPL_POJ:
        // The column holds hundredths here and the fraction is cut off: 12345 gives 123.
        return polozka.GetSazba() / 100;
    case Vypocet::INT_NEPL_MINZK:
    case Vypocet::INT_NEPL_MINNE:
        // These two methods take the column undivided, unlike the case above.
        return polozka.GetSazba();
    default:
        return slozky.IsDanZapocet10(polozka.GetKod()) ? polozka.hodnota : 0;
    }
}

qint32 CBoPracMes::GetPolozkaSocPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                       const CBoSlozkyStav& slozky) const
{
    // The same wage item is put to each relation month. One without item 6006 of the origin adds
    // 0, and so does each of them when the item's own origin differs from odkud.
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetPolozkaSocPojOrg, odkud, polozka, slozky);
}

qint32 CBoPracMes::GetPolozkaDuchPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                        const CBoSlozkyStav& slozky) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetPolozkaDuchPojOrg, odkud, polozka, slozky);
}

qint32 CBoPracMes::GetPolozkaZdrPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                       const CBoSlozkyStav& slozky) const
{
    return SoucetPomeru(m_pomery, &CBoPomerMes::GetPolozkaZdrPojOrg, odkud, polozka, slozky);
}
