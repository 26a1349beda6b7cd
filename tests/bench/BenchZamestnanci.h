#pragma once

#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>
#include <QtGlobal>
#include <set>
#include <stdexcept>

namespace bench {

// What sets a run's generated employees apart.
struct Zamestnanci
{
    QString rodneCislo = {}; // empty: the employee has no birth number
    QString popis = {};      // the relation's description, if any
    bool prepocitat = false; // the month is computed before it is stored
};

// New employees "Zaměstnanec 1" to `pocet`, first name Jan, each with one relation from
// 1 January 2005 and its month, which `vyplnit(i)` fills for the i-th of them before the
// employee is stored through the payroll engine; the ids of the stored employees.
template <class Vyplnit>
std::set<qint32> zamestnanci(CBoMzdyStroj& stroj, int pocet, const Zamestnanci& jaci,
                             Vyplnit vyplnit)
{
    std::set<qint32> ids;
    for (int i = 0; i < pocet; ++i) {
        stroj.NovyPracovnik();
        stroj.m_pracovnik.prijmeni = QStringLiteral("Zaměstnanec %1").arg(i + 1);
        stroj.m_pracovnik.jmeno = QStringLiteral("Jan");
        if (jaci.rodneCislo.isEmpty()) {
            stroj.m_pracovnik.nema_rodcis = 1;
        } else {
            stroj.m_pracovnik.rodne_cislo = jaci.rodneCislo;
            stroj.m_pracovnik.nema_rodcis = 0;
        }
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        if (!jaci.popis.isEmpty())
            pomer.pompopis = jaci.popis;
        stroj.m_pomery = {pomer};
        stroj.CreatePomerMesice(stroj.m_mesic);
        vyplnit(i);
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        if (jaci.prepocitat && stroj.PrepocitatMesic(*stroj.GetPracMes()) != 0)
            throw std::runtime_error("an employee could not be computed");
        if (!stroj.SavePracovnik())
            throw std::runtime_error("an employee could not be stored");
        ids.insert(stroj.GetPracovnikId());
        stroj.ResetPracovnik();
    }
    return ids;
}

} // namespace bench
