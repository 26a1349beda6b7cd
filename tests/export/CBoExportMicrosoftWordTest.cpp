// The word-processor form report: the source writes the month's employees into the report's
// merge database, the writer merges them into the report's .docx template, read back.

#include "export/word/CBoExportMicrosoftWord.h"

#include "../reports/ExportZaznam.h"
#include "../reports/VyplatniceFixture.h"
#include "common/AdresarProgramu.h"
#include "common/CAoAutomatPrac.h"
#include "common/CAoPracPomerS.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "export/word/CAoDocx.h"
#include "export/word/CBoZdrojWord.h"
#include "export/word/DokumentyPracovnika.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasExport.h"
#include "support/TempFolder.h"
#include "support/TestData.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstDohoda = 16012;
// The fixture's firm has no organisation record of its own: its name is an empty text.
const QString kDohodaFirma;

class CBoExportMicrosoftWordTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        QDir().mkpath(m_slozka.file(QStringLiteral("Sablony")));
        for (const char* nazev : {"Dohoda; 2010.docx", "Stara.doc"})
            QFile::copy(testDataFolder() + QStringLiteral("/word/") + QString::fromUtf8(nazev),
                        m_slozka.file(QStringLiteral("Sablony/") + QString::fromUtf8(nazev)));
    }

    // The report of list type 8: the template and the folder of its documents.
    void dohoda(const QString& sablona)
    {
        definice(kLstDohoda, 15,
                 m_slozka.file(QStringLiteral("Sablony/") + sablona) + u'\n' +
                     m_slozka.file(QStringLiteral("Export")),
                 1, 8);
    }

    void spustitWord()
    {
        CBoZdrojeTovarna tovarna;
        RegisterZdrojWord(tovarna);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.AddZdroj(kLstDohoda);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    std::unique_ptr<CBoExport> zapisovac(CBoExportTxtInfo& info, const QString& pripona = {})
    {
        CAoSestParam param =
            *CBoCasovyStav::ProgramovyStav()->GetUzivatel().FindNastaveni(kLstDohoda);
        param.popis = QStringLiteral("Dohoda\no provedení práce");
        param.vytvor_txt = pripona;
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        return zapisovace.Vytvor(CBoExportDruh::MicrosoftWord, kLstDohoda, param, m_sestavy, info);
    }

    static CBoExportTxtInfo nastaveni()
    {
        return CBoExportTxtInfo(kLstDohoda, 8, 1, {}, [](CBoExportTxtInfo&) { return true; });
    }

    TempFolder m_slozka;
};

