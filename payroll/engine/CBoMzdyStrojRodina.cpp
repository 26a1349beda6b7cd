// The payroll engine's family members and relief subjects of the open employee.

#include "common/RodneCislo.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>

namespace {

// The one answer for a member still in use, whether an item in m_danRoky or a stored relief item
// in the database names it.
constexpr int kRodinaPouzita = 15040;

// The declaration items that name a member: child, student, mortgage and spouse.
bool rodinaKodClena(quint16 kod)
{
    // An item of another code may carry the same number in cislo_prisl without meaning a family
    // member, so CanDeleteReliefItem tests the code before it compares numbers.
    return kod == 2 || kod == 6 || kod == 7 || kod == 50;
}

// Whether a stored relief item of the employee names the member; the database then keeps
// its row, whatever the engine's list says.
bool rodinaVPolozkachDane(const CBoMesicKontext* kontext, qint32 pracovnik, const CAoRodinaS& clen)
{
    // Without a context, its employee data access or a positive employee id there is nothing to
    // ask, and the answer is "not named"; CanDeleteReliefItem then rests on m_danRoky alone.
    if (!kontext || !kontext->GetData<CDaoZulpasDataPracovnik>() || pracovnik <= 0)
        return false;
    return kontext->GetData<CDaoZulpasDataPracovnik>()->CountDanRodina(kontext->GetFirmaId(),
                                                                       pracovnik, clen) > 0;
}

} // namespace

// Gives m_rodina.end() when no member has the number, so callers must compare before
// dereferencing.
CBoMzdyStroj::RodinaPos CBoMzdyStroj::FindPolozkaId(quint16 cislo_prisl)
{
    return std::find_if(m_rodina.begin(), m_rodina.end(), [cislo_prisl](const CAoRodinaS& c) {
        return c.cislo_prisl == cislo_prisl;
    });
}

// Keeps m_rodina in ascending order of cislo_prisl, which makes back() the member with the highest
// number, the one handed to PriradCislo. When the resulting number is already in the list, the
// position of the member holding it is returned and clen is not stored.
CBoMzdyStroj::RodinaPos CBoMzdyStroj::AddRodina(const CAoRodinaS& clen)
{
    CAoRodinaS novy = clen;
    novy.PriradCislo(m_rodina.empty() ? nullptr : &m_rodina.back());
    const RodinaPos existujici = FindPolozkaId(novy.cislo_prisl);
    if (existujici != m_rodina.end())
        return existujici;
    RodinaPos misto = m_rodina.begin();
    // Stops at the first higher number: with 1, 2 and 5 in the list, a member numbered 4 goes in
    // before 5.
    while (misto != m_rodina.end() && misto->cislo_prisl < novy.cislo_prisl)
        ++misto;
    return m_rodina.insert(misto, novy);
}

int CBoMzdyStroj::CanDeleteReliefItem(RodinaPos pos)
{
    if (pos == m_rodina.end())
        return 0;
    // Declaration items hold the number as qint16 and members as quint16, so it is converted once
    // to compare like with like.
    const qint16 cislo = qint16(pos->cislo_prisl);
    for (const CAoDanRok& danRok : m_danRoky)
        for (const CAoProhlaseniPolozka& polozka : danRok.polozky)
            if (rodinaKodClena(polozka.kod) && polozka.cislo_prisl == cislo)
                return kRodinaPouzita;
    // The database is asked only after no item in memory names the member, which spares a query
    // when the answer is already known.
    return rodinaVPolozkachDane(FindKontext(), m_pracovnikId, *pos) ? kRodinaPouzita : 0;
}

