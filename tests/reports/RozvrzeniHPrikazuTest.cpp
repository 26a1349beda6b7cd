// The collective payment order's four bank forms against their layouts: the forms' captions and
// the values of an order, where and in which font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestHPrikaz.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// Bartoš's 22 740 and Dvořák's 15 850 (a run of the deductions over March 2010, settled on
// 12 April) to their accounts 19-2000145399 at 0800 with the variable symbol 77.
constexpr const char* kUcet = "19-2000145399";

class RozvrzeniHPrikazuTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
    }

    // The firm seated in Brno pays the orders from its account 2000145399 at `banka`.
    void firmaSUctem(const char* banka)
    {
        CAoBankSpojeni spojeni;
        spojeni.ucet = QStringLiteral("2000145399");
        spojeni.ustav = QString::fromLatin1(banka);
        firmaSeSidlem(spojeni);
    }

    void naUcty(std::initializer_list<std::pair<const char*, int>> zamestnanci)
    {
        for (const auto& [prijmeni, mzda] : zamestnanci)
            naUcet(zamestnanec({prijmeni, "Jan", "1", mzda, 0}), QStringLiteral("77"));
    }

    // The deductions run with the definition's parameters of report 10, then page `strana` of
    // the report's `stran` pages drawn on a device `sirka` wide; `info` keeps the content
    // rectangle the page was drawn in.
    std::vector<CAoTistenyText> nakreslit(const char* parametry, int stran, int strana, int sirka,
                                          CAoTiskInfo& info)
    {
        spustitSrazky(QString::fromLatin1(parametry));
        CAoSestParam p;
        p.druh = CBoSestHPrikaz::kDruh;
        p.obdobiOd = p.obdobiDo = CAoObdobi(3, 2010);
        p.lst_param = QString::fromLatin1(parametry);
        CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, p);
        return rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            ASSERT_EQ(s.PreparePages(1), stran);
            info.m_nCurPage = strana;
            info.m_right = sirka;
            s.DrawPage(info);
            s.SetPrint(nullptr);
        });
    }

    static void porovnat(const std::vector<CAoTistenyText>& texty, std::vector<Text> tabulka,
                         const CAoTiskInfo& info)
    {
        rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }

    // 12 April 2010 as the forms print a date.
    static QByteArray splatnost()
    {
        return FormatDatum(COleDateTime(2010, 4, 12, 0, 0, 0)).toUtf8();
    }
};

// The captions of the standard half form (full page: its signature captions at the foot) at
// the half's offset, under the title. The turned footnote is placed from its start.
void standardniFormular(std::vector<Text>& t, int off, const char* titulek, bool celaStrana)
{
    const int podpis = celaStrana ? -2780 : -1280;
    const std::vector<Text> popisky = {
        {"BANCE", 100, -40, L, 9, true},
        {"POBOČCE", 100, -110, L, 9, true},
        {titulek, 780, -90, L, 16, true},
        {"bankovní spojení ", 550, -265, R, 7, false},
        {"číslo účtu plátce", 110, -310, L, 7, false},
        {"kód banky", 560, -310, L, 7, false},
        {"celková částka", 770, -310, L, 7, false},
        {"datum splatnosti", 1175, -310, L, 7, false},
        {"konstantní symbol *)", 1470, -310, L, 7, false},
        {"měna", 770, -435, L, 7, false},
        {"symboly plateb", 1500, -435, L, 7, false},
        {"číslo účtu příjemce", 110, -470, L, 7, false},
        {"kód banky", 560, -470, L, 7, false},
        {"částka", 770, -470, L, 7, false},
        {"variabilní", 1175, -470, L, 7, false},
        {"konstantní", 1470, -470, L, 7, false},
        {"specifický", 1720, -470, L, 7, false},
        {"místo a datum vystavení", 250, podpis, L, 9, false},
        {"podpis(y),razítko příkazce", 1500, podpis, L, 9, false},
        {"*) Konstantní symbol v této rubrice se uvádí, je-li společný pro všechny", 20, -1150, L,
         7, false},
        {"  účty příjemců (jednotlivě se pak neuvádí).", 50, -1130, L, 7, false},
    };
    for (Text p : popisky) {
        p.y += off;
        t.push_back(p);
    }
}

