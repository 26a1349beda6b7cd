#include "app/CUiKLoginDlg.h"

#include "PrekryvOkna.h"
#include "app/CAoZulRegData.h"
#include "app/CBoKLoginWiz.h"
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulKonverze.h"
#include "app/CBoZulLogStat.h"
#include "app/CBoZulSprava.h"
#include "app/CUiLoginZpravy.h"
#include "app/CUiRegDataList.h"
#include "app/CUiUzivHesloDlg.h"
#include "app/DataSetFolder.h"
#include "common/Language.h"
#include "db/CBoHesloUzivatele.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/DaoTestSupport.h"
#include "db/KonverzeTestData.h"
#include "db/StaraDatabazeSqlite.h"
#include "db/recordsets/WorkTablesUpgrade.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/UpgradeDatabase.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/PrintfFormat.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "support/ModalAnswers.h"
#include "support/ObsahDatabaze.h"
#include "support/PsaniDoPole.h"
#include "support/SmallDisk.h"
#include "support/StavProgramu.h"
#include "support/StornoPrubehu.h"
#include "support/TempFolder.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Runs the step on the modal window that is open when the event loop next turns (the message
// box or dialog a click has just opened).
void loginDlgNaModalnim(std::function<void(QWidget*)> krok)
{
    QTimer::singleShot(0, [krok = std::move(krok)] {
        QWidget* okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        krok(okno);
    });
}

// Answers the next message box with OK, keeping its text.
void loginDlgOdpovedet(QString* text)
{
    loginDlgNaModalnim([text](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        if (text)
            *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

void loginDlgPsat(QWidget* form, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
}

void loginDlgStisknout(QWidget* form, int id)
{
    auto* button = qobject_cast<QPushButton*>(GetDlgItem(form, id));
    ASSERT_NE(button, nullptr);
    button->click();
}

// A data set made by the program and registered in the settings of a temporary folder, with
// a firm (January 2010), its head "Vedoucí" (still with the empty password of the set-up) and
// a clerk "Účetní" with the password "heslo".
class LoginDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv(platform::SettingsStore::kRootVariable, folder.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, folder.file("data").toUtf8());
        ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_TEST")), QString());
        path = DataSetFolder::databasePath(QStringLiteral("DATA_TEST"));
        {
            CAoZulRegData reg(QStringLiteral("ZULPAS"));
            reg.SetDataNazev(QStringLiteral("DATA_TEST"));
            reg.SetDatabaseName(path);
            reg.SetDatabaseExclusive(0);
            ASSERT_TRUE(reg.Save(true));
        }
        regData.SetDataNazev(QStringLiteral("DATA_TEST"));
        ASSERT_TRUE(regData.Load());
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
        uzivatel.jmeno = QStringLiteral("Účetní");
        uzivatel.funkce = 2;
        ASSERT_EQ(sprava.NovyUzivatel(uzivatel, ucetni), 0);
        data.SetUzivatelHeslo(firma, ucetni, CBoHesloUzivatele::Vytvorit(QStringLiteral("heslo")));
        data.CloseDatabase();
        data.Close();
        dialog =
            std::make_unique<CUiKLoginDlg>(DataCelek(data), regData, *stav, upgrade, 1000, nullptr);
    }

    void TearDown() override
    {
        dialog.reset();
        stav.reset();
        EXPECT_TRUE(handler.errors.isEmpty());
    }

    QString heslo(qint32 uzivatel)
    {
        return SideConnection(path)
            .value(QStringLiteral("SELECT heslo FROM UZIVATEL WHERE uuzivatel_id=%1").arg(uzivatel))
            .toString();
    }
    // The head has chosen the password "sef" at a login.
    void nastavitHesloVedouciho()
    {
        SideConnection(path).exec(QStringLiteral("UPDATE UZIVATEL SET heslo = '%1' WHERE "
                                                 "uuzivatel_id = %2")
                                      .arg(CBoHesloUzivatele::Vytvorit(QStringLiteral("sef")))
                                      .arg(vedouci));
    }
    QComboBox* combo(int id) { return qobject_cast<QComboBox*>(GetDlgItem(dialog.get(), id)); }
    // The clerk types his name and password into the login window and presses Enter; the window
    // says which data set and which object differs from the program's schema, he closes the
    // message with Enter, and the form stays open with no firm opened.
    void odmitnutoOknem(const QString& objekt)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        PsatDoPoleZnaky(qobject_cast<QLineEdit*>(GetDlgItem(dialog.get(), CUiKLoginDlg::kIdJmeno)),
                        QStringLiteral("Účetní"), CUiKLoginDlg::kIdJmeno);
        PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dialog.get(), CUiKLoginDlg::kIdHeslo)),
                   QStringLiteral("heslo"), CUiKLoginDlg::kIdHeslo);
        QStringList zpravy;
        ModalAnswers odpovedi;
        odpovedi.then([&zpravy](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr) << okno->metaObject()->className();
            zpravy.append(box->text());
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(GetDlgItem(dialog.get(), CUiKLoginDlg::kIdHeslo), Qt::Key_Return);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(zpravy,
                  QStringList{platform::formatPrintf(platform::tr(CBoZulLogStat::kSchemaOdlisne),
                                                     {QDir::toNativeSeparators(path), objekt})});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stav->GetFirma(), 0);
        EXPECT_FALSE(dialog->GetKontroler().IsPrihlasen());
    }
    void vyplnit(const QString& jmeno, const QString& heslo)
    {
        loginDlgPsat(dialog.get(), CUiKLoginDlg::kIdJmeno, jmeno);
        loginDlgPsat(dialog.get(), CUiKLoginDlg::kIdHeslo, heslo);
    }

    RecordingHandler handler;
    TempFolder folder;
    QString path;
    CAoZulRegData regData{QStringLiteral("ZULPAS")};
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    std::unique_ptr<CBoCasovyStav> stav;
    CBoZulBezUpgrade upgrade;
    std::unique_ptr<CUiKLoginDlg> dialog;
    qint32 firma = 0;
    qint32 vedouci = 0;
    qint32 ucetni = 0;
};

