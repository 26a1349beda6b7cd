#pragma once

#include "common/CAoDataCache.h"

class CDaoZulpasData;

// The look-ups that records of the common library ask for, served by the document's
// data-access object in its open firm.
class CDaoDataCache : public CAoDataCache
{
public:
    explicit CDaoDataCache(CDaoZulpasData& data) : m_data(data) {}

    QString GetUzivCiselnikText(qint32 id) const override;
    QString GetUzivCiselnikCast(qint32 id, int cast) const override;
    QString GetUzivCiselnikZkratka(qint32 id) const override;
    const CAoOrganAdresa* GetOrganAdresa(qint32 org_id) const override;

private:
    CDaoZulpasData& m_data;
};
