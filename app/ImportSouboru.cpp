#include "app/ImportSouboru.h"

#include "app/CZulpas40Doc.h"
#include "forms/CUiArchivImportPsh.h"
#include "platform/SettingsStore.h"

QString ZvolitSouborImportu(QWidget* parent)
{
    platform::SettingsStore profil(platform::SettingsScope::User);
    CUiArchivImportPsh::Profil nastaveni;
    nastaveni.store = &profil;
    nastaveni.klic = CZulpas40Doc::GetProfileKey() + QStringLiteral("\\Settings");
    const CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
    nastaveni.zapisovatelny = doc && doc->IsRegistryWritable();
    CUiArchivImportPsh sheet(CUiArchivImportPsh::kTextovySoubor, nastaveni, parent);
    if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
        return {};
    return sheet.GetSoubor();
}
