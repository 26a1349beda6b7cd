#pragma once

// A new, empty data set opened by the data-access object, with a period state that names
// firm 1 and March 2009, for the tests of the document data services.

#include "DaoTestSupport.h"
#include "TestCasovyStav.h"
#include "common/CAoObdobi.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

#include <QSqlQuery>

class SluzbyCasovyStav : public TestCasovyStav
{
public:
    SluzbyCasovyStav()
    {
        uzivatel = 1;
        prava = 0xFF;
    }
};

class SluzbyDataSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = folder.file(QStringLiteral("zulpas.db"));
        CreateDataSetDatabase(path);
        open(data, settings);
    }

    void open(CDaoZulpasDataPrihlaseni& object, TestSettings& objectSettings)
    {
        objectSettings.provider = 1;
        objectSettings.name = path;
        object.SetSettings(&objectSettings);
        object.SetCasovyStav(&stav);
        ASSERT_EQ(object.OpenWorkspace(false), 1);
        ASSERT_EQ(object.OpenDatabase(), 1);
    }

    // Runs the work in a transaction scope of its own, as the period state's callers do.
    template <class Work> void committed(Work work)
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        work();
        scope.Commit();
    }

    // SQL on the data set through a connection of its own: what another program sees.
    void exec(const QString& sql) { SideConnection(path).exec(sql); }
    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    TestSettings settings;
    SluzbyCasovyStav stav;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};
