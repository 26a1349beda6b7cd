// The wage-item picker of the column forms and the item filter form over the catalogue of a new
// firm: levels and sub-groups by code, the components offered by method, information bits and
// the column's value, separators, and the one-level menu.

#include "forms/CBoSlozkyMenu.h"

#include "SloupecFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Polozky = std::vector<CAoSlozkyMenuPolozka>;

const CAoSlozkyMenuPolozka* slozkyMenuNajit(const Polozky& polozky, const QString& text)
{
    for (const CAoSlozkyMenuPolozka& p : polozky)
        if (p.text == text)
            return &p;
    return nullptr;
}

// Every command of the menu, with the separators and popups walked through.
void slozkyMenuPrikazy(const Polozky& polozky, QList<int>& prikazy)
{
    for (const CAoSlozkyMenuPolozka& p : polozky) {
        if (p.popup)
            slozkyMenuPrikazy(p.polozky, prikazy);
        else if (!p.oddelovac)
            prikazy << p.prikaz;
    }
}

bool slozkyMenuZacinaOddelovacem(const Polozky& polozky)
{
    if (!polozky.empty() && polozky.front().oddelovac)
        return true;
    for (const CAoSlozkyMenuPolozka& p : polozky)
        if (p.popup && slozkyMenuZacinaOddelovacem(p.polozky))
            return true;
    return false;
}

} // namespace

// All six levels: each under its own popup, the wage components by hundreds ("Naturální mzda"
// holds 1100, offered by bit 0x01); "Distribuce nákladů" (6030) closes "Složky mzdy" after a
// separator and is not under "Další údaje"; of the averages (method 60) 6003 is offered by bit
// 0x08 alone and 6002 without the bits 0x01, 0x04 and 0x08 is not; 6006 (method 0, not in
// the page's list) is not offered even with bit 0x01; the tax level shows its three popups;
// no popup starts with a separator.
TEST_F(SloupecTest, ThePickerGroupsTheOfferedComponentsByCode)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    ASSERT_EQ(katalog.GetVypocet(6002), 60);
    ASSERT_EQ(katalog.GetVypocet(6003), 60);
    ASSERT_EQ(katalog.GetVypocet(6006), 0);
    katalog.SetInformaceLow(1100, 0x01);
    katalog.SetInformaceLow(6030, 0x01);
    katalog.SetInformaceLow(6002, 0);
    katalog.SetInformaceLow(6003, 0x08);
    katalog.SetInformaceLow(6006, 0x01);
    const CBoSlozkyMenu menu(katalog);
    Polozky koren;
    ASSERT_EQ(menu.BuildSlozkyMenu(koren, -1, -1), 1);
    ASSERT_GE(koren.size(), 3u);
    EXPECT_EQ(koren[0].text, "Složky mzdy");
    EXPECT_EQ(koren[1].text, "Náhrady a dávky");
    EXPECT_EQ(koren[2].text, "Daň a Pojištění");
    for (const CAoSlozkyMenuPolozka& uroven : koren)
        EXPECT_TRUE(uroven.popup) << uroven.text.toStdString();

    const Polozky& mzdy = koren[0].polozky;
    const CAoSlozkyMenuPolozka* naturalni = slozkyMenuNajit(mzdy, QStringLiteral("Naturální mzda"));
    ASSERT_NE(naturalni, nullptr);
    QList<int> prikazy;
    slozkyMenuPrikazy(naturalni->polozky, prikazy);
    EXPECT_TRUE(prikazy.contains(51100));
    ASSERT_GE(mzdy.size(), 2u);
    EXPECT_TRUE(mzdy[mzdy.size() - 2].oddelovac);
    EXPECT_EQ(mzdy.back().prikaz, 56030);

    prikazy.clear();
    slozkyMenuPrikazy(koren, prikazy);
    EXPECT_EQ(prikazy.count(56030), 1);
    EXPECT_FALSE(prikazy.contains(56002));
    EXPECT_TRUE(prikazy.contains(56003));
    EXPECT_FALSE(prikazy.contains(56006));
    // Every pick is 50000 plus a code below 10000, the relation's insurance items included.
    for (const int prikaz : prikazy)
        EXPECT_TRUE(prikaz > 50000 && prikaz < 60000) << prikaz;

    QStringList dane;
    for (const CAoSlozkyMenuPolozka& p : koren[2].polozky)
        dane << p.text;
    EXPECT_EQ(dane, QStringList({"Příjem, Daň, Pojistné celkem", "Nezdanitelné částky",
                                 "Pojistné za poměr"}));
    EXPECT_FALSE(slozkyMenuZacinaOddelovacem(koren));
}

