#pragma once

#include "common/CAoPomerKalendarS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"

#include <QtGlobal>
#include <array>
#include <functional>
#include <list>
#include <map>

class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPracMes;
class COleDateTime;
class CBoSlozkyStav;

// The month of one employment relation inside the employee month: the relation record it
// belongs to and its ordered item lists. The employee month holds, copies, searches and
// clears relation months through what is here; the relation month's own computations (its
// pass, participation, bases and completion steps) are added to this class by the relation
// month's subsystem.
class CBoPomerMes
{
public:
    CBoPomerMes() = default;
    explicit CBoPomerMes(CAoPracPomerS* pomer) : m_pomer(pomer) {}

    // The relation record; not owned, it belongs to the payroll engine's list of the open
    // employee's relations (or to its reference copy). Null when the month is bound to none.
    CAoPracPomerS* GetPomer() const { return m_pomer; }
    void SetPomer(CAoPracPomerS* pomer) { m_pomer = pomer; }
    // The relation number of the record; 0 without a record.
    quint16 GetCisloPomeru() const;

    // The month's own item 6000 ("Pracovní režim a úvazek"): the first of code 6000 among the
    // leading items of origin 0 of the month items; null when there is none.
    const CBoMzdaS* GetParamPolozka() const;
    CBoMzdaS* GetParamPolozka();

    // A loaded MZDA row: codes 3000 to 3999 go to the result items, 6000 to 6999 to the month
    // items, every other code to the wage items; inserted in order (numbered when it has no
    // number). Returns the item in its list.
    CBoMzdaS& AddPolozka(const CBoMzdaS& polozka);
    CBoNeprS& AddNeprit(const CBoNeprS& neprit);
    // Fills the calendar of the same origin and number, or adds it.
    CAoPomerKalendarS& AddUvazek(const CAoPomerKalendarS& kalendar);

    // The item of the origin and code in the list of the code's thousands group (1xxx wage
    // items, 2xxx absences, 3xxx results, 6xxx month items): the first in list order whose
    // origin and code are equal, with number 0 standing for any sequence number. Null for any
    // other group and when none matches.
    CBoMzdaS* FindPolozka(quint8 odkud, quint16 kod, quint8 cislo);

    // Removes from the five lists every item and calendar whose origin lies in od to doOdkud.
    void DropPolozkyOdkud(quint8 od, quint8 doOdkud);

    // ---- participation of the relation in the month ----
    // Each answer comes from the month's own item 6000 when it overrides the settings
    // (`informace` 0x02), else from the relation record's participation flags; a month bound to
    // no record reads the flags as 0. `minuly`: the employee month lies before the current
    // period, where a month without item 6000 gives no minimum base, no bonus and no share.
    bool IsUcastDan() const;
    bool IsUcastSocPoj() const; // social insurance, from 2009 the pension insurance
    bool IsUcastNem() const;
    bool IsUcastZdr() const;
    // Before 2009 the social flag; from 2009 the social and the sickness flag.
    bool IsUcastSoc(const CAoObdobi& obdobi) const;
    // From 2009 the social (pension) flag without the sickness flag; false before.
    bool IsUcastDuchBezNem(const CAoObdobi& obdobi) const;
    // Social participation decided for the month: not foreign-insured, item 6000 with
    // `informace` 0x200 and the sickness flag.
    bool IsUcastSocMes() const;
    bool IsMinZP(bool minuly) const;
    bool IsBonus(bool minuly) const;
    qint32 GetProcMinMzdy(bool minuly) const;
    bool IsZahrSoc() const;
    bool IsZahrZdr() const;
    bool IsSvatekNahrada() const;
    bool IsNeuplatnitSlevu() const;
    bool IsUplatnitSlevu() const;
    bool IsBezNarokuVypoved() const;
    bool IsBezNarokuDelka() const;
    // 0 before 2009; item 6000: its `informace` bits 12 to 14; else the record's type code.
    quint8 GetTypUcasti(const CAoObdobi& obdobi) const;
    bool IsDruhUcasti1(const CAoObdobi& obdobi) const;

