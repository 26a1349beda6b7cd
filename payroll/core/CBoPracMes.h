#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoPojPPInfo.h"
#include "common/CBoMzdaS.h"
#include "common/CBoSrazkaS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/VazbaKontextu.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <span>
#include <vector>

class CAoDanRok;
class CAoPomerKalendarS;
class CAoPracPomerS;
class CBoCasovyStav;
class CBoDanPojisteniZdroje;
class CBoMesicKontext;
class CBoMzdyStroj;
class CBoNeprS;
class CBoPomerMesRozhodnuti;
class CBoMzdyStrojKroky;
class CBoSlozkyStav;
class CBoZakladDaneCasti;
class CDaoZulpasDataFirma;
struct CBoPozadavekPruchodu;
struct CBoPrispevkyVstup;

// The month totals of an employee month besides its result (what the month pays out before
// deductions), in hundredths.
struct CBoMesicSoucty
{
    qint64 hruba = 0;         // gross
    qint64 cista = 0;         // net
    qint64 proSrazky = 0;     // net for deductions
    qint64 davky = 0;         // benefit items
    qint64 nahrady = 0;       // compensation items
    qint64 nepenezni = 0;     // non-wage items plus net
    qint64 bezDane = 0;       // items whose component lacks tax-treatment bit 0x40
    qint64 naturalni = 0;     // in-kind items
    qint64 nepenezniBezX = 0; // non-wage items without information flag 0x4000

    // The income from which deductions are taken (court orders and the income-based
    // percentages): net for deductions with the benefits, the compensations and the non-wage
    // items, less the items outside the tax.
    qint64 GetZakladPrijmu() const { return proSrazky + davky + nahrady + nepenezniBezX - bezDane; }
};

// The month summary that pay slips, payroll sheets, certificates and report variables show.
struct CBoMesicniSouhrn
{
    qint64 hruba = 0;   // accounted gross: wage items and items with information flag 0x4000
    qint64 nahrady = 0; // the employer's compensations in incapacity for work
    qint64 cista = 0;   // the settled net wage, from the gross above
    qint64 dalsi = 0;   // further income: non-wage items that are neither of the others
};

// A relation's participation record in one of the employee month's participation lists, with
// the relation month it was decided for (owned by the same employee month).
struct CBoUcastPomeru
{
    CAoPojPPInfo info;
    CBoPomerMes* pomerMes = nullptr;
};

// One employee's month under computation: its period, the months of the employee's employment
// relations, the employee's own item lists (tax and insurance items 3xxx, advances and
// contributions 4xxx, deductions with the amount to pay out 5xxx, assignments 6xxx) and the
// participation lists that the year's rules build. Every item list is kept in the order of
// CBoMzdaS::IsAfter, and every item enters it through InsertMzda, which numbers it. The
// payroll engine owns the month objects of the open employee.
//
// The participation lists are built by the month's preparation from the relation months'
// participation decisions; PrepareUcastSeznamy empties them and says which lists the year's
// rules build (GetUcastPriprava), the building itself belongs to those steps.
class CBoPracMes
{
public:
    using Pomery = std::list<CBoPomerMes>;
    using Polozky = std::list<CBoMzdaS>;
    using Srazky = std::list<CBoSrazkaS>;
    using Ucasti = std::vector<CBoUcastPomeru>;
    // The element of the 2008 lists: one record per relation month with a non-empty record.
    using Ucasti2008 = std::vector<CAoPojPPInfo>;
    // ---- insurance figures of the month for the report sources ----
    // The figure of the same name added up over the relation months; 0 without any.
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
    qint32 GetPolozkaSocPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                               const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaDuchPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaZdrPojOrg(quint8 odkud, const CBoMzdaS& polozka,
                               const CBoSlozkyStav& slozky) const;

    // Which participation lists the rules of a period build.
    enum class UcastPriprava
    {
        Zadne,
        Seznamy2008,
        Seznamy2009
    };

    // Empty period, empty lists; `souhrnny` is non-zero for a summary month that is only read.
    explicit CBoPracMes(qint32 souhrnny = 0);
    CBoPracMes(const CAoObdobi& obdobi, qint32 souhrnny = 0);
    // Deep copies of the relation months and item lists; the participation lists are not
    // copied but prepared anew for the period.
    CBoPracMes(const CBoPracMes& other);
    CBoPracMes& operator=(const CBoPracMes& other);
    // As the copies, the relation months and item lists taken over rather than copied; `other`
    // is left cleared.
    CBoPracMes(CBoPracMes&& other) noexcept;
    CBoPracMes& operator=(CBoPracMes&& other) noexcept;
    ~CBoPracMes();

    // As operator=, each copied relation month bound to the record of `pomery` that has its
    // relation number (to none when `pomery` has no such record).
    void AssignPrevazane(const CBoPracMes& other, std::span<CAoPracPomerS> pomery);

    // Empties the five participation lists; `flag` goes to the building steps.
    void PrepareUcastSeznamy(int flag);
    static UcastPriprava GetUcastPriprava(const CAoObdobi& obdobi);
    // Working values 0 and every list empty; the period and the summary flag stay.
    void Clear();

    const CAoObdobi& GetObdobi() const { return m_obdobi; }
    void SetObdobi(const CAoObdobi& obdobi) { m_obdobi = obdobi; }

