#include "db/upgrade/CKonverzeAccessDB.h"

#include "common/Language.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/SqliteSpojeni.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/KonverzeSloupce.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace {

void konvRun(CDaoODBCDatabase& database, const QString& sql)
{
    database.Execute(CDaoSqlText(sql));
}

// The connection's settings while the chain runs; each comes back after.
// A page that a step frees (a table built anew, a table or an item dropped) goes to the free
// list as it is instead of being overwritten with zeros first: the rows it held stand in the
// copy made before the upgrade and mostly in the rebuilt table anyway, and the zeros were a
// second write of every such page. A deleted row inside a page that stays in use is still
// overwritten.
// The steps' commits stay in the write-ahead journal and are copied into the data set's file
// once, at the chain's end, instead of after each step that wrote more than the connection's
// threshold: the copy and its syncs of the disk are made once, and a page that several steps
// change is copied once. Each step is still its own transaction committed as before: a kill
// leaves the last finished step in the journal, and the next opening of the data set reads it
// from there.
class KonvNastaveniRetezu
{
public:
    explicit KonvNastaveniRetezu(CDaoODBCDatabase& database)
        : m_database(database), m_zapisSchematu(database.GetZapisSchematu())
    {
        // The steps write the program's own tables' definitions in place where they may.
        m_database.SetZapisSchematu(true);
        if (!m_database.GetSqliteHandle())
            return;
        m_mazani = prepnout(QStringLiteral("secure_delete"), QStringLiteral("FAST"),
                            [](int puvodni) { return puvodni == 1; });
        // A connection that copies nothing by itself is left as it is.
        m_prepis = prepnout(QStringLiteral("wal_autocheckpoint"), QStringLiteral("0"),
                            [](int puvodni) { return puvodni > 0; });
    }
    ~KonvNastaveniRetezu()
    {
        m_database.SetZapisSchematu(m_zapisSchematu);
        try {
            if (m_mazani)
                konvRun(m_database, QStringLiteral("PRAGMA secure_delete=ON"));
        } catch (const CDaoException&) {
        }
        try {
            if (m_prepis) {
                konvRun(m_database,
                        QStringLiteral("PRAGMA wal_autocheckpoint=") + QString::number(*m_prepis));
                konvRun(m_database, QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
            }
        } catch (const CDaoException&) {
        }
    }
    KonvNastaveniRetezu(const KonvNastaveniRetezu&) = delete;
    KonvNastaveniRetezu& operator=(const KonvNastaveniRetezu&) = delete;

private:
    // The setting's value before, if `zmenit` takes it and it was set to `hodnota`.
    std::optional<int> prepnout(const QString& nastaveni, const QString& hodnota,
                                bool (*zmenit)(int))
    {
        try {
            QSqlQuery stav = m_database.Run(CDaoSqlText(QStringLiteral("PRAGMA ") + nastaveni));
            if (!stav.next())
                return std::nullopt;
            const int puvodni = stav.value(0).toInt();
            stav.finish();
            if (!zmenit(puvodni))
                return std::nullopt;
            konvRun(m_database, QStringLiteral("PRAGMA ") + nastaveni + u'=' + hodnota);
            return puvodni;
        } catch (const CDaoException&) {
            return std::nullopt;
        }
    }

    CDaoODBCDatabase& m_database;
    bool m_zapisSchematu;
    std::optional<int> m_mazani, m_prepis;
};

// Thrown out of a link the user stopped; the chain rolls the link back.
struct KonverzeZrusena
{
};

} // namespace

// The bar and the stop of the chain, between the steps and the caller's messages. Each link has
// kDilu parts of the bar. Inside a link the bar moves at each phase and detail the step shows
// and, while one statement runs long, every kPulsMs; each time by a share of the link's parts
// still left, as a link's length is known only when it ends. The stop is asked at the same
// moments and at the start of each link. Inside a link it is acted on at the next phase or
// detail: a statement runs to its end, since SQLite rolls back the whole transaction of a
// statement it stops midway, and the step's next statements would then commit one by one.
class KonverzePrubeh final : public CKonverzeZpravy
{
public:
    static constexpr int kDilu = 1000;
    static constexpr qint64 kPulsMs = 100;
    // How many steps of SQLite's machine pass between two looks at the clock.
    static constexpr int kKroku = 20000;

    explicit KonverzePrubeh(CKonverzeZpravy& zpravy) : m_zpravy(zpravy) {}

