/*
 * Runs the import wizard modally and returns what was entered on its import page. Without an open
 * document the wizard gets an empty context and a profile marked as not writable.
 */
#include "app/ImportSouboru.h"

#include "app/CZulpas40Doc.h"
#include "forms/CUiArchivImportPsh.h"

std::optional<IParamSeznamDokument::ImportVolba> ZvolitImport(QWidget* parent, int druh)
{
    const CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
    CUiArchivImportPsh sheet(druh, false, 0, false, QString(), {},
                             doc ? doc->GetKontext() : CBoFormKontext(), parent);
    CUiArchivImport2Ppg* stranka = sheet.GetImportPage();
    stranka->SetProfil(CZulpas40Doc::GetProfileKey(), doc && doc->IsRegistryWritable());
    if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
        return std::nullopt;
    // The page is read while the sheet still exists, since it is one of the sheet's pages.
    return IParamSeznamDokument::ImportVolba{stranka->GetSoubor(), stranka->GetPlatiOd(),
                                             stranka->GetPlatiDo()};
}

QString ZvolitSouborImportu(QWidget* parent)
{
    const std::optional<IParamSeznamDokument::ImportVolba> volba =
        ZvolitImport(parent, CUiArchivImport2Ppg::kDruhText);
    return volba ? volba->cesta : QString();
}
