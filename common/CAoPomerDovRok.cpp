/*
 * Keeps a relation's leave account for one year and works out what is due, used and left, counted
 * in half days. The setters nest: Set stores the year and dates and calls SetVse, which passes
 * groups of figures on to narrower setters that can also be called alone. Entitlement and usage
 * getters combine the row's figures with the month counters, while balance getters run
 * CAoDovZustatek and pick from its result. Earlier years come from the map of rows by year, with
 * the counters viewed one year back.
 */
#include "common/CAoPomerDovRok.h"

#include "common/CAoDovZustatek.h"
#include "common/CAoMesCitace.h"
#include "common/Datum.h"
#include "common/PomernaCast.h"

#include <utility>

namespace {

// A count of half days in the row's signed 16-bit figures; sums wrap like the figures they
// add up, as the stored accounts always have.
qint16 DovRokPocet(int hodnota)
{
    // The sum arrives as int, so the wrap happens once, here: 32767 + 1 becomes -32768.
    return qint16(hodnota);
}

// The share of a count for whole twelfths, a negative count shared like its magnitude.
qint16 DovRokPodil(qint16 hodnota, int mesice)
{
    // GetPomernaCast takes an unsigned count, so the sign is removed first and put back
    // afterwards; cast directly, -10 would be shared as 65526.
    if (hodnota < 0)
        return qint16(-GetPomernaCast(quint16(-hodnota), quint8(mesice)));
    return qint16(GetPomernaCast(quint16(hodnota), quint8(mesice)));
}

const CAoPomerDovRok* DovRokNajdi(const CAoPomerDovRoky& radky, int rok)
{
    // `find` gives null for a missing year and adds no row. The result points into the map, so it
    // holds just while that row stays there. A year of -1, asked for by a row with year 0, is
    // looked up as 65535.
    const auto it = radky.find(quint16(rok));
    return it == radky.end() ? nullptr : &it->second;
}

// Last year's remainder as the year's pool: the balance of last year's open row with the
// counters viewed one year back, else the stored `lonska`.
qint16 DovRokLonska(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky, const CAoMesCitace& c)
{
    // Just an open row of last year is calculated anew. When it is closed or absent, the stored
    // figure counts.
    const CAoPomerDovRok* loni = DovRokNajdi(radky, r.rok - 1);
    if (loni == nullptr || loni->uzavreno != 0)
        return r.lonska;
    // Passes 0 further days, so days asked about for this year do not reduce last year's balance.
    return CAoDovZustatek().Spocti(*loni, radky, CAoMesCitace(c, true), 0).zbLetos;
}

} // namespace

void CAoPomerDovRok::Clear()
{
    // Reset keeps the year, so it has to be zeroed first.
    rok = 0;
    Reset();
}

// The new row is built from the current `rok` before the assignment overwrites it, so the year
// survives while the other fields return to their initial state.
void CAoPomerDovRok::Reset()
{
    *this = CAoPomerDovRok(rok);
}

bool CAoPomerDovRok::IsEqual(const CAoPomerDovRok& o) const
{
    // The four dates go through IsDatumEqual, the figures through ==. A new figure has to be added
    // here too, or a change in it goes unnoticed.
    return rok == o.rok && uzavreno == o.uzavreno && dvanact == o.dvanact &&
           ddvanact == o.ddvanact && uvsmrok == o.uvsmrok && IsDatumEqual(pdovzac, o.pdovzac) &&
           IsDatumEqual(pdovkon, o.pdovkon) && IsDatumEqual(pdodzac, o.pdodzac) &&
           IsDatumEqual(pdodkon, o.pdodkon) && flg_dovolena == o.flg_dovolena &&
           letosni == o.letosni && letuvaz == o.letuvaz && letzakl == o.letzakl &&
           dletuvaz == o.dletuvaz && jina == o.jina && lonska == o.lonska && kraceno == o.kraceno &&
           dkraceno == o.dkraceno && kracnep == o.kracnep && nekrnep == o.nekrnep &&
           vycerpzuctov == o.vycerpzuctov && proplzuctov == o.proplzuctov &&
           vraczuctov == o.vraczuctov && kraczuctov == o.kraczuctov &&
           l_lonspreved == o.l_lonspreved && l_lonsuznana == o.l_lonsuznana &&
           l_vycerpzuctov == o.l_vycerpzuctov && l_proplzuctov == o.l_proplzuctov &&
           l_vraczuctov == o.l_vraczuctov && l_kraczuctov == o.l_kraczuctov;
}

