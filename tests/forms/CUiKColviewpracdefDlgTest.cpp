// The five user columns of the employee list: the check of a column, the packed word of a
// stored one, and the dialog under the offscreen platform, where an incomplete column cannot
// be left, "Smazat definici sloupce" empties the current column only and Storno leaves the
// caller's records as they were.

#include "forms/CUiKColviewpracdefDlg.h"

#include "SloupecFixture.h"
#include "support/KontextTestu.h"
#include "support/ModalAnswers.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using D = CUiKColviewpracdefDlg;
using W = CBoKColviewpracdefWiz;

class ColviewTest : public SloupecTest
{
protected:
    // Column 2 "Řádek" shows the row number in format 9, aligned right.
    void SetUp() override
    {
        SloupecTest::SetUp();
        sloupce[1].Set(QStringLiteral("Řádek"), kCisloRadku, 9, 3, 0, 4, 5, 6);
    }

    static void klik(QWidget* okno, int id)
    {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    static QLineEdit* nadpis(QWidget* okno, int i)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(okno, D::kIdNadpis + i));
    }

    W::Sloupce sloupce;
    CAoParamKontextDDX param = ParamKontextu(casovyStav);
};

// The value lists and the component's name come from the context the controller is handed,
// whatever period state the program holds (another one, without a data set).
TEST_F(ColviewTest, TheColumnWorksInTheContextItIsHanded)
{
    const QString nazev = nazevSlozky(1100);
    ASSERT_FALSE(nazev.isEmpty());
    CAoUSestSloupecData data;
    W w(&data, 0, param);
    w.SetKontext(CBoFormKontext(casovyStav));
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    w.SetSloupce(&sloupce);
    EXPECT_EQ(data.GetNavestiUziv().at(premie), "Prémie celkem");
    w.SetSlozka(1100);
    EXPECT_EQ(data.m_upresneni, nazev);
}

TEST_F(ColviewTest, AColumnIsCheckedInTheOrderOfItsParts)
{
    struct Pripad
    {
        const char* nadpis;
        qint32 skupina, hodnota;
        quint16 slozka;
        quint8 format;
        int kod;
    };
    const Pripad pripady[] = {
        {"", 0, 0, 0, 0, 0}, // an empty column
        {"Mzda", 0, 0, 0, 0, W::kChybaSkupina},
        {"", 1, kCisloRadku, 0, 9, W::kChybaNadpis},
        {"Mzda", 1, 0, 0, 0, W::kChybaHodnota},
        {"Mzda", 1, kVypocetKc, 0, 3, W::kChybaUpresneni},
        {"Mzda", 1, kVypocetKc, 1000, 0, W::kChybaFormat},
        {"Mzda", 1, kVypocetKc, 1000, 3, 0},
    };
    for (const Pripad& p : pripady) {
        CAoUSestSloupecData data;
        W w(&data, 0, param);
        W::Sloupce s;
        w.SetSloupce(&s);
        w.m_nadpisy[0] = QString::fromUtf8(p.nadpis);
        data.m_skupina = p.skupina;
        data.m_navestiId = p.hodnota;
        data.m_kodDetail = p.slozka;
        data.m_format = p.format;
        data.m_zarovnani = 2;
        EXPECT_EQ(w.Validate(0), p.kod) << p.nadpis << " " << p.hodnota << " " << p.format;
        w.Save(0);
        // Format 3, alignment 2, component 1000: 1000 x 65536 + 2 x 256 + 3.
        if (p.kod == 0 && p.hodnota != 0) {
            EXPECT_EQ(s[0].GetZobrazeni(), 65536515u);
        }
    }
}

// Column 1 given a heading alone cannot be left for column 3 (15433); emptied, it is left for
// column 2, which shows its value; emptying column 2 keeps the others. Storno leaves the
// records; OK writes them, the emptied column without a value.
TEST_F(ColviewTest, TheDialogKeepsAnIncompleteColumnAndEmptiesOnlyTheCurrentOne)
{
    for (const bool potvrdit : {false, true}) {
        SCOPED_TRACE(potvrdit);
        D dialog(&sloupce, CBoFormKontext(casovyStav));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        EXPECT_FALSE(nadpis(&dialog, 0)->isReadOnly());
        EXPECT_TRUE(nadpis(&dialog, 1)->isReadOnly());
        EXPECT_EQ(nadpis(&dialog, 1)->text(), QStringLiteral("Řádek"));
        EXPECT_FALSE(GetDlgItem(&dialog, D::kIdSmazat)->isEnabled());
        EXPECT_FALSE(GetDlgItem(&dialog, D::kIdTlacitkoAktualizace)->isEnabled());

        QTest::mouseClick(nadpis(&dialog, 0), Qt::LeftButton);
        QTest::keyClicks(nadpis(&dialog, 0), QStringLiteral("Mzda"));
        QString zprava;
        {
            ModalAnswers odpovedi;
            odpovedi.then(readMessage(zprava));
            ASSERT_NO_FATAL_FAILURE(klik(&dialog, D::kIdSloupec + 2));
            EXPECT_TRUE(odpovedi.allGiven());
        }
        EXPECT_EQ(zprava, QStringLiteral("Není vybraná skupina hodnot!"));
        EXPECT_EQ(dialog.GetKontroler().m_sloupec, 0);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(GetDlgItem(&dialog, D::kIdSloupec))->isChecked());

        ASSERT_NO_FATAL_FAILURE(klik(&dialog, D::kIdSmazat));
        EXPECT_TRUE(nadpis(&dialog, 0)->text().isEmpty());
        ASSERT_NO_FATAL_FAILURE(klik(&dialog, D::kIdSloupec + 1));
        EXPECT_EQ(dialog.GetKontroler().m_sloupec, 1);
        EXPECT_EQ(dialog.GetKontroler().GetSloupec().m_navestiId, kCisloRadku);
        EXPECT_FALSE(nadpis(&dialog, 1)->isReadOnly());
        EXPECT_TRUE(GetDlgItem(&dialog, D::kIdFormat)->isEnabled());
        if (potvrdit) {
            const QString slozka =
                QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
            QDir().mkpath(slozka);
            dialog.grab().save(slozka + QStringLiteral("/CUiKColviewpracdefDlgTest.png"));
        }
        ASSERT_NO_FATAL_FAILURE(klik(&dialog, D::kIdSmazat));
        EXPECT_TRUE(nadpis(&dialog, 1)->text().isEmpty());
        EXPECT_EQ(dialog.GetKontroler().GetKopie(1).GetHodnota(), 0);

        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == (potvrdit ? QStringLiteral("OK") : QStringLiteral("Storno")))
                QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), potvrdit ? D::kIdOk : D::kIdCancel);
        if (potvrdit) {
            ASSERT_EQ(dialog.CommitData(), 0);
            EXPECT_EQ(sloupce[1].GetHodnota(), 0);
            EXPECT_TRUE(sloupce[1].GetNadpis().isEmpty());
        } else {
            EXPECT_EQ(sloupce[1].GetHodnota(), kCisloRadku);
            EXPECT_EQ(sloupce[1].GetZobrazeni(), 9u + 3u * 256u);
        }
    }
}

} // namespace
