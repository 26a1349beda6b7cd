#pragma once

// Report work tables of the insurance overviews, notices, registers and sickness benefits.

#include "db/CDaoODBCRecordset.h"
#include "db/recordsets/ZsestDaneRecordsets.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// VSEST_SOCIAL (saved query).
class CDaoSestSocialR08 : public CDaoSestSocial
{
public:
    explicit CDaoSestSocialR08(CDaoODBCDatabase* database);
    QString GetDefaultSQL() const override;
    // The work table's columns, then the view's own.
    void DoFieldExchange(CDaoFieldExchange& fx) override;

    quint8 m_max_vymzakl = 0;
    qint32 m_sum_prijem = 0;
    qint32 m_pojsum_org = 0;
    qint32 m_pojsum_zam = 0;
};
