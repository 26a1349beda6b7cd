/*
 * Registers data sets through the form for one registration and through the list that opens it,
 * then compares the widgets with the stored settings, the database files and the workgroup file.
 * The fixture gives each test its own temporary settings, and results are read back through a new
 * registration object instead of the dialog. A form works in two steps: OnOK checks the input and
 * ends the dialog, CommitData then writes. Modal windows are answered by callbacks queued before
 * the call that opens them, because that call waits until they are closed.
 */
#include "app/CUiKRegdataDlg.h"

#include "PrekryvOkna.h"
#include "app/CAoZulRegData.h"
#include "app/CUiAppStav.h"
#include "app/CUiLoginZpravy.h"
#include "app/CUiRegDataList.h"
#include "app/CZulpasDoc.h"
#include "app/DataSetFolder.h"
#include "common/CAoAppRegData.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "db/KonverzeTestData.h"
#include "db/upgrade/UpgradeDatabase.h"
#include "db/upgrade/ZakladVerze500.h"
#include "platform/SettingsStore.h"
#include "support/DatabazeVBehu.h"
#include "support/ModalAnswers.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Answers the next message box with OK, keeping its text.
void regdataDlgOdpovedet(QString* text)
{
    // The zero timer fires once an event loop runs, which is the loop of the box opened by the
    // caller's next step. The string behind the pointer must live until then. If no box comes, the
    // callback fails in whatever loop runs next, so it is to be queued just where a message is
    // expected.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

void regdataDlgPsat(QWidget* form, int id, const QString& text)
{
    // setText replaces the whole content and works on a disabled or read-only field too, so
    // filling a field this way does not show that the clerk could type there.
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
}

// The clerk adds a desktop data set from the list ("Přidat SQLite") and types its name and
// file into the registration form, with or without a launcher.
void regdataPridatZeSeznamu(CUiRegDataList& seznam, const QString& nazev, const QString& soubor,
                            bool zastupce)
{
    // The form is modal: the click at the end of this function returns after the callback has
    // filled the form and pressed OK. The callers can therefore count the rows of the list right
    // after the call.
    QTimer::singleShot(0, [nazev, soubor, zastupce] {
        auto* form = dynamic_cast<CUiKRegdataDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        regdataDlgPsat(form, CUiKRegdataDlg::kIdNazev, nazev);
        regdataDlgPsat(form, CUiKRegdataDlg::kIdSoubor, soubor);
        qobject_cast<QCheckBox*>(GetDlgItem(form, CUiKRegdataDlg::kIdZastupce))
            ->setChecked(zastupce);
        qobject_cast<QPushButton*>(GetDlgItem(form, CUiXKontrolaDlg::kIdOk))->click();
    });
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdPridatDesktop))->click();
}

class RegdataDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registrations are looked up below this root, so it has to be set before a test saves or
        // loads one.
        qputenv(platform::SettingsStore::kRootVariable, folder.file("settings").toUtf8());
        // Some tests point this variable at their own folder; the earlier value is kept here for
        // TearDown.
        dataRoot = qgetenv(DataSetFolder::kRootVariable);
    }
    void TearDown() override
    {
        // A test that provokes a database error on purpose has to clear the list itself, as the
        // test of the changed account does after each case; otherwise it fails here.
        EXPECT_TRUE(handler.errors.isEmpty());
        // qgetenv gives an empty array both for a missing and for an empty variable, and both end
        // as a missing one.
        if (dataRoot.isEmpty())
            qunsetenv(DataSetFolder::kRootVariable);
        else
            qputenv(DataSetFolder::kRootVariable, dataRoot);
    }

    CAoZulRegData registrace(const QString& nazev)
    {
        // The new object takes its values from the settings, so a form that merely kept its input
        // in memory would not pass. A missing registration fails the expectation, but the object
        // is still returned and the caller goes on.
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(nazev);
        EXPECT_TRUE(reg.Load());
        return reg;
    }
    // Every byte the settings keep, in whatever file.
    QByteArray nastaveni()
    {
        // The files are joined as raw bytes in the order the iterator meets them, so the result is
        // good for searching for a piece of text, not for comparing as a whole.
        QByteArray vse;
        QDirIterator it(folder.file("settings"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile soubor(it.next());
            if (soubor.open(QIODevice::ReadOnly))
                vse += soubor.readAll();
        }
        return vse;
    }

    RecordingHandler handler;
    // Declared before doc, so the folder is destroyed after it.
    TempFolder folder;
    QByteArray dataRoot;
    // The dialogs and the tests share this document, so a password ciphered by the form can be
    // deciphered by the test, and one stored by the test can be used by the form.
    CZulpasDoc doc{QByteArrayLiteral("fraze pro testy")};
};

