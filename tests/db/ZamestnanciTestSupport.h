/*
 * Gives a test a working data set in a temporary folder and a place to look at what was loaded.
 * DataSetTest creates the database file, opens it through m_data and connects the period state; a
 * test then writes with zapis or sql, loads into m_stroj or its own objects, and checks with
 * hodnota and pocet. TestovaciStroj stores the records as they come, without computing anything.
 * After a test, errors gathered by the handler fail it unless it has announced them.
 */
#pragma once

// A new data set opened through the data-access object, a receiver that keeps what the loads
// hand to the payroll engine, and a period state with settable values: the shared parts of the
// tests of the employee and month tables.

#include "DaoTestSupport.h"
#include "TestCasovyStav.h"
#include "common/CAoDanRok.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"

#include <functional>
#include <utility>
#include <vector>

// Keeps every record a load hands over, with the relation number where there is one.
class TestovaciStroj : public CBoMzdyStrojPrijemce
{
public:
    // Pairs of relation number and record in the order of arrival; a relation handed over several
    // times has several entries.
    template <class T> using Radky = std::vector<std::pair<quint16, T>>;

    void AddPolozkaMesice(const CBoMzdaS& p) override { dane.push_back(p); }
    void AddSrazka(const CBoSrazkaS& s) override { srazky.push_back(s); }
    void AddMzdaPomer(quint16 pp, const CBoMzdaS& p) override { mzdy.emplace_back(pp, p); }
    void AddNeprit(quint16 pp, const CBoNeprS& n) override { neprit.emplace_back(pp, n); }
    void AddUvazek(quint16 pp, const CAoPomerKalendarS& k) override
    {
        kalendare.emplace_back(pp, k);
    }
    void AddPomer(const CAoPracPomerS& p) override { pomery.push_back(p); }
    void AddPomerDovRok(quint16 pp, const CAoPomerDovRok& r) override
    {
        dovRoky.emplace_back(pp, r);
    }
    // The one callback here with a result; this receiver answers 0 whatever the record is.
    int AddPomerPraxe(quint16 pp, const CAoPomerPraxS& p) override
    {
        praxe.emplace_back(pp, p);
        return 0;
    }
    void AddPomerOzp(quint16 pp, const CAoPomerOzpS& r) override { ozp.emplace_back(pp, r); }
    void AddPomerDov(quint16 pp, const CAoPomerDovS& r) override { dov.emplace_back(pp, r); }
    void AddPomerSum(quint16 pp, const CAoPomerSumS& r) override { sum.emplace_back(pp, r); }
    void AddPomerMes(quint16 pp, const CAoPomerMesS& r) override { mes.emplace_back(pp, r); }
    void AddPojistitel(const CAoPojistitelS& p) override { pojistitele.push_back(p); }
    void AddHlaseniZP(const CAoHlaseniZPS& h) override { hlaseni.push_back(h); }
    void AddPracNeprit(const CAoPracNepritS& n) override { pracNeprit.push_back(n); }
    void AddRodina(const CAoRodinaS& c) override { rodina.push_back(c); }
    void AddDanRok(const CAoDanRok& r) override { danRoky.push_back(r); }
    void AddProhlaseni(quint16 rok, quint8 platce, const CAoProhlaseniPolozka& p) override
    {
        prohlaseni.push_back({rok, platce, p});
    }
    void AddPrijemMes(const CAoPrijmyMesS& p) override { prijmyMes.push_back(p); }
    void AddPrijemSSP(const CAoPrijmySSPS& p) override { prijmySSP.push_back(p); }

    struct Prohlaseni
    {
        quint16 rok;
        quint8 platce;
        CAoProhlaseniPolozka polozka;
    };

