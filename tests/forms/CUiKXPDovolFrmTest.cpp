#include "forms/CUiKXPDovolFrm.h"

#include "DovolFixture.h"
#include "DovolOkna.h"
#include "forms/CUiKPPomDovDlg.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using F = CUiKXPDovolFrm;

class XPDovolFrmTest : public DovolTest
{
protected:
    // The relation's row of 2010 before the form opens: 25 days this year, 23 by work load,
    // 25 of them basic.
    void radek2010()
    {
        CAoPomerDovRok& r = pomer()->GetDovRok(2010);
        r.letosni = 50;
        r.letuvaz = 46;
        r.letzakl = 50;
    }

    bool editovatelne(QWidget* okno, int id)
    {
        QLineEdit* pole = dovolEdit(okno, id);
        return pole && pole->isVisible() && !pole->isReadOnly();
    }
};

// Typing this year's entitlement caps the basic one and the entitlement by work load follows
// and hides; no entitlement makes the entitlements read-only; everything reaches the
// relation held by the engine and the database.
TEST_F(XPDovolFrmTest, TheEntitlementIsTypedAndStored)
{
    radek2010();
    F view{CBoFormKontext(casovyStav)};
    view.SetCisloPomeru(1);
    view.resize(1000, 800);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    auto* titul = qobject_cast<QGroupBox*>(GetDlgItem(&view, F::kIdTitulDovolena));
    ASSERT_NE(titul, nullptr);
    EXPECT_EQ(titul->title(), "Dovolená za rok 2010");
    // Last year's row has entitlement: the correction button shows instead of the label.
    EXPECT_TRUE(GetDlgItem(&view, F::kIdLonskaTlacitko)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdLonskaPopis)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdUzavreno)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdSmeny)->isVisible());
    // Exactly one of the remaining and the overdrawn figure.
    EXPECT_TRUE(GetDlgItem(&view, F::kIdZbyvaPlus)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdPrecerpano)->isVisible());
    // 23 days by work load against 25: shown, read-only.
    EXPECT_EQ(dovolEdit(&view, F::kIdLetUvaz)->text(), "23");
    EXPECT_TRUE(GetDlgItem(&view, F::kIdLetUvaz)->isVisible());
    // In January 2010 nothing of the year before last is left: both stay read-only.
    EXPECT_FALSE(editovatelne(&view, F::kIdLonsUznana));
    EXPECT_FALSE(editovatelne(&view, F::kIdLonsPreved));
    // The first year of the data: last year's rest is typed.
    EXPECT_TRUE(editovatelne(&view, F::kIdLonska));

    DovolOdpovedi odpovedi;
    dovolPsat(&view, F::kIdLetosni, QStringLiteral("20"));
    EXPECT_EQ(dovolEdit(&view, F::kIdLetZakl)->text(), "20");
    EXPECT_FALSE(GetDlgItem(&view, F::kIdLetUvaz)->isVisible());
    dovolPsat(&view, F::kIdLonska, QStringLiteral("3"));
    // 20 days this year + 3 days of last year = 23 days remaining.
    EXPECT_EQ(dovolEdit(&view, F::kIdZbyvaPlus)->text(), "23");
    EXPECT_EQ(dovolEdit(&view, F::kIdStavLonska)->text(), "3");
    dovolSnimek(&view, QStringLiteral("zulpas-pomer-dovolena.png"));

    auto* bez = qobject_cast<QCheckBox*>(GetDlgItem(&view, F::kIdBezNaroku));
    QTest::mouseClick(bez, Qt::LeftButton, {}, QPoint(5, bez->height() / 2));
    EXPECT_TRUE(bez->isChecked());
    for (const int id : {F::kIdNarokRadna, F::kIdNarokDodatkova, F::kIdNarokZakladni, F::kIdLetosni,
                         F::kIdDletuvaz, F::kIdLetZakl, F::kIdJina, F::kIdLonska})
        EXPECT_FALSE(editovatelne(&view, id)) << id;
    for (const int id : {F::kIdNekratit, F::kIdJenOdprac})
        EXPECT_FALSE(GetDlgItem(&view, id)->isEnabled()) << id;
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();

    ulozitAOtevrit();
    EXPECT_EQ(Value(QStringLiteral("SELECT flg_dovolena & 1 FROM PPOMER_DOV_ROK WHERE rok = 2010"))
                  .toInt(),
              1);
    EXPECT_EQ(pomer()->FindDovRok(2010)->letosni, 0);
}

// The correction dialog opens from "L o ň s k á ..."; after Storno the form shows last
// year's figures as before.
TEST_F(XPDovolFrmTest, TheCorrectionDialogOpensFromTheForm)
{
    radek2009();
    F view{CBoFormKontext(casovyStav)};
    view.SetCisloPomeru(1);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString lonska = dovolEdit(&view, F::kIdStavLonska)->text();

    bool otevren = false;
    ModalAnswers okna(20000);
    okna.then([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKPPomDovDlg*>(okno);
        ASSERT_NE(dlg, nullptr) << okno->metaObject()->className();
        otevren = true;
        dovolPsat(dlg, 5266, QStringLiteral("1"));
        DovolOdpovedi odpovedi({true});
        dovolKlik(dlg, CUiKPPomDovDlg::kIdPouzit);
        dovolKlik(dlg, CUiXKontrolaDlg::kIdCancel);
    });
    dovolKlik(&view, F::kIdLonskaTlacitko);
    EXPECT_TRUE(okna.allGiven());
    EXPECT_TRUE(otevren);
    EXPECT_EQ(pomer()->FindDovRok(2009)->letuvaz, 40);
    EXPECT_EQ(dovolEdit(&view, F::kIdStavLonska)->text(), lonska);
}