// The form of a new data set on the laptop screen of 1366 x 768, with each kind of database
// it offers picked in turn: nothing overlaps or is cut short, the buttons lie on the screen.
TEST_F(RegdataDlgTest, TheFormOfEachKindOfDatabaseFitsTheLaptopScreen)
{
    // The third argument decides what is opened: a number starts a new registration with that kind
    // of database, 1 being the desktop file, while a name opens the stored registration for
    // editing.
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* druh = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdDruh));
    ASSERT_NE(druh, nullptr);
    // With a single kind the loop would never switch the form over.
    ASSERT_GT(druh->count(), 1);
    for (int i = 0; i < druh->count(); ++i) {
        druh->setFocus();
        // Home reaches the first kind whatever was chosen at the start; each later pass moves one
        // line down, so the index follows i, which the next assertion confirms.
        QTest::keyClick(druh, i == 0 ? Qt::Key_Home : Qt::Key_Down);
        ASSERT_EQ(druh->currentIndex(), i);
        // Picking a kind can show and hide fields; pending layout events must run before positions
        // are measured.
        QCoreApplication::processEvents();
        // Both checks return lists of findings, joined so that one comparison with an empty list
        // covers the controls and the screen.
        EXPECT_EQ(prekryv::chyby(&dlg) + prekryv::chybyObrazovky(&dlg), QStringList{})
            << druh->currentText().toStdString();
    }
    dlg.reject();
}

TEST_F(RegdataDlgTest, ANewDesktopDataSetGetsItsDatabaseACipheredPasswordAndALauncher)
{
    const QString soubor = folder.file("data/nova/zulpas.db");
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    // Sends the launcher into the temporary folder, so that the test leaves nothing on the desktop
    // of whoever runs it.
    dlg.GetKontroler().SetSlozkaZastupce(folder.file("plocha"));
    dlg.show();
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdDruh))->currentData(),
              QVariant(1));
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdHeslo))->echoMode(),
              QLineEdit::Password);
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdNazev, QStringLiteral("Nova"));
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdSoubor, soubor);
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdHeslo, QStringLiteral("tajneheslo"));
    qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdExclusive))->setChecked(false);
    qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdZastupce))->setChecked(true);
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    // The name typed as "Nova" is kept in capitals: the launcher checked below is called "Zulpas
    // NOVA.desktop" and passes "/data NOVA".
    const CAoZulRegData reg = registrace(QStringLiteral("NOVA"));
    EXPECT_EQ(reg.GetDatabaseProvider(), 1);
    EXPECT_EQ(reg.GetDatabaseName(), soubor);
    EXPECT_EQ(reg.GetDatabaseExclusive(), 0);
    // The password is kept only ciphered.
    EXPECT_EQ(doc.DecryptString(reg.GetDatabasePsw()), QStringLiteral("tajneheslo"));
    // Deciphering the stored value shows that it is right, but not that no plain copy lies
    // elsewhere, so the raw settings are searched as well.
    EXPECT_FALSE(nastaveni().contains("tajneheslo"));
    // The program made the empty database, which the data set opens.
    EXPECT_GT(
        SideConnection(soubor).value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), 0);
    QFile spousteni(folder.file("plocha/Zulpas NOVA.desktop"));
    ASSERT_TRUE(spousteni.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(spousteni.readAll());
    EXPECT_TRUE(obsah.contains(QStringLiteral("/data NOVA"))) << obsah.toStdString();
}

TEST_F(RegdataDlgTest, TheDatabaseFileIsPickedWithTheButtonBesideItsPath)
{
    const QString soubor = folder.file("data/vybrana.db");
    QFile prazdny(soubor);
    // Opening a QFile for writing creates the file but not its folder, so the folder comes first.
    ASSERT_TRUE(QDir().mkpath(folder.file("data")));
    ASSERT_TRUE(prazdny.open(QIODevice::WriteOnly));
    prazdny.close();
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    dlg.show();
    auto* cesta = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdSoubor));
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdSouborVyber));
    ASSERT_NE(cesta, nullptr);
    ASSERT_NE(vyber, nullptr);
    EXPECT_EQ(vyber->text(), QStringLiteral("..."));
    EXPECT_TRUE(vyber->isEnabled());
    // The clerk picks the file in the picker; the first time cancels it, nothing changes.
    const auto vybrat = [&](bool potvrdit) {
        // The timer must be started before the click, which does not return while the picker is
        // open. The flag is copied because it is a parameter of the outer lambda; the path is
        // taken by reference and lives as long as the test.
        QTimer::singleShot(50, [&, potvrdit] {
            auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            if (!potvrdit) {
                QTest::keyClick(picker, Qt::Key_Escape);
                return;
            }
            // The field is found by the object name that Qt's own file dialog gives it; the picker
            // may have filled it in, so it is cleared before typing.
            auto* jmeno = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            jmeno->clear();
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
        QTest::mouseClick(vyber, Qt::LeftButton);
    };
    // The field starts with a path that differs from the picked one, so both outcomes can be told
    // apart: after Escape it still reads "jina.db", after Return it reads "vybrana.db".
    cesta->setText(folder.file("data/jina.db"));
    vybrat(false);
    EXPECT_EQ(cesta->text(), folder.file("data/jina.db"));
    vybrat(true);
    EXPECT_EQ(cesta->text(), soubor);
}

TEST_F(RegdataDlgTest, EditingKeepsTheNameAndAStoredPasswordThatIsNotRetyped)
{
    {
        // The registration is saved directly, without the form, and the object is gone before the
        // dialog loads the data from the settings.
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("SERVER"));
        reg.SetDatabaseProvider(10);
        reg.SetDatabaseDSN(QStringLiteral("stary"));
        reg.SetDatabasePsw(doc.EncryptString(QStringLiteral("heslo")));
        ASSERT_TRUE(reg.Save(true));
    }
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), QStringLiteral("SERVER"), CBoFormKontext{},
                       nullptr);
    dlg.show();
    auto* nazev = qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdNazev));
    EXPECT_EQ(nazev->text(), QStringLiteral("SERVER"));
    EXPECT_TRUE(nazev->isReadOnly());
    // The stored password is not shown. An empty field on OK thus means that the password stays,
    // which the last line of the test confirms: "heslo" can still be deciphered after the DSN and
    // the server have changed.
    EXPECT_TRUE(
        qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdHeslo))->text().isEmpty());
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdDsn, QStringLiteral("novy"));
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdServer, QStringLiteral("stroj"));
    dlg.OnOK();
    ASSERT_EQ(dlg.CommitData(), 0);
    const CAoZulRegData reg = registrace(QStringLiteral("SERVER"));
    EXPECT_EQ(reg.GetDatabaseDSN(), QStringLiteral("novy"));
    EXPECT_EQ(reg.GetDatabaseServer(), QStringLiteral("stroj"));
    EXPECT_EQ(doc.DecryptString(reg.GetDatabasePsw()), QStringLiteral("heslo"));
}

