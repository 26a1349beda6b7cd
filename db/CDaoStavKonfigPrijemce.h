#pragma once

#include <QtGlobal>

struct CAoStavKonfigHodnoty;

// The columns of the firm's STAV_KONFIG row that the period state keeps for itself: the first
// data period, the processing start, the current period, the year-closed flag and the
// interrupted pay-run and conversion jobs. A null column reads as 0.
struct CDaoStavKonfigObdobi
{
    quint8 mesdatazac = 0;
    quint16 rokdatazac = 0;
    quint8 meszacatek = 0;
    quint16 rokzacatek = 0;
    quint8 pocitanymes = 0;
    quint16 pocitanyrok = 0;
    qint32 uzavrenrok = 0;
    quint8 vyuctkde = 0;  // pay-run step, 0 none
    qint32 vyuctmzdl = 0; // pay-run wage-sheet flag
    qint32 vyuctprac = 0; // last employee the pay run finished
    quint8 konvpkde = 0;  // conversion step, 0 none
    qint32 konvpprac = 0; // last employee the conversion finished

    bool operator==(const CDaoStavKonfigObdobi&) const = default;
};

// The period state as the STAV_KONFIG loader sees it: the loader reads the whole row first and
// then hands the periods and the settings over, so a row that cannot be read changes nothing.
// The period state implements it.
// Breaks the cycle db -> payroll: the STAV_KONFIG loader fills the period state above it.
class CDaoStavKonfigPrijemce
{
public:
    virtual ~CDaoStavKonfigPrijemce() = default;

    virtual void SetKonfigObdobi(const CDaoStavKonfigObdobi& obdobi) = 0;
    virtual void SetKonfig(const CAoStavKonfigHodnoty& hodnoty) = 0;
};
