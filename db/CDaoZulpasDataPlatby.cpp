// Payment configuration of the firm (PLATBY_KONFIG) and of its units (PLATBY_UTVARY).

#include "common/CAoBankSpojeni.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/PlatbyKody.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// The values of a configuration row, in the order the statements write them.
struct Platba
{
    quint8 zpusob;
    qint16 splatDny;
    qint16 priorita;
    qint32 bspoj;
    qint32 org;
    qint32 zdr;
    qint32 str;
    qint32 cin;
    qint32 zak;

    CDaoRowValues Hodnoty() const
    {
        CDaoRowValues values;
        values.Byte("platba_zpusob", zpusob)
            .Short("splat_dny", splatDny)
            .Short("platba_priorita", priorita)
            .Long("bspoj_id", bspoj)
            .Long("org_id", org)
            .Long("ucetni_zdr", zdr)
            .Long("ucetni_str", str)
            .Long("ucetni_cin", cin)
            .Long("ucetni_zak", zak);
        return values;
    }
};

CDaoRowValues KlicFirmy(qint32 firma, quint16 kod)
{
    CDaoRowValues key;
    key.Long("firma_id", firma).Word("platba_kod", kod);
    return key;
}

CDaoRowValues KlicUtvaru(qint32 firma, qint32 utvar, quint16 kod)
{
    CDaoRowValues key;
    key.Long("firma_id", firma).Long("utvar_id", utvar).Word("platba_kod", kod);
    return key;
}

template <class T> void Vystup(T* vystup, T hodnota)
{
    if (vystup)
        *vystup = hodnota;
}

// Copies a loaded row into the given outputs; the ids NULL as 0.
template <class Recordset>
void VystupyRadku(CDaoZulpasData& data, Recordset& rs, quint8* zpusob, qint16* splatDny,
                  qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str,
                  qint32* cin, qint32* zak)
{
    Vystup(zpusob, rs.m_platba_zpusob);
    Vystup(splatDny, rs.m_splat_dny);
    Vystup(priorita, rs.m_platba_priorita);
    Vystup(bspojId, data.GetLongOrDefault(rs, rs.m_bspoj_id, 0));
    Vystup(orgId, data.GetLongOrDefault(rs, rs.m_org_id, 0));
    Vystup(zdr, data.GetLongOrDefault(rs, rs.m_ucetni_zdr, 0));
    Vystup(str, data.GetLongOrDefault(rs, rs.m_ucetni_str, 0));
    Vystup(cin, data.GetLongOrDefault(rs, rs.m_ucetni_cin, 0));
    Vystup(zak, data.GetLongOrDefault(rs, rs.m_ucetni_zak, 0));
}

// The loaded entry of a row; the paying connection and its texts are the caller's.
template <class Recordset> CAoPlatbaKonfig Zaznam(CDaoZulpasData& data, Recordset& rs)
{
    CAoPlatbaKonfig platba;
    platba.platba_zpusob = rs.m_platba_zpusob;
    platba.splat_dny = rs.m_splat_dny;
    platba.platba_priorita = quint16(rs.m_platba_priorita);
    platba.org_id = data.GetLongOrDefault(rs, rs.m_org_id, 0);
    platba.ucetni_zdr = data.GetLongOrDefault(rs, rs.m_ucetni_zdr, 0);
    platba.ucetni_str = data.GetLongOrDefault(rs, rs.m_ucetni_str, 0);
    platba.ucetni_cin = data.GetLongOrDefault(rs, rs.m_ucetni_cin, 0);
    platba.ucetni_zak = data.GetLongOrDefault(rs, rs.m_ucetni_zak, 0);
    return platba;
}

// The row's own paying connection with its account texts (empty when it does not exist).
template <class Recordset>
void SpojeniRadku(CDaoZulpasData& data, qint32 firma, Recordset& rs, CAoPlatbaKonfig& platba)
{
    platba.bspoj_id = data.GetLongOrDefault(rs, rs.m_bspoj_id, 0);
    CAoBankSpojeni spojeni;
    if (platba.bspoj_id != 0 && data.LoadBankSpoj(firma, platba.bspoj_id, &spojeni) == 1) {
        platba.ustav = spojeni.ustav;
        platba.ucet = spojeni.ucet;
    }
}

// Inserts the row with the key, or updates the row of the key, in a scope of its own.
template <class Recordset>
void ZapisPlatbu(CDaoZulpasData& data, bool vlozit, const CDaoRowValues& key, const Platba& platba)
{
    Recordset rs(nullptr);
    VlastniRamec(data, [&] {
        CDaoRowMapper mapper(data);
        if (vlozit)
            mapper.Insert(rs, key, platba.Hodnoty());
        else
            mapper.Update(rs, key, platba.Hodnoty());
    });
}

} // namespace

void CDaoZulpasData::InsertPlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                                        qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr,
                                        qint32 str, qint32 cin, qint32 zak)
{
    ZapisPlatbu<CDaoPlatbyKonfig>(*this, true, KlicFirmy(firma, kod),
                                  {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak});
}