// A registered desktop data set logs on to its workgroup file with the stored account: a
// password or user name changed in the form is changed there first, so that the next open
// logs on, and what the workgroup refuses is not stored. A server keeps its logins itself,
// which the clerk is told after a rename.
TEST_F(RegdataDlgTest, AChangedAccountIsChangedInTheWorkgroupFileFirst)
{
    const QString skupina = folder.file("zulpas.zuw");
    CDaoWorkgroupFile::Create(skupina);
    {
        CDaoWorkgroupFile soubor(skupina);
        // The order matters: "spravce" is created first and logs on, and the other accounts and
        // the group membership are then made under that logon.
        soubor.CreateUser(QStringLiteral("spravce"), QStringLiteral("spravce"),
                          QStringLiteral("koren"));
        soubor.Logon(QStringLiteral("spravce"), QStringLiteral("koren"));
        soubor.CreateUser(QStringLiteral("zulpas"), QStringLiteral("zulpas"),
                          QStringLiteral("stare"));
        // The membership is there to be looked for at the end, when the account has been renamed
        // to "mzdy" and must still belong to the group.
        soubor.AddUserToGroup(QStringLiteral("zulpas"), QStringLiteral("Users"));
        soubor.CreateUser(QStringLiteral("dvorak"), QStringLiteral("dvorak"),
                          QStringLiteral("jeho"));
    }
    // Saves a registration directly. Kind 1 gets an empty file as its database and the shared
    // workgroup file; another kind gets just a DSN. Both receive the same owner account, whose
    // password matches the one created in the workgroup above.
    const auto registrovat = [&](const QString& nazev, qint32 druh, const QString& uzivatel,
                                 const QString& heslo) {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(nazev);
        reg.SetDatabaseProvider(druh);
        if (druh == 1) {
            QFile databaze(folder.file(nazev + QStringLiteral(".db")));
            ASSERT_TRUE(databaze.open(QIODevice::WriteOnly));
            reg.SetDatabaseName(databaze.fileName());
            reg.SetSystemDB(skupina);
        } else {
            reg.SetDatabaseDSN(QStringLiteral("mzdy"));
        }
        reg.SetDatabaseUser(uzivatel);
        reg.SetDatabasePsw(doc.EncryptString(heslo));
        reg.SetDatabaseOwner(QStringLiteral("spravce"));
        reg.SetDatabaseOwnerPsw(doc.EncryptString(QStringLiteral("koren")));
        ASSERT_TRUE(reg.Save(true));
    };
    registrovat(QStringLiteral("PLOCHA"), 1, QStringLiteral("zulpas"), QStringLiteral("stare"));
    // No account "mzdy" exists in the workgroup yet. The third case creates it by renaming
    // "zulpas", so when this registration's turn comes the account is there, but with the password
    // "nove" instead of "spatne".
    registrovat(QStringLiteral("CIZI"), 1, QStringLiteral("mzdy"), QStringLiteral("spatne"));
    registrovat(QStringLiteral("NIKDO"), 1, QStringLiteral("nikdo"), QStringLiteral("x"));
    registrovat(QStringLiteral("SERVER"), 10, QStringLiteral("zulpas"), QStringLiteral("s"));

    struct Pripad
    {
        // The user name and password are what is typed into the form; an empty password leaves the
        // stored one as it is. The last two fields are what the settings must hold afterwards,
        // whether the change was accepted or refused.
        QString nazev, uzivatel, heslo;
        const char* zprava; // the message shown, none when empty
        QString ulozenyUzivatel, ulozeneHeslo;
    };
    // The cases share one workgroup file and must run in this order. PLOCHA starts as "zulpas"
    // with "stare"; the first case makes the password "nove", the second is refused and leaves
    // both, the third renames the account to "mzdy" and keeps "nove". "Dvorak" collides with the
    // account "dvorak", so names are compared without regard to case.
    const Pripad pripady[] = {
        {QStringLiteral("PLOCHA"), QStringLiteral("zulpas"), QStringLiteral("nove"), "",
         QStringLiteral("zulpas"), QStringLiteral("nove")},
        // Another account of the workgroup has the name: the rename is refused, the data set
        // keeps its own account instead of naming the other one.
        {QStringLiteral("PLOCHA"), QStringLiteral("Dvorak"), QString(), "Špatně zadané jméno",
         QStringLiteral("zulpas"), QStringLiteral("nove")},
        {QStringLiteral("PLOCHA"), QStringLiteral("mzdy"), QString(), "", QStringLiteral("mzdy"),
         QStringLiteral("nove")},
        // The stored password is not the workgroup's: nothing changes anywhere.
        {QStringLiteral("CIZI"), QStringLiteral("mzdy"), QStringLiteral("jine"),
         "Nepodařilo se změnit heslo", QStringLiteral("mzdy"), QStringLiteral("spatne")},
        // The workgroup has no such account: the old name stays.
        {QStringLiteral("NIKDO"), QStringLiteral("jiny"), QString(), "Špatně zadané jméno",
         QStringLiteral("nikdo"), QStringLiteral("x")},
        {QStringLiteral("SERVER"), QStringLiteral("mzdy2"), QString(),
         "Proběhla změna jména uživatele", QStringLiteral("mzdy2"), QStringLiteral("s")},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev.toStdString() + " " + pripad.uzivatel.toStdString());
        CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), pripad.nazev, CBoFormKontext{}, nullptr);
        dlg.show();
        regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdUzivatel, pripad.uzivatel);
        regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdHeslo, pripad.heslo);
        QString text;
        const QString zprava = QString::fromUtf8(pripad.zprava);
        // An answer is queued just for the cases with a message, since the callback fails when it
        // finds no box. In the other cases the text stays empty, and the check for an empty piece
        // of text below holds.
        if (!zprava.isEmpty())
            regdataDlgOdpovedet(&text);
        dlg.OnOK();
        // Accepted and refused cases pass through the same two calls, so the result is judged by
        // the registration read back below and not by the return value.
        dlg.CommitData();
        EXPECT_TRUE(text.contains(zprava)) << text.toStdString();
        const CAoZulRegData reg = registrace(pripad.nazev);
        EXPECT_EQ(reg.GetDatabaseUser(), pripad.ulozenyUzivatel);
        EXPECT_EQ(doc.DecryptString(reg.GetDatabasePsw()), pripad.ulozeneHeslo);
        handler.errors.clear(); // the refused logon is shown in the database-error dialog too
    }
    CDaoWorkgroupFile soubor(skupina);
    // The old name "zulpas" is gone. The renamed account stands last, behind "dvorak", although it
    // was created before it.
    EXPECT_EQ(soubor.GetUsers(), QStringList({QStringLiteral("spravce"), QStringLiteral("dvorak"),
                                              QStringLiteral("mzdy")}));
    // The refused rename to "Dvorak" must not have touched the account that owns the name.
    EXPECT_TRUE(soubor.CheckPassword(QStringLiteral("dvorak"), QStringLiteral("jeho")));
    EXPECT_TRUE(soubor.GetGroupsOfUser(QStringLiteral("mzdy")).contains(QStringLiteral("Users")));
    EXPECT_TRUE(soubor.CheckPassword(QStringLiteral("mzdy"), QStringLiteral("nove")));
}

