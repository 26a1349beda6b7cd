// The income documents for the state social support against their layout: the yearly,
// quarterly and monthly document's titles, personal box, legend of the codes, period block,
// amount table and footer, where and in which font the print device draws them, each in its
// room.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotvDavSSP.h"
#include "reports/stores/CDBSestavyPotvrz.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The document at the top of the page, from (55, 20), of an employee the store has no row for
// (the amounts 0, the spans 0/0, the year 0); its date the second line of the parameters.
template <class Doklad> std::vector<CAoTistenyText> nakreslitDoklad(int druh)
{
    CAoSestParam param;
    param.lst_param = QStringLiteral("2\n15.01.2010");
    Doklad sestava(druh, nullptr, param);
    return rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& s) { sestava.DrawDoklad(s, 55, 20, 1); });
}

// What every document has, relative to its origin: the title and subtitle centred over its
// width 1900, the personal box's captions 1 mm inside their cells from -260 and -310, the first
// code of the legend with its two lines 3 mm apart, and the footer's captions at `paticka`.
std::vector<Text> spolecne(const char* titul, const char* podtitul, const char* a1,
                           const char* a1Druhy, int paticka)
{
    return {
        {titul, 950, -50, C, 12, true},
        {podtitul, 950, -100, C, 9, true},
        {"Příjmení:", 10, -270, L, 8, false},
        {"Jméno:", 810, -270, L, 8, false},
        {"Titul:", 1510, -270, L, 8, false},
        {"Rodné příjmení:", 10, -320, L, 8, false},
        {"Rodné číslo:", 810, -320, L, 8, false},
        {"- Kód a1:", 0, -370, L, 6, false, false, kDoMista},
        {a1, 90, -370, L, 6, false, false, kDoMista},
        {a1Druhy, 90, -400, L, 6, false, false, kDoMista},
        {"Zúčtování provedl:", 0, paticka, L, 8, false},
        {"Telefon:", 800, paticka, L, 8, false},
        {"Datum:", 1750, paticka, R, 8, false},
        {"15.01.2010", 1900, paticka, R, 8, false, false, kDoMista},
    };
}

// The amount table's headers over their columns from 1090 (150, 150, 110 and 400 wide), the
// codes centred in the third and their amounts right-aligned at 1850, 5 mm apart from `prvni`.
void tabulka(std::vector<Text>& t, int hlavicka, int prvni, const std::vector<const char*>& kody)
{
    t.push_back({"Od", 1165, hlavicka, C, 8, false});
    t.push_back({"Do", 1315, hlavicka, C, 8, false});
    t.push_back({"Kód", 1445, hlavicka, C, 8, false});
    t.push_back({"Příjem v ČR [Kč]", 1700, hlavicka, C, 8, false});
    int y = prvni;
    for (const char* kod : kody) {
        t.push_back({kod, 1445, y, C, 8, false});
        t.push_back({"0", 1850, y, R, 8, false});
        y -= 50;
    }
}

// A value centred at a point of the document, whatever it reads.
struct Hodnota
{
    int x;
    int y;
    int body;
    bool tucne;
};

// The drawn texts against the table and the values moved to the document's origin; a text
// below the form's size in the narrow face; nothing past the document's width (1955), the
// legend's lines a millimetre inside it and its codes before them, the footer's date clear of
// its caption.
void porovnat(const std::vector<CAoTistenyText>& texty, std::vector<Text> t,
              const std::vector<Hodnota>& hodnoty)
{
    rozvrzeni_formulare::Posunout(t, 55, 20);
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(texty, t) + rozvrzeni_formulare::MensiBezUzkeho(texty, t);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const Text& r : t) {
        for (const CAoTistenyText& d : texty) {
            if (d.text != QString::fromUtf8(r.text) || std::abs(d.uchyt.y() + r.y) > 0.6)
                continue;
            if (r.x == 55 + 90) {
                EXPECT_LE(d.inkoust.right(), 55 + 1900 - 10) << r.text;
            }
            // The codes before their texts.
            if (r.x == 55 && d.text.startsWith(QStringLiteral("- Kód"))) {
                EXPECT_LE(d.inkoust.right(), 55 + 90) << r.text;
            }
        }
    }
    for (const CAoTistenyText& d : texty) {
        EXPECT_LE(d.inkoust.right(), 55 + 1900 + 1) << d.text.toStdString();
        if (d.text == QStringLiteral("15.01.2010")) {
            EXPECT_GE(d.inkoust.left(), 55 + 1750 + 5);
        }
    }
    for (const Hodnota& h : hodnoty) {
        const double x = 55 + h.x;
        const double y = -(20 + h.y);
        const auto d = std::find_if(texty.begin(), texty.end(), [&](const CAoTistenyText& d) {
            return std::hypot(d.uchyt.x() - x, d.uchyt.y() - y) < 0.6;
        });
        ASSERT_NE(d, texty.end()) << h.x << ", " << h.y;
        EXPECT_EQ(d->zarovnani, C) << h.x << ", " << h.y;
        EXPECT_NEAR(d->body, h.body, 0.05) << h.x << ", " << h.y;
        EXPECT_EQ(d->tucne, h.tucne) << h.x << ", " << h.y;
    }
}

