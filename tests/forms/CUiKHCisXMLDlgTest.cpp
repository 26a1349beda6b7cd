/*
 * Checks the code list dialog, the tree control with its index of codes, and the function through
 * which a caller opens the dialog. Most tests open one of two XML lists with otevrit, one nested
 * and one used as a flat list, then type a code, click an entry or search by text. The code field,
 * the tree selection, the OK button and the controller's data are expected to follow each other
 * after every such step. Warnings are modal, so odpovedetBox has to be called before the action
 * that raises one.
 */
#include "forms/CUiKHCisXMLDlg.h"

#include "common/AdresarProgramu.h"
#include "forms/CUiHCisTreeCtrl.h"
#include "forms/KlasifikaceVyber.h"
#include "support/TempFolder.h"
#include "support/TestData.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString picker()
{
    return testDataFolder() + QStringLiteral("/codelist_picker.xml");
}

QString fufr()
{
    return testDataFolder() + QStringLiteral("/codelist_fufr.xml");
}

// Answers the next message box with OK and keeps its text.
void odpovedetBox(QString* text)
{
    // The zero timer fires only once an event loop runs, which here is the box's own loop while
    // the code that raised it is blocked. The string is written after this function has returned,
    // so it must live until then.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda; it is recorded and the test body continues.
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->windowTitle() + u'|' + box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

class HCisXMLDlgTest : public ::testing::Test
{
protected:
    void otevrit(const QString& kod, const QString& cesta = picker(), bool plochy = false)
    {
        // A second call in the same test replaces the dialog: the new one is built first, then the
        // assignment destroys the old one.
        m_dlg = std::make_unique<CUiKHCisXMLDlg>(kod, cesta, false, CBoFormKontext{}, nullptr);
        ASSERT_TRUE(m_dlg->IsLoaded());
        if (plochy) {
            const QString nazev = QStringLiteral("NAZEV");
            // The same element name is passed for all three texts, which agrees with the later
            // test where m_zkratka holds the full name of the office. The names are set before the
            // dialog is shown.
            m_dlg->SetElementNames(QStringLiteral("NO_FO"), nazev, nazev, nazev, false);
        }
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    }

    QLineEdit* pole(int id) const { return qobject_cast<QLineEdit*>(GetDlgItem(m_dlg.get(), id)); }
    CUiHCisTreeCtrl* strom() const
    {
        // This cast is not checked at run time, so the id must belong to a CUiHCisTreeCtrl.
        return static_cast<CUiHCisTreeCtrl*>(GetDlgItem(m_dlg.get(), CUiKHCisXMLDlg::kIdStrom));
    }
    QTreeWidget* zasahy() const
    {
        return qobject_cast<QTreeWidget*>(GetDlgItem(m_dlg.get(), CUiKHCisXMLDlg::kIdZasahy));
    }
    QString vybrano() const
    {
        // Entries with a code read "<code>  text" while the root shows its text alone, so a
        // leading '<' tells whether a code is selected. Without a current item the result is
        // empty.
        return strom()->currentItem() ? strom()->currentItem()->text(0) : QString();
    }
    bool okPovoleno() const { return GetDlgItem(m_dlg.get(), CUiXKontrolaDlg::kIdOk)->isEnabled(); }
    void psat(const QString& text)
    {
        QLineEdit* kod = pole(CUiKHCisXMLDlg::kIdKod);
        kod->setFocus();
        // Moves the cursor to the end and drops any selection, so the keys extend the code already
        // there: "1", "2" and "1" in three calls make "121". Each character is a key event of its
        // own, so the dialog also reacts to the codes in between.
        kod->end(false);
        QTest::keyClicks(kod, text);
    }
    // Sets neither focus nor cursor, so it deletes the last character only while the cursor stands
    // at the end, where psat leaves it.
    void smazatZnak() { QTest::keyClick(pole(CUiKHCisXMLDlg::kIdKod), Qt::Key_Backspace); }
    void hledat(const QString& text)
    {
        // The old text is removed first, so an empty argument simply clears the search.
        QLineEdit* hledany = pole(CUiKHCisXMLDlg::kIdText);
        hledany->selectAll();
        QTest::keyClick(hledany, Qt::Key_Delete);
        QTest::keyClicks(hledany, text);
    }
    QStringList radky() const
    {
        // Codes in the order of the list, taken from column 0; column 1 holds the name.
        QStringList kody;
        for (int i = 0; i < zasahy()->topLevelItemCount(); ++i)
            kody.append(zasahy()->topLevelItem(i)->text(0));
        return kody;
    }

    std::unique_ptr<CUiKHCisXMLDlg> m_dlg;
};

TEST_F(HCisXMLDlgTest, TheIndexKeepsTheFirstItemOfACodeAndFindsNeighboursAndPrefixes)
{
    CUiHCisTreeCtrl strom(nullptr);
    QTreeWidgetItem* koren = strom.InsertItemKod(nullptr, QStringLiteral("koren"), {}, true, true,
                                                 QStringLiteral("ROOT"));
    QTreeWidgetItem* prvni =
        strom.InsertItemKod(koren, QStringLiteral("a"), {}, false, false, QStringLiteral("121"));
    // This item enters the tree as well, but the index must go on answering "121" with the first
    // one.
    strom.InsertItemKod(koren, QStringLiteral("b"), {}, false, false, QStringLiteral("121"));
    QTreeWidgetItem* skupina =
        strom.InsertItemKod(koren, QStringLiteral("c"), {}, true, true, QStringLiteral("12"));
    QTreeWidgetItem* dalsi =
        strom.InsertItemKod(koren, QStringLiteral("d"), {}, false, false, QStringLiteral("13"));
    EXPECT_EQ(strom.FindKod(QStringLiteral("121")), prvni);
    EXPECT_EQ(strom.FindKod(QStringLiteral("ROOT")), koren);
    // The exact search does not accept a mere beginning, although four of the items have codes
    // that start with "1".
    EXPECT_EQ(strom.FindKod(QStringLiteral("1")), nullptr);

    // Keys in byte order: "12" < "121" < "13" < "ROOT"; the key found need not begin with
    // the code.
    struct Pripad
    {
        const char* kod;
        // Null, with an empty key, when every key is smaller than the code, as for "ZZ".
        QTreeWidgetItem* item;
        const char* klic;
    };
    // "120" sorts after "12" and before "121", so it gives "121"; "122" passes "121" and gives
    // "13"; "2" passes every number and gives "ROOT".
    const Pripad pripady[] = {{"1", skupina, "12"},
                              {"120", prvni, "121"},
                              {"122", dalsi, "13"},
                              {"2", koren, "ROOT"},
                              {"ZZ", nullptr, ""}};
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.kod);
        // Preset to a value no case expects, which proves that the key is written even when
        // nothing is found.
        QString klic = QStringLiteral("x");
        EXPECT_EQ(strom.FindKodNotLess(QString::fromLatin1(pripad.kod), &klic), pripad.item);
        EXPECT_EQ(klic, QString::fromLatin1(pripad.klic));
    }
    QString prefix;
    // The code is matched against ever shorter beginnings: "1219" ends at "121", "129" at "12".
    // For "9" nothing is left, and the prefix must be emptied rather than keep the "12" of the
    // call before.
    EXPECT_EQ(strom.FindLongestPrefix(QStringLiteral("1219"), &prefix), prvni);
    EXPECT_EQ(prefix, "121");
    EXPECT_EQ(strom.FindLongestPrefix(QStringLiteral("129"), &prefix), skupina);
    EXPECT_EQ(prefix, "12");
    EXPECT_EQ(strom.FindLongestPrefix(QStringLiteral("9"), &prefix), nullptr);
    EXPECT_EQ(prefix, "");
}

