// The month's results of a relation month written into its relation's month rows: the
// average data, assessable earnings, insurance bases and maternity data (PPOMER_MES) and the
// running day and hour sums (PPOMER_SUM).

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumyMesice.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/PoziceIntervalu.h"
#include "payroll/relation/PomerDenHodiny.h"
#include "payroll/relation/ZakladyPojistnehoPomeru.h"
#include "payroll/rules/PracovniDny.h"
#include "payroll/rules/PracovniDoba.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// No row for a month before the month of the relation's registration start.
bool zapisMesPredEvidenci(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    // The status is tested first, so a relation whose registration start is not set shuts no month
    // out.
    return pomer.evidzac.GetStatus() == COleDateTime::valid && obdobi.IsBeforeDatum(pomer.evidzac);
}

// A past month keeps its average data while the firm says so.
bool zapisMesNeprepocitat(const CBoMesicKontext* kontext)
{
    // Without a context there is no setting to read, so the answer is false and the month is
    // computed like any other.
    return kontext && kontext->GetKonfig().neprepoc_ppv != 0;
}

// The result is null without a context. Callers then leave out the figures that depend on the
// component settings and go on with the rest of the row.
const CBoSlozkyStav* zapisMesSlozky(const CBoMesicKontext* kontext)
{
    return kontext ? &kontext->GetSlozkyStav() : nullptr;
}

// Day counts are held in one byte. The clamp keeps an extreme value at the edge instead of letting
// it wrap: 300 becomes 255, where a bare cast would give 44, and -2 becomes 0.
quint8 zapisMesDny(qint64 dny)
{
    return quint8(std::clamp<qint64>(dny, 0, 255));
}

} // namespace

// Adds up the units of the result items 3024. With `vse` unset only the items whose `odkud` is 0
// count; with it set, items of each origin do. No matching item gives 0.
qint64 CBoPomerMes::SumaDanPolozka3024(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_vysledky)
        if (p.kod == 3024 && (vse || p.odkud == 0))
            suma += p.pocjed;
    return suma;
}

// The same walk for the items 3027. GetSumyZakladu adds this sum to the health base, while it
// subtracts the one of 3024, so the two must not be swapped.
qint64 CBoPomerMes::SumaDanPolozka3027(bool vse) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_vysledky)
        if (p.kod == 3027 && (vse || p.odkud == 0))
            suma += p.pocjed;
    return suma;
}

// Builds the average data in a fresh row, not on top of the one already held, and hands it to the
// relation under the month's key. A past month returns before anything is computed when the firm's
// setting keeps its average data.
void CBoPomerMes::UlozPrumerMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes&)
{
    if (m_pomer == nullptr || zapisMesPredEvidenci(*m_pomer, obdobi))
        return;
    const bool neprepocitat = zapisMesNeprepocitat(FindKontext());
    if (minuly && neprepocitat)
        return;
    // With the setting on, only a month that is not past gets this far, and its sums are asked for
    // with `vse` set. With it off, past months are computed too, and `vse` stays unset.
    const bool vse = neprepocitat;

    CAoPomerMesS h;
    h.prum_rozhodzac = 0;
    h.prum_mesicdny = zapisMesDny(GetPocetDnuPoPa(obdobi));
    h.prum_rozhoddny = zapisMesDny(GetPocetDnuPoPaVPomeru(obdobi));
    h.prum_uvazekdny = h.prum_rozhoddny;
    qint32 odpracovano = 0;
    qint32 rezim = 0;
    GetOdpracovano(&odpracovano, nullptr, nullptr, &rezim, nullptr, nullptr, vse);
    qint32 p1 = 0, p2 = 0, p3 = 0, p4 = 0, dalsi = 0;
    GetPrescasy(&p1, &p2, &p3, &p4, vse);
    GetPrescasyDalsi(&dalsi, vse);
    h.prum_hrezimhod = qint16(rezim);
    h.prum_uvazekhod = qint16(GetFondVPomeru(obdobi));
    // A paid public holiday not worked is no time worked for the average.
    if (odpracovano != 0)
        odpracovano = std::max(odpracovano - GetMinutySvatkuNeodpracovanych(obdobi), 0);
    // The decisive time joins the worked time, already less the unworked holidays, and all
    // overtime. For example, 9600 minutes worked with 480 of holiday in them give 9120, and 120
    // minutes of overtime raise that to 9240.
    h.prum_rozhodhod = qint16(odpracovano + p1 + p2 + p3 + p4 + dalsi);
    // These four figures need the settings of the wage components. Without them the row is still
    // stored, with the values that a new CAoPomerMesS starts with.
    if (const CBoSlozkyStav* slozky = zapisMesSlozky(FindKontext())) {
        h.prum_odpracdny = zapisMesDny(GetOdpracovaneDny(*slozky, obdobi));
        h.prum_vydelek = qint32(SumVydelekPrumer(*slozky, vse));
        h.prum_sumames = qint32(SumMesicniSazby(*slozky, obdobi, false));
        h.prum_sumafix = qint32(SumOstatniVydelek(*slozky, false));
    }
    // What this month adds to the average bases of its own quarter and the three after it. The
    // items 6020 to 6023 keep a quarter's credits month after month in `hodnota`; `sazba` is the
    // part the month itself booked, so a bonus counts once however many months carry it.
    const int ctvrtleti = (obdobi.GetMesic() - 1) / 3;
    // Sums what the month booked under the item code of one quarter, counted from the month's own
    // quarter and wrapping after 6023. In May `ctvrtleti` is 1, so the shifts 0, 1, 2 and 3 read
    // the items 6021, 6022, 6023 and 6020.
    const auto pripocet = [this, ctvrtleti](int posun) {
        const auto kod = quint16(6020 + (ctvrtleti + posun) % 4);
        qint32 suma = 0;
        for (const CBoMzdaS& p : m_polozky)
            if (p.kod == kod && p.odkud == 0)
                suma += p.sazba;
        return suma;
    };
    // The four fields are relative to the month: the first is its own quarter, not the first
    // quarter of the year. For a month in October the first field therefore comes from item 6023
    // and the second from 6020.
    h.prum_plusq1 = pripocet(0);
    h.prum_plusq2 = pripocet(1);
    h.prum_plusq3 = pripocet(2);
    h.prum_plusq4 = pripocet(3);
    m_pomer->SetMesPrumer(GetObdobiKod(obdobi), h);
}

