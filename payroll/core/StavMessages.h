#pragma once

// The operations on the firm's state messages (STAV_MESSAGE) that the message configuration
// and the writing of its list's changes use.

#include "common/CAoStavMessage.h"

#include <QString>
#include <QtGlobal>

class CBoCasovyStav;
class COleDateTime;

// Every value but the number.
void SetMessageValues(CAoStavMessage& message, qint16 platnost, qint16 typ_mssg,
                      const COleDateTime& plati_od, const COleDateTime& plati_do,
                      const QString& msg_title, const QString& msg_text, qint32 uzivatel_id);
// Two messages are one row when their numbers are equal.
bool IsSameKey(const CAoStavMessage& a, const CAoStavMessage& b);
// Number, validity, type, user, both dates (by IsDatumEqual), title and text.
bool IsMessageEqual(const CAoStavMessage& a, const CAoStavMessage& b);
// Number order with number 0 last.
bool IsNumberAfter(const CAoStavMessage& a, const CAoStavMessage& b);
// A message without a number takes the predecessor's number plus 1, or 1 without one.
void NumberFrom(CAoStavMessage& message, const CAoStavMessage* predchozi);
// The first message of the list with the number; null when none.
const CAoStavMessage* FindMessage(const CAoStavMessageList& list, qint16 cislo);

// The row of the message in the period state's firm, each inside its transaction.
void DbInsert(CBoCasovyStav& stav, const CAoStavMessage& message);
void DbUpdate(CBoCasovyStav& stav, const CAoStavMessage& message);
void DbDelete(CBoCasovyStav& stav, const CAoStavMessage& message);
