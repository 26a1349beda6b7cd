/*
 * Feeds the report dialog pairs of employee name and replaced value and checks the rows it lists,
 * then closes it with its button. The second part of a pair holds the original value and the
 * printed replacement, separated by a line break, and the dialog shows them in columns of their
 * own.
 */
#include "ui/CUiVLExpReportDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

TEST(CUiVLExpReportDlgTest, TheReplacedValuesAreListedByEmployee)
{
    // Recorded while writing: Nováková twice, Adam in between.
    const std::vector<std::pair<QString, QString>> nahrady{
        {QStringLiteral("Nováková Jana"), QStringLiteral("1 234 567,00\n########")},
        {QStringLiteral("Adam Petr"), QStringLiteral("Zdravotní pojišťovna\n#######|")},
        {QStringLiteral("Nováková Jana"), QStringLiteral("98 765,43\n#####")}};
    CUiVLExpReportDlg dialog(nahrady);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* seznam = dialog.Seznam();
    ASSERT_EQ(seznam->topLevelItemCount(), 3);
    EXPECT_EQ(seznam->headerItem()->text(1), QStringLiteral("Původní údaj"));
    const auto radek = [seznam](int i) {
        const QTreeWidgetItem* r = seznam->topLevelItem(i);
        return QStringList{r->text(0), r->text(1), r->text(2)};
    };
    EXPECT_EQ(radek(0), (QStringList{"Adam Petr", "Zdravotní pojišťovna", "#######|"}));
    // Rows are sorted by name, yet the two of Nováková keep the order in which they were recorded.
    EXPECT_EQ(radek(1), (QStringList{"Nováková Jana", "1 234 567,00", "########"}));
    EXPECT_EQ(radek(2), (QStringList{"Nováková Jana", "98 765,43", "#####"}));
    dialog.grab().save(QStringLiteral("CUiVLExpReportDlgTest.png"));
    // The button is looked up by its object name "1", not by its caption.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
