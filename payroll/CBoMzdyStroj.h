#pragma once

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnikS.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoRodinaS.h"
#include "payroll/CBoPracMes.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <vector>

class CBoPracMesKroky;
class CDaoProgress;

// The payroll engine: the one open employee with every record the payroll and the forms work
// on, each kept twice (the working version and a reference copy taken when it was read or last
// saved, so that a save writes only the differences), the employee months of the current and of
// a selected past period, and a cache of earlier months. One engine exists per program run; the
// period state owns it, and the engine also answers through its own global pointer.
//
// Keyed lists are std::list, so that a position handed out stays valid while other rows are
// inserted; each list is kept in the order of its key.
class CBoMzdyStroj
{
public:
    using Pomery = std::list<CAoPracPomerS>;
    using PomerPos = Pomery::iterator;
    using Pojistitele = std::list<CAoPojistitelS>;
    using PracNeprit = std::list<CAoPracNepritS>;
    using Rodina = std::list<CAoRodinaS>;
    using DanRoky = std::list<CAoDanRok>;
    using PrijmyMes = std::list<CAoPrijmyMesS>;
    using PrijmySSP = std::list<CAoPrijmySSPS>;
    using HlaseniZP = std::list<CAoHlaseniZPS>;
    using Adresy = std::list<CAoAdresa>;
    using BankSpojeni = std::list<CAoBankSpojeni>;
    using MesicCache = std::map<quint16, CBoPracMes>;

    // State codes of the engine (m_stav).
    static constexpr quint8 kStavHotovo = 100;
    static constexpr quint8 kStavNovyNeulozen = 52;
    static constexpr quint8 kStavPruvodceHotovo = 50;
    static constexpr quint8 kStavPruvodceHotovo2 = 51;

    CBoMzdyStroj();
    CBoMzdyStroj(const CBoMzdyStroj&) = delete;
    CBoMzdyStroj& operator=(const CBoMzdyStroj&) = delete;
    ~CBoMzdyStroj();

    // The engine of this run, or null while there is none.
    static CBoMzdyStroj* GetMzdyStroj() { return s_mzdyStroj; }

    // ---- choice of the employee month ----
    // `dany` when given; else the current month without a selected past period; else the first
    // history month for `prvni`, the second for `druhy`, the past-period month otherwise.
    CBoPracMes* GetPracMes(bool prvni = false, CBoPracMes* dany = nullptr, bool druhy = false);
    CBoPracMes* GetPracMesFast(bool prvni = false, CBoPracMes* dany = nullptr, bool druhy = false)
    {
        return GetPracMes(prvni, dany, druhy);
    }

    // ---- clearing ----
    void ClearMinuleMesice();
    // Side 0 or less the reference month, 0 or more the current month; side 0 also the three
    // past-period months.
    void ClearMesice(int strana);
    // As ClearMesice, then the reference members (side <= 0) and the working members
    // (side >= 0); side 0 also empties both changed-month sets.
    void ClearData(int strana);
    void ClearCache() { m_cache.clear(); }

    // ---- state ----
    bool IsOtevren() const { return m_otevren; }
    qint32 GetPracovnikId() const { return m_pracovnikId; }
    bool IsJenProCteni() const { return m_jenProCteni; }
    quint8 GetStav() const { return m_stav; }
    void SetStav(quint8 stav) { m_stav = stav; }
    qint16 GetKrokPomer() const { return m_krokPomer; }
    void SetKrokPomer(qint16 cisloPp) { m_krokPomer = cisloPp; }
    qint32 GetOdmitnutyPracovnik() const { return m_odmitnutyPracovnik; }
    std::vector<qint32>& GetVarovani() { return m_varovani; }
    std::vector<qint32>& GetVarovani2() { return m_varovani2; }

    // Saves the open employee (unless it was opened read-only), releases its lock and clears
    // the open employee.
    void ClosePracovnik(int argument = 0);

    // ---- members, in the order they are built ----
    bool m_otevren = false;
    qint32 m_pracovnikId = 0;
    bool m_jenProCteni = false;
    CAoPracovnikS m_pracovnik;
    CAoPracovnikS m_pracovnikRef;
    CAoPerson m_person;
    CAoPerson m_personRef;
    Pojistitele m_pojistitele;
    Pojistitele m_pojistiteleRef;
    PracNeprit m_pracNeprit;
    PracNeprit m_pracNepritRef;
    Rodina m_rodina;
    Rodina m_rodinaRef;
    DanRoky m_danRoky;
    DanRoky m_danRokyRef;
    PrijmyMes m_prijmyMes;
    PrijmyMes m_prijmyMesRef;
    PrijmySSP m_prijmySSP;
    PrijmySSP m_prijmySSPRef;
    Pomery m_pomery;
    Pomery m_pomeryRef;
    HlaseniZP m_hlaseni;
    HlaseniZP m_hlaseniRef;
    CBoPracMes m_mesic{0};         // the current month
    CBoPracMes m_mesicRef{0};      // its reference copy (bound to m_pomeryRef)
    CBoPracMes m_historie1{0};     // the selected past period as stored
    CBoPracMes m_historie2{0};     // working copy for the months after it
    CBoPracMes m_minulyMesic{0};   // the month shown while a past period is selected
    MesicCache m_cache;            // earlier months of the open employee by period key
    std::vector<qint32> m_varovani;  // pending Yes/No questions (string ids)
    std::vector<qint32> m_varovani2; // the second queue, emptied with the first
    quint8 m_stav = kStavHotovo;
    qint16 m_krokPomer = 0;
    Adresy m_adresy;
    Adresy m_adresyRef;
    BankSpojeni m_bankSpojeni;
    BankSpojeni m_bankSpojeniRef;
    qint32 m_odmitnutyPracovnik = 0;
    std::set<quint16> m_zmeneneMesice;       // months whose change needs later months recomputed
    std::set<quint16> m_zmeneneMesiceUlozene; // the same at the last save
    std::map<qint32, QString> m_importRadky;  // staged import rows applied since the last save

