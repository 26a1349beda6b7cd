/*
 * Checks how an account record becomes text and how its flags and masks depend on the data around
 * it. FormatSyntetika and FormatAnalytika expand the part of the code after its first plus sign
 * with values from a CAoUcetMaska, then add an extension text chosen by ucet_infor and the info
 * bytes. The mask object holds plain pointers to lists and records of the caller, so these must
 * live as long as it is used.
 */
#include "common/CAoUcet.h"

#include <gtest/gtest.h>

namespace {

CAoUcet ucetTestu(const QString& skup, const QString& synt, const QString& anal,
                  const QString& nazev)
{
    CAoUcet ucet;
    ucet.ucet_skup = skup;
    ucet.ucet_synt = synt;
    ucet.ucet_anal = anal;
    ucet.text0 = nazev;
    return ucet;
}

} // namespace

TEST(CAoUcetTexty, AccountAndNameTexts)
{
    const CAoUcet plny = ucetTestu("52", "521", "100", "Mzdy");
    EXPECT_EQ(plny.FormatUcet(), "52-521 / 100");
    EXPECT_EQ(plny.FormatUcetNazev(), "52-521 / 100   [ Mzdy ] ");
    EXPECT_EQ(plny.FormatNazevUcet(), " [ Mzdy ]   52-521 / 100");
    const CAoUcet holy = ucetTestu("", "521", "", "");
    // An empty group, analytic part or name takes its separator or brackets along, so all three
    // formats shrink to 521.
    EXPECT_EQ(holy.FormatUcet(), "521");
    EXPECT_EQ(holy.FormatUcetNazev(), "521");
    EXPECT_EQ(holy.FormatNazevUcet(), holy.FormatUcet());
}

TEST(CAoUcetTexty, FlagOfTheInfoByteChosenByTheRecords)
{
    CAoUcet ucet;
    // Info 1 and 3 have the top bit and info 2 has not, so the result shows which byte was read:
    // way 2 reads info 2 and gives false.
    ucet.ucet_inf1 = 0x80;
    ucet.ucet_inf2 = 0x00;
    ucet.ucet_inf3 = 0x80;
    const CAoUcetniZaznam druh0{0, 0, {}};
    const CAoUcetniZaznam druh2{2, 0, {}};
    const CAoUcetniZaznam druh5{5, 0, {}};
    const CAoUcetniZaznam druh7{7, 0, {}};
    // Only mode 3 looks at the records.
    ucet.ucet_infor = 1;
    EXPECT_FALSE(ucet.IsInfPriznak(&druh0, nullptr));
    ucet.ucet_infor = 3;
    // A second record without the first gives false.
    EXPECT_FALSE(ucet.IsInfPriznak(nullptr, &druh0));
    EXPECT_TRUE(ucet.IsInfPriznak(&druh0, nullptr));
    EXPECT_FALSE(ucet.IsInfPriznak(&druh2, nullptr));
    EXPECT_TRUE(ucet.IsInfPriznak(&druh5, nullptr));
    EXPECT_FALSE(ucet.IsInfPriznak(&druh7, nullptr));
    // With both records info 3 decides.
    EXPECT_TRUE(ucet.IsInfPriznak(&druh2, &druh7));
    // 0x7F holds every bit but the top one. The result turns false although info 1 still has its
    // bit, so with two records info 1 is not consulted.
    ucet.ucet_inf3 = 0x7F;
    EXPECT_FALSE(ucet.IsInfPriznak(&druh0, &druh0));
}

