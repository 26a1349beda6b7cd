// The open employee's master data as the employee and person forms check and store them
// through the payroll engine: the birth number with its check digit, names and dates, the
// personal number's uniqueness, the credited service for leave, and the month's department
// and accounting assignments of a new or changed employee.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/RodneCislo.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/PoziceIntervalu.h"
#include "payroll/rules/RodneCisloKlice.h"

namespace {

constexpr qint32 kPracChybaVarovani = 255; // results above it are errors
// Codes of the two employee-level items in m_zarazeni: 6100 carries the department in hodnota and
// sazba, 6101 the accounting assignment.
constexpr quint16 kPracUtvar = 6100;
constexpr quint16 kPracUcet = 6101;

// Whole years of age on the day: the year difference, less one while that year's birthday is
// still to come.
int pracVekRoky(const COleDateTime& narozeni, const COleDateTime& den)
{
    // Someone born on 15 June 1980 is 39 on 1 June 2020: 40 by the years, less one. A birthday on
    // 29 February is reached on 1 March in a common year.
    int roky = den.GetYear() - narozeni.GetYear();
    if (den.GetMonth() < narozeni.GetMonth() ||
        (den.GetMonth() == narozeni.GetMonth() && den.GetDay() < narozeni.GetDay()))
        --roky;
    return roky;
}

const CAoObdobi& pracAktualni(const CBoMesicKontext* kontext)
{
    return kontext->GetAktualniObdobi();
}

// The month's own first item of the code among the employee-level assignment items.
CBoMzdaS* pracZarazeni(CBoPracMes& mesic, quint16 kod)
{
    for (CBoMzdaS& polozka : mesic.m_zarazeni)
        if (polozka.odkud == 0 && polozka.kod == kod)
            return &polozka;
    return nullptr;
}

// Without a context the department counts as outside group 1.
bool pracSkupina1(const CBoMesicKontext* kontext, qint32 utvar)
{
    return kontext && kontext->GetCasovyStav().IsUtvarSkupina1(utvar);
}

} // namespace

// Fills in the fields from a complete record, so the check sees them as supplied. A zero status or
// department is passed on as it is and refused by CheckPracovnik.
CBoMzdyStroj::PracovnikKontrola CBoMzdyStroj::PracovnikKontrola::Z(const CAoPracovnik& p,
                                                                   qint32 stav, qint32 utvar)
{
    PracovnikKontrola k;
    k.osobni_cislo = p.osobni_cislo;
    k.rodne_cislo = p.rodne_cislo;
    k.datum_narozeni = p.datum_narozeni;
    k.pohlavi = p.pohlavi;
    k.nema_rodcis = p.nema_rodcis != 0;
    k.rodne_prijmeni = p.rodne_prijmeni;
    k.prijmeni = p.prijmeni;
    k.jmeno = p.jmeno;
    k.duchod_nar = p.duchod_nar;
    k.duchod_pob = p.duchod_pob;
    k.stav = stav;
    k.utvar = utvar;
    return k;
}

