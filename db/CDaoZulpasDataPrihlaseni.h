#pragma once

#include "db/CDaoDataSetSettings.h"
#include "db/CDaoZulpasDataMedia.h"

#include <functional>
#include <optional>
#include <vector>

// The progress of an archive or a restore of the desktop kind: told the share of the job done
// so far, in thousandths, and asked whether to go on. False stops the job before anything of
// it shows: no archive is made, the data set stays as it was. It is asked often (also inside
// the long statements), so it keeps its own pace of drawing a window.
using CDaoArchivPrubeh = std::function<bool(int promile)>;

// How a restore of a desktop archive goes: where it may be stopped and how much it may unpack.
struct CDaoObnovaZipVolby
{
    // Asked after each step, a CDaoObnovaPrepnuti::Krok: false stops the restore there, as a
    // run that ends would (the next open settles what it left).
    std::function<bool(int krok)> pokracovat;
    // Called after each piece an entry's unpacking wrote, with the bytes unpacked so far.
    std::function<void(qint64 bajty)> rozbaleno;
    // The window of the clerk's restore, whose stop leaves the data set as it was; it is asked
    // no more once the switch is recorded.
    CDaoArchivPrubeh prubeh;
    // The most bytes the unpacked files may take together.
    qint64 limit = qint64(CDaoDataSetSettings::kArchivLimitMBDefault) << 20;
};

