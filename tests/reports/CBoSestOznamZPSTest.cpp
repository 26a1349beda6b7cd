// The yearly notice of the share of employees with disabilities: the figures of the year's
// quota totals in their lines, the form alone without them, and the figures' forms.
//
// 2010: 50.00 employees on average, of them 50.00 hundredths of disabled and 25.00 hundredths
// of severely disabled persons counted threefold: B.1 = 3 x 0.25 + 0.50 = 1.25; purchases 0.20;
// the share 4 % of 50.00 = 2.00 persons (the firm has more than 25 employees); unmet C.1 =
// 2.00 - 1.25 - 0.20 = 0.55. The levy per person is 2.5 times the average wage of the first
// three quarters of 2009, 23 144 Kč: 57 860 Kč; 0.55 x 57 860 = 31 823 Kč.

#include "reports/CBoSestOznamZPS.h"

#include "common/CAoSestParam.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "reports/CAoSestStrana.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

CAoSestParam oznamParam(CAoObdobi od, CAoObdobi po)
{
    CAoSestParam p;
    p.obdobiOd = od;
    p.obdobiDo = po;
    return p;
}

// The text of the element at the place, when there is one.
std::optional<QString> textNa(const CAoSestStrana& s, int x, int y)
{
    for (const CAoSestPrvek& p : s.Prvky())
        if ((p.Kind() == -1 || p.Kind() == -2 || p.Kind() == -16) && p.X() == x && p.Y() == y)
            return p.Text();
    return std::nullopt;
}

CAoStavZpsSum kvota2010()
{
    CAoStavZpsSum rok(2010);
    CAoStavZpsSum::Hodnoty h = rok.GetHodnoty();
    h.meszacat = 1;
    h.meskonec = 12;
    h.mzda1az3q_pm = 2314400;
    h.prumery.pocetzame_ppz = 5000;
    h.prumery.pocetzzps_ppz = 50;
    h.prumery.pocetzztp_ppz = 25;
    h.pocetboda_bod = 125;
    h.pocetbodb_bod = 20;
    h.pocetbodc_bod = 55;
    h.rplatbakc_kc = 3182300;
    rok.SetAll(false, h);
    rok.SetItem(false, 4000, 1, 12, 0, 50, {}, h.prumery);
    return rok;
}

} // namespace

TEST(CBoSestOznamZPSTest, TheYearsFiguresStandInTheirLines)
{
    // A period from December to January takes the later year.
    const CBoSestOznamZPS oznam(31, nullptr, oznamParam(CAoObdobi(12, 2009), CAoObdobi(1, 2010)));
    const CAoStavZpsSum kvota = kvota2010();
    CAoSestStrana s;
    oznam.FillStrana(s, &kvota);
    EXPECT_EQ(textNa(s, 700, -80), QStringLiteral("Oznámení za rok   2010"));
    EXPECT_EQ(textNa(s, 1610, -775), QStringLiteral("50.00"));
    EXPECT_EQ(textNa(s, 780, -880), QStringLiteral("4.00%"));
    EXPECT_EQ(textNa(s, 1610, -865), QStringLiteral("2.00"));
    EXPECT_EQ(textNa(s, 1610, -1045), QStringLiteral("1.25"));
    EXPECT_EQ(textNa(s, 1610, -1135), QStringLiteral("0.20"));
    EXPECT_EQ(textNa(s, 1610, -1225), QStringLiteral("1.45"));
    EXPECT_EQ(textNa(s, 1610, -1445), QStringLiteral("0.55"));
    EXPECT_EQ(textNa(s, 1610, -1535), QStringLiteral("31 823"));
    EXPECT_EQ(textNa(s, 190, -1550),
              QStringLiteral("2. vypočtená výše odvodu (57 860,00 Kč x ř.1)"));
    // The fixed form: the heading lines, the parts and the signature captions.
    EXPECT_EQ(textNa(s, 190, -360), QStringLiteral("ZAMĚSTNAVATEL"));
    // A part's heading and the sentence after it at its own place.
    EXPECT_EQ(textNa(s, 190, -1330), QStringLiteral("C. Odvod do státního rozpočtu"));
    EXPECT_EQ(textNa(s, 750, -1330), QStringLiteral("podle § 81 odst. 2 písm. c) zákona :"));
    EXPECT_EQ(textNa(s, 190, -2690),
              QStringLiteral("2. Peněžité plnění v části C. bod 2 se zaokrouhluje na celé "
                             "koruny nahoru."));
}

