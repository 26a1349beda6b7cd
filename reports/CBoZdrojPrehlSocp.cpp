/*
 * Gathers the rows of the social-insurance overview, of its attachment with the January to July
 * discounts and of the health-insurance overview. A source with a report service removes the
 * earlier run's rows in its constructor, collects in memory while ProcessMonth is called for
 * employee months, and writes in FlushData. Both overviews first read a relation's figures into a
 * plain structure, then decide from it alone whether a row is due and in which state, 1 or 2. The
 * month argument steers both the month object and the component values, so it has to be stored
 * before any figure is read.
 */
#include "reports/CBoZdrojPrehlSocp.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/variables/HodnotaSlozkyPomeru.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/SlozkaValue.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int kPsocSazba = 0;
constexpr int kPsocHodnota = 1;

// The wage compensations during incapacity for work whose amounts the overview reports.
constexpr std::array<quint16, 16> kPsocNahradyMzdy{2030, 2031, 2032, 2033, 2230, 2231, 2232, 2233,
                                                   2607, 2609, 2611, 2613, 2707, 2709, 2711, 2713};

// The month's own (origin 0) discount items of the code: their `pocjed`, or their `sazba` for
// a correction, in hundredths of a crown.
qint32 psocSlevaHal(const std::list<CBoMzdaS>& polozky, quint16 kod, bool oprava)
{
    // The sum runs in 64 bits and is narrowed once at the end, so adding many items cannot
    // overflow on the way.
    qint64 suma = 0;
    for (const CBoMzdaS& p : polozky)
        if (p.GetOdkud() == 0 && p.GetKod() == kod)
            suma += oprava ? p.GetSazba() : p.pocjed;
    return CheckedInt32(suma);
}

// The employee month of the processed period that the month selector chooses, with the month
// the run works on; null without an open employee or month.
CBoPracMes* psocMesic(CBoMzdyStroj* stroj, const CBoMesicKontext& kontext, qint32 argument,
                      CAoObdobi& obdobi)
{
    // obdobi is written only once an open employee is found; on this early return the caller's
    // period keeps its old value and must not be used.
    if (!stroj || !stroj->IsOtevren())
        return nullptr;
    obdobi = kontext.GetObdobi();
    return stroj->GetPracMes(argument != 0);
}

} // namespace

bool CBoZdrojPrehlSocp::Davky::IsNenulove() const
{
    // nahrmzdyKc is not filled by sbiratDavky but by SestavitRadky, which therefore has to set it
    // before asking this question.
    return nahrmzdyKc != 0 || nemocDny != 0 || nemocKc != 0 || osetrovaniDny != 0 ||
           osetrovaniKc != 0 || materstviN != 0 || materstviKc != 0 || vyrovnaniN != 0 ||
           vyrovnaniKc != 0;
}

CBoZdrojPrehlSocp::CBoZdrojPrehlSocp(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // Without a report service the store stays empty: months are still processed, but FlushData
    // writes nothing.
    if (sestavy) {
        // The earlier run's rows go now: a run cancelled in its walk leaves none to print.
        m_uloziste.emplace(*sestavy);
        m_uloziste->BeginPrehlSocp(GetKodData());
        m_uloziste->ClosePrehlSocp();
    }
}

// Reads one component value of a relation. m_hodnoty selects the month here just as the argument
// does in psocMesic, so these values and those taken from the month object belong to the same
// selection. It must be set before the call, as ProcessMonth does.
qint32 CBoZdrojPrehlSocp::soucetSlozky(int index, quint16 kod, bool vsechnyOdkud,
                                       CBoMzdyStroj::PomerPos pos) const
{
    CAoVyberSlozky vyber;
    vyber.rezim = vsechnyOdkud ? 2 : 0;
    vyber.druh = 0;
    vyber.mesicFlag = m_hodnoty != 0;
    return GetSlozkaValuePomer(m_obdobi, index, kod, *m_stroj, pos, vyber);
}

