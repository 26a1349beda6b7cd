// A user report of relation rows run over March 2009 for two employees whose months are
// computed through the payroll engine: Nováková with relations of 20 000 Kč and 10 000 Kč,
// Adamová with one of 15 000 Kč, each for the full working time.

#include "reports/CBoZdrojUzivSestavy.h"

#include "../db/DaoTestSupport.h"
#include "../payroll/engine/CelyMesicFixture.h"
#include "ExportZaznam.h"
#include "UzivSestSloupec.h"
#include "db/CDaoFiltrNavestiPolozka.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoUzivSest.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/TempFolder.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kSestava = 30;

class CBoZdrojUzivSestavyTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    static CAoUSestSloupec sloupec(quint8 poradi, qint32 id, quint8 format, quint32 info,
                                   const QString& nadpis, qint16 kod = 0, const QString& obsah = {})
    {
        return UzivSestSloupec(poradi, id, format, info, nadpis, kod, obsah);
    }

    std::unique_ptr<CBoZdrojUzivSestavy> zdroj(std::vector<CAoUSestSloupec> sloupce,
                                               quint16 informace = 0,
                                               const CAoVystupUzivSest& vystup = {},
                                               quint8 typ = CBoZdrojUzivSestavy::kTypPomer,
                                               const CAoObdobi& obdobiDo = CAoObdobi(3, 2009))
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.informace = informace;
        param.nazev = QStringLiteral("../Mzdy/březen\nDruhý řádek");
        param.kod_data = kSestava;
        param.typ_lst = 4;
        param.tridit = typ;
        param.obdobi_od = CAoObdobi(3, 2009);
        param.obdobi_do = obdobiDo;
        return std::make_unique<CBoZdrojUzivSestavy>(&m_sestavy, param, nullptr, std::move(sloupce),
                                                     vystup);
    }

    // Computes the employee's month and hands it to the source.
    void mesic(CBoZdrojUzivSestavy& z, const QString& prijmeni, const std::vector<Pomer>& pomery)
    {
        spocitej(3, 2009, pomery, [&](CBoMzdyStroj& s) { s.m_pracovnik.prijmeni = prijmeni; });
        ASSERT_TRUE(z.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
        z.Finish();
    }

    // (number:kind:cells) of every row, with the report's n cells.
    QStringList radky(int n = 3)
    {
        std::vector<CAoUzivSestRadek> vse;
        CDBSestavyUzivSest(m_sestavy).LoadUzivSest(kSestava, -2147483647, 2147483647, -1, -1, n,
                                                   vse);
        QStringList vysledek;
        for (const CAoUzivSestRadek& r : vse)
            vysledek << QStringLiteral("%1:%2:").arg(r.cislo_radku).arg(r.typ_radku) +
                            r.texty.join(u'|');
        return vysledek;
    }

    std::vector<CAoUSestSloupec> sloupce()
    {
        using Z = CBoZdrojUzivSestavy;
        return {
            sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("Příjmení")),
            sloupec(2, 12181, 2, 0, QStringLiteral("Poměr")),
            sloupec(3, 12303, 9, Z::kSoucetBit, QStringLiteral("Mzda"), 1000),
            // Not stored: the rows of relation 2 are left out.
            sloupec(4, 12181, 2, Z::kNeukladatSloupecBit | Z::kNeukladatRadekBit, QString(), 0,
                    QStringLiteral("2")),
        };
    }

    Pomer pomer(quint16 cislo, qint32 mzda)
    {
        Pomer p;
        p.cislo = cislo;
        p.mzda = mzda;
        return p;
    }

    // The printed report of the rows written, made by the report factory for a user report
    // (list type 4) with the print options; its columns stored in the definition as the
    // report's form stores them.
    std::unique_ptr<CBoSestava> tisk(const std::vector<CAoUSestSloupec>& sloupce, qint32 volby,
                                     quint8 typ = CBoZdrojUzivSestavy::kTypPomer,
                                     const CAoObdobi& obdobiDo = CAoObdobi(3, 2009))
    {
        for (const CAoUSestSloupec& s : sloupce)
            m_data.InsertSestavaSloupec(kSestava, s);
        CBoSestavyTovarna tovarna({}, {});
        CBoUzivSest::Register(tovarna, &m_sestavy);
        CAoSestParam p;
        p.kod_data = kSestava;
        p.typ_lst = 4;
        p.tisknout = volby;
        p.popis = QStringLiteral("Mzdy podle příjmení\n\n\n\n");
        p.tridit = typ;
        p.obdobiOd = CAoObdobi(3, 2009);
        p.obdobiDo = obdobiDo;
        return tovarna.CreateSestava(200, p);
    }

    // Every page of the report drawn into a PDF file; the text of each page read back.
    // `zaznam` is told of every text drawn.
    static QStringList pdf(CBoSestava& s, CAoZaznamTextu zaznam = {})
    {
        const int stran = s.PreparePages(1);
        TempFolder dir;
        const QString cesta = dir.filePath(QStringLiteral("sestava.pdf"));
        {
            QPdfWriter pdf(cesta);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            QPainter painter(&pdf);
            CAoSestavyPrint device(false, 0, true, false);
            device.SetZaznamTextu(std::move(zaznam));
            device.AttachDC(&painter);
            s.SetPrint(&device);
            for (int n = 1; n <= stran; ++n) {
                if (n > 1)
                    pdf.newPage();
                CAoTiskInfo info;
                info.m_nCurPage = n;
                info.m_pdfExport = true;
                s.DrawPage(info);
            }
        }
        QStringList texty;
        for (int n = 1; n <= stran; ++n)
            texty << dukaz::textStrany(cesta, n);
        return texty;
    }

    CDBSestavy m_sestavy;
};

