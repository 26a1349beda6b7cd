#include "forms/CUiKOrgFrm.h"

#include "OrgdataFixture.h"
#include "common/AdresarProgramu.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/IKontrolaPristup.h"
#include "forms/OrgdataOvladace.h"
#include "forms/defaults/VychoziOrganizace.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/ModalAnswers.h"
#include "support/StavProgramu.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace orgdata;

class UradyPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return m_krok; }
    bool IsGuidedSequenceEnded() const override { return !m_krok; }
    void AdvanceGuidedStep() override { ++m_posunu; }
    bool m_krok = false;
    int m_posunu = 0;
};

// The open firm with its configuration row and its FIRMA row (set-up stage in the high word of
// the version).
class UradyTest : public OrgdataTest
{
protected:
    void SetUp() override
    {
        OrgdataTest::SetUp();
        SetKontrolaPristup(&pristup);
        Ulozit([this] { data.InsertStavKonfig(kFirma, 3, 2010); });
        Vlozit(QStringLiteral("FIRMA"), QStringLiteral("ffirma_id, verze"),
               QStringLiteral("%1, 0").arg(kFirma));
        ASSERT_EQ(data.LoadStavKonfig(kFirma, casovyStav), 1);
    }
    void TearDown() override
    {
        SetKontrolaPristup(nullptr);
        SetAdresarProgramu(QString());
        SetAdresarCiselniku(QString());
        OrgdataTest::TearDown();
    }

    void urady(const std::array<qint32, 6>& urady)
    {
        Ulozit([&] { data.SaveKonfigUrady(kFirma, urady); });
        ASSERT_EQ(data.LoadStavKonfig(kFirma, casovyStav), 1);
    }
    void verze(qint32 hodnota) { data.SetVerzeFirmy(kFirma, hodnota); }
    QString konfig(const char* sloupec)
    {
        return Value(QStringLiteral("SELECT ifnull(%1, 0) FROM STAV_KONFIG WHERE firma_id = %2")
                         .arg(QString::fromLatin1(sloupec))
                         .arg(kFirma))
            .toString();
    }
    // The address and bank connection every office needs.
    static void adresaBanka(CBoKOrgdataWiz& wiz)
    {
        wiz.GetAdresa().obec = QStringLiteral("Brno");
        wiz.GetAdresa().cisdom_hod = 3;
        wiz.GetAdresa().ucet = QStringLiteral("2000145399");
        wiz.GetAdresa().ustav = QStringLiteral("0710");
    }
    // A new office of the kind in Praha, with the address and bank connection it needs.
    static void novyUrad(CBoKOrganizaceWiz& wiz, quint8 druh, const QString& nazev)
    {
        wiz.InitNew(druh, nazev);
        wiz.GetOrganizace().misto = QStringLiteral("Praha");
        adresaBanka(wiz);
    }

    UradyPristup pristup;
};

TEST_F(UradyTest, SavingAnOfficeNamesItInTheConfigurationAndRaisesTheSetUpStage)
{
    // The stage (high word) is raised only from 3 to 7; the data version (low word) stays.
    struct Pripad
    {
        qint32 pred;
        qint32 po;
    };
    const Pripad pripady[] = {{4 << 16, 5 << 16},
                              {(3 << 16) | 1000, (4 << 16) | 1000},
                              {7 << 16, 8 << 16},
                              {8 << 16, 8 << 16},
                              {(2 << 16) | 5, (2 << 16) | 5}};
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.pred);
        verze(pripad.pred);
        CBoKOrganizaceWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        novyUrad(wiz, CBoKOrgdataWiz::kDruhPojistovna, QStringLiteral("Kooperativa"));
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
        EXPECT_EQ(data.GetVerzeFirmy(kFirma), pripad.po);
        const qint32 org = wiz.GetOrganizace().org_id;
        EXPECT_EQ(konfig("poj_kooper"), QString::number(org));
        // The period state took the new reference.
        EXPECT_EQ(CBoKOrganizaceWiz::GetReference(CBoKOrgdataWiz::kDruhPojistovna,
                                                  CBoFormKontext(casovyStav)),
                  org);
    }
    // Outside the guided sequence no step is taken.
    EXPECT_EQ(pristup.m_posunu, 0);
    EXPECT_EQ(konfig("fin_urad"), "0");
}

