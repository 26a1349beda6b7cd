// The recomputations of all employees from the firm's recalculation page in the running
// program: each employee is saved as the walk closes him, so the clerk's "Storno" in the
// progress window keeps the employees done by then, and a failure of one employee's save
// leaves him alone as he was.

#include "TriPracovniciFixture.h"
#include "common/VypocetCisla.h"
#include "forms/CBoKFirPrepWiz.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CUiKFirPrepFrm.h"
#include "platform/StringTable.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "support/ZabitiPrikazu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QPushButton>
#include <sqlite3.h>

// Names of their own: the unity build puts this file beside the other documents' tests.
namespace prepocet_storno {

const char* const kOtazka = "Před touto operací doporučujeme archivovat data, chráníte se tak "
                            "před náhodnou ztrátou důležitých dat.\nPokračovat?";
const char* const kKonec = "Konverze dat ukončena!";

class PrepocetPracovnikuStornoTest : public TriPracovniciTest
{
protected:
    // Every employee with a monthly salary of 20 000 Kč and a deduction of 150.00 EUR a month,
    // entered through their forms and saved at the euro's rate of 26.465 Kč: 150 x 26.465 =
    // 3 969.75, stored in whole crowns as 3 970.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TriPracovniciTest::SetUp());
        m_euro = zalozitEuro();
        ASSERT_NE(m_euro, 0);
        m_srazka = zalozitSrazku(QStringLiteral("Srážka v měně"), QStringLiteral("SRVAL"),
                                 Vypocet::SRAZKY_VALUTA);
        ASSERT_NE(m_srazka, 0);
        for (const qint32 id : m_pracovnici) {
            CBoMzdyStroj& s = stroj();
            ASSERT_EQ(s.OpenPracovnik(id), 0);
            ASSERT_NO_FATAL_FAILURE(zadatMesicniMzdu(20000.0));
            ASSERT_NO_FATAL_FAILURE(ulozitSrazkuVMene(m_srazka, m_euro, 150.0));
            s.SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(s.SavePracovnik());
            s.ClosePracovnik();
        }
        ASSERT_EQ(vKorunach(), (QList<int>{3970, 3970, 3970}));
    }

    // The euro's January rate changed through the currency form, which recomputes nobody: the
    // stored months keep the deduction at the old rate until a recomputation.
    void kurz(double kurz)
    {
        CBoKValutaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        wiz.LoadValuta(m_euro, CAoObdobi(1, 2010));
        wiz.m_kurz = kurz;
        ASSERT_EQ(wiz.Validate(0), 0);
        ASSERT_EQ(wiz.Save(0), 0);
    }

    // The euro deduction of each employee as his stored month has it, in crowns.
    QList<int> vKorunach()
    {
        SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
        QList<int> castky;
        for (const qint32 id : m_pracovnici)
            castky << strana
                          .value(QStringLiteral("SELECT sazba FROM SRAZKA WHERE pracovnik_id = %1 "
                                                "AND kod = %2 AND odkud = 0")
                                     .arg(id)
                                     .arg(m_srazka))
                          .toInt();
        return castky;
    }

    // The page's button clicked, the question confirmed and the `boxu` message boxes that
    // follow it answered; their texts. `storno` clicks the progress window's Storno at that
    // bar value.
    QStringList prepocitat(CUiKFirPrepFrm& view, int tlacitko, int boxu, int storno,
                           bool& stisknuto)
    {
        QStringList texty;
        const auto odpovedet = [&texty](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            texty << box->text();
            box->button(QMessageBox::Ok)->click();
        };
        StornoPrubehu stisk(storno);
        ModalAnswers odpovedi;
        for (int i = 0; i < boxu; ++i)
            odpovedi.then(odpovedet);
        auto* button = qobject_cast<QPushButton*>(GetDlgItem(&view, tlacitko));
        EXPECT_NE(button, nullptr);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(odpovedi.allGiven());
        stisknuto = stisk.stisknuto;
        return texty;
    }

