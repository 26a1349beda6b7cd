// The report framework end to end on the data set of fifty employees (DukazSestavy.h): the run
// fills the work tables, the print job lays them out, a cancel in the middle is undone.

#include "DukazSestavy.h"

#include "RadkyTabulky.h"
#include "common/CAoPrijmySSPS.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCDatabase.h"
#include "reports/CBoZdrojPrijmySSP.h"
#include "reports/VolbyZdroju.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

using namespace dukaz;

class DukazBehTest : public DukazSestavyTest
{
protected:
    // The rows of employee n in the monthly table: "month:wage" joined by blanks.
    QString mesice(int n)
    {
        return value(QStringLiteral("SELECT group_concat(popis_prac_pom || ':' || zap_prijem, ' ') "
                                    "FROM (SELECT popis_prac_pom, zap_prijem FROM ZSEST_PREHL_ZDRP "
                                    "WHERE kod_data=81 AND uplne_jmeno='%1' ORDER BY pomer_id)")
                         .arg(jmeno(n)))
            .toString();
    }
    QString soucet(int n)
    {
        return value(QStringLiteral("SELECT popis_prac_pom || ':' || nemppoj_zap_prijem FROM "
                                    "ZSEST_PREHL_SOCP WHERE kod_data=80 AND uplne_jmeno='%1'")
                         .arg(jmeno(n)))
            .toString();
    }
    int pocet(const char* tabulka, quint16 kod)
    {
        return value(QStringLiteral("SELECT count(*) FROM %1 WHERE firma_id=1 AND uzivatel_id=7 "
                                    "AND kod_data=%2")
                         .arg(QString::fromLatin1(tabulka))
                         .arg(kod))
            .toInt();
    }
    qint64 suma(const char* sloupec, const char* tabulka, quint16 kod)
    {
        return value(QStringLiteral("SELECT sum(%1) FROM %2 WHERE kod_data=%3")
                         .arg(QString::fromLatin1(sloupec), QString::fromLatin1(tabulka))
                         .arg(kod))
            .toLongLong();
    }
    // Every row of a work table, in the order the rows were written.
    QStringList radkyTabulky(const char* tabulka)
    {
        return RadkyTabulky([this](const QString& dotaz) { return value(dotaz); },
                            QString::fromLatin1(tabulka), QStringLiteral("rowid"));
    }
    int zpracovano() const
    {
        return static_cast<int>(m_prubeh.zpravy.filter(QStringLiteral("Zaměstnanec")).size());
    }
};

TEST_F(DukazBehTest, TheRunFillsBothWorkTablesFromEveryEmployeeMonth)
{
    auto b = beh();
    ASSERT_EQ(b->GetZdroje().size(), 2u);
    // Kind 10 gives the quarter up to the period in use, kind 4 up to the last closed month.
    EXPECT_EQ(b->FindZdroj(kKodMesice)->GetObdobiOd(), CAoObdobi(1, 2010));
    EXPECT_EQ(b->FindZdroj(kKodMesice)->GetObdobiDo(), CAoObdobi(3, 2010));
    EXPECT_EQ(b->FindZdroj(kKodSoucty)->GetObdobiDo(), CAoObdobi(2, 2010));
    b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
    EXPECT_EQ(b->GetPracovnici().size(), 50u);
    EXPECT_EQ(zpracovano(), 50);
    b->ReleaseZdroje();

    // 50 employees x 3 months; 50 employees once each.
    EXPECT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 150);
    EXPECT_EQ(pocet("ZSEST_PREHL_SOCP", kKodSoucty), 50);
    // Employee 7 earns 20 000 + 700 every month; employee 10 21 000 in January and 22 000 from
    // the raise of February on.
    EXPECT_EQ(mesice(7), QStringLiteral("1/2010:20700 2/2010:20700 3/2010:20700"));
    EXPECT_EQ(mesice(10), QStringLiteral("1/2010:21000 2/2010:22000 3/2010:22000"));
    EXPECT_EQ(mesice(50), QStringLiteral("1/2010:25000 2/2010:26000 3/2010:26000"));
    // January and February: 2 x 20 700 = 41 400; 21 000 + 22 000 = 43 000.
    EXPECT_EQ(soucet(7), QStringLiteral("2:41400"));
    EXPECT_EQ(soucet(10), QStringLiteral("2:43000"));
    // All wages of a month: 50 x 20 000 + 100 x (1 + ... + 50) = 1 000 000 + 127 500 =
    // 1 127 500, and 10 x 1 000 more from February. Three months: 3 x 1 127 500 + 2 x 10 000
    // = 3 402 500; January and February: 2 x 1 127 500 + 10 000 = 2 265 000.
    EXPECT_EQ(suma("zap_prijem", "ZSEST_PREHL_ZDRP", kKodMesice), 3402500);
    EXPECT_EQ(suma("nemppoj_zap_prijem", "ZSEST_PREHL_SOCP", kKodSoucty), 2265000);
    // Created, with the period codes of their months.
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
    EXPECT_EQ(stav(kKodSoucty), QStringLiteral("vytvoreno 1001-1002 2010"));
    EXPECT_EQ(m_stav->GetObdobiVUziti(), CAoObdobi(3, 2010));
    EXPECT_FALSE(m_stroj->IsOtevren());
}

