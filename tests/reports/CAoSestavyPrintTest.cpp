#include "reports/CAoSestavyPrint.h"

#include "reports/CAoTiskInfo.h"
#include "reports/ObrazkyPojistoven.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One pixel per 0.1 mm, as on a 254 dpi printer.
class CAoSestavyPrintTest : public ::testing::Test
{
protected:
    CAoSestavyPrintTest() : m_image(1000, 600, QImage::Format_RGB32)
    {
        m_image.setDotsPerMeterX(10000);
        m_image.setDotsPerMeterY(10000);
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_device.AttachDC(&m_painter);
        m_device.SelectFont(10);
    }

    int tmavych(const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(m_image.pixel(x, y)) < 128 ? 1 : 0;
        return count;
    }

    QImage m_image;
    QPainter m_painter;
    CAoSestavyPrint m_device{false, 0, false, false};
};

TEST_F(CAoSestavyPrintTest, ShortensTextWithDotsUntilItIsNarrower)
{
    const QString text = QStringLiteral("ABCDEF");
    // A width that holds "AB..." with one unit to spare but not "ABC...".
    const int width = m_device.TextWidth(QStringLiteral("AB..."), 0) + 1;
    ASSERT_LT(width, m_device.TextWidth(QStringLiteral("ABC..."), 0));
    EXPECT_EQ(m_device.Zkratit(text, width), QStringLiteral("AB..."));
    // Exactly as wide as the width does not fit.
    const int full = m_device.TextWidth(text, 0);
    const QString cut = m_device.Zkratit(text, full);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("...")));
    EXPECT_LT(m_device.TextWidth(cut, 0), full);
    EXPECT_EQ(m_device.Zkratit(text, full + 1), text);
    // Never below the first character; a single character is only clipped.
    EXPECT_EQ(m_device.Zkratit(text, 3), QStringLiteral("A..."));
    EXPECT_EQ(m_device.Zkratit(QStringLiteral("W"), 3), QStringLiteral("W"));
    EXPECT_EQ(m_device.Zkratit(text, 0), text);
}

TEST_F(CAoSestavyPrintTest, LeftTextIsClippedToItsWidthAndUnclippedWithoutOne)
{
    const QString text = QStringLiteral("WWWWWWWW");
    m_device.TextLeft(100, -100, QStringLiteral("W"), 5, 0);
    m_device.TextLeft(100, -300, text, 0, 0);
    m_painter.end();
    // The clipped single character leaves nothing right of x + 5.
    EXPECT_GT(tmavych(QRect(100, 100, 5, 40)), 0);
    EXPECT_EQ(tmavych(QRect(106, 95, 60, 50)), 0);
    // Without a width the whole text is drawn: ink well to the right.
    EXPECT_GT(tmavych(QRect(200, 300, 100, 40)), 0);
}

// A text is clipped to its cell whenever it reaches out of it: past either side of a right or
// centred cell, or below a cell lower than the font.
TEST_F(CAoSestavyPrintTest, ATextReachingOutOfItsCellIsClippedAtEachEdge)
{
    const struct
    {
        const char* pripad;
        std::function<void(CAoSestavyPrint&)> kreslit;
        QRect inkoust;
        std::vector<QRect> prazdne;
    } pripady[] = {
        {"right, wider than its cell",
         [](CAoSestavyPrint& d) { d.TextRight(500, -100, QStringLiteral("W"), 5, 0); },
         QRect(495, 100, 6, 40),
         {QRect(440, 95, 54, 50)}},
        {"centred, wider than its cell",
         [](CAoSestavyPrint& d) { d.TextCenter(500, -250, QStringLiteral("WWWW"), 10, 0); },
         QRect(495, 250, 11, 40),
         {QRect(440, 245, 54, 50), QRect(507, 245, 60, 50)}},
        // The cell is 1 mm high, the letters some 3 mm: their lower part is cut off.
        {"left, in a cell lower than the font",
         [](CAoSestavyPrint& d) { d.TextLeft(100, -400, QStringLiteral("MM"), 300, 10); },
         QRect(100, 400, 100, 10),
         {QRect(95, 411, 120, 40)}},
    };
    for (const auto& p : pripady)
        p.kreslit(m_device);
    m_painter.end();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        EXPECT_GT(tmavych(p.inkoust), 0);
        for (const QRect& prazdna : p.prazdne)
            EXPECT_EQ(tmavych(prazdna), 0);
    }
}

