#include "views/CUiSRozpocetView.h"

#include "ParamOknoFixture.h"
#include "common/DatumInline.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "forms/CAoImportLog.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/CUiKSRozpocetDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavRozp.h"
#include "support/DatabazeVBehu.h"
#include "tests/app/ZaznamPrubehu.h"
#include "ui/DlgItem.h"
#include "views/RozpocetSeznam.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Budgets of two cost centres in 2009 and one row of 2008, with the amount captions of user
// code list 19: items 1 and 4 active, item 2 withdrawn, item 16 beyond the fifteen amounts.
class RozpocetOknoTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        Ulozit([&] {
            data.InsertUzivCiselnik(kFirma, 19, 1, "Limit", {}, {}, 0);
            data.InsertUzivCiselnik(kFirma, 19, 2, "Zrušená", {}, {}, 1);
            data.InsertUzivCiselnik(kFirma, 19, 4, "Počet", {}, {}, 0);
            data.InsertUzivCiselnik(kFirma, 19, 16, "Navíc", {}, {}, 0);
            data.InsertUzivCiselnik(kFirma, 20, 1, "Úprava", {}, {}, 0);
        });
        data.LoadUzivCiselniky(kFirma);
        dilna = Stredisko("Dílna");
        sklad = Stredisko("Sklad");
        zaklad = Radek(dilna, 2009, 0, 1500, 7);
        zmena = Radek(dilna, 2009, 1, 250, 3, 20 * 256 + 1);
        Radek(sklad, 2009, 0, 4000, 2);
        Radek(dilna, 2008, 0, 999, 1);
    }

    qint32 Stredisko(const QString& nazev)
    {
        CDaoStredCinnZakHodnoty h;
        h.druh = 100;
        h.nazev = nazev;
        h.platnost_od = InitDatum(2008, 1, 1);
        qint32 id = 0;
        Ulozit([&] { id = data.InsertStredCinnZak(false, kFirma, h); });
        return id;
    }

    // A budget row stored through the period state's budget table; its key. Amount 1 is kept
    // in thousandths, amount 4 as a count.
    qint32 Radek(qint32 stredisko, quint16 rok, quint8 druh, qint32 limit, qint32 pocet,
                 quint16 zmenaKod = 5120)
    {
        CAoStavRozp::Hodnoty h;
        h.strcinzak_id = stredisko;
        h.rok = rok;
        h.datum = InitDatum(rok, 2, 1);
        h.druh = druh;
        h.zmena_kod = zmenaKod;
        h.rozp_data[0] = limit * 1000;
        h.rozp_data[3] = pocet;
        h.poznamka = QStringLiteral("řádek 1\r\nřádek 2");
        qint32 klic = 0;
        Ulozit([&] {
            klic = CBoCasovyStav::ProgramovyStav()->GetStavRozp().SetRozp(true, 0, h)->key;
        });
        return klic;
    }

    // Imports the rows of 2010 into the list, those of `odmitnute` to be refused: the problem
    // is told once, the other rows are stored and the log names every refused row after its
    // message. The log's lines joined.
    QString ImportovatOdmitnute(CUiSRozpocetView& seznam, const QStringList& radky,
                                const QStringList& odmitnute)
    {
        host.volba = IParamSeznamDokument::ImportVolba{
            Soubor("RZ122010.TXT", QStringList{"@300||2010|"} + radky), {}, {}};
        Odpovedet(QMessageBox::Ok);
        const int pred = Pocet("STRED_ROZPOCET");
        EXPECT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
        EXPECT_EQ(zpravy.size(), 1);
        EXPECT_TRUE(zpravy.value(0).startsWith("Během importu došlo k problémům"))
            << zpravy.value(0).toStdString();
        EXPECT_EQ(Pocet("STRED_ROZPOCET"), pred + radky.size() - odmitnute.size());
        const QStringList log = LogRadky(slozka.file("RZ122010.log"));
        for (const QString& radek : odmitnute)
            EXPECT_TRUE(log.contains(">>>Error:   \t" + radek)) << radek.toStdString();
        zpravy.clear();
        return log.join(u'\n');
    }

    QStringList Hlavicka(const QTreeWidget& seznam)
    {
        QStringList texty;
        for (int i = 0; i < seznam.columnCount(); ++i)
            texty << seznam.headerItem()->text(i);
        return texty;
    }

    qint32 dilna = 0, sklad = 0, zaklad = 0, zmena = 0;
};

