#include "views/CUiVPraxeView.h"

#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/ZruseniFixture.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/IPraxeViewDokument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class PraxeHost : public IPraxeViewDokument
{
public:
    int GetActiveView() const override { return CUiVPraxeView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    int GetInsertAccess() const override { return pristup; }
    int GetEditAccess() const override { return pristup; }
    int GetDeleteAccess() const override { return pristup; }
    void SetLookForId(qint32 id) override { lokator = id; }
    void UpdateAllViews() override
    {
        if (seznam)
            seznam->OnUpdate();
    }

    int pristup = 0;
    qint32 lokator = 0;
    CUiVPraxeView* seznam = nullptr;
};

// The modal window of the next action gets `krok` once, outside the action's own timer.
class PraxeOkno
{
public:
    explicit PraxeOkno(std::function<void(QWidget*)> krok)
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, krok] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno || m_videno)
                return;
            m_videno = true;
            if (auto* box = qobject_cast<QMessageBox*>(okno))
                texty.append(box->text());
            QTimer::singleShot(0, okno, [krok, okno] { krok(okno); });
        });
        m_casovac.start();
    }
    QStringList texty;

private:
    QTimer m_casovac;
    bool m_videno = false;
};

// Jana Nováková's relation 1 with two periods of practice, open in the payroll engine.
class PraxeViewTest : public ZruseniTest
{
protected:
    void SetUp() override
    {
        ZruseniTest::SetUp();
        id = ulozitPracovnika(1);
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        CAoPracPomerS* pomer = stroj().GetPomer(1);
        ASSERT_NE(pomer, nullptr);
        pomer->AddPraxe(false, 0, QStringLiteral("Pila Brno"), QStringLiteral("Účetní"), QString(),
                        InitDatum(2000, 1, 1), InitDatum(2004, 12, 31),
                        CAoPomerPraxS::kVzdelaniNezadano, CAoPomerPraxS::kKraceniPlne, 1827, 0);
        pomer->AddPraxe(false, 0, QStringLiteral("Mlýn Tišnov"), QStringLiteral("Mzdová účetní"),
                        QString(), InitDatum(2005, 1, 1), InitDatum(2009, 12, 31),
                        CAoPomerPraxS::kVzdelaniNezadano, CAoPomerPraxS::kKraceniPlne, 1826, 0);
    }
    void TearDown() override
    {
        if (stroj().IsOtevren())
            stroj().ResetPracovnik();
        ZruseniTest::TearDown();
    }

    std::unique_ptr<CUiVPraxeView> otevrit(quint16 pomer = 1)
    {
        auto seznam = std::make_unique<CUiVPraxeView>(&host, pomer, CBoFormKontext(casovyStav));
        host.seznam = seznam.get();
        seznam->resize(900, 240);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    void klik(CUiVPraxeView& seznam, int row)
    {
        const QRect rect = seznam.visualItemRect(seznam.topLevelItem(row));
        QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, rect.center());
    }

    PraxeHost host;
    qint32 id = 0;
};

} // namespace

// The periods in the relation's order with their dates, employer, position and days; every
// other row shaded, from the second.
TEST_F(PraxeViewTest, ThePeriodsOfTheRelationAreListed)
{
    auto seznam = otevrit();
    ASSERT_EQ(seznam->columnCount(), 7);
    EXPECT_EQ(seznam->headerItem()->text(0), QStringLiteral("Platí od"));
    EXPECT_EQ(seznam->headerItem()->text(6), QStringLiteral("Počet dnů"));
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(seznam->topLevelItem(0)->text(0), FormatDatum(InitDatum(2000, 1, 1)));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Pila Brno"));
    EXPECT_EQ(seznam->topLevelItem(1)->text(3), QStringLiteral("Mzdová účetní"));
    EXPECT_EQ(seznam->topLevelItem(1)->text(6), QStringLiteral("1826"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(seznam->grab().save(slozka + QStringLiteral("/zulpas-praxe.png")));
}

// Opened from the menu the view is given no relation: it shows the periods of the employee's
// first relation, and a new one can be inserted into it.
TEST_F(PraxeViewTest, NoRelationGivenShowsTheFirstRelation)
{
    auto seznam = otevrit(0);
    EXPECT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(seznam->GetCommandState(CUiVPraxeView::kCmdVlozeni), 1);
}

// A relation number the employee does not have: an empty list, and nothing to insert or edit.
TEST_F(PraxeViewTest, ARelationTheEmployeeDoesNotHaveLeavesTheListEmpty)
{
    auto seznam = otevrit(9);
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiVPraxeView::kCmdVlozeni), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiVPraxeView::kCmdOprava), 0);
    seznam->OnCommand(CUiVPraxeView::kCmdVlozeni);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Delete asks 10111 (Cancel as the default) and, confirmed, removes the period from the
// relation, and the month is computed again. Access 3 disables edit and delete.
TEST_F(PraxeViewTest, DeleteRemovesThePeriodAfterTheQuestion)
{
    auto seznam = otevrit();
    klik(*seznam, 0);
    {
        PraxeOkno ok([](QWidget* okno) {
            qobject_cast<QMessageBox*>(okno)->button(QMessageBox::Ok)->click();
        });
        QTest::keyClick(seznam.get(), Qt::Key_Delete);
        EXPECT_EQ(ok.texty, QStringList{platform::tr(10111)});
    }
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("Mlýn Tišnov"));
    EXPECT_EQ(stroj().GetPomer(1)->praxe.size(), 1u);

    host.pristup = 3;
    klik(*seznam, 0);
    EXPECT_EQ(seznam->GetCommandState(CUiVPraxeView::kCmdOprava), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiVPraxeView::kCmdZruseni), 0);
}

// A double click opens the period in the practice form, read-only for access 1; "Storno"
// changes nothing.
TEST_F(PraxeViewTest, ADoubleClickOpensThePeriodInThePracticeForm)
{
    host.pristup = 1;
    auto seznam = otevrit();
    klik(*seznam, 1);
    bool jenCteni = false;
    {
        PraxeOkno storno([&jenCteni](QWidget* okno) {
            auto* dlg = dynamic_cast<CUiKPraxeDlg*>(okno);
            ASSERT_NE(dlg, nullptr);
            jenCteni = dlg->GetKontroler().IsReadOnly();
            QTest::mouseClick(
                qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdCancel)),
                Qt::LeftButton);
        });
        const QRect rect = seznam->visualItemRect(seznam->topLevelItem(1));
        QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, rect.center());
    }
    EXPECT_TRUE(jenCteni);
    EXPECT_EQ(host.lokator, qint32(stroj().GetPomer(1)->praxe.back().cislo));
    EXPECT_EQ(seznam->topLevelItemCount(), 2);
}
