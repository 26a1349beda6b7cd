/*
 * Reads insurance items of an employee month by their code and adds up premiums over the month and
 * its relations. Items with odkud 0 are the own ones, and the walks that stop at the first other
 * origin rely on these standing at the front of the list. Small helpers choose the first or last
 * matching item and the field to read, and the methods bind them to codes and lists: 3xxx codes to
 * m_dane, 6xxx codes mostly to m_zarazeni. Several readers refuse periods before 2008 by throwing.
 */
#include "common/CAoPracPomerS.h"
#include "common/CZulpasException.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// The first item of the code: among the own items (the walk stops at the first item of
// another origin), or among all items with `vse`.
const CBoMzdaS* pracMesPojPrvni(const std::list<CBoMzdaS>& polozky, quint16 kod, bool vse)
{
    for (const CBoMzdaS& polozka : polozky) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            return &polozka;
    }
    return nullptr;
}

// The last item of the code, with the same choice of items.
const CBoMzdaS* pracMesPojPosledni(const std::list<CBoMzdaS>& polozky, quint16 kod, bool vse)
{
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& polozka : polozky) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            posledni = &polozka;
    }
    return posledni;
}

// The last own item of the premium code; `preplatek` receives the first own overpayment item,
// where the walk ends.
const CBoMzdaS* pracMesPojPremie(const std::list<CBoMzdaS>& polozky, quint16 kod,
                                 quint16 kodPreplatku, const CBoMzdaS** preplatek)
{
    // Cleared before the walk, so a caller that passes a pointer gets null when no overpayment
    // item is met.
    if (preplatek)
        *preplatek = nullptr;
    const CBoMzdaS* posledni = nullptr;
    for (const CBoMzdaS& polozka : polozky) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod) {
            posledni = &polozka;
        } else if (polozka.kod == kodPreplatku) {
            if (preplatek)
                *preplatek = &polozka;
            // A premium item behind the overpayment is not seen: for the own items 3016, 3017,
            // 3016 the result is the first one.
            break;
        }
    }
    return posledni;
}

// The field is chosen by a member pointer, which lets one walk serve several getters. The result
// is 0 both for a missing item and for a field that holds 0, so a caller that must tell them apart
// needs the item itself.
template <class Pole>
qint32 pracMesPojPole(const std::list<CBoMzdaS>& polozky, quint16 kod, bool vse, Pole pole)
{
    const CBoMzdaS* polozka = pracMesPojPrvni(polozky, kod, vse);
    return polozka ? qint32(polozka->*pole) : 0;
}

// Guards the readers that make sense from 2008 on; 2008 itself and later years pass.
void pracMesPojOd2008(const CAoObdobi& obdobi)
{
    if (obdobi.GetRok() < 2008)
        throw CZulpasException();
}

// Hands out pocjed and hodnota of the last own item. Both outputs are zeroed before the year
// check, so they are defined even when it throws, and a null result tells a missing item from one
// with zero amounts.
const CBoMzdaS* pracMesPojZaklad(const std::list<CBoMzdaS>& polozky, quint16 kod,
                                 const CAoObdobi& obdobi, qint32& a, qint32& b)
{
    a = 0;
    b = 0;
    pracMesPojOd2008(obdobi);
    const CBoMzdaS* polozka = pracMesPojPosledni(polozky, kod, false);
    if (polozka) {
        a = polozka->pocjed;
        b = polozka->hodnota;
    }
    return polozka;
}

// Unlike the base reader above, this one searches items of every origin, so an item from elsewhere
// that stands later in the list wins over an own one.
template <class Pole>
const CBoMzdaS* pracMesPojPreplatek(const std::list<CBoMzdaS>& polozky, quint16 kod,
                                    const CAoObdobi& obdobi, qint32& castka, Pole pole)
{
    castka = 0;
    pracMesPojOd2008(obdobi);
    const CBoMzdaS* polozka = pracMesPojPosledni(polozky, kod, true);
    if (polozka)
        castka = qint32(polozka->*pole);
    return polozka;
}

// Sums the items of other origins over the whole list, without an early stop. The flag is set but
// not cleared here, which lets a caller run several lists through one flag; it must start as
// false. It also tells items that cancel out to 0 from no items at all.
qint64 pracMesPojJineOdkud(const std::list<CBoMzdaS>& polozky, quint16 kod, bool& nalezeno)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : polozky) {
        if (polozka.odkud != 0 && polozka.kod == kod) {
            suma += polozka.sazba;
            nalezeno = true;
        }
    }
    return suma;
}

} // namespace