TEST_F(RozpocetOknoTest, HeadersAndAmountsLineUpAndTheSummarySumsTheYear)
{
    CUiSRozpocetView seznam(&host, host, 0, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    // Only the active items 1 to 15 make columns, before the note.
    EXPECT_EQ(Hlavicka(seznam), QStringList({"Název", "Datum", "Platí od", "Platí do", "Limit",
                                             "Počet", "Poznámka"}));
    ASSERT_EQ(seznam.topLevelItemCount(), 3);
    const QTreeWidgetItem* prvni = seznam.topLevelItem(0);
    EXPECT_EQ(prvni->text(0), "Dílna");
    EXPECT_EQ(prvni->text(4), "1500,000");
    EXPECT_EQ(prvni->text(5), "7");
    EXPECT_EQ(prvni->text(6), "řádek 1; řádek 2");
    // The change row of the same centre shows its change code's text.
    EXPECT_EQ(seznam.topLevelItem(1)->text(0), "Úprava");
    EXPECT_EQ(seznam.topLevelItem(1)->text(4), "250,000");
    Snimek(&seznam, "CUiSRozpocetView-detail.png");

    // Summary: one row per centre; Dílna 1 500 + 250 = 1 750 and 7 + 3 = 10; 2008 not counted.
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdSouhrn));
    EXPECT_EQ(host.skupiny.value(CUiSRozpocetView::kViewRozpocty), 2);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.topLevelItem(0)->text(4), "1750,000");
    EXPECT_EQ(seznam.topLevelItem(0)->text(5), "10");
    EXPECT_EQ(seznam.topLevelItem(1)->text(4), "4000,000");
    Kliknout(seznam, 0);
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdDelete), 0);
    Snimek(&seznam, "CUiSRozpocetView-souhrn.png");
}

TEST_F(RozpocetOknoTest, TheYearCommandsChooseTheYearShown)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdPritomnost), 0);
    EXPECT_TRUE(seznam.IsCommandChecked(CUiSRozpocetView::kCmdPritomnost));
    // 44309 is the year before.
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdMesicPrvni));
    EXPECT_EQ(seznam.GetRok(), 2008);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(4), "999,000");
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdMesicPrvni), 0);
    // A year without rows lists nothing.
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdMesicPrvni + 1));
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdPritomnost));
    EXPECT_EQ(seznam.GetRok(), 2009);
}

TEST_F(RozpocetOknoTest, ABaseRowGoesOnlyAfterItsChangeRows)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    Kliknout(seznam, 0);
    Odpovedet(QMessageBox::Ok);
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_EQ(zpravy[1], "K rušené položce existují ještě změnové položky, nelze ji zrušit!");
    EXPECT_EQ(Pocet("STRED_ROZPOCET", QStringLiteral("rozpocet_id = %1").arg(zaklad)), 1);

    Kliknout(seznam, 1);
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(Pocet("STRED_ROZPOCET", QStringLiteral("rozpocet_id = %1").arg(zmena)), 0);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);

    Kliknout(seznam, 0);
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(Pocet("STRED_ROZPOCET", QStringLiteral("rozpocet_id = %1").arg(zaklad)), 0);
    EXPECT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "Sklad");
}

void rozpocetPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr);
    pole->setFocus();
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Tab);
}

TEST_F(RozpocetOknoTest, ANewRowIsTypedIntoTheBudgetFormAndBecomesAChange)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    // The selected row's cost centre "Sklad" is offered; it has its approved row, so the new
    // row is a change.
    Kliknout(seznam, 2);
    ASSERT_EQ(seznam.topLevelItem(2)->text(0), "Sklad");
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdInsert), 1);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        auto* druh = qobject_cast<QComboBox*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdDruhRozpoctu));
        EXPECT_EQ(druh->currentText(), "změna");
        EXPECT_FALSE(druh->isEnabled());
        EXPECT_EQ(
            qobject_cast<QComboBox*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdDruh))->currentText(),
            "Středisko");
        // The columns carry the user's titles; a withdrawn one is closed.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdPrvniCastka + 2))
                        ->isReadOnly());
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdDatum, "15.03.2009");
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPrvniCastka, "12,3456");
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPrvniCastka + 6, "5");
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPoznamka, "navyseni");
        Snimek(dlg, "CUiKSRozpocetDlg.png");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    seznam.OnCommand(CUiSRozpocetView::kCmdInsert);
    // 12.3456 crowns are stored as 12346 thousandths.
    EXPECT_EQ(Value(QStringLiteral("SELECT druh || '/' || rozp_data1 || '/' || rozp_data4 || '/' "
                                   "|| poznamka || '/' || rok FROM STRED_ROZPOCET WHERE "
                                   "strcinzak_id = %1 AND druh = 1")
                        .arg(sklad))
                  .toString(),
              "1/12346/5/navyseni/2009");
    EXPECT_EQ(seznam.topLevelItemCount(), 4);
}

