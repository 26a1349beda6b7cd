#pragma once

#include "common/CAoUzivCiselnik.h"
#include "views/SeznamImport.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CDaoProgress;
class CDaoZulpasData;
class CBoFormKontext;

// The exchange file of the firm's user code lists (a KC file): per list a header record 270
// with the list number, then a record 271 per item (list, item number, text, statistical code,
// cancelled flag, text code) in ascending item number, item 0 included.

// The record numbers of the file.
constexpr int kVetaCiselnik = 270;
constexpr int kVetaCiselnikPolozka = 271;
// The name of list k is string 11772 + k.
constexpr int kTextCiselnik = 11772;

// "KC" + month as two digits + year + ".TXT" in the archive folder.
QString KcSouborCesta(const QString& archiv, int mesic, int rok);
// The firm's cached items, in item-id order (every list).
CAoUzivCiselnikList NacistUzivCiselniky(const CDaoZulpasData& data);
// The items counted for an export of one list, or of all lists with -1.
int PocetExportu(const CAoUzivCiselnikList& polozky, int ciselnik);
// The text of the file: the list's records, or every list's with -1. Texts are escaped so that
// a separator or a line break inside them is read back equal.
// `poPolozce`, when given, is told each item written, with the name of its list.
QString FormatKcSoubor(const CAoUzivCiselnikList& polozky, int ciselnik,
                       const std::function<void(const CAoUzivCiselnik&)>& poPolozce = {});
// Writes the text in Windows-1250; false when the file cannot be written or is the database
// of an open data set (CBoExportTxt::OtevrenaSada), which is left as it was.
bool ZapsatKcSoubor(const QString& cesta, const QString& text);

// The import of a KC file into the open firm's code lists: every line is read and checked
// first; a file with a faulty line or without records stores nothing; otherwise what differs
// from the stored items is written in one transaction, and a write the database refuses
// leaves nothing of the file. The cached lists follow the tables afterwards.
struct KcImportVysledek
{
    enum Stav
    {
        kUlozeno,
        kNelzeOtevrit, // `cesta`: the file (input or log) that could not be opened
        kChybaRadku,   // `cesta`: the log naming the faulty line
        kZadneVety,    // `cesta`: the input
        kChybaDat      // `chyba`: the database's refusal
    };
    Stav stav = kUlozeno;
    QString cesta;
    QString chyba;
};
// The progress window, when one is given, shows the code list of each line read.
KcImportVysledek ImportovatKcSoubor(const CBoFormKontext& kontext, const QString& cesta,
                                    CDaoProgress* prubeh = nullptr);
// Writes the KC file of list `ciselnik` (-1 every list) of the open firm; false when it could
// not be written. The progress window, when one is given, names the list being written
// ("Export číselníku:  " and its name) and steps once per item.
bool ExportovatKcSoubor(const CBoFormKontext& kontext, const QString& cesta, int ciselnik,
                        CDaoProgress* prubeh = nullptr);

// The record handler of a KC file: the records change a working copy of the cached items; a
// header empties its list, items update the item they match or are added.
class CBoUzivCiselnikImport : public ISeznamImportVeta
{
public:
    explicit CBoUzivCiselnikImport(CAoUzivCiselnikList polozky);

    void Zkontrolovat(int cislo, const QStringList& pole, SeznamImportRadek& radek) override;
    void Pouzit(int cislo, const QStringList& pole) override;

    const CAoUzivCiselnikList& GetPracovni() const { return m_pracovni; }
    const CAoUzivCiselnikList& GetPuvodni() const { return m_puvodni; }
    // Writes the differences of the working copy against the items it was taken from.
    void Ulozit(CAoUzivCiselnikZapis& zapis) const;

private:
    void PouzitPolozku(const QStringList& pole);
    static void ZkontrolovatSirky(const QStringList& pole, SeznamImportRadek& radek);

    CAoUzivCiselnikList m_puvodni;
    CAoUzivCiselnikList m_pracovni;
    QString m_nazev; // the list of the last header or item, for the progress text
};
