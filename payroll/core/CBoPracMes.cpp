/*
 * Holds one employee's month as a list of relation months beside separate item lists, and routes
 * loaded rows into them: by code group for the employee's own items, by relation number for wages,
 * absences and working times. Copying, moving and clearing must respect that the participation
 * entries point into the relation months, so those entries are dropped before the months are
 * replaced. An engine set on the month is passed down to its relation months, and again whenever
 * that list is replaced. Look-ups of assignments read only items of origin 0, while the removal of
 * carried-over items takes origins 1 to 12 and leaves origin 0 alone.
 */
#include "payroll/core/CBoPracMes.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "platform/COleDateTimeInline.h"

#include <iterator>
#include <utility>

namespace {

constexpr quint16 kPracMesUtvar = 6100;
constexpr quint16 kPracMesUcetnictvi = 6101;
constexpr quint16 kPracMesUvazek = 6000;
// This mask and the next are bits of `informace` on item 6100, not item codes like the three
// constants above.
constexpr quint16 kPracMesUtvarCislem = 0x0200;
constexpr quint16 kPracMesUtvarSkupina1 = 0x4000;

// The first own item of the code: the walk stops at the first item of another origin.
template <class List> auto pracMesVlastniPolozka(List& polozky, quint16 kod)
{
    // This relies on the list order placing origin 0 before the other origins; an own item
    // standing behind a foreign one would not be found.
    for (auto& polozka : polozky) {
        if (polozka.odkud != 0)
            break;
        if (polozka.kod == kod)
            return &polozka;
    }
    // The cast gives the null the same pointer type as `&polozka`, const for a const list, because
    // `auto` must deduce one return type from both returns.
    return static_cast<decltype(&*polozky.begin())>(nullptr);
}

// Lets the callers hand out four values without testing the item first: a null item gives four
// zeros, and the returned pointer tells a missing item from one whose numbers are really 0.
const CBoMzdaS* pracMesCislaNakladu(const CBoMzdaS* polozka, quint32& zdroj, qint32& stred,
                                    qint32& cinnost, quint32& zakazka)
{
    zdroj = polozka ? polozka->cislo_zdroj : 0;
    stred = polozka ? polozka->cislo_stred : 0;
    cinnost = polozka ? polozka->cislo_cinnost : 0;
    zakazka = polozka ? polozka->cislo_zakazka : 0;
    return polozka;
}

// Both bounds are inclusive. The callers take them from pracMesOkno, whose lower bound is at least
// 1, so origin 0 survives.
template <class List> void pracMesDropOdkud(List& polozky, quint8 od, quint8 doOdkud)
{
    polozky.remove_if([od, doOdkud](const CBoMzdaS& polozka) {
        return polozka.odkud >= od && polozka.odkud <= doOdkud;
    });
}

// The origins that a removal of carried-over items takes: n alone for 1 to 12, else all.
std::pair<quint8, quint8> pracMesOkno(int odkud)
{
    // For example, 5 gives the range 5 to 5, while 0 or 13 falls through to 1 to 12.
    if (odkud >= 1 && odkud <= 12)
        return {quint8(odkud), quint8(odkud)};
    return {1, 12};
}

} // namespace

CBoPracMes::CBoPracMes(qint32 souhrnny) : m_souhrnny(souhrnny) {}

CBoPracMes::CBoPracMes(const CAoObdobi& obdobi, qint32 souhrnny)
    : m_souhrnny(souhrnny), m_obdobi(obdobi)
{
}

CBoPracMes::CBoPracMes(const CBoPracMes& other)
{
    copyFrom(other);
}

CBoPracMes& CBoPracMes::operator=(const CBoPracMes& other)
{
    // Without this test a self-assignment would empty the participation lists, since prevzitUdaje
    // clears them on the target.
    if (this != &other)
        copyFrom(other);
    return *this;
}

CBoPracMes::CBoPracMes(CBoPracMes&& other) noexcept
{
    moveFrom(other);
}

CBoPracMes& CBoPracMes::operator=(CBoPracMes&& other) noexcept
{
    // Moving a month onto itself would end in Clear() on the same object and lose its contents.
    if (this != &other)
        moveFrom(other);
    return *this;
}

