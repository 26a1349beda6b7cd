#pragma once

#include "export/CAoZipBalik.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A word-processor document of the Office Open XML kind (.docx), with what the employee documents
// and the mail merge do to it: the values of its custom document properties, the request to update
// its fields on opening, and its body repeated with the merge fields replaced by the values of each
// data row.
class CAoDocx : public CAoZipBalik
{
public:
    // The values of one data row by merge-field name (compared without regard to case).
    using Hodnoty = std::function<QString(const QString& pole)>;

    // Reads the package; false with the reason in `chyba` when it is no such document, or one
    // beyond the limits.
    bool Load(const QString& cesta, QString& chyba);

    // The names of the custom document properties, in their order.
    QStringList GetVlastnosti() const;
    // The value of a custom document property; empty for one that is not there.
    QString GetVlastnost(const QString& nazev) const;
    // Gives every custom document property the text `hodnota` returns for its name.
    void SetVlastnosti(const std::function<QString(const QString&)>& hodnota);
    // Asks the word processor to update every field when the document is opened.
    void SetAktualizovatPole();

    // The merge: the body once per row (a page break between rows), each merge field replaced
    // by its value in the row; the template's link to its data source is dropped. False with
    // the reason when the body cannot be read.
    bool Sloucit(const std::vector<Hodnoty>& radky, QString& chyba);
    // The text of the body's paragraphs, each followed by a line feed (for reading back).
    QString GetText() const;

    // Whether a file is a .docx package by its extension (a binary .doc is not read).
    static bool IsDocx(const QString& cesta);
};
