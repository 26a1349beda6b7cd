/*
 * Writes a step's outcome to the log, the engine's queued questions before the step's own code.
 * The queue is emptied on each call, so a question is logged with the step that raised it and not
 * again with the next.
 */
#include "forms/ImportVysledek09.h"

#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>
#include <vector>

bool ZapisVysledek09(CAoKontrolaData& wiz, int kod, const QString& radek, CAoImportLog& log)
{
    CBoMzdyStroj& stroj = wiz.GetKontext().GetMzdyStroj();
    std::vector<qint32> zapsane;
    for (const qint32 dotaz : stroj.GetVarovani()) {
        if (std::find(zapsane.begin(), zapsane.end(), dotaz) != zapsane.end())
            continue;
        // Repeats are dropped within this call only, and the order of first appearance is kept.
        zapsane.push_back(dotaz);
        QString text;
        wiz.GetMessageText(text, dotaz, {});
        log.WriteVarovani(text);
    }
    stroj.ClearVarovani();
    if (IsKodVarovani(kod)) {
        QString text;
        wiz.GetMessageText(text, kod, {});
        log.WriteVarovani(text);
    }
    if (!IsKodChyba(kod))
        return false;
    QString text;
    wiz.GetMessageText(text, kod, {});
    log.WriteChyba(text);
    if (!radek.isEmpty())
        log.WriteChyba(radek);
    wiz.ClearResults();
    return true;
}
