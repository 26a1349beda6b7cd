/*
 * Gives each work table of the sheet a recordset whose public members hold the current row. A
 * header row, its relations, month lines, absences and reliefs share the firm, employee and user
 * ids, and the caller has to match them, since the classes hold no references to each other. Ids
 * and codes are integers, while most printed values are strings. Two classes take a narrow flag
 * that limits the bound columns and is fixed at construction.
 */
#pragma once

// Work tables of the annual payroll record sheet.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_MLPRACOV: header of an employee's payroll record sheet.
class CDaoSestPracovnici : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPracovnici(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_adresa_cast1;
    QString m_adresa_cast2;
    QString m_c_pasu;
    QString m_c_prukaz;
    QString m_cizin_rc;
    // The date members have no initializer here; the constructor sets all five to null, and a date
    // added later needs the same.
    COleDateTime m_datum_narozeni;
    COleDateTime m_duchod_narok;
    COleDateTime m_duchod_pobira;
    qint32 m_firma_id = 0;
    QString m_misto_narozeni;
    QString m_nejv_vzdel;
    QString m_obcanstvi;
    QString m_osobni_cislo;
    QString m_osobni_data;
    QString m_poznamka;
    qint32 m_pracovnik_id = 0;
    QString m_prech_adresa_cast1;
    QString m_prech_adresa_cast2;
    QString m_rodne_cislo;
    QString m_rodne_prijmeni;
    QString m_stav;
    QString m_uplne_jmeno;
    // Work tables carry the user id so that rows of several users can be told apart; set it with
    // the firm and employee ids when writing a row.
    qint32 m_uzivatel_id = 0;
    QString m_zapocet_roku;
    qint16 m_deti = 0;
    QString m_evid_cislo;
    QString m_utvar_nazev;
    COleDateTime m_zapocet_datum;
    COleDateTime m_duchod_splnil;
    QString m_rezid_adresa_cast1;
    QString m_rezid_adresa_cast2;
    QString m_rezid_dic;
    QString m_rezid_stat;
};

// ZSEST_MLPOMERY: the employment relations shown on the sheet.
class CDaoSestPPomery : public CDaoODBCRecordset
{
public:
    // A non-zero flag binds only pomer_id.
    CDaoSestPPomery(CDaoODBCDatabase* database, quint8 narrow = 0);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // 16-bit here and in CDaoSestNeprit but 32-bit in CDaoSestMzdList, so a value taken from a
    // month line is narrowed when stored here and must lie within -32768 to 32767.
    qint16 m_pomer_id = 0;
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_popis;
    QString m_druh;
    QString m_funkce;
    QString m_praxe;
    QString m_plat_trida;
    QString m_plat_stupen;
    COleDateTime m_zacatek;
    COleDateTime m_ucast_nem_poj;
    COleDateTime m_konec;
    qint16 m_dny_neodprac = 0;
    qint16 m_dov_narok = 0;
    qint16 m_dov_dodat = 0;
    qint16 m_dov_letos = 0;
    qint16 m_dov_loni = 0;
    qint16 m_dov_predl = 0;
    qint16 m_dov_jina = 0;
    qint16 m_dov_kraceno = 0;
    qint16 m_dov_cerpano = 0;
    qint16 m_dov_placeno = 0;
    qint16 m_dov_zbyva = 0;
    QString m_kzam;
    QString m_prac_pravni_vztah;
    QString m_d_nastupu;
    QString m_d_ukonceni;
    QString m_t_doba;
    QString m_kvalif;

private:
    // Has no default value, so any further constructor must set it before DoFieldExchange reads
    // it. Changing it later would leave the column count from the constructor out of step with the
    // bound columns.
    bool m_narrow;
};

// ZSEST_MLMESICE: lines of the sheet with their twelve month values.
class CDaoSestMzdList : public CDaoODBCRecordset
{
public:
    // A non-zero flag binds only kod, oprava, pomer_id.
    CDaoSestMzdList(CDaoODBCDatabase* database, quint8 narrow = 0);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_celkem;
    qint32 m_firma_id = 0;
    // Month values are text, and mes10 to mes12 follow mes1 directly. They are separate members,
    // so a loop over the months needs its own mapping from number to member.
    QString m_mes1;
    QString m_mes10;
    QString m_mes11;
    QString m_mes12;
    QString m_mes2;
    QString m_mes3;
    QString m_mes4;
    QString m_mes5;
    QString m_mes6;
    QString m_mes7;
    QString m_mes8;
    QString m_mes9;
    qint32 m_pracovnik_id = 0;
    qint32 m_uzivatel_id = 0;
    // Together with m_oprava and m_pomer_id this is what the narrow form fills; the other members
    // then stay empty or zero.
    qint32 m_kod = 0;
    QString m_oprava;
    qint32 m_pomer_id = 0;

private:
    // Follows the same rule as in CDaoSestPPomery: fixed in the constructor, together with the
    // matching column count.
    bool m_narrow;
};

// ZSEST_MLNEPRIT: absences of the year shown on the sheet.
class CDaoSestNeprit : public CDaoODBCRecordset
{
public:
    explicit CDaoSestNeprit(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_castka;
    COleDateTime m_datum_do;
    COleDateTime m_datum_od;
    QString m_dny;
    QString m_doklad;
    qint32 m_firma_id = 0;
    // 16-bit, whereas m_kod of a month line is 32-bit, so the two are not interchangeable without
    // a range check.
    qint16 m_kod = 0;
    qint32 m_pracovnik_id = 0;
    QString m_sazba;
    qint32 m_uzivatel_id = 0;
    QString m_zap_vydelek;
    QString m_minuty;
    qint16 m_pomer_id = 0;
    qint16 m_dny_pdoba = 0;
    qint16 m_dny_plocr = 0;
};

// ZSEST_MLNEZDAN: tax-free amounts and reliefs shown on the sheet.
class CDaoSestNezdanit : public CDaoODBCRecordset
{
public:
    explicit CDaoSestNezdanit(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // A string, so an empty amount and a zero amount can be kept apart.
    QString m_castka;
    QString m_duvod;
    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    QString m_rodne_cislo;
    QString m_sniz_do;
    QString m_uplne_jmeno;
    qint32 m_uzivatel_id = 0;
};
