#include "db/upgrade/CStaraDatabaze.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/Schema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "platform/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <exception>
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
    const QString docasny =
        cil + u'.' + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".new");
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
    if (hotovo && !QFile::rename(docasny, cil)) {
        chyba = staraText(kStaraNelzeVytvorit, cil);
        hotovo = false;
    }
    if (!hotovo)
        staraOdstranitSoubory(docasny);
    return hotovo;
}