TEST_F(RozpocetOknoTest, ARowIsChangedInTheFormAndTheSummaryIsShownOnly)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    Kliknout(seznam, 1);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        EXPECT_EQ(
            qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdPrvniCastka))->text(),
            "250");
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPrvniCastka, "300");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(Value(QStringLiteral("SELECT rozp_data1 FROM STRED_ROZPOCET WHERE rozpocet_id = %1")
                        .arg(zmena))
                  .toInt(),
              300000);

    // Summary of Dílna: 1 500 + 300 = 1 800, shown without the confirming button.
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdSouhrn));
    Kliknout(seznam, 0);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        EXPECT_EQ(
            qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdPrvniCastka))->text(),
            "1800");
        EXPECT_FALSE(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)->isEnabled());
        dlg->reject();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(Pocet("STRED_ROZPOCET"), 4);
}

// Sklad's approved 2 units and a change of 2 147 483 647 pass what a budget value holds: the
// summary tells the clerk so and opens no form.
// The change row of Dílna holds 250 and 3 pieces; its other amounts are zeros. A zero shows
// empty, and an amount the clerk clears is stored as a zero, not refused as "not a number".
TEST_F(RozpocetOknoTest, AnEmptiedAmountIsAZeroAndAZeroShowsEmpty)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    Kliknout(seznam, 1);
    bool zavreno = false;
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        auto text = [&](int id) { return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id))->text(); };
        EXPECT_EQ(text(CBoKSRozpocetWiz::kIdPrvniCastka + 2), "");
        EXPECT_EQ(text(CBoKSRozpocetWiz::kIdPrvniCastka + 6), "3");
        EXPECT_EQ(text(CBoKSRozpocetWiz::kIdPrvniCastka + 28), "");
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPrvniCastka + 6, "");
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                          Qt::LeftButton);
        zavreno = !dlg->isVisible();
        if (!zavreno)
            dlg->reject();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_TRUE(zavreno);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.value(0).toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT rozp_data1 || '/' || rozp_data4 FROM STRED_ROZPOCET "
                                   "WHERE rozpocet_id = %1")
                        .arg(zmena))
                  .toString(),
              "250000/0");
}

TEST_F(RozpocetOknoTest, ASummaryPastTheRangeOfABudgetValueIsToldAndNotShown)
{
    Radek(sklad, 2009, 1, 0, 2147483647);
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdSouhrn));
    int radek = -1;
    for (int i = 0; i < seznam.topLevelItemCount(); ++i)
        if (seznam.topLevelItem(i)->text(0) == "Sklad")
            radek = i;
    ASSERT_GE(radek, 0);
    Kliknout(seznam, radek);
    bool formular = false;
    Obslouzit([&](QWidget* okno) {
        if (auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno)) {
            formular = true;
            dlg->reject();
            return true;
        }
        auto* box = qobject_cast<QMessageBox*>(okno);
        if (!box)
            return false;
        zpravy << box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_FALSE(formular);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("2147483649"))) << zpravy[0].toStdString();
    EXPECT_EQ(Pocet("STRED_ROZPOCET"), 5);
}

// The form's "next" record button stores the change row (300 Kč: 300 000 thousandths) and
// opens the form at once for the row below, Sklad's base row of 4 000 Kč.
TEST_F(RozpocetOknoTest, TheRecordButtonStoresTheRowAndOpensTheNextOne)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    Kliknout(seznam, 1);
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        rozpocetPsat(dlg, CBoKSRozpocetWiz::kIdPrvniCastka, "300");
        auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdDalsi));
        EXPECT_NE(dalsi, nullptr);
        if (dalsi)
            QTest::mouseClick(dalsi, Qt::LeftButton);
        return true;
    });
    QString dalsiCastka;
    Obslouzit([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKSRozpocetDlg*>(okno);
        if (!dlg)
            return false;
        dalsiCastka =
            qobject_cast<QLineEdit*>(GetDlgItem(dlg, CBoKSRozpocetWiz::kIdPrvniCastka))->text();
        dlg->reject();
        return true;
    });
    QTest::keyClick(&seznam, Qt::Key_Return);
    EXPECT_EQ(Value(QStringLiteral("SELECT rozp_data1 FROM STRED_ROZPOCET WHERE rozpocet_id = %1")
                        .arg(zmena))
                  .toInt(),
              300000);
    EXPECT_EQ(dalsiCastka, "4000");
}

