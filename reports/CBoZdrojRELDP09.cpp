/*
 * Gathers an employee's insured periods, benefits and bases into groups of relations and writes
 * them out as numbered sheet lines. PridejObdobi, PridejDavku and PridejZaklad fill m_pomery,
 * where a group is kept under the number of its first relation and a relation that directly
 * continues it joins in. RozdelCast and RozdelDavku cut a period at the entitlement dates, which
 * gives the ordinary and the pension parts. ZapisListky reads the finished groups, so it comes
 * after all additions; it also moves bases between lines of the groups while writing.
 */
#include "reports/CBoZdrojRELDP09.h"

#include "common/CAoPracPomerS.h"
#include "common/DatumInline.h"
#include "db/recordsets/ZsestReldp09.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

using namespace Eldp09;

namespace {

// A null date and an invalid one both count as empty.
bool isPrazdne(const COleDateTime& d)
{
    return d.GetStatus() != COleDateTime::valid;
}

COleDateTime denPred(COleDateTime d)
{
    AddDny(d, -1);
    return d;
}

// True when `od` is the day right after `konec`, such as 31 March and 1 April. An empty date on
// either side never continues anything.
bool isDenPo(const COleDateTime& konec, const COleDateTime& od)
{
    return !isPrazdne(konec) && !isPrazdne(od) && IsDatumEqual(konec, denPred(od));
}

// Kinds of relations that may continue one another: both of the first group (1 to 6), both
// of the second (7 to 16 or 40), or the same kind.
bool isSlucitelnyDruh(quint8 a, quint8 b)
{
    // Kinds are compared modulo 50, so 53 counts as 3. Kinds 8 and 40 may join, 3 and 8 may not.
    const auto prvni = [](quint8 k) { return k >= 1 && k <= 6; };
    const auto druha = [](quint8 k) { return (k >= 7 && k <= 16) || k == 40; };
    a %= 50;
    b %= 50;
    return (prvni(a) && prvni(b)) || (druha(a) && druha(b)) || a == b;
}

// The benefit class of a benefit kind (0 sickness, 1 maternity, 2 care), -1 for none.
int tridaDavky(quint8 druh)
{
    // The last digit gives the class and the tens digit is ignored, so 102 and its pension variant
    // 112 both give 1. Kinds such as 104 or 110 have no class.
    const int t = druh % 10;
    return druh >= 101 && druh <= 113 && t >= 1 && t <= 3 ? t - 1 : -1;
}

} // namespace

// The last digit of the requested type decides. With 0 the type follows from the relation's end: 2
// when it ended by `posledniDen`, otherwise 1. With 1, 2 or 3 the type is returned whole, unless
// the filter is on and the end does not suit it: 1 wants a relation still running, 2 and 3 one
// that has ended. The result 0 makes ZapisListky leave the group out.
quint8 CBoZdrojRELDP09::UrciTypEldp(quint8 typ, const COleDateTime& konec,
                                    const COleDateTime& posledniDen, bool filtrTyp)
{
    switch (typ % 10) {
    case 0:
        if (isPrazdne(konec))
            return 1;
        return IsDatumLessEqualOd(konec, posledniDen) ? 2 : 1;
    case 1:
        return filtrTyp && !isPrazdne(konec) && IsDatumLessEqualOd(konec, posledniDen) ? 0 : typ;
    case 2:
    case 3:
        return filtrTyp && (isPrazdne(konec) || IsDatumGreaterDo(konec, posledniDen)) ? 0 : typ;
    default:
        return 0;
    }
}

// Replaces whatever is stored under the relation's number, so the callers first look for an
// existing group. The new group has no line yet; each caller adds the first one right away, and
// that line becomes the current one.
CAoEldpPomer& CBoZdrojRELDP09::novaSkupina(const CAoPracPomerS& pomer, const COleDateTime& zacatek,
                                           const COleDateTime& konec, const COleDateTime& vydCinnOd,
                                           quint8 vyber, const COleDateTime& posledniDen,
                                           qint32 zaklad)
{
    CAoEldpPomer& g = m_pomery[pomer.cislo_pp];
    g = CAoEldpPomer();
    g.druh = pomer.GetDruh07();
    g.druh07 = pomer.GetDruh07();
    g.zacatek = zacatek;
    g.konec = konec;
    g.cislo_pp = pomer.cislo_pp;
    g.vyd_cinn_od = vydCinnOd;
    g.eldp_typ = UrciTypEldp(m_volby.eldp_typ, konec, posledniDen, m_volby.filtrTyp);
    g.vyber = vyber;
    g.zaklad_bez_doby = zaklad;
    return g;
}