bool CBoZdrojPrehlSocp::IsBezRadku(const Hodnoty& h)
{
    // A single non-zero figure is enough to keep the relation, even the coefficient koefPoj alone.
    // The state h.stav, the coefficient koefDen and maxPoj do not count, and the Davky are
    // gathered only for relations that pass this test.
    return !h.zvlastniSoc && !h.zvlastniDuch && h.prijem == 0 && h.suma3016 == 0 &&
           h.pojistne1 == 0 && h.sazba3016 == 0 && h.org1 == 0 && h.slevy[0] == 0 &&
           h.slevy[1] == 0 && h.slevy[2] == 0 && h.slevy[3] == 0 && h.suma3019 == 0 &&
           h.pojistne2 == 0 && h.sazba3019 == 0 && h.org2 == 0 && h.metody == 0 && h.nahrada == 0 &&
           h.koefPoj == 0 && h.prijemVse == 0;
}

CBoZdrojPrehlSocp::Hodnoty CBoZdrojPrehlSocp::sbiratHodnoty(CBoMzdyStroj::PomerPos pos,
                                                            const CBoPomerMes* mes)
{
    // Filled in two stages: what the relation itself yields comes first, and what needs its month
    // object follows. A relation without a month object returns after the first stage with the
    // remaining fields at their initial values.
    Hodnoty h;
    h.pojistne1 = soucetSlozky(kPsocHodnota, 3016, true, pos);
    h.pojistne2 = soucetSlozky(kPsocHodnota, 3019, true, pos);
    const quint8 druhCinnosti = pos->GetDruhKod(m_obdobi);
    // For the kinds 6 and 10 the compensations are not added up, so nahrada keeps its initial
    // value and SestavitRadky sees none.
    if (druhCinnosti != 6 && druhCinnosti != 10)
        for (const quint16 kod : kPsocNahradyMzdy)
            h.nahrada += soucetSlozky(kPsocHodnota, kod, true, pos);
    h.stav = pos->GetStavNemPojObdobi(m_obdobi);
    h.koefPoj = static_cast<quint8>(GetKoefPojisteni(*m_stroj, m_obdobi, pos, m_hodnoty != 0));
    h.koefDen = static_cast<quint8>(GetKoefDnu(*m_stroj, m_obdobi, pos, m_hodnoty != 0));
    // Rows 1 and 2 are summed from January up to and including the processed month. The limit
    // counts as exceeded only above the maximum: with a maximum of 1,000,000 a sum of 1,000,000
    // leaves maxPoj false and 1,000,001 sets it. A maximum of zero or less switches the test off.
    const qint32 rocni = pos->SumMesRadky(1, m_obdobi.rok, 1, m_obdobi.mesic) +
                         pos->SumMesRadky(2, m_obdobi.rok, 1, m_obdobi.mesic);
    const qint32 maximum = GetMaxVymerovaciZaklad(m_obdobi.rok);
    h.maxPoj = maximum > 0 && rocni > maximum;
    if (!mes)
        return h;
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext) {
        const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
        qint64 s0 = 0;
        mes->GetZakladSocPrehled(m_obdobi, slozky, s0);
        h.prijem = CheckedInt32(s0);
        qint64 s1 = 0;
        // Both calls add into the same s1, so prijemVse holds the listed items and the absences
        // together. It must be ready before vymZakladN is set below, which may fall back on it.
        mes->SumaListuSoc(mes->m_mzdy, m_obdobi, slozky, s1);
        mes->SumaNeprSoc(m_obdobi, slozky, s1);
        h.prijemVse = CheckedInt32(s1);
        h.metody = SumaDavekMetod(*mes, slozky);
    }
    // The discounts (`pocjed`, negative) and their corrections (`sazba`) of the month's own
    // items in the hundredths the engine keeps them in: the overview rounds their sums once to
    // whole crowns, so a sum of crowns cut item by item would print a discount of 235 Kč as 3.
    h.slevy[0] = psocSlevaHal(mes->m_vysledky, 3100, false);
    h.slevy[1] = psocSlevaHal(mes->m_vysledky, 3105, false);
    h.slevy[2] = psocSlevaHal(mes->m_vysledky, 3101, true);
    h.slevy[3] = psocSlevaHal(mes->m_vysledky, 3106, true);
    h.suma3016 = mes->SumaDanPolozka3016(true);
    h.suma3019 = mes->SumaDanPolozka3019(true);
    // These are assignments, not sums: with several items of one code the last in the list decides
    // the rate and the organisation's part. Items of every origin are taken here, unlike in
    // psocSlevaHal.
    for (const CBoMzdaS& p : mes->m_vysledky) {
        if (p.kod == 3016) {
            h.sazba3016 = p.sazba;
            h.org1 = p.pocdal;
        } else if (p.kod == 3019) {
            h.sazba3019 = p.sazba;
            h.org2 = p.pocdal;
        }
    }
    h.zvlastniSoc = IsZvlastniUcastSoc(*mes);
    h.zvlastniDuch = IsZvlastniUcastDuch(*mes, m_obdobi);
    h.nemocenske = mes->IsUcastSoc(m_obdobi);
    h.duchodove = mes->IsUcastJenDuchodove(m_obdobi);
    // Each base is read with the flag true and false. SestavitRadky compares the pair: a base that
    // is non-zero with true and zero with false forces a row of state 1.
    h.zakladN = CheckedInt32(mes->SumaZaklad6006(true));
    h.zakladNc = CheckedInt32(mes->SumaZaklad6006(false));
    h.zakladR = CheckedInt32(mes->SumaZaklad6007(true));
    h.zakladRc = CheckedInt32(mes->SumaZaklad6007(false));
    const qint32 bn = CheckedInt32(mes->GetZakladSocPrisp(m_obdobi, true));
    // An assigned base of zero is replaced by the whole income prijemVse. The pension base below
    // has no such fallback and stays zero.
    h.vymZakladN = bn != 0 ? bn : h.prijemVse;
    h.vymZakladR = CheckedInt32(mes->GetZakladDuchPrisp(m_obdobi, true));
    return h;
}

