/*
 * Stores, changes and removes employment relations and keeps everything that hangs on them in
 * step: the yearly holiday rows, the credited practice, the month records, the cached past months
 * and the entry step in m_stav. A change runs the checks first, then notes the old practice and
 * dates, writes the relation, and only then moves the credit, because the new practice date is
 * read from the relations as stored. Where the caller asks for it, the month is recomputed last.
 * Methods return 0 on success; a question count stops them just as an error does, so a confirmed
 * change is sent again without the check.
 */
#include "common/CAoObdobiInline.h"
#include "common/CBoMzdaS.h"
#include "common/DatumInline.h"
#include "common/PomernaCast.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/engine/PomerDatumy.h"
#include "payroll/rules/PraxeNormalizace.h"

#include <algorithm>

namespace {

bool zmenyPlatny(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// The casts bring the result back to 16 bits, as ~ and | work on int.
quint16 zmenyBit(quint16 slovo, quint16 bit, bool nastavit)
{
    return nastavit ? quint16(slovo | bit) : quint16(slovo & ~bit);
}

// The holiday values of the form in the relation's row of the year; the row's own flag word
// bits not named here and `ddvanact` stay, `dvanact` too unless the clerk typed the twelfths.
// Twelfths typed by hand keep the reduction of the year that they give, which the month's
// computation then takes as it stands.
void zmenyNastavDovRok(CAoPomerDovRok& r, const CBoMzdyStroj::PomerDovolena& d, bool s10)
{
    // Hand-typed twelfths are stored as 100 plus their number, so one field holds both the value
    // and its origin: 5 is stored as 105, 15 is cut to 12 and stored as 112, and 0 becomes 100,
    // distinct from the 0 that leaves the twelfths to the computation. Other negative values leave
    // the field as it was.
    constexpr quint8 kRucne = 100;
    if (d.dvanactiny == CBoMzdyStroj::PomerDovolena::kDvanactinyVypocet)
        r.dvanact = 0;
    else if (d.dvanactiny >= 0)
        r.dvanact = quint8(kRucne + std::min<qint16>(d.dvanactiny, 12));
    r.uvsmrok = d.uvsmrok;
    r.letosni = d.letosni;
    r.letuvaz = d.letosni;
    r.letzakl = d.letzakl;
    r.dletuvaz = d.dletuvaz;
    r.jina = d.jina;
    r.lonska = d.lonska;
    r.kraceno = 0;
    // The reduction is what remains of the year's claim after its share: with `letosni` 240 and
    // `dvanact` 106 the share for 6 twelfths is taken, and if that is 120, `kraceno` is 120. It
    // also applies when 106 was kept from an earlier entry.
    if (r.dvanact >= kRucne && d.letosni > 0)
        r.kraceno = qint16(d.letosni - GetPomernaCast(quint16(d.letosni),
                                                      quint8(std::min(r.dvanact % kRucne, 12))));
    // The other reductions start again from 0, so values from an earlier computation do not stay
    // beside the new claim.
    r.kracnep = 0;
    r.nekrnep = 0;
    r.dkraceno = 0;
    quint16 f = quint16(r.flg_dovolena);
    f = zmenyBit(f, 0x01, d.volba01);
    f = zmenyBit(f, 0x04, d.volba04);
    // Without `s10` the bit keeps its stored value; UpdatePomerDovolena sets it on its own.
    if (s10)
        f = zmenyBit(f, 0x10, d.volba10);
    f = zmenyBit(f, 0x02, d.volba02);
    f = zmenyBit(f, 0x08, d.volba08);
    r.flg_dovolena = qint16(f);
    r.SetRozsahDatumu(d.dovolenaOd, d.dovolenaDo);
    r.SetRozsahDatumuDod(d.dodatkovaOd, d.dodatkovaDo);
}

// The form's values written into the stored relation: every field of the record but its
// number and its row collections, which belong to the relation.
void zmenyZapsatUdaje(CAoPracPomerS& pomer, const CAoPracPomerS& hodnoty)
{
    CAoPracPomerS nove = hodnoty;
    nove.cislo_pp = pomer.cislo_pp;
    // The collections are moved out of the stored relation before it is overwritten; the
    // assignment below would otherwise replace its rows with those of the form record. Rows that
    // came in `hodnoty` are dropped.
    nove.mesRadky = std::move(pomer.mesRadky);
    nove.sumRadky = std::move(pomer.sumRadky);
    nove.dovRadky = std::move(pomer.dovRadky);
    nove.ozpRadky = std::move(pomer.ozpRadky);
    nove.praxe = std::move(pomer.praxe);
    nove.dovRoky = std::move(pomer.dovRoky);
    pomer = std::move(nove);
}

void zmenyOdebratPomerMes(CBoPracMes& mesic, quint16 cisloPp)
{
    mesic.m_pomery.remove_if(
        [cisloPp](const CBoPomerMes& pm) { return pm.GetCisloPomeru() == cisloPp; });
}

} // namespace

namespace {

// The period of the current employee month (the current period while it has none).
CAoObdobi zmenyMesic(const CBoPracMes& mesic)
{
    const CBoMesicKontext* kontext = mesic.FindKontext();
    // Without a context the month's own period is returned even if it is empty.
    if (mesic.GetObdobi().rok != 0 || kontext == nullptr)
        return mesic.GetObdobi();
    return mesic.GetKontext().GetAktualniObdobi();
}

} // namespace

// ---- credited practice around a relation change ----

namespace {

// Credited practice as of a date: the years and days reached on `datum`. The three values belong
// together, since PrenesPraxi carries them from that date to another.
struct ZmenyPraxe
{
    COleDateTime datum;
    int roky = 0;
    int dny = 0;
};

} // namespace

static ZmenyPraxe zmenyPraxePred(const CBoMzdyStroj& stroj, const COleDateTime& den)
{
    const CAoPracovnik& p = stroj.m_pracovnik;
    ZmenyPraxe v;
    // Three cases: up to the credit sheet's date the sheet itself holds, from the current credit's
    // date on that credit holds, and between them the current credit is carried back to `den`.
    // With a sheet of 31.12.2005 and a credit of 31.12.2009, 14.3.2008 takes the third way.
    if (!IsDatumGreaterDo(den, p.zap_puv_datum))
        return {p.zap_puv_datum, p.zap_puv_roku, p.zap_puv_dnu};
    if (!IsDatumLessOd(den, p.zapocet_datum))
        return {p.zapocet_datum, p.zapocet_roku, p.zapocet_dnu};
    v.datum = den;
    stroj.PrenesPraxi(p.zapocet_datum, p.zapocet_roku, p.zapocet_dnu, den, v.roky, v.dny);
    return v;
}

static COleDateTime zmenyNoveDatumPraxe(const CBoMzdyStroj& stroj, quint16 rok)
{
    COleDateTime datum;
    // When the year yields no credit date, the end of the last relation is used. Both ways read
    // the stored relations, so the call belongs after the change.
    if (!stroj.GetDatumZapoctuRoku(rok, datum))
        datum = stroj.GetKonecPomeru();
    return datum;
}

// The credit moved to the new practice date: the credit-sheet values while the date is not
// after the credit sheet's, else the practice before the change carried to it.
static void zmenyUlozitPraxi(CBoMzdyStroj& stroj, const ZmenyPraxe& pred, quint16 rok)
{
    CAoPracovnik& p = stroj.m_pracovnik;
    const COleDateTime novy = zmenyNoveDatumPraxe(stroj, rok);
    // The credit does not go below the credit sheet: a new date on or before it restores the
    // sheet's values.
    if (!IsDatumGreaterDo(novy, p.zap_puv_datum)) {
        p.SetZapocet(p.zap_puv_datum, p.zap_puv_roku, p.zap_puv_dnu);
        return;
    }
    int roky = 0;
    int dny = 0;
    stroj.PrenesPraxi(pred.datum, pred.roky, pred.dny, novy, roky, dny);
    p.SetZapocet(novy, quint8(roky), qint16(dny));
}

// A narrower test than CheckPomerDatumy: an empty start passes here, since only the status
// `invalid` is refused. A start equal to the end passes too.
qint32 CheckDatumyPomeru(const CAoPracPomerS& pomer)
{
    if (pomer.praczac.GetStatus() == COleDateTime::invalid)
        return 15050;
    if (zmenyPlatny(pomer.praczac) && zmenyPlatny(pomer.prackon) && pomer.prackon < pomer.praczac)
        return 15052;
    return 0;
}

// `cisloPp` goes in as the wanted number, 0 for the next free one, and comes back as the number
// stored. Nothing of the employee is changed until both checks have passed, apart from the
// questions queued in m_varovani.
qint32 CBoMzdyStroj::AddPomer(quint16& cisloPp, const CAoPracPomerS& hodnoty,
                              const PomerDovolena& dovolena, bool kontrola)
{
    // The work goes on in a copy because the check normalises the practice in it, and `hodnoty`
    // must stay as the caller gave it.
    CAoPracPomerS novy = hodnoty;
    novy.cislo_pp = cisloPp;
    const CBoMesicKontext* kontext = FindKontext();
    const CAoObdobi vUziti = kontext ? kontext->GetObdobi() : zmenyMesic(m_mesic);
    // Before 2009 sickness insurance followed social insurance.
    if (vUziti.rok < 2009)
        novy.zapoc_mesice = zmenyBit(novy.zapoc_mesice, 0x20, (novy.zapoc_mesice & 0x01) != 0);
    // A question also returns here without storing, so after the user's consent the caller repeats
    // the call with `kontrola` false.
    if (kontrola) {
        const quint8 druh = novy.druh;
        const quint8 druh07 = novy.druh07;
        if (const qint32 v = CheckPomer(nullptr, true, &druh, &druh07, novy); v != 0)
            return v;
    }
    // The dates are checked also when the caller has run no check of its own: a relation with
    // a start that is no date, or ending before it starts, is never stored.
    if (const qint32 chyba = CheckDatumyPomeru(novy); chyba != 0)
        return chyba;
    // The first relation, or an employee without a credit sheet date, starts the credit at zero on
    // the day before the start: 1.3.2010 gives 28.2.2010. This must precede the insertion, as the
    // test asks for an empty list.
    if (!zmenyPlatny(m_pracovnik.zap_puv_datum) || m_pomery.empty()) {
        const COleDateTime den = PlusDny(novy.praczac, -1);
        m_pracovnik.SetZapocetPuvodni(den, 0, 0);
        m_pracovnik.SetZapocet(den, 0, 0);
    }
    const PomerPos pos = InsertPomer(novy);
    const quint16 rok = zmenyMesic(m_mesic).rok;
    zmenyNastavDovRok(pos->GetDovRok(rok), dovolena, false);
    // The row of the year before is marked closed, since the relation is only now being entered.
    pos->GetDovRok(quint16(rok - 1)).uzavreno = 1;
    cisloPp = pos->cislo_pp;
    m_mesic.AddPomerMes(&*pos);

    // The relation must be in the list by now, because its end can set the new date. The credit
    // only moves forward here; an earlier date leaves it alone.
    const COleDateTime datum = zmenyNoveDatumPraxe(*this, rok);
    if (IsDatumGreaterDo(datum, m_pracovnik.zapocet_datum)) {
        int roky = 0;
        int dny = 0;
        PrenesPraxi(m_pracovnik.zapocet_datum, m_pracovnik.zapocet_roku, m_pracovnik.zapocet_dnu,
                    datum, roky, dny);
        m_pracovnik.SetZapocet(datum, quint8(roky), qint16(dny));
    }
    // Step 6 leads to 7 and any other step to 8; the two chains stay apart through the holiday
    // step (9 and 10), and m_krokPomer remembers the relation they concern.
    m_stav = m_stav == 6 ? 7 : 8;
    m_krokPomer = qint16(cisloPp);
    return 0;
}

// For a relation that comes from a record already held: it is linked to the month, but no check,
// credit or entry step is touched.
CBoMzdyStroj::PomerPos CBoMzdyStroj::AddPomerNacteny(const CAoPracPomerS& radek)
{
    const PomerPos pos = InsertPomer(radek);
    m_mesic.AddPomerMes(&*pos);
    return pos;
}

qint32 CBoMzdyStroj::UpdatePomer(CAoPracPomerS& pomer, const CAoPracPomerS& hodnoty,
                                 const PomerDovolena& dovolena, bool kontrola, bool dokoncit)
{
    CAoPracPomerS nove = hodnoty;
    if (kontrola) {
        // The relation's own kinds stand for the form's, which are given by now.
        const quint8 druh = nove.druh;
        const quint8 druh07 = nove.druh07;
        if (const qint32 v = CheckPomer(&pomer, true, &druh, &druh07, nove); v != 0)
            return v;
    }
    if (const qint32 chyba = CheckDatumyPomeru(nove); chyba != 0)
        return chyba;
    const CAoObdobi mesic = zmenyMesic(m_mesic);
    const bool zmenaZacatku = IsDatumNotEqual(nove.praczac, pomer.praczac);
    const bool zmenaDatumu = zmenaZacatku || IsDatumNotEqual(nove.prackon, pomer.prackon);
    ZmenyPraxe pred;
    if (zmenaDatumu) {
        // The practice is fixed at a day the change cannot reach: the day before the old start if
        // the start changes, else the last day before the current month, 30.4.2010 for 5/2010.
        const COleDateTime den = zmenaZacatku ? PlusDny(pomer.praczac, -1)
                                              : PlusDny(InitDatum(mesic.rok, mesic.mesic, 1), -1);
        pred = zmenyPraxePred(*this, den);
    }
    qint16 praxeDnu = qint16(nove.praxe_dnu);
    NormalizePraxe(mesic, nove.praxe_roku, praxeDnu);
    nove.praxe_dnu = quint16(praxeDnu);

    // The old dates are read now, since the next step overwrites them in the stored relation.
    const CAoObdobi stareEvid = GetObdobiDatumu(pomer.evidzac);
    const CAoObdobi staryZacatek = GetObdobiDatumu(pomer.praczac);
    const COleDateTime staryKonec = pomer.prackon;
    zmenyZapsatUdaje(pomer, nove);

    zmenyNastavDovRok(pomer.GetDovRok(mesic.rok), dovolena, false);
    CAoPomerDovRok& lonsky = pomer.GetDovRok(quint16(mesic.rok - 1));
    const CBoMesicKontext* kontext = FindKontext();
    // In the first year of data there is no earlier year to settle, so the row of the year before
    // is marked closed.
    if (kontext != nullptr &&
        GetKontext().GetAktualniObdobi().rok == kontext->GetObdobiDatZacatek().rok)
        lonsky.uzavreno = 1;

    // A registration start moved later takes the relation's rows before it away.
    const CAoObdobi noveEvid = GetObdobiDatumu(pomer.evidzac);
    if (IsPlatneObdobi(stareEvid) && noveEvid.IsAfter(stareEvid)) {
        // Registration moved from 11/2008 to 3/2010 with 5/2010 as the month: the year rows of
        // 2008 and 2009 go, 2010 stays because it is still partly covered, and the monthly rows
        // from 11/2008 to 2/2010 go in the loop below. Neither loop runs past the current month.
        for (quint16 rok = stareEvid.rok; rok <= mesic.rok && rok < noveEvid.rok; ++rok)
            pomer.RemoveDovRok(rok);
        for (CAoObdobi m = stareEvid; !m.IsAfter(mesic) && m.IsBefore(noveEvid); m.Next()) {
            const quint16 kod = GetObdobiKod(m);
            pomer.RemoveMesRadek(kod);
            pomer.RemoveSumRadek(kod);
            pomer.RemoveDovRadek(kod);
        }
    }

    // A start moved back before both the old start and the current month: the months it now
    // covers take the relation's working time and the assignments over from the month where
    // it began before (or the current month), as a relation entered late does.
    const CAoObdobi novyZacatek = GetObdobiDatumu(pomer.praczac);
    if (IsPlatneObdobi(staryZacatek) && IsPlatneObdobi(novyZacatek) &&
        novyZacatek.IsBefore(staryZacatek) && novyZacatek.IsBefore(mesic)) {
        // The filling works through the past-period months: a past period the clerk has
        // selected hands its changes on first and is selected again afterwards, as for a save.
        CBoCasovyStav* stav = FindCasovyStav();
        const CAoObdobi minule =
            stav && kontext && kontext->IsMinuleObdobi() ? stav->ResetObdobi() : CAoObdobi();
        // An old start of 3/2010 with 5/2010 as the month makes 3/2010 the source for the earlier
        // months; an old start in 5/2010 or later makes it 5/2010.
        FillMinuleUvazky(staryZacatek.IsBefore(mesic) ? staryZacatek : mesic,
                         FindPomer(pomer.cislo_pp));
        // `minule` is filled only where `stav` exists, so a valid period also means that the
        // pointer may be used.
        if (IsPlatneObdobi(minule))
            stav->SelectMinuleObdobi(minule);
    }

    // This has to wait until the relation holds its new dates, while `pred` had to be taken
    // before.
    if (zmenaDatumu)
        zmenyUlozitPraxi(*this, pred, mesic.rok);
    // A caller that leaves out the rest has to see to the month itself: neither the items are
    // dropped nor the month recomputed.
    if (!dokoncit)
        return 0;
    // A new end before the current month leaves the relation without work in it, so its items go
    // before the recomputation, which would otherwise still find them.
    if (zmenyPlatny(pomer.prackon) && IsDatumNotEqual(pomer.prackon, staryKonec) &&
        IsDatumBeforeObdobi(pomer.prackon, mesic))
        OdeberPolozkyKonceMesice(m_mesic, pomer);
    PrepocitatMesic(m_mesic);
    return 0;
}

// Removes what an ended relation leaves in the month. The relation's own items go first; the
// employee's advances and deductions are touched only if the state over all his relations is -1 or
// -3, so another relation with a different combined state keeps them.
void CBoMzdyStroj::OdeberPolozkyKonceMesice(CBoPracMes& mesic, const CAoPracPomerS& pomer)
{
    if (CBoPomerMes* pm = mesic.FindPomer(pomer.cislo_pp))
        pm->DropPolozkyOdkud(0, 0);
    const qint32 stav = GetStavPomeruObdobi(mesic.GetObdobi());
    if (stav != -1 && stav != -3)
        return;
    const CBoMesicKontext* kontext = FindKontext();
    const auto vypocet = [&](quint16 kod) -> int {
        return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
    };
    // The loop stops at the first advance whose `odkud` is not 0, so only the leading run is
    // sorted out and the rest of the list stays untouched.
    for (auto it = mesic.m_zalohy.begin(); it != mesic.m_zalohy.end() && it->odkud == 0;) {
        const int v = vypocet(it->kod);
        // Kept are advances computed as ZALOHY_DATMINUS, those as ZALOHY_DATPLUS with a valid
        // date, and the two PLUS kinds with an amount other than 0.
        const bool ponechat =
            v == Vypocet::ZALOHY_DATMINUS ||
            (v == Vypocet::ZALOHY_DATPLUS && zmenyPlatny(it->GetDatumPocJed())) ||
            ((v == Vypocet::ZALOHY_PLUS || v == Vypocet::ZALOHY_PLUS_KRAT) && it->hodnota != 0);
        it = ponechat ? std::next(it) : mesic.m_zalohy.erase(it);
    }
    // The whole list is gone through here. A deduction with an amount stays, as do codes 5099 and
    // 5098 and the SRAZKY_SRAZKAOSR kind even at 0.
    for (auto it = mesic.m_srazky.begin(); it != mesic.m_srazky.end();) {
        const bool ponechat = it->hodnota != 0 || it->kod == 5099 || it->kod == 5098 ||
                              vypocet(it->kod) == Vypocet::SRAZKY_SRAZKAOSR;
        it = ponechat ? std::next(it) : mesic.m_srazky.erase(it);
    }
}

qint32 CBoMzdyStroj::UpdatePomerDovolena(CAoPracPomerS& pomer, quint16 narokdovol,
                                         quint16 narokzakld, quint16 narokdodat,
                                         const PomerDovolena& dovolena, bool kontrola)
{
    const qint32 v =
        UpdatePomerDovolenaBezKroku(pomer, narokdovol, narokzakld, narokdodat, dovolena, kontrola);
    if (v != 0)
        return v;
    // The page also carries flag 0x10 into the year's row.
    const quint16 rok = zmenyMesic(m_mesic).rok;
    CAoPomerDovRok& radek = pomer.GetDovRok(rok);
    radek.flg_dovolena = qint16(zmenyBit(quint16(radek.flg_dovolena), 0x10, dovolena.volba10));
    // The step moves on only from 7 or 8, so comparing it before and after keeps m_krokPomer
    // unchanged when the page is saved at another time.
    const quint8 predtim = m_stav;
    SetKrokDovolenaHotova();
    if (m_stav != predtim)
        m_krokPomer = qint16(pomer.cislo_pp);
    return 0;
}

// Stores the holiday claim without moving the entry step. The claim goes into the relation and the
// form values into the year's row; flag 0x10 in that row is left alone here.
qint32 CBoMzdyStroj::UpdatePomerDovolenaBezKroku(CAoPracPomerS& pomer, quint16 narokdovol,
                                                 quint16 narokzakld, quint16 narokdodat,
                                                 const PomerDovolena& dovolena, bool kontrola)
{
    if (kontrola)
        if (const qint32 v = CheckPomerDovolena(&pomer, true, 0); v != 0)
            return v;
    pomer.SetNarokDovolene(narokdovol, narokzakld, narokdodat, dovolena.volba01, dovolena.volba02,
                           dovolena.volba04, dovolena.volba10);
    const quint16 rok = zmenyMesic(m_mesic).rok;
    zmenyNastavDovRok(pomer.GetDovRok(rok), dovolena, false);
    CAoPomerDovRok& lonsky = pomer.GetDovRok(quint16(rok - 1));
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext != nullptr &&
        GetKontext().GetAktualniObdobi().rok == kontext->GetObdobiDatZacatek().rok)
        lonsky.uzavreno = 1;
    return 0;
}