// The payee of the social fund is named in the configuration like the offices, but it is no
// step of the set-up: the stage stays and the guided sequence does not move on.
TEST_F(UradyTest, SavingTheSocialFundsPayeeNamesItAndLeavesTheOtherReferencesAndTheStage)
{
    const qint32 sprava =
        organizace(3, QStringLiteral("Správa"), QStringLiteral("Brno"), QStringLiteral("OSSZ"));
    const qint32 urad =
        organizace(10, QStringLiteral("Úřad práce"), QStringLiteral("Brno"), QStringLiteral("ÚP"));
    urady({0, sprava, 0, 0, 0, urad});
    verze(4 << 16);
    pristup.m_krok = true;
    CBoKOrganizaceWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    novyUrad(wiz, CBoKOrgdataWiz::kDruhPrijemceFksp, QStringLiteral("Fond FKSP"));
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const qint32 prijemce = wiz.GetOrganizace().org_id;
    ASSERT_NE(prijemce, 0);
    EXPECT_EQ(konfig("org_plfksp"), QString::number(prijemce));
    EXPECT_EQ(CBoKOrganizaceWiz::GetReference(CBoKOrgdataWiz::kDruhPrijemceFksp,
                                              CBoFormKontext(casovyStav)),
              prijemce);
    EXPECT_EQ(konfig("soc_sprava"), QString::number(sprava));
    EXPECT_EQ(konfig("zps_odvody"), QString::number(urad));
    EXPECT_EQ(konfig("fin_urad"), "0");
    EXPECT_EQ(data.GetVerzeFirmy(kFirma), 4 << 16);
    EXPECT_EQ(pristup.m_posunu, 0);
}

TEST_F(UradyTest, AChosenStoredOfficeIsUpdatedNotDoubledAndTheInsurerIsCheckedByAddressOnly)
{
    const qint32 stara = organizace(3, QStringLiteral("Okresní správa sociálního zabezpečení"),
                                    QStringLiteral("Brno"), QStringLiteral("OSSZ"));
    const qint32 nova = organizace(3, QStringLiteral("Městská správa sociálního zabezpečení"),
                                   QStringLiteral("Brno"), QStringLiteral("MSSZ"));
    urady({0, stara, 0, 0, 0, 0});
    pristup.m_krok = true;
    CBoKOrganizaceWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadOrganizace(stara, 0);
    wiz.VybratOrganizaci(nova);
    EXPECT_TRUE(wiz.IsModified());
    adresaBanka(wiz);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(wiz.GetOrganizace().org_id, nova);
    EXPECT_EQ(konfig("soc_sprava"), QString::number(nova));
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 3")), 2);
    EXPECT_EQ(pristup.m_posunu, 1);

    // A health insurer with an empty name passes (its names come from the list); an empty
    // municipality does not.
    CBoKOrganizaceWiz pojistovna(nullptr, 0, ParamKontextu(casovyStav));
    pojistovna.InitNew(CBoKOrgdataWiz::kDruhZdravotniPojistovna);
    adresaBanka(pojistovna);
    EXPECT_EQ(pojistovna.Validate(1), 0);
    pojistovna.GetAdresa().obec.clear();
    EXPECT_NE(pojistovna.Validate(1), 0);
}

TEST_F(UradyTest, CancellingAPageOfTheNewFirmSequenceDropsTheFirm)
{
    CBoKOrganizaceWiz mimo(nullptr, 0, ParamKontextu(casovyStav));
    mimo.InitNew(CBoKOrgdataWiz::kDruhPojistovna, QStringLiteral("Kooperativa"));
    EXPECT_EQ(mimo.ClearResults(), 0);
    EXPECT_EQ(mimo.GetOrganizace().nazev, "");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), kFirma);

    pristup.m_krok = true;
    CBoKOrganizaceWiz krok(nullptr, 0, ParamKontextu(casovyStav));
    krok.InitNew(CBoKOrgdataWiz::kDruhPojistovna, QStringLiteral("Kooperativa"));
    EXPECT_EQ(krok.ClearResults(), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
}

