#include "db/upgrade/CStaraDatabaze.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/ZakladVerze500.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <exception>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int kStaraCilExistuje = 15563;   // "Datový soubor %s již existuje."
constexpr int kStaraBezVerze = 15564;      // "Starší databáze neuvádí svou verzi."
constexpr int kStaraNedokoncena = 15565;   // "Převod starší databáze verze %s nebyl dokončen."
constexpr int kStaraNelzeVytvorit = 15567; // "Datový soubor %s nelze vytvořit."

QString staraText(int id, const QString& hodnota = {})
{
    return platform::tr(id).replace(QLatin1String("%s"), hodnota);
}

void staraOdstranitSoubory(const QString& cesta)
{
    for (const QString& pripona :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(cesta + pripona);
}

// Every table with its rows, in one transaction: all of the file or nothing.
void staraKopirovatTabulky(CStaraDatabaze& zdroj, CDaoODBCDatabase& db)
{
    QSqlDatabase spojeni = db.connection();
    if (!spojeni.transaction())
        throw CDaoException::fromSqlError(spojeni.lastError(), QStringLiteral("QSQLITE"));
    try {
        for (const QString& nazev : zdroj.Tabulky()) {
            SchemaTable tabulka;
            tabulka.name = nazev;
            tabulka.columns = zdroj.Sloupce(nazev);
            SchemaDescription schema;
            schema.tables.append(tabulka);
            for (const QString& prikaz : SqliteSchemaStatements(schema))
                db.Execute(CDaoSqlText(prikaz));
            QStringList sloupce;
            for (const CDaoColumnInfo& s : tabulka.columns)
                sloupce.append(u'[' + s.name + u']');
            const QString hlava = QStringLiteral("INSERT INTO [") + nazev + QStringLiteral("] (") +
                                  sloupce.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (");
            zdroj.CtiRadky(nazev, [&](const QVariantList& hodnoty) {
                CDaoSqlText prikaz(hlava);
                for (qsizetype i = 0; i < tabulka.columns.size(); ++i) {
                    if (i > 0)
                        prikaz += QStringLiteral(", ");
                    prikaz.appendValue(hodnoty.value(i));
                }
                prikaz += QStringLiteral(")");
                db.Execute(prikaz);
            });
        }
        if (!spojeni.commit())
            throw CDaoException::fromSqlError(spojeni.lastError(), QStringLiteral("QSQLITE"));
    } catch (...) {
        spojeni.rollback();
        throw;
    }
}

// The saved queries and indexes (type, name, table and statement) and the relations (their
// metadata rows) of a data set.
struct StaraObjekty
{
    QList<QStringList> objekty, relace;
};

QList<QStringList> staraRadky(CDaoODBCDatabase& db, const QString& sql)
{
    QList<QStringList> radky;
    QSqlQuery q = db.Run(CDaoSqlText(sql));
    while (q.next()) {
        QStringList radek;
        for (int i = 0; i < q.record().count(); ++i)
            radek.append(q.value(i).toString());
        radky.append(radek);
    }
    return radky;
}

bool staraExistuje(CDaoODBCDatabase& db, const QString& typ, const QString& nazev)
{
    CDaoSqlText sql(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = "));
    sql.appendValue(typ);
    sql += QStringLiteral(" AND name = ");
    sql.appendValue(nazev);
    sql += QStringLiteral(" COLLATE NOCASE");
    return db.Run(sql).next();
}

StaraObjekty staraNactiObjekty(CDaoODBCDatabase& db)
{
    StaraObjekty o;
    o.objekty = staraRadky(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                              "WHERE type IN ('view', 'index') AND sql IS NOT "
                                              "NULL ORDER BY type DESC, name"));
    if (staraExistuje(db, QStringLiteral("table"), QStringLiteral("ER_RELACE")))
        o.relace = staraRadky(db, QStringLiteral("SELECT nazev, tabulka, cizi_tabulka, atributy, "
                                                 "pole FROM ER_RELACE"));
    return o;
}

// A reader hands over the tables alone: the older engine keeps the saved queries, the indexes
// and the relations apart. The steps drop some of them and stop when one is missing, so the
// data set gets those that a data set of its version has (as the program's own steps make
// them from the base of 5.00, at the last step at or below that version), where it lacks them
// and has their tables; their rows the older engine kept to them already.
void staraDoplnitObjekty(CDaoODBCDatabase& db, int verze, const QString& vzor)
{
    StaraObjekty objekty;
    {
        CDaoODBCDatabase::Create(vzor);
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase zaklad(&workspace);
        zaklad.Open(vzor, true, false);
        CreateZakladVerze500(zaklad);
        std::map<int, StaraObjekty> podleVerze{{500, staraNactiObjekty(zaklad)}};
        struct : CKonverzeZpravy
        {
            bool AskQuestion(int) override { return true; }
            void ShowMessage(int, const QStringList&) override {}
            void ShowProgress(const QString&, const QString&) override {}
        } tiche;
        CKonverzeAccessDB konverze(zaklad, tiche);
        konverze.SetPoKroku([&](int v) {
            if (v <= verze)
                podleVerze[v] = staraNactiObjekty(zaklad);
        });
        // The whole chain: a version inside a link's range is not one a step stores.
        if (verze > 500)
            konverze.Convert(500, 1000);
        objekty = std::prev(podleVerze.upper_bound(verze))->second;
        zaklad.Close();
    }
    // One the data set cannot take (a column of its is not in the file) is left out: the step
    // that needs it then says what is missing. A view's row names the view itself as its table.
    const auto zkusit = [](const std::function<void()>& prace) {
        try {
            prace();
        } catch (const CDaoException&) {
        }
    };
    for (const QStringList& o : objekty.objekty)
        if (!staraExistuje(db, o[0], o[1]) &&
            (o[0] == QLatin1String("view") || staraExistuje(db, QStringLiteral("table"), o[2])))
            zkusit([&] { db.Execute(CDaoSqlText(o[3])); });
    const CErDatabase er(&db);
    for (const QStringList& r : objekty.relace) {
        if (!staraExistuje(db, QStringLiteral("table"), r[1]) ||
            !staraExistuje(db, QStringLiteral("table"), r[2]))
            continue;
        if (staraExistuje(db, QStringLiteral("table"), QStringLiteral("ER_RELACE"))) {
            CDaoSqlText hledat(QStringLiteral("SELECT 1 FROM ER_RELACE WHERE nazev = "));
            hledat.appendValue(r[0]);
            if (db.Run(hledat).next())
                continue;
        }
        CErRelation relace;
        relace.m_strName = r[0];
        relace.m_strTable = r[1];
        relace.m_strForeignTable = r[2];
        relace.m_lAttributes = r[3].toInt();
        for (const QString& par : r[4].split(u';', Qt::SkipEmptyParts))
            relace.AddField(par.section(u'=', 0, 0), par.section(u'=', 1));
        zkusit([&] { er.CreateRelation(relace); });
    }
}

std::optional<int> staraVerze(CDaoODBCDatabase& db)
{
    QSqlQuery dotaz = db.Run(CDaoSqlText(QStringLiteral("SELECT [verze] FROM [STAV_DATABAZE]")));
    if (!dotaz.next() || dotaz.value(0).isNull())
        return std::nullopt;
    return dotaz.value(0).toInt();
}

} // namespace

bool JeStarsiDatabaze(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The engine's name stands in the file's first page after its four-byte page mark.
    const QByteArray hlava = f.read(20);
    return hlava.size() == 20 &&
           (hlava.mid(4, 15) == "Standard Jet DB" || hlava.mid(4, 15) == "Standard ACE DB");
}

bool PrevzitStarouDatabazi(CStaraDatabaze& zdroj, const QString& cil, int verzeProgramu,
                           CKonverzeZpravy& zpravy, QString& chyba)
{
    if (QFileInfo::exists(cil)) {
        chyba = staraText(kStaraCilExistuje, cil);
        return false;
    }
    // What a takeover ended midway left beside it (the rows copied so far) goes first.
    RemoveNewDatabaseLeftovers(cil);
    const QString docasny = NewDatabaseBuildingName(cil);
    bool hotovo = false;
    try {
        CDaoODBCDatabase::Create(docasny);
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(docasny, true, false);
        staraKopirovatTabulky(zdroj, db);
        const std::optional<int> verze = staraVerze(db);
        if (!verze) {
            chyba = staraText(kStaraBezVerze);
        } else {
            // A database that needs no step keeps what it has; one older than the chain's
            // oldest version is refused by the chain.
            if (*verze >= 500 && *verze < verzeProgramu)
                staraDoplnitObjekty(db, *verze, docasny + QStringLiteral(".vzor"));
            CKonverzeAccessDB konverze(db, zpravy);
            konverze.Convert(*verze, verzeProgramu);
            hotovo = staraVerze(db) == verzeProgramu;
            if (!hotovo)
                chyba = staraText(kStaraNedokoncena, QString::number(*verze));
        }
        db.Close();
    } catch (const CDaoException& e) {
        chyba = e.m_errors.isEmpty() ? QString() : e.m_errors.first().description;
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    staraOdstranitSoubory(docasny + QStringLiteral(".vzor"));
    if (hotovo && !QFile::rename(docasny, cil)) {
        chyba = staraText(kStaraNelzeVytvorit, cil);
        hotovo = false;
    }
    if (!hotovo)
        staraOdstranitSoubory(docasny);
    return hotovo;
}
