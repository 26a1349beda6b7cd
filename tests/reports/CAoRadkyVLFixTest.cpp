// The fixed-layout pay slip: the grid of labels by the period's year, its drawing, the sorting of
// the month's items into its figures, and a month computed through the payroll engine.

#include "reports/CAoRadkyVLFix.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoSestParam.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/CAoSestPrvek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

CAoSestParam vlfixParam(int rok)
{
    CAoSestParam p;
    p.obdobiOd = CAoObdobi(3, quint16(rok));
    p.obdobiDo = p.obdobiOd;
    return p;
}

QString vlfixSloupec(const QString& text, int c)
{
    return GetSubString(text, c, QLatin1Char('\n'));
}

std::optional<CAoSestPrvek> vlfixPrvek(const CAoSestStrana& strana, int kind, const QString& text)
{
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Kind() == kind && p.Text() == text)
            return p;
    return std::nullopt;
}

} // namespace

// The labels and cell kinds that the years' layouts give some rows (cell 0 left, 1 middle,
// 2 right), and the row flags shared by every year.
TEST(CAoRadkyVLFixMrizka, LabelsAndCellKindsFollowThePeriodsYear)
{
    struct Pripad
    {
        int rok;
        int radek;
        int bunka;
        const char* popis;
        quint8 druh;
    };
    const Pripad pripady[] = {
        {2009, 19, 1, "náhrada za nemoc", 1},
        {2010, 22, 1, "dopl.nemocenské dávky", 1},
        {2008, 19, 1, "nemoc", 1},
        {2008, 22, 1, "doplatek nemoc", 1},
        {2008, 5, 1, "soc.poj (zam/tel)", 1},
        {2006, 7, 1, "daň měsíční", 1},
        {2006, 13, 1, "daňový bonus", 1},
        {2006, 21, 2, "valuta v %s", 16},
        {2007, 24, 2, "k výplatě %s v Kč", 16},
        {2005, 7, 1, "", 2},
        {2005, 8, 1, "nezdanit. část", 1},
        {2005, 10, 1, "daň po slevě (popl.)", 1},
        {2006, 15, 0, "", 2},
        {2006, 25, 0, "Ostatní náhrady", 1},
        {2004, 15, 0, "další plat", 2},
        {2004, 26, 1, "k výplatě %s v Kč", 16},
        {2004, 23, 2, "valuta v %s", 16},
        {2009, 1, 2, "Období", 4},
        {2009, 2, 0, "", 8},
        {2009, 3, 1, "", 2},
    };
    for (const Pripad& p : pripady) {
        const CAoSestParam param = vlfixParam(p.rok);
        const CAoRadkyVLFix vl(&param, 0);
        const CAoRadekVLFix* r = vl.GetRadek(p.radek);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->radek, p.radek);
        EXPECT_EQ(vlfixSloupec(r->textPopisu, p.bunka + 1), QString::fromUtf8(p.popis))
            << p.rok << " row " << p.radek << " cell " << p.bunka;
        EXPECT_EQ(r->druhyBunek[std::size_t(p.bunka)], p.druh) << p.rok << " row " << p.radek;
    }
    const CAoSestParam param = vlfixParam(2006);
    const CAoRadkyVLFix vl(&param, 0);
    ASSERT_EQ(vl.Radky().size(), 26u);
    EXPECT_EQ(vl.GetRadek(27), nullptr);
    EXPECT_EQ(vl.KonecRadku(), 28);
    // Row 15 of 2006 has no left label at all; its middle label is string 8042.
    EXPECT_EQ(vl.GetRadek(15)->idPopisu, (std::array<qint32, 3>{0, 8042, 8078}));
    EXPECT_EQ(vl.GetRadek(1)->typ, 11);
    EXPECT_EQ(vl.GetRadek(3)->typ, 11);
    EXPECT_EQ(vl.GetRadek(4)->typ, 11 + 0x40);
    EXPECT_EQ(vl.GetRadek(24)->typ, 11 + 0x40);
    EXPECT_EQ(vl.GetRadek(25)->typ, 11 + 0x80);
    EXPECT_EQ(vl.GetRadek(26)->typ, 11 + 0xC0);
    // Premiums in hundredths: always two decimals in 2008, decimals only when not whole else.
    const CAoSestParam p2008 = vlfixParam(2008);
    const CAoSestParam p2009 = vlfixParam(2009);
    EXPECT_EQ(CAoRadkyVLFix(&p2008, 0).FormatCastkaRok(504600), QStringLiteral("5 046,00"));
    EXPECT_EQ(CAoRadkyVLFix(&p2009, 0).FormatCastkaRok(504600), QStringLiteral("5 046"));
    EXPECT_EQ(CAoRadkyVLFix(&p2009, 0).FormatCastkaRok(504650), QStringLiteral("5 046,50"));
}