    bool AskQuestion(int id) override { return m_zpravy.AskQuestion(id); }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        m_zpravy.ShowMessage(id, hodnoty);
    }
    void ShowProgress(const QString& titulek, const QString& text) override
    {
        m_zpravy.ShowProgress(titulek, text);
        bod();
    }
    void ShowDetail(const QString& text) override
    {
        m_zpravy.ShowDetail(text);
        bod();
    }

    // The chain of `clanku` links begins (none: the bar and the stop are left alone).
    void Zacit(int clanku)
    {
        m_clanku = clanku;
        m_clanek = 0;
        m_dil = 0;
        m_zruseno = false;
        m_vClanku = false;
    }
    // The link `clanek` (from 0) begins: the bar at its start. False when the user asked to stop.
    bool Clanek(int clanek)
    {
        m_clanek = clanek;
        m_dil = 0;
        ukazat();
        return !zeptat();
    }
    // Whether a link is at work: a stop asked then leaves it at once.
    void SetVClanku(bool vClanku) { m_vClanku = vClanku; }
    bool Zruseno() const { return m_zruseno; }
    // SQLite's look while a statement runs: the bar and the stop when their time has come. The
    // statement always goes on.
    bool Tik()
    {
        if (m_clanku > 0 && m_puls.isValid() && m_puls.elapsed() >= kPulsMs) {
            posunout();
            zeptat();
        }
        return true;
    }

private:
    void bod()
    {
        if (m_clanku == 0)
            return;
        posunout();
        if (zeptat() && m_vClanku)
            throw KonverzeZrusena{};
    }
    void posunout()
    {
        m_dil = std::min(kDilu - 1, m_dil + std::max(1, (kDilu - 1 - m_dil) / 24));
        ukazat();
    }
    void ukazat()
    {
        m_zpravy.ShowPosun(m_clanek * kDilu + m_dil, m_clanku * kDilu);
        m_puls.start();
    }
    bool zeptat()
    {
        m_zruseno = m_zruseno || m_zpravy.Zrusit();
        return m_zruseno;
    }

    CKonverzeZpravy& m_zpravy;
    int m_clanku = 0;
    int m_clanek = 0;
    int m_dil = 0;
    bool m_zruseno = false;
    bool m_vClanku = false;
    QElapsedTimer m_puls;
};

QString FormatInt(int value)
{
    return QString::number(value);
}

QString CKonverzeAccessDB::FormatVerze(int verze)
{
    return QStringLiteral("%1.%2").arg(verze / 100).arg(verze % 100, 2, 10, QLatin1Char('0'));
}

CKonverzeAccessDB::CKonverzeAccessDB(CDaoODBCDatabase& database, CKonverzeZpravy& zpravy)
    : m_database(database), m_prubeh(std::make_unique<KonverzePrubeh>(zpravy)), m_zpravy(*m_prubeh)
{
}

CKonverzeAccessDB::~CKonverzeAccessDB() = default;

qint32 CKonverzeAccessDB::DaoErrorCode(const CDaoException& e)
{
    if (!e.HasErrorInfo())
        return 0;
    const qint32 kod = e.GetFirstErrorCode();
    // The layer's own codes stand; SQLite tells its errors apart only by their text.
    if (kod >= 3000 && kod < 4000)
        return kod;
    const QString text = e.m_errors.first().description;
    if (text.contains(QLatin1String("already exists"))) {
        if (text.contains(QLatin1String("table ")))
            return kTableExists;
        return text.contains(QLatin1String("index ")) ? kIndexExists : kObjectExists;
    }
    if (text.contains(QLatin1String("duplicate column name")))
        return kFieldExists;
    if (text.contains(QLatin1String("no such ")))
        return kNotFound;
    if (text.contains(QLatin1String("syntax error")) ||
        text.contains(QLatin1String("unrecognized token")) ||
        text.contains(QLatin1String("incomplete input")))
        return kSyntax;
    return kod;
}

bool CKonverzeAccessDB::CheckDaoError(const CDaoException& e, int od, int na, bool tichy,
                                      bool nenalezenoFatalni)
{
    if (!e.HasErrorInfo())
        return true;
    const qint32 kod = DaoErrorCode(e);
    bool dal = true;
    switch (kod) {
    case kTableExists:
    case kObjectExists:
    case kSyntax:
    case kInUseByRelation:
        dal = false;
        break;
    case kNotFound:
        dal = !nenalezenoFatalni;
        break;
    default:
        break;
    }
    // In a strict step only a lenient drop of what is not there goes on, and a read that found
    // no row: it wrote nothing, so no group is left half done by going on after it.
    if (dal && m_prisne && !(tichy && kod == kNotFound) && kod != CDaoException::kNoCurrentRecord)
        dal = false;
    if (dal && tichy)
        return true;
    m_zpravy.ShowMessage(kZpravaChyba, {FormatVerze(od), FormatVerze(na), QString::number(kod),
                                        e.m_errors.first().description});
    return dal;
}

