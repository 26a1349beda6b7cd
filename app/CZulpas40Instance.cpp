#include "app/CZulpas40Instance.h"

#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "forms/KontrolaText.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int kInstanceTitle = 57344;

QString InstanceSettingsKey()
{
    return CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
}

// The login's messages in message boxes over the main window, or through the hook.
class InstanceLoginZpravy : public CBoLoginZpravy
{
public:
    explicit InstanceLoginZpravy(std::function<void(const QString&)>& hook) : m_hook(hook) {}
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        const QString text = id == 0 ? hodnoty.join(u'\n') : GetKodText(id, hodnoty.join(u'\n'));
        if (m_hook)
            m_hook(text);
        else
            QMessageBox::warning(QApplication::activeWindow(), platform::tr(kInstanceTitle), text);
    }
    bool AskQuestion(int id) override
    {
        return QMessageBox::question(QApplication::activeWindow(), platform::tr(kInstanceTitle),
                                     platform::tr(id)) == QMessageBox::Yes;
    }

private:
    std::function<void(const QString&)>& m_hook;
};

} // namespace

CZulpas40Instance::CZulpas40Instance() = default;

CZulpas40Instance::~CZulpas40Instance()
{
    Exit();
    // The window first: it follows the document's hooks.
    m_main.reset();
    m_doc.reset();
}

void CZulpas40Instance::showMessage(const QString& text) const
{
    if (m_message)
        m_message(text);
    else
        QMessageBox::critical(m_main.get(), platform::tr(kInstanceTitle), text);
}

bool CZulpas40Instance::Init(const CZulpasCommandLineInfo& prikazovyRadek,
                             const QString& programDir)
{
    // The default data set is created from nothing on the first start.
    const QString dataSet = prikazovyRadek.m_strData;
    const QString failure = DataSetFolder::ensureExists(dataSet);
    if (!failure.isEmpty()) {
        showMessage(failure);
        return false;
    }

    m_doc = std::make_unique<CZulpas40Doc>(GetAppStav());
    m_zpravy = std::make_unique<InstanceLoginZpravy>(m_message);
    m_doc->SetLoginZpravy(m_zpravy.get());
    const platform::SettingsStore profil(platform::SettingsScope::User);
    m_doc->OnOpenDocument(programDir, dataSet, prikazovyRadek.m_strUser, profil.isWritable());
    // A registered data set connects as registered; one that only lies in the data folder
    // (the default one) is its SQLite file there, and is registered so that the login form
    // offers it.
    auto regData = std::make_unique<CAoZulRegData>(prikazovyRadek.m_strFileName);
    regData->SetDataNazev(dataSet);
    if (!regData->Load()) {
        regData->SetDatabaseProvider(1);
        regData->SetDatabaseName(DataSetFolder::databasePath(dataSet));
        regData->Save(platform::SettingsStore(platform::SettingsScope::Machine).isWritable());
    }
    if (!m_doc->OpenDatabase(std::move(regData)))
        return false;

    m_main = std::make_unique<CZulpas40Main>();
    m_main->SetDocument(m_doc.get());
    const QByteArray umisteni =
        profil.readBinary(InstanceSettingsKey(), QStringLiteral("AppWindPos"), {});
    if (!umisteni.isEmpty())
        m_main->restoreGeometry(umisteni);
    m_main->SetCloseHook([this] { Exit(); });
    m_main->SetLoginHook([this] {
        if (!Login())
            m_main->CloseApplication();
    });
    m_main->show();
    // The first empty form asks for the login once the event loop runs.
    m_main->PostLogin();
    return true;
}

bool CZulpas40Instance::Login()
{
    const int vysledek = m_autoLogin ? m_doc->LoginStart() : m_doc->LoginDialog(m_main.get());
    if (vysledek == CZulpas40Doc::kLoginNovaFirma) {
        m_doc->NovaFirma();
        return true;
    }
    if (vysledek == CZulpas40Doc::kLoginNoveHeslo) {
        // The new password is set in the login form; without it the program shows no firm.
        showMessage(QStringLiteral("Heslo uživatele je nutné změnit v přihlašovacím formuláři."));
        return true;
    }
    if (vysledek != 0)
        return false;
    GetAppStav().SetViewMode(CUiAppStav::kModeBrowse);
    m_main->ShowView(0);
    m_doc->UpdateAllViews();
    return true;
}

void CZulpas40Instance::Exit()
{
    if (m_exited || !m_doc)
        return;
    m_exited = true;
    // The window placement, where the user's profile may be written.
    if (m_main && m_doc->IsRegistryWritable()) {
        platform::SettingsStore profil(platform::SettingsScope::User);
        profil.setBinary(InstanceSettingsKey(), QStringLiteral("AppWindPos"),
                         m_main->saveGeometry());
    }
    m_doc->OnCloseDocument();
}