// Finds the group that the relation continues and gives its number. It is not a plain lookup: at
// the first match it records the relation in the group and moves the group's end. Relations that
// start in 2008 or earlier, or have no start, are not joined.
bool CBoZdrojRELDP09::NajdiNavaznyPomer(const CAoPracPomerS& pomer, quint8 malyRozsah,
                                        quint16& cislo)
{
    const COleDateTime& zacatek = pomer.praczac;
    if ((pomer.GetPlzakKod() & 0xFF) == 7 || isPrazdne(zacatek) || zacatek.GetYear() <= 2008)
        return false;
    // A relation joined earlier is found by its number and start, so its later months reach the
    // same group. The test on dates below would no longer match, because the group's end has
    // moved.
    for (const auto& [c, g] : m_pomery) {
        if (g.HasNavazny(pomer.cislo_pp, zacatek)) {
            cislo = c;
            return true;
        }
    }
    for (auto& [c, g] : m_pomery) {
        if (isPrazdne(g.konec) || !isDenPo(g.konec, zacatek) || !g.aktualni ||
            g.aktualni->maly_rozsah != malyRozsah || !isSlucitelnyDruh(g.druh, pomer.GetDruh07()) ||
            g.HasNavazny(pomer.cislo_pp, zacatek))
            continue;
        // The end is taken over from the joined relation, which lets a chain grow: relation 1 ends
        // on 31 March, relation 2 runs from 1 April to 30 June, and relation 3 from 1 July then
        // joins the same group.
        g.navazne.emplace_back(pomer.cislo_pp, zacatek);
        g.konec = pomer.prackon;
        cislo = c;
        return true;
    }
    return false;
}

// The relation's own group comes first, then the group it continues, provided that has the same
// `vyber`. Null tells the caller to start a new group.
CAoEldpPomer* CBoZdrojRELDP09::skupinaPomeru(const CAoPracPomerS& pomer, quint8 malyRozsah,
                                             quint8 vyber)
{
    if (const auto it = m_pomery.find(pomer.cislo_pp); it != m_pomery.end())
        return &it->second;
    quint16 cislo = 0;
    if (NajdiNavaznyPomer(pomer, malyRozsah, cislo)) {
        CAoEldpPomer& g = m_pomery[cislo];
        if (g.vyber == vyber)
            return &g;
    }
    return nullptr;
}

void CBoZdrojRELDP09::PridejObdobi(const COleDateTime& zacatek, const COleDateTime& konec,
                                   const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer,
                                   const CAoEldpObdobi& klic, const CAoEldpRadek& radek,
                                   quint8 vyber, const COleDateTime& posledniDen)
{
    // Within the relation's own group a period with the current line's key lengthens that line; a
    // different key, such as a change of scope, starts a new one.
    if (const auto it = m_pomery.find(pomer.cislo_pp); it != m_pomery.end()) {
        CAoEldpPomer& g = it->second;
        if (g.aktualni && *g.aktualni == klic)
            g.Radek(*g.aktualni).Prodluz(radek);
        else
            g.PridejRadek(klic, radek);
        return;
    }
    quint16 cislo = 0;
    if (NajdiNavaznyPomer(pomer, klic.maly_rozsah, cislo) && m_pomery[cislo].vyber == vyber) {
        CAoEldpPomer& g = m_pomery[cislo];
        if (g.aktualni && *g.aktualni == klic) {
            g.Radek(*g.aktualni).Prodluz(radek);
            return;
        }
        // The type was worked out from the end of the earlier relation. A group of type 2 may
        // become type 1 when the relation that continues it is still running, so it is worked out
        // again from the new end.
        g.eldp_typ = UrciTypEldp(m_volby.eldp_typ, konec, posledniDen, m_volby.filtrTyp);
        // The key carries the relation's number, so a joined relation does not match the current
        // key. When kind and scope agree and the days follow on, the earlier line is lengthened
        // across the change of relation.
        if (g.aktualni && g.aktualni->druh == klic.druh &&
            g.aktualni->maly_rozsah == klic.maly_rozsah &&
            isDenPo(g.Radek(*g.aktualni).do_, radek.od)) {
            g.Radek(*g.aktualni).Prodluz(radek);
            return;
        }
        g.PridejRadek(klic, radek);
        return;
    }
    novaSkupina(pomer, zacatek, konec, vydCinnOd, vyber, posledniDen, 0).PridejRadek(klic, radek);
}

