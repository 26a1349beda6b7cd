// The 2009 interval engine's state and the loading of a stored absence into it.

#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/absence/CBoInterval09Vazby.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/VazbaKontextu.h"

#include <optional>

namespace {

constexpr qint32 kInterval09Init = 15243; // "Neuspěšná inicializace třídy CBoInterval07!"

bool Interval09StavPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

bool Interval09StavNemoc(quint8 metoda)
{
    return metoda == Vypocet::INT_DAV07_MINZK || metoda == Vypocet::INT_KAR07_MINZK ||
           metoda == Vypocet::INT_NUR07_MINZK;
}

// Relations with these pay-law codes have no entitlement to the hour pair of the compensation.
bool Interval09StavNarok(const CBoPomerMes* pomerMes)
{
    // A missing relation month or relation counts as no entitlement.
    const CAoPracPomerS* pomer = pomerMes ? pomerMes->GetPomer() : nullptr;
    if (!pomer)
        return false;
    const quint8 k = pomer->GetPlatovyZakon();
    return k != 6 && k != 7 && k != 9 && k != 10;
}

} // namespace

CBoInterval09::CBoInterval09()
{
    Reset();
}

CBoInterval09::~CBoInterval09() = default;

// Returns the object to the unbound state. The month, relation and item come from outside through
// Init; their pointers are only dropped here, and nothing they point to is changed.
void CBoInterval09::Reset()
{
    m_jenCteni = 0;
    m_kod = 0;
    m_pracMes = nullptr;
    m_pomerMes = nullptr;
    m_neprit = nullptr;
    m_cisloObj = 0;
    m_pomerNarok = 0;
    m_prumer = -1;
    // Both neighbouring parts are built with a pointer back to this interval.
    m_predchozi = CAoIntervalCast(this);
    m_nasledujici = CAoIntervalCast(this);
    m_kolizeOd = InitDatumNull();
    m_kolizeDo = InitDatumNull();
    for (qint16& c : m_casyDne)
        c = 0;
    m_volnaCisla.clear();
    ClearUdaje();
}

// Without a context the method is 0, so callers can compare it without testing for the context
// themselves.
quint8 CBoInterval09::GetMetoda(quint16 kodSlozky) const
{
    const CBoMesicKontext* kontext = FindKontext();
    return kontext ? GetKontext().GetSlozkyStav().GetVypocet(kodSlozky) : quint8(0);
}

quint8 CBoInterval09::GetMetoda() const
{
    return GetMetoda(m_kod);
}

// An interval not bound to a month gives a default period.
CAoObdobi CBoInterval09::GetMesic() const
{
    return m_pracMes ? m_pracMes->GetObdobi() : CAoObdobi();
}

// Prefers the worker's month, then the relation's, and only for an unbound interval the context
// offered by VazbaKontextu. The first pointer that is set decides, even if it yields null.
const CBoMesicKontext* CBoInterval09::FindKontext() const
{
    if (m_pracMes)
        return m_pracMes->FindKontext();
    if (m_pomerMes)
        return m_pomerMes->FindKontext();
    return VazbaKontextu().FindKontext();
}

// Without a context the period does not count as past, so the upper month limit in the setters
// does not apply.
bool CBoInterval09::IsMinulost() const
{
    const CBoMesicKontext* kontext = FindKontext();
    return kontext && kontext->IsMinuleObdobi();
}

