#include "db/upgrade/KonverzeSloupce.h"

CErField KonverzeSloupec(const QString& popis)
{
    const QString nazev = popis.section(u':', 0, 0);
    QString druh = popis.section(u':', 1, 1);
    const QChar znak = druh.isEmpty() ? QChar() : druh.back();
    const bool povinny = znak == u'!', volny = znak == u'?', volnyNula = znak == u'~';
    if (povinny || volny || volnyNula)
        druh.chop(1);
    if (druh.startsWith(u'T')) {
        CErField pole =
            CErTableDef::MakeTextField(nazev, kErText, static_cast<quint8>(druh.mid(1).toInt()));
        pole.m_bRequired = povinny;
        return pole;
    }
    if (druh == QLatin1String("D")) {
        CErField pole = CErTableDef::MakeField(nazev, kErDate);
        pole.m_bRequired = povinny;
        return pole;
    }
    const qint16 typ = druh == QLatin1String("L")   ? kErLong
                       : druh == QLatin1String("I") ? kErInteger
                       : druh == QLatin1String("B") ? kErByte
                                                    : kErBoolean;
    CErField pole = CErTableDef::MakeField(nazev, typ);
    pole.m_bRequired = !volny && !volnyNula;
    if (!volny)
        pole.m_strDefaultValue = QStringLiteral("0");
    return pole;
}

QStringList KonverzeSloupce(const char* popis)
{
    return QString::fromLatin1(popis).split(u' ', Qt::SkipEmptyParts);
}