    // The engine that holds and computes the month, set by it for the months it keeps; the
    // month and its relation months ask it for the context of the month they compute in.
    void SetStroj(CBoMzdyStroj* stroj);
    // The engine that holds the month (its open employee, its warnings, its steps).
    CBoMzdyStroj* FindStroj() const { return m_vazbaKontextu.FindStroj(); }
    const CBoMesicKontext* FindKontext() const { return m_vazbaKontextu.FindKontext(); }
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }
    qint32 GetSouhrnny() const { return m_souhrnny; }
    bool IsSouhrnny() const { return m_souhrnny != 0; }

    // ---- relation months ----
    // The first relation month whose record has the number; null / the end when none.
    CBoPomerMes* FindPomer(quint16 cisloPp);
    const CBoPomerMes* FindPomer(quint16 cisloPp) const;
    Pomery::iterator FindPomerIter(quint16 cisloPp);
    // Adds a relation month for the record in relation-number order (number 0 last); when the
    // month has one for that relation already, that one is returned and nothing is added.
    CBoPomerMes& AddPomerMes(CAoPracPomerS* pomer);

    // ---- loading: the rows the table loads hand the payroll engine ----
    // A DAN row: codes 3000 to 3999 to the tax and insurance items, 6000 to 6999 to the
    // assignment items; null for any other code, which is not kept.
    CBoMzdaS* AddPolozkaMesice(const CBoMzdaS& polozka);
    // A SRAZKA row: 4000 to 4999 to the advances, 5000 to 5999 to the deductions; null for any
    // other code.
    CBoSrazkaS* AddSrazka(const CBoSrazkaS& srazka);
    // A MZDA, NEPRIT or UVAZEK row of the relation with the number; null when the month has
    // no month of that relation (the row is dropped).
    CBoMzdaS* AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka);
    CBoNeprS* AddNeprit(quint16 cisloPp, const CBoNeprS& neprit);
    CAoPomerKalendarS* AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar);

    // ---- items of the employee ----
    // Inserts a copy, numbered, into the tax and insurance items (3xxx) or the assignment
    // items (6xxx); null for any other code, which is not inserted.
    CBoMzdaS* InsertPolozka(const CBoMzdaS& polozka);
    // The item of the key in the tax and insurance items or the assignment items (by the
    // code's group); origin 100, code 0 and number 0 match anything (FindMzda). Null for codes
    // of other groups and when none matches.
    CBoMzdaS* FindPolozka(quint8 odkud, quint16 kod, quint8 cislo);

    // ---- assignment ----
    // The month's own first item 6100 and its department number; null and 0 when none.
    const CBoMzdaS* GetZarazeniUtvar(qint32& utvar) const;
    qint32 GetUtvar() const;
    // Flag 0x4000 of the item 6100: the department belongs to pay group 1.
    bool IsUtvarSkupina1() const;
    // The text of the department that the item 6100 assigns; when it has none, the name of
    // the organisation `org`, and when that has none (or `org` is 0) the open firm's name;
    // empty when none has a text.
    QString GetNazevUtvaruText(CDaoZulpasDataFirma& data, qint32 org) const;
    // The month's own item 6101 and its source, cost centre, activity and job order; null and
    // zeros when none.
    const CBoMzdaS* GetZarazeniUcetHodnoty(quint32& zdroj, qint32& stred, qint32& cinnost,
                                           quint32& zakazka) const;
    // The relation month's own item 6000 and the same four values; null and zeros for the end
    // position or a relation month without one.
    const CBoMzdaS* GetPomerUvazek(Pomery::const_iterator pomer, quint32& zdroj, qint32& stred,
                                   qint32& cinnost, quint32& zakazka) const;
    const CBoMzdaS* GetPomerUvazekCislo(quint16 cisloPp, quint32& zdroj, qint32& stred,
                                        qint32& cinnost, quint32& zakazka) const;
    // The engine's setting of the department on its current month: kind 1 sets the value
    // field and flag 0x0200, kind 2 the department number, any other kind both; kinds other
    // than 1 clear flag 0x0200. Flag 0x4000 follows `isSkupina1` of the department number
    // afterwards. False, with nothing changed, when the month has no own item 6100.
    bool SetZarazeniUtvar(qint32 hodnota, int druh, const std::function<bool(qint32)>& isSkupina1);

    // ---- period and flags ----
    // The period in which the month is paid: the month after the month's period when the pay
    // date of its pay group (the month-state row's date, else the firm's pay date) is valid
    // and falls in another month; else the month's period.
    void GetObdobiVyplaty(CAoObdobi& obdobi, const CBoCasovyStav& stav) const;
    // True when an advance item of code 4000 to 4004 has a non-zero value.
    bool HasZalohy() const;

    // ---- carried-over items ----
    // Origin n in 1 to 12, or every origin 1 to 12 for any other n. From the tax and
    // insurance items only, or from those, the assignment items and every relation month.
    void DropPolozkyOdkudDane(int odkud);
    void DropPolozkyOdkud(int odkud);

    // Working values of the computation.
    qint32 m_pracovni1 = 0;
    qint32 m_pracovni2 = 0;

    Ucasti2008 m_ucast2008Seznam1;
    Ucasti2008 m_ucast2008Seznam2;
    Ucasti2008 m_ucast2008Seznam3;
    Ucasti m_ucastSoc; // social insurance, from 2009
    Ucasti m_ucastZdr; // health insurance, from 2009

    Pomery m_pomery;
    Polozky m_dane;     // tax and insurance items (3xxx)
    Srazky m_zalohy;    // advances and contributions (4xxx)
    Srazky m_srazky;    // deductions and the amount to pay out (5xxx)
    Polozky m_zarazeni; // assignment items (6xxx)

    // ---- month totals ----
    // The month's result and its totals, summed from the relation months that have begun by
    // the month, the employee's premiums, tax items, advances and the negative deductions.
    // Kind 1, 2 or 3 leaves out the relations with flag 0x0080, 0x0100 or 0x0200; `vse`
    // counts items of every origin in the partial sums, else the month's own items.
    qint64 ComputeMesicSoucty(const CBoSlozkyStav& slozky, int druh, CBoMesicSoucty& soucty,
                              bool vse) const;
    // The same with the catalogue of the month's context.
    qint64 ComputeMesicSoucty(int druh, CBoMesicSoucty& soucty, bool vse) const;
    // The result, handing out the totals whose pointers are given (the non-wage items plus
    // net are not handed out).
    qint64 GetMesicSoucty(const CBoSlozkyStav& slozky, int druh, qint64* hruba, qint64* cista,
                          qint64* proSrazky, qint64* bezDane, qint64* davky, qint64* nahrady,
                          qint64* naturalni, qint64* nepenezniBezX, bool vse) const;
    qint64 GetMesicSoucty(int druh, qint64* hruba, qint64* cista, qint64* proSrazky,
                          qint64* bezDane, qint64* davky, qint64* nahrady, qint64* naturalni,
                          qint64* nepenezniBezX, bool vse) const;
    // The month's net income for deductions, of every relation and items of every origin, at
    // least 0: what the court-ordered deductions are assessed from.
    qint64 GetCistyPrijemSrazky(const CBoSlozkyStav& slozky) const;
    // The values above 0 of every deduction item.
    qint64 GetSrazkySoucet() const;
    // The month summary over every relation that has begun by the month (`vse`: items of every
    // origin count, else the month's own); the result is what the month pays out before
    // deductions.
    qint64 GetMesicniSouhrn(const CBoSlozkyStav& slozky, CBoMesicniSouhrn& souhrn, bool vse) const;

    // ---- look-ups and tests over the relations ----
    // As FindPomer and FindPomerIter.
    CBoPomerMes* FindPomerChk(quint16 cisloPp);
    Pomery::iterator FindPomerIterChk(quint16 cisloPp);
    // Replaces the relation months by copies of `zdroj`, each bound to the first record of
    // `pomery` whose number equals the low byte of its own relation's number (to none when
    // no record matches).
    void CopyPomery(const Pomery& zdroj, std::span<CAoPracPomerS> pomery);
    // The working regime of the relation: 0x0C00 plus bits 16 to 23 of `pocdal` of its item
    // 6000, or plus the low byte of the record's regime (`tarzv_kod`) without the item; the
    // record's regime itself when the month has no month of the relation.
    quint16 GetRezimPomeru(const CAoPracPomerS& pomer) const;
    // `sazba_hod` of the relation's item 6000 in units; 0 without the relation month or item.
    double GetUvazekPomeru(const CAoPracPomerS& pomer) const;
    // Stores x x 100 (half away from zero) into `sazba_hod` of the item 6000; nothing when
    // the relation month or the item is missing.
    void SetUvazekPomeru(quint16 cisloPp, double uvazek);
    // Tests over every relation that has begun by the month (true when none has): the
    // remuneration-law code (low byte of `plzak_kod`) is 7, or flag 0x80, 0x100, 0x200 of the
    // flags word is set.
    bool IsVsechnyPomeryKod7() const;
    bool IsVsechnyPomeryPriznak80() const;
    bool IsVsechnyPomeryPriznak100() const;
    bool IsVsechnyPomeryPriznak200() const;
    // True when `druhy` directly continues `prvni` from 2009: both have relation months here,
    // different numbers, neither takes part of kind 1, the second begins the day after the
    // first ends, neither is an agreement to perform a job, and their kinds are both
    // employment, both agreements, or equal.
    bool IsNavazujiciPomer(const CAoPracPomerS& prvni, const CAoPracPomerS& druhy) const;

    // ---- insurance items ----
    // Employer's premiums: the first item 6006 / 6007 / 6008 of the assignment items (own
    // ones unless `vse`); 0 when none.
    qint32 GetSocPojOrg(bool vse) const;
    qint32 GetDuchPojOrg(bool vse) const;
    qint32 GetZdrPojOrg(bool vse) const;
    qint32 GetZdrPojOrgCinnost(bool vse) const;
    qint32 GetZdrPojOrgStred(bool vse) const;
    // The last own 3016 / 3019 / 3025; `preplatek` receives the first own 3017 / 3020 / 3026.
    const CBoMzdaS* FindSocPoj(const CBoMzdaS** preplatek = nullptr) const;
    const CBoMzdaS* FindDuchPoj(const CBoMzdaS** preplatek = nullptr) const;
    const CBoMzdaS* FindZdrPoj(const CBoMzdaS** preplatek = nullptr) const;
    const CBoMzdaS* FindPolozka3016() const;
    const CBoMzdaS* FindPolozka3025() const;
    const CBoMzdaS* FindPolozka6006() const;
    const CBoMzdaS* FindPolozka6007() const;
    const CBoMzdaS* FindPolozka6008() const;
    // From 2008 only (CZulpasException for an earlier month); outputs 0 when there is no item.
    // The last own 3024 / 3027: a = `pocjed`, b = `hodnota`.
    const CBoMzdaS* GetZdrStat(qint32& a, qint32& b) const;
    const CBoMzdaS* GetZdrMinZaklad(qint32& a, qint32& b) const;
    // The last 3017 / 3026 of any origin: `sazba`, `cislo_stred`, `cislo_zakazka`.
    const CBoMzdaS* GetPreplatekSoc(qint32& castka) const;
    const CBoMzdaS* GetPreplatekZdr(qint32& castka) const;
    const CBoMzdaS* GetPreplatekZdrStred(qint32& castka) const;
    const CBoMzdaS* GetPreplatekZdrZakazka(qint32& castka) const;
    // `sazba` of the items 3024 / 3027 of another origin than 0, here and in every relation
    // month; true when there was one.
    bool SumaZdrStatJine(qint64& suma) const;
    bool SumaZdrMinJine(qint64& suma) const;
    // The employee's premiums 3016, 3019 and 3025 of the tax and insurance items; 0 for kind
    // 1, 2 or 3 when every relation is left out of that kind.
    qint64 SumaPojistneZam(int druh, bool vse) const;
    // The same premiums into `suma` when every relation is a foster parent's; `jine` stays 0.
    void SumaPojistneZamTyp(int druh, qint64& jine, qint64& suma, bool vse) const;
    // `sazba` of the own items 6008 of every relation month.
    qint64 SumaZdrPojOrgPomery() const;
    // Adds the employer's and the employee's premium of the kind 3016, 3019 or 3025: in 2008
    // from the employee's own items, in other years from the relation months.
    void GetPojistneDruh(quint16 kod, qint64& org, qint64& zam, bool vse) const;
    // The month's health premium total from 2008 (CZulpasException for an earlier month).
    qint64 GetZdrPojCelkem2008(bool vse) const;

    // ---- participation and settings of a relation ----
    // Each per-relation query takes the relation record (the caller of the position form
    // passes the record at the position) and asks the first relation month of the record's
    // number; without one, the record answers from its stored settings alone (no past-month
    // rule). The any-form queries or the answers of every relation month, false without one.
    bool IsPomerUcastDan(const CAoPracPomerS& pomer) const;
    bool IsPomerUcastSoc(const CAoPracPomerS& pomer) const;
    bool IsPomerUcastNem(const CAoPracPomerS& pomer) const;
    bool IsPomerUcastZdr(const CAoPracPomerS& pomer) const;
    bool IsPomerMinZP(const CAoPracPomerS& pomer) const;
    bool IsPomerBonus(const CAoPracPomerS& pomer) const;
    qint32 GetPomerProcMinMzdy(const CAoPracPomerS& pomer) const;
    bool IsPomerZahrSoc(const CAoPracPomerS& pomer) const;
    bool IsPomerZahrZdr(const CAoPracPomerS& pomer) const;
    bool IsPomerSvatekNahrada(const CAoPracPomerS& pomer) const;
    bool IsPomerNeuplatnitSlevu(const CAoPracPomerS& pomer) const;
    bool IsPomerUplatnitSlevu(const CAoPracPomerS& pomer) const;
    bool IsPomerBezNarokuVypoved(const CAoPracPomerS& pomer) const;
    bool IsPomerBezNarokuDelka(const CAoPracPomerS& pomer) const;
    quint8 GetPomerTypUcasti(const CAoPracPomerS& pomer) const;
    bool IsPomerDruhUcasti1(const CAoPracPomerS& pomer) const;
    bool IsPomerUcastSocMes(const CAoPracPomerS& pomer) const;
    bool IsAnyUcastSoc() const;
    bool IsAnyUcastNem() const;
    bool IsAnyUcastZdr() const;
    bool IsAnyMinZP() const;
    // Social insurance in the sense of 2009: before 2009 the social flag, from 2009 the social
    // and the sickness flag.
    bool IsAnyUcastSocNem() const;
    // From 2009 a relation month with the pension flag but without the sickness flag.
    bool IsAnyDuchBezNem() const;

    // ---- health insurer and social security office ----
    // Item 6100 number 1 holds the month's health insurer (insurer 1), number 2 a change of
    // insurer (insurer 2): `pocjed` the insurer's code, `cislo_stred`, `cislo_cinnost`,
    // `cislo_zakazka` the insured person's number packed as text, `informace` 0x02 the kind
    // mark, 0x04 (insurer 2) the change takes effect in this month, (insurer 1) the insurer
    // began with this month, 0x10 the registration mark, 0x20 / 0x40 the stored start / end
    // marks of a closed month. Only the month's own items are read.
    struct ZdrPojStav
    {
        qint32 kod1 = 0;
        QString cislo1;
        bool druh1 = false;
        bool zacatek1 = false;
        bool konec1 = false;
        qint32 kod2 = 0;
        QString cislo2;
        bool druh2 = false;
        bool zacatek2 = false;
        bool konec2 = false;
        bool zmenaTentoMesic = false;
    };
    void FindZdrPojPolozky(CBoMzdaS*& pojistovna1, CBoMzdaS*& pojistovna2);
    void FindZdrPojPolozky(const CBoMzdaS*& pojistovna1, const CBoMzdaS*& pojistovna2) const;
    // The insurer valid for the month: insurer 2 with bit 0x04, else insurer 1. Null, with the
    // outputs left as they were, without one.
    const CBoMzdaS* GetZarazeniInfo(qint32& kod, QString& cislo, bool& druh) const;
    const CBoMzdaS* GetCisloPojistence(QString& cislo) const;
    // The state of both insurers with their start and end marks. `stavPomeru` is the combined
    // position of the employee's relations against the month (-2 none, -1 ended, 0 whole
    // month, 1 begins, 2 ends, 3 begins and ends). Without `pojistovna1` both items are looked
    // up. Without insurer 2 its number, kind mark and marks are not written.
    void GetZdrPojStav(ZdrPojStav& stav, qint8 stavPomeru, const CBoMzdaS* pojistovna1 = nullptr,
                       const CBoMzdaS* pojistovna2 = nullptr) const;
    void GetZdrPojStav1(qint8 stavPomeru, qint32& kod, QString& cislo, bool& druh, bool& konec,
                        bool& zacatek) const;
    void GetZdrPojStav2(qint8 stavPomeru, qint32& kod, QString& cislo, bool& druh, bool& konec,
                        bool& zacatek, bool& tentoMesic) const;
    // Rewrites insurer 1: code, packed number, `cislo_zdroj` 0 and the kind mark; every other
    // field and flag stays. False, with nothing changed, without insurer 1. The caller computes
    // the month again when it asked for it.
    bool SetZdrPoj(qint32 kod, const QString& cislo, bool druh);
    // Records, updates or cancels a change of insurer; nothing for a past month or a month
    // without insurer 1 (false). A change to exactly the current insurer, number and kind mark
    // cancels a pending change; while insurer 1 has no code it is rewritten instead.
    bool SetZmenaZdrPoj(qint32 kod, const QString& cislo, bool druh, bool tentoMesic);
    // Removes insurer 2; false when there is none.
    bool ZrusZmenuZdrPoj();
    // The month's first own item 6101: `hodnota` the social security office (an organisation
    // id, 0 none), `sazba`, `pocjed`, `pocdal` the insured person's number packed as text.
    const CBoMzdaS* GetZarazeniUcet(qint32& urad) const;
    const CBoMzdaS* GetCisloPojistenceSoc(QString& cislo) const;
    // False, with nothing changed, without item 6101.
    bool SetZarazeniUcet(const QString& cislo, qint32 urad);

    // ---- tax base and report values ----
    // Amounts: item values in hundredths; the tax base `zaklad` of the advance in whole
    // crowns where named so.
    // The month's tax base from the taxable income `zaklad` (whole crowns): `pripocet` = 100 x
    // `zaklad` + the amounts of the employer's premiums (GetCastkaOdpSoc, GetCastkaOdpDuch,
    // GetCastkaOdpZdr) from 2008, (`zaklad` - the relation months' employee premiums 3016 and
    // 3025) x 100 before; `celkem` = the `pocdal` of the first own item 3004 + `pripocet`. A
    // zero flag clears `zaklad` and `celkem`.
    void ComputeZakladDane(bool priznak, qint64& zaklad, qint64& pripocet, qint64& celkem) const;
    // The tax-declaration state of the month's own items (read only with the flag): 3003 sets
    // the declaration kind (25 with `sazba`, else 1), 3008 gives `v` (its `sazba`) and bits 3
    // and 4 of `informace`, 3035 to 3039 lower `zaklad` by 100 x `hodnota`, 3060, 3062, 3063
    // add to `slevy`, 3065 to `slevaDeti`. `zakladCelkem` = `zaklad` + v; both become 0 when
    // negative or without the flag. True when the withholding tax applies: declaration kind 1
    // and `prijem` (whole crowns) not above the year's withholding limit.
    bool GetProhlaseniDan(bool priznak, qint32& prohlaseni, qint64 prijem, qint64& zaklad,
                          qint64& zakladCelkem, qint64& slevy, qint64& slevaDeti, bool& bit3,
                          bool& bit4) const;
    // The income the month must reach for the tax bonus, whole crowns. After 2005 half the
    // minimum monthly wage of 1 January of the month's year. Up to 2005 by the relation months
    // running in the month; without minimum-wage amounts of the relation months the full
    // minimum wage of 1 January stands in for them.
    qint32 GetHraniceBonusu() const;

    // The tax summary of the month: items of origin 0 when `vlastni`, items of origin o in 1 to
    // 12 when the o-th character of `maska` is present and not '0'.
    struct DanoveUdaje
    {
        bool poplatnik = false;
        qint32 prohlaseni = 0;
        qint64 zdanitelnyPrijem = 0; // 3004
        qint64 sazba3004 = 0;
        qint64 pocjed3004 = 0;
        qint64 pocdal3004 = 0;
        qint64 zaloha = 0;      // 3008
        qint64 zaklad = 0;      // 3008 `sazba`
        qint64 zaklad2 = 0;     // 3008 `pocjed`
        bool bit3 = false;      // 3008 `informace` 0x08
        bool bit4 = false;      // 3008 `informace` 0x10
        qint64 srazkova = 0;    // 3009
        qint64 dan3010[2] = {}; // [0] with `informace` 0x40, [1] without
        qint64 druhaCast3010[2] = {};
        qint64 tretiCast3010[2] = {};
        qint64 soucet3011[2] = {}; // 3011 and 3012
        qint64 zuctovani = 0;      // 3013
        qint64 vraceni = 0;        // 3013
        qint64 socialni = 0;       // 3016
        qint64 duchodove = 0;      // 3019
        qint64 zdravotni = 0;      // 3025
        qint64 odpocty = 0;        // 3035 to 3038
        qint64 slevy = 0;          // 3060, 3062, 3063
        qint64 slevaDeti = 0;      // 3065
        qint64 kredit3070 = 0;
        qint64 kredit3075 = 0;
        qint64 bonus = 0;      // 3076
        qint64 pocetBonus = 0; // 3076 `pocjed`
    };
    // Returns bit 2 of `informace` of the last item 3004 taken.
    bool GetDanoveUdaje(bool vlastni, const QString& maska, DanoveUdaje& udaje) const;
    // The relation months' items 1805 "Odstupné" less the employee month's items 3013, of
    // origin 0 only unless `vsechnyOdkud`.
    qint64 GetOdstupneBezZuctovani(bool vsechnyOdkud) const;
    // The days counted for meal vouchers from the day arrays of worked time and norm (minutes,
    // `pocetDnu` days): with `smenaMinut` 0 and `smenaProcent` (per ten thousand) not 0 a day
    // counts when worked >= norm x share rounded half away from zero, otherwise when its norm
    // is not 0 and worked >= `smenaMinut`. Less half the business-trip days, never below 0.
    static qint32 SpocitejStravenkyDny(std::span<const qint32> odpracovano,
                                       std::span<const qint32> norma, qint32 smenaMinut,
                                       qint32 smenaProcent, qint32 dnyCesty);
    // The month's days that entitle to meal vouchers, counted so over the worked time and
    // norms of the relations valid in the month (`smenaMinut` and `smenaProcent` are the
    // year's defaults), less half their business-trip days.
    qint32 GetStravenkyDny(qint32 smenaMinut, qint32 smenaProcent) const;

    // ---- advances, contributions and deductions from the net wage ----
    // What these steps read besides the month: the base of the employee's percentage
    // contributions, whether the advances of the current period were already paid out (its
    // month-state row has a valid advance pay date), the meal-voucher days of the month and
    // the currencies of deductions in a currency (none: such a deduction converts to 0).
    struct SrazkyZdroje
    {
        qint64 zakladPrispevku = 0;
        bool zalohyVyplaceny = false;
        qint32 stravenkyDny = 0;
        const class CBoValutyStav* valuty = nullptr;
    };
    // Whether the current period's month-state row has a valid advance pay date; a period
    // without a row has none.
    static bool IsZalohyVyplaceny(const class CBoStavMes& stavMes, const CAoObdobi& aktualni);
    // The whole settlement from the net wage, in order: contributions and regular advances,
    // the court-ordered deductions, every other deduction and the amount to pay out.
    void ComputeZalohySrazky(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje,
                             class CBoSrazkyOsrRozhrani& srazkyOsr);
    // The employee's contributions (methods 85 to 88) and, unless the advances were paid
    // out, the regular advances 4000 and 4001.
    void ComputeZalohy(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje);
    // Hands every court-ordered deduction (method 135) to the calculator, which computes them
    // from `dostupne`; returns what is left after them.
    qint64 ComputeSrazkyOsr(const CBoSlozkyStav& slozky, class CBoSrazkyOsrRozhrani& srazkyOsr,
                            qint64 dostupne, qint64 zakladPrijmu);
    // Every other deduction of the month's own items in list order, each limited by what is
    // left, then the amount to pay out (item 5099) unless a pay-out deduction took the rest.
    // Returns what is left.
    qint64 ComputeSrazky(const CBoSlozkyStav& slozky, const SrazkyZdroje& zdroje, qint64 dostupne,
                         qint64 zakladPrijmu, qint64 vysledek, qint64 hruba, qint64 cista,
                         qint64 davky, qint64 nahrady);
    // A deduction of the last ComputeSrazky that asked for more than was left: it took nothing,
    // or, where it may be cut, what was left. Amounts as the items hold them.
    struct SrazkaNesrazena
    {
        quint16 kod = 0;
        quint8 cislo = 0;
        qint64 pozadovano = 0;
        qint64 srazeno = 0;
        qint64 zbyvalo = 0;
    };
    const std::vector<SrazkaNesrazena>& GetNesrazeneSrazky() const { return m_nesrazeneSrazky; }

