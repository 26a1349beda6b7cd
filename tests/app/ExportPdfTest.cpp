// A report exported to PDF end to end: the PDF driver, the PDF writer and the report view's
// print cycle write a real file, which is read back.
#include "../reports/ExportZaznam.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/CZulpasExportPDF.h"
#include "reports/CZulpasSestavy.h"
#include "reports/stores/CDBSestavy.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyVystup.h"

#include <QDir>
#include <QFile>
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

// A report that has no page and knows why.
class BezStran : public CBoSestava
{
public:
    using CBoSestava::CBoSestava;
    int BuildPages() override { return 0; }
    QString GetDuvodBezStran() const override
    {
        return QStringLiteral("V měsíci není žádná výplata v hotovosti.");
    }
};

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
        dukaz::ExportOkno okno;
        okno.stranky = QString::fromLatin1(stranky);
        CAoSestParam& param = definice[80];
        param.kod_data = 80;
        param.popis = QStringLiteral("Přehled o pojistném; Zaměstnanci\n\nLeden 2009\n");
        CZulpasExportPDF(definice, okno, zapisovace)
            .Run(80, true, param, data, vystup, true, true, true, 1);
        ASSERT_EQ(okno.zpravy,
                  QStringList{QStringLiteral("Export sestavy <Přehled o pojistném; Zaměstnanci> "
                                             "byl vytvořen do souboru:")});
        EXPECT_EQ(okno.soubory.value(0),
                  QDir(adresar).filePath(QStringLiteral("Přehled_o_pojistném-Zaměstnanci.PDF")));
        EXPECT_EQ(dukaz::pocetStranPdf(okno.soubory.value(0)), pocet) << stranky;
        // The reports built for the export are released with it.
        EXPECT_EQ(sestavy.GetCount(), 0);
        QFile::remove(okno.soubory.value(0));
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
    dukaz::ExportOkno okno;
    CAoSestParam& param = definice[5];
    param.popis = QStringLiteral("Rekapitulace\n");
    CZulpasExportPDF(definice, okno, zapisovace)
        .Run(5, true, param, data, vystup, true, true, true, 1);
    // The failure text, then on its own line why: the file could not be made in that place.
    ASSERT_EQ(okno.zpravy.size(), 1);
    const QStringList radky = okno.zpravy[0].split(u'\n');
    ASSERT_EQ(radky.size(), 2) << okno.zpravy[0].toStdString();
    EXPECT_EQ(radky[0], QStringLiteral("Export sestavy <Rekapitulace> nebyl proveden."));
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("Nelze otevřít soubor ") + adresar))
        << radky[1].toStdString();
    EXPECT_TRUE(okno.soubory.isEmpty());
}

// A report without a page writes no file, and the failure says on a line of its own the
// reason the report gives.
TEST(ExportPdfTest, AReportWithoutPagesSaysWhyNothingWasExported)
{
    TempFolder slozka;
    const QString adresar = slozka.file(QStringLiteral("export"));
    CZulpasSestavy sestavy([](quint16 kod, const CAoSestParam& param) {
        return std::make_unique<BezStran>(kod, param);
    });
    CUiSestavyVystup vystup(sestavy);
    CBoExportZapisovaceZakladni zapisovace(adresar);
    CDBSestavy data;
    CAoSestParamMap definice;
    dukaz::ExportOkno okno;
    CAoSestParam& param = definice[16];
    param.popis = QStringLiteral("Výplatní listina s výčetkou\n");
    CZulpasExportPDF(definice, okno, zapisovace)
        .Run(16, true, param, data, vystup, true, true, true, 1);
    EXPECT_EQ(okno.zpravy,
              QStringList{QStringLiteral("Export sestavy <Výplatní listina s výčetkou> nebyl "
                                         "proveden.\nV měsíci není žádná výplata v hotovosti.")});
    EXPECT_TRUE(okno.soubory.isEmpty());
    EXPECT_TRUE(QDir(adresar).entryList(QDir::Files).isEmpty());
}
