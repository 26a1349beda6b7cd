/*
 * Checks that family members are written to, changed in and deleted from the RODINA table, and
 * that a member still named elsewhere can't be removed. The fixture ties an engine and a row
 * writer to the same employee. The engine's list and the table are filled by separate calls, so a
 * test that needs both must add each member twice.
 */
#include "payroll/engine/CBoRodinaZapis.h"

#include "../PayrollTestSupport.h"
#include "common/MesicniPriznaky.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <optional>

namespace {

constexpr qint32 kRodinaPracovnik = 100;

CAoRodinaS rodinaDite(quint16 cislo, qint32 snizUrok = 0)
{
    return CAoRodinaS(cislo, QStringLiteral("0551011234"), COleDateTime(2005, 1, 1, 0, 0, 0), 2, 0,
                      QStringLiteral("Novotná"), QStringLiteral("Anna"), QString(), QString(),
                      CAoRodinaS::kDite, CAoObdobi(9, 2009), snizUrok);
}

// The open firm 1 of a new data set, and an engine whose open employee is 100.
class RodinaZapisTest : public PeriodStateTest
{
protected:
    // The base set-up runs first because m_stav is used right after it. The writer is held in an
    // optional so that it can be built last, from the engine's context once firm, period and
    // employee are set.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
        m_stav->SetKonfigObdobi(1, 2000, 1, 2000, 3, 2009, 0, 0, 0, 0, 0, 0);
        m_stroj.m_pracovnikId = kRodinaPracovnik;
        m_rodina.emplace(m_stroj.GetKontext(), kRodinaPracovnik);
    }
    // The inner query sorts the values before they are joined, so rows 3 and 2 read as "2,3".
    QString cisla(const QString& tabulka, const QString& sloupec)
    {
        return value(QStringLiteral("SELECT group_concat(%1) FROM (SELECT %1 FROM %2 ORDER BY %1)")
                         .arg(sloupec, tabulka))
            .toString();
    }

    CBoMzdyStroj m_stroj;
    std::optional<CBoRodinaZapis> m_rodina;
};

TEST_F(RodinaZapisTest, MemberRowKeepsEveryValue)
{
    m_rodina->Vloz(rodinaDite(1, 1200));
    EXPECT_EQ(value(QStringLiteral("SELECT sniz_urok FROM RODINA WHERE cislo_prisl=1")).toInt(),
              1200);
    CAoRodinaS zmena = rodinaDite(1, 3400);
    zmena.jmeno = QStringLiteral("Jana");
    m_rodina->Uloz(zmena);
    // Joining both columns checks the number and the name in one query: 3400 and Jana give
    // "3400Jana".
    EXPECT_EQ(value(QStringLiteral("SELECT sniz_urok || jmeno FROM RODINA")).toString(),
              QStringLiteral("3400Jana"));
    m_rodina->Smaz(zmena);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM RODINA")).toInt(), 0);
}

TEST_F(RodinaZapisTest, MemberNamedByAStoredReliefItemIsNotDropped)
{
    for (const quint16 cislo : {quint16(1), quint16(2), quint16(3)}) {
        m_stroj.AddRodina(rodinaDite(cislo));
        m_rodina->Vloz(rodinaDite(cislo));
    }
    // A child credit of a stored month names member 2; a declaration item names member 3.
    sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                       "cislo_stred) VALUES (1, 100, 902, 0, 3065, 1, 2)"));
    m_stroj.AddDanRokVlastni(2009, true);
    // The third value, 3, names the member; the 1 before it is the item's own number.
    m_stroj.GetDanRok(2009)->polozky.push_back({2, 1, 3, SetMesicniPriznaky(0, 1, 12, 1)});

    EXPECT_EQ(m_stroj.DeleteReliefItem(m_stroj.FindPolozkaId(2), false, true), 15040);
    // Without the check the database would keep the row while the list lost it.
    EXPECT_EQ(m_stroj.DeleteReliefItem(m_stroj.FindPolozkaId(2), false, false), 15040);
    EXPECT_EQ(m_stroj.DeleteReliefItem(m_stroj.FindPolozkaId(3), false, true), 15040);
    // All three refusals must leave the list whole.
    EXPECT_EQ(m_stroj.m_rodina.size(), 3u);

    // Neither the stored month nor the declaration names member 1, so this removal succeeds.
    EXPECT_EQ(m_stroj.DeleteReliefItem(m_stroj.FindPolozkaId(1), false, true), 0);
    ASSERT_EQ(m_stroj.m_rodina.size(), 2u);
    EXPECT_EQ(m_stroj.FindPolozkaId(1), m_stroj.m_rodina.end());
    m_rodina->Smaz(rodinaDite(1));
    EXPECT_EQ(cisla(QStringLiteral("RODINA"), QStringLiteral("cislo_prisl")),
              QStringLiteral("2,3"));
}

} // namespace
