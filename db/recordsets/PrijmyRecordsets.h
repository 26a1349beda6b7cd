/*
 * Declares five recordsets that each hold one table row at a time in public members, with the
 * matching column bindings in the .cpp file. They share a pattern: construct with a database, let
 * GetDefaultSQL supply the table name, and let DoFieldExchange connect the members to the columns.
 * All five carry m_firma_id and m_pracovnik_id, which tie a row to its employee, and the classes
 * don't refer to each other in code. A new column needs a member here, an fx call of the fitting
 * kind and a higher field count in the constructor.
 */
#pragma once

// Income, family and declaration tables of an employee.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// PRIJMY_SSP: monthly amounts for confirmations of income for state social support.
class CDaoPrijmySSP : public CDaoODBCRecordset
{
public:
    // explicit keeps a bare database pointer from turning silently into a recordset when it is
    // passed to a function.
    explicit CDaoPrijmySSP(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Numbers start at 0 and strings empty, so a new object has defined values before a row is
    // exchanged. A zero alone doesn't tell whether it came from a row or from this initializer.
    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_ctvrtleti = 0;
    qint16 m_mesic = 0;
    qint32 m_vzspoj = 0;
    qint32 m_prijem = 0;
    qint32 m_dnp = 0;
    qint32 m_nahrzp = 0;
};

// PRIJMY: yearly income record of an employee per payer.
class CDaoPrijmy : public CDaoODBCRecordset
{
public:
    explicit CDaoPrijmy(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_cislo_platce = 0;
    QString m_platce;
    QString m_dic_platce;
    QString m_dic_drezid;
    qint16 m_stat_rezident = 0;
    qint32 m_rezidadr_id = 0;
    // 32 bits wide here and in CDaoProhlaseni, unlike the 16-bit m_mesic and m_mesic_zuctovani;
    // assigning it to one of those could lose high bits.
    qint32 m_obdobi = 0;
    qint32 m_nez_prijem = 0;
    qint32 m_nez_pojistne = 0;
    qint32 m_zal_prijem = 0;
    qint32 m_zal_pojistne = 0;
    qint32 m_zaloha = 0;
    qint32 m_sraz_prijem = 0;
    qint32 m_sraz_pojistne = 0;
    qint32 m_srazka = 0;
    qint32 m_popl_sleva = 0;
    qint32 m_popl_bonus = 0;
    qint32 m_deti_sleva = 0;
    qint32 m_deti_bonus = 0;
    qint32 m_penzpoj = 0;
    qint32 m_penzppr = 0;
    qint32 m_kzivpoj = 0;
    qint32 m_kzivppr = 0;
    qint32 m_duchod = 0;
    qint32 m_dar = 0;
    qint32 m_dar_povod = 0;
    qint32 m_odbory = 0;
    qint32 m_zkousky = 0;
    quint8 m_osobaozp = 0;
    qint32 m_hypodpoc = 0;
    qint32 m_hypoteka = 0;
    quint8 m_pocmeshyp = 0;
    quint8 m_pocucasthyp = 0;
    // These two start as false, so a row prepared without touching them carries false rather than
    // an undefined value.
    bool m_zal_zuctovat = false;
    bool m_sraz_zuctovat = false;
    quint8 m_den_zuctovani = 0;
    qint16 m_mesic_zuctovani = 0;
};

// PRIJMY_MES: monthly breakdown of a yearly income record.
class CDaoPrijmyMes : public CDaoODBCRecordset
{
public:
    explicit CDaoPrijmyMes(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_mesic = 0;
    // Same type as in CDaoPrijmy and CDaoProhlaseni. Together with m_rok and the two ids it
    // relates a monthly row to its yearly one.
    quint8 m_cislo_platce = 0;
    qint16 m_rok = 0;
    // Amounts are qint32 and end at 2147483647. Code that totals many rows needs a wider type for
    // the sum, since signed overflow is undefined in C++.
    qint32 m_nez_prijem = 0;
    qint32 m_nez_pojistne = 0;
    qint32 m_zal_prijem = 0;
    qint32 m_zal_pojistne = 0;
    qint32 m_zaloha = 0;
    qint32 m_sraz_prijem = 0;
    qint32 m_sraz_pojistne = 0;
    qint32 m_srazka = 0;
    qint32 m_popl_sleva = 0;
    qint32 m_popl_bonus = 0;
    qint32 m_deti_sleva = 0;
    qint32 m_deti_bonus = 0;
    qint32 m_penzppr = 0;
    qint32 m_kzivppr = 0;
};

// RODINA: family members of an employee.
class CDaoRodina : public CDaoODBCRecordset
{
public:
    explicit CDaoRodina(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_prisl = 0;
    quint8 m_pomer = 0;
    QString m_rodcislo_ico;
    quint8 m_nema_rodcis = 0;
    quint8 m_pohlavi = 0;
    // Has no initializer here, so its starting value is whatever the default constructor of
    // COleDateTime gives.
    COleDateTime m_datum_narozeni;
    QString m_prijmeni_nazev;
    QString m_jmeno;
    QString m_titul_pred;
    QString m_titul_za;
    qint32 m_sniz_urok = 0;
    qint16 m_sniz_danrok = 0;
    quint8 m_sniz_danmes = 0;
    qint16 m_sniz_danrok_ztp = 0;
    quint8 m_sniz_danmes_ztp = 0;
};

// PROHLASENI: items of the taxpayer's declaration.
class CDaoProhlaseni : public CDaoODBCRecordset
{
public:
    explicit CDaoProhlaseni(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_rok = 0;
    quint8 m_cislo_platce = 0;
    qint16 m_kod = 0;
    quint8 m_cislo = 0;
    // Corresponds by name and type to m_cislo_prisl of CDaoRodina; with the default 0 it names no
    // particular member by itself.
    qint16 m_cislo_prisl = 0;
    qint32 m_obdobi = 0;
};
