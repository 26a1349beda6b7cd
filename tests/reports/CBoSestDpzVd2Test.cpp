// The printed settlement of advance tax (form "25 5459 MFin 5459 - vzor č. 15") from the rows a
// run of the settlement source wrote over a firm whose March 2010 the program computed, with
// two tax offices and both groups, printed to PDF and read back.
//
// The rows, in crowns (the rules of 2010: 15 % of the super-gross wage rounded up to hundreds,
// less the taxpayer's relief 2 070):
//   office A, group 0: Novák 20 000: 26 800 x 15 % = 4 020 - 2 070 = 1 950, withheld and paid
//     on 12 April; Malá without a declaration has no advance; two employees in March;
//   office A, group 1: only the office's row, no amounts and no header;
//   office B, group 1: Bartoš 30 000: 40 200 x 15 % = 6 030 - 2 070 = 3 960 on 31 March.
// Part I column 8 = col 2 + col 4 + col 7 - col 5 - col 5a - col 6 = 1 950 (B: 3 960); part II
// row 7 = row 1 + row 2 - row 3 - row 3a + row 4 + row 4a - row 5 + row 6 = 1 950, row 8 the
// paid 1 950, row 9 their difference 0.

#include "DpzvTiskFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoSestPrvek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVd2VetaB.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/FormDrawing.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/BunkyFormulare.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kSestDpzvVyuct = 65;

class CBoSestDpzVd2Test : public DpzvTiskFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(true);
        definice(kSestDpzvVyuct, CBoZdrojDpzvZ2::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        // Office A's account has no prefix, office B's has one.
        sql(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, "
                           "ustav, varsymb) VALUES (1, 91, %1, 0, '123456789', '0710', ''), "
                           "(1, 92, %2, 0, '19-7725621', '0710', '')")
                .arg(m_uradA)
                .arg(m_uradB));
        spustit({kSestDpzvVyuct});
    }

    static CAoSestParam param(const QString& nastaveni = {})
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojDpzvZ2::kKodData;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.lst_param = nastaveni;
        p.txt_param = QStringLiteral("Jana Veselá\n\n\n\n\nmzdová účetní");
        return p;
    }

    std::unique_ptr<CBoSestDpzVd2VetaO> sestava(const QString& nastaveni = {})
    {
        auto s = std::make_unique<CBoSestDpzVd2VetaO>(kSestDpzvVyuct, &m_sestavy, param(nastaveni));
        s->SetParams(param(nastaveni));
        s->SetHodiny([] { return InitDatum(2011, 1, 15); });
        return s;
    }
};

} // namespace

