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