// With kontrola both the items in memory and the database can stop the deletion; without it only
// the database can. After a successful erase the caller must not use pos again.
int CBoMzdyStroj::DeleteReliefItem(RodinaPos pos, bool prepocitat, bool kontrola)
{
    if (pos == m_rodina.end())
        return 0;
    if (kontrola) {
        const int vysledek = CanDeleteReliefItem(pos);
        if (vysledek != 0)
            return vysledek;
    } else if (rodinaVPolozkachDane(FindKontext(), m_pracovnikId, *pos)) {
        // The save could not delete the row; dropping the member here would only hide it.
        return kRodinaPouzita;
    }
    m_rodina.erase(pos);
    if (prepocitat)
        PrepocetDane();
    return 0;
}

namespace {

// Codes from 15000 up are returned and end the validation; those around 10000 are pushed to
// m_varovani and let it go on.
constexpr int kRodinaRodneCislo = 15000;
constexpr int kRodinaPrijmeni = 15002;
constexpr int kRodinaJmeno = 15003;
constexpr int kRodinaPrijmeniKratke = 15004;
constexpr int kRodinaChybneDatum = 15010;
constexpr int kRodinaDatumNarozeni = 15015;
constexpr int kRodinaDobaDite = 15031;
constexpr int kRodinaDiteNad26 = 15032;
constexpr int kRodinaSkola = 15033;
constexpr int kRodinaUcetHypoteky = 15034;
constexpr int kRodinaDobaManzel = 15035;
constexpr int kRodinaDobaStudium = 15036;
constexpr int kRodinaDobaHypoteka = 15037;
constexpr int kRodinaDuplicitniDite = 15038;
constexpr int kRodinaDuplicitniManzel = 15039;
constexpr int kRodinaStudentNad28 = 15042;
constexpr int kRodinaVarovaniStudentNad26 = 10011;
constexpr int kRodinaVarovaniDobaDite = 10018;
constexpr int kRodinaVarovaniDobaManzel = 10019;
constexpr int kRodinaVarovaniDobaStudium = 10020;
constexpr int kRodinaVarovaniDobaHypoteka = 10021;

bool rodinaDite(quint8 pomer)
{
    return pomer == CAoRodinaS::kDite || pomer == CAoRodinaS::kDiteZtpp;
}

bool rodinaOsoba(quint8 pomer)
{
    return rodinaDite(pomer) || pomer == CAoRodinaS::kManzel || pomer == CAoRodinaS::kManzelZtpp;
}

// The eight-character form of a birth number that holds a date: month (modulo 50) and day in
// characters 3 to 6.
bool rodinaDatumovyTvar(const QString& rc)
{
    // In "85541200" the month characters 54 give 4 modulo 50 and the day is 12, so it holds a
    // date. Months 00 and 50 both give 0 and fail. The day is tested only against 31, not against
    // the length of the month.
    if (rc.size() != 8)
        return false;
    bool mesicOk = false;
    bool denOk = false;
    const int mesic = rc.mid(2, 2).toInt(&mesicOk) % 50;
    const int den = rc.mid(4, 2).toInt(&denOk);
    return mesicOk && denOk && mesic >= 1 && mesic <= 12 && den >= 1 && den <= 31;
}

// The n-th birthday; 29 February becomes the last day of February in other years. Not
// valid for a date that is not valid.
COleDateTime rodinaNarozeniny(const COleDateTime& narozeni, int roky)
{
    if (narozeni.GetStatus() != COleDateTime::valid)
        return narozeni;
    const int rok = narozeni.GetYear() + roky;
    const int mesic = narozeni.GetMonth();
    // Born on 29 February 2000, the 26th birthday falls in 2026, so the day is cut to 28; the 28th
    // falls in the leap year 2028 and stays 29.
    const int den = std::min(narozeni.GetDay(), GetPocetDnu(quint8(mesic), quint16(rok)));
    return COleDateTime(rok, mesic, den, 0, 0, 0);
}

// The claim runs past the birthday; a birthday that cannot be known limits nothing.
bool rodinaPoNarozeninach(const CAoObdobi& doba, const COleDateTime& narozeni, int roky)
{
    const COleDateTime den = rodinaNarozeniny(narozeni, roky);
    return den.GetStatus() == COleDateTime::valid && doba.IsAfterDatum(den);
}

} // namespace

