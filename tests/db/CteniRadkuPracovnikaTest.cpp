// An employee's rows read by the columns a table binding reads, without a recordset: the rows
// and order of the recordset opened by the firm and the employee, each value converted as the
// binding reads it from the recordset, from the database or from a block read ahead.

#include "ZamestnanciTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoBlokPracovniku.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/recordsets/CDaoPPomer.h"
#include "db/recordsets/PrijmyRecordsets.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// A reading of PRIJMY_SSP into members of other types than the table's, so that every
// conversion of a read shows.
struct PrijemCteny
{
    quint16 mesic = 0;
    qint32 vzspoj = 0;
    qint32 prijem = 0;
    qint64 dnp = 0;
    QString nahrzp;
    bool operator==(const PrijemCteny&) const = default;
};

struct VazbaPrijmuCteneho
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("mesic", r.mesic);
        p("vzspoj", r.vzspoj);
        p("prijem", r.prijem);
        p("dnp", r.dnp);
        p("nahrzp", r.nahrzp);
    }
};

const auto& tabulkaPrijmuCteneho()
{
    return TabulkaRadku<PrijemCteny, VazbaPrijmuCteneho, "PRIJMY_SSP">();
}

// A reading of whole numbers alone, two of them from the narrower columns of the year
// (SMALLINT) and the quarter (TINYINT), so that each value is cut to its column's width.
struct CislaCtena
{
    qint32 rok = 0;
    qint32 ctvrtleti = 0;
    qint32 prijem = 0;
    qint64 dnp = 0;
    bool operator==(const CislaCtena&) const = default;
};

struct VazbaCiselCtenych
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("rok", r.rok);
        p("ctvrtleti", r.ctvrtleti);
        p("prijem", r.prijem);
        p("dnp", r.dnp);
    }
};

const auto& tabulkaCiselCtenych()
{
    return TabulkaRadku<CislaCtena, VazbaCiselCtenych, "PRIJMY_SSP">();
}

// A reading of a relation's texts and dates, the columns a row read row by row makes alone.
struct PomerCteny
{
    QString pompopis;
    QString funkce;
    COleDateTime praczac;
    COleDateTime prackon;
    qint32 priorit = 0;
};

struct VazbaPomeruCteneho
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("pompopis", r.pompopis);
        p("funkce", r.funkce);
        p("praczac", r.praczac);
        p("prackon", r.prackon);
        p("priorit", r.priorit);
    }
};

const auto& tabulkaPomeruCteneho()
{
    return TabulkaRadku<PomerCteny, VazbaPomeruCteneho, "PPOMER">();
}

// A date as its status and value, so that an invalid or empty one compares too.
QString popisData(const COleDateTime& d)
{
    return QStringLiteral("%1:%2").arg(int(d.GetStatus())).arg(d.GetValue());
}

QStringList popisPomeru(const std::vector<PomerCteny>& radky)
{
    QStringList popis;
    for (const PomerCteny& r : radky)
        popis << QStringList{r.pompopis,
                             r.funkce,
                             popisData(r.praczac),
                             popisData(r.prackon),
                             QString::number(r.priorit),
                             r.funkce.isNull() ? QStringLiteral("null") : QString()}
                     .join(u'|');
    return popis;
}

class CteniRadkuPracovnikaTest : public DataSetTest
{
protected:
    // Employees 100 and 101 with incomes of 2010 entered out of the months' order.
    void SetUp() override
    {
        DataSetTest::SetUp();
        zapis([&] {
            for (const qint32 p : {101, 100})
                for (const quint8 m : {5, 1, 3})
                    m_data.InsertPrijmySSP(
                        kFirma, p, CAoPrijmySSPS(CAoObdobi(m, 2010), m, 1000 * p + m, 2, 0));
        });
    }