void CKonverzeAccessDB::BeginTrans()
{
    // A step is one transaction of its own: what a step keeps between its phases stays in it
    // until the step's new version is stored with it.
    ++m_hloubka;
}

void CKonverzeAccessDB::CommitTrans()
{
    --m_hloubka;
}

void CKonverzeAccessDB::ClearSestavyData()
{
    QStringList tabulky;
    {
        QSqlQuery query = m_database.Run(
            CDaoSqlText(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")));
        while (query.next())
            tabulky.append(query.value(0).toString());
    }
    for (const QString& tabulka : tabulky) {
        const QString velka = tabulka.toUpper();
        if (velka.left(6) == QLatin1String("ZSEST_") && velka != QLatin1String("ZSEST_VYUCT_ZMENY"))
            konvRun(m_database, QStringLiteral("DELETE FROM [") + tabulka + u']');
    }
    konvRun(m_database,
            QStringLiteral("update SESTAVY_UDATA set vytvor_dat=NULL,vyuct_dat=NULL,mesic_od=0,"
                           "mesic_do=0,rok=0 WHERE kod_data<>13 AND kod_data<>28"));
}

void CKonverzeAccessDB::SeedUzivCiselnik()
{
    QList<qint32> firmy;
    {
        QSqlQuery query =
            m_database.Run(CDaoSqlText(QStringLiteral("SELECT ffirma_id FROM FIRMA")));
        while (query.next())
            firmy.append(query.value(0).toInt());
    }
    for (const qint32 firma : firmy) {
        CDaoSqlText hledat(
            QStringLiteral("SELECT 1 FROM UZIV_CISELNIK WHERE uzc_kod=0 AND firma_id="));
        hledat.appendValue(firma);
        if (m_database.Run(hledat).next())
            continue;
        konvRun(m_database, QStringLiteral("INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, "
                                           "uzc_ciselnik, uzc_text, uzc_stat, zruseno) VALUES (") +
                                FormatInt(firma) + QStringLiteral(",0,0,'< nezadáno >',NULL,0)"));
    }
}

void CKonverzeAccessDB::showPhase(const QString& text)
{
    QString titulek;
    if (!LoadStringJazyk(titulek, kTitulekKonverze, 1))
        titulek = QStringLiteral("#%1").arg(kTitulekKonverze);
    // "%d.%2.2d" twice, from the step's version to the target.
    const int od = m_aktualni;
    titulek.replace(titulek.indexOf(QLatin1String("%d.%2.2d")), 8, FormatVerze(od));
    titulek.replace(titulek.indexOf(QLatin1String("%d.%2.2d")), 8, FormatVerze(m_cilova));
    m_zpravy.ShowProgress(titulek, text);
}

bool CKonverzeAccessDB::runStep(Krok krok, int nova, qint32 priznak)
{
    // A link is one transaction with the version it reaches, and no 0 is stored before it: a
    // link that fails or is cut off (a stop, the program killed) is taken back whole, so the
    // data set holds the last finished version unchanged and the next login goes on from it.
    // A 0 committed ahead would have the login refuse that whole data set as half converted
    // and send the clerk to the archive for nothing.
    konvRun(m_database, QStringLiteral("BEGIN IMMEDIATE"));
    // What the schema layer tells of columns added holds within the step's own transaction.
    m_database.GetAddedColumns().clear();
    // The steps up to 7.04 and the one to 9.00 would record success with a group left half
    // done after an error that goes on: there every error stops the step, which then leaves
    // the data set at the version before it.
    const Krok prisne[] = {&CKonverzeAccessDB::UpgradeTo504,     &CKonverzeAccessDB::UpgradeTo600,
                           &CKonverzeAccessDB::UpgradeTo602,     &CKonverzeAccessDB::UpgradeTo604,
                           &CKonverzeAccessDB::UpgradeTo700Link, &CKonverzeAccessDB::UpgradeTo704,
                           &CKonverzeAccessDB::UpgradeTo900};
    m_prisne = std::find(std::begin(prisne), std::end(prisne), krok) != std::end(prisne);
    const auto zpet = [this] {
        try {
            konvRun(m_database, QStringLiteral("ROLLBACK"));
        } catch (const CDaoException&) {
        }
    };
    try {
        m_hloubka = 1;
        m_prubeh->SetVClanku(true);
        const bool hotovo = !krok || (this->*krok)(m_aktualni);
        m_prubeh->SetVClanku(false);
        // A stop asked while the step's last statement ran takes the link back too.
        if (m_prubeh->Zruseno())
            throw KonverzeZrusena{};
        if (!hotovo) {
            konvRun(m_database, QStringLiteral("ROLLBACK"));
            return false;
        }
        const int verze = std::min(nova, m_cilova);
        konvRun(m_database,
                QStringLiteral("UPDATE STAV_DATABAZE SET verze = ") + FormatInt(verze + priznak));
        konvRun(m_database, QStringLiteral("COMMIT"));
        m_aktualni = verze;
    } catch (const KonverzeZrusena&) {
        m_prubeh->SetVClanku(false);
        zpet();
        return false;
    } catch (const CDaoException&) {
        m_prubeh->SetVClanku(false);
        // The step's work goes; the data set keeps the version of the last finished step.
        zpet();
        throw;
    }
    if (m_poKroku)
        m_poKroku(m_aktualni);
    return true;
}

bool CKonverzeAccessDB::Convert(int od, int na, qint32 priznak)
{
    m_aktualni = od;
    m_cilova = na;
    m_hloubka = 0;
    if (m_aktualni == m_cilova)
        return true;
    const KonvNastaveniRetezu nastaveni(m_database);
    if (m_aktualni < m_cilova) {
        konvRun(m_database, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            ClearSestavyData();
            SeedUzivCiselnik();
            konvRun(m_database, QStringLiteral("COMMIT"));
        } catch (const CDaoException&) {
            try {
                konvRun(m_database, QStringLiteral("ROLLBACK"));
            } catch (const CDaoException&) {
            }
            throw;
        }
    }
    // The links of the chain in order: the versions a link starts from, its step (none: the
    // version alone is raised) and the version it reaches.
    struct Clanek
    {
        int od, po;
        Krok krok;
        int nova;
    };
    static const std::array<Clanek, 18> retez{{
        {500, 502, &CKonverzeAccessDB::UpgradeTo504, 504},
        {504, 504, &CKonverzeAccessDB::UpgradeTo600, 600},
        {600, 600, &CKonverzeAccessDB::UpgradeTo602, 602},
        {602, 602, &CKonverzeAccessDB::UpgradeTo604, 604},
        {604, 699, &CKonverzeAccessDB::UpgradeTo700Link, 700},
        {700, 701, nullptr, 702},
        {702, 703, &CKonverzeAccessDB::UpgradeTo704, 704},
        {704, 799, &CKonverzeAccessDB::UpgradeTo800, 800},
        {800, 801, &CKonverzeAccessDB::UpgradeTo802, 802},
        {802, 803, &CKonverzeAccessDB::UpgradeTo804, 804},
        {804, 805, &CKonverzeAccessDB::UpgradeTo806, 806},
        {806, 899, &CKonverzeAccessDB::UpgradeTo900, 900},
        {900, 901, &CKonverzeAccessDB::UpgradeTo902, 902},
        {902, 903, &CKonverzeAccessDB::UpgradeTo904, 904},
        {904, 905, &CKonverzeAccessDB::UpgradeTo906, 906},
        {906, 907, &CKonverzeAccessDB::UpgradeTo908, 908},
        {908, 909, &CKonverzeAccessDB::UpgradeTo910, 910},
        {910, 999, &CKonverzeAccessDB::UpgradeTo1000, 1000},
    }};
    // The links this run walks, for the bar.
    int clanku = 0;
    for (int verze = m_aktualni; const Clanek& clanek : retez) {
        if (verze < clanek.od || verze > clanek.po)
            continue;
        if (verze == m_cilova)
            break;
        ++clanku;
        verze = std::min(clanek.nova, m_cilova);
    }
    m_prubeh->Zacit(clanku);
    const auto konec = qScopeGuard([this] { m_prubeh->Zacit(0); });
    const SqlitePrubeh tiky(static_cast<sqlite3*>(m_database.GetSqliteHandle()),
                            KonverzePrubeh::kKroku, [this] { return m_prubeh->Tik(); });
    bool vysledek = false;
    int clanek = 0;
    for (const Clanek& c : retez) {
        if (m_aktualni < c.od || m_aktualni > c.po)
            continue;
        if (m_aktualni == m_cilova)
            break;
        if (!m_prubeh->Clanek(clanek++)) {
            vysledek = false;
            break;
        }
        vysledek = runStep(c.krok, c.nova, priznak);
        if (!vysledek)
            break;
    }
    return vysledek || m_aktualni == m_cilova;
}

bool CKonverzeAccessDB::RebuildSameVersion(int od, int na)
{
    m_aktualni = od;
    m_cilova = na;
    m_hloubka = 1;
    if (od != na)
        return false;
    // As in the strict steps, every error stops: a table or query only half made again would
    // be taken for done.
    m_prisne = true;
    const bool vysledek = Rebuild900(od);
    m_prisne = false;
    return vysledek;
}

bool CKonverzeAccessDB::standardGroup(const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const CDaoException& e) {
        return CheckDaoError(e, m_aktualni, m_cilova, false, true);
    }
    return true;
}

bool CKonverzeAccessDB::lenientGroup(const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const CDaoException& e) {
        return CheckDaoError(e, m_aktualni, m_cilova, true, false);
    }
    return true;
}

