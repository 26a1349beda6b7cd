// The older-rules absence-interval engine: its state and its preparation for one absence.

#include "payroll/core/CBoInterval.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoSvatek.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/VazbaKontextu.h"

bool IsDavka2008Snizena(quint16 kod, const CAoObdobi& obdobi)
{
    // Both code bounds are inclusive: 2406 in 2008 passes, while 2407 in 2008 and 2406 in 2007 do
    // not.
    return obdobi.rok > 2007 && kod >= 2400 && kod <= 2406;
}

namespace {

bool intervalPlatne(const COleDateTime& datum)
{
    // A null date fails here just as an invalid one does, so this test comes before dates are
    // compared or subtracted.
    return datum.GetStatus() == COleDateTime::valid;
}

bool intervalDovolena(quint8 vypocet)
{
    // Takes the calculation type from the catalogue, not the item code. The answer also decides
    // how bit 0x0100 of a stored record is read.
    return vypocet == Vypocet::INT_DOV_MINZKPUL || vypocet == Vypocet::INT_KRATD_MINZKPUL;
}

bool intervalDavkaKod(quint16 kod)
{
    // Wider than IsDavka2008Snizena: it adds 2450 and does not look at the year.
    return (kod >= 2400 && kod <= 2406) || kod == 2450;
}

// The remaining holiday of the relation in the period. Stands in for the relation's own count
// of remaining half days until that is available.
qint16 intervalZbyvaDovolena(const CBoPomerMes* pomerMes, const CAoObdobi& obdobi)
{
    const CAoPracPomerS* pomer = pomerMes != nullptr ? pomerMes->GetPomer() : nullptr;
    // Without a relation the answer is 0, which a caller cannot tell from a used-up entitlement.
    return pomer != nullptr ? pomer->GetDovZbyvaCelkemObd(obdobi) : 0;
}

// Half days of holiday from `od` to `do_` without a relation month: two for each day, one for a
// partial end day.
qint16 intervalDovolenaPul(const COleDateTime& od, const COleDateTime& do_, qint16 minZac,
                           qint16 minKon)
{
    if (!intervalPlatne(od) || !intervalPlatne(do_) || do_ < od)
        return 0;
    // Both end days count: from the 3rd to the 5th is a difference of 2, so 2 * (2 + 1) = 6 half
    // days.
    qint32 pul = 2 * (GetRozdilDnu(do_, od) + 1);
    if (minZac != -1)
        --pul;
    // A one-day interval loses at most one half day. With both ends partial, three days give 6 - 1
    // - 1 = 4, and a single day gives 2 - 1 = 1 instead of 0.
    if (minKon != -1 && GetRozdilDnu(do_, od) > 0)
        --pul;
    return qint16(pul);
}

} // namespace

// The holiday the interval takes in the month processed, counted as the month books it: the
// relation month's working days (or working minutes of its shift calendar), so the weekends and
// public holidays inside it take none of the entitlement. A one-day interval carries its
// first-day minutes for its last day as well; they are counted once.
qint16 CBoIntervalDovolenaPul(const CBoInterval& i)
{
    // Without a relation month there is no shift calendar to ask, so plain calendar days are
    // counted. Unusable or reversed dates take the same way and come out as 0.
    if (i.m_pomerMes == nullptr || !intervalPlatne(i.m_od) || !intervalPlatne(i.m_do) ||
        i.m_do < i.m_od)
        return intervalDovolenaPul(i.m_od, i.m_do, i.m_minutyPrvniDen, i.m_minutyPosledniDen);
    const CAoObdobi obdobi =
        i.m_pracMes != nullptr ? i.m_pracMes->GetObdobi() : CAoObdobi::InitFromDatum(i.m_od);
    // Here -1 means that the last day has no partial time of its own.
    const qint16 minKon = GetRozdilDnu(i.m_do, i.m_od) > 0 ? i.m_minutyPosledniDen : qint16(-1);
    return qint16(
        i.m_pomerMes->GetPulDnyDovolene(obdobi, i.m_od, i.m_minutyPrvniDen, i.m_do, minKon));
}

