// The engine services the forms call: the question lists, the wage items of a relation month
// with the leave counters and the cost distribution, working time with item 6000 and its
// calendar, and the checks and changes of the employee's master data.

#include "common/CAoObdobiInline.h"
#include "common/CAoPomerKalendarS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "support/StavProgramu.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The sazba of an item with this code is a share in hundredths of a percent, so 6000 stands for 60
// % and 10000 for the whole cost.
constexpr quint16 kSluzbyDistribuce = 6050;
constexpr quint16 kSluzbyProplacena = 2600;

// Builds an item from the few values the tests vary; the constructor is positional, so a value put
// one place off lands in another field without a compile error. The lone 1 fills the first of the
// four cost object places, because a distribution item with all four at 0 is refused with 15075. A
// cislo left at 0 is numbered on insertion, starting from 1 for its code.
CBoMzdaS sluzbyPolozka(quint16 kod, qint32 sazba, quint8 odkud = 0, quint8 cislo = 0)
{
    return CBoMzdaS(0, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, odkud, kod, cislo);
}

// An engine with one open employee whose current month (March 2009) has the relation 1.
class SluzbyTest : public testing::Test
{
protected:
    // The order matters: pomer() returns the front of m_pomery, so the relation has to be added
    // before its address is given to the month, and the month gets its period before the relation
    // is entered in it. The codes are defined last, but still before a test inserts an item, since
    // the engine looks up how an item is computed by its code.
    void SetUp() override
    {
        // The program's current period is kept in the shared state, apart from the engine's own
        // month, and both are put on March 2009. Checks against the present, such as a birth date
        // in the future, therefore give the same result whatever day the tests run.
        CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(3, 2009);
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        stroj.m_pomery.emplace_back(1);
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2009));
        stroj.m_mesic.AddPomerMes(&pomer());
        definuj(kSluzbyDistribuce, Vypocet::NAKLADYSCZ_PROC);
        definuj(kSluzbyProplacena, Vypocet::DOVPR_DNY_HOD);
        definuj(2601, Vypocet::DOVVR_DNY_KC);
        definuj(2602, Vypocet::DOVKR_DNY);
    }

    // Gives a code its kind of computation, which is what decides the leave counter an item
    // changes. Codes 2600 and 2910 raise the same counter because both are defined with
    // DOVPR_DNY_HOD.
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.GetSlozkyStav().SetPopis(kod, popis);
    }

    CAoPracPomerS& pomer() { return stroj.m_pomery.front(); }
    // Dereferences the lookup without testing it, so it may be used only while the current month
    // holds relation 1, which SetUp arranges.
    CBoPomerMes& pomerMes() { return *stroj.m_mesic.FindPomer(1); }

    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // program state exists before the engine and outlives it. Swapping the two lines would change
    // that.
    StavProgramu stav{nullptr};
    CBoMzdyStroj stroj;
};

TEST_F(SluzbyTest, ConfirmedQuestionsKeepOnlyQuestionIdsAndClearApart)
{
    // Both ends of the accepted range are tried: 10000 and 14998 are taken, their outer neighbours
    // 9999 and 14999 are not. The same number serves as the result of adding and of the later
    // query, so a rejected id must also stay unknown.
    const std::pair<qint32, int> pripady[] = {{9999, 0}, {10000, 1}, {14998, 1}, {14999, 0}};
    for (const auto& [kod, vysledek] : pripady) {
        EXPECT_EQ(stroj.PridejPotvrzeneVarovani(kod), vysledek) << kod;
        EXPECT_EQ(stroj.IsVarovaniPotvrzeno(kod), vysledek) << kod;
    }
    // Confirming an id again succeeds and appends it a second time, so the list may hold
    // duplicates and its length is not the number of different questions.
    EXPECT_EQ(stroj.PridejPotvrzeneVarovani(10000), 1);
    EXPECT_EQ(stroj.GetVarovani2(), (std::vector<qint32>{10000, 14998, 10000}));

    // Pending and confirmed questions are two separate lists. One is cleared while the other is
    // filled, then the other way round, to show that neither call touches the other list.
    EXPECT_EQ(stroj.PridejVarovani(10099), 1);
    EXPECT_TRUE(stroj.IsVarovaniCeka(10099));
    stroj.ClearVarovani();
    EXPECT_FALSE(stroj.IsVarovaniCeka(10099));
    EXPECT_EQ(stroj.IsVarovaniPotvrzeno(10000), 1);
    stroj.PridejVarovani(10099);
    stroj.ClearPotvrzenaVarovani();
    EXPECT_EQ(stroj.IsVarovaniPotvrzeno(10000), 0);
    EXPECT_TRUE(stroj.IsVarovaniCeka(10099));
}

TEST_F(SluzbyTest, ItemAfterTheRelationEndedAsksAndGoesInWithoutTheCheck)
{
    // The relation ends on 15 February, before the month of March begins, which raises question
    // 10099.
    pomer().prackon = InitDatum(2009, 2, 15);
    stroj.PridejVarovani(10201); // a question already pending counts too
    const CBoMzdaS mzda = sluzbyPolozka(1000, 100);
    // A positive result is the number of questions now pending, not the number this call added:
    // 10201 was waiting and 10099 joins it, giving 2. As long as the result is not 0 the item is
    // not stored.
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), mzda, nullptr, true, true), 2);
    EXPECT_EQ(stroj.m_varovani, (std::vector<qint32>{10201, 10099}));
    EXPECT_TRUE(pomerMes().m_mzdy.empty());

    // The last argument switches the check off. The call then returns 0 although two questions are
    // still pending, so leftovers in the list do not block an unchecked insert.
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), mzda, nullptr, true, false), 0);
    EXPECT_EQ(pomerMes().m_mzdy.size(), 1u);
    // The key is relation, origin, code and sequence number. The item was built with number 0 and
    // is found under 1, the number given on insertion.
    EXPECT_TRUE(stroj.HasPomerPolozka(1, 0, 1000, 1));
    EXPECT_FALSE(stroj.HasPomerPolozka(2, 0, 1000, 1));

    // Ending on the month's first day is not after it.
    stroj.ClearVarovani();
    // The list had to be emptied first, because the check returns the pending count and the two
    // old questions would hide the 0 expected here.
    pomer().prackon = InitDatum(2009, 3, 1);
    EXPECT_EQ(stroj.CheckMzda(pomer(), nullptr, CBoMzdyStroj::MzdaKontrola::Vse(mzda), 1000), 0);
}

