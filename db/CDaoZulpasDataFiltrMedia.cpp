// Filters of collecting media (FILTR_MEDIA) and payment media (FILTR_PMEDIA).

#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

CAoFiltrMedia Filtr(const CDaoFiltrMedia& rs)
{
    return CAoFiltrMedia(rs.m_filtr_id, rs.m_smedium_id, rs.m_zpusob, rs.m_cislo_uctu, rs.m_varsymb,
                         rs.m_konsymb, rs.m_specsymb, rs.m_popis, rs.m_cislo_pobocky,
                         rs.m_filtr_utvar, rs.m_filtr_zdr, rs.m_filtr_divize, rs.m_filtr_str,
                         rs.m_filtr_cin, rs.m_filtr_zak, 0);
}

CAoFiltrPMedia Filtr(const CDaoFiltrPMedia& rs)
{
    return CAoFiltrPMedia(rs.m_filtr_id, rs.m_pmedium_id, rs.m_zpusob, rs.m_cislo_uctu,
                          rs.m_varsymb, rs.m_konsymb, rs.m_specsymb, rs.m_popis, rs.m_cislo_pobocky,
                          0);
}

// Every row of the opened recordset into the list.
template <class Recordset, class Zaznam> int NactiSeznam(Recordset& rs, CBoVector<Zaznam>& seznam)
{
    int pocet = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++pocet)
        seznam.Add(Filtr(rs));
    return pocet;
}

// The rows of the opened recordset into the map by filter id; `jenZakladni` skips the filters
// with a method word. A filter id met again keeps its first record.
template <class Recordset, class Zaznam>
void NactiMapu(Recordset& rs, std::map<qint32, Zaznam>& mapa, bool jenZakladni)
{
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!jenZakladni || rs.m_zpusob == 0)
            mapa.emplace(rs.m_filtr_id, Filtr(rs));
    }
}

// The texts both kinds of filter write, cut to their widths.
template <class Recordset, class Zaznam>
void TextyFiltru(CDaoRowValues& values, Recordset& rs, const Zaznam& filtr)
{
    values.Text("cislo_uctu", filtr.cislo_uctu, SirkaSloupce(rs, "cislo_uctu"))
        .Text("varsymb", filtr.varsymb, SirkaSloupce(rs, "varsymb"))
        .Text("konsymb", filtr.konsymb, SirkaSloupce(rs, "konsymb"))
        .Text("specsymb", filtr.specsymb, SirkaSloupce(rs, "specsymb"))
        .Text("popis", filtr.popis, SirkaSloupce(rs, "popis"));
}

// The columns after the key, in the order the statements write them.
CDaoRowValues Hodnoty(CDaoFiltrMedia& rs, const CAoFiltrMedia& filtr)
{
    CDaoRowValues values;
    values.Long("smedium_id", filtr.smedium_id).Long("zpusob", filtr.zpusob);
    TextyFiltru(values, rs, filtr);
    values.Long("filtr_utvar", filtr.filtr_utvar)
        .Long("filtr_zdr", filtr.filtr_zdr)
        .Long("filtr_divize", filtr.filtr_divize)
        .Long("filtr_str", filtr.filtr_str)
        .Long("filtr_cin", filtr.filtr_cin)
        .Long("filtr_zak", filtr.filtr_zak)
        .Text("cislo_pobocky", filtr.cislo_pobocky, SirkaSloupce(rs, "cislo_pobocky"));
    return values;
}

CDaoRowValues Hodnoty(CDaoFiltrPMedia& rs, const CAoFiltrPMedia& filtr)
{
    CDaoRowValues values;
    values.Long("pmedium_id", filtr.pmedium_id).Long("zpusob", filtr.zpusob);
    TextyFiltru(values, rs, filtr);
    values.Text("cislo_pobocky", filtr.cislo_pobocky, SirkaSloupce(rs, "cislo_pobocky"));
    return values;
}

CDaoRowValues KlicFiltru(qint32 firma, qint32 filtr)
{
    return CDaoRowValues().Long("firma_id", firma).Long("filtr_id", filtr);
}

template <class Recordset, class Zaznam>
qint32 VlozFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& filtr)
{
    Recordset rs(&data.GetDatabase());
    qint32 id = 0;
    VlastniRamec(data, [&] {
        CDaoRowValues key;
        id = KlicNovehoRadku(data, rs, rs.m_filtr_id, QStringLiteral("filtr_id"), firma, key);
        CDaoRowMapper(data).Insert(rs, key, Hodnoty(rs, filtr));
    });
    return id;
}

