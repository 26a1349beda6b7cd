#pragma once

#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoStavSez1Two.h"

#include <QtGlobal>
#include <array>

class CAoObdobi;

// The month state of the open firm: one row per processed month (STAV_MES) with the month's
// tax rows per organisation (STAV_MES_DAN), kept in ascending period key. Every operation that
// changes rows takes a store flag first: with it each changed or created row is written at
// once, without it only memory changes (used while loading).
class CBoStavMes
    : public CBoStavSez1Two<CBoSez1<CAoStavMes>, CAoStavMes, quint16, CAoStavDan, qint32>
{
public:
    // The rows of the period state, which reads and stores through them.
    explicit CBoStavMes(CBoCasovyStav& stav) : CBoStavSez1Two(stav) {}
    // Rows in memory only.
    CBoStavMes() = default;
    ~CBoStavMes() override = default;

    // The loader's setters: the month row of the key gets the values (created when missing);
    // the tax row of the organisation in the month of the key gets the amounts and dates
    // (nothing when the month has no row).
    CAoStavMes* SetMesic(bool store, quint16 mesic, const CAoStavMes::Hodnoty& hodnoty);
    CAoStavDan* SetDan(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                       const CAoStavDan::Castky& castky, const CAoStavDan::Data& data);

    // The advance pay-out date of the month; the row is created when missing. A null date
    // makes the date empty.
    CAoStavMes* SetDatumZaloh(bool store, quint16 mesic, const COleDateTime* datum);

    // The month's dates; null when the month has no row.
    const COleDateTime* GetDatumZaloh(const CAoObdobi& obdobi) const;
    const COleDateTime* GetDatumVyuctPred(const CAoObdobi& obdobi) const;
    const COleDateTime* GetDatumVyuct(const CAoObdobi& obdobi) const;
    // The same, but the empty date (status null) when the month has no row.
    const COleDateTime& GetDatumZalohRef(const CAoObdobi& obdobi) const;
    const COleDateTime& GetDatumVyuctPredRef(const CAoObdobi& obdobi) const;
    const COleDateTime& GetDatumVyuctRef(const CAoObdobi& obdobi) const;
    // The month's values; the zero record (no dates, nothing set) when the month has no row.
    CAoStavMes::Hodnoty GetHodnoty(const CAoObdobi& obdobi) const;
    // The percentages of the month in hundredths of a per cent; 0 when no row.
    quint16 GetProcNorm(const CAoObdobi& obdobi) const;
    quint16 GetProcSml(const CAoObdobi& obdobi) const;
    // The month claims no discount on the social-insurance premium (bit 0x20); false when no
    // row.
    bool IsInformace20(const CAoObdobi& obdobi) const;

    // Closes the month `mesic` with the pay-run step `krok` (a final settlement for steps
    // below 100, a preliminary one from 100) on `datum`, carries or closes its tax rows and
    // prepares the month `dalsi`, whose row is returned. With `ponechatBity` a final settlement
    // leaves the next month's parameter bits as they are.
    CAoStavMes* UzavritMesic(bool store, quint8 krok, bool ponechatBity, quint16 mesic,
                             quint16 dalsi, const COleDateTime& datum);
    // The month's row without tax rows (those it had are deleted from the table with `store`);
    // an existing row keeps its own values, a missing one is created with the defaults.
    CAoStavMes* EnsureMonth(bool store, quint16 mesic);
    // Starts the month (EnsureMonth) and carries the tax rows of the month before into it, the
    // chain families cumulatively.
    void PrenestDane(bool store, const CAoObdobi& obdobi);
    // The preliminary closing of the month's tax rows: the chain families become cumulative.
    void UzavritDanePred(bool store, const CAoObdobi& obdobi);
    // Nets the overpayments of every tax row of the month.
    void VyrovnatPreplatky(bool store, const CAoObdobi& obdobi);
    // Nets the second values, then the overpayments, of every tax row of the month.
    void VyrovnatPreplatkyPo1(bool store, const CAoObdobi& obdobi);

    // Add the amounts (slv, dan, rok, mes) to the organisation's existing tax row of the month
    // (the kind is not used); nothing when the month or the row is missing. The Po1 forms add
    // each amount to the second value of its family too; the Sr forms add to dansr. The sums
    // are formed in 64 bits: when one does not fit its 32-bit column, std::overflow_error
    // names the column and nothing is changed.
    void AddPreplatky(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                      const std::array<qint32, 4>& castky);
    void AddPreplatkyPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                         const std::array<qint32, 4>& castky);
    void AddPreplatekSr(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org, qint32 castka);
    void AddPreplatekSrPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                           qint32 castka);

    // The tax rows keep hundredths of a crown, the month's tax and insurance items whole
    // crowns: an item sum as the rows take it. One beyond the 32-bit columns is refused with
    // std::overflow_error.
    static qint32 NaHalere(qint32 koruny);
    static std::array<qint32, 4> NaHalere(const std::array<qint32, 4>& koruny);

    // The netting of the chain slv, dan, rok, mes: positive values cover the negative ones
    // before them; afterwards no value is positive.
    static void VyrovnatRetezec(std::array<qint32, 4>& x);

private:
    // Runs a change of several rows: with `store` in one transaction scope, and when it fails
    // the rows get back the values they had (a row created by it is dropped again).
    template <class F> void zmenaMesicu(bool store, F&& zmena);
    const CAoStavMes* find(const CAoObdobi& obdobi) const;
    void forEachDan(bool store, const CAoObdobi& obdobi,
                    const std::function<void(CAoStavDan&)>& change);
    void pricist(bool store, quint16 mesic, qint32 fuorg_id, const std::array<qint32, 4>& castky,
                 bool po1);
    void pricistSr(bool store, quint16 mesic, qint32 fuorg_id, qint32 castka, bool po1);
};
