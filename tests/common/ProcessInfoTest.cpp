/*
 * Checks version numbers packed into one word, a flags event posted to an object, and the
 * program's exit. The version tests set the application version in Qt and read it back in parts.
 * The other two need a running Qt application, because their effect appears once events are
 * processed.
 */
#include "common/ProcessInfo.h"

#include "common/FlagsMessage.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class FlagsReceiver : public QObject
{
public:
    bool event(QEvent* event) override
    {
        // Other events go to the base class, so that normal QObject handling still works.
        if (event->type() != CFlagsMessageEvent::kType)
            return QObject::event(event);
        flags.append(static_cast<CFlagsMessageEvent*>(event)->Flags());
        return true;
    }

    QList<int> flags;
};

} // namespace

TEST(ProcessInfoTest, Versions)
{
    EXPECT_EQ(MakeVersionWord(5, 81), 5 * 65536 + 81);
    // Each half is cut to 16 bits: 0x12345 leaves 0x2345 above, 0x10002 leaves 2 below.
    EXPECT_EQ(MakeVersionWord(0x12345, 0x10002), 0x23450002);
    EXPECT_GE(GetComctlVersion(), MakeVersionWord(5, 0));

    QCoreApplication::setApplicationVersion(QStringLiteral("4.2.7.1"));
    // Nonzero at the start, so values left unset would be noticed.
    quint16 parts[4] = {9, 9, 9, 9};
    EXPECT_TRUE(GetVerzeSouboru(parts[0], parts[1], parts[2], parts[3]));
    EXPECT_EQ(parts[0], 4);
    EXPECT_EQ(parts[1], 2);
    EXPECT_EQ(parts[2], 7);
    EXPECT_EQ(parts[3], 1);
    EXPECT_EQ(GetVerzeProgramu(), 4 * 65536 + 2);

    QCoreApplication::setApplicationVersion(QString());
    EXPECT_FALSE(GetVerzeSouboru(parts[0], parts[1], parts[2], parts[3]));
    EXPECT_EQ(parts[0] + parts[1] + parts[2] + parts[3], 0);
    EXPECT_EQ(GetVerzeProgramu(), 0);
}

TEST(ProcessInfoTest, FlagsMessageIsPostedWithItsBits)
{
    FlagsReceiver receiver;
    PostFlagsMessage(&receiver, true, false, true);
    PostFlagsMessage(&receiver, false, true, false);
    PostFlagsMessage(nullptr, true, true, true);
    EXPECT_TRUE(receiver.flags.isEmpty()); // posted, not sent
    QCoreApplication::processEvents();
    // The three arguments stand for bits 1, 2 and 4, so the first call gives 1 + 4 = 5 and the
    // second 2, in posting order.
    EXPECT_EQ(receiver.flags, (QList<int>{5, 2}));
}

TEST(ProcessInfoTest, ExitProgramEndsTheEventLoopWithStatusOne)
{
    QWindow window;
    window.show();
    // Fires once the loop is running; an exit requested before exec would have no effect.
    QTimer::singleShot(0, ExitProgram);
    EXPECT_EQ(QGuiApplication::exec(), 1);
    EXPECT_FALSE(window.isVisible());
}
