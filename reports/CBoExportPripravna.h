#pragma once

#include "platform/PrivateFolder.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The files of one run below a folder (in the subfolder `podslozka` of it, or in it), first
// written into a private folder of the program's own in the folder. `Presunout` then puts them
// in together, as the private folder does: each replacing only the file of its own name that
// an earlier run left there, for its owner alone, and the subfolders opened or made without
// following a link; nothing else in the folder's tree is touched, whatever lies there. A run
// that fails, or is killed while it moves them, leaves the old files. A private folder that a
// killed run left behind is removed by the next run into the same folder.
class CBoExportPripravna
{
public:
    explicit CBoExportPripravna(QString slozka, const QString& podslozka = {});
    CBoExportPripravna(const CBoExportPripravna&) = delete;
    CBoExportPripravna& operator=(const CBoExportPripravna&) = delete;

    // The staged path of a file at `relativni` below the base folder; empty (with the reason
    // in `Chyba`) when the private folder cannot be made.
    QString Cesta(const QString& relativni);
    // The place below the base folder of the file that Cesta staged at `pripravena`, as the
    // clerk will find it once the files are put in; empty for a path it did not stage.
    QString CestaUrednika(const QString& pripravena) const;
    // Leaves out the file that the last Cesta staged (one whose writing failed).
    void ZahoditPosledni();
    bool Presunout();
    // Presunout of the whole set of the base folder: the record of the set goes in beside the
    // base folder with the files, and the files of the earlier set's record that this run does
    // not write again (those still as the program wrote them) are taken away in the same
    // commit, a read-only one only when `smi` agrees for its path. Nothing else in the base
    // folder is touched.
    bool NahraditSadu(const std::function<bool(const QString&)>& smi);
    // The message of the last failure: the files not saved into the base folder, and why.
    const QString& Chyba() const { return m_chyba; }
    // The folder the files are placed below: the subfolder of the folder.
    const QString& Zaklad() const { return m_zaklad; }

private:
    bool presunout(const std::vector<std::pair<QString, QString>>& soubory,
                   const std::vector<platform::PrivateFolder::Removal>& odebrat);
    void nezdar(const QString& duvod);

    QString m_slozka;
    QString m_zaklad;
    platform::PrivateFolder m_pripravna;
    bool m_otevrena = false;
    // Each file's name in the private folder, and its place below the base folder.
    std::vector<std::pair<QString, QString>> m_soubory;
    QString m_chyba;
};
