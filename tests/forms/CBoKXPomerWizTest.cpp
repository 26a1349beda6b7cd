#include "forms/CBoKXPomerWiz.h"

#include "PracovFixture.h"
#include "forms/CBoKPracovWiz.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class XPomerWizTest : public PracovTest
{
protected:
    // A new employee entered through the master record controller, left open in the engine.
    void novyPracovnik()
    {
        stroj().NovyPracovnik();
        CBoKPracovWiz w(nullptr, 0, {});
        w.ClearForNew();
        w.m_rodneCislo = QStringLiteral("8555120002");
        w.m_datumNarozeni = COleDateTime(1985, 5, 12, 0, 0, 0);
        w.m_pohlavi = 2;
        w.m_osobniCislo = QStringLiteral("101");
        w.m_rodnePrijmeni = QStringLiteral("Nováková");
        w.m_prijmeni = QStringLiteral("Nováková");
        w.m_jmeno = QStringLiteral("Jana");
        w.m_utvar = utvar;
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
    }

    // A relation from 1 January 2010, the firm's first month, so that no question is queued.
    void vyplnit(CBoKXPomerWiz& w)
    {
        w.NovyPomer(stroj());
        w.m_zacatek = COleDateTime(2010, 1, 1, 0, 0, 0);
        w.m_zpracovaniOd = COleDateTime(2010, 1, 1, 0, 0, 0);
        w.m_cinnostPoj = 1;
        w.m_cinnostPoj09 = 1;
    }
};

// The first relation of an employee is described with number 1.
TEST_F(XPomerWizTest, ANewRelationIsDescribedWithTheNextNumber)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, {});
    w.NovyPomer(stroj());
    EXPECT_EQ(w.m_popis, QStringLiteral("(1) Pracovní poměr"));
    EXPECT_EQ(w.m_druhPomeru, 1024);   // kind 4 x 256, item 0
    EXPECT_EQ(w.m_duvodKonce, 1536);   // kind 6 x 256
    EXPECT_EQ(w.m_duvodNastupu, 1792); // kind 7 x 256
    EXPECT_DOUBLE_EQ(w.m_minMzda, 100.0);
}

// Each check of the relation in the order they are made; the first fault wins.
TEST_F(XPomerWizTest, ValidationGivesTheFirstFaultInOrder)
{
    novyPracovnik();
    const struct
    {
        const char* pripad;
        std::function<void(CBoKXPomerWiz&)> uprava;
        int kod;
    } pripady[] = {
        {"complete", [](CBoKXPomerWiz&) {}, 0},
        {"minimum wage above 100 %", [](CBoKXPomerWiz& w) { w.m_minMzda = 100.5; }, 15320},
        {"minimum wage below 0", [](CBoKXPomerWiz& w) { w.m_minMzda = -1.0; }, 15320},
        // The description is checked before the dates.
        {"no description and no start",
         [](CBoKXPomerWiz& w) {
             w.m_popis.clear();
             w.m_zacatek = InitDatumNull();
         },
         15051},
        {"no start", [](CBoKXPomerWiz& w) { w.m_zacatek = InitDatumNull(); }, 15050},
        {"end before start",
         [](CBoKXPomerWiz& w) { w.m_konec = COleDateTime(2009, 12, 31, 0, 0, 0); }, 15052},
        {"end on the start day",
         [](CBoKXPomerWiz& w) { w.m_konec = COleDateTime(2010, 1, 1, 0, 0, 0); }, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CBoKXPomerWiz w(nullptr, 0, {});
        vyplnit(w);
        p.uprava(w);
        EXPECT_EQ(w.Validate(0), p.kod);
    }
}

// A relation saved through the engine is stored with the employee and loads back the same.
TEST_F(XPomerWizTest, SavedRelationLoadsBackFromTheStoredEmployee)
{
    novyPracovnik();
    CBoKXPomerWiz w(nullptr, 0, {});
    vyplnit(w);
    w.m_konec = COleDateTime(2010, 6, 30, 0, 0, 0);
    w.m_minMzda = 75.0;
    w.m_poplatnik = 0;
    w.m_zdravotni = 0;
    w.m_duvodKonce = 6 * 256 + 2;
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(w.GetCisloPP(), 1);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    stroj().ClosePracovnik();

    // 75 % of the minimum wage is kept as its complement, 25 % in hundredths: 2500.
    EXPECT_EQ(
        Value(QStringLiteral("SELECT proc_mm FROM PPOMER WHERE pracovnik_id = %1").arg(id)).toInt(),
        2500);

    ASSERT_EQ(stroj().OpenPracovnik(id), 0);
    CBoKXPomerWiz r(nullptr, 0, {});
    ASSERT_EQ(r.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
    EXPECT_EQ(r.GetCisloPP(), 1);
    EXPECT_EQ(r.m_popis, QStringLiteral("(1) Pracovní poměr"));
    EXPECT_EQ(r.m_zacatek, COleDateTime(2010, 1, 1, 0, 0, 0));
    EXPECT_EQ(r.m_konec, COleDateTime(2010, 6, 30, 0, 0, 0));
    EXPECT_DOUBLE_EQ(r.m_minMzda, 75.0);
    EXPECT_EQ(r.m_poplatnik, 0);
    EXPECT_EQ(r.m_zdravotni, 0);
    EXPECT_EQ(r.m_socialni, 1);
    EXPECT_EQ(r.m_duvodKonce, 6 * 256 + 2);

    // A change of the loaded relation goes back into the same relation.
    r.m_popis = QStringLiteral("Dělník");
    ASSERT_EQ(r.Validate(0), 0);
    ASSERT_EQ(r.Save(0), 0);
    EXPECT_EQ(stroj().GetPocetPomeru(), 1);
    EXPECT_EQ(stroj().GetPomer(1)->pompopis, QStringLiteral("Dělník"));
}

// A relation that is not there loads nothing.
TEST_F(XPomerWizTest, LoadingNoRelationKeepsTheDefaults)
{
    CBoKXPomerWiz w(nullptr, 0, {});
    EXPECT_EQ(w.LoadPomer(stroj(), nullptr), 0);
    EXPECT_EQ(w.GetCisloPP(), 0);
    EXPECT_TRUE(w.m_popis.isEmpty());
}

} // namespace