// On screen the grid starts at the top: row n at y = -n x lh, the cells at 5, 35 and 65 % of
// the width with their values ending 28 % further; rules at half a line below; the frame and
// the two dividers are 27 lines tall whatever the rows hold. Row-0 header records are never
// drawn; a format cell puts the value's first part into the label.
TEST(CAoRadkyVLFixKresleni, TheGridOnScreenAndOnAPrintedPage)
{
    const CAoSestParam param = vlfixParam(2009);
    CAoRadkyVLFix vl(&param, 0);
    vl.SetRadekText({4, 11 + 0x40, QStringLiteral("\n 23 dnů\n20 000\n0\n")});
    vl.SetRadekText({21, 11 + 0x40, QStringLiteral("\n0\n0\n\t   \n")});
    vl.SetRadekText({24, 11 + 0x40, QStringLiteral("\n0\n0\nna účet\t15 850\n")});
    vl.PridejRadekText(0, 1, {0, 0, 0}, QStringLiteral("HLAVICKA\n\n"), 0);
    CAoSestStrana strana;
    // W = 1000 and lh = 40.
    vl.Draw(nullptr, &strana, QSize(1000, 1200), 40, true, 0, false);

    const auto fond = vlfixPrvek(strana, -1, QStringLiteral("Fond dnů"));
    ASSERT_TRUE(fond);
    EXPECT_EQ(fond->X(), 50);
    EXPECT_EQ(fond->Y(), -160);
    EXPECT_EQ(fond->A(), 140);
    const auto hruba = vlfixPrvek(strana, -2, QStringLiteral("20 000"));
    ASSERT_TRUE(hruba);
    EXPECT_EQ(hruba->X(), 630);
    EXPECT_EQ(hruba->Y(), -160);
    // Row 21 right: "valuta v %s" with the empty first part, the currency blanks at 93 %.
    EXPECT_TRUE(vlfixPrvek(strana, -1, QStringLiteral("valuta v ")));
    const auto mena = vlfixPrvek(strana, -2, QStringLiteral("   "));
    ASSERT_TRUE(mena);
    EXPECT_EQ(mena->X(), 930);
    EXPECT_EQ(mena->Y(), -840);
    const auto vyplata = vlfixPrvek(strana, -1, QStringLiteral("k výplatě na účet v Kč"));
    ASSERT_TRUE(vyplata);
    EXPECT_EQ(vyplata->X(), 650);
    EXPECT_EQ(vyplata->Y(), -960);
    EXPECT_TRUE(vlfixPrvek(strana, -2, QStringLiteral("15 850")));
    for (const CAoSestPrvek& p : strana.Prvky())
        EXPECT_FALSE(p.Text().contains(QLatin1String("HLAVICKA")));

    // Row 3 is a rule in all three cells: 4-34, 34-64 and 64-94 %, at y = -120 - 20.
    int pravitka = 0;
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Kind() == -4 && p.Y() == -140 && p.B() == 0) {
            ++pravitka;
            EXPECT_EQ(p.A(), 300);
            EXPECT_TRUE(p.X() == 40 || p.X() == 340 || p.X() == 640) << p.X();
        }
    EXPECT_EQ(pravitka, 3);
    // The dividers from -20 down to -25 x 40 - 100 = -1100 (a length of 1 080 downwards), the
    // frame 27 lines tall.
    int delitka = 0;
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Kind() == -4 && p.A() == 0) {
            ++delitka;
            EXPECT_EQ(p.Y(), -20);
            EXPECT_EQ(p.B(), 1080);
        }
    EXPECT_EQ(delitka, 2);
    const auto ramecek = vlfixPrvek(strana, -10, QStringLiteral("1"));
    ASSERT_TRUE(ramecek);
    EXPECT_EQ(ramecek->X(), 40);
    EXPECT_EQ(ramecek->Y(), -20);
    EXPECT_EQ(ramecek->A(), 900);
    EXPECT_EQ(ramecek->B(), 27 * 40);

    // Printed from start row 0 without the header: the body's top - 5 + lh, so row 1 lies
    // half a millimetre below the top of the body.
    CAoTiskInfo info;
    info.m_left = 100;
    info.m_top = -200;
    info.m_right = 2000;
    info.m_bottom = -2900;
    CAoSestStrana tisk;
    vl.Draw(&info, &tisk, QSize(), 43, false, 0, true);
    const auto cislo = vlfixPrvek(tisk, -1, QStringLiteral("os. číslo"));
    ASSERT_TRUE(cislo);
    EXPECT_EQ(cislo->Y(), -205);
    EXPECT_EQ(cislo->X(), 100 + 95); // 5 % of 1 900
    // A print without its print information draws nothing.
    CAoSestStrana prazdna;
    vl.Draw(nullptr, &prazdna, QSize(1000, 1000), 43, true, 0, true);
    EXPECT_TRUE(prazdna.Prvky().empty());
}

