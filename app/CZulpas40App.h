#pragma once

#include "app/CZulpasApp.h"
#include "app/CZulpasCommandLineInfo.h"

#include <memory>

class CZulpas40Instance;
class CZulpas40Main;

// The application of this program: parses the command line and runs the program instance.
class CZulpas40App : public CZulpasApp
{
    Q_OBJECT
public:
    CZulpas40App(int& argc, char** argv);
    ~CZulpas40App() override;

    // Start-up; false when the program must end at once.
    bool InitInstance();

    const CZulpasCommandLineInfo& commandLine() const { return m_commandLine; }
    CZulpas40Main* mainWindow() const;

private:
    CZulpasCommandLineInfo m_commandLine;
    std::unique_ptr<CZulpas40Instance> m_instance;
};
