#pragma once

#include "common/CAoOrganAdresa.h"
#include "common/CAoROPOParam.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CAoUzivCiselnik.h"
#include "db/CDaoRadekZapisu.h"
#include "db/CDaoRelaceBehu.h"
#include "db/CDaoZulpasSQL.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CAoObdobi;
class CDaoCasovyStav;
class CItemSink;
class CListRowSink;

// The data-access object's ground: the SQL object with the document's caches and the period
// state it works in, the open and close of the data set, and the key filters, grouped queries
// and counts that the table operations of the other parts rest on.
class CDaoZulpasDataZaklad : public CDaoZulpasSQL
{
public:
    using UtvaryCache = std::map<qint32, CAoUtvaryInfo>;
    void ResetCaches();
    // ---- opening and closing the data set ----
    // Creates the connection on first use, builds the connect string (with the owner account
    // the SQL Server kind connects to "master") and opens the workspace by kind. 1, or 0 for
    // another kind or an engine error (shown, workspace closed). The user and the password
    // (enciphered) default to the data set's "Database User" and "Database Psw", or with the
    // owner account "Database Owner" and "Database Owner Psw".
    int OpenWorkspace(bool owner, const QString* user = nullptr,
                      const QString* encryptedPassword = nullptr);
    // Opens the database by kind; 1, or 0 on an engine error (shown, workspace closed). A
    // data set that another program holds alone is not an engine error: it is not shown, and
    // IsHeldByAnother tells the caller, which says so in the user's words.
    int OpenDatabase();
    // Whether the last open failed because another program holds the data set exclusively.
    bool IsHeldByAnother() const { return m_heldByAnother; }
    // Rolls back what is uncommitted (a transaction begun and not committed is logged as an
    // error); then closes the connection's objects.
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

    // ---- the period state ----
    // The period state as the table operations see it: the operations without a firm argument
    // work on its current firm, logged-in user and periods. Set when a firm is opened; not
    // owned.
    void SetCasovyStav(const CDaoCasovyStav* stav) { m_casovyStav = stav; }
    const CDaoCasovyStav* GetCasovyStav() const { return m_casovyStav; }

protected:
    // The whole data-access object that this part belongs to, for the calls that take it.
    class CDaoZulpasData& celek();
    const CDaoZulpasData& celek() const;
    qint32 aktualniFirma() const;
    qint32 aktualniUzivatel() const;
    const CDaoCasovyStav* m_casovyStav = nullptr;
    // The schema-driven table writes run through zapisRadek.
    friend class CDaoTabulka;
    // The writes of rows chosen by columns other than the key, through the same bindings.
    friend class CDaoRadkyPodle;

    // Runs the INSERT, UPDATE or DELETE of rows of a table; on the desktop kind as a prepared
    // statement kept for the connection, else composed with literals. A failure is fatal;
    // with `odmitnutiVyjimkou` a refused statement raises its CDaoException to the caller
    // instead, the transaction left open as it was. `hodnoty` is taken over: the desktop kind
    // binds the values in it, an empty text made NULL and a date its text in place.
    void zapisRadek(const class CDaoZapisRadku& prikaz, QVariantList hodnoty,
                    bool odmitnutiVyjimkou = false);
    // The same with the values by their own types (CDaoHodnotaZapisu); gives the rows the
    // desktop kind's statement changed (-1 from the other kinds, which do not count them).
    int zapisTypovehoRadku(const class CDaoZapisRadku& prikaz, CDaoRadekZapisu radek,
                           bool odmitnutiVyjimkou = false);
    // Several rows of an insert at once, in their order: on the desktop kind one statement
    // stores them all (a refusal of any leaves none of them), a row at a time elsewhere.
    void zapisTypovychRadku(const class CDaoZapisRadku& prikaz, std::vector<CDaoRadekZapisu> radky);
    // The period state; raises std::logic_error when none was set.
    const CDaoCasovyStav& casovyStav() const;

    std::shared_ptr<class CDaoPripravenePrikazy> m_pripravenePrikazy;

    // The list of `pocet` values a select of keys binds (the firm, the employee...), for its
    // caller to write the numbers into with ZapsatKlic: a list kept by this object for each
    // count and written over for each select, where a list made for every select was an
    // allocation and a free for each employee and table. A list that a statement still holds
    // (a copy shares it) is left to it, and the next select gets one of its own.
    QVariantList& hodnotyKlicu(qsizetype pocet);
    // Writes a key's whole number into a value of such a list, in place where the value holds
    // one already (it lies in the variant itself).
    static void ZapsatKlic(QVariant& hodnota, qlonglong cislo)
    {
        if (hodnota.data_ptr().type() == QMetaType::fromType<qlonglong>())
            *static_cast<qlonglong*>(const_cast<void*>(hodnota.constData())) = cislo;
        else
            hodnota = QVariant(cislo);
    }

public:
    // The open firm's id, as the period state tells it; 0 when no firm is open.
    qint32 GetAktualniFirmaId() const;
    // The firm's units; with a user id only those the user is responsible for.
    qint32 CountUtvary(qint32 firma, qint32 uzivatel);

    // ---- members kept for the document's services ----
    // Whether the cached organisation of an id has a row (set by every cache fill).
    std::map<qint32, bool> m_organMaRadek;
    CAoROPOParam m_ropoParam;
    // Every user code-list item of the firm, read once by the code-list services.
    bool m_uzivCiselnikyLoaded = false;
    CAoUzivCiselnikList m_uzivCiselniky;
    // The firm whose items the cache holds.
    qint32 m_uzivCiselnikyFirma = 0;
    qint32 m_omezeniUtvar = 0;    // the unit whose employees the user may see; 0 for none
    quint8 m_omezeniFunkce = 0;   // the rights of that user, whose role names the unit's column
    qint32 m_prihlasenaFirma = 0; // the run's user whose row every transaction needs
    qint32 m_prihlasenyUzivatel = 0;
    // The rights byte the run's user works with; -1 before his row is read.
    qint32 m_prihlasenaPrava = -1;
    // The units those rights keep him to, when they keep him to any.
    std::optional<std::vector<qint32>> m_vlastniUtvary;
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
    // See hodnotyKlicu: the lists of one to four values, the last one also for more.
    std::array<QVariantList, 4> m_hodnotyKlicu;

protected:
    // A transaction still open when the data set is closed is a fault: logged, rolled back.
    void dropOpenTransaction();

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
    bool m_heldByAnother = false;
    std::function<void()> m_closeHook;
    QString m_initPackage;
    QString m_initProcedure;
    // The session of this run on a desktop data set, held while the data set is open.
    CDaoRelaceBehu m_relace;
    // The transaction epoch (GetTransactionEpoch) in which an open transaction last freed the
    // rows of ended runs; -1 for none.
    qint64 m_uklidSemaforu = -1;
    // The user's employee row that a release freed inside an open transaction, with the
    // transaction epoch, the database's open and the lock table's row writes right after it.
    struct VolnyZamek
    {
        qint32 firma = 0;
        qint32 uzivatel = 0;
        qint64 epocha = -1;
        qint64 otevreni = -1;
        qint64 zapisy = -1;
    };
    VolnyZamek m_volnyZamek;
    // The user's employee hold whose write is held back (CDaoZulpasSQL::OdlozitZapis) under
    // that write's number.
    struct OdlozeneDrzeni
    {
        qint32 firma = 0;
        qint32 uzivatel = 0;
        qint64 zapis = 0;
    };
    OdlozeneDrzeni m_odlozeneDrzeni;
};
