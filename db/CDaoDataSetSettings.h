#pragma once

#include <QString>

// The registration values of a data set that the data layer reads (the registry values
// "Database Provider", "Database Exclusive", "Database Name", "Database DSN", "Database Server",
// "Database User", "Database Psw", "Database Owner", "Database Owner Psw" and the engine's
// "SystemDB"). The login subsystem's settings object provides them; passwords come in the
// program's enciphered hex form.
class CDaoDataSetSettings
{
public:
    virtual ~CDaoDataSetSettings() = default;

    virtual qint32 GetDatabaseProvider() const = 0;  // the database kind, default 1
    virtual qint32 GetDatabaseExclusive() const = 0; // default 1
    virtual QString GetDatabaseName() const = 0;
    virtual QString GetDatabaseDSN() const = 0;
    virtual QString GetDatabaseServer() const = 0;
    virtual QString GetDatabaseUser() const = 0;
    virtual QString GetDatabasePsw() const = 0;
    virtual QString GetDatabaseOwner() const = 0;
    virtual QString GetDatabaseOwnerPsw() const = 0;
    virtual QString GetSystemDB() const = 0; // the workgroup file
    // "HKEY_LOCAL_MACHINE\Software\" + maker key + "\" + application key + "\" + data-set key.
    virtual QString GetCestaKlice() const = 0;
    // How many employees the pay run settles in one transaction (each at a savepoint of its
    // own); read only, 100 unless the data set's settings say otherwise.
    static constexpr qint32 kDavkaVyuctovaniDefault = 100;
    virtual qint32 GetDavkaVyuctovani() const { return kDavkaVyuctovaniDefault; }
    // The most rows a user SQL query of a report may give; one that gives more is stopped
    // with a message before its rows fill the memory. Read only, like the batch.
    static constexpr qint32 kDotazRadkyDefault = 100000;
    virtual qint32 GetDotazRadky() const { return kDotazRadkyDefault; }
    // The most megabytes the files of one restored archive may take when unpacked: an archive
    // that claims or unpacks more is stopped before the disk fills. Read only; the default is
    // several times the largest data sets in use.
    static constexpr qint32 kArchivLimitMBDefault = 4096;
    virtual qint32 GetArchivLimitMB() const { return kArchivLimitMBDefault; }
};