// An optional left empty means the field was not given: an error when uplna is set, otherwise
// skipped. The result is 0, an error code, or the number of pending warnings, so a caller that
// stops at any nonzero value stops at warnings too. existujici must point into m_rodina, because
// the duplicate search leaves it out by address.
int CBoMzdyStroj::ValidateReliefItem(const CAoRodinaS* existujici, bool uplna,
                                     const CBoRodinaUdaje& u)
{
    const bool dobaZadana = u.sniz_dan.has_value();
    // A period with month or year 0 counts as given but not set; it brings a warning instead of an
    // error.
    const bool dobaNastavena = dobaZadana && u.sniz_dan->mesic != 0 && u.sniz_dan->rok != 0;
    if (rodinaOsoba(u.pomer)) {
        const bool dite = rodinaDite(u.pomer);
        // The birth number's own test is the engine's birth-number check: its errors end the
        // validation, its warnings join the pending ones.
        if (u.rodcislo_ico) {
            const COleDateTime* datum = u.datum_narozeni ? &*u.datum_narozeni : nullptr;
            const qint32 r = CheckRodneCislo(*u.rodcislo_ico, datum, u.nema_rodcis != 0, 0);
            // Results up to 255 are not errors, so the remaining checks still run.
            if (r > 255)
                return r;
        } else if (uplna) {
            return kRodinaRodneCislo;
        }
        if (u.datum_narozeni) {
            if (u.datum_narozeni->GetStatus() == COleDateTime::null)
                return kRodinaDatumNarozeni;
            if (u.datum_narozeni->GetStatus() != COleDateTime::valid)
                return kRodinaChybneDatum;
        } else if (uplna) {
            return kRodinaDatumNarozeni;
        }
        if ((u.prijmeni_nazev && u.prijmeni_nazev->isEmpty()) || (!u.prijmeni_nazev && uplna))
            return kRodinaPrijmeni;
        if (u.prijmeni_nazev && u.prijmeni_nazev->size() < 2)
            return kRodinaPrijmeniKratke;
        if ((u.jmeno && u.jmeno->isEmpty()) || (!u.jmeno && uplna))
            return kRodinaJmeno;
        if (uplna && u.rodcislo_ico) {
            // People born on the same day can share a number that holds only a date, so such a
            // match is a duplicate only when surname and first name agree as well. For other forms
            // the number alone decides.
            const bool datumovy = rodinaDatumovyTvar(*u.rodcislo_ico);
            for (const CAoRodinaS& jiny : m_rodina) {
                if (&jiny == existujici || !rodinaOsoba(jiny.pomer) ||
                    jiny.rodcislo_ico != *u.rodcislo_ico)
                    continue;
                if (datumovy && (jiny.prijmeni_nazev != u.prijmeni_nazev.value_or(QString()) ||
                                 jiny.jmeno != u.jmeno.value_or(QString())))
                    continue;
                return dite ? kRodinaDuplicitniDite : kRodinaDuplicitniManzel;
            }
        }
        if (dobaNastavena) {
            // The birth number stands in for a date that was not given, which happens only without
            // uplna, as a complete check has already returned by then.
            const COleDateTime narozeni =
                u.datum_narozeni ? *u.datum_narozeni
                                 : DatumFromRodneCislo(u.rodcislo_ico.value_or(QString()));
            if (dite && rodinaPoNarozeninach(*u.sniz_dan, narozeni, 26))
                return kRodinaDiteNad26;
        } else if (dobaZadana) {
            m_varovani.push_back(dite ? kRodinaVarovaniDobaDite : kRodinaVarovaniDobaManzel);
        } else if (uplna) {
            return dite ? kRodinaDobaDite : kRodinaDobaManzel;
        }
    } else if (u.pomer == CAoRodinaS::kSkola) {
        if ((u.prijmeni_nazev && u.prijmeni_nazev->isEmpty()) || (!u.prijmeni_nazev && uplna))
            return kRodinaSkola;
        if (dobaNastavena) {
            // The age limits of studies are measured on the employee's own birth number, as the
            // item itself describes a school.
            const COleDateTime narozeni = DatumFromRodneCislo(m_pracovnik.rodne_cislo);
            // The limit of 28 has to come first: a claim past it is also past 26 and would
            // otherwise leave a warning beside the error.
            if (rodinaPoNarozeninach(*u.sniz_dan, narozeni, 28))
                return kRodinaStudentNad28;
            if (rodinaPoNarozeninach(*u.sniz_dan, narozeni, 26))
                m_varovani.push_back(kRodinaVarovaniStudentNad26);
        } else if (dobaZadana) {
            m_varovani.push_back(kRodinaVarovaniDobaStudium);
        } else if (uplna) {
            return kRodinaDobaStudium;
        }
    } else if (u.pomer == CAoRodinaS::kVeritel) {
        // For a lender this field only has to be filled in; no birth number check is made on it.
        if ((u.rodcislo_ico && u.rodcislo_ico->isEmpty()) || (!u.rodcislo_ico && uplna))
            return kRodinaUcetHypoteky;
        if (dobaZadana && !dobaNastavena)
            m_varovani.push_back(kRodinaVarovaniDobaHypoteka);
        else if (!dobaZadana && uplna)
            return kRodinaDobaHypoteka;
    } else {
        return 0;
    }
    // The list is not emptied here, so warnings pending from before the call are counted too.
    return int(m_varovani.size());
}