TEST(RozvrzeniPotvDavSSPTest, TheYearlyDocument)
{
    const std::vector<CAoTistenyText> texty = nakreslitDoklad<CBoSestPotvDavSSPRoky>(87);
    std::vector<Text> t = spolecne(
        "Doklad o výši ročního příjmu", "Příloha k žádosti o přídavek na dítě",
        "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona o daních "
        "z příjmů s výjimkou částky, která se považuje za příjem z důvodu bezplatného používání",
        "motorového vozidla pro služební i soukromé účely podle § 6 zákona o daních z příjmů.",
        -810);
    const std::vector<Text> vlastni = {
        {"- Kód   b:", 0, -430, L, 6, false, false, kDoMista},
        {"Dávky nemocenského pojištění (péče) vyplacené zaměstnavatelem.", 90, -430, L, 6, false,
         false, kDoMista},
        {"- Kód ap:", 0, -460, L, 6, false, false, kDoMista},
        {"Úhrn pojistného, které je povinen platit zaměstnanec sám za sebe z příjmů ze závislé "
         "činnosti a funkčních požitků, které byly zahrnuty do daňového přiznání.",
         90, -460, L, 6, false, false, kDoMista},
        {"- Kód am:", 0, -490, L, 6, false, false, kDoMista},
        {"Částka, která se považuje za příjem z důvodu bezplatného používání motorového vozidla "
         "pro služební i soukromé účely podle § 6 odst. 6 zákona o daních z příjmů.",
         90, -490, L, 6, false, false, kDoMista},
        {"Kalendářní rok:", 0, -640, L, 8, false},
    };
    t.insert(t.end(), vlastni.begin(), vlastni.end());
    tabulka(t, -540, -600, {"a1", "b", "ap", "am"});
    // The year centred in its cell from 250 to 550, 1 mm below its top at -630, in 8 points
    // bold; the span's dates centred in their columns.
    porovnat(texty, t, {{400, -640, 8, true}, {1165, -675, 8, false}, {1315, -675, 8, false}});
}

TEST(RozvrzeniPotvDavSSPTest, TheQuarterlyDocument)
{
    const std::vector<CAoTistenyText> texty = nakreslitDoklad<CBoSestPotvDavSSPCtvrt>(86);
    std::vector<Text> t =
        spolecne("Doklad o výši čtvrtletního příjmu",
                 "Příloha k žádosti o dávky sociální příplatek a příspěvek na bydlení",
                 "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona "
                 "o daních z příjmů včetně náhrady podle § 129 odst. 3 zákoníku práce s výjimkou "
                 "částky, která se považuje za",
                 "příjem z důvodu bezplatného používání motorového vozidla pro služební i soukromé "
                 "účely podle § 6 zákona o daních z příjmů.",
                 -730);
    const std::vector<Text> vlastni = {
        {"- Kód ab:", 0, -430, L, 6, false, false, kDoMista},
        {"Příjmy získané z náhrady mzdy za dobu prvních 14 dnů dočasné pracovní neschopnosti "
         "(karantény) podle § 192 odst. 2. zákoníku práce.",
         90, -430, L, 6, false, false, kDoMista},
        {"- Kód   b:", 0, -460, L, 6, false, false, kDoMista},
        {"Kalendářní čtvrtletí:", 0, -585, L, 8, false},
    };
    t.insert(t.end(), vlastni.begin(), vlastni.end());
    tabulka(t, -510, -570, {"a1", "ab", "b"});
    // The quarter centred in its cell from 300 to 600, 1 mm below its top at -575.
    porovnat(texty, t, {{450, -585, 8, true}, {1165, -620, 8, false}, {1315, -620, 8, false}});
}