void CKonverzeAccessDB::innerGroup(const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const CDaoException& e) {
        if (!CheckDaoError(e, m_aktualni, m_cilova, false, true))
            throw;
    }
}

bool CKonverzeAccessDB::tableGroup(const QString& tabulka, const char* sloupce, bool nova)
{
    const CErDatabase db(&m_database);
    CErTableDef t;
    return standardGroup([&] {
        m_zpravy.ShowDetail(tabulka);
        KonverzeTabulkaSloupce(db, t, tabulka.toLatin1().constData(), sloupce, nova);
    });
}

bool CKonverzeAccessDB::dropTables(std::span<const KonverzeTabulka> tabulky)
{
    const CErDatabase db(&m_database);
    for (const KonverzeTabulka& tabulka : tabulky)
        if (!standardGroup([&] { db.DeleteTableDef(QString::fromLatin1(tabulka.nazev)); }))
            return false;
    return true;
}

bool CKonverzeAccessDB::tableGroups(std::span<const KonverzeTabulka> tabulky, bool nova)
{
    for (const KonverzeTabulka& tabulka : tabulky)
        if (!tableGroup(QString::fromLatin1(tabulka.nazev), tabulka.sloupce, nova))
            return false;
    return true;
}

bool CKonverzeAccessDB::deleteRecords(std::initializer_list<const char*> prikazy)
{
    m_zpravy.ShowDetail(QStringLiteral("MAZÁNÍ ZÁZNAMŮ"));
    return standardGroup([&] {
        for (const char* sql : prikazy)
            m_database.Execute(CDaoSqlText(QString::fromLatin1(sql)));
    });
}