TEST_F(DukazBehTest, TheReportsLayTheRowsOutPageByPage)
{
    auto b = beh();
    b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
    b->ReleaseZdroje();

    CZulpasSestavy tisk(tiskovaTovarna());
    tisk.AddSestava(kKodMesice, CAoSestParam());
    tisk.AddSestava(kKodSoucty, CAoSestParam());
    QImage obraz(2100, 2970, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(10000);
    obraz.setDotsPerMeterY(10000);
    QPainter painter(&obraz);
    tisk.BeginPrinting(&painter);
    // 50 rows of 20 a page make 3 pages, 150 rows 8; code 80 comes first.
    ASSERT_EQ(tisk.CountPages(), 11);
    const CBoSestava& soucty = *tisk.FindSestava(kKodSoucty);
    const CBoSestava& mesice = *tisk.FindSestava(kKodMesice);
    EXPECT_EQ(soucty.PrvniStrana(), 1);
    EXPECT_EQ(soucty.PosledniStrana(), 3);
    EXPECT_EQ(mesice.PrvniStrana(), 4);
    EXPECT_EQ(mesice.PosledniStrana(), 11);

    // A full page: the title and 20 rows of a name and the months (left) and the sum (right),
    // two fonts, one line.
    const CAoSestStrana& prvni = soucty.Definice().GetStrana(0);
    EXPECT_EQ(prvni.CountPrvky(-1), 1 + 2 * 20);
    EXPECT_EQ(prvni.CountPrvky(-2), 20);
    EXPECT_EQ(prvni.CountPrvky(-4), 1);
    EXPECT_EQ(prvni.CountPrvky(-5), 2);
    const std::vector<CAoSestPrvek>& prvky = prvni.Prvky();
    ASSERT_GE(prvky.size(), 6u);
    EXPECT_EQ(prvky[1].Text(), QStringLiteral("Součty mezd za období"));
    EXPECT_EQ(prvky[3].Text(), jmeno(1));
    EXPECT_EQ(prvky[4].Text(), QStringLiteral("2"));
    // Employee 1: 2 x 20 100.
    EXPECT_EQ(prvky[5].Text(), QStringLiteral("40200"));
    EXPECT_EQ(prvky[5].Kind(), -2);

    // The last page of the monthly list: rows 141 to 150 are month 3 of employee 47 and the
    // three months of 48, 49 and 50; then the total.
    const CAoSestStrana& posledni = mesice.Definice().GetStrana(7);
    QStringList texty;
    for (const CAoSestPrvek& prvek : posledni.Prvky())
        if (prvek.Kind() == -1 || prvek.Kind() == -2)
            texty << prvek.Text();
    ASSERT_EQ(texty.size(), 1 + 3 * 10 + 2);
    EXPECT_EQ(texty.mid(1, 3), (QStringList{jmeno(47), "3/2010", "24700"}));
    EXPECT_EQ(texty.mid(28, 3), (QStringList{jmeno(50), "3/2010", "26000"}));
    EXPECT_EQ(texty.mid(31), (QStringList{"Celkem", "3402500"}));

    // Every page draws; past the last there is none.
    for (int strana = 1; strana <= 12; ++strana) {
        CAoTiskInfo info;
        info.m_nCurPage = strana;
        tisk.PrepareDC(info);
        EXPECT_EQ(tisk.PrintPage(info), strana <= 11) << strana;
    }
    tisk.EndPrinting();
}

TEST_F(DukazBehTest, ACancelAfterTwentyEmployeesRestoresThePeriodAndLeavesTheDataInCreation)
{
    // A run made before: its rows and created state must not survive the new run's begin.
    {
        auto b = beh();
        b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
        b->ReleaseZdroje();
    }
    ASSERT_EQ(stav(kKodSoucty), QStringLiteral("vytvoreno 1001-1002 2010"));
    m_prubeh.zpravy.clear();
    m_prubeh.dotazy = 0;
    m_prubeh.zrusitPri = 0;

    // The report's sources are made in March; then the clerk looks at February. The run
    // switches months up to March and is cancelled at the 20th poll.
    auto b = beh();
    ASSERT_TRUE(m_stav->SetObdobi(CAoObdobi(2, 2010)));
    m_prubeh.zrusitPri = 20;
    b->PrepareRun(CAoObdobi(3, 2010), 1, 1, 1, 1, 0);

    // The poll comes after each employee's months: twenty employees were worked on, the 21st
    // was never opened.
    EXPECT_EQ(zpracovano(), 20);
    EXPECT_EQ(m_prubeh.dotazy, 20);
    EXPECT_FALSE(m_stroj->IsOtevren());
    EXPECT_EQ(m_stav->GetObdobiVUziti(), CAoObdobi(2, 2010));
    // Until the run's sources are released another run still sees the earlier run's data whole.
    EXPECT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 150);
    EXPECT_EQ(pocet("ZSEST_PREHL_SOCP", kKodSoucty), 50);
    EXPECT_EQ(stav(kKodSoucty), QStringLiteral("vytvoreno 1001-1002 2010"));
    // Nothing flushed: the sums source still holds its twenty rows and wrote none; the monthly
    // source wrote its 20 x 3 rows as it went. Both stay in creation once released.
    ASSERT_NE(m_soucty, nullptr);
    EXPECT_EQ(m_soucty->Drzeno(), 20u);
    EXPECT_EQ(m_sestavy.m_zruseno, 1);
    b->ReleaseZdroje();
    EXPECT_EQ(m_sestavy.m_zruseno, 0);
    EXPECT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 60);
    EXPECT_EQ(pocet("ZSEST_PREHL_SOCP", kKodSoucty), 0);
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("rozpracovano"));
    EXPECT_EQ(stav(kKodSoucty), QStringLiteral("rozpracovano"));

    // Run again to its end: the full tables once, not on top of the cancelled rows.
    m_prubeh.zpravy.clear();
    m_prubeh.dotazy = 0;
    m_prubeh.zrusitPri = 0;
    ASSERT_TRUE(m_stav->SetObdobi(CAoObdobi(3, 2010)));
    auto c = beh();
    c->PrepareRun(c->GetPosledniObdobi(), 1, 1, 1, 1, 0);
    c->ReleaseZdroje();
    EXPECT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 150);
    EXPECT_EQ(pocet("ZSEST_PREHL_SOCP", kKodSoucty), 50);
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
}