// The office and the firm's reference to it are stored together: a reference the database
// refuses ends the program (the data layer's rule for a failed write), and what it leaves
// holds no office that the firm does not name (the picker would offer it beside the next one
// the clerk types), nor a raised set-up stage.
TEST_F(UradyTest, AnOfficeWhoseReferenceIsRefusedIsNotKept)
{
    verze(4 << 16);
    Exec(QStringLiteral("CREATE TRIGGER odmitnout_konfig BEFORE UPDATE ON STAV_KONFIG BEGIN "
                        "SELECT RAISE(ABORT, 'refused'); END"));
    CBoKOrganizaceWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    novyUrad(wiz, CBoKOrgdataWiz::kDruhPojistovna, QStringLiteral("Kooperativa"));
    ASSERT_EQ(wiz.Validate(1), 0);
    EXPECT_ANY_THROW(wiz.Save(1));
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 6")), 0);
    EXPECT_EQ(konfig("poj_kooper"), "0");
    EXPECT_EQ(data.GetVerzeFirmy(kFirma), 4 << 16);
    EXPECT_EQ(pristup.m_posunu, 0);
}

// Handed the form context of its data set, the office page stores the office and makes it the
// reference of that firm's configuration while the program holds another period state, one
// without a data set and with no references.
TEST_F(UradyTest, TheOfficePageWorksInTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    verze(4 << 16);
    CBoKOrganizaceWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.SetKontext(kontext);
    novyUrad(wiz, CBoKOrgdataWiz::kDruhPojistovna, QStringLiteral("Kooperativa"));
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const qint32 org = wiz.GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT firma_id FROM ORGANIZACE WHERE org_id = %1").arg(org)).toInt(),
        kFirma);
    EXPECT_EQ(konfig("poj_kooper"), QString::number(org));
    EXPECT_EQ(data.GetVerzeFirmy(kFirma), 5 << 16);
    EXPECT_EQ(CBoKOrganizaceWiz::GetReference(CBoKOrgdataWiz::kDruhPojistovna, kontext), org);
    EXPECT_EQ(
        CBoKOrganizaceWiz::GetReference(CBoKOrgdataWiz::kDruhPojistovna, CBoFormKontext(jiny)), 0);
}