CBoZdrojPrehlSocp::Davky CBoZdrojPrehlSocp::sbiratDavky(CBoMzdyStroj::PomerPos pos,
                                                        const CBoPomerMes* mes) const
{
    Davky d;
    // Only the starting amount: the amounts of the absences 2400 to 2405 are added below when
    // there is a month object.
    d.nemocKc = soucetSlozky(kPsocHodnota, 2801, true, pos);
    d.osetrovaniKc = soucetSlozky(kPsocHodnota, 2406, true, pos);
    d.vyrovnaniKc = soucetSlozky(kPsocHodnota, 2800, true, pos);
    // Counts one settlement only for a positive amount; a negative one keeps its amount but counts
    // as 0.
    d.vyrovnaniN = d.vyrovnaniKc > 0 ? 1 : 0;
    if (!mes)
        return d;
    // The day sum is halved with the fraction dropped, so 9 gives 4. A negative result is reported
    // as 0 days.
    const qint16 nemoc = static_cast<qint16>(SumaDnuNepritomnosti(mes->m_neprit, 2400, 2405) / 2);
    d.nemocDny = nemoc < 0 ? qint16(0) : nemoc;
    d.nemocKc += SumaCastekNepritomnosti(mes->m_neprit, 2400, 2405, false);
    // Halved as above, 5 giving 2, and cut to the low 15 bits, which keeps the value between 0 and
    // 32767.
    d.osetrovaniDny =
        static_cast<qint16>((SumaDnuNepritomnosti(mes->m_neprit, 2406, 2406) >> 1) & 0x7FFF);
    d.materstviKc = GetCastkaKodu(mes->m_neprit, 2450, 2, 0);
    const CAoObdobi srpen09(8, 2009);
    const CAoObdobi prosinec10(12, 2010);
    bool materska = false;
    // Both limits belong to the range: August 2009 and December 2010 ask whether code 2450 is
    // present, while July 2009 and January 2011 go through IsKodZacatek. Either way the count is 1
    // or 0.
    if (!m_obdobi.IsBefore(srpen09) && !m_obdobi.IsAfter(prosinec10))
        materska = HasKodNepritomnosti(mes->m_neprit, 2450, 0, 0);
    else
        materska = IsKodZacatek(*mes, m_obdobi, 2450, 0, 0);
    d.materstviN = materska ? 1 : 0;
    return d;
}