// The footer under each half of a standard form's page in 6 points: the day of the print, the
// page of the report's pages right at the content's right edge (1950 less the 1.5 mm margin).
void patickaPulek(std::vector<Text>& t, const QByteArray& vytisteno, const char* strana)
{
    for (const int y : {-1450 + 50, -2900 + 50}) {
        t.push_back({vytisteno.constData(), 0, y, L, 6, false});
        t.push_back({strana, 1935, y, R, 6, false});
    }
}

// Forms 1 and 3 and the full-page form have no footer: no page number anywhere on the page.
void bezPaticky(const std::vector<CAoTistenyText>& texty)
{
    for (const CAoTistenyText& t : texty)
        EXPECT_NE(t.text, QStringLiteral("1 / 1"));
}

// A payment's row r of the standard forms, in 10 points bold from -550 5 mm apart.
void standardniRadek(std::vector<Text>& t, int off, int r, const char* castka)
{
    const int y = off - 500 - 50 * r;
    t.push_back({kUcet, 500, y, R, 10, true});
    t.push_back({"0800", 700, y, R, 10, true});
    t.push_back({castka, 1100, y, R, 10, true});
    t.push_back({"77", 1420, y, R, 10, true});
}

// Both payments in one order on the upper half of the first page: the values in 10 points bold,
// the due date and the total (22 740 + 15 850). No place of issue is set, and a run without a
// date of making is a control print.
TEST_F(RozvrzeniHPrikazuTest, TheStandardFormOfTenPayments)
{
    naUcty({{"Bartoš", 30000}, {"Dvořák", 20000}});
    CAoTiskInfo info;
    const auto texty = nakreslit("\n0\n0\n", 1, 1, 1950, info);
    const QByteArray datum = splatnost();
    std::vector<Text> tabulka;
    standardniFormular(tabulka, 0, "HROMADNÝ PŘÍKAZ K ÚHRADĚ", false);
    tabulka.push_back({datum.constData(), 1420, -370, R, 10, true});
    tabulka.push_back({"38 590,00", 1100, -370, R, 10, true});
    standardniRadek(tabulka, 0, 1, "22 740,00");
    standardniRadek(tabulka, 0, 2, "15 850,00");
    tabulka.push_back({"; KONTROLNÍ TISK", 425, -1200, C, 10, true});
    const QByteArray dnes = FormatDatum(COleDateTime::GetCurrentTime()).toUtf8();
    patickaPulek(tabulka, dnes, "1 / 1");
    porovnat(texty, tabulka, info);
}

// Form 2 with one payment an order (line 1 of the parameters): Bartoš's order in the upper
// half, Dvořák's in the lower one 145 mm lower, each on the single-payment form; the payer's
// account and bank code of the firm in the head of each, the place of the firm's seat.
TEST_F(RozvrzeniHPrikazuTest, TheFormOfFortyPrintsOrdersOfOnePaymentOnTheSinglePaymentForm)
{
    firmaSUctem("100");
    naUcty({{"Bartoš", 30000}, {"Dvořák", 20000}});
    CAoTiskInfo info;
    const auto texty = nakreslit("\n1\n2\n", 1, 1, 1950, info);
    const QByteArray datum = splatnost();
    std::vector<Text> tabulka;
    for (const auto& [off, castka] : {std::pair{0, "22 740,00"}, std::pair{-1450, "15 850,00"}}) {
        standardniFormular(tabulka, off, "PŘÍKAZ K ÚHRADĚ", false);
        tabulka.push_back({"2000145399", 500, off - 370, R, 10, true});
        tabulka.push_back({"0100", 700, off - 370, R, 10, true});
        tabulka.push_back({datum.constData(), 1420, off - 370, R, 10, true});
        tabulka.push_back({castka, 1100, off - 370, R, 10, true});
        standardniRadek(tabulka, off, 1, castka);
        tabulka.push_back({"Brno; KONTROLNÍ TISK", 425, off - 1200, C, 10, true});
    }
    const QByteArray dnes = FormatDatum(COleDateTime::GetCurrentTime()).toUtf8();
    patickaPulek(tabulka, dnes, "1 / 1");
    porovnat(texty, tabulka, info);
}

