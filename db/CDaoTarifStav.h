#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;
struct CDaoTarifRadek;

// The tariff state of the period state as the pay-scale operations fill it: the class texts,
// the rows valid in the current and in the following month, and the history tables of the
// earlier months.
// Breaks the cycle db -> payroll: the pay-scale operations fill the tariff state above them.
class CDaoTarifStav
{
public:
    virtual ~CDaoTarifStav() = default;

    // The current period and the earliest kept period.
    virtual void SetObdobi(const CAoObdobi& aktualni, const CAoObdobi& historieOd) = 0;
    // The texts of a class (an existing entry keeps its place).
    virtual void AddText(qint16 tridaId, const QString& nazev, const QString& stupen) = 0;
    // Whether the text map holds the class.
    virtual bool HasTrida(qint16 tridaId) const = 0;
    // The row into the table of the current month (the following month), replacing the
    // values of an entry with the same class id and variant.
    virtual void AddAktualni(const CDaoTarifRadek& radek) = 0;
    virtual void AddNasledujici(const CDaoTarifRadek& radek) = 0;
    // A new empty history table; every month from `od` to `do_` of the scale kind and variant
    // maps to it. Returns its number, counted from 1.
    virtual int AddHistorie(quint8 typ, quint8 varianta, const CAoObdobi& od,
                            const CAoObdobi& do_) = 0;
    virtual void AddDoHistorie(int tabulka, const CDaoTarifRadek& radek) = 0;
    // Every month from `od` to `do_` of the scale kind and variant maps to no table.
    virtual void ClearMesice(quint8 typ, quint8 varianta, const CAoObdobi& od,
                             const CAoObdobi& do_) = 0;
};
