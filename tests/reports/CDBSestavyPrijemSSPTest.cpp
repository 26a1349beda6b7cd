// The incomes for state social support of a run, kept per list code, and the years and
// quarters that the firm's income records cover.

#include "reports/stores/CDBSestavyPrijemSSP.h"

#include "VyplatniceFixture.h"
#include "bench/BenchSqlite.h"
#include "common/CAoPrijmySSPS.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstPrijmy = 24;
constexpr quint16 kLstPujcka = 47;

class CDBSestavyPrijemSSPTest : public VyplatniceFixture
{
protected:
    static CAoPrijemSSPRadek prijem(qint32 pracovnik, const char* jmeno, qint16 rok,
                                    quint8 ctvrtleti, qint32 hruby)
    {
        CAoPrijemSSPRadek r;
        r.pracovnik_id = pracovnik;
        r.uplne_jmeno = QString::fromUtf8(jmeno);
        r.rok = rok;
        r.ctvrtleti = ctvrtleti;
        r.prijem_hrmes = hruby;
        r.prijem_cistmes = hruby * 3 / 4;
        r.nahrzp = 150;
        r.pomer = {QStringLiteral("Dílna"), QStringLiteral("1.1.2005"), QString(),
                   QStringLiteral("Hlavní")};
        return r;
    }

    std::vector<CAoPrijemSSPRadek> nacist(quint16 kodLst)
    {
        std::vector<CAoPrijemSSPRadek> radky{CAoPrijemSSPRadek()};
        CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(kodLst, radky);
        return radky;
    }
};

TEST_F(CDBSestavyPrijemSSPTest, ARunReplacesTheRowsOfItsListCodeOnly)
{
    EXPECT_TRUE(nacist(kLstPrijmy).empty());
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPujcka,
                                                 {prijem(9, "Malá Eva", 2009, 4, 18000)});
    CAoPrijemSSPRadek dlouhy = prijem(3, "Černý Jan", 2010, 1, 20000);
    // 30 characters: cut to the column of 25, the last 4 of them "...".
    dlouhy.utvar_nazev = QStringLiteral("Výroba a expedice zboží, sklad");
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy,
                                                 {dlouhy, prijem(4, "Adam Petr", 2010, 1, 30000),
                                                  prijem(4, "Adam Petr", 2009, 4, 29000),
                                                  prijem(6, "Dvořák Ivo", 2010, 1, 25000)});
    const std::vector<CAoPrijemSSPRadek> radky = nacist(kLstPrijmy);
    ASSERT_EQ(radky.size(), 4u);
    // Czech order: "Č" before "D".
    EXPECT_EQ(radky[3].uplne_jmeno, QStringLiteral("Dvořák Ivo"));
    // By name, then year and quarter.
    EXPECT_EQ(radky[0].rok, 2009);
    EXPECT_EQ(radky[0].prijem_hrmes, 29000);
    EXPECT_EQ(radky[1].rok, 2010);
    EXPECT_EQ(radky[2].uplne_jmeno, QStringLiteral("Černý Jan"));
    EXPECT_EQ(radky[2].utvar_nazev, QStringLiteral("Výroba a expedice zbo..."));
    EXPECT_EQ(radky[2].prijem_cistmes, 15000);
    EXPECT_EQ(radky[2].nahrzp, 150);
    EXPECT_EQ(radky[2].pomer[0], QStringLiteral("Dílna"));
    EXPECT_EQ(radky[2].pomer[1], QStringLiteral("1.1.2005"));
    EXPECT_TRUE(radky[2].pomer[2].isEmpty());
    EXPECT_EQ(radky[2].pomer[3], QStringLiteral("Hlavní"));
    // A second run of the list replaces its rows; the other list keeps its own.
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy,
                                                 {prijem(4, "Adam Petr", 2010, 2, 31000)});
    ASSERT_EQ(nacist(kLstPrijmy).size(), 1u);
    EXPECT_EQ(nacist(kLstPrijmy)[0].ctvrtleti, 2);
    ASSERT_EQ(nacist(kLstPujcka).size(), 1u);
}

