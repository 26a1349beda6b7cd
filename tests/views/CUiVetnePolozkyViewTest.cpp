#include "views/CUiVetnePolozkyView.h"

#include "ParamOknoFixture.h"
#include "db/CDaoMediaStore.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kVetneMedium = 7;

// The layout of collecting medium 7 stored through the items' own writes: two header items
// (labels 11, 12), four body items (21 to 24, item 2 ending with CR LF) and one closing item.
class VetnePolozkyTest : public ParamOknoTest
{
protected:
    void SetUp() override
    {
        ParamOknoTest::SetUp();
        CDaoMediaStore store(data);
        const auto polozka = [](quint8 skupina, quint8 poradi, qint32 navesti, quint16 info = 0) {
            return CAoVetnaPolozka(0, kVetneMedium, skupina, poradi, navesti, info, 10, 20, 1, {},
                                   QStringLiteral("P%1").arg(navesti),
                                   CAoVetnaPolozka::kSberneMedium);
        };
        Ulozit([&] {
            for (const CAoVetnaPolozka& p :
                 {polozka(1, 1, 11), polozka(1, 2, 12), polozka(2, 1, 21), polozka(2, 2, 22, 1),
                  polozka(2, 3, 23), polozka(2, 4, 24), polozka(3, 1, 31)})
                p.DbInsert(store);
        });
    }

    // The stored layout as "section.order:label", in section and order.
    QStringList Ulozene()
    {
        QStringList radky;
        const QString sql = QStringLiteral("SELECT skupina || '.' || poradi || ':' || navesti "
                                           "FROM DETAIL_MEDIA ORDER BY skupina, poradi");
        for (const QString& r : Hodnoty(sql))
            radky << r;
        return radky;
    }

    QStringList Hodnoty(const QString& sql)
    {
        QStringList vysledek;
        const int pocet = Pocet("DETAIL_MEDIA");
        for (int i = 0; i < pocet; ++i)
            vysledek << Value(sql + QStringLiteral(" LIMIT 1 OFFSET %1").arg(i)).toString();
        return vysledek;
    }

    static QStringList Poradi(const CBoVetnePolozky& polozky, quint8 skupina)
    {
        QStringList vysledek;
        for (const CAoVetnaPolozka& p : polozky.Polozky(skupina))
            vysledek << QStringLiteral("%1:%2").arg(p.poradi).arg(p.m_lNavesti);
        return vysledek;
    }
};

TEST_F(VetnePolozkyTest, InsertAndMoveRenumberTheSection)
{
    CBoVetnePolozky polozky;
    EXPECT_EQ(polozky.Load(data, kFirma, kVetneMedium), 7);
    CAoVetnaPolozka nova(0, 0, 2, 1, 29, 0, 0, 0, 0, {}, {}, 1);
    ASSERT_TRUE(polozky.Vlozit(nova));
    EXPECT_EQ(Poradi(polozky, 2), QStringList({"1:29", "2:21", "3:22", "4:23", "5:24"}));
    ASSERT_TRUE(polozky.Presunout(2, 1, 4));
    EXPECT_EQ(Poradi(polozky, 2), QStringList({"1:21", "2:22", "3:23", "4:29", "5:24"}));
    // An order beyond the end puts the item last.
    nova.poradi = 40;
    ASSERT_TRUE(polozky.Vlozit(nova));
    EXPECT_EQ(Poradi(polozky, 2).last(), "6:29");
    EXPECT_FALSE(polozky.Odebrat(2, 9));
    EXPECT_EQ(Poradi(polozky, 1), QStringList({"1:11", "2:12"}));
}

TEST_F(VetnePolozkyTest, DeletingItemTwoOfFourRenumbersTheRestAndIsWrittenWhenLeaving)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium);
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    ASSERT_EQ(seznam.topLevelItemCount(), 7);
    EXPECT_EQ(seznam.headerItem()->text(7), "CRLF");
    const QTreeWidgetItem* druha = seznam.topLevelItem(3);
    EXPECT_EQ(druha->text(0), "2");
    EXPECT_EQ(druha->text(1), "2");
    EXPECT_EQ(druha->text(2), "P22");
    EXPECT_EQ(druha->text(7), "CRLF");
    EXPECT_EQ(seznam.topLevelItem(2)->text(7), "");
    Snimek(&seznam, "CUiVetnePolozkyView.png");

    // Leaving without changes writes nothing.
    const QString ulozenoPred = Hodnoty("SELECT detail_id || navesti FROM DETAIL_MEDIA ORDER BY "
                                        "detail_id")
                                    .join(u',');
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(
        Hodnoty("SELECT detail_id || navesti FROM DETAIL_MEDIA ORDER BY detail_id").join(u','),
        ulozenoPred);

    Kliknout(seznam, 3);
    QTest::keyClick(&seznam, Qt::Key_Delete);
    ASSERT_EQ(seznam.topLevelItemCount(), 6);
    EXPECT_EQ(seznam.topLevelItem(3)->text(1), "2");
    EXPECT_EQ(seznam.topLevelItem(3)->text(2), "P23");
    EXPECT_EQ(seznam.topLevelItem(4)->text(1), "3");
    // Not stored before the view is left.
    EXPECT_EQ(Pocet("DETAIL_MEDIA"), 7);
    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"1.1:11", "1.2:12", "2.1:21", "2.2:23", "2.3:24", "3.1:31"}));
}

TEST_F(VetnePolozkyTest, APastedItemGoesToTheEndOfItsOwnSection)
{
    CUiVetnePolozkyView seznam(&host, host, kVetneMedium);
    Zobrazit(seznam, CUiVetnePolozkyView::kViewVetnePolozky);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitSchranku), 0);

    // Header item 1 copied, pasted while a body row is selected.
    Kliknout(seznam, 0);
    QTest::keyClick(&seznam, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(seznam.GetCommandState(CUiVetnePolozkyView::kCmdVlozitSchranku), 1);
    Kliknout(seznam, 4);
    QTest::keyClick(&seznam, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seznam.topLevelItem(2)->text(0), "1");
    EXPECT_EQ(seznam.topLevelItem(2)->text(1), "3");
    EXPECT_EQ(seznam.topLevelItem(2)->text(2), "P11");

    // Body item 1 cut: the body renumbers, and the paste puts it last in the body.
    Kliknout(seznam, 3);
    QTest::keyClick(&seznam, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&seznam, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Poradi(seznam.GetPolozky(), 2), QStringList({"1:22", "2:23", "3:24", "4:21"}));

    EXPECT_TRUE(seznam.SaveChanges());
    EXPECT_EQ(Ulozene(), QStringList({"1.1:11", "1.2:12", "1.3:11", "2.1:22", "2.2:23", "2.3:24",
                                      "2.4:21", "3.1:31"}));
}

} // namespace
