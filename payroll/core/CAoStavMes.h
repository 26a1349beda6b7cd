#pragma once

#include "common/Datum.h"
#include "payroll/base/CBoSez1.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavKeySez1.h"
#include "payroll/core/CAoStavMesHodnoty.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>
#include <functional>
#include <initializer_list>

// The state of one processed month of the firm, a row of STAV_MES keyed by the period key
// (month + 100 x (year mod 100)): when its advances were paid out (vypzal), when it was
// settled in advance (vyuctpred) and finally (vyuct), its parameter bits and the two
// percentages of the compensation of increased living costs (hundredths of a per cent). Its
// items are the month's tax rows per organisation (STAV_MES_DAN).
class CAoStavMes : public CAoStavKeySez1<quint16, CBoSez1<CAoStavDan>, CAoStavDan, qint32>
{
public:
    using Base = CAoStavKeySez1<quint16, CBoSez1<CAoStavDan>, CAoStavDan, qint32>;

    // The month's values (the row without its key and items).
    using Hodnoty = CAoStavMesHodnoty;

    // A row for the key with its defaults: no dates, bits 0, tax not closed, percentages 0.
    explicit CAoStavMes(quint16 mesic = 0);
    CAoStavMes(quint16 mesic, const Hodnoty& hodnoty);
    CAoStavMes(const CAoStavMes&) = default;
    CAoStavMes& operator=(const CAoStavMes&) = default;
    ~CAoStavMes() override = default;

    // The generic part, the items, the values and the three dates (by IsDatumEqual).
    bool operator==(const CAoStavMes& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    void Reset(bool store, quint16 mesic, bool clear) override;
    // The key and the defaults; the items are not touched.
    void Init(quint16 mesic);

    Hodnoty GetHodnoty() const;

    // Setters of the row's own values; with `store` the row is written at once (its items
    // against the copy taken before the change).
    void SetMes(bool store, const Hodnoty& hodnoty);
    void SetInformace(bool store, qint32 informace);
    // Each pair (mask, on) applied in order: on sets the mask's bits, off clears them.
    void SetInformaceBits(bool store, qint32 mask, bool on);
    void SetInformaceBit0(bool store, bool on) { SetInformaceBits(store, 1, on); }
    // The four pairs applied in order.
    void SetInformaceBits4(bool store, const qint32 (&masky)[4], const bool (&zapnuto)[4]);
    void SetUzavDan(bool store, quint8 uzav_dan);
    void SetProcZivNakl(bool store, quint16 norm, quint16 sml);
    void SetProcZivNaklNorm(bool store, quint16 norm);
    void SetProcZivNaklSml(bool store, quint16 sml);
    // The month-parameters card: both percentages, then the six pairs in order.
    void SetProcAndBits(bool store, quint16 norm, quint16 sml, const qint32 (&masky)[6],
                        const bool (&zapnuto)[6]);
    // Null makes the date empty (status null, the value kept).
    void SetVypZal(bool store, const COleDateTime* datum);
    void SetVyuctPred(bool store, const COleDateTime* datum);
    void SetVyuct(bool store, const COleDateTime* datum);

    // The tax row of an organisation, or null.
    CAoStavDan* FindDan(qint32 fuorg_id) { return items.Find(fuorg_id); }
    const CAoStavDan* FindDan(qint32 fuorg_id) const { return items.Find(fuorg_id); }

    // Tax-row setters: the row of the organisation is changed (with `store` saved with this
    // month row as its parent), or created with the given kind and then, with `store`,
    // inserted. An existing row keeps its kind.
    CAoStavDan* SetDanAll(bool store, qint32 fuorg_id, quint8 druh_org,
                          const CAoStavDan::Castky& castky, const CAoStavDan::Data& data);
    CAoStavDan* SetDanAmounts(bool store, qint32 fuorg_id, quint8 druh_org,
                              const CAoStavDan::Castky& castky);
    CAoStavDan* EnsureDan(bool store, qint32 fuorg_id, quint8 druh_org);
    CAoStavDan* SetDanPrepl5(bool store, qint32 fuorg_id, quint8 druh_org, qint32 slv, qint32 dan,
                             qint32 rok, qint32 mes, qint32 dansr);
    CAoStavDan* SetDanPrepl10(bool store, qint32 fuorg_id, quint8 druh_org, qint32 slv, qint32 dan,
                              qint32 rok, qint32 mes, qint32 dansr, qint32 slvPo1, qint32 danPo1,
                              qint32 rokPo1, qint32 mesPo1, qint32 dansrPo1);
    // Single columns: one amount, or one return (amount and date); both give 0.
    int SetDanCastka(bool store, qint32 fuorg_id, quint8 druh_org, CAoStavDan::Castka sloupec,
                     qint32 castka);
    int SetDanVraceni(bool store, qint32 fuorg_id, quint8 druh_org, CAoStavDan::Vraceni druh,
                      qint32 castka, const COleDateTime& datum);

    // The organisation's values; 0 (the empty date) when the month has no row of it.
    quint8 GetDanDruhOrg(qint32 fuorg_id) const;
    qint32 GetDanCastka(qint32 fuorg_id, CAoStavDan::Castka sloupec) const;
    COleDateTime GetDanVracDat(qint32 fuorg_id, CAoStavDan::Vraceni druh) const;

    // Sums over the month's rows of one organisation kind, in 64 bits (a firm's offices add up
    // over all its employees). The group sums take slv, dan, rok and mes, never dansr.
    qint64 SumaPrepl(quint8 druh_org) const;
    qint64 SumaPreplPo1(quint8 druh_org) const;
    qint64 SumaVraceno(quint8 druh_org) const;
    qint64 SumaCastka(quint8 druh_org, CAoStavDan::Castka sloupec) const;
    // Changes the organisation's existing row through `change` (with `store` saved); false,
    // and nothing changed, when the month has no row of that organisation.
    bool ChangeDan(bool store, qint32 fuorg_id, const std::function<void(CAoStavDan&)>& change);

    qint32 informace = 0;
    quint8 uzav_dan = 0;
    COleDateTime vypzal;
    COleDateTime vyuctpred;
    COleDateTime vyuct;
    quint16 proczivnakl_norm = 0;
    quint16 proczivnakl_sml = 0;

private:
    void setHodnoty(const Hodnoty& hodnoty);
    CAoStavDan* setDan(bool store, qint32 fuorg_id, quint8 druh_org,
                       const std::function<void(CAoStavDan&)>& assign);
    qint64 suma(quint8 druh_org, std::initializer_list<CAoStavDan::Castka> sloupce) const;
    void setDatum(bool store, COleDateTime CAoStavMes::*member, const COleDateTime* datum);
};