// Without rows the monthly table has its headers only, the footer 2 mm below its frame.
TEST(RozvrzeniPotvDavSSPTest, TheMonthlyDocument)
{
    const std::vector<CAoTistenyText> texty = nakreslitDoklad<CBoSestPotvDavSSPMes>(85);
    std::vector<Text> t = spolecne(
        "Doklad o výši měsíčních příjmů", "Příloha k žádosti o dávky pomoci v hmotné nouzi",
        "Příjmy ze závislé činnosti a funkční požitky uvedené v § 6 odst. 1 a 10 zákona o daních "
        "z příjmů včetně náhrady podle § 129 odst. 3 zákoníku práce, a to po odpočtu výdajů "
        "vynaložených na",
        "jejich dosažení, zajištění a udržení, po odpočtu daně z příjmů a pojistného na sociální "
        "zabezpečení a příspěvku na státní politiku zaměstnanosti a pojistného na všeobecné "
        "zdravotní pojištění.",
        -580);
    const std::vector<Text> vlastni = {
        {"- Kód ab:", 0, -430, L, 6, false, false, kDoMista},
        {"- Kód b1:", 0, -460, L, 6, false, false, kDoMista},
        {"Dávky nemocenského pojištění (péče) vyplacené zaměstnavatelem a obdobné příjmy ze "
         "zahraničí.",
         90, -460, L, 6, false, false, kDoMista},
        // Columns 110 wide from 0, the last 400.
        {"Měsíc", 55, -510, C, 8, false},
        {"Od", 165, -510, C, 8, false},
        {"Do", 275, -510, C, 8, false},
        {"Rok", 385, -510, C, 8, false},
        {"Kód", 495, -510, C, 8, false},
        {"Příjem v ČR [Kč]", 750, -510, C, 8, false},
    };
    t.insert(t.end(), vlastni.begin(), vlastni.end());
    porovnat(texty, t, {});
}

// A month's row of the monthly document as its source stores it: the span of the month, the
// taxable income, the premiums and the tax (a1), the first days of incapacity (ab) and the
// benefits (b1).
CAoPotvDavSSPRadek mesicDokladu(int mesic, int dnu, quint8 ctvrtleti, qint32 prijem,
                                qint32 pojistne, qint32 dan, qint32 nahrada, qint32 davky)
{
    CAoPotvDavSSPRadek r;
    r.prijmeni = QStringLiteral("Dvořák");
    r.jmeno = QStringLiteral("Petr");
    r.rodne_cislo = QStringLiteral("7001011234");
    r.dateOd = InitDatum(2009, mesic, 1);
    r.dateDo = InitDatum(2009, mesic, dnu);
    r.ctvrtleti = ctvrtleti;
    r.zdanit_prij_zavcin = prijem;
    r.odpocet_soczab = pojistne;
    r.odpocet_dane_zprijmu = dan;
    r.prij_pracnesch = nahrada;
    r.davky_nempoj = davky;
    return r;
}

using RozvrzeniMesicnihoDokladuTest = VyplatniceFixture;

