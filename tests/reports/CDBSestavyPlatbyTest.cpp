#include "reports/stores/CDBSestavyPlatby.h"

#include "SestavyFirmyFixture.h"
#include "common/UserPrompt.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/CNotSupportedException.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <map>
#include <vector>

namespace {

class RecordingPrompter : public CUserPrompter
{
public:
    bool AskYesNo(const QString&) override { return false; }
    void ShowError(const QString& text, const QString&) override { errors.append(text); }

    QStringList errors;
};

// Firm 1, report user 7, and a payment run begun; no employee open in the engine.
class PlatbyTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_platby.BeginPlatby();
        CUserPrompter::Install(&m_prompter);
    }

    void TearDown() override
    {
        CUserPrompter::Install(nullptr);
        SestavyFirmyTest::TearDown();
    }

    // A payment to the order key of an empty item: CZK, no medium, priority 0, no due date,
    // no debited account.
    static CAoPlatbaRadek platba(const QString& jmeno, qint32 castka, quint8 zpusob = 100,
                                 qint32 kod = 5010)
    {
        CAoPlatbaRadek p;
        p.uplne_jmeno = jmeno;
        p.castka = castka;
        p.zpusob = zpusob;
        p.kod = kod;
        return p;
    }

    void zapis(CAoPlatbaRadek p) { m_platby.InsertPlatba(p); }

    // The values of a column of the report user's rows, in the given order, joined by ",".
    QString sloupec(const QString& vyraz, const QString& poradi = QStringLiteral("uplne_jmeno"))
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT ") + vyraz +
                               QStringLiteral(" AS v FROM ZSEST_PLATBY_CR WHERE ") +
                               m_sestavy.GetUzivFiltr() + QStringLiteral(" ORDER BY ") + poradi));
        QStringList hodnoty;
        for (; !rs.IsEOF(); rs.MoveNext())
            hodnoty << rs.GetFieldValue(QStringLiteral("v")).toString();
        return hodnoty.join(u',');
    }

    RecordingPrompter m_prompter;
    CDBSestavy m_sestavy;
    CDBSestavyPlatby m_platby{m_sestavy};
};

} // namespace

TEST_F(PlatbyTest, TheSkipRuleKeepsCashDeductionsWithoutAnAmountOnly)
{
    // (name, amount, fee, code, way): written when the amount is positive or a fee is there;
    // otherwise only for a code of the group 5xxx paid by way 0.
    struct Pripad
    {
        const char* jmeno;
        qint32 castka;
        qint32 poplatky;
        qint32 kod;
        quint8 zpusob;
    };
    const Pripad pripady[] = {
        {"a nula 5099 hotove", 0, 0, 5099, 0}, // kept
        {"b nula 5099 ucet", 0, 0, 5099, 1},   // dropped: not cash
        {"c zaporna 1000", -10, 0, 1000, 0},   // dropped: group 1
        {"d zaporna 5001", -10, 0, 5001, 0},   // kept
        {"e jen poplatek", 0, 300, 1001, 100}, // kept: the fee
        {"f kladna 1000", 500, 0, 1000, 1},    // kept
    };
    for (const Pripad& p : pripady) {
        CAoPlatbaRadek r = platba(QString::fromLatin1(p.jmeno), p.castka, p.zpusob, p.kod);
        r.poplatky = p.poplatky;
        zapis(r);
    }
    EXPECT_EQ(sloupec(QStringLiteral("uplne_jmeno")),
              QStringLiteral("a nula 5099 hotove,d zaporna 5001,e jen poplatek,f kladna 1000"));
}

