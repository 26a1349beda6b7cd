/*
 * Works out the insurance assessment bases of an employee's month, for one relation or summed over
 * several. After 2008 the social and health base queries pass straight to the relation month. For
 * 2008 and before they first test the sign of the whole month's total, and in 2008 itself they
 * also book month-level amounts on one relation, chosen through the m_ucast2008Seznam lists. Other
 * methods read the stored result items directly, and the last two walk the relations in order,
 * handing running state from one to the next.
 */
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "payroll/core/CBoPracMes.h"

namespace {

enum class ZakladyDruh
{
    Soc,
    SocCasti,
    Zdr
};

// Gives 0 for an empty list, so 0 stands for "no relation" and zakladyJe2008 has to rule it out
// before comparing.
quint16 zakladyPrvniCislo(const CBoPracMes::Ucasti2008& seznam)
{
    return seznam.empty() ? 0 : seznam.front().cisloPp;
}

// Only the first entry of the list counts. With entries 3 and 5, relation 3 receives the
// month-level amount and relation 5 does not, so adding up the relations counts that amount once.
bool zakladyJe2008(const CBoPracMes::Ucasti2008& seznam, quint16 cisloPp)
{
    const quint16 prvni = zakladyPrvniCislo(seznam);
    return prvni != 0 && prvni == cisloPp;
}

// Whether a negative total lets the relations' bases through: the premium item carries
// `informace` 0x02.
bool zakladyZaporPovolen(const CBoMzdaS* pojistne)
{
    return pojistne && (pojistne->informace & 0x02) != 0;
}

// A relation month without a relation record is treated like one in state -2: both are left out by
// the callers that filter with this test.
bool zakladyZacal(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes.GetPomer();
    return pomer && pomer->GetStavObdobi(obdobi) != -2;
}

// When several items carry the code, the last one in m_vysledky wins; items with a nonzero `odkud`
// are passed over. The result points into that container, so it must not outlive the element.
const CBoMzdaS* zakladyPosledni(const CBoPomerMes& pomerMes, quint16 kod)
{
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& polozka : pomerMes.m_vysledky) {
        if (polozka.odkud == 0 && polozka.kod == kod)
            posledni = &polozka;
    }
    return posledni;
}

} // namespace

// The social base of 2008 and before; `casti` takes the base from its parts and the
// contributions of every origin with `vse`.
static qint64 zakladySocialni(const CBoPracMes& mesic, const CBoPomerMes& pomerMes, bool sPrispevky,
                              bool casti, bool vse)
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    const bool rok2008 = obdobi.GetRok() == 2008;
    // `vse` matters only together with `casti`; the plain base always asks for the contributions
    // with false.
    const bool vsePrispevky = casti && vse;
    // The total always includes contributions, whatever `sPrispevky` says, because it only decides
    // whether a negative month is let through and is never returned.
    qint64 celkem = 0;
    for (const CBoPomerMes& jiny : mesic.m_pomery)
        celkem += jiny.GetZakladSoc(obdobi, true);
    if (rok2008 && sPrispevky)
        celkem += mesic.GetZdanPrispevky(vsePrispevky);
    // The test is on the month, not on the relation. With bases of 500 and -800 the total is -300,
    // so without the flag even the relation with 500 gives 0; with the flag they give 500 and
    // -800. A missing premium item counts as no flag.
    if (celkem < 0 && !zakladyZaporPovolen(mesic.FindPolozka3016()))
        return 0;
    qint64 zaklad =
        casti ? pomerMes.GetZakladCasti(3015, vse) : pomerMes.GetZakladSoc(obdobi, sPrispevky);
    // Contributions and overpayment belong to the month, so they are booked on the one chosen
    // relation. The overpayment is taken off even when contributions are not asked for: a base of
    // 1000 with contributions of 200 and an overpayment of 50 gives 1150, or 950 without them.
    if (rok2008 && zakladyJe2008(mesic.m_ucast2008Seznam1, pomerMes.GetCisloPomeru())) {
        if (sPrispevky)
            zaklad += mesic.GetZdanPrispevky(vsePrispevky);
        qint32 preplatek = 0;
        mesic.GetPreplatekSoc(preplatek);
        zaklad -= preplatek;
    }
    return zaklad;
}

// An unknown relation number gives 0, which the caller cannot tell from a real base of zero.
qint64 CBoPracMes::GetVymZakladSoc(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return 0;
    if (m_obdobi.GetRok() > 2008)
        return pomerMes->GetZakladSocPrisp(m_obdobi, sPrispevky);
    return zakladySocialni(*this, *pomerMes, sPrispevky, false, false);
}

