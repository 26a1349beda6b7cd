#pragma once

// Reading back the work tables kept one row per employee and relation (the notices and the
// register of the social security administration), through their descriptions.

#include "db/CDaoSqlText.h"
#include "reports/stores/SestavyCteni.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

// The row of the employee's relation among those the filter selects; with several rows the
// last one wins. False without one; a failed read is passed on.
template <class Vazba>
bool NacistRadekPomeru(const SestavyUloziste<Vazba>& uloziste, CDaoSqlText filtr, qint32 pracovnik,
                       quint16 pomer, typename Vazba::Zapis& radek)
{
    filtr += " AND pracovnik_id = ";
    filtr.appendValue(pracovnik);
    filtr += " AND pomer_id = ";
    filtr.appendValue(static_cast<qint32>(pomer));
    std::vector<typename Vazba::Zapis> radky;
    uloziste.Cist(filtr, QStringLiteral("pracovnik_id, pomer_id"), radky, false);
    if (radky.empty())
        return false;
    radek = std::move(radky.back());
    return true;
}

// The employee and relation of every row the filter selects, in the order given.
template <class Vazba>
void ListPomeru(const SestavyUloziste<Vazba>& uloziste, const CDaoSqlText& filtr,
                const QString& poradi, std::vector<std::pair<qint32, quint16>>& klice)
{
    std::vector<typename Vazba::Zapis> radky;
    uloziste.Cist(filtr, poradi, radky, false);
    klice.clear();
    for (const auto& r : radky)
        klice.emplace_back(r.pracovnik_id, r.pomer_id);
}
