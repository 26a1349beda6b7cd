/*
 * Divides the month's insurance bases and contributions among the employee's relations and names
 * the relation that takes the rest. The Sort methods order the relations by a key made of base and
 * position; the Prepare methods keep such an order in the month, and GetPomerSoc, GetPomerZdr and
 * GetPomerMinZdr read its first entry, so they give null until it has been built. The share
 * methods walk an order of their own to find one relation's part of a total. The Split methods add
 * those parts to the rows, count the month's totals down by them and put what remains on the
 * chosen relation.
 */
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/PojistneZamestnavatele.h"

#include <algorithm>
#include <functional>

namespace {

// The relation's position against the month for the ordering: an ended relation counts as 4;
// -2 (not begun) gives no entry.
qint32 rozdeleniPoloha(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    const qint8 stav = pomer.GetStavObdobi(obdobi);
    return stav == -1 ? 4 : stav;
}

// The entry of a relation with base b and position p; `nulaVeTride1` puts a zero base in class
// 1 (the order of the shares) rather than in class -1 (the chosen relations).
CBoPracMes::CBoPomerKlic rozdeleniKlic(qint64 b, qint32 p, quint16 cisloPp,
                                       const CAoPracPomerS* pomer, bool nulaVeTride1)
{
    CBoPracMes::CBoPomerKlic klic;
    klic.cisloPp = cisloPp;
    klic.pomer = pomer;
    klic.zaklad = b;
    // Smaller keys come first, so a positive base is negated: 30000 and 20000 become -30000 and
    // -20000 and the larger one leads. A negative base keeps its sign, so the most negative one
    // leads. Negating the position puts the higher position first among equal bases.
    const bool zaporny = nulaVeTride1 ? b < 0 : b <= 0;
    // An ended relation with a zero base goes behind the others in both orders; a zero base that
    // has not ended falls to the branches below.
    if (b == 0 && p == 4) {
        klic.trida = 2;
        klic.hodnota = 0;
        klic.poloha = -4;
    } else if (zaporny) {
        klic.trida = -1;
        klic.hodnota = CheckedInt32(b);
        klic.poloha = -p;
    } else {
        klic.trida = 1;
        klic.hodnota = CheckedInt32(-b);
        klic.poloha = -p;
    }
    return klic;
}

// The relation number comes last as the tie-breaker, so relations equal in class, value and
// position still get a fixed order and a repeated sort gives the same result.
bool rozdeleniPred(const CBoPracMes::CBoPomerKlic& a, const CBoPracMes::CBoPomerKlic& b)
{
    if (a.trida != b.trida)
        return a.trida < b.trida;
    if (a.hodnota != b.hodnota)
        return a.hodnota < b.hodnota;
    if (a.poloha != b.poloha)
        return a.poloha < b.poloha;
    return qint32(a.cisloPp) < qint32(b.cisloPp);
}

using RozdeleniZaklad = std::function<qint64(const CBoPomerMes&)>;

// Rebuilds `sada` from nothing. Relation months without a record are skipped, so the pointer in a
// key is not null and the Split methods may dereference it; it is good only while the relation
// records stay in place.
void rozdeleniSerad(const CBoPracMes& mesic, CBoPracMes::PomerySada& sada,
                    const RozdeleniZaklad& zaklad, bool nulaVeTride1)
{
    sada.clear();
    for (const CBoPomerMes& pomerMes : mesic.m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        if (!pomer)
            continue;
        const qint32 p = rozdeleniPoloha(*pomer, mesic.GetObdobi());
        if (p == -2)
            continue;
        const CBoPracMes::CBoPomerKlic klic =
            rozdeleniKlic(zaklad(pomerMes), p, pomer->cislo_pp, pomer, nulaVeTride1);
        if (klic.trida == 0 && klic.hodnota == 0 && klic.poloha == 0 && klic.cisloPp == 0)
            continue;
        // The binary search needs a list already sorted by rozdeleniPred, which holds because the
        // keys enter one by one at their own place.
        sada.insert(std::upper_bound(sada.begin(), sada.end(), klic, rozdeleniPred), klic);
    }
}

// Relies on the own items (`odkud` 0) standing at the head of the list: the search ends at the
// first carried item, and an own item behind it would not be found. Null when there is none.
const CBoMzdaS* rozdeleniVlastni(const CBoPracMes::Polozky& seznam, quint16 kod)
{
    for (const CBoMzdaS& p : seznam) {
        if (p.odkud != 0)
            break;
        if (p.kod == kod)
            return &p;
    }
    return nullptr;
}

// The relation's share of `celkem` by the order of the shares: the relations early in the order
// keep their bases, the later ones get what is left of the total.
qint64 rozdeleniPodil(const CBoPracMes& mesic, quint16 cisloPp, qint64 celkem,
                      const RozdeleniZaklad& zaklad, quint16 kodPojistneho)
{
    // Before 2008 nothing is divided: the relation keeps its own base and `celkem` is not used.
    if (mesic.GetObdobi().GetRok() < 2008) {
        const CBoPomerMes* pomerMes = mesic.FindPomer(cisloPp);
        return pomerMes ? zaklad(*pomerMes) : 0;
    }
    CBoPracMes::PomerySada sada;
    rozdeleniSerad(mesic, sada, zaklad, true);
    qint64 soucet = 0;
    for (const CBoPracMes::CBoPomerKlic& klic : sada)
        soucet += klic.zaklad;
    // A negative sum of bases is divided only when the month's own insurance item exists and has
    // bit 0x0002 set; otherwise the share is 0.
    if (soucet < 0) {
        const CBoMzdaS* pojistne = rozdeleniVlastni(mesic.m_dane, kodPojistneho);
        if (!pojistne || (pojistne->informace & 0x0002) == 0)
            return 0;
    }
    // `a` is what is left of the total and `b` the part of the bases above it. With bases 30000
    // and 20000 and a total of 40000, `b` starts at 10000. The first relation keeps 30000 and
    // leaves `a` at 10000; the second gets that 10000, and its excess of 10000 uses up `b`.
    qint64 a = celkem;
    qint64 b = soucet - celkem;
    for (const CBoPracMes::CBoPomerKlic& klic : sada) {
        const qint64 e = klic.zaklad;
        qint64 podil = 0;
        qint64 presah = 0;
        if (a - e > 0) {
            podil = e;
        } else {
            podil = a;
            presah = e - a;
        }
        qint64 x = 0;
        qint64 y = 0;
        if (presah - b <= 0) {
            x = presah;
            y = b - presah;
        }
        a = a + e - x - 2 * podil;
        b = y;
        if (klic.cisloPp == cisloPp)
            return podil;
    }
    // A relation outside the order, such as one that has not begun, has no share.
    return 0;
}

// The relation that takes what the shares leave: the month's chosen relation, or, when the
// month has none (its sets are built only for 2008 months), the relation the same order puts
// first, so that the rows always add up to the month's totals.
const CAoPracPomerS* rozdeleniVybrany(const CAoPracPomerS* vybrany,
                                      const CBoPracMes::PomerySada& sada)
{
    // Stays null when there is neither a chosen relation nor an order, and the callers then leave
    // the remainder out.
    if (vybrany || sada.empty())
        return vybrany;
    return sada.front().pomer;
}

// References into a std::map survive later insertions, so a row may be held while others are
// added.
template <class Radky> auto& rozdeleniRadek(Radky& radky, quint16 cisloPp)
{
    return radky[cisloPp]; // a missing row starts with every amount 0
}

} // namespace