// Binds the interval to a month, a relation and possibly a stored item, then loads by method. A
// refused call returns 15243 and leaves the object reset, with nothing of its former content.
qint32 CBoInterval09::Init(quint16 kodIntervalu, CBoPracMes* pracMes, CBoPomerMes* pomerMes,
                           CBoNeprS* neprit)
{
    Reset();
    // Reset has just dropped the month and the relation, so this lookup goes through VazbaKontextu
    // and not through `pracMes`.
    const quint8 metoda = GetMetoda(kodIntervalu);
    // Codes 2300 to 2399 are accepted whatever their method; codes outside that range only with
    // one of the two methods named here.
    const bool kod09 = (kodIntervalu >= 2300 && kodIntervalu <= 2399) ||
                       metoda == Vypocet::INT_NES07_MINZK || metoda == Vypocet::INT_ZTR07_MINZK;
    if (!kod09 || !pracMes || !pomerMes)
        return kInterval09Init;
    // The code and pointers must be in place before the loading below, which reads the method, the
    // month and the relation's items through them.
    m_kod = kodIntervalu;
    m_pracMes = pracMes;
    m_pomerMes = pomerMes;
    m_neprit = neprit;
    m_cisloObj = neprit ? static_cast<qint16>(neprit->GetCisloObj()) : qint16(0);
    m_prumer = -1;
    // The hour pair is read while loading, so the entitlement must be known before it.
    m_pomerNarok = Interval09StavNarok(pomerMes) ? 1 : 0;
    switch (metoda) {
    case Vypocet::INT_OCR07_MINZK:
        NactiOcr();
        break;
    case Vypocet::INT_MAT07_MINZK:
        NactiMat();
        break;
    case Vypocet::INT_NES07_MINZK:
    case Vypocet::INT_DAV07_MINZK:
    case Vypocet::INT_KAR07_MINZK:
    case Vypocet::INT_NUR07_MINZK:
        NactiNemoc();
        break;
    // An accepted code with another method succeeds too, but loads nothing and stays with cleared
    // data.
    default:
        break;
    }
    return 0;
}

// Sets the average that limits the hourly compensation in SetNahradaHod and Kontrola; -1, when no
// wage record is found, switches that limit off. The following absence is looked up only if
// editable parts were loaded, not for a new or read-only interval.
void CBoInterval09::NactiNemoc()
{
    const CBoMzdaS* plat = m_pomerMes->FindMzdaPlat(false, nullptr, GetMesic(), false);
    m_prumer = plat ? plat->hodnota : -1;
    if (NactiCasti(true))
        Interval09Vazby::NajdiNasledujici(*this);
}

void CBoInterval09::NactiOcr()
{
    if (NactiCasti(false))
        Interval09Vazby::NajdiNasledujici(*this);
}

void CBoInterval09::NactiMat()
{
    if (!NactiCasti(false))
        return;
    const COleDateTime porod = GetDatumPorodu();
    // A date before this month is dropped first, so that the next step can replace it with the one
    // carried by the preceding part.
    if (m_datumPorodu != 0 && Interval09StavPlatne(porod) && IsDatumBeforeObdobi(porod, GetMesic()))
        m_datumPorodu = 0;
    // The signed comparison rejects both 0 and 0xFFFFFFFF, the two marks of a missing date.
    if (m_datumPorodu == 0 && static_cast<qint32>(m_predchozi.dokladDatum) > 0)
        m_datumPorodu = m_predchozi.dokladDatum;
    Interval09Vazby::NajdiNasledujici(*this);
}

// Loads the absence in one of three ways: a new interval when there is no item, a single read-only
// item when GetOdkud is not 0, or all the month's items of the same case joined into one editable
// interval. Only the last returns true, which tells the callers to go on and look for neighbours.
bool CBoInterval09::NactiCasti(bool nemoc)
{
    if (!m_neprit) {
        m_jenCteni = 0;
        InitNovy(IsMinulyMesic(*m_pracMes));
        return false;
    }
    if (m_neprit->GetOdkud() != 0) {
        m_jenCteni = 1;
        NactiPolozku(*m_neprit);
        return false;
    }
    m_jenCteni = 0;
    const CAoObdobi mesic = GetMesic();
    const CBoNeprS* posledni = nullptr;
    // The first matching item supplies the start and the last one the end, so the result depends
    // on the list being in date order.
    for (const CBoNeprS& polozka : m_pomerMes->m_neprit) {
        if (IsDatumBeforeObdobi(polozka.zacatek, mesic) || IsCiziPolozka(polozka))
            continue;
        // Must come before NactiPrvniCast, which chooses the fields to read by the method of
        // m_kod.
        if (nemoc)
            PrevezmiKod(polozka);
        if (!posledni)
            NactiPrvniCast(polozka);
        else
            PridejCast(polozka);
        posledni = &polozka;
    }
    if (!posledni) {
        // The absence the interval was opened on lies outside the month: nothing to edit here
        // but a new interval.
        InitNovy(IsMinulyMesic(*m_pracMes));
        return false;
    }
    m_konec = posledni->konec;
    const bool jednodenni = IsDatumEqual(posledni->zacatek, posledni->konec);
    // A one-day last part may hold its minutes as first-day minutes: minzac 240 with minkon -1
    // gives m_minKon 240. For longer parts the last-day minutes are taken directly.
    if (jednodenni && posledni->minzac != -1 && posledni->minkon == -1)
        m_minKon = posledni->minzac;
    else if (!jednodenni)
        m_minKon = posledni->minkon;
    // The result is not used here: a stored absence is loaded even if it collides, and Kontrola
    // reports the collision later.
    KontrolaKolize(m_zacatek, m_konec);
    Interval09Vazby::NastavCasDne(*this);
    // Spans from the first start to the last end, both included: parts from the 3rd to the 5th and
    // from the 8th to the 10th give 8 days, gap included.
    m_kalDny = static_cast<quint16>(GetRozdilDnu(m_konec, m_zacatek) + 1);
    Interval09Vazby::SpoctiMesic(*this);
    Interval09Vazby::NajdiPredchozi(*this);
    return true;
}

