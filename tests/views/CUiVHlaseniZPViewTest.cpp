#include "views/CUiVHlaseniZPView.h"

#include "common/CAoAdresa.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CBoKHlaseniZPWiz.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/DovolOkna.h"
#include "forms/ZruseniFixture.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/ListView.h"
#include "views/IHlaseniZPViewDokument.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class HlaseniHost : public IHlaseniZPViewDokument
{
public:
    int GetActiveView() const override { return CUiVHlaseniZPView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    int GetViewAccess() const override { return 0; }
    bool IsHromadneAktivni() const override { return hromadne; }
    void SetLookForId(qint32 id) override { lokator = id; }
    void UpdateAllViews() override
    {
        if (seznam)
            seznam->OnUpdate();
    }

    bool hromadne = false;
    qint32 lokator = 0;
    CUiVHlaseniZPView* seznam = nullptr;
};

CAoHlaseniZPS hlaseniZP(quint16 mesic, quint8 cislo, quint16 kod, quint16 informace,
                        quint16 mesicZad)
{
    CAoHlaseniZPS h;
    h.mesic = mesic;
    h.cislo = cislo;
    h.datum = InitDatum(2010, 1, 1);
    h.kod = kod;
    h.informace = informace;
    h.mesic_zad = mesicZad;
    return h;
}

// Jana Nováková open in the payroll engine, the period in use January 2010.
class HlaseniZPViewTest : public ZruseniTest
{
protected:
    void SetUp() override
    {
        ZruseniTest::SetUp();
        ASSERT_EQ(stroj().OpenPracovnik(ulozitPracovnika(1)), 0);
    }
    void TearDown() override
    {
        if (stroj().IsOtevren())
            stroj().ResetPracovnik();
        ZruseniTest::TearDown();
    }

    int radek(const CUiVHlaseniZPView& seznam, const CAoHlaseniZPS& h) const
    {
        return seznam.FindRowByData(CUiVHlaseniZPView::GetKlicRadku(h));
    }

    HlaseniHost host;
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    const quint16 prosinec = GetObdobiKod(CAoObdobi(12, 2009));
    const quint16 unor = GetObdobiKod(CAoObdobi(2, 2010));
};

} // namespace

// Icons: cancelled 356 before anything; an earlier month 435 + its month (December: 447); a
// later month 462; the month in use 355.
TEST(HlaseniZPIkonaTest, TheIconFollowsTheMonthAndTheCancelMark)
{
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    CAoHlaseniZPS h = hlaseniZP(GetObdobiKod(CAoObdobi(12, 2009)), 1, 0x101, 0, 0);
    EXPECT_EQ(CUiVHlaseniZPView::GetIkona(h, leden), 447);
    h.zruseno = 1;
    EXPECT_EQ(CUiVHlaseniZPView::GetIkona(h, leden), 356);
    EXPECT_EQ(CUiVHlaseniZPView::GetIkona(hlaseniZP(leden, 1, 0x101, 0, 0), leden), 355);
    EXPECT_EQ(CUiVHlaseniZPView::GetIkona(
                  hlaseniZP(GetObdobiKod(CAoObdobi(2, 2010)), 1, 0x101, 0, 0), leden),
              462);
    EXPECT_EQ(CUiVHlaseniZPView::GetKodTextId(0), 6528);
    EXPECT_EQ(CUiVHlaseniZPView::GetKodTextId(10), 6528);
    EXPECT_EQ(CUiVHlaseniZPView::GetKodTextId(8), 6977);
}

