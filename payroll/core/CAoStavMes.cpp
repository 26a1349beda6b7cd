/*
 * Changes and reads one month row and the tax rows it owns, in memory and, with `store`, in their
 * tables. Setters of the month's own values hand a small assignment to ChangeStavKeyRow, which
 * copies the row, applies the assignment, saves the row with its item differences and restores the
 * copy on failure. Changes of a tax row are written for that row alone, with the month as its
 * parent, and most of them go through setDan, which finds or creates the row. The getters and sums
 * only read the items in memory.
 */
#include "payroll/core/CAoStavMes.h"

#include "common/Datum.h"
#include "payroll/core/StavTabulky.h"

CAoStavMes::CAoStavMes(quint16 mesic) : Base(mesic)
{
    Init(mesic);
}

CAoStavMes::CAoStavMes(quint16 mesic, const Hodnoty& hodnoty) : Base(mesic)
{
    setHodnoty(hodnoty);
}

// The base part compares the stored mark, the key and the tax rows, so two months with the same
// values still differ when only one has been written.
bool CAoStavMes::operator==(const CAoStavMes& other) const
{
    return Base::operator==(other) && informace == other.informace && uzav_dan == other.uzav_dan &&
           IsDatumEqual(vypzal, other.vypzal) && IsDatumEqual(vyuctpred, other.vyuctpred) &&
           IsDatumEqual(vyuct, other.vyuct) && proczivnakl_norm == other.proczivnakl_norm &&
           proczivnakl_sml == other.proczivnakl_sml;
}

// The parent is not used here or in the three operations below: a month is a top-level row and
// goes to its own period state.
void CAoStavMes::DbUpdate(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavMes(stav, StavTabulky::Operace::Update, *this);
}

void CAoStavMes::DbDelete(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavMes(stav, StavTabulky::Operace::Delete, *this);
}

void CAoStavMes::DbInsert(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavMes(stav, StavTabulky::Operace::Insert, *this);
}

void CAoStavMes::DbWrite(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavMes(stav, StavTabulky::Operace::Write, *this);
}

// Init runs inside ResetRow, after the copy for the save has been taken. The tax rows are dropped
// only with `clear`, since Init leaves them alone.
void CAoStavMes::Reset(bool store, quint16 mesic, bool clear)
{
    ResetRow(*this, store, clear, [this, mesic] { Init(mesic); });
}

void CAoStavMes::Init(quint16 mesic)
{
    key = mesic;
    setHodnoty(Hodnoty());
}

CAoStavMes::Hodnoty CAoStavMes::GetHodnoty() const
{
    // The values are matched by position. The three dates share one type, so swapping vyuct and
    // vyuctpred would still compile and would exchange the two dates.
    return {informace, vypzal, vyuct, vyuctpred, uzav_dan, proczivnakl_norm, proczivnakl_sml};
}

void CAoStavMes::setHodnoty(const Hodnoty& h)
{
    informace = h.informace;
    vypzal = h.vypzal;
    vyuct = h.vyuct;
    vyuctpred = h.vyuctpred;
    uzav_dan = h.uzav_dan;
    proczivnakl_norm = h.proczivnakl_norm;
    proczivnakl_sml = h.proczivnakl_sml;
}

void CAoStavMes::SetMes(bool store, const Hodnoty& hodnoty)
{
    ChangeStavKeyRow(*this, store, [&] { setHodnoty(hodnoty); });
}

void CAoStavMes::SetInformace(bool store, qint32 value)
{
    ChangeStavKeyRow(*this, store, [&] { informace = value; });
}

void CAoStavMes::SetInformaceBits(bool store, qint32 mask, bool on)
{
    // Only the bits of the mask change: 0x5 with mask 0x4 switched off gives 0x1, switched on it
    // stays 0x5.
    ChangeStavKeyRow(*this, store, [&] { informace = on ? informace | mask : informace & ~mask; });
}

// Both percentages and the six masks go out in one save, so a failure takes all of them back
// together. The masks are applied in order; where two overlap, the later one decides the shared
// bits.
void CAoStavMes::SetProcAndBits(bool store, quint16 norm, quint16 sml, const qint32 (&masky)[6],
                                const bool (&zapnuto)[6])
{
    ChangeStavKeyRow(*this, store, [&] {
        proczivnakl_norm = norm;
        proczivnakl_sml = sml;
        for (int i = 0; i < 6; ++i)
            informace = zapnuto[i] ? informace | masky[i] : informace & ~masky[i];
    });
}

