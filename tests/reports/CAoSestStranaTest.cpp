#include "reports/CAoSestStrana.h"

#include "reports/CAoEldpListParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestDefinice.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// 254 dots per inch: one pixel is exactly 0.1 mm, so element coordinates are pixel positions
// (x to the right, y = -row).
QImage strankaObrazek(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    return image;
}

int tmavychBodu(const QImage& image, const QRect& area, int threshold)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < threshold)
                ++count;
        }
    }
    return count;
}

TEST(CAoSestStranaTest, PrimitivesAppendTheirElements)
{
    CAoSestStrana page;
    page.TextLeft(10, -20, QString());
    page.TextLeftRes(10, -20, 0);
    page.TextLeftRes(10, -20, 999999);
    EXPECT_TRUE(page.Prvky().empty());

    page.NumberLeft(5, -5, 0);
    page.TextLeftRes(1, -2, 15532, 300, 40);
    page.ShadedBox(0, 0, 50, 60, 1, false, 0);
    page.Box(0, 0, 50, 60, 2, true);
    page.Bitmap(75, -170, 7, 400, 160, 400, 160);
    page.TextStyled(0, 0, QStringLiteral("@a\n#b"), 265, 4358, 500);
    page.Cross(100, -100, 40, 30);
    const auto& p = page.Prvky();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].Kind(), -1);
    EXPECT_EQ(p[0].Text(), QStringLiteral("0"));
    EXPECT_EQ(p[1].Text(), QStringLiteral("Chybný formát rozsahu stránek!"));
    EXPECT_EQ(p[1].A(), 300);
    EXPECT_EQ(p[1].B(), 40);
    EXPECT_EQ(p[2].Kind(), -12);
    EXPECT_EQ(p[2].Text(), QStringLiteral("1\n0"));
    EXPECT_EQ(p[3].Text(), QStringLiteral("2\nOVAL"));
    EXPECT_EQ(p[4].Text(), QStringLiteral("7\n400\n160\n"));
    // 4358 << 16 = 285 605 888, plus 265.
    EXPECT_EQ(p[5].B(), 285606153);
    // The diagonals: (100,-100) by (40, 30), then from the lower corner (100,-130) upwards.
    EXPECT_EQ(p[6].Kind(), -4);
    EXPECT_EQ(p[6].Text(), QStringLiteral("3"));
    EXPECT_EQ(p[7].Y(), -130);
    EXPECT_EQ(p[7].B(), -30);

    EXPECT_EQ(page.CountPrvky(-4), 2);
    // Element 5 (from 1) is the bitmap: its tokens are id, source width, source height.
    EXPECT_EQ(page.GetPrvekCislo(5, 2, QLatin1Char('\n'), -1), 400);
    EXPECT_EQ(page.GetPrvekCislo(5, 4, QLatin1Char('\n'), -1), -1);
    EXPECT_EQ(page.GetPrvekCislo(0, 1, QLatin1Char('\n'), -1), 0);
    EXPECT_EQ(page.GetPrvekCislo(99, 1, QLatin1Char('\n'), -1), 0);

    EXPECT_EQ(page.GetFont(), 0);
    page.SetFont(8);
    page.SetFont(266);
    EXPECT_EQ(page.GetFont(), 266);
    page.Reset();
    EXPECT_TRUE(page.Prvky().empty());
}