TEST_F(SluzbyTest, TheItemAfterTheLastSequenceNumberOfItsCodeIsRefused)
{
    // The sequence number is one byte: 255 items of one code fit, the 256th would wrap to 0
    // and the 257th collide with number 1.
    for (int i = 1; i <= 255; ++i)
        ASSERT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(1000, i), nullptr, false, false), 0)
            << i;
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(1000, 256), nullptr, false, false),
              CBoMzdyStroj::kChybaPolozekKodu);
    ASSERT_EQ(pomerMes().m_mzdy.size(), 255u);
    // The last stored item must still be the 255th: sazba carries the loop counter, so 255 in both
    // fields shows that the refused item neither replaced it nor shifted the numbering.
    EXPECT_EQ(pomerMes().m_mzdy.back().cislo, 255);
    EXPECT_EQ(pomerMes().m_mzdy.back().sazba, 255);
    EXPECT_TRUE(std::none_of(pomerMes().m_mzdy.begin(), pomerMes().m_mzdy.end(),
                             [](const CBoMzdaS& m) { return m.cislo == 0; }));
    // Another code, and the same code as a correction of another month, still start at 1.
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(1001, 1), nullptr, false, false), 0);
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(1000, 1, 2), nullptr, false, false), 0);
    EXPECT_TRUE(stroj.HasPomerPolozka(1, 0, 1001, 1));
    EXPECT_TRUE(stroj.HasPomerPolozka(1, 2, 1000, 1));
    // The error code is also the key of its message, so the new code needs a text in the string
    // table or the user would see an empty refusal.
    EXPECT_FALSE(platform::tr(CBoMzdyStroj::kChybaPolozekKodu).isEmpty());
}

TEST_F(SluzbyTest, CostDistributionMayNotExceedAHundredPercent)
{
    // The first 6000 fits. The second would bring the sum to 12000, above 10000, so it is refused
    // with 15076 and the month keeps one item.
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyDistribuce, 6000, 0, 1), nullptr,
                                     false, true),
              0);
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyDistribuce, 6000, 0, 2), nullptr,
                                     false, true),
              15076);
    ASSERT_EQ(pomerMes().m_polozky.size(), 1u);

    // The changed item's old share is taken out first.
    CBoMzdaS& prvni = pomerMes().m_polozky.front();
    // Without taking the old share out this would add up to 6000 + 10000 = 16000 and fail. With it
    // the sum is exactly 10000, which is still allowed.
    EXPECT_EQ(stroj.UpdateMzda(pomer(), prvni, sluzbyPolozka(kSluzbyDistribuce, 10000), nullptr,
                               false, true),
              0);
    // Lowering the share to 4000 makes room for the next insert: 4000 + 6000 = 10000.
    EXPECT_EQ(stroj.UpdateMzda(pomer(), prvni, sluzbyPolozka(kSluzbyDistribuce, 4000), nullptr,
                               false, true),
              0);
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyDistribuce, 6000, 0, 2), nullptr,
                                     false, true),
              0);
    EXPECT_EQ(pomerMes().m_polozky.size(), 2u);

    // Correction items (origin not 0) do not count.
    pomerMes().AddPolozka(sluzbyPolozka(kSluzbyDistribuce, 9000, 2, 1));
    // A field left unset in the control structure is not checked, so this one tests the share
    // alone. The month is full at 10000: adding 0 passes and adding 1 is refused. Were the
    // correction's 9000 counted, the 0 would fail as well.
    CBoMzdyStroj::MzdaKontrola kontrola;
    kontrola.sazba = 0;
    EXPECT_EQ(stroj.CheckMzda(pomer(), nullptr, kontrola, kSluzbyDistribuce), 0);
    kontrola.sazba = 1;
    EXPECT_EQ(stroj.CheckMzda(pomer(), nullptr, kontrola, kSluzbyDistribuce), 15076);

    // All four cost objects given and 0; one not given is not checked.
    CBoMzdyStroj::MzdaKontrola bezNakladu;
    // Three of the four are given here, which is not enough to say that the item has no cost
    // object; the fourth one below completes the set and brings error 15075.
    bezNakladu.cislo_zdroj = 0;
    bezNakladu.cislo_stred = 0;
    bezNakladu.cislo_cinnost = 0;
    EXPECT_EQ(stroj.CheckMzda(pomer(), nullptr, bezNakladu, kSluzbyDistribuce), 0);
    bezNakladu.cislo_zakazka = 0;
    EXPECT_EQ(stroj.CheckMzda(pomer(), nullptr, bezNakladu, kSluzbyDistribuce), 15075);
    // Errors are returned and leave no trace in the list of questions, so the refusals above must
    // not have queued anything.
    EXPECT_TRUE(stroj.m_varovani.empty());
}

