#pragma once

#include "forms/NastaveniSoubor.h"

#include <QString>
#include <QStringList>

class CDaoProgress;
class CBoKUmediaWiz;

// The settings file of an accounting medium: its settings as record 210 and its layout items
// as records 211 (introductory record) and 212 (regular record). Reading fills the form's
// controller only; the clerk saves it as any other edit. The export folder a file names is put
// inside the archive folder.
class CBoUmediaNastaveni
{
public:
    static constexpr int kChybaPocet = NastaveniSoubor::kChybaPocet;
    static constexpr int kChybaSekce = NastaveniSoubor::kChybaSekce;
    static constexpr int kChybaImport = NastaveniSoubor::kChybaImport;

    static QStringList Zaznamy(const CBoKUmediaWiz& wiz);
    // Applies one line: 0, kChybaPocet with the count difference in `rozdil`, or kChybaSekce.
    static int CtiRadek(const QString& radek, CBoKUmediaWiz& wiz, int& rozdil);
    // The file's path: the archive folder and the medium's cleaned file-name pattern with
    // ".TXT"; empty when either is empty.
    static QString CestaSouboru(const QString& archiv, const CBoKUmediaWiz& wiz);
    static bool Export(const CBoKUmediaWiz& wiz, const QString& cesta,
                       CDaoProgress* prubeh = nullptr);
    // Reads the file up to the first faulty line (logged beside it): 0, kChybaImport, or -1
    // when a file cannot be opened.
    static int Import(const QString& cesta, CBoKUmediaWiz& wiz, const QString& archiv,
                      CDaoProgress* prubeh = nullptr);
    static QString CestaLogu(const QString& cesta);
};
