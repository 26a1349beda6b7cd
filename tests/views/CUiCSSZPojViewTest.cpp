// The open employee's registrations for the social security administration in their two lists,
// under the offscreen platform with real clicks and keys.

#include "views/CUiCSSZPojView.h"

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiKPojistOZPDlg.h"
#include "forms/CUiKPojistitelDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/ZruseniFixture.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "views/IPraxeViewDokument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Stands in for the document the views report to and feeds its calls straight back into the list
// under test: a command given to the host lands in the list's OnCommand, a request to update in
// its OnUpdate. With no list set both do nothing.
class PojistiteleHost : public IPraxeViewDokument
{
public:
    int GetActiveView() const override { return view; }
    const CZulpasListLocator* GetLookForItem(int) const override { return nullptr; }
    int GetColumnWidth(int, int) const override { return -1; }
    void ExecuteCommand(int prikaz) override
    {
        if (seznam)
            seznam->OnCommand(prikaz);
    }
    // Insert, edit and delete share one value, so a test changes all three rights together through
    // pristup.
    int GetInsertAccess() const override { return pristup; }
    int GetEditAccess() const override { return pristup; }
    int GetDeleteAccess() const override { return pristup; }
    void SetLookForId(qint32 id) override { lokator = id; }
    void UpdateAllViews() override
    {
        if (seznam)
            seznam->OnUpdate();
    }

    int view = 0;
    // The tests use 0 for full access, 1 for reading and 3 for denied.
    int pristup = 0;
    // Keeps the id last handed to SetLookForId, which the tests compare with the number of the
    // registration worked on.
    qint32 lokator = 0;
    // Borrowed, not owned: otevrit points it at the list it has just built, and its caller keeps
    // that list alive.
    CUiPojistiteleView* seznam = nullptr;
};

// Answers every modal window that comes up with the next of the steps, recording the texts of
// the message boxes.
class PojistiteleOkna
{
public:
    // Must be built before the key or click that opens the window. That call returns only after
    // the modal window closes, and meanwhile the window's own event loop lets this timer fire.
    explicit PojistiteleOkna(std::vector<std::function<void(QWidget*)>> kroky)
        : m_kroky(std::move(kroky))
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            QWidget* okno = QApplication::activeModalWidget();
            // A window already answered is passed over while it is still closing. Once the steps
            // are used up, a further window is neither answered nor recorded, so a test must
            // supply a step for each window it expects.
            if (!okno || okno == m_posledni || m_dalsi >= m_kroky.size())
                return;
            // Remembered before the step runs, so that a later tick on the same window does not
            // use up the next step.
            m_posledni = okno;
            if (auto* box = qobject_cast<QMessageBox*>(okno))
                texty.append(box->text());
            auto krok = m_kroky[m_dalsi++];
            // The step runs from the event loop after this handler has returned, because its click
            // may close the window or bring up another. With the window as context, the step is
            // dropped if the window goes first.
            QTimer::singleShot(0, okno, [krok, okno] { krok(okno); });
        });
        m_casovac.start();
    }
    QStringList texty;

private:
    std::vector<std::function<void(QWidget*)>> m_kroky;
    std::size_t m_dalsi = 0;
    // Guarded: once the answered window is gone, the next one may be built at its address (a
    // message box on the stack where the one before stood), and must not pass for it.
    QPointer<QWidget> m_posledni;
    QTimer m_casovac;
};

// The window must be a message box that has the button asked for; neither the cast nor the lookup
// is checked.
void pojTlacitko(QWidget* okno, QMessageBox::StandardButton tlacitko)
{
    qobject_cast<QMessageBox*>(okno)->button(tlacitko)->click();
}

