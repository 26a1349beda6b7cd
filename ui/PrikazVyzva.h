#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

// The status-bar prompt of a command: the first line of its string-table text, followed by
// `chybi` when given (what a greyed command lacks). A command without a text keeps no prompt
// unless `chybi` is given. Its tool tip says `chybi` after its own text while it is given.
void NastavitVyzvuPrikazu(QAction& akce, int prikaz);
void NastavitVyzvuPrikazu(QAction& akce, int prikaz, const QString& chybi);

// A context menu is a window of its own, so the prompt of the entry under the pointer would stop
// at it; this hands it to `cil`, whose window's status bar shows it, and clears it when the menu
// closes.
void PredavatVyzvyMenu(QMenu& menu, QWidget* cil);

// The menu does not make a greyed entry current, so the pointer over it shows no prompt; this
// hands the prompt of a greyed entry under the pointer to `cil` once the menu has handled the
// move, and clears it when the menu closes.
void PredavatVyzvyNedostupnych(QMenu& menu, QWidget* cil);
