// The lists of sickness-insurance benefits printed as the report view prints them: the lists'
// sources run over a March 2010 that the program computed with a sickness (the 2010 rules),
// the reports of kinds 91 and 13 from the user's definitions, into PDF files read back with
// pdftotext.
//
// The sickness from Monday 22 March 2010, average hourly earnings 120 Kč: waiting days 22 to
// 24 March unpaid; 25 to 31 March the employer's compensation, 5 working days of 8 h = 40 h at
// 60 % of the reduced hourly earnings (120 below the first threshold 138.43, 90 %: 108.00),
// 64.80 Kč an hour, 40 x 64.80 = 2 592 Kč. The benefit period 22 to 31 March: 10 days.

#include "../reports/NemocnyFixture.h"
#include "PotvrzeniTisk.h"
#include "common/DatumInline.h"
#include "reports/CBoSestNemDavky.h"
#include "reports/CBoZdrojNemDavky.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstSeznam09 = 91;
constexpr quint16 kLstSeznam = 13;

class NemDavkyTiskTest : public NemocnyFixture
{
protected:
    void SetUp() override
    {
        NemocnyFixture::SetUp();
        // The value-field layouts of the methods, as a firm's catalogue has them once open.
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    }

    QString tisknout(quint16 kodLst, const TempFolder& slozka, int& stran)
    {
        const QString cesta = slozka.file(QStringLiteral("seznam.pdf"));
        stran = TisknoutPotvrzeni(*m_stav, m_sestavy, kodLst, cesta);
        return cesta;
    }

    static void obsahuje(const QString& text, std::initializer_list<const char*> hledane)
    {
        for (const char* h : hledane)
            EXPECT_TRUE(text.contains(QString::fromUtf8(h))) << h << "\n" << text.toStdString();
    }
};

} // namespace

TEST_F(NemDavkyTiskTest, TheListFrom2009ShowsTheBenefitPeriodItsRowsAndTheTotals)
{
    definice(kLstSeznam09, CBoZdrojNemDavky09::kKodData);
    nemocny("Nováková", nemocBrezen());
    spustit({kLstSeznam09});
    TempFolder slozka;
    int stran = 0;
    const QString cesta = tisknout(kLstSeznam09, slozka, stran);
    EXPECT_EQ(stran, 1);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString text = PdfTextStrany(cesta, 1);
    obsahuje(text, {// the column header and the office's variable-symbol line in the page title
                    "Doklad", "Vydelek (NVZ)", "RVZ (Kc)", "Prideleny variabilni symbol: ",
                    // the period 22 to 31 March, 10 days, counted earnings 120.00, 2 592
                    "Novakova", "22.03.", "31.03.", "10 dny(u)", "120,00", "2 592",
                    // the paid row: 40 h, base 108.00 at 60 %, daily 108.00 x 60 % = 64.80
                    "25.03.", "40:00", "108,00", "60,00", "64,80",
                    // the waiting days: 3 days, 24 h, nothing paid
                    "24.03.", "3 dny(u)", "24:00",
                    // the personal number, the employee's and the office's totals, the
                    // signatures and the legend
                    "17", "Celkem Kc", "Celkem za pracovniky", "Za organizaci:", "Likvidoval",
                    "Prijmeni a Jmeno", "Legenda: NVZ - neredukovany vymerovaci zaklad"});
    EXPECT_EQ(text.count(QStringLiteral("2 592")), 4) << text.toStdString();
}

TEST_F(NemDavkyTiskTest, SettlementsAreSummedWithoutARowAndTheOlderListShowsItsBenefits)
{
    const CAoObdobi brezen(3, 2010);
    definuj(2607, 4, 0, brezen);
    definuj(2401, 61, 0, brezen);
    definuj(2801, 4, 0, brezen);
    definice(kLstSeznam09, CBoZdrojNemDavky09::kKodData);
    definice(kLstSeznam, CBoZdrojNemDavky::kKodData);
    CBoNeprS stara = nepritomnost(2401, 2, InitDatum(2010, 3, 8), InitDatum(2010, 3, 12));
    stara.doklad_cislo = 77;
    stara.pocjed = 5 << 16;
    nemocny("Nováková", {stara});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(*m_ids.begin()), 0);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    // A settlement of wage compensation, 1 500 Kč, and one of benefits before 2009, 900 Kč.
    mes.AddPolozka(celyPolozka(2607, 0, 150000));
    mes.AddPolozka(celyPolozka(2801, 0, 90000));
    ASSERT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstSeznam09, kLstSeznam});

    TempFolder slozka;
    int stran = 0;
    // From 2009 only the settlement is listed: its period header carries the amount, its row
    // is not printed, and both totals hold its 1 500.
    const QString cesta09 = tisknout(kLstSeznam09, slozka, stran);
    ASSERT_EQ(PdfPocetStran(cesta09), 1);
    const QString seznam09 = PdfTextStrany(cesta09, 1);
    EXPECT_EQ(seznam09.count(QStringLiteral("1 500")), 3) << seznam09.toStdString();
    obsahuje(seznam09, {"Celkem Kc", "Celkem za pracovniky"});

    // Before 2009: the certificate 77 of 8 to 12 March (5 days) and the settlement 2801 of
    // 900 Kč; the employee's and the office's totals 900 (the older benefit has no amount).
    const QString cesta = tisknout(kLstSeznam, slozka, stran);
    ASSERT_EQ(PdfPocetStran(cesta), 1);
    const QString seznam = PdfTextStrany(cesta, 1);
    obsahuje(seznam,
             {"Zapoc. vydelek", "RDVZ (Kc)", "77", "08.03.", "12.03.", "900", "Celkem Kc",
              "Celkem za pracovniky", "Legenda: NDVZ - neredukovany denni vymerovaci zaklad"});
    EXPECT_EQ(seznam.count(QStringLiteral("900")), 4) << seznam.toStdString();
}
