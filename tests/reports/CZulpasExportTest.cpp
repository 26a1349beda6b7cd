/*
 * Tests how an export writer is chosen for a report and how the drivers run it, with recording
 * doubles in place of windows, writers and output. The choice functions are checked against tables
 * of report id, data code and list type. In the driver tests the window double, the writer
 * factory, the writer and the output append to one shared list of events, so a single comparison
 * shows the order of warning, dialog, progress window, export, message and destruction. The last
 * fixture adds a database, where the stored format of a payment medium decides the writer.
 */
#include "reports/CZulpasExport.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/CAoPlatebniMedium.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportOkno.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoExportZapisovace.h"
#include "reports/CBoSestavyVystup.h"
#include "reports/CZulpasExportDWH.h"
#include "reports/CZulpasExportPDF.h"
#include "reports/CZulpasExportXLS.h"
#include "reports/CZulpasExportXML.h"
#include "reports/ExportVolba.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using D = CBoExportDruh;

// The windows of a run as a list of events, with the answer of the settings dialog.
class ZaznamOkna : public CBoExportOkno
{
public:
    // Window and progress receiver in one object: Progress() returns the object itself, so the
    // steps land in the same list as the opening and the closing. It keeps a reference to that
    // list and must not outlive it.
    class Prubeh : public CBoExportPrubeh, public CDaoProgress
    {
    public:
        // These three leave no event, so the expected lists say nothing about whether they were
        // called.
        void Create(int, const QString&) override {}
        void BeginWaitCursor() override {}
        void EndWaitCursor() override {}
        explicit Prubeh(QStringList& udalosti) : m_udalosti(udalosti) {}
        // Recorded in the destructor, so the list shows the moment the driver lets go of the
        // window, also when an exception ends the run.
        ~Prubeh() override { m_udalosti << QStringLiteral("prubeh konec"); }
        void Otevrit() override { m_udalosti << QStringLiteral("prubeh"); }
        void SetMessage(const QString& text) override { m_udalosti << "zprava prubehu " + text; }
        void SetStep(int krok) override { m_udalosti << QStringLiteral("krok %1").arg(krok); }
        void SetRange(int od, int po) override
        {
            m_udalosti << QStringLiteral("rozsah %1-%2").arg(od).arg(po);
        }
        void StepIt() override { m_udalosti << QStringLiteral("StepIt"); }
        void StepToEnd() override { m_udalosti << QStringLiteral("StepToEnd"); }
        CDaoProgress* Progress() override { return this; }

    private:
        QStringList& m_udalosti;
    };

    void Zprava(const QString& text) override { udalosti << "zprava " + text; }
    void Upozorneni(const QString& text) override { udalosti << "upozorneni " + text; }
    void ExportovanySoubor(const QString& text, const QString& cesta, bool programy) override
    {
        udalosti << QStringLiteral("soubor %1 %2 %3")
                        .arg(text, cesta, programy ? QStringLiteral("+") : QStringLiteral("-"));
    }
    // Making the window and opening it are separate events: "titul" comes from here, "prubeh" from
    // Otevrit().
    std::unique_ptr<CBoExportPrubeh> Prubeh(const QString& titul) override
    {
        udalosti << "titul " + titul;
        // The word class is needed: inside ZaznamOkna the method Prubeh hides the nested class of
        // the same name.
        return std::make_unique<class Prubeh>(udalosti);
    }
    // Puts the pages of the test into the export settings before answering, so the intervals are
    // parsed even when the answer is a cancel.
    bool NastaveniExportu(CBoExportTxtInfo& info) override
    {
        udalosti << QStringLiteral("dialog");
        info.m_intervaly.Parse(stranky);
        return potvrdit;
    }
    QString UlozenyCil(quint16 kodLst) override
    {
        udalosti << QStringLiteral("ulozeny cil %1").arg(kodLst);
        return ulozenyCil;
    }

    QStringList udalosti;
    // False plays a user who cancels the settings dialog.
    bool potvrdit = true;
    QString stranky;
    QString ulozenyCil;
};

