/*
 * Computes the social, pension and health insurance of one relation month in steps that hand their
 * results on through the month's items. A Zaklad step sets the bases anew, so it must come first;
 * the overpayment, state, minimum and maximum steps read the shown base from the premium item in
 * m_vysledky and the premium base from the employer's item in m_polozky, adjust them and write
 * both back through a Nastav method. Own items have odkud 0 and must stand ahead of carried ones,
 * because many searches stop at the first carried item.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"

#include <algorithm>

namespace {

using Seznam09 = std::list<CBoMzdaS>;

constexpr quint16 kPoj09Fixni = 0x0002; // the item's values are set by hand: never clipped

bool poj09Od2009(const CAoObdobi& obdobi)
{
    return obdobi.GetRok() >= 2009;
}

// The annual maximum assessment base of social and health insurance; 0 for a year without one.
qint64 poj09Maximum(int rok)
{
    return GetZakonneHodnotyRoku(rok).maxVymerovaciZaklad;
}

// The room left under a limit once the amount is used; a negative amount enlarges it.
qint64 poj09ZbyvaDoLimitu(qint64 limit, qint64 castka)
{
    // A limit of 100 with 30 used leaves 70, with 130 used leaves 0, and with -30 leaves 130. The
    // result is never negative, which matters because poj09OmezLimitem reads a negative limit as
    // no limit at all.
    if (limit < 0 || limit < castka)
        return 0;
    return limit - castka;
}

// The amount capped by the limit (a negative limit is none), never below 0.
qint64 poj09OmezLimitem(qint64 limit, qint64 castka)
{
    if (limit >= 0)
        castka = std::min(castka, limit);
    return std::max<qint64>(castka, 0);
}

// A quotient rounded away from zero (the divisor is positive).
qint64 poj09DelOdNuly(qint64 citatel, qint64 jmenovatel)
{
    // Integer division drops the remainder towards zero, so one is added in the direction of the
    // numerator's sign: 7 / 2 gives 4 and -7 / 2 gives -4.
    qint64 podil = citatel / jmenovatel;
    if (citatel % jmenovatel != 0)
        podil += citatel > 0 ? 1 : -1;
    return podil;
}

template <typename Pole>
qint64 poj09Suma(const Seznam09& seznam, quint16 kod, Pole pole, bool vse = false)
{
    // The early break relies on the own items standing first; a carried item ahead of them would
    // cut the sum short. With vse the whole list is read. The field to add up comes from pole.
    qint64 suma = 0;
    for (const CBoMzdaS& p : seznam) {
        if (p.GetOdkud() != 0 && !vse)
            break;
        if (p.GetKod() == kod)
            suma += pole(p);
    }
    return suma;
}

Seznam09::iterator poj09Prvni(Seznam09& seznam, quint16 kod)
{
    for (auto it = seznam.begin(); it != seznam.end() && it->GetOdkud() == 0; ++it) {
        if (it->GetKod() == kod)
            return it;
    }
    return seznam.end();
}

// The employee's own premium item (the last one before any overpayment item) and the own
// overpayment item.
struct Poj09Polozky
{
    Seznam09::iterator pojistne;
    Seznam09::iterator preplatek;
};

Poj09Polozky poj09Najdi(Seznam09& seznam, quint16 kodPojistne, quint16 kodPreplatek)
{
    Poj09Polozky v{seznam.end(), seznam.end()};
    // Once the overpayment item is found, later premium items are ignored. For the codes 3016,
    // 3016, 3017, 3016 the second item is the premium and the third the overpayment.
    for (auto it = seznam.begin(); it != seznam.end() && it->GetOdkud() == 0; ++it) {
        if (it->GetKod() == kodPreplatek && v.preplatek == seznam.end())
            v.preplatek = it;
        else if (it->GetKod() == kodPojistne && v.preplatek == seznam.end())
            v.pojistne = it;
    }
    return v;
}

// The last own item of the code.
Seznam09::iterator poj09Posledni(Seznam09& seznam, quint16 kod)
{
    auto nalez = seznam.end();
    for (auto it = seznam.begin(); it != seznam.end() && it->GetOdkud() == 0; ++it) {
        if (it->GetKod() == kod)
            nalez = it;
    }
    return nalez;
}

// The amounts go in by position as hodnota, sazba, pocjed and pocdal. Their use depends on the
// code: 3016 keeps its shown base in pocjed, 6006 its premium base in sazba.
CBoMzdaS poj09Nova(quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal,
                   quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, pocjed, pocdal, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod,
                    1);
}

// The test for end() has to come first, as a missing item cannot be dereferenced; it counts as not
// fixed.
bool poj09Fixni(const Seznam09& seznam, Seznam09::iterator it)
{
    return it != seznam.end() && (it->GetPriznaky() & kPoj09Fixni) != 0;
}

// The rates are in hundredths of a percent, matching the divisor 10000 in GetPojistneSazbou: 650
// is 6.5 %, 2500 is 25 %. Each set ties the premium, overpayment and employer codes of one
// insurance together, so social and pension insurance can run through the same functions.
struct Poj09Sazby
{
    quint16 kodPojistne;
    quint16 kodPreplatek;
    quint16 kodOrg;
    qint32 zamestnanec;
    qint32 zamestnavatel;
};

constexpr Poj09Sazby kPoj09Soc = {3016, 3017, 6006, 650, 2500};
constexpr Poj09Sazby kPoj09SocStare = {3016, 3017, 6006, 800, 2600};
constexpr Poj09Sazby kPoj09Duch = {3019, 3020, 6007, 650, 2150};

// The common end of the social and pension steps: the employee's item and the employer's item
// from the shown base A and the premium base B.
void poj09Nastav(CBoPomerMes& pm, const Poj09Sazby& s, bool plati, qint64 a, qint64 b)
{
    Seznam09& vysledky = pm.m_vysledky;
    Seznam09& polozky = pm.m_polozky;
    const Poj09Polozky zam = poj09Najdi(vysledky, s.kodPojistne, s.kodPreplatek);
    const auto org = poj09Prvni(polozky, s.kodOrg);
    const bool maPolozku = zam.pojistne != vysledky.end();
    const bool maPreplatek = zam.preplatek != vysledky.end();
    // The amounts in sazba and pocdal of the premium item are added on top of the computed
    // premiums. Nothing below overwrites them, so a later step finds them again and can recompute
    // the premium without adding them twice.
    const qint64 pridavekZam = maPolozku ? zam.pojistne->GetSazba() : 0;
    const qint64 pridavekOrg = maPolozku ? zam.pojistne->GetPocDal() : 0;
    const bool fixni = poj09Fixni(vysledky, zam.pojistne);

    // A relation that does not pay loses both bases, except on a hand-set item with a negative
    // shown base, which keeps them.
    if (!plati && !(fixni && a < 0)) {
        a = 0;
        b = 0;
    }
    if (b < 0 && !fixni)
        b = 0;

    // A shown base or an addition alone is enough to keep both items. With b = 20000, the rates of
    // kPoj09Soc and an addition of 50 for the employee, 3016 gets 1300 + 50 = 1350 and 6006 gets
    // 5000.
    if (b != 0 || pridavekOrg != 0 || pridavekZam != 0 || a != 0) {
        const qint64 e = CBoPomerMes::GetPojistneSazbou(b, s.zamestnanec) + pridavekZam;
        const qint64 r = CBoPomerMes::GetPojistneSazbou(b, s.zamestnavatel) + pridavekOrg;
        if (maPolozku) {
            zam.pojistne->SetHodnota(qint32(e));
            zam.pojistne->SetPocJed(qint32(a));
        } else {
            pm.AddPolozka(poj09Nova(s.kodPojistne, qint32(e), 0, qint32(a), 0));
        }
        if (org != polozky.end())
            org->SetCastky(qint32(r), qint32(b), 0, 0);
        else
            pm.AddPolozka(poj09Nova(s.kodOrg, qint32(r), qint32(b), 0, 0));
        return;
    }

    // Here every amount is 0. While an overpayment item exists and the relation pays, both items
    // stay with zeros; otherwise the employer's item goes, and the employee's too unless it is set
    // by hand.
    const bool nulovat = maPreplatek && plati;
    if (!maPolozku) {
        if (nulovat)
            pm.AddPolozka(poj09Nova(s.kodPojistne, 0, 0, 0, 0));
    } else if (nulovat || fixni) {
        zam.pojistne->SetHodnota(0);
        zam.pojistne->SetPocJed(0);
    } else {
        vysledky.erase(zam.pojistne);
    }
    if (org != polozky.end()) {
        if (nulovat)
            org->SetCastky(0, 0, 0, 0);
        else
            polozky.erase(org);
    }
}

// Step 2 of the social and pension insurance: the premium base of step 1 less the overpaid
// base of an earlier period.
void poj09Preplatek(CBoPomerMes& pm, const Poj09Sazby& s, qint64 a, qint64 b, bool plati)
{
    Seznam09& vysledky = pm.m_vysledky;
    const Poj09Polozky zam = poj09Najdi(vysledky, s.kodPojistne, s.kodPreplatek);
    const bool fixni = poj09Fixni(vysledky, zam.pojistne);
    // The amount really deducted is written to sazba of the overpayment item, and the shown base a
    // passes on unchanged. A premium base of 5000 against an overpayment of 8000 gives pouzito
    // 5000 and a base of 0.
    if (zam.preplatek != vysledky.end()) {
        qint64 pouzito = 0;
        b = CBoPomerMes::OdectiPreplatek(pouzito, b, zam.preplatek->GetPocJed(), !fixni);
        zam.preplatek->SetSazba(qint32(pouzito));
    }
    poj09Nastav(pm, s, plati, a, b);
}

// The room under the year's maximum that the stored months of the year left to the employee.
qint64 poj09MistoRoku(const CAoObdobi& obdobi, const CBoPracMes& mesic, CBoMzdyStrojKroky& kroky,
                      std::initializer_list<int> druhy)
{
    // Only months before this one are read, so the other relations of the current month are still
    // for the caller to deduct.
    qint64 predtim = 0;
    for (int druh : druhy)
        predtim += mesic.SumMesRadkyPomeru(kroky, druh, obdobi.GetRok(), 1, obdobi.GetMesic() - 1);
    return poj09ZbyvaDoLimitu(poj09Maximum(obdobi.GetRok()), predtim);
}

// The state-paid part (3024) or the minimum top-up (3027) of the month: in the current period
// the computed part with the corrections of later months; in a past month the stored part
// stays and `sazba` records the difference.
void poj09CastZdr(CBoPomerMes& pm, quint16 kod, qint64 cast, bool zpetneMa, qint64 zpetne,
                  bool minuly)
{
    Seznam09& vysledky = pm.m_vysledky;
    const auto it = poj09Posledni(vysledky, kod);
    const quint16 informace = kod == 3027 ? 0x0400 : 0;
    // In a past month a stored part of 3000 and a computed 4500 put 1500 into sazba. In the
    // current period hodnota takes the corrections and pocjed the part, so the item is needed also
    // when the part is 0 but the corrections are not.
    if (cast != 0 || (zpetneMa && zpetne != 0)) {
        if (it == vysledky.end()) {
            if (minuly)
                pm.AddPolozka(poj09Nova(kod, 0, qint32(cast), 0, 0, informace));
            else
                pm.AddPolozka(poj09Nova(kod, qint32(zpetne), 0, qint32(cast), 0, informace));
        } else if (minuly) {
            it->SetSazba(qint32(cast - it->GetPocJed()));
        } else {
            it->SetHodnota(qint32(zpetne));
            it->SetPocJed(qint32(cast));
        }
        return;
    }
    if (it == vysledky.end())
        return;
    // The stored part of a past month stays in pocjed, so its loss is recorded as a negative
    // difference of the same size.
    if (minuly)
        it->SetSazba(-it->GetPocJed());
    else
        vysledky.erase(it);
}

bool poj09Zpetne(const Seznam09& seznam, const CAoObdobi& obdobi, quint16 kod, qint64& suma)
{
    // The sum is cleared before the year test, so the caller can read it whatever is returned. It
    // adds up sazba, the field in which poj09CastZdr records the differences of past months. The
    // result tells whether such an item was found, even if the sum is 0.
    suma = 0;
    if (!poj09Od2009(obdobi))
        return false;
    bool nalezeno = false;
    for (const CBoMzdaS& p : seznam) {
        if (p.GetKod() == kod && p.GetOdkud() != 0 && p.GetOdkud() >= obdobi.GetMesic()) {
            suma += p.GetSazba();
            nalezeno = true;
        }
    }
    return nalezeno;
}

// The contribution item's part: set through `nastav`, the item created for a positive amount
// and removed once none of its three parts is left.
template <typename Nastav>
void poj09Prispevek(CBoPomerMes& pm, quint16 kod, qint32 castka, Nastav nastav)
{
    Seznam09& vysledky = pm.m_vysledky;
    auto it = poj09Prvni(vysledky, kod);
    if (it == vysledky.end()) {
        if (castka <= 0)
            return;
        CBoMzdaS nova = poj09Nova(kod, 0, 0, 0, 0);
        nastav(nova, castka);
        pm.AddPolozka(nova);
        return;
    }
    nastav(*it, castka);
    // The three parts share one item, so it may go only when the other two are 0 as well; removing
    // it earlier would lose another insurance's contribution.
    if (it->GetPocJed() == 0 && it->GetSazba() == 0 && it->GetPocDal() == 0)
        vysledky.erase(it);
}

} // namespace

qint64 CBoPomerMes::SumaDanPolozka3016(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3016, [](const CBoMzdaS& p) { return p.GetPocJed(); }, vse);
}

qint64 CBoPomerMes::SumaDanPolozka3019(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3019, [](const CBoMzdaS& p) { return p.GetPocJed(); }, vse);
}

qint64 CBoPomerMes::SumaDanPolozka3025(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3025, [](const CBoMzdaS& p) { return p.GetPocJed(); }, vse);
}

qint64 CBoPomerMes::SumaPojistne3016(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3016, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaPojistne3019(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3019, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaPojistne3025(bool vse) const
{
    return poj09Suma(
        m_vysledky, 3025, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaPojistne6006(bool vse) const
{
    return poj09Suma(
        m_polozky, 6006, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaPojistne6007(bool vse) const
{
    return poj09Suma(
        m_polozky, 6007, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaPojistne6008(bool vse) const
{
    return poj09Suma(
        m_polozky, 6008, [](const CBoMzdaS& p) { return p.hodnota; }, vse);
}

qint64 CBoPomerMes::SumaZaklad6006(bool vse) const
{
    return poj09Suma(
        m_polozky, 6006, [](const CBoMzdaS& p) { return p.GetSazba(); }, vse);
}

qint64 CBoPomerMes::SumaZaklad6007(bool vse) const
{
    return poj09Suma(
        m_polozky, 6007, [](const CBoMzdaS& p) { return p.GetSazba(); }, vse);
}

qint64 CBoPomerMes::SumaZaklad6008(bool vse) const
{
    return poj09Suma(
        m_polozky, 6008, [](const CBoMzdaS& p) { return p.GetSazba(); }, vse);
}

// Reads the field that NastavZdrPoj fills with the first SetStredCinnost argument, the part the
// employee pays alone; SumaZaklad6008Zam reads the second, the employer's. The order in the two
// places has to agree.
qint64 CBoPomerMes::SumaZaklad6008Prac(bool vse) const
{
    return poj09Suma(
        m_polozky, 6008, [](const CBoMzdaS& p) { return p.GetCisloStred(); }, vse);
}

qint64 CBoPomerMes::SumaZaklad6008Zam(bool vse) const
{
    return poj09Suma(
        m_polozky, 6008, [](const CBoMzdaS& p) { return p.GetCisloCinnost(); }, vse);
}

qint64 CBoPomerMes::SumaZakladCast(quint16 kod) const
{
    return poj09Suma(m_vysledky, kod,
                     [](const CBoMzdaS& p) { return qint64(p.GetPocDal()) + p.GetCisloStred(); });
}

qint32 CBoPomerMes::GetPojistneSazbou(qint64 zaklad, qint32 sazba)
{
    // The product is formed in 64 bits and only the rounded premium is narrowed. A base of 10050
    // at 650 makes 653.25 and so 654.
    return qint32(poj09DelOdNuly(zaklad * sazba, 10000));
}

qint64 CBoPomerMes::OdectiPreplatek(qint64& pouzito, qint64 zaklad, qint64 preplatek, bool nefixni)
{
    // A base not set by hand has three outcomes: a negative base stays and nothing is used, an
    // overpayment larger than the base uses the base up, and otherwise the overpayment is used in
    // full. A hand-set base takes the last way each time and may fall below 0: 5000 less 8000
    // gives -3000.
    if (zaklad < 0 && nefixni) {
        pouzito = 0;
        return zaklad;
    }
    if (zaklad - preplatek < 0 && nefixni) {
        pouzito = std::max<qint64>(zaklad, 0);
        return 0;
    }
    pouzito = preplatek;
    return zaklad - preplatek;
}

void CBoPomerMes::NastavSocPoj(qint64 zobrazeny, qint64 zaklad, const CAoObdobi& obdobi)
{
    poj09Nastav(*this, poj09Od2009(obdobi) ? kPoj09Soc : kPoj09SocStare, IsMesicNemocTuzemske(),
                zobrazeny, zaklad);
}

void CBoPomerMes::NastavDuchPoj(qint64 zobrazeny, qint64 zaklad, const CAoObdobi&)
{
    poj09Nastav(*this, kPoj09Duch, IsMesicJenDuchodoveTuzemske(), zobrazeny, zaklad);
}

void CBoPomerMes::SpoctiSocPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    // The shown and the premium base start out equal. The later steps reduce the premium base
    // only, so the shown one keeps the full amount of the month.
    const qint64 zaklad = GetZakladSocPrisp(obdobi, true);
    NastavSocPoj(zaklad, zaklad, obdobi);
}

void CBoPomerMes::SpoctiDuchPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 zaklad = GetZakladDuchPrisp(obdobi, true);
    NastavDuchPoj(zaklad, zaklad, obdobi);
}

void CBoPomerMes::SpoctiSocPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    poj09Preplatek(*this, kPoj09Soc, SumaDanPolozka3016(), SumaZaklad6006(),
                   IsMesicNemocTuzemske());
}

void CBoPomerMes::SpoctiDuchPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    poj09Preplatek(*this, kPoj09Duch, SumaDanPolozka3019(), SumaZaklad6007(),
                   IsMesicJenDuchodoveTuzemske());
}

void CBoPomerMes::SpoctiSocPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                                      CBoMzdyStrojKroky& kroky)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3016();
    qint64 b = SumaZaklad6006();
    qint64 misto = poj09MistoRoku(obdobi, *mesic, kroky, {1, 2});
    // The social and the pension base share one maximum; an earlier relation's negative total
    // (a correction) gives room back.
    const quint16 cislo = GetCisloPomeru();
    // The list order decides who gets the room: relations ahead of this one use it first, so their
    // shown bases must be computed already. With a room of 100000, an earlier relation of 70000
    // and b = 50000, the premium base becomes 30000 while a stays 50000.
    for (const CBoUcastPomeru& ucast : mesic->m_ucastSoc) {
        if (ucast.info.cisloPp == cislo)
            break;
        if (const CBoPomerMes* jiny = mesic->FindPomer(ucast.info.cisloPp)) {
            const qint64 t = jiny->SumaDanPolozka3016() + jiny->SumaDanPolozka3019();
            if (t != 0)
                misto = poj09ZbyvaDoLimitu(misto, t);
        }
    }
    // A negative base is not sent through the limit, which would raise it to 0 and wipe out the
    // negative base of a hand-set item.
    if (b > 0)
        b = poj09OmezLimitem(misto, b);
    NastavSocPoj(a, b, obdobi);
}

void CBoPomerMes::SpoctiDuchPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                                       CBoMzdyStrojKroky& kroky)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3019();
    qint64 b = SumaZaklad6007();
    qint64 misto = poj09MistoRoku(obdobi, *mesic, kroky, {1, 2});
    const quint16 cislo = GetCisloPomeru();
    for (const CBoUcastPomeru& ucast : mesic->m_ucastSoc) {
        if (ucast.info.cisloPp == cislo)
            break;
        if (const CBoPomerMes* jiny = mesic->FindPomer(ucast.info.cisloPp)) {
            const qint64 t = jiny->SumaDanPolozka3016() + jiny->SumaDanPolozka3019();
            // Only a positive total takes room here; a negative one leaves it as it is.
            if (t > 0)
                misto = poj09ZbyvaDoLimitu(misto, t);
        }
    }
    if (b > 0)
        b = poj09OmezLimitem(misto, b);
    NastavDuchPoj(a, b, obdobi);
}

// The argument b is the whole premium base, p the part the employee pays for alone, s the part of
// the employer alone, and r = b - p - s the shared rest. The rest is not passed in, so each caller
// has to keep b in step with p and s.
void CBoPomerMes::NastavZdrPoj(qint64 a, qint64 b, qint64 p, qint64 s)
{
    const Poj09Polozky zam = poj09Najdi(m_vysledky, 3025, 3026);
    const auto org = poj09Prvni(m_polozky, 6008);
    const bool maPolozku = zam.pojistne != m_vysledky.end();
    const bool maPreplatek = zam.preplatek != m_vysledky.end();
    const qint64 e = maPolozku ? zam.pojistne->GetSazba() : 0;
    const qint64 o = maPolozku ? zam.pojistne->GetPocDal() : 0;
    bool fixni = poj09Fixni(m_vysledky, zam.pojistne);
    const bool plati = IsMesicZdrTuzemske();

    if (!plati && !(fixni && a < 0)) {
        a = 0;
        b = 0;
        p = 0;
        s = 0;
    }
    qint64 r = b - p - s;
    // The premium on the whole base decides: with b = 2500 made of r = 3000 and p = -500 it is
    // positive and the parts stay. Otherwise each negative part is raised to 0 and b is summed
    // again, so that it still equals the three parts.
    if ((r < 0 || p < 0 || s < 0) && !fixni) {
        // A negative part is kept when the whole premium still comes out not negative.
        if (GetPojistneSazbou(b, 1350) + e + o >= 0)
            fixni = true;
        if (!fixni) {
            r = std::max<qint64>(r, 0);
            p = std::max<qint64>(p, 0);
            s = std::max<qint64>(s, 0);
            b = r + p + s;
        }
    }

    if (b != 0 || r != 0 || p != 0 || s != 0 || a != 0) {
        const qint64 h = GetPojistneSazbou(b, 1350);
        // The employee pays a third of the shared premium, the whole 13.5 % of the part paid
        // alone, nothing of the employer's part: (H / 3 - S x 4.5 % + P x 9 %), in whole crowns
        // rounded away from zero, computed exactly over the common denominator.
        qint64 zamPojistne = 0;
        // When the employer's part is the whole base, the employee pays nothing and the addition e
        // falls to the employer through celkem. Otherwise, for b = 10000, p = 2000, s = 0 and no
        // additions, h is 1350 and the employee pays 630: a third of the 1080 on the shared 8000,
        // plus 270. The employer gets 720.
        if (!(b == s && p == 0))
            zamPojistne = poj09DelOdNuly(h * 10000 - s * 450 * 3 + p * 900 * 3, 30000) + e;
        const qint64 celkem = h + e + o;
        if (maPolozku) {
            zam.pojistne->SetHodnota(qint32(zamPojistne));
            zam.pojistne->SetPocJed(qint32(a));
        } else {
            AddPolozka(poj09Nova(3025, qint32(zamPojistne), 0, qint32(a), 0));
        }
        if (org != m_polozky.end()) {
            org->SetCastky(qint32(celkem - zamPojistne), qint32(b), qint32(celkem), 0);
            org->SetStredCinnost(qint32(p), qint32(s));
        } else {
            CBoMzdaS nova =
                poj09Nova(6008, qint32(celkem - zamPojistne), qint32(b), qint32(celkem), 0);
            nova.SetStredCinnost(qint32(p), qint32(s));
            AddPolozka(nova);
        }
        return;
    }

    if (!maPolozku) {
        if (maPreplatek && plati)
            AddPolozka(poj09Nova(3025, 0, 0, 0, 0));
    } else if ((e != 0 || o != 0 || maPreplatek) && plati) {
        zam.pojistne->SetHodnota(qint32(e));
        zam.pojistne->SetPocJed(0);
    } else if (fixni) {
        zam.pojistne->SetHodnota(0);
        zam.pojistne->SetPocJed(0);
    } else {
        m_vysledky.erase(zam.pojistne);
    }
    // With e = 50 and o = 100 item 6008 holds 100 for the employer and 150 as the total. The
    // addition o is tested by itself too, because e and o may cancel out.
    const bool pridavky = e + o != 0 || o != 0;
    if (org != m_polozky.end()) {
        if (pridavky && plati)
            org->SetCastky(qint32(o), 0, qint32(e + o), 0);
        else
            m_polozky.erase(org);
    } else if (pridavky) {
        AddPolozka(poj09Nova(6008, qint32(o), 0, qint32(e + o), 0));
    }
}

void CBoPomerMes::SpoctiZdrPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    // SumaZakladCast brings the parts of 3022 and 3023 into the whole base, and GetZaklad then
    // gives the amounts that one side pays alone.
    const qint64 b = GetZakladZdrPrisp(obdobi, true) + SumaZakladCast(3022) + SumaZakladCast(3023);
    NastavZdrPoj(b, b, GetZaklad(obdobi, 3022), GetZaklad(obdobi, 3023));
}

void CBoPomerMes::SpoctiZdrPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3025();
    qint64 b = SumaZaklad6008();
    qint64 p = SumaZaklad6008Prac();
    qint64 s = SumaZaklad6008Zam();
    const qint64 r = b - p - s;
    const Poj09Polozky zam = poj09Najdi(m_vysledky, 3025, 3026);
    if (zam.preplatek != m_vysledky.end()) {
        const bool nefixni = !poj09Fixni(m_vysledky, zam.pojistne);
        CBoMzdaS& prep = *zam.preplatek;
        // The overpayment is split like the base and each part is deducted from its own
        // counterpart, so an overpaid employer part does not lower what the employee pays alone.
        // With p = 1000 and oP = 1500 only 1000 is used.
        const qint64 oP = prep.GetPocDal();
        const qint64 oS = prep.GetCisloCinnost();
        const qint64 oR = qint64(prep.GetPocJed()) - oP - oS;
        qint64 uP = 0;
        qint64 uS = 0;
        qint64 uR = 0;
        p = OdectiPreplatek(uP, p, oP, nefixni);
        s = OdectiPreplatek(uS, s, oS, nefixni);
        // The reduced rest is not needed: b falls by all three used amounts and NastavZdrPoj
        // derives the rest again.
        OdectiPreplatek(uR, r, oR, nefixni);
        b -= uP + uS + uR;
        prep.SetSazba(qint32(uP + uS + uR));
        prep.cislo_stred = qint32(uP);
        prep.cislo_zakazka = quint32(qint32(uS));
    }
    NastavZdrPoj(a, b, p, s);
}

void CBoPomerMes::SpoctiZdrPojStat(const CAoObdobi& obdobi, CBoPracMes* mesic,
                                   CBoMzdyStrojKroky& kroky)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3025();
    qint64 b = SumaZaklad6008();
    const qint64 p = SumaZaklad6008Prac();
    const qint64 s = SumaZaklad6008Zam();
    // The state base of the month is given out in list order, each earlier relation with health
    // insurance using up its shown base first. With g = 7000, an earlier relation of 5000 and b =
    // 10000 here, h is 2000 and b falls to 8000.
    qint64 g = kroky.GetZdrStatZaklad(*mesic);
    const quint16 cislo = GetCisloPomeru();
    for (const CBoUcastPomeru& ucast : mesic->m_ucastZdr) {
        if (ucast.info.cisloPp == cislo)
            break;
        const CBoPomerMes* jiny = mesic->FindPomer(ucast.info.cisloPp);
        if (!jiny || !jiny->IsUcastZdr())
            continue;
        const qint64 l = jiny->SumaDanPolozka3025();
        if (g > 0 && l > 0)
            g = std::max<qint64>(g - l, 0);
    }
    qint64 h = 0;
    if (IsMesicZdrTuzemske() && g > 0 && b > 0) {
        h = std::min(g, b);
        b = std::max<qint64>(b - g, 0);
    }
    qint64 zpetne = 0;
    const bool maZpetne = SumaZpetne3024(obdobi, zpetne);
    poj09CastZdr(*this, 3024, h, maZpetne, zpetne,
                 IsMinulyMesic(*mesic, kroky.GetAktualniObdobi()));
    NastavZdrPoj(a, b, p, s);
}

void CBoPomerMes::SpoctiZdrPojMinimum(const CAoObdobi& obdobi, CBoPracMes* mesic,
                                      CBoMzdyStrojKroky& kroky)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3025();
    qint64 b = SumaZaklad6008();
    qint64 p = SumaZaklad6008Prac();
    qint64 s = SumaZaklad6008Zam();
    const qint64 prekazka = SumaPrekazkaOrg(false);

    qint64 misto = poj09MistoRoku(obdobi, *mesic, kroky, {3});
    // This loop covers every relation of the list, this one included, since the top-up is worked
    // out from their sum. Negative bases enter the sum too, but only positive ones take room.
    qint64 suma = 0;
    for (const CBoUcastPomeru& ucast : mesic->m_ucastZdr) {
        if (const CBoPomerMes* jiny = mesic->FindPomer(ucast.info.cisloPp)) {
            const qint64 l = jiny->SumaDanPolozka3025();
            suma += l;
            if (l > 0)
                misto = poj09ZbyvaDoLimitu(misto, l);
        }
    }
    qint64 u = std::min(misto, kroky.GetDoplatekMinZakladZdr(*mesic, suma));
    // Only the first fully insured relation of the list carries the top-up.
    const quint16 cislo = GetCisloPomeru();
    for (const CBoUcastPomeru& ucast : mesic->m_ucastZdr) {
        if (ucast.info.cisloPp == cislo)
            break;
        if (ucast.info.kod1 == 1 && ucast.info.kod2 == 1 && ucast.info.kod3 == 1)
            u = 0;
    }
    if (!IsMesicZdrTuzemske() || !IsMinZP(false))
        u = 0;
    u = std::max<qint64>(u, 0);

    // The whole top-up goes to b and the same amount to p and s together, so the shared rest stays
    // as it was. From 2010, u = 1000 and prekazka = 300 put 300 on s and 700 on p.
    b += u;
    if (obdobi.GetRok() < 2010) {
        p += u;
    } else {
        // From 2010 the employer alone pays the top-up for the time of its own obstacles.
        const qint64 m = std::min(u, prekazka);
        s += m;
        p += std::max<qint64>(u - m, 0);
    }
    qint64 zpetne = 0;
    const bool maZpetne = SumaZpetne3027(obdobi, zpetne);
    poj09CastZdr(*this, 3027, u, maZpetne, zpetne,
                 IsMinulyMesic(*mesic, kroky.GetAktualniObdobi()));
    NastavZdrPoj(a, b, p, s);
}

void CBoPomerMes::SpoctiZdrPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                                      CBoMzdyStrojKroky& kroky)
{
    if (!mesic || !poj09Od2009(obdobi))
        return;
    const qint64 a = SumaDanPolozka3025();
    qint64 b = SumaZaklad6008();
    qint64 p = SumaZaklad6008Prac();
    qint64 s = SumaZaklad6008Zam();
    qint64 r = b - p - s;
    qint64 misto = poj09MistoRoku(obdobi, *mesic, kroky, {3});
    const quint16 cislo = GetCisloPomeru();
    for (const CBoUcastPomeru& ucast : mesic->m_ucastZdr) {
        if (ucast.info.cisloPp == cislo)
            break;
        if (const CBoPomerMes* jiny = mesic->FindPomer(ucast.info.cisloPp)) {
            const qint64 l = jiny->SumaDanPolozka3025();
            if (l > 0)
                misto = poj09ZbyvaDoLimitu(misto, l);
        }
    }
    if (b > 0) {
        // The excess is held as a negative number. With a room of 10000 and p = 1000, s = 500, r =
        // 10500 it is -2000; p and s drop to 0 and r to 10000. A part that is already negative
        // gives nothing.
        qint64 presah = poj09OmezLimitem(misto, b) - (p + s + r);
        // What does not fit is taken from the employee's part first, then the employer's,
        // then the shared rest.
        for (qint64* cast : {&p, &s, &r}) {
            if (presah >= 0)
                break;
            const qint64 ubrat = std::min(-presah, std::max<qint64>(*cast, 0));
            *cast -= ubrat;
            presah += ubrat;
        }
        b = p + s + r;
    }
    NastavZdrPoj(a, b, p, s);
}

bool CBoPomerMes::SumaZpetne3024(const CAoObdobi& obdobi, qint64& suma) const
{
    return poj09Zpetne(m_vysledky, obdobi, 3024, suma);
}

bool CBoPomerMes::SumaZpetne3027(const CAoObdobi& obdobi, qint64& suma) const
{
    return poj09Zpetne(m_vysledky, obdobi, 3027, suma);
}

qint64 CBoPomerMes::SumaPrekazkaOrg(bool vse) const
{
    qint64 suma = 0;
    for (const CBoNeprS& n : m_neprit) {
        if (n.GetKod() == 2007 && (vse || n.GetOdkud() == 0))
            suma += n.GetSazbaExt();
    }
    return suma;
}

void CBoPomerMes::SetPrispevekSoc(quint16 kod, qint32 castka)
{
    // The three contribution setters write different fields of the same item: pocjed for social,
    // sazba for pension and pocdal for health.
    poj09Prispevek(*this, kod, castka, [](CBoMzdaS& p, qint32 c) { p.SetPocJed(c); });
}

void CBoPomerMes::SetPrispevekDuch(quint16 kod, qint32 castka)
{
    poj09Prispevek(*this, kod, castka, [](CBoMzdaS& p, qint32 c) { p.SetSazba(c); });
}

void CBoPomerMes::SetPrispevekZdr(quint16 kod, qint32 castka)
{
    poj09Prispevek(*this, kod, castka, [](CBoMzdaS& p, qint32 c) { p.SetPocDal(c); });
}

namespace {

// Relation flag (`zapoc_trvale`) that keeps the relation out of a contribution type 1 to 4.
bool poj09VyloucenTyp(const CAoPracPomerS* pomer, int typ)
{
    // Entry 0 only fills the place so that typ can index the table directly. A missing relation or
    // a type outside 1 to 4 excludes nothing, and the range test comes before the table is read.
    static constexpr quint16 kBity[] = {0, 0x0080, 0x0100, 0x0200, 0x0001};
    return pomer && typ >= 1 && typ <= 4 && (pomer->zapoc_trvale & kBity[typ]) != 0;
}

const CBoMzdaS* poj09PrvniConst(const Seznam09& seznam, quint16 kod)
{
    for (const CBoMzdaS& p : seznam) {
        if (p.GetOdkud() != 0)
            break;
        if (p.GetKod() == kod)
            return &p;
    }
    return nullptr;
}

void poj09Smaz(Seznam09& seznam, quint16 od, quint16 doKodu)
{
    for (auto it = seznam.begin(); it != seznam.end() && it->GetOdkud() == 0;) {
        // The next position is taken before the erase, as erasing a list element invalidates its
        // own iterator. Both ends of the code range are included.
        const auto dalsi = std::next(it);
        if (it->GetKod() >= od && it->GetKod() <= doKodu)
            seznam.erase(it);
        it = dalsi;
    }
}

template <typename Vlastni, typename Jine>
qint64 poj09Zuct(const Seznam09& seznam, quint16 kod, bool vse, Vlastni vlastni, Jine jine)
{
    // Own and carried items keep the wanted value in different fields, hence the two readers; jine
    // comes into use only with vse.
    qint64 suma = 0;
    for (const CBoMzdaS& p : seznam) {
        if (p.GetOdkud() != 0 && !vse)
            break;
        if (p.GetKod() == kod)
            suma += p.GetOdkud() == 0 ? vlastni(p) : jine(p);
    }
    return suma;
}

} // namespace

qint64 CBoPomerMes::GetZakladSocUcast(const CAoObdobi& obdobi) const
{
    return poj09Od2009(obdobi) && IsMesicNemocTuzemske() ? GetZakladSocPrisp(obdobi, true) : 0;
}

qint64 CBoPomerMes::GetZakladDuchUcast(const CAoObdobi& obdobi) const
{
    return poj09Od2009(obdobi) && IsMesicJenDuchodoveTuzemske() ? GetZakladDuchPrisp(obdobi, true)
                                                                : 0;
}

qint64 CBoPomerMes::GetZakladZdrUcast(const CAoObdobi& obdobi) const
{
    return poj09Od2009(obdobi) && IsMesicZdrTuzemske() ? GetZakladZdrPrisp(obdobi, true) : 0;
}

qint64 CBoPomerMes::GetZaklad3022Ucast(const CAoObdobi& obdobi) const
{
    return poj09Od2009(obdobi) && IsMesicZdrTuzemske() ? GetZaklad(obdobi, 3022) : 0;
}

qint64 CBoPomerMes::GetZaklad3023Ucast(const CAoObdobi& obdobi) const
{
    return poj09Od2009(obdobi) && IsMesicZdrTuzemske() ? GetZaklad(obdobi, 3023) : 0;
}

qint64 CBoPomerMes::GetZakladDuchRok(const CAoObdobi& obdobi, bool sPrispevky) const
{
    return poj09Od2009(obdobi) ? GetZakladDuchPrisp(obdobi, sPrispevky) : 0;
}

qint64 CBoPomerMes::GetZakladSocProPrispevek(const CAoObdobi& obdobi, int typ) const
{
    // For a given type this method and GetZakladSocVyjmuty split the base between them: one
    // returns it whole, the other 0. With bit 0x0100 set, type 2 goes to GetZakladSocVyjmuty,
    // while a type outside 1 to 4 lands here.
    if (poj09VyloucenTyp(m_pomer, typ))
        return 0;
    // Before 2008 the contribution base is the employer's premium base.
    return obdobi.GetRok() >= 2008 ? GetZakladSoc(obdobi, true) : SumaZaklad6006();
}

qint64 CBoPomerMes::GetZakladSocVyjmuty(const CAoObdobi& obdobi, int typ) const
{
    if (!poj09VyloucenTyp(m_pomer, typ))
        return 0;
    return obdobi.GetRok() >= 2008 ? GetZakladSoc(obdobi, true) : SumaZaklad6006();
}

qint64 CBoPomerMes::GetZakladDuchProPrispevek(const CAoObdobi& obdobi, int typ) const
{
    return poj09VyloucenTyp(m_pomer, typ) ? 0 : GetZakladDuchRok(obdobi, true);
}

qint64 CBoPomerMes::GetZakladDuchVyjmuty(const CAoObdobi& obdobi, int typ) const
{
    return poj09VyloucenTyp(m_pomer, typ) ? GetZakladDuchRok(obdobi, true) : 0;
}

qint32 CBoPomerMes::GetSocPojMes(const CAoObdobi& obdobi, qint32* zakladOrg) const
{
    // The output is cleared before any return, so a year before 2009 gives 0 in both. The
    // employer's base is filled in even when the relation has no item 3016.
    if (zakladOrg)
        *zakladOrg = 0;
    if (!poj09Od2009(obdobi))
        return 0;
    if (const CBoMzdaS* org = poj09PrvniConst(m_polozky, 6006); org && zakladOrg)
        *zakladOrg = org->GetSazba();
    const CBoMzdaS* p = poj09PrvniConst(m_vysledky, 3016);
    return p ? p->hodnota : 0;
}

qint32 CBoPomerMes::GetDuchPojMes(const CAoObdobi& obdobi, qint32* zakladOrg) const
{
    if (zakladOrg)
        *zakladOrg = 0;
    if (!poj09Od2009(obdobi))
        return 0;
    if (const CBoMzdaS* org = poj09PrvniConst(m_polozky, 6007); org && zakladOrg)
        *zakladOrg = org->GetSazba();
    const CBoMzdaS* p = poj09PrvniConst(m_vysledky, 3019);
    return p ? p->hodnota : 0;
}

qint32 CBoPomerMes::GetZdrPojMes(const CAoObdobi& obdobi, qint32* zaklad, qint32* prac, qint32* zam,
                                 qint32* pojistneOrg) const
{
    if (zaklad)
        *zaklad = 0;
    if (pojistneOrg)
        *pojistneOrg = 0;
    if (!poj09Od2009(obdobi))
        return 0;
    const CBoMzdaS* org = poj09PrvniConst(m_polozky, 6008);
    if (zaklad && org)
        *zaklad = org->GetSazba();
    if (prac)
        *prac = org ? org->GetCisloStred() : 0;
    if (zam)
        *zam = org ? org->GetCisloCinnost() : 0;
    if (pojistneOrg && org)
        *pojistneOrg = org->hodnota;
    const CBoMzdaS* p = poj09PrvniConst(m_vysledky, 3025);
    return p ? p->hodnota : 0;
}

qint64 CBoPomerMes::SumaZakladObdobi(const CAoObdobi& obdobi, quint16 kod) const
{
    qint64 suma = 0;
    for (const CBoMzdaS& p : m_vysledky) {
        if (p.GetKod() != kod)
            continue;
        // An own item adds four of its fields, an item carried from an earlier month only sazba
        // and cislo_stred, and one of this month or later nothing. In month 5 a carried item of
        // month 3 counts and one of month 5 does not.
        if (p.GetOdkud() == 0)
            suma += qint64(p.hodnota) + p.GetCisloCinnost() + p.GetPocJed() + p.GetPocDal();
        else if (p.GetOdkud() < obdobi.GetMesic())
            suma += qint64(p.GetSazba()) + p.GetCisloStred();
    }
    return suma;
}

qint64 CBoPomerMes::SumaZuctZaklad6015(bool pridat, bool vse) const
{
    // Own items count by pocdal, with hodnota added on request, and carried ones by hodnota alone.
    // SumaZuctZakladB6015 does the same with pocjed and sazba.
    return poj09Zuct(
        m_polozky, 6015, vse,
        [pridat](const CBoMzdaS& p) { return qint64(p.GetPocDal()) + (pridat ? p.hodnota : 0); },
        [](const CBoMzdaS& p) { return qint64(p.hodnota); });
}

qint64 CBoPomerMes::SumaZuctZakladB6015(bool pridat, bool vse) const
{
    return poj09Zuct(
        m_polozky, 6015, vse,
        [pridat](const CBoMzdaS& p) { return qint64(p.GetPocJed()) + (pridat ? p.GetSazba() : 0); },
        [](const CBoMzdaS& p) { return qint64(p.GetSazba()); });
}

void CBoPomerMes::SmazSocPolozky(bool ponechat)
{
    // The range takes in the premium and overpayment items, but only the own ones in m_vysledky;
    // the employer's items in m_polozky stay.
    if (!ponechat)
        poj09Smaz(m_vysledky, 3015, 3020);
}

void CBoPomerMes::SmazZdrPolozky(bool ponechat)
{
    if (!ponechat)
        poj09Smaz(m_vysledky, 3021, 3027);
}
