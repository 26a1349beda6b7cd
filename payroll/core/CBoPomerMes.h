#pragma once

#include "common/CAoPomerKalendarS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/SaveMzdyRozdil.h"
#include "common/VazbaZaznamu.h"
#include "payroll/core/VazbaKontextu.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CAoObdobi;
class CAoPojPPInfo;
class CAoPracPomerS;
class CBoMesicKontext;
class CBoMzdyStroj;
class CBoNeprNavazS;
class CBoPracMes;
class CBoMzdyStrojKroky;
class COleDateTime;
class CBoSlozkyStav;
struct CBoNeprFiltr;
struct CBoUcastPomeru;
class CBoTTarifStav;

// The month of one employment relation inside the employee month: the relation record it
// belongs to and its ordered item lists. The employee month holds, copies, searches and
// clears relation months through what is here; the relation month's own computations (its
// pass, participation, bases and completion steps) are added to this class by the relation
// month's subsystem.
class CBoPomerMes
{
public:
    CBoPomerMes() = default;
    explicit CBoPomerMes(CAoPracPomerS* pomer);

    // The relation record; not owned, it belongs to the payroll engine's list of the open
    // employee's relations (or to its reference copy). Null when the month is bound to none,
    // and once its record is gone from that list.
    CAoPracPomerS* GetPomer() const { return m_pomer; }
    void SetPomer(CAoPracPomerS* pomer);
    // The relation number of the record, all 16 bits of it (cut to its low byte, relation 300
    // would be found as relation 44); 0 without a record.
    quint16 GetCisloPomeru() const;
    // The number of the relation whose record was dropped from under the month (its list was
    // emptied or read again); 0 while the record lives or when there never was one.
    quint16 GetCisloZaniklehoPomeru() const { return m_pomer.IsZanikly() ? m_cisloVazby : 0; }

    // The engine whose employee month holds this relation month (CBoPracMes::SetStroj); the
    // relation month's computation asks it for the context of the month it computes.
    void SetStroj(CBoMzdyStroj* stroj) { m_vazbaKontextu.SetStroj(stroj); }
    // The engine that holds the month (its open employee, its warnings, its steps).
    CBoMzdyStroj* FindStroj() const { return m_vazbaKontextu.FindStroj(); }
    const CBoMesicKontext* FindKontext() const { return m_vazbaKontextu.FindKontext(); }
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }

    // The month's own item 6000 ("Pracovní režim a úvazek"): the first of code 6000 among the
    // leading items of origin 0 of the month items; null when there is none. Inline: the
    // insurance tests and the working-time rules ask for it at most of their steps.
    const CBoMzdaS* FindPolozka6000() const
    {
        for (const CBoMzdaS& p : m_polozky) {
            if (p.odkud != 0)
                break;
            if (p.kod == 6000)
                return &p;
        }
        return nullptr;
    }
    CBoMzdaS* FindPolozka6000()
    {
        return const_cast<CBoMzdaS*>(std::as_const(*this).FindPolozka6000());
    }

    // A loaded MZDA row: codes 3000 to 3999 go to the result items, 6000 to 6999 to the month
    // items, every other code to the wage items; inserted in order (numbered when it has no
    // number). Returns the item in its list.
    CBoMzdaS& AddPolozka(const CBoMzdaS& polozka);
    CBoNeprS& AddNeprit(const CBoNeprS& neprit);
    // The absence items in their date order (CBoNeprS::IsAfterDatum), each entered in list
    // order before the first entered item that sorts after it; the walks over the month's days
    // take the absences in this order.
    std::vector<const CBoNeprS*> GetNepritPodleData() const;
    // Fills the calendar of the same origin and number, or adds it.
    CAoPomerKalendarS& AddUvazek(const CAoPomerKalendarS& kalendar);

    // The item of the origin and code in the list of the code's thousands group (1xxx wage
    // items, 2xxx absences, 3xxx results, 6xxx month items): the first in list order whose
    // origin and code are equal, with number 0 standing for any sequence number. Null for any
    // other group and when none matches.
    CBoMzdaS* FindPolozka(quint8 odkud, quint16 kod, quint8 cislo);
    // The same key in the list that AddPolozka files the code's items in: 3xxx results, 6xxx
    // month items, every other code with the wages, the wage-like items of the absence group
    // (2600 to 2899, say) among them. The forms of wage items find their item here.
    CBoMzdaS* FindMzdaPolozka(quint8 odkud, quint16 kod, quint8 cislo);

    // Removes from the five lists every item and calendar whose origin lies in od to doOdkud.
    void DropPolozkyOdkud(quint8 od, quint8 doOdkud);

    // ---- participation of the relation in the month ----
    // Each answer comes from the month's own item 6000 when it overrides the settings
    // (`informace` 0x02), else from the relation record's participation flags; a month bound to
    // no record reads the flags as 0. `minuly`: the employee month lies before the current
    // period, where a month without item 6000 gives no minimum base, no bonus and no share.
    bool IsPoplatnik() const;
    bool IsPojSoc() const; // social insurance, from 2009 the pension insurance
    bool IsPojNemoc() const;
    bool IsUcastZdr() const;
    // Before 2009 the social flag; from 2009 the social and the sickness flag.
    bool IsUcastSoc(const CAoObdobi& obdobi) const;
    // From 2009 the social (pension) flag without the sickness flag; false before.
    bool IsUcastJenDuchodove(const CAoObdobi& obdobi) const;
    // Social participation decided for the month: not foreign-insured, item 6000 with
    // `informace` 0x200 and the sickness flag.
    bool IsMesicNemocTuzemske() const;
    bool IsMinZP(bool minuly) const;
    bool IsPomerBonus(bool minuly) const;
    qint32 GetProcMM(bool minuly) const;
    bool IsZahrPojSoc() const;
    bool IsZahrPojZdr() const;
    bool IsNahradaSvatek() const;
    bool IsSlevaNeuplatnit() const;
    bool IsSlevaUplatnit() const;
    bool IsSlevaBezNarokuVypoved() const;
    bool IsSlevaBezNaroku3Mesice() const;
    // 0 before 2009; item 6000: its `informace` bits 12 to 14; else the record's type code.
    quint8 GetTypUcasti(const CAoObdobi& obdobi) const;
    bool IsMalyRozsah(const CAoObdobi& obdobi) const;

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
    // 0x4000). The settlements 2607 to 2613 and the compensations of method 190 are
    // compensations unless the relation's pay-law code is 6 or 10. An excluded relation gives
    // 0 everywhere.
    qint64 RozdelPrijmy(const CBoSlozkyStav& slozky, int druh, std::array<qint64, 8>& t,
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
    qint64 SumaPojistneZamestnance(int druh, bool vse) const;
    // `hodnota` of the items 1115.
    qint64 SumaPrijemNemPoj(int druh, bool vse) const;
    // For a foster parent's relation (remuneration-law code 7) the items 1120 and the premiums
    // 3016, 3019 and 3025 (`pojistneVse` for the premiums' origins); 0 for any other relation.
    void GetPrijmyPestouna(int druh, qint64& suma1120, qint64& pojistne, bool vse,
                           bool pojistneVse) const;
    // Adds `sazba` of the month items 6006, 6007 or 6008 (for the code 3016, 3019 or 3025) to
    // `org` and `hodnota` of the result items of the code to `zam`; any other code adds nothing.
    void SumaPojistne(quint16 kod, qint64& org, qint64& zam, bool vse) const;
    // (`pocjed` + `hodnota` of the last own 3024) minus the same of the last own 3027.
    qint64 GetStatniMinusMin() const;

    // ---- bases of the employer contributions ----
    // The sum, over the month's own result items of the code, of `hodnota`, `sazba`, `pocjed`,
    // `pocdal`, `cislo_stred` and `cislo_cinnost`; the period does not matter.
    qint64 GetZaklad(const CAoObdobi& obdobi, quint16 kod) const;

private:
    VazbaZaznamu<CAoPracPomerS> m_pomer;
    quint16 m_cisloVazby = 0;
    VazbaKontextu m_vazbaKontextu;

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
    bool IsMesicJenDuchodoveTuzemske() const;
    // Health participation decided for the month: not foreign-insured for health, item 6000
    // with `informace` 0x400 and the health flag.
    bool IsMesicZdrTuzemske() const;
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
    // The same with the catalogue of the month's context.
    void RemovePrazdnePolozky();
    // Removes the absences that begin in the month or later.
    void RemoveNepritOd(const CAoObdobi& obdobi);

public:
    // ---- working time and absences of one day ----
    // One day of the month for the employer's certificate: the planned minutes of the month's
    // first day array (the shift calendar's minutes on the relation's days less the time the
    // absences take; the arrays are filled first when missing), the shift calendar's own
    // minutes, and the absence minutes of the month's own absences (without codes 2407, 2502,
    // 2503 and the methods 67, 190, 196 and 198), also by code. All 0 after the relation's end
    // and without day arrays.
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
    // The same with the catalogue and the holidays of the month's context.
    bool GetDenHodiny(const CAoObdobi& obdobi, const COleDateTime& den, qint32& denniUvazek,
                      qint32& planovano, qint32& dovolena, qint32& prekazky, qint32& nemoc,
                      qint32& celkem, bool vsechnyPuvody) const;

public:
    // ---- working time and day counts ----
    // Working time comes from the month's item 6000: `pocjed` bits 0-7 the holiday options
    // (0x01 leave counted on a public holiday, 0x02 leave by the regime), bits 8-15 the
    // remuneration kind, bits 16-23 the working-time kind; `hodnota` the regime and `sazba` the
    // agreed daily minutes (month minutes for the kinds 40 and 41). Day minutes of the other
    // kinds come from the shift calendar (origin 0, number 1). The catalogue and the public
    // holidays are the month context's; without a context no day is a holiday and every
    // component has method 0.
    const CBoMzdaS* FindPolozka6000Odkud(quint8 odkud) const;
    const CBoMzdaS* FindPolozkaOdkud(quint16 kod, quint8 odkud) const;
    // Item 6000 with the outputs given; null (kind 0, the outputs untouched) without it.
    const CBoMzdaS* GetUvazek(quint8* rozvrh, qint32* rezim = nullptr, qint32* uvazek = nullptr,
                              quint8* odmenovani = nullptr, quint8* volby = nullptr) const;
    const CBoMzdaS* FindUvazek(quint8* rozvrh = nullptr, qint32* rezim = nullptr,
                               qint32* uvazek = nullptr, quint8* odmenovani = nullptr,
                               quint8* volby = nullptr) const;
    qint32 GetRezimDenne() const;
    qint32 GetUvazekDenne() const;
    qint32 GetUvazekTydne() const;
    qint32 GetStanPracDobaDenne(const CAoObdobi& obdobi) const;
    qint32 GetStanPracDobaTydne(const CAoObdobi& obdobi) const;
    // The agreed weekly working time of the month's item 6000 by its working-time kind: the
    // individual week from its calendar, a share of the set week for the proportional kinds.
    qint32 GetTydenniPracDoba(const CAoObdobi& obdobi) const;
    double GetPomerUvazku() const;
    double GetPomerUvazku4() const;
    qint32 GetHodinyDne(const COleDateTime& datum, quint16 kod) const;
    static bool IsPoPa(const COleDateTime& datum);
    static quint16 GetPocetDnuPoPa(const CAoObdobi& obdobi);
    static qint32 GetFondPoPa(const CAoObdobi& obdobi, quint16 minuty);
    // The month lies before the current month of the context the month is computed in.
    bool IsObdobiPredAktualnim(const CAoObdobi& obdobi) const;

    bool IsPracDen(const COleDateTime& datum, quint16 kod) const;
    bool IsPracDenPoPa(const COleDateTime& datum, quint16 kod) const;
    quint16 GetPocetPracDnu(const COleDateTime& od, const COleDateTime& do_, quint16 kod) const;
    // Minutes -1 mean a whole first or last day.
    quint16 GetPulDnyDovolene(const CAoObdobi& obdobi, COleDateTime od, qint16 minOd,
                              COleDateTime do_, qint16 minDo) const;
    quint8 GetPocetDnuAbsence(int prvni, int posledni, const CAoObdobi& obdobi) const;
    // The day on which the employee starts work in the month: from the relation's start on,
    // the first day that leaves working time after the month's absences (without a calendar
    // the first Monday to Friday that is no holiday); empty when none.
    COleDateTime GetDenNastupu(const CAoObdobi& obdobi) const;
    COleDateTime GetDenVznikuUcasti(const CAoObdobi& obdobi) const;
    COleDateTime GetDenVznikuUcasti07(const CAoObdobi& obdobi) const;
    quint16 GetPocetDnuPoPaVPomeru(const CAoObdobi& obdobi) const;
    qint32 GetFondVPomeru(const CAoObdobi& obdobi) const;
    // Sums of the day arrays of the calendar's month: minutes left to work and absence minutes.
    quint16 SumaMinutKPrace(int prvni, int posledni) const;
    quint16 SumaMinutAbsence(int prvni, int posledni) const;
    quint16 SumaMinutPolozky(const CBoMzdaS& polozka) const;
    quint16 SumaMinutRozsahu(const CBoMzdaS& polozka) const;
    // Month funds: minutes, with the number of days in `dny` when given.
    qint32 GetFondRezimu(const CAoObdobi& obdobi, qint32* dny = nullptr) const;
    qint32 GetFondUvazku(const CAoObdobi& obdobi, qint32* dny = nullptr) const;
    qint32 GetMinutyDneUvazku(const COleDateTime& datum) const;
    qint32 GetFondKalendare(qint32* dny = nullptr) const;

    // The minute arrays of the calendar's month: the minutes left to work on the relation's
    // days after the absences, and the absence minutes of each day. False (both arrays 0)
    // without a shift calendar.
    bool GetDnyKalendare(std::array<qint32, 31>& kPraci, std::array<qint32, 31>& absence) const;
    // The month's time day by day through the shift calendar, in minutes: the time worked and
    // the absence time on ordinary days; on the firm's public holidays the planned time that
    // absences leave and the absence time. All 0 without a shift calendar of the period.
    struct RozborDnuCasy
    {
        qint32 odpracovano = 0;
        qint32 absence = 0;
        qint32 svatky = 0;
        qint32 absenceSvatky = 0;
    };
    RozborDnuCasy RozborDnu(const CAoObdobi& obdobi) const;
    qint32 GetMinutyNeprit(const CBoNeprS& neprit, const CAoObdobi& obdobi) const;
    qint32 GetMinutyNepritDne(const CBoNeprS& neprit, const COleDateTime& datum,
                              const CAoObdobi& obdobi) const;
    qint32 GetDnyNepritTisiciny(const CBoNeprS& neprit, int prvni, int posledni,
                                const CAoObdobi& obdobi) const;
    qint32 GetMinutyPulDnu(qint32 pulDny) const;
    qint32 GetMinutyNepritDatum(const COleDateTime& datum, const CBoNeprS& neprit) const;
    qint64 SumaDovolenaNepr(const CAoObdobi& obdobi, bool vse) const;
    qint64 SumaDovolenaMzdy(const CAoObdobi& obdobi, bool vse) const;
    qint64 SumaVracenaDovolena(const CAoObdobi& obdobi, bool vse) const;
    void GetDnyDavek(const CAoObdobi& obdobi, quint8& nemoc, quint8& osetrovani, quint8& materska,
                     quint8& rodicovska) const;
    void GetMinutyDavek(const CAoObdobi& obdobi, quint16& nemoc, quint16& osetrovani,
                        quint16& materska, quint16& rodicovska) const;
    qint32 GetMinutyNeprEvid(const CAoObdobi& obdobi) const;
    qint32 GetStatNeprit(const CAoObdobi& obdobi, bool vse) const;
    void GetStatNepritDvojice(qint32& prvni, qint32& druhy, const CAoObdobi& obdobi,
                              bool vse) const;
    using DnyMinut = std::array<qint16, 31>;
    void GetNepritMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                            DnyMinut& dny) const;
    void AddNepritMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                            DnyMinut& dny) const;
    void GetOdpracMinutyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr,
                            DnyMinut& dny) const;
    void GetNepritDnyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr, DnyMinut& dny) const;
    void AddNepritDnyDnu(const CAoObdobi& obdobi, const CBoNeprFiltr& filtr, DnyMinut& dny) const;
    bool IsVEvidStavu(const COleDateTime& datum, bool striktne, bool evidence) const;
    // One day: its planned minutes, the calendar's minutes, absence minutes of the month's
    // own absences (all with `vse`) and, when given, those minutes by code. False after the
    // relation's end and without a shift calendar.
    bool GetDenNepritRozpis(bool vse, const CAoObdobi& obdobi, const COleDateTime& datum,
                            qint32& kPraci, qint32& absence, qint32& kalendar,
                            std::map<quint16, qint32>* kody = nullptr) const;
    bool HasDavkyNemPoj() const;

    quint8 GetDnyOdpracDalsi(const CAoObdobi& obdobi, bool vse) const;
    quint8 GetDnyOdpracDovolena(const CAoObdobi& obdobi, bool vse) const;
    quint8 GetDnyKratitDovolenou(const CAoObdobi& obdobi, bool vse) const;
    quint8 GetDnyStravne(const CAoObdobi& obdobi, bool vse) const;
    qint64 SumaSluzebniCesty(const CAoObdobi& obdobi, bool vse) const;
    quint8 GetPocetOdpracSmen(int prvni, int posledni, quint16 minut, quint16 procent,
                              const CAoObdobi& obdobi, bool vsechnyDny) const;
    // Adds, for each of the relation's days of the month from day `prvni` to day `posledni`
    // (0: from the first, to the last), its worked minutes (the day array, filled when
    // missing) to `odpracovano` and its shift calendar's minutes to `norma`; nothing without
    // a shift calendar.
    void AddDnyOdpracNorma(int prvni, int posledni, std::array<qint32, 31>& odpracovano,
                           std::array<qint32, 31>& norma, const CAoObdobi& obdobi) const;

    qint32 GetDnyDavekNemoc(const CAoObdobi& obdobi, const CBoPracMes* pracMes,
                            bool ochranna) const;
    qint64 SumaDovolenaPul(const CAoObdobi& obdobi, bool vse) const;
    qint64 SumaDovolenaPulMesic(const CAoObdobi& obdobiA, const CAoObdobi& obdobiB, bool vse) const;

    int GetPocetOdpracDnu(const CAoObdobi& obdobi) const;
    int GetDnyTridyNeprit(const CAoObdobi& obdobi, int trida) const;

    // Per-day funds for the reports: each fills the caller's 31 day minutes (day 1 first) and
    // its total and returns the number of days counted. The Evid forms process only the
    // relation's days and, with `evidence`, only the days the employee is in the headcount.
    using FondDny = std::array<quint16, 31>;
    quint8 GetFondRezimuDny(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const;
    quint8 GetFondKalendareDny(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const;
    quint8 GetFondStanPracDoby(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny) const;
    quint8 GetFondRezimuEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                             bool evidence) const;
    quint8 GetFondKalendareEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                                bool evidence) const;
    quint8 GetFondStanPracDobyEvid(const CAoObdobi& obdobi, qint32& celkem, FondDny& dny,
                                   bool evidence) const;
    qint32 GetMinutyNepritDalsiMes(const CBoNeprS& neprit, const CAoObdobi& obdobi) const;
    // The day split into minutes to work, calendar minutes and absence minutes, on ordinary
    // days and on public holidays; with `evidence` only for days in the headcount.
    struct Rozpis
    {
        qint32 kPraci = 0;
        qint32 kalendar = 0;
        qint32 absence = 0;
        qint32 svatekKPraci = 0;
        qint32 svatekKalendar = 0;
        qint32 svatekAbsence = 0;
    };
    void GetDenRozpis(const COleDateTime& datum, const CAoObdobi& obdobi, bool evidence,
                      Rozpis& rozpis, bool vse) const;
    void GetMesicRozpis(const CAoObdobi& obdobi, bool evidence, Rozpis& rozpis, bool vse) const;
    quint8 GetDnyOdpracDovolenaMesic(const CAoObdobi& obdobiA, const CAoObdobi& obdobiB,
                                     bool vse) const;
    quint8 GetDnyKratitDovolenouMesic(const CAoObdobi& obdobiA, const CAoObdobi& obdobiB,
                                      bool vse) const;
    // Both counts of the month `obdobiB` from one walk of its calendar and absences.
    struct DnyDovolenaOdhad
    {
        quint8 odpracovano = 0;
        quint8 kratit = 0;
    };
    DnyDovolenaOdhad GetDnyDovolenaMesic(const CAoObdobi& obdobiB, bool vse) const;
    // Days excluded from the averaging period (months before 2009) and the same for any year
    // over the items whose origin passes the filter (0 equal, 1 at least, 2 any).
    qint32 GetDnyVyloucene(const CAoObdobi& obdobi, const CBoPracMes* pracMes) const;
    qint32 GetDnyVylouceneFiltr(const CAoObdobi& obdobi, const CBoPracMes* pracMes, quint8 odkud,
                                quint8 rezim) const;

