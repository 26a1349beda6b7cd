#pragma once

#include <QString>
#include <QStringView>

// Small steps shared by the readers of typed values.

inline bool IsBlankOrTab(QChar character)
{
    return character == u' ' || character == u'\t';
}

inline bool IsAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// The index of the first character from `index` on that is not a blank or tab.
inline qsizetype SkipBlanks(QStringView text, qsizetype index = 0)
{
    while (index < text.size() && IsBlankOrTab(text[index]))
        ++index;
    return index;
}

inline bool IsBlankText(QStringView text)
{
    return SkipBlanks(text) == text.size();
}

// The number of the digits the text starts with (saturating at `limit`); 0 without digits.
inline qint64 LeadingDigits(QStringView text, qint64 limit = 999999999)
{
    qint64 value = 0;
    for (qsizetype index = 0; index < text.size() && IsAsciiDigit(text[index]); ++index)
        value = qMin(limit, value * 10 + (text[index].unicode() - u'0'));
    return value;
}

// The text without its leading white space.
inline QString TrimLeft(const QString& text)
{
    qsizetype index = 0;
    while (index < text.size() && text[index].isSpace())
        ++index;
    return text.mid(index);
}
