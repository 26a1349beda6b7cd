// The annual payroll record sheet of employees whose March 2010 the payroll engine computed
// and stored, made by the sheet's source and printed into a PDF file, read back with pdftotext.

#include "../db/TestProgress.h"
#include "../reports/VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "common/Transliterace.h"
#include "common/VypocetCisla.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestMzdList.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojMzdList.h"
#include "reports/CZulpasSestavy.h"
#include "reports/stores/CDBSestavyMzdList.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CUiSestavyVystup.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The sheet's source fed by hand for an employee in a month of 2010.
class MzdListTiskZdroj : public CBoZdrojMzdList
{
public:
    using CBoZdrojMzdList::CBoZdrojMzdList;
    void mesic(int m) { m_zpracovane = CAoObdobi(quint8(m), 2010); }
    void pracovnik(qint32 id) { m_pracovnikId = id; }
};

class MzdListTiskTest : public VyplatniceFixture
{
protected:
    // Runs the sheet's source for list code 18 and prints the sheet into a PDF file; its path.
    QString tisknout(const TempFolder& slozka, bool spustitZdroj = true, const QString& volby = {})
    {
        definice(18, CBoZdrojMzdList::kKod, volby);
        if (spustitZdroj)
            spustit({18});
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyMzdList(tovarna, &m_sestavy);
        CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
            return tovarna.CreateSestava(kod, param);
        });
        if (!pridatList(sestavy))
            return {};
        const QString cesta = slozka.file(QStringLiteral("mzdovy_list.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cesta);
        CUiSestavyTisk tisk(sestavy);
        tisk.OnPrint(printer);
        m_vytisknuto = tisk.VytisknutoStran();
        tisk.OnEndPrinting(false);
        return cesta;
    }

    // The sheet of list code 18 added to a set of reports, of the period the report view hands
    // on; false without the user's settings of the sheet.
    bool pridatList(CZulpasSestavy& sestavy)
    {
        const CAoSestParam* param = m_stav->FindUzivNastaveni(18);
        EXPECT_NE(param, nullptr);
        if (!param)
            return false;
        CAoSestParam obdobi = *param;
        obdobi.obdobiOd = obdobi.obdobiDo = CAoObdobi(3, 2010);
        sestavy.AddSestava(18, obdobi);
        return true;
    }

    // Černý (20 000), Adámek (30 000) and Čermák (25 000), entered in this order, with their
    // personal blocks and sheets made in one run.
    void triZamestnanci()
    {
        datumyVyplat();
        zamestnanec({"Černý", "Petr", "103", 20000, 0});
        zamestnanec({"Adámek", "Jan", "101", 30000, 0});
        zamestnanec({"Čermák", "Karel", "102", 25000, 0});
        definice(46, 0);
        definice(18, CBoZdrojMzdList::kKod);
        spustit({46, 18});
    }

    // Černý (20 000) entered and his March computed, his sheet made by the program's run with
    // his personal block; the source fed by hand then makes the rows of his sheet anew. His id.
    qint32 zamestnanecBehu()
    {
        datumyVyplat();
        const qint32 id = zamestnanec({"Černý", "Petr", "103", 20000, 0});
        definice(18, CBoZdrojMzdList::kKod);
        spustit({18});
        return id;
    }

    int m_vytisknuto = 0;
};

QString mlBezDiakritiky(const char* text)
{
    return RemoveDiakritika(QString::fromUtf8(text));
}

