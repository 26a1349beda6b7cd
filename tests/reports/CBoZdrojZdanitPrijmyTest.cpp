// The taxable incomes of the confirmations of taxable income over the firm's March 2010, which
// the program computed and stored, and the month lists and issue date they are made of.
//
// Novák, 20 000 a month in January and February 2010 with the declaration signed for the whole
// year: the employer's insurance 34 % = 6 800 a month; income 40 000, insurance 13 600, the
// base 40 000 + 13 600 = 53 600; advances 2 x 4 020 = 8 040 less reliefs 2 x 2 070 = 4 140
// gives 3 900. March is not settled yet: the stored row covers January and February. Malá's
// 4 000 without a declaration is taxed at the special rate: she has nothing to confirm.

#include "reports/CBoZdrojZdanitPrijmy.h"

#include "DpzvFixture.h"
#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CBoSestPotvrzZdanPrij.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyDanPrijmy.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstPotvrzeni = 14;

QStringList prijmyRadky(const QString& text)
{
    QStringList r = text.split(u'\n');
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

class CBoZdrojZdanitPrijmyTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstPotvrzeni, CBoZdrojZdanitPrijmy::kKodData);
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        // January and February were paid before the firm's payroll came to the program: the
        // clerk enters their incomes as the employee's monthly income rows of this employer.
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
        for (const quint16 mesic : {quint16(1001), quint16(1002)})
            s.SetPrijemMes(mesic, 1, {0, 0, 20000, 680000, 4020, 0, 0, 0, 2070, 0, 0, 0, 0, 0});
        // ... and marks the two months as accounted in the year's row (code 1).
        CAoDanRok* rok = s.GetDanRok(2010);
        ASSERT_NE(rok, nullptr);
        rok->SetObdobi(SetMesicniPriznaky(rok->obdobi, 1, 2, 1));
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    qint32 m_novak = 0;
};

TEST_F(CBoZdrojZdanitPrijmyTest, TheConfirmationOfThisYear)
{
    spustit({kLstPotvrzeni});
    std::vector<qint32> ids;
    EXPECT_EQ(CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmyIds(ids, CBoZdrojZdanitPrijmy::kLstLetos),
              1);
    ASSERT_EQ(ids, std::vector<qint32>{m_novak});
    // No income row of 2009 or 2008.
    EXPECT_EQ(CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmyIds(ids, CBoZdrojZdanitPrijmy::kLstLoni),
              0);
    EXPECT_EQ(
        CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmyIds(ids, CBoZdrojZdanitPrijmy::kLstPredloni),
        0);

    CAoDanPrijmyData d;
    d.pracovnik_id = m_novak;
    CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmy(d, CBoZdrojZdanitPrijmy::kLstLetos);
    EXPECT_EQ(d.obdobi, QStringLiteral("2010"));
    const QStringList popl = prijmyRadky(d.popl_text);
    ASSERT_EQ(popl.size(), 7);
    EXPECT_TRUE(popl[0].contains(QStringLiteral("Novák"))) << popl[0].toStdString();
    // Signed for the months the stored row covers, January and February.
    EXPECT_EQ(popl.mid(4),
              (QStringList{QStringLiteral("P"), QStringLiteral("2010"), QStringLiteral("1-2")}));
    EXPECT_EQ(prijmyRadky(d.bod1_5),
              (QStringList{QStringLiteral("40 000"), QStringLiteral("1-2"),
                           QStringLiteral("13 600"), QStringLiteral("53 600"),
                           QStringLiteral("3 900"), QStringLiteral("4 140"), QStringLiteral("0")}));
    // No mortgage interest: four empty lines, then the settlement not done.
    const QStringList bod9 = d.bod9_10.split(u'\n');
    ASSERT_GE(bod9.size(), 5);
    EXPECT_EQ(bod9.mid(0, 5),
              (QStringList{QString(), QString(), QString(), QString(), QStringLiteral("N")}));
    EXPECT_TRUE(d.bod6.isEmpty());
    EXPECT_TRUE(d.adresa.startsWith(QStringLiteral("Firma s.r.o.\n")));
    // Issued after 15 February 2010 for 2009: 3 working days before that Monday.
    EXPECT_TRUE(IsDatumEqual(
        CBoZdrojZdanitPrijmy::GetDatumVydani(2009, InitDatum(2010, 3, 1), &m_stav->GetKonfigRef()),
        InitDatum(2010, 2, 10)));
}

