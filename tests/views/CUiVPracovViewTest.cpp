#include "views/CUiVPracovView.h"

#include "common/CAoDatabaseCache.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoDatabaseCache.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/ZruseniFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/jobs/CBoPraceVJedneTransakci.h"
#include "platform/StringTable.h"
#include "support/KontextTestu.h"
#include "support/ObsahDatabaze.h"
#include "support/StornoPrubehu.h"
#include "ui/CZulpasProgDlg.h"
#include "ui/DlgItem.h"
#include "ui/ListView.h"
#include "views/CUiVPracovObdobiDlg.h"
#include "views/IPracovViewDokument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The document as the list sees it: the employee rows read from the data set by the
// selection loader, and a record of what the list asked for.
class VyberHost : public IPracovViewDokument
{
public:
    int GetActiveView() const override { return CUiVPracovView::kView; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int column) const override { return sirky.value(column, -1); }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    CBoDatabaseCache& GetVyber() override { return vyber; }
    int GetTridit() const override { return tridit; }
    quint8 GetPrava() const override { return prava; }
    int GetZapisPristup() const override { return zapis; }
    bool IsUtvarUzivatele(qint32) const override { return true; }
    void OdmitnoutPrikaz() override { ++odmitnuto; }
    CAoColViewPrac GetSloupec(int index) const override { return sloupce.at(size_t(index)); }
    void ResetAcceptedWarnings() override {}
    bool IsHromadneZVyberu() const override { return false; }
    int RunHromadneZpracovani() override { return 0; }
    // The wage list shows one relation.
    int GetViewEntryMode(int, int viewId) const override { return viewId == 44140 ? 5 : 0; }
    void SetViewPomer(int viewId, qint16 pomer) override { pomery[viewId] = pomer; }
    void ShowView(int viewId) override { zobrazeny = viewId; }
    void SaveColumnWidths(int, const QList<int>& ulozene) override { sirky = ulozene; }
    void UpdateAllViews() override
    {
        ++obnoveni;
        if (seznam)
            seznam->OnUpdate();
    }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    CBoDatabaseCache vyber;
    int tridit = 0;
    quint8 prava = 0x20;
    int zapis = 0;
    int odmitnuto = 0;
    std::array<CAoColViewPrac, 5> sloupce;
    QList<int> sirky;
    std::map<int, qint16> pomery;
    int zobrazeny = 0;
    int obnoveni = 0;
    CUiVPracovView* seznam = nullptr;
};

// Answers every message box shown while it lives with the button (OK where the box has only
// that one), keeping the texts; other modal windows go to `okno`.
class VyberOdpovedi
{
public:
    explicit VyberOdpovedi(QMessageBox::StandardButton odpoved,
                           std::function<void(QWidget*)> okno = {})
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this, odpoved, okno] {
            QWidget* aktivni = QApplication::activeModalWidget();
            if (!aktivni)
                return;
            auto* box = qobject_cast<QMessageBox*>(aktivni);
            if (!box) {
                // Later, outside this timer: a box the window opens needs the timer again.
                if (okno && !m_videne.contains(aktivni)) {
                    m_videne.append(aktivni);
                    QTimer::singleShot(0, aktivni, [okno, aktivni] { okno(aktivni); });
                }
                return;
            }
            texty.append(box->text());
            QAbstractButton* tlacitko = box->button(odpoved);
            if (!tlacitko)
                tlacitko = box->button(QMessageBox::Ok);
            if (tlacitko)
                tlacitko->click();
        });
        m_casovac.start();
    }

    QStringList texty;

private:
    QTimer m_casovac;
    QList<QWidget*> m_videne;
};

