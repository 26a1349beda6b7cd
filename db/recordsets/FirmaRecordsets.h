/*
 * Declares the record buffers for firms, users, organisations and the firm's structure.
 * DoFieldExchange connects the table columns with the public members, which callers read and
 * change directly. The narrow classes repeat members of the full ones and share no parent with
 * them below CDaoODBCRecordset. A changed type in CDaoUzivatel, for example, has to be repeated by
 * hand in CDaoUzivStart, or the two would treat the same column differently.
 */
#pragma once

// Firms, users, organisations and the firm's organisational structure.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// FIRMA: the firms of the database.
class CDaoFirma : public CDaoODBCRecordset
{
public:
    // The member defaults below are applied before the constructor body runs, so the numbers have
    // defined values even when no row has been loaded.
    explicit CDaoFirma(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_ffirma_id = 0;
    QString m_firnazev;
    // Also available in CDaoFirmaStav, which serves code that needs the version without the rozp_
    // texts.
    qint32 m_verze = 0;
    qint16 m_cislo_prac = 0;
    QString m_rozp_kapitola;
    QString m_rozp_kompetent;
    QString m_rozp_paragraf;
    QString m_rozp_podpoloz;
    QString m_rozp_polozka;
    QString m_rozp_ucelzdroj;
    QString m_rozp_zazpoloz;
    QString m_zap_obchrej;
    QString m_rozp_akce;
    QString m_sest_textoou;
};

// FIRMA narrowed to the name and the version word of the firm's data.
class CDaoFirmaStav : public CDaoODBCRecordset
{
public:
    explicit CDaoFirmaStav(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Kept in the narrow class too, because the name alone need not identify a firm.
    qint32 m_ffirma_id = 0;
    QString m_firnazev;
    qint32 m_verze = 0;
};

// VYBERFIRMY: the firms with their own organisation record (read only).
class CDaoVyberFirmy : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberFirmy(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_ffirma_id = 0;
    QString m_firnazev;
    QString m_nazev;
    QString m_dic;
    QString m_misto;
    // Leads from the firm to its own organisation record, whose remaining columns are read through
    // CDaoOrganizace.
    qint32 m_org_id = 0;
    QString m_ico_kod;
};

// UZIVATEL: the program's users with their rights.
class CDaoUzivatel : public CDaoODBCRecordset
{
public:
    explicit CDaoUzivatel(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uuzivatel_id = 0;
    QString m_uzivjmeno;
    quint8 m_uzivfunkce = 0;
    QString m_uzivemail;
    qint32 m_uzivsidlo = 0;
    QString m_heslo;
    QString m_uplne_jmeno;
    QString m_prijmeni;
    QString m_pjmeno;
    quint8 m_jazyk = 0;
    QString m_telefon;
    QString m_tel_linka;
    qint32 m_sestavy_id = 0;
    QString m_poznamka;
    QString m_uzivcertp;
    qint32 m_uziv_param_info = 0;
    qint32 m_uzivfunkce_omez = 0;
    qint32 m_uzivfunkce_edit = 0;
    qint32 m_uzivfuncfg_omez = 0;
    qint32 m_uzivfuncfg_edit = 0;
    qint32 m_uzivfunkce_new = 0;
    qint32 m_uzivfunkce_del = 0;
    qint32 m_uzivfuncfg_new = 0;
    qint32 m_uzivfuncfg_del = 0;
};

// UZIVATEL narrowed to what the login needs.
class CDaoUzivStart : public CDaoODBCRecordset
{
public:
    explicit CDaoUzivStart(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    QString m_heslo;
    QString m_uplne_jmeno;
    quint8 m_jazyk = 0;
    qint32 m_uuzivatel_id = 0;
    QString m_uzivjmeno;
    // Has the same type as in CDaoUzivatel, so a value read at login can be compared with the full
    // user record without conversion.
    quint8 m_uzivfunkce = 0;
};

// ORGANIZACE: organisations and persons a firm deals with, the firm itself included.
class CDaoOrganizace : public CDaoODBCRecordset
{
public:
    explicit CDaoOrganizace(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_org_id = 0;
    // Tells the kinds of rows apart, since partners, persons and the firm itself share this table.
    // Filter by it when one kind is wanted.
    quint8 m_druh = 0;
    qint32 m_info_org = 0;
    QString m_nazev;
    QString m_misto;
    QString m_zkratka;
    // Held as text so that leading zeros survive: 00123456 kept in a qint32 would come back as
    // 123456.
    QString m_ico_kod;
    QString m_ucetni_kod;
    QString m_dic;
    qint16 m_stat_kod = 0;
    qint16 m_okres_kod = 0;
};

// ORGANIZACE narrowed to the firm, the id and the kind.
class CDaoOrganizaceStart : public CDaoODBCRecordset
{
public:
    explicit CDaoOrganizaceStart(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_org_id = 0;
    quint8 m_druh = 0;
};

// ADRESA: addresses of organisations and employees.
class CDaoAdresa : public CDaoODBCRecordset
{
public:
    explicit CDaoAdresa(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_adresa_id = 0;
    QString m_obec;
    QString m_cast_obce;
    quint8 m_cisdom_typ = 0;
    qint16 m_cisdom_hod = 0;
    QString m_ulice;
    qint16 m_cisor_hod = 0;
    QString m_cisor_pis;
    QString m_nazev_posty;
    // The owner is an organisation or an employee, and both ids are present whichever applies.
    // Code that fills a new address must set the right one, as 0 is just the starting value.
    qint32 m_org_id = 0;
    bool m_trv_adr_prac = false;
    qint32 m_pracovnik_id = 0;
    qint16 m_stat_kod = 0;
    // A number would lose leading zeros and spaces: 01001 would shrink to 1001.
    QString m_psc;
};

// BANK_SPOJ: bank connections of organisations and employees.
class CDaoBankSpoj : public CDaoODBCRecordset
{
public:
    explicit CDaoBankSpoj(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The account and its symbols are strings, so they compare as text: 0308 and 308 differ here
    // although they are equal as numbers.
    QString m_ucet;
    QString m_ustav;
    QString m_varsymb;
    QString m_konsymb;
    QString m_specsymb;
    qint32 m_bspoj_id = 0;
    qint32 m_firma_id = 0;
    qint32 m_org_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_banka_id = 0;
};

// UTVAR: organisational units with their responsible users.
class CDaoUtvar : public CDaoODBCRecordset
{
public:
    explicit CDaoUtvar(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    QString m_utvnazev;
    QString m_poznamka;
    qint32 m_firma_id = 0;
    qint32 m_uutvar_id = 0;
    // Stands apart from the four further ids that follow m_zeme_cislo. All five have the same type
    // and start at 0, so assign them by name with care.
    qint32 m_uzivatel_id = 0;
    QString m_ucetni_kod;
    quint8 m_vyuctgr = 0;
    qint32 m_zdroj_id = 0;
    qint32 m_stred_id = 0;
    qint32 m_cinn_id = 0;
    qint32 m_zakaz_id = 0;
    qint16 m_zeme_cislo = 0;
    qint32 m_omezproh_id = 0;
    qint32 m_referzp_id = 0;
    qint32 m_personal_id = 0;
    qint32 m_prohlizet_id = 0;
    // Validity is a plain pair of dates. The class has no test for whether the unit is valid on a
    // given day, so callers compare both ends and check for null first.
    COleDateTime m_platnost_od;
    COleDateTime m_platnost_do;
    QString m_stat_nuts;
    qint16 m_druh_zar = 0;
};

// DIVIZE_STRED: divisions.
class CDaoDivizeStred : public CDaoODBCRecordset
{
public:
    explicit CDaoDivizeStred(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    // Member names copy the column spelling, doubled letter included; CDaoStredCinnZak refers to
    // the same id as m_divize_id.
    qint32 m_ddivize_id = 0;
    QString m_diviznazev;
    QString m_ucetni_kod;
    QString m_stat_nuts;
    qint16 m_druh_zar = 0;
    COleDateTime m_platnost_od;
    COleDateTime m_platnost_do;
    QString m_poznamka;
};

// STRED_CINZAK: cost objects (sources, cost centres, activities, job orders).
class CDaoStredCinnZak : public CDaoODBCRecordset
{
public:
    explicit CDaoStredCinnZak(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_strcinzak_id = 0;
    // Sources, cost centres, activities and job orders share one table, and this byte tells them
    // apart, so a search by name alone can mix them. CDaoStredRozpocet carries the kind beside the
    // id as m_strcinzak_druh.
    quint8 m_druh = 0;
    qint16 m_druh_zar = 0;
    qint32 m_divize_id = 0;
    QString m_nazev;
    QString m_ucetni_kod;
    QString m_stat_nuts;
    COleDateTime m_platnost_od;
    COleDateTime m_platnost_do;
    // Whole 32-bit numbers with a maximum of 2147483647; totals over many rows need a wider type
    // such as qint64.
    qint32 m_bezny_dal = 0;
    qint32 m_bezny_md = 0;
    QString m_poznamka;
};
