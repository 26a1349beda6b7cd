#pragma once

// What a test reads back from a PDF file the program wrote: its page count and the text of a
// page as pdftotext lays it out.

#include "common/Transliterace.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline int PdfPocetStran(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression strana(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(soubor.readAll()).count(strana));
}

// One page without diacritics and with runs of blanks made one.
inline QString PdfTextStrany(const QString& cesta, int strana)
{
    QProcess p;
    const QString cislo = QString::number(strana);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), cislo,
                                          QStringLiteral("-l"), cislo, cesta, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput())).simplified();
}