// Starts from the row the relation already holds and overwrites only the figures worked out here.
// The past-month flag is not used, so the sums of a past month are written even where
// UlozPrumerMesic leaves its average data alone.
void CBoPomerMes::UlozSumyMesic(const CAoObdobi& obdobi, bool, const CBoPracMes& pracMes)
{
    if (m_pomer == nullptr || zapisMesPredEvidenci(*m_pomer, obdobi))
        return;
    const quint16 klic = GetObdobiKod(obdobi);
    // The counts that the relation month does not answer yet (the days that reduce the
    // increased compensation, GetDnyKratitNahradu; the two day masks of
    // GetCastkyKratitNahradu) keep what the row holds.
    CAoPomerSumS r(klic);
    // When the relation has no row for the month yet, the new one made with the key above is used.
    if (const CAoPomerSumS* stary = m_pomer->FindSumRadek(klic))
        r = *stary;

    qint32 odpracovano = 0;
    GetOdpracovano(&odpracovano, nullptr, nullptr, nullptr, nullptr, nullptr);
    qint32 p1 = 0, p2 = 0, p3 = 0, p4 = 0, dalsi = 0;
    GetPrescasy(&p1, &p2, &p3, &p4);
    GetPrescasyDalsi(&dalsi);
    r.rokh_odpracov = qint16(odpracovano);
    r.rokh_prescasc = qint16(p1 + p2 + p3 + p4);
    // This further overtime has its own field here and is not part of `rokh_prescasc`, whereas the
    // decisive time in UlozPrumerMesic adds both together.
    r.rokh_neprplat = qint16(dalsi);
    // The paid overtime hours; the hour accounts: the hours the month's items move into the
    // account less those they take out of it, kept negated (the low half of the items' units
    // holds the hours, the high half the norm hours of their compensation).
    if (const CBoSlozkyStav* slozky = zapisMesSlozky(FindKontext())) {
        r.rokh_prescasp = qint16(SumaJednotekKody(*slozky, {1504, 1505, 1506, 1507}, false));
        // The standby hours: every item of a standby method, and the standby codes whatever
        // method the firm gave them; the wage item's yearly standby limit is checked on them.
        r.rokh_pohotnap =
            qint16(SumaJednotekVyber(*slozky, {Vypocet::POHOTNA_PROC_HOD}, {1509, 1511}, false));
        r.rokh_pohmimop = qint16(
            SumaJednotekVyber(*slozky, {Vypocet::POHOTMI_PROC_HOD, Vypocet::POHOTMI_PROC_PRUMV},
                              {1508, 1510}, false));
        // With the sign turned, 600 minutes moved into the account and 120 taken out are stored as
        // -480. The four account fields share this sign, so readers must treat them alike.
        r.konh_odpracov = qint16(-SumaJednotekRozdil(*slozky, Vypocet::RCASUKOL_HODPLUS,
                                                     Vypocet::RCASUKOL_HODMINS, obdobi, false));
        r.konh_prescasc = qint16(-SumaJednotekRozdil(*slozky, Vypocet::RPREUKOL_HODPLUS,
                                                     Vypocet::RPREUKOL_HODMINS, obdobi, false));
        r.konh_odpracnh = qint16(-SumaJednotekRozdilHorni(
            *slozky, Vypocet::RCASUKOL_HODPLUS, Vypocet::RCASUKOL_HODMINS, obdobi, false));
        r.konh_prescsnh = qint16(-SumaJednotekRozdilHorni(
            *slozky, Vypocet::RPREUKOL_HODPLUS, Vypocet::RPREUKOL_HODMINS, obdobi, false));
    }
    // The two calls differ only in the last argument, and their results go to separate fields. The
    // person's month is passed along here and for the excluded days, but not for the leave and
    // meal counts below.
    r.rokd_davkynem = zapisMesDny(GetDnyDavekNemoc(obdobi, &pracMes, false));
    r.rokd_lhutaoch = zapisMesDny(GetDnyDavekNemoc(obdobi, &pracMes, true));
    r.rokd_vyloucene = zapisMesDny(GetDnyVyloucene(obdobi, &pracMes));
    r.rokd_odpracdov = GetDnyOdpracDovolena(obdobi, false);
    r.rokd_kratitdov = GetDnyKratitDovolenou(obdobi, false);
    // The leave half-days of the month by which the holiday may not be cut.
    r.rokd_nekratdov = zapisMesDny(SumaDovolenaPul(obdobi, false));
    r.rokd_odpracdal = GetDnyOdpracDalsi(obdobi, false);
    r.rokd_odprstrav = GetDnyStravne(obdobi, false);
    // The row is handed over once, after all its fields are set, so the kept and the newly
    // computed figures reach the relation together.
    m_pomer->SetSumRadek(r);
}

