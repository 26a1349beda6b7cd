// The record sheets of the form valid to 2008 of a firm whose February 2008 the program computed
// (tests/reports/Eldp04Fixture.h), printed and kept as a batch, then exported from the batch
// or from the work table into PDF files, read back with pdftotext.

#include "../reports/Eldp04Fixture.h"
#include "../reports/PrvkyStrany.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "platform/StringTable.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "ui/CUiSestavyVystup.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>

namespace {

CAoSestParam eldp04Davka(int druh)
{
    CAoSestParam p;
    p.druh = static_cast<quint8>(druh);
    p.kod_data = CBoZdrojELDP04::kKodData;
    p.popis = platform::tr(5579);
    return p;
}

class Eldp04DavkaPdfTest : public Eldp04Fixture
{
protected:
    // The work table's sheets printed (of `stran` pages), the pages given drawn, and kept as a
    // batch at printing; its number.
    qint32 ulozitVytistene(int stran, std::initializer_list<int> nakreslit)
    {
        CBoSestEldp04 tisk(CBoSestEldp04::kDruhPrace, &m_sestavy, eldp04Davka(38));
        EXPECT_EQ(tisk.PreparePages(1), stran);
        for (const int strana : nakreslit)
            prvky::Nakreslit(tisk, strana);
        return CDBSestavyEldp04(m_sestavy).UlozitDavkuReldp04(CDBSestavyReldp09::kDavkaTisk,
                                                              tisk.GetVykresleneListy());
    }
};

// The clerk's choice "Filtrovat podle všech dávek" in the selection of the sheets.
class VsechnyDavky : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
    {
        return 0;
    }
    bool ZvolitEldp04(qint32, CAoVolbyReldp09& v) override
    {
        v.filtrVse = true;
        return true;
    }
};

// An employee's file of a split: named by his surname and number, one page holding his sheet,
// nothing of the other employee named.
struct SouborPracovnika
{
    qint32 id;
    const char* prijmeni;
    const char* jiny;
};

void jehoListek(const QStringList& soubory, const TempFolder& slozka, const SouborPracovnika& p)
{
    const QString konec = QStringLiteral("-%1.%2.PDF").arg(QString::fromUtf8(p.prijmeni)).arg(p.id);
    SCOPED_TRACE(konec.toStdString());
    const auto soubor = std::find_if(soubory.begin(), soubory.end(),
                                     [&](const QString& s) { return s.endsWith(konec); });
    ASSERT_NE(soubor, soubory.end()) << soubory.join(u' ').toStdString();
    const QString cesta = slozka.file(*soubor);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    EXPECT_TRUE(text.contains(RemoveDiakritika(QString::fromUtf8(p.prijmeni))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(RemoveDiakritika(QString::fromUtf8(p.jiny)))) << text.toStdString();
}

// The report's PDF files per employee into the folder; the names of the files written.
QStringList exportovatPdf(CDBSestavy& sestavy, CBoSestavyVystup& vystup, int druh,
                          const CAoSestParam& param, const TempFolder& slozka)
{
    CBoExportTxtInfo info(quint16(druh), 0, 1, {}, [](CBoExportTxtInfo& volby) {
        volby.m_rozdeleni = 1;
        return true;
    });
    CBoExportZapisovaceZakladni zapisovace(slozka.path());
    const std::unique_ptr<CBoExport> zapis =
        zapisovace.Vytvor(CBoExportDruh::SestPDF, quint16(druh), param, sestavy, info);
    EXPECT_NE(zapis, nullptr);
    EXPECT_EQ(zapis ? zapis->ExportPdf(false, nullptr, &vystup) : 0, 1);
    return QDir(slozka.path()).entryList(QDir::Files, QDir::Name);
}

// Celý's sheet and Konečný's, printed and kept as the batch, then a second batch of Celý's
// sheet alone: exported per employee, the first batch gives one file each, named by the
// surname and the employee's number and holding his sheet alone; the second, Celý's file.
TEST_F(Eldp04DavkaPdfTest, ABatchOfTheOlderFormIsExportedIntoAPdfFilePerEmployee)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    const qint32 davka = ulozitVytistene(2, {1, 2});
    ASSERT_NE(davka, 0);
    const qint32 druha = ulozitVytistene(2, {1});
    ASSERT_GT(druha, davka);

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyEldp04(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CUiSestavyVystup vystup(sestavy);
    const auto exportovat = [&](qint32 cislo, const TempFolder& slozka) {
        CAoSestParam param = eldp04Davka(CBoSestEldp04::kDruhDavka);
        param.expInfo.m_hodnota = cislo;
        return exportovatPdf(m_sestavy, vystup, CBoSestEldp04::kDruhDavka, param, slozka);
    };
    TempFolder slozka;
    const QStringList soubory = exportovat(davka, slozka);
    ASSERT_EQ(soubory.size(), 2) << soubory.join(u' ').toStdString();
    for (const SouborPracovnika& p :
         {SouborPracovnika{cely, "Celý", "Konečný"}, {konecny, "Konečný", "Celý"}})
        jehoListek(soubory, slozka, p);

    TempFolder druhaSlozka;
    const QStringList jeho = exportovat(druha, druhaSlozka);
    ASSERT_EQ(jeho.size(), 1) << jeho.join(u' ').toStdString();
    EXPECT_TRUE(jeho.front().endsWith(QStringLiteral("-Celý.%1.PDF").arg(cely)))
        << jeho.front().toStdString();
}

// Celý's sheet handed over in a batch, then the sheets made again with the choice to leave out
// what any batch holds: Celý's lines stay unchosen, he has no sheet; Druhý and Konečný have
// theirs. Exported per employee, the work table's report gives a file of Druhý and of Konečný,
// each holding his own sheet alone, and none of Celý, whose report prints no page of his.
TEST_F(Eldp04DavkaPdfTest, TheWorkTableGivesAFileOfEachEmployeeWithASheet)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 druhy = zamestnanec({"Druhý", "8202021111", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    ASSERT_NE(ulozitVytistene(3, {1}), 0);
    VsechnyDavky volby;
    spustit(&volby);
    ASSERT_FALSE(radky(cely).isEmpty());
    for (const QString& r : radky(cely))
        ASSERT_TRUE(r.startsWith(QStringLiteral("t0 "))) << r.toStdString();

    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyEldp04(tovarna, &m_sestavy);
    CZulpasSestavy sestavy(
        [&](quint16 kod, const CAoSestParam& param) { return tovarna.CreateSestava(kod, param); });
    CUiSestavyVystup vystup(sestavy);
    TempFolder slozka;
    const QStringList soubory = exportovatPdf(m_sestavy, vystup, CBoSestEldp04::kDruhPrace,
                                              eldp04Davka(CBoSestEldp04::kDruhPrace), slozka);
    ASSERT_EQ(soubory.size(), 2) << soubory.join(u' ').toStdString();
    for (const SouborPracovnika& p :
         {SouborPracovnika{druhy, "Druhý", "Konečný"}, {konecny, "Konečný", "Druhý"}})
        jehoListek(soubory, slozka, p);
}

} // namespace
