#pragma once

#include <QStringView>
#include <QtGlobal>
#include <cstring>
#include <functional>
#include <memory>

// A line of text made again and again in room of its own. Each piece is written straight
// through a pointer into room checked once for it, where a QString's resize for every piece
// costs a call and a check for a shared copy. The room grows only when a piece needs more and
// is kept when the line starts again.
class RadekTextu
{
public:
    qsizetype size() const { return m_delka; }
    bool isEmpty() const { return m_delka == 0; }
    char16_t operator[](qsizetype i) const { return m_znaky[i]; }
    QStringView Text() const { return {m_znaky.get(), m_delka}; }
    operator QStringView() const { return Text(); }

    // Room for `pocet` characters in all without growing.
    void Rezervovat(qsizetype pocet)
    {
        if (pocet > m_misto)
            Rust(pocet);
    }
    // The line `pocet` characters longer; the address of the first of them, every one of which
    // the caller writes. A text in the line's room may move.
    char16_t* Pridat(qsizetype pocet)
    {
        if (m_misto - m_delka < pocet)
            Rust(m_delka + pocet);
        char16_t* const kam = m_znaky.get() + m_delka;
        m_delka += pocet;
        return kam;
    }
    // `text`, which does not lie in the line's room, appended.
    void Pripojit(QStringView text)
    {
        char16_t* const kam = Pridat(text.size());
        // A view of a null text has no data at all, and copying from no address is undefined.
        if (!text.isEmpty())
            std::memcpy(kam, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
    }
    // The first `delka` characters kept (the whole line when it is not longer).
    void Zkratit(qsizetype delka)
    {
        if (delka < m_delka)
            m_delka = qMax(delka, qsizetype(0));
    }
    // The line made again as `text`, which does not lie in the line's room.
    void Znovu(QStringView text)
    {
        m_delka = 0;
        Pripojit(text);
    }
    // Whether a text at `adresa` lies in the line's room, so that it could move as the line
    // grows.
    bool VMiste(const void* adresa) const
    {
        const std::less<const void*> pred;
        return !pred(adresa, m_znaky.get()) && pred(adresa, m_znaky.get() + m_misto);
    }

private:
    // Room for at least `potreba` characters, the line's characters kept.
    void Rust(qsizetype potreba);

    std::unique_ptr<char16_t[]> m_znaky;
    qsizetype m_delka = 0;
    qsizetype m_misto = 0;
};