// Form 2 with all twelve payments in one order: the full-page form, its signature captions at
// -2780 and the place and date at -2700, no footer; the rows r = 1 to 12 down to -1100. The total
// 22 740 + 11 x 15 850 = 197 090.
TEST_F(RozvrzeniHPrikazuTest, TheFullPageFormOfForty)
{
    naUcty({{"Bartoš", 30000}});
    for (int i = 0; i < 11; ++i) {
        const QByteArray prijmeni = QByteArray("Zeman ") + QByteArray::number(i);
        naUcet(zamestnanec({prijmeni.constData(), "Jan", "1", 20000, 0}), QStringLiteral("77"));
    }
    CAoTiskInfo info;
    const auto texty = nakreslit("\n0\n2\n", 1, 1, 1950, info);
    std::vector<Text> tabulka;
    standardniFormular(tabulka, 0, "HROMADNÝ PŘÍKAZ K ÚHRADĚ", true);
    tabulka.push_back({"197 090,00", 1100, -370, R, 10, true});
    standardniRadek(tabulka, 0, 1, "22 740,00");
    standardniRadek(tabulka, 0, 12, "15 850,00");
    tabulka.push_back({"; KONTROLNÍ TISK", 425, -2700, C, 10, true});
    porovnat(texty, tabulka, info);
    bezPaticky(texty);
}

// Form 1, the bank of issue's form of 17 payments, with the order of both payments paid from
// the firm's account at 0100: the bank's captions in the head, the payer's bank code in 15
// points, the rows 7.7 mm apart from -947.
TEST_F(RozvrzeniHPrikazuTest, TheFormOfSeventeenPayments)
{
    firmaSUctem("100");
    naUcty({{"Bartoš", 30000}, {"Dvořák", 20000}});
    CAoTiskInfo info;
    const auto texty = nakreslit("\n0\n1\n", 1, 1, 1950, info);
    const QByteArray datum = splatnost();
    const std::vector<Text> tabulka = {
        {"HROMADNÝ PŘÍKAZ K ÚHRADĚ", 1090, -185, L, 15, true},
        {".....................................................", 600, -275, L, 9, false},
        {"datum splatnosti", 720, -315, L, 9, false},
        {"číslo účtu plátce", 55, -420, L, 8, true},
        {"kód banky", 655, -420, L, 8, true},
        {"celková částka", 885, -420, L, 8, true},
        {"měna", 1455, -420, L, 8, true},
        {"CZK", 1600, -470, R, 14, true},
        {"konstantní symbol", 1655, -420, L, 8, true},
        {"symbol devizové statistiky/platební titul (číselné a slovní označení účelu úhrady)", 55,
         -550, L, 8, true},
        {"Textová zpráva (AV)", 55, -685, L, 8, true},
        {"číslo účtu příjemce", 65, -870, L, 8, true},
        {"Kód", 540, -850, L, 8, true},
        {"banky", 525, -885, L, 8, true},
        {"částka", 797, -870, L, 8, true},
        {"variabilní", 1175, -850, L, 8, true},
        {"symbol", 1190, -885, L, 8, true},
        {"konstantní", 1460, -850, L, 8, true},
        {"symbol", 1485, -885, L, 8, true},
        {"specifický", 1734, -850, L, 8, true},
        {"symbol", 1759, -885, L, 8, true},
        {".....................................................", 150, -2459, L, 9, false},
        {".....................................................", 1360, -2459, L, 9, false},
        {"Datum vystavení", 250, -2494, L, 9, false},
        {"Podpis(y) za klienta", 1460, -2494, L, 9, false},
        // The values: the bank's captions for a payer's bank other than the bank of issue.
        {"BANCE", 100, -40, L, 9, true},
        {"POBOČCE", 100, -110, L, 9, true},
        {"2000145399", 200, -480, L, 10, true},
        {"0100", 800, -470, R, 14, true},
        {datum.constData(), 720, -240, L, 10, true},
        {"38 590,00", 1320, -480, R, 10, true},
        {kUcet, 450, -947, R, 10, true},
        {"0800", 530, -947, L, 10, true},
        {"22 740,00", 1000, -947, R, 10, true},
        {"77", 1360, -947, R, 10, true},
        {kUcet, 450, -1024, R, 10, true},
        {"0800", 530, -1024, L, 10, true},
        {"15 850,00", 1000, -1024, R, 10, true},
        {"77", 1360, -1024, R, 10, true},
        // The date of issue alone, without the place.
        {"KONTROLNÍ TISK", 280, -2424, L, 10, true},
    };
    porovnat(texty, tabulka, info);
    bezPaticky(texty);
}

