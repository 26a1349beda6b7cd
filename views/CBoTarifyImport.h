#pragma once

#include "db/CiselnikRows.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CAoImportLog;
class CDaoProgress;
class CDaoZulpasDataFirma;
class QIODevice;

// The import of salary tariff classes from an exchange text file of records 260: every record
// becomes a tariff class of the open firm (its texts and one row of grade amounts valid from the
// record's date), written as it is read. Reading stops at the first faulty line; the classes
// stored before it stay. Afterwards the period state's tariff tables are read again, also after
// a faulty line or a failed write.
class CBoTarifyImport
{
public:
    static constexpr int kVeta = 260;
    static constexpr int kPocetPoli = 18;
    static constexpr int kChybaPocetPoli = 15474;
    static constexpr int kChybaTypVety = 15475;
    // "Chybné datum platnosti v řádce!": a record whose valid-from date is missing or no date.
    static constexpr int kChybaDatum = 16984;

    struct Vysledek
    {
        int ulozeno = 0;
        // The code of the faulty line that ended the reading; 0 when none.
        int chyba = 0;
    };

    // The classes of the firm of the window's period state, stored through its data services.
    CBoTarifyImport(CDaoZulpasDataFirma& data, const CBoFormKontext& kontext)
        : m_data(data), m_kontext(kontext)
    {
    }

    // Reads the Windows-1250 text of the device; the faulty line goes to the log. `prubeh`, when
    // given, shows each record read, its bar running over the file's length.
    Vysledek Import(QIODevice& vstup, CAoImportLog& log, CDaoProgress* prubeh = nullptr);

    // The class number of a class name: the first blank-separated word that starts with a
    // digit, as a decimal number, modulo 256; 0 when none.
    static quint8 ParseTarifTrida(const QString& nazev);
    // The increase of a class name: the first part after splitting at "+" that starts with a
    // digit; 0 when none.
    static quint8 ParseTarifZvyseni(const QString& nazev);
    // Years of practice of the grades: with the label "St." 3, 6, ... 27 for ten grades, or 1, 2,
    // 4, ... 32 when grade 11 or 12 has an amount; for any other label none.
    static std::array<quint8, CDaoTarifHodnoty::kStupne>
    PraxeStupnu(const QString& stupen, const std::array<qint32, CDaoTarifHodnoty::kStupne>& castky);

private:
    // 0 stored or skipped, else the code that ends the reading (its argument in `argument`).
    int ulozitVetu(const QStringList& pole, QString& argument);
    void znovuNacist();

    CDaoZulpasDataFirma& m_data;
    CBoFormKontext m_kontext;
};
