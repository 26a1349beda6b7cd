#pragma once

#include <QCoreApplication>
#include <QEvent>

// Lets what the last step queued run to its end: a window's layout, its header's sizes and its
// paint, a view left going away, a message posted for later. The program queues all of it as
// posted events and zero timers, so a few turns of the event loop finish it with no fixed wait;
// a modal window met on the way is answered by the test's hands as it comes.
inline void UsaditUdalosti()
{
    for (int tah = 0; tah < 5; ++tah) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
