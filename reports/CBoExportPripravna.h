#pragma once

#include <QString>
#include <memory>
#include <vector>

class QTemporaryDir;

// The files of one run under a base folder, first written into a staging folder beside it.
// `Presunout` then moves them in, each replacing only the file of its own name that an earlier
// run left there; nothing else in the base folder's tree is touched, whatever lies there. A run
// that fails leaves the old files. A staging folder that a killed run left behind is removed by
// the next run under the same base folder.
class CBoExportPripravna
{
public:
    explicit CBoExportPripravna(QString zaklad);
    ~CBoExportPripravna();
    CBoExportPripravna(const CBoExportPripravna&) = delete;
    CBoExportPripravna& operator=(const CBoExportPripravna&) = delete;

    // The staged path of a file at `relativni` below the base folder, its folders made; empty
    // (with the reason in `Chyba`) when they cannot be made.
    QString Cesta(const QString& relativni);
    bool Presunout();
    const QString& Chyba() const { return m_chyba; }
    const QString& Zaklad() const { return m_zaklad; }

private:
    QString m_zaklad;
    std::unique_ptr<QTemporaryDir> m_slozka;
    std::vector<QString> m_soubory;
    QString m_chyba;
    int m_zamek = -1;
};
