/*
 * Computes the social and health insurance of an employee month in 2008 and stores the result in
 * the employee's items. Each of the two steps collects the bases of the relations, takes off
 * overpayments, caps the rest by the yearly maximum and splits the premium between employee (3016,
 * 3025) and employer (6006, 6008). Corrections already stored in those items are read first and
 * carried into the new amounts. When nothing is left to charge, the items are removed or kept with
 * a zero premium. The two getters at the end read the stored result back.
 */
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/employee/CBoDanPojisteniZdroje.h"
#include "payroll/rules/PojistneZamestnavatele.h"
#include "payroll/rules/VlastniPolozky.h"

#include <algorithm>
#include <map>

namespace {

constexpr quint16 kPoj08ZapornyZaklad = 0x0002; // 3016 / 3025: negative bases are kept
constexpr quint16 kPoj08MinZaklad = 0x0400;     // 3027 created by the step
constexpr qint32 kPoj08SocZam = 800;
constexpr qint32 kPoj08SocOrg = 2600;
// In ten-thousandths of the base: 1350 is the sum of the 450 and 900 used in the employee's share
// below.
constexpr qint32 kPoj08Zdr = 1350;

// Returns the own item of the code, inserting an empty one if there is none. The flags apply to a
// new item only; an existing one keeps its own.
CBoMzdaS& poj08Zajisti(CBoPracMes& mesic, CBoPracMes::Polozky& seznam, quint16 kod,
                       quint16 priznaky = 0)
{
    if (CBoMzdaS* p = FindVlastniPolozka(seznam, kod))
        return *p;
    return *mesic.InsertPolozka(
        CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, priznaky, 0, 0, 0, 0, 0, 0, 0, kod, 1));
}

// A missing item counts as not flagged, so bases are held at zero or above by default.
bool poj08Zaporny(const CBoMzdaS* polozka)
{
    return polozka && (polozka->informace & kPoj08ZapornyZaklad) != 0;
}

// The base of the months January to the month before that the relations stored.
qint64 poj08Ulozene(const CBoPracMes& mesic, CBoDanPojisteniZdroje& zdroje,
                    CBoDanPojisteniZdroje::UlozeneZaklady druh)
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    // January has no earlier month in the year, so nothing is stored yet.
    if (obdobi.GetMesic() <= 1)
        return 0;
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : mesic.m_pomery)
        suma += zdroje.SumUlozeneZaklady(pomerMes, druh, obdobi.GetRok(), obdobi.GetMesic() - 1);
    return suma;
}

// Takes up to `castka` (above 0) from `zaklad`; with `omezit` no further than down to 0.
// Returns the part taken.
qint64 poj08Odecti(qint64& zaklad, qint64 castka, bool omezit)
{
    if (castka <= 0)
        return 0;
    // From a base of 500 and an amount of 800, the limited form takes 500 and leaves 0, while the
    // free form takes 800 and leaves -300. A base already below 0 gives up nothing in the limited
    // form.
    const qint64 vzato = omezit ? std::clamp<qint64>(zaklad, 0, castka) : castka;
    zaklad -= vzato;
    return vzato;
}

// A correction of a past month: the item's `sazba` records how the value differs from the
// stored `pocjed`.
void poj08Oprava(CBoPracMes& mesic, quint16 kod, qint64 hodnota, quint16 priznaky)
{
    CBoMzdaS* polozka = FindVlastniPolozka(mesic.m_dane, kod);
    const qint64 ulozeno = polozka ? polozka->pocjed : 0;
    // With 3000 stored and a new value of 2500, sazba becomes -500. When the two agree, an item
    // without amounts is removed and any other has its old difference reset.
    if (hodnota != ulozeno) {
        poj08Zajisti(mesic, mesic.m_dane, kod, priznaky).sazba = CheckedInt32(hodnota - ulozeno);
    } else if (polozka) {
        if (polozka->hodnota == 0 && polozka->pocjed == 0 && polozka->pocdal == 0)
            OdeberVlastniPolozku(mesic.m_dane, kod);
        else
            polozka->sazba = 0;
    }
}

} // namespace