TEST_F(RegdataDlgTest, IncompleteOrCollidingRegistrationsAreRefusedAndNothingIsStored)
{
    {
        // An existing registration for the first case to collide with; its path is compared again
        // at the end.
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("JEDNA"));
        reg.SetDatabaseName(folder.file("jedna.db"));
        ASSERT_TRUE(reg.Save(true));
    }
    struct Pripad
    {
        int mode;
        QString nazev, soubor, zprava;
    };
    // Relative paths are taken from this folder, so "../x.db" would lead out of it and is refused.
    qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
    // The first argument is the target and the second the link. The folder "nikam" does not exist,
    // so the link leads nowhere.
    ASSERT_TRUE(QFile::link(folder.file("nikam/x.db"), folder.file("odkaz.db")));
    // Each case is wrong in one respect and names a piece of the message expected for it. "jedna"
    // is refused because of "JEDNA", so the case of letters does not make a name new. The name
    // with a zero character is built with an explicit length of 3, as it would otherwise end after
    // the first letter.
    const Pripad pripady[] = {
        {1, QStringLiteral("jedna"), folder.file("x.db"), QStringLiteral("již je zaregistrována")},
        {1, QStringLiteral("a/b"), folder.file("x.db"), QStringLiteral("lomítko")},
        {1, QStringLiteral("a\\b"), folder.file("x.db"), QStringLiteral("lomítko")},
        {1, QStringLiteral(".."), folder.file("x.db"), QStringLiteral("jen z teček")},
        {1, QStringLiteral("."), folder.file("x.db"), QStringLiteral("jen z teček")},
        {1, QStringLiteral("a\x01b"), folder.file("x.db"), QStringLiteral("řídicí znaky")},
        {1, QString::fromUtf16(u"a\0b", 3), folder.file("x.db"), QStringLiteral("řídicí znaky")},
        {1, QStringLiteral("dva"), QStringLiteral("../x.db"), QStringLiteral("ve složce dat")},
        {1, QStringLiteral("dva"), folder.file("odkaz.db"), QStringLiteral("nikam nevede")},
        {1, QStringLiteral("dva"), QString(), QStringLiteral("Databázový soubor")},
        {0, QStringLiteral("dva"), QString(), QStringLiteral("DSN")},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev.toStdString());
        CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), pripad.mode, CBoFormKontext{}, nullptr);
        dlg.show();
        regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdNazev, pripad.nazev);
        // In mode 0 the data source name is what is required, and it is left empty to bring the
        // message about the DSN.
        if (pripad.mode == 1)
            regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdSoubor, pripad.soubor);
        QString text;
        regdataDlgOdpovedet(&text);
        dlg.OnOK();
        EXPECT_TRUE(text.contains(pripad.zprava)) << text.toStdString();
        // A refused form stays open, so the clerk can correct the input.
        EXPECT_TRUE(dlg.isVisible());
    }
    // "dva" is the name used by the last four cases. Neither its key nor "x.db" nor the missing
    // folder behind the link may exist now: the checks have to come before anything is created.
    CAoZulRegData dva(QStringLiteral("ZULPAS"));
    dva.SetDataNazev(QStringLiteral("DVA"));
    EXPECT_FALSE(dva.ExistsDataKey());
    EXPECT_FALSE(QFile::exists(folder.file("x.db")));
    EXPECT_FALSE(QFile::exists(folder.file("nikam")));
    // The colliding registration must not have replaced the stored path with "x.db".
    EXPECT_EQ(registrace(QStringLiteral("JEDNA")).GetDatabaseName(), folder.file("jedna.db"));
}