TEST_F(CAoSestavyPrintTest, RightAndCentredTextsEndAndCentreOnX)
{
    m_device.TextRight(500, -100, QStringLiteral("MMMM"), 0, 0);
    m_device.TextCenter(500, -300, QStringLiteral("MMMM"), 0, 0);
    m_painter.end();
    EXPECT_GT(tmavych(QRect(450, 100, 49, 40)), 0);
    EXPECT_EQ(tmavych(QRect(502, 95, 100, 50)), 0);
    EXPECT_GT(tmavych(QRect(450, 300, 49, 40)), 0);
    EXPECT_GT(tmavych(QRect(501, 300, 49, 40)), 0);
}

// A report measures the same texts in several fonts and painters: each width is the one a
// device that never measured before gives for the painter's font of the moment.
TEST_F(CAoSestavyPrintTest, TextWidthsFollowTheFontAndDeviceTheyAreMeasuredOn)
{
    const QString text = QStringLiteral("Vyměřovací MMMM");
    const auto naCiste = [&](QPainter& painter, quint16 flags) {
        CAoSestavyPrint cisty(false, 0, false, false);
        cisty.AttachDC(&painter);
        cisty.SelectFont(flags);
        return cisty.TextWidth(text, 0);
    };
    m_device.SelectFont(8);
    const int osm = m_device.TextWidth(text, 0);
    m_device.SelectFont(0x10E);
    const int tucnych14 = m_device.TextWidth(text, 0);
    EXPECT_GT(tucnych14, osm);
    EXPECT_EQ(tucnych14, naCiste(m_painter, 0x10E));
    m_device.SelectFont(8);
    EXPECT_EQ(m_device.TextWidth(text, 0), osm);
    EXPECT_EQ(osm, naCiste(m_painter, 8));

    // A font set on the painter directly is measured as it stands: at 254 dpi one dot is
    // 0.1 mm, so the width is the advance Qt gives it.
    QFont velky(QStringLiteral("Liberation Mono"));
    velky.setPixelSize(80);
    m_painter.setFont(velky);
    EXPECT_EQ(m_device.TextWidth(text, 0),
              qRound(QFontMetricsF(m_painter.font(), &m_image).horizontalAdvance(text)));
    EXPECT_GT(m_device.TextWidth(text, 0), tucnych14);

    // Right-aligned in bold 14 after measuring in 8: the text ends on x, whole to its left.
    m_device.SelectFont(0x10E);
    m_device.TextRight(900, -100, text, 0, 0);
    // Another resolution (a 600 dpi printer) measures in its own fonts.
    QImage tiskarna(100, 100, QImage::Format_RGB32);
    tiskarna.setDotsPerMeterX(23622);
    tiskarna.setDotsPerMeterY(23622);
    QPainter tisk(&tiskarna);
    m_device.AttachDC(&tisk);
    m_device.SelectFont(8);
    EXPECT_EQ(m_device.TextWidth(text, 0), naCiste(tisk, 8));
    m_painter.end();
    EXPECT_GT(tmavych(QRect(900 - tucnych14, 100, tucnych14 - osm, 50)), 0);
    EXPECT_EQ(tmavych(QRect(902, 95, 90, 60)), 0);
}

TEST_F(CAoSestavyPrintTest, FontsAreCachedByFlags)
{
    m_device.SelectFont(265);
    m_device.SelectFont(265);
    m_device.SelectFont(0x8008);
    EXPECT_EQ(m_device.PocetFontu(), 3);
    const QFont& bold = m_device.Font(265);
    EXPECT_TRUE(bold.bold());
    // 9 pt at 254 dpi: 9 x 254 / 72 = 31.75, so 32 device units.
    EXPECT_EQ(bold.pixelSize(), 32);
    // The screen face has the fixed height: 8 x 100 / 72 = 11.1, so 11 units on every device.
    EXPECT_EQ(m_device.Font(0x8008).pixelSize(), 11);
    EXPECT_TRUE(m_device.Font(0x1000 | 8).italic());
    EXPECT_TRUE(m_device.Font(0x2000 | 8).underline());
    m_device.DeleteFonts();
    EXPECT_EQ(m_device.PocetFontu(), 0);

    // A device of another resolution (a 600 dpi printer) gets fonts of its own size:
    // 9 pt x 600 / 72 = 75 dots.
    m_device.SelectFont(265);
    QImage printer(100, 100, QImage::Format_RGB32);
    printer.setDotsPerMeterX(23622);
    printer.setDotsPerMeterY(23622);
    QPainter painter(&printer);
    m_device.AttachDC(&painter);
    EXPECT_EQ(m_device.Font(265).pixelSize(), 75);
}

