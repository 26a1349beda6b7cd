#pragma once

#include <QRect>
#include <QTest>
#include <QTreeWidget>

// A left click on the middle of a row of a list, as the clerk selects it.
inline void klikRadku(QTreeWidget* seznam, int radek)
{
    const QRect oblast = seznam->visualItemRect(seznam->topLevelItem(radek));
    QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, oblast.center());
}
