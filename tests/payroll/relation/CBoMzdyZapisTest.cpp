// Writing the changes of wage items: rows of MZDA and DAN of a month, or correction items of
// an earlier month carried into the current one.

#include "payroll/relation/CBoMzdyZapis.h"

#include "../PayrollTestSupport.h"
#include "common/CBoMzdaS.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QStringList>
#include <cstring>
#include <list>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// The statements that play another program's insert spell this number out as 100. Changing it here
// alone would take away the key clash that the two failing saves depend on.
constexpr qint32 kZapisPracovnik = 100;

// Only the amount, code, number and origin vary. All items share the rate 2000000, the hourly rate
// 15000, 168 units, 21 days and the flags 0x0100, so a correction computed from two of them has
// zero rates unless a test changes one.
CBoMzdaS zapisPolozka(quint16 kod, quint8 cislo, qint32 hodnota, quint8 odkud = 0)
{
    return CBoMzdaS(hodnota, 2000000, 168, 21, 0, 15000, 0, 0, 0x0100, 0, 0, 0, 0, 0, 0, odkud, kod,
                    cislo);
}

// An open firm processing March 2009, whose component 1000 is a monthly amount.
class CBoMzdyZapisTest : public PeriodStateTest
{
protected:
    // The base set-up has to run first, because m_stav is used right after it. The last month and
    // year given to SetKonfigObdobi, 3 and 2009, make the current period, which the rows show as
    // month 903: 9 * 100 + 3.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        CAoPopisSlozka popis;
        popis.vypocet = Vypocet::KCS_MES;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1000, popis);
    }

    // The checks come before the base tear-down and hold for every test here, also for those where
    // an exception leaves a CDaoTransScopeGuard before its Commit: the guard must have closed its
    // scope by then.
    void TearDown() override
    {
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
        EXPECT_EQ(m_data.GetTransScope().GetAbandonedScopes(), 0);
        PeriodStateTest::TearDown();
    }

    // "mesic:cislo_pp:kod:cislo:hodnota" of every MZDA row, or "mesic:kod:cislo:hodnota" of
    // every DAN row, in key order.
    QString mzdy()
    {
        // The origin takes part in the order but is not printed. With no rows group_concat gives
        // NULL, which becomes an empty string, so comparing with QString() means an empty table. A
        // row with NULL in a printed column would drop out of the text, since || with NULL gives
        // NULL.
        return value("SELECT group_concat(r, ' ') FROM (SELECT mesic || ':' || cislo_pp || ':' || "
                     "kod || ':' || cislo || ':' || hodnota AS r FROM MZDA ORDER BY mesic, "
                     "cislo_pp, odkud, kod, cislo)")
            .toString();
    }
    // DAN rows are printed without a relation number: they are written when the writer gets no
    // cisloPp, so they belong to the employee and not to one relation.
    QString dane()
    {
        return value("SELECT group_concat(r, ' ') FROM (SELECT mesic || ':' || kod || ':' || "
                     "cislo || ':' || hodnota AS r FROM DAN ORDER BY mesic, odkud, kod, cislo)")
            .toString();
    }
};

} // namespace

