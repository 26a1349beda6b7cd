#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// A short text kept in three 32-bit value fields of an item: the first 10 characters in the
// program's code page (PackText10) laid into 12 zero-filled bytes, read as three values of
// bytes 0-3, 4-7 and 8-11 in little-endian memory order. Every reader of such fields unpacks
// them the same way, so a Czech letter comes back as it was typed.
std::array<qint32, 3> ZabalText(const QString& text);
// The text of 4 bytes of the first value, 4 of the second and the low 2 of the third, up to
// the first zero byte.
void RozbalText(QString& text, qint32 prvni, qint32 druha, qint32 treti);