void CBoPracMes::SortPomerySoc(PomerySada& sada) const
{
    rozdeleniSerad(
        *this, sada,
        [this](const CBoPomerMes& p) {
            return p.GetPomer() ? GetVymZakladSoc(*p.GetPomer(), true) : qint64(0);
        },
        false);
}

void CBoPracMes::SortPomeryZdr(PomerySada& sada) const
{
    rozdeleniSerad(
        *this, sada,
        [this](const CBoPomerMes& p) {
            return p.GetPomer() ? GetVymZakladZdr(*p.GetPomer(), true) : qint64(0);
        },
        false);
}

void CBoPracMes::PreparePomerySoc()
{
    SortPomerySoc(m_pomerySoc);
}

void CBoPracMes::PreparePomeryZdr()
{
    SortPomeryZdr(m_pomeryZdr);
}

// Uses the same order as PreparePomeryZdr but keeps it in a list of its own, so the two can be
// built at different times and then differ.
void CBoPracMes::PreparePomeryMinZdr()
{
    SortPomeryZdr(m_pomeryMinZdr);
}

// Looks the relation up again by its number instead of using the pointer stored in the key.
const CAoPracPomerS* CBoPracMes::GetPomerSoc() const
{
    return m_pomerySoc.empty() ? nullptr : FindPomerZaznam(m_pomerySoc.front().cisloPp);
}

const CAoPracPomerS* CBoPracMes::GetPomerZdr() const
{
    return m_pomeryZdr.empty() ? nullptr : FindPomerZaznam(m_pomeryZdr.front().cisloPp);
}

const CAoPracPomerS* CBoPracMes::GetPomerMinZdr() const
{
    return m_pomeryMinZdr.empty() ? nullptr : FindPomerZaznam(m_pomeryMinZdr.front().cisloPp);
}