class UradyFrmTest : public UradyTest
{
protected:
    static QLineEdit* pole(QWidget* view, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
    }
    static void psat(QWidget* view, int id, const QString& text)
    {
        QLineEdit* edit = pole(view, id);
        ASSERT_NE(edit, nullptr) << id;
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }
    void otevrit(CUiKOrgFrm& view)
    {
        view.resize(640, 900);
        view.OnInitialUpdate();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    TempFolder program;
};

TEST_F(UradyFrmTest, TheGuidedTaxOfficePageStartsFromTheDemoFirmAndNamesTheNewOffice)
{
    // Record 100 of kind 4: name, place, short name, accounting code, code, tax number, then
    // the address from field 9 and the bank connection from field 18.
    QFile demo(program.file(QStringLiteral("FIRMDEMO.TXT")));
    ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
    demo.write("@100|1|1|Demo firma|Praha||||||||||||||||||\n"
               "@100|2|4|Finanční úřad pro Jihomoravský kraj|Brno|FU JMK||||Brno||12|1|"
               "Příkop|60200|Brno 2|||77628621|0710||||\n");
    demo.close();
    SetAdresarProgramu(program.path());
    verze(3 << 16);
    pristup.m_krok = true;

    CUiKOrgFin1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    EXPECT_EQ(pole(&view, kIdNazev)->text(), "Finanční úřad pro Jihomoravský kraj");
    EXPECT_EQ(pole(&view, kIdUlice)->text(), "Příkop");
    EXPECT_EQ(pole(&view, kIdUcet)->text(), "77628621");
    EXPECT_TRUE(GetDlgItem(&view, kIdVyber)->isEnabled());

    psat(&view, kIdUcetniKod, QStringLiteral("FU-JMK"));
    snimek(&view, "zulpas-financni-urad.png");
    ASSERT_TRUE(view.ValidateAndSave());
    const qint32 org = view.GetKontroler().GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    EXPECT_EQ(
        sloupec("ORGANIZACE", "druh || '|' || ucetni_kod || '|' || nazev || '|' || misto", org),
        "4|FU-JMK|Finanční úřad pro Jihomoravský kraj|Brno");
    EXPECT_EQ(sloupec("ADRESA", "ulice || '|' || cisdom_hod || '|' || psc", org),
              "Příkop|12|60200");
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", org), "77628621/0710");
    EXPECT_EQ(Pocet(QStringLiteral("STAV_MES_DAN"), QStringLiteral("fuorg_id = %1").arg(org)), 1);
    EXPECT_EQ(konfig("fin_urad"), QString::number(org));
    EXPECT_EQ(data.GetVerzeFirmy(kFirma), 4 << 16);
    EXPECT_EQ(pristup.m_posunu, 1);
}

// The demo firm's file is read under the wait cursor: the file here is a pipe, whose other
// end looks at the cursor once the page has opened it.
TEST_F(UradyFrmTest, TheDemoFirmsFileIsReadUnderTheWaitCursor)
{
    const QString cesta = program.file(QStringLiteral("FIRMDEMO.TXT"));
    ASSERT_EQ(mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
    SetAdresarProgramu(program.path());
    pristup.m_krok = true;
    std::atomic<int> kurzor{-1};
    std::thread pisatel([&] {
        // Opened without waiting, the pipe's write end exists only while the page reads it.
        for (int pokus = 0; pokus < 1000; ++pokus) {
            const int fd = open(QFile::encodeName(cesta).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const QCursor* c = QGuiApplication::overrideCursor();
                kurzor = c ? int(c->shape()) : int(Qt::ArrowCursor);
                close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    {
        CUiKOrgFin1Frm view{CBoFormKontext(casovyStav)};
        otevrit(view);
        pisatel.join();
        EXPECT_EQ(kurzor.load(), int(Qt::WaitCursor));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // No record: the new office keeps its defaults.
        EXPECT_EQ(view.GetKontroler().GetOrganizace().druh, CBoKOrgdataWiz::kDruhFinancniUrad);
    }
}

// On a fresh machine the tax offices' list is not there: "UFO..." says so with the path the
// program reads it from, that the program does not ship it and which folder it goes into, and
// that the number can be typed. The number typed by hand is stored with the office, whose name
// then stays empty.
TEST_F(UradyFrmTest, WithoutTheTaxOfficesListTheMessageNamesItsFolderAndATypedNumberIsStored)
{
    QFile demo(program.file(QStringLiteral("FIRMDEMO.TXT")));
    ASSERT_TRUE(demo.open(QIODevice::WriteOnly));
    demo.write("@100|2|4|Finanční úřad v Brně|Brno|FU||||Brno||12|1|Příkop|60200|Brno 2|||"
               "77628621|0710||||\n");
    demo.close();
    SetAdresarProgramu(program.path());
    // The code-list folder is another one, and empty: a copy of the list in the program folder
    // is not read.
    QFile jinde(program.file(QStringLiteral("epoFUFR.xml")));
    ASSERT_TRUE(jinde.open(QIODevice::WriteOnly));
    jinde.write(R"(<FU text="FÚ"><P NO_FO="451" NAZEV="Z programu"/></FU>)");
    jinde.close();
    TempFolder ciselniky;
    const QString slozka = ciselniky.file(QStringLiteral("ciselniky"));
    SetAdresarCiselniku(slozka);
    verze(3 << 16);
    pristup.m_krok = true;

    CUiKOrgFin1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi.then([&zprava](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr) << okno->metaObject()->className();
        zprava = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&view, kIdUfo)), Qt::LeftButton);
    EXPECT_TRUE(odpovedi.allGiven());
    const QString cesta = QDir(slozka).filePath(QStringLiteral("epoFUFR.xml"));
    EXPECT_EQ(zprava, QStringLiteral("Chyba při načítání XML souboru\n") + cesta +
                          QStringLiteral("\n\nČíselníky úřadů program nedodává: soubor epoFUFR.xml "
                                         "uložte do složky ") +
                          slozka +
                          QStringLiteral(".\nČíslo finančního úřadu lze i bez číselníku zapsat "
                                         "ručně do pole vedle tlačítka UFO..."));
    // The folder the message names is there for the clerk to put the file into.
    EXPECT_TRUE(QFileInfo(slozka).isDir());

    psat(&view, kIdCisloFU, QStringLiteral("451"));
    ASSERT_TRUE(view.ValidateAndSave());
    const qint32 org = view.GetKontroler().GetOrganizace().org_id;
    ASSERT_NE(org, 0);
    EXPECT_EQ(sloupec("ORGANIZACE", "druh || '|' || ico_kod || '|' || nazev", org),
              "4|451|Finanční úřad v Brně");
    EXPECT_TRUE(view.GetKontroler().m_nazevFU.isEmpty());
}

TEST_F(UradyFrmTest, TheHealthInsurerPageShowsTheFirmsInsurerUntilAnotherIsCreated)
{
    const qint32 vzp = organizace(2, QStringLiteral("VZP"), QString(), QStringLiteral("111"),
                                  QString(), QStringLiteral("VZP"));
    urady({0, 0, vzp, 0, 0, 0});
    CUiKOrgZdr1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    auto* nazev = qobject_cast<QComboBox*>(GetDlgItem(&view, kIdPojistovna));
    EXPECT_EQ(nazev->currentText(), "Všeobecná zdravotní pojišťovna ČR");
    EXPECT_FALSE(nazev->isEnabled());
    EXPECT_TRUE(pole(&view, kIdObec)->isReadOnly());
    EXPECT_TRUE(GetDlgItem(&view, kIdJina)->isEnabled());

    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&view, kIdJina)), Qt::LeftButton);
    EXPECT_TRUE(nazev->isEnabled());
    EXPECT_FALSE(pole(&view, kIdObec)->isReadOnly());
    const int ozp =
        nazev->findText(QStringLiteral("Oborová zdravotní pojišťovna bank a pojišťoven"));
    ASSERT_GE(ozp, 1);
    nazev->setFocus();
    nazev->setCurrentIndex(ozp - 1);
    QTest::keyClick(nazev, Qt::Key_Down);
    EXPECT_EQ(pole(&view, kIdKod)->text(), "207");
    psat(&view, kIdObec, QStringLiteral("Praha"));
    psat(&view, kIdCisloDomu, QStringLiteral("7"));
    psat(&view, kIdUcet, QStringLiteral("2000145399"));
    psat(&view, kIdUstav, QStringLiteral("0710"));
    ASSERT_TRUE(view.ValidateAndSave());
    const qint32 nova = view.GetKontroler().GetOrganizace().org_id;
    EXPECT_NE(nova, vzp);
    EXPECT_EQ(sloupec("ORGANIZACE", "ico_kod", nova), "207");
    EXPECT_EQ(konfig("zdr_pojist"), QString::number(nova));
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 2")), 2);
}

TEST_F(UradyFrmTest, TheGuidedInsurerPageTakesOverTheInsurerTheNewFirmAlreadyStores)
{
    // A new firm stores the built-in insurers with its defaults; the guided page then starts a
    // new insurer, and choosing VZP there must update its stored row, not add a second "111".
    Ulozit([this] {
        InsertVychoziOrganizace(CBoFormKontext(casovyStav), kFirma, QStringLiteral("12345678"),
                                QStringLiteral("Brno"));
    });
    const QString vzp = QStringLiteral("druh = 2 AND ico_kod = '111'");
    ASSERT_EQ(Pocet(QStringLiteral("ORGANIZACE"), vzp), 1);
    const qint32 ulozena =
        Value(QStringLiteral("SELECT org_id FROM ORGANIZACE WHERE ") + vzp).toInt();
    const int pojistoven = Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 2"));
    pristup.m_krok = true;
    CUiKOrgZdr1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    ASSERT_EQ(view.GetKontroler().GetOrganizace().org_id, 0);
    auto* nazev = qobject_cast<QComboBox*>(GetDlgItem(&view, kIdPojistovna));
    const int index = nazev->findText(QStringLiteral("Všeobecná zdravotní pojišťovna ČR"));
    ASSERT_GE(index, 0);
    nazev->setFocus();
    nazev->setCurrentIndex(index + 1);
    QTest::keyClick(nazev, Qt::Key_Up);
    EXPECT_EQ(pole(&view, kIdKod)->text(), "111");
    psat(&view, kIdObec, QStringLiteral("Brno"));
    psat(&view, kIdUlice, QStringLiteral("Husova"));
    psat(&view, kIdCisloDomu, QStringLiteral("10"));
    psat(&view, kIdUcet, QStringLiteral("2000145399"));
    psat(&view, kIdUstav, QStringLiteral("0710"));
    ASSERT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(view.GetKontroler().GetOrganizace().org_id, ulozena);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), vzp), 1);
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 2")), pojistoven);
    // The stored row took the clerk's entries, with one address and one bank row.
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || ulice || '|' || cisdom_hod", ulozena),
              "Brno|Husova|10");
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("org_id = %1").arg(ulozena)), 1);
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", ulozena), "2000145399/0710");
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"), QStringLiteral("org_id = %1").arg(ulozena)), 1);
    EXPECT_EQ(konfig("zdr_pojist"), QString::number(ulozena));
}