// Each text primitive with an origin adds the origin to its position and appends the element of
// its kind (the Part's table: -1 left, -2 right, -3 centred, -9 block, -14/-15 white, -16
// pieces, -17/-18 styled with the second flags in the high half); an empty text adds nothing.
TEST(CAoSestStranaTest, PrimitivesAtAnOriginAppendAtTheShiftedPosition)
{
    const QPoint o(100, -200);
    const QString t = QStringLiteral("Text");
    struct Pripad
    {
        const char* nazev;
        std::function<void(CAoSestStrana&, const QString&)> kreslit;
        int druh, x, y, a, b;
    };
    // (5, -7) from the origin is (105, -207); 8 | 265 << 16 = 17 367 048.
    const Pripad pripady[] = {
        {"TextLeftAt", [&](auto& s, auto& x) { s.TextLeftAt(o, 5, -7, x, 30, 40); }, -1, 105, -207,
         30, 40},
        {"TextRightAt", [&](auto& s, auto& x) { s.TextRightAt(o, 5, -7, x, 30, 40); }, -2, 105,
         -207, 30, 40},
        {"TextCenterAt", [&](auto& s, auto& x) { s.TextCenterAt(o, 5, -7, x, 30, 40); }, -3, 105,
         -207, 30, 40},
        {"TextBlockAt", [&](auto& s, auto& x) { s.TextBlockAt(o, 5, -7, x, 300, 90); }, -9, 105,
         -207, 300, 90},
        {"TextLeftWhiteAt", [&](auto& s, auto& x) { s.TextLeftWhiteAt(o, 5, -7, x, 30, 40); }, -14,
         105, -207, 30, 40},
        {"TextCenterWhiteAt", [&](auto& s, auto& x) { s.TextCenterWhiteAt(o, 5, -7, x, 30, 40); },
         -15, 105, -207, 30, 40},
        {"TextPiecesAt", [&](auto& s, auto& x) { s.TextPiecesAt(o, 5, -7, x, 264, 500); }, -16, 105,
         -207, 500, 264},
        {"TextStyledAt", [&](auto& s, auto& x) { s.TextStyledAt(o, 5, -7, x, 8, 265, 500); }, -17,
         105, -207, 500, 17367048},
        {"TextStyledRightAt",
         [&](auto& s, auto& x) { s.TextStyledRightAt(o, 5, -7, x, 8, 265, 500); }, -18, 105, -207,
         500, 17367048},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoSestStrana strana;
        p.kreslit(strana, QString());
        EXPECT_TRUE(strana.Prvky().empty());
        p.kreslit(strana, t);
        ASSERT_EQ(strana.Prvky().size(), 1u);
        const auto& e = strana.Prvky().front();
        EXPECT_EQ(std::tuple(e.Kind(), e.Text(), e.X(), e.Y(), e.A(), e.B()),
                  std::tuple(p.druh, t, p.x, p.y, p.a, p.b));
    }
}

// The string-table, number, ellipse and bitmap primitives shift by the origin too; a string id
// of 0 or one the table lacks adds nothing, a number is added even when it is 0.
TEST(CAoSestStranaTest, ResourceNumberEllipseAndBitmapAtAnOrigin)
{
    const QPoint o(-50, 300);
    const QString proplatit = QStringLiteral("Proplatit nevyčerpanou dovolenou"); // id 6523
    struct Pripad
    {
        const char* nazev;
        std::function<void(CAoSestStrana&, int)> kreslit;
        int id;
        int druh;
        QString text;
        int a, b;
    };
    // (20, -30) from the origin is (-30, 270).
    const Pripad pripady[] = {
        {"TextLeftResAt", [&](auto& s, int id) { s.TextLeftResAt(o, 20, -30, id, 7, 8); }, 6523, -1,
         proplatit, 7, 8},
        {"TextRightResAt", [&](auto& s, int id) { s.TextRightResAt(o, 20, -30, id, 7, 8); }, 6523,
         -2, proplatit, 7, 8},
        {"TextCenterResAt", [&](auto& s, int id) { s.TextCenterResAt(o, 20, -30, id, 7, 8); }, 6523,
         -3, proplatit, 7, 8},
        {"TextLeftWhiteResAt", [&](auto& s, int id) { s.TextLeftWhiteResAt(o, 20, -30, id, 7, 8); },
         6523, -14, proplatit, 7, 8},
        {"TextCenterWhiteResAt",
         [&](auto& s, int id) { s.TextCenterWhiteResAt(o, 20, -30, id, 7, 8); }, 6523, -15,
         proplatit, 7, 8},
        {"NumberLeftAt", [&](auto& s, int n) { s.NumberLeftAt(o, 20, -30, n, 7, 8); }, -1234, -1,
         QStringLiteral("-1234"), 7, 8},
        {"NumberRightAt", [&](auto& s, int n) { s.NumberRightAt(o, 20, -30, n, 7, 8); }, 0, -2,
         QStringLiteral("0"), 7, 8},
        {"FilledEllipseAt", [&](auto& s, int) { s.FilledEllipseAt(o, 20, -30, 40, 25, 3); }, 0, -13,
         QStringLiteral("3"), 40, 25},
        {"BitmapAt", [&](auto& s, int) { s.BitmapAt(o, 20, -30, 171, 200, 100, 64, 32); }, 0, -11,
         QStringLiteral("171\n64\n32\n"), 200, 100},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoSestStrana strana;
        if (p.text == proplatit) {
            p.kreslit(strana, 0);
            p.kreslit(strana, 999999);
            EXPECT_TRUE(strana.Prvky().empty());
        }
        p.kreslit(strana, p.id);
        ASSERT_EQ(strana.Prvky().size(), 1u);
        const auto& e = strana.Prvky().front();
        EXPECT_EQ(std::tuple(e.Kind(), e.Text(), e.X(), e.Y(), e.A(), e.B()),
                  std::tuple(p.druh, p.text, -30, 270, p.a, p.b));
    }
}

