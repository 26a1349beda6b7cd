// Carry-over into a relation month of what the same relation's previous month leaves running:
// the absences that lasted to its last day (sick pay, benefits and compensations count their
// days from the start of the absence) and its average earnings 6002.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/absence/KodyNepritomnosti.h"
#include "payroll/absence/PomerMesNeprit.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStrojKroky.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <optional>
#include <vector>

namespace {

// The relation month's absences of a month: those starting before it are skipped, the walk ends
// at the first that ends after it.
std::vector<const CBoNeprS*> prevzetiOkno(const CBoPomerMes& mes, const CAoObdobi& obdobi)
{
    std::vector<const CBoNeprS*> okno;
    for (const CBoNeprS* n : PomerMesNeprit::GetPoradi(mes.m_neprit)) {
        if (IsDatumBeforeObdobi(n->zacatek, obdobi))
            continue;
        if (PomerMesNeprit::IsPlatne(n->konec) && IsDatumAfterObdobi(n->konec, obdobi))
            break;
        okno.push_back(n);
    }
    return okno;
}

bool prevzetiDoKonce(const CBoNeprS& n, const CAoObdobi& obdobi)
{
    return n.minkon == -1 && PomerMesNeprit::IsPlatne(n.konec) &&
           n.konec.GetDay() == GetPocetDnu(obdobi.mesic, obdobi.rok);
}

quint8 prevzetiVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext->GetSlozkyStav().GetVypocet(kod);
}

// The amount in hundredths: -1 without one.
qint32 prevzetiCastka(const CBoNeprS& n)
{
    return n.zapvyd < 0 ? -1 : n.zapvyd * 100 + n.zapdes / 100;
}

// The compensation for loss of earnings of the carried injury: the amount of the first item of
// code `kodNahrady` in the same interval, -1 without one.
void prevzetiNahrada(CBoNeprS& kopie, const std::vector<const CBoNeprS*>& okno, quint16 cisloObj,
                     quint16 kodNahrady)
{
    kopie.cislo_stred = -1;
    for (const CBoNeprS* n : okno) {
        if (n->kod == kodNahrady && n->cislo_obj == cisloObj) {
            kopie.cislo_stred = prevzetiCastka(*n);
            return;
        }
    }
}

// The paid (`cislo_stred`) and unpaid (`cislo_zdroj`) units of the compensation's interval in
// the previous month.
void prevzetiJednotky190(CBoNeprS& kopie, const std::vector<const CBoNeprS*>& okno,
                         const CBoNeprS& kandidat)
{
    kopie.cislo_zdroj = 0;
    kopie.cislo_stred = 0;
    for (const CBoNeprS* n : okno) {
        if (n->cislo_obj != kandidat.cislo_obj || n->kod != kandidat.kod)
            continue;
        const qint32 jednotky = qint16(n->pocjed & 0xFFFF);
        if (n->sazba != 0)
            kopie.cislo_stred += jednotky;
        else
            kopie.cislo_zdroj = quint32(qint32(kopie.cislo_zdroj) + jednotky);
    }
}

const CBoPomerMes* prevzetiPredchozi(const CBoPracMes* predchozi, const CBoPomerMes& mes)
{
    return predchozi ? predchozi->FindPomer(mes.GetCisloPomeru()) : nullptr;
}

const CBoNeprS* prevzetiKandidat190(const CBoMesicKontext* kontext,
                                    const std::vector<const CBoNeprS*>& okno)
{
    const CBoNeprS* kandidat = nullptr;
    for (const CBoNeprS* n : okno) {
        if (IsNahradaNeboDavka09(n->kod) &&
            prevzetiVypocet(kontext, n->kod) == Vypocet::INT_NES07_MINZK)
            kandidat = n;
    }
    return kandidat;
}