TEST(CAoUcetMaskaTest, TheMaskTokensTakeThePeriodTheCodesAndTheirParts)
{
    // Department "V1;V2;V3", centre "S;T", relation kind "HPP;1", March 2010.
    const QStringList pomer{QStringLiteral("HPP;1"), QStringLiteral("soustružník")};
    const QStringList pracovnik{QStringLiteral("17"), QString(), QString(), QString(),
                                QStringLiteral("Dvořák Petr")};
    CAoUcetMaska v;
    v.pracovnik = &pracovnik;
    v.pomer = &pomer;
    v.utvar = QStringLiteral("V1;V2;V3");
    v.stred = QStringLiteral("S;T");
    // The plus sign is the mask's own separator and is dropped from the value: Z+9 comes out as
    // Z9.
    v.zakazka = QStringLiteral("Z+9");
    v.funkce = pomer[1];
    v.obdobi = CAoObdobi(3, 2010);
    // Parts are counted from 0, and a missing part adds nothing: STR(1)+S0+S2 on S;T gives T, then
    // S, then an empty text. A token without a number, such as UTV, takes part 0.
    for (const auto& [synt, rozvinuti] : std::vector<std::pair<const char*, const char*>>{
             {"521", ""},
             {"521+MMRRRR", "032010"},
             {"521+MMRR", "0310"},
             {"521+MM", "03"},
             {"521+UTV", "V1"},
             {"521+U1+UTV(2)", "V2V3"},
             {"521+STR(1)+S0+S2", "TS"},
             {"521+PPV(1)+P2", "1"},
             {"521+ZAK", "Z9"},
             {"5+FCE", "soustružník"},
             {"521.+CIN", ""}}) { // the text before the mask is not part of it
        CAoUcet u;
        u.ucet_synt = QString::fromUtf8(synt);
        EXPECT_EQ(u.FormatSyntetika(v), QString::fromUtf8(rozvinuti)) << synt;
    }
}

TEST(CAoUcetMaskaTest, TheExtensionTextFollowsTheModeAndTheKindOfItsRow)
{
    // Mode 3 ("údaje ve srážce"): a payee paid by way 4 (an organisation) takes the second row,
    // whose synthetic kind 3 is the organisation's accounting code, analytic kind 2 the note.
    CAoUcet u;
    u.ucet_synt = QStringLiteral("379");
    u.ucet_anal = QStringLiteral("1+MM");
    u.ucet_infor = 3;
    // The high four bits choose the extension of the synthetic code and the low four that of the
    // analytic one: 3 and 2 make 0x32.
    u.ucet_inf2 = quint8((3 << 4) | 2);
    u.ucet_inf1 = quint8(7 << 4); // cash: the personal number
    const QStringList pracovnik{QStringLiteral("17")};
    const CAoUcetniZaznam organizace{4, 60, QStringLiteral("Rozsudek 12 C\nnabyl moci")};
    const CAoUcetniZaznam hotove{0, 0, QString()};
    CAoUcetMaska v;
    v.pracovnik = &pracovnik;
    v.obdobi = CAoObdobi(12, 2009);
    // Returns its own arguments as text, so the checks see which kind and organisation were asked
    // for.
    v.udajOrganizace = [](int druh, qint32 org, qint32 spojeni) {
        return QStringLiteral("%1:%2:%3").arg(druh).arg(org).arg(spojeni);
    };
    v.prijemce = &organizace;
    EXPECT_EQ(u.FormatSyntetika(v), QStringLiteral("3:60:0"));
    // MM gives 12 for December, and the note follows up to its first line break. The 1 before the
    // plus sign is left out.
    EXPECT_EQ(u.FormatAnalytika(v), QStringLiteral("12Rozsudek 12 C"));
    v.prijemce = &hotove;
    // Way 0 takes the first row, where kind 7 is the personal number, 17.
    EXPECT_EQ(u.FormatSyntetika(v), QStringLiteral("17"));
    v.prijemce = nullptr;
    EXPECT_EQ(u.FormatSyntetika(v), QString());
    // Mode 1 takes the first row for the social-security office, when there is one.
    u.ucet_infor = 1;
    u.ucet_inf1 = quint8(3 << 4);
    v.socSprava = 41;
    // The organisation now comes from socSprava, not from a payee, which is still null here.
    EXPECT_EQ(u.FormatSyntetika(v), QStringLiteral("3:41:0"));
    v.socSprava = 0;
    EXPECT_EQ(u.FormatSyntetika(v), QString());
}