qint64 CBoPracMes::GetPodilZakladSoc(const CAoPracPomerS& pomer, qint64 celkem) const
{
    return rozdeleniPodil(
        *this, pomer.cislo_pp, celkem,
        [this](const CBoPomerMes& p) {
            return p.GetPomer() ? GetVymZakladSoc(*p.GetPomer(), true) : qint64(0);
        },
        3016);
}

// The total is `sazba` of the month's own 6006 item, or 0 without one.
qint64 CBoPracMes::GetPodilZakladSoc(const CAoPracPomerS& pomer) const
{
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6006);
    return GetPodilZakladSoc(pomer, org ? org->sazba : 0);
}

qint64 CBoPracMes::GetPodilZakladZdr(const CAoPracPomerS& pomer, qint64 celkem) const
{
    return rozdeleniPodil(
        *this, pomer.cislo_pp, celkem,
        [this](const CBoPomerMes& p) {
            return p.GetPomer() ? GetVymZakladZdr(*p.GetPomer(), true) : qint64(0);
        },
        3025);
}

qint64 CBoPracMes::GetPodilZakladZdr(const CAoPracPomerS& pomer) const
{
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6008);
    return GetPodilZakladZdr(pomer, org ? org->sazba : 0);
}

qint64 CBoPracMes::GetPodilZakladZdrZam(quint16 cisloPp, qint64 celkem) const
{
    return rozdeleniPodil(
        *this, cisloPp, celkem,
        [this](const CBoPomerMes& p) { return GetVymZakladZdrOrg(p.GetCisloPomeru()); }, 3025);
}

// In the 6008 item `cislo_cinnost` carries an amount, the total divided here, and not an activity
// number.
qint64 CBoPracMes::GetPodilZakladZdrZam(quint16 cisloPp) const
{
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6008);
    return GetPodilZakladZdrZam(cisloPp, org ? org->cislo_cinnost : 0);
}

qint64 CBoPracMes::GetPodilZakladZdrPrac(quint16 cisloPp, qint64 celkem) const
{
    return rozdeleniPodil(
        *this, cisloPp, celkem,
        [this](const CBoPomerMes& p) { return GetVymZakladZdrPrac(p.GetCisloPomeru()); }, 3025);
}

// Here the total is the amount kept in `cislo_stred` of the 6008 item.
qint64 CBoPracMes::GetPodilZakladZdrPrac(quint16 cisloPp) const
{
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6008);
    return GetPodilZakladZdrPrac(cisloPp, org ? org->cislo_stred : 0);
}

// Row columns: 0 base, 2 and 3 the two contributions, 4 their sum, 5 and 6 the `sazba` and
// `pocdal` of the 3016 item. Amounts are added to what the row holds, so a second call on the same
// map counts them twice.
void CBoPracMes::SplitPojisteniSoc(std::map<quint16, RadekSoc>& radky) const
{
    PomerySada sada;
    SortPomerySoc(sada);
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6006);
    const CBoMzdaS* zam = rozdeleniVlastni(m_dane, 3016);
    const qint64 celkem = org ? org->sazba : 0;
    // `t`, `z` and `p` start as the month's totals and lose each relation's part in the loop; what
    // they hold afterwards is the remainder.
    qint64 t = celkem;
    qint64 z = org ? org->hodnota : 0;
    qint64 p = zam ? zam->hodnota : 0;
    const CAoPracPomerS* vybrany = rozdeleniVybrany(GetPomerSoc(), sada);
    if (vybrany && zam) {
        RadekSoc& r = rozdeleniRadek(radky, vybrany->cislo_pp);
        r[5] += zam->sazba;
        r[6] += zam->pocdal;
    }
    const bool od2009 = m_obdobi.GetRok() >= 2009;
    const qint32 sazbaZam = od2009 ? 650 : 800;
    const qint32 sazbaOrg = od2009 ? 2500 : 2600;
    for (const CBoPomerKlic& klic : sada) {
        const qint64 f = GetPodilZakladSoc(*klic.pomer, celkem);
        const qint64 pe = NasobekSazbyNahoru(f, sazbaZam);
        const qint64 pz = NasobekSazbyNahoru(f, sazbaOrg);
        RadekSoc& r = rozdeleniRadek(radky, klic.cisloPp);
        r[0] += CheckedInt32(f);
        r[2] += CheckedInt32(pe);
        r[3] += CheckedInt32(pz);
        r[4] += CheckedInt32(pe + pz);
        t -= f;
        p -= pe;
        z -= pz;
    }
    // Contributions are worked out per relation, so their sum can differ from the month's amount.
    // The difference, which may be negative, lands on the chosen relation and makes the added
    // columns equal the month's totals.
    if (vybrany) {
        RadekSoc& r = rozdeleniRadek(radky, vybrany->cislo_pp);
        r[0] += CheckedInt32(t);
        r[2] += CheckedInt32(p);
        r[3] += CheckedInt32(z);
        r[4] += CheckedInt32(p + z);
    }
}

