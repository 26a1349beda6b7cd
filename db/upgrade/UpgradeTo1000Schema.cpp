// The end of the step to 10.00: the upgraded data set takes the schema of a new data set. A
// table whose definition differs from a new data set's (declared types and widths, required
// columns, defaults, checks, primary key) is built anew in the new layout with its rows (the
// columns the steps keep and a new data set lacks come along), every index of a new data set
// is made, and a unique index of the steps that would refuse rows a new data set takes goes;
// a column of a new data set that a table lacks is added empty. A key that existing rows break
// stops the step with a message that names the table, the key and an example or the number of
// rows without a value; the step's work goes and the data stay as they were.

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CKonverzeAccessDB.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

namespace {

QStringList sladLower(const QStringList& names)
{
    QStringList lower;
    for (const QString& name : names)
        lower.append(name.toLower());
    return lower;
}

struct SladSloupec
{
    QString name, type;
};

struct SladIndex
{
    QString name;
    QStringList columns; // lower case, in the index's order
    bool unique = false;
    bool primary = false; // the table's own primary key (cannot be dropped on its own)
};

QList<SladSloupec> sladSloupce(CDaoODBCDatabase& database, const QString& tabulka)
{
    QSqlQuery q = database.Run(
        CDaoSqlText(QStringLiteral("PRAGMA table_info(") + SqliteBracketed(tabulka) + u')'));
    QList<SladSloupec> sloupce;
    while (q.next())
        sloupce.append({q.value(1).toString(), q.value(2).toString()});
    return sloupce;
}

QList<SladIndex> sladIndexy(CDaoODBCDatabase& database, const QString& tabulka)
{
    QList<SladIndex> indexy;
    QSqlQuery q = database.Run(
        CDaoSqlText(QStringLiteral("PRAGMA index_list(") + SqliteBracketed(tabulka) + u')'));
    while (q.next())
        indexy.append(
            {q.value(1).toString(), {}, q.value(2).toInt() != 0, q.value(3).toString() == u"pk"});
    for (SladIndex& index : indexy) {
        QSqlQuery c = database.Run(
            CDaoSqlText(QStringLiteral("PRAGMA index_info(") + SqliteBracketed(index.name) + u')'));
        while (c.next())
            index.columns.append(c.value(2).toString().toLower());
    }
    return indexy;
}

// The columns of the table's primary key in a new data set.
QStringList sladKlic(const SchemaTable& t)
{
    if (!t.identity.isEmpty())
        return {t.identity};
    return t.key;
}

// Whether a unique index over `sloupce` refuses no rows that a new data set takes: some
// unique index of the new data set (its primary key among them) lies within its columns.
bool sladVynuceno(const SchemaTable& t, const QStringList& sloupce)
{
    QList<QStringList> unikatni;
    if (!sladKlic(t).isEmpty())
        unikatni.append(sladLower(sladKlic(t)));
    for (const SchemaNamedIndex& i : SqliteTableIndexes(t))
        if (i.index.unique)
            unikatni.append(sladLower(i.index.columns));
    return std::any_of(unikatni.begin(), unikatni.end(), [&](const QStringList& u) {
        return std::all_of(u.begin(), u.end(),
                           [&](const QString& c) { return sloupce.contains(c); });
    });
}

} // namespace