TEST_F(SluzbyTest, LeaveItemsKeepTheCountersOfTheirYear)
{
    pomer().GetDovRok(2009).letuvaz = 40;
    // The check is off for the inserts and changes in this test, so the counters are followed
    // without the limit on the leave that remains.
    stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyProplacena, 3), nullptr, false, false);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 3);

    CBoMzdaS& polozka = pomerMes().m_mzdy.front();
    // A change takes the old days out before adding the new ones: 3 - 3 + 5 = 5. Adding alone
    // would give 8.
    stroj.UpdateMzda(pomer(), polozka, sluzbyPolozka(kSluzbyProplacena, 5), nullptr, false, false);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 5);
    // Deleting takes the item's current 5 days back out of the counter. The reference to the item
    // is dangling from here on and must not be used again.
    EXPECT_EQ(stroj.DeleteMzda(pomer(), polozka, nullptr, true, true), 0);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 0);
    EXPECT_TRUE(pomerMes().m_mzdy.empty());

    // Returned and shortened leave; a correction item changes nothing.
    stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(2601, 2), nullptr, false, false);
    stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(2602, 4), nullptr, false, false);
    stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyProplacena, 7, 2, 1), nullptr, false,
                           false);
    // The three inserts differ in where they count: 2601 goes to vracpocmes, 2602 to kracpocmes,
    // and the 7 days with origin 2 go nowhere, so proplpocmes stays 0.
    CAoMesCitace citace = pomer().GetDovCitace();
    EXPECT_EQ(citace.vracpocmes, 2);
    EXPECT_EQ(citace.kracpocmes, 4);
    EXPECT_EQ(citace.proplpocmes, 0);

    // A month of the year before changes last year's counter.
    CBoPracMes prosinec(CAoObdobi(12, 2008));
    prosinec.AddPomerMes(&pomer());
    stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyProplacena, 2), &prosinec, false, false);
    citace = pomer().GetDovCitace();
    EXPECT_EQ(citace.l_proplpocmes, 2);
    EXPECT_EQ(citace.proplpocmes, 0);
    // The current month still has the returned, the shortened and the correction item, so nothing
    // of December leaked into it.
    EXPECT_EQ(pomerMes().m_mzdy.size(), 3u);
    EXPECT_EQ(prosinec.FindPomer(1)->m_mzdy.size(), 1u);

    // A stored row goes in without any effect on the counters.
    stroj.LoadPomerMzda(1, sluzbyPolozka(kSluzbyProplacena, 9, 0, 3));
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 0);
    // The month has no relation 5, so the row is dropped silently: the size is 4 because of the
    // previous row, not this one.
    stroj.LoadPomerMzda(5, sluzbyPolozka(kSluzbyProplacena, 9, 0, 4));
    EXPECT_EQ(pomerMes().m_mzdy.size(), 4u);

    // Removing by key keeps the counters in step; a missing key is no error.
    EXPECT_EQ(stroj.DeleteMzdaKlic(1, 0, 2601, 1, true), 0);
    EXPECT_EQ(pomer().GetDovCitace().vracpocmes, 0);
    // The same key again finds nothing and must return 0 without lowering vracpocmes a second
    // time; the next call does the same with a relation that does not exist.
    EXPECT_EQ(stroj.DeleteMzdaKlic(1, 0, 2601, 1, true), 0);
    EXPECT_EQ(stroj.DeleteMzdaKlic(9, 0, 2602, 1, true), 0);
}

TEST_F(SluzbyTest, PaidOutLeaveMayNotExceedWhatIsLeft)
{
    pomer().GetDovRok(2009).letuvaz = 10;
    // The limit is asked from the relation instead of being written as a number, so the test holds
    // the boundary itself and not the formula behind it. It has to be above 0, otherwise an item
    // of exactly that size would prove nothing.
    const qint16 zbyva = pomer().GetDovZbyvaCelkemMes(CAoObdobi(3, 2009));
    ASSERT_GT(zbyva, 0);
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyProplacena, zbyva + 1), nullptr,
                                     false, true),
              15234);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 0);
    EXPECT_EQ(stroj.InsertMzdaPomeru(pomer(), sluzbyPolozka(kSluzbyProplacena, zbyva), nullptr,
                                     false, true),
              0);
    // Changing the item may keep its own days.
    CBoMzdaS& polozka = pomerMes().m_mzdy.front();
    // The whole remainder is used by this item, so nothing is left to take. Its own days are
    // returned first for the comparison, which lets zbyva pass again and makes zbyva + 1 the first
    // value refused.
    EXPECT_EQ(stroj.UpdateMzda(pomer(), polozka, sluzbyPolozka(kSluzbyProplacena, zbyva), nullptr,
                               false, true),
              0);
    EXPECT_EQ(stroj.UpdateMzda(pomer(), polozka, sluzbyPolozka(kSluzbyProplacena, zbyva + 1),
                               nullptr, false, true),
              15234);
    // A refused change must leave the item as it was, not half written.
    EXPECT_EQ(polozka.sazba, zbyva);
}

// Holiday paid out from the holiday form: a count of half-days goes in as item 2600 with the
// minutes of those days, to be priced at the average by the month's computation; fewer days
// return holiday as item 2601 priced at once.
TEST_F(SluzbyTest, HolidayFromTheFormIsPaidOutOrReturned)
{
    CBoMzdyStroj::UvazekHodnoty h;
    h.rezim = 480;
    h.uvazek = 480;
    h.odmenovani = 1;
    // The working time has to be set before the form's call, since the length of a half-day comes
    // from it: 480 minutes a day give 240.
    ASSERT_EQ(stroj.SetUvazek(pomer(), h, nullptr, false, false), 0);
    // The stored average of 150.00 an hour.
    pomerMes().AddPolozka(
        CBoMzdaS(15000, 0, 0, 0, 0, 0, 0, 0, 0x0002, 0, 0, 0, 0, 0, 0, 0, 6002, 1));
    pomer().GetDovRok(2009).letuvaz = 40;

    // 3.5 days: 7 half-days of 240 minutes, 1 680 minutes.
    EXPECT_EQ(stroj.AddDovolenaPropl(1, 7, false), 0);
    ASSERT_EQ(pomerMes().m_mzdy.size(), 1u);
    const CBoMzdaS& proplacena = pomerMes().m_mzdy.front();
    EXPECT_EQ(proplacena.kod, 2600);
    EXPECT_EQ(proplacena.sazba, 7);
    EXPECT_EQ(proplacena.pocjed, 1680);
    // No amount is set at this point. For this code pocjed holds minutes, 7 x 240 = 1680, and the
    // price comes later.
    EXPECT_EQ(proplacena.hodnota, 0);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 7);

    // Two days back: 960 minutes, 16 hours at 150.00 = 2 400.00.
    EXPECT_EQ(stroj.AddDovolenaPropl(1, -4, false), 0);
    ASSERT_EQ(pomerMes().m_mzdy.size(), 2u);
    const CBoMzdaS& vracena = pomerMes().m_mzdy.back();
    EXPECT_EQ(vracena.kod, 2601);
    EXPECT_EQ(vracena.sazba, 4);
    // For this code pocjed is an amount in hundredths, not minutes: 16 hours x 15000 = 240000.
    EXPECT_EQ(vracena.pocjed, 240000);
    EXPECT_EQ(pomer().GetDovCitace().vracpocmes, 4);

    // Holiday paid as other personal costs has its own components.
    pomer().GetDovRok(2009).flg_dovolena = 0x10;
    // The code must be defined before it is used, because the counter follows the kind of
    // computation. The 2 half-days then add to the earlier 7, giving 9.
    definuj(2910, Vypocet::DOVPR_DNY_HOD);
    EXPECT_EQ(stroj.AddDovolenaPropl(1, 2, false), 0);
    EXPECT_EQ(pomerMes().m_mzdy.back().kod, 2910);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 9);

    // A relation without a month, and a past month, change nothing.
    EXPECT_EQ(stroj.AddDovolenaPropl(5, 2, false), 0);
    CBoPracMes unor(CAoObdobi(2, 2009));
    unor.AddPomerMes(&pomer());
    // Without an error the caller learns nothing of the skipped payment, so the test looks at the
    // result: February stays empty and the current month keeps its three items and the counter its
    // 9.
    EXPECT_EQ(stroj.AddDovolenaPropl(1, 2, false, &unor), 0);
    EXPECT_TRUE(unor.FindPomer(1)->m_mzdy.empty());
    EXPECT_EQ(pomerMes().m_mzdy.size(), 3u);
    EXPECT_EQ(pomer().GetDovCitace().proplpocmes, 9);
}