qint32 CBoMzdyStroj::UpdatePomerPlat(CAoPracPomerS& pomer, const PomerPlat& plat, bool prepocet,
                                     bool kontrola)
{
    quint8 roky = plat.praxe_roku;
    qint16 dny = plat.praxe_dnu;
    if (kontrola)
        if (const qint32 v = CheckPomerPlat(&pomer, true, roky, dny); v != 0)
            return v;
    // Normalising runs without `kontrola` too, so the practice is brought to the current month on
    // either way.
    NormalizePraxe(zmenyMesic(m_mesic), roky, dny);
    pomer.praxe_roku = roky;
    pomer.praxe_dnu = quint16(dny);
    pomer.platova_trtyp = plat.platova_trtyp;
    pomer.platova_trida = plat.platova_trida;
    pomer.platovy_stupen = plat.platovy_stupen;
    pomer.plzak_kod = plat.plzak_kod;
    pomer.tarzv_kod = plat.tarzv_kod;
    // The past months must know the relation before the recomputation, and the entry step moves on
    // here as well.
    AddPomerDoMinulosti(pomer, m_mesic);
    if (prepocet)
        PrepocitatMesic(m_mesic);
    return 0;
}

void CBoMzdyStroj::AddPomerDoMinulosti(CAoPracPomerS& pomer, const CBoPracMes& mesic)
{
    const bool novyPracovnik = m_pracovnikId < 0;
    // Acts only at the closing step of the entry, 11 for a new employee (negative m_pracovnikId)
    // and 12 for an existing one. At another step nothing happens, so a later save of the pay page
    // does not repeat it.
    if (m_stav != (novyPracovnik ? 11 : 12))
        return;
    // Months that already hold the relation are skipped, which prevents a second record of it.
    for (auto& [kod, minuly] : m_cache)
        if (minuly.FindPomer(pomer.cislo_pp) == nullptr)
            minuly.AddPomerMes(&pomer);
    m_krokPomer = qint16(pomer.cislo_pp);
    const CAoObdobi obdobi = zmenyMesic(mesic);
    quint8 konec = novyPracovnik ? 50 : 63;
    // The next step depends on whether the relation reaches into the past. Existing employee,
    // month 5/2008: a start in 5/2008 gives 63; a start on 1.2.2008 gives 60 if flag 0x01 is
    // clear, 62 if it is set and social insurance applies, else 63. For a new employee the same
    // cases give 50, 59, 61 and 50.
    if (zmenyPlatny(pomer.praczac) && obdobi.IsAfter(GetObdobiDatumu(pomer.praczac))) {
        if ((pomer.flg_dovolena & 0x01) == 0) {
            konec = novyPracovnik ? 59 : 60;
        } else if (obdobi.rok < 2009) {
            const CBoPomerMes* pm = GetPracMes()->FindPomer(pomer.cislo_pp);
            // Without a month record the relation's own word decides, and there a clear bit 0x01
            // means insured.
            const bool socialni = pm != nullptr ? pm->IsPojSoc() : (pomer.zapoc_mesice & 0x01) == 0;
            if (socialni)
                konec = novyPracovnik ? 61 : 62;
        }
    }
    m_stav = konec;
}

