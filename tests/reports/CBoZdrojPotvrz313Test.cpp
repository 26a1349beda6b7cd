// The employment certificate's data of a report run over a firm whose March 2010 the program
// computed and stored: which relations are covered, the relation's data, the incapacity
// periods of the last 380 days and the deductions running in the last month.

#include "reports/CBoZdrojPotvrz313.h"

#include "PotvrzeniFixture.h"
#include "common/Datum.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLst313 = 76;

class CBoZdrojPotvrz313Test : public PotvrzeniFixture
{
protected:
    void SetUp() override
    {
        PotvrzeniFixture::SetUp();
        definice(kLst313, CBoZdrojPotvrz313::kKodData);
    }

    struct Certifikat
    {
        CAoPotvrzHlav hlava;
        CAoP313Vedl vedl;
        std::vector<CAoP313Nesch> nesch;
        std::vector<CAoP313Pohl> pohl;
    };

    Certifikat cist(qint32 pracovnik, quint16 pomer = 1)
    {
        Certifikat c;
        m_sestavy.ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, pracovnik, pomer, &c.hlava);
        m_sestavy.ReadP313(CBoZdrojPotvrz313::kKodData, pracovnik, pomer, &c.vedl, c.nesch, c.pohl);
        return c;
    }

    // A second employee whose relation goes on.
    qint32 zustavajici()
    {
        Zamestnanec z;
        z.prijmeni = "Novák";
        z.jmeno = "Jan";
        return zamestnanec(z);
    }
};

} // namespace

TEST_F(CBoZdrojPotvrz313Test, TheLeavingEmployeesCertificateHoldsHisRelationPeriodsAndDeductions)
{
    const qint32 id = odchazejici();
    const qint32 novak = zustavajici();
    spustitPotvrzeni(kLst313, nullptr);

    const Certifikat c = cist(id);
    EXPECT_EQ(c.hlava.pracovnik_id, id);
    EXPECT_EQ(c.hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
    EXPECT_EQ(c.hlava.rodne_cislo, QStringLiteral("7001011234"));
    EXPECT_EQ(c.hlava.zamest_od, InitDatum(2005, 1, 1));
    EXPECT_EQ(c.hlava.zamest_do, InitDatum(2010, 3, 31));

    // An employment ended for a serious breach of duty (1563), named by its function.
    EXPECT_EQ(c.vedl.pomer_id, 1);
    EXPECT_EQ(c.vedl.pomer, 0);
    EXPECT_EQ(c.vedl.ukonceni, 1);
    EXPECT_EQ(c.vedl.zamestnani, QStringLiteral("Soustružník"));

    // The sickness of 1 March to 10 April 2009 (two monthly records joined) began 396 days
    // before 31 March 2010 and is cut to the 380 days ending then: from 17 March, 15 + 10 = 25
    // days. The care for a child is no incapacity; the January sickness ended 440 days before.
    ASSERT_EQ(c.nesch.size(), 1u);
    EXPECT_EQ(c.nesch[0].od, InitDatum(2009, 3, 17));
    EXPECT_EQ(c.nesch[0].doDne, InitDatum(2009, 4, 10));
    EXPECT_EQ(c.nesch[0].pocet_dnu, 25);
    EXPECT_EQ(c.nesch[0].druh, QStringLiteral("Nemoc"));

    // Maintenance in the maintenance table, the loan among the other deductions; the savings
    // paid to his own address and the meals are not the certificate's business. Whole crowns.
    ASSERT_EQ(c.pohl.size(), 2u);
    const CAoP313Pohl& vyzivne = c.pohl[0];
    EXPECT_EQ(vyzivne.tabulka, 0);
    EXPECT_EQ(vyzivne.druh, QStringLiteral("Výživné"));
    EXPECT_EQ(vyzivne.bezne_mesicni, 3000);
    EXPECT_EQ(vyzivne.splatka, 3000);
    EXPECT_EQ(vyzivne.dluzne, 0);
    EXPECT_EQ(vyzivne.celkem, 0);
    EXPECT_EQ(vyzivne.ve_prospech, QStringLiteral("Marie Dvořáková\n"));
    EXPECT_EQ(vyzivne.rozhodnuti, QStringLiteral("Rozsudek OS Praha 12 C 34/2008"));
    EXPECT_EQ(vyzivne.splaceno, 3000); // deducted in March, nothing before
    EXPECT_EQ(vyzivne.srazeno, 0);
    EXPECT_TRUE(vyzivne.poradi.startsWith(QStringLiteral("2010. 3. 1\n")))
        << vyzivne.poradi.toStdString();
    // 5 000 owed, 1 000 deducted in March: 4 000 left; paid in cash, one empty payee line.
    const CAoP313Pohl& pujcka = c.pohl[1];
    EXPECT_EQ(pujcka.tabulka, 1);
    EXPECT_EQ(pujcka.druh, QStringLiteral("Půjčka"));
    EXPECT_EQ(pujcka.splatka, 1000);
    EXPECT_EQ(pujcka.celkem, 4000);
    EXPECT_EQ(pujcka.ve_prospech, QStringLiteral("\n"));
    EXPECT_EQ(pujcka.splaceno, 1000);

    // The employee who stays gets no certificate.
    EXPECT_TRUE(cist(novak).hlava.uplne_jmeno.isEmpty());
    EXPECT_TRUE(cist(novak).pohl.empty());
}

TEST_F(CBoZdrojPotvrz313Test, TheClerksChoiceCoversEveryRelationOrCancelsTheRun)
{
    const qint32 id = odchazejici();
    const qint32 novak = zustavajici();
    VolbyZapListTest volby;
    // Every relation over March 2010.
    volby.m_volby = CAoVolbyZapList{CAoObdobi(3, 2010), CAoObdobi(3, 2010), false, {}};
    spustitPotvrzeni(kLst313, &volby);
    // Two employees in the run: no single employee; the months from the first of the data
    // (January 2008) to the current one, March 2010 preselected.
    EXPECT_EQ(volby.m_pracovnik, 0);
    ASSERT_EQ(volby.m_mesice.size(), 27u);
    EXPECT_EQ(volby.m_mesice.front(), CAoObdobi(1, 2008));
    EXPECT_EQ(volby.m_vychozi.od, CAoObdobi(3, 2010));
    EXPECT_EQ(volby.m_vychozi.po, CAoObdobi(3, 2010));
    EXPECT_TRUE(volby.m_vychozi.ukoncene);
    EXPECT_EQ(cist(novak).hlava.uplne_jmeno, QStringLiteral("Jan Novák"));
    EXPECT_EQ(cist(id).pohl.size(), 2u);

    // Closing the dialog writes nothing and leaves the last run's certificates as they were.
    volby.m_volby.reset();
    spustitPotvrzeni(kLst313, &volby);
    EXPECT_EQ(cist(novak).hlava.uplne_jmeno, QStringLiteral("Jan Novák"));

    // Only the ended relations again: the staying employee's certificate goes.
    spustitPotvrzeni(kLst313, nullptr);
    EXPECT_TRUE(cist(novak).hlava.uplne_jmeno.isEmpty());
    EXPECT_EQ(cist(id).hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
}
