/*
 * Checks how an account's mask text and its extra text become the final synthetic or analytic
 * account text. The token tests build the mask object without a data service and read the date
 * tokens from the period given to the constructor. The fixture tests add an organisation and two
 * bank connections to the database, because the extra text may be a name or a payment symbol
 * looked up by identifier. RozvinMaskuSynt and RozvinMaskuAnal take the same account and texts but
 * use different fields of the account.
 */
#include "payroll/rules/CBoUcetniMaska.h"

#include "common/CAoUcet.h"
#include "db/DataServicesFixture.h"

#include <gtest/gtest.h>

namespace {

CAoUcet maskaUcet(const QString& synt, const QString& anal = {})
{
    CAoUcet ucet;
    ucet.ucet_synt = synt;
    ucet.ucet_anal = anal;
    // Distinct fixed texts show which of the two fields an expansion has read.
    ucet.ucet_syn1 = "SX";
    ucet.ucet_ana1 = "AX";
    return ucet;
}

} // namespace

TEST(CBoUcetniMaskaTokeny, TokensAreReplacedLongestFirst)
{
    const CBoUcetniMaska maska(nullptr, 1, CAoObdobi(3, 2009));
    CAoUcetniTextyMasky texty;
    texty.pomer = "HPP;P1;P2";
    texty.utvar = "U0;U1;U2";
    texty.pojistovna = "111;VZP";
    texty.stredisko = QString::fromUtf8("100;Dílna");
    texty.cinnost = "C0;C1;C2";
    texty.zakazka = "Z0";
    texty.funkce = "mistr;x";
    // Text before the first plus is dropped, so 521 gives nothing and 521+STR gives 100. The
    // number in brackets, or the digit of a short token such as U2, counts list entries from zero:
    // STR(2) finds no third entry in 100;Dílna and gives an empty text. ABC matches no token and
    // is copied without its plus, while FCE keeps its whole text, semicolon included.
    const struct
    {
        const char* ucet;
        const char* vysledek;
    } cases[] = {
        {"521", ""},
        {"521+STR", "100"},
        {"521+S1", "Dílna"},
        {"521+STR(2)", ""},
        {"+MMRRRR", "032009"},
        {"+MMRR", "0309"},
        {"+MM", "03"},
        {"x+UTV(1)+UTV", "U1U0"},
        {"+U2-+U1-+U0", "U2-U1-U0"},
        {"+PPV(2)+P1", "P2P1"},
        {"+ZDR+R1", "111VZP"},
        {"+CIN(2)+C0", "C2C0"},
        {"+ZAK+Z1", "Z0"},
        {"+FCE", "mistr;x"},
        {"5+ABC", "ABC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maska.RozvinMaskuSynt(maskaUcet(QString::fromUtf8(c.ucet)), texty),
                  QString::fromUtf8(c.vysledek))
            << c.ucet;
    // The analytic text is expanded the same way.
    EXPECT_EQ(maska.RozvinMaskuAnal(maskaUcet("521", "1+MM"), texty), "03");
}

TEST(CBoUcetniMaskaTokeny, PeriodInUseGivesTheDateTokens)
{
    const CBoUcetniMaska minule(nullptr, 1, CAoObdobi(11, 2007));
    // The slashes between tokens are copied through, and empty texts do no harm because these
    // tokens depend on the period alone.
    EXPECT_EQ(minule.RozvinMasku("+MMRRRR/+MMRR/+MM", {}), "112007/1107/11");
}

namespace {

class CBoUcetniMaskaDoplnek : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        Exec("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
             "(1, 50, 4, 'Finanční úřad', 'Brno')");
        Exec("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, ucet, ustav, varsymb, konsymb, "
             "specsymb) VALUES (1, 500, 50, '7711', '0710', '11', '0558', '33'), "
             "(1, 501, NULL, '2001', '0300', '99', NULL, '77')");
    }

    // The extra text of a synthetic account in the mode with the selector in info 1 (and in
    // info 2 and 3 for mode 3).
    QString doplnek(int rezim, int vyber, const CAoUcetniTextyMasky& texty)
    {
        // The mask 521 has no plus, so it expands to nothing and the result is the extra text
        // alone.
        CAoUcet ucet = maskaUcet("521");
        ucet.ucet_infor = quint16(rezim);
        // The synthetic selector sits in the upper four bits: selector 3 is stored as 0x30, which
        // leaves the analytic selector in the lower bits at 0.
        ucet.ucet_inf1 = quint8(vyber << 4);
        ucet.ucet_inf2 = quint8(vyber << 4);
        ucet.ucet_inf3 = quint8(vyber << 4);
        const CBoUcetniMaska maska(&data, kFirma, CAoObdobi(3, 2009));
        return maska.RozvinMaskuSynt(ucet, texty);
    }
};

} // namespace

