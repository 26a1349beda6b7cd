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

#include <QString>
#include <QtGlobal>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <vector>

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

    // ---- engine core: the chosen month's accessors, opening, saving and closing ----
    // The relation month of the relation at the position in the chosen employee month; null
    // for the end of the relation list and when the month has no month of that relation.
    CBoPomerMes* FindPomerMes(PomerPos pomer, bool prvni = false, CBoPracMes* dany = nullptr);
    // The relation month with the record's relation number; null for a null record.
    CBoPomerMes* FindPomerMesZaznam(const CAoPracPomerS* pomer, bool prvni = false,
                                    CBoPracMes* dany = nullptr);
    // The item lists of a relation month: wage items, absence items, tax and insurance
    // results, and the second wage-item list (the month items 6xxx).
    std::list<CBoMzdaS>& GetPomerMzdy(CBoPomerMes& pomer) { return pomer.m_mzdy; }
    std::list<CBoNeprS>& GetPomerNeprit(CBoPomerMes& pomer) { return pomer.m_neprit; }
    std::list<CBoMzdaS>& GetPomerDanpoj(CBoPomerMes& pomer) { return pomer.m_vysledky; }
    std::list<CBoMzdaS>& GetPomerMzdyDalsi(CBoPomerMes& pomer) { return pomer.m_polozky; }
    // The chosen month's department item 6100 exists and has flag 0x4000.
    bool IsVyplataPriznak(bool prvni = false, CBoPracMes* dany = nullptr);
    // The period in which the chosen month is paid out.
    void GetObdobiVyplaty(CAoObdobi& obdobi, bool prvni = false, CBoPracMes* dany = nullptr);
    // Component code, origin, sequence number, relation number -> rate, of every own tariff
    // item of the current month's relation months.
    using TarifKlic = std::tuple<quint16, quint8, quint8, quint16>;
    void GetTarifniMzdy(std::map<TarifKlic, qint32>& tarify);
    bool IsPredAktualnim(const CAoObdobi& obdobi) const;
    // The month's period is the month after the current period.
    bool IsDalsiObdobi(const CBoPracMes& mesic) const;
    // 1 for a period not before the first period of the data and before the current one.
    int GetDruhObdobi(const CAoObdobi& obdobi) const;
    bool IsPomerPos(PomerPos pomer) const { return pomer != m_pomery.end(); }
    // The string-table format with the employee id, the name and the chosen month's
    // department name.
    QString FormatPracovnik(int formatId);

    // Result codes of opening.
    static constexpr int kChybaZamceno = 15492;
    static constexpr int kChybaObdobi = 15030;
    static constexpr int kChybaMinulost = 15020;
    static constexpr qint32 kDotazZrusit = 10005;
    // 0, kChybaZamceno (the lock is another user's; the id is kept in m_odmitnutyPracovnik) or
    // kChybaObdobi.
    int OpenPracovnik(qint32 pracovnik, bool jenProCteni = false);
    // Writes what differs from the reference copies in one transaction scope. False when
    // nothing was saved: the period state or the open employee is read-only, no employee is
    // open, the state code does not allow saving, or a new employee got no id (state 52).
    // A database failure rolls the whole save back, restores the open employee as it was
    // before the save and reaches the caller.
    bool SavePracovnik(qint32 davka = 0, bool bezPredUlozeni = false);
    // Releases the lock and clears the engine without saving.
    void ResetPracovnik();
    int CanDeletePracovnik();
    int DeletePracovnik();
    // Starts a new employee: id -1, open, state 1 of the guided sequence.
    void NovyPracovnik();
    // Reads and prepares the month of the current period; false for another period.
    bool LoadMes(CBoPracMes& mesic);
    void LoadMesData(CBoPracMes& mesic, quint16 kod);
    // A relation month for every relation of the working list, in list order.
    void CreatePomerMesice(CBoPracMes& mesic);
    // Replaces the temporary (negative) address and bank-connection ids after a save.
    void ResolveDocasnaId();
    void ResolveDocasnaIdBanka(CBoPracMes& mesic);
    // Every reference copy made equal to its working version.
    void CopyReference();
    // The loader hooks (the table loads hand their rows here through a receiver).
    void AddPomerNacteny(const CAoPracPomerS& pomer);
    // Insurance of the relations in the period in use, from the chosen month: sickness benefit
    // items (2400 to 2599 among the absence items with a value or of origin 0, 2800 to 2899
    // with a value among the wage items), social and health insurance; the any-relation forms
    // answer for the open employee.
    bool IsPomerDavky(PomerPos pomer, bool prvni = false);
    bool IsPomerSocPoj(PomerPos pomer, bool prvni = false);
    bool IsPomerZdrPoj(PomerPos pomer, bool prvni = false);
    bool IsDavky(bool prvni = false);
    bool IsSocPoj(bool prvni = false);
    bool IsZdrPoj(bool prvni = false);
    // CBoPracMes::GetOdstupneBezZuctovani of the chosen month.
    qint64 GetOdstupneBezZuctovani(bool vsechnyOdkud, bool prvni = false,
                                   CBoPracMes* dany = nullptr);
    // The quarterly social and pension assessment bases of the relation (all relations), in
    // full or of the quarter's months at the position 1, 2 or 0 (third).
    qint32 GetPomerCtvrtletniZaklady(PomerPos pomer, const CAoObdobi& obdobi) const;
    qint32 SumaCtvrtletniZaklady(const CAoObdobi& obdobi) const;
    qint32 GetPomerCtvrtletniZakladyMesic(PomerPos pomer, const CAoObdobi& obdobi,
                                          quint8 pozice) const;
    qint32 SumaCtvrtletniZakladyMesic(const CAoObdobi& obdobi, quint8 pozice) const;

private:
    static CBoMzdyStroj* s_mzdyStroj;
};
