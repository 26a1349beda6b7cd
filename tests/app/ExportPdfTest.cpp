// A report exported to PDF end to end: the PDF driver, the PDF writer and the report view's
// print cycle write a real file, which is read back.
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasExportPDF.h"
#include "reports/CZulpasSestavy.h"
#include "reports/stores/CDBSestavy.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyVystup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A report of three pages, each with its header and the page's number in the body.
class TriStrany : public CBoSestava
{
public:
    using CBoSestava::CBoSestava;
    int BuildPages() override { return 3; }
    void DrawPage(CAoTiskInfo& info) override
    {
        DrawHlavicka(info);
        m_print->SelectFont(12);
        m_print->TextLeft(200, -600, QStringLiteral("Strana %1").arg(info.m_nCurPage), 0, 0);
    }
};

class PdfOkno : public CBoExportOkno
{
public:
    class Prubeh : public CBoExportPrubeh
    {
    public:
        void Otevrit() override {}
        void SetMessage(const QString&) override {}
        void SetStep(int) override {}
        void SetRange(int, int) override {}
        void StepIt() override {}
        void StepToEnd() override {}
        CDaoProgress* Progress() override { return nullptr; }
    };

    void Zprava(const QString& text) override { zpravy << text; }
    void Upozorneni(const QString& text) override { zpravy << text; }
    void ExportovanySoubor(const QString& text, const QString& cesta, bool) override
    {
        zpravy << text;
        soubor = cesta;
    }
    std::unique_ptr<CBoExportPrubeh> Prubeh(const QString&) override
    {
        return std::make_unique<class Prubeh>();
    }
    bool NastaveniExportu(CBoExportTxtInfo& info) override
    {
        info.m_intervaly.Parse(stranky);
        return true;
    }
    QString UlozenyCil(quint16) override { return {}; }

    QStringList zpravy;
    QString soubor;
    QString stranky;
};

int pocetStran(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray obsah = soubor.readAll();
    if (!obsah.startsWith("%PDF-"))
        return -1;
    static const QRegularExpression strana(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(obsah).count(strana));
}

} // namespace

TEST(ExportPdfTest, AReportIsPrintedIntoAFileNamedAfterIt)
{
    TempFolder slozka;
    const QString adresar = slozka.file(QStringLiteral("export"));
    CZulpasSestavy sestavy([](quint16 kod, const CAoSestParam& param) {
        return std::make_unique<TriStrany>(kod, param);
    });
    CUiSestavyVystup vystup(sestavy);
    CBoExportZapisovaceZakladni zapisovace(adresar);
    CDBSestavy data;
    CAoSestParamMap definice;

    // Every page, then the pages 2 to 3 the settings chose.
    const std::pair<const char*, int> pripady[] = {{"", 3}, {"2-3", 2}};
    for (const auto& [stranky, pocet] : pripady) {
        PdfOkno okno;
        okno.stranky = QString::fromLatin1(stranky);
        CAoSestParam& param = definice[80];
        param.kod_data = 80;
        param.popis = QStringLiteral("Přehled o pojistném; Zaměstnanci\n\nLeden 2009\n");
        CZulpasExportPDF(definice, okno, zapisovace)
            .Run(80, true, param, data, vystup, true, true, true, 1);
        ASSERT_EQ(okno.zpravy,
                  QStringList{QStringLiteral("Export sestavy <Přehled o pojistném; Zaměstnanci> "
                                             "byl vytvořen do souboru:")});
        EXPECT_EQ(okno.soubor,
                  QDir(adresar).filePath(QStringLiteral("Přehled_o_pojistném-Zaměstnanci.PDF")));
        EXPECT_EQ(pocetStran(okno.soubor), pocet) << stranky;
        // The reports built for the export are released with it.
        EXPECT_EQ(sestavy.GetCount(), 0);
        QFile::remove(okno.soubor);
    }
}

TEST(ExportPdfTest, AFolderThatCannotBeMadeIsAFailureShownToTheUser)
{
    TempFolder slozka;
    // A file where the export folder should be.
    const QString adresar = slozka.file(QStringLiteral("soubor"));
    QFile prekazka(adresar);
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    CZulpasSestavy sestavy([](quint16 kod, const CAoSestParam& param) {
        return std::make_unique<TriStrany>(kod, param);
    });
    CUiSestavyVystup vystup(sestavy);
    CBoExportZapisovaceZakladni zapisovace(adresar);
    CDBSestavy data;
    CAoSestParamMap definice;
    PdfOkno okno;
    CAoSestParam& param = definice[5];
    param.popis = QStringLiteral("Rekapitulace\n");
    CZulpasExportPDF(definice, okno, zapisovace)
        .Run(5, true, param, data, vystup, true, true, true, 1);
    EXPECT_EQ(okno.zpravy,
              QStringList{QStringLiteral("Export sestavy <Rekapitulace> nebyl proveden.")});
    EXPECT_TRUE(okno.soubor.isEmpty());
}