TEST_F(CBoSestDpzVd2Test, FourSheetsForEachOfficeAndGroupWithTheirRows)
{
    auto s = sestava();
    // Office A groups 0 and 1, office B group 1: sheets 1 to 4 each.
    ASSERT_EQ(s->PreparePages(1), 12);
    for (int i = 0; i < 12; ++i) {
        const CAoSestStrana& p = s->Definice().GetStrana(std::size_t(i));
        EXPECT_EQ(p.m_varianta, i % 4 + 1);
        EXPECT_EQ(p.m_cislo, i < 8 ? m_uradA : m_uradB);
        EXPECT_EQ(p.m_klic1[0], i < 4 ? 0 : 1);
    }
    EXPECT_TRUE(s->GetUpozorneni().isEmpty());
    const QStringList t = pdf(*s, 12);

    // Sheet 1 of office A: the office, the payer, the period January to March, two employees
    // in March, the accounts of both offices that receive advance tax.
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5459 MFin 5459 - vzor c. 15")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(dukaz::bez("VYÚČTOVÁNÍ")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("Brno"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("Firma s.r.o."))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("01012010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("31032010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnanci 0 0 2"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("1 713 123456789 0710"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("2 19 7725621 0710"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("roku 2010."))) << t[0].toStdString();

    // Part I of office A: March withheld on 12 April, 1 950 due and withheld; the totals.
    EXPECT_TRUE(t[1].contains(QStringLiteral("3. brezen 12. 4.2010 1 950 1 950 0 0 0")))
        << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("13. UHRN 1 950 1 950 0 0 0"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("0 0 0 1 950 12. 4.2010 1 950")))
        << t[2].toStdString();
    // Part II: rows 1 to 9 with row 3 empty (no overpayments) and 4 and 4a from the header.
    EXPECT_TRUE(t[3].contains(QStringLiteral("(sl. 2 r. 13 v casti I.) 1 950")))
        << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("(r. 06 str. 1) 3a."))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("v casti II.) 1 950"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("(sl. 9 r. 13 v casti I.) 1 950")))
        << t[3].toStdString();
    // The clerk signing with her function and the day the sheet was printed.
    EXPECT_TRUE(t[3].contains(boxy("Jana Veselá, mzdová účetní"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(boxy("15012011"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(dukaz::bez("V TOMTO VYÚČTOVÁNÍ JSOU PRAVDIVÉ")))
        << t[3].toStdString();

    // Office A group 1: nothing withheld, no header, so box 05 is empty.
    EXPECT_TRUE(t[4].contains(QStringLiteral("zamestnanci 06 Uhrn"))) << t[4].toStdString();
    // Office B group 1: 3 960 withheld on 31 March, one employee.
    EXPECT_TRUE(t[8].contains(QStringLiteral("zamestnanci 0 0 1"))) << t[8].toStdString();
    EXPECT_TRUE(t[9].contains(QStringLiteral("3. brezen 31. 3.2010 3 960 3 960")))
        << t[9].toStdString();
    EXPECT_TRUE(t[11].contains(QStringLiteral("(sl. 9 r. 13 v casti I.) 3 960")))
        << t[11].toStdString();
}

// Part I of office A in the cells of the layout, as the printer gets the sheets: every value in
// 10 points right-aligned 3 mm inside its cell, vertically centred in the upper half of its row;
// March's row from -490 - 2 * 180 = -850 (upper half to -940), the totals' row from -2650 to
// -2740. Sheet 2: the withholding date 12 April in 260-540, 1 950 due and withheld in 540-840 and
// 840-1140, nothing in 1140-1440, 1440-1740 and 1740-2040 (the totals without the date); sheet
// 3: nothing in 0-300, 300-640 and 640-980, 1 950 to pay in 980-1320, paid on 12 April in
// 1320-1660 (not in the totals) and 1 950 paid in 1660-1985.
TEST_F(CBoSestDpzVd2Test, PartOneInTheCellsOfTheLayout)
{
    using rozvrzeni_formulare::Bunka;
    constexpr auto R = CAoTistenyText::Zarovnani::Vpravo;
    auto s = sestava();
    const QByteArray datum = FormatDatum(InitDatum(2010, 4, 12)).toUtf8();
    struct Radek
    {
        int top;
        int bottom;
    };
    const Radek brezen{-850, -940};
    const Radek uhrn{-2650, -2740};
    const auto bunka = [](const char* text, int left, int right, Radek r) {
        return Bunka{text, left, r.top, right - 30, r.bottom, R, 10, false};
    };
    std::vector<Bunka> list2 = {bunka(datum.constData(), 260, 540, brezen)};
    std::vector<Bunka> list3 = {bunka(datum.constData(), 1320, 1660, brezen)};
    for (const Radek r : {brezen, uhrn}) {
        list2.push_back(bunka("1 950", 540, 840, r));
        list2.push_back(bunka("1 950", 840, 1140, r));
        list2.push_back(bunka("0", 1140, 1440, r));
        list2.push_back(bunka("0", 1440, 1740, r));
        list2.push_back(bunka("0", 1740, 2040, r));
        list3.push_back(bunka("0", 0, 300, r));
        list3.push_back(bunka("0", 300, 640, r));
        list3.push_back(bunka("0", 640, 980, r));
        list3.push_back(bunka("1 950", 980, 1320, r));
        list3.push_back(bunka("1 950", 1660, 1985, r));
    }
    for (const auto& [cislo, bunky] : {std::pair{2, list2}, std::pair{3, list3}}) {
        SCOPED_TRACE(cislo);
        const std::vector<CAoTistenyText> texty = nakreslenyList(*s, 12, cislo);
        const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(texty, bunky);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
        // The totals carry no date.
        for (const CAoTistenyText& t : texty) {
            if (t.text == QString::fromUtf8(datum)) {
                EXPECT_LT(t.uchyt.y(), 2650) << "a date in the totals' row";
            }
        }
    }
}

// Office A's first sheet in the cells of the layout, in 10 points: the tax office's place 2 mm
// inside its cell (240, -150)-(1040, -210); box 05's headcounts centred in the month columns of
// its lower row (-1710 to -1770), 130 wide from 430 after the label column: January 0 in
// 430..560, February 0 in 560..690 and March's two employees in 690..820.
TEST_F(CBoSestDpzVd2Test, TheFirstSheetInTheCellsOfTheLayout)
{
    constexpr auto L = CAoTistenyText::Zarovnani::Vlevo;
    constexpr auto C = CAoTistenyText::Zarovnani::Stred;
    auto s = sestava();
    const std::vector<rozvrzeni_formulare::Bunka> bunky = {
        {"Brno", 240, -150, 1040, -210, L, 10, false, 20},
        {"0", 430, -1710, 560, -1770, C, 10, false},
        {"0", 560, -1710, 690, -1770, C, 10, false},
        {"2", 690, -1710, 820, -1770, C, 10, false},
    };
    const std::vector<CAoTistenyText> texty = nakreslenyList(*s, 12, 1);
    const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The months after the settled period stay empty: nothing in April's column.
    for (const CAoTistenyText& t : texty) {
        const bool vDubnu =
            t.uchyt.x() > 820 && t.uchyt.x() < 950 && t.uchyt.y() > 1710 && t.uchyt.y() < 1770;
        EXPECT_FALSE(vDubnu) << t.text.toStdString();
    }
}

// Part II of office A in the cells of the layout: each row 10 mm high from -240, its value in
// the payer's column 1120..1470 in 10 points, ending 3 mm before its right edge (1440) and
// vertically centred; 1 950 to withhold (row 1), the recapitulation (row 7) and paid (row 8),
// nothing of the previous years (rows 2 and 3a) and no balance (row 9). The values are styled
// texts, drawn from their start, so their glyphs' right edge is what shows where they end.
TEST_F(CBoSestDpzVd2Test, PartTwoInTheCellsOfTheLayout)
{
    auto s = sestava();
    const std::vector<CAoTistenyText> texty = nakreslenyList(*s, 12, 4);
    const struct
    {
        const char* text;
        int top;
    } radky[] = {{"1 950", -240},  {"0", -340},      {"0", -540},
                 {"1 950", -1040}, {"1 950", -1140}, {"0", -1240}};
    for (const auto& r : radky) {
        SCOPED_TRACE(r.top);
        const CAoTistenyText* nalezeny = nullptr;
        for (const CAoTistenyText& t : texty)
            if (t.text == QString::fromUtf8(r.text) && t.uchyt.x() > 1120 &&
                t.inkoust.top() >= -r.top && t.inkoust.bottom() <= -r.top + 100)
                nalezeny = &t;
        ASSERT_NE(nalezeny, nullptr) << r.text;
        // A third of a millimetre for the glyphs' side bearing.
        EXPECT_NEAR(nalezeny->inkoust.right(), 1440, 3);
        EXPECT_NEAR((nalezeny->inkoust.top() + nalezeny->inkoust.bottom()) / 2, -r.top + 50, 10);
        EXPECT_NEAR(nalezeny->body, 10, 0.05);
        EXPECT_FALSE(nalezeny->tucne);
    }
}

// The settlement's parameter text: columns 6 to 8 left empty; March's paid amount 2 000 and
// its date typed; the paid total replaced by -5, which wins over the sum of the months and is
// taken as typed; March's headcount 7. Part II row 8 is then -5 and rows 5, 6, 7 and 9 are
// empty.
TEST_F(CBoSestDpzVd2Test, ReplacementsOfTheParameterText)
{
    QStringList radky(50);
    radky[10] = QStringLiteral("1");
    radky[12 + 2 * 2] = QStringLiteral("2000");
    radky[13 + 2 * 2] = QStringLiteral("14.4.");
    radky[12 + 2 * 12] = QStringLiteral("-5");
    radky[38 + 2] = QStringLiteral("7");
    auto s = sestava(radky.join(QLatin1Char('\n')));
    ASSERT_EQ(s->PreparePages(1), 12);
    EXPECT_TRUE(s->GetUpozorneni().isEmpty());
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnanci 0 0 7"))) << t[0].toStdString();
    // Column 5b 0, columns 6 to 8 empty, the typed date and amount; the total -5.
    EXPECT_TRUE(t[2].contains(QStringLiteral("0 14.4. 2 000"))) << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("-5"))) << t[2].toStdString();
    EXPECT_FALSE(t[2].contains(QStringLiteral("1 950"))) << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("(sl. 9 r. 13 v casti I.) -5"))) << t[3].toStdString();
    EXPECT_FALSE(t[3].contains(QStringLiteral("v casti II.) 1 950"))) << t[3].toStdString();
}