void CBoZdrojRELDP09::PridejDavku(const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer,
                                  const CAoEldpObdobi& klic, const CAoEldpRadek& radek,
                                  quint8 vyber, const COleDateTime& posledniDen)
{
    const int trida = tridaDavky(klic.druh);
    if (trida < 0)
        return;
    CAoEldpPomer* g = skupinaPomeru(pomer, klic.maly_rozsah, vyber);
    if (!g) {
        CAoEldpPomer& nova =
            novaSkupina(pomer, InitDatumNull(), InitDatumNull(), vydCinnOd, vyber, posledniDen, 0);
        nova.PridejRadek(klic, radek);
        nova.posledni[trida] = nova.aktualni;
        return;
    }
    // The last line is kept for each benefit class apart, so a benefit that runs on into the next
    // month finds its line even when an activity line was added in between. Sickness to 31 January
    // and again from 1 February in the same relation makes one line.
    auto& posledni = g->posledni[trida];
    if (!posledni) {
        g->PridejRadek(klic, radek);
        posledni = g->aktualni;
        return;
    }
    CAoEldpRadek& minula = g->Radek(*posledni);
    const bool navazuje = posledni->cislo_pp == klic.cislo_pp && isDenPo(minula.do_, radek.od);
    if (navazuje && posledni->druh == klic.druh) {
        minula.Prodluz(radek);
        return;
    }
    // The benefit goes on past the pension entitlement: the pension variant (tens digit 1)
    // follows the line of its class as a line of its own.
    if (navazuje && klic.druh >= 110 && klic.druh - 10 == posledni->druh) {
        g->PridejRadek(klic, radek);
        // The pension line becomes the last one of its class, so the next part of the benefit
        // lengthens it and not the line before the entitlement.
        posledni = g->aktualni;
    }
}

// Takes an amount that belongs to no period. An existing group just adds it to its sum; otherwise
// a group without dates is made to hold it.
void CBoZdrojRELDP09::PridejZaklad(const COleDateTime& vydCinnOd, const CAoPracPomerS& pomer,
                                   qint32 castka, quint8 vyber, const COleDateTime& posledniDen)
{
    if (CAoEldpPomer* g = skupinaPomeru(pomer, 0, vyber)) {
        g->zaklad_bez_doby += castka;
        return;
    }
    // This line has no months, so ZapisListky finds no content in it and does not write it. It is
    // there to carry `priznak_pp`, which is taken over when the amount itself is written.
    CAoEldpObdobi klic;
    klic.druh = EldpDruh::kZakladBezDoby;
    klic.cislo_pp = pomer.cislo_pp;
    CAoEldpRadek radek;
    radek.priznak_pp = (pomer.GetZapocTrvale() & 0x10) != 0 ? 1 : 0;
    novaSkupina(pomer, InitDatumNull(), InitDatumNull(), vydCinnOd, vyber, posledniDen, castka)
        .PridejRadek(klic, radek);
}

