#include "export/CBoExportSestPDF.h"

#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoNumIntervals.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/stores/CDBSestavy.h"
#include "support/FileBytes.h"
#include "support/NemennySoubor.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Writes a few bytes to the path it is asked to print to, or nothing when told to fail.
class SouborovyVystup : public CBoSestavyVystup
{
public:
    bool TiskDoPdf(quint16 kodLst, const CAoSestParam&, const QString& cesta,
                   const CBoNumIntervals& stranky) override
    {
        kod = kodLst;
        this->cesta = cesta;
        prvni = stranky.GetMin(0);
        if (!zapsat)
            return false;
        QFile soubor(cesta);
        return soubor.open(QIODevice::WriteOnly) && soubor.write("%PDF-1.4\n") > 0;
    }
    void UvolnitSestavy() override {}
    int DesignerPdf(const CAoSestParam&, const QString&, int, int) override { return 0; }

    bool zapsat = true;
    quint16 kod = 0;
    QString cesta;
    quint32 prvni = 0;
};

CAoSestParam sestava(const QString& nazev)
{
    CAoSestParam param;
    param.popis = nazev + QStringLiteral("\n01.02.2009\nLeden 2009\n");
    return param;
}

} // namespace

TEST(NazevSouboruPdfTest, ReplacesSeparatorsAndCleansTheRest)
{
    struct Pripad
    {
        const char* nazev;
        const char* vyber;
        const char* soubor;
    };
    const Pripad pripady[] = {
        {"Rekapitulace", "", "Rekapitulace.PDF"},
        // "; " to "-", " - " to "_", blanks and "/" to "_".
        {"Přehled o výši pojistného; Organizace", "", "Přehled_o_výši_pojistného-Organizace.PDF"},
        {"Dávky SSP - Doklad", "Útvar 1/2", "Dávky_SSP_Doklad-Útvar_1_2.PDF"},
        // What the replacements leave that could leave the folder or break the name.
        {"..\\..\\x", "", "_._.._x.PDF"},
        {".", "", "_.PDF"},
        {"a:b*c?", "<d>", "a_b_c_-_d_.PDF"},
    };
    for (const Pripad& pripad : pripady)
        EXPECT_EQ(NazevSouboruPdf(QString::fromUtf8(pripad.nazev), QString::fromUtf8(pripad.vyber)),
                  QString::fromUtf8(pripad.soubor))
            << pripad.nazev;
}

TEST(CBoExportSestPDFTest, FileTargetInTheExportFolder)
{
    TempFolder slozka;
    CDBSestavy data;
    bool dialog = false;
    CBoExportTxtInfo info(5, 0, 1, {}, [&dialog](CBoExportTxtInfo& nastaveni) {
        // The dialog sees the proposal: a PDF file in the data's export folder.
        dialog = nastaveni.m_cil == CBoExportTxtInfo::kPdf &&
                 nastaveni.m_soubor == QStringLiteral("Mzdová_rekapitulace.PDF");
        nastaveni.m_intervaly.Parse(QStringLiteral("2-3"));
        return true;
    });
    const QString adresar = slozka.file(QStringLiteral("export"));
    CBoExportZapisovaceZakladni zapisovace(adresar);
    const std::unique_ptr<CBoExport> zapisovac = zapisovace.Vytvor(
        CBoExportDruh::SestPDF, 5, sestava(QStringLiteral("Mzdová rekapitulace")), data, info);
    ASSERT_TRUE(zapisovac);
    EXPECT_TRUE(dialog);
    EXPECT_EQ(zapisovac->m_chyba,
              QStringLiteral("Export sestavy <Mzdová rekapitulace> nebyl proveden."));
    EXPECT_EQ(zapisovac->m_titul,
              QStringLiteral("Export sestavy <Mzdová rekapitulace> do souboru"));
    EXPECT_EQ(zapisovac->m_uspech,
              QStringLiteral("Export sestavy <Mzdová rekapitulace> byl vytvořen do souboru:"));

    SouborovyVystup vystup;
    EXPECT_EQ(zapisovac->ExportPdf(false, nullptr, &vystup), 1);
    EXPECT_EQ(vystup.kod, 5);
    EXPECT_EQ(vystup.prvni, 2U);
    EXPECT_EQ(zapisovac->m_cesta, adresar + QStringLiteral("/Mzdová_rekapitulace.PDF"));
    // Printed beside the file and moved in when complete: only the file is left.
    EXPECT_NE(vystup.cesta, zapisovac->m_cesta);
    EXPECT_EQ(readFile(zapisovac->m_cesta), QByteArray("%PDF-1.4\n"));
    EXPECT_EQ(QDir(adresar).entryList(QDir::Files),
              QStringList{QStringLiteral("Mzdová_rekapitulace.PDF")});

    // The print writes nothing: a failure, not a success without a file.
    // A failed print leaves the earlier file as it was and no partial one.
    vystup.zapsat = false;
    EXPECT_EQ(zapisovac->ExportPdf(false, nullptr, &vystup), 0);
    EXPECT_EQ(readFile(zapisovac->m_cesta), QByteArray("%PDF-1.4\n"));
    EXPECT_EQ(QDir(adresar).entryList(QDir::Files).size(), 1);
    // No writer for a report without one.
    EXPECT_FALSE(
        zapisovace.Vytvor(CBoExportDruh::Zadny, 5, sestava(QStringLiteral("R")), data, info));
}

