/*
 * Drives the user dialog and its wizard controller against a real database in a temporary folder
 * and checks what ends up in the stored rows. The fixture builds one firm with two users, a test
 * logs one of them in, fills the form by control id, confirms with OnOK and then stores with
 * CommitData. Those two steps must come in that order, since OnOK alone writes no row. Message
 * boxes run modally inside OnOK or CommitData, so whatever answers them has to be armed
 * beforehand. Results are read over a separate connection to the same database, which shows stored
 * data and not the dialog's own state.
 */
#include "app/CUiKUzivatelDlg.h"

#include "PrekryvOkna.h"
#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulSprava.h"
#include "app/DataSetFolder.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/SettingsStore.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the login messages: ids are collected and every question is answered with no, so a
// login never waits for a person.
struct UzivatelDlgZpravy : CBoLoginZpravy
{
    void ShowMessage(int id, const QStringList&) override { ids.append(id); }
    bool AskQuestion(int) override { return false; }
    QList<int> ids;
};

// Answers the next message box with OK, keeping its text.
void uzivatelDlgOdpovedet(QString* text)
{
    // A zero timer fires as soon as an event loop runs. The modal box opened by the next call
    // spins its own loop, so this has to be called before the action that raises the box, and
    // `text` must still exist when the timer fires.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda: the test fails but runs on, and `text` keeps
        // its former value.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// Fills an edit by control id. The assertion returns from this helper alone, so a missing field
// marks the test as failed without ending it.
void uzivatelDlgPsat(QWidget* form, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
}

// Finds the check box of a rights bit. The boxes have consecutive ids in the order of kPrava, so
// the entry at index 2 belongs to kIdPravo + 2; reordering the table moves the boxes with it. A
// bit that is not in the table gives null.
QCheckBox* uzivatelDlgPravo(QWidget* form, quint8 bit)
{
    for (size_t i = 0; i < std::size(CBoKUzivatelWiz::kPrava); ++i)
        if (CBoKUzivatelWiz::kPrava[i].bit == bit)
            return qobject_cast<QCheckBox*>(GetDlgItem(form, CUiKUzivatelDlg::kIdPravo + int(i)));
    return nullptr;
}

// A data set with one firm, its head "Vedoucí" (rights 0x06, password "sef") and a clerk
// "Účetní" (0x02, password "heslo"); the test logs one of them in.
class UzivatelDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both roots must point into the temporary folder before the data set is created and its
        // path asked for, otherwise the test would work in the folders the process normally uses.
        qputenv(platform::SettingsStore::kRootVariable, folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
        ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_TEST")), QString());
        path = DataSetFolder::databasePath(QStringLiteral("DATA_TEST"));
        regData.SetDataNazev(QStringLiteral("DATA_TEST"));
        regData.SetDatabaseName(path);
        regData.SetDatabaseExclusive(0);
        data.SetSettings(&regData);
        ASSERT_EQ(ReopenDatabase(&DataCelek(data), false), 1);
        stav = std::make_unique<StavProgramu>(&DataCelek(data));
        stav->ResetBezFirmy();
        CBoZulSprava sprava(data, *stav);
        ASSERT_EQ(
            sprava.NovaFirma(QStringLiteral("Pekárna"), QStringLiteral("C 1"), 1000, 1, firma), 0);
        data.InsertStavKonfig(firma, 1, 2010);
        CDaoZulpasDataPrihlaseni::NovyUzivatel uzivatel;
        uzivatel.firma = firma;
        uzivatel.jmeno = QStringLiteral("Vedoucí");
        uzivatel.funkce = 6;
        ASSERT_EQ(sprava.NovyUzivatel(uzivatel, vedouci), 0);
        // The same structure is used again, so the firm set above carries over and just the name
        // and the rights differ.
        uzivatel.jmeno = QStringLiteral("Účetní");
        uzivatel.funkce = 2;
        ASSERT_EQ(sprava.NovyUzivatel(uzivatel, ucetni), 0);
        // Passwords are stored in the form Vytvorit makes, the one Overit can check later, and not
        // as plain text.
        data.SetUzivatelHeslo(firma, vedouci, CBoHesloUzivatele::Vytvorit(QStringLiteral("sef")));
        data.SetUzivatelHeslo(firma, ucetni, CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
    }

    void TearDown() override
    {
        // The login wizard was built on *stav, so it goes first. The error check comes last so
        // that errors raised while the two are destroyed count as well.
        wiz.reset();
        stav.reset();
        EXPECT_TRUE(handler.errors.isEmpty());
    }

    // The wizard stays in the member after the login and lives until TearDown, so it is still
    // there while the dialog works.
    void prihlasit(const QString& jmeno, const QString& heslo)
    {
        wiz =
            std::make_unique<CBoKLoginWiz>(DataCelek(data), regData, *stav, zpravy, upgrade, 1000);
        wiz->SetFirma(firma);
        wiz->SetJmeno(jmeno);
        wiz->SetHeslo(heslo);
        ASSERT_EQ(wiz->Login(), CBoKLoginWiz::Vysledek::Prihlasen);
    }
    // Opens its own connection for the one query, so it sees what has reached the database and not
    // what `data` holds in memory.
    QVariant value(const QString& sql) { return SideConnection(path).value(sql); }
    int pocetUzivatelu() { return value(QStringLiteral("SELECT COUNT(*) FROM UZIVATEL")).toInt(); }

    RecordingHandler handler;
    // Members are destroyed in reverse order, so the data set declared below is gone before the
    // folder with its database file is removed.
    TempFolder folder;
    QString path;
    CAoZulRegData regData{QStringLiteral("ZULPAS")};
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    // A reference into the object owned by `celek`, which therefore has to be declared before it.
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    std::unique_ptr<CBoCasovyStav> stav;
    UzivatelDlgZpravy zpravy;
    CBoZulBezUpgrade upgrade;
    std::unique_ptr<CBoKLoginWiz> wiz;
    // The three ids are filled by SetUp through output parameters.
    qint32 firma = 0;
    qint32 vedouci = 0;
    qint32 ucetni = 0;
};

TEST_F(UzivatelDlgTest, TheHeadInsertsAUserOfTheRoleWithItsPassword)
{
    prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    // The argument's type chooses the mode: a quint8 is the role of a user to be added, a qint32
    // is the id of a user to be edited. The casts keep the two apart.
    CUiKUzivatelDlg dlg(data, *stav, quint8(0x01), CBoFormKontext(*stav), nullptr);
    dlg.show();
    // The role's right is ticked, the others are not.
    EXPECT_TRUE(uzivatelDlgPravo(&dlg, 0x01)->isChecked());
    EXPECT_FALSE(uzivatelDlgPravo(&dlg, 0x04)->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdJazyk))->currentText(),
              QStringLiteral("Čeština"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, QStringLiteral("Mzdová"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdUplneJmeno, QStringLiteral("Jana Mzdová"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdHeslo, QStringLiteral("tajne"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdOvereni, QStringLiteral("tajne"));
    uzivatelDlgPravo(&dlg, 0x08)->setChecked(true);
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    // Still the two users of the fixture: OnOK has accepted the entries, but the row comes with
    // CommitData.
    EXPECT_EQ(pocetUzivatelu(), 2);
    ASSERT_EQ(dlg.CommitData(), 0);

    const qint32 id = dlg.GetKontroler().GetUzivatel();
    ASSERT_NE(id, 0);
    const QString radek = QStringLiteral(" FROM UZIVATEL WHERE uuzivatel_id=%1").arg(id);
    EXPECT_EQ(value(QStringLiteral("SELECT uzivjmeno") + radek).toString(),
              QStringLiteral("Mzdová"));
    EXPECT_EQ(value(QStringLiteral("SELECT uplne_jmeno") + radek).toString(),
              QStringLiteral("Jana Mzdová"));
    // The role's preset 0x01 and the box ticked by hand, 0x08, are stored together: 0x01 | 0x08 =
    // 0x09.
    EXPECT_EQ(value(QStringLiteral("SELECT uzivfunkce") + radek).toInt(), 0x09);
    EXPECT_EQ(value(QStringLiteral("SELECT firma_id") + radek).toInt(), firma);
    const QString heslo = value(QStringLiteral("SELECT heslo") + radek).toString();
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("tajne"), heslo));
    EXPECT_FALSE(heslo.contains(QStringLiteral("tajne")));
}

TEST_F(UzivatelDlgTest, AUserWithoutTheAdministratorsRightIsRefusedAndNothingIsStored)
{
    prihlasit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    CUiKUzivatelDlg dlg(data, *stav, quint8(0x01), CBoFormKontext(*stav), nullptr);
    dlg.show();
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, QStringLiteral("Mzdová"));
    QString text;
    uzivatelDlgOdpovedet(&text);
    dlg.OnOK();
    EXPECT_TRUE(text.contains(QStringLiteral("jen vedoucí")));
    EXPECT_TRUE(dlg.isVisible());
    // An opener that commits without the dialog's confirmation is refused the same way.
    text.clear();
    uzivatelDlgOdpovedet(&text);
    // Goes straight to the controller, past OnOK, so the rights check has to exist there too. A
    // nonzero result means refusal.
    EXPECT_NE(dlg.GetKontroler().Save(0), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("jen vedoucí")));
    EXPECT_EQ(pocetUzivatelu(), 2);
}

