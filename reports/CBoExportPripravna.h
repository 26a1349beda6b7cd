#pragma once

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <vector>

class QTemporaryDir;

// The files of one run under a base folder, first written into a staging folder beside it.
// `Presunout` then removes the files an earlier run of these names left in the base folder's
// tree (nothing else) and moves the new ones in; a run that fails leaves the old files.
class CBoExportPripravna
{
public:
    // `nazvy` matches the file names the writer makes.
    CBoExportPripravna(QString zaklad, QRegularExpression nazvy);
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
    QRegularExpression m_nazvy;
    std::unique_ptr<QTemporaryDir> m_slozka;
    std::vector<QString> m_soubory;
    QString m_chyba;
};
