/*
 * Holds the in-memory side of the code-list tables: classes derived from CDaoODBCRecordset whose
 * public members take the column values. Callers construct an object with a database and then use
 * the members directly, with no accessors in between. Numeric members start at 0, so a zero can
 * also mean that nothing has been loaded yet. Member types have to fit the exchange calls in
 * CiselnikRecordsets.cpp: quint8 with Byte, qint16 with Short, qint32 with Long, double with
 * Double.
 */
#pragma once

// User code lists, labels, rates, holidays, tariffs and bank fees.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// UZIV_CISELNIK: items of the firm's user code lists.
class CDaoUzivCiselnik : public CDaoODBCRecordset
{
public:
    // Being explicit, it keeps a database pointer from turning silently into a recordset. The
    // pointer goes straight to the base constructor.
    explicit CDaoUzivCiselnik(CDaoODBCDatabase* database);
    // With override the compiler rejects a signature that no longer matches the base, instead of
    // quietly leaving the base version in use.
    QString GetDefaultSQL() const override;
    // Not const, so the exchange object can be given the members as modifiable values.
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_uzc_kod = 0;
    quint8 m_uzc_ciselnik = 0;
    QString m_uzc_text;
    QString m_uzc_stat;
    QString m_czm_vkod;
    // A quint8 and not a bool, so it can hold values other than 0 and 1.
    quint8 m_zruseno = 0;
};