// Jana Nováková open in the engine with a foreign insurance at an Austrian insurer (kind 10),
// a decision on her disability (kind 2) without an organisation, and a registration of
// another kind.
class CSSZPojViewTest : public ZruseniTest
{
protected:
    void SetUp() override
    {
        ZruseniTest::SetUp();
        // The code list entries and the organisation are written within one transaction, committed
        // before the employee is created and opened.
        casovyStav.AddTransRef();
        // The second and third arguments are the list and the item that the registrations refer to
        // as list * 256 + item: list 2, item 250 gives 762, the value of kRakousko.
        data.InsertUzivCiselnik(1, 2, 250, QStringLiteral("Rakousko"), QStringLiteral("AT"),
                                QStringLiteral("AT"), 0);
        data.InsertUzivCiselnik(1, 1, 200, QStringLiteral("Plně invalidní"), QStringLiteral("1"),
                                QStringLiteral("1"), 0);
        data.InsertUzivCiselnik(1, 15, 200, QStringLiteral("ZTP"), QStringLiteral("3"),
                                QStringLiteral("3"), 0);
        CAoOrganizace o;
        o.druh = 12;
        o.nazev = QStringLiteral("Allgemeine Ortskrankenkasse");
        o.stat_kod = 512;
        CAoAdresa a;
        a.obec = QStringLiteral("Wien");
        a.ulice = QStringLiteral("Ring");
        a.stat_kod = 512;
        m_org = data.InsertOrganizace(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, false, o,
                                      0, a, {});
        casovyStav.CommitTrans();
        // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still
        // runs.
        ASSERT_NE(m_org, 0);
        id = ulozitPracovnika(1);
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        // Receives the number of each new registration. The next call overwrites it, hence the
        // copies into m_cizi and m_ozp.
        quint16 cislo = 0;
        stroj().AddPojistitel(cislo, kRakousko, 0, m_org, QStringLiteral("AT-77"), 10, 0, 0, 0, 0,
                              0, 256, 15 * 256, InitDatum(2010, 1, 1), InitDatumNull(), false);
        m_cizi = cislo;
        // The codes 256 + 200 and 15 * 256 + 200 point at the entries "Plně invalidní" and "ZTP"
        // inserted above; 512 is item 0 of list 2, no country chosen.
        stroj().AddPojistitel(cislo, 512, 0, 0, QString(), 2, 0, 0, 0, 0, 0, 256 + 200,
                              15 * 256 + 200, InitDatum(2009, 3, 1), InitDatum(2009, 12, 31),
                              false);
        m_ozp = cislo;
        // Kind 5 belongs to neither list. It would turn up as a second row if a list failed to
        // filter by kind.
        stroj().AddPojistitel(cislo, 512, 0, 0, QStringLiteral("X"), 5, 0, 0, 0, 0, 0, 256,
                              15 * 256, InitDatumNull(), InitDatumNull(), false);
    }
    void TearDown() override
    {
        // SetUp may have stopped before the employee was opened, so the engine is reset only if it
        // holds one, and before the base class tears down.
        if (stroj().IsOtevren())
            stroj().ResetPracovnik();
        ZruseniTest::TearDown();
    }

    // Opens either list on the shared host. The host learns of the list and its view number before
    // OnInitialUpdate fills the rows, so calls made back during the filling find both in place.
    template <class Seznam> std::unique_ptr<Seznam> otevrit()
    {
        auto seznam = std::make_unique<Seznam>(&host, CBoFormKontext(casovyStav));
        host.seznam = seznam.get();
        host.view = Seznam::kView;
        seznam->resize(900, 240);
        seznam->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(seznam.get()));
        seznam->OnInitialUpdate();
        return seznam;
    }

    // The row must exist and be visible. Its rectangle is in viewport coordinates, so the click
    // goes to the viewport and not to the list widget itself.
    static void klik(CUiPojistiteleView& seznam, int row)
    {
        const QRect rect = seznam.visualItemRect(seznam.topLevelItem(row));
        QTest::mouseClick(seznam.viewport(), Qt::LeftButton, {}, rect.center());
    }

    static void snimek(QWidget& okno, const char* nazev)
    {
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        ASSERT_TRUE(QDir().mkpath(slozka));
        EXPECT_TRUE(okno.grab().save(slozka + QLatin1Char('/') + QString::fromLatin1(nazev)));
    }

    static constexpr quint16 kRakousko = 2 * 256 + 250;
    PojistiteleHost host;
    qint32 id = 0;
    qint32 m_org = 0;
    quint16 m_cizi = 0;
    quint16 m_ozp = 0;
};

} // namespace