// Tells whether an item belongs to another case and must be left out. Normally both the code and
// the case number have to match.
bool CBoInterval09::IsCiziPolozka(const CBoNeprS& polozka) const
{
    const quint8 metoda = GetMetoda(polozka.GetKod());
    const bool stejnyPripad =
        polozka.GetKod() == m_kod && polozka.GetCisloObj() == static_cast<quint16>(m_cisloObj);
    if (Interval09StavNemoc(metoda)) {
        // An interval opened under INT_NES07_MINZK takes sickness items with another code too, as
        // long as the case number agrees; PrevezmiKod then adopts that code.
        if (GetMetoda() == Vypocet::INT_NES07_MINZK)
            return polozka.GetCisloObj() != static_cast<quint16>(m_cisloObj);
        return !stejnyPripad;
    }
    if (metoda == Vypocet::INT_OCR07_MINZK || metoda == Vypocet::INT_MAT07_MINZK)
        return !stejnyPripad;
    return true;
}

// Moves an interval opened under INT_NES07_MINZK to the code of the first item of its case that
// has a different method. From then on GetMetoda() follows the new code, and IsCiziPolozka demands
// that very code of the remaining items.
bool CBoInterval09::PrevezmiKod(const CBoNeprS& polozka)
{
    if (polozka.GetCisloObj() != static_cast<quint16>(m_cisloObj))
        return false;
    if (GetMetoda(polozka.GetKod()) == Vypocet::INT_NES07_MINZK)
        return true;
    if (GetMetoda() == Vypocet::INT_NES07_MINZK)
        m_kod = polozka.GetKod();
    return false;
}

namespace {

// The fields that every load of an item sets the same way.
void Interval09StavPolozka(CBoInterval09& i, const CBoNeprS& p)
{
    // Flag bits switch single values on. The entered amounts are copied only if their bit is set;
    // otherwise the field keeps what Reset gave it, so the flag must be read before the amount.
    const quint16 f = p.GetPriznaky();
    i.m_zacatek = p.zacatek;
    i.m_minZac = p.minzac;
    i.m_konec = p.konec;
    i.m_minKon = p.minkon;
    i.m_predKalDny = static_cast<quint16>(p.predkal_dny);
    i.m_predPracDny = static_cast<quint16>(p.predprac_dny);
    i.m_pracDny = p.prac_dny;
    i.m_nenavazuje = (f & 0x0002) ? 1 : 0;
    i.m_priznak4 = (f & 0x0004) ? 1 : 0;
    i.m_neplatitNahradu = (f & 0x0010) ? 1 : 0;
    i.m_vydelekZadan = (f & 0x0020) ? 1 : 0;
    // The whole part and the fraction are joined in hundredths: zapvyd 250 with zapdes 5000 gives
    // 25050. A negative whole part means unknown and is stored as -1.
    if (i.m_vydelekZadan)
        i.m_vydelek = p.zapvyd < 0 ? -1 : p.zapvyd * 100 + p.zapdes / 100;
    i.m_nevylouceno = (f & 0x0040) ? 1 : 0;
    i.m_osamely = (f & 0x0100) ? 1 : 0;
    i.m_nahradaCelkemZadana = (f & 0x0200) ? 1 : 0;
    if (i.m_nahradaCelkemZadana)
        i.m_nahradaCelkem = p.GetSazbaMes();
    i.m_nahradaHodZadana = (f & 0x0400) ? 1 : 0;
    if (i.m_nahradaHodZadana)
        i.m_nahradaHod = p.GetSazbaHod();
    // Only ever switched on here, as in PridejCast, so one marked part is enough to mark the whole
    // interval.
    if (f & 0x4000)
        i.m_hlaseniK = 1;
    i.m_dokladAuto = (p.GetInfoAuto() & 0x0001) ? 1 : 0;
    i.m_prvniDenNepocitan = (p.GetInfoAuto() & 0x0002) ? 1 : 0;
    i.m_novyPripad = (p.infstatis & 0x0001) ? 1 : 0;
    i.m_dokladCislo = static_cast<quint32>(p.doklad_cislo);
    i.m_rozhodnuti = p.doklad_list;
    i.m_zdroj = static_cast<qint32>(p.GetCisloZdroj());
    i.m_stredisko = p.GetCisloStred();
    i.m_cinnost = p.GetCisloCinnost();
    i.m_zakazka = static_cast<qint32>(p.GetCisloZakazka());
    i.m_priznak100 = 0;
}

// The pair lies in doklad_mater, the same field that holds the birth date under INT_MAT07_MINZK.
// Callers must therefore check the method before calling this.
void Interval09StavHodiny(CBoInterval09& i, const CBoNeprS& p)
{
    if (p.GetPriznaky() & 0x1000) {
        i.m_hodinyZadany = 1;
        i.m_hodinyNahrady = p.doklad_mater;
    }
}

} // namespace

