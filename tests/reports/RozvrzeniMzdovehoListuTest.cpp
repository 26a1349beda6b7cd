// The annual payroll record sheet against its layout: the employee line, the personal data,
// the relations and the tax credits of an employee's first page, landscape and portrait, where
// and in which font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestMzdList.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojMzdList.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniMzdovehoListuTest : public VyplatniceFixture
{
protected:
    // The sheet of March 2010 made by its source and created by the report factory with the
    // clerk's settings, the options of the report list given where `volby` is not empty.
    std::unique_ptr<CBoSestava> vytvorit(const QString& volby = {})
    {
        definice(18, CBoZdrojMzdList::kKod, {});
        spustit({18});
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyMzdList(tovarna, &m_sestavy);
        const CAoSestParam* ulozene = m_stav->FindUzivNastaveni(18);
        EXPECT_NE(ulozene, nullptr);
        if (!ulozene)
            return {};
        CAoSestParam param = *ulozene;
        param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2010);
        if (!volby.isEmpty())
            param.lst_param = volby;
        return tovarna.CreateSestava(18, param);
    }

    // The employee's birth number stored through the engine, as his personal data save it.
    static void rodneCislo(qint32 id, const QString& cislo)
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        stroj.m_pracovnik.nema_rodcis = 0;
        stroj.m_pracovnik.rodne_cislo = cislo;
        ASSERT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }
};

// The first page of an employee's sheet, landscape: the employee line 4 mm below the page's
// origin, its birth number ending at the drawing area's right edge, and the compact block of
// personal data from the top of the page (160): its title, then eight lines 4 mm apart from 8 mm
// below it, labels at 0, 600, 1400 and 2300, values at 280, 820, 1600 and right-aligned at 2700. A
// caption wider than its room before the value may take the narrow face. Employed since 1 January
// 2005: 6 years and 0 days counted to the end of 2010.
TEST_F(RozvrzeniMzdovehoListuTest, ThePersonalDataOfALandscapePage)
{
    datumyVyplat();
    const qint32 id = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    // Her birth number entered in her personal data.
    ASSERT_NO_FATAL_FAILURE(rodneCislo(id, QStringLiteral("7501010000")));
    const std::unique_ptr<CBoSestava> s = vytvorit();
    ASSERT_NE(s, nullptr);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s->SetPrint(&device);
            ASSERT_GE(s->PreparePages(1), 1);
            info.m_right = 2770;
            info.m_bottom = -1900;
            s->DrawPage(info);
            s->SetPrint(nullptr);
        });
    const auto radek = [](int r) { return -(160 + 80 + 40 * r); };
    std::vector<Text> tabulka = {
        {"101", 0, -40, L, 8, false},
        {"Adámková Eva", 300, -40, L, 8, false},
        {"Výroba", 1000, -40, L, 8, false},
        // The birth number ends at the right edge of the drawing area the page header leaves
        // on a landscape sheet (100 to 2800).
        {"750101/0000", 2700, -40, R, 8, false},
        {"ZÁKLADNÍ ÚDAJE", 0, -160, L, 10, true},
        {"Osobní číslo:", 2400, -160, L, 8, false},
        {"101", 2700, -160, R, 8, false},
        {"Příjmení, jméno, titul:", 0, radek(0), L, 8, false, false, kDoMista},
        {"Adámková Eva", 280, radek(0), L, 8, false},
        {"Rodné číslo:", 600, radek(0), L, 8, false, false, kDoMista},
        {"Trvalé bydliště:", 1400, radek(0), L, 8, false, false, kDoMista},
        {"Cizinec RČ:", 2300, radek(0), L, 8, false},
        {"Rodné příjmení:", 0, radek(1), L, 8, false, false, kDoMista},
        {"Datum narození:", 600, radek(1), L, 8, false, false, kDoMista},
        {"Odpracováno:", 2300, radek(1), L, 8, false},
        {"6 let   0 dnů", 2700, radek(1), R, 8, false},
        {"Rodinný stav:", 0, radek(2), L, 8, false, false, kDoMista},
        {"Místo narození:", 600, radek(2), L, 8, false, false, kDoMista},
        {"Přech. bydliště:", 1400, radek(2), L, 8, false, false, kDoMista},
        {"Stav ke dni:", 2300, radek(2), L, 8, false},
        {"31.12.2010", 2700, radek(2), R, 8, false},
        {"Občanství:", 0, radek(3), L, 8, false, false, kDoMista},
        {"Vzdělání:", 600, radek(3), L, 8, false, false, kDoMista},
        {"Děti:", 2300, radek(3), L, 8, false},
        {"0", 2700, radek(3), R, 8, false},
        {"Daňový rezident:", 0, radek(4), L, 8, false, false, kDoMista},
        {"Stát:", 600, radek(4), L, 8, false, false, kDoMista},
        {"Adresa pobytu:", 1400, radek(4), L, 8, false, false, kDoMista},
        {"DIČ:", 600, radek(5), L, 8, false, false, kDoMista},
        {"Číslo průkazu:", 0, radek(6), L, 8, false, false, kDoMista},
        {"Důchod-nárok:", 1400, radek(6), L, 8, false, false, kDoMista},
        {"Důchod pobírá od:", 2300, radek(6), L, 8, false},
        {"Číslo pasu:", 0, radek(7), L, 8, false, false, kDoMista},
        {"Důchod-splnil:", 1400, radek(7), L, 8, false, false, kDoMista},
    };
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The widest caption of the first column ends before the values at 280.
    bool nakreslen = false;
    for (const CAoTistenyText& t : texty)
        if (t.text == QStringLiteral("Příjmení, jméno, titul:") &&
            std::abs(t.uchyt.y() + info.m_top + radek(0)) < 1) {
            nakreslen = true;
            EXPECT_LE(t.inkoust.right(), info.m_left + 280);
        }
    EXPECT_TRUE(nakreslen);
}

