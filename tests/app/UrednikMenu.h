#pragma once

#include "UrednikRuce.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKHromadneDlg.h"
#include "ui/CZulpasTool.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace urednik {

// Whether the menu or one of its popups offers the command.
inline bool nabizi(QMenu* menu, int prikaz)
{
    for (QAction* a : menu->actions())
        if (a->data().toInt() == prikaz || (a->menu() && nabizi(a->menu(), prikaz)))
            return true;
    return false;
}

// One level of an item menu, walked with the keys: Down to the entry that leads to the
// command, then Right into its popup or Return on the command itself, which sets `hotovo`.
inline void vybratPrikaz(Ruce& ruce, QMenu* menu, int prikaz, bool& hotovo)
{
    QAction* cil = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == prikaz || (a->menu() && nabizi(a->menu(), prikaz)))
            cil = a;
    QStringList nabidka;
    for (QAction* a : menu->actions())
        nabidka << QStringLiteral("%1=%2").arg(a->text()).arg(a->data().toInt());
    ASSERT_NE(cil, nullptr) << "command " << prikaz
                            << " not offered: " << nabidka.join(u'|').toStdString();
    ruce.pozdeji([menu = QPointer<QMenu>(menu), cil, &hotovo] {
        for (int i = 0; menu && menu->activeAction() != cil && i < 60; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (!menu)
            return;
        if (cil->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            return;
        }
        hotovo = true;
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The bulk dialog "Hromadně" as the clerk fills it: before the item is chosen, the item's group
// by its tool-bar button (2 "Náhrady...", 3 "Daň") and "Výběr položky"; once it is, the
// operation (index `operace`, 0 "Vložení") and "Postupné zpracování vybraných pracovníků".
inline void vyplnitHromadne(Ruce& ruce, CUiKHromadneDlg* dlg, quint16 kod, int operace,
                            bool polozkaVybrana)
{
    if (!polozkaVybrana) {
        QAction* skupina = dlg->GetToolBar()->actions().at(kod / 1000 - 1);
        if (!skupina->isChecked())
            QTest::mouseClick(dlg->GetToolBar()->widgetForAction(skupina), Qt::LeftButton);
        ruce.stisknout(tlacitko(dlg, CUiKHromadneDlg::kIdVyber));
        return;
    }
    QTest::mouseClick(tlacitko(dlg, CUiKHromadneDlg::kIdPrvniOperace + operace), Qt::LeftButton, {},
                      QPoint(5, 5));
    ruce.stisknout(tlacitko(dlg, CUiKHromadneDlg::kIdVybrani));
}

// Runs "Hromadně" to its end with the hands' answer as it stands, which is dropped afterwards.
inline void probehnoutHromadne(Ruce& ruce, CZulpas40Main* okno, CZulpas40Doc& doc)
{
    ASSERT_NO_FATAL_FAILURE(zvolit(okno, 44035));
    vyckat([&] { return !QApplication::activeModalWidget() && !doc.IsHromadneAktivni(); }, 20000);
    ruce.odpoved = nullptr;
}

} // namespace urednik
