#pragma once

#include <QString>
#include <QStringList>

class QLayout;
class QPushButton;
class QStandardItemModel;
class QWidget;

// The record buttons of the validating windows: 901 (previous) and 900 (next) put into the
// button row of `anchor`, left of it; `anchor` is the leftmost of the window's buttons. The
// buttons are created as children of the anchor's parent; false when the anchor sits in no
// row layout (they are then placed by their parent alone).
bool InsertNavButtons(QWidget* anchor, QPushButton*& predchozi, QPushButton*& dalsi);
// The leftmost visible one of the window's buttons with these ids (the order of their row); none
// when the window has none of them.
QWidget* FindLeftmostButton(const QWidget* window, const int* ids, int count);

// The row of a window's closing buttons, right-aligned: "OK" (id 1) and "Storno" (id 2; a
// window whose cancel button is labelled otherwise gives its text), neither of them the default
// button, so that Enter in a field does not close the window.
QLayout* RadekOkStorno(QWidget* okno, const QString& storno = QStringLiteral("Storno"));
// A read-only list of a record's months (`model` with `hlavicky` as its columns), whole rows
// selected, outside the tab order, with the control id `id`.
QWidget* TabulkaHistorie(QWidget* okno, QStandardItemModel* model, const QStringList& hlavicky,
                         int id);
