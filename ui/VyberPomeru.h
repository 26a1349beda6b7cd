#pragma once

// What the selection dialogs of the notice reports share: the relation list with its check
// boxes, the month combos and the check of the chosen months.

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <set>
#include <vector>

class CAoPomeryVyber;
class QComboBox;
class QDialog;
class QPushButton;
class QTreeWidget;
class QVariant;

// The four columns "Název", "Začátek", "Konec" and "Druh PPV".
void PripravitSeznamPomeru(QTreeWidget* seznam);
// One checked row per relation, the relation number as its data; a relation that starts in a
// month after `pocatecniDo` only with `budouci`. Nothing without relations.
void NaplnitSeznamPomeru(QTreeWidget* seznam, const CAoPomeryVyber* pomery, bool budouci,
                         const CAoObdobi& pocatecniDo);
// "Označ vše" and "Zruš výběr" check and clear every row of the list; the list and both
// buttons are shown and enabled only with relations (`sPomery`).
void PripojitTlacitkaPomeru(QDialog* dialog, QPushButton* oznacVse, QPushButton* zrusVyber,
                            QTreeWidget* seznam, bool sPomery);
// The relation numbers of the checked rows.
std::set<quint16> GetZaskrtnutePomery(const QTreeWidget* seznam);
// One entry "%d %s" (year, month name) per month offered, its code YYMM as the data.
void NaplnitComboObdobi(QComboBox* combo, const std::vector<CAoObdobi>& nabidka);
// The month of an entry's data; an empty one without an entry.
CAoObdobi GetObdobiPolozky(const QVariant& kod);
// Both months chosen; else message 16012 and the focus on `comboOd`.
bool OveritVybraneObdobi(QDialog* dialog, const CAoObdobi& od, const CAoObdobi& po,
                         QComboBox* comboOd);
