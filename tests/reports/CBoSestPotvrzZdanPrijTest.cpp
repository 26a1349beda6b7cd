// The confirmation of taxable income in the forms of the tax years before 2010.
//
// Over the firm's March 2010: Novák's incomes of January 2009 and January 2008 entered as his
// monthly income rows of this employer and the months marked accounted in his own yearly
// records, each 20 000.
// 2009: the employer's insurance 34 % = 6 800, the base 20 000 + 6 800 = 26 800, the advance
// 15 % = 4 020 less the relief 2 070 = 1 950.
// 2008: the employer's insurance 35 % = 7 000, the base 27 000, the advance 4 050 less 2 070 =
// 1 980.

#include "reports/CBoSestPotvrzZdanPrij.h"

#include "DpzvFixture.h"
#include "PdfStrany.h"
#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojZdanitPrijmy.h"
#include "reports/stores/CDBSestavyDanPrijmy.h"

#include <gtest/gtest.h>

namespace {

class CBoSestPotvrzZdanPrijTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(CBoZdrojZdanitPrijmy::kLstLetos, CBoZdrojZdanitPrijmy::kKodData);
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        urady();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
        s.SetPrijemMes(901, 1, {0, 0, 20000, 680000, 4020, 0, 0, 0, 2070, 0, 0, 0, 0, 0});
        s.SetPrijemMes(801, 1, {0, 0, 20000, 700000, 4050, 0, 0, 0, 2070, 0, 0, 0, 0, 0});
        for (const quint16 rok : {quint16(2009), quint16(2008)}) {
            s.AddDanRokVlastni(rok, false);
            CAoDanRok* r = s.GetDanRok(rok);
            ASSERT_NE(r, nullptr);
            r->SetObdobi(SetMesicniPriznaky(r->obdobi, 1, 1, 1));
        }
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The report of one kind as the report screen makes it, printed to PDF.
    QStringList tisk(quint16 druh, const QString& parametry = QStringLiteral("0\n"))
    {
        CBoSestavyTovarna tovarna({}, {});
        RegisterSestavyDanovychDokladu(tovarna, &m_sestavy);
        CAoSestParam p;
        p.kod_data = CBoZdrojZdanitPrijmy::kKodData;
        p.lst_param = parametry;
        const auto sestava = tovarna.CreateSestava(druh, p);
        EXPECT_NE(dynamic_cast<CBoSestPotvrzZdanPrij*>(sestava.get()), nullptr);
        const int stran = sestava->PreparePages(1);
        return dukaz::PdfStrany(*sestava, stran);
    }

    qint32 m_novak = 0;
};

