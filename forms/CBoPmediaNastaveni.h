#pragma once

#include "forms/NastaveniSoubor.h"

#include <QString>
#include <QStringList>

class CDaoProgress;
class CBoKPmediaWiz;

// The settings file of a payment medium: its settings as record 220 and its layout items as
// records 222 (body), 221 (header) and 223 (trailer), one "|"-separated record a line, so that
// a medium defined once can be carried into another firm or data set. Reading fills the form's
// controller only; the user saves it as any other edit. The export folder a file names is put
// inside the archive folder, so that outside text cannot send pay files elsewhere.
class CBoPmediaNastaveni
{
public:
    static constexpr int kChybaPocet = NastaveniSoubor::kChybaPocet;
    static constexpr int kChybaSekce = NastaveniSoubor::kChybaSekce;
    static constexpr int kChybaImport = NastaveniSoubor::kChybaImport;

    // The records of the controller's current values, in file order.
    static QStringList Zaznamy(const CBoKPmediaWiz& wiz);
    // Applies one line: 0, kChybaPocet with the count difference in `rozdil`, or kChybaSekce.
    // A blank line changes nothing and gives 0.
    static int CtiRadek(const QString& radek, CBoKPmediaWiz& wiz, int& rozdil);

    // The file's path: the folder and the medium's cleaned name with ".TXT", as every media
    // settings file (NastaveniCesta::Soubor).
    static QString CestaSouboru(const QString& slozka, const QString& nazev);
    // Writes the file in the program's code page with CR LF; false when it cannot be written.
    static bool Export(const CBoKPmediaWiz& wiz, const QString& cesta,
                       CDaoProgress* prubeh = nullptr);
    // Reads the file into the controller up to the first faulty line, which goes to the log
    // beside the input (same name, ".log"). 0, kChybaImport after a faulty line, or -1 when a
    // file cannot be opened. A folder the file names is put inside the archive folder.
    static int Import(const QString& cesta, CBoKPmediaWiz& wiz, const QString& archiv,
                      CDaoProgress* prubeh = nullptr);
    static QString CestaLogu(const QString& cesta);
};
