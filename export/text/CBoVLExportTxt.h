#pragma once

#include "reports/CBoExport.h"
#include "reports/RadekTextu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class CDaoProgress;

// The pay slips of a pay-slip run as plain text for a line printer: each employee's stored
// slip lines laid out as one framed slip of a fixed number of lines, several to a page with
// page labels and form feeds, a slip too long for its body split into continuation parts; to
// a printer port or to LISTKYW[-suffix].TXT in the print-files folder.
class CBoVLExportTxt : public CBoExport
{
public:
    using Polozka = CDBSestavyVyplListky::VyplListekPohled;

    // The geometry of a slip in characters and lines.
    struct Rozmery
    {
        int listkuNaStranu = 2;
        int prvniRadek = 1;
        int delkaHlavicky = 4;
        int radkuListku = 32;
        int krokListku = 36;
        int sirka = 80;     // W
        int hlavickaL = 0;  // hl
        int hlavickaS = 0;  // hm
        int hlavickaP = 0;  // hr
        int levaOblast = 0; // v
        int pravaOblast = 0;
        int sloupecA = 0;
        int sloupecB = 0;
        int mezera = 0;
        int radkuZpravy = 0;
        int kapacita = 0; // Q
    };

    // Builds the geometry and the message block from the report's parameters (the defaults
    // when the first number is 0), proposes the file in `tiskAdresar` unless the saved printer
    // target holds, and shows the settings dialog with the slip width.
    CBoVLExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                   const QString& tiskAdresar);

    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    const Rozmery& GetRozmery() const { return m_r; }
    const QString& GetZprava() const { return m_zprava; }
    const CAoSestParam& GetParam() const { return m_param; }
    // The text wrapped at the slip width, the channel's line end between lines.
    QString ZalomitText(const QString& text) const;

    // Shows why nothing was written ("no pay slips"); the program's message box, none in a test.
    std::function<void(const QString&)> m_zpravaUzivateli;
    // Makes the export's own progress window (the driver's is not used), whose Cancel stops
    // the export after the slip at work; none in a test.
    std::function<std::unique_ptr<CDaoProgress>()> m_vlastniPrubeh;
    // Lists the values that did not fit their fields, after the file is complete.
    std::function<void(const std::vector<std::pair<QString, QString>>&)> m_zobrazitNahrady;

private:
    void WriteRadek(RadekTextu& text, bool reset = true);
    void WriteRadekKopie(QStringView text);
    void WriteHotovy(const HotovyRadek& radek);
    void WriteListek(std::span<const Polozka> polozky, int posledni);
    void PrepareZapati(std::span<const Polozka> polozky);
    void Umistit();
    void DoplnitLevou(RadekTextu& f, int& i);
    void PrazdnaLeva(RadekTextu& f) const;
    QString Pole(const QString& popis, const QString& hodnota, int sirka, int minimum = 0,
                 bool zalomit = true);
    // A field of the line: the value a text, or a text and its ending character after it;
    // `cisty` when neither holds a tab or lies in the line (see FormatFieldDo).
    template <typename Hodnota>
    void PoleDo(RadekTextu& f, QStringView popis, const Hodnota& hodnota, int sirka,
                int minimum = 0, bool zalomit = true, bool cisty = false)
    {
        FormatFieldDo(f, popis, hodnota, sirka, minimum, zalomit, cisty);
    }
    void PravaCast(RadekTextu& f, const Polozka& p);
    // The slip's identification (its header line's chosen fields, `pole` its five parts), in
    // a text the writer keeps for it.
    QStringView Identifikace(const QStringView* pole);

    Rozmery m_r;
    QString m_zprava;
    quint8 m_trideni = 0;
    quint8 m_identifikace = 0;
    QString m_textFirmy;
    int m_pocetListku = 0;
    // The export's own progress window while it writes: it names the employee being written.
    CDaoProgress* m_okno = nullptr;
    // The lines and fields of a slip, made in room of their own kept from slip to slip.
    RadekTextu m_zapati1;
    RadekTextu m_zapati2;
    bool m_dvaRadkyZapati = false;
    int m_radkuCasti = 0;
    HotovyRadek m_hranice;
    HotovyRadek m_ram;
    HotovyRadek m_prazdnyRadek;
    QString m_nadpis;
    // The title line's first two fields, the heading and the firm's text, are the same on
    // every slip: made on the first slip and copied on the others, unless one of them did not
    // fit (every slip then lists it under its own employee).
    enum class ZacatekTitulu : quint8
    {
        Neznamy,
        Hotovy,
        NaKazdemListku
    };
    ZacatekTitulu m_stavZacatkuTitulu = ZacatekTitulu::Neznamy;
    RadekTextu m_zacatekTitulu;
    QString m_adresa;
    QString m_pokracovani;
    RadekTextu m_posledni;
    RadekTextu m_radek;
    RadekTextu m_titulRadek;
    RadekTextu m_pracovnikRadek;
    RadekTextu m_adresaRadek;
    RadekTextu m_identifikaceText;
};