    // ==== operations added per area below; keep each area's block together ====

    // ---- past months and month editing ----
    // The steps that computing a month runs for the engine (not owned); the quiet
    // recomputation that follows a change made through the engine uses them. Without steps
    // nothing is recomputed.
    void SetKrokyVypoctu(CBoPracMesKroky* kroky) { m_krokyVypoctu = kroky; }
    CBoPracMesKroky* GetKrokyVypoctu() const { return m_krokyVypoctu; }
    // Computes the month quietly; 0 without steps, else the computation's result.
    qint32 PrepocitatMesic(CBoPracMes& mesic);

    // Past months. The cache holds earlier months of the open employee by period key; a month
    // is read from the data-access object once per open employee.
    CBoPracMes* FindCacheMes(const CAoObdobi& obdobi);
    CBoPracMes& CreateCacheMes(const CAoObdobi& obdobi, qint32 souhrnny);
    // False for the current period or a later one, one before the first period of the data,
    // and a month in which the employee has no relation; else the month is copied into `cil`.
    // Reading a month also reads the following uncached months up to the current period.
    bool LoadPracMes(CBoPracMes& cil, const CAoObdobi& obdobi);
    // Leaves in `prace` the month of `zaklad`'s period, prepared.
    void SestavHistorii(CBoPracMes& zaklad, CBoPracMes& prace, CBoPracMes& pomocny);
    // As SestavHistorii without the preparation; false as soon as a month cannot be had.
    bool GetMinulyMesSouhrn(CBoPracMes& cil, CBoPracMes& druhy, const CAoObdobi& obdobi);
    // Fills the three past-period months for the period (only while an employee is open).
    void SetMinuleObdobi(const CAoObdobi& obdobi, bool spocitat, int argument);
    // Carries what was changed in the selected past period (and recomputed in the months after
    // it up to the month before the current period) into the current month as correction
    // items whose origin is the changed month.
    void PrenesZmenyMinulosti(bool spocitatAktualni);
    // Recalculation walks over past months (each only while an employee is open); each
    // restores the period in use at the end. The progress window may be null.
    void PrepocetOd12(CDaoProgress* progress, bool prvni);
    void PrepocetMinulost(CDaoProgress* progress, bool prvni);
    void PrepocetObdobi(const CAoObdobi& obdobi, bool prvni, bool znovu);

    // Relation months prepared before a computation: calendars and day arrays, participation
    // flags of the relations copied into each relation month's item 6000, and the overrides
    // of those flags for all relations or one.
    void PripravPomeryMes(CBoPracMes& mesic, bool testStavu);
    void PripravPriznakyPomeru(CBoPracMes& mesic, bool preskocit);
    // The twelve yes/no values in the order of the participation form (see the .cpp).
    using PriznakyUcasti = std::array<bool, 12>;
    void SetPriznakyPomeruVse(CBoPracMes& mesic, const PriznakyUcasti& priznaky, quint16 hodnota);
    void SetPriznakyPomeru(const CAoPracPomerS& pomer, CBoPracMes& mesic,
                           const PriznakyUcasti& priznaky, quint16 hodnota);
    void SetTypUcastiVse(CBoPracMes& mesic, bool typ1, bool typ2, bool typ4);
    void SetTypUcasti(const CAoPracPomerS& pomer, CBoPracMes& mesic, bool typ1, bool typ2,
                      bool typ4);
    void SetPriznak80Vse(CBoPracMes& mesic, bool priznak);
    void SetPriznak80(const CAoPracPomerS& pomer, CBoPracMes& mesic, bool priznak);