TEST_F(CAoSestavyPrintTest, SelectFontByLengthAddsBoldForShortTexts)
{
    m_device.SelectFontByLength(8, 9, QStringLiteral("123456789"), QStringLiteral("x"));
    EXPECT_EQ(m_device.AktualniFont(), 8);
    m_device.SelectFontByLength(8, 9, QStringLiteral("12345678"), QStringLiteral("x"));
    EXPECT_EQ(m_device.AktualniFont(), 9 + 0x100);
}

TEST_F(CAoSestavyPrintTest, TurnedFontsRunTextUpOrDown)
{
    // 0x600: 0x400 wins, the text runs upwards from its anchor.
    m_device.SelectFont(0x0600 | 10);
    EXPECT_EQ(m_device.UhelOtoceni(), -90);
    m_device.TextLeft(300, -400, QStringLiteral("MMMMMM"), 0, 0);
    m_device.SelectFont(0x0200 | 10);
    EXPECT_EQ(m_device.UhelOtoceni(), 90);
    m_device.TextLeft(700, -100, QStringLiteral("MMMMMM"), 0, 0);
    m_painter.end();
    EXPECT_GT(tmavych(QRect(300, 250, 40, 150)), 0);
    EXPECT_EQ(tmavych(QRect(250, 401, 100, 150)), 0);
    EXPECT_GT(tmavych(QRect(660, 100, 40, 150)), 0);
    EXPECT_EQ(tmavych(QRect(650, 0, 100, 99)), 0);

    // The PDF device turns them the other way.
    CAoSestavyPrint pdf(false, 0, true, false);
    pdf.SelectFont(0x0600 | 10);
    EXPECT_EQ(pdf.UhelOtoceni(), 90);
}

TEST(CAoSestavyPrintScaleTest, ScaleFactorEnlargesBySameShare)
{
    CAoSestavyPrint device(false, 0, false, false);
    EXPECT_EQ(device.ScaleX(1000), 1000);
    device.SetScale(0.35, 0.35);
    EXPECT_EQ(device.ScaleX(1000), 1350);
    EXPECT_EQ(device.ScaleY(-200), -270);
    // 0.35 x 3 = 1.05 rounds to 1; 0.35 x -10 = -3.5 rounds away from zero to -4.
    EXPECT_EQ(device.ScaleX(3), 4);
    EXPECT_EQ(device.ScaleY(-10), -14);
}

TEST_F(CAoSestavyPrintTest, LinesAndBoxesFollowTheStyleCode)
{
    // Style 5: a solid 0.5 mm line; 1005 the same width dotted (gaps along it).
    m_device.Line(100, -100, 900, -100, 5, false);
    m_device.Line(100, -200, 900, -200, 5, true);
    // A box one unit wide is a vertical line, even with rounded corners asked for.
    m_device.Box(100, -300, 1, 200, 2, true);
    m_device.ShadedBox(300, -300, 200, 200, 1, true, 0);
    m_device.ShadedBox(600, -300, 200, 200, 1, false, 255);
    m_painter.end();
    EXPECT_EQ(tmavych(QRect(100, 100, 800, 1)), 800);
    const int dotted = tmavych(QRect(100, 200, 800, 1));
    EXPECT_GT(dotted, 100);
    EXPECT_LT(dotted, 700);
    EXPECT_GT(tmavych(QRect(99, 300, 3, 200)), 150);
    EXPECT_EQ(tmavych(QRect(110, 310, 100, 100)), 0);
    EXPECT_LT(qGray(m_image.pixel(400, 400)), 10);
    // The rounded fill leaves the outer corner pixel white.
    EXPECT_GT(qGray(m_image.pixel(301, 301)), 128);
    EXPECT_EQ(qGray(m_image.pixel(700, 400)), 255);
}

