// The payroll engine's list of the open employee's absence intervals (table PRAC_NEPRIT):
// entering intervals split into months, changing and deleting them, and mirroring the absence
// items of a computed month.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <QString>
#include <algorithm>

namespace {

// Returned when a date or the day count cannot be used; 15241 is kept for two valid dates that
// stand in the wrong order.
constexpr qint32 kPracNepritSpatnyInterval = 15238;
constexpr qint32 kPracNepritKonecPredZacatkem = 15241;

bool pracNepritStrojPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// COleDateTime has three states: valid, invalid and null. An invalid date counts as entered here
// but fails pracNepritStrojPlatne, and that difference lets KontrolaPracNeprit tell a blank field
// from a bad one.
bool pracNepritStrojZadano(const COleDateTime& datum)
{
    return datum.GetStatus() != COleDateTime::null;
}

COleDateTime pracNepritPrvniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, 1);
}

COleDateTime pracNepritPosledniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
}

// True when the code's calculation kind is one of the two unpaid ones. The context is dereferenced
// at once, so it must not be null.
bool pracNepritNeplacene(const CBoMesicKontext* kontext, quint16 kod)
{
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(kod);
    return vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE;
}

// The record and the item share at least one day (an empty end is open).
bool pracNepritSdiliDen(const CAoPracNepritS& z, const CBoNeprS& n)
{
    if (!pracNepritStrojPlatne(z.zacat) || !pracNepritStrojPlatne(n.zacatek))
        return false;
    // Both bounds are inclusive: a record of the 1st to 5th and an item of the 5th to 9th share
    // the 5th and match, while an item starting on the 6th does not.
    return !IsDatumGreaterDo(z.zacat, n.konec) && !IsDatumGreaterDo(n.zacatek, z.konec);
}

} // namespace

// Keeps the list in the order of IsAfterCislo and returns the place of the record there. Callers
// may hold the address of the result, because later inserts do not move list elements; only
// erasing that record ends it.
CBoMzdyStroj::PracNepritPos CBoMzdyStroj::VlozPracNeprit(const CAoPracNepritS& zaznam)
{
    auto pos = m_pracNeprit.begin();
    while (pos != m_pracNeprit.end() && !pos->IsAfterCislo(zaznam))
        ++pos;
    CAoPracNepritS novy = zaznam;
    const bool bezCisla = novy.cislo == 0;
    // The neighbour that could already bear the final number is the record before the insertion
    // point, or the first record when the new one would go to the front.
    auto soused = m_pracNeprit.end();
    if (pos != m_pracNeprit.begin())
        soused = std::prev(pos);
    else if (!m_pracNeprit.empty())
        soused = m_pracNeprit.begin();
    novy.Cisluj(bezCisla && pos != m_pracNeprit.begin() ? &*std::prev(pos) : nullptr);
    // Compared only after Cisluj, since the number may have been assigned there. On a match
    // nothing is inserted and the caller gets the existing record with its contents unchanged.
    if (soused != m_pracNeprit.end() && soused->cislo == novy.cislo)
        return soused;
    return m_pracNeprit.insert(pos, novy);
}

// Builds a second view of the list, ordered by IsAfter instead of by number, through insertion
// into a vector of pointers. Records of equal rank keep their list order. The pointers lead to the
// live records, so the result must not outlive an erase.
std::vector<CAoPracNepritS*> CBoMzdyStroj::GetPracNepritKlice()
{
    std::vector<CAoPracNepritS*> klice;
    klice.reserve(m_pracNeprit.size());
    for (CAoPracNepritS& z : m_pracNeprit) {
        auto kam = klice.begin();
        while (kam != klice.end() && !(*kam)->IsAfter(z))
            ++kam;
        klice.insert(kam, &z);
    }
    return klice;
}

qint32 CBoMzdyStroj::KontrolaPracNeprit(bool povinne, const COleDateTime& od,
                                        const COleDateTime& do_, qint32 dny)
{
    for (const COleDateTime* datum : {&od, &do_}) {
        // A blank date is refused only when the fields are required; an entered but invalid one is
        // refused in both cases.
        if (pracNepritStrojZadano(*datum) ? !pracNepritStrojPlatne(*datum) : povinne)
            return kPracNepritSpatnyInterval;
    }
    // Zero days is refused in both modes, whereas a negative count passes when the fields are not
    // required, so -1 can stand for a count not given.
    if (dny == 0 || (dny < 0 && povinne))
        return kPracNepritSpatnyInterval;
    // Equal dates pass, as a one-day interval.
    if (pracNepritStrojPlatne(od) && pracNepritStrojPlatne(do_) && do_ < od)
        return kPracNepritKonecPredZacatkem;
    return 0;
}