    // Editing the items of the chosen employee month (GetPracMes with `mesic` as the given
    // month). A check returns 0, the number of questions it queued in m_varovani, or a
    // question id returned itself; with `kontrola` a non-zero check changes nothing.
    qint32 CheckSrazka(const CBoSrazkaS& hodnoty, quint16 kod);
    qint32 CheckMzda(const CBoMzdaS& hodnoty, quint16 kod, const CAoObdobi& obdobi);
    qint32 AddSrazka(const CBoSrazkaS& srazka, CBoPracMes* mesic, bool prepocet, bool kontrola);
    qint32 SetSrazka(CBoSrazkaS& polozka, const CBoSrazkaS& hodnoty, CBoPracMes* mesic,
                     bool prepocet, bool kontrola);
    qint32 RemoveSrazka(const CBoSrazkaS& polozka, CBoPracMes* mesic, bool prepocet, bool kontrola);
    qint32 RemoveSrazkaKlic(quint8 odkud, quint16 kod, quint8 cislo, bool kontrola);
    bool ExistsSrazka(quint8 odkud, quint16 kod, quint8 cislo);
    qint32 AddMzda(const CBoMzdaS& polozka, CBoPracMes* mesic, bool kontrola, bool prepocet = true);
    // All value fields of `hodnoty` (SetMzdaObjekt also its object number).
    qint32 SetMzda(CBoMzdaS& polozka, const CBoMzdaS& hodnoty, CBoPracMes* mesic, bool prepocet,
                   bool kontrola);
    qint32 SetMzdaObjekt(CBoMzdaS& polozka, const CBoMzdaS& hodnoty, CBoPracMes* mesic,
                         bool prepocet, bool kontrola);
    qint32 RemoveMzdaKlic(quint8 odkud, quint16 kod, quint8 cislo, bool kontrola);
    // Item 3014 (a person whose health insurance the state pays) with its two intervals.
    struct StatPojistenec
    {
        COleDateTime od1, do1, od2, do2;
        quint8 kategorie1 = 0, kategorie2 = 0;
        qint32 pocjed = 0;
        quint16 informace = 0;
        qint16 relace_info = 0;
        quint16 infoauto = 0;
        quint16 cislo_obj = 0;
        quint8 cislo = 0;
    };
    static qint32 PackDatum3014(const COleDateTime& datum);
    static CBoMzdaS MakeStatPojistenec(const StatPojistenec& hodnoty);
    qint32 AddMzdaStatPojistenec(const StatPojistenec& hodnoty, CBoPracMes* mesic, bool kontrola);
    qint32 SetMzdaStatPojistenec(CBoMzdaS& polozka, const StatPojistenec& hodnoty,
                                 CBoPracMes* mesic, bool prepocet, bool kontrola);
    // The link id of the chosen month's pay-out item (5099, origin 0) and its way; 0 and
    // way 0 without one.
    qint32 GetVyplataZpusob(quint8& zpusob, bool prvni = false, CBoPracMes* dany = nullptr);
    // Stores the bank connection once as a new BANK_SPOJ row of the open employee and links
    // every own 5xxx item of the chosen month that named its id to the new row. The number of
    // items relinked (0 and nothing stored when none names it); -1 when the row could not be
    // stored, every item left as it was.
    qint32 ZapisBankSpojeniVyplaty(const CAoBankSpojeni& spojeni, bool prvni = false,
                                   CBoPracMes* dany = nullptr);
    // The department item 6100, the accounting item 6101, the relation's item 6000 and its
    // calendars, taken from one month to be created in another.
    struct ZarazeniPolozky
    {
        std::optional<CBoMzdaS> utvar;
        std::optional<CBoMzdaS> ucet;
        std::optional<CBoMzdaS> uvazek;
        std::vector<CAoPomerKalendarS> kalendare;
    };
    ZarazeniPolozky GetZarazeniPolozky(const CBoPracMes& mesic, quint16 cisloPp) const;
    // False when the target month has no month of the relation; else the items replace the
    // month's own ones and the month is computed.
    bool SetZarazeniPolozky(CBoPracMes& mesic, quint16 cisloPp, const ZarazeniPolozky& polozky);

    // Average earnings (6002) and assessable earnings (6003) of the relation at a position of
    // the relation list, in the chosen month; an end position does nothing and gives 0.
    qint32 SetPrumerPomeru(PomerPos pomer, qint32 hodnota, CBoPracMes* mesic = nullptr);
    qint32 ZrusPrumerPomeru(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 CheckZrusPrumer(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 RemovePrumerPomeru(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 SetPrumerPravidlo(PomerPos pomer, CBoPracMes* mesic, quint8 pravidlo, bool priznak,
                             bool spocitat);
    qint32 OdlozPrumer2(PomerPos pomer, CBoPracMes* mesic, bool spocitat);
    qint32 ObnovPrumer2(PomerPos pomer, CBoPracMes* mesic, bool spocitat);
    // The value has four decimals (123.4567 is 1234567).
    qint32 SetZapVydelekPomeru(PomerPos pomer, qint64 hodnota, CBoPracMes* mesic = nullptr);
    qint32 ZrusZapVydelekPomeru(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 CheckZrusZapVydelek(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 RemoveZapVydelekPomeru(PomerPos pomer, CBoPracMes* mesic = nullptr);
    qint32 OdlozZapVydelek2(PomerPos pomer, CBoPracMes* mesic, bool spocitat);
    qint32 ObnovZapVydelek2(PomerPos pomer, CBoPracMes* mesic, bool spocitat);

    CBoPracMesKroky* m_krokyVypoctu = nullptr;

private:
    static CBoMzdyStroj* s_mzdyStroj;
};
