#include "views/CUiPValutyView.h"

#include "ParamOknoFixture.h"
#include "common/CAoObdobiInline.h"
#include "forms/CBoKZemeWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiKValutaDlg.h"
#include "payroll/core/CBoValutyStav.h"
#include "support/DatabazeVBehu.h"
#include "support/ModalAnswers.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const CAoObdobi kOknoUnor(2, 2009);
const CAoObdobi kOknoBrezen(3, 2009);

// Currencies and countries of February and March 2009: the euro's rate is the same in both
// months up to the sixth decimal, the forint's changed; Germany's coefficient and relation did
// not change but the euro's rate ... did not either; Hungary's currency changed.
class ValutyOknoTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        euro = Valuta("EUR", "Euro", 26.5, 0, kOknoUnor);
        Valuta("EUR", "Euro", 26.5000004, 0, kOknoBrezen, euro);
        forint = Valuta("HUF", "forint", 7.0, 2, kOknoUnor);
        Valuta("HUF", "forint", 7.5, 2, kOknoBrezen, forint);
        nemecko = Zeme("Německo", "Berlín", euro, 1.25, 0.05, kOknoUnor);
        Zeme("Německo", "Berlín", euro, 1.25, 0.05, kOknoBrezen, nemecko);
        madarsko = Zeme("Maďarsko", "Budapešť", forint, 1.1, 15.0, kOknoUnor);
        Zeme("Maďarsko", "Budapešť", forint, 1.1, 15.0, kOknoBrezen, madarsko);
        host.archiv = slozka.path() + u'/';
    }

    int Radek(const CUiPValutyView& seznam, const QString& text)
    {
        for (int i = 0; i < seznam.topLevelItemCount(); ++i)
            if (seznam.topLevelItem(i)->text(0) == text)
                return i;
        return -1;
    }

    quint16 euro = 0, forint = 0, nemecko = 0, madarsko = 0;
};

// A second data set with a period state of its own beside the program's: firm 1 working in
// March 2009, its user with the rights to change the firm's tables, no currency yet.
struct JinyDataSet
{
    JinyDataSet()
    {
        CreateDataSetDatabase(path);
        settings.provider = 1;
        settings.name = path;
        data.SetSettings(&settings);
        otevreno = data.OpenWorkspace(false) == 1 && data.OpenDatabase() == 1;
        stav.SetFirma(1, 0);
        stav.SetKonfigObdobi(3, 2009, 3, 2009, 3, 2009, 0, 0, 0, 0, 0, 0);
        stav.GetUzivatelRef().SetUzivFunkce(0x07);
    }

    qint32 Pocet(const QString& table, const QString& condition)
    {
        return SideConnection(path)
            .value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, condition))
            .toInt();
    }

    TempFolder folder;
    QString path = folder.file(QStringLiteral("jiny.db"));
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    bool otevreno = false;
    CBoCasovyStav stav{&DataCelek(data)};
};

TEST_F(ValutyOknoTest, RowsOfTheMonthAreRedWhereAValueChanged)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.headerItem()->text(2), "Aktuální kurz");
    // By name: Euro before forint.
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "EUR");
    EXPECT_EQ(seznam.topLevelItem(0)->text(2), "26,500000");
    // The forint's rate for 100 pieces.
    EXPECT_EQ(seznam.topLevelItem(1)->text(2), "7,500000");
    EXPECT_EQ(seznam.topLevelItem(1)->text(3), "100");
    // A change in the seventh decimal is none.
    EXPECT_FALSE(seznam.IsZmeneno(euro));
    EXPECT_TRUE(seznam.IsZmeneno(forint));
    Snimek(&seznam, "CUiPValutyView-valuty.png");

    host.viewId = CUiPValutyView::kViewZeme;
    seznam.DeleteAllColumns();
    seznam.OnUpdate();
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.headerItem()->text(5), "Relace");
    const int madarskoRadek = Radek(seznam, "Maďarsko");
    // The country lists the forint's price of one piece: 7,5 / 100.
    EXPECT_EQ(seznam.topLevelItem(madarskoRadek)->text(4), "0,075000");
    // Hungary's coefficient and relation stayed; its currency's rate did not.
    EXPECT_TRUE(seznam.IsZmeneno(madarsko));
    EXPECT_FALSE(seznam.IsZmeneno(nemecko));
    Snimek(&seznam, "CUiPValutyView-zeme.png");
}

