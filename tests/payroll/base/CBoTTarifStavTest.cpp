/*
 * Covers how a tariff amount is found from table, level, grade and month. The state object holds a
 * current set, a next set for later months and numbered history sets reached through an index by
 * type, level and month. A month without an entry uses the current set, and a level without its
 * own table is computed from level 0 plus a share of the highest amount. One fixture fills the
 * object by hand; the other saves rows to the database and loads them into a fresh object.
 */
#include "payroll/base/CBoTTarifStav.h"

#include "common/CBoObdobiVUziti.h"
#include "common/CItemList.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/DataServicesFixture.h"
#include "payroll/base/TarifKody.h"

#include <gtest/gtest.h>

namespace {

// Fills amounts and year limits in grade order, starting with grade 1. Positions not given keep
// their default, and a list must not be longer than the array it fills.
CDaoTarifHodnoty stupne(std::initializer_list<qint32> castky, std::initializer_list<int> praxe = {})
{
    CDaoTarifHodnoty hodnoty;
    int i = 0;
    for (qint32 castka : castky)
        hodnoty.stupne[i++] = castka;
    i = 0;
    for (int roky : praxe)
        hodnoty.praxe[i++] = quint8(roky);
    return hodnoty;
}

CDaoTarifRadek radek(qint16 tridaId, quint8 uroven, const CDaoTarifHodnoty& hodnoty)
{
    CDaoTarifRadek r;
    r.tridaId = tridaId;
    r.varianta = uroven;
    r.typ = GetTridaTyp(quint16(tridaId));
    r.hodnoty = hodnoty;
    return r;
}

const qint16 kTabulka = qint16(MakeTridaId(1, 1));

} // namespace

TEST(CAoTTarifInfoTest, GradesUpToTheLastAmount)
{
    // Trailing zeros are not grades: the last non-zero amount is the third, so the count is 3.
    // Grades are numbered from 1, and asking for 0 or for one past the count gives 0.
    const CAoTTarifInfo info(1, stupne({100, 0, 300, 0, 0}));
    EXPECT_EQ(info.GetPocetStupnu(), 3);
    EXPECT_EQ(info.GetStupen(0), 0);
    EXPECT_EQ(info.GetStupen(2), 0); // a zero amount below the last is a grade
    EXPECT_EQ(info.GetStupen(3), 300);
    EXPECT_EQ(info.GetStupen(4), 0);
    EXPECT_EQ(info.GetNejvyssi(), 300);
    EXPECT_EQ(CAoTTarifInfo(1).GetNejvyssi(), 0);
}

TEST(CAoTTarifInfoTest, IncreaseOfALevel)
{
    // The increase is based on the highest amount, here 20010, and the rate is in hundredths of a
    // percent: 1000 means 10 %, which is 2001 and is rounded up to 2010.
    const CAoTTarifInfo info(1, stupne({10000, 15000, 20010}));
    EXPECT_EQ(info.GetZvyseni(500), 1010); // 5 % of 20010 is 1000.5, up to whole tens
    EXPECT_EQ(info.GetZvyseni(1000), 2010);
    EXPECT_EQ(info.GetZvyseni(0), 0);
    EXPECT_EQ(info.GetZvyseni(9900), 19810);
    EXPECT_EQ(info.GetZvyseni(10000), 0); // level 100 or more
    EXPECT_EQ(info.GetStupenSeZvysenim(3, 5), 20010 + 1010);
}

TEST(CAoTTarifInfoTest, GradeByYearsOfPractice)
{
    // A limit is the number of years up to which its grade applies, and 0 leaves the last grade
    // open: 3 years are past 2 but within 4, so grade 2.
    const CAoTTarifInfo tri(1, stupne({100, 200, 300}, {2, 4, 0}));
    EXPECT_EQ(tri.GetStupenProPraxi(1), 1);
    EXPECT_EQ(tri.GetStupenProPraxi(3), 2);
    EXPECT_EQ(tri.GetStupenProPraxi(30), 3);
    EXPECT_EQ(tri.GetTarifProPraxi(3, 0), 200);

    // Without an open last grade, 30 years exceed both limits. The grade falls back to 1 but the
    // amount is 0, so the grade alone does not tell that nothing matched.
    const CAoTTarifInfo dva(1, stupne({100, 200}, {2, 4}));
    EXPECT_EQ(dva.GetStupenProPraxi(30), 1);
    EXPECT_EQ(dva.GetTarifProPraxi(30, 0), 0);

    const CAoTTarifInfo dira(1, stupne({100, 0, 300}, {2, 4, 0}));
    EXPECT_EQ(dira.GetStupenProPraxi(3), 1); // the grade without amount stops the walk
    EXPECT_EQ(dira.GetTarifProPraxi(3, 0), 0);
    EXPECT_EQ(dira.GetTarifProPraxi(1, 10), 100 + dira.GetZvyseni(1000));
}