TEST(CBoSestOznamZPSTest, WithoutTheYearsTotalsOnlyTheFormIsPrinted)
{
    const CBoSestOznamZPS oznam(31, nullptr, oznamParam(CAoObdobi(3, 2010), CAoObdobi(3, 2010)));
    CAoSestStrana s;
    oznam.FillStrana(s, nullptr);
    EXPECT_EQ(textNa(s, 700, -80), QStringLiteral("Oznámení za rok   2010"));
    EXPECT_EQ(textNa(s, 190, -700),
              QStringLiteral("A. Průměrný roční přepočtený počet zaměstnanců"));
    for (const int y : {-775, -865, -1045, -1135, -1225, -1445, -1535})
        EXPECT_FALSE(textNa(s, 1610, y)) << y;
    EXPECT_FALSE(textNa(s, 190, -1550));
    EXPECT_FALSE(textNa(s, 780, -880));
}

TEST(CBoSestOznamZPSTest, TheFiguresForms)
{
    // The share before 2002 and after; persons from hundredths.
    EXPECT_EQ(CBoSestOznamZPS::FormatProcento(5), QStringLiteral("5.00%"));
    EXPECT_EQ(CBoSestOznamZPS::FormatProcento(4), QStringLiteral("4.00%"));
    EXPECT_EQ(CBoSestOznamZPS::FormatOsoby(12345), QStringLiteral("123.45"));
    EXPECT_EQ(CBoSestOznamZPS::FormatOsoby(5), QStringLiteral("0.05"));
    // The levy from hundredths to whole crowns, half away from zero.
    EXPECT_EQ(CBoSestOznamZPS::FormatOdvod(123456749), QStringLiteral("1 234 567"));
    EXPECT_EQ(CBoSestOznamZPS::FormatOdvod(123456750), QStringLiteral("1 234 568"));
    EXPECT_EQ(CBoSestOznamZPS::FormatOdvod(150), QStringLiteral("2"));
    EXPECT_EQ(CBoSestOznamZPS::FormatOdvod(-150), QStringLiteral("-2"));
}

// The figures of a year's totals: the levy per person inside its line in 10 points, the
// counts and the levy right-aligned at 1610 and the share's per cent at 780, bold 10 points.
// The year 2010 worked out above.
TEST(CBoSestOznamZPSTest, TheYearsFiguresInTheirFonts)
{
    using namespace rozvrzeni_formulare::zkratky;
    const CAoStavZpsSum rok = kvota2010();
    const CBoSestOznamZPS sestava(31, nullptr, oznamParam(CAoObdobi(1, 2010), CAoObdobi(12, 2010)));
    CAoSestStrana strana;
    sestava.FillStrana(strana, &rok);
    const std::vector<rozvrzeni_formulare::Text> tabulka = {
        {"2. vypočtená výše odvodu (57 860,00 Kč x ř.1)", 190, -1550, L, 10, false},
        {"50.00", 1610, -775, R, 10, true},
        {"2.00", 1610, -865, R, 10, true},
        {"1.25", 1610, -1045, R, 10, true},
        {"0.20", 1610, -1135, R, 10, true},
        {"1.45", 1610, -1225, R, 10, true},
        {"0.55", 1610, -1445, R, 10, true},
        {"31 823", 1610, -1535, R, 10, true},
        {"4.00%", 780, -880, R, 10, true},
    };
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
