/*
 * Packs a short text into three signed value fields and back; the casts to and from quint32 keep
 * every bit.
 */
#include "payroll/base/ZabalText.h"

#include "payroll/base/KlicePolozek.h"

std::array<qint32, 3> ZabalText(const QString& text)
{
    quint32 w1 = 0;
    quint32 w2 = 0;
    quint32 w3 = 0;
    PackText10(text, w1, w2, w3);
    return {qint32(w1), qint32(w2), qint32(w3)};
}

void RozbalText(QString& text, qint32 prvni, qint32 druha, qint32 treti)
{
    text = UnpackText10(quint32(prvni), quint32(druha), quint32(treti));
}