// Cuts the period from `o` to `u` at the dates E and P. S to U is the part before the cut and V to
// W the part from it on; a part that does not arise keeps its default dates. `zakladPrvni` turns
// false when the second part is to take the base, and `stop` tells that counting ends at P.
CBoZdrojRELDP09::DeleniCasti
CBoZdrojRELDP09::RozdelCast(const COleDateTime& o, const COleDateTime& u, const COleDateTime& E,
                            const COleDateTime& P, bool pozdni, bool duchodEld)
{
    const auto lt = [](const COleDateTime& x, const COleDateTime& y) {
        return IsDatumLessDo(x, y);
    };
    // An empty date is never reached: nothing is split or counted from a missing entitlement
    // date, and every date lies before it (the earliest-date reading would split at no date).
    const auto le = [](const COleDateTime& x, const COleDateTime& y) {
        return !isPrazdne(x) && !IsDatumLessDo(y, x);
    };
    const bool bezP = isPrazdne(P);
    DeleniCasti d;
    const auto prvni = [&](const COleDateTime& konec) {
        d.S = o;
        d.U = konec;
    };
    const auto druha = [&](const COleDateTime& od, const COleDateTime& konec) {
        d.V = od;
        d.W = konec;
    };
    // Here P does not end the counting: the earlier of E and P starts the second part, which runs
    // to the end of the period. For 1 to 31 March with E on 10 March and P on 20 March the parts
    // are 1 to 9 March and 10 to 31 March.
    if (pozdni || duchodEld || bezP) {
        if (lt(u, E) && (bezP || lt(u, P))) {
            prvni(u);
        } else if (lt(o, E) && le(E, u) && (bezP || le(E, P))) {
            prvni(denPred(E));
            druha(E, u);
            d.zakladPrvni = false;
        } else if (!bezP && lt(o, P) && le(P, u) && le(P, E)) {
            prvni(denPred(P));
            druha(P, u);
            d.zakladPrvni = false;
        } else if (le(E, o) || (!bezP && le(P, o))) {
            druha(o, u);
        }
        return d;
    }
    // From here P is a real date and ends the counting. The same March example gives 1 to 9 March
    // and 10 to 19 March, with `stop` set.
    const bool eUvnitr = lt(o, E) && le(E, u);
    const bool pUvnitr = lt(o, P) && le(P, u);
    if (lt(u, E) && lt(u, P)) {
        prvni(u);
    } else if (eUvnitr && lt(u, P)) {
        prvni(denPred(E));
        druha(E, u);
        d.zakladPrvni = false;
    } else if (eUvnitr && pUvnitr) {
        if (lt(E, P)) {
            prvni(denPred(E));
            druha(E, denPred(P));
            d.zakladPrvni = false;
        } else {
            // P comes no later than E, so the second part would begin when counting is already
            // over and only the first part remains.
            prvni(denPred(P));
        }
        d.stop = true;
    } else if (le(E, o) && lt(u, P)) {
        druha(o, u);
    } else if (le(E, o) && pUvnitr) {
        druha(o, denPred(P));
        d.stop = true;
    } else if (pUvnitr && lt(u, E)) {
        prvni(denPred(P));
        d.stop = true;
    } else if (le(P, o)) {
        // The whole period lies from P on: neither part is filled and only `stop` is set.
        d.stop = true;
    }
    return d;
}

// Turns a benefit code into one or two dated parts; a code outside the listed ones gives an empty
// list. A benefit from 5 to 20 June with E on 10 June gives 5 to 9 June with the ordinary kind and
// 10 to 20 June with the pension kind.
std::vector<CBoZdrojRELDP09::CastDavky>
CBoZdrojRELDP09::RozdelDavku(quint16 kod, const COleDateTime& s, const COleDateTime& t,
                             const COleDateTime& E, const COleDateTime& P)
{
    quint8 druh = 0;
    if (kod >= 2400 && kod <= 2405)
        druh = EldpDruh::kNemoc;
    else if (kod == 2406)
        druh = EldpDruh::kOses;
    else if (kod == 2450)
        druh = EldpDruh::kMaterstvi;
    else
        return {};
    // The pension kind is the ordinary one plus 10. PridejDavku relies on this distance when it
    // looks for the line that a pension part follows.
    const quint8 duchodovy = static_cast<quint8>(druh + 10);
    const bool bezP = isPrazdne(P);
    const auto lt = [](const COleDateTime& x, const COleDateTime& y) {
        return IsDatumLessDo(x, y);
    };
    // An empty date is never reached: nothing is split or counted from a missing entitlement
    // date, and every date lies before it (the earliest-date reading would split at no date).
    const auto le = [](const COleDateTime& x, const COleDateTime& y) {
        return !isPrazdne(x) && !IsDatumLessDo(y, x);
    };
    if (lt(t, E) && (bezP || lt(t, P)))
        return {{druh, s, t, false}};
    if (lt(s, E) && le(E, t))
        return {{druh, s, denPred(E), false}, {duchodovy, E, t, true}};
    if (!bezP && lt(s, P) && le(P, t))
        return {{druh, s, denPred(P), false}, {duchodovy, P, t, true}};
    if (le(E, s) || (!bezP && le(P, s)))
        return {{duchodovy, s, t, true}};
    return {};
}