// Columns printed: left-aligned surname, right-aligned relation and wages, and the printed
// row number (alignment in bits 4-5 of the column's flags, print width in millimetres).
constexpr quint32 kVlevo = 1u << 4;
constexpr quint32 kVpravo = 3u << 4;

} // namespace

// Rows by surname, relation 2 left out by the column's condition, the grand total of the wages
// of the rows written (15 000 + 20 000), numbered heading first and total last.
TEST_F(CBoZdrojUzivSestavyTest, RelationRowsWithConditionTotalAndOrder)
{
    auto z = zdroj(sloupce());
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000), pomer(2, 10000)});
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    ASSERT_TRUE(z->IsActive());
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(), QStringList({
                           QStringLiteral("1:0:Příjmení|Poměr|Mzda"),
                           QStringLiteral("2:1:Adamová|1|15 000"),
                           QStringLiteral("3:1:Nováková|1|20 000"),
                           QStringLiteral("4:5:Celkem||35 000"),
                       }));
}

// A run that never gets to its end (cancelled) leaves no rows of the report.
TEST_F(CBoZdrojUzivSestavyTest, UnfinishedRunLeavesNoRows)
{
    auto z = zdroj(sloupce());
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000)});
    EXPECT_GT(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kSestava, -1, -1), 0);
    z.reset();
    EXPECT_EQ(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kSestava, -1, -1), 0);
}

// A row the database refuses fails the report: the database-error dialog says why (once, the
// program going on), its rows are removed, the source takes no further part (its data stay in
// creation), and nothing is thrown at the run.
TEST_F(CBoZdrojUzivSestavyTest, RefusedRowFailsTheReport)
{
    RecordingHandler dialog;
    sql("CREATE TRIGGER odmitnout BEFORE INSERT ON ZSEST_UZIV_SEST "
        "WHEN NEW.uplne_jmeno LIKE 'Chyb%' BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END");
    auto z = zdroj(sloupce());
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    EXPECT_TRUE(dialog.errors.isEmpty());
    mesic(*z, QStringLiteral("Chybová"), {pomer(1, 15000)});
    EXPECT_TRUE(z->IsChyba());
    EXPECT_FALSE(z->IsActive());
    EXPECT_EQ(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kSestava, -1, -1), 0);
    ASSERT_EQ(dialog.errors.size(), 1);
    EXPECT_EQ(dialog.errors[0].statement, QStringLiteral("ZdrojUzivSest_Add"));
    EXPECT_TRUE(dialog.errors[0].errorText.contains(QStringLiteral("odmítnuto")));
    EXPECT_EQ(dialog.programEnds, 0);
}

// The ordering text: numbers sort as numbers with their decimals, texts as texts, and rows of
// equal keys in the order of writing.
TEST_F(CBoZdrojUzivSestavyTest, OrderingText)
{
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("A")),
                    sloupec(2, 12181, 2, Z::kNeukladatSloupecBit | Z::kTriditBit, QString()),
                    sloupec(3, 12303, 13, Z::kTriditBit, QStringLiteral("B"))});
    EXPECT_EQ(z->FormatTrideni(),
              QStringLiteral("typ_radku,t1,CAST(REPLACE(REPLACE(t2,' ',''),',','.') AS REAL),t2,"
                             "cislo_radku DESC"));
    auto bez = zdroj({sloupec(1, 12493, 1, 0, QStringLiteral("A"))});
    EXPECT_EQ(bez->FormatTrideni(), QString());
}

