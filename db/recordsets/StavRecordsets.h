#pragma once

// What the program keeps about a firm as a whole and about the data set.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// STAV_KONFIG: the firm's configuration.
class CDaoStavKonfig : public CDaoODBCRecordset
{
public:
    explicit CDaoStavKonfig(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    quint8 m_meszacatek = 0;
    qint16 m_rokzacatek = 0;
    quint8 m_mesdatazac = 0;
    qint16 m_rokdatazac = 0;
    quint8 m_pocitanymes = 0;
    qint16 m_pocitanyrok = 0;
    bool m_uzavrenrok = false;
    quint8 m_denvyplaty = 0;
    quint8 m_denvyplpred = 0;
    bool m_vpocmesv = false;
    bool m_vpocmesvpred = false;
    quint8 m_denzaloh = 0;
    quint8 m_zpusodmen = 0;
    quint8 m_pracuvazek = 0;
    quint8 m_zpusvyplaty = 0;
    quint8 m_narokdovol = 0;
    quint8 m_zvysdovol = 0;
    quint8 m_zaklddovol = 0;
    quint8 m_dovjenodpr = 0;
    quint8 m_jazyk = 0;
    quint8 m_slozka_mkod = 0;
    qint32 m_fin_urad = 0;
    qint32 m_soc_sprava = 0;
    qint32 m_zdr_pojist = 0;
    qint32 m_zps_odvody = 0;
    qint32 m_poj_kooper = 0;
    qint32 m_org_plfksp = 0;
    quint8 m_vyuctkde = 0;
    bool m_vyuctmzdl = false;
    qint32 m_vyuctprac = 0;
    quint8 m_konvpkde = 0;
    qint32 m_konvpprac = 0;
    qint32 m_informace = 0;
    quint8 m_kontrola_dob = 0;
    quint8 m_nekratit_pvq = 0;
    quint8 m_neprepoc_ppv = 0;
    quint8 m_rozobdob_ppv = 0;
    quint8 m_skutecne_ppv = 0;
};

// STAV_MES: state of a processed month.
class CDaoStavMes : public CDaoODBCRecordset
{
public:
    explicit CDaoStavMes(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_mesic = 0;
    COleDateTime m_vypzal;
    COleDateTime m_vyuctpred;
    COleDateTime m_vyuct;
    quint8 m_uzav_dan = 0;
    qint32 m_informace = 0;
    qint16 m_proczivnakl_norm = 0;
    qint16 m_proczivnakl_sml = 0;
};

// STAV_MES_DAN: tax overpayments of a month per tax office.
class CDaoStavMesDan : public CDaoODBCRecordset
{
public:
    explicit CDaoStavMesDan(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_mesic = 0;
    qint32 m_fuorg_id = 0;
    quint8 m_druh_org = 0;
    qint32 m_preplslv = 0;
    qint32 m_prepldan = 0;
    qint32 m_preplrok = 0;
    qint32 m_preplmes = 0;
    qint32 m_prepldansr = 0;
    qint32 m_preplslvpo1 = 0;
    qint32 m_prepldanpo1 = 0;
    qint32 m_preplrokpo1 = 0;
    qint32 m_preplmespo1 = 0;
    qint32 m_prepldansrpo1 = 0;
    qint32 m_vraceno_slv = 0;
    qint32 m_vraceno_dan = 0;
    qint32 m_vraceno_rok = 0;
    qint32 m_vraceno_mes = 0;
    qint32 m_vraceno_dansr = 0;
    COleDateTime m_vracdat_slv;
    COleDateTime m_vracdat_dan;
    COleDateTime m_vracdat_rok;
    COleDateTime m_vracdat_mes;
    COleDateTime m_vracdat_dansr;
};

// STAV_STAT: yearly statistics parameters.
class CDaoStavStat : public CDaoODBCRecordset
{
public:
    explicit CDaoStavStat(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_rok = 0;
    quint8 m_stat_vlast = 0;
    quint8 m_stat_mzak = 0;
    quint8 m_stat_limd = 0;
    qint32 m_stat_ksml = 0;
    qint16 m_stat_okres = 0;
    qint16 m_stat_kzam5 = 0;
    qint16 m_stat_prfor = 0;
    QString m_stat_nuts;
    QString m_stat_utvar;
    QString m_stat_okec;
    QString m_stat_nace;
    QString m_stat_icz;
    qint32 m_rozpoc_zam = 0;
    qint32 m_rozpoc_plat = 0;
    qint32 m_rozpoc_mimo = 0;
};

// STAV_DEFAULT: yearly defaults of working time, premiums and limits.
class CDaoStavDefault : public CDaoODBCRecordset
{
public:
    explicit CDaoStavDefault(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_rok = 0;
    bool m_velkaorg = false;
    qint16 m_pracdoba = 0;
    qint16 m_pracden = 0;
    qint32 m_pracmesic = 0;
    qint16 m_procnahrsv = 0;
    qint16 m_procprekorg = 0;
    qint16 m_prockooper = 0;
    qint16 m_procplfksp = 0;
    qint32 m_procdalsip = 0;
    qint16 m_smena_minut = 0;
    qint16 m_smena_procent = 0;
    qint32 m_limit_presc1 = 0;
    qint32 m_limit_presc2 = 0;
    qint32 m_limit_pohmimo = 0;
    qint32 m_limit_pohotna = 0;
};

// STAV_OZP: the yearly report on the quota of employing disabled persons.
class CDaoStavOzp : public CDaoODBCRecordset
{
public:
    explicit CDaoStavOzp(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_rok = 0;
    qint32 m_stan_pdoba = 0;
    quint8 m_meszacat = 0;
    quint8 m_meskonec = 0;
    qint32 m_mzda1az3q_pm = 0;
    qint32 m_rplatbakc_kc = 0;
    qint32 m_fpracdhod_fpd = 0;
    qint32 m_pocetprac_fpd = 0;
    qint32 m_odprachod_ph = 0;
    qint32 m_neodovhod_ph = 0;
    qint32 m_neoprehod_ph = 0;
    qint32 m_neonemhod_ph = 0;
    qint32 m_odpraczps_ph = 0;
    qint32 m_neodovzps_ph = 0;
    qint32 m_neoprezps_ph = 0;
    qint32 m_neonemzps_ph = 0;
    qint32 m_odpracztp_ph = 0;
    qint32 m_neodovztp_ph = 0;
    qint32 m_neopreztp_ph = 0;
    qint32 m_neonemztp_ph = 0;
    qint32 m_pocetzame_ppz = 0;
    qint32 m_pocetzzps_ppz = 0;
    qint32 m_pocetzztp_ppz = 0;
    qint32 m_pocetboda_bod = 0;
    qint32 m_pocetbodb_bod = 0;
    qint32 m_pocetbodc_bod = 0;
    qint32 m_pocetkcsb_bod = 0;
};

// STAV_SEMAFOR: record locks between users.
class CDaoStavSemafor : public CDaoODBCRecordset
{
public:
    explicit CDaoStavSemafor(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_semaf_type = 0;
    qint32 m_semaf_flag = 0;
    QString m_semaf_guid;
    COleDateTime m_semaf_time;
    qint32 m_server_sid = 0;
    QString m_wwks_name;
    QString m_wwks_user;
    qint32 m_serial_num = 0;
    qint32 m_pracov_id = 0;
};

// STAV_MESSAGE: events shown to the users.
class CDaoStavMessage : public CDaoODBCRecordset
{
public:
    explicit CDaoStavMessage(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_cislo = 0;
    qint16 m_platnost = 0;
    qint16 m_typ_mssg = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_plati_od;
    COleDateTime m_plati_do;
    QString m_msg_title;
    QString m_msg_text;
};

// STAV_PRIHLASENI: the failed logins in a row of a user name of a firm, shared by every run
// of the data set; `cekat_do` is the end of the wait (UTC seconds since 1970).
class CDaoStavPrihlaseni : public CDaoODBCRecordset
{
public:
    explicit CDaoStavPrihlaseni(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    QString m_uzivjmeno;
    qint32 m_pocet = 0;
    double m_cekat_do = 0;
};

// STAV_DATABAZE: version and password of the data set (one row).
class CDaoStavDatabaze : public CDaoODBCRecordset
{
public:
    explicit CDaoStavDatabaze(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_verze = 0;
    QString m_heslo;
};