// The amounts' captions are the items of list 19 in their order whatever their numbers (1
// "Limit", 2 "Zrušená", 4 "Počet", 16 "Navíc"), the captions left over "Text5:" to "Text15:";
// the state of an amount follows the item of its number: the withdrawn item 2 closes amount 2,
// amount 3 (no item 3) stays open. The approved row keeps its cost object, the change row may
// move to another one.
TEST_F(RozpocetOknoTest, TheCaptionsFollowTheColumnItemsAndAnApprovedRowKeepsItsCostObject)
{
    const auto popisek = [](QWidget* dlg, int id) {
        QWidget* pole = GetDlgItem(dlg, id);
        for (QLabel* l : dlg->findChildren<QLabel*>())
            if (pole && l->buddy() == pole)
                return l->text();
        return QStringLiteral("<none>");
    };
    const auto castka = [](QWidget* dlg, int cislo) {
        return qobject_cast<QLineEdit*>(
            GetDlgItem(dlg, CBoKSRozpocetWiz::kIdPrvniCastka + 2 * (cislo - 1)));
    };
    struct Pripad
    {
        qint32 radek;
        bool jednotkaOtevrena;
    } pripady[] = {{zaklad, false}, {zmena, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek);
        CUiKSRozpocetDlg dlg(p.radek, CBoKSRozpocetWiz::kModeRadek, CBoFormKontext(casovyStav),
                             nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        QStringList popisky;
        for (int cislo = 1; cislo <= 15; ++cislo)
            popisky << popisek(&dlg, CBoKSRozpocetWiz::kIdPrvniCastka + 2 * (cislo - 1));
        QStringList ocekavane{"Limit:", "Zrušená:", "Počet:", "Navíc:"};
        for (int cislo = 5; cislo <= 15; ++cislo)
            ocekavane << QStringLiteral("Text%1:").arg(cislo);
        EXPECT_EQ(popisky, ocekavane);
        EXPECT_TRUE(castka(&dlg, 2)->isReadOnly());
        EXPECT_FALSE(castka(&dlg, 3)->isReadOnly());
        EXPECT_FALSE(castka(&dlg, 4)->isReadOnly());
        EXPECT_EQ(popisek(&dlg, CBoKSRozpocetWiz::kIdDatum), "Datum zadání:");
        EXPECT_EQ(GetDlgItem(&dlg, CBoKSRozpocetWiz::kIdStredisko)->isEnabled(),
                  p.jednotkaOtevrena);
        dlg.reject();
    }
}

TEST_F(RozpocetOknoTest, TheShownYearIsExportedToTheBudgetFile)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.archiv = slozka.path() + u'/';
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdExportSouboru));
    const QString cesta = slozka.file("RZ122009.TXT");
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], "Rozpočet byl exportován do souboru:\n" + cesta);
    // The rows of 2009 in key order: the base row and the change of "Dílna", then "Sklad".
    // Amount 1 of 1 500 000 thousandths is 1500,000; amount 4 a count; the note's line break
    // escaped; the change code 20 x 256 + 1 written as its item number 1.
    const QString nuly = QStringLiteral("|0").repeated(11);
    EXPECT_EQ(Radky(cesta),
              QStringList({"@300||2009|",
                           "@301||100|Dílna|01.02.2009|0|0|řádek 1\\r\\nřádek 2|1500,000|0,000|"
                           "0,000|7" +
                               nuly + "|",
                           "@301||100|Dílna|01.02.2009|1|1|řádek 1\\r\\nřádek 2|250,000|0,000|"
                           "0,000|3" +
                               nuly + "|",
                           "@301||100|Sklad|01.02.2009|0|0|řádek 1\\r\\nřádek 2|4000,000|0,000|"
                           "0,000|2" +
                               nuly + "|"}));
}

