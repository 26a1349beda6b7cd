#pragma once

// Report work tables of the pension-insurance record sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_RELDP09_PRAC: the insured person of a 2009 pension-insurance record sheet.
class CDaoSestRELDP09Prac : public CDaoODBCRecordset
{
public:
    explicit CDaoSestRELDP09Prac(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_rok = 0;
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
};

// ZSEST_RELDP09_POJ: one insurance line of a 2009 pension-insurance record sheet.
class CDaoSestRELDP09Poj : public CDaoODBCRecordset, public CDaoReldp09Radek
{
public:
    explicit CDaoSestRELDP09Poj(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_pracovnik_id = 0;
    qint32 m_pomer_id = 0;
    qint32 m_sprava_id = 0;
    qint16 m_eldp_typ = 0;
};