// Paid from an account of the bank of issue (0710), form 1's head has neither the bank's
// captions nor its lines.
TEST_F(RozvrzeniHPrikazuTest, TheFormOfSeventeenFromTheBankOfIssueHasNoBankCaptions)
{
    firmaSUctem("0710");
    naUcty({{"Bartoš", 30000}});
    CAoTiskInfo info;
    const auto texty = nakreslit("\n0\n1\n", 1, 1, 1950, info);
    porovnat(texty, {{"0710", 800, -470, R, 14, true}}, info);
    for (const CAoTistenyText& t : texty)
        EXPECT_TRUE(t.text != QStringLiteral("BANCE") && t.text != QStringLiteral("POBOČCE"))
            << t.text.toStdString();
}

// Form 3, the bilingual form of ten payments on a landscape page: every caption in 8 points
// bold, the values of the rows between the row lines from -770 7.3 mm apart, the order's total
// in the check-sum box and the place and date of issue in 10 points bold.
TEST_F(RozvrzeniHPrikazuTest, TheBilingualForm)
{
    firmaSUctem("100");
    naUcty({{"Bartoš", 30000}, {"Dvořák", 20000}});
    CAoTiskInfo info;
    const auto texty = nakreslit("\n0\n3\n", 1, 1, 2900, info);
    const QByteArray datum = splatnost();
    const std::vector<Text> tabulka = {
        {"Hromadný platební příkaz /", 540, -255, L, 8, true},
        {"Multiple payment order", 540, -295, L, 8, true},
        {"Datum splatnosti /", 1475, -325, C, 8, true},
        {"Value date", 1475, -365, C, 8, true},
        {"ID a číslo účtu plátce /", 1990, -325, L, 8, true},
        {"Payer ´s ID and a/c no.", 1990, -365, L, 8, true},
        {"Číslo účtu příjemce", 540, -605, L, 8, true},
        {"Payee´s account no.", 540, -675, L, 8, true},
        {"Kód banky", 1010, -605, L, 8, true},
        {"Bank code", 1010, -675, L, 8, true},
        {"Částka", 1265, -605, L, 8, true},
        {"Amount", 1265, -675, L, 8, true},
        {"Symbol/Symbol", 1680, -605, L, 8, true},
        {"CZK", 1465, -700, C, 8, true},
        {"Konstantní", 1825, -660, C, 8, true},
        {"Constant", 1825, -700, C, 8, true},
        {"Variabilní", 2115, -660, C, 8, true},
        {"Variable", 2115, -700, C, 8, true},
        {"Specifický", 2430, -660, C, 8, true},
        {"Specific", 2430, -700, C, 8, true},
        {"Kontrolní", 1250, -1520, R, 8, true},
        {"součet /", 1250, -1560, R, 8, true},
        {"Check sum", 1250, -1600, R, 8, true},
        {"Faxový kód /", 2240, -1520, R, 8, true},
        {"Fax code", 2240, -1560, R, 8, true},
        {"Místo a datum", 540, -1675, L, 8, true},
        {"Place and date", 540, -1745, L, 8, true},
        {"Razítko a podpis příkazce", 1680, -1675, L, 8, true},
        {"Stamp and signature of the payer", 1680, -1745, L, 8, true},
        {datum.constData(), 1447, -500, C, 8, true},
        {"2000145399", 2230, -500, R, 8, true},
        {"0100", 2410, -500, C, 8, true},
        {kUcet, 550, -770, L, 8, true},
        {"0800", 1020, -770, L, 8, true},
        {"22 740,00", 1645, -770, R, 8, true},
        {"77", 1995, -770, L, 8, true},
        {kUcet, 550, -843, L, 8, true},
        {"0800", 1020, -843, L, 8, true},
        {"15 850,00", 1645, -843, R, 8, true},
        {"77", 1995, -843, L, 8, true},
        {"38 590,00", 1655, -1530, R, 10, true},
        {"Brno; KONTROLNÍ TISK", 530, -1840, L, 10, true},
    };
    porovnat(texty, tabulka, info);
    bezPaticky(texty);
}

} // namespace
