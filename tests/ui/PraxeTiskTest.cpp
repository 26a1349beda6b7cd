// The record of counted practice printed from the rows its store writes, into a PDF file read
// back with pdftotext.

#include "PotvrzeniTisk.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/recordsets/CAoPraxeRadek.h"
#include "reports/CBoSestPraxe.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPraxe.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

class PraxeTiskTest : public PotvrzeniTiskFixture
{
protected:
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

    QString tisknoutPraxi(const TempFolder& slozka)
    {
        definice(49, 49);
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyVyplatnic(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        CBoCasovyStav::GetUzivatel().LoadNastaveni(-1);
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
    constexpr qint16 kA = 40 * 256 + 1;
    constexpr qint16 kB = 40 * 256 + 2;
    m_data.InsertUzivCiselnik(1, 40, 1, QStringLiteral("A-praxe v oboru"), QString(), QString(), 0);
    m_data.InsertUzivCiselnik(1, 40, 2, QStringLiteral("B-jiná praxe"), QString(), QString(), 0);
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

} // namespace