// The second run's row of Bílá is refused: the refusal is shown, the run's other row replaces
// the first run's, and Bílá has none (the certificate of Adam is not lost with hers).
TEST_F(CDBSestavyPrijemSSPTest, ARefusedRowIsShownAndTheOtherRowsAreWritten)
{
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy,
                                                 {prijem(4, "Adam Petr", 2010, 1, 30000)});
    sql(QStringLiteral("CREATE TRIGGER prijem_odmitnout BEFORE INSERT ON ZSEST_PRIJEM_SSP WHEN "
                       "NEW.pracovnik_id = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_handler.errors.clear();
    EXPECT_NO_THROW(CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(
        kLstPrijmy, {prijem(4, "Adam Petr", 2010, 2, 1), prijem(5, "Bílá Jana", 2010, 2, 2)}));
    EXPECT_FALSE(m_handler.errors.empty());
    const std::vector<CAoPrijemSSPRadek> radky = nacist(kLstPrijmy);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].pracovnik_id, 4);
    EXPECT_EQ(radky[0].ctvrtleti, 2);
    m_handler.errors.clear();
}

// Whatever their number, the rows are each stored once, in the order of the run (the table's
// row numbers), with their own values; a row refused among them is the only one missing.
TEST_F(CDBSestavyPrijemSSPTest, EveryRowOfALongRunIsStoredOnceInItsOrder)
{
    const auto radky = [](int pocet, qint32 prvni) {
        std::vector<CAoPrijemSSPRadek> vysledek;
        for (int i = 0; i < pocet; ++i)
            vysledek.push_back(prijem(prvni + i, "Zaměstnanec", 2010, 0, 1000 + prvni + i));
        return vysledek;
    };
    // pracovnik_id:prijem_hrmes of the stored rows of the list by row number
    const auto ulozene = [&] {
        QSqlQuery q(m_data.GetDatabase().connection());
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT pracovnik_id, prijem_hrmes, uplne_jmeno FROM ZSEST_PRIJEM_SSP WHERE "
            "kod_lst = 24 ORDER BY rowid")));
        QStringList vysledek;
        while (q.next()) {
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("Zaměstnanec"));
            vysledek << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
        }
        return vysledek;
    };
    const auto ocekavane = [](int pocet, qint32 prvni) {
        QStringList vysledek;
        for (int i = 0; i < pocet; ++i)
            vysledek << QStringLiteral("%1:%2").arg(prvni + i).arg(1000 + prvni + i);
        return vysledek;
    };
    for (const int pocet : {1, 31, 32, 33, 64, 65, 97, 200}) {
        SCOPED_TRACE(pocet);
        CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy, radky(pocet, 100));
        EXPECT_EQ(ulozene(), ocekavane(pocet, 100));
    }
    sql(QStringLiteral("CREATE TRIGGER prijem_odmitnout BEFORE INSERT ON ZSEST_PRIJEM_SSP WHEN "
                       "NEW.pracovnik_id = 1040 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    for (const int pocet : {41, 70}) {
        SCOPED_TRACE(pocet);
        EXPECT_NO_THROW(
            CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy, radky(pocet, 1000)));
        QStringList bezOdmitnuteho = ocekavane(pocet, 1000);
        bezOdmitnuteho.removeAll(QStringLiteral("1040:2040"));
        EXPECT_EQ(ulozene(), bezOdmitnuteho);
    }
    m_handler.errors.clear();
}

