#pragma once

#include <QEvent>

class QObject;

// The program's message 1136: three flags posted to a window, bit 0 a, bit 1 b, bit 2 c.
class CFlagsMessageEvent : public QEvent
{
public:
    static constexpr int kMessage = 1136;
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + kMessage);

    explicit CFlagsMessageEvent(int flags) : QEvent(kType), m_flags(flags) {}

    int Flags() const { return m_flags; }

private:
    int m_flags;
};

// Posts message 1136 with the three flags to the window; nothing without a window.
void PostFlagsMessage(QObject* window, bool a, bool b, bool c);