// Groups by surname with the relations sorted as numbers: after each surname its group row
// "Celkem za ..." with the sums of its rows and an empty row; a show condition blanks the
// second wage cell of relations other than 1, which then adds nothing to the sums.
TEST_F(CBoZdrojUzivSestavyTest, GroupRowsAndShowCondition)
{
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({
        sloupec(1, 12493, 1, Z::kTriditBit | Z::kSkupinaBit, QStringLiteral("Příjmení")),
        sloupec(2, 12181, 2, Z::kTriditBit, QStringLiteral("Poměr")),
        sloupec(3, 12303, 9, Z::kSoucetBit, QStringLiteral("Mzda"), 1000),
        sloupec(4, 12303, 9, Z::kSoucetBit | Z::kZobrazitJenBit | (2u << 20),
                QStringLiteral("Mzda 1"), 1000, QStringLiteral("= 1")),
    });
    mesic(*z, QStringLiteral("Nováková"), {pomer(2, 10000), pomer(1, 20000)});
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(4), QStringList({
                            QStringLiteral("1:0:Příjmení|Poměr|Mzda|Mzda 1"),
                            QStringLiteral("2:1:Adamová|1|15 000|15 000"),
                            QStringLiteral("3:2:Celkem za Adamová||15 000|15 000"),
                            QStringLiteral("4:4:|||"),
                            QStringLiteral("5:1:Nováková|1|20 000|20 000"),
                            QStringLiteral("6:1:Nováková|2|10 000|"),
                            QStringLiteral("7:2:Celkem za Nováková||30 000|20 000"),
                            QStringLiteral("8:4:|||"),
                            QStringLiteral("9:5:Celkem||45 000|35 000"),
                        }));
}

// A display condition tests the column it names; one that names none (0) is no condition and
// the cells stand. A column the definition form adds names itself: there the second
// relation's number is left out where it equals 2, the first relation's stands.
TEST_F(CBoZdrojUzivSestavyTest, AShowConditionTestsTheColumnItNamesAndNoneWithoutOne)
{
    using Z = CBoZdrojUzivSestavy;
    const struct
    {
        quint32 testovany;
        const char* druhyPomer;
    } pripady[] = {{0, "6:1:Nováková|2|10 000|2"}, {4, "6:1:Nováková|2|10 000|"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.testovany);
        auto z = zdroj({
            sloupec(1, 12493, 1, Z::kTriditBit | Z::kSkupinaBit, QStringLiteral("Příjmení")),
            sloupec(2, 12181, 2, Z::kTriditBit, QStringLiteral("Poměr")),
            sloupec(3, 12303, 9, Z::kSoucetBit, QStringLiteral("Mzda"), 1000),
            sloupec(4, 12181, 2, Z::kNezobrazovatBit | (c.testovany << 20),
                    QStringLiteral("Poměr 2"), 0, QStringLiteral("= 2")),
        });
        mesic(*z, QStringLiteral("Nováková"), {pomer(2, 10000), pomer(1, 20000)});
        mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
        z->FlushData();
        z.reset();
        EXPECT_EQ(radky(4), QStringList({
                                QStringLiteral("1:0:Příjmení|Poměr|Mzda|Poměr 2"),
                                QStringLiteral("2:1:Adamová|1|15 000|1"),
                                QStringLiteral("3:2:Celkem za Adamová||15 000|"),
                                QStringLiteral("4:4:|||"),
                                QStringLiteral("5:1:Nováková|1|20 000|1"),
                                QString::fromUtf8(c.druhyPomer),
                                QStringLiteral("7:2:Celkem za Nováková||30 000|"),
                                QStringLiteral("8:4:|||"),
                                QStringLiteral("9:5:Celkem||45 000|"),
                            }));
    }
}

// An SQL user report without columns takes them from the query's fields (text and whole
// number, headed by the field names, stored in the definition) and writes one row per row of
// the query, in its order.
TEST_F(CBoZdrojUzivSestavyTest, SqlReportMakesItsColumnsFromTheQuery)
{
    auto z = zdroj({});
    CDaoODBCRecordset dotaz(&m_data.GetDatabase());
    dotaz.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
               CDaoSqlText("SELECT 'Adam' AS Jmeno, 1500 AS Mzda UNION ALL "
                           "SELECT 'Bára', 2500"));
    ASSERT_FALSE(dotaz.IsEOF());
    z->BeginDotaz(dotaz, false);
    for (; !dotaz.IsEOF(); dotaz.MoveNext())
        z->ProcessRadek(dotaz);
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(2),
              QStringList({QStringLiteral("1:0:Jmeno|Mzda"), QStringLiteral("2:1:Adam|1500"),
                           QStringLiteral("3:1:Bára|2500")}));
    std::vector<CAoUSestSloupec> ulozene;
    m_data.LoadSestavaSloupce(kSestava, ulozene);
    ASSERT_EQ(ulozene.size(), 2u);
    EXPECT_EQ(ulozene[0].navesti_id, 14000);
    EXPECT_EQ(ulozene[1].navesti_id, 14001);
    EXPECT_EQ(ulozene[1].text_nadpisu, QStringLiteral("Mzda"));
}

