#include "reports/CBoExportTabulky.h"

#include <gtest/gtest.h>

TEST(CBoExportTabulkyTest, ExportCommandsFollowTheReportAndTheListItIsIn)
{
    struct Pripad
    {
        quint16 kod;
        quint8 typ;
        int kategorie;
        bool txt;
        bool xml;
    };
    static const Pripad kPripady[] = {
        {50, 0, 0, true, false},      // a recapitulation
        {200, 4, 0, true, true},      // a user report of type 4
        {200, 1, 44149, true, false}, // any report of the payment media list
        {200, 1, 0, false, false},    {80, 0, 0, false, false}, // XML only from a list
        {80, 0, 44148, true, true},   {65, 0, 0, false, true},
        {64, 0, 0, false, false},     {75, 0, 44474, true, false},
    };
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(testing::Message() << p.kod << " " << int(p.typ) << " " << p.kategorie);
        EXPECT_EQ(CanExportTxt(p.kod, p.typ, p.kategorie), p.txt);
        EXPECT_EQ(CanExportXml(p.kod, p.typ, p.kategorie), p.xml);
    }
    EXPECT_TRUE(CanExportXls(63, 0, 0, 0));
    EXPECT_TRUE(CanExportXls(200, 4, 8, 0));
    EXPECT_FALSE(CanExportXls(200, 5, 8, 0));
    EXPECT_TRUE(CanExportXls(200, 1, 8, 44179));
    EXPECT_FALSE(CanExportXls(200, 4, 8, 44149));
    EXPECT_FALSE(CanExportXls(64, 0, 0, 0));
}

TEST(CBoExportTabulkyTest, SplittingAndThePerEmployeeQueryOfAReport)
{
    EXPECT_FALSE(CanSplitPerSkupina(13));
    EXPECT_TRUE(CanSplitPerPracovnik(13));
    for (const quint16 kod : {quint16(0), quint16(101)}) {
        EXPECT_FALSE(CanSplitPerPracovnik(kod));
        EXPECT_FALSE(CanSplitPerSkupina(kod));
    }
    EXPECT_TRUE(CanSplitPerSkupina(100));
    EXPECT_TRUE(CanSplitPerPracovnik(100));

    EXPECT_EQ(GetSestavaTable(22), QStringLiteral("[ZSEST_DAN_PRIJMY]"));
    EXPECT_EQ(GetSestavaFilter(22), QStringLiteral("[kod_lst]=22"));
    EXPECT_EQ(GetSestavaFilter(5), QString());
    EXPECT_EQ(GetSestavaTable(5), QString());
    EXPECT_EQ(GetSestavaFilter(1), QStringLiteral("[kod_data]=1 AND cislo_pp <> 0"));
    // Reports made from the rows of another report's data code.
    EXPECT_EQ(GetSestavaFilter(79), QStringLiteral("[kod_data]=76"));
    EXPECT_EQ(GetSestavaFilter(82), QStringLiteral("[kod_data]=80"));
    EXPECT_EQ(GetSestavaTable(100), QStringLiteral("[ZSEST_PREHL_ZDRP]"));
    EXPECT_EQ(GetSestavaFilter(100), QStringLiteral("[kod_data]=90"));

    EXPECT_EQ(GetSestavaColumns(5), QStringLiteral("pracovnik_id, uplne_jmeno"));
    EXPECT_EQ(GetSestavaOrder(3), QStringLiteral("pracovnik_id, uplne_jmeno, zdravpoj_id"));
    EXPECT_EQ(GetSestavaColumns(12),
              QStringLiteral("pracovnik_id, text_pr AS uplne_jmeno, text_ut AS nazev_utvaru"));
    EXPECT_EQ(GetSestavaOrder(12), QStringLiteral("pracovnik_id, text_pr, text_ut"));
    EXPECT_EQ(GetSestavaOrder(95), QStringLiteral("pracovnik_id, uplne_jmeno, nazev_utvaru"));
    EXPECT_EQ(GetSestavaOrder(100), QStringLiteral("pracovnik_id, uplne_jmeno, zdrpojist_id"));
}