void vyberKlik(QWidget* okno, int id)
{
    auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(okno, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    QTest::mouseClick(tlacitko, Qt::LeftButton);
}

// Jana Nováková (101) with two relations, the second ended on 30 June 2010, as the selection
// loader reads them for January 2010.
class PracovViewTest : public ZruseniTest
{
protected:
    void SetUp() override
    {
        ZruseniTest::SetUp();
        host.sirky.clear();
    }

    // The selection loader reads the firm and its month from the period state it was given.
    void nacist()
    {
        firma.firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
        firma.aktualni = firma.vUziti = CAoObdobi(1, 2010);
        data.LoadVyberPracovniky(host.vyber, CBoCasovyStav::ProgramovyStav()->GetFirmaId(),
                                 CDaoSqlText(), QString(), true, 0, 0);
    }

    // The list shown and filled, as the frame shows a new view.
    std::unique_ptr<CUiVPracovView> otevrit()
    {
        auto seznam = std::make_unique<CUiVPracovView>(&host, CBoFormKontext(casovyStav));
        host.seznam = seznam.get();
        seznam->resize(1000, 300);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    static QString nadpis(const CUiVPracovView& seznam, int sloupec)
    {
        return seznam.headerItem()->text(sloupec);
    }

    static QString bunka(const CUiVPracovView& seznam, int row, int sloupec)
    {
        return seznam.topLevelItem(row)->text(sloupec);
    }

    void dvojklik(CUiVPracovView& seznam, int row)
    {
        const QRect rect = seznam.visualItemRect(seznam.topLevelItem(row));
        QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(seznam.viewport(), Qt::LeftButton, {}, rect.center());
    }

    void klik(CUiVPracovView& seznam, int row)
    {
        const QRect rect = seznam.visualItemRect(seznam.topLevelItem(row));
        QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, rect.center());
    }

    void snimek(QWidget* okno, const QString& nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
    }

    VyberHost host;
};

} // namespace

// The personal number leads only in the text sort (2); every other sort, the numeric one (3)
// included, shows the name first. Both layouts keep the data in their own columns and have 15
// columns, and a width the user drags is stored in data-column order.
TEST_F(PracovViewTest, TheNameLeadsUnlessSortedByThePersonalNumberAsText)
{
    const qint32 id = ulozitPracovnika(2);
    nacist();
    ASSERT_EQ(host.vyber.GetCount(), 2);
    // "Nováková" + " " + "Jana" + " " + the title before the name "Ing.".
    const QString jmeno = QStringLiteral("Nováková Jana Ing.");
    const struct
    {
        int tridit;
        bool jmenoPrvni;
    } pripady[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, true}, {5, true}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.tridit);
        host.tridit = pripad.tridit;
        host.sirky.clear();
        auto seznam = otevrit();
        ASSERT_EQ(seznam->columnCount(), 15);
        const int cislo = pripad.jmenoPrvni ? 1 : 0;
        const int nazev = 1 - cislo;
        EXPECT_EQ(nadpis(*seznam, cislo), QStringLiteral("Osobní číslo"));
        EXPECT_EQ(nadpis(*seznam, nazev), QStringLiteral("Příjmení, jméno, titul pracovníka"));
        EXPECT_EQ(nadpis(*seznam, 2), QStringLiteral("Rodné číslo"));
        EXPECT_EQ(nadpis(*seznam, 9), QStringLiteral("Činnost ČSSZ"));
        ASSERT_EQ(seznam->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(bunka(*seznam, row, cislo), QStringLiteral("101"));
            EXPECT_EQ(bunka(*seznam, row, nazev), jmeno);
            EXPECT_EQ(bunka(*seznam, row, 2), QStringLiteral("855512/0002"));
        }
        // Both relations start on 1 January 2010; only the second has an end.
        EXPECT_FALSE(bunka(*seznam, 0, 4).isEmpty());
        EXPECT_EQ(bunka(*seznam, 0, 4), bunka(*seznam, 1, 4));
        EXPECT_TRUE(bunka(*seznam, 0, 5).isEmpty());
        EXPECT_FALSE(bunka(*seznam, 1, 5).isEmpty());
        EXPECT_EQ(bunka(*seznam, 1, 3), QStringLiteral("Brigáda"));
        // The employee's first row carries his id, his further relation the negated id.
        EXPECT_EQ(GetListItemData(seznam.get(), 0), id);
        EXPECT_EQ(GetListItemData(seznam.get(), 1), -id);

        // The shown personal-number column is widened to 123 pixels: it is data column 0.
        seznam->header()->resizeSection(cislo, 123);
        ASSERT_EQ(host.sirky.size(), 15);
        EXPECT_EQ(host.sirky.at(0), 123);
        EXPECT_EQ(host.sirky.at(1), seznam->header()->sectionSize(nazev));
        host.seznam = nullptr;
    }
}