// One level asked for: the advances stand in the root itself, without a level popup; a first
// level outside 1 to 6 means the wage components.
TEST_F(SloupecTest, OneLevelOfThePickerFillsTheRoot)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetInformaceLow(4000, 0x01);
    const CBoSlozkyMenu menu(katalog);
    Polozky zalohy;
    ASSERT_EQ(menu.BuildSlozkyMenu(zalohy, 4, 4), 1);
    QList<int> prikazy;
    for (const CAoSlozkyMenuPolozka& p : zalohy) {
        EXPECT_FALSE(p.popup);
        if (!p.oddelovac)
            prikazy << p.prikaz;
    }
    // 4000, an advance offered by bit 0x01.
    EXPECT_TRUE(prikazy.contains(54000));
    for (const int prikaz : prikazy)
        EXPECT_TRUE(prikaz >= 54000 && prikaz <= 54099) << prikaz;

    Polozky mzdy;
    ASSERT_EQ(menu.BuildSlozkyMenu(mzdy, 0, 1), 1);
    EXPECT_NE(slozkyMenuNajit(mzdy, QStringLiteral("Naturální mzda")), nullptr);
}

// The insert menu of the monthly lists offers only what the definitions offer in menus: 1100
// listed in the definitions alone (0x08) is left out there while the column's picker shows it;
// 1001 with "Oddělit skupinu složek čarou" (0x02) follows a separator, which never opens a
// popup (1000, the first of its sub-group, carries the bit too).
TEST_F(SloupecTest, TheInsertMenuOffersWhatTheDefinitionsOfferInMenus)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetInformaceLow(1100, 0x08);
    katalog.SetInformaceLow(1000, 0x03);
    katalog.SetInformaceLow(1001, 0x03);
    ASSERT_TRUE(katalog.ExistsSlozka(1001));
    Polozky sloupec;
    ASSERT_EQ(CBoSlozkyMenu(katalog).BuildSlozkyMenu(sloupec, 1, 1), 1);
    Polozky vlozeni;
    ASSERT_EQ(CBoSlozkyMenu(katalog, CBoSlozkyMenu::Ucel::Vlozeni).BuildSlozkyMenu(vlozeni, 1, 1),
              1);
    QList<int> prikazySloupce;
    slozkyMenuPrikazy(sloupec, prikazySloupce);
    QList<int> prikazyVlozeni;
    slozkyMenuPrikazy(vlozeni, prikazyVlozeni);
    EXPECT_TRUE(prikazySloupce.contains(51100));
    EXPECT_FALSE(prikazyVlozeni.contains(51100));

    const CAoSlozkyMenuPolozka* mesicni = slozkyMenuNajit(vlozeni, QStringLiteral("Měsíční mzda"));
    ASSERT_NE(mesicni, nullptr);
    const Polozky& p = mesicni->polozky;
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[0].prikaz, 51000);
    EXPECT_TRUE(p[1].oddelovac);
    EXPECT_EQ(p[2].prikaz, 51001);
    EXPECT_FALSE(slozkyMenuZacinaOddelovacem(vlozeni));
}

// Each form of the picker makes its own offer from the "Další údaje" level. The accounted
// insurance base 6015 (method 0) is offered by the column view dialog alone; 6006 and 6008
// (method 0, no information bits) by the item filter form alone; and a column offers only what
// its chosen value has a value field for: 6003 keeps a decimal number only, so a column of an
// amount in crowns ("Hodnota položky [Kč]", 13003) does not offer it, while the filter form,
// which has no value, does.
TEST_F(SloupecTest, EachFormOfThePickerMakesItsOwnOffer)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    for (const quint16 kod : {6006, 6008, 6015})
        ASSERT_EQ(katalog.GetVypocet(kod), 0) << kod;
    katalog.SetInformaceLow(6015, 0x01);
    katalog.SetInformaceLow(6006, 0);
    katalog.SetInformaceLow(6008, 0);
    katalog.SetInformaceLow(6003, 0x01);
    using U = CBoSlozkyMenu::Ucel;
    constexpr qint32 kKc = 13003;
    constexpr qint32 kDesetinne = 13075;
    const struct
    {
        U ucel;
        qint32 hodnota;
        int prikaz;
        bool nabizen;
    } pripady[] = {
        {U::SloupecPohledu, kKc, 56015, true}, {U::Sloupec, kKc, 56015, false},
        {U::FiltrPolozek, 0, 56015, false},    {U::FiltrPolozek, 0, 56006, true},
        {U::FiltrPolozek, 0, 56008, true},     {U::SloupecPohledu, kKc, 56006, false},
        {U::Sloupec, kKc, 56008, false},       {U::SloupecPohledu, kKc, 56003, false},
        {U::Sloupec, kKc, 56003, false},       {U::Sloupec, kDesetinne, 56003, true},
        {U::FiltrPolozek, 0, 56003, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.ucel) << " " << p.hodnota << " " << p.prikaz);
        Polozky koren;
        CBoSlozkyMenu(katalog, p.ucel, p.hodnota).BuildSlozkyMenu(koren, 6, 6);
        QList<int> prikazy;
        slozkyMenuPrikazy(koren, prikazy);
        EXPECT_EQ(prikazy.contains(p.prikaz), p.nabizen);
    }
}
