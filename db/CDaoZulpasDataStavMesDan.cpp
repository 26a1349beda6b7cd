// The monthly overpayment rows per organisation (STAV_MES_DAN).

#include "common/CAoObdobi.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoStavMesDanHodnoty.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

CDaoRowValues klic(qint32 firma, quint16 mesic, qint32 org)
{
    return CDaoRowValues()
        .Long(QStringLiteral("[firma_id]"), firma)
        .Word(QStringLiteral("[mesic]"), mesic)
        .Long(QStringLiteral("[fuorg_id]"), org);
}

// The kind, the fifteen amounts and the five return dates (a date that is not valid as NULL).
CDaoRowValues hodnoty(const CDaoStavMesDanHodnoty& r)
{
    CDaoRowValues values;
    values.Byte(QStringLiteral("druh_org"), r.druh_org)
        .Long(QStringLiteral("preplslv"), r.preplslv)
        .Long(QStringLiteral("prepldan"), r.prepldan)
        .Long(QStringLiteral("preplrok"), r.preplrok)
        .Long(QStringLiteral("preplmes"), r.preplmes)
        .Long(QStringLiteral("prepldansr"), r.prepldansr)
        .Long(QStringLiteral("preplslvpo1"), r.preplslvpo1)
        .Long(QStringLiteral("prepldanpo1"), r.prepldanpo1)
        .Long(QStringLiteral("preplrokpo1"), r.preplrokpo1)
        .Long(QStringLiteral("preplmespo1"), r.preplmespo1)
        .Long(QStringLiteral("prepldansrpo1"), r.prepldansrpo1)
        .Long(QStringLiteral("vraceno_slv"), r.vraceno_slv)
        .Long(QStringLiteral("vraceno_dan"), r.vraceno_dan)
        .Long(QStringLiteral("vraceno_rok"), r.vraceno_rok)
        .Long(QStringLiteral("vraceno_mes"), r.vraceno_mes)
        .Long(QStringLiteral("vraceno_dansr"), r.vraceno_dansr)
        .Date(QStringLiteral("vracdat_slv"), r.vracdat_slv)
        .Date(QStringLiteral("vracdat_dan"), r.vracdat_dan)
        .Date(QStringLiteral("vracdat_rok"), r.vracdat_rok)
        .Date(QStringLiteral("vracdat_mes"), r.vracdat_mes)
        .Date(QStringLiteral("vracdat_dansr"), r.vracdat_dansr);
    return values;
}

} // namespace

void CDaoZulpasData::InsertStavMesDanPrazdny(qint32 firma, const CAoObdobi& obdobi, qint32 org,
                                             quint8 druh)
{
    CDaoStavMesDanHodnoty prazdny;
    prazdny.fuorg_id = org;
    prazdny.druh_org = druh;
    InsertStavMesDan(firma, GetObdobiKod(obdobi), prazdny);
}

void CDaoZulpasData::InsertStavMesDan(qint32 firma, quint16 mesic,
                                      const CDaoStavMesDanHodnoty& radek)
{
    CDaoStavMesDan rs(nullptr);
    CDaoRowMapper(*this).Insert(rs, klic(firma, mesic, radek.fuorg_id), hodnoty(radek));
}

void CDaoZulpasData::UpdateStavMesDan(qint32 firma, quint16 mesic,
                                      const CDaoStavMesDanHodnoty& radek)
{
    CDaoStavMesDan rs(nullptr);
    CDaoRowMapper(*this).Update(rs, klic(firma, mesic, radek.fuorg_id), hodnoty(radek));
}

void CDaoZulpasData::DeleteStavMesDan(qint32 firma, quint16 mesic,
                                      const CDaoStavMesDanHodnoty& radek)
{
    CDaoStavMesDan rs(nullptr);
    CDaoRowMapper(*this).Delete(rs, klic(firma, mesic, radek.fuorg_id));
}

void CDaoZulpasData::SaveStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek)
{
    CDaoStavMesDan rs(nullptr);
    CDaoRowMapper(*this).Save(rs, klic(firma, mesic, radek.fuorg_id), hodnoty(radek));
}
