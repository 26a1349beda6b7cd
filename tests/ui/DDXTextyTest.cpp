/*
 * Runs the exchange routines for times, codes, names and money through the edit of DDXTestForm.
 * Each lambda captures its variable by reference, so saving and then loading with the same lambda
 * shows whether a text survives the round trip and in what form. Refusals collect in the form's
 * message list in the order of the saves.
 */
#include "ui/DDXTexty.h"

#include "DDXTestForm.h"
#include "common/CAoParamDDX.h"
#include "common/COleTimeSpan.h"
#include "platform/COleCurrency.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {
constexpr int kIdTexty = DDXTestForm::kEditId;
}

TEST(DDXTextyTest, MinutesBothWaysWithTheirEmptyForms)
{
    DDXTestForm form;
    quint16 den = 0;
    const auto exchangeDen = [&](CDataExchange* pDX) {
        DDX_MinutyDen(pDX, kIdTexty, den, nullptr);
    };
    EXPECT_TRUE(form.Save("7:30", exchangeDen));
    // 7:30 is 7 * 60 + 30 = 450 minutes.
    EXPECT_EQ(den, 450);
    EXPECT_EQ(form.Load(exchangeDen), u"7:30");
    EXPECT_TRUE(form.Save("", exchangeDen));
    EXPECT_EQ(den, 0);
    EXPECT_EQ(form.Load(exchangeDen), u"");

    qint32 minuty = 0;
    const CAoParamDDX desetinne(0, 0);
    const auto exchangeZero = [&](CDataExchange* pDX) {
        DDX_MinutyZero(pDX, kIdTexty, minuty, &desetinne);
    };
    // With these parameters zero minutes show as a decimal number, where DDX_MinutyDen above left
    // the edit empty for its 0.
    EXPECT_EQ(form.Load(exchangeZero), u"0,00");
    minuty = -1;
    EXPECT_EQ(form.Load(exchangeZero), u"");
    const auto exchangeNone = [&](CDataExchange* pDX) {
        DDX_MinutyNone(pDX, kIdTexty, minuty, nullptr);
    };
    // The variable already holds -1, so it is set to 5 first; otherwise a save that stored nothing
    // would pass.
    minuty = 5;
    EXPECT_TRUE(form.Save("   ", exchangeNone));
    EXPECT_EQ(minuty, -1);
    EXPECT_TRUE(form.messages.isEmpty());
}

// Every variable starts with a value that its refused text must leave in place.
TEST(DDXTextyTest, RefusedTextsKeepTheVariable)
{
    DDXTestForm form;
    qint16 den = 120;
    EXPECT_FALSE(form.Save(
        "x", [&](CDataExchange* pDX) { DDX_MinutyDenNone(pDX, kIdTexty, den, nullptr); }));
    EXPECT_EQ(den, 120);

    quint32 doklad = 7;
    EXPECT_FALSE(
        form.Save("/", [&](CDataExchange* pDX) { DDX_CisloDokladu(pDX, kIdTexty, doklad); }));
    EXPECT_EQ(doklad, 7u);

    COleDateTime cas;
    SetCasMinuty(cas, 60);
    EXPECT_FALSE(
        form.Save("24:00", [&](CDataExchange* pDX) { DDX_CasDne(pDX, kIdTexty, cas, nullptr); }));
    EXPECT_EQ(GetCasMinuty(cas), 60);

    COleCurrency kurz(10000);
    EXPECT_FALSE(form.Save("1.5", [&](CDataExchange* pDX) { DDX_Currency(pDX, kIdTexty, kurz); }));
    EXPECT_EQ(kurz.GetValue(), 10000);

    // One form serves all four saves, so the list follows their order, and the time message
    // appears twice: for the minutes and for 24:00.
    const QStringList expected{platform::tr(kMsgCas), platform::tr(kMsgDoklad),
                               platform::tr(kMsgCas), platform::tr(kMsgPenize)};
    EXPECT_EQ(form.messages, expected);
    // The document-number message runs over two lines.
    EXPECT_TRUE(form.messages.at(1).contains(u"čísla\ndokladu"));
}

TEST(DDXTextyTest, CodedTexts)
{
    DDXTestForm form;
    quint32 roky = 0;
    const auto exchangeRoky = [&](CDataExchange* pDX) { DDX_RokyDny(pDX, kIdTexty, roky); };
    EXPECT_TRUE(form.Save("3/120", exchangeRoky));
    // 1656 is 3 * 512 + 120.
    EXPECT_EQ(roky, 1656u);
    EXPECT_EQ(form.Load(exchangeRoky), u"3/120");

    quint16 mesice = 0;
    EXPECT_TRUE(
        form.Save("2/14", [&](CDataExchange* pDX) { DDX_RokyMesice(pDX, kIdTexty, mesice); }));
    EXPECT_EQ(mesice, 202);

    QString ucet;
    const auto exchangeUcet = [&](CDataExchange* pDX) { DDX_UcetText(pDX, kIdTexty, ucet); };
    EXPECT_TRUE(form.Save("123 4567890 123", exchangeUcet));
    // Blanks between the parts of the account come back as hyphens.
    EXPECT_EQ(form.Load(exchangeUcet), u"123-4567890-123");

    // Names are read with up to 51 characters and kept with 50.
    QString jmeno;
    // 5 + 45 + 2 = 52 characters, two over what is kept, so both y and z are lost; the first
    // letter also becomes a capital.
    const QString longName = QStringLiteral("novák") + QString(45, u'x') + QStringLiteral("yz");
    EXPECT_TRUE(form.Save(longName, [&](CDataExchange* pDX) { DDX_Jmeno(pDX, kIdTexty, jmeno); }));
    EXPECT_EQ(jmeno, QStringLiteral("Novák") + QString(45, u'x'));

    COleCurrency kurz;
    const auto exchangeKurz = [&](CDataExchange* pDX) { DDX_Currency(pDX, kIdTexty, kurz); };
    EXPECT_TRUE(form.Save("25,125", exchangeKurz));
    // The currency counts ten-thousandths: 25,125 * 10000 = 251250. Loading drops the closing zero
    // of the fourth decimal place.
    EXPECT_EQ(kurz.GetValue(), 251250);
    EXPECT_EQ(form.Load(exchangeKurz), u"25,125");
}