// Errors return at once, while warnings go through PridejVarovani and the checks continue. With
// several warnings the value returned is that of the last one; with none, the incoming vysledek
// comes back.
qint32 CBoMzdyStroj::CheckRodneCislo(const QString& rodneCislo, const COleDateTime* datumNarozeni,
                                     bool nemaRodCis, qint32 vysledek)
{
    if (rodneCislo.isEmpty())
        return 15000;
    const CAoObdobi& aktualni = pracAktualni(FindKontext());
    // A person without a birth number is judged by the date of birth alone, and the text in
    // rodneCislo only has to be non-empty. With no date supplied there is nothing more to test.
    if (nemaRodCis) {
        if (!datumNarozeni)
            return vysledek;
        if (datumNarozeni->GetStatus() != COleDateTime::valid)
            return 15010;
        if (IsDatumAfterObdobi(*datumNarozeni, aktualni))
            return 15011;
        return vysledek;
    }
    // Ten characters include a check digit and nine do not; other lengths are refused.
    bool kontrolniCislice = false;
    if (rodneCislo.size() == 10)
        kontrolniCislice = true;
    else if (rodneCislo.size() != 9)
        return 15009;
    const COleDateTime narozeni = DatumFromRodneCislo(rodneCislo);
    if (narozeni.GetStatus() != COleDateTime::valid)
        return 15010;
    if (IsDatumAfterObdobi(narozeni, aktualni))
        return 15011;
    if (kontrolniCislice) {
        bool ok = false;
        const qint64 prvnich9 = rodneCislo.left(9).toLongLong(&ok);
        const int posledni = rodneCislo.at(9).digitValue();
        // The check digit is the remainder of the first nine digits divided by 11: 123456789
        // leaves 5, so the tenth digit must be 5.
        int zbytek = ok ? int(prvnich9 % 11) : -1;
        if (zbytek == 10) {
            // Numbers with remainder 10 end in 0; they were allowed only up to 1985.
            zbytek = 0;
            kontrolniCislice = false;
        }
        if (zbytek != posledni)
            vysledek = PridejVarovani(10000);
    }
    // Catches both the nine-digit numbers and the remainder-10 ones whose flag was cleared above.
    // A ten-digit number of someone born in 1990 with remainder 10 and a final 0 passes the digit
    // test but is warned about here.
    if (!kontrolniCislice && narozeni.GetYear() > 1985)
        vysledek = PridejVarovani(10001);
    if (narozeni.GetYear() >= 1954 && IsRodneCisloPlus20(rodneCislo))
        vysledek = PridejVarovani(10022);
    // Age is taken on the first day of the current month, and the warning starts at 91 completed
    // years.
    if (pracVekRoky(narozeni, InitDatum(aktualni.rok, aktualni.mesic, 1)) > 90)
        vysledek = PridejVarovani(10002);
    return vysledek;
}

// With povinne false only the supplied fields are checked, so a form can test part of its data;
// with true a missing required field is an error as well. The first error found is returned, and a
// warning is returned only if no error follows it.
qint32 CBoMzdyStroj::CheckPracovnik(bool povinne, const PracovnikKontrola& h)
{
    qint32 vysledek = 0;
    if (h.rodne_cislo) {
        const COleDateTime* datum = h.datum_narozeni ? &*h.datum_narozeni : nullptr;
        const qint32 r = CheckRodneCislo(*h.rodne_cislo, datum, h.nema_rodcis, 0);
        // Only an error ends the check here; a warning is kept as the result while the remaining
        // fields are tested.
        if (r > kPracChybaVarovani)
            return r;
        vysledek = r;
    } else if (povinne) {
        return 15000;
    }
    if (h.datum_narozeni) {
        // An empty date and an unreadable one get different codes: 15015 for nothing entered,
        // 15010 for a bad date.
        if (h.datum_narozeni->GetStatus() == COleDateTime::null)
            return 15015;
        if (h.datum_narozeni->GetStatus() != COleDateTime::valid)
            return 15010;
    } else if (povinne) {
        return 15015;
    }
    if ((h.pohlavi && *h.pohlavi == 0) || (!h.pohlavi && povinne))
        return 15015;
    if (h.rodne_prijmeni) {
        if (h.rodne_prijmeni->isEmpty())
            return 15001;
        if (h.rodne_prijmeni->size() < 2)
            return 15005;
    } else if (povinne) {
        return 15001;
    }
    if (h.prijmeni) {
        if (h.prijmeni->isEmpty())
            return 15002;
        if (h.prijmeni->size() < 2)
            return 15004;
    } else if (povinne) {
        return 15002;
    }
    if ((h.jmeno && h.jmeno->isEmpty()) || (!h.jmeno && povinne))
        return 15003;
    if (h.duchod_nar.GetStatus() == COleDateTime::valid &&
        h.duchod_pob.GetStatus() == COleDateTime::valid &&
        IsDatumLessDo(h.duchod_pob, h.duchod_nar))
        return 15023;
    if (povinne && h.osobni_cislo && !h.osobni_cislo->isEmpty()) {
        // The open employee's own id is left out of the search so that the number does not collide
        // with itself; -1 stands for one not stored yet.
        const qint32 bez = m_pracovnikId > 0 ? m_pracovnikId : -1;
        bool jiny = false;
        // The callback takes precedence over the database. With neither at hand uniqueness is not
        // tested, and a duplicate is a warning, not an error.
        if (m_drziteleOsobnichCisel) {
            jiny = m_drziteleOsobnichCisel(bez, *h.osobni_cislo);
        } else if (CDaoZulpasDataPracovnik* data =
                       FindKontext() ? FindKontext()->GetData<CDaoZulpasDataPracovnik>()
                                     : nullptr) {
            jiny = data->CountPracOsobniCislo(GetKontext().GetFirmaId(), bez, *h.osobni_cislo) > 0;
        }
        if (jiny)
            vysledek = PridejVarovani(10007);
    }
    if (povinne && (!h.stav || *h.stav == 0))
        return 15006;
    if ((h.utvar && *h.utvar == 0) || (!h.utvar && povinne))
        return 15013;
    return vysledek;
}

