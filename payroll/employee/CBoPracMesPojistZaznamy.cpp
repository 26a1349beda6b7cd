/*
 * Gathers the figures of one employee month from its relations: assessment bases, daily hours,
 * monthly day counts and wages in the bases. The readers start their outputs at zero and either
 * ask the one relation found by its number or add up over m_pomery. NastavZuctZaklady goes the
 * other way: it stores the month's totals in the employee's own items and then lets each relation
 * write its own.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/DruhPomeru.h"
#include "common/Money.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/ZakladyPolozek.h"
#include "platform/COleDateTime.h"

// The base comes back through the out parameter, which GetSocPojisteni08 fills from item 6006; its
// return value, the premium in 3016, is not wanted here.
qint64 CBoPracMes::GetVymZaklad2008() const
{
    qint32 sazba6006 = 0;
    GetSocPojisteni08(sazba6006);
    return m_obdobi.GetRok() == 2008 ? sazba6006 : 0;
}

// Sums the base that GetSocPojistne reports through its pointer. A relation without its record, or
// with a negative state for the period, is left out.
qint64 CBoPracMes::GetVymZakladDo2007() const
{
    if (m_obdobi.GetRok() > 2007)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer || pomer->GetStavObdobi(m_obdobi) < 0)
            continue;
        qint64 zaklad = 0;
        pomerMes.GetSocPojistne(m_obdobi, &zaklad);
        suma += zaklad;
    }
    return suma;
}

bool CBoPracMes::GetPomerDenniData(const COleDateTime& den, quint16 cisloPp, qint32& denniUvazek,
                                   qint32& planovano, qint32& dovolena, qint32& prekazky,
                                   qint32& nemoc, qint32& celkem, bool vsechnyPuvody,
                                   const CBoSlozkyStav& slozky,
                                   const std::function<bool(const COleDateTime&)>& svatek) const
{
    // The outputs are cleared before the lookup, so an unknown relation number leaves zeros along
    // with the false result.
    denniUvazek = planovano = dovolena = prekazky = nemoc = celkem = 0;
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return false;
    return pomerMes->GetDenHodiny(m_obdobi, den, denniUvazek, planovano, dovolena, prekazky, nemoc,
                                  celkem, vsechnyPuvody, slozky, svatek);
}

bool CBoPracMes::GetPomerMesicniDny(quint16 cisloPp, qint32& minutyDne,
                                    std::array<qint32, 15>& pocty, bool vsechnyPuvody) const
{
    minutyDne = 0;
    pocty.fill(0);
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes && pomerMes->GetMesicniDny(m_obdobi, minutyDne, pocty, vsechnyPuvody);
}

// Returns how many relations had minutes in some class, while pocty receives the sums. The 15
// figures are three classes of five, each a day count followed by four minute figures; class 1,
// for example, takes indexes 5 to 9 with its minutes in 6 to 9.
qint32 CBoPracMes::SumaMesicniDny(std::array<qint32, 15>& pocty, bool vsechnyPuvody) const
{
    pocty.fill(0);
    qint32 pocet = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        qint32 minutyDne = 0;
        std::array<qint32, 15> pomer{};
        pomerMes.GetMesicniDny(m_obdobi, minutyDne, pomer, vsechnyPuvody);
        // A class counts by its minutes (the second to fifth figure); its day count alone
        // does not bring it in.
        qint64 celkem = 0;
        for (std::size_t trida = 0; trida < 3; ++trida) {
            const std::size_t zacatek = trida * 5;
            qint64 minuty = 0;
            for (std::size_t i = zacatek + 1; i < zacatek + 5; ++i)
                minuty += pomer[i];
            celkem += minuty;
            if (minuty == 0)
                continue;
            // Once the class has minutes, its day count at index zacatek is added with them.
            // Figures of 2, 0, 0, 0, 0 add nothing, but 2, 480, 0, 0, 0 add both the 2 and the
            // 480.
            for (std::size_t i = zacatek; i < zacatek + 5; ++i)
                pocty[i] += pomer[i];
        }
        if (celkem != 0)
            ++pocet;
    }
    return pocet;
}

// Adds up one day over the relations and returns how many of them had something on it. A relation
// whose planned, holiday, obstacle and sickness figures are all zero is not counted, even if it
// reports a daily working time or a total, as those two are dropped.
qint32 CBoPracMes::SumaDenniData(const COleDateTime& den, qint32& planovano, qint32& dovolena,
                                 qint32& prekazky, qint32& nemoc, bool vsechnyPuvody,
                                 const CBoSlozkyStav& slozky,
                                 const std::function<bool(const COleDateTime&)>& svatek) const
{
    planovano = dovolena = prekazky = nemoc = 0;
    qint32 pocet = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        qint32 uvazek = 0, p = 0, d = 0, k = 0, n = 0, celkem = 0;
        pomerMes.GetDenHodiny(m_obdobi, den, uvazek, p, d, k, n, celkem, vsechnyPuvody, slozky,
                              svatek);
        if (p == 0 && d == 0 && k == 0 && n == 0)
            continue;
        planovano += p;
        dovolena += d;
        prekazky += k;
        nemoc += n;
        ++pocet;
    }
    return pocet;
}

// A default of 1 settles the answer before the date is looked at. Otherwise an absence that is not
// excluded, or an invalid date, gives false.
bool CBoPracMes::GetStatniZaklad(const CAoObdobi& obdobi, const COleDateTime& datum, int vychozi,
                                 bool vylouceno) const
{
    if (vychozi == 1)
        return true;
    if (!vylouceno || datum.GetStatus() != COleDateTime::valid)
        return false;
    // The day of an excluded absence counts by the one rule of the minimum base's days: in a
    // state-insured period of the first own item 3014 while the employee is employed on it.
    return IsDenBezMinZakladu(obdobi, datum, vychozi, 1);
}

qint64 CBoPracMes::SumaMzdySocZaklad(const CBoSlozkyStav& slozky, quint8 priznak) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetMzdySocZaklad(m_obdobi, slozky, priznak);
    return suma;
}

qint64 CBoPracMes::SumaMzdyZdrZaklad(const CBoSlozkyStav& slozky, quint8 priznak) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pomerMes.GetMzdyZdrZaklad(m_obdobi, slozky, priznak);
    return suma;
}

// Fills three fields of the same five items: first the premium bases, then the wages, then the
// sums over the relations. The 64-bit sums pass through CheckedInt32 because the items hold 32-bit
// amounts. Periods that fail IsObdobiOd2009 are left untouched.
void CBoPracMes::NastavZuctZaklady(const CBoSlozkyStav& slozky, bool oprava)
{
    if (!IsObdobiOd2009(m_obdobi))
        return;
    // The employee's own items hold the month's totals: the employer's premium bases, the
    // wages in the bases and the bases of the relations that take part.
    const auto parA = [&](quint16 kod, qint64 hodnota) {
        SetMzdaPocJed(m_zarazeni, oprava, kod, CheckedInt32(hodnota));
    };
    parA(6015, GetSocPojOrgSazba(true, false, 0));
    parA(6016, GetDuchPojOrgSazba(true, false, 0));
    parA(6017, GetZdrPojOrgSazba(true, false, 0));
    parA(6019, GetZdrPojOrgCinnost(true, false, 0));
    parA(6018, GetZdrPojOrgStred(true, false, 0));

    const qint32 mzdySoc = CheckedInt32(SumaMzdySocZaklad(slozky, 0));
    const qint32 mzdyZdr = CheckedInt32(SumaMzdyZdrZaklad(slozky, 0));
    // Items 6015 and 6016 share the social wages, while 6017, 6018 and 6019 share the health
    // wages.
    for (quint16 kod : {6015, 6016})
        SetMzdaPocDal(m_zarazeni, oprava, kod, mzdySoc);
    for (quint16 kod : {6017, 6019, 6018})
        SetMzdaPocDal(m_zarazeni, oprava, kod, mzdyZdr);

    const auto parC = [&](quint16 kod, qint64 hodnota) {
        SetMzdaCisloZdroj(m_zarazeni, oprava, kod, CheckedInt32(hodnota));
    };
    parC(6015, SumaZakladSocMes());
    parC(6016, SumaZakladDuchMes());
    parC(6017, SumaZakladZdrMes());
    parC(6019, SumaZakladZdrOrgMes());
    parC(6018, SumaZakladZdrPracMes());

    for (CBoPomerMes& pomerMes : m_pomery)
        pomerMes.ZapisZuctZaklady(oprava, m_obdobi, slozky, 0);
}
