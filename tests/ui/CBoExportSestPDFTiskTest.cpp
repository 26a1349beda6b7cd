// A report printed into PDF files through the real print cycle of the report view, one per
// employee of its work table or one per page title, the files read back with pdftotext.

#include "../export/SestavyExportTest.h"
#include "../reports/ExportZaznam.h"
#include "db/recordsets/ZsestZdrav.h"
#include "export/CBoExportSestPDF.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasSestavy.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "support/FileBytes.h"
#include "support/LinkWatcher.h"
#include "support/ZaznamZruseni.h"
#include "ui/CUiSestavyVystup.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The health insurers' list (report 3) in small: a page per (employee, insurer) row, titled by
// the insurer, of the one employee when the export names one; its pages landscape when asked.
class PdfPojistovny : public CBoSestava
{
public:
    PdfPojistovny(quint16 kod, const CAoSestParam& param, bool naSirku)
        : CBoSestava(kod, param), m_naSirku(naSirku)
    {
    }
    int BuildPages() override
    {
        static const std::pair<qint32, const char*> radky[] = {
            {17, "111 VZP"}, {17, "111 VZP"}, {5, "201 VoZP"}, {5, "201 VoZP"}, {17, "111 VZP"}};
        int pocet = 0;
        m_pracovnici.clear();
        for (const auto& [pracovnik, pojistovna] : radky) {
            if (Param().expInfo.m_hodnota != 0 && Param().expInfo.m_hodnota != pracovnik)
                continue;
            m_definice.AddStrana(m_naSirku ? 0 : 1, 0, {}, {}, 0, {},
                                 QString::fromLatin1(pojistovna));
            m_definice.Aktualni()->m_prenasenyTitul = QString::fromLatin1(pojistovna);
            m_pracovnici.push_back(pracovnik);
            ++pocet;
        }
        return pocet;
    }
    void DrawPage(CAoTiskInfo& info) override
    {
        const CAoSestStrana* strana = GetTiskStrana(&info);
        const int i = info.m_nCurPage - 1;
        m_print->TextLeft(200, -500,
                          QStringLiteral("Pracovnik %1 pojistovna %2")
                              .arg(m_pracovnici.at(std::size_t(i)))
                              .arg(strana ? strana->m_prenasenyTitul : QString()),
                          0, 0);
    }

private:
    bool m_naSirku;
    std::vector<qint32> m_pracovnici;
};

class CBoExportSestPDFTiskTest : public SestavyExportTest
{
protected:
    void SetUp() override
    {
        SestavyExportTest::SetUp();
        // Employee 17 insured twice (two insurers' rows), 5 once: each is one file.
        std::vector<CAoZdravRadek> radky(3);
        radky[0].pracovnik_id = 17;
        radky[0].zdravpoj_id = 111;
        radky[0].uplne_jmeno = QStringLiteral("Novák Jan\nA 1");
        radky[1].pracovnik_id = 17;
        radky[1].zdravpoj_id = 201;
        radky[1].uplne_jmeno = QStringLiteral("Novák Jan\nA 1");
        radky[2].pracovnik_id = 5;
        radky[2].zdravpoj_id = 201;
        radky[2].uplne_jmeno = QStringLiteral("Svoboda Petr\nB 2");
        CDBSestavyZdrav(m_sestavy).WriteZdrav(2, radky);
    }

    // Exports report 3 with the split of the settings dialog (0, 1 or 2), stepping `prubeh`.
    int export_(int rozdeleni, bool naSirku = false, quint16 kod = 3, const QString& slozka = {},
                CDaoProgress* prubeh = nullptr, std::function<bool(const QString&)> otazka = {})
    {
        CZulpasSestavy sestavy([naSirku](quint16 kod, const CAoSestParam& p) {
            return std::make_unique<PdfPojistovny>(kod, p, naSirku);
        });
        CUiSestavyVystup vystup(sestavy);
        CBoExportTxtInfo info(kod, 0, 1, {}, [rozdeleni](CBoExportTxtInfo& nastaveni) {
            nastaveni.m_rozdeleni = rozdeleni;
            return true;
        });
        CAoSestParam param;
        param.kod_data = 2;
        param.popis = QStringLiteral("Zdravotní pojištění\n\nBřezen 2010");
        CBoExportZapisovaceZakladni zapisovace(slozka.isEmpty() ? m_slozka.path() : slozka);
        const std::unique_ptr<CBoExport> zapis =
            zapisovace.Vytvor(CBoExportDruh::SestPDF, kod, param, m_sestavy, info);
        if (otazka)
            zapis->SetOverwriteQuestion(std::move(otazka));
        const int vysledek = zapis->ExportPdf(false, prubeh, &vystup);
        m_cesta = zapis->m_cesta;
        m_chyba = zapis->m_chyba;
        m_zrusitelny = zapis->IsZrusitelny();
        return vysledek;
    }

