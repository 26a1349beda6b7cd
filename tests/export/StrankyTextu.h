#pragma once

#include "support/FileBytes.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

// The pages of a Windows-1250 print image (form feed and carriage return between pages), each
// as its lines.
inline std::vector<QStringList> strankyTextu(const QString& cesta)
{
    QStringDecoder kodovani("windows-1250");
    const QString text = kodovani.decode(readFile(cesta));
    std::vector<QStringList> vysledek;
    for (const QString& stranka : text.split(QStringLiteral("\f\r")))
        vysledek.push_back(stranka.split(QStringLiteral("\r\n")));
    return vysledek;
}