// Shaded boxes and ellipses go first, the texts and their fonts second, white texts, frames,
// bitmaps and lines last; within a pass the insertion order holds.
TEST(CAoSestStranaTest, OutputRunsInThreePasses)
{
    CAoSestStrana page;
    page.TextLeft(0, 0, QStringLiteral("a"));            // 0: pass 2
    page.ShadedBox(0, 0, 10, 10, 1, false, 200);         // 1: pass 1
    page.Box(0, 0, 10, 10, 1);                           // 2: pass 3
    page.SetFont(10);                                    // 3: pass 2
    page.Line(0, 0, 10, 0, 1);                           // 4: pass 3
    page.FilledEllipse(0, 0, 5, 5, 1);                   // 5: pass 1
    page.AddPrvek(-19, QStringLiteral("x"), 0, 0, 0, 0); // 6: not drawn
    page.TextLeftWhite(0, 0, QStringLiteral("w"));       // 7: pass 3
    EXPECT_EQ(page.PoradiVystupu(), (std::vector<std::size_t>{1, 5, 0, 3, 2, 4, 7}));
}

TEST(CAoSestStranaTest, PrintDrawsTextOverShadingAndFramesOverShading)
{
    CAoSestStrana page;
    page.SetFont(20 | 0x100);
    page.TextLeft(120, -120, QStringLiteral("MMMM"));
    // Added after the text, but drawn before it: the text stays visible on the grey.
    page.ShadedBox(100, -100, 400, 200, 1, false, 200);
    page.Box(600, -100, 200, 200, 5);
    page.ShadedBox(600, -100, 200, 200, 1, false, 255);
    page.FilledEllipse(900, -100, 100, 100, 1);

    QImage image = strankaObrazek(1100, 400);
    QPainter painter(&image);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    page.Print(QPoint(0, 0), device);
    painter.end();
    image.save(QStringLiteral("CAoSestStranaTest-page.png"));

    // Grey 200 inside the box, black text on top of it.
    EXPECT_EQ(qGray(image.pixel(450, 280)), 200);
    EXPECT_GT(tmavychBodu(image, QRect(120, 120, 300, 80), 60), 50);
    // The 0.5 mm frame (added first) is drawn after the white fill and stays on its edge.
    EXPECT_LT(qGray(image.pixel(600, 200)), 60);
    EXPECT_EQ(qGray(image.pixel(700, 200)), 255);
    // The ellipse is filled black at its centre and leaves its box's corner white.
    EXPECT_LT(qGray(image.pixel(950, 150)), 30);
    EXPECT_EQ(qGray(image.pixel(902, 102)), 255);
}