// Items that the rules sort: a code with hundreds digit 7 is a bonus; 1001 a personal
// supplement; 2800 both a sickness supplement and a benefit correction; a deduction code
// between the listed ranges another deduction; the payout by account names the way.
TEST(CAoRadkyVLFixZarazeni, ItemsGoToTheirFiguresByCodeAndMethod)
{
    const auto mzda = [](quint16 kod, qint32 hodnota) {
        CBoMzdaS p;
        p.kod = kod;
        p.hodnota = hodnota;
        return p;
    };
    CAoHodnotyVLFix h;
    EXPECT_TRUE(CAoRadkyVLFix::ZaradOdmenu(mzda(1701, 500), h));
    EXPECT_FALSE(CAoRadkyVLFix::ZaradOdmenu(mzda(1001, 300), h));
    CAoRadkyVLFix::ZaradMzdu(mzda(1001, 300), 1, h);
    CAoRadkyVLFix::ZaradMzdu(mzda(2800, 40), 0, h);
    CAoRadkyVLFix::ZaradMzdu(mzda(1999, 7), 1, h);
    CAoRadkyVLFix::ZaradMzdu(mzda(2150, 60), 64, h);
    CAoRadkyVLFix::ZaradNahradu(mzda(2031, 900), 190, h);
    CAoRadkyVLFix::ZaradNahradu(mzda(2306, 11), 0, h);
    EXPECT_EQ(h.odmeny, 500);
    EXPECT_EQ(h.osobniPriplatek, 300);
    EXPECT_EQ(h.doplatekNemoc, 40);
    EXPECT_EQ(h.opravyDavek, 40);
    EXPECT_EQ(h.ostatniMzdy, 7);
    EXPECT_EQ(h.dovolena, 60);
    EXPECT_EQ(h.ostatniNahrady, 0);
    EXPECT_EQ(h.nahradaNemoc, 900);
    EXPECT_EQ(h.osetrovani, 11);
    EXPECT_EQ(h.nemocenskeDavky, 11);

    const auto srazka = [](quint16 kod, qint32 hodnota, quint8 zpusob) {
        CBoSrazkaS p;
        p.kod = kod;
        p.hodnota = hodnota;
        p.zpusob = zpusob;
        return p;
    };
    CAoRadkyVLFix::ZaradSrazku(srazka(5004, 100, 0), h);
    CAoRadkyVLFix::ZaradSrazku(srazka(5003, 200, 0), h);
    CAoRadkyVLFix::ZaradSrazku(srazka(5013, 30, 0), h);
    CAoRadkyVLFix::ZaradSrazku(srazka(5099, 15850, 3), h);
    EXPECT_EQ(h.ostatniSrazky, 100);
    EXPECT_EQ(h.zakonneSrazky, 200);
    EXPECT_EQ(h.odbory, 30);
    EXPECT_EQ(h.kVyplate, 15850);
    EXPECT_EQ(h.textZpusobuVyplaty, QStringLiteral("na účet"));
    EXPECT_TRUE(CAoRadkyVLFix::IsVynechanaMetoda(0));
    EXPECT_TRUE(CAoRadkyVLFix::IsVynechanaMetoda(60));
    EXPECT_FALSE(CAoRadkyVLFix::IsVynechanaMetoda(1));
}