TEST_F(CSSZPojViewTest, EachListShowsOnlyItsKindOfRegistrations)
{
    {
        auto seznam = otevrit<CUiCSSZPojView>();
        ASSERT_EQ(seznam->columnCount(), 5);
        EXPECT_EQ(seznam->headerItem()->text(1), QStringLiteral("Číslo pojištění"));
        ASSERT_EQ(seznam->topLevelItemCount(), 1);
        // Neither the address nor the insurer has a country: the registration's own.
        EXPECT_EQ(seznam->topLevelItem(0)->text(0),
                  QStringLiteral("[Rakousko] Allgemeine Ortskrankenkasse"));
        EXPECT_EQ(seznam->topLevelItem(0)->text(1), QStringLiteral("AT-77"));
        EXPECT_TRUE(seznam->topLevelItem(0)->text(2).contains(QStringLiteral("Wien")));
        EXPECT_EQ(seznam->topLevelItem(0)->text(3), FormatDatum(InitDatum(2010, 1, 1)));
        // The null end date of an insurance still running shows as an empty text.
        EXPECT_EQ(seznam->topLevelItem(0)->text(4), QString());
        snimek(*seznam, "zulpas-cssz-pojisteni.png");
    }
    auto ozp = otevrit<CUiCSSZOzpView>();
    // The extra OZP column moves the later ones by one: the address from 2 to 3, the end date from
    // 4 to 5.
    ASSERT_EQ(ozp->columnCount(), 6);
    EXPECT_EQ(ozp->headerItem()->text(2), QStringLiteral("OZP"));
    ASSERT_EQ(ozp->topLevelItemCount(), 1);
    // Without an organisation its country alone (the list's item for none), and no address.
    EXPECT_EQ(ozp->topLevelItem(0)->text(0), QStringLiteral("[<nezadáno>] "));
    EXPECT_EQ(ozp->topLevelItem(0)->text(1), QStringLiteral("Plně invalidní"));
    EXPECT_EQ(ozp->topLevelItem(0)->text(2), QStringLiteral("ZTP"));
    EXPECT_EQ(ozp->topLevelItem(0)->text(3), QString());
    EXPECT_EQ(ozp->topLevelItem(0)->text(5), FormatDatum(InitDatum(2009, 12, 31)));
    snimek(*ozp, "zulpas-cssz-ozp.png");
}

TEST_F(CSSZPojViewTest, DeletingADecisionAsksAndOffersToComputeItsMonthsAgain)
{
    auto seznam = otevrit<CUiCSSZOzpView>();
    klik(*seznam, 0);
    // "Storno" to the question keeps the registration.
    {
        PojistiteleOkna okna({[](QWidget* o) { pojTlacitko(o, QMessageBox::Cancel); }});
        QTest::keyClick(seznam.get(), Qt::Key_Delete);
        // One text alone proves that Cancel stops the deletion before the question about
        // recomputing.
        EXPECT_EQ(okna.texty, QStringList{platform::tr(10111)});
    }
    EXPECT_EQ(seznam->topLevelItemCount(), 1);
    // Confirmed, and No to the recomputation: gone, the list refreshed.
    {
        PojistiteleOkna okna({[](QWidget* o) { pojTlacitko(o, QMessageBox::Ok); },
                              [](QWidget* o) { pojTlacitko(o, QMessageBox::No); }});
        QTest::keyClick(seznam.get(), Qt::Key_Delete);
        EXPECT_EQ(okna.texty, (QStringList{platform::tr(10111), platform::tr(10024)}));
    }
    EXPECT_EQ(seznam->topLevelItemCount(), 0);
    // Checked in the engine too, since an empty list alone would not prove that the registration
    // is gone.
    EXPECT_EQ(stroj().FindPojistitel(m_ozp), stroj().m_pojistitele.end());
    EXPECT_EQ(host.lokator, m_ozp);
}

TEST_F(CSSZPojViewTest, AnInsuranceARelationUsesIsNotDeleted)
{
    // Ties relation 1 to the insurance. The refusal, text 16050, comes only after the clerk has
    // confirmed the deletion, hence two boxes.
    stroj().GetPomer(1)->cizi_pojist_id = m_cizi;
    auto seznam = otevrit<CUiCSSZPojView>();
    klik(*seznam, 0);
    {
        PojistiteleOkna okna({[](QWidget* o) { pojTlacitko(o, QMessageBox::Ok); },
                              [](QWidget* o) { pojTlacitko(o, QMessageBox::Ok); }});
        QTest::keyClick(seznam.get(), Qt::Key_Delete);
        EXPECT_EQ(okna.texty, (QStringList{platform::tr(10111), platform::tr(16050)}));
    }
    EXPECT_EQ(seznam->topLevelItemCount(), 1);
    EXPECT_NE(stroj().FindPojistitel(m_cizi), stroj().m_pojistitele.end());
}

