#pragma once

#include <QList>
#include <QStringView>
#include <QtGlobal>

// One entry of a number set: a number or a range, included or excluded.
class CAoLiSeznamItem
{
public:
    enum Znamenko : qint32
    {
        Plus = 1,
        Minus = 2
    };

    CAoLiSeznamItem() = default;
    CAoLiSeznamItem(qint32 znamenko, quint32 hodnota) : m_znamenko(znamenko), m_hodnota(hodnota) {}
    virtual ~CAoLiSeznamItem() = default;
    CAoLiSeznamItem(const CAoLiSeznamItem&) = default;
    CAoLiSeznamItem& operator=(const CAoLiSeznamItem&) = default;

    // A single number (high half 0) equal to `cislo`, or a range low <= cislo <= high.
    bool Contains(quint16 cislo) const;

    qint32 GetZnamenko() const { return m_znamenko; }
    // Low 16 bits: the number or the first of the range; high 16 bits: the range's last number.
    quint32 GetHodnota() const { return m_hodnota; }

    bool operator==(const CAoLiSeznamItem& other) const
    {
        return m_znamenko == other.m_znamenko && m_hodnota == other.m_hodnota;
    }

private:
    qint32 m_znamenko = Plus;
    quint32 m_hodnota = 0;
};

// A set of 16-bit numbers written by the user as included ("+", ",", ";" or nothing before
// them) and excluded ("-") numbers and ranges ("1000:1010"), e.g. "1000:1010,1500-1005".
class CAoNumPlusMinus
{
public:
    // With `vseKrome` not 0 the set means every number except those listed.
    CAoNumPlusMinus(qint32 vseKrome, QStringView text);
    virtual ~CAoNumPlusMinus() = default;
    CAoNumPlusMinus(const CAoNumPlusMinus&) = default;
    CAoNumPlusMinus& operator=(const CAoNumPlusMinus&) = default;

    // By the first entry that contains the number: its sign (1 include, 2 exclude), or 0 for
    // an all-except set; without such an entry 0, or 1 for an all-except set.
    int Test(quint16 cislo) const;

    const QList<CAoLiSeznamItem>& GetPolozky() const { return m_polozky; }
    qint32 GetVseKrome() const { return m_vseKrome; }

private:
    QList<CAoLiSeznamItem> m_polozky;
    qint32 m_vseKrome = 0;
};

// The syntax check of a number-set text; an empty text is well-formed. Blanks are not allowed.
bool CheckNumPlusMinus(QStringView text);
