#pragma once

#include <QString>

class CBoFormKontext;
class QWidget;

// The entry chosen in the classification picker.
struct KlasifikaceVyber
{
    QString kod;
    QString text;
    QString zkratka;
};

// How the picker reads a code-list file: the authorities' classifications ("KOD", "TEXT",
// "ZKRATKA", "HLEDACI_TEXT", codes of a group beginning with the group's code) or the flat list
// of tax offices ("NO_FO" the code, "NAZEV" everything else).
enum class KlasifikaceDruh
{
    Hierarchicka,
    FinancniUrady,
};

// Opens the picker over the file, starting at `kod`. A file that cannot be loaded shows `chyba`
// with the error icon instead, followed by the folder the file belongs in (and, for the tax
// offices, that the number can be typed by hand), and nothing is chosen. True when the clerk
// confirmed an entry.
bool VybratKlasifikaci(const CBoFormKontext& kontext, QWidget* parent, const QString& cesta,
                       const QString& kod, const QString& chyba, KlasifikaceVyber& vyber,
                       KlasifikaceDruh druh = KlasifikaceDruh::Hierarchicka);

// The territorial unit picked from "czNuts.xml" starting at `nuts`: on confirmation `nuts`
// takes the chosen code and `lau1` the district code that follows from it. False when nothing
// was chosen (the file could not be loaded, or the clerk cancelled).
bool VybratNuts(const CBoFormKontext& kontext, QWidget* parent, QString& nuts, QString& lau1);