// Takes the shared fields from the first item and starts the list of parts anew. The end and day
// count are provisional; NactiCasti sets them once the last item is known.
void CBoInterval09::NactiPrvniCast(const CBoNeprS& polozka)
{
    Interval09StavPolozka(*this, polozka);
    m_casZacPovolen = 0;
    m_casKonPovolen = 0;
    m_kalDny = 0;
    const quint8 metoda = GetMetoda();
    // Bit 0x0008 means different things by method: for sickness it says that m_druh was entered,
    // with bit 0x0800 choosing 1 over 2; for INT_OCR07_MINZK it says that the rate was.
    const bool f8 = (polozka.GetPriznaky() & 0x0008) != 0;
    // Read as a signed number this is -1, which GetDatumPorodu treats as no date; only
    // INT_MAT07_MINZK replaces it.
    m_datumPorodu = 0xFFFFFFFFu;
    if (Interval09StavNemoc(metoda)) {
        if (f8) {
            m_druhZadan = 1;
            m_druh = (polozka.GetPriznaky() & 0x0800) ? 1 : 2;
        }
        if (m_pomerNarok || m_jenCteni)
            Interval09StavHodiny(*this, polozka);
    } else if (metoda == Vypocet::INT_OCR07_MINZK) {
        if (f8) {
            m_sazbaZadana = 1;
            m_sazba = static_cast<quint32>(polozka.GetSazba());
        }
    } else if (metoda == Vypocet::INT_MAT07_MINZK) {
        m_datumPorodu = static_cast<quint32>(polozka.doklad_mater);
    }
    KontrolaKolize(m_zacatek, m_konec);
    m_casti.clear();
    // An item starting after the month still supplies the interval's fields but gets no entry
    // among the parts.
    if (!IsDatumAfterObdobi(polozka.zacatek, GetMesic())) {
        CAoIntervalCast cast(this);
        cast.NaplnZPolozky(*this, polozka);
        m_casti.push_back(cast);
    }
}

// Adds a further item of the same case, joining it to the last part when IsStejna allows it.
void CBoInterval09::PridejCast(const CBoNeprS& polozka)
{
    if (polozka.GetPriznaky() & 0x4000)
        m_hlaseniK = 1;
    // Added before the month test, so the working days of items beyond the month count in the
    // total as well.
    m_pracDny = static_cast<qint16>(m_pracDny + polozka.prac_dny);
    if (IsDatumAfterObdobi(polozka.zacatek, GetMesic()))
        return;
    if (!m_casti.empty() && m_casti.back().IsStejna(polozka)) {
        CAoIntervalCast& cast = m_casti.back();
        cast.konec = polozka.konec;
        cast.minKon = polozka.minkon;
        // Joining moves only the end, so the length is counted again: a part from the 3rd to the
        // 5th extended to the 9th has 7 days.
        cast.kalDny = static_cast<qint16>(GetRozdilDnu(cast.konec, cast.zacatek) + 1);
        return;
    }
    CAoIntervalCast cast(this);
    cast.NaplnZPolozky(*this, polozka);
    m_casti.push_back(cast);
}

