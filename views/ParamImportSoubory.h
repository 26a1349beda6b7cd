#pragma once

#include "forms/CAoImportLog.h"
#include "platform/PrivateFile.h"
#include "views/IParamSeznamDokument.h"

#include <QFile>
#include <QString>
#include <memory>

class QWidget;

// The text input of a parameter list's import and its log beside it (CestaImportLogu), both
// open; `zapis` writes the log, which Commit on `log` keeps.
struct ParamImportSoubory
{
    explicit ParamImportSoubory(IParamSeznamDokument::ImportVolba zvolena);

    // The file and the validity range the clerk chose.
    IParamSeznamDokument::ImportVolba volba;
    QFile vstup;
    QString logCesta;
    platform::PrivateFile log;
    CAoImportLog zapis{&log};
};

// Lets the clerk choose a text file of the list in the import wizard of kind `druh` and opens
// it and its log; null when nothing was chosen or either cannot be opened, which is said in
// `okno` with the path (16101, 16102).
std::unique_ptr<ParamImportSoubory> OtevritImport(QWidget* okno, IParamSeznamDokument& dokument,
                                                  int druh);