CBoPracMes::~CBoPracMes()
{
    Clear();
}

void CBoPracMes::copyFrom(const CBoPracMes& other)
{
    // Must run before the next line: the assignment to `m_pomery` may overwrite or destroy the
    // relation months that the old participation entries point to.
    prevzitUdaje(other);
    m_pomery = other.m_pomery;
    m_dane = other.m_dane;
    m_zalohy = other.m_zalohy;
    m_srazky = other.m_srazky;
    m_zarazeni = other.m_zarazeni;
    m_nesrazeneSrazky = other.m_nesrazeneSrazky;
    // The engine binding of `other` is not taken over; the relation months just copied get the
    // engine of this month instead.
    PredejStroj();
    // Leaves the five lists empty. Pointers copied from `other` would lead into the relation
    // months of `other`, so the lists have to be built again from this month's own.
    PrepareUcastSeznamy(0);
}

void CBoPracMes::moveFrom(CBoPracMes& other) noexcept
{
    prevzitUdaje(other);
    // The relation months keep their places in the list taken over; what pointed into them
    // from `other` (its participation lists) goes with its clearing below.
    m_pomery = std::move(other.m_pomery);
    m_dane = std::move(other.m_dane);
    m_zalohy = std::move(other.m_zalohy);
    m_srazky = std::move(other.m_srazky);
    m_zarazeni = std::move(other.m_zarazeni);
    m_nesrazeneSrazky = std::move(other.m_nesrazeneSrazky);
    PredejStroj();
    PrepareUcastSeznamy(0);
    // The source keeps its period, summary flag and engine binding, because Clear() touches none
    // of them.
    other.Clear();
}

void CBoPracMes::prevzitUdaje(const CBoPracMes& other) noexcept
{
    m_pracovni1 = 0;
    m_pracovni2 = 0;
    m_souhrnny = other.m_souhrnny;
    m_obdobi = other.m_obdobi;
    // The participation lists point into the relation months; they go before the months do.
    m_ucastSoc.clear();
    m_ucastZdr.clear();
}

void CBoPracMes::SetStroj(CBoMzdyStroj* stroj)
{
    // The binding is stored first because PredejStroj reads the engine back from it.
    m_vazbaKontextu.SetStroj(stroj);
    PredejStroj();
}

void CBoPracMes::PredejStroj()
{
    for (CBoPomerMes& pomerMes : m_pomery)
        pomerMes.SetStroj(m_vazbaKontextu.GetStroj());
}

// Copies first and then rebinds each relation month to the first record with its number. The
// number is read before SetPomer changes the binding. A month without a matching record is bound
// to null, and FindPomer then passes over it.
void CBoPracMes::AssignPrevazane(const CBoPracMes& other, std::span<CAoPracPomerS> pomery)
{
    *this = other;
    for (CBoPomerMes& pomerMes : m_pomery) {
        CAoPracPomerS* vazba = nullptr;
        const quint16 cislo = pomerMes.GetCisloPomeru();
        for (CAoPracPomerS& pomer : pomery) {
            if (pomer.cislo_pp == cislo) {
                vazba = &pomer;
                break;
            }
        }
        pomerMes.SetPomer(vazba);
    }
}

CBoPracMes::UcastPriprava CBoPracMes::GetUcastPriprava(const CAoObdobi& obdobi)
{
    // 2008 stands alone with its own three lists: 2007 gives Zadne, 2008 gives Seznamy2008, and
    // 2009 and later give Seznamy2009.
    if (obdobi.rok > 2008)
        return UcastPriprava::Seznamy2009;
    if (obdobi.rok == 2008)
        return UcastPriprava::Seznamy2008;
    return UcastPriprava::Zadne;
}

void CBoPracMes::PrepareUcastSeznamy(int flag)
{
    // The flag has no effect in this form, which only empties the lists.
    Q_UNUSED(flag);
    m_ucast2008Seznam1.clear();
    m_ucast2008Seznam2.clear();
    m_ucast2008Seznam3.clear();
    m_ucastSoc.clear();
    m_ucastZdr.clear();
}

