// A user report marked "Vytvořit textový soubor" over March 2009 for two employees whose months
// are computed through the payroll engine (Nováková 20 000 Kč, Adamová 15 000 Kč): while the
// report is created, the user-report source hands its rows to the export framework's text
// writer, which formats each cell as the report's export does.

#include "export/text/CBoUSExportTxtZapis.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "../reports/UzivSestSloupec.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoZdrojUzivSestavy.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>

namespace {

constexpr quint16 kUsZapisSestava = 30;

class CBoUSExportTxtZapisTest : public CelyMesicFixture
{
protected:
    using Z = CBoZdrojUzivSestavy;

    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        ASSERT_TRUE(m_slozka.isValid());
    }

    static CAoUSestSloupec sloupec(quint8 poradi, qint32 id, quint8 format, quint32 info,
                                   const QString& nadpis, qint16 kod = 0, const QString& obsah = {})
    {
        return UzivSestSloupec(poradi, id, format, info, nadpis, kod, obsah);
    }

    // Surname in a fixed field of 10 padded after (mode 3); the wage in quotes after the
    // content text "Kč:", ending the line; a third column that is not stored.
    static std::vector<CAoUSestSloupec> sloupce()
    {
        CAoUSestSloupec prijmeni =
            sloupec(1, 12493, 1, 0x8 | (3u << 6), QStringLiteral("Příjmení"));
        prijmeni.sirka_exp = 10;
        return {prijmeni,
                sloupec(2, 12303, 9, Z::kSoucetBit | 0x2000 | 0x400, QStringLiteral("Mzda"), 1000,
                        QStringLiteral("Kč:")),
                sloupec(3, 12181, 2, Z::kNeukladatSloupecBit, QStringLiteral("Poměr"))};
    }

    // A relation report over March 2009. The source keeps the run's context it is handed: the
    // fixture holds it for as long as the sources it builds.
    CAoZdrojParam parametry(quint16 informace, const QString& nazev)
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        m_kontextBehu.emplace(CBoMesicKontext::VUziti(*m_stav));
        param.kontext = &*m_kontextBehu;
        param.informace = informace;
        param.nazev = nazev;
        param.kod_data = kUsZapisSestava;
        param.typ_lst = 4;
        param.tridit = Z::kTypPomer;
        param.obdobi_od = CAoObdobi(3, 2009);
        param.obdobi_do = CAoObdobi(3, 2009);
        return param;
    }

    std::unique_ptr<CBoZdrojUzivSestavy> zdroj(const QString& slozka, bool zapisovac = true,
                                               quint8 typ = Z::kTypPomer,
                                               quint16 hlavicky = Z::kHlavickySouboru)
    {
        CAoZdrojParam param =
            parametry(Z::kTextovySoubor | hlavicky, QStringLiteral("Mzdy březen\nDruhý řádek"));
        param.tridit = typ;
        if (typ == Z::kTypMesice)
            param.obdobi_do = CAoObdobi(4, 2009);
        CAoVystupUzivSest vystup{slozka, 2, {}, {}};
        vystup.upozorneni = [this](const QString& text) { m_upozorneni << text; };
        if (zapisovac)
            vystup.zapisovac = [](const CAoUzivSestZapisVstup& v) {
                return std::make_unique<CBoUSExportTxtZapis>(v);
            };
        return std::make_unique<CBoZdrojUzivSestavy>(&m_sestavy, param, nullptr, sloupce(), vystup);
    }

    void mesic(CBoZdrojUzivSestavy& z, const QString& prijmeni, qint32 mzda)
    {
        Pomer p;
        p.mzda = mzda;
        spocitej(3, 2009, {p}, [&](CBoMzdyStroj& s) { s.m_pracovnik.prijmeni = prijmeni; });
        ASSERT_TRUE(z.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
        z.Finish();
    }

    static QByteArray obsah(const QString& cesta)
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }

    CDBSestavy m_sestavy;
    TempFolder m_slozka;
    QStringList m_upozorneni;
    std::optional<CBoMesicKontext> m_kontextBehu;
};

} // namespace

