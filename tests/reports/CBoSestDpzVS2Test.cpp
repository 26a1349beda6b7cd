// The printed settlement of tax withheld at the special rate (form "25 5466 MFin 5466 - vzor
// č. 12") from the rows a run of its source wrote over a firm whose March 2010 the program
// computed, printed to PDF and read back.
//
// Special rate 15 % of the super-gross wage (wage + 25 % + 9 %), rounded down to crowns:
//   office A group 0: Malá 4 000: 5 360 -> 804;
//   office B group 1: Krátký 4 000 -> 804 and Dvořák 3 000: 4 020 -> 603, together 1 407.
// Column 8 = col 1 + col 4 + col 7 - col 5 = 804 (B: 1 407); section III row 1 = column 8
// less column 6 = 804, row 2 the paid 804, row 3 their difference 0.

#include "../db/DaoTestSupport.h"
#include "DpzvTiskFixture.h"
#include "common/DatumInline.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVS2VetaO.h"
#include "reports/CBoSestZadostBonus.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/BunkyFormulare.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kSestSrazkova = 70;

class CBoSestDpzVS2Test : public DpzvTiskFixture
{
protected:
    void SetUp() override
    {
        DpzvTiskFixture::SetUp();
        datumyDpzv(false);
        definice(kSestSrazkova, CBoZdrojDpzvS2::kKodData);
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        zamestnanec({"Krátký", "Petr", "2", 4000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Dvořák", "Ivo", "4", 3000, 0, true, 0, 0, 0, 0, 0, kUtvarB, false});
        urady();
        spustit({kSestSrazkova});
    }

    static CAoSestParam param(const QString& nastaveni = {})
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojDpzvS2::kKodData;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.lst_param = nastaveni;
        p.txt_param = QStringLiteral("\nVeselá\nJana");
        return p;
    }

    std::unique_ptr<CBoSestDpzVS2VetaO> sestava(const QString& nastaveni = {})
    {
        auto s = std::make_unique<CBoSestDpzVS2VetaO>(kSestSrazkova, &m_sestavy, param(nastaveni));
        s->SetParams(param(nastaveni));
        s->SetHodiny([] { return InitDatum(2011, 2, 3); });
        return s;
    }
};

} // namespace