void CDaoZulpasData::UpdatePlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob, qint16 splatDny,
                                        qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr,
                                        qint32 str, qint32 cin, qint32 zak)
{
    ZapisPlatbu<CDaoPlatbyKonfig>(*this, false, KlicFirmy(firma, kod),
                                  {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak});
}

int CDaoZulpasData::LoadPlatbaKonfig(qint32 firma, quint16 kod, quint8* zpusob, qint16* splatDny,
                                     qint16* priorita, qint32* bspojId, qint32* orgId, qint32* zdr,
                                     qint32* str, qint32* cin, qint32* zak)
{
    CDaoPlatbyKonfig rs(&GetDatabase());
    OpenByPlatbaKod(rs, firma, kod);
    if (rs.IsEOF())
        return 0;
    VystupyRadku(*this, rs, zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak);
    return 1;
}

void CDaoZulpasData::InsertPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob,
                                       qint16 splatDny, qint16 priorita, qint32 bspojId,
                                       qint32 orgId, qint32 zdr, qint32 str, qint32 cin, qint32 zak)
{
    ZapisPlatbu<CDaoPlatbyUtvary>(*this, true, KlicUtvaru(firma, utvar, kod),
                                  {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak});
}

void CDaoZulpasData::InsertPlatbyUtvar(qint32 firma, qint32 utvar, quint8 zpusob, qint16 splatDny,
                                       qint16 priorita, qint32 bspojId, qint32 orgId, qint32 zdr,
                                       qint32 str, qint32 cin, qint32 zak)
{
    // The sixteen rows commit together.
    VlastniRamec(*this, [&] {
        for (const CAoPlatbaKod& platba : kPlatbyKody)
            InsertPlatbaUtvar(firma, utvar, platba.kod, zpusob, splatDny, priorita, bspojId, orgId,
                              zdr, str, cin, zak);
    });
}

void CDaoZulpasData::UpdatePlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob,
                                       qint16 splatDny, qint16 priorita, qint32 bspojId,
                                       qint32 orgId, qint32 zdr, qint32 str, qint32 cin, qint32 zak)
{
    ZapisPlatbu<CDaoPlatbyUtvary>(*this, false, KlicUtvaru(firma, utvar, kod),
                                  {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak});
}

void CDaoZulpasData::DeletePlatbyUtvar(qint32 firma, qint32 utvar)
{
    CDaoPlatbyUtvary rs(nullptr);
    VlastniRamec(*this, [&] {
        CDaoRowMapper(*this).Delete(
            rs, CDaoRowValues().Long("firma_id", firma).Long("utvar_id", utvar));
    });
}

int CDaoZulpasData::LoadPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8* zpusob,
                                    qint16* splatDny, qint16* priorita, qint32* bspojId,
                                    qint32* orgId, qint32* zdr, qint32* str, qint32* cin,
                                    qint32* zak)
{
    CDaoPlatbyUtvary rs(&GetDatabase());
    OpenByUtvarPlatba(rs, firma, utvar, kod);
    if (rs.IsEOF())
        return 0;
    VystupyRadku(*this, rs, zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak);
    return 1;
}

void CDaoZulpasData::LoadPlatbyKonfig(CBoPlatbyKonfig& konfig)
{
    konfig.Clear();
    const qint32 firma = MediaFirma(*this);
    // The firm's main account: the first connection of its own organisation.
    CAoBankSpojeni hlavni;
    const qint32 firmaOrg = MediaFirmaOrg(*this);
    const qint32 hlavniId = firmaOrg != 0 ? LoadBankSpojOrg(firma, firmaOrg, &hlavni) : 0;

    CDaoPlatbyKonfig firmy(&GetDatabase());
    OpenByFirma(firmy, firma);
    for (; !firmy.IsEOF(); firmy.MoveNext()) {
        CAoPlatbaKonfig platba = Zaznam(*this, firmy);
        if (platba.platba_zpusob == kPlatbaZHlavnihoUctu) {
            platba.bspoj_id = hlavniId;
            platba.ustav = hlavni.ustav;
            platba.ucet = hlavni.ucet;
        } else {
            SpojeniRadku(*this, firma, firmy, platba);
        }
        konfig.SetPlatbaFirmy(quint16(firmy.m_platba_kod), platba);
    }

    CDaoPlatbyUtvary utvary(&GetDatabase());
    OpenByFirma(utvary, firma);
    for (; !utvary.IsEOF(); utvary.MoveNext()) {
        CAoPlatbaKonfig platba = Zaznam(*this, utvary);
        // A row that defers everything to the firm adds nothing.
        if (platba.platba_zpusob == kPlatbaPodleFirmy && platba.splat_dny == kPlatbaPodleFirmy &&
            platba.platba_priorita == kPlatbaPodleFirmy && platba.org_id == 0)
            continue;
        if (platba.platba_zpusob == kPlatbaZHlavnihoUctu)
            platba.bspoj_id = hlavniId;
        else
            SpojeniRadku(*this, firma, utvary, platba);
        konfig.SetPlatbaUtvaru(quint16(utvary.m_platba_kod), utvary.m_utvar_id, platba);
    }
}
