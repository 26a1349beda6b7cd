#pragma once

// Report definitions, per-user report settings and user-defined reports.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// SESTAVY_LST: report definitions of a firm.
class CDaoSestavyLst : public CDaoODBCRecordset
{
public:
    explicit CDaoSestavyLst(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_druh = 0;
    qint32 m_firma_id = 0;
    qint16 m_kod_lst = 0;
    QString m_trideni;
    QString m_nazev;
    quint8 m_skupina = 0;
    QString m_soubor;
    qint32 m_subjekt_id = 0;
    qint16 m_informace = 0;
    QString m_oddelovac_pol;
    QString m_oddelovac_rad;
    quint8 m_typcrlf_rad = 0;
    qint16 m_kod_data = 0;
    quint8 m_typ_lst = 0;
};

// SESTAVY_ULST: a user's settings of a report.
class CDaoSestavyULst : public CDaoODBCRecordset
{
public:
    explicit CDaoSestavyULst(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_exp_cesta;
    qint32 m_firma_id = 0;
    qint16 m_kod_lst = 0;
    quint8 m_papir = 0;
    qint32 m_tisknout = 0;
    quint8 m_tridit = 0;
    qint32 m_uzivatel_id = 0;
    QString m_lst_param;
    QString m_txt_param;
    QString m_msg_param;
    qint32 m_pg_margins = 0;
    quint8 m_filtr_zobr = 0;
};

// SESTAVY_UDATA: a user's state of the data of a data code.
class CDaoSestavyData : public CDaoODBCRecordset
{
public:
    explicit CDaoSestavyData(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_rok = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vytvor_dat;
    COleDateTime m_vyuct_dat;
    QString m_vytvor_txt;
    qint16 m_mesic_do = 0;
    qint16 m_mesic_od = 0;
    qint16 m_kod_data = 0;
};

// SESTAVY_UZIV: columns of a user-defined report.
class CDaoSestUDetaily : public CDaoODBCRecordset
{
public:
    explicit CDaoSestUDetaily(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_format = 0;
    qint32 m_info = 0;
    qint16 m_kod_detail = 0;
    qint32 m_navesti_id = 0;
    quint8 m_poradi = 0;
    qint16 m_sirka = 0;
    QString m_text_nadpisu;
    QString m_text_obsahu;
    qint32 m_firma_id = 0;
    qint16 m_sirka_exp = 0;
    qint16 m_hod_mesic = 0;
    qint16 m_hod_oprava = 0;
    qint16 m_hod_seznam = 0;
    QString m_text_xmlattr;
    QString m_text_xmlnode;
    qint16 m_kod_lst = 0;
};

// SESTAVY_FILTR: item filters of a user-defined report.
class CDaoSestavyFiltr : public CDaoODBCRecordset
{
public:
    explicit CDaoSestavyFiltr(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint16 m_kod_lst = 0;
    qint32 m_firma_id = 0;
    quint8 m_poradi = 0;
    quint8 m_typ_filtru = 0;
    qint16 m_typ_vyberu = 0;
    quint8 m_kategorie = 0;
    quint8 m_druh = 0;
    qint16 m_kod_polozky = 0;
    qint16 m_kod_begin = 0;
    qint16 m_kod_end = 0;
    qint32 m_zapocty = 0;
    qint32 m_sazba_pr = 0;
};

// VYBERSESTAVY: the report list per user (read only).
class CDaoSestavyVyber : public CDaoODBCRecordset
{
public:
    explicit CDaoSestavyVyber(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_druh = 0;
    qint32 m_firma_id = 0;
    qint16 m_kod_lst = 0;
    QString m_trideni;
    QString m_nazev;
    quint8 m_papir = 0;
    qint16 m_rok = 0;
    QString m_soubor;
    qint32 m_tisknout = 0;
    quint8 m_tridit = 0;
    qint32 m_uuzivatel_id = 0;
    COleDateTime m_vytvor_dat;
    COleDateTime m_vyuct_dat;
    quint8 m_skupina = 0;
    qint32 m_subjekt_id = 0;
    QString m_exp_cesta;
    QString m_lst_param;
    QString m_txt_param;
    QString m_msg_param;
    qint16 m_informace = 0;
    qint32 m_pg_margins = 0;
    quint8 m_filtr_zobr = 0;
    QString m_vytvor_txt;
    qint16 m_kod_data = 0;
    quint8 m_typ_lst = 0;
    qint32 m_sestavy_id = 0;
    qint32 m_usestavy_id = 0;
    qint16 m_mesic_do = 0;
    qint16 m_mesic_od = 0;
};

// ZSEST_UZIV_SEST: lines of a user-defined report as built for a firm, user and report.
class CDaoSestUData : public CDaoODBCRecordset
{
public:
    explicit CDaoSestUData(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_cislo_radku = 0;
    qint32 m_firma_id = 0;
    quint8 m_typ_radku = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_lst = 0;
    qint32 m_pracovnik_id = 0;
    QString m_uplne_jmeno;
    QString m_t1;
    QString m_t2;
    QString m_t3;
    QString m_t4;
    QString m_t5;
    QString m_t6;
    QString m_t7;
    QString m_t8;
    QString m_t9;
    QString m_t10;
    QString m_t11;
    QString m_t12;
    QString m_t13;
    QString m_t14;
    QString m_t15;
    QString m_t16;
    QString m_t17;
    QString m_t18;
    QString m_t19;
    QString m_t20;
    QString m_t21;
    QString m_t22;
    QString m_t23;
    QString m_t24;
    QString m_t25;
    QString m_t26;
    QString m_t27;
    QString m_t28;
    QString m_t29;
    QString m_t30;
    QString m_t31;
    QString m_t32;
    QString m_t33;
    QString m_t34;
    QString m_t35;
    QString m_t36;
    QString m_t37;
    QString m_t38;
    QString m_t39;
    QString m_t40;
    QString m_t41;
    QString m_t42;
    QString m_t43;
    QString m_t44;
    QString m_t45;
    QString m_t46;
    QString m_t47;
    QString m_t48;
    QString m_t49;
    QString m_t50;
    QString m_t51;
    QString m_t52;
    QString m_t53;
    QString m_t54;
    QString m_t55;
    QString m_t56;
    QString m_t57;
    QString m_t58;
    QString m_t59;
    QString m_t60;
    QString m_t61;
    QString m_t62;
    QString m_t63;
    QString m_t64;
    QString m_t65;
    QString m_t66;
    QString m_t67;
    QString m_t68;
    QString m_t69;
    QString m_t70;
    QString m_t71;
    QString m_t72;
    QString m_t73;
    QString m_t74;
    QString m_t75;
    QString m_t76;
    QString m_t77;
    QString m_t78;
    QString m_t79;
    QString m_t80;
};