qint32 CBoPracMes::GetSocPojOrg(bool vse) const
{
    return pracMesPojPole(m_zarazeni, 6006, vse, &CBoMzdaS::sazba);
}

qint32 CBoPracMes::GetDuchPojOrg(bool vse) const
{
    return pracMesPojPole(m_zarazeni, 6007, vse, &CBoMzdaS::sazba);
}

qint32 CBoPracMes::GetZdrPojOrg(bool vse) const
{
    return pracMesPojPole(m_zarazeni, 6008, vse, &CBoMzdaS::sazba);
}

// The next two getters read parts of the base kept in item 6008: ComputeZdrPojisteni08 stores its
// r part in cislo_cinnost and its e part in cislo_stred.
qint32 CBoPracMes::GetZdrPojOrgCinnost(bool vse) const
{
    return pracMesPojPole(m_zarazeni, 6008, vse, &CBoMzdaS::cislo_cinnost);
}

qint32 CBoPracMes::GetZdrPojOrgStred(bool vse) const
{
    return pracMesPojPole(m_zarazeni, 6008, vse, &CBoMzdaS::cislo_stred);
}

// The three premium finders return the last own item before the overpayment, whereas
// FindPolozka3016 and FindPolozka3025 return the first own one. The two agree as long as a code
// occurs once.
const CBoMzdaS* CBoPracMes::FindSocPoj(const CBoMzdaS** preplatek) const
{
    return pracMesPojPremie(m_dane, 3016, 3017, preplatek);
}

const CBoMzdaS* CBoPracMes::FindDuchPoj(const CBoMzdaS** preplatek) const
{
    return pracMesPojPremie(m_dane, 3019, 3020, preplatek);
}

const CBoMzdaS* CBoPracMes::FindZdrPoj(const CBoMzdaS** preplatek) const
{
    return pracMesPojPremie(m_dane, 3025, 3026, preplatek);
}

const CBoMzdaS* CBoPracMes::FindPolozka3016() const
{
    return pracMesPojPrvni(m_dane, 3016, false);
}

const CBoMzdaS* CBoPracMes::FindPolozka3025() const
{
    return pracMesPojPrvni(m_dane, 3025, false);
}

const CBoMzdaS* CBoPracMes::FindPolozka6006() const
{
    return pracMesPojPrvni(m_zarazeni, 6006, false);
}

const CBoMzdaS* CBoPracMes::FindPolozka6007() const
{
    return pracMesPojPrvni(m_zarazeni, 6007, false);
}

const CBoMzdaS* CBoPracMes::FindPolozka6008() const
{
    return pracMesPojPrvni(m_zarazeni, 6008, false);
}

const CBoMzdaS* CBoPracMes::GetZdrStat(qint32& a, qint32& b) const
{
    return pracMesPojZaklad(m_dane, 3024, m_obdobi, a, b);
}

const CBoMzdaS* CBoPracMes::GetZdrMinZaklad(qint32& a, qint32& b) const
{
    return pracMesPojZaklad(m_dane, 3027, m_obdobi, a, b);
}

const CBoMzdaS* CBoPracMes::GetPreplatekSoc(qint32& castka) const
{
    return pracMesPojPreplatek(m_dane, 3017, m_obdobi, castka, &CBoMzdaS::sazba);
}

const CBoMzdaS* CBoPracMes::GetPreplatekZdr(qint32& castka) const
{
    return pracMesPojPreplatek(m_dane, 3026, m_obdobi, castka, &CBoMzdaS::sazba);
}

// Item 3026 keeps shares of the used overpayment beside its total in sazba; this getter and the
// next read the e and r shares that ComputeZdrPojisteni08 stores.
const CBoMzdaS* CBoPracMes::GetPreplatekZdrStred(qint32& castka) const
{
    return pracMesPojPreplatek(m_dane, 3026, m_obdobi, castka, &CBoMzdaS::cislo_stred);
}

const CBoMzdaS* CBoPracMes::GetPreplatekZdrZakazka(qint32& castka) const
{
    return pracMesPojPreplatek(m_dane, 3026, m_obdobi, castka, &CBoMzdaS::cislo_zakazka);
}

// Covers the employee's items and the results of each relation under one flag. True means that at
// least one item was found, even if suma is 0.
bool CBoPracMes::SumaZdrStatJine(qint64& suma) const
{
    pracMesPojOd2008(m_obdobi);
    bool nalezeno = false;
    suma = pracMesPojJineOdkud(m_dane, 3024, nalezeno);
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pracMesPojJineOdkud(pomerMes.m_vysledky, 3024, nalezeno);
    return nalezeno;
}

