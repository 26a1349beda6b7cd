#pragma once

#include <QString>
#include <QStringView>

// Check digits of Czech bank account numbers and payment symbols.

// Removes the dash when it is the fourth character from the end; returns the new length.
int RemovePomlckuTrojcisli(QString& text);

// The weighted sum of the first `count` digits, the weights from the last of them backwards
// being the powers of two modulo 11 (1, 2, 4, 8, 5, 10, 9, 7, 3, 6, ...), modulo 11; 0 means a
// valid part of an account number. -1 when the text has fewer than `count` characters or one
// of them is no digit, so that such a text never passes as valid.
int CheckSumMocniny2(QStringView digits, int count);

// The weighted sum of the first `count` digits with the weights 1, 7, 3, 1, 7, 3, ... from the
// last of them backwards, modulo 10; 0 means a valid specific symbol. -1 as above.
int CheckSum137(QStringView digits, int count);
