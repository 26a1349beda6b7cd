#pragma once

#include <QtGlobal>

class CAoStavMessageList;
class CBoCasovyStav;

// Which kinds of change WriteChanges writes.
enum class KonfMsgZapis
{
    Vse = 0,       // inserts, updates and deletes
    BezMazani = 1, // no deletes
    JenMazani = 2, // deletes only
};

// Writes the differences between the message list and its snapshot from before the change,
// both in number order: a number only in the list is inserted, a number in both whose values
// differ is updated, a number only in the snapshot is deleted. Runs inside the caller's
// transaction of the period state, for its firm.
void WriteChanges(CBoCasovyStav& stav, const CAoStavMessageList& aktualni,
                  const CAoStavMessageList& snimek, KonfMsgZapis rezim = KonfMsgZapis::Vse);

// WriteChanges of all kinds in one transaction of the period state; false when nothing was
// written because there is no period state or the database refused it (then nothing stays
// written).
bool UlozitZmenyZprav(CBoCasovyStav* stav, const CAoStavMessageList& aktualni,
                      const CAoStavMessageList& snimek);