// The clerk types the firm's first insurer and then presses "Vytvořit jinou..." for a second:
// the first one's entries are stored (its premium goes to the account typed, not to the one the
// firm was created with), the second becomes the firm's insurer, and the sequence moves on once.
TEST_F(UradyFrmTest, TheFirstInsurerTypedIsStoredWhenTheClerkCreatesAnother)
{
    Ulozit([this] {
        InsertVychoziOrganizace(CBoFormKontext(casovyStav), kFirma, QStringLiteral("12345678"),
                                QStringLiteral("Brno"));
    });
    const auto ulozena = [this](const char* kod) {
        return Value(QStringLiteral("SELECT org_id FROM ORGANIZACE WHERE druh = 2 AND "
                                    "ico_kod = '%1'")
                         .arg(QLatin1String(kod)))
            .toInt();
    };
    const qint32 vzp = ulozena("111");
    const qint32 vozp = ulozena("201");
    ASSERT_NE(vzp, 0);
    ASSERT_NE(vozp, 0);
    ASSERT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", vzp), "202190009/0300");
    const int pojistoven = Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 2"));
    verze(5 << 16);
    pristup.m_krok = true;
    CUiKOrgZdr1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    auto* nazev = qobject_cast<QComboBox*>(GetDlgItem(&view, kIdPojistovna));
    const auto vybrat = [&](const QString& text) {
        const int index = nazev->findText(text);
        ASSERT_GE(index, 1) << text.toStdString();
        nazev->setFocus();
        nazev->setCurrentIndex(index - 1);
        QTest::keyClick(nazev, Qt::Key_Down);
    };
    vybrat(QStringLiteral("Všeobecná zdravotní pojišťovna ČR"));
    psat(&view, kIdObec, QStringLiteral("Jihlava"));
    psat(&view, kIdCisloDomu, QStringLiteral("4"));
    psat(&view, kIdUcet, QStringLiteral("2000145399"));
    psat(&view, kIdUstav, QStringLiteral("0710"));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&view, kIdJina)), Qt::LeftButton);
    // The page starts the second insurer; the first is stored with what was typed.
    EXPECT_TRUE(pole(&view, kIdUcet)->text().isEmpty());
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", vzp), "2000145399/0710");
    EXPECT_EQ(sloupec("ADRESA", "obec || '|' || cisdom_hod", vzp), "Jihlava|4");
    EXPECT_EQ(pristup.m_posunu, 0);

    vybrat(QStringLiteral("Vojenská zdravotní pojišťovna"));
    EXPECT_EQ(pole(&view, kIdKod)->text(), "201");
    psat(&view, kIdObec, QStringLiteral("Praha"));
    psat(&view, kIdCisloDomu, QStringLiteral("9"));
    psat(&view, kIdUcet, QStringLiteral("5020500419"));
    psat(&view, kIdUstav, QStringLiteral("0300"));
    ASSERT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(view.GetKontroler().GetOrganizace().org_id, vozp);
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", vozp), "5020500419/0300");
    EXPECT_EQ(sloupec("BANK_SPOJ", "ucet || '/' || ustav", vzp), "2000145399/0710");
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 2")), pojistoven);
    EXPECT_EQ(konfig("zdr_pojist"), QString::number(vozp));
    // One page, one step: the stage rises once and the sequence moves on once.
    EXPECT_EQ(data.GetVerzeFirmy(kFirma), 6 << 16);
    EXPECT_EQ(pristup.m_posunu, 1);
}

