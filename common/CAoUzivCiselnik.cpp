/*
 * Keeps a firm's code-list items in key order, numbers new ones and writes the changes between two
 * lists. AddUzivCiselnik finds the place with operator> and lets AssignKod number the item from
 * its neighbour. SaveUzivCiselnikDiff depends on that same order to pair old and new items in one
 * pass.
 */
#include "common/CAoUzivCiselnik.h"

#include "platform/StringTable.h"

#include <utility>

namespace {

constexpr QChar kOddelovac = u';';

} // namespace

CAoUzivCiselnik::CAoUzivCiselnik(quint8 druh, quint16 kod, const QString& stat, const QString& text,
                                 QString vkod, quint8 zruseno)
    : m_druh(druh), m_kod(kod), m_text(text), m_stat(stat), m_vkod(std::move(vkod)),
      m_zruseno(zruseno)
{
}

CAoUzivCiselnik::CAoUzivCiselnik(quint8 druh, quint16 kod, const QString& stat, int textId,
                                 QString vkod, quint8 zruseno)
    : CAoUzivCiselnik(druh, kod, stat, platform::tr(textId), std::move(vkod), zruseno)
{
}

QString CAoUzivCiselnik::GetStatKod() const
{
    return m_stat.section(kOddelovac, 0, 0);
}

QString CAoUzivCiselnik::GetStatPart(int cast) const
{
    return m_stat.section(kOddelovac, cast > 2 ? 0 : cast, cast > 2 ? 0 : cast);
}

bool CAoUzivCiselnik::IsSameKey(const CAoUzivCiselnik& other) const
{
    // The test is one-sided: a zero id matches the whole kind only when it is on the left, so
    // swapping the operands can change the result.
    return m_druh == other.m_druh && (m_kod == 0 || m_kod == other.m_kod);
}

bool CAoUzivCiselnik::operator==(const CAoUzivCiselnik& other) const
{
    return IsSameKey(other) && m_text == other.m_text && m_stat == other.m_stat &&
           m_vkod == other.m_vkod && m_zruseno == other.m_zruseno;
}

bool CAoUzivCiselnik::operator>(const CAoUzivCiselnik& other) const
{
    if (m_druh != other.m_druh)
        return m_druh > other.m_druh;
    // Tested before this item's own id, so of two items of one kind without ids neither is
    // greater.
    if (other.m_kod == 0)
        return false;
    return m_kod == 0 || m_kod > other.m_kod;
}

bool CAoUzivCiselnik::AssignKod(const CAoUzivCiselnik* predchozi)
{
    if (m_kod != 0 || m_druh == 0)
        return true;
    if (predchozi == nullptr || predchozi->m_druh != m_druh) {
        m_kod = MakeKod(m_druh, 1);
        return true;
    }
    // Wrapping to number 0 would take the not-entered item's place.
    if (predchozi->GetCislo() == 255)
        return false;
    m_kod = MakeKod(m_druh, quint8(predchozi->GetCislo() + 1));
    return true;
}

void CAoUzivCiselnik::SetTexty(const QString& stat, const QString& text, quint8 zruseno)
{
    m_stat = stat;
    m_text = text;
    m_zruseno = zruseno;
}

void CAoUzivCiselnik::Set(const QString& stat, const QString& text, const QString& vkod,
                          quint8 zruseno)
{
    SetTexty(stat, text, zruseno);
    m_vkod = vkod;
}

void CAoUzivCiselnik::DbInsert(CAoUzivCiselnikZapis& zapis) const
{
    zapis.InsertUzivCiselnik(*this);
}

void CAoUzivCiselnik::DbUpdate(CAoUzivCiselnikZapis& zapis) const
{
    zapis.UpdateUzivCiselnik(*this);
}

void CAoUzivCiselnik::DbDelete(CAoUzivCiselnikZapis& zapis) const
{
    zapis.DeleteUzivCiselnik(*this);
}

CAoUzivCiselnikList::iterator AddUzivCiselnik(CAoUzivCiselnikList& list, CAoUzivCiselnik polozka)
{
    auto vetsi = list.begin();
    while (vetsi != list.end() && !(*vetsi > polozka))
        ++vetsi;
    // The neighbour that stands before the new item; the greater item itself when it is first.
    auto soused = list.end();
    // An item without id sorts last in its kind, so its neighbour holds the highest number: after
    // 513 and 514 (kind 2, numbers 1 and 2) it gets 515. In an empty list begin() equals end() and
    // soused stays end(), which the next test catches before it is dereferenced.
    if (vetsi == list.begin())
        soused = vetsi;
    else
        soused = std::prev(vetsi);
    if (soused != list.end()) {
        if (!polozka.AssignKod(&*soused))
            return list.end();
        // Must follow AssignKod, because the key is settled only once the item has its id.
        if (soused->IsSameKey(polozka))
            return soused;
    } else if (!polozka.AssignKod(nullptr)) {
        return list.end();
    }
    return list.insert(vetsi, std::move(polozka));
}

void SaveUzivCiselnikDiff(const CAoUzivCiselnikList& nova, const CAoUzivCiselnikList& stara,
                          CAoUzivCiselnikZapis& zapis, quint8 mode)
{
    const bool vkladat = mode != 2;
    const bool mazat = mode != 1;
    auto n = nova.begin();
    auto s = stara.begin();
    while (n != nova.end() || s != stara.end()) {
        // The end tests come first so that neither iterator is dereferenced past its list. With
        // new ids 513, 515 and old ids 513, 514, the pair 513 is compared, 514 is deleted and 515
        // inserted. The mode suppresses only the writes; the iterators still advance, or the loop
        // would not end.
        if (s == stara.end() || (n != nova.end() && *s > *n)) {
            if (vkladat)
                n->DbInsert(zapis);
            ++n;
        } else if (n == nova.end() || *n > *s) {
            if (mazat)
                s->DbDelete(zapis);
            ++s;
        } else {
            // Neither item is greater here, so the keys agree and only the texts or the flag can
            // differ; equal items cause no write.
            if (vkladat && !(*n == *s))
                n->DbUpdate(zapis);
            ++n;
            ++s;
        }
    }
}