// Černý's March 2010 (the source's own test works the rows out): wage 20 000, 184 h worked,
// tax 15 % of 26 800 = 4 020, relief -2 070, advance 1 950; advances 5 000 and 1 000 (6 000),
// paid out 9 850 of the net 15 850. On landscape pages of 38 lines (1 700 - 160 by 40):
// the insurer's table (to 280), the time section of relation 1 with its regime lines (pay
// form, load kind, the three weeks of 40:00), worked time and days (to 720), the wage
// section with the wage, its subtotals and the 2010 insurance lines (bases and incomes of
// 20 000, premiums 1 300 and 900; to 1 520), and the tax section's caption with its first two
// lines (to 1 680) fill the first page; the withholding income 30010 opens the second page
// under the month names, the tax rows up to the total tax 30030 (to 720), then the
// advances, the deductions and the summary. Adámek (30 000) comes first (by name) on pages of his
// own.
TEST_F(MzdListTiskTest, EachEmployeesMonthTablesOnLandscapePagesOfTheirOwn)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    zamestnanec({"Adámek", "Jan", "101", 30000, 3});
    TempFolder slozka;
    const QString cesta = tisknout(slozka);
    // Each employee's first part (personal block, relations, allowances) has a page of its
    // own before the month tables: pages 1 and 4. The employees follow by name: Adámek's
    // pages 1 to 3, Černý's 4 to 6.
    EXPECT_EQ(m_vytisknuto, 6);
    ASSERT_EQ(PdfPocetStran(cesta), 6);
    const QString prvni = PdfTextStrany(cesta, 5);
    const QString druha = PdfTextStrany(cesta, 6);
    const QString treti = PdfTextStrany(cesta, 2);
    const QString ctvrta = PdfTextStrany(cesta, 3);
    for (const int cast : {1, 4}) {
        const QString text = PdfTextStrany(cesta, cast);
        EXPECT_TRUE(text.contains(mlBezDiakritiky("ZÁKLADNÍ ÚDAJE"))) << text.toStdString();
        EXPECT_TRUE(text.contains(mlBezDiakritiky("PRACOVNÍ POMĚRY"))) << text.toStdString();
        EXPECT_FALSE(text.contains(mlBezDiakritiky("ČASOVÉ ÚDAJE"))) << text.toStdString();
    }
    const auto obsahuje = [](const QString& text, const char* hledany) {
        EXPECT_TRUE(text.contains(mlBezDiakritiky(hledany))) << hledany << "\n"
                                                             << text.toStdString();
    };
    // Every table opens with the month names and the total.
    obsahuje(prvni, "Leden Únor Březen Duben");
    obsahuje(prvni, "Prosinec Celkem");
    obsahuje(prvni, "ČASOVÉ ÚDAJE");
    obsahuje(prvni, "ÚDAJE O MZDĚ");
    obsahuje(prvni, "ÚDAJE O DANÍCH");
    obsahuje(prvni, "184:00 184:00");
    obsahuje(prvni, "20 000 20 000");
    obsahuje(prvni, "Způsob odměňování Měsíční Prac. úvazek Týd.plný Týden.stanov.doba 40:00 "
                    "Týden.režim 40:00 Týden.úvazek 40:00 Odpr.doba hod:min 184:00");
    obsahuje(prvni, "Vyměř. příj. sociál. 20 000 20 000 Vyměř. zák. sociál. 20 000 20 000");
    obsahuje(prvni, "1 300 1 300");
    obsahuje(prvni, "Zdanitelný příjem 20 000 20 000 Záloh.daň příjem 20 000 20 000");
    obsahuje(druha, "Srážk.daň příjem 0 0");
    obsahuje(druha, "Daň 4 020 4 020");
    obsahuje(druha, "-2 070 -2 070");
    obsahuje(druha, "1 950 1 950");
    EXPECT_FALSE(prvni.contains(mlBezDiakritiky("ÚDAJE O ZÁLOHÁCH"))) << prvni.toStdString();
    // The time section comes before the wages, the wages before the tax.
    EXPECT_LT(prvni.indexOf(mlBezDiakritiky("ČASOVÉ ÚDAJE")),
              prvni.indexOf(mlBezDiakritiky("ÚDAJE O MZDĚ")));
    EXPECT_LT(prvni.indexOf(mlBezDiakritiky("ÚDAJE O MZDĚ")),
              prvni.indexOf(mlBezDiakritiky("ÚDAJE O DANÍCH")));
    obsahuje(druha, "ÚDAJE O ZÁLOHÁCH");
    obsahuje(druha, "ÚDAJE O SRÁŽKÁCH");
    obsahuje(druha, "SOUHRNNÉ ÚDAJE");
    obsahuje(druha, "5 000 5 000");
    obsahuje(druha, "1 000 1 000");
    obsahuje(druha, "6 000 6 000");
    obsahuje(druha, "9 850 9 850");
    obsahuje(druha, "15 850 15 850");
    // The second employee's wage only on his pages.
    const QString adamek = treti + QLatin1Char(' ') + ctvrta;
    obsahuje(adamek, "30 000 30 000");
    EXPECT_FALSE(QString(prvni + druha).contains(QStringLiteral("30 000"))) << prvni.toStdString();
    EXPECT_FALSE(adamek.contains(QStringLiteral("20 000 20 000"))) << adamek.toStdString();
}

