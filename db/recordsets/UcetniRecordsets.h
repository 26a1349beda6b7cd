/*
 * Declares three recordsets whose public members are the buffer for the current row. Callers
 * construct one with a database, open it through the base class and then read the members
 * directly, so moving to another row changes what they hold. Copy out any value that has to
 * outlive the move. The two media classes share most column names but are separate types with no
 * common base below CDaoODBCRecordset.
 */
#pragma once

// The chart of accounts and the accounting media.

#include "db/CDaoODBCRecordset.h"

#include <QString>
#include <QtGlobal>

// UCETNI_OSNOVA: the chart of accounts.
class CDaoUcetniOsnova : public CDaoODBCRecordset
{
public:
    explicit CDaoUcetniOsnova(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Numbers start at zero and strings empty, so before a row is read a member cannot be told
    // from a stored zero or empty text.
    qint32 m_firma_id = 0;
    quint8 m_druh_uctu = 0;
    QString m_ucet_anal;
    // Differs from m_ucet_infor only in the last letter, and both are qint16, so the compiler will
    // not catch a mix-up.
    qint16 m_ucet_infow = 0;
    qint32 m_ucet_kod = 0;
    QString m_ucet_skup;
    QString m_ucet_synt;
    QString m_ucet_text;
    QString m_ucet_ana1;
    QString m_ucet_ana2;
    QString m_ucet_ana3;
    quint8 m_ucet_inf1 = 0;
    quint8 m_ucet_inf2 = 0;
    quint8 m_ucet_inf3 = 0;
    qint16 m_ucet_infor = 0;
    QString m_ucet_syn1;
    QString m_ucet_syn2;
    QString m_ucet_syn3;
};

// UCETNI_MEDIUM: accounting media.
class CDaoUcetniMedium : public CDaoODBCRecordset
{
public:
    explicit CDaoUcetniMedium(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_umedium_id = 0;
    qint32 m_firma_id = 0;
    qint32 m_korekce_zdr = 0;
    qint32 m_korekce_str = 0;
    qint32 m_korekce_cin = 0;
    qint32 m_korekce_zak = 0;
    qint32 m_bezny_ucet_md = 0;
    qint32 m_bezny_ucet_dal = 0;
    quint8 m_doklad_cis1 = 0;
    quint8 m_doklad_cis2 = 0;
    quint8 m_doklad_cis3 = 0;
    QString m_doklad_txt1;
    QString m_doklad_txt2;
    QString m_doklad_txt3;
    QString m_ucto_klicmd;
    QString m_ucto_klicdal;
    QString m_znam_plus;
    QString m_znam_minus;
    QString m_domaci_mena;
    QString m_doklad_druh;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    qint32 m_info_medium = 0;
    // The dal member precedes the md one here, the reverse of the bezny_ucet pair and of
    // CDaoVyberUCMedia. The exchange names each column, so go by name and not by position.
    qint32 m_spoj_ucet_dal = 0;
    qint32 m_spoj_ucet_md = 0;
};

// VYBERUCMEDIA: accounting media per user (read only).
class CDaoVyberUCMedia : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberUCMedia(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_umedium_id = 0;
    qint32 m_firma_id = 0;
    qint32 m_spoj_ucet_md = 0;
    qint32 m_spoj_ucet_dal = 0;
    qint32 m_info_medium = 0;
    qint32 m_bezny_ucet_md = 0;
    qint32 m_bezny_ucet_dal = 0;
    qint32 m_korekce_zdr = 0;
    qint32 m_korekce_str = 0;
    qint32 m_korekce_cin = 0;
    qint32 m_korekce_zak = 0;
    QString m_doklad_druh;
    QString m_doklad_txt1;
    QString m_doklad_txt2;
    QString m_doklad_txt3;
    QString m_ucto_klicmd;
    QString m_ucto_klicdal;
    QString m_znam_plus;
    QString m_znam_minus;
    QString m_domaci_mena;
    QString m_soub_txt1;
    QString m_soub_txt2;
    QString m_soub_txt3;
    QString m_nazev;
    QString m_soubor;
    QString m_exp_cesta;
    QString m_trideni;
    qint16 m_kod_lst = 0;
    // The list is per user, so read m_umedium_id together with this id when picking out a row.
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_sestavy_id = 0;
    quint8 m_doklad_cis1 = 0;
    quint8 m_doklad_cis2 = 0;
    quint8 m_doklad_cis3 = 0;
    quint8 m_soub_cis1 = 0;
    quint8 m_soub_cis2 = 0;
    quint8 m_soub_cis3 = 0;
};