TEST_F(PlatbyTest, WaysOfPaymentAreStoredAsTheirMethod)
{
    // way -> stored method: 1, 2, 4, 6 pay in cash or by the employee's own order (1); 100 a
    // collecting transfer; every other way 0.
    const std::pair<quint8, quint8> pripady[] = {{0, 0}, {1, 1}, {2, 1},  {4, 1},     {6, 1},
                                                 {7, 0}, {8, 0}, {99, 0}, {100, 100}, {101, 0}};
    int i = 0;
    for (const auto& [zpusob, ulozeny] : pripady) {
        zapis(platba(QStringLiteral("p%1").arg(i++, 2, 10, QLatin1Char('0')), 100, zpusob));
        Q_UNUSED(ulozeny);
    }
    EXPECT_EQ(sloupec(QStringLiteral("zpusob")), QStringLiteral("0,1,1,1,1,0,0,0,100,0"));
}

TEST_F(PlatbyTest, AnAccountTransferIsStoredWhenItsConnectionPassesTheCheck)
{
    // 2000145399: weights 6,3,7,9,10,5,8,4,2,1 give 12+0+0+0+10+20+40+12+18+9 = 121 = 11 x 11.
    CAoPlatbaRadek p = platba(QStringLiteral("Novák"), 1500, 3);
    p.c_ucet = QStringLiteral("2000145399");
    p.c_bankakod = QStringLiteral("100");
    p.pobocka.clear();
    zapis(p);
    EXPECT_EQ(sloupec(QStringLiteral("zpusob")), QStringLiteral("2"));
    // The branch of a payment without one is four blanks; the bank code is kept as given.
    EXPECT_EQ(sloupec(QStringLiteral("'[' || pobocka || ']' || c_bankakod")),
              QStringLiteral("[    ]100"));
    EXPECT_TRUE(m_prompter.errors.isEmpty());
}

TEST_F(PlatbyTest, AFailingConnectionEndsTheRunAndKeepsTheRowsBefore)
{
    zapis(platba(QStringLiteral("A první"), 100));
    CAoPlatbaRadek p = platba(QStringLiteral("B bez účtu"), 200, 5);
    p.c_bankakod = QStringLiteral("1");
    p.c_zadany_ucet = QStringLiteral("??");
    EXPECT_THROW(m_platby.InsertPlatba(p), CNotSupportedException);
    ASSERT_EQ(m_prompter.errors.size(), 1);
    const QString& text = m_prompter.errors.front();
    // The bank code is shown padded to four digits after the name.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nJméno pracovníka:B bez účtu\nBanka:0001"
                                             "\nZadané číslo účtu:??\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("\"\n\nZpracování bude ukončeno, prosím opravte chybné údaje\n")));
    EXPECT_EQ(sloupec(QStringLiteral("uplne_jmeno")), QStringLiteral("A první"));
}

TEST_F(PlatbyTest, ProvisionalPositionsAreRenumberedInTheOrderOfMethodCurrencyAndCode)
{
    zapis(platba(QStringLiteral("Xaver"), 100, 1, 5000));
    zapis(platba(QStringLiteral("Yvona"), 100, 0, 5099));
    zapis(platba(QStringLiteral("Zdeněk"), 100, 0, 1000));
    EXPECT_EQ(sloupec(QStringLiteral("poz_vse")), QStringLiteral("-1,-2,-3"));
    m_platby.FinishPlatby(10, 0);
    // Method 0 before 1, then code: 1000 (Zdeněk), 5099 (Yvona), then method 1 (Xaver).
    EXPECT_EQ(sloupec(QStringLiteral("poz_vse")), QStringLiteral("3,2,1"));
    // Cash rows are in neither the control list nor a collective payment order.
    EXPECT_EQ(sloupec(QStringLiteral("poz_kontr_sez || '/' || poz_prikazy || '/' || "
                                     "group_hprikazy")),
              QStringLiteral("0/0/0,0/0/0,0/0/0"));
}

