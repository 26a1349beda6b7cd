/*
 * Holds one row of a table at a time in plain public members, with CDaoODBCRecordset as the common
 * base. Two overrides tell the base what to work on: GetDefaultSQL gives the source and
 * DoFieldExchange ties columns to members. A column therefore carries data only when it has both a
 * member here and a call in the exchange. Rules, details and per-user views refer to a medium by
 * its id member alone; no class here loads or checks the row behind that id. Integer members start
 * at zero and have no null state of their own.
 */
#pragma once

// Payment configuration, payment and collection media.

#include "db/CDaoODBCRecordset.h"

#include <QString>
#include <QtGlobal>

// PLATBY_KONFIG: payment configuration of the firm per kind of payment.
class CDaoPlatbyKonfig : public CDaoODBCRecordset
{
public:
    // Explicit, so a bare database pointer is not silently converted to a recordset where one is
    // expected.
    explicit CDaoPlatbyKonfig(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_platba_kod = 0;
    // Unsigned 8-bit, unlike the 16-bit code above it: it holds 0 to 255, and assigning 256 would
    // store 0.
    quint8 m_platba_zpusob = 0;
    qint16 m_splat_dny = 0;
    qint32 m_org_id = 0;
    qint32 m_adresa_id = 0;
    qint32 m_bspoj_id = 0;
    qint16 m_platba_priorita = 0;
    qint32 m_ucetni_zdr = 0;
    qint32 m_ucetni_str = 0;
    qint32 m_ucetni_cin = 0;
    qint32 m_ucetni_zak = 0;
};

// PLATBY_UTVARY: payment configuration of a unit per kind of payment.
class CDaoPlatbyUtvary : public CDaoODBCRecordset
{
public:
    explicit CDaoPlatbyUtvary(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    // The one member without a counterpart in CDaoPlatbyKonfig. The other twelve have the same
    // names and types in both classes, but m_platba_priorita stands at a different place, so copy
    // a firm row to a unit row by name and not by position.
    qint32 m_utvar_id = 0;
    qint16 m_platba_kod = 0;
    quint8 m_platba_zpusob = 0;
    qint16 m_platba_priorita = 0;
    qint16 m_splat_dny = 0;
    qint32 m_org_id = 0;
    qint32 m_adresa_id = 0;
    qint32 m_bspoj_id = 0;
    qint32 m_ucetni_zdr = 0;
    qint32 m_ucetni_str = 0;
    qint32 m_ucetni_cin = 0;
    qint32 m_ucetni_zak = 0;
};

// PLATEBNI_MEDIUM: bank payment media.
class CDaoPlatebniMedium : public CDaoODBCRecordset
{
public:
    explicit CDaoPlatebniMedium(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_banka_id = 0;
    QString m_cislo_pobocky;
    // A plain 16-bit integer and not a COleDateTime, so there is no null status to test: an
    // untouched member and a stored 0 look the same.
    qint16 m_datum_predani = 0;
    qint32 m_firma_id = 0;
    qint32 m_info_medium = 0;
    QString m_mena;
    QString m_nazev_klienta;
    // CDaoFiltrPMedia, CDaoDetailMedia and CDaoVyberPLMedia carry this id under the same name and
    // type, so a change of its width has to reach all four classes.
    qint32 m_pmedium_id = 0;
    // The numbered families are separate members and not arrays, so code that handles all three
    // has to name each one.
    quint8 m_pol_cis1 = 0;
    quint8 m_pol_cis2 = 0;
    quint8 m_pol_cis3 = 0;
    QString m_pol_txt1;
    QString m_pol_txt2;
    QString m_pol_txt3;
    QString m_prideleny_kod;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    // Signed 16-bit here, while CDaoSberneMedium keeps its three members of the same names in 8
    // bits. A value of 300 fits here but would become 44 there.
    qint16 m_soubor_next = 0;
    qint16 m_soubor_start = 0;
    qint16 m_soubor_stop = 0;
    QString m_ustav;
};

// SBERNE_MEDIUM: collection media.
class CDaoSberneMedium : public CDaoODBCRecordset
{
public:
    explicit CDaoSberneMedium(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_bezny_bkspoj_id = 0;
    QString m_cislo_klienta;
    qint16 m_datum_predani = 0;
    qint16 m_datum_splatnosti = 0;
    qint16 m_datum_transakce = 0;
    qint16 m_datum_prevodu = 0;
    QString m_nazev_klienta;
    QString m_par_kod_obr11;
    QString m_par_kod_obr32;
    // The same id appears in CDaoFiltrMedia, CDaoDetailMedia and CDaoVyberSBMedia with the same
    // type; keep the four in step.
    qint32 m_smedium_id = 0;
    // These three hold at most 255, and adding 1 to 255 in the member wraps to 0, so check the
    // range before storing a larger int.
    quint8 m_soubor_next = 0;
    quint8 m_soubor_start = 0;
    quint8 m_soubor_stop = 0;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    QString m_telefon;
    // Signed, so a value with its top bit set reads as negative: the bits 0xFFFFFFFF show as -1.
    // Convert before comparing with an unsigned 32-bit number.
    qint32 m_crc = 0;
    qint32 m_info_medium = 0;
    qint32 m_cpopl_bkspoj_id = 0;
    qint32 m_debet_bkspoj_id = 0;
    qint32 m_dpopl_bkspoj_id = 0;
    qint16 m_prior_prevodu = 0;
    qint32 m_prijem_id = 0;
    qint32 m_ucet_dal = 0;
    qint32 m_ucet_md = 0;
    qint32 m_ucetni_zdr = 0;
    qint32 m_ucetni_str = 0;
    qint32 m_ucetni_cin = 0;
    qint32 m_ucetni_zak = 0;
    qint16 m_datum_popprev = 0;
    qint16 m_prior_popprev = 0;
};

// FILTR_MEDIA: rules routing payments into a collection medium.
class CDaoFiltrMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoFiltrMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_filtr_id = 0;
    qint32 m_smedium_id = 0;
    QString m_cislo_uctu;
    QString m_varsymb;
    QString m_konsymb;
    QString m_specsymb;
    QString m_popis;
    QString m_cislo_pobocky;
    qint32 m_zpusob = 0;
    QString m_sloz_ukod;
    qint32 m_sloz_pkod = 0;
    // The m_filtr_ members from here on, like the two m_sloz_ members, do not exist in
    // CDaoFiltrPMedia. Code shared by both rule classes can count on the other nine common names
    // only, and on neither medium id.
    qint32 m_filtr_utvar = 0;
    qint32 m_filtr_zdr = 0;
    qint32 m_filtr_divize = 0;
    qint32 m_filtr_str = 0;
    qint32 m_filtr_cin = 0;
    qint32 m_filtr_zak = 0;
};

// FILTR_PMEDIA: rules routing payments into a payment medium.
class CDaoFiltrPMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoFiltrPMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_filtr_id = 0;
    qint32 m_pmedium_id = 0;
    qint32 m_zpusob = 0;
    QString m_cislo_uctu;
    QString m_varsymb;
    QString m_konsymb;
    QString m_specsymb;
    QString m_popis;
    QString m_cislo_pobocky;
};

// DETAIL_MEDIA: one field of one record of a medium's file.
class CDaoDetailMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoDetailMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_detail_id = 0;
    // Three medium ids stand side by side and all start at zero. The type does not tie them
    // together, so code that fills a row has to decide on each of them.
    qint32 m_pmedium_id = 0;
    qint32 m_smedium_id = 0;
    qint32 m_umedium_id = 0;
    quint8 m_skupina = 0;
    // Limited to 0 to 255 like m_skupina, so neither can number more than 256 distinct values.
    quint8 m_poradi = 0;
    qint32 m_navesti = 0;
    qint16 m_info = 0;
    qint16 m_sirka_exp = 0;
    qint16 m_sirka_op = 0;
    quint8 m_format_typ = 0;
    QString m_format_str;
    QString m_nadpis;
};

// VYBERPLMEDIA: payment media per user (read only).
class CDaoVyberPLMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberPLMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Repeats all 25 members of CDaoPlatebniMedium with the same types and adds eight. The classes
    // are not related by inheritance, so a changed column has to be edited in both by hand.
    qint32 m_firma_id = 0;
    qint32 m_pmedium_id = 0;
    qint32 m_info_medium = 0;
    qint32 m_banka_id = 0;
    QString m_ustav;
    QString m_cislo_pobocky;
    QString m_nazev_klienta;
    QString m_prideleny_kod;
    qint16 m_soubor_start = 0;
    qint16 m_soubor_stop = 0;
    qint16 m_soubor_next = 0;
    qint16 m_datum_predani = 0;
    quint8 m_pol_cis1 = 0;
    QString m_pol_txt1;
    QString m_pol_txt2;
    QString m_pol_txt3;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    QString m_mena;
    QString m_nazev;
    QString m_soubor;
    QString m_exp_cesta;
    // As the source is laid out per user, m_pmedium_id alone need not identify one row; take this
    // id into the condition as well.
    qint32 m_uzivatel_id = 0;
    QString m_trideni;
    qint16 m_kod_data = 0;
    qint16 m_kod_lst = 0;
    qint32 m_sestavy_id = 0;
    quint8 m_pol_cis2 = 0;
    quint8 m_pol_cis3 = 0;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
};

