#pragma once

// The firm's wage-component definitions.

#include "db/CDaoODBCRecordset.h"

#include <QString>
#include <QtGlobal>

// POPIS_SLOZKA: the component codes a firm defines.
class CDaoPopisSlozka : public CDaoODBCRecordset
{
public:
    explicit CDaoPopisSlozka(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_ppsloz_kod = 0;
};

// POPIS_SLOZKA_H: the definition of a wage component.
class CDaoPopisSlozkaH : public CDaoODBCRecordset
{
public:
    explicit CDaoPopisSlozkaH(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint16 m_psloz_kod = 0;
    quint8 m_vypocet = 0;
    quint8 m_danzapocet = 0;
    qint16 m_sazbaproc = 0;
    qint16 m_informace = 0;
    qint32 m_infsumace = 0;
    qint32 m_infstatist = 0;
    qint32 m_infstat104 = 0;
    qint32 m_infkategor = 0;
    QString m_rozp_kapitola;
    QString m_rozp_paragraf;
    QString m_rozp_polozka;
    QString m_rozp_podpoloz;
    QString m_rozp_zazpoloz;
    QString m_rozp_ucelzdroj;
    QString m_rozp_kompetent;
    QString m_rozp_akce;
    qint32 m_default_sazba = 0;
    qint32 m_default_pocjed = 0;
    qint32 m_default_str = 0;
    qint32 m_default_cin = 0;
    qint32 m_default_zak = 0;
    qint32 m_default_info = 0;
    qint32 m_default_org = 0;
    qint32 m_dal_ucet_kod = 0;
    qint32 m_dat_ucet_kod = 0;
    qint32 m_kontrola_info = 0;
};

// POPIS_SLOZKA_T: texts of a wage component per language.
class CDaoPopisSlozkaT : public CDaoODBCRecordset
{
public:
    explicit CDaoPopisSlozkaT(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    quint8 m_jazyk = 0;
    qint16 m_psloz_kod = 0;
    QString m_nazev;
    QString m_zkratka;
    QString m_popis;
    QString m_zkrklav;
    QString m_mnemo;
};