TEST_F(PlatbyTest, TwelveOrderRowsWithTenItemsAtMostMakeTwoOrders)
{
    // The rows have the key of an empty item; the first still opens order 1.
    for (int i = 1; i <= 12; ++i)
        zapis(platba(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 100));
    // A row of a collecting medium stays out of the orders.
    CAoPlatbaRadek sberna = platba(QStringLiteral("Q sberna"), 100);
    sberna.sbmedium = 4;
    zapis(sberna);
    m_platby.FinishPlatby(10, 0);
    EXPECT_EQ(sloupec(QStringLiteral("group_hprikazy")),
              QStringLiteral("1,1,1,1,1,1,1,1,1,1,2,2,0"));
    EXPECT_EQ(sloupec(QStringLiteral("poz_prikazy")),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,0"));
    EXPECT_EQ(sloupec(QStringLiteral("poz_kontr_sez")),
              QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,0"));
}

TEST_F(PlatbyTest, AnOrderEndsBeforeItsAmountWouldPassTheMaximum)
{
    // Same key, 600 + 500 = 1100 > 1000: the second row starts order 2. The fee sum of way-100
    // rows counts in whole crowns (250 hundredths: 2 crowns).
    zapis(platba(QStringLiteral("A"), 600));
    zapis(platba(QStringLiteral("B"), 500));
    CAoPlatbaRadek s = platba(QStringLiteral("C"), 398);
    s.poplatky = 250;
    zapis(s);                                // 500 + 398 + 2 = 900: stays in order 2
    zapis(platba(QStringLiteral("D"), 101)); // 500 + 398 + 101 + 2 = 1001 > 1000: order 3
    // Another currency: a new key, and one row of 5000 stays alone in its order.
    CAoPlatbaRadek eur = platba(QStringLiteral("E"), 5000);
    eur.mena = QStringLiteral("EUR");
    zapis(eur);
    m_platby.FinishPlatby(10, 1000);
    EXPECT_EQ(sloupec(QStringLiteral("group_hprikazy")), QStringLiteral("1,2,2,3,4"));
}

TEST_F(PlatbyTest, RangesMediaAndBranchesReadTheNumberedRows)
{
    // 25 way-100 rows of collecting medium 0, names P01..P25 in the order of all payments.
    for (int i = 1; i <= 25; ++i) {
        CAoPlatbaRadek p = platba(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 10 * i);
        p.bkmedium = 3;
        p.priorita = 2;
        zapis(p);
    }
    // Two branches of collecting medium 5 (so in no order), one with an apostrophe, which goes
    // to the database as a bound value.
    CAoPlatbaRadek a = platba(QStringLiteral("S1"), 10);
    a.sbmedium = 5;
    zapis(a);
    CAoPlatbaRadek b = platba(QStringLiteral("S2"), 20);
    b.sbmedium = 5;
    b.pobocka = QStringLiteral("O'Brien");
    zapis(b);
    m_platby.FinishPlatby(10, 0);

    std::map<qint32, CAoPlatbaRadek> rozsah;
    m_platby.OpenPlatbyRozsah(11, 20, QStringLiteral("poz_vse"));
    m_platby.ReadPlatbyRozsah(rozsah, QStringLiteral("poz_vse"));
    m_platby.ClosePlatbyRozsah();
    ASSERT_EQ(rozsah.size(), 10u);
    EXPECT_EQ(rozsah.begin()->first, 11);
    EXPECT_EQ(rozsah.begin()->second.uplne_jmeno, QStringLiteral("P11"));
    EXPECT_EQ(rozsah.rbegin()->first, 20);

    // The third collective order (rows 21..25) keyed by order position.
    std::map<qint32, CAoPlatbaRadek> prikaz;
    m_platby.OpenPlatbyRozsah(3, 3, QStringLiteral("group_hprikazy"));
    m_platby.ReadPlatbyRozsah(prikaz, QStringLiteral("poz_prikazy"));
    m_platby.ClosePlatbyRozsah();
    ASSERT_EQ(prikaz.size(), 5u);
    EXPECT_EQ(prikaz.begin()->first, 21);
    EXPECT_EQ(prikaz.begin()->second.cislo_prikazu, 3);

    // The cursor of payment medium 3 in order position; priority and employee stay.
    m_platby.OpenPlatbyPlMedium(3);
    CAoPlatbaRadek r;
    r.priorita = 9;
    r.pracovnik_id = 44;
    ASSERT_TRUE(m_platby.ReadPlatbaDalsi(r));
    EXPECT_EQ(r.uplne_jmeno, QStringLiteral("P01"));
    EXPECT_EQ(r.zpusob, 100);
    EXPECT_EQ(r.poz_prikazy, 1);
    EXPECT_EQ(r.priorita, 9);
    EXPECT_EQ(r.pracovnik_id, 44);
    int pocet = 1;
    while (m_platby.ReadPlatbaDalsi(r))
        ++pocet;
    m_platby.ClosePlatbyCursor();
    EXPECT_EQ(pocet, 25);

    QStringList pobocky;
    m_platby.ListPlatbyPobocky(5, pobocky);
    pobocky.sort();
    EXPECT_EQ(pobocky, (QStringList{QStringLiteral("    "), QStringLiteral("O'Brien")}));
    m_platby.OpenPlatbyPobocka(5, QStringLiteral("O'Brien"));
    ASSERT_TRUE(m_platby.ReadPlatbaDalsi(r));
    EXPECT_EQ(r.uplne_jmeno, QStringLiteral("S2"));
    EXPECT_FALSE(m_platby.ReadPlatbaDalsi(r));
    m_platby.ClosePlatbyCursor();
}

TEST_F(PlatbyTest, OrdersAndGroupsAddUpTheirRows)
{
    // Three way-100 rows of one key with fees 100 each, one way-1 row with a fee that does not
    // count, two of another key (priority 1).
    for (int i = 1; i <= 3; ++i) {
        CAoPlatbaRadek p = platba(QStringLiteral("A%1").arg(i), 1000 * i);
        p.poplatky = 100;
        zapis(p);
    }
    CAoPlatbaRadek hotove = platba(QStringLiteral("H"), 70, 1, 5099);
    hotove.poplatky = 300;
    zapis(hotove);
    for (int i = 1; i <= 2; ++i) {
        CAoPlatbaRadek p = platba(QStringLiteral("B%1").arg(i), 10);
        p.priorita = 1;
        zapis(p);
    }
    m_platby.FinishPlatby(10, 0);

    // Orders by their smallest control-list position: priority 0 first.
    m_platby.OpenPlatbyPrikazy(QStringLiteral("poz_kontr_sez"),
                               CDaoSqlText("sbmedium=0 AND (zpusob=2 OR zpusob=100)"));
    CAoPlatbaRadek prikaz;
    qint32 pocet = 0;
    ASSERT_TRUE(m_platby.ReadPlatbyPrikaz(prikaz, pocet));
    EXPECT_EQ(pocet, 3);
    EXPECT_EQ(prikaz.castka, 6000); // 1000 + 2000 + 3000
    EXPECT_EQ(prikaz.poplatky, 300);
    EXPECT_EQ(prikaz.poradi, 1);
    // The key's empty debit prefix is stored as NULL and found by the sum of the order.
    EXPECT_EQ(m_platby.SumPlatbyPrikaz(prikaz), std::make_pair(6000, 300));
    ASSERT_TRUE(m_platby.ReadPlatbyPrikaz(prikaz, pocet));
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(prikaz.priorita, 1);
    EXPECT_FALSE(m_platby.ReadPlatbyPrikaz(prikaz, pocet));
    m_platby.CloseSouhrn();

    std::vector<CAoPlatbaSkupina> druhy;
    m_platby.ListPlatbyDruhy(druhy);
    ASSERT_EQ(druhy.size(), 2u);
    for (const CAoPlatbaSkupina& s : druhy) {
        if (s.zpusob == 1) {
            // Way 1: the fee sum stays out of the amount.
            EXPECT_EQ(s.GetCastka(), std::make_pair(70, 0));
        } else {
            EXPECT_EQ(s.pocet, 5);
            EXPECT_EQ(s.GetCastka(), std::make_pair(6020, 300));
        }
    }
}

TEST(CAoPlatbaRadekTest, TheFeeBelongsToTheAmountOnlyForWay100)
{
    CAoPlatbaRadek p;
    p.castka = 12;
    p.poplatky = 345;
    p.zpusob = 100;
    EXPECT_EQ(p.GetCastka(), std::make_pair(12, 345));
    EXPECT_DOUBLE_EQ(p.GetCastkaHal(), 1545.0); // 12 x 100 + 345
    p.zpusob = 2;
    EXPECT_EQ(p.GetCastka(), std::make_pair(12, 0));
    EXPECT_DOUBLE_EQ(p.GetCastkaHal(), 1200.0);
}

TEST_F(PlatbyTest, TheOpenEmployeeGivesItsIdsAndRegistrationNumber)
{
    // The engine's open employee: a stored employee with its numbers in the master record.
    const qint32 id = otevritPrazdnehoPracovnika();
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    stroj.m_otevren = true;
    stroj.m_pracovnik.osobni_cislo = QStringLiteral("OS-1");
    stroj.m_pracovnik.evid_cislo = QStringLiteral("EV-9");
    stroj.m_pracovnik.rodne_cislo = QStringLiteral("8001011234");
    // An item without a registration number takes the employee's; one with its own keeps it.
    CAoPlatbaRadek bez = platba(QStringLiteral("A"), 100);
    zapis(bez);
    CAoPlatbaRadek vlastni = platba(QStringLiteral("B"), 100);
    vlastni.evid_cislo = QStringLiteral("VLASTNI");
    zapis(vlastni);
    stroj.m_otevren = false;
    stroj.m_pracovnikId = 0;
    // Without an open employee: id 0 and no employee texts.
    zapis(platba(QStringLiteral("C"), 100));
    EXPECT_EQ(sloupec(QStringLiteral("pracovnik_id")), QStringLiteral("%1,%1,0").arg(id));
    EXPECT_EQ(sloupec(QStringLiteral("evid_cislo")), QStringLiteral("EV-9,VLASTNI,"));
    EXPECT_EQ(sloupec(QStringLiteral("osobni_cislo")), QStringLiteral("OS-1,OS-1,"));
    EXPECT_EQ(sloupec(QStringLiteral("substr(rodne_cislo, 1, 6)")),
              QStringLiteral("800101,800101,"));
}

TEST_F(PlatbyTest, TheSumOfAnOrderMatchesItsDueDateAndDebitedAccount)
{
    // Two rows due on 15 February 2010 from account 19/123, one due then from another prefix,
    // one without a due date.
    const auto zapisSplatnou = [this](const char* jmeno, qint32 castka, bool splatna,
                                      const char* predcisli) {
        CAoPlatbaRadek p = platba(QString::fromLatin1(jmeno), castka);
        if (splatna)
            p.splatnost = COleDateTime(2010, 2, 15, 13, 30, 0); // the time of day is dropped
        p.d_pred = QString::fromLatin1(predcisli);
        p.d_ucet = QStringLiteral("123");
        zapis(p);
    };
    zapisSplatnou("A", 100, true, "19");
    zapisSplatnou("B", 200, true, "19");
    zapisSplatnou("C", 400, true, "");
    zapisSplatnou("D", 800, false, "19");
    m_platby.FinishPlatby(10, 0);
    CAoPlatbaRadek klic;
    klic.splatnost = COleDateTime(2010, 2, 15, 0, 0, 0);
    klic.d_pred = QStringLiteral("19");
    klic.d_ucet = QStringLiteral("123");
    EXPECT_EQ(m_platby.SumPlatbyPrikaz(klic).first, 300);
    klic.d_pred.clear();
    EXPECT_EQ(m_platby.SumPlatbyPrikaz(klic).first, 400);
    klic.d_pred = QStringLiteral("19");
    klic.splatnost = InitDatumNull();
    EXPECT_EQ(m_platby.SumPlatbyPrikaz(klic).first, 800);
    EXPECT_EQ(sloupec(QStringLiteral("splatnost")),
              QStringLiteral("2010-02-15,2010-02-15,2010-02-15,"));
}