    // The employee's rows read by `tabulka` from a recordset opened by the firm and the
    // employee, as the engine's loads read: by the values alone.
    template <class Recordset, class Tabulka>
    auto zRecordsetu(const Tabulka& tabulka, qint32 pracovnik)
    {
        Recordset rs(&m_data.GetDatabase());
        rs.SetJenHodnoty(true);
        m_data.OpenByPracovnik(rs, kFirma, pracovnik);
        std::vector<decltype(tabulka.Nacti(rs))> radky;
        for (; !rs.IsEOF(); rs.MoveNext())
            radky.push_back(tabulka.Nacti(rs));
        return radky;
    }

    std::vector<PrijemCteny> zRecordsetu(qint32 pracovnik)
    {
        return zRecordsetu<CDaoPrijmySSP>(tabulkaPrijmuCteneho(), pracovnik);
    }

    std::vector<PrijemCteny> bezRecordsetu(qint32 pracovnik)
    {
        std::vector<PrijemCteny> radky;
        EXPECT_TRUE(tabulkaPrijmuCteneho().NactiPracovnika(
            m_data, "pracovnik_id", kFirma, pracovnik,
            [&radky](PrijemCteny&& r) { radky.push_back(std::move(r)); }));
        return radky;
    }

    // Employee 100's rows read by `tabulka` without a recordset, given to `popis`: each read
    // row by row (as each row is the current one) gives `ocekavane`, and so does each read from
    // a block read ahead, of its rows kept by their types and of its select held open, each
    // served by the block's one select.
    template <class Tabulka, class Popis, class Ocekavane>
    void overitCteniBezRecordsetu(const Tabulka& tabulka, Popis popis, const Ocekavane& ocekavane)
    {
        const auto cist = [&](bool poRadcich) {
            std::vector<typename Ocekavane::value_type> radky;
            const auto vzit = [&radky](typename Ocekavane::value_type&& r) {
                radky.push_back(std::move(r));
            };
            EXPECT_TRUE(
                poRadcich
                    ? tabulka.NactiPracovnikaPoRadcich(m_data, "pracovnik_id", kFirma, 100, vzit)
                    : tabulka.NactiPracovnika(m_data, "pracovnik_id", kFirma, 100, vzit));
            return popis(radky);
        };
        EXPECT_EQ(cist(true), popis(ocekavane));
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        for (const bool poRadcich : {false, true}) {
            SCOPED_TRACE(poRadcich);
            CDaoBlokPracovniku blok(m_data.GetDatabase(), kFirma, {100, 101});
            blok.SetPocitatRadky(true);
            const qint64 pred = m_data.GetDatabase().GetStatementCount();
            EXPECT_EQ(cist(poRadcich), popis(ocekavane));
            EXPECT_EQ(m_data.GetDatabase().GetStatementCount() - pred, 1);
        }
    }

    // Row by row, each row handed over while it is the current one.
    std::vector<PrijemCteny> poRadcich(qint32 pracovnik)
    {
        std::vector<PrijemCteny> radky;
        EXPECT_TRUE(tabulkaPrijmuCteneho().NactiPracovnikaPoRadcich(
            m_data, "pracovnik_id", kFirma, pracovnik,
            [&radky](PrijemCteny&& r) { radky.push_back(std::move(r)); }));
        return radky;
    }
};

