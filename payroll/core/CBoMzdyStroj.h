#pragma once

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracNepritS.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CAoPrijmyMesS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CAoRodinaS.h"
#include "db/CBoUUKodHodnota.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class CBoMzdyStrojKroky;
class CBoNeprS;
class CDaoProgress;

// The payroll engine: the one open employee with every record the payroll and the forms work
// on, each kept twice (the working version and a reference copy taken when it was read or last
// saved, so that a save writes only the differences), the employee months of the current and of
// a selected past period, and a cache of earlier months. One engine exists per program run; the
// period state owns it, and the engine also answers through its own global pointer.
//
// Keyed lists are std::list, so that a position handed out stays valid while other rows are
// inserted; each list is kept in the order of its key.
//
// The data-access object's bulk runs and the pay-out job drive the engine itself through the
// interfaces of their own layers (`CDaoMzdyStroj`, `CBoVyplataStroj`): each of their operations
// goes to the open employee.
class CBoMzdyStroj : public CBoVyplataStroj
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

    // An engine of its own (a tool's, a test's): the program's from now until it ends or
    // another is made.
    CBoMzdyStroj();
    // The engine a period state makes for itself: the program's only once its period state is
    // (CBoCasovyStav::SetStavProgramu), so that another period state leaves the program's as
    // it was. It computes with that period state's rows whichever is the program's.
    struct ProStav
    {
        CBoCasovyStav* stav = nullptr;
    };
    explicit CBoMzdyStroj(ProStav);
    CBoMzdyStroj(const CBoMzdyStroj&) = delete;
    CBoMzdyStroj& operator=(const CBoMzdyStroj&) = delete;
    ~CBoMzdyStroj() override;

    // The engine of this run, or null while there is none.
    static CBoMzdyStroj* GetMzdyStroj() { return s_mzdyStroj; }
    // Makes this the engine of this run until it ends or another is made it.
    void SetMzdyStrojProgramu() { s_mzdyStroj = this; }
    // The period state the engine computes with: the one that made it, else (an engine of its
    // own) the program's; null while there is none.
    CBoCasovyStav* FindCasovyStav() const;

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
    // A read-only open for a report run whose sources read only the employee's names and
    // birth number, the numbers and dates of his relations, the months and amounts of his
    // stored state-social-support incomes and each month's employee items (the department):
    // only those columns and rows are read (the other members stay empty), a month's employee
    // items alone, the months are neither linked to the months before them nor given the later
    // months' changes, and no reference copy for a save is kept. Takes effect at the next
    // read-only open; off by default.
    void SetZuzeneCteni(bool zuzene) { m_zuzeneCteni = zuzene; }
    // Whether the open employee was read so.
    bool IsZuzeneOtevreni() const { return m_zuzeneOtevreni; }
    // A read-only open for a report run whose sources read of the employee only his master
    // record, relation records, yearly tax records and addresses, and of a month only its
    // taxes and employee items (of a past month as the later months and the current month
    // changed them): no other row is read, no reference copy kept, and no month is linked to
    // the month before it (item 6002) or prepared for a computation. Takes effect at the next
    // read-only open that is not narrowed; off by default.
    void SetJenPolozkyMesicu(bool jen) { m_jenPolozkyMesicuCteni = jen; }
    // Whether the open employee's months are read so.
    bool IsJenPolozkyMesicu() const { return m_jenPolozkyMesicu; }
    quint8 GetStav() const { return m_stav; }
    void SetStav(quint8 stav) { m_stav = stav; }
    qint16 GetKrokPomer() const { return m_krokPomer; }
    void SetKrokPomer(qint16 cisloPp) { m_krokPomer = cisloPp; }
    qint32 GetOdmitnutyPracovnik() const { return m_odmitnutyPracovnik; }
    std::vector<qint32>& GetVarovani() { return m_varovani; }
    std::vector<qint32>& GetVarovani2() { return m_varovani2; }

    // Saves the open employee (unless it was opened read-only), releases its lock and clears
    // the open employee.
    void ClosePracovnik(int argument);
    void ClosePracovnik() override { ClosePracovnik(0); }

    // ---- what the bulk runs and the pay-out job ask of the open employee ----
    void PrepocetMesicuOkna() override;
    void PrepocetMesicuOd(const std::optional<CAoObdobi>& od) override;
    // The chosen employee month computes itself.
    void ComputeMzda() override;
    std::vector<CAoPracPomerS*> GetPomeryMes() override;
    void PrepocetDovolene(CAoPracPomerS& pomer, qint16 narok, qint16 druhaHodnota) override;
    void PrepareZalohy() override;
    std::vector<CBoPodpurciDoba> GetDnyPodpurciDoby() override;
    qint32 GetUradSocialni() override;
    qint32 GetZdravPojistovna() override;
    // A settlement that fails raises std::runtime_error with the reason, after the engine has
    // dropped the employee unsaved and the period state shows the job month again.
    CBoVyuctovaniPracovnika VyuctujPracovnika(const CAoObdobi& dalsi) override;
    void SetObdobi(const CAoObdobi& obdobi) override;

    // ---- the month context ----
    // The inputs of the month the engine computes: the context of a running job, else the
    // month the clerk works in, built from the period state again when the clerk has moved to
    // another period. Null while there is no period state.
    const CBoMesicKontext* FindKontext() const;
    const CBoMesicKontext& GetKontext() const { return *FindKontext(); }
    // A job's context is in force (KontextMesice).
    bool IsKontextUlohy() const { return m_kontextUlohy != nullptr; }
    // While it lives the engine computes through the month context given, and so do the
    // tables that pick their values by the period in use; the period state's periods are left
    // as they are.
    class KontextMesice
    {
    public:
        KontextMesice(CBoMzdyStroj* stroj, const CBoMesicKontext& kontext);
        KontextMesice(const KontextMesice&) = delete;
        KontextMesice& operator=(const KontextMesice&) = delete;
        ~KontextMesice();

    private:
        CBoMzdyStroj* m_stroj;
        const CBoMesicKontext& m_kontext;
        const CBoMesicKontext* m_predchozi = nullptr;
    };
    // A job's months: the engine of this run computes the firm's current month whatever past
    // period the clerk has selected.
    class KontextUlohy
    {
    public:
        explicit KontextUlohy(CBoCasovyStav& stav);

        // Builds the context again once the month close has moved the current period.
        void Obnovit();
        const CBoMesicKontext& GetKontext() const { return m_kontext; }

    private:
        CBoCasovyStav& m_stav;
        CBoMesicKontext m_kontext;
        KontextMesice m_pouziti;
    };

    // ---- members, in the order they are built ----
    bool m_otevren = false;
    qint32 m_pracovnikId = 0;
    bool m_jenProCteni = false;
    bool m_zuzeneCteni = false;
    bool m_zuzeneOtevreni = false;
    bool m_jenPolozkyMesicuCteni = false;
    bool m_jenPolozkyMesicu = false;
    // While a conversion walks the past months, saves write nothing; the months are read
    // and computed as ever.
    bool m_jenNacitat = false;
    CAoPracovnik m_pracovnik;
    CAoPracovnik m_pracovnikRef;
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
    // Records of income rows the last clearing left, which the next employee's read takes
    // instead of new ones (AddPrijemSSP): a run reads a year of them for every employee.
    PrijmySSP m_volnePrijmySSP;
    Pomery m_pomery;
    Pomery m_pomeryRef;
    HlaseniZP m_hlaseni;
    HlaseniZP m_hlaseniRef;
    CBoPracMes m_mesic{0};           // the current month
    CBoPracMes m_mesicRef{0};        // its reference copy (bound to m_pomeryRef)
    CBoPracMes m_historie1{0};       // the selected past period as stored
    CBoPracMes m_historie2{0};       // working copy for the months after it
    CBoPracMes m_minulyMesic{0};     // the month shown while a past period is selected
    MesicCache m_cache;              // earlier months of the open employee by period key
    std::vector<qint32> m_varovani;  // pending Yes/No questions (string ids)
    std::vector<qint32> m_varovani2; // the second queue, emptied with the first
    quint8 m_stav = kStavHotovo;
    qint16 m_krokPomer = 0;
    Adresy m_adresy;
    Adresy m_adresyRef;
    BankSpojeni m_bankSpojeni;
    BankSpojeni m_bankSpojeniRef;
    qint32 m_odmitnutyPracovnik = 0;
    // The save running is UlozitAZavrit's: the employee is closed right after it.
    bool m_zavritPoUlozeni = false;
    // Recomputations asked for are noted, not run; the month noted, null when none is.
    bool m_odlozitPrepocet = false;
    CBoPracMes* m_odlozenyMesic = nullptr;
    quint32 m_pocetOdlozenych = 0;
    std::set<quint16> m_zmeneneMesice;        // months whose change needs later months recomputed
    std::set<quint16> m_zmeneneMesiceUlozene; // the same at the last save
    std::map<qint32, QString> m_importRadky;  // staged import rows applied since the last save
    // Whether an employee of the firm other than `bez` holds the personal number, where the
    // caller knows the holders; empty, the data set is asked.
    std::function<bool(qint32 bez, const QString& osobniCislo)> m_drziteleOsobnichCisel;

    // ==== operations added per area below; keep each area's block together ====

    // ---- addresses and bank connections ----
    using AdresaPos = Adresy::iterator;
    using BankSpojeniPos = BankSpojeni::iterator;
    // Result of the add and change operations: 0 done, 1 to 255 warnings pending in the
    // question queue (nothing changed), 256 and more an error id (nothing changed).
    AdresaPos FindAdresaTrvalaPos();
    CAoAdresa* FindAdresaTrvala();
    qint32 GetAdresaTrvalaId();
    // The temporary address (the person data's `prech_adr`).
    CAoAdresa* FindAdresaOsoby();
    CAoAdresa* GetAdresaOsoby() { return FindAdresaOsoby(); }
    qint32 GetAdresaOsobyId();
    // The address of the pension-insurance record sheet: the temporary address when the person
    // data say so, else the permanent address.
    AdresaPos FindAdresaEldpPos();
    CAoAdresa* GetAdresaEldp();
    qint32 GetAdresaEldpId();
    AdresaPos FindAdresaPos(qint32 adresaId);
    CAoAdresa* GetAdresa(qint32 adresaId);
    CAoAdresa* GetAdresaById(qint32 adresaId);
    AdresaPos FindAdresaOrgPos(qint32 org);
    CAoAdresa* GetAdresaOrg(qint32 org);
    // The address of the year's tax documents: the residence address of the own yearly tax
    // record, else the temporary, else the permanent address; the residence variant skips the
    // temporary address.
    AdresaPos FindAdresaDanPos(const CAoObdobi& obdobi);
    CAoAdresa* GetAdresaDan(const CAoObdobi& obdobi);
    qint32 GetAdresaDanId(const CAoObdobi& obdobi);
    AdresaPos FindAdresaRezidPos(const CAoObdobi& obdobi);
    CAoAdresa* GetAdresaRezid(const CAoObdobi& obdobi);
    qint32 GetAdresaRezidId(const CAoObdobi& obdobi);
    // The address the employee lives at in the period: the residence address that the
    // period's own yearly tax record names, else the permanent address; none without either.
    CAoAdresa* GetAdresaObdobi(const CAoObdobi& obdobi) { return GetAdresaRezid(obdobi); }
    // The first address other than `preskocit` with all parts equal to `vzor`'s.
    AdresaPos FindAdresaShodnaPos(const CAoAdresa& vzor, const CAoAdresa* preskocit = nullptr);
    CAoAdresa* GetAdresaShodna(const CAoAdresa& vzor, const CAoAdresa* preskocit = nullptr);
    qint32 GetAdresaIdPoradi(quint16 poradi) const;
    int AddAdresa(qint32& id, quint16 stat_kod, const QString& obec, const QString& cast_obce,
                  quint16 cisdom_hod, quint8 cisdom_typ, const QString& ulice, quint16 cisor_hod,
                  QChar cisor_pis, const QString& psc, const QString& nazev_posty,
                  bool trv_adr_prac, bool kontrola);
    int SetAdresa(CAoAdresa& adresa, quint16 stat_kod, const QString& obec,
                  const QString& cast_obce, quint16 cisdom_hod, quint8 cisdom_typ,
                  const QString& ulice, quint16 cisor_hod, QChar cisor_pis, const QString& psc,
                  const QString& nazev_posty, bool trv_adr_prac, bool kontrola);
    int RemoveAdresa(AdresaPos pos, bool kontrola);
    int CheckRemoveAdresa(AdresaPos pos);
    // The engine's address check: `ulozena` is the stored entry being changed, null for a new
    // address.
    int CheckAdresa(const CAoAdresa* ulozena, quint16 cisdom_hod, const QString& obec,
                    const QString& ulice, quint16 cisor_hod, QChar cisor_pis, const QString& psc,
                    bool trv_adr_prac);

    BankSpojeniPos FindBankSpojeniPos(qint32 bspojId);
    CAoBankSpojeni* GetBankSpojeni(qint32 bspojId);
    BankSpojeniPos FindBankSpojeniOrgPos(qint32 org);
    CAoBankSpojeni* GetBankSpojeniOrg(qint32 org);
    BankSpojeniPos FindBankSpojeniShodnaPos(const QString& ucet, const QString& ustav,
                                            const QString& varsymb, const QString& konsymb,
                                            const QString& specsymb,
                                            const CAoBankSpojeni* preskocit = nullptr);
    CAoBankSpojeni* GetBankSpojeniShodne(const QString& ucet, const QString& ustav,
                                         const QString& varsymb, const QString& konsymb,
                                         const QString& specsymb,
                                         const CAoBankSpojeni* preskocit = nullptr);
    qint32 GetBankSpojeniIdPoradi(quint16 poradi) const;
    int AddBankSpojeni(qint32& id, const QString& ucet, const QString& ustav,
                       const QString& varsymb, const QString& konsymb, const QString& specsymb,
                       qint32 banka_id, const QString& zkratka_banky, const QString& nazev_banky,
                       const QString& misto_banky, bool kontrola);
    int SetBankSpojeni(CAoBankSpojeni& spojeni, const QString& ucet, const QString& ustav,
                       const QString& varsymb, const QString& konsymb, const QString& specsymb,
                       qint32 banka_id, const QString& zkratka_banky, const QString& nazev_banky,
                       const QString& misto_banky, bool kontrola);
    int RemoveBankSpojeni(BankSpojeniPos pos, bool kontrola);
    // Moves every advance and deduction of the current month paid to the connection
    // `nove.bspoj_id` to a connection of the employee with `nove`'s account and symbols (an
    // equal one of his is reused, else one is added and stored with the employee); the
    // number of items moved.
    int ReplaceBankSpojeni(const CAoBankSpojeni& nove);
    int CheckRemoveBankSpojeni(BankSpojeniPos pos);
    // The bank-connection check; absent texts are not checked. Warnings go to the question
    // queue; the result is the first error, else the number of pending warnings.
    int CheckBankSpojeni(const CAoBankSpojeni* spojeni, bool povinne,
                         const std::optional<QString>& ucet, const std::optional<QString>& ustav,
                         const std::optional<QString>& varsymb,
                         const std::optional<QString>& konsymb,
                         const std::optional<QString>& specsymb, int vysledek);
    // The account-number check alone (warnings to the question queue).
    int CheckCisloUctu(const QString& ucet, int vysledek);
    // The employee texts of a report's info record: names, birth number in both forms, personal
    // number, birth date and the permanent and temporary address on one line each (an address
    // text stays as it was when there is no such address).
    void GetPracovnikInfo(class CAoAutomatPrac& info);
    // Texts 8 to 42 of the mail-merge record: the open employee's, then the relation's and
    // its month's in the engine's month (`obdobi`): the working, end and start dates, the job
    // classification, the kind of work (the job title), the working time, the work load and
    // the amounts; without a month of the relation only the relation record's texts.
    void GetPracovnikPomerInfo(CAoAutomatPrac& info, const CAoPracPomerS& pomer,
                               const CAoObdobi& obdobi);

    // ---- disabled-employee quota ----
    // Category 0 none, 1 disability, 2 severe disability, of the master record's health code,
    // on a day, for a whole month and for any part of a month (insurance registrations of
    // kind 2 override the master record within their validity).
    quint8 GetKategorieOzp() const;
    quint8 GetKategorieOzpDne(const COleDateTime& den) const;
    quint8 GetKategorieOzpObdobi(const CAoObdobi& obdobi) const;
    quint8 GetKategorieOzpCastObdobi(const CAoObdobi& obdobi) const;
    // Adds every relation's stored quota row of the month to the year's totals; the year pass
    // does so from the month up to the month before the current one and marks the range.
    void AddOzpMesicZRadku(const CAoObdobi& obdobi, class CAoStavZpsSum& rok, bool ulozit = true);
    void AddOzpRokZRadku(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool ulozit = true);
    // The same figures computed afresh by the relation months (years before the stored rows):
    // every relation's figures of the month that GetPracMes chooses with the selectors and
    // `dany`, one contribution per group of employees; the year pass walks the past months
    // from the first one available up to the month before the current one, switching the
    // period state to each, and leaves it on the current period.
    void AddOzpMesicVypoctem(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool prvni, bool druhy,
                             CBoPracMes* dany, bool ulozit = true);
    void AddOzpRokVypoctem(const CAoObdobi& obdobi, CAoStavZpsSum& rok, bool ulozit = true);
    // The relation month's quota figures in the month GetPracMes chooses: the key (the daily
    // working time) and, for the days without a disability, of a disability and of a severe
    // disability in turn, a head count and the worked, holiday, obstacle and sickness time;
    // 0 and nothing filled without a month of the relation there.
    quint16 GetOzpHodnotyPomeru(const CAoPracPomerS& pomer, std::array<qint32, 15>& hodnoty,
                                bool prvni, bool druhy, CBoPracMes* dany);
    // ---- relations of the employee ----
    // The open employee's relations (m_pomery, ascending relation number): look-ups, the
    // combined position of all relations against a month or a day, extreme dates, the
    // relation that ended last, the checks and commits of the relation forms, and credited
    // practice carried to another date. Position codes: -2 not yet begun, -1 ended, 0 the whole
    // month, 1 begins in it, 2 ends in it, 3 begins and ends in it; combined, -3 is a gap.

    // Holiday values of the relation form for the relation's row of the current year, in
    // half-days; the options set flags 0x01, 0x04, 0x02, 0x08 (and 0x10 on the holiday page).
    struct PomerDovolena
    {
        qint16 uvsmrok = 0;
        qint16 letosni = 0;
        qint16 letzakl = 0;
        qint16 dletuvaz = 0;
        qint16 jina = 0;
        qint16 lonska = 0;
        // The year's twelfths typed by the clerk (0 to 12), which the computation then keeps;
        // kDvanactinyVypocet gives them back to the computation, kDvanactinyPonechat keeps
        // the row's.
        static constexpr qint16 kDvanactinyPonechat = -1;
        static constexpr qint16 kDvanactinyVypocet = -2;
        qint16 dvanactiny = kDvanactinyPonechat;
        bool volba01 = false;
        bool volba04 = false;
        bool volba02 = false;
        bool volba08 = false;
        bool volba10 = false;
        COleDateTime dovolenaOd = InitDatumNull();
        COleDateTime dovolenaDo = InitDatumNull();
        COleDateTime dodatkovaOd = InitDatumNull();
        COleDateTime dodatkovaDo = InitDatumNull();
    };
    // The pay page: practice typed on it and the salary values written into the relation.
    struct PomerPlat
    {
        quint8 praxe_roku = 0;
        qint16 praxe_dnu = 0;
        quint8 platova_trtyp = 0;
        quint16 platova_trida = 0;
        quint8 platovy_stupen = 0;
        quint16 plzak_kod = 0;
        quint16 tarzv_kod = 0;
    };

    CAoPracPomerS* GetPomer(quint16 cisloPp);
    PomerPos FindPomer(quint16 cisloPp);
    bool IsPomerPos(PomerPos pos) const { return pos != m_pomery.end(); }
    bool IsJedinyPomer(const CAoPracPomerS* pomer = nullptr) const;
    qint32 GetPocetPomeru() const { return qint32(m_pomery.size()); }
    // CAoPracPomerS::SumMesRadky with these arguments summed over every relation, the
    // logically incomplete ones too.
    qint32 SumMesRadkyPomeru(int vyber, quint16 rok, int odMesice, int doMesice) const;

    qint32 GetStavPomeruObdobi(const CAoObdobi& obdobi) const override;
    qint32 GetStavPomeruDne(const COleDateTime& den) const;
    qint32 GetStavEvidObdobi(const CAoObdobi& obdobi) const;
    qint32 GetStavNemPojObdobi(const CAoObdobi& obdobi) const;
    qint32 GetStavZdrPojObdobi(const CAoObdobi& obdobi) const;

    // Among the relations present in the month (position not -2); empty when none is.
    COleDateTime GetPrvniZacatekPomeru(const CAoObdobi& obdobi) const;
    COleDateTime GetPrvniZacatekNemPoj(const CAoObdobi& obdobi) const;
    COleDateTime GetPrvniZacatekDuchPoj(const CAoObdobi& obdobi) const;
    COleDateTime GetPrvniZacatekZdrPoj(const CAoObdobi& obdobi) const;
    // Empty (open) when a present relation is open-ended.
    COleDateTime GetPosledniKonecPomeru(const CAoObdobi& obdobi) const;

    // The relation that ended last: the first open-ended one, else the latest end (the higher
    // number on a tie).
    COleDateTime GetKonecPomeru() const;
    COleDateTime GetZacatekPoslednihoPomeru() const;
    quint8 GetDruhPoslednihoPomeru(const CAoObdobi& obdobi) const;
    void CollectDruhyPoslednichPomeru(const CAoObdobi& obdobi, std::set<quint8>& druhy,
                                      bool jenPosledni) const;

    // True when every relation present in the month passes (also when none is present).
    bool IsPlatZakon7Obdobi(const CAoObdobi& obdobi) const;
    bool IsZapocTrvale80Obdobi(const CAoObdobi& obdobi) const;
    bool IsZapocTrvale100Obdobi(const CAoObdobi& obdobi) const;
    bool IsZapocTrvale200Obdobi(const CAoObdobi& obdobi) const;

    // Relations begun by the period (start period not after it); a non-empty set of numbers
    // restricts them. Empty when none counts.
    COleDateTime GetZacatekPomeruDo() const;
    COleDateTime GetZacatekPomeruObdobi(const CAoObdobi& obdobi) const;
    COleDateTime GetZacatekPomeruObdobiCisla(const CAoObdobi& obdobi,
                                             const std::set<quint16>& cisla) const;
    COleDateTime GetZacatekKoncicihoObdobi(const CAoObdobi& obdobi) const;
    COleDateTime GetZacatekKoncicihoObdobiCisla(const CAoObdobi& obdobi,
                                                const std::set<quint16>& cisla) const;
    COleDateTime GetKonecPomeruObdobi(const CAoObdobi& obdobi) const;
    COleDateTime GetKonecPomeruObdobiCisla(const CAoObdobi& obdobi,
                                           const std::set<quint16>& cisla) const;

    // Stores a copy in number order; an unnumbered record gets the highest number + 1. A
    // number present already adds nothing and gives the present relation.
    PomerPos InsertPomer(const CAoPracPomerS& pomer);
    // Removes the relation of that number; the others keep their numbers.
    void RemovePomer(quint16 cisloPp);

    // ---- checks (0, the number of queued questions, or an error id from 15000) ----
    qint32 GetHlaseni(qint32 index) const;
    bool IsDatumVOknuRoku(const COleDateTime& datum) const;
    // `pomer` is the stored relation (null for a new one); the kinds are only tested for
    // presence (null = missing); null dates are not offered by the form. With `uplny` the
    // required values are checked and the practice normalised in place.
    qint32 CheckPomerDatumy(const CAoPracPomerS* pomer, bool uplny, qint32 predchozi,
                            const quint8* druh, const quint8* druh07, const QString* nazev,
                            const COleDateTime* zacatek, const COleDateTime* konec,
                            const COleDateTime* vypoved, quint8* praxeRoku = nullptr,
                            qint16* praxeDnu = nullptr);
    qint32 CheckPomerDatumyPole(const CAoPracPomerS* pomer, bool uplny, const COleDateTime* zacatek,
                                const COleDateTime* konec);
    // The whole relation form: dates, name and practice from `hodnoty`.
    qint32 CheckPomer(const CAoPracPomerS* pomer, bool uplny, const quint8* druh,
                      const quint8* druh07, CAoPracPomerS& hodnoty);
    qint32 CheckPomerUvazek(const CAoPracPomerS* pomer, bool uplny, qint32 predchozi) const;
    qint32 CheckPomerDovolena(const CAoPracPomerS* pomer, bool uplny, qint32 predchozi) const;
    qint32 CheckPomerPlat(const CAoPracPomerS* pomer, bool uplny, quint8& praxeRoku,
                          qint16& praxeDnu);
    qint32 CheckZruseniPomeru(const CAoPracPomerS& pomer, bool povolitPosledni);
    bool IsPomerBezMinulosti(const CAoPracPomerS& pomer);

    // ---- commits (nothing changes on a non-zero check result) ----
    // A new relation typed in the form (its flag words built); `cisloPp` receives its number.
    qint32 AddPomer(quint16& cisloPp, const CAoPracPomerS& hodnoty, const PomerDovolena& dovolena,
                    bool kontrola);
    // A stored row while the employee is loaded.
    PomerPos AddPomerNacteny(const CAoPracPomerS& radek);
    qint32 UpdatePomer(CAoPracPomerS& pomer, const CAoPracPomerS& hodnoty,
                       const PomerDovolena& dovolena, bool kontrola, bool dokoncit);
    qint32 UpdatePomerDovolena(CAoPracPomerS& pomer, quint16 narokdovol, quint16 narokzakld,
                               quint16 narokdodat, const PomerDovolena& dovolena, bool kontrola);
    qint32 UpdatePomerDovolenaBezKroku(CAoPracPomerS& pomer, quint16 narokdovol, quint16 narokzakld,
                                       quint16 narokdodat, const PomerDovolena& dovolena,
                                       bool kontrola);
    // The pay values written into the relation; with `prepocet` the month is computed again,
    // so that what the month takes from them (the automatic compensation of a public holiday)
    // shows at once.
    qint32 UpdatePomerPlat(CAoPracPomerS& pomer, const PomerPlat& plat, bool prepocet,
                           bool kontrola);
    void AddPomerDoMinulosti(CAoPracPomerS& pomer, const CBoPracMes& mesic);
    qint32 UpdatePomerUvazek(CAoPracPomerS& pomer, qint32 stanPDoba, bool kontrola);
    // Last year's holiday acknowledged and carried over, in the relation's row of the
    // period's year.
    qint32 UpdatePomerDovRok(CAoPracPomerS& pomer, const CAoObdobi& obdobi, qint16 lonsUznana,
                             qint16 lonsPreved);
    void SetKrokDovolenaHotova();
    qint32 DeletePomer(CAoPracPomerS* pomer, bool prepocet, bool kontrolaZruseni,
                       bool kontrolaPosledni);
    void OdeberPolozkyKonceMesice(CBoPracMes& mesic, const CAoPracPomerS& pomer);

    // ---- credited practice ----
    bool GetDatumZapoctuRoku(quint16 rok, COleDateTime& datum) const;
    // With `preskocit`, relations with holiday flag 0x01 are passed over.
    bool NajdiIntervalZamestnani(const COleDateTime& od, const COleDateTime& do_,
                                 COleDateTime& zacatek, COleDateTime& konec,
                                 bool preskocit = false) const;
    void PrenesPraxi(const COleDateTime& od, int roky, int dny, const COleDateTime& do_,
                     int& rokyDo, int& dnyDo) const;
    bool GetPraxeKKonciPomeru(PomerPos pos, int& roky, int& dny) const;
    // A counted length of service (years and days as of `datum`) carried to the year `rok`: to
    // the end of the employment in that year, or to 31 December while the employment goes on;
    // unchanged when the employment ended before that year or no employee is open. An invalid
    // `datum` counts nothing: the out date is invalid.
    void GetZapocetLet(quint16 rok, const COleDateTime& datum, int roky, int dny,
                       COleDateTime& datumDo, int& rokyDo, int& dnyDo) const;
    // Rebuilds the relations' disabled-persons statistics rows month by month from the first
    // available past month of `od`..`do_` through the period in use, then returns to `navrat`
    // (also the stand-in for an invalid `od` or `do_`). The progress window, when given, gets
    // the number of months and one line and step per month.
    void PrepocetOzp(CDaoProgress* progress, CAoObdobi od, CAoObdobi do_, const CAoObdobi& navrat);
    // Practice counted to `datum` carried forward to the end of the employment in `rok`: its
    // last relation's end in that year (or before it), else 31 December. Without relations, with
    // an empty `datum`, or when that end is not after `datum`, the outputs are the inputs.
    void GetPraxeKonecRoku(quint16 rok, const COleDateTime& datum, quint8 roky, qint16 dny,
                           COleDateTime& datumDo, quint8& rokyDo, qint16& dnyDo) const;
    // ---- relation record and master record ----
    // The birth-number text of the open employee.
    QString FormatRodneCislo() const { return m_pracovnik.GetRodneCisloText(); }
    // False for the citizenship codes 512 (none entered) and 513 (the Czech Republic, the
    // first country of the list), true for every other.
    static bool IsRodneCisloObcan(quint16 obcan_kod)
    {
        return obcan_kod != 512 && obcan_kod != 513;
    }
    // ---- past months and month editing ----
    // The engine's own steps that computing a month runs; the quiet recomputation that
    // follows a change made through the engine uses them.
    CBoMzdyStrojKroky* GetKrokyVypoctu() const { return m_vlastniKroky.get(); }
    // Computes the month as a clerk's change does (not quietly, unlike the pay run); the
    // computation's result. While deferred, the month is only noted and 0 is the result.
    qint32 PrepocitatMesic(CBoPracMes& mesic);
    // A run of changes of which a later one recomputes the same month anyway (an import's
    // records of one employee) has the recomputations it asks for noted instead of run: the
    // next recomputation of the noted month covers the note, DokoncitOdlozenyPrepocet runs it.
    void SetOdlozenyPrepocet(bool odlozit) { m_odlozitPrepocet = odlozit; }
    bool IsPrepocetOdlozen() const { return m_odlozenyMesic != nullptr; }
    // How many recomputations have been noted so far: a change that asked for one raises it.
    quint32 GetPocetOdlozenych() const { return m_pocetOdlozenych; }
    bool IsPrepocetOdlozenMesic(const CBoPracMes& mesic) const { return m_odlozenyMesic == &mesic; }
    void DokoncitOdlozenyPrepocet();
    // The clerk's absence items of the month split again into their intervals, then the month
    // computed (`RozdelitNepritomnosti`); nothing without steps.
    void RozdelitNepritomnosti(CBoPracMes& mesic);
    // One absence item of the relation month split into its intervals under the rules of 2009
    // (only an item the clerk entered), then the month computed; the computation's result, 0
    // and nothing done without steps.
    qint32 RozdelitNepritomnost09(CBoPomerMes& pomer, CBoNeprS& neprit, CBoPracMes& mesic);

    // Past months. The cache holds earlier months of the open employee by period key; a month
    // is read from the data-access object once per open employee.
    CBoPracMes* FindCacheMes(const CAoObdobi& obdobi);
    CBoPracMes& CreateCacheMes(const CAoObdobi& obdobi, qint32 souhrnny);
    // False for the current period or a later one, one before the first period of the data,
    // and a month in which the employee has no relation; else the month is copied into `cil`.
    // Reading a month also reads the following uncached months up to the current period.
    bool LoadPracMes(CBoPracMes& cil, const CAoObdobi& obdobi);
    // The cached month LoadPracMes copies, read as it reads it, its lists built; else null.
    const CBoPracMes* NactiCacheMes(const CAoObdobi& obdobi);
    // Leaves in `prace` the month of `zaklad`'s period, prepared unless told not to, and in
    // `pomocny` (where given) the last of the later months whose changes it took.
    void SestavHistorii(CBoPracMes& zaklad, CBoPracMes& prace, CBoPracMes* pomocny = nullptr,
                        bool pripravit = true);
    // The month of the period into `cil` as SestavHistorii leaves it, without the scratch
    // month; false (`cil` as it was) when LoadPracMes cannot have the month.
    bool LoadHistorii(CBoPracMes& cil, const CAoObdobi& obdobi);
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
    // `od`: the first month of the walk in place of the window's first month.
    void PrepocetMinulost(CDaoProgress* progress, bool prvni, const CAoObdobi* od = nullptr);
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
    // A new unnumbered item of the employee's month (tax, insurance and assignment items,
    // advances, deductions) is refused with kChybaPolozekPracovnika when its origin and code
    // already hold the last sequence number a byte can carry; AddMzda and AddSrazka ask it
    // before they insert anything.
    static constexpr qint32 kChybaPolozekPracovnika = 48390;
    qint32 CheckCisloPolozky(const CBoMzdaS& polozka, CBoPracMes* mesic = nullptr);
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

    // The engine's own calculation steps.
    std::unique_ptr<CBoMzdyStrojKroky> m_vlastniKroky;
    // ---- tax records: yearly and monthly tax records, family members, annual settlement ----
    using DanRokPos = DanRoky::iterator;
    using PrijemMesPos = PrijmyMes::iterator;
    using RodinaPos = Rodina::iterator;

    // Computes the employee month that GetPracMes chooses (or `dany`) with the engine's steps.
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

    // ---- social security office and insured person's number (item 6101) ----
    // The insured person's number kept in the item 6101 of the month GetPracMes chooses with
    // the two arguments; empty when the month or its item is missing.
    void GetCisloPojistence(QString& cislo, bool prvni = false, CBoPracMes* dany = nullptr);
    // Writes the office and the number (its first 10 characters) into the item 6101 of the
    // month GetPracMes chooses. False, with nothing written, without that month or item.
    bool SetZarazeniUcet(const QString& cislo, qint32 urad);
    // The same as a step of the guided new-employee sequence: a write moves the step state 4
    // to 5.
    bool SetZarazeniUcetKrok(const QString& cislo, qint32 urad);

    // ---- health insurer (items 6100) ----
    // Rewrites the current insurer of the month GetPracMes chooses; with `prepocet` the month
    // is computed again; the guided sequence's step state moves from 3 to 4 and from 63 to 64.
    // False, with nothing written, without the month or its insurer item.
    bool SetZdravPoj(qint32 pojistovna, const QString& cislo, bool cizinec, bool prepocet);
    // Records, updates or cancels a change of insurer in that month (CBoPracMes::SetZmenaZdrPoj);
    // with `prepocet` the month is computed again after a write, and the step state moves as
    // above.
    bool SetZdravPojZmena(qint32 pojistovna, const QString& cislo, bool cizinec, bool tentoMesic,
                          bool prepocet);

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
    // The header of a declaration needs its record (15985).
    int CheckProhlaseni(DanRokPos pos) const;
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
    // A declared child's months in the annual settlement: the declaration's months, and every
    // month before the first of them at whose start the child met the conditions by its family
    // record.
    qint32 GetMesiceDiteteZuctovani(const CAoProhlaseniPolozka& polozka, quint16 rok);
    // The month of the earliest start among the relations; the current period without one.
    CAoObdobi GetObdobiNastupu() const;

    // The annual settlement of advances of the year; with a month its items 3045 to 3096 are
    // written into it. The overpayment: negative beyond a refund of 50 crowns, else 0.
    qint32 ComputeRocniZuctovani(quint16 rok, CBoRocniZuctovani& vystup,
                                 CBoPracMes* mesic = nullptr);

    // Declaration items of the yearly records (and of the settlement record of a year).
    // The check of an item of a yearly record refuses a record that is not there (15985), a
    // month value its code does not know or bits above the past-month mark (15986), an item
    // of a child, a study or a mortgage without the family member of that kind (15987), and
    // a second declaration or a second item of the same member (15988). Removing the
    // declaration itself is refused (15989).
    int CheckRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka* polozka, int priznak,
                          quint16 kod, qint16& cislo_prisl, qint32& obdobi);
    int CheckDeleteRocniPolozka(DanRokPos pos, const CAoProhlaseniPolozka& polozka);
    // A new unnumbered item of a code that already holds number 255 in the record is refused
    // with kChybaPolozekProhlaseni, with or without `kontrola`, and nothing is stored.
    static constexpr int kChybaPolozekProhlaseni = 48393;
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
    // ---- insurance and the tax pass ----
    // The financial-overview sum (CBoPomerMes::SumaHodnotFin, with the period state's
    // catalogue) of every relation of the open employee in the month GetPracMes chooses; a
    // relation without a month there adds 0, and so does a missing month.
    qint64 SumaHodnotFin(bool prvni = false, CBoPracMes* dany = nullptr, bool druhy = false);
    // ---- health-insurer notices ----
    // The notice list m_hlaseni is kept in number order (number 0 last).
    // The first notice in number order with the number (any when 0) and the period key (any
    // when 0); null when none.
    CAoHlaseniZPS* FindReport(quint16 mesic, quint8 cislo);
    // Adds a copy in number order; an unnumbered notice takes the highest number + 1 (the
    // lowest free number of its month once 255 is used). Returns the notice in the list.
    CAoHlaseniZPS& AddReport(const CAoHlaseniZPS& hlaseni);
    // Removes the notice FindReport gives for the key and number and recomputes the month
    // (GetPracMes); nothing when there is none. The check (`kontrola`) finds no reason to keep
    // a notice, so the answer is always 0.
    int DeleteReport(quint16 mesic, quint8 cislo, bool kontrola);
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
    // The string-table format with the employee id, the name and the chosen month's
    // department name.
    QString FormatPracovnik(int formatId) override;
    // The id, the name's parts and the department's name taken now; the text is made from them
    // when it is called.
    std::function<QString()> ZpravaPracovnika(int formatId) override;
    // One message per deduction of the month that could not be taken in full, naming the open
    // employee and the deduction, with what it asked for and what it took or what was left.
    QStringList FormatNesrazeneSrazky(const CBoPracMes& mesic) const;

    // Result codes of opening.
    static constexpr int kChybaZamceno = 15492;
    static constexpr int kChybaObdobi = 15030;
    static constexpr int kChybaMinulost = 15020;
    static constexpr qint32 kDotazZrusit = 10005;
    // 0, kChybaZamceno (the lock is another user's; the id is kept in m_odmitnutyPracovnik) or
    // kChybaObdobi.
    int OpenPracovnik(qint32 pracovnik, bool jenProCteni = false) override;
    // As OpenPracovnik for work, for the one employee the clerk opens in his forms: between the
    // two closings an employee whose month has moved on (the month after the current period)
    // is opened in that month, the period state being one month ahead until he is let go
    // (IsObdobiPosunuto). Every other open keeps the firm's month.
    int OpenPracovnikUrednika(qint32 pracovnik);
    // Writes what differs from the reference copies in one transaction scope. False when
    // nothing was saved: the period state or the open employee is read-only, no employee is
    // open, the state code does not allow saving, or a new employee got no id (state 52).
    // A database failure rolls the whole save back, restores the open employee as it was
    // before the save and reaches the caller.
    bool SavePracovnik(qint32 davka = 0, bool bezPredUlozeni = false);
    // Saves the open employee and, saved, closes it at once (ResetPracovnik), as an import does
    // with each employee: the id it was saved under, or 0 when nothing was saved (the employee
    // stays open).
    qint32 UlozitAZavrit();
    // Releases the lock and clears the engine without saving.
    void ResetPracovnik();
    int CanDeletePracovnik();
    int DeletePracovnik();
    // Starts a new employee: id -1, open, state 1 of the guided sequence.
    void NovyPracovnik();
    // As NovyPracovnik, for the one employee the clerk enters through the employee form:
    // between the two closings one of a group-1 department is entered one month ahead
    // (InsertPracovnik). Imports and other runs start theirs with NovyPracovnik and stay in
    // the firm's current month.
    void NovyPracovnikUrednika();
    // The period state's current period is moved one month ahead for the open employee.
    bool IsObdobiPosunuto() const { return m_posun.has_value(); }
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
    // The FKSP base of an employee month: the relation months' bases of the relations that
    // reach into the period (CBoPomerMes::GetZakladFksp); 0 outside months 1 to 12 of a year
    // after 1990.
    qint32 GetFkspZaklad(const CBoPracMes& mesic, const CAoObdobi& obdobi) const;

    // ---- relation-month access, list look-ups and income rows ----
    // Working-time funds of a relation month in the month GetPracMes chooses, the relation
    // given by its position in the relation list or by its record: the regime fund, the agreed
    // fund and the shift calendar's fund (minutes and days), and the agreed minutes of one
    // date. Without the relation month (also for the list's end) every figure is 0.
    void GetPomerFondRezimuIt(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni = false,
                              CBoPracMes* dany = nullptr);
    // The days worked of the relation month in the month GetPracMes chooses; 0 without it.
    qint16 GetPomerOdpracovaneDny(PomerPos pomer, bool prvni = false, CBoPracMes* dany = nullptr);
    void GetPomerFondRezimu(const CAoPracPomerS& pomer, qint32& minuty, quint8& dny,
                            bool prvni = false, CBoPracMes* dany = nullptr);
    void GetPomerFondUvazku(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni = false,
                            CBoPracMes* dany = nullptr);
    qint32 GetPomerMinutyDne(PomerPos pomer, const COleDateTime& den, bool prvni = false,
                             CBoPracMes* dany = nullptr);
    void GetPomerFondKalendareIt(PomerPos pomer, qint32& minuty, quint8& dny, bool prvni = false,
                                 CBoPracMes* dany = nullptr);
    void GetPomerFondKalendare(const CAoPracPomerS& pomer, qint32& minuty, quint8& dny,
                               bool prvni = false, CBoPracMes* dany = nullptr);
    // The shift-calendar records of a relation month, by kind and number (kind 0, number 1 is
    // the shift calendar), in the month GetPracMes chooses; the relation is given by its
    // number, and a month without a month of that relation is left as it is. A setter replaces
    // the values of the record of that kind and number or adds one; `dalsi` keeps the record
    // out of the table.
    void SetPomerKalendarDruh(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                              const quint16* minutyCyklu, quint16 minutySmeny, quint8 posunCyklu,
                              const quint16* minutyDnu, quint8 druh, quint16 cislo, bool dalsi,
                              bool prvni = false, CBoPracMes* dany = nullptr);
    void SetPomerKalendar(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                          const quint16* minutyCyklu, quint16 minutySmeny, quint8 posunCyklu,
                          const quint16* minutyDnu, quint8 druh, bool dalsi, bool prvni = false,
                          CBoPracMes* dany = nullptr);
    void SetPomerKalendar2(quint16 cisloPp, bool vazanyNaDny, quint8 delkaCyklu,
                           const quint16* minutyCyklu, quint16 minutySmeny, quint8 posunCyklu,
                           const quint16* minutyDnu, quint8 druh, bool prvni = false,
                           CBoPracMes* dany = nullptr);
    void RemovePomerKalendarDruh(quint16 cisloPp, quint8 druh, quint16 cislo, bool prvni = false,
                                 CBoPracMes* dany = nullptr);
    void RemovePomerKalendar(quint16 cisloPp, quint8 druh, bool prvni = false,
                             CBoPracMes* dany = nullptr);
    void RemovePomerKalendar2(quint16 cisloPp, quint8 druh, bool prvni = false,
                              CBoPracMes* dany = nullptr);

    // Searches of the keyed lists: from `od` on, the first record whose key (`klic` of the
    // record) equals the given key, or whose month key lies in the year; the list's end when
    // none.
    template <class Seznam, class Klic>
    static typename Seznam::iterator FindPodleKlice(Seznam& seznam, typename Seznam::iterator od,
                                                    quint16 hledany, Klic klic)
    {
        for (; od != seznam.end(); ++od) {
            if (quint16(klic(*od)) == hledany)
                return od;
        }
        return od;
    }
    template <class Seznam, class Klic>
    static typename Seznam::iterator FindPodleRoku(Seznam& seznam, typename Seznam::iterator od,
                                                   quint16 rok, Klic klic)
    {
        for (; od != seznam.end(); ++od) {
            if (quint16(klic(*od)) / 100 + 2000 == rok)
                return od;
        }
        return od;
    }
    // Removes the record at the position (the save writes the removal) and returns the one
    // after it; the end position removes nothing.
    template <class Seznam>
    static typename Seznam::iterator OdeberNaPozici(Seznam& seznam, typename Seznam::iterator pos)
    {
        return pos == seznam.end() ? pos : seznam.erase(pos);
    }
    // The open employee's state-social-support income rows: by month key, by year, and the
    // first row of a quarter (1 to 4) of a year.
    PrijmySSP::iterator FindPrijmySSP(quint16 mesic);
    PrijmySSP::iterator FindPrijmySSPRok(quint16 rok);
    PrijmySSP::iterator FindPrijmySSPCtvrtleti(quint16 rok, int ctvrtleti);
    // ---- engine services for the forms ----
    // Results follow the forms' convention: 0 done, 1 to 255 the number of questions now
    // pending in m_varovani (nothing changed when the caller validated), 15000 and more an
    // error id (nothing changed).

    // Question lists: m_varovani holds the pending questions, m_varovani2 the ones the user
    // confirmed (ids 10000 to 14998 only). Both live while the employee stays open.
    qint32 PridejVarovani(qint32 id);
    bool IsVarovaniCeka(qint32 id) const;
    void ClearVarovani();
    void ClearPotvrzenaVarovani();
    int PridejPotvrzeneVarovani(qint32 kod);
    int IsVarovaniPotvrzeno(qint32 kod) const;
    // Reads the stored tax and month rows (DAN) of the month again into its lists.
    void NactiDanAktualni();
    void NactiDanMesic(CBoPracMes& mesic);

    // Wage items of a relation month (chosen by GetPracMes with `mesic` as the given month).
    // Of the values only the rate and the four cost objects are checked; a value not given
    // (an empty optional) is not checked.
    struct MzdaKontrola
    {
        std::optional<qint32> sazba;
        std::optional<quint32> cislo_zdroj;
        std::optional<qint32> cislo_stred;
        std::optional<qint32> cislo_cinnost;
        std::optional<quint32> cislo_zakazka;
        static MzdaKontrola Vse(const CBoMzdaS& hodnoty);
    };
    bool HasPomerPolozka(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo);
    bool HasPracPolozka(quint8 odkud, quint16 kod, quint8 cislo);
    // `stara`: the item being changed, null for a new one.
    qint32 CheckMzda(const CAoPracPomerS& pomer, const CBoMzdaS* stara, const MzdaKontrola& hodnoty,
                     quint16 kod, CBoPracMes* mesic = nullptr);
    qint32 CheckMzdaDelete(const CAoPracPomerS& pomer, const CBoMzdaS& polozka,
                           CBoPracMes* mesic = nullptr);
    // A stored row while the month is read: no check, no leave effect, no recomputation.
    void LoadPomerMzda(quint16 cisloPp, const CBoMzdaS& polozka, CBoPracMes* mesic = nullptr);
    // `polozka` carries the values, code, origin, object number and sequence number. A new
    // unnumbered item is refused with kChybaPolozekKodu when its origin and code already hold
    // the last sequence number a byte can carry.
    static constexpr qint32 kChybaPolozekKodu = 48340;
    qint32 InsertMzdaPomeru(const CAoPracPomerS& pomer, const CBoMzdaS& polozka, CBoPracMes* mesic,
                            bool prepocet, bool kontrola);
    // The item takes the values (amount to job order) and the object number of `hodnoty`.
    qint32 UpdateMzda(const CAoPracPomerS& pomer, CBoMzdaS& polozka, const CBoMzdaS& hodnoty,
                      CBoPracMes* mesic, bool prepocet, bool kontrola);
    qint32 DeleteMzda(const CAoPracPomerS& pomer, const CBoMzdaS& polozka, CBoPracMes* mesic,
                      bool prepocet, bool kontrola);
    qint32 DeleteMzdaKlic(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo, bool kontrola);
    // Holiday paid out (a count of half-days, 2600 or as other personal costs 2910) or, for a
    // negative count, returned (2601 or 2911, priced at the relation's average) in the
    // relation's month; the month's computation pays the paid-out days at the average. A past
    // month, or a relation without a month there, changes nothing.
    qint32 AddDovolenaPropl(quint16 cisloPp, qint16 pocet, bool prepocet,
                            CBoPracMes* mesic = nullptr);

    // Working time of a relation month (item 6000 and its shift calendar).
    qint32 CheckZmenaUvazku(const CAoPracPomerS& pomer);
    struct UvazekKontrola
    {
        std::optional<quint8> druh;       // working-time kind
        std::optional<qint32> rezim;      // regime daily minutes
        std::optional<qint32> uvazek;     // agreed daily minutes
        std::optional<quint8> odmenovani; // remuneration kind
        std::optional<quint8> delkaTurnusu;
        std::optional<std::array<quint16, 28>> cyklus;
        std::optional<quint16> pevnaSmena;
        std::optional<quint8> zacatekTurnusu;
        std::optional<std::array<quint16, 31>> dny;
    };
    qint32 CheckUvazek(const CAoPracPomerS& pomer, bool povinne, const UvazekKontrola& hodnoty,
                       CBoPracMes* mesic = nullptr);
    struct UvazekHodnoty
    {
        quint8 druh = 0;
        qint32 rezim = 480;
        qint32 uvazek = 480;
        quint8 odmenovani = 0;
        quint8 dovolena = 0; // holiday options
        quint32 cislo_zdroj = 0;
        qint32 cislo_stred = 0;
        qint32 cislo_cinnost = 0;
        quint32 cislo_zakazka = 0;
        bool vazanyNaDny = false; // the calendar flag
        quint8 delkaTurnusu = 0;
        std::array<quint16, 28> cyklus{};
        quint16 pevnaSmena = 0;
        quint8 zacatekTurnusu = 0;
        std::array<quint16, 31> dny{};
    };
    qint32 SetUvazek(const CAoPracPomerS& pomer, const UvazekHodnoty& hodnoty, CBoPracMes* mesic,
                     bool prepocet, bool kontrola);
    qint32 SetUvazekNaklady(PomerPos pomer, quint32 zdroj, qint32 stred, qint32 cinnost,
                            quint32 zakazka, CBoPracMes* mesic, bool prepocet, bool kontrola);
    qint32 SetUvazekNakladyVse(quint32 zdroj, qint32 stred, qint32 cinnost, quint32 zakazka,
                               CBoPracMes* mesic, bool prepocet, bool kontrola);
    qint32 SetRozsahPedagog(const CAoPracPomerS& pomer, double procenta, CBoPracMes* mesic,
                            bool prepocet);
    // The month's day minutes (weekdays `minuty`, weekends 0) and its number of days; the
    // first seven days also into `tyden` when given.
    static void FillTydenUvazku(const CAoObdobi& obdobi, quint16 minuty, quint8& pocetDnu,
                                std::array<quint16, 31>& dny, std::array<quint16, 28>* tyden);
    // The default item 6000 of the relation with the participation bits of its flags word.
    static CBoMzdaS MakeUvazekVychozi(const CAoPracPomerS& pomer, qint32 rezim, qint32 uvazek,
                                      qint32 pocjed, quint32 zdroj, qint32 stred, qint32 cinnost,
                                      quint32 zakazka);

    // Working time carried back: a relation entered now that began earlier gets its item 6000
    // with the shift calendar, and the employee the assignments 6100 and 6101, in each earlier
    // month of the 12-month window that lacks them, down to `dolni` when given; each month so
    // filled is computed and recorded as corrections in the current month.
    void FillMinuleUvazky(const CAoObdobi& od, PomerPos pomer, const CAoObdobi* dolni = nullptr);
    void FillMinuleUvazkyPomer(const CAoObdobi& od, quint16 cisloPp,
                               const CAoObdobi* dolni = nullptr);
    void FillMinuleUvazkyVse(const CAoObdobi& od, const CAoObdobi* dolni = nullptr);
    // The source copies (a calendar made from a plain daily value is not carried) and the
    // source month's period.
    ZarazeniPolozky GetZdrojUvazku(const CAoObdobi& od, const CAoPracPomerS& pomer,
                                   CAoObdobi& zdroj);
    // Fills the month; true when its relation month has item 6000 afterwards.
    bool FillMinulyUvazek(const CAoObdobi& mesic, const CAoObdobi& zdroj,
                          const CAoPracPomerS& pomer, const ZarazeniPolozky& polozky);

    // The open employee's master data.
    qint32 CheckRodneCislo(const QString& rodneCislo, const COleDateTime* datumNarozeni,
                           bool nemaRodCis, qint32 vysledek);
    struct PracovnikKontrola
    {
        std::optional<QString> osobni_cislo;
        std::optional<QString> rodne_cislo;
        std::optional<COleDateTime> datum_narozeni;
        std::optional<quint8> pohlavi;
        bool nema_rodcis = false;
        std::optional<QString> rodne_prijmeni;
        std::optional<QString> prijmeni;
        std::optional<QString> jmeno;
        COleDateTime duchod_nar = InitDatumNull(); // pension entitlement
        COleDateTime duchod_pob = InitDatumNull(); // pension receipt
        std::optional<qint32> stav;
        std::optional<qint32> utvar; // department
        static PracovnikKontrola Z(const CAoPracovnik& pracovnik, qint32 stav, qint32 utvar);
    };
    qint32 CheckPracovnik(bool povinne, const PracovnikKontrola& hodnoty);
    // An import, inside its transaction, knows who holds each personal number: it answers the
    // check's question of another holder without a select per employee. Empty, the select runs.
    void SetDrziteleOsobnichCisel(std::function<bool(qint32 bez, const QString& osobniCislo)> dotaz)
    {
        m_drziteleOsobnichCisel = std::move(dotaz);
    }
    qint32 CheckOsobniUdaje(const QString& rodneCislo, const COleDateTime& datumNarozeni,
                            quint8 pohlavi, bool nemaRodCis);
    qint32 CheckZapocet(bool povinne, const COleDateTime* datum, const quint8* roky,
                        const qint16* dny);
    // `stav` is the status the form checks (not part of the master record).
    qint32 InsertPracovnik(bool kontrola, const CAoPracovnik& hodnoty, qint32 stav,
                           quint16 obdobiKod, qint32 utvar, quint32 zdroj, qint32 stred,
                           qint32 cinnost, quint32 zakazka);
    qint32 UpdatePracovnik(bool kontrola, const CAoPracovnik& hodnoty, qint32 stav, qint32 utvar,
                           quint32 zdroj, qint32 stred, qint32 cinnost, quint32 zakazka);
    // How a hand-over to another clerk rewrites the month's department assignment.
    enum class Predani
    {
        Okamzite,      // both departments become the target, whatever the month held
        SdileneSkup1,  // the month's first department becomes the target, the month is marked
        SdileneOstatni // the month's second department becomes the target
    };
    // Rewrites the open employee's department assignment of the month for a hand-over; the
    // group-1 mark follows the second department.
    void HandOverPracovnik(qint32 cilUtvar, Predani rezim);
    qint32 SetZapocet(const COleDateTime& datum, quint8 roky, qint16 dny, bool kontrola);
    qint32 ResetPracovnikId();
    // For a new employee entered one month ahead: his month before the current period gets the
    // department, accounting and working-time items (with the calendars) of the relation at
    // `pomer`, written as that month's rows; nothing without the shift or the relation.
    void SaveNovyPredMes(const CAoObdobi& obdobi, PomerPos pomer);

    // User-indicator values of the open employee by month: the working data and the reference
    // copy as read. The indicator definitions are not kept here: the start period of the
    // indicators (not valid while they are not in use) is set by their owner.
    using UUData = std::map<quint16, CAoUUMesData>;
    void SetUUObdobiOd(const CAoObdobi& obdobi) { m_uuObdobiOd = obdobi; }
    bool IsUUPouzito() const;
    void LoadUUMesic(quint16 mesic);
    void PrepareUUMesic(quint16 mesic);
    void SaveUUData();
    void SetUUPrepocet(bool potlacit);
    // The month from which the indicators are to be recomputed; not valid when none is due.
    const CAoObdobi& GetUUPrepocetOd() const { return m_uuPrepocetOd; }
    // Computes the open employee's indicator values from the month on into the working data;
    // handed in by the indicator holder while it has its sources, empty otherwise.
    using UUPrepocet = std::function<void(const CAoObdobi& od)>;
    void SetUUPrepocetOd(UUPrepocet prepocet) { m_uuPrepocet = std::move(prepocet); }
    // After a save: the values from the month the save marked are computed again and stored;
    // nothing when no month is marked or the holder handed in no computation.
    void RunUUPrepocet();
    void ClearUUData(int strana);
    CAoUUMesData* GetUUMesData(quint16 mesic);
    CBoUUKodHodnota* GetUUPomerData(quint16 mesic, quint16 cisloPp);
    UUData m_uuData;
    UUData m_uuDataRef;
    // The months of the employee closed last, never read: the next one's months are built in
    // their nodes instead of nodes allocated anew, as every month of every employee opened
    // passes LoadUUMesic.
    UUData m_uuVolne;
    UUData m_uuVolneRef;
    CAoObdobi m_uuObdobiOd;
    CAoObdobi m_uuPrepocetOd;
    UUPrepocet m_uuPrepocet;
    // ---- carry-over into the following month and the merge of later corrections ----
    // Steps of the month end for one relation: `zdroj` is the month as stored before the pay
    // run computed it, the target is the current month (already given the following period).
    // `stav` is the relation's position against the target's period (-2 not yet begun, -1
    // ended, 0 to 3 present). Items are added as new own items without checks or computing.
    // The leave counters of the month posted into the yearly rows, the credited practice
    // grown by the relation's days in the target month, and in January the year's rows
    // closed and opened.
    void PrevodDovolene(CBoPracMes& zdroj, PomerPos pomer, qint32 stav);
    // The marked own wage items (1xxx) and absence-compensation items (2xxx), amounts cleared.
    void PrevodMezd(CBoPracMes& zdroj, PomerPos pomer);
    void PrevodNahrad(CBoPracMes& zdroj, PomerPos pomer);
    // The year's day counter `kod` (6063): the items of the source year summed half by half
    // into one item of the target year; nothing in January.
    void PrevodSouctu(CBoPracMes& zdroj, CBoPracMes& cil, PomerPos pomer,
                      CBoPracMes::Pomery::iterator pomerZdroj, quint16 kod);
    // The marked assessment-base items and, outside 2008, the insurance overpayments still
    // open after the source month as items 3017, 3020 and 3026 of the relation.
    void PrevodPojistneho(CBoPracMes& zdroj, PomerPos pomer, qint32 stav);
    // In 2008 the same overpayments over the whole employee, as the employee's items.
    void PreplatkyPojistneho2008(CBoPracMes& zdroj);
    // The marked parameter items 6000 to 6003, 6020 to 6023 and 6030 of the relation; the
    // average of a new reference period is left to the target month's computation.
    void PrevodParametru(CBoPracMes& zdroj, PomerPos pomer);
    // The shift rota of the relation continued into the target month from the day its next
    // cycle begins.
    void PrevodRozvrhu(CBoPracMes& zdroj, PomerPos pomer);
    // Folds the correction items of `zdroj` whose origin is the month number of `cil` into
    // `cil` (a later month's corrections into a past month); with `vyprazdnit` the source is
    // emptied afterwards. The list forms work on one ordered list each. The merge rule of a
    // wage item follows the method of its component in the catalogue of the context of `cil`,
    // which the list form is handed (`kontext`, the target month's; null: no methods).
    void ZapoctiRozdily(CBoPracMes& cil, CBoPracMes& zdroj, bool vyprazdnit);
    // False when no list of `zdroj` can hold an item of the month: ZapoctiRozdily then adds
    // nothing to a month of that month.
    static bool MaRozdily(const CBoPracMes& zdroj, quint8 mesic);
    static void ZapoctiRozdilyMzdy(const CBoMesicKontext* kontext, std::list<CBoMzdaS>& cil,
                                   const std::list<CBoMzdaS>& zdroj, quint8 mesic);
    static void ZapoctiRozdilyNepr(std::list<CBoNeprS>& cil, const std::list<CBoNeprS>& zdroj,
                                   quint8 mesic);
    // ---- pay run of one employee and the month-end carry-over ----
    // Closes the current month B of the open employee: computes it, stores its income rows,
    // carries what continues into the month C after it, computes C, writes the reminders into
    // the message list of the computation and saves both months in one transaction, then
    // closes the employee. 1 when done; 0 when anything failed: then nothing of the employee
    // was saved, the period state shows B again, the employee is closed without saving and
    // `chyba` (when given) tells why. The end of the program after a database error is passed
    // on after the same restoring.
    int ZpracujPracovnika(struct CBoVyuctovaniPracovnika& vystup, QString* chyba = nullptr);
    // The chain that fills the current month (period C) from the source month S (month B as it
    // was before the pay run's computation) and the result R (month B as computed).
    void PrevodDoDalsihoMesice(CBoPracMes& zdroj, const CBoPracMes& vysledek);
    void PrevodZarazeni(const CBoPracMes& zdroj);
    void PrevodPolozek6xxx(const CBoPracMes& zdroj);
    void PrevodDanovychPolozek(const CBoPracMes& zdroj);
    void PrepocetZapoctuPraxe();
    void PrevodRocnihoRadku(const CBoPracMes& zdroj, qint32 stavPomeru);
    void HlaseniKonceOdpoctu(const CAoObdobi& obdobi);
    void PrevodZaloh(const CBoPracMes& zdroj, qint32 stavPomeru);
    void PrevodPreplatku(const CBoPracMes& zdroj, const CBoPracMes& vysledek);
    void PrevodSrazek(const CBoPracMes& zdroj, const CBoPracMes& vysledek, qint32 stavPomeru);
    // The taxable-income row of the month (PRIJMY_MES) and the yearly row's upkeep; `minulost`
    // for a past month rebuilt outside the pay run.
    void UlozPrijmyMes(const CBoPracMes& mesic, bool minulost);
    // Rebuilds the taxable-income rows of the months from `od` (by default January of the
    // current year, of the last year in January, or the later start of the 12-month window)
    // to the month before the current one from the months as they stand; saves the employee.
    void ObnovPrijmyRoku(const std::optional<CAoObdobi>& od = std::nullopt);
    // Adds the month's figures for state social support to the open employee's row of the
    // month (PRIJMY_SSP), made in key order when missing; a month without figures adds
    // nothing. Twice for one month doubles the row. The flag is not used.
    void PridejPrijmySSP(const CBoPracMes& mesic, bool minulost);
    // Rebuilds the state-social-support rows quarter by quarter from the first month of a
    // quarter at or after `od` (by default the start of the 12-month window; the firm's start
    // period ends the search) to the month before the current one; saves the employee.
    void ObnovPrijmySSP(const std::optional<CAoObdobi>& od = std::nullopt);
    // Further steps of the chain, run after the relation steps for each relation (source S,
    // result R, the relation's state in month C) and after the chain's last steps; empty
    // unless a caller sets them.
    using PrevodPomeru = std::function<void(CBoMzdyStroj&, CAoPracPomerS&, CBoPracMes& zdroj,
                                            const CBoPracMes& vysledek, qint8 stavPomeru)>;
    void SetPrevodPomeru(PrevodPomeru prevod) { m_prevodPomeru = std::move(prevod); }
    PrevodPomeru m_prevodPomeru;
    // The further step after the chain's last steps.
    using PrevodKonec =
        std::function<void(CBoMzdyStroj&, CBoPracMes& zdroj, const CBoPracMes& vysledek)>;
    void SetPrevodKonec(PrevodKonec prevod) { m_prevodKonec = std::move(prevod); }
    PrevodKonec m_prevodKonec;
    // One message of the pay run into list 17; the list is opened for it when it is not.
    void ZapisZpravuVyuctovani(const QString& text, const COleDateTime& datum);

    // ---- absence services of the relations ----
    // The chosen employee month (`dany`, else as GetPracMes chooses) is the month worked on.
    // True when the relation's month holds the absence item of the key.
    bool IsNeprPomer(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                     CBoPracMes* dany = nullptr);
    // The check before an absence is deleted; no objection (0) in every case.
    qint32 KontrolaDeleteNepr(PomerPos pomer, const CBoNeprS& neprit, CBoPracMes* mesic);
    // Deletes the absence of the key with every part of its interval (older rules, or the
    // 2009 rules), splits the relation's other interval absences again and computes the
    // month. An absence that is not there removes nothing. Answers 0 or the check's answer.
    qint32 DeleteNeprPomer(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo, bool kontrola,
                           CBoPracMes* dany = nullptr);
    qint32 DeleteNeprPomer09(quint16 cisloPp, quint8 odkud, quint16 kod, quint8 cislo,
                             bool kontrola, CBoPracMes* dany = nullptr);
    // Deletes every absence of the relation's month entered by the user whose code the filter
    // accepts; answers the last deletion's result (0 when nothing was deleted).
    qint32 DeleteNeprPomerKody(PomerPos pomer, const std::function<bool(quint16)>& filtr,
                               CBoPracMes* dany = nullptr);
    // ---- employee absence records ----
    using PracNepritPos = PracNeprit::iterator;
    // Inserts a copy in number order; an unnumbered record takes its predecessor's number plus
    // one. When the record it would be numbered from already has that number, nothing is
    // inserted and that record is returned.
    PracNepritPos VlozPracNeprit(const CAoPracNepritS& zaznam);
    // The records in date order (CAoPracNepritS::IsAfter), each entered before the first one
    // that sorts after it, in number order.
    std::vector<CAoPracNepritS*> GetPracNepritKlice();
    // 0, 15238 (a date or the day count missing or not valid) or 15241 (end before start).
    // A day count of -1 stands for one not given.
    static qint32 KontrolaPracNeprit(bool povinne, const COleDateTime& od, const COleDateTime& do_,
                                     qint32 dny);
    // Adds the interval `hodnoty` (its number ignored), one record per month; the series number
    // (in and out) and the number of the first record are returned through the arguments.
    qint32 AddPracNeprit(const CAoPracNepritS& hodnoty, quint16& cisloSer, quint16& prvniCislo,
                         bool prepocet, bool kontrola);
    // Changes the record to `hodnoty`; a series (hodnoty.cislo_ser not 0) is split again.
    qint32 ModifyPracNeprit(CAoPracNepritS& zaznam, const CAoPracNepritS& hodnoty, bool prepocet,
                            bool kontrola);
    qint32 DeletePracNepritSerie(quint16 cisloSer);
    qint32 DeletePracNeprit(const CAoPracNepritS& zaznam, bool prepocet, bool kontrola);
    qint32 CanDeletePracNeprit(const CAoPracNepritS& zaznam) const;
    CAoPracNepritS* FindPracNeprit(quint16 cislo);
    PracNepritPos FindPracNepritPos(quint16 cislo);
    // Index of the record in GetPracNepritKlice; the number of records when there is none.
    size_t FindPracNepritKlic(quint16 cislo);
    // The two halves of the refresh of a month's generated records.
    qint32 OznacPracNepritMesic(quint16 mesic, bool prepocet);
    qint32 SmazOznacenePracNeprit(quint16 mesic, bool prepocet);
    // The record that mirrors the absence item of the month, found or created; null when the
    // item has no valid first day.
    CAoPracNepritS* AktualizujPracNeprit(const CAoObdobi& obdobi, const CAoPracPomerS& pomer,
                                         const CBoNeprS& neprit, quint16 dny);
    // The absence of component `kod` the clerk typed into the absence list for relation
    // `cisloPp` or for none, which no month's item has taken over, whose days meet the month
    // `obdobi` and share none with the month's absence items `polozky`: the record with its
    // series joined, from the month's first day at the earliest to the interval's last day.
    // False when there is none.
    bool FindZapsanaNeprit(quint16 kod, quint16 cisloPp, const CAoObdobi& obdobi,
                           const std::list<CBoNeprS>& polozky, CAoPracNepritS& zapsana) const;
    // Days of the month within the relation that fall into intervals marked as excluded periods.
    quint16 GetVyloucDny(quint16 cisloPp, const CAoObdobi& obdobi);
    // Recomputes the chosen employee month when steps are connected.
    void PrepocetPracNeprit();
    // The older-rules interval engine that the absence forms and the pay run prepare.
    CBoInterval m_interval;

    // ---- absence engines ----
    // Prepares the engine of the absence's rules for the relation's month in the chosen
    // employee month (`dany`, else as GetPracMes chooses); the engine's result, the engine
    // handed out on 0, else null.
    qint32 GetNeprInterval(CBoInterval*& interval, quint16 kod, quint16 cisloPp, CBoNeprS* neprit,
                           CBoPracMes* dany = nullptr);
    qint32 GetNeprInterval09(CBoInterval09*& interval, quint16 kod, quint16 cisloPp,
                             CBoNeprS* neprit, CBoPracMes* dany = nullptr);
    // The earliest part of the sickness the absence belongs to, followed back through the
    // stored months up to 12 months before its start; the empty result item (origin 100,
    // code 6920) when none is found.
    CBoNeprS FindNeprZacatekPomer(PomerPos pomer, const CBoNeprS& neprit,
                                  CBoPracMes* dany = nullptr);
    // Days within od to do_ of the relation's absences that count towards the support period,
    // of the code (0: all), over the months concerned.
    quint32 SumaNeprDny(PomerPos pomer, const COleDateTime& od, const COleDateTime& do_,
                        quint16 kod, CBoPracMes* dany = nullptr);
    // Used support-period days of the relation's current sickness, times 100; 0 without one.
    qint32 GetPodpurciDoba(PomerPos pomer, CBoPracMes* dany = nullptr);
    // The 2009 interval engine that the absence forms prepare.
    CBoInterval09 m_interval09;

    // ---- month summaries ----
    // Lets the month take over from the month before it (P) what runs on into it, P having
    // taken over the first step from the month before P in turn. P (and the month before it)
    // come from the stored months: with `zHistorie` each with the later stored months' items
    // that concern it and, when the current month lies at most 12 months on, the current
    // month's; otherwise as stored. A P that is not a past month of the open employee, or that
    // cannot be read, gives nothing to take over.
    void NastavPredchozi(CBoPracMes& mesic, bool zHistorie, int argument);

    // ---- absence carry-over ----
    // The relation's absences into the current month (period C): its carry-over slots are
    // filled from the computed month `vysledek`, then every absence interval of the relation's
    // month in `zdroj` is handed once to the interval engine of its rules, which takes it out
    // of `zdroj` and lays the days from C on over the current month. Afterwards the relation's
    // month in `zdroj` holds no absences; corrections of earlier months are dropped.
    void PrevodNepritomnosti(CBoPracMes& zdroj, const CBoPracMes& vysledek, PomerPos pomer);

    // ---- per-employee fixes after a database upgrade ----
    // Each works on the open employee; the recalculation that drives them computes the current
    // month and saves the employee afterwards unless a fix says it saves itself.
    // 5.02: a sickness insurance start before 1996 becomes the start of work (unless the
    // relation keeps its own start, permanent flag 0x40).
    void Konverze502();
    // 6.00: the retirement age as the record computes it; relation months with a visible
    // daily assessment base (6003) mark it as their own (0x0100 | 0x0800).
    void Konverze600();
    // 6.04: the statistical absence pair of every month of the 12-month window goes into the
    // relations' month counters; the relations alone are saved here.
    void Konverze604();
    // The relation records written against their reference copy, in one transaction; then the
    // reference copies of the relations, of the record lists the walk of the past months
    // reads (with the taxable-income rows when `prijmyMes`) and of the current month are taken
    // anew. The master record, person, addresses and bank connections keep theirs.
    void UlozPomeryKonverze(bool prijmyMes);
    // 8.02: a relation without previous employment gets one period from its start.
    void Konverze802();
    // 7.00, first run: the relation records' codes and flag words in the layout of 7.00, the
    // pension and life insurance claims of every stored month and of the current month with
    // payees of their own, and the months' insurance-base items rebuilt; the stored months'
    // rows and the payees are written here, the rest is saved with the employee.
    void Konverze700Prvni();
    // 7.00, second run: the returned holiday of the window's months of the current year in
    // the relations' counters, saved here; in the current month the state-insured base of
    // 2007, the salary-class type in the tariff positions, the average of a quarter's first
    // month and the month row's sums that feed averages; the month computed.
    void Konverze700();
    // 8.00, first run: the corrections of the annual tax settlement (3013) that later months
    // of the same year hold as the full new value become differences against the value
    // reached before them; written straight to the months' DAN rows.
    void Konverze800RocniZuct();
    // 8.00: the sickness benefits of 2008 that continue an absence begun in 2007 (or one
    // already marked) marked 0x2400, every month of the window from 2008 and the current
    // month computed again.
    void Konverze800Neprit();
    void Konverze800NepritMesic(CBoPracMes& mesic, bool spocitat);
    // 8.00, second run: the income rows of the first year from 2007 in the window built again
    // from its months and the relations' month rows of the window derived again, both saved
    // here; in the current month the state-insured base of 2008, the sickness-insurance start
    // of relations begun from 2008 and the car benefit 1100 as 1108; the month computed.
    void Konverze800();
    // The month's stored DAN rows into `mesic`; false (nothing read) for the current month or
    // a later one, one before the firm's start of processing, or with no employee open.
    bool NactiDan(CBoPracMes& mesic, const CAoObdobi& obdobi);
    // 9.00, first run: the relation kinds of the code table of 2009.
    void Konverze900Prvni();
    // 9.00, second run: every past month's absences linked with the absence records and its
    // benefit days counted again; in the current month the agreements' participation, the
    // premium items moved onto the relations that carry them and the older sickness absences
    // under the codes of 2009, then the month split again and computed.
    void Konverze900();
    // 9.02, first run: the sick pay of every month from January 2009 under the code the kind
    // of relation and the month's flags give, the past months written straight to their rows;
    // the current month is saved with the employee.
    void Konverze902Prvni();
    // A past month as stored, straight from the data set: false for the current month or a
    // later one, one before the data's first month, one without a relation month, or an
    // employee not stored yet.
    bool NactiMesicZDb(CBoPracMes& cil, const CAoObdobi& obdobi);
    // The relation months' differences of `zmeneny` against `puvodni` written as the rows of
    // the month `obdobiKod`.
    void UlozRozdilyPomeru(const CBoPracMes& zmeneny, const CBoPracMes& puvodni, quint16 obdobiKod);
    // 9.08: the accounted insurance bases (items 6015 to 6019) of every month from January
    // 2009 set again from the month's bases and their differences carried into the months
    // after it, each change written straight to the month's rows; the engine's own months are
    // not saved (the caller drops the employee).
    void ObnovZuctovaneZaklady();
    // The changes of the accounted-base items from `stara` to `nova` written as the rows of
    // the month `obdobiKod`: the employee's to DAN, each relation's to MZDA.
    void UlozZmenyZakladu(const CBoPracMes& nova, const CBoPracMes& stara, quint16 obdobiKod);
    // The same changes as difference items of origin `mesic` in the lists of `cil`.
    void PridejRozdilyZakladu(const CBoPracMes& nova, const CBoPracMes& stara, quint8 mesic,
                              CBoPracMes& cil);
    // Walks the months from `od` while they lie before the current month, each loaded as the
    // stored month with what later months changed in it, without carrying anything on; `krok`
    // sees the relation months of the month with their relations.
    void ProjdiMinuleMesice(
        CAoObdobi od,
        const std::function<void(CBoPomerMes&, CAoPracPomerS&, const CAoObdobi&)>& krok);
    // 9.02, second run: the special tariff 'f' from April 2009 becomes 3072; the month is
    // computed.
    void Konverze902();
    // 8.06, second run: the current month's absences split again and the month computed.
    void Konverze806();
    // 9.06: the relations' premium figures of every month from January 2009 from the month's
    // insurance items; the relations are saved here and the month computed.
    void Konverze906();
    // 9.08: the insurance sums of the month rows moved by the foreign-insurance flags, then
    // every month from January 2009 computed again.
    void Konverze908();
    // 9.10: every month from October 2009 computed again.
    void Konverze910();
    // 10.00: retirement age and date; the state-insured base of December 2009 raised to its
    // month's; the rate of kept-back deductions cleared; the month computed.
    void Konverze1000();
    // 8.06: every correction item of the tax-base amounts 3004 to 3007 that a later month
    // holds is derived again against its month with the corrections before it applied, and the
    // later months' DAN rows written; the engine's own months stay as they are.
    void KonverzeRozdilu806();
    // The month's stored DAN rows of 3004 to 3007; false (nothing read) for a month after the
    // current one or before the data's first, or with no employee open.
    bool NactiDanZaklady(std::list<CBoMzdaS>& polozky, const CAoObdobi& obdobi);

    // ---- insurer registrations of the open employee (ordered by number, 0 after all) ----
    static constexpr qint32 kPojistitelPouzit = 16050;
    // A new registration with the next free number (1 for the first, else the last + 1); its
    // number comes back in `cislo`. With `prepocet` the month in use is computed again.
    void AddPojistitel(quint16& cislo, quint16 stat_kod, qint32 adresa_id, qint32 org_id,
                       const QString& cislo_poj, qint16 druh_cssz, qint16 info_cssz,
                       qint16 nepritkod, qint32 pocjed, qint32 sazba, qint32 hodnota,
                       qint16 zdrav_kod, qint16 zpsst_kod, const COleDateTime& plati_od,
                       const COleDateTime& plati_do, bool prepocet);
    // Puts the registration at the place of its number (number 0 takes the next free one);
    // a number already listed inserts nothing and gives the listed registration.
    Pojistitele::iterator InsertPojistitel(const CAoPojistitelS& pojistitel);
    // Every value but the number.
    int UpdatePojistitel(CAoPojistitelS& pojistitel, quint16 stat_kod, qint32 adresa_id,
                         qint32 org_id, const QString& cislo_poj, qint16 druh_cssz,
                         qint16 info_cssz, qint16 nepritkod, qint32 pocjed, qint32 sazba,
                         qint32 hodnota, qint16 zdrav_kod, qint16 zpsst_kod,
                         const COleDateTime& plati_od, const COleDateTime& plati_do);
    // 16050 while a relation uses the registration (it stays); else it leaves the list (the
    // employee's save removes its row).
    int DeletePojistitel(Pojistitele::iterator pozice);
    int IsPojistitelPouzit(Pojistitele::const_iterator pozice) const;
    // The registration with the number; the list's end when none.
    Pojistitele::iterator FindPojistitel(quint16 cislo);

