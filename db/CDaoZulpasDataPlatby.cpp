// Payment configuration of the firm (PLATBY_KONFIG) and of its units (PLATBY_UTVARY).

#include "common/CAoBankSpojeni.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/PlatbyKody.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/MediaSluzby.h"
#include "db/recordsets/MediaRecordsets.h"

namespace {

// A configuration row of the firm (utvar 0) or of a unit, the ids NULL read as 0.
struct Platba
{
    // The field order is part of the contract: the Insert and Update methods below fill this
    // struct by position in braces, so a moved or added field shifts their values without a type
    // error among the neighbouring qint32 ids.
    quint8 zpusob = 0;
    qint16 splatDny = 0;
    qint16 priorita = 0;
    qint32 bspoj = 0;
    qint32 org = 0;
    qint32 zdr = 0;
    qint32 str = 0;
    qint32 cin = 0;
    qint32 zak = 0;
    quint16 kod = 0;
    // Stays last so that the braces of a firm row can end at the code and leave the unit at 0.
    qint32 utvar = 0;
};

// The one list of value columns shared by both tables; a column added here reaches reading and
// writing of both. R is deduced, so the same list can serve a const row as well as one being
// filled.
template <class P, class R> void VazbaHodnotPlatby(P& p, R& r)
{
    p("platba_zpusob", r.zpusob);
    p("splat_dny", r.splatDny);
    p("platba_priorita", r.priorita);
    p("bspoj_id", r.bspoj);
    p("org_id", r.org);
    p("ucetni_zdr", r.zdr);
    p("ucetni_str", r.str);
    p("ucetni_cin", r.cin);
    p("ucetni_zak", r.zak);
}

// Puts the code before the shared values. The unit is not named here, so it is neither read from
// nor written to the firm's table.
struct VazbaPlatbyFirmy
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("platba_kod", r.kod);
        VazbaHodnotPlatby(p, r);
    }
};

// Names the unit and the code first: a unit has one row for each payment code, so neither
// identifies a row alone.
struct VazbaPlatbyUtvaru
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("utvar_id", r.utvar);
        p("platba_kod", r.kod);
        VazbaHodnotPlatby(p, r);
    }
};

// The firm id is in neither binding; callers pass it beside the row, as {firma}.
const auto& platbyFirmy()
{
    return TabulkaRadku<Platba, VazbaPlatbyFirmy, "PLATBY_KONFIG">();
}

const auto& platbyUtvaru()
{
    return TabulkaRadku<Platba, VazbaPlatbyUtvaru, "PLATBY_UTVARY">();
}

// Copies a loaded row into the given outputs.
void VystupyRadku(const Platba& r, quint8* zpusob, qint16* splatDny, qint16* priorita,
                  qint32* bspojId, qint32* orgId, qint32* zdr, qint32* str, qint32* cin,
                  qint32* zak)
{
    // The code and the unit have no output here, because the callers of both Load methods supplied
    // them as the search key.
    Vystup(zpusob, r.zpusob);
    Vystup(splatDny, r.splatDny);
    Vystup(priorita, r.priorita);
    Vystup(bspojId, r.bspoj);
    Vystup(orgId, r.org);
    Vystup(zdr, r.zdr);
    Vystup(str, r.str);
    Vystup(cin, r.cin);
    Vystup(zak, r.zak);
}

// The loaded entry of a row; the paying connection and its texts are the caller's.
CAoPlatbaKonfig Zaznam(const Platba& r)
{
    // Leaves out the connection, the code and the unit, so a caller that needs them has to keep
    // the row itself.
    CAoPlatbaKonfig platba;
    platba.platba_zpusob = r.zpusob;
    platba.splat_dny = r.splatDny;
    // The stored number is signed and the entry's is not: 3 stays 3, while -1 would turn into
    // 65535.
    platba.platba_priorita = quint16(r.priorita);
    platba.org_id = r.org;
    platba.ucetni_zdr = r.zdr;
    platba.ucetni_str = r.str;
    platba.ucetni_cin = r.cin;
    platba.ucetni_zak = r.zak;
    return platba;
}