// Writes the filter into the row of the filter as loaded.
template <class Recordset, class Zaznam>
void ZmenFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& predchozi, const Zaznam& filtr)
{
    Recordset rs(nullptr);
    VlastniRamec(data, [&] {
        CDaoRowMapper(data).Update(rs, KlicFiltru(firma, predchozi.filtr_id), Hodnoty(rs, filtr));
    });
}

template <class Recordset, class Zaznam>
void SmazFiltr(CDaoZulpasData& data, qint32 firma, const Zaznam& filtr)
{
    Recordset rs(nullptr);
    VlastniRamec(data, [&] { CDaoRowMapper(data).Delete(rs, KlicFiltru(firma, filtr.filtr_id)); });
}

} // namespace

int CDaoZulpasData::LoadFiltrMediaList(qint32 firma, qint32 mediumId,
                                       CBoVector<CAoFiltrMedia>& filtry)
{
    CDaoFiltrMedia rs(&GetDatabase());
    OpenBySMedium(rs, firma, mediumId);
    return NactiSeznam(rs, filtry);
}

void CDaoZulpasData::LoadAllFiltrMedia(std::map<qint32, CAoFiltrMedia>& filtry, bool jenZakladni)
{
    filtry.clear();
    CDaoFiltrMedia rs(&GetDatabase());
    OpenByFirma(rs, MediaFirma(*this));
    NactiMapu(rs, filtry, jenZakladni);
}

qint32 CDaoZulpasData::InsertFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    return VlozFiltr<CDaoFiltrMedia>(*this, firma, filtr);
}

void CDaoZulpasData::UpdateFiltrMedia(qint32 firma, const CAoFiltrMedia& predchozi,
                                      const CAoFiltrMedia& filtr)
{
    ZmenFiltr<CDaoFiltrMedia>(*this, firma, predchozi, filtr);
}

void CDaoZulpasData::DeleteFiltrMedia(qint32 firma, const CAoFiltrMedia& filtr)
{
    SmazFiltr<CDaoFiltrMedia>(*this, firma, filtr);
}

int CDaoZulpasData::LoadFiltrPMediaList(qint32 firma, qint32 mediumId,
                                        CBoVector<CAoFiltrPMedia>& filtry)
{
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByPMedium(rs, firma, mediumId);
    return NactiSeznam(rs, filtry);
}

void CDaoZulpasData::LoadFiltrPMediaMap(qint32 mediumId, std::map<qint32, CAoFiltrPMedia>& filtry,
                                        bool jenZakladni)
{
    filtry.clear();
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByPMedium(rs, MediaFirma(*this), mediumId);
    NactiMapu(rs, filtry, jenZakladni);
}

void CDaoZulpasData::LoadAllFiltrPMedia(std::map<qint32, CAoFiltrPMedia>& filtry, bool jenZakladni)
{
    filtry.clear();
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByFirma(rs, MediaFirma(*this));
    NactiMapu(rs, filtry, jenZakladni);
}

int CDaoZulpasData::LoadFiltrPMedia(qint32 firma, qint32 filtrId, qint32* mediumId, qint32* zpusob,
                                    QString* cisloUctu, QString* varsymb, QString* konsymb,
                                    QString* specsymb, QString* popis, QString* cisloPobocky)
{
    CDaoFiltrPMedia rs(&GetDatabase());
    OpenByFiltr(rs, firma, filtrId);
    if (rs.IsEOF())
        return 0;
    const auto vystup = [](auto* cil, const auto& hodnota) {
        if (cil)
            *cil = hodnota;
    };
    vystup(mediumId, rs.m_pmedium_id);
    vystup(zpusob, rs.m_zpusob);
    vystup(cisloUctu, rs.m_cislo_uctu);
    vystup(varsymb, rs.m_varsymb);
    vystup(konsymb, rs.m_konsymb);
    vystup(specsymb, rs.m_specsymb);
    vystup(popis, rs.m_popis);
    vystup(cisloPobocky, rs.m_cislo_pobocky);
    return 1;
}

qint32 CDaoZulpasData::InsertFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    return VlozFiltr<CDaoFiltrPMedia>(*this, firma, filtr);
}

void CDaoZulpasData::UpdateFiltrPMedia(qint32 firma, const CAoFiltrPMedia& predchozi,
                                       const CAoFiltrPMedia& filtr)
{
    ZmenFiltr<CDaoFiltrPMedia>(*this, firma, predchozi, filtr);
}

void CDaoZulpasData::DeleteFiltrPMedia(qint32 firma, const CAoFiltrPMedia& filtr)
{
    SmazFiltr<CDaoFiltrPMedia>(*this, firma, filtr);
}
