#include "app/CZulpas40App.h"

#include "app/CZulpas40Main.h"

CZulpas40App::CZulpas40App(int& argc, char** argv) : CZulpasApp(argc, argv) {}

CZulpas40App::~CZulpas40App() = default;

bool CZulpas40App::InitInstance()
{
    QStringList arguments = CZulpasApp::arguments();
    arguments.removeFirst();
    m_commandLine.ParseArguments(arguments);

    m_mainWindow = std::make_unique<CZulpas40Main>();
    m_mainWindow->show();
    return true;
}
