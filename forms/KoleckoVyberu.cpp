#include "forms/KoleckoVyberu.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

constexpr const char* kJmenoFiltru = "KoleckoVyberu";

} // namespace

KoleckoVyberu::KoleckoVyberu(QWidget* form) : QObject(form)
{
    setObjectName(QString::fromLatin1(kJmenoFiltru));
}

void KoleckoVyberu::Pripojit(QWidget* form)
{
    if (!form)
        return;
    auto* filtr = form->findChild<KoleckoVyberu*>(QString::fromLatin1(kJmenoFiltru),
                                                  Qt::FindDirectChildrenOnly);
    if (!filtr)
        filtr = new KoleckoVyberu(form);
    for (QComboBox* box : form->findChildren<QComboBox*>()) {
        if (box->focusPolicy() == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        // Installing again only moves the same filter to the front.
        box->installEventFilter(filtr);
    }
}

bool KoleckoVyberu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box && !box->hasFocus()) {
            // Not taken here: the application hands an ignored wheel event to the parent.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