// Builds at most three rows for a relation. Both structures are taken by value because they are
// used up: each figure put into a row is cleared, and the later steps look at what is left. The
// conditions, in contrast, are worked out once from the full figures and do not change when these
// are cleared.
std::vector<PrehlSocpZapis> CBoZdrojPrehlSocp::SestavitRadky(Hodnoty h, Davky d)
{
    std::vector<PrehlSocpZapis> radky;
    // Has to come before IsNenulove below, so that compensations alone also make p true.
    d.nahrmzdyKc = h.nahrada;
    const bool f = h.zvlastniSoc || h.zvlastniDuch;
    const bool n = h.nemocenske;
    const bool r = h.duchodove;
    const bool ok1 = d.IsNenulove();
    const auto maSlevy = [&h] {
        return h.slevy[0] != 0 || h.slevy[1] != 0 || h.slevy[2] != 0 || h.slevy[3] != 0;
    };
    const bool p = ok1 || h.zakladN != 0 || h.org1 != 0 || h.pojistne1 != 0 || maSlevy();
    const bool q = h.zakladR != 0 || h.org2 != 0 || h.pojistne2 != 0;
    // With special participation (g) a state 2 row needs an empty base, a maximum not exceeded and
    // an assigned base (s, u). Without it the assigned base alone is enough (v, w). The first
    // letter of each pair serves sickness, the second pension.
    const bool g = (n || r) && f;
    const bool s = g && n && h.zakladN == 0 && !h.maxPoj && h.vymZakladN != 0;
    const bool u = g && r && h.zakladR == 0 && !h.maxPoj && h.vymZakladR != 0;
    const bool v = !g && n && h.vymZakladN != 0;
    const bool w = !g && r && h.vymZakladR != 0;
    // State 1 is the default: it is dropped when a state 2 row is due, or when the relation has no
    // figures and a negative state. Thus no figures with state 0 still give a row, with state -1
    // none.
    const bool x = !(s || v || (!p && h.stav < 0));
    const bool y = !(u || w || (!q && h.stav < 0));
    // Overrides x: with zakladN 20000, zakladNc 0, vymZakladN 20000 and no special participation,
    // v makes x false, yet z still gives a state 1 row of 20000. A state 2 row of 20000 follows,
    // without premiums, discounts or benefits, as these went with the first.
    const bool z = h.zakladN != 0 && h.zakladNc == 0;
    const bool zr = h.zakladR != 0 && h.zakladRc == 0;

    // The two coefficients go to whichever row is made first and are then zeroed, so adding up the
    // rows counts a relation once.
    const auto novy = [&](qint16 stav, bool ucast, bool nem, bool duch) {
        PrehlSocpZapis radek;
        radek.ppomStav = stav;
        radek.ucastPoj = ucast;
        radek.nemPoj = nem;
        radek.duchPoj = duch;
        radek.koefPoj = h.koefPoj;
        radek.koefDen = h.koefDen;
        h.koefPoj = 0;
        h.koefDen = 0;
        return radek;
    };
    // The sickness-and-pension premium, the discounts and the benefits go with the first row
    // that takes them; they are cleared once written.
    const auto nemocenska = [&](PrehlSocpZapis& radek, qint32 zaklad) {
        // zaklad is a copy, so clearing h.zakladN below does not touch the value the caller passed
        // from it.
        radek.nemppoj_zap_prijem = zaklad;
        radek.nemppoj_pojist_org = h.org1;
        radek.nemppoj_pojist_zam = h.pojistne1;
        radek.nempmes_pojist_slv = h.slevy[0];
        radek.nempmim_pojist_slv = h.slevy[1];
        radek.nempmes_oprava_slv = h.slevy[2];
        radek.nempmim_oprava_slv = h.slevy[3];
        radek.nahrmzdy_kc = d.nahrmzdyKc;
        radek.nemoc_dny = d.nemocDny;
        radek.nemoc_kc = d.nemocKc;
        radek.osetrovani_dny = d.osetrovaniDny;
        radek.osetrovani_kc = d.osetrovaniKc;
        radek.materstvi_kc = d.materstviKc;
        radek.materstvi_n = d.materstviN;
        radek.vyrovnani_kc = d.vyrovnaniKc;
        radek.vyrovnani_n = d.vyrovnaniN;
        h.zakladN = 0;
        h.org1 = 0;
        h.pojistne1 = 0;
        h.slevy[0] = h.slevy[1] = h.slevy[2] = h.slevy[3] = 0;
        d = Davky{};
    };
    // The pension counterpart: only the base and both premiums, since discounts and benefits
    // travel with the sickness figures.
    const auto duchodova = [&](PrehlSocpZapis& radek, qint32 zaklad) {
        radek.duchpoj_zap_prijem = zaklad;
        radek.duchpoj_pojist_org = h.org2;
        radek.duchpoj_pojist_zam = h.pojistne2;
        h.zakladR = 0;
        h.org2 = 0;
        h.pojistne2 = 0;
    };

    // First row.
    if (n && (x || z)) {
        auto radek = novy(1, f || h.zakladN != 0, n, r);
        nemocenska(radek, h.zakladN);
        radky.push_back(radek);
    } else if (r && (y || zr)) {
        auto radek = novy(1, f || h.zakladR != 0, n, r);
        duchodova(radek, h.zakladR);
        radky.push_back(radek);
    }
    // Second row.
    if (n && (s || v)) {
        auto radek = novy(2, f, n, r);
        nemocenska(radek, h.vymZakladN);
        radky.push_back(radek);
    } else if (h.zakladN != 0 || h.org1 != 0 || h.pojistne1 != 0) {
        // Catches sickness figures that no earlier row took. For example, without sickness
        // participation a base of 5000 still gets a state 1 row, marked nemPoj regardless of n.
        auto radek = novy(1, f, true, false);
        nemocenska(radek, h.zakladN);
        radky.push_back(radek);
    }
    // Third row.
    if (r && (u || w)) {
        auto radek = novy(2, f, n, r);
        duchodova(radek, h.vymZakladR);
        radky.push_back(radek);
    } else if (h.zakladR != 0 || h.org2 != 0 || h.pojistne2 != 0) {
        // The same for leftover pension figures; after a first row that held them they are zero
        // and nothing is added.
        auto radek = novy(1, f, false, true);
        duchodova(radek, h.zakladR);
        radky.push_back(radek);
    }
    return radky;
}

