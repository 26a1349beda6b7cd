/*
 * Starts the program instance from the parsed command line and gives access to its main window.
 */
#include "app/CZulpas40App.h"

#include "app/CZulpas40Instance.h"

CZulpas40App::CZulpas40App(int& argc, char** argv) : CZulpasApp(argc, argv) {}

CZulpas40App::~CZulpas40App() = default;

bool CZulpas40App::InitInstance()
{
    QStringList arguments = CZulpasApp::arguments();
    // The first argument is the program's own name, not an option.
    arguments.removeFirst();
    m_commandLine.ParseArguments(arguments);
    m_instance = std::make_unique<CZulpas40Instance>();
    return m_instance->Init(m_commandLine, applicationDirPath());
}

CZulpas40Main* CZulpas40App::mainWindow() const
{
    return m_instance ? m_instance->GetMainWindow() : nullptr;
}
