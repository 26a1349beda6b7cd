#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// Byte strings as texts of hexadecimal digits, as stored passwords and binary settings are
// kept in text form.

// Two upper-case digits ("00", "0F", "A5").
QString ByteToHex(quint8 byte);
// The value of the first two digits (either case). Reading stops with 0 at the end of the
// text, so "", "0" and "00" give 0 and so does a single digit other than "0"; a character
// that is no hexadecimal digit also gives 0.
quint8 HexToByte(QStringView text);
// 2n upper-case digits for n bytes.
QString BytesToHex(QByteArrayView bytes);
// Reads pairs of digits into `bytes` (an odd last digit is ignored); returns their count.
int HexToBytes(QStringView text, QByteArray& bytes);