TEST_F(CDBSestavyPrijemSSPTest, TheYearsAndQuartersOfTheIncomeRecords)
{
    std::map<qint32, QString> roky{{1, QStringLiteral("x")}};
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijmySSPRoky(roky);
    EXPECT_TRUE(roky.empty());
    // November 2009 is in the fourth quarter, February and March 2010 in the first.
    m_data.InsertPrijmySSP(1, 4, CAoPrijmySSPS(CAoObdobi(11, 2009), 1, 20000, 0, 0));
    m_data.InsertPrijmySSP(1, 4, CAoPrijmySSPS(CAoObdobi(2, 2010), 1, 20000, 0, 0));
    m_data.InsertPrijmySSP(1, 5, CAoPrijmySSPS(CAoObdobi(3, 2010), 1, 20000, 0, 0));
    // Employee 3's December 2011 comes first in the table's key order; another firm's May 2008
    // (second quarter) is not this firm's.
    m_data.InsertPrijmySSP(1, 3, CAoPrijmySSPS(CAoObdobi(12, 2011), 1, 20000, 0, 0));
    m_data.InsertPrijmySSP(2, 4, CAoPrijmySSPS(CAoObdobi(5, 2008), 1, 20000, 0, 0));
    const auto obdobiFirmy = [&] {
        CDBSestavyPrijemSSP(m_sestavy).LoadPrijmySSPRoky(roky);
        EXPECT_EQ(roky, (std::map<qint32, QString>{{2009, {}}, {2010, {}}, {2011, {}}}));
        std::map<qint32, QString> ctvrtleti;
        CDBSestavyPrijemSSP(m_sestavy).LoadPrijmySSPCtvrtleti(ctvrtleti);
        EXPECT_EQ(ctvrtleti,
                  (std::map<qint32, QString>{
                      {2009 * 65536 + 4, {}}, {2010 * 65536 + 1, {}}, {2011 * 65536 + 4, {}}}));
    };
    obdobiFirmy();
    // The same with the other firm's record below this firm's number, and with none: the
    // firm's records alone are then read without the key's index.
    m_data.DeletePrijmySSP(2, 4);
    m_data.InsertPrijmySSP(0, 4, CAoPrijmySSPS(CAoObdobi(6, 2007), 1, 20000, 0, 0));
    obdobiFirmy();
    m_data.DeletePrijmySSP(0, 4);
    obdobiFirmy();
}

// The rows a yearly income confirmation of 10 000 employees leaves (a row per employee summed
// from his twelve months) against raw prepared inserts of the same rows; run by hand.
TEST_F(CDBSestavyPrijemSSPTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kPracovniku = 10000;
    std::vector<CAoPrijemSSPRadek> radky;
    for (int p = 1; p <= kPracovniku; ++p) {
        CAoPrijemSSPRadek r = prijem(p, "Novák Jan", 2009, 0, 12 * 20000);
        r.texty = QStringLiteral("Novák\nJan\n\n\n800101/1234\n");
        r.pomer = {QString(), QStringLiteral(" 1. 1.2009\t31.12.2009\t"),
                   QStringLiteral(" 1. 1.2009"), QStringLiteral("31.12.2009")};
        radky.push_back(r);
    }
    QElapsedTimer hodiny;
    hodiny.start();
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(kLstPrijmy, radky);
    const qint64 zapis = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_PRIJEM_SSP"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO ZSEST_PRIJEM_SSP (firma_id,uzivatel_id,kod_lst,pracovnik_id,rok,"
            "ctvrtleti,prijem_hrmes,prijem_dalsi,prijem_cistmes,dnp_pohyblive,nahrzp,"
            "uplne_jmeno,texty,utvar_nazev,pomer_text) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (const CAoPrijemSSPRadek& r : radky) {
            const QVariantList hodnoty = {1,
                                          8,
                                          kLstPujcka,
                                          r.pracovnik_id,
                                          r.rok,
                                          r.ctvrtleti,
                                          r.prijem_hrmes,
                                          0,
                                          r.prijem_cistmes,
                                          0,
                                          r.nahrzp,
                                          r.uplne_jmeno,
                                          r.texty,
                                          QString(),
                                          QStringLiteral("\n 1. 1.2009\t31.12.2009\t")};
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("income rows %lld ms, raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(zapis), static_cast<long long>(surove),
                surove > 0 ? double(zapis) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("income rows", double(zapis), sqlite);
    EXPECT_EQ(nacist(kLstPrijmy).size(), std::size_t(kPracovniku));
}

} // namespace