TEST_F(LoginDlgTest, TheUserTypedIntoTheFormIsLoggedIntoTheChosenFirm)
{
    // Built without being shown, the form touches no data.
    EXPECT_EQ(combo(CUiKLoginDlg::kIdFirma)->count(), 0);
    dialog->show();
    ASSERT_EQ(combo(CUiKLoginDlg::kIdDataSada)->count(), 1);
    EXPECT_EQ(combo(CUiKLoginDlg::kIdDataSada)->currentText(), QStringLiteral("DATA_TEST"));
    ASSERT_EQ(combo(CUiKLoginDlg::kIdFirma)->count(), 1);
    EXPECT_EQ(combo(CUiKLoginDlg::kIdFirma)->currentText(), QStringLiteral("Pekárna"));
    auto* hesloPole = qobject_cast<QLineEdit*>(GetDlgItem(dialog.get(), CUiKLoginDlg::kIdHeslo));
    EXPECT_EQ(hesloPole->echoMode(), QLineEdit::Password);

    vyplnit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), ucetni);
    EXPECT_EQ(stav->GetUzivatelRef().GetPrava(), 2);
    // The form keeps the login's data for whoever holds it; the password is not kept.
    EXPECT_TRUE(dialog->GetKontroler().IsPrihlasen());
    EXPECT_EQ(dialog->GetKontroler().GetFirma(), firma);
    EXPECT_EQ(dialog->GetKontroler().GetJmeno(), QStringLiteral("Účetní"));
    EXPECT_TRUE(hesloPole->text().isEmpty());
}

TEST_F(LoginDlgTest, AFormBuiltUnshownAfterTheLoginHoldsItForAnArchiveAndALoginAgain)
{
    dialog->show();
    vyplnit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    ASSERT_EQ(stav->GetFirma(), firma);

    CUiKLoginDlg drzitel(DataCelek(data), regData, *stav, upgrade, 1000, nullptr);
    EXPECT_TRUE(drzitel.GetKontroler().IsPrihlasen());
    EXPECT_EQ(drzitel.GetKontroler().GetFirma(), firma);
    EXPECT_EQ(drzitel.GetKontroler().GetUzivatelId(), ucetni);
    EXPECT_EQ(drzitel.GetKontroler().GetJmeno(), QStringLiteral("Účetní"));
    // It cannot move the open firm to another data set.
    EXPECT_FALSE(GetDlgItem(&drzitel, CUiKLoginDlg::kIdDataSada)->isEnabled());
    drzitel.GetKontroler().CloseForArchive();
    EXPECT_EQ(data.GetConnection(), nullptr);
    EXPECT_EQ(drzitel.GetKontroler().Relogin(1), 1);
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), ucetni);
    // The firm's session lock let go for the archive is taken again.
    EXPECT_TRUE(stav->HasSemafor(CBoCasovyStav::kSemaforLogin));
}

TEST_F(LoginDlgTest, AWrongPasswordIsRefusedWithItsMessageAndTheFormStaysOpen)
{
    dialog->show();
    const QString ulozene = heslo(ucetni);
    for (const auto& [jmeno, zadane] :
         {std::pair{QStringLiteral("Účetní"), QStringLiteral("Heslo")},
          std::pair{QStringLiteral("Nikdo"), QStringLiteral("heslo")}}) {
        SCOPED_TRACE(jmeno.toStdString());
        vyplnit(jmeno, zadane);
        QString text;
        loginDlgOdpovedet(&text);
        loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
        EXPECT_EQ(text, CUiLoginZpravy::FormatZprava(CBoKLoginWiz::kSpatneHeslo, {}));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Špatně zadané jméno")));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stav->GetFirma(), 0);
        EXPECT_FALSE(dialog->GetKontroler().IsPrihlasen());
    }
    EXPECT_EQ(heslo(ucetni), ulozene);
    // The right password still opens the firm from the same form.
    vyplnit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    EXPECT_EQ(stav->GetFirma(), firma);
}

// "Nová firma" of a data set that has a firm: the new firm gets a head with every right, so
// the form asks for the name and password of a user who administers firms. The clerk is
// refused, so are a wrong password and the head's password of the set-up that he has not yet
// replaced; the head himself goes on to the new firm, no firm being opened for it.
TEST_F(LoginDlgTest, ANewFirmBesideOthersNeedsTheLoginOfAUserWhoAdministersFirms)
{
    dialog->show();
    const struct
    {
        const char* jmeno;
        const char* heslo;
        const char* zprava;
    } odmitnuti[] = {
        {"Účetní", "heslo", "Novou firmu může založit jen uživatel s právem správy firem."},
        {"Vedoucí", "spatne", "Špatně zadané jméno"},
        {"Vedoucí", "", "Heslo uživatele Vedoucí je nutné nejdříve změnit přihlášením"},
    };
    for (const auto& o : odmitnuti) {
        SCOPED_TRACE(o.zprava);
        vyplnit(QString::fromUtf8(o.jmeno), QString::fromUtf8(o.heslo));
        QString text;
        loginDlgOdpovedet(&text);
        loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdNovaFirma);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(o.zprava))) << text.toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stav->GetFirma(), 0);
    }
    nastavitHesloVedouciho();
    vyplnit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdNovaFirma);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), CUiKLoginDlg::kNovaFirma);
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_FALSE(dialog->GetKontroler().IsPrihlasen());
}

TEST_F(LoginDlgTest, TheBuiltInAccountWithAnEmptyPasswordMustSetANewOneBeforeTheFirmOpens)
{
    dialog->show();
    vyplnit(QStringLiteral("Vedoucí"), QString());
    QStringList zpravy;
    // Entries of the new password that are refused, each with its message, then a good one.
    const std::vector<std::pair<QString, QString>> zadani = {
        {QString(), QString()},
        {QStringLiteral("nove"), QStringLiteral("nové")},
        {QStringLiteral("nove"), QStringLiteral("nove")},
    };
    std::function<void(size_t)> krok = [&](size_t i) {
        loginDlgNaModalnim([&, i](QWidget* okno) {
            auto* noveHeslo = dynamic_cast<CUiUzivHesloDlg*>(okno);
            ASSERT_NE(noveHeslo, nullptr);
            // Nothing is open while the new password is asked for.
            EXPECT_EQ(stav->GetFirma(), 0);
            loginDlgPsat(noveHeslo, CUiUzivHesloDlg::kIdHeslo, zadani[i].first);
            loginDlgPsat(noveHeslo, CUiUzivHesloDlg::kIdOvereni, zadani[i].second);
            if (i + 1 < zadani.size()) {
                zpravy.append(QString());
                loginDlgOdpovedet(&zpravy.last());
                krok(i + 1);
            }
            noveHeslo->accept();
        });
    };
    krok(0);
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);

    ASSERT_EQ(zpravy.size(), 2);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("prázdné")));
    EXPECT_TRUE(zpravy[1].startsWith(QStringLiteral("Nově zadané heslo neodpovídá")));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), vedouci);
    EXPECT_TRUE(CBoHesloUzivatele::Overit(QStringLiteral("nove"), heslo(vedouci)));
    EXPECT_FALSE(CBoHesloUzivatele::JeNutneZmenit(heslo(vedouci)));
}