// Writes everything the month leaves in its relation: average data first, then earnings, bases and
// maternity data, and the running sums last. `minuly` marks a past month; it may hold back the
// average data, and it always holds back the bases over all origins.
void CBoPomerMes::UlozMesicDoPomeru(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes)
{
    if (m_pomer == nullptr || zapisMesPredEvidenci(*m_pomer, obdobi))
        return;
    UlozPrumerMesic(obdobi, minuly, pracMes);
    const quint16 klic = GetObdobiKod(obdobi);
    CAoPracPomerS& pomer = *m_pomer;

    if (const CBoSlozkyStav* slozky = zapisMesSlozky(FindKontext())) {
        qint32 dny = 0;
        qint32 vikendy = 0;
        GetRozhodneDny(*slozky, obdobi, dny, vikendy);
        COleDateTime prvni = InitDatum(obdobi.rok, obdobi.mesic, 1);
        const COleDateTime posledni =
            InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
        // `dnyVydelku` is only there because the call returns it. The days stored with the
        // earnings are those from GetRozhodneDny.
        qint64 vydelek = 0;
        qint32 dnyVydelku = 0;
        GetZapvydMesic(*slozky, obdobi, prvni, posledni, nullptr, vydelek, dnyVydelku);
        pomer.SetMesZapVydelek(klic, zapisMesDny(dny), zapisMesDny(vikendy), qint32(vydelek));
    }

    // Both sets of bases come from one call: the sums without `Vse` for SetMesSumyVZ, and the sums
    // over all origins for SetMesVZ.
    const SumyZakladu sumy = GetSumyZakladu(obdobi, pracMes);
    // Months before 2009 get explicit zeros. From 2009 on, a missing context means no write at
    // all, so the values already in the row stay instead of being replaced by zeros.
    if (obdobi.rok < 2009) {
        pomer.SetMesSumySuper(klic, 0, 0, 0);
    } else if (const CBoSlozkyStav* slozky = zapisMesSlozky(FindKontext())) {
        pomer.SetMesSumySuper(klic, qint32(GetSuperSoc(obdobi, *slozky)),
                              qint32(GetSuperDuch(obdobi, *slozky)),
                              qint32(GetSuperZdr(obdobi, *slozky)));
    }
    pomer.SetMesSumyVZ(klic, qint32(sumy.soc), qint32(sumy.duch), qint32(sumy.zdr));
    pomer.SetMesRodd(klic, GetMaterstviHodnota(obdobi), GetMaterstviDenKonce(obdobi));
    // For a past month the bases over all origins are not passed on, so the call that wrote them
    // while the month was not past keeps its effect. SetMesSumyVZ above runs in both cases.
    if (!minuly)
        pomer.SetMesVZ(klic, qint32(sumy.socVse), qint32(sumy.duchVse), qint32(sumy.zdrVse));

    UlozSumyMesic(obdobi, minuly, pracMes);
}

// The bases have two sources. From 2009 they come from the month's result items, separately for
// `odkud` 0 and for all origins. Earlier years take them from the person's month, and there both
// sets are equal.
CBoPomerMes::SumyZakladu CBoPomerMes::GetSumyZakladu(const CAoObdobi& obdobi,
                                                     const CBoPracMes& pracMes) const
{
    SumyZakladu s;
    if (obdobi.rok >= 2009) {
        // These two parts are summed over all origins and enter both health bases, even the one
        // otherwise limited to `odkud` 0. With 30000 in the items 3025, 5000 in 3024 and 1000 in
        // 3027 the base is 26000.
        const qint64 stat = SumaDanPolozka3024(true);
        const qint64 doplatek = SumaDanPolozka3027(true);
        s.soc = SumaDanPolozka3016(false);
        s.duch = SumaDanPolozka3019(false);
        s.zdr = SumaDanPolozka3025(false) - stat + doplatek;
        s.socVse = SumaDanPolozka3016(true);
        s.duchVse = SumaDanPolozka3019(true);
        s.zdrVse = SumaDanPolozka3025(true) - stat + doplatek;
    } else if (m_pomer) {
        s.soc = s.socVse = pracMes.GetVymZakladSoc(*m_pomer, true);
        s.duch = s.duchVse = pracMes.GetVymZakladDuch(*m_pomer, true);
        s.zdr = s.zdrVse = pracMes.GetVymZakladZdr(*m_pomer, true);
    }
    return s;
}