TEST_F(CBoExportMicrosoftWordTest, TheMonthsEmployeesAreMergedIntoOneDocument)
{
    dohoda(QStringLiteral("Dohoda; 2010.docx"));
    const qint32 novak = zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    zamestnanec({.prijmeni = "Svoboda", .jmeno = "Petr", .osobniCislo = "2", .mzda = 30000});
    zamestnanec({.prijmeni = "Černá", .jmeno = "Eva", .osobniCislo = "3"});
    // A namesake of the first: the employee numbers that follow the names tell the two apart.
    const qint32 jmenovec = zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "4"});
    spustitWord();

    // The database beside the documents: "Dohoda; 2010" cleaned, the report id.
    const QString databaze = m_slozka.file(QStringLiteral("Export/Dohoda-2010-16012.mdb"));
    ASSERT_TRUE(QFile::exists(databaze));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kontrola"));
        db.setDatabaseName(databaze);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "SELECT pracovnik_id, ppomer_cislo, orderby, zulprac_ujmeno, zulprac_oscislo, "
            "zulppom_zacdatum, zulppom_mistoprac "
            "FROM PRAC_DATA ORDER BY rowid")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), novak);
        EXPECT_EQ(q.value(1).toInt(), 1);
        // Surname, first name, both titles (none), id and relation, each line ended.
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Novák\nJan\n\n\n%1\n1\n").arg(novak));
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("Jan Novák"));
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("1"));
        // The relation's start of work, 1 January 2005, as the program writes a date.
        EXPECT_EQ(q.value(5).toString(), QStringLiteral(" 1. 1.2005"));
        // The place of work: the month's department "Výroba" of the fixture.
        EXPECT_EQ(q.value(6).toString(), QStringLiteral("Výroba"));
        int radku = 1;
        QString posledni;
        while (q.next()) {
            ++radku;
            posledni = q.value(2).toString();
        }
        EXPECT_EQ(radku, 4);
        EXPECT_EQ(posledni, QStringLiteral("Novák\nJan\n\n\n%1\n1\n").arg(jmenovec));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kontrola"));

    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoExport> z = zapisovac(info);
    ASSERT_NE(dynamic_cast<CBoExportMicrosoftWord*>(z.get()), nullptr);
    EXPECT_EQ(z->m_titul, QStringLiteral("Export dokumentu textového editoru <Dohoda> do souboru"));
    ASSERT_EQ(z->ExportTxt(false, nullptr), 1) << z->m_chyba.toStdString();
    const QString dokument = m_slozka.file(QStringLiteral("Export/Dohoda-2010-Export-16012.docx"));
    EXPECT_EQ(z->m_cesta, dokument);
    EXPECT_EQ(
        z->m_uspech,
        QStringLiteral("Export dokumentu textového editoru <Dohoda> byl vytvořen do souboru:"));

    // Each row's copy of the body in the order of the sort key, in Czech alphabetical order
    // ("Č" after "C", before "N"), the namesakes by their employee numbers; the fields by name
    // whatever their case, an unknown field empty, a page break between copies.
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(dokument, chyba)) << chyba.toStdString();
    QString ocekavany;
    for (const char* radek : {"Eva Černá\n3", "Jan Novák\n1", "Jan Novák\n4", "Petr Svoboda\n2"}) {
        const QStringList casti = QString::fromUtf8(radek).split(u'\n');
        if (!ocekavany.isEmpty())
            ocekavany += u'\n';
        ocekavany += QStringLiteral("Dohoda pro ") + casti[0] + QStringLiteral("\nOsobní číslo: ") +
                     casti[1] + QStringLiteral(", firma ") + kDohodaFirma +
                     QStringLiteral("\nNeznámé: []\n");
    }
    EXPECT_EQ(docx.GetText(), ocekavany);
    const QByteArray xml = docx.GetPart(QStringLiteral("word/document.xml"));
    EXPECT_EQ(xml.count("<w:br w:type=\"page\"/>"), 3);
    EXPECT_FALSE(xml.contains("MERGEFIELD"));
    // The merged name keeps the field result's bold; the section closes the body once.
    EXPECT_EQ(xml.count("<w:b/>"), 4);
    EXPECT_EQ(xml.count("<w:sectPr>"), 1);
    EXPECT_TRUE(xml.contains("mc:Ignorable=\"w14\""));
    EXPECT_FALSE(docx.GetPart(QStringLiteral("word/settings.xml")).contains("mailMerge"));
}

TEST_F(CBoExportMicrosoftWordTest, TheTextExportOfTheFormReportWritesTheMergedDocument)
{
    // The report list's export of a report of list type 8: the driver chooses the merge.
    dohoda(QStringLiteral("Dohoda; 2010.docx"));
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    spustitWord();
    CAoSestParam param = *CBoCasovyStav::ProgramovyStav()->GetUzivatel().FindNastaveni(kLstDohoda);
    param.popis = QStringLiteral("Dohoda");
    CAoSestParamMap definice;
    definice[kLstDohoda] = param;
    dukaz::ExportOkno okno;
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    CZulpasExport(definice, okno, zapisovace)
        .Run(kLstDohoda, true, param, m_sestavy, true, true, true, 1);
    EXPECT_EQ(okno.zpravy,
              QStringList{QStringLiteral(
                  "Export dokumentu textového editoru <Dohoda> byl vytvořen do souboru:")});
    ASSERT_EQ(okno.soubory,
              QStringList{m_slozka.file(QStringLiteral("Export/Dohoda-2010-Export-16012.docx"))});
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(okno.soubory.front(), chyba));
    EXPECT_TRUE(docx.GetText().startsWith(QStringLiteral("Dohoda pro Jan Novák\n")));
}