bool CBoPracMes::SumaZdrMinJine(qint64& suma) const
{
    pracMesPojOd2008(m_obdobi);
    bool nalezeno = false;
    suma = pracMesPojJineOdkud(m_dane, 3027, nalezeno);
    for (const CBoPomerMes& pomerMes : m_pomery)
        suma += pracMesPojJineOdkud(pomerMes.m_vysledky, 3027, nalezeno);
    return nalezeno;
}

// Adds the employee premiums in 3016, 3019 and 3025. A kind from 1 to 3 gives 0 when all relations
// carry its flag; other kinds are not checked.
qint64 CBoPracMes::SumaPojistneZam(int druh, bool vse) const
{
    if ((druh == 1 && IsVsechnyPomeryPriznak80()) || (druh == 2 && IsVsechnyPomeryPriznak100()) ||
        (druh == 3 && IsVsechnyPomeryPriznak200()))
        return 0;
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : m_dane) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == 3016 || polozka.kod == 3019 || polozka.kod == 3025)
            suma += polozka.hodnota;
    }
    return suma;
}

// The sum stays 0 unless all relations pass the code 7 test, and then follows the rules of
// SumaPojistneZam.
void CBoPracMes::SumaPojistneZamTyp(int druh, qint64& jine, qint64& suma, bool vse) const
{
    jine = 0;
    suma = 0;
    if (IsVsechnyPomeryKod7())
        suma = SumaPojistneZam(druh, vse);
}

qint64 CBoPracMes::SumaZdrPojOrgPomery() const
{
    qint64 suma = 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        for (const CBoMzdaS& polozka : pomerMes.m_polozky) {
            // Leaves the items of this relation only; the outer loop goes on with the next one.
            if (polozka.odkud != 0)
                break;
            if (polozka.kod == 6008)
                suma += polozka.sazba;
        }
    }
    return suma;
}

// Adds to org and zam without clearing them, so the caller sets their start and may collect
// several codes. In 2008 the figures come from the month's own lists, in other years from the
// relations.
void CBoPracMes::GetPojistneDruh(quint16 kod, qint64& org, qint64& zam, bool vse) const
{
    if (m_obdobi.GetRok() != 2008) {
        for (const CBoPomerMes& pomerMes : m_pomery)
            pomerMes.SumaPojistne(kod, org, zam, vse);
        return;
    }
    // A code outside the three premiums leaves kodOrg at 0, and then nothing is added to org.
    quint16 kodOrg = 0;
    if (kod == 3016)
        kodOrg = 6006;
    else if (kod == 3019)
        kodOrg = 6007;
    else if (kod == 3025)
        kodOrg = 6008;
    for (const CBoMzdaS& polozka : m_zarazeni) {
        if (!vse && polozka.odkud != 0)
            break;
        if (kodOrg != 0 && polozka.kod == kodOrg)
            org += polozka.sazba;
    }
    for (const CBoMzdaS& polozka : m_dane) {
        if (!vse && polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            zam += polozka.hodnota;
    }
}

// Works back from the base stored in 6008 to the one before the month's adjustments: what 3026 and
// 3024 took off is added, and what 3027 put on is subtracted. With 12000 stored, 3000 in 3024 and
// 1000 in 3027, and no other parts, the result is 14000.
qint64 CBoPracMes::GetZdrPojCelkem2008(bool /*vse*/) const
{
    pracMesPojOd2008(m_obdobi);
    const CBoMzdaS* org = pracMesPojPrvni(m_zarazeni, 6008, false);
    qint64 celkem = org ? org->sazba : 0;
    for (const CBoPomerMes& pomerMes : m_pomery) {
        const CAoPracPomerS* pomer = pomerMes.GetPomer();
        // A relation in state -2 stays out; other negative states still count here.
        if (pomer && pomer->GetStavObdobi(m_obdobi) != -2)
            celkem += pomerMes.GetStatniMinusMin();
    }
    if (const CBoMzdaS* preplatek = pracMesPojPosledni(m_dane, 3026, false))
        celkem += preplatek->sazba;
    if (const CBoMzdaS* stat = pracMesPojPosledni(m_dane, 3024, false))
        celkem += qint64(stat->pocjed) + stat->hodnota;
    if (const CBoMzdaS* minimum = pracMesPojPosledni(m_dane, 3027, false))
        celkem -= qint64(minimum->pocjed) + minimum->hodnota;
    return celkem;
}