private:
    std::vector<SrazkaNesrazena> m_nesrazeneSrazky;

public:
    // The pay run's clean-up: -2 empties the tax, advance, deduction and assignment items;
    // -1 and -3 remove the empty advances (own items; contributions of methods 87 and 88 with
    // a balance stay) and the empty deductions but the amount to pay out. Every mode but -2
    // then closes the health insurers' marks (UzavritZnackyZdrPoj); `stavPomeru` is the
    // combined position of the employee's relations in the month.
    void UklidSrazky(const CBoSlozkyStav& slozky, int rezim, qint8 stavPomeru);
    // Stores the insurers' start and end marks of the month (GetZdrPojStav) into their flag
    // words (bits 0x20 and 0x40). A change from the next month leaves insurer 1 alone with
    // bit 0x08 added, and insurer 2 is removed.
    void UzavritZnackyZdrPoj(qint8 stavPomeru);
    // The month totals in the selections the deductions read: kind 0 of the own items or of
    // every origin (result, gross, net, net for deductions, without tax bit 0x40, benefits,
    // compensations, non-wage items without flag 0x4000), and a kind of the own items or, with
    // the income (net for deductions + non-wage items without 0x4000 - items without tax bit
    // 0x40), of every origin.
    qint64 GetSouctyBezPrevodu(const CBoSlozkyStav& slozky, qint64* hruba, qint64* cista,
                               qint64* proSrazky, qint64* bezDane, qint64* davky, qint64* nahrady,
                               qint64* nepenezniBezX) const;
    qint64 GetSouctySPrevody(const CBoSlozkyStav& slozky, qint64* hruba, qint64* cista,
                             qint64* proSrazky, qint64* bezDane, qint64* davky, qint64* nahrady,
                             qint64* nepenezniBezX) const;
    qint64 GetSouctyDruh(const CBoSlozkyStav& slozky, int druh, qint64* hruba, qint64* cista,
                         qint64* davky, qint64* nahrady) const;
    qint64 GetSouctyDruhPrijem(const CBoSlozkyStav& slozky, int druh, qint64* hruba, qint64* prijem,
                               qint64* davky, qint64* nahrady) const;

    // ---- advance and deduction lists by code group ----
    // Inserts a copy into the advances (4xxx) or the deductions (5xxx); null, with nothing
    // inserted, for any other code.
    CBoSrazkaS* InsertSrazkaPodleKodu(const CBoSrazkaS& srazka);
    // Removes the item of the same key from the list of its code's group; false when there is
    // none.
    bool OdeberSrazkuPodleKodu(const CBoSrazkaS& srazka);
    // The first item of the list of the code's group with the origin and the code and, when
    // `cislo` is not 0, the number; null when none or for another group.
    CBoSrazkaS* FindSrazkaPodleKodu(quint8 odkud, quint16 kod, quint8 cislo);
    // The amount available for deductions: net for deductions + benefits + compensations +
    // non-wage items without flag 0x4000 - items without tax bit 0x40 of the own items, at
    // least 0.
    qint64 GetCastkaProSrazky(const CBoSlozkyStav& slozky) const;

    // ---- computing the month ----
    // The one entry that computes the month, in a fixed order: preparing the relation months,
    // one calculation pass over all relations, the net-to-gross search when a relation
    // requests a net wage, completing the relation months, the deductions from the net wage
    // and the engine's store step. `kroky` supplies the steps owned elsewhere; `tichy` is 1 in
    // the pay run's first computation of an employee, else 0. Returns the engine's state code
    // when it is below 50 (no ready employee), else 0.
    qint32 ComputeMzda(CBoMzdyStrojKroky& kroky, qint32 tichy);
    // One calculation pass over all relations; returns the target amount that the selected
    // relation requested (0 when none does) and selects the relation on the first pass.
    qint32 ComputePruchod(CBoMzdyStrojKroky& kroky, CBoPozadavekPruchodu& pozadavek);
    // One relation-month step on every relation month in list order, told the month's period,
    // whether the month is past and the month.
    void PreparePomery(CBoMzdyStrojKroky& kroky);
    void ComputePomeryKrok1(CBoMzdyStrojKroky& kroky);
    void ComputePomeryKrok2(CBoMzdyStrojKroky& kroky);
    void ComputePomeryKrok3(CBoMzdyStrojKroky& kroky);
    // Between the engine's begin and end of the refresh of the month's absence records.
    void ComputeHlaseniZP(CBoMzdyStrojKroky& kroky, qint32 tichy);
    // Splits each own absence item of every relation month into its intervals; then, when
    // asked, computes the month. Nothing for a summary month.
    void RozdelitNepritomnosti(CBoMzdyStrojKroky& kroky, bool prepocitat);
    // The own advances 4000 and 4001 take their value from `pocjed` (hundredths to whole
    // units, half away from zero); then the month is computed.
    void PrepareZalohy(CBoMzdyStrojKroky& kroky);

    // ---- net-to-gross search ----
    enum class StavHledaniHrube
    {
        Nehledano,   // no relation requested a net the first pass did not reach
        Dokonceno,   // the search ran to its end
        Nekonverguje // stopped after the bound of passes; the month is left as the last pass
    };
    struct CBoHledaniHrube
    {
        StavHledaniHrube stav = StavHledaniHrube::Nehledano;
        int pocetPruchodu = 0; // passes run by the search
        qint32 cil = 0;        // the requested net
        qint32 hruba = 0;      // trial gross of the last pass
        qint32 cista = 0;      // net of the last pass
    };
    // Passes that bracketing and interpolation may run before the search gives up.
    static constexpr int kMaxPruchoduHledani = 200;
    // The net of the month's own items (totals of kind 0); for the target kinds of a net
    // income (31, 153) plus the in-kind items and the non-wage items without flag 0x4000.
    qint32 GetCistaMzda(CBoMzdyStrojKroky& kroky, quint8 druhCile) const;
    qint32 GetCistaMzda(qint32& cista, quint8 druhCile) const;
    static qint32 GetCistaMzdaZeSouctu(const CBoMesicSoucty& soucty, quint8 druhCile);
    // Searches the trial gross of the selected relation whose net is `cil`, starting from the
    // net `cista0` of the first pass; leaves the month computed by its last pass.
    CBoHledaniHrube ComputeHrubaZCiste(CBoMzdyStrojKroky& kroky, CBoPozadavekPruchodu& pozadavek,
                                       qint32 cil, qint32 cista0);
    // How the last computation's search ended.
    const CBoHledaniHrube& GetHledaniHrube() const { return m_hledaniHrube; }
    CBoHledaniHrube m_hledaniHrube;

    // ---- preparing the month ----
    // The relation months' own decisions come from `rozhodnuti`; `aktualni` is the current
    // period. From 2009 every relation's participation in social and in health insurance is
    // decided for the month and kept, in the order of the decisions, in the two participation
    // lists (not for a past month of an earlier year than the current one); in 2008 the three
    // 2008 lists are built; the relations prepare their participation in every year. `tichy`
    // keeps the relations' insurance dates as they are.
    void PrepareMesic(bool tichy, CBoPomerMesRozhodnuti& rozhodnuti, const CAoObdobi& aktualni);
    // Each relation month, in list order, prepares its participation for the month.
    void PrepareUcastPomeru(CBoPomerMesRozhodnuti& rozhodnuti);
    // Rebuild the social / health participation list: a first pass over the relation months,
    // then, unless `jenPrvni`, a second pass over the entries of the first, which may take over
    // the month's taxable contribution parts (items 3000 to 3002). `zapsat` records the
    // decisions in the relations' insurance dates.
    void BuildUcastSoc(bool jenPrvni, bool zapsat, CBoPomerMesRozhodnuti& rozhodnuti);
    void BuildUcastZdr(bool jenPrvni, bool zapsat, CBoPomerMesRozhodnuti& rozhodnuti);
    // Every relation sets up its insurance dates, once in list order and once more in order of
    // the relations' start dates (an empty start last; of equal starts only the first).
    void CreateMesic(bool tichy, CBoPomerMesRozhodnuti& rozhodnuti, const CAoObdobi& aktualni);
    // Unless `tichy`, every relation month drops its own computed social and pension insurance
    // items (3015 to 3020) / health insurance items (3021 to 3027).
    void DropSocPolozky(bool tichy);
    void DropZdrPolozky(bool tichy);
    // Each rebuilds one 2008 list: one record per relation month that gives a non-empty one.
    void Prepare2008Seznam1(int priznak, CBoPomerMesRozhodnuti& rozhodnuti);
    void Prepare2008Seznam2(int priznak, CBoPomerMesRozhodnuti& rozhodnuti);
    void Prepare2008Seznam3(int priznak, CBoPomerMesRozhodnuti& rozhodnuti);
    // The relation of the first entry of a 2008 list; null when the list is empty or the month
    // has no month of that relation.
    const CAoPracPomerS* GetPomer2008Seznam1() const;
    const CAoPracPomerS* GetPomer2008Seznam2() const;
    const CAoPracPomerS* GetPomer2008Seznam3() const;
    // Empties the five lists and builds those of the period's year (`priznak` as the truth
    // value of recording the decisions).
    void PrepareUcastSeznamy(int priznak, CBoPomerMesRozhodnuti& rozhodnuti);

    // ---- employer contributions to pension and life insurance, loan benefits ----
    // `sazba` of the employee's own items 3000 / 3001 / 3002 (every origin with `vse`).
    qint64 SumaPolozky3000(bool vse) const;
    qint64 SumaPolozky3001(bool vse) const;
    qint64 SumaPolozky3002(bool vse) const;
    // The base of percentage contributions of the kind (1: pension), in crowns, and its second
    // part (0 before 2009), from the relations that have begun by the month.
    qint64 GetZakladPrispevku(int druh, CBoPomerMesRozhodnuti& rozhodnuti) const;
    qint64 GetZakladPrispevku09(int druh, CBoPomerMesRozhodnuti& rozhodnuti) const;
    // From 2009 the totals of the relations' social (3015) and pension (3018) bases; 0 before.
    qint64 SumaZakladSoc() const;
    qint64 SumaZakladDuch() const;
    // The insurance base of the year's rules that the exempt limits of the older years are a
    // share of: the old base, the 2008 base, or from 2009 the social base (with the pension
    // base when `sDuchodovym`).
    qint64 GetZakladRocni(bool sDuchodovym, const CBoPrispevkyVstup& vstup) const;
    // Whether a contribution with the payment-month code falls due in the month 1 to 12.
    static bool IsPrispevekSplatny(quint8 kodMesice, quint8 mesic);
    // The month's pension contributions, life insurance contributions and loans: each due
    // contribution gets its amount, item 3000 / 3001 / 3002 gets the taxable part; returns the
    // taxable amount (of a past month the stored one, nothing changed).
    qint32 ComputePolozka3000(const CBoPrispevkyVstup& vstup);
    qint32 ComputePolozka3001(const CBoPrispevkyVstup& vstup);
    qint32 ComputePolozka3002(const CBoPrispevkyVstup& vstup);
    // The accounting split of the pension (6102 deductible, 6103 from profit) and the life
    // insurance contributions (6104, 6105) per assignment: nothing for a past month, else the
    // own split items are formed anew.
    void PrepareZarazeniPenz(const CBoPrispevkyVstup& vstup);
    void PrepareZarazeniZiv(const CBoPrispevkyVstup& vstup);
    void ComputeZarazeniPenz(qint64 zaklad, const CBoPrispevkyVstup& vstup);
    void ComputeZarazeniZiv(const CBoPrispevkyVstup& vstup);

    // ---- insurance of the relations and the annual maximum assessment base ----
    // From 2009 (not for a past month of another year than `kroky`' current period): the
    // shares of items 3000 to 3002 go to the participating relations, then every relation of
    // the social list runs its social and pension steps and every relation of the health list
    // its health steps, each step over the whole list before the next begins.
    void ComputePojisteniPomeru(CBoMzdyStrojKroky& kroky);
    // The first entry of the social (health) list with the relation number; null when none.
    const CBoUcastPomeru* FindUcastSoc(quint16 cisloPp) const;
    const CBoUcastPomeru* FindUcastZdr(quint16 cisloPp) const;
    // The relation's participation was decided for the month: social (code 1 or 2, and 3),
    // health (codes 2 and 3).
    bool IsUcastSocRozhodnuta(quint16 cisloPp) const;
    bool IsUcastZdrRozhodnuta(quint16 cisloPp) const;
    static bool IsUcastSocInfo(const CAoPojPPInfo& info);
    static bool IsUcastObeInfo(const CAoPojPPInfo& info);
    // The relations' stored month rows summed over all relation months (0 for an empty range).
    qint64 SumMesRadkyPomeru(CBoMzdyStrojKroky& kroky, int vyber, int rok, int odMesice,
                             int doMesice) const;
    // The part of the relation's social (3016), pension (3019) or health (3025) base of the
    // period that lies above the year's maximum left after the earlier months and the relations
    // listed before it; 0 for a relation without an entry in the list and in a year without a
    // maximum. Throws CZulpasException for an amount beyond 32 bits.
    qint32 GetPresahMaxZakladSoc(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                 quint16 cisloPp) const;
    qint32 GetPresahMaxZakladDuch(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                  quint16 cisloPp) const;
    qint32 GetPresahMaxZakladZdr(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi,
                                 quint16 cisloPp) const;
    // Another relation of the employee (not `cisloPp`), begun by `datum` (the first day of the
    // period when empty), whose insurance still covers the date: up to the end of the period
    // for a relation without an end, else up to six months after its end (the same day number;
    // a day the month lacks leaves the limit open). `prvni` tells which continuation test
    // matched; `zacatek` and `konec` are the relation's dates. The last match in list order
    // gives the outputs; false, with the outputs empty, when none matches.
    bool FindNavazujiciPomer(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi, quint16 cisloPp,
                             COleDateTime datum, bool& prvni, COleDateTime& zacatek,
                             COleDateTime& konec) const;