TEST_F(RegdataDlgTest, ARelativeDatabasePathLiesInTheDataFolderKeptForItsOwner)
{
    qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    dlg.show();
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdNazev, QStringLiteral("Relativni"));
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdSoubor, QStringLiteral("firma/./mzdy.db"));
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // The path is stored in full and tidied: the data folder is put before "firma/./mzdy.db" and
    // the "." step drops out.
    const QString soubor = folder.file("data/firma/mzdy.db");
    EXPECT_EQ(registrace(QStringLiteral("RELATIVNI")).GetDatabaseName(), soubor);
    // The comparison is exact, so a single right for the group or for others fails it. Qt reports
    // the rights of the current user beside those of the owner; both sets are the same here
    // because the process owns the files.
    EXPECT_EQ(QFile::permissions(folder.file("data/firma")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                  QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(QFile::permissions(soubor), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(RegdataDlgTest, ALauncherThatCannotBeWrittenIsReportedWith15527AfterTheRegistration)
{
    // A plain file takes the place where the launcher's folder would need a directory.
    QFile prekazka(folder.file("soubor"));
    ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
    prekazka.close();
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    // A folder below a plain file cannot exist.
    dlg.GetKontroler().SetSlozkaZastupce(folder.file("soubor/plocha"));
    dlg.show();
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdNazev, QStringLiteral("TRI"));
    regdataDlgPsat(&dlg, CUiKRegdataDlg::kIdSoubor, folder.file("tri.db"));
    qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdZastupce))->setChecked(true);
    dlg.OnOK();
    QString text;
    // The message comes from CommitData and not from OnOK, so the answer is queued between the
    // two.
    regdataDlgOdpovedet(&text);
    // The return value reports the launcher alone; the registration was stored before it and
    // stays, as the last check shows.
    EXPECT_EQ(dlg.CommitData(), CBoKRegdataWiz::kZastupceSelhal);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Zástupce pro spuštění"))) << text.toStdString();
    EXPECT_EQ(registrace(QStringLiteral("TRI")).GetDatabaseName(), folder.file("tri.db"));
}

TEST_F(RegdataDlgTest, TheListAddsARegistrationThroughTheFormAndShowsItAtOnce)
{
    CUiRegDataList seznam(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr);
    seznam.show();
    EXPECT_EQ(seznam.GetPocetRadku(), 0);
    // Nothing is chosen: editing and removing are off.
    EXPECT_FALSE(GetDlgItem(&seznam, CUiRegDataList::kIdOpravit)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&seznam, CUiRegDataList::kIdZrusit)->isEnabled());
    const QString soubor = folder.file("ctyri.db");
    regdataPridatZeSeznamu(seznam, QStringLiteral("ctyri"), soubor, false);
    ASSERT_EQ(seznam.GetPocetRadku(), 1);
    // The pointer leads into the tree, so the row is read here, before the Delete key takes it
    // away.
    const QTreeWidgetItem* radek =
        qobject_cast<QTreeWidget*>(GetDlgItem(&seznam, CUiRegDataList::kIdSeznam))->topLevelItem(0);
    EXPECT_EQ(radek->treeWidget()->headerItem()->text(2),
              QStringLiteral("Databázový soubor / ODBC Data Source Name"));
    EXPECT_EQ(radek->text(0), QStringLiteral("CTYRI"));
    EXPECT_EQ(radek->text(2), soubor);
    EXPECT_TRUE(QFile::exists(soubor));
    // The Delete key on the chosen row removes the registration, as "Zrušit" does.
    auto* list = qobject_cast<QTreeWidget*>(GetDlgItem(&seznam, CUiRegDataList::kIdSeznam));
    // The key acts on the current row and reaches the list just when the list has the focus, so
    // both are set first.
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(seznam.GetPocetRadku(), 0);
    // A second list is filled from the settings, so an empty one shows that the registration is
    // gone from there and not merely from the first list.
    EXPECT_EQ(
        CUiRegDataList(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr).GetPocetRadku(),
        0);
}