    QStringList soubory() const { return QDir(m_slozka.path()).entryList(QDir::Files, QDir::Name); }
    QString text(const QString& soubor, int strana) const
    {
        return dukaz::textStrany(m_slozka.file(soubor), strana);
    }

    QString m_cesta;
    QString m_chyba;
    bool m_zrusitelny = false;
};

} // namespace

// Another user of a shared folder who replaces every new name there by a link gets nothing of
// the report: the printer writes each document in a private folder of the program's own, from
// where it is moved onto its name whole.
TEST_F(CBoExportSestPDFTiskTest, AWatcherOfASharedFolderGetsNothingOfTheDocuments)
{
    LinkWatcher cizi;
    ASSERT_TRUE(cizi.IsValid());
    for (int i = 0; i < 10; ++i)
        for (const int rozdeleni : {0, 1, 2})
            export_(rozdeleni, false, 3, cizi.Slozka());
    cizi.Zastavit();
    EXPECT_GT(cizi.Nahrazeno(), 0);
    EXPECT_EQ(cizi.Ziskane(), QStringList());
}

TEST_F(CBoExportSestPDFTiskTest, OneFilePerEmployeeOfTheWorkTable)
{
    ASSERT_EQ(export_(1), 1);
    // The driver names the folder.
    EXPECT_EQ(m_cesta, m_slozka.path() + QLatin1Char('/'));
    // Employee 17's two insurer rows are one employee; the files are named by the first line
    // of the name, a full stop and the id.
    const QString novak = QStringLiteral("Zdravotní_pojištění-Novák_Jan.17.PDF");
    const QString svoboda = QStringLiteral("Zdravotní_pojištění-Svoboda_Petr.5.PDF");
    EXPECT_EQ(soubory(), (QStringList{novak, svoboda}));
    ASSERT_EQ(dukaz::pocetStranPdf(m_slozka.file(novak)), 3);
    EXPECT_EQ(text(novak, 3), QStringLiteral("Pracovnik 17 pojistovna 111 VZP"));
    ASSERT_EQ(dukaz::pocetStranPdf(m_slozka.file(svoboda)), 2);
    EXPECT_EQ(text(svoboda, 1), QStringLiteral("Pracovnik 5 pojistovna 201 VoZP"));
}

TEST_F(CBoExportSestPDFTiskTest, OneFilePerPageTitleAndATitleMetAgainContinuesItsFile)
{
    ASSERT_EQ(export_(2), 1);
    EXPECT_EQ(m_cesta, m_slozka.path() + QLatin1Char('/'));
    const QString vzp = QStringLiteral("Zdravotní_pojištění-111_VZP.PDF");
    const QString vozp = QStringLiteral("Zdravotní_pojištění-201_VoZP.PDF");
    EXPECT_EQ(soubory(), (QStringList{vzp, vozp}));
    // Pages A, A, B, B, A: pages 1, 2 and 5 in the first file, 3 and 4 in the second.
    ASSERT_EQ(dukaz::pocetStranPdf(m_slozka.file(vzp)), 3);
    EXPECT_EQ(text(vzp, 3), QStringLiteral("Pracovnik 17 pojistovna 111 VZP"));
    ASSERT_EQ(dukaz::pocetStranPdf(m_slozka.file(vozp)), 2);
    EXPECT_EQ(text(vozp, 2), QStringLiteral("Pracovnik 5 pojistovna 201 VoZP"));
}