// The participation lists are emptied before `m_pomery`, so no entry is left pointing to a
// destroyed relation month.
void CBoPracMes::Clear()
{
    m_pracovni1 = 0;
    m_pracovni2 = 0;
    m_ucast2008Seznam1.clear();
    m_ucast2008Seznam2.clear();
    m_ucast2008Seznam3.clear();
    m_ucastSoc.clear();
    m_ucastZdr.clear();
    m_pomery.clear();
    m_dane.clear();
    m_zalohy.clear();
    m_srazky.clear();
    m_zarazeni.clear();
    m_nesrazeneSrazky.clear();
}

CBoPomerMes* CBoPracMes::FindPomer(quint16 cisloPp)
{
    const auto it = FindPomerIter(cisloPp);
    return it == m_pomery.end() ? nullptr : &*it;
}

const CBoPomerMes* CBoPracMes::FindPomer(quint16 cisloPp) const
{
    // The cast is only there to share the search, which changes nothing; the result becomes const
    // again on return.
    return const_cast<CBoPracMes*>(this)->FindPomer(cisloPp);
}

CBoPracMes::Pomery::iterator CBoPracMes::FindPomerIter(quint16 cisloPp)
{
    for (auto it = m_pomery.begin(); it != m_pomery.end(); ++it) {
        // A month bound to no record has no number to match.
        if (it->GetPomer() && it->GetCisloPomeru() == cisloPp)
            return it;
    }
    return m_pomery.end();
}

CBoPomerMes& CBoPracMes::AddPomerMes(CAoPracPomerS* pomer)
{
    // In relation-number order, number 0 after every other; a relation that has its month
    // already keeps it.
    const quint16 cislo = pomer ? pomer->cislo_pp : quint16(0);
    // A relation given a month of an engine is that engine's: its movements belong to the
    // engine's current period.
    if (pomer && !pomer->GetStroj())
        pomer->SetStroj(m_vazbaKontextu.GetStroj());
    // The relation list was read again under the month: the month of the relation's dropped
    // record, in its place and with its items, belongs to the new record.
    if (cislo != 0) {
        // Number 0 is kept out of this search. A match is rebound and returned at once, so nothing
        // is inserted and the list order stays as it was.
        for (CBoPomerMes& pomerMes : m_pomery) {
            if (pomerMes.GetCisloZaniklehoPomeru() == cislo) {
                pomerMes.SetPomer(pomer);
                return pomerMes;
            }
        }
    }
    // Number 0 maps to 65536, one above the largest 16-bit number 65535, and therefore sorts last.
    auto poradi = [](quint16 c) { return c == 0 ? 0x10000u : quint32(c); };
    auto pozice = m_pomery.begin();
    // `<=` steps past equal numbers, so an existing month of the relation ends up directly before
    // the position. With months 1, 3 and 0, number 2 stops at 3 and is inserted there; number 3
    // stops at 0 and finds its own month just before.
    while (pozice != m_pomery.end() && poradi(pozice->GetCisloPomeru()) <= poradi(cislo))
        ++pozice;
    // Without a record this test is skipped, so each such call adds another month at the end of
    // the list.
    if (pozice != m_pomery.begin() && pomer) {
        auto predchozi = std::prev(pozice);
        if (predchozi->GetPomer() && predchozi->GetCisloPomeru() == cislo)
            return *predchozi;
    }
    // Inserting into a std::list moves no other element, so pointers to the relation months
    // already present stay valid.
    CBoPomerMes& pridany = *m_pomery.emplace(pozice, pomer);
    pridany.SetStroj(m_vazbaKontextu.GetStroj());
    return pridany;
}

CBoMzdaS* CBoPracMes::AddPolozkaMesice(const CBoMzdaS& polozka)
{
    return InsertPolozka(polozka);
}

CBoSrazkaS* CBoPracMes::AddSrazka(const CBoSrazkaS& srazka)
{
    // A loaded row goes where an entered one goes.
    return InsertSrazkaPodleKodu(srazka);
}

CBoMzdaS* CBoPracMes::AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka)
{
    CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? &pomerMes->AddPolozka(polozka) : nullptr;
}

CBoNeprS* CBoPracMes::AddNeprit(quint16 cisloPp, const CBoNeprS& neprit)
{
    CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? &pomerMes->AddNeprit(neprit) : nullptr;
}

