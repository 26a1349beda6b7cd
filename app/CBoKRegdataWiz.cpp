/*
 * Stores the registration of a data set and keeps in step what depends on it: the workgroup
 * account, the database file and the launcher. Init comes first, because Validate refuses without
 * the document and Save ciphers with it; SetNova or LoadDataSada then settles through m_nova
 * whether Save creates or changes. Save validates, ciphers the passwords, changes the workgroup
 * account, makes a missing desktop database and only then writes the settings, so a refusal on the
 * way leaves the stored registration as it was. Konvertovat900 stands apart from this path and
 * works on the stored settings, not on the form's fields.
 */
#include "app/CBoKRegdataWiz.h"

#include "app/CAoZulRegData.h"
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulKonverze.h"
#include "app/CUiAppStav.h"
#include "app/CZulpasDoc.h"
#include "app/DataSetFolder.h"
#include "common/CreateAdresar.h"
#include "common/DesktopShortcut.h"
#include "common/Language.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "db/recordsets/NewDataSet.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/IKontrolaZpravy.h"
#include "forms/KontrolaKody.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

constexpr int kRegdataIdDruh = 1002;
// "Heslo nelze uložit zašifrované: ..." (the key file was refused at the start).
constexpr int kRegdataBezKlice = 16969;
// "Nepodařilo se změnit heslo v systémovém souboru databáze(*.zuw). ..."
constexpr int kHesloSkupinyNezmeneno = 15555;
// "Špatně zadané jméno uživatele nebo heslo, přístup byl odmítnut!"
constexpr int kJmenoOdmitnuto = 15276;
// "Proběhla změna jména uživatele, pro provedení odpovídající změny ... kontaktujte ..."
constexpr int kJmenoNaServeru = 6806;

} // namespace

CBoKRegdataWiz::CBoKRegdataWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKRegdataWiz::SetDefaults();
}

// The fields are not refreshed here: the constructor filled them while m_skupina was still empty,
// with the defaults of ZULPAS. SetNova or LoadDataSada afterwards takes the defaults of the given
// group. The document is kept by pointer and must outlive the controller's use.
void CBoKRegdataWiz::Init(const CZulpasDoc& doc, const QString& skupina, bool zapisovat)
{
    m_pDoc = &doc;
    m_skupina = skupina;
    m_zapisovat = zapisovat;
}

void CBoKRegdataWiz::SetDefaults()
{
    // This object is never loaded, so its getters give the group's defaults and not a registered
    // data set's values.
    const CAoZulRegData vychozi(m_skupina.isEmpty() ? QStringLiteral("ZULPAS") : m_skupina);
    m_nova = true;
    m_nazev.clear();
    m_druh = vychozi.GetDatabaseProvider();
    m_soubor.clear();
    m_dsn.clear();
    m_server.clear();
    m_uzivatel = vychozi.GetDatabaseUser();
    m_heslo.clear();
    m_vlastnik = vychozi.GetDatabaseOwner();
    m_hesloVlastnika.clear();
    m_exclusive = vychozi.GetDatabaseExclusive() ? 1 : 0;
    m_zastupce = 0;
}

void CBoKRegdataWiz::SetNova(int mode)
{
    SetDefaults();
    // Any mode other than 1 preselects SQL Server; the user may still change the kind to Oracle.
    m_druh = mode == 1 ? kDesktop : kSqlServer;
}

bool CBoKRegdataWiz::LoadDataSada(const QString& nazev)
{
    // Resetting first means that a failed load leaves an empty new registration instead of a mix
    // with the data set shown before.
    SetDefaults();
    CAoZulRegData reg(m_skupina);
    reg.SetDataNazev(nazev);
    if (!reg.Load())
        return false;
    // The two password fields stay empty after a load; Save reads an empty field as "keep the
    // stored one".
    m_nova = false;
    m_nazev = reg.GetDataNazev();
    m_druh = reg.GetDatabaseProvider();
    m_soubor = reg.GetDatabaseName();
    m_dsn = reg.GetDatabaseDSN();
    m_server = reg.GetDatabaseServer();
    m_uzivatel = reg.GetDatabaseUser();
    m_vlastnik = reg.GetDatabaseOwner();
    m_exclusive = reg.GetDatabaseExclusive() ? 1 : 0;
    return true;
}