TEST_F(LoginDlgTest, LeavingTheNewPasswordUnsetKeepsTheFormOpenAndTheOldPassword)
{
    dialog->show();
    const QString ulozene = heslo(vedouci);
    vyplnit(QStringLiteral("Vedoucí"), QString());
    loginDlgNaModalnim([](QWidget* okno) {
        auto* noveHeslo = dynamic_cast<CUiUzivHesloDlg*>(okno);
        ASSERT_NE(noveHeslo, nullptr);
        noveHeslo->reject();
    });
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_EQ(heslo(vedouci), ulozene);
}

TEST_F(LoginDlgTest, TheNewPasswordDialogSaysWhyAndTakesTheTypingInItsPasswordField)
{
    dialog->show();
    vyplnit(QStringLiteral("Vedoucí"), QString());
    bool videno = false;
    loginDlgNaModalnim([&videno](QWidget* okno) {
        auto* noveHeslo = dynamic_cast<CUiUzivHesloDlg*>(okno);
        ASSERT_NE(noveHeslo, nullptr);
        videno = true;
        auto* duvod = qobject_cast<QLabel*>(GetDlgItem(noveHeslo, CUiUzivHesloDlg::kIdDuvod));
        ASSERT_NE(duvod, nullptr);
        EXPECT_TRUE(duvod->isVisible());
        EXPECT_TRUE(duvod->text().contains(QStringLiteral("Vedoucí")));
        EXPECT_TRUE(duvod->text().contains(QStringLiteral("nové heslo")));
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(noveHeslo, CUiUzivHesloDlg::kIdHeslo));
        EXPECT_EQ(noveHeslo->focusWidget(), pole);
        // Setting a password (no old one asked) names the field plainly.
        auto* formular = noveHeslo->findChild<QFormLayout*>();
        ASSERT_NE(formular, nullptr);
        auto* popis = qobject_cast<QLabel*>(formular->labelForField(pole));
        ASSERT_NE(popis, nullptr);
        EXPECT_EQ(popis->text().remove(QLatin1Char('&')), QStringLiteral("Heslo:"));
        // What the clerk types lands in the password field, at most twelve characters of it.
        QTest::keyClicks(noveHeslo->focusWidget(), QStringLiteral("nove12345678xyz"));
        EXPECT_EQ(pole->text(), QStringLiteral("nove12345678"));
        auto* overeni =
            qobject_cast<QLineEdit*>(GetDlgItem(noveHeslo, CUiUzivHesloDlg::kIdOvereni));
        ASSERT_NE(overeni, nullptr);
        EXPECT_EQ(overeni->maxLength(), 12);
        noveHeslo->reject();
    });
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    EXPECT_TRUE(videno);
}

TEST(LoginDlgZpravy, TheLoginsMessagesGetTheirValuesAsNumbers)
{
    const QString text =
        CUiLoginZpravy::FormatZprava(15538, {QStringLiteral("9"), QStringLiteral("0"),
                                             QStringLiteral("10"), QStringLiteral("0")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("Konverze databáze z verze (9.00) na verzi  (10.00) "
                                               "nebyla provedena")))
        << text.toStdString();
    // A message the table lacks still tells its id.
    EXPECT_EQ(CUiLoginZpravy::FormatZprava(99999, {}), QStringLiteral("#99999"));
}

TEST(LoginDlgHeslo, TheEntriesMustAgreeAndAPasswordToReplaceCannotStayEmptyOrTheSame)
{
    QString neshoda;
    LoadStringJazyk(neshoda, CUiUzivHesloDlg::kNeshoda, 1);
    ASSERT_FALSE(neshoda.isEmpty());
    const std::optional<QString> zadne;
    const std::optional<QString> stare = QStringLiteral("x");
    struct Pripad
    {
        QString heslo, overeni;
        std::optional<QString> nahrazuje;
        bool prijato;
    };
    const Pripad pripady[] = {
        {{}, {}, zadne, true}, // a password may be set empty where none has to be replaced
        {{}, {}, stare, false},
        {QStringLiteral("x"), QStringLiteral("x"), stare, false},
        {QStringLiteral("a"), QStringLiteral("b"), zadne, false},
        {QStringLiteral("a"), QStringLiteral("b"), stare, false},
        {QStringLiteral("a"), QStringLiteral("a"), stare, true},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(QString(pripad.heslo + u'/' + pripad.overeni).toStdString());
        const QString chyba =
            CUiUzivHesloDlg::Chyba(pripad.heslo, pripad.overeni, pripad.nahrazuje);
        EXPECT_EQ(chyba.isEmpty(), pripad.prijato);
        if (pripad.heslo == QStringLiteral("a") && !pripad.prijato) {
            EXPECT_EQ(chyba, neshoda);
        }
    }
}

TEST_F(LoginDlgTest, TheStartUpGetsCancelNewFirmOrSuccessAsTheDocumentExpects)
{
    dialog.reset();
    const auto spustit = [&](std::function<void(QWidget*)> krok) {
        loginDlgNaModalnim(std::move(krok));
        return RunLoginDialog(DataCelek(data), regData, *stav, upgrade, 1000, nullptr,
                              QStringLiteral("Účetní"));
    };
    EXPECT_EQ(spustit([](QWidget* okno) { loginDlgStisknout(okno, CUiKLoginDlg::kIdStorno); }),
              CUiKLoginDlg::kZruseno);
    EXPECT_EQ(stav->GetFirma(), 0);
    // The new firm is made in the chosen data set, which is left open for it; beside the
    // firm there is, by the user who administers firms.
    nastavitHesloVedouciho();
    EXPECT_EQ(spustit([](QWidget* okno) {
                  loginDlgPsat(okno, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
                  loginDlgPsat(okno, CUiKLoginDlg::kIdHeslo, QStringLiteral("sef"));
                  loginDlgStisknout(okno, CUiKLoginDlg::kIdNovaFirma);
              }),
              CUiKLoginDlg::kNovaFirma);
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_TRUE(data.GetDatabase().IsOpen());
    int faze = -1;
    loginDlgNaModalnim([](QWidget* okno) {
        // The offered user name is in the form already.
        loginDlgPsat(okno, CUiKLoginDlg::kIdHeslo, QStringLiteral("heslo"));
        loginDlgStisknout(okno, CUiKLoginDlg::kIdOk);
    });
    EXPECT_EQ(RunLoginDialog(DataCelek(data), regData, *stav, upgrade, 1000, nullptr,
                             QStringLiteral("Účetní"), nullptr, &faze),
              CUiKLoginDlg::kPrihlaseno);
    EXPECT_EQ(faze, 0);
    EXPECT_EQ(stav->GetUzivatelRef().GetId(), ucetni);
}

// The name of the last login is offered by the next login form of this computer, with the
// password field to be typed in; a name given on the command line comes first.
TEST_F(LoginDlgTest, TheNextLoginOffersTheLastUserName)
{
    dialog.reset();
    const auto prihlasit = [&](const QString& jmeno, const QString& heslo) {
        ModalAnswers odpovedi;
        odpovedi.then([jmeno, heslo](QWidget* okno) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKLoginDlg::kIdJmeno));
            QApplication::setActiveWindow(okno);
            pole->setFocus();
            pole->selectAll();
            QTest::keyClick(pole, Qt::Key_Delete);
            for (const QChar znak : jmeno)
                QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak),
                                    Qt::NoModifier);
            QTest::keyClick(pole, Qt::Key_Tab);
            auto* hesloPole = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKLoginDlg::kIdHeslo));
            hesloPole->setFocus();
            QTest::keyClicks(hesloPole, heslo);
            QTest::keyClick(hesloPole, Qt::Key_Return);
        });
        const int vysledek =
            RunLoginDialog(DataCelek(data), regData, *stav, upgrade, 1000, nullptr, {});
        EXPECT_TRUE(odpovedi.allGiven());
        return vysledek;
    };
    ASSERT_EQ(prihlasit(QStringLiteral("Účetní"), QStringLiteral("heslo")),
              CUiKLoginDlg::kPrihlaseno);
    stav->ResetBezFirmy();
    QString nabidnuto;
    int zamereno = 0;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        nabidnuto = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKLoginDlg::kIdJmeno))->text();
        zamereno = okno->focusWidget() ? GetDlgCtrlID(okno->focusWidget()) : 0;
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        EXPECT_TRUE(okno->grab().save(slozka + QStringLiteral("/zulpas-login-posledni.png")));
        loginDlgStisknout(okno, CUiKLoginDlg::kIdStorno);
    });
    EXPECT_EQ(RunLoginDialog(DataCelek(data), regData, *stav, upgrade, 1000, nullptr, {}),
              CUiKLoginDlg::kZruseno);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(nabidnuto, QStringLiteral("Účetní"));
    EXPECT_EQ(zamereno, CUiKLoginDlg::kIdHeslo);
}

