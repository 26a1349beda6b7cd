// The pay slips of a report run: every employee month that the payroll engine computed and
// stored becomes the lines of its slip in the work table, which the printed slips read back.

#include "reports/CBoZdrojVyplListky.h"

#include "PozorovaniBehu.h"
#include "VyplatniceFixture.h"
#include "bench/BenchSqlite.h"
#include "common/CAoSestParam.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoRadkyVL.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class CBoZdrojVyplListkyTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        m_adamkova = zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        m_bartos = zamestnanec({"Bartoš", "Jan", "102", 30000, 3});
        m_dvorak = zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
        definice(12, 8);
    }

    // The employee's stored slip as its printed form reads it.
    std::vector<CAoRadekVL> listek(qint32 pracovnik)
    {
        CAoRadkyVL vl(m_param, 0);
        CDBSestavyVyplListky(m_sestavy).LoadVyplListek(pracovnik, vl);
        return vl.Radky();
    }

    // The text of the slip's line of the kind byte; empty when there is none.
    static QStringList texty(const std::vector<CAoRadekVL>& radky, quint8 typ)
    {
        QStringList t;
        for (const CAoRadekVL& r : radky)
            if (r.typ == typ)
                t.append(r.text);
        return t;
    }

    qint32 pocetRadku()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_VYPL_LISTKY WHERE firma_id=1 AND "
                                    "uzivatel_id=7"))
            .toInt();
    }

    CAoSestParam m_param;
    qint32 m_adamkova = 0;
    qint32 m_bartos = 0;
    qint32 m_dvorak = 0;
};

// The amount to pay closes each slip on the line of the body and the footer (0x40 | 0x80 |
// kind 9) with the slip's text of its payout method (strings 6963 and on): 15 850 in cash, 22 740
// to the bank account, 15 850 less the advance of 2 000 = 13 850 to the address; the employee line
// (kind 2) names the employee.
TEST_F(CBoZdrojVyplListkyTest, EveryEmployeeMonthBecomesItsSlip)
{
    spustit({12});
    struct Ocekavany
    {
        qint32 id;
        const char* jmeno;
        const char* vyplata;
        const char* zalohy;
    };
    for (const Ocekavany& o :
         {Ocekavany{m_adamkova, "Adámková", "Hotovost-Osobně\n\n\n15 850", ""},
          Ocekavany{m_bartos, "Bartoš", "Bankovní účet\n\n\n22 740", ""},
          Ocekavany{m_dvorak, "Dvořák", "Na Adresu-Pošta\n\n\n13 850", "2 000"}}) {
        const std::vector<CAoRadekVL> r = listek(o.id);
        ASSERT_FALSE(r.empty()) << o.jmeno;
        const QStringList zamestnanec = texty(r, 2);
        ASSERT_EQ(zamestnanec.size(), 1) << o.jmeno;
        EXPECT_TRUE(zamestnanec[0].startsWith(QString::fromUtf8(o.jmeno))) << o.jmeno;
        EXPECT_EQ(texty(r, 0xC9), QStringList({QString::fromUtf8(o.vyplata)})) << o.jmeno;
        // The footer's totals of advances and deductions.
        EXPECT_EQ(texty(r, 0x84), QStringList({QStringLiteral("Zálohy+Penz.př.\n%1\nSrážky\n\n")
                                                   .arg(QString::fromUtf8(o.zalohy))}))
            << o.jmeno;
        // Rows ascend from the header's first row.
        EXPECT_EQ(r.front().radek, 1);
    }
    // A second run keeps its own lines only.
    const qint32 radku = pocetRadku();
    EXPECT_GT(radku, 3 * 15);
    spustit({12});
    EXPECT_EQ(pocetRadku(), radku);
}