// Loads one item as it stands for a read-only interval. No other items are joined and no
// neighbours are sought, so the month figures and both neighbours are cleared.
void CBoInterval09::NactiPolozku(const CBoNeprS& polozka)
{
    Interval09StavPolozka(*this, polozka);
    // There is no editing here: whether part of a day is allowed follows just from whether the
    // item has minutes.
    m_casZacPovolen = polozka.minzac != -1 ? 1 : 0;
    m_casKonPovolen = polozka.minkon != -1 ? 1 : 0;
    m_kalDny = static_cast<quint16>(GetRozdilDnu(m_konec, m_zacatek) + 1);
    if (polozka.GetPriznaky() & 0x0008) {
        m_sazbaZadana = 1;
        m_sazba = static_cast<quint32>(polozka.GetSazba());
    }
    const quint8 metoda = GetMetoda();
    m_datumPorodu = 0xFFFFFFFFu;
    if (metoda == Vypocet::INT_MAT07_MINZK)
        m_datumPorodu = static_cast<quint32>(polozka.doklad_mater);
    else if (Interval09StavNemoc(metoda))
        Interval09StavHodiny(*this, polozka);
    m_mesicOd = InitDatumNull();
    m_mesicDo = InitDatumNull();
    m_mesicPracDny = 0;
    m_predchozi.ClearVse();
    m_nasledujici.ClearVse();
    m_casti.clear();
    CAoIntervalCast cast(this);
    cast.NaplnZPolozky(*this, polozka);
    m_casti.push_back(cast);
}

// Clears what the user enters or the loading derives, but keeps the code, month, relation, item,
// average and read-only flag. InitNovy relies on this to start a new absence in the same binding.
void CBoInterval09::ClearUdaje()
{
    m_zacatek = InitDatumNull();
    m_konec = InitDatumNull();
    // -1 stands for a whole day absent; 0 would mean no absence minutes on that day.
    m_minZac = -1;
    m_minKon = -1;
    m_kalDny = 0;
    m_predKalDny = 0;
    m_predPracDny = 0;
    m_pracDny = 0;
    m_casZacPovolen = 0;
    m_casKonPovolen = 0;
    m_nenavazuje = 0;
    m_priznak4 = 0;
    m_sazbaZadana = 0;
    m_sazba = 0xFFFFFFFFu;
    m_druhZadan = 0;
    m_druh = -1;
    m_priznak100 = 0;
    m_nevylouceno = 0;
    m_prvniDenNepocitan = 0;
    m_neplatitNahradu = 0;
    m_nahradaCelkemZadana = 0;
    m_nahradaCelkem = 0;
    m_nahradaHodZadana = 0;
    m_nahradaHod = 0;
    m_hodinyZadany = 0;
    m_hodinyNahrady = 0;
    m_vydelekZadan = 0;
    m_vydelek = 0;
    m_osamely = 0;
    m_dokladAuto = 0;
    m_dokladCislo = 0xFFFFFFFFu;
    m_rozhodnuti.clear();
    m_zdroj = 0;
    m_stredisko = 0;
    m_cinnost = 0;
    m_zakazka = 0;
    m_hlaseniK = 0;
    m_novyPripad = 0;
    m_bezPredchozihoPorodu = 0;
    m_datumPorodu = 0;
    m_mesicOd = InitDatumNull();
    m_mesicDo = InitDatumNull();
    m_mesicPracDny = 0;
    m_predchozi.ClearVse();
    m_nasledujici.ClearVse();
    m_casti.clear();
}

// Clearing comes first, as the defaults set by NastavVychozi would otherwise be wiped out again.
void CBoInterval09::InitNovy(bool minuly)
{
    ClearUdaje();
    NastavVychozi(minuly);
}