CBoInterval::CBoInterval()
{
    // Only the neighbouring runs need clearing; the plain fields start from the initialisers in
    // the class.
    m_predPredchozi.Clear();
    m_predchozi.Clear();
    m_nasledujici.Clear();
}

CBoInterval::~CBoInterval()
{
    // The months and records are borrowed and not deleted here, so they must stay alive as long as
    // the interval refers to them.
    m_volnaCisla.clear();
    m_volnaCisla2210.clear();
    m_casti.clear();
}

namespace {

// Puts the three neighbouring runs back to code 0 with null dates, so that nothing remains from an
// absence prepared earlier.
void intervalResetUseky(CBoInterval& i)
{
    for (CAoNeprUsek* u : {&i.m_predPredchozi, &i.m_predchozi, &i.m_nasledujici})
        u->Set(0, InitDatumNull(), InitDatumNull(), 0, -1, 0, 0, 0, false);
}

// Flags, markers, rate, earnings, certificates and cost fields of a stored record.
void intervalPrevezmiZaznam(CBoInterval& i, const CBoNeprS& n)
{
    const quint16 inf = n.informace;
    // The calculation type is needed first, because some bits and the rate mean different things
    // for different types.
    const quint8 vypocet = i.GetKontext().GetSlozkyStav().GetVypocet(n.kod);
    i.m_hlaseniZaznam = (inf & 0x4000) != 0;
    i.m_hlaseniK = i.m_hlaseniZaznam;
    i.m_nenavazuje = (inf & 0x0002) != 0;
    // Two bits are read together: 0x1000 alone sets the 2003 flag, and 0x1000 with 0x0400 sets the
    // 2007 flag. A record with 0x1400 thus gives m_navaz2007 and not m_navaz2003. The "Prevzato"
    // pair works the same way with 0x2000.
    i.m_navaz2003 = (inf & 0x1400) == 0x1000;
    i.m_navaz2003Prevzato = (inf & 0x2400) == 0x2000;
    i.m_navaz2007 = (inf & 0x1400) == 0x1400;
    i.m_navaz2007Prevzato = (inf & 0x2400) == 0x2400;
    i.m_noveHlaseny = (n.infstatis & 0x0001) != 0;
    i.m_splatnost = (inf & 0x0004) != 0;
    i.m_neplatiOrganizace = (inf & 0x0200) != 0;
    i.m_sazbaZadana = (inf & 0x0008) != 0;
    // These types take the stored rate whether or not bit 0x0008 marks it as entered. The others
    // need the bit, and get -1 for no rate without it.
    if (vypocet == Vypocet::INT_PROCNAHR_MINZK || vypocet == Vypocet::INT_PROCNAHR_MINNE ||
        (vypocet == Vypocet::INT_DAV_MINNE && n.kod == 2407))
        i.m_sazba = n.sazba;
    else
        i.m_sazba = i.m_sazbaZadana ? n.sazba : -1;
    i.m_snizenyZaklad = (inf & 0x0800) != 0;
    // For 2402 and 2404 bit 0x0400 does not count towards the kind: 0x0410 gives kind 1 here and 1
    // | 2 = 3 for other codes.
    if (n.kod == 2402 || n.kod == 2404)
        i.m_druh = (inf & 0x0010) ? 1 : 0;
    else
        i.m_druh = quint8(((inf & 0x0010) ? 1 : 0) | ((inf & 0x0400) ? 2 : 0));
    // An item 2210 uses the same two bits, but its values go to separate fields, so they can stand
    // beside the earnings of the absence itself.
    if (n.kod == 2210) {
        i.m_vydelek2210Zadan = (inf & 0x0020) != 0;
        i.m_vydelek2210Prevzat = (inf & 0x0040) != 0;
        // Whole units and ten-thousandths become hundredths: 1234 and 5600 give 123400 + 56 =
        // 123456. Digits below a hundredth are dropped, and a negative zapvyd means no amount.
        i.m_castka2210 = n.zapvyd < 0 ? -1 : n.zapvyd * 100 + n.zapdes / 100;
    } else {
        i.m_vydelekZadan = (inf & 0x0020) != 0;
        i.m_vydelekPrevzat = (inf & 0x0040) != 0;
        i.m_vydelek = n.GetZapVydelek();
    }
    // Bit 0x0100 has two meanings. For holiday it sets m_nelzeKratit; for 2406 and the two INT_VOJ
    // types named below it sets m_osamely; for the rest it is ignored.
    const bool dovolena = intervalDovolena(vypocet);
    i.m_nelzeKratit = dovolena && (inf & 0x0100) != 0;
    i.m_osamely =
        !dovolena && (inf & 0x0100) != 0 &&
        (n.kod == 2406 || vypocet == Vypocet::INT_VOJ_MINNE || vypocet == Vypocet::INT_VOJPR_MINNE);
    i.m_doklad = n.doklad_cislo;
    i.m_dokladMater = n.doklad_mater;
    i.m_zdroj = qint32(n.cislo_zdroj);
    i.m_stredisko = n.cislo_stred;
    i.m_cinnost = n.cislo_cinnost;
    i.m_zakazka = qint32(n.cislo_zakazka);
}

void intervalDny(CBoInterval& i)
{
    // With an unusable date the count is left as it was, which is why the read-only branch of
    // Napln sets it to 0 beforehand. Both ends count, so the 3rd to the 5th is 3 days.
    if (intervalPlatne(i.m_od) && intervalPlatne(i.m_do))
        i.m_kalendarniDny = quint16(GetRozdilDnu(i.m_do, i.m_od) + 1);
}

// Whether the month's first own item 3014 (the state pays the health insurance) applies to the
// relation's part of the month, from the relation's start or its health-insurance start.
bool intervalStatPlati(const CBoPracMes* pracMes, const CBoPomerMes* pomerMes)
{
    if (pracMes == nullptr || pomerMes == nullptr || pomerMes->GetPomer() == nullptr)
        return false;
    const CAoPracPomerS& pomer = *pomerMes->GetPomer();
    for (const CBoMzdaS& p : pracMes->m_dane) {
        // Relies on the month's own items (odkud 0) standing before the others in m_dane: the
        // search ends at the first foreign one.
        if (p.odkud != 0)
            break;
        // The first 3014 decides alone, even when its validity does not cover the relation; a
        // later one is not looked at.
        if (p.kod == 3014)
            return p.PlatiVObdobi(pracMes->GetObdobi(), pomer.praczac, pomer.zdrpzac,
                                  pomer.prackon);
    }
    return false;
}

} // namespace