private:
    void copyFrom(const CBoPracMes& other);
    void moveFrom(CBoPracMes& other) noexcept;
    // The start of a copy and of a move: the working values 0, the period and summary flag of
    // `other`, the participation lists emptied.
    void prevzitUdaje(const CBoPracMes& other) noexcept;
    // Hands the month's engine to relation months that came into the list without it.
    void PredejStroj();
    qint32 presahSocialni(CBoMzdyStrojKroky& kroky, const CAoObdobi& obdobi, quint16 cisloPp,
                          quint16 kod) const;

    qint32 m_souhrnny = 0;
    CAoObdobi m_obdobi;
    VazbaKontextu m_vazbaKontextu;

public:
    // ---- assessment bases of one relation and their sums ----
    // A relation is given by its record (its number is used) or its number; every base is 0
    // when the month has no month of the relation. After 2008 a base is the relation month's
    // own; in 2008 and before, a base is 0 when the bases of all relation months sum to a
    // negative amount, unless the month's premium item 3016 (social) or 3025 (health) carries
    // `informace` 0x02; in 2008 the first relations of the 2008 lists also carry the
    // employee-level additions and deductions (taxable contributions, the state-paid and the
    // minimum health base, overpayments from the past).
    qint64 GetVymZakladSoc(quint16 cisloPp, bool sPrispevky) const;
    qint64 GetVymZakladSoc(const CAoPracPomerS& pomer, bool sPrispevky) const;
    qint64 GetVymZakladSocCasti(quint16 cisloPp, bool sPrispevky, bool vse) const;
    qint64 GetVymZakladSocCasti(const CAoPracPomerS& pomer, bool sPrispevky, bool vse) const;
    // After 2008 the relation month's pension base; 0 for 2008 and earlier.
    qint64 GetVymZakladDuch(quint16 cisloPp, bool sPrispevky) const;
    qint64 GetVymZakladDuch(const CAoPracPomerS& pomer, bool sPrispevky) const;
    qint64 GetVymZakladZdr(quint16 cisloPp, bool sPrispevky) const;
    qint64 GetVymZakladZdr(const CAoPracPomerS& pomer, bool sPrispevky) const;
    // The health bases of the employer's part 3023 and of the employee's part 3022.
    qint64 GetVymZakladZdrOrg(quint16 cisloPp) const;
    qint64 GetVymZakladZdrPrac(quint16 cisloPp) const;
    // The relation month's last own item 3015 / 3021: `zaklad` = `pocjed` + `pocdal`,
    // `castka` = `hodnota`. Without a relation month null with the outputs untouched; without
    // the item null with both 0.
    const CBoMzdaS* GetPomerZakladSoc(quint16 cisloPp, qint64& zaklad, qint64& castka) const;
    const CBoMzdaS* GetPomerZakladZdr(quint16 cisloPp, qint64& zaklad, qint64& castka) const;
    // The relation month's last own item 3024 / 3027: a = `pocjed`, b = `hodnota`; both 0 and
    // null without the relation month or the item.
    const CBoMzdaS* GetPomerZdrStat(quint16 cisloPp, qint32& a, qint32& b) const;
    const CBoMzdaS* GetPomerZdrMin(quint16 cisloPp, qint32& a, qint32& b) const;
    // Sums over the relation months whose participation is decided for the month (the
    // argument is not used).
    qint64 SumaZakladSocMes(int nepouzito = 0) const;
    qint64 SumaZakladDuchMes(int nepouzito = 0) const;
    qint64 SumaZakladZdrMes(int nepouzito = 0) const;
    qint64 SumaZakladZdrOrgMes(int nepouzito = 0) const;
    qint64 SumaZakladZdrPracMes(int nepouzito = 0) const;
    // From 2009 the wages in the social or the health base summed over the relation months
    // (each relation month's own sum, `priznak` handed on); 0 before 2009.
    qint64 SumaMzdySocZaklad(const CBoSlozkyStav& slozky, quint8 priznak) const;
    qint64 SumaMzdyZdrZaklad(const CBoSlozkyStav& slozky, quint8 priznak) const;
    // From 2009 the accounted insurance bases of the month (items 6015 to 6019): the
    // employee's own items from the month's totals, then each relation month's from its own
    // figures. `oprava` (a past month computed again) keeps the accounted values and records
    // the differences. Nothing before 2009.
    void NastavZuctZaklady(const CBoSlozkyStav& slozky, bool oprava);
    // The 2008-form bases of the code over the relations begun by the month.
    qint64 SumaZaklad2008(quint16 kod) const;
    // From 2008 (CZulpasException before): the 2008-form bases 3021, 3022, 3023 and the parts
    // `pocdal` + `cislo_cinnost` of 3022 and 3023, added over every relation month.
    void SumaZakladyZdr2008(qint64& zdr, qint64& zdrPrac, qint64& zdrOrg, qint64& castPrac,
                            qint64& castOrg) const;
    // Caps the item `kodPolozky` of every relation begun by the month at its base `kodZakladu`
    // (see CBoPomerMes::OmezPolozku) and returns what the bases leave above the items, plus
    // the taxable contributions for the social (3015) or health (3021) base.
    qint64 OmezPolozkyPomeru(bool omezit, quint16 kodZakladu, quint16 kodPolozky, bool& nalezeno);
    // Distributes the item `kodPolozky` of every relation begun by the month over the three
    // rooms (see CBoPomerMes::RozdelPolozku), each relation's own bases taken out of the rooms
    // first; returns the sum of the rooms as given less what was assigned.
    qint64 RozdelZakladPomerum(bool omezit, quint16 kodZakladu, quint16 kodPolozky, bool& nalezeno,
                               qint64& misto1, quint16 kod2, qint64& misto2, quint16 kod3,
                               qint64& misto3);