void CKonverzeAccessDB::dataSection(bool& vysledek, const std::function<bool()>& prace)
{
    CommitTrans();
    BeginTrans();
    try {
        if (prace())
            return;
    } catch (const CDaoException& e) {
        // The step fails with it: the clerk is told why.
        CheckDaoError(e, m_aktualni, m_cilova, false, true);
    }
    vysledek = false;
}

bool CKonverzeAccessDB::sectionStatement(const char* sql)
{
    m_database.Execute(CDaoSqlText(QString::fromLatin1(sql)));
    return true;
}

void CKonverzeAccessDB::finishWidenedColumn(bool& vysledek, const QString& tabulka,
                                            const QString& sloupec, const QString& stare)
{
    dataSection(vysledek, [&] {
        m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE ") + tabulka +
                                       QStringLiteral(" SET ") + sloupec + QStringLiteral(" = ") +
                                       stare));
        return true;
    });
    dataSection(vysledek, [&] {
        const CErDatabase db(&m_database);
        CErTableDef t;
        db.OpenTableDef(t, tabulka);
        return standardGroup([&] { t.DeleteField(stare); });
    });
}

bool CKonverzeAccessDB::widenTextColumn(const QString& tabulka, const QString& sloupec,
                                        const QString& stare, quint8 delka)
{
    const CErDatabase db(&m_database);
    CErTableDef t;
    return standardGroup([&] {
        m_zpravy.ShowDetail(tabulka);
        db.OpenTableDef(t, tabulka);
        CErField stary;
        stary.m_strName = stare;
        // The answer of the rename is not looked at: adding the new column then tells.
        const auto bezOdpovedi = [](const std::function<void()>& prejmenovat) {
            try {
                prejmenovat();
            } catch (const CDaoException&) {
            }
        };
        t.ChangeFields({{sloupec, stary, bezOdpovedi},
                        {QString(), CErTableDef::MakeTextField(sloupec, kErText, delka), {}}});
        t.Close();
    });
}