// A writer that shows the settings dialog as every writer's constructor does, writes nothing
// and answers the export with a set result.
class ZkusebniExport : public CBoExport
{
public:
    // The dialog runs during construction, and a constructor returns no result, so a driver can
    // learn of a cancel only after the writer exists. That is why a cancelled run still shows the
    // writer being made and destroyed.
    ZkusebniExport(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                   int vysledek, QStringList& udalosti, bool hodit)
        : CBoExport(param, data, info), m_vysledek(vysledek), m_udalosti(udalosti), m_hodit(hodit)
    {
        m_info.DoExportDialog();
        m_titul = QStringLiteral("T");
        m_uspech = QStringLiteral("OK");
        m_chyba = QStringLiteral("CHYBA");
        // Set after the dialog, so the messages name vystup.txt whatever the dialog left there.
        // The path below is worked out from this name and needs it first.
        m_info.m_soubor = QStringLiteral("vystup.txt");
        m_cesta = m_info.GetFilePath(m_info.m_soubor, false);
    }
    ~ZkusebniExport() override { m_udalosti << QStringLiteral("zapisovac konec"); }

    int ExportTxt(bool disketa, CDaoProgress*) override { return zapis("text", disketa); }
    int ExportXml(bool disketa, CDaoProgress*) override { return zapis("xml", disketa); }
    int ExportPdf(bool disketa, CDaoProgress*, CBoSestavyVystup*) override
    {
        return zapis("pdf", disketa);
    }
    int WriteDwh(bool disketa, CDaoProgress*, CBoSestavyVystup*) override
    {
        return zapis("dwh", disketa);
    }

private:
    // Shared end of the four export methods. It records the format, the three pay-out flags as
    // digits and whether the writer holds a progress window: "zaplaty 001" means that only the
    // third flag is set.
    int zapis(const char* format, bool disketa)
    {
        // The two-argument arg() fills %1 and %2 together; each later call fills the lowest marker
        // left, so the calls must keep this order.
        m_udalosti << QStringLiteral("export %1%2 zaplaty %3%4%5 prubeh %6")
                          .arg(QString::fromLatin1(format),
                               disketa ? QStringLiteral(" disketa") : QString())
                          .arg(m_info.m_zalohy)
                          .arg(m_info.m_cast1)
                          .arg(m_info.m_cast2)
                          .arg(m_prubeh ? "ulozen" : "-");
        // Thrown after the event is recorded, so a failing export is still seen to have started.
        if (m_hodit)
            throw std::runtime_error("zapis selhal");
        return m_vysledek;
    }

    int m_vysledek;
    // The destructor still writes to this list, so it must outlive the writer.
    QStringList& m_udalosti;
    bool m_hodit;
};

// Writer factory that notes each requested kind in zvoleno, as the event text does not name it.
// Its public fields set how the next writer behaves.
class ZaznamZapisovacu : public CBoExportZapisovace
{
public:
    explicit ZaznamZapisovacu(QStringList& udalosti) : m_udalosti(udalosti) {}

    std::unique_ptr<CBoExport> Vytvor(CBoExportDruh druh, quint16, const CAoSestParam& param,
                                      CDBSestavy& data, CBoExportTxtInfo& info) override
    {
        zvoleno.push_back(druh);
        m_udalosti << QStringLiteral("zapisovac");
        // A null result plays a kind for which the program has no writer; the request has been
        // recorded by then.
        if (!mame)
            return nullptr;
        return std::make_unique<ZkusebniExport>(param, data, info, vysledek, m_udalosti, hodit);
    }

    // Grows over several runs until a test clears it.
    std::vector<CBoExportDruh> zvoleno;
    // 1 is what the drivers take as success; the failure tests set 0 and 2.
    int vysledek = 1;
    bool mame = true;
    bool hodit = false;

private:
    QStringList& m_udalosti;
};

// Output double for the PDF and data warehouse drivers. Releasing the reports and printing through
// the designer leave events, while TiskDoPdf succeeds without one.
class ZaznamVystupu : public CBoSestavyVystup
{
public:
    explicit ZaznamVystupu(QStringList& udalosti) : m_udalosti(udalosti) {}
    bool TiskDoPdf(quint16, const CAoSestParam&, const QString&, const CBoNumIntervals&) override
    {
        return true;
    }
    void UvolnitSestavy() override { m_udalosti << QStringLiteral("uvolnit"); }
    int DesignerPdf(const CAoSestParam&, const QString& cesta, int od, int po) override
    {
        m_udalosti << QStringLiteral("designer %1 %2-%3").arg(cesta).arg(od).arg(po);
        return 1;
    }

private:
    QStringList& m_udalosti;
};

