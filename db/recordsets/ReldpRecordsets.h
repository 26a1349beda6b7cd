#pragma once

// Handed-over pension-insurance record sheets.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// UZIV_RELDP_DAVKA: batches of handed-over record sheets.
class CDaoUzivReldpDavka : public CDaoODBCRecordset
{
public:
    explicit CDaoUzivReldpDavka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_ddavka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    quint8 m_neprijata = 0;
    qint32 m_info_davka = 0;
};

// PRAC_RELDP_LISTEK: record sheets of the layout valid up to 2008.
class CDaoPracReldpListek : public CDaoODBCRecordset
{
public:
    explicit CDaoPracReldpListek(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_llistek_reldp_id = 0;
    qint16 m_eldppgn = 0;
    qint32 m_davka_reldp_id = 0;
    quint8 m_logicky_zrusen = 0;
    qint16 m_eldprok = 0;
    COleDateTime m_datum_narozeni;
    QString m_rodne_cislo;
    QString m_rodne_prijmeni;
    QString m_uplne_jmeno;
    QString m_misto_narozeni;
    QString m_posledni_prijmeni;
    QString m_adresa1_3;
    qint16 m_eldptyp = 0;
    COleDateTime m_zacatek;
    COleDateTime m_eldpvydzedne;
    COleDateTime m_eldpoprzedne;
    qint32 m_info_eldp = 0;
    qint32 m_uzivatel_id = 0;
};

// PRAC_RELDP_DATA: lines of a record sheet of the layout valid up to 2008.
class CDaoPracReldpData : public CDaoODBCRecordset
{
public:
    explicit CDaoPracReldpData(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_listek_reldp_id = 0;
    qint16 m_eldppgn = 0;
    qint16 m_pomer_id = 0;
    qint16 m_eldpkod = 0;
    COleDateTime m_eldpod;
    COleDateTime m_eldpdo;
    QString m_eldppoj;
    QString m_eldpdnym01;
    QString m_eldpdnym02;
    QString m_eldpdnym03;
    QString m_eldpdnym04;
    QString m_eldpdnym05;
    QString m_eldpdnym06;
    QString m_eldpdnym07;
    QString m_eldpdnym08;
    QString m_eldpdnym09;
    QString m_eldpdnym10;
    QString m_eldpdnym11;
    QString m_eldpdnym12;
    qint32 m_zaklvym01 = 0;
    qint32 m_zaklvym02 = 0;
    qint32 m_zaklvym03 = 0;
    qint32 m_zaklvym04 = 0;
    qint32 m_zaklvym05 = 0;
    qint32 m_zaklvym06 = 0;
    qint32 m_zaklvym07 = 0;
    qint32 m_zaklvym08 = 0;
    qint32 m_zaklvym09 = 0;
    qint32 m_zaklvym10 = 0;
    qint32 m_zaklvym11 = 0;
    qint32 m_zaklvym12 = 0;
    QString m_eldpvcm;
};

// PRAC_RELDP09_DATA_PRAC: identification part of a record sheet from 2009.
class CDaoPracRELDP09DataPrac : public CDaoODBCRecordset
{
public:
    explicit CDaoPracRELDP09DataPrac(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_rok = 0;
    COleDateTime m_eldp_oprava;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titul;
    QString m_rodne_prijmeni;
    COleDateTime m_datum_narozeni;
    QString m_rodne_cislo;
    QString m_ulice;
    QString m_cislo_domu;
    QString m_obec;
    QString m_posta;
    QString m_psc;
    QString m_stat;
    QString m_misto_narozeni;
};

// PRAC_RELDP09_DATA_POJ: insurance lines of a record sheet from 2009.
class CDaoPracRELDP09DataPoj : public CDaoODBCRecordset
{
public:
    explicit CDaoPracRELDP09DataPoj(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_pomer_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_typ = 0;
    qint32 m_stranka = 0;
    qint32 m_radek = 0;
    QString m_kod;
    bool m_maly_rozsah = false;
    COleDateTime m_cinn_od;
    COleDateTime m_cinn_do;
    qint16 m_dny = 0;
    COleDateTime m_vyd_cinn_od;
    bool m_s1 = false;
    bool m_s2 = false;
    bool m_s3 = false;
    bool m_s4 = false;
    bool m_s5 = false;
    bool m_s6 = false;
    bool m_s7 = false;
    bool m_s8 = false;
    bool m_s9 = false;
    bool m_s10 = false;
    bool m_s11 = false;
    bool m_s12 = false;
    bool m_s1_12 = false;
    qint16 m_vylouc_doby1 = 0;
    qint32 m_vymer_zaklad1 = 0;
    qint16 m_doby_odecet1 = 0;
    qint16 m_vylouc_doby2 = 0;
    qint32 m_vymer_zaklad2 = 0;
    qint16 m_doby_odecet2 = 0;
    qint16 m_vylouc_doby3 = 0;
    qint32 m_vymer_zaklad3 = 0;
    qint16 m_doby_odecet3 = 0;
    qint16 m_vylouc_doby4 = 0;
    qint32 m_vymer_zaklad4 = 0;
    qint16 m_doby_odecet4 = 0;
    qint16 m_vylouc_doby5 = 0;
    qint32 m_vymer_zaklad5 = 0;
    qint16 m_doby_odecet5 = 0;
    qint16 m_vylouc_doby6 = 0;
    qint32 m_vymer_zaklad6 = 0;
    qint16 m_doby_odecet6 = 0;
    qint16 m_vylouc_doby7 = 0;
    qint32 m_vymer_zaklad7 = 0;
    qint16 m_doby_odecet7 = 0;
    qint16 m_vylouc_doby8 = 0;
    qint32 m_vymer_zaklad8 = 0;
    qint16 m_doby_odecet8 = 0;
    qint16 m_vylouc_doby9 = 0;
    qint32 m_vymer_zaklad9 = 0;
    qint16 m_doby_odecet9 = 0;
    qint16 m_vylouc_doby10 = 0;
    qint32 m_vymer_zaklad10 = 0;
    qint16 m_doby_odecet10 = 0;
    qint16 m_vylouc_doby11 = 0;
    qint32 m_vymer_zaklad11 = 0;
    qint16 m_doby_odecet11 = 0;
    qint16 m_vylouc_doby12 = 0;
    qint32 m_vymer_zaklad12 = 0;
    qint16 m_doby_odecet12 = 0;
};