namespace {

// Inserts the interval's pieces month by month; the first piece gets `prvniCislo` as its
// number when that is not 0.
void pracNepritRozdelMesice(CBoMzdyStroj& stroj, const CAoPracNepritS& hodnoty, quint16& cisloSer,
                            quint16& prvniCislo, quint16 cisloPrvni)
{
    prvniCislo = 0;
    CAoPracNepritS* predchozi = nullptr;
    const CAoObdobi posledni = CAoObdobi::InitFromDatum(hodnoty.konec);
    for (CAoObdobi m = CAoObdobi::InitFromDatum(hodnoty.zacat); !m.IsAfter(posledni); m.Next()) {
        // A series number exists only once a second month is reached: the first piece's own number
        // becomes the series number and is written back to that piece. An interval within one
        // month therefore keeps cislo_ser 0, unless the caller passed a series in.
        if (predchozi != nullptr && cisloSer == 0) {
            cisloSer = predchozi->cislo;
            predchozi->SetSerieZ(*predchozi);
        }
        COleDateTime od = pracNepritPrvniDen(m);
        if (od < hodnoty.zacat)
            od = hodnoty.zacat;
        COleDateTime do_ = pracNepritPosledniDen(m);
        if (hodnoty.konec < do_)
            do_ = hodnoty.konec;
        CAoPracNepritS kus = hodnoty;
        // Pieces after the first go in with number 0, so VlozPracNeprit numbers them.
        kus.cislo = predchozi == nullptr ? cisloPrvni : 0;
        kus.cislo_ser = cisloSer;
        kus.zacat = od;
        kus.konec = do_;
        // Both ends count, and the caller's own day count is replaced. For 28 January to 3 March
        // 2023 the pieces get 4, 28 and 3 days.
        kus.pocet_dny = quint16(GetRozdilDnu(do_, od) + 1);
        predchozi = &*stroj.VlozPracNeprit(kus);
        if (prvniCislo == 0)
            prvniCislo = predchozi->cislo;
    }
}

} // namespace

void CBoMzdyStroj::PrepocetPracNeprit()
{
    GetPracMes()->ComputeMzda(*m_vlastniKroky, 0);
}

// Refuses with an error code before the list or the two output numbers are touched. On success
// prvniCislo is the first piece's number, and cisloSer is the series number, or still 0 if one
// month held the whole interval.
qint32 CBoMzdyStroj::AddPracNeprit(const CAoPracNepritS& hodnoty, quint16& cisloSer,
                                   quint16& prvniCislo, bool prepocet, bool kontrola)
{
    // Without valid dates in order the month walk has no bounds: such an interval is refused
    // even when the caller asked for no validation.
    const qint32 chyba = KontrolaPracNeprit(true, hodnoty.zacat, hodnoty.konec,
                                            kontrola ? qint32(hodnoty.pocet_dny) : 1);
    if (chyba != 0)
        return chyba;
    pracNepritRozdelMesice(*this, hodnoty, cisloSer, prvniCislo, 0);
    if (prepocet)
        PrepocetPracNeprit();
    return 0;
}

// Replaces a whole series or overwrites one record, depending on hodnoty.cislo_ser. In the series
// case zaznam may itself be among the erased records, so a reference to it must not be used
// afterwards.
qint32 CBoMzdyStroj::ModifyPracNeprit(CAoPracNepritS& zaznam, const CAoPracNepritS& hodnoty,
                                      bool prepocet, bool kontrola)
{
    const qint32 chyba = KontrolaPracNeprit(true, hodnoty.zacat, hodnoty.konec,
                                            kontrola ? qint32(hodnoty.pocet_dny) : 1);
    if (chyba != 0)
        return chyba;
    quint16 cisloSer = hodnoty.cislo_ser;
    if (cisloSer != 0) {
        DeletePracNepritSerie(cisloSer);
        quint16 prvni = 0;
        // The series number is also passed as the first piece's number, which keeps the rule that
        // a series is named after its first piece: series 7 is rebuilt starting with record 7.
        pracNepritRozdelMesice(*this, hodnoty, cisloSer, prvni, cisloSer);
    } else {
        // A record outside a series is changed in place: the dates and the day count are stored as
        // given, with no split by months.
        zaznam.Set(hodnoty.cislo_ser, hodnoty.kod, hodnoty.mesic, hodnoty.cislo_pp,
                   hodnoty.cislo_obj, hodnoty.hodnota, hodnoty.informace, hodnoty.inforauto,
                   hodnoty.zacat, hodnoty.konec, hodnoty.porod, hodnoty.pocet_dny,
                   hodnoty.nazev_zam, hodnoty.ickod_zam, hodnoty.cisdoklad);
    }
    if (prepocet)
        PrepocetPracNeprit();
    return 0;
}