// A coefficient beyond what a count of millionths holds, stored by a version that did not
// bound it (saved without today's check), is shown and coloured on every paint: the list paints,
// says nothing and marks the row changed against February's 1,25.
TEST_F(ValutyOknoTest, ACoefficientStoredBeyondItsBoundIsPaintedAndColoured)
{
    CBoKZemeWiz starsi(nullptr, 0, ParamKontextu(casovyStav));
    starsi.LoadZeme(nemecko, kOknoBrezen);
    starsi.m_koef = 5000.0;
    ASSERT_EQ(starsi.Save(0), 0);
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    // A report of a failed paint would be a modal box nobody answers: that fails the test.
    ModalAnswers nikdo;
    Zobrazit(seznam, CUiPValutyView::kViewZeme);
    const int radek = Radek(seznam, "Německo");
    ASSERT_GE(radek, 0);
    EXPECT_EQ(seznam.topLevelItem(radek)->text(2), "5000,000000");
    seznam.repaint();
    EXPECT_FALSE(seznam.grab().isNull());
    QTest::qWait(50);
    EXPECT_TRUE(seznam.isVisible());
    EXPECT_TRUE(seznam.IsZmeneno(nemecko));
}

TEST_F(ValutyOknoTest, DeleteAsksAndRemovesAFreeCurrencyAndRefusesOneInUse)
{
    const quint16 gbp = Valuta("GBP", "libra", 30.0, 0, kOknoBrezen);
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    const int libra = Radek(seznam, "GBP");
    ASSERT_GE(libra, 0);
    // First entered in March: February's missing rate counts as 0, so the row is red.
    EXPECT_TRUE(seznam.IsZmeneno(gbp));

    // Cancelled: nothing happens.
    Kliknout(seznam, libra);
    Odpovedet(QMessageBox::Cancel);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(0), "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(Pocet("VALUTA_KURZ", "valuta_zkod = 'GBP'"), 1);

    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(Pocet("VALUTA_KURZ", "valuta_zkod = 'GBP'"), 0);
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", "valuta_cislo = 3"), 0);
    EXPECT_EQ(seznam.topLevelItemCount(), 2);

    // The euro is Germany's currency.
    Kliknout(seznam, Radek(seznam, "EUR"));
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(2), "Valutu nelze smazat!");
    EXPECT_EQ(Pocet("VALUTA_KURZ", "valuta_zkod = 'EUR'"), 1);
}

// A country that a department refers to is refused with its message and stays; one without a
// department goes after the question.
TEST_F(ValutyOknoTest, DeleteRefusesACountryADepartmentUses)
{
    Utvar(QStringLiteral("Pobočka Berlín"), nemecko);
    host.viewId = CUiPValutyView::kViewZeme;
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewZeme);

    Kliknout(seznam, Radek(seznam, "Německo"));
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(0), "Zemi nelze smazat!");
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", QStringLiteral("zzeme_cislo = %1").arg(nemecko)), 1);

    Kliknout(seznam, Radek(seznam, "Maďarsko"));
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(1), "Opravdu si přejete záznam/položku smazat?");
    EXPECT_EQ(Pocet("ZEME_PLATKOEF", QStringLiteral("zzeme_cislo = %1").arg(madarsko)), 0);
    EXPECT_EQ(seznam.topLevelItemCount(), 1);
}

