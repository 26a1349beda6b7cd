// The record of counted practice printed from the rows its store writes, into a PDF file read
// back with pdftotext.

#include "PotvrzeniTisk.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoPraxeRadek.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestPraxe.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPraxe.h"
#include "support/PdfText.h"
#include "support/RozvrzeniFormulare.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class PraxeTiskTest : public PotvrzeniTiskFixture
{
protected:
    // The kinds of practice, items 1 and 2 of the firm's user code list 40.
    static constexpr qint16 kA = 40 * 256 + 1;
    static constexpr qint16 kB = 40 * 256 + 2;

    void druhyPraxe()
    {
        m_data.InsertUzivCiselnik(1, 40, 1, QStringLiteral("A-praxe v oboru"), QString(), QString(),
                                  0);
        m_data.InsertUzivCiselnik(1, 40, 2, QStringLiteral("B-jiná praxe"), QString(), QString(),
                                  0);
    }

    static CAoPraxeRadek radek(qint32 pracovnik, quint16 pomer, qint16 poradi,
                               const COleDateTime& od, const COleDateTime& do_, qint16 druh,
                               qint16 dny, quint8 kraceni)
    {
        CAoPraxeRadek r;
        r.pracovnik_id = pracovnik;
        r.pomer_id = pomer;
        r.poradi = poradi;
        r.uplne_jmeno = QStringLiteral("42\nIng. Eva Malá\nHlavní\nÚčtárna\n9\n4\nvysokoškolské\n");
        r.praxe_zac = od;
        r.praxe_kon = do_;
        r.kraceni_kod = druh;
        r.delka_dny = dny;
        r.kratit_vzdel = kraceni;
        r.trideni = QStringLiteral("Malá Eva %1").arg(pracovnik);
        return r;
    }

    // Two periods of employee 5 in the table (see the tests), and the printed record made as
    // the report printing makes it.
    std::unique_ptr<CBoSestava> dveObdobi()
    {
        druhyPraxe();
        CDBSestavyPraxe(m_sestavy).WritePraxe({
            radek(5, 1, 1, InitDatum(1990, 1, 1), InitDatum(1994, 12, 31), kA, 1826, 0),
            radek(5, 1, 2, InitDatum(1995, 1, 1), InitDatum(1995, 6, 30), kB, 90, 1),
        });
        definice(49, 49);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = m_stav->FindUzivNastaveni(49);
        EXPECT_NE(param, nullptr);
        return param ? tovarna.CreateSestava(49, *param) : nullptr;
    }

    QString tisknoutPraxi(const TempFolder& slozka)
    {
        definice(49, 49);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        const CAoSestParam* param = m_stav->FindUzivNastaveni(49);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {};
        sestavy.AddSestava(49, *param);
        const QString cesta = slozka.file(QStringLiteral("praxe.pdf"));
        m_vytisknuto = TisknoutDoPdf(sestavy, cesta);
        return cesta;
    }
};

