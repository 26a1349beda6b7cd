/*
 * Moves one employee's personal data between the payroll engine, the dialog controls and an
 * exchange record. Loading copies the engine's employee, permanent address and the month's
 * assignment items into members; the change handlers then keep the birth number, birth date, sex
 * and pension dates consistent with one another. Validate has the engine check the values and
 * queues its warnings as questions, and Save writes the members back, first the employee and then
 * the address. The engine's warning list is shared by these checks, so the methods here empty it
 * around each use. A handler returns 0 or an engine error code, while questions go through
 * AddResult or AskResult.
 */
#include "forms/CBoKPracovWiz.h"

#include "common/CAoAdresa.h"
#include "common/CAoCisloOrient.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracovnik.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "common/RodneCislo.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/VetaCiselnik.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTimeInline.h"

#include <iterator>

namespace {

// The employee-level assignment items of a month: the department (its rate the department,
// its value the month's first department) and the cost assignment.
constexpr quint16 kPolozkaUtvar = 6100;
// The flag of the department item that keeps the department before the second one on the form.
constexpr quint16 kUtvarRozlozeni = 0x0200;
constexpr quint16 kPolozkaUcet = 6101;
// Engine results above this are errors, up to it the number of queued questions.
constexpr qint32 kMaxVarovani = 255;

// The user code lists of the form, by kind; item 0 of kind k is k x 256.
constexpr quint16 kDruhZdravStav = 1;
constexpr quint16 kDruhStat = 2;
constexpr quint16 kDruhDuchod = 3;
constexpr quint16 kDruhRodinnyStav = 13;
constexpr quint16 kDruhOzp = 15;

// The "nothing chosen" entry of a code list still carries its kind: kind 2 gives 512 and kind 13
// gives 3328. A plain 0 would belong to no list of the form.
constexpr quint16 polozkaNula(quint16 druh)
{
    return quint16(druh * 256);
}

// Finds the first item with the given code whose odkud is 0; items with another odkud are passed
// over. The result points into the month's own list, so it must not be kept across a change of
// that list. Null means the month has no such item.
const CBoMzdaS* pracovZarazeni(const CBoPracMes& mesic, quint16 kod)
{
    for (const CBoMzdaS& polozka : mesic.m_zarazeni)
        if (polozka.odkud == 0 && polozka.kod == kod)
            return &polozka;
    return nullptr;
}

// The engine lives inside the time state, so without a state there is no engine. Callers test for
// null and then skip the engine's checks or the storing.
CBoMzdyStroj* pracovStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// A null date fails here just as an invalid one does, so an empty date control counts as "not
// entered".
bool platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

CBoKPracovWiz::CBoKPracovWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, this, param)
{
    // The same two flags are given again in ClearOsobni after the address is reset; keep both
    // places in step.
    m_adresa.SetAdresaIds(true, false);
    m_adresaWiz.SetControlIds(kIdCisDomTyp, kIdAdresaStat, 0);
    // The qualified name states that this class's own version runs; an override in a derived class
    // could not be reached during construction anyway.
    CBoKPracovWiz::SetDefaults();
    // ClearOsobni does not touch the state of birth, so it gets its starting entry here.
    m_statNarozeni = polozkaNula(kDruhStat);
    // A starting value from the configuration; LoadFromStroj replaces it with the employee's own
    // setting.
    if (GetKontext().GetCasovyStav())
        m_dovolenaOdpr = GetKontext().GetKonfig().dovjenodpr;
}

void CBoKPracovWiz::SetDefaults()
{
    ClearOsobni();
}

// Puts the form into the state of an employee with nothing entered. Code list members go to the
// zero entry of their kind, not to 0, and dates go to the null date that platne() rejects.
void CBoKPracovWiz::ClearOsobni()
{
    m_rodneCislo.clear();
    m_nemaRodCis = 0;
    m_datumNarozeni = InitDatumNull();
    m_pohlavi = 0;
    m_osobniCislo.clear();
    m_utvar = 0;
    m_utvar2 = 0;
    m_utvar2Nazev.clear();
    m_utvarRozlozeni = 0;
    m_rodnePrijmeni.clear();
    m_prijmeni.clear();
    m_jmeno.clear();
    m_titulPred.clear();
    m_titulZa.clear();
    m_mistoNarozeni.clear();
    m_rodinnyStav = polozkaNula(kDruhRodinnyStav);
    m_obcanstvi = polozkaNula(kDruhStat);
    m_prukaz.clear();
    m_pas.clear();
    m_jineRodneCislo.clear();
    m_duchodNarok = InitDatumNull();
    m_deti = 0;
    m_duchodSplnil = InitDatumNull();
    m_duchodPobiraOd = InitDatumNull();
    m_duchodPobira = InitDatumNull();
    m_identifikator.clear();
    m_druhDuchodu = polozkaNula(kDruhDuchod);
    m_zdravStav = polozkaNula(kDruhZdravStav);
    m_ozp = polozkaNula(kDruhOzp);
    m_osamely = 0;
    m_zdroj = m_stred = m_cinnost = m_zakazka = 0;
    m_adresa.Reset();
    m_adresa.SetAdresaIds(true, false);
}

