#pragma once

#include <QIcon>
#include <QList>

class QWidget;

// The image list of a list or combo control: the icons that its rows refer to by index.
void SetImageList(QWidget* control, const QList<QIcon>& images);
// The control's image list; empty when it has none.
QList<QIcon> GetImageList(const QWidget* control);
// The icon at the index of the control's image list; a null icon when there is none.
QIcon GetImageListIcon(const QWidget* control, int index);
