#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// What the reset of the wage-component settings reads of the wage-component catalogue: the
// built-in defaults of a code and the display texts; and the catalogue's reload.
// Breaks the cycle db -> payroll: the settings reset reads the catalogue that lives above it.
class CDaoSlozkyKatalog
{
public:
    virtual ~CDaoSlozkyKatalog() = default;

    // The number of component definitions with codes from `od` to `do_`, both included.
    virtual int CountPopisVRozsahu(quint16 od, quint16 do_) const = 0;
    virtual QString GetNazev(quint16 kod) const = 0;
    virtual QString GetZkratka(quint16 kod) const = 0;
    virtual qint16 GetDefaultInformace(quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumaceZaklad(quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumaceObdobi(const CAoObdobi& obdobi, quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumace100(const CAoObdobi& obdobi, quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumace200(const CAoObdobi& obdobi, quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumace1000(const CAoObdobi& obdobi, quint16 kod) const = 0;
    virtual qint32 GetDefaultInfSumace400(const CAoObdobi& obdobi, quint16 kod) const = 0;
    virtual qint32 GetDefaultInfKategor(quint16 kod) const = 0;
    // Empties the catalogue and loads the firm's component texts, definitions and chart of
    // accounts again.
    virtual void Reload() = 0;
};