// ---- working time ----

CBoMzdyStroj::UvazekKontrola sluzbyUvazek(quint8 druh, qint32 rezim, qint32 uvazek,
                                          quint8 odmenovani)
{
    // Whatever is not set here stays unset, which the check treats as not given; tests add the
    // rota fields themselves.
    CBoMzdyStroj::UvazekKontrola k;
    k.druh = druh;
    k.rezim = rezim;
    k.uvazek = uvazek;
    k.odmenovani = odmenovani;
    return k;
}

TEST_F(SluzbyTest, WorkingTimeChecks)
{
    struct Pripad
    {
        CBoMzdyStroj::UvazekKontrola hodnoty;
        qint32 vysledek;
    };
    CBoMzdyStroj::UvazekKontrola dlouhyTurnus = sluzbyUvazek(10, 480, 480, 0);
    // The cycle table has 28 places, so a rota of 29 days cannot be held and is refused with
    // 15117.
    dlouhyTurnus.delkaTurnusu = 29;
    CBoMzdyStroj::UvazekKontrola tyden = sluzbyUvazek(2, 480, 480, 0);
    tyden.delkaTurnusu = 7;
    // The weekly limit is five days of the regime, 5 x 480 = 2400 minutes. Four days of 600 reach
    // it exactly and pass; the fifth day added below makes 3000 and is refused with 15120.
    tyden.cyklus = std::array<quint16, 28>{600, 600, 600, 600, 0, 0, 0};
    CBoMzdyStroj::UvazekKontrola tydenPres = tyden;
    tydenPres.cyklus = std::array<quint16, 28>{600, 600, 600, 600, 600, 0, 0};
    CBoMzdyStroj::UvazekKontrola bezOdmeny = sluzbyUvazek(0, 480, 480, 0);
    bezOdmeny.odmenovani.reset();
    // The rows cover a daily regime above the 1440 minutes of a day (1500), agreed time above the
    // regime (480 against 420, and 9600 against 9000), and a kind that does not go with its
    // remuneration. Kind 50 with remuneration 50 passes, while 0 with 3 and 40 with 0 give 15110.
    const Pripad pripady[] = {
        {sluzbyUvazek(1, 1500, 480, 0), 15119},
        {sluzbyUvazek(1, 420, 480, 0), 15120},
        {sluzbyUvazek(1, 480, 240, 1), 0},
        {sluzbyUvazek(40, 41000, 480, 3), 15121},
        {sluzbyUvazek(41, 9000, 9600, 3), 15122},
        {sluzbyUvazek(0, 480, 480, 3), 15110},
        {sluzbyUvazek(40, 9600, 9600, 0), 15110},
        {sluzbyUvazek(50, 480, 480, 50), 0},
        {sluzbyUvazek(7, 480, 480, 0), 15110},
        {dlouhyTurnus, 15117},
        {tyden, 0},
        {tydenPres, 15120},
        {bezOdmeny, 15111},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(stroj.CheckUvazek(pomer(), true, p.hodnoty), p.vysledek)
            << int(*p.hodnoty.druh) << " " << *p.hodnoty.rezim;
    }
    EXPECT_TRUE(stroj.m_varovani.empty());

    // Fields are supplied one after another to show the order of the errors: without the kind
    // 15112, without the regime 15113, without the agreed minutes 15114, and for kind 11 without
    // its rota 15115. With the second argument false a missing field is accepted, so a form can
    // check a part of its values.
    CBoMzdyStroj::UvazekKontrola chybi;
    chybi.odmenovani = 0;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, chybi), 15112);
    EXPECT_EQ(stroj.CheckUvazek(pomer(), false, chybi), 0);
    chybi.druh = 0;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, chybi), 15113);
    chybi.rezim = 480;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, chybi), 15114);
    chybi.druh = 11;
    chybi.uvazek = 480;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, chybi), 15115);
}