// In a data set without any firm yet, OK says how to go on: with "Nová firma...", which gets
// the focus, or with "Obnovit z archivu...", which only such a data set offers.
TEST_F(LoginDlgTest, ADataSetWithoutAFirmPointsToTheNewFirmButton)
{
    ASSERT_EQ(DataSetFolder::ensureExists(QStringLiteral("DATA_PRAZDNA")), QString());
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_PRAZDNA"));
        reg.SetDatabaseName(DataSetFolder::databasePath(QStringLiteral("DATA_PRAZDNA")));
        reg.SetDatabaseExclusive(0);
        ASSERT_TRUE(reg.Save(true));
    }
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QComboBox* sady = combo(CUiKLoginDlg::kIdDataSada);
    const int prazdna = sady->findText(QStringLiteral("DATA_PRAZDNA"));
    ASSERT_GE(prazdna, 0);
    sady->setCurrentIndex(prazdna);
    ASSERT_EQ(combo(CUiKLoginDlg::kIdFirma)->count(), 0);
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi.then([&zprava](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        zprava = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return odpovedi.allGiven() && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_TRUE(zprava.contains(QStringLiteral("Nová firma"))) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("Obnovit z archivu"))) << zprava.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), GetDlgItem(dialog.get(), CUiKLoginDlg::kIdNovaFirma));
    // The restore is offered here alone: the data set with a firm has it greyed.
    QWidget* obnova = GetDlgItem(dialog.get(), CUiKLoginDlg::kIdObnova);
    ASSERT_NE(obnova, nullptr);
    EXPECT_TRUE(obnova->isEnabled());
    sady->setCurrentIndex(sady->findText(QStringLiteral("DATA_TEST")));
    EXPECT_FALSE(obnova->isEnabled());
    sady->setCurrentIndex(prazdna);
    QTest::mouseClick(obnova, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), CUiKLoginDlg::kObnova);
    EXPECT_EQ(stav->GetFirma(), 0);
}

// Another run makes a firm in the data set while the form shows it empty: the restore the form
// offered is refused with its reason, nothing is restored, and the firm is listed.
TEST_F(LoginDlgTest, TheRestoreIsRefusedOnceAnotherRunHasMadeAFirmInTheEmptyDataSet)
{
    const QString prazdna = QStringLiteral("DATA_PRAZDNA");
    ASSERT_EQ(DataSetFolder::ensureExists(prazdna), QString());
    CAoZulRegData reg(QStringLiteral("ZULPAS"));
    reg.SetDataNazev(prazdna);
    reg.SetDatabaseName(DataSetFolder::databasePath(prazdna));
    reg.SetDatabaseExclusive(0);
    ASSERT_TRUE(reg.Save(true));
    dialog->show();
    QComboBox* sady = combo(CUiKLoginDlg::kIdDataSada);
    sady->setCurrentIndex(sady->findText(prazdna));
    QWidget* obnova = GetDlgItem(dialog.get(), CUiKLoginDlg::kIdObnova);
    ASSERT_TRUE(obnova->isEnabled());
    {
        CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
        CDaoZulpasDataPrihlaseni& jina = *DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
        jina.SetSettings(&reg);
        ASSERT_EQ(ReopenDatabase(&DataCelek(jina), false), 1);
        StavProgramu jinyStav(&DataCelek(jina));
        jinyStav.ResetBezFirmy();
        CBoZulSprava sprava(jina, jinyStav);
        qint32 jinaFirma = 0;
        ASSERT_EQ(
            sprava.NovaFirma(QStringLiteral("Jiná"), QStringLiteral("C 2"), 1000, 1, jinaFirma), 0);
        jina.CloseDatabase();
        jina.Close();
    }
    QString text;
    loginDlgOdpovedet(&text);
    QTest::mouseClick(obnova, Qt::LeftButton);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Z přihlašovacího formuláře lze archiv obnovit jen "
                                               "do datové sady, která nemá žádnou firmu")))
        << text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(combo(CUiKLoginDlg::kIdFirma)->count(), 1);
    EXPECT_EQ(combo(CUiKLoginDlg::kIdFirma)->currentText(), QStringLiteral("Jiná"));
    EXPECT_FALSE(obnova->isEnabled());
}

