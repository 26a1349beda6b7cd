// Writing the changes of deductions: rows of SRAZKA of a month, or copies of the items of an
// earlier month carried into the current one.

#include "payroll/engine/CBoSrazkyZapis.h"

#include "../PayrollTestSupport.h"
#include "common/CBoSrazkaS.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoTransScopeGuard.h"

#include <list>
#include <stdexcept>

namespace {

// The raw INSERT in the last test repeats this number as the literal 100, so change both together;
// otherwise the planted row belongs to another employee and need not collide with the save.
constexpr qint32 kSrazkyZapisPracovnik = 100;

// Only the arguments that the tests vary are parameters. The fixed 0x0100 ends up in informace, so
// a copy carrying the correction bit 0x0001 reads back as 0x0101.
CBoSrazkaS srazkyZapisPolozka(quint16 kod, quint8 cislo, qint32 hodnota, quint8 zpusob = 0,
                              qint32 cil = 0)
{
    return CBoSrazkaS(CAoObdobi(12, 2009), zpusob, cil, 300, 0,
                      QStringLiteral("Exekuce\nÚřad\nč. j. 12/09\n"), hodnota, 0, 0, 0, 0, 0, 0, 0,
                      0x0100, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

// An open firm processing March 2009.
class CBoSrazkyZapisTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // March 2009 becomes the current period, stored in the mesic column as 903: (2009 - 2000)
        // * 100 + 3. Expected rows of writers built with month 0 depend on it.
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
    }

    // These checks run after each test, including the one whose save throws, so a scope left open
    // or abandoned on any path fails here.
    void TearDown() override
    {
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
        EXPECT_EQ(m_data.GetTransScope().GetAbandonedScopes(), 0);
        PeriodStateTest::TearDown();
    }

    // "mesic:kod:cislo:hodnota" of every SRAZKA row, in key order.
    QString srazky()
    {
        // With no rows group_concat yields NULL, which toString turns into the empty string
        // compared with QString(). A row with a NULL hodnota would drop out unnoticed, as || with
        // NULL gives NULL.
        return value("SELECT group_concat(r, ' ') FROM (SELECT mesic || ':' || kod || ':' || "
                     "cislo || ':' || hodnota AS r FROM SRAZKA ORDER BY mesic, odkud, kod, cislo)")
            .toString();
    }
    // "adresa_id|bspoj_id|org_id" of the one row, NULL as "-".
    QString odkazy()
    {
        return value("SELECT ifnull(adresa_id, '-') || '|' || ifnull(bspoj_id, '-') || '|' || "
                     "ifnull(org_id, '-') FROM SRAZKA")
            .toString();
    }
};

} // namespace

TEST_F(CBoSrazkyZapisTest, RowsOfTheMonthGivenOrOfTheCurrentPeriod)
{
    // The radek text is the key part of the expected row; the amount is appended at each step,
    // giving 903:5100:1:150000 after the insert and 903:5100:1:125000 after the update.
    const struct
    {
        quint16 mesic;
        quint8 odkud;
        const char* radek;
    } cases[] = {
        {0, 0, "903:5100:1:"},
        // A month given wins over any origin.
        {812, 3, "812:5100:1:"},
        {812, 200, "812:5100:1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesic);
        CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, c.mesic, c.odkud);
        const CBoSrazkaS stara = srazkyZapisPolozka(5100, 1, 150000, 3, 17);
        zapis.DbInsert(stara);
        EXPECT_EQ(srazky(), c.radek + QStringLiteral("150000"));
        EXPECT_EQ(odkazy(), QStringLiteral("-|17|-"));
        // Each write is committed by its own scope: another connection sees it.
        EXPECT_EQ(SideConnection(m_path).value("SELECT count(*) FROM SRAZKA").toInt(), 1);

        CBoSrazkaS nova = stara;
        nova.hodnota = 125000;
        // Going from way 3 with target 17 to way 5 with target 4 moves the link to another column.
        // The update has to clear bspoj_id as well as fill org_id, or the result would be -|17|4.
        nova.SetZpusob(5, 4);
        nova.minhod = 400;
        nova.poznamka = QStringLiteral("Srážka\n\n\n");
        zapis.DbUpdate(nova, stara);
        EXPECT_EQ(srazky(), c.radek + QStringLiteral("125000"));
        EXPECT_EQ(odkazy(), QStringLiteral("-|-|4"));
        EXPECT_EQ(value("SELECT minhod || '|' || zpusob || '|' || poznamka FROM SRAZKA"),
                  QStringLiteral("400|5|Srážka\n\n\n"));

        // Emptying the table also prepares the next case, whose row count and link check expect a
        // single row.
        zapis.DbDelete(nova);
        EXPECT_EQ(srazky(), QString());
    }
}