bool CBoZdrojPrehlSocp::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                     qint32 cast1, qint32 cast2)
{
    m_hodnoty = argument;
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    CBoPracMes* mesic = psocMesic(m_stroj, kontext, argument, m_obdobi);
    // No open employee month is not a failure: nothing is collected and true is returned. False
    // comes only from the base class.
    if (!mesic)
        return true;
    CBoMzdyStroj& stroj = *m_stroj;
    qint32 sprava = 0;
    mesic->GetZarazeniUcet(sprava);
    QString rodneCislo;
    mesic->GetCisloPojistenceSoc(rodneCislo);
    rodneCislo = rodneCislo.trimmed();
    // A number that is empty after trimming is replaced by the one in the employee's record.
    if (rodneCislo.isEmpty())
        rodneCislo = stroj.m_pracovnik.rodne_cislo;
    const QString jmeno = FormatJmenoPracovnika(stroj.m_pracovnik);
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        if (pos->GetStavObdobi(m_obdobi) == -2)
            continue;
        // May be null; both gathering methods accept that and return the figures of the relation
        // alone.
        const CBoPomerMes* mes = mesic->FindPomer(pos->cislo_pp);
        const Hodnoty h = sbiratHodnoty(pos, mes);
        if (IsBezRadku(h))
            continue;
        // SestavitRadky fills only amounts, states and coefficients. The identification is stamped
        // on here, the same for every row of the relation.
        for (PrehlSocpZapis& radek : SestavitRadky(h, sbiratDavky(pos, mes))) {
            radek.firmaId = m_sestavy ? m_sestavy->GetFirmaId() : 0;
            radek.pracovnikId = stroj.GetPracovnikId();
            radek.pomerId = pos->cislo_pp;
            radek.socspravaId = sprava;
            radek.uplneJmeno = jmeno;
            radek.rodneCislo = rodneCislo;
            radek.druhCinnosti = pos->GetDruh07();
            radek.popisPracPom = pos->GetPompopis();
            radek.maxPoj = h.maxPoj;
            const quint8 typ = MapTypUcastiKod(mes ? mes->GetTypUcasti(m_obdobi) : quint8(0));
            // Type 1 gives 1, types 2 to 4 give 3, anything else 0. Without a month object type 0
            // goes through the mapping.
            radek.malkrat = typ == 1 ? 1 : (typ >= 2 && typ <= 4 ? 3 : 0);
            m_radky.push_back(radek);
        }
    }
    return true;
}