TEST_F(LoginDlgTest, TheSettingsButtonListsTheRegisteredDataSetsAndTheFormReloadsThem)
{
    dialog->show();
    {
        CAoZulRegData druha(QStringLiteral("ZULPAS"));
        druha.SetDataNazev(QStringLiteral("DATA_DRUHA"));
        druha.SetDatabaseName(folder.file("druha.db"));
        ASSERT_TRUE(druha.Save(true));
    }
    QStringList radky;
    loginDlgNaModalnim([&](QWidget* okno) {
        auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(okno, CUiRegDataList::kIdSeznam));
        ASSERT_NE(seznam, nullptr);
        for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* radek = seznam->topLevelItem(i);
            radky.append(radek->text(0) + u'|' + radek->text(1) + u'|' + radek->text(2));
        }
        // The second registration is removed here.
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            if (seznam->topLevelItem(i)->text(0) == QStringLiteral("DATA_DRUHA"))
                seznam->setCurrentItem(seznam->topLevelItem(i));
        loginDlgStisknout(okno, CUiRegDataList::kIdZrusit);
        loginDlgStisknout(okno, CUiRegDataList::kIdZavrit);
    });
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdNastaveni);
    radky.sort();
    EXPECT_EQ(radky,
              (QStringList{QStringLiteral("DATA_DRUHA|Databázový soubor SQLite (*.db)|") +
                               folder.file("druha.db"),
                           QStringLiteral("DATA_TEST|Databázový soubor SQLite (*.db)|") + path}));
    ASSERT_EQ(combo(CUiKLoginDlg::kIdDataSada)->count(), 1);
    EXPECT_EQ(combo(CUiKLoginDlg::kIdDataSada)->currentText(), QStringLiteral("DATA_TEST"));
    CAoZulRegData druha(QStringLiteral("ZULPAS"));
    druha.SetDataNazev(QStringLiteral("DATA_DRUHA"));
    EXPECT_FALSE(druha.ExistsDataKey());
}

// The form on the laptop screen of 1366 x 768, and the list of data sets its settings button
// opens: nothing overlaps or is cut short, the buttons lie on the screen.
TEST_F(LoginDlgTest, TheFormAndItsListOfDataSetsFitTheLaptopScreen)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(prekryv::chyby(dialog.get()) + prekryv::chybyObrazovky(dialog.get()), QStringList{});
    bool seznam = false;
    QStringList chybySeznamu;
    loginDlgNaModalnim([&](QWidget* okno) {
        seznam = GetDlgItem(okno, CUiRegDataList::kIdSeznam) != nullptr;
        chybySeznamu = prekryv::chybySKartami(okno) + prekryv::chybyObrazovky(okno);
        loginDlgStisknout(okno, CUiRegDataList::kIdZavrit);
    });
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdNastaveni);
    EXPECT_TRUE(seznam);
    EXPECT_EQ(chybySeznamu, QStringList{});
}

} // namespace

// A data set marked 7.02 (of today's layout, so the step to 7.04 fails at once): the form asks
// whether to upgrade, the clerk says Yes with the keyboard, the copy is told, the step's
// information window stands over the form while the triage tells what stopped the step, and
// the login is refused with the failed upgrade's message; the data set keeps 7.02.
TEST_F(LoginDlgTest, AnOlderDataSetIsAskedForShownStepByStepAndItsFailureTold)
{
    SideConnection(path).exec(QStringLiteral("UPDATE STAV_DATABAZE SET verze=702"));
    CBoZulKonverze konverze(*stav);
    CUiKLoginDlg okno(DataCelek(data), regData, *stav, konverze, 1000, nullptr);
    okno.show();
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(slozka);
    const auto snimek = [&](QWidget* w, const char* nazev) {
        EXPECT_TRUE(w->grab().save(slozka + QLatin1Char('/') + QLatin1String(nazev)));
    };
    QString otazka, kopie, triage, odmitnuti, titulInfo, radekInfo;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            otazka = box->text();
            snimek(w, "zulpas-upgrade-otazka.png");
            QAbstractButton* ano = box->button(QMessageBox::Yes);
            ASSERT_NE(ano, nullptr);
            ano->setFocus();
            QTest::keyClick(ano, Qt::Key_Space);
        })
        .then([&](QWidget* w) {
            kopie = qobject_cast<QMessageBox*>(w)->text();
            QTest::keyClick(w, Qt::Key_Return);
        })
        .then([&](QWidget* w) {
            triage = qobject_cast<QMessageBox*>(w)->text();
            // The running step's information window is shown behind the message.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->windowTitle().startsWith(QStringLiteral("Konverze"))) {
                    titulInfo = t->windowTitle();
                    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(t, CZulpasProgDlg::kIdcMessage)))
                        radekInfo = l->text();
                    snimek(t, "zulpas-upgrade-krok.png");
                }
            snimek(w, "zulpas-upgrade-chyba.png");
            QTest::keyClick(w, Qt::Key_Return);
        })
        .then([&](QWidget* w) {
            odmitnuti = qobject_cast<QMessageBox*>(w)->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
    vyplnit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&okno, CUiKLoginDlg::kIdOk)),
                      Qt::LeftButton);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(otazka, CUiLoginZpravy::FormatZprava(10108, {}));
    EXPECT_FALSE(kopie.isEmpty());
    EXPECT_TRUE(titulInfo.contains(QStringLiteral("(7.02)"))) << titulInfo.toStdString();
    EXPECT_TRUE(titulInfo.contains(QStringLiteral("(10.00)"))) << titulInfo.toStdString();
    EXPECT_FALSE(radekInfo.isEmpty());
    EXPECT_FALSE(triage.isEmpty());
    EXPECT_EQ(odmitnuti.left(20),
              CUiLoginZpravy::FormatZprava(CBoZulLogStat::kKonverzeSelhala, {}).left(20));
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_EQ(SideConnection(path).value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(),
              702);
    // The information window closed with the upgrade.
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible() && t->windowTitle().startsWith(QStringLiteral("Konverze")));
}

class LoginDlgStaraTest : public LoginDlgTest
{
protected:
    void SetUp() override
    {
        LoginDlgTest::SetUp();
        // The data set registered with an older desktop database file: its header names the
        // older engine.
        stary = folder.file("data/ZULPASW.MDB");
        QFile soubor(stary);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        QByteArray hlava(2048, '\0');
        hlava.replace(4, 15, "Standard Jet DB");
        soubor.write(hlava);
        soubor.close();
        regData.SetDatabaseName(stary);
        ASSERT_TRUE(regData.Save(true));
        novy = folder.file("data/ZULPASW.db");
    }
    QString registrovany()
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_TEST"));
        EXPECT_TRUE(reg.Load());
        return reg.GetDatabaseName();
    }
    // Opens the login form, which opens the registered data set, and when asked logs the clerk
    // in through it with the mouse (the modal windows on the way are answered by the caller's
    // queue).
    void otevrit(CBoZulKonverze& konverze, bool prihlasit)
    {
        CUiKLoginDlg okno(DataCelek(data), regData, *stav, konverze, 1000, nullptr);
        okno.show();
        QCoreApplication::processEvents();
        if (!prihlasit)
            return;
        auto* formular = static_cast<QWidget*>(&okno);
        loginDlgPsat(formular, CUiKLoginDlg::kIdJmeno, QStringLiteral("Účetní"));
        loginDlgPsat(formular, CUiKLoginDlg::kIdHeslo, QStringLiteral("heslo"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&okno, CUiKLoginDlg::kIdOk)),
                          Qt::LeftButton);
    }
    // Answers a message box from the keyboard, keeping its text (and its picture in the
    // screens folder when named).
    static ModalAnswers::Answer odpovedet(QMessageBox::StandardButton tlacitko, QString* text,
                                          const char* snimek = nullptr)
    {
        return [tlacitko, text, snimek](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            if (snimek) {
                const QString slozka =
                    QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
                QDir().mkpath(slozka);
                EXPECT_TRUE(w->grab().save(slozka + u'/' + QLatin1String(snimek)));
            }
            QAbstractButton* b = box->button(tlacitko);
            ASSERT_NE(b, nullptr);
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
        };
    }

    QString stary, novy;
};