TEST(CAoSestStranaTest, CaptionedBoxesStandTheirCaptionAboveTheFrame)
{
    CAoSestStrana page;
    // Caption 2.4 mm above y = -500, frame dy = 30 below it; font 8 + 0x100.
    page.BoxPairRes(100, -500, 200, 15532, 50, 30, 8, 0x100);
    const auto& p = page.Prvky();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].Kind(), -5);
    EXPECT_EQ(p[0].X(), 264);
    EXPECT_EQ(p[1].Kind(), -1);
    EXPECT_EQ(p[1].Y(), -476);
    // y1 = -530: the thick box, the dash (x + w + 10, y1 + 10, 20, h - 20), the second box
    // 50 to the right and 90 wide, and the thin surround 10 left, 5 below, w + 160 by h + 35.
    EXPECT_EQ(p[2].Y(), -530);
    EXPECT_EQ(p[2].Text(), QStringLiteral("2"));
    EXPECT_EQ(p[3].Kind(), -4);
    EXPECT_EQ(p[3].X(), 310);
    EXPECT_EQ(p[3].Y(), -520);
    EXPECT_EQ(p[3].B(), 30);
    EXPECT_EQ(p[4].X(), 350);
    EXPECT_EQ(p[4].A(), 90);
    EXPECT_EQ(p[5].X(), 90);
    EXPECT_EQ(p[5].Y(), -535);
    EXPECT_EQ(p[5].A(), 360);
    EXPECT_EQ(p[5].B(), 85);
    EXPECT_EQ(p[5].Text(), QStringLiteral("1"));

    CAoSestStrana header;
    header.BoxHeaderGrayRes(0, 0, 500, 40, 200, 15532);
    ASSERT_EQ(header.Prvky().size(), 4u);
    EXPECT_EQ(header.Prvky()[0].Text(), QStringLiteral("1\n200"));
    EXPECT_EQ(header.Prvky()[0].A(), 499);
    EXPECT_EQ(header.Prvky()[3].Kind(), -14);
    EXPECT_EQ(header.Prvky()[3].X(), 10);
}

TEST(CAoSestStranaTest, SheetRequestTakesThePageKeysAndVariantDigits)
{
    CAoSestStrana strana(QString(), QString(), 1, 1, {12, 3, 0}, {2009, 0, 0}, 21);
    CAoEldpListParam param;
    param.m_datum = QStringLiteral("1.1.2010");
    param.m_volby[1] = 0;
    param.SetStrana(5, strana);
    EXPECT_EQ(param.m_klic1[0], 12);
    EXPECT_EQ(param.m_klic2[0], 2009);
    // Variant 21: digits 1 then 2.
    EXPECT_EQ(param.m_varianta1, 1);
    EXPECT_EQ(param.m_varianta2, 2);
    param.Reset();
    EXPECT_EQ(param.m_klic1[0], 0);
    EXPECT_EQ(param.m_volby[1], 1);
    EXPECT_TRUE(param.m_datum.isEmpty());
}

TEST(CAoSestStranaTest, DefinitionNumbersPagesAndCarriesTheTitle)
{
    CBoSestDefinice definice;
    definice.TextLeft(0, 0, QStringLiteral("lost"));
    definice.Line(0, 0, 10, 10, 1);
    EXPECT_EQ(definice.Aktualni(), nullptr);

    for (int i = 0; i < 3; ++i)
        definice.AddStrana(1, 0, {}, {}, 0);
    definice.Aktualni()->m_prenasenyTitul = QStringLiteral("Rekapitulace");
    definice.TextPair(500, -100, QStringLiteral("Jméno:"), QStringLiteral("Novák"));
    definice.AddStrana(0, 0, {7, 1, 0}, {}, 2, QStringLiteral("B"), QStringLiteral("A"));
    ASSERT_EQ(definice.PocetStran(), 4u);
    const CAoSestStrana& ctvrta = definice.GetStrana(3);
    EXPECT_EQ(ctvrta.m_cislo, 4);
    EXPECT_EQ(ctvrta.m_portrait, 0);
    EXPECT_EQ(ctvrta.m_klic1[0], 7);
    EXPECT_EQ(ctvrta.m_titul1, QStringLiteral("A"));
    EXPECT_EQ(ctvrta.m_titul2, QStringLiteral("B"));
    EXPECT_EQ(ctvrta.m_prenasenyTitul, QStringLiteral("Rekapitulace"));
    const auto& pair = definice.GetStrana(2).Prvky();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].Kind(), -2);
    EXPECT_EQ(pair[1].Kind(), -1);
    EXPECT_EQ(definice.GetStrana(0).Prvky().size(), 0u);

    definice.RemoveLastStrana();
    EXPECT_EQ(definice.Aktualni(), &definice.GetStrana(2));
    for (int i = 0; i < 3; ++i)
        definice.RemoveLastStrana();
    EXPECT_EQ(definice.Aktualni(), nullptr);
    definice.SetFont(8);
    EXPECT_EQ(definice.PocetStran(), 0u);
}

} // namespace
