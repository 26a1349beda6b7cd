// Where the XML filings are proposed: the data set's folder for print files, not the folder of
// its archives, for every writer the XML export driver picks by the report.

#include "SestavyExportTest.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/ExportVolba.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class XmlVystupSlozkaTest : public SestavyExportTest
{
};

TEST_F(XmlVystupSlozkaTest, EveryFilingIsProposedInThePrintFolder)
{
    TempFolder archiv;
    const QString tisk = QDir(m_slozka.path()).filePath(QStringLiteral("Tisk"));
    m_sestavy.SetSlozkaTisku(tisk);
    // As the report screens set them up: the archive folder is the writers' export folder.
    CBoExportZapisovaceZakladni zapisovace(archiv.path());
    struct Pripad
    {
        quint16 kodLst;
        qint16 kodData;
    };
    // Premium overview, health-insurer overview and notice, employment notices, registration,
    // pay slips, the tax statements' records, both record-sheet kinds.
    const Pripad pripady[] = {{80, 0}, {92, 0}, {4, 0},  {28, 0}, {81, 0}, {90, 0},
                              {0, 34}, {12, 0}, {64, 0}, {65, 0}, {66, 0}, {67, 0},
                              {68, 0}, {69, 0}, {70, 0}, {0, 29}, {0, 35}, {0, 84}};
    for (const Pripad& pripad : pripady) {
        CAoSestParam param;
        param.kod_data = pripad.kodData;
        param.obdobiOd = param.obdobiDo = CAoObdobi(1, 2010);
        const CBoExportVolba volba = VyberExportXml(pripad.kodLst, param);
        ASSERT_NE(volba.druh, CBoExportDruh::Zadny) << pripad.kodLst << "/" << pripad.kodData;
        CBoExportTxtInfo info(pripad.kodLst, 0, 1, {}, [](CBoExportTxtInfo&) { return true; });
        const std::unique_ptr<CBoExport> zapis =
            zapisovace.Vytvor(volba.druh, pripad.kodLst, param, m_sestavy, info);
        ASSERT_TRUE(zapis) << pripad.kodLst << "/" << pripad.kodData;
        EXPECT_EQ(info.m_adresar, tisk) << pripad.kodLst << "/" << pripad.kodData;
    }
}

} // namespace
