#include "app/ImportSouboru.h"

#include "app/CZulpas40Doc.h"
#include "forms/CUiArchivImportPsh.h"

QString ZvolitSouborImportu(QWidget* parent)
{
    const CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
    CUiArchivImportPsh sheet(CUiArchivImport2Ppg::kDruhText, false, 0, false, QString(), {},
                             doc ? doc->GetKontext() : CBoFormKontext(), parent);
    sheet.GetImportPage()->SetProfil(CZulpas40Doc::GetProfileKey(),
                                     doc && doc->IsRegistryWritable());
    if (sheet.exec() != CUiArchivImportPsh::kDokonceno)
        return {};
    return sheet.GetImportPage()->GetSoubor();
}
