#pragma once

#include "common/CAoUSestSloupec.h"
#include "platform/PrivateFile.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The delimited text file of a user report (in place of the work table): one line per row,
// its cells joined by the report's item separator, a cell in quotes or of fixed length as its
// column asks, Windows-1250 with CR LF line ends. The file is written beside its place and
// put there only when the report is complete, so a failed run leaves no half file.
class CBoUzivSestSoubor
{
public:
    // The separator of the definition's separator code: 2 ";", 3 ",", 4 tab, 5 "|", 6 blank,
    // 8 "~", any other none.
    static QString GetOddelovac(quint16 kod);
    // The file of the report's name (its first line, cleaned to a plain file name) with ".txt"
    // in the print-file folder; empty when the folder is not set or nothing is left of the name.
    static QString GetCesta(const QString& slozka, const QString& nazevSestavy);

    // `sloupce` are the stored columns, in their order.
    CBoUzivSestSoubor(const QString& cesta, const QString& oddelovac,
                      std::vector<CAoUSestSloupec> sloupce);

    // Removes an old file of the name and opens the new one; false when it cannot be made.
    bool OpenFile();
    bool IsOpen() const { return m_soubor && m_soubor->isOpen(); }
    // One line of the row's cells; false when the file cannot take it.
    bool WriteRadek(const QStringList& bunky);
    // Puts the complete file in its place; false (and no file) on failure.
    bool Finish();
    const QString& GetCesta() const { return m_cesta; }

private:
    QString m_cesta;
    QString m_oddelovac;
    std::vector<CAoUSestSloupec> m_sloupce;
    std::unique_ptr<platform::PrivateFile> m_soubor;
};
