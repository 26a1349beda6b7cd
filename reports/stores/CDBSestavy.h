#pragma once

// The report data service of an open document: scopes the report work tables to the current
// firm and report user, runs the stores' begin and page reads and the scalar queries, keeps
// the firm's bank connections and the payment information records that group liability
// payments. A work table that has a store of its own
// (SestavyUloziste, CDBSestavyZmenyZP and the like) is written and read through that store,
// made over this service's run scope.

#include "common/CAoBankSpojeni.h"
#include "common/CBoPlatbyKonfig.h"
#include "db/CDaoSqlText.h"
#include "reports/stores/CAoPlatbaInfo.h"
#include "reports/stores/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaSkupina.h"
#include "reports/stores/CAoReldp09Poj.h"
#include "reports/stores/CAoReldp09Prac.h"
#include "reports/stores/SestavyTabulka.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CAoObdobi;
class CAoOrganAdresa;
class CAoPlatebniMedium;
class CAoSberneMedium;
class CAoUcetniMedium;
struct CAoUcetniZapis;
struct CAoUcetniDavkaRadek;
class CAoVetnaPolozka;
class CBoCasovyStav;
class CBoMesicKontext;
template <class T> class CBoVector;
class COleDateTime;
class CDaoODBCDatabase;
class CDaoODBCRecordset;
class CBoMzdyStroj;
class CDaoSestPlatStyk;
class CBoPracMes;
class CBoSlozkyStav;
class CDaoSestRELDP09Poj;
class CDaoSestRELDP09Prac;
class CDaoZulpasData;

class CDBSestavy
{
public:
    // The texts of one group row's key by column position, which the group rows of a user
    // report show in place of their caption.
    class CAoGrpValues
    {
    public:
        virtual ~CAoGrpValues() = default;
        void Clear() { m_hodnoty.clear(); }
        void SetValue(qint32 sloupec, const QString& text) { m_hodnoty[sloupec] = text; }
        // An empty text for a position never set (which stays unset).
        QString GetValue(qint32 sloupec) const
        {
            const auto it = m_hodnoty.find(sloupec);
            return it == m_hodnoty.end() ? QString() : it->second;
        }

    private:
        std::map<qint32, QString> m_hodnoty;
    };

    CDBSestavy();
    CDBSestavy(const CDBSestavy&) = delete;
    CDBSestavy& operator=(const CDBSestavy&) = delete;
    ~CDBSestavy();

    // A firm was opened: filters, header organisation, bank connections and the payment
    // configuration, all from the period state `stav` the service then works with (its firm,
    // organisation, logged-in user and transaction scopes).
    void Init(CDaoZulpasData& data, CBoCasovyStav& stav);
    // As Init without the header organisation, the bank connections and the payment
    // configuration (the bank connections load at their first look-up).
    void InitBasic(CDaoZulpasData& data, CBoCasovyStav& stav);
    // The firm and report user taken again from the period state (a user was set or cleared).
    void RefreshFiltry();
    // The period state the service was set up with; null before Init. Printed reports and
    // writers handed this service take their firm, months and catalogue from it.
    CBoCasovyStav* GetCasovyStav() const { return m_stav; }
    // The month context of that period state's engine (the month in use); null without a state.
    const CBoMesicKontext* FindKontext() const;

    // "firma_id=<firm> AND uzivatel_id=<report user> " and "firma_id=<firm> " (each ends with
    // a blank).
    const QString& GetUzivFiltr() const { return m_uzivFiltr; }
    const QString& GetFirmaFiltr() const { return m_firmaFiltr; }
    qint32 GetFirmaId() const { return m_firmaId; }
    // The logged-in user's id, or the user's `sestavy_id` when that is not 0: users with the
    // same `sestavy_id` share their report data.
    qint32 GetUzivatelId() const { return m_uzivatelId; }
    CDaoODBCDatabase* GetDatabase() const { return m_database; }
    CDaoZulpasData* GetData() const { return m_data; }
    const CAoOrganAdresa* GetHlavickaOrganizace() const { return m_hlavicka; }