// The archive folder holds a data set's database under the name of the year's budget file,
// open in a run: the export writes nothing over it and warns which file is the database.
TEST_F(RozpocetOknoTest, TheBudgetExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    const DatabazeVBehu sada(slozka.file("RZ122009.TXT"));
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.archiv = slozka.path() + u'/';
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdExportSouboru));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0], sada.Odmitnuti());
    EXPECT_TRUE(sada.JeDatabaze());
}

// The export is the firm administrator's: a clerk without that right has it disabled and,
// running it anyway from a stale menu, writes no file. A year without rows is still exported
// while other years have some.
TEST_F(RozpocetOknoTest, OnlyTheFirmsAdministratorExportsTheBudgets)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.archiv = slozka.path() + u'/';
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdMesicPrvni + 2)); // 2006: no rows
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdExportSouboru), 1);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivFunkce(0x01);
    EXPECT_EQ(seznam.GetCommandState(CUiSRozpocetView::kCmdExportSouboru), 0);
    EXPECT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdExportSouboru));
    EXPECT_TRUE(zpravy.isEmpty());
    EXPECT_FALSE(QFile::exists(slozka.file("RZ122006.TXT")));
}

TEST_F(RozpocetOknoTest, TheBudgetFileIsWrittenAndReadWithItsProgress)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    const QString cesta = slozka.file("RZ122009.TXT");
    QStringList zaznam;
    ZaznamPrubehu prubeh(zaznam);
    // The header and the three rows of 2009: four lines, a step after each.
    ASSERT_TRUE(RozpocetSouborZapsat(
        cesta, RozpocetSouborRadky(CBoCasovyStav::ProgramovyStav()->GetStavRozp(), 2009), &prubeh));
    EXPECT_EQ(zaznam, QStringList({"range 0 4", "step", "step", "step", "step"}));

    // Read back: five lines with the empty end, a step for each, the header naming its year.
    zaznam.clear();
    QFile vstup(cesta);
    ASSERT_TRUE(vstup.open(QIODevice::ReadOnly));
    QBuffer logBuffer;
    ASSERT_TRUE(logBuffer.open(QIODevice::WriteOnly));
    CAoImportLog log(&logBuffer);
    const RozpocetImportVysledek vysledek =
        RozpocetSouborImport(vstup, log, CAoObdobi(1, 2009), CBoFormKontext(casovyStav), &prubeh);
    EXPECT_FALSE(vysledek.problem);
    EXPECT_EQ(zaznam, QStringList({"range 0 5", "step", "msg Import rozpočtu (2009)", "step",
                                   "step", "step", "step"}));
}

TEST_F(RozpocetOknoTest, AnImportedFileWithFaultyRecordsStoresItsValidRowsAndLogsEachFault)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("RZ122010.TXT",
               {"@300||2010|", "@301||100|Sklad|20100315|0|3|nový|12,346|0|0|5|",
                "@301||100|Sklad|15.3.2010|1|0||12.346|", "@301||100|Neznámé|15.3.2010|0|0||1|",
                "@302||x|", "bez zavináče", "@300||2010|navíc|", "@301||100|Sklad|20100315|"}),
        {},
        {}};
    Odpovedet(QMessageBox::Ok);
    const int pred = Pocet("STRED_ROZPOCET");
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    const QString log = slozka.file("RZ122010.log");
    ASSERT_EQ(zpravy.size(), 1);
    // The message counts the rows stored, names the lines refused and says what importing the
    // file again would do: the import adds its rows to those stored.
    EXPECT_EQ(zpravy[0],
              "Během importu došlo k problémům!\n(viz " + log +
                  ")\nUloženo řádků rozpočtu: 2. Odmítnuté řádky souboru (č. 4, 5, "
                  "6, 7, 8)"
                  " uloženy nebyly; proč, říká protokol. Import řádky k rozpočtu přidává a uložené "
                  "nemění: "
                  "nový import téhož souboru by uložené řádky přidal podruhé. Opravené řádky proto "
                  "importujte v souboru jen s nimi (s hlavičkou roku), nebo uložené řádky roku "
                  "nejprve smažte.");
    // The two valid rows of "Sklad" are stored.
    EXPECT_EQ(Pocet("STRED_ROZPOCET", QStringLiteral("rok = 2010 AND strcinzak_id = %1 AND "
                                                     "rozp_data1 = 12346")
                                          .arg(sklad)),
              2);
    EXPECT_EQ(Pocet("STRED_ROZPOCET"), pred + 2);
    const QString text = LogRadky(log).join(u'\n');
    EXPECT_TRUE(text.contains("Není vybrána účetní jednotka!")) << text.toStdString();
    EXPECT_EQ(text.count("Neznámý typ sekce!"), 2) << text.toStdString();
    // An extra field after the year: one too many; a row of five fields: three too few.
    EXPECT_TRUE(text.contains("Chybný počet parametrů v řádce (1)!")) << text.toStdString();
    EXPECT_TRUE(text.contains("Chybný počet parametrů v řádce (-3)!")) << text.toStdString();
}