// March's own advance 1 234 and two from the year before, May's 300 and June's 200: the
// year's line has no caption of its own, the first correction is preceded by one heading
// (the advance's method is not a table's, 'T') and the second gets none; each correction
// line is captioned by its month.
TEST_F(MzdListTiskTest, CorrectionsOfEarlierMonthsFollowOneHeading)
{
    const qint32 cerny = zamestnanecBehu();
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListTiskZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.pracovnik(cerny);
        zdroj.AddHodnota(0, kZaloha, 1234, 0);
        zdroj.AddHodnota(0, kZaloha, 300, 5);
        zdroj.AddHodnota(0, kZaloha, 200, 6);
        zdroj.Finish();
        zdroj.FlushData();
    }
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    // The first part (a personal block alone) on page 1, the tables on page 2.
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString text = PdfTextStrany(cesta, 2);
    const qsizetype rok = text.indexOf(QStringLiteral("1 234 1 234"));
    const qsizetype nadpis = text.indexOf(QStringLiteral("opravy z minulosti"));
    const qsizetype kveten = text.indexOf(QStringLiteral("2009/05 300 300"));
    const qsizetype cerven = text.indexOf(QStringLiteral("2009/06 200 200"));
    EXPECT_NE(rok, -1) << text.toStdString();
    EXPECT_LT(rok, nadpis) << text.toStdString();
    EXPECT_LT(nadpis, kveten) << text.toStdString();
    EXPECT_LT(kveten, cerven) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("opravy z minulosti")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(mlBezDiakritiky("ÚDAJE O ZÁLOHÁCH"))) << text.toStdString();
}

// The tax section shows the withholding tax at the flat rate before the bands of the advance
// tax, whatever order the groups are stored in: the flat-rate partial base 44,44 (kept in
// hundredths) before the partial base 33,33 of the 15 % band.
TEST_F(MzdListTiskTest, TheWithholdingTaxComesBeforeTheBandsOfTheAdvanceTax)
{
    const qint32 cerny = zamestnanecBehu();
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListTiskZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.pracovnik(cerny);
        zdroj.AddHodnota(65536 + 1500, 30017, 3333, 0);
        zdroj.AddHodnota(65536 + 10000, 30017, 4444, 0);
        zdroj.Finish();
        zdroj.FlushData();
    }
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString text = PdfTextStrany(cesta, 2);
    const qsizetype srazkova = text.indexOf(QStringLiteral("44,44 44,44"));
    const qsizetype pasmo = text.indexOf(QStringLiteral("33,33 33,33"));
    ASSERT_NE(srazkova, -1) << text.toStdString();
    ASSERT_NE(pasmo, -1) << text.toStdString();
    EXPECT_LT(srazkova, pasmo) << text.toStdString();
}