TEST_F(CteniRadkuPracovnikaTest, TheRowsAndValuesAreThoseOfTheRecordsetRead)
{
    // Values no binding writes: past 32 bits, a real in a whole-number column, a text, NULL.
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET prijem=5000000007, dnp=2.5, vzspoj='12x', "
                       "nahrzp=NULL WHERE pracovnik_id=100 AND mesic=%1")
            .arg(GetObdobiKod(CAoObdobi(3, 2010))));
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET prijem=-7.75, nahrzp=-3 WHERE pracovnik_id=100 "
                       "AND mesic=%1")
            .arg(GetObdobiKod(CAoObdobi(5, 2010))));
    const std::vector<PrijemCteny> ocekavane = zRecordsetu(100);
    ASSERT_EQ(ocekavane.size(), 3u);
    // The months in their order, January's row as written: 1000 * 100 + 1.
    EXPECT_EQ(ocekavane[0].mesic, GetObdobiKod(CAoObdobi(1, 2010)));
    EXPECT_EQ(ocekavane[0].prijem, 100001);
    EXPECT_EQ(ocekavane[0].nahrzp, QStringLiteral("0"));
    EXPECT_EQ(ocekavane[2].mesic, GetObdobiKod(CAoObdobi(5, 2010)));
    EXPECT_EQ(ocekavane[2].nahrzp, QStringLiteral("-3"));
    EXPECT_EQ(bezRecordsetu(100), ocekavane);
    EXPECT_EQ(bezRecordsetu(101), zRecordsetu(101));
    EXPECT_TRUE(bezRecordsetu(102).empty());
    // Row by row each column's value follows one of another kind (a whole number after a
    // text, a real after a whole number) and the same again.
    EXPECT_EQ(poRadcich(100), ocekavane);
    EXPECT_EQ(poRadcich(101), zRecordsetu(101));
    EXPECT_TRUE(poRadcich(102).empty());

    // From a block read ahead for a walk that only reads: one select for both employees.
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    const std::vector<PrijemCteny> ocekavane101 = zRecordsetu(101);
    {
        CDaoBlokPracovniku blok(m_data.GetDatabase(), kFirma, {100, 101});
        blok.SetPocitatRadky(true);
        const qint64 pred = m_data.GetDatabase().GetStatementCount();
        EXPECT_EQ(bezRecordsetu(100), ocekavane);
        EXPECT_EQ(bezRecordsetu(101), ocekavane101);
        EXPECT_EQ(m_data.GetDatabase().GetStatementCount() - pred, 1);
        // Handed over once: asked again, the rows come from the database, as they are.
        EXPECT_EQ(bezRecordsetu(100), ocekavane);
        EXPECT_EQ(m_data.GetDatabase().GetStatementCount() - pred, 2);
    }
    // A pay run's block keeps the rows it read: each employee's, asked again, and between
    // them a recordset's read of the same rows, are the rows as read, from the block's
    // selects of the first round (one for each of the two selects).
    CDaoBlokPracovniku blok(m_data.GetDatabase(), kFirma, {100, 101});
    qint64 pred = m_data.GetDatabase().GetStatementCount();
    for (const qint64 selectu : {2, 0}) {
        SCOPED_TRACE(selectu);
        EXPECT_EQ(bezRecordsetu(100), ocekavane);
        EXPECT_EQ(zRecordsetu(100), ocekavane);
        EXPECT_EQ(bezRecordsetu(101), ocekavane101);
        EXPECT_EQ(m_data.GetDatabase().GetStatementCount() - pred, selectu);
        pred = m_data.GetDatabase().GetStatementCount();
    }
}