// Two months stored: a block of 15 mm per month from -560 below the document's top, its
// month of payout, span and year in 11 mm columns, its three codes 5 mm apart from 1 mm below
// the block's top with their amounts right-aligned at 900; the frame to -860 and the footer
// 2 mm below it. March paid out in April (quarter code 100): 4 / 2009; a1 = 20 000 - 2 200
// - 1 950 = 15 850, ab 500, b1 300. April: a1 10 000.
TEST_F(RozvrzeniMesicnihoDokladuTest, TheMonthsBlocks)
{
    CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(
        85, {{4, mesicDokladu(3, 31, 100, 20000, 2200, 1950, 500, 300)},
             {4, mesicDokladu(4, 30, 0, 10000, 0, 0, 0, 0)}});
    CAoSestParam param;
    param.kod_data = 85;
    param.lst_param = QStringLiteral("1\n15.01.2010");
    CBoSestPotvDavSSPMes sestava(85, &m_sestavy, param);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& s) { sestava.DrawDoklad(s, 55, 20, 4); });

    std::vector<Text> t = {
        {"Dvořák", 250, -270, L, 8, false},
        {"Petr", 1000, -270, L, 8, false},
        // March, its block from -560.
        {"4 /", 55, -595, C, 8, false},
        {"2009", 55, -640, C, 8, false},
        {"1.", 165, -595, C, 8, false},
        {"3.", 165, -640, C, 8, false},
        {"31.", 275, -595, C, 8, false},
        {"3.", 275, -640, C, 8, false},
        {"2009", 385, -620, C, 8, false},
        {"a1", 495, -570, C, 8, false},
        {"15 850", 900, -570, R, 8, false},
        {"ab", 495, -620, C, 8, false},
        {"500", 900, -620, R, 8, false},
        {"b1", 495, -670, C, 8, false},
        {"300", 900, -670, R, 8, false},
        // April, from -710.
        {"4 /", 55, -745, C, 8, false},
        {"2009", 55, -790, C, 8, false},
        {"1.", 165, -745, C, 8, false},
        {"4.", 165, -790, C, 8, false},
        {"30.", 275, -745, C, 8, false},
        {"4.", 275, -790, C, 8, false},
        {"2009", 385, -770, C, 8, false},
        {"a1", 495, -720, C, 8, false},
        {"10 000", 900, -720, R, 8, false},
        {"ab", 495, -770, C, 8, false},
        {"0", 900, -770, R, 8, false},
        {"b1", 495, -820, C, 8, false},
        {"0", 900, -820, R, 8, false},
        {"Zúčtování provedl:", 0, -880, L, 8, false},
        {"Datum:", 1750, -880, R, 8, false},
    };
    porovnat(texty, t, {});
}

} // namespace

// A row stored with the dates a cleared row has (the zero date), and an employee without rows
// whose document reads the cleared row: the spans print 0/0, the years 0 and the monthly
// span's parts "0.", never 30/12 and 1899.
TEST_F(RozvrzeniMesicnihoDokladuTest, AnEmptyDatePrintsZeros)
{
    CAoPotvDavSSPRadek prazdny;
    prazdny.prijmeni = QStringLiteral("Dvořák");
    for (const quint16 kod : {85, 86, 87})
        CDBSestavyPotvrz(m_sestavy).WritePotvDavSSP(kod, {{4, prazdny}});
    const auto nakreslit = [&](auto& sestava, qint32 pracovnik) {
        return rozvrzeni_formulare::ZaznamenatStranu(
            sestava, [&](CAoSestStrana& s) { sestava.DrawDoklad(s, 55, 20, pracovnik); });
    };
    const auto param = [](quint16 kod) {
        CAoSestParam p;
        p.kod_data = kod;
        p.lst_param = QStringLiteral("2\n15.01.2010");
        return p;
    };
    const auto texty = [](const std::vector<CAoTistenyText>& v) {
        QStringList t;
        for (const CAoTistenyText& d : v)
            t.append(d.text);
        return t;
    };
    CBoSestPotvDavSSPRoky rocni(87, &m_sestavy, param(87));
    CBoSestPotvDavSSPCtvrt ctvrtletni(86, &m_sestavy, param(86));
    CBoSestPotvDavSSPMes mesicni(85, &m_sestavy, param(85));
    for (const qint32 pracovnik : {4, 5}) {
        const QStringList r = texty(nakreslit(rocni, pracovnik));
        EXPECT_EQ(r.count(QStringLiteral("0/0")), 2) << pracovnik << r.join(u'|').toStdString();
        EXPECT_TRUE(r.contains(QStringLiteral("0"))) << pracovnik;
        const QStringList c = texty(nakreslit(ctvrtletni, pracovnik));
        EXPECT_EQ(c.count(QStringLiteral("0/0")), 2) << pracovnik << c.join(u'|').toStdString();
        EXPECT_TRUE(c.contains(QStringLiteral("0. čtvrtletí 0"))) << c.join(u'|').toStdString();
        for (const QStringList& v : {r, c})
            EXPECT_FALSE(v.join(u'|').contains(QStringLiteral("1899"))) << pracovnik;
    }
    const QStringList m = texty(nakreslit(mesicni, 4));
    // Day and month of both span dates, and the month of payout's "0 /" over its year 0.
    EXPECT_EQ(m.count(QStringLiteral("0.")), 4) << m.join(u'|').toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("0 /"))) << m.join(u'|').toStdString();
    EXPECT_FALSE(m.join(u'|').contains(QStringLiteral("1899"))) << m.join(u'|').toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("30."))) << m.join(u'|').toStdString();
}
