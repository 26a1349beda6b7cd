/*
 * Holds the months of a firm with their settlement dates, information bits and the tax balances of
 * each organisation, and moves the balances on when a month is closed. A preliminary closing
 * accumulates them within the month, a final one carries them into the next. Changes that touch
 * several rows run inside zmenaMesicu, which puts the months in memory back when storing fails.
 * Sums are formed in 64 bits and refused with an exception when a column cannot hold them. After
 * the carry, further amounts can be added to the balances, and the settling methods offset
 * positive balances against negative ones.
 */
#include "payroll/core/CBoStavMes.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "payroll/core/StavScope.h"

#include <limits>
#include <stdexcept>

namespace {

// The empty date whose address the reference getters give for a month without a row.
const COleDateTime& prazdneDatum()
{
    // One object for the whole run of the program, so the reference given out never dangles and
    // callers may keep it.
    static const COleDateTime datum = InitDatumNull();
    return datum;
}

bool isPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// A sum formed in 64 bits for a 32-bit column of STAV_MES_DAN: refused when it does not fit.
qint32 stavMesVejde(qint64 soucet, const char* sloupec, quint16 mesic, qint32 fuorg_id)
{
    // The limits themselves still fit: 2147483647 is returned and 2147483648 throws. The message
    // promises an unchanged month, so callers either check all sums before assigning or work
    // inside zmenaMesicu with storing.
    if (soucet < std::numeric_limits<qint32>::min() ||
        soucet > std::numeric_limits<qint32>::max()) {
        throw std::overflow_error(
            QStringLiteral("Součet %1 ve sloupci %2 tabulky STAV_MES_DAN (měsíc %3, organizace "
                           "%4) přesahuje rozsah sloupce; stav měsíce nebyl změněn.")
                .arg(soucet)
                .arg(QLatin1String(sloupec))
                .arg(mesic)
                .arg(fuorg_id)
                .toStdString());
    }
    return qint32(soucet);
}

qint32 stavMesSoucet(qint32 hodnota, qint32 castka, const char* sloupec, quint16 mesic,
                     qint32 fuorg_id)
{
    // Widened before the addition; adding in 32 bits would overflow before the check could see it.
    return stavMesVejde(qint64(hodnota) + castka, sloupec, mesic, fuorg_id);
}

} // namespace

// Runs a change of several rows as one step. Calls may nest, as when UzavritMesic calls
// PrenestDane: the inner call restores the state at its own start and rethrows, then the outer one
// restores the state before the whole closing.
template <class F> void CBoStavMes::zmenaMesicu(bool store, F&& zmena)
{
    if (!store) {
        zmena();
        return;
    }
    // A copy of all months, taken only when the change is to be stored. It must precede the
    // change, as it is the only record of the old values.
    const CBoSez1<CAoStavMes> pred(m_list);
    try {
        ZapisVeScope(GetStav(), zmena);
    } catch (...) {
        // Back in place, so that pointers to the months stay valid.
        for (auto it = m_list.begin(); it != m_list.end();) {
            // A month known before the change gets its old values by assignment. The loop does not
            // bring back a month that the change removed, so a change passed here must not erase
            // months.
            if (const CAoStavMes* old = pred.Find(it->key)) {
                *it = *old;
                ++it;
            } else {
                // A month that the change added goes away again. Erase gives the next position, so
                // the iterator is not advanced here.
                it = m_list.Erase(it);
            }
        }
        // Memory is restored, but the caller must still learn that nothing was stored.
        throw;
    }
}

CAoStavMes* CBoStavMes::SetMesic(bool store, quint16 mesic, const CAoStavMes::Hodnoty& hodnoty)
{
    return SetOrCreate(store, mesic, [&](CAoStavMes& row, bool s) { row.SetMes(s, hodnoty); });
}