public:
    // ---- minimum health-insurance base ----
    // What the payroll engine knows of the open employee: the date from which the employee is
    // exempt from the minimum base (not valid: none), and the combined state of the employee's
    // relations on a day (-2 no relation, -1 none runs, 0 to 3 a relation runs). Without the
    // function the state is read from the records of the month's relation months.
    struct MinZakladOsoba
    {
        MinZakladOsoba(); // no exemption date, the state read from the relation months
        COleDateTime osvobozeni;
        std::function<qint8(const COleDateTime&)> stavDne;
    };
    // The marks of the 31 days of the month (entry i is day i + 1) that the relation months
    // merge: a day keeps no mark (0) only when some relation month makes the minimum base
    // apply on it and no relation month excuses it by an absence. From 2009 each relation
    // month merges its own (CBoPomerMes::NaplnDnyBezZdrPoj); before, a day is marked when no
    // relation month subject to the minimum base runs on it.
    std::array<quint16, 31> GetZnackyMinZakladu() const;
    // The 31 counting flags of the month (entry i is day i + 1) and the number of counting
    // days of the month.
    int GetDnyMinZaklad(std::array<quint8, 31>& dny, const MinZakladOsoba& osoba = {}) const;
    // The minimum base of the month in whole crowns: the minimum wage of the first day
    // prorated by the counting days, half away from zero.
    qint64 GetMinZakladMes(const MinZakladOsoba& osoba = {}) const;
    // The minimum base less the amount, at least 0.
    qint64 GetZbyvaMinZakladZdr(qint64 castka, const MinZakladOsoba& osoba = {}) const;
    // GetZbyvaMinZakladZdr of the employer's health premiums of the relation months.
    qint64 GetDoplatekMinZaklad(const MinZakladOsoba& osoba = {}) const;
    // The minimum base less a positive amount (a negative one is ignored); below 1 it is 0.
    qint64 GetZbyvaMinZaklad(qint64 castka, const MinZakladOsoba& osoba = {}) const;
    // Whether the day is exempt from the minimum base; `vychozi` is the result when `kontrola`
    // (its low 16 bits) is 0. The period takes no part.
    bool IsDenBezMinZakladu(const CAoObdobi& obdobi, const COleDateTime& den, int vychozi,
                            qint32 kontrola, const MinZakladOsoba& osoba = {}) const;
    // The state-paid health base of the month: `pocjed` of the first own item 3014 when its
    // periods apply to the month; else 0.
    qint32 GetZdrStatZaklad() const;
    // The earliest start of the relations begun by the month, the earliest start of health
    // participation and the latest end (open counts as the latest); not valid when none.
    COleDateTime GetZacatekPomeru() const;
    COleDateTime GetZacatekUcastiZdr() const;
    COleDateTime GetKonecPomeru() const;

    // ---- taxable employer contributions in the insurance bases, participation marks ----
    // The sum of SumaPolozky3000 to 3002 while some relation has the social flag and some
    // takes part in social insurance in the sense of 2009; else 0. `druh` 1 leaves out 3000,
    // 2 leaves out 3001.
    qint64 GetZdanPrispevky(bool vse) const;
    qint64 GetZdanPrispevkyDruh(int druh, bool vse) const;
    // The same sum while some relation takes part in health insurance; else 0.
    qint64 GetZdanPrispevkyZdr(bool vse) const;
    // GetZdanPrispevky of a 2008 month for the relation of the entry only when the month has
    // that relation and it is the first relation of the first 2008 list; else 0.
    qint64 GetZdanPrispevky2008(const CAoPojPPInfo& ucast, bool vse) const;
    // Unless `tichy`, each relation month's item 6000 gets `informace` 0x0200 when the social
    // list decides the relation's social participation and 0x0400 when the health list decides
    // its health participation; both are cleared first.
    void MarkUcastPomeru(bool tichy);

    // ---- taxable base over the relations ----
    // Adds up, in hundredths, the parts of the taxable base of the relations that take part in
    // tax (wage, absence and result lists of each, asked from `casti`): before 2009 every
    // relation month whose relation is valid in the month, with its own insurance flags; from
    // 2009 the relations of the social list in list order, with the flags of their social and
    // health entries. True when at least one relation counted.
    bool SumaZakladDane(qint64& suma, CBoZakladDaneCasti& casti) const;
    // Adds the taxable parts of the employer's contributions (own items 3000 to 3002).
    void AddZdanPrispevky(qint64& suma) const;

