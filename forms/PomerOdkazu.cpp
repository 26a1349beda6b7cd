/*
 * Resolves a text reference to a relation number by preparing the search data and leaving the
 * decision to FindPomerPodleTextu.
 */
#include "forms/PomerOdkazu.h"

#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/relation/PomerPodleTextu.h"

#include <vector>

std::optional<quint16> CisloPomeruOdkazu(const CBoFormKontext& kontext, CBoMzdyStroj& stroj,
                                         const QString& odkaz, const CBoPracMes* pracMes)
{
    // The search answers with a position, which is valid for this copy and is read back from it
    // below.
    const std::vector<CAoPracPomerS> pomery(stroj.m_pomery.begin(), stroj.m_pomery.end());
    CAoHledaniPomeru hledani;
    hledani.obdobi = kontext.GetObdobi();
    hledani.stavStroje = stroj.GetStav();
    hledani.sPolozkouUvazku = [pracMes](const CAoPracPomerS& p) {
        // Without an employee month no relation counts as having a working-time item.
        const CBoPomerMes* mes = pracMes ? pracMes->FindPomer(p.cislo_pp) : nullptr;
        return mes && mes->FindPolozka6000() != nullptr;
    };
    qsizetype pozice = 0;
    // Zero means no match; the bound guards the indexing.
    if (FindPomerPodleTextu(pomery, hledani, odkaz, pozice) == 0 ||
        pozice >= qsizetype(pomery.size()))
        return std::nullopt;
    return pomery[std::size_t(pozice)].cislo_pp;
}