// A run's rows replace the earlier run's together: while the fifty employees are worked on in
// blocks of ten, another connection sees the earlier run's rows of the first employee alone
// (3 months) and its created state, and the new 50 x 3 rows once the run's sources are
// released.
TEST_F(DukazBehTest, TheRowsReplaceTheEarlierRunsRowsWhenTheRunEnds)
{
    {
        auto b = beh();
        b->SetPracovnik(m_ids.front());
        b->RunForPracovnik(m_ids.front(), 1, 1, 1, 1);
        b->ReleaseZdroje();
    }
    ASSERT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 3);
    const QString drivejsi = stav(kKodMesice);
    ASSERT_EQ(drivejsi, QStringLiteral("vytvoreno 1001-1003 2010"));
    m_settings.davka = 10;
    QList<int> videno;
    QStringList stavy;
    m_prubeh.priZprave = [&](const QString& text) {
        if (text.contains(QStringLiteral("Zaměstnanec"))) {
            videno.append(pocet("ZSEST_PREHL_ZDRP", kKodMesice));
            stavy.append(stav(kKodMesice));
        }
    };
    auto b = beh();
    b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
    b->ReleaseZdroje();
    ASSERT_EQ(videno.size(), 50);
    EXPECT_EQ(videno, QList<int>(50, 3));
    EXPECT_EQ(stavy, QStringList(50, drivejsi));
    EXPECT_EQ(pocet("ZSEST_PREHL_ZDRP", kKodMesice), 150);
    EXPECT_EQ(stav(kKodMesice), QStringLiteral("vytvoreno 1001-1003 2010"));
}