TEST_F(RozpocetOknoTest, AFaultyRecordLeavesTheOtherRowsStoredAndTheListOnItsYear)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    const QStringList radky = {"@300||2010|", "@301||100|Sklad|20100315|0|3|nový|12,346|0|0|5|",
                               "@301||100|Sklad|15.3.2010|1|0||12.346|"};
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("RZ122010.TXT", radky + QStringList{"@301||100|Neznámé|15.3.2010|0|0||1|"}), {}, {}};
    Odpovedet(QMessageBox::Ok);
    const quint16 rok = seznam.GetRok();
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0],
              "Během importu došlo k problémům!\n(viz " + slozka.file("RZ122010.log") +
                  ")\nUloženo řádků rozpočtu: 2. Odmítnuté řádky souboru (č. 4)"
                  " uloženy nebyly; proč, říká protokol. Import řádky k rozpočtu přidává a uložené "
                  "nemění: "
                  "nový import téhož souboru by uložené řádky přidal podruhé. Opravené řádky proto "
                  "importujte v souboru jen s nimi (s hlavičkou roku), nebo uložené řádky roku "
                  "nejprve smažte.");
    const QString text = LogRadky(slozka.file("RZ122010.log")).join(u'\n');
    EXPECT_EQ(text.count(">>>Error:"), 2) << text.toStdString(); // the code line and the record
    // With a logged record the list stays on its year.
    EXPECT_EQ(seznam.GetRok(), rok);

    // Both valid rows went in: 12,346 and 12.346 are 12 346 thousandths; the eight-digit date
    // and the day.month.year date the same day; change item 3 is 20 x 256 + 3 = 5123.
    EXPECT_EQ(Pocet("STRED_ROZPOCET", QStringLiteral("rok = 2010 AND strcinzak_id = %1 AND "
                                                     "rozp_data1 = 12346")
                                          .arg(sklad)),
              2);
    EXPECT_EQ(Value("SELECT zmena_kod || '/' || rozp_data4 || '/' || poznamka || '/' || druh "
                    "FROM STRED_ROZPOCET WHERE rok = 2010 AND druh = 0")
                  .toString(),
              "5123/5/nový/0");
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT datum) FROM STRED_ROZPOCET WHERE rok = 2010").toInt(),
              1);
}

TEST_F(RozpocetOknoTest, AnAmountBeyondThirtyTwoBitsIsRefusedWithItsLineAndTheRestIsStored)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    struct Pripad
    {
        const char* zprava;
        QStringList vejdou, mimo, ulozene;
    };
    const Pripad pripady[] = {
        // Amounts 1 to 3 are stored in thousandths: 2 147 483,647 is 2 147 483 647
        // thousandths, the most 32 bits hold; 2 147 483,648 and 3 000 000 are beyond, and so
        // is a negative amount of that size.
        {"Částka rozpočtu je mimo rozsah, nejvýše 2 147 483,647!",
         {"@301||100|Sklad|20100315|0|0||2147483,647|"},
         {"@301||100|Sklad|20100315|0|0||2147483,648|", "@301||100|Sklad|20100315|0|0||0|3000000|",
          "@301||100|Sklad|20100315|0|0||-5000000|"},
         {"rozp_data1 = 2147483647"}},
        // Amounts 4 to 15 are whole numbers in 32 bits: 2 147 483 647 up and -2 147 483 648
        // down fit, one more either way does not (it was stored as the limit).
        {"Částka rozpočtu je mimo rozsah, nejvýše 2 147 483 647!",
         {"@301||100|Dílna|20100315|0|0||0|0|0|2147483647|",
          "@301||100|Dílna|20100316|0|0||0|0|0|0|-2147483648|"},
         {"@301||100|Dílna|20100315|0|0||0|0|0|2147483648|",
          "@301||100|Dílna|20100315|0|0||0|0|0|0|0|0|0|0|0|0|0|99999999999|",
          "@301||100|Dílna|20100315|0|0||0|0|0|0|-2147483649|"},
         {"rozp_data4 = 2147483647", "rozp_data5 = -2147483648"}},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.zprava);
        const QString log = ImportovatOdmitnute(seznam, pripad.vejdou + pripad.mimo, pripad.mimo);
        EXPECT_EQ(log.count(QString::fromUtf8(pripad.zprava)), pripad.mimo.size())
            << log.toStdString();
        for (const QString& radek : pripad.vejdou)
            EXPECT_FALSE(log.contains(radek)) << log.toStdString();
        // The amounts that fit are stored as written.
        for (const QString& podminka : pripad.ulozene)
            EXPECT_EQ(Pocet("STRED_ROZPOCET", "rok = 2010 AND " + podminka), 1)
                << podminka.toStdString();
    }
}

