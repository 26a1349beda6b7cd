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

QIcon GetImageListIcon(const QWidget* control, int index)
{
    const auto images = control->property(kImagesProperty).value<QList<QIcon>>();
    return index >= 0 && index < images.size() ? images.at(index) : QIcon();
}
