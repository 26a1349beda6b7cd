#include "common/CAoSestParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Shift x 3 mm without the flag (+30, right), y 2 mm with the flag (+20, up).
CAoSestParam sestavaPosunParam()
{
    CAoSestParam param;
    param.pg_margins = static_cast<qint32>(PackPosunOkraju(0, 1, 3, 2));
    return param;
}

TEST(CBoSestavaPosunTest, HeaderMovesThePageByThePrintShift)
{
    CBoSestava sestava(1, sestavaPosunParam());
    sestava.PreparePages(1);

    // Portrait: x0 = 30, y0 = 20; the area 120 + 30 to 1950 + 30, -150 + 20 to -2750 + 20.
    CAoTiskInfo naVysku{1, 0, 0, 2100, -2970, false};
    sestava.DrawHlavicka(naVysku);
    EXPECT_EQ(naVysku.m_left, 150);
    EXPECT_EQ(naVysku.m_right, 1980);
    EXPECT_EQ(naVysku.m_top, -130);
    EXPECT_EQ(naVysku.m_bottom, -2730);

    // Landscape: the shift turns with the paper, x0 = y shift 20, y0 = -(x shift) = -30.
    CAoTiskInfo naSirku{1, 0, 0, 2970, -2100, false};
    sestava.DrawHlavicka(naSirku);
    EXPECT_EQ(naSirku.m_left, 120);
    EXPECT_EQ(naSirku.m_right, 2820);
    EXPECT_EQ(naSirku.m_top, -230);
    EXPECT_EQ(naSirku.m_bottom, -1930);
}

TEST(CBoSestavaPosunTest, PageFrameOfTheDeviceLaysOutTheSameArea)
{
    QImage image(2970, 2970, QImage::Format_RGB32);
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    QPainter painter(&image);
    CAoSestavyPrint device(false, 0, false, false);
    device.AttachDC(&painter);
    CBoSestava sestava(1, sestavaPosunParam());
    sestava.SetPrint(&device);
    sestava.PreparePages(1);
    const CAoPosunTisku posun = sestava.GetPosunTisku();
    EXPECT_EQ(posun.x, 30);
    EXPECT_EQ(posun.y, 20);
    for (const CAoTiskInfo papir :
         {CAoTiskInfo{1, 0, 0, 2100, -2970, false}, CAoTiskInfo{1, 0, 0, 2970, -2100, false}}) {
        CAoTiskInfo hlavicka = papir;
        sestava.DrawHlavicka(hlavicka);
        CAoTiskInfo ram = papir;
        device.PageFrame(&posun, ram, QString(), QString(), QString(), QString(), 1, 1);
        EXPECT_EQ(hlavicka.m_left, ram.m_left);
        EXPECT_EQ(hlavicka.m_right, ram.m_right);
        EXPECT_EQ(hlavicka.m_top, ram.m_top);
        EXPECT_EQ(hlavicka.m_bottom, ram.m_bottom);
    }
    // The footer follows the shifted area: portrait footer line at -2800 + 20, its text 5 mm
    // above it, from y = 2730 down in the image.
    CAoTiskInfo info{1, 0, 0, 2100, -2970, false};
    sestava.DrawHlavicka(info);
    device.SelectFont(10);
    sestava.DrawPaticka(info, QStringLiteral("MMMM"));
    painter.end();
    image.save(QStringLiteral("CBoSestavaPosunTest-footer.png"));
    int tmavych = 0;
    for (int y = 2730; y < 2770; ++y)
        for (int x = 150; x < 330; ++x)
            tmavych += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(tmavych, 20);
}

} // namespace
