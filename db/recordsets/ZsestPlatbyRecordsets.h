/*
 * Declares the recordset over the payment work table, with one public member for each bound
 * column. DoFieldExchange moves values between the columns and these members, and callers work
 * with the members directly; GetRecordText prints them. The numbers start at zero and the texts
 * empty, while the constructor sets the two dates to null.
 */
#pragma once

// Report work tables of payments, pay slips and recapitulations.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_PLATBY_CR: payment items of a report run.
class CDaoSestPlatStyk : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPlatStyk(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The table name, then one line per bound column: type word, name, "= <value>".
    QString GetRecordText() override;

    // The members follow the order of the calls in DoFieldExchange; GetRecordText prints them in
    // an order of its own.
    QString m_avizo1_4;
    qint32 m_bkmedium = 0;
    QString m_c_bankakod;
    QString m_c_dom_cislo;
    QString m_c_konst_symbol;
    QString m_c_kratce;
    QString m_c_nazev1_4;
    QString m_c_pred;
    QString m_c_spec_symbol;
    QString m_c_ucet;
    QString m_c_zadany_ucet;
    qint32 m_castka = 0;
    QString m_d_bankakod;
    QString m_d_kratce;
    QString m_d_nazev1_4;
    QString m_d_pred;
    QString m_d_spec_symbol;
    QString m_d_ucet;
    QString m_d_var_symbol;
    QString m_d_zadany_ucet;
    COleDateTime m_datum;
    qint32 m_firma_id = 0;
    qint32 m_group_hprikazy = 0;
    qint32 m_kod = 0;
    QString m_mena;
    quint8 m_platba = 0;
    // Four blanks when the row was written without a branch.
    QString m_pobocka;
    qint32 m_poplatky = 0;
    // The positions and m_group_hprikazy get their final numbers only when the run ends.
    qint32 m_poz_kontr_sez = 0;
    qint32 m_poz_prikazy = 0;
    qint32 m_poz_vse = 0;
    QString m_rodne_cislo;
    qint32 m_sbmedium = 0;
    COleDateTime m_splatnost;
    qint32 m_uzivatel_id = 0;
    qint32 m_zbyva = 0;
    qint32 m_minule = 0;
    quint8 m_zpusob = 0;
    QString m_poznamka;
    QString m_evid_cislo;
    QString m_osobni_cislo;
    qint16 m_priorita = 0;
    QString m_ucetni_klic;
    QString m_c_var_symbol;
    QString m_ppo_skupina;
    qint32 m_pracovnik_id = 0;
    QString m_uplne_jmeno;
    QString m_utvar_nazev;
    QString m_office_nazev;
    QString m_stred_nazev;
    QString m_c_psc;
};