// Box 05 holds the months of the settled period only: a headcount typed for September of a
// settlement that ends in March is not printed.
TEST_F(CBoSestDpzVd2Test, HeadcountsAfterTheSettledPeriodStayEmpty)
{
    QStringList radky(50);
    radky[38 + 8] = QStringLiteral("7");
    auto s = sestava(radky.join(QLatin1Char('\n')));
    ASSERT_EQ(s->PreparePages(1), 12);
    const QStringList t = pdf(*s, 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnanci 0 0 2 06"))) << t[0].toStdString();
}

// A replacement that is not a whole number is refused with its line; the computed value is
// printed.
TEST_F(CBoSestDpzVd2Test, AReplacementThatIsNoNumberIsRefusedWithItsLine)
{
    QStringList radky(50);
    radky[12 + 2 * 2] = QStringLiteral("2 000 Kč");
    radky[38 + 2] = QStringLiteral("3a");
    QStringList hlaseni;
    auto s = sestava(radky.join(QLatin1Char('\n')));
    s->SetHlaseni([&hlaseni](const QString& t) { hlaseni << t; });
    ASSERT_EQ(s->PreparePages(1), 12);
    ASSERT_EQ(hlaseni.size(), 2);
    EXPECT_TRUE(hlaseni[0].contains(QStringLiteral("řádek 17"))) << hlaseni[0].toStdString();
    EXPECT_TRUE(hlaseni[0].contains(QStringLiteral("2 000 Kč")));
    EXPECT_TRUE(hlaseni[1].contains(QStringLiteral("řádek 41")));
    const QStringList t = pdf(*s, 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("zamestnanci 0 0 2"))) << t[0].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("12. 4.2010 1 950"))) << t[2].toStdString();
}

