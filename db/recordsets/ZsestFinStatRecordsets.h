/*
 * Declares three recordsets derived from CDaoODBCRecordset, each holding the current row of one
 * saved query in public members. The types of the members must suit the exchange calls in
 * DoFieldExchange: Byte goes with quint8, Short with qint16 and Long with qint32.
 */
#pragma once

// Report work tables of the financial-settlement overview, the labour statistics, the accounting
// batch and the ordered pay-slip lines.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// VSEST_HODNVYUCTFIN (saved query).
class CDaoSestHodnVyuctFin : public CDaoODBCRecordset
{
public:
    explicit CDaoSestHodnVyuctFin(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // Adding a member here is not enough: it also needs its exchange call and a higher m_nFields
    // in the constructor.
    qint32 m_firma_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_uzivatel_id = 0;
    qint16 m_skupina = 0;
    qint32 m_kod = 0;
    qint32 m_hodnota_numb = 0;
};

// VSEST_CELKVYUCTFIN (saved query).
class CDaoSestCelkVyuctFin : public CDaoODBCRecordset
{
public:
    explicit CDaoSestCelkVyuctFin(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    // The same columns as in CDaoSestHodnVyuctFin except skupina, so rows here are not told apart
    // by group.
    qint32 m_firma_id = 0;
    qint16 m_kod_data = 0;
    qint32 m_uzivatel_id = 0;
    qint32 m_kod = 0;
    qint32 m_hodnota_numb = 0;
};

// VSEST_VYPL_LISTKY_SORT (saved query).
class CDaoSestVyplListkySort : public CDaoODBCRecordset
{
public:
    explicit CDaoSestVyplListkySort(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_radek = 0;
    quint8 m_typ = 0;
    QString m_text;
    qint32 m_firma_id = 0;
    qint32 m_uzivatel_id = 0;
    QString m_text_pr;
    QString m_text_ut;
    quint8 m_typ_pr = 0;
    quint8 m_typ_ut = 0;
    qint32 m_pracovnik_id = 0;
};