qint64 CBoPracMes::GetVymZakladSoc(const CAoPracPomerS& pomer, bool sPrispevky) const
{
    return GetVymZakladSoc(pomer.cislo_pp, sPrispevky);
}

qint64 CBoPracMes::GetVymZakladSocCasti(quint16 cisloPp, bool sPrispevky, bool vse) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return 0;
    // After 2008 `vse` has no effect and the result equals that of GetVymZakladSoc.
    if (m_obdobi.GetRok() > 2008)
        return pomerMes->GetZakladSocPrisp(m_obdobi, sPrispevky);
    return zakladySocialni(*this, *pomerMes, sPrispevky, true, vse);
}

qint64 CBoPracMes::GetVymZakladSocCasti(const CAoPracPomerS& pomer, bool sPrispevky, bool vse) const
{
    return GetVymZakladSocCasti(pomer.cislo_pp, sPrispevky, vse);
}

qint64 CBoPracMes::GetVymZakladDuch(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    // A separate pension base is given only for years after 2008; earlier years yield 0 even for a
    // relation that exists.
    if (!pomerMes || m_obdobi.GetRok() <= 2008)
        return 0;
    return pomerMes->GetZakladDuchPrisp(m_obdobi, sPrispevky);
}

qint64 CBoPracMes::GetVymZakladDuch(const CAoPracPomerS& pomer, bool sPrispevky) const
{
    return GetVymZakladDuch(pomer.cislo_pp, sPrispevky);
}

qint64 CBoPracMes::GetVymZakladZdr(quint16 cisloPp, bool sPrispevky) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return 0;
    if (m_obdobi.GetRok() > 2008)
        return pomerMes->GetZakladZdrPrisp(m_obdobi, sPrispevky);
    const bool rok2008 = m_obdobi.GetRok() == 2008;
    qint64 celkem = 0;
    for (const CBoPomerMes& jiny : m_pomery)
        celkem += jiny.GetZakladZdr(m_obdobi, true);
    if (rok2008 && sPrispevky)
        celkem += GetZdanPrispevkyZdr(false);
    // Same rule as for the social base, but the permission comes from item 3025: a negative month
    // total gives 0 for every relation unless that item carries the flag.
    if (celkem < 0 && !zakladyZaporPovolen(FindPolozka3025()))
        return 0;
    qint64 zaklad = pomerMes->GetZakladZdr(m_obdobi, sPrispevky);
    if (rok2008) {
        qint32 a = 0;
        qint32 b = 0;
        // The contributions and the deductions below follow list 2, while the minimum-base amounts
        // follow list 3, so the corrections may land on different relations.
        if (zakladyJe2008(m_ucast2008Seznam2, cisloPp) && sPrispevky)
            zaklad += GetZdanPrispevkyZdr(false);
        if (zakladyJe2008(m_ucast2008Seznam3, cisloPp)) {
            GetZdrMinZaklad(a, b);
            // Widening the first operand makes the addition 64-bit, so two large 32-bit amounts
            // cannot overflow.
            zaklad += qint64(a) + b;
        }
        // List 2 is tested again because these deductions apply whether or not contributions were
        // asked for.
        if (zakladyJe2008(m_ucast2008Seznam2, cisloPp)) {
            GetZdrStat(a, b);
            zaklad -= qint64(a) + b;
            qint32 preplatek = 0;
            GetPreplatekZdr(preplatek);
            zaklad -= preplatek;
        }
    }
    return zaklad;
}

qint64 CBoPracMes::GetVymZakladZdr(const CAoPracPomerS& pomer, bool sPrispevky) const
{
    return GetVymZakladZdr(pomer.cislo_pp, sPrispevky);
}