TEST_F(UzivatelDlgTest, EditingAUserRefusesAnotherUsersNameAndDifferingPasswords)
{
    prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    // Kept from before the edit, to prove at the end that the stored password was replaced.
    const QString stare = value(QStringLiteral("SELECT heslo FROM UZIVATEL WHERE "
                                               "uuzivatel_id=%1")
                                    .arg(ucetni))
                              .toString();
    CUiKUzivatelDlg dlg(data, *stav, qint32(ucetni), CBoFormKontext(*stav), nullptr);
    dlg.show();
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdJmeno))->text(),
              QStringLiteral("Účetní"));
    EXPECT_TRUE(uzivatelDlgPravo(&dlg, 0x02)->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdHeslo))->echoMode(),
              QLineEdit::Password);

    struct Pripad
    {
        QString jmeno, heslo, overeni, zprava;
    };
    // The first case takes the other user's name and leaves the passwords empty. The second has a
    // free name, so it gets past the name check and fails on passwords that differ by a single
    // accent.
    const Pripad pripady[] = {
        {QStringLiteral("Vedoucí"), {}, {}, QStringLiteral("již existuje")},
        {QStringLiteral("Účetní2"), QStringLiteral("nove"), QStringLiteral("nové"),
         QStringLiteral("neodpovídá")},
    };
    // One dialog serves all rounds, as a refusal leaves it open. Each round sets all three fields,
    // so nothing from the previous one can cause the message.
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.jmeno.toStdString());
        uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, pripad.jmeno);
        uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdHeslo, pripad.heslo);
        uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdOvereni, pripad.overeni);
        QString text;
        uzivatelDlgOdpovedet(&text);
        dlg.OnOK();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(pripad.zprava)) << text.toStdString();
        EXPECT_TRUE(dlg.isVisible());
    }
    // An empty name is a required field the form names by its label "Jméno (zkr.):" and keeps
    // open in its colours.
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, QString());
    // The password fields were last given differing texts, yet the message expected is the one
    // about the name: the required field is reported ahead of the mismatch.
    QString prazdne;
    uzivatelDlgOdpovedet(&prazdne);
    dlg.OnOK();
    EXPECT_EQ(prazdne, QStringLiteral("Údaj je nutné zadat: Jméno (zkr.)"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.IsRequiredColoured(CUiKUzivatelDlg::kIdJmeno));
    // None of the refused attempts has touched the row.
    EXPECT_EQ(
        value(QStringLiteral("SELECT uzivjmeno FROM UZIVATEL WHERE uuzivatel_id=%1").arg(ucetni))
            .toString(),
        QStringLiteral("Účetní"));

    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, QStringLiteral("Mzdová"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdTelefon, QStringLiteral("123"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdHeslo, QStringLiteral("nove"));
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdOvereni, QStringLiteral("nove"));
    qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdJazyk))->setCurrentIndex(1);
    // No answer is armed here, so a message box would stay open and hold the test: this save must
    // pass without one.
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const QString radek = QStringLiteral(" FROM UZIVATEL WHERE uuzivatel_id=%1").arg(ucetni);
    EXPECT_EQ(value(QStringLiteral("SELECT uzivjmeno") + radek).toString(),
              QStringLiteral("Mzdová"));
    EXPECT_EQ(value(QStringLiteral("SELECT telefon") + radek).toString(), QStringLiteral("123"));
    // The language code is one above the list index: index 1 is stored as 2.
    EXPECT_EQ(value(QStringLiteral("SELECT jazyk") + radek).toInt(), 2);
    // No right was clicked, so the byte is stored as it was loaded.
    EXPECT_EQ(value(QStringLiteral("SELECT uzivfunkce") + radek).toInt(), 0x02);
    const QString nove = value(QStringLiteral("SELECT heslo") + radek).toString();
    EXPECT_NE(nove, stare);
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("nove"), nove));
}

