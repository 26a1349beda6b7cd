/*
 * Declares a recordset class over CDaoODBCRecordset whose public members mirror the columns of one
 * row. GetDefaultSQL names the source and DoFieldExchange moves values between its columns and
 * these members, so a caller works with the current row directly through the object.
 */
#pragma once

// Report work tables of the insurance and tax reports.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_SOCIAL: social-insurance overview rows.
class CDaoSestSocial : public CDaoODBCRecordset
{
public:
    explicit CDaoSestSocial(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The numbers and the flag have initializers and QString starts null by itself, so a new
    // object holds defined values before any row is exchanged.
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_cislo_pp = 0;
    qint32 m_socsprava_id = 0;
    qint32 m_info_org = 0;
    bool m_ucast_poj = false;
    qint16 m_ppom_stav = 0;
    quint8 m_koef_poj = 0;
    quint8 m_druh_cinnosti = 0;
    QString m_uplne_jmeno;
    QString m_rodne_cislo;
    qint32 m_zap_prijem = 0;
    qint32 m_pojist_org = 0;
    qint32 m_pojistne_zam = 0;
    qint16 m_vyl_doby = 0;
    qint16 m_absence = 0;
    qint16 m_nemoc_dny = 0;
    qint32 m_nemoc_kc = 0;
    qint16 m_osetrovani_dny = 0;
    qint32 m_osetrovani_kc = 0;
    qint32 m_materstvi_kc = 0;
    qint16 m_materstvi_n = 0;
    qint32 m_vyrovnani_kc = 0;
    qint16 m_vyrovnani_n = 0;
    qint32 m_davka_e_kc = 0;
    qint16 m_davka_e_kod = 0;
    qint32 m_davka_f_kc = 0;
    qint16 m_davka_f_kod = 0;
};
