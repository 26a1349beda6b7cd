#pragma once

// Report work tables of the pension-insurance record sheets.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/Reldp09Radek.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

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