// Last year's confirmation prints on the form of 2009, the year before's on the form of 2008,
// whose row 2 names the end of January 2009.
TEST_F(CBoSestPotvrzZdanPrijTest, LastYearAndTheYearBeforePrintOnTheFormsOfTheirYears)
{
    spustit({CBoZdrojZdanitPrijmy::kLstLetos});
    const QStringList loni = tisk(CBoZdrojZdanitPrijmy::kLstLoni);
    ASSERT_EQ(loni.size(), 1);
    EXPECT_TRUE(loni[0].contains(QStringLiteral("vzor c. 17"))) << loni[0].toStdString();
    EXPECT_TRUE(loni[0].contains(QStringLiteral("do 31. ledna 2010")));
    for (const char* text : {"20 000", "6 800", "26 800", "1 950", "Novak"})
        EXPECT_TRUE(loni[0].contains(QString::fromLatin1(text))) << text;

    const QStringList predloni = tisk(CBoZdrojZdanitPrijmy::kLstPredloni);
    ASSERT_EQ(predloni.size(), 1);
    EXPECT_TRUE(predloni[0].contains(QStringLiteral("vzor c. 16"))) << predloni[0].toStdString();
    for (const char* text : {"20 000", "7 000", "27 000", "1 980", "2009"})
        EXPECT_TRUE(predloni[0].contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(predloni[0].contains(QStringLiteral("vzor c. 17")));
}

// Novák signed no declaration for 2009: his confirmation strikes "podepsal" and names no
// period of the declaration, neither the year nor months.
TEST_F(CBoSestPotvrzZdanPrijTest, AnUnsignedDeclarationNamesNoPeriod)
{
    spustit({CBoZdrojZdanitPrijmy::kLstLetos});
    CAoDanPrijmyData d;
    d.pracovnik_id = m_novak;
    CDBSestavyDanPrijmy(m_sestavy).LoadDanPrijmy(d, CBoZdrojZdanitPrijmy::kLstLoni);
    const QStringList radky = d.popl_text.split(u'\n');
    ASSERT_GE(radky.size(), 7);
    EXPECT_EQ(radky[4], QStringLiteral("N"));
    EXPECT_EQ(radky[5], QString());
    EXPECT_EQ(radky[6], QString());
}

// The older forms from stored rows of their years: the form number by the year text, the
// following year in row 2 where the form leaves a blank for it, the values, and the report's
// date text in place of the row's issue date.
TEST_F(CBoSestPotvrzZdanPrijTest, EachTaxYearPrintsItsOwnForm)
{
    const struct
    {
        const char* rok;
        const char* vzor;
        const char* dalsiRok;
    } pripady[] = {{"2007", "vzor c. 15", "2008"},  {"2006", "vzor c. 15", "2007"},
                   {"2005", "vzor c. 13", "2006"},  {"2004", "vzor c. 11", nullptr},
                   {"1999", "vzor c. 11", nullptr}, {"2008", "vzor c. 16", "2009"},
                   {"2011", "vzor c. 18", "2012"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.rok);
        CAoDanPrijmyData d;
        d.pracovnik_id = 1;
        d.kod_lst = CBoZdrojZdanitPrijmy::kLstLetos;
        d.uplne_jmeno = QStringLiteral("Novák Jan");
        d.obdobi = QString::fromLatin1(c.rok);
        d.popl_text = QStringLiteral("Jan Novák\n800101/1234\nBrno, Dlouhá 1\n602 00\nP\n") +
                      d.obdobi + QStringLiteral("\n1-12\n");
        d.bod1_5 = QStringLiteral("240 000\n1-12\n81 600\n158 400\n11 520\n4 140\n0\n");
        d.bod9_10 = QStringLiteral("\n\n\n\nN\n\n\n\n\n\n\n");
        d.adresa = QStringLiteral("Firma s.r.o.\nBrno\n");
        d.dic = QStringLiteral("CZ\n12345678\n");
        d.vyhotovil = QStringLiteral("Účetní Marie");
        d.dne = QStringLiteral("12.02.2010");
        CDBSestavyDanPrijmy(m_sestavy).WriteDanPrijmy({d});
        const QStringList strany =
            tisk(CBoZdrojZdanitPrijmy::kLstLetos, QStringLiteral("0\n15.02.2010"));
        ASSERT_EQ(strany.size(), 1);
        const QString& t = strany[0];
        EXPECT_TRUE(t.contains(QString::fromLatin1(c.vzor))) << t.toStdString();
        if (c.dalsiRok) {
            EXPECT_TRUE(t.contains(QString::fromLatin1(c.dalsiRok)));
        }
        for (const char* text : {"240 000", "81 600", "158 400", "11 520", "Jan Novak",
                                 "800101/1234", "Firma s.r.o.", "Ucetni Marie", "15.02.2010"})
            EXPECT_TRUE(t.contains(QString::fromLatin1(text))) << text;
        EXPECT_FALSE(t.contains(QStringLiteral("12.02.2010")));
    }
}

// The strokes over the words that do not apply and the tax number, form by form.
TEST_F(CBoSestPotvrzZdanPrijTest, StrokesAndTheTaxNumberOfTheOlderForms)
{
    using Body = std::vector<std::pair<int, int>>;
    const auto prvky = [](const char* rok, const QString& prohlaseni, const QString& uroky,
                          const QString& zuctovani, const QString& dic) {
        CBoSestPotvrzZdanPrij s(14, nullptr, CAoSestParam());
        CAoDanPrijmyData d;
        d.obdobi = QString::fromLatin1(rok);
        d.popl_text = QStringLiteral("\n\n\n\n") + prohlaseni + u'\n';
        d.bod9_10 = uroky + zuctovani;
        d.dic = dic;
        const int r = CBoSestPotvrzZdanPrij::GetRok(d.obdobi);
        if (r < 2005)
            s.FillData2004(1, d);
        else if (r < 2006)
            s.FillData2005(1, d);
        else if (r < 2008)
            s.FillData2007(1, d);
        else if (r < 2009)
            s.FillData2008(1, d);
        else
            s.FillData2009(1, d);
        std::pair<Body, QString> v;
        for (const CAoSestPrvek& p : s.GetDataStrana().Prvky()) {
            if (p.Kind() == -4)
                v.first.emplace_back(p.X(), p.Y());
            else if (p.Kind() == -1 && p.Text().size() == 1 && p.Y() < -2500)
                v.second += p.Text();
        }
        return v;
    };
    const QString bezUroku = QStringLiteral("\n\n\n\n");
    // 2009: "N" strikes "podepsal", the settlement "B" strikes "nebylo"; "CZ" put in front of
    // the digits once, at most 12 characters.
    auto v = prvky("2009", QStringLiteral("N"), bezUroku, QStringLiteral("B\n"),
                   QStringLiteral("\n1234567890123\n"));
    EXPECT_EQ(v.first, (Body{{430, -570}, {980, -2020}}));
    EXPECT_EQ(v.second, QStringLiteral("CZ1234567890"));
    v = prvky("2008", QStringLiteral("P"), bezUroku, QStringLiteral("N\n"),
              QStringLiteral("CZ\n12345678\n"));
    EXPECT_EQ(v.first, (Body{{580, -580}, {1090, -2010}}));
    EXPECT_EQ(v.second, QStringLiteral("CZ12345678"));
    // 2007: a flag other than "N" or "B" strikes nothing in the settlement; the tax number
    // loses every "C" and "Z" after the pre-printed ones.
    v = prvky("2007", QStringLiteral(""), bezUroku, QStringLiteral("x\n"),
              QStringLiteral("CZ\n12C45Z78\n"));
    EXPECT_EQ(v.first, (Body{{560, -560}}));
    EXPECT_EQ(v.second, QStringLiteral("124578"));
    // 2005 and 2004: the actual interest "S" strikes "předpokládané", "2" the word "úvěrů".
    v = prvky("2005", QStringLiteral("N"), QStringLiteral("S\n2\n1-12\n12 000,00\n"),
              QStringLiteral("B\n"), QStringLiteral("CZ\n12345678\n"));
    EXPECT_EQ(v.first, (Body{{420, -590}, {400, -2030}, {1585, -1970}, {1045, -2110}}));
    v = prvky("2004", QStringLiteral("P"), QStringLiteral("P\n1\n1-12\n12 000,00\n"),
              QStringLiteral("N\n"), QStringLiteral("\n12345678\n"));
    EXPECT_EQ(v.first,
              (Body{{560, -690}, {600, -2025}, {370, -2050}, {1480, -1960}, {660, -2110}}));
    // 2004 prints the two parts apart with a dash between them only when the first is there.
    v = prvky("2004", QStringLiteral("P"), bezUroku, QString(), QStringLiteral("CZ\n1\n"));
    EXPECT_EQ(v.first, (Body{{560, -690}, {410, -2575}}));
}

} // namespace