// The clerk types the name of a document that stands in the folder and that nobody may change
// (the file system's immutable flag, which root feels too): nothing is printed, the export
// fails naming the file and why, and the document stays byte for byte as it was.
TEST(CBoExportSestPDFTest, ADocumentThatCannotBeReplacedIsRefusedBeforeThePrint)
{
    TempFolder slozka;
    CDBSestavy data;
    CBoExportTxtInfo info(5, 0, 1, {}, [](CBoExportTxtInfo& nastaveni) {
        // What the dialog's confirmation does with the name typed over the offered one.
        CBoExportTxtInfo nove(nastaveni.KodLst(), nastaveni.TypLst(), 0);
        EXPECT_EQ(nove.SetSettings(nastaveni.m_cil, QStringLiteral("rekap.pdf"),
                                   nastaveni.GetFolder(), -1, -1, {}, {}, {}, {}),
                  0);
        nastaveni.PrevzitNastaveni(nove);
        return true;
    });
    CBoExportZapisovaceZakladni zapisovace(slozka.path());
    const std::unique_ptr<CBoExport> zapisovac = zapisovace.Vytvor(
        CBoExportDruh::SestPDF, 5, sestava(QStringLiteral("Mzdová rekapitulace")), data, info);
    ASSERT_TRUE(zapisovac);
    const QString cesta = slozka.file(QStringLiteral("rekap.pdf"));
    ASSERT_TRUE(writeWholeFile(cesta, "%PDF-1.4 leden\n"));
    SouborovyVystup vystup;
    int vysledek = -1;
    {
        const NemennySoubor nemenny(cesta);
        if (!nemenny.IsValid())
            GTEST_SKIP() << "no file can be made immutable here";
        vysledek = zapisovac->ExportPdf(false, nullptr, &vystup);
    }
    EXPECT_EQ(vysledek, 0);
    EXPECT_TRUE(vystup.cesta.isEmpty());
    EXPECT_TRUE(zapisovac->m_chyba.contains(QStringLiteral("Soubor ") + cesta +
                                            QStringLiteral(" nelze přepsat (chyba: ")))
        << zapisovac->m_chyba.toStdString();
    EXPECT_EQ(readFile(cesta), QByteArray("%PDF-1.4 leden\n"));
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("rekap.pdf")});
}

TEST(CBoExportSestPDFTest, SavedPrinterTargetTakesThePrinterTextsAndWritesNoFile)
{
    CDBSestavy data;
    CBoExportTxtInfo info(5, 0, 2, QStringLiteral("2 0 80"));
    CBoExportSestPDF zapisovac(sestava(QStringLiteral("Listky")), data, info,
                               QStringLiteral("/nikam"));
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kLpt1);
    EXPECT_EQ(zapisovac.m_titul, QStringLiteral("Export sestavy <Listky> na tiskárnu"));
    EXPECT_EQ(zapisovac.m_uspech,
              QStringLiteral("Export sestavy <Listky> byl proveden na tiskárnu"));
    SouborovyVystup vystup;
    EXPECT_EQ(zapisovac.ExportPdf(false, nullptr, &vystup), 0);
    EXPECT_TRUE(vystup.cesta.isEmpty());
}

TEST(CBoExportSestPDFNazvy, EmployeeAndGroupFilesAreNamedFromTheirTexts)
{
    const QString listky = QStringLiteral("Výplatní_lístky.PDF");
    // The pay slips add the second line of the employee text after the replacements.
    EXPECT_EQ(CBoExportSestPDF::NazevPracovnika(listky, 12, QStringLiteral("Svoboda Petr.5"),
                                                QStringLiteral("Svoboda Petr\n B 2 ")),
              QStringLiteral("Výplatní_lístky-Svoboda_Petr.5_B 2.PDF"));
    EXPECT_EQ(CBoExportSestPDF::NazevPracovnika(listky, 3, QStringLiteral("Novák Jan.17"),
                                                QStringLiteral("Novák Jan\nA 1")),
              QStringLiteral("Výplatní_lístky-Novák_Jan.17.PDF"));
    // A name cannot lead out of the folder.
    EXPECT_FALSE(CBoExportSestPDF::NazevPracovnika(listky, 12, QStringLiteral("x.1"),
                                                   QStringLiteral("x\n../../etc"))
                     .contains(QLatin1Char('/')));
    EXPECT_EQ(CBoExportSestPDF::NazevSkupiny(listky, QStringLiteral("Útvar 1; Dílna\n")),
              QStringLiteral("Výplatní_lístky-Útvar_1-Dílna.PDF"));
}