void CAoPomerDovRok::Init(quint16 novyRok)
{
    // Has to come before Reset, which takes the year to keep from this field.
    rok = novyRok;
    Reset();
}

bool CAoPomerDovRok::IsAfter(const CAoPomerDovRok& o) const
{
    // Year 0 means no year yet and sorts behind the numbered rows: 2024 is after 2023, and 0 is
    // after 2024. Of two rows with year 0 neither is after the other.
    if (rok != 0 && o.rok != 0)
        return rok > o.rok;
    return rok == 0 && o.rok != 0;
}

void CAoPomerDovRok::AssignRok(const CAoPomerDovRok* predchozi)
{
    // A year already set is kept. Otherwise a row after 2023 gets 2024, and a row without a
    // predecessor gets 1.
    if (rok != 0)
        return;
    rok = predchozi ? quint16(predchozi->rok + 1) : 1;
}

void CAoPomerDovRok::SetRozsahDatumu(const COleDateTime& od, const COleDateTime& do_)
{
    pdovzac = od;
    pdovkon = do_;
    // Reversed limits are swapped, so 31 December to 1 January is stored the other way round. If
    // either date is not valid, there is nothing to compare and both stay as given.
    if (od.GetStatus() == COleDateTime::valid && do_.GetStatus() == COleDateTime::valid &&
        IsDatumGreaterOd(od, do_))
        std::swap(pdovzac, pdovkon);
}

void CAoPomerDovRok::SetRozsahDatumuDod(const COleDateTime& od, const COleDateTime& do_)
{
    // The second pair of dates follows the same rule as the first and is independent of it.
    pdodzac = od;
    pdodkon = do_;
    if (od.GetStatus() == COleDateTime::valid && do_.GetStatus() == COleDateTime::valid &&
        IsDatumGreaterOd(od, do_))
        std::swap(pdodzac, pdodkon);
}

void CAoPomerDovRok::Set(quint16 rok_, quint8 uzavreno_, qint16 flg_dovolena_,
                         const COleDateTime& pdovzac_, const COleDateTime& pdovkon_,
                         quint8 dvanact_, const COleDateTime& pdodzac_,
                         const COleDateTime& pdodkon_, quint8 ddvanact_, qint16 uvsmrok_,
                         qint16 letosni_, qint16 letuvaz_, qint16 letzakl_, qint16 dletuvaz_,
                         qint16 jina_, qint16 lonska_, qint16 kraceno_, qint16 kracnep_,
                         qint16 nekrnep_, qint16 dkraceno_, qint16 vycerpzuctov_,
                         qint16 proplzuctov_, qint16 vraczuctov_, qint16 kraczuctov_,
                         qint16 l_lonspreved_, qint16 l_lonsuznana_, qint16 l_vycerpzuctov_,
                         qint16 l_proplzuctov_, qint16 l_vraczuctov_, qint16 l_kraczuctov_)
{
    rok = rok_;
    // The dates are stored as passed; the swap of reversed limits happens just in the two
    // SetRozsahDatumu methods.
    pdovzac = pdovzac_;
    pdovkon = pdovkon_;
    pdodzac = pdodzac_;
    pdodkon = pdodkon_;
    // Nearly all arguments are qint16, so two exchanged ones would still compile. `dkraceno`
    // follows `nekrnep`, not `kraceno`, here and in SetNarok.
    SetVse(uzavreno_, flg_dovolena_, dvanact_, ddvanact_, uvsmrok_, letosni_, letuvaz_, letzakl_,
           dletuvaz_, jina_, lonska_, kraceno_, kracnep_, nekrnep_, dkraceno_, vycerpzuctov_,
           proplzuctov_, vraczuctov_, kraczuctov_, l_lonspreved_, l_lonsuznana_, l_vycerpzuctov_,
           l_proplzuctov_, l_vraczuctov_, l_kraczuctov_);
}