void CBoKPracovWiz::ClearForNew()
{
    ClearOsobni();
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    // SetupControl reads this flag when it decides which list of departments to offer.
    m_meziUzaverkami = stav && stav->IsMeziUzaverkamiFlag() ? 1 : 0;
}

// Members are assigned directly and not through the change handlers, so loading raises no
// questions and recomputes no pension date. Clearing first matters because the address and the
// assignment items are optional: without it, values of the previously shown employee would remain.
void CBoKPracovWiz::LoadFromStroj(CBoMzdyStroj& stroj)
{
    ClearOsobni();
    const CAoPracovnik& p = stroj.m_pracovnik;
    m_rodneCislo = p.rodne_cislo;
    m_nemaRodCis = p.nema_rodcis ? 1 : 0;
    m_datumNarozeni = p.datum_narozeni;
    m_pohlavi = p.pohlavi;
    m_osobniCislo = p.osobni_cislo;
    m_rodnePrijmeni = p.rodne_prijmeni;
    m_prijmeni = p.prijmeni;
    m_jmeno = p.jmeno;
    m_titulPred = p.titul_pred;
    m_titulZa = p.titul_za;
    m_mistoNarozeni = p.misto_narozeni;
    // The engine keeps these codes signed and the form unsigned. Save casts them back to qint16,
    // so a code passes through both ways unchanged.
    m_statNarozeni = quint16(p.stat_narozeni);
    m_rodinnyStav = quint16(p.rodst_kod);
    m_obcanstvi = quint16(p.obcan_kod);
    m_prukaz = p.prukaz_obc;
    m_pas = p.prukaz_pas;
    m_jineRodneCislo = p.cizinec_rc;
    m_duchodNarok = p.duchod_nar;
    m_deti = quint16(p.vychov_deti);
    m_vypocetVeku = p.duchod_vyp;
    m_vekNaroku = quint16(p.duchod_vek);
    m_eldp = p.duchod_eld;
    m_posun = quint16(p.duchod_pos);
    m_duchodSplnil = p.duchod_spl;
    m_duchodPobiraOd = p.duchod_pob;
    m_duchodPobira = p.duchod_pobn;
    m_identifikator = p.evid_cislo;
    m_druhDuchodu = quint16(p.duchod_kod);
    m_zdravStav = quint16(p.zdrav_kod);
    m_ozp = quint16(p.zpsst_kod);
    m_osamely = p.osamel_ziv;
    m_dovolenaOdpr = p.dovjenodpr;

    // Without a permanent address the cleared one stays, and Save then adds an address only if a
    // town has been entered.
    if (const CAoAdresa* trvala = stroj.FindAdresaTrvala()) {
        m_adresa.adresa_id = trvala->adresa_id;
        m_adresa.stat_kod = trvala->stat_kod;
        m_adresa.obec = trvala->obec;
        m_adresa.cast_obce = trvala->cast_obce;
        m_adresa.cisdom_hod = trvala->cisdom_hod;
        m_adresa.cisdom_typ = trvala->cisdom_typ;
        // The flag is derived from house number type 2, here and in LoadFromVeta; it has no source
        // of its own in the engine's address.
        m_adresa.m_bEvidencni = trvala->cisdom_typ == 2 ? 1 : 0;
        m_adresa.ulice = trvala->ulice;
        m_adresa.cisor = trvala->cisor;
        m_adresa.psc = trvala->psc;
        m_adresa.nazev_posty = trvala->nazev_posty;
        m_adresa.trv_adr_prac = 1;
    }

    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (const CBoMzdaS* utvar = pracovZarazeni(stroj.m_mesic, kPolozkaUtvar)) {
        // With rate 12 and value 7 the form shows department 12 and, in the second box, 7. With 12
        // in both, m_utvar2 is 0, which means the month has had one department only.
        m_utvar = qint32(utvar->sazba);
        const qint32 prvni = qint32(utvar->hodnota);
        m_utvar2 = prvni != m_utvar ? prvni : 0;
        if (m_utvar2 != 0 && stav && GetKontext().GetData<CDaoZulpasDataPracovnik>())
            m_utvar2Nazev = GetKontext().GetData<CDaoZulpasDataPracovnik>()->GetUtvarText(m_utvar2);
        m_utvarRozlozeni = (utvar->informace & kUtvarRozlozeni) != 0 ? 1 : 0;
    }
    if (const CBoMzdaS* ucet = pracovZarazeni(stroj.m_mesic, kPolozkaUcet)) {
        m_zdroj = qint32(ucet->cislo_zdroj);
        m_stred = ucet->cislo_stred;
        m_cinnost = ucet->cislo_cinnost;
        m_zakazka = qint32(ucet->cislo_zakazka);
    }
    m_meziUzaverkami = stav && stav->IsMeziUzaverkamiFlag() ? 1 : 0;
}