public:
    // ---- wage bases, tariffs, classified sums and merge texts ----
    // Bases of the percentage and hourly wage components, in hundredths, summed anew on every
    // call over the month's own wage items (origin 0; the walk ends at the first item of
    // another origin and, but for the additional-salary bases, at the first code outside 1000
    // to 1999). The kind-filtered bases take only the sub-group of the relation's remuneration
    // kind (item 6000) and are 0 for a relation without a wage base (kind 50). `pomer` scales
    // the monthly amounts unless their component has summation bit 0x2000.
    qint32 ZakladPrescas(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, double pomer) const;
    // As ZakladPrescas; the items 1800 to 1899 escape the kind filter and count only for a
    // municipal representative (remuneration law 9) whose relation is not an agreement.
    qint32 ZakladPrescas2003(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                             double pomer) const;
    qint32 ZakladProcHod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, double pomer) const;
    // As ZakladProcHod with the monthly amounts rounded to whole crowns.
    qint32 ZakladProcHodKc(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                           double pomer) const;
    qint32 ZakladProcPlatu(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    qint32 ZakladPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                            double pomer) const;
    // The amount of the basic wages and, in `hodiny` (set to 0 first), their hours.
    qint32 ZakladHodinovy(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                          qint32& hodiny) const;
    // The amount of the piece wages among the basic wages (methods KCS_ODUKOL, KCS_NHOD and
    // KCS_ODNHOD), which the month's fund of hours divides.
    qint32 SumaZakladMzdaUkol(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    // The monthly (and annual) amounts of the additional-salary base (summation bit 0x40).
    qint32 ZakladDalsiPlat(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    // As ZakladDalsiPlat, the plain amounts of the methods 4, 28 and 41 too; 0 when `vypnuto`.
    qint32 ZakladDalsiPlat2(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                            bool vypnuto) const;
    // The base of the firm's contribution to the cultural and social needs fund: the amounts of
    // the month's wage and absence items, less the sickness settlements, the past items of the
    // wage group, benefits in kind, other personal costs and non-wage items.
    qint32 GetZakladFksp() const;
    // One item's part of that base: its amount, or 0 for an item the base leaves out.
    static qint32 GetZakladFkspPolozky(const CBoMzdaS& polozka);
    // The irregular wages (built-in summation bit 0x800).
    qint32 ZakladNepravidelny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    // `sazba` of the annual amounts (method KCS_ROKINT).
    qint32 SumaRocniCastky(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;
    // `hodnota` x 100 of the overtime and extra-time supplements and of the time and piece
    // wages that the premiums in percent are taken of.
    qint32 ZakladPremiePrescas(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremiePrescasKlid(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieNadUvazek(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieNadUvazekKlid(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieCasJed(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieCasRez(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieUkolJed(const CBoSlozkyStav& slozky) const;
    qint32 ZakladPremieUkolRez(const CBoSlozkyStav& slozky) const;
    // The overtime (and standby) base split into what the working-time ratio scales and what
    // it does not (monthly and annual amounts of components with summation bit 0x2000); a
    // `trida` other than 0 takes only items whose `relace_info` low two bits + 1 equal it.
    qint32 ZakladKraceny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, int trida) const;
    qint32 ZakladKracenyPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                   int trida) const;
    qint32 ZakladNekraceny(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, int trida) const;
    qint32 ZakladNekracenyPohotovost(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                                     int trida) const;

    // The pay-scale class id (type x 256 + number) and grade of the month: from the tariff
    // items of the methods A and B (only those of origin 0 with `jenAktualni`); the class of the
    // first item of method 151 when there is one, else of the last of A or B; the grade of
    // the last of A or B. Without such an item the relation's own class and grade.
    quint16 GetPlatovaTrida(const CBoSlozkyStav& slozky, quint8 vypocetA, quint8 vypocetB,
                            bool jenAktualni, const CAoObdobi& obdobi) const;
    quint16 GetPlatovaTridaTarif(const CBoSlozkyStav& slozky, bool jenAktualni,
                                 const CAoObdobi& obdobi) const;
    quint8 GetPlatovyStupen(const CBoSlozkyStav& slozky, quint8 vypocetA, quint8 vypocetB,
                            bool jenAktualni, const CAoObdobi& obdobi) const;
    quint8 GetPlatovyStupenTarif(const CBoSlozkyStav& slozky, bool jenAktualni,
                                 const CAoObdobi& obdobi) const;
    // The tariff amount of a tariff item in hundredths and its pay position: with `ponechat`
    // the item's own `sazba` and position; else looked up in the tariff tables for the item's
    // class and grade (the relation's when the item takes them from it, `informace` 0x2).
    qint32 GetTarifniPlat(const CBoTTarifStav& tarify, const CBoMzdaS& polozka, quint16& pozice,
                          bool ponechat, const CAoObdobi& obdobi) const;
    qint32 GetTarifniPlatZaklad(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                quint16& pozice, bool ponechat, const CAoObdobi& obdobi) const;
    qint32 GetTarifniZvyseni(const CBoTTarifStav& tarify, const CBoMzdaS& polozka, quint16& pozice,
                             bool ponechat, const CAoObdobi& obdobi) const;
    qint32 GetTarifNejvyssi(const CBoTTarifStav& tarify, const CBoMzdaS& polozka, quint16& pozice,
                            bool ponechat, const CAoObdobi& obdobi) const;
    qint32 GetTarifNejvyssiZaklad(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                  quint16& pozice, bool ponechat, const CAoObdobi& obdobi) const;

    // Whole-crown sums of the own wage items (with `jenAktualni` only origin 0) and the own
    // absence and absence-wage items of origin 0, selected by the component's statistics bit
    // or by method and code lists (an empty list selects all); the Uvazek forms scale the
    // monthly amounts by the working-time ratio.
    qint32 SumaKcStatist(const CBoSlozkyStav& slozky, quint32 bit, bool jenAktualni,
                         const CAoObdobi& obdobi) const;
    qint32 SumaKcStatistUvazek(const CBoSlozkyStav& slozky, quint32 bit, bool jenAktualni,
                               const CAoObdobi& obdobi) const;
    qint32 SumaKcVyber(const CBoSlozkyStav& slozky, const std::vector<quint8>& vypocty,
                       const std::vector<quint16>& kody, bool jenAktualni,
                       const CAoObdobi& obdobi) const;
    qint32 SumaKcVyberUvazek(const CBoSlozkyStav& slozky, const std::vector<quint8>& vypocty,
                             const std::vector<quint16>& kody, bool jenAktualni,
                             const CAoObdobi& obdobi) const;
    // Units of the own wage items (origin 0 up to the first other origin unless `vsechny`).
    qint32 SumaJednotekVypocet(const CBoSlozkyStav& slozky, quint8 vypocet, bool vsechny) const;
    qint32 SumaJednotekKody(const CBoSlozkyStav& slozky, std::vector<quint16> kody,
                            bool vsechny) const;
    // Method in `vypocty`, or else code in `kody`.
    qint32 SumaJednotekVyber(const CBoSlozkyStav& slozky, std::vector<quint8> vypocty,
                             std::vector<quint16> kody, bool vsechny) const;
    qint32 SumaJednotekPetKodu(const CBoSlozkyStav& slozky, quint16 kod1, quint16 kod2,
                               quint16 kod3, quint16 kod4, quint16 kod5, bool vsechny) const;
    // Items of method `plus` add, of method `minus` subtract the signed low (Rozdil) or high
    // (RozdilHorni) half of `pocjed`.
    qint32 SumaJednotekRozdil(const CBoSlozkyStav& slozky, quint8 plus, quint8 minus,
                              const CAoObdobi& obdobi, bool vsechny) const;
    qint32 SumaJednotekRozdilHorni(const CBoSlozkyStav& slozky, quint8 plus, quint8 minus,
                                   const CAoObdobi& obdobi, bool vsechny) const;
    // The 16-bit monthly slots `od` to `do_` of the month items of the code whose sequence
    // number is the year modulo 100.
    qint32 SumaMesicniHodnoty(quint16 kod, quint16 rok, int od, int do_, bool vsechny) const;

    // The relation's texts of the mail-merge record: the relation record's own texts
    // (`pomerTexty`), then the month's working time, ratio, pay-scale class and salary
    // amounts. `vychoziDenniDoba` is the firm's default daily working time of the period's year.
    void FillAutomatPomer(class CAoAutomatPrac& zaznam, const struct CAoAutomatPomer& pomerTexty,
                          const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                          const CBoTTarifStav& tarify, qint32 vychoziDenniDoba,
                          const class CAoParamDDX& param) const;
    // The same with the catalogue, tariffs, defaults and settings of the month's context.
    void FillAutomatPomer(CAoAutomatPrac& zaznam, const CAoAutomatPomer& pomerTexty,
                          const CAoObdobi& obdobi) const;
    // ---- absences of the relation month ----
    // The sequence numbers that removing an absence frees for the interval engine's next split:
    // one store for the parts of code 2210, one for all others.
    struct VolnaCisla
    {
        std::vector<quint8> kod2210;
        std::vector<quint8> ostatni;
    };
    // Adds an absence item built from the values (`hodnoty` gives the wage-item values with
    // the interval number; its key is ignored) and returns it; a one-day absence given with
    // only its last day's minutes keeps them as its first day's. The assessable amount is in
    // ten-thousandths, a negative one meaning none. Throws CZulpasException for a code below
    // 1000 or in 7000 to 9999, adding nothing.
    CBoNeprS& PridejNepr(const COleDateTime& zacatek, qint16 minzac, const COleDateTime& konec,
                         qint16 minkon, qint64 zapVydelek, qint32 dokladCislo, qint32 dokladMater,
                         qint16 procKratit, const CBoMzdaS& hodnoty, qint16 pracDny,
                         qint16 predkalDny, qint16 predpracDny, quint16 infstatis,
                         const QString& dokladList, quint8 odkud, quint16 kod, quint8 cislo);
    // Sets every value of an absence item of this month in place (its key stays).
    void ZmenNepr(CBoNeprS& neprit, const COleDateTime& zacatek, qint16 minzac,
                  const COleDateTime& konec, qint16 minkon, qint64 zapVydelek, qint32 dokladCislo,
                  qint32 dokladMater, qint16 procKratit, const CBoMzdaS& hodnoty, qint16 pracDny,
                  qint16 predkalDny, qint16 predpracDny, quint16 infstatis,
                  const QString& dokladList);
    // The first absence item in list order with the origin and code and the sequence number
    // (0: any); null when none.
    CBoNeprS* FindNepr(quint8 odkud, quint16 kod, quint8 cislo);
    // Removes every own part of the absence the item belongs to (nothing for interval number 0)
    // with the further 2xxx items of its interval, takes the removed leave back from the
    // relation's leave counters and hands the freed sequence numbers to `volna`. With
    // `rozdelit` the other interval absences are split again through `kroky`.
    void OdeberNepr(CBoPracMes& pracMes, const CBoNeprS& neprit, VolnaCisla* volna, bool rozdelit,
                    CBoMzdyStrojKroky* kroky = nullptr);
    // The same for the absences of the 2009 rules: every own part of its interval number goes;
    // leave counters and further items stay.
    void OdeberNepr09(CBoPracMes& pracMes, const CBoNeprS& neprit, VolnaCisla* volna, bool rozdelit,
                      CBoMzdyStrojKroky* kroky = nullptr);
    // Removes every part, of any origin, with the item's interval number.
    void OdeberNeprInterval(CBoPracMes& pracMes, const CBoNeprS& neprit);
    // Splits again, once each, the month's other own interval absences (older rules; the 2009
    // rules: the other 2300 absences) after the absence of code `kod` and interval `cisloObj`
    // changed. The split is the step `kroky` runs; without steps nothing is split.
    void RozdelOstatni(CBoPracMes& pracMes, quint16 kod, quint16 cisloObj,
                       CBoMzdyStrojKroky* kroky);
    void RozdelOstatni09(CBoPracMes& pracMes, quint16 kod, quint16 cisloObj,
                         CBoMzdyStrojKroky* kroky);
    // Removes the own wage items (codes 1000 to 1999 of origin 0).
    void OdeberMzdy0();

    // The last sickness item starting in the month, in walk order; else the empty result item
    // (origin 100, code 6920).
    CBoNeprS GetPosledniNemoc(const CAoObdobi& obdobi) const;
    // A copy of the item whose first day is moved back to the start of its continuous
    // sickness, also into the absence carried from the month before; the copy carries the
    // first part's automatic flags, so that its GetSkutecnyZacatek is the case's real start.
    CBoNeprS GetZacatekNemoci(const CBoNeprS& neprit) const;
    // Calendar days of the month's sickness absences (of code `kod`, 0 for all) within od to
    // do_.
    quint16 GetDnyNemoci(const CAoObdobi& obdobi, const COleDateTime& od, const COleDateTime& do_,
                         quint16 kod) const;
    // Removes the automatic public-holiday compensations 2001 and, when the relation grants them
    // and runs in the month, adds one for each public holiday on a working day.
    void VytvorNahradySvatku(CBoPracMes& pracMes, const CAoObdobi& obdobi);

    // Checks a new or changed absence interval (code `kod`, interval number `cisloObj`, 0 for a
    // new one) against the month's absences: 0, an error id (15000 and above) or a question id
    // (10000 to 14998). The minute outputs are the working time of the first and last day and
    // what remains of it; the dates of a colliding absence go to the optional outputs.
    qint32 KontrolaIntervalu(const CBoPracMes& pracMes, const CAoObdobi& obdobi, quint16 kod,
                             quint16 cisloObj, const COleDateTime& od, const COleDateTime& do_,
                             qint16& prvniCelkem, qint16& posledniCelkem, qint16& prvniZbyva,
                             qint16& posledniZbyva, COleDateTime* kolizeOd = nullptr,
                             COleDateTime* kolizeDo = nullptr) const;
    // The collision walk from position `start` of the walk order: 1 no collision, 0 and 3 a
    // collision (3 the question variant), 2 and 4 a shared day whose working time may be
    // exceeded.
    int NajdiKolizi(const CBoPracMes& pracMes, const CAoObdobi& obdobi, quint16 kod,
                    quint16 cisloObj, const COleDateTime& od, const COleDateTime& do_,
                    qint16& prvniCelkem, qint16& posledniCelkem, qint16& prvniZbyva,
                    qint16& posledniZbyva, std::size_t start, COleDateTime* kolizeOd = nullptr,
                    COleDateTime* kolizeDo = nullptr) const;
    // The same walk over the absences of `obdobi` instead of the employee month's.
    int NajdiKolizi2(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj, const COleDateTime& od,
                     const COleDateTime& do_, qint16& prvniCelkem, qint16& posledniCelkem,
                     qint16& prvniZbyva, qint16& posledniZbyva, std::size_t start) const;
    // The working minutes of the interval's first (last) day for the code and what the other
    // absences of that day leave of them.
    // The day times of an absence item of the month: the working minutes of its first day
    // for its code and what the month's other absences leave of them (GetZbytekPrvnihoDne
    // without the item itself); GetCasyNeprPo the same of its last day.
    void GetCasyNeprPred(const CAoObdobi& obdobi, const CBoNeprS& neprit, qint16& celkem,
                         qint16& zbyva) const;
    void GetCasyNeprPo(const CAoObdobi& obdobi, const CBoNeprS& neprit, qint16& celkem,
                       qint16& zbyva) const;
    void GetZbytekPrvnihoDne(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                             const COleDateTime& od, const COleDateTime& do_, qint16& celkem,
                             qint16& zbyva) const;
    void GetZbytekPoslednihoDne(const CAoObdobi& obdobi, quint16 kod, quint16 cisloObj,
                                const COleDateTime& od, const COleDateTime& do_, qint16& celkem,
                                qint16& zbyva) const;

    // Carry-over from the same relation's month of the previous employee month `predchozi`
    // (null: nothing is carried): the absences that ran to its end and its item 6002. With
    // `rozdelit` this month's absence that begins on its first day is split again through
    // `kroky`. Always run together, in this order.
    void PrevezmiNavazne(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit,
                         CBoMzdyStrojKroky* kroky = nullptr);
    void PrevezmiNavazne190(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit);
    void PrevezmiNavazneSum(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit,
                            CBoMzdyStrojKroky* kroky = nullptr);
    void PrevezmiMzdu6002(const CBoPracMes* predchozi, CBoPracMes* vlastni, int rozdelit);
    // ---- relation month object and participation ----
    // A copy of `other` bound to `pomer` in place of other's relation.
    CBoPomerMes(const CBoPomerMes& other, CAoPracPomerS* pomer);

    // One of the two day arrays of the month (entry d - 1 for day d), filled by the month's
    // computation from its shift calendar. It lives only in memory: a copy of a relation month
    // starts without it.
    template <class T> class DenniPole
    {
    public:
        using Pole = std::array<T, 31>;
        DenniPole() = default;
        DenniPole(const DenniPole&) {}
        DenniPole& operator=(const DenniPole&)
        {
            m_pole.reset();
            return *this;
        }
        DenniPole(DenniPole&&) noexcept = default;
        DenniPole& operator=(DenniPole&&) noexcept = default;
        Pole* Get() const { return m_pole.get(); }
        // The array, created with zeros when missing.
        Pole& Vytvor()
        {
            if (!m_pole)
                m_pole = std::make_unique<Pole>(Pole{});
            return *m_pole;
        }
        void Uvolni() { m_pole.reset(); }

    private:
        std::unique_ptr<Pole> m_pole;
    };

    // Carry-over slots of continuing absences and of the previous item 6002; empty when not
    // set. Copied with the month, never stored as rows.
    std::optional<CBoNeprS> m_pNavazDil;
    std::optional<CBoNeprS> m_pNavazNepr;
    std::optional<CBoNeprS> m_pNavazNepr190;
    std::optional<CBoNeprS> m_pNavazNeprSum;
    std::optional<CBoMzdaS> m_pMzda6002Pred;

    // ---- wage compensation during incapacity for work ----
    // Removes the own compensation items (method 190) of the month.
    void OdeberNahradyPN(const CAoObdobi& obdobi);
    // Builds them again from the month's benefit absences of the employer period: a waiting
    // and a paid part each, with percentage, days and minutes.
    void RozdelNahradyPN(const CAoObdobi& obdobi);
    // One benefit absence: its mark 0x0004 (outside sickness insurance) and counted days, and
    // its compensation parts appended to `nahrady`.
    void VytvorNahradyPN(const CAoObdobi& obdobi, CBoNeprS& neprit, quint16 cekaci, qint32 procA,
                         qint32 procB, std::vector<CBoNeprS>& nahrady) const;
    void NastavPojisteniPN(const CAoObdobi& obdobi, CBoNeprS& neprit) const;
    // Waiting days and the percentages of the waiting part and of the rest by the relation's
    // law code: sickness, quarantine (by the first day of the month of its start), injury.
    void GetParametryNemoc(const COleDateTime& datum, quint16& cekaci, qint32& procA,
                           qint32& procB) const;
    void GetParametryKarantena(const COleDateTime& datum, quint16& cekaci, qint32& procA,
                               qint32& procB) const;
    void GetParametryUraz(const COleDateTime& datum, quint16& cekaci, qint32& procA,
                          qint32& procB) const;
    // The benefit absence chain that ends on the day before the item starts (within the month
    // or carried from the month before); an empty item (code 0) when none.
    CBoNeprS GetPredchoziNepr(const CBoNeprS& neprit, const CAoObdobi& obdobi) const;
    // The compensation chain of code `kod` that ends on the day before the item starts, with
    // its zero-rate minutes in `cislo_zdroj` and its paid minutes in `cislo_stred`.
    CBoNeprS GetPredchoziNahrada(const CBoNeprS& neprit, quint16 kod,
                                 const CAoObdobi& obdobi) const;
    // As GetPredchoziNepr, from the relation's stored absences of the item's code up to the
    // current month of the month's context (those of the payroll engine's open employee).
    CBoNeprNavazS GetPredchoziNeprDb(const CBoNeprS& neprit) const;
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
    // The probable earnings of a first month as it would have gone without its absences: the
    // monthly rates for the relation's days of the month and the other earnings of `s`, over
    // the relation's agreed minutes less its public holidays and with its overtime. No minutes
    // without a monthly rate.
    struct PravdepodobnyMesic
    {
        double vydelek = 0.0;
        qint32 minut = 0;
    };
    PravdepodobnyMesic GetPravdepodobnyMesic(const CAoObdobi& obdobi, const SumyPrumeru& s) const;
    // The item of the code is earnings for the average: the catalogue marks it so, or it is the
    // remuneration of an agreement paid in an agreement relation, which is that relation's
    // earnings whether or not its component carries the mark.
    bool IsVydelekProPrumer(const CBoSlozkyStav& slozky, quint16 kod) const;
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
                        const COleDateTime& posledni, const CBoNeprS* nepritomnost, qint64& vydelek,
                        qint32& dny) const;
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
    // The average (hundredths) of the month before, when the incapacity of the benefit absence
    // began in it (the absence continues one of that month, or the days the clerk gave before
    // its start reach into it); -1 otherwise or without that month's item 6002.
    qint32 GetPrumerZacatkuNeschopnosti(const CBoNeprS& davka, const CAoObdobi& obdobi) const;
    // Statutory compensation (hundredths) for the minutes at the percentage (hundredths of a
    // per cent) of the reduced average `prumer`; a negative average is taken from item 6002
    // (computed and stored when needed) and handed back.
    double GetNahradaMzdy(const CAoObdobi& obdobi, qint32& prumer, qint32 procento, qint32 minuty);
    static double GetMzdaMinut(qint32 prumer, qint32 minuty);
    // Daily bases of an item: as given in ten-thousandths (-1 none), and reduced by the daily
    // thresholds of the year of its first day in whole crowns (-1 none).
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
    // Day minutes and day values of the month.
    DenniPole<quint16> m_pDnyMinuty;
    DenniPole<qint16> m_pDnyHodnoty;

    // The slots, the relation records field by field, the item lists and the calendars equal;
    // the day arrays are not compared.
    bool IsEqual(const CBoPomerMes& other) const;
    // Empties the item lists and the slots and releases the day arrays; the relation and the
    // calendars stay.
    void Clear();
    // Records the differences against `starsi` (the same relation's month as it was), every
    // item as added, or every item as removed: with a period key as rows of that month of the
    // engine's open employee (0 for the current period), with a month number (1 to 12) and no
    // period key as correction items of that origin in the engine's current month. The slots
    // and the day arrays are never recorded.
    // `stroj` is the engine whose open employee and current month are meant; null for the
    // period state's engine.
    void ZapisRozdily(const CBoPomerMes& starsi, quint16 obdobiKod, quint8 mesic,
                      CBoMzdyStroj* stroj = nullptr) const;
    void ZapisPridani(quint16 obdobiKod, quint8 mesic, CBoMzdyStroj* stroj = nullptr) const;
    void ZapisOdebrani(quint16 obdobiKod, quint8 mesic, CBoMzdyStroj* stroj = nullptr) const;
    // Walks two calendar lists together in key order (kind, then number) and hands the writer
    // Insert(new) for a record only in `nove`, Update(new, old) for one whose versions differ
    // and Delete(old) for one only in `stare`; mode 1 writes no deletions, mode 2 deletions
    // only.
    template <class Zapis>
    static void ZapisRozdilyKalendaru(const std::list<CAoPomerKalendarS>& nove,
                                      const std::list<CAoPomerKalendarS>& stare, Zapis& zapis,
                                      int rezim)
    {
        // The walk goes by key also over a list that was filled out of order.
        const auto klic = [](const CAoPomerKalendarS* k) { return std::pair(k->odkud, k->kod); };
        const auto podleKlice = [&klic](const std::list<CAoPomerKalendarS>& seznam) {
            std::vector<const CAoPomerKalendarS*> v;
            for (const CAoPomerKalendarS& k : seznam)
                v.push_back(&k);
            std::stable_sort(v.begin(), v.end(),
                             [&klic](const auto* a, const auto* b) { return klic(a) < klic(b); });
            return v;
        };
        const std::vector<const CAoPomerKalendarS*> n = podleKlice(nove);
        const std::vector<const CAoPomerKalendarS*> s = podleKlice(stare);
        using K = const CAoPomerKalendarS*;
        SaveRozdil(
            n, s, [&klic](K a, K b) { return klic(a) < klic(b); },
            [&klic](K a, K b) { return klic(a) == klic(b); }, [](K a, K b) { return !(*a == *b); },
            [&zapis](K a) { zapis.Insert(*a); }, [&zapis](K a, K b) { zapis.Update(*a, *b); },
            [&zapis](K b) { zapis.Delete(*b); }, rezim);
    }

    // The calendar of kind 0 and number 1 (the shift calendar) or 2; null when there is none.
    const CAoPomerKalendarS* GetKalendar() const;
    CAoPomerKalendarS* GetKalendar();
    const CAoPomerKalendarS* GetKalendar2() const;
    CAoPomerKalendarS* GetKalendar2();
    const CAoPomerKalendarS* FindKalendar(quint8 druh, quint16 cislo) const;
    // The interval number for a new item of the code: one more than the highest among the
    // leading items of origin 0 of the code group's list, at least 1.
    quint16 GetNoveCisloObj(quint16 kod) const;
    // Calendars by kind and number, kept ordered by kind, then number.
    void SetKalendar(bool priznak, quint8 delka, const quint16* cyklus, quint16 pevnaSmena,
                     quint8 zacatek, const CAoObdobi& obdobi, const quint16* dny, quint8 druh,
                     quint16 cislo, bool dalsi);
    void SetKalendar1(bool priznak, quint8 delka, const quint16* cyklus, quint16 pevnaSmena,
                      quint8 zacatek, const CAoObdobi& obdobi, const quint16* dny, quint8 druh,
                      bool dalsi);
    void SetKalendar2(bool priznak, quint8 delka, const quint16* cyklus, quint16 pevnaSmena,
                      quint8 zacatek, const CAoObdobi& obdobi, const quint16* dny, quint8 druh);
    // Inserts a copy unless a calendar of the same kind and number is there; the position of
    // the inserted or the present one.
    std::list<CAoPomerKalendarS>::iterator InsertKalendar(const CAoPomerKalendarS& kalendar);
    void RemoveKalendar(quint8 druh, quint16 cislo);
    void RemoveKalendar1(quint8 druh) { RemoveKalendar(druh, 1); }
    void RemoveKalendar2(quint8 druh) { RemoveKalendar(druh, 2); }

    // Absence days of a range within one month (whole days, or partial days whose absence
    // minutes reach the working minutes), limited to the relation's insured time; the two
    // counts differ by the classes of the absences.
    quint16 PocetDnuNepritOdDo(const CAoObdobi& obdobi, const COleDateTime& od,
                               const COleDateTime& doDne) const;
    quint16 PocetDnuNepritMesic(const CAoObdobi& obdobi) const;
    qint32 MinutyPracDne(const COleDateTime& den, quint16 kod) const;
    qint32 MinutyNepritDne(int trida, const COleDateTime& den, const CBoNeprS& neprit) const;
    int TridaNepritOdDo(const CBoNeprS& neprit) const;
    int TridaNepritMesic(const CBoNeprS& neprit) const;

    // Participation answers by origin month, by year and for the month's marks; each comes
    // from item 6000 or the relation's flags as the base answers above do.
    bool IsUcastZdrOdkud(quint8 odkud) const;
    bool IsPojSocOdkud(quint8 odkud) const;
    bool IsPojNemocOdkud(quint8 odkud) const;
    bool IsMinZPOdkud(bool bezPomeru, quint8 odkud) const;
    bool IsPomerBonusOdkud(bool bezPomeru, quint8 odkud) const;
    bool IsJenDuchodoveOdkud(quint8 odkud) const;
    bool IsUcastSocOdkud(const CAoObdobi& obdobi, quint8 odkud) const;
    bool IsUcastJenDuchodoveOdkud(const CAoObdobi& obdobi, quint8 odkud) const;
    quint8 GetTypUcastiKod(const CAoObdobi& obdobi) const;
    bool IsMalyRozsahUcast(const CAoObdobi& obdobi) const;
    bool IsUcastSocBezVyjimky(const CAoObdobi& obdobi) const;
    bool IsUcastJenDuchodoveBezVyjimky(const CAoObdobi& obdobi) const;
    bool IsUcastZdrBezVyjimky() const;
    bool IsMinZPBezVyjimky(bool bezPomeru) const;
    qint32 GetProcMMDoplnek(bool bezPomeru) const;
    quint8 GetTarifKod() const;
    double GetRozsahPedagog() const;
    bool IsMesicSoc() const;
    bool IsMesicNemoc() const;
    bool IsMesicJenDuchodove() const;
    bool IsMesicZdr() const;
    bool IsMesicMinZP() const;
    bool IsMesicSocTuzemske() const;
    bool IsMesicSocZahr() const;
    bool IsMesicNemocZahr() const;
    bool IsMesicJenDuchodoveZahr() const;
    bool IsMesicZdrZahr() const;
    bool IsMesicMinZPTuzemske() const;
    bool IsMesicMinZPZahr() const;
    // On the month's own item 6000; nothing without it.
    void SetNahradaSvatek(bool zapnout);
    void SetRozsahPedagog(double procent);
    void SetSazbaMes(qint32 hodnota);

    // Participation tests of the month by the participation type (from 2009) and the
    // relation's income; `mesic` is the employee month (may be null where allowed).
    bool IsKratkodobe(const CAoObdobi& obdobi) const;
    bool IsUcastNemocPomeru(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    bool IsUcastNemocMesice(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    bool IsUcastZdrMesice(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    bool IsUcastNemocPlna(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    bool IsMalyRozsahNad2000(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    bool IsPrijem2000(const CAoObdobi& obdobi, const CBoPracMes* mesic) const;
    // For a relation begun before 2009, in the current period: the day of starting work when
    // empty, and the starts of sickness and health insurance by the month's participation
    // (a start set within the month is withdrawn when the relation no longer takes part).
    // A month before the relation's first one sets the three days of that first month instead.
    // Nothing with `preskocit`, for a past month (`minuly`), in another later period or for
    // dates fixed by hand (`zapoc_trvale` 0x0040).
    void NastavDataUcasti(const CAoObdobi& obdobi, const CBoPracMes* mesic, bool minuly,
                          bool preskocit);

    // Marks with 1 the days of the month on which the relation runs (from the start of health
    // insurance in the month the relation begins), where the entry of `dny` holds less; sets
    // the flags of the relation in force at the end of the month before and at the start of
    // the next one when they are clear. False when the relation does not reach the month.
    bool OznacDnyPomeru(const CBoPracMes& mesic, const CAoObdobi& obdobi, bool& predchozi,
                        bool& dalsi, std::array<quint8, 31>& dny) const;
    // The same for a health-insured relation, whose days get 0 instead of 1 when, as an
    // agreement, it has no insured income in the month (before 2009: no base, no hours and no
    // benefits; from 2009: its health participation was not decided for the month).
    bool OznacDnyZdrPojisteni(const CBoPracMes& mesic, const CAoObdobi& obdobi, bool& predchozi,
                              bool& dalsi, std::array<quint8, 31>& dny) const;
    // Whether the day lies in one of the relation month's absences that keep the employee
    // health-insured (DruhNepritomnostiPojisti); an absence without an end lasts to the end
    // of the month.
    bool IsDenVNepritPojisteni(const CBoPracMes& mesic, const CAoObdobi& obdobi,
                               const COleDateTime& den) const;
    // The kinds of absence during which the insurance goes on: the sickness-insurance
    // benefits (incapacity, quarantine, nursing, maternity), the periods for which the state
    // pays it (parental leave, military service) and unpaid leave whose insurance someone pays
    // (not both payer bits 0x0410). Holiday, obstacles to work, unexcused absence and unpaid
    // leave that nobody insures do not keep it.
    static bool DruhNepritomnostiPojisti(const CBoSlozkyStav& slozky, const CBoNeprS& neprit);

public:
    // ---- compensation, benefits, holiday and the compute entry ----
    // Computes the relation's month in its fixed order of steps and returns the amount that
    // the relation's target item requests (whole crowns, never negative), 0 without one;
    // `druhCile` receives the target item's method. `drzet` keeps the insurance items of a
    // relation that has not begun and skips the refund clean-up.
    qint32 Spocti(CBoPracMes& pracMes, const CAoObdobi& obdobi, int rezim, bool minuly,
                  qint32 cilovaCastka, quint8& druhCile, qint32 drzet);
    // Prices the absences that the relation compensates itself by their calculation method.
    void SpoctiNahrady(CBoPracMes& pracMes, const CAoObdobi& obdobi, double pomerUvazku);
    // Average x minutes / 60 in hundredths; a given average that is not negative is used, else
    // item 6002 (computed when needed) is, and handed back through `prumer` when given.
    double GetNahradaZaMinuty(qint32 minuty, const CAoObdobi& obdobi, qint32* prumer);
    // The statutory minimum monthly wage in hundredths pro-rated by the absence's days.
    double GetMinMzdaPomerna(const CBoNeprS& neprit) const;
    // Compensation for the first week or two of military service paid before it begins: the
    // item's minutes at the average, computed afresh at the end of a quarter or without item
    // 6002, else the item's; the average goes into `sazba`.
    void SpoctiNahraduVojSluzby(const CAoObdobi& obdobi, CBoMzdaS& polozka);
    // Sickness benefits of the older rules and the compensation for loss of earnings.
    void SpoctiDavky(const CAoObdobi& obdobi, bool priznak);
    qint32 SpoctiDavkuPolozky(CBoNeprS& neprit, bool priznak, const CAoObdobi& obdobi);
    // The reduced daily base of an absence in whole crowns, rounded up (the daily base is taken
    // rounded up to whole crowns), by the rule its flag 0x0800 names.
    static qint64 GetRedukovanyZaklad(const CBoNeprS& neprit);
    // The daily benefit in whole crowns, rounded up.
    static qint32 GetDenniDavka(const CBoNeprS& neprit);
    // The benefit of the absence's days in whole crowns, with the reduction percentage when
    // asked; a partial first day is paid pro rata or not at all by the absence's flags.
    qint32 GetDavkaZaDny(const CBoNeprS& neprit, bool sKracenim) const;
    // Holiday taken, in half days, into the holiday items and, with `minuly` clear, the
    // relation's three counters.
    void SpoctiCerpaniDovolene(CBoPracMes& pracMes, const CAoObdobi& obdobi, bool minuly);

    // ---- insurance bases and premiums before 2009 ----
    // The employer's contributions 3000 to 3002 (own items, number 1): `pocjed` the social
    // part, `sazba` the pension part, `pocdal` the health part. An item lives only while one
    // of its parts is not 0.
    void ZrusMzdu(quint16 kod, quint8 odkud);
    void NastavPrispevkySoc(const CAoObdobi& obdobi, qint64 a, qint64 b, qint64 c);
    void NastavPrispevkyZdr(const CAoObdobi& obdobi, qint64 a, qint64 b, qint64 c);
    CBoMzdaS* NastavPrispevekPocJed(CBoMzdaS* polozka, quint16 kod, qint64 hodnota);
    CBoMzdaS* NastavPrispevekSazba(CBoMzdaS* polozka, quint16 kod, qint64 hodnota);
    CBoMzdaS* NastavPrispevekPocDal(CBoMzdaS* polozka, quint16 kod, qint64 hodnota);
    qint64 SumaPrispevkyPocJed(bool vse) const;
    qint64 SumaPrispevkySazba(bool vse) const;
    qint64 SumaPrispevkyPocDal(bool vse) const;

    // Finders over the own items: the premium is the last one before the first overpayment
    // item, which goes to `preplatek`; the employer's item is the first of its code.
    CBoMzdaS* FindSocPojistne(CBoMzdaS** preplatek = nullptr);
    CBoMzdaS* FindSocPojistneOrg();
    CBoMzdaS* FindDuchPojistne(CBoMzdaS** preplatek = nullptr);
    CBoMzdaS* FindDuchPojistneOrg();
    CBoMzdaS* FindZdrPojistne(CBoMzdaS** preplatek = nullptr);
    CBoMzdaS* FindZdrPojistneOrg();
    const CBoMzdaS* FindStatniZaklad(const CAoObdobi& obdobi, qint64& a, qint64& b) const;
    const CBoMzdaS* FindMinZdrZaklad(const CAoObdobi& obdobi, qint64& a, qint64& b) const;
    const CBoMzdaS* FindSocZaklad(const CAoObdobi& obdobi, qint64& a, qint64& b) const;
    const CBoMzdaS* FindZdrZaklad(const CAoObdobi& obdobi, qint64& a, qint64& b) const;
    // The last 3026 of any origin; only the rules from 2009 keep these figures, an earlier
    // year throws.
    const CBoMzdaS* GetPreplatekZdr(const CAoObdobi& obdobi, qint64& hodnota) const;
    const CBoMzdaS* GetPreplatekZdrPrac(const CAoObdobi& obdobi, qint64& hodnota) const;
    const CBoMzdaS* GetPreplatekZdrZam(const CAoObdobi& obdobi, qint64& hodnota) const;
    // Sums of fields over the own items of one code.
    qint64 SumaZakladCelkem(const CAoObdobi& obdobi, quint16 kod) const;
    qint64 SumaZakladDodatek(const CAoObdobi& obdobi, quint16 kod) const;
    qint64 SumaZakladRozdil(const CAoObdobi& obdobi, quint16 kod, bool sDodatky) const;
    qint64 SumaZakladDodatekRozdil(const CAoObdobi& obdobi, quint16 kod, bool sDodatky) const;
    qint64 SumaZakladZdrDruh(const CAoObdobi& obdobi, quint16 kod) const;
    qint64 SumaStatniZaklad(bool vse) const;
    qint64 SumaMinZdrZaklad(bool vse) const;
    // Premiums of the years up to 2007; 0 (and zero outputs) from 2008.
    qint64 GetSocPojistne(const CAoObdobi& obdobi, qint64* zaklad = nullptr) const;
    qint64 GetZdrPojistne(const CAoObdobi& obdobi, qint64* zaklad = nullptr,
                          qint64* pojistneOrg = nullptr) const;
    // Sets the first own item of the code (an overpayment) off against the available base;
    // `omezit` keeps the set-off within a base that is not negative.
    qint64 UplatniPreplatek(const CAoObdobi& obdobi, quint16 kod, bool& nalezeno, bool omezit,
                            qint64 zaklad);
    qint64 UplatniPreplatekZdr(const CAoObdobi& obdobi, quint16 kod, bool& nalezeno, bool omezit,
                               qint64& spolecny, qint64& pracovnik, qint64& zamestnavatel);

    // Social insurance per relation up to 2007 (3016, 3017, 6006); 2008 drops the premiums.
    void SpoctiSocPojistne(const CAoObdobi& obdobi, const CBoPracMes& pracMes);
    void NastavSocPojistne(qint64 zaklad, const CAoObdobi& obdobi);
    void ZrusSocPojistne08(const CAoObdobi& obdobi, const CBoPracMes& pracMes);
    void ZrusSocPojistne();
    // Health insurance per relation up to 2007 (3024 to 3027, 6008); 2008 only reports bases.
    qint64 SpoctiZdrPojistne(const CAoObdobi& obdobi, const CBoPracMes& pracMes, qint64& statni,
                             qint64 minimum);
    qint64 NastavZdrPojistne(qint64 celkem, qint64 pracovnik, qint64 zamestnavatel, qint64& statni,
                             qint64 minimum, const CAoObdobi& obdobi);
    qint64 SpoctiZdrZakladDane(const CAoObdobi& obdobi, const CBoPracMes& pracMes, qint64& statni);
    qint64 OdectiStatniZaklad(qint64 zaklad, qint64& statni, const CAoObdobi& obdobi) const;
    qint64 SpoctiZdrPojistne08(const CAoObdobi& obdobi, const CBoPracMes& pracMes);
    qint64 ZrusZdrPojistne(qint64 zaklad);
    qint64 SpoctiZdrZakladDane08(const CAoObdobi& obdobi, const CBoPracMes& pracMes);
    qint64 ZdrZakladDane08(qint64 zaklad) const;
    qint64 PrictiPrispevkyZdr(qint64 zaklad) const;
    void GetZdrZakladyCasti(const CAoObdobi& obdobi, qint64& plny21, qint64& plny22, qint64& plny23,
                            qint64& dodatek22, qint64& dodatek23) const;
    qint64 GetZdrZaklad(const CAoObdobi& obdobi, bool sDodatky) const;

    // ---- insurance assessment bases of the relation month ----
    // Sums over the month's wage items (1xxx), absence items and compensation items (2xxx) by
    // the catalogue's tax-treatment bits: 0x08 the social base, 0x10 the health base. Each
    // adds to the caller's variables, or sets them to 0 when the relation does not take part.
    void SumaSocZakladPuvod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, quint8 odkud,
                            qint64& suma) const;
    void SumaSocZaklad(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, qint64& suma) const;
    void SumaSocZakladPuvod0(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi,
                             qint64& suma) const;
    // `pracovnik` the part on which the employee pays the whole rate, `zamestnavatel` the part
    // on which the employer does.
    void SumaZdrZakladPuvod(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi, quint8 odkud,
                            qint64& suma, qint64& pracovnik, qint64& zamestnavatel) const;
    qint64 SumaZdrZakladBezDoplatku(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi) const;

    // Forms the base items 3015, 3018, 3021, 3022 and 3023 of the month; the catalogue of the
    // period state unless one is given.
    void SpoctiVymZaklady(const CAoObdobi& obdobi);
    void SpoctiVymZaklady(const CBoSlozkyStav& slozky, const CAoObdobi& obdobi);
    void TridVymZaklad(const CAoObdobi& obdobi, CBoMzdaS& polozka, qint64& vynechanoSazba,
                       qint64& vynechanoStred, bool& jiny, qint64& sumaSazba, qint64& sumaStred,
                       CBoMzdaS*& vlastni) const;
    CBoMzdaS* NastavVymZaklad(bool minuly, quint16 kod, CBoMzdaS* polozka, qint64 zaklad);
    CBoMzdaS* NastavVymZakladJinyPuvod(bool minuly, quint16 kod, CBoMzdaS* polozka, bool jiny,
                                       qint64 sumaSazba, qint64 sumaStred);
    CBoMzdaS* NastavVymZakladPocDal(quint16 kod, CBoMzdaS* polozka, qint64 hodnota);

    // ---- absences of the relation month for insurance ----
    // Of the last maternity absence (2450) of the month's own items that ends in the month:
    // its countable earnings in ten-thousandths (-1 when not given) and its end day; 0 when
    // there is none.
    qint64 GetMaterstviHodnota(const CAoObdobi& obdobi) const;
    quint8 GetMaterstviDenKonce(const CAoObdobi& obdobi) const;

    // ---- accounted social-insurance bases of the month (item 6015) ----
    // Whether the relation month takes part in the month's social-insurance accounting;
    // `striktne` also applies the relation's discount flags and its date `pracvyp`.
    bool IsZuctSoc(bool striktne, const CAoObdobi& obdobi, const CBoPracMes& pracMes) const;
    bool IsZuctSocCelyMesic(bool striktne, const CAoObdobi& obdobi,
                            const CBoPracMes& pracMes) const;
    // The accounted base with participation (`zaklad`), employer's premium base (`pojistne`)
    // and wage sum (`mzdy`) with the recorded differences of the month and of earlier months
    // worked in; all 0 when the relation month does not take part.
    void GetZuctZakladSoc(const CAoObdobi& obdobi, const CBoPracMes& pracMes, qint64& zaklad,
                          qint64& pojistne, qint64& mzdy) const;

    // ---- relation-month kernel and time ----
    // Stores a new item in the list of its code's thousands group (1xxx, 2xxx, 3xxx, 6xxx)
    // in list order and returns it; an item equal by key already there is kept and returned.
    // Codes 4xxx, 5xxx and from 10000 store nothing (null). A code below 1000 or in 7000 to
    // 9999 throws CZulpasException before anything is stored.
    CBoMzdaS* AddMzda(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                      qint32 sazba_hod, qint32 sazba_ext, quint16 informace, qint16 relace_info,
                      quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                      qint32 cislo_cinnost, quint32 cislo_zakazka, quint16 kod, quint8 odkud,
                      quint16 cislo_obj, quint8 cislo);
    // Erases the first item equal by key from its group's list: 1 erased, 0 none; for 4xxx and
    // 5xxx the thousand minus one, for any other thousand the thousand itself.
    int RemoveMzda(const CBoMzdaS& polozka);

    // The working-time fund of the month by item 6000 and the shift calendar: within the
    // relation's span, of the whole month, full time, and agreed and full time on public
    // holidays (minutes). All 0 without an own item 6000.
    struct Fond
    {
        qint32 vPomeru = 0;
        qint32 mesic = 0;
        qint32 plny = 0;
        qint32 svatkyUvazek = 0;
        qint32 svatkyPlny = 0;
        // The agreed minutes of the public holidays in the relation that no absence covers:
        // paid, but not time worked.
        qint32 svatkyVPomeru = 0;
        // The agreed minutes of every public holiday in the relation, absences or not.
        qint32 svatkyVPomeruVse = 0;
    };
    Fond GetFond(const CAoObdobi& obdobi) const;
    // The minutes the worked time of the month holds for public holidays not worked: the
    // holidays in the relation outside its absences, less the hours of the holiday-work
    // supplements. A paid holiday is not time worked for the average earnings.
    qint32 GetMinutySvatkuNeodpracovanych(const CAoObdobi& obdobi) const;
    // The worked and not-worked minutes of the time summary as the slip and the recapitulation
    // show them: a public holiday not worked, which the monthly wage pays, moved from the
    // worked time to the time not worked.
    void GetOdpracovanoBezSvatku(const CAoObdobi& obdobi, qint32& odpracovano,
                                 qint32& neodpracovano) const;
    // Writes the fund into the time summary 6001 / 1; creates it only with `vytvorit`.
    void SpoctiFond(const CAoObdobi& obdobi, bool vytvorit);
    // The month's time figures from the entered time items, written into the summaries.
    struct SoucetCasu
    {
        qint32 odpracovano = 0;       // W
        qint32 odpracovanoNepl = 0;   // WO: W plus the minutes of unpaid absences
        qint32 odpracovanoNeodpr = 0; // WN: W plus the minutes not worked
        qint32 fond = 0;              // F
        qint32 normohodiny = 0;       // U
        CBoMzdaS* jina1600 = nullptr;
        CBoMzdaS* auto1600 = nullptr;
        CBoMzdaS* jina1022 = nullptr;
        CBoMzdaS* auto1022 = nullptr;
    };
    SoucetCasu SumaCasu(const CAoObdobi& obdobi, bool minuly);
    // Among the own wage items of the method: erases the first whose `informace` holds every bit
    // of the mask (true when there was one); `jina` the first of the others, or null.
    bool VyjmiAutoMzdu(CBoMzdaS*& jina, quint8 vypocet, quint16 maska);
    // Adds the automatic top-up again when neither another item nor the automatic one is there
    // and it was erased (or, for `kazdyPomer`, the relation qualifies); returns it in `polozka`.
    void ObnovAutoMzdu(CBoMzdaS*& jina, CBoMzdaS*& polozka, quint16 kod, quint16 informace,
                       const CAoObdobi& obdobi, bool minuly, bool vyjmuto, bool kazdyPomer);

    // Item maintenance: the military-service refunds 2702 and 2703, the quarterly credits
    // 6020 to 6023, the per-relation 3xxx items the employee month keeps, the social
    // discounts 3100 and 3105 and the flags of the yearly item 6063. Own items only.
    void SmazRefundaceVojSluzby();
    void ZapisCtvrtleti(const CAoObdobi& obdobi, qint32 a, qint32 b, qint32 c, qint32 d);
    void ZapoctiKod(quint16 kod, qint32 podil);
    CBoMzdaS* GetPolozka3xxx(quint16 kod, qint32& hodnota1, qint32& hodnota2, quint32& hodnota3);
    CBoMzdaS* NastavPolozku3xxx(bool zapsat, quint16 kod, bool prvni, CBoMzdaS* polozka,
                                qint32 pocdal, qint32 s1, qint32 s2, quint32 s3, qint32 n1,
                                qint32 n2, quint32 n3);
    void SmazSlevyPojistneho();
    bool IsRocni6063Priznak0100(const CAoObdobi& obdobi) const;
    bool IsRocni6063Priznak0200(const CAoObdobi& obdobi) const;
    bool IsRocni6063Priznak0400(const CAoObdobi& obdobi) const;
    bool IsRocni6063Priznak0800(const CAoObdobi& obdobi) const;

    // Fills the day arrays from the shift calendar (planned minutes on the relation's days,
    // less the minutes not worked; the second array the minutes of absences without
    // compensation) and fixes each own absence's first- and last-day minutes against the day's
    // plan. With `aktualizovat` the absences' minutes and days and the time summaries are
    // rewritten. `refundaceA` / `refundaceB` receive the minutes for the military-service
    // refunds 2702 and 2703. Returns the overtime summary that took the unpaid minutes, or null.
    CBoMzdaS* NaplnKalendar(qint32& refundaceA, qint32& refundaceB, const CAoObdobi& obdobi,
                            bool aktualizovat, bool minuly);
    // The sums one pass over the absences adds to.
    struct MinutyNepritomnosti
    {
        qint32 refundaceA = 0;
        qint32 refundaceB = 0;
        qint32 neodpracovano = 0;
        qint32 bezNahrady = 0;
        // Minutes of each day already taken out of the worked time by an absence.
        std::array<qint32, 31> vzato{};
    };
    // Pass 0 takes only the absences of method 65, pass 1 all others.
    void SpoctiMinutyNepritomnosti(int pruchod, int prvniDen, int posledniDen, quint8 druh,
                                   qint32 dohodnuto, bool volbaSvatek, bool volbaRezim,
                                   MinutyNepritomnosti& sumy, const CAoObdobi& obdobi,
                                   bool aktualizovat, bool minuly);
    // One absence's minutes on a day: -1 a whole day, the first- or last-day minutes on those
    // days, 0 outside it or for an absence that does not count days.
    qint32 GetMinutyNeprDne(const COleDateTime& datum, const CBoNeprS& neprit) const;
    // The time of the absences of methods 67, 76 and 196 on a day with planned time.
    qint32 GetMinutyNeprDneDoba(const COleDateTime& datum, const CBoNeprS& neprit) const;
    // The readers of the day arrays fill them first when they are absent, as NaplnKalendar
    // without rewriting the items (a month before the current one as a past month).
    void NaplnDnyPokudChybi(const CAoObdobi& obdobi) const;

public:
    // ---- insurance from 2009 ----
    // Whole crowns throughout. Only the month's own items (origin 0) take part; the lists are
    // ordered by origin, so a walk over them stops at the first item of another origin. The
    // steps do nothing before 2009; `kroky` supplies the stored month rows of the year, the
    // state-paid base, the minimum-base top-up and the current period.
    // The sums of one field of the own items of a code, or with `vse` of all its items (3016,
    // 3019, 3025 `pocjed`; the premiums `hodnota`; 6006 to 6008 `sazba`, 6008 also
    // `cislo_stred` and `cislo_cinnost`).
    qint64 SumaDanPolozka3016(bool vse = false) const;
    qint64 SumaDanPolozka3019(bool vse = false) const;
    qint64 SumaDanPolozka3025(bool vse = false) const;
    qint64 SumaPojistne3016(bool vse = false) const;
    qint64 SumaPojistne3019(bool vse = false) const;
    qint64 SumaPojistne3025(bool vse = false) const;
    qint64 SumaPojistne6006(bool vse = false) const;
    qint64 SumaPojistne6007(bool vse = false) const;
    qint64 SumaPojistne6008(bool vse = false) const;
    qint64 SumaZaklad6006(bool vse = false) const;
    qint64 SumaZaklad6007(bool vse = false) const;
    qint64 SumaZaklad6008(bool vse = false) const;
    qint64 SumaZaklad6008Prac(bool vse = false) const;
    qint64 SumaZaklad6008Zam(bool vse = false) const;
    // `pocdal` + `cislo_stred` of the own items of a base code.
    qint64 SumaZakladCast(quint16 kod) const;
    // The premium of a base at a rate in ten-thousandths, rounded away from zero.
    static qint32 GetPojistneSazbou(qint64 zaklad, qint32 sazba);
    // What is left of a base after setting an overpaid base off against it; `pouzito` gets the
    // part set off. A negative base (not fixed) sets nothing off; a base that does not cover
    // the overpayment (not fixed) sets off what it has and leaves 0.
    static qint64 OdectiPreplatek(qint64& pouzito, qint64 zaklad, qint64 preplatek, bool nefixni);
    // The employee's social (3016) or pension (3019) item and the employer's 6006 or 6007 from
    // the shown base and the premium base.
    void NastavSocPoj(qint64 zobrazeny, qint64 zaklad, const CAoObdobi& obdobi);
    void NastavDuchPoj(qint64 zobrazeny, qint64 zaklad, const CAoObdobi& obdobi);
    // The three social and pension steps: the base, the overpayment, the annual maximum.
    void SpoctiSocPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiDuchPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiSocPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiDuchPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiSocPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                             CBoMzdyStrojKroky& kroky);
    void SpoctiDuchPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                              CBoMzdyStrojKroky& kroky);
    // The employee's health item 3025 and the employer's 6008 from the shown base, the premium
    // base and its parts paid by the employee alone and by the employer alone.
    void NastavZdrPoj(qint64 zobrazeny, qint64 zaklad, qint64 prac, qint64 zam);
    // The five health steps: base, overpayment, state-paid part, minimum top-up, maximum.
    void SpoctiZdrPojZaklad(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiZdrPojPreplatek(const CAoObdobi& obdobi, const CBoPracMes* mesic);
    void SpoctiZdrPojStat(const CAoObdobi& obdobi, CBoPracMes* mesic, CBoMzdyStrojKroky& kroky);
    void SpoctiZdrPojMinimum(const CAoObdobi& obdobi, CBoPracMes* mesic, CBoMzdyStrojKroky& kroky);
    void SpoctiZdrPojMaximum(const CAoObdobi& obdobi, const CBoPracMes* mesic,
                             CBoMzdyStrojKroky& kroky);
    // The sum of `sazba` over the items of the code from later months' corrections (origin
    // not 0 and not below the period's month); false when there is none or before 2009.
    bool SumaZpetne3024(const CAoObdobi& obdobi, qint64& suma) const;
    bool SumaZpetne3027(const CAoObdobi& obdobi, qint64& suma) const;
    // `sazba_ext` of the absence items 2007 (own only unless `vse`).
    qint64 SumaPrekazkaOrg(bool vse) const;
    // The social (`pocjed`), pension (`sazba`) or health (`pocdal`) part of the employer's
    // contribution 3000, 3001 or 3002 in the own item of that code: created for a positive
    // amount, removed when all three parts are 0.
    void SetPrispevekSoc(quint16 kod, qint32 castka);
    void SetPrispevekDuch(quint16 kod, qint32 castka);
    void SetPrispevekZdr(quint16 kod, qint32 castka);
    // The bases that feed the accounted-base items 6015 to 6019: the base with the
    // contributions (or of 3022, 3023) while the relation pays that insurance, else 0.
    qint64 GetZakladSocUcast(const CAoObdobi& obdobi) const;
    qint64 GetZakladDuchUcast(const CAoObdobi& obdobi) const;
    qint64 GetZakladZdrUcast(const CAoObdobi& obdobi) const;
    qint64 GetZaklad3022Ucast(const CAoObdobi& obdobi) const;
    qint64 GetZaklad3023Ucast(const CAoObdobi& obdobi) const;
    // The pension base by the rule of the year: from 2009 with the contributions when asked;
    // 0 before.
    qint64 GetZakladDuchRok(const CAoObdobi& obdobi, bool sPrispevky) const;
    // The social or pension base for a percentage contribution of type 0 to 4 (1 to 4 exclude a
    // relation with relation flag 0x0080, 0x0100, 0x0200 or 0x0001), and the base only of a
    // relation excluded from the type.
    qint64 GetZakladSocProPrispevek(const CAoObdobi& obdobi, int typ) const;
    qint64 GetZakladSocVyjmuty(const CAoObdobi& obdobi, int typ) const;
    qint64 GetZakladDuchProPrispevek(const CAoObdobi& obdobi, int typ) const;
    qint64 GetZakladDuchVyjmuty(const CAoObdobi& obdobi, int typ) const;
    // The first own premium item for the month results (from 2009; 0 before): the employee's
    // premium, with the employer's base (and for health its parts and premium) as outputs.
    qint32 GetSocPojMes(const CAoObdobi& obdobi, qint32* zakladOrg) const;
    qint32 GetDuchPojMes(const CAoObdobi& obdobi, qint32* zakladOrg) const;
    qint32 GetZdrPojMes(const CAoObdobi& obdobi, qint32* zaklad, qint32* prac, qint32* zam,
                        qint32* pojistneOrg) const;
    // The base of the code as it counted for the period: own items by `hodnota`,
    // `cislo_cinnost`, `pocjed`, `pocdal`; corrections of earlier months by `sazba` and
    // `cislo_stred`.
    qint64 SumaZakladObdobi(const CAoObdobi& obdobi, quint16 kod) const;
    // The accounted social base 6015: own items by `pocdal` (plus `hodnota` with `pridat`),
    // other items by `hodnota`; the B form by `pocjed` (plus `sazba`), others by `sazba`.
    qint64 SumaZuctZaklad6015(bool pridat, bool vse) const;
    qint64 SumaZuctZakladB6015(bool pridat, bool vse) const;
    // Removes the own items 3015 to 3020 (social) or 3021 to 3027 (health) unless `ponechat`.
    void SmazSocPolozky(bool ponechat);
    void SmazZdrPolozky(bool ponechat);

    // ---- insurance participation information from 2009 ----
    // The relation's state in the month: as its state by months, with a start on the first
    // day or an end on the last day of the month counting as the whole month.
    qint8 GetStavVMesici(const CAoObdobi& obdobi) const;
    CAoPojPPInfo VytvorPojPPInfo(bool kod1, bool kod2, bool kod3, qint32 zaklad, qint32 podil3000,
                                 qint32 podil3001, qint32 podil3002, const CBoPracMes& mesic) const;
    // The relation's entry in the employee month's lists with nothing decided: empty where
    // VytvorPojPPInfo gives an empty record, else naming the relation alone.
    CAoPojPPInfo GetPojPPInfoClen(const CBoPracMes& mesic) const;
    // The social and the health information of the relation for the employee month's lists;
    // unless `bezRozdeleni`, a relation that qualifies takes the running contribution amounts
    // (setting them to 0).
    CAoPojPPInfo GetPojPPInfoSoc(const std::vector<CBoUcastPomeru>& seznam, bool bezRozdeleni,
                                 qint32& p3000, qint32& p3001, qint32& p3002,
                                 const CBoPracMes& mesic) const;
    CAoPojPPInfo GetPojPPInfoZdr(const std::vector<CBoUcastPomeru>& seznam, bool bezRozdeleni,
                                 qint32& p3000, qint32& p3001, qint32& p3002,
                                 const CBoPracMes& mesic) const;
    // Whether the relation starting on `zacatek` continues the insurance of another relation of
    // the list that ended no more than six months before.
    bool IsNavazujePomer(const std::vector<CBoUcastPomeru>& seznam, const CAoObdobi& obdobi,
                         quint16 cisloPp, const COleDateTime& zacatek) const;
    // The continuity tests of a relation's participation for the period.
    static bool IsPokracujeUcastPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);
    static bool IsPokracujeUcastPomeru2(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

    // ---- report figures of the insurance overviews ----
    // The social and the health base of the items that belong to later months' overviews
    // (origin not below the period's month) and count into that base by the catalogue; 0 for a
    // relation without that insurance. The health base also gives its parts paid by the
    // employee alone and by the employer alone.
    void GetZakladSocPrehled(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                             qint64& suma) const;
    void SumaListuSoc(const std::list<CBoMzdaS>& seznam, const CAoObdobi& obdobi,
                      const CBoSlozkyStav& slozky, qint64& suma) const;
    void SumaNeprSoc(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint64& suma) const;
    void GetZakladZdrPrehled(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint64& zaklad,
                             qint64& prac, qint64& zam) const;
    void SumaListuZdr(const std::list<CBoMzdaS>& seznam, const CAoObdobi& obdobi,
                      const CBoSlozkyStav& slozky, qint64& zaklad) const;
    void SumaZdrNeplVolno(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky, qint64& zaklad,
                          qint64& prac, qint64& zam) const;

    // ---- insurance start dates of the relation from 2009 ----
    // The day from which the relation takes part in the month: the first day of the month for
    // a relation begun earlier (or without a start), its start (or the first weekday, for an
    // agreement the first working day, on or after it) for one beginning in the month, empty
    // for one beginning later. `Nem` without the shortcut of participation bit 0x20; `Duch` the
    // start itself; `Zdr` as `Duch`, with an agreement's day of taking up the work.
    COleDateTime GetDatumUcasti(const CAoObdobi& obdobi) const;
    COleDateTime GetDatumUcastiNem(const CAoObdobi& obdobi) const;
    COleDateTime GetDatumUcastiDuch(const CAoObdobi& obdobi) const;
    COleDateTime GetDatumUcastiZdr(const CAoObdobi& obdobi) const;
    // Fill or clear the relation's `nastzam`, `nempzac`, `duchzac` and `zdrpzac` for the month;
    // a date of an earlier month stays, and a relation flagged 0x0040 keeps its dates.
    void NastavNastupZam(const CAoObdobi& obdobi);
    void NastavNempZac(bool ucast, const CAoObdobi& obdobi);
    void NastavDuchZac(bool ucast, const CAoObdobi& obdobi);
    void NastavZdrpZac(bool ucast, const CAoObdobi& obdobi);

    // ---- pricing of the wage items ----
    // Whole crowns for `jednotky` of `zaklad` at the rate (hundredths) times the working-time
    // ratio; with `vyjimka` a component marked as not reduced by the ratio keeps its rate.
    // 0 when the base is below 1. The second form takes a percentage (per ten thousand) of
    // the rate first.
    qint32 GetCastkaZaHodiny(const CAoObdobi& obdobi, quint16 kod, bool vyjimka, qint32 sazba,
                             double pomer, qint32 jednotky, qint32 zaklad) const;
    qint32 GetCastkaZaHodinyProc(const CAoObdobi& obdobi, quint16 kod, bool vyjimka, qint32 sazba,
                                 qint32 procento, double pomer, qint32 jednotky,
                                 qint32 zaklad) const;
    // Gives every current wage item its amount by its calculation method from the worked
    // minutes `w`, worked and unpaid-absence `wo`, worked and not-worked `wn`, the month's
    // fund `f` and the standard-hour units `u`. The first target item (net or gross) gets
    // `cil` (then 0) and sets `cilDruh`, `nalezeno` and `pozadovano`; quarterly and annual
    // bonuses add their quarter credits to `q1` to `q4`. Outside a past month keeps the
    // yearly marker item 6063 of the bonuses paid.
    void SpoctiMzdy(const CAoObdobi& obdobi, double pomer, qint32& cil, quint8& cilDruh,
                    bool& nalezeno, qint32& pozadovano, qint32 w, qint32 wo, qint32 wn, qint32 f,
                    qint32 u, qint32& q1, qint32& q2, qint32& q3, qint32& q4, bool minuly);
    // The compute entry's pricing step: SpoctiMzdy, then outside a past month the quarter
    // credits booked into the credit items 6020 to 6023. Returns the requested target amount.
    qint32 SpoctiMzdyACtvrtleti(const CAoObdobi& obdobi, double pomer, qint32& cil, quint8& cilDruh,
                                qint32 w, qint32 wo, qint32 wn, qint32 f, qint32 u, bool minuly);
    // The quarter credits of the current quarterly and annual bonus items of the month.
    void RozdelCtvrtletniOdmeny(qint32& q1, qint32& q2, qint32& q3, qint32& q4) const;
    // Prices the current absence items whose method gives an amount (fixed, days in crowns,
    // one-off benefit, foreign currency); a relation not yet begun gets 0.
    void SpoctiCastkyNepritomnosti(const CAoObdobi& obdobi, bool minuly);
    // The time summary 6001 number 1 of the origin loses its worked minutes (`hodnota`,
    // `pocdal`), and goes when nothing else is left in it.
    void ZrusOdpracovano(quint8 odkud);
    // Ordering records by which the employee month treats its relations in turn for social or
    // health insurance: (kind, the base negated when positive, the state in the month
    // negated, relation number); kind 2 an ended relation without a base, -1 no positive
    // base, 1 a positive base; all zero for a relation not yet begun or not counted. With
    // `jenUcastnici` the base is taken as 0 and only a taking-part relation counts.
    std::array<qint32, 4> GetPoradiSoc(bool jenUcastnici, const CBoPracMes& mesic) const;
    std::array<qint32, 4> GetPoradiZdr(bool jenUcastnici, const CBoPracMes& mesic) const;
    std::array<qint32, 4> GetPoradiZdrMin(bool jenUcastnici, const CBoPracMes& mesic) const;

public:
    // ---- average-based pricing ----
    // The absence items priced by the average hourly earnings (item 6002, hundredths of a crown
    // per hour): holiday paid out in minutes or half days, a percentage of the average for
    // hours not worked. A relation not yet begun gets 0; the average is looked up (and
    // computed when missing) only when an item needs it.
    void SpoctiNahradyPrumerem(const CAoObdobi& obdobi, bool minuly);
    // The wage items priced as a percentage of the average for their hours, the worked-time
    // corrections priced by the average (`informace` 0x0002) and the shift bonus of a
    // percentage of the average. The time figures are passed for symmetry with the pricing.
    void SpoctiProcentaPrumeru(const CAoObdobi& obdobi, double pomer, qint32 w, qint32 wo,
                               qint32 wn, qint32 f, qint32 u, bool minuly);
    // The top-ups to the minimum wage (method 57, automatic item 1600) and to the guaranteed
    // wage (method 150, automatic item 1022): the user's item of the method when there is one,
    // else the automatic item; an automatic item with nothing to top up goes, and both go for
    // a worked-time source of 3 or more. The pointers come from SumaCasu; one that is no
    // longer in the wage list is ignored.
    void SpoctiDoplatky(const CAoObdobi& obdobi, double pomer, CBoMzdaS* jina1600,
                        CBoMzdaS* auto1600, CBoMzdaS* jina1022, CBoMzdaS* auto1022, bool minuly);
    // `hodnota` of the current wage items whose component counts toward the minimum-wage
    // comparison (summation bit 0x80), whole crowns.
    qint64 SumaDoMinMzdy() const;
    // The minimum and guaranteed wage of the time worked (worked and unpaid-absence minutes
    // of the time summaries) in crowns, by the worked-time source of item 6000: 1 by the hours
    // at the hourly minimum scaled to the relation's day, 0 and 2 the monthly minimum shared by
    // the Monday-to-Friday fund, others 0. `podil` per ten thousand; 0 takes the month's share.
    // The `Plna` forms are rounded up in magnitude to whole crowns; the top-ups take the
    // counted wages off and are never negative. `skupina` is the guaranteed wage's work group.
    double GetMinMzdaOdprac(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    qint32 GetMinMzdaPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    qint32 GetDoplatekMinMzdy(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    double GetZarucenaMzdaOdprac(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                                 bool minuly) const;
    qint32 GetZarucenaMzdaPlna(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                               bool minuly) const;
    qint32 GetDoplatekZarucene(const CAoObdobi& obdobi, qint32 podil, quint16 skupina,
                               bool minuly) const;
    // As GetMinMzdaOdprac with the unscaled statutory hourly minimum.
    double GetMinMzdaOdpracStat(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    qint32 GetMinMzdaStatPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    // The minimum wage of the whole fund: source 1 the hours of the month's fund at the hourly
    // minimum (unscaled, or with `Uvazek` scaled to the relation's day), 0 and 2 the monthly
    // minimum in the proportion of the agreed to the standard daily time (the plain share when
    // that is not positive), others 0.
    double GetMinMzdaFond(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    qint32 GetMinMzdaFondPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    double GetMinMzdaFondUvazek(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    qint32 GetMinMzdaFondUvazekPlna(const CAoObdobi& obdobi, qint32 podil, bool minuly) const;
    // Half the monthly minimum wage of 1 January of the period's year (from 2006); before,
    // the relation's January minimum wage by its share and minimum-wage exception.
    double GetPolovinaMinMzdy(const CAoObdobi& obdobi) const;
    // Prices a current wage item whose method is taken of a base sum, a tariff or the minutes
    // of an interval (overtime and percentage methods, tariff methods, interval amounts); the
    // pricing of the wage items hands it every item of a method it does not price itself.
    // False, with the item untouched, for any other method.
    bool OcenMzduZakladem(CBoMzdaS& polozka, quint8 vypocet, const CAoObdobi& obdobi, double pomer,
                          qint32 wo, qint32 wn, qint32 f);
    // Recomputes the time summaries alone, pricing nothing: the fund, the day arrays with the
    // absence minutes, then the worked time and the overtime from the entered hour items. The
    // overtime summary is created again when one was there before or `vytvorit` is set; the
    // top-up items are not touched.
    void PrepocitejCasy(const CAoObdobi& obdobi, bool minuly, int nepouzito, bool vytvorit);
    // ---- insurance records ----
    // One pair of the accounted-base items 6015 to 6019 (A: `pocjed` and the difference
    // `sazba`; B: `pocdal` and `hodnota`; C: `cislo_zdroj` and `cislo_stred`). The first
    // computation of a month stores the value with no difference; a correction keeps the
    // accounted value and records new minus accounted. An item left with nothing in it goes; a
    // missing one is created only for a value that is not 0.
    void NastavZuctParA(bool oprava, quint16 kod, qint64 hodnota);
    void NastavZuctParB(bool oprava, quint16 kod, qint64 hodnota);
    void NastavZuctParC(bool oprava, quint16 kod, qint64 hodnota);
    // Writes the month's accounted bases into 6015, 6016, 6017, 6019 and 6018: the employer's
    // premium bases, the wage sums in the bases and the bases with participation, each pair
    // for all five codes before the next pair. `priznak` also counts the items of every
    // origin (and the wages carried from earlier months).
    void ZapisZuctZaklady(bool oprava, const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                          quint8 priznak);
    // The wages of the month in the social (health) base by the catalogue, with the social
    // and pension (the health) parts of the own contributions 3000 to 3002; 0 before 2009.
    qint64 GetMzdySocZaklad(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                            quint8 priznak) const;
    qint64 GetMzdyZdrZaklad(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                            quint8 priznak) const;
    // The social base of the items 3015 (with the additions when `priznak`), before 2008 with
    // the social parts of the contributions when asked.
    qint64 GetZakladSocPolozky(const CAoObdobi& obdobi, bool sPrispevky, bool priznak) const;
    // The month pays the insurance and is yet excluded from it (item 6000's exclusion bits):
    // social with sickness insurance, pension alone, health.
    bool IsSocPojPriznak40() const;
    bool IsDuchPojPriznak40() const;
    bool IsZdrPojPriznak80() const;
    // The bases of a relation that pays an insurance it is excluded from, for the month row
    // (from 2009; 0 otherwise): its items in the base with tax class 1 and the parts of all
    // contributions 3000 to 3002, the health base less the state-paid parts 3024.
    qint64 GetZakladSocMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    qint64 GetZakladDuchMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    qint64 GetZakladZdrMimo(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    // Day flags of the month for the days without health insurance (entry i is day i + 1):
    // 1 an absence in which the state insures, 2 no insured relation, 4 an absence excluded by
    // the catalogue. Merged into `dny` (1 and 4 by or, 2 by and) while item 6000 carries
    // health insurance with the minimum base; otherwise `dny` stays.
    void NaplnDnyBezZdrPoj(const CAoObdobi& obdobi, bool minuly, const CBoSlozkyStav& slozky,
                           std::array<quint16, 31>& dny) const;
    // Whether the employee month counts the date as insured by the state for the minimum
    // health base, telling it whether the date lies in an absence of this relation for which
    // the minimum base is not owed.
    // The day spans (first and last day, a first or last day without minutes left out) of the
    // month's absences for which the minimum health base is not owed; with `podleUcasti2009`
    // from 2009 only those of a relation that pays health insurance.
    std::vector<std::pair<COleDateTime, COleDateTime>>
    GetNeprBezMinZakladu(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky,
                         bool podleUcasti2009) const;
    bool IsDatumVylouceno(const CBoPracMes& mesic, const CAoObdobi& obdobi,
                          const COleDateTime& datum, int vychozi,
                          const CBoSlozkyStav& slozky) const;

    // ---- absence engines ----
    // The month's last sickness, as one item from the earliest of its parts in the month
    // (from date) to the latest (to date); the empty result item (origin 100, code 6920)
    // without one.
    CBoNeprS FindNeprPrvni() const;
    // The earliest part of the month that the absence continues through parts of the same
    // sickness (a copy), or the empty result item when no part of the month precedes it.
    // `zacatek` says whether the sickness starts there: the earliest part (the absence itself
    // when nothing precedes it) does not continue one of the month before.
    CBoNeprS FindNeprPrvniPomer(const CBoNeprS& neprit, bool& zacatek) const;
    // Days of the month's own absences within od to do_ whose component counts towards the
    // sickness support period, of the code (0: all); a first day not counted is left out.
    quint32 SumaNeprDnyPodpora(const COleDateTime& od, const COleDateTime& do_, quint16 kod) const;

    // ---- month write-back ----
    // The month's results written into the relation's month rows once the month is computed;
    // later months, the averages, the holiday account and the reports read them. A month
    // before the month of the relation's registration start (`evidzac`) writes nothing.
    // UlozPrumerMesic: the average data (PPOMER_MES); a past month keeps them while the firm
    // says so (`neprepoc_ppv`). UlozSumyMesic: the running day and hour sums (PPOMER_SUM; the
    // row goes when all are 0). UlozMesicDoPomeru: the average data, assessable earnings,
    // base sums, premium bases (not for a past month), super-gross parts, maternity data and
    // the running sums. Writing unchanged results again changes no row.
    void UlozPrumerMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes);
    void UlozSumyMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes);
    void UlozMesicDoPomeru(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes);
    // The month's assessment-base sums as the month rows keep them: own items, and (the `Vse`
    // figures) with the corrections of earlier months.
    struct SumyZakladu
    {
        qint64 soc = 0, duch = 0, zdr = 0;
        qint64 socVse = 0, duchVse = 0, zdrVse = 0;
    };
    SumyZakladu GetSumyZakladu(const CAoObdobi& obdobi, const CBoPracMes& pracMes) const;
    // The bases of the employer's social, pension and health premiums that the super-gross
    // base of a month from 2009 counts for a relation insured abroad in that insurance (a
    // relation insured here has them as its premium bases instead); 0 otherwise. Added to the
    // premium bases they are the year's part of the maximum assessment base used.
    qint64 GetSuperSoc(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    qint64 GetSuperDuch(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    qint64 GetSuperZdr(const CAoObdobi& obdobi, const CBoSlozkyStav& slozky) const;
    // A month's rows of the relation derived again from the month: the base sums and the
    // maternity data (from the month of the registration on) and the statistics of the
    // disabled employees' working time (from the month of the start of work on).
    void ObnovMesRadky(const CAoObdobi& obdobi, const CBoPracMes& pracMes);
    // The bases (`pocjed`) of the state-paid health base 3024 and the minimum-base top-up
    // 3027, the month's own items only unless `vse`.
    qint64 SumaDanPolozka3024(bool vse = false) const;
    qint64 SumaDanPolozka3027(bool vse = false) const;
    // Minutes of one day against the month's absences, walked in start-date order: the day's
    // working minutes for the component less the absence minutes of the day (a whole-day
    // absence leaves 0); the second form does not count absences of code 2001. Absences of
    // codes 2407, 2502 and 2503 and of the methods 67, 196 and 198 never count.
    qint32 GetMinutyOdpracDne(const COleDateTime& datum, quint16 kod) const;
    qint32 GetMinutyOdpracDneBez2001(const COleDateTime& datum, quint16 kod) const;
    // The minutes of absence on the day of the kinds that count as time not worked (the day's
    // minutes of component 2000 for a whole-day absence).
    qint32 GetMinutyNepritDne(const COleDateTime& datum) const;
    // The minutes of one absence item on the day; 0 when the day is not a working day for
    // its component.
    qint32 GetMinutyNepritPolozky(const COleDateTime& datum, const CBoNeprS& neprit) const;
    // The days a month `mesic` after the current one is expected to bring to the holiday
    // account, from the shift calendar and the absence items the month already holds: days
    // worked for holiday and days not worked that reduce it. 0 for a month that is not later
    // than `aktualni`.
    quint8 GetDnyOdpracDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const;
    quint8 GetDnyKratitDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const;
    // Both of them at once.
    DnyDovolenaOdhad GetDnyDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const;
    // The same for the leave half-days by which the holiday may not be cut.
    quint8 GetDnyNekratDovOdhad(const CAoObdobi& aktualni, const CAoObdobi& mesic) const;
    // The month's days and minutes by the employee's class of each day (0 none, 1 changed
    // working capacity, 2 severe disability, as the open employee's insurer records say):
    // per class the days with planned or absence minutes, the planned minutes, and the
    // minutes of holiday, of compensated absence and of sickness (`pocty`, five per class).
    // The planned minutes are brought to the month's worked time, the month's own class
    // giving or taking first. `minutyDne` the daily working time. `vsechnyPuvody` counts
    // absences of every origin. False, with zeros, when nothing was planned or missed.
    bool GetMesicniDny(const CAoObdobi& obdobi, qint32& minutyDne, std::array<qint32, 15>& pocty,
                       bool vsechnyPuvody) const;
    // The disabled-persons statistics of the month from those counts: the daily working time
    // and, for the days without a disability, those with changed working capacity and those
    // with a severe disability in turn, an employee figure (1 when the class had a day) and
    // the worked, holiday, obstacle and sickness minutes; every employee is the three added.
    void GetOzpUdaje(const CAoObdobi& obdobi, qint32& stanPracDoba,
                     std::array<qint32, 15>& udaje) const;
    // Writes them into the relation's PPOMER_OZP row of the month (removed when all are 0);
    // nothing for a month before the month of the relation's start.
    void UlozOzpMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes& pracMes);
    // The days from `prvni` to `posledni` (0: the first, the shift calendar's last) within the
    // relation that count as worked: with `minimum` 0 and a share `podil` (per ten thousand)
    // the day's worked minutes reach that share of the calendar's minutes, else the calendar
    // plans the day and the worked minutes reach `minimum`. Public holidays count only when
    // `svatky` is set or the schedule is special. The working-time kind 50 takes every Monday
    // to Friday as worked. 0 without a shift calendar.
    quint8 GetPocetDnuOdprac(int prvni, int posledni, quint16 minimum, quint16 podil,
                             const CAoObdobi& obdobi, bool svatky) const;
    // The days the calendar plans in that range that do not count as worked (0 for kind 50).
    quint8 GetPocetDnuNeodprac(int prvni, int posledni, quint16 minimum, quint16 podil,
                               const CAoObdobi& obdobi, bool svatky) const;
    // Adds the month's minutes of the days `prvni` to `posledni` (0: the first, the last of
    // the month for kind 50 or of the shift calendar) to the caller's arrays (day 1 first):
    // the relation month's planned minutes to `odpracovano`, the calendar's to `kalendar`.
    // Kind 50 adds 480 to both for every Monday to Friday. Public holidays count only when
    // `svatky` is set or the schedule is special. Nothing without a shift calendar.
    void AddMinutyKalendare(int prvni, int posledni, std::array<quint16, 31>& odpracovano,
                            std::array<quint16, 31>& kalendar, const CAoObdobi& obdobi,
                            bool svatky) const;
    // ---- month summaries ----
    // The half days a paid-out holiday item (methods 137 and 144) pays. In a past month, or
    // without a relation record, the item's own `sazba`. Otherwise method 137 pays last year's
    // leave the relation still has with the item's own days added back (0 when that is
    // negative), method 144 the recognised leave of the year before last less its transferred
    // part (not below 0); the relation's paid-out leave then trades the item's old days for
    // the new ones, so computing the month again counts them once.
    qint32 UrciDnyProplaceneDovolene(const CBoMzdaS& polozka, quint8 vypocet,
                                     const CAoObdobi& obdobi, bool minuly);
};