TEST_F(CBoSrazkyZapisTest, TheLinkGoesToTheColumnItsWayNames)
{
    // Ways 4 and 5 share org_id. Way 1 stores no link even with target 17, and target 0 is stored
    // as NULL rather than as 0.
    const struct
    {
        quint8 zpusob;
        qint32 cil;
        const char* odkazy;
    } cases[] = {
        {2, 5, "5|-|-"}, {3, 17, "-|17|-"}, {4, 9, "-|-|9"},
        {5, 9, "-|-|9"}, {1, 17, "-|-|-"},  {3, 0, "-|-|-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zpusob);
        CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, 903, 0);
        const CBoSrazkaS srazka = srazkyZapisPolozka(5100, 1, 1000, c.zpusob, c.cil);
        zapis.DbInsert(srazka);
        EXPECT_EQ(odkazy(), QString::fromLatin1(c.odkazy));
        zapis.DbDelete(srazka);
    }
}

TEST_F(CBoSrazkyZapisTest, AnUpdateKeepsTheLoadedExtraAmount)
{
    CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, 0, 0);
    CBoSrazkaS stara = srazkyZapisPolozka(5100, 1, 1000);
    stara.exthod = 777; // the writer never stores it
    zapis.DbInsert(stara);
    EXPECT_EQ(value("SELECT ifnull(exthod, 0) FROM SRAZKA").toInt(), 0);
    // The amount is set behind the writer's back, so 4200 differs from both the 777 in the old
    // item and the 1 in the new one. Whichever value survives the update shows where it came from.
    sql("UPDATE SRAZKA SET exthod = 4200");

    CBoSrazkaS nova = stara;
    nova.hodnota = 2000;
    nova.exthod = 1;
    zapis.DbUpdate(nova, stara);
    EXPECT_EQ(value("SELECT hodnota || '|' || exthod FROM SRAZKA").toString(),
              QStringLiteral("2000|4200"));
}

TEST_F(CBoSrazkyZapisTest, AnEarlierMonthCopiesInsertedItemsAndMonthItemsOnly)
{
    std::list<CBoSrazkaS> opravy;
    // Month 0 with origin 2 sends the copies to the list instead of the table, which stays empty
    // to the end of the test.
    CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, 0, 2, &opravy);

    // A change or a removal of a 5xxx deduction adds nothing.
    const CBoSrazkaS stara = srazkyZapisPolozka(5100, 1, 1000, 3, 17);
    CBoSrazkaS nova = stara;
    nova.hodnota = 1500;
    zapis.DbUpdate(nova, stara);
    zapis.DbDelete(stara);
    EXPECT_TRUE(opravy.empty());

    // Its insertion adds the whole item (no difference) with the correction bit.
    zapis.DbInsert(nova);
    // An assertion that stops the test is needed here, because front() on an empty list is
    // undefined.
    ASSERT_EQ(opravy.size(), 1u);
    EXPECT_EQ(opravy.front().odkud, 2);
    EXPECT_EQ(opravy.front().informace, 0x0101);
    EXPECT_EQ(opravy.front().hodnota, 1500);
    EXPECT_EQ(opravy.front().cil, 17);
    EXPECT_EQ(opravy.front().poznamka, stara.poznamka);

    // Month items: the new item with the bit set, a removed one with it cleared.
    CBoSrazkaS mesicni = srazkyZapisPolozka(6060, 1, 10);
    // The old item has bit 0x0001 set and the changed one lacks it, so both directions show: the
    // removal turns 0x0011 into 0x0010, the update turns 0x0010 into 0x0011.
    mesicni.informace = 0x0011;
    CBoSrazkaS zmenena = mesicni;
    zmenena.hodnota = 25;
    zmenena.informace = 0x0010;
    zapis.DbUpdate(zmenena, mesicni);
    // A second writer with origin 1 shares the same list. Its copy is added last yet must come
    // first, since the list is ordered by origin before code and number.
    CBoSrazkyZapis(kSrazkyZapisPracovnik, 0, 1, &opravy).DbDelete(mesicni);
    QStringList klice;
    for (const CBoSrazkaS& p : opravy)
        klice << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(p.odkud)
                     .arg(p.kod)
                     .arg(p.cislo)
                     .arg(p.hodnota)
                     .arg(p.informace, 0, 16);
    EXPECT_EQ(klice.join(' '), QStringLiteral("1:6060:1:10:10 2:5100:1:1500:101 2:6060:1:25:11"));

    // A second insertion finds its key in the list: the list stays as it is.
    nova.hodnota = 9;
    // The amount 9 is dropped: the entry with origin 2, code 5100 and number 1 already exists and
    // keeps its 1500.
    zapis.DbInsert(nova);
    EXPECT_EQ(opravy.size(), 3u);
    EXPECT_EQ(FindMzda(opravy, 2, 5100, 1)->hodnota, 1500);
    EXPECT_EQ(srazky(), QString());
}