bool CBoKRegdataWiz::Konvertovat900(CBoLoginZpravy& zpravy)
{
    // A new registration has no stored settings to open.
    if (m_nova)
        return false;
    // Declared before the data object, which gets a pointer to it: locals are destroyed in reverse
    // order, so the settings outlive their user.
    CAoZulRegData reg(m_skupina);
    reg.SetDataNazev(m_nazev);
    if (!reg.Load() || reg.GetDatabaseProvider() != kDesktop)
        return false;
    const CDaoZulpasDataVlastnik data = VytvorZulpasData();
    CDaoZulpasDataZaklad& zaklad = *DataCast<CDaoZulpasDataZaklad>(data.get());
    zaklad.SetSettings(&reg);
    if (ReopenDatabase(data.get(), true) == 0) {
        // Only a data set held by another run is told here; any other failure to open ends in a
        // plain false.
        if (zaklad.IsHeldByAnother())
            zpravy.ShowMessage(kSadaDrzena, {m_nazev});
        return false;
    }
    CUiAppStav& stav = GetAppStav();
    stav.BeginWaitCursor();
    // The guard gives the cursor back on each way out, also when the rebuild throws.
    const auto kurzor = qScopeGuard([&stav] { stav.EndWaitCursor(); });
    const bool hotovo = CBoZulKonverze::RebuildDatabase(*data, zpravy);
    zaklad.CloseDatabase();
    zaklad.Close();
    return hotovo;
}

// Shows the text at once and returns the code that stands for "already told", so a caller can
// write return chyba(...). Without a message receiver the code alone still refuses.
int CBoKRegdataWiz::chyba(const QString& text)
{
    if (IKontrolaZpravy* zpravy = GetZpravy())
        zpravy->ShowChyba(kKodBezZpravy, text);
    return kKodBezZpravy;
}

int CBoKRegdataWiz::Validate(int)
{
    if (!m_pDoc)
        return kKodBezZpravy;
    if (!m_zapisovat)
        return chyba(QStringLiteral("Nastavení datových sad nelze na tomto počítači zapisovat."));
    const QString nazev = m_nazev.trimmed();
    if (const QString text = DataSetFolder::checkName(nazev); !text.isEmpty())
        return chyba(text);
    // Only a new name is tested for a duplicate; a registered data set would find its own key and
    // could never be saved again.
    if (m_nova) {
        CAoZulRegData reg(m_skupina);
        reg.SetDataNazev(nazev);
        if (reg.ExistsDataKey())
            return chyba(
                QStringLiteral("Datová sada %1 již je zaregistrována.").arg(reg.GetDataNazev()));
    }
    if (m_druh != kDesktop && m_druh != kOracle && m_druh != kSqlServer)
        return chyba(QStringLiteral("Zvolte typ databáze."));
    if (m_druh == kDesktop && m_soubor.trimmed().isEmpty())
        return chyba(QStringLiteral("Databázový soubor je nutné zadat."));
    if (m_druh == kDesktop) {
        // An empty result stands for a relative path that leads out of the data folder; the plain
        // empty field was refused above.
        const QString soubor = DataSetFolder::resolveDatabasePath(m_soubor.trimmed());
        if (soubor.isEmpty())
            return chyba(QStringLiteral("Databázový soubor zadaný relativní cestou musí ležet ve "
                                        "složce dat %1.")
                             .arg(DataSetFolder::rootFolder()));
        const QFileInfo info(soubor);
        // A file that does not exist yet is allowed, because Save makes it. A link to nowhere also
        // reports that it does not exist, so without this test Save would go on to create a
        // database in its place.
        if (info.isSymLink() && !info.exists())
            return chyba(QStringLiteral("Místo databázového souboru %1 je odkaz, který nikam "
                                        "nevede.")
                             .arg(soubor));
    }
    if (m_druh != kDesktop && m_dsn.trimmed().isEmpty())
        return chyba(QStringLiteral("Název zdroje dat ODBC (DSN) je nutné zadat."));
    return 0;
}

