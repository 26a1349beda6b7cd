/*
 * Converts an orientation number between typed text and its number and letter. ParseCisloOrient
 * works on local values and writes to the object only once the whole text has passed, so a refused
 * text leaves it untouched. FormatCisloOrientDDX goes back through Format.
 */
#include "common/CAoCisloOrient.h"

#include "common/TypedText.h"

namespace {

constexpr int kMaxCislic = 11;

} // namespace

QString CAoCisloOrient::Format() const
{
    if (m_wCislo == 0 && m_cPismeno.isNull())
        return {};
    QString text = QString::number(m_wCislo);
    if (!m_cPismeno.isNull())
        text.append(m_cPismeno);
    return text;
}

bool ParseCisloOrient(QStringView text, CAoCisloOrient& cislo)
{
    qsizetype position = 0;
    while (position < text.size() && IsBlankOrTab(text[position]))
        ++position;
    if (position == text.size()) {
        cislo.m_wCislo = 0;
        return true;
    }
    const QChar first = text[position];
    quint64 value = 0;
    for (int digits = 0;
         digits < kMaxCislic && position < text.size() && IsAsciiDigit(text[position]);
         ++digits, ++position)
        value = value * 10 + static_cast<quint64>(text[position].unicode() - u'0');
    QChar pismeno;
    if (position < text.size() && text[position].isLetter())
        pismeno = text[position++].toLower();
    const auto number = static_cast<quint16>(value % 10000);
    // Refuses a text that starts with no digit, and also 10000, whose last four digits are 0; a
    // typed 0 passes.
    if (number == 0 && first != u'0')
        return false;
    // A twelfth digit, or a letter after a blank, is still unread here and fails the text.
    for (; position < text.size(); ++position) {
        if (!IsBlankOrTab(text[position]))
            return false;
    }
    cislo.m_wCislo = number;
    if (!pismeno.isNull())
        cislo.m_cPismeno = pismeno;
    return true;
}

void FormatCisloOrientDDX(QString& text, const CAoCisloOrient& cislo)
{
    text = cislo.m_wCislo != 0 ? cislo.Format() : QString();
}
