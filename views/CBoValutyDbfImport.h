#pragma once

#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QString>

class CAoImportLog;
class CDaoProgress;
class CDaoZulpasDataFirma;
struct ValutyXDbfSeznamy;

// The import of exchange rates, salary coefficients and relations from a DBF table: the rates
// ("AKR") first through the currency controller, then the coefficients ("KOE") and the
// relations ("REL") through the country controller for every country whose name is that of
// the country of the organisational unit the record refers to. Each value is stored for the
// current period as it is taken; a refused one is logged.
class CBoValutyDbfImport
{
public:
    static constexpr int kChybaDatum = 15473;

    struct Vysledek
    {
        int prevzato = 0;
        // Elements handed on (the document's changes flag): rates, and coefficients and
        // relations of a known unit, whatever their date.
        int zpracovano = 0;
        // A controller refused an element: the log says which.
        bool problem = false;
    };

    // Imports into the data set of the context it is handed, whose rates and countries it
    // checks against.
    CBoValutyDbfImport(CDaoZulpasDataFirma& data, const CBoFormKontext& kontext)
        : m_data(data), m_kontext(kontext)
    {
    }

    // `prubeh`, when given, runs over the elements of the three lists and names each one.
    Vysledek Import(const ValutyXDbfSeznamy& seznamy, CAoImportLog& log, const COleDateTime& od,
                    const COleDateTime& doDatum, CDaoProgress* prubeh = nullptr);

private:
    enum class Hodnota
    {
        kKoeficient,
        kRelace
    };

    // 0 stored, else the result of the last country's controller (or of the date check).
    int ulozitZemi(const QString& reference, double hodnota, Hodnota co);

    CDaoZulpasDataFirma& m_data;
    CBoFormKontext m_kontext;
};
