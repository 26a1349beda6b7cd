/*
 * Declares two recordsets whose public members hold the current row, one member per column, named
 * after the column with m_ in front. Callers read and set the members directly, and
 * DoFieldExchange carries them to and from the table.
 */
#pragma once

// Report work tables of the certificates and confirmations for employees and authorities.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_POT_VPT (work table).
class CDaoSestPotVpt : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotVpt(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    QString m_uplne_jmeno;
    QString m_cislo_socpoj;
    COleDateTime m_dat_zacatek_nesch;
    COleDateTime m_dat_zamest_zac;
    COleDateTime m_dat_zamest_kon;
    quint8 m_kod_zamest_cinn = 0;
    // Signed here, while PotVptZapis holds the same code as quint16 and passes it through
    // ZsestZadNem::Kratke.
    qint16 m_kod_neprit = 0;
    QString m_cis_rozhod;
    QString m_trideni;
};

// ZSEST_POT_VPT_ROZHOBD (work table).
class CDaoSestPotVptRozhObd : public CDaoODBCRecordset
{
public:
    explicit CDaoSestPotVptRozhObd(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The first five members repeat the key of CDaoSestPotVpt, which is how a month is matched to
    // its confirmation.
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint16 m_pomer_id = 0;
    qint16 m_cislo_obj = 0;
    qint32 m_zap_prijem = 0;
    qint16 m_obd_rozhod_dny = 0;
    qint16 m_vylouc_doby_01 = 0;
    qint16 m_vylouc_doby_02 = 0;
    qint16 m_vylouc_doby_03 = 0;
    qint16 m_mes_ulozeni = 0;
};
