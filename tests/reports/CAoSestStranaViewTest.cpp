/*
 * Checks how a page view places yearly sheets through two replaceable forms and draws itself on a
 * device. The fixture hands recording forms to the page, and each form logs the origin it has when
 * the page calls it. The tests then compare that shared log with the page's own element list, so
 * both the order of calls and the positions are checked. The drawing test bypasses the forms,
 * paints onto small images and reads single pixels back.
 */
#include "reports/CAoSestStranaView.h"

#include "reports/CAoEldpListParam.h"
#include "reports/CAoFormReldpRozvrh.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Forms that mark each part they are asked for with a line at their origin, and record it.
class Form04 : public CAoFormReldp04Rozvrh
{
public:
    explicit Form04(QStringList& zaznam) : m_zaznam(zaznam) {}
    void AddRozvrh(CAoSestStrana& strana) override
    {
        m_zaznam << QStringLiteral("rozvrh04 %1 %2").arg(X()).arg(Y());
        strana.Line(X(), Y(), 100, 0, 1);
    }
    // Compares addresses, not contents, so "listek" in the log proves that the page passed on the
    // caller's own sheet and not a copy.
    void AddData(CAoSestStrana&, const CAoEldpListek04& listek) override
    {
        m_zaznam << QStringLiteral("data04 %1 %2 %3")
                        .arg(X())
                        .arg(Y())
                        .arg(&listek == posledni ? "listek" : "?");
    }
    // Must be set before a sheet is added; while it is null the log shows "?".
    const CAoEldpListek04* posledni = nullptr;

private:
    QStringList& m_zaznam;
};

class Form09 : public CAoFormReldp09Rozvrh
{
public:
    explicit Form09(QStringList& zaznam) : m_zaznam(zaznam) {}
    void AddListek(CAoSestStrana&, const CAoEldpListParam& p) override
    {
        m_zaznam << QStringLiteral("listek09 %1 %2").arg(X()).arg(Y());
        pozadavek = p;
    }
    // Holds a copy of the last request only, so a later sheet overwrites it.
    CAoEldpListParam pozadavek;

private:
    QStringList& m_zaznam;
};

class Listek : public CAoEldpListek04
{
};

// The page owns both forms, and the raw pointers only observe them. The forms keep a reference to
// zaznam, so it is declared before m_strana and outlives them on destruction.
class CAoSestStranaViewTest : public ::testing::Test
{
protected:
    CAoSestStranaViewTest()
    {
        auto form04 = std::make_unique<Form04>(zaznam);
        auto form09 = std::make_unique<Form09>(zaznam);
        // Taken before the move below, which leaves the local pointers empty.
        m_form04 = form04.get();
        m_form09 = form09.get();
        m_strana = std::make_unique<CAoSestStranaView>(std::move(form04), std::move(form09));
    }

    QStringList zaznam;
    Form04* m_form04 = nullptr;
    Form09* m_form09 = nullptr;
    std::unique_ptr<CAoSestStranaView> m_strana;
};

// 254 dots per inch: one pixel is 0.1 mm.
QImage obrazek()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    return image;
}

int tmavychBodu(const QImage& image)
{
    int pocet = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pocet += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return pocet;
}

} // namespace

TEST_F(CAoSestStranaViewTest, SheetsOf2004AreNumberedAndPlaced150MmApart)
{
    EXPECT_EQ(m_form04->Nastaveni(), (std::array<int, 4>{1975, 60, 0, 0}));
    EXPECT_EQ(m_form09->Nastaveni(), (std::array<int, 4>{1980, 60, 0, 0}));
    Listek listek;
    m_form04->posledni = &listek;
    // The first argument counts from 0 and sets only the printed number (0 gives "1", 254 gives
    // "255"). The position follows the order of calls, so 254 still lands in the second place.
    m_strana->AddListek2004(0, listek);
    m_strana->AddListek2004(254, listek);
    // Both start at x 30 and y -20; the second 1500 lower. The number 5.9 mm right and 10 mm
    // below the form's origin in 9 pt bold (265).
    EXPECT_EQ(zaznam, (QStringList{"rozvrh04 30 -20", "data04 30 -20 listek", "rozvrh04 30 -1520",
                                   "data04 30 -1520 listek"}));
    const auto& p = m_strana->Prvky();
    // Three elements a sheet: font, number and the form's line. The number stands at x = 30 + 59 =
    // 89 and y = -20 - 100 = -120.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].Kind(), -5);
    EXPECT_EQ(p[0].X(), 265);
    EXPECT_EQ(p[1].Kind(), -1);
    EXPECT_EQ(p[1].Text(), QStringLiteral("1"));
    EXPECT_EQ(p[1].X(), 89);
    EXPECT_EQ(p[1].Y(), -120);
    EXPECT_EQ(p[4].Text(), QStringLiteral("255"));
    EXPECT_EQ(p[4].Y(), -1620);

    // Reset empties the page and puts the forms back at the top.
    m_strana->Reset();
    EXPECT_TRUE(m_strana->Prvky().empty());
    EXPECT_EQ(m_form04->Y(), -20);
}