// The clerk puts the launchers in a folder of his own in the list: "V adresáři" and the
// folder picked with "..." are kept at once, and the next data set registered from the list
// gets its launcher there, not on the desktop. "Na ploše" turns the folder's button off.
TEST_F(RegdataDlgTest, TheListChoosesTheFolderThatNewRegistrationsPutTheirLaunchersIn)
{
    const QString slozka = folder.file("zastupci");
    ASSERT_TRUE(QDir().mkpath(slozka));
    CUiRegDataList seznam(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr);
    // Takes the place of the folder picker: the path goes back through the reference and true
    // means that the clerk confirmed, so there is no modal window to answer.
    seznam.SetVyberSlozky([slozka](QString& vybrana) {
        vybrana = slozka;
        return true;
    });
    seznam.show();
    auto* naPlose = qobject_cast<QRadioButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdNaPlose));
    auto* vAdresari =
        qobject_cast<QRadioButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVAdresari));
    auto* vybrat = qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVybratSlozku));
    ASSERT_NE(naPlose, nullptr);
    ASSERT_NE(vAdresari, nullptr);
    ASSERT_NE(vybrat, nullptr);
    EXPECT_TRUE(naPlose->isChecked());
    EXPECT_FALSE(vybrat->isEnabled());
    // The folder button has to be enabled first, as clicking a disabled button does nothing.
    vAdresari->click();
    ASSERT_TRUE(vybrat->isEnabled());
    vybrat->click();
    EXPECT_EQ(
        qobject_cast<QLineEdit*>(GetDlgItem(&seznam, CUiRegDataList::kIdSlozkaZastupcu))->text(),
        slozka);

    // No launcher folder is given to the form here; it has to take over the one chosen in the
    // list.
    regdataPridatZeSeznamu(seznam, QStringLiteral("pet"), folder.file("data/pet.db"), true);
    ASSERT_EQ(seznam.GetPocetRadku(), 1);
    EXPECT_TRUE(QFile::exists(slozka + QStringLiteral("/Zulpas PET.desktop")));

    // Opened again, the list shows the choice kept.
    CUiRegDataList znovu(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr);
    EXPECT_TRUE(
        qobject_cast<QRadioButton*>(GetDlgItem(&znovu, CUiRegDataList::kIdVAdresari))->isChecked());
    qobject_cast<QRadioButton*>(GetDlgItem(&znovu, CUiRegDataList::kIdNaPlose))->click();
    EXPECT_FALSE(GetDlgItem(&znovu, CUiRegDataList::kIdVybratSlozku)->isEnabled());
    // The default of 9 is returned when nothing is stored, so a 0 can come just from the value
    // written by the click on "Na ploše".
    EXPECT_EQ(
        CAoAppRegData(QStringLiteral("ZULPAS")).ReadAppDword(QStringLiteral("Shortcut Desktop"), 9),
        0u);
}

// The program-wide folders stand on the list, the program's data folder where none is kept.
// The clerk picks a print folder with its "..." button (kept at once); "Export" then offers
// "zulpas.reg" in it, and a name typed without an extension gets ".reg". The launchers put in
// a folder afterwards go back to the desktop when that file is imported again, and the dialog
// shows the folders and the choice the file brought.
TEST_F(RegdataDlgTest, TheListKeepsTheProgramsFoldersAndExportsIntoThePrintFolder)
{
    qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
    const QString tisky = folder.file("tisky");
    ASSERT_TRUE(QDir().mkpath(tisky));
    CUiRegDataList seznam(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr);
    QString vybrana = tisky;
    // The string is captured by reference: changing it later in the test changes what the next
    // press of a folder button picks.
    seznam.SetVyberSlozky([&vybrana](QString& slozka) {
        slozka = vybrana;
        return true;
    });
    seznam.show();
    const auto pole = [&seznam](int id) {
        return qobject_cast<QLineEdit*>(GetDlgItem(&seznam, id));
    };
    for (const int id : {CUiRegDataList::kIdSpolecny, CUiRegDataList::kIdData,
                         CUiRegDataList::kIdArchiv, CUiRegDataList::kIdTisky}) {
        ASSERT_NE(pole(id), nullptr) << id;
        EXPECT_EQ(pole(id)->text(), folder.file("data")) << id;
        EXPECT_TRUE(pole(id)->isReadOnly()) << id;
    }
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVybratTisky))->click();
    EXPECT_EQ(pole(CUiRegDataList::kIdTisky)->text(), tisky);
    // Read while the dialog is still open, which shows that the folder is kept at the moment it is
    // picked.
    EXPECT_EQ(
        CAoAppRegData(QStringLiteral("ZULPAS")).ReadAppString(QStringLiteral("Tiskovy Folder")),
        tisky);

    QString nabidnuto;
    ModalAnswers ulozeni;
    // The offered name is read before it is overwritten. The field holds the file name without its
    // folder, so the folder of the dialog is put before it to get the full path.
    ulozeni.then([&](QWidget* okno) {
        auto* dialog = qobject_cast<QFileDialog*>(okno);
        ASSERT_NE(dialog, nullptr);
        auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        nabidnuto = QDir(dialog->directory()).filePath(jmeno->text());
        jmeno->clear();
        QTest::keyClicks(jmeno, QStringLiteral("nastaveni"));
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdExport))->click();
    // The callback's own checks would not run if the dialog never came, so its coming is checked
    // separately.
    EXPECT_TRUE(ulozeni.allGiven());
    EXPECT_EQ(nabidnuto, tisky + QStringLiteral("/zulpas.reg"));
    const QString soubor = tisky + QStringLiteral("/nastaveni.reg");
    ASSERT_TRUE(QFile::exists(soubor));

    // Launchers in a folder and another print folder after the export.
    vybrana = folder.file("jinde");
    qobject_cast<QRadioButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVAdresari))->click();
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVybratSlozku))->click();
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdVybratTisky))->click();
    ASSERT_EQ(pole(CUiRegDataList::kIdTisky)->text(), vybrana);

    ModalAnswers obnova;
    // The answers are given in the order the windows come: the question about the import first,
    // then the file dialog.
    obnova
        .then([](QWidget* okno) {
            auto* otazka = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(otazka, nullptr);
            otazka->button(QMessageBox::Yes)->click();
        })
        .then([&soubor](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            ASSERT_NE(dialog, nullptr);
            auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            QTest::keyClicks(jmeno, soubor);
            QTest::keyClick(jmeno, Qt::Key_Return);
        });
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdImport))->click();
    EXPECT_TRUE(obnova.allGiven());
    EXPECT_EQ(pole(CUiRegDataList::kIdTisky)->text(), tisky);
    EXPECT_TRUE(
        qobject_cast<QRadioButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdNaPlose))->isChecked());
    // No launcher folder had been chosen when the file was exported, so after the import the field
    // is empty again and its button is off.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(GetDlgItem(&seznam, CUiRegDataList::kIdSlozkaZastupcu))
                    ->text()
                    .isEmpty());
    EXPECT_FALSE(GetDlgItem(&seznam, CUiRegDataList::kIdVybratSlozku)->isEnabled());
}