namespace {

class CAoRadkyVLFixNaplnTest : public CelyMesicFixture
{
protected:
    static QString hodnota(const CAoRadkyVLFix& vl, int radek, int bunka)
    {
        const CAoRadekVLFix* r = vl.GetRadek(radek);
        return r ? vlfixSloupec(r->textHodnot, bunka + 1) : QStringLiteral("<none>");
    }
};

} // namespace

// March 2010 computed by the engine: 20 000 Kč with two days of holiday (10 and 11 March) and
// an average of 120 Kč an hour. By hand (as the engine's own month test works it): fund 23
// Monday-to-Friday days x 480 = 11 040 minutes, 960 of them on holiday, so 10 080 worked; the
// wage 20 000 x 10 080 / 11 040 = 18 261, holiday 16 h x 120 = 1 920, gross 20 181; social
// 1 312, health 909; the employer's premiums 25 % = 5 045.25 up to 5 046 and 9 % = 1 816;
// super-gross 20 181 + 5 046 + 1 816 = 27 043; the advance 15 % of 27 100 = 4 065 less the
// relief 2 070 = 1 995; net 20 181 - 1 312 - 909 - 1 995 = 15 965, paid in cash.
TEST_F(CAoRadkyVLFixNaplnTest, AMonthOfTheEngineFillsTheGridOf2010)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        // The monthly advance is the tax method the grid looks for.
        definuj(3008, 100, 0, CAoObdobi(3, 2010));
        pridejDovolenou2010(stroj);
    });
    // The relation's holiday account of 2010: 20 days (40 half days) of this year's leave; the
    // two days of March are the month's taken days.
    CAoPracPomerS& pomer = s.m_pomery.front();
    CAoPomerDovRok& dovolena = pomer.dovRoky[2010];
    dovolena.rok = 2010;
    dovolena.SetNarokZakl(0, 12, 40, 40, 40, 0, 0, 0);
    CAoRadkyVLFix vl(nullptr, 1, s.FindKontext());
    vl.Napln(s);

    struct Bunka
    {
        int radek;
        int bunka;
        const char* text;
    };
    const Bunka bunky[] = {
        {1, 2, "Březen 2010"},
        // The name as the program writes it: surname, a blank, the (here empty) first name.
        {2, 0, "Nováková "},
        {4, 0, " 23 dnů"},
        {4, 1, "20 181"},
        {5, 0, "168:00"},
        {5, 1, "5 046"},
        {6, 0, "16:00"},
        {6, 1, "1 816"},
        {7, 0, ""},
        {7, 1, "27 043"},
        {8, 0, "16:00"},
        {8, 1, "4 065"},
        {8, 2, "120,00"},
        // Holiday: 40 half days, 4 taken, 36 left; no additional leave.
        {9, 2, " 20 dnů"},
        {10, 2, "  2 dny"},
        {11, 2, " 18 dnů"},
        {12, 2, "  0 dnů"},
        {9, 1, "-2 070"},
        {10, 1, "1 995"},
        {13, 1, "1 995"},
        {14, 1, "0"},
        {16, 1, "1 312"},
        {17, 1, "909"},
        {18, 1, "15 965"},
        {19, 1, "0"},
        {20, 2, "0,000000"},
        {21, 0, "1 920"},
        {21, 2, "\t   "},
        {23, 1, "15 965"},
        {24, 2, "v hotovosti\t15 965"},
        // The holiday pay is not counted again among the other compensations.
        {25, 0, "0"},
        // The monthly wage of code 1000 is none of the named salary parts.
        {26, 0, "18 261"},
        {26, 1, "0"},
    };
    for (const Bunka& b : bunky)
        EXPECT_EQ(hodnota(vl, b.radek, b.bunka), QString::fromUtf8(b.text))
            << "row " << b.radek << " cell " << b.bunka;

    // The two header records follow the grid: the month, then the employee.
    ASSERT_EQ(vl.Radky().size(), 28u);
    const CAoRadekVLFix& prvni = vl.Radky()[26];
    EXPECT_EQ(prvni.radek, 0);
    EXPECT_EQ(prvni.typ, 1);
    EXPECT_EQ(vlfixSloupec(prvni.textHodnot, 2), QStringLiteral("Březen 2010"));
    EXPECT_EQ(vl.Radky()[27].typ, 2);
    EXPECT_EQ(vlfixSloupec(vl.Radky()[27].textHodnot, 0), QStringLiteral("Nováková "));

    // Drawn: the payout cell reads "k výplatě v hotovosti v Kč" with the amount at the right.
    CAoSestStrana strana;
    vl.Draw(nullptr, &strana, QSize(1000, 1200), 40, true, 0, false);
    EXPECT_TRUE(vlfixPrvek(strana, -1, QStringLiteral("k výplatě v hotovosti v Kč")));
    EXPECT_TRUE(vlfixPrvek(strana, -2, QStringLiteral("15 965")));
}