// Defaults 80 and 180 of the first two data columns, 0 for the accountant of a clerk of own
// departments (rights 0x02) unless a width was saved; a user column without a variable is an
// untitled column of width 0, one with a variable has its heading, width 100 and alignment.
TEST_F(PracovViewTest, ColumnWidthsFollowTheRightsTheSavedWidthsAndTheUserColumns)
{
    ulozitPracovnika(1);
    nacist();
    host.sloupce[1] = CAoColViewPrac(QStringLiteral("Hrubá mzda"), 7, 0, 3, 0, 0, 0, 0);
    host.sloupce[3] = CAoColViewPrac(QStringLiteral("Útvar"), 9, 0, 2, 0, 0, 0, 0);
    const struct
    {
        quint8 prava;
        QList<int> ulozene;
        int ucetni;
    } pripady[] = {
        {0x20, {}, 100}, {0x02, {}, 0}, {0x02, {80, 180, 80, 100, 80, 70, 50, 100, 77}, 77}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.prava);
        host.prava = pripad.prava;
        host.sirky = pripad.ulozene;
        auto seznam = otevrit();
        QHeaderView* hlavicka = seznam->header();
        // The name first, 180 wide or as wide as its title needs.
        EXPECT_GE(hlavicka->sectionSize(0), 180);
        EXPECT_GE(hlavicka->sectionSize(0),
                  hlavicka->fontMetrics().horizontalAdvance(nadpis(*seznam, 0)));
        EXPECT_EQ(hlavicka->sectionSize(1), 80);
        EXPECT_EQ(nadpis(*seznam, 8), QStringLiteral("Účetní"));
        EXPECT_EQ(hlavicka->sectionSize(8), pripad.ucetni);
        EXPECT_EQ(nadpis(*seznam, 10), QString());
        EXPECT_EQ(hlavicka->sectionSize(10), 0);
        EXPECT_EQ(nadpis(*seznam, 11), QStringLiteral("Hrubá mzda"));
        EXPECT_EQ(hlavicka->sectionSize(11), 100);
        EXPECT_EQ(seznam->headerItem()->textAlignment(11) & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        EXPECT_EQ(seznam->headerItem()->textAlignment(13) & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
        // Cells past the row's ten texts stay empty.
        EXPECT_EQ(bunka(*seznam, 0, 11), QString());
        host.seznam = nullptr;
    }
}

// The icon: flag 0x2 before flag 0x1 before a relation out of force; else the employee.
TEST(PracovViewIkonaTest, FlagsComeBeforeTheRelationState)
{
    const struct
    {
        qint32 priznaky;
        qint32 stav;
        int ikona;
    } pripady[] = {{0, 0, 362}, {0, -1, 376}, {1, -1, 377}, {3, -1, 378}, {2, 0, 378}};
    for (const auto& pripad : pripady) {
        CAoDatabaseCache radek;
        radek.m_lPriznaky = pripad.priznaky;
        radek.m_lStavPomeru = pripad.stav;
        EXPECT_EQ(CUiVPracovView::GetIkona(radek), pripad.ikona)
            << pripad.priznaky << '/' << pripad.stav;
    }
}

// Clicking a row makes it the cache's current entry; a double click opens the employee in the
// engine (for writing: the user has rights 0x20) and shows the wage list with the row's
// relation, since the user has no personal-data rights (0x10).
TEST_F(PracovViewTest, ADoubleClickOpensTheEmployeeAndShowsTheWageListOfTheRelation)
{
    const qint32 id = ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    EXPECT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdNacist), 1);
    EXPECT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdPrumernyVydelek), 0);
    klik(*seznam, 1);
    ASSERT_EQ(host.vyber.GetCurrent(), 1);
    dvojklik(*seznam, 1);
    EXPECT_TRUE(stroj().IsOtevren());
    EXPECT_EQ(stroj().GetPracovnikId(), id);
    EXPECT_EQ(host.zobrazeny, 44140);
    EXPECT_EQ(host.pomery[44140], 2);
    snimek(seznam.get(), QStringLiteral("zulpas-vyber-pracovniku.png"));
    stroj().ClosePracovnik();

    // With personal-data rights the personal data form is the first screen; the relation
    // lists the clerk turns to from there show the row's relation too.
    host.prava = 0x30;
    host.pomery.clear();
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    EXPECT_EQ(host.zobrazeny, 44082);
    EXPECT_EQ(host.pomery[44140], 2);
    stroj().ClosePracovnik();
}

