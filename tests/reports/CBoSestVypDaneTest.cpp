// The annual tax settlement sheet in its form versions by tax year: the form number and the
// numbered lines of each version, and a stored computation printed to PDF with every amount
// line on the line of its version (and the lines a version lacks nowhere).

#include "reports/CBoSestVypDane.h"

#include "DpzvFixture.h"
#include "PdfStrany.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavyVypDane.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

class CBoSestVypDaneTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        urady();
    }

    static CAoSestParam parametry(int rok)
    {
        CAoSestParam p;
        p.obdobiOd = CAoObdobi(3, rok);
        return p;
    }

    // The amount text whose line n reads "n 0nn" (line 7 "7 007"), unique on the page.
    static QString castky()
    {
        QString text;
        for (int n = 0; n < 45; ++n)
            text += QStringLiteral("%1 %2\n").arg(n + 1).arg(n, 3, 10, QLatin1Char('0'));
        return text;
    }
};

// The version follows the sheet's tax year, the year before the report's period: its form
// number and as many line numbers as its lines (line 31 of the newer forms has two rows).
TEST_F(CBoSestVypDaneTest, EachTaxYearBuildsItsFormVersion)
{
    const struct
    {
        int rok;
        const char* vzor;
        int radku;
    } pripady[] = {{2002, "vzor č. 9", 20},  {2003, "vzor č. 9", 20},  {2004, "vzor č. 10", 27},
                   {2005, "vzor č. 11", 29}, {2006, "vzor č. 13", 31}, {2008, "vzor č. 13", 31},
                   {2009, "vzor č. 14", 31}, {2012, "vzor č. 14", 31}};
    const QRegularExpression cislo(QStringLiteral("^\\d+\\.$"));
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.rok);
        const CBoSestVypDane list(15, &m_sestavy, parametry(c.rok + 1));
        EXPECT_EQ(list.GetRok(), c.rok);
        int vzory = 0;
        int cisla = 0;
        for (const CAoSestPrvek& p : list.GetPozadi().Prvky()) {
            if (p.Text().startsWith(QStringLiteral("25 5460/1 MFin 5460/1 - vzor")))
                vzory += p.Text().endsWith(QString::fromUtf8(c.vzor)) ? 1 : 100;
            if (cislo.match(p.Text()).hasMatch())
                ++cisla;
        }
        EXPECT_EQ(vzory, 1);
        EXPECT_EQ(cisla, c.radku);
    }
}

// The vertical rules of the forms from 2006 stand only where the form has them: at 15 mm and
// 49 mm from the table's left edge (240) beside lines 4 to 9, at 49 mm beside lines 13 to 18
// and 23 to 31; none after the number column or before the amount field.
TEST_F(CBoSestVypDaneTest, TheFormsFrom2006HaveOnlyTheirOwnVerticalRules)
{
    for (const int rok : {2007, 2010}) {
        SCOPED_TRACE(rok);
        const CBoSestVypDane list(15, &m_sestavy, parametry(rok + 1));
        std::map<int, int> svisle; // x: how many
        for (const CAoSestPrvek& p : list.GetPozadi().Prvky())
            if (p.Kind() == -4 && p.A() == 0)
                ++svisle[p.X()];
        EXPECT_EQ(svisle, (std::map<int, int>{{390, 1}, {730, 3}}));
    }
}

// A stored computation on every version: the amounts of the version's lines print, those of
// the lines it does not have do not; a settlement without a date prints the check-print text.
TEST_F(CBoSestVypDaneTest, TheAmountLinesOfEachVersion)
{
    // The amount lines each version prints (Parts of the ministry's forms by year).
    const std::vector<int> do2003{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                  10, 11, 12, 13, 14, 15, 16, 25, 31, 37};
    const std::vector<int> r2004{0,  1,  2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                 15, 16, 25, 35, 37, 18, 27, 30, 29, 39, 36, 40, 41};
    const std::vector<int> r2005{0,  1,  2,  10, 11, 12, 13, 14, 15, 16, 25, 17, 19, 20, 21,
                                 22, 23, 24, 28, 35, 38, 18, 27, 30, 29, 39, 36, 40, 41};
    const std::vector<int> od2006{0,  1,  2,  10, 11, 12, 13, 14, 42, 15, 16, 25, 17, 19, 20, 21,
                                  22, 23, 24, 28, 35, 38, 18, 27, 30, 29, 39, 36, 40, 41, 43, 44};
    const struct
    {
        int rok;
        const std::vector<int>* radky;
        bool zuctovano;
    } pripady[] = {{2003, &do2003, true},
                   {2004, &r2004, false},
                   {2005, &r2005, true},
                   {2007, &od2006, false},
                   {2010, &od2006, true}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.rok);
        CAoVypDaneRadek r;
        r.pracovnik_id = 1;
        r.uplne_jmeno = QStringLiteral("Novák Jan");
        r.obdobi = QString::number(c.rok);
        r.text_popl = QStringLiteral("Jan Novák\n800101/1234\nBrno, Dlouhá 1\n602 00\n");
        r.text_castky = castky();
        if (c.zuctovano)
            r.zuctovani = InitDatum(c.rok + 1, 2, 15);
        CDBSestavyVypDane(m_sestavy).WriteVypDane({r});
        CBoSestVypDane list(15, &m_sestavy, parametry(c.rok + 1));
        ASSERT_EQ(list.PreparePages(1), 1);
        const QStringList strany = dukaz::PdfStrany(list, 1);
        ASSERT_EQ(strany.size(), 1);
        const QString& t = strany[0];
        for (int n = 0; n < 45; ++n) {
            const QString castka =
                QStringLiteral("%1 %2").arg(n + 1).arg(n, 3, 10, QLatin1Char('0'));
            const bool tiskne = std::count(c.radky->begin(), c.radky->end(), n) > 0;
            EXPECT_EQ(t.contains(castka), tiskne) << "line " << n << "\n" << t.toStdString();
        }
        for (const char* text : {"Jan Novak", "800101/1234", "Brno, Dlouha 1", "602 00"})
            EXPECT_TRUE(t.contains(QString::fromLatin1(text))) << text;
        EXPECT_TRUE(t.contains(QString::number(c.rok)));
        EXPECT_EQ(t.contains(QStringLiteral("KONTROLNI TISK")), !c.zuctovano);
        if (c.zuctovano) {
            EXPECT_TRUE(t.contains(QStringLiteral("15.02.%1").arg(c.rok + 1)) ||
                        t.contains(QStringLiteral("15. 2.%1").arg(c.rok + 1)))
                << t.toStdString();
        }
    }
}

// The rows of the forms from 2006: 32 of 55, the rows of lines 11, 18, 22 and 30 65 high,
// 1800 in all; a row's top is minus the heights above it.
TEST(CBoSestVypDaneRadky, RowTopsAndHeights)
{
    const std::vector<int> v{55, 65, 55};
    EXPECT_EQ(CBoSestVypDane::GetRadekY(v, 0), 0);
    EXPECT_EQ(CBoSestVypDane::GetRadekY(v, 2), -120);
    EXPECT_EQ(CBoSestVypDane::GetVyskaRadku(v, 1, 3), 120);
    EXPECT_EQ(CBoSestVypDane::GetVyskaRadku(v, 2, 9), 55);
}

} // namespace