TEST(CBoSestDpzVd2FormatTest, TaxNumbersAndDates)
{
    EXPECT_EQ(CBoSestDpzVd2::FormatDic(QStringLiteral("25596641")), QStringLiteral("CZ25596641"));
    EXPECT_EQ(CBoSestDpzVd2::FormatDic(QStringLiteral("CZ25596641")), QStringLiteral("CZ25596641"));
    EXPECT_EQ(CBoSestDpzVd2::FormatDic(QStringLiteral("cz25596641")),
              QStringLiteral("CZcz25596641"));
    EXPECT_EQ(CBoSestDpzVd2::FormatDic(QString()), QStringLiteral("CZ"));
    EXPECT_EQ(CBoSestDpzVd2::FormatDatum8(InitDatum(2010, 3, 1)), QStringLiteral("01032010"));
    EXPECT_EQ(CBoSestDpzVd2::FormatDatum8(InitDatumNull()), QString());
}

// The closing block's combs carry their captions above their left edges in 8 points, the
// representative's code as the others: its box is 53 mm right of the block's left edge, 4 mm
// below its top, so its caption stands on the block's top edge.
TEST(CBoSestDpzVd2PodpisTest, TheRepresentativesCodeIsCaptionedAboveItsComb)
{
    CBoSestDpzVd2 s(65, nullptr, CAoSestParam{});
    CAoSestStrana page;
    SestRect r;
    s.DrawPodpis(page, SetSestRect(r, 60, -1230, 1810, -1920), false);
    const std::vector<CAoSestPrvek>& e = page.Prvky();
    const auto kod = std::find_if(e.begin(), e.end(), [](const CAoSestPrvek& p) {
        return p.Text() == QStringLiteral("Kód zástupce:");
    });
    ASSERT_NE(kod, e.end());
    EXPECT_EQ(kod->Kind(), -1);
    EXPECT_EQ(kod->X(), 60 + 530);
    EXPECT_EQ(kod->Y(), -1230 - 40 + 40);
    const auto font = std::find_if(std::make_reverse_iterator(kod), e.rend(),
                                   [](const CAoSestPrvek& p) { return p.Kind() == -5; });
    ASSERT_NE(font, e.rend());
    EXPECT_EQ(font->X(), 8);
}

