/*
 * Checks the values entered for an employment relation, and whether a relation may be removed,
 * before the change is stored. The results share one number range: 0 passes, 15000 and above is an
 * error that ends the check, and a small number is usually the count of questions queued in
 * m_varovani, which GetHlaseni reads by index. CheckPomer runs the date check first and passes its
 * result on through the two further checks. The date rules weigh the old value against the new one
 * and the current month, which FindKontext supplies when a context exists.
 */
#include "common/CAoObdobiInline.h"
#include "common/DatumInline.h"
#include "common/RodneCislo.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/rules/PraxeNormalizace.h"

#include <algorithm>

namespace {

// Results from here up are errors; lower ones are question ids, question counts or field codes.
constexpr qint32 kKontrolaChyba = 15000;

bool kontrolaPlatny(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

COleDateTime kontrolaKonecMesice(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
}

// The 15th birthday: the same month 15 years on, the day cut to that month's length; empty
// when the birth date is not valid.
COleDateTime kontrolaPatnacteNarozeniny(const COleDateTime& narozeni)
{
    if (!kontrolaPlatny(narozeni))
        return InitDatumNull();
    const int rok = narozeni.GetYear() + 15;
    const int mesic = narozeni.GetMonth();
    // Born 29.2.2000: February 2015 has 28 days, so the birthday falls on 28.2.2015.
    const int den = std::min(narozeni.GetDay(), GetPocetDnuMesice(rok, mesic));
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

} // namespace

// The index counts from 0 while the checks return the number of questions, so a result of 2 has
// its last question at index 1. Outside the list the answer is 0.
qint32 CBoMzdyStroj::GetHlaseni(qint32 index) const
{
    if (index < 0 || index >= qint32(m_varovani.size()))
        return 0;
    return m_varovani[size_t(index)];
}

bool CBoMzdyStroj::IsDatumVOknuRoku(const COleDateTime& datum) const
{
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext == nullptr || !kontrolaPlatny(datum))
        return false;
    const CAoObdobi& aktualni = GetKontext().GetAktualniObdobi();
    // The window opens a year before the current month, or with the first month of data if that is
    // later. With the current month 5/2010 and data from 1/2008 it opens in 5/2009; with data from
    // 9/2009 it opens in 9/2009.
    CAoObdobi okno(aktualni.mesic, quint16(aktualni.rok - 1));
    if (kontext->GetObdobiDatZacatek().IsAfter(okno))
        okno = kontext->GetObdobiDatZacatek();
    const CAoObdobi obdobi = GetObdobiDatumu(datum);
    // The first day of the opening month is still outside: for 5/2009, 1.5.2009 gives false and
    // 2.5.2009 true. There is no upper limit, so future dates are inside.
    return okno.IsBefore(obdobi) || (okno.IsEqual(obdobi) && datum.GetDay() > 1);
}

// The first step of every check: an error passes through, a question id stands for the
// questions queued so far, a field fault code is kept; the rest is 0.
static qint32 kontrolaSlozitPredchozi(qint32 predchozi, size_t pocetVarovani)
{
    // With two questions queued, 15052 stays 15052, 10050 becomes 2, 7 stays 7 and 14990 becomes
    // 0.
    if (predchozi >= kKontrolaChyba)
        return predchozi;
    if (predchozi >= 10000 && predchozi <= 14989)
        return quint8(pocetVarovani);
    if (predchozi >= 1 && predchozi <= 254)
        return predchozi;
    return 0;
}

// A null argument means that the field was not given; with `uplny` the kinds, the name and the
// start are required. An error returns at once, while questions are gathered and the result
// becomes their running count, including those queued before the call. `pomer` is the stored
// relation, or null for a new one, and the comparisons with old values need it.
qint32 CBoMzdyStroj::CheckPomerDatumy(const CAoPracPomerS* pomer, bool uplny, qint32 predchozi,
                                      const quint8* druh, const quint8* druh07,
                                      const QString* nazev, const COleDateTime* zacatek,
                                      const COleDateTime* konec, const COleDateTime* vypoved,
                                      quint8* praxeRoku, qint16* praxeDnu)
{
    qint32 vysledek = kontrolaSlozitPredchozi(predchozi, m_varovani.size());
    if (vysledek >= kKontrolaChyba)
        return vysledek;
    // Assigning the new count here replaces a field code that came in through `predchozi`.
    const auto zaradit = [&](qint32 id) {
        m_varovani.push_back(id);
        vysledek = quint8(m_varovani.size());
    };
    const CBoMesicKontext* kontext = FindKontext();
    const CAoObdobi aktualni = kontext ? GetKontext().GetAktualniObdobi() : m_mesic.GetObdobi();
    const CAoObdobi prvniData = kontext ? kontext->GetObdobiDatZacatek() : CAoObdobi();
    const auto predAktualnim = [&](const COleDateTime& d) {
        return IsDatumBeforeObdobi(d, aktualni);
    };
    // A change of a relation date matters for the premium discount of 2009: asked when one of
    // the two dates lies in 2009 and one of them in a closed month, the new date first.
    const auto slevaPojistne = [&](const COleDateTime& nove, const COleDateTime& stare, qint32 id) {
        const bool rok2009 = (kontrolaPlatny(nove) && nove.GetYear() == 2009) ||
                             (kontrolaPlatny(stare) && stare.GetYear() == 2009);
        if (!rok2009)
            return;
        if (predAktualnim(nove) || predAktualnim(stare))
            zaradit(id);
    };

    // Only the presence of the two kinds is checked; their values are not read.
    if (uplny && (druh == nullptr || druh07 == nullptr))
        return 15066;
    if ((nazev != nullptr && nazev->isEmpty()) || (nazev == nullptr && uplny))
        return 15051;

    if (zacatek != nullptr) {
        if (!kontrolaPlatny(*zacatek))
            return 15050;
        // Equal dates pass, so a relation of a single day is allowed.
        if (konec != nullptr && kontrolaPlatny(*konec) && *konec < *zacatek)
            return 15052;
        if (pomer != nullptr && IsDatumNotEqual(*zacatek, pomer->praczac)) {
            const COleDateTime& stary = pomer->praczac;
            // Moving the start back into closed months is a question, not an error. With 5/2010
            // current and data from 1/2008, a change from 1.3.2010 to 1.2.2010 queues 10050.
            if (IsDatumLessOd(*zacatek, stary) && predAktualnim(*zacatek) &&
                IsDatumVOknuRoku(stary))
                zaradit(10050);
            // A start in the current month may not move past that month while the month holds
            // advances.
            if (IsDatumGreaterOd(*zacatek, stary) && IsDatumInObdobi(stary, aktualni)) {
                if (IsDatumAfterObdobi(*zacatek, aktualni) && m_mesic.HasZalohy())
                    return 15062;
            }
            // A start already in a closed month may not move later into the window: with 5/2010
            // current and data from 1/2008, going from 1.2.2010 to 1.4.2010 gives 15055.
            if (IsDatumGreaterOd(*zacatek, stary) && kontrolaPlatny(stary) &&
                predAktualnim(stary) && IsDatumVOknuRoku(*zacatek))
                return 15055;
            // An empty old start is replaced by the first day of the current month, so that the
            // 2009 test has a date to compare.
            const COleDateTime stareDatum =
                kontrolaPlatny(stary) ? stary : InitDatum(aktualni.rok, aktualni.mesic, 1);
            slevaPojistne(*zacatek, stareDatum, 10224);
        }
        // For a new relation the question makes sense only if data exist before the current month.
        if (pomer == nullptr && predAktualnim(*zacatek) && prvniData.IsBefore(aktualni))
            zaradit(10050);
        // A birth number that gives no birth date says nothing about the age: no question.
        const COleDateTime patnact =
            kontrolaPatnacteNarozeniny(DatumFromRodneCislo(m_pracovnik.rodne_cislo));
        if (kontrolaPlatny(patnact) && *zacatek < patnact)
            zaradit(10053);
    } else if (uplny) {
        return 15050;
    }

    if (konec != nullptr && pomer != nullptr) {
        const COleDateTime& stary = pomer->prackon;
        if (kontrolaPlatny(*konec) && IsDatumNotEqual(*konec, stary)) {
            // The end is shifted by a day because a relation ending on the last day of the
            // previous month changes nothing before it. With 5/2010 current, 30.4. becomes 1.5.
            // and is not asked about, while 29.4. becomes 30.4. and is.
            if (!kontrolaPlatny(stary) || !predAktualnim(stary)) {
                if (predAktualnim(PlusDny(*konec, 1)) && aktualni.IsAfter(prvniData))
                    zaradit(10059);
            } else if (predAktualnim(*konec) && *konec < stary && aktualni.IsAfter(prvniData)) {
                return 15054;
            }
            slevaPojistne(*konec, kontrolaPlatny(stary) ? stary : kontrolaKonecMesice(aktualni),
                          10224);
        } else if (!kontrolaPlatny(*konec) && kontrolaPlatny(stary)) {
            // Clearing an end reopens the relation; the same one-day shift leaves out an end on
            // the last day of the previous month.
            if (predAktualnim(PlusDny(stary, 1)))
                zaradit(10058);
            slevaPojistne(stary, kontrolaKonecMesice(aktualni), 10224);
        }
    }

    if (vypoved != nullptr && pomer != nullptr) {
        const COleDateTime& stary = pomer->pracvyp;
        // Clearing a valid notice date counts as a change too; empty to empty does not.
        const bool zmena =
            kontrolaPlatny(*vypoved) ? IsDatumNotEqual(*vypoved, stary) : kontrolaPlatny(stary);
        if (zmena)
            slevaPojistne(*vypoved, kontrolaPlatny(stary) ? stary : kontrolaKonecMesice(aktualni),
                          10225);
    }

    if (uplny && praxeRoku != nullptr && praxeDnu != nullptr) {
        // The employee's own month comes first; the current period stands in only while that month
        // has no year.
        const CAoObdobi mesic = m_mesic.GetObdobi().rok != 0 ? m_mesic.GetObdobi() : aktualni;
        NormalizePraxe(mesic, *praxeRoku, *praxeDnu);
    }
    return vysledek;
}

qint32 CBoMzdyStroj::CheckPomerDatumyPole(const CAoPracPomerS* pomer, bool uplny,
                                          const COleDateTime* zacatek, const COleDateTime* konec)
{
    return CheckPomerDatumy(pomer, uplny, 0, nullptr, nullptr, nullptr, zacatek, konec, nullptr);
}

qint32 CBoMzdyStroj::CheckPomer(const CAoPracPomerS* pomer, bool uplny, const quint8* druh,
                                const quint8* druh07, CAoPracPomerS& hodnoty)
{
    // The days are stored unsigned but normalised as a signed number, hence the detour through
    // `dny`. `hodnoty` is therefore changed by the check, and the caller stores the normalised
    // practice.
    qint16 dny = qint16(hodnoty.praxe_dnu);
    qint32 vysledek =
        CheckPomerDatumy(pomer, uplny, 0, druh, druh07, &hodnoty.pompopis, &hodnoty.praczac,
                         &hodnoty.prackon, &hodnoty.pracvyp, &hodnoty.praxe_roku, &dny);
    hodnoty.praxe_dnu = quint16(dny);
    vysledek = CheckPomerUvazek(pomer, uplny, vysledek);
    return CheckPomerDovolena(pomer, uplny, vysledek);
}

qint32 CBoMzdyStroj::CheckPomerUvazek(const CAoPracPomerS*, bool, qint32 predchozi) const
{
    return kontrolaSlozitPredchozi(predchozi, m_varovani.size());
}

qint32 CBoMzdyStroj::CheckPomerDovolena(const CAoPracPomerS*, bool, qint32 predchozi) const
{
    return kontrolaSlozitPredchozi(predchozi, m_varovani.size());
}

qint32 CBoMzdyStroj::CheckPomerPlat(const CAoPracPomerS*, bool uplny, quint8& praxeRoku,
                                    qint16& praxeDnu)
{
    const qint32 vysledek = kontrolaSlozitPredchozi(0, m_varovani.size());
    if (uplny) {
        const CBoMesicKontext* kontext = FindKontext();
        const CAoObdobi mesic = m_mesic.GetObdobi().rok != 0 || kontext == nullptr
                                    ? m_mesic.GetObdobi()
                                    : GetKontext().GetAktualniObdobi();
        NormalizePraxe(mesic, praxeRoku, praxeDnu);
    }
    return vysledek;
}

// A relation that may go still gives a non-zero result, the count including the question just
// queued. 10051 is the plain question; 10052 replaces it when the relation has a past and ends
// after the credit sheet's date.
qint32 CBoMzdyStroj::CheckZruseniPomeru(const CAoPracPomerS& pomer, bool povolitPosledni)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext && kontext->IsMinuleObdobi())
        return 15070;
    qint32 otazka = 10051;
    if (!IsPomerBezMinulosti(pomer)) {
        if (!kontrolaPlatny(pomer.prackon))
            return 15057;
        // The end must lie in a month before GetObdobiOd12: if that is 6/2009, an end on 31.5.2009
        // passes and one on 1.6.2009 gives 15058.
        if (kontext && !kontext->GetObdobiOd12().IsAfter(GetObdobiDatumu(pomer.prackon)))
            return 15058;
        if (IsDatumLessOd(m_pracovnik.zap_puv_datum, pomer.prackon))
            otazka = 10052;
    }
    m_varovani.push_back(otazka);
    const qint32 vysledek = quint8(m_varovani.size());
    if (!povolitPosledni && IsJedinyPomer(&pomer))
        return 15059;
    return vysledek;
}