// The first page of an employee's sheet in its portrait edition (the clerk's first option),
// from the corner of the body the page header leaves on a portrait sheet (12 mm from the left,
// 15 mm from the top), everything in 8 point but the captions in 10 point bold:
//   the employee line 4 mm below the origin, the birth number at the right edge of the body
//   (1830, the body being 1950 - 120 wide);
//   the full block of personal data from 160: its title, the personal number right-aligned at
//   1700, and thirteen lines 4 mm apart from 8 mm below it, labels at 0 and 1000, values at 300
//   and 1200 ("Stát:" and "DIČ:" at 300 before their values at 450);
//   880 lower (1040) the relations' caption, and a line lower (1080) the relation's block of
//   fourteen lines from 4 mm below it, labels at 0 and 1000, values at 300 and right-aligned at
//   1700; the holiday entitlement of the report's year, 2010, none entered ("%3li dní");
//   600 lower (1680) a blank line, then the tax credits' caption (1720), the table's headings
//   a line lower (1760) with the month's taxpayer's credit of 2 070 (24 840 a year of 2010 / 12)
//   below them, and its total two lines below the headings (1840).
// Employed since 1 January 2005: 6 years and 0 days counted to the end of 2010. A label wider
// than its room before the value may take the narrow face.
TEST_F(RozvrzeniMzdovehoListuTest, TheFirstPortraitPageOfTheSheet)
{
    datumyVyplat();
    const qint32 id = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    // Her birth number entered in her personal data.
    ASSERT_NO_FATAL_FAILURE(rodneCislo(id, QStringLiteral("7501010000")));
    // The portrait edition, the clerk's first option.
    const std::unique_ptr<CBoSestava> s = vytvorit(QStringLiteral("1\n0\n0\n0\n"));
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->PreparePages(1), 2);
    ASSERT_EQ(s->Definice().GetStrana(0).m_portrait, 1);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::NakreslitStranu(*s, 1);
    const auto osoba = [](int r) { return -(160 + 80 + 40 * r); };
    const auto pomer = [](int r) { return -(1080 + 40 * r); };
    std::vector<Text> tabulka = {
        {"101", 0, -40, L, 8, false},
        {"Adámková Eva", 300, -40, L, 8, false},
        {"Výroba", 1000, -40, L, 8, false},
        {"750101/0000", 1830, -40, R, 8, false},
        {"ZÁKLADNÍ ÚDAJE", 0, -160, L, 10, true},
        {"Osobní číslo:", 1400, -160, L, 8, false},
        {"101", 1700, -160, R, 8, false},
        {"Příjmení, jméno, titul:", 0, osoba(0), L, 8, false, false, kDoMista},
        {"Adámková Eva", 300, osoba(0), L, 8, false},
        {"Cizinec RČ:", 1000, osoba(0), L, 8, false, false, kDoMista},
        {"Rodné příjmení:", 0, osoba(1), L, 8, false, false, kDoMista},
        {"Rodinný stav:", 1000, osoba(1), L, 8, false, false, kDoMista},
        {"Rodné číslo:", 0, osoba(2), L, 8, false, false, kDoMista},
        {"750101/0000", 300, osoba(2), L, 8, false},
        {"Stav ke dni:", 1000, osoba(2), L, 8, false, false, kDoMista},
        {"31.12.2010", 1200, osoba(2), L, 8, false},
        {"Datum narození:", 0, osoba(3), L, 8, false, false, kDoMista},
        {"Odpracováno:", 1000, osoba(3), L, 8, false, false, kDoMista},
        {"6 let   0 dnů", 1200, osoba(3), L, 8, false},
        {"Místo narození:", 0, osoba(4), L, 8, false, false, kDoMista},
        {"Občanství:", 1000, osoba(4), L, 8, false, false, kDoMista},
        {"Číslo průkazu:", 0, osoba(5), L, 8, false, false, kDoMista},
        {"Číslo pasu:", 1000, osoba(5), L, 8, false, false, kDoMista},
        {"Vzdělání:", 0, osoba(6), L, 8, false, false, kDoMista},
        {"Děti:", 1000, osoba(6), L, 8, false, false, kDoMista},
        {"0", 1200, osoba(6), L, 8, false},
        {"Důchod pobírá od:", 0, osoba(7), L, 8, false, false, kDoMista},
        {"Důchod-nárok:", 1000, osoba(7), L, 8, false, false, kDoMista},
        {"Důchod-splnil:", 1000, osoba(8), L, 8, false, false, kDoMista},
        {"Trvalé bydliště:", 0, osoba(9), L, 8, false, false, kDoMista},
        {"Přech. bydliště:", 1000, osoba(9), L, 8, false, false, kDoMista},
        {"Daňový rezident:", 0, osoba(11), L, 8, false, false, kDoMista},
        {"Stát:", 300, osoba(11), L, 8, false},
        {"Adresa pobytu:", 1000, osoba(11), L, 8, false, false, kDoMista},
        {"DIČ:", 300, osoba(12), L, 8, false},
        // The relation.
        {"PRACOVNÍ POMĚRY", 0, -1040, L, 10, true},
        {"Popis poměru:", 0, pomer(1), L, 8, false, false, kDoMista},
        {"Druh poměru:", 0, pomer(2), L, 8, false, false, kDoMista},
        {"Vznik účasti poj.:", 1000, pomer(2), L, 8, false, false, kDoMista},
        {"Kvalifikace:", 0, pomer(3), L, 8, false, false, kDoMista},
        {"Prac. vztah:", 1000, pomer(3), L, 8, false, false, kDoMista},
        {"Důvod nástupu:", 0, pomer(4), L, 8, false, false, kDoMista},
        {"Doba trvání:", 1000, pomer(4), L, 8, false, false, kDoMista},
        {"Začátek:", 0, pomer(5), L, 8, false, false, kDoMista},
        {" 1. 1.2005", 300, pomer(5), L, 8, false},
        {"Nárok v roce  2010:", 1000, pomer(5), L, 8, false, false, kDoMista},
        {"  0 dní", 1700, pomer(5), R, 8, false},
        {"Konec:", 0, pomer(6), L, 8, false, false, kDoMista},
        {"Letošní :", 1000, pomer(6), L, 8, false, false, kDoMista},
        {"Praxe:", 0, pomer(7), L, 8, false, false, kDoMista},
        {"Loňská:", 1000, pomer(7), L, 8, false, false, kDoMista},
        {"Důvod ukončení:", 0, pomer(8), L, 8, false, false, kDoMista},
        {"Předloňská", 1000, pomer(8), L, 8, false, false, kDoMista},
        {"Funkce:", 0, pomer(9), L, 8, false, false, kDoMista},
        {"Dodatková", 1000, pomer(9), L, 8, false, false, kDoMista},
        {"Klasifikace zam.:", 0, pomer(10), L, 8, false, false, kDoMista},
        {"Z jiné org.:", 1000, pomer(10), L, 8, false, false, kDoMista},
        {"Tarifní třída:", 0, pomer(11), L, 8, false, false, kDoMista},
        {"Kráceno:", 1000, pomer(11), L, 8, false, false, kDoMista},
        {"Stupeň:", 0, pomer(12), L, 8, false, false, kDoMista},
        {"Vyčerpáno:", 1000, pomer(12), L, 8, false, false, kDoMista},
        {"Proplaceno:", 1000, pomer(13), L, 8, false, false, kDoMista},
        {"Zbývá:", 1000, pomer(14), L, 8, false, false, kDoMista},
        // The tax credits.
        {"ÚDAJE O SLEVÁCH NA DANI", 0, -1720, L, 10, true},
        {"Příjmení, jméno, titul:", 0, -1760, L, 8, false, false, kDoMista},
        {"Důvod", 600, -1760, L, 8, false},
        {"Rodné číslo:", 1000, -1760, L, 8, false},
        {"Daňové zvýhodnění do", 1250, -1760, L, 8, false, false, kDoMista},
        {"Částka", 1700, -1760, R, 8, false},
        {"Eva Adámková", 0, -1800, L, 8, false},
        {"2 070", 1700, -1800, R, 8, false},
        {"Celkem", 0, -1840, L, 8, false},
        {"2 070", 1700, -1840, R, 8, false},
    };
    rozvrzeni_formulare::Posunout(tabulka, 120, -150);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The labels of the personal block end before their values at 300 and 1200.
    for (const CAoTistenyText& t : texty) {
        const double y = -t.uchyt.y() + 150;
        if (y > osoba(0) + 1 || y < osoba(12) - 1 || t.uchyt.x() > 120 + 1000 + 1 ||
            !t.text.endsWith(u':'))
            continue;
        const int hodnota = t.uchyt.x() < 120 + 1 ? 300 : 1200;
        EXPECT_LT(t.inkoust.right(), 120 + hodnota) << t.text.toStdString();
    }
}

} // namespace

