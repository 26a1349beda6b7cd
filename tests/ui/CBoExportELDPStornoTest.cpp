// The older record sheets' data file DATA.DEL written through the text export's driver, with the
// program's own progress window: its Storno stops the export at the next sheet and the file
// written before stays as it was.

#include "../reports/Eldp04Fixture.h"
#include "common/DatumInline.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CZulpasExport.h"
#include "support/StornoPrubehu.h"
#include "support/TempFolder.h"
#include "ui/CUiExportOkno.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The export's own windows, the progress window among them, but for the messages, the settings
// (a file in the print folder) and the exported-file dialog, which are recorded.
class ZaznamOkna : public CUiExportOkno
{
public:
    ZaznamOkna() : CUiExportOkno(CBoFormKontext{}) {}
    void Zprava(const QString& text) override { zpravy << text; }
    void Upozorneni(const QString& text) override { zpravy << text; }
    void ExportovanySoubor(const QString& text, const QString& cesta, bool) override
    {
        zpravy << text;
        soubory << cesta;
    }
    bool NastaveniExportu(CBoExportTxtInfo&) override { return true; }
    QString UlozenyCil(quint16) override { return {}; }

    QStringList zpravy;
    QStringList soubory;
};

class CBoExportELDPStornoTest : public Eldp04Fixture
{
protected:
    void SetUp() override
    {
        Eldp04Fixture::SetUp();
        m_sestavy.SetSlozkaTisku(m_slozka.path());
    }

    // The export as the report view starts it.
    void exportovat(ZaznamOkna& okno)
    {
        CAoSestParamMap definice;
        CAoSestParam& param = definice[kLstEldp04];
        param.kod_data = CBoZdrojELDP04::kKodData;
        param.popis = QStringLiteral("Evidenční listy\n");
        CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
        CZulpasExport(definice, okno, zapisovace)
            .Run(kLstEldp04, true, param, m_sestavy, true, true, true, 1);
    }

    QByteArray obsah() const
    {
        QFile soubor(m_slozka.file(QStringLiteral("DATA.DEL")));
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(none)");
    }

    QStringList vSlozce() const
    {
        return QDir(m_slozka.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TempFolder m_slozka;
};

} // namespace

TEST_F(CBoExportELDPStornoTest, StornoAfterTheFirstSheetLeavesTheEarlierFileAsItWas)
{
    zamestnanec({"Adámek", "8001011234", InitDatum(2005, 1, 1)});
    zamestnanec({"Bednář", "7512310019", InitDatum(2005, 1, 1)});
    zamestnanec({"Cibulka", "7001010005", InitDatum(2005, 1, 1)});
    spustit();
    {
        QFile drivejsi(m_slozka.file(QStringLiteral("DATA.DEL")));
        ASSERT_TRUE(drivejsi.open(QIODevice::WriteOnly));
        drivejsi.write("drivejsi\r\n");
    }

    // Storno clicked once the bar shows the first of the three sheets written.
    ZaznamOkna okno;
    const StornoPrubehu storno(1);
    exportovat(okno);
    EXPECT_TRUE(storno.stisknuto);
    EXPECT_EQ(okno.zpravy, QStringList{QStringLiteral(
                               "Export <Evidenčních listů důchodového pojištění> nebyl proveden.\n"
                               "Export byl zrušen; dříve zapsaný soubor zůstal beze změny.")});
    EXPECT_EQ(obsah(), QByteArray("drivejsi\r\n"));
    EXPECT_EQ(vSlozce(), QStringList{QStringLiteral("DATA.DEL")});

    // Not stopped, the export writes the line of names and a line for each sheet.
    ZaznamOkna dokonceno;
    exportovat(dokonceno);
    EXPECT_EQ(dokonceno.soubory, QStringList{m_slozka.file(QStringLiteral("DATA.DEL"))});
    EXPECT_EQ(obsah().count("\r\n"), 4);
    EXPECT_TRUE(obsah().startsWith("pgnum\tpgcnt\t")) << obsah().left(40).toStdString();
}
