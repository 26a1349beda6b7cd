#include "app/CZulpas40Instance.h"

#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "db/CDaoDataSetSettings.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"

#include <QMessageBox>

namespace {

constexpr int kInstanceTitle = 57344;

// The connection of a data set in the data folder: the SQLite file of its folder.
class InstanceDataSetSettings : public CDaoDataSetSettings
{
public:
    InstanceDataSetSettings(const QString& dataSet, const QString& cesta)
        : m_dataSet(dataSet), m_cesta(cesta)
    {
    }
    qint32 GetDatabaseProvider() const override { return 1; }
    qint32 GetDatabaseExclusive() const override { return 1; }
    QString GetDatabaseName() const override { return m_cesta; }
    QString GetDatabaseDSN() const override { return {}; }
    QString GetDatabaseServer() const override { return {}; }
    QString GetDatabaseUser() const override { return {}; }
    QString GetDatabasePsw() const override { return {}; }
    QString GetDatabaseOwner() const override { return {}; }
    QString GetDatabaseOwnerPsw() const override { return {}; }
    QString GetSystemDB() const override { return {}; }
    QString GetCestaKlice() const override
    {
        return CZulpas40Doc::GetProfileKey() + u'\\' + m_dataSet;
    }

private:
    QString m_dataSet;
    QString m_cesta;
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
    const platform::SettingsStore profil(platform::SettingsScope::User);
    m_doc->OnOpenDocument(programDir, dataSet, prikazovyRadek.m_strUser, profil.isWritable());
    if (!m_doc->OpenDatabase(std::make_unique<InstanceDataSetSettings>(
            dataSet, DataSetFolder::databasePath(dataSet))))
        return false;

    m_main = std::make_unique<CZulpas40Main>();
    m_main->SetDocument(m_doc.get());
    m_main->SetCloseHook([this] { Exit(); });
    m_main->SetLoginHook([this] {
        if (!Login())
            m_main->close();
    });
    m_main->show();
    // The first empty form asks for the login once the event loop runs.
    m_main->PostLogin();
    return true;
}

bool CZulpas40Instance::Login()
{
    const int vysledek = m_doc->LoginStart();
    if (vysledek == CZulpas40Doc::kLoginNovaFirma) {
        m_doc->NovaFirma();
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
    m_doc->OnCloseDocument();
}
