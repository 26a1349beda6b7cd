#pragma once

#include "common/CAoFiltrMedia.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoFiltrSez.h"
#include "common/CBoVector.h"
#include "db/CDaoProgress.h"
#include "forms/NastaveniSoubor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
class CBoKSmediaWiz;

// The settings file of a collecting medium: its settings as record 250, its layout items as
// records 252 (body), 251 (header) and 253 (trailer), its filters as records 254 and its fee
// rows as records 255, one "|"-separated record a line.
//
// An imported file can name other bank accounts and another export folder; it is saved only
// after the clerk has seen those changes and confirmed them, and the folder it names is put
// inside the archive folder. Refused or failing, the import leaves the medium as it was.
class CBoSmediaNastaveni
{
public:
    static constexpr int kChybaPocet = NastaveniSoubor::kChybaPocet;
    static constexpr int kChybaSekce = NastaveniSoubor::kChybaSekce;
    static constexpr int kChybaImport = NastaveniSoubor::kChybaImport;
    // An 8-bit field of record 250 with a value outside 0 to 255.
    static constexpr int kChybaRozsah = 15593;
    // A fee-scale validity date that gives no date.
    static constexpr int kChybaDatum = 16984;

    // What a file carries besides the controller's fields.
    struct Obsah
    {
        CBoVector<CAoVetnaPolozka> hlavicka;
        CBoVector<CAoVetnaPolozka> detail;
        CBoVector<CAoVetnaPolozka> pata;
        CBoFiltrSez<CAoFiltrMedia> filtry;
    };

    // The records of the controller's current values and of the stored layout and filters.
    static QStringList Zaznamy(const CBoKSmediaWiz& wiz, const Obsah& obsah);
    // The stored layout and filters of the controller's medium (none without an id).
    static void NacistUlozene(const CBoKSmediaWiz& wiz, Obsah& obsah);
    // Applies one line: 0, or a result code with the count difference in `rozdil` for
    // kChybaPocet. A blank line changes nothing and gives 0.
    static int CtiRadek(const QString& radek, CBoKSmediaWiz& wiz, Obsah& obsah, int& rozdil);

    // Writes the file; false when it cannot be written.
    static bool Export(const CBoKSmediaWiz& wiz, const QString& cesta,
                       CDaoProgress* prubeh = nullptr);

    // The outcome of an import.
    enum class Vysledek
    {
        Ulozeno,     // read, confirmed and saved
        Odmitnuto,   // validation or the clerk refused it; the medium is as it was
        NelzeOtevrit // a file could not be opened
    };
    // The clerk's confirmation of the changes listed in the text.
    using Potvrzeni = std::function<bool(const QString& zmeny)>;
    // Reads the file up to the first faulty line (logged beside it, `chyba` then holds
    // kChybaImport), validates and reports through the controller, asks for confirmation and
    // saves the medium with the layout, filters and fee rows of the file. The progress shows
    // the reading and is closed before anything is reported or asked.
    static Vysledek Import(const QString& cesta, CBoKSmediaWiz& wiz, const QString& archiv,
                           const Potvrzeni& potvrdit, int& chyba,
                           std::unique_ptr<CDaoProgress> prubeh = nullptr);
    static QString CestaLogu(const QString& cesta);
};