// The settlement of 2009 made in the current month (March 2010, item 3013, the month not yet
// closed) is done, whether the confirmation of 2009 is made here ("pro roční zúčtování daně")
// or in the archive of 2009 ("Archiv Rok 2009", the confirmation of the year in use): both
// say the settlement was made with the same refund, its date still "KONTROLNÍ TISK".
//
// Novák in 2009 by hand: 20 000 a month from January to October, the employer's insurance
// 34 % = 6 800; income 200 000, insurance 68 000, base 268 000 (whole hundreds); tax 15 % =
// 40 200 less the basic credit 24 840 = 15 360. Each month's advance 15 % of 26 800 = 4 020
// less the monthly credit 2 070 = 1 950, ten months 19 500 withheld. Result 15 360 - 19 500 =
// -4 140: 4 140 refunded; no child credit, so the refund stands in the first line.
TEST_F(CBoZdrojZdanitPrijmyTest, TheSettlementMadeThisMonthReadsTheSameInTheArchiveOfItsYear)
{
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
    // His yearly record of 2009 with this employer, the settlement asked for, and the monthly
    // incomes of 2009 as the clerk enters them.
    s.AddDanRokVlastni(2009, true);
    for (quint16 mesic = 901; mesic <= 910; ++mesic)
        s.SetPrijemMes(mesic, 1, {0, 0, 20000, 680000, 4020, 0, 0, 0, 2070, 0, 0, 0, 0, 0});
    CAoDanRok* rok = s.GetDanRok(2009);
    ASSERT_NE(rok, nullptr);
    rok->SetObdobi(SetMesicniPriznaky(rok->obdobi, 1, 10, 1));
    // The clerk makes the settlement in March: the month's item 3013.
    CBoMzdaS zuctovani;
    zuctovani.kod = 3013;
    zuctovani.cislo = 1;
    zuctovani.hodnota = -4140;
    s.GetPracMes()->InsertPolozka(zuctovani);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();

    const QStringList provedeno = {
        QStringLiteral("B"),      QStringLiteral("4 140"),       QStringLiteral("KONTROLNÍ TISK"),
        QStringLiteral("------"), QStringLiteral("-----------"), QStringLiteral("------"),
        QStringLiteral("------")};
    const auto vysledek = [this](quint16 lst) {
        CAoDanPrijmyData d;
        d.pracovnik_id = m_novak;
        CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmy(d, lst);
        EXPECT_EQ(d.obdobi, QStringLiteral("2009")) << lst;
        return d.bod9_10.split(u'\n').mid(4, 7);
    };
    spustit({kLstPotvrzeni});
    EXPECT_EQ(vysledek(CBoZdrojZdanitPrijmy::kLstLoni), provedeno);

    m_stav->SelectHistorieObdobi(CAoObdobi(12, 2009));
    spustit({kLstPotvrzeni});
    m_stav->ResetObdobiHistorie();
    EXPECT_EQ(vysledek(CBoZdrojZdanitPrijmy::kLstLetos), provedeno);
}

