#pragma once

#include <QtGlobal>

// A key of a value of T and a 32-bit number, ordered by the value and then by the number.
template <class T> class CAoTLong
{
public:
    CAoTLong() = default;
    CAoTLong(T hodnota, qint32 cislo) : m_hodnota(hodnota), m_cislo(cislo) {}
    CAoTLong(const CAoTLong&) = default;
    CAoTLong& operator=(const CAoTLong&) = default;
    virtual ~CAoTLong() = default;

    T GetHodnota() const { return m_hodnota; }
    qint32 GetCislo() const { return m_cislo; }

    bool operator==(const CAoTLong& other) const
    {
        return m_hodnota == other.m_hodnota && m_cislo == other.m_cislo;
    }
    bool operator<(const CAoTLong& other) const
    {
        if (m_hodnota != other.m_hodnota)
            return m_hodnota < other.m_hodnota;
        return m_cislo < other.m_cislo;
    }

private:
    T m_hodnota{};
    qint32 m_cislo = 0;
};