void CAoPomerDovRok::SetVse(quint8 uzavreno_, qint16 flg_dovolena_, quint8 dvanact_,
                            quint8 ddvanact_, qint16 uvsmrok_, qint16 letosni_, qint16 letuvaz_,
                            qint16 letzakl_, qint16 dletuvaz_, qint16 jina_, qint16 lonska_,
                            qint16 kraceno_, qint16 kracnep_, qint16 nekrnep_, qint16 dkraceno_,
                            qint16 vycerpzuctov_, qint16 proplzuctov_, qint16 vraczuctov_,
                            qint16 kraczuctov_, qint16 l_lonspreved_, qint16 l_lonsuznana_,
                            qint16 l_vycerpzuctov_, qint16 l_proplzuctov_, qint16 l_vraczuctov_,
                            qint16 l_kraczuctov_)
{
    uzavreno = uzavreno_;
    SetNarok(flg_dovolena_, dvanact_, ddvanact_, uvsmrok_, letosni_, letuvaz_, letzakl_, dletuvaz_,
             jina_, lonska_, kraceno_, kracnep_, nekrnep_, dkraceno_);
    SetZuctovano(vycerpzuctov_, proplzuctov_, vraczuctov_, kraczuctov_);
    l_lonspreved = l_lonspreved_;
    l_lonsuznana = l_lonsuznana_;
    // Takes the `l_` counterparts of the four booked figures. `l_lonspreved` and `l_lonsuznana`
    // are not among them, which is why they are set directly.
    SetZuctovanoLoni(l_vycerpzuctov_, l_proplzuctov_, l_vraczuctov_, l_kraczuctov_);
}

void CAoPomerDovRok::SetNarok(qint16 flg_dovolena_, quint8 dvanact_, quint8 ddvanact_,
                              qint16 uvsmrok_, qint16 letosni_, qint16 letuvaz_, qint16 letzakl_,
                              qint16 dletuvaz_, qint16 jina_, qint16 lonska_, qint16 kraceno_,
                              qint16 kracnep_, qint16 nekrnep_, qint16 dkraceno_)
{
    SetNarokZakl(flg_dovolena_, dvanact_, uvsmrok_, letosni_, letuvaz_, kraceno_, kracnep_,
                 nekrnep_);
    SetDodatkova(ddvanact_, dletuvaz_, dkraceno_);
    // These three belong to neither narrower setter, so calling SetNarokZakl or SetDodatkova alone
    // leaves them unchanged.
    letzakl = letzakl_;
    jina = jina_;
    lonska = lonska_;
}

void CAoPomerDovRok::SetNarokZakl(qint16 flg_dovolena_, quint8 dvanact_, qint16 uvsmrok_,
                                  qint16 letosni_, qint16 letuvaz_, qint16 kraceno_,
                                  qint16 kracnep_, qint16 nekrnep_)
{
    flg_dovolena = flg_dovolena_;
    dvanact = dvanact_;
    uvsmrok = uvsmrok_;
    letosni = letosni_;
    letuvaz = letuvaz_;
    kraceno = kraceno_;
    kracnep = kracnep_;
    nekrnep = nekrnep_;
}

void CAoPomerDovRok::SetDodatkova(quint8 ddvanact_, qint16 dletuvaz_, qint16 dkraceno_)
{
    ddvanact = ddvanact_;
    dletuvaz = dletuvaz_;
    dkraceno = dkraceno_;
}

void CAoPomerDovRok::SetLetZakl(qint16 letzakl_)
{
    letzakl = letzakl_;
}