// Checks just these four values. Names, department and personal number stay unset, which povinne
// false allows, but a pohlavi of 0 counts as supplied and is refused.
qint32 CBoMzdyStroj::CheckOsobniUdaje(const QString& rodneCislo, const COleDateTime& datumNarozeni,
                                      quint8 pohlavi, bool nemaRodCis)
{
    PracovnikKontrola h;
    h.rodne_cislo = rodneCislo;
    h.datum_narozeni = datumNarozeni;
    h.pohlavi = pohlavi;
    h.nema_rodcis = nemaRodCis;
    return CheckPracovnik(false, h);
}

// Null pointers mean values not supplied. The day limit is tested even when dny comes alone; the
// remaining tests need all three values.
qint32 CBoMzdyStroj::CheckZapocet(bool povinne, const COleDateTime* datum, const quint8* roky,
                                  const qint16* dny)
{
    if (povinne && (!datum || !roky || !dny))
        return 15008;
    if (dny && *dny > 365)
        return 15014;
    if (!datum || !roky || !dny)
        return 0;
    // A missing date is acceptable only while the employee has no employment relations.
    if (datum->GetStatus() != COleDateTime::valid)
        return m_pomery.empty() ? 0 : 15008;
    if (datum->GetYear() > pracAktualni(FindKontext()).rok)
        return 15016;
    qint32 vysledek = 0;
    int rokyOd18 = 0;
    int dnyOd18 = 0;
    GetPraxeOd18(GetDatumNarozeni(m_pracovnik.rodne_cislo, m_pracovnik.datum_narozeni,
                                  m_pracovnik.nema_rodcis != 0),
                 *datum, rokyOd18, dnyOd18);
    // The credit cannot exceed the time since the 18th birthday. If that is 10 years 100 days, a
    // credit of 10 years 101 days brings the warning and 10 years 100 days does not.
    if (rokyOd18 < *roky || (rokyOd18 == *roky && dnyOd18 < *dny))
        vysledek = PridejVarovani(10004);
    const CAoPracovnik& p = m_pracovnik;
    if (p.zap_puv_datum.GetStatus() == COleDateTime::valid &&
        (!IsDatumEqual(*datum, p.zap_puv_datum) || *roky != p.zap_puv_roku ||
         *dny != p.zap_puv_dnu)) {
        const CBoMesicKontext* kontext = FindKontext();
        if (kontext && IsDatumBeforeObdobi(*datum, GetKontext().GetObdobiOd12()))
            vysledek = PridejVarovani(10003);
    }
    return vysledek;
}