// The clerk opens the login on a data set whose registered file is an older desktop database:
// asked first, he says Yes; the older file is read into a new data set beside it (the older file
// itself is left as it was), he is told where the data set now lives, the registration names
// the new file and the login goes on into the firm, in the new data set.
TEST_F(LoginDlgStaraTest, AnOlderFileIsTakenOverAtTheLoginAndTheDataSetUsesTheNewFile)
{
    QFile soubor(stary);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray obsah = soubor.readAll();
    soubor.close();
    CBoZulKonverze konverze(*stav);
    konverze.SetCteniStareDatabaze([&](const QString& cesta, QString&) {
        EXPECT_EQ(cesta, stary);
        return std::make_unique<StaraDatabazeSqlite>(path);
    });
    QString otazka, prevzata;
    ModalAnswers odpovedi;
    odpovedi.then(odpovedet(QMessageBox::Yes, &otazka))
        .then(odpovedet(QMessageBox::Ok, &prevzata, "zulpas-stara-databaze-prevzata.png"));
    otevrit(konverze, true);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(otazka, CUiLoginZpravy::FormatZprava(10108, {}));
    EXPECT_EQ(prevzata, CUiLoginZpravy::FormatZprava(
                            CBoZulKonverze::kStaraPrevzata,
                            {QDir::toNativeSeparators(stary), QDir::toNativeSeparators(novy)}));
    EXPECT_EQ(stav->GetFirma(), firma);
    EXPECT_EQ(regData.GetDatabaseName(), novy);
    EXPECT_EQ(registrovany(), novy);
    EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
    EXPECT_EQ(soubor.readAll(), obsah);
    EXPECT_EQ(SideConnection(novy)
                  .value(QStringLiteral("SELECT uzivjmeno FROM UZIVATEL WHERE uuzivatel_id = %1")
                             .arg(ucetni))
                  .toString(),
              QStringLiteral("Účetní"));
    EXPECT_EQ(SideConnection(novy).value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(),
              1000);
}

// Declined, the data set is not opened and nothing is made; accepted, mdbtools' reader refuses
// the file (it is no whole database), the clerk is told why and the data set is not opened: no
// new file, the registration still names the older one.
TEST_F(LoginDlgStaraTest, AnOlderFileThatCannotBeReadStopsTheLoginWithItsReason)
{
    CBoZulKonverze konverze(*stav);
    QString otazka, duvod;
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::No, &otazka));
        otevrit(konverze, false);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(otazka, CUiLoginZpravy::FormatZprava(10108, {}));
    EXPECT_FALSE(QFile::exists(novy));
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::Yes, &otazka))
            .then(odpovedet(QMessageBox::Ok, &duvod, "zulpas-stara-databaze-chyba.png"));
        otevrit(konverze, false);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(duvod,
              CUiLoginZpravy::FormatZprava(
                  CBoZulKonverze::kStaraNeprevzata,
                  {QDir::toNativeSeparators(stary),
                   QStringLiteral("Soubor %1 nelze přečíst jako starší databázi.").arg(stary)}));
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_FALSE(QFile::exists(novy));
    EXPECT_EQ(regData.GetDatabaseName(), stary);
    EXPECT_EQ(registrovany(), stary);
}

TEST(CUiLoginZpravyTest, SuccessIsToldWithTheInformationIconAFailureAsAWarning)
{
    QWidget okno;
    CUiLoginZpravy zpravy(&okno);
    std::vector<QMessageBox::Icon> ikony;
    QStringList texty;
    const auto precist = [&ikony, &texty](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        ikony.push_back(box->icon());
        texty << box->text();
        QTest::keyClick(box, Qt::Key_Return);
    };
    ModalAnswers odpovedi;
    odpovedi.then(precist).then(precist);
    zpravy.ShowInformation(0, {QStringLiteral("Archivace proběhla.")});
    zpravy.ShowMessage(0, {QStringLiteral("Archivace se nezdařila.")});
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(ikony,
              (std::vector<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Warning}));
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Archivace proběhla."),
                                  QStringLiteral("Archivace se nezdařila.")}));
}

// A data set registered by hand whose database carries an object of its own (a trigger that
// would empty the employees at the firm's next save) is refused by the login window.
TEST_F(LoginDlgTest, ADataSetWhoseObjectDiffersFromTheSchemaIsRefusedByTheLoginWindow)
{
    SideConnection(path).exec(QStringLiteral(
        "CREATE TRIGGER cizi_spoust AFTER UPDATE ON FIRMA BEGIN DELETE FROM PRAC; END"));
    odmitnutoOknem(QStringLiteral("cizi_spoust"));
}

// The same for objects a data set registered by hand holds under SQLite's own names, written
// into its schema with writable_schema: SQLite's loader takes them as any other, so a trigger
// that would rename the firm and remove every user at the next new employee, and a unique index
// that would refuse the next employee, are refused by the login window by their names.
TEST_F(LoginDlgTest, AnObjectUnderSQLitesOwnNameIsRefusedByTheLoginWindow)
{
    struct Pripad
    {
        const char* nazev;
        QStringList prikazy;
    };
    const QList<Pripad> pripady = {
        {"sqlite_zul_spoust",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES "
                         "('trigger', 'sqlite_zul_spoust', 'PRAC', 0, 'CREATE TRIGGER "
                         "sqlite_zul_spoust AFTER INSERT ON PRAC BEGIN UPDATE FIRMA SET "
                         "firnazev = ''Cizí''; DELETE FROM UZIVATEL; END')")}},
        {"sqlite_zul_jedinecny",
         {QStringLiteral("CREATE UNIQUE INDEX zul_jedinecny ON PRAC (firma_id)"),
          QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET name = 'sqlite_zul_jedinecny', sql = 'CREATE "
                         "UNIQUE INDEX sqlite_zul_jedinecny ON PRAC (firma_id)' WHERE name = "
                         "'zul_jedinecny'")}},
    };
    const QByteArray puvodni = [&] {
        QFile soubor(path);
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
    }();
    ASSERT_FALSE(puvodni.isEmpty());
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        {
            QFile soubor(path);
            ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
            soubor.write(puvodni);
        }
        {
            SideConnection spojeni(path);
            for (const QString& prikaz : pripad.prikazy)
                spojeni.exec(prikaz);
        }
        ASSERT_EQ(SideConnection(path)
                      .value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'")
                                 .arg(QLatin1String(pripad.nazev)))
                      .toInt(),
                  1);
        dialog =
            std::make_unique<CUiKLoginDlg>(DataCelek(data), regData, *stav, upgrade, 1000, nullptr);
        odmitnutoOknem(QLatin1String(pripad.nazev));
        dialog.reset();
    }
}