TEST_F(ValutyOknoTest, ADoubleClickOpensTheFormWhoseRateIsStored)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    Obslouzit([](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKValutaDlg*>(okno);
        if (!dlg)
            return false;
        auto* kurz = qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKValutaDlg::kIdKurz));
        QTest::mouseClick(kurz, Qt::LeftButton);
        kurz->selectAll();
        QTest::keyClick(kurz, Qt::Key_Delete);
        QTest::keyClicks(kurz, "8,25");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    // The recomputation question, refused.
    Odpovedet(QMessageBox::Cancel);
    Kliknout(seznam, 1, true);
    EXPECT_TRUE(zpravy.value(0).startsWith("Změny v konfiguraci se promítnou"));
    EXPECT_TRUE(host.prepoctyZmeny.empty());
    EXPECT_EQ(Pocet("VALUTA_KURZ_MES", QStringLiteral("valuta_cislo = %1 AND mesic = %2 AND "
                                                      "valuta_kurz = 8250000")
                                           .arg(forint)
                                           .arg(GetObdobiKod(kOknoBrezen))),
              1);
    // The refreshed list selects the edited row again.
    EXPECT_EQ(seznam.GetSelectedRow(), 1);
    EXPECT_EQ(seznam.topLevelItem(1)->text(2), "8,250000");
}

// A recomputation the clerk cancelled has told him itself which employees it kept: the list
// says nothing more, neither that the conversion ended nor that nothing changed.
TEST_F(ValutyOknoTest, ACancelledRecomputationAddsNoClosingMessage)
{
    host.zmenaZrusena = true;
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    Obslouzit([](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKValutaDlg*>(okno);
        auto* ok =
            dlg ? qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)) : nullptr;
        if (!ok)
            return false;
        QTest::mouseClick(ok, Qt::LeftButton);
        return true;
    });
    Odpovedet(QMessageBox::Ok);
    // Would answer a closing message; none comes.
    Odpovedet(QMessageBox::Ok);
    Kliknout(seznam, 0, true);
    QTRY_COMPARE(host.prepoctyZmeny.size(), 1u);
    QTest::qWait(200);
    EXPECT_EQ(zpravy.size(), 1) << zpravy.join(u'|').toStdString();
    EXPECT_EQ(odpovedi.size(), 1u);
    odpovedi.clear();
}

TEST_F(ValutyOknoTest, TheNextRecordButtonWalksDownTheList)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    QStringList kody;
    // The form of each row in turn: the euro's ends with the next-record button, the forint's
    // with OK; each confirmed form asks the recomputation question.
    const auto formular = [&kody](int tlacitko) {
        return [&kody, tlacitko](QWidget* okno) {
            auto* dlg = dynamic_cast<CUiKValutaDlg*>(okno);
            if (!dlg)
                return false;
            kody << qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKValutaDlg::kIdKod))->text();
            auto* cil = qobject_cast<QPushButton*>(GetDlgItem(dlg, tlacitko));
            if (!cil)
                return false;
            QTest::mouseClick(cil, Qt::LeftButton);
            return true;
        };
    };
    Obslouzit(formular(CUiXKontrolaDlg::kIdDalsi));
    Odpovedet(QMessageBox::Ok);
    Odpovedet(QMessageBox::Ok); // "Konverze dat ukončena!"
    Obslouzit(formular(CUiXKontrolaDlg::kIdOk));
    Odpovedet(QMessageBox::Cancel);
    Kliknout(seznam, 0, true);
    QTRY_COMPARE(kody.size(), 2);
    QTRY_COMPARE(zpravy.size(), 3);
    EXPECT_EQ(zpravy[1], "Konverze dat ukončena!");
    EXPECT_EQ(kody, QStringList({"EUR", "HUF"}));
    // The recomputation from the shown month ran once, for the confirmed question.
    ASSERT_EQ(host.prepoctyZmeny.size(), 1u);
    EXPECT_TRUE(host.prepoctyZmeny[0] == kOknoBrezen);
    EXPECT_EQ(seznam.GetSelectedRow(), 1);
    EXPECT_FALSE(seznam.IsDalsiZaznam());
}