// Ill from 22 March 2010 at 20 000 Kč and 120 Kč an hour (worked by hand beside the printed
// slip's test of the same month): the wage 13 043 and the compensation 2 592 less 848, 587
// and 945 give the net wage 13 255, which is also what is paid out.
TEST_F(CAoRadkyVLFixNaplnTest, TheNetWageCountsTheWageCompensation)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(3008, 100, 0, CAoObdobi(3, 2010));
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    zadejNemoc09(s, InitDatum(2010, 3, 22), InitDatum(2010, 4, 30));
    UlozitOtevritSpocitat(s);
    CAoRadkyVLFix vl(nullptr, 1, s.FindKontext());
    vl.Napln(s);
    EXPECT_EQ(hodnota(vl, 4, 1), QStringLiteral("13 043"));
    EXPECT_EQ(hodnota(vl, 18, 1), QStringLiteral("13 255"));
    EXPECT_EQ(hodnota(vl, 23, 1), QStringLiteral("13 255"));
}

// A month that assigns no department names the firm in the department's cell of row 1, as a
// clerk who keeps no departments expects to see it.
TEST_F(CAoRadkyVLFixNaplnTest, AMonthWithoutADepartmentShowsTheFirmsName)
{
    sql("INSERT INTO ORGANIZACE (firma_id, druh, nazev, ico_kod, dic) VALUES "
        "(1, 1, 'Firma s.r.o.', '', '')");
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj&) {});
    CAoRadkyVLFix vl(nullptr, 1, s.FindKontext());
    vl.Napln(s);
    EXPECT_EQ(hodnota(vl, 1, 1), QStringLiteral("Firma s.r.o."));
}

