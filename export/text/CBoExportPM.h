#pragma once

#include "common/CAoPlatebniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "common/CZuFormat.h"
#include "platform/COleDateTime.h"
#include "reports/CBoExport.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

// The sums of one output file of a payment medium: the order positions of its first and last
// item, its item count, and the items' whole units and hundredths.
struct CSouborPlatbaSum
{
    qint32 prvni = 0;
    qint32 posledni = 0;
    qint32 pocet = 0;
    qint32 castka = 0;
    qint32 halere = 0;

    // Takes the other record's positions and adds its count and sums.
    void Add(const CSouborPlatbaSum& jiny);
};

// Records summed under their key, walked in ascending key order.
template <class Klic, class Zaznam> class CAoGroupsMap
{
public:
    virtual ~CAoGroupsMap() = default;

    void Add(Klic klic, const Zaznam& zaznam) { m_mapa[klic].Add(zaznam); }

    auto begin() const { return m_mapa.begin(); }
    auto end() const { return m_mapa.end(); }
    std::size_t size() const { return m_mapa.size(); }
    bool empty() const { return m_mapa.empty(); }

private:
    std::map<Klic, Zaznam> m_mapa;
};

using CAoSouboryPlatby = CAoGroupsMap<quint16, CSouborPlatbaSum>;

// The bank payment orders of one payment medium as the text files of the layout the user
// defined for it: header fields, the item fields once per order and trailer fields, each
// field's value by its code, format, width and flags, split into numbered files of at most
// so many items when the report asks. The medium's file counter moves on once per run.
class CBoExportPM : public CBoExport
{
public:
    // The secret part the bank gave the firm, asked for with the transfer date; none when the
    // clerk cancelled.
    using TajnaCast = std::function<std::optional<QString>(const COleDateTime& predani)>;

    // Loads the medium of the report (its id in the report's subject), its layout and the
    // totals of its orders, presets the medium's file in its folder unless the settings came
    // from the saved printer target, and shows the settings dialog. A medium without a folder
    // of its own writes into the data set's export folder.
    CBoExportPM(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                const QString& exportAdresar);

    QString GetMediumText() const override { return m_medium.nazev; }
    quint16 GetFormatMedia() const override { return quint16(m_medium.GetFormatMedia()); }
    int ExportTxt(bool disketa, CDaoProgress* prubeh) override;

    // The lines of the medium's printed transcript: the item columns (headings, widths,
    // alignments), then per file a file line and its header, item and trailer lines. `sirka`
    // grows to the widest header or trailer field.
    int GetOpisRadky(QStringList& radky, int& sirka);

    void SetTajnaCast(TajnaCast tajnaCast) { m_tajnaCast = std::move(tajnaCast); }
    const CAoPlatebniMedium& GetMedium() const { return m_medium; }

    // The value of the current layout field for the current item and file (`soubor` null for
    // the whole medium); `polozka` while item records are built.
    void FormatPolozka(quint16 cisloSouboru, const CSouborPlatbaSum* soubor, bool polozka);

    // An account as the bank files write it: the prefix, "-" and the number; the number alone
    // without a prefix.
    static QString FormatUcet(const QString& predcisli, const QString& ucet);
    // A date by a value format code ("%d%m%y" is 23); empty when it is not a valid date.
    static QString FormatDatumPole(int format, const COleDateTime& datum);
    // "%0Ns" as the bank layouts mean it: zeros before the text to N places, never cut.
    static QString DoplnitNuly(const QString& text, int sirka);
    // Adds the line without its trailing white space, unless nothing is left of it.
    static void AddRadekBezKonce(QStringList& radky, const QString& radek);

    // The clock of the dates "today" and "now".
    std::function<COleDateTime()> m_hodiny = [] { return COleDateTime::GetCurrentTime(); };

protected:
    // The files of the run: their numbers and sums, from the medium's orders.
    CAoSouboryPlatby RozdelitSoubory();
    // The name of file `cislo`: numbered when the report splits the medium.
    QString NazevSouboru(quint16 cislo, bool cislovat) const;
    void WriteSkupina(const CBoVector<CAoVetnaPolozka>& polozky, QStringList* seznam,
                      quint16 cisloSouboru, const CSouborPlatbaSum& soubor, int skupina);
    void WritePolozka(const QString& hodnota);
    void GetOpisSloupce(const CBoVector<CAoVetnaPolozka>& polozky, QStringList* radky, int& sirka);
    // The split flag and the largest number of items a file (0: no limit).
    std::pair<bool, qint32> GetRozdeleni() const;
    COleDateTime PrvniDenMesice() const;

    CAoPlatebniMedium m_medium;
    CBoVector<CAoVetnaPolozka> m_hlavicka;
    CBoVector<CAoVetnaPolozka> m_polozky;
    CBoVector<CAoVetnaPolozka> m_pata;
    qint32 m_filtrMedium = 0;
    qint32 m_pocet = 0;
    qint32 m_sumaCastka = 0;
    qint32 m_sumaPoplatky = 0;

    CAoPlatbaRadek m_platba;
    const CAoVetnaPolozka* m_polozka = nullptr;
    QString m_hodnota;
    qint32 m_cisloPolozky = 0;
    CZuFormat m_formaty;
    TajnaCast m_tajnaCast;
    // The secret part typed for this export; never stored.
    QString m_tajna;
    // The first order of each file: what the header and trailer codes of an order read.
    std::map<quint16, CAoPlatbaRadek> m_prvniPlatby;
};
