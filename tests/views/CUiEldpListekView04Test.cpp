// "Roční Evidenční list" (view 44187): the open employee's record sheets of the form valid to
// 2008 from the work table the sheet source filled from the computed February 2008 (figures of
// tests/reports/Eldp04Fixture.h), drawn as they print, made anew with "Vytvoření" for the open
// employee alone and printed into a PDF file read back with pdftotext.

#include "../reports/Eldp04Fixture.h"
#include "SestavHost.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "ui/CZulpasListHost.h"
#include "views/CUiEldpListekView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using CUiEldpListekView04Test = Eldp04Fixture;

// The text of the kind at (x, y) of the view's page, or an empty text.
QString eldpTextNa(const CUiEldpListekView& view, int kind, int x, int y)
{
    for (const CAoSestPrvek& p : view.Strany().Prvky())
        if (p.Kind() == kind && p.X() == x && p.Y() == y)
            return p.Text();
    return {};
}

} // namespace

// The view's form stands at (30, -20): Konečný's surname 3.5 mm inside its box at d 220, the
// line codes centred on x 70 of rows d 515 and 600, the base right at x 1685 and the page
// number "1" at (30 + 59, -20 - 100).
TEST_F(CUiEldpListekView04Test, TheViewDrawsMakesAnewAndPrintsTheOlderSheets)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(konecny), 0);
    SestavHost host;
    host.viewId = CUiEldpListekView::kView2004;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    TempFolder slozka;
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    sluzby.beh = [this] {
        return std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_beh);
    };
    sluzby.pdf = slozka.file(QStringLiteral("listek04.pdf"));
    listek.SetSluzby(sluzby);
    listek.resize(800, 400);
    listek.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&listek));
    listek.OnUpdate();
    EXPECT_EQ(eldpTextNa(listek, -1, 65, -240), QStringLiteral("Konečný"));
    EXPECT_EQ(eldpTextNa(listek, -1, 89, -120), QStringLiteral("1"));
    EXPECT_EQ(eldpTextNa(listek, -3, 100, -535), QStringLiteral("0++"));
    EXPECT_EQ(eldpTextNa(listek, -3, 100, -620), QStringLiteral("0N+"));
    EXPECT_EQ(eldpTextNa(listek, -2, 1715, -535), QStringLiteral("5 714"));
    listek.grab().save(QStringLiteral("CUiEldpListekView04Test.png"));

    // The processed month is March: "Vytvoření" makes January and February 2008 for Konečný
    // alone (January has no computed month); Celý's rows stay the run's.
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2008, 0, 0, 0, 0, 0, 0);
    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdVytvoreni));
    EXPECT_EQ(eldpTextNa(listek, -3, 100, -535), QStringLiteral("0++"));
    EXPECT_EQ(eldpTextNa(listek, -2, 1715, -535), QStringLiteral("5 714"));
    EXPECT_EQ(radky(cely), QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-29")});

    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdPrint));
    EXPECT_EQ(listek.VytisknutoStran(), 1);
    const QString text = PdfTextStrany(sluzby.pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Konecny"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5 714"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Evidencni list duchodoveho pojisteni")))
        << text.toStdString();
    stroj.ClosePracovnik();
}

namespace {

// The host of the view that keeps the commands the keys hand on.
class EldpKlavesyHost : public CZulpasListHost
{
public:
    int GetActiveView() const override { return CUiEldpListekView::kView2004; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override { prikazy.push_back(prikaz); }
    std::vector<int> prikazy;
};

} // namespace

// The keys of the employee screens: PageDown and PageUp page the sheet itself, F2 and Ctrl+Q
// go to the screens' commands, F1 asks for the view's help topic, 44187 + 0x20000.
TEST_F(CUiEldpListekView04Test, TheKeysOfTheEmployeeScreensPageTheSheetAndReachTheScreens)
{
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(konecny), 0);
    EldpKlavesyHost host;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    listek.SetSluzby(sluzby);
    std::vector<int> napoveda;
    listek.SetNapoveda([&napoveda](int tema) {
        napoveda.push_back(tema);
        return true;
    });
    listek.resize(600, 200);
    listek.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&listek));
    listek.OnUpdate();
    // The older sheet's 150 mm reach below the window of 200 pixels: the view scrolls.
    QScrollBar* posun = listek.verticalScrollBar();
    ASSERT_GT(posun->maximum(), 0);
    QApplication::setActiveWindow(&listek);
    listek.setFocus();
    QTest::keyClick(&listek, Qt::Key_PageDown);
    // One sheet down, as far as the one sheet reaches.
    EXPECT_EQ(posun->value(), std::min(posun->pageStep(), posun->maximum()));
    QTest::keyClick(&listek, Qt::Key_PageUp);
    EXPECT_EQ(posun->value(), 0);
    QTest::keyClick(&listek, Qt::Key_F2);
    QTest::keyClick(&listek, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(host.prikazy, (std::vector<int>{44005, 44023}));
    QTest::keyClick(&listek, Qt::Key_F1);
    EXPECT_EQ(napoveda, std::vector<int>{44187 + 0x20000});
    stroj.ClosePracovnik();
}