// A valid entered date has priority over the one in the birth number. The number is used only
// while the employee is not marked as having none; if neither source gives a date, the result is
// null.
COleDateTime CBoKPracovWiz::GetNarozeni() const
{
    if (platne(m_datumNarozeni))
        return m_datumNarozeni;
    if (!m_nemaRodCis && !m_rodneCislo.isEmpty())
        return DatumFromRodneCislo(m_rodneCislo);
    return InitDatumNull();
}

// Recomputes the date of the pension claim and the claim age from the birth data. Without a known
// birth date nothing changes, so a claim date already entered survives. When zeptat is set, a
// valid date is overwritten only after the user agrees, which AskResult reports as 0.
void CBoKPracovWiz::PrepocitatDuchod(bool zeptat)
{
    COleDateTime narozeni = GetNarozeni();
    if (!platne(narozeni))
        return;
    // The calculation works on local copies. If the question is declined, both the date and the
    // age in the members are still the old ones.
    quint16 vek = m_vekNaroku;
    COleDateTime datum = InitDatumNull();
    // Both the method "věk nároku + posun" and the typed date keep the age the clerk typed.
    GetDatumDuchoduVek(datum, m_vypocetVeku != 0, m_rodneCislo, narozeni, m_pohlavi, m_deti, vek,
                       m_posun);
    // The controls exchange at every change; only a date that would change is asked about.
    if (datum == m_duchodNarok && vek == m_vekNaroku)
        return;
    // A typed date follows the typed age without a question.
    if (zeptat && m_vypocetVeku != 2 && platne(m_duchodNarok) &&
        AskResult(kDotazPrepocetDuchodu) != 0)
        return;
    // Date and age are stored together, since one calculation produced them; storing just one
    // would make the next comparison see a change again.
    m_duchodNarok = datum;
    m_vekNaroku = vek;
}

// A changed birth number drives the birth date, the sex and finally the pension claim. An engine
// error is returned to the caller, but the typed number stays in the member and the claim is
// recomputed all the same.
int CBoKPracovWiz::OnRodneCislo(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // The control reports the end of editing more than once; an unchanged number does nothing.
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // With the "no birth number" mark set, the number must not overwrite the date and sex entered
    // by hand.
    if (!m_rodneCislo.isEmpty() && !m_nemaRodCis) {
        const COleDateTime narozeni = DatumFromRodneCislo(m_rodneCislo);
        if (platne(narozeni))
            m_datumNarozeni = narozeni;
        // The first six characters are the date part, in which the month also encodes the sex, so
        // a shorter number leaves the sex as it was.
        if (m_rodneCislo.size() > 5)
            m_pohlavi = PohlaviZRodnehoCisla(m_rodneCislo);
    }
    int vysledek = 0;
    if (CBoMzdyStroj* stroj = pracovStroj(GetKontext()); stroj && !m_rodneCislo.isEmpty()) {
        // Codes left over from an earlier check would otherwise be asked about as if they belonged
        // to this number.
        stroj->GetVarovani().clear();
        vysledek =
            stroj->CheckOsobniUdaje(m_rodneCislo, m_datumNarozeni, m_pohlavi, m_nemaRodCis != 0);
        // Up to 255 the result is only a count: a result of 2 with two queued codes adds two
        // questions and becomes 0. A higher value is an error code and is returned as it is,
        // without its warnings.
        if (vysledek <= kMaxVarovani) {
            for (const qint32 kod : stroj->GetVarovani())
                AddResult(kod);
            vysledek = 0;
        }
        stroj->GetVarovani().clear();
        CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>();
        // The lookup gets the id of the open employee along with the number, or -1 when there is
        // no positive id. It runs only after the engine raised no error, and a match adds a
        // question, not an error.
        const qint32 bez = stroj->GetPracovnikId() > 0 ? stroj->GetPracovnikId() : -1;
        if (vysledek == 0 && data &&
            data->FindPracByRodneCislo(GetKontext().GetFirmaId(), bez, m_rodneCislo) > 0)
            AddResult(kDotazRodneCislo);
    }
    // Must come after the date and sex have been taken from the number, because the calculation
    // reads those members.
    PrepocitatDuchod(true);
    return vysledek;
}

