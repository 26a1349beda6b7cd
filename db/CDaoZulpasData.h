#pragma once

#include "common/CAoOrganAdresa.h"
#include "common/CAoROPOParam.h"
#include "common/CAoUtvaryInfo.h"
#include "db/CDaoZulpasSQL.h"

#include <QString>
#include <functional>
#include <map>

class CAoObdobi;

// The data-access object of an open document: the SQL object with the document's caches, the
// open and close of the data set, and the key filters, grouped queries and counts that the
// table operations rest on.
class CDaoZulpasData : public CDaoZulpasSQL
{
public:
    using UtvaryCache = std::map<qint32, CAoUtvaryInfo>;

    CDaoZulpasData();
    ~CDaoZulpasData() override;

    void ResetCaches();

    // ---- opening and closing the data set ----
    // Creates the connection on first use, builds the connect string (with the owner account
    // the SQL Server kind connects to "master") and opens the workspace by kind. 1, or 0 for
    // another kind or an engine error (shown, workspace closed). The user and the password
    // (enciphered) default to the data set's "Database User" and "Database Psw", or with the
    // owner account "Database Owner" and "Database Owner Psw".
    int OpenWorkspace(bool owner, const QString* user = nullptr,
                      const QString* encryptedPassword = nullptr);
    // Opens the database by kind; 1, or 0 on an engine error (shown, workspace closed).
    int OpenDatabase();
    // Server kinds: rolls back what is uncommitted; then closes the connection's objects.
    int CloseDatabase();
    // Closes the trace and the workspace, deletes the connection, empties the watched statement
    // and calls the close hook (the period state resets its firm).
    int Close();
    QString GetWorkspaceName() const { return m_workspaceName; }
    void SetCloseHook(std::function<void()> hook) { m_closeHook = std::move(hook); }
    // The server procedure whose presence sets the initialisation flag at the open.
    void SetInitProcedure(const QString& package, const QString& procedure);

    // ---- filters ----
    void ClearFilter(CDaoODBCRecordset& rs) const;
    void SetFilterFirma(CDaoODBCRecordset& rs, qint32 firma) const;

