#pragma once

// Saved queries over the stored batches of pension-insurance record sheets, read by the batch
// management of the sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// VYBERRELDPDATA: one row per line of a stored sheet of the form valid up to 2008, with its
// sheet and batch. It binds the members of a work-table line under the query's lower-case
// names, so that code written for a line of the work table reads a stored line the same way.
class CDaoVyberReldpData : public CDaoSestEldp04
{
public:
    explicit CDaoVyberReldpData(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_info_davka = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_listek_reldp_id = 0;
    COleDateTime m_vydano_dat;
    quint8 m_neprijata = 0;
    quint8 m_logicky_zrusen = 0;
    qint32 m_info_eldp = 0;
    COleDateTime m_eldpvydzedne;
};

// VYBERRELDPDAVKA: one row per stored batch of the form valid up to 2008.
class CDaoVyberReldpDavka : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberReldpDavka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint16 m_eldprok = 0; // the largest sheet year of the batch
};

// VYBERRELDP09DATA: one row per insurance line of a stored batch of the 2009 form, with its
// person and batch.
class CDaoVyberReldp09Data : public CDaoODBCRecordset, public CDaoReldp09Radek
{
public:
    explicit CDaoVyberReldp09Data(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_ddavka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_rok = 0;
    qint16 m_eldp_typ = 0;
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
    qint32 m_pomer_id = 0;
};

// VYBERRELDP09DAVKA: one row per stored batch of the 2009 form.
class CDaoVyberReldp09Davka : public CDaoODBCRecordset
{
public:
    explicit CDaoVyberReldp09Davka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_davka_reldp_id = 0;
    qint32 m_uzivatel_id = 0;
    COleDateTime m_vydano_dat;
    qint32 m_info_davka = 0;
    qint16 m_eldp_rok = 0; // the largest sheet year of the batch
};
