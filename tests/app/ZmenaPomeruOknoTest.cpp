// A relation given its end in the relation form asks, once the form is left, what is to follow
// from the next month; the clerk's choice is kept in the declaration of the employee's year.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "common/CAoDanRok.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKXPomerFrm.h"
#include "views/CUiPomerKonecDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace zmena_pomeru_okno {

using namespace urednik;

class ZmenaPomeruOknoTest : public UrednikTest
{
protected:
    // The months of the open employee's declaration of 2010; -1 when he has none.
    qint32 prohlaseniMesicu()
    {
        CAoDanRok* rok = stroj().GetDanRok(2010);
        const CAoProhlaseniPolozka* podpis = rok ? rok->FindPolozkaKod2(1, 0) : nullptr;
        return podpis ? podpis->obdobi : -1;
    }

    // The months of Adam's declaration of 2010 as stored, read after opening him afresh.
    qint32 ulozeneProhlaseni()
    {
        if (stroj().IsOtevren())
            stroj().ClosePracovnik();
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        const qint32 maska = prohlaseniMesicu();
        stroj().ClosePracovnik();
        return maska;
    }
};

// Adam signs the declaration for 2010 in its form, so January to December are signed with
// the taxpayer's relief (3 a month, two bits a month: 0xFFFFFF = 16 777 215). His relation is
// then given its end on 31 March in the relation form; leaving the form offers the actions
// from April, where the clerk answers that he has not signed for the rest of the year (0 a
// month): January to March keep theirs, 3 x (1 + 4 + 16) = 63.
TEST_F(ZmenaPomeruOknoTest, AnEndedRelationAsksForTheDeclarationFromTheNextMonth)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44142));
    QWidget* prohlaseni = okno()->GetViewWidget();
    ASSERT_NE(dynamic_cast<CUiKProhlaseniFrm*>(prohlaseni), nullptr);
    for (const int id : {CUiKProhlaseniFrm::kIdPodepsal, CUiKProhlaseniFrm::kIdPoplatnik}) {
        auto* box = qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, id));
        ASSERT_NE(box, nullptr) << id;
        if (!box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        EXPECT_TRUE(box->isChecked()) << id;
    }
    ASSERT_EQ(prohlaseniMesicu(), 16777215);
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), CUiKXPomerFrm::kCmd));
    ASSERT_NE(dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget()), nullptr);

    int dotazu = 0;
    QString obdobi;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dlg = qobject_cast<CUiPomerKonecDlg*>(w);
        if (!dlg)
            return false;
        ++dotazu;
        obdobi = qobject_cast<QLabel*>(GetDlgItem(dlg, CUiPomerKonecDlg::kIdObdobi))->text();
        QTest::mouseClick(tlacitko(dlg, CUiPomerKonecDlg::kIdNepodepsal), Qt::LeftButton);
        m_ruce->stisknout(tlacitko(dlg, 1));
        return true;
    };
    m_ruce->zpravy.clear();
    psat(okno()->GetViewWidget(), CUiKXPomerFrm::kIdKonec, QStringLiteral("31.3.2010"));
    ASSERT_NO_FATAL_FAILURE(zobrazit(okno(), 44140));
    vyckat([&] { return dotazu > 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(obdobi, QStringLiteral("Duben 2010"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // Stored with the employee, once the clerk goes on to the next one.
    ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QStringLiteral("Bílý")));
    EXPECT_EQ(ulozeneProhlaseni(), 63);
}

} // namespace zmena_pomeru_okno