// Deleting a relation removes only its row; deleting the employee removes all his rows; the
// rows stored go with them.
TEST_F(PracovViewTest, DeletingARelationOrTheEmployeeRemovesTheirRows)
{
    const qint32 id = ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    klik(*seznam, 1);
    {
        // The relation dialog asks its questions; each is answered Yes.
        VyberOdpovedi ano(QMessageBox::Yes,
                          [](QWidget* okno) { vyberKlik(okno, CUiXKontrolaDlg::kIdOk); });
        seznam->OnCommand(CUiVPracovView::kCmdZrusitPomer);
    }
    EXPECT_EQ(pocet(QStringLiteral("PPOMER"), id), 1);
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(GetListItemData(seznam.get(), 0), id);
    EXPECT_FALSE(stroj().IsOtevren());

    klik(*seznam, 0);
    {
        VyberOdpovedi ano(QMessageBox::Yes,
                          [](QWidget* okno) { vyberKlik(okno, CUiXKontrolaDlg::kIdOk); });
        seznam->OnCommand(CUiVPracovView::kCmdZrusitPracovnika);
    }
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 0);
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    EXPECT_EQ(host.vyber.GetCount(), 0);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdZrusitPracovnika), 0);
}

// "Storno" in the removal dialog keeps the employee and his rows.
TEST_F(PracovViewTest, ACancelledDeleteKeepsEverything)
{
    const qint32 id = ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    klik(*seznam, 0);
    {
        VyberOdpovedi ne(QMessageBox::No,
                         [](QWidget* okno) { vyberKlik(okno, CUiXKontrolaDlg::kIdCancel); });
        seznam->OnCommand(CUiVPracovView::kCmdZrusitPracovnika);
    }
    EXPECT_EQ(pocet(QStringLiteral("PRAC"), id), 1);
    EXPECT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_FALSE(stroj().IsOtevren());
}

// The computed period: with two other runs logged in to the firm the change is refused with
// 15501 and nothing is written; alone, the chosen period is written into the employee.
TEST_F(PracovViewTest, TheComputedPeriodChangesOnlyWhileNobodyElseWorks)
{
    const qint32 id = ulozitPracovnika(1);
    Exec(QStringLiteral("UPDATE PRAC SET pocitane_obdobi = 0 WHERE ppracovnik_id = %1").arg(id));
    nacist();
    auto seznam = otevrit();
    klik(*seznam, 0);
    const auto potvrdit = [](QWidget* okno) {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, CUiVPracovObdobiDlg::kIdObdobi));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentText(), QStringLiteral("01/2010"));
        vyberKlik(okno, 1);
    };
    // Users 2 and 3 log in to the firm from runs of their own, and out again.
    TestSettings nastaveni[2];
    const CDaoZulpasDataVlastnik jineCelky[2] = {VytvorZulpasData(), VytvorZulpasData()};
    CDaoZulpasDataPrihlaseni* const jine[2] = {
        DataCast<CDaoZulpasDataPrihlaseni>(jineCelky[0].get()),
        DataCast<CDaoZulpasDataPrihlaseni>(jineCelky[1].get())};
    for (int i = 0; i < 2; ++i) {
        nastaveni[i].provider = 1;
        nastaveni[i].name = path;
        jine[i]->SetSettings(&nastaveni[i]);
        ASSERT_EQ(jine[i]->OpenWorkspace(false), 1);
        ASSERT_EQ(jine[i]->OpenDatabase(), 1);
    }
    const qint32 firmaId = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    const auto prihlasen = [&](int i, bool ano) {
        CDaoTransScopeGuard scope(jine[i]->GetTransScope());
        if (ano)
            jine[i]->AcquireSemafor(firmaId, i + 2, 10, 0, CDaoZulpasDataPrihlaseni::kSerialNum,
                                    QStringLiteral("{%1}").arg(i));
        else
            jine[i]->ReleaseSemafor(firmaId, i + 2, 10);
        scope.Commit();
    };
    prihlasen(0, true);
    prihlasen(1, true);
    {
        VyberOdpovedi ano(QMessageBox::Yes, potvrdit);
        seznam->OnCommand(CUiVPracovView::kCmdZmenaObdobi);
        ASSERT_EQ(ano.texty.size(), 2);
        EXPECT_EQ(ano.texty.at(1), platform::tr(15501));
    }
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id), QStringLiteral("0"));
    EXPECT_FALSE(casovyStav.HasSemafor(CBoCasovyStav::kSemaforExkluzivni));

    prihlasen(0, false);
    prihlasen(1, false);
    {
        VyberOdpovedi ano(QMessageBox::Yes, potvrdit);
        seznam->OnCommand(CUiVPracovView::kCmdZmenaObdobi);
        // The warning, then the same question again before the write.
        EXPECT_EQ(ano.texty, QStringList(2, platform::tr(10302)));
    }
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id).toInt(), MakeObdobiKod(1, 2010));
    EXPECT_FALSE(casovyStav.HasSemafor(CBoCasovyStav::kSemaforExkluzivni));
}