// The description has three lines on purpose of the progress message, which is expected to show
// just the first, "Rekapitulace".
CAoSestParam sestava(quint16 kodData, quint8 typLst = 0)
{
    CAoSestParam param;
    param.kod_data = kodData;
    param.typ_lst = typLst;
    param.popis = QStringLiteral("Rekapitulace\n01.02.2009\nLeden 2009\n");
    return param;
}

// Expected messages are looked up by id in the string table, so a changed wording does not break
// the order tests.
QString tr(int id)
{
    return platform::tr(id);
}

class ExportDriverTest : public ::testing::Test
{
protected:
    // Has to come first: the factory and the output below take a reference to its event list when
    // they are initialised.
    ZaznamOkna okno;
    ZaznamZapisovacu zapisovace{okno.udalosti};
    ZaznamVystupu vystup{okno.udalosti};
    CAoSestParamMap definice;
    // Never initialised with a database here, so tests with this fixture must not choose a report
    // whose writer depends on stored data.
    CDBSestavy data;
};

} // namespace

TEST(ExportVolbaTest, TextWriterByDataCodeListTypeAndReportId)
{
    struct Pripad
    {
        quint16 kodLst;
        quint16 kodData;
        quint8 typLst;
        quint16 informace;
        std::optional<int> formatMedia;
        // The kind of writer, whether an unclosed period is warned about, and the message shown in
        // place of an export, 0 for none.
        CBoExportVolba volba;
    };
    // Rows that differ in one column show which one decides: 9 and 15000 share data code 7 and
    // list type 2, yet give Srazka and SM. Report 10 has list type 3 and a format at hand, but
    // still gives HP.
    const Pripad pripady[] = {
        {2, 2, 0, 0, {}, {D::ZdrPoj, true, 0}},
        {5, 3, 0, 0, {}, {D::Rekap, true, 0}},
        {6, 6, 0, 0, {}, {D::Rekap, true, 0}},
        {22, 22, 0, 0, {}, {D::Rekap, true, 0}},
        {23, 23, 0, 0, {}, {D::Rekap, true, 0}},
        {50, 50, 0, 0, {}, {D::Rekap, true, 0}},
        {63, 63, 0, 0, {}, {D::Rekap, true, 0}},
        {12, 8, 0, 0, {}, {D::VLExportTxt, true, 0}},
        // The tax computation, pension sheets and P1-04 give no unclosed-period warning.
        {14, 11, 0, 0, {}, {D::VypDane, false, 0}},
        {21, 21, 0, 0, {}, {D::ZmenyZP, true, 0}},
        {38, 29, 0, 0, {}, {D::ELDP, false, 0}},
        {75, 49, 0, 0, {}, {D::P104, false, 0}},
        // Payments and deductions: report 10 whatever its list type, then 9, then the list
        // types, a payment medium by its format; without a medium nothing and no message.
        {10, 7, 3, 0, 1, {D::HP, true, 0}},
        {9, 7, 2, 0, {}, {D::Srazka, true, 0}},
        {15000, 7, 2, 0, {}, {D::SM, true, 0}},
        {16000, 7, 3, 0, 1, {D::PMCNB, true, 0}},
        {16000, 7, 3, 0, 7, {D::PMCNBFS2, true, 0}},
        {16000, 7, 3, 0, 0x03, {D::PM, true, 0}},
        {16000, 7, 3, 0, std::nullopt, {D::Zadny, true, 0}},
        {11, 7, 0, 0, {}, {D::Zadny, true, 0}},
        // Other data codes by list type.
        {300, 24, 8, 0, {}, {D::MicrosoftWord, false, 0}},
        {301, 41, 4, 0, {}, {D::USExportTxt, false, 0}},
        {302, 42, 5, 0, {}, {D::USExportTxt, false, 0}},
        {303, 41, 4, 0x0001, {}, {D::Zadny, false, kZpravaDoSouboru}},
        {17000, 40, 1, 0, {}, {D::UMExportTxt, true, 0}},
        {304, 24, 6, 0, {}, {D::Zadny, false, kZpravaBezExportu}},
    };
    for (const Pripad& pripad : pripady) {
        CAoSestParam param = sestava(pripad.kodData, pripad.typLst);
        param.informace = pripad.informace;
        param.subjekt_id = 77;
        std::optional<qint32> dotaz;
        // Answers with the format of the row and keeps the id it was asked for. dotaz is new in
        // each pass, so an empty one proves that no medium was looked up.
        const FormatMedia formatMedia = [&](qint32 id) {
            dotaz = id;
            return pripad.formatMedia;
        };
        EXPECT_EQ(VyberExportTxt(pripad.kodLst, param, formatMedia), pripad.volba)
            << pripad.kodLst << " " << pripad.kodData << " " << int(pripad.typLst);
        // Only a payment medium's report looks its medium up, by the report's subject.
        if (pripad.kodData == 7 && pripad.typLst == 3 && pripad.kodLst != 10)
            EXPECT_EQ(dotaz, 77);
        else
            EXPECT_FALSE(dotaz) << pripad.kodLst;
    }
}

