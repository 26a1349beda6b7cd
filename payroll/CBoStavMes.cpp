/*
 * Keeps one row per month in m_list, found by its period code, with amounts per fuorg_id in the
 * row's items. Getters go through find and fall back to a null or default value when the month has
 * no row. UzavritMesic drives the closing: it dates the month, then sums its amounts in place
 * (preliminary) or carries them summed into the next month (final), and last prepares the next
 * month's row. After either step the four chained amounts are running totals, the form
 * VyrovnatRetezec works on when it sets positive amounts against negative ones.
 */
#include "payroll/CBoStavMes.h"

#include "common/CAoObdobi.h"
#include "common/Datum.h"

namespace {

// The empty date whose address the reference getters give for a month without a row.
const COleDateTime& prazdneDatum()
{
    // Static, because callers hold a reference to it after the call returns.
    static const COleDateTime datum = InitDatumNull();
    return datum;
}

bool isPlatne(const COleDateTime& datum)
{
    // A null date and an invalid one both count as not set.
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CAoStavMes* CBoStavMes::SetMesic(bool store, quint16 mesic, const CAoStavMes::Hodnoty& hodnoty)
{
    // The lambda passes on the flag `s` that SetOrCreate hands it, not the outer `store`.
    return SetOrCreate(store, mesic, [&](CAoStavMes& row, bool s) { row.SetMes(s, hodnoty); });
}

CAoStavDan* CBoStavMes::SetDan(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                               const CAoStavDan::Castky& castky, const CAoStavDan::Data& data)
{
    // Unlike SetMesic, this doesn't create the month: without a row the amounts are dropped and
    // the caller gets nullptr.
    CAoStavMes* row = Find(mesic);
    return row ? row->SetDanAll(store, fuorg_id, druh_org, castky, data) : nullptr;
}

CAoStavMes* CBoStavMes::SetDatumZaloh(bool store, quint16 mesic, const COleDateTime* datum)
{
    return SetOrCreate(store, mesic, [&](CAoStavMes& row, bool s) { row.SetVypZal(s, datum); });
}

const CAoStavMes* CBoStavMes::find(const CAoObdobi& obdobi) const
{
    return Find(GetObdobiKod(obdobi));
}

// nullptr means that the month has no row; a row without the date gives a pointer to a null date.
// The pointer leads into the row itself, so it must not outlive the row.
const COleDateTime* CBoStavMes::GetDatumZaloh(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row ? &row->vypzal : nullptr;
}

const COleDateTime* CBoStavMes::GetDatumVyuctPred(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row ? &row->vyuctpred : nullptr;
}

const COleDateTime* CBoStavMes::GetDatumVyuct(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row ? &row->vyuct : nullptr;
}

// Folds both empty cases into one: a missing row and a row without the date both read as a null
// date.
const COleDateTime& CBoStavMes::GetDatumZalohRef(const CAoObdobi& obdobi) const
{
    const COleDateTime* datum = GetDatumZaloh(obdobi);
    return datum ? *datum : prazdneDatum();
}

const COleDateTime& CBoStavMes::GetDatumVyuctPredRef(const CAoObdobi& obdobi) const
{
    const COleDateTime* datum = GetDatumVyuctPred(obdobi);
    return datum ? *datum : prazdneDatum();
}

const COleDateTime& CBoStavMes::GetDatumVyuctRef(const CAoObdobi& obdobi) const
{
    const COleDateTime* datum = GetDatumVyuct(obdobi);
    return datum ? *datum : prazdneDatum();
}

CAoStavMes::Hodnoty CBoStavMes::GetHodnoty(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    // A missing month can't be told from a row whose values are all defaults.
    return row ? row->GetHodnoty() : CAoStavMes::Hodnoty{};
}

quint16 CBoStavMes::GetProcNorm(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row ? row->proczivnakl_norm : 0;
}

quint16 CBoStavMes::GetProcSml(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row ? row->proczivnakl_sml : 0;
}

bool CBoStavMes::IsInformace20(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    return row && (row->informace & 0x20) != 0;
}

// PrenestDane takes as its source the month before `dalsi`, not `mesic`, so `dalsi` must directly
// follow `mesic` for the closed month's amounts to be the ones carried over.
CAoStavMes* CBoStavMes::UzavritMesic(bool store, quint8 krok, bool ponechatBity, quint16 mesic,
                                     quint16 dalsi, const COleDateTime& datum)
{
    // Integer division: steps 0 to 99 are final, 100 and above preliminary.
    const bool konecne = krok / 100 == 0;

    // The closed month gets its settlement date.
    const bool mesicExistoval = Find(mesic) != nullptr;
    // The existence flag is taken before this Add, as afterwards Find would no longer tell a new
    // row from an old one. A new row gets its date in memory only and is then inserted once, with
    // the date already in it.
    CAoStavMes* row = m_list.Add(CAoStavMes(mesic));
    if (konecne)
        row->SetVyuct(store && mesicExistoval, &datum);
    else
        row->SetVyuctPred(store && mesicExistoval, &datum);
    if (store && !mesicExistoval)
        row->Add(nullptr);

    if (konecne)
        PrenestDane(store, ObdobiFromKod(dalsi));
    else
        UzavritDanePred(store, ObdobiFromKod(mesic));

    // The next month: its bits from the closed month, and after a final settlement no dates.
    row = Find(mesic);
    // Copied to a local, so nothing reads the closed row once the next month has been added to the
    // list.
    const qint32 informace = row->informace;
    const bool dalsiExistoval = Find(dalsi) != nullptr;
    CAoStavMes* next = m_list.Add(CAoStavMes(dalsi));
    const auto zmena = [&] {
        // `ponechatBity` matters only in a final closing; a preliminary one copies the bits
        // regardless.
        if (!konecne || !ponechatBity)
            next->informace = informace;
        if (konecne) {
            next->vypzal.SetStatus(COleDateTime::null);
            next->vyuctpred.SetStatus(COleDateTime::null);
            next->vyuct.SetStatus(COleDateTime::null);
        }
    };
    if (dalsiExistoval) {
        ChangeStavKeyRow(*next, store, zmena);
    } else {
        // A new row is changed first and inserted after, so the inserted record already holds the
        // bits and cleared dates.
        zmena();
        if (store)
            next->Add(nullptr);
    }
    return next;
}

// An existing month loses its items here, so a repeated carry-over replaces the earlier amounts
// instead of adding to them.
CAoStavMes* CBoStavMes::EnsureMonth(bool store, quint16 mesic)
{
    if (CAoStavMes* row = Find(mesic)) {
        row->ClearItems(store);
        return row;
    }
    CAoStavMes* row = m_list.Add(CAoStavMes(mesic));
    if (store)
        row->Add(nullptr);
    return row;
}

// Each amount carried includes those before it. With preplslv -100, vraceno_slv 100, prepldan 30
// and the rest 0, a is 0 and b, c and d are 30; prepldansr stays outside the chain. If the source
// month is missing, the target is still left emptied by EnsureMonth.
void CBoStavMes::PrenestDane(bool store, const CAoObdobi& obdobi)
{
    CAoStavMes* row = EnsureMonth(store, GetObdobiKod(obdobi));
    CAoStavMes* pred = Find(GetObdobiKod(obdobi.GetPrev()));
    if (!pred)
        return;
    const bool predbeznePlaceno = isPlatne(pred->vyuctpred);
    for (CAoStavDan& dan : pred->items) {
        // Without a valid preliminary date the source month's po1 amounts are zeroed. The sums
        // below don't read them, so the carried values are unaffected.
        if (!predbeznePlaceno) {
            pred->ChangeDan(store, dan.key, [](CAoStavDan& d) {
                d.preplslvpo1 = d.prepldanpo1 = d.preplrokpo1 = d.preplmespo1 = 0;
                d.prepldansrpo1 = 0;
            });
        }
        const qint32 a = dan.preplslv + dan.vraceno_slv;
        const qint32 b = a + dan.prepldan + dan.vraceno_dan;
        const qint32 c = b + dan.preplrok + dan.vraceno_rok;
        const qint32 d = c + dan.preplmes + dan.vraceno_mes;
        const qint32 e = dan.prepldansr + dan.vraceno_dansr;
        CAoStavDan::Castky castky;
        castky.preplslv = castky.preplslvpo1 = a;
        castky.prepldan = castky.prepldanpo1 = b;
        castky.preplrok = castky.preplrokpo1 = c;
        castky.preplmes = castky.preplmespo1 = d;
        castky.prepldansr = castky.prepldansrpo1 = e;
        row->SetDanAmounts(store, dan.key, dan.druh_org, castky);
    }
}

// Takes a plain function pointer, so the lambdas passed in can't capture anything. A missing month
// is skipped silently.
void CBoStavMes::forEachDan(bool store, const CAoObdobi& obdobi, void (*change)(CAoStavDan&))
{
    CAoStavMes* row = Find(GetObdobiKod(obdobi));
    if (!row)
        return;
    for (CAoStavDan& dan : row->items)
        row->ChangeDan(store, dan.key, change);
}

void CBoStavMes::UzavritDanePred(bool store, const CAoObdobi& obdobi)
{
    forEachDan(store, obdobi, [](CAoStavDan& d) {
        // Each line reads the sum written just above it, so the order matters: 10, 20, 30, 40
        // become 10, 30, 60, 100.
        d.prepldan = d.preplslv + d.prepldan;
        d.preplrok = d.prepldan + d.preplrok;
        d.preplmes = d.preplrok + d.preplmes;
    });
}

// Takes four running totals. Negative remainders are taken out of the next total to get its own
// part; a positive part then covers earlier negatives, x[0] first, and any surplus is dropped, so
// no result is positive. For {-100, -40, -40, -40}, x[1] becomes 60 and lifts x[0] to -40, then
// x[2] and x[3] come to 0: {-40, 0, 0, 0}.
void CBoStavMes::VyrovnatRetezec(std::array<qint32, 4>& x)
{
    qint32 p = 0;
    // A positive value P covers a negative one: the value rises towards 0, P falls by what
    // it gave (never below 0).
    const auto cover = [&p](qint32& v) {
        // p must fall by the old value, not the raised one: 60 against -100 leaves v at -40 and p
        // at 0.
        const qint32 before = v;
        if (v < 0 && p > 0)
            v = v + p <= 0 ? v + p : 0;
        p = p + before >= 0 ? p + before : 0;
    };
    if (x[0] > 0)
        x[0] = 0;
    else
        x[1] -= x[0];
    if (x[1] > 0) {
        p = x[1];
        x[1] = 0;
        cover(x[0]);
    }
    // Only what is still negative after the cover above is taken out, so an amount already covered
    // doesn't count again.
    if (x[0] < 0)
        x[2] -= x[0];
    if (x[1] < 0)
        x[2] -= x[1];
    if (x[2] >= 0) {
        p = x[2];
        x[2] = 0;
        cover(x[0]);
        cover(x[1]);
    }
    for (int i = 0; i < 3; ++i) {
        if (x[i] < 0)
            x[3] -= x[i];
    }
    if (x[3] >= 0) {
        p = x[3];
        x[3] = 0;
        cover(x[0]);
        cover(x[1]);
        cover(x[2]);
    }
}

namespace {

void vyrovnatPreplatky(CAoStavDan& d)
{
    std::array<qint32, 4> x{d.preplslv, d.prepldan, d.preplrok, d.preplmes};
    CBoStavMes::VyrovnatRetezec(x);
    d.preplslv = x[0];
    d.prepldan = x[1];
    d.preplrok = x[2];
    d.preplmes = x[3];
}

} // namespace

void CBoStavMes::VyrovnatPreplatky(bool store, const CAoObdobi& obdobi)
{
    forEachDan(store, obdobi, [](CAoStavDan& d) {
        vyrovnatPreplatky(d);
        if (d.prepldansr > 0)
            d.prepldansr = 0;
    });
}

// The po1 chain and the plain chain are settled independently; a surplus in one never covers the
// other.
void CBoStavMes::VyrovnatPreplatkyPo1(bool store, const CAoObdobi& obdobi)
{
    forEachDan(store, obdobi, [](CAoStavDan& d) {
        std::array<qint32, 4> x{d.preplslvpo1, d.prepldanpo1, d.preplrokpo1, d.preplmespo1};
        VyrovnatRetezec(x);
        d.preplslvpo1 = x[0];
        d.prepldanpo1 = x[1];
        d.preplrokpo1 = x[2];
        d.preplmespo1 = x[3];
        vyrovnatPreplatky(d);
        if (d.prepldansrpo1 > 0)
            d.prepldansrpo1 = 0;
        if (d.prepldansr > 0)
            d.prepldansr = 0;
    });
}

// `c` follows the chain order slv, dan, rok, mes. With `po1` both sets grow by the same amounts; a
// month without a row is left alone, not created.
void CBoStavMes::pricist(bool store, quint16 mesic, qint32 fuorg_id, const std::array<qint32, 4>& c,
                         bool po1)
{
    if (CAoStavMes* row = Find(mesic)) {
        row->ChangeDan(store, fuorg_id, [&](CAoStavDan& d) {
            d.preplslv += c[0];
            d.prepldan += c[1];
            d.preplrok += c[2];
            d.preplmes += c[3];
            if (po1) {
                d.preplslvpo1 += c[0];
                d.prepldanpo1 += c[1];
                d.preplrokpo1 += c[2];
                d.preplmespo1 += c[3];
            }
        });
    }
}

void CBoStavMes::AddPreplatky(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                              const std::array<qint32, 4>& castky)
{
    pricist(store, mesic, fuorg_id, castky, false);
}

void CBoStavMes::AddPreplatkyPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                                 const std::array<qint32, 4>& castky)
{
    pricist(store, mesic, fuorg_id, castky, true);
}

void CBoStavMes::AddPreplatekSr(bool store, quint16 mesic, qint32 fuorg_id, quint8, qint32 castka)
{
    if (CAoStavMes* row = Find(mesic))
        row->ChangeDan(store, fuorg_id, [&](CAoStavDan& d) { d.prepldansr += castka; });
}

void CBoStavMes::AddPreplatekSrPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                                   qint32 castka)
{
    if (CAoStavMes* row = Find(mesic)) {
        row->ChangeDan(store, fuorg_id, [&](CAoStavDan& d) {
            d.prepldansr += castka;
            d.prepldansrpo1 += castka;
        });
    }
}