    // Set by the report-run manager while a run is under way.
    qint32 m_zruseno = 0;   // 1 when the user cancelled the run
    qint32 m_celaFirma = 0; // 1 when the run is for the whole firm
    // The next running number of the recapitulation rows: one sequence over every
    // recapitulation written through this service, restarted by each one's begin.
    qint32 m_rekapitPoradi = 1;

    // ---- stores ----
    // The write slot of a work table that a store keeps open for the run, under the table's
    // name: every store of the table made over this service writes through the same slot, so
    // that a source finding the table open writes on. Null until a store opens it.
    std::unique_ptr<CDaoODBCRecordset>& GetSlot(const char* tabulka);
    // The begin of a store: selects the firm's and report user's rows (of the data code when
    // given), deletes them and opens the recordset on that filter. A failed delete or open is
    // shown in the database-error dialog; the run goes on.
    void BeginStore(CDaoODBCRecordset& recordset, std::optional<qint16> kodData);
    // The reader filter of a store: the user filter and, when given, "AND kod_data=<code>".
    CDaoSqlText StoreFiltr(std::optional<qint16> kodData) const;
    // The same rows of a data code, the firm, the user and the code bound.
    CDaoSqlText StoreVyber(quint16 kodData) const;
    // One row written in a transaction scope of the period state of its own, a text wider
    // than its column refused; a failure is passed on.
    void ZapsatVTransakci(const SestavyVlozeni& vlozeni, const QVariantList& hodnoty);
    // Moves an open recordset to the first row of a page (from 1) of `naStranu` rows; gives the
    // number of rows skipped.
    static int SkipToPage(CDaoODBCRecordset& recordset, int strana, int naStranu);

    // ---- scalar queries ----
    // Column "pocet" of the first row of the read (0 without a row, NULL as 0). Database
    // failures are passed on.
    qint32 QueryCount(const CDaoSqlText& sql);
    // Column "pocet" as a double; a failure is shown and gives 0.0.
    double QueryDouble(const CDaoSqlText& sql);
    // Columns "scastka" and "spoplat"; a failure is shown and gives zeros.
    std::pair<qint32, qint32> QueryCastky(const CDaoSqlText& sql);

    // ---- bank connections and payments ----
    // The firm's own connections (no employee connections) by id; a connection of the firm's
    // organisation becomes the default one (the last read, when there are several).
    void LoadBankSpojeni();
    // The first connection (by id) owned by the organisation, else the default; null when
    // there is neither. An empty cache is loaded first.
    const CAoBankSpojeni* FindBankSpojeni(qint32 orgId);
    // The connection of the id, else the default; null when there is neither.
    const CAoBankSpojeni* GetBankSpojeni(qint32 bspojId);
    const CAoBankSpojeni* GetVychoziSpojeni() const { return m_vychozi.get(); }
    const QString& GetVychoziPredcisli() const { return m_vychoziPredcisli; }
    const QString& GetVychoziCislo() const { return m_vychoziCislo; }
    std::size_t GetPocetSpojeni() const { return m_spojeni.size(); }

    // The payment information of a payment code from the firm's configuration, or from the
    // unit's where it deviates.
    CAoPlatbaInfo GetPlatbaInfo(quint16 kod, qint32 vychoziSpojeni, qint32 vychoziPrijemce);
    CAoPlatbaInfo GetPlatbaInfoUtvar(quint16 kod, qint32 utvar, qint32 vychoziSpojeni,
                                     qint32 vychoziPrijemce);
    CBoPlatbyKonfig& GetPlatbyKonfig() { return m_platby; }