void CAoStavMes::SetInformaceBits4(bool store, const qint32 (&masky)[4], const bool (&zapnuto)[4])
{
    ChangeStavKeyRow(*this, store, [&] {
        for (int i = 0; i < 4; ++i)
            informace = zapnuto[i] ? informace | masky[i] : informace & ~masky[i];
    });
}

void CAoStavMes::SetUzavDan(bool store, quint8 value)
{
    ChangeStavKeyRow(*this, store, [&] { uzav_dan = value; });
}

void CAoStavMes::SetProcZivNakl(bool store, quint16 norm, quint16 sml)
{
    ChangeStavKeyRow(*this, store, [&] {
        proczivnakl_norm = norm;
        proczivnakl_sml = sml;
    });
}

void CAoStavMes::SetProcZivNaklNorm(bool store, quint16 norm)
{
    ChangeStavKeyRow(*this, store, [&] { proczivnakl_norm = norm; });
}

void CAoStavMes::SetProcZivNaklSml(bool store, quint16 sml)
{
    ChangeStavKeyRow(*this, store, [&] { proczivnakl_sml = sml; });
}

// The member pointer selects which of the month's dates is set. A null `datum` is a valid argument
// and makes that date null.
void CAoStavMes::setDatum(bool store, COleDateTime CAoStavMes::*member, const COleDateTime* datum)
{
    ChangeStavKeyRow(*this, store, [&] {
        if (datum)
            this->*member = *datum;
        else
            (this->*member).SetStatus(COleDateTime::null);
    });
}

void CAoStavMes::SetVypZal(bool store, const COleDateTime* datum)
{
    setDatum(store, &CAoStavMes::vypzal, datum);
}

void CAoStavMes::SetVyuctPred(bool store, const COleDateTime* datum)
{
    setDatum(store, &CAoStavMes::vyuctpred, datum);
}

void CAoStavMes::SetVyuct(bool store, const COleDateTime* datum)
{
    setDatum(store, &CAoStavMes::vyuct, datum);
}

// Finds the tax row by fuorg_id or creates it, then applies `assign`. For a row that exists,
// druh_org is not used, so the row is not switched to the kind passed in. The save passes this
// month as the parent because the month's key is part of the tax row's table key.
CAoStavDan* CAoStavMes::setDan(bool store, qint32 fuorg_id, quint8 druh_org,
                               const std::function<void(CAoStavDan&)>& assign)
{
    if (CAoStavDan* dan = items.Find(fuorg_id)) {
        ChangeStavRow(
            *dan, store, [&] { assign(*dan); },
            [&](const CAoStavDan& old) { dan->Save(old, this); });
        return dan;
    }
    CAoStavDan* dan = items.Add(CAoStavDan(fuorg_id, druh_org));
    // The values are assigned before the insert so that the new table row already carries them.
    assign(*dan);
    if (store) {
        // A row whose insert failed is not kept: memory stays like the table.
        try {
            dan->Add(this);
        } catch (...) {
            items.Remove(dan);
            throw;
        }
    }
    return dan;
}

CAoStavDan* CAoStavMes::SetDanAll(bool store, qint32 fuorg_id, quint8 druh_org,
                                  const CAoStavDan::Castky& castky, const CAoStavDan::Data& data)
{
    return setDan(store, fuorg_id, druh_org, [&](CAoStavDan& dan) { dan.SetVse(castky, data); });
}

CAoStavDan* CAoStavMes::SetDanAmounts(bool store, qint32 fuorg_id, quint8 druh_org,
                                      const CAoStavDan::Castky& castky)
{
    return setDan(store, fuorg_id, druh_org, [&](CAoStavDan& dan) { dan.SetCastky(castky); });
}

// An existing row is returned without any write, even with `store`. A new one is inserted with the
// values its constructor gives it.
CAoStavDan* CAoStavMes::EnsureDan(bool store, qint32 fuorg_id, quint8 druh_org)
{
    if (CAoStavDan* dan = items.Find(fuorg_id))
        return dan;
    return setDan(store, fuorg_id, druh_org, [](CAoStavDan&) {});
}

// Unlike setDan this never creates a row: without one for fuorg_id, `change` is not called and
// false comes back.
bool CAoStavMes::ChangeDan(bool store, qint32 fuorg_id,
                           const std::function<void(CAoStavDan&)>& change)
{
    CAoStavDan* dan = items.Find(fuorg_id);
    if (!dan)
        return false;
    ChangeStavRow(
        *dan, store, [&] { change(*dan); }, [&](const CAoStavDan& old) { dan->Save(old, this); });
    return true;
}