// The columns of an SQL report are typed by the fields' declared types where the stored value
// does not tell: SQLite keeps a date as ISO text and a yes/no as 0 or 1, and a NULL in the
// first row has no type at all. Each case: the declared type, the first row's value, the
// variable the column gets and its cell in the second row.
TEST_F(CBoZdrojUzivSestavyTest, SqlReportColumnsTakeTheDeclaredTypeOfTheirFields)
{
    m_data.GetDatabase().Execute(
        CDaoSqlText("CREATE TABLE SQL_TYPY (c INT, dt DATETIME, b BOOLEAN, t VARCHAR(10), "
                    "r DOUBLE, c2 INT, b2 BOOLEAN)"),
        0);
    m_data.GetDatabase().Execute(
        CDaoSqlText("INSERT INTO SQL_TYPY VALUES (NULL, NULL, NULL, NULL, NULL, 7, 0), "
                    "(7, '2010-02-15 00:00:00', 1, 'x', 2.5, 8, 1)"),
        0);
    auto z = zdroj({});
    CDaoODBCRecordset dotaz(&m_data.GetDatabase());
    dotaz.Open(CDaoODBCRecordset::AFX_DAO_USE_DEFAULT_TYPE,
               CDaoSqlText("SELECT c, dt, b, t, r, c2, b2 FROM SQL_TYPY ORDER BY c IS NOT NULL"));
    ASSERT_FALSE(dotaz.IsEOF());
    z->BeginDotaz(dotaz, false);
    for (; !dotaz.IsEOF(); dotaz.MoveNext())
        z->ProcessRadek(dotaz);
    z->FlushData();
    z.reset();
    std::vector<CAoUSestSloupec> ulozene;
    m_data.LoadSestavaSloupce(kSestava, ulozene);
    ASSERT_EQ(ulozene.size(), 7u);
    // INT NULL: whole number; DATETIME: date; BOOLEAN NULL and 0: yes/no; VARCHAR NULL: text;
    // DOUBLE NULL: real; INT 7: whole number.
    const qint32 navesti[] = {14001, 14002, 14004, 14000, 14003, 14001, 14004};
    for (std::size_t i = 0; i < ulozene.size(); ++i)
        EXPECT_EQ(ulozene[i].navesti_id, navesti[i]) << ulozene[i].text_nadpisu.toStdString();
    // A number right, a date in the middle.
    EXPECT_EQ(ulozene[0].info >> 4 & 3u, 3u);
    EXPECT_EQ(ulozene[1].info >> 4 & 3u, 2u);
    const QStringList r = radky(7);
    ASSERT_EQ(r.size(), 3);
    const QStringList bunky = r[2].section(u':', 2).split(u'|');
    ASSERT_EQ(bunky.size(), 7);
    EXPECT_EQ(bunky[0], QStringLiteral("7"));
    EXPECT_EQ(bunky[1], QStringLiteral("15. 2.2010"));
    EXPECT_EQ(bunky[2], QStringLiteral("ANO"));
    EXPECT_EQ(bunky[3], QStringLiteral("x"));
    EXPECT_EQ(bunky[6], QStringLiteral("ANO"));
    EXPECT_EQ(r[1].section(u':', 2).split(u'|').value(6), QStringLiteral("NE"));
}

// Surnames in the Czech order: C before Č, and CH after H.
TEST_F(CBoZdrojUzivSestavyTest, TextsSortByCzechRules)
{
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("Příjmení"))});
    for (const QString& prijmeni : {QStringLiteral("Chudoba"), QStringLiteral("Čapek"),
                                    QStringLiteral("Hrubý"), QStringLiteral("Cyril")})
        mesic(*z, prijmeni, {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(1), QStringList({QStringLiteral("1:0:Příjmení"), QStringLiteral("2:1:Cyril"),
                                     QStringLiteral("3:1:Čapek"), QStringLiteral("4:1:Hrubý"),
                                     QStringLiteral("5:1:Chudoba")}));
}