TEST_F(SluzbyTest, ShiftRotaAboveTheMonthsRegimeAsksOnce)
{
    // March 2009 has 22 weekdays: 22 x 480 minutes fit, one minute more asks.
    CBoMzdyStroj::UvazekKontrola turnus = sluzbyUvazek(11, 480, 480, 0);
    turnus.delkaTurnusu = 7;
    turnus.cyklus = std::array<quint16, 28>{};
    turnus.pevnaSmena = 0;
    turnus.zacatekTurnusu = 1;
    std::array<quint16, 31> dny{};
    for (int i = 0; i < 22; ++i)
        dny[i] = 480;
    turnus.dny = dny;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, turnus), 0);
    dny[22] = 1;
    turnus.dny = dny;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, turnus), 1);
    EXPECT_EQ(stroj.m_varovani, std::vector<qint32>{10054});
    // One minute more than a day has is an error, not a question. It is returned even though 10054
    // is still pending.
    dny[22] = 1441;
    turnus.dny = dny;
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, turnus), 15119);

    // Saved anyway without the check: item 6000 and the rota's calendar.
    CBoMzdyStroj::UvazekHodnoty h;
    h.druh = 11;
    h.delkaTurnusu = 7;
    h.zacatekTurnusu = 1;
    h.dny = dny;
    EXPECT_EQ(stroj.SetUvazek(pomer(), h, nullptr, false, false), 0);
    ASSERT_EQ(pomerMes().m_kalendare.size(), 1u);
    // The value the check refused is stored unchanged at index 22, the 23rd day, so skipping the
    // check also means that nothing is trimmed.
    EXPECT_EQ(pomerMes().m_kalendare.front().minden[22], 1441);
}

TEST_F(SluzbyTest, PartShiftAbsencesAskOnceAndPastPeriodsRefuse)
{
    CBoNeprS neprit;
    neprit.kod = 2100;
    neprit.cislo = 1;
    neprit.minzac = 240;
    pomerMes().AddNeprit(neprit);
    // The second call finds question 10201 already pending and returns 0, unlike the item check,
    // where a waiting question is counted. A caller must therefore not read the 0 as an absence of
    // questions.
    EXPECT_EQ(stroj.CheckZmenaUvazku(pomer()), 1);
    EXPECT_EQ(stroj.CheckZmenaUvazku(pomer()), 0);
    EXPECT_EQ(stroj.m_varovani, std::vector<qint32>{10201});

    // With a past period selected both checks refuse with 15123, including for values that were
    // accepted in the current one.
    stav.SelectMinuleObdobi(CAoObdobi(1, 2009));
    EXPECT_EQ(stroj.CheckZmenaUvazku(pomer()), 15123);
    EXPECT_EQ(stroj.CheckUvazek(pomer(), true, sluzbyUvazek(0, 480, 480, 0)), 15123);
    stav.ResetObdobi();
}

TEST_F(SluzbyTest, SettingTheWorkingTimeWritesItem6000AndItsCalendar)
{
    CBoMzdyStroj::UvazekHodnoty h;
    h.druh = 0;
    h.rezim = 480;
    h.uvazek = 240; // a full week: the agreed minutes follow the regime
    h.odmenovani = 1;
    h.dovolena = 3;
    h.cislo_stred = 12;
    // A known state is set first, so that the 11 read afterwards must come from the call itself.
    stroj.SetStav(9);
    EXPECT_EQ(stroj.SetUvazek(pomer(), h, nullptr, true, true), 0);
    const CBoMzdaS* uvazek = pomerMes().FindPolozka6000();
    ASSERT_NE(uvazek, nullptr);
    EXPECT_EQ(uvazek->hodnota, 480);
    EXPECT_EQ(uvazek->sazba, 480);
    // Two settings share this number: dovolena 3 is in the lowest byte and odmenovani 1 in the
    // next, 1 x 256 + 3 = 0x103.
    EXPECT_EQ(uvazek->pocjed, 0x000103);
    EXPECT_EQ(uvazek->cislo_stred, 12);
    EXPECT_EQ(stroj.GetStav(), 11);
    EXPECT_EQ(stroj.GetKrokPomer(), 1);
    // 1 March 2009 is a Sunday.
    ASSERT_EQ(pomerMes().m_kalendare.size(), 1u);
    const CAoPomerKalendarS& kalendar = pomerMes().m_kalendare.front();
    EXPECT_EQ(kalendar.delkatur, 7);
    EXPECT_TRUE(kalendar.neukladat);
    // Indexes are the day of the month less one: 0 is Sunday the 1st, 1 is Monday the 2nd and 6 is
    // Saturday the 7th.
    EXPECT_EQ(kalendar.minden[0], 0);
    EXPECT_EQ(kalendar.minden[1], 480);
    EXPECT_EQ(kalendar.minden[6], 0);
    EXPECT_EQ(kalendar.minsmena[1], 480);

    // A time summary is cleared when the remuneration becomes 50, not when it stays 50.
    CBoMzdaS odpracovano(9600, 0, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6001, 1);
    pomerMes().AddPolozka(odpracovano);
    h.druh = 50;
    h.odmenovani = 50;
    // The remuneration goes from 1 to 50 here, so the summary's values are zeroed while its row
    // stays in the month, and the calendar is removed.
    EXPECT_EQ(stroj.SetUvazek(pomer(), h, nullptr, false, true), 0);
    const CBoMzdaS* soucet = pomerMes().FindPolozka(0, 6001, 1);
    ASSERT_NE(soucet, nullptr);
    EXPECT_EQ(soucet->hodnota, 0);
    EXPECT_EQ(soucet->pocjed, 0);
    EXPECT_TRUE(pomerMes().m_kalendare.empty());
    // The value is put back before the same settings are saved again. Now 50 replaces 50, so 9600
    // has to survive; clearing on every save would lose it.
    pomerMes().FindPolozka(0, 6001, 1)->hodnota = 9600;
    EXPECT_EQ(stroj.SetUvazek(pomer(), h, nullptr, false, true), 0);
    EXPECT_EQ(pomerMes().FindPolozka(0, 6001, 1)->hodnota, 9600);
}

