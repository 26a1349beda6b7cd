#pragma once

#include "common/CAoVeta.h"

#include <QString>

class CAoImportLog;
class CAoKontrolaData;

// Writes one result of an absence import under the 2009 rules to the log: the questions the
// payroll engine queued (each once) and a warning as warning lines, an error as an error line
// followed by the record's line `radek` (when given). On an error the controller drops its
// interval unsaved. Returns true for an error.
bool ZapisVysledek09(CAoKontrolaData& wiz, int kod, const QString& radek, CAoImportLog& log);

// An absence-interval record through one of the controllers of the 2009 rules: loaded, checked
// and, unless loading or checking gave an error, saved; every result is written to the log, so
// that a record whose check only asks questions is stored with them noted. Returns true when an
// error was written.
template <class Wiz>
bool ImportujInterval09(Wiz& wiz, const CAoVeta& veta, const QString& radek, CAoImportLog& log)
{
    if (ZapisVysledek09(wiz, wiz.ImportInterval(veta), radek, log))
        return true;
    if (ZapisVysledek09(wiz, wiz.Validate(1), radek, log))
        return true;
    return ZapisVysledek09(wiz, wiz.Save(1), radek, log);
}