// The headings of box 06's table begin 1 mm below its top, so that their three lines end
// above the line that closes the 12 mm heading row.
TEST(CBoSestDpzVd2PodpisTest, TheOverpaymentTableHeadingsStayInTheirRow)
{
    CBoSestDpzVd2VetaO s(CBoSestDpzVd2VetaO::kDruh, nullptr, CAoSestParam{});
    CAoSestStrana page;
    s.DrawList1(page);
    const auto y = [&page](const QString& text) {
        for (const CAoSestPrvek& p : page.Prvky())
            if (p.Text() == text)
                return p.Y();
        return 0;
    };
    EXPECT_EQ(y(QStringLiteral("v měsíci")), -2020 - 10);
    EXPECT_EQ(y(QStringLiteral("přeplatek vrácen zaměstnancům)")), -2020 - 10 - 2 * 35);
    EXPECT_EQ(y(QStringLiteral("(den, měsíc a rok)")), -2020 - 10 - 2 * 35);
}

// Attachment no. 1: office A's place (the firm's seat, Novák and Malá) and office B's (Bartoš),
// each on a table sheet followed by its signature sheet, the sheets counted over the report.
TEST_F(CBoSestDpzVd2Test, TheAttachmentListsThePlacesOfWorkOfEachOffice)
{
    CBoSestDpzVd2VetaB s(CBoSestDpzVd2VetaB::kDruh, &m_sestavy, param());
    s.SetParams(param());
    s.SetHodiny([] { return InitDatum(2011, 1, 15); });
    ASSERT_EQ(s.PreparePages(1), 4);
    EXPECT_EQ(s.Definice().GetStrana(0).m_cislo, m_uradA);
    EXPECT_EQ(s.Definice().GetStrana(2).m_cislo, m_uradB);
    EXPECT_EQ(s.Definice().GetStrana(2).m_klic1[0], 1);
    EXPECT_EQ(s.Definice().GetStrana(3).m_varianta, CBoSestDpzVd2VetaB::kListPodpis);
    const QStringList t = pdf(s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("list cislo ..1.. / listu celkem ....4....")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5490/1 MFin 5490/1 - vzor c. 9")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("ke dni 1. 12. 2010")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("1. Firma s.r.o. 2"))) << t[0].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("list cislo ..3.. / listu celkem ....4....")));
    EXPECT_TRUE(t[2].contains(QStringLiteral("1. Firma s.r.o. 1"))) << t[2].toStdString();
    EXPECT_TRUE(t[1].contains(dukaz::bez("V TÉTO PŘÍLOZE K VYÚČTOVÁNÍ"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(boxy("15012011"))) << t[1].toStdString();
}

// Office A's table sheet in the cells of the layout, in 10 points: the first row from -1310,
// 8 mm high, the place of work 4 mm inside its cell 290..690 and its two employees ending 4 mm
// before the right edge of theirs, 690..930.
TEST_F(CBoSestDpzVd2Test, TheAttachmentsRowInTheCellsOfTheLayout)
{
    CBoSestDpzVd2VetaB s(CBoSestDpzVd2VetaB::kDruh, &m_sestavy, param());
    s.SetParams(param());
    const std::vector<rozvrzeni_formulare::Bunka> bunky = {
        {"Firma s.r.o.", 290, -1310, 690, -1390, CAoTistenyText::Zarovnani::Vlevo, 10, false, 40},
        {"2", 690, -1310, 930 - 40, -1390, CAoTistenyText::Zarovnani::Vpravo, 10, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(nakreslenyList(s, 4, 1), bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// Nineteen places of one office: two table sheets, the second with the 19th place in its first
// row; equal places summed, a summary row not counted and a long name cut to its cell.
TEST_F(CBoSestDpzVd2Test, NineteenPlacesTakeTwoTableSheets)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    const CDBSestavyDpzv::keyDpzvG klic(m_uradA, 0);
    const auto misto = [&](qint32 pracovnik, const QString& nazev, qint32 pocet) {
        CAoDpzv2VetaB b(klic);
        b.naz_vykonu = nazev;
        b.naz_obce_zuj = QStringLiteral("Brno");
        b.poc_zam = pocet;
        z.vetyB.push_back({pracovnik, b});
    };
    for (int i = 1; i <= 19; ++i)
        misto(i, QStringLiteral("Provozovna %1").arg(i, 2, 10, QLatin1Char('0')), 1);
    misto(20, QStringLiteral("Provozovna 01"), 2);
    misto(0, QStringLiteral("Provozovna 02"), 50);
    misto(21, QStringLiteral("Provozovna se jménem delším než její buňka v tabulce"), 4);
    CDBSestavyDpzv(m_sestavy).WriteDpzvD2(z);
    CBoSestDpzVd2VetaB s(CBoSestDpzVd2VetaB::kDruh, &m_sestavy, param());
    s.SetParams(param());
    ASSERT_EQ(s.PreparePages(1), 4);
    const QStringList t = pdf(s, 3);
    // 1 + 2 employees at place 01; place 02 without the summary row's 50.
    EXPECT_TRUE(t[0].contains(QStringLiteral("1. Provozovna 01 3 Brno"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("2. Provozovna 02 1 Brno")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("18. Provozovna 18 1 Brno")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("Provozovna 19")));
    EXPECT_TRUE(t[2].contains(QStringLiteral("1. Provozovna 19 1 Brno"))) << t[2].toStdString();
    EXPECT_FALSE(t[2].contains(dukaz::bez("v tabulce"))) << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("2. Provozovna se"))) << t[2].toStdString();
}

// The blank older edition prints its four sheets with the report year alone, whether or not
// the year has settlement rows.
TEST_F(CBoSestDpzVd2Test, TheBlankEditionTwelvePrintsFourSheetsWithTheYear)
{
    CAoSestParam p = param();
    p.obdobiOd = CAoObdobi(1, 2009);
    p.obdobiDo = CAoObdobi(12, 2009);
    CBoSestDpzVd2VetaD s(CBoSestDpzVd2VetaD::kDruh, &m_sestavy, p);
    s.SetParams(p);
    ASSERT_EQ(s.PreparePages(1), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.Definice().GetStrana(std::size_t(i)).m_cislo, i + 1);
    const QStringList t = pdf(s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5459 MFin 5459 - vzor c. 12")))
        << t[0].toStdString();
    EXPECT_TRUE(
        t[0].contains(QStringLiteral("k poslednimu dni kalendarniho mesice roku 2009 mesic")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("za zdanovaci obdobi od")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("01b Datum")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("F i r m a")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("dani a mesicnich"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("Odvedeno na dani,"))) << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(dukaz::bez("V TOMTO VYÚČTOVÁNÍ DANĚ JSOU PRAVDIVÉ A ÚPLNÉ.")))
        << t[3].toStdString();
    EXPECT_FALSE(t[3].contains(QStringLiteral("e-mail")));
    EXPECT_FALSE(t[3].contains(QStringLiteral("(sl. 4 r. 13 v casti I)")));
}

// Five months of overpayments returned (100, 200, ... 500): boxes 06 and part II row 3 hold
// all of them, 1 500; the table of box 06 has four rows, and the clerk is told of the fifth.
TEST_F(CBoSestDpzVd2Test, AFifthOverpaymentMonthIsNamedToTheClerk)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    CAoDpzv2VetaO o(CDBSestavyDpzv::keyDpzvM(1003, m_uradA, 0));
    o.kc_dpzi02 = 1000;
    z.vetyO.push_back({0, o});
    for (qint16 m = 1; m <= 5; ++m) {
        CAoDpzv2VetaG g(CDBSestavyDpzv::keyDpzvM(qint16(1000 + m), m_uradA, 0));
        g.PridejPreplatky(-100 * m, 0);
        z.vetyG.push_back(g);
    }
    CDBSestavyDpzv(m_sestavy).WriteDpzvD2(z);
    auto s = sestava();
    ASSERT_EQ(s->PreparePages(1), 4);
    ASSERT_EQ(s->GetUpozorneni().size(), 1);
    EXPECT_TRUE(s->GetUpozorneni()[0].contains(QStringLiteral("1 dalších")))
        << s->GetUpozorneni()[0].toStdString();
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("1500 Kc."))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Brezen 300 Duben 400 1)"))) << t[0].toStdString();
    EXPECT_FALSE(t[0].contains(QStringLiteral("Kveten"))) << t[0].toStdString();
    // Row 7 = 0 - 1 500 (nothing withheld on the employees' rows), paid 0: an overpayment of
    // 1 500 in row 9.
    EXPECT_TRUE(t[3].contains(QStringLiteral("obdobi 1 500 (r. 06 str. 1)"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("v casti II.) -1 500"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("mensi nez r. 7 + 1 500"))) << t[3].toStdString();
}