qint32 CBoMzdyStroj::DeletePracNepritSerie(quint16 cisloSer)
{
    // Number 0 means "in no series"; without this test a call with 0 would erase all the
    // standalone records.
    if (cisloSer != 0)
        m_pracNeprit.remove_if(
            [cisloSer](const CAoPracNepritS& z) { return z.cislo_ser == cisloSer; });
    return 0;
}

qint32 CBoMzdyStroj::CanDeletePracNeprit(const CAoPracNepritS&) const
{
    return 0;
}

// Finds the record by its number, so zaznam may be a copy. A number that is not in the list erases
// nothing, yet the recomputation still runs if asked for and the result is 0. Other pieces of the
// same series stay.
qint32 CBoMzdyStroj::DeletePracNeprit(const CAoPracNepritS& zaznam, bool prepocet, bool kontrola)
{
    if (kontrola) {
        const qint32 vysledek = CanDeletePracNeprit(zaznam);
        if (vysledek != 0)
            return vysledek;
    }
    const quint16 cislo = zaznam.cislo;
    const auto pos = FindPracNepritPos(cislo);
    if (pos != m_pracNeprit.end())
        m_pracNeprit.erase(pos);
    if (prepocet)
        PrepocetPracNeprit();
    return 0;
}

CBoMzdyStroj::PracNepritPos CBoMzdyStroj::FindPracNepritPos(quint16 cislo)
{
    for (auto it = m_pracNeprit.begin(); it != m_pracNeprit.end(); ++it) {
        if (it->cislo == cislo)
            return it;
    }
    return m_pracNeprit.end();
}

CAoPracNepritS* CBoMzdyStroj::FindPracNeprit(quint16 cislo)
{
    const auto pos = FindPracNepritPos(cislo);
    return pos != m_pracNeprit.end() ? &*pos : nullptr;
}

// Gives the position in the order of GetPracNepritKlice, not in the list itself; the size of that
// view means not found. Any insert or erase can make the position stale.
size_t CBoMzdyStroj::FindPracNepritKlic(quint16 cislo)
{
    const std::vector<CAoPracNepritS*> klice = GetPracNepritKlice();
    for (size_t i = 0; i < klice.size(); ++i) {
        if (klice[i]->cislo == cislo)
            return i;
    }
    return klice.size();
}

// Prepares a month for mirroring its items again. Records that can simply be rebuilt are erased,
// and those holding a choice that would be lost are marked. AktualizujPracNeprit clears the mark
// on a record it matches, and SmazOznacenePracNeprit then drops what is still marked, so the three
// belong in that order. Month 0 is skipped because it denotes typed intervals.
qint32 CBoMzdyStroj::OznacPracNepritMesic(quint16 mesic, bool prepocet)
{
    if (mesic != 0) {
        for (auto it = m_pracNeprit.begin(); it != m_pracNeprit.end();) {
            if (it->mesic != mesic) {
                ++it;
                continue;
            }
            const bool volba = (it->informace & (CAoPracNepritS::kVyloucenaDoba |
                                                 CAoPracNepritS::kNeniVyloucenaDoba)) != 0;
            // For these unpaid codes AktualizujPracNeprit creates records with neither flag, so a
            // flag found here is information the item cannot supply again.
            if (volba && pracNepritNeplacene(FindKontext(), it->kod)) {
                it->SetOznaceni(true);
                ++it;
            } else {
                it = m_pracNeprit.erase(it);
            }
        }
    }
    if (prepocet)
        PrepocetPracNeprit();
    return 0;
}

qint32 CBoMzdyStroj::SmazOznacenePracNeprit(quint16 mesic, bool prepocet)
{
    if (mesic != 0)
        m_pracNeprit.remove_if(
            [mesic](const CAoPracNepritS& z) { return z.mesic == mesic && z.IsOznaceno(); });
    if (prepocet)
        PrepocetPracNeprit();
    return 0;
}