// The printed report of the group rows above: one portrait page with the report's title, the
// heading, the data rows numbered 1, 2, 3 in print order, the group rows with their sums and
// the grand total (15 000 + 20 000 + 10 000 = 45 000; the first relations 15 000 + 20 000 =
// 35 000). A column without a print width is not printed; of the two columns of a quarter's
// value the first quarter is shown for the March report, the fourth left empty.
TEST_F(CBoZdrojUzivSestavyTest, PrintedReportDrawsHeadingRowsGroupsAndTotal)
{
    using Z = CBoZdrojUzivSestavy;
    std::vector<CAoUSestSloupec> sloupce = {
        sloupec(1, 12493, 1, Z::kTriditBit | Z::kSkupinaBit | kVlevo, QStringLiteral("Příjmení")),
        sloupec(2, 12181, 2, Z::kTriditBit | kVpravo, QStringLiteral("Poměr")),
        sloupec(3, 12303, 9, Z::kSoucetBit | kVpravo, QStringLiteral("Mzda"), 1000),
        sloupec(4, 12303, 9, Z::kSoucetBit | Z::kZobrazitJenBit | (2u << 20) | kVpravo,
                QStringLiteral("Mzda 1"), 1000, QStringLiteral("= 1")),
        sloupec(5, 12193, 2, kVpravo, QStringLiteral("Řádek")),
        sloupec(6, 12181, 2, kVpravo, QStringLiteral("Skrytý")),
        sloupec(7, 12440, 9, kVpravo, QStringLiteral("Q1"), 1000),
        sloupec(8, 12440, 9, kVpravo, QStringLiteral("Q4"), 1000),
    };
    // 7 printed columns of 20 mm fit the portrait page.
    for (CAoUSestSloupec& s : sloupce)
        s.sirka = 20;
    sloupce[5].sirka = 0;
    sloupce[6].hod_mesic = 25;
    sloupce[7].hod_mesic = 28;
    auto z = zdroj(sloupce);
    mesic(*z, QStringLiteral("Nováková"), {pomer(2, 10000), pomer(1, 20000)});
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    auto s = tisk(sloupce, 0);
    ASSERT_NE(dynamic_cast<CBoUzivSest*>(s.get()), nullptr);
    const QStringList strany = pdf(*s);
    ASSERT_EQ(strany.size(), 1);
    const QString& t = strany[0];
    EXPECT_TRUE(t.contains(dukaz::bez("Mzdy podle příjmení"))) << t.toStdString();
    const QStringList poradi = {
        dukaz::bez("Příjmení Poměr Mzda Mzda 1 Řádek Q1 Q4"),
        dukaz::bez("Adamová 1 15 000 15 000 1 0 Celkem za Adamová 15 000 15 000"),
        dukaz::bez("Nováková 1 20 000 20 000 2 0 Nováková 2 10 000 3 0 Celkem za Nováková"),
        dukaz::bez("Celkem za Nováková 30 000 20 000"),
        dukaz::bez("Celkem 45 000 35 000"),
    };
    qsizetype od = 0;
    for (const QString& radek : poradi) {
        const qsizetype i = t.indexOf(radek, od);
        EXPECT_GE(i, od) << radek.toStdString() << "\n" << t.toStdString();
        od = std::max(od, i);
    }
    EXPECT_FALSE(t.contains(QStringLiteral("Skryt"))) << t.toStdString();
}

