#pragma once

// The employee master row and its side tables.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// PRAC: the employee master row.
class CDaoPrac : public CDaoODBCRecordset
{
public:
    explicit CDaoPrac(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_ppracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_rodne_prijmeni;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titul_pred;
    QString m_titul_za;
    QString m_misto_narozeni;
    quint8 m_zapocet_roku = 0;
    COleDateTime m_zap_puv_datum;
    quint8 m_zap_puv_roku = 0;
    qint16 m_zapocet_dnu = 0;
    QString m_osobni_cislo;
    qint16 m_zap_puv_dnu = 0;
    quint8 m_logicky_zrusen = 0;
    COleDateTime m_zapocet_datum;
    qint16 m_duchod_kod = 0;
    COleDateTime m_duchod_pob;
    qint16 m_obcan_kod = 0;
    QString m_prukaz_obc;
    QString m_prukaz_pas;
    qint16 m_zdrav_kod = 0;
    COleDateTime m_datum_narozeni;
    qint16 m_logicky_neuplny = 0;
    COleDateTime m_duchod_nar;
    quint8 m_nema_rodcis = 0;
    quint8 m_pohlavi = 0;
    qint16 m_rodst_kod = 0;
    qint16 m_zpsst_kod = 0;
    QString m_evid_cislo;
    qint16 m_pocitane_obdobi = 0;
    qint16 m_vychov_deti = 0;
    COleDateTime m_duchod_spl;
    quint8 m_osamel_ziv = 0;
    QString m_cizinec_rc;
    COleDateTime m_duchod_pobn;
    quint8 m_dovjenodpr = 0;
    quint8 m_duchod_eld = 0;
    qint16 m_duchod_pos = 0;
    qint16 m_duchod_vek = 0;
    quint8 m_duchod_vyp = 0;
    qint16 m_stat_narozeni = 0;
    qint32 m_person_info = 0;
};

// PRAC narrowed to the name columns and the personal number.
class CDaoPracJmeno : public CDaoODBCRecordset
{
public:
    explicit CDaoPracJmeno(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Surname and first name, trimmed and joined by a blank, then a blank and the titles
    // (GetTituly) when there are any.
    QString GetCeleJmeno() const;
    // The titles before and after the name, trimmed, joined by ", " when both are there.
    QString GetTituly() const;

    qint32 m_firma_id = 0;
    qint32 m_ppracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_rodne_prijmeni;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titul_pred;
    QString m_titul_za;
    QString m_osobni_cislo;
};

// OSDATA: further personal data of an employee.
class CDaoOsdata : public CDaoODBCRecordset
{
public:
    explicit CDaoOsdata(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_osd_jkov;
    quint8 m_osd_skup_ridic = 0;
    QString m_osd_telefon1;
    quint8 m_osd_telefon1_typ = 0;
    QString m_osd_telefon2;
    quint8 m_osd_telefon2_typ = 0;
    quint8 m_osd_vojak = 0;
    qint32 m_prech_adr = 0;
    QString m_osdata;
    qint16 m_osd_oborv_kod = 0;
    qint16 m_osd_vzdel_kod = 0;
    QString m_poznamka;
    QString m_predchozi;
    QString m_praccertp;
    QString m_pracemail;
    quint8 m_prech_adr_eldp = 0;
};

// POJISTITEL: registrations of an employee with a foreign insurer or the disability register.
class CDaoPojistitel : public CDaoODBCRecordset
{
public:
    explicit CDaoPojistitel(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo = 0;
    qint32 m_adresa_id = 0;
    qint32 m_org_id = 0;
    QString m_cislo_poj;
    qint16 m_druh_cssz = 0;
    qint16 m_info_cssz = 0;
    qint16 m_nepritkod = 0;
    qint32 m_pocjed = 0;
    qint32 m_sazba = 0;
    qint32 m_hodnota = 0;
    qint16 m_zdrav_kod = 0;
    qint16 m_zpsst_kod = 0;
    COleDateTime m_plati_od;
    COleDateTime m_plati_do;
    qint16 m_stat_kod = 0;
    COleDateTime m_reg_datum;
    qint32 m_reg_logid = 0;

private:
    bool m_oracleColumns; // the two registration columns exist on Oracle only
};

// HLASENI_ZP: health-insurer change notices of an employee.
class CDaoHlaseniZP : public CDaoODBCRecordset
{
public:
    explicit CDaoHlaseniZP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_mesic = 0;
    quint8 m_cislo = 0;
    qint16 m_informace = 0;
    qint16 m_mesic_zad = 0;
    COleDateTime m_datum;
    QString m_cislo_pojist;
    qint16 m_zruseno = 0;
    qint32 m_zdravpoj_id = 0;
    QString m_cislo_pojist1;
    qint16 m_kod = 0;
    quint8 m_cizin_pojist = 0;
    quint8 m_cizin_pojist1 = 0;
    COleDateTime m_plati_od;
    COleDateTime m_plati_do;
    qint32 m_pocjed = 0;
    qint32 m_sazba = 0;
    qint32 m_hodnota = 0;
};

// PRAC_NEPRIT: register of an employee's absence intervals.
class CDaoPracNeprit : public CDaoODBCRecordset
{
public:
    explicit CDaoPracNeprit(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_ser = 0;
    qint16 m_cislo = 0;
    qint16 m_kod = 0;
    qint16 m_mesic = 0;
    qint16 m_cislo_pp = 0;
    qint16 m_cislo_obj = 0;
    qint32 m_hodnota = 0;
    qint16 m_informace = 0;
    qint16 m_inforauto = 0;
    COleDateTime m_zacat;
    COleDateTime m_konec;
    COleDateTime m_porod;
    qint16 m_pocet_dny = 0;
    QString m_nazev_zam;
    QString m_ickod_zam;
    QString m_cisdoklad;
    COleDateTime m_reg_datum;
    qint32 m_reg_logid = 0;

private:
    bool m_oracleColumns; // the two registration columns exist on Oracle only
};
