#pragma once

// Report work tables of the pension-insurance record sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_ELDP2004: lines of an employee's pension-insurance record sheet of the 2004 form.
class CDaoSestEldp04 : public CDaoODBCRecordset
{
public:
    explicit CDaoSestEldp04(CDaoODBCDatabase* database);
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
};

// ZSEST_RELDP09_PRAC: the insured person of a 2009 pension-insurance record sheet.
class CDaoSestRELDP09Prac : public CDaoODBCRecordset
{
public:
    explicit CDaoSestRELDP09Prac(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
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

// ZSEST_RELDP09_POJ: one insurance line of a 2009 pension-insurance record sheet.
class CDaoSestRELDP09Poj : public CDaoODBCRecordset, public CDaoReldp09Radek
{
public:
    explicit CDaoSestRELDP09Poj(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_pomer_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_typ = 0;
};
