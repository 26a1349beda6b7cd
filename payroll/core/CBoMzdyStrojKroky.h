#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>

class CAoPracPomerS;
class CBoNeprS;
class CBoPomerMes;
class CBoPracMes;
struct CBoMesicSoucty;

// What one calculation pass over the employee's relations is asked for; it lives across the
// repeated passes of the net-to-gross search.
struct CBoPozadavekPruchodu
{
    // The relation whose month requests a net wage or income; none before one is selected.
    const CAoPracPomerS* pomer = nullptr;
    // The trial gross handed to that relation.
    qint32 zkusebniHruba = 0;
    // The calculation method of the relation's target item (30, 31, 152 or 153).
    quint8 druhCile = 0;
    // The state-paid health base of the month; the relation months may change it.
    qint32 statniPojistenec = 0;
    qint32 tichy = 0;
};

class CBoMzdyStroj;

// The steps that computing an employee month runs but that belong to other parts of the
// payroll, as the payroll engine runs them for its open employee: the engine and the period
// state, the month's preparation, insurance, contributions, tax and deductions, and the relation
// months' own computations. The employee month fixes their order; the comment of each group
// names who owns its steps. The engine's own steps (its state, the current period, read-only,
// the state of the relations, the month's absence records and notices) answer from the engine
// and the period state; a step that belongs elsewhere forwards to the employee month or the
// relation month.
class CBoMzdyStrojKroky
{
public:
    explicit CBoMzdyStrojKroky(CBoMzdyStroj& stroj) : m_stroj(stroj) {}

    // ---- the payroll engine and the period state ----
    // The engine's state code; below 50 the engine has no ready employee.
    qint32 GetStavStroje();
    // The current period of the period state; a month before it is a past month.
    CAoObdobi GetAktualniObdobi();
    // The period state is read-only, or the engine only loads: computing stops after the
    // relation months' day arrays are filled.
    bool IsJenProCteni();
    // Each relation's stored participation flags into its relation month's parameter item.
    void PrepareUcastPomeru(CBoPracMes& mesic);
    // Each relation month fills its day arrays from its shift calendar (for a past month only
    // the relations whose state in the month is not -2).
    void PrepareDnyPomeru(CBoPracMes& mesic, bool minuly);
    // The state of the employee's relations in the month; -2 when none has begun.
    qint8 GetStavPomeruObdobi(const CBoPracMes& mesic);
    // Drops the employee's yearly record of the previous year when it is empty.
    void DropPrazdnyRokMinuly();
    // Begin and end of refreshing the employee's absence records of the month from the
    // relation months' absence items: the records made from the month's items go, except
    // those of unpaid leave on which the clerk chose how to treat it, which are marked; each
    // relation month mirrors its items (`ComputeHlaseniZP`), and the marked records that no
    // item mirrored again go too.
    void BeginHlaseniZP(CBoPracMes& mesic);
    void EndHlaseniZP(CBoPracMes& mesic, qint32 tichy);
    // Hands the computed month to the engine: the employee's health-insurer notices are built
    // again from it; nothing for a past month or with the quiet flag `tichy`.
    void StoreMesic(CBoPracMes& mesic, qint32 tichy);

    // ---- the employee month's preparation and creation ----
    // Automatic absence items dropped, holiday-compensation items created.
    void PrepareNepritomnosti(CBoPracMes& mesic, bool minuly);
    // Participation lists and participation of the relations for the month.
    void PrepareMesic(CBoPracMes& mesic, qint32 tichy);
    // The month's items when no relation has begun.
    void CreateMesic(CBoPracMes& mesic, qint32 tichy);
    // After the passes: the social-insurance premium discounts of the month; none in the pay
    // run's quiet computation.
    void CompleteMesic(CBoPracMes& mesic, qint32 tichy);
    void DropSocPolozky(CBoPracMes& mesic, qint32 tichy);
    void DropZdrPolozky(CBoPracMes& mesic, qint32 tichy);
    // Tax-declaration and relief items of the month.
    void PrepareDanPolozky(CBoPracMes& mesic, bool minuly);

