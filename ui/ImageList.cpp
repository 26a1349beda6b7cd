/*
 * Stores a control's icons as one list in a dynamic property; a control without the property
 * yields an empty list, so an index lookup there gives a null icon.
 */
#include "ui/ImageList.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kImagesProperty[] = "zulpasImageList";
}

void SetImageList(QWidget* control, const QList<QIcon>& images)
{
    control->setProperty(kImagesProperty, QVariant::fromValue(images));
}

QList<QIcon> GetImageList(const QWidget* control)
{
    return control->property(kImagesProperty).value<QList<QIcon>>();
}

QIcon GetImageListIcon(const QWidget* control, int index)
{
    const QList<QIcon> images = GetImageList(control);
    return index >= 0 && index < images.size() ? images.at(index) : QIcon();
}