TEST_F(CSSZPojViewTest, TheAccessDecidesWhatTheClerkMayDo)
{
    host.pristup = 1;
    auto seznam = otevrit<CUiCSSZPojView>();
    klik(*seznam, 0);
    EXPECT_EQ(seznam->GetCommandState(CUiPojistiteleView::kCmdVlozeni), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiPojistiteleView::kCmdZruseni), 0);
    EXPECT_EQ(seznam->GetCommandState(CUiPojistiteleView::kCmdZpet), 0);
    // Read-only access opens the registration in its form, which changes nothing.
    bool jenCteni = false;
    {
        PojistiteleOkna okna({[&jenCteni](QWidget* okno) {
            auto* dlg = dynamic_cast<CUiKPojistitelDlg*>(okno);
            ASSERT_NE(dlg, nullptr);
            // Read while the form is open; the Cancel click below closes it.
            jenCteni = dlg->GetKontroler().IsReadOnly();
            QTest::mouseClick(
                qobject_cast<QPushButton*>(GetDlgItem(okno, CUiXKontrolaDlg::kIdCancel)),
                Qt::LeftButton);
        }});
        const QRect rect = seznam->visualItemRect(seznam->topLevelItem(0));
        QTest::mouseDClick(seznam->viewport(), Qt::LeftButton, {}, rect.center());
    }
    EXPECT_TRUE(jenCteni);
    EXPECT_EQ(host.lokator, m_cizi);
    // Denied: not even opened, also when the command comes anyway.
    host.pristup = 3;
    EXPECT_EQ(seznam->GetCommandState(CUiPojistiteleView::kCmdOprava), 0);
    // Calls the command directly, past its state. No helper answers windows here, so a form that
    // opened would hold the test at this line.
    seznam->OnCommand(CUiPojistiteleView::kCmdOprava);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The record buttons of the form move through the list: next opens the form on the row below,
// previous on the row above, and next on the last row ends the editing.
TEST_F(CSSZPojViewTest, TheRecordButtonsOfTheFormWalkThroughTheList)
{
    quint16 druhe = 0;
    stroj().AddPojistitel(druhe, kRakousko, 0, m_org, QStringLiteral("AT-78"), 10, 0, 0, 0, 0, 0,
                          256, 15 * 256, InitDatum(2010, 2, 1), InitDatumNull(), false);
    auto seznam = otevrit<CUiCSSZPojView>();
    ASSERT_EQ(seznam->topLevelItemCount(), 2);
    klik(*seznam, 0);
    // The buttons pressed in the forms that come up one after another.
    const int tlacitka[] = {CUiXKontrolaDlg::kIdDalsi, CUiXKontrolaDlg::kIdPredchozi,
                            CUiXKontrolaDlg::kIdDalsi, CUiXKontrolaDlg::kIdDalsi};
    QStringList cisla;
    std::size_t krok = 0;
    QTimer casovac;
    casovac.setInterval(10);
    // Marks each answered form with a property instead of remembering its pointer: the mark dies
    // with the form, so a new one at the same address counts as unanswered.
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || okno->property("zodpovezeno").toBool() || krok >= std::size(tlacitka))
            return;
        okno->setProperty("zodpovezeno", true);
        auto* cislo = qobject_cast<QLineEdit*>(GetDlgItem(okno, CUiKPojistitelDlg::kIdCislo));
        cisla << (cislo ? cislo->text() : QStringLiteral("?"));
        auto* tlacitko = qobject_cast<QPushButton*>(GetDlgItem(okno, tlacitka[krok++]));
        // Without the button the form would stay open and the key press below would never return.
        // Escape closes it, and the extra text makes the comparison fail.
        if (!tlacitko) {
            cisla << QStringLiteral("no button");
            QTimer::singleShot(0, okno, [okno] { QTest::keyClick(okno, Qt::Key_Escape); });
            return;
        }
        QTimer::singleShot(0, tlacitko,
                           [tlacitko] { QTest::mouseClick(tlacitko, Qt::LeftButton); });
    });
    casovac.start();
    // Returns after the whole chain of forms: AT-77, next to AT-78, previous to AT-77, next to
    // AT-78, and next once more, which ends the editing.
    QTest::keyClick(seznam.get(), Qt::Key_Return);
    casovac.stop();
    EXPECT_EQ(cisla, (QStringList{QStringLiteral("AT-77"), QStringLiteral("AT-78"),
                                  QStringLiteral("AT-77"), QStringLiteral("AT-78")}));
    EXPECT_EQ(krok, std::size(tlacitka));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The last row's registration is the record the view remembers.
    EXPECT_EQ(host.lokator, druhe);
}
