// The social-insurance premium overview of a report run over a firm whose March 2010 the
// program itself computed and stored, and its row rules on their own.
//
// The premiums from the rules of 2010: the employee pays 6.5 % of the assessment base (the
// relation's income), rounded up to whole crowns; the employer's 25 % is not stored on the
// row (the printed overview takes it from the base), only an entered supplement is:
//   20 000: 6.5 % = 1 300;  30 000: 6.5 % = 1 950;  12 345: 6.5 % = 802.425 -> 803.

#include "reports/CBoZdrojPrehlSocp.h"

#include "SocPojistenecFixture.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr qint32 kOsszA = 50;
constexpr qint32 kOsszB = 60;
constexpr quint16 kLstPrehlSocp = 41;
constexpr quint16 kLstPriloha = 42;
constexpr quint16 kLstZdravotni = 43;
constexpr qint32 kSocVzp = 111;
constexpr qint32 kSocOzp = 207;

class CBoZdrojPrehlSocpTest : public SocPojistenecFixture
{
protected:
    void SetUp() override
    {
        SocPojistenecFixture::SetUp();
        datumyVyplat();
        definice(kLstPrehlSocp, CBoZdrojPrehlSocp::kKodData);
        definice(kLstPriloha, CBoZdrojPPrehlSP::kKodData);
        definice(kLstZdravotni, CBoZdrojPrehlZdrPoj09::kKodData);
    }

    // "relation|office|birth number|state|participation|sickness|pension|base|employee|
    // employer|coefficient|day coefficient" by employee.
    QStringList radky()
    {
        std::vector<PrehlSocpZapis> radky;
        CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocpVse(CBoZdrojPrehlSocp::kKodData, radky);
        QStringList vysledek;
        for (const PrehlSocpZapis& r : radky)
            vysledek << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
                            .arg(r.pomerId)
                            .arg(r.socspravaId)
                            .arg(r.rodneCislo)
                            .arg(r.ppomStav)
                            .arg(r.ucastPoj ? 1 : 0)
                            .arg(r.nemPoj ? 1 : 0)
                            .arg(r.duchPoj ? 1 : 0)
                            .arg(r.nemppoj_zap_prijem)
                            .arg(r.nemppoj_pojist_zam)
                            .arg(r.nemppoj_pojist_org)
                            .arg(r.koefPoj)
                            .arg(r.koefDen);
        return vysledek;
    }
};

TEST_F(CBoZdrojPrehlSocpTest, EveryInsuredRelationBecomesAPremiumRowOfItsOffice)
{
    pojistenec({"Novák", "8001011234", 20000, kOsszA});
    pojistenec({"Dvořák", "7512310019", 30000, kOsszB});
    // Without a number in the assignment item: the birth number of the master record, whole.
    pojistenec({"Malá", "8552150011", 12345, kOsszA, InitDatumNull(), ""});
    spustit({kLstPrehlSocp});
    EXPECT_EQ(radky(),
              (QStringList{QStringLiteral("1|50|8001011234|1|1|1|0|20000|1300|0|100|100"),
                           QStringLiteral("1|60|7512310019|1|1|1|0|30000|1950|0|100|100"),
                           QStringLiteral("1|50|8552150011|1|1|1|0|12345|803|0|100|100")}));
    // The printed overview's sums of office A: 20 000 + 12 345, and 1 300 + 803.
    qint32 nem = 0;
    qint32 duch = 0;
    EXPECT_TRUE(CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocpPrijmy(CBoZdrojPrehlSocp::kKodData,
                                                                  kOsszA, 0, true, nem, duch));
    EXPECT_EQ(nem, 32345);
    // A second run replaces the rows of the first.
    spustit({kLstPrehlSocp});
    EXPECT_EQ(radky().size(), 3);
}

