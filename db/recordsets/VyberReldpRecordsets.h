#pragma once

// Saved queries over the stored batches of pension-insurance record sheets, read by the batch
// management of the sheets.

#include "db/CDaoODBCRecordset.h"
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
class CDaoVyberReldp09Data : public CDaoODBCRecordset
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
    qint32 m_stranka = 0;
    qint32 m_radek = 0;
    QString m_kod;
    bool m_maly_rozsah = false;
    COleDateTime m_cinn_od;
    COleDateTime m_cinn_do;
    qint16 m_dny = 0;
    COleDateTime m_vyd_cinn_od;
    bool m_s1 = false;
    bool m_s2 = false;
    bool m_s3 = false;
    bool m_s4 = false;
    bool m_s5 = false;
    bool m_s6 = false;
    bool m_s7 = false;
    bool m_s8 = false;
    bool m_s9 = false;
    bool m_s10 = false;
    bool m_s11 = false;
    bool m_s12 = false;
    bool m_s1_12 = false;
    qint16 m_vylouc_doby1 = 0;
    qint32 m_vymer_zaklad1 = 0;
    qint16 m_doby_odecet1 = 0;
    qint16 m_vylouc_doby2 = 0;
    qint32 m_vymer_zaklad2 = 0;
    qint16 m_doby_odecet2 = 0;
    qint16 m_vylouc_doby3 = 0;
    qint32 m_vymer_zaklad3 = 0;
    qint16 m_doby_odecet3 = 0;
    qint16 m_vylouc_doby4 = 0;
    qint32 m_vymer_zaklad4 = 0;
    qint16 m_doby_odecet4 = 0;
    qint16 m_vylouc_doby5 = 0;
    qint32 m_vymer_zaklad5 = 0;
    qint16 m_doby_odecet5 = 0;
    qint16 m_vylouc_doby6 = 0;
    qint32 m_vymer_zaklad6 = 0;
    qint16 m_doby_odecet6 = 0;
    qint16 m_vylouc_doby7 = 0;
    qint32 m_vymer_zaklad7 = 0;
    qint16 m_doby_odecet7 = 0;
    qint16 m_vylouc_doby8 = 0;
    qint32 m_vymer_zaklad8 = 0;
    qint16 m_doby_odecet8 = 0;
    qint16 m_vylouc_doby9 = 0;
    qint32 m_vymer_zaklad9 = 0;
    qint16 m_doby_odecet9 = 0;
    qint16 m_vylouc_doby10 = 0;
    qint32 m_vymer_zaklad10 = 0;
    qint16 m_doby_odecet10 = 0;
    qint16 m_vylouc_doby11 = 0;
    qint32 m_vymer_zaklad11 = 0;
    qint16 m_doby_odecet11 = 0;
    qint16 m_vylouc_doby12 = 0;
    qint32 m_vymer_zaklad12 = 0;
    qint16 m_doby_odecet12 = 0;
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