// Gives 0 unless the year is 2009 or later, the person is a taxpayer and the relation takes part
// in social insurance in that month. Only then are the component sums read.
qint64 CBoPomerMes::GetSuperSoc(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (obdobi.rok < 2009 || !IsPoplatnik() || !IsZahrPojSoc() || !IsUcastSoc(obdobi))
        return 0;
    return SumZakladSuperSoc(slozky, *this, obdobi);
}

// Has the same conditions as GetSuperSoc except for the last: participation in pension insurance
// alone is asked for, so each of the two sums follows its own kind of participation.
qint64 CBoPomerMes::GetSuperDuch(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (obdobi.rok < 2009 || !IsPoplatnik() || !IsZahrPojSoc() || !IsUcastJenDuchodove(obdobi))
        return 0;
    return SumZakladSuperDuch(slozky, *this, obdobi);
}

// Participation in health insurance is asked for without a month, unlike in the two methods above.
qint64 CBoPomerMes::GetSuperZdr(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const
{
    if (obdobi.rok < 2009 || !IsPoplatnik() || !IsZahrPojZdr() || !IsUcastZdr())
        return 0;
    return SumZakladSuperZdr(slozky, *this, obdobi);
}

// A narrower refresh than UlozMesicDoPomeru: it rewrites the base sums, the maternity data and the
// disability row. Average data, earnings and the running day and hour sums are not touched.
void CBoPomerMes::ObnovMesRadky(const CAoObdobi& obdobi, const CBoPracMes& pracMes)
{
    if (m_pomer == nullptr)
        return;
    if (!zapisMesPredEvidenci(*m_pomer, obdobi)) {
        const quint16 klic = GetObdobiKod(obdobi);
        const SumyZakladu sumy = GetSumyZakladu(obdobi, pracMes);
        m_pomer->SetMesSumyVZ(klic, qint32(sumy.soc), qint32(sumy.duch), qint32(sumy.zdr));
        m_pomer->SetMesRodd(klic, GetMaterstviHodnota(obdobi), GetMaterstviDenKonce(obdobi));
    }
    // Stands outside the registration check on purpose of its own rule: UlozOzpMesic goes by the
    // start of work, `praczac`, so the disability row can be written for a month that gets no base
    // sums.
    UlozOzpMesic(obdobi, true, pracMes);
}

namespace {

// Absences that take nothing off a day's worked time, picked out by code or by calculation method.
// This is a list of exceptions: whatever is not named here does reduce the day.
bool zapisMesIgnorovana(const CBoNeprS& n, quint8 vypocet)
{
    return n.kod == 2407 || n.kod == 2502 || n.kod == 2503 || vypocet == Vypocet::INT_EVIDD_MINZK ||
           vypocet == Vypocet::INT_ZTR06_MINZ || vypocet == Vypocet::INT_ZTR07_MINZK;
}

// Looks up the calculation method that the firm's settings give the code. Without a context the
// result is 0.
quint8 zapisMesVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    const CBoSlozkyStav* slozky = zapisMesSlozky(kontext);
    return slozky ? slozky->GetVypocet(kod) : 0;
}

// The month's absences in start-date order.
std::vector<const CBoNeprS*> zapisMesPoradi(const std::list<CBoNeprS>& neprit)
{
    // The vector points into the list, so it may be used only while the list is unchanged. The
    // stable sort keeps absences with the same start date in list order.
    std::vector<const CBoNeprS*> poradi;
    for (const CBoNeprS& n : neprit)
        poradi.push_back(&n);
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const CBoNeprS* a, const CBoNeprS* b) { return a->zacatek < b->zacatek; });
    return poradi;
}

// Decides which absences GetMinutyNepritDne adds up. An item with a zero `hodnota` never counts.
// The codes listed below count whatever their method is; any other code counts only through its
// method. So 2012 always passes with a nonzero value, while 2008 depends on the settings.
bool zapisMesPocitanaNeprit(const CBoNeprS& n, quint8 vypocet)
{
    if (n.hodnota == 0 || n.kod == 2407 || n.kod == 2502 || n.kod == 2503)
        return false;
    const quint16 k = n.kod;
    if ((k >= 2001 && k <= 2007) || k == 2012 || k == 2013 || (k >= 2030 && k <= 2033) ||
        (k >= 2230 && k <= 2233))
        return true;
    switch (vypocet) {
    case Vypocet::INT_DOV_MINZKPUL:
    case Vypocet::INT_SV_MINZK:
    case Vypocet::INT_VOJCV_MINZK:
    case Vypocet::INT_NAHR_MINZK:
    case Vypocet::INT_PROCNAHR_MINZK:
    case Vypocet::INT_KRATD_MINZKPUL:
    case Vypocet::INTEVID_SLUZ_MINZK:
    case Vypocet::INT_NES07_MINZK:
        return true;
    default:
        return false;
    }
}