CAoPomerKalendarS* CBoPracMes::AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar)
{
    CBoPomerMes* pomerMes = FindPomer(cisloPp);
    return pomerMes ? &pomerMes->AddUvazek(kalendar) : nullptr;
}

CBoMzdaS* CBoPracMes::InsertPolozka(const CBoMzdaS& polozka)
{
    // Integer division yields the code group: 3016 gives 3 and 6100 gives 6. The returned pointer
    // stays valid while other items are inserted or removed, since the lists are std::list.
    switch (polozka.kod / 1000) {
    case 3:
        return &*InsertMzda(m_dane, polozka);
    case 6:
        return &*InsertMzda(m_zarazeni, polozka);
    default:
        return nullptr;
    }
}

CBoMzdaS* CBoPracMes::FindPolozka(quint8 odkud, quint16 kod, quint8 cislo)
{
    switch (kod / 1000) {
    case 3:
        return FindMzda(m_dane, odkud, kod, cislo);
    case 6:
        return FindMzda(m_zarazeni, odkud, kod, cislo);
    default:
        return nullptr;
    }
}

const CBoMzdaS* CBoPracMes::GetZarazeniUtvar(qint32& utvar) const
{
    const CBoMzdaS* polozka = pracMesVlastniPolozka(m_zarazeni, kPracMesUtvar);
    // The department number is in `sazba`, not in `hodnota`. A result of 0 can also come from an
    // existing item, so only the returned pointer shows whether there is one.
    utvar = polozka ? polozka->sazba : 0;
    return polozka;
}

qint32 CBoPracMes::GetUtvar() const
{
    qint32 utvar = 0;
    GetZarazeniUtvar(utvar);
    return utvar;
}

bool CBoPracMes::IsUtvarSkupina1() const
{
    qint32 utvar = 0;
    const CBoMzdaS* polozka = GetZarazeniUtvar(utvar);
    // A month without its own item 6100 counts as outside group 1, which also decides the pay date
    // that GetObdobiVyplaty picks.
    return polozka && (polozka->informace & kPracMesUtvarSkupina1);
}

QString CBoPracMes::GetNazevUtvaruText(CDaoZulpasDataFirma& data, qint32 org) const
{
    QString text = data.LookupUtvarText(GetUtvar());
    if (text.isEmpty())
        data.GetOrganizaceNazev(org, text);
    // A caller that knows no organisation of its own, or one without a name, still gets the
    // open firm's name, as every other place of work does.
    if (text.isEmpty())
        data.GetOrganizaceNazev(
            data.FindOrganizaceIdByDruh(data.GetAktualniFirmaId(), CAoOrganizace::kFirma), text);
    return text;
}

const CBoMzdaS* CBoPracMes::GetZarazeniUcetHodnoty(quint32& zdroj, qint32& stred, qint32& cinnost,
                                                   quint32& zakazka) const
{
    return pracMesCislaNakladu(pracMesVlastniPolozka(m_zarazeni, kPracMesUcetnictvi), zdroj, stred,
                               cinnost, zakazka);
}

const CBoMzdaS* CBoPracMes::GetPomerUvazek(Pomery::const_iterator pomer, quint32& zdroj,
                                           qint32& stred, qint32& cinnost, quint32& zakazka) const
{
    const CBoMzdaS* polozka = nullptr;
    if (pomer != m_pomery.end())
        polozka = pracMesVlastniPolozka(pomer->m_polozky, kPracMesUvazek);
    return pracMesCislaNakladu(polozka, zdroj, stred, cinnost, zakazka);
}

const CBoMzdaS* CBoPracMes::GetPomerUvazekCislo(quint16 cisloPp, quint32& zdroj, qint32& stred,
                                                qint32& cinnost, quint32& zakazka) const
{
    // An unknown number gives the end position, which GetPomerUvazek accepts and answers with null
    // and zeros.
    const auto it = const_cast<CBoPracMes*>(this)->FindPomerIter(cisloPp);
    return GetPomerUvazek(it, zdroj, stred, cinnost, zakazka);
}

