#pragma once

// A new data set with its schema, opened through the data-access object, and the period state
// as the configuration-table operations see it.

#include "DaoTestSupport.h"
#include "TestCasovyStav.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

class KonfiguraceCasovyStav : public TestCasovyStav
{
public:
    KonfiguraceCasovyStav() { uzivatel = 7; }
};

class KonfiguraceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.file(QStringLiteral("zulpas.db"));
        CreateDataSetDatabase(path);
        settings.name = path;
        data.SetSettings(&settings);
        data.SetCasovyStav(&stav);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
    }

    // Commits what the statement runners began (the period state's save does the same).
    void commit()
    {
        data.GetTransScope().AddTransRef();
        data.GetTransScope().CommitTrans();
    }

    // Runs SQL on the file through a connection of its own, after committing.
    QVariant value(const QString& sql)
    {
        commit();
        return SideConnection(path).value(sql);
    }
    qint32 count(const QString& table, const QString& where = QStringLiteral("1=1"))
    {
        return value(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE ") +
                     where)
            .toInt();
    }
    void exec(const QString& sql)
    {
        commit();
        SideConnection(path).exec(sql);
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    KonfiguraceCasovyStav stav;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

inline COleDateTime datum(int rok, int mesic, int den)
{
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}