bool CKonverzeAccessDB::hasRows(const QString& tabulka, const QString& podminka)
{
    // Only whether there is one: the reading stops at the first row instead of counting all.
    QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + tabulka;
    if (!podminka.isEmpty())
        sql += QStringLiteral(" WHERE ") + podminka;
    QSqlQuery radek = m_database.Run(CDaoSqlText(sql + u')'));
    return radek.next() && radek.value(0).toInt() != 0;
}

QString CKonverzeAccessDB::setToValue(const QStringList& sloupce, qint32 hodnota)
{
    QStringList prirazeni;
    for (const QString& sloupec : sloupce)
        prirazeni.append(sloupec + QStringLiteral(" = ") + FormatInt(hodnota));
    return prirazeni.join(QStringLiteral(", "));
}

QString CKonverzeAccessDB::notYetValue(const QStringList& sloupce, qint32 hodnota)
{
    // IS compares as the assignment stores (the column's affinity; NULL is no value), so a row
    // it leaves would be written with what it holds. A column just added reads its default
    // in every row: a pass that would rewrite all of them for nothing becomes one read.
    QStringList drzi;
    for (const QString& sloupec : sloupce)
        drzi.append(sloupec + QStringLiteral(" IS ") + FormatInt(hodnota));
    return QStringLiteral("NOT (") + drzi.join(QStringLiteral(" AND ")) + u')';
}

bool CKonverzeAccessDB::passFailed(const CDaoException& e)
{
    // The message is shown either way; the rows were not set, so the caller is told so also
    // when the error lets the step go on.
    CheckDaoError(e, m_aktualni, m_cilova, false, true);
    return false;
}

bool CKonverzeAccessDB::UpdateWhereBatched(const QString& tabulka, const QString& prirazeni,
                                           const QString& podminka)
{
    CommitTrans();
    BeginTrans();
    try {
        if (!hasRows(tabulka, podminka))
            return true;
        m_database.Execute(CDaoSqlText(QStringLiteral("UPDATE ") + tabulka +
                                       QStringLiteral(" SET ") + prirazeni +
                                       QStringLiteral(" WHERE  ") + podminka));
    } catch (const CDaoException& e) {
        return passFailed(e);
    }
    return true;
}

bool CKonverzeAccessDB::UpgradeTo602(int)
{
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    showPhase(QStringLiteral("Vytváření tabulek..."));
    // The bank connection's variable symbol may be missing but never empty.
    {
        const CErDatabase db(&m_database);
        CErTableDef tabulka;
        CErField pole;
        if (!standardGroup([&] {
                db.OpenTableDef(tabulka, QStringLiteral("BANK_SPOJ"));
                pole = tabulka.GetField(QStringLiteral("varsymb"));
            }))
            return false;
        if (!standardGroup([&] { pole.SetRequired(false); }) ||
            !standardGroup([&] { pole.SetAllowZeroLength(false); }))
            return false;
        tabulka.Close();
    }
    showPhase(QStringLiteral("Vytváření indexů..."));
    showPhase(QStringLiteral("Vytváření pohledů..."));
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    showPhase(QStringLiteral("Vytváření relací..."));
    return true;
}

bool CKonverzeAccessDB::UpgradeTo910(int)
{
    // This version changed neither the schema nor the data; its phases only tell the user.
    showPhase(QStringLiteral("Rušení tabulek, relací..."));
    showPhase(QStringLiteral("Vytváření tabulek..."));
    indexAndViewPhasesWithoutChanges();
    dataPhaseWithoutChanges();
    beginRelationPhase();
    CommitTrans();
    BeginTrans();
    return true;
}

void CKonverzeAccessDB::indexAndViewPhasesWithoutChanges()
{
    showPhase(QStringLiteral("Vytváření indexů..."));
    showPhase(QStringLiteral("Vytváření pohledů..."));
}

void CKonverzeAccessDB::dataPhaseWithoutChanges()
{
    showPhase(QStringLiteral("Aktualizace tabulek..."));
    CommitTrans();
    BeginTrans();
}

void CKonverzeAccessDB::beginRelationPhase()
{
    CommitTrans();
    BeginTrans();
    showPhase(QStringLiteral("Vytváření relací..."));
}