// A group's file that is there already is replaced only when the clerk says so, as every other
// export asks: declined, the run fails and the old file stays as it was.
TEST_F(CBoExportSestPDFTiskTest, AGroupsFileThatIsThereIsReplacedOnlyWhenTheClerkSaysSo)
{
    const QString vozp = m_slozka.file(QStringLiteral("Zdravotní_pojištění-201_VoZP.PDF"));
    {
        QFile stary(vozp);
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("stary");
    }
    QStringList otazky;
    EXPECT_EQ(export_(2, false, 3, {}, nullptr,
                      [&otazky](const QString& text) {
                          otazky << text;
                          return false;
                      }),
              0);
    EXPECT_EQ(otazky, QStringList{QStringLiteral(
                          "Export do souboru\nSoubor již existuje, chcete jej přepsat?")});
    EXPECT_EQ(readFile(vozp), QByteArray("stary"));
    EXPECT_EQ(export_(2, false, 3, {}, nullptr, [](const QString&) { return true; }), 1);
    EXPECT_EQ(dukaz::pocetStranPdf(vozp), 2);
}

// A split's files go onto their places together at the end: a Cancel pressed after the first
// file leaves the files of an earlier run as they were and nothing of this run in the folder;
// a run to its end replaces them.
TEST_F(CBoExportSestPDFTiskTest, ACancelledSplitLeavesTheEarlierFilesAndNothingOfItsOwn)
{
    const struct
    {
        int rozdeleni;
        QStringList soubory;
    } pripady[] = {
        {1,
         {QStringLiteral("Zdravotní_pojištění-Novák_Jan.17.PDF"),
          QStringLiteral("Zdravotní_pojištění-Svoboda_Petr.5.PDF")}},
        {2,
         {QStringLiteral("Zdravotní_pojištění-111_VZP.PDF"),
          QStringLiteral("Zdravotní_pojištění-201_VoZP.PDF")}},
    };
    const auto vse = [this] {
        return QDir(m_slozka.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.rozdeleni);
        for (const QString& soubor : vse())
            ASSERT_TRUE(QFile::remove(m_slozka.file(soubor)));
        for (const QString& soubor : pripad.soubory) {
            QFile drivejsi(m_slozka.file(soubor));
            ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
            drivejsi.write("earlier");
        }
        QStringList zaznam;
        ZaznamZruseni zruseni(zaznam, 1);
        EXPECT_EQ(export_(pripad.rozdeleni, false, 3, {}, &zruseni), 0);
        EXPECT_TRUE(m_zrusitelny);
        // The window's messages name the employee being printed; the bar's steps matter here.
        zaznam.removeIf([](const QString& z) { return z.startsWith(QStringLiteral("msg ")); });
        EXPECT_EQ(zaznam, (QStringList{QStringLiteral("range 0 2"), QStringLiteral("step"),
                                       QStringLiteral("cancel")}));
        EXPECT_TRUE(m_chyba.endsWith(
            QStringLiteral("\nExport byl zrušen; dříve zapsané soubory zůstaly beze změny.")))
            << m_chyba.toStdString();
        EXPECT_EQ(vse(), pripad.soubory);
        for (const QString& soubor : pripad.soubory)
            EXPECT_EQ(readFile(m_slozka.file(soubor)), QByteArray("earlier"))
                << soubor.toStdString();

        zaznam.clear();
        ZaznamZruseni bezZruseni(zaznam, 0);
        EXPECT_EQ(export_(pripad.rozdeleni, false, 3, {}, &bezZruseni), 1) << m_chyba.toStdString();
        EXPECT_EQ(zaznam.count(QStringLiteral("step")), 2);
        EXPECT_EQ(vse(), pripad.soubory);
        for (const QString& soubor : pripad.soubory)
            EXPECT_GE(dukaz::pocetStranPdf(m_slozka.file(soubor)), 2) << soubor.toStdString();
    }
}