// With the second option every employee's pages are filled up to an even number. The advance
// and 45 deductions of March take the first part's page and two table pages (38 lines of 40
// a landscape page: the month names, the advances' table of four lines, the deductions'
// caption and 45 lines and their total do not fit one); the option adds an empty fourth.
TEST_F(MzdListTiskTest, TheEvenPagesOptionAddsAnEmptyPage)
{
    const qint32 cerny = zamestnanecBehu();
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListTiskZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.pracovnik(cerny);
        zdroj.AddHodnota(0, kZaloha, 1234, 0);
        for (qint32 i = 0; i < 45; ++i)
            zdroj.AddHodnota(0, 5000 + i, 100 + i, 0);
        zdroj.Finish();
        zdroj.FlushData();
    }
    TempFolder bez;
    ASSERT_EQ(PdfPocetStran(tisknout(bez, false)), 3);
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false, QStringLiteral("0\n1\n0\n0"));
    EXPECT_EQ(m_vytisknuto, 4);
    ASSERT_EQ(PdfPocetStran(cesta), 4);
    EXPECT_TRUE(PdfTextStrany(cesta, 2).contains(QStringLiteral("1 234 1 234")));
    EXPECT_TRUE(PdfTextStrany(cesta, 3).contains(QStringLiteral("144 144")));
    EXPECT_FALSE(PdfTextStrany(cesta, 4).contains(QStringLiteral("144")));
}

