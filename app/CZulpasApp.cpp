#include "app/CZulpasApp.h"

#include "app/QtPreklady.h"
#include "common/Language.h"
#include "platform/StringTable.h"
#include "ui/UiHandlers.h"

namespace {
constexpr int kIdsNazevProgramu = 57344;
}

CZulpasApp::CZulpasApp(int& argc, char** argv) : QApplication(argc, argv)
{
    SetCzechLocale();
    // The buttons and texts of Qt's own dialogs in Czech, as every other text of the program.
    InstallQtPreklady(m_qtPreklady);
    setOrganizationName(QStringLiteral("Zukomar"));
    setApplicationName(platform::tr(kIdsNazevProgramu));
    // The version shown in the about box and checked against stored data comes from the build.
    setApplicationVersion(QStringLiteral(ZULPAS_VERSION));
    // The libraries below the user interface ask and report through the program's boxes.
    InstallUiHandlers();
}

bool CZulpasApp::notify(QObject* receiver, QEvent* event)
{
    return m_udalosti.Dorucit([&] { return QApplication::notify(receiver, event); });
}