// Novák's settlement of 2009 with a child made in March 2010 (zuctovani2009SDitetem): his
// incomes of January to June entered as the clerk enters them, then parental leave, the child
// claimed for the whole year. The child's credit makes the settlement block list the refund,
// then its share of tax and its share of bonus. By hand, January to June: income 6 x 20 000 =
// 120 000, the employer's insurance 34 % = 40 800, the base 160 800; advances 6 x 4 020 =
// 24 120, reliefs 6 x (2 070 + 890) = 17 760, withheld 6 360. The year's tax 24 120 is all
// taken by the taxpayer's credit 24 840; the child's 10 680 is a bonus whole: refund 6 360 of
// tax and 10 680 of bonus, 17 040 together; no bonus was paid in the months.
TEST_F(CBoZdrojZdanitPrijmyTest, TheSettlementWithAChildSplitsTheRefundIntoTaxAndBonus)
{
    ASSERT_NO_FATAL_FAILURE(zuctovani2009SDitetem(m_novak));

    spustit({kLstPotvrzeni});
    CAoDanPrijmyData d;
    d.pracovnik_id = m_novak;
    CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmy(d, CBoZdrojZdanitPrijmy::kLstLoni);
    ASSERT_EQ(d.obdobi, QStringLiteral("2009"));
    // Withheld 24 120 - 17 760 = 6 360; reliefs 12 420 + 5 340 = 17 760; no monthly bonus.
    EXPECT_EQ(
        prijmyRadky(d.bod1_5),
        (QStringList{QStringLiteral("120 000"), QStringLiteral("1-6"), QStringLiteral("40 800"),
                     QStringLiteral("160 800"), QStringLiteral("6 360"), QStringLiteral("17 760"),
                     QStringLiteral("0")}));
    EXPECT_EQ(prijmyRadky(d.bod6),
              (QStringList{QStringLiteral("1-12"), QStringLiteral("Eva Nováková-060101/1234")}));
    EXPECT_EQ(
        d.bod9_10.split(u'\n').mid(4, 7),
        (QStringList{QStringLiteral("B"), QStringLiteral("------"), QStringLiteral("-----------"),
                     QStringLiteral("17 040"), QStringLiteral("KONTROLNÍ TISK"),
                     QStringLiteral("6 360"), QStringLiteral("10 680")}));
}