int CBoKRegdataWiz::Save(int mode)
{
    // Save checks for itself, so it may be called without a Validate before it.
    if (const int kod = Validate(mode); kod != 0)
        return kod;
    // The passwords are stored only ciphered; an empty field keeps the stored one. Without a
    // key (its file refused) a typed password cannot be stored at all.
    const QString heslo = m_heslo.isEmpty() ? QString() : m_pDoc->EncryptString(m_heslo);
    const QString hesloVlastnika =
        m_hesloVlastnika.isEmpty() ? QString() : m_pDoc->EncryptString(m_hesloVlastnika);
    if ((!m_heslo.isEmpty() && heslo.isEmpty()) ||
        (!m_hesloVlastnika.isEmpty() && hesloVlastnika.isEmpty()))
        return chyba(platform::tr(kRegdataBezKlice));
    CAoZulRegData reg(m_skupina);
    reg.SetDataNazev(m_nazev.trimmed());
    // The stored values are loaded first so that whatever the form does not set, above all a
    // password left empty, is written back unchanged.
    if (!m_nova)
        reg.Load();
    // Read before the setters below overwrite it; the rename message near the end depends on this
    // comparison.
    const QString staryUzivatel = reg.GetDatabaseUser();
    const bool jinyUzivatel = !m_nova && m_uzivatel != staryUzivatel;
    if (!m_nova) {
        // Has to run while reg still holds the stored user, passwords and kind. After the setters
        // the old account could no longer be told from the new one.
        if (const int kod = zmenitUcetSkupiny(reg); kod != 0)
            return kod;
    }
    reg.SetDatabaseProvider(m_druh);
    reg.SetDatabaseExclusive(m_exclusive ? 1 : 0);
    // A desktop data set keeps only the file, a server only the DSN and server name. The other
    // side is emptied, so a change of kind leaves no stale values behind.
    reg.SetDatabaseName(m_druh == kDesktop ? DataSetFolder::resolveDatabasePath(m_soubor.trimmed())
                                           : QString());
    reg.SetDatabaseDSN(m_druh == kDesktop ? QString() : m_dsn.trimmed());
    reg.SetDatabaseServer(m_druh == kDesktop ? QString() : m_server.trimmed());
    reg.SetDatabaseUser(m_uzivatel);
    reg.SetDatabaseOwner(m_vlastnik);
    if (!heslo.isEmpty())
        reg.SetDatabasePsw(heslo);
    if (!hesloVlastnika.isEmpty())
        reg.SetDatabaseOwnerPsw(hesloVlastnika);

    // An existing file is just registered and not touched; only a missing one is created, its
    // folder first.
    if (m_druh == kDesktop && !QFileInfo::exists(reg.GetDatabaseName())) {
        const QString soubor = reg.GetDatabaseName();
        if (!DataSetFolder::createPrivateFolder(QFileInfo(soubor).absolutePath()))
            return chyba(
                QStringLiteral("Nelze vytvořit složku %1.").arg(QFileInfo(soubor).absolutePath()));
        try {
            CreateDataSetDatabase(soubor);
        } catch (const CDaoException& error) {
            // What a failed creation left behind must go, or the next Save would find the file and
            // register it as a finished database.
            QFile::remove(soubor);
            return chyba(QStringLiteral("Databázi %1 nelze vytvořit: %2")
                             .arg(soubor, QString::fromUtf8(error.what())));
        }
    }
    if (!reg.Save(m_zapisovat))
        return chyba(QStringLiteral("Nastavení datové sady nelze uložit."));
    // From here the data set counts as registered, so a second Save changes it instead of being
    // refused as a duplicate.
    m_nova = false;
    m_nazev = reg.GetDataNazev();
    m_heslo.clear();
    m_hesloVlastnika.clear();
    SetModified(false);
    // A server keeps its logins itself: the registration only follows a rename made there.
    if (jinyUzivatel && m_druh != kDesktop) {
        if (IKontrolaZpravy* zpravy = GetZpravy())
            zpravy->ShowChyba(kJmenoNaServeru, platform::tr(kJmenoNaServeru));
    }
    // The launcher comes last, when the registration is already stored; its failure is returned
    // but takes nothing back.
    if (m_zastupce)
        return vytvoritZastupce();
    return 0;
}