TEST_F(SluzbyTest, DefaultItem6000TakesTheRelationsParticipationInverted)
{
    // Excluded from social (0x0001) and health (0x0002) insurance, foreign (0x0010), with the
    // automatic flags 0x0040 and 0x0080 and 0x0100, 0x1000; participation type 5.
    pomer().zapoc_mesice = 0x0001 | 0x0002 | 0x0010 | 0x0040 | 0x0080 | 0x0100 | 0x1000;
    pomer().zapoc_mucast = 5;
    pomer().tarzv_kod = 3;
    pomer().proc_mm = 2500;
    EXPECT_EQ(stroj.SetUvazekNakladyVse(1, 2, 3, 4, nullptr, false, true), 0);
    const CBoMzdaS* uvazek = pomerMes().FindPolozka6000();
    ASSERT_NE(uvazek, nullptr);
    // No hours were given, so the item gets the default of 480 minutes for both the regime and the
    // agreed time.
    EXPECT_EQ(uvazek->hodnota, 480);
    EXPECT_EQ(uvazek->sazba, 480);
    EXPECT_EQ(uvazek->informace, 0x0082 | 0x0010 | 0x0100 | 0x0020 | 0x0040 | 0x1000 | 0x4000);
    EXPECT_EQ(uvazek->infoauto, 0x0004 | 0x0080);
    // One number carries two values: tarzv_kod in the upper half and proc_mm in the lower 16 bits,
    // 3 x 65536 + 2500 = 199108.
    EXPECT_EQ(uvazek->pocdal, (3 << 16) | 2500);
    EXPECT_EQ(uvazek->cislo_zdroj, 1u);
    EXPECT_EQ(uvazek->cislo_zakazka, 4u);
    EXPECT_EQ(uvazek->cislo, 1);

    // Present already: only the cost objects change.
    EXPECT_EQ(stroj.SetUvazekNaklady(stroj.m_pomery.begin(), 5, 6, 7, 8, nullptr, true, true), 0);
    EXPECT_EQ(pomerMes().m_polozky.size(), 1u);
    EXPECT_EQ(pomerMes().FindPolozka6000()->cislo_stred, 6);

    EXPECT_EQ(stroj.SetRozsahPedagog(pomer(), 12.345, nullptr, false), 0);
    // The extent is kept in hundredths and rounded: 12.345 becomes 1235, where cutting off would
    // give 1234.
    EXPECT_EQ(pomerMes().FindPolozka6000()->sazba_hod, 1235);
}

TEST(SluzbyTydenTest, WeekdaysOfTheMonthGetTheMinutes)
{
    quint8 pocet = 0;
    // The tables start zeroed and have a fixed size, so a count of 420 finds just the days the
    // function filled: four whole weeks of five days make 20.
    std::array<quint16, 31> dny{};
    std::array<quint16, 28> tyden{};
    CBoMzdyStroj::FillTydenUvazku(CAoObdobi(2, 2009), 420, pocet, dny, &tyden);
    EXPECT_EQ(pocet, 28);
    // 1 February 2009 is a Sunday; 20 weekdays.
    EXPECT_EQ(std::count(dny.begin(), dny.end(), 420), 20);
    EXPECT_EQ(tyden[0], 0);
    EXPECT_EQ(tyden[1], 420);
    EXPECT_EQ(tyden[6], 0);
    EXPECT_EQ(tyden[7], 0);
}

// A month whose 1st falls on each day of the week: the weekdays get the minutes, Saturdays and
// Sundays none; the first week is repeated into the week table.
TEST(SluzbyTydenTest, EachFirstWeekdayGivesTheMonthsMondaysToFridays)
{
    // The day counts follow from the start of the month: March 2010 begins on a Monday, four weeks
    // give 20 weekdays and the 29th to 31st, Monday to Wednesday, add 3, making 23.
    const struct
    {
        quint8 mesic;
        quint16 rok;
        int dnu;
        int pracovnich;
        std::vector<int> volne; // Saturdays and Sundays among days 1-7 and the last day
        bool posledniPracovni;
    } pripady[] = {
        {2, 2009, 28, 20, {1, 7}, false},  // begins on a Sunday, ends on a Saturday
        {3, 2010, 31, 23, {6, 7}, true},   // Monday ... Wednesday
        {6, 2010, 30, 22, {5, 6}, true},   // Tuesday ... Wednesday
        {9, 2010, 30, 22, {4, 5}, true},   // Wednesday ... Thursday
        {7, 2010, 31, 22, {3, 4}, false},  // Thursday ... Saturday
        {10, 2010, 31, 21, {2, 3}, false}, // Friday ... Sunday
        {5, 2010, 31, 21, {1, 2}, true},   // Saturday ... Monday
        {2, 2012, 29, 21, {4, 5}, true},   // a leap February, Wednesday ... Wednesday
    };
    for (const auto& p : pripady) {
        // Names the month in a failure message, which the shared loop body could not tell
        // otherwise.
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.mesic).arg(p.rok).toStdString());
        quint8 pocet = 0;
        std::array<quint16, 31> dny{};
        std::array<quint16, 28> tyden{};
        CBoMzdyStroj::FillTydenUvazku(CAoObdobi(p.mesic, p.rok), 480, pocet, dny, &tyden);
        EXPECT_EQ(pocet, p.dnu);
        EXPECT_EQ(std::count(dny.begin(), dny.end(), 480), p.pracovnich);
        for (int den = 1; den <= 7; ++den) {
            const bool volny = std::find(p.volne.begin(), p.volne.end(), den) != p.volne.end();
            EXPECT_EQ(dny[std::size_t(den - 1)], volny ? 0 : 480) << den;
            EXPECT_EQ(tyden[std::size_t(den - 1)], dny[std::size_t(den - 1)]) << den;
        }
        EXPECT_EQ(dny[std::size_t(p.dnu - 1)], p.posledniPracovni ? 480 : 0);
        // Days past the end of a shorter month must stay 0, or minutes of dates that do not exist
        // would enter the month's sum.
        for (int den = p.dnu + 1; den <= 31; ++den)
            EXPECT_EQ(dny[std::size_t(den - 1)], 0) << den;
    }
}

// ---- master data ----

