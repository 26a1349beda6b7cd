// The benefit phases, the split into parts and the writing of a 2009 absence interval.

#include "payroll/core/Interval09Rozklad.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/ZakonneHodnoty.h"

namespace interval09 {

namespace {

// The calculations whose days may be of kind 1 as well as kind 2. The phases, the information bits
// and the use of doklad_mater for hours all branch on this test.
bool rozkladNemocenska(quint8 v)
{
    return v == Vypocet::INT_DAV07_MINZK || v == Vypocet::INT_KAR07_MINZK ||
           v == Vypocet::INT_NUR07_MINZK;
}

bool rozkladPlatny(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

// Whole days from `od` to `doDne` inclusive.
qint32 rozkladDny(const COleDateTime& od, const COleDateTime& doDne)
{
    // Both ends count, so an interval that starts and ends on the same day has 1 day.
    return GetRozdilDnu(doDne, od) + 1;
}

qint16 rozkladDruhPolozky(const CBoNeprS& n)
{
    return (n.informace & 0x0800) ? 1 : 2;
}

// The summary started anew from an item.
Cast rozkladZPolozky(const CBoNeprS& n)
{
    Cast c;
    c.kod = n.kod;
    c.druh = rozkladDruhPolozky(n);
    c.od = n.zacatek;
    c.doDne = n.konec;
    c.sazba = n.sazba;
    // Keeps the bits of 0x3e5e; 0x4000, 0x0100 and 0x0020, among others, do not pass into the
    // summary.
    c.informace = qint16(n.informace & 0x3e5e);
    c.infoauto = qint16(n.infoauto & 3);
    c.infstatis = qint16(n.infstatis);
    c.cisloObj = n.cislo_obj;
    // An item from 10 March with 9 previous calendar days belongs to a case that began on 1 March.
    c.zacatekPripadu = PlusDny(n.zacatek, -n.predkal_dny);
    return c;
}

// The summary started from the absence carried from the month before: its day times are
// kept in its activity and job-order words, low half and high half of each.
Cast rozkladZNavazujici(const CBoNeprS& n)
{
    Cast c = rozkladZPolozky(n);
    c.minZac = n.minzac;
    c.minKon = n.minkon;
    c.casy[0] = qint16(quint32(n.cislo_cinnost) & 0xFFFF);
    c.casy[1] = qint16(quint32(n.cislo_cinnost) >> 16);
    c.casy[2] = qint16(quint32(n.cislo_zakazka) & 0xFFFF);
    c.casy[3] = qint16(quint32(n.cislo_zakazka) >> 16);
    return c;
}

// The summary's first-day and last-day times from an item of the month, as the relation
// month gives them.
void rozkladPrvniDen(Cast& c, const CBoPomerMes& pomer, const CAoObdobi& mesic, const CBoNeprS& n)
{
    c.minZac = n.minzac;
    pomer.GetCasyNeprPred(mesic, n, c.casy[0], c.casy[1]);
}

void rozkladPosledniDen(Cast& c, const CBoPomerMes& pomer, const CAoObdobi& mesic,
                        const CBoNeprS& n)
{
    c.minKon = n.minkon;
    pomer.GetCasyNeprPo(mesic, n, c.casy[2], c.casy[3]);
}

// The summary extended by the item that continues it.
void rozkladPridej(Cast& c, const CBoNeprS& n)
{
    // An item that ends on or before the summary's first day cannot lengthen it; the summary then
    // shrinks to that single day, which keeps its start from lying after its end.
    if (!rozkladPlatny(c.od) || n.konec > c.od)
        c.doDne = n.konec;
    else
        c.od = c.doDne = n.konec;
    c.kod = n.kod;
    c.cisloObj = n.cislo_obj;
}

// The item starts the day after the summary and carries no previous days; it continues the
// summary unless it marks itself as a new incapacity outside the summary's own case.
bool rozkladPokracovani(const Cast& c, const CBoNeprS& n)
{
    // Validity is tested first because the date comparison uses the summary's end.
    if (!c.IsPlatna() || c.kod != n.kod || n.predkal_dny != 0 ||
        !IsDatumEqual(n.zacatek, PlusDny(c.doDne, 1)))
        return false;
    // Inside one month an equal cislo_obj outweighs the 0x0002 bit: a summary ending 14 March is
    // continued by an item of 15 March even when the bit is set. From 31 March to 1 April the
    // months differ, so the bit breaks the chain.
    const bool stejnyPripad =
        n.cislo_obj == c.cisloObj && GetObdobiDatumu(n.zacatek) == GetObdobiDatumu(c.doDne);
    return stejnyPripad || !(n.informace & 0x0002);
}

} // namespace

bool Cast::IsPlatna() const
{
    return rozkladPlatny(od);
}

qint32 Cast::GetPocitaneDny() const
{
    // With bit 0x0002 the first day is left out: 1 to 10 March gives 9 counted days instead of 10.
    const COleDateTime start = (infoauto & 0x0002) ? PlusDny(od, 1) : od;
    return rozkladDny(start, doDne);
}

// The codes for which a neighbouring absence is looked up; for other codes the previous and next
// summaries stay empty.
bool IsStejnyDruhKod(quint16 kod)
{
    return (kod >= 2030 && kod <= 2033) || (kod >= 2230 && kod <= 2233) ||
           (kod >= 2300 && kod <= 2306) || kod == 2350;
}

// Relies on NajdiPredchozi having filled the previous summary. When there is none, or the interval
// is marked as not continuing, the entered previous calendar days are counted back from the start.
COleDateTime GetZacatekNeschopnosti(const Stav& stav)
{
    if (!stav.nenavazuje && stav.predchozi.IsPlatna())
        return rozkladPlatny(stav.predchozi.zacatekPripadu) ? stav.predchozi.zacatekPripadu
                                                            : stav.predchozi.od;
    return PlusDny(stav.od, -qint32(stav.predKalDny));
}

// Lists the phases in the order in which days use them up; a phase of 0 days runs to the end. The
// result is 0 when elapsed days play no part, 1 for an entered kind or rate, 2 for the regular
// sequence of phases.
int NaplnFaze(const Stav& stav, std::vector<Faze>& faze)
{
    faze.clear();
    const quint8 v = stav.vypocet;
    const bool nemoc = rozkladNemocenska(v);
    const bool osetrovani = v == Vypocet::INT_OCR07_MINZK;
    const Faze zbytek{2, 0, 0, 0};
    if (stav.druhZadan) {
        if (!nemoc) {
            faze.push_back(zbytek);
            return 0;
        }
        // Another kind leaves the list empty, so no part arises and Rozdel keeps the stored items.
        if (stav.druh == 1 || stav.druh == 2)
            faze.push_back(Faze{stav.druh, 0, 0, 0});
        return 1;
    }
    if (stav.sazbaZadana) {
        if (!osetrovani) {
            faze.push_back(zbytek);
            return 0;
        }
        // As with the kind, a rate other than 6000 or 0 gives no phase and therefore no parts.
        if (stav.sazba == 6000 || stav.sazba == 0)
            faze.push_back(Faze{2, stav.sazba, 0, 0});
        return 1;
    }
    // Rate 6000 lasts 9 days, or 16 with osamely set; the days after that run at rate 0 without a
    // limit.
    if (osetrovani) {
        faze.push_back(Faze{2, 6000, qint16(stav.osamely ? 16 : 9), 0});
        faze.push_back(zbytek);
        return 2;
    }
    if (nemoc) {
        // The length of the kind 1 phase is looked up by the start of the whole case, not of this
        // interval, so a continuation gets the same limit as the absence it continues. Under
        // plzakKod 7 the kind 1 phase is left out.
        if (stav.plzakKod != 7)
            faze.push_back(Faze{1, 0, GetDnyNahradyNeschopnosti(GetZacatekNeschopnosti(stav)), 0});
        faze.push_back(zbytek);
        return 2;
    }
    faze.push_back(zbytek);
    return 0;
}

// Expects the previous summary, the day times and the end of the first month to be set already:
// NajdiPredchozi, NastavCasDne and SpoctiMesic come before it. It rebuilds both the phases and the
// parts, so it can be run again on the same state.
void RozlozCasti(Stav& stav)
{
    stav.casti.clear();
    std::vector<Faze>& faze = stav.faze;
    const int odpoved = NaplnFaze(stav, faze);
    bool bezUplynulych = true;
    std::size_t aktualni = 0;

    // Days of the same incapacity that elapsed before the start use up the phases.
    if (odpoved != 0 && !faze.empty()) {
        if (stav.nenavazuje || !stav.predchozi.IsPlatna()) {
            // Whole phases are used up first, then the current one is shortened. With phases of 9
            // days and unlimited, 12 previous days leave the unlimited phase current; 4 previous
            // days leave 5 days of the first.
            qint32 n = stav.predKalDny;
            if (n > 0) {
                bezUplynulych = false;
                while (aktualni < faze.size() && faze[aktualni].IsOmezena() &&
                       n >= faze[aktualni].dny) {
                    n -= faze[aktualni].dny;
                    ++aktualni;
                }
                if (aktualni < faze.size() && faze[aktualni].IsOmezena())
                    faze[aktualni].dny = qint16(faze[aktualni].dny - n);
            }
        } else {
            bezUplynulych = false;
            // The interval resumes in the first phase of the predecessor's kind. Against a limit
            // of 9 days, 6 counted days leave 3, while 9 or more move on to the next phase.
            while (aktualni < faze.size() && faze[aktualni].druh != stav.predchozi.druh)
                ++aktualni;
            if (aktualni < faze.size() && faze[aktualni].IsOmezena()) {
                const qint32 pocitane = stav.predchozi.GetPocitaneDny();
                if (pocitane >= faze[aktualni].dny)
                    ++aktualni;
                else
                    faze[aktualni].dny = qint16(faze[aktualni].dny - pocitane);
            }
        }
        // An entered kind 1 after a predecessor of kind 2 matches no phase; going back to the
        // first lets the entered kind apply instead of giving no parts.
        if (aktualni >= faze.size())
            aktualni = 0;
    }

    // A first day worked in full is not counted: the current phase runs a day longer. An
    // unlimited phase stays unlimited (a day more than "to the end" is still to the end).
    const quint8 v = stav.vypocet;
    // Days elapsed before the start rule this out, since the first day of the case then lies
    // earlier. The comparison from INT_NES07_MINZK to INT_KAR07_MINZK depends on the numeric order
    // of the constants.
    stav.prvniDenNepocitan = ((v >= Vypocet::INT_NES07_MINZK && v <= Vypocet::INT_KAR07_MINZK) ||
                              v == Vypocet::INT_NUR07_MINZK) &&
                             stav.minZac == 0 && bezUplynulych;
    if (stav.prvniDenNepocitan && aktualni < faze.size()) {
        Faze& f = faze[aktualni];
        f.volby = qint16(f.volby | 0x0002);
        if (f.IsOmezena()) {
            ++f.dny;
            // The added day is taken from the next phase when that one has more than 1 day; an
            // unlimited phase, held as 0, is not touched by this test.
            if (aktualni + 1 < faze.size() && faze[aktualni + 1].dny > 1)
                --faze[aktualni + 1].dny;
        }
    }

    // The parts: cut at the end of each phase and at the end of the first month.
    if (rozkladPlatny(stav.od) && rozkladPlatny(stav.doDne)) {
        // For 20 March to 10 May with a first phase of 14 days and mesicDo 31 March, the parts are
        // 20 to 31 March (12 days), 1 to 2 April (the other 2 days of the phase) and 3 April to 10
        // May.
        COleDateTime kurzor = stav.od;
        for (std::size_t i = aktualni; i < faze.size() && !(kurzor > stav.doDne); ++i) {
            const Faze& f = faze[i];
            const qint32 zbyva = rozkladDny(kurzor, stav.doDne);
            qint32 podil = (f.IsOmezena() && f.dny < zbyva) ? f.dny : zbyva;
            while (podil > 0 && !(kurzor > stav.doDne)) {
                COleDateTime konec = PlusDny(kurzor, podil - 1);
                // Applies while the cursor is still in the first month; later month ends do not
                // cut a part.
                if (rozkladPlatny(stav.mesicDo) && !(kurzor > stav.mesicDo) && konec > stav.mesicDo)
                    konec = stav.mesicDo;
                if (konec > stav.doDne)
                    konec = stav.doDne;
                Cast c;
                c.kod = stav.kod;
                c.druh = f.druh;
                c.od = kurzor;
                c.doDne = konec;
                c.sazba = f.sazba;
                c.infoauto = f.volby;
                c.cisloObj = stav.cisloObj;
                stav.casti.push_back(c);
                // What the month end cut off stays in `podil`, so the next part continues the same
                // phase.
                podil -= rozkladDny(kurzor, konec);
                kurzor = PlusDny(konec, 1);
            }
        }
    }

    if (!stav.vydelekZadan)
        stav.vydelek = -1;
}

// Sets the piece of the interval in its starting month, which RozlozCasti needs for the month cut.
// With an invalid start, or one in a month after the state's, the dates stay null and the working
// days 0.
void SpoctiMesic(Stav& stav, const CBoPomerMes& pomer)
{
    stav.mesicOd = InitDatumNull();
    stav.mesicDo = InitDatumNull();
    stav.mesicPracDny = 0;
    if (!rozkladPlatny(stav.od) || GetObdobiDatumu(stav.od).IsAfter(stav.mesic))
        return;
    stav.mesicOd = stav.od;
    // An end in another month, or none, gives the last day of the starting month: 20 March to 10
    // May yields 31 March.
    if (rozkladPlatny(stav.doDne) && GetObdobiDatumu(stav.doDne) == GetObdobiDatumu(stav.od))
        stav.mesicDo = stav.doDne;
    else
        stav.mesicDo = InitDatum(quint16(stav.od.GetYear()), quint16(stav.od.GetMonth()),
                                 quint16(GetPocetDnuMesiceDatumu(stav.od)));
    stav.mesicPracDny = qint16(pomer.GetPocetPracDnu(stav.mesicOd, stav.mesicDo, stav.kod));
}

// Decides which day times may be entered and resets the others to -1. It has to run before the
// split, where a start time of 0 means an uncounted first day.
void NastavCasDne(Stav& stav, const CBoPomerMes& pomer)
{
    stav.povolenCasZac = false;
    stav.povolenCasKon = false;
    if (rozkladPlatny(stav.od) && IsDatumInObdobi(stav.od, stav.mesic) && stav.kod >= 2300 &&
        stav.kod <= 2399) {
        stav.povolenCasZac = pomer.IsPracDen(stav.od, stav.kod);
        // A one-day interval has just the start time, and an end in a later month takes no end
        // time here.
        stav.povolenCasKon = rozkladPlatny(stav.doDne) && pomer.IsPracDen(stav.doDne, stav.kod) &&
                             !IsDatumEqual(stav.doDne, stav.od) &&
                             GetObdobiDatumu(stav.doDne) == GetObdobiDatumu(stav.od);
    }
    if (!stav.povolenCasZac)
        stav.minZac = -1;
    if (!stav.povolenCasKon)
        stav.minKon = -1;
}

// Builds a summary of the chain of absences that ends the day before the start. Entered previous
// days switch the search off, because they already state what has elapsed.
void NajdiPredchozi(Stav& stav, const CBoPomerMes& pomer)
{
    stav.predchozi = Cast{};
    if (stav.predKalDny != 0 || !rozkladPlatny(stav.od) || !IsStejnyDruhKod(stav.kod))
        return;
    const COleDateTime den = PlusDny(stav.od, -1);
    Cast& s = stav.predchozi;
    // The absence carried from the month before starts the summary.
    if (pomer.m_pNavazNepr && pomer.m_pNavazNepr->kod == stav.kod)
        s = rozkladZNavazujici(*pomer.m_pNavazNepr);
    // On the first day of the month no item of this month can precede the interval, so the carried
    // absence alone decides.
    if (IsDatumInObdobi(stav.od, stav.mesic) && stav.od.GetDay() == 1) {
        if (s.IsPlatna() && !IsDatumEqual(s.doDne, den))
            s = Cast{};
        return;
    }
    for (const CBoNeprS& n : pomer.m_neprit) {
        if (n.kod != stav.kod || IsDatumBeforeObdobi(n.zacatek, stav.mesic))
            continue;
        // Stopping here relies on the items being ordered by their start.
        if (n.zacatek > den)
            break;
        // An item with the interval's own non-zero cislo_obj joins a valid summary without the
        // test for adjoining days; other items must pass rozkladPokracovani, or the summary starts
        // anew from them.
        if ((stav.cisloObj != 0 && n.cislo_obj == stav.cisloObj && s.IsPlatna()) ||
            rozkladPokracovani(s, n)) {
            rozkladPridej(s, n);
        } else {
            s = rozkladZPolozky(n);
            rozkladPrvniDen(s, pomer, stav.mesic, n);
        }
        rozkladPosledniDen(s, pomer, stav.mesic, n);
    }
    // The chain has to reach the eve of the start: for a start on 15 March, a summary ending 12
    // March is dropped.
    if (s.IsPlatna() && !IsDatumEqual(s.doDne, den))
        s = Cast{};
}

// The counterpart of NajdiPredchozi for the chain that begins the day after the end, searched up
// to the month of that day.
void NajdiNasledujici(Stav& stav, const CBoPomerMes& pomer)
{
    stav.nasledujici = Cast{};
    if (!rozkladPlatny(stav.doDne) || !IsStejnyDruhKod(stav.kod))
        return;
    const COleDateTime den = PlusDny(stav.doDne, 1);
    const CAoObdobi obdobi = GetObdobiDatumu(den);
    Cast& s = stav.nasledujici;
    for (const CBoNeprS& n : pomer.m_neprit) {
        if (n.konec < den)
            continue;
        if (GetObdobiDatumu(n.zacatek).IsAfter(obdobi))
            break;
        if (n.kod != stav.kod)
            continue;
        if ((stav.cisloObj != 0 && n.cislo_obj == stav.cisloObj && s.IsPlatna()) ||
            rozkladPokracovani(s, n)) {
            rozkladPridej(s, n);
            rozkladPosledniDen(s, pomer, stav.mesic, n);
        } else if (!s.IsPlatna()) {
            // Just the first suitable item opens the summary; a later one that does not continue
            // it is passed over rather than starting it anew.
            s = rozkladZPolozky(n);
            rozkladPrvniDen(s, pomer, stav.mesic, n);
            rozkladPosledniDen(s, pomer, stav.mesic, n);
        }
    }
    if (s.IsPlatna() && !IsDatumEqual(s.od, den))
        s = Cast{};
}

// The neighbours come first because the split takes the elapsed days and the start of the case
// from the previous summary.
void Rozloz(Stav& stav, const CBoPomerMes& pomer)
{
    NajdiPredchozi(stav, pomer);
    NajdiNasledujici(stav, pomer);
    RozlozCasti(stav);
}

// Packs the state's choices into the bits that NactiZPolozek reads back, so a changed bit has to
// be changed in both. Bit 0x0008 depends on the calculation: an entered kind for the incapacity
// group, an entered rate for INT_OCR07_MINZK.
quint16 GetInformaceCasti(const Stav& stav, const Cast& cast)
{
    // Bit 0x4000 is cleared and set again just on the part that ends with the interval, so a split
    // interval does not repeat it on its earlier parts.
    quint16 w = quint16(cast.informace) & ~quint16(0x4000);
    if (stav.hlaseniK && IsDatumEqual(cast.doDne, stav.doDne))
        w |= 0x4000;
    const quint8 v = stav.vypocet;
    if (rozkladNemocenska(v)) {
        if (stav.nenavazuje)
            w |= 0x0002;
        if (stav.nevylouceno)
            w |= 0x0040;
        if (stav.neplatitNahradu)
            w |= 0x0010;
        if (stav.druhZadan)
            w |= 0x0008;
        if (cast.druh == 1)
            w |= 0x0800;
        if (stav.vydelekZadan)
            w |= 0x0020;
        if (stav.nahradaHodZadana)
            w |= 0x0400;
        if (stav.nahradaCelkemZadana)
            w |= 0x0200;
        if (stav.hodinyZadany)
            w |= 0x1000;
    } else if (v == Vypocet::INT_OCR07_MINZK) {
        if (stav.nenavazuje)
            w |= 0x0002;
        if (stav.osamely)
            w |= 0x0100;
        if (stav.sazbaZadana)
            w |= 0x0008;
    }
    return w;
}

// Adds the parts to the relation month and takes numbers from the front of `volnaCisla`. It does
// not remove stored items; Rozdel does that beforehand.
void ZapisCasti(const Stav& stav, CBoPomerMes& pomer, std::deque<quint8>& volnaCisla)
{
    const quint8 v = stav.vypocet;
    if (!IsVypocet(v, VypocetSkupina::Davka09))
        return;
    const bool nemoc = rozkladNemocenska(v);
    // One field serves two purposes: the stav.datumPorodu value for INT_MAT07_MINZK, the two
    // packed hour values for the incapacity group, otherwise 0.
    qint32 dokladMater = 0;
    if (v == Vypocet::INT_MAT07_MINZK) {
        dokladMater = stav.datumPorodu;
    } else if (nemoc && stav.hodinyZadany) {
        // Each half is read as signed 16 bits and a negative one becomes 0. Halves of 8 and 4 give
        // 8 * 65536 + 4 = 524292.
        const qint32 prvni = std::max<qint32>(qint16(stav.hodiny >> 16), 0);
        const qint32 druhy = std::max<qint32>(qint16(stav.hodiny & 0xffff), 0);
        dokladMater = prvni * 65536 + druhy;
    }
    // Stored in hundredths and widened before multiplying, so that a large value does not overflow
    // 32 bits; -1 stands for no entered value.
    const qint64 vydelek = stav.vydelekZadan && stav.vydelek >= 0 ? qint64(stav.vydelek) * 100 : -1;
    quint16 infoauto = stav.dokladAuto ? 0x0001 : 0;
    if (stav.prvniDenNepocitan && v != Vypocet::INT_MAT07_MINZK)
        infoauto |= 0x0002;

    for (const Cast& cast : stav.casti) {
        CBoMzdaS hodnoty;
        hodnoty.sazba = cast.sazba;
        hodnoty.sazba_mes = stav.nahradaCelkemZadana ? stav.nahradaCelkem : 0;
        hodnoty.sazba_hod = stav.nahradaHodZadana ? stav.nahradaHod : 0;
        hodnoty.cislo_obj = stav.cisloObj;
        hodnoty.informace = GetInformaceCasti(stav, cast);
        hodnoty.infoauto = infoauto;
        hodnoty.cislo_zdroj = stav.zdroj;
        hodnoty.cislo_stred = stav.stredisko;
        hodnoty.cislo_cinnost = stav.cinnost;
        hodnoty.cislo_zakazka = stav.zakazka;
        quint16 infstatis = quint16(cast.infstatis);
        if (nemoc && stav.novyPripad)
            infstatis |= 0x0001;
        // Once the freed numbers run out, 0 is passed.
        quint8 cislo = 0;
        if (!volnaCisla.empty()) {
            cislo = volnaCisla.front();
            volnaCisla.pop_front();
        }
        // The day times belong to the outer ends of the interval. Of three parts, the first gets
        // the start time, the last the end time, and the cuts between them get -1.
        const qint16 minZac = IsDatumEqual(cast.od, stav.od) ? stav.minZac : qint16(-1);
        const qint16 minKon = IsDatumEqual(cast.doDne, stav.doDne) ? stav.minKon : qint16(-1);
        pomer.PridejNepr(cast.od, minZac, cast.doDne, minKon, vydelek, stav.dokladCislo,
                         dokladMater, 10000, hodnoty, 0, qint16(stav.predKalDny),
                         qint16(stav.predPracDny), infstatis, stav.rozhodnuti, 0, stav.kod, cislo);
    }
}

// Rebuilds the state from the stored parts, the reverse of ZapisCasti. The first part supplies the
// entered values and the last one the end, which relies on the items being ordered by date.
Stav NactiZPolozek(const CBoPomerMes& pomer, const CBoNeprS& neprit, const CAoObdobi& mesic,
                   quint8 vypocet)
{
    Stav stav;
    stav.kod = neprit.kod;
    stav.vypocet = vypocet;
    stav.mesic = mesic;
    stav.cisloObj = neprit.cislo_obj;
    if (const CAoPracPomerS* zaznam = pomer.GetPomer())
        stav.plzakKod = zaznam->GetPlatovyZakon();
    const bool nemoc = rozkladNemocenska(vypocet);
    // Under these plzakKod values packed hours are not read back, even when bit 0x1000 is set.
    const bool narok =
        stav.plzakKod != 6 && stav.plzakKod != 7 && stav.plzakKod != 9 && stav.plzakKod != 10;

    std::vector<const CBoNeprS*> casti;
    for (const CBoNeprS& n : pomer.m_neprit) {
        if (n.odkud == 0 && n.kod == neprit.kod && n.cislo_obj == neprit.cislo_obj &&
            !IsDatumBeforeObdobi(n.zacatek, mesic))
            casti.push_back(&n);
    }
    // Keeps the list from being empty, as its first and last elements are used below.
    if (casti.empty())
        casti.push_back(&neprit);

    const CBoNeprS& prvni = *casti.front();
    stav.od = prvni.zacatek;
    stav.minZac = prvni.minzac;
    stav.minKon = prvni.minkon;
    stav.predKalDny = quint16(prvni.predkal_dny);
    stav.predPracDny = quint16(prvni.predprac_dny);
    const quint16 w = prvni.informace;
    stav.nenavazuje = w & 0x0002;
    if (w & 0x0008) {
        if (nemoc) {
            stav.druhZadan = true;
            stav.druh = rozkladDruhPolozky(prvni);
        } else if (vypocet == Vypocet::INT_OCR07_MINZK) {
            stav.sazbaZadana = true;
            stav.sazba = prvni.sazba;
        }
    }
    stav.neplatitNahradu = w & 0x0010;
    if (w & 0x0020) {
        stav.vydelekZadan = true;
        // Undoes the factor of 100 from ZapisCasti: 1234500 becomes 12345, and a negative value
        // becomes -1.
        const qint64 v = prvni.GetZapVydelek();
        stav.vydelek = v < 0 ? -1 : qint32(v / 100);
    }
    stav.nevylouceno = w & 0x0040;
    stav.osamely = w & 0x0100;
    if (w & 0x0200) {
        stav.nahradaCelkemZadana = true;
        stav.nahradaCelkem = prvni.sazba_mes;
    }
    if (w & 0x0400) {
        stav.nahradaHodZadana = true;
        stav.nahradaHod = prvni.sazba_hod;
    }
    if ((w & 0x1000) && nemoc && narok) {
        stav.hodinyZadany = true;
        stav.hodiny = prvni.doklad_mater;
    }
    if (vypocet == Vypocet::INT_MAT07_MINZK)
        stav.datumPorodu = prvni.doklad_mater;
    stav.dokladAuto = prvni.infoauto & 0x0001;
    stav.novyPripad = prvni.infstatis & 0x0001;
    stav.dokladCislo = prvni.doklad_cislo;
    stav.rozhodnuti = prvni.doklad_list;
    stav.zdroj = prvni.cislo_zdroj;
    stav.stredisko = prvni.cislo_stred;
    stav.cinnost = prvni.cislo_cinnost;
    stav.zakazka = prvni.cislo_zakazka;
    // The bit sits on one part of a split interval, so all the parts are looked through.
    for (const CBoNeprS* n : casti)
        stav.hlaseniK = stav.hlaseniK || (n->informace & 0x4000);

    const CBoNeprS& posledni = *casti.back();
    stav.doDne = posledni.konec;
    const bool jednodenni = IsDatumEqual(posledni.zacatek, posledni.konec);
    // A one-day last part holds its time as a start time; for the whole interval that is the time
    // of the last day. NastavCasDne below clears it again when the interval itself has one day.
    if (jednodenni && posledni.minzac != -1 && posledni.minkon == -1)
        stav.minKon = posledni.minzac;
    else if (!jednodenni)
        stav.minKon = posledni.minkon;

    NastavCasDne(stav, pomer);
    SpoctiMesic(stav, pomer);
    return stav;
}

// Replaces the stored parts of the interval with newly split ones. The state must already have its
// day times and first month set.
void Rozdel(Stav& stav, CBoPomerMes& pomer, CBoPracMes& pracMes)
{
    Rozloz(stav, pomer);
    // An interval whose split gives nothing to write keeps its stored parts: removing them
    // would make the absence disappear without a word.
    if (stav.casti.empty() || !IsVypocet(stav.vypocet, VypocetSkupina::Davka09))
        return;
    std::deque<quint8> volna;
    // A number other than 0 means the interval may have stored items: they are removed and their
    // freed numbers reused, so the removal has to come before the writing.
    if (stav.cisloObj != 0) {
        CBoNeprS klic;
        klic.kod = stav.kod;
        klic.cislo_obj = stav.cisloObj;
        CBoPomerMes::VolnaCisla uvolnena;
        pomer.OdeberNepr09(pracMes, klic, &uvolnena, false, nullptr);
        volna.assign(uvolnena.ostatni.begin(), uvolnena.ostatni.end());
    } else {
        stav.cisloObj = pomer.GetNoveCisloObj(stav.kod);
        // The split ran while the number was still 0, so the parts made by it are given the new
        // one.
        for (Cast& c : stav.casti)
            c.cisloObj = stav.cisloObj;
    }
    ZapisCasti(stav, pomer, volna);
}

// Moves what is left of an absence from the old month into the new one. The old interval is
// removed even when nothing of it reaches the new month.
void PrevedDoMesice(CBoPracMes& staryMesic, CBoPomerMes& staryPomer, CBoPracMes& novyMesic,
                    CBoPomerMes& novyPomer, const CBoNeprS& neprit, quint8 vypocet,
                    CBoMzdyStrojKroky* kroky)
{
    // The state is read before the removal, which takes away the items it is built from.
    Stav stav = NactiZPolozek(staryPomer, neprit, staryMesic.GetObdobi(), vypocet);
    staryPomer.OdeberNeprInterval(staryMesic, neprit);
    // The rest of the interval becomes a new absence of the new month.
    stav.mesic = novyMesic.GetObdobi();
    // With 0, Rozdel asks for a new number instead of removing items under the old one.
    stav.cisloObj = 0;
    if (IsDatumBeforeObdobi(stav.doDne, stav.mesic))
        return;
    // An absence of 20 March to 10 April moved to April becomes 1 to 10 April. The start time, the
    // entered earnings and the entered rate go with the cut start, and clearing nenavazuje lets a
    // carried absence count as the predecessor.
    if (IsDatumBeforeObdobi(stav.od, stav.mesic)) {
        stav.od = InitDatum(stav.mesic.GetRok(), stav.mesic.GetMesic(), 1);
        stav.minZac = -1;
        stav.nenavazuje = false;
        stav.vydelekZadan = false;
        stav.vydelek = -1;
        stav.sazbaZadana = false;
        stav.sazba = -1;
    }
    // The working days and the month limits depend on the new month and the new start, so both are
    // worked out again before the split.
    NastavCasDne(stav, novyPomer);
    SpoctiMesic(stav, novyPomer);
    Rozdel(stav, novyPomer, novyMesic);
    // With null `kroky` the parts are written but neither the other absences are split nor the
    // wage computed. Rozdel has to come first, since it sets the cisloObj passed here.
    if (kroky) {
        novyPomer.RozdelOstatni09(novyMesic, stav.kod, stav.cisloObj, kroky);
        novyMesic.ComputeMzda(*kroky, 0);
    }
}

} // namespace interval09
