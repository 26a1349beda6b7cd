#pragma once

#include "platform/PrivateFolder.h"

#include <QString>
#include <utility>
#include <vector>

// The files of one run under a base folder, first written into a private folder of the
// program's own beside them. `Presunout` then moves them in, each replacing only the file of
// its own name that an earlier run left there; nothing else in the base folder's tree is
// touched, whatever lies there. A run that fails leaves the old files. A private folder that a
// killed run left behind is removed by the next run under the same base folder.
class CBoExportPripravna
{
public:
    explicit CBoExportPripravna(QString zaklad);
    CBoExportPripravna(const CBoExportPripravna&) = delete;
    CBoExportPripravna& operator=(const CBoExportPripravna&) = delete;

    // The staged path of a file at `relativni` below the base folder; empty (with the reason
    // in `Chyba`) when the private folder cannot be made.
    QString Cesta(const QString& relativni);
    bool Presunout();
    const QString& Chyba() const { return m_chyba; }
    const QString& Zaklad() const { return m_zaklad; }

private:
    QString m_zaklad;
    platform::PrivateFolder m_slozka;
    bool m_otevrena = false;
    // Each file's name in the private folder, and its place below the base folder.
    std::vector<std::pair<QString, QString>> m_soubory;
    QString m_chyba;
};
