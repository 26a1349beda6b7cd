#pragma once

#include "db/recordsets/ZsestP104.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <set>
#include <vector>

class CAoObdobi;
class CDBSestavy;

// A value of the P1-04 statistics, as the source hands it in and as a cell keeps it: the sums
// per month (period key), the kind that combines them (0 the average over the months with a
// value, 1 the average over the report's months, 2 the sum), the month and amount handed in
// and, for a tariff row, the grade sums of each employee.
class CAoP104Hodnota
{
public:
    struct Stupne
    {
        qint32 priznak = 0;
        std::array<qint64, 16> soucty{};
    };

    CAoP104Hodnota() = default;
    CAoP104Hodnota(quint16 obdobi, qint64 hodnota, qint32 druh)
        : druh(druh), obdobi(obdobi), hodnota(hodnota)
    {
    }

    std::map<quint16, qint64> mesice;
    std::map<qint32, Stupne> pracovnici;
    qint32 druh = 0;
    quint16 obdobi = 0;
    qint64 hodnota = 0;
    std::array<qint64, 16> stupne{};
};

// The accumulator of the P1-04 statistics: values of the form's rows per group (facility kind),
// amounts per tariff grade per tariff row, turned at the end of the run into one figure per row,
// with the sub-totals forced to add up to their totals, and written to the two work tables.
class CBoP104Data
{
public:
    CBoP104Data() = default;
    virtual ~CBoP104Data() = default;

    // A row's first value fixes its kind; every value adds to the sum of its month.
    void AddHodnota(qint32 skupina, quint16 radek, const CAoP104Hodnota& hodnota);
    // An amount of an employee in grade 1 to 16 of a tariff row; 0 is ignored.
    void AddTarifStupen(quint16 radek, qint32 pracovnik, int stupen, qint64 castka);

    // The rows to write: the tariff rows in ascending order and every group's row with its
    // figures corrected, named through `nazev`. A figure beyond 32 bits is refused
    // (CZulpasException).
    template <class Nazev>
    void Vyhodnotit(const CAoObdobi& od, const CAoObdobi& po, Nazev nazev,
                    std::vector<CAoP104Radek>& radky, std::vector<CAoP104TarRadek>& tarify) const;
    // Evaluates and replaces the firm's and user's rows of both work tables.
    void WriteData(const CAoObdobi& od, const CAoObdobi& po, CDBSestavy& sestavy) const;
    // The group's name: the short name of the firm's user code-list item of that id.
    static QString GetNazevZar(qint32 skupina, CDBSestavy& sestavy);

    // The corrections of the written row: the parts of rows 319, 302, 504 put onto their
    // largest part, row 103 = 302 + 319 with 102's remainder on 104 or 105, and 501's on 504
    // or 512.
    static void OpravitSoucty(std::array<qint32, CAoP104Radek::kPocetHodnot>& hodnoty);
    // The figure of a cell over a report period of `mesicu` months.
    static qint64 Vysledek(const CAoP104Hodnota& bunka, qint64 mesicu);

private:
    void vyhodnotit(const CAoObdobi& od, const CAoObdobi& po, std::vector<CAoP104Radek>& radky,
                    std::vector<CAoP104TarRadek>& tarify) const;

    std::map<qint32, std::map<quint16, CAoP104Hodnota>> m_skupiny;
    std::set<qint32> m_klice;
    std::map<quint16, CAoP104Hodnota> m_tarify;
};

template <class Nazev>
void CBoP104Data::Vyhodnotit(const CAoObdobi& od, const CAoObdobi& po, Nazev nazev,
                             std::vector<CAoP104Radek>& radky,
                             std::vector<CAoP104TarRadek>& tarify) const
{
    vyhodnotit(od, po, radky, tarify);
    for (CAoP104Radek& r : radky)
        r.nazev_zar = nazev(qint32(r.druh_zar));
}
