#pragma once

// The report data service of an open document: scopes the report work tables to the current
// firm and report user, runs the stores' begin and page reads and the scalar queries, keeps
// the firm's bank connections and its payment configuration. Every work table has a store of
// its own (SestavyUloziste, CDBSestavyPlatby, CDBSestavyZmenyZP and the like), through which
// it is written and read, made over this service's run scope.

#include "common/CAoBankSpojeni.h"
#include "common/CBoPlatbyKonfig.h"
#include "db/CDaoRadekZapisu.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoZulpasDataCasti.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
class CDaoZulpasData;
class SestavyDotaz;
class SestavyVlozeni;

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
    void ZapsatVTransakci(const SestavyVlozeni& vlozeni, const CDaoRadekZapisu& hodnoty);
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

    // ---- bank connections ----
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

    // ---- user-report rows (ZSEST_UZIV_SEST), per firm, user and report number ----
    // The data set's print-file folder, where user reports of text files are written.
    void SetSlozkaTisku(const QString& slozka) { m_slozkaTisku = slozka; }
    const QString& GetSlozkaTisku() const { return m_slozkaTisku; }
    // The employees of a report's work table, for exports that write a file (or call the
    // warehouse) per employee: the rows of the firm and user that the report's read
    // (GetSestavaDotaz) selects. Each id once with the first line of its employee text "." and
    // its id, its unit and employee texts (the first row wins; a text the read does not name
    // keeps the previous row's). Ascending by id.
    struct SestavaPracovnik
    {
        // The employee `id` with the key text made of the employee text.
        static SestavaPracovnik Z(qint32 id, const QString& jmeno, const QString& utvar = {});

        QString klic;
        QString utvar;
        QString jmeno;
    };
    std::map<qint32, SestavaPracovnik> ListSestavaPracovnici(SestavyDotaz dotaz);
    // The same of the rows the query selects as it stands, with no filter of its own added.
    std::map<qint32, SestavaPracovnik> ReadSestavaPracovnici(const SestavyDotaz& dotaz);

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

private:
    // The payment store reads the firm's payment configuration loaded with the firm.
    friend class CDBSestavyPlatby;

    void initZaklad(CDaoZulpasData& data, CBoCasovyStav& stav);
    void formatFiltry();
    void clearSpojeni();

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
};