TEST_F(HCisXMLDlgTest, TheLevelTableFollowsTheFirstEntryOfEachLevel)
{
    // Three levels of 1, 2 and 3 characters: entries 1 to 3 from the file, 4 to 10 one more
    // than the one before, entry 11 the deepest length 3.
    otevrit(QString());
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(m_dlg->GetUroven(k), k) << k;
    EXPECT_EQ(m_dlg->GetUroven(11), 3);

    // The tax offices: 451 (3 characters) holds 4511 (4): entries 3, 4, then 5 to 12;
    // entry 11 is 4.
    otevrit(QString(), fufr(), true);
    EXPECT_EQ(m_dlg->GetUroven(1), 3);
    EXPECT_EQ(m_dlg->GetUroven(2), 4);
    EXPECT_EQ(m_dlg->GetUroven(3), 5);
    EXPECT_EQ(m_dlg->GetUroven(10), 12);
    EXPECT_EQ(m_dlg->GetUroven(11), 4);
}

TEST_F(HCisXMLDlgTest, OpeningShowsTheFirstLevelAndSelectsTheCallersCode)
{
    otevrit(QStringLiteral("121"));
    EXPECT_EQ(m_dlg->windowTitle(), "Klasifikace");
    QTreeWidgetItem* koren = strom()->topLevelItem(0);
    ASSERT_NE(koren, nullptr);
    EXPECT_EQ(koren->text(0), "Zkušební klasifikace");
    ASSERT_EQ(koren->childCount(), 3);
    EXPECT_EQ(koren->child(0)->text(0), "<1>  Řídící pracovníci");
    EXPECT_EQ(koren->child(2)->text(0), "<7>  Řemeslníci");
    // Only the branches on the way to the code were loaded.
    EXPECT_EQ(koren->child(1)->childCount(), 0);
    // By default Qt draws the expander only on items that have children, so a branch not yet
    // loaded needs this policy to be opened at all.
    EXPECT_EQ(koren->child(1)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(vybrano(), "<121>  Řídící pracovníci v oblasti financí");
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "121");
    EXPECT_TRUE(okPovoleno());

    // A branch opened by the clerk is loaded once.
    koren->child(1)->setExpanded(true);
    ASSERT_EQ(koren->child(1)->childCount(), 1);
    EXPECT_EQ(koren->child(1)->child(0)->text(0), "<21>  Specialisté v oblasti vědy");
    // Expanding a second time must not append the same children again.
    koren->child(1)->setExpanded(false);
    koren->child(1)->setExpanded(true);
    EXPECT_EQ(koren->child(1)->childCount(), 1);
}

