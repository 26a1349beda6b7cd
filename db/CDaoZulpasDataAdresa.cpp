// Addresses of employees and organisations (table ADRESA).

#include "common/CAoAdresa.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/DataServiceHelpers.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/PracRecordsets.h"

namespace {

// The address of the recordset's current row; the letter of the orientation number is the
// first character of its column.
CAoAdresa CtiAdresu(CDaoZulpasData& data, CDaoAdresa& rs)
{
    const QChar pismeno = rs.m_cisor_pis.isEmpty() ? QChar() : rs.m_cisor_pis.front();
    return CAoAdresa(data.GetLongOrDefault(rs, rs.m_adresa_id, 0), quint16(rs.m_stat_kod),
                     rs.m_obec, rs.m_cast_obce, quint16(rs.m_cisdom_hod), rs.m_cisdom_typ,
                     rs.m_ulice, quint16(rs.m_cisor_hod), pismeno, rs.m_psc, rs.m_nazev_posty,
                     rs.m_trv_adr_prac, 0);
}

QString PismenoText(const CAoAdresa& adresa)
{
    const QChar pismeno = adresa.cisor.m_cPismeno;
    return pismeno.isNull() ? QString() : QString(pismeno);
}

// The address columns in the order the writers set them.
CDaoRowValues Sloupce(const CAoAdresa& adresa)
{
    CDaoRowValues values;
    values.Short(QStringLiteral("stat_kod"), qint16(adresa.stat_kod))
        .Text(QStringLiteral("obec"), adresa.obec)
        .Text(QStringLiteral("cast_obce"), adresa.cast_obce)
        .Byte(QStringLiteral("cisdom_typ"), adresa.cisdom_typ)
        .Short(QStringLiteral("cisdom_hod"), qint16(adresa.cisdom_hod))
        .Text(QStringLiteral("ulice"), adresa.ulice)
        .Short(QStringLiteral("cisor_hod"), qint16(adresa.cisor.m_wCislo))
        .Text(QStringLiteral("cisor_pis"), PismenoText(adresa))
        .Text(QStringLiteral("psc"), adresa.GetPsc())
        .Text(QStringLiteral("nazev_posty"), adresa.nazev_posty)
        .Bool(QStringLiteral("trv_adr_prac"), adresa.trv_adr_prac);
    return values;
}

void NastavSloupce(CDaoAdresa& rs, qint32 firma, const CAoAdresa& adresa)
{
    rs.m_firma_id = firma;
    rs.m_stat_kod = qint16(adresa.stat_kod);
    rs.m_obec = adresa.obec;
    rs.m_cast_obce = adresa.cast_obce;
    rs.m_cisdom_typ = adresa.cisdom_typ;
    rs.m_cisdom_hod = qint16(adresa.cisdom_hod);
    rs.m_ulice = adresa.ulice;
    rs.m_cisor_hod = qint16(adresa.cisor.m_wCislo);
    rs.m_cisor_pis = PismenoText(adresa);
    rs.m_psc = adresa.GetPsc();
    rs.m_nazev_posty = adresa.nazev_posty;
    rs.m_trv_adr_prac = adresa.trv_adr_prac;
}

// Inserts the address of an employee (`org` 0) or of an organisation; the other owner
// column stays NULL.
qint32 VlozAdresu(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, qint32 org,
                  const CAoAdresa& adresa)
{
    CDaoAdresa rs(&data.GetDatabase());
    return InsertRowWithId(data, rs, rs.m_adresa_id, [&] {
        NastavSloupce(rs, firma, adresa);
        NastavVlastnika(rs, rs.m_pracovnik_id, rs.m_org_id, pracovnik, org);
    });
}

} // namespace

void CDaoZulpasData::LoadAdresyPrac(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "ADRESA", "pracovnik_id", firma, pracovnik))
        return;
    CDaoAdresa rs(&GetDatabase());
    OpenByPracovnik(rs, firma, pracovnik);
    for (; !rs.IsEOF(); rs.MoveNext())
        stroj.AddAdresa(CtiAdresu(*this, rs));
}

CAoAdresa CDaoZulpasData::GetKontaktniAdresaPrac(qint32 firma, qint32 pracovnik)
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
        const bool hledana = kontaktni != 0 ? rs.m_adresa_id == kontaktni : rs.m_trv_adr_prac;
        if (hledana)
            return CtiAdresu(*this, rs);
    }
    return {};
}

CAoAdresa CDaoZulpasData::LoadAdresaOrg(qint32 firma, qint32 org)
{
    CAoAdresa adresa;
    LoadAdresaOrgPolozky(firma, org, adresa);
    return adresa;
}

qint32 CDaoZulpasData::LoadAdresaOrgPolozky(qint32 firma, qint32 org, CAoAdresa& adresa)
{
    CDaoAdresa rs(&GetDatabase());
    OpenByOrg(rs, firma, org);
    if (rs.IsEOF())
        return 0;
    adresa = CtiAdresu(*this, rs);
    return adresa.adresa_id;
}

qint32 CDaoZulpasData::InsertAdresaPrac(qint32 firma, qint32 pracovnik, const CAoAdresa& adresa)
{
    return VlozAdresu(*this, firma, pracovnik, 0, adresa);
}

qint32 CDaoZulpasData::InsertAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa)
{
    return VlozAdresu(*this, firma, 0, org, adresa);
}

void CDaoZulpasData::UpdateAdresa(qint32 firma, const CAoAdresa& adresa, const CAoAdresa* precteno)
{
    CDaoAdresa rs(&GetDatabase());
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("adresa_id"), adresa.adresa_id),
                                Sloupce(adresa), ReadColumns(precteno, Sloupce));
}

void CDaoZulpasData::UpdateAdresaOrg(qint32 firma, qint32 org, const CAoAdresa& adresa)
{
    CDaoAdresa rs(&GetDatabase());
    CDaoRowMapper(*this).Update(rs, FirmaKlic(firma, QStringLiteral("org_id"), org),
                                Sloupce(adresa));
}

void CDaoZulpasData::DeleteAdresa(qint32 firma, const CAoAdresa& adresa)
{
    CDaoAdresa rs(&GetDatabase());
    CDaoRowMapper(*this).Delete(rs,
                                FirmaKlic(firma, QStringLiteral("adresa_id"), adresa.adresa_id));
}

void CDaoZulpasData::DeleteAdresyPrac(qint32 firma, qint32 pracovnik)
{
    CDaoAdresa rs(&GetDatabase());
    CDaoRowMapper(*this).Delete(rs, FirmaKlic(firma, QStringLiteral("pracovnik_id"), pracovnik));
}
