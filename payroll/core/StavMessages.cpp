/*
 * Fills, compares and numbers state message records in memory, and hands their inserts, updates
 * and deletes on to StavTabulky. The number cislo is the key: SetMessageValues leaves it alone,
 * and NumberFrom gives one to a message still at 0, so a new message needs that step before
 * DbInsert.
 */
#include "payroll/core/StavMessages.h"

#include "common/Datum.h"
#include "payroll/core/StavTabulky.h"

void SetMessageValues(CAoStavMessage& m, qint16 platnost, qint16 typ_mssg,
                      const COleDateTime& plati_od, const COleDateTime& plati_do,
                      const QString& msg_title, const QString& msg_text, qint32 uzivatel_id)
{
    m.platnost = platnost;
    m.typ_mssg = typ_mssg;
    m.plati_od = plati_od;
    m.plati_do = plati_do;
    m.msg_title = msg_title;
    m.msg_text = msg_text;
    m.uzivatel_id = uzivatel_id;
}

bool IsSameKey(const CAoStavMessage& a, const CAoStavMessage& b)
{
    return a.cislo == b.cislo;
}

bool IsMessageEqual(const CAoStavMessage& a, const CAoStavMessage& b)
{
    return a.cislo == b.cislo && a.platnost == b.platnost && a.typ_mssg == b.typ_mssg &&
           a.uzivatel_id == b.uzivatel_id && IsDatumEqual(a.plati_od, b.plati_od) &&
           IsDatumEqual(a.plati_do, b.plati_do) && a.msg_title == b.msg_title &&
           a.msg_text == b.msg_text;
}

bool IsNumberAfter(const CAoStavMessage& a, const CAoStavMessage& b)
{
    // Zero stands for not numbered yet and sorts behind every other number. Two zeros give false
    // both ways, as a strict sort order requires.
    if (a.cislo == 0)
        return b.cislo != 0;
    return b.cislo != 0 && a.cislo > b.cislo;
}

void NumberFrom(CAoStavMessage& message, const CAoStavMessage* predchozi)
{
    // A number already given is kept, so a repeated call changes nothing. After a predecessor with
    // 7 the message gets 8.
    if (message.cislo == 0)
        message.cislo = predchozi ? qint16(predchozi->cislo + 1) : qint16(1);
}

const CAoStavMessage* FindMessage(const CAoStavMessageList& list, qint16 cislo)
{
    return list.Find(cislo);
}

void DbInsert(CBoCasovyStav& stav, const CAoStavMessage& message)
{
    StavTabulky::InsertStavMessage(stav, message);
}

void DbUpdate(CBoCasovyStav& stav, const CAoStavMessage& message)
{
    StavTabulky::UpdateStavMessage(stav, message);
}

void DbDelete(CBoCasovyStav& stav, const CAoStavMessage& message)
{
    StavTabulky::DeleteStavMessage(stav, message);
}
