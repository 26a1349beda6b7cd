// The question whether an employee's month holds any row of the five tables its loads read
// (DAN, SRAZKA, MZDA, NEPRIT, UVAZEK): a month with one row in any of them is not taken for
// empty, nor is anything the desktop kind's own statement cannot answer for.

#include "db/MesicPracovnikaBezRadku.h"

#include "ZamestnanciTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"

#include <functional>
#include <vector>

namespace {

constexpr quint16 kBrezen2010 = 1003;

CBoMzdaS radkovaPolozka(quint16 kod)
{
    CBoMzdaS m;
    m.kod = kod;
    m.cislo = 1;
    m.hodnota = 100;
    return m;
}

class MesicPracovnikaBezRadkuTest : public DataSetTest
{
protected:
    bool bezRadku(qint32 firma = kFirma, qint32 pracovnik = kPracovnik, quint16 mesic = kBrezen2010)
    {
        return MesicePracovnikaBezRadku(m_data, firma, pracovnik, mesic, mesic);
    }

    // The one row of the table, written as its own insert writes it, of the firm, the employee
    // and the month given.
    struct Tabulka
    {
        const char* nazev;
        std::function<void(CDaoZulpasDataPracovnik&, qint32, qint32, quint16)> vlozit;
    };
    static std::vector<Tabulka> tabulky()
    {
        const quint16 cyklus[] = {480, 480, 480, 480, 480, 0, 0};
        quint16 dny[31] = {};
        const CAoPomerKalendarS kalendar(true, 5, cyklus, 240, 2, CAoObdobi(3, 2010), dny, 0, 1);
        return {
            {"DAN", [](CDaoZulpasDataPracovnik& d, qint32 f, qint32 p,
                       quint16 m) { d.InsertDan(f, p, m, radkovaPolozka(3060)); }},
            {"SRAZKA",
             [](CDaoZulpasDataPracovnik& d, qint32 f, qint32 p, quint16 m) {
                 d.InsertSrazka(
                     f, p, m, CBoSrazkaS(CAoObdobi(6, 2010), 1, 0, 0, 0, {}, radkovaPolozka(5010)));
             }},
            {"MZDA", [](CDaoZulpasDataPracovnik& d, qint32 f, qint32 p,
                        quint16 m) { d.InsertMzda(f, p, m, 1, radkovaPolozka(1000)); }},
            {"NEPRIT",
             [](CDaoZulpasDataPracovnik& d, qint32 f, qint32 p, quint16 m) {
                 d.InsertNeprit(f, p, m, 1, CBoNeprS(radkovaPolozka(2100)));
             }},
            {"UVAZEK", [kalendar](CDaoZulpasDataPracovnik& d, qint32 f, qint32 p,
                                  quint16 m) { d.InsertUvazek(f, p, m, 1, kalendar); }},
        };
    }
};

// Each table alone: its row of the month makes the month one with rows, as its load reads the
// row; its rows of another month, employee or firm leave the month empty.
TEST_F(MesicPracovnikaBezRadkuTest, ARowOfTheMonthInAnyOfItsTablesIsFound)
{
    EXPECT_TRUE(bezRadku());
    for (const Tabulka& tabulka : tabulky()) {
        SCOPED_TRACE(tabulka.nazev);
        zapis([&] {
            tabulka.vlozit(m_data, kFirma, kPracovnik, 1002);
            tabulka.vlozit(m_data, kFirma, 101, kBrezen2010);
            tabulka.vlozit(m_data, 2, kPracovnik, kBrezen2010);
        });
        EXPECT_TRUE(bezRadku());
        EXPECT_FALSE(bezRadku(kFirma, kPracovnik, 1002));
        zapis([&] { tabulka.vlozit(m_data, kFirma, kPracovnik, kBrezen2010); });
        EXPECT_FALSE(bezRadku());
        sql(QStringLiteral("DELETE FROM ") + QLatin1String(tabulka.nazev));
        EXPECT_TRUE(bezRadku());
    }
}

// Over a range of months: a row of its first month, of its last or of one between is found,
// rows of the months on either side are not; codes in the wrong order are never taken for an
// empty range. The range may cross the end of a year (December 2009 to January 2010).
TEST_F(MesicPracovnikaBezRadkuTest, ARangeOfMonthsIsEmptyOnlyWithoutARowOfAnyOfThem)
{
    const auto bezRadkuMesicu = [this](quint16 od, quint16 po) {
        return MesicePracovnikaBezRadku(m_data, kFirma, kPracovnik, od, po);
    };
    zapis([&] {
        m_data.InsertDan(kFirma, kPracovnik, 911, radkovaPolozka(3060));
        m_data.InsertMzda(kFirma, kPracovnik, 1003, 1, radkovaPolozka(1000));
    });
    EXPECT_TRUE(bezRadkuMesicu(912, 1002));
    EXPECT_FALSE(bezRadkuMesicu(911, 1001));
    EXPECT_FALSE(bezRadkuMesicu(1001, 1003));
    EXPECT_FALSE(bezRadkuMesicu(901, 1012));
    EXPECT_FALSE(bezRadkuMesicu(1002, 912));
    zapis([&] { m_data.InsertUvazek(kFirma, kPracovnik, 1001, 1, CAoPomerKalendarS()); });
    EXPECT_FALSE(bezRadkuMesicu(912, 1002));
}

// Asked inside the program's transaction, the statement sees its writes not yet committed and
// no more after they are rolled back, as the loads would.
TEST_F(MesicPracovnikaBezRadkuTest, TheAnswerIsThatOfTheTransactionTheLoadsReadIn)
{
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen2010, 1, radkovaPolozka(1000));
        EXPECT_FALSE(bezRadku());
    }
    EXPECT_EQ(pocet(QStringLiteral("MZDA")), 0);
    EXPECT_TRUE(bezRadku());
}

// Where the statement trace keeps the selects of the loads, the month is never taken for empty.
TEST_F(MesicPracovnikaBezRadkuTest, TheTraceOpenLeavesTheMonthToItsLoads)
{
    m_data.OpenTrace(QStringLiteral("stopa.txt"), true);
    ASSERT_TRUE(m_data.IsTraceOpen());
    EXPECT_FALSE(bezRadku());
    m_data.CloseTrace();
    EXPECT_TRUE(bezRadku());
}

// The SQL Server kind, here through the driver manager and the SQLite3 ODBC driver, has no
// statement of the desktop kind: its months are always read by their loads.
TEST(MesicPracovnikaBezRadkuOdbc, TheServerKindLeavesEveryMonthToItsLoads)
{
    OdbcDataSet sada([](const QString& path) { CreateDataSetDatabase(path); });
    ASSERT_NO_FATAL_FAILURE(sada.Open());
    ASSERT_NE(sada.data.GetDatabaseKind(), 1);
    EXPECT_FALSE(MesicePracovnikaBezRadku(sada.data, 1, 100, kBrezen2010, kBrezen2010));
    EXPECT_TRUE(sada.handler.errors.isEmpty());
}

} // namespace