TEST_F(CBoZdrojPrehlSocpTest, AFailedRowLeavesThePreviousRunsRows)
{
    pojistenec({"Novák", "8001011234", 20000, kOsszA});
    const qint32 druhy = pojistenec({"Dvořák", "7512310019", 30000, kOsszB});
    spustit({kLstPrehlSocp});
    ASSERT_EQ(radky().size(), 2);
    // The second run cannot write the second employee's row: it fails as a whole, and the
    // overview keeps the first run's rows rather than half of the second's.
    sql(QStringLiteral("CREATE TRIGGER prehled_odmitnout BEFORE INSERT ON ZSEST_PREHL_SOCP WHEN "
                       "NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(druhy));
    EXPECT_THROW(spustit({kLstPrehlSocp}), CDaoException);
    EXPECT_EQ(radky().size(), 2);
    m_handler.errors.clear();
}

TEST_F(CBoZdrojPrehlSocpTest, AStartInTheMonthIsAPartOfTheMonth)
{
    // Insured from 16 March: 16 of 31 days, 100 x 16 / 31 = 51.6 -> 52; insured on a day
    // other than the last, so the day coefficient is 100.
    pojistenec({"Nový", "9002021115", 20000, kOsszA, InitDatum(2010, 3, 16)});
    // Begins on the last day: 100 / 31 = 3.2 -> 3, and no day before the last.
    pojistenec({"Pozdní", "9103031116", 20000, kOsszA, InitDatum(2010, 3, 31)});
    spustit({kLstPrehlSocp});
    std::vector<PrehlSocpZapis> r;
    CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocpVse(CBoZdrojPrehlSocp::kKodData, r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].koefPoj, 52);
    EXPECT_EQ(r[0].koefDen, 100);
    EXPECT_EQ(r[1].koefPoj, 3);
    EXPECT_EQ(r[1].koefDen, 0);
}

TEST_F(CBoZdrojPrehlSocpTest, TheAttachmentIsWrittenOnlyForAugust2009)
{
    pojistenec({"Novák", "8001011234", 20000, kOsszA});
    // Rows of an earlier run of August 2009 stay only until the next run.
    CDBSestavyPrilohaSocp(m_sestavy).WritePrilohaSocp({{kOsszA, 901, 1, 100, 0}});
    spustit({kLstPriloha});
    std::vector<PrilohaSocpZapis> r;
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(r);
    EXPECT_TRUE(r.empty());
}

// The health-insurance premium overview of the same month: 13.5 % of the base, rounded up,
// the employee one third:
//   20 000: 2 700, employee 900, employer 1 800;  30 000: 4 050, employee 1 350, employer 2 700.
TEST_F(CBoZdrojPrehlSocpTest, HealthOverviewHasARowPerInsuredRelation)
{
    pojistenec({"Novák", "8001011234", 20000, kOsszA});
    pojistenec({"Dvořák", "7512310019", 30000, kOsszB, InitDatumNull(), nullptr, kSocOzp});
    // Two relations, 20 000 and 10 000, each insured the whole month: half of the person each;
    // the bases add up to 30 000, so the premiums are those of 30 000 over both rows.
    pojistenec({"Malý", "7001011113", 20000, kOsszA, InitDatumNull(), nullptr, kSocVzp, 10000});
    spustit({kLstZdravotni});
    std::vector<PrehlZdrpZapis> r;
    CDBSestavyPrehlZdrp(m_sestavy).ReadPrehlZdrpVse(CBoZdrojPrehlZdrPoj09::kKodData, r);
    QStringList radky;
    for (const PrehlZdrpZapis& z : r)
        radky << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(z.pomerId)
                     .arg(z.zdrpojistId)
                     .arg(z.rodneCislo)
                     .arg(z.ppomStav)
                     .arg(z.zapPrijem)
                     .arg(z.pojistZam)
                     .arg(z.pojistOrg)
                     .arg(z.koefPoj)
                     .arg(z.zdrPoj ? 1 : 0);
    ASSERT_EQ(radky.size(), 4);
    EXPECT_EQ(radky[0], QStringLiteral("1|111|8001011234|1|20000|900|1800|100|1"));
    EXPECT_EQ(radky[1], QStringLiteral("1|207|7512310019|1|30000|1350|2700|100|1"));
    EXPECT_EQ(radky[2].section(u'|', 0, 4), QStringLiteral("1|111|7001011113|1|20000"));
    EXPECT_EQ(radky[3].section(u'|', 0, 4), QStringLiteral("2|111|7001011113|1|10000"));
    EXPECT_EQ(r[2].pojistZam + r[3].pojistZam, 1350);
    EXPECT_EQ(r[2].pojistOrg + r[3].pojistOrg, 2700);
    EXPECT_EQ(r[2].koefPoj, 50);
    EXPECT_EQ(r[3].koefPoj, 50);
}

TEST(CBoZdrojPrehlZdrPoj09Radek, StateOfTheRow)
{
    using H = CBoZdrojPrehlZdrPoj09::Hodnoty;
    struct Pripad
    {
        const char* popis;
        H h;
        qint16 stav;
        bool ucast;
    };
    const auto hodnoty = [](bool zvlastni, qint32 zaklad, qint32 zakladC, qint32 vymZaklad,
                            bool maxPoj, qint8 stav) {
        H h;
        h.zvlastni = zvlastni;
        h.zaklad = zaklad;
        h.zakladC = zakladC;
        h.vymZaklad = vymZaklad;
        h.maxPoj = maxPoj;
        h.stav = stav;
        return h;
    };
    const Pripad pripady[] = {
        {"a base of this month", hodnoty(true, 20000, 20000, 20000, false, 0), 1, true},
        {"only an earlier month's base", hodnoty(false, 5000, 0, 0, false, -1), 1, true},
        {"special participation, a base without premium", hodnoty(true, 0, 0, 8000, false, 0), 2,
         true},
        {"the same above the year's maximum", hodnoty(true, 0, 0, 8000, true, 0), 1, true},
        {"a base without participation", hodnoty(false, 0, 0, 8000, false, 0), 2, false},
        {"nothing, outside the insurance", hodnoty(false, 0, 0, 0, false, -1), 0, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto [stav, ucast] = CBoZdrojPrehlZdrPoj09::GetStavRadku(p.h);
        EXPECT_EQ(stav, p.stav);
        if (stav != 0) {
            EXPECT_EQ(ucast, p.ucast);
        }
    }
    // Shares of a group: 1 of 3 is 33.3 -> 33, 2 of 3 is 66.7 -> 67; an empty group gives 0.
    EXPECT_EQ(CBoZdrojPrehlZdrPoj09::GetPodil(1, 3), 33);
    EXPECT_EQ(CBoZdrojPrehlZdrPoj09::GetPodil(2, 3), 67);
    EXPECT_EQ(CBoZdrojPrehlZdrPoj09::GetPodil(0, 0), 0);
}

// The discounts of January to July that an August 2009 month carries as items of those origins:
// the person counts in a month with a discount; the amounts stay in hundredths, negated.
TEST(CBoZdrojPPrehlSPSlevy, MonthsOneToSevenOfTheDiscountItems)
{
    const auto polozka = [](quint16 kod, quint8 odkud, qint32 sazba, qint32 pocjed) {
        CBoMzdaS p;
        p.kod = kod;
        p.odkud = odkud;
        p.sazba = sazba;
        p.pocjed = pocjed;
        return p;
    };
    const std::list<CBoMzdaS> dane{
        polozka(3105, 1, 0, 120050), // January: 1 200.50 -> the discount -1 200.50
        polozka(3105, 3, 0, 0),      // March: an item without units: nobody
        polozka(3106, 3, -30099, 0), // March: a correction of -300.99 -> 300.99
        polozka(3105, 7, 0, 50000),  // July
        polozka(3105, 8, 0, 99900),  // August: not a month of the attachment
        polozka(3105, 0, 0, 77700),  // the month's own: neither
        polozka(3100, 2, 0, 40000),  // the monthly discount: not this one
    };
    const auto m = CBoZdrojPPrehlSP::GetSlevyMesicu(dane);
    EXPECT_EQ(m[1].pocet, 1);
    EXPECT_EQ(m[1].sleva, -120050);
    EXPECT_EQ(m[2].pocet, 0);
    EXPECT_EQ(m[2].sleva, 0);
    EXPECT_EQ(m[3].pocet, 0);
    EXPECT_EQ(m[3].oprava, 30099);
    EXPECT_EQ(m[7].pocet, 1);
    EXPECT_EQ(m[7].sleva, -50000);
    for (int i = 4; i <= 6; ++i)
        EXPECT_EQ(m[i].pocet + m[i].sleva + m[i].oprava, 0) << i;
}

// The rows of one relation by the rules of the overview; values worked out from them.
TEST(CBoZdrojPrehlSocpRadky, RowsOfARelation)
{
    using H = CBoZdrojPrehlSocp::Hodnoty;
    using D = CBoZdrojPrehlSocp::Davky;
    const auto zakladni = [] {
        H h;
        h.nemocenske = true;
        h.zvlastniSoc = true;
        h.stav = 0;
        h.koefPoj = 100;
        h.koefDen = 100;
        return h;
    };
    {
        SCOPED_TRACE("a base of this month: one premium row");
        H h = zakladni();
        h.zakladN = h.zakladNc = 20000;
        h.pojistne1 = 1300;
        h.vymZakladN = 20000;
        const auto r = CBoZdrojPrehlSocp::SestavitRadky(h, D{});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].ppomStav, 1);
        EXPECT_EQ(r[0].nemppoj_zap_prijem, 20000);
        EXPECT_EQ(r[0].nemppoj_pojist_zam, 1300);
    }
    {
        SCOPED_TRACE("only a correction of an earlier month's base: still a premium row");
        H h = zakladni();
        h.zvlastniSoc = false;
        h.zakladN = 5000; // of another origin, none of origin 0
        h.pojistne1 = 325;
        h.vymZakladN = 0;
        const auto r = CBoZdrojPrehlSocp::SestavitRadky(h, D{});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].ppomStav, 1);
        EXPECT_EQ(r[0].nemppoj_zap_prijem, 5000);
        EXPECT_EQ(r[0].nemppoj_pojist_zam, 325);
    }
    {
        SCOPED_TRACE("a base without premium in special participation: a state 2 row");
        H h = zakladni();
        h.vymZakladN = 8000;
        const auto r = CBoZdrojPrehlSocp::SestavitRadky(h, D{});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].ppomStav, 2);
        EXPECT_EQ(r[0].nemppoj_zap_prijem, 8000);
        EXPECT_EQ(r[0].koefPoj, 100);
        EXPECT_TRUE(r[0].ucastPoj);
    }
    {
        SCOPED_TRACE("the year's bases above the maximum: no state 2 row");
        H h = zakladni();
        h.vymZakladN = 8000;
        h.maxPoj = true;
        const auto r = CBoZdrojPrehlSocp::SestavitRadky(h, D{});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].ppomStav, 1);
    }
    {
        SCOPED_TRACE("the benefits go with the first row only");
        H h = zakladni();
        h.zakladN = h.zakladNc = 20000;
        h.pojistne1 = 1300;
        h.zakladR = h.zakladRc = 1000; // a pension-only base besides
        h.pojistne2 = 65;
        D d;
        d.nemocDny = 5;
        d.nemocKc = 1500;
        const auto r = CBoZdrojPrehlSocp::SestavitRadky(h, d);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].nemoc_dny, 5);
        EXPECT_EQ(r[0].nemoc_kc, 1500);
        EXPECT_EQ(r[1].ppomStav, 1);
        EXPECT_FALSE(r[1].nemPoj);
        EXPECT_TRUE(r[1].duchPoj);
        EXPECT_EQ(r[1].duchpoj_zap_prijem, 1000);
        EXPECT_EQ(r[1].duchpoj_pojist_zam, 65);
        EXPECT_EQ(r[1].nemoc_kc, 0);
    }
    {
        SCOPED_TRACE("nothing at all: no row");
        H h;
        EXPECT_TRUE(CBoZdrojPrehlSocp::IsBezRadku(h));
        h.koefPoj = 3;
        EXPECT_FALSE(CBoZdrojPrehlSocp::IsBezRadku(h));
    }
}

} // namespace
