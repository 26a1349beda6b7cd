#include "forms/CBoKSkupinySlozek.h"

#include "NastavFirmaFixture.h"
#include "forms/CBoKonfigSlStav.h"
#include "support/StavProgramu.h"

namespace {

using Maska = CBoKSkupinySlozek::Maska;

// The firm's wage components 1000 to 1999 are listed (information bit 0x08) except 1100;
// 1100 and 1200 carry hand-made masks.
class SkupinySlozekTest : public NastavFirmaTest
{
protected:
    void SetUp() override
    {
        NastavFirmaTest::SetUp();
        Exec("UPDATE POPIS_SLOZKA_H SET informace = informace | 8, infstat104 = 0, infstatist = 0");
        Exec("UPDATE POPIS_SLOZKA_H SET informace = informace & ~8 WHERE psloz_kod = 1100");
        Exec("UPDATE POPIS_SLOZKA_H SET infstat104 = 32 WHERE psloz_kod = 1200");
        Exec("UPDATE POPIS_SLOZKA_H SET infstatist = 536870912 WHERE psloz_kod = 1200");
        nactiKatalog();
        ASSERT_TRUE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().ExistsSlozka(1100));
        ASSERT_TRUE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().ExistsSlozka(1200));
    }

    std::vector<qint64> data(int prikaz) const
    {
        std::vector<qint64> d;
        for (const auto& r : p104.GetRadky(prikaz))
            d.push_back(r.data);
        return d;
    }
    int image(int prikaz, qint64 radek) const
    {
        for (const auto& r : p104.GetRadky(prikaz)) {
            if (r.data == radek)
                return r.image;
        }
        return -1;
    }
    bool ma(int prikaz, qint64 radek) const
    {
        const auto d = data(prikaz);
        return std::find(d.begin(), d.end(), radek) != d.end();
    }

    CBoKonfigSlStav stav;
    CBoKSkupinySlozek p104{Maska::InfStat104, stav, CBoFormKontext(casovyStav)};
    CBoKSkupinySlozek statist{Maska::InfStatist, stav, CBoFormKontext(casovyStav)};
};

TEST_F(SkupinySlozekTest, TheInitialIndicatorIsTheTariffAndTheCellsMarkTheMask)
{
    // 4530 + 5 = 4535 "Platový tarif" (bit 0x20).
    EXPECT_EQ(p104.GetNazevSloupce1(), QStringLiteral("Název -> Platový tarif"));
    EXPECT_EQ(p104.GetText(1200, 0), QStringLiteral("1200"));
    EXPECT_EQ(p104.GetText(1200, 2), QStringLiteral("u"));
    // 0x20 is display position 1: the second character of column 3.
    EXPECT_EQ(p104.GetText(1200, 3), QStringLiteral("mummmmmmm"));
    EXPECT_EQ(p104.GetText(1200, 4), QStringLiteral("m"));
    // The statistics list reads the other mask: bit 29 only, display position 0.
    EXPECT_EQ(statist.GetText(1200, 2), QString());
    EXPECT_EQ(statist.GetText(1200, 3), QStringLiteral("ummmmmmmm"));
    // Columns 5 to 9 hold positions 10-11, 12-18, 19-20, 21-28, 29-31.
    EXPECT_EQ(p104.GetText(1200, 5).size(), 2);
    EXPECT_EQ(p104.GetText(1200, 6).size(), 7);
    EXPECT_EQ(p104.GetText(1200, 7).size(), 2);
    EXPECT_EQ(p104.GetText(1200, 8).size(), 8);
    EXPECT_EQ(p104.GetText(1200, 9), QStringLiteral("mmm"));
    // Group and sub-group rows: only column 1; 82000 is (82000 - 80000 - 1000) / 10 + 28100 =
    // 28200, the first sub-group of group 2.
    EXPECT_EQ(p104.GetText(71000, 1), QStringLiteral("Mzdové složky"));
    EXPECT_EQ(p104.GetText(71000, 0), QString());
    EXPECT_EQ(p104.GetText(82000, 1), QStringLiteral("Náhrady krátkodobé"));

    // 57030 selects bit 29, "Zúčtovaná základní mzda".
    ASSERT_TRUE(stav.SelectIndikator(57030));
    EXPECT_EQ(stav.GetIndikator(), 0x20000000u);
    EXPECT_EQ(statist.GetNazevSloupce1(), QStringLiteral("Název -> Zúčtovaná základní mzda"));
    EXPECT_EQ(statist.GetText(1200, 2), QStringLiteral("u"));
    EXPECT_EQ(p104.GetText(1200, 2), QString());
    EXPECT_FALSE(stav.SelectIndikator(57033));
}

TEST_F(SkupinySlozekTest, OpravaTwiceRestoresTheMaskAndEachChangeIsStored)
{
    ASSERT_TRUE(p104.Oprava(1200));
    // 0x20 toggled off.
    EXPECT_EQ(sloupec("infstat104", 1200), 0);
    EXPECT_EQ(sloupec("infstatist", 1200), 0x20000000);
    ASSERT_TRUE(p104.Oprava(1200));
    EXPECT_EQ(sloupec("infstat104", 1200), 0x20);
    ASSERT_TRUE(statist.Oprava(1200));
    // 0x20000000 | 0x20 = 536870944.
    EXPECT_EQ(sloupec("infstatist", 1200), 536870944);
    // Rows that are not components and codes without a definition change nothing.
    EXPECT_FALSE(p104.Oprava(71000));
    EXPECT_FALSE(p104.Oprava(1999));
}