// The clerk types the name of a data set's database, open in a run, into the export's save
// dialog and confirms replacing it: the settings are not written over the database, the clerk
// is told which file it is, and the file is still the database.
TEST_F(RegdataDlgTest, TheSettingsExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
    ASSERT_TRUE(QDir().mkpath(folder.file("data")));
    // The database already ends in ".reg", so the typed name meets it exactly, with no extension
    // added.
    const DatabazeVBehu sada(folder.file("data/mzdy.reg"));
    const QString& databaze = sada.Cesta();
    CUiRegDataList seznam(&doc, QStringLiteral("ZULPAS"), CBoFormKontext{}, nullptr);
    seznam.show();

    QString hlaseni;
    ModalAnswers odpovedi;
    // Three windows come in turn: the save dialog, the question whether to replace the file, and
    // the message that the export was refused. The consent in the second must not be enough to
    // overwrite the database.
    odpovedi
        .then([&](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            ASSERT_NE(dialog, nullptr);
            auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            jmeno->clear();
            QTest::keyClicks(jmeno, databaze);
            QTest::keyClick(jmeno, Qt::Key_Return);
        })
        .then([](QWidget* okno) {
            auto* otazka = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(otazka, nullptr);
            otazka->button(QMessageBox::Yes)->click();
        })
        .then(readMessage(hlaseni));
    qobject_cast<QPushButton*>(GetDlgItem(&seznam, CUiRegDataList::kIdExport))->click();
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(hlaseni, QStringLiteral("Nelze otevřít soubor ") + databaze +
                           QStringLiteral(" ( chyba: ") + sada.Odmitnuti() + QStringLiteral(" )."));
    EXPECT_TRUE(sada.JeDatabaze());
}