// Reading the employees' rows a block at a time changes how they are read, not what the run
// writes: with blocks of seven (seven of 7 and one of 1 for the 50 employees) both work tables
// hold the same rows, column for column and in the same order, as when every employee's rows
// are read by their own selects, and only the run with blocks has selects answered from them.
TEST_F(DukazBehTest, TheWorkTablesAreTheSameWithAndWithoutReadingAheadByBlocks)
{
    m_settings.davka = 7;
    const auto radky = [this](const char* tabulka) { return radkyTabulky(tabulka); };
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    const auto beh1 = [&](bool bloky) {
        auto b = beh();
        b->m_blokoveCteni = bloky;
        const qint64 pred = databaze.GetServedCount();
        b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
        b->ReleaseZdroje();
        return databaze.GetServedCount() - pred;
    };

    const qint64 bezBloku = beh1(false);
    const QStringList mesicePo = radky("ZSEST_PREHL_ZDRP");
    const QStringList souctyPo = radky("ZSEST_PREHL_SOCP");
    // 50 employees x 3 months; 50 sums.
    ASSERT_EQ(mesicePo.size(), 150);
    ASSERT_EQ(souctyPo.size(), 50);
    const qint64 sBloky = beh1(true);
    EXPECT_EQ(radky("ZSEST_PREHL_ZDRP"), mesicePo);
    EXPECT_EQ(radky("ZSEST_PREHL_SOCP"), souctyPo);
    // Without blocks nothing is answered ahead; with them at least one select per employee and
    // month is (50 x 3).
    EXPECT_EQ(bezBloku, 0);
    EXPECT_GE(sBloky, 150);
    EXPECT_EQ(mesice(10), QStringLiteral("1/2010:21000 2/2010:22000 3/2010:22000"));
}

// The clerk picks the year 2010, or its first quarter, of the offered periods.
class VolbaPrvnihoCtvrtleti : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>& obdobi) override
    {
        for (const qint32 klic : {2010, 2010 * 65536 + 1})
            if (obdobi.count(klic))
                return klic;
        return 0;
    }
};