    // Nothing empties these lists, so two loads into the same receiver add up; a test comparing
    // separate loads needs a fresh one.
    std::vector<CBoMzdaS> dane;
    std::vector<CBoSrazkaS> srazky;
    Radky<CBoMzdaS> mzdy;
    Radky<CBoNeprS> neprit;
    Radky<CAoPomerKalendarS> kalendare;
    std::vector<CAoPracPomerS> pomery;
    Radky<CAoPomerDovRok> dovRoky;
    Radky<CAoPomerPraxS> praxe;
    Radky<CAoPomerOzpS> ozp;
    Radky<CAoPomerDovS> dov;
    Radky<CAoPomerSumS> sum;
    Radky<CAoPomerMesS> mes;
    std::vector<CAoPojistitelS> pojistitele;
    std::vector<CAoHlaseniZPS> hlaseni;
    std::vector<CAoPracNepritS> pracNeprit;
    std::vector<CAoRodinaS> rodina;
    std::vector<CAoDanRok> danRoky;
    std::vector<Prohlaseni> prohlaseni;
    std::vector<CAoPrijmyMesS> prijmyMes;
    std::vector<CAoPrijmySSPS> prijmySSP;
};

// A new, empty data set opened through the data-access object of a document.
class DataSetTest : public ::testing::Test
{
protected:
    static constexpr qint32 kFirma = 1;
    static constexpr qint32 kPracovnik = 100;

    void SetUp() override
    {
        // The file has to exist before the settings point to it and the database is opened. The
        // workspace is opened before the database, and both must answer 1 for the set-up to go on.
        CreateDataSetDatabase(m_path);
        m_settings.provider = 1;
        m_settings.name = m_path;
        m_data.SetSettings(&m_settings);
        ASSERT_EQ(m_data.OpenWorkspace(false), 1);
        ASSERT_EQ(m_data.OpenDatabase(), 1);
        // Passed by address: a test may change m_stav later and the data object works with the new
        // values.
        m_data.SetCasovyStav(&m_stav);
    }

    void TearDown() override
    {
        // A test that provokes errors on purpose sets this flag; otherwise an error that was
        // merely reported to the handler, and not thrown, still fails the test.
        if (!m_chybyOcekavany) {
            EXPECT_TRUE(m_handler.errors.isEmpty());
        }
    }

    // Runs the writes in a transaction scope of their own, committed when they end.
    void zapis(const std::function<void()>& zapisy)
    {
        // The reference added here is the one CommitTrans closes, so writes need no transaction
        // handling of their own.
        CDaoTransactionScope& scope = m_data.GetTransScope();
        scope.AddTransRef();
        zapisy();
        scope.CommitTrans();
    }

    // SQL run on the data set's own connection (fixtures and checks).
    void sql(const QString& statement) { m_data.GetDatabase().Execute(CDaoSqlText(statement)); }
    // First column of the first row; without a row the result is an invalid QVariant, whose number
    // is 0 and whose text is empty.
    QVariant hodnota(const QString& query)
    {
        QSqlQuery q = m_data.GetDatabase().Run(CDaoSqlText(query));
        return q.next() ? q.value(0) : QVariant();
    }
    qint64 pocet(const QString& table, const QString& condition = {})
    {
        // The condition is joined in as SQL text without the word WHERE; left empty, it counts the
        // whole table.
        return hodnota(QStringLiteral("SELECT count(*) FROM ") + table +
                       (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition))
            .toLongLong();
    }

    RecordingHandler m_handler;
    // Members are built from top to bottom: m_path needs m_folder, and m_data needs m_celek. They
    // are destroyed the other way round, so the data object goes before the settings, the period
    // state and the folder it works with.
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    TestSettings m_settings;
    TestCasovyStav m_stav;
    CDaoZulpasDataVlastnik m_celek = VytvorZulpasData();
    // A view into the object owned by m_celek, not a second object; the cast result is
    // dereferenced at once, so the created object must be of this type.
    CDaoZulpasDataPrihlaseni& m_data = *DataCast<CDaoZulpasDataPrihlaseni>(m_celek.get());
    TestovaciStroj m_stroj;
    bool m_chybyOcekavany = false;
};