TEST_F(CBoUcetniMaskaDoplnek, ExtraTextBySelectorAndMode)
{
    CAoUcetniTextyMasky texty;
    texty.text = "vlastni";
    texty.org1 = 50;
    EXPECT_EQ(doplnek(1, 1, texty), "SX");
    EXPECT_EQ(doplnek(1, 3, texty), QString::fromUtf8("Finanční úřad"));
    EXPECT_EQ(doplnek(1, 4, texty), "11");
    EXPECT_EQ(doplnek(1, 5, texty), "0558");
    EXPECT_EQ(doplnek(1, 6, texty), "33");
    EXPECT_EQ(doplnek(1, 7, texty), "vlastni");
    EXPECT_EQ(doplnek(1, 0, texty), "");
    // Mode 2 needs the second organisation, mode 0 selects nothing.
    EXPECT_EQ(doplnek(2, 1, texty), "");
    EXPECT_EQ(doplnek(0, 1, texty), "");
    // No organisation 51 is stored, so a failed lookup has to end in an empty text.
    texty.org2 = 51;
    EXPECT_EQ(doplnek(2, 3, texty), "");

    // Mode 3: the record's kind picks the info byte and what its identifier means.
    const CAoUcetniZaznam organizace{4, 50, "Prvni\nDruha"};
    const CAoUcetniZaznam spojeni{3, 501, "Banka"};
    const CAoUcetniZaznam mimo{7, 50, "X"};
    texty.zaznam = &organizace;
    EXPECT_EQ(doplnek(3, 2, texty), "Prvni");
    EXPECT_EQ(doplnek(3, 3, texty), QString::fromUtf8("Finanční úřad"));
    EXPECT_EQ(doplnek(3, 4, texty), "11");
    texty.zaznam = &spojeni;
    // The connection of the record overwrites that of an organisation (none here).
    EXPECT_EQ(doplnek(3, 4, texty), "99");
    EXPECT_EQ(doplnek(3, 5, texty), "");
    EXPECT_EQ(doplnek(3, 6, texty), "77");
    texty.zaznam = &mimo;
    EXPECT_EQ(doplnek(3, 7, texty), "");
    texty.zaznam = nullptr;
    EXPECT_EQ(doplnek(3, 7, texty), "");
}

TEST_F(CBoUcetniMaskaDoplnek, MaskAndExtraTogetherForAnalyticAccounts)
{
    CAoUcet ucet = maskaUcet("521", "0+STR");
    ucet.ucet_infor = 1;
    ucet.ucet_inf1 = 0x13; // synthetic selector 1, analytic selector 3
    CAoUcetniTextyMasky texty;
    texty.stredisko = "100";
    texty.org1 = 50;
    const CBoUcetniMaska maska(&data, kFirma, CAoObdobi(3, 2009));
    // The mask part comes first and the extra text is appended: 0+STR gives 100, then selector 3
    // adds the organisation's name. The synthetic call on the same account reads the other half of
    // 0x13.
    EXPECT_EQ(maska.RozvinMaskuAnal(ucet, texty), QString::fromUtf8("100Finanční úřad"));
    EXPECT_EQ(maska.RozvinMaskuSynt(ucet, texty), "SX");
}