qint32 CBoMzdyStroj::UpdatePomerUvazek(CAoPracPomerS& pomer, qint32 stanPDoba, bool kontrola)
{
    if (kontrola)
        if (const qint32 v = CheckPomerUvazek(&pomer, true, 0); v != 0)
            return v;
    pomer.stan_pdoba = stanPDoba;
    return 0;
}

// Only the year of `obdobi` matters, and only the two values given are written; the rest of the
// year's row stays.
qint32 CBoMzdyStroj::UpdatePomerDovRok(CAoPracPomerS& pomer, const CAoObdobi& obdobi,
                                       qint16 lonsUznana, qint16 lonsPreved)
{
    CAoPomerDovRok& radek = pomer.GetDovRok(obdobi.rok);
    radek.l_lonsuznana = lonsUznana;
    radek.l_lonspreved = lonsPreved;
    return 0;
}

// Steps other than 7 and 8 stay as they are, so a repeated call has no further effect.
void CBoMzdyStroj::SetKrokDovolenaHotova()
{
    if (m_stav == 7)
        m_stav = 9;
    else if (m_stav == 8)
        m_stav = 10;
}

// A null relation counts as done and gives 0. CheckZruseniPomeru answers with a question even when
// removal is allowed, so with `kontrolaZruseni` the call reports it and returns; the removal
// itself follows in a second call without that flag.
qint32 CBoMzdyStroj::DeletePomer(CAoPracPomerS* pomer, bool prepocet, bool kontrolaZruseni,
                                 bool kontrolaPosledni)
{
    if (pomer == nullptr)
        return 0;
    if (kontrolaZruseni) {
        if (const qint32 v = CheckZruseniPomeru(*pomer, false); v != 0)
            return v;
    } else if (kontrolaPosledni && IsJedinyPomer(pomer)) {
        return 15059;
    }
    const quint16 rok = zmenyMesic(m_mesic).rok;
    // Must be asked before anything is removed, since it reads the relation's dates and its record
    // in the month before.
    const bool bezMinulosti = IsPomerBezMinulosti(*pomer);
    ZmenyPraxe pred;
    if (bezMinulosti) {
        // A relation without a past is undone as if it had not been entered: the practice up to
        // the day before its start is noted and carried on after the removal.
        pred = zmenyPraxePred(*this, PlusDny(pomer->praczac, -1));
    } else if (IsDatumLessOd(m_pracovnik.zap_puv_datum, pomer->prackon)) {
        // The credit sheet moves to the relation's end, so that its days stay counted.
        int roky = 0;
        int dny = 0;
        PrenesPraxi(m_pracovnik.zapocet_datum, m_pracovnik.zapocet_roku, m_pracovnik.zapocet_dnu,
                    pomer->prackon, roky, dny);
        m_pracovnik.SetZapocetPuvodni(pomer->prackon, quint8(roky), qint16(dny));
    }
    // The number is copied because `pomer` points to the relation that RemovePomer destroys.
    const quint16 cislo = pomer->cislo_pp;
    // The month records were created from a pointer to the relation, so they go first, in the
    // current month and in the cached ones.
    zmenyOdebratPomerMes(m_mesic, cislo);
    for (auto& [kod, minuly] : m_cache)
        zmenyOdebratPomerMes(minuly, cislo);
    RemovePomer(cislo);
    // Only now do the remaining relations give the new practice date.
    if (bezMinulosti)
        zmenyUlozitPraxi(*this, pred, rok);

    // An entry broken off by the removal goes back to its beginning: 7, 9 and 11 return to step 6,
    // where a first relation is awaited, while the listed steps of an existing employee end as
    // done and forget the relation. Other steps stay.
    switch (m_stav) {
    case 7:
    case 9:
    case 11:
        m_stav = 6;
        break;
    case 8:
    case 10:
    case 12:
    case 60:
    case 62:
    case 63:
    case 64:
        m_stav = kStavHotovo;
        m_krokPomer = 0;
        break;
    default:
        break;
    }
    // The employee's month (his tax and the amount to pay out among it) without the relation.
    if (prepocet)
        PrepocitatMesic(m_mesic);
    return 0;
}
