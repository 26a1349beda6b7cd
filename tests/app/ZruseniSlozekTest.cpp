// "Zrušení složek v seznamech pracovníka" from the Měsíc menu: the clerk chooses the
// components and the employees in its dialog, and the items leave the stored months of those
// employees only.

#include "TriPracovniciFixture.h"
#include "app/CZulpas40Main.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiKZslozDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "platform/StringTable.h"
#include "support/PsaniDoPole.h"
#include "support/StornoPrubehu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

namespace {

class ZruseniSlozekTest : public TriPracovniciTest
{
protected:
    // The check box of the deductions, the last of the six categories after the wages.
    static constexpr int kIdSrazky = CUiKZslozDlg::kIdMzdy + 5;

    // A monthly salary of 20 000 Kč and a deduction of 500 Kč, entered through their forms.
    void mzdaASrazka(qint32 pracovnik)
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        ASSERT_NO_FATAL_FAILURE(zadatMesicniMzdu(20000.0));
        CBoKSrazkaWiz srazka(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        srazka.InitNew(5010, s.GetPracMes());
        srazka.GetData().m_srazka = 500;
        ASSERT_EQ(srazka.Validate(0), 0);
        ASSERT_EQ(srazka.Save(0), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // Every employee with his salary and deduction, and the command of the removal, enabled.
    void mzdyASrazky(QAction*& akce)
    {
        for (const qint32 id : m_pracovnici)
            ASSERT_NO_FATAL_FAILURE(mzdaASrazka(id));
        CZulpas40Main* okno = m_instance->GetMainWindow();
        okno->UpdateCommandStates();
        akce = okno->FindAction(CZulpas40Doc::kPrikazZrusitSlozky);
        ASSERT_NE(akce, nullptr);
        ASSERT_TRUE(akce->isEnabled());
    }

    // In the removal's dialog: a new choice of every employee, the wages and the deductions.
    static void mzdyASrazkyVsech(QWidget* dlg)
    {
        ASSERT_NE(dynamic_cast<CUiKZslozDlg*>(dlg), nullptr);
        klik(dlg, CUiKZslozDlg::kIdNovyVyber);
        klik(dlg, CUiKZslozDlg::kIdMzdy);
        klik(dlg, kIdSrazky);
    }

    // The removal of the wages and deductions of every employee, from its command.
    static void zrusitMzdyASrazkyVsech(QAction* akce)
    {
        ModalAnswers odpovedi;
        odpovedi.then([](QWidget* dlg) {
            ASSERT_NO_FATAL_FAILURE(mzdyASrazkyVsech(dlg));
            klik(dlg, CUiXKontrolaDlg::kIdOk);
        });
        akce->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }

    int srazek(qint32 pracovnik)
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        EXPECT_EQ(stroj().OpenPracovnik(pracovnik, true), 0);
        int pocet = 0;
        for (const CBoSrazkaS& p : stroj().GetPracMes()->m_srazky)
            pocet += p.kod == 5010 ? 1 : 0;
        stroj().ClosePracovnik();
        return pocet;
    }

    static void klik(QWidget* dlg, int id)
    {
        auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
        ASSERT_NE(tlacitko, nullptr) << id;
        QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(6, tlacitko->height() / 2));
    }
};

} // namespace

// A new choice of every employee except personal number 102, the wages of code 1000 only:
// Adam's and Cyril's salaries go, their deductions and Bedřich's salary stay. "Storno"
// removes nothing.
TEST_F(ZruseniSlozekTest, TheChosenComponentsLeaveTheMonthsOfTheChosenEmployees)
{
    QAction* akce = nullptr;
    ASSERT_NO_FATAL_FAILURE(mzdyASrazky(akce));

    {
        ModalAnswers odpovedi;
        odpovedi.then([](QWidget* dlg) {
            ASSERT_NE(dynamic_cast<CUiKZslozDlg*>(dlg), nullptr);
            klik(dlg, CUiXKontrolaDlg::kIdCancel);
        });
        akce->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }
    for (const qint32 id : m_pracovnici)
        EXPECT_EQ(ulozene(id, 1000).size(), 1) << id;

    {
        ModalAnswers odpovedi;
        odpovedi.then([](QWidget* dlg) {
            ASSERT_NE(dynamic_cast<CUiKZslozDlg*>(dlg), nullptr);
            klik(dlg, CUiKZslozDlg::kIdNovyVyber);
            PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKZslozDlg::kIdOsobniCisla)),
                       QStringLiteral("102"), CUiKZslozDlg::kIdOsobniCisla);
            klik(dlg, CUiKZslozDlg::kIdMzdy);
            klik(dlg, CUiKZslozDlg::kIdJenKody);
            PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKZslozDlg::kIdKody)),
                       QStringLiteral("1000"), CUiKZslozDlg::kIdKody);
            klik(dlg, CUiXKontrolaDlg::kIdOk);
        });
        akce->trigger();
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(ulozene(m_pracovnici[0], 1000).size(), 0);
    EXPECT_EQ(ulozene(m_pracovnici[1], 1000).size(), 1);
    EXPECT_EQ(ulozene(m_pracovnici[2], 1000).size(), 0);
    for (const qint32 id : m_pracovnici)
        EXPECT_EQ(srazek(id), 1) << id;
}