// Month 0 with origin 0 stands for the current period, hence 903, while 812 is December 2008. A
// relation number sends the row to MZDA, its absence sends it to DAN, and the other table must
// stay empty through insert, update and delete.
TEST_F(CBoMzdyZapisTest, RowsOfTheMonthGivenOrOfTheCurrentPeriod)
{
    const struct
    {
        // The expected texts end with the colon before the amount, because the amount changes from
        // 10000 to 12500 within one case. An empty text means that nothing may appear in that
        // table.
        quint16 mesic;
        quint8 odkud;
        std::optional<quint16> cisloPp;
        const char* mzda;
        const char* dan;
    } cases[] = {
        {0, 0, 2, "903:2:1000:1:", ""},
        {0, 0, std::nullopt, "", "903:3004:1:"},
        // A month given wins over any origin.
        {812, 3, 1, "812:1:1000:1:", ""},
        {812, 200, std::nullopt, "", "812:3004:1:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mesic);
        const quint16 kod = c.cisloPp ? 1000 : 3004;
        CBoMzdyZapis zapis(kZapisPracovnik, c.mesic, c.odkud, c.cisloPp);
        const CBoMzdaS stara = zapisPolozka(kod, 1, 10000);
        zapis.DbInsert(stara);
        EXPECT_EQ(mzdy(), c.mzda + QString(*c.mzda ? "10000" : ""));
        EXPECT_EQ(dane(), c.dan + QString(*c.dan ? "10000" : ""));
        // Each write is committed by its own scope: another connection sees it.
        EXPECT_EQ(SideConnection(m_path)
                      .value("SELECT (SELECT count(*) FROM MZDA) + (SELECT count(*) FROM DAN)")
                      .toInt(),
                  1);

        // The hourly rate changes too, but mzdy() and dane() print only the amount, so only the
        // 12500 is checked here.
        CBoMzdaS nova = stara;
        nova.hodnota = 12500;
        nova.sazba_hod = 16000;
        zapis.DbUpdate(nova, stara);
        EXPECT_EQ(mzdy(), c.mzda + QString(*c.mzda ? "12500" : ""));
        EXPECT_EQ(dane(), c.dan + QString(*c.dan ? "12500" : ""));

        // Besides checking removal, this empties the table for the next case, whose count over
        // both tables expects exactly one row.
        zapis.DbDelete(nova);
        EXPECT_EQ(mzdy(), QString());
        EXPECT_EQ(dane(), QString());
    }
}

// With month 0 and origin 3 the writer stores no row. It puts the difference between the new and
// the old item into the list it was given, under the key of origin, code and number.
TEST_F(CBoMzdyZapisTest, AChangeOfAnEarlierMonthBecomesACorrectionItem)
{
    std::list<CBoMzdaS> opravy;
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 3, 1, &opravy);
    const CBoMzdaS stara = zapisPolozka(1000, 2, 10000);
    CBoMzdaS nova = stara;
    nova.hodnota = 12500;
    nova.pocdal = 22;
    zapis.DbUpdate(nova, stara);

    ASSERT_EQ(opravy.size(), 1u);
    const CBoMzdaS& oprava = opravy.front();
    EXPECT_EQ(oprava.odkud, 3);
    EXPECT_EQ(oprava.kod, 1000);
    EXPECT_EQ(oprava.cislo, 2);
    // 12500 - 10000. The rate and the units are equal in both items and give 0, but the days are
    // not subtracted: the new 22 is carried over as it is. The flags 0x0100 gain 0x0001.
    EXPECT_EQ(oprava.hodnota, 2500);
    EXPECT_EQ(oprava.sazba, 0);
    EXPECT_EQ(oprava.pocjed, 0);
    EXPECT_EQ(oprava.pocdal, 22);
    EXPECT_EQ(oprava.informace, 0x0101);
    EXPECT_EQ(mzdy(), QString());

    // A second change of the same item finds its key in the list: the list stays as it is.
    nova.hodnota = 13000;
    zapis.DbUpdate(nova, stara);
    ASSERT_EQ(opravy.size(), 1u);
    // A difference taken again would be 13000 - 10000 = 3000. The 2500 shows that the correction
    // already in the list is not overwritten.
    EXPECT_EQ(opravy.front().hodnota, 2500);

    // An item 3017 keeps the new values except the rates.
    CBoMzdaS stara3017 = zapisPolozka(3017, 1, 400);
    CBoMzdaS nova3017 = stara3017;
    nova3017.hodnota = 450;
    nova3017.sazba_hod = 15500;
    // This writer shares the list but has origin 1 and no relation. Its correction therefore has a
    // key of its own and stands beside the one of origin 3.
    CBoMzdyZapis(kZapisPracovnik, 0, 1, std::nullopt, &opravy).DbUpdate(nova3017, stara3017);
    const CBoMzdaS* oprava3017 = FindMzda(opravy, 1, 3017, 1);
    ASSERT_NE(oprava3017, nullptr);
    EXPECT_EQ(oprava3017->hodnota, 450);
    EXPECT_EQ(oprava3017->sazba, 2000000);
    // The hourly rate is the difference 15500 - 15000, while the amount 450 and the rate 2000000
    // above are taken whole from the new item.
    EXPECT_EQ(oprava3017->sazba_hod, 500);
    // Ordered by origin: origin 1 before origin 3.
    EXPECT_EQ(opravy.front().odkud, 1);
    EXPECT_EQ(dane(), QString());
}

