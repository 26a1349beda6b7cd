/*
 * Adds up an employee's month from its relation months, advances, tax items and deductions.
 * ComputeMesicSoucty does the work: it fills a set of totals and returns a separate result, and
 * the two deliberately take in different items. The GetMesicSoucty overloads, GetCistyPrijemSrazky
 * and GetMesicniSouhrn run it and pass on parts of its output, while GetSrazkySoucet reads the
 * deductions directly. The methods are const and keep nothing between calls, so each call sums the
 * current lists again.
 */
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <array>

namespace {

// Whether the relation month counts in the month: its relation has begun by the month.
bool pracMesSouctyZahajen(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    // A relation month without a relation is skipped as well. State -2 is the only one that
    // excludes it.
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    return pomer && pomer->GetStavObdobi(obdobi) != -2;
}

// a / 10000 rounded half away from zero.
qint64 pracMesSouctyZaokrouhli(qint64 a)
{
    // Division truncates toward zero and the remainder takes the sign of a, so both signs need
    // their own test. 15000 gives 1 and remainder 5000, hence 2; -15000 gives -2; 14999 gives 1.
    const qint64 q = a / 10000;
    const qint64 r = a % 10000;
    if (r >= 5000)
        return q + 1;
    if (r <= -5000)
        return q - 1;
    return q;
}

// The amount of a deduction item in the month totals.
qint64 pracMesSouctySrazka(const CBoSrazkaS& srazka, const CBoSlozkyStav& slozky)
{
    qint64 a = srazka.hodnota;
    // Items with another odkud keep their stored hodnota; only those with odkud 0 are valued by
    // the kind of their component.
    if (srazka.odkud == 0) {
        switch (slozky.GetVypocet(srazka.kod)) {
        case Vypocet::SRAZKY_VYPLATA:
        case Vypocet::SRAZKY_KCZBYVA:
        case Vypocet::SRAZKY_PUJCKADO:
        case Vypocet::SRAZKY_PROCHRUBA:
        case Vypocet::SRAZKY_PROCCISTA:
        case Vypocet::SRAZKY_PROCCIDAV:
        case Vypocet::SRAZKY_HOTOVOST:
        case Vypocet::SRAZKY_KCZBYVAUROK:
        case Vypocet::SRAZKY_SRAZKAOSR:
        case Vypocet::SRAZKY_PROCCIS_PRJ:
        case Vypocet::SRAZKY_KCKUS_STRAV:
            // These kinds count as zero whatever hodnota holds, so a negative stored amount is not
            // added back to the month.
            a = 0;
            break;
        case Vypocet::SRAZKY_KC:
        case Vypocet::SRAZKY_VALUTA:
            a = srazka.sazba;
            break;
        case Vypocet::SRAZKY_KCSJED:
            // The product is widened before multiplying so it cannot overflow 32 bits. A sazba of
            // 250 with pocjed 15000 gives 3750000 / 10000 = 375.
            a = pracMesSouctyZaokrouhli(qint64(srazka.sazba) * srazka.pocjed);
            break;
        default:
            break;
        }
    }
    // A deduction paid out to someone (a way of payment set) is never negative.
    if (a < 0 && srazka.zpusob != 0)
        a = 0;
    return a;
}

} // namespace