TEST_F(CBoExportMicrosoftWordTest, TheSuffixNamesTheDocumentAndAFailureWritesNothing)
{
    dohoda(QStringLiteral("Dohoda; 2010.docx"));
    // Without a run there is no database: nothing is written and the clerk is told why.
    CBoExportTxtInfo info = nastaveni();
    const std::unique_ptr<CBoExport> z = zapisovac(info, QStringLiteral("1/2010 - 3/2010"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("Dohoda-2010-Export-16012-1_2010_3_2010.docx"));
    EXPECT_EQ(z->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(z->m_chyba.startsWith(QStringLiteral(
        "Export dokumentu textového editoru <Dohoda> nebyl proveden.OpenDataSource\n")))
        << z->m_chyba.toStdString();
    EXPECT_FALSE(QFile::exists(z->m_cesta));

    // A binary .doc template is refused.
    dohoda(QStringLiteral("Stara.doc"));
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    spustitWord();
    CBoExportTxtInfo info2 = nastaveni();
    const std::unique_ptr<CBoExport> stara = zapisovac(info2);
    EXPECT_EQ(stara->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(stara->m_chyba.startsWith(
        QStringLiteral("Export dokumentu textového editoru <Dohoda> nebyl proveden.OpenDoc\n")))
        << stara->m_chyba.toStdString();
    EXPECT_TRUE(stara->m_chyba.contains(QStringLiteral("(.docx)"))) << stara->m_chyba.toStdString();
    EXPECT_FALSE(QFile::exists(stara->m_cesta));

    // The saved printer target: the title and success text of a port, and the document is
    // refused there rather than sent raw to the printer.
    dohoda(QStringLiteral("Dohoda; 2010.docx"));
    CBoExportTxtInfo port(kLstDohoda, 8, 2,
                          QString::number(kLstDohoda) + QStringLiteral(" 2 0 0 "));
    const std::unique_ptr<CBoExport> tisk = zapisovac(port);
    EXPECT_EQ(tisk->m_titul,
              QStringLiteral("Export dokumentu textového editoru <Dohoda> na tiskárnu"));
    EXPECT_EQ(tisk->ExportTxt(false, nullptr), 0);
    EXPECT_TRUE(
        tisk->m_chyba.endsWith(QStringLiteral("\nDokument textového editoru nelze poslat "
                                              "přímo na tiskárnu; zvolte export do souboru.")))
        << tisk->m_chyba.toStdString();
}

} // namespace

namespace {

// The employee document commands over the same firm: the user's definitions of codes 11000 to
// 11998 and the employee open in the engine.
class DokumentyPracovnikaTest : public CBoExportMicrosoftWordTest
{
protected:
    CAoSestParamMap definice() const
    {
        CAoSestParamMap mapa;
        CAoSestParam smlouva;
        smlouva.popis = QStringLiteral("Smlouva\nPracovní smlouva");
        smlouva.lst_param = m_slozka.file(QStringLiteral("Sablony/Smlouva.docx")) + u'\n' +
                            m_slozka.file(QStringLiteral("Dokumenty"));
        mapa[11000] = smlouva;
        CAoSestParam stara = smlouva;
        stara.popis = QStringLiteral("Stará");
        stara.lst_param = m_slozka.file(QStringLiteral("Sablony/Stara.doc")) + u'\n' +
                          m_slozka.file(QStringLiteral("Dokumenty"));
        mapa[11998] = stara;
        mapa[10999] = CAoSestParam();
        mapa[11999] = CAoSestParam();
        return mapa;
    }
};

// A page of the employee form offers only the definitions whose line of that page (basic data,
// relation, personal data, pay slip) is set.
TEST(DokumentyPracovnikaNabidkaTest, EachPageOffersTheDefinitionsMarkedForIt)
{
    CAoSestParamMap mapa;
    mapa[11000].popis = QStringLiteral("Smlouva\nPracovní smlouva");
    mapa[11000].txt_param = QStringLiteral("1\n0\n0\n1\n");
    mapa[11001].popis = QStringLiteral("Dodatek");
    mapa[11001].txt_param = QStringLiteral("0\n1\n1\n0\n");
    mapa[11002].popis = QStringLiteral("Bez stránek");
    using P = DokumentyPracovnika::Polozka;
    const std::vector<P> smlouva{{58001, QStringLiteral("Smlouva")}};
    const std::vector<P> dodatek{{58002, QStringLiteral("Dodatek")}};
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa, 44082), smlouva);
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa, 44139), dodatek);
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa, 44484), dodatek);
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa, 44138), dodatek);
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa, 44135), smlouva);
    EXPECT_TRUE(DokumentyPracovnika::Nabidka(mapa, 44085).empty());
    // Every definition still counts for the command's own state.
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa).size(), 3u);
}

