#include "views/CUiPTarifyView.h"

#include "ParamOknoFixture.h"
#include "forms/CUiArchivImportPsh.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A record 260 of ten grades from `prvni` by 1 000.
QString tarifVeta(const QString& typ, const QString& nazev, int prvni)
{
    QString radek =
        QStringLiteral("@260||") + typ + u'|' + nazev + QStringLiteral("|St.|20090101|");
    for (int i = 0; i < 12; ++i)
        radek += (i < 10 ? QString::number(prvni + i * 1000) : QString()) + u'|';
    return radek;
}

using TarifyOknoTest = ParamOknoTest;

TEST_F(TarifyOknoTest, TheImportCommandStoresTheFileAndTheListShowsIt)
{
    CUiPTarifyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, 44117);
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    EXPECT_EQ(seznam.columnCount(), 16);
    EXPECT_EQ(seznam.headerItem()->text(0), "Tarifní třída");
    EXPECT_EQ(seznam.headerItem()->text(15), "St. 12");
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdImport), 1);

    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("tarify.txt", {tarifVeta("0", "Třída 1", 10000), tarifVeta("0", "Třída 2", 12000),
                              tarifVeta("0", "Třída 3", 14000).chopped(1)}),
        InitDatumNull(), InitDatumNull()};
    // The file is named in the import wizard. The faulty third line is reported where the
    // reading stops and again once the list is shown as stored; the two before it stay and ask
    // for recomputation.
    Odpovedet(QMessageBox::Ok);
    Odpovedet(QMessageBox::Ok);
    Odpovedet(QMessageBox::Yes);
    ASSERT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdImport));
    EXPECT_EQ(host.pruvodcu, 1);
    EXPECT_EQ(host.druhyPruvodce, std::vector<int>{CUiArchivImport2Ppg::kDruhKurzy});
    // The engine's accepted warnings are emptied before the wizard and again at the end.
    EXPECT_EQ(host.resetyPredPruvodcem, 1);
    EXPECT_EQ(host.resetyVarovani, 2);
    ASSERT_EQ(zpravy.size(), 3);
    const QString problemy =
        "Během importu došlo k problémům!\n(viz " + slozka.file("tarify.log") + ")";
    EXPECT_EQ(zpravy[0], problemy);
    EXPECT_EQ(zpravy[1], problemy);
    EXPECT_EQ(host.prepocty, std::vector<int>{1});
    EXPECT_EQ(LogRadky(slozka.file("tarify.log")).value(0),
              ">>>Error:   \tChybný počet parametrů v řádce (-1)!");

    // View 44117 is the base table with 25 % of the highest grade added to every grade:
    // class 1 19 000 x 0,25 = 4 750, so 10 000 shows 14 750; class 2 21 000 x 0,25 = 5 250.
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "Třída 1(+25%)");
    EXPECT_EQ(seznam.topLevelItem(0)->text(4), "14 750");
    EXPECT_EQ(seznam.topLevelItem(1)->text(4), "17 250");
    EXPECT_EQ(seznam.topLevelItem(1)->text(13), "26 250");
    Snimek(&seznam, "CUiPTarifyView.png");

    // Delete asks on a selected row, and its confirmation only shows the tables again: the
    // class stays, in the list and in the state.
    seznam.clearSelection();
    seznam.setCurrentItem(nullptr);
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdDelete), 0);
    Kliknout(seznam, 1);
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdDelete), 1);
    for (const QMessageBox::StandardButton odpoved : {QMessageBox::Cancel, QMessageBox::Ok}) {
        zpravy.clear();
        Odpovedet(odpoved);
        QTest::keyClick(&seznam, Qt::Key_Delete);
        EXPECT_EQ(zpravy, QStringList{"Opravdu si přejete záznam/položku smazat?"});
        ASSERT_EQ(seznam.topLevelItemCount(), 2);
        EXPECT_EQ(seznam.topLevelItem(1)->text(0), "Třída 2(+25%)");
    }
}

TEST_F(TarifyOknoTest, ALinkPlantedUnderTheImportLogsNameIsRefused)
{
    CUiPTarifyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, 44117);
    QFile cizi(slozka.file("cizi.txt"));
    ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
    cizi.write("cizi data\n");
    cizi.close();
    ASSERT_TRUE(QFile::link(slozka.file("cizi.txt"), slozka.file("tarify.log")));
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("tarify.txt", {tarifVeta("0", "Třída 1", 10000).chopped(1)}), InitDatumNull(),
        InitDatumNull()};
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdImport));
    // The import is refused before it reads a record: the link stays, the file it leads to is
    // untouched.
    ASSERT_TRUE(cizi.open(QIODevice::ReadOnly));
    EXPECT_EQ(cizi.readAll(), "cizi data\n");
    EXPECT_TRUE(QFileInfo(slozka.file("tarify.log")).isSymLink());
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Hidden | QDir::Files).filter(u".tarify"),
              QStringList());
}

// A file of skipped classes only (class 25) stores nothing, logs nothing and asks nothing.
TEST_F(TarifyOknoTest, AFileOfSkippedClassesStoresNothingAndAsksNothing)
{
    CUiPTarifyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, 44112);
    host.volba =
        IParamSeznamDokument::ImportVolba{Soubor("tarify.txt", {tarifVeta("0", "Třída 25", 10000)}),
                                          InitDatumNull(), InitDatumNull()};
    // Any message the import would show is kept and closed.
    Obslouzit([&](QWidget* okno) {
        if (auto* box = qobject_cast<QMessageBox*>(okno)) {
            zpravy << box->text();
            box->reject();
        }
        return true;
    });
    ASSERT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdImport));
    EXPECT_EQ(zpravy, QStringList());
    EXPECT_FALSE(QFile::exists(slozka.file("tarify.log")) &&
                 !LogRadky(slozka.file("tarify.log")).isEmpty());
    odpovedi.clear();
    EXPECT_TRUE(host.prepocty.empty());
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 0);
}

TEST_F(TarifyOknoTest, ThePeriodAndTheRightsDecideTheImport)
{
    CUiPTarifyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, 44124);
    // March 2009: kind 1, variant 102.
    EXPECT_EQ(seznam.GetVyber(), (CAoTarifVyber{1, 102}));
    ASSERT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdMesicPrvni)); // January
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdImport), 0);
    ASSERT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdPritomnost));
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdImport), 1);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x01);
    EXPECT_EQ(seznam.GetCommandState(CUiPTarifyView::kCmdImport), 0);
    // Run anyway (a stale menu): nothing opens, nothing is read.
    host.volba = IParamSeznamDokument::ImportVolba{Soubor("t.txt", {}), {}, {}};
    EXPECT_TRUE(seznam.OnCommand(CUiPTarifyView::kCmdImport));
    EXPECT_FALSE(QFile::exists(slozka.file("t.log")));
}

} // namespace
