#pragma once

// A new, empty data set (the schema's own DDL) opened through the data-access object, with a
// firm, its own organisation and a logged-in user for the payment-configuration and media
// services, and a second connection to look at what they stored.

#include "DaoTestSupport.h"
#include "TestCasovyStav.h"
#include "common/CListRows.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

#include <QSqlRecord>
#include <memory>

struct TestAktualniFirma : TestCasovyStav
{
    TestAktualniFirma() { uzivatel = 11; }
};

class MediaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.file(QStringLiteral("data.db"));
        CreateDataSetDatabase(path);
        settings.provider = 1;
        settings.name = path;
        data.SetSettings(&settings);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
        data.SetCasovyStav(&aktualni);
    }

    void exec(const QString& sql) { SideConnection(path).exec(sql); }
    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }
    qint32 count(const QString& table, const QString& where = QStringLiteral("1=1"))
    {
        return value(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") +
                     where)
            .toInt();
    }
    // The rows of a query as "a|b|c" texts, NULL shown as "-".
    QStringList rows(const QString& sql)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kRowsConnection);
        db.setDatabaseName(path);
        QStringList result;
        if (db.open()) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            const int sloupcu = query.record().count();
            while (query.next()) {
                QStringList fields;
                for (int i = 0; i < sloupcu; ++i)
                    fields.append(query.isNull(i) ? QStringLiteral("-")
                                                  : query.value(i).toString());
                result.append(fields.join(u'|'));
            }
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kRowsConnection);
        return result;
    }

    // Users of firm 1 (11 and 12) and of firm 2 (31).
    void addUsers()
    {
        exec(QStringLiteral("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES "
                            "(1, 11, 'novak'), (1, 12, 'svoboda'), (2, 31, 'cerny')"));
    }

    // A list view with the given number of columns.
    static std::unique_ptr<CListRows> list(int columns)
    {
        return std::make_unique<CListRows>(columns);
    }
    static QStringList texts(const CListRows& view, int row)
    {
        return view.Rows().value(row).texts;
    }

    static inline const QString kRowsConnection = QStringLiteral("media-rows");
    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    TestAktualniFirma aktualni;
};
