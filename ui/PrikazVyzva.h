#pragma once

class QAction;
class QMenu;
class QWidget;

// The status-bar prompt of a command: the first line of its string-table text.
// A command without a text keeps no prompt.
void NastavitVyzvuPrikazu(QAction& akce, int prikaz);

// A context menu is a window of its own, so the prompt of the entry under the pointer would stop
// at it; this hands it to `cil`, whose window's status bar shows it, and clears it when the menu
// closes.
void PredavatVyzvyMenu(QMenu& menu, QWidget* cil);
