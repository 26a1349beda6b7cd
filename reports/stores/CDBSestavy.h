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
#include "db/CDaoZulpasDataCasti.h"
#include "reports/stores/CAoPlatbaInfo.h"
#include "reports/stores/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaSkupina.h"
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

class CAoOrganAdresa;
class CAoPlatebniMedium;
class CAoSberneMedium;
class CAoUcetniMedium;
class CAoVetnaPolozka;
class CBoCasovyStav;
class CBoMesicKontext;
template <class T> class CBoVector;
class CDaoODBCDatabase;
class CDaoODBCRecordset;
class CDaoSestPlatStyk;
class CDaoZulpasData;

class CDBSestavy
{
public:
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
    // The part of the data services a caller uses; its header is enough for it.
    template <class Cast> Cast* GetData() const { return DataCast<Cast>(m_data); }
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
    void initZaklad(CDaoZulpasData& data, CBoCasovyStav& stav);
    void formatFiltry();
    void clearSpojeni();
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
    // The payment run's write slot and the provisional position of its next row; the readers'
    // range, cursor and aggregate slots.
    std::unique_ptr<CDaoSestPlatStyk> m_platbyZapis;
    qint32 m_platbaPozice = -1;
    std::unique_ptr<CDaoSestPlatStyk> m_platbyRozsah;
    std::unique_ptr<CDaoSestPlatStyk> m_platbyKurzor;
    std::unique_ptr<CDaoODBCRecordset> m_platbySouhrn;
    std::map<std::string, std::unique_ptr<CDaoODBCRecordset>, std::less<>> m_sloty;
};
