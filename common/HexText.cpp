#include "common/HexText.h"

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

int digitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

} // namespace

QString ByteToHex(quint8 byte)
{
    const QChar digits[] = {QChar::fromLatin1(kDigits[byte >> 4]),
                            QChar::fromLatin1(kDigits[byte & 0x0F])};
    return QString(digits, 2);
}

quint8 HexToByte(QStringView text)
{
    if (text.size() < 2)
        return 0;
    const int high = digitValue(text[0]);
    const int low = digitValue(text[1]);
    if (high < 0 || low < 0)
        return 0;
    return static_cast<quint8>(high * 16 + low);
}

QString BytesToHex(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size() * 2);
    for (char byte : bytes)
        text.append(ByteToHex(static_cast<quint8>(byte)));
    return text;
}

int HexToBytes(QStringView text, QByteArray& bytes)
{
    bytes.clear();
    for (qsizetype position = 0; position + 1 < text.size(); position += 2)
        bytes.append(static_cast<char>(HexToByte(text.sliced(position, 2))));
    return static_cast<int>(bytes.size());
}