    // ---- user-report rows (ZSEST_UZIV_SEST), per firm, user and report number ----
    // The data set's print-file folder, where user reports of text files are written.
    void SetSlozkaTisku(const QString& slozka) { m_slozkaTisku = slozka; }
    const QString& GetSlozkaTisku() const { return m_slozkaTisku; }
    // The employees of a report's work table, for exports that write a file (or call the
    // warehouse) per employee: `SELECT sloupce FROM tabulka` of the firm and user, with the
    // report's condition and grouping when it has them. Each id once with the first line of
    // its employee text "." and its id, its unit and employee texts (the first row wins; a
    // text the columns do not hold keeps the previous row's). Ascending by id.
    struct SestavaPracovnik
    {
        QString klic;
        QString utvar;
        QString jmeno;
    };
    std::map<qint32, SestavaPracovnik> ListSestavaPracovnici(const QString& tabulka,
                                                             const QString& sloupce,
                                                             const QString& podminka,
                                                             const QString& seskupeni);

    // ---- payment store (ZSEST_PLATBY_CR; no data code) ----
    // Empties the report user's payments and opens the table for the run.
    void BeginPlatby();
    // Writes one payment unless the skip rule drops it; ways 3 and 5 have their bank
    // connection checked first. A failing check outside a pay run shows why and throws
    // CNotSupportedException: the run is abandoned, the rows written so far stay.
    void InsertPlatba(CAoPlatbaRadek& platba);
    // Why a bank transfer cannot be paid (an invalid account or a symbol that is not digits
    // within its ten places), naming the payee and the account; empty when it can be, and for
    // the other ways.
    QString OveritPlatbu(const CAoPlatbaRadek& platba) const;
    // Ends the run: numbers all payments, the control list and the collective payment orders,
    // which it cuts at `maxPolozek` items and (above one item) `maxCastka` crowns (0: no
    // limit).
    void FinishPlatby(qint32 maxPolozek, qint32 maxCastka);
    // The stored method of a way of payment: 0, 1, 2 or 100.
    static quint8 ZpusobUlozeni(quint8 zpusob);
    // Whether the skip rule keeps an item.
    static bool IsPlatbaZapsana(const CAoPlatbaRadek& platba);
    // Whether the row is a transfer to a bank account (ways 3 and 5, and 100 of the orders).
    static bool IsPrevod(const CAoPlatbaRadek& platba);