// A relation has data in the past unless it began in the current month or later, the month
// before lies outside the employee's kept past months, or that month (read through the
// engine's month cache) shows no working time of it.
bool CBoMzdyStroj::IsPomerBezMinulosti(const CAoPracPomerS& pomer)
{
    const CBoMesicKontext* kontext = FindKontext();
    CAoObdobi mesic = m_mesic.GetObdobi();
    if (mesic.rok == 0 && kontext != nullptr)
        mesic = GetKontext().GetAktualniObdobi();
    // With 5/2010 as the month, a start on 1.5.2010 or later has no past. An empty start does not
    // qualify and goes on to the tests below.
    if (kontrolaPlatny(pomer.praczac) && !mesic.IsAfter(GetObdobiDatumu(pomer.praczac)))
        return true;
    const CAoObdobi predchozi = mesic.GetPrev();
    // The state is asked over all relations of the employee, not only this one; the relation's own
    // month record decides further down.
    if (kontext != nullptr && (!kontext->GetCasovyStav().IsObdobiVOkne(predchozi) ||
                               GetStavPomeruObdobi(predchozi) == -2))
        return true;
    // The month before is read (from the cache, or from the data set into it); a month that
    // cannot be read has no data of the relation.
    CBoPracMes minuly;
    if (!LoadPracMes(minuly, predchozi))
        return true;
    // The working-time item itself marks an accounted month, also for an agreement whose
    // item carries no weekly load.
    const CBoPomerMes* pomerMes = minuly.FindPomer(pomer.cislo_pp);
    return pomerMes == nullptr || pomerMes->FindPolozka6000() == nullptr;
}
