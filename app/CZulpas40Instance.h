#pragma once

#include <QString>
#include <functional>
#include <memory>

class CBoLoginZpravy;
class CZulpas40Doc;
class CZulpas40Main;
class CZulpasCommandLineInfo;
class CZulpasHromadneDialogy;

// One run of the program inside its application object: the document opened on the data set
// of the command line, the main window over it, the login when the event loop starts, and the
// shutdown when the main window closes.
class CZulpas40Instance
{
public:
    CZulpas40Instance();
    ~CZulpas40Instance();
    CZulpas40Instance(const CZulpas40Instance&) = delete;
    CZulpas40Instance& operator=(const CZulpas40Instance&) = delete;

    // Creates the data set when it is new, opens the document and shows the main window; the
    // login follows from the event loop. False (with the reason shown) when the program must
    // end.
    bool Init(const CZulpasCommandLineInfo& prikazovyRadek, const QString& programDir);
    // The login at start: the firm's current period opened, or the new-firm command where the
    // data set holds no firm; false when the program must end.
    bool Login();
    // Called when the main window closes: the document is closed.
    void Exit();

    CZulpas40Doc* GetDocument() const { return m_doc.get(); }
    CZulpas40Main* GetMainWindow() const { return m_main.get(); }
    // How failures are shown (a message box when not set).
    void SetMessageHook(std::function<void(const QString&)> hook) { m_message = std::move(hook); }
    // Where the warnings about a file the program wrote go (string id, path) in place of their
    // window; without it they go to the message hook, when one is set.
    void SetFileMessageHook(std::function<void(int, const QString&)> hook)
    {
        m_zpravaSouboru = std::move(hook);
    }

private:
    void showMessage(const QString& text) const;
    // The firm's active event messages valid today, one box for all; nothing without any.
    void ukazatUdalosti() const;
    // The employee document of the command, and what the clerk is told about it.
    void VytvoritDokumentPracovnika(int prikaz);
    // After a fatal database report, before the program exits: the open transaction rolled
    // back, then the main window closed with the document (the session's settings saved and the
    // run's holds given back).
    void ZavritPoChybe();

    std::function<void(const QString&)> m_message;
    std::function<void(int, const QString&)> m_zpravaSouboru;
    std::unique_ptr<CBoLoginZpravy> m_zpravy;
    std::unique_ptr<CZulpas40Doc> m_doc;
    std::unique_ptr<CZulpas40Main> m_main;
    std::unique_ptr<CZulpasHromadneDialogy> m_hromadneDialogy;
    bool m_exited = false;
};
