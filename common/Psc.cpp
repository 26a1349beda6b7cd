#include "common/Psc.h"

#include "common/TypedText.h"
#include "platform/PrintfFormat.h"

namespace {

constexpr qsizetype kDelkaTextu = 10;
// Longer texts are refused rather than cut: they are no postal code.
constexpr qsizetype kMaxZadano = 15;

// A five-digit code by the given number form; any other text trimmed.
void formatText(QString& text, QStringView psc, void (*formatCislo)(QString&, qint32))
{
    if (const qint32 cislo = ParsePsc(psc); cislo != 0)
        formatCislo(text, cislo);
    else
        text = psc.trimmed().toString();
}

// The text that a filling form writes, returned.
template <class Argument> QString filled(void (*fill)(QString&, Argument), Argument argument)
{
    QString text;
    fill(text, argument);
    return text;
}

} // namespace

qint32 ParsePsc(QStringView text)
{
    QString digits = text.trimmed().toString();
    digits.remove(u' ');
    if (digits.size() != 5)
        return 0;
    for (QChar character : digits) {
        if (character < u'0' || character > u'9')
            return 0;
    }
    return digits.toInt();
}

bool ParsePscText(QStringView text, QString& psc)
{
    qsizetype position = 0;
    while (position < text.size() && IsBlankOrTab(text[position]))
        ++position;
    const QStringView rest = text.sliced(position);
    if (rest.isEmpty()) {
        psc.clear();
        return true;
    }
    if (rest.size() > kMaxZadano)
        return false;
    if (ParsePsc(rest) != 0) {
        psc.clear();
        for (QChar character : rest) {
            if (character >= u'0' && character <= u'9')
                psc.append(character);
        }
    } else {
        psc = rest.first(qMin(rest.size(), kDelkaTextu)).toString();
    }
    return true;
}

void FormatPscCislo(QString& text, qint32 psc)
{
    if (psc == 0)
        text.clear();
    else if (psc >= 1000)
        text = platform::formatPrintf(u"%3.3li %2.2li", {qint64(psc / 100), qint64(psc % 100)});
    else
        text = platform::formatPrintf(u"%li", {qint64(psc)});
}

void FormatPscText(QString& text, QStringView psc)
{
    formatText(text, psc, FormatPscCislo);
}

void FormatPscCislo5(QString& text, qint32 psc)
{
    if (psc == 0)
        text.clear();
    else if (psc < 1000)
        text = platform::formatPrintf(u"%3.3li", {qint64(psc)});
    else
        text = platform::formatPrintf(u"%5.5li", {qint64(psc)});
}

void FormatPscText5(QString& text, QStringView psc)
{
    formatText(text, psc, FormatPscCislo5);
}

QString FormatPsc(QStringView psc)
{
    return filled(FormatPscText, psc);
}

QString FormatPsc5(QStringView psc)
{
    return filled(FormatPscText5, psc);
}

QString GetPscCisloText(qint32 psc)
{
    return filled(FormatPscCislo, psc);
}

QString GetPscCislo5Text(qint32 psc)
{
    return filled(FormatPscCislo5, psc);
}