namespace {

// A period of month 0 and year 0 copied here still counts as given, so a child without one gets
// warning 10018, not error 15031.
CBoRodinaUdaje rodinaUdaje(const CAoRodinaS& clen)
{
    CBoRodinaUdaje u;
    u.rodcislo_ico = clen.rodcislo_ico;
    u.datum_narozeni = clen.datum_narozeni;
    u.nema_rodcis = clen.nema_rodcis;
    u.prijmeni_nazev = clen.prijmeni_nazev;
    u.jmeno = clen.jmeno;
    u.pomer = clen.pomer;
    u.sniz_dan = clen.sniz_dan;
    return u;
}

} // namespace

int CBoMzdyStroj::AddReliefItem(quint16& cislo_prisl, const CAoRodinaS& clen, bool prepocitat,
                                bool kontrola)
{
    if (kontrola) {
        // The new member is not in the list yet, so there is no entry to leave out of the
        // duplicate search.
        const int vysledek = ValidateReliefItem(nullptr, true, rodinaUdaje(clen));
        if (vysledek != 0)
            return vysledek;
    }
    CAoRodinaS novy = clen;
    // The number carried by clen is dropped before AddRodina assigns one; the caller learns the
    // number through cislo_prisl.
    novy.cislo_prisl = 0;
    cislo_prisl = AddRodina(novy)->cislo_prisl;
    if (prepocitat)
        PrepocetDane();
    return 0;
}

int CBoMzdyStroj::UpdateReliefItem(RodinaPos pos, const CAoRodinaS& c, bool prepocitat,
                                   bool kontrola)
{
    if (pos == m_rodina.end())
        return 0;
    if (kontrola) {
        // Passing the member's own entry keeps its unchanged birth number from being reported as a
        // duplicate of itself.
        const int vysledek = ValidateReliefItem(&*pos, true, rodinaUdaje(c));
        if (vysledek != 0)
            return vysledek;
    }
    // The number in c is not handed over, so declaration items that name this member by
    // cislo_prisl are not redirected by an update.
    pos->SetUdaje(c.rodcislo_ico, c.datum_narozeni, c.pohlavi, c.nema_rodcis, c.prijmeni_nazev,
                  c.jmeno, c.titul_pred, c.titul_za, c.pomer, c.sniz_dan, c.sniz_urok);
    if (prepocitat)
        PrepocetDane();
    return 0;
}