// With vse false, tax items whose odkud is not 0 are left out of cista and proSrazky but still
// lower the returned result. The two therefore need not agree.
qint64 CBoPracMes::ComputeMesicSoucty(const CBoSlozkyStav& slozky, int druh, CBoMesicSoucty& soucty,
                                      bool vse) const
{
    soucty = CBoMesicSoucty();
    const quint16 rok = m_obdobi.GetRok();
    qint64 vysledek = 0;
    qint64 x = 0; // items of components with flag 0x4000
    qint64 pestoun1 = 0;
    qint64 pestoun2 = 0;

    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (!pracMesSouctyZahajen(pomerMes, m_obdobi))
            continue;
        std::array<qint64, 8> t{};
        vysledek += pomerMes.RozdelPrijmy(slozky, druh, t, m_obdobi, vse);
        // The t[1] part is kept aside in x: it enters cista later but never hruba or proSrazky.
        soucty.hruba += t[0];
        x += t[1];
        soucty.davky += t[2];
        soucty.nahrady += t[3];
        soucty.nepenezni += t[4];
        soucty.bezDane += t[5];
        soucty.naturalni += t[6];
        soucty.nepenezniBezX += t[7];

        qint64 suma1120 = 0;
        qint64 pojistne = 0;
        pomerMes.GetPrijmyPestouna(druh, suma1120, pojistne, vse, rok > 2008 || vse);
        pestoun1 += suma1120;
        // For 2008 the relation's second amount is dropped, because the employee-wide sum below
        // supplies it; adding both would count it twice.
        if (rok != 2008)
            pestoun2 += pojistne;
    }
    if (rok == 2008) {
        qint64 jine = 0;
        qint64 suma = 0;
        SumaPojistneZamTyp(druh, jine, suma, vse);
        pestoun1 += jine;
        pestoun2 += suma;
    }

    // Advances lower only the returned result, not the net income or the base for deductions.
    for (const CBoSrazkaS& zaloha : m_zalohy)
        vysledek -= zaloha.hodnota;

    soucty.cista = soucty.hruba + x;
    soucty.proSrazky = soucty.hruba;

    qint64 pojistneS = 0;
    qint64 pojistneM = 0;
    // In 2008 one employee-wide sum serves both figures. In other years the relations are summed,
    // and from 2009 the returned result asks for the full insurance even when vse is false.
    if (rok == 2008) {
        pojistneS = pojistneM = SumaPojistneZam(druh, vse);
    } else {
        for (const CBoPomerMes& pomerMes : m_pomery) {
            if (!pracMesSouctyZahajen(pomerMes, m_obdobi))
                continue;
            pojistneS += pomerMes.SumaPojistneZamestnance(druh, vse);
            pojistneM += pomerMes.SumaPojistneZamestnance(druh, vse || rok > 2008);
        }
    }
    vysledek -= pojistneM;
    soucty.proSrazky -= pojistneS;
    soucty.cista -= pojistneS;

    // This income raises the base for deductions only; cista and the result do not get it here.
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pracMesSouctyZahajen(pomerMes, m_obdobi))
            soucty.proSrazky += pomerMes.SumaPrijemNemPoj(druh, vse);
    }

    for (const CBoMzdaS& polozka : m_dane) {
        const qint64 v = polozka.hodnota;
        const bool pocita = polozka.odkud == 0 || vse;
        const quint16 kod = polozka.kod;
        if ((kod >= 3008 && kod <= 3012) || kod == 3070 || kod == 3075 ||
            (kod >= 3030 && kod <= 3033)) {
            vysledek -= v;
            if (pocita) {
                soucty.proSrazky -= v;
                soucty.cista -= v;
            }
        } else if (kod == 3013) {
            vysledek -= v;
            if (pocita) {
                soucty.cista -= v;
                // With bit 0x4 the base takes pocdal instead of the item's amount. For hodnota
                // -300 and pocdal -200, cista and the result rise by 300 but proSrazky by 200.
                soucty.proSrazky -= (polozka.informace & 0x0004) ? polozka.pocdal : v;
            }
        } else if (kod == 3076) {
            // Unlike the codes above, 3076 leaves proSrazky alone.
            vysledek -= v;
            if (pocita)
                soucty.cista -= v;
        }
    }

    qint64 zaporne = 0;
    for (const CBoSrazkaS& srazka : m_srazky) {
        const qint64 a = pracMesSouctySrazka(srazka, slozky);
        // Only negative deductions matter here: -200 adds 200 to the result and to proSrazky.
        // Positive ones are not subtracted, so the result is the amount before them.
        if (a < 0)
            zaporne -= a;
    }

    vysledek += zaporne;
    soucty.proSrazky += zaporne;
    vysledek += pestoun2;
    soucty.proSrazky += pestoun1;
    soucty.cista += pestoun1;
    // This must follow the last change to cista, since the full net income is added to the
    // non-wage items gathered from the relations.
    soucty.nepenezni += soucty.cista;
    return vysledek;
}

