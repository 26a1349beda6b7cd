/*
 * Declares the budget recordset, whose public members are the buffer that DoFieldExchange links to
 * the table columns.
 */
#pragma once

// The budget table of the firm's cost objects.

#include "db/CDaoODBCRecordset.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// STRED_ROZPOCET: one budget entry of one cost object of a firm.
class CDaoStredRozpocet : public CDaoODBCRecordset
{
public:
    explicit CDaoStredRozpocet(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    qint32 m_firma_id = 0;
    qint32 m_rozpocet_id = 0;
    qint32 m_strcinzak_id = 0;
    // Separate from m_druh below; both are quint8, so swapping them would still compile.
    quint8 m_strcinzak_druh = 0;
    qint16 m_rok = 0;
    COleDateTime m_datum;
    quint8 m_druh = 0;
    qint16 m_zmena_kod = 0;
    // Fifteen single members, not an array, so access by number needs a mapping written by hand.
    // Numbering starts at 1.
    qint32 m_rozp_data1 = 0;
    qint32 m_rozp_data2 = 0;
    qint32 m_rozp_data3 = 0;
    qint32 m_rozp_data4 = 0;
    qint32 m_rozp_data5 = 0;
    qint32 m_rozp_data6 = 0;
    qint32 m_rozp_data7 = 0;
    qint32 m_rozp_data8 = 0;
    qint32 m_rozp_data9 = 0;
    qint32 m_rozp_data10 = 0;
    qint32 m_rozp_data11 = 0;
    qint32 m_rozp_data12 = 0;
    qint32 m_rozp_data13 = 0;
    qint32 m_rozp_data14 = 0;
    qint32 m_rozp_data15 = 0;
    QString m_poznamka;
};
