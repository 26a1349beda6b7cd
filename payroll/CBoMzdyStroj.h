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

    // ---- health-insurer notices ----
    // The notice list m_hlaseni is kept in number order (number 0 last).
    // The first notice in number order with the number (any when 0) and the period key (any
    // when 0); null when none.
    CAoHlaseniZPS* FindReport(quint16 mesic, quint8 cislo);
    // Adds a copy in number order; an unnumbered notice takes the highest number + 1 (the
    // lowest free number of its month once 255 is used). Returns the notice in the list.
    CAoHlaseniZPS& AddReport(const CAoHlaseniZPS& hlaseni);
    // The registration (kinds 6 and 7) in force on the day, walking the notices in display
    // order: a start registers, an end dated before the day deregisters, a notice dated after
    // the day (or undated) ends the walk. `bezZrusenych` skips cancelled notices. An empty day
    // counts as the latest. The insurer forms look only at that insurer's notices; the kind
    // form at notices of that kind instead of 6 and 7.
    bool IsRegisteredAt(const COleDateTime& den, bool bezZrusenych) const;
    const CAoHlaseniZPS* GetRegistrationAt(const COleDateTime& den, bool bezZrusenych) const;
    bool IsRegisteredWithInsurerAt(qint32 pojistovna, const COleDateTime& den,
                                   bool bezZrusenych) const;
    const CAoHlaseniZPS* GetRegistrationWithInsurerAt(qint32 pojistovna, const COleDateTime& den,
                                                      bool bezZrusenych) const;
    bool IsRegisteredOfKindAt(qint32 pojistovna, const COleDateTime& den, quint8 druh,
                              bool bezZrusenych) const;
    // The insured person's identity on the insurers' notices: "M" for a man's birth number,
    // else "Z", then the birth date in value format 25 (ddmmyyyy).
    QString GetIdentityText() const;
    // A date through the value-format catalogue; empty for a date that is not valid.
    static QString FormatDatumHodnota(const class CZuFormat& formaty, int kod,
                                      const COleDateTime& datum);

private:
    static CBoMzdyStroj* s_mzdyStroj;
};
