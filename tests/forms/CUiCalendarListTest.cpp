#include "forms/CUiCalendarList.h"

#include "common/CAoObdobi.h"
#include "payroll/rules/SlevaPojistneho.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

using Obrazky = std::array<int, 12>;

Obrazky obrazky(const CUiCalendarList& l)
{
    Obrazky o{};
    for (int m = 1; m <= 12; ++m)
        o[m - 1] = l.GetMonthImage(m);
    return o;
}

// Month m (1 to 12) holding value v, as the masks store it.
quint32 mesic(int m, quint32 v)
{
    return v << (2 * (m - 1));
}

TEST(CalendarListTest, RefreshShowsNothingBeforeTheColumnsAreSetUp)
{
    CUiCalendarList l(CUiCalendarList::kObrazkyProhlaseni, 24);
    l.SetMonthsValue(0, 0, 12, mesic(3, 2));
    EXPECT_EQ(l.Refresh(), 0);
    EXPECT_EQ(l.GetShown()[2], 0);
    l.SetupColumns();
    EXPECT_NE(l.Refresh(), 0);
    EXPECT_EQ(l.GetShown()[2], 2);
}

// The months before the first one are not applicable, the current one is marked, and those
// after the last one greyed; a month both current and after the last shows as current.
TEST(CalendarListTest, FirstCurrentAndLastMonthsMarkTheImages)
{
    struct Pripad
    {
        const char* popis;
        quint8 prvni, aktualni, posledni;
        Obrazky ocekavane;
    };
    // Mask: March 3, April 1, others 0; SetMonthsValue shows the values themselves.
    const quint32 maska = mesic(3, 3) | mesic(4, 1);
    const Pripad pripady[] = {
        // first 2: January, February 12; current April: 1 + 4; last 6: July on + 8.
        {"first 2, current 4, last 6", 2, 4, 6, {12, 12, 3, 5, 0, 0, 8, 8, 8, 8, 8, 8}},
        // The annual settlement's use: nothing current, nothing after the last.
        {"no current, last 12", 0, 0, 12, {0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Last 0: every month after the last but the current one (April 1 + 4).
        {"last 0", 0, 4, 0, {8, 8, 11, 5, 8, 8, 8, 8, 8, 8, 8, 8}},
        {"first 12", 12, 4, 12, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        CUiCalendarList l(CUiCalendarList::kObrazkyProhlaseni, 24);
        l.SetMonthsValue(p.prvni, p.aktualni, p.posledni, maska);
        EXPECT_EQ(obrazky(l), p.ocekavane);
    }
}

TEST(CalendarListTest, AnyBitAndEqualReadTheTwoBitsAndBit31MeansNoValue)
{
    // January 0, February 1, March 2, April 3, rest 0.
    const quint32 maska = mesic(2, 1) | mesic(3, 2) | mesic(4, 3);
    CUiCalendarList l(CUiCalendarList::kObrazkyProhlaseni, 24);
    // Bits 2, the signed months: March (2) and April (3).
    l.SetMonthsAnyBit(0, 0, 12, maska, 2);
    EXPECT_EQ(obrazky(l), (Obrazky{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Equal to 0: every month but February to April.
    l.SetMonthsEqual(0, 0, 12, maska, 0);
    EXPECT_EQ(obrazky(l), (Obrazky{1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    l.SetMonthsEqual(0, 0, 12, maska, 3);
    EXPECT_EQ(obrazky(l), (Obrazky{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Bit 31 set: no month has a value in the two yes/no fillings, but the values show.
    const quint32 bez = maska | CUiCalendarList::kBezHodnoty;
    l.SetMonthsAnyBit(0, 0, 12, bez, 3);
    EXPECT_EQ(obrazky(l), Obrazky{});
    l.SetMonthsEqual(0, 0, 12, bez, 0);
    EXPECT_EQ(obrazky(l), Obrazky{});
    l.SetMonthsValue(0, 0, 12, bez);
    EXPECT_EQ(obrazky(l), (Obrazky{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CalendarListTest, TwoMasksShowMonthsWithoutAValidValueByMode)
{
    // Valid months: January to March (1) and May (2); values: February 1, May 2.
    const quint32 platna = mesic(1, 1) | mesic(2, 1) | mesic(3, 1) | mesic(5, 2);
    const quint32 maska = mesic(2, 1) | mesic(5, 2);
    CUiCalendarList l(CUiCalendarList::kObrazkyPrijmy, 16);
    // After mode: without a valid value 8, else (v AND 3) != 0.
    l.SetMonthsTwoMasks(maska, platna, true, 3);
    EXPECT_EQ(obrazky(l), (Obrazky{0, 1, 0, 8, 1, 8, 8, 8, 8, 8, 8, 8}));
    // Other mode, bits 1: May's valid value 2 lacks bit 1, so it is not applicable (12).
    l.SetMonthsTwoMasks(maska, platna, false, 1);
    EXPECT_EQ(obrazky(l), (Obrazky{0, 1, 0, 12, 12, 12, 12, 12, 12, 12, 12, 12}));
}

TEST(CalendarListTest, MonthMaskIsReadBackFromTheImages)
{
    CUiCalendarList l(CUiCalendarList::kObrazkyProhlaseni, 24);
    // February 1, March 2 + current (6), April 3 after the last (11), May 0 after the last.
    l.SetMonthsValue(0, 3, 3, mesic(2, 1) | mesic(3, 2) | mesic(4, 3));
    quint32 maska = 0xFFFFFFFFu;
    l.GetMonthMask(maska, 1);
    // Months 2 to 4 get 1, the others 0; the bits above the months stay.
    EXPECT_EQ(maska, 0xFF000000u | mesic(2, 1) | mesic(3, 1) | mesic(4, 1));
}

// The header strip has no pictures and shows the month numbers; a month row draws its set.
TEST(CalendarListTest, HeaderStripAndRowArePainted)
{
    QWidget okno;
    auto* rozvrzeni = new QVBoxLayout(&okno);
    auto* hlavicka = new CUiCalendarList(0, 24, &okno);
    auto* radek = new CUiCalendarList(CUiCalendarList::kObrazkyProhlaseni, 24, &okno);
    rozvrzeni->addWidget(hlavicka);
    rozvrzeni->addWidget(radek);
    EXPECT_TRUE(hlavicka->IsHeader());
    EXPECT_TRUE(radek->GetImage(0).size() == QSize(24, 20));
    EXPECT_TRUE(hlavicka->GetImage(0).isNull());
    // The current month's picture differs from the ordinary one of the same value.
    EXPECT_NE(radek->GetImage(1), radek->GetImage(1 + CUiCalendarList::kAktualni));
    EXPECT_NE(radek->GetImage(0), radek->GetImage(CUiCalendarList::kPredPrvnim));
    hlavicka->SetupColumns();
    radek->SetupColumns();
    radek->SetMonthsValue(2, 4, 4, mesic(4, 3) | mesic(5, 1));
    radek->Refresh();
    okno.resize(12 * 26 + 20, 60);
    okno.show();
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QImage snimek = okno.grab().toImage();
    // April, the current month, is drawn on navy: the centre column of its cell's edge.
    const int sirka = (radek->width() - 2) / 12;
    const QPoint roh = radek->mapTo(&okno, QPoint(1 + 3 * sirka + sirka / 2, 2));
    EXPECT_EQ(snimek.pixelColor(roh * snimek.devicePixelRatio()), QColor(0, 0, 128));
    EXPECT_TRUE(snimek.save(slozka + QStringLiteral("/zulpas-kalendar.png")));
}

// The premium discount applies in every month of 2009 and in no other year.
TEST(SlevaSPTest, DiscountParametersOnlyIn2009)
{
    struct Pripad
    {
        quint8 mesic;
        quint16 rok;
        qint32 zaklad, sazba, maxSazba;
    };
    const Pripad pripady[] = {
        {12, 2008, 0, 0, 0},         {1, 2009, 27100, 330, 2500},  {7, 2009, 27100, 330, 2500},
        {8, 2009, 27100, 330, 2500}, {12, 2009, 27100, 330, 2500}, {1, 2010, 0, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QString("%1/%2").arg(p.mesic).arg(p.rok).toStdString());
        const CAoObdobi obdobi(p.mesic, p.rok);
        EXPECT_EQ(SlevaSPMaxZaklad(obdobi), p.zaklad);
        EXPECT_EQ(SlevaSPSazba(obdobi), p.sazba);
        EXPECT_EQ(SlevaSPMaxSazba(obdobi), p.maxSazba);
    }
}

} // namespace