// A clerk who works in English gets his slips in English: the month of March 2010 in the
// slip's header is the English month name, as the pay-slip window shows it.
TEST_F(CBoZdrojVyplListkyTest, TheSlipsSpeakTheLoggedInUsersLanguage)
{
    CBoUzivatel& uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    CBoUzivatelHodnoty hodnoty = uzivatel.GetHodnoty();
    hodnoty.jazyk = 2;
    uzivatel.SetUzivatel(hodnoty);
    uzivatel.LoadJazyk();
    spustit({12});
    const QString text = [&] {
        QString t;
        for (const CAoRadekVL& r : listek(m_adamkova))
            t += r.text;
        return t;
    }();
    EXPECT_TRUE(text.contains(QStringLiteral("March 2010"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Březen 2010"))) << text.toStdString();
    uzivatel.FreeJazyk();
}

TEST_F(CBoZdrojVyplListkyTest, PayoutFlagChoosesTheEmployeesOfTheRun)
{
    // The run of the employees without the payout flag, then of the flagged one alone.
    spustit({12}, 0, 1);
    EXPECT_FALSE(listek(m_adamkova).empty());
    EXPECT_TRUE(listek(m_dvorak).empty());
    spustit({12}, 1, 0);
    EXPECT_TRUE(listek(m_adamkova).empty());
    EXPECT_FALSE(listek(m_dvorak).empty());
}

// A line's text is stored as the column holds it: an empty one as one blank, which reads back
// as empty; one longer than the 255 characters of the column as 251 and "...".
TEST_F(CBoZdrojVyplListkyTest, LineTextsAreFittedToTheColumn)
{
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    m_stav->AddTransRef();
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(99, 1, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(99, 2, 5, QString(300, u'x'));
    m_stav->CommitTrans();
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    EXPECT_EQ(value(QStringLiteral("SELECT text FROM ZSEST_VYPL_LISTKY WHERE radek=1")).toString(),
              QStringLiteral(" "));
    const std::vector<CAoRadekVL> r = listek(99);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, QString());
    EXPECT_EQ(r[1].text, QString(251, u'x') + QStringLiteral("..."));
    EXPECT_EQ(r[1].typ, 5);
}

// What a run killed at any moment leaves is what another connection sees committed when the
// run is about to execute each of its statements: the slips of the earlier run with its
// creation date, or the new ones with theirs, or slips in creation (no date), never a date over
// no slips or over a part of them.
TEST_F(CBoZdrojVyplListkyTest, ARunKilledAtAnyStatementLeavesTheOldOrTheNewSlipsWithTheirDate)
{
    spustit({12});
    const qint32 drivejsich = pocetRadku();
    ASSERT_GT(drivejsich, 0);
    // A fourth employee: the new run's slips are more than the earlier's.
    zamestnanec({"Černá", "Jana", "105", 30000, 0});

    PozorovaniBehu pozorovani(m_path,
                              "SELECT COUNT(*) FROM SESTAVY_UDATA WHERE firma_id=1 AND "
                              "uzivatel_id=7 AND kod_data=8 AND vytvor_dat IS NOT NULL",
                              "SELECT COUNT(*) FROM ZSEST_VYPL_LISTKY WHERE firma_id=1 AND "
                              "uzivatel_id=7");
    EXPECT_EQ(pozorovani.Stav(), std::pair(true, drivejsich));
    pozorovani.Sledovat(m_data.GetDatabase().GetSqliteHandle());
    spustit({12});
    pozorovani.Prestat();
    ASSERT_GT(pocetRadku(), drivejsich);
    pozorovani.OveritCele(drivejsich, pocetRadku());
}

// Not a timed test: the pay slips of 10 000 employees over 12 months (Bartoš's computed March
// slip made 120 000 times by the source, each line a row of the work table, in one
// transaction as a run writes them) against raw prepared inserts of the same rows; run by hand
// with --gtest_also_run_disabled_tests to see the ratio (ZULPAS_BENCH_LISTKY sets another count
// of slips).
TEST_F(CBoZdrojVyplListkyTest, DISABLED_BenchmarkAgainstRawInserts)
{
    const char* pocet = std::getenv("ZULPAS_BENCH_LISTKY");
    const int listku = pocet ? std::atoi(pocet) : 10000 * 12;
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(m_bartos), 0);
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.id = 12;
    param.kod_data = 8;
    param.obdobi_od = param.obdobi_do = CAoObdobi(3, 2010);
    const CAoSestParam definice;
    QElapsedTimer hodiny;
    hodiny.start();
    {
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        {
            CBoZdrojVyplListky zdroj(&m_sestavy, param, &definice);
            for (int i = 0; i < listku; ++i)
                ASSERT_TRUE(zdroj.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1, 1));
        }
        scope.Commit();
    }
    const qint64 listky = hodiny.elapsed();
    const int radku = pocetRadku();
    // Every slip has the same lines; the raw inserts write the first slip's lines over again.
    ASSERT_GT(radku, 0);
    ASSERT_EQ(radku % listku, 0);
    const std::size_t naListek = std::size_t(radku / listku);
    const std::vector<CAoRadekVL> vzor = listek(m_bartos);
    ASSERT_GE(vzor.size(), naListek);
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_VYPL_LISTKY"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ZSEST_VYPL_LISTKY (firma_id,uzivatel_id,"
                                 "pracovnik_id,radek,typ,text) VALUES (?,?,?,?,?,?)"));
        for (int i = 0; i < radku; ++i) {
            const CAoRadekVL& r = vzor[std::size_t(i) % naListek];
            const QVariantList hodnoty = {1, 99, m_bartos, r.radek, r.typ, r.text};
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("pay slips %lld ms (%d slips, %d rows), raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(listky), listku, radku, static_cast<long long>(surove),
                surove > 0 ? double(listky) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("pay slips", double(listky), sqlite);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_VYPL_LISTKY WHERE uzivatel_id=99"))
                  .toInt(),
              radku);
}

} // namespace