CAoStavDan* CBoStavMes::SetDan(bool store, quint16 mesic, qint32 fuorg_id, quint8 druh_org,
                               const CAoStavDan::Castky& castky, const CAoStavDan::Data& data)
{
    // Unlike SetMesic, this does not create the month; for a month without a row it changes
    // nothing and returns null.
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

const COleDateTime* CBoStavMes::GetDatumZaloh(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    // The pointer leads into the row and is good only as long as the row stays in the list. Null
    // means that the month has no row; a row without a date gives a pointer to an empty date.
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

const COleDateTime& CBoStavMes::GetDatumZalohRef(const CAoObdobi& obdobi) const
{
    const COleDateTime* datum = GetDatumZaloh(obdobi);
    // A missing month and a month without a date look the same to the caller here; use the pointer
    // variant to tell them apart.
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
    return row ? row->GetHodnoty() : CAoStavMes::Hodnoty{};
}

quint16 CBoStavMes::GetProcNorm(const CAoObdobi& obdobi) const
{
    const CAoStavMes* row = find(obdobi);
    // 0 is returned for a missing month as well as for a stored zero.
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
    // A month without a row counts as one with the bit clear.
    return row && (row->informace & 0x20) != 0;
}

// Closes `mesic`, moves its balances and prepares `dalsi`, all as one change. `dalsi` must
// directly follow `mesic`, because PrenestDane takes its source as the period before the target
// and not from `mesic`.
CAoStavMes* CBoStavMes::UzavritMesic(bool store, quint8 krok, bool ponechatBity, quint16 mesic,
                                     quint16 dalsi, const COleDateTime& datum)
{
    CAoStavMes* next = nullptr;
    zmenaMesicu(store, [&] {
        // Steps 0 to 99 are final and steps from 100 up are preliminary: 99 / 100 is 0, 100 / 100
        // is 1.
        const bool konecne = krok / 100 == 0;

        // The closed month gets its settlement date.
        const bool mesicExistoval = Find(mesic) != nullptr;
        // Whether the month existed has to be found out before this line, which adds it. The date
        // of an existing month is stored by its setter; a new month is only changed in memory and
        // then inserted whole by Add, since there is no row to update yet.
        CAoStavMes* row = Pridat(CAoStavMes(mesic));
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
        // Read before the next month is added, so the value does not depend on `row` still
        // pointing to the right place afterwards.
        const qint32 informace = row->informace;
        // After a final closing the month is already there, because PrenestDane has made it
        // through EnsureMonth; it is then changed and not inserted a second time.
        const bool dalsiExistoval = Find(dalsi) != nullptr;
        next = Pridat(CAoStavMes(dalsi));
        const auto zmena = [&] {
            // The bits are kept only in a final closing that asks for it. A preliminary closing
            // copies them from the closed month in any case.
            if (!konecne || !ponechatBity)
                next->informace = informace;
            if (konecne) {
                next->vypzal.SetStatus(COleDateTime::null);
                next->vyuctpred.SetStatus(COleDateTime::null);
                next->vyuct.SetStatus(COleDateTime::null);
            }
        };
        if (dalsiExistoval) {
            // The row is in the table, so the change goes through the helper that can store it.
            // For a new month below, the change is made first, so that the inserted row already
            // has the bits and dates.
            ChangeStavKeyRow(*next, store, zmena);
        } else {
            zmena();
            if (store)
                next->Add(nullptr);
        }
    });
    // Set inside the change above; if that throws, this line is not reached and no pointer to a
    // removed month gets out.
    return next;
}

CAoStavMes* CBoStavMes::EnsureMonth(bool store, quint16 mesic)
{
    if (CAoStavMes* row = Find(mesic)) {
        // An existing month is cleared of its items first. The carry then starts from nothing, so
        // closing the same month again does not leave balances from the earlier run.
        row->ClearItems(store);
        return row;
    }
    return InsertNew(store, Pridat(CAoStavMes(mesic)));
}

void CBoStavMes::PrenestDane(bool store, const CAoObdobi& obdobi)
{
    zmenaMesicu(store, [&] {
        // The target is made before the source is looked up, so `pred` cannot be upset by the
        // adding of a row. It also means that the target exists, without items, even when there is
        // no previous month.
        CAoStavMes* row = EnsureMonth(store, GetObdobiKod(obdobi));
        CAoStavMes* pred = Find(GetObdobiKod(obdobi.GetPrev()));
        if (!pred)
            return;
        // A preliminary settlement date shows that the `po1` columns of the closed month were
        // really used. Without it they are set to zero in the closed month before the carry.
        const bool predbeznePlaceno = isPlatne(pred->vyuctpred);
        for (CAoStavDan& dan : pred->items) {
            if (!predbeznePlaceno) {
                pred->ChangeDan(store, dan.key, [](CAoStavDan& d) {
                    d.preplslvpo1 = d.prepldanpo1 = d.preplrokpo1 = d.preplmespo1 = 0;
                    d.prepldansrpo1 = 0;
                });
            }
            const quint16 m = row->key;
            // Each balance includes the ones before it, together with the returned amounts. With
            // nothing returned, 100, 50, -30 and 10 become 100, 150, 120 and 130. The `prepldansr`
            // balance stands outside this chain and takes only its own returned amount.
            const qint64 a = qint64(dan.preplslv) + dan.vraceno_slv;
            const qint64 b = a + dan.prepldan + dan.vraceno_dan;
            const qint64 c = b + dan.preplrok + dan.vraceno_rok;
            const qint64 d = c + dan.preplmes + dan.vraceno_mes;
            const qint64 e = qint64(dan.prepldansr) + dan.vraceno_dansr;
            CAoStavDan::Castky castky;
            // The plain column and its `po1` twin start the new month with the same value; they
            // part later, when an amount is added to the plain columns only.
            castky.preplslv = castky.preplslvpo1 = stavMesVejde(a, "preplslv", m, dan.key);
            castky.prepldan = castky.prepldanpo1 = stavMesVejde(b, "prepldan", m, dan.key);
            castky.preplrok = castky.preplrokpo1 = stavMesVejde(c, "preplrok", m, dan.key);
            castky.preplmes = castky.preplmespo1 = stavMesVejde(d, "preplmes", m, dan.key);
            castky.prepldansr = castky.prepldansrpo1 = stavMesVejde(e, "prepldansr", m, dan.key);
            row->SetDanAmounts(store, dan.key, dan.druh_org, castky);
        }
    });
}

void CBoStavMes::forEachDan(bool store, const CAoObdobi& obdobi,
                            const std::function<void(CAoStavDan&)>& change)
{
    CAoStavMes* row = Find(GetObdobiKod(obdobi));
    // A month without a row is left alone and none is created, even when storing is asked for.
    if (!row)
        return;
    // One change spans all organisations, so when storing fails on the third, the first two return
    // to their old values as well.
    zmenaMesicu(store, [&] {
        for (CAoStavDan& dan : row->items)
            row->ChangeDan(store, dan.key, change);
    });
}

void CBoStavMes::UzavritDanePred(bool store, const CAoObdobi& obdobi)
{
    const quint16 m = GetObdobiKod(obdobi);
    forEachDan(store, obdobi, [m](CAoStavDan& d) {
        // The same running sums as in PrenestDane but within one month and without the returned
        // amounts: 100, 50, -30 and 10 become 100, 150, 120 and 130. The first column keeps its
        // value.
        const qint64 dan = qint64(d.preplslv) + d.prepldan;
        const qint64 rok = dan + d.preplrok;
        const qint64 mes = rok + d.preplmes;
        // The sums wait in local variables until the last one has passed its check at `preplmes`.
        // Assigning them one at a time would leave half the chain accumulated if a later sum did
        // not fit.
        const qint32 prepldan = stavMesVejde(dan, "prepldan", m, d.key);
        const qint32 preplrok = stavMesVejde(rok, "preplrok", m, d.key);
        d.preplmes = stavMesVejde(mes, "preplmes", m, d.key);
        d.prepldan = prepldan;
        d.preplrok = preplrok;
    });
}

// Takes four accumulated balances and splits them into separate ones, none of them above 0. {-100,
// -150, -120, -130} becomes {-70, -50, 0, -10}: the second is first reduced to -50, the third
// comes to +30 and covers part of the first, and the last is reduced by what the others still owe.
// The parts add up to the last input, -130.
void CBoStavMes::VyrovnatRetezec(std::array<qint32, 4>& castky)
{
    // In 64 bits: the running differences may leave the 32-bit range on the way, the results
    // never do (each ends between its own value and 0, or at 0).
    std::array<qint64, 4> x{castky[0], castky[1], castky[2], castky[3]};
    qint64 p = 0;
    // A positive value P covers a negative one: the value rises towards 0, P falls by what
    // it gave (never below 0).
    const auto cover = [&p](qint64& v) {
        // The old value is needed because P falls by the original debt. With P = 120 and a value
        // of -100 the value becomes 0 and P 20; with P = 30 the value becomes -70 and P 0.
        const qint64 before = v;
        if (v < 0 && p > 0)
            v = v + p <= 0 ? v + p : 0;
        p = p + before >= 0 ? p + before : 0;
    };
    // A positive first balance is dropped. A negative one is also contained in the second, so it
    // is taken out there and does not count twice.
    if (x[0] > 0)
        x[0] = 0;
    else
        x[1] -= x[0];
    if (x[1] > 0) {
        p = x[1];
        x[1] = 0;
        cover(x[0]);
    }
    // Uses what the covering above has left of the first balance, so this must stay after it.
    if (x[0] < 0)
        x[2] -= x[0];
    if (x[1] < 0)
        x[2] -= x[1];
    if (x[2] >= 0) {
        // P is set anew at each stage. What the previous stage left over is not added, since the
        // later balances are accumulated and already contain it.
        p = x[2];
        x[2] = 0;
        cover(x[0]);
        cover(x[1]);
    }
    // Debts still open in the first three are removed from the last one, which then holds only its
    // own part.
    for (int i = 0; i < 3; ++i) {
        if (x[i] < 0)
            x[3] -= x[i];
    }
    if (x[3] >= 0) {
        p = x[3];
        x[3] = 0;
        // The earliest debt is covered first; another order would give a different split with the
        // same total.
        cover(x[0]);
        cover(x[1]);
        cover(x[2]);
    }
    for (int i = 0; i < 4; ++i)
        castky[i] = qint32(x[i]);
}

namespace {

void vyrovnatPreplatky(CAoStavDan& d)
{
    // The order is the order of accumulation and must match the assignments below; VyrovnatRetezec
    // knows the columns only by position.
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
        // This balance belongs to no chain: a positive value is simply dropped and a negative one
        // stays.
        if (d.prepldansr > 0)
            d.prepldansr = 0;
    });
}

void CBoStavMes::VyrovnatPreplatkyPo1(bool store, const CAoObdobi& obdobi)
{
    forEachDan(store, obdobi, [](CAoStavDan& d) {
        // The `po1` columns form a chain of their own. It is settled separately from the plain
        // columns, and neither result influences the other.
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

void CBoStavMes::pricist(bool store, quint16 mesic, qint32 fuorg_id, const std::array<qint32, 4>& c,
                         bool po1)
{
    CAoStavMes* row = Find(mesic);
    const CAoStavDan* dan = row ? row->FindDan(fuorg_id) : nullptr;
    // Amounts are added only to an organisation the month already has. For an unknown month or
    // organisation the call ends without an error and nothing is stored, so the rows must be made
    // beforehand.
    if (!dan)
        return;
    // Every sum is checked before anything changes.
    const auto soucet = [&](qint32 hodnota, qint32 castka, const char* sloupec) {
        return stavMesSoucet(hodnota, castka, sloupec, mesic, fuorg_id);
    };
    const std::array<qint32, 4> prepl{
        soucet(dan->preplslv, c[0], "preplslv"), soucet(dan->prepldan, c[1], "prepldan"),
        soucet(dan->preplrok, c[2], "preplrok"), soucet(dan->preplmes, c[3], "preplmes")};
    // Starts with the present values, so that the change below can assign all eight columns;
    // without `po1` the last four are written back as they were.
    std::array<qint32, 4> po1Hodnoty{dan->preplslvpo1, dan->prepldanpo1, dan->preplrokpo1,
                                     dan->preplmespo1};
    if (po1) {
        po1Hodnoty = {soucet(dan->preplslvpo1, c[0], "preplslvpo1"),
                      soucet(dan->prepldanpo1, c[1], "prepldanpo1"),
                      soucet(dan->preplrokpo1, c[2], "preplrokpo1"),
                      soucet(dan->preplmespo1, c[3], "preplmespo1")};
    }
    // Nothing is added inside the change, only finished sums are assigned. No overflow can
    // therefore interrupt it between two columns.
    row->ChangeDan(store, fuorg_id, [&](CAoStavDan& d) {
        d.preplslv = prepl[0];
        d.prepldan = prepl[1];
        d.preplrok = prepl[2];
        d.preplmes = prepl[3];
        d.preplslvpo1 = po1Hodnoty[0];
        d.prepldanpo1 = po1Hodnoty[1];
        d.preplrokpo1 = po1Hodnoty[2];
        d.preplmespo1 = po1Hodnoty[3];
    });
}

void CBoStavMes::pricistSr(bool store, quint16 mesic, qint32 fuorg_id, qint32 castka, bool po1)
{
    CAoStavMes* row = Find(mesic);
    const CAoStavDan* dan = row ? row->FindDan(fuorg_id) : nullptr;
    if (!dan)
        return;
    const qint32 sr = stavMesSoucet(dan->prepldansr, castka, "prepldansr", mesic, fuorg_id);
    // Without `po1` the present value is used and the sum is not even formed, so it cannot be
    // refused for a column that is not to change.
    const qint32 srPo1 =
        po1 ? stavMesSoucet(dan->prepldansrpo1, castka, "prepldansrpo1", mesic, fuorg_id)
            : dan->prepldansrpo1;
    row->ChangeDan(store, fuorg_id, [&](CAoStavDan& d) {
        d.prepldansr = sr;
        d.prepldansrpo1 = srPo1;
    });
}

qint32 CBoStavMes::NaHalere(qint32 koruny)
{
    // Multiplied in 64 bits so that the check sees the true product: 21474836 crowns give
    // 2147483600 and fit, 21474837 give 2147483700 and are refused.
    const qint64 halere = qint64(koruny) * 100;
    if (halere < std::numeric_limits<qint32>::min() ||
        halere > std::numeric_limits<qint32>::max()) {
        throw std::overflow_error(QStringLiteral("Částka %1 Kč přesahuje rozsah sloupců tabulky "
                                                 "STAV_MES_DAN; stav měsíce nebyl změněn.")
                                      .arg(koruny)
                                      .toStdString());
    }
    return qint32(halere);
}

std::array<qint32, 4> CBoStavMes::NaHalere(const std::array<qint32, 4>& koruny)
{
    // If one of the four does not fit, the exception leaves before an array exists, so the caller
    // never gets a partly converted one.
    return {NaHalere(koruny[0]), NaHalere(koruny[1]), NaHalere(koruny[2]), NaHalere(koruny[3])};
}

void CBoStavMes::AddPreplatky(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                              const std::array<qint32, 4>& castky)
{
    // Adds to the plain columns only. The sums are formed without conversion, so amounts in crowns
    // must first go through NaHalere.
    pricist(store, mesic, fuorg_id, castky, false);
}

void CBoStavMes::AddPreplatkyPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                                 const std::array<qint32, 4>& castky)
{
    // Adds to both sets of columns, not to the `po1` ones alone; calling AddPreplatky as well
    // would count the amounts twice in the plain columns.
    pricist(store, mesic, fuorg_id, castky, true);
}

void CBoStavMes::AddPreplatekSr(bool store, quint16 mesic, qint32 fuorg_id, quint8, qint32 castka)
{
    pricistSr(store, mesic, fuorg_id, castka, false);
}

void CBoStavMes::AddPreplatekSrPo1(bool store, quint16 mesic, qint32 fuorg_id, quint8,
                                   qint32 castka)
{
    // Here too the amount goes to `prepldansr` and `prepldansrpo1` together, so this call replaces
    // AddPreplatekSr and does not complement it.
    pricistSr(store, mesic, fuorg_id, castka, true);
}