void CAoPomerDovRok::SetZuctovano(qint16 vycerpzuctov_, qint16 proplzuctov_, qint16 vraczuctov_,
                                  qint16 kraczuctov_)
{
    vycerpzuctov = vycerpzuctov_;
    proplzuctov = proplzuctov_;
    vraczuctov = vraczuctov_;
    kraczuctov = kraczuctov_;
}

void CAoPomerDovRok::SetZuctovanoLoni(qint16 l_vycerpzuctov_, qint16 l_proplzuctov_,
                                      qint16 l_vraczuctov_, qint16 l_kraczuctov_)
{
    l_vycerpzuctov = l_vycerpzuctov_;
    l_proplzuctov = l_proplzuctov_;
    l_vraczuctov = l_vraczuctov_;
    l_kraczuctov = l_kraczuctov_;
}

qint16 CAoPomerDovRok::GetNarokLetos(const CAoPomerDovRoky&, const CAoMesCitace&, qint16) const
{
    // With `letuvaz` 40, `jina` 2, `kraceno` 4 and `kracnep` 1 the result is 37. Last year's
    // remainder is not part of it.
    return DovRokPocet(letuvaz + jina - kraceno - kracnep);
}

qint16 CAoPomerDovRok::GetNarokDodatkovy(const CAoPomerDovRoky&, const CAoMesCitace&, qint16) const
{
    return DovRokPocet(dletuvaz - dkraceno);
}

qint16 CAoPomerDovRok::GetVycerpanoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                          qint16 dalsi) const
{
    // Adds the caller's further days to both booked figures and the month counter: 3 + 10 + 4 + 2
    // = 19.
    return DovRokPocet(dalsi + vycerpzuctov + l_vycerpzuctov + citace.vycerppocmes);
}

qint16 CAoPomerDovRok::GetVycerpanoNezaporne(const CAoPomerDovRoky& radky,
                                             const CAoMesCitace& citace, qint16 dalsi) const
{
    // A negative total counts as 0. The type is named because the literal 0 is an int and qMax
    // needs both arguments of one type.
    return qMax<qint16>(0, GetVycerpanoCelkem(radky, citace, dalsi));
}

qint16 CAoPomerDovRok::GetProplacenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                           qint16) const
{
    // Further days play no part in this total, nor in the returned and shortened totals below.
    return DovRokPocet(proplzuctov + l_proplzuctov + citace.proplpocmes);
}

qint16 CAoPomerDovRok::GetVracenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                        qint16) const
{
    return DovRokPocet(vraczuctov + l_vraczuctov + citace.vracpocmes);
}

qint16 CAoPomerDovRok::GetKracenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                        qint16) const
{
    return DovRokPocet(kraczuctov + l_kraczuctov + citace.kracpocmes);
}

qint16 CAoPomerDovRok::GetKracenoNezaporne(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                           qint16 dalsi) const
{
    return qMax<qint16>(0, GetKracenoCelkem(radky, citace, dalsi));
}

qint16 CAoPomerDovRok::GetNarokLetosPomerny(const CAoPomerDovRoky&, const CAoMesCitace&,
                                            qint16) const
{
    // The test for 100 has to come first, as such values also pass the test for 12. With `letuvaz`
    // 40 and `kraceno` 4, a `dvanact` of 106 gives 36, 12 gives 40, and 6 gives the share for six
    // twelfths, 20.
    if (dvanact >= 100)
        return DovRokPocet(letuvaz - kraceno);
    if (dvanact >= 12)
        return letuvaz;
    return DovRokPodil(letuvaz, dvanact);
}

qint16 CAoPomerDovRok::GetNarokZaklPomerny(const CAoPomerDovRoky&, const CAoMesCitace&,
                                           qint16) const
{
    // From 100 on the last two digits are the twelfths, so 106 shares `letzakl` for 6 months.
    // `kraceno` is not subtracted here, unlike in GetNarokLetosPomerny.
    if (dvanact >= 100)
        return DovRokPodil(letzakl, dvanact % 100);
    if (dvanact >= 12)
        return letzakl;
    return DovRokPodil(letzakl, dvanact);
}

