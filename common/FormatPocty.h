#pragma once

#include <QString>
#include <QtGlobal>

class CAoParamDDX;
namespace platform {
class StringTables;
}

// Counts of days, years and minutes as texts with their Czech words. The words come from the
// string table in the given language (as LoadStringJazyk takes it: 1 the program's texts,
// 2 English, other codes German).

// "  1 den", "  3 dny", "  5 dnů"; a negative count as "-   3 dny".
QString FormatDny(qint32 dny, quint8 jazyk = 1, const platform::StringTables* modul = nullptr);
// "2 roky   5 dnů"; the years are left out when there are none.
QString FormatRokyDny(qint32 roky, qint32 dny, quint8 jazyk = 1,
                      const platform::StringTables* modul = nullptr);
// Half days: an odd count as "2,5 dne", an even one as FormatDny of the days.
QString FormatPulDny(qint32 pulDny, quint8 jazyk = 1,
                     const platform::StringTables* modul = nullptr);
// "1:30" for 90 minutes.
QString FormatMinuty(qint32 minuty, quint8 jazyk = 1,
                     const platform::StringTables* modul = nullptr);
// The hours text of the minutes by the exchange parameters, leading blanks removed; empty when
// `skryt` is set and the minutes equal `skrytaHodnota`.
QString FormatMinutyHodiny(qint32 minuty, const CAoParamDDX& param, bool skryt,
                           qint32 skrytaHodnota);