// PageDown and PageUp in a record-sheet view page the sheets of the program's work view with
// its own: the view below the work view scrolls one sheet and so does the work view; the work
// view itself pages once, not twice.
TEST_F(CUiEldpListekView04Test, ThePageKeysPageTheWorkViewsSheetsWithTheViewsOwn)
{
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(konecny), 0);
    EldpKlavesyHost host;
    QWidget okno;
    auto* rozlozeni = new QVBoxLayout(&okno);
    CUiEldpListekView prace(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView druhy(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    for (CUiEldpListekView* v : {&prace, &druhy}) {
        v->SetSluzby(sluzby);
        v->SetPracovniPohled([&prace] { return &prace; });
        rozlozeni->addWidget(v);
    }
    okno.resize(600, 400);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    prace.OnUpdate();
    druhy.OnUpdate();
    QScrollBar* posunPrace = prace.verticalScrollBar();
    QScrollBar* posunDruhy = druhy.verticalScrollBar();
    ASSERT_GT(posunPrace->maximum(), 0);
    ASSERT_GT(posunDruhy->maximum(), 0);
    // One sheet down, as far as the one sheet reaches.
    const int dolu = std::min(posunPrace->pageStep(), posunPrace->maximum());
    QApplication::setActiveWindow(&okno);
    druhy.setFocus();
    QTest::keyClick(&druhy, Qt::Key_PageDown);
    EXPECT_EQ(posunDruhy->value(), std::min(posunDruhy->pageStep(), posunDruhy->maximum()));
    EXPECT_EQ(posunPrace->value(), dolu);
    QTest::keyClick(&druhy, Qt::Key_PageUp);
    EXPECT_EQ(posunDruhy->value(), 0);
    EXPECT_EQ(posunPrace->value(), 0);
    // The work view's own keys page it once and leave the other view.
    prace.setFocus();
    QTest::keyClick(&prace, Qt::Key_PageDown);
    EXPECT_EQ(posunPrace->value(), dolu);
    EXPECT_EQ(posunDruhy->value(), 0);
    EXPECT_TRUE(host.prikazy.empty());
    stroj.ClosePracovnik();
}

// "Vytvoření" chooses the form by the year of the period in use: in January 2009 the older
// view makes nothing anew, and the 2009 view makes January to December 2008 in its own form.
TEST_F(CUiEldpListekView04Test, InJanuary2009OnlyThe2009ViewMakesTheLastYearsSheetsAnew)
{
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    definice(84, CBoZdrojRELDP09::kKodData);
    spustit();
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(konecny), 0);
    // The older rows of the run are taken away as the view's own "Vytvoření" would.
    CDBSestavyEldp04(m_sestavy).OpenEldp04RadkyPrac(konecny, 2008);
    CDBSestavyEldp04(m_sestavy).CloseEldp04Radky();
    ASSERT_TRUE(radky(konecny).isEmpty());
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 1, 2009, 0, 0, 0, 0, 0, 0);

    SestavHost host;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    sluzby.beh = [this] {
        return std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_beh);
    };
    listek.SetSluzby(sluzby);
    host.viewId = CUiEldpListekView::kView2004;
    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdVytvoreni));
    EXPECT_TRUE(radky(konecny).isEmpty());

    host.viewId = CUiEldpListekView::kView2009;
    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdVytvoreni));
    // The lines of the year 2008, in the 2009 form's table.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DISTINCT substr(cinn_od, 1, 4)) FROM "
                                   "ZSEST_RELDP09_POJ WHERE pracovnik_id=%1")
                        .arg(konecny))
                  .toString(),
              QStringLiteral("2008"));
    stroj.ClosePracovnik();
}

// "Vytvoření" takes the open employee's lines of the year away also when no run makes them
// again (a user without a definition of the sheets gets no run): the view then shows none.
TEST_F(CUiEldpListekView04Test, WithoutARunTheViewStillEmptiesTheEmployeesLines)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    ASSERT_FALSE(radky(konecny).isEmpty());
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(konecny), 0);
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2008, 0, 0, 0, 0, 0, 0);
    SestavHost host;
    host.viewId = CUiEldpListekView::kView2004;
    CUiEldpListekView listek(&host, CBoFormKontext(*m_stav));
    CUiEldpListekView::Sluzby sluzby;
    sluzby.data = &m_sestavy;
    sluzby.beh = [] { return std::unique_ptr<CZulpasZdrojeSestav>(); };
    listek.SetSluzby(sluzby);
    ASSERT_TRUE(listek.OnCommand(CUiEldpListekView::kCmdVytvoreni));
    EXPECT_TRUE(radky(konecny).isEmpty());
    EXPECT_EQ(radky(cely), QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-29")});
    EXPECT_TRUE(listek.Strany().Prvky().empty());
    stroj.ClosePracovnik();
}