// The older rules count a benefit's days from the start of its case, so the carried absence
// must stand for the whole run of its rate, also where that run began in an earlier month, and
// the run before it must come along. The engine prepared for the candidate knows both; it only
// reads the previous month here and writes nothing.
void prevzetiRetezec(std::optional<CBoNeprS>& navaz, std::optional<CBoNeprS>& dil,
                     const CBoPracMes& predchozi, const CBoPomerMes& r, const CBoNeprS& kandidat)
{
    CBoInterval interval;
    if (interval.Napln(kandidat.kod, const_cast<CBoPracMes*>(&predchozi),
                       const_cast<CBoPomerMes*>(&r), const_cast<CBoNeprS*>(&kandidat)) != 0)
        return;
    // A case that began on 27 to 29 June 2008 has its unpaid days up to 29 June and 30 June as a
    // part of its own: the unpaid part decides the schedule of July.
    if (IsDatumEqual(kandidat.konec, InitDatum(2008, 6, 30)) && kandidat.sazba == 6000) {
        const CBoNeprS* zacatek = interval.GetZacatekRetezce();
        if (zacatek && zacatek != &kandidat)
            dil = *zacatek;
    }
    const CAoNeprUsek& hlava = interval.GetHlavaRetezce();
    if (hlava.IsExistuje() && hlava.IsNavazujeNepr(*navaz) && hlava.sazba == navaz->sazba) {
        dil.reset();
        navaz->zacatek = hlava.od;
        if (interval.GetPredchudceRetezce().IsExistuje())
            dil = interval.GetPredchudceRetezce().GetNepr();
    }
}

// The 2009-rules engine prepared for the previous month's candidate; it only reads that month.
bool prevzetiPriprav09(CBoInterval09& interval, const CBoPracMes& predchozi, const CBoPomerMes& r,
                       const CBoNeprS& kandidat)
{
    return interval.Init(kandidat.kod, const_cast<CBoPracMes*>(&predchozi),
                         const_cast<CBoPomerMes*>(&r), const_cast<CBoNeprS*>(&kandidat)) == 0;
}

// A benefit of the 2009 rules counts its days from the start of the chain of absences it
// continues, which may lie months back: the carried absence stands for the whole chain up to the
// month's end.
void prevzetiPokracovani09(const CBoMesicKontext* kontext, CBoNeprS& navaz,
                           const CBoPracMes& predchozi, const CBoPomerMes& r,
                           const CBoNeprS& kandidat)
{
    CBoInterval09 interval;
    if (!prevzetiPriprav09(interval, predchozi, r, kandidat))
        return;
    const CBoInterval09::Pokracovani p = interval.GetPokracovani();
    if (p.znacka != 0)
        return;
    navaz.zacatek = p.zacatek;
    navaz.prac_dny = qint16(p.pracDny);
    navaz.predkal_dny = 0;
    navaz.predprac_dny = 0;
    navaz.cislo_cinnost = qint32(quint32(p.citace[0]) | (quint32(p.citace[1]) << 16));
    navaz.cislo_zakazka = quint32(p.citace[2]) | (quint32(p.citace[3]) << 16);
    if (prevzetiVypocet(kontext, kandidat.kod) == Vypocet::INT_MAT07_MINZK && p.mater > 0 &&
        navaz.doklad_mater == 0)
        navaz.doklad_mater = p.mater;
}

// The summed absence counts from the start of the run of its rate, but only from the previous
// month on.
void prevzetiZacatekSum(CBoNeprS& kopie, const COleDateTime& zacatek, const CAoObdobi& obdobi)
{
    kopie.zacatek =
        IsDatumInObdobi(zacatek, obdobi) ? zacatek : InitDatum(obdobi.rok, obdobi.mesic, 1);
}

void prevzetiSumStary(CBoNeprS& kopie, const CBoPracMes& predchozi, const CBoPomerMes& r,
                      const CBoNeprS& kandidat)
{
    CBoInterval interval;
    if (interval.Napln(kandidat.kod, const_cast<CBoPracMes*>(&predchozi),
                       const_cast<CBoPomerMes*>(&r), const_cast<CBoNeprS*>(&kandidat)) != 0)
        return;
    const CAoNeprUsek& hlava = interval.GetHlavaRetezce();
    if (hlava.IsExistuje() && hlava.IsNavazujeNepr(kandidat) && hlava.sazba == kandidat.sazba)
        prevzetiZacatekSum(kopie, hlava.od, predchozi.GetObdobi());
}

