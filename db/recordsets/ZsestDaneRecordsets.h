#pragma once

// Report work tables of the insurance and tax reports.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_NEM_DAVKY: sickness benefits per social security office.
class CDaoSestNemDavky : public CDaoODBCRecordset
{
public:
    explicit CDaoSestNemDavky(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_uplne_jmeno;
    qint32 m_socsprava_id = 0;
    qint32 m_utvar_id = 0;
    qint32 m_doklad = 0;
    COleDateTime m_nepr_od;
    COleDateTime m_nepr_do;
    qint16 m_dny = 0;
    qint16 m_dny_prac = 0;
    qint32 m_minuty = 0;
    qint32 m_zap_vyd = 0;
    qint16 m_zap_des = 0;
    qint32 m_sazba = 0;
    qint32 m_castka = 0;
    qint16 m_cast14 = 0;
    qint16 m_redu90 = 0;
    qint16 m_kod = 0;
    QString m_osobni_cislo;
};

// ZSEST_DPZVD2_VETAD: annual settlement of advance tax, record D.
class CDaoSestDpzv2D : public CDaoODBCRecordset
{
public:
    explicit CDaoSestDpzv2D(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_rok = 0;
    quint8 m_vyuctgr = 0;
    qint32 m_fuorg_id = 0;
    COleDateTime m_zdobd_od;
    COleDateTime m_zdobd_do;
    qint16 m_poc_zam1 = 0;
    qint16 m_poc_zam2 = 0;
    qint16 m_poc_zam3 = 0;
    qint16 m_poc_zam4 = 0;
    qint16 m_poc_zam5 = 0;
    qint16 m_poc_zam6 = 0;
    qint16 m_poc_zam7 = 0;
    qint16 m_poc_zam8 = 0;
    qint16 m_poc_zam9 = 0;
    qint16 m_poc_zam10 = 0;
    qint16 m_poc_zam11 = 0;
    qint16 m_poc_zam12 = 0;
    qint32 m_kc_dpzi04 = 0;
    qint32 m_kc_dpzi4a = 0;
};

// ZSEST_DPZVD2_VETAO: annual settlement of advance tax, record O.
class CDaoSestDpzv2O : public CDaoODBCRecordset
{
public:
    explicit CDaoSestDpzv2O(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_vyuctgr = 0;
    qint32 m_fuorg_id = 0;
    qint16 m_mesic = 0;
    COleDateTime m_d_srazeno;
    qint32 m_kc_dpzi02 = 0;
    qint32 m_kc_dpzi03 = 0;
    qint32 m_kc_dpzi04 = 0;
    qint32 m_kc_dpzi05 = 0;
    qint32 m_kc_dpzi05a = 0;
    qint32 m_kc_dpzi05b = 0;
    qint32 m_kc_dpzi06 = 0;
    qint32 m_kc_dpzi07 = 0;
    qint32 m_kc_dpzi08 = 0;
    COleDateTime m_d_odvedeno;
    qint32 m_kc_odvedeno = 0;
};

// ZSEST_DPZVD2_VETAF: annual settlement of advance tax, record F.
class CDaoSestDpzv2F : public CDaoODBCRecordset
{
public:
    explicit CDaoSestDpzv2F(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_vyuctgr = 0;
    qint32 m_fuorg_id = 0;
    quint8 m_b_pr_opr = 0;
    qint16 m_b_mesic_nespr = 0;
    COleDateTime m_b_d_puvsraz;
    qint16 m_b_mesic_opr = 0;
    COleDateTime m_b_d_dodsraz;
    COleDateTime m_b_d_zadosti;
    qint32 m_b_kc_castka = 0;
};