// The health insurer's row holds the organisation id of the month's insurer: Adámek's March
// names an insurer with its short name VZP and code 111, printed "VZP-111"; Černý's an id of
// no organisation, 987654, whose cell stays empty rather than showing the number (the month
// cell writes it grouped, "987 654").
TEST_F(MzdListTiskTest, TheInsurersRowNamesTheInsurerOrLeavesTheCellEmpty)
{
    CAoOrganizace vzp;
    vzp.nazev = QStringLiteral("Všeobecná zdravotní pojišťovna");
    vzp.zkratka = QStringLiteral("VZP");
    vzp.ico_kod = QStringLiteral("111");
    m_stav->AddTransRef();
    const qint32 pojistovna =
        m_data.InsertOrganizace(1, false, false, vzp, 0, CAoAdresa(), CAoBankSpojeni());
    m_stav->CommitTrans();
    ASSERT_NE(pojistovna, 0);
    datumyVyplat();
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    const qint32 adamek = zamestnanec({"Adámek", "Jan", "101", 30000, 0});
    for (const auto& [id, org] : {std::pair{adamek, pojistovna}, std::pair{cerny, 987654}}) {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        for (CBoMzdaS& p : stroj.GetPracMes()->m_zarazeni)
            if (p.kod == 6100)
                p.pocjed = org;
        ASSERT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }
    TempFolder slozka;
    const QString cesta = tisknout(slozka);
    QString text;
    for (int strana = 1; strana <= PdfPocetStran(cesta); ++strana)
        text += PdfTextStrany(cesta, strana) + u' ';
    EXPECT_TRUE(text.contains(QStringLiteral("VZP-111"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("987 654"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("987654"))) << text.toStdString();
}

// The sheet prints the employees of the run's personal blocks: rows of the sheet's tables of an
// employee without a block (which no run leaves, the sheet's source always runs with the
// blocks' one, but a block the database refused would) make no pages. Černý's three pages of
// the run alone (the pages of the test of his line), without the stray relation.
TEST_F(MzdListTiskTest, RowsOfAnEmployeeWithoutAPersonalBlockAreNotPrinted)
{
    datumyVyplat();
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    definice(18, CBoZdrojMzdList::kKod);
    spustit({18});
    CDBSestavyMzdList list(m_sestavy);
    list.OpenMzdList(false);
    CAoMlPomerRadek r;
    r.pracovnik_id = cerny + 1000;
    r.pomer_id = 1;
    r.popis = QStringLiteral("Bez bloku");
    list.AddMlPomeryRadek(r);
    list.CloseMzdList();
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 3);
    for (int strana = 1; strana <= 3; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        EXPECT_TRUE(text.contains(mlBezDiakritiky("103 Černý Petr"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Bez bloku"))) << text.toStdString();
    }
}

// Without a run of the source there are no rows and the sheet has no pages.
TEST_F(MzdListTiskTest, NoRowsNoPages)
{
    CBoSestMzdList sestava(18, &m_sestavy, CAoSestParam());
    EXPECT_EQ(sestava.PreparePages(1), 0);
}

} // namespace

namespace {

// An employee's absences of March 2010 printed under the month tables (layouts built in,
// relation 1 with counted earnings 123,4567): a holiday 2100 of three half days from 8 to 9
// March paid 950 goes to the compensations' table (subgroup 1) with its days and time; a
// sickness benefit 2301 from 10 to 12 March, document 123456, three days paid 1 500 goes to
// the benefits' table (subgroup 3) with its document and the counted earnings.
TEST_F(MzdListTiskTest, AbsencesFollowInTablesOfCompensationsAndBenefits)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    definuj(2100, Vypocet::INT_DOV_MINZKPUL, 0x01, CAoObdobi(1, 2010));
    definuj(2301, Vypocet::INT_DAV07_MINZK, 0x00, CAoObdobi(1, 2010));
    CBoPomerMes mesic;
    CBoMzdaS zapocitatelny = celyPolozka(6003, 123);
    zapocitatelny.pocdal = 4567;
    mesic.AddPolozka(zapocitatelny);
    CBoNeprS dovolena = nepritomnost(2100, 1, InitDatum(2010, 3, 8), InitDatum(2010, 3, 9));
    dovolena.hodnota = 950;
    dovolena.sazba = 3;
    mesic.AddNeprit(dovolena);
    CBoNeprS nemoc = nepritomnost(2301, 2, InitDatum(2010, 3, 10), InitDatum(2010, 3, 12));
    nemoc.hodnota = 1500;
    nemoc.pocjed = 3 << 16;
    nemoc.doklad_cislo = 123456;
    mesic.AddNeprit(nemoc);
    const qint32 cerny = zamestnanecBehu();
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    {
        MzdListTiskZdroj zdroj(&m_sestavy, param);
        zdroj.mesic(3);
        zdroj.pracovnik(cerny);
        zdroj.AddNepritomnosti(CAoPracPomerS(1), &mesic);
        zdroj.Finish();
        zdroj.FlushData();
    }
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString text = PdfTextStrany(cesta, 2);
    const qsizetype nahrady = text.indexOf(mlBezDiakritiky("ÚDAJE O NÁHRADÁCH"));
    const qsizetype davky = text.indexOf(mlBezDiakritiky("ÚDAJE O DÁVKÁCH"));
    EXPECT_NE(nahrady, -1) << text.toStdString();
    EXPECT_LT(nahrady, davky) << text.toStdString();
    // The compensations' headings leave out the document, the rate and the earnings.
    EXPECT_TRUE(text.contains(mlBezDiakritiky("Nepřítomnost od do Doba nepřítomnosti Částka")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(mlBezDiakritiky("Nepřítomnost od do Doklad Sazba Doba "
                                              "nepřítomnosti Započitatelný výdělek Částka")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(mlBezDiakritiky("08.03. 09.03. 1 a půl dne 0:00 950")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(mlBezDiakritiky("10.03. 12.03. 123456 3 dny(ů) 123,4567 1 500")))
        << text.toStdString();
    EXPECT_GT(text.indexOf(QStringLiteral("123456")), davky) << text.toStdString();
}

} // namespace

namespace {

// With the personal blocks made in the same run (data code 0), every page of an employee
// carries his line above the tables: personal number, name and department (Černý, 103,
// Výroba; two pages, see the first test).
TEST_F(MzdListTiskTest, EveryPageCarriesTheEmployeesLine)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    definice(46, 0);
    definice(18, CBoZdrojMzdList::kKod);
    spustit({46, 18});
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 3);
    for (int strana = 1; strana <= 3; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        EXPECT_TRUE(text.contains(mlBezDiakritiky("103 Černý Petr Výroba"))) << strana << "\n"
                                                                             << text.toStdString();
    }
}

} // namespace

namespace {

// With the personal blocks made in the same run the employees follow by name: Adámek (entered
// second) before Černý, Čermák between them ("Č" after "C" and "A"): three pages each.
TEST_F(MzdListTiskTest, TheEmployeesWithPersonalBlocksFollowByName)
{
    triZamestnanci();
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 9);
    EXPECT_TRUE(PdfTextStrany(cesta, 1).contains(mlBezDiakritiky("101 Adámek Jan")));
    EXPECT_TRUE(PdfTextStrany(cesta, 4).contains(mlBezDiakritiky("102 Čermák Karel")));
    EXPECT_TRUE(PdfTextStrany(cesta, 7).contains(mlBezDiakritiky("103 Černý Petr")));
}

// Exported into PDF files one per employee, each file holds its own employee's sheet alone:
// Adámek's three pages in his file, Černý's three in his.
TEST_F(MzdListTiskTest, EachEmployeesPdfFileHoldsHisOwnSheetAlone)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    zamestnanec({"Adámek", "Jan", "101", 30000, 0});
    definice(46, 0);
    definice(18, CBoZdrojMzdList::kKod);
    spustit({46, 18});
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyMzdList(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CUiSestavyVystup vystup(sestavy);
    const CAoSestParam* nastaveni = m_stav->FindUzivNastaveni(18);
    ASSERT_NE(nastaveni, nullptr);
    CAoSestParam param = *nastaveni;
    param.obdobiOd = param.obdobiDo = CAoObdobi(3, 2010);
    // One file per employee, as the export settings choose it.
    CBoExportTxtInfo info(18, 0, 1, {}, [](CBoExportTxtInfo& volby) {
        volby.m_rozdeleni = 1;
        return true;
    });
    TempFolder slozka;
    CBoExportZapisovaceZakladni zapisovace(slozka.path());
    const std::unique_ptr<CBoExport> zapis =
        zapisovace.Vytvor(CBoExportDruh::SestPDF, 18, param, m_sestavy, info);
    ASSERT_NE(zapis, nullptr);
    ASSERT_EQ(zapis->ExportPdf(false, nullptr, &vystup), 1);
    const QStringList soubory = QDir(slozka.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(soubory.size(), 2) << soubory.join(u' ').toStdString();
    for (const QString& soubor : soubory) {
        SCOPED_TRACE(soubor.toStdString());
        const bool adamek = soubor.contains(QStringLiteral("Adámek"));
        EXPECT_TRUE(adamek || soubor.contains(QStringLiteral("Černý")));
        const QString cesta = slozka.file(soubor);
        ASSERT_EQ(PdfPocetStran(cesta), 3);
        for (int strana = 1; strana <= 3; ++strana) {
            const QString text = PdfTextStrany(cesta, strana);
            EXPECT_EQ(text.contains(mlBezDiakritiky("101 Adámek Jan")), adamek) << strana;
            EXPECT_EQ(text.contains(mlBezDiakritiky("103 Černý Petr")), !adamek) << strana;
        }
    }
}

// The header of each page names the employee and the page among the employee's own pages:
// Černý's pages 4 to 6 of the print are his pages 1 to 3.
TEST_F(MzdListTiskTest, TheHeaderNamesTheEmployeeAndHisPageOfHisPages)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    zamestnanec({"Adámek", "Jan", "101", 30000, 0});
    definice(46, 0);
    definice(18, CBoZdrojMzdList::kKod);
    spustit({46, 18});
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false);
    ASSERT_EQ(PdfPocetStran(cesta), 6);
    for (int strana = 1; strana <= 6; ++strana) {
        const QString text = PdfTextStrany(cesta, strana);
        const QString predmet = QStringLiteral("%1 %2 / 3")
                                    .arg(mlBezDiakritiky(strana <= 3 ? "Adámek Jan" : "Černý Petr"))
                                    .arg((strana - 1) % 3 + 1);
        EXPECT_TRUE(text.contains(predmet)) << strana << " " << predmet.toStdString() << "\n"
                                            << text.toStdString();
    }
}

// Whether page n of the PDF file is higher than wide.
bool mlNaVysku(const QString& cesta, int n)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(n),
                                        QStringLiteral("-l"), QString::number(n), cesta});
    if (!p.waitForFinished(20000))
        return false;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page +%1 size: +([0-9.]+) x ([0-9.]+)").arg(n))
            .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() && m.captured(1).toDouble() < m.captured(2).toDouble();
}