// A data set registered by hand whose counter of the users stands at its end (no new row of the
// table could be numbered) and whose counter of the firms stands beyond its rows, as firms
// deleted leave it, with SQLite's own statistics of its tables: the head logs in through the
// form, and adds a user, who gets the number after the last one; the firms' counter stays, so
// that a deleted firm's number is not given again.
TEST_F(LoginDlgTest, TheLoginSetsACounterAtItsEndToItsRowsAndKeepsOneTheRowsCouldHaveReached)
{
    nastavitHesloVedouciho();
    {
        SideConnection spojeni(path);
        spojeni.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE "
                                    "name = 'UZIVATEL'"));
        spojeni.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = seq + 5 WHERE name = "
                                    "'FIRMA'"));
        spojeni.exec(QStringLiteral("ANALYZE"));
    }
    const qint64 nejvyssiUzivatel =
        SideConnection(path)
            .value(QStringLiteral("SELECT max(uuzivatel_id) FROM UZIVATEL"))
            .toLongLong();
    dialog->show();
    vyplnit(QStringLiteral("Vedoucí"), QStringLiteral("sef"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(stav->GetFirma(), firma);

    CBoZulSprava sprava(data, *stav);
    CDaoZulpasDataPrihlaseni::NovyUzivatel uzivatel;
    uzivatel.firma = firma;
    uzivatel.jmeno = QStringLiteral("Mzdová");
    uzivatel.funkce = 2;
    qint32 novy = 0;
    EXPECT_EQ(sprava.NovyUzivatel(uzivatel, novy), 0);
    EXPECT_EQ(novy, nejvyssiUzivatel + 1);
    EXPECT_EQ(SideConnection(path)
                  .value(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'FIRMA'"))
                  .toLongLong(),
              firma + 5);
}

namespace {

// Every object's definition, then every row: two data sets with the same lines hold the same
// schema and data. The login's record of failed attempts is left out (the references were
// upgraded without a login).
QStringList loginDlgVypis(const QString& soubor)
{
    QStringList vypis;
    {
        SideConnection spojeni(soubor);
        QSqlQuery q(spojeni.db());
        q.exec(QStringLiteral("SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM "
                              "sqlite_master"));
        while (q.next())
            vypis.append(q.value(0).toString());
    }
    vypis.sort();
    for (const QString& radek : obsahDatabaze(soubor))
        if (!radek.startsWith(QLatin1String("STAV_PRIHLASENI|")))
            vypis.append(radek);
    return vypis;
}

} // namespace

// A data set of 5.00 with a firm's rows, upgraded at login: the upgrade's progress window moves
// link by link with its Storno shown, and the clerk's click on Storno in the middle of the
// step to 8.00 stops it. The login is not completed and the clerk is told that the data set
// stays at 7.04, which holds exactly what a chain stopped after 7.04 holds (the step at work
// left nothing). The next login goes on from 7.04 to the same schema and rows as an unbroken
// upgrade.
TEST_F(LoginDlgTest, StornoInTheUpgradeLeavesTheLastWholeVersionAndTheNextLoginGoesOn)
{
    dialog.reset();
    data.CloseDatabase();
    data.Close();
    for (const char* pripona : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(pripona));
    KonverzeZakladSRadky(path);
    // The references, from copies of the same data set through the program's own upgrade.
    const QString zastaveny = folder.file("zastaveny.db");
    const QString cely = folder.file("cely.db");
    ASSERT_TRUE(QFile::copy(path, zastaveny));
    ASSERT_TRUE(QFile::copy(path, cely));
    {
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(zastaveny, false, false);
        ZpravyKonverze tiche;
        CKonverzeAccessDB konverze(db, tiche);
        ASSERT_TRUE(konverze.Convert(500, 704));
        db.Close();
    }
    {
        CDaoODBCWorkspace workspace;
        CDaoODBCDatabase db(&workspace);
        db.Open(cely, false, false);
        ZpravyKonverze tiche;
        ASSERT_TRUE(UpgradeDatabase(db, 500, 1000, false, tiche, 0,
                                    [](int, int, QString&) { return QStringLiteral("kopie"); }));
        AddMissingWorkTables(db);
        db.Close();
    }

    CBoZulKonverze konverze(*stav);
    CUiKLoginDlg okno(DataCelek(data), regData, *stav, konverze, 1000, nullptr);
    okno.show();
    // Seventeen links of 1000 parts each: the step to 8.00 is the eighth (7000 to 7999).
    QList<int> polohy;
    QTimer sledovani;
    QObject::connect(&sledovani, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<QProgressBar*>(GetDlgItem(t, CZulpasProgDlg::kIdcBar));
                bar && t->isVisible() && (polohy.isEmpty() || polohy.last() != bar->value()))
                polohy.append(bar->value());
    });
    sledovani.start(0);
    const auto prihlasit = [&](std::optional<int> storno, int oznameni) {
        std::optional<StornoPrubehu> klik;
        if (storno)
            klik.emplace(*storno);
        QStringList texty;
        ModalAnswers odpovedi;
        const auto ano = [&](QWidget* w) {
            texty.append(qobject_cast<QMessageBox*>(w)->text());
            QTest::mouseClick(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes),
                              Qt::LeftButton);
        };
        const auto ok = [&](QWidget* w) {
            texty.append(qobject_cast<QMessageBox*>(w)->text());
            QTest::keyClick(w, Qt::Key_Return);
        };
        odpovedi.then(ano);
        for (int i = 0; i < oznameni; ++i)
            odpovedi.then(ok);
        loginDlgPsat(&okno, CUiKLoginDlg::kIdJmeno, QStringLiteral("Účetní"));
        loginDlgPsat(&okno, CUiKLoginDlg::kIdHeslo, QStringLiteral("heslo"));
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&okno, CUiKLoginDlg::kIdOk)),
                          Qt::LeftButton);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(klik.has_value() && klik->stisknuto, storno.has_value());
        for (const CDaoErrorReport& chyba : handler.errors)
            ADD_FAILURE() << chyba.function.toStdString() << ": " << chyba.errorText.toStdString();
        handler.errors.clear();
        return texty;
    };

    const QStringList zastaveni = prihlasit(7500, 2);
    ASSERT_EQ(zastaveni.size(), 3);
    EXPECT_EQ(zastaveni[2],
              CUiLoginZpravy::FormatZprava(CBoZulLogStat::kKonverzeZastavena,
                                           {QStringLiteral("7"), QStringLiteral("4")}));
    EXPECT_TRUE(zastaveni[2].contains(QStringLiteral("(7.04)"))) << zastaveni[2].toStdString();
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(SideConnection(path).value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(),
              704);
    EXPECT_EQ(rozdilObsahu(loginDlgVypis(zastaveny), loginDlgVypis(path)), QStringList{});
    // The bar moved on its way there, inside the links too, and never back.
    EXPECT_GE(polohy.size(), 8);
    EXPECT_TRUE(std::is_sorted(polohy.begin(), polohy.end()));
    EXPECT_TRUE(std::any_of(polohy.begin(), polohy.end(), [](int p) { return p % 1000 != 0; }));
    // The window closed with the upgrade.
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible() && t->windowTitle().startsWith(QStringLiteral("Konverze")));

    // The next login: asked again, the copy told, the firm without its settings row told by
    // the step to 8.00, which goes on, then the clerk unknown to the data set of 5.00 is
    // refused after the upgrade.
    const QStringList dokonceni = prihlasit(std::nullopt, 3);
    ASSERT_EQ(dokonceni.size(), 4);
    EXPECT_EQ(dokonceni[0], CUiLoginZpravy::FormatZprava(10108, {}));
    EXPECT_TRUE(dokonceni[2].contains(QStringLiteral("Chyba 3021"))) << dokonceni[2].toStdString();
    EXPECT_EQ(dokonceni[3], CUiLoginZpravy::FormatZprava(CBoKLoginWiz::kSpatneHeslo, {}));
    EXPECT_EQ(SideConnection(path).value(QStringLiteral("SELECT verze FROM STAV_DATABAZE")).toInt(),
              1000);
    EXPECT_EQ(rozdilObsahu(loginDlgVypis(cely), loginDlgVypis(path)), QStringList{});
}

