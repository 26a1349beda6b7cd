/*
 * Keeps the events of a firm in a vector sorted by number. Add finds the place for each new event
 * and refuses duplicates, so Find and Remove can stop at the first match.
 */
#include "common/CAoStavMessage.h"

#include "common/Datum.h"

#include <algorithm>

namespace {

// Number order with the unnumbered events last.
bool isBefore(qint16 a, qint16 b)
{
    // Two zeros compare as equal, neither before the other, which the ordered search in Add
    // requires.
    if (a == 0 || b == 0)
        return a != 0 && b == 0;
    return a < b;
}

} // namespace

CAoStavMessage::CAoStavMessage() : plati_od(InitDatumNull()), plati_do(InitDatumNull()) {}

CAoStavMessage::CAoStavMessage(qint16 cislo, qint16 platnost, qint16 typ_mssg, qint32 uzivatel_id,
                               const COleDateTime& plati_od, const COleDateTime& plati_do,
                               const QString& msg_title, const QString& msg_text)
    : cislo(cislo), platnost(platnost), typ_mssg(typ_mssg), uzivatel_id(uzivatel_id),
      plati_od(plati_od), plati_do(plati_do), msg_title(msg_title), msg_text(msg_text)
{
}

bool CAoStavMessageList::Add(CAoStavMessage message)
{
    if (message.cislo == 0) {
        qint16 last = 0;
        // Takes the highest number, not the first gap: 1, 2, 5 gives 6. Once 5 is removed, the
        // next new event gets 3.
        for (const CAoStavMessage& item : m_items)
            last = std::max(last, item.cislo);
        message.cislo = qint16(last + 1);
    } else if (Find(message.cislo) != nullptr) {
        return false;
    }
    // Binary search relies on the list being sorted already, so items must enter through here.
    const auto place = std::upper_bound(
        m_items.begin(), m_items.end(), message.cislo,
        [](qint16 cislo, const CAoStavMessage& item) { return isBefore(cislo, item.cislo); });
    m_items.insert(place, std::move(message));
    return true;
}

bool CAoStavMessageList::Remove(qint16 cislo)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [cislo](const CAoStavMessage& m) { return m.cislo == cislo; });
    if (found == m_items.end())
        return false;
    m_items.erase(found);
    return true;
}

// The pointer leads into the vector, so do not keep it across Add, Remove or Clear.
const CAoStavMessage* CAoStavMessageList::Find(qint16 cislo) const
{
    for (const CAoStavMessage& item : m_items) {
        if (item.cislo == cislo)
            return &item;
    }
    return nullptr;
}
