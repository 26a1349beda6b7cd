#include "payroll/base/ZabalText.h"

#include <QByteArray>

std::array<qint32, 3> ZabalText(const QString& text)
{
    const QByteArray bajty = text.left(10).toLatin1();
    quint8 pole[12] = {};
    for (qsizetype i = 0; i < bajty.size() && i < 10; ++i)
        pole[i] = quint8(bajty[i]);
    std::array<qint32, 3> hodnoty{};
    for (int h = 0; h < 3; ++h) {
        const quint32 v = quint32(pole[4 * h]) | quint32(pole[4 * h + 1]) << 8 |
                          quint32(pole[4 * h + 2]) << 16 | quint32(pole[4 * h + 3]) << 24;
        hodnoty[size_t(h)] = qint32(v);
    }
    return hodnoty;
}

void RozbalText(QString& text, qint32 prvni, qint32 druha, qint32 treti)
{
    char pole[11] = {};
    const quint32 hodnoty[3] = {quint32(prvni), quint32(druha), quint32(treti)};
    for (int i = 0; i < 10; ++i)
        pole[i] = char((hodnoty[i / 4] >> (8 * (i % 4))) & 0xFF);
    text = QString::fromLatin1(pole, qsizetype(qstrnlen(pole, 10)));
}
