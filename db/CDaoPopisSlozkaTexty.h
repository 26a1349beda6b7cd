#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// The texts of one wage component in one language (a row of POPIS_SLOZKA_T without firm and
// code; the description is not kept).
struct CDaoPopisSlozkaTexty
{
    quint8 jazyk = 1; // 1 Czech, 2 English, 3 German
    QString mnemo;    // mnemonic code
    QString nazev;    // name
    QString zkratka;  // short name
    QChar zkrklav;    // shortcut key; a null character for none
};
