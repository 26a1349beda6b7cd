#include "common/PulSlova.h"

qint32 DolniPulka(qint32 value)
{
    return qint16(quint16(quint32(value) & 0xFFFFu));
}

qint32 HorniPulka(qint32 value)
{
    return qint16(quint16(quint32(value) >> 16));
}

qint32 SlozPulky(qint32 horni, qint32 dolni)
{
    return qint32((quint32(horni) << 16) | (quint32(dolni) & 0xFFFFu));
}

qint32 PulSlovaRozdil(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(a) - HorniPulka(b), DolniPulka(a) - DolniPulka(b));
}

qint32 PulSlovaSoucet(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(a) + HorniPulka(b), DolniPulka(a) + DolniPulka(b));
}

qint32 PulSlovaRozdilHorni(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(a) - HorniPulka(b), DolniPulka(b));
}

qint32 PulSlovaRozdilDolni(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(b), DolniPulka(a) - DolniPulka(b));
}

qint32 PulSlovaPlusHorni(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(a) + HorniPulka(b), DolniPulka(a));
}

qint32 PulSlovaPlusDolni(qint32 a, qint32 b)
{
    return SlozPulky(HorniPulka(a), DolniPulka(a) + DolniPulka(b));
}

bool IsPulSlovaNulove(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f, qint32 g)
{
    return a == 0 && b == 0 && c == 0 && d == 0 && e == 0 && f == 0 && g == 0;
}