// Switching the mark decides which side leads, the number or the entered date and sex. Clearing it
// brings the number back into force; setting it matters only when the number is empty, and an
// existing number is then left alone.
int CBoKPracovWiz::OnNemaRodCis(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (!m_nemaRodCis) {
        // The number's date is accepted if no valid date is entered or both agree. If they differ,
        // or the number gives no date, the entered date and sex win: the first six characters are
        // rebuilt and the rest is kept, so of ten characters the last four stay.
        const COleDateTime zCisla = DatumFromRodneCislo(m_rodneCislo);
        if (platne(zCisla) && (!platne(m_datumNarozeni) || zCisla == m_datumNarozeni))
            m_datumNarozeni = zCisla;
        else if (platne(m_datumNarozeni) && m_pohlavi != 0)
            m_rodneCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_pohlavi) + m_rodneCislo.mid(6);
    } else if (m_rodneCislo.isEmpty()) {
        // Both the date and the sex are needed to form the start of the number. If either is
        // missing, both are reset.
        if (platne(m_datumNarozeni) && m_pohlavi != 0) {
            m_rodneCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_pohlavi);
        } else {
            m_datumNarozeni = InitDatumNull();
            m_pohlavi = 0;
        }
    }
    PrepocitatDuchod(true);
    return 0;
}

// Fills in the start of an empty birth number once both the date and the sex are known, so they
// can be entered in either order. A number that already has any text is not changed here.
int CBoKPracovWiz::OnNarozeniPohlavi(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                     const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    int vysledek = 0;
    if (m_rodneCislo.isEmpty() && m_pohlavi != 0 && platne(m_datumNarozeni)) {
        m_rodneCislo = ZacatekRodnehoCisla(m_datumNarozeni, m_pohlavi);
        if (CBoMzdyStroj* stroj = pracovStroj(GetKontext())) {
            const qint32 r =
                stroj->CheckRodneCislo(m_rodneCislo, &m_datumNarozeni, m_nemaRodCis != 0, 0);
            // Warnings are dropped because the number is only a beginning at this point; just an
            // error above 255 gets back to the caller.
            stroj->GetVarovani().clear();
            vysledek = r > kMaxVarovani ? r : 0;
        }
    }
    PrepocitatDuchod(true);
    return vysledek;
}

// Looks for the same personal number in the company. The result of the exchange is not tested, so
// the lookup also runs when the text did not change; an empty number is skipped, and Validate asks
// about that case.
int CBoKPracovWiz::OnOsobniCislo(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer == kSmerLoad || m_osobniCislo.isEmpty())
        return 0;
    CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>();
    CBoMzdyStroj* stroj = pracovStroj(GetKontext());
    if (!data || !stroj)
        return 0;
    const qint32 bez = stroj->GetPracovnikId() > 0 ? stroj->GetPracovnikId() : -1;
    if (data->CountPracOsobniCislo(GetKontext().GetFirmaId(), bez, m_osobniCislo) > 0)
        AddResult(kDotazOsobniCislo);
    return 0;
}

int CBoKPracovWiz::OnUtvar(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // A changed department is the month's department from now on; the form shows the second
    // box only while the month's first department differs.
    ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

// The surname is offered as the birth surname only while that is empty. Changing Novák to Dvořák
// later leaves the birth surname Novák.
int CBoKPracovWiz::OnPrijmeni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    ExchangeValue(smer, hodnota, typ, pole);
    if (smer != kSmerLoad && m_rodnePrijmeni.isEmpty())
        m_rodnePrijmeni = m_prijmeni;
    return 0;
}

int CBoKPracovWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // The address controller handles the exchange, so this controller has to be marked as modified
    // separately.
    if (smer != kSmerLoad)
        MarkModified();
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKPracovWiz::OnDuchodNarok(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Only an emptied date is recomputed, and no question is needed because nothing would be
    // overwritten. A valid typed date is left as typed.
    if (!platne(m_duchodNarok))
        PrepocitatDuchod(false);
    return 0;
}

// For controls whose values enter the claim calculation. The exchange has to come first so that
// the calculation sees the new value.
int CBoKPracovWiz::OnDuchodUdaje(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    PrepocitatDuchod(true);
    return 0;
}

int CBoKPracovWiz::OnDuchodSplnil(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    // Without the date the claim was fulfilled, the date the pension is drawn from is cleared too.
    // This goes without a question, unlike the opposite direction in OnDuchodPobira.
    if (!platne(m_duchodSplnil))
        m_duchodPobiraOd = InitDatumNull();
    return 0;
}

// Keeps the date of fulfilment in line with the date the pension is drawn from, but only with
// consent. With fulfilment on 1 May and drawing from 1 June, answer 0 moves fulfilment to 1 June;
// any other answer keeps both dates. Emptying the drawing date offers to empty the fulfilment as
// well.
int CBoKPracovWiz::OnDuchodPobira(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                  const KontrolaPole& pole)
{
    if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
        return 0;
    if (platne(m_duchodPobiraOd)) {
        if (!(m_duchodPobiraOd == m_duchodSplnil) && AskResult(kDotazSplnilPobira) == 0)
            m_duchodSplnil = m_duchodPobiraOd;
    } else if (AskResult(kDotazSplnilNezadano) == 0) {
        m_duchodSplnil = InitDatumNull();
    }
    return 0;
}

// Returns the first engine error, or 0 after queuing the warnings as questions. Questions are
// added only at the end, so a check that stops on an error leaves none behind.
int CBoKPracovWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = pracovStroj(GetKontext());
    if (!stroj)
        return 0;
    CBoMzdyStroj::PracovnikKontrola kontrola;
    kontrola.osobni_cislo = m_osobniCislo;
    kontrola.rodne_cislo = m_rodneCislo;
    kontrola.datum_narozeni = m_datumNarozeni;
    kontrola.pohlavi = m_pohlavi;
    kontrola.nema_rodcis = m_nemaRodCis != 0;
    kontrola.rodne_prijmeni = m_rodnePrijmeni;
    kontrola.prijmeni = m_prijmeni;
    kontrola.jmeno = m_jmeno;
    kontrola.duchod_nar = m_duchodNarok;
    kontrola.duchod_pob = m_duchodPobiraOd;
    kontrola.stav = m_rodinnyStav;
    kontrola.utvar = m_utvar;
    stroj->GetVarovani().clear();
    const qint32 vysledek = stroj->CheckPracovnik(true, kontrola);
    // Swapping takes the employee's warnings out and leaves the engine's list empty, so that what
    // is read after the address check comes from the address alone.
    std::vector<qint32> varovani;
    varovani.swap(stroj->GetVarovani());
    if (vysledek > kMaxVarovani)
        return vysledek;
    // An address counts as entered when the town, the house number or the street is filled; a
    // postal code alone does not start the check. An employee without an address therefore passes.
    if (!m_adresa.obec.isEmpty() || m_adresa.cisdom_hod != 0 || !m_adresa.ulice.isEmpty()) {
        const CAoAdresa* trvala = stroj->FindAdresaTrvala();
        const qint32 adresa = stroj->CheckAdresa(trvala, m_adresa.cisdom_hod, m_adresa.obec,
                                                 m_adresa.ulice, m_adresa.cisor.m_wCislo,
                                                 m_adresa.cisor.m_cPismeno, m_adresa.psc, true);
        if (adresa > kMaxVarovani) {
            stroj->GetVarovani().clear();
            return adresa;
        }
        const std::vector<qint32>& dalsi = stroj->GetVarovani();
        varovani.insert(varovani.end(), dalsi.begin(), dalsi.end());
        stroj->GetVarovani().clear();
    }
    // Placed at the front so that it is asked first. With no personal number, two employee
    // warnings and one address warning, four questions are queued in that order.
    if (m_osobniCislo.isEmpty())
        varovani.insert(varovani.begin(), kDotazBezOsobnihoCisla);
    for (const qint32 kod : varovani)
        AddResult(kod);
    return 0;
}

int CBoKPracovWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = pracovStroj(GetKontext());
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stroj || !stav)
        return 0;
    // Starting from a copy of the engine's employee keeps the values this form does not hold, such
    // as the credited years and days that ImportZapocet writes there. An empty CAoPracovnik would
    // erase them.
    CAoPracovnik p = stroj->m_pracovnik;
    p.rodne_cislo = m_rodneCislo;
    p.nema_rodcis = m_nemaRodCis ? 1 : 0;
    p.datum_narozeni = m_datumNarozeni;
    p.pohlavi = m_pohlavi;
    p.osobni_cislo = m_osobniCislo;
    p.rodne_prijmeni = m_rodnePrijmeni;
    p.prijmeni = m_prijmeni;
    p.jmeno = m_jmeno;
    p.titul_pred = m_titulPred;
    p.titul_za = m_titulZa;
    p.misto_narozeni = m_mistoNarozeni;
    p.stat_narozeni = qint16(m_statNarozeni);
    p.rodst_kod = qint16(m_rodinnyStav);
    p.obcan_kod = qint16(m_obcanstvi);
    p.prukaz_obc = m_prukaz;
    p.prukaz_pas = m_pas;
    p.cizinec_rc = m_jineRodneCislo;
    p.duchod_nar = m_duchodNarok;
    p.vychov_deti = qint16(m_deti);
    p.duchod_vyp = m_vypocetVeku;
    p.duchod_vek = qint16(m_vekNaroku);
    p.duchod_eld = m_eldp;
    p.duchod_pos = qint16(m_posun);
    p.duchod_spl = m_duchodSplnil;
    p.duchod_pob = m_duchodPobiraOd;
    p.duchod_pobn = m_duchodPobira;
    p.evid_cislo = m_identifikator;
    p.duchod_kod = qint16(m_druhDuchodu);
    p.zdrav_kod = qint16(m_zdravStav);
    p.zpsst_kod = qint16(m_ozp);
    p.osamel_ziv = m_osamely;
    p.dovjenodpr = m_dovolenaOdpr;

    // A new employee gets the month's assignment items once; afterwards they are changed.
    const bool novy =
        stroj->GetPracovnikId() == -1 && pracovZarazeni(stroj->m_mesic, kPolozkaUtvar) == nullptr;
    // Insertion needs an employee with id -1 and no department item in the month yet; it also gets
    // the code of the current period. In other cases the update is used, so a repeated Save does
    // not insert the items twice.
    const qint32 vysledek =
        novy ? stroj->InsertPracovnik(false, p, m_rodinnyStav, GetObdobiKod(stav->GetAktualni()),
                                      m_utvar, quint32(m_zdroj), m_stred, m_cinnost,
                                      quint32(m_zakazka))
             : stroj->UpdatePracovnik(false, p, m_rodinnyStav, m_utvar, quint32(m_zdroj), m_stred,
                                      m_cinnost, quint32(m_zakazka));
    // The address is stored only after the employee was accepted. Any result other than 0 stops
    // here, not just those above 255.
    if (vysledek != 0)
        return vysledek;

    // This can change m_adresa, so it has to run before the address values are passed on in either
    // branch below.
    m_adresa.OdvoditTypCislaDomu();
    const CAoKSrazkaAData& a = m_adresa;
    // An existing permanent address is overwritten with whatever the form holds, even an empty
    // town. The test for the town applies only to adding a new address.
    if (CAoAdresa* trvala = stroj->FindAdresaTrvala()) {
        return stroj->SetAdresa(*trvala, a.stat_kod, a.obec, a.cast_obce, a.cisdom_hod,
                                a.cisdom_typ, a.ulice, a.cisor.m_wCislo, a.cisor.m_cPismeno, a.psc,
                                a.nazev_posty, true, false);
    }
    if (a.obec.isEmpty())
        return 0;
    qint32 id = 0;
    return stroj->AddAdresa(id, a.stat_kod, a.obec, a.cast_obce, a.cisdom_hod, a.cisdom_typ,
                            a.ulice, a.cisor.m_wCislo, a.cisor.m_cPismeno, a.psc, a.nazev_posty,
                            true, false);
}

