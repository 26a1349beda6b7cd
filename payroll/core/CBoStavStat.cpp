/*
 * Keeps one row of statistics settings per year and answers queries by year. The setters differ
 * only in which group of values they assign; SetOrCreate finds or makes the row and decides
 * between updating and inserting. The group getters return copies and never create a row.
 */
#include "payroll/core/CBoStavStat.h"

CAoStavStat* CBoStavStat::SetAll(bool store, quint16 rok, const CAoStavStat::Hodnoty& hodnoty)
{
    return SetOrCreate(store, rok, [&](CAoStavStat& row, bool s) { row.SetAll(s, hodnoty); });
}

CAoStavStat* CBoStavStat::SetBudget(bool store, quint16 rok, const CAoStavStat::Rozpocet& hodnoty)
{
    return SetOrCreate(store, rok, [&](CAoStavStat& row, bool s) { row.SetRozpocet(s, hodnoty); });
}

CAoStavStat* CBoStavStat::SetCodes(bool store, quint16 rok, const CAoStavStat::Kody& hodnoty)
{
    return SetOrCreate(store, rok, [&](CAoStavStat& row, bool s) { row.SetKody(s, hodnoty); });
}

CAoStavStat* CBoStavStat::SetTexts(bool store, quint16 rok, const CAoStavStat::Texty& hodnoty)
{
    return SetOrCreate(store, rok, [&](CAoStavStat& row, bool s) { row.SetTexty(s, hodnoty); });
}

CAoStavStat* CBoStavStat::PrenestRok(bool store, quint16 zRoku, quint16 doRoku)
{
    const CAoStavStat* zdroj = Find(zRoku);
    // A source year without a row yields the defaults of a temporary row built for that year. The
    // values are copied out before SetAll touches the list, and an existing target row is
    // overwritten.
    const CAoStavStat::Hodnoty hodnoty =
        zdroj ? zdroj->GetHodnoty() : CAoStavStat(zRoku).GetHodnoty();
    return SetAll(store, doRoku, hodnoty);
}

QString CBoStavStat::GetKlasifikaceFile(quint16 rok) const
{
    switch (GetStatKzam(rok)) {
    case 5:
        return QStringLiteral("klaskzam5.xml");
    case 6:
        return QStringLiteral("klaskzam6.xml");
    // Every code other than 5 and 6 falls back to the general file.
    default:
        return QStringLiteral("klaskzam.xml");
    }
}

CAoStavStat::Kody CBoStavStat::kody(quint16 rok) const
{
    const CAoStavStat* row = Find(rok);
    // A year without a row gives a default-constructed group, so callers need no null check.
    return row ? row->kody : CAoStavStat::Kody();
}

CAoStavStat::Texty CBoStavStat::texty(quint16 rok) const
{
    const CAoStavStat* row = Find(rok);
    return row ? row->texty : CAoStavStat::Texty();
}

CAoStavStat::Rozpocet CBoStavStat::rozpocet(quint16 rok) const
{
    const CAoStavStat* row = Find(rok);
    return row ? row->rozpocet : CAoStavStat::Rozpocet();
}