// NAVESTI_UZIV: user labels grouping wage components for reports.
class CDaoNavestiUziv : public CDaoODBCRecordset
{
public:
    explicit CDaoNavestiUziv(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_kod_navesti = 0;
    QString m_nazev;
    QString m_poznamka;
};

// NAVESTI_FILTR: filter items of a user label.
class CDaoNavestiFiltr : public CDaoODBCRecordset
{
public:
    explicit CDaoNavestiFiltr(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_kod_navesti = 0;
    quint8 m_typ_filtru = 0;
    // One byte: values run from 0 to 255, and storing 255 + 1 wraps round to 0.
    quint8 m_poradi = 0;
    qint16 m_typ_vyberu = 0;
    quint8 m_kategorie = 0;
    quint8 m_druh = 0;
    qint16 m_kod_polozky = 0;
    qint16 m_kod_begin = 0;
    qint16 m_kod_end = 0;
    qint32 m_zapocty = 0;
    qint32 m_sazba_pr = 0;
};

// VALUTA_KURZ: foreign currencies.
class CDaoValutaKurz : public CDaoODBCRecordset
{
public:
    explicit CDaoValutaKurz(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    QString m_valuta_nazev;
    QString m_valuta_zkod;
    // Has the same 16-bit type as m_valuta_cislo in CDaoValutaMes and CDaoZemePKoef. Widen all
    // three together, or larger numbers would be cut off in the others.
    qint16 m_vvaluta_cislo = 0;
};

// VALUTA_KURZ_MES: monthly exchange rates.
class CDaoValutaMes : public CDaoODBCRecordset
{
public:
    explicit CDaoValutaMes(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    quint8 m_valuta_jedn = 0;
    // An integer cannot hold a fraction: assigning 25.5 leaves 25.
    qint32 m_valuta_kurz = 0;
    qint16 m_valuta_cislo = 0;
    qint16 m_mesic = 0;
};

// ZEME_PLATKOEF: countries of postings abroad.
class CDaoZemePKoef : public CDaoODBCRecordset
{
public:
    explicit CDaoZemePKoef(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_zzeme_cislo = 0;
    QString m_zeme_nazev;
    QString m_mesto_nazev;
    qint16 m_valuta_cislo = 0;
};

// ZEME_PLATKOEF_MES: monthly pay coefficients of a country.
class CDaoZemePKoefMes : public CDaoODBCRecordset
{
public:
    explicit CDaoZemePKoefMes(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_zeme_cislo = 0;
    // Starts at 0, not 1, so multiplying by it before a record is loaded gives 0.
    double m_plat_koef = 0;
    qint16 m_mesic = 0;
    double m_plat_relace = 0;
};

// SVATEK: public holidays.
class CDaoSvatek : public CDaoODBCRecordset
{
public:
    explicit CDaoSvatek(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Its null status is set in the constructor; check the status before calculating with the
    // date.
    COleDateTime m_datum;
    quint8 m_velikonoce = 0;
    qint32 m_firma_id = 0;
};

// TARIFNI_TRIDA: pay-scale classes.
class CDaoTarifTrida : public CDaoODBCRecordset
{
public:
    explicit CDaoTarifTrida(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_ttrida_id = 0;
};

// TARIFNI_TRIDA_T: texts of a pay-scale class per language.
class CDaoTarifTridaT : public CDaoODBCRecordset
{
public:
    explicit CDaoTarifTridaT(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    // Distinguishes the language versions of one class, so a search by m_trida_id alone can find
    // several rows.
    quint8 m_jazyk = 0;
    QString m_tt_nazev;
    QString m_tt_stupen;
    qint16 m_trida_id = 0;
};

// TARIFNI_TRIDA_H: amounts of a pay-scale class by validity.
class CDaoTarifTridaH : public CDaoODBCRecordset
{
public:
    explicit CDaoTarifTridaH(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_trida_id = 0;
    quint8 m_trida_zvys = 0;
    // A class can have several rows with different validity, so finding its amounts takes a day as
    // well as the class id.
    COleDateTime m_platnost_od;
    COleDateTime m_platnost_do;
    quint8 m_trida_typ = 0;
    // Sixteen named members, not an array. Stepping a pointer from one to the next is not valid
    // C++, so access by index needs a switch or a table of member pointers.
    qint32 m_tt_stupen01 = 0;
    qint32 m_tt_stupen02 = 0;
    qint32 m_tt_stupen03 = 0;
    qint32 m_tt_stupen04 = 0;
    qint32 m_tt_stupen05 = 0;
    qint32 m_tt_stupen06 = 0;
    qint32 m_tt_stupen07 = 0;
    qint32 m_tt_stupen08 = 0;
    qint32 m_tt_stupen09 = 0;
    qint32 m_tt_stupen10 = 0;
    qint32 m_tt_stupen11 = 0;
    qint32 m_tt_stupen12 = 0;
    qint32 m_tt_stupen13 = 0;
    qint32 m_tt_stupen14 = 0;
    qint32 m_tt_stupen15 = 0;
    qint32 m_tt_stupen16 = 0;
    qint32 m_tt_minimMES = 0;
    qint32 m_tt_minimHOD = 0;
    quint8 m_tt_stpraxe01 = 0;
    quint8 m_tt_stpraxe02 = 0;
    quint8 m_tt_stpraxe03 = 0;
    quint8 m_tt_stpraxe04 = 0;
    quint8 m_tt_stpraxe05 = 0;
    quint8 m_tt_stpraxe06 = 0;
    quint8 m_tt_stpraxe07 = 0;
    quint8 m_tt_stpraxe08 = 0;
    quint8 m_tt_stpraxe09 = 0;
    quint8 m_tt_stpraxe10 = 0;
    quint8 m_tt_stpraxe11 = 0;
    quint8 m_tt_stpraxe12 = 0;
    quint8 m_tt_stpraxe13 = 0;
    quint8 m_tt_stpraxe14 = 0;
    quint8 m_tt_stpraxe15 = 0;
    quint8 m_tt_stpraxe16 = 0;
};

// POPLATKY: bank-fee scale of a collecting medium.
class CDaoPoplatek : public CDaoODBCRecordset
{
public:
    explicit CDaoPoplatek(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The members follow the order of the exchange calls, which lets the two lists be compared row
    // by row.
    COleDateTime m_platnost_od;
    qint32 m_castka_do = 0;
    qint32 m_firma_id = 0;
    qint32 m_smedium_id = 0;
    qint32 m_sazba = 0;
    qint32 m_castka_dalsi = 0;
    COleDateTime m_platnost_do;
};