// Seven relations on portrait first-part pages (page limit 2700): the personal block (880 from
// 160) and the caption leave room for two blocks of 600 on the first page, a continuation page
// repeats "PRACOVNÍ POMĚRY" and takes four, a third the last one. Relation 3 has 25 half days
// of holiday taken: "12 a 1/2 dne". All three pages are portrait, the tables landscape.
//
// Relation 1 is in class 10 of the tariff table of type 1, whose texts the tables keep under
// type 0: the class's name, and grade 5 behind the grade label; relation 2's class 12 has no
// texts and shows neither class nor grade.
TEST_F(MzdListTiskTest, SevenRelationsContinueOnPortraitPagesUnderTheCaption)
{
    CBoCasovyStav::ProgramovyStav()->GetTarifStav().AddText(
        qint16(MakeTridaId(10, 0)), QStringLiteral("10. platová třída"), QStringLiteral("stupeň "));
    const qint32 cerny = zamestnanecBehu();
    CDBSestavyMzdList list(m_sestavy);
    list.OpenMzdList(true);
    for (quint8 i = 1; i <= 7; ++i) {
        CAoMlPomerRadek r;
        r.pracovnik_id = cerny;
        r.pomer_id = i;
        r.popis = QStringLiteral("Poměr %1").arg(i);
        r.dov_cerpano = i == 3 ? 25 : 0;
        if (i <= 2) {
            r.plat_trida = QString::number(MakeTridaId(i == 1 ? 10 : 12, 1));
            r.plat_stupen = QString::number(i == 1 ? 5 : 7);
        }
        list.AddMlPomeryRadek(r);
    }
    list.CloseMzdList();
    TempFolder slozka;
    const QString cesta = tisknout(slozka, false, QStringLiteral("1\n0\n0\n0"));
    ASSERT_GE(PdfPocetStran(cesta), 4);
    const auto relace = [&](int strana) {
        const QString text = PdfTextStrany(cesta, strana);
        QList<int> cisla;
        for (int i = 1; i <= 7; ++i)
            if (text.contains(mlBezDiakritiky("Popis poměru: Poměr ") + QString::number(i)))
                cisla << i;
        return cisla;
    };
    EXPECT_EQ(relace(1), (QList<int>{1, 2}));
    EXPECT_EQ(relace(2), (QList<int>{3, 4, 5, 6}));
    EXPECT_EQ(relace(3), (QList<int>{7}));
    for (const int strana : {1, 2, 3}) {
        EXPECT_TRUE(PdfTextStrany(cesta, strana).contains(mlBezDiakritiky("PRACOVNÍ POMĚRY")))
            << strana;
        EXPECT_TRUE(mlNaVysku(cesta, strana)) << strana;
    }
    const QString prvni = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(prvni.contains(mlBezDiakritiky("Tarifní třída: 10. platová třída")))
        << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(mlBezDiakritiky("Stupeň: stupeň 5"))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(QString::number(MakeTridaId(12, 1)))) << prvni.toStdString();
    EXPECT_FALSE(prvni.contains(mlBezDiakritiky("Stupeň: 7"))) << prvni.toStdString();
    EXPECT_FALSE(PdfTextStrany(cesta, 2).contains(mlBezDiakritiky("ZÁKLADNÍ ÚDAJE")));
    EXPECT_TRUE(PdfTextStrany(cesta, 2).contains(mlBezDiakritiky("Vyčerpáno: 12 a 1/2 dne")));
    EXPECT_FALSE(mlNaVysku(cesta, 4));
    EXPECT_TRUE(PdfTextStrany(cesta, 4).contains(mlBezDiakritiky("ČASOVÉ ÚDAJE")));
}