// The texts of a row; delete removes a notice entered by hand and one made in the period in
// use for another period, and only cancels a computed notice of an earlier period.
TEST_F(HlaseniZPViewTest, DeleteRemovesHandEnteredNoticesAndCancelsComputedOnes)
{
    const CAoHlaseniZPS rucni = hlaseniZP(leden, 7, 0x103, 0x1, leden);
    const CAoHlaseniZPS starsi = hlaseniZP(prosinec, 8, 0x201, 0, prosinec);
    const CAoHlaseniZPS predem = hlaseniZP(unor, 9, 0x300, 0, leden);
    for (const CAoHlaseniZPS& h : {rucni, starsi, predem})
        stroj().m_hlaseni.push_back(h);
    CUiVHlaseniZPView seznam(&host, CBoFormKontext(casovyStav));
    host.seznam = &seznam;
    seznam.resize(800, 240);
    seznam.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seznam));
    seznam.OnInitialUpdate();
    const int r = radek(seznam, rucni);
    ASSERT_GE(r, 0);
    EXPECT_EQ(seznam.topLevelItem(r)->text(2), platform::tr(6956));
    EXPECT_EQ(seznam.topLevelItem(r)->text(3), platform::tr(6004));
    EXPECT_EQ(seznam.topLevelItem(r)->text(4), platform::tr(6183));
    const int rp = radek(seznam, predem);
    ASSERT_GE(rp, 0);
    EXPECT_EQ(seznam.topLevelItem(rp)->text(2), platform::tr(6528));
    // Kind 0 with phase 3: neither start nor end.
    EXPECT_EQ(seznam.topLevelItem(rp)->text(3), QString());
    EXPECT_EQ(seznam.GetCommandState(CUiVHlaseniZPView::kCmdVlozeni), 1);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(seznam.grab().save(slozka + QStringLiteral("/zulpas-hlaseni-zp.png")));

    const auto zrusit = [&](const CAoHlaseniZPS& h) {
        const int row = radek(seznam, h);
        ASSERT_GE(row, 0);
        seznam.setCurrentItem(seznam.topLevelItem(row));
        seznam.topLevelItem(row)->setSelected(true);
        QTest::keyClick(&seznam, Qt::Key_Delete);
    };
    // (The month's computation drops the computed notices of the month in use that it does not
    // make again, so the one made for February goes first.)
    zrusit(predem);
    EXPECT_EQ(stroj().FindReport(unor, 9), nullptr);
    zrusit(rucni);
    EXPECT_EQ(stroj().FindReport(leden, 7), nullptr);
    zrusit(starsi);
    const CAoHlaseniZPS* zruseny = stroj().FindReport(prosinec, 8);
    ASSERT_NE(zruseny, nullptr);
    EXPECT_EQ(zruseny->zruseno, 1);
    EXPECT_EQ(GetListItemData(&seznam, radek(seznam, starsi)),
              CUiVHlaseniZPView::GetKlicRadku(starsi));

    // In bulk mode nothing is deleted or edited; a new notice can still be entered.
    host.hromadne = true;
    EXPECT_EQ(seznam.GetCommandState(CUiVHlaseniZPView::kCmdZruseni), 0);
    EXPECT_EQ(seznam.GetCommandState(CUiVHlaseniZPView::kCmdVlozeni), 1);
    EXPECT_EQ(seznam.GetCommandState(CUiVHlaseniZPView::kCmdOprava), 0);
}

// A notice is removed by its month and number: the same number in another month stays, and
// a key no notice has changes nothing.
TEST_F(HlaseniZPViewTest, DeleteReportRemovesOnlyTheNoticeOfItsMonthAndNumber)
{
    stroj().AddReport(hlaseniZP(prosinec, 4, 0x103, 0x1, prosinec));
    stroj().AddReport(hlaseniZP(leden, 4, 0x103, 0x1, leden));
    EXPECT_EQ(stroj().DeleteReport(leden, 5, false), 0);
    EXPECT_EQ(stroj().m_hlaseni.size(), 2u);
    EXPECT_EQ(stroj().DeleteReport(leden, 4, false), 0);
    EXPECT_EQ(stroj().FindReport(leden, 4), nullptr);
    ASSERT_NE(stroj().FindReport(prosinec, 4), nullptr);
    EXPECT_EQ(stroj().m_hlaseni.size(), 1u);
}

// Insert opens the notice dialog; the clerk picks the first kind (registration, 6), types the
// date and confirms: the notice follows the last one, number 7, as number 8 of January 2010
// (period key 1001), and becomes the selected row.
TEST_F(HlaseniZPViewTest, InsertOpensTheNoticeDialogAndSelectsTheNewNotice)
{
    CAoOrganizace o;
    o.druh = 2;
    o.ico_kod = QStringLiteral("111");
    o.nazev = QStringLiteral("Pojišťovna 111");
    const qint32 pojistovna = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(),
                                                    true, false, o, 0, CAoAdresa(), {});
    ASSERT_NE(pojistovna, 0);
    ASSERT_TRUE(stroj().SetZdravPoj(pojistovna, QStringLiteral("123"), false, false));
    stroj().m_hlaseni.clear();
    stroj().m_hlaseni.push_back(hlaseniZP(prosinec, 7, 0x106, 0, prosinec));
    CUiVHlaseniZPView seznam(&host, CBoFormKontext(casovyStav));
    host.seznam = &seznam;
    seznam.resize(800, 240);
    seznam.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seznam));
    seznam.OnInitialUpdate();

    bool vyplneno = false;
    QTimer::singleShot(0, [&vyplneno] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        QApplication::setActiveWindow(dlg);
        auto* druh = qobject_cast<QComboBox*>(GetDlgItem(dlg, CBoKHlaseniZPWiz::kIdDruh));
        if (!druh)
            return;
        druh->setFocus();
        QTest::keyClick(druh, Qt::Key_Down);
        dovolPsat(dlg, CBoKHlaseniZPWiz::kIdDatum, QStringLiteral("15.01.2010"));
        vyplneno = true;
        dovolKlik(dlg, CUiXKontrolaDlg::kIdOk);
    });
    seznam.OnCommand(CUiVHlaseniZPView::kCmdVlozeni);
    ASSERT_TRUE(vyplneno);
    const CAoHlaseniZPS* nove = stroj().FindReport(leden, 8);
    ASSERT_NE(nove, nullptr);
    EXPECT_EQ(nove->kod, 0x106);
    EXPECT_EQ(nove->zdravpoj_id, pojistovna);
    EXPECT_EQ(nove->cislo_pojist, QStringLiteral("123"));
    EXPECT_EQ(host.lokator, qint32(leden) * 65536 + 8);
    EXPECT_GE(radek(seznam, *nove), 0);
}