CAoStavDan* CAoStavMes::SetDanPrepl5(bool store, qint32 fuorg_id, quint8 druh_org, qint32 slv,
                                     qint32 dan, qint32 rok, qint32 mes, qint32 dansr)
{
    return setDan(store, fuorg_id, druh_org,
                  [&](CAoStavDan& d) { d.SetPrepl5(slv, dan, rok, mes, dansr); });
}

CAoStavDan* CAoStavMes::SetDanPrepl10(bool store, qint32 fuorg_id, quint8 druh_org, qint32 slv,
                                      qint32 dan, qint32 rok, qint32 mes, qint32 dansr,
                                      qint32 slvPo1, qint32 danPo1, qint32 rokPo1, qint32 mesPo1,
                                      qint32 dansrPo1)
{
    return setDan(store, fuorg_id, druh_org, [&](CAoStavDan& d) {
        d.SetPrepl10(slv, dan, rok, mes, dansr, slvPo1, danPo1, rokPo1, mesPo1, dansrPo1);
    });
}

// The result is 0 whether the row was changed or created; a failed write reaches the caller as an
// exception. SetDanVraceni does the same.
int CAoStavMes::SetDanCastka(bool store, qint32 fuorg_id, quint8 druh_org,
                             CAoStavDan::Castka sloupec, qint32 castka)
{
    setDan(store, fuorg_id, druh_org, [&](CAoStavDan& d) { d.SetCastka(sloupec, castka); });
    return 0;
}

int CAoStavMes::SetDanVraceni(bool store, qint32 fuorg_id, quint8 druh_org,
                              CAoStavDan::Vraceni druh, qint32 castka, const COleDateTime& datum)
{
    setDan(store, fuorg_id, druh_org, [&](CAoStavDan& d) { d.SetVraceni(druh, castka, datum); });
    return 0;
}

// The result 0 stands for a missing row as well as for a row whose druh_org is 0. GetDanCastka has
// the same double meaning for amounts.
quint8 CAoStavMes::GetDanDruhOrg(qint32 fuorg_id) const
{
    const CAoStavDan* dan = items.Find(fuorg_id);
    return dan ? dan->druh_org : 0;
}

qint32 CAoStavMes::GetDanCastka(qint32 fuorg_id, CAoStavDan::Castka sloupec) const
{
    const CAoStavDan* dan = items.Find(fuorg_id);
    return dan ? dan->GetCastka(sloupec) : 0;
}

COleDateTime CAoStavMes::GetDanVracDat(qint32 fuorg_id, CAoStavDan::Vraceni druh) const
{
    const CAoStavDan* dan = items.Find(fuorg_id);
    return dan ? dan->GetVracDat(druh) : InitDatumNull();
}

// Adds the given columns over the tax rows of one druh_org; with no such row the sum is 0. The
// total is 64 bits wide because 32-bit amounts can exceed their own range together: two of
// 2,000,000,000 make 4,000,000,000, above the limit of 2,147,483,647.
qint64 CAoStavMes::suma(quint8 druh_org, std::initializer_list<CAoStavDan::Castka> sloupce) const
{
    qint64 suma = 0;
    for (const CAoStavDan& dan : items) {
        if (dan.druh_org != druh_org)
            continue;
        for (CAoStavDan::Castka sloupec : sloupce)
            suma += dan.GetCastka(sloupec);
    }
    return suma;
}

// Sums four columns only; the dansr amount that SetDanPrepl5 also takes is not part of the total.
// SumaPreplPo1 leaves out its counterpart in the same way.
qint64 CAoStavMes::SumaPrepl(quint8 druh_org) const
{
    using C = CAoStavDan::Castka;
    return suma(druh_org, {C::preplslv, C::prepldan, C::preplrok, C::preplmes});
}

qint64 CAoStavMes::SumaPreplPo1(quint8 druh_org) const
{
    using C = CAoStavDan::Castka;
    return suma(druh_org, {C::preplslvpo1, C::prepldanpo1, C::preplrokpo1, C::preplmespo1});
}

qint64 CAoStavMes::SumaVraceno(quint8 druh_org) const
{
    using C = CAoStavDan::Castka;
    return suma(druh_org, {C::vraceno_slv, C::vraceno_dan, C::vraceno_rok, C::vraceno_mes});
}

// A column left out of the group sums above can be totalled here on its own, with the same
// druh_org filter.
qint64 CAoStavMes::SumaCastka(quint8 druh_org, CAoStavDan::Castka sloupec) const
{
    return suma(druh_org, {sloupec});
}