    // Medium headers and record layouts, passed to the data-access object (saving writes the
    // header back after an export).
    int LoadSberneMedium(CAoSberneMedium& medium);
    void SaveSberneMedium(const CAoSberneMedium& medium);
    int LoadPlatebniMedium(CAoPlatebniMedium& medium);
    void SavePlatebniMedium(const CAoPlatebniMedium& medium);
    int LoadDetailSbMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                          CBoVector<CAoVetnaPolozka>& zaznam, CBoVector<CAoVetnaPolozka>& pata);
    int LoadDetailPlMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                          CBoVector<CAoVetnaPolozka>& zaznam, CBoVector<CAoVetnaPolozka>& pata);
    int LoadUcetniMedium(CAoUcetniMedium& medium);
    // An accounting medium has a header and a posting record; footer rows are not used.
    int LoadDetailUcMedia(qint32 medium, CBoVector<CAoVetnaPolozka>& hlavicka,
                          CBoVector<CAoVetnaPolozka>& zaznam);

    // ---- payment readers ----
    // Rows whose `sloupec` lies in the range, in its order.
    void OpenPlatbyRozsah(qint32 od, qint32 do_, const QString& sloupec);
    // Every row of the range keyed by `klic` (the first row of a repeated value wins).
    void ReadPlatbyRozsah(std::map<qint32, CAoPlatbaRadek>& platby, const QString& klic);
    void ClosePlatbyRozsah();
    // The payment-order rows of a payment medium, by order position.
    void OpenPlatbyPlMedium(qint32 medium);
    // A collecting medium's rows (`vsechny`), else the rows that transfer its total.
    void OpenPlatbySbMedium(qint32 medium, bool vsechny);
    // The rows of one branch of a collecting medium.
    void OpenPlatbyPobocka(qint32 medium, const QString& pobocka);
    // The cursor's next row; false at the end. Priority and employee stay as they were.
    bool ReadPlatbaDalsi(CAoPlatbaRadek& platba);
    void ClosePlatbyCursor();
    // The first row of the code; without one the item stays.
    void ReadPlatbaKod(qint32 kod, CAoPlatbaRadek& platba);
    // The branches of a collecting medium.
    void ListPlatbyPobocky(qint32 medium, QStringList& pobocky);
    // The payment orders grouped by currency, medium, priority, due date, debited account,
    // method and code, by their smallest position of `sloupec`.
    void OpenPlatbyPrikazy(const QString& sloupec, const CDaoSqlText& podminka);
    bool ReadPlatbyPrikaz(CAoPlatbaRadek& platba, qint32& pocet);
    // The amount and fee sums of the order that the item's key names.
    std::pair<qint32, qint32> SumPlatbyPrikaz(const CAoPlatbaRadek& klic);
    // The collective payment orders with their counts and sums.
    void OpenPlatbySkupiny();
    bool ReadPlatbySkupina(CAoPlatbaRadek& platba);
    void CloseSouhrn();
    // Count, sums and first position per currency, method and code, in that order.
    void ListPlatbyDruhy(std::vector<CAoPlatbaSkupina>& skupiny);
    // The order of the rows of a collecting account: branch, parts of the account, symbol.
    QString PoradiSbernehoUctu() const;

    // ---- pension-record 2009 store (ZSEST_RELDP09_PRAC, _POJ; no data code) ----
    void OpenReldp09();
    // As OpenReldp09 for the engine's open employee only.
    void OpenReldp09Pracovnik(const CBoMzdyStroj& stroj);
    void AddReldp09Prac(const CBoMzdyStroj& stroj, qint32 sprava, const CAoReldp09Prac& osoba);
    void AddReldp09Poj(const CBoMzdyStroj& stroj, qint32 pomer, qint32 sprava, qint32 stranka,
                       qint32 radek, const CAoReldp09Poj& radka);
    void CloseReldp09();
    // The post office comes back without blanks and separators, at most 5 characters.
    void LoadReldp09Prac(qint32 pracovnik, qint32 sprava, CAoReldp09Prac& osoba);
    // The line with the yearly totals in the first element of its three month arrays.
    void LoadReldp09PojSoucet(qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek,
                              CAoReldp09Poj& radka);
    // The lists are appended to.
    void ListReldp09Pracovnici(qint32 sprava, std::vector<qint32>& pracovnici);
    void ListReldp09Spravy(std::vector<qint32>& spravy);
    void ListReldp09Stranky(qint32 pracovnik, qint32 sprava, std::vector<qint32>& stranky);
    void ListReldp09Radky(qint32 pracovnik, qint32 sprava, qint32 stranka,
                          std::vector<qint32>& radky);
    qint32 GetReldp09PomerId(qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek);
    // ---- stored 2009 record sheets and their batches (UZIV_RELDP_DAVKA,
    // PRAC_RELDP09_DATA_PRAC, PRAC_RELDP09_DATA_POJ) ----
    // How a batch arose (`info_davka`).
    static constexpr qint32 kDavkaTisk = 1;
    static constexpr qint32 kDavkaExport = 2;
    // A new batch of the report user, issued now; its number from the database. Failures are
    // passed on (CDaoException), nothing is left of the row.
    qint32 CreateDavkaReldp09(qint32 infoDavka);
    // Copy the employee's person part of the office, and one of its lines, from the work
    // tables into the batch; a line whose relation is not in the work table is not stored.
    // The values are bound; failures are passed on.
    void StoreReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava);
    void StoreReldp09Poj(qint32 pracovnik, qint32 davka, qint32 sprava, qint32 stranka,
                         qint32 radek);
    void InsertReldp09Prac(qint32 pracovnik, qint32 davka, qint32 sprava,
                           const CAoReldp09Prac& osoba);
    void InsertReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 davka, qint32 sprava,
                          qint32 stranka, qint32 radek, const CAoReldp09Poj& radka);
    // The whole content of the work tables as one new batch, in one short transaction: the
    // batch row, then every office, employee, page and line. Work tables without a person
    // make no batch (0). A database error is shown, everything of the batch is rolled back
    // and the result is 0; else the new batch number.
    qint32 UlozitDavkuReldp09(qint32 infoDavka);
    // Delete a batch with all its sheets, or one employee's sheets of it (the batch row
    // stays); with `jenUzivatel` only rows of the report user. In one transaction: a failure is
    // shown, rolled back and answered false, and the program goes on.
    bool DeleteDavka09(qint32 davka, bool jenUzivatel);
    bool DeletePracDavka09(qint32 davka, qint32 pracovnik, bool jenUzivatel);
    // Walking a stored batch of the report user. The issue date is empty without the batch;
    // the lists are appended to; a record stays as it was when its row is missing.
    void GetDavkaVydano(qint32 davka, COleDateTime& vydano);
    void ListDavkaSpravy(qint32 davka, std::vector<qint32>& spravy,
                         std::optional<qint32> pracovnik = std::nullopt);
    // Ordered by surname, then first name.
    void ListDavkaPracovnici(qint32 davka, qint32 sprava, std::vector<qint32>& pracovnici);
    void ListDavkaStranky(qint32 davka, qint32 pracovnik, qint32 sprava,
                          std::vector<qint32>& stranky);
    void ListDavkaRadky(qint32 davka, qint32 pracovnik, qint32 sprava, qint32 stranka,
                        std::vector<qint32>& radky);
    void LoadReldp09Prac(qint32 davka, qint32 pracovnik, qint32 sprava, CAoReldp09Prac& osoba);
    // The yearly totals in the first element of the three month arrays; the other elements
    // are not touched.
    void LoadReldp09Poj(qint32 davka, qint32 pracovnik, qint32 sprava, qint32 stranka, qint32 radek,
                        CAoReldp09Poj& radka);
    // Whether a stored 2009 line of the relation, office and year exists in the report user's
    // batches (`jenUzivatel`) or in any of the firm's. A read error is shown and answers false.
    bool ExistsReldp09Poj(qint32 pracovnik, qint32 pomer, qint32 sprava, quint16 rok,
                          bool jenUzivatel);
    // The same for a stored line of the layout valid to 2008.
    bool ExistsReldp04(qint32 pracovnik, qint32 pomer, quint16 rok, bool jenUzivatel);
    // One row of the record-sheet list views: the batch number, its issue date and the period
    // range of the employee's lines or how the batch arose.
    struct ReldpSeznamRadek
    {
        qint32 davka = 0;
        QString vydano;
        QString text;
    };
    // The rows of the employee's 2009 sheets (one per batch, of every user) and of the report
    // user's 2009 batches, inserted at positions 0, 1, ... of `radky`; `roky` records each
    // batch with the layout year 2009. The number of rows added.
    qint32 FillListekRows09(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                            std::map<qint32, quint16>& roky);
    qint32 FillDavkaRows09(std::vector<ReldpSeznamRadek>& radky, std::map<qint32, quint16>& roky);
    // The same of the older form's sheets and batches (years to 2008, layout year 2004).
    qint32 FillListekRows04(qint32 pracovnik, std::vector<ReldpSeznamRadek>& radky,
                            std::map<qint32, quint16>& roky);
    qint32 FillDavkaRows04(std::vector<ReldpSeznamRadek>& radky, std::map<qint32, quint16>& roky);
    // Deletes an older batch with all its sheets, or one employee's sheets of it (the batch
    // row stays), in one transaction; a failure is shown, rolled back and answers false.
    bool DeleteDavka04(qint32 davka);
    bool DeletePracDavka04(qint32 davka, qint32 pracovnik);
    // The tax office of advance tax (payment code 3000) and of tax withheld at the special rate
    // (3001) for a department, the firm's tax office when neither it nor the firm names one.
    qint32 GetFuorgZalohova(qint32 utvar) const;
    qint32 GetFuorgSrazkova(qint32 utvar) const;
    // The working days a payment of the code moves after the pay day for the department.
    qint32 GetPosunDnuPlatby(quint16 kod, qint32 utvar) const;