bool CBoPracMes::SetZarazeniUtvar(qint32 hodnota, int druh,
                                  const std::function<bool(qint32)>& isSkupina1)
{
    CBoMzdaS* polozka = pracMesVlastniPolozka(m_zarazeni, kPracMesUtvar);
    if (!polozka)
        return false;
    // Kind 1 leaves `sazba` as it was, so the group flag below is then decided from the department
    // number already stored.
    if (druh == 1) {
        polozka->hodnota = hodnota;
        polozka->informace |= kPracMesUtvarCislem;
    } else {
        if (druh == 2) {
            polozka->sazba = hodnota;
        } else {
            polozka->hodnota = hodnota;
            polozka->sazba = hodnota;
        }
        // `~` works on the promoted int; the cast brings the mask back to 16 bits, here 0xFDFF, so
        // only bit 0x0200 is cleared.
        polozka->informace &= quint16(~kPracMesUtvarCislem);
    }
    // An empty function also clears the flag, so a caller that passes none takes the department
    // out of group 1.
    if (isSkupina1 && isSkupina1(polozka->sazba))
        polozka->informace |= kPracMesUtvarSkupina1;
    else
        polozka->informace &= quint16(~kPracMesUtvarSkupina1);
    return true;
}

void CBoPracMes::GetObdobiVyplaty(CAoObdobi& obdobi, const CBoCasovyStav& stav) const
{
    const CAoStavMes::Hodnoty hodnoty = stav.GetStavMesHodnoty(m_obdobi);
    COleDateTime datum;
    // The pay group selects both the month-state date and its fallback: group 1 uses the two
    // "pred" dates, other departments the regular ones. The configured date is read only when the
    // month-state date is not valid.
    if (IsUtvarSkupina1()) {
        datum = hodnoty.vyuctpred;
        if (datum.GetStatus() != COleDateTime::valid)
            datum = stav.GetKonfigRef().GetDatumVyplatyPred();
    } else {
        datum = hodnoty.vyuct;
        if (datum.GetStatus() != COleDateTime::valid)
            datum = stav.GetKonfigRef().GetDatumVyplaty();
    }
    // Set before the test so that a missing pay date leaves the month's own period as the answer.
    obdobi = m_obdobi;
    // Only the month numbers are compared, and the step is a single period. For period 12 a pay
    // date in January (1 against 12) moves on by one; for period 5 a pay date of 31 May stays.
    if (datum.GetStatus() == COleDateTime::valid && datum.GetMonth() != m_obdobi.mesic)
        obdobi.Next();
}

bool CBoPracMes::HasZalohy() const
{
    // Items of every origin are looked at one by one and not summed, so two advances of 500 and
    // -500 still give true.
    for (const CBoSrazkaS& zaloha : m_zalohy) {
        if (zaloha.kod >= 4000 && zaloha.kod <= 4004 && zaloha.hodnota != 0)
            return true;
    }
    return false;
}

void CBoPracMes::DropPolozkyOdkudDane(int odkud)
{
    const auto [od, doOdkud] = pracMesOkno(odkud);
    pracMesDropOdkud(m_dane, od, doOdkud);
}

void CBoPracMes::DropPolozkyOdkud(int odkud)
{
    // The range is worked out once and used for the employee's lists and the relation months
    // alike, so a call with 3 removes origin 3 from each of them and nothing else.
    const auto [od, doOdkud] = pracMesOkno(odkud);
    pracMesDropOdkud(m_dane, od, doOdkud);
    pracMesDropOdkud(m_zarazeni, od, doOdkud);
    for (CBoPomerMes& pomerMes : m_pomery)
        pomerMes.DropPolozkyOdkud(od, doOdkud);
}

bool IsMinulyMesic(const CBoPracMes& mesic, const CAoObdobi& aktualni)
{
    return mesic.GetObdobi().IsBefore(aktualni);
}

bool IsMinulyMesic(const CBoPracMes& mesic)
{
    // The context has to be tested first, because GetKontext dereferences the pointer that
    // FindKontext returns; without a context the month does not count as past.
    const CBoMesicKontext* kontext = mesic.FindKontext();
    return kontext && IsMinulyMesic(mesic, mesic.GetKontext().GetAktualniObdobi());
}