TEST_F(CBoSrazkyZapisTest, OtherOriginsOfMonthZeroChangeNothing)
{
    std::list<CBoSrazkaS> opravy;
    // Code 6060 is one that origins 1 and 2 do copy on update and delete, so an empty list here is
    // due to the origin and not to the code.
    const CBoSrazkaS srazka = srazkyZapisPolozka(6060, 1, 100);
    for (quint8 odkud : {quint8(13), quint8(100), quint8(255)}) {
        CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, 0, odkud, &opravy);
        zapis.DbInsert(srazka);
        zapis.DbUpdate(srazka, srazkyZapisPolozka(6060, 1, 50));
        zapis.DbDelete(srazka);
    }
    EXPECT_TRUE(opravy.empty());
    EXPECT_EQ(srazky(), QString());

    // A copy needs the list it goes to.
    EXPECT_THROW(CBoSrazkyZapis(kSrazkyZapisPracovnik, 0, 4).DbInsert(srazka), std::logic_error);
}

TEST_F(CBoSrazkyZapisTest, AFailingWriteInTheMiddleLeavesTheMonthAsItWas)
{
    std::list<CBoSrazkaS> puvodni;
    InsertSrazka(puvodni, srazkyZapisPolozka(4100, 1, 100));
    InsertSrazka(puvodni, srazkyZapisPolozka(5100, 1, 200, 3, 17));
    InsertSrazka(puvodni, srazkyZapisPolozka(5200, 1, 300));
    CBoSrazkyZapis zapis(kSrazkyZapisPracovnik, 0, 0);
    {
        // The outer scope makes the whole save one unit. With an empty list as the old state,
        // SaveMzdyRozdil sees every item as new and inserts all three.
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        SaveMzdyRozdil(puvodni, std::list<CBoSrazkaS>(), zapis);
        scope.Commit();
    }
    ASSERT_EQ(srazky(), QStringLiteral("903:4100:1:100 903:5100:1:200 903:5200:1:300"));

    // Another program stored the row of the item that the save inserts last.
    sql("INSERT INTO SRAZKA (firma_id, pracovnik_id, mesic, odkud, kod, cislo, hodnota) "
        "VALUES (1, 100, 903, 0, 5300, 1, 1)");
    std::list<CBoSrazkaS> prace = puvodni;
    prace.front().hodnota = 999;           // 4100 updated first
    prace.erase(std::next(prace.begin())); // then 5100 deleted
    // Number 0 asks for a free one; the item becomes 5300:1, the key of the row planted above, so
    // its insert fails after the update and the delete have already run.
    InsertSrazka(prace, srazkyZapisPolozka(5300, 0, 400));
    EXPECT_THROW(
        {
            CDaoTransScopeGuard scope(m_data.GetTransScope());
            SaveMzdyRozdil(prace, puvodni, zapis);
            scope.Commit();
        },
        CDaoProgramEnd);
    // The failure is reported exactly once, although it passes through nested scopes.
    EXPECT_EQ(m_handler.programEnds, 1);
    EXPECT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    // Leaving the outer scope by the exception skips Commit and undoes the earlier steps: 4100 is
    // back at 100 instead of 999 and 5100 exists again. The planted row, stored outside that
    // scope, keeps its amount 1.
    EXPECT_EQ(srazky(), QStringLiteral("903:4100:1:100 903:5100:1:200 903:5200:1:300 "
                                       "903:5300:1:1"));
    // The restored row must keep its link too, which the key and amount alone would not show.
    EXPECT_EQ(value("SELECT bspoj_id FROM SRAZKA WHERE kod = 5100").toInt(), 17);
}