bool CKonverzeAccessDB::keyBroken1000(const QString& tabulka, const QStringList& klic, bool povinny,
                                      const QString& radky)
{
    if (klic.isEmpty())
        return false;
    const QString zdroj = SqliteBracketed(radky.isEmpty() ? tabulka : radky);
    const QString sloupce = SqliteBracketedList(klic);
    QStringList plne;
    for (const QString& c : klic)
        plne.append(SqliteBracketed(c) + QStringLiteral(" IS NOT NULL"));
    const QString vyber = QStringLiteral("SELECT ") + sloupce + QStringLiteral(" FROM ") + zdroj +
                          QStringLiteral(" WHERE ") + plne.join(QStringLiteral(" AND ")) +
                          QStringLiteral(" GROUP BY ") + sloupce +
                          QStringLiteral(" HAVING count(*) > 1");
    QSqlQuery dvojice =
        m_database.Run(CDaoSqlText(QStringLiteral("SELECT count(*) FROM (") + vyber + u')'));
    const qint64 pocet = dvojice.next() ? dvojice.value(0).toLongLong() : 0;
    if (pocet > 0) {
        QSqlQuery prvni = m_database.Run(CDaoSqlText(vyber + QStringLiteral(" LIMIT 1")));
        QStringList hodnoty;
        if (prvni.next())
            for (int i = 0; i < prvni.record().count(); ++i)
                hodnoty.append(prvni.value(i).toString());
        m_zpravy.ShowMessage(kZpravaKlicZdvojeny,
                             {FormatVerze(m_aktualni), FormatVerze(m_cilova), tabulka,
                              klic.join(QStringLiteral(", ")), QString::number(pocet),
                              hodnoty.join(QStringLiteral(", ")), FormatVerze(m_aktualni)});
        return true;
    }
    if (!povinny)
        return false;
    QStringList prazdne;
    for (const QString& c : klic)
        prazdne.append(SqliteBracketed(c) + QStringLiteral(" IS NULL"));
    QSqlQuery bez = m_database.Run(CDaoSqlText(QStringLiteral("SELECT count(*) FROM ") + zdroj +
                                               QStringLiteral(" WHERE ") +
                                               prazdne.join(QStringLiteral(" OR "))));
    const qint64 bezKlice = bez.next() ? bez.value(0).toLongLong() : 0;
    if (bezKlice == 0)
        return false;
    m_zpravy.ShowMessage(kZpravaKlicNeuplny,
                         {FormatVerze(m_aktualni), FormatVerze(m_cilova), tabulka,
                          QString::number(bezKlice), klic.join(QStringLiteral(", ")),
                          FormatVerze(m_aktualni)});
    return true;
}