TEST_F(SluzbyTest, BirthNumberChecks)
{
    struct Pripad
    {
        const char* rodneCislo;
        qint32 vysledek;
        std::vector<qint32> varovani;
    };
    // The tenth digit is the remainder of the first nine divided by 11: 900101123 leaves 9, so an
    // ending of 9 passes and 8 asks 10000. For 900101003 the remainder is 10, which no digit can
    // hold; an ending of 0 then asks 10001. Eight digits, an empty text, month 13 and a birth
    // after the current period are errors and queue nothing.
    const Pripad pripady[] = {
        {"9001011239", 0, {}},      {"9001011238", 1, {10000}},
        {"9001010030", 1, {10001}}, // remainder 10 and last digit 0
        {"500101123", 0, {}},       // nine digits before 1954: no check digit
        {"6025151231", 1, {10022}}, // additional series
        {"100101123", 1, {10002}},  // older than 90
        {"90010112", 15009, {}},    {"", 15000, {}},
        {"1001011230", 15011, {}}, // born in 2010
        {"9013011231", 15010, {}},
    };
    for (const Pripad& p : pripady) {
        // The result includes questions already pending, so without this each row would also carry
        // those of the rows before it.
        stroj.ClearVarovani();
        EXPECT_EQ(stroj.CheckRodneCislo(QString::fromLatin1(p.rodneCislo), nullptr, false, 0),
                  p.vysledek)
            << p.rodneCislo;
        EXPECT_EQ(stroj.m_varovani, p.varovani) << p.rodneCislo;
    }

    // Without a birth number only the birth date is checked.
    stroj.ClearVarovani();
    const COleDateTime platne = InitDatum(1980, 5, 1);
    const COleDateTime budouci = InitDatum(2009, 4, 1);
    COleDateTime neplatne = InitDatum(1980, 5, 1);
    neplatne.SetStatus(COleDateTime::invalid);
    // The last argument is handed through: with nothing to object to, the 3 comes back unchanged.
    // The text X12 is no birth number at all and is not examined, since the third argument says
    // the employee has none.
    EXPECT_EQ(stroj.CheckRodneCislo(QStringLiteral("X12"), &platne, true, 3), 3);
    EXPECT_EQ(stroj.CheckRodneCislo(QStringLiteral("X12"), nullptr, true, 0), 0);
    // A missing date passes, but one that is present must be valid and not lie after the current
    // period: the invalid status gives 15010 and 1 April 2009 gives 15011.
    EXPECT_EQ(stroj.CheckRodneCislo(QStringLiteral("X12"), &neplatne, true, 0), 15010);
    EXPECT_EQ(stroj.CheckRodneCislo(QStringLiteral("X12"), &budouci, true, 0), 15011);
}

TEST_F(SluzbyTest, MasterDataChecksInOrder)
{
    CAoPracovnik p;
    p.rodne_cislo = QStringLiteral("9001011239");
    p.datum_narozeni = InitDatum(1990, 1, 1);
    p.pohlavi = 1;
    p.nema_rodcis = 0;
    p.rodne_prijmeni = QStringLiteral("Novák");
    p.prijmeni = QStringLiteral("Novák");
    p.jmeno = QStringLiteral("Jan");
    // Starts from the valid employee each time and applies one change, so the cases do not build
    // on each other. The engine is shared, however, and questions raised by one case remain
    // pending for the next until they are cleared.
    const auto zkus = [&](auto zmena) {
        CBoMzdyStroj::PracovnikKontrola k = CBoMzdyStroj::PracovnikKontrola::Z(p, 1, 5);
        zmena(k);
        return stroj.CheckPracovnik(true, k);
    };
    using K = CBoMzdyStroj::PracovnikKontrola;
    EXPECT_EQ(zkus([](K&) {}), 0);
    EXPECT_EQ(zkus([](K& k) { k.rodne_cislo = QStringLiteral("9001011238"); }), 1);
    EXPECT_EQ(zkus([](K& k) { k.rodne_cislo.reset(); }), 15000);
    // Date and sex are compared with the birth number, not just required: a null date and the sex
    // 0 both contradict 9001011239 and give the same error 15015.
    EXPECT_EQ(zkus([](K& k) { k.datum_narozeni = InitDatumNull(); }), 15015);
    EXPECT_EQ(zkus([](K& k) { k.pohlavi = 0; }), 15015);
    EXPECT_EQ(zkus([](K& k) { k.rodne_prijmeni = QString(); }), 15001);
    EXPECT_EQ(zkus([](K& k) { k.rodne_prijmeni = QStringLiteral("N"); }), 15005);
    EXPECT_EQ(zkus([](K& k) { k.prijmeni = QString(); }), 15002);
    EXPECT_EQ(zkus([](K& k) { k.prijmeni = QStringLiteral("N"); }), 15004);
    EXPECT_EQ(zkus([](K& k) { k.jmeno.reset(); }), 15003);
    // The second date is one day before the first, the smallest step that breaks their order.
    EXPECT_EQ(zkus([](K& k) {
                  k.duchod_nar = InitDatum(2008, 5, 1);
                  k.duchod_pob = InitDatum(2008, 4, 30);
              }),
              15023);
    EXPECT_EQ(zkus([](K& k) { k.stav = 0; }), 15006);
    EXPECT_EQ(zkus([](K& k) { k.utvar = 0; }), 15013);
    // An error after a warning: the error wins, the warning stays queued.
    stroj.ClearVarovani();
    EXPECT_EQ(zkus([](K& k) {
                  k.rodne_cislo = QStringLiteral("9001011238");
                  k.utvar.reset();
              }),
              15013);
    EXPECT_EQ(stroj.m_varovani, std::vector<qint32>{10000});

    // The typing check: only what it is given.
    EXPECT_EQ(stroj.CheckOsobniUdaje(QStringLiteral("9001011239"), InitDatum(1990, 1, 1), 1, false),
              0);
    EXPECT_EQ(stroj.CheckOsobniUdaje(QStringLiteral("9001011239"), InitDatum(1990, 1, 1), 0, false),
              15015);
}