TEST_F(CteniRadkuPracovnikaTest, ABlockReadRowByRowGivesEachEmployeeTheRowsOfHisOwnSelect)
{
    // Beside 100 and 101: 102 and 104 without records, 103 and 105 with two each; firm 2 has
    // records of 102 and 103 as well, which no read of firm 1 may give.
    zapis([&] {
        for (const qint32 p : {105, 103})
            for (const quint8 m : {7, 2})
                m_data.InsertPrijmySSP(kFirma, p,
                                       CAoPrijmySSPS(CAoObdobi(m, 2010), m, 1000 * p + m, 0, 1));
        for (const qint32 p : {102, 103})
            m_data.InsertPrijmySSP(kFirma + 1, p, CAoPrijmySSPS(CAoObdobi(4, 2010), 4, 999, 0, 0));
    });
    std::map<qint32, std::vector<PrijemCteny>> ocekavane;
    for (qint32 p = 100; p <= 105; ++p)
        ocekavane[p] = zRecordsetu(p);
    ASSERT_EQ(ocekavane[103].size(), 2u);
    // February first: 1000 * 103 + 2, then July.
    EXPECT_EQ(ocekavane[103][0].prijem, 103002);
    EXPECT_EQ(ocekavane[103][1].prijem, 103007);
    EXPECT_TRUE(ocekavane[102].empty());

    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    {
        // 101 is never asked for (as when his open stops early): the read of 103 passes over
        // his rows and 102's none. One select serves the block.
        CDaoBlokPracovniku blok(databaze, kFirma, {100, 101, 102, 103});
        blok.SetPocitatRadky(true);
        const qint64 pred = databaze.GetStatementCount();
        EXPECT_EQ(poRadcich(100), ocekavane[100]);
        EXPECT_EQ(poRadcich(102), ocekavane[102]);
        EXPECT_EQ(poRadcich(103), ocekavane[103]);
        EXPECT_EQ(databaze.GetStatementCount() - pred, 1);
        // Asked after a later one, or again, an employee is read from the database.
        EXPECT_EQ(poRadcich(101), ocekavane[101]);
        EXPECT_EQ(poRadcich(103), ocekavane[103]);
        EXPECT_EQ(databaze.GetStatementCount() - pred, 3);
        // Outside the block, or another firm: the employee's own select.
        EXPECT_EQ(poRadcich(105), ocekavane[105]);
    }
    {
        // The next block starts where the last ended: its first employee has no records, its
        // last is the last row of the firm's table.
        CDaoBlokPracovniku blok(databaze, kFirma, {104, 105});
        blok.SetPocitatRadky(true);
        EXPECT_EQ(poRadcich(104), ocekavane[104]);
        EXPECT_EQ(poRadcich(105), ocekavane[105]);
    }
    {
        // A record written while the block lives is read: the block's select, which stands on
        // 105's February by then, no longer serves.
        CDaoBlokPracovniku blok(databaze, kFirma, {103, 105});
        blok.SetPocitatRadky(true);
        EXPECT_EQ(poRadcich(103), ocekavane[103]);
        m_data.InsertPrijmySSP(kFirma, 105, CAoPrijmySSPS(CAoObdobi(1, 2010), 1, 105001, 0, 1));
        const std::vector<PrijemCteny> radky = poRadcich(105);
        ASSERT_EQ(radky.size(), 3u);
        EXPECT_EQ(radky[0].prijem, 105001);
        EXPECT_EQ(radky[1], ocekavane[105][0]);
    }
}

TEST_F(CteniRadkuPracovnikaTest, AWholeNumberRowReadRowByRowIsCutAsTheRecordsetCutsIt)
{
    // January as stored; March past the widths of its year and quarter (70 000 is 4 464 in
    // 16 bits, 300 is 44 in 8), its income NULL; May's benefits a real, not a whole number.
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET rok=70000, ctvrtleti=300, prijem=NULL, "
                       "dnp=6000000000 WHERE pracovnik_id=100 AND mesic=%1")
            .arg(GetObdobiKod(CAoObdobi(3, 2010))));
    sql(QStringLiteral("UPDATE PRIJMY_SSP SET dnp=2.5 WHERE pracovnik_id=100 AND mesic=%1")
            .arg(GetObdobiKod(CAoObdobi(5, 2010))));
    const std::vector<CislaCtena> ocekavane =
        zRecordsetu<CDaoPrijmySSP>(tabulkaCiselCtenych(), 100);
    ASSERT_EQ(ocekavane.size(), 3u);
    EXPECT_EQ(ocekavane[0], (CislaCtena{2010, 1, 100001, 2}));
    // 6 000 000 000 is a column of 32 bits: 6 000 000 000 - 2^32 = 1 705 032 704.
    EXPECT_EQ(ocekavane[1], (CislaCtena{4464, 44, 0, 1705032704}));
    EXPECT_EQ(ocekavane[2].rok, 2010);
    EXPECT_EQ(ocekavane[2].prijem, 100005);
    overitCteniBezRecordsetu(
        tabulkaCiselCtenych(), [](const std::vector<CislaCtena>& radky) { return radky; },
        ocekavane);
}