// The row's own paying connection with its account texts (empty when it does not exist).
void SpojeniRadku(CDaoZulpasData& data, qint32 firma, const Platba& r, CAoPlatbaKonfig& platba)
{
    // The id is set before the lookup, so it stays in the entry even when no such connection is
    // found and the texts remain empty.
    platba.bspoj_id = r.bspoj;
    CAoBankSpojeni spojeni;
    // Id 0 means that the row names no connection, and no query is made for it.
    if (platba.bspoj_id != 0 && data.LoadBankSpoj(firma, platba.bspoj_id, &spojeni) == 1) {
        platba.ustav = spojeni.ustav;
        platba.ucet = spojeni.ucet;
    }
}

// Inserts the row, or updates the row of its key, in a scope of its own.
template <class Tabulka>
void ZapisPlatbu(CDaoZulpasData& data, const Tabulka& tabulka, bool vlozit, qint32 firma,
                 const Platba& platba)
{
    // When InsertPlatbaUtvar runs from InsertPlatbyUtvar, this scope opens inside the one that
    // method holds around all its rows.
    VlastniRamec(data, [&] {
        if (vlozit)
            tabulka.Insert(data, {firma}, platba);
        else
            tabulka.Update(data, {firma}, platba);
    });
}

} // namespace

void CDaoZulpasDataMedia::InsertPlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob,
                                             qint16 splatDny, qint16 priorita, qint32 bspojId,
                                             qint32 orgId, qint32 zdr, qint32 str, qint32 cin,
                                             qint32 zak)
{
    // The values go in the field order of Platba. The last four accounting ids share one type, so
    // the compiler would not notice two of them swapped.
    ZapisPlatbu(celek(), platbyFirmy(), true, firma,
                {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak, kod});
}

// Hands down a complete row, so a caller that changes one value has to supply the others as they
// stand, for instance from LoadPlatbaKonfig.
void CDaoZulpasDataMedia::UpdatePlatbaKonfig(qint32 firma, quint16 kod, quint8 zpusob,
                                             qint16 splatDny, qint16 priorita, qint32 bspojId,
                                             qint32 orgId, qint32 zdr, qint32 str, qint32 cin,
                                             qint32 zak)
{
    ZapisPlatbu(celek(), platbyFirmy(), false, firma,
                {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak, kod});
}

// Gives the values as stored: a payment from the main account is not resolved to that account
// here, as LoadPlatbyKonfig does it.
int CDaoZulpasDataMedia::LoadPlatbaKonfig(qint32 firma, quint16 kod, quint8* zpusob,
                                          qint16* splatDny, qint16* priorita, qint32* bspojId,
                                          qint32* orgId, qint32* zdr, qint32* str, qint32* cin,
                                          qint32* zak)
{
    CDaoPlatbyKonfig rs(&GetDatabase());
    OpenByPlatbaKod(rs, firma, kod);
    // Leaves before any output is written, so after a result of 0 the caller's variables hold what
    // they held before.
    if (rs.IsEOF())
        return 0;
    VystupyRadku(platbyFirmy().Nacti(rs), zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin,
                 zak);
    return 1;
}

void CDaoZulpasDataMedia::InsertPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob,
                                            qint16 splatDny, qint16 priorita, qint32 bspojId,
                                            qint32 orgId, qint32 zdr, qint32 str, qint32 cin,
                                            qint32 zak)
{
    // Here the braces run one value further than for the firm, to the unit.
    ZapisPlatbu(celek(), platbyUtvaru(), true, firma,
                {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak, kod, utvar});
}

// Gives the unit the same values under each code of kPlatbyKody. It only inserts; rows the unit
// already has are removed by DeletePlatbyUtvar, not here.
void CDaoZulpasDataMedia::InsertPlatbyUtvar(qint32 firma, qint32 utvar, quint8 zpusob,
                                            qint16 splatDny, qint16 priorita, qint32 bspojId,
                                            qint32 orgId, qint32 zdr, qint32 str, qint32 cin,
                                            qint32 zak)
{
    // The sixteen rows commit together.
    VlastniRamec(celek(), [&] {
        for (const CAoPlatbaKod& platba : kPlatbyKody)
            InsertPlatbaUtvar(firma, utvar, platba.kod, zpusob, splatDny, priorita, bspojId, orgId,
                              zdr, str, cin, zak);
    });
}