TEST_F(ValutyOknoTest, WithAnArchiveYearBothMonthGroupsReferToIt)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    // 44054: December of the year before the current one.
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdArchivPrvni));
    EXPECT_EQ(seznam.GetArchivRok(), 2008);
    EXPECT_TRUE(seznam.GetZobrazeneObdobi() == CAoObdobi(12, 2008));
    EXPECT_TRUE(seznam.IsCommandChecked(CUiPValutyView::kCmdArchivPrvni));
    // December of both groups is December 2008.
    EXPECT_TRUE(seznam.IsCommandChecked(CUiPValutyView::kCmdMesicPrvni + 11));
    EXPECT_TRUE(seznam.IsCommandChecked(CUiPValutyView::kCmdMesicPosledni));
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdMesicMinulyPrvni + 5));
    EXPECT_TRUE(seznam.GetZobrazeneObdobi() == CAoObdobi(6, 2008));
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdPritomnost));
    EXPECT_EQ(seznam.GetArchivRok(), 0);
}

TEST_F(ValutyOknoTest, APastMonthAllowsOnlyTheFilesExportAndImport)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    Kliknout(seznam, 0);
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdDelete), 1);
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdPritomnost), 0);
    EXPECT_TRUE(seznam.IsCommandChecked(CUiPValutyView::kCmdPritomnost));
    // February of this year: command 44309 + 1.
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdMesicPrvni + 1), 1);
    // April is after the current month.
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdMesicPrvni + 3), 0);

    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdMesicPrvni + 1));
    EXPECT_TRUE(seznam.GetZobrazeneObdobi() == kOknoUnor);
    EXPECT_EQ(seznam.topLevelItem(1)->text(2), "7,000000");
    Kliknout(seznam, 0);
    for (int prikaz : {CUiPValutyView::kCmdInsert, CUiPValutyView::kCmdEdit,
                       CUiPValutyView::kCmdDelete, CUiPValutyView::kCmdImportDbf}) {
        SCOPED_TRACE(prikaz);
        EXPECT_EQ(seznam.GetCommandState(prikaz), 0);
    }
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdExportKurzu), 1);
    EXPECT_EQ(seznam.GetCommandState(CUiPValutyView::kCmdImportKurzu), 1);
    // The key runs nothing while the command is disabled.
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(Pocet("VALUTA_KURZ"), 2);

    // The export writes the shown month.
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdExportKurzu));
    const QString cesta = slozka.file("KV022009.TXT");
    EXPECT_EQ(zpravy.value(0), "Valutové kurzy byly exportovány do souboru:\n" + cesta);
    EXPECT_EQ(Radky(cesta), QStringList({"@231|20090228||Euro|1|EUR|26500000|",
                                         "@231|20090228||forint|100|HUF|7000000|"}));

    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdPritomnost));
    EXPECT_TRUE(seznam.GetZobrazeneObdobi() == kOknoBrezen);
}

// The archive folder holds a data set's database under the name of March 2009's rates file
// ("KV", the month in two digits, the year, ".TXT"), open in a run: the export writes nothing
// over it and warns which file is the open data set's database.
TEST_F(ValutyOknoTest, TheRatesExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    const DatabazeVBehu sada(slozka.file("KV032009.TXT"));
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    ASSERT_TRUE(seznam.GetZobrazeneObdobi() == kOknoBrezen);
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdExportKurzu));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], sada.Odmitnuti());
    EXPECT_TRUE(sada.JeDatabaze());
}