// Report ids repeat with different data codes to show the precedence: 81 with data code 35 gives
// ELDPXML, 81 with 81 gives OznamSocpXML.
TEST(ExportVolbaTest, XmlWriterByListTypeDataCodeThenReportId)
{
    struct Pripad
    {
        quint16 kodLst;
        quint16 kodData;
        quint8 typLst;
        CBoExportVolba volba;
    };
    // No row carries the warning flag. The last one expects the default choice, for which the
    // driver ends without a message.
    const Pripad pripady[] = {
        {301, 41, 4, {D::USExportXML, false, 0}},
        {302, 42, 5, {D::USExportXML, false, 0}},
        // The data code wins over the report id: report 12 of data code 29.
        {12, 29, 0, {D::ELDPXML, false, 0}},
        {81, 35, 0, {D::ELDPXML, false, 0}},
        {80, 84, 0, {D::RELDP09XML, false, 0}},
        {4, 34, 0, {D::RegistrCSSZXML, false, 0}},
        {64, 64, 0, {D::DpzVd2VetaDXML, false, 0}},
        {65, 65, 0, {D::DpzVd2VetaOXML, false, 0}},
        {70, 66, 0, {D::DpzVS2VetaOXML, false, 0}},
        {66, 64, 0, {D::DpzVd2VetaBXML, false, 0}},
        {67, 64, 0, {D::DpzVd2VetaCXML, false, 0}},
        {68, 64, 0, {D::DpzVd2VetaEXML, false, 0}},
        {69, 64, 0, {D::DpzVd2VetaFXML, false, 0}},
        {12, 12, 0, {D::VypListekXML, false, 0}},
        {81, 81, 0, {D::OznamSocpXML, false, 0}},
        {90, 90, 0, {D::OznamSocpXML, false, 0}},
        {28, 28, 0, {D::ZPHromad228XML, false, 0}},
        {4, 4, 0, {D::ZPPrehl228XML, false, 0}},
        {80, 80, 0, {D::PrehlSocpXML, false, 0}},
        {92, 92, 0, {D::PrehlSocpXML, false, 0}},
        {5, 3, 0, {}},
    };
    for (const Pripad& pripad : pripady)
        EXPECT_EQ(VyberExportXml(pripad.kodLst, sestava(pripad.kodData, pripad.typLst)),
                  pripad.volba)
            << pripad.kodLst << " " << pripad.kodData;
}

// The table keeps data code 3 and list type 0 throughout, so the report id alone makes the
// difference. Report 9 gives PrehSrazXLS here and MicrosoftExcel below, once its list type is 5.
TEST(ExportVolbaTest, SpreadsheetWriterByListTypeThenReportId)
{
    const std::pair<quint16, CBoExportDruh> pripady[] = {
        {4, D::Zadny},       {5, D::RekapXLS},   {8, D::RekapXLS},  {29, D::RekapXLS},
        {30, D::RekapXLS},   {50, D::RekapXLS},  {63, D::RekapXLS}, {64, D::Zadny},
        {9, D::PrehSrazXLS}, {11, D::KSezHpXLS}, {75, D::P104XLS},  {99, D::PrehVyuctFinXLS},
        {31, D::Zadny},      {10, D::Zadny},
    };
    for (const auto& [kodLst, druh] : pripady)
        EXPECT_EQ(VyberExportXls(kodLst, sestava(3)).druh, druh) << kodLst;
    // A user-defined report goes to the spreadsheet whatever its id, unless it is written to
    // its file when it is created.
    EXPECT_EQ(VyberExportXls(9, sestava(41, 5)), (CBoExportVolba{D::MicrosoftExcel, false, 0}));
    CAoSestParam doSouboru = sestava(41, 4);
    // Contains the bit 0x0001 that marks such reports in the other tests; the second bit set
    // beside it does not change the choice.
    doSouboru.informace = 0x0003;
    EXPECT_EQ(VyberExportXls(9, doSouboru), (CBoExportVolba{D::Zadny, false, kZpravaDoSouboru}));
}