// Černý's first part (personal blocks made in the same run): the personal block with his
// number and name, relation 1 (from 1 January 2005, no holiday account: every holiday
// figure "0 dní"; a counted practice of 0 years and 0 days, "0 dnů"), and the tax credits with the
// taxpayer's relief of March 2010, 24 840 / 12 = 2 070, and its total. Landscape by default (the
// compact block, the pairs of the relation side by side); with the first option a portrait page,
// then the tables turn.
TEST_F(MzdListTiskTest, TheFirstPartShowsThePersonTheRelationsAndTheAllowances)
{
    datumyVyplat();
    zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    definice(46, 0);
    definice(18, CBoZdrojMzdList::kKod);
    spustit({46, 18});
    struct Pripad
    {
        QString volby;
        bool naVysku;
        const char* pomer;
    };
    const Pripad pripady[] = {
        {QString(), false,
         "Popis poměru: Důvod nástupu: Nárok v roce 2010: 0 dní Druh poměru: pracovní poměr"},
        {QStringLiteral("1\n0\n0\n0"), true,
         "Začátek: 1. 1.2005 Nárok v roce 2010: 0 dní Konec: Letošní : 0 dní Praxe: 0 dnů "
         "Loňská: 0 dní"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volby.toStdString());
        TempFolder slozka;
        const QString cesta = tisknout(slozka, false, p.volby);
        ASSERT_EQ(PdfPocetStran(cesta), 3);
        const QString text = PdfTextStrany(cesta, 1);
        for (const char* hledany :
             {"ZÁKLADNÍ ÚDAJE Osobní číslo: 103", "Černý Petr", "PRACOVNÍ POMĚRY", p.pomer,
              "Vyčerpáno: 0 dní Proplaceno: 0 dní Zbývá: 0 dní", "ÚDAJE O SLEVÁCH NA DANI",
              "Daňové zvýhodnění do Částka Petr Černý 3 2 070 Celkem 2 070"})
            EXPECT_TRUE(text.contains(mlBezDiakritiky(hledany))) << hledany << "\n"
                                                                 << text.toStdString();
        EXPECT_FALSE(text.contains(mlBezDiakritiky("ČASOVÉ ÚDAJE"))) << text.toStdString();
        EXPECT_EQ(mlNaVysku(cesta, 1), p.naVysku);
        EXPECT_FALSE(mlNaVysku(cesta, 2));
        EXPECT_TRUE(PdfTextStrany(cesta, 2).contains(mlBezDiakritiky("ČASOVÉ ÚDAJE")));
    }
}

} // namespace

