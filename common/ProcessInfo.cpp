#include "common/ProcessInfo.h"

#include <QGuiApplication>
#include <QStringList>
#include <QWindow>

qint32 GetComctlVersion()
{
    return MakeVersionWord(6, 0);
}

bool GetVerzeSouboru(quint16& major, quint16& minor, quint16& part3, quint16& part4)
{
    quint16* parts[] = {&major, &minor, &part3, &part4};
    for (quint16* part : parts)
        *part = 0;
    const QStringList texts = QCoreApplication::applicationVersion().split(u'.');
    bool any = false;
    for (qsizetype index = 0; index < texts.size() && index < 4; ++index) {
        bool ok = false;
        const uint value = texts.at(index).toUInt(&ok);
        if (!ok)
            break;
        *parts[index] = static_cast<quint16>(value);
        any = true;
    }
    return any;
}

qint32 GetVerzeProgramu()
{
    quint16 major = 0;
    quint16 minor = 0;
    quint16 part3 = 0;
    quint16 part4 = 0;
    GetVerzeSouboru(major, minor, part3, part4);
    return MakeVersionWord(major, minor);
}

void ExitProgram()
{
    // Every top-level window gets its close event, as when the user closes it.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        for (QWindow* window : windows) {
            if (window->isVisible())
                window->close();
        }
    }
    QCoreApplication::exit(1);
}
