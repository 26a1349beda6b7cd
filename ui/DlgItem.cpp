/*
 * Keeps a control's numeric id in a dynamic property, which the lookup reads back from a parent's
 * descendants at any depth.
 */
#include "ui/DlgItem.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kIdProperty[] = "zulpasCtrlId";
}

void SetDlgCtrlID(QWidget* control, int id)
{
    control->setProperty(kIdProperty, id);
}

int GetDlgCtrlID(const QWidget* control)
{
    const QVariant id = control->property(kIdProperty);
    return id.isValid() ? id.toInt() : kStaticCtrlId;
}

QWidget* GetDlgItem(const QWidget* parent, int id)
{
    // Controls without an id answer -1, so searching for -1 would match the first of them.
    if (parent == nullptr || id == kStaticCtrlId)
        return nullptr;
    const auto children = parent->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (GetDlgCtrlID(child) == id)
            return child;
    }
    return nullptr;
}