TEST_F(CAoSestStranaViewTest, SheetsOf2009AskTheFormWithTheirRequest)
{
    m_strana->AddListek2009({1, 2, 3}, 4, {5, 6, 7}, 8, QStringLiteral("31.12.2009"));
    m_strana->AddListek2009({}, 0, {}, 0, QString());
    EXPECT_EQ(zaznam, (QStringList{"listek09 30 -20", "listek09 30 -1520"}));
    // The origin moves on after each sheet, -20, -1520, -3020, even when the request is empty.
    EXPECT_EQ(m_form09->Y(), -3020);
    // Back to the top, and the full request is sent again because the empty one replaced it.
    m_strana->Reset();
    m_strana->AddListek2009({1, 2, 3}, 4, {5, 6, 7}, 8, QStringLiteral("31.12.2009"));
    const CAoEldpListParam& p = m_form09->pozadavek;
    EXPECT_EQ(p.m_hodnota, 0);
    EXPECT_EQ(p.m_klic1, (CAoSestStrana::Klic{1, 2, 3}));
    EXPECT_EQ(p.m_klic2, (CAoSestStrana::Klic{5, 6, 7}));
    EXPECT_EQ(p.m_varianta1, 4);
    EXPECT_EQ(p.m_varianta2, 8);
    EXPECT_EQ(p.m_volby, (std::array<quint8, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(p.m_datum, QStringLiteral("31.12.2009"));
    EXPECT_EQ(p.m_cislo1, 0);
    EXPECT_EQ(p.m_cislo2, 0);
}

TEST_F(CAoSestStranaViewTest, TextBlocksAreNotDrawnAndDrawNeedsPrintInformation)
{
    CAoSestavyPrint device(false, 0, false, false);
    // A text block alone leaves the page white; a line is drawn, moved by the origin.
    m_strana->TextBlock(10, -10, QStringLiteral("MMMM MMMM"), 500, 300);
    QImage prazdny = obrazek();
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&prazdny);
        device.AttachDC(&painter);
        m_strana->DrawAt(QPoint(0, 0), device);
    }
    EXPECT_EQ(tmavychBodu(prazdny), 0);

    // Drawn at (100, -200) this runs from x 100 to 400 on row 205. Row 5 is where it would lie
    // unmoved, so white there also shows that the null Draw left no line.
    m_strana->Line(0, -5, 300, 0, 10);
    QImage cara = obrazek();
    {
        QPainter painter(&cara);
        device.AttachDC(&painter);
        m_strana->DrawAt(QPoint(100, -200), device);
        // Without print information nothing is drawn.
        m_strana->Draw(nullptr, device);
    }
    EXPECT_GT(tmavychBodu(cara), 0);
    EXPECT_LT(qGray(cara.pixel(250, 205)), 128);
    EXPECT_EQ(qGray(cara.pixel(250, 5)), 255);

    // On the printer at the drawing area's top-left corner.
    QImage tisk = obrazek();
    {
        QPainter painter(&tisk);
        device.AttachDC(&painter);
        CAoTiskInfo info;
        // The line moves to x 50 to 350 on row 300 + 5 = 305.
        info.m_left = 50;
        info.m_top = -300;
        m_strana->Draw(&info, device);
    }
    EXPECT_LT(qGray(tisk.pixel(200, 305)), 128);
    EXPECT_EQ(qGray(tisk.pixel(200, 5)), 255);
    // A device without a painter draws nothing (and does not fail).
    CAoSestavyPrint bezKresleni(false, 0, false, false);
    CAoTiskInfo info;
    m_strana->Draw(&info, bezKresleni);
}