// Landscape with a page for each group and the transposed listing: each surname's rows, its
// group row and the empty row on a page titled by the group's label; then per group row a page
// listing its group column and summed column one per line, and the same for the grand total
// (20 000 + 10 000 = 30 000 for Nováková, 15 000 + 30 000 = 45 000 in all).
TEST_F(CBoZdrojUzivSestavyTest, PrintedReportPagesPerGroupAndTransposedSums)
{
    using Z = CBoZdrojUzivSestavy;
    std::vector<CAoUSestSloupec> sloupce = {
        sloupec(1, 12493, 1, Z::kTriditBit | Z::kSkupinaBit | Z::kStrankaSkupinyBit | kVlevo,
                QStringLiteral("Příjmení")),
        sloupec(2, 12303, 9, Z::kSoucetBit | kVpravo, QStringLiteral("Mzda"), 1000),
    };
    // Wide enough for the group label: no empty column after it to run over.
    sloupce[0].sirka = 50;
    auto z = zdroj(sloupce);
    mesic(*z, QStringLiteral("Nováková"), {pomer(2, 10000), pomer(1, 20000)});
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    auto s = tisk(sloupce, CAoSestParam::kTiskNaSirku | CBoUzivSest::kTransponovat);
    const QStringList t = pdf(*s);
    ASSERT_EQ(t.size(), 5) << t.join(u'\n').toStdString();
    EXPECT_EQ(s->Definice().GetStrana(0).m_portrait, 0);
    const QString adamova = dukaz::bez("Celkem za Adamová");
    const QString novakova = dukaz::bez("Celkem za Nováková");
    EXPECT_TRUE(t[0].contains(QStringLiteral("<< ") + adamova + QStringLiteral(" >>")));
    EXPECT_TRUE(t[0].contains(dukaz::bez("Příjmení Mzda Adamová 15 000 ") + adamova +
                              QStringLiteral(" 15 000")))
        << t[0].toStdString();
    EXPECT_FALSE(t[0].contains(QStringLiteral("Novakova 1"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("<< ") + novakova + QStringLiteral(" >>")));
    EXPECT_TRUE(t[1].contains(novakova + QStringLiteral(" 30 000"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("20 000")) && t[1].contains(QStringLiteral("10 000")));
    EXPECT_FALSE(t[1].contains(QStringLiteral("Adamova 1"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(dukaz::bez("Příjmení ") + adamova + QStringLiteral(" Mzda 15 000")))
        << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(dukaz::bez("Příjmení ") + novakova + QStringLiteral(" Mzda 30 000")))
        << t[3].toStdString();
    EXPECT_TRUE(t[4].contains(dukaz::bez("Příjmení Celkem Mzda 45 000"))) << t[4].toStdString();
    // Drawing a page again rebuilds it from the work table, the same.
    auto* u = dynamic_cast<CBoUzivSest*>(s.get());
    ASSERT_NE(u, nullptr);
    u->PreparePage(2);
    const std::size_t prvky = u->Vzor().Prvky().size();
    u->PreparePage(1);
    u->PreparePage(2);
    EXPECT_EQ(u->Vzor().Prvky().size(), prvky);
}

// A definition of 50 stored columns or more prints no page; a report without rows neither.
TEST_F(CBoZdrojUzivSestavyTest, PrintedReportWithoutPages)
{
    EXPECT_EQ(tisk({}, 0)->PreparePages(1), 0);
    std::vector<CAoUSestSloupec> sloupce;
    for (quint8 i = 1; i <= 50; ++i)
        sloupce.push_back(sloupec(i, 12493, 1, kVlevo, QStringLiteral("S%1").arg(i)));
    auto z = zdroj(sloupce);
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    ASSERT_GT(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kSestava, -1, -1), 0);
    EXPECT_EQ(tisk(sloupce, 0)->PreparePages(1), 0);
}

namespace {

// The report's own item filter row: the component code `kod` (filter type 1, by code).
CAoFiltrPolozka filtrKodu(quint16 kodLst, quint8 poradi, quint16 kod)
{
    return CAoFiltrPolozka(kodLst, poradi, 1, 1, 0, 0, kod, 0, 0, 0, 0);
}

} // namespace

// An item report (type 3) with the report's filter of the wage component 1000: one row per
// wage item of the month, relation 1's before relation 2's, the employee's own items (tax,
// deductions) left out by the filter; the item's code and amount, and their grand total.
TEST_F(CBoZdrojUzivSestavyTest, ItemReportListsTheItemsTheFilterAccepts)
{
    ASSERT_EQ(m_data.InsertSestavaFiltr(1, filtrKodu(kSestava, 1, kPlat)), 0);
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 12493, 1, 0, QStringLiteral("Příjmení")),
                    sloupec(2, 13013, 1, 0, QStringLiteral("Kód")),
                    sloupec(3, 13003, 9, Z::kSoucetBit, QStringLiteral("Částka"))},
                   0, {}, Z::kTypPolozky);
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000), pomer(2, 10000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(), QStringList({
                           QStringLiteral("1:0:Příjmení|Kód|Částka"),
                           QStringLiteral("2:1:Nováková|1000|20 000"),
                           QStringLiteral("3:1:Nováková|1000|10 000"),
                           QStringLiteral("4:5:Celkem||30 000"),
                       }));
}