// Mirrors one item into the list: it takes over a matching record or inserts a new one, and
// returns it. An item without a valid start gives nullptr and changes nothing.
CAoPracNepritS* CBoMzdyStroj::AktualizujPracNeprit(const CAoObdobi& obdobi,
                                                   const CAoPracPomerS& pomer,
                                                   const CBoNeprS& neprit, quint16 dny)
{
    if (!pracNepritStrojPlatne(neprit.zacatek))
        return nullptr;
    const COleDateTime porod = neprit.doklad_mater != -1 && neprit.doklad_mater != 0
                                   ? InitDatumFromInt(neprit.doklad_mater)
                                   : InitDatumNull();
    const QString doklad =
        neprit.doklad_cislo != -1 ? QString::number(neprit.doklad_cislo) : QString();
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const bool x = (slozky.GetInfSumace(neprit.kod) & 0x0004) != 0;
    const quint16 kod = neprit.kod;
    // The default follows bit 0x0004 of the code's setting, and the branches below adjust it by
    // code. For example, code 2301 with that bit set starts as excluded but turns to not excluded
    // when the item's informace has 0x0040.
    quint16 e = x ? CAoPracNepritS::kVyloucenaDoba : CAoPracNepritS::kNeniVyloucenaDoba;
    quint16 a = 0;
    if ((kod >= 2300 && kod <= 2305) || kod == 2350) {
        if (x && (neprit.informace & 0x0040) != 0)
            e = CAoPracNepritS::kNeniVyloucenaDoba;
        a = (neprit.infoauto & 0x0002) ? CAoPracNepritS::kBezPrvnihoDne : 0;
    } else if (kod == 2306 || kod == 2406) {
        a = (neprit.infoauto & 0x0002) ? CAoPracNepritS::kBezPrvnihoDne : 0;
    } else if (kod == 2500 || kod == 2501 || kod == 2504) {
        e = CAoPracNepritS::kVyloucenaDoba;
    } else if (pracNepritNeplacene(FindKontext(), kod)) {
        e = 0;
    }
    const quint16 mesic = GetObdobiKod(obdobi);
    // The record of the relation first; else an interval the clerk typed for these days
    // without choosing a relation ("<nezadáno>"), which is the employee's and so this one's,
    // rather than a second record of the same absence beside it.
    const auto najit = [&](bool bezPomeru) -> CAoPracNepritS* {
        for (CAoPracNepritS& z : m_pracNeprit) {
            const bool pomerSedi =
                bezPomeru ? z.cislo_pp == 0 && z.mesic == 0 : z.cislo_pp == pomer.cislo_pp;
            if (z.kod == kod && pomerSedi && pracNepritSdiliDen(z, neprit))
                return &z;
        }
        return nullptr;
    };
    CAoPracNepritS* nalezeny = najit(false);
    if (nalezeny == nullptr)
        nalezeny = najit(true);
    if (nalezeny != nullptr) {
        CAoPracNepritS& z = *nalezeny;
        // The clerk's choice of the excluded period survives; an interval typed with
        // "<nezadáno>" takes the item's own, so that the days count as they do when the item
        // is entered without the list.
        quint16 volba =
            z.informace & (CAoPracNepritS::kVyloucenaDoba | CAoPracNepritS::kNeniVyloucenaDoba);
        if (volba == 0)
            volba = e;
        // The record leaves its series (0) and takes the item's month, relation and dates, so
        // FindZapsanaNeprit no longer sees it as merely typed. Its inforauto is kept; the value
        // computed above serves new records only.
        z.Set(0, kod, mesic, pomer.cislo_pp, 0, 0, volba, z.inforauto, neprit.zacatek, neprit.konec,
              porod, dny, QString(), QString(), doklad);
        z.SetOznaceni(false);
        return &z;
    }
    const CAoPracNepritS novy(0, 0, kod, mesic, pomer.cislo_pp, 0, 0, e, a, neprit.zacatek,
                              neprit.konec, porod, dny, QString(), QString(), doklad);
    return &*VlozPracNeprit(novy);
}