TEST_F(ExportDriverTest, TextExportWarnsOfAnUnclosedPeriodBeforeTheSettingsDialog)
{
    CAoSestParam param = sestava(2);
    // The false says that the period is not closed, and the three flags ask for every part of the
    // pay-out, seen below as 111.
    CZulpasExport(definice, okno, zapisovace).Run(2, false, param, data, true, true, true, 1);
    // The warning comes before the writer is made, because making the writer already opens the
    // dialog. "prubeh -" shows that the text writer is not given the window to keep; it gets the
    // progress as an argument.
    const QStringList ocekavano{
        "upozorneni " + tr(6090),
        "zapisovac",
        "dialog",
        "titul T",
        "prubeh",
        "zprava prubehu Rekapitulace",
        "krok 1",
        "rozsah 0-1",
        "export text zaplaty 111 prubeh -",
        // The window ends before the outcome is shown, so that the message takes the clicks.
        "StepToEnd",
        "prubeh konec",
        "soubor OK vystup.txt +",
        "zapisovac konec",
    };
    EXPECT_EQ(okno.udalosti, ocekavano);

    // A payment medium's entry of the open month: the warning also says where the bank file
    // of a month already paid out is made.
    okno.udalosti.clear();
    // The data code stays 2 and only the list type becomes 3, which is enough to add the second
    // line to the warning.
    CAoSestParam medium = sestava(2);
    medium.typ_lst = 3;
    CZulpasExport(definice, okno, zapisovace).Run(2, false, medium, data, true, true, true, 1);
    ASSERT_FALSE(okno.udalosti.isEmpty());
    EXPECT_EQ(okno.udalosti.front(), "upozorneni " + tr(6090) + u'\n' + tr(48724));
    // Comparing two lookups of the same id would not notice a wrong text behind it, so a piece of
    // the text itself is checked.
    EXPECT_TRUE(tr(48724).contains(QStringLiteral("automaticky vytvořit při měsíčním zúčtování")));

    // A closed period, and the data codes without the warning in any period.
    for (const quint16 kodData : {2, 11, 29, 49}) {
        okno.udalosti.clear();
        CAoSestParam dalsi = sestava(kodData);
        // Data code 2 is run with a closed period, whereas 11, 29 and 49 are run with an open one.
        CZulpasExport(definice, okno, zapisovace)
            .Run(kodData, kodData == 2, dalsi, data, true, true, true, 1);
        EXPECT_FALSE(okno.udalosti.contains("upozorneni " + tr(6090))) << kodData;
        EXPECT_TRUE(okno.udalosti.contains("soubor OK vystup.txt +")) << kodData;
    }
}

TEST_F(ExportDriverTest, PrinterExportGoesToTheSavedTargetWithoutADialog)
{
    okno.ulozenyCil = QStringLiteral("12 3 1 2 ");
    CAoSestParam param = sestava(8);
    // The second part of the pay-out only.
    CZulpasExport(definice, okno, zapisovace).Run(12, true, param, data, false, false, true, 2);
    // The saved target is asked for before the writer is made. The last argument of the run is 2
    // here, where the runs with a dialog pass 1.
    EXPECT_EQ(okno.udalosti.first(), QStringLiteral("ulozeny cil 12"));
    EXPECT_FALSE(okno.udalosti.contains("dialog"));
    // The flags false, false, true arrive at the writer as 001.
    EXPECT_TRUE(okno.udalosti.contains("export text zaplaty 001 prubeh -"));
    // On a printer port the plain box with the success text and the port.
    EXPECT_TRUE(okno.udalosti.contains("zprava OK\nLPT2")) << okno.udalosti.join(';').toStdString();
}