// A data set of 9.00 registered for the desktop: the clerk presses "Konvertovat 9.00" in its
// settings form (the press is his answer: nothing is asked), is told where the copy went and,
// over the rebuild's information window (9.00 on both sides of its title), that it ended. The
// data set then holds the report work tables of 9.00 empty, the 2009 record sheets' tables
// among them, and keeps its version. A new registration has nothing to rebuild: the button is off.
TEST_F(RegdataDlgTest, TheRebuildOfNineHundredRunsFromItsButtonWithoutAQuestionAfterTheCopy)
{
    ASSERT_TRUE(QDir().mkpath(folder.file("data")));
    const QString soubor = folder.file("data/stara.db");
    {
        // The block closes the database and destroys its workspace before the form works with the
        // same file.
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        CDaoODBCDatabase::Create(soubor);
        db.Open(soubor, false, false);
        CreateZakladVerze500(db);
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(db, zpravy);
        ASSERT_TRUE(konverze.Convert(500, 900));
        // This row is the mark that tells the two files apart later: the rebuilt table must have
        // none, the copy must still have it.
        db.Execute(CDaoSqlText(QStringLiteral("INSERT INTO ZSEST_ZAD_NEM (firma_id, uzivatel_id, "
                                              "pracovnik_id) VALUES (1, 1, 7)")));
        db.Close();
    }
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("STARA"));
        reg.SetDatabaseProvider(1);
        reg.SetDatabaseName(soubor);
        ASSERT_TRUE(reg.Save(true));
    }
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(slozka);
    const auto snimek = [&](QWidget* w, const char* nazev) {
        EXPECT_TRUE(w->grab().save(slozka + u'/' + QLatin1String(nazev)));
    };
    CUiKRegdataDlg dlg(doc, QStringLiteral("ZULPAS"), QStringLiteral("STARA"), CBoFormKontext{},
                       nullptr);
    dlg.show();
    auto* tlacitko =
        qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiKRegdataDlg::kIdKonvertovat900));
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_EQ(tlacitko->text(), QStringLiteral("Konvertovat 9.00"));
    EXPECT_TRUE(tlacitko->isEnabled());
    snimek(&dlg, "zulpas-konvertovat-900.png");

    QString kopie, konec, titul, drzena;
    // The cursor the clerk sees: every switch of the program's wait cursor, on and off.
    QStringList kurzor;
    GetAppStav().SetCursorHook([&kurzor](bool ceka) {
        kurzor.append(ceka ? QStringLiteral("on") : QStringLiteral("off"));
    });
    // The hook writes into a local list, so it must be removed before the list is gone. The guard
    // is declared after the list and therefore runs before its destruction, even when an assertion
    // ends the test early.
    const auto bezKurzoru = qScopeGuard([] { GetAppStav().SetCursorHook({}); });
    // Makes an answer that stores the text first and then presses the button with the space bar,
    // since the key press closes the box. The string behind the pointer must outlive the window.
    const auto odpovedet = [](QMessageBox::StandardButton b, QString* text) {
        return [b, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            QAbstractButton* tl = box->button(b);
            ASSERT_NE(tl, nullptr);
            tl->setFocus();
            QTest::keyClick(tl, Qt::Key_Space);
        };
    };
    {
        // Another run holds the data set alone (it has written to it): the clerk is told so,
        // nothing is asked or copied.
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("STARA"));
        ASSERT_TRUE(reg.Load());
        // The first object owns the connection; the reference below is valid as long as it lives.
        CDaoZulpasDataVlastnik prvniCelek = VytvorZulpasData();
        CDaoZulpasDataPrihlaseni& prvni = *DataCast<CDaoZulpasDataPrihlaseni>(prvniCelek.get());
        prvni.SetSettings(&reg);
        ASSERT_EQ(ReopenDatabase(&DataCelek(prvni), false), 1);
        {
            CDaoTransScopeGuard zapis(prvni.GetTransScope());
            // Sets the version to itself: the statement writes, yet changes nothing that the
            // checks at the end would notice.
            CDaoSqlText uprava(
                QStringLiteral("UPDATE [STAV_DATABAZE] SET [verze] = [verze] WHERE [verze] > 0"));
            prvni.RunSQL(uprava);
            zapis.Commit();
        }
        ModalAnswers odpoved;
        odpoved.then(odpovedet(QMessageBox::Ok, &drzena));
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        EXPECT_TRUE(odpoved.allGiven());
        EXPECT_EQ(drzena, CUiLoginZpravy::FormatZprava(CBoKRegdataWiz::kSadaDrzena,
                                                       {QStringLiteral("STARA")}));
        // With no copy in the folder and no switch of the cursor, the refusal must have come
        // before the work began.
        EXPECT_TRUE(QDir(folder.file("data")).entryList({QStringLiteral("ZALOHAx*")}).isEmpty());
        EXPECT_TRUE(kurzor.isEmpty());
        // The other run has to let the data set go here, or the next press of the button would be
        // refused in the same way.
        prvni.CloseDatabase();
        prvni.Close();
    }
    ModalAnswers odpovedi;
    // The rebuild runs under the wait cursor, which goes once the run has ended.
    int cekaPriKonci = 0;
    // The first window tells where the copy is, the second that the rebuild has ended. The state
    // of the cursor and the title are taken inside the second callback, because both are needed
    // while that message is still open.
    odpovedi.then(odpovedet(QMessageBox::Ok, &kopie)).then([&](QWidget* w) {
        cekaPriKonci = GetAppStav().GetWaitCursorCount();
        // The message itself is the active window, so the information window behind it is looked
        // for among all top-level windows by the start of its title.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle().startsWith(QStringLiteral("Konverze")))
                titul = t->windowTitle();
        snimek(w, "zulpas-konvertovat-900-konec.png");
        // The answer comes last, as it closes the message that was just photographed.
        odpovedet(QMessageBox::Ok, &konec)(w);
    });
    QTest::mouseClick(tlacitko, Qt::LeftButton);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(cekaPriKonci, 1);
    // One switch on and one off: the cursor is neither left waiting nor switched again in between.
    EXPECT_EQ(kurzor, (QStringList{QStringLiteral("on"), QStringLiteral("off")}));
    EXPECT_EQ(GetAppStav().GetWaitCursorCount(), 0);
    // The name joins the data set's file name "stara" with the version before and after, here 900
    // on both sides.
    const QString zaloha = folder.file("data/ZALOHAxstara_900x900_00.db");
    EXPECT_EQ(kopie, CUiLoginZpravy::FormatZprava(kKonverzeZaloha, {zaloha}));
    EXPECT_EQ(konec, QStringLiteral("Konverze dat ukončena!"));
    EXPECT_EQ(titul, QStringLiteral("Konverze databáze z verze (9.00) na verzi  (9.00)"));
    EXPECT_TRUE(QFile::exists(zaloha));
    SideConnection sada(soubor);
    EXPECT_EQ(sada.value(QStringLiteral("SELECT count(*) FROM ZSEST_ZAD_NEM")).toInt(), 0);
    EXPECT_EQ(sada.value(QStringLiteral("SELECT count(*) FROM pragma_table_info("
                                        "'PRAC_RELDP09_DATA_POJ')"))
                  .toInt(),
              64);
    EXPECT_EQ(sada.value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(), 900);
    // The copy holds the data set as it was.
    EXPECT_EQ(
        SideConnection(zaloha).value(QStringLiteral("SELECT count(*) FROM ZSEST_ZAD_NEM")).toInt(),
        1);

    CUiKRegdataDlg nova(doc, QStringLiteral("ZULPAS"), 1, CBoFormKontext{}, nullptr);
    nova.show();
    EXPECT_FALSE(GetDlgItem(&nova, CUiKRegdataDlg::kIdKonvertovat900)->isEnabled());
}

} // namespace