// Takes the day's shift minutes and subtracts the absences that touch the day. In a 480-minute
// shift, an absence with 120 minutes on its first day leaves 360; one covering the whole day gives
// 0 at once, whatever was subtracted before.
qint32 zapisMesOdpracDne(const CBoPomerMes& mes, const std::list<CBoNeprS>& neprit,
                         const COleDateTime& datum, quint16 kod, bool bez2001)
{
    qint32 m = mes.GetHodinyDne(datum, kod);
    for (const CBoNeprS* n : zapisMesPoradi(neprit)) {
        if (zapisMesIgnorovana(*n, zapisMesVypocet(mes.FindKontext(), n->kod)) ||
            (bez2001 && n->kod == 2001))
            continue;
        switch (GetPoziceDatumu(datum, n->zacatek, n->konec)) {
        case -3:
        case -1:
            // The walk can stop here because the absences are ordered by start date: once one
            // begins after the day, those behind it do too. Without the sort, an absence further
            // on in the list could be missed.
            return m;
        case 0:
            return 0;
        case 1:
        case 3:
            // A value of -1 in `minzac` or `minkon` means the whole day, not a number of minutes,
            // so it must be caught before the subtraction.
            if (n->minzac == -1)
                return 0;
            m -= n->minzac;
            break;
        case 2:
            if (n->minkon == -1)
                return 0;
            m -= n->minkon;
            break;
        default:
            break;
        }
    }
    return m;
}

} // namespace

// `kod` only chooses the shift minutes that GetHodinyDne returns. It does not filter the absences;
// those of every code not ignored are subtracted.
qint32 CBoPomerMes::GetMinutyOdpracDne(const COleDateTime& datum, quint16 kod) const
{
    return zapisMesOdpracDne(*this, m_neprit, datum, kod, false);
}

// Leaves absences with code 2001 out of the subtraction, so a day covered only by such an absence
// keeps its full shift minutes.
qint32 CBoPomerMes::GetMinutyOdpracDneBez2001(const COleDateTime& datum, quint16 kod) const
{
    return zapisMesOdpracDne(*this, m_neprit, datum, kod, true);
}

// Sums the absent minutes of one day over the counted absences. Partial ones add up, so 120 and 60
// give 180, but the first whole-day absence returns the day's length instead of adding to the sum.
qint32 CBoPomerMes::GetMinutyNepritDne(const COleDateTime& datum) const
{
    // The day's length is asked for under the one code 2000, not under the code of each absence as
    // GetMinutyNepritPolozky does.
    const qint32 den = GetHodinyDne(datum, 2000);
    qint32 suma = 0;
    for (const CBoNeprS* n : zapisMesPoradi(m_neprit)) {
        if (!zapisMesPocitanaNeprit(*n, zapisMesVypocet(FindKontext(), n->kod)))
            continue;
        switch (GetPoziceDatumu(datum, n->zacatek, n->konec)) {
        case 0:
            return den;
        case 1:
        case 3:
            if (n->minzac == -1)
                return den;
            suma += n->minzac;
            break;
        case 2:
            if (n->minkon == -1)
                return den;
            suma += n->minkon;
            break;
        case -3:
        case -1:
            return suma;
        default:
            break;
        }
    }
    return suma;
}

// The minutes of a single absence on the day, without regard to others that overlap it. It uses
// the list of ignored absences rather than the counted ones, and a day that is no working day for
// the absence's code gives 0.
qint32 CBoPomerMes::GetMinutyNepritPolozky(const COleDateTime& datum, const CBoNeprS& neprit) const
{
    if (zapisMesIgnorovana(neprit, zapisMesVypocet(FindKontext(), neprit.kod)) ||
        !IsPracDen(datum, neprit.kod))
        return 0;
    const qint32 den = GetHodinyDne(datum, neprit.kod);
    switch (GetPoziceDatumu(datum, neprit.zacatek, neprit.konec)) {
    case 1:
    case 3:
        return neprit.minzac == -1 ? den : neprit.minzac;
    case 2:
        return neprit.minkon == -1 ? den : neprit.minkon;
    case 0:
        return den;
    default:
        return 0;
    }
}

namespace {

// The comparison is strict: for the current month itself the answer is false, and the estimates
// below give 0 or an empty result.
bool zapisMesPozdejiVRoce(const CAoObdobi& aktualni, const CAoObdobi& mesic)
{
    return mesic.IsAfter(aktualni);
}

} // namespace

// A later month is another month than the relation month's own: its days come from the
// shift calendar and the absences laid over that month.
quint8 CBoPomerMes::GetDnyOdpracDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const
{
    return zapisMesPozdejiVRoce(aktualni, mesic) ? GetDnyOdpracDovolenaMesic(aktualni, mesic, false)
                                                 : 0;
}

quint8 CBoPomerMes::GetDnyKratitDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const
{
    return zapisMesPozdejiVRoce(aktualni, mesic)
               ? GetDnyKratitDovolenouMesic(aktualni, mesic, false)
               : 0;
}

CBoPomerMes::DnyDovolenaOdhad CBoPomerMes::GetDnyDovOdhad(const CAoObdobi& aktualni,
                                                          const CAoObdobi& mesic) const
{
    return zapisMesPozdejiVRoce(aktualni, mesic) ? GetDnyDovolenaMesic(mesic, false)
                                                 : DnyDovolenaOdhad{};
}