bool CKonverzeAccessDB::rebuildTable1000(const SchemaTable& t)
{
    m_zpravy.ShowDetail(t.name);
    const QList<SladSloupec> stare = sladSloupce(m_database, t.name);
    // The steps' indexes and triggers go with the old table and come back on the new one.
    const QList<SladIndex> indexy = sladIndexy(m_database, t.name);
    QStringList zavisle;
    // The plain indexes of the steps that come first are made on the new table before its rows
    // come (the order of the schema's objects stays): taking the rows in the key's order such an
    // index grows at its end mostly, instead of being sorted after.
    QList<QPair<QString, QString>> predem;
    {
        CDaoSqlText sql(QStringLiteral("SELECT name, sql, type FROM sqlite_master WHERE type IN "
                                       "('index','trigger') AND sql IS NOT NULL AND tbl_name = "));
        sql.appendValue(t.name);
        QSqlQuery q = m_database.Run(sql);
        const QStringList klic = sladLower(sladKlic(t));
        while (q.next()) {
            const QString nazev = q.value(0).toString();
            // One that repeats the new primary key is not made again.
            const bool opakujeKlic =
                std::any_of(indexy.begin(), indexy.end(), [&](const SladIndex& i) {
                    return i.name == nazev && i.unique && i.columns == klic;
                });
            const bool prosty = q.value(2).toString() == u"index" &&
                                std::any_of(indexy.begin(), indexy.end(), [&](const SladIndex& i) {
                                    return i.name == nazev && !i.unique;
                                });
            if (prosty && zavisle.isEmpty())
                predem.append({nazev, q.value(1).toString()});
            else if (!opakujeKlic)
                zavisle.append(q.value(1).toString());
        }
    }
    // The numbers an identity column gave stay given (its rows deleted since included).
    qint64 cislovani = -1;
    if (!t.identity.isEmpty()) {
        QSqlQuery seq = m_database.Run(CDaoSqlText(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")));
        if (seq.next() && seq.value(0).toInt() > 0) {
            CDaoSqlText dotaz(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = "));
            dotaz.appendValue(t.name);
            QSqlQuery hodnota = m_database.Run(dotaz);
            if (hodnota.next())
                cislovani = hodnota.value(0).toLongLong();
        }
    }
    // A table without rows is only made anew; one with rows gives them to the new one under
    // another name first.
    QSqlQuery radky = m_database.Run(CDaoSqlText(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") +
                                                 SqliteBracketed(t.name) + u')'));
    const bool sRadky = radky.next() && radky.value(0).toInt() != 0;
    radky.finish(); // an open reading would lock the table against its drop
    const QString stara = t.name + QStringLiteral("_zul_stara");
    if (sRadky)
        m_database.Execute(CDaoSqlText(QStringLiteral("ALTER TABLE ") + SqliteBracketed(t.name) +
                                       QStringLiteral(" RENAME TO ") + SqliteBracketed(stara)));
    else
        m_database.Execute(CDaoSqlText(QStringLiteral("DROP TABLE ") + SqliteBracketed(t.name)));
    m_database.Execute(CDaoSqlText(SqliteCreateTable(t)));
    QStringList jmena;
    for (const SladSloupec& s : stare) {
        jmena.append(s.name);
        if (std::none_of(t.columns.begin(), t.columns.end(), [&](const CDaoColumnInfo& c) {
                return c.name.compare(s.name, Qt::CaseInsensitive) == 0;
            }))
            // A column the steps keep and a new data set lacks: its values stay.
            m_database.Execute(CDaoSqlText(
                QStringLiteral("ALTER TABLE ") + SqliteBracketed(t.name) +
                QStringLiteral(" ADD COLUMN ") + SqliteBracketed(s.name) + u' ' + s.type));
    }
    for (const auto& [nazev, sql] : predem) {
        if (sRadky)
            m_database.Execute(CDaoSqlText(QStringLiteral("DROP INDEX ") + SqliteBracketed(nazev)));
        m_database.Execute(CDaoSqlText(sql));
    }
    if (sRadky) {
        // In the key's order the new key is built in one pass.
        const QStringList klic = sladKlic(t);
        try {
            m_database.Execute(CDaoSqlText(
                QStringLiteral("INSERT INTO ") + SqliteBracketed(t.name) + QStringLiteral(" (") +
                SqliteBracketedList(jmena) + QStringLiteral(") SELECT ") +
                SqliteBracketedList(jmena) + QStringLiteral(" FROM ") + SqliteBracketed(stara) +
                (klic.isEmpty() ? QString()
                                : QStringLiteral(" ORDER BY ") + SqliteBracketedList(klic))));
        } catch (const CDaoException&) {
            // Rows that break the new key are told as such. A missing number of the identity
            // column is given on insert; any other key value must be there.
            if (keyBroken1000(t.name, klic, t.identity.isEmpty(), stara))
                return false;
            throw;
        }
        m_database.Execute(CDaoSqlText(QStringLiteral("DROP TABLE ") + SqliteBracketed(stara)));
    }
    if (cislovani >= 0) {
        CDaoSqlText smazat(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = "));
        smazat.appendValue(t.name);
        m_database.Execute(smazat);
        CDaoSqlText vlozit(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ("));
        vlozit.appendValue(t.name);
        vlozit += ", max(";
        vlozit.appendValue(cislovani);
        vlozit += QStringLiteral(", (SELECT coalesce(max(") + SqliteBracketed(t.identity) +
                  QStringLiteral("), 0) FROM ") + SqliteBracketed(t.name) + QStringLiteral(")))");
        m_database.Execute(vlozit);
    }
    for (const QString& sql : zavisle)
        m_database.Execute(CDaoSqlText(sql));
    return true;
}

bool CKonverzeAccessDB::alignPhase1000()
{
    // Any error here stops the step (a table half built anew must not be recorded as done).
    try {
        return alignTables1000() && alignIndexes1000();
    } catch (const CDaoException& e) {
        CheckDaoError(e, m_aktualni, m_cilova, false, true);
        return false;
    }
}

bool CKonverzeAccessDB::alignTables1000()
{
    showPhase(QStringLiteral("Sjednocení struktury tabulek..."));
    QStringList pohledy;
    QSqlQuery q = m_database.Run(
        CDaoSqlText(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='view'")));
    QStringList jmena;
    while (q.next()) {
        jmena.append(q.value(0).toString());
        pohledy.append(q.value(1).toString());
    }
    QList<const SchemaTable*> prestavet;
    for (const SchemaTable& t : CurrentSchema().tables) {
        const QList<SladSloupec> sloupce = sladSloupce(m_database, t.name);
        if (sloupce.isEmpty())
            continue; // a table this data set does not have
        // A column of a new data set that the table lacks is added empty.
        bool pridano = false;
        for (const CDaoColumnInfo& c : t.columns)
            if (std::none_of(sloupce.begin(), sloupce.end(), [&](const SladSloupec& s) {
                    return s.name.compare(c.name, Qt::CaseInsensitive) == 0;
                })) {
                m_database.Execute(
                    CDaoSqlText(QStringLiteral("ALTER TABLE ") + SqliteBracketed(t.name) +
                                QStringLiteral(" ADD COLUMN ") + SqliteBracketed(c.name) + u' ' +
                                SqliteColumnType(t, c)));
                pridano = true;
            }
        // Any other difference of its definition (a declared type or width, a required
        // column, a default, a check on empty texts, its primary key) builds it anew; the
        // columns a new data set lacks make that of a table that has them.
        CDaoSqlText sql(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND "
                                       "name = "));
        sql.appendValue(t.name);
        QSqlQuery text = m_database.Run(sql);
        if (pridano || !text.next() || text.value(0).toString() != SqliteCreateTable(t))
            prestavet.append(&t);
    }
    if (prestavet.isEmpty())
        return true;
    // The views name the tables: they go before the tables are built anew and come back with
    // their texts after.
    for (const QString& v : jmena)
        m_database.Execute(CDaoSqlText(QStringLiteral("DROP VIEW ") + SqliteBracketed(v)));
    for (const SchemaTable* t : prestavet)
        if (!rebuildTable1000(*t))
            return false;
    for (const QString& sql : pohledy)
        m_database.Execute(CDaoSqlText(sql));
    return true;
}

bool CKonverzeAccessDB::alignIndexes1000()
{
    showPhase(QStringLiteral("Vytváření indexů..."));
    for (const SchemaTable& t : CurrentSchema().tables) {
        const QList<SladIndex> stavajici = sladIndexy(m_database, t.name);
        if (stavajici.isEmpty() && sladSloupce(m_database, t.name).isEmpty())
            continue; // a table this data set does not have
        m_zpravy.ShowDetail(t.name);
        for (const SladIndex& i : stavajici)
            if (i.unique && !i.primary && !sladVynuceno(t, i.columns))
                // It would refuse rows that a new data set takes.
                m_database.Execute(
                    CDaoSqlText(QStringLiteral("DROP INDEX ") + SqliteBracketed(i.name)));
        QList<SchemaNamedIndex> nove = SqliteTableIndexes(t);
        if (t.identity.isEmpty() && !t.key.isEmpty())
            nove.prepend({QStringLiteral("XPK") + t.name, {t.key, true}});
        QSet<QString> jmena;
        for (const SladIndex& i : stavajici)
            jmena.insert(i.name.toUpper());
        for (SchemaNamedIndex i : nove) {
            const QStringList sloupce = sladLower(i.index.columns);
            if (std::any_of(stavajici.begin(), stavajici.end(), [&](const SladIndex& s) {
                    return s.columns == sloupce && s.unique == i.index.unique;
                }))
                continue;
            if (i.index.unique && keyBroken1000(t.name, i.index.columns, false))
                return false;
            // An index of the steps over other columns may hold the name.
            while (jmena.contains(i.name.toUpper()))
                i.name += QStringLiteral("_N");
            jmena.insert(i.name.toUpper());
            m_database.Execute(CDaoSqlText(SqliteCreateIndex(t.name, i)));
        }
    }
    return true;
}
