// The payout list, the advances list and the receipt list of pay slips filled by a report run
// from months that the payroll engine computed and stored.

#include "VyplatniceFixture.h"
#include "common/CAoFiltrMedia.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestVyplListSez.h"
#include "reports/CBoSestVyplListina.h"
#include "reports/CBoZdrojZalohy.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The firm's four employees of March 2010 (amounts in crowns, see the fixture):
// - Adámková: 20 000, net 15 850 paid in cash;
// - Bartoš: 30 000, net 22 740; 2 000 of it as a payout in cash (5098) although its method
//   names the bank, the remaining 20 740 to his bank account;
// - Černý: 20 000 in cash, a regular advance of 5 000 and an extraordinary one of 1 000 (15
//   March), both in cash: 15 850 - 5 000 - 1 000 = 9 850 paid on the settlement;
// - Dvořák: 20 000 to his permanent address, his month carries the payout flag; a regular
//   advance of 2 000 in cash: 15 850 - 2 000 = 13 850.
class CBoZdrojVyplListinaTest : public VyplatniceFixture
{
protected:
    // The month's pay-out dates first (with or without the advances' date, which decides
    // whether the month counts its regular advances as paid), then the employees.
    void firma(bool zalohyVyplaceny = true)
    {
        datumyVyplat(zalohyVyplaceny);
        zamestnanec({"Adámková", "Eva", "101", 20000, 0});
        zamestnanec({"Bartoš", "Jan", "102", 30000, 3, false, 0, 0, 0, 2000, 3});
        zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
        zamestnanec({"Dvořák", "Karel", "104", 20000, 1, true, 2000, 0});
    }

    // Each row of the list as "personal number name amount date".
    QStringList listina(qint16 kod)
    {
        QStringList texty;
        CDBSestavyVyplListiny(m_sestavy).LoadVyplListiny(texty, kod);
        QStringList radky;
        for (const QString& t : texty) {
            const QStringList r = t.split(u'\n');
            radky.append(r[2] + u' ' + r[3] + u' ' + r[5] + u' ' + r[6]);
        }
        return radky;
    }
};

TEST_F(CBoZdrojVyplListinaTest, PayoutListTakesTheMethodsItsParametersChoose)
{
    firma();
    // The built-in parameters (the highest banknote alone) list cash payouts only; the
    // settlement is paid on 12 April.
    definice(16, 12, QStringLiteral("5000"));
    spustit({16});
    EXPECT_EQ(listina(16), QStringList({
                               "101 Adámková Eva 15850 12. 4.2010",
                               "102 Bartoš Jan 2000 12. 4.2010",
                               "103 Černý Petr 9850 12. 4.2010",
                           }));
    // The extraordinary advance with its own date.
    EXPECT_EQ(listina(21), QStringList({"103 Černý Petr 1000 15. 3.2010"}));

    // Every method chosen: the bank and address payouts join; the run replaced the rows. An
    // employee's rows follow the order of his deductions, by code.
    definice(16, 12, QStringLiteral("5000\n1\n1\n1"));
    spustit({16});
    EXPECT_EQ(listina(16), QStringList({
                               "101 Adámková Eva 15850 12. 4.2010",
                               "102 Bartoš Jan 2000 12. 4.2010",
                               "102 Bartoš Jan 20740 12. 4.2010",
                               "103 Černý Petr 9850 12. 4.2010",
                               "104 Dvořák Karel 13850 12. 4.2010",
                           }));
    EXPECT_EQ(listina(21).size(), 1);

    // Nothing chosen: neither list keeps a row of the runs before.
    definice(16, 12, QStringLiteral("5000\n0\n0\n0"));
    spustit({16});
    EXPECT_TRUE(listina(16).isEmpty());
    EXPECT_TRUE(listina(21).isEmpty());
}

TEST_F(CBoZdrojVyplListinaTest, PayoutFlagLeavesTheEmployeeOutOfThePayoutListOnly)
{
    firma();
    definice(16, 12, QStringLiteral("5000\n1\n1\n1"));
    definice(20, 16, QStringLiteral("5000"));
    // The run of the employees without the payout flag.
    spustit({16, 20}, 0, 1);
    for (const QString& r : listina(16))
        EXPECT_FALSE(r.contains(QStringLiteral("Dvořák"))) << r.toStdString();
    EXPECT_EQ(listina(20), QStringList({
                               "103 Černý Petr 5000 25. 3.2010",
                               "104 Dvořák Karel 2000 25. 3.2010",
                           }));
    // And the run of the flagged ones.
    spustit({16}, 1, 0);
    EXPECT_EQ(listina(16), QStringList({"104 Dvořák Karel 13850 12. 4.2010"}));
}