// Relation 1 of employee 5 with three periods, the current period being March 2010, and a
// relation 2 of employee 6 with one; a page each. The kinds are user code-list items
// 40 x 256 + 1 "A-praxe v oboru" and + 2 "B-jiná praxe", printed up to their "-".
//   1. 1990-01-01 to 1994-12-31: 5 x 365 + 1 (1992) = 1 826 days = 5 years 1 day, all counted;
//   2. 1995-01-01 to 1995-06-30: 31 + 28 + 31 + 30 + 31 + 30 = 181 days (0 / 181), 90 counted
//      (0 / 90), kind B;
//   3. from 2009-07-01, open: counted to 31 March 2010: 31 + 31 + 30 + 31 + 30 + 31 + 31 + 28 +
//      31 = 274 days, all counted; this last record reduces by 1 year for education.
// Total 1 826 + 181 + 274 = 2 281 days = 6 years 91 days; counted 1 826 + 90 + 274 = 2 190
// less 365 = 1 825 = 5 years 0 days; the reduction line -365, -1, 0. Recapitulation: A 1 826 +
// 274 = 2 100 = 5 years 275 days, B 90 = 0 / 90. The header: number, name, relation and
// department, class / grade "9 / 4", the counted practice "5 / 0" and the education.
TEST_F(PraxeTiskTest, EachRelationsPracticeWithItsTotalsReductionAndKinds)
{
    druhyPraxe();
    CDBSestavyPraxe(m_sestavy).WritePraxe({
        radek(5, 1, 1, InitDatum(1990, 1, 1), InitDatum(1994, 12, 31), kA, 1826, 0),
        radek(5, 1, 2, InitDatum(1995, 1, 1), InitDatum(1995, 6, 30), kB, 90, 0),
        radek(5, 1, 3, InitDatum(2009, 7, 1), InitDatumNull(), kA, 274, 1),
        radek(6, 2, 1, InitDatum(2000, 1, 1), InitDatum(2000, 1, 31), kB, 31, 0),
    });
    TempFolder slozka;
    const QString cesta = tisknoutPraxi(slozka);
    EXPECT_EQ(m_vytisknuto, 2);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString text = PdfTextStrany(cesta, 1);
    // pdftotext joins the letter-spaced headings and the spaced separators.
    for (const char* hledany :
         {"PRAXE ZAPOCTENO ZHODNOCENI DOBY", "42 Ing. Eva Mala Hlavni Uctarna",
          "9/4 5/0 vysokoskolske", "01.01.1990- 31.12.1994 A 1826 5 1 1826 5 1",
          "01.01.1995- 30.06.1995 B 181 0 181 90 0 90", "01.07.2009- A 274 0 274 274 0 274",
          "Pro vzdelani kraceno -365 -1 0", "CELKEM 2281 6 91 1825 5 0",
          "REKAPITULACE celkem roku dnu A 2100 5 275 B 90 0 90"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(hledany))) << hledany << "\n"
                                                               << text.toStdString();
    }
    // The second page is the other employee's alone: 31 days, nothing reduced.
    const QString druha = PdfTextStrany(cesta, 2);
    EXPECT_TRUE(druha.contains(QStringLiteral("CELKEM 31 0 31 31 0 31"))) << druha.toStdString();
    EXPECT_FALSE(druha.contains(QStringLiteral("1826"))) << druha.toStdString();
    EXPECT_FALSE(druha.contains(QStringLiteral("kraceno"))) << druha.toStdString();
}