// Edit opens the notice dialog on the selected row; its "next" button (900) saves the notice,
// selects the row below and opens the dialog again there, which the clerk cancels. "Next" on
// the last row selects nothing further and opens no dialog.
TEST_F(HlaseniZPViewTest, TheNextButtonOfAnEditMovesToTheRowBelowAndEditsItThere)
{
    CAoOrganizace o;
    o.druh = 2;
    o.ico_kod = QStringLiteral("111");
    o.nazev = QStringLiteral("Pojišťovna 111");
    const qint32 pojistovna = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(),
                                                    true, false, o, 0, CAoAdresa(), {});
    ASSERT_NE(pojistovna, 0);
    CAoHlaseniZPS prvni = hlaseniZP(leden, 7, 0x103, 0x1, leden);
    CAoHlaseniZPS druhe = hlaseniZP(leden, 8, 0x105, 0x1, leden);
    druhe.datum = InitDatum(2010, 1, 20);
    prvni.zdravpoj_id = druhe.zdravpoj_id = pojistovna;
    stroj().m_hlaseni.clear();
    stroj().m_hlaseni.push_back(prvni);
    stroj().m_hlaseni.push_back(druhe);
    CUiVHlaseniZPView seznam(&host, CBoFormKontext(casovyStav));
    host.seznam = &seznam;
    seznam.resize(800, 240);
    seznam.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seznam));
    seznam.OnInitialUpdate();
    const int r1 = radek(seznam, prvni);
    const int r2 = radek(seznam, druhe);
    ASSERT_EQ(r2, r1 + 1);

    // Each dialog met: the date it shows, then "next" on the first, Cancel on the second.
    QStringList datumy;
    QTimer odpovedi;
    odpovedi.setInterval(20);
    QObject::connect(&odpovedi, &QTimer::timeout, [&datumy] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("zodpovezeno").toBool())
            return;
        dlg->setProperty("zodpovezeno", true);
        QApplication::setActiveWindow(dlg);
        datumy << dovolEdit(dlg, CBoKHlaseniZPWiz::kIdDatum)->text().trimmed();
        dovolKlik(dlg, datumy.size() == 1 ? CUiXKontrolaDlg::kIdDalsi : CUiXKontrolaDlg::kIdCancel);
    });
    odpovedi.start();
    QApplication::setActiveWindow(&seznam);
    seznam.setFocus();
    QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {},
                      seznam.visualItemRect(seznam.topLevelItem(r1)).center());
    QTest::keyClick(&seznam, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&datumy] { return datumy.size() == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_EQ(datumy, (QStringList{QStringLiteral("1. 1.2010"), QStringLiteral("20. 1.2010")}));
    // The dialog of the second notice made it the record the list selects again.
    EXPECT_EQ(host.lokator, qint32(CUiVHlaseniZPView::GetKlicRadku(druhe)));
    // The first notice was saved by its "next": it is still there, unchanged.
    ASSERT_NE(stroj().FindReport(leden, 7), nullptr);
    EXPECT_EQ(stroj().FindReport(leden, 7)->kod, 0x103);

    // "Next" on the last row: the notice is saved, no dialog follows.
    datumy.clear();
    QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {},
                      seznam.visualItemRect(seznam.topLevelItem(r2)).center());
    QTest::keyClick(&seznam, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&datumy] { return datumy.size() == 1; }, 5000));
    // A dialog that followed would have opened before the key came back.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(datumy, QStringList{QStringLiteral("20. 1.2010")});
    ASSERT_NE(stroj().FindReport(leden, 8), nullptr);
    EXPECT_EQ(stroj().FindReport(leden, 8)->kod, 0x105);
}