// The health base of one part (3023 employer, 3022 employee) of 2008 and before.
static qint64 zakladyZdrCast(const CBoPracMes& mesic, quint16 cisloPp, bool zamestnavatel)
{
    const CBoPomerMes* pomerMes = mesic.FindPomer(cisloPp);
    if (!pomerMes)
        return 0;
    const CAoObdobi& obdobi = mesic.GetObdobi();
    // One selector serves both the month total and the relation's own base, so the sign test and
    // the result are always about the same part.
    auto cast = [&obdobi, zamestnavatel](const CBoPomerMes& p) {
        return zamestnavatel ? p.GetZakladZdrOrg(obdobi) : p.GetZakladZdrPrac(obdobi);
    };
    if (obdobi.GetRok() > 2008)
        return cast(*pomerMes);
    qint64 celkem = 0;
    for (const CBoPomerMes& jiny : mesic.m_pomery)
        celkem += cast(jiny);
    if (celkem < 0 && !zakladyZaporPovolen(mesic.FindPolozka3025()))
        return 0;
    qint64 zaklad = cast(*pomerMes);
    if (obdobi.GetRok() == 2008) {
        // The minimum-base amounts raise only the employee's part; the employer's part never
        // receives them.
        if (!zamestnavatel && zakladyJe2008(mesic.m_ucast2008Seznam3, cisloPp)) {
            qint32 a = 0;
            qint32 b = 0;
            mesic.GetZdrMinZaklad(a, b);
            zaklad += qint64(a) + b;
        }
        // Each part takes off its own overpayment: the Stred amount for the employer, the Zakazka
        // amount for the employee.
        if (zakladyJe2008(mesic.m_ucast2008Seznam2, cisloPp)) {
            qint32 preplatek = 0;
            if (zamestnavatel)
                mesic.GetPreplatekZdrStred(preplatek);
            else
                mesic.GetPreplatekZdrZakazka(preplatek);
            zaklad -= preplatek;
        }
    }
    return zaklad;
}

qint64 CBoPracMes::GetVymZakladZdrOrg(quint16 cisloPp) const
{
    return zakladyZdrCast(*this, cisloPp, true);
}

qint64 CBoPracMes::GetVymZakladZdrPrac(quint16 cisloPp) const
{
    return zakladyZdrCast(*this, cisloPp, false);
}

// For an unknown relation the outputs are left untouched, so the caller must check the returned
// pointer or initialise them. A known relation without item 3015 also returns null, but sets both
// to 0.
const CBoMzdaS* CBoPracMes::GetPomerZakladSoc(quint16 cisloPp, qint64& zaklad, qint64& castka) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return nullptr;
    const CBoMzdaS* polozka = zakladyPosledni(*pomerMes, 3015);
    zaklad = polozka ? qint64(polozka->pocjed) + polozka->pocdal : 0;
    castka = polozka ? polozka->hodnota : 0;
    return polozka;
}

// Treats its outputs as GetPomerZakladSoc does, reading item 3021 instead.
const CBoMzdaS* CBoPracMes::GetPomerZakladZdr(quint16 cisloPp, qint64& zaklad, qint64& castka) const
{
    const CBoPomerMes* pomerMes = FindPomer(cisloPp);
    if (!pomerMes)
        return nullptr;
    const CBoMzdaS* polozka = zakladyPosledni(*pomerMes, 3021);
    zaklad = polozka ? qint64(polozka->pocjed) + polozka->pocdal : 0;
    castka = polozka ? polozka->hodnota : 0;
    return polozka;
}

static const CBoMzdaS* zakladyPomerAB(const CBoPracMes& mesic, quint16 cisloPp, quint16 kod,
                                      qint32& a, qint32& b)
{
    // Cleared before the lookup, so unlike in GetPomerZakladSoc both outputs are defined even when
    // the relation is unknown.
    a = 0;
    b = 0;
    const CBoPomerMes* pomerMes = mesic.FindPomer(cisloPp);
    const CBoMzdaS* polozka = pomerMes ? zakladyPosledni(*pomerMes, kod) : nullptr;
    if (polozka) {
        a = polozka->pocjed;
        b = polozka->hodnota;
    }
    return polozka;
}

const CBoMzdaS* CBoPracMes::GetPomerZdrStat(quint16 cisloPp, qint32& a, qint32& b) const
{
    return zakladyPomerAB(*this, cisloPp, 3024, a, b);
}

const CBoMzdaS* CBoPracMes::GetPomerZdrMin(quint16 cisloPp, qint32& a, qint32& b) const
{
    return zakladyPomerAB(*this, cisloPp, 3027, a, b);
}

qint64 CBoPracMes::SumaZakladSocMes(int) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.IsMesicNemocTuzemske())
            suma += pomerMes.GetZakladSocPrisp(m_obdobi, true);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladDuchMes(int) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.IsMesicJenDuchodoveTuzemske())
            suma += pomerMes.GetZakladDuchPrisp(m_obdobi, true);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladZdrMes(int) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (pomerMes.IsMesicZdrTuzemske())
            suma += pomerMes.GetZakladZdrPrisp(m_obdobi, true);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladZdrOrgMes(int) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        // For 2008 and before no relation passes, so the sum is 0; the employee's counterpart
        // below behaves the same.
        if (m_obdobi.GetRok() > 2008 && pomerMes.IsMesicZdrTuzemske())
            suma += pomerMes.GetZakladZdrOrg(m_obdobi);
    }
    return suma;
}