// Returns 1 for a control that belongs to this form or its address part and 0 for an unknown one.
// The address controller is asked first and keeps its own controls to itself.
int CBoKPracovWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (m_adresaWiz.SetupControl(okno, controlId, typ))
        return 1;
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has entries is not filled again, so a later change of the department or
    // the flags does not rebuild it.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return prvek ? 1 : 0;
    KontrolaPrvekSink sink(*prvek);
    CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>();
    const CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    const qint32 firma = stav ? GetKontext().GetFirmaId() : 0;
    // Without data access the list stays empty, but the control still counts as handled.
    const auto ciselnik = [&](quint8 druh) {
        if (data)
            data->FillComboUzivCiselnik(&sink, firma, druh);
        return 1;
    };
    switch (controlId) {
    case kIdPohlavi:
        AddComboItemTextWord(&sink, QStringLiteral("Muž"), 1);
        AddComboItemTextWord(&sink, QStringLiteral("Žena"), 2);
        return 1;
    case kIdVypocetVeku:
        // The stored values matter to PrepocitatDuchod: 0 lets the calculation work without the
        // typed age, 1 and 2 keep it, and 2 also updates the date without asking.
        AddComboItemTextWord(&sink, QStringLiteral("dat.narození,vych.děti + posun"), 0);
        AddComboItemTextWord(&sink, QStringLiteral("věk nároku + posun"), 1);
        AddComboItemTextWord(&sink, QStringLiteral("datum nároku - zadáno"), 2);
        return 1;
    case kIdStatNarozeni:
    case kIdObcanstvi:
        return ciselnik(kDruhStat);
    case kIdRodinnyStav:
        return ciselnik(kDruhRodinnyStav);
    case kIdDruhDuchodu:
        return ciselnik(kDruhDuchod);
    case kIdZdravStav:
        return ciselnik(kDruhZdravStav);
    case kIdOzp:
        return ciselnik(kDruhOzp);
    case kIdZdroj:
    case kIdStred:
    case kIdCinnost:
    case kIdZakazka: {
        // Entry 0 matches the value ClearOsobni sets, so an unassigned employee shows this text.
        // It is added before the data test and is there even without data access.
        AddComboItemTextLong(&sink, QStringLiteral("<nezadáno>"), 0);
        if (!data)
            return 1;
        if (controlId == kIdZdroj)
            data->FillComboZdroj(&sink, firma, m_zdroj);
        else if (controlId == kIdStred)
            data->FillComboStred(&sink, firma, m_stred);
        else if (controlId == kIdCinnost)
            data->FillComboCinnost(&sink, firma, m_cinnost);
        else
            data->FillComboZakazka(&sink, firma, m_zakazka);
        return 1;
    }
    case kIdUtvar: {
        if (!data || !stav)
            return 1;
        const qint32 uzivatel = stav->GetUzivatelRef().GetId();
        // Between closings an employee who already has a department gets the list limited by
        // department group; otherwise the general list for the user is offered.
        if (m_meziUzaverkami && m_utvar != 0)
            data->FillComboUtvarSkupina(&sink, firma, uzivatel, m_utvar,
                                        stav->IsUtvarSkupina1(m_utvar));
        else
            data->FillComboUtvar(&sink, firma, uzivatel, m_utvar);
        // The filled list may lack the employee's present department. It is added so that the
        // control can show it and does not lose the value.
        if (m_utvar != 0 && !prvek->m_data.contains(m_utvar))
            AddComboItemTextLong(&sink, data->GetUtvarText(m_utvar), m_utvar);
        // When m_krok is set and only one department is on offer, it is preselected. With two or
        // more entries the choice is left to the user.
        if (m_krok && m_utvar == 0 && prvek->m_data.size() == 1)
            m_utvar = prvek->m_data.first();
        return 1;
    }
    default:
        return 0;
    }
}

void CBoKPracovWiz::GetMessageText(QString& text, int kod, const QString& argument) const
{
    // This one message names the company, so the caller's argument is replaced by the company
    // name. Without a time state the argument is used as given.
    if (kod == kDuplicitaRodnePrijmeni && GetKontext().GetCasovyStav()) {
        CAoKontrolaData::GetMessageText(text, kod, GetKontext().GetCasovyStav()->GetFirmaNazev());
        return;
    }
    CAoKontrolaData::GetMessageText(text, kod, argument);
}