// Each export shows its window over the firm ("Export dat do firmy" and the firm's name) with
// its own first line, then names each record as it is written: when the closing message
// comes, the window names the last one, the forint by abbreviation and name, Hungary by name
// and capital.
TEST_F(ValutyOknoTest, TheExportsShowTheirProgressNamingEachRecord)
{
    casovyStav.SetFirmaTexty(QStringLiteral("Strojírny Brno"), casovyStav.GetRejstrik(),
                             casovyStav.GetCisloPrac());
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    const auto okno = []() -> QString {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* text = qobject_cast<QLabel*>(GetDlgItem(w, CZulpasProgDlg::kIdcMessage));
                text && w->isVisible())
                return w->windowTitle() + u'|' + text->text();
        return QString();
    };
    const struct
    {
        int view;
        int prikaz;
        const char* posledni;
    } exporty[] = {
        {CUiPValutyView::kViewValuty, CUiPValutyView::kCmdExportKurzu, "HUF (forint)"},
        {CUiPValutyView::kViewZeme, CUiPValutyView::kCmdExportKoeficientu, "Maďarsko (Budapešť)"}};
    for (const auto& [view, prikaz, posledni] : exporty) {
        SCOPED_TRACE(prikaz);
        Zobrazit(seznam, view);
        QString priZprave;
        Obslouzit([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            priZprave = okno();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        ASSERT_TRUE(seznam.OnCommand(prikaz));
        EXPECT_EQ(priZprave, QStringLiteral("Export dat do firmy Strojírny Brno|") +
                                 QString::fromUtf8(posledni));
        EXPECT_EQ(okno(), QString());
    }
}

// The list's context menu, opened with the right mouse button: its file and period commands
// carry the first line of their string-table text as the prompt of the status bar, the
// archive years too whatever year their text names.
TEST_F(ValutyOknoTest, TheContextMenuCommandsCarryTheirPrompts)
{
    const std::map<int, QString> vyzvy = {
        {44407, "Valutové měny a kurzy - export"},      {44408, "Valutové měny a kurzy - import"},
        {44409, "Relace, kurzy, koeficienty - import"}, {44410, "Platové koeficienty - import"},
        {44411, "Platové koeficienty - export"},        {44308, "Návrat do přítomnosti"},
        {44054, "Zpřístupní data uzavřeného roku"},     {44063, "Zpřístupní data uzavřeného roku"},
    };
    for (const int pohled : {CUiPValutyView::kViewValuty, CUiPValutyView::kViewZeme}) {
        SCOPED_TRACE(pohled);
        CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
        Zobrazit(seznam, pohled);
        // The prompts of the commands the menu holds, its submenus included.
        std::map<int, QString> nalezene;
        std::function<void(QMenu&)> projit = [&](QMenu& menu) {
            for (QAction* akce : menu.actions()) {
                if (akce->menu())
                    projit(*akce->menu());
                else if (vyzvy.count(akce->data().toInt()))
                    nalezene[akce->data().toInt()] = akce->statusTip();
            }
        };
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            projit(*menu);
            menu->close();
        });
        const QPoint misto = seznam.viewport()->rect().center();
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, misto,
                                  seznam.viewport()->mapToGlobal(misto));
        QCoreApplication::sendEvent(seznam.viewport(), &udalost);
        const std::set<int> souboru = pohled == CUiPValutyView::kViewValuty
                                          ? std::set<int>{44407, 44408, 44409}
                                          : std::set<int>{44409, 44410, 44411};
        std::size_t ocekavanych = 0;
        for (const auto& [prikaz, vyzva] : vyzvy) {
            if (prikaz >= 44407 && !souboru.count(prikaz))
                continue;
            ++ocekavanych;
            EXPECT_EQ(nalezene[prikaz], vyzva) << prikaz;
        }
        EXPECT_EQ(nalezene.size(), ocekavanych);
    }
}