// The yearly and the quarterly confirmations of the incomes for state social support read each
// employee narrowed (his personal data, relations, stored incomes and the department of the
// period's last month): they write the rows, column for column, that the run opening every
// employee in full writes. The period is January-February 2010 (the current month is March),
// whose last month keeps the department "Výroba" also of the employees who are moved to
// another one in March.
TEST_F(DukazBehTest, TheStateSupportIncomesAreTheSameReadNarrowedAndInFull)
{
    sql("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id], "
        "[prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 6, 'Sklad', 7, 0, 0, 0, 0)");
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    // Each employee's stored incomes of December 2009 (another year) and of January and
    // February 2010, entered through the engine; employee 50 has none. Employees 1-3 move to
    // the other department in March.
    for (int n = 1; n <= kPracovniku; ++n) {
        ASSERT_EQ(stroj.OpenPracovnik(m_ids[n - 1]), 0) << n;
        if (n < kPracovniku) {
            stroj.m_prijmySSP.push_back(CAoPrijmySSPS(CAoObdobi(12, 2009), 0, 9999, 0, 0));
            stroj.m_prijmySSP.push_back(
                CAoPrijmySSPS(CAoObdobi(1, 2010), 0, 15000 + n, 0, n == 4 ? 50 : 0));
            stroj.m_prijmySSP.push_back(
                CAoPrijmySSPS(CAoObdobi(2, 2010), 0, 16000 + n, n % 7 == 0 ? 100 : 0, 0));
        }
        if (n <= 3) {
            ASSERT_TRUE(stroj.m_mesic.SetZarazeniUtvar(6, 0, {})) << n;
        }
        // The personal data a confirmation prints beyond the name, and a relation that ends
        // within the period.
        if (n == 5) {
            stroj.m_pracovnik.titul_pred = QStringLiteral("Ing.");
            stroj.m_pracovnik.titul_za = QStringLiteral("Ph.D.");
            stroj.m_pracovnik.rodne_prijmeni = QStringLiteral("Starý");
            stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
            stroj.m_pracovnik.nema_rodcis = 0;
        }
        if (n == 6)
            stroj.m_pomery.front().prackon = InitDatum(2010, 2, 15);
        ASSERT_TRUE(stroj.SavePracovnik()) << n;
        stroj.ClosePracovnik();
    }
    constexpr quint16 kLstRok = 24;
    constexpr quint16 kLstCtvrtleti = 25;
    for (const auto& [lst, data] : {std::pair{kLstRok, CBoZdrojPrijmySSP::kKodData},
                                    std::pair{kLstCtvrtleti, CBoZdrojPrijmySSPctvrt::kKodData}}) {
        CDaoVestavenaSestava sestava;
        sestava.kod_data = data;
        sestava.druh = 2;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {7}, lst, sestava);
        m_stav->CommitTrans();
    }
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    VolbaPrvnihoCtvrtleti volba;
    RegisterZdrojePrijmySSP(m_tovarna, &volba);
    CBoMzdyStroj* otevreny = nullptr;
    const auto potvrzeni = [&](bool zuzene) {
        CZulpasZdrojeSestav b(*m_stav, &m_sestavy, *m_stroj);
        b.SetTovarna(m_tovarna);
        b.SetPrubeh(&m_prubeh);
        b.m_zuzeneCteni = zuzene;
        b.AddZdroj(kLstRok);
        b.AddZdroj(kLstCtvrtleti);
        m_prubeh.priZprave = [&](const QString&) {
            if (stroj.IsOtevren() && stroj.IsZuzeneOtevreni() != zuzene)
                otevreny = &stroj;
        };
        b.PrepareRun(b.GetPosledniObdobi(), 1, 1, 1, 1, 0);
        b.ReleaseZdroje();
        m_prubeh.priZprave = nullptr;
        return radkyTabulky("ZSEST_PRIJEM_SSP");
    };
    const QStringList cele = potvrzeni(false);
    const QStringList zuzene = potvrzeni(true);
    EXPECT_EQ(otevreny, nullptr) << "an employee was not opened as the run asked";
    EXPECT_EQ(zuzene, cele);
    // A row per employee and confirmation.
    ASSERT_EQ(cele.size(), 2 * (kPracovniku - 1));
    // Employee n's incomes of January and February: 15 000 + n + 16 000 + n; the relation of
    // 2005 without an end gives the whole period, 1 January to 28 February.
    const auto radek = [this](quint16 lst, int n) {
        return value(QStringLiteral("SELECT ctvrtleti || '|' || prijem_cistmes || '|' || "
                                    "dnp_pohyblive || '|' || nahrzp || '|' || utvar_nazev || '|' "
                                    "|| pomer_text FROM ZSEST_PRIJEM_SSP WHERE kod_lst=%1 AND "
                                    "pracovnik_id=%2")
                         .arg(lst)
                         .arg(m_ids[std::size_t(n - 1)]))
            .toString();
    };
    const QString interval = QStringLiteral("\n 1. 1.2010\t28. 2.2010\t\n 1. 1.2010\n28. 2.2010");
    EXPECT_EQ(radek(kLstRok, 1), QStringLiteral("0|31002|0|0|Výroba|") + interval);
    EXPECT_EQ(radek(kLstCtvrtleti, 4), QStringLiteral("1|31008|0|50|Výroba|") + interval);
    EXPECT_EQ(radek(kLstRok, 7), QStringLiteral("0|31014|100|0|Výroba|") + interval);
    // Employee 6's relation ends on 15 February, in the quarter of the incomes: the interval
    // ends with it in both.
    const QString doUnora = QStringLiteral("\n 1. 1.2010\t15. 2.2010\t\n 1. 1.2010\n15. 2.2010");
    EXPECT_EQ(radek(kLstRok, 6), QStringLiteral("0|31012|0|0|Výroba|") + doUnora);
    EXPECT_EQ(radek(kLstCtvrtleti, 6), QStringLiteral("1|31012|0|0|Výroba|") + doUnora);
    // Employee 5: the titles joined by ", " after the name, and by "," in the identity lines
    // with the birth surname and the birth number in its text form.
    EXPECT_EQ(value(QStringLiteral("SELECT uplne_jmeno || '|' || texty FROM ZSEST_PRIJEM_SSP "
                                   "WHERE kod_lst=%1 AND pracovnik_id=%2")
                        .arg(kLstRok)
                        .arg(m_ids[4]))
                  .toString(),
              QStringLiteral("Zaměstnanec 05 Jan Ing., Ph.D.|Zaměstnanec 05\nJan\nIng.,Ph.D.\n"
                             "Starý\n800101/1234\n"));
    EXPECT_EQ(radek(kLstRok, kPracovniku), QString());
    // 49 x 31 000 + 2 x (1 + ... + 49) = 1 519 000 + 2 450.
    EXPECT_EQ(value(QStringLiteral("SELECT sum(prijem_cistmes) FROM ZSEST_PRIJEM_SSP WHERE "
                                   "kod_lst=%1")
                        .arg(kLstRok))
                  .toLongLong(),
              1521450);
    EXPECT_FALSE(stroj.IsOtevren());
}

} // namespace