TEST_F(HCisXMLDlgTest, TypingACodeOpensItsGroupsAndOnlyALeafMayBeConfirmed)
{
    otevrit(QString());
    EXPECT_FALSE(okPovoleno());

    psat(QStringLiteral("1"));
    EXPECT_EQ(vybrano(), "<1>  Řídící pracovníci");
    EXPECT_FALSE(okPovoleno());
    psat(QStringLiteral("2"));
    EXPECT_EQ(vybrano(), "<12>  Řídící pracovníci správy podniku");
    // The selection alone would not prove that the way to the entry was opened.
    EXPECT_TRUE(strom()->currentItem()->parent()->isExpanded());
    EXPECT_FALSE(okPovoleno());
    psat(QStringLiteral("1"));
    EXPECT_EQ(vybrano(), "<121>  Řídící pracovníci v oblasti financí");
    EXPECT_TRUE(okPovoleno());
    // The controller has the entry's texts as soon as the leaf is selected, before OK is pressed.
    EXPECT_EQ(m_dlg->GetKontroler().m_zkratka, "Finanční ředitel");

    // Deleting the last character goes back to the group; the root stays open.
    smazatZnak();
    EXPECT_EQ(vybrano(), "<12>  Řídící pracovníci správy podniku");
    EXPECT_FALSE(okPovoleno());
    EXPECT_TRUE(strom()->topLevelItem(0)->isExpanded());

    // A code that is no entry of the group: the warning, and the field keeps the group's code.
    QString text;
    odpovedetBox(&text);
    psat(QStringLiteral("5"));
    EXPECT_EQ(text, "Warning|Nebyl nalezen patřičný kód ... [125]");
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "12");
    // With the cursor behind "12" the clerk can type on at once; the next key turns it into "122".
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->cursorPosition(), 2);

    psat(QStringLiteral("2"));
    EXPECT_EQ(vybrano(), "<122>  Řídící pracovníci lidských zdrojů");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(m_dlg->grab().save(slozka + QStringLiteral("/zulpas-klasifikace.png")));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(m_dlg.get(), CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    // The dialog's result is the id of the button that closed it.
    EXPECT_EQ(m_dlg->result(), CUiXKontrolaDlg::kIdOk);
    const CBoKHCisXMLWiz& data = m_dlg->GetKontroler();
    EXPECT_EQ(data.m_kod, "122");
    EXPECT_EQ(data.m_text, "Řídící pracovníci lidských zdrojů");
    EXPECT_EQ(data.m_zkratka, "Personální ředitel");
}