// A file of another month is only logged: no message, no recomputation. A record of the month
// that its form refuses asks for the recomputation all the same, after the problems; one that
// is stored likewise.
TEST_F(ValutyOknoTest, AnImportAsksForTheRecomputationWhenARecordReachedItsForm)
{
    CUiPValutyView seznam(&host, host, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("KV022009.TXT", {"@231|20090228||Euro|1|EUR|26500000|"}), InitDatumNull(),
        InitDatumNull()};
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdImportKurzu));
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(host.prepocty.empty());
    EXPECT_EQ(LogRadky(slozka.file("KV022009.log")).value(0),
              ">>>Error:   \tDatum valutových kurzů není shodné s počítaným obdobím!");

    // A rate of 0 is refused by the currency's form.
    host.volba->cesta = Soubor("KV032009.TXT", {"@231|20090331||Euro|1|EUR|0|"});
    Odpovedet(QMessageBox::Ok);
    Odpovedet(QMessageBox::No);
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdImportKurzu));
    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_TRUE(zpravy[0].startsWith("Během importu došlo k problémům!"));
    EXPECT_TRUE(zpravy[1].startsWith("Pro uplatnění importem provedených změn"));
    EXPECT_TRUE(host.prepocty.empty());

    // A file of the month: stored, and the recomputation asked and run.
    zpravy.clear();
    host.volba->cesta = Soubor("KV032009.TXT", {"@231|20090331||Euro|1|EUR|27000000|"});
    Odpovedet(QMessageBox::Yes);
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdImportKurzu));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith("Pro uplatnění importem provedených změn"));
    EXPECT_EQ(host.prepocty, std::vector<int>{0});
    EXPECT_EQ(seznam.topLevelItem(0)->text(2), "27,000000");
    // Each file was named in the import wizard of the rate lists.
    EXPECT_EQ(host.pruvodcu, 3);
    EXPECT_EQ(host.druhyPruvodce, std::vector<int>(3, CUiArchivImport2Ppg::kDruhKurzy));
}

// A list window working in another period state than the program's imports into that state's
// firm: its data set and memory take the file, the program's stay as they were.
TEST_F(ValutyOknoTest, AnImportStoresIntoThePeriodStateOfItsWindow)
{
    JinyDataSet jiny;
    ASSERT_TRUE(jiny.otevreno);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &casovyStav);
    const QString kurzyProgramu = UlozeneRadky(QStringLiteral("VALUTA_KURZ_MES"), "1=1");
    const QString valutyProgramu = UlozeneRadky(QStringLiteral("VALUTA_KURZ"), "1=1");
    const double euroProgramu =
        CBoFormKontext(casovyStav).GetValutyStav().GetKurz(euro, kOknoBrezen);

    CUiPValutyView seznam(&host, host, CBoFormKontext(jiny.stav));
    Zobrazit(seznam, CUiPValutyView::kViewValuty);
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("KV032009.TXT", {"@231|20090331||Euro|1|EUR|27000000|"}), InitDatumNull(),
        InitDatumNull()};
    // The recomputation the import asks for is declined; a failure would be said with Ok.
    Obslouzit([this](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        if (!box)
            return false;
        zpravy << box->text();
        (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok))
            ->click();
        return true;
    });
    ASSERT_TRUE(seznam.OnCommand(CUiPValutyView::kCmdImportKurzu));
    EXPECT_TRUE(zpravy.value(0).startsWith("Pro uplatnění importem provedených změn"))
        << zpravy.join(u'\n').toStdString();

    EXPECT_EQ(jiny.Pocet(QStringLiteral("VALUTA_KURZ"), "valuta_zkod = 'EUR'"), 1);
    EXPECT_EQ(
        jiny.Pocet(
            QStringLiteral("VALUTA_KURZ_MES"),
            QStringLiteral("mesic = %1 AND valuta_kurz = 27000000").arg(GetObdobiKod(kOknoBrezen))),
        1);
    const CBoFormKontext kontext(jiny.stav);
    const quint16 novaEura = kontext.GetValutyStav().FindValutaByZkod("EUR");
    ASSERT_NE(novaEura, 0);
    EXPECT_DOUBLE_EQ(kontext.GetValutyStav().GetKurz(novaEura, kOknoBrezen), 27.0);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(2), "27,000000");

    EXPECT_EQ(UlozeneRadky(QStringLiteral("VALUTA_KURZ_MES"), "1=1"), kurzyProgramu);
    EXPECT_EQ(UlozeneRadky(QStringLiteral("VALUTA_KURZ"), "1=1"), valutyProgramu);
    EXPECT_DOUBLE_EQ(CBoFormKontext(casovyStav).GetValutyStav().GetKurz(euro, kOknoBrezen),
                     euroProgramu);
    EXPECT_EQ(CBoFormKontext(casovyStav).GetValutyStav().GetMaxValutaCislo(), forint);
}

} // namespace