namespace {

// Three employees of three pages each, drawn one after another: only the pages of employees
// next to the one drawn keep their elements. Drawing Čermák's first page empties nobody's
// (Adámek is one place away); drawing Černý's empties Adámek's, two places away, and keeps
// Čermák's; going back to Adámek empties Černý's.
TEST_F(RozvrzeniMzdovehoListuTest, OnlyTheNeighboursPagesOfTheDrawnEmployeeKeepTheirElements)
{
    datumyVyplat();
    zamestnanec({"Adámek", "Jan", "101", 30000, 0});
    zamestnanec({"Čermák", "Karel", "102", 25000, 0});
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    const std::unique_ptr<CBoSestava> s = vytvorit();
    ASSERT_NE(s, nullptr);
    const int stran = s->PreparePages(1);
    ASSERT_EQ(stran % 3, 0);
    const int kazdy = stran / 3;
    const auto plne = [&s, kazdy](int zamestnanec) {
        const std::size_t prvni = std::size_t(zamestnanec * kazdy);
        return !s->Definice().GetStrana(prvni).Prvky().empty();
    };
    const auto nakreslit = [&s](int strana) {
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s->SetPrint(&device);
            CAoTiskInfo info;
            info.m_nCurPage = strana;
            info.m_right = 2770;
            info.m_bottom = -1900;
            s->DrawPage(info);
            s->SetPrint(nullptr);
        });
    };
    nakreslit(1);
    nakreslit(1 + kazdy);
    EXPECT_TRUE(plne(0));
    EXPECT_TRUE(plne(1));
    nakreslit(1 + 2 * kazdy);
    EXPECT_FALSE(plne(0));
    EXPECT_TRUE(plne(1));
    EXPECT_TRUE(plne(2));
    nakreslit(1);
    EXPECT_TRUE(plne(0));
    EXPECT_TRUE(plne(1));
    EXPECT_FALSE(plne(2));
}

} // namespace