// Keeps two versions: the credit as entered (zap_puv_*) and the same credit carried forward to a
// later date. With kontrola, a warning stops the storing just as an error does.
qint32 CBoMzdyStroj::SetZapocet(const COleDateTime& datum, quint8 roky, qint16 dny, bool kontrola)
{
    if (kontrola) {
        if (const qint32 vysledek = CheckZapocet(true, &datum, &roky, &dny))
            return vysledek;
    }
    const CAoPracovnik& p = m_pracovnik;
    // The carried-forward values are worked out again only if the entry differs from the stored
    // original. That original must therefore be overwritten last, after this comparison.
    if (!IsDatumEqual(datum, p.zap_puv_datum) || roky != p.zap_puv_roku || dny != p.zap_puv_dnu) {
        COleDateTime ke = datum;
        int rokyKe = roky;
        int dnyKe = dny;
        if (!m_pomery.empty()) {
            COleDateTime konec;
            if (!GetDatumZapoctuRoku(pracAktualni(FindKontext()).rok, konec))
                konec = GetKonecPomeru(); // the employment ended in an earlier year
            // The credit is only moved forward. Without a valid later date, or with no relations,
            // the entered values are stored as they are.
            if (IsDatumGreaterDo(konec, datum) && konec.GetStatus() == COleDateTime::valid) {
                ke = konec;
                PrenesPraxi(datum, roky, dny, ke, rokyKe, dnyKe);
            }
        }
        m_pracovnik.SetZapocet(ke, quint8(rokyKe), qint16(dnyKe));
    }
    m_pracovnik.SetZapocetPuvodni(datum, roky, dny);
    return 0;
}

// Opens a new employee in the engine and adds the month's department and accounting items. Any
// nonzero check result, a warning included, returns before anything is changed.
qint32 CBoMzdyStroj::InsertPracovnik(bool kontrola, const CAoPracovnik& hodnoty, qint32 stav,
                                     quint16 obdobiKod, qint32 utvar, quint32 zdroj, qint32 stred,
                                     qint32 cinnost, quint32 zakazka)
{
    if (kontrola) {
        if (const qint32 vysledek =
                CheckPracovnik(true, PracovnikKontrola::Z(hodnoty, stav, utvar)))
            return vysledek;
    }
    // Saved first because the assignment below replaces the whole record, this flag included.
    const qint16 neuplny = m_pracovnik.logicky_neuplny;
    m_pracovnik = hodnoty;
    m_pracovnik.SetLogickyZrusen(0);
    m_pracovnik.SetLogickyNeuplny(neuplny);
    m_pracovnik.SetPocitaneObdobi(obdobiKod);
    m_otevren = true;
    m_pracovnikId = -1;
    m_stav = 1;

    const bool skupina1 = pracSkupina1(FindKontext(), utvar);
    // Between the two closings the month of a group-1 department is paid out already: the
    // clerk's new employee of one is entered in the month ahead. A job's month stays its own.
    if (skupina1 && m_posunPovolen && !m_posun && !IsKontextUlohy()) {
        CBoCasovyStav& stav = GetKontext().GetCasovyStav();
        if (stav.IsMeziUzaverkamiFlag() && !stav.IsDalsiMesic()) {
            m_posun.emplace(stav, &stav == m_vlastnik);
            // Read only after m_posun is set up, so that both months and the employee take the
            // period current from then on. This also replaces the period set from obdobiKod, and
            // it has to precede AddMzda, which puts the items into m_mesic.
            const CAoObdobi dalsi = GetKontext().GetAktualniObdobi();
            m_mesic.SetObdobi(dalsi);
            m_mesicRef.SetObdobi(dalsi);
            m_pracovnik.pocitane_obdobi = dalsi;
        }
    }

    // Bit 0x4000 marks a group-1 department, the same bit that UpdatePracovnik and
    // HandOverPracovnik maintain; 0x0080 is set in both cases.
    const quint16 informace = skupina1 ? 0x4080 : 0x0080;
    CBoMzdaS utvarPolozka(utvar, utvar, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0,
                          kPracUtvar, 1);
    AddMzda(utvarPolozka, &m_mesic, false, false);
    CBoMzdaS ucet(0, 0, 0, 0, 0, 0, 0, 0, 0x0080, 0, 0, zdroj, stred, cinnost, zakazka, 0,
                  kPracUcet, 1);
    AddMzda(ucet, &m_mesic, false, false);
    return 0;
}

