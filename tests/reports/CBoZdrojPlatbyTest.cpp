#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "common/CAoObdobi.h"
#include "common/CAoSberneMedium.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "platform/COleDateTime.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoPlatba.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdroj.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>
#include <string>

TEST(CBoZdrojPlatbyTest, PaymentClassesOfCodes)
{
    const struct
    {
        quint16 kod;
        quint8 vypocet;
        quint16 trida;
    } pripady[] = {
        {500, 0, 3000},
        {503, 0, 3001},
        {506, 0, 3004},
        {3011, 0, 3001},
        {3076, 0, 3000},
        {3016, 0, 3100},
        {4001, 0, 4000},
        {4002, 0, 4001},
        {5002, 0, 5000},
        {5098, 0, 5100},
        {6123, 0, 2200},
        {6124, 0, 2100},
        {6121, 0, 3003},
        // Codes outside the table go by the component's calculation method first.
        {5050, 0, 5010},
        {5050, 85, 4050},
        {5050, 88, 4051},
        {4010, 80, 4001},
        {4011, 83, 4000},
        {7000, 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kod << " method " << int(p.vypocet));
        EXPECT_EQ(CBoZdroj::GetTridaPlatby(p.kod, p.vypocet), p.trida);
    }
    EXPECT_EQ(CBoZdroj::GetKodOdvodu(502), 3008);
    EXPECT_EQ(CBoZdroj::GetKodOdvodu(503), 3009);
    EXPECT_EQ(CBoZdroj::GetKodOdvodu(505), 6121);
    EXPECT_EQ(CBoZdroj::GetKodOdvodu(5002), 5002);
}

TEST(CBoZdrojPlatbyTest, PeriodPlaceholdersInTheSymbols)
{
    CAoPlatba platba;
    EXPECT_EQ(platba.mena, QStringLiteral("CZK"));
    platba.c_var_symbol = QStringLiteral("+R00MM");
    platba.c_spec_symbol = QStringLiteral("77+M+R");
    platba.d_var_symbol = QStringLiteral("+MRR00/+RMM");
    platba.d_spec_symbol = QStringLiteral("+MRR");
    platba.c_konst_symbol = QStringLiteral("+R"); // not a symbol with placeholders
    CBoZdroj::SetObdobiSymbolu(platba, CAoObdobi(3, 2010));
    EXPECT_EQ(platba.c_var_symbol, QStringLiteral("201003"));
    EXPECT_EQ(platba.c_spec_symbol, QStringLiteral("770310"));
    EXPECT_EQ(platba.d_var_symbol, QStringLiteral("032010/1003"));
    EXPECT_EQ(platba.d_spec_symbol, QStringLiteral("0310"));
    EXPECT_EQ(platba.c_konst_symbol, QStringLiteral("+R"));

    EXPECT_TRUE(CBoZdroj::IsShodaVzoru(QString(), QStringLiteral("123")));
    EXPECT_TRUE(CBoZdroj::IsShodaVzoru(QStringLiteral(" 123 "), QStringLiteral("123")));
    EXPECT_FALSE(CBoZdroj::IsShodaVzoru(QStringLiteral("12"), QStringLiteral("123")));
}

TEST(CBoZdrojPlatbyTest, FirstPaymentMediumRuleThatTakesTheItem)
{
    CAoZdrojParam param;
    param.typ_lst = 7;
    CBoZdroj zdroj(nullptr, param);
    const QString vzorUctu = QStringLiteral("      1234567890");
    std::map<qint32, CAoFiltrPMedia> filtry;
    // 1: only priority 5; 2: no levies; 3: any priority, the account's number; 4: the same.
    filtry.emplace(1, CAoFiltrPMedia(1, 10, 5, vzorUctu, {}, {}, {}, {}, {}, 1));
    filtry.emplace(2, CAoFiltrPMedia(2, 20, 100 | CAoFiltrPMedia::kBezOdvodu, vzorUctu, {}, {}, {},
                                     {}, {}, 2));
    filtry.emplace(3, CAoFiltrPMedia(3, 30, 100, vzorUctu, {}, {}, {}, {}, {}, 3));
    filtry.emplace(4, CAoFiltrPMedia(4, 40, 100, {}, {}, {}, {}, {}, {}, 4));
    zdroj.SetFiltryPMedia(filtry);

    CAoPlatba platba;
    platba.kod = 500;
    platba.zpusob = 3;
    platba.priorita = 3;
    platba.d_pred = QStringLiteral("19");
    platba.d_ucet = QStringLiteral("1234567890");
    const CAoFiltrPMedia* filtr = zdroj.FindFiltrPMedia(platba);
    ASSERT_NE(filtr, nullptr);
    EXPECT_EQ(filtr->filtr_id, 3);
    // Another account number passes only the rule without a pattern.
    platba.d_ucet = QStringLiteral("1234567891");
    ASSERT_NE(zdroj.FindFiltrPMedia(platba), nullptr);
    EXPECT_EQ(zdroj.FindFiltrPMedia(platba)->filtr_id, 4);
    // A cash item goes on no payment medium.
    platba.zpusob = 1;
    EXPECT_EQ(zdroj.FindFiltrPMedia(platba), nullptr);
}