// "Použít" and "Vrátit" show their effect behind the open dialog: last year's entitlement by
// work load corrected from 20 days to 15 leaves five days less to carry into this year at
// once, and "Vrátit" brings the figure back before the dialog is closed.
TEST_F(XPDovolFrmTest, TheFormFollowsEachCorrectionWhileTheDialogIsOpen)
{
    radek2009();
    F view{CBoFormKontext(casovyStav)};
    view.SetCisloPomeru(1);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const double lonska = dovolEdit(&view, F::kIdStavLonska)->text().replace(u',', u'.').toDouble();

    QStringList behem;
    ModalAnswers okna(20000);
    okna.then([&](QWidget* okno) {
        auto* dlg = dynamic_cast<CUiKPPomDovDlg*>(okno);
        ASSERT_NE(dlg, nullptr) << okno->metaObject()->className();
        dovolPsat(dlg, 5266, QStringLiteral("15"));
        {
            DovolOdpovedi odpovedi({true});
            dovolKlik(dlg, CUiKPPomDovDlg::kIdPouzit);
        }
        behem << dovolEdit(&view, F::kIdStavLonska)->text();
        dovolKlik(dlg, CUiKPPomDovDlg::kIdVratit);
        behem << dovolEdit(&view, F::kIdStavLonska)->text();
        dovolKlik(dlg, CUiXKontrolaDlg::kIdCancel);
    });
    dovolKlik(&view, F::kIdLonskaTlacitko);
    EXPECT_TRUE(okna.allGiven());
    ASSERT_EQ(behem.size(), 2);
    EXPECT_DOUBLE_EQ(QString(behem[0]).replace(u',', u'.').toDouble(), lonska - 5);
    EXPECT_DOUBLE_EQ(QString(behem[1]).replace(u',', u'.').toDouble(), lonska);
}

// In the guided sequence the form takes the relation just added and counts as changed; the
// correction button and the relation button are not offered, last year's rest is typed.
TEST_F(XPDovolFrmTest, TheGuidedSequenceGoesOnWithTheNewRelation)
{
    pristup.krok = 'd';
    F view{CBoFormKontext(casovyStav)};
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.GetStepParam(), 1);
    EXPECT_TRUE(view.GetKontroler().IsModified());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdLonskaTlacitko)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, F::kIdLonskaPopis)->isVisible());
    EXPECT_FALSE(GetDlgItem(&view, F::kIdZaklUdaje)->isEnabled());
    EXPECT_TRUE(editovatelne(&view, F::kIdLonska));
    pristup.krok = 0;
}

// Without entitlement last year there is nothing to correct: the label shows instead.
TEST_F(XPDovolFrmTest, NoEntitlementLastYearHidesTheCorrection)
{
    pomer()->GetDovRok(2009).flg_dovolena = 0x01;
    F view{CBoFormKontext(casovyStav)};
    view.SetCisloPomeru(1);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(GetDlgItem(&view, F::kIdLonskaTlacitko)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, F::kIdLonskaPopis)->isVisible());
    EXPECT_TRUE(GetDlgItem(&view, F::kIdZaklUdaje)->isEnabled());
}

// The group's display flags: without a stored parameter the form shows itself alone; the two
// commands switch exclusively while the initial bit is set, else each toggles its own view.
TEST_F(XPDovolFrmTest, TheGroupCommandsSetTheDisplayFlags)
{
    // The view manager as the group sees it: the kept parameter and the switches.
    qint16 param = 0;
    std::vector<std::pair<int, int>> prepnuto;
    SkupinaPohledu pohledy;
    pohledy.getGroupParam = [&param](int skupina, qint16& p) {
        EXPECT_EQ(skupina, 44139);
        p = param;
        return true;
    };
    pohledy.setGroupParam = [&param](int, qint16 p) { param = p; };
    pohledy.switchView = [&](int prikaz) {
        prepnuto.emplace_back(param, prikaz);
        return true;
    };
    {
        F view(CBoFormKontext(casovyStav), nullptr, pohledy);
        EXPECT_EQ(view.GetPriznaky(), 0x22);
        EXPECT_TRUE(view.IsPomerDovolena());
        view.OnPomerZaklUdaje();
        view.OnPomerDovolena();
    }
    param = 0x03;
    F view(CBoFormKontext(casovyStav), nullptr, pohledy);
    view.OnPomerDovolena();
    view.OnPomerDovolena();
    EXPECT_EQ(prepnuto, (std::vector<std::pair<int, int>>{
                            {0x21, 44223}, {0x22, 44223}, {0x01, 44223}, {0x03, 44223}}));
}

} // namespace
