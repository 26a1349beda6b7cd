#include "app/CZulpas40App.h"

#include "app/CZulpas40Main.h"
#include "app/DataSetFolder.h"

#include <QMessageBox>
#include <QStatusBar>

CZulpas40App::CZulpas40App(int& argc, char** argv) : CZulpasApp(argc, argv) {}

CZulpas40App::~CZulpas40App() = default;

bool CZulpas40App::InitInstance()
{
    QStringList arguments = CZulpasApp::arguments();
    arguments.removeFirst();
    m_commandLine.ParseArguments(arguments);

    // The default data set is created from nothing on the first start.
    const QString failure = DataSetFolder::ensureExists(m_commandLine.m_strData);
    if (!failure.isEmpty()) {
        QMessageBox::critical(nullptr, applicationName(), failure);
        return false;
    }

    m_mainWindow = std::make_unique<CZulpas40Main>();
    m_mainWindow->statusBar()->showMessage(DataSetFolder::databasePath(m_commandLine.m_strData));
    m_mainWindow->show();
    return true;
}