TEST_F(ExportDriverTest, CancelledSettingsEndTheRunSilentlyAndReleaseTheWriter)
{
    okno.potvrdit = false;
    CAoSestParam param = sestava(3);
    CZulpasExport(definice, okno, zapisovace).Run(5, true, param, data, true, true, true, 1);
    // No title, progress window or message follows the cancel; the last event shows that the
    // writer was still deleted.
    EXPECT_EQ(okno.udalosti, (QStringList{"zapisovac", "dialog", "zapisovac konec"}));

    okno.udalosti.clear();
    CZulpasExportPDF(definice, okno, zapisovace)
        .Run(5, true, param, data, vystup, true, true, true, 1);
    // The PDF driver does not release the printed reports here either, since no export took place.
    EXPECT_EQ(okno.udalosti, (QStringList{"zapisovac", "dialog", "zapisovac konec"}));
}

TEST_F(ExportDriverTest, FailuresShowTheWritersFailureText)
{
    zapisovace.vysledek = 0;
    CAoSestParam param = sestava(3);
    CZulpasExport(definice, okno, zapisovace).Run(5, true, param, data, true, true, true, 1);
    // Without a warning the export is event 7, counted from 0, so 8 to 10 are the last step, the
    // closed window and the message.
    EXPECT_EQ(okno.udalosti.mid(8, 3), (QStringList{"StepToEnd", "prubeh konec", "zprava CHYBA"}));

    // XML: only 1 is success; the writer has the progress window for its export.
    zapisovace.vysledek = 2;
    okno.udalosti.clear();
    CAoSestParam xml = sestava(12);
    CZulpasExportXML(definice, okno, zapisovace).Run(12, true, xml, data, true, true, true, 1);
    // Starts one event earlier, at the export itself, to show "ulozen": the XML writer holds the
    // progress window while it writes.
    EXPECT_EQ(okno.udalosti.mid(7, 4), (QStringList{"export xml zaplaty 111 prubeh ulozen",
                                                    "StepToEnd", "prubeh konec", "zprava CHYBA"}));

    // The spreadsheet closes its window before its outcome too.
    okno.udalosti.clear();
    // The result is still 2, so the spreadsheet driver takes it as a failure as well.
    CZulpasExportXLS(definice, okno, zapisovace).Run(5, true, param, data, true, true, true, 1);
    EXPECT_EQ(okno.udalosti.mid(8, 3), (QStringList{"StepToEnd", "prubeh konec", "zprava CHYBA"}));
    zapisovace.vysledek = 1;
    okno.udalosti.clear();
    CZulpasExportXLS(definice, okno, zapisovace).Run(5, true, param, data, true, true, true, 1);
    EXPECT_EQ(okno.udalosti.mid(8, 3),
              (QStringList{"StepToEnd", "prubeh konec", "soubor OK vystup.txt +"}));
}

TEST_F(ExportDriverTest, AWriterThatThrowsLeavesNoWindowOrWriterBehind)
{
    // The drivers catch nothing: the exception goes to the caller, the progress window is
    // closed, the writer deleted and the reports printed for a PDF released on the way.
    zapisovace.hodit = true;
    CAoSestParam param = sestava(3);
    EXPECT_THROW(
        CZulpasExport(definice, okno, zapisovace).Run(5, true, param, data, true, true, true, 1),
        std::runtime_error);
    // Counted from the end, as the number of events before the exception does not matter. The
    // window is made after the writer and goes before it.
    EXPECT_EQ(okno.udalosti.mid(okno.udalosti.size() - 2),
              (QStringList{"prubeh konec", "zapisovac konec"}));
    okno.udalosti.clear();
    EXPECT_THROW(CZulpasExportPDF(definice, okno, zapisovace)
                     .Run(5, true, param, data, vystup, true, true, true, 1),
                 std::runtime_error);
    // Releasing the reports comes ahead of closing the window, the same order as after a
    // successful export.
    EXPECT_EQ(okno.udalosti.mid(okno.udalosti.size() - 3),
              (QStringList{"uvolnit", "prubeh konec", "zapisovac konec"}));
}