TEST(CAoSestavyPrintFrameTest, PageFrameFollowsOrientationAndPrintShift)
{
    QImage image(2970, 2970, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);

    // Landscape, shifted 5 mm to the right: x0 = vertical shift 0, y0 = -50; the header line
    // at y0 - 100 = -150, the area from (100, -250) to (2800, -1950).
    const CAoPosunTisku doprava{50, 0};
    CAoTiskInfo naSirku{1, 0, 0, 2970, -2100, false};
    device.PageFrame(&doprava, naSirku, QStringLiteral("Firma"), QStringLiteral("Výplatní listy"),
                     QStringLiteral("Březen 2009"), QString(), 1, 3);
    EXPECT_EQ(device.RadkyRamu(), (std::array<int, 3>{-150, -200, -1950}));
    EXPECT_EQ(naSirku.m_left, 100);
    EXPECT_EQ(naSirku.m_right, 2800);
    EXPECT_EQ(naSirku.m_top, -250);
    EXPECT_EQ(naSirku.m_bottom, -1950);
    // The double rule: a box 3 units high with its top at the second line + 10 (y = -190).
    EXPECT_LT(qGray(image.pixel(1500, 190)), 128);
    EXPECT_LT(qGray(image.pixel(1500, 193)), 128);
    EXPECT_EQ(qGray(image.pixel(1500, 191)), 255);

    // Portrait, 3 mm right and 2 mm down: x0 = 30, y0 = -20.
    const CAoPosunTisku posun{30, -20};
    CAoTiskInfo naVysku{1, 0, 0, 2100, -2970, false};
    device.PageFrame(&posun, naVysku, QString(), QString(), QString(), QString(), 2, 3);
    EXPECT_EQ(device.RadkyRamu(), (std::array<int, 3>{-70, -120, -2820}));
    EXPECT_EQ(naVysku.m_left, 150);
    EXPECT_EQ(naVysku.m_right, 1980);
    EXPECT_EQ(naVysku.m_top, -170);
    EXPECT_EQ(naVysku.m_bottom, -2770);

    // Without parameters there is no shift.
    CAoTiskInfo bezPosunu{1, 0, 0, 2100, -2970, false};
    device.PageFrame(nullptr, bezPosunu, QString(), QString(), QString(), QString(), 1, 1);
    EXPECT_EQ(bezPosunu.m_left, 120);
    EXPECT_EQ(bezPosunu.m_top, -150);
    painter.end();
    image.save(QStringLiteral("CAoSestavyPrintTest-frame.png"));
}

TEST(CAoSestavyPrintPdfTest, DrawsIntoAPdfThroughTheSamePath)
{
    TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("stranka.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(254);
        QPainter painter(&writer);
        CAoSestavyPrint device(false, 0, true, false);
        device.AttachDC(&painter);
        EXPECT_EQ(device.VertikalniRozliseni(), 254);
        device.SelectFont(10);
        device.TextLeft(100, -100, QStringLiteral("Výplatní lístek"), 0, 0);
        device.Box(100, -200, 500, 300, 1, true);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Type /Page"));
}

} // namespace

// The insurers' pictures are the program's own: monochrome, of the sizes the forms place them
// in, each framed and lettered; a picture of another id stays blank on the page.
TEST_F(CAoSestavyPrintTest, TheInsurersPicturesAreDrawnAndOthersLeaveTheirPlaceBlank)
{
    const struct
    {
        int id;
        QSize velikost;
    } obrazky[] = {{340, {408, 144}}, {466, {400, 160}}, {467, {400, 210}}};
    for (const auto& o : obrazky) {
        SCOPED_TRACE(o.id);
        const QImage obrazek = ObrazekPojistovny(o.id);
        ASSERT_FALSE(obrazek.isNull());
        EXPECT_EQ(obrazek.size(), o.velikost);
        EXPECT_EQ(obrazek.format(), QImage::Format_Mono);
        // The frame's corner stays white (rounded), its edges and the code are black.
        EXPECT_EQ(qGray(obrazek.pixel(0, 0)), 255);
        EXPECT_LT(qGray(obrazek.pixel(o.velikost.width() / 2, 6)), 128);
    }
    EXPECT_TRUE(ObrazekPojistovny(305).isNull());

    // On the page a picture grows upwards from its y: 466 at (50, -250) covers 400 x 160 from
    // 9 to 25 mm down; 305 draws nothing.
    m_device.Bitmap(50, -250, 466, 400, 160, 400, 160);
    m_device.Bitmap(500, -250, 305, 400, 160, 400, 160);
    m_painter.end();
    EXPECT_GT(tmavych(QRect(50, 90, 400, 160)), 2000);
    // Upright: the rule under the code runs 13/20 of the height down (104 of 160).
    EXPECT_GT(tmavych(QRect(100, 193, 300, 3)), 800);
    EXPECT_EQ(tmavych(QRect(50, 0, 400, 85)), 0);
    EXPECT_EQ(tmavych(QRect(500, 90, 400, 160)), 0);
}
