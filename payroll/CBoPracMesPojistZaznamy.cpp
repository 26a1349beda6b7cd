/*
 * Adds up, over the employee's relation months, the social insurance bases and the hours of a
 * single day. The base methods answer 0 outside their own years, so a caller can ask either for
 * any period. The day methods leave the hour computation to GetDenHodiny of the relation month and
 * only select or sum its results.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/CBoPomerMes.h"
#include "payroll/CBoPracMes.h"
#include "platform/COleDateTime.h"

qint64 CBoPracMes::GetVymZaklad2008() const
{
    qint32 sazba6006 = 0;
    // The base comes back through the reference argument; the returned value is not used here.
    GetSocPojisteni08(sazba6006);
    return m_obdobi.GetRok() == 2008 ? sazba6006 : 0;
}

qint64 CBoPracMes::GetVymZakladDo2007() const
{
    if (m_obdobi.GetRok() > 2007)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        // A negative state, such as -2 for a relation not yet begun, keeps the relation out of the
        // sum.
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
    // Zeroed before the search, so that an unknown relation number leaves zeros behind the false
    // result.
    denniUvazek = planovano = dovolena = prekazky = nemoc = celkem = 0;
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return false;
    return pomerMes->GetDenHodiny(m_obdobi, den, denniUvazek, planovano, dovolena, prekazky, nemoc,
                                  celkem, vsechnyPuvody, slozky, svatek);
}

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
        // The daily working time and the total do not decide: a relation with only those set is
        // neither added nor counted in the returned number.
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