// The old file goes when the report starts, the new one is there only when the report is
// complete. Worked by hand, Windows-1250 with CR LF: the heading row in its fields (no content
// text, the quotes of the column), then a line per relation; the surname padded to 10, the
// separator ";" after it, the wage's content text before its quotes.
TEST_F(CBoUSExportTxtZapisTest, TheRowsGoThroughTheTextWriterIntoTheReportsFile)
{
    const QString cesta = m_slozka.filePath(QStringLiteral("Mzdy březen.txt"));
    QFile stary(cesta);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary obsah");
    stary.close();
    auto z = zdroj(m_slozka.path());
    EXPECT_EQ(z->GetCestaSouboru(), cesta);
    EXPECT_FALSE(QFile::exists(cesta));
    mesic(*z, QStringLiteral("Nováková"), 20000);
    mesic(*z, QStringLiteral("Adamová"), 15000);
    EXPECT_FALSE(QFile::exists(cesta));
    z->FlushData();
    EXPECT_FALSE(z->IsChyba());
    z.reset();
    const QByteArray ocekavany = QByteArray("P\xF8\xEDjmen\xED  ;\"Mzda\"\r\n"
                                            "Nov\xE1kov\xE1  ;K\xE8:\"20 000\"\r\n"
                                            "Adamov\xE1   ;K\xE8:\"15 000\"\r\n");
    EXPECT_EQ(obsah(cesta), ocekavany);
    EXPECT_EQ(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kUsZapisSestava, -1, -1), 0);
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Before the file is written the clerk is told where it goes and what it leaves out: with the
// headings only the totals, without them the headings too.
TEST_F(CBoUSExportTxtZapisTest, TheClerkIsToldWhereTheFileGoesAndWhatItLeavesOut)
{
    const QString cesta = m_slozka.filePath(QStringLiteral("Mzdy březen.txt"));
    const QString duvod = QStringLiteral(
        "\nSestava má nastaveno <Vytvořit textový soubor> nebo má více než 80 sloupců\n");
    zdroj(m_slozka.path()).reset();
    ASSERT_EQ(m_upozorneni.size(), 1);
    EXPECT_EQ(m_upozorneni.front(),
              QStringLiteral("Uživatelská sestava bude vytvořena do textového souboru:\n") + cesta +
                  QStringLiteral("\n(Soubor nebude obsahovat součty)\n") + duvod);
    m_upozorneni.clear();
    zdroj(m_slozka.path(), true, Z::kTypPomer, 0).reset();
    ASSERT_EQ(m_upozorneni.size(), 1);
    EXPECT_EQ(m_upozorneni.front(),
              QStringLiteral("Uživatelská sestava bude vytvořena do textového souboru:\n") + cesta +
                  QStringLiteral("\n(Soubor nebude obsahovat nadpisy sloupců a součty)\n") + duvod);
}

// The months laid out as lines (report type 8, March and April 2009): the heading names the
// months (" 3/2009" as the month texts read), then a line per stored column with its heading and a
// cell per month, joined by the separator as they stand; no month is dropped, whatever the number
// of columns.
TEST_F(CBoUSExportTxtZapisTest, TheMonthsAsLinesKeepEveryMonthInTheFile)
{
    auto z = zdroj(m_slozka.path(), true, Z::kTypMesice);
    for (const qint32 mzda : {20000, 21000}) {
        Pomer p;
        p.mzda = mzda;
        spocitej(mzda == 20000 ? 3 : 4, 2009, {p},
                 [](CBoMzdyStroj& s) { s.m_pracovnik.prijmeni = QStringLiteral("Adamová"); });
        ASSERT_TRUE(z->ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 1, 1, 1, 1));
    }
    z->Finish();
    z->FlushData();
    EXPECT_FALSE(z->IsChyba());
    z.reset();
    EXPECT_EQ(obsah(m_slozka.filePath(QStringLiteral("Mzdy březen.txt"))),
              QByteArray("\xDA"
                         "daj - hodnota; 3/2009; 4/2009\r\n"
                         "P\xF8\xEDjmen\xED;Adamov\xE1;Adamov\xE1\r\n"
                         "Mzda;20 000;21 000\r\n"));
}

// A folder that cannot be made (a file stands in its way) fails the report at its start; so
// does a source that was handed no text writer, or no print-file folder. None leaves a file or
// rows in the work table.
TEST_F(CBoUSExportTxtZapisTest, AReportWhoseFileCannotBeMadeFails)
{
    QFile prekazka(m_slozka.filePath(QStringLiteral("chybi")));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    const struct
    {
        QString slozka;
        bool zapisovac;
    } pripady[] = {
        {m_slozka.filePath(QStringLiteral("chybi/dal")), true},
        {m_slozka.path(), false},
        {QString(), true},
    };
    for (const auto& p : pripady) {
        auto z = zdroj(p.slozka, p.zapisovac);
        EXPECT_TRUE(z->IsChyba()) << p.slozka.toStdString();
        z->FlushData();
        z.reset();
        EXPECT_EQ(
            QDir(m_slozka.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("chybi")});
        EXPECT_EQ(CDBSestavyUzivSest(m_sestavy).CountUzivSest(kUsZapisSestava, -1, -1), 0);
    }
}

// The program's maker: the source of the factory reads the stored columns and the print-file
// folder of the report data service and writes the report's file through the text writer.
TEST_F(CBoUSExportTxtZapisTest, TheProgramsSourceOfUserReportsWritesThroughTheTextWriter)
{
    CBoZdrojeTovarna tovarna;
    RegisterZdrojUzivSestavySoubor(tovarna);
    for (const CAoUSestSloupec& s : sloupce())
        m_data.InsertSestavaSloupec(kUsZapisSestava, s);
    m_sestavy.SetSlozkaTisku(m_slozka.path());
    const CAoZdrojParam param = parametry(Z::kTextovySoubor, QStringLiteral("Mzdy"));
    const std::set<qint32> pracovnici;
    const CBoZdrojeTovarna::Tvurce* tvurce = tovarna.Find(kUsZapisSestava, 4);
    ASSERT_TRUE(tvurce);
    std::unique_ptr<CBoZdroj> zaklad = (*tvurce)({&m_sestavy, param, nullptr, pracovnici});
    auto* z = dynamic_cast<CBoZdrojUzivSestavy*>(zaklad.get());
    ASSERT_TRUE(z);
    mesic(*z, QStringLiteral("Adamová"), 15000);
    z->FlushData();
    zaklad.reset();
    // No heading flag: the row alone; the definition holds no separator code, so none.
    EXPECT_EQ(obsah(m_slozka.filePath(QStringLiteral("Mzdy.txt"))),
              QByteArray("Adamov\xE1   K\xE8:\"15 000\"\r\n"));
}