TEST_F(DokumentyPracovnikaTest, TheCommandsFillTheirDefinitionsForTheOpenEmployee)
{
    QFile::copy(testDataFolder() + QStringLiteral("/word/Smlouva.docx"),
                m_slozka.file(QStringLiteral("Sablony/Smlouva.docx")));
    const CAoSestParamMap mapa = definice();
    // Codes 11000 and 11998 are commands 58001 and 58999; the codes beside them are none.
    EXPECT_EQ(DokumentyPracovnika::Nabidka(mapa),
              (std::vector<DokumentyPracovnika::Polozka>{{58001, QStringLiteral("Smlouva")},
                                                         {58999, QStringLiteral("Stará")}}));
    EXPECT_FALSE(DokumentyPracovnika::Vytvorit(58500, mapa, CAoAutomatPrac(), {}).has_value());

    const qint32 id = zamestnanec({.prijmeni = "Nováková", .jmeno = "Jana", .osobniCislo = "7"});
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(id), 0);
    const CAoAutomatPrac prac = DokumentyPracovnika::Zaznam(*m_stav);
    stroj.ClosePracovnik();
    EXPECT_EQ(prac.GetText(CAoAutomatPrac::ZulpracUJmeno), QStringLiteral("Jana Nováková"));
    EXPECT_EQ(prac.GetText(CAoAutomatPrac::ZulpracOsCislo), QStringLiteral("7"));
    // The employee's pages leave the relation's texts empty.
    EXPECT_TRUE(prac.GetText(CAoAutomatPrac::ZulppomZacDatum).isEmpty());
    // A relation page adds its stored relation's texts: the start of work 1 January 2005; a
    // relation number the employee does not have adds nothing.
    ASSERT_EQ(stroj.OpenPracovnik(id), 0);
    CAoAutomatPrac pomer = prac;
    DokumentyPracovnika::DoplnitPomer(pomer, *m_stav, 9);
    EXPECT_TRUE(pomer.GetText(CAoAutomatPrac::ZulppomZacDatum).isEmpty());
    // The basic data page of a relation still being entered gives its own start, end and job
    // classification; the texts that need the stored relation stay empty.
    {
        CAoPracPomerS formular;
        formular.cislo_pp = 9;
        formular.praczac = COleDateTime(2010, 7, 1, 0, 0, 0);
        formular.kzam = QStringLiteral("72339");
        CAoAutomatPrac novy = prac;
        novy.SetText(CAoAutomatPrac::ZulppomDruhPrace, QStringLiteral("zbytek"));
        DokumentyPracovnika::DoplnitPomer(novy, *m_stav, 9, &formular);
        EXPECT_EQ(novy.GetText(CAoAutomatPrac::ZulppomZacDatum), QStringLiteral(" 1. 7.2010"));
        EXPECT_TRUE(novy.GetText(CAoAutomatPrac::ZulppomKonDatum).isEmpty());
        EXPECT_EQ(novy.GetText(CAoAutomatPrac::ZulppomKzamKod), QStringLiteral("72339"));
        EXPECT_TRUE(novy.GetText(CAoAutomatPrac::ZulppomDruhPrace).isEmpty());
        EXPECT_EQ(novy.GetText(CAoAutomatPrac::ZulpracUJmeno), QStringLiteral("Jana Nováková"));
    }
    DokumentyPracovnika::DoplnitPomer(pomer, *m_stav, 1);
    stroj.ClosePracovnik();
    EXPECT_EQ(pomer.GetText(CAoAutomatPrac::ZulppomZacDatum), QStringLiteral(" 1. 1.2005"));
    EXPECT_EQ(pomer.GetText(CAoAutomatPrac::ZulpracUJmeno), QStringLiteral("Jana Nováková"));

    const auto v = DokumentyPracovnika::Vytvorit(58001, mapa, prac, {});
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->vysledek, 1);
    EXPECT_EQ(v->cesta, m_slozka.file(QStringLiteral("Dokumenty/Smlouva-Jana_Nováková.docx")));
    EXPECT_EQ(
        v->zprava,
        QStringLiteral(
            "Formulář Smlouva, ve formátu dokumentu textového editoru, byl uložen do souboru:"));
    CAoDocx docx;
    QString chyba;
    ASSERT_TRUE(docx.Load(v->cesta, chyba));
    EXPECT_EQ(docx.GetVlastnost(QStringLiteral("ZULPRAC_UJMENO")), QStringLiteral("Jana Nováková"));

    const auto stara = DokumentyPracovnika::Vytvorit(58999, mapa, prac, {});
    ASSERT_TRUE(stara.has_value());
    EXPECT_EQ(stara->vysledek, 0);
    EXPECT_TRUE(stara->zprava.startsWith(
        QStringLiteral("Vytvoření formuláře Stará, ve formátu dokumentu textového editoru, bylo "
                       "neúspěšné!\nm_app.OpenDoc\nŠablona ")))
        << stara->zprava.toStdString();
}

} // namespace

