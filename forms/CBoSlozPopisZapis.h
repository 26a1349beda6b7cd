#pragma once

#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoPopisSlozkaZmena.h"

#include <QtGlobal>

class CBoFormKontext;
class CBoKSlozPopis1Wiz;
class CBoKSlozPopis2Wiz;
class CBoKSlozPopis3Wiz;
class CBoKSlozPopis4Wiz;
class CBoKSlozPopis5Wiz;
class CBoKSlozPopis6Wiz;
class CBoKSlozPopis7Wiz;

// Turns the page controllers of a confirmed wage-component definition sheet into the stored
// definition: one component (new or existing) from all seven pages, or the pages whose
// "Nastavit v celé skupině" is ticked applied to every definition of a code range. Writes
// through the data layer in one transaction, then puts the result into the catalogue.
class CBoSlozPopisZapis
{
public:
    // The controllers of one sheet; the basic and the defaults page are absent in group
    // settings.
    struct Stranky
    {
        const CBoKSlozPopis1Wiz* zakladni = nullptr;
        const CBoKSlozPopis2Wiz* ucetnictvi = nullptr;
        const CBoKSlozPopis3Wiz* rozpocet = nullptr;
        const CBoKSlozPopis4Wiz* statistiky = nullptr;
        const CBoKSlozPopis5Wiz* zapocty = nullptr;
        const CBoKSlozPopis6Wiz* vychozi = nullptr;
        const CBoKSlozPopis7Wiz* statistika104 = nullptr;
    };

    explicit CBoSlozPopisZapis(const Stranky& stranky) : m_stranky(stranky) {}

    // The code, the definition and the texts (in the language) of one component.
    quint16 GetKod() const;
    CDaoPopisSlozkaHodnoty SestavDefinici() const;
    CDaoPopisSlozkaTexty SestavTexty(quint8 jazyk) const;
    // What a group change writes: only the pages whose group box is ticked. The interval bits
    // of "Zápočty" only when the page offered them (`intervaly`), the bits it kept hidden in
    // group settings never.
    CDaoPopisSlozkaZmena SestavZmenu(bool intervaly) const;
    // The values the group change takes; an account the change does not set is given as -1,
    // which the range writers read as "leave the stored account".
    CDaoPopisSlozkaHodnoty SestavHodnotySkupiny() const;

    // Stores one component in the firm of the pages' context; false when there is no firm or
    // page 1.
    bool UlozitSlozku() const;
    // Applies the ticked pages to the stored definitions from `od` to `do_`; false when there
    // is no firm or nothing was ticked.
    bool UlozitSkupinu(quint16 od, quint16 do_, bool intervaly) const;

    // Whether a record of the context's firm uses the component, so that it cannot be deleted.
    static bool JePouzita(const CBoFormKontext& kontext, quint16 kod);
    // Deletes the component's definition of the context's firm in one transaction and drops it
    // from the catalogue.
    static void Smazat(const CBoFormKontext& kontext, quint16 kod);

private:
    // The form context the sheet's pages work in: that of the first page there is; null
    // without a page.
    const CBoFormKontext* kontext() const;

    Stranky m_stranky;
};