void CDaoZulpasDataMedia::UpdatePlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8 zpusob,
                                            qint16 splatDny, qint16 priorita, qint32 bspojId,
                                            qint32 orgId, qint32 zdr, qint32 str, qint32 cin,
                                            qint32 zak)
{
    ZapisPlatbu(celek(), platbyUtvaru(), false, firma,
                {zpusob, splatDny, priorita, bspojId, orgId, zdr, str, cin, zak, kod, utvar});
}

void CDaoZulpasDataMedia::DeletePlatbyUtvar(qint32 firma, qint32 utvar)
{
    // The key stops before the payment code, so the unit's rows of all codes go at once.
    VlastniRamec(celek(), [&] { platbyUtvaru().DeletePodle(celek(), {firma, utvar}); });
}

// Returns 0 when the unit has no row for the code and does not fall back to the firm's row; that
// choice is left to the caller.
int CDaoZulpasDataMedia::LoadPlatbaUtvar(qint32 firma, qint32 utvar, quint16 kod, quint8* zpusob,
                                         qint16* splatDny, qint16* priorita, qint32* bspojId,
                                         qint32* orgId, qint32* zdr, qint32* str, qint32* cin,
                                         qint32* zak)
{
    CDaoPlatbyUtvary rs(&GetDatabase());
    OpenByUtvarPlatba(rs, firma, utvar, kod);
    if (rs.IsEOF())
        return 0;
    VystupyRadku(platbyUtvaru().Nacti(rs), zpusob, splatDny, priorita, bspojId, orgId, zdr, str,
                 cin, zak);
    return 1;
}

// Rebuilds the whole configuration: the main account is found first because rows of both tables
// may refer to it, then the firm's rows are set, then those of the units.
void CDaoZulpasDataMedia::LoadPlatbyKonfig(CBoPlatbyKonfig& konfig)
{
    konfig.Clear();
    const qint32 firma = MediaFirma(celek());
    // The firm's main account: the first connection of its own organisation.
    CAoBankSpojeni hlavni;
    const qint32 firmaOrg = MediaFirmaOrg(celek());
    // A firm without an organisation of its own gets id 0 and empty account texts, without a
    // query.
    const qint32 hlavniId = firmaOrg != 0 ? LoadBankSpojOrg(firma, firmaOrg, &hlavni) : 0;

    CDaoPlatbyKonfig firmy(&GetDatabase());
    OpenByFirma(firmy, firma);
    for (; !firmy.IsEOF(); firmy.MoveNext()) {
        // The raw row is kept beside the entry, since SpojeniRadku needs its connection id and
        // SetPlatbaFirmy its code, and Zaznam copies neither.
        const Platba radek = platbyFirmy().Nacti(firmy);
        CAoPlatbaKonfig platba = Zaznam(radek);
        // The main account wins over any connection id stored in the row: with 12 stored and a
        // main account of id 5, the entry gets 5.
        if (platba.platba_zpusob == kPlatbaZHlavnihoUctu) {
            platba.bspoj_id = hlavniId;
            platba.ustav = hlavni.ustav;
            platba.ucet = hlavni.ucet;
        } else {
            SpojeniRadku(celek(), firma, radek, platba);
        }
        konfig.SetPlatbaFirmy(radek.kod, platba);
    }

    CDaoPlatbyUtvary utvary(&GetDatabase());
    OpenByFirma(utvary, firma);
    for (; !utvary.IsEOF(); utvary.MoveNext()) {
        const Platba radek = platbyUtvaru().Nacti(utvary);
        // The entry is built before the test below because the test reads it. All four values must
        // defer: a row with org_id 7 is kept even if the other three follow the firm.
        CAoPlatbaKonfig platba = Zaznam(radek);
        // A row that defers everything to the firm adds nothing.
        if (platba.platba_zpusob == kPlatbaPodleFirmy && platba.splat_dny == kPlatbaPodleFirmy &&
            platba.platba_priorita == kPlatbaPodleFirmy && platba.org_id == 0)
            continue;
        if (platba.platba_zpusob == kPlatbaZHlavnihoUctu)
            platba.bspoj_id = hlavniId;
        else
            SpojeniRadku(celek(), firma, radek, platba);
        // A kept row is passed on as it is, including values that still say to follow the firm;
        // they are not replaced by the firm's here.
        konfig.SetPlatbaUtvaru(radek.kod, radek.utvar, platba);
    }
}