namespace {

// The job classification of a stored relation is named from the year's code list in the
// code-list folder, in the relation page's document and in the merge database's row.
TEST_F(DokumentyPracovnikaTest, TheRelationsJobClassificationIsNamedFromTheCodeList)
{
    ASSERT_TRUE(QDir().mkpath(GetAdresarCiselniku()));
    const QString seznam = QDir(GetAdresarCiselniku()).filePath(QStringLiteral("klaskzam.xml"));
    ASSERT_FALSE(QFile::exists(seznam));
    {
        QFile soubor(seznam);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KLAS><P KOD=\"7\" "
                     "TEXT=\"Řemeslníci\"><P KOD=\"72339\" TEXT=\"Zámečníci nástrojaři\"/></P>"
                     "</KLAS>");
    }
    const qint32 id = zamestnanec({.prijmeni = "Nováková", .jmeno = "Jana", .osobniCislo = "7"});
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(id), 0);
    stroj.m_pomery.front().kzam = QStringLiteral("72339");
    ASSERT_TRUE(stroj.SavePracovnik());
    CAoAutomatPrac pomer = DokumentyPracovnika::Zaznam(*m_stav);
    DokumentyPracovnika::DoplnitPomer(pomer, *m_stav, 1);
    stroj.ClosePracovnik();
    EXPECT_EQ(pomer.GetText(CAoAutomatPrac::ZulppomKzamKod), QStringLiteral("72339"));
    EXPECT_EQ(pomer.GetText(CAoAutomatPrac::ZulppomKzamText),
              QStringLiteral("Zámečníci nástrojaři"));

    dohoda(QStringLiteral("Dohoda; 2010.docx"));
    spustitWord();
    QFile::remove(seznam);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kzam"));
        db.setDatabaseName(m_slozka.file(QStringLiteral("Export/Dohoda-2010-16012.mdb")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT zulppom_kzamkod, zulppom_kzamtext FROM PRAC_DATA")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("72339"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Zámečníci nástrojaři"));
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kzam"));
}

} // namespace
