/*
 * Accumulates amounts, dates and periods in the settlement rows, and derives the figures to write
 * without changing the row. A date's status steers the updates: a correction's dates start valid
 * and freeze once empty, while the header's period starts null and opens with its first month.
 */
#include "db/recordsets/CAoDpzvVety.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <algorithm>

namespace {

// Returns 64 bits, so the sums of 32-bit amounts in both GetOdvod methods cannot overflow.
qint64 dpzvKladne(qint64 x)
{
    return std::max<qint64>(x, 0);
}

} // namespace

COleDateTime DpzvNulovyDatum()
{
    return InitDatumFromDate(0.0);
}

void DpzvOpravDatum(COleDateTime& ulozeny, const COleDateTime& novy)
{
    if (ulozeny.GetStatus() == COleDateTime::valid)
        ulozeny = novy;
}

// Each amount is floored before the sum, not the result: 1000, -200 and 0 less 300 give 700, and a
// large kc_dpzi05 can still make it negative.
qint64 CAoDpzvS2VetaO::GetOdvod() const
{
    return dpzvKladne(kc_dpzi01) + dpzvKladne(kc_dpzi04) + dpzvKladne(kc_dpzi07) -
           dpzvKladne(kc_dpzi05);
}

void CAoDpzvVetaOpravy::PridejOpravu(const COleDateTime& puvodni, const COleDateTime& dodatecne,
                                     qint32 castka)
{
    if (castka == 0)
        return;
    // The last non-zero correction sets the dates, whatever their order; after an empty one the
    // amounts still add up.
    DpzvOpravDatum(d_puvsraz, puvodni);
    DpzvOpravDatum(d_dodsraz, dodatecne);
    kc_castka += castka;
}

qint64 CAoDpzv2VetaO::GetOdvod() const
{
    return dpzvKladne(kc_dpzi02) + dpzvKladne(kc_dpzi04) - dpzvKladne(kc_dpzi05) -
           dpzvKladne(kc_dpzi05a) - dpzvKladne(kc_dpzi06) + dpzvKladne(kc_dpzi07);
}

CAoDpzv2VetaD::CAoDpzv2VetaD(const DpzvKlice::keyDpzvG& k)
    : fuorg_id(k.fuorg_id), vyuctgr(k.vyuctgr), zdobd_od(InitDatumNull()), zdobd_do(InitDatumNull())
{
}

void CAoDpzv2VetaD::PridejMesic(quint16 mesic, qint32 castka0, qint32 castka1)
{
    const CAoObdobi obdobi = ObdobiFromKod(mesic);
    const COleDateTime prvni = InitDatum(obdobi.rok, obdobi.mesic, 1);
    const COleDateTime posledni =
        InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
    // The period widens even when both amounts are zero; March, then January of one year gives 1
    // January to 31 March.
    if (zdobd_od.GetStatus() != COleDateTime::valid || prvni < zdobd_od)
        zdobd_od = prvni;
    if (zdobd_do.GetStatus() != COleDateTime::valid || posledni > zdobd_do)
        zdobd_do = posledni;
    const quint8 m = GetMesicFromKod(mesic);
    // Each call counts one more, so a repeated call for the same employee and month counts twice.
    if (m > 0 && m <= 12 && (castka0 > 0 || castka1 > 0))
        ++poc_zam[m - 1];
}

void CAoDpzv2VetaD::PridejCastky(quint16 mesic, qint32 castka0, qint32 castka1)
{
    if (GetMesicFromKod(mesic) == 0)
        return;
    if (castka0 > 0)
        kc_dpzi04 += castka0;
    if (castka1 > 0)
        kc_dpzi4a += castka1;
}

CAoDpzv2VetaC& CAoDpzv2VetaC::operator=(const CAoDpzv2VetaC& jina)
{
    if (this == &jina)
        return *this;
    fuorg_id = jina.fuorg_id;
    vyuctgr = jina.vyuctgr;
    k_stat = jina.k_stat.left(20);
    prijmeni = jina.prijmeni.left(50);
    jmeno = jina.jmeno.left(50);
    naz_obce = jina.naz_obce.left(50);
    ulice = jina.ulice.left(50);
    c_pop_or = jina.c_pop_or.left(20);
    psc = jina.psc.left(20);
    d_naroz = jina.d_naroz;
    dic = jina.dic.left(50);
    rod_c = jina.rod_c.left(20);
    c_pasu = jina.c_pasu.left(50);
    mes_zuct = jina.mes_zuct;
    kc_prijmy = jina.kc_prijmy;
    kc_pojistne = jina.kc_pojistne;
    kc_zakldane = jina.kc_zakldane;
    kc_zalohy = jina.kc_zalohy;
    return *this;
}

std::pair<qint32, qint32> CAoDpzv2VetaG::GetZapisPreplatky() const
{
    // The total is kept: -300 and 500 give 0 and 200, -500 and 300 give -200 and 0.
    if (uhrnprepl_s < 0 && uhrnprepl_b > 0) {
        const qint32 t = uhrnprepl_s + uhrnprepl_b;
        return {std::min(t, 0), std::max(t, 0)};
    }
    return {uhrnprepl_s, uhrnprepl_b};
}

// The reset must use the default constructor, since the keyed one calls Init and would recurse.
void CAoZadostBonusMR::Init(const DpzvKlice::keyDpzvM& k)
{
    *this = CAoZadostBonusMR();
    fuorg_id = k.fuorg_id;
    vyuctgr = k.vyuctgr;
    mesic = k.mesic;
}