void CBoZdrojPrehlSocp::FlushData()
{
    CBoZdroj::FlushData();
    if (m_uloziste)
        m_uloziste->WritePrehlSocp(GetKodData(), m_radky);
}

CBoZdrojPPrehlSP::CBoZdrojPPrehlSP(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    // The earlier run's rows go now, so that a run stopped before its end leaves none of
    // them to print as this run's.
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenPrilohaSocp();
    }
}

bool CBoZdrojPPrehlSP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                    qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    CAoObdobi obdobi;
    const CBoPracMes* mesic = psocMesic(m_stroj, kontext, argument, obdobi);
    // Only August 2009 contributes; other months are passed over with true, so the totals stay as
    // they are.
    if (!mesic || !obdobi.IsEqual(CAoObdobi(8, 2009)))
        return true;
    qint32 sprava = 0;
    mesic->GetZarazeniUcet(sprava);
    const std::array<Soucty, 8> mesice = GetSlevyMesicu(mesic->m_dane);
    // The entry is created on first access, so an office gets all seven months even where every
    // total is zero. All seven are booked under the office that is valid in the processed August.
    for (quint8 m = 1; m <= 7; ++m) {
        Soucty& s = m_soucty[{static_cast<qint16>(GetObdobiKod(CAoObdobi(m, obdobi.rok))), sprava}];
        s.pocet += mesice[m].pocet;
        s.sleva += mesice[m].sleva;
        s.oprava += mesice[m].oprava;
    }
    return true;
}

std::array<CBoZdrojPPrehlSP::Soucty, 8>
CBoZdrojPPrehlSP::GetSlevyMesicu(const std::list<CBoMzdaS>& dane)
{
    // Indexed directly by month number, hence eight places for seven months; place 0 stays zero.
    std::array<Soucty, 8> mesice{};
    for (const CBoMzdaS& p : dane) {
        // The item's origin is read as the month it belongs to. Items of the month itself (0) and
        // those outside 1 to 7 are left out.
        const quint8 m = p.GetOdkud();
        if (m < 1 || m > 7)
            continue;
        if (p.kod == 3105) {
            // Set, not added: two discount items for March still count the employee once, while
            // both amounts go into the sum.
            if (p.pocjed != 0)
                mesice[m].pocet = 1;
            // The items hold discounts as negative amounts, so subtracting turns them positive:
            // -30000 adds 30000. The corrections below change sign in the same way.
            mesice[m].sleva -= p.pocjed;
        } else if (p.kod == 3106) {
            mesice[m].oprava -= p.sazba;
        }
    }
    // In the hundredths the items keep: the attachment rounds each month and the total once.
    return mesice;
}

void CBoZdrojPPrehlSP::FlushData()
{
    CBoZdroj::FlushData();
    if (!m_uloziste)
        return;
    std::vector<PrilohaSocpZapis> radky;
    for (const auto& [klic, s] : m_soucty) {
        PrilohaSocpZapis r;
        r.obdobi = klic.first;
        r.socspravaId = klic.second;
        r.pocet = s.pocet;
        r.sleva = s.sleva;
        r.oprava = s.oprava;
        radky.push_back(r);
    }
    m_uloziste->WritePrilohaSocp(radky);
}

CBoZdrojPrehlZdrPoj09::CBoZdrojPrehlZdrPoj09(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        // Clears the earlier rows before the first month is processed, as in the social overview.
        m_uloziste->BeginPrehlZdrp(GetKodData());
        m_uloziste->ClosePrehlZdrp();
    }
}