qint16 CAoPomerDovRok::GetLonska(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                 qint16) const
{
    return DovRokLonska(*this, radky, citace);
}

qint16 CAoPomerDovRok::GetPrevodPredloni(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16) const
{
    // Unlike in GetLonska, `uzavreno` is not looked at: a closed row of last year is calculated
    // too, and just a missing one gives 0.
    const CAoPomerDovRok* loni = DovRokNajdi(radky, rok - 1);
    if (loni == nullptr)
        return 0;
    // Seen from last year's row, `zbLoni` is what was left of the year before it, which makes it
    // the carry-over from two years back.
    const qint16 prevod =
        CAoDovZustatek().Spocti(*loni, radky, CAoMesCitace(citace, true), 0).zbLoni;
    // The limit stays 100 unless the row two years back has 12 months, stored as 12 or 112. Then
    // it is what that year's entitlement has above `letzakl`: 50 and 40 give 10, so a carry-over
    // of 14 is cut to 10 and one of 6 stays.
    qint16 limit = 100;
    const CAoPomerDovRok* predloni = DovRokNajdi(radky, rok - 2);
    if (predloni != nullptr && predloni->dvanact % 100 == 12)
        limit = DovRokPocet(predloni->GetNarokLetosPomerny(radky, citace, 0) -
                            predloni->GetNarokZaklPomerny(radky, citace, 0));
    // A negative carry-over is returned unchanged. It has to leave before the last line, where a
    // limit below 0 would turn it into 0.
    if (prevod <= 0)
        return prevod;
    return limit < 0 ? qint16(0) : qMin(prevod, limit);
}

qint16 CAoPomerDovRok::GetZustatekLetos(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                        qint16 dalsi) const
{
    // Each call calculates afresh and stores nothing, so the result follows changes in the row,
    // the map and the counters. The conversion to unsigned turns a `dalsi` of -1 into 65535.
    return CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).zbLetos;
}

qint16 CAoPomerDovRok::GetZustatekLonsky(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    return CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).zbLoni;
}

qint16 CAoPomerDovRok::GetZustatekUznany(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    return CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).zbUznana;
}

qint16 CAoPomerDovRok::GetZustatekDodatkovy(const CAoPomerDovRoky& radky,
                                            const CAoMesCitace& citace, qint16 dalsi) const
{
    return CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).zbDodat;
}

qint16 CAoPomerDovRok::GetZustatekBezDod(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    // One calculation supplies all three parts, so they belong to the same state. `zbDodat` is
    // left out; GetZustatekCelkem adds it.
    const CAoDovZustatek z = CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi));
    return DovRokPocet(z.zbLetos + z.zbLoni + z.zbUznana);
}

qint16 CAoPomerDovRok::GetZustatekCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    const CAoDovZustatek z = CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi));
    // Parts of 20, 4, 0 and 2 give 26 here and 24 in GetZustatekBezDod.
    return DovRokPocet(z.zbLetos + z.zbLoni + z.zbUznana + z.zbDodat);
}

qint16 CAoPomerDovRok::GetZustatekStav(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                       qint16 dalsi) const
{
    // Returns `kracVraceno`, which is not one of the four parts summed in GetZustatekCelkem.
    return CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).kracVraceno;
}

qint16 CAoPomerDovRok::GetNekrNep(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                  qint16 dalsi) const
{
    // The row's own figure is the upper bound: `nekrnep` 6 with 4 remaining gives 4, with 8
    // remaining it gives 6.
    return qMin(nekrnep, CAoDovZustatek().Spocti(*this, radky, citace, quint16(dalsi)).nekrZbyva);
}

qint16 CAoPomerDovRok::GetKracNepZbytek(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                        qint16 dalsi) const
{
    // Subtracts what GetNekrNep grants from `kracnep`: 10 and 4 leave 6, while 3 and 4 give 0
    // instead of -1.
    const qint16 m = GetNekrNep(radky, citace, dalsi);
    return kracnep >= m ? DovRokPocet(kracnep - m) : qint16(0);
}
