// The firm's holiday entitlement set from the firm page ("Nastavit dovolenou...") in the
// running program: the walk over the employees is one transaction, so the clerk's "Storno" in
// its progress window, pressed once the first employee is done, leaves every stored row as it
// was and says so; without it every employee takes the entitlement typed on the page.

#include "TriPracovniciFixture.h"
#include "forms/CUiKFirudajFrm.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"
#include "support/ObsahDatabaze.h"
#include "support/PsaniDoPole.h"
#include "support/StornoPrubehu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

// Names of their own: the unity build puts this file beside the other documents' tests.
namespace narok_storno {

class NarokDovoleneStornoTest : public TriPracovniciTest
{
protected:
    // The page's button clicked with the question answered Yes: the texts of the question and
    // of what follows; `storno` clicks the progress window's Storno at that bar value.
    QStringList nastavit(CUiKFirudajFrm& view, int storno, bool& stisknuto)
    {
        QStringList texty;
        StornoPrubehu stisk(storno);
        ModalAnswers odpovedi;
        odpovedi.then([&texty](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            texty << box->text();
            box->button(QMessageBox::Yes)->click();
        });
        odpovedi.then([&texty](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            texty << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        auto* button =
            qobject_cast<QPushButton*>(GetDlgItem(&view, CUiKFirudajFrm::kIdNastavitDovolenou));
        EXPECT_NE(button, nullptr);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        stisknuto = stisk.stisknuto;
        return texty;
    }
};

TEST_F(NarokDovoleneStornoTest, StornoLeavesEveryEmployeeAsBefore)
{
    CUiKFirudajFrm view{doc().GetKontext()};
    view.resize(900, 650);
    view.show();
    view.OnInitialUpdate();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // 25 days (50 half days) instead of the firm's 20 that each relation was made with.
    PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(&view, CUiKFirudajFrm::kIdNarok)),
               QStringLiteral("25"));
    const QString databaze = DataSetFolder::databasePath(QStringLiteral("DATA_START"));
    const QStringList pred = obsahDatabaze(databaze);

    bool stisknuto = false;
    QStringList texty = nastavit(view, 1, stisknuto);
    EXPECT_TRUE(stisknuto);
    ASSERT_EQ(texty.size(), 2);
    EXPECT_TRUE(texty[0].contains(QStringLiteral("U VŠECH PRACOVNÍKŮ"))) << texty[0].toStdString();
    EXPECT_EQ(texty[1], platform::tr(CBoPraceZrusena::kZprava));
    EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList());
    EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(stroj().IsOtevren());

    // Not cancelled, the question is the only message and every relation takes 50 half days.
    texty = nastavit(view, 1000, stisknuto);
    EXPECT_FALSE(stisknuto);
    EXPECT_EQ(texty.size(), 1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("narok"));
    {
        db.setDatabaseName(databaze);
        ASSERT_TRUE(db.open());
        QSqlQuery dotaz(QStringLiteral("SELECT group_concat(narokdovol, ' ') FROM (SELECT "
                                       "narokdovol FROM PPOMER ORDER BY pracovnik_id, cislo_pp)"),
                        db);
        ASSERT_TRUE(dotaz.next());
        EXPECT_EQ(dotaz.value(0).toString(), QStringLiteral("50 50 50"));
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("narok"));
}

} // namespace narok_storno