TEST_F(HCisXMLDlgTest, AFirstLevelPrefixNoEntryBeginsWithIsRefused)
{
    otevrit(QString());
    QString text;
    odpovedetBox(&text);
    psat(QStringLiteral("9"));
    EXPECT_EQ(text, "Warning|Nebyl nalezen patřičný kód ... [9]");
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "");
    // No group was reached before the wrong character, so the field falls back to empty and the
    // selection to the root.
    EXPECT_EQ(vybrano(), "Zkušební klasifikace");
    EXPECT_FALSE(okPovoleno());
}

TEST_F(HCisXMLDlgTest, AClickInTheTreeTakesTheCodeAndADuplicateCodeFindsTheFirstEntry)
{
    otevrit(QString());
    psat(QStringLiteral("211"));
    EXPECT_EQ(vybrano(), "<211>  Fyzici");
    EXPECT_EQ(m_dlg->GetKontroler().m_text, "Fyzici");

    // The sibling right after the selected entry carries the same code, so typing the code can
    // never reach it; the index answers with the first.
    QTreeWidgetItem* druhy = strom()->currentItem()->parent()->child(1);
    ASSERT_NE(druhy, nullptr);
    EXPECT_EQ(druhy->text(0), "<211>  Fyzici podruhé");
    // The root's third child is <7>. The rectangle is in viewport coordinates, which is why the
    // click goes to the viewport and not to the tree itself.
    const QRect misto = strom()->visualItemRect(strom()->topLevelItem(0)->child(2));
    QTest::mouseClick(strom()->viewport(), Qt::LeftButton, {}, misto.center());
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "7");
    EXPECT_EQ(m_dlg->GetKontroler().m_kod, "7");
    // 7 is a group, so the click fills the field but does not allow confirming.
    EXPECT_FALSE(okPovoleno());
}

TEST_F(HCisXMLDlgTest, TheTextSearchListsUpToFourteenLeavesAndAllOnRequest)
{
    otevrit(QString());
    QLineEdit* pocet = pole(CUiKHCisXMLDlg::kIdPocet);
    EXPECT_FALSE(pocet->isEnabled());

    // "kovo": nine metal workers (721-729) and five mechanics (731-735); the smith 736 is
    // "kovar" and the groups' search texts do not count.
    hledat(QStringLiteral("kovo"));
    // Exactly at the limit, so the hits are still listed.
    EXPECT_EQ(pocet->text(), "14");
    const QStringList ctrnact = {"721", "722", "723", "724", "725", "726", "727",
                                 "728", "729", "731", "732", "733", "734", "735"};
    EXPECT_EQ(radky(), ctrnact);
    EXPECT_EQ(zasahy()->topLevelItem(0)->text(1), "Kovodělník 1");

    QTest::keyClick(pole(CUiKHCisXMLDlg::kIdText), Qt::Key_Backspace);
    // The text is now "kov", which the smith matches too. With 15 hits the count is shown but the
    // list stays empty until all are requested.
    EXPECT_EQ(pocet->text(), "15");
    EXPECT_TRUE(radky().isEmpty());
    QTest::mouseClick(
        qobject_cast<QPushButton*>(GetDlgItem(m_dlg.get(), CUiKHCisXMLDlg::kIdVsechny)),
        Qt::LeftButton);
    EXPECT_EQ(radky().size(), 15);
    EXPECT_EQ(radky().back(), "736");

    // "skupina" occurs only in groups. "Kov" finds nothing although "kov" finds 15, so the search
    // is case-sensitive and reads a text other than the displayed name, which starts with a
    // capital.
    for (const char* bezZasahu : {"skupina", "Kov"}) {
        SCOPED_TRACE(bezZasahu);
        hledat(QString::fromLatin1(bezZasahu));
        EXPECT_EQ(pocet->text(), "0");
        EXPECT_TRUE(radky().isEmpty());
    }

    // Choosing a hit finds its entry in the tree.
    hledat(QStringLiteral("kovar"));
    // Stops the test here if the list is empty, since the next line uses its first row.
    ASSERT_EQ(radky(), QStringList{"736"});
    const QRect misto = zasahy()->visualItemRect(zasahy()->topLevelItem(0));
    QTest::mouseClick(zasahy()->viewport(), Qt::LeftButton, {}, misto.center());
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "736");
    EXPECT_EQ(vybrano(), "<736>  Kovář");
    EXPECT_TRUE(okPovoleno());

    hledat(QString());
    // An empty search leaves the count blank; "0" is kept for a text without hits.
    EXPECT_EQ(pocet->text(), "");
    EXPECT_TRUE(radky().isEmpty());
}