// VYBERSBMEDIA: collection media per user (read only).
class CDaoVyberSBMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberSBMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Repeats the 36 members of CDaoSberneMedium and adds the same eight as CDaoVyberPLMedia,
    // which gives 44. The order differs from the table class, so match members by name.
    qint32 m_bezny_bkspoj_id = 0;
    QString m_cislo_klienta;
    qint32 m_cpopl_bkspoj_id = 0;
    qint32 m_crc = 0;
    qint16 m_datum_popprev = 0;
    qint16 m_datum_predani = 0;
    qint16 m_datum_prevodu = 0;
    qint16 m_datum_splatnosti = 0;
    qint16 m_datum_transakce = 0;
    qint32 m_debet_bkspoj_id = 0;
    qint32 m_dpopl_bkspoj_id = 0;
    QString m_exp_cesta;
    qint32 m_firma_id = 0;
    qint32 m_info_medium = 0;
    QString m_trideni;
    qint16 m_kod_data = 0;
    qint16 m_kod_lst = 0;
    QString m_nazev;
    QString m_nazev_klienta;
    QString m_par_kod_obr11;
    QString m_par_kod_obr32;
    qint32 m_prijem_id = 0;
    qint16 m_prior_popprev = 0;
    qint16 m_prior_prevodu = 0;
    qint32 m_sestavy_id = 0;
    qint32 m_smedium_id = 0;
    QString m_soubor;
    // Kept at 8 bits to agree with CDaoSberneMedium; the payment view uses 16 bits for the same
    // names.
    quint8 m_soubor_next = 0;
    quint8 m_soubor_start = 0;
    quint8 m_soubor_stop = 0;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    QString m_telefon;
    qint32 m_ucet_dal = 0;
    qint32 m_ucet_md = 0;
    qint32 m_ucetni_zdr = 0;
    qint32 m_ucetni_str = 0;
    qint32 m_ucetni_cin = 0;
    qint32 m_ucetni_zak = 0;
    qint32 m_uzivatel_id = 0;
};