void CBoPracMes::ComputeSocPojisteni08(CBoDanPojisteniZdroje& zdroje, qint64 maxZaklad)
{
    if (m_obdobi.GetRok() != 2008 || IsMinulyMesic(*this, zdroje.GetAktualniObdobi()))
        return;
    PreparePomerySoc();
    const CBoMzdaS* zam = FindVlastniPolozka(m_dane, 3016);
    const bool omezit = !poj08Zaporny(zam);
    // Corrections kept in 3016: sazba goes to the employee's premium, pocdal to the employer's.
    const qint64 addE = zam ? zam->sazba : 0;
    const qint64 addZ = zam ? zam->pocdal : 0;

    bool uplatneno = false;
    const qint64 zakladMesice = OmezPolozkyPomeru(omezit, 3015, 3017, uplatneno);
    qint64 d = zakladMesice;
    if (CBoMzdaS* preplatek = FindVlastniPolozka(m_dane, 3017)) {
        d = zakladMesice - preplatek->pocjed;
        // Records how much of the overpayment was used. With a base of 1000 and an overpayment of
        // 1500, d is -500, so in the limited case only 1000 counts as used.
        preplatek->sazba =
            (d < 0 && omezit) ? CheckedInt32(std::max<qint64>(zakladMesice, 0)) : preplatek->pocjed;
    }
    // The sign must be taken before d is raised to 0: it sends a month whose base was used up by
    // the overpayment into the branch that still writes the premium items.
    const bool zaporny = d < 0;
    if (d < 0 && omezit)
        d = 0;
    // The bases stored for earlier months of the year use up part of the maximum, so they go into
    // the limit with this month's.
    if (d > 0)
        d = LimitVymZaklad(
            maxZaklad, poj08Ulozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Soc), d);

    if (d != 0 || zaporny) {
        std::map<quint16, RadekSoc> podily;
        SplitVymZakladSoc(podily, d);
        qint64 ep = addE;
        // The employee's premium is calculated for each relation's share and then added up,
        // whereas the employer's comes from the whole base in one go.
        for (const auto& [cislo, radek] : podily)
            ep += NasobekSazbyNahoru(radek[0], kPoj08SocZam);
        const qint64 zp = NasobekSazbyNahoru(d, kPoj08SocOrg) + addZ;
        CBoMzdaS& p3016 = poj08Zajisti(*this, m_dane, 3016);
        p3016.hodnota = CheckedInt32(ep);
        p3016.pocjed = CheckedInt32(zakladMesice);
        CBoMzdaS& p6006 = poj08Zajisti(*this, m_zarazeni, 6006);
        p6006.hodnota = CheckedInt32(zp);
        p6006.sazba = CheckedInt32(d);
        p6006.pocjed = 0;
        p6006.pocdal = 0;
        p6006.cislo_zdroj = 0;
        p6006.cislo_zakazka = 0;
        return;
    }
    const bool ucast = IsAnyUcastSoc();
    if (CBoMzdaS* p3016 = FindVlastniPolozka(m_dane, 3016)) {
        // With no premium to charge, 3016 survives only while some relation takes part and the
        // item still has something to tell: a correction, a base, a cislo_stred or an applied
        // reduction.
        if (!ucast ||
            (p3016->sazba == 0 && zakladMesice == 0 && p3016->cislo_stred == 0 && !uplatneno)) {
            OdeberVlastniPolozku(m_dane, 3016);
        } else {
            p3016->hodnota = 0;
            p3016->pocjed = CheckedInt32(zakladMesice);
        }
    } else if (ucast && (zakladMesice != 0 || uplatneno)) {
        poj08Zajisti(*this, m_dane, 3016).pocjed = CheckedInt32(zakladMesice);
    }
    OdeberVlastniPolozku(m_zarazeni, 6006);
}