// Works as SplitPojisteniSoc does, with two more amounts divided by orders of their own: columns 7
// and 8 take the parts of `cislo_cinnost` and `cislo_stred` of the 6008 item.
void CBoPracMes::SplitPojisteniZdr(std::map<quint16, RadekZdr>& radky) const
{
    PomerySada sada;
    SortPomeryZdr(sada);
    const CBoMzdaS* org = rozdeleniVlastni(m_zarazeni, 6008);
    const CBoMzdaS* zam = rozdeleniVlastni(m_dane, 3025);
    const qint64 celkem = org ? org->sazba : 0;
    const qint64 celkemR = org ? org->cislo_cinnost : 0;
    const qint64 celkemE = org ? org->cislo_stred : 0;
    qint64 t = celkem;
    qint64 r = celkemR;
    qint64 e = celkemE;
    qint64 z = org ? org->hodnota : 0;
    qint64 p = zam ? zam->hodnota : 0;
    const CAoPracPomerS* vybrany = rozdeleniVybrany(GetPomerZdr(), sada);
    if (vybrany && zam) {
        RadekZdr& radek = rozdeleniRadek(radky, vybrany->cislo_pp);
        radek[5] += zam->sazba;
        radek[6] += zam->pocdal;
    }
    for (const CBoPomerKlic& klic : sada) {
        const qint64 f = GetPodilZakladZdr(*klic.pomer, celkem);
        const qint64 fr = GetPodilZakladZdrZam(klic.cisloPp, celkemR);
        const qint64 fe = GetPodilZakladZdrPrac(klic.cisloPp, celkemE);
        const qint64 l = NasobekSazbyNahoru(f, 1350);
        // One third of the contribution, less 4.5 % of `fr`, plus 9 % of `fe`. With `l` 2700, `fr`
        // 1000 and `fe` 0 this is 900 - 45 = 855, and the other side gets 2700 - 855 = 1845.
        // Taking that side as `l - pe` keeps the two adding up to `l` whatever the rounding.
        const qint64 pe = CeilAbs(
            (double(l) * 10000.0 / 3.0 - double(fr) * 450.0 + double(fe) * 900.0) / 10000.0);
        RadekZdr& radek = rozdeleniRadek(radky, klic.cisloPp);
        radek[0] += CheckedInt32(f);
        radek[7] += CheckedInt32(fr);
        radek[8] += CheckedInt32(fe);
        radek[2] += CheckedInt32(pe);
        radek[3] += CheckedInt32(l - pe);
        radek[4] += CheckedInt32(l);
        t -= f;
        r -= fr;
        e -= fe;
        p -= pe;
        z -= l - pe;
    }
    if (vybrany) {
        RadekZdr& radek = rozdeleniRadek(radky, vybrany->cislo_pp);
        radek[0] += CheckedInt32(t);
        radek[7] += CheckedInt32(r);
        radek[8] += CheckedInt32(e);
        radek[2] += CheckedInt32(p);
        radek[3] += CheckedInt32(z);
        radek[4] += CheckedInt32(p + z);
    }
}

// Divides a base given by the caller and fills no contribution columns. It adds columns 5 and 6
// just as SplitPojisteniSoc does, so running both on one map doubles them.
void CBoPracMes::SplitVymZakladSoc(std::map<quint16, RadekSoc>& radky, qint64 zaklad) const
{
    PomerySada sada;
    SortPomerySoc(sada);
    const CBoMzdaS* zam = rozdeleniVlastni(m_dane, 3016);
    const CAoPracPomerS* vybrany = rozdeleniVybrany(GetPomerSoc(), sada);
    if (vybrany && zam) {
        RadekSoc& r = rozdeleniRadek(radky, vybrany->cislo_pp);
        r[5] += zam->sazba;
        r[6] += zam->pocdal;
    }
    qint64 zbyva = zaklad;
    for (const CBoPomerKlic& klic : sada) {
        const qint64 f = GetPodilZakladSoc(*klic.pomer, zaklad);
        rozdeleniRadek(radky, klic.cisloPp)[0] += CheckedInt32(f);
        zbyva -= f;
    }
    // What the shares leave of `zaklad` goes to the chosen relation, so column 0 grows by exactly
    // `zaklad` when there is one.
    if (vybrany)
        rozdeleniRadek(radky, vybrany->cislo_pp)[0] += CheckedInt32(zbyva);
}
