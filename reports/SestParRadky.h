#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The line format of a report's parameter texts: lines counted from 0, each ended by a line
// feed, numbers in signed decimal, flags "1" or "0".

// Line n as it stands; empty when the text has fewer lines.
QString SestParText(QStringView text, int radek);
// Line n read by the C library's decimal conversion; a missing or empty line gives `vychozi`.
qint32 SestParCislo(QStringView text, int radek, qint32 vychozi = 0);
// A flag set unless the line is "0" (a missing or empty line is set).
bool SestParPriznakKromeNuly(QStringView text, int radek);
// A flag set only when the line is "1".
bool SestParPriznakJenJedna(QStringView text, int radek);

// Writes the lines of a page in its order.
class SestParZapis
{
public:
    SestParZapis& Cislo(qint32 cislo);
    SestParZapis& Priznak(bool zapnuto);
    // A text line as it stands; its own line breaks are the page's to convert first.
    SestParZapis& Text(const QString& text);
    const QString& GetText() const { return m_text; }

private:
    QString m_text;
};