// Looks for a typed interval reaching into the month that no item of the same code covers yet. It
// fills zapsana with a copy and leaves it alone when the result is false.
bool CBoMzdyStroj::FindZapsanaNeprit(quint16 kod, quint16 cisloPp, const CAoObdobi& obdobi,
                                     const std::list<CBoNeprS>& polozky,
                                     CAoPracNepritS& zapsana) const
{
    const COleDateTime prvni = pracNepritPrvniDen(obdobi);
    const COleDateTime posledni = pracNepritPosledniDen(obdobi);
    for (const CAoPracNepritS& z : m_pracNeprit) {
        // A record a month's item mirrors has the month's code; one typed as an interval has
        // none until an item takes it over.
        if (z.kod != kod || z.mesic != 0 || (z.cislo_pp != cisloPp && z.cislo_pp != 0) ||
            !pracNepritStrojPlatne(z.zacat) || !pracNepritStrojPlatne(z.konec))
            continue;
        // Works on a copy, widened to the earliest start and latest end of the series, so the list
        // itself stays split by months.
        CAoPracNepritS cely = z;
        if (z.cislo_ser != 0) {
            // The months' pieces of one interval typed across a month's end.
            for (const CAoPracNepritS& d : m_pracNeprit) {
                if (d.cislo_ser != z.cislo_ser || d.kod != kod || d.mesic != 0 ||
                    !pracNepritStrojPlatne(d.zacat) || !pracNepritStrojPlatne(d.konec))
                    continue;
                if (d.zacat < cely.zacat)
                    cely.zacat = d.zacat;
                if (d.konec > cely.konec)
                    cely.konec = d.konec;
                if (!pracNepritStrojPlatne(cely.porod) && pracNepritStrojPlatne(d.porod))
                    cely.porod = d.porod;
            }
        }
        if (IsDatumGreaterDo(cely.zacat, posledni) || cely.konec < prvni)
            continue;
        // The start is cut before the items are compared. For an interval of 28 January to 3
        // February asked for in February, an item ending on 31 January shares no day with the cut
        // copy, so the interval is still reported. The end is not cut to the month.
        if (cely.zacat < prvni)
            cely.zacat = prvni;
        const bool placena = std::any_of(polozky.begin(), polozky.end(), [&](const CBoNeprS& n) {
            return n.kod == kod && pracNepritSdiliDen(cely, n);
        });
        if (placena)
            continue;
        cely.SetKonec(cely.konec, 0);
        zapsana = cely;
        return true;
    }
    return false;
}

// Counts the month's excluded days within the employment. An unknown relation, or a month wholly
// before its start or after its end, gives 0.
quint16 CBoMzdyStroj::GetVyloucDny(quint16 cisloPp, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = GetPomer(cisloPp);
    if (pomer == nullptr)
        return 0;
    COleDateTime od = pracNepritPrvniDen(obdobi);
    COleDateTime do_ = pracNepritPosledniDen(obdobi);
    if (pracNepritStrojPlatne(pomer->praczac)) {
        if (obdobi.IsBefore(CAoObdobi::InitFromDatum(pomer->praczac)))
            return 0;
        if (od < pomer->praczac)
            od = pomer->praczac;
    }
    if (pracNepritStrojPlatne(pomer->prackon)) {
        if (CAoObdobi::InitFromDatum(pomer->prackon).IsBefore(obdobi))
            return 0;
        if (pomer->prackon < do_)
            do_ = pomer->prackon;
    }
    const std::vector<CAoPracNepritS*> klice = GetPracNepritKlice();
    size_t kurzor = 0;
    quint16 pocet = 0;
    for (COleDateTime d = od; !(do_ < d); d = PlusDny(d, 1)) {
        // The cursor only moves forward through the ordered records, passing those not excluded,
        // of another relation or already ended. A day is tested against one record, so overlaps do
        // not count twice: 10th to 14th and 12th to 16th give 7 days.
        while (kurzor < klice.size()) {
            const CAoPracNepritS& z = *klice[kurzor];
            if ((z.informace & CAoPracNepritS::kVyloucenaDoba) &&
                (z.cislo_pp == 0 || z.cislo_pp == cisloPp) && !IsDatumLessDo(z.konec, d))
                break;
            ++kurzor;
        }
        if (kurzor == klice.size())
            break;
        const CAoPracNepritS& z = *klice[kurzor];
        if (!IsDatumLessOd(d, z.zacat)) {
            const bool prvniDen = IsDatumEqual(d, z.zacat);
            // With kBezPrvnihoDne the interval's first day is left out, so 10th to 14th gives 4.
            // If the interval began before the walked range, that day is not met and nothing is
            // deducted.
            if (!(prvniDen && (z.inforauto & CAoPracNepritS::kBezPrvnihoDne)))
                ++pocet;
        }
    }
    return pocet;
}
