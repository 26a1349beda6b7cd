/*
 * Runs the import wizard, opens the chosen input for reading and only then the log named after it,
 * so an input that cannot be read leaves the log untouched; any failure is shown and returns null.
 */
#include "views/ParamImportSoubory.h"

#include "views/ParamImportLog.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <utility>

// Members are initialised in the order they are declared: `volba` takes the choice first, and the
// paths are read from it because `zvolena` has already been moved from.
ParamImportSoubory::ParamImportSoubory(IParamSeznamDokument::ImportVolba zvolena)
    : volba(std::move(zvolena)), vstup(volba.cesta), logCesta(CestaImportLogu(volba.cesta)),
      log(logCesta)
{
}

std::unique_ptr<ParamImportSoubory> OtevritImport(QWidget* okno, IParamSeznamDokument& dokument,
                                                  int druh)
{
    std::optional<IParamSeznamDokument::ImportVolba> volba =
        dokument.VybratImportPruvodcem(okno, druh);
    if (!volba)
        return nullptr;
    // Kept for the messages, since the choice itself is moved away next.
    const QString cesta = volba->cesta;
    auto soubory = std::make_unique<ParamImportSoubory>(std::move(*volba));
    if (!soubory->vstup.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(okno, QApplication::applicationName(),
                             TextVysledku(kParamNelzeOtevrit, cesta));
        return nullptr;
    }
    // A file chosen with the extension ".log" is its own log's name: the log would replace it.
    if (platform::IsSameFile(cesta, soubory->logCesta) || !soubory->log.Open()) {
        QMessageBox::warning(okno, QApplication::applicationName(),
                             TextVysledku(kParamNelzeVytvorit, soubory->logCesta));
        return nullptr;
    }
    return soubory;
}