TEST_F(CBoZdrojVyplListinaTest, AdvancesBeforeTheirPayoutDateShowTheEnteredAmount)
{
    // No advance payout date yet: the entered amounts, without a date.
    firma(false);
    definice(20, 16, QStringLiteral("5000"));
    spustit({20});
    EXPECT_EQ(listina(20), QStringList({"103 Černý Petr 5000 ", "104 Dvořák Karel 2000 "}));

    // The entered amount is kept in hundredths and shown in crowns, halves away from zero.
    struct Pripad
    {
        qint32 hodnota;
        qint32 sazba;
        bool datum;
        qint32 koruny;
    };
    for (const Pripad& p : {Pripad{0, 123456, false, 1235}, Pripad{0, 123449, false, 1234},
                            Pripad{0, -123450, false, -1235}, Pripad{777, 123456, true, 777}}) {
        CBoSrazkaS zaloha;
        zaloha.hodnota = p.hodnota;
        zaloha.sazba = p.sazba;
        EXPECT_EQ(CBoZdrojZalohy::CastkaZalohy(zaloha, p.datum), p.koruny) << p.sazba;
    }
}

TEST_F(CBoZdrojVyplListinaTest, ReceiptListMarksEmployeesByTheMethodOfTheirPayout)
{
    firma();
    struct Pripad
    {
        const char* parametry;
        QStringList radky;
    };
    const QStringList vsichni = {"101 Adámková Eva 1 ", "102 Bartoš Jan 1 ", "103 Černý Petr 1 ",
                                 "104 Dvořák Karel 1 "};
    const std::vector<Pripad> pripady = {
        // An empty parameter text chooses every method.
        {"", vsichni},
        {"5000\n0\n0\n0", {}},
        {"5000\n0\n1\n0", {"104 Dvořák Karel 1 "}},
        {"5000\n0\n0\n1", {"102 Bartoš Jan 1 "}},
        {"5000\n1\n0\n0", {"101 Adámková Eva 1 ", "103 Černý Petr 1 "}},
    };
    for (const Pripad& p : pripady) {
        definice(33, 26, QString::fromUtf8(p.parametry));
        spustit({33});
        EXPECT_EQ(listina(33), p.radky) << p.parametry;
    }
}

TEST_F(CBoZdrojVyplListinaTest, RowsKeepTheSortGroupAndTheMethodText)
{
    firma();
    definice(16, 12, QStringLiteral("5000"));
    spustit({16});
    QStringList texty;
    CDBSestavyVyplListiny(m_sestavy).LoadVyplListiny(texty, 16);
    ASSERT_EQ(texty.size(), 3);
    // Department 5 "Výroba" by the sort choice 1, no second group, no currency; the way of
    // transfer the sources write, 0.
    EXPECT_EQ(texty[0], QStringLiteral("5\n\n101\nAdámková Eva\nnezadán způsob převodu\n15850\n"
                                       "12. 4.2010\nVýroba\n\n\n"));
}

} // namespace