void prevzetiSum09(CBoNeprS& kopie, const CBoPracMes& predchozi, const CBoPomerMes& r,
                   const CBoNeprS& kandidat)
{
    CBoInterval09 interval;
    if (!prevzetiPriprav09(interval, predchozi, r, kandidat))
        return;
    const CAoIntervalCast& hlava = interval.m_predchozi;
    if (hlava.IsPlatna() && hlava.IsPokracovani(kandidat) && hlava.sazba == quint32(kandidat.sazba))
        prevzetiZacatekSum(kopie, hlava.zacatek, predchozi.GetObdobi());
}

// This month's absence that begins on the first day is split again through the steps.
void prevzetiRozdel(CBoPomerMes& mes, CBoPracMes* vlastni, CBoMzdyStrojKroky* kroky,
                    CBoNeprS* neprit)
{
    if (neprit && vlastni && kroky)
        kroky->RozdelNepritomnost(mes, *neprit, IsNahradaNeboDavka09(neprit->kod), *vlastni);
}

std::vector<CBoNeprS*> prevzetiOknoVlastni(CBoPomerMes& mes, const CAoObdobi& obdobi)
{
    std::vector<CBoNeprS*> okno;
    for (const CBoNeprS* n : prevzetiOkno(mes, obdobi))
        okno.push_back(const_cast<CBoNeprS*>(n));
    return okno;
}

} // namespace

void CBoPomerMes::PrevezmiNavazne(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit,
                                  CBoMzdyStrojKroky* kroky)
{
    m_pNavazDil.reset();
    m_pNavazNepr.reset();
    m_pNavazNepr190.reset();
    if (const CBoPomerMes* r = prevzetiPredchozi(predchozi, *this)) {
        const CAoObdobi& obdobi = predchozi->GetObdobi();
        const std::vector<const CBoNeprS*> okno = prevzetiOkno(*r, obdobi);
        const CBoNeprS* stary = nullptr;
        const CBoNeprS* k190 = nullptr;
        const CBoNeprS* k09 = nullptr;
        for (const CBoNeprS* n : okno) {
            const quint8 vypocet = prevzetiVypocet(FindKontext(), n->kod);
            if (IsNahradaNeboDavka09(n->kod)) {
                if (vypocet == Vypocet::INT_NES07_MINZK) {
                    k190 = n;
                } else if (vypocet >= Vypocet::INT_DAV07_MINZK &&
                           vypocet <= Vypocet::INT_ZTR07_MINZK) {
                    // Compensation for loss of earnings does not push aside the injury it
                    // belongs to.
                    if (vypocet == Vypocet::INT_ZTR07_MINZK && k09 &&
                        prevzetiVypocet(FindKontext(), k09->kod) == Vypocet::INT_NUR07_MINZK &&
                        IsDatumGreaterEqualOd(k09->konec, n->konec))
                        continue;
                    k09 = n;
                    stary = nullptr;
                }
            } else if (!IsRodicovskyPriPraci(n->kod)) {
                if (vypocet == Vypocet::INT_ZTR06_MINZ && stary &&
                    (stary->kod == 2402 || stary->kod == 2404) &&
                    IsDatumGreaterEqualOd(stary->konec, n->konec))
                    continue;
                // The compensation of the 2009 rules (2211) lies outside the codes of those
                // rules, yet it must not push aside the injury it belongs to either.
                if (vypocet == Vypocet::INT_ZTR07_MINZK && k09 &&
                    prevzetiVypocet(FindKontext(), k09->kod) == Vypocet::INT_NUR07_MINZK &&
                    IsDatumGreaterEqualOd(k09->konec, n->konec))
                    continue;
                stary = n;
                k09 = nullptr;
            }
        }
        if (stary && prevzetiDoKonce(*stary, obdobi)) {
            m_pNavazNepr = *stary;
            prevzetiRetezec(m_pNavazNepr, m_pNavazDil, *predchozi, *r, *stary);
            if (stary->kod == 2402 || stary->kod == 2404)
                prevzetiNahrada(*m_pNavazNepr, okno, stary->cislo_obj, 2210);
        }
        if (k190 && prevzetiDoKonce(*k190, obdobi)) {
            m_pNavazNepr190 = *k190;
            prevzetiJednotky190(*m_pNavazNepr190, okno, *k190);
        }
        if (k09 && prevzetiDoKonce(*k09, obdobi)) {
            m_pNavazNepr = *k09;
            prevzetiPokracovani09(FindKontext(), *m_pNavazNepr, *predchozi, *r, *k09);
            if (prevzetiVypocet(FindKontext(), k09->kod) == Vypocet::INT_NUR07_MINZK)
                prevzetiNahrada(*m_pNavazNepr, okno, k09->cislo_obj, 2211);
        }
    }
    if (rozdelit == 0 || !vlastni)
        return;
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    for (CBoNeprS* n : prevzetiOknoVlastni(*this, vlastni->GetObdobi())) {
        const bool kod09 = IsNahradaNeboDavka09(n->kod);
        if (!kod09 && IsStejnaSkupinaDo2008(slozky, n->kod, n->kod)) {
            if (n->minzac == -1 && n->zacatek.GetDay() == 1)
                prevzetiRozdel(*this, vlastni, kroky, n);
            return;
        }
        if (kod09 && IsStejnaSkupina09(n->kod, n->kod)) {
            if (n->zacatek.GetDay() == 1)
                prevzetiRozdel(*this, vlastni, kroky, n);
            return;
        }
    }
}