int CBoKRegdataWiz::zmenitUcetSkupiny(const CAoZulRegData& stara)
{
    // A desktop data set logs on to its workgroup file with the stored user and password, so
    // a change of either is made there first; what the workgroup refuses is not stored.
    if (stara.GetDatabaseProvider() != kDesktop || m_druh != kDesktop ||
        stara.GetSystemDB().isEmpty())
        return 0;
    // A stored password that cannot be deciphered is treated as an empty one.
    const QString stareHeslo = m_pDoc->DecryptString(stara.GetDatabasePsw()).value_or(QString());
    // Typing the stored password again is no change. With the password field empty and the user
    // changed, only the rename below runs, under the old password.
    const bool noveHeslo = !m_heslo.isEmpty() && m_heslo != stareHeslo;
    const bool jinyUzivatel = m_uzivatel != stara.GetDatabaseUser();
    if (!noveHeslo && !jinyUzivatel)
        return 0;
    const CDaoZulpasDataVlastnik data = VytvorZulpasData();
    CDaoZulpasDataZaklad& sql = *DataCast<CDaoZulpasDataZaklad>(data.get());
    sql.SetSettings(&stara);
    // The password goes first, still under the old user name. A refusal ends Save before anything
    // is stored.
    if (noveHeslo &&
        sql.ChangeWorkgroupPassword(1, stara.GetDatabaseUser(), stareHeslo, m_heslo) == 0)
        return chyba(platform::tr(kHesloSkupinyNezmeneno));
    // The workgroup's administrator is the data set's owner account.
    const QString hesloSpravce =
        m_pDoc->DecryptString(stara.GetDatabaseOwnerPsw()).value_or(QString());
    // By now the workgroup already knows the new password, so the rename must present that one if
    // it was changed, else the old one.
    if (jinyUzivatel &&
        sql.RenameWorkgroupUser(1, stara.GetDatabaseOwner(), hesloSpravce, stara.GetDatabaseUser(),
                                noveHeslo ? m_heslo : stareHeslo, m_uzivatel) == 0) {
        // The old name stays, in the workgroup as in the registration; a new password made
        // above is stored with it.
        if (IKontrolaZpravy* zpravy = GetZpravy())
            zpravy->ShowChyba(kJmenoOdmitnuto, platform::tr(kJmenoOdmitnuto));
        // Putting the old name back and returning 0 lets Save go on: it stores the new password
        // with the name the workgroup still has.
        m_uzivatel = stara.GetDatabaseUser();
    }
    return 0;
}

int CBoKRegdataWiz::vytvoritZastupce()
{
    QString popis;
    LoadStringJazyk(popis, 5030, 1);
    popis += m_nazev;
    QString slozka = m_slozkaZastupce;
    // The folder is sought in order: the one set on the controller, then the settings' folder if
    // "Shortcut Desktop" is 1, otherwise the desktop.
    if (slozka.isEmpty()) {
        const CAoZulRegData reg(m_skupina);
        if (reg.ReadAppDword(QStringLiteral("Shortcut Desktop"), 0) == 1)
            slozka = reg.ReadAppString(QStringLiteral("Shortcut Folder"));
        else
            GetDesktopPath(slozka);
    }
    QString text;
    if (!slozka.isEmpty() && CreateAdresar(slozka, false, false)) {
        // The group is added only when it differs from ZULPAS, ignoring case. A data set "Test" in
        // ZULPAS gives /data Test; in a group "Jina" it gives /data Test Jina.
        QStringList argumenty{QStringLiteral("/data"), m_nazev};
        if (m_skupina.compare(QStringLiteral("ZULPAS"), Qt::CaseInsensitive) != 0)
            argumenty.append(m_skupina);
        const qint32 vysledek =
            CreateShortcut(QCoreApplication::applicationFilePath(),
                           QDir(slozka).filePath(popis + QStringLiteral(".lnk")), popis, argumenty,
                           [&text](const QString& zprava) { text = zprava; });
        if (vysledek == kShortcutOk)
            return 0;
    }
    // A missing folder, one that could not be made and a failed shortcut all end here; the detail
    // is added only if CreateShortcut reported one.
    QString zprava;
    LoadStringJazyk(zprava, kZastupceSelhal, 1);
    if (!text.isEmpty())
        zprava += u'\n' + text;
    if (IKontrolaZpravy* zpravy = GetZpravy())
        zpravy->ShowChyba(kZastupceSelhal, zprava);
    return kZastupceSelhal;
}

int CBoKRegdataWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (controlId != kRegdataIdDruh || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (prvek && prvek->m_polozky.isEmpty()) {
        // Text and value are appended in pairs, so both lists share one index. The text numbers
        // follow the kind: 261 for desktop, 266 for Oracle, 270 for SQL Server.
        for (const qint32 druh : {kDesktop, kOracle, kSqlServer}) {
            QString text;
            LoadStringJazyk(text, 260 + druh, 1);
            prvek->m_polozky.append(text);
            prvek->m_data.append(druh);
        }
    }
    return 1;
}