// Saving a user in another language gives the firm its component texts in that language:
// without a question while the firm has none, later only when question 10202 is answered Yes.
// Code 1000 is built in, so its English row takes the string table's text (the program's own
// Czech one, as no English entry exists), not the firm's own Czech name.
TEST_F(UzivatelDlgTest, SavingAUserInAnotherLanguageGivesTheFirmTheComponentTextsInIt)
{
    prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        // The firm's own name "Vlastní plat" differs from the built-in "Základní plat", so the
        // English row shows which of the two it was made from.
        data.InsertPopisSlozka(firma, 1000, CDaoPopisSlozkaHodnoty{},
                               {1, QStringLiteral("M1000"), QStringLiteral("Vlastní plat"),
                                QStringLiteral("VP"), QChar(u'V')});
        scope.Commit();
    }
    // Every question box is answered as `odpoved` says and its text kept.
    QStringList otazky;
    QMessageBox::StandardButton odpoved = QMessageBox::No;
    // Repeats, unlike the single shot above, because a save may or may not raise a question. A
    // tick with no box open does nothing. `odpoved` is captured by reference, so changing it later
    // changes the answer.
    QTimer odpovidac;
    QObject::connect(&odpovidac, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            otazky.append(box->text());
            box->button(odpoved)->click();
        }
    });
    odpovidac.start(20);
    // Each call opens a fresh dialog on the same clerk. The assertions leave just the lambda,
    // which is why the calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto ulozitAnglicky = [&] {
        CUiKUzivatelDlg dlg(data, *stav, qint32(ucetni), CBoFormKontext(*stav), nullptr);
        dlg.show();
        // From the second call on the clerk already has this language, so the later questions do
        // not depend on the language being changed.
        qobject_cast<QComboBox*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdJazyk))->setCurrentIndex(1);
        dlg.OnOK();
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
    };
    const QString anglicky = QStringLiteral("SELECT nazev FROM POPIS_SLOZKA_T WHERE firma_id=%1 "
                                            "AND psloz_kod=1000 AND jazyk=2")
                                 .arg(firma);

    ASSERT_NO_FATAL_FAILURE(ulozitAnglicky());
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(value(anglicky).toString(), QStringLiteral("Základní plat"));

    // A marker text that no source would produce: it survives if the texts are kept and vanishes
    // if they are written again.
    SideConnection(path).exec("UPDATE POPIS_SLOZKA_T SET nazev='upraveno' WHERE jazyk=2");
    ASSERT_NO_FATAL_FAILURE(ulozitAnglicky());
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_TRUE(otazky[0].startsWith(QStringLiteral("Chcete aktualizovat názvy a zkratky")))
        << otazky[0].toStdString();
    // Answering No leaves the texts alone, while the save of the user itself still succeeds.
    EXPECT_EQ(value(anglicky).toString(), QStringLiteral("upraveno"));

    odpoved = QMessageBox::Yes;
    ASSERT_NO_FATAL_FAILURE(ulozitAnglicky());
    EXPECT_EQ(otazky.size(), 2);
    EXPECT_EQ(value(anglicky).toString(), QStringLiteral("Základní plat"));
    EXPECT_EQ(value(QStringLiteral("SELECT jazyk FROM UZIVATEL WHERE uuzivatel_id=%1").arg(ucetni))
                  .toInt(),
              2);
}

