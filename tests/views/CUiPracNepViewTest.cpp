// The rows of the absence records list and the interval its dialog opens: records that continue
// one another (each ending on the day before the one before it in the list starts) join into
// one row unless they stand alone (no month, or unpaid leave); a series joins only its own
// records without a gap; the dialog gets a series whole from its first record.

#include "views/CUiPracNepView.h"

#include "common/CAoPracNepritS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/VypocetCisla.h"

#include <gtest/gtest.h>
#include <list>

namespace {

constexpr quint16 kNemoc = 2300;
constexpr quint16 kNeplacene = 2550;

quint8 pracNepTestVypocet(quint16 kod)
{
    return kod == kNeplacene ? quint8(Vypocet::INT_NEPL_MINZK) : quint8(Vypocet::INT_NES07_MINZK);
}

CAoPracNepritS pracNepTestZaznam(quint16 cislo, quint16 serie, quint16 mesic, int odDen, int odMes,
                                 int doDen, int doMes, quint16 kod = kNemoc, quint16 pomer = 1)
{
    const COleDateTime od = InitDatum(2010, quint16(odMes), quint16(odDen));
    const COleDateTime do_ = InitDatum(2010, quint16(doMes), quint16(doDen));
    return CAoPracNepritS(serie, cislo, kod, mesic, pomer, 0, 0, 0, 0, od, do_, InitDatumNull(),
                          quint16(GetRozdilDnu(do_, od) + 1), QString(), QString(), QString());
}

} // namespace

