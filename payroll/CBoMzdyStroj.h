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
#include "payroll/CBoDanRokUdaje.h"
#include "payroll/CBoPracMes.h"

#include <QString>
#include <QtGlobal>
#include <array>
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

    // ---- tax records: yearly and monthly tax records, family members, annual settlement ----
    using DanRokPos = DanRoky::iterator;
    using PrijemMesPos = PrijmyMes::iterator;
    using RodinaPos = Rodina::iterator;

    // The steps that a change of the tax records with its recompute flag runs on the employee
    // month; while none is set the change is only recorded and the caller computes the month.
    CBoPracMesKroky* m_krokyDane = nullptr;
    // Computes the employee month that GetPracMes chooses (or `dany`) when steps are set.
    void PrepocetDane(CBoPracMes* dany = nullptr);

    // Look-ups of the yearly records; the end position or null when nothing matches.
    DanRokPos FindDanRokPos(quint16 rok);
    CAoDanRok* GetDanRok(quint16 rok);
    CAoDanRok* GetDanRokZuctovani(quint16 rok);
    DanRokPos FindDanRokPlatcePos(quint16 rok, quint8 platce);
    CAoDanRok* GetDanRokPlatce(quint16 rok, quint8 platce);
    DanRokPos FindDanRokDicPos(quint16 rok, const QString& dic);
    DanRokPos FindDanRokDicPlatcePos(quint16 rok, const QString& dic, const QString& platce);
    DanRokPos FindDanRokDicPlatceObdobiPos(quint16 rok, qint32 obdobi, const QString& dic,
                                           const QString& platce);
    // Inserts a copy in key order; payer 0 is numbered (5 upward). A record of the same year
    // and payer present already is returned instead.
    DanRokPos InsertDanRok(const CAoDanRok& danRok);

    void AddDanRokVlastni(quint16 rok, bool zuctovat);
    // The own record of the current year; in the guided sequence's step 5 the step after the
    // declaration follows, and in January to March the own record of the previous year too.
    void EnsureDanRokVlastni(bool zuctovat);
    // The step state 5 becomes 6 and 64 becomes 51.
    void AdvanceKrokProhlaseni();

    // Checks return 0, the number of pending warnings, or an error id (256 and more); a change
    // with its check flag changes nothing on a non-zero check.
    int CheckPrijemPlatce(const CAoDanRok* existujici, bool povinne, quint16 rok,
                          const CBoPrijemPlatce& udaje);
    int AddPrijemPlatce(quint8& cisloPlatce, quint16 rok, const CBoPrijemPlatce& udaje,
                        bool kontrola, bool prepocitat);
    int AddPrijemPlatceUplny(quint8& cisloPlatce, quint16 rok, const CBoPrijemPlatce& udaje,
                             qint32 penzppr, qint32 kzivppr, bool kontrola, bool prepocitat);
    int SetPrijemPlatce(DanRokPos pos, const CBoPrijemPlatce& udaje, bool kontrola,
                        bool prepocitat);
    int CheckRemoveDanRok(DanRokPos pos);
    int RemoveDanRok(DanRokPos pos, bool prepocitat, bool kontrola);
    int CheckZuctovani(bool povinne, const CBoZuctovaniUdaje& udaje);
    int SetZuctovani(const CBoZuctovaniUdaje& udaje, bool kontrola, bool prepocitat);
    int CheckProhlaseni() { return 0; }
    int SetProhlaseni(DanRokPos pos, const QString& dic_drezid, qint16 stat_rezident,
                      qint32 rezidadr_id, bool kontrola, bool prepocitat);
    int CheckHypoteka(bool povinne, const CBoHypotekaUdaje& udaje);
    int SetHypoteka(qint16 klic2, qint32 maska, const CBoHypotekaUdaje& udaje, bool kontrola,
                    bool prepocitat);
    int CheckHypotekaMinula(bool povinne, const CBoHypotekaUdaje& udaje);
    int SetHypotekaMinula(qint16 klic2, const CBoHypotekaUdaje& udaje, bool kontrola,
                          bool prepocitat);
    int CheckRemoveHypoteka();
    int RemoveHypoteka(bool kontrola, bool prepocitat);
    int CheckRemoveHypotekaMinula();
    int RemoveHypotekaMinula(bool kontrola, bool prepocitat);
    // Drops the previous year's settlement record when it holds no item and no amount.
    void PruneDanRokZuctovani();
    // The own record of the year with the year's monthly rows added; false, `vysledek`
    // untouched, without the own record.
    bool GetDanRokVlastni(quint16 rok, CAoDanRok& vysledek);
    // The same with the other payers and the settlement record of the year added.
    bool GetDanRokSoucet(quint16 rok, CAoDanRok& vysledek);
    // The month of the earliest start among the relations; the current period without one.
    CAoObdobi GetObdobiNastupu() const;

    // The annual settlement of advances of the year; with a month its items 3045 to 3096 are
    // written into it. The overpayment: negative beyond a refund of 50 crowns, else 0.
    qint32 ComputeRocniZuctovani(quint16 rok, CBoRocniZuctovani& vystup,
                                 CBoPracMes* mesic = nullptr);

    // Declaration items of the yearly records (and of the settlement record of a year).
    int CheckRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka* polozka, int priznak,
                          quint16 kod, qint16& cislo_prisl, qint32& obdobi);
    int CheckDeleteRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka& polozka);
    int StoreRocniPolozka(DanRokPos pos, quint16 kod, quint8 cislo, qint16 cislo_prisl,
                          qint32 obdobi, bool prepocitat, bool kontrola);
    int StoreRocniPolozkaKod(DanRokPos pos, CAoProhlaseniPolozka& polozka, qint16 cislo_prisl,
                             qint32 obdobi, bool prepocitat, bool kontrola);
    int DeleteRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka& polozka, bool prepocitat,
                           bool kontrola);
    int CheckZuctovaniRok(quint16 rok, quint8 hodnota);
    int CheckZuctovaniPolozka(const CAoProhlaseniPolozka* polozka, int priznak, quint16 rok,
                              quint16 kod, qint16& cislo_prisl, qint32& obdobi);
    int CheckDeleteZuctovaniPolozka(quint16 rok, const CAoProhlaseniPolozka& polozka);
    int StoreZuctovaniPolozka(quint16 rok, quint16 kod, quint8 cislo, qint16 cislo_prisl,
                              qint32 obdobi, bool prepocitat, bool kontrola);
    int UpdateZuctovaniPolozka(quint16 rok, CAoProhlaseniPolozka& polozka, qint16 cislo_prisl,
                               qint32 obdobi, bool prepocitat, bool kontrola);
    int DeleteZuctovaniPolozka(quint16 rok, const CAoProhlaseniPolozka& polozka, bool prepocitat,
                               bool kontrola);

    // Monthly taxable-income rows, ordered by month and payer (payer 0 after the numbered
    // ones but 120, 120 last).
    PrijemMesPos FindPrijemMesRok(quint16 rok, quint8 platce);
    PrijemMesPos FindPrijemMes(quint16 mesic, quint8 platce);
    // Sets the row's fourteen amounts (nez_prijem to kzivppr); all 0 removes the row.
    void SetPrijemMes(quint16 mesic, quint8 platce, const std::array<qint32, 14>& castky);
    void RemovePrijemMes(PrijemMesPos pos, bool prepocitat);
    // Ordered insertion; payer 0 is numbered after its neighbour (from 5). An equal row
    // present already is returned instead.
    PrijemMesPos InsertPrijemMes(const CAoPrijmyMesS& radek);

    // Family members and relief subjects, ordered by number.
    RodinaPos FindPolozkaId(quint16 cislo_prisl);
    // Adds the member numbered after the last one (a given number stays); its position.
    RodinaPos AddRodina(const CAoRodinaS& clen);
    // 15040 while a declaration item or a stored relief item of the employee names the
    // member; otherwise 0.
    int CanDeleteReliefItem(RodinaPos pos);
    // Removes the member; refused (and nothing changed) while it is named: with the check flag
    // by any item, without it by a stored relief item, whose row the database keeps.
    int DeleteReliefItem(RodinaPos pos, bool prepocitat, bool kontrola);
    // Checks the values of a new member (`existujici` null) or of a present one; with `uplna`
    // a value not entered is missing. 0, the number of pending warnings, or an error id.
    int ValidateReliefItem(const CAoRodinaS* existujici, bool uplna, const CBoRodinaUdaje& udaje);
    // Adds the member (numbered after the last one) and gives its number.
    int AddReliefItem(quint16& cislo_prisl, const CAoRodinaS& clen, bool prepocitat, bool kontrola);
    // The member takes every value of `clen` but the number.
    int UpdateReliefItem(RodinaPos pos, const CAoRodinaS& clen, bool prepocitat, bool kontrola);

private:
    static CBoMzdyStroj* s_mzdyStroj;
};
