#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>

class CAoImportLog;
class CDaoProgress;
class CBoFormKontext;
class CAoObdobi;
class CBoValutyStav;
class QIODevice;

// The exchange-rate file ("KV", records 231, one line per currency) and the salary-coefficient
// file ("PK", records 241, one line per country) of one month: written from the currency state
// and read back through the currency and country controllers, which store each record at once.
// Windows-1250 text, fields separated and the line closed by "|", lines ended by CR LF. Texts
// are escaped (ParamImportLog.h) so that a name holding "|" or a line break reads back equal.
class CBoKurzySoubory
{
public:
    enum Druh
    {
        kKurzy,
        kKoeficienty
    };

    static constexpr int kVetaKurzu = 231;
    static constexpr int kVetaKoeficientu = 241;
    static constexpr int kChybaDatum = 15473;
    static constexpr int kChybaPocetPoli = 15474;
    static constexpr int kChybaTypVety = 15475;

    struct Vysledek
    {
        // Records stored.
        int prevzato = 0;
        // Records handed to a controller, stored or refused.
        int zpracovano = 0;
        // A record was refused or faulty: the log says which.
        bool problem = false;
    };

    // "KV032009.TXT" in the folder (which ends with a separator).
    static QString CestaSouboru(Druh druh, const QString& slozka, const CAoObdobi& obdobi);
    // The lines of the month, each closed by "|", without line ends; `popisy`, when given,
    // gets each line's record as the progress window names it: a currency's abbreviation and
    // its name in parentheses, a country's name and its capital in parentheses.
    static QStringList RadkyKurzu(const CBoValutyStav& valuty, const CAoObdobi& obdobi,
                                  QStringList* popisy = nullptr);
    static QStringList RadkyKoeficientu(const CBoValutyStav& valuty, const CAoObdobi& obdobi,
                                        QStringList* popisy = nullptr);
    // Writes the lines as the file; false when it cannot be written (nothing is left then).
    // `prubeh`, when given, steps once a line, named by its entry of `popisy`.
    static bool Zapsat(const QString& cesta, const QStringList& radky,
                       CDaoProgress* prubeh = nullptr, const QStringList& popisy = {});

    // Reads every line of the device: each record of the kind whose date passes the check
    // against the context's current period and the range goes to its controller, which works
    // in that context; every line's result is logged. `prubeh`, when given, names each record
    // of the kind and its bar runs over the file's length.
    static Vysledek Import(Druh druh, QIODevice& vstup, CAoImportLog& log, const COleDateTime& od,
                           const COleDateTime& doDatum, const CBoFormKontext& kontext,
                           CDaoProgress* prubeh = nullptr);
};
