/*
 * Chooses where a folder picker opens and remembers the picked folder per kind of output. The free
 * functions build a CSlozkaVystupu over the user-scope settings, pass its start folder to the
 * picker callback and store what comes back. The overload with an owner adds the Qt folder dialog
 * as that callback when the caller gives none.
 */
#include "ui/SlozkaVystupu.h"

#include "common/RegistryValues.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace {

// One key serves all kinds of output; m_druh is the value name under it, so callers passing the
// same kind share a remembered folder.
QString KlicSlozek()
{
    return QStringLiteral("Software\\Zukomar\\") +
           QString::fromLatin1(RegistryValues::kProduktKlic) + QStringLiteral("\\Settings\\Slozky");
}

bool Existuje(const QString& slozka)
{
    return !slozka.isEmpty() && QFileInfo(slozka).isDir();
}

} // namespace

CSlozkaVystupu::CSlozkaVystupu(platform::SettingsStore& store, QString druh,
                               const CBoFormKontext& kontext)
    : m_store(store), m_druh(std::move(druh)), m_kontext(kontext)
{
}

QString CSlozkaVystupu::Start(const QString& zadana) const
{
    if (Existuje(zadana))
        return zadana;
    // Settings are read after the typed folder fails, and a remembered folder that has since been
    // removed falls through to the data set.
    if (const QString posledni = m_store.readText(KlicSlozek(), m_druh); Existuje(posledni))
        return posledni;
    if (const QString dataSet = SlozkaDataSetu(m_kontext); Existuje(dataSet))
        return dataSet;
    return QDir::homePath();
}

void CSlozkaVystupu::Zapamatovat(const QString& slozka)
{
    if (!slozka.isEmpty())
        m_store.setText(KlicSlozek(), m_druh, slozka);
}

QString CSlozkaVystupu::SlozkaDataSetu(const CBoFormKontext& kontext)
{
    // Before a login the context has no data set to ask.
    CDaoZulpasDataZaklad* data = kontext.GetData<CDaoZulpasDataZaklad>();
    if (!data)
        return {};
    // While an archive page shows, the data set is closed: its registered file tells the folder.
    const CDaoDataSetSettings* nastaveni = data->GetSettings();
    // An open connection names its own file; without settings either, the name stays empty and
    // Start goes on to the home folder.
    const QString soubor = data->GetConnection() ? data->GetDatabase().connection().databaseName()
                           : nastaveni           ? nastaveni->GetDatabaseName()
                                                 : QString();
    if (soubor.isEmpty())
        return {};
    return QFileInfo(soubor).absolutePath();
}

QString VybratSlozkuVystupu(const QString& druh, const QString& zadana,
                            const std::function<QString(const QString&)>& vyber,
                            const CBoFormKontext& kontext)
{
    if (!vyber)
        return {};
    platform::SettingsStore uzivatel(platform::SettingsScope::User);
    CSlozkaVystupu slozky(uzivatel, druh, kontext);
    const QString vybrana = vyber(slozky.Start(zadana));
    // A cancelled pick comes back empty and is skipped there, so the earlier remembered folder
    // survives.
    slozky.Zapamatovat(vybrana);
    return vybrana;
}

QString VybratSlozkuVystupu(QWidget* owner, const QString& titulek, const QString& druh,
                            const QString& zadana, const CBoFormKontext& kontext,
                            const std::function<QString(const QString&)>& vyber)
{
    if (vyber)
        return VybratSlozkuVystupu(druh, zadana, vyber, kontext);
    // Capturing the title by reference works because the callback runs before this call returns.
    return VybratSlozkuVystupu(
        druh, zadana,
        [owner, &titulek](const QString& od) {
            return QFileDialog::getExistingDirectory(owner, titulek, od);
        },
        kontext);
}