// A relation's page drawn through the print device as the printer gets it: every text where
// the layout puts it and in its font. The layout counts from X0 = 66, Y0 = -112 in a frame the
// common header leaves at 12 mm from the left and 15 mm from the top, moved 7 mm to the left:
// (50, -150). The fixed headings have no font of their own and print in the one the header
// leaves selected (10 point); the rest is 9 point, the header block's first line bold.
// Two periods of employee 5, the second reducing by one year for education:
//   1990-01-01 to 1994-12-31: 1 826 days (5 / 1), all counted, kind A;
//   1995-01-01 to 1995-06-30: 181 days (0 / 181), 90 counted, kind B.
// Lines from Y0 - 420 = -532 every 50: the rows at -532 and -582, the reduction at -632; the
// total's rule at -682 and its text 20 lower at -702: D = 2 007 (5 / 182), K = 1 826 + 90 -
// 365 = 1 551 (4 / 91); the recapitulation's rule 55 lower at -757, its title at -777, its
// rule at -832 and its kinds from -852: A 1 826 (5 / 1), B 90 (0 / 90).
TEST_F(PraxeTiskTest, ThePageOfARelationStandsWhereAndInTheFontsOfItsLayout)
{
    const std::unique_ptr<CBoSestava> s = dveObdobi();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 1);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::NakreslitStranu(*s, 1);
    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    constexpr int X = 66;
    constexpr int Y = -112;
    std::vector<Text> tabulka = {
        {"P R A X E", X + 1040, Y - 300, L, 10, false},
        {"Z A P O Č T E N O", X + 1440, Y - 300, L, 10, false},
        {"ZHODNOCENÍ DOBY", X + 50, Y - 325, L, 10, false},
        {"celkem  roků  dnů", X + 1000, Y - 340, L, 10, false},
        {"celkem  roků  dnů", X + 1450, Y - 340, L, 10, false},
        {"třída / stupeň:", X, Y - 75, L, 10, false},
        {"praxe (roky / dny):", X + 300, Y - 75, L, 10, false},
        {"vzdělání:", X + 750, Y - 75, L, 10, false},
        // The rows.
        {"01.01.1990", X + 5, -532, L, 9, false},
        {" - ", X + 175, -532, L, 9, false},
        {"31.12.1994", X + 210, -532, L, 9, false},
        {"A", X + 430, -532, L, 9, false},
        {"1826", X + 1110, -532, R, 9, false},
        {"5", X + 1190, -532, R, 9, false},
        {"1", X + 1280, -532, R, 9, false},
        {"1826", X + 1560, -532, R, 9, false},
        {"5", X + 1640, -532, R, 9, false},
        {"1", X + 1730, -532, R, 9, false},
        {"01.01.1995", X + 5, -582, L, 9, false},
        {"30.06.1995", X + 210, -582, L, 9, false},
        {"B", X + 430, -582, L, 9, false},
        {"181", X + 1110, -582, R, 9, false},
        {"0", X + 1190, -582, R, 9, false},
        {"181", X + 1280, -582, R, 9, false},
        {"90", X + 1560, -582, R, 9, false},
        {"0", X + 1640, -582, R, 9, false},
        {"90", X + 1730, -582, R, 9, false},
        // The reduction, the total and the recapitulation.
        {"Pro vzdělání kráceno", X + 5, -632, L, 9, false},
        {"-365", X + 1560, -632, R, 9, false},
        {"-1", X + 1640, -632, R, 9, false},
        {"0", X + 1730, -632, R, 9, false},
        {"C E L K E M", X + 5, -702, L, 9, false},
        {"2007", X + 1110, -702, R, 9, false},
        {"5", X + 1190, -702, R, 9, false},
        {"182", X + 1280, -702, R, 9, false},
        {"1551", X + 1560, -702, R, 9, false},
        {"4", X + 1640, -702, R, 9, false},
        {"91", X + 1730, -702, R, 9, false},
        {"REKAPITULACE", X + 5, -777, L, 9, false},
        {"celkem  roků  dnů", X + 500, -777, L, 9, false},
        {"A", X + 5, -852, L, 9, false},
        {"1826", X + 600, -852, R, 9, false},
        {"5", X + 680, -852, R, 9, false},
        {"1", X + 760, -852, R, 9, false},
        {"B", X + 5, -902, L, 9, false},
        {"90", X + 600, -902, R, 9, false},
        {"0", X + 680, -902, R, 9, false},
        {"90", X + 760, -902, R, 9, false},
        // The header block.
        {"42", X, Y + 9, L, 9, true},
        {"Ing. Eva Malá", X + 200, Y + 9, L, 9, true},
        {"Hlavní", X + 750, Y + 9, L, 9, true},
        {"Účtárna", X + 1735, Y + 9, R, 9, true},
        {"9 / 4", X + 20, Y - 119, L, 9, false},
        {"4 / 91", X + 305, Y - 119, L, 9, false},
        {"vysokoškolské", X + 750, Y - 119, L, 9, false},
    };
    rozvrzeni_formulare::Posunout(tabulka, 120 - 70, -150);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The headings of the header block's second line end before the next one begins.
    for (const CAoTistenyText& t : texty) {
        if (t.text == QStringLiteral("třída / stupeň:")) {
            EXPECT_LT(t.inkoust.right(), 50 + X + 300);
        }
        if (t.text == QStringLiteral("praxe (roky / dny):")) {
            EXPECT_LT(t.inkoust.right(), 50 + X + 750);
        }
    }
}

// A page shows its relation's rows as the table holds them when it is drawn: a period the
// practice run added after the pages were laid out (2000-01-01 to 2000-01-31, 31 days, kind A,
// no reduction) is on it, with the counted total 1 826 + 90 + 31 = 1 947 days; the education
// reduction of the earlier last record no longer applies, as the new one is the last.
TEST_F(PraxeTiskTest, APageShowsTheRowsItsRelationHasWhenItIsDrawn)
{
    const std::unique_ptr<CBoSestava> s = dveObdobi();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 1);
    CDBSestavyPraxe(m_sestavy).WritePraxe(
        {radek(5, 1, 3, InitDatum(2000, 1, 1), InitDatum(2000, 1, 31), kA, 31, 0)});
    // The page drawn as the print job draws it, without laying the pages out again.
    const std::vector<CAoTistenyText> nakresleno =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s->SetPrint(&device);
            CAoTiskInfo info;
            info.m_nCurPage = 1;
            info.m_right = 2100;
            info.m_bottom = -2970;
            s->DrawPage(info);
            s->SetPrint(nullptr);
        });
    QStringList texty;
    for (const CAoTistenyText& t : nakresleno)
        texty << t.text;
    EXPECT_TRUE(texty.contains(QStringLiteral("31.01.2000"))) << texty.join(u'|').toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("1947"))) << texty.join(u'|').toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("-365"))) << texty.join(u'|').toStdString();
}

} // namespace