public:
    // ---- working time of the relation months ----
    // Each finds the relation month by the relation's number (of the record, or given) and
    // answers from its own item 6000 ("Pracovní režim a úvazek"). Without the relation month:
    // null, or -2 for the working times.
    // The item and its working-time kind (bits 16 to 23 of `pocjed`), its standard daily time
    // (`hodnota`), the relation's own daily time (`sazba`; of a kind-2 schedule without one
    // the week of the shift calendar / 5) and the two low bytes of `pocjed`.
    struct UvazekPomeru
    {
        quint8 druh = 0;
        qint32 hodnota = 0;
        qint32 sazba = 0;
        quint8 bajt2 = 0; // bits 8 to 15 of `pocjed`
        quint8 bajt3 = 0; // bits 0 to 7 of `pocjed`
    };
    const CBoMzdaS* GetPomerUvazekPomeru(const CAoPracPomerS& pomer, UvazekPomeru& uvazek) const;
    const CBoMzdaS* GetPomerUvazekItem(quint16 cisloPp, UvazekPomeru& uvazek) const;
    const CBoMzdaS* FindPomerUvazekPomeru(const CAoPracPomerS& pomer) const;
    const CBoMzdaS* FindPomerUvazekItem(quint16 cisloPp) const;
    CBoMzdaS* FindPomerUvazek(quint16 cisloPp);
    // The daily working time in minutes: the relation's set working time when positive; with
    // -1 the item's standard daily time unless its kind is 40 or 41; with -2 (or for those
    // kinds) the firm's default of the month's year (`vychozi`, or the period state's when
    // negative); 480 when the choice is 0.
    qint32 GetPomerDenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi = -1) const;
    // Five times the daily working time; -2 without the relation month.
    qint32 GetPomerTydenniUvazek(const CAoPracPomerS& pomer, qint32 vychozi = -1) const;

    // ---- pay-out of the month ----
    // The way and the link of the month's pay-out item (own 5099); false when none.
    bool GetVyplataSpojeni(quint8& zpusob, qint32& cil) const;
    // Where the pay-out goes, from the open employee's lists in the payroll engine: way 2 the
    // address of the link, way 3 the bank connection of the link, ways 4 and 5 the bank
    // connection whose organisation is the link and the organisation itself (from the
    // data-access object's cache). Null otherwise, when not found, or without the pay-out item.
    const class CAoAdresa* GetAdresaVyplaty() const;
    const class CAoBankSpojeni* GetBankSpojeniVyplaty() const;
    const class CAoOrganAdresa* GetOrganVyplaty() const;
    // ---- tax-declaration relief items and the annual-settlement item ----
    // Rebuilds the relief items of the month from the employee's declaration of the month's
    // year (its own yearly record is made when missing) and recomputes the settlement item
    // 3013 from the previous year's settlement. `minuly`: the month lies before the current
    // period; its mortgage item then stays unless the declaration withdrew it.
    void PrepareSlevyDane(class CBoMzdyStroj& stroj, bool minuly);
    // Removes the own relief items of the previous run; the mortgage item 3039 is kept in
    // `ponechana` when asked. Returns the own item 3013, or null after removing the own
    // annual-settlement items.
    CBoMzdaS* RemoveSlevyDane(bool ponechatHypoteku, CBoMzdaS*& ponechana);
    // The first own item 3039 of the member, or null.
    CBoMzdaS* FindUrokyHypotek(quint16 cislo_prisl);
    // The tax item of the pay slip: the first own 3009 with information bit 0x2, else the last
    // own 3008; null without either.
    const CBoMzdaS* GetDanItem() const;
    // False when the last own item 3003 has `sazba` 0 (taxed by withholding).
    bool IsDanZalohou() const;
    // ---- insurance and the tax pass ----
    // Items of the employee month (codes 3xxx and 6xxx; any other code is ignored): adds the
    // item built from the values (numbered as InsertPolozka numbers it, an equal item already
    // there is returned instead), or removes the first item of the same key. With `prepocet`
    // the month is computed again afterwards and AddMzda gives null.
    CBoMzdaS* AddMzda(qint32 hodnota, qint32 sazba, qint32 pocjed, qint32 pocdal, qint32 sazba_mes,
                      qint32 sazba_hod, qint32 sazba_ext, quint16 informace, qint16 relace_info,
                      quint16 infoauto, quint32 cislo_zdroj, qint32 cislo_stred,
                      qint32 cislo_cinnost, quint32 cislo_zakazka, quint16 kod, quint8 odkud,
                      quint16 cislo_obj, quint8 cislo, CBoMzdyStrojKroky* prepocet = nullptr);
    void RemoveMzda(const CBoMzdaS& polozka, CBoMzdyStrojKroky* prepocet = nullptr);
    // The same on the relation month at the position (the end position does nothing): wage,
    // absence, result and month items by the code's group.
    CBoMzdaS* AddPomerMzda(Pomery::iterator pozice, const CBoMzdaS& polozka,
                           CBoMzdyStrojKroky* prepocet = nullptr);
    // Removes the wage item with the key of `polozka` from its list (a 2xxx item from the wage
    // items, never an absence: RemovePomerNepr removes those).
    void RemovePomerMzda(Pomery::iterator pozice, const CBoMzdaS& polozka,
                         CBoMzdyStrojKroky* prepocet = nullptr);
    CBoNeprS* AddPomerNepr(Pomery::iterator pozice, const CBoNeprS& neprit,
                           CBoMzdyStrojKroky* prepocet = nullptr);
    // The relation record of the relation month with the number; null when none.
    const CAoPracPomerS* FindPomerZaznam(quint16 cisloPp) const;
    const CAoPracPomerS* FindPomerZaznamChk(quint16 cisloPp) const;
    // The relation month's base 3015 / 3018 / 3021 of the month (0 before 2009) plus, with
    // `sPrispevky`, its shares of the taxable contributions; 0 without the relation month.
    qint64 GetPomerZakladSoc(quint16 cisloPp, bool sPrispevky) const;
    qint64 GetPomerZakladDuch(quint16 cisloPp, bool sPrispevky) const;
    qint64 GetPomerZakladZdr(quint16 cisloPp, bool sPrispevky) const;
    // `sazba` of the relation month's items 6006 / 6007 / 6008; without `vse` the walk stops at
    // the first item of another origin than 0.
    qint64 GetPomerPojisteniSocOrg(quint16 cisloPp, bool vse) const;
    qint64 GetPomerPojisteniDuchOrg(quint16 cisloPp, bool vse) const;
    qint64 GetPomerPojisteniZdrOrg(quint16 cisloPp, bool vse) const;

    // The relations in the order in which insurance is assigned to them: relations with a zero
    // or negative base first (the most negative first), then positive bases from the largest,
    // then ended relations without a base; then by position (ended, begins and ends, ends,
    // begins, whole month, gap) and relation number. A relation not yet begun has no entry.
    struct CBoPomerKlic
    {
        qint32 trida = 0;
        qint32 hodnota = 0;
        qint32 poloha = 0; // the negated position
        quint16 cisloPp = 0;
        const CAoPracPomerS* pomer = nullptr;
        qint64 zaklad = 0; // the base the entry was made from
    };
    using PomerySada = std::vector<CBoPomerKlic>;
    // The month's own sets (built for 2008 months, empty in other years) and their first
    // relations, the relations chosen for social insurance, health insurance and the minimum
    // health base; null when the set is empty or the month lacks that relation.
    void PreparePomerySoc();
    void PreparePomeryZdr();
    void PreparePomeryMinZdr();
    void SortPomerySoc(PomerySada& sada) const;
    void SortPomeryZdr(PomerySada& sada) const;
    const CAoPracPomerS* GetPomerSoc() const;
    const CAoPracPomerS* GetPomerZdr() const;
    const CAoPracPomerS* GetPomerMinZdr() const;
    PomerySada m_pomerySoc;
    PomerySada m_pomeryZdr;
    PomerySada m_pomeryMinZdr;

    // The relation's share of the month's capped social / health base (6006 / 6008 `sazba`),
    // of the base paid by the employer alone (6008 `cislo_cinnost`) or by the employee alone
    // (6008 `cislo_stred`), or of the given total: the relations early in the order keep
    // their bases, the later ones get what is left. Before 2008 the relation's own base.
    qint64 GetPodilZakladSoc(const CAoPracPomerS& pomer) const;
    qint64 GetPodilZakladSoc(const CAoPracPomerS& pomer, qint64 celkem) const;
    qint64 GetPodilZakladZdr(const CAoPracPomerS& pomer) const;
    qint64 GetPodilZakladZdr(const CAoPracPomerS& pomer, qint64 celkem) const;
    qint64 GetPodilZakladZdrZam(quint16 cisloPp) const;
    qint64 GetPodilZakladZdrZam(quint16 cisloPp, qint64 celkem) const;
    qint64 GetPodilZakladZdrPrac(quint16 cisloPp) const;
    qint64 GetPodilZakladZdrPrac(quint16 cisloPp, qint64 celkem) const;
    // Rows by relation number: [0] base share, [2] employee premium, [3] employer premium,
    // [4] total, [5] and [6] the premium item's `sazba` and `pocdal` (chosen relation), health
    // [7] share of the employer-only and [8] of the employee-only base. What the shares leave
    // goes to the chosen relation, or to the relation the same order puts first when the month
    // has none (outside 2008), so that the rows add up to the month's totals.
    using RadekSoc = std::array<qint32, 7>;
    using RadekZdr = std::array<qint32, 9>;
    void SplitPojisteniSoc(std::map<quint16, RadekSoc>& radky) const;
    void SplitPojisteniZdr(std::map<quint16, RadekZdr>& radky) const;
    void SplitVymZakladSoc(std::map<quint16, RadekSoc>& radky, qint64 zaklad) const;

    // The employee-level premium items from the relation months: before 2008 3016 / 6006 and
    // 3025 / 6008, from 2009 also 3019 / 6007; each returns at once in other years.
    void SumSocPojisteniPomery();
    void SumZdrPojisteniPomery();
    void SumSocPojisteni09();
    void SumDuchPojisteni09();
    void SumZdrPojisteni09();
    // The month's assessment bases summed over its relation months (2008: with `sPrispevky`
    // plus the taxable contributions; `druh` 1 leaves out 3000, 2 leaves out 3001).
    qint64 GetVymZakladSoc(bool sPrispevky) const;
    qint64 GetVymZakladSocDruh(bool sPrispevky, int druh) const;
    qint64 GetVymZakladZdr(bool sPrispevky) const;
    qint64 GetVymZakladZdrZam() const;
    qint64 GetVymZakladZdrPrac() const;

    // 2008: the employee's and the employer's social (3016, 3017, 6006) and health (3024 to
    // 3027, 6008) insurance of all relations together under the annual maximum; a past month
    // records only the differences of its state-paid and minimum health bases.
    void ComputeSocPojisteni08(CBoDanPojisteniZdroje& zdroje, qint64 maxZaklad);
    void ComputeZdrPojisteni08(CBoDanPojisteniZdroje& zdroje, qint64 minZakladRozdil,
                               qint64 maxZaklad);
    // In 2008 the 3016 (3025) premium with the 6006 `sazba` (6008 `sazba` and `hodnota`); 0
    // in other years.
    qint32 GetSocPojisteni08(qint32& sazba6006) const;
    qint32 GetZdrPojisteni08(qint32& sazba6008, qint32& hodnota6008) const;

    // The amounts of the employer's premiums that enter the tax base (items 3005 to 3007, in
    // hundredths, of the taxable insurance bases capped by the annual maximum).
    void ComputeCastkaOdpSoc08(CBoDanPojisteniZdroje& zdroje);
    void ComputeCastkaOdpZdr08(CBoDanPojisteniZdroje& zdroje);
    void ComputeCastkaOdpSoc09(CBoDanPojisteniZdroje& zdroje);
    void ComputeCastkaOdpZdr09(CBoDanPojisteniZdroje& zdroje);
    // `hodnota` of the items of one relation-month list (own items and those carried from this
    // month or later) of the tax class that count for the insurance, when `pomerMes` (if
    // given) takes part in it.
    qint64 SumPolozkyTridaSoc(const CBoSlozkyStav& slozky, const std::list<CBoMzdaS>& seznam,
                              quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    qint64 SumPolozkyTridaSoc(const CBoSlozkyStav& slozky, const std::list<CBoNeprS>& seznam,
                              quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    qint64 SumPolozkyTridaDuch(const CBoSlozkyStav& slozky, const std::list<CBoMzdaS>& seznam,
                               quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    qint64 SumPolozkyTridaDuch(const CBoSlozkyStav& slozky, const std::list<CBoNeprS>& seznam,
                               quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    qint64 SumPolozkyTridaZdr(const CBoSlozkyStav& slozky, const std::list<CBoMzdaS>& seznam,
                              quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    qint64 SumPolozkyTridaZdr(const CBoSlozkyStav& slozky, const std::list<CBoNeprS>& seznam,
                              quint8 mesic, const CBoPomerMes* pomerMes, quint8 trida) const;
    // Items that count for the social (health) base, have a tax class, or count by their code.
    qint64 SumPolozkyZakladSoc(const CBoSlozkyStav& slozky, bool vsechny,
                               const std::list<CBoMzdaS>& seznam, quint8 mesic) const;
    qint64 SumPolozkyZakladSoc(const CBoSlozkyStav& slozky, bool vsechny,
                               const std::list<CBoNeprS>& seznam, quint8 mesic) const;
    qint64 SumPolozkyZakladZdr(const CBoSlozkyStav& slozky, bool vsechny,
                               const std::list<CBoMzdaS>& seznam, quint8 mesic) const;
    qint64 SumPolozkyZakladZdr(const CBoSlozkyStav& slozky, bool vsechny,
                               const std::list<CBoNeprS>& seznam, quint8 mesic) const;

    // The end of every calculation pass: taxable income (3004), the employee-level insurance
    // items, the employer-premium amounts, the tax base, the advance (3008) or the withholding
    // tax (3009), the reliefs 3070 / 3075 and the bonus 3076. `minZakladRozdil` is the
    // difference up to the minimum health base (whole crowns) the pass computed. A month of an
    // earlier year than the current period is left as it is.
    void ComputeDanPojisteni(CBoDanPojisteniZdroje& zdroje, qint64 minZakladRozdil);
    // The taxable items of a relation month's list in whole crowns (tax class 1); the
    // components taxed by withholding (classes 4 and 6) go to the 3009 items instead.
    qint32 SumZdanitelnePolozky(CBoDanPojisteniZdroje& zdroje, const std::list<CBoMzdaS>& seznam,
                                quint8 mesic, bool soc, bool duch, bool zdr);
    qint32 SumZdanitelnePolozky(CBoDanPojisteniZdroje& zdroje, const std::list<CBoNeprS>& seznam,
                                quint8 mesic, bool soc, bool duch, bool zdr);
    // Adds `castka` (hundredths) to the 3009 item of the rate and kind (1: no signed
    // declaration), the employer's premiums of the insurances named added to its base; null
    // for an amount of 0.
    CBoMzdaS* AddSrazkovaDan(CBoDanPojisteniZdroje& zdroje, qint32 sazba, qint64 castka, int druh,
                             bool soc, bool duch, bool zdr);
    // `sazba` + `pocdal` of the own items 3005 / 3006 / 3007, hundredths.
    qint64 GetCastkaOdpSoc() const;
    qint64 GetCastkaOdpDuch() const;
    qint64 GetCastkaOdpZdr() const;
    // `hodnota` of the relation months' 3016 / 3025 (relations begun by the month; a foster
    // parent's relation only while it is taxed).
    qint64 SumPojisteniSoc() const;
    qint64 SumPojisteniZdr() const;
    // The relation months' figures of the same name, added up.
    qint32 GetPolozkaZdrPojOrgA(const CAoObdobi& obdobi, quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    qint32 GetPolozkaZdrPojOrgB(const CAoObdobi& obdobi, quint8 odkud, const CBoMzdaS& polozka,
                                const CBoSlozkyStav& slozky) const;
    qint64 SumaHodnotFin(const CBoSlozkyStav& slozky) const;
    // ---- health-insurer change notices ----
    // The automatic notices of the open employee (the engine's notice list) are rebuilt from
    // the computed month for the period in use and the month after it. Notices dated on a day
    // are looked up in the list as it grows, so a notice made earlier in the walk counts.
    // `mesic` and `mesicZad` of the adders are period keys; `mesic` 0 stands for the key of
    // the period passed.
    struct HlaseniZPPojistovna
    {
        qint32 pojistovna = 0;
        bool cizinec = false;
        QString cislo; // the insured person's number
    };
    // The periods a rebuild works with: the current period of the period state (a month
    // before it is not rebuilt; notices are made "in" it) and the period in use; `slozky`
    // classifies the absences of the notices of benefits after the end of a relation (none:
    // no such notices).
    struct HlaseniZPKontext
    {
        CAoObdobi aktualni;
        CAoObdobi vUziti;
        const CBoSlozkyStav* slozky = nullptr;
        // The firm's first processed month; none when the data reach back without limit.
        CAoObdobi zacatek;
    };
    // The last step of computing the month: nothing for a month before the current period
    // or with `potlacit`; otherwise the month's and later automatic notices that are neither
    // entered in the form (0x01) nor already cancelled are dropped (those marked "do not
    // notify", 0x02, are kept cancelled), and, when a relation month must be notified to the
    // health insurer, the notices of the period in use and of the month after it are made.
    void RebuildHlaseniZP(CBoMzdyStroj& stroj, qint32 potlacit, const HlaseniZPKontext& kontext);
    // The same with the periods and the catalogue of the period state (nothing without one).
    void RebuildHlaseniZP(CBoMzdyStroj& stroj, qint32 potlacit);
    void BuildHlaseniZPMesic(CBoMzdyStroj& stroj, const HlaseniZPKontext& kontext);
    void BuildHlaseniZPDalsiMesic(CBoMzdyStroj& stroj, const HlaseniZPKontext& kontext);
    // The insured days of the month (entry i is day i + 1) from the relation months, and
    // whether a relation was insured on the last day of the month before / will be on the
    // first day of the month after (flags are only raised).
    void MarkPojisteneDny(const CAoObdobi& obdobi, bool& bylPojisten, bool& budePojisten,
                          std::array<quint8, 31>& dny) const;
    // The days of the following month on which a relation runs that will be notified.
    void MarkDnyPomeruDalsiMesic(const CAoObdobi& obdobi, bool& bylPojisten, bool& budePojisten,
                                 std::array<quint8, 31>& dny) const;
    // One notice: an empty number is written "#"; insurer 0 makes none; an equal notice
    // (period key, day, kind, insurer) already in the list is revived (uncancelled) instead.
    void AddHlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                      const CAoObdobi& obdobi, quint16 kod, const COleDateTime& den, quint16 mesic,
                      quint16 mesicZad) const;
    // Registration (kind 7 for a foreigner, else 6), with the start of the state-insured
    // categories 1 and 2 of item 3014 that the registration day opens; deregistration.
    void AddPrihlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                         const CAoObdobi& obdobi, const COleDateTime& den, quint16 mesic,
                         quint16 mesicZad) const;
    void AddOdhlaseniZP(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                        const CAoObdobi& obdobi, const COleDateTime& den, quint16 mesic,
                        quint16 mesicZad) const;
    // Start and end of a state-insured category while registered with the insurer on `od`
    // (an empty `od` counts as the latest day); each only when its day is given and lies in
    // the period, a start when no notice of the kind is in force (or forced), an end when one
    // is (or forced).
    void AddHlaseniKategorie(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                             const CAoObdobi& obdobi, quint8 kategorie, const COleDateTime& od,
                             const COleDateTime& do_, quint16 mesic, quint16 mesicZad,
                             bool vynutitZacatek, bool vynutitKonec) const;
    // Start and end notices of the kind, without the registration test and forcing.
    void AddHlaseniDruh(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                        const CAoObdobi& obdobi, quint8 druh, const COleDateTime& od,
                        const COleDateTime& do_, quint16 mesic, quint16 mesicZad) const;
    // The categories of every item 3014 of the month.
    void AddHlaseniStatniPojistenci(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                    const CAoObdobi& obdobi, quint16 mesic, quint16 mesicZad) const;
    // Sickness benefits paid for absences that continue past the end of a relation (kind 8).
    void AddHlaseniOchrannaLhuta(CBoMzdyStroj& stroj, const HlaseniZPPojistovna& pojistovna,
                                 const CAoObdobi& obdobi, quint16 mesic, quint16 mesicZad,
                                 const CBoSlozkyStav* slozky) const;

public:
    // ---- premium discounts of 2009 ----
    // The discount on the social premium of August to December 2009 (3100) and the
    // extraordinary discount of January to July 2009 (3105, claimed in August), with their
    // corrections (3101, 3106): one item in the employee month and one in each relation month
    // that takes part. On a discount item `pocjed` is the discount (negative, hundredths),
    // `cislo_stred` the first and `cislo_zakazka` the third figure, `pocdal` the unused part of
    // the limit; in difference mode `sazba`, `cislo_zdroj` and `cislo_cinnost` carry the new
    // values less the stored ones while the stored values stay.
    //
    // The three discount figures of a relation month (whole crowns) are the relation month's
    // own; `udaje` answers them (0 for a relation month that takes no part), and without it
    // every figure is 0.
    struct SlevaKontext
    {
        CAoObdobi aktualni;    // the current period of the period state
        bool bezSlevy = false; // the firm claims no discount in this month
        std::function<void(const CBoPomerMes&, const CAoObdobi&, qint32& prvni, qint32& druhy,
                           qint32& treti)>
            udaje;
    };
    // One relation's record in a discount run: its figures and its shares.
    struct SlevaPomeru
    {
        qint32 prvni = 0;
        qint32 treti = 0;
        qint32 druhy = 0;
        qint32 podilLimitu = 0;
        qint32 podilSlevy = 0; // hundredths
    };
    using SlevaMapa = std::map<quint16, SlevaPomeru>; // by relation number
    // The entry; nothing with the pay-run flag.
    void ComputeSlevyPojistne(qint32 vyplata, const SlevaKontext& kontext);
    // Removes the month's own items 3100 and 3105 (not those of the relation months).
    void RemoveSlevyPojistne();
    // The last own item of the code with its three stored values; null and zeros when none.
    CBoMzdaS* FindSlevaItem(quint16 kod, qint32& pocjed, qint32& stred, qint32& zakazka);
    // Qualification of a relation for a month (its relation month answers when there is one).
    bool IsNarokSlevaZaklad(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const;
    bool IsNarokSleva(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const;
    bool IsNarokSlevaMesic(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const;
    bool IsNarokMimoradnaSleva(const CAoPracPomerS& pomer, const CAoObdobi& obdobi) const;
    using PomerPozice = std::list<CAoPracPomerS>::const_iterator;
    bool IsNarokSlevaZakladPos(PomerPozice pozice, const CAoObdobi& obdobi) const;
    bool IsNarokSlevaPos(PomerPozice pozice, const CAoObdobi& obdobi) const;
    bool IsNarokSlevaMesicPos(PomerPozice pozice, const CAoObdobi& obdobi) const;
    bool IsNarokMimoradnaSlevaPos(PomerPozice pozice, const CAoObdobi& obdobi) const;
    // Over the relations of the social participation list: the sum of the first (second)
    // figures of those with a first or third figure, filling `mapa` when given.
    qint64 SumSlevaPomery(SlevaMapa* mapa, const SlevaKontext& kontext) const;
    qint64 SumSlevaPomery2(SlevaMapa* mapa, const SlevaKontext& kontext) const;
    bool IsNarokMimoradnaSlevaPomer() const;
    qint64 SumMimoradnaSlevaPomery(SlevaMapa* mapa, const SlevaKontext& kontext) const;
    // The sums of the map, the unused limit and the discount in hundredths (negative
    // operands counting as 0); false, with no discount, while nothing is left of the limit.
    bool ComputeSlevaCastka(const SlevaMapa& mapa, qint64& prvni, qint64& druhy, qint64& treti,
                            qint64& nevycerpano, qint64& sleva) const;
    bool IsPomerTrvaKDatu(const CAoObdobi& obdobi, const COleDateTime& datum) const;
    bool IsNarokSlevaNekteryPomer(bool priznak, const SlevaKontext& kontext) const;
    // Shares the unused limit and the discount (in whole crowns) by the first figures; what
    // rounding leaves goes to the first relation.
    static void RozdelSlevu(SlevaMapa& mapa, qint64 prvni, qint64 nevycerpano, qint64 sleva);
    // Sets, adds or removes the discount item of the code (see above); returns it or null.
    CBoMzdaS* SetSlevaItem(bool narok, quint16 kod, bool cerstve, CBoMzdaS* polozka,
                           qint32 nevycerpano, qint32 pocjed, qint32 stred, qint32 zakazka,
                           qint32 novyPocjed, qint32 novyStred, qint32 novaZakazka);
    void ComputeSleva(const SlevaKontext& kontext);
    void ComputeMimoradnaSleva(const SlevaKontext& kontext);
    void ComputeSlevaPolozky(quint16 kod, bool obdobi, bool nekteryPomer,
                             const SlevaKontext& kontext);
    void ComputeMimoradnaSlevaPolozky(quint16 kod, bool obdobi, bool nekteryPomer,
                                      const SlevaKontext& kontext);
    void SetSlevaMzda(bool narok, const SlevaMapa& mapa, quint16 kod, bool cerstve);
    void SetSlevaPomery(bool narok, SlevaMapa mapa, quint16 kod, bool cerstve);
    void SumMimoradnaSlevaSrpen(quint16 kod, const SlevaKontext& kontext);
    void SumMimoradnaSlevaSrpenMzda(quint16 kod, bool cerstve);
    void SumMimoradnaSlevaSrpenPomery(quint16 kod, bool cerstve);
    void ComputeOpravaSlevy(quint16 kod, quint16 kodOpravy, const SlevaKontext& kontext);
    void ComputeOpravaSlevyMzda(quint16 kod, quint16 kodOpravy);
    void ComputeOpravaSlevyPomery(quint16 kod, quint16 kodOpravy);

public:
    // ---- net-income figures of the month ----
    // The figures a certificate of net monthly income is made of, in whole crowns: `zaklad`
    // the social assessment base of the relations without permanent flag 0x01, `cisty` the
    // income counted as net (components with tax-treatment bit 0x40) less tax and employee
    // premiums, `davky` the benefits, `jine` the absences of method 190. True when any is not
    // 0. Only relations begun by the month count.
    bool SumCistyPrijem(const CBoSlozkyStav& slozky, qint64& zaklad, qint64& cisty, qint64& davky,
                        qint64& jine) const;
    // The same with the catalogue of the month's context.
    bool SumCistyPrijem(qint64& zaklad, qint64& cisty, qint64& davky, qint64& jine) const;

public:
    // ---- minimum health-insurance base from 2009 ----
    // The day from which the minimum base no longer applies to the employee: the entitlement
    // date of the old-age pension `duchod_nar`, or `duchod_pob` once `duchod_spl` is filled;
    // not valid when there is none.
    static COleDateTime GetKonecMinZakladuZdr(const COleDateTime& duchodNar,
                                              const COleDateTime& duchodSpl,
                                              const COleDateTime& duchodPob);
    // The 31 counted days of the month (entry i is day i + 1, counting on past the end of a
    // short month) and the number of days of the month to which the minimum base applies: a
    // day counts unless it is on or after `konec`, lies in a state-insured period of the last
    // own item 3014 (an empty start is the month's first day, an empty end its last), or no
    // relation month makes the minimum base apply on it. Without `konec` the open employee of
    // the payroll engine gives it.
    int GetDnyMinZakladZdr(std::array<quint8, 31>& dny, const COleDateTime& konec) const;
    int GetDnyMinZakladZdr(std::array<quint8, 31>& dny) const;
    // What the minimum base (the minimum wage of the month's first day pro rata for the
    // counted days, whole crowns) exceeds the base by (a negative base counts as 0); 0 below 1.
    qint64 ComputeDoplatekMinZakladZdr(qint64 zaklad, const COleDateTime& konec) const;
    qint64 ComputeDoplatekMinZakladZdr(qint64 zaklad) const;

public:
    // ---- days worked and not worked for the employer's certificate ----
    // Over the relation months whose relation touches the month: with one, its own count;
    // otherwise each day of their combined range judged on the day figures summed over them.
    // `druh` 1 to 4 as CBoPomerMes::GetDnyNeodpracPotvrzeni.
    int GetDnyOdpracPotvrzeni(const CBoSlozkyStav& slozky) const;
    int GetDnyNeodpracPotvrzeni(const CBoSlozkyStav& slozky, int druh) const;
    int GetDnyOdpracPotvrzeni() const;
    int GetDnyNeodpracPotvrzeni(int druh) const;
    // ---- engine core: binding to the payroll engine's relation list ----
    // As AssignPrevazane and CopyPomery with the engine's list of relation records.
    void AssignPrevazane(const CBoPracMes& other, std::list<CAoPracPomerS>& pomery);
    void CopyPomery(const Pomery& zdroj, std::list<CAoPracPomerS>& pomery);

public:
    // ---- relation-month access for the forms ----
    // CBoPomerMes::GetOdpracovano of the relation's month in this month; null, with the
    // outputs untouched, when the month has no month of the relation.
    const CBoMzdaS* GetPomerOdpracovano(const CAoPracPomerS& pomer, qint32* hodnota = nullptr,
                                        qint32* sazba = nullptr, qint32* pocjed = nullptr,
                                        qint32* cisloStred = nullptr,
                                        qint32* cisloCinnost = nullptr,
                                        qint32* cisloZakazka = nullptr) const;
    // ---- carry-over and the merge of later corrections ----
    // The parameter items (6xxx) of the relation's month; CZulpasException when the month has
    // no month of that relation.
    std::list<CBoMzdaS>& GetPomerPolozky6(const CAoPracPomerS& pomer);
    // The second copy (number 2) of the average earnings (6002) or of the assessable earnings
    // (6003) of the relation month at the position parked (hidden from the look-ups of the
    // item in use) or restored (a parked copy shown again, else a computed number 1 dropped);
    // with `spocitat` the month is computed afterwards with the engine's steps. Nothing for
    // the end position; the result is 0.
    qint32 ParkMzdaPlat2(Pomery::iterator pomer, bool spocitat);
    qint32 RestoreMzdaPlat2(Pomery::iterator pomer, bool spocitat);
    qint32 ParkMzdaSazba2(Pomery::iterator pomer, bool spocitat);
    qint32 RestoreMzdaSazba2(Pomery::iterator pomer, bool spocitat);

public:
    // ---- insurance records ----
    // The month's insurance base by the rules of 2008: the employee's social base after the
    // annual maximum, kept in the employer's item 6006; 0 in other years.
    qint64 GetVymZaklad2008() const;
    // Up to 2007, the employer's social bases (item 6006) of the relation months running in
    // the month, summed; 0 for later years.
    qint64 GetVymZakladDo2007() const;
    // One day's figures of the relation with the number for the report variables (the
    // relation month's day figures), false without such a relation.
    bool GetPomerDenniData(const COleDateTime& den, quint16 cisloPp, qint32& denniUvazek,
                           qint32& planovano, qint32& dovolena, qint32& prekazky, qint32& nemoc,
                           qint32& celkem, bool vsechnyPuvody, const CBoSlozkyStav& slozky,
                           const std::function<bool(const COleDateTime&)>& svatek) const;
    // The month's days and minutes by day class of the relation with the number for the report
    // variables (the relation month's monthly figures), false with zeros without such a
    // relation.
    bool GetPomerMesicniDny(quint16 cisloPp, qint32& minutyDne, std::array<qint32, 15>& pocty,
                            bool vsechnyPuvody) const;
    // The same summed over the relations: a class's five figures are added only from the
    // relations that have minutes in that class; the result is the number of relations with
    // minutes in any class.
    qint32 SumaMesicniDny(std::array<qint32, 15>& pocty, bool vsechnyPuvody) const;
    // The planned, holiday, compensated and sickness minutes of the day over the relations that
    // have any; the result is the number of those relations.
    qint32 SumaDenniData(const COleDateTime& den, qint32& planovano, qint32& dovolena,
                         qint32& prekazky, qint32& nemoc, bool vsechnyPuvody,
                         const CBoSlozkyStav& slozky,
                         const std::function<bool(const COleDateTime&)>& svatek) const;
    // Whether the date counts as insured by the state for the minimum health base: always with
    // `vychozi` 1; in an absence that excludes the minimum base (`vylouceno`) also where
    // IsDenBezMinZakladu finds the day: in a state-insured period of the first own item 3014
    // while the employee is employed on the date.
    bool GetStatniZaklad(const CAoObdobi& obdobi, const COleDateTime& datum, int vychozi,
                         bool vylouceno) const;
    // ---- month summaries ----
    // Every relation month takes over from the previous employee month (null: nothing is
    // carried) what runs on into this month: the continuing absences, the absence of method
    // 190, the absence of a summation-bit component and the previous item 6002, in that
    // order. `rozdelit` re-splits this month's absence that begins on its first day through
    // `kroky`. The Cast form runs only the first of the four.
    void NavazatPredchozi(const CBoPracMes* predchozi, int rozdelit,
                          CBoMzdyStrojKroky* kroky = nullptr);
    void NavazatPredchoziCast(const CBoPracMes* predchozi, int rozdelit,
                              CBoMzdyStrojKroky* kroky = nullptr);
};

// True when the month's period lies before the current period.
bool IsMinulyMesic(const CBoPracMes& mesic, const CAoObdobi& aktualni);
// The same against the current period of the month's context; false while there is none.
bool IsMinulyMesic(const CBoPracMes& mesic);

// Flag words of the health-insurer items: bit 0x02 from the kind mark; bits 0x02 and 0x04 from
// the kind mark and the change in this month; bits 0x20 and 0x40 from the start and end marks.
quint16 SetPriznakDruhPojistence(quint16 priznaky, bool druh);
quint16 SetPriznakyZmenyPojistovny(quint16 priznaky, bool druh, bool tentoMesic);
quint16 SetPriznakyZacatekKonec(quint16 priznaky, bool zacatek, bool konec);

// The monthly tax bonus (a negative amount, whole crowns) within the statutory bounds of the
// year: a bonus below the year's minimum is not paid, one above its maximum is cut to it;
// before the bonus existed every amount gives 0, and so does every positive amount.
qint32 OmezitBonus(qint32 castka, int rok);