    quint16 m_euro = 0;
    quint16 m_srazka = 0;
};

// Storno once the second of the three employees is done: Adam and Bedřich keep their months
// recomputed at the new rate, Cyril keeps his month at 26.465, and the clerk is told how many
// were kept instead of the closing message. Each button runs on a rate of its own, so that
// every run has stale months to recompute: 150 x 25.5 = 3 825 and 150 x 25 = 3 750 Kč.
TEST_F(PrepocetPracovnikuStornoTest, StornoAfterTheSecondEmployeeKeepsTheTwoDone)
{
    CUiKFirPrepFrm view{doc().GetKontext()};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString zruseno = QStringLiteral("Zpracování bylo zrušeno. Pracovníci zpracovaní do té "
                                           "doby (2) zůstávají uloženi, ostatní jsou beze změny.");
    const struct
    {
        int tlacitko;
        double kurz;
        int castka;
        // The page's own walk tells the clerk in its box; the document's walks through the
        // program's messages.
        bool stranky;
    } pripady[] = {
        {CBoKFirPrepWiz::kIdPritomnost, 25.5, 3825, false},
        {CBoKFirPrepWiz::kIdMinulost, 25.0, 3750, false},
        {CBoKFirPrepWiz::kIdNemocenske, 24.0, 3600, true}, // 150 x 24 = 3 600
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        ASSERT_NO_FATAL_FAILURE(kurz(p.kurz));
        m_zpravy.clear();
        bool stisknuto = false;
        const QStringList texty = prepocitat(view, p.tlacitko, p.stranky ? 2 : 1, 2, stisknuto);
        EXPECT_TRUE(stisknuto);
        if (p.stranky) {
            EXPECT_EQ(texty, (QStringList{kOtazka, zruseno}));
            EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
        } else {
            EXPECT_EQ(texty, QStringList{kOtazka});
            EXPECT_EQ(m_zpravy, QStringList{zruseno});
        }
        EXPECT_EQ(vKorunach(), (QList<int>{p.castka, p.castka, 3970}));
        EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(stroj().IsOtevren());
    }

    // Not cancelled, the run reaches Cyril too and ends with its message.
    m_zpravy.clear();
    bool stisknuto = false;
    EXPECT_EQ(prepocitat(view, CBoKFirPrepWiz::kIdPritomnost, 2, 1000, stisknuto),
              (QStringList{kOtazka, kKonec}));
    EXPECT_FALSE(stisknuto);
    EXPECT_EQ(vKorunach(), (QList<int>{3600, 3600, 3600}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// The engine refusing Bedřich's save: his turn is taken back and he keeps his month at
// 26.465 (3 970 Kč), Adam and Cyril are recomputed at 25.5 (150 x 25.5 = 3 825 Kč), and the
// clerk is told who failed before the closing message.
TEST_F(PrepocetPracovnikuStornoTest, AFailedSaveLeavesThatEmployeeAsHeWasAndTheOthersRecomputed)
{
    ASSERT_NO_FATAL_FAILURE(kurz(25.5));
    SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    // Bedřich's relation as another program left it, ending before it starts: a relation
    // no form lets through, so the engine refuses his save.
    strana.exec(QStringLiteral("UPDATE PPOMER SET prackon = '2009-12-31' WHERE pracovnik_id = %1")
                    .arg(m_pracovnici[1]));
    CUiKFirPrepFrm view{doc().GetKontext()};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    bool stisknuto = false;
    EXPECT_EQ(prepocitat(view, CBoKFirPrepWiz::kIdPritomnost, 2, 1000, stisknuto),
              (QStringList{kOtazka, kKonec}));
    EXPECT_EQ(vKorunach(), (QList<int>{3825, 3970, 3825}));
    const QString neulozen =
        QStringLiteral("Tyto pracovníky se nepodařilo zpracovat, zůstávají beze změny:\n"
                       "102 Bílý Bedřich: Uložení pracovníka bylo odmítnuto.");
    EXPECT_EQ(m_zpravy, QStringList{neulozen});
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(stroj().IsOtevren());

    // The page's own walk names him in its box before the closing message: 150 x 25 = 3 750.
    ASSERT_NO_FATAL_FAILURE(kurz(25.0));
    m_zpravy.clear();
    EXPECT_EQ(prepocitat(view, CBoKFirPrepWiz::kIdNemocenske, 3, 1000, stisknuto),
              (QStringList{kOtazka, neulozen, kKonec}));
    EXPECT_EQ(vKorunach(), (QList<int>{3750, 3970, 3750}));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();

    // Why the engine refused him was reported as it happened, once in each run.
    ASSERT_EQ(m_handler.errors.size(), 2);
    for (const CDaoErrorReport& chyba : m_handler.errors)
        EXPECT_TRUE(chyba.errorText.contains(
            QStringLiteral("Konec pracovního poměru nesmí být dříve než začátek!")))
            << chyba.errorText.toStdString();
    m_handler.errors.clear();
}

// The three employees' recomputation commits them together: one commit for the walk (a batch
// holds a few hundred milliseconds of work), not one per employee.
TEST_F(PrepocetPracovnikuStornoTest, TheWalkCommitsItsEmployeesInOneBatch)
{
    ASSERT_NO_FATAL_FAILURE(kurz(25.5));
    CUiKFirPrepFrm view{doc().GetKontext()};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ZabitiPrikazu commity;
    void* spojeni = doc().GetData<CDaoZulpasDataZaklad>().GetDatabase().GetSqliteHandle();
    commity.sledovat(spojeni);
    commity.aktivni = true;
    bool stisknuto = false;
    EXPECT_EQ(prepocitat(view, CBoKFirPrepWiz::kIdPritomnost, 2, 1000, stisknuto),
              (QStringList{kOtazka, kKonec}));
    commity.aktivni = false;
    commity.prestat(spojeni);
    // 150 x 25.5 = 3 825 Kč each.
    EXPECT_EQ(vKorunach(), (QList<int>{3825, 3825, 3825}));
    EXPECT_EQ(commity.commitu, 1);
}

// The database refusing the batch's commit: none of its employees stays recomputed, each is
// named with why, and nobody is counted as kept.
TEST_F(PrepocetPracovnikuStornoTest, ARefusedBatchCommitNamesEveryEmployeeOfTheBatch)
{
    ASSERT_NO_FATAL_FAILURE(kurz(25.5));
    CUiKFirPrepFrm view{doc().GetKontext()};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* spojeni = static_cast<sqlite3*>(
        doc().GetData<CDaoZulpasDataZaklad>().GetDatabase().GetSqliteHandle());
    // A commit hook that refuses turns the commit into a rollback.
    sqlite3_commit_hook(spojeni, [](void*) { return 1; }, nullptr);
    m_zpravy.clear();
    bool stisknuto = false;
    const QStringList texty =
        prepocitat(view, CBoKFirPrepWiz::kIdPritomnost, 2, 1000, stisknuto);
    sqlite3_commit_hook(spojeni, nullptr, nullptr);
    EXPECT_EQ(texty, (QStringList{kOtazka, kKonec}));
    EXPECT_EQ(vKorunach(), (QList<int>{3970, 3970, 3970}));
    ASSERT_EQ(m_zpravy.size(), 1);
    EXPECT_TRUE(m_zpravy[0].startsWith(
        QStringLiteral("Tyto pracovníky se nepodařilo zpracovat, zůstávají beze změny:\n")))
        << m_zpravy[0].toStdString();
    for (const char* kdo : {"101 Absolon Adam", "102 Bílý Bedřich", "103 Černý Cyril"})
        EXPECT_TRUE(m_zpravy[0].contains(QString::fromUtf8(kdo))) << m_zpravy[0].toStdString();
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(stroj().IsOtevren());
    m_handler.errors.clear();
}

} // namespace prepocet_storno