class CBoTTarifStavTest : public testing::Test
{
protected:
    void SetUp() override
    {
        stav.SetObdobi(CAoObdobi(3, 2010), CAoObdobi(1, 2009));
        stav.AddText(kTabulka, "Tabulka 1", "Stupeň");
        stav.SetCurrent(radek(kTabulka, 0, stupne({11000, 12000, 13000})));
        stav.SetNext(radek(kTabulka, 0, stupne({14000})));
        // AddHistory enters the months in the index and returns the number of the set that
        // SetHistory then fills.
        const int n = stav.AddHistory(1, 0, CAoObdobi(1, 2009), CAoObdobi(12, 2009));
        stav.SetHistory(n, radek(kTabulka, 0, stupne({10000, 10500})));
        // Level 5 has its own table only until June 2009; later it is derived from level 0.
        const int m = stav.AddHistory(1, 5, CAoObdobi(1, 2009), CAoObdobi(6, 2009));
        stav.SetHistory(m, radek(kTabulka, 5, stupne({10600})));
        // A marked month differs from one with no index entry: the mark leads to level 0 of that
        // same month, a missing entry to the current set.
        stav.MarkNoTariff(1, 5, CAoObdobi(7, 2009), CAoObdobi(8, 2009));
    }

    CBoTTarifStav stav;
};

TEST_F(CBoTTarifStavTest, SetsByPeriod)
{
    struct Case
    {
        CAoObdobi obdobi;
        quint8 uroven;
        qint32 stupen1;
    };
    const Case cases[] = {
        {{12, 2008}, 0, 0},    // before the oldest period held
        {{6, 2009}, 0, 10000}, // history
        {{1, 2010}, 0, 11000}, // no index entry: the current set
        {{3, 2010}, 0, 11000}, // current
        {{4, 2010}, 0, 14000}, // next
        {{9, 2011}, 0, 14000}, // every later period
        {{6, 2009}, 5, 10600}, // the level's own history table
        {{7, 2009}, 5, 10530}, // marked: level 0 of the month (history), plus the increase
        {{1, 2010}, 5, 11000 + 650},
    };
    // For level 5 in July 2009, 5 % of the highest history amount 10500 is 525, rounded up to 530
    // and added to 10000. In January 2010 it is 5 % of 13000, exactly 650.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.obdobi.mesic) << "/" << c.obdobi.rok << " level " << int(c.uroven));
        EXPECT_EQ(stav.GetTarif(c.obdobi, kTabulka, c.uroven, 1), c.stupen1);
    }
    EXPECT_EQ(stav.GetStavObdobi(CAoObdobi(7, 2009), 1, 5), nullptr);
    // The exact look-up gives null for a marked level, while GetInfo goes on to level 0, so
    // callers of the exact one must expect null.
    EXPECT_EQ(stav.GetInfoPresne(CAoObdobi(7, 2009), kTabulka, 5), nullptr);
    EXPECT_NE(stav.GetInfo(CAoObdobi(7, 2009), kTabulka, 5), nullptr);
    EXPECT_EQ(stav.GetZvyseni(CAoObdobi(7, 2009), kTabulka, 5), 530);
    EXPECT_EQ(stav.GetNejvyssi(CAoObdobi(7, 2009), kTabulka, 5), 10500 + 530);
    // True in June 2009, when level 5 has its own table, and false in March 2010, when its amounts
    // are only computed.
    EXPECT_TRUE(stav.HasZvyseni(CAoObdobi(6, 2009), 1, 5));
    EXPECT_FALSE(stav.HasZvyseni(CAoObdobi(3, 2010), 1, 5));
    EXPECT_EQ(stav.GetStupenProPraxi(CAoObdobi(12, 2008), kTabulka, 0, 3), 1);

    // Once unmarked, July is a month without an entry, so level 5 gets the very same set object as
    // level 0 of the current month.
    stav.UnmarkNoTariff(1, 5, CAoObdobi(7, 2009), CAoObdobi(8, 2009));
    EXPECT_EQ(stav.GetStavObdobi(CAoObdobi(7, 2009), 1, 5),
              stav.GetStavObdobi(CAoObdobi(3, 2010), 1, 0));
}

TEST_F(CBoTTarifStavTest, HistorySetCountsOnlyWithItsTable)
{
    const qint16 jina = qint16(MakeTridaId(2, 1));
    stav.SetCurrent(radek(jina, 0, stupne({9000})));
    // June 2009 of type 1 points to a history set that holds only table 1.
    EXPECT_EQ(stav.GetTarif(CAoObdobi(6, 2009), jina, 0, 1), 9000);
    EXPECT_EQ(stav.GetStavObdobi(CAoObdobi(6, 2009), 1, 0)->Find(jina, 0), nullptr);
}

TEST_F(CBoTTarifStavTest, PeriodInUse)
{
    class Obdobi : public CBoObdobiVUziti
    {
    public:
        CAoObdobi GetObdobiVUziti() const override { return {6, 2009}; }
    } vUziti;
    // With no period provider GetStav takes the current set; once one is set, its month decides,
    // and June 2009 leads to the history.
    EXPECT_EQ(stav.GetStav(1, 0)->Find(kTabulka, 0)->GetStupen(1), 11000);
    stav.SetObdobiVUziti(&vUziti);
    EXPECT_EQ(stav.GetStav(1, 0)->Find(kTabulka, 0)->GetStupen(1), 10000);
}