TEST_F(SluzbyTest, CreditedServiceChecks)
{
    stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
    stroj.m_pracovnik.nema_rodcis = 0;
    const COleDateTime datum = InitDatum(2008, 12, 31);
    quint8 roky = 5;
    qint16 dny = 366;
    // 366 days are refused even when a partial check is asked for, because a value that is given
    // must be in range. A missing value is an error for the full check only, as the next two lines
    // show.
    EXPECT_EQ(stroj.CheckZapocet(false, &datum, &roky, &dny), 15014);
    EXPECT_EQ(stroj.CheckZapocet(true, &datum, &roky, nullptr), 15008);
    EXPECT_EQ(stroj.CheckZapocet(false, &datum, &roky, nullptr), 0);
    dny = 0;
    EXPECT_EQ(stroj.CheckZapocet(true, &datum, &roky, &dny), 0);
    const COleDateTime pozdeji = InitDatum(2010, 1, 1);
    EXPECT_EQ(stroj.CheckZapocet(true, &pozdeji, &roky, &dny), 15016);
    // Born 1 January 1980: ten years and some days from the 18th birthday to the end of 2008.
    roky = 12;
    // Twelve years are more than could have passed since the 18th birthday, so question 10004 is
    // asked; the 5 years used above passed.
    EXPECT_EQ(stroj.CheckZapocet(true, &datum, &roky, &dny), 1);
    EXPECT_EQ(stroj.m_varovani, std::vector<qint32>{10004});

    // Employment that ended before the credit's date: the credit is kept as entered.
    roky = 4;
    dny = 100;
    pomer().prackon = InitDatum(2008, 6, 30);
    // The employment ended on 30 June 2008 and the credit is dated 31 December, so no employment
    // follows that date and 4 years and 100 days are stored as they are.
    EXPECT_EQ(stroj.SetZapocet(datum, roky, dny, true), 0);
    EXPECT_TRUE(IsDatumEqual(stroj.m_pracovnik.zapocet_datum, datum));
    EXPECT_EQ(stroj.m_pracovnik.zapocet_roku, 4);
    EXPECT_EQ(stroj.m_pracovnik.zap_puv_dnu, 100);
}

TEST_F(SluzbyTest, DepartmentChangedInTheMonthKeepsItsFirstDepartment)
{
    // The month began in department 5 and moved to 6 already.
    CBoMzdaS utvar(5, 6, 0, 0, 0, 0, 0, 0, 0x0280, 0, 0, 0, 0, 0, 0, 0, 6100, 1);
    stroj.m_mesic.InsertPolozka(utvar);
    stroj.m_mesic.InsertPolozka(
        CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0x0080, 0, 0, 1, 2, 3, 4, 0, 6101, 1));
    stroj.SetStav(2);
    CAoPracovnik p;
    p.prijmeni = QStringLiteral("Nová");
    EXPECT_EQ(stroj.UpdatePracovnik(false, p, 1, 8, 9, 10, 11, 12), 0);
    const CBoMzdaS* novy = stroj.m_mesic.FindPolozka(0, 6100, 1);
    // The department goes from 6 to 8, but the first one, 5, must survive a second change. The
    // flag 0x0200 set at the start is cleared by the update.
    EXPECT_EQ(novy->hodnota, 5);
    EXPECT_EQ(novy->sazba, 8);
    EXPECT_EQ(novy->informace & 0x0200, 0);
    EXPECT_EQ(stroj.m_mesic.FindPolozka(0, 6101, 1)->cislo_zdroj, 9u);
    EXPECT_EQ(stroj.m_mesic.FindPolozka(0, 6101, 1)->cislo_zakazka, 12u);
    EXPECT_EQ(stroj.m_pracovnik.prijmeni, QStringLiteral("Nová"));
    EXPECT_EQ(stroj.GetStav(), 3);

    // Without a change in the month the department is simply replaced.
    stroj.m_mesic.FindPolozka(0, 6100, 1)->hodnota = 8;
    EXPECT_EQ(stroj.UpdatePracovnik(false, p, 1, 9, 9, 10, 11, 12), 0);
    // The pointer found before is read again, which works because the update rewrites the existing
    // item instead of replacing it. With hodnota equal to sazba there is no earlier department to
    // keep, so both become 9.
    EXPECT_EQ(novy->hodnota, 9);
    EXPECT_EQ(novy->sazba, 9);
    EXPECT_EQ(stroj.GetStav(), 4);

    // A refused check changes nothing.
    EXPECT_EQ(stroj.UpdatePracovnik(true, CAoPracovnik(), 1, 7, 0, 0, 0, 0), 15000);
    EXPECT_EQ(novy->sazba, 9);
    EXPECT_EQ(stroj.m_pracovnik.prijmeni, QStringLiteral("Nová"));
}

TEST_F(SluzbyTest, NewEmployeeGetsItsAssignmentItems)
{
    CAoPracovnik p;
    p.prijmeni = QStringLiteral("Nová");
    EXPECT_EQ(stroj.InsertPracovnik(false, p, 1, MakeObdobiKod(3, 2009), 5, 1, 2, 3, 4), 0);
    // A new employee has no number yet and carries -1. SetUp left 7 there, so the value shows that
    // the insert replaced it.
    EXPECT_EQ(stroj.GetPracovnikId(), -1);
    EXPECT_EQ(stroj.GetStav(), 1);
    EXPECT_TRUE(stroj.IsOtevren());
    EXPECT_EQ(stroj.m_pracovnik.logicky_zrusen, 0);
    const CBoMzdaS* utvar = stroj.m_mesic.FindPolozka(0, 6100, 1);
    ASSERT_NE(utvar, nullptr);
    EXPECT_EQ(utvar->hodnota, 5);
    EXPECT_EQ(utvar->sazba, 5);
    // A new employee has one department from the start, so both fields hold 5 and the flag is
    // 0x0080 alone, without the 0x0200 seen on the changed item above.
    EXPECT_EQ(utvar->informace, 0x0080);
    const CBoMzdaS* ucet = stroj.m_mesic.FindPolozka(0, 6101, 1);
    ASSERT_NE(ucet, nullptr);
    EXPECT_EQ(ucet->cislo_stred, 2);
    stroj.m_pracovnikId = 7;
    // Puts the number back to -1 after 7 was assigned, so the employee counts as not yet numbered
    // again.
    EXPECT_EQ(stroj.ResetPracovnikId(), 0);
    EXPECT_EQ(stroj.GetPracovnikId(), -1);
}

} // namespace