// "All except the listed codes" with the list "-5010": the deduction 5010 is listed (as an
// excluded item) and so stays, while the salaries go.
TEST_F(ZruseniSlozekTest, AllExceptTheListedCodesKeepsACodeListedAsExcluded)
{
    QAction* akce = nullptr;
    ASSERT_NO_FATAL_FAILURE(mzdyASrazky(akce));
    ModalAnswers odpovedi;
    odpovedi.then([](QWidget* dlg) {
        ASSERT_NO_FATAL_FAILURE(mzdyASrazkyVsech(dlg));
        klik(dlg, CUiKZslozDlg::kIdKromeKodu);
        PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(dlg, CUiKZslozDlg::kIdKody)),
                   QStringLiteral("-5010"), CUiKZslozDlg::kIdKody);
        klik(dlg, CUiXKontrolaDlg::kIdOk);
    });
    akce->trigger();
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
    for (const qint32 id : m_pracovnici) {
        EXPECT_EQ(ulozene(id, 1000).size(), 0) << id;
        EXPECT_EQ(srazek(id), 1) << id;
    }
}

// "Storno" in the removal's progress window, pressed once the second employee is done: each
// employee is stored as he is closed, so Adam and Bedřich have lost their salaries and
// deductions, Cyril keeps both, and the clerk is told how many were kept.
TEST_F(ZruseniSlozekTest, StornoAfterTheSecondEmployeeKeepsTheRemovalsDone)
{
    QAction* akce = nullptr;
    ASSERT_NO_FATAL_FAILURE(mzdyASrazky(akce));
    {
        StornoPrubehu storno(2);
        ASSERT_NO_FATAL_FAILURE(zrusitMzdyASrazkyVsech(akce));
        EXPECT_TRUE(storno.stisknuto);
    }
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral(
                            "Zpracování bylo zrušeno. Pracovníci zpracovaní do té doby (2) "
                            "zůstávají uloženi, ostatní jsou beze změny.")});
    const int zustava[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ulozene(m_pracovnici[i], 1000).size(), zustava[i]) << i;
        EXPECT_EQ(srazek(m_pracovnici[i]), zustava[i]) << i;
    }
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
}

// The engine refusing Bedřich's save (his relation, as another program left it, ends before it
// starts): he keeps his salary and deduction, Adam and Cyril lose theirs, and the clerk is told
// who failed.
TEST_F(ZruseniSlozekTest, AFailedSaveKeepsThatEmployeesItemsAndTheOthersLoseTheirs)
{
    QAction* akce = nullptr;
    ASSERT_NO_FATAL_FAILURE(mzdyASrazky(akce));
    SideConnection(DataSetFolder::databasePath(QStringLiteral("DATA_START")))
        .exec(QStringLiteral("UPDATE PPOMER SET prackon = '2009-12-31' WHERE pracovnik_id = %1")
                  .arg(m_pracovnici[1]));
    ASSERT_NO_FATAL_FAILURE(zrusitMzdyASrazkyVsech(akce));
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral(
                            "Tyto pracovníky se nepodařilo zpracovat, zůstávají beze změny:\n"
                            "102 Bílý Bedřich: Uložení pracovníka bylo odmítnuto.")});
    // Why the engine refused him was reported as it happened.
    ASSERT_EQ(m_handler.errors.size(), 1);
    EXPECT_TRUE(m_handler.errors[0].errorText.contains(
        QStringLiteral("Konec pracovního poměru nesmí být dříve než začátek!")));
    m_handler.errors.clear();
    // Read from the file: opening Bedřich for work would have his save refused once more.
    SideConnection strana(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
    const int zustava[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        for (const char* tabulka : {"MZDA", "SRAZKA"}) {
            const int kod = qstrcmp(tabulka, "MZDA") == 0 ? 1000 : 5010;
            EXPECT_EQ(strana
                          .value(QStringLiteral("SELECT count(*) FROM %1 WHERE pracovnik_id = %2 "
                                                "AND kod = %3 AND odkud = 0")
                                     .arg(QLatin1String(tabulka))
                                     .arg(m_pracovnici[i])
                                     .arg(kod))
                          .toInt(),
                      zustava[i])
                << tabulka << " " << i;
        }
    }
}