quint8 CBoPomerMes::GetDnyNekratDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const
{
    // The sum of leave half-days is wider than the returned byte, so it goes through the clamp, as
    // `rokd_nekratdov` does for the month itself.
    return zapisMesPozdejiVRoce(aktualni, mesic)
               ? zapisMesDny(SumaDovolenaPulMesic(aktualni, mesic, false))
               : 0;
}

// Fills three groups of five, one per disability class, starting at 5 * class: days, planned
// minutes, leave, obstacles and sickness. The planned minutes of class 1 are thus at index 6. The
// planned minutes are then adjusted until their total equals the time worked. The result tells
// whether there is anything to report.
bool CBoPomerMes::GetMesicniDny(const CAoObdobi& obdobi, qint32& minutyDne,
                                std::array<qint32, 15>& pocty, bool vsechnyPuvody) const
{
    minutyDne = 0;
    pocty.fill(0);
    if (m_pomer == nullptr || !FindKontext())
        return false;
    // Bit 0x04 shuts the relation out in every year, bit 0x08 only in months before 2005. In these
    // cases the outputs stay at the zeros set above.
    const quint16 trvale = m_pomer->zapoc_trvale;
    if ((obdobi.rok < 2005 && (trvale & 0x08) != 0) || (trvale & 0x04) != 0 ||
        m_pomer->IsDohodaPracCinnost())
        return false;
    NaplnDnyPokudChybi(obdobi);
    minutyDne = GetStanPracDobaDenne(obdobi);

    const CBoMzdyStroj* stroj = FindStroj();
    // A category above 2 is put into class 0, which keeps the group index within the fifteen
    // values. Without the engine every day falls into class 0 as well.
    const auto trida = [](quint8 kategorie) { return kategorie <= 2 ? int(kategorie) : 0; };
    const int tridaMesice = stroj ? trida(stroj->GetKategorieOzpObdobi(obdobi)) : 0;
    quint8 druh = 0;
    quint8 zdroj = 0;
    quint8 volby = 0;
    GetUvazek(&druh, nullptr, nullptr, &zdroj, &volby);
    // With such a schedule no holiday time is taken off the worked time below; the holiday mask
    // stays 0.
    const bool zvlastni = IsRozvrhZvlastni(druh) && HasPriznak1(volby);
    // Where the worked time is taken from the time summary itself, a public holiday is not in
    // it; the worked-time source decides that, not the working-time kind.
    const bool zeSouhrnu = zdroj == 1 || zdroj == 3 || zdroj == 50;
    const CAoStavKonfig& konfig = GetKontext().GetKonfig();

    qint32 absence = 0;
    qint32 svatky = 0;
    const int dnu = GetPocetDnu(obdobi.mesic, obdobi.rok);
    const DatumyMesice datumy(obdobi.rok, obdobi.mesic);
    // The month's holidays at once, bit 0 the 1st.
    const quint32 svatkyMesice = !zvlastni && !zeSouhrnu ? konfig.GetSvatkyMesice(obdobi) : 0U;
    // The day figures' components, holidays and month settings, made once for the whole walk.
    const std::function<bool(const COleDateTime&)> svatek = [&konfig](const COleDateTime& den) {
        return konfig.IsSvatek(den);
    };
    const PomerDenHodiny hodinyDne(*this, obdobi, vsechnyPuvody, GetKontext().GetSlozkyStav(),
                                   svatek);
    for (int d = 1; d <= dnu; ++d) {
        const COleDateTime den = datumy.Den(quint16(d));
        const int k = stroj ? trida(stroj->GetKategorieOzpDne(den)) : 0;
        qint32 uvazek = 0, planovano = 0, dovolena = 0, prekazky = 0, nemoc = 0, celkem = 0;
        if (hodinyDne.Den(den, uvazek, planovano, dovolena, prekazky, nemoc, celkem)) {
            // The class is that of the day, not of the month, so a change of category within the
            // month splits its days between groups.
            qint32* skupina = pocty.data() + 5 * k;
            skupina[0] += 1;
            skupina[1] += planovano;
            skupina[2] += dovolena;
            skupina[3] += prekazky;
            skupina[4] += nemoc;
            absence += celkem;
        }
        // Day 1 tests bit 0 and day 31 bit 30. When holidays are not to be deducted the mask is 0
        // and this branch is never entered.
        if ((svatkyMesice >> (d - 1)) & 1U) {
            qint32 kPraci = 0, nepritomnost = 0, kalendar = 0;
            GetDenNepritRozpis(vsechnyPuvody, obdobi, den, kPraci, nepritomnost, kalendar);
            svatky += kPraci;
        }
    }

    qint32 odpracovano = 0;
    qint32 p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    GetOdpracovano(&odpracovano, nullptr, nullptr, nullptr, nullptr, nullptr);
    GetPrescasy(&p1, &p2, &p3, &p4);
    const qint32 w = odpracovano + p1 + p2 + p3 + p4 - svatky;
    // The surplus of planned over worked minutes. With 9600 planned, 9120 worked and 480 of
    // holiday, `w` is 8640 and `e` is 960, which has to leave the planned groups.
    qint32 e = pocty[1] + pocty[6] + pocty[11] - w;
    // The month's class gives first, then the others nearest to it.
    static constexpr int kPoradi[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};
    if (e > 0) {
        for (int k : kPoradi[tridaMesice]) {
            // A group gives at most what it holds and the next one covers the rest. With 7000 and
            // 2600 in classes 0 and 1, month class 0 and a surplus of 8600, the first gives 7000
            // and the second 1600, leaving 1000.
            const qint32 ubrat = std::min(e, pocty[std::size_t(5 * k + 1)]);
            pocty[std::size_t(5 * k + 1)] -= ubrat;
            e -= ubrat;
        }
    }
    // Whatever is left goes to the month's class, so the three planned figures always add up to
    // `w`. When more was worked than planned, `e` is negative and the group grows: -400 adds 400
    // minutes.
    pocty[std::size_t(5 * tridaMesice + 1)] -= e;

    // The loop starts at index 1 of each group, so days alone, without any minutes, do not make
    // the month worth reporting.
    bool neco = absence != 0;
    for (int k = 0; k < 3; ++k)
        for (int i = 1; i < 5; ++i)
            neco = neco || pocty[std::size_t(5 * k + i)] != 0;
    return neco;
}