// A failure part-way keeps the split's files finished before it: a folder standing under the
// second file's name stops the run at that file, the first is saved, nothing else is left.
TEST_F(CBoExportSestPDFTiskTest, AFailedFileOfASplitKeepsTheFilesFinishedBeforeIt)
{
    const struct
    {
        int rozdeleni;
        QString hotovy;
        QString prekazka;
    } pripady[] = {
        // Employees in the order of their ids: 5 before 17.
        {1, QStringLiteral("Zdravotní_pojištění-Svoboda_Petr.5.PDF"),
         QStringLiteral("Zdravotní_pojištění-Novák_Jan.17.PDF")},
        {2, QStringLiteral("Zdravotní_pojištění-111_VZP.PDF"),
         QStringLiteral("Zdravotní_pojištění-201_VoZP.PDF")},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.rozdeleni);
        QDir slozka(m_slozka.path());
        for (const QString& soubor : slozka.entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(slozka.filePath(soubor)));
        for (const QString& podslozka : slozka.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ASSERT_TRUE(QDir(slozka.filePath(podslozka)).removeRecursively());
        ASSERT_TRUE(slozka.mkdir(pripad.prekazka));
        EXPECT_EQ(export_(pripad.rozdeleni), 0);
        EXPECT_TRUE(m_chyba.contains(pripad.prekazka)) << m_chyba.toStdString();
        // The message says the export was not finished, and what of it stays.
        const QStringList radky = m_chyba.split(u'\n');
        EXPECT_EQ(radky.front(), QStringLiteral("Export sestavy <Zdravotní pojištění> nebyl "
                                                "dokončen."))
            << m_chyba.toStdString();
        EXPECT_EQ(radky.back(),
                  QStringLiteral("Dokumenty zapsané před chybou zůstaly uloženy ve složce %1: 1. "
                                 "Dokument %2 a další po něm zapsány nebyly.")
                      .arg(QDir::toNativeSeparators(m_slozka.path()), pripad.prekazka));
        QStringList ocekavane{pripad.hotovy, pripad.prekazka};
        ocekavane.sort();
        EXPECT_EQ(
            slozka.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            ocekavane);
        EXPECT_GE(dukaz::pocetStranPdf(m_slozka.file(pripad.hotovy)), 2);
    }
}

// The size of a page of the file as pdfinfo reads it: width and height.
std::pair<double, double> rozmerStrany(const QString& cesta, int strana)
{
    QProcess info;
    const QString cislo = QString::number(strana);
    info.start(QStringLiteral("pdfinfo"),
               {QStringLiteral("-f"), cislo, QStringLiteral("-l"), cislo, cesta});
    if (!info.waitForFinished(20000))
        return {};
    const QString vystup = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression rozmer(
        QStringLiteral("Page\\s+%1 size:\\s+([0-9.]+) x ([0-9.]+)").arg(strana));
    const QRegularExpressionMatch shoda = rozmer.match(vystup);
    return shoda.hasMatch() ? std::pair(shoda.captured(1).toDouble(), shoda.captured(2).toDouble())
                            : std::pair(0.0, 0.0);
}

TEST_F(CBoExportSestPDFTiskTest, OneFileOfEveryPageWithALandscapeFirstPage)
{
    ASSERT_EQ(export_(0, true), 1);
    const QString soubor = QStringLiteral("Zdravotní_pojištění.PDF");
    EXPECT_EQ(m_cesta, m_slozka.file(soubor));
    EXPECT_EQ(soubory(), QStringList{soubor});
    ASSERT_EQ(dukaz::pocetStranPdf(m_cesta), 5);
    // The first page is wider than high, like the others.
    const auto [sirka, vyska] = rozmerStrany(m_cesta, 1);
    EXPECT_GT(sirka, vyska);
    EXPECT_GT(vyska, 0.0);
}

TEST_F(CBoExportSestPDFTiskTest, ReportThirteenIsLandscapeWhateverItsPagesSay)
{
    ASSERT_EQ(export_(0, false, 13), 1);
    for (int strana : {1, 5}) {
        const auto [sirka, vyska] = rozmerStrany(m_cesta, strana);
        EXPECT_GT(sirka, vyska) << strana;
    }
    // Report 3 keeps its portrait pages.
    QFile::remove(m_cesta);
    ASSERT_EQ(export_(0, false, 3), 1);
    const auto [sirka, vyska] = rozmerStrany(m_cesta, 1);
    EXPECT_LT(sirka, vyska);
}
