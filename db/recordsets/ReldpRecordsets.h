/*
 * Declares recordsets for batches of record sheets and for the sheets themselves in two layouts. A
 * batch is numbered by m_ddavka_reldp_id, and the sheets point back to it through
 * m_davka_reldp_id. In the older layout the lines reach their sheet through m_listek_reldp_id;
 * from 2009 the identification part and the insurance lines instead share firm, user, employee,
 * batch and m_sprava_id. The insurance line itself is inherited from CDaoReldp09Radek, so its
 * members are not listed here.
 */
#pragma once

// Handed-over pension-insurance record sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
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

    // Numeric members are zeroed here and dates are left to COleDateTime's default constructor, so
    // values from an earlier object never show up in a new one.
    qint32 m_firma_id = 0;
    qint32 m_ddavka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    // A quint8 and not a bool, so values other than 0 and 1 survive an exchange; the same goes for
    // m_logicky_zrusen below.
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
    // The number that m_listek_reldp_id in CDaoPracReldpData refers to; both are qint32 and must
    // keep the same width.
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
    // Names the sheet this line belongs to. The batch is not stored here and is reached through
    // the sheet's m_davka_reldp_id.
    qint32 m_listek_reldp_id = 0;
    qint16 m_eldppgn = 0;
    qint16 m_pomer_id = 0;
    qint16 m_eldpkod = 0;
    COleDateTime m_eldpod;
    COleDateTime m_eldpdo;
    QString m_eldppoj;
    // Twelve separate members rather than an array, since each is bound to a column by its own
    // call; code that loops over months has to map the month number to a member itself.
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
    // Belongs to the text with the same suffix: m_zaklvym01 goes with m_eldpdnym01, and so on up
    // to 12.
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
    // Stored with the same type in CDaoPracRELDP09DataPoj, so it can serve, together with the ids
    // above, to match a sheet with its insurance lines.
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
class CDaoPracRELDP09DataPoj : public CDaoODBCRecordset, public CDaoReldp09Radek
{
public:
    explicit CDaoPracRELDP09DataPoj(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    // Overrides the recordset's exchange and calls the one inherited from CDaoReldp09Radek. That
    // struct is no recordset and its method is not virtual, so nothing else in this class would
    // bind the line's members.
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // These seven members come on top of the inherited line. A member declared here under a name
    // that CDaoReldp09Radek already uses would hide the inherited one from callers, while
    // VymenitRadekReldp09 would go on binding the hidden one.
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_pomer_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_typ = 0;
};