TEST_F(CBoSestDpzVS2Test, FourSheetsForEachOfficeAndGroupWithTheirMonths)
{
    auto s = sestava();
    ASSERT_EQ(s->PreparePages(1), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s->Definice().GetStrana(std::size_t(i)).m_varianta, i % 4 + 1);
        EXPECT_EQ(s->Definice().GetStrana(std::size_t(i)).m_cislo, i < 4 ? m_uradA : m_uradB);
    }
    const QStringList t = pdf(*s, 8);
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5466 MFin 5466 - vzor c. 12")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("01012010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("31032010")));
    EXPECT_TRUE(t[0].contains(boxy("Firma s.r.o.")));
    // Office A's account without a prefix takes the withheld tax's 7720; the payer's own
    // connection is missing: "/" alone.
    EXPECT_TRUE(t[0].contains(QStringLiteral("kod banky 7720"))) << t[0].toStdString();
    // Section II: March 804 due and withheld; the totals.
    EXPECT_TRUE(t[1].contains(QStringLiteral("3. brezen 804 804 0 0"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("13. UHRN 804 804 0 0"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("3. 0 0 0 804 804"))) << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("13. 0 0 0 804 804"))) << t[2].toStdString();
    // Section III: due, paid, balance; the signing person built from surname and first name
    // and the day of printing.
    EXPECT_TRUE(t[3].contains(QStringLiteral("v oddilu II.) 804"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("vetsi nez r. 2 0"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(boxy("Veselá Jana"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(boxy("03022011"))) << t[3].toStdString();
    EXPECT_TRUE(t[5].contains(QStringLiteral("3. brezen 1 407 1 407 0 0"))) << t[5].toStdString();
    EXPECT_TRUE(t[7].contains(QStringLiteral("v oddilu II.) 1407"))) << t[7].toStdString();
}

// The amounts of office A's sheets 2 to 4 in the cells of the layout, as the printer gets the
// pages, each in 10 points right-aligned 3 mm inside its cell and vertically centred: March's
// row in the band from -440 - 2 * 180 = -800 to -890 and the totals' row from -2600 to -2690,
// on sheet 2 in the cells 260-640, 640-1020, 1030-1410 and 1410-1790 (804 due and withheld,
// nothing else), on sheet 3 in 250-590, 590-930, 930-1270, 1270-1610 and 1610-1950 (804 to pay
// and paid); section III's due, paid and balance in the payer's column 1110-1460 from -290,
// -390 and -490, 10 mm high.
TEST_F(CBoSestDpzVS2Test, TheAmountsOfTheSheetsInTheCellsOfTheLayout)
{
    using rozvrzeni_formulare::Bunka;
    constexpr auto R = CAoTistenyText::Zarovnani::Vpravo;
    auto s = sestava();
    // The cell's right edge given 3 mm in, where the amount ends.
    const auto castka = [&](const char* text, int left, int right, int top, int vyska) {
        return Bunka{text, left, top, right - 30, top - vyska, R, 10, false};
    };
    std::vector<Bunka> list2;
    std::vector<Bunka> list3;
    for (const int top : {-800, -2600}) {
        list2.push_back(castka("804", 260, 640, top, 90));
        list2.push_back(castka("804", 640, 1020, top, 90));
        list2.push_back(castka("0", 1030, 1410, top, 90));
        list2.push_back(castka("0", 1410, 1790, top, 90));
        list3.push_back(castka("0", 250, 590, top, 90));
        list3.push_back(castka("0", 590, 930, top, 90));
        list3.push_back(castka("0", 930, 1270, top, 90));
        list3.push_back(castka("804", 1270, 1610, top, 90));
        list3.push_back(castka("804", 1610, 1950, top, 90));
    }
    const std::vector<Bunka> list4 = {
        castka("804", 1110, 1460, -290, 100),
        castka("804", 1110, 1460, -390, 100),
        castka("0", 1110, 1460, -490, 100),
    };
    for (const auto& [cislo, bunky] :
         {std::pair{2, list2}, std::pair{3, list3}, std::pair{4, list4}}) {
        SCOPED_TRACE(cislo);
        const QStringList rozdily =
            rozvrzeni_formulare::RozdilyBunek(nakreslenyList(*s, 8, cislo), bunky);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }
}

// The payer's data of office A's first sheet in the cells of the layout, in 10 points: the tax
// office's place 2 mm inside its cell (210, -180)-(1010, -240); in box 06 the accounts of both
// offices that receive the tax, one a row 5 mm high from -2400, neither with an account of its
// own, so each the withheld tax's prefix 7720 alone, 2 mm inside the prefix cell 210..800.
TEST_F(CBoSestDpzVS2Test, ThePayersDataOfTheFirstSheetInTheCellsOfTheLayout)
{
    constexpr auto L = CAoTistenyText::Zarovnani::Vlevo;
    auto s = sestava();
    const std::vector<rozvrzeni_formulare::Bunka> bunky = {
        {"Brno", 210, -180, 1010, -240, L, 10, false, 20},
        {"7720", 210, -2400, 800, -2450, L, 10, false, 20},
        {"7720", 210, -2450, 800, -2500, L, 10, false, 20},
    };
    const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(nakreslenyList(*s, 8, 1), bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// March's paid amount typed as 1 000: column 9 and its total 1 000, section III paid 1000 and
// an overpayment of 1 000 - 804 = 196; a total that is no number is refused with its line and
// the computed total printed.
TEST_F(CBoSestDpzVS2Test, AReplacedPaymentAndARefusedTotal)
{
    QStringList radky(40);
    radky[12 + 2 * 2] = QStringLiteral("1000");
    radky[12 + 2 * 12] = QStringLiteral("1 000,-");
    QStringList hlaseni;
    auto s = sestava(radky.join(QLatin1Char('\n')));
    s->SetHlaseni([&hlaseni](const QString& t) { hlaseni << t; });
    ASSERT_EQ(s->PreparePages(1), 8);
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_TRUE(hlaseni[0].contains(QStringLiteral("řádek 37"))) << hlaseni[0].toStdString();
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[2].contains(QStringLiteral("3. 0 0 0 804 1 000"))) << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("13. 0 0 0 804 1 000"))) << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("+ 196"))) << t[3].toStdString();
}

// The requests for the bonuses paid beyond the advances, from request rows of March 2010 of
// two offices; the rows: bonus paid, covered by the advances, paid from the employer's funds.
TEST(CBoSestZadostBonusTest, TheRowsOfTheRequest)
{
    struct Pripad
    {
        qint64 bonus, zalohy, r1, r2, r3;
    };
    // Bonus 1 500 with advances 1 000: 1 000 of it covered, 500 from own funds; advances 2 000
    // cover it all; negative advances nothing; a tax instead of a bonus prints zeros.
    const Pripad pripady[] = {{-1500, 1000, 1500, 1000, 500},
                              {-1500, 2000, 1500, 1500, 0},
                              {-1500, -10, 1500, 0, 1500},
                              {0, 500, 0, 0, 0},
                              {300, 500, 0, 0, 0}};
    for (const Pripad& p : pripady) {
        const auto r = CBoSestZadostBonus::SpocitatRadky(p.bonus, p.zalohy);
        EXPECT_EQ(r.vyplaceno, p.r1) << p.bonus << " " << p.zalohy;
        EXPECT_EQ(r.zeZaloh, p.r2) << p.bonus << " " << p.zalohy;
        EXPECT_EQ(r.zVlastnich, p.r3) << p.bonus << " " << p.zalohy;
    }
}

TEST_F(CBoSestDpzVS2Test, TheRequestsPrintOnePagePerOfficeAndGroup)
{
    CAoZadostBonusMR a(CDBSestavyDpzv::keyDpzvM(1003, m_uradA, 0));
    a.zal_bonus_m = -1500;
    a.zal_predb_m = 1000;
    a.zal_bonus_r = -1500;
    a.zal_predb_r = 2000;
    a.zal_dat_vyp = InitDatum(2010, 4, 12);
    CAoZadostBonusMR b(CDBSestavyDpzv::keyDpzvM(1003, m_uradB, 1));
    b.zal_bonus_m = -2500;
    b.zal_predb_m = -10;
    CDBSestavyDpzv(m_sestavy).WriteZadostBonusMR({a, b});
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(3, 2010);
    p.txt_param = QStringLiteral("Jana Veselá");

    CBoSestZadostBonusM m(CBoSestZadostBonusM::kDruh, &m_sestavy, p);
    m.SetParams(p);
    m.SetHodiny([] { return InitDatum(2010, 4, 20); });
    ASSERT_EQ(m.PreparePages(1), 2);
    EXPECT_EQ(m.Definice().GetStrana(1).m_cislo, m_uradB);
    EXPECT_EQ(m.Definice().GetStrana(1).m_klic1[0], 1);
    const QStringList t = pdf(m, 2);
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5241 MFin 5241 - vzor c. 4")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Brezen roku: 2010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnancum 1 500 Kc"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("na dan 1 000 Kc"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("prostredku 500 Kc"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("danoveho bonusu 12. 4.2010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("Jana Veselá"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("20042010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(dukaz::bez("V TÉTO ŽÁDOSTI JSOU PRAVDIVÉ")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("zamestnancum 2 500 Kc"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("na dan 0 Kc"))) << t[1].toStdString();

    // The annual request of office A: the year before, all of it covered by the advances.
    CBoSestZadostBonusR r(CBoSestZadostBonusR::kDruh, &m_sestavy, p);
    r.SetParams(p);
    ASSERT_EQ(r.PreparePages(1), 2);
    const QStringList tr = pdf(r, 1);
    EXPECT_TRUE(tr[0].contains(QStringLiteral("25 5246 MFin 5246 - vzor c. 4")))
        << tr[0].toStdString();
    EXPECT_TRUE(tr[0].contains(QStringLiteral("2009"))) << tr[0].toStdString();
    EXPECT_TRUE(tr[0].contains(QStringLiteral("na dan 1 500 Kc"))) << tr[0].toStdString();
    EXPECT_TRUE(tr[0].contains(QStringLiteral("prostredku platce 0 Kc"))) << tr[0].toStdString();
}

// A request row that cannot be read is shown as a database error and its page is printed with
// zeros; the other office's page stands as stored.
TEST_F(CBoSestDpzVS2Test, ARequestRowThatCannotBeReadPrintsItsPageWithZeros)
{
    CAoZadostBonusMR a(CDBSestavyDpzv::keyDpzvM(1003, m_uradA, 0));
    a.zal_bonus_m = -1500;
    a.zal_predb_m = 1000;
    CAoZadostBonusMR b(CDBSestavyDpzv::keyDpzvM(1003, m_uradB, 1));
    b.zal_bonus_m = -2500;
    CDBSestavyDpzv(m_sestavy).WriteZadostBonusMR({a, b});
    // Office A's payout date is no date at all.
    CDaoSqlText poskodit(QStringLiteral(
        "UPDATE [ZSEST_ZADOST_BONUSMR] SET [zal_dat_vyp] = 'x' WHERE [fuorg_id] = "));
    poskodit.appendValue(m_uradA);
    m_data.GetDatabase().Execute(poskodit);
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(3, 2010);
    RecordingHandler chyby;
    CBoSestZadostBonusM m(CBoSestZadostBonusM::kDruh, &m_sestavy, p);
    m.SetParams(p);
    m.SetHodiny([] { return InitDatum(2010, 4, 20); });
    ASSERT_EQ(m.PreparePages(1), 2);
    EXPECT_EQ(chyby.errors.size(), 1);
    const QStringList t = pdf(m, 2);
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnancum 0 Kc"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("zamestnancum 2 500 Kc"))) << t[1].toStdString();
}

// The monthly request's values where its layout puts them: the month's name at 56 mm and the
// year at 106 mm on the header row (-106.5 mm) in 8 points; rows 1 to 4 right-aligned at 187 mm,
// 1.5 mm below their rows' tops (-111, -118, -125 and -132 mm), in 10 points. Office A paid
// 1 500 of bonuses, 1 000 covered by the advances, the other 500 from its own funds.
TEST_F(CBoSestDpzVS2Test, TheMonthlyRequestsValuesStandWhereItsFormPutsThem)
{
    CAoZadostBonusMR a(CDBSestavyDpzv::keyDpzvM(1003, m_uradA, 0));
    a.zal_bonus_m = -1500;
    a.zal_predb_m = 1000;
    a.zal_dat_vyp = InitDatum(2010, 4, 12);
    CDBSestavyDpzv(m_sestavy).WriteZadostBonusMR({a});
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(3, 2010);
    CBoSestZadostBonusM m(CBoSestZadostBonusM::kDruh, &m_sestavy, p);
    m.SetParams(p);
    ASSERT_EQ(m.PreparePages(1), 1);
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<rozvrzeni_formulare::Text> tabulka = {
        {"Březen", 560, -1065, L, 8, false},  {"2010", 1060, -1065, L, 8, false},
        {"1 500", 1870, -1125, R, 10, false}, {"1 000", 1870, -1195, R, 10, false},
        {"500", 1870, -1265, R, 10, false},   {"12. 4.2010", 1870, -1335, R, 10, false},
    };
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Nakreslit({&m.Definice().GetStrana(0)});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