TEST(UzivatelDlgFunkce, TheFunctionFollowsTheHighestRoleOfTheRightsByte)
{
    // The highest role wins: 0x06 holds 0x04 and 0x02 and reads as the head, 0x03 as the clerk.
    // Bits 0x10 and 0x40 add a suffix to the viewer, but 0x44 stays plain because the head takes
    // none. No rights give an empty text.
    const std::pair<quint8, const char*> pripady[] = {
        {0x06, "Vedoucí"},       {0x03, "Účetní"},     {0x01, "Personální"},
        {0x18, "Prohlížení[X]"}, {0x08, "Prohlížení"}, {0x20, "Referent ZP"},
        {0x48, "Prohlížení[A]"}, {0x44, "Vedoucí"},    {0x00, ""},
    };
    for (const auto& [prava, text] : pripady) {
        SCOPED_TRACE(int(prava));
        EXPECT_EQ(CBoKUzivatelWiz::FunkceText(prava), QString::fromUtf8(text));
    }
}

} // namespace

namespace {

// The user form names the unit bit by what it does for the role ticked: "Jen vlastní útvary"
// for a viewer (and the other roles but the clerk), which keeps him to the units whose
// "Prohlížení" names him, "Všechny útvary" for a clerk of own units, whom it frees; the head
// works on every unit, so the box does nothing for him and is greyed. The note below says
// whose employees the ticks reach and is shown whole after every click, on the laptop screen.
// Stored as ticked.
TEST_F(UzivatelDlgTest, TheFormSaysWhichUnitsAViewerSees)
{
    prihlasit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    CUiKUzivatelDlg dlg(data, *stav, quint8(0x08), CBoFormKontext(*stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* utvary = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKUzivatelDlg::kIdUtvary));
    ASSERT_NE(utvary, nullptr);
    QCheckBox* vlastni = uzivatelDlgPravo(&dlg, 0x40);
    const auto kliknout = [&dlg](QCheckBox* volba) {
        // A real click near the left edge at mid height lands on the box itself, even if the
        // widget is wider than its caption. It also emits clicked(), which setChecked would not.
        QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(4, volba->height() / 2));
        // Lets pending layout and repaint events run, so the overlap checks measure the form as it
        // stands after the click.
        QCoreApplication::processEvents();
        const QStringList chyby = prekryv::chyby(&dlg) + prekryv::chybyObrazovky(&dlg);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
    };
    // From here on `stav` means this lambda and hides the fixture's member of that name; `ucetni`
    // and `vedouci` below likewise become check boxes in place of ids.
    const auto stav = [&] {
        return QStringList{vlastni->text(), vlastni->isEnabled() ? "enabled" : "greyed",
                           vlastni->isChecked() ? "ticked" : "clear", utvary->text()};
    };
    const QString vsechny = QStringLiteral("Pracovníci všech útvarů.");
    const auto jen = [](const char* role) {
        return QStringLiteral("Jen pracovníci útvarů, u nichž je uživatel uveden jako „%1“.")
            .arg(QString::fromUtf8(role));
    };
    EXPECT_EQ(stav(), (QStringList{"Jen vlastní útvary", "enabled", "clear", vsechny}));
    kliknout(vlastni);
    EXPECT_EQ(stav(), (QStringList{"Jen vlastní útvary", "enabled", "ticked", jen("Prohlížení")}));
    // The clerk's tick: the same bit now frees him, and the box says so.
    QCheckBox* ucetni = uzivatelDlgPravo(&dlg, 0x02);
    kliknout(ucetni);
    EXPECT_EQ(stav(), (QStringList{"Všechny útvary", "enabled", "ticked", vsechny}));
    // The rights go from 0x4A to 0x0A: without the unit bit the clerk is the one kept to his own
    // units, the reverse of the viewer.
    kliknout(vlastni);
    EXPECT_EQ(stav(), (QStringList{"Všechny útvary", "enabled", "clear", jen("Účetní")}));
    QCheckBox* vedouci = uzivatelDlgPravo(&dlg, 0x04);
    // With 0x0E the head outranks the other two roles. The caption stays as the clerk's tick left
    // it, and just the greying and the note change.
    kliknout(vedouci);
    EXPECT_EQ(stav(), (QStringList{"Všechny útvary", "greyed", "clear", vsechny}));
    kliknout(vedouci);
    kliknout(ucetni);
    // A personnel clerk and a health-insurance referent are kept as the viewer is.
    kliknout(vlastni);
    EXPECT_EQ(stav(), (QStringList{"Jen vlastní útvary", "enabled", "ticked", jen("Prohlížení")}));
    QCheckBox* prohlizeni = uzivatelDlgPravo(&dlg, 0x08);
    // The viewer's tick has to go before the referent's is set, which gives 0x60, so the note is
    // tested for the referent alone.
    kliknout(prohlizeni);
    QCheckBox* referent = uzivatelDlgPravo(&dlg, 0x20);
    kliknout(referent);
    EXPECT_EQ(stav(), (QStringList{"Jen vlastní útvary", "enabled", "ticked", jen("Referent ZP")}));
    // Back to the viewer with the unit bit, 0x08 | 0x40 = 0x48, the value expected in the row
    // below.
    kliknout(referent);
    kliknout(prohlizeni);
    uzivatelDlgPsat(&dlg, CUiKUzivatelDlg::kIdJmeno, QStringLiteral("Dílna"));
    dlg.OnOK();
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const qint32 id = dlg.GetKontroler().GetUzivatel();
    EXPECT_EQ(value(QStringLiteral("SELECT uzivfunkce FROM UZIVATEL WHERE uuzivatel_id=%1").arg(id))
                  .toInt(),
              0x48);
}

} // namespace