CAoPracovnik::DuchodStav CBoInterval::GetDuchodStav(const COleDateTime& den) const
{
    // Asks the employee month alone. Unlike FindStroj it does not fall back to the relation month,
    // so an interval with only a relation month answers Zadny.
    const CBoMzdyStroj* stroj = m_pracMes ? m_pracMes->FindStroj() : nullptr;
    if (stroj == nullptr)
        return CAoPracovnik::DuchodStav::Zadny;
    return stroj->m_pracovnik.GetDuchodStav(den);
}

CBoMzdyStroj* CBoInterval::FindStroj() const
{
    // The first link present decides, even if it yields null; the relation month is tried only
    // when there is no employee month.
    if (m_pracMes)
        return m_pracMes->FindStroj();
    if (m_pomerMes)
        return m_pomerMes->FindStroj();
    return VazbaKontextu().FindStroj();
}

const CBoMesicKontext* CBoInterval::FindKontext() const
{
    // Same order as in FindStroj. GetKontext dereferences the result, so Napln and the code that
    // reads catalogue or defaults need a month that has a context.
    if (m_pracMes)
        return m_pracMes->FindKontext();
    if (m_pomerMes)
        return m_pomerMes->FindKontext();
    return VazbaKontextu().FindKontext();
}

// Works in one of three ways: a record with non-zero odkud is taken over alone and read-only, one
// with odkud 0 is widened to the run of its case, and a null record sets up the defaults of a new
// absence. Both stored ways return 0; a new absence can also return a result from the
// public-holiday step at the end. For a record with odkud 0 the relation month must not be null.
qint32 CBoInterval::Napln(quint16 kod, CBoPracMes* pracMes, CBoPomerMes* pomerMes, CBoNeprS* neprit)
{
    m_kod = kod;
    m_pracMes = pracMes;
    m_pomerMes = pomerMes;
    m_neprit = neprit;
    m_prvniZaznam = nullptr;
    m_cisloObj = neprit != nullptr ? neprit->cislo_obj : 0;
    m_koliceOd = InitDatumNull();
    m_koliceDo = InitDatumNull();
    m_minutyKalendarPrvni = -1;
    m_minutyKalendarPosledni = -1;
    m_volnaCisla.clear();
    m_volnaCisla2210.clear();
    m_vydelekZadan = m_vydelekPrevzat = false;
    m_vydelek2210Zadan = m_vydelek2210Prevzat = false;
    m_vydelek = -1;
    m_castka2210 = -1;
    m_hlaseniZaznam = m_hlaseniK = false;
    const CAoObdobi obdobi = pracMes != nullptr ? pracMes->GetObdobi() : CAoObdobi();
    // A proposal from code and month; taking over a stored record replaces it with the record's
    // own bit 0x0800.
    m_snizenyZaklad = IsDavka2008Snizena(kod, obdobi);
    // Must be known before the defaults for unpaid leave below, which choose the kind by it.
    m_statPlati = intervalStatPlati(pracMes, pomerMes);
    m_mesicOd = m_mesicDo = InitDatumNull();
    m_mesicDny = 0;
    // The context is found through m_pracMes and m_pomerMes, so both must be assigned before this
    // line.
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();

    if (neprit != nullptr && neprit->odkud != 0) {
        m_jenCteni = true;
        m_od = neprit->zacatek;
        m_minutyPrvniDen = neprit->minzac;
        m_do = neprit->konec;
        m_minutyPosledniDen = neprit->minkon;
        // Minutes of -1 stand for a whole day, so the flag follows from the stored value.
        m_prvniDenCastecny = m_minutyPrvniDen != -1;
        m_posledniDenCastecny = m_minutyPosledniDen != -1;
        m_kalendarniDny = 0;
        intervalDny(*this);
        intervalPrevezmiZaznam(*this, *neprit);
        // No neighbours are searched for a read-only item, and its single record becomes the only
        // part.
        intervalResetUseky(*this);
        m_casti.clear();
        CAoNeprUsek cast;
        cast.SetFromNepr(*neprit);
        m_casti.push_back(cast);
        if (intervalDovolena(slozky.GetVypocet(kod))) {
            CAoObdobi dovObdobi = obdobi;
            CAoObdobi odkud;
            neprit->GetObdobi(odkud);
            // If the item's own period is not before the month processed, the balance is read one
            // year back. Nothing is held, so the balance stays as read.
            if (!odkud.IsBefore(obdobi))
                dovObdobi.PrevRok();
            m_dovolenaZustatek = intervalZbyvaDovolena(pomerMes, dovObdobi);
            m_dovolenaDrzena = 0;
        }
        return 0;
    }

    m_jenCteni = false;
    if (neprit != nullptr) {
        // The interval is the run of the case's stored records that start in this month.
        const CBoNeprS* posledni = nullptr;
        bool prvni = true;
        for (CBoNeprS& z : pomerMes->m_neprit) {
            if (z.cislo_obj != neprit->cislo_obj || z.odkud != 0)
                continue;
            // Records from earlier months stay out of the run. One without a usable start date is
            // not skipped by this test.
            if (intervalPlatne(z.zacatek) && CAoObdobi::InitFromDatum(z.zacatek).IsBefore(obdobi))
                continue;
            // Records starting after this month still belong to the run and can move its end, but
            // only those starting in this month become parts. With May processed, a record from 1
            // June extends m_do and adds nothing to m_casti.
            const bool vMesici = CAoObdobi::InitFromDatum(z.zacatek) == obdobi;
            // Items 2210 give no dates and no parts. The first one that carries a flag or an
            // amount supplies the 2210 earnings, and later ones are passed over.
            if (z.kod == 2210) {
                if (!m_vydelek2210Zadan && !m_vydelek2210Prevzat && m_castka2210 == -1) {
                    m_vydelek2210Zadan = (z.informace & 0x0020) != 0;
                    m_vydelek2210Prevzat = (z.informace & 0x0040) != 0;
                    m_castka2210 = z.zapvyd < 0 ? -1 : z.zapvyd * 100 + z.zapdes / 100;
                }
                continue;
            }
            // When the prepared item is itself a 2210, the engine switches to the code of the
            // first other record, so that the steps below work with the absence and not with its
            // companion item.
            if (m_kod == 2210)
                m_kod = z.kod;
            if (prvni) {
                prvni = false;
                m_prvniZaznam = &z;
                m_od = z.zacatek;
                m_minutyPrvniDen = z.minzac;
                const bool vydelek2210Zadan = m_vydelek2210Zadan;
                const bool vydelek2210Prevzat = m_vydelek2210Prevzat;
                const qint32 castka2210 = m_castka2210;
                intervalPrevezmiZaznam(*this, z);
                m_vydelek2210Zadan = vydelek2210Zadan;
                m_vydelek2210Prevzat = vydelek2210Prevzat;
                m_castka2210 = castka2210;
                // Must follow the take-over of the record, since it overrides the flags read
                // there. For benefit codes the start year decides: a start in 2003 sets
                // m_navaz2003, one in 2004 to 2007 sets m_navaz2007, and from 2008 the stored
                // flags stand.
                if (intervalPlatne(m_od) && intervalDavkaKod(z.kod)) {
                    if (m_od.GetYear() < 2004)
                        m_navaz2003 = true;
                    else if (m_od.GetYear() < 2008)
                        m_navaz2007 = true;
                }
                m_casti.clear();
                if (vMesici) {
                    CAoNeprUsek cast;
                    cast.SetFromNepr(z);
                    m_casti.push_back(cast);
                }
            } else {
                // The notice flag is collected from the whole run, while the other flags, the rate
                // and the cost fields come from its first record only.
                if (z.informace & 0x4000)
                    m_hlaseniZaznam = m_hlaseniK = true;
                if (vMesici) {
                    // A record of the same kind is merged into the last part and a different one
                    // opens a new part. Only the last part is compared, so kinds A, B, A give
                    // three parts.
                    if (!m_casti.empty() && m_casti.back().IsStejnyDruh(z)) {
                        m_casti.back().SetDoNepr(z);
                    } else {
                        CAoNeprUsek cast;
                        cast.SetFromNepr(z);
                        m_casti.push_back(cast);
                    }
                }
            }
            posledni = &z;
        }
        // The end comes from the last record visited, not from the latest date, so the run depends
        // on the order of m_neprit.
        if (posledni != nullptr) {
            m_do = posledni->konec;
            m_minutyPosledniDen = posledni->minkon;
            // A one-day record keeps its partial time in minzac. If it closes the run, that time
            // must be carried to the last day: minzac 240 with minkon -1 gives 240 for the last
            // day.
            if (IsDatumEqual(posledni->zacatek, posledni->konec) && posledni->minzac != -1 &&
                posledni->minkon == -1)
                m_minutyPosledniDen = posledni->minzac;
        }
        NaplnCastecneDny();
        // Counts from m_od and m_do, so it has to wait until the run has given both ends.
        intervalDny(*this);
        NaplnMesic();
        NajdiUseky();
        if (intervalDovolena(slozky.GetVypocet(m_kod))) {
            // The held half days come first because the balance adds them back, as if this absence
            // were not booked yet: 10 left and 4 held give 14 to dispose of.
            m_dovolenaDrzena = CBoIntervalDovolenaPul(*this);
            m_dovolenaZustatek = qint16(intervalZbyvaDovolena(pomerMes, GetKontext().GetObdobi()) +
                                        m_dovolenaDrzena);
        }
        return 0;
    }

    // A new absence.
    m_od = m_do = InitDatumNull();
    m_prvniDenCastecny = m_posledniDenCastecny = false;
    m_minutyPrvniDen = m_minutyPosledniDen = -1;
    m_kalendarniDny = 0;
    m_nenavazuje = false;
    m_navaz2003 = m_navaz2003Prevzato = m_navaz2007 = m_navaz2007Prevzato = false;
    m_noveHlaseny = m_splatnost = m_neplatiOrganizace = m_sazbaZadana = false;
    m_sazba = -1;
    m_druh = 0;
    m_nelzeKratit = false;
    const CBoMzdyStroj* stroj = FindStroj();
    // Proposed from the open employee; without an engine it stays false.
    m_osamely = stroj != nullptr && stroj->m_pracovnik.osamel_ziv != 0;
    m_doklad = -1;
    m_dokladMater = m_zdroj = m_stredisko = m_cinnost = m_zakazka = 0;
    intervalResetUseky(*this);
    m_casti.clear();

    const quint8 vypocet = slozky.GetVypocet(kod);
    const CBoStavDefault& def = GetKontext().GetStavDefault();
    // For 2400 to 2406 and 2450, m_neplatiOrganizace starts as the opposite of this value.
    const bool velkaOrg = def.GetVelkaOrg(obdobi.rok, 0) != 0;
    // The first matching branch wins. Codes are tested before calculation types, so a code with
    // its own branch does not get the defaults of its type.
    if (kod == 2406) {
        m_nenavazuje = true;
        m_neplatiOrganizace = !velkaOrg;
    } else if (kod >= 2400 && kod <= 2405) {
        m_neplatiOrganizace = !velkaOrg;
    } else if (kod == 2007) {
        m_sazbaZadana = true;
        m_sazba = def.GetProcPrekOrg(obdobi.rok, CBoStavDefault::kProcPrekOrg);
    } else if (kod == 2011 || kod == 2107) {
        m_druh = 2;
    } else if (kod == 2407) {
        m_splatnost = true;
    } else if (kod == 2450) {
        m_neplatiOrganizace = !velkaOrg;
        // Presets the length alone while both dates stay null. In a past month the count remains
        // 0.
        if (pracMes == nullptr || !IsMinulyMesic(*pracMes))
            m_kalendarniDny = 196;
    } else if (kod >= 2500 && kod <= 2504) {
        m_splatnost = true;
    } else if (intervalDovolena(vypocet)) {
        m_dovolenaZustatek = intervalZbyvaDovolena(pomerMes, GetKontext().GetObdobi());
        m_dovolenaDrzena = 0;
    } else if (vypocet == Vypocet::INT_SV_MINZK) {
        m_sazbaZadana = true;
        m_sazba = def.GetProcNahrSv(obdobi.rok, CBoStavDefault::kProcNahrSv);
    } else if (vypocet == Vypocet::INT_VOJCV_MINZK) {
        if (obdobi.rok < 2008)
            m_doklad = 0;
    } else if (vypocet == Vypocet::INT_VOJ_MINNE || vypocet == Vypocet::INT_VOJPR_MINNE) {
        m_druh = 1;
    } else if (vypocet == Vypocet::INT_NEPL_MINZK || vypocet == Vypocet::INT_NEPL_MINNE) {
        // How the health insurance is paid during unpaid leave: kind 3, not at all, while the
        // state pays it, from the pension age without the further conditions and while the
        // pension is drawn; kind 0 once the conditions are met without the pension.
        const CAoPracovnik::DuchodStav duchod = GetDuchodStav(
            InitDatum(obdobi.rok, obdobi.mesic, quint16(::GetPocetDnu(obdobi.mesic, obdobi.rok))));
        // Every other pension state gives kind 0, Zadny included. Without an open employee, kind 3
        // can therefore come from m_statPlati alone.
        m_druh = m_statPlati || duchod == CAoPracovnik::DuchodStav::Vek ||
                         duchod == CAoPracovnik::DuchodStav::Pobira
                     ? 3
                     : 0;
        m_splatnost = true;
    } else if (vypocet == Vypocet::INT_PROCNAHR_MINNE) {
        m_sazbaZadana = true;
        m_sazba = 0;
    }

    CAoPopisSlozka popis;
    // Runs after the branches above on purpose of precedence: a non-zero catalogue default
    // replaces a rate set there, and a zero one leaves it. An item without a catalogue entry keeps
    // its rate.
    if (slozky.FindPopis(kod, popis)) {
        const quint32 role = slozky.GetDruhPole(vypocet, 64);
        // The rate word (default_sazba) defaults the field of role 2, the units word
        // (default_pocjed) the field of role 1.
        const qint32 vychozi = role == 2   ? popis.default_sazba
                               : role == 1 ? popis.default_pocjed
                                           : 0;
        // Both roles end up in m_sazba, so for role 1 that field holds units and not a rate.
        if ((role == 1 || role == 2) && vychozi != 0) {
            m_sazbaZadana = true;
            m_sazba = vychozi;
        }
    }

    if (vypocet == Vypocet::INT_SV_MINZK) {
        const CAoStavKonfig& konfig = GetKontext().GetKonfig();
        const bool minuly = pracMes != nullptr && IsMinulyMesic(*pracMes);
        const CAoSvatek* svatek = konfig.FindSvatek(obdobi);
        // Only a month that is not past may look ahead to the next month for a holiday.
        if (svatek == nullptr && !minuly)
            svatek = konfig.FindSvatek(obdobi.GetNext());
        if (svatek == nullptr) {
            // A zero code makes IsPripraven() false, so an engine that failed here is not taken
            // for a prepared one.
            m_kod = 0;
            return 15213;
        }
        // If the month offers another holiday besides the one found, none is proposed and the
        // dates stay null.
        if (konfig.FindSvatek(obdobi, svatek) != nullptr)
            return 0;
        const CAoPracPomerS* pomer = pomerMes != nullptr ? pomerMes->GetPomer() : nullptr;
        const COleDateTime den = svatek->datum;
        // An unusable start or end date of the relation sets no limit on that side, and a holiday
        // on the boundary day itself is accepted.
        const bool predZacatkem =
            pomer != nullptr && intervalPlatne(pomer->praczac) && den < pomer->praczac;
        const bool poKonci =
            pomer != nullptr && intervalPlatne(pomer->prackon) && pomer->prackon < den;
        // In a past month a holiday outside the relation is an error that leaves the engine idle.
        // Otherwise it merely means that no date is proposed.
        if (minuly) {
            if (predZacatkem) {
                m_kod = 0;
                return 15222;
            }
            if (poKonci) {
                m_kod = 0;
                return 15223;
            }
            m_kalendarniDny = 1;
            const qint32 vysledek = SetOd(den);
            // Results below 15000 are 0 or a count of warnings. They keep the code and are passed
            // to the caller, so a return of 2 still leaves a prepared interval.
            if (vysledek >= 15000)
                m_kod = 0;
            return vysledek;
        }
        if (!predZacatkem && !poKonci) {
            m_kalendarniDny = 1;
            // Here the date is only a suggestion: if SetOd refuses it, the day count goes back to
            // 0 and Napln still returns 0, with the code kept. Warnings from SetOd are not
            // returned either.
            if (SetOd(den) >= 15000)
                m_kalendarniDny = 0;
        }
    }
    return 0;
}
