#include "app/CZulpasApp.h"

#include "platform/StringTable.h"

#include <QLocale>

namespace {
constexpr int kIdsAppTitle = 57344;
}

CZulpasApp::CZulpasApp(int& argc, char** argv) : QApplication(argc, argv)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    setOrganizationName(QStringLiteral("Zukomar"));
    setApplicationName(platform::tr(kIdsAppTitle));
}