TEST_F(CBoTTarifStavTest, TextsAndCombos)
{
    stav.AddText(kTabulka, "Jiný název", "");
    // The first text stored for a table wins; adding another for the same id changes nothing.
    EXPECT_EQ(stav.GetText(kTabulka)->nazev, "Tabulka 1");
    stav.AddText(qint16(MakeTridaId(4, 2)), "Tabulka 4", "Třída");
    // Only the table number is compared here, so an id of type 5 finds the text stored under type
    // 2.
    EXPECT_EQ(stav.GetTextLibovolnyTyp(qint16(MakeTridaId(4, 5)))->nazev, "Tabulka 4");
    EXPECT_EQ(stav.GetTextLibovolnyTyp(qint16(MakeTridaId(9, 1))), nullptr);
    EXPECT_EQ(stav.FindCisloTabulky("Tabulka 4", 2), 4);
    EXPECT_EQ(stav.FindCisloTabulky("Tabulka 4", 1), 0);

    CItemList tabulky;
    stav.FillTabulkyCombo(&tabulky, 1, true);
    // Table 4 is left out because it is of type 2; the other entry is the "not set" choice
    // requested by the last argument.
    ASSERT_EQ(tabulky.Count(), 2);
    EXPECT_EQ(tabulky.Text(0), "<nezad.>");
    EXPECT_EQ(tabulky.Text(1), "Tabulka 1");
    EXPECT_EQ(tabulky.Code(1), quint32(kTabulka));

    stav.SetCurrent(radek(kTabulka, 0, stupne({1, 2, 3, 4, 5, 6, 7, 8, 9})));
    CItemList sNavestim;
    stav.FillStupneCombo(&sNavestim, CAoObdobi(3, 2010), kTabulka, 0, true);
    ASSERT_EQ(sNavestim.Count(), 9);
    EXPECT_EQ(sNavestim.Text(4), "Stupeň: 05");
    EXPECT_EQ(sNavestim.Code(4), 5u);
    CItemList bezNavesti;
    stav.FillStupneCombo(&bezNavesti, CAoObdobi(3, 2010), kTabulka, 0, false);
    EXPECT_EQ(bezNavesti.Text(8), "09");
    CItemList bezTextu;
    stav.FillStupneCombo(&bezTextu, CAoObdobi(3, 2010), qint16(MakeTridaId(2, 1)), 0, true);
    EXPECT_EQ(bezTextu.Count(), 0);
    EXPECT_EQ(stav.GetStupenText(qint16(MakeTridaId(2, 1)), 3, true), "");

    // Reset drops the texts and the amounts but keeps the current period.
    stav.Reset();
    EXPECT_FALSE(stav.HasText(kTabulka));
    EXPECT_EQ(stav.GetTarif(CAoObdobi(3, 2010), kTabulka, 0, 1), 0);
    EXPECT_EQ(stav.GetAktualniObdobi(), CAoObdobi(3, 2010));
}

// ---- loading from the firm's tables ----

class CBoTTarifStavLoadTest : public DataServicesTest
{
protected:
    void ulozit(quint8 cislo, quint8 typ, const COleDateTime& od, const CDaoTarifHodnoty& hodnoty)
    {
        Ulozit([&] {
            data.SaveTarifTrida(kFirma, cislo, 0, typ, QStringLiteral("Tabulka %1").arg(cislo),
                                "Stupeň", 1, od, hodnoty, stav);
        });
    }

    CBoTTarifStav stav;
};

TEST_F(CBoTTarifStavLoadTest, CurrentNextAndHistoryFromTheTables)
{
    // Seen from March 2010, the three start dates of table 1 make one history, one current and one
    // next set.
    ulozit(1, 1, InitDatum(2009, 1, 1), stupne({10000}));
    ulozit(1, 1, InitDatum(2010, 1, 1), stupne({11000, 12000}));
    ulozit(1, 1, InitDatum(2010, 4, 1), stupne({13000}));
    ulozit(2, 2, InitDatum(2009, 7, 1), stupne({5000}));
    ASSERT_TRUE(handler.errors.isEmpty());

    CBoTTarifStav nacteny;
    // Loading goes into a fresh object, so the amounts checked below cannot come from stav, which
    // was passed to the saves.
    data.LoadTarifniTridy(kFirma, CAoObdobi(3, 2010), CAoObdobi(1, 2009), nacteny);
    const qint16 prvni = qint16(MakeTridaId(1, 1));
    const qint16 druha = qint16(MakeTridaId(2, 2));
    EXPECT_EQ(nacteny.GetText(prvni)->nazev, "Tabulka 1");
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(12, 2008), prvni, 0, 1), 0);
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(6, 2009), prvni, 0, 1), 10000);
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(3, 2010), prvni, 0, 2), 12000);
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(4, 2010), prvni, 0, 1), 13000);
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(3, 2009), druha, 0, 1), 0); // not valid yet
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(8, 2009), druha, 0, 1), 5000);
    EXPECT_EQ(nacteny.GetTarif(CAoObdobi(3, 2010), prvni, 10, 2), 12000 + 1200);
}