// A user-label column (a negative id) sums the items its label's filter accepts: label 5
// takes the wage component 1000 (20 000 + 10 000 for Nováková), label 6 the holiday 2100,
// which no one had; an employee report (type 1).
TEST_F(CBoZdrojUzivSestavyTest, UserLabelColumnsSumThroughTheirFilters)
{
    VlozFiltrNavesti(m_data, 5, qint16(kPlat));
    VlozFiltrNavesti(m_data, 6, qint16(kDovolena));
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 12493, 1, Z::kTriditBit, QStringLiteral("Příjmení")),
                    sloupec(2, -12203, 9, Z::kSoucetBit, QStringLiteral("Mzdy"), 5),
                    sloupec(3, -12203, 9, Z::kSoucetBit, QStringLiteral("Dovolená"), 6)},
                   0, {}, Z::kTypPracovnik);
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000), pomer(2, 10000)});
    mesic(*z, QStringLiteral("Adamová"), {pomer(1, 15000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(), QStringList({
                           QStringLiteral("1:0:Příjmení|Mzdy|Dovolená"),
                           QStringLiteral("2:1:Adamová|15 000|0"),
                           QStringLiteral("3:1:Nováková|30 000|0"),
                           QStringLiteral("4:5:Celkem|45 000|0"),
                       }));
}

// A relation report (type 2): the user-label column of a relation sums its own items of the
// label's wage component 1000 (the employee's items, all of other codes, add nothing).
TEST_F(CBoZdrojUzivSestavyTest, UserLabelColumnOfARelation)
{
    CDaoFiltrNavestiPolozka f;
    f.kod_navesti = 5;
    f.poradi = 1;
    f.typ_filtru = 1;
    f.typ_vyberu = 1;
    f.kod_polozky = qint16(kPlat);
    m_data.InsertNavestiFiltr(1, f);
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 12181, 2, Z::kTriditBit, QStringLiteral("Poměr")),
                    sloupec(2, -12303, 9, Z::kSoucetBit, QStringLiteral("Mzda"), 5)});
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000), pomer(2, 10000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(2), QStringList({
                            QStringLiteral("1:0:Poměr|Mzda"),
                            QStringLiteral("2:1:1|20 000"),
                            QStringLiteral("3:1:2|10 000"),
                            QStringLiteral("4:5:Celkem|30 000"),
                        }));
}

// The lines of months (type 8) stand in the order of their columns even when a column asks
// to sort the rows: its cells name the months' values, not a key of the lines.
TEST_F(CBoZdrojUzivSestavyTest, MonthLinesKeepTheOrderOfTheirColumns)
{
    using Z = CBoZdrojUzivSestavy;
    const std::vector<CAoUSestSloupec> sloupce = {
        sloupec(1, 12493, 1, Z::kTriditBit | kVlevo, QStringLiteral("Příjmení")),
        sloupec(2, 12203, 9, kVpravo, QStringLiteral("Mzda"), kPlat)};
    auto z = zdroj(sloupce, 0, {}, Z::kTypMesice, CAoObdobi(3, 2009));
    spocitej(3, 2009, {pomer(1, 20000)});
    ASSERT_TRUE(z->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
    z->Finish();
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(2), QStringList({
                            QStringLiteral("1:0:Údaj - hodnota| 3/2009"),
                            QStringLiteral("2:1:Příjmení|Nováková"),
                            QStringLiteral("3:1:Mzda|20 000"),
                        }));
}

// The months of an employee turned into lines (type 8): March 20 000 Kč, April 21 000 Kč; the
// third column is blanked in the month whose wage (column 2) reads at least 21 (the number in
// front of the thousands' blank of "21 000"). The heading names the months of the run; the
// printed report draws each line with its months.
TEST_F(CBoZdrojUzivSestavyTest, MonthsOfTheEmployeeAsLines)
{
    using Z = CBoZdrojUzivSestavy;
    std::vector<CAoUSestSloupec> sloupce = {
        sloupec(1, 12493, 1, kVlevo, QStringLiteral("Příjmení")),
        sloupec(2, 12203, 9, Z::kSoucetBit | kVpravo, QStringLiteral("Mzda"), kPlat),
        sloupec(3, 12203, 9, Z::kSoucetBit | Z::kNezobrazovatBit | (2u << 20) | kVpravo,
                QStringLiteral("Skrytá"), kPlat, QStringLiteral(">=21"))};
    auto z = zdroj(sloupce, 0, {}, Z::kTypMesice, CAoObdobi(4, 2009));
    for (const auto& [mesic, mzda] : {std::pair<quint8, qint32>{3, 20000}, {4, 21000}}) {
        spocitej(mesic, 2009, {pomer(1, mzda)});
        ASSERT_TRUE(z->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
    }
    z->Finish();
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(), QStringList({
                           QStringLiteral("1:0:Údaj - hodnota| 3/2009| 4/2009"),
                           QStringLiteral("2:1:Příjmení|Nováková|Nováková"),
                           QStringLiteral("3:1:Mzda|20 000|21 000"),
                           QStringLiteral("4:1:Skrytá|20 000|"),
                           QStringLiteral("5:5:Celkem|41 000|41 000"),
                       }));
    auto s = tisk(sloupce, 0, Z::kTypMesice, CAoObdobi(4, 2009));
    const QStringList strany = pdf(*s);
    ASSERT_EQ(strany.size(), 1);
    const QString& t = strany[0];
    const QStringList poradi = {
        dukaz::bez("Údaj - hodnota 3/2009 4/2009"), dukaz::bez("Příjmení Nováková Nováková"),
        dukaz::bez("Mzda 20 000 21 000"),           dukaz::bez("Skrytá 20 000"),
        dukaz::bez("Celkem 41 000 41 000"),
    };
    qsizetype od = 0;
    for (const QString& radek : poradi) {
        const qsizetype i = t.indexOf(radek, od);
        EXPECT_GE(i, od) << radek.toStdString() << "\n" << t.toStdString();
        od = std::max(od, i);
    }
}