// March 2010 closed and paid out at 20 000 Kč; by hand: insurance 6.5 % + 4.5 % = 1 300 + 900,
// the advance 15 % of 20 000 x 1.34 = 26 800, 4 020 less the relief 2 070 = 1 950; net
// 15 850. In April the clerk goes back to March and corrects the salary to 21 000: 1 365 + 945,
// the advance's base 28 140 rounded up to whole hundreds 28 200, 15 % 4 230 - 2 070 = 2 160;
// net 21 000 - 1 365 - 945 - 2 160 = 16 530. The grid shows the corrected net wage 16 530 and,
// on rows 28 and 29 below the frame, the net wage paid 15 850 and the change after payment
// 16 530 - 15 850 = 680.
TEST_F(CAoRadkyVLFixNaplnTest, ACorrectedClosedMonthSaysBelowTheGridWhatWasPaid)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}},
                               [](CBoMzdyStroj&) { definuj(3008, 100, 0, CAoObdobi(3, 2010)); });
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 4, 2010, 0, 0, 0, 0, 0, 0);
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2010));
    ASSERT_EQ(s.GetPracMes()->GetObdobi(), CAoObdobi(3, 2010));
    const auto vyplnit = [&s] {
        CAoRadkyVLFix vl(nullptr, 1, s.FindKontext());
        vl.Napln(s);
        return vl;
    };
    // Shown before any change: the month as it was paid, nothing below the grid.
    const CAoRadkyVLFix pred = vyplnit();
    EXPECT_EQ(hodnota(pred, 18, 1), QStringLiteral("15 850"));
    EXPECT_EQ(pred.GetRadkyInfo().posledni, CAoRadkyVLFix::kPocetRadku);

    CBoMzdaS* plat = s.GetPracMes()->FindPomer(1)->FindPolozka(0, kPlat, 1);
    ASSERT_NE(plat, nullptr);
    plat->sazba = 2100000;
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    CAoRadkyVLFix po = vyplnit();
    EXPECT_EQ(hodnota(po, 18, 1), QStringLiteral("16 530"));
    const CAoRadekVLFix* vyplaceno = po.FindRadek(CAoRadkyVLFix::kRadekOpravy);
    ASSERT_NE(vyplaceno, nullptr);
    EXPECT_EQ(vyplaceno->textHodnot, QStringLiteral("\n\nVyplacená čistá mzda\n15 850\n"));
    const CAoRadekVLFix* oprava = po.FindRadek(CAoRadkyVLFix::kRadekOpravy + 1);
    ASSERT_NE(oprava, nullptr);
    EXPECT_EQ(oprava->textHodnot, QStringLiteral("\n\nOprava po výplatě\n680\n"));

    // Drawn on rows 28 and 29: each text at 35 % with a fifth of the width less 1 % (190) for
    // it, its amount ending at 93 % under the payout's.
    CAoSestStrana strana;
    po.Draw(nullptr, &strana, QSize(1000, 1200), 40, true, 0, false);
    QStringList pod;
    for (const CAoSestPrvek& p : strana.Prvky())
        if (p.Y() < -26 * 40 && !p.Text().isEmpty())
            pod << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(p.Kind())
                       .arg(p.X())
                       .arg(p.Y())
                       .arg(p.A())
                       .arg(p.Text());
    EXPECT_EQ(pod, (QStringList{QStringLiteral("-1 350 -1120 190 Vyplacená čistá mzda"),
                                QStringLiteral("-2 930 -1120 140 15 850"),
                                QStringLiteral("-1 350 -1160 190 Oprava po výplatě"),
                                QStringLiteral("-2 930 -1160 140 680")}))
        << pod.join(u'|').toStdString();
    m_stav->ResetObdobi();
}

// Stored header lines give the slip its header texts: from a kind-1 line the user-and-unit
// text, the unit name from its 21st character without leading "#", the month; from a kind-2
// line the name, the personal number and the organisation; trailing blanks go. Other lines
// change nothing; a stored row line gives its text and kind to the grid row.
TEST(CAoRadkyVLFixHlavicka, StoredHeaderLinesGiveTheHeaderTexts)
{
    const CAoSestParam param = vlfixParam(2010);
    CAoRadkyVLFix vl(&param, 0);
    vl.SetHlavicka(
        {0, 1,
         QStringLiteral("novak               ##Mzdová účtárna   \nStředisko 1   \nBřezen "
                        "2010  \n")});
    vl.SetHlavicka({0, 2, QStringLiteral("Nováková Jana  \n00042 \nPila s.r.o.\n")});
    vl.SetHlavicka({5, 1, QStringLiteral("jiný\n")});
    EXPECT_EQ(vl.TextUzivatele(), QStringLiteral("novak               ##Mzdová účtárna"));
    EXPECT_EQ(vl.TextUtvaru(), QStringLiteral("Mzdová účtárna"));
    EXPECT_EQ(vl.TextMesice(), QStringLiteral("Březen 2010"));
    EXPECT_EQ(vl.TextJmena(), QStringLiteral("Nováková Jana"));
    EXPECT_EQ(vl.TextCisla(), QStringLiteral("00042"));
    EXPECT_EQ(vl.TextOrganizace(), QStringLiteral("Pila s.r.o."));

    vl.SetRadekText({4, 11 + 0x40, QStringLiteral("\n 22 dnů\n20 000\n0\n")});
    EXPECT_EQ(vl.GetRadek(4)->textHodnot, QStringLiteral("\n 22 dnů\n20 000\n0\n"));
    EXPECT_EQ(vl.GetRadek(4)->typ, 11 + 0x40);
    // A note and a two-line message follow the last row, each after a rule line.
    vl.PridejZpravy(QStringLiteral("Poznámka\r"), QStringLiteral("první\ndruhá"));
    ASSERT_EQ(vl.Radky().size(), 26u + 5u);
    EXPECT_EQ(vl.Radky()[26].radek, 27);
    EXPECT_EQ(vl.Radky()[26].typ, 13);
    EXPECT_EQ(vl.Radky()[27].textHodnot, QStringLiteral("Poznámka"));
    EXPECT_EQ(vl.Radky()[30].radek, 31);
    EXPECT_EQ(vl.Radky()[30].textHodnot, QStringLiteral("druhá"));
}