TEST_F(HCisXMLDlgTest, TheFlatTaxOfficeListTakesOnlyWholeCodes)
{
    otevrit(QString(), fufr(), true);
    psat(QStringLiteral("45"));
    // "45" begins a code but is none itself, so it selects no entry and raises no warning either.
    EXPECT_FALSE(vybrano().startsWith(u'<'));
    EXPECT_FALSE(okPovoleno());
    psat(QStringLiteral("1"));
    EXPECT_EQ(vybrano(), "<451>  Finanční úřad pro hlavní město Prahu");
    // Unlike in the nested list, an entry that holds others may be confirmed here: 451 has 4511
    // below it.
    EXPECT_TRUE(okPovoleno());
    EXPECT_EQ(m_dlg->GetKontroler().m_zkratka, "Finanční úřad pro hlavní město Prahu");

    // In the flat list a refused code empties the field.
    smazatZnak();
    // Two deletions shorten "451" to "4". Of the characters typed next, "46" still begins the code
    // 461 and passes, and only "462" is refused.
    smazatZnak();
    QString text;
    odpovedetBox(&text);
    psat(QStringLiteral("62"));
    EXPECT_EQ(text, "Warning|Nebyl nalezen patřičný kód ... [462]");
    // The nested list went back from "125" to its group "12"; here there is no group to return to.
    EXPECT_EQ(pole(CUiKHCisXMLDlg::kIdKod)->text(), "");
    EXPECT_FALSE(okPovoleno());

    // The text search of the flat list reads the names of the entries without entries: the
    // Prague office holds one, so its own name is not searched.
    hledat(QStringLiteral("kraj"));
    EXPECT_EQ(radky(), QStringList{"461"});
    hledat(QStringLiteral("Prahu"));
    EXPECT_TRUE(radky().isEmpty());
}

TEST(HCisXMLSouborTest, AFileThatCannotBeReadIsReportedByTheCaller)
{
    TempFolder slozka;
    const QString vadny = slozka.path() + QStringLiteral("/vadny.xml");
    QFile soubor(vadny);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // POLOZKA is never closed, so the end tag of KLASIFIKACE does not match and the XML is not
    // well formed.
    soubor.write("<KLASIFIKACE text=\"x\"><POLOZKA KOD=\"1\"></KLASIFIKACE>");
    // Closing writes the buffered text out before the dialog reads the file.
    soubor.close();

    // Three kinds of failure: no path, a path without a file, and a file that cannot be parsed.
    for (const QString& cesta :
         QStringList{QString(), slozka.file(QStringLiteral("chybi.xml")), vadny}) {
        SCOPED_TRACE(cesta.toStdString());
        // No answer to a box is prepared yet, so the constructor has to report the failure through
        // IsLoaded alone; the message comes from VybratKlasifikaci.
        EXPECT_FALSE(CUiKHCisXMLDlg(QString(), cesta, false, CBoFormKontext{}, nullptr).IsLoaded());
        QString text;
        odpovedetBox(&text);
        // Filled beforehand to show that a failed choice leaves the caller's code as it was.
        KlasifikaceVyber vyber{QStringLiteral("puvodni"), {}, {}};
        EXPECT_FALSE(VybratKlasifikaci(CBoFormKontext{}, nullptr, cesta, QStringLiteral("1"),
                                       QStringLiteral("Chyba při načítání XML souboru czNuts.xml"),
                                       vyber));
        // The caller's message, then the folder the authorities' file belongs in.
        EXPECT_TRUE(text.contains(u"|Chyba při načítání XML souboru czNuts.xml\n\nČíselníky úřadů "
                                  u"program nedodává: soubor "))
            << text.toStdString();
        EXPECT_TRUE(
            text.endsWith(QStringLiteral(" uložte do složky ") + GetAdresarCiselniku() + u'.'))
            << text.toStdString();
        EXPECT_EQ(vyber.kod, "puvodni");
    }
}

} // namespace