// Černý signed no declaration and earns 20 000, more than the special rate's 5 000: his March,
// closed, is taxed by advance without any relief. By hand: the employer's insurance 34 % =
// 6 800, the base 26 800, 15 % = 4 020 withheld in whole; the form says he signed nothing and
// names no period of a declaration.
TEST_F(CBoZdrojZdanitPrijmyTest, AnEmployeeWithoutADeclarationIsConfirmedHisAdvances)
{
    const qint32 cerny =
        zamestnanec({"Černý", "Petr", "4", 20000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
    definujSlozkyBrezna();
    ASSERT_NO_FATAL_FAILURE(uzavritBrezen());
    spustit({kLstPotvrzeni});
    CAoDanPrijmyData d;
    d.pracovnik_id = cerny;
    CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmy(d, CBoZdrojZdanitPrijmy::kLstLetos);
    ASSERT_EQ(d.obdobi, QStringLiteral("2010"));
    EXPECT_EQ(prijmyRadky(d.popl_text).mid(4),
              (QStringList{QStringLiteral("N"), QString(), QString()}));
    EXPECT_EQ(prijmyRadky(d.bod1_5),
              (QStringList{QStringLiteral("20 000"), QStringLiteral("3"), QStringLiteral("6 800"),
                           QStringLiteral("26 800"), QStringLiteral("4 020"), QStringLiteral("0"),
                           QStringLiteral("0")}));
}

// The confirmation printed to a PDF file through the print device: the form of 2010 with
// Novák's figures; the end of January after the tax year in row 2.
TEST_F(CBoZdrojZdanitPrijmyTest, TheConfirmationPrintsToPdf)
{
    spustit({kLstPotvrzeni});
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDanovychDokladu(tovarna, &m_sestavy);
    CAoSestParam p;
    p.kod_data = CBoZdrojZdanitPrijmy::kKodData;
    p.lst_param = QStringLiteral("0\n");
    const auto sestava = tovarna.CreateSestava(kLstPotvrzeni, p);
    auto* potvrzeni = dynamic_cast<CBoSestPotvrzZdanPrij*>(sestava.get());
    ASSERT_NE(potvrzeni, nullptr);
    ASSERT_EQ(potvrzeni->PreparePages(1), 1);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("potvrzeni.pdf"));
    prvky::TisknoutPdf(*potvrzeni, cesta, 1);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 1);
    const QString text = dukaz::textStrany(cesta, 1);
    EXPECT_TRUE(text.contains(dukaz::bez("o zdanitelných příjmech ze závislé činnosti")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(dukaz::bez("do 31. ledna 2011")));
    for (const char* castka : {"40 000", "13 600", "53 600", "3 900", "1-2", "2010"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(castka))) << castka;
    EXPECT_TRUE(text.contains(QStringLiteral("Novak"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("25 5460 MFin 5460")));
    // Last year's kind has no rows: no pages.
    const auto loni = tovarna.CreateSestava(CBoZdrojZdanitPrijmy::kLstLoni, p);
    EXPECT_EQ(loni->PreparePages(1), 0);
}

// The word that does not apply is struck out: "N" the signed declaration strikes "podepsal",
// "P" strikes "nepodepsal"; the settlement "N" strikes "bylo", "B" "nebylo", no flag nothing.
TEST_F(CBoZdrojZdanitPrijmyTest, TheFormStrikesOutTheWordsThatDoNotApply)
{
    const auto cary = [](const QString& prohlaseni, const QString& zuctovani) {
        CBoSestPotvrzZdanPrij s(14, nullptr, CAoSestParam());
        CAoDanPrijmyData d;
        d.obdobi = QStringLiteral("2010");
        d.popl_text = QStringLiteral("\n\n\n\n") + prohlaseni + u'\n';
        d.bod9_10 = QStringLiteral("\n\n\n\n") + zuctovani;
        s.FillData2010(1, d);
        std::vector<std::pair<int, int>> v;
        for (const CAoSestPrvek& p : s.GetDataStrana().Prvky())
            if (p.Kind() == -4)
                v.emplace_back(p.X(), p.Y());
        return v;
    };
    using V = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cary(QStringLiteral("N"), QStringLiteral("N\n")), (V{{430, -570}, {1090, -1980}}));
    EXPECT_EQ(cary(QStringLiteral("P"), QStringLiteral("B\n")), (V{{570, -570}, {980, -1980}}));
    EXPECT_EQ(cary(QStringLiteral("P"), QString()), (V{{570, -570}}));
}

TEST(CBoZdrojZdanitPrijmyMesice, MonthListsOfTheIncomeRow)
{
    CAoDanRok r;
    r.rok = 2010;
    // January to March accounted (1, 3), April covered without income (2), the rest not.
    r.obdobi =
        SetMesicniPriznaky(SetMesicniPriznaky(SetMesicniPriznaky(0, 1, 1, 1), 2, 3, 3), 4, 4, 2);
    EXPECT_EQ(CBoZdrojZdanitPrijmy::GetMesiceZuctovani(r), QStringLiteral("1-3"));
    CAoProhlaseniPolozka dite;
    dite.kod = 2;
    dite.obdobi = SetMesicniPriznaky(SetMesicniPriznaky(0, 1, 12, 1), 3, 4, 2);
    EXPECT_EQ(CBoZdrojZdanitPrijmy::GetMesicePolozky(r, dite), QStringLiteral("1-4"));
    EXPECT_EQ(CBoZdrojZdanitPrijmy::GetZtpText(r, dite), QStringLiteral(",ZTP-P"));
    // Codes 1 only: the declaration was not signed.
    CAoProhlaseniPolozka prohlaseni;
    prohlaseni.kod = 1;
    prohlaseni.obdobi = SetMesicniPriznaky(0, 1, 12, 1);
    EXPECT_TRUE(CBoZdrojZdanitPrijmy::GetMesiceProhlaseni(r, prohlaseni).isEmpty());
    prohlaseni.obdobi = SetMesicniPriznaky(prohlaseni.obdobi, 1, 1, 3);
    prohlaseni.obdobi = SetMesicniPriznaky(prohlaseni.obdobi, 3, 4, 3);
    EXPECT_EQ(CBoZdrojZdanitPrijmy::GetMesiceProhlaseni(r, prohlaseni), QStringLiteral("1,3-4"));
    // Before 2005 every covered month counts as accounted.
    r.rok = 2004;
    EXPECT_EQ(CBoZdrojZdanitPrijmy::GetMesiceZuctovani(r), QStringLiteral("1-4"));
}

TEST(CBoZdrojZdanitPrijmyMesice, TheIssueDateIsBeforeTheDeadline)
{
    EXPECT_TRUE(
        IsDatumEqual(CBoZdrojZdanitPrijmy::GetDatumVydani(2009, InitDatum(2010, 2, 1), nullptr),
                     InitDatum(2010, 2, 1)));
}

} // namespace