// An inserted item becomes a correction with its full values and the flag 0x0001 added, 0x0010 to
// 0x0011. A removed item becomes one with negated values and that flag cleared, 0x0011 to 0x0010.
TEST_F(CBoMzdyZapisTest, InsertionAndRemovalUnderAnEarlierMonth)
{
    std::list<CBoMzdaS> opravy;
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 2, std::nullopt, &opravy);
    CBoMzdaS vlozena = zapisPolozka(1000, 1, 700);
    vlozena.informace = 0x0010;
    zapis.DbInsert(vlozena);

    // Item 6060 holds values by month. One positive and one negative month show that the sign is
    // turned for each month by itself: 8 becomes -8 and -1 becomes 1.
    CBoMzdaS rok;
    rok.kod = 6060;
    rok.cislo = 9;
    rok.informace = 0x0011;
    rok.SetMesicHodnota(3, 8);
    rok.SetMesicHodnota(4, -1);
    zapis.DbDelete(rok);

    // Both corrections have origin 2, so the code decides their order: 1000 is at the front and
    // 6060 at the back, although the test relies on no order of the calls.
    ASSERT_EQ(opravy.size(), 2u);
    const CBoMzdaS& pridana = opravy.front();
    EXPECT_EQ(pridana.odkud, 2);
    EXPECT_EQ(pridana.hodnota, 700);
    EXPECT_EQ(pridana.sazba, 2000000);
    EXPECT_EQ(pridana.informace, 0x0011);
    const CBoMzdaS& odebrana = opravy.back();
    EXPECT_EQ(odebrana.odkud, 2);
    EXPECT_EQ(odebrana.kod, 6060);
    EXPECT_EQ(odebrana.cislo, 9);
    EXPECT_EQ(odebrana.GetMesicHodnota(3), -8);
    EXPECT_EQ(odebrana.GetMesicHodnota(4), 1);
    EXPECT_EQ(odebrana.informace, 0x0010);
    EXPECT_EQ(mzdy() + dane(), QString());
}

// Origins 1 to 5 lead to corrections in the other tests. The values here lie past the twelve
// months, and with month 0 they lead to neither a row nor a correction. With a month given, as in
// the 812 case with origin 200, such an origin does not stop the write.
TEST_F(CBoMzdyZapisTest, OtherOriginsOfMonthZeroChangeNothing)
{
    std::list<CBoMzdaS> opravy;
    const CBoMzdaS polozka = zapisPolozka(1000, 1, 100);
    for (quint8 odkud : {quint8(13), quint8(100), quint8(255)}) {
        CBoMzdyZapis zapis(kZapisPracovnik, 0, odkud, 1, &opravy);
        zapis.DbInsert(polozka);
        // The amounts differ, 50 against 100, so a correction of 50 would show up in the list if
        // this origin produced one.
        zapis.DbUpdate(polozka, zapisPolozka(1000, 1, 50));
        zapis.DbDelete(polozka);
    }
    EXPECT_TRUE(opravy.empty());
    EXPECT_EQ(mzdy() + dane(), QString());

    // A correction needs the list it goes to.
    EXPECT_THROW(CBoMzdyZapis(kZapisPracovnik, 0, 4, 1).DbInsert(polozka), std::logic_error);
}

TEST_F(CBoMzdyZapisTest, SaveWalkOfAnEarlierMonthGivesItsCorrections)
{
    std::list<CBoMzdaS> puvodni;
    InsertMzda(puvodni, zapisPolozka(1000, 1, 100));
    InsertMzda(puvodni, zapisPolozka(1100, 1, 200));
    // The work starts as a copy, because the save compares it with the untouched original: 1000 is
    // changed, 1100 is taken off the end and 1200 is added.
    std::list<CBoMzdaS> prace = puvodni;
    prace.front().hodnota = 150;
    prace.pop_back();
    InsertMzda(prace, zapisPolozka(1200, 0, 300));

    std::list<CBoMzdaS> opravy;
    InsertMzda(opravy, zapisPolozka(1000, 1, 5000)); // the current month's own item
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 5, 1, &opravy);
    // The walk calls for an update, a delete and an insert: 150 - 100 = 50, then -200, then the
    // whole 300. The current item of 1000 has origin 0 and so another key, and it keeps its 5000.
    SaveMzdyRozdil(prace, puvodni, zapis);

    QStringList klice;
    for (const CBoMzdaS& p : opravy)
        klice << QStringLiteral("%1:%2:%3:%4").arg(p.odkud).arg(p.kod).arg(p.cislo).arg(p.hodnota);
    EXPECT_EQ(klice.join(' '), QStringLiteral("0:1000:1:5000 5:1000:1:50 5:1100:1:-200 "
                                              "5:1200:1:300"));
    EXPECT_EQ(mzdy(), QString());
}

