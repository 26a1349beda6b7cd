/*
 * Holds the indicator numbers of one relation month and writes back only their differences from a
 * reference set. SaveChanges walks both maps side by side, relying on their ascending key order.
 */
#include "db/CBoUUKodHodnota.h"

#include "db/CDaoZulpasData.h"

void CBoUUKodHodnota::ClearAll()
{
    cisla.clear();
    texty.clear();
}

void CBoUUKodHodnota::Load(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, quint16 cisloPp,
                           quint16 mesic)
{
    ClearAll();
    data.LoadUzivDataPomer(firma, pracovnik, cisloPp, mesic, cisla);
}

void CBoUUKodHodnota::SaveChanges(CDaoZulpasData& data, const CBoUUKodHodnota& reference,
                                  qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                  quint16 mesic) const
{
    auto nova = cisla.begin();
    auto stara = reference.cisla.begin();
    while (nova != cisla.end() || stara != reference.cisla.end()) {
        // The end checks come first so that no end iterator is read. With new {1:10, 3:7} against
        // reference {1:10, 2:5}, key 1 is skipped, 2 is deleted and 3 is inserted.
        if (stara == reference.cisla.end() || (nova != cisla.end() && nova->first < stara->first)) {
            data.InsertUzivDataPomer(firma, pracovnik, cisloPp, mesic, nova->first, nova->second);
            ++nova;
        } else if (nova == cisla.end() || stara->first < nova->first) {
            data.DeleteUzivDataPomer(firma, pracovnik, cisloPp, mesic, stara->first);
            ++stara;
        } else {
            // The key is in both sets, so both iterators move on even when nothing is written.
            if (nova->second != stara->second)
                data.UpdateUzivDataPomer(firma, pracovnik, cisloPp, mesic, nova->first,
                                         nova->second);
            ++nova;
            ++stara;
        }
    }
}

void CAoUUMesData::Clear()
{
    pracovnik.ClearAll();
    for (auto& [cisloPp, hodnoty] : pomery)
        hodnoty.ClearAll();
}
