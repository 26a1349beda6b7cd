/*
 * Turns a user's number-set text into signed entries and answers whether a number belongs to the
 * set. The constructor does not judge the text: it reads entries from left to right until one
 * yields no number, and Test later walks them in that same order. CheckNumPlusMinus is a separate
 * check, character by character, that builds no set and is not called by the constructor.
 */
#include "common/CAoNumPlusMinus.h"

#include "common/TypedText.h"

namespace {

// Reads an unsigned decimal number after optional blanks; its low 16 bits.
quint16 readNumber(QStringView text, qsizetype& position)
{
    while (position < text.size() && text[position] == u' ')
        ++position;
    quint32 value = 0;
    for (; position < text.size() && IsAsciiDigit(text[position]); ++position) {
        // Only the low 16 bits count, so the digits may wrap freely.
        value = value * 10 + static_cast<quint32>(text[position].unicode() - u'0');
        // Masking at each step keeps the next product well within 32 bits; 65537 is read as 1.
        value &= 0xFFFF;
    }
    return static_cast<quint16>(value);
}

} // namespace

bool CAoLiSeznamItem::Contains(quint16 cislo) const
{
    const quint16 low = m_hodnota & 0xFFFF;
    const quint16 high = m_hodnota >> 16;
    // A high half of 0 marks a single number. Otherwise both ends belong to the range, and one
    // written with its last number below its first contains nothing.
    if (high == 0)
        return low == cislo;
    return low <= cislo && cislo <= high;
}

CAoNumPlusMinus::CAoNumPlusMinus(qint32 vseKrome, QStringView text) : m_vseKrome(vseKrome)
{
    qsizetype position = 0;
    for (;;) {
        qint32 znamenko = CAoLiSeznamItem::Plus;
        if (position < text.size()) {
            const QChar character = text[position];
            if (character == u'-') {
                znamenko = CAoLiSeznamItem::Minus;
                ++position;
            } else if (character == u'+' || character == u',' || character == u';') {
                ++position;
            }
        }
        const quint16 first = readNumber(text, position);
        quint16 second = 0;
        if (position < text.size() && text[position] == u':') {
            ++position;
            second = readNumber(text, position);
        }
        // Two zeros mean that no number was read, which ends the loop at the end of the text or at
        // a character that fits nowhere; a written 0 ends it too.
        if (first == 0 && second == 0)
            break;
        const quint32 hodnota = second != 0 ? (quint32(second) << 16) | first : first;
        m_polozky.append(CAoLiSeznamItem(znamenko, hodnota));
    }
}

int CAoNumPlusMinus::Test(quint16 cislo) const
{
    // The first match decides, so the order of entries matters: with "-1005,1000:1010" the number
    // 1005 gives 2, with the two entries swapped it gives 1.
    for (const CAoLiSeznamItem& polozka : m_polozky) {
        if (polozka.Contains(cislo))
            return m_vseKrome != 0 ? 0 : polozka.GetZnamenko();
    }
    return m_vseKrome != 0 ? 1 : 0;
}

bool CheckNumPlusMinus(QStringView text)
{
    enum class State
    {
        Start,
        AfterSeparator,
        FirstNumber,
        AfterColon,
        SecondNumber
    };
    State state = State::Start;
    for (QChar character : text) {
        const bool digit = IsAsciiDigit(character);
        const bool sign = character == u'+' || character == u'-';
        const bool separator = character == u',' || character == u';';
        const bool colon = character == u':';
        switch (state) {
        case State::Start:
            if (digit)
                state = State::FirstNumber;
            else if (sign || separator)
                state = State::AfterSeparator;
            else
                return false;
            break;
        // A digit must follow directly, so "5,-6" is refused.
        case State::AfterSeparator:
            if (!digit)
                return false;
            state = State::FirstNumber;
            break;
        case State::FirstNumber:
            if (sign || separator)
                state = State::AfterSeparator;
            else if (colon)
                state = State::AfterColon;
            else if (!digit)
                return false;
            break;
        case State::AfterColon:
            if (!digit)
                return false;
            state = State::SecondNumber;
            break;
        case State::SecondNumber:
            if (sign || separator)
                state = State::AfterSeparator;
            else if (!digit)
                return false;
            break;
        }
    }
    // The text may end in any state: "1000:" passes, and the constructor reads it as the single
    // number 1000.
    return true;
}