qint64 CBoPracMes::ComputeMesicSoucty(int druh, CBoMesicSoucty& soucty, bool vse) const
{
    return ComputeMesicSoucty(GetKontext().GetSlozkyStav(), druh, soucty, vse);
}

qint64 CBoPracMes::GetMesicSoucty(const CBoSlozkyStav& slozky, int druh, qint64* hruba,
                                  qint64* cista, qint64* proSrazky, qint64* bezDane, qint64* davky,
                                  qint64* nahrady, qint64* naturalni, qint64* nepenezniBezX,
                                  bool vse) const
{
    CBoMesicSoucty soucty;
    const qint64 vysledek = ComputeMesicSoucty(slozky, druh, soucty, vse);
    // Each output pointer may be null, so callers ask only for the totals they need.
    auto predej = [](qint64* cil, qint64 hodnota) {
        if (cil)
            *cil = hodnota;
    };
    predej(hruba, soucty.hruba);
    predej(cista, soucty.cista);
    predej(proSrazky, soucty.proSrazky);
    predej(bezDane, soucty.bezDane);
    predej(davky, soucty.davky);
    predej(nahrady, soucty.nahrady);
    predej(naturalni, soucty.naturalni);
    predej(nepenezniBezX, soucty.nepenezniBezX);
    return vysledek;
}

qint64 CBoPracMes::GetMesicSoucty(int druh, qint64* hruba, qint64* cista, qint64* proSrazky,
                                  qint64* bezDane, qint64* davky, qint64* nahrady,
                                  qint64* naturalni, qint64* nepenezniBezX, bool vse) const
{
    return GetMesicSoucty(GetKontext().GetSlozkyStav(), druh, hruba, cista, proSrazky, bezDane,
                          davky, nahrady, naturalni, nepenezniBezX, vse);
}

qint64 CBoPracMes::GetCistyPrijemSrazky(const CBoSlozkyStav& slozky) const
{
    CBoMesicSoucty soucty;
    // The returned result is ignored; only the totals count, taken with vse true. A negative base
    // is reported as 0.
    ComputeMesicSoucty(slozky, 0, soucty, true);
    return std::max<qint64>(soucty.GetZakladPrijmu(), 0);
}

qint64 CBoPracMes::GetMesicniSouhrn(const CBoSlozkyStav& slozky, CBoMesicniSouhrn& souhrn,
                                    bool vse) const
{
    souhrn = CBoMesicniSouhrn();
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (!pracMesSouctyZahajen(pomerMes, m_obdobi))
            continue;
        std::array<qint64, 8> t{};
        // The relations are split again because the totals of ComputeMesicSoucty no longer show
        // t[1] separately. Here hruba includes it, unlike the hruba there.
        pomerMes.RozdelPrijmy(slozky, 0, t, m_obdobi, vse);
        // T1 wages, T2 items of flag 0x4000, T3 benefits, T4 compensations, T5 every non-wage
        // item (the compensations and benefits among them).
        souhrn.hruba += t[0] + t[1];
        souhrn.nahrady += t[3];
        // Benefits and compensations are taken out of t[4] so they are not shown as other income.
        // With t[4] = 1000, t[2] = 300 and t[3] = 200, dalsi grows by 500 and nahrady by 200.
        souhrn.dalsi += t[4] - t[2] - t[3];
    }
    CBoMesicSoucty soucty;
    const qint64 vysledek = ComputeMesicSoucty(slozky, 0, soucty, vse);
    souhrn.cista = soucty.cista;
    return vysledek;
}

qint64 CBoPracMes::GetSrazkySoucet() const
{
    // Uses the stored hodnota of each deduction, whatever its odkud or kind. Negative ones are
    // skipped, not offset: 400 and -100 give 400.
    qint64 suma = 0;
    for (const CBoSrazkaS& srazka : m_srazky) {
        if (srazka.hodnota > 0)
            suma += srazka.hodnota;
    }
    return suma;
}
