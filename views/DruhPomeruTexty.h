#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// The kinds of employment relation ("Činnost ČSSZ") of a year: the code table changed with
// 2009. Each code with the string id of its text, in the order of the code table (up to 2008:
// 0 to 9, 40, 10 to 22; from 2009: 1 to 24, 40).
QList<QPair<quint8, int>> GetDruhyPomeru(quint16 rok);
// The text of a kind in the table of the year; empty for a code the table does not hold.
QString GetDruhPomeruText(quint8 kod, quint16 rok);