// A designer's columns of 15 mm under headings longer than that: each heading is shortened
// within its own column ("Příjme...", "Hrubá ..."), as every cell of the report is, and no
// heading is drawn over its neighbour's.
TEST_F(CBoZdrojUzivSestavyTest, HeadingsOfNarrowColumnsStayInTheirColumns)
{
    using Z = CBoZdrojUzivSestavy;
    constexpr quint32 kNaStred = 2u << 4;
    std::vector<CAoUSestSloupec> sloupce = {
        sloupec(1, 12493, 1, Z::kTriditBit | kVlevo, QStringLiteral("Příjmení zaměstnance")),
        sloupec(2, 12181, 2, kNaStred, QStringLiteral("Pracovní poměr číslo")),
        sloupec(3, 12303, 9, Z::kSoucetBit | kVpravo, QStringLiteral("Hrubá mzda celkem"), 1000),
        sloupec(4, 12303, 9, kVpravo, QStringLiteral("Vyměřovací základ"), 1000),
    };
    for (CAoUSestSloupec& s : sloupce)
        s.sirka = 15;
    auto z = zdroj(sloupce);
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000)});
    z->FlushData();
    z.reset();
    auto s = tisk(sloupce, 0);
    std::vector<CAoTistenyText> nadpisy;
    ASSERT_EQ(pdf(*s,
                  [&](const CAoTistenyText& t) {
                      for (const CAoUSestSloupec& sl : sloupce)
                          if (t.text == sl.text_nadpisu)
                              nadpisy.push_back(t);
                  })
                  .size(),
              1);
    ASSERT_EQ(nadpisy.size(), sloupce.size());
    for (std::size_t i = 0; i < nadpisy.size(); ++i) {
        SCOPED_TRACE(nadpisy[i].text.toStdString());
        EXPECT_TRUE(nadpisy[i].Zkraceny());
        EXPECT_TRUE(nadpisy[i].kresleny.endsWith(QStringLiteral("...")));
        EXPECT_FALSE(nadpisy[i].Oriznuty());
        for (std::size_t j = i + 1; j < nadpisy.size(); ++j)
            EXPECT_FALSE(nadpisy[i].inkoust.intersects(nadpisy[j].inkoust))
                << nadpisy[j].text.toStdString();
    }
}

// An item report walks the employee's items first (his premium 3016), then each relation
// month's lists in their order: the wage items, the absences, the tax and insurance items and
// last the month's other items (here the working time 6000); the filter takes the salary 1000,
// the premium 3016 and 6000.
TEST_F(CBoZdrojUzivSestavyTest, ItemReportListsARelationsItemsInTheOrderOfItsLists)
{
    for (const auto& [poradi, kod] : {std::pair<quint8, quint16>{1, 6000}, {2, 3016}, {3, kPlat}})
        ASSERT_EQ(m_data.InsertSestavaFiltr(1, filtrKodu(kSestava, poradi, kod)), 0);
    using Z = CBoZdrojUzivSestavy;
    auto z = zdroj({sloupec(1, 13013, 1, 0, QStringLiteral("Kód"))}, 0, {}, Z::kTypPolozky);
    mesic(*z, QStringLiteral("Nováková"), {pomer(1, 20000)});
    z->FlushData();
    z.reset();
    EXPECT_EQ(radky(1), QStringList({
                            QStringLiteral("1:0:Kód"),
                            QStringLiteral("2:1:3016"),
                            QStringLiteral("3:1:1000"),
                            QStringLiteral("4:1:3016"),
                            QStringLiteral("5:1:6000"),
                        }));
}
