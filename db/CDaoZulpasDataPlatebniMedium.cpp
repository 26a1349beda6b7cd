// Payment media (PLATEBNI_MEDIUM, listed through VYBERPLMEDIA with their report-list entries).

#include "common/CAoPlatebniMedium.h"
#include "common/TextUtils.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

constexpr qint32 kDruhLst = 3;

// The columns the table and the saved query share.
template <class Recordset> void NactiMedium(const Recordset& rs, CAoPlatebniMedium& m)
{
    m.pmedium_id = rs.m_pmedium_id;
    m.banka_id = rs.m_banka_id;
    m.info_medium = rs.m_info_medium;
    m.pol_cis1 = rs.m_pol_cis1;
    m.pol_cis2 = rs.m_pol_cis2;
    m.pol_cis3 = rs.m_pol_cis3;
    m.cislo_pobocky = rs.m_cislo_pobocky;
    m.nazev_klienta = rs.m_nazev_klienta;
    m.prideleny_kod = rs.m_prideleny_kod;
    m.pol_txt1 = rs.m_pol_txt1;
    m.pol_txt2 = rs.m_pol_txt2;
    m.pol_txt3 = rs.m_pol_txt3;
    NactiCastiSouboru(rs, m);
    m.mena = rs.m_mena;
    m.datum_predani = rs.m_datum_predani;
    m.ustav = rs.m_ustav;
}

void NactiSoubor(const QString& soubor, CAoPlatebniMedium& m)
{
    m.soubor1 = GetSubString(soubor, 0, u'\n');
    m.soubor2 = GetSubString(soubor, 1, u'\n');
}

CDaoRowValues KlicMedia(qint32 firma, qint32 medium)
{
    return CDaoRowValues().Long("firma_id", firma).Long("pmedium_id", medium);
}

} // namespace

int CDaoZulpasData::LoadPlatebniMedium(CAoPlatebniMedium& medium)
{
    CDaoPlatebniMedium rs(&GetDatabase());
    OpenByPMedium(rs, MediaFirma(*this), medium.pmedium_id);
    if (rs.IsEOF())
        return 0;
    NactiMedium(rs, medium);
    QString soubor = medium.GetSouborText();
    ReadMediumLst(medium.pmedium_id, &medium.nazev, &soubor, &medium.exp_cesta, kDruhLst);
    NactiSoubor(soubor, medium);
    return 1;
}

void CDaoZulpasData::LoadPlatebniMedia(std::map<qint32, CAoPlatebniMedium>& media)
{
    media.clear();
    CDaoVyberPLMedia rs(&GetDatabase());
    OpenVyberByUzivatel(rs, MediaFirma(*this), MediaUzivatel(*this),
                        QStringLiteral("trideni, nazev, kod_lst"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPlatebniMedium medium;
        NactiMedium(rs, medium);
        medium.nazev = rs.m_nazev;
        medium.exp_cesta = rs.m_exp_cesta;
        NactiSoubor(rs.m_soubor, medium);
        media.emplace(medium.pmedium_id, medium);
    }
}

qint32 CDaoZulpasData::InsertPlatebniMedium(const CAoPlatebniMedium& m)
{
    CDaoPlatebniMedium rs(&GetDatabase());
    const auto fill = [&] {
        rs.m_banka_id = m.banka_id;
        rs.m_cislo_pobocky = Orizni(rs, "cislo_pobocky", m.cislo_pobocky);
        rs.m_datum_predani = m.datum_predani;
        rs.m_firma_id = MediaFirma(*this);
        rs.m_info_medium = m.info_medium;
        rs.m_mena = Orizni(rs, "mena", m.mena);
        rs.m_nazev_klienta = Orizni(rs, "nazev_klienta", m.nazev_klienta);
        rs.m_pol_cis1 = m.pol_cis1;
        rs.m_pol_cis2 = m.pol_cis2;
        rs.m_pol_cis3 = m.pol_cis3;
        rs.m_pol_txt1 = Orizni(rs, "pol_txt1", m.pol_txt1);
        rs.m_pol_txt2 = Orizni(rs, "pol_txt2", m.pol_txt2);
        rs.m_pol_txt3 = Orizni(rs, "pol_txt3", m.pol_txt3);
        rs.m_prideleny_kod = Orizni(rs, "prideleny_kod", m.prideleny_kod);
        ZapisCastiSouboru(rs, m);
        rs.m_ustav = Orizni(rs, "ustav", m.ustav);
    };
    return VlozMedium(*this, rs, rs.m_pmedium_id, QStringLiteral("pmedium_id"), fill, m.nazev,
                      m.GetSouborText(), m.exp_cesta, kDruhLst);
}

void CDaoZulpasData::UpdatePlatebniMedium(const CAoPlatebniMedium& m)
{
    CDaoPlatebniMedium rs(nullptr);
    CDaoRowValues values;
    values.Long("banka_id", m.banka_id)
        .Text("cislo_pobocky", m.cislo_pobocky, SirkaSloupce(rs, "cislo_pobocky"))
        .Text("nazev_klienta", m.nazev_klienta, SirkaSloupce(rs, "nazev_klienta"))
        .Text("prideleny_kod", m.prideleny_kod, SirkaSloupce(rs, "prideleny_kod"))
        .Short("soubor_start", m.soubor_start)
        .Short("soubor_stop", m.soubor_stop)
        .Short("soubor_next", m.soubor_next)
        .Short("datum_predani", m.datum_predani)
        .Text("ustav", m.ustav, SirkaSloupce(rs, "ustav"))
        .Long("info_medium", m.info_medium)
        .Byte("pol_cis1", m.pol_cis1)
        .Byte("pol_cis2", m.pol_cis2)
        .Byte("pol_cis3", m.pol_cis3)
        .Text("pol_txt1", m.pol_txt1, SirkaSloupce(rs, "pol_txt1"))
        .Text("pol_txt2", m.pol_txt2, SirkaSloupce(rs, "pol_txt2"))
        .Text("pol_txt3", m.pol_txt3, SirkaSloupce(rs, "pol_txt3"));
    HodnotyCastiSouboru(values, rs, m);
    values.Text("mena", m.mena, SirkaSloupce(rs, "mena"));
    VlastniRamec(*this, [&] {
        CDaoRowMapper(*this).Update(rs, KlicMedia(MediaFirma(*this), m.pmedium_id), values);
        RenameMediumLst(m.pmedium_id, m.nazev, m.GetSouborText(), m.exp_cesta, kDruhLst);
    });
}

void CDaoZulpasData::DeletePlatebniMedium(qint32 mediumId)
{
    const qint32 firma = MediaFirma(*this);
    CDaoRowMapper mapper(*this);
    VlastniRamec(*this, [&] {
        DeleteMediumLst(mediumId, kDruhLst);
        CDaoDetailMedia detail(nullptr);
        mapper.Delete(detail, KlicMedia(firma, mediumId));
        CDaoFiltrPMedia filtry(nullptr);
        mapper.Delete(filtry, KlicMedia(firma, mediumId));
        CDaoPlatebniMedium medium(nullptr);
        mapper.Delete(medium, KlicMedia(firma, mediumId));
    });
}