// The walk goes in key order, so the update of 1000 and the deletion of 1100 have already run when
// the insert of 1300 hits the stored row. Only the surrounding scope can take them back.
TEST_F(CBoMzdyZapisTest, AFailingWriteInTheMiddleLeavesTheMonthAsItWas)
{
    std::list<CBoMzdaS> puvodni;
    InsertMzda(puvodni, zapisPolozka(1000, 1, 100));
    InsertMzda(puvodni, zapisPolozka(1100, 1, 200));
    InsertMzda(puvodni, zapisPolozka(1200, 1, 300));
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 0, 1);
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        // Against an empty original each item is new, so this fills the month through the writer
        // itself.
        SaveMzdyRozdil(puvodni, std::list<CBoMzdaS>(), zapis);
        scope.Commit();
    }
    ASSERT_EQ(mzdy(), QStringLiteral("903:1:1000:1:100 903:1:1100:1:200 903:1:1200:1:300"));

    // Another program stored the row of the item that the save inserts last.
    sql("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, hodnota) "
        "VALUES (1, 100, 1, 903, 0, 1300, 1, 1)");
    std::list<CBoMzdaS> prace = puvodni;
    prace.front().hodnota = 999;           // 1000 updated first
    prace.erase(std::next(prace.begin())); // then 1100 deleted
    InsertMzda(prace, zapisPolozka(1300, 0, 400));
    // The exception skips Commit, so the guard rolls back on leaving the block: 1000 is 100 again
    // and 1100 is back. The row of 1300 with amount 1 stays, as it was stored before this scope
    // began.
    EXPECT_THROW(
        {
            CDaoTransScopeGuard scope(m_data.GetTransScope());
            SaveMzdyRozdil(prace, puvodni, zapis);
            scope.Commit();
        },
        CDaoProgramEnd);
    EXPECT_EQ(m_handler.programEnds, 1);
    EXPECT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    EXPECT_EQ(mzdy(), QStringLiteral("903:1:1000:1:100 903:1:1100:1:200 903:1:1200:1:300 "
                                     "903:1:1300:1:1"));
}

