/*
 * Drives the page that gives the open employee an insurance office and an insured person's number,
 * using mouse and key events on a shown window. Each test shows the form, waits until it is
 * exposed and calls OnInitialUpdate before reading the list and the fields by control id. The
 * choices then pass through ValidateAndSave into the employee's data, where the fixture's helpers
 * read them back.
 */
#include "forms/CUiKSocpojFrm.h"

#include "SocpojFixture.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

class SocpojFrmTest : public SocpojTest
{
protected:
    // Gives null both for an unknown id and for a control that is no line edit, so the first test
    // asserts its four pointers before using them.
    static QLineEdit* edit(QWidget* form, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    }
    // Clicks the list row whose first column shows the office number.
    static void kliknoutRadek(CUiListCtrlEx* seznam, const QString& kod)
    {
        // The whole text of column 0 must match, and exactly one row may. A failed assertion
        // leaves only this helper, and the calling test runs on.
        const QList<QTreeWidgetItem*> radky = seznam->findItems(kod, Qt::MatchExactly, 0);
        ASSERT_EQ(radky.size(), 1) << kod.toStdString();
        // The rectangle is in viewport coordinates, so the click must go to the viewport and not
        // to the list widget itself.
        const QRect obdelnik = seznam->visualItemRect(radky.front());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, obdelnik.center());
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        // mkpath also succeeds when the folder is already there, so repeated runs pass.
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
};

// The clerk picks the Brno office from the list, types the insured person's number and
// confirms the page: the office and the number reach the employee's stored item 6101.
TEST_F(SocpojFrmTest, TheClerkPicksAnOfficeAndTypesTheNumber)
{
    CUiKSocpojFrm form{CBoFormKontext(casovyStav)};
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    // Keyboard focus follows the active window; the click into the number field and the Tab out of
    // it depend on that.
    QApplication::setActiveWindow(&form);

    CUiListCtrlEx* seznam = form.GetSeznam();
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    // -1 means no row is chosen: the two offices are listed, but this employee has none yet.
    EXPECT_EQ(seznam->GetVyberIndex(), -1);
    QLineEdit* nazev = edit(&form, CUiKSocpojFrm::kIdNazev);
    QLineEdit* sprava = edit(&form, CUiKSocpojFrm::kIdSprava);
    QLineEdit* adresa = edit(&form, CUiKSocpojFrm::kIdAdresa);
    QLineEdit* cislo = edit(&form, CUiKSocpojFrm::kIdCislo);
    ASSERT_TRUE(nazev && sprava && adresa && cislo);
    EXPECT_TRUE(nazev->text().isEmpty());
    EXPECT_TRUE(nazev->isReadOnly());
    EXPECT_FALSE(cislo->isReadOnly());
    EXPECT_EQ(cislo->maxLength(), 10);

    kliknoutRadek(seznam, QStringLiteral("713"));
    EXPECT_EQ(sprava->text(), QStringLiteral("713"));
    EXPECT_EQ(nazev->text(), QStringLiteral("OSSZ Brno-město"));
    EXPECT_EQ(adresa->text(), QStringLiteral("Brno, Veveří 5, 60200 Brno 2"));

    QTest::mouseClick(cislo, Qt::LeftButton);
    // Twelve characters are typed into a field that holds ten, so X and Y are dropped.
    QTest::keyClicks(cislo, QStringLiteral("8555120002XY"));
    QTest::keyClick(cislo, Qt::Key_Tab);
    EXPECT_EQ(cislo->text(), QStringLiteral("8555120002"));
    snimek(&form, QStringLiteral("zulpas-socpoj.png"));
    ASSERT_TRUE(form.ValidateAndSave());

    // The number is stored four characters to an integer with the first in the lowest byte: ten
    // digits fill two integers and half of a third.
    const qint32 id = ulozitAOtevrit();
    // "8555" = 0x35353538, "1200" = 0x30303231, "02" = 0x3230.
    EXPECT_EQ(ulozenaPolozka(id), QStringLiteral("%1:892679480:808464945:12848").arg(brno));

    // Opened again, the page shows the stored office and number.
    CUiKSocpojFrm znovu{CBoFormKontext(casovyStav)};
    znovu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&znovu));
    znovu.OnInitialUpdate();
    EXPECT_EQ(edit(&znovu, CUiKSocpojFrm::kIdNazev)->text(), QStringLiteral("OSSZ Brno-město"));
    EXPECT_EQ(edit(&znovu, CUiKSocpojFrm::kIdCislo)->text(), QStringLiteral("8555120002"));
}

// "Nový..." stores a new office through the organisation form and chooses it at once; a
// cancelled form changes nothing.
TEST_F(SocpojFrmTest, ANewOfficeIsChosenAtOnce)
{
    CUiKSocpojFrm form{CBoFormKontext(casovyStav)};
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.OnInitialUpdate();
    qint32 nova = 0;
    // The callback captures nova by reference, so assigning it later changes what the next click
    // returns. Zero stands for a cancelled form.
    form.SetNovaSprava([&] { return nova; });
    auto* novy = qobject_cast<QPushButton*>(GetDlgItem(&form, CUiKSocpojFrm::kIdNovy));
    ASSERT_NE(novy, nullptr);

    QTest::mouseClick(novy, Qt::LeftButton);
    EXPECT_EQ(form.GetSeznam()->topLevelItemCount(), 2);
    EXPECT_EQ(form.GetKontroler().GetSprava(), 0);

    // The office must exist before the click, since the callback returns just its id; the third
    // row shows that the list took it in.
    nova = sprava(QStringLiteral("600"), QStringLiteral("OSSZ Ostrava"), QStringLiteral("Ostrava"),
                  QStringLiteral("Dobrovského"));
    QTest::mouseClick(novy, Qt::LeftButton);
    EXPECT_EQ(form.GetSeznam()->topLevelItemCount(), 3);
    EXPECT_EQ(form.GetSeznam()->GetVyberId(), nova);
    EXPECT_EQ(edit(&form, CUiKSocpojFrm::kIdSprava)->text(), QStringLiteral("600"));
    ASSERT_TRUE(form.ValidateAndSave());
    EXPECT_EQ(urad(), nova);
}

} // namespace
