#pragma once

#include "common/CAoVeta.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <functional>

class CAoImportLog;
class CAoKontrolaData;
class CBoInterval09;

// The import of an absence record that lists a component's minutes day by day for the month
// being worked in (fields 6 to 36 for days 1 to 31), through one of the controllers of the
// 2009 rules: the month's entered absences of the component in the relation are replaced by
// the intervals the days make. An interval opens on the first absence day and closes where
// the absence stops or becomes partial; each is checked, stored and logged through the
// controller (`wiz`, with `pripoj` attaching the engine's interval to it and `cekajiciDen` its
// pending day, which its message 10074 shows). `radek` is the record's source line, repeated
// in the log under each result. A record whose days ask for more than a day's working time is
// refused whole before anything is removed, so that it leaves the month as it was.
//
// Returns true when an error was written to the log (the import has problems).
bool ImportujDny09(CAoKontrolaData& wiz, COleDateTime& cekajiciDen,
                   const std::function<void(CBoInterval09*)>& pripoj, const CAoVeta& veta,
                   const QString& radek, CAoImportLog& log);