    // ---- insurance, employer contributions and tax ----
    // The state-paid health base of the month (item 3014), else 0.
    qint32 GetZdrStatZaklad(CBoPracMes& mesic);
    // The top-up to the minimum health base for the sum of the relations' health bases.
    qint64 GetZbyvaMinZaklad(CBoPracMes& mesic, qint64 zaklad);
    // The same under the rules from 2009, for the days of the month before the open employee's
    // retirement date and outside his state-insured periods.
    qint64 GetDoplatekMinZakladZdr(CBoPracMes& mesic, qint64 zaklad);
    // The taxable parts of the employer's contributions (items 3002, 3001, 3000), formed with
    // the insurance base of the month's year, and their sums over the month's own items.
    void ComputePolozka3002(CBoPracMes& mesic);
    void ComputePolozka3001(CBoPracMes& mesic);
    void ComputePolozka3000(CBoPracMes& mesic);
    qint64 SumaPolozky3002(const CBoPracMes& mesic);
    qint64 SumaPolozky3000(const CBoPracMes& mesic);
    qint64 SumaPolozky3001(const CBoPracMes& mesic);
    // The relations' insurance steps of the month; by default the employee month runs them
    // through the relation-month insurance steps below.
    void ComputePojisteniPomeru(CBoPracMes& mesic);
    void PrepareZarazeniZiv(CBoPracMes& mesic);
    void PrepareZarazeniPenz(CBoPracMes& mesic);
    // Advance or withholding tax, reliefs and bonus of the month; by default the employee
    // month's tax and insurance step with the sources of the period state and the engine.
    void ComputeDan(CBoPracMes& mesic, qint64 dorovnani);

    // ---- the relation months (completion after the pass) ----
    // Each relation month records the insurance bases it accounted (items 6015 to 6019).
    void CompletePomery(CBoPracMes& mesic, bool minuly);

    // ---- advances, contributions and deductions from the net wage ----
    void ComputeZalohy(CBoPracMes& mesic);
    // Court-ordered deductions from what is available; the remainder.
    qint64 ComputeSrazkyOsr(CBoPracMes& mesic, qint64 kDispozici, qint64 zaklad);
    // The other deductions and the amount to pay out; the remainder.
    qint64 ComputeSrazky(CBoPracMes& mesic, qint64 kDispozici, qint64 zakladPrijmu, qint64 vysledek,
                         qint64 hruba, qint64 cista, qint64 davky, qint64 nahrady);
    // The month totals of kind 0, of the month's own items or of items of every origin. The
    // month's own summation with the catalogue of the period state unless overridden.
    qint64 GetMesicSoucty(const CBoPracMes& mesic, bool vse, CBoMesicSoucty& soucty);