qint32 CBoMzdyStroj::UpdatePracovnik(bool kontrola, const CAoPracovnik& hodnoty, qint32 stav,
                                     qint32 utvar, quint32 zdroj, qint32 stred, qint32 cinnost,
                                     quint32 zakazka)
{
    if (kontrola) {
        if (const qint32 vysledek =
                CheckPracovnik(true, PracovnikKontrola::Z(hodnoty, stav, utvar)))
            return vysledek;
    }
    m_pracovnik = hodnoty;
    if (CBoMzdaS* polozka = pracZarazeni(m_mesic, kPracUtvar)) {
        // `hodnota` keeps the month's first department once the department changed in it.
        if (polozka->hodnota == polozka->sazba)
            polozka->hodnota = utvar;
        polozka->sazba = utvar;
        // Bit 0x4000 follows the current department in sazba. Bit 0x0200 is not set here, only
        // kept, and only while the month's first department is in group 1 and the current one is
        // not; other combinations clear it.
        const bool g1 = pracSkupina1(FindKontext(), polozka->sazba);
        const bool g0 = pracSkupina1(FindKontext(), polozka->hodnota);
        quint16 informace = polozka->informace;
        if (polozka->hodnota == polozka->sazba) {
            informace = g0 ? (informace | 0x4000) : (informace & ~0x4000);
            informace &= ~0x0200;
        } else {
            informace = g1 ? (informace | 0x4000) : (informace & ~0x4000);
            if (g1 || !g0)
                informace &= ~0x0200;
        }
        polozka->informace = informace;
    }
    // An assignment item missing from the month is skipped, not created.
    if (CBoMzdaS* polozka = pracZarazeni(m_mesic, kPracUcet)) {
        polozka->cislo_zdroj = zdroj;
        polozka->cislo_stred = stred;
        polozka->cislo_cinnost = cinnost;
        polozka->cislo_zakazka = zakazka;
    }
    // States 1 to 3 advance by one with each update and the unsaved new employee moves to the
    // finished wizard state; other states stay.
    switch (m_stav) {
    case 1:
    case 2:
    case 3:
        ++m_stav;
        break;
    case kStavNovyNeulozen:
        m_stav = kStavPruvodceHotovo;
        break;
    default:
        break;
    }
    return 0;
}

// Moves the employee to another department within the month. Going from 10 to 20, Okamzite gives
// first and current 20/20, SdileneSkup1 gives 20/10 with bit 0x0200 set, and SdileneOstatni gives
// 10/20. Without a department item nothing happens.
void CBoMzdyStroj::HandOverPracovnik(qint32 cilUtvar, Predani rezim)
{
    CBoMzdaS* polozka = pracZarazeni(m_mesic, kPracUtvar);
    if (!polozka)
        return;
    // `hodnota` is the month's first department, `sazba` its second (current) one.
    quint16 informace = polozka->informace;
    switch (rezim) {
    case Predani::Okamzite:
        polozka->hodnota = cilUtvar;
        polozka->sazba = cilUtvar;
        informace &= quint16(~0x0200);
        break;
    case Predani::SdileneSkup1:
        polozka->hodnota = cilUtvar;
        informace |= 0x0200;
        break;
    case Predani::SdileneOstatni:
        polozka->sazba = cilUtvar;
        informace &= quint16(~0x0200);
        break;
    }
    // Tested after the switch because two of the modes change sazba, and the group bit must match
    // the department that is current afterwards.
    if (pracSkupina1(FindKontext(), polozka->sazba))
        informace |= 0x4000;
    else
        informace &= quint16(~0x4000);
    polozka->informace = informace;
}

// With -1 the employee counts as not stored, so the uniqueness check no longer leaves out any id
// of its own.
qint32 CBoMzdyStroj::ResetPracovnikId()
{
    m_pracovnikId = -1;
    return 0;
}