    // The item lists, each in the order of CBoMzdaS::IsAfter.
    std::list<CBoMzdaS> m_mzdy;               // wage items
    std::list<CBoNeprS> m_neprit;             // absence items
    std::list<CBoMzdaS> m_vysledky;           // tax and insurance result items (3xxx)
    std::list<CBoMzdaS> m_polozky;            // month items (6xxx)
    std::list<CAoPomerKalendarS> m_kalendare; // calendars, by origin and number

    // ---- sums of the month's items that the employee month combines ----
    // Kind 1, 2 or 3 leaves out a relation whose flags word has 0x0080, 0x0100 or 0x0200;
    // `vse` counts items of every origin, else only the month's own items.
    bool IsVyloucenDruh(int druh) const;
    // The gross of the month: every wage, absence and computed item except the in-kind wage
    // items (hundreds digit 1). `t` receives the eight partial sums T1 to T8 (wage items,
    // items of components with information flag 0x4000, benefits, compensations, non-wage
    // items, items without tax-treatment bit 0x40, in-kind items, non-wage items without flag
    // 0x4000). An excluded relation gives 0 everywhere.
    qint64 GetSoucty(const CBoSlozkyStav& slozky, int druh, std::array<qint64, 8>& t,
                     const CAoObdobi& obdobi, bool vse) const;
    // ---- insurance figures of the month for the report sources ----
    // Each adds up one column of the items of one code whose origin the filter counts: `vlastni`
    // the month's own items (origin 0), `jine` the others, all of them with origin 0 or only
    // origin `odkud` above 0. A sum a 32-bit figure cannot hold is refused.
    qint32 GetSocPojHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetSocPojSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetSocPojPocJed(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetSocPojPocDal(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojPocJed(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojPocDal(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojPocDal(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetSocPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetSocPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetDuchPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojOrgHodnota(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojOrgSazba(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojOrgStred(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojOrgCinnost(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetZdrPojPocJed(bool vlastni, bool jine, quint8 odkud) const;
    // The discounts on the social insurance in whole crowns (hundredths / 100, truncated).
    qint32 GetSlevaSoc(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetMimSlevaSoc(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetOpravaSlevySoc(bool vlastni, bool jine, quint8 odkud) const;
    qint32 GetOpravaMimSlevySoc(bool vlastni, bool jine, quint8 odkud) const;
    bool MaSlevuSoc(bool vlastni, bool jine, quint8 odkud) const;
    // How much of a wage item of the month counts towards the organisation's social, pension
    // or health insurance; 0 unless the month has that insurance item of exactly the origin
    // and the wage item is of that origin.
    qint32 GetPolozkaSocPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                               const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaDuchPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaZdrPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                               const CBoSlozkyStav& slozky) const;

    // `hodnota` of the result items 3016, 3019 and 3025.
    qint64 SumaPojistne(int druh, bool vse) const;
    // `hodnota` of the items 1115.
    qint64 SumaPolozky1115(int druh, bool vse) const;
    // For a foster parent's relation (remuneration-law code 7) the items 1120 and the premiums
    // 3016, 3019 and 3025 (`pojistneVse` for the premiums' origins); 0 for any other relation.
    void GetPestounSoucty(int druh, qint64& suma1120, qint64& pojistne, bool vse,
                          bool pojistneVse) const;
    // Adds `sazba` of the month items 6006, 6007 or 6008 (for the code 3016, 3019 or 3025) to
    // `org` and `hodnota` of the result items of the code to `zam`; any other code adds nothing.
    void AddPojistne(quint16 kod, qint64& org, qint64& zam, bool vse) const;
    // (`pocjed` + `hodnota` of the last own 3024) minus the same of the last own 3027.
    qint64 GetZdrStatMinusMin() const;

    // ---- bases of the employer contributions ----
    // The sum, over the month's own result items of the code, of `hodnota`, `sazba`, `pocjed`,
    // `pocdal`, `cislo_stred` and `cislo_cinnost`; the period does not matter.
    qint64 GetZaklad(const CAoObdobi& obdobi, quint16 kod) const;

private:
    CAoPracPomerS* m_pomer = nullptr;

public:
    // ---- assessment bases of the relation month ----
    // Each base is held as the month's own result items of the base's code whose value fields
    // carry parts of it; the sums run over those items. Amounts in hundredths.
    // The form of 2008: `hodnota`, `pocjed`, `pocdal`, `cislo_cinnost`.
    qint64 GetZaklad2008(quint16 kod) const;
    // `pocdal` and `cislo_cinnost`.
    qint64 GetZakladCast(quint16 kod) const;
    // `sazba`, `pocjed`, `pocdal`, `cislo_stred`, plus `hodnota` and `cislo_cinnost` with
    // `sezbytkem`.
    qint64 GetZakladCasti(quint16 kod, bool sezbytkem) const;
    // The relation's shares of the employer's taxable contributions (own result items 3000
    // to 3002): social `pocjed`, pension `sazba`, health `pocdal`.
    qint64 GetPodilPrispevkuSoc() const;
    qint64 GetPodilPrispevkuDuch() const;
    qint64 GetPodilPrispevkuZdr() const;
    // After 2008 the full base 3015, 3018 or 3021 (0 for earlier years) plus, with
    // `sPrispevky`, the share of the contributions.
    qint64 GetZakladSocPrisp(const CAoObdobi& obdobi, bool sPrispevky) const;
    qint64 GetZakladDuchPrisp(const CAoObdobi& obdobi, bool sPrispevky) const;
    qint64 GetZakladZdrPrisp(const CAoObdobi& obdobi, bool sPrispevky) const;
    // After 2008 the base with contributions above; in 2008 the 2008 form of 3015 / 3021
    // alone; before 2008 that form plus, with `sPrispevky`, the share of the contributions.
    qint64 GetZakladSoc(const CAoObdobi& obdobi, bool sPrispevky) const;
    qint64 GetZakladZdr(const CAoObdobi& obdobi, bool sPrispevky) const;
    // The health base of the employer's part 3023 / the employee's part 3022: the full form
    // after 2008, the 2008 form otherwise.
    qint64 GetZakladZdrOrg(const CAoObdobi& obdobi) const;
    qint64 GetZakladZdrPrac(const CAoObdobi& obdobi) const;
    // Pension participation decided for the month: not foreign-insured, item 6000 with
    // `informace` 0x200, the social (pension) flag without the sickness flag.
    bool IsUcastDuchMes() const;
    // Health participation decided for the month: not foreign-insured for health, item 6000
    // with `informace` 0x400 and the health flag.
    bool IsUcastZdrMes() const;
    // The first own result item of the code gets `sazba` = its `pocjed`, or with `omezit` the
    // limit held between 0 and its `pocjed`; returns that value, 0 without the item (then
    // `nalezeno` is left as it was, else set).
    qint64 OmezPolozku(quint16 kod, bool& nalezeno, bool omezit, qint64 limit);
    // Distributes the first own result item of the code over three rooms: its part `pocdal`
    // from room 2, `cislo_cinnost` from room 3 and the rest of `pocjed` from room 1; with
    // `omezit` a room gives no more than it holds. Writes `sazba` (the whole assigned),
    // `cislo_stred` (from room 2) and `cislo_zakazka` (from room 3); returns the whole
    // assigned, 0 without the item (`nalezeno` left as it was, else set).
    qint64 RozdelPolozku(quint16 kod, bool& nalezeno, bool omezit, qint64& misto1, qint64& misto2,
                         qint64& misto3);

public:
    // ---- days of the minimum health-insurance base ----
    // With the relation month subject to the minimum base (IsMinZP), clears the marks of the
    // days of the month (entry i is day i + 1) on which its relation runs; otherwise leaves
    // the marks as they are.
    void OznacDnyMinZaklad(const CAoObdobi& obdobi, bool minuly,
                           std::array<quint8, 31>& znacky) const;

public:
    // ---- holiday, summary items and the write-back after the passes ----
    // The time summaries of the month (item 6001, minutes): number 1 the time worked
    // (`hodnota`) and not worked (`pocjed`) with further minute counts, number 2 the overtime.
    // The readers walk the month items from the first; without `vse` only the month's own
    // items (origin 0) count. Each output given is set to the sum over the matching items;
    // the result is the last matching own item, null when there is none.
    const CBoMzdaS* FindOdpracovano() const;
    const CBoMzdaS* GetOdpracovano(qint32* hodnota, qint32* sazba, qint32* pocjed,
                                   qint32* cisloStred, qint32* cisloCinnost, qint32* cisloZakazka,
                                   bool vse = false) const;
    const CBoMzdaS* GetPrescasy(qint32* hodnota, qint32* sazba, qint32* pocjed, qint32* cisloStred,
                                bool vse = false) const;
    const CBoMzdaS* GetPrescasyDalsi(qint32* cisloCinnost, bool vse = false) const;
    // Sets the further overtime minutes (`cislo_cinnost`) of every own overtime summary and
    // returns the last; without one, a non-zero value adds one. Null with neither.
    CBoMzdaS* SetPrescasyDalsi(qint32 minuty);

    // In January of a month that is not past, pays out through an automatic item (2605, or
    // 2915 when the year's holiday is paid as other personal costs) the recognised holiday of
    // the year before last that was neither taken nor transferred; every month stores the
    // recognised and transferred days in the year's holiday row.
    void ProplatDovolenouPredlonskou(const CAoObdobi& obdobi, bool minuly,
                                     const CBoPracMes& pracMes);
    // Recomputes the entitlement of the month's year and, for a month that is not past,
    // writes the month's holiday figures into the relation's PPOMER_DOV row.
    void UlozDovolenouMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes);
    // Links the month's own absence items to the employee's absence records of the engine:
    // an item continuing the record of the item before extends it, the others of the kinds
    // kept as records find or create their own.
    void NavazNepritomnosti(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes,
                            CBoMzdyStroj& stroj);
    // Recomputes the relation's credited practice from its previous-employment periods (years
    // not credited for education taken off) and, when the relation keeps its practice by them
    // (bit 0x1000 of `zapoc_trvale`), stores it; years x 512 + days, 0 for a past month or a
    // relation month without a relation. `vzdelani` is the employee's education code-list id,
    // looked up in `cache`; the salary step follows `tarify` where the relation says so.
    qint32 ComputeDelkaPraxe(const CAoObdobi& obdobi, bool minuly, const class CAoDataCache& cache,
                             qint32 vzdelani, const class CBoTTarifStav& tarify);
public:
    // ---- insurance and the tax pass ----
    // How much of a wage item counts towards the organisation's health insurance for the
    // overview of the settlement of financial means, split by the item's flags: A the items
    // with `informace` 0x400 and without 0x10, B those with 0x10 and without 0x400; only for
    // the additional-premium method (`sazba` / 100) and the unpaid-leave methods (`sazba`).
    // 0 unless the month has the item 6008 of exactly the origin and the wage item is of it,
    // and for an item whose own valid period lies after `obdobi`.
    qint32 GetPolozkaZdrPojOrgA(const CAoObdobi& obdobi, quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaZdrPojOrgB(const CAoObdobi& obdobi, quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    // `hodnota` of the wage, absence and result items that the financial overview counts
    // (leaving out the listed compensation codes, sickness of method 190 and the sub-groups
    // that are not paid wages).
    qint64 SumaHodnotFin(const CBoSlozkyStav& slozky) const;
    // a x b shared by the month's agreed working time (the second value of the time summary
    // 6001 / 1), rounded half away from zero to whole crowns; 0 without working time. `a` is
    // an amount in hundredths; the third argument takes no part.
    qint32 GetPomernaCastka(qint64 a, qint64 b, qint32 nepouzito = 0) const;
    // ---- clean-up before the month is carried on ----
    // Removes the month's own items that carry nothing: wage and other items with `hodnota` 0
    // (except the methods that keep a count of days or a top-up), and every month item except
    // 6000, 6002, 6003, 6006, 6008 and 6020 to 6023. Items of other origins stay.
    void RemovePrazdnePolozky(const CBoSlozkyStav& slozky);
    // The same with the catalogue of the period state.
    void RemovePrazdnePolozky();
    // Removes the absences that begin in the month or later.
    void RemoveNepritOd(const CAoObdobi& obdobi);

public:
    // ---- working time and absences of one day ----
    // The planned minutes of a day come from the month's shift calendar (the calendar record
    // of origin 0 and number 1, its minutes of the days of the month) on the days the relation
    // covers; without a shift calendar the month has no day figures.
    // One day of the month for the employer's certificate: planned minutes, the shift
    // calendar's own minutes, and the absence minutes of the month's own absences (without
    // codes 2407, 2502, 2503 and the methods 67, 190, 196 and 198), also by code. All 0 after
    // the relation's end and without a shift calendar.
    struct DenMinuty
    {
        qint32 planovano = 0;
        qint32 nepritomnost = 0;
        qint32 kalendar = 0;
        std::map<quint16, qint32> kody;
    };
    void GetDenMinuty(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, int den,
                      DenMinuty& minuty) const;
    // The days worked and the days not worked whose prevailing reason is `druh` (1 benefits,
    // 2 holiday, 3 excused obstacles, 4 unexcused absence), over the relation's own days of
    // the month.
    int GetDnyOdpracPotvrzeni(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    int GetDnyNeodpracPotvrzeni(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                int druh) const;
    // The relation's first and last day of the month; a last day before the first when the
    // relation does not touch the month.
    void GetDnyObdobiPomeru(const CAoObdobi& obdobi, int& prvni, int& posledni) const;
    // The day test of the certificate on one day's figures: -1 worked, 1 to 4 not worked for
    // that prevailing reason (the most minutes, the lower kind on a tie), 0 otherwise (also a
    // day not worked whose absences have no reason).
    static int GetDenPotvrzeni(const DenMinuty& minuty, const CBoSlozkyStav& slozky);

    // The day's planned time and its absences by kind (minutes): `denniUvazek` the relation's
    // daily working time, `planovano` the planned time (0 on a public holiday unless the
    // working time is a special schedule), `dovolena`, `prekazky` and `nemoc` the absences of
    // those kinds and `celkem` every absence of the day. False, with zeros, for a relation
    // that keeps no working time (permanent flag 0x04, 0x08 before 2005, an agreement on work
    // activity), without a shift calendar, after the relation's end, and when the day has
    // nothing. `vsechnyPuvody` counts absences of every origin. `svatek` tells public
    // holidays.
    bool GetDenHodiny(const CAoObdobi& obdobi, const COleDateTime& den, qint32& denniUvazek,
                      qint32& planovano, qint32& dovolena, qint32& prekazky, qint32& nemoc,
                      qint32& celkem, bool vsechnyPuvody, const CBoSlozkyStav& slozky,
                      const std::function<bool(const COleDateTime&)>& svatek) const;
    // The same with the catalogue and the holidays of the period state.
    bool GetDenHodiny(const CAoObdobi& obdobi, const COleDateTime& den, qint32& denniUvazek,
                      qint32& planovano, qint32& dovolena, qint32& prekazky, qint32& nemoc,
                      qint32& celkem, bool vsechnyPuvody) const;

public:
    // ---- averages and the daily assessment base ----
    // Items 6002 (average hourly earnings, hundredths) and 6003 (daily assessment base for
    // sickness benefits, ten-thousandths of a crown, kept before 2009 only). The visible item
    // of a code is the first of origin 0 that is not parked (informace 0x0200).
    CBoMzdaS* GetMzdaPlat();
    CBoMzdaS* GetMzdaSazba();
    CBoMzdaS* GetMzdaPlatAny();
    CBoMzdaS* GetMzdaPlat2();
    CBoMzdaS* GetMzdaSazba2();
    // The visible item found before any computation, or null: when the computation had to add
    // the item, only the out value tells the result. The compute flag computes when there is
    // no visible item or it has no stored reference period (0x0002); FindOrCompute... only
    // when there is none at all.
    CBoMzdaS* FindMzdaPlat(bool pocitat, qint32* prumer, const CAoObdobi& obdobi, bool ulozit);
    CBoMzdaS* FindMzdaSazba(bool pocitat, qint64* zaklad, const CAoObdobi& obdobi, bool ctyri,
                            bool ulozit);
    CBoMzdaS* FindOrComputeMzdaPlat(bool pocitat, CBoMzdaS* druha, qint32* prumer,
                                    const CAoObdobi& obdobi, bool ulozit);
    CBoMzdaS* FindOrComputeMzdaSazba(bool pocitat, qint64* zaklad, const CAoObdobi& obdobi,
                                     bool ctyri, bool ulozit);
    // Fix a value entered by the user (bit 0x0004; `drzet` adds 0x0010 when it is new).
    void SetMzdaPlatPevne(qint32 castka, bool drzet);
    void SetMzdaSazbaPevne(qint64 hodnota, bool drzet);
    // Park the copy numbered 2; restore it, or drop a computed number 1 when none is parked.
    void ParkMzdaPlat2();
    void ParkMzdaSazba2();
    void RestoreMzdaPlat2();
    void RestoreMzdaSazba2();

    // The average hourly earnings of item 6002 for the month: on demand (stored rows, or the
    // month's own items when the reference period begins in it), refilled by the month's
    // computation from the stored rows only, and the month-end entry (`dalsi`: next month's
    // average, nothing written).
    CBoMzdaS* ComputeMzdaPlat(CBoMzdaS* polozka, qint32* prumer, const CAoObdobi& obdobi,
                              bool ulozit, CBoMzdaS* druha = nullptr);
    qint32 FillMzdaPlat(CBoMzdaS* polozka, const CAoObdobi& obdobi, const CAoObdobi& konecUlozeny,
                        bool vlastni, int mesicu, int odstup, bool nezapisovat, bool minuly);
    qint32 FillMzdaPlatMesic(const CAoObdobi& obdobi, bool dalsi);

    // Figures of the average earnings: sums of the stored month rows over a reference period
    // (whole crowns, minutes, days), the weekdays D of the period and its quarterly credits C.
    struct SumyPrumeru
    {
        qint64 vydelek = 0;
        qint64 sumaMes = 0;
        qint64 sumaFix = 0;
        qint32 rozhodDny = 0;
        qint32 odpracDny = 0;
        qint32 uvazekMinut = 0;
        qint32 rozhodMinut = 0;
        qint32 dnyPracovni = 0;
        qint64 pripocty = 0;
    };
    SumyPrumeru SumPrumerRadky(const COleDateTime& prvni, const COleDateTime& posledni,
                               bool vlastni) const;
    // The same figures from the month's own items and time summary; an empty first or last
    // day becomes the month's.
    SumyPrumeru GetPrumerMesic(const CAoObdobi& obdobi, COleDateTime& prvni,
                               COleDateTime& posledni) const;
    qint64 SumVydelekPrumer(const CBoSlozkyStav& slozky, bool vse) const;
    qint64 SumVydelekBezPrumeru(const CBoSlozkyStav& slozky, bool vse) const;
    qint64 SumMesicniSazby(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, bool vse) const;
    qint64 SumOstatniVydelek(const CBoSlozkyStav& slozky, bool vse) const;
    qint16 GetOdpracovaneDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;

    // The daily assessment base of item 6003 (before 2009): on demand, added by the month's
    // computation, and the month-end entry (four decimals).
    CBoMzdaS* ComputeMzdaSazba(CBoMzdaS* polozka, qint64* zaklad, const CAoObdobi& obdobi,
                               bool ctyri, const CBoNeprS* nepritomnost, bool ulozit);
    qint64 FillMzdaSazba(const CAoObdobi& obdobi, bool ctyri);
    qint64 FillMzdaSazbaMesic(const CAoObdobi& obdobi);
    // Assessable earnings (whole crowns) and counted days of the stored rows; moves the first
    // and last day as the rules of the year say.
    void SumZapvydRadky(const CAoObdobi& obdobi, COleDateTime& prvni, COleDateTime& posledni,
                        qint64& vydelek, qint32& dny) const;
    // The same figures of the month itself: from 2004 its assessable earnings, or the monthly
    // rates for the scheduled days from `prvni` to `posledni` with the other items when hardly
    // any day counts; up to 2003 the monthly rates for the minutes counted before the
    // absence with the amounts of the absences. And its counted days.
    void GetZapvydMesic(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, COleDateTime& prvni,
                        const COleDateTime& posledni, const CBoNeprS* nepritomnost,
                        qint64& vydelek, qint32& dny) const;
    qint64 SumMesicniSazbyDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                              const COleDateTime& prvni, const COleDateTime& posledni,
                              bool vse) const;
    qint64 SumOstatniZapvyd(const CBoSlozkyStav& slozky, bool vse) const;
    // The month's days counted for the base (before 2009) and the Saturdays and Sundays among
    // them: the relation's days not wholly excluded by an absence of an excluded-period class.
    void GetRozhodneDny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, qint32& dny,
                        qint32& vikendy) const;
    // Up to 2003: the days counted before the absence's start, and the minutes worked on them.
    void GetRozhodneDnyDo2003(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                              const CBoNeprS* nepritomnost, qint32& dny, qint32& vikendy,
                              qint64& minuty) const;

    // Compensation of the employer period of an incapacity: prices the compensation items
    // (method 190) of the month's benefit absences and adds the insured items 2620 to 2623
    // for what the employer pays above the statutory compensation.
    void OdeberNahradyDanPoj();
    void RozdelNahradyDanPoj(const CAoObdobi& obdobi, double pomerUvazku);
    void SpocitejNahradyPN(const CAoObdobi& obdobi, double pomerUvazku, const CBoNeprS& davka);
    // Statutory compensation (hundredths) for the minutes at the percentage (hundredths of a
    // per cent) of the reduced average `prumer`; a negative average is taken from item 6002
    // (computed and stored when needed) and handed back.
    double GetNahradaMzdy(const CAoObdobi& obdobi, qint32& prumer, qint32 procento, qint32 minuty);
    static double GetMzdaMinut(qint32 prumer, qint32 minuty);
    // Daily bases of an item, ten-thousandths: as given (-1 none) and reduced by the daily
    // thresholds of the year of its first day, the reduction keeping its hundredths.
    static qint64 GetDenniZaklad(const CBoNeprS& polozka);
    static qint64 GetRedukovanyDenniZaklad(const CBoNeprS& polozka);
    // Whole crowns for `dny` days at the daily value (ten-thousandths), with the item's
    // percentage and its further percentage when asked, partial first and last days pro rata.
    qint32 GetCastkaDnu(const CBoNeprS& polozka, bool sKracenim, bool sSazbou, qint32 dny,
                        qint64 denniHodnota) const;
    qint32 GetNahradaDnu(const CBoNeprS& polozka, bool sKracenim) const;
    qint32 GetNahradaDnuRedukovana(const CBoNeprS& polozka, bool sKracenim) const;
    qint32 GetPlnaNahradaDnu(const CBoNeprS& polozka, qint32 dny) const;

    // Average earnings for certificates: the average monthly working hours, the average gross
    // month (whole crowns) from the average hourly earnings (given, or item 6002 computed
    // without storing), and the net month and net hour that such a month would give in the
    // month's year. `socDosud` and `zdrDosud` are the year's assessment bases before the
    // month, `zdrVyjmout` and `danVyjmout` amounts left out of the health and the tax base,
    // `sleva1` and `sleva2` tax reliefs, `rezim` 0 signed declaration, 1 none, else advance
    // tax without reliefs.
    double GetPrumerHodinMesic() const;
    qint32 GetPrumerHrubyMesic(const qint32* prumer, const CAoObdobi& obdobi);
    qint32 GetPrumerCistyMesic(const qint32* prumer, qint64 socDosud, qint64 zdrDosud,
                               qint64 zdrVyjmout, qint64 danVyjmout, qint64 sleva1, qint64 sleva2,
                               int rezim, const CAoObdobi& obdobi);
    qint32 GetPrumerCistyHod(const qint32* prumer, qint64 socDosud, qint64 zdrDosud,
                             qint64 zdrVyjmout, qint64 danVyjmout, qint64 sleva1, qint64 sleva2,
                             int rezim, const CAoObdobi& obdobi);
};