void CBoPomerMes::GetOzpUdaje(const CAoObdobi& obdobi, qint32& stanPracDoba,
                              std::array<qint32, 15>& udaje) const
{
    // The result of GetMesicniDny is not needed: where it refuses the relation, it has zeroed the
    // counts, and the figures here come out as zeros too.
    udaje.fill(0);
    std::array<qint32, 15> pocty{};
    GetMesicniDny(obdobi, stanPracDoba, pocty, false);
    // Each group is one class alone, the days of no disability first: the readers add the
    // three groups for every employee, so a day of a disabled employee stands in one group
    // only and the employee counts once among all employees.
    for (std::size_t t = 0; t < 15; t += 5) {
        // The number of days shrinks to a mark of presence: 12 days in a class give 1, none gives
        // 0. The minutes are copied unchanged.
        udaje[t] = pocty[t] > 0 ? 1 : 0;
        for (std::size_t i = 1; i < 5; ++i)
            udaje[t + i] = pocty[t + i];
    }
}

// The limit is the start of work, `praczac`, not the start of registration used for the other
// month rows. An unset date limits nothing.
void CBoPomerMes::UlozOzpMesic(const CAoObdobi& obdobi, bool, const CBoPracMes&)
{
    if (m_pomer == nullptr)
        return;
    if (m_pomer->praczac.GetStatus() == COleDateTime::valid &&
        obdobi.IsBeforeDatum(m_pomer->praczac))
        return;
    qint32 stanPracDoba = 0;
    std::array<qint32, 15> u{};
    GetOzpUdaje(obdobi, stanPracDoba, u);
    CAoPomerOzpS radek(GetObdobiKod(obdobi));
    // The working days of the month for that working time decide, with the other values,
    // whether the row is there.
    const CBoMesicKontext* kontext = FindKontext();
    const int pracovniDny =
        SumaPracovniDny(obdobi, 1, false, kontext ? &kontext->GetKonfig() : nullptr);
    // The arguments run by kind, not by group: planned minutes of the three classes (1, 6, 11),
    // then leave (2, 7, 12), obstacles (3, 8, 13) and sickness (4, 9, 14).
    radek.SetHodnoty(quint16(stanPracDoba), u[0] + u[5] + u[10], u[1], u[6], u[11], u[2], u[7],
                     u[12], u[3], u[8], u[13], u[4], u[9], u[14], pracovniDny);
    m_pomer->SetOzpRadek(radek);
}

namespace {

// Both counts come from one walk over the same days, so the difference that GetPocetDnuNeodprac
// takes rests on equal bounds and holiday rules.
struct ZapisMesDny
{
    int planovane = 0;
    int odpracovane = 0;
};

ZapisMesDny zapisMesPocetDnu(const CBoPomerMes& mes, int prvni, int posledni, quint16 minimum,
                             quint16 podil, const CAoObdobi& obdobi, bool svatky)
{
    ZapisMesDny dny;
    const CAoPomerKalendarS* k = mes.GetKalendar();
    // A calendar is required even for working-time kind 50, which reads no minutes from it.
    // AddMinutyKalendare differs here and serves that kind without one.
    if (k == nullptr)
        return dny;
    if (prvni == 0)
        prvni = 1;
    if (posledni == 0)
        posledni = k->delkames;
    int odPomeru = 0;
    int doPomeru = 0;
    mes.GetDnyObdobiPomeru(obdobi, odPomeru, doPomeru);
    prvni = std::max(prvni, odPomeru);
    // The range is cut to the days of the relation, and 31 bounds the array index. With both
    // limits given as 0, a calendar of 30 days and a relation from the 10th, days 10 to 30 are
    // walked.
    posledni = std::min({posledni, doPomeru, 31});
    const bool maStav = mes.FindKontext() != nullptr;
    const auto jeSvatek = [&](const COleDateTime& den) {
        return maStav && mes.GetKontext().GetKonfig().IsSvatek(den);
    };
    quint8 druh = 0;
    quint8 volby = 0;
    mes.GetUvazek(&druh, nullptr, nullptr, nullptr, &volby);
    const DatumyMesice datumy(obdobi.rok, obdobi.mesic);
    // Kind 50 counts each Monday to Friday as planned and worked alike, so it never yields an
    // unworked day, and the two thresholds have no effect on it.
    if (druh == 50) {
        for (int d = prvni; d <= posledni; ++d) {
            const COleDateTime den = datumy.Den(quint16(d));
            if (CBoPomerMes::IsPoPa(den) && (svatky || !jeSvatek(den))) {
                ++dny.planovane;
                ++dny.odpracovane;
            }
        }
        return dny;
    }
    std::array<qint32, 31> prace{};
    std::array<qint32, 31> absence{};
    if (!mes.GetDnyKalendare(prace, absence))
        return dny;
    const bool zvlastni = IsRozvrhZvlastni(druh) && HasPriznak1(volby);
    for (int d = prvni; d <= posledni; ++d) {
        const COleDateTime den = datumy.Den(quint16(d));
        if (!svatky && !zvlastni && jeSvatek(den))
            continue;
        const std::size_t i = std::size_t(d - 1);
        const qint32 c = k->minden[i];
        const qint32 w = prace[i];
        if (c != 0)
            ++dny.planovane;
        bool odpracovan = false;
        // `podil` is in ten-thousandths of the shift, rounded to the nearest minute: 3333 of 480
        // minutes asks for 160. It applies only when `minimum` is 0. This branch does not require
        // a planned shift, so a day with work and no shift counts as worked.
        if (minimum == 0 && podil != 0)
            odpracovan = w != 0 && w >= (qint64(podil) * c + 5000) / 10000;
        else
            odpracovan = w != 0 && c != 0 && w >= minimum;
        if (odpracovan)
            ++dny.odpracovane;
    }
    return dny;
}

} // namespace