TEST_F(CBoMzdyZapisTest, InsertsThatFollowOneAnotherInTheWalkAreStoredByOneStatement)
{
    // The statements the connection runs from here on, and the rows they stored.
    struct Zaznam
    {
        QStringList prikazy;
        // SQLite calls this with the prepared statement as the third argument. Statements whose
        // text does not name MZDA, such as those that open and close transactions, are left out,
        // and of the others only the first word is kept.
        static int zapsat(unsigned, void* kam, void* prikaz, void*)
        {
            const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(prikaz));
            if (text && std::strstr(text, "MZDA"))
                static_cast<Zaznam*>(kam)->prikazy.append(
                    QString::fromUtf8(text).section(u' ', 0, 0));
            return 0;
        }
    } zaznam;
    // A trace belongs to one connection, so it has to be set on the very handle the writer uses.
    auto* spojeni = static_cast<sqlite3*>(m_data.GetDatabase().GetSqliteHandle());
    ASSERT_NE(spojeni, nullptr);

    std::list<CBoMzdaS> puvodni;
    InsertMzda(puvodni, zapisPolozka(1000, 1, 100));
    InsertMzda(puvodni, zapisPolozka(1100, 1, 200));
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 0, 1);
    sqlite3_trace_v2(spojeni, SQLITE_TRACE_STMT, &Zaznam::zapsat, &zaznam);
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        zapis.UlozitRozdil(puvodni, std::list<CBoMzdaS>());
        scope.Commit();
    }
    // In the walk's key order: 1000 updated, 1050 and 1060 new, 1100 gone, 1200 and 1300 new.
    std::list<CBoMzdaS> prace = puvodni;
    // After these changes 1000 is the only old item left. InsertMzda puts the four new ones in
    // their places by code, so 1050 and 1060 come before the missing 1100 in the walk and 1200 and
    // 1300 after it.
    prace.front().hodnota = 150;
    prace.pop_back();
    for (const auto& [kod, hodnota] : {std::pair(1050, 10), {1060, 20}, {1200, 30}, {1300, 40}})
        InsertMzda(prace, zapisPolozka(quint16(kod), 0, hodnota));
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        zapis.UlozitRozdil(prace, puvodni);
        scope.Commit();
    }
    // The trace ends before the SELECTs below, which name MZDA and would be recorded as well, and
    // before zaznam, whose address the connection holds, goes out of scope.
    sqlite3_trace_v2(spojeni, 0, nullptr, nullptr);

    // Two rows at once, then the update, two at once, the delete and the last two at once:
    // the order of the single writes, each run of inserts one statement.
    EXPECT_EQ(zaznam.prikazy.join(u' '), QStringLiteral("INSERT UPDATE INSERT DELETE INSERT"));
    EXPECT_EQ(mzdy(), QStringLiteral("903:1:1000:1:150 903:1:1050:1:10 903:1:1060:1:20 "
                                     "903:1:1200:1:30 903:1:1300:1:40"));
    // The rows in the walk's order, each as a statement of its own stores it: the same items
    // written one by one for relation 2 give the same columns.
    EXPECT_EQ(value("SELECT group_concat(kod, ' ') FROM (SELECT kod FROM MZDA ORDER BY rowid)")
                  .toString(),
              QStringLiteral("1000 1050 1060 1200 1300"));
    CBoMzdyZapis jednotlive(kZapisPracovnik, 0, 0, 2);
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        for (const CBoMzdaS& polozka : prace)
            jednotlive.DbInsert(polozka);
        scope.Commit();
    }
    // quote() writes NULL as a word, so an empty column cannot void the row's text and differs
    // from 0. The relation number is left out, as it is the one column in which the two sets must
    // differ.
    const auto radky = [this](int pomer) {
        return value(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT quote(firma_id) || "
                                    "quote(pracovnik_id) || quote(mesic) || quote(odkud) || "
                                    "quote(kod) || quote(cislo) || quote(hodnota) || quote(sazba) "
                                    "|| quote(pocjed) || quote(pocdal) || quote(sazba_mes) || "
                                    "quote(sazba_hod) || quote(sazba_ext) || quote(cislo_obj) || "
                                    "quote(informace) || quote(infoauto) || quote(cislo_zdroj) || "
                                    "quote(cislo_stred) || quote(cislo_cinnost) || "
                                    "quote(cislo_zakazka) || quote(relace_info) AS r FROM MZDA "
                                    "WHERE cislo_pp=%1 ORDER BY kod)")
                         .arg(pomer))
            .toString();
    };
    // Without this check two empty results would pass as equal.
    EXPECT_FALSE(radky(1).isEmpty());
    EXPECT_EQ(radky(1), radky(2));
}

// 1200 and 1300 follow one another in the walk and are stored by one statement. Number 0 of the
// new 1300 ends up as 1, which is the key already taken.
TEST_F(CBoMzdyZapisTest, ARowRefusedInInsertsStoredTogetherLeavesNoneOfThem)
{
    std::list<CBoMzdaS> puvodni;
    InsertMzda(puvodni, zapisPolozka(1000, 1, 100));
    CBoMzdyZapis zapis(kZapisPracovnik, 0, 0, 1);
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        zapis.UlozitRozdil(puvodni, std::list<CBoMzdaS>());
        scope.Commit();
    }
    // Another program stored the row of the second of the two items the save inserts.
    sql("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, hodnota) "
        "VALUES (1, 100, 1, 903, 0, 1300, 1, 1)");
    std::list<CBoMzdaS> prace = puvodni;
    InsertMzda(prace, zapisPolozka(1200, 0, 300));
    InsertMzda(prace, zapisPolozka(1300, 0, 400));
    EXPECT_THROW(
        {
            CDaoTransScopeGuard scope(m_data.GetTransScope());
            zapis.UlozitRozdil(prace, puvodni);
            scope.Commit();
        },
        CDaoProgramEnd);
    EXPECT_EQ(m_handler.programEnds, 1);
    EXPECT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    // 1200, stored by the same statement before 1300 was refused, is not kept either.
    EXPECT_EQ(mzdy(), QStringLiteral("903:1:1000:1:100 903:1:1300:1:1"));
}
