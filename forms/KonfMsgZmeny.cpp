/*
 * Stores the difference of two number-ordered message lists by walking them in step, as in a
 * merge: the smaller number decides whether a record is inserted or deleted, equal keys whether it
 * is updated.
 */
#include "forms/KonfMsgZmeny.h"

#include "common/CAoStavMessage.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/StavMessages.h"

#include <cstddef>
#include <vector>

void WriteChanges(CBoCasovyStav& stav, const CAoStavMessageList& aktualni,
                  const CAoStavMessageList& snimek, KonfMsgZapis rezim)
{
    const std::vector<CAoStavMessage>& nove = aktualni.GetItems();
    const std::vector<CAoStavMessage>& stare = snimek.GetItems();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < nove.size() || j < stare.size()) {
        // List 1, 3 against snapshot 1, 2: the two 1s are compared, 2 is deleted, then 3 is
        // inserted.
        if (j >= stare.size() || (i < nove.size() && IsNumberAfter(stare[j], nove[i]))) {
            if (rezim != KonfMsgZapis::JenMazani)
                DbInsert(stav, nove[i]);
            // The indexes move on even when the mode skips the write, or the loop would not end.
            ++i;
        } else if (i < nove.size() && IsSameKey(nove[i], stare[j])) {
            if (rezim != KonfMsgZapis::JenMazani && !IsMessageEqual(nove[i], stare[j]))
                DbUpdate(stav, nove[i]);
            ++i;
            ++j;
        } else {
            if (rezim != KonfMsgZapis::BezMazani)
                DbDelete(stav, stare[j]);
            ++j;
        }
    }
}

bool UlozitZmenyZprav(CBoCasovyStav* stav, const CAoStavMessageList& aktualni,
                      const CAoStavMessageList& snimek)
{
    if (!stav)
        return false;
    return ZapisVTransakci(*stav, [&] {
        WriteChanges(*stav, aktualni, snimek);
        return true;
    });
}