// Returns the row state and the participation flag; state 0 means no row. Unlike the social
// overview a relation gets one row at most, and state 1 wins when both would apply. A base of 0
// with an assigned base of 8000 and no special participation gives (2, false). A base of 20000
// with zakladC 0 gives (1, true). No figures at all and a negative state give (0, false).
std::pair<qint16, bool> CBoZdrojPrehlZdrPoj09::GetStavRadku(const Hodnoty& h)
{
    const bool pr = h.zaklad != 0 || h.pojistneZam != 0 || h.pojistneOrg != 0;
    const bool s = h.zvlastni && h.zaklad == 0 && !h.maxPoj && h.vymZaklad != 0;
    const bool v = !h.zvlastni && h.vymZaklad != 0;
    const bool x = !(s || v || (!pr && h.stav < 0));
    const bool z = h.zaklad != 0 && h.zakladC == 0;
    if (x || z)
        return {qint16(1), h.zvlastni || h.zaklad != 0};
    if (s || v)
        return {qint16(2), h.zvlastni};
    return {qint16(0), false};
}

quint8 CBoZdrojPrehlZdrPoj09::GetPodil(qint32 koeficient, qint32 soucet)
{
    if (soucet == 0)
        return 0;
    // Each share is rounded on its own, halves upwards: 1 of 3 gives 33 and 2 of 3 gives 67. Three
    // equal shares therefore add up to 99, not 100.
    return static_cast<quint8>(std::lround(100.0 * koeficient / soucet));
}