    void OpenByFirma(CDaoODBCRecordset& rs, qint32 firma, const QString& sort = {});
    void OpenByFirmaUnchecked(CDaoODBCRecordset& rs, qint32 firma, const QString& sort = {});
    void OpenAll(CDaoODBCRecordset& rs, const QString& sort = {});
    void OpenByPlatnost(CDaoODBCRecordset& rs, qint32 firma, const COleDateTime& datum,
                        const CAoObdobi& obdobiQ, const CAoObdobi& obdobiR,
                        const QString& extraSort = {});
    void OpenByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                        const QString& sort = {});
    void OpenVyberByUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel,
                             const QString& sort = {});
    void OpenByUzcKod(CDaoODBCRecordset& rs, qint32 firma, quint16 uzcKod);
    void OpenByUutvar(CDaoODBCRecordset& rs, qint32 firma, qint32 uutvar);
    void OpenByDdivize(CDaoODBCRecordset& rs, qint32 firma, qint32 ddivize);
    bool TryOpenUzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel);
    void OpenByUuzivatel(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel);
    void OpenByUuzivatelSorted(CDaoODBCRecordset& rs, qint32 firma, qint32 uuzivatel,
                               const QString& sort);
    void OpenForLogin(CDaoODBCRecordset& rs, qint32 firma, const QString& name,
                      const QString& password, quint8 minLevel);
    void OpenByOrg(CDaoODBCRecordset& rs, qint32 firma, qint32 org);
    void OpenByPlatbaKod(CDaoODBCRecordset& rs, qint32 firma, qint32 platbaKod);
    void OpenByUtvarPlatba(CDaoODBCRecordset& rs, qint32 firma, qint32 utvar, qint32 platbaKod);
    void OpenByFiltr(CDaoODBCRecordset& rs, qint32 firma, qint32 filtr);
    void OpenBySMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 smedium,
                       const QString& sort = {});
    void OpenByUMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 umedium,
                       const QString& sort = {});
    void OpenByPMedium(CDaoODBCRecordset& rs, qint32 firma, qint32 pmedium,
                       const QString& sort = {});
    void OpenVyberSBMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 smedium,
                          const QString& sort = {});
    void OpenVyberUCMedia(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 umedium,
                          const QString& sort = {});
    void OpenDavkaUcetni(CDaoODBCRecordset& rs, qint32 firma, qint32 uzivatel, qint32 umedium,
                         const QString& sort = {});
    void OpenByKodLst(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst,
                      const QString& sort = {});
    void OpenByKodData(CDaoODBCRecordset& rs, qint32 firma, quint16 kodData, qint32 uzivatel);
    void OpenByKodLstUzivatel(CDaoODBCRecordset& rs, qint32 firma, quint16 kodLst, qint32 uzivatel,
                              const QString& sort);
    void OpenFiltrByKodLst(CDaoODBCRecordset& rs, quint16 kodLst, qint32 firma,
                           const QString& sort = {});
    void OpenByBspoj(CDaoODBCRecordset& rs, qint32 firma, qint32 bspoj);
    void OpenByFirmaDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                         const QString& sort = {});
    void OpenOrganizaceByIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh, const QString& ico);
    void OpenOrganizaceOtherIco(CDaoODBCRecordset& rs, qint32 firma, quint8 druh,
                                const QString& ico);
    void OpenByDruh(CDaoODBCRecordset& rs, qint32 firma, quint8 druh);
    void OpenStredCinnZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak, quint8 druh);
    void OpenByStrCinZak(CDaoODBCRecordset& rs, qint32 firma, qint32 strcinzak);
    void OpenFirmaStav(CDaoODBCRecordset& rs, qint32 ffirma);
    void OpenFirma(CDaoODBCRecordset& rs, qint32 ffirma);
    void OpenByJazyk(CDaoODBCRecordset& rs, qint32 firma, quint8 jazyk);
    void OpenByPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik);
    void OpenByPPracovnik(CDaoODBCRecordset& rs, qint32 firma, qint32 ppracovnik);
    void OpenByPracovnikMesic(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik, quint16 mesic);
    void OpenMzdaByKod(CDaoODBCRecordset& rs, qint32 firma, qint32 pracovnik, quint16 kodOd,
                       quint16 kodDo, quint16 mesic);

    // ---- grouped queries (maps emptied first; a key already present keeps its first value) ----
    void LoadGroupCounts(const QString& table, const QString& keyColumn,
                         const CDaoSqlText& condition, std::map<qint32, qint32>& map);
    void LoadGroupValues(const QString& table, const QString& keyColumn,
                         const QString& valueExpression, const CDaoSqlText& condition,
                         std::map<qint32, qint32>& map);
    void LoadValuePairs(const QString& table, const QString& textColumn, const QString& keyColumn,
                        const CDaoSqlText& condition, std::map<qint32, QString>& map);

    // ---- counts ----
    qint32 CountUtvary(qint32 firma);
    qint32 CountUtvaryUzivatele(qint32 firma, qint32 uzivatel);
    qint32 CountOsdataUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountPPomerUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountPracUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountRozpocetUse(qint32 firma, const QString& column, qint16 value);
    qint32 CountOrganizaceUse(qint32 firma, qint32 org);
    // Counts the firm's rows of the recordset's table (firm column "[firma_id]" when none is
    // given), then opens the recordset with its filter and sort.
    qint32 CountAndOpen(CDaoODBCRecordset& rs, qint32 firma, const QString& firmaColumn = {});

    // ---- cache look-ups ----
    static qint32 FindCachedId(const UtvaryCache& cache, const QString& text);
    static qint32 FindCachedIdByCode(const UtvaryCache& cache, const QString& text);
    static QString GetCachedText(const UtvaryCache& cache, qint32 id);
    static QString GetCachedCode(const UtvaryCache& cache, qint32 id);
    static qint32 GetCachedWord(const UtvaryCache& cache, qint32 id);
    static qint16 GetCachedKod(const UtvaryCache& cache, qint32 id);
    // Whether the validity range covers the month `obdobi` (the month in use).
    static bool IsPlatnyVObdobi(const COleDateTime& platnostOd, const COleDateTime& platnostDo,
                                const CAoObdobi& obdobi);

    // ==== table operations: configuration tables ====
    // (end of configuration tables)

    // ==== table operations: employee and monthly tables ====
    // (end of employee and monthly tables)

    // ==== document data services: organisations, banks, addresses, employees ====
    // (end of organisations, banks, addresses, employees)

    // ==== document data services: cost objects, units, components, labels, locks ====
    // (end of cost objects, units, components, labels, locks)

    // ==== document data services: payment configuration and media ====
    // (end of payment configuration and media)

    // ---- members kept for the document's services ----
    CAoROPOParam m_ropoParam;
    qint32 m_omezeniUtvar = 0; // the unit whose employees the user may see; 0 for none
    bool m_utvaryLoaded = false;
    bool m_divizeLoaded = false;
    bool m_zdrojeLoaded = false;
    bool m_strediskaLoaded = false;
    bool m_cinnostiLoaded = false;
    bool m_zakazkyLoaded = false;
    UtvaryCache m_utvary;    // UTVAR
    UtvaryCache m_divize;    // DIVIZE_STRED
    UtvaryCache m_zdroje;    // STRED_CINZAK kind 'n'
    UtvaryCache m_strediska; // STRED_CINZAK kind 'd'
    UtvaryCache m_cinnosti;  // STRED_CINZAK kind 'e'
    UtvaryCache m_zakazky;   // STRED_CINZAK kind 'f'
    std::map<qint32, CAoOrganAdresa> m_organAdresy;

private:
    enum class Failure
    {
        Reported,
        ReportedFatal,
        Unreported
    };
    void openFiltered(CDaoODBCRecordset& rs, const CDaoSqlText& filter, const QString& sort,
                      Failure failure, const QString& fatalContext = {});
    CDaoSqlText keyFilter(qint32 firma, std::initializer_list<std::pair<QString, qint32>> keys);
    qint32 countIn(const QString& table, qint32 firma, const QString& column, qint16 value);
    void loadPairs(const CDaoSqlText& statement, const QString& keyColumn,
                   const QString& valueColumn, bool text, std::map<qint32, qint32>* numbers,
                   std::map<qint32, QString>* texts);

    QString m_workspaceName;
    std::function<void()> m_closeHook;
    QString m_initPackage;
    QString m_initProcedure;
};

// Reopens the data set of the data-access object (archive, restore, upgrade); with `asOwner`
// under the owner account. 1 when the database is open again, else 0.
int ReopenDatabase(CDaoZulpasData* data, bool asOwner);