TEST_F(RozpocetOknoTest, ARowWhoseDateGivesNoDateIsRefusedWithItsLine)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    const QString nula = "@301||100|Sklad|00000000|0|0||1|";
    const QString text = "@301||100|Sklad|x|0|0||1|";
    const QString duben = "@301||100|Sklad|31.04.2010|0|0||1|";
    const QString log = ImportovatOdmitnute(seznam, {nula, text, duben}, {nula, text, duben});
    EXPECT_EQ(log.count("Chybné datum platnosti v řádce!"), 3) << log.toStdString();

    // Without a date the row is stored.
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("RZ122010.TXT", {"@300||2010|", "@301||100|Sklad||0|0||1|"}), {}, {}};
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(Pocet("STRED_ROZPOCET", "rok = 2010 AND rozp_data1 = 1000"), 1);
}

// The file's header does not replace the stored rows of its year: every row of the file is
// added beside them, so a file imported again adds its rows again, and the rows of other years
// stay as they are.
TEST_F(RozpocetOknoTest, TheSameFileImportedAgainAddsItsRowsBesideTheStoredOnes)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    // The approved budget of "Sklad" and two equal changes of 1 March, plus a change of
    // "Dílna".
    const QStringList radky = {"@300||2010|", "@301||100|Sklad|01.03.2010|0|0|plán|10|0|0|1|",
                               "@301||100|Sklad|01.03.2010|1|1|navýšení|2|",
                               "@301||100|Sklad|01.03.2010|1|1|navýšení|2|",
                               "@301||100|Dílna|02.03.2010|1|0||3|"};
    const auto obsah = [&] {
        return Value("SELECT group_concat(r, ';') FROM (SELECT strcinzak_id || '/' || druh || "
                     "'/' || zmena_kod || '/' || rozp_data1 || '/' || rozp_data4 || '/' || "
                     "poznamka AS r FROM STRED_ROZPOCET WHERE rok = 2010 ORDER BY r)")
            .toString();
    };
    host.volba = IParamSeznamDokument::ImportVolba{Soubor("RZ122010.TXT", radky), {}, {}};
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    ASSERT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
    ASSERT_EQ(Pocet("STRED_ROZPOCET", "rok = 2010"), 4);
    const QStringList poprve = obsah().split(u';');

    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
    // Each row twice now.
    QStringList dvakrat;
    for (const QString& r : poprve)
        dvakrat << r << r;
    EXPECT_EQ(obsah().split(u';'), dvakrat);
    // The list shows the eight rows of 2010.
    EXPECT_EQ(seznam.GetRok(), 2010);
    EXPECT_EQ(seznam.topLevelItemCount(), 8);
    // The rows of 2009 and 2008 are not touched.
    EXPECT_EQ(Pocet("STRED_ROZPOCET", "rok <> 2010"), 4);
}