TEST_F(ExportDriverTest, ReportsWithoutAnExportGetTheirMessages)
{
    // List type 6 has no text export.
    CAoSestParam bezExportu = sestava(24, 6);
    CZulpasExport(definice, okno, zapisovace).Run(300, true, bezExportu, data, 1, 1, 1, 1);
    // The message is the sole event: the factory was not even asked for a writer.
    EXPECT_EQ(okno.udalosti, QStringList{"zprava " + tr(6152)});

    // A user-defined report marked "to a file", in each of its drivers.
    CAoSestParam doSouboru = sestava(41, 4);
    doSouboru.informace = 0x0001;
    okno.udalosti.clear();
    CZulpasExport(definice, okno, zapisovace).Run(301, true, doSouboru, data, 1, 1, 1, 1);
    CZulpasExportXML(definice, okno, zapisovace).Run(301, true, doSouboru, data, 1, 1, 1, 1);
    CZulpasExportXLS(definice, okno, zapisovace).Run(301, true, doSouboru, data, 1, 1, 1, 1);
    // Three equal entries, one from each driver, shown as a warning and not as a plain message.
    EXPECT_EQ(okno.udalosti, QStringList(3, "upozorneni " + tr(6896)));

    // XML and spreadsheet drivers end silently for a report they have no writer for.
    okno.udalosti.clear();
    CAoSestParam jina = sestava(3);
    CZulpasExportXML(definice, okno, zapisovace).Run(5, true, jina, data, 1, 1, 1, 1);
    CZulpasExportXLS(definice, okno, zapisovace).Run(31, true, jina, data, 1, 1, 1, 1);
    EXPECT_TRUE(okno.udalosti.isEmpty());
    // zvoleno has not been cleared in this test, so this covers the runs above as well: none of
    // them reached the factory.
    EXPECT_TRUE(zapisovace.zvoleno.empty());

    // A writer the program does not have is said so, not passed over in silence.
    zapisovace.mame = false;
    CZulpasExport(definice, okno, zapisovace).Run(5, true, jina, data, 1, 1, 1, 1);
    // The request is recorded before the null comes back, and the message is the one used for a
    // report without an export.
    EXPECT_EQ(okno.udalosti, (QStringList{"zapisovac", "zprava " + tr(6152)}));
}

TEST_F(ExportDriverTest, PaymentsTakeTheSortOfThePaymentOrdersAndKeepIt)
{
    // A reference to the entry in the map, not a copy, so a sort changed by the run can be checked
    // in definice afterwards.
    CAoSestParam& platby = definice[9] = sestava(7, 0);
    platby.tridit = 1;
    CZulpasExport(definice, okno, zapisovace).Run(9, true, platby, data, 1, 1, 1, 1);
    EXPECT_EQ(definice[9].tridit, 1) << "no report 10: its own sort";

    definice[10] = sestava(7, 0);
    definice[10].tridit = 4;
    CAoSestParam& srazky = definice[9];
    CZulpasExport(definice, okno, zapisovace).Run(9, true, srazky, data, 1, 1, 1, 1);
    // The 1 of report 9 has been replaced by the 4 of report 10 and stays in its definition after
    // the run.
    EXPECT_EQ(definice[9].tridit, 4);

    // The data warehouse does it as an operation of its own; other data codes keep theirs.
    CAoSestParam listky = sestava(8);
    listky.tridit = 2;
    CZulpasExportDWH dwh(definice, okno, zapisovace);
    // Data code 8 is not a payment, so its own sort 2 is returned, not the 4 of report 10.
    EXPECT_EQ(dwh.SyncTridit(listky), 2);
    CAoSestParam platba = sestava(7, 3);
    // The sort is both returned and written into the parameter, which the next check confirms.
    EXPECT_EQ(dwh.SyncTridit(platba), 4);
    EXPECT_EQ(platba.tridit, 4);
}

TEST_F(ExportDriverTest, PdfExportReleasesThePrintedReportsBeforeItsMessage)
{
    CAoSestParam param = sestava(3);
    // The period is open, yet the list below has no warning: for the same data code the text
    // driver would give one.
    CZulpasExportPDF(definice, okno, zapisovace)
        .Run(5, false, param, data, vystup, true, true, true, 1);
    ASSERT_EQ(zapisovace.zvoleno, std::vector<CBoExportDruh>{D::SestPDF});
    // Unlike the text export, this run shows neither a range nor a last step before its window
    // closes.
    const QStringList ocekavano{
        "zapisovac",
        "dialog",
        "titul T",
        "prubeh",
        "zprava prubehu Rekapitulace",
        "krok 1",
        "export pdf zaplaty 111 prubeh -",
        "uvolnit",
        "prubeh konec",
        // No programs offered for a PDF.
        "soubor OK vystup.txt -",
        "zapisovac konec",
    };
    EXPECT_EQ(okno.udalosti, ocekavano);

    okno.udalosti.clear();
    CZulpasExportDWH(definice, okno, zapisovace)
        .Run(12, true, param, data, vystup, true, true, true, 1);
    // The first six events, from the writer to "krok 1", are skipped; the list is then compared to
    // its end, so an extra event would fail the test.
    EXPECT_EQ(okno.udalosti.mid(6),
              (QStringList{"export dwh zaplaty 111 prubeh -", "uvolnit", "prubeh konec",
                           "soubor OK vystup.txt -", "zapisovac konec"}));
}

