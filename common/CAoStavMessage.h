#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// One event of a firm (a row of STAV_MESSAGE without its firm): a titled message with a
// validity period, an active flag and a running number.
class CAoStavMessage
{
public:
    // A new event: unnumbered, active, type 1, no user, no dates.
    CAoStavMessage();
    CAoStavMessage(qint16 cislo, qint16 platnost, qint16 typ_mssg, qint32 uzivatel_id,
                   const COleDateTime& plati_od, const COleDateTime& plati_do,
                   const QString& msg_title, const QString& msg_text);
    CAoStavMessage(const CAoStavMessage&) = default;
    CAoStavMessage& operator=(const CAoStavMessage&) = default;
    virtual ~CAoStavMessage() = default;

    qint16 cislo = 0; // 0 for an event not yet numbered
    qint16 platnost = 1;
    qint16 typ_mssg = 1;
    qint32 uzivatel_id = 0;
    COleDateTime plati_od;
    COleDateTime plati_do;
    QString msg_title;
    QString msg_text;
};

// The events of a firm by ascending number, number 0 after all others. Two events are the
// same entry when their numbers are equal.
class CAoStavMessageList
{
public:
    // Adds the event in number order; an unnumbered event takes the last number plus 1 (1 in
    // an empty list). An event whose number is in the list already is not added: false.
    bool Add(CAoStavMessage message);
    // Removes the event with the number; false when there is none.
    bool Remove(qint16 cislo);
    const CAoStavMessage* Find(qint16 cislo) const;

    const std::vector<CAoStavMessage>& GetItems() const { return m_items; }
    qsizetype GetCount() const { return qsizetype(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    std::vector<CAoStavMessage> m_items;
};
