#pragma once

#include "common/CAoVeta.h"
#include "db/CDaoZulpasDataSestavy.h"

#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

// The part of the data-access object that keeps the employees: the employee's tables, those of
// his relations and months, the bulk runs over all employees and the staged import.
class CDaoZulpasDataPracovnik : public CDaoZulpasDataSestavy
{
public:
    // ==== bulk runs over all employees ====
    // Each walks the employees of the processed month under the progress window (title 6560 with
    // the firm's name, message 5155, one step per employee). The payroll engine opens each for
    // work and closes it again, which saves it; an employee it cannot open is passed over
    // without a message. Exceptions of the engine reach the caller.

    // Every employee: recomputes the past months of the 12-month window (incomes for state
    // social support), computes the month and saves it in a transaction scope. `poKroku`,
    // when given, is called after each employee with the number of employees; an exception it
    // raises (the clerk's Cancel) ends the walk there.
    void PrepocetPrijmuSSP(class CDaoMzdyStroj& stroj, class CDaoProgress& progress,
                           const std::function<void(int)>& poKroku = {});
    // The same with the past months from `od` (the engine's default start without one)
    // recomputed (incomes for tax).
    void PrepocetPrijmuDan(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                           std::optional<CAoObdobi> od,
                           const std::function<void(int)>& poKroku = {});
    // After question 5398 (`ask`, true for Yes; AskYesNoBox puts it in a message box), sets
    // the holiday entitlement `narokdovol` to `narok` (half days) and the basic entitlement
    // `narokzakld` to `druhaHodnota` in every relation, not ended before the processed month,
    // of the selected employees (all of the month without a selection); a relation with
    // holiday flag 0x01 gets 0 in both. The engine recomputes the relation's holiday rows.
    // `smiZmenit`, when given, is asked with each employee open in the engine; false leaves
    // him as he is. `poKroku` as above.
    void SetNarokDovolene(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                          const std::set<qint32>* vyber, qint16 narok, qint16 druhaHodnota,
                          const std::function<bool(const QString&)>& ask,
                          const std::function<bool()>& smiZmenit = {},
                          const std::function<void(int)>& poKroku = {});

protected:
    // Opens each employee of the list in the engine under the progress window, runs `prace`
    // on the open employee and closes it (inside a scope of its own with `zavritVRozsahu`); an
    // employee that cannot be opened only steps the bar. `poKroku` as above.
    void projitPracovniky(CDaoMzdyStroj& stroj, CDaoProgress& progress,
                          const QList<qint32>& pracovnici, const std::function<void()>& prace,
                          bool zavritVRozsahu, const std::function<void(int)>& poKroku = {});

public:
    // ==== table operations: employee and monthly tables ====
    // Operations of the employee's tables, its relations' tables and the month item tables.
    // Each takes the firm first, then the employee and the further keys; a load hands its
    // records to the payroll engine's receiver. The record types are named with their class
    // key where they first appear; their headers come with the implementations.