// Works with a total base t made of three parts: e, charged wholly to the employee, r, charged
// wholly to the employer, and c, the rest, shared one to two. The parts are adjusted one after
// another, and the order matters because c is repeatedly derived as t - e - r.
void CBoPracMes::ComputeZdrPojisteni08(CBoDanPojisteniZdroje& zdroje, qint64 minZakladRozdil,
                                       qint64 maxZaklad)
{
    if (m_obdobi.GetRok() != 2008)
        return;
    PreparePomeryZdr();
    PreparePomeryMinZdr();
    const bool minZaklad = IsAnyUcastZdr() && IsAnyMinZP();
    // A past month gets only the differences in 3024 and 3027; its premium items 3025 and 6008
    // stay as they are.
    if (IsMinulyMesic(*this, zdroje.GetAktualniObdobi())) {
        const qint64 zaklad = GetVymZakladZdr(true);
        const qint64 stat = GetZdrStatZaklad();
        poj08Oprava(*this, 3024, (stat > 0 && zaklad > 0) ? std::min(stat, zaklad) : 0, 0);
        const qint64 n =
            minZaklad ? std::max<qint64>(minZakladRozdil - GetZdanPrispevkyZdr(false), 0) : 0;
        poj08Oprava(*this, 3027, n, kPoj08MinZaklad);
        return;
    }

    qint64 t = 0;
    qint64 e = 0;
    qint64 r = 0;
    qint64 castPrac = 0;
    qint64 castOrg = 0;
    SumaZakladyZdr2008(t, e, r, castPrac, castOrg);
    t += castPrac + castOrg + GetZdanPrispevkyZdr(false);
    qint64 c = t - e - r;
    // Kept from before all adjustments, because 3025 stores this figure in pocjed.
    const qint64 zakladMesice = t;
    // What the yearly maximum leaves after the earlier months, at least 0.
    const qint64 h = std::max<qint64>(
        maxZaklad - poj08Ulozene(*this, zdroje, CBoDanPojisteniZdroje::UlozeneZaklady::Zdr), 0);

    const CBoMzdaS* zam = FindVlastniPolozka(m_dane, 3025);
    bool omezit = !poj08Zaporny(zam);
    const qint64 addE = zam ? zam->sazba : 0;
    const qint64 addT = zam ? zam->pocdal : 0;
    const CBoMzdaS* preplatek = FindVlastniPolozka(m_dane, 3026);
    const qint64 ovE = preplatek ? preplatek->pocdal : 0;
    const qint64 ovR = preplatek ? preplatek->cislo_cinnost : 0;
    // The overpayment's c part is not stored; it is what remains of pocjed after the e and r
    // parts.
    const qint64 ovC =
        preplatek ? qint64(preplatek->pocjed) - preplatek->pocdal - preplatek->cislo_cinnost : 0;

    bool uplatneno = false;
    t = RozdelZakladPomerum(omezit, 3021, 3026, uplatneno, c, 3022, e, 3023, r);

    const qint64 stat = GetZdrStatZaklad();
    if (stat > 0 && t > 0) {
        // The state's base can take away no more than there is: from a t of 10000, a state base of
        // 7000 leaves 3000, and one of 12000 leaves 0.
        const qint64 g = std::min(stat, t);
        t -= g;
        poj08Zajisti(*this, m_dane, 3024).SetCastky(0, 0, CheckedInt32(g), 0);
    } else {
        OdeberVlastniPolozku(m_dane, 3024);
    }
    c = t - e - r;

    const qint64 n = minZaklad ? minZakladRozdil : 0;
    // The top-up to the minimum raises t and e alike, so c does not change and the employee bears
    // the whole premium on it.
    if (n > 0) {
        t += n;
        e += n;
        poj08Zajisti(*this, m_dane, 3027, kPoj08MinZaklad).SetCastky(0, 0, CheckedInt32(n), 0);
    } else {
        OdeberVlastniPolozku(m_dane, 3027);
    }

    qint64 k24 = 0;
    qint64 k27 = 0;
    const bool jsou24 = SumaZdrStatJine(k24);
    const bool jsou27 = SumaZdrMinJine(k27);
    // Amounts of other origins that enlarge the base are applied in full here; those that reduce
    // it go through poj08Odecti below, which may take only a part.
    if (k24 < 0)
        t -= k24;
    if (k27 > 0) {
        e += k27;
        t += k27;
    }
    const qint64 d24 = poj08Odecti(t, k24, omezit);
    // c must be derived again after t changed and before e is reduced. From here on the parts are
    // changed singly, and t is summed anew later.
    c = t - e - r;
    const qint64 d27 = -poj08Odecti(e, -k27, omezit);

    const qint64 uE = poj08Odecti(e, ovE, omezit);
    const qint64 uR = poj08Odecti(r, ovR, omezit);
    const qint64 uC = poj08Odecti(c, ovC, omezit);
    if (CBoMzdaS* p3026 = FindVlastniPolozka(m_dane, 3026)) {
        p3026->sazba = CheckedInt32(uC + uE + uR);
        p3026->cislo_stred = CheckedInt32(uE);
        p3026->cislo_zakazka = quint32(CheckedInt32(uR));
    }

    // The amount really applied: a k24 of 800 of which 500 could be taken gives 500, and a k24 of
    // -200 gives -200. For 3027 the signs are reversed.
    const qint64 pouzito24 = std::min<qint64>(k24, 0) + d24;
    const qint64 pouzito27 = std::max<qint64>(k27, 0) + d27;
    if (jsou24) {
        if (CBoMzdaS* p = FindVlastniPolozka(m_dane, 3024))
            p->hodnota = CheckedInt32(pouzito24);
        else if (pouzito24 != 0)
            poj08Zajisti(*this, m_dane, 3024).hodnota = CheckedInt32(pouzito24);
    } else if (CBoMzdaS* p = FindVlastniPolozka(m_dane, 3024)) {
        // No items of other origins are left, so an amount from an earlier run must not stay
        // behind.
        p->hodnota = 0;
    }
    if (jsou27) {
        if (CBoMzdaS* p = FindVlastniPolozka(m_dane, 3027))
            p->hodnota = CheckedInt32(pouzito27);
        else if (pouzito27 != 0)
            poj08Zajisti(*this, m_dane, 3027, kPoj08MinZaklad).hodnota = CheckedInt32(pouzito27);
    } else if (CBoMzdaS* p = FindVlastniPolozka(m_dane, 3027)) {
        p->hodnota = 0;
    }

    const bool zaporne = c < 0 || e < 0 || r < 0;
    // Negative parts are kept if the stored corrections outweigh the negative premium. For a sum
    // of -1000 the premium is -135, so corrections of 135 or more lift the limit; smaller ones
    // leave it and the parts are raised to 0.
    if (zaporne && omezit) {
        const qint64 l = NasobekSazbyNahoru(c + e + r, kPoj08Zdr);
        if (l + addT + addE >= 0)
            omezit = false;
    }
    if (omezit) {
        c = std::max<qint64>(c, 0);
        e = std::max<qint64>(e, 0);
        r = std::max<qint64>(r, 0);
    }
    t = c + e + r;

    if (t > h) {
        qint64 nad = t - h;
        // The excess over the maximum comes off c first, then e, then r. With c 5000, e 2000, r 0
        // and h 4000, the excess of 3000 leaves c at 2000 and e untouched. The clamp passes over a
        // negative part.
        for (qint64* cast : {&c, &e, &r}) {
            const qint64 vzato = std::clamp<qint64>(*cast, 0, nad);
            *cast -= vzato;
            nad -= vzato;
        }
        t = h;
    }

    // All parts are tested as well as t, since parts of opposite sign can add up to 0.
    if (t == 0 && c == 0 && e == 0 && r == 0 && pouzito24 == 0 && pouzito27 == 0 && !zaporne) {
        const bool ucast = IsAnyUcastZdr();
        if (CBoMzdaS* p3025 = FindVlastniPolozka(m_dane, 3025)) {
            if (ucast &&
                (p3025->sazba != 0 || zakladMesice != 0 || p3025->cislo_stred != 0 || uplatneno)) {
                p3025->hodnota = 0;
                p3025->pocjed = CheckedInt32(zakladMesice);
            } else {
                OdeberVlastniPolozku(m_dane, 3025);
            }
        } else if (ucast && (zakladMesice != 0 || uplatneno)) {
            poj08Zajisti(*this, m_dane, 3025).pocjed = CheckedInt32(zakladMesice);
        }
        OdeberVlastniPolozku(m_zarazeni, 6008);
        return;
    }

    qint64 l = NasobekSazbyNahoru(t, kPoj08Zdr);
    // A third of the premium, without the share on r and with the employer's share on e added. For
    // c 10000, e 1000 and r 0 the premium is 1485 and the employee pays 495 + 90 = 585, which
    // leaves 900 to the employer.
    qint64 p =
        CeilAbs((double(l) * 10000.0 / 3.0 - double(r) * 450.0 + double(e) * 900.0) / 10000.0);
    l += addT + addE;
    p += addE;
    // With the whole base in r the employee pays nothing, not even the correction just added; the
    // employer's amount below then takes it all.
    if (t == r && e == 0)
        p = 0;
    CBoMzdaS& p3025 = poj08Zajisti(*this, m_dane, 3025);
    p3025.hodnota = CheckedInt32(p);
    p3025.pocjed = CheckedInt32(zakladMesice);
    CBoMzdaS& p6008 = poj08Zajisti(*this, m_zarazeni, 6008);
    p6008.hodnota = CheckedInt32(l - p);
    p6008.sazba = CheckedInt32(t);
    p6008.pocjed = CheckedInt32(l);
    p6008.pocdal = 0;
    p6008.cislo_zdroj = 0;
    p6008.cislo_stred = CheckedInt32(e);
    p6008.cislo_cinnost = CheckedInt32(r);
    p6008.cislo_zakazka = 0;
}

// Returns the employee's premium and hands out the base from 6006. Another year or a missing item
// gives zeros, not an error.
qint32 CBoPracMes::GetSocPojisteni08(qint32& sazba6006) const
{
    sazba6006 = 0;
    if (m_obdobi.GetRok() != 2008)
        return 0;
    const CBoMzdaS* zam = FindPolozka3016();
    const CBoMzdaS* org = FindPolozka6006();
    sazba6006 = org ? org->sazba : 0;
    return zam ? zam->hodnota : 0;
}

// Works like the social getter, but also hands out the employer's premium, as 6008 holds both that
// and the base.
qint32 CBoPracMes::GetZdrPojisteni08(qint32& sazba6008, qint32& hodnota6008) const
{
    sazba6008 = 0;
    hodnota6008 = 0;
    if (m_obdobi.GetRok() != 2008)
        return 0;
    const CBoMzdaS* zam = FindPolozka3025();
    const CBoMzdaS* org = FindPolozka6008();
    if (org) {
        sazba6008 = org->sazba;
        hodnota6008 = org->hodnota;
    }
    return zam ? zam->hodnota : 0;
}