namespace {

// The texts of a page's text elements in their order.
QStringList textyStrany(const CBoSestava& sestava, std::size_t strana)
{
    QStringList texty;
    for (const CAoSestPrvek& p : sestava.Definice().GetStrana(strana).Prvky())
        if (p.Kind() == -1 || p.Kind() == -2 || p.Kind() == -3)
            texty << p.Text();
    return texty;
}

// The printed payout list of the cash payouts: the department's rows, its signatures and its
// count of banknotes and coins on page 1, the count for the whole list on page 2. Each amount
// is counted on its own: 15 850 = 3 x 5000 + 500 + 200 + 100 + 50; 2 000 = 2000; 9 850 = 5000
// + 2 x 2000 + 500 + 200 + 100 + 50; together 4 x 5000, 3 x 2000, 2 x 500, 2 x 200, 2 x 100
// and 2 x 50, 27 700.
TEST_F(CBoZdrojVyplListinaTest, PrintedListCountsTheDenominationsOfEachGroup)
{
    firma();
    definice(16, 12, QStringLiteral("5000"));
    spustit({16});
    CAoSestParam param;
    param.lst_param = QStringLiteral("5000");
    param.tridit = 1;
    CBoSestVyplListina listina(16, &m_sestavy, param);
    EXPECT_EQ(listina.PreparePages(1), 2);
    const QStringList prvni = textyStrany(listina, 0);
    ASSERT_GE(prvni.size(), 10);
    EXPECT_EQ(prvni.mid(0, 7), (QStringList{"Útvar - Výroba", "Útvar - ", "Os.číslo",
                                            "Jméno pracovníka", "Částka", "Podpis ", "101"}));
    EXPECT_EQ(prvni.mid(7, 3), (QStringList{"Adámková Eva", "Výroba", "15 850"}));
    const QStringList pocty = {"4",     "5 000", "20 000", "3",   "2 000", "6 000", "0",
                               "1 000", "0",     "2",      "500", "1 000", "2",     "200",
                               "400",   "2",     "100",    "200", "2",     "50",    "100"};
    const qsizetype vycetka = prvni.indexOf(QStringLiteral("Výčetka platidel"));
    ASSERT_GE(vycetka, 0);
    EXPECT_EQ(prvni.mid(vycetka + 4, pocty.size()), pocty);
    EXPECT_EQ(prvni.mid(prvni.size() - 2), (QStringList{"Souhrn za útvar Výroba", "27 700"}));
    const QStringList druha = textyStrany(listina, 1);
    EXPECT_EQ(druha.mid(druha.size() - 2), (QStringList{"Souhrn za všechny útvary", "27 700"}));
}

// A filter rule of the cash payment media takes its groups out of the count for the whole
// list. The rule names the payout component 5099 by its mnemonic code, not by its
// abbreviation: a rule with the abbreviation matches nothing, so the whole list still counts
// the department's 27 700 (15 850 + 2 000 + 9 850); a rule with the mnemonic code matches
// the department, and the whole list counts 0, while the department's own count stays.
TEST_F(CBoZdrojVyplListinaTest, AFilterRuleOfTheCashMediaLeavesItsGroupsOutOfTheWholeCount)
{
    firma();
    definice(16, 12, QStringLiteral("5000"));
    spustit({16});
    CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    slozky.SetText(5099, QStringLiteral("VYPH"), QStringLiteral("Výplata v hotovosti"),
                   QStringLiteral("Výpl.hot."), u'V');
    const QString mnemo = slozky.GetMnemo(5099).trimmed();
    const QString zkratka = slozky.GetZkratka(5099).trimmed();
    ASSERT_FALSE(mnemo.isEmpty());
    ASSERT_NE(mnemo, zkratka);
    CAoSestParam param;
    param.lst_param = QStringLiteral("5000");
    param.tridit = 1;
    const auto souhrny = [&](const QString& varsymb) {
        CAoFiltrMedia filtr;
        filtr.zpusob = CAoFiltrMedia::kHotove;
        filtr.varsymb = u' ' + varsymb + u' ';
        m_stav->AddTransRef();
        m_data.InsertFiltrMedia(1, filtr);
        m_stav->CommitTrans();
        // The database numbered the filter; the list's loader gives its id.
        std::map<qint32, CAoFiltrMedia> ulozene;
        m_data.LoadAllFiltrMedia(ulozene, false);
        EXPECT_EQ(ulozene.size(), 1u);
        filtr.filtr_id = ulozene.empty() ? 0 : ulozene.begin()->first;
        CBoSestVyplListina listina(16, &m_sestavy, param);
        EXPECT_EQ(listina.PreparePages(1), 2);
        const QStringList prvni = textyStrany(listina, 0);
        const QStringList druha = textyStrany(listina, 1);
        m_stav->AddTransRef();
        m_data.DeleteFiltrMedia(1, filtr);
        m_stav->CommitTrans();
        return prvni.mid(prvni.size() - 2) + druha.mid(druha.size() - 2);
    };
    EXPECT_EQ(souhrny(zkratka), (QStringList{"Souhrn za útvar Výroba", "27 700",
                                             "Souhrn za všechny útvary", "27 700"}));
    EXPECT_EQ(souhrny(mnemo),
              (QStringList{"Souhrn za útvar Výroba", "27 700", "Souhrn za všechny útvary", "0"}));
}

// A month paid wholly to accounts: Bartoš's 22 740 all to his bank (no payout in cash), so the
// list of cash payouts has no row and no page, and it says why; a list with rows gives no
// reason.
TEST_F(CBoZdrojVyplListinaTest, APayoutListWithoutCashSaysWhyItHasNoPage)
{
    datumyVyplat(true);
    zamestnanec({"Bartoš", "Jan", "102", 30000, 3, false, 0, 0, 0, 0, 3});
    definice(16, 12, QStringLiteral("5000"));
    spustit({16});
    ASSERT_TRUE(listina(16).isEmpty());
    CAoSestParam param;
    param.lst_param = QStringLiteral("5000");
    param.tridit = 1;
    CBoSestVyplListina listina(16, &m_sestavy, param);
    EXPECT_EQ(listina.PreparePages(1), 0);
    EXPECT_EQ(listina.GetDuvodBezStran(),
              QStringLiteral("V měsíci není žádná výplata v hotovosti."));

    zamestnanec({"Adámková", "Eva", "101", 20000, 0});
    spustit({16});
    CBoSestVyplListina sHotovosti(16, &m_sestavy, param);
    // The group's page and the count for all groups.
    EXPECT_EQ(sHotovosti.PreparePages(1), 2);
    EXPECT_TRUE(sHotovosti.GetDuvodBezStran().isEmpty());
}

TEST_F(CBoZdrojVyplListinaTest, PrintedReceiptListHasOneLinePerEmployee)
{
    firma();
    definice(33, 26);
    spustit({33});
    CAoSestParam param;
    param.tridit = 1;
    CBoSestVyplListSez seznam(33, &m_sestavy, param);
    EXPECT_EQ(seznam.PreparePages(1), 1);
    EXPECT_EQ(textyStrany(seznam, 0),
              (QStringList{"Útvar - Výroba", "Os.číslo", "Jméno pracovníka", "Podpis ", "101",
                           "Adámková Eva", "Výroba", "102", "Bartoš Jan", "Výroba", "103",
                           "Černý Petr", "Výroba", "104", "Dvořák Karel", "Výroba"}));
}

} // namespace