// Refusing the period choice shows 15559 and writes nothing.
TEST_F(PracovViewTest, ACancelledPeriodChoiceSaysTheActionWasNotDone)
{
    const qint32 id = ulozitPracovnika(1);
    Exec(QStringLiteral("UPDATE PRAC SET pocitane_obdobi = 0 WHERE ppracovnik_id = %1").arg(id));
    nacist();
    auto seznam = otevrit();
    klik(*seznam, 0);
    {
        VyberOdpovedi ano(QMessageBox::Yes, [](QWidget* okno) { vyberKlik(okno, 2); });
        seznam->OnCommand(CUiVPracovView::kCmdZmenaObdobi);
        EXPECT_EQ(ano.texty, (QStringList{platform::tr(10302), platform::tr(15559)}));
    }
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id), QStringLiteral("0"));
}

// At most eleven of the firm's months are offered, from the first.
TEST_F(PracovViewTest, AtMostElevenPeriodsAreOffered)
{
    for (int i = 2; i <= 14; ++i)
        CBoCasovyStav::ProgramovyStav()->GetStavMes().EnsureMonth(
            false, GetObdobiKod(CAoObdobi(1, 2010).GetPlusMesice(i - 1)));
    const QList<CAoObdobi> obdobi = CUiVPracovView::GetNabizenaObdobi(CBoFormKontext(casovyStav));
    ASSERT_EQ(obdobi.size(), 11);
    EXPECT_EQ(obdobi.front(), CAoObdobi(1, 2010));
    EXPECT_EQ(obdobi.back(), CAoObdobi(11, 2010));
}

// The holiday entitlement of the firm's configuration (50 half days, second value 40) goes to
// every relation of the listed employees after the one question.
TEST_F(PracovViewTest, TheHolidayEntitlementOfTheConfigurationGoesToTheListedEmployees)
{
    const qint32 id = ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().narokdovol = 50;
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zaklddovol = 40;
    EXPECT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdNarokDovolene), 1);
    {
        VyberOdpovedi ano(QMessageBox::Yes);
        seznam->OnCommand(CUiVPracovView::kCmdNarokDovolene);
        EXPECT_EQ(ano.texty.size(), 1);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT group_concat(narokdovol || '/' || narokzakld, ' ') "
                                   "FROM (SELECT * FROM PPOMER WHERE pracovnik_id = %1 "
                                   "ORDER BY cislo_pp)")
                        .arg(id))
                  .toString(),
              QStringLiteral("50/40 50/40"));
}

// "Nárok dovolené" is one transaction: Storno in its window, pressed once the bar has moved,
// leaves every stored row as it was, and the clerk is told so.
TEST_F(PracovViewTest, StornoInTheHolidayEntitlementLeavesTheDataAsBefore)
{
    ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().narokdovol = 50;
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zaklddovol = 40;
    const QStringList pred = obsahDatabaze(path);
    {
        StornoPrubehu storno(1);
        VyberOdpovedi ano(QMessageBox::Yes);
        seznam->OnCommand(CUiVPracovView::kCmdNarokDovolene);
        EXPECT_TRUE(storno.stisknuto);
        ASSERT_EQ(ano.texty.size(), 2);
        EXPECT_EQ(ano.texty[1], platform::tr(CBoPraceZrusena::kZprava));
    }
    EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(path)), QStringList());
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
    host.seznam = nullptr;
}