// A slip without a run's parameters is of the month it is handed, also when the period state
// is on another: March 2010 computed, December 2009 looked at.
TEST_F(CAoRadkyVLFixNaplnTest, ASlipWithoutParametersIsOfTheMonthItIsHanded)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj&) {});
    const CBoMesicKontext& brezen = *s.FindKontext();
    const CAoObdobi stavu = brezen.GetCasovyStav().GetObdobiVUziti();
    const CBoMesicKontext prosinec = brezen.ProMinule(CAoObdobi(12, 2009));
    EXPECT_EQ(CAoRadkyVLFix(nullptr, 1, &prosinec).Rok(), 2009);
    EXPECT_EQ(CAoRadkyVLFix(nullptr, 1, &brezen).Rok(), 2010);
    EXPECT_EQ(CAoRadkyVLFix(nullptr, 1).Rok(), 0);
    // The period state was not moved.
    EXPECT_TRUE(brezen.GetCasovyStav().GetObdobiVUziti().IsEqual(stavu));
}

// Item 6100 of March 2010 names the health insurer "(211) Pojišťovna; Brno, Nádražní 12": the
// slip built in the view (mode 1) carries it in its employee header record beside the name and
// the personal number; a slip of another mode leaves it empty.
TEST_F(CAoRadkyVLFixNaplnTest, TheViewsSlipNamesTheOrganisationOfTheMonthsAssignment)
{
    const qint32 zp = vlozPojistovnu();
    ASSERT_NE(zp, 0);
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}});
    CBoMzdaS zarazeni = celyPolozka(6100, 0, 0, 0x0200);
    zarazeni.pocjed = zp;
    s.GetPracMes()->InsertPolozka(zarazeni);

    const auto zamestnanec = [&](int rezim) {
        CAoRadkyVLFix vl(nullptr, rezim, s.FindKontext());
        vl.Napln(s);
        for (const CAoRadekVLFix& r : vl.Radky())
            if (r.radek == 0 && r.typ == 2)
                return r.textHodnot;
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(GetSubString(zamestnanec(1), 2, u'\n'),
              QStringLiteral("(211) Pojišťovna; Brno, Nádražní 12"));
    EXPECT_EQ(GetSubString(zamestnanec(0), 2, u'\n'), QString());
}

// March 2010 with two days of holiday (4 half days) and a holiday account of 2010 holding 20
// days of this year's leave and 2 days (4 half days) recognised from 2009: the recognised
// leave covers the two days first, so they are taken from it. The grid's holiday taken counts
// them (2 days), and 20 days of this year's leave stay.
TEST_F(CAoRadkyVLFixNaplnTest, HolidayTakenFromTheRecognisedLeaveCountsAsTaken)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(3008, 100, 0, CAoObdobi(3, 2010));
        pridejDovolenou2010(stroj);
    });
    CAoPomerDovRok& dovolena = s.m_pomery.front().dovRoky[2010];
    dovolena.rok = 2010;
    dovolena.SetNarokZakl(0, 12, 40, 40, 40, 0, 0, 0);
    dovolena.l_lonsuznana = 4;
    CAoRadkyVLFix vl(nullptr, 1, s.FindKontext());
    vl.Napln(s);
    EXPECT_EQ(hodnota(vl, 10, 2), QStringLiteral("  2 dny"));
    EXPECT_EQ(hodnota(vl, 11, 2), QStringLiteral(" 20 dnů"));
}
