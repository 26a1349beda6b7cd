#pragma once

#include "common/Datum.h"
#include "payroll/core/CAoStavGenItem.h"
#include "platform/COleDateTime.h"

#include <QtGlobal>

// The tax state of one organisation (a tax office, a social-security office or a health
// insurer) in one month: a row of STAV_MES_DAN, item of the month row whose period key is part
// of its table key. Amounts in hundredths of a crown, per family slv (tax credit), dan
// (advance tax), rok (annual settlement), mes (monthly bonus) and dansr (withholding tax):
// the overpayment, its second value (po1) and the amount returned with its date.
class CAoStavDan : public CAoStavGenItem<qint32>
{
public:
    // Fifteen amounts in the order of the setters: the five overpayments (slv, dan, rok, mes,
    // dansr), the five second values in the same order, the five returned amounts.
    struct Castky
    {
        qint32 preplslv = 0, prepldan = 0, preplrok = 0, preplmes = 0, prepldansr = 0;
        qint32 preplslvpo1 = 0, prepldanpo1 = 0, preplrokpo1 = 0, preplmespo1 = 0,
               prepldansrpo1 = 0;
        qint32 vraceno_slv = 0, vraceno_dan = 0, vraceno_rok = 0, vraceno_mes = 0,
               vraceno_dansr = 0;
    };
    // The five return dates (slv, dan, rok, mes, dansr).
    struct Data
    {
        COleDateTime vracdat_slv = InitDatumNull(), vracdat_dan = InitDatumNull(),
                     vracdat_rok = InitDatumNull(), vracdat_mes = InitDatumNull(),
                     vracdat_dansr = InitDatumNull();
    };

    // One amount column, in the order of Castky.
    enum class Castka
    {
        preplslv,
        prepldan,
        preplrok,
        preplmes,
        prepldansr,
        preplslvpo1,
        prepldanpo1,
        preplrokpo1,
        preplmespo1,
        prepldansrpo1,
        vraceno_slv,
        vraceno_dan,
        vraceno_rok,
        vraceno_mes,
        vraceno_dansr,
    };
    // One kind of a return: its amount vraceno_<kind> and date vracdat_<kind>.
    enum class Vraceni
    {
        slv,
        dan,
        rok,
        mes,
        dansr,
    };

    // Key 0, kind 0, zero amounts, empty dates.
    CAoStavDan() : CAoStavDan(0, 0) {}
    // An organisation's new row: zero amounts, empty dates.
    CAoStavDan(qint32 fuorg_id, quint8 druh_org);
    // A row with every value.
    CAoStavDan(qint32 fuorg_id, quint8 druh_org, const Castky& castky, const Data& data);
    CAoStavDan(const CAoStavDan&) = default;
    CAoStavDan& operator=(const CAoStavDan&) = default;
    ~CAoStavDan() override = default;

    // Stored mark, key, kind, the fifteen amounts and the five dates (dates by IsDatumEqual).
    bool operator==(const CAoStavDan& other) const;

    void DbUpdate(const CAoStavMemItem* parent) override;
    void DbDelete(const CAoStavMemItem* parent) override;
    void DbInsert(const CAoStavMemItem* parent) override;
    void DbWrite(const CAoStavMemItem* parent) override;

    // Key and kind; every amount 0. The return dates are kept.
    void Init(qint32 fuorg_id, quint8 druh_org);
    void Reset() { Init(key, druh_org); }

    // The month row's item setters call these between taking the old copy and saving.
    int SetVse(const Castky& castky, const Data& data);
    int SetCastky(const Castky& castky);
    int SetPrepl5(qint32 slv, qint32 dan, qint32 rok, qint32 mes, qint32 dansr);
    int SetPrepl10(qint32 slv, qint32 dan, qint32 rok, qint32 mes, qint32 dansr, qint32 slvPo1,
                   qint32 danPo1, qint32 rokPo1, qint32 mesPo1, qint32 dansrPo1);

    // One column: an overpayment (or a returned amount without its date).
    int SetCastka(Castka sloupec, qint32 castka);
    // One return: its amount and its date (copied whole, status included).
    int SetVraceni(Vraceni druh, qint32 castka, const COleDateTime& datum);
    qint32 GetCastka(Castka sloupec) const;
    const COleDateTime& GetVracDat(Vraceni druh) const;

    Castky GetCastky() const;
    Data GetData() const;

    quint8 druh_org = 0;
    qint32 preplslv = 0;
    qint32 prepldan = 0;
    qint32 preplrok = 0;
    qint32 preplmes = 0;
    qint32 preplslvpo1 = 0;
    qint32 prepldanpo1 = 0;
    qint32 preplrokpo1 = 0;
    qint32 preplmespo1 = 0;
    qint32 vraceno_slv = 0;
    qint32 vraceno_dan = 0;
    qint32 vraceno_rok = 0;
    qint32 vraceno_mes = 0;
    qint32 prepldansr = 0;
    qint32 prepldansrpo1 = 0;
    qint32 vraceno_dansr = 0;
    COleDateTime vracdat_slv;
    COleDateTime vracdat_dan;
    COleDateTime vracdat_rok;
    COleDateTime vracdat_mes;
    COleDateTime vracdat_dansr;

private:
    static qint32 CAoStavDan::*castkaMember(Castka sloupec);
    static COleDateTime CAoStavDan::*datumMember(Vraceni druh);
};
