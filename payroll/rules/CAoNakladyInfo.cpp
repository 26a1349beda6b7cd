/*
 * Collects cost shares by key and splits two amounts over them. Shares come from the month's
 * allocation items or from another record, and those that meet on one key are summed. Rozpocitej
 * overwrites the amounts of every entry, so the shares have to be complete before it runs.
 */
#include "payroll/rules/CAoNakladyInfo.h"

#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <cstdlib>

void CAoNakladyInfo::clearAll()
{
    *this = CAoNakladyInfo();
}

void CAoNakladyInfo::ResetCastky()
{
    zdroj = stred = cinnost = zakazka = 0;
    m_zbytek1 = m_zbytek2 = 0;
    for (auto& [klic, polozka] : m_polozky)
        polozka.castka1 = polozka.castka2 = 0;
}

void CAoNakladyInfo::pridej(const Klic& klic, const Polozka& hodnoty)
{
    // A key not yet present is created with zeros, so the sums below need no separate first case.
    Polozka& polozka = m_polozky[klic];
    polozka.podil += hodnoty.podil;
    polozka.castka1 += hodnoty.castka1;
    polozka.castka2 += hodnoty.castka2;
}

void CAoNakladyInfo::pridejAlokace(const std::list<CBoMzdaS>& mzdy, const CBoSlozkyStav& slozky)
{
    for (const CBoMzdaS& mzda : mzdy) {
        if (mzda.GetOdkud() != 0 || slozky.GetVypocet(mzda.GetKod()) != Vypocet::NAKLADYSCZ_PROC)
            continue;
        const Klic klic{qint32(mzda.GetCisloZdroj()), mzda.GetCisloStred(), mzda.GetCisloCinnost(),
                        qint32(mzda.GetCisloZakazka())};
        m_polozky[klic].podil += mzda.GetSazba();
    }
}

void CAoNakladyInfo::SetAlokace(const std::list<CBoMzdaS>* mzdy, const CBoSlozkyStav& slozky)
{
    clearAll();
    if (mzdy)
        pridejAlokace(*mzdy, slozky);
}

void CAoNakladyInfo::SetPomer(const std::list<CBoMzdaS>& mzdy, const CBoSlozkyStav& slozky,
                              qint32 zdroj_, qint32 stred_, qint32 cinnost_, qint32 zakazka_)
{
    // Nothing is emptied first, unlike in SetAlokace: a second call with the same items doubles
    // their shares.
    pridejAlokace(mzdy, slozky);
    zdroj = zdroj_;
    stred = stred_;
    cinnost = cinnost_;
    zakazka = zakazka_;
}

void CAoNakladyInfo::SetZInfo(const CAoNakladyInfo& jiny)
{
    const Polozky polozky = jiny.m_polozky; // `jiny` may be this record
    clearAll();
    for (const auto& [klic, polozka] : polozky)
        pridej(klic, polozka);
}

void CAoNakladyInfo::PridejInfo(const Polozky& polozky, const Klic& klic, qint32 podil,
                                qint32 castka1, qint32 castka2)
{
    const Polozky kopie = polozky; // may be this record's own entries
    for (const auto& [k, polozka] : kopie)
        pridej(k, polozka);
    // With a share of 0 the two amounts are dropped as well.
    if (podil != 0)
        pridej(klic, Polozka{podil, castka1, castka2});
}

std::pair<qint32, qint32> CAoNakladyInfo::Rozpocitej(qint32 castka1, qint32 castka2)
{
    const qint64 castky[2] = {castka1, castka2};
    qint64 znamenko[2];
    qint64 zbytek[2];
    for (int i = 0; i < 2; ++i) {
        znamenko[i] = castky[i] >= 0 ? 1 : -1;
        zbytek[i] = std::llabs(castky[i]);
    }
    qint64 soucetPodilu = 0;
    for (auto& [klic, polozka] : m_polozky) {
        soucetPodilu += polozka.podil;
        qint64 dil[2];
        for (int i = 0; i < 2; ++i) {
            // 100 over shares 3333, 3333 and 3334 gives 33 three times; at the third the shares
            // reach 10000, and the 1 left over makes it 34.
            dil[i] = RoundToInt(double(std::llabs(castky[i])) * double(znamenko[i]) *
                                double(polozka.podil) / 10000.0);
            zbytek[i] -= std::llabs(dil[i]);
            if ((soucetPodilu == 10000 && zbytek[i] != 0) || zbytek[i] < 0) {
                // The remainder is negative after an overdraw, so this takes the excess back: 100
                // over two shares of 6000 gives 60, then 60 - 20 = 40.
                dil[i] += znamenko[i] * zbytek[i];
                zbytek[i] = 0;
            }
        }
        polozka.castka1 = qint32(dil[0]);
        polozka.castka2 = qint32(dil[1]);
    }
    // The remainder gets its sign back: -100 over a single share of 6000 places -60 and leaves
    // -40.
    m_zbytek1 = qint32(znamenko[0] * zbytek[0]);
    m_zbytek2 = qint32(znamenko[1] * zbytek[1]);
    return {m_zbytek1, m_zbytek2};
}