void CBoPomerMes::PrevezmiNavazne190(const CBoPracMes* predchozi, CBoPracMes*, int)
{
    m_pNavazNepr190.reset();
    const CBoPomerMes* r = prevzetiPredchozi(predchozi, *this);
    if (!r)
        return;
    const CAoObdobi& obdobi = predchozi->GetObdobi();
    const std::vector<const CBoNeprS*> okno = prevzetiOkno(*r, obdobi);
    const CBoNeprS* kandidat = prevzetiKandidat190(FindKontext(), okno);
    if (kandidat && prevzetiDoKonce(*kandidat, obdobi)) {
        m_pNavazNepr190 = *kandidat;
        prevzetiJednotky190(*m_pNavazNepr190, okno, *kandidat);
    }
}

void CBoPomerMes::PrevezmiNavazneSum(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit,
                                     CBoMzdyStrojKroky* kroky)
{
    m_pNavazNeprSum.reset();
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    if (const CBoPomerMes* r = prevzetiPredchozi(predchozi, *this)) {
        const CAoObdobi& obdobi = predchozi->GetObdobi();
        const std::vector<const CBoNeprS*> okno = prevzetiOkno(*r, obdobi);
        const CBoNeprS* stary = nullptr;
        const CBoNeprS* k09 = nullptr;
        for (const CBoNeprS* n : okno) {
            if (!(slozky.GetInfSumace(n->kod) & 0x08))
                continue;
            (IsNahradaNeboDavka09(n->kod) ? k09 : stary) = n;
        }
        if (stary && prevzetiDoKonce(*stary, obdobi)) {
            m_pNavazNeprSum = *stary;
            prevzetiSumStary(*m_pNavazNeprSum, *predchozi, *r, *stary);
            if (stary->kod == 2402 || stary->kod == 2404)
                prevzetiNahrada(*m_pNavazNeprSum, okno, stary->cislo_obj, 2210);
        }
        if (k09 && prevzetiDoKonce(*k09, obdobi)) {
            m_pNavazNeprSum = *k09;
            prevzetiSum09(*m_pNavazNeprSum, *predchozi, *r, *k09);
            if (k09->kod == 2302 || k09->kod == 2304)
                prevzetiNahrada(*m_pNavazNeprSum, okno, k09->cislo_obj, 2211);
        }
    }
    if (rozdelit == 0 || !vlastni)
        return;
    for (CBoNeprS* n : prevzetiOknoVlastni(*this, vlastni->GetObdobi())) {
        if (!(slozky.GetInfSumace(n->kod) & 0x08))
            continue;
        if (n->minzac == -1 && n->zacatek.GetDay() == 1)
            prevzetiRozdel(*this, vlastni, kroky, n);
        return;
    }
}

void CBoPomerMes::PrevezmiMzdu6002(const CBoPracMes* predchozi, CBoPracMes*, int)
{
    m_pMzda6002Pred.reset();
    const CBoPomerMes* r = prevzetiPredchozi(predchozi, *this);
    if (!r)
        return;
    for (const CBoMzdaS& p : r->m_polozky) {
        if (p.kod == 6002 && !(p.informace & 0x0200)) {
            m_pMzda6002Pred = p;
            return;
        }
    }
}
