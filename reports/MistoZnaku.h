#pragma once

#include <QtGlobal>
#include <cstring>
#include <functional>
#include <memory>

// Characters (or bytes) gathered again and again in room of their own. Each piece is written
// straight through a pointer into room checked once for it, where a QString's or QByteArray's
// resize for every piece costs a call and a check for a shared copy. The room grows only when a
// piece needs more and is kept when they start again.
template <typename Znak> class MistoZnaku
{
public:
    qsizetype size() const { return m_delka; }
    bool isEmpty() const { return m_delka == 0; }
    Znak operator[](qsizetype i) const { return m_znaky[i]; }
    // The first of them; none before any room was made.
    const Znak* data() const { return m_znaky.get(); }
    Znak* data() { return m_znaky.get(); }

    // Room for `pocet` of them in all without growing.
    void Rezervovat(qsizetype pocet)
    {
        if (pocet > m_misto)
            Rust(pocet);
    }
    // `pocet` more; the address of the first of them, every one of which the caller writes.
    // What lies in the room may move.
    Znak* Pridat(qsizetype pocet)
    {
        if (m_misto - m_delka < pocet)
            Rust(m_delka + pocet);
        Znak* const kam = m_znaky.get() + m_delka;
        m_delka += pocet;
        return kam;
    }
    // `pocet` of them from `odkud`, which does not lie in the room, appended.
    void Pripojit(const Znak* odkud, qsizetype pocet)
    {
        Znak* const kam = Pridat(pocet);
        // No address at all may stand for none, and copying from no address is undefined.
        if (pocet > 0)
            std::memcpy(kam, odkud, std::size_t(pocet) * sizeof(Znak));
    }
    // The first `delka` kept (all of them when there are not more).
    void Zkratit(qsizetype delka)
    {
        if (delka < m_delka)
            m_delka = qMax(delka, qsizetype(0));
    }
    // Whether `adresa` lies in the room, so that what is there could move as they grow.
    bool VMiste(const void* adresa) const
    {
        const std::less<const void*> pred;
        return !pred(adresa, m_znaky.get()) && pred(adresa, m_znaky.get() + m_misto);
    }

private:
    // Room for at least `potreba`, the ones there kept.
    void Rust(qsizetype potreba);

    std::unique_ptr<Znak[]> m_znaky;
    qsizetype m_delka = 0;
    qsizetype m_misto = 0;
};

// A line's characters and an output's bytes.
extern template class MistoZnaku<char16_t>;
extern template class MistoZnaku<char>;
