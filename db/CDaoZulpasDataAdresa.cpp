// Addresses of employees and organisations (table ADRESA).

#include "common/CAoAdresa.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoVazbaRadkuDoplnky.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/RadkyPracovnika.h"
#include "db/RadkyPracovnikaZalohou.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/PracRecordsets.h"

#include <type_traits>

namespace {

QString PismenoText(const CAoAdresa& adresa)
{
    const QChar pismeno = adresa.cisor.m_cPismeno;
    return pismeno.isNull() ? QString() : QString(pismeno);
}

// The address columns in the order the writers set them. The letter of the orientation number
// is the first character of its column.
struct VazbaAdresy
{
    template <class P, class R> void operator()(P& p, R& a) const
    {
        p("adresa_id", a.adresa_id);
        CDaoVazbaRadku::CisloKratke(p, "stat_kod", a.stat_kod);
        p("obec", a.obec);
        p("cast_obce", a.cast_obce);
        p("cisdom_typ", a.cisdom_typ);
        CDaoVazbaRadku::CisloKratke(p, "cisdom_hod", a.cisdom_hod);
        p("ulice", a.ulice);
        CDaoVazbaRadku::CisloKratke(p, "cisor_hod", a.cisor.m_wCislo);
        if constexpr (std::is_const_v<R>) {
            p("cisor_pis", PismenoText(a));
        } else {
            QString pismeno;
            p("cisor_pis", pismeno);
            a.cisor.m_cPismeno = pismeno.isEmpty() ? QChar() : pismeno.front();
        }
        p("psc", a.psc);
        p("nazev_posty", a.nazev_posty);
        p("trv_adr_prac", a.trv_adr_prac);
    }
};

const auto& adresaTabulka()
{
    return TabulkaRadku<CAoAdresa, VazbaAdresy, "ADRESA">();
}

// Inserts the address of an employee (`org` 0) or of an organisation; the other owner
// column stays NULL.
qint32 VlozAdresu(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, qint32 org,
                  const CAoAdresa& adresa)
{
    return InsertSVlastnikem<"ADRESA", VazbaAdresy>(data, firma, {pracovnik, org}, adresa);
}

} // namespace

void CDaoZulpasDataFirma::LoadAdresyPrac(qint32 firma, qint32 pracovnik,
                                         CBoOtevrenyPracovnik& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "ADRESA", "pracovnik_id", firma, pracovnik))
        return;
    NactiRadkyPracovnika<CDaoAdresa>(
        celek(), adresaTabulka(), firma, pracovnik, CistPoRadcichBezBloku(celek()),
        [&stroj](const CAoAdresa& adresa) { stroj.AddAdresa(adresa); });
}

CAoAdresa CDaoZulpasDataFirma::GetKontaktniAdresaPrac(qint32 firma, qint32 pracovnik)
{
    qint32 kontaktni = 0;
    {
        CDaoOsdata osdata(&GetDatabase());
        OpenByPracovnik(osdata, firma, pracovnik);
        if (!osdata.IsEOF())
            kontaktni = GetLongOrDefault(osdata, osdata.m_prech_adr, 0);
    }
    CDaoAdresa rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // A named contact address that no longer exists gives no address at all.
        CAoAdresa adresa = adresaTabulka().Nacti(rs);
        if (kontaktni != 0 ? adresa.adresa_id == kontaktni : adresa.trv_adr_prac)
            return adresa;
    }
    return {};
}

CAoAdresa CDaoZulpasDataFirma::LoadAdresaOrg(qint32 firma, qint32 org)
{
    CAoAdresa adresa;
    LoadAdresaOrgPolozky(firma, org, adresa);
    return adresa;
}

qint32 CDaoZulpasDataFirma::LoadAdresaOrgPolozky(qint32 firma, qint32 org, CAoAdresa& adresa)
{
    CDaoAdresa rs(&GetDatabase());
    OpenByOrg(rs, firma, org);
    if (rs.IsEOF())
        return 0;
    adresa = adresaTabulka().Nacti(rs);
    return adresa.adresa_id;
}

qint32 CDaoZulpasDataFirma::InsertAdresaPrac(qint32 firma, qint32 pracovnik,
                                             const CAoAdresa& adresa)
{
    return VlozAdresu(celek(), firma, pracovnik, 0, adresa);
}

qint32 CDaoZulpasDataFirma::InsertAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa)
{
    return VlozAdresu(celek(), firma, 0, org, adresa);
}

void CDaoZulpasDataFirma::UpdateAdresa(qint32 firma, const CAoAdresa& adresa,
                                       const CAoAdresa* precteno)
{
    adresaTabulka().Update(celek(), {firma}, adresa, precteno);
}

void CDaoZulpasDataFirma::UpdateAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa)
{
    CDaoAdresa rs(&GetDatabase());
    ZmenRadkyOrganizace(celek(), rs, adresaTabulka(), firma, org, adresa, &CAoAdresa::adresa_id,
                        QStringLiteral("adresa_id"));
}

void CDaoZulpasDataFirma::DeleteAdresa(qint32 firma, const CAoAdresa& adresa)
{
    adresaTabulka().Delete(*this, {firma}, adresa);
}

void CDaoZulpasDataFirma::DeleteAdresyPrac(qint32 firma, qint32 pracovnik)
{
    CDaoAdresa rs(&GetDatabase());
    CDaoRowMapper(*this).Delete(rs, FirmaKlic(firma, QStringLiteral("pracovnik_id"), pracovnik));
}
