#pragma once

#include <QString>

// The switch of a desktop data set to the files of a restored archive. The new database and
// workgroup files wait beside the data set's own under a temporary name; the switch is recorded
// in a step file first and only then carried out, so that a run stopped at any point leaves the
// old data set (no step file: the waiting files are thrown away) or the new one (a step file:
// the next open finishes the switch), never the database of one and the workgroup file of the
// other.
class CDaoObnovaPrepnuti
{
public:
    enum class Vysledek
    {
        Nic,       // nothing was waiting
        Vraceno,   // files of an unfinished restore were removed; the old data set stays
        Dokonceno, // a recorded switch was finished; the data set is the restored one
        Chyba      // a recorded switch could not be finished; the data set must not be opened
    };

    // The points a restore passes, in order; a run stopped after one of them is what the
    // next open must cope with.
    enum class Krok
    {
        Rozbaleno,        // both entries unpacked to the waiting files
        Overeno,          // the waiting files checked
        Zaznamenano,      // the switch recorded
        DatabazePrepnuta, // the new database in place
        SkupinaPrepnuta   // the new workgroup file in place
    };

    CDaoObnovaPrepnuti(QString databaze, QString skupina);

    // Where the restored files wait until the switch.
    QString NovaDatabaze() const { return cekajici(m_databaze); }
    QString NovaSkupina() const { return cekajici(m_skupina); }
    // Where the archive's own files are unpacked; the waiting files are made from them.
    QString CiziDatabaze() const { return rozbalena(m_databaze); }
    QString CiziSkupina() const { return rozbalena(m_skupina); }
    QString KrokSoubor() const { return m_databaze + QStringLiteral(".obnova-krok"); }

    // Records the switch (both waiting files must be complete on the disk); false when the step
    // file cannot be written, and then nothing has changed.
    bool Zaznamenat() const;
    // Puts one waiting file in place of the data set's own (the old file's journal files go
    // first, as they belong to the old file); false on a file-system error.
    bool PrepnoutDatabazi() const { return prepnout(m_databaze); }
    bool PrepnoutSkupinu() const { return prepnout(m_skupina); }
    // Removes the step file: the switch is over.
    bool Uzavrit() const;

    // What the open of a data set calls first: finishes a recorded switch, or removes the
    // waiting files of a restore that never reached it.
    Vysledek Dokoncit() const;
    // Removes the waiting files and the unpacked ones (an unfinished restore).
    void Zahodit() const;
    // Removes the unpacked files alone (the waiting files were made from them).
    void ZahoditRozbalene() const;

private:
    // None for a data set without a workgroup file.
    static QString cekajici(const QString& cesta)
    {
        return cesta.isEmpty() ? QString() : cesta + QStringLiteral(".obnova");
    }
    static QString rozbalena(const QString& cesta)
    {
        return cesta.isEmpty() ? QString() : cesta + QStringLiteral(".obnova-archiv");
    }
    static bool prepnout(const QString& cesta);
    static void odstranitDenik(const QString& cesta);

    QString m_databaze;
    QString m_skupina;
};