private:
    static CBoMzdyStroj* s_mzdyStroj;

    // Moves the records of `prijmy` to the kept ones (m_volnePrijmySSP), leaving it empty.
    void odlozitPrijmySSP(PrijmySSP& prijmy);

    // While it lives the period state's current period is one month ahead with the shifted
    // mark set; its end moves the period back (leaving a past period selected that would be
    // the current one) and clears the mark. It ends with the employee it was made for, on
    // every way out of the engine's hold (close, reset, delete, an engine destroyed).
    class PosunObdobi
    {
    public:
        // `vlastni`: the period state owns the engine.
        PosunObdobi(CBoCasovyStav& stav, bool vlastni);
        PosunObdobi(const PosunObdobi&) = delete;
        PosunObdobi& operator=(const PosunObdobi&) = delete;
        ~PosunObdobi();

    private:
        CBoCasovyStav* m_stav;
        bool m_vlastni;
    };
    // Ends the shift and gives the emptied months the current period again.
    void ukoncitPosun();
    // OpenPracovnik; `urednik` for the clerk's own open (OpenPracovnikUrednika).
    int otevritPracovnika(qint32 pracovnik, bool jenProCteni, bool urednik);

    // The period state that made and owns the engine; null for an engine of its own.
    CBoCasovyStav* m_vlastnik = nullptr;
    const CBoMesicKontext* m_kontextUlohy = nullptr;
    mutable std::optional<CBoMesicKontext> m_kontext;
    // The open employee is the clerk's own (NovyPracovnikUrednika): he may be moved one month
    // ahead.
    bool m_posunPovolen = false;
    std::optional<PosunObdobi> m_posun;
};