// Another user stores a budget row of 2010 while the clerk's list is open; the clerk then
// imports a file with a faulty record. The import takes the rows as they are stored now: its
// valid rows are stored beside the other user's under identifiers of their own, and the list
// holds exactly the stored rows, the other user's among them.
TEST_F(RozpocetOknoTest, AfterAFaultyImportTheListHoldsExactlyTheStoredRows)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    {
        // The other user's program numbers his row after the highest stored one.
        SideConnection jiny(path);
        jiny.exec(QStringLiteral("CREATE TEMP TABLE jiny AS SELECT * FROM STRED_ROZPOCET WHERE "
                                 "rozpocet_id = %1")
                      .arg(zaklad));
        jiny.exec(QStringLiteral("UPDATE jiny SET rozpocet_id = (SELECT max(rozpocet_id) + 1 FROM "
                                 "STRED_ROZPOCET), rok = 2010, poznamka = 'jiný uživatel'"));
        jiny.exec(QStringLiteral("INSERT INTO STRED_ROZPOCET SELECT * FROM jiny"));
    }
    ASSERT_EQ(Pocet("STRED_ROZPOCET"), 5);
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("RZ122010.TXT", {"@300||2010|", "@301||100|Sklad|15.3.2010|1|0|ze souboru|12,346|",
                                "@301||100|Neznámé|15.3.2010|0|0||1|",
                                "@301||100|Dílna|16.3.2010|1|0|ze souboru|1|"}),
        {},
        {}};
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith("Během importu došlo k problémům!"))
        << zpravy[0].toStdString();
    // The four rows of 2009 and 2008, the other user's and the file's two valid ones.
    EXPECT_EQ(Pocet("STRED_ROZPOCET", "poznamka = 'ze souboru'"), 2);
    EXPECT_EQ(Pocet("STRED_ROZPOCET", "poznamka = 'jiný uživatel'"), 1);
    ASSERT_EQ(Pocet("STRED_ROZPOCET"), 7);
    QStringList ulozene;
    for (int i = 0; i < 7; ++i)
        ulozene << Value(QStringLiteral("SELECT rozpocet_id || '/' || rok || '/' || poznamka FROM "
                                        "STRED_ROZPOCET ORDER BY rozpocet_id LIMIT 1 OFFSET %1")
                             .arg(i))
                       .toString();
    QStringList vPameti;
    for (const CAoStavRozp& r : CBoCasovyStav::ProgramovyStav()->GetStavRozp().GetList())
        vPameti << QStringLiteral("%1/%2/%3").arg(r.key).arg(r.rok).arg(r.poznamka);
    vPameti.sort();
    ulozene.sort();
    EXPECT_EQ(vPameti, ulozene);
}

// Without an archive folder the budget file goes to the root folder of the current drive.
TEST_F(RozpocetOknoTest, WithoutAnArchiveFolderTheFileGoesToTheRootFolder)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.archiv.clear();
    const QString cesta = QDir::rootPath() + QStringLiteral("RZ122009.TXT");
    ASSERT_FALSE(QFile::exists(cesta));
    Odpovedet(QMessageBox::Ok);
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdExportSouboru));
    const bool zapsano = QFile::exists(cesta);
    if (zapsano)
        QFile::remove(cesta);
    ASSERT_EQ(zpravy.size(), 1);
    // Written where the machine lets the program write there, else refused naming that file.
    EXPECT_TRUE(zpravy[0].endsWith(u'\n' + QDir::toNativeSeparators(cesta)) ||
                zpravy[0].contains(u' ' + QDir::toNativeSeparators(cesta)))
        << zpravy[0].toStdString();
    EXPECT_EQ(zpravy[0].startsWith("Rozpočet byl exportován"), zapsano) << zpravy[0].toStdString();
}

TEST_F(RozpocetOknoTest, ACleanImportShowsTheFilesYear)
{
    CUiSRozpocetView seznam(&host, host, 1, CBoFormKontext(casovyStav));
    Zobrazit(seznam, CUiSRozpocetView::kViewRozpocty);
    host.volba = IParamSeznamDokument::ImportVolba{
        Soubor("RZ122011.TXT", {"@300||2011|", "@301||100|Dílna|01.01.2011|0|0|plán|1|2|3|4|"}),
        {},
        {}};
    ASSERT_TRUE(seznam.OnCommand(CUiSRozpocetView::kCmdImportSouboru));
    EXPECT_TRUE(zpravy.isEmpty());
    // The file was named in the import wizard, not in a plain file dialog.
    EXPECT_EQ(host.pruvodcu, 1);
    EXPECT_EQ(host.druhyPruvodce, std::vector<int>{CUiArchivImport2Ppg::kDruhText});
    EXPECT_EQ(seznam.GetRok(), 2011);
    ASSERT_EQ(seznam.topLevelItemCount(), 1);
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "Dílna");
    EXPECT_EQ(seznam.topLevelItem(0)->text(4), "1,000");
}

} // namespace