TEST(CBoZdrojPlatbyTest, CollectingMediumRuleOfTheRunsPayOut)
{
    CAoZdrojParam param;
    param.typ_lst = 7;
    CBoZdroj zdroj(nullptr, param);
    // Medium 10 (bank 0800) is made for advances, medium 20 (bank 0800) for the settlement.
    CAoSberneMedium zalohy;
    zalohy.SetInfo(0, false, false, false, false, false, false, true, false);
    zalohy.bezny_ustav = QStringLiteral("0800");
    CAoSberneMedium vyuctovani;
    vyuctovani.SetInfo(0, false, false, false, false, true, false, false, false);
    vyuctovani.bezny_ustav = QStringLiteral("0800");
    std::map<qint32, CAoFiltrMedia> filtry;
    // Both rules take transfers to an account; rule 2 only for department 5.
    filtry.emplace(1, CAoFiltrMedia(1, 10, CAoFiltrMedia::kNaUcet, {}, {}, {}, {}, {}, {}, 0, 0, 0,
                                    0, 0, 0, 1));
    filtry.emplace(2, CAoFiltrMedia(2, 20, CAoFiltrMedia::kNaUcet, {}, {}, {}, {}, {}, {}, 5, 0, 0,
                                    0, 0, 0, 2));
    zdroj.SetFiltryMedia(filtry, {{10, zalohy}, {20, vyuctovani}});

    CAoPlatba platba;
    platba.kod = 5002;
    platba.zpusob = 3;
    platba.c_bankakod = QStringLiteral("800");
    platba.c_ucet = QStringLiteral("1234567890");
    // The run's flags come with its month; a period state without a firm gives one.
    StavProgramu stav(nullptr);
    const CBoMesicKontext kontext = CBoMesicKontext::VUziti(stav);
    // Advances run: only the advances' medium, and its bank "0800" takes the code "800".
    zdroj.ProcessMonth(kontext, 1, 1, 0, 0);
    ASSERT_NE(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0)->filtr_id, 1);
    // Settlement run: the settlement's medium, for department 5 only.
    zdroj.ProcessMonth(kontext, 1, 0, 0, 1);
    ASSERT_NE(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0)->filtr_id, 2);
    EXPECT_EQ(zdroj.FindFiltrMedia(platba, 6, 0, 0, 0, 0), nullptr);
    // Another bank does not go on a medium of bank 0800; nor does cash.
    platba.c_bankakod = QStringLiteral("0100");
    EXPECT_EQ(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0), nullptr);
    platba.c_bankakod = QStringLiteral("0800");
    platba.zpusob = 0;
    EXPECT_EQ(zdroj.FindFiltrMedia(platba, 5, 0, 0, 0, 0), nullptr);
}

TEST(CBoZdrojPlatbyTest, AmountsOfAYearsForm)
{
    // 2008 forms always show the hundredths; other years only when there are some.
    EXPECT_EQ(CBoZdroj::FormatCastkaRok(2008, 123400), QStringLiteral("1 234,00"));
    EXPECT_EQ(CBoZdroj::FormatCastkaRok(2009, 123400), QStringLiteral("1 234"));
    EXPECT_EQ(CBoZdroj::FormatCastkaRok(2009, 123450), QStringLiteral("1 234,50"));
    EXPECT_EQ(CBoZdroj::FormatCastkaRok(2009, 500000000000LL), QStringLiteral("5 000 000 000"));
}

// The first and the last day of the month a source is handed, as the sources read them: for
// month after month, the same month of another year (February of a leap year and of another),
// and a month handed again.
TEST(CBoZdrojMesiceTest, EachMonthHandedGivesItsFirstAndLastDay)
{
    struct Zdroj : CBoZdroj
    {
        using CBoZdroj::CBoZdroj;
        using CBoZdroj::m_posledniDen;
        using CBoZdroj::m_prvniDen;
    };
    Zdroj zdroj(nullptr, CAoZdrojParam());
    StavProgramu stav(nullptr);
    const CBoMesicKontext kontext = CBoMesicKontext::VUziti(stav);
    struct Pripad
    {
        quint8 mesic;
        quint16 rok;
        int posledni;
    };
    const Pripad pripady[] = {
        {1, 2008, 31}, {2, 2008, 29}, {3, 2008, 31},  {4, 2008, 30}, {12, 2008, 31},
        {2, 2009, 28}, {1, 2009, 31}, {2, 2008, 29},  {2, 2009, 28}, {2, 2000, 29},
        {2, 1900, 28}, {6, 2010, 30}, {11, 2010, 30}, {6, 2010, 30},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.mesic) + "/" + std::to_string(p.rok));
        zdroj.ProcessMonth(kontext.ProMinule(CAoObdobi(p.mesic, p.rok)), 0, 0, 0, 0);
        ASSERT_EQ(zdroj.m_prvniDen.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(zdroj.m_prvniDen.GetYear(), p.rok);
        EXPECT_EQ(zdroj.m_prvniDen.GetMonth(), p.mesic);
        EXPECT_EQ(zdroj.m_prvniDen.GetDay(), 1);
        ASSERT_EQ(zdroj.m_posledniDen.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(zdroj.m_posledniDen.GetYear(), p.rok);
        EXPECT_EQ(zdroj.m_posledniDen.GetMonth(), p.mesic);
        EXPECT_EQ(zdroj.m_posledniDen.GetDay(), p.posledni);
    }
}