private:
    // Writes one row in the caller's transaction scope, a text wider than its column refused;
    // a failure is passed on.
    template <class Vazba>
    void zapsatRadek(const SestavyTabulka<Vazba>& tabulka, const typename Vazba::Zapis& radek,
                     quint16 kodData = 0)
    {
        tabulka.GetVlozeni().ZapsatVeSirce(*m_database, hodnotyRadku(tabulka, radek, kodData));
    }
    // The same in a transaction scope of the period state of its own, as the recordsets' own
    // inserts ran; a failure is passed on.
    template <class Vazba>
    void zapsatRadekVTransakci(const SestavyTabulka<Vazba>& tabulka,
                               const typename Vazba::Zapis& radek, quint16 kodData = 0)
    {
        ZapsatVTransakci(tabulka.GetVlozeni(), hodnotyRadku(tabulka, radek, kodData));
    }
    template <class Vazba>
    QVariantList hodnotyRadku(const SestavyTabulka<Vazba>& tabulka,
                              const typename Vazba::Zapis& radek, quint16 kodData) const
    {
        return tabulka.Hodnoty(druhDatabaze(), radek, {m_firmaId, m_uzivatelId, kodData});
    }
    int druhDatabaze() const;
    void cislujPlatby(const QString& sloupec, const QString& podminka, const QString& trideni,
                      bool prikazy, qint32 maxPolozek, qint32 maxCastka);
    void openPlatbyUcty(const CDaoSqlText& filtr);
    void ctiPlatbu(CDaoSestPlatStyk& rs, CAoPlatbaRadek& platba) const;
    void openReldp09(const QString& filtr);
    void initZaklad(CDaoZulpasData& data, CBoCasovyStav& stav);
    void formatFiltry();
    void clearSpojeni();
    bool deleteDavka04(qint32 davka, std::optional<qint32> pracovnik);
    CAoPlatbaInfo platbaInfo(quint16 kod, qint32 spojeniId, quint8 zpusob, qint32 splatDny,
                             quint16 priorita, qint32 prijemce);

    CDaoODBCDatabase* m_database = nullptr;
    CDaoZulpasData* m_data = nullptr;
    CBoCasovyStav* m_stav = nullptr;
    QString m_uzivFiltr;
    QString m_firmaFiltr;
    qint32 m_firmaId = 0;
    qint32 m_uzivatelId = 0;
    QString m_slozkaTisku;
    std::map<qint32, CAoBankSpojeni> m_spojeni;
    const CAoOrganAdresa* m_hlavicka = nullptr;
    std::unique_ptr<CAoBankSpojeni> m_vychozi;
    QString m_vychoziPredcisli;
    QString m_vychoziCislo;
    CBoPlatbyKonfig m_platby;
    std::unique_ptr<CDaoSestRELDP09Prac> m_reldp09Prac;
    std::unique_ptr<CDaoSestRELDP09Poj> m_reldp09Poj;
    // The payment run's write slot and the provisional position of its next row; the readers'
    // range, cursor and aggregate slots.
    std::unique_ptr<CDaoSestPlatStyk> m_platbyZapis;
    qint32 m_platbaPozice = -1;
    std::unique_ptr<CDaoSestPlatStyk> m_platbyRozsah;
    std::unique_ptr<CDaoSestPlatStyk> m_platbyKurzor;
    std::unique_ptr<CDaoODBCRecordset> m_platbySouhrn;
    std::map<std::string, std::unique_ptr<CDaoODBCRecordset>, std::less<>> m_sloty;
};
