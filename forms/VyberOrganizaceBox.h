#pragma once

#include <QString>

class CUiListCtrlEx;
class QVBoxLayout;
class QWidget;

// The box of the insurance forms in which the clerk picks an office or an insurer: a single-
// selection list and the button "Nový..." below it, added to `hlavni` with its stretch.
CUiListCtrlEx* VytvoritVyberOrganizace(QWidget* okno, QVBoxLayout* hlavni, const QString& titulek,
                                       int idSeznam, int idNovy);