TEST_F(CteniRadkuPracovnikaTest, TextsAndDatesReadRowByRowAreThoseOfTheRecordsetRead)
{
    zapis([&] {
        for (const quint16 cislo : {1, 2, 3}) {
            CAoPracPomerS pomer(cislo);
            pomer.pompopis = QStringLiteral("Poměr %1").arg(cislo);
            pomer.praczac = InitDatum(2005, cislo, 1);
            pomer.priorit = qint16(cislo);
            m_data.InsertPomer(kFirma, 100, pomer);
        }
    });
    // Values no binding writes: a whole number and a real in the texts, a text that is no
    // date, a whole number and bytes in the dates; an empty text and a date as a text.
    sql(QStringLiteral("UPDATE PPOMER SET pompopis=123, funkce=2.5, praczac='xyz', "
                       "prackon=X'0102' WHERE pracovnik_id=100 AND cislo_pp=2"));
    sql(QStringLiteral("UPDATE PPOMER SET pompopis='', funkce='Žluťoučký', praczac=20, "
                       "prackon='2010-06-30 00:00:00' WHERE pracovnik_id=100 AND cislo_pp=3"));
    const std::vector<PomerCteny> ocekavane = zRecordsetu<CDaoPPomer>(tabulkaPomeruCteneho(), 100);
    ASSERT_EQ(ocekavane.size(), 3u);
    EXPECT_EQ(ocekavane[0].pompopis, QStringLiteral("Poměr 1"));
    EXPECT_TRUE(ocekavane[0].funkce.isEmpty());
    EXPECT_EQ(ocekavane[0].praczac, InitDatum(2005, 1, 1));
    EXPECT_EQ(ocekavane[1].pompopis, QStringLiteral("123"));
    EXPECT_EQ(ocekavane[1].funkce, QStringLiteral("2.5"));
    EXPECT_EQ(ocekavane[1].praczac.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(ocekavane[2].funkce, QStringLiteral("Žluťoučký"));
    EXPECT_EQ(ocekavane[2].prackon, InitDatum(2010, 6, 30));
    EXPECT_EQ(ocekavane[2].priorit, 3);
    overitCteniBezRecordsetu(tabulkaPomeruCteneho(), popisPomeru, ocekavane);
}

TEST_F(CteniRadkuPracovnikaTest, TheEnginesLoadsGiveTheStoredRecordsInTheirKeyOrder)
{
    zapis([&] {
        for (const quint16 cislo : {3, 1, 2}) {
            CAoPracPomerS pomer(cislo);
            pomer.pompopis = QStringLiteral("Poměr %1").arg(cislo);
            pomer.praczac = InitDatum(2005, cislo, 1);
            m_data.InsertPomer(kFirma, 100, pomer);
        }
    });
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), kFirma, {100, 101});
    blok.SetPocitatRadky(true);
    ASSERT_TRUE(m_data.LoadPomery(kFirma, 100, m_stroj));
    ASSERT_EQ(m_stroj.pomery.size(), 3u);
    for (quint16 i = 0; i < 3; ++i) {
        EXPECT_EQ(int(m_stroj.pomery[i].cislo_pp), i + 1);
        EXPECT_EQ(m_stroj.pomery[i].pompopis, QStringLiteral("Poměr %1").arg(i + 1));
        EXPECT_EQ(m_stroj.pomery[i].praczac, InitDatum(2005, quint16(i + 1), 1));
    }
    EXPECT_FALSE(m_data.LoadPomery(kFirma, 101, m_stroj));
    m_data.LoadPrijmySSP(kFirma, 101, m_stroj);
    // January, March and May of 2010 as entered for 101: 101 001, 101 003, 101 005.
    const std::vector<CAoPrijmySSPS> prijmy{CAoPrijmySSPS(CAoObdobi(1, 2010), 1, 101001, 2, 0),
                                            CAoPrijmySSPS(CAoObdobi(3, 2010), 3, 101003, 2, 0),
                                            CAoPrijmySSPS(CAoObdobi(5, 2010), 5, 101005, 2, 0)};
    EXPECT_EQ(m_stroj.prijmySSP, prijmy);
}

} // namespace
