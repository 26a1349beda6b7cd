/*
 * Extends the CDaoSestSocial recordset to read the saved query VSEST_SOCIAL, which adds four
 * columns.
 */
#include "db/recordsets/ZsestPojisteniRecordsets.h"

#include "db/CDaoFieldExchange.h"

CDaoSestSocialR08::CDaoSestSocialR08(CDaoODBCDatabase* database) : CDaoSestSocial(database)
{
    // Replaces the base constructor's count: the inherited columns plus the four bound below.
    m_nFields = 34;
    m_nDefaultType = dbOpenDynaset;
}

QString CDaoSestSocialR08::GetDefaultSQL() const
{
    return QStringLiteral("[VSEST_SOCIAL]");
}

void CDaoSestSocialR08::DoFieldExchange(CDaoFieldExchange& fx)
{
    CDaoSestSocial::DoFieldExchange(fx);
    fx.Byte("max_vymzakl", m_max_vymzakl);
    fx.Long("sum_prijem", m_sum_prijem);
    fx.Long("pojsum_org", m_pojsum_org);
    fx.Long("pojsum_zam", m_pojsum_zam);
}