namespace {

// The data set's workgroup file lies on a disk that may only be read: the count of failed
// logons cannot be kept in it, only in the user's own settings, which he can empty. The login
// form says so under its fields when the data set is chosen; with a file it may write, it says
// nothing.
TEST_F(LoginDlgTest, AWorkgroupFileThatMayOnlyBeReadIsNamedAtTheLoginForm)
{
    const QString slozka = folder.file("skupina");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString zapisovatelny = folder.file("data.zuw");
    CDaoWorkgroupFile::Create(zapisovatelny);
    const auto registrovat = [&](const QString& skupina) {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_TEST"));
        ASSERT_TRUE(reg.Load());
        reg.SetSystemDB(skupina);
        ASSERT_TRUE(reg.Save(true));
    };
    const auto poznamka = [&] {
        return qobject_cast<QLabel*>(GetDlgItem(dialog.get(), CUiKLoginDlg::kIdSkupinaJenCteni));
    };
    ASSERT_NO_FATAL_FAILURE(registrovat(zapisovatelny));
    dialog->show();
    ASSERT_NE(poznamka(), nullptr);
    EXPECT_FALSE(poznamka()->isVisible());
    dialog->hide();
    dialog.reset();

    SmallDisk disk(slozka, 1024);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    const QString jenCteni = QDir(slozka).filePath(QStringLiteral("data.zuw"));
    ASSERT_TRUE(QFile::copy(zapisovatelny, jenCteni));
    ASSERT_TRUE(disk.SetReadOnly());
    ASSERT_NO_FATAL_FAILURE(registrovat(jenCteni));
    ASSERT_TRUE(regData.Load());
    dialog =
        std::make_unique<CUiKLoginDlg>(DataCelek(data), regData, *stav, upgrade, 1000, nullptr);
    dialog->show();
    ASSERT_NE(poznamka(), nullptr);
    EXPECT_TRUE(poznamka()->isVisible());
    EXPECT_EQ(poznamka()->text(),
              QStringLiteral("Soubor pracovní skupiny %1 je jen pro čtení. Chybná přihlášení se "
                             "pak nepočítají v něm, ale jen v nastavení uživatele na tomto "
                             "počítači, které si uživatel může smazat: čekání po opakovaně "
                             "chybném heslu tak spolehlivě neplatí. Aby platilo pro všechny, musí "
                             "být soubor pracovní skupiny zapisovatelný.")
                  .arg(QDir::toNativeSeparators(jenCteni)));
    dialog->hide();
    dialog.reset();
    // The workspace's logon with the registration's account, which the file does not hold, was
    // refused: not what this test looks at.
    handler.errors.clear();
}

// The data set lies on a disk that has filled up since the last run: the clerk types his name
// and password and presses OK. SQLite can open nothing on it and says only "disk I/O error";
// the clerk is told that the data's disk is full, where, and that nothing was changed; the
// form stays open, no firm is opened and the file is as it was.
TEST_F(LoginDlgTest, ALoginOntoAFullDiskSaysTheDiskIsFullAndNothingWasChanged)
{
    const QString slozka = folder.file("plny");
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 2048);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    const QString nova = QDir(slozka).filePath(QStringLiteral("zulpas.db"));
    ASSERT_TRUE(QFile::copy(path, nova));
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_TEST"));
        ASSERT_TRUE(reg.Load());
        reg.SetDatabaseName(nova);
        ASSERT_TRUE(reg.Save(true));
    }
    ASSERT_TRUE(regData.Load());
    const auto obsah = [&nova] {
        QFile f(nova);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray pred = obsah();
    ASSERT_TRUE(disk.LeaveFree(0));
    dialog->show();
    vyplnit(QStringLiteral("Účetní"), QStringLiteral("heslo"));
    loginDlgStisknout(dialog.get(), CUiKLoginDlg::kIdOk);
    const QString text = QStringLiteral("Data nelze otevřít: disk s daty (%1) je plný, program na "
                                        "něj nemůže zapsat ani při přihlášení. Nic nebylo "
                                        "změněno. Uvolněte na disku místo a přihlaste se znovu.")
                             .arg(QDir::toNativeSeparators(slozka));
    ASSERT_FALSE(handler.errors.isEmpty());
    for (const CDaoErrorReport& chyba : handler.errors)
        EXPECT_EQ(chyba.errorText, text);
    handler.errors.clear();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(stav->GetFirma(), 0);
    EXPECT_EQ(obsah(), pred);
}

} // namespace
