// The employment certificate's data of a report run over a firm whose March 2010 the program
// computed and stored: which relations are covered, the relation's data, the incapacity
// periods of the last 380 days and the deductions running in the last month.

#include "reports/CBoZdrojPotvrz313.h"

#include "PotvrzeniFixture.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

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
        CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrz313::kKodData, pracovnik, pomer,
                                                      &c.hlava);
        CDBSestavyPotvrzeni(m_sestavy).ReadP313(CBoZdrojPotvrz313::kKodData, pracovnik, pomer,
                                                &c.vedl, c.nesch, c.pohl);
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

TEST_F(CBoZdrojPotvrz313Test, ARunForAnotherUnitCertifiesNobody)
{
    // The leaving employee's month carries department kUtvar: a run made for another
    // department writes him no certificate, one made for his own does.
    const qint32 id = odchazejici();
    spustitPotvrzeni(kLst313, nullptr, {3, kUtvar + 1});
    EXPECT_TRUE(cist(id).hlava.uplne_jmeno.isEmpty());
    EXPECT_TRUE(cist(id).pohl.empty());

    spustitPotvrzeni(kLst313, nullptr, {3, kUtvar});
    EXPECT_EQ(cist(id).hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
    EXPECT_EQ(cist(id).pohl.size(), 2u);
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

    // Closing the dialog writes nothing; the last run's certificates went when the source
    // opened.
    volby.m_volby.reset();
    spustitPotvrzeni(kLst313, &volby);
    EXPECT_TRUE(cist(novak).hlava.uplne_jmeno.isEmpty());
    EXPECT_TRUE(cist(id).pohl.empty());

    // Only the ended relations again: the staying employee's certificate goes.
    spustitPotvrzeni(kLst313, nullptr);
    EXPECT_TRUE(cist(novak).hlava.uplne_jmeno.isEmpty());
    EXPECT_EQ(cist(id).hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
}

namespace {

// A month's deduction item as the engine keeps it, in whole crowns.
CBoSrazkaS srazka313(quint16 kod, qint32 hodnota, qint32 sazba, qint32 pocjed, quint16 informace,
                     qint32 minhod = 0)
{
    CBoSrazkaS s;
    s.kod = kod;
    s.cislo = 1;
    s.hodnota = hodnota;
    s.sazba = sazba;
    s.pocjed = pocjed;
    s.informace = informace;
    s.minhod = minhod;
    return s;
}

CBoSlozkyStav katalog313()
{
    CBoSlozkyStav k;
    const auto definovat = [&k](quint16 kod, quint8 vypocet, quint32 kategorie = 0) {
        CAoPopisSlozka p;
        p.vypocet = vypocet;
        p.infkategor = kategorie;
        k.SetPopis(kod, p);
    };
    // Court-ordered deductions under codes that keep the table their kind chooses.
    definovat(5004, 135);
    definovat(5001, 135);
    definovat(5010, 135);
    definovat(5030, 135);
    definovat(5005, 92); // a loan with the rest owed
    definovat(5006, 91);
    definovat(5007, 97); // cash
    definovat(5009, 91, 0x02);
    definovat(5013, 91); // a trade-union contribution
    k.SetText(5004, QStringLiteral("EX"), QStringLiteral("Exekuce"), QString(), QChar());
    return k;
}

} // namespace

TEST(Potvrz313SrazkyTest, EachDeductionKindFillsItsColumns)
{
    const CBoSlozkyStav k = katalog313();
    const CAoObdobi brezen(3, 2010);
    struct Pripad
    {
        const char* nazev;
        CBoSrazkaS srazka;
        qint16 tabulka;
        qint32 bezne, dluzne, celkem, splatka;
        const char* druh;
    };
    const Pripad pripady[] = {
        // Maintenance arrears: the claim is the 10 000 still owed; 2 000 deducted leaves 8 000.
        {"maintenance arrears", srazka313(5004, 2000, 1500, 10000, 0x04), 0, 1500, 8000, 8000, 2000,
         "Exekuce-Výživné"},
        {"current maintenance", srazka313(5004, 1500, 1500, 0, 0x02), 0, 1500, 0, 0, 1500,
         "Exekuce-Výživné"},
        // A priority deduction with a monthly maximum of 3 000 below the 20 000 owed: the claim
        // is the 3 000, and nothing of it is left after the month.
        {"priority deduction", srazka313(5001, 3000, 3000, 20000, 0x08 | 0x10), 1, 0, 0, 0, 3000,
         "-Přednostní"},
        // Another deduction with a monthly maximum: what is still owed, less the month's.
        {"other court deduction", srazka313(5010, 2500, 3000, 20000, 0x06 | 0x10), 1, 0, 0, 17500,
         2500, ""},
        // A code outside 5000 to 5020 goes among the other deductions whatever its kind.
        {"maintenance under code 5030", srazka313(5030, 1500, 1500, 0, 0x02), 1, 1500, 0, 0, 1500,
         "-Výživné"},
        // A loan with nothing said to be owed: the total starts from the month's deduction.
        {"loan without a rest", srazka313(5005, 1000, 1000, 0, 0), 1, 0, 0, 0, 1000, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CAoP313Pohl r;
        ASSERT_TRUE(CBoZdrojPotvrz313::SestavitRadek(p.srazka, k, brezen, true, r));
        EXPECT_EQ(r.tabulka, p.tabulka);
        EXPECT_EQ(r.bezne_mesicni, p.bezne);
        EXPECT_EQ(r.dluzne, p.dluzne);
        EXPECT_EQ(r.celkem, p.celkem);
        EXPECT_EQ(r.splatka, p.splatka);
        EXPECT_EQ(r.druh, QString::fromUtf8(p.druh));
    }
    // The order of a court-ordered deduction is the date of its decision (YYYYMMDD).
    CBoSrazkaS exekuce = srazka313(5004, 2000, 1500, 10000, 0x04);
    exekuce.pocdal = 20080501;
    CAoP313Pohl r;
    ASSERT_TRUE(CBoZdrojPotvrz313::SestavitRadek(exekuce, k, brezen, true, r));
    EXPECT_EQ(r.poradi, QStringLiteral("2008. 5. 1\n 1. 5.2008\n"));

    // Left out: a union contribution, a category 0x02 component, cash, an own address.
    CBoSrazkaS vlastni = srazka313(5006, 500, 500, 0, 0);
    vlastni.zpusob = 2;
    for (const CBoSrazkaS& s : {srazka313(5013, 100, 100, 0, 0), srazka313(5009, 100, 100, 0, 0),
                                srazka313(5007, 100, 100, 0, 0), vlastni})
        EXPECT_FALSE(CBoZdrojPotvrz313::SestavitRadek(s, k, brezen, true, r)) << s.kod;
}

TEST(Potvrz313SrazkyTest, ALoanOverThreeMonthsSumsWhatWasDeducted)
{
    // January to March 2010, 1 000 a month of a loan with 5 000 owed in January and 700
    // deducted before January: column splaceno = 700 + 3 x 1 000 = 3 700, srazeno 700, and
    // 2 000 left after March.
    const CBoSlozkyStav k = katalog313();
    std::vector<CAoP313Pohl> radky;
    const qint32 zbyva[3] = {5000, 4000, 3000};
    const qint32 minule[3] = {700, 1000, 1000};
    for (int m = 0; m < 3; ++m) {
        CAoP313Pohl x;
        ASSERT_TRUE(
            CBoZdrojPotvrz313::SestavitRadek(srazka313(5005, 1000, 1000, zbyva[m], 0, minule[m]), k,
                                             CAoObdobi(quint8(m + 1), 2010), m == 2, x));
        CBoZdrojPotvrz313::ZaraditRadek(x, false, radky);
    }
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].priznak, 1);
    EXPECT_EQ(radky[0].celkem, 2000);
    EXPECT_EQ(radky[0].splaceno + radky[0].srazeno, 3700);
    EXPECT_EQ(radky[0].srazeno, 700);

    // A deduction of January only is not reported in March: its row keeps the flag 0.
    std::vector<CAoP313Pohl> jen;
    CAoP313Pohl x;
    ASSERT_TRUE(CBoZdrojPotvrz313::SestavitRadek(srazka313(5005, 1000, 1000, 5000, 0), k,
                                                 CAoObdobi(1, 2010), false, x));
    CBoZdrojPotvrz313::ZaraditRadek(x, false, jen);
    ASSERT_EQ(jen.size(), 1u);
    EXPECT_EQ(jen[0].priznak, 0);
    // A month's row with nothing to show outside the reporting month is not kept.
    ASSERT_TRUE(CBoZdrojPotvrz313::SestavitRadek(srazka313(5006, 0, 0, 0, 0), k, CAoObdobi(2, 2010),
                                                 false, x));
    CBoZdrojPotvrz313::ZaraditRadek(x, false, jen);
    EXPECT_EQ(jen.size(), 1u);
}

TEST_F(CBoZdrojPotvrz313Test, ARefusedRowIsShownAndTheOtherRowsAreWritten)
{
    const qint32 id = odchazejici();
    spustitPotvrzeni(kLst313, nullptr);
    ASSERT_EQ(cist(id).pohl.size(), 2u);
    // The second run cannot write the loan's row: the refusal is shown, the run goes on, and the
    // certificate has its head, its period and the other deduction of this run.
    sql(QStringLiteral("CREATE TRIGGER p313_odmitnout BEFORE INSERT ON ZSEST_POT313_POHL WHEN "
                       "NEW.splatka = 1000 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustitPotvrzeni(kLst313, nullptr));
    EXPECT_FALSE(m_handler.errors.empty());
    const Certifikat c = cist(id);
    EXPECT_EQ(c.hlava.uplne_jmeno, QStringLiteral("Petr Dvořák"));
    EXPECT_EQ(c.pohl.size(), 1u);
    EXPECT_EQ(c.nesch.size(), 1u);
    m_handler.errors.clear();
}