    // -- MZDA: wage items of the relation months --
    void LoadMzda(qint32 firma, qint32 pracovnik, quint16 mesic, class CBoMzdyStrojPrijemce& stroj);
    void InsertMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const class CBoMzdaS& polozka);
    // Several items of the relation's month inserted at once, in their order.
    void InsertMzdy(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    std::span<const class CBoMzdaS* const> polozky);
    void UpdateMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const CBoMzdaS& polozka);
    void DeleteMzda(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                    const CBoMzdaS& polozka);
    void DeleteMzdaPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteMzdaPrac(qint32 firma, qint32 pracovnik);
    void DeleteMzdaMesic(qint32 firma, quint16 mesic);
    // True when the employee has a MZDA row of the month or later that is not a relation
    // parameter, settled base, average-earnings addition, cost distribution or counter.
    bool ExistsMzdaOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // The month's MZDA rows with the codes 3000 to 3027.
    void LoadMzdaDanKody(qint32 firma, qint32 pracovnik, quint16 mesic,
                         CBoMzdyStrojPrijemce& stroj);
    // Sets amount, rate, both quantities and the cost numbers of every row of the item's code.
    void UpdateMzdaKod(qint32 firma, const CBoMzdaS& polozka);
    void DeleteMzdaKod(qint32 firma, quint16 kod);
    void DeleteMzdaKodInformace(qint32 firma, quint16 kod, quint16 informace);
    void DeleteMzdaKodOdkud(qint32 firma, quint16 kod, quint8 odkud);
    void DeleteMzdaKodOdkudInformace(qint32 firma, quint16 kod, quint8 odkud, quint16 informace);
    void DeleteMzdaKodJinyOdkud(qint32 firma, quint16 kod, quint8 odkud);
    void DeleteMzdaKodJinyOdkudInformace(qint32 firma, quint16 kod, quint8 odkud,
                                         quint16 informace);

    // -- DAN: items of the employee month outside the relations --
    void LoadDan(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    // Only the rows with the codes 3004 to 3007.
    void LoadDanPrijem(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    // Opens DAN on the month's assignment rows: codes 6100, 6101, 5099, 6000 and 6001.
    void OpenDanZarazeni(class CDaoDan& rs, qint32 firma, qint32 pracovnik, quint16 mesic);
    void LoadDanZarazeni(qint32 firma, qint32 pracovnik, quint16 mesic,
                         CBoMzdyStrojPrijemce& stroj);
    void InsertDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void InsertDane(qint32 firma, qint32 pracovnik, quint16 mesic,
                    std::span<const CBoMzdaS* const> polozky);
    void UpdateDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void DeleteDan(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoMzdaS& polozka);
    void DeleteDanPrac(qint32 firma, qint32 pracovnik);
    void DeleteDanMesic(qint32 firma, quint16 mesic);
    // The current month's department assignments that move employees into or out of the
    // department.
    qint32 CountUtvarPresuny(qint32 firma, qint32 utvar);
    // Sets (value not 0) or clears the second-settlement-group bit of the current month's
    // assignments to the department, in a transaction scope of its own.
    void SetUtvarVyuctGr(qint32 firma, qint32 utvar, qint32 vyuctgr);
    bool ExistsDanOd(qint32 firma, qint32 pracovnik, quint16 mesic);

    // -- SRAZKA: advances, deductions and payments of the employee month --
    void LoadSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertSrazka(qint32 firma, qint32 pracovnik, quint16 mesic,
                      const class CBoSrazkaS& srazka);
    void UpdateSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoSrazkaS& srazka);
    void DeleteSrazka(qint32 firma, qint32 pracovnik, quint16 mesic, const CBoSrazkaS& srazka);
    void DeleteSrazkaPrac(qint32 firma, qint32 pracovnik);
    void DeleteSrazkaMesic(qint32 firma, quint16 mesic);
    // 1 when a deduction of the employee is paid to the address (bank connection), else 0.
    int IsAdresaVSrazce(qint32 firma, qint32 pracovnik, qint32 adresa);
    int IsBankSpojVSrazce(qint32 firma, qint32 pracovnik, qint32 bspoj);
    bool ExistsSrazkaOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // The payment target of a way of payment: the address for 2, the bank connection for 3,
    // the organisation for 4 and 5, else 0; and the target as one of the three.
    static qint32 GetSrazkaCil(quint8 zpusob, qint32 adresa, qint32 bspoj, qint32 org);
    static qint32 GetSrazkaAdresa(quint8 zpusob, qint32 cil);
    static qint32 GetSrazkaBankSpoj(quint8 zpusob, qint32 cil);
    static qint32 GetSrazkaOrg(quint8 zpusob, qint32 cil);

    // -- NEPRIT: absence items of the relation months --
    void LoadNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const class CBoNeprS& neprit);
    void UpdateNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CBoNeprS& neprit);
    void DeleteNeprit(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CBoNeprS& neprit);
    void DeleteNepritPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteNepritPrac(qint32 firma, qint32 pracovnik);
    void DeleteNepritMesic(qint32 firma, quint16 mesic);
    bool ExistsNepritOd(qint32 firma, qint32 pracovnik, quint16 mesic);
    // Every piece of one absence code of a relation, all months and origins, merged into the
    // list with the corrections of later months applied.
    void LoadNepritNavaz(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 kod,
                         class CBoNeprNavazSeznam& seznam);
    static void MergeNepritNavaz(const class CBoNeprNavazS& polozka, CBoNeprNavazSeznam& seznam);

    // -- employee selection and stepping --
    // Opens the selection view on the current month's relations the user may see; `podminka`
    // is the pre-selection's condition (composed by the program, its values bound).
    void OpenVyberPracovniky(class CDaoVyberPracovniky& rs, const CDaoSqlText& podminka,
                             const QString& razeni, int rezim);
    // Whether the employee is among the current month's relations the user may see, as the
    // selection reads them now (a list read earlier may still show one who has left them).
    bool IsPracovnikVeVyberu(qint32 pracovnik);
    // The employees of the firm whom the selection shows the logged-in user in the month (the
    // selection's own month when none is given), whatever its pre-selection; none when his
    // rights do not keep him to his own units. Reports, exports and transcripts keep to these.
    std::optional<std::set<qint32>> LoadPracovniciUzivatele(const CAoObdobi* mesic = nullptr);
    // Fills the employee list's cache; the number of rows put in.
    qint32 LoadVyberPracovniky(class CBoDatabaseCache& cache, qint32 firma,
                               const CDaoSqlText& podminka, const QString& razeni,
                               bool vcetneUkoncenych, int rezim, quint32 volby);
    class CDaoKrokujAllPrac& OpenKrokujPracovniky(const CAoObdobi& obdobi, bool jenMoji,
                                                  bool skupinaA, bool skupinaB);
    // The first employee of the stepping view, or the row of `start` when one is given (not 0);
    // 0 when there is none.
    qint32 GetPrvniPracovnik(const CAoObdobi& obdobi, bool jenMoji, bool skupinaA, bool skupinaB,
                             qint32 start = 0);
    qint32 GetDalsiPracovnik();
    qint32 GetPredchoziPracovnik();
    void CloseKrokujPracovniky();
    qint32 CountKrokujPracovniky();
    // The employee ids of the month, ascending without repetition; their number.
    qint32 LoadPracovnikIdList(const CAoObdobi& obdobi, QList<qint32>& pracovnici, bool jenMoji,
                               bool skupinaA, bool skupinaB, qint32 start = 0);
    CDaoKrokujAllPrac& GetKrokujRecordset();
    QString GetKrokujJmeno();
    QString GetKrokujOsobniCislo();
    QString GetKrokujUtvar();
    QString GetPracovnikJmeno(qint32 pracovnik);

    // -- POJISTITEL, HLASENI_ZP, PRAC_NEPRIT, OSDATA: the employee's side tables --
    void LoadPojistitel(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPojistitel(qint32 firma, qint32 pracovnik, const class CAoPojistitelS& pojistitel);
    // The updates of rows the open employee read take the record as it was read (`precteno`):
    // a row another user changed since in a written column is refused (kRowChanged), not
    // overwritten. Without it the row is written as it stands.
    void UpdatePojistitel(qint32 firma, qint32 pracovnik, const CAoPojistitelS& pojistitel,
                          const CAoPojistitelS* precteno = nullptr);
    void DeletePojistitel(qint32 firma, qint32 pracovnik, const CAoPojistitelS& pojistitel);
    void DeletePojistitelPrac(qint32 firma, qint32 pracovnik);
    // "<nezadáno>" and then the foreign insurers (kind 10) among the registrations as
    // "[country] name" with their numbers; the number of insurers added.
    // "[" + the registration's country + "] " and its organisation's name when it has one.
    static QString FormatNazevPojistitele(const class CAoPojistitelS& pojistitel,
                                          const class CAoDataCache& cache);
    int FillComboCizPojistitel(CItemSink* combo, const QList<CAoPojistitelS>& pojistitele,
                               const class CAoDataCache& cache);
    void LoadHlaseniZP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // A notice that the database refuses is not stored; nothing is shown.
    void InsertHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const class CAoHlaseniZPS& hlaseni);
    void UpdateHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const CAoHlaseniZPS& hlaseni, const CAoHlaseniZPS* precteno = nullptr);
    void DeleteHlaseniZP(qint32 firma, qint32 pracovnik, quint16 mesic,
                         const CAoHlaseniZPS& hlaseni);
    void DeleteHlaseniZPPrac(qint32 firma, qint32 pracovnik);
    void DeleteHlaseniZPMesic(qint32 firma, quint16 mesic);
    void LoadPracNeprit(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPracNeprit(qint32 firma, qint32 pracovnik, const class CAoPracNepritS& neprit);
    void UpdatePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit,
                          const CAoPracNepritS* precteno = nullptr);
    void DeletePracNeprit(qint32 firma, qint32 pracovnik, const CAoPracNepritS& neprit);
    void DeletePracNepritPrac(qint32 firma, qint32 pracovnik);
    // 1 and the row in the record (its row-exists flag set), or 0 with the record unchanged.
    int LoadOsdata(qint32 firma, qint32 pracovnik, class CAoPerson& person);
    void UpdateOsdata(qint32 firma, qint32 pracovnik, const CAoPerson& person,
                      const CAoPerson* precteno = nullptr);
    void InsertOsdata(qint32 firma, qint32 pracovnik, CAoPerson& person);
    void DeleteOsdata(qint32 firma, qint32 pracovnik);

    // -- PRIJMY_SSP, PRIJMY, PROHLASENI, PRIJMY_MES, RODINA: income, family, declarations --
    void LoadPrijmySSP(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): each record's month and
    // its prijem, dnp and nahrzp; vzspoj keeps its empty value.
    void LoadPrijmySSPZuzene(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmySSP(qint32 firma, qint32 pracovnik, const class CAoPrijmySSPS& prijem);
    void UpdatePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS& prijem,
                         const CAoPrijmySSPS* precteno = nullptr);
    // Without a record every row of the employee goes.
    void DeletePrijmySSP(qint32 firma, qint32 pracovnik, const CAoPrijmySSPS* prijem = nullptr);
    void DeletePrijmySSPRok(qint32 firma, quint16 rok);
    void LoadPrijmy(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmy(qint32 firma, qint32 pracovnik, const class CAoDanRok& danRok);
    void UpdatePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok);
    // The record's declaration items go first, also those the engine no longer holds.
    void DeletePrijmy(qint32 firma, qint32 pracovnik, const CAoDanRok& danRok);
    void DeletePrijmyPrac(qint32 firma, qint32 pracovnik);
    void DeletePrijmyRok(qint32 firma, quint16 rok);
    void LoadProhlaseni(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const class CAoProhlaseniPolozka& polozka);
    void UpdateProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const CAoProhlaseniPolozka& polozka);
    void DeleteProhlaseni(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce,
                          const CAoProhlaseniPolozka& polozka);
    void DeleteProhlaseniPlatce(qint32 firma, qint32 pracovnik, quint16 rok, quint8 cisloPlatce);
    void DeleteProhlaseniPracRok(qint32 firma, qint32 pracovnik, quint16 rok);
    void DeleteProhlaseniPrac(qint32 firma, qint32 pracovnik);
    void DeleteProhlaseniRok(qint32 firma, quint16 rok);
    void LoadPrijmyMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPrijmyMes(qint32 firma, qint32 pracovnik, const class CAoPrijmyMesS& prijem);
    void UpdatePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem,
                         const CAoPrijmyMesS* precteno = nullptr);
    void DeletePrijmyMes(qint32 firma, qint32 pracovnik, const CAoPrijmyMesS& prijem);
    void DeletePrijmyMesPrac(qint32 firma, qint32 pracovnik);
    void DeletePrijmyMesRok(qint32 firma, quint16 rok);
    void LoadRodina(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertRodina(qint32 firma, qint32 pracovnik, const class CAoRodinaS& clen);
    void UpdateRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen,
                      const CAoRodinaS* precteno = nullptr);
    // Deletes the member only while no relief item of the employee's DAN rows names it.
    void DeleteRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen);
    void DeleteRodinaPrac(qint32 firma, qint32 pracovnik);
    // The firm's members of that relation code that no declaration item names.
    void DeleteRodinaBezProhlaseni(qint32 firma, quint8 pomer);
    // The employee's relief rows of DAN that name the member.
    qint32 CountDanRodina(qint32 firma, qint32 pracovnik, const CAoRodinaS& clen);

    // -- PPOMER: employment relations --
    // True when at least one relation was read.
    bool LoadPomery(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): of each relation only its
    // number, start and end; the other members keep their empty values.
    bool LoadPomeryZuzene(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomer(qint32 firma, qint32 pracovnik, const class CAoPracPomerS& pomer);
    void UpdatePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    // The relation's UVAZEK, NEPRIT and MZDA rows, then its PPOMER row.
    void DeletePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerPrac(qint32 firma, qint32 pracovnik);
    // One entry per relation of the employee, its kind by the code table of the period; the
    // number of rows read.
    quint16 LoadPomeryVyber(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi,
                            class CAoPomeryVyber& pomery);
    // 1 when the employee with the personal number has a relation with the description.
    int ExistsPomerPopis(qint32 firma, const QString& osobniCislo, const QString& popis);

    // -- PPOMER_DOV_ROK, PPOMER_PRAXE, PPOMER_OZP, PPOMER_DOV, PPOMER_SUM, PPOMER_MES --
    // Loads are true when a row was read; the rows of one row record are keyed by the
    // relation's number and the row's own key.
    bool LoadPomerDovRok(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const class CAoPomerDovRok& radek);
    void UpdatePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const CAoPomerDovRok& radek);
    void DeletePomerDovRok(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                           const CAoPomerDovRok& radek);
    void DeletePomerDovRokPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerDovRokPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerPraxe(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    // The practice writes do nothing for a period whose marker is clear.
    void InsertPomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const class CAoPomerPraxS& praxe);
    void UpdatePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const CAoPomerPraxS& praxe);
    void DeletePomerPraxe(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                          const CAoPomerPraxS& praxe);
    void DeletePomerPraxePomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerPraxePrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerOzp(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerOzpS& radek);
    void UpdatePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerOzpS& radek);
    void DeletePomerOzp(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerOzpS& radek);
    void DeletePomerOzpPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerOzpPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerDov(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerDovS& radek);
    void UpdatePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerDovS& radek);
    void DeletePomerDov(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerDovS& radek);
    void DeletePomerDovPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerDovPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerSum(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerSumS& radek);
    void UpdatePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerSumS& radek);
    void DeletePomerSum(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerSumS& radek);
    void DeletePomerSumPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerSumPrac(qint32 firma, qint32 pracovnik);
    bool LoadPomerMes(qint32 firma, qint32 pracovnik, CBoMzdyStrojPrijemce& stroj);
    void InsertPomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const class CAoPomerMesS& radek);
    void UpdatePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerMesS& radek);
    void DeletePomerMes(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer,
                        const CAoPomerMesS& radek);
    void DeletePomerMesPomer(qint32 firma, qint32 pracovnik, const CAoPracPomerS& pomer);
    void DeletePomerMesPrac(qint32 firma, qint32 pracovnik);

    // -- UVAZEK and UZIV_DATA_PPOMER: calendars and user indicators of relation months --
    void LoadUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, CBoMzdyStrojPrijemce& stroj);
    void InsertUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const class CAoPomerKalendarS& kalendar);
    void UpdateUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CAoPomerKalendarS& kalendar);
    void DeleteUvazek(qint32 firma, qint32 pracovnik, quint16 mesic, quint16 cisloPp,
                      const CAoPomerKalendarS& kalendar);
    void DeleteUvazekPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteUvazekPrac(qint32 firma, qint32 pracovnik);
    void DeleteUvazekMesic(qint32 firma, quint16 mesic);
    // Puts every (order number, value) of the relation month into the map.
    void LoadUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                           std::map<quint8, qint32>& hodnoty);
    void InsertUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi, qint32 hodnota);
    void UpdateUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi, qint32 hodnota);
    void DeleteUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic,
                             quint8 poradi);
    void DeleteUzivDataPomerPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp);
    void DeleteUzivDataPomerPrac(qint32 firma, qint32 pracovnik);
    // Every value of the firm, in a transaction scope of its own.
    void DeleteUzivDataPomerFirma(qint32 firma);

    // ==== staged import of monthly data: batches, staging rows, processed flags ====
    // A staging recordset serves these operations to name its table. Values are bound
    // parameters and texts are stored whole. A database error raises CDaoException to the
    // caller, who rolls its scope back; the writers report theirs and answer 0.

    // Stores the record in the staging table of its type through the INSERT writer; 1 when
    // stored, 0 for a type without a writer here (20 among them) or a refused row.
    int StageImpVeta(qint32 firma, qint32 davka, const CAoVeta& veta, quint32 typ);
    // One more than the highest `cislo` (`id`) of the table's rows of the firm and batch, and
    // of the person when the number is not empty; 1 when there are none.
    qint32 GetNextImpCislo(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                           const QString& pnr);
    qint32 GetNextImpId(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                        const QString& pnr);
    // Whether the table holds an unprocessed row of the firm, batch and person (an empty
    // number: a row without one), and of the relation when a number is given.
    bool ExistsImpRow(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka, const QString& pnr,
                      const qint32* cislo = nullptr);
    // The count of the firm's batches plus one.
    qint32 GetNextImpDavkaCislo(qint32 firma);
    // A new open batch "Dávka č. <cislo>"; its id, 0 when the row was refused.
    qint32 CreateImpDavka(qint32 firma, qint32 cislo, qint32 sap);
    // The firm's batches that wait (not processed), newest first, then by name.
    void LoadImpDavkyCekajici(qint32 firma, std::vector<struct CAoImpDavka>& davky);
    // Marks the batch as one of the other system's rows (a reading knows it only at its end).
    void SetImpDavkaSap(qint32 firma, qint32 davka);
    // The batch (below 1: every batch of the firm, templates included) with its staged rows;
    // with `jenZpracovane` only processed rows. Pairs and IMP_51_PRAC stay.
    void DeleteImpDavky(qint32 firma, qint32 davka, bool jenZpracovane);
    // UPDATE of the table setting `zpracovano` 1 on the rows of the firm and batch, narrowed
    // by the person and by the relation and row numbers given as decimal texts (each may be
    // empty).
    void BuildImpDoneUpdate(const CDaoODBCRecordset& rs, CDaoSqlText& prikaz, qint32 firma,
                            qint32 davka, const QString& pnr, const QString& cislo,
                            const QString& radek) const;
    // Marks the staged rows of the records applied to one employee, inside the caller's scope
    // (the employee's save), so both are committed or lost together. Always 1.
    int MarkImpPracovnikDone(qint32 firma, qint32 davka, const QString& pnrOk,
                             const class CDaoImpZpracovane& zpracovane);
    // Marks the batch's rows of a unit (a cost object of the kind) applied; false when the
    // database refused it (the scope rolled back).
    bool MarkImpUtvarDone(qint32 firma, qint32 davka, const QString& nazev);
    bool MarkImpStrczDone(qint32 firma, qint32 davka, const QString& nazev, quint8 druh);
    // Closes the batch: with `vse` after marking all its rows, else only when no staging table
    // holds an unprocessed row of it. 1 when closed.
    int MarkImpDavkaDone(qint32 firma, qint32 davka, bool vse);
    // The number of unprocessed rows of the firm and batch in the table.
    qint32 CountImpOpenRows(const CDaoODBCRecordset& rs, qint32 firma, qint32 davka);
    // The unprocessed rows of the batch, of the person when the number is not empty and of
    // the relation when the number is above 0, newest first.
    void SetImpRowFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka, const QString& pnr,
                         qint32 cislo) const;
    // The unprocessed rows of the batch of persons not yet in the set, by person.
    void SetImpPnrScanFilter(CDaoODBCRecordset& rs, qint32 firma, qint32 davka,
                             const std::set<QString>& pnr) const;
    // The firm's pair of the staged number (the accepted number), of the accepted number (the
    // staged one); empty when the number is empty or has no pair.
    QString GetImpPnrOk(qint32 firma, const QString& pnr);
    QString GetImpPnr(qint32 firma, const QString& pnrOk);
    // Stores one pair, so that each of the two numbers belongs to exactly one row of the firm;
    // nothing when either is empty.
    void StoreImpPnr(qint32 firma, const QString& pnr, const QString& pnrOk);
    // Stores every pair of the map whose numbers are both given.
    void StoreImpPnrMap(qint32 firma, qint32 davka, const std::map<QString, QString>* mapa);
    // The number of the person's unprocessed relation row of the batch whose validity meets
    // the range, latest start first; 0 for none.
    qint32 FindImpPomerCislo(qint32 firma, qint32 davka, const QString& pnr,
                             const class COleDateTime& od, const COleDateTime& do_);

    // The unprocessed rows of the batch rebuilt as exchange records into `vety` (emptied
    // first; batch 0 leaves it as it is): the units and cost objects, then each person in the
    // ascending order of the staged numbers with the records of the accepted number, defaults
    // for a person new to the firm. Only reads. `progress` may be null.
    void ListImpDavkaRows(qint32 firma, qint32 davka, std::vector<struct CDaoImpVeta>& vety,
                          const struct CDaoImpVychozi& vychozi, class CDaoProgress* progress);

    // Converts one row of the other personnel system's block (`infotyp` its field 0) into
    // staging rows of the person (field 1): the actions, the organisational assignment,
    // personal data, addresses, basic pay, payments, contract elements, family members,
    // internal data (whose pair of numbers goes into `pary`) and communication. `konec` and
    // `posledniCislo` carry the run's ending flag and last relation number. The OR of the
    // writers' answers; 0 for a row that stages nothing.
    int ConvertSapRecord(qint32 firma, qint32 davka, const CAoVeta& pole, const QString& infotyp,
                         qint32& konec, qint32& posledniCislo, std::map<QString, QString>* pary,
                         const struct CDaoImpVychozi& vychozi);

    // The staging writers, one per table: INSERT adds an unprocessed row (a field the record
    // does not reach is "#"), UPDATE sets the fields that are given and not "#" on the
    // person's unprocessed rows (0 when there is nothing to set). 1 when the statement ran,
    // 0 after a reported refusal. `cislo` above 0 is the row's relation number.
    int InsertImp01Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp51Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp02ZpVyplaty(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp03Osdata(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp31PrAdresa(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp05ZdrPoj(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp06SocPoj(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp07PrijmyProhl(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp08ProhlMes(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp09Dite(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp17Pomer(qint32 firma, qint32 davka, const CAoVeta& veta,
                         const qint32* cislo = nullptr);
    int InsertImp18Uvazek(qint32 firma, qint32 davka, const CAoVeta& veta,
                          const qint32* cislo = nullptr);
    int InsertImp19Mzda(qint32 firma, qint32 davka, const CAoVeta& veta,
                        const qint32* cislo = nullptr);
    int InsertImp20Neprit(qint32 firma, qint32 davka, const CAoVeta& veta,
                          const qint32* cislo = nullptr);
    int InsertImp21Srazka(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp101Utvar(qint32 firma, qint32 davka, const CAoVeta& veta);
    int InsertImp102Strcz(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp01Prac(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp03Osdata(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp31PrAdresa(qint32 firma, qint32 davka, const CAoVeta& veta);
    int UpdateImp17Pomer(qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);
    int UpdateImp18Uvazek(qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);

protected:
    int insertImpRow(quint32 typ, qint32 firma, qint32 davka, const CAoVeta& veta,
                     const qint32* cislo);
    int updateImpRow(quint32 typ, qint32 firma, qint32 davka, const CAoVeta& veta, qint32 cislo);
    qint32 nextImpNumber(const CDaoODBCRecordset& rs, const char* sloupec, qint32 firma,
                         qint32 davka, const QString& pnr);

public:
    // -- employee master rows (PRAC) --
    // Hands the row to the engine (the empty values when there is none) and writes the name
    // to the statement trace.
    void LoadPrac(qint32 firma, qint32 pracovnik, class CBoOtevrenyPracovnik& stroj);
    // The same for a narrowed open (CBoMzdyStroj::SetZuzeneCteni): only the names, the birth
    // surname and number, the period computed and the incomplete flag; the other members keep
    // their empty values.
    void LoadPracZuzene(qint32 firma, qint32 pracovnik, CBoOtevrenyPracovnik& stroj);
    // The month up to which the employee's pay is computed (PRAC.pocitane_obdobi); the empty
    // period when there is no such employee.
    CAoObdobi GetPocitaneObdobi(qint32 firma, qint32 pracovnik);
    // The same for every employee of the firm, by employee id: one read for a walk that asks
    // it of each employee.
    std::unordered_map<qint32, CAoObdobi> GetPocitanaObdobi(qint32 firma);
    // Texts are cut to their column widths. The new id, -1 when the database refused the row.
    qint32 InsertPrac(qint32 firma, const class CAoPracovnik& zaznam);
    // Texts are cut to their column widths, as the insert cuts them. `precteno` is the row as it
    // was read: when another user changed a column since, nothing is written and
    // CDaoException::kRowChanged is thrown. Returns 1.
    int UpdatePrac(qint32 firma, qint32 pracovnik, const class CAoPracovnik& zaznam,
                   const CAoPracovnik& precteno);
    // Deletes the employee's rows of the employee tables and the PRAC row as one unit; the
    // bank connections stay.
    void DeletePrac(qint32 firma, qint32 pracovnik);
    // The ids of the other employees (not `bez`) with the birth number, in table order.
    qint32 ListPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                QList<qint32>& ids);
    // Another employee with the birth number (and the birth surname when given); 0 when none.
    qint32 FindPracByRodneCislo(qint32 firma, qint32 bez, const QString& rodneCislo,
                                const QString* rodnePrijmeni = nullptr);
    qint32 FindPracByOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo);
    // The firm's employees by their personal numbers (the first in table order of a number
    // that several hold), read in one select; the numbers several hold into `vicekrat`, the
    // birth numbers they hold (those not empty) into `rodnaCisla`.
    std::map<QString, qint32> LoadPracOsobniCisla(qint32 firma,
                                                  std::set<QString>* vicekrat = nullptr,
                                                  std::set<QString>* rodnaCisla = nullptr);
    qint32 CountPracOsobniCislo(qint32 firma, qint32 bez, const QString& osobniCislo);
    // Database errors reach the caller.
    void SetPocitaneObdobiPrac(qint32 firma, qint32 pracovnik, const CAoObdobi& obdobi);
    void SetPocitaneObdobi(qint32 firma, const CAoObdobi& obdobi);
    // Full name, personal number, surname, first name and titles, each line ended by "\n";
    // empty when there is no such employee.
    QString GetPracJmenoRadky(qint32 firma, qint32 pracovnik);

    // ---- monthly overpayment rows (STAV_MES_DAN) ----
    void InsertStavMesDanPrazdny(qint32 firma, const CAoObdobi& obdobi, qint32 org, quint8 druh);
    void InsertStavMesDan(qint32 firma, quint16 mesic, const struct CDaoStavMesDanHodnoty& radek);
    void UpdateStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);
    void DeleteStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);
    void SaveStavMesDan(qint32 firma, quint16 mesic, const CDaoStavMesDanHodnoty& radek);
};
