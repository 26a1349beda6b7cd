#include "views/CUiPreplatView.h"

#include "forms/PreplatkyDaneFixture.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PreplatHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiPreplatView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    CUiPreplatView* seznam = nullptr;
};

class PreplatViewTest : public PreplatkyDaneTest
{
protected:
    std::unique_ptr<CUiPreplatView> otevrit()
    {
        auto seznam = std::make_unique<CUiPreplatView>(&host);
        host.seznam = seznam.get();
        seznam->resize(900, 300);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    static QList<qint64> klice(const CUiPreplatView& seznam)
    {
        QList<qint64> vysledek;
        for (int row = 0; row < seznam.topLevelItemCount(); ++row)
            vysledek.append(GetListItemData(&seznam, row));
        return vysledek;
    }

    PreplatHost host;
};

} // namespace

// Processing March 2009 with months from January: March, February and January, newest first;
// an edit on January's row opens it and lists its tax office 77 (kind 4) below it, not the
// social-security office or the insurer. January's advance-tax overpayments are -2 000, -20,
// -30 and -40 hundredths: -2 090 hundredths, -20 whole crowns; withholding -500: -5.
TEST_F(PreplatViewTest, TheMonthsComeNewestFirstAndTheOpenMonthListsItsTaxOffices)
{
    auto seznam = otevrit();
    EXPECT_EQ(seznam->columnCount(), 7);
    EXPECT_EQ(seznam->headerItem()->text(0), QStringLiteral("Měsíc/Rok"));
    ASSERT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901}));
    EXPECT_EQ(seznam->topLevelItem(2)->text(2), QStringLiteral("-20"));
    EXPECT_EQ(seznam->topLevelItem(2)->text(5), QStringLiteral("-5"));
    EXPECT_EQ(seznam->topLevelItem(0)->text(2), QStringLiteral("0"));

    const QRect leden = seznam->visualItemRect(seznam->topLevelItem(2));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, leden.center());
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_EQ(seznam->GetOtevreny(), CAoObdobi(1, 2009));
    ASSERT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901, -kFinUrad}));
    EXPECT_EQ(seznam->topLevelItem(3)->text(2), QStringLiteral("-20"));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(seznam->grab().save(slozka + QStringLiteral("/zulpas-preplatky.png")));
}

// "Leden" of the processed year is offered and, chosen, checked; "Prosinec min." (December
// 2008) lies before the data and is not offered; "Návrat do přítomnosti" is then offered.
TEST_F(PreplatViewTest, TheMonthCommandsOfferOnlyPeriodsTheDataReach)
{
    auto seznam = otevrit();
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPritomnost), 0);
    EXPECT_TRUE(seznam->IsCommandChecked(CUiPreplatView::kCmdPritomnost));
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPosledniMesicMin), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPrvniMesic), 1);
    seznam->OnCommand(CUiPreplatView::kCmdPrvniMesic);
    EXPECT_EQ(seznam->GetOkno(), CAoObdobi(1, 2009));
    EXPECT_TRUE(seznam->IsCommandChecked(CUiPreplatView::kCmdPrvniMesic));
    EXPECT_EQ(seznam->GetCommandState(CUiPreplatView::kCmdPritomnost), 1);
    // A month of the processed year still ends the list with the processed month.
    EXPECT_EQ(klice(*seznam), (QList<qint64>{903, 902, 901}));
}
