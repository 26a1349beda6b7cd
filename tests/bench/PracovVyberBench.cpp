// The employee selection list of the running program over a firm of many employees: the time
// from the list's command until its first screen is painted, and of a scroll to its last row
// (Ctrl+End). The data set is made by the program's own forms (the new-firm set-up, the
// employee and the relation controllers, in batches of one transaction), the program logs in
// through its login form, and the list is opened twice from its command: the first open warms
// the caches, the second is the one reported. Not part of the test suite (nothing is asserted
// on time): run it by hand under the offscreen platform, e.g.
//   build/tests/PracovVyberBench
// The environment variable ZULPAS_BENCH_PRACOVNIKU sets the number of employees (10 000 by
// default).

#include "../app/LoginFormTestSupport.h"
#include "../app/ZalozeniDataSetu.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "app/DataSetFolder.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKXPomerWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/SettingsStore.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "views/CUiVPracovView.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kDavka = 500;

// A valid ten-digit birth number of the i-th employee: a date of 1960 to 1999 and a serial
// number that make the whole number divisible by 11 with a check digit below 10.
QString benchRodneCislo(int i, COleDateTime& narozeni)
{
    const int rok = 60 + i % 40;
    const int mesic = 1 + (i / 40) % 12;
    const int den = 1 + (i / 480) % 28;
    for (int serie = 100 + i / 13440;; ++serie) {
        const qint64 zaklad = qint64(rok) * 10000000 + mesic * 100000 + den * 1000 + serie;
        const int kontrola = int(zaklad % 11);
        if (kontrola == 10)
            continue;
        narozeni = COleDateTime(1900 + rok, mesic, den, 0, 0, 0);
        return QStringLiteral("%1").arg(zaklad * 10 + kontrola, 10, 10, QLatin1Char('0'));
    }
}

// Paints of the selection list's rows, counted by an application filter.
class BenchMalovani : public QObject
{
public:
    int pocet = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Paint) {
            auto* seznam = qobject_cast<CUiVPracovView*>(objekt->parent());
            if (seznam && seznam->viewport() == objekt)
                ++pocet;
        }
        return false;
    }
};

class PracovVyberBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pocet = qEnvironmentVariableIntValue("ZULPAS_BENCH_PRACOVNIKU");
        if (m_pocet <= 0)
            m_pocet = 10000;
        qputenv(platform::SettingsStore::kRootVariable, m_slozka.file("settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, m_slozka.file("data").toUtf8());
        QElapsedTimer hodiny;
        hodiny.start();
        ASSERT_NO_FATAL_FAILURE(
            ZalozitDataSet([this](CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) {
                qint32 firma = 0;
                ASSERT_NO_FATAL_FAILURE(ZalozitPilu(firma));
                qint32 vedouci = 0;
                ASSERT_NO_FATAL_FAILURE(NastavitHesloVedouciho(data, firma, vedouci));
                CBoKUtvarWiz utvar(nullptr, 0, ParamKontextu(stav));
                if (const qint32 id = data.FindUtvarId(QStringLiteral("Útvar1")); id != 0)
                    utvar.LoadUtvar(id);
                utvar.m_nazev = QStringLiteral("Útvar1");
                utvar.m_uzivatel = vedouci;
                utvar.m_zeme = 1;
                ASSERT_EQ(utvar.Validate(0), 0);
                ASSERT_EQ(utvar.Save(0), 0);
                for (int od = 0; od < m_pocet; od += kDavka) {
                    CDaoTransScopeGuard davka(data.GetTransScope());
                    for (int i = od; i < std::min(m_pocet, od + kDavka); ++i)
                        ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(stav, utvar.m_id, i));
                    davka.Commit();
                }
            }));
        std::printf("data set of %d employees made by the forms in %lld ms\n", m_pocet,
                    static_cast<long long>(hodiny.elapsed()));

        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), QStringLiteral("Vedoucí"),
                              QStringLiteral("/data"), QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        auto urednik = std::make_unique<LoginFormClerk>(QStringLiteral("tajne"));
        hodiny.restart();
        ASSERT_TRUE(m_instance->Init(radek, m_slozka.path()));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
        std::printf("login with the selection of %lld rows read: %lld ms\n",
                    static_cast<long long>(m_instance->GetDocument()->GetVyber().GetCount()),
                    static_cast<long long>(hodiny.elapsed()));
    }

    void TearDown() override { m_instance.reset(); }

    void ulozitPracovnika(CBoCasovyStav& stav, qint32 utvar, int i)
    {
        CBoMzdyStroj& stroj = stav.GetMzdyStrojRef();
        stroj.NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(stav));
        w.ClearForNew();
        w.m_rodneCislo = benchRodneCislo(i, w.m_datumNarozeni);
        w.m_pohlavi = 1;
        w.m_osobniCislo = QString::number(1000 + i);
        w.m_prijmeni = QStringLiteral("Zaměstnanec %1").arg(i + 1, 5, 10, QLatin1Char('0'));
        w.m_rodnePrijmeni = w.m_prijmeni;
        w.m_jmeno = QStringLiteral("Jan");
        w.m_utvar = utvar;
        w.GetAdresa().obec = QStringLiteral("Brno");
        w.GetAdresa().cisdom_hod = 12;
        ASSERT_EQ(w.Validate(0), 0) << i;
        ASSERT_EQ(w.Save(0), 0) << i;
        CBoKXPomerWiz p(nullptr, 0, ParamKontextu(stav));
        p.NovyPomer(stroj);
        p.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
        p.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
        p.m_cinnostPoj = 1;
        p.m_cinnostPoj09 = 1;
        ASSERT_EQ(p.Validate(0), 0) << i;
        ASSERT_EQ(p.Save(0), 0) << i;
        stroj.GetVarovani().clear();
        stroj.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj.SavePracovnik()) << i;
        stroj.ClosePracovnik();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }

    // Runs the command and turns the event loop until the list has painted its rows; the
    // milliseconds it took.
    qint64 otevrit(int prikaz)
    {
        QAction* akce = okno()->FindAction(prikaz);
        EXPECT_NE(akce, nullptr) << prikaz;
        if (!akce)
            return -1;
        okno()->UpdateCommandStates();
        m_malovani.pocet = 0;
        QElapsedTimer hodiny;
        hodiny.start();
        akce->trigger();
        const qint64 cas = cekatNaMalovani(hodiny);
        EXPECT_EQ(GetAppStav().GetActiveView(), prikaz);
        return cas;
    }

    qint64 cekatNaMalovani(const QElapsedTimer& hodiny)
    {
        while (m_malovani.pocet == 0 && hodiny.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_malovani.pocet > 0 ? hodiny.elapsed() : -1;
    }

    int m_pocet = 0;
    TempFolder m_slozka;
    std::unique_ptr<CZulpas40Instance> m_instance;
    BenchMalovani m_malovani;
};

TEST_F(PracovVyberBench, TheListOfAllEmployeesOpensAndScrollsToItsEnd)
{
    okno()->resize(1280, 1000);
    okno()->show();
    QApplication::setActiveWindow(okno());
    qApp->installEventFilter(&m_malovani);

    const qint64 prvni = otevrit(CUiVPracovView::kView);
    // Away to the currencies' list and back: the second open is the warm one.
    okno()->FindAction(44174)->trigger();
    QTest::qWait(100);
    ASSERT_EQ(GetAppStav().GetActiveView(), 44174);
    const qint64 druhe = otevrit(CUiVPracovView::kView);
    auto* seznam = qobject_cast<CUiVPracovView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    const int radku = seznam->model()->rowCount();
    QTest::qWait(50);

    seznam->setFocus();
    m_malovani.pocet = 0;
    QElapsedTimer hodiny;
    hodiny.start();
    QTest::keyClick(seznam, Qt::Key_End, Qt::ControlModifier);
    const qint64 konec = cekatNaMalovani(hodiny);
    const bool naKonci =
        seznam->verticalScrollBar()->value() == seznam->verticalScrollBar()->maximum();
    qApp->removeEventFilter(&m_malovani);

    std::printf("employee selection list of %d rows:\n", radku);
    std::printf("  first open (cold): %lld ms\n", static_cast<long long>(prvni));
    std::printf("  second open (warm), command to first screen painted: %lld ms\n",
                static_cast<long long>(druhe));
    std::printf("  Ctrl+End to the last row painted: %lld ms%s\n", static_cast<long long>(konec),
                naKonci ? "" : " (the list did not reach its end)");
    std::fflush(stdout);
    EXPECT_EQ(radku, m_pocet);
    EXPECT_TRUE(naKonci);
}

} // namespace