    // ---- one relation month ----
    // Its pass: computes the relation's month with the trial gross. `druh` comes in as the
    // target kind for the selected relation (0 for the others) and goes out as the kind of
    // the relation's own target item; `statniPojistenec` may be changed. Returns the target
    // amount that the relation requests, 0 when it requests none.
    qint32 ComputePomer(CBoPomerMes& pomer, CBoPracMes& mesic, qint32 hruba, quint8& druh,
                        qint32& statniPojistenec, qint32 tichy);
    void PrepareKrok(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly, CBoPracMes& mesic);
    // The relation month writes its results into its relation's month rows, run over all
    // relation months in the order 2, 1, 3: the disabled-persons statistics (step 2), the
    // average data, bases and running sums (step 1), the holiday figures (step 3).
    void CompleteKrok1(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly, CBoPracMes& mesic);
    void CompleteKrok2(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly, CBoPracMes& mesic);
    void CompleteKrok3(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly, CBoPracMes& mesic);
    // The relation month links its absence items of the month to the employee's absence
    // records (between `BeginHlaseniZP` and `EndHlaseniZP`).
    void ComputeHlaseniZP(CBoPomerMes& pomer, const CAoObdobi& obdobi, bool minuly,
                          CBoPracMes& mesic);
    // Participation in the month: social insurance, health insurance, and being subject to
    // the minimum health base.
    bool IsUcastSoc(const CBoPomerMes& pomer, const CAoObdobi& obdobi);
    bool IsUcastZdr(const CBoPomerMes& pomer);
    bool IsMinZP(const CBoPomerMes& pomer, bool minuly);
    // Before 2009: shares of the employer-contribution sums, the month steps of 2008 and of
    // the older rules, and the health insurance of 2008 and of the older rules: A computes
    // the relation's premium from its base less what it takes of the state-paid base
    // (`statniPojistenec`, reduced by it) plus the minimum-base top-up `dorovnani`, and gives
    // its base after the state-paid part; B gives the base for tax, taking from its own copy
    // of the state-paid base.
    void SetPodilSoc2008(CBoPomerMes& pomer, const CAoObdobi& obdobi, qint64 podil3000,
                         qint64 podil3001, qint64 podil3002);
    void SetPodilZdr2008(CBoPomerMes& pomer, const CAoObdobi& obdobi, qint64 podil3000,
                         qint64 podil3001, qint64 podil3002);
    void Krok2008(CBoPomerMes& pomer, CBoPracMes& mesic);
    void KrokStary(CBoPomerMes& pomer, CBoPracMes& mesic);
    qint64 GetZdrZaklad2008A(CBoPomerMes& pomer, CBoPracMes& mesic);
    qint64 GetZdrZaklad2008B(CBoPomerMes& pomer, CBoPracMes& mesic);
    qint64 GetZdrZakladA(CBoPomerMes& pomer, CBoPracMes& mesic, qint32& statniPojistenec,
                         qint64 dorovnani);
    qint64 GetZdrZakladB(CBoPomerMes& pomer, CBoPracMes& mesic, qint32& hodnota, qint64 dorovnani);
    // Splits one absence item of the month into its intervals with the interval engine of
    // the 2009 rules or of the older rules.
    void RozdelNepritomnost(CBoPomerMes& pomer, CBoNeprS& neprit, bool pravidla09,
                            CBoPracMes& mesic);

    // ---- insurance of one relation month from 2009 ----
    // Records in the relation month its social, pension-only or health share of the employee
    // month's item 3000, 3001 or 3002.
    void SetPodilSoc(CBoPomerMes& pomer, quint16 kod, qint32 castka);
    void SetPodilDuch(CBoPomerMes& pomer, quint16 kod, qint32 castka);
    void SetPodilZdr(CBoPomerMes& pomer, quint16 kod, qint32 castka);
    // The relation month's insurance steps, each run with the month's period.
    enum class KrokPojisteni
    {
        SetSocPojistne,
        SetDuchPojistne,
        UpravSocPojistne,
        UpravDuchPojistne,
        OmezSocMaxZaklad,
        OmezDuchMaxZaklad,
        SetZdrZaklady,
        UpravZdrPojistne,
        SetZdrZakladStat,
        SetZdrMinZaklad,
        OmezZdrMaxZaklad
    };
    void ComputeKrokPojisteni(CBoPomerMes& pomer, KrokPojisteni krok, const CAoObdobi& obdobi,
                              CBoPracMes& mesic);
    // The sum of the relation's stored month rows of the year and month range: `vyber` 1 the
    // social-insurance base, 2 the pension-insurance base, 3 the health-insurance base.
    qint64 SumMesRadky(const CBoPomerMes& pomer, int vyber, int rok, int odMesice, int doMesice);
    // Whether the relation's insurance continues into another relation for the period: the
    // test of a relation whose participation was decided by its insurance date, and the second
    // test that also admits a relation without one.
    bool IsUcastNavaz(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);
    bool IsUcastNavaz2(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

private:
    CBoMzdyStroj& m_stroj;
};
