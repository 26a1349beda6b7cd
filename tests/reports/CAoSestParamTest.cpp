#include "common/CAoSestParam.h"

#include <gtest/gtest.h>

namespace {

struct PosunCase
{
    qint32 slovo;
    int x;
    int y;
    int yNaSirku;
};

// Each half: low byte the magnitude in mm (x 10 gives 0.1 mm), high byte the direction flag.
// x: flag set moves left (negative); y: flag set moves up (positive), flag clear down.
TEST(CAoSestParamTest, PrintShiftUnpacksBothHalves)
{
    const PosunCase cases[] = {
        {0x00000000, 0, 0, 0},
        // 0x0105: magnitude 5 mm with the flag: x = -50, landscape y = +50; y half 0 gives -0.
        {0x00000105, -50, 0, 50},
        {0x00000005, 50, 0, -50},
        // High half 0x0003: 3 mm without the flag, y = -30; 0x0103 with it, y = +30.
        {0x00030000, 0, -30, 0},
        {0x01030000, 0, 30, 0},
        // Both halves at the top magnitude 255 mm: x = -2550, y = +2550.
        {static_cast<qint32>(0x01FF01FF), -2550, 2550, 2550},
    };
    for (const PosunCase& c : cases) {
        CAoSestParam param;
        param.pg_margins = c.slovo;
        SCOPED_TRACE(c.slovo);
        EXPECT_EQ(param.GetPosunX(), c.x);
        EXPECT_EQ(param.GetPosunY(), c.y);
        EXPECT_EQ(param.GetPosunYNaSirku(), c.yNaSirku);
    }
}

TEST(CAoSestParamTest, PackingKeepsTheLowByteOfEachMagnitude)
{
    // 300 & 0xFF = 44 = 0x2C, flag x gives 0x100: 0x012C; y 7 without flag: 0x0007 << 16.
    EXPECT_EQ(PackPosunOkraju(1, 0, 300, 7), 0x0007012Cu);
    // And back: x 3 mm left, y 2 mm up.
    CAoSestParam param;
    param.pg_margins = static_cast<qint32>(PackPosunOkraju(1, 1, 3, 2));
    EXPECT_EQ(param.GetPosunX(), -30);
    EXPECT_EQ(param.GetPosunY(), 20);
}

TEST(CAoSestParamTest, RowValuesBecomePeriodsAndTexts)
{
    // Period code 903 is March 2009 (903 % 100 = 3, 903 / 100 + 2000 = 2009); 0 stays empty.
    const CAoSestParam param(3, 14, QStringLiteral("prijmeni"), 2, 1, 0x00050082, 0x0105, 1, 4,
                             QStringLiteral("Mzdový list\nřádek 2\n"), 77, 903, 0,
                             QStringLiteral("1\n\n3\n\n12\n"), QStringLiteral("text"), 0x21,
                             COleDateTime(2009, 4, 1, 0, 0, 0), InitDatumNull(),
                             QStringLiteral("vytvořeno"));
    EXPECT_EQ(param.obdobiOd.mesic, 3);
    EXPECT_EQ(param.obdobiOd.rok, 2009);
    EXPECT_EQ(param.obdobiDo.mesic, 0);
    EXPECT_EQ(param.obdobiDo.rok, 0);
    // The print word splits into 0x0082 (low) and 0x0005 (high).
    EXPECT_EQ(param.GetTisknout(), 0x0082);
    EXPECT_EQ(param.GetTisknoutHorni(), 0x0005);
    // Tokens: 0 "1", 1 "", 2 "3", 3 "", 4 "12", 5 "" (empty gives 0).
    EXPECT_EQ(param.GetLstParam4(), 12);
    EXPECT_EQ(param.GetLstParam5(), 0);
    EXPECT_TRUE(param.GetFiltrZobr());

    // The copy carries the export flags too.
    CAoSestParam kopie = param;
    kopie.expInfo.m_flag1 = 1;
    kopie.expInfo.m_hodnota = 42;
    const CAoSestParam druha(kopie);
    EXPECT_EQ(druha.expInfo.m_flag1, 1);
    EXPECT_EQ(druha.expInfo.m_hodnota, 42);
    EXPECT_EQ(druha.GetPosunX(), -50);
    EXPECT_EQ(CAoSestParam().expInfo.m_flag1, 0);
}

TEST(CAoSestParamTest, SettersKeepWhatTheyDoNotOwn)
{
    CAoSestParam param;
    param.lst_param = QStringLiteral("a");
    param.txt_param = QStringLiteral("b");
    param.SetTisk(99, 1, 0x00010004, 0x0203, 1, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(param.tridit, 1);
    EXPECT_EQ(param.GetTisknout(), 0x0004);
    EXPECT_EQ(param.GetTisknoutHorni(), 0x0001);
    EXPECT_EQ(param.pg_margins, 0x0203);
    // Keep-texts set: the texts stay.
    EXPECT_EQ(param.lst_param, QStringLiteral("a"));
    EXPECT_EQ(param.txt_param, QStringLiteral("b"));
    param.SetTisk(0, 0, 0, 0, 0, QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(param.lst_param, QStringLiteral("x"));
    EXPECT_EQ(param.txt_param, QStringLiteral("y"));

    // 0x0113 with new bits 0xE0 of 0x00A5 (= 0xA0): 0x0113 & ~0xE0 = 0x0113, | 0xA0 = 0x01B3.
    param.informace = 0x0113;
    param.SetInformace(0x00A5);
    EXPECT_EQ(param.informace, 0x01B3);
    // Clearing: 0x01B3 & ~0xE0 = 0x0113.
    param.SetInformace(0);
    EXPECT_EQ(param.informace, 0x0113);

    param.SetFiltrZobr(true);
    EXPECT_EQ(param.filtr_zobr, 1);
    param.SetFiltrZobr(false);
    EXPECT_FALSE(param.GetFiltrZobr());
    EXPECT_TRUE(param.HasKodData());
    param.kod_data = 25000;
    EXPECT_FALSE(param.HasKodData());
}

TEST(CAoSestParamTest, ExportOrientationByKindAndData)
{
    CAoSestParam param;
    // Kind 10: landscape only for token 2 exactly "3".
    param.lst_param = QStringLiteral("0\n0\n3");
    EXPECT_FALSE(param.IsNaVysku(10));
    param.lst_param = QStringLiteral("0\n0\n3 ");
    EXPECT_TRUE(param.IsNaVysku(10));
    // Kinds 13 and 91 are always landscape.
    EXPECT_FALSE(param.IsNaVysku(13));
    EXPECT_FALSE(param.IsNaVysku(91));
    // Other kinds: by bit 0x0080.
    EXPECT_TRUE(param.IsNaVysku(4));
    param.tisknout = 0x0080;
    EXPECT_FALSE(param.IsNaVysku(4));
    // Data code 14 ignores the bit and reads token 0.
    param.kod_data = 14;
    param.lst_param = QStringLiteral("1");
    EXPECT_TRUE(param.IsNaVysku(4));
    param.lst_param = QStringLiteral("2");
    param.tisknout = 0;
    EXPECT_FALSE(param.IsNaVysku(4));
}

TEST(CAoSestParamTest, LogoBitOnlyForKindsThatPrintOne)
{
    CAoSestParam param;
    param.tisknout = 0x0400;
    for (quint16 druh : {4, 10, 28, 43, 44})
        EXPECT_TRUE(param.IsBezLoga(druh)) << druh;
    for (quint16 druh : {3, 5, 29, 45})
        EXPECT_FALSE(param.IsBezLoga(druh)) << druh;
    param.tisknout = 0x0080;
    EXPECT_FALSE(param.IsBezLoga(4));
}

TEST(CAoSestParamTest, CanCreateByCodeOrDefinitionType)
{
    CAoSestParam typ5;
    typ5.druh = 5;
    CAoSestParam typ6;
    typ6.druh = 6;
    EXPECT_TRUE(typ6.CanCreate(1));
    EXPECT_FALSE(typ5.CanCreate(1));
    // Listed codes and the ends of the two ranges 63-71, 75-79; their neighbours are not.
    for (quint16 kod : {18, 19, 34, 47, 61, 63, 71, 75, 79, 99, 102})
        EXPECT_TRUE(typ5.CanCreate(kod)) << kod;
    for (quint16 kod : {0, 17, 62, 72, 74, 80, 100})
        EXPECT_FALSE(typ5.CanCreate(kod)) << kod;
}

} // namespace
