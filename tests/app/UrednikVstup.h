#pragma once

#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

// What a clerk does with the keyboard and mouse in a form, for the window tests that walk the
// program as a clerk would.
namespace urednik {

// Clicks into the edit, types the text over its contents and leaves it with Tab.
inline void psat(QWidget* formular, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(formular, id));
    ASSERT_NE(pole, nullptr) << id;
    ASSERT_TRUE(pole->isVisible()) << id;
    // A message box shown before leaves the window inactive until the clerk clicks into it.
    QApplication::setActiveWindow(pole->window());
    pole->setFocus();
    PsatDoPoleZnaky(pole, text, id);
}

// Opens the combo box with a click and picks the first item whose text starts with `text`
// with the arrow keys and Enter.
inline void vybrat(QWidget* formular, int id, const QString& text)
{
    auto* box = qobject_cast<QComboBox*>(GetDlgItem(formular, id));
    ASSERT_NE(box, nullptr) << id;
    int cil = -1;
    for (int i = 0; i < box->count() && cil < 0; ++i)
        if (box->itemText(i).startsWith(text))
            cil = i;
    ASSERT_GE(cil, 0) << id << " " << text.toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* seznam = box->view();
    const int od = seznam->currentIndex().isValid() ? seznam->currentIndex().row() : 0;
    for (int i = od; i < cil; ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    for (int i = od; i > cil; --i)
        QTest::keyClick(seznam, Qt::Key_Up);
    QTest::keyClick(seznam, Qt::Key_Return);
    ASSERT_EQ(box->currentIndex(), cil) << id;
}

// Opens the combo box with a click and picks the item holding `hodnota` with the arrow keys.
inline bool vybratHodnotu(QWidget* okno, int id, int hodnota)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, id));
    if (!combo || combo->findData(hodnota) < 0)
        return false;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* seznam = combo->view();
    if (!QTest::qWaitForWindowExposed(seznam->window()))
        return false;
    QTest::keyClick(seznam, Qt::Key_Home);
    for (int i = 0; i < combo->findData(hodnota); ++i)
        QTest::keyClick(seznam, Qt::Key_Down);
    QTest::keyClick(seznam, Qt::Key_Return);
    return combo->currentData().toInt() == hodnota;
}

// The rows of the monthly list shown in the main window as the clerk reads them, columns
// joined by '|'.
inline QStringList radky(QWidget* pohled)
{
    QStringList vysledek;
    auto* seznam = dynamic_cast<CUiSeznamyView*>(pohled);
    if (!seznam)
        return vysledek;
    for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
        QStringList sloupce;
        for (int j = 0; j < seznam->columnCount(); ++j)
            sloupce << seznam->topLevelItem(i)->text(j).trimmed();
        vysledek << sloupce.join(u'|');
    }
    return vysledek;
}

// The text in the column of the first row whose first column reads `nazev`; "?" when none.
inline QString bunka(const QStringList& seznam, const QString& nazev, int sloupec)
{
    for (const QString& radek : seznam) {
        const QStringList sloupce = radek.split(u'|');
        if (sloupce.value(0) == nazev)
            return sloupce.value(sloupec);
    }
    return QStringLiteral("?");
}

// A cell of a list the clerk reads, with the figure it must show: the list's rows, the row by
// its first column, the column and the text.
struct Bunka
{
    const QStringList* seznam;
    QString radek;
    int sloupec;
    QString ocekavano;
};

// Each cell compared with its figure; a wrong one is reported with its whole list.
inline void porovnatBunky(std::initializer_list<Bunka> bunky)
{
    for (const Bunka& b : bunky)
        EXPECT_EQ(bunka(*b.seznam, b.radek, b.sloupec), b.ocekavano)
            << b.radek.toStdString() << "\n"
            << b.seznam->join(u'\n').toStdString();
}

} // namespace urednik
