#pragma once

// A new, empty data set opened by a data-access object whose open firm is 1, with the payroll
// engine's open employee recorded in memory.

#include "DaoTestSupport.h"
#include "TestCasovyStav.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoPracovnik.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

#include <QList>
#include <QStringList>
#include <functional>

class FirmaFake : public TestCasovyStav
{
public:
    FirmaFake() { cisloPrac = 3; }
};

class StrojFake : public CBoOtevrenyPracovnik
{
public:
    void SetPracovnik(const CAoPracovnik& zaznam) override
    {
        pracovnik = zaznam;
        ++pracovnikNastaven;
    }
    void AddAdresa(const CAoAdresa& adresa) override { adresy.append(adresa); }
    void AddBankSpojeni(const CAoBankSpojeni& spojeni) override { spojeni_.append(spojeni); }

    CAoPracovnik pracovnik;
    int pracovnikNastaven = 0;
    QList<CAoAdresa> adresy;
    QList<CAoBankSpojeni> spojeni_;
};

class DataServicesTest : public ::testing::Test
{
protected:
    static constexpr qint32 kFirma = 1;

    void SetUp() override
    {
        CreateDataSetDatabase(path);
        settings.provider = 1;
        settings.name = path;
        data.SetSettings(&settings);
        ASSERT_EQ(data.OpenWorkspace(false), 1);
        ASSERT_EQ(data.OpenDatabase(), 1);
        data.SetCasovyStav(&firma);
    }

    // Runs the writes in a transaction scope of their own, committed at its end.
    void Ulozit(const std::function<void()>& zapisy)
    {
        data.GetTransScope().AddTransRef();
        zapisy();
        data.GetTransScope().CommitTrans();
    }

    // SQL through a connection of its own, as another program sees the file; the data-access
    // object must have committed its writes.
    void Exec(const QString& sql) { SideConnection(path).exec(sql); }
    QVariant Value(const QString& sql) { return SideConnection(path).value(sql); }
    qint32 Pocet(const QString& table, const QString& condition = QStringLiteral("1=1"))
    {
        return Value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition))
            .toInt();
    }
    // Every column of the rows of `table` that `condition` selects (UlozeneRadkyTabulky).
    QString UlozeneRadky(const QString& table, const QString& condition)
    {
        return UlozeneRadkyTabulky([this](const QString& sql) { return Value(sql); }, table,
                                   condition);
    }
    // A stored row of a table with the firm column, through SQL; its rowid.
    qint32 Vlozit(const QString& table, const QString& columns, const QString& values)
    {
        Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, values));
        return Value(QStringLiteral("SELECT max(rowid) FROM ") + table).toInt();
    }
    // Makes every INSERT into the table fail in the database.
    void OdmitatVlozeni(const QString& table)
    {
        Exec(QStringLiteral("CREATE TRIGGER odmitnout_%1 BEFORE INSERT ON %1 BEGIN "
                            "SELECT RAISE(ABORT, 'refused'); END")
                 .arg(table));
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path = folder.file(QStringLiteral("zulpas.db"));
    TestSettings settings;
    FirmaFake firma;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};
