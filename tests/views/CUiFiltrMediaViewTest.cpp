// The filter lists of a collecting and a payment medium in a window: the filters typed into
// their dialogs and removed by keyboard, through to the rows written when the list is left.

#include "ParamOknoFixture.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/CUiFiltrPMediaView.h"
#include "views/CUiFiltrSMediaView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

constexpr qint32 kFiltrMedium = 7;

// Collecting medium 7 with three stored filters A, B and C.
class FiltrMediaViewTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        CDaoMediaStore store(DataCelek(data));
        Ulozit([&] {
            for (const char* popis : {"A", "B", "C"}) {
                CAoFiltrMedia f(0, kFiltrMedium, 3, QString(16, u' '), {}, {}, {},
                                QString::fromLatin1(popis), "1", 0, 0, 0, 0, 0, 0, 0);
                f.DbInsert(store, kFiltrMedium);
            }
        });
    }

    // Types into the dialog's fields by their ids and confirms it.
    void Vyplnit(QList<std::pair<int, QString>> pole)
    {
        Obslouzit([pole](QWidget* okno) {
            for (const auto& [id, text] : pole) {
                auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
                if (!edit)
                    return false;
                edit->setFocus();
                QTest::keyClicks(edit, text);
            }
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdOk)),
                              Qt::LeftButton);
            return true;
        });
    }

    QStringList Ulozene()
    {
        QStringList radky;
        for (int i = 0; i < Pocet("FILTR_MEDIA"); ++i)
            radky << Value(QStringLiteral("SELECT popis || ':' || smedium_id || ':' || "
                                          "cislo_pobocky FROM FILTR_MEDIA ORDER BY filtr_id "
                                          "LIMIT 1 OFFSET %1")
                               .arg(i))
                         .toString();
        return radky;
    }
};

TEST_F(FiltrMediaViewTest, ChangesAreKeptInMemoryAndWrittenWhenTheListIsLeft)
{
    CUiFiltrSMediaView seznam(&host, host, kFiltrMedium, CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, FiltrSMediaDruh::kView);
    ASSERT_EQ(seznam.topLevelItemCount(), 3);
    // Keys 1, 2, 3 in the order read; the blank pattern shows as underscores.
    EXPECT_EQ(seznam.GetRowData(2), 3);
    EXPECT_EQ(seznam.topLevelItem(0)->text(1), "______ - __________");
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), "Na bankovní účet");
    EXPECT_EQ(seznam.headerItem()->text(2), "Pobočka");
    // Every row shows the filter's icon.
    for (int radek = 0; radek < 3; ++radek)
        EXPECT_EQ(seznam.topLevelItem(radek)->data(0, kListImageRole).toInt(),
                  CUiFiltrSMediaView::kObrazek);

    // Leaving without a change writes nothing and begins no transaction: inside an enclosing
    // scope a begun one would stay open until that scope is left.
    const QString pred = Ulozene().join(u',');
    data.GetTransScope().AddTransRef();
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(Ulozene().join(u','), pred);

    Kliknout(seznam, 0);
    Odpovedet(QMessageBox::Ok);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(zpravy.value(0), "Opravdu si přejete záznam/položku smazat?");
    Vyplnit({{CUiKFiltrmediaDlg::kIdPopis, "D"}, {CUiKFiltrmediaDlg::kIdPobocka, "22"}});
    QTest::keyClick(&seznam, Qt::Key_Insert);
    Vyplnit({{CUiKFiltrmediaDlg::kIdPopis, "E"}, {CUiKFiltrmediaDlg::kIdPobocka, "33"}});
    QTest::keyClick(&seznam, Qt::Key_Insert);
    ASSERT_EQ(seznam.topLevelItemCount(), 4);
    // The new filters follow the last key: 4 and 5.
    EXPECT_EQ(seznam.GetRowData(2), 4);
    EXPECT_EQ(seznam.GetRowData(3), 5);
    Snimek(&seznam, "CUiFiltrSMediaView.png");
    // Nothing stored before the list is left.
    EXPECT_EQ(Ulozene().join(u','), pred);

    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"B:7:1", "C:7:1", "D:7:22", "E:7:33"}));
    // Read again, a second leave writes nothing more.
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Pocet("FILTR_MEDIA"), 4);
}

TEST_F(FiltrMediaViewTest, AMediumNotSavedYetOffersNoNewFilterAndWritesNone)
{
    // Filters of medium 0 would be lost: any save of a collecting medium removes them.
    CUiFiltrSMediaView seznam(&host, host, 0, CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, FiltrSMediaDruh::kView);
    EXPECT_EQ(seznam.topLevelItemCount(), 0);
    EXPECT_EQ(seznam.GetCommandState(CZulpasList::kCmdInsert), 0);
    QTest::keyClick(&seznam, Qt::Key_Insert);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Pocet("FILTR_MEDIA", "smedium_id = 0"), 0);
}

TEST_F(FiltrMediaViewTest, APaymentFilterIsEditedInItsDialogAndBrowsedToTheNext)
{
    CDaoMediaStore store(DataCelek(data));
    Ulozit([&] {
        for (const char* popis : {"P1", "P2"}) {
            CAoFiltrPMedia f(0, 5, 100, QString(16, u' '), "1", {}, {}, QString::fromLatin1(popis),
                             "0800", 0);
            f.DbInsert(store, 5);
        }
    });
    CUiFiltrPMediaView seznam(&host, host, 5, CBoFormKontext(casovyStav), nullptr);
    Zobrazit(seznam, FiltrPMediaDruh::kView);
    ASSERT_EQ(seznam.topLevelItemCount(), 2);
    EXPECT_EQ(seznam.topLevelItem(0)->text(3), "<nezadáno>");
    // The first filter gets "X" typed after its name and the next button opens the second
    // at once, which is closed unchanged.
    Obslouzit([](QWidget* okno) {
        auto* popis = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKFiltrPmediaDlg::kIdPopis));
        auto* dalsi = qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdDalsi));
        if (!popis || !dalsi)
            return false;
        popis->setFocus();
        QTest::keyClick(popis, Qt::Key_End);
        QTest::keyClicks(popis, "X");
        QTest::mouseClick(dalsi, Qt::LeftButton);
        return true;
    });
    Obslouzit([](QWidget* okno) {
        auto* popis = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKFiltrPmediaDlg::kIdPopis));
        EXPECT_EQ(popis ? popis->text() : QStringLiteral("none"), "P2");
        if (!popis)
            return false;
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdCancel)),
                          Qt::LeftButton);
        return true;
    });
    Kliknout(seznam, 0, true);
    EXPECT_EQ(seznam.topLevelItem(0)->text(0), "P1X");
    EXPECT_EQ(seznam.currentItem(), seznam.topLevelItem(1));
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Value("SELECT popis FROM FILTR_PMEDIA ORDER BY filtr_id LIMIT 1").toString(), "P1X");
}

} // namespace