// The user columns show report variables of each listed relation after "Aktualizace sloupců":
// the relation's number and the employee's surname; a column without a variable stays empty.
// The command is offered only while a column is defined.
TEST_F(PracovViewTest, UserColumnsShowTheVariablesOfEachRelation)
{
    ulozitPracovnika(2);
    nacist();
    auto seznam = otevrit();
    // Without a defined column the refresh is offered all the same and leaves the user
    // columns empty.
    ASSERT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdAktualizaceSloupcu), 1);
    host.ExecuteCommand(CUiVPracovView::kCmdAktualizaceSloupcu);
    EXPECT_EQ(host.zobrazeny, CUiVPracovView::kViewSloupce);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    for (int sloupec = 10; sloupec < 15; ++sloupec)
        EXPECT_EQ(bunka(*seznam, 0, sloupec), QString()) << sloupec;
    host.zobrazeny = 0;
    host.sloupce[0] = CAoColViewPrac(QStringLiteral("Poměr"), 12181, 2, 3, 0, 0, 0, 0);
    host.sloupce[2] = CAoColViewPrac(QStringLiteral("Příjmení"), 12493, 1, 1, 0, 0, 0, 0);
    seznam = otevrit();
    ASSERT_EQ(seznam->GetCommandState(CUiVPracovView::kCmdAktualizaceSloupcu), 1);
    host.ExecuteCommand(CUiVPracovView::kCmdAktualizaceSloupcu);
    EXPECT_EQ(host.zobrazeny, CUiVPracovView::kViewSloupce);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(nadpis(*seznam, 10), QStringLiteral("Poměr"));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(bunka(*seznam, row, 10), QString::number(row + 1));
        EXPECT_EQ(bunka(*seznam, row, 11), QString());
        EXPECT_EQ(bunka(*seznam, row, 12), QStringLiteral("Nováková"));
    }
    // The engine holds no employee afterwards.
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
    snimek(seznam.get(), QStringLiteral("pracov_uzivatelske_sloupce.png"));
    host.seznam = nullptr;
}

// The refresh's window offers no cancellation and the refresh runs through every row: both
// relations show their values ("1" and "2", the relation numbers), and the clerk is told
// nothing.
TEST_F(PracovViewTest, TheColumnsRefreshOffersNoCancellationAndFillsEveryRow)
{
    ulozitPracovnika(2);
    nacist();
    host.sloupce[0] = CAoColViewPrac(QStringLiteral("Poměr"), 12181, 2, 3, 0, 0, 0, 0);
    auto seznam = otevrit();
    bool okno = false;
    bool storno = false;
    QTimer pohled;
    QObject::connect(&pohled, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The progress window: the one with the progress bar.
            if (!w->isVisible() || !GetDlgItem(w, CZulpasProgDlg::kIdcBar))
                continue;
            okno = true;
            auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(w, CZulpasProgDlg::kIdcCancel));
            storno = storno || (tlacitko && tlacitko->isVisible());
        }
    });
    pohled.start(0);
    {
        VyberOdpovedi ok(QMessageBox::Ok);
        host.ExecuteCommand(CUiVPracovView::kCmdAktualizaceSloupcu);
        EXPECT_TRUE(ok.texty.isEmpty()) << ok.texty.join(u'|').toStdString();
    }
    pohled.stop();
    EXPECT_TRUE(okno);
    EXPECT_FALSE(storno);
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    EXPECT_EQ(bunka(*seznam, 0, 10), QStringLiteral("1"));
    EXPECT_EQ(bunka(*seznam, 1, 10), QStringLiteral("2"));
    EXPECT_FALSE(stroj().IsOtevren());
    host.seznam = nullptr;
}

// The identifier that the clerk types into the employee's master data ("Identifikátor:") is
// what the variable "Identifikátor (osobní data)" shows in a user column.
TEST_F(PracovViewTest, AUserColumnShowsTheIdentifierOfTheMasterData)
{
    const qint32 id = ulozitPracovnika(1);
    ASSERT_EQ(stroj().OpenPracovnik(id, false), 0);
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.LoadFromStroj(stroj());
    w.m_identifikator = QStringLiteral("EV-2010/07");
    ASSERT_EQ(w.Save(0), 0);
    stroj().GetVarovani().clear();
    ASSERT_TRUE(stroj().SavePracovnik());
    stroj().ClosePracovnik();
    nacist();
    host.sloupce[0] = CAoColViewPrac(QStringLiteral("Identifikátor"), 13149, 1, 1, 0, 0, 0, 0);
    auto seznam = otevrit();
    host.ExecuteCommand(CUiVPracovView::kCmdAktualizaceSloupcu);
    ASSERT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_EQ(bunka(*seznam, 0, 10), QStringLiteral("EV-2010/07"));
    host.seznam = nullptr;
}