TEST_F(UradyFrmTest, TheGuidedQuotaOfficePageLoadsTheFirmsOfficeOrStartsANewOne)
{
    pristup.m_krok = true;
    {
        CUiKOrgSpr1Frm view{CBoFormKontext(casovyStav)};
        otevrit(view);
        EXPECT_EQ(view.GetKontroler().GetOrganizace().druh, CBoKOrgdataWiz::kDruhUradOzp);
        EXPECT_EQ(view.GetKontroler().GetOrganizace().org_id, 0);
        EXPECT_TRUE(view.GetKontroler().IsModified());
    }
    const qint32 urad = organizace(10, QStringLiteral("Úřad práce"), QStringLiteral("Brno"));
    urady({0, 0, 0, 0, 0, urad});
    CUiKOrgSpr1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    EXPECT_EQ(pole(&view, kIdNazev)->text(), "Úřad práce");
    EXPECT_EQ(view.GetKontroler().GetOrganizace().org_id, urad);
}

TEST_F(UradyFrmTest, VyberChoosesAnotherStoredOfficeThatSavingMakesTheFirmsReference)
{
    const auto ulozit = [this](const QString& nazev) {
        CBoKOrgdataWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.InitNew(CBoKOrgdataWiz::kDruhUradOzp, nazev);
        wiz.GetOrganizace().misto = QStringLiteral("Brno");
        adresaBanka(wiz);
        EXPECT_EQ(wiz.Validate(1), 0);
        EXPECT_EQ(wiz.Save(1), 0);
        return wiz.GetOrganizace().org_id;
    };
    const qint32 prace = ulozit(QStringLiteral("Úřad práce"));
    const qint32 celni = ulozit(QStringLiteral("Celní úřad"));
    urady({0, 0, 0, 0, 0, prace});
    CUiKOrgSpr1Frm view{CBoFormKontext(casovyStav)};
    otevrit(view);
    ASSERT_EQ(pole(&view, kIdNazev)->text(), "Úřad práce");
    auto* vyber = qobject_cast<QPushButton*>(GetDlgItem(&view, kIdVyber));
    ASSERT_TRUE(vyber->isEnabled());

    // Left with "Storno": the page keeps its office.
    QTimer::singleShot(0, [] {
        auto* picker = dynamic_cast<CUiOrganVyberDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(picker, CUiOrganVyberDlg::kStorno)),
                          Qt::LeftButton);
    });
    QTest::mouseClick(vyber, Qt::LeftButton);
    EXPECT_EQ(pole(&view, kIdNazev)->text(), "Úřad práce");
    EXPECT_EQ(view.GetKontroler().GetOrganizace().org_id, prace);

    // The customs office is listed first (by name); chosen with "Vybrat".
    QTimer::singleShot(0, [] {
        auto* picker = dynamic_cast<CUiOrganVyberDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        auto* list = qobject_cast<QTreeWidget*>(GetDlgItem(picker, CUiOrganVyberDlg::kIdSeznam));
        ASSERT_EQ(list->topLevelItemCount(), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::mouseClick(
            qobject_cast<QPushButton*>(GetDlgItem(picker, CUiOrganVyberDlg::kIdVybrat)),
            Qt::LeftButton);
    });
    QTest::mouseClick(vyber, Qt::LeftButton);
    EXPECT_EQ(pole(&view, kIdNazev)->text(), "Celní úřad");
    EXPECT_EQ(konfig("zps_odvody"), QString::number(prace));
    ASSERT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(konfig("zps_odvody"), QString::number(celni));
    EXPECT_EQ(Pocet(QStringLiteral("ORGANIZACE"), QStringLiteral("druh = 10")), 2);
}

} // namespace