// Counts both end days. An empty date, two different years or a month order turned round give 0.
// From 15 January to 10 March 2023 it is 17 + 28 + 10 = 55.
qint32 CBoZdrojRELDP09::PocetDnu(const COleDateTime& od, const COleDateTime& do_)
{
    if (isPrazdne(od) || isPrazdne(do_))
        return 0;
    // Each date taken apart once: the count is made for every row of every employee.
    const int rok = od.GetYear();
    const int mesicOd = od.GetMonth();
    const int mesicDo = do_.GetMonth();
    if (rok != do_.GetYear() || mesicDo < mesicOd)
        return 0;
    if (mesicOd == mesicDo)
        return do_.GetDay() - od.GetDay() + 1;
    qint32 dny = GetPocetDnuMesice(rok, mesicOd) - od.GetDay() + 1;
    for (int m = mesicOd + 1; m < mesicDo; ++m)
        dny += GetPocetDnuMesice(rok, m);
    return dny + do_.GetDay();
}

// Puts together the three characters of the code: the activity, the type of the line and the
// `priznak_pp` mark. ZapisListky decides by the second character, so a change of the letters here
// has to be followed there.
QString CBoZdrojRELDP09::FormatKod(const CAoEldpObdobi& klic, const CAoEldpRadek& radek,
                                   quint8 druhKod, int cislice, int pismeno, bool oznaceniCSSZ)
{
    QString kod = FormatKodCinnosti09(druhKod);
    const int druh = druhKod % 50;
    // Without `oznaceniCSSZ` the first character tells the employee's relations apart by order:
    // digits 1 to 6 for the first group of kinds, letters A to J for the second, so `pismeno` 3
    // gives C. Out of these ranges the character from the kind's own code stays.
    if (!oznaceniCSSZ) {
        if (druh >= 1 && druh <= 6 && cislice >= 1 && cislice <= 6)
            kod = QString::number(cislice);
        else if (druh >= 7 && druh <= 16 && pismeno >= 1 && pismeno <= 10)
            kod = QChar(u'A' + (pismeno - 1));
    }
    kod = kod.left(1);
    // The code's three characters in one text.
    kod.reserve(3);
    switch (klic.druh) {
    case EldpDruh::kCinnostDuchod:
    case 111:
    case 112:
    case 113:
        kod += u'D';
        break;
    case EldpDruh::kNemoc:
        kod += u'N';
        break;
    case EldpDruh::kMaterstvi:
        kod += u'M';
        break;
    case EldpDruh::kOses:
        kod += u'R';
        break;
    case EldpDruh::kZakladBezDoby:
        kod += u'P';
        break;
    // An exercise gives V only if at least one month of the line is marked; otherwise the line
    // counts as ordinary.
    default: {
        bool oznaceny = false;
        for (const auto& m : radek.mesice)
            oznaceny = oznaceny || m.second.znacka;
        kod += radek.cviceni != 0 && oznaceny ? u'V' : u'+';
    }
    }
    kod += radek.priznak_pp != 0 ? u'S' : u'+';
    return kod;
}

namespace {

// Sheet and line numbers of the employee's lines as they are written.
class Umisteni
{
public:
    explicit Umisteni(bool rozdelitDruhy) : m_rozdelit(rozdelitDruhy) {}

    void Umisti(const QString& kod, const COleDateTime& od, const COleDateTime& do_)
    {
        bool zustava = false;
        if (m_rozdelit) {
            if (!m_kod.isEmpty() && kod.left(1) == m_kod.left(1) && m_radek < 3)
                zustava = isPrazdne(m_konec) || isDenPo(m_konec, od);
            m_kod = kod;
        } else if (m_radek < 3) {
            zustava = isPrazdne(m_konec) || IsDatumGreaterDo(od, m_konec);
        }
        if (zustava)
            ++m_radek;
        else
            NovyRadek(true);
        // A line without an end leaves the last known end in force for the next test.
        if (!isPrazdne(do_))
            m_konec = do_;
    }