// The part of the data-access object that keeps the login, the firms and users, the record
// locks between users and the archive and restore of the desktop kind.
class CDaoZulpasDataPrihlaseni : public CDaoZulpasDataMedia
{
public:
    // ---- record locks between users (STAV_SEMAFOR) ----
    // The program's serial number in the lock rows.
    static constexpr qint32 kSerialNum = 40100;
    // The hold count after the attempt: 1 granted, above 1 refused, 0 without a row. The
    // desktop kind keeps the employee lock (kind 1000) and the report lock (kind 400) as
    // cooperative rows (a user without a row gets one), and the login (kind 10) as one row per
    // run; every other kind is 1 there.
    // On the desktop kind a run's rows name its session (CDaoRelaceBehu), which the first lock
    // starts; a lock that cannot start it raises CDaoException. Rows of runs that have ended
    // are freed before the count.
    qint32 AcquireSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 pracovnik,
                          qint32 serial, const QString& guid);
    qint32 ReassertSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 pracovnik,
                           qint32 serial, const QString& guid);
    void ReleaseSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // True when taking the employee lock of an employee no other run can see yet and giving it
    // back before the open transaction ends would leave the lock table exactly as it is: on
    // the desktop kind, in the transaction in which this run's release freed the user's one
    // employee row, with no row of the lock table written since (no other run can write one
    // while the transaction holds the database's write lock), the rows of ended runs freed in
    // it already and the run's session held under `guid`. A hold taken from that free row is
    // either granted, and its release writes the same free row again, or refused and given
    // back as it was.
    bool IsZamekPracovnikaVolny(qint32 firma, qint32 uzivatel, const QString& guid);
    void ClearSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // Frees the rows of ended server sessions and of this session, in a scope of its own; on
    // the desktop kind the rows of runs whose session has ended.
    void ClearDeadSemafory(qint32 firma);
    // On the desktop kind the rows of ended runs are freed first.
    qint32 CountSemafory(qint32 firma, qint16 druh);
    // The user holding the lock of the kind, 0 for none; on the desktop kind the rows of ended
    // runs are freed first.
    qint32 GetSemaforHolder(qint32 firma, qint16 druh);
    struct CDaoSemaforInfo ReadSemafor(qint32 firma, qint32 uzivatel, qint16 druh,
                                       qint32 pracovnik);
    // The counter of the row; 0 when it cannot be read (the error is shown).
    qint32 GetSemaforInfo(qint32 firma, qint16 druh, qint32 uzivatel, qint32 pracovnik);
    void InsertSemafor(qint32 firma, qint32 uzivatel, qint16 druh, qint32 serial);
    void InsertSemaforAllUsers(qint32 firma, qint16 druh, qint32 serial);
    void DeleteSemafor(qint32 firma, qint32 uzivatel, qint16 druh);
    // Asks message 6671, then frees all of the user's rows of the firm (on every kind).
    // `ask` puts the question (AskYesNoBox: a message box).
    void UnlockUzivatel(qint32 firma, qint32 uzivatel,
                        const std::function<bool(const QString&)>& ask);
    // Whether a run that still lives is logged in to the firm as the user; `stanice` gets
    // where (the workstation and its system user, as the run wrote them).
    bool FindPrihlaseni(qint32 firma, qint32 uzivatel, QString& stanice);
    // Oracle: the user and workstation that hold the employee; empty texts otherwise.
    void GetPracovnikSemaforInfo(qint32 pracovnik, QString& uzivatel, QString& stanice,
                                 QString& uzivatelStanice);

    // ---- login, firms and users ----
    // A new FIRMA row with the texts of the budget and the reports empty; the new id, or 0
    // when the row could not be stored (the error is shown with the table's name).
    qint32 InsertFirma(const QString& nazev, const QString& rejstrik, qint32 verze,
                       quint16 cisloPrac);
    // The firm's row as the period state opens it; false when it is missing or unreadable.
    bool ReadFirmaStav(qint32 firma, QString& nazev, QString& rejstrik, qint32& verze,
                       quint16& cisloPrac);
    // FIRMA.verze: low word the data version, high word the set-up stage; 0 without a row.
    qint32 GetVerzeFirmy(qint32 firma);
    void SetVerzeFirmy(qint32 firma, qint32 verze);
    // The open firm's data brought from its stored version `stara` to the program's `nova`
    // after the schema was upgraded: the updates in one transaction, the version written
    // (`nova` - 1 while `prepocet` asks for the recalculation of the employees, which then
    // runs and writes `nova`). 1 when the firm ends at `nova` or nothing had to be done, 0
    // when the pair is refused (older than 5.00, newer than the program) or the recalculation
    // was cancelled (the firm keeps `nova` - 1 and the next login resumes it).
    int RunPostUpgrade(qint32 stara, qint32 nova, bool prepocet, class CDaoPoUpgrade& sluzby);
    bool RecalcAfterUpgrade(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Counts the open firm's rows of the tables the updates touch; a table that cannot be
    // read stops the run before anything is written.
    void ProbeUpgradedTables(qint32 firma);
    // The updates after the version write, each doing nothing unless the stored version is
    // below the one in its name; each writes its statements to "konvpdata<stored>_<guard>.txt".
    // Before 8.00 the deductions of the methods 'W' and 'X' (codes 4000-4999) lose their last
    // month; the employee passes of 8.06 (correction items of the tax-base amounts), 9.08
    // (the accounted insurance bases from January 2009) and 10.00 (a pass that changes
    // nothing).
    void FixDataBefore800Items(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Before 7.04 (the restriction mask before 7.00) the rights of each user of the firm: a
    // user of the whole firm or of chosen units loses the mask, a user of the whole firm the
    // bit of chosen units; and the code lists' key column from their statistics texts, under
    // the wait cursor.
    void FixDataBefore704Users(qint32 stara, qint32 nova, qint32 firma, qint32 uzivatel);
    void FixDataBefore704CodeListTexts(qint32 stara, qint32 nova, qint32 firma,
                                       CDaoPoUpgrade& sluzby);
    // The firm's user code lists brought to the built-in items of the version in the name:
    // each update (when the stored version is below it) fills the two sets with the lists it
    // takes over and writes their differences to the firm's rows at once, so that the next
    // one starts from what this one left.
    void FixDataBefore704CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore804CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore900CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore902CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore904CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore906CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                   CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore1000CodeLists(qint32 stara, qint32 nova, qint32 firma,
                                    CAoUzivCiselnikList& aktualni, CAoUzivCiselnikList& snimek);
    void FixDataBefore806Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore908Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore1000Employees(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // The wage components new in 8.06, 9.00 (with the premium overview's old report
    // definition deleted) and 9.08 that the firm lacks.
    void FixDataBefore806Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // Before 9.10 the health insurer 205 (with its address and bank connection) and the
    // components of 9.10; every insurer gets the state code 512. Before 10.00 the holiday
    // components of the agreements outside employment.
    void FixDataBefore910(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore1000Media(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore900Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore908Components(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // 9.02: the sickness-compensation components of 2009 and the tariff edition of April
    // 2009; 9.04 and 9.06: their tariff editions.
    // 5.04: kinds of relation 20-49 and from 70 up by twenty, the foster-parent component,
    // the state codes of the firm's organisations and addresses. 7.02: corrections of the tax
    // components 3000-3002 dropped. 8.00: a cost source for the accounting media, yes/no
    // settings, the bank code 2700 for 0400, the components of 8.00.
    void FixDataBefore504(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // 7.00: new texts of the pension and life insurance components, the components of 7.00,
    // the built-in low bits of the tax and insurance components' information words, the 2007
    // tariff tables.
    // 6.00: the users' report locks, new texts and methods of the tax components, the
    // components of 6.00, the employer's payment components marked, the 2006 tariff tables.
    void FixDataBefore600(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore700(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore702Items(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore800Config(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore504Slozky(CDaoPoUpgrade& sluzby);
    void FixDataBefore800Slozky(CDaoPoUpgrade& sluzby);
    // `kategorieNahrad`: the categories of the compensations during incapacity that the clerk
    // chose for the month states from 2009 (none: asked of nobody or cancelled).
    void FixDataBefore902(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby,
                          std::optional<qint32> kategorieNahrad = std::nullopt);
    void FixDataBefore904(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    void FixDataBefore906(qint32 stara, qint32 nova, CDaoPoUpgrade& sluzby);
    // The default tariff tables of the regulations valid from 1 January 2006, 1 January 2007,
    // 1 April, 1 June and 1 July 2009: rows of those tables from the date on replaced, the
    // earlier open rows of the tables closed the day before as each edition asks.
    void AddDefaultTarify600(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify700(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify902(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify904(CDaoPoUpgrade& sluzby);
    void AddDefaultTarify906(CDaoPoUpgrade& sluzby);
    // STAV_DATABAZE.verze, 0 without a row, or -1 when the table cannot be read.
    qint32 ReadDatabaseVersion();
    // Database errors are thrown.
    void WriteDatabaseVersion(int verze);

    // Replaces the data set's stored password (enciphered text) only while it still is
    // `stare`; false, changing nothing, when it is not.
    bool ChangeDatabaseHeslo(const QString& stare, const QString& nove);

    // The values of a new user. `heslo` is the stored form of the password (a salted hash).
    struct NovyUzivatel
    {
        bool bezSestav = false; // the caller sets up the user's report rows
        qint32 firma = 0;
        QString jmeno;
        quint8 funkce = 0;
        qint32 funkceOmez = 0, funkceEdit = 0, funcfgOmez = 0, funcfgEdit = 0;
        qint32 paramInfo = 0;
        qint32 sestavyId = 0;
        quint8 jazyk = 1;
        QString uplneJmeno, prijmeni, pjmeno, telefon, telLinka, email, certp;
        qint32 sidlo = 0;
        QString poznamka;
        QString heslo;
        qint32 serial = 0; // written to the user's lock rows
        // Puts a question by its message id; true for Yes. None answers No.
        std::function<bool(int)> zeptat;
    };
    // The UZIVATEL row and the user's lock rows in one transaction; the new id, or 0 when
    // nothing was stored (the error is shown). A user of another language than Czech first
    // gets the firm's component texts in that language: at once when the firm has none in it,
    // after question 10202 when it has some.
    qint32 InsertUzivatel(const NovyUzivatel& uzivatel);
    // What creating or saving a user of the language does first: for a language other than
    // Czech the firm's component texts in it, at once when the firm has none in it, after
    // question 10202 (put by `zeptat`; none answers No) when it has some.
    void PripravitTextyJazyka(qint32 firma, quint8 jazyk, const std::function<bool(int)>& zeptat);
    // The user of the firm with exactly this name: its id, stored password and (when asked)
    // rights byte; 0 when none.
    qint32 FindUzivatelLogin(qint32 firma, const QString& jmeno, QString& heslo,
                             quint8* prava = nullptr);
    // The stored password of the user (empty when there is none), and his login name when
    // `jmeno` is given.
    QString GetUzivatelHeslo(qint32 firma, qint32 uzivatel, QString* jmeno = nullptr);
    void SetUzivatelHeslo(qint32 firma, qint32 uzivatel, const QString& heslo);
    void LoadUzivatelIds(qint32 firma, std::vector<qint32>& ids);
    void SaveUzivatelPrava(qint32 firma, qint32 uzivatel, quint8 funkce, qint32 funkceOmez,
                           qint32 funkceEdit, qint32 funcfgOmez, qint32 funcfgEdit);
    // The user, its lock rows and its report settings; the units it owned keep no owner.
    void DeleteUzivatel(qint32 firma, qint32 uzivatel);
    // Among the users with the bit 0x02, the one with exactly this name; else the first such
    // user, whose name then replaces `jmeno`; 0 when there is none.
    qint32 FindUzivatelIdByName(qint32 firma, QString& jmeno);
    // The users whose rights byte has any of the bits.
    qint32 CountUzivateleRights(qint32 firma, quint8 bity);
    // Adds the bits to every user with the bit 0x04.
    void SetVedouciRights(qint32 firma, quint8 bity);
    // The failed logins in a row of a user name of the firm (any run's), and until when (UTC
    // seconds since 1970) a further attempt is refused; none when the data set keeps no count.
    struct NeuspesnaPrihlaseni
    {
        qint32 pocet = 0;
        double cekatDo = 0;
    };
    NeuspesnaPrihlaseni ReadNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno);
    // Stores the count (0 removes it); whoever is logged in in this run, it is the login's
    // own record. False when the data set keeps no count.
    bool SaveNeuspesnaPrihlaseni(qint32 firma, const QString& jmeno,
                                 const NeuspesnaPrihlaseni& pokusy);
    // The user of the firm whose run this is: from now on each transaction begins only while
    // his row still exists (one look-up by key per transaction); 0, 0 checks nothing.
    void SetPrihlasenyUzivatel(qint32 firma, qint32 uzivatel)
    {
        m_prihlasenaFirma = firma;
        m_prihlasenyUzivatel = uzivatel;
        m_prihlasenaPrava = -1;
        m_vlastniUtvary.reset();
    }
    // The rights byte the run's user (when it is he) has been given to work with, read from
    // his row: from now on a transaction begins only while his row keeps every right of it.
    // The units his rights keep him to are read with them: from now on a transaction begins
    // only while each of them is still his.
    void SetPrihlasenaPrava(qint32 uzivatel, quint8 funkce);
    // Whether a unit the run's user was given to work with (SetPrihlasenaPrava) is no longer
    // his; false for a user whom no unit restricts.
    bool IsVlastniUtvarOdebran();
    // The column of UTVAR that names the units a user with these rights is kept to, as the
    // employee selection keeps him; empty when his rights show him every unit.
    static QString GetSloupecVlastnichUtvaru(quint8 prava);
    // The units of the firm that a user with these rights is kept to: those whose column of
    // his role (GetSloupecVlastnichUtvaru) names him; none when his rights keep him to no unit
    // or the data set is closed.
    std::optional<std::vector<qint32>> ReadUtvaryUzivatele(qint32 firma, qint32 uzivatel,
                                                           quint8 prava);
    // Whether the run's user (SetPrihlasenyUzivatel) was removed from his firm meanwhile; false
    // when no user is set or the data set is closed.
    bool IsPrihlasenyOdstranen();
    // The rights byte stored for the run's user now; none when no user is set, the data set
    // is closed or the user was removed.
    std::optional<quint8> ReadPrihlasenaPrava();
    // Whether `nova` takes a right of `stara` away: a bit cleared, or the bit 0x40, which
    // reverses what the others restrict, changed either way.
    static bool IsPravaSnizena(quint8 stara, quint8 nova)
    {
        return (stara & ~nova) != 0 || ((stara ^ nova) & 0x40) != 0;
    }
    // The unit-owner filter from the logged-in user's rights byte.
    void SetOmezeniUtvar(quint8 funkce, qint32 uzivatel);
    qint32 GetOmezeniUtvar() const { return m_omezeniUtvar; }
    // The firm's own texts, in a transaction of their own.
    void SaveFirma(qint32 firma, const QString& nazev, const QString& rejstrik, quint16 cisloPrac);
    // The budget texts of the firm; 1, or 0 leaving them unchanged without a row or on an error.
    int LoadFirmaRozpocet(qint32 firma, CAoROPOParam& rozpocet);
    void SaveFirmaRozpocet(qint32 firma, const CAoROPOParam& rozpocet);
    // The same of the open firm.
    int LoadROPOParam(CAoROPOParam& rozpocet);
    // The firm's report text (sest_textoou); unchanged without a row or on an error.
    void LoadSestTextFirmy(qint32 firma, QString& text);
    // The users whose rights byte masked equals the value (name, id); their count.
    int FillComboUzivatelFunkce(CItemSink* combo, qint32 firma, quint8 maska, quint8 hodnota);
    // The clerks of own departments, and the administrators while there are fewer than two
    // clerks; the count added.
    int FillComboUzivatelUtvaru(CItemSink* combo, qint32 firma);
    // The other users of the open firm by whether they have the report (id, name); the
    // logged-in user is in neither map. A database error is shown and ends the filling.
    void LoadSestavaUzivatele(quint16 kodLst, std::map<qint32, QString>& maji,
                              std::map<qint32, QString>& nemaji);
    // Gives the report to the added users (their data and settings rows) and takes it from the
    // removed ones (each in a transaction of its own; a failure keeps that user's rows).
    void SaveSestavaUzivatele(quint16 kodLst, quint8 trideni, const std::vector<qint32>& pridani,
                              const std::vector<qint32>& odebrani);
    // Compacts a closed desktop database file through a copy beside it. 0, or the id of the
    // message that says which step failed (6099 the original could not be removed, 6100 the
    // copy could not be renamed); other kinds are left alone.
    static int CompactDatabase(qint32 kind, const QString& path);

    // ---- archive and restore of the desktop kind ----
    // The archive name in `folder` (a "/" appended when it lacks one): base, year and month
    // (left out with year 0), a running number of at least two digits and the extension; the
    // number is the first of 0 to 255 whose file (and first volume folder, ArchivSvazek) does
    // not exist. Returns the bare name with
    // the full path in `fullPath`; empty (and `fullPath` empty) when all 256 names are taken.
    static QString BuildArchivePath(QString& folder, QString& fullPath, const QString& base,
                                    quint16 year, quint8 month, const QString& extension);
    // Packs the closed data set into a new "ZUW" zip archive in `folder`: a consistent copy of
    // the database as entry 0 and of the workgroup file as entry 1, with the database path,
    // the user and the period's month as the archive's comment. The live files are only read.
    // 1 with the archive's path in `fullPath`; 0 for another kind or on a failure, which leaves
    // no archive and no copy behind (all names of the period taken is said here). With a
    // medium of `svazek` bytes (0: no limit) an archive larger than that is split into volumes
    // (ArchivRozdelit), and `fullPath` is the first volume's path, which RestoreZip takes for
    // the whole archive. A failure for want of space on the disk of the archive folder or of
    // the database's is said as such, with the folder: in `duvod` when given, else shown.
    // `prubeh` follows the copies and the packing; its stop gives 0 and leaves no archive.
    int ArchiveZip(QString& folder, QString& fullPath, const QString& base, const CAoObdobi& period,
                   qint64 svazek = 0, QString* duvod = nullptr,
                   const CDaoArchivPrubeh& prubeh = {});
    // The SQL Server kind: the server backs the database up through its procedure in
    // "master", into `serverFolder` (the archive folder `folder` as the server sees it) under
    // the next free "DAT" name of the period, or under a name of the procedure's own when
    // either folder is empty (`fullPath` then stays empty). 1 when the statement ran, 0 for
    // another kind or on a failure (shown); the connection is left closed.
    int ArchiveServer(QString& folder, QString serverFolder, QString& fullPath, const QString& base,
                      const CAoObdobi& period);
    // The SQL Server kind: the server restores the database from the archive `archivePath`
    // (its file name in `serverFolder`) through its procedure in "master". 1 when the
    // statement ran, 0 for another kind or on a failure (shown); the connection is left closed.
    int RestoreServer(const QString& archivePath, QString serverFolder);
    using ObnovaZipVolby = CDaoObnovaZipVolby;
    // Restores the closed data set from a "ZUW" archive: both entries are unpacked beside the
    // data set for its owner alone, within the limit and the free space, and checked
    // (checksums, database integrity, the tables of its data version, a data version this
    // program reads or upgrades, a workgroup file that opens) before the switch is recorded and
    // carried out, whatever names the archive gives its entries. 1 when the data set is the
    // archived one; 0 when a run has the data set open or meets it on the way, the archive is
    // not such a data set or is too large, or the files cannot be written, and then the data
    // set is as it was; the reason for the user, where there is one, goes to `duvod`.
    static int RestoreZip(const QString& archivePath, const QString& databasePath,
                          const QString& workgroupPath, const ObnovaZipVolby& volby = {},
                          QString* duvod = nullptr);

protected:
    bool jeServerovyDruh() const;
    // ArchiveZip without the reason of a full disk.
    int archiveZip(QString& folder, QString& fullPath, const QString& base, const CAoObdobi& period,
                   qint64 svazek, const CDaoArchivPrubeh& prubeh);
    // Runs an archive procedure of the server under the owner account and closes the
    // connection; 1 when it ran.
    int spustitArchivPrikaz(const QString& prikaz);
    // Whether the kind of lock is kept at all: every kind on a server, the employee lock also
    // on the desktop kind.
    bool vedeSemafor(qint16 druh) const;
    // Frees the lock rows the condition selects (the counter too with `nulovatFlag`).
    void uvolnitSemafory(const CDaoSqlText& podminka, bool nulovatFlag);
    // Desktop kind: holds the session of the run named by `guid` (CDaoException when it
    // cannot), frees the rows of runs that have ended, and takes the run's login row.
    void zahajitRelaci(const QString& guid);
    void uvolnitOpusteneSemafory();
    // Desktop kind, the employee lock of a user with one lock row: names the holder and counts
    // the hold in one write and gives the holds on the employee in `drzeni`; a refused hold
    // leaves the row as it was. False, with nothing done, when the user has no row or more.
    bool drzetPracovnika(qint32 firma, qint32 uzivatel, qint32 pracovnik, qint32 serial,
                         const QString& guid, qint64& drzeni);
    // The same inside the open transaction, which holds the database's write lock: where the
    // user's one row is free as a release leaves it and no other row holds the employee (a
    // read of the row), the hold's write is held back until someone could see it (the commit,
    // any other lock function), and the release that gives it back writes nothing: the row is
    // as the hold and its release would leave it. False, with nothing done, otherwise.
    bool odlozitDrzeni(qint32 firma, qint32 uzivatel, qint32 pracovnik, CDaoSqlText& zapis);
    qint32 prihlasitBeh(qint32 firma, qint32 uzivatel, qint32 serial, const QString& guid);
    // The units of the run's user whose UTVAR column for these rights holds his id; none when
    // the rights keep him to no units or no user is set.
    std::optional<std::vector<qint32>> readVlastniUtvary(quint8 funkce);

    // The server's expressions that the locks write and test: those of the database kind.
    virtual struct CDaoSemaforDialekt GetSemaforDialekt() const;
    // Refuses a transaction of a run whose user was removed (CDaoException::kUserRemoved) or
    // whose rights were lowered since he was given them (CDaoException::kUserRightsLowered),
    // or from whom a unit he worked with was taken (CDaoException::kUserUnitsChanged).
    void CheckTransactionEntry() override;
};
