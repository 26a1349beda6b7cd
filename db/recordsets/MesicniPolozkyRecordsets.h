#pragma once

// The items of the employees' months.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// The columns that MZDA and DAN share: the employee and the month, and the item itself from
// `odkud` on.
class CDaoMesicniPolozka : public CDaoODBCRecordset
{
public:
    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_mesic = 0;
    quint8 m_odkud = 0;
    qint16 m_kod = 0;
    quint8 m_cislo = 0;
    qint32 m_hodnota = 0;
    qint32 m_sazba = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_sazba_mes = 0;
    qint32 m_sazba_hod = 0;
    qint32 m_sazba_ext = 0;
    qint16 m_cislo_obj = 0;
    qint16 m_informace = 0;
    qint16 m_infoauto = 0;
    qint32 m_cislo_zdroj = 0;
    qint32 m_cislo_stred = 0;
    qint32 m_cislo_cinnost = 0;
    qint32 m_cislo_zakazka = 0;
    qint16 m_relace_info = 0;

protected:
    CDaoMesicniPolozka(CDaoODBCDatabase* database, int fields);
    // Binds the item's columns from `odkud` to `relace_info`, in the tables' order.
    void DoFieldExchangePolozky(CDaoFieldExchange& fx);
};

// MZDA: one item of an employment relation's month.
class CDaoMzda : public CDaoMesicniPolozka
{
public:
    explicit CDaoMzda(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint16 m_cislo_pp = 0;
};

// DAN: one item of the employee's month that belongs to no relation.
class CDaoDan : public CDaoMesicniPolozka
{
public:
    explicit CDaoDan(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;
};

// NEPRIT: one absence item of an employment relation's month.
class CDaoNeprit : public CDaoODBCRecordset
{
public:
    explicit CDaoNeprit(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_mesic = 0;
    quint8 m_odkud = 0;
    quint8 m_cislo = 0;
    qint16 m_kod = 0;
    qint32 m_hodnota = 0;
    qint32 m_sazba = 0;
    qint32 m_sazba_mes = 0;
    qint32 m_sazba_hod = 0;
    qint32 m_sazba_ext = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint16 m_cislo_obj = 0;
    qint16 m_informace = 0;
    qint16 m_infoauto = 0;
    qint16 m_infstatis = 0;
    qint32 m_cislo_zdroj = 0;
    qint32 m_cislo_stred = 0;
    qint32 m_cislo_cinnost = 0;
    qint32 m_cislo_zakazka = 0;
    COleDateTime m_zacatek;
    qint16 m_minzac = 0;
    COleDateTime m_konec;
    qint16 m_minkon = 0;
    qint32 m_zapvyd = 0;
    qint16 m_zapdes = 0;
    qint32 m_doklad_cislo = 0;
    qint32 m_doklad_mater = 0;
    qint16 m_proc_kratit = 0;
    qint16 m_prac_dny = 0;
    qint16 m_predkal_dny = 0;
    qint16 m_predprac_dny = 0;
    qint16 m_relace_info = 0;
    QString m_doklad_list;
};

// SRAZKA: one advance, deduction or payment item of the employee's month.
class CDaoSrazka : public CDaoODBCRecordset
{
public:
    explicit CDaoSrazka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_mesic = 0;
    quint8 m_odkud = 0;
    qint16 m_kod = 0;
    quint8 m_cislo = 0;
    qint32 m_hodnota = 0;
    qint32 m_minhod = 0;
    qint32 m_exthod = 0;
    qint32 m_sazba = 0;
    qint32 m_pocjed = 0;
    qint32 m_pocdal = 0;
    qint32 m_sazba_mes = 0;
    qint32 m_sazba_hod = 0;
    qint32 m_sazba_ext = 0;
    qint16 m_cislo_obj = 0;
    qint16 m_informace = 0;
    qint16 m_infoauto = 0;
    qint32 m_cislo_zdroj = 0;
    qint32 m_cislo_stred = 0;
    qint32 m_cislo_cinnost = 0;
    qint32 m_cislo_zakazka = 0;
    quint8 m_zpusob = 0;
    qint16 m_posledni_rok = 0;
    quint8 m_posledni_mesic = 0;
    qint32 m_adresa_id = 0;
    qint32 m_bspoj_id = 0;
    qint32 m_org_id = 0;
    QString m_poznamka;
    qint16 m_relace_info = 0;
};