    // The next line without a continuity test; `novyList` asks for a new sheet.
    void NovyRadek(bool novyList)
    {
        // The employee's first line opens sheet 1, whether or not the lines are split by kinds.
        if (m_radek == 0) {
            m_radek = 1;
            return;
        }
        if (novyList || m_radek >= 3) {
            ++m_stranka;
            m_radek = 1;
        } else {
            ++m_radek;
        }
    }

    qint32 Stranka() const { return m_stranka; }
    qint32 Radek() const { return m_radek; }

private:
    bool m_rozdelit;
    qint32 m_stranka = 1;
    qint32 m_radek = 0;
    COleDateTime m_konec = InitDatumNull();
    QString m_kod;
};

// Moves the bases of every month of `z` into the same months of `na`.
void presunZaklady(CAoEldpRadek& z, CAoEldpRadek& na)
{
    for (auto& [mesic, hodnoty] : z.mesice) {
        // A month that `na` lacks is created here, which also raises its number of months. The
        // source is set to zero so that the base is not written twice.
        na.mesice[mesic].zaklad += hodnoty.zaklad;
        hodnoty.zaklad = 0;
    }
}

} // namespace

void CBoZdrojRELDP09::ZapisListky(CDBSestavyReldp09& uloziste, const CBoMzdyStroj& stroj,
                                  const CAoReldp09Prac& osoba, qint32 sprava,
                                  const ExistujeVDavce& existuje)
{
    Umisteni umisteni(m_volby.rozdelitDruhy);
    int cislice = 1;
    int pismeno = 1;
    bool osobaZapsana = false;
    // The person's record is written just before the first line and once at most, so an employee
    // with no line to write leaves no record.
    const auto zapsatOsobu = [&] {
        if (!osobaZapsana)
            uloziste.AddReldp09Prac(stroj, sprava, osoba);
        osobaZapsana = true;
    };
    for (auto& [cislo, g] : m_pomery) {
        if (g.eldp_typ == 0)
            continue;
        if ((m_volby.filtrUzivatel || m_volby.filtrVse) && existuje &&
            existuje(g.cislo_pp, m_volby.filtrUzivatel))
            continue;
        bool malyPred = false;
        for (auto it = g.radky.begin(); it != g.radky.end(); ++it) {
            const CAoEldpObdobi& klic = it->first;
            CAoEldpRadek& radek = it->second;
            CAoReldp09Poj r;
            r.eldp_typ = g.eldp_typ;
            r.kod = FormatKod(klic, radek, g.druh07, cislice, pismeno, m_volby.oznaceniCSSZ);
            bool obsah = false;
            bool prijat = false;
            qint32 odecist = 0;
            const auto dalsi = std::next(it);
            // An activity line followed directly by a pension line does not keep bases in both:
            // they are put together in one of the two. This has to happen before the months are
            // copied below; the pension line is copied in the next pass of the loop.
            if ((r.kod[1] == u'+' || r.kod[1] == u'V') && dalsi != g.radky.end() &&
                dalsi->first.druh == EldpDruh::kCinnostDuchod) {
                CAoEldpRadek& duchod = dalsi->second;
                const auto dny = static_cast<qint16>(PocetDnu(duchod.od, duchod.do_));
                qint32 odecteno = 0;
                for (const auto& m : duchod.mesice)
                    odecteno += m.second.doby_odecet + m.second.odecist;
                // Without a day of its own the pension line leaves its bases to this line.
                if (dny == static_cast<qint16>(odecteno))
                    presunZaklady(duchod, radek);
                else
                    presunZaklady(radek, duchod);
            }
            const bool cinnost =
                klic.druh == EldpDruh::kCinnost || klic.druh == EldpDruh::kCinnostDuchod;
            r.maly_rozsah = klic.maly_rozsah;
            r.cinn_od = radek.od;
            r.cinn_do = radek.do_;
            r.vyd_cinn_od = g.vyd_cinn_od;
            bool celyRok = radek.mesice.size() == 12;
            for (const auto& [mesic, m] : radek.mesice) {
                // `prijat` stays true once set: after the first month with participation the later
                // months of the line are taken too. Ordinary scope, or a small-scope line written
                // just before in the same group, takes the months from the start.
                prijat = prijat || malyPred || klic.maly_rozsah == 0 || m.ucast;
                const int i = mesic - 1;
                if (!prijat && cinnost) {
                    // Months of small-scope work without participation are not insured.
                    r.cinn_od = mesic == 12 ? InitDatum(r.cinn_od.GetYear() + 1, 1, 1)
                                            : InitDatum(r.cinn_od.GetYear(), mesic + 1, 1);
                    celyRok = false;
                    obsah = false;
                    continue;
                }
                celyRok = celyRok && m.znacka;
                r.mesice[i] = m.znacka ? 1 : 0;
                r.vylouc_doby[i] = m.vylouc_doby;
                r.vymer_zaklad[i] = m.zaklad;
                r.doby_odecet[i] = m.doby_odecet;
                if (r.kod[1] == u'D') {
                    // A pension line shows both kinds of deducted days together and takes both
                    // from its day count; other lines take off just `odecist`.
                    r.doby_odecet[i] = static_cast<qint16>(r.doby_odecet[i] + m.odecist);
                    odecist += r.doby_odecet[i];
                } else {
                    odecist += m.odecist;
                }
                obsah =
                    obsah || cinnost || m.zaklad != 0 || m.vylouc_doby != 0 || m.doby_odecet != 0;
            }
            // When no month was taken, the start has moved past the end and the line falls away.
            if (IsDatumLessDo(r.cinn_do, r.cinn_od))
                continue;
            const COleDateTime& od = r.cinn_od;
            const COleDateTime& do_ = r.cinn_do;
            celyRok = celyRok && od.GetMonth() == 1 && od.GetDay() == 1 && do_.GetMonth() == 12 &&
                      do_.GetDay() == 31;
            // The days are the calendar days less the deducted ones: 1 to 31 March with 5 deducted
            // gives 26. The start used here is the one already moved.
            r.dny = static_cast<qint16>(PocetDnu(od, do_) - odecist);
            // A year with all twelve months marked and running from 1 January to 31 December is
            // shown by the single mark at index 12 in place of the monthly ones.
            if (celyRok) {
                r.mesice.fill(0);
                r.mesice[12] = 1;
            }
            // Tested before a place is assigned, so a line that is not written takes no number on
            // the sheet.
            if (g.vyber == 0 || !obsah)
                continue;
            umisteni.Umisti(r.kod, od, do_);
            zapsatOsobu();
            uloziste.AddReldp09Poj(stroj, g.cislo_pp, sprava, umisteni.Stranka(), umisteni.Radek(),
                                   r);
            malyPred = klic.maly_rozsah != 0;
        }
        // The amount without a period gets a line of its own after the group's other lines, with
        // the sum in the first month's slot. It has no dates to test for continuity, so it takes
        // the next free line and opens a new sheet only when the current one is full.
        if (g.zaklad_bez_doby != 0 && g.vyber != 0) {
            CAoEldpObdobi klic;
            klic.druh = EldpDruh::kZakladBezDoby;
            klic.cislo_pp = g.cislo_pp;
            CAoEldpRadek radek;
            if (!g.radky.empty())
                radek.priznak_pp = g.radky.rbegin()->second.priznak_pp;
            CAoReldp09Poj r;
            r.eldp_typ = g.eldp_typ;
            r.kod = FormatKod(klic, radek, g.druh07, cislice, pismeno, m_volby.oznaceniCSSZ);
            r.vyd_cinn_od = g.vyd_cinn_od;
            r.vymer_zaklad[0] = g.zaklad_bez_doby;
            umisteni.NovyRadek(false);
            zapsatOsobu();
            uloziste.AddReldp09Poj(stroj, g.cislo_pp, sprava, umisteni.Stranka(), umisteni.Radek(),
                                   r);
        }
        // The order number moves on after the group, so all lines of a group share it. Groups of
        // kinds 1, 8 and 2 get 1, A and 2. Past the sixth digit or the tenth letter the last one
        // is repeated, and groups passed over at the top of the loop use up no number.
        const int druh = g.druh07 % 50;
        if (druh >= 1 && druh <= 6 && cislice < 6)
            ++cislice;
        else if (druh >= 7 && druh <= 16 && pismeno < 10)
            ++pismeno;
    }
}
