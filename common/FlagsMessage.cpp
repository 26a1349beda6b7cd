#include "common/FlagsMessage.h"

#include <QCoreApplication>
#include <memory>

void PostFlagsMessage(QObject* window, bool a, bool b, bool c)
{
    if (window == nullptr)
        return;
    const int flags = (a ? 1 : 0) | (b ? 2 : 0) | (c ? 4 : 0);
    auto event = std::make_unique<CFlagsMessageEvent>(flags);
    QCoreApplication::postEvent(window, event.release()); // the event queue owns it
}