bool CBoZdrojPrehlZdrPoj09::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                         qint32 zalohy, qint32 cast1, qint32 cast2)
{
    m_hodnoty = argument;
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    CBoPracMes* mesic = psocMesic(m_stroj, kontext, argument, m_obdobi);
    if (!mesic)
        return true;
    CBoMzdyStroj& stroj = *m_stroj;
    const bool prvni = m_hodnoty != 0;
    // The insurer and the insured person's number of the month.
    qint32 pojistovna = 0;
    QString cislo;
    bool nahradni = false;
    mesic->GetZarazeniInfo(pojistovna, cislo, nahradni);
    cislo = cislo.trimmed();
    if (cislo.isEmpty())
        cislo = stroj.m_pracovnik.rodne_cislo;
    // The limit is tested on the sum over all the employee's relations, so each of his rows
    // carries the same maxPoj. The social overview tests relation by relation.
    const qint32 rocni = stroj.SumMesRadkyPomeru(3, m_obdobi.rok, 1, m_obdobi.mesic);
    const qint32 maximum = GetMaxVymerovaciZaklad(m_obdobi.rok);
    const bool maxPoj = maximum > 0 && rocni > maximum;

    // Two passes are needed: a share can be computed only when the coefficients of every relation
    // in its group have been added. The stored positions stay usable because the relation list is
    // not changed in between.
    std::vector<Pomer> pomery;
    std::array<qint32, 2> souctyPoj{};
    std::array<qint32, 2> souctyDen{};
    for (auto pos = stroj.m_pomery.begin(); pos != stroj.m_pomery.end(); ++pos) {
        if (pos->GetStavObdobi(m_obdobi) == -2)
            continue;
        Pomer p;
        p.pos = pos;
        p.mes = mesic->FindPomer(pos->cislo_pp);
        p.h.maxPoj = maxPoj;
        p.h.stav = pos->GetStavZdrPojObdobi(m_obdobi);
        CAoVyberSlozky vyber;
        // The same mode that soucetSlozky uses for its vsechnyOdkud.
        vyber.rezim = 2;
        vyber.mesicFlag = prvni;
        p.h.pojistneZam = GetSlozkaValuePomer(m_obdobi, kPsocHodnota, 3025, stroj, pos, vyber);
        p.h.pojistneOrg = GetSlozkaValuePomer(m_obdobi, kPsocHodnota, 6008, stroj, pos, vyber);
        p.koefPoj = GetKoefPojisteni(stroj, m_obdobi, pos, prvni, true);
        p.koefDen = GetKoefDnu(stroj, m_obdobi, pos, prvni, true);
        bool prijmy = p.h.pojistneZam != 0 || p.h.pojistneOrg != 0;
        if (p.mes) {
            const CBoPomerMes& mes = *p.mes;
            p.h.zvlastni = IsZvlastniUcastZdr(mes);
            p.h.zaklad = CheckedInt32(mes.SumaZaklad6008(true));
            p.h.zakladC = CheckedInt32(mes.SumaZaklad6008(false));
            p.h.vymZaklad = CheckedInt32(mes.GetZakladZdrPrisp(m_obdobi, true));
            {
                // The incomes with and without the participation test: any of them asks
                // for a row.
                qint64 zaklad = 0;
                qint64 prac = 0;
                qint64 zam = 0;
                mes.SumaListuZdr(mes.m_mzdy, m_obdobi, kontext.GetSlozkyStav(), zaklad);
                mes.SumaZdrNeplVolno(m_obdobi, kontext.GetSlozkyStav(), zaklad, prac, zam);
                // Income without a base still counts, so the relation is not dropped below merely
                // because its coefficient is zero.
                prijmy = prijmy || zaklad != 0 || prac != 0 || zam != 0;
            }
            prijmy = prijmy || mes.SumaDanPolozka3025(true) != 0;
        }
        p.prijmy = prijmy;
        // Relations with special participation or a base form one group, the rest another, each
        // with its own total. Coefficients 100 and 100 in the first and 50 in the second become
        // 50, 50 and 100 percent.
        p.skupina = p.h.zvlastni || p.h.zaklad != 0;
        souctyPoj[p.skupina ? 1 : 0] += p.koefPoj;
        souctyDen[p.skupina ? 1 : 0] += p.koefDen;
        pomery.push_back(p);
    }
    const qint32 platiStat = CBoZdrojZdrPoj::GetPlatiStat(mesic->m_dane, m_obdobi);
    const QString jmeno = FormatJmenoPracovnika(stroj.m_pracovnik);
    for (const Pomer& p : pomery) {
        // Drops relations with neither special participation, income nor an insurance coefficient,
        // before the state is even asked for.
        if (!p.h.zvlastni && !p.prijmy && p.koefPoj == 0)
            continue;
        const auto [stav, ucast] = GetStavRadku(p.h);
        if (stav == 0)
            continue;
        PrehlZdrpZapis r;
        r.firmaId = m_sestavy ? m_sestavy->GetFirmaId() : 0;
        r.pracovnikId = stroj.GetPracovnikId();
        r.pomerId = p.pos->cislo_pp;
        r.zdrpojistId = pojistovna;
        r.uplneJmeno = jmeno;
        r.rodneCislo = cislo;
        r.druhCinnosti = p.pos->GetDruh07();
        r.popisPracPom = p.pos->GetPompopis();
        r.zdrPoj = p.mes && p.mes->IsUcastZdr();
        r.maxPoj = p.h.maxPoj;
        // Kinds 7 to 17, both ends included, are marked 1.
        r.maldoh = r.druhCinnosti >= 7 && r.druhCinnosti <= 17 ? 1 : 0;
        r.platiStat = platiStat;
        r.ppomStav = stav;
        r.ucastPoj = ucast;
        r.koefPoj = GetPodil(p.koefPoj, souctyPoj[p.skupina ? 1 : 0]);
        r.koefDen = GetPodil(p.koefDen, souctyDen[p.skupina ? 1 : 0]);
        // The amount has to match the state: state 1 reports the actual base, state 2 the assigned
        // one.
        r.zapPrijem = stav == 1 ? p.h.zaklad : p.h.vymZaklad;
        r.pojistZam = p.h.pojistneZam;
        r.pojistOrg = p.h.pojistneOrg;
        m_radky.push_back(r);
    }
    return true;
}

void CBoZdrojPrehlZdrPoj09::FlushData()
{
    CBoZdroj::FlushData();
    if (m_uloziste)
        m_uloziste->WritePrehlZdrp(GetKodData(), m_radky);
}

void RegisterZdrojePrehleduSocp(CBoZdrojeTovarna& tovarna)
{
    // The source is built only when the factory calls the function, and its constructor already
    // removes the earlier run's rows. Registering by itself touches no data.
    tovarna.Register(CBoZdrojPrehlSocp::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrehlSocp>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojPrehlZdrPoj09::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrehlZdrPoj09>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojPPrehlSP::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPPrehlSP>(vstup.sestavy, vstup.param);
    });
}