namespace {

// Counting the pages of the sheet lays out every employee: with the sheet and the insurers'
// list printed together, the count's window turns to the sheet's own title and steps once per
// employee (the three employees of March 2010), then is the set's again, two reports of two
// counted.
TEST_F(MzdListTiskTest, CountingTheSheetsPagesStepsOncePerEmployee)
{
    triZamestnanci();
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyMzdList(tovarna, &m_sestavy);
    CZulpasSestavy sestavy([&](quint16 kod, const CAoSestParam& param) {
        return kod == 18 ? tovarna.CreateSestava(kod, param) : nullptr;
    });
    ASSERT_TRUE(pridatList(sestavy));
    sestavy.AddSestava(46, CAoSestParam());
    QImage obraz(100, 100, QImage::Format_RGB32);
    QPainter painter(&obraz);
    sestavy.BeginPrinting(&painter);
    TestProgress prubeh;
    EXPECT_EQ(sestavy.CountPages(&prubeh), 9);
    const QString pocitani = QStringLiteral("Vytváří se údaje o počtu stránek, ...");
    EXPECT_EQ(
        prubeh.zaznam,
        (QStringList{QStringLiteral("wait"), QStringLiteral("create 6559 "), pocitani,
                     QStringLiteral("range 0-2"), QStringLiteral("create 5345 "), pocitani,
                     QStringLiteral("range 0-3"), QStringLiteral("step"), QStringLiteral("step"),
                     QStringLiteral("step"), QStringLiteral("create 6559 "), pocitani,
                     QStringLiteral("range 0-2"), QStringLiteral("pos 1"), QStringLiteral("step"),
                     QStringLiteral("end wait")}));
    sestavy.EndPrinting();
}

} // namespace