// Takes over the fields of an exchange record by their position, without the engine checks,
// questions or pension recalculation of the change handlers. Fields 16 to 18 are read by
// ImportZapocet.
void CBoKPracovWiz::LoadFromVeta(const CAoVeta& veta, const CAoImportParam* param)
{
    const CBoFormKontext& k = GetKontext();
    // A filled birth number clears the "no birth number" mark and supplies the date and sex, as
    // typing it would. An empty field leaves the mark, the date and the sex alone.
    if (GetVetaPoleText(m_rodneCislo, veta, 3, param) && !m_rodneCislo.isEmpty()) {
        m_nemaRodCis = 0;
        const COleDateTime narozeni = DatumFromRodneCislo(m_rodneCislo);
        if (platne(narozeni))
            m_datumNarozeni = narozeni;
        if (m_rodneCislo.size() > 5)
            m_pohlavi = PohlaviZRodnehoCisla(m_rodneCislo);
    }
    GetVetaPoleText(m_rodnePrijmeni, veta, 4, param);
    QString nazev;
    // A department name that is not found leaves the present department in place. The centre,
    // activity and order below take the lookup's result directly.
    if (GetVetaPoleText(nazev, veta, 5, param) && !nazev.isEmpty())
        if (const qint32 id = FindUtvarPodleNazvu(k, nazev); id != 0)
            m_utvar = id;
    if (GetVetaPoleText(nazev, veta, 6, param))
        m_stred = FindObjektPodleNazvu(k, 100, nazev);
    if (GetVetaPoleText(nazev, veta, 7, param))
        m_cinnost = FindObjektPodleNazvu(k, 101, nazev);
    if (GetVetaPoleText(nazev, veta, 8, param))
        m_zakazka = FindObjektPodleNazvu(k, 102, nazev);
    GetVetaPoleText(m_prijmeni, veta, 9, param);
    GetVetaPoleText(m_jmeno, veta, 10, param);
    GetVetaPoleText(m_titulPred, veta, 11, param);
    GetVetaPoleText(m_titulZa, veta, 12, param);
    GetVetaPoleText(m_mistoNarozeni, veta, 14, param);
    GetVetaPoleCiselnik(k, m_rodinnyStav, veta, 15, param, kDruhRodinnyStav);
    // The permanent address, fields 19 to 27.
    CAoKSrazkaAData& a = m_adresa;
    GetVetaPoleText(a.obec, veta, 19, param);
    GetVetaPoleText(a.cast_obce, veta, 20, param);
    GetVetaPoleWord(a.cisdom_hod, veta, 21, param, 0);
    GetVetaPoleByte(a.cisdom_typ, veta, 22, param, 1);
    GetVetaPoleText(a.ulice, veta, 23, param);
    GetVetaPoleText(a.psc, veta, 24, param);
    GetVetaPoleText(a.nazev_posty, veta, 25, param);
    QString orient;
    // Empty text stores a blank number and so clears the old one. Text that cannot be parsed
    // leaves the previous number.
    if (GetVetaPoleText(orient, veta, 26, param)) {
        CAoCisloOrient cislo;
        if (orient.isEmpty() || ParseCisloOrient(orient, cislo))
            a.cisor = cislo;
    }
    GetVetaPoleCiselnik(k, a.stat_kod, veta, 27, param, kDruhStat);
    // Has to follow the reading of field 22, from which the type comes.
    a.m_bEvidencni = a.cisdom_typ == 2 ? 1 : 0;
    GetVetaPoleWord(m_deti, veta, 28, param, 0);
    GetVetaPoleDatum(m_duchodPobiraOd, veta, 29, param, InitDatumNull());
    GetVetaPoleCiselnik(k, m_druhDuchodu, veta, 30, param, kDruhDuchod);
    GetVetaPoleCiselnik(k, m_zdravStav, veta, 31, param, kDruhZdravStav);
    GetVetaPoleCiselnik(k, m_obcanstvi, veta, 32, param, kDruhStat);
    GetVetaPoleText(m_prukaz, veta, 33, param);
    GetVetaPoleText(m_pas, veta, 34, param);
    GetVetaPoleText(m_jineRodneCislo, veta, 35, param);
    GetVetaPoleCiselnik(k, m_statNarozeni, veta, 36, param, kDruhStat);
}

// Writes straight into the engine's employee because the form has no members for these values.
// Save copies that employee before changing it, so values imported before Save are stored with the
// rest.
void CBoKPracovWiz::ImportZapocet(CBoMzdyStroj& stroj, const CAoVeta& veta)
{
    CAoPracovnik& p = stroj.m_pracovnik;
    GetVetaPoleByte(p.zapocet_roku, veta, 16, nullptr, 0);
    GetVetaPoleShort(p.zapocet_dnu, veta, 17, nullptr, 0);
    GetVetaPoleDatum(p.zapocet_datum, veta, 18, nullptr, InitDatumNull());
}