TEST_F(SkupinySlozekTest, GroupSetReachesEveryListedComponentOfTheRange)
{
    const qint32 listed = Pocet("POPIS_SLOZKA_H", "psloz_kod BETWEEN 1000 AND 1999 AND "
                                                  "(informace & 8) <> 0");
    EXPECT_EQ(p104.Skupina(71000, true), listed);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H",
                    "psloz_kod BETWEEN 1000 AND 1999 AND psloz_kod <> 1100 AND infstat104 = 32"),
              listed);
    // 1100 is not listed and keeps its mask; group 2 is not touched.
    EXPECT_EQ(sloupec("infstat104", 1100), 0);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod >= 2000 AND infstat104 <> 0"), 0);

    // Clearing the sub-group 1200 to 1299 only.
    p104.Skupina(81200, false);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod BETWEEN 1200 AND 1299 AND infstat104 <> 0"), 0);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "psloz_kod BETWEEN 1300 AND 1999 AND (informace & 8) <> 0 "
                                      "AND infstat104 <> 32"),
              0);
    EXPECT_EQ(p104.Skupina(1200, true), 0);
}

TEST_F(SkupinySlozekTest, ThePartsShowTheirGroupsAndTheFilterHidesComponentsOnly)
{
    // 44508: group 3 first, then group 6, without sub-group rows.
    const auto dane = data(44508);
    ASSERT_FALSE(dane.empty());
    EXPECT_EQ(dane.front(), 73000);
    EXPECT_TRUE(ma(44508, 76000));
    EXPECT_FALSE(std::any_of(dane.begin(), dane.end(), [](qint64 d) { return d >= 80000; }));
    EXPECT_EQ(data(44105), dane);

    // Group 1 whole: 1200 is listed, 1100 (without bit 0x08) never.
    EXPECT_TRUE(ma(44506, 1200));
    EXPECT_FALSE(ma(44506, 1100));
    EXPECT_EQ(image(44506, 71000), 417);
    EXPECT_EQ(image(44506, 81200), 414);

    // Without the whole-group command nothing of group 1 is ticked: sub-group rows stay.
    stav.ToggleKategorie(44334);
    EXPECT_FALSE(ma(44506, 1200));
    EXPECT_TRUE(ma(44506, 81200));
    EXPECT_EQ(image(44506, 81200), 413);
    EXPECT_EQ(image(44506, 71000), 416);
    // The sub-group command of hundreds digit 2 (44335 + 2) brings back its components only.
    stav.ToggleKategorie(44337);
    EXPECT_TRUE(ma(44506, 1200));
    EXPECT_EQ(image(44506, 81200), 414);
    EXPECT_EQ(image(44506, 71000), 417);
}

// Handed the form context of its data set, the list reads that catalogue and stores a changed
// mask in that firm's definition, while the program holds another period state, one without a
// data set or a catalogue.
TEST_F(SkupinySlozekTest, TheListWorksInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKSkupinySlozek seznam{Maska::InfStat104, stav, CBoFormKontext(casovyStav)};
    std::vector<qint64> radky;
    for (const auto& r : seznam.GetRadky(44506))
        radky.push_back(r.data);
    EXPECT_NE(std::find(radky.begin(), radky.end(), 1200), radky.end());
    EXPECT_EQ(seznam.GetText(1200, 2), QStringLiteral("u"));
    const QString nazev = casovyStav.GetSlozkyStavRef().GetNazev(1200);
    EXPECT_FALSE(nazev.isEmpty());
    EXPECT_EQ(seznam.GetText(1200, 1), nazev);
    ASSERT_TRUE(seznam.Oprava(1200));
    EXPECT_EQ(sloupec("infstat104", 1200), 0);
    EXPECT_EQ(seznam.GetMaska(1200), 0u);
}

TEST_F(SkupinySlozekTest, RowColoursAndTheNearestRowOrder)
{
    const QColor sedy(128, 128, 128);
    const QColor svetly(192, 192, 192);
    const QColor zeleny(222, 235, 214);
    const struct
    {
        qint64 data;
        QColor barva;
    } barvy[] = {{71000, sedy},    {81200, svetly},  {1100, zeleny},
                 {1200, QColor()}, {2310, zeleny},   {3000, QColor()},
                 {4010, zeleny},   {5010, QColor()}, {6000, zeleny}};
    for (const auto& b : barvy) {
        SCOPED_TRACE(b.data);
        EXPECT_EQ(CBoKSkupinySlozek::GetBarva(b.data), b.barva);
    }

    // (row a, sought s, precedes)
    const struct
    {
        qint64 a;
        qint64 s;
        bool pred;
    } poradi[] = {
        {1100, 1200, true},    {1300, 1200, false},  {72000, 1200, true},   {81200, 1250, true},
        {81300, 1250, false},  {71000, 72000, true}, {73000, 72000, false}, {1100, 72000, false},
        {81100, 72000, false}, {71000, 81200, true}, {81100, 81200, true},  {81300, 81200, false},
        {1150, 81200, true},   {1200, 81200, false},
    };
    for (const auto& p : poradi) {
        SCOPED_TRACE(QStringLiteral("%1 before %2").arg(p.a).arg(p.s).toStdString());
        EXPECT_EQ(CBoKSkupinySlozek::IsPred(p.a, p.s), p.pred);
    }
}

} // namespace