void CBoInterval09::NastavVychozi(bool minuly)
{
    const quint8 metoda = GetMetoda();
    if (metoda == Vypocet::INT_OCR07_MINZK) {
        m_nenavazuje = 1;
        const CBoMesicKontext* kontext = FindKontext();
        // Preset from the worker's record; without a context it stays 0. SetOsamely can change it,
        // and Kontrola uses it to choose the day limit.
        m_osamely =
            (kontext && kontext->GetCasovyStav().GetMzdyStrojRef().m_pracovnik.osamel_ziv != 0) ? 1
                                                                                                : 0;
    } else if (metoda == Vypocet::INT_MAT07_MINZK) {
        // A preset length lets SetZacatek fill in the end at once: a start on 1 March gives 12
        // September, 195 days later. In a past month the count stays 0 and the end has to be
        // entered.
        if (m_pracMes && !minuly)
            m_kalDny = 196;
    } else if (Interval09StavNemoc(metoda)) {
        m_pomerNarok = Interval09StavNarok(m_pomerMes) ? 1 : 0;
    }
}

COleDateTime CBoInterval09::GetDatumPorodu() const
{
    // Read as signed, both 0 and 0xFFFFFFFF fall under the test below and give a null date.
    const qint32 slovo = static_cast<qint32>(m_datumPorodu);
    if (slovo <= 0)
        return InitDatumNull();
    return InitDatumFromInt(slovo);
}

// Joins this interval with its predecessor into one part: the end stays, while the start, the
// first-day minutes and the first-day times come from the predecessor, whose working days are
// added. A predecessor from the 1st to the 4th before an interval from the 5th to the 9th gives
// the 1st to the 9th.
void CBoInterval09::GetCelyInterval(CAoIntervalCast& cast) const
{
    cast = CAoIntervalCast(const_cast<CBoInterval09*>(this));
    cast.NaplnZIntervalu(*this);
    if (m_predchozi.IsPlatna()) {
        const qint16 dvojice[2] = {m_predchozi.casyDne[0], m_predchozi.casyDne[1]};
        cast.SetZacatek(m_predchozi.zacatek, m_predchozi.minZac, dvojice);
        cast.PridejPracDny(m_predchozi.pracDny);
    }
}

// Sums up the chain of absences for its continuation: the earliest start, the working days so far,
// the birth date and the day times. Without a valid start the result is returned before the
// counters are filled.
CBoInterval09::Pokracovani CBoInterval09::GetPokracovani() const
{
    Pokracovani p;
    p.zacatek = m_zacatek;
    qint32 dny = m_mesicPracDny;
    quint16 prvniDen[2] = {quint16(m_casyDne[0]), quint16(m_casyDne[1])};
    if (m_predchozi.IsPlatna() && m_pomerMes) {
        p.zacatek = m_predchozi.zacatek;
        prvniDen[0] = quint16(m_predchozi.casyDne[0]);
        prvniDen[1] = quint16(m_predchozi.casyDne[1]);
        // The preceding run may begin with the absence carried from the month before, whose
        // working days that month counted; the days of this month are counted here.
        COleDateTime odTady = m_predchozi.zacatek;
        const std::optional<CBoNeprS>& navaz = m_pomerMes->m_pNavazNepr;
        // The carried absence counts only if it has the same code and opens the preceding run. If
        // it brings 12 working days, the rest of the run has 8 and this month's interval 5, the
        // total is 25.
        if (navaz && navaz->kod == m_kod && IsDatumEqual(navaz->zacatek, m_predchozi.zacatek)) {
            dny += navaz->prac_dny;
            // The carried absence keeps its chain's first-day minutes in its activity word.
            prvniDen[0] = quint16(quint32(navaz->cislo_cinnost) & 0xFFFF);
            prvniDen[1] = quint16(quint32(navaz->cislo_cinnost) >> 16);
            odTady = PlusDny(navaz->konec, 1);
        }
        // Skipped when the preceding run ends within the carried absence, since no day of it is
        // left to count.
        if (!(odTady > m_predchozi.konec))
            dny += m_pomerMes->GetPocetPracDnu(odTady, m_predchozi.konec, m_kod);
    }
    if (!Interval09StavPlatne(p.zacatek))
        return p;
    p.znacka = 0;
    p.pracDny = quint16(dny);
    p.mater = static_cast<qint32>(m_datumPorodu);
    p.citace[0] = prvniDen[0];
    p.citace[1] = prvniDen[1];
    // The last day's minutes belong to the chain only when the interval ends in its first
    // month; a chain carried on ends with a whole day.
    if (Interval09StavPlatne(m_konec) && IsDatumEqual(m_konec, m_mesicDo)) {
        p.citace[2] = quint16(m_casyDne[2]);
        p.citace[3] = quint16(m_casyDne[3]);
    }
    return p;
}