TEST(CUiPracNepViewTest, RecordsThatContinueOneAnotherJoinUnlessTheyStandAlone)
{
    struct Pripad
    {
        const char* nazev;
        std::list<CAoPracNepritS> zaznamy;
        // Per row: start, end, days, icon, parameter.
        std::vector<std::tuple<QString, QString, int, int, int>> radky;
    };
    const std::vector<Pripad> pripady = {
        // 21.-31. (11), 11.-20. (10), 1.-10. March (10), bound to March: one row of 31 days.
        {"a chain of a month's records",
         {pracNepTestZaznam(1, 0, 1003, 21, 3, 31, 3), pracNepTestZaznam(2, 0, 1003, 11, 3, 20, 3),
          pracNepTestZaznam(3, 0, 1003, 1, 3, 10, 3)},
         {{" 1. 3.2010", "31. 3.2010", 31, CUiPracNepView::kIkonaRetez, 3}}},
        {"the same records without a month",
         {pracNepTestZaznam(1, 0, 0, 21, 3, 31, 3), pracNepTestZaznam(2, 0, 0, 11, 3, 20, 3),
          pracNepTestZaznam(3, 0, 0, 1, 3, 10, 3)},
         {{"21. 3.2010", "31. 3.2010", 11, CUiPracNepView::kIkonaZaznam, 1},
          {"11. 3.2010", "20. 3.2010", 10, CUiPracNepView::kIkonaZaznam, 2},
          {" 1. 3.2010", "10. 3.2010", 10, CUiPracNepView::kIkonaZaznam, 3}}},
        {"unpaid leave bound to a month",
         {pracNepTestZaznam(1, 0, 1003, 11, 3, 20, 3, kNeplacene),
          pracNepTestZaznam(2, 0, 1003, 1, 3, 10, 3, kNeplacene)},
         {{"11. 3.2010", "20. 3.2010", 10, CUiPracNepView::kIkonaZaznam, 1},
          {" 1. 3.2010", "10. 3.2010", 10, CUiPracNepView::kIkonaZaznam, 2}}},
        {"another relation breaks the chain",
         {pracNepTestZaznam(1, 0, 1003, 11, 3, 20, 3),
          pracNepTestZaznam(2, 0, 1003, 1, 3, 10, 3, kNemoc, 2)},
         {{"11. 3.2010", "20. 3.2010", 10, CUiPracNepView::kIkonaRetez, 1},
          {" 1. 3.2010", "10. 3.2010", 10, CUiPracNepView::kIkonaRetez, 2}}},
        // A series joins its records without a gap; 11 to 19 February is missing here.
        {"a series with a gap",
         {pracNepTestZaznam(4, 4, 0, 1, 3, 10, 3), pracNepTestZaznam(5, 4, 0, 1, 2, 10, 2)},
         {{" 1. 3.2010", "10. 3.2010", 10, CUiPracNepView::kIkonaSerie, 4},
          {" 1. 2.2010", "10. 2.2010", 10, CUiPracNepView::kIkonaSerie, 5}}},
        {"a series without a gap",
         {pracNepTestZaznam(4, 4, 0, 1, 3, 10, 3), pracNepTestZaznam(5, 4, 0, 20, 2, 28, 2)},
         {{"20. 2.2010", "10. 3.2010", 19, CUiPracNepView::kIkonaSerie, 5}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::vector<CUiPracNepView::Radek> radky =
            CUiPracNepView::Radky(p.zaznamy, pracNepTestVypocet);
        ASSERT_EQ(radky.size(), p.radky.size());
        for (size_t i = 0; i < radky.size(); ++i) {
            const auto& [od, do_, dny, ikona, posledni] = p.radky[i];
            EXPECT_EQ(FormatDatum(radky[i].zaznam.zacat), od) << i;
            EXPECT_EQ(FormatDatum(radky[i].zaznam.konec), do_) << i;
            EXPECT_EQ(radky[i].zaznam.pocet_dny, dny) << i;
            EXPECT_EQ(CUiPracNepView::PocetDnu(radky[i].zaznam), dny) << i;
            EXPECT_EQ(radky[i].ikona, ikona) << i;
            EXPECT_EQ(radky[i].posledni, posledni) << i;
        }
    }
}

TEST(CUiPracNepViewTest, TheDaysAndTheExcludedDaysOfARecord)
{
    CAoPracNepritS z = pracNepTestZaznam(1, 0, 0, 1, 3, 10, 3);
    EXPECT_EQ(CUiPracNepView::PocetDnu(z), 10);
    EXPECT_EQ(CUiPracNepView::VyloucenoDnu(z), 0);
    // The first day not counted: end - start.
    z.inforauto = CAoPracNepritS::kBezPrvnihoDne;
    EXPECT_EQ(CUiPracNepView::PocetDnu(z), 9);
    // Marked an excluded period: the record's day count; "not excluded" wins.
    z.informace = CAoPracNepritS::kVyloucenaDoba;
    EXPECT_EQ(CUiPracNepView::VyloucenoDnu(z), 10);
    z.informace |= CAoPracNepritS::kNeniVyloucenaDoba;
    EXPECT_EQ(CUiPracNepView::VyloucenoDnu(z), 0);
}

TEST(CUiPracNepViewTest, TheDialogGetsASeriesWholeAndAMonthsChainReadOnly)
{
    // The series 20 January to 10 February in two monthly records, a record of another series
    // between them in the list.
    const std::list<CAoPracNepritS> serie = {pracNepTestZaznam(5, 5, 0, 20, 1, 31, 1),
                                             pracNepTestZaznam(6, 9, 0, 1, 5, 3, 5),
                                             pracNepTestZaznam(7, 5, 0, 1, 2, 10, 2)};
    bool jenCteni = true;
    std::optional<CAoPracNepritS> interval =
        CUiPracNepView::IntervalUpravy(serie, 7, pracNepTestVypocet, jenCteni);
    ASSERT_TRUE(interval);
    EXPECT_FALSE(jenCteni);
    EXPECT_EQ(FormatDatum(interval->zacat), QStringLiteral("20. 1.2010"));
    EXPECT_EQ(FormatDatum(interval->konec), QStringLiteral("10. 2.2010"));
    EXPECT_EQ(interval->pocet_dny, 12 + 10);

    // A record standing alone opens by itself; a number not in the list opens nothing.
    const std::list<CAoPracNepritS> samostatny = {pracNepTestZaznam(1, 0, 0, 1, 3, 10, 3)};
    EXPECT_FALSE(CUiPracNepView::IntervalUpravy(samostatny, 1, pracNepTestVypocet, jenCteni));
    EXPECT_FALSE(jenCteni);
    EXPECT_FALSE(CUiPracNepView::IntervalUpravy(samostatny, 2, pracNepTestVypocet, jenCteni));

    // The middle record of a month's chain: back to 1 March, then forward to the 31st.
    const std::list<CAoPracNepritS> retez = {pracNepTestZaznam(1, 0, 1003, 21, 3, 31, 3),
                                             pracNepTestZaznam(2, 0, 1003, 11, 3, 20, 3),
                                             pracNepTestZaznam(3, 0, 1003, 1, 3, 10, 3)};
    interval = CUiPracNepView::IntervalUpravy(retez, 2, pracNepTestVypocet, jenCteni);
    ASSERT_TRUE(interval);
    EXPECT_TRUE(jenCteni);
    EXPECT_EQ(FormatDatum(interval->zacat), QStringLiteral(" 1. 3.2010"));
    EXPECT_EQ(FormatDatum(interval->konec), QStringLiteral("31. 3.2010"));
    EXPECT_EQ(interval->pocet_dny, 31);
    EXPECT_EQ(interval->cislo, 3);
}