TEST_F(ExportDriverTest, DesignerReportsGetTheirPdfFromTheDesigner)
{
    struct Pripad
    {
        qint32 tisknout;
        quint8 skupina;
        const char* stranky;
        const char* rozsah;
    };
    // No interval asks for every page (0, 0); otherwise the lowest and the highest page.
    const Pripad pripady[] = {{0, 7, "", "0-0"}, {0x2000, 1, "4-6,2", "2-6"}};
    for (const Pripad& pripad : pripady) {
        okno.udalosti.clear();
        okno.stranky = QString::fromLatin1(pripad.stranky);
        CAoSestParam param = sestava(25000);
        param.tisknout = pripad.tisknout;
        param.skupina = pripad.skupina;
        CZulpasExportPDF(definice, okno, zapisovace)
            .Run(200, true, param, data, vystup, true, true, true, 1);
        const QString cesta = QStringLiteral("vystup.txt");
        // The designer prints the file itself: no progress window opens and the writer's own
        // export is not called, but the writer still supplies the path and the success text.
        EXPECT_EQ(okno.udalosti,
                  (QStringList{"zapisovac", "dialog", "designer " + cesta + " " + pripad.rozsah,
                               "soubor OK " + cesta + " -", "zapisovac konec"}));
    }
}

namespace {

// Payment media stored by the data layer of a fresh data set.
class ExportPlatebnihoMediaTest : public PeriodStateTest
{
protected:
    // The organisation is inserted before the firm is opened. If the opening fails, the ASSERT
    // leaves SetUp before m_sestavy is initialised.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 10, 1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // Stores a medium of the given format within a transaction of its own and returns its new id,
    // which the test checks not to be 0.
    qint32 novyMedium(int format)
    {
        CAoPlatebniMedium medium;
        medium.nazev = QStringLiteral("Banka");
        medium.SetInfoMedium(static_cast<quint16>(format), 2);
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertPlatebniMedium(medium);
        m_stav->CommitTrans();
        return id;
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(ExportPlatebnihoMediaTest, PaymentMediumReportsChooseTheWriterByTheMediumsFormat)
{
    ZaznamOkna okno;
    ZaznamZapisovacu zapisovace(okno.udalosti);
    CAoSestParamMap definice;
    // Formats 1 and 7 have writers of their own, 3 and 0 share the general one. A stored format 0
    // still gives a writer, unlike a medium that does not exist.
    const std::pair<int, CBoExportDruh> pripady[] = {
        {1, D::PMCNB}, {7, D::PMCNBFS2}, {3, D::PM}, {0, D::PM}};
    for (const auto& [format, druh] : pripady) {
        CAoSestParam param = sestava(7, 3);
        param.subjekt_id = novyMedium(format);
        ASSERT_NE(param.subjekt_id, 0);
        // Cleared in each pass, because the comparison below expects exactly one requested kind.
        zapisovace.zvoleno.clear();
        // Report id, data code and list type are the same in each pass, so the stored format alone
        // decides the writer.
        CZulpasExport(definice, okno, zapisovace).Run(16000, true, param, m_sestavy, 1, 1, 1, 1);
        EXPECT_EQ(zapisovace.zvoleno, std::vector<CBoExportDruh>{druh}) << format;
    }
    // A medium that is not there: nothing exported, nothing shown.
    okno.udalosti.clear();
    zapisovace.zvoleno.clear();
    CAoSestParam chybi = sestava(7, 3);
    chybi.subjekt_id = 999;
    CZulpasExport(definice, okno, zapisovace).Run(16001, true, chybi, m_sestavy, 1, 1, 1, 1);
    // The run ends before the factory is asked, so there is neither a writer nor a dialog.
    EXPECT_TRUE(zapisovace.zvoleno.empty());
    EXPECT_TRUE(okno.udalosti.isEmpty());
}
