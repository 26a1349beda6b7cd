// The monthly overpayment rows per organisation (STAV_MES_DAN).

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoStavMesDanHodnoty.h"
#include "db/CDaoTabulka.h"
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

// The organisation (the last key column), the kind, the fifteen amounts and the five return
// dates (a date that is not valid as NULL); the firm and the month come with each call.
struct VazbaStavMesDan
{
    template <class Pruchod, class Radek> void operator()(Pruchod& p, Radek& r) const
    {
        p("fuorg_id", r.fuorg_id);
        p("druh_org", r.druh_org);
        p("preplslv", r.preplslv);
        p("prepldan", r.prepldan);
        p("preplrok", r.preplrok);
        p("preplmes", r.preplmes);
        p("prepldansr", r.prepldansr);
        p("preplslvpo1", r.preplslvpo1);
        p("prepldanpo1", r.prepldanpo1);
        p("preplrokpo1", r.preplrokpo1);
        p("preplmespo1", r.preplmespo1);
        p("prepldansrpo1", r.prepldansrpo1);
        p("vraceno_slv", r.vraceno_slv);
        p("vraceno_dan", r.vraceno_dan);
        p("vraceno_rok", r.vraceno_rok);
        p("vraceno_mes", r.vraceno_mes);
        p("vraceno_dansr", r.vraceno_dansr);
        p("vracdat_slv", r.vracdat_slv);
        p("vracdat_dan", r.vracdat_dan);
        p("vracdat_rok", r.vracdat_rok);
        p("vracdat_mes", r.vracdat_mes);
        p("vracdat_dansr", r.vracdat_dansr);
    }
};

const auto& stavMesDan()
{
    return TabulkaRadku<CDaoStavMesDanHodnoty, VazbaStavMesDan, "STAV_MES_DAN">();
}

} // namespace

void CDaoZulpasDataPracovnik::InsertStavMesDanPrazdny(qint32 firma, const CAoObdobi& obdobi,
                                                      qint32 org, quint8 druh)
{
    CDaoStavMesDanHodnoty prazdny;
    prazdny.fuorg_id = org;
    prazdny.druh_org = druh;
    InsertStavMesDan(firma, GetObdobiKod(obdobi), prazdny);
}

void CDaoZulpasDataPracovnik::InsertStavMesDan(qint32 firma, quint16 mesic,
                                               const CDaoStavMesDanHodnoty& radek)
{
    stavMesDan().Insert(*this, {firma, mesic}, radek);
}

void CDaoZulpasDataPracovnik::UpdateStavMesDan(qint32 firma, quint16 mesic,
                                               const CDaoStavMesDanHodnoty& radek)
{
    stavMesDan().Update(*this, {firma, mesic}, radek);
}

void CDaoZulpasDataPracovnik::DeleteStavMesDan(qint32 firma, quint16 mesic,
                                               const CDaoStavMesDanHodnoty& radek)
{
    stavMesDan().Delete(*this, {firma, mesic}, radek);
}

void CDaoZulpasDataPracovnik::SaveStavMesDan(qint32 firma, quint16 mesic,
                                             const CDaoStavMesDanHodnoty& radek)
{
    CDaoStavMesDan rs(nullptr);
    if (CDaoRowMapper(*this).Count(rs, klic(firma, mesic, radek.fuorg_id)) <= 0)
        stavMesDan().Insert(*this, {firma, mesic}, radek);
    else
        stavMesDan().Update(*this, {firma, mesic}, radek);
}
