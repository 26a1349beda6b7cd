/*
 * Turns short texts describing columns into field definitions and applies them, with saved queries
 * and indexes, through CErDatabase. KonverzeTabulkaSloupce splits a column list with
 * KonverzeSloupce, parses each part with KonverzeSloupec and adds the fields to the table in one
 * call. Both forms of KonverzeIndex end in konverzeIndexPoli.
 */
#include "db/upgrade/KonverzeSloupce.h"

CErField KonverzeSloupec(const QString& popis)
{
    const QString nazev = popis.section(u':', 0, 0);
    QString druh = popis.section(u':', 1, 1);
    const QChar znak = druh.isEmpty() ? QChar() : druh.back();
    const bool neprazdny = znak == u'#';
    const bool povinny = znak == u'!' || neprazdny, volny = znak == u'?', volnyNula = znak == u'~',
               citac = znak == u'+';
    // Only a mark is cut off, so that the bare kind can be compared below; "T255" ends in a digit
    // and stays whole.
    if (povinny || volny || volnyNula || citac)
        druh.chop(1);
    // "trideni:T255" gives a length of 255, the largest a quint8 holds.
    if (druh.startsWith(u'T')) {
        CErField pole =
            CErTableDef::MakeTextField(nazev, kErText, static_cast<quint8>(druh.mid(1).toInt()));
        pole.m_bRequired = povinny;
        pole.m_bAllowZeroLength = !neprazdny;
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
    // A counter leaves before the required flag and the default "0" are set.
    if (citac) {
        pole.m_lAttributes |= kErAutoIncrement;
        return pole;
    }
    // "L" is required with default "0", "L!" required without one, "L~" optional with "0" and "L?"
    // optional without; "O!" still gets "0".
    pole.m_bRequired = !volny && !volnyNula;
    // A yes/no column never holds an empty value: without a default of its own it is no.
    if (!volny && (!povinny || typ == kErBoolean))
        pole.m_strDefaultValue = QStringLiteral("0");
    return pole;
}

QStringList KonverzeSloupce(const char* popis)
{
    // Skipping empty parts lets a list end in a blank or hold several in a row without yielding a
    // nameless column.
    return QString::fromLatin1(popis).split(u' ', Qt::SkipEmptyParts);
}

void KonverzeTabulkaSloupce(const CErDatabase& db, CErTableDef& t, const char* nazev,
                            const char* sloupce, bool nova)
{
    if (nova)
        db.CreateTableDef(t, QString::fromLatin1(nazev));
    else
        db.OpenTableDef(t, QString::fromLatin1(nazev));
    QList<CErField> pole;
    for (const QString& popis : KonverzeSloupce(sloupce))
        pole.append(KonverzeSloupec(popis));
    t.CreateFields(pole);
    t.Close();
}

void KonverzeDotaz(const CErDatabase& db, const char* nazev, const char* sql)
{
    CErQueryDef q;
    db.CreateQueryDef(q, QString::fromLatin1(nazev));
    q.SetSQL(QString::fromLatin1(sql));
    q.Close();
}

namespace {

void konverzeIndexPoli(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                       const QStringList& pole)
{
    CErTableDef t;
    db.OpenTableDef(t, QString::fromLatin1(tabulka));
    CErIndex index = CErTableDef::MakeIndex(QString::fromLatin1(nazev));
    for (const QString& p : pole)
        index.AddField(index.MakeField(p));
    // Set before CreateIndex, which receives the finished description.
    index.m_bPrimary = primarni;
    t.CreateIndex(index);
    t.Close();
}

} // namespace

void KonverzeIndex(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                   std::initializer_list<const char*> pole)
{
    QStringList nazvy;
    for (const char* p : pole)
        nazvy.append(QString::fromLatin1(p));
    konverzeIndexPoli(db, tabulka, nazev, primarni, nazvy);
}

void KonverzeIndex(const CErDatabase& db, const char* tabulka, const char* nazev, bool primarni,
                   const char* pole)
{
    konverzeIndexPoli(db, tabulka, nazev, primarni,
                      QString::fromLatin1(pole).split(u' ', Qt::SkipEmptyParts));
}
