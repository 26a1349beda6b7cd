// The recomputations of all employees from the firm's recalculation page in the running
// program: each is one transaction, so the clerk's "Storno" in its progress window, pressed
// once the first employee is done, leaves every stored row as it was and says so.

#include "TriPracovniciFixture.h"
#include "forms/CBoKFirPrepWiz.h"
#include "forms/CUiKFirPrepFrm.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QPushButton>

// Names of their own: the unity build puts this file beside the other documents' tests.
namespace prepocet_storno {

class PrepocetPracovnikuStornoTest : public TriPracovniciTest
{
protected:
    // A monthly salary entered through its form and the employee saved.
    void mzda(qint32 pracovnik, double castka)
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        ASSERT_NO_FATAL_FAILURE(zadatMesicniMzdu(castka));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The page's button clicked: the question confirmed, then the texts of the question and
    // of the closing message; `storno` clicks the progress window's Storno at that bar value.
    QStringList prepocitat(CUiKFirPrepFrm& view, int tlacitko, int storno, bool& stisknuto)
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
        odpovedi.then(odpovedet).then(odpovedet);
        auto* button = qobject_cast<QPushButton*>(GetDlgItem(&view, tlacitko));
        EXPECT_NE(button, nullptr);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(odpovedi.allGiven());
        stisknuto = stisk.stisknuto;
        return texty;
    }
};

const char* const kOtazka = "Před touto operací doporučujeme archivovat data, chráníte se tak "
                            "před náhodnou ztrátou důležitých dat.\nPokračovat?";

TEST_F(PrepocetPracovnikuStornoTest, StornoLeavesEveryEmployeeAsBefore)
{
    for (const qint32 id : m_pracovnici)
        ASSERT_NO_FATAL_FAILURE(mzda(id, 20000.0));
    CUiKFirPrepFrm view{doc().GetKontext()};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString databaze = DataSetFolder::databasePath(QStringLiteral("DATA_START"));
    const QStringList pred = obsahDatabaze(databaze);
    for (const int tlacitko : {CBoKFirPrepWiz::kIdPritomnost, CBoKFirPrepWiz::kIdMinulost}) {
        SCOPED_TRACE(tlacitko);
        bool stisknuto = false;
        EXPECT_EQ(prepocitat(view, tlacitko, 1, stisknuto),
                  (QStringList{kOtazka, platform::tr(CBoPraceZrusena::kZprava)}));
        EXPECT_TRUE(stisknuto);
        EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList());
        EXPECT_EQ(doc().GetData<CDaoZulpasDataZaklad>().GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(stroj().IsOtevren());
    }

    // Not cancelled, the run ends with its message; the months were computed when they were
    // saved, so computing them again stores the same rows.
    bool stisknuto = false;
    EXPECT_EQ(prepocitat(view, CBoKFirPrepWiz::kIdPritomnost, 1000, stisknuto),
              (QStringList{kOtazka, QStringLiteral("Konverze dat ukončena!")}));
    EXPECT_FALSE(stisknuto);
    EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList());
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

} // namespace prepocet_storno
