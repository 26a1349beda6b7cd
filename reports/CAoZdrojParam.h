#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CBoCasovyStav;
class CBoMesicKontext;

// The periods a report run derives a source's months from, taken from the month context the
// run is started in.
struct CAoObdobiZdroje
{
    CAoObdobi aktualni;          // the firm's current period
    CAoObdobi minule;            // the selected past period, empty when none is selected
    CAoObdobi datZacatek;        // the first month of the firm's data
    bool zpracovaniBezi = false; // a period-processing job is running

    static CAoObdobiZdroje ZKontextu(const CBoMesicKontext& kontext);

    // The period in use: the selected past period, else the current one.
    CAoObdobi VUziti() const;
    // The last closed month: the selected past period, else the month before the current.
    CAoObdobi PosledniUzavreny() const;
    // Every month from the first month of the data to the current period, in order.
    std::vector<CAoObdobi> NabizenaObdobi() const;
};

// The choice of a source's months by the user (the period dialog). `Zvolit` gets the offered
// months, the caption, the label id (0: the dialog's own label), the proposed range and which
// ends are fixed; it returns the dialog's result (1 for confirmation) and on confirmation
// leaves the chosen range in `od` and `po`.
class IVolbaObdobi
{
public:
    virtual ~IVolbaObdobi() = default;
    virtual int Zvolit(const std::vector<CAoObdobi>& nabidka, const QString& titulek,
                       quint16 popisekId, CAoObdobi& od, CAoObdobi& po, bool odPevne,
                       bool doPevne) = 0;
    // The same for a range of three months at the most, or of four when it ends in `konec`;
    // without a dialog of its own the plain choice.
    virtual int ZvolitTriMesice(const std::vector<CAoObdobi>& nabidka, const QString& titulek,
                                CAoObdobi& od, CAoObdobi& po, const CAoObdobi& /*konec*/)
    {
        return Zvolit(nabidka, titulek, 0, od, po, false, false);
    }
};

// The parameters of one report data source: which data it makes, for which definition, and
// over which months.
class CAoZdrojParam
{
public:
    // Flags of VyberObdobi.
    static constexpr quint16 kOdPevne = 1;
    static constexpr quint16 kDoPevne = 2;

    quint16 kod_data = 0;
    quint16 id = 0;
    quint8 typ_lst = 0;
    quint8 druh = 0;
    quint8 tridit = 0;
    CAoObdobi obdobi_od;
    CAoObdobi obdobi_do;
    QString nazev;
    quint16 informace = 0;
    // The organisational-unit selection of the run (kind in the low 16 bits of the first
    // element, then the ids); held by the run, null or empty for none.
    const std::vector<qint32>* vyberJednotek = nullptr;
    // The period state the run works with: the source takes its firm, data, months, catalogue
    // and configuration from it, never from the program's global one. Held by the run; null
    // for a source made outside a run (it then has no data access and no months).
    CBoCasovyStav* stav = nullptr;
    // The month the run is started in, which the source is created with (see
    // CBoZdroj::SetKontext). Held by the run; null for a source made outside a run.
    const CBoMesicKontext* kontext = nullptr;

    // Derives the source's months from the period kind `druh`. Kinds 6 and 14 let the user
    // choose them through `volba`; without a chooser their proposal stays.
    void SetObdobiDleDruhu(const CAoObdobiZdroje& stav, IVolbaObdobi* volba);
    // Lets the user choose the months; 0 when no choice was offered (nothing changes), else
    // the chooser's result. Anything but a confirmation empties both months.
    int VyberObdobi(quint16 popisekId, quint16 flags, const CAoObdobiZdroje& stav,
                    IVolbaObdobi& volba);

    // Both months valid: the run creates a source only then.
    bool IsObdobiPlatne() const;
    // Months of the source's period inside the sub-period `kod` (0: all of them; 20 the year,
    // 21/22 the half-years, 25 to 28 the quarters, any other value that single month).
    qint32 GetPocetMesicu(qint32 kod) const;
    // Whether a value passes the organisational-unit selection (always when none is made).
    bool IsHodnotaVybrana(qint32 hodnota) const;
};

// The months of a 12-bit mask (bit 0 January) as numbers and ranges: "1-3,5".
QString FormatMesice(quint16 maska);