quint8 CBoPomerMes::GetPocetDnuOdprac(int prvni, int posledni, quint16 minimum, quint16 podil,
                                      const CAoObdobi& obdobi, bool svatky) const
{
    return quint8(
        zapisMesPocetDnu(*this, prvni, posledni, minimum, podil, obdobi, svatky).odpracovane);
}

quint8 CBoPomerMes::GetPocetDnuNeodprac(int prvni, int posledni, quint16 minimum, quint16 podil,
                                        const CAoObdobi& obdobi, bool svatky) const
{
    const ZapisMesDny dny =
        zapisMesPocetDnu(*this, prvni, posledni, minimum, podil, obdobi, svatky);
    // Work on days without a shift can make the worked days outnumber the planned ones; the floor
    // keeps a negative difference from wrapping in the byte.
    return quint8(std::max(dny.planovane - dny.odpracovane, 0));
}

// Adds to the caller's two arrays without clearing them, so they must be initialised beforehand
// and successive calls accumulate. Index 0 is the 1st. The range is not cut to the days of the
// relation, as it is in the day counts above.
void CBoPomerMes::AddMinutyKalendare(int prvni, int posledni, std::array<quint16, 31>& odpracovano,
                                     std::array<quint16, 31>& kalendar, const CAoObdobi& obdobi,
                                     bool svatky) const
{
    const bool maStav = FindKontext() != nullptr;
    const auto jeSvatek = [&](const COleDateTime& den) {
        return maStav && GetKontext().GetKonfig().IsSvatek(den);
    };
    quint8 druh = 0;
    quint8 volby = 0;
    GetUvazek(&druh, nullptr, nullptr, nullptr, &volby);
    const CAoPomerKalendarS* k = GetKalendar();
    if (prvni == 0)
        prvni = 1;
    // An end of 0 means the whole month: its real length for kind 50, otherwise the calendar's.
    // With no calendar it stays 0 and nothing is added.
    if (posledni == 0)
        posledni = druh == 50 ? GetPocetDnu(obdobi.mesic, obdobi.rok) : (k ? k->delkames : 0);
    posledni = std::min(posledni, 31);
    const DatumyMesice datumy(obdobi.rok, obdobi.mesic);
    if (druh == 50) {
        for (int d = prvni; d <= posledni; ++d) {
            const COleDateTime den = datumy.Den(quint16(d));
            if (IsPoPa(den) && (svatky || !jeSvatek(den))) {
                // Kind 50 has no shift minutes to read, so each of its days adds a flat 480
                // minutes, eight hours, to both arrays.
                odpracovano[std::size_t(d - 1)] += 480;
                kalendar[std::size_t(d - 1)] += 480;
            }
        }
        return;
    }
    std::array<qint32, 31> prace{};
    std::array<qint32, 31> absence{};
    if (k == nullptr || !GetDnyKalendare(prace, absence))
        return;
    // Holidays are kept when the caller asks for them or when the special schedule applies;
    // otherwise they add nothing to either array, which keeps worked and planned minutes
    // comparable.
    const bool vsechny = svatky || (IsRozvrhZvlastni(druh) && HasPriznak1(volby));
    for (int d = prvni; d <= posledni; ++d) {
        const COleDateTime den = datumy.Den(quint16(d));
        if (!vsechny && jeSvatek(den))
            continue;
        const std::size_t i = std::size_t(d - 1);
        odpracovano[i] = quint16(odpracovano[i] + prace[i]);
        kalendar[i] = quint16(kalendar[i] + k->minden[i]);
    }
}
