#pragma once

// Saved queries over the stored batches of pension-insurance record sheets, read by the batch
// management of the sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// VYBERRELDPDATA: one row per line of a stored sheet of the form valid up to 2008, with its
// sheet and batch: the columns of a work-table line under the query's lower-case names.
class CDaoVyberReldpData : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberReldpData(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    QString m_rodne_cislo;
    QString m_rodne_prijmeni;
    QString m_uplne_jmeno;
    QString m_misto_narozeni;
    QString m_posledni_prijmeni;
    QString m_adresa1_3;
    qint16 m_eldpRok = 0;
    qint16 m_eldpTyp = 0;
    COleDateTime m_eldpOd;
    COleDateTime m_eldpDo;
    QString m_eldpPoj;
    QString m_eldpVCM;
    COleDateTime m_datum_narozeni;
    qint16 m_eldpKod = 0;
    qint16 m_eldpPgn = 0;
    COleDateTime m_zacatek;
    COleDateTime m_eldpOprZeDne;
    QString m_eldpDnyM01;
    QString m_eldpDnyM02;
    QString m_eldpDnyM03;
    QString m_eldpDnyM04;
    QString m_eldpDnyM05;
    QString m_eldpDnyM06;
    QString m_eldpDnyM07;
    QString m_eldpDnyM08;
    QString m_eldpDnyM09;
    QString m_eldpDnyM10;
    QString m_eldpDnyM11;
    QString m_eldpDnyM12;
    qint32 m_zaklVym01 = 0;
    qint32 m_zaklVym02 = 0;
    qint32 m_zaklVym03 = 0;
    qint32 m_zaklVym04 = 0;
    qint32 m_zaklVym05 = 0;
    qint32 m_zaklVym06 = 0;
    qint32 m_zaklVym07 = 0;
    qint32 m_zaklVym08 = 0;
    qint32 m_zaklVym09 = 0;
    qint32 m_zaklVym10 = 0;
    qint32 m_zaklVym11 = 0;
    qint32 m_zaklVym12 = 0;
    qint32 m_info_davka = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_listek_reldp_id = 0;
    COleDateTime m_vydano_dat;
    quint8 m_neprijata = 0;
    quint8 m_logicky_zrusen = 0;
    qint32 m_info_eldp = 0;
    COleDateTime m_eldpvydzedne;
};

// VYBERRELDPDAVKA: one row per stored batch of the form valid up to 2008.
class CDaoVyberReldpDavka : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberReldpDavka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint16 m_eldprok = 0; // the largest sheet year of the batch
};

// VYBERRELDP09DATA: one row per insurance line of a stored batch of the 2009 form, with its
// person and batch.
class CDaoVyberReldp09Data : public CDaoODBCRecordset, public CDaoReldp09Radek
{
public:
    explicit CDaoVyberReldp09Data(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_ddavka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_rok = 0;
    qint16 m_eldp_typ = 0;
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
    qint32 m_pomer_id = 0;
};

// VYBERRELDP09DAVKA: one row per stored batch of the 2009 form.
class CDaoVyberReldp09Davka : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberReldp09Davka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint16 m_eldp_rok = 0; // the largest sheet year of the batch
};