qint64 CBoPracMes::SumaZakladZdrPracMes(int) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (m_obdobi.GetRok() > 2008 && pomerMes.IsMesicZdrTuzemske())
            suma += pomerMes.GetZakladZdrPrac(m_obdobi);
    }
    return suma;
}

qint64 CBoPracMes::SumaZaklad2008(quint16 kod) const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        if (zakladyZacal(pomerMes, m_obdobi))
            suma += pomerMes.GetZaklad2008(kod);
    }
    return suma;
}

void CBoPracMes::SumaZakladyZdr2008(qint64& zdr, qint64& zdrPrac, qint64& zdrOrg, qint64& castPrac,
                                    qint64& castOrg) const
{
    // Thrown before any output is written, so the caller's values survive the exception.
    if (m_obdobi.GetRok() < 2008)
        throw CZulpasException();
    zdr = zdrPrac = zdrOrg = castPrac = castOrg = 0;
    // Every relation counts here, without the zakladyZacal filter that SumaZaklad2008 applies, so
    // the two can differ for code 3021.
    for (const CBoPomerMes& pomerMes : m_pomery) {
        zdr += pomerMes.GetZaklad2008(3021);
        zdrPrac += pomerMes.GetZaklad2008(3022);
        zdrOrg += pomerMes.GetZaklad2008(3023);
        castPrac += pomerMes.GetZakladCast(3022);
        castOrg += pomerMes.GetZakladCast(3023);
    }
}

qint64 CBoPracMes::OmezPolozkyPomeru(bool omezit, quint16 kodZakladu, quint16 kodPolozky,
                                     bool& nalezeno)
{
    // Reset once for the whole walk; the same flag then goes through every relation's OmezPolozku.
    nalezeno = false;
    qint64 suma = 0;
    for (CBoPomerMes& pomerMes : m_pomery) {
        if (!zakladyZacal(pomerMes, m_obdobi))
            continue;
        const qint64 zaklad = pomerMes.GetZaklad2008(kodZakladu);
        const qint64 polozka = pomerMes.OmezPolozku(kodPolozky, nalezeno, omezit, zaklad);
        // Sums what remains of each base beside its item: a base of 1000 and a returned 800 add
        // 200.
        suma += zaklad - polozka;
    }
    // The month's contributions belong to no single relation, so they are added once after the
    // loop, and only for these two base codes.
    if (kodZakladu == 3015)
        suma += GetZdanPrispevky(false);
    else if (kodZakladu == 3021)
        suma += GetZdanPrispevkyZdr(false);
    return suma;
}

qint64 CBoPracMes::RozdelZakladPomerum(bool omezit, quint16 kodZakladu, quint16 kodPolozky,
                                       bool& nalezeno, qint64& misto1, quint16 kod2, qint64& misto2,
                                       quint16 kod3, qint64& misto3)
{
    // Taken before the loop changes the three rooms; from then on it falls only by what
    // RozdelPolozku returns.
    qint64 zbyva = misto1 + misto2 + misto3;
    nalezeno = false;
    for (CBoPomerMes& pomerMes : m_pomery) {
        if (!zakladyZacal(pomerMes, m_obdobi))
            continue;
        qint64 g2 = pomerMes.GetZaklad2008(kod2);
        qint64 g3 = pomerMes.GetZaklad2008(kod3);
        // The first share is the base without the parts of `kod2` and `kod3`: a base of 900 with
        // parts 100 and 200 leaves 600.
        qint64 m = pomerMes.GetZaklad2008(kodZakladu) - g2 - g3;
        misto2 -= g2;
        misto3 -= g3;
        misto1 -= m;
        zbyva -= pomerMes.RozdelPolozku(kodPolozky, nalezeno, omezit, m, g2, g3);
        // What the shares hold after the call goes back to the rooms for the next relation. With
        // `misto1` 1000 and a share of 600 the room drops to 400; if 50 is left in `m`, it rises
        // to 450.
        misto2 += g2;
        misto3 += g3;
        misto1 += m;
    }
    return zbyva;
}
