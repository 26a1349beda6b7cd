// The registration documents of the register of insured persons printed from the registrations
// a run stored: the pages per row, the list sheet's editions, the registration form's values in
// their boxes and both pages read back from a PDF file.

#include "reports/CBoSestRegistrCSSZ.h"

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"
#include "support/TempFolder.h"

namespace {

// The form's origin on the drawing area: every position of the layout is relative to it.
constexpr int kRgTestX = 66;
// Y grows upward, so a place further down the page has a smaller y. The form's title at layout y
// 109 stands above the origin and lands at -112 + 109 = -3.
constexpr int kRgTestY = -112;

// Each test stores rows through CDBSestavyRegistrCSSZ, builds the report over the same m_sestavy,
// calls PreparePages to fix the pages and only then draws them. The drawn elements are looked up
// by kind and position, so a moved box fails here even when its text is right.
class CBoSestRegistrCSSZTest : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        // The call names PeriodStateTest directly, so any SetUp that SestavaUraduTest has of its
        // own is passed over. A fatal failure in OtevritFirmu needs no check here: nothing follows
        // it, and the test framework then skips the test body.
        PeriodStateTest::SetUp();
        OtevritFirmu();
    }

    // Builds a registration with the common boxes filled, varying only the two ids, the surname
    // and the action. A test overwrites single fields of the result before storing it; fields left
    // out here, such as to_prackon, must be set by the test that expects them printed.
    static CAoRegistrCSSZRadek radek(qint32 pracovnik, quint16 pomer, const char* prijmeni,
                                     quint8 akce = 1)
    {
        CAoRegistrCSSZRadek r;
        r.pracovnik_id = pracovnik;
        r.pomer_id = pomer;
        r.uplne_jmeno = QString::fromUtf8(prijmeni) + QStringLiteral("\nJana\n\nPraha-západ\n");
        CAoRegistrCSSZ& o = r.registrace;
        o.urad = QStringLiteral("Praha-západ");
        o.dep_okres_kod = 3209;
        o.act_akce_kod = akce;
        o.fro_platiod = InitDatum(2008, 6, 1);
        o.dat_vyhotoveni = InitDatum(2008, 6, 5);
        o.sur_prijmeni = QString::fromUtf8(prijmeni);
        o.fir_jmeno = QStringLiteral("Jana");
        // Month 51 is January plus 50, the way women's birth numbers are written, so the number
        // agrees with the birth date of 1 January 1985 and with the sex set below.
        o.bno_rodne_cislo = QStringLiteral("8551011234");
        o.dat_narozeni = InitDatum(1985, 1, 1);
        // Two parts divided by a line break. The second may be empty: "Ž\n" still lets the number
        // of children print.
        o.mal_pohlavi_kod = QStringLiteral("Ž\nŽ");
        o.chl_vychov_deti = 2;
        o.cnt_obcan_kod = QStringLiteral("CZ");
        o.cit_tp_obec = QStringLiteral("Černošice");
        o.pnu_tp_psc = QStringLiteral("25228");
        o.vs_varsymb = QStringLiteral("1234567890");
        o.id_zamestnavatele = QStringLiteral("12345678");
        o.nam_firma_nazev = QStringLiteral("Firma s.r.o.");
        o.fro_praczac = InitDatum(2008, 6, 1);
        // Hundredths of an hour: 4000 prints as 40.00.
        o.tim_uvaztyd_hod = 4000;
        o.day_uvaztyd_dny = 5;
        o.ear_prijem = 25000;
        return r;
    }

    // Kind 43 prints whole pages and kind 44 the values alone. An employee id of 0 takes every
    // stored row; another id keeps that employee's pages only.
    static CAoSestParam param(int druh, qint32 pracovnik = 0)
    {
        CAoSestParam p;
        p.druh = static_cast<quint8>(druh);
        p.kod_data = 34;
        p.obdobiOd = CAoObdobi(6, 2008);
        p.obdobiDo = CAoObdobi(6, 2008);
        p.expInfo.m_hodnota = pracovnik;
        return p;
    }

    // Text of the kind at a position of the layout.
    static QString na(const std::vector<CAoSestPrvek>& e, int kind, int x, int y)
    {
        // Layout (45, -175) becomes (111, -287) on the drawing area. Kind -1 is text starting at
        // x, -2 text ending there and -3 text centred on it.
        return prvky::textNa(e, kind, kRgTestX + x, kRgTestY + y);
    }

    // Gives the layout x of each matching line in the order drawn. A cross has two lines, so its x
    // comes out twice.
    static std::vector<int> krizky(const std::vector<CAoSestPrvek>& e)
    {
        std::vector<int> x;
        for (const CAoSestPrvek& p : e)
            if (p.Kind() == -4 && p.Text().startsWith(QLatin1Char('3')))
                x.push_back(p.X() - kRgTestX);
        return x;
    }
};

} // namespace

TEST_F(CBoSestRegistrCSSZTest, OnePagePerRowByFullNameAndOnlyTheChosenEmployee)
{
    // Stored out of order on purpose of the check: Zelená comes first and Adamová's relation 2
    // precedes her relation 1, while the pages must come out sorted.
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ(
        {radek(5, 1, "Zelená", 4), radek(3, 2, "Adamová"), radek(3, 1, "Adamová", 4),
         radek(4, 1, "Bartošová")});
    CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
    ASSERT_EQ(s.PreparePages(1), 4);
    // Employee id and relation id of each page; the page keeps them as the first elements of
    // m_klic1 and m_klic2.
    const std::pair<qint32, qint32> poradi[] = {{3, 1}, {3, 2}, {4, 1}, {5, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic1[0], poradi[i].first);
        EXPECT_EQ(s.Definice().GetStrana(i).m_klic2[0], poradi[i].second);
    }
    // Action 4 prints the list sheet, any other the registration form.
    const QString seznam = QStringLiteral("Seznam zaměstnanců malých organizací");
    const QString prihlaska = QStringLiteral("Přihláška k nemocenskému pojištění - odhláška");
    // Page 1 is relation 3/1 with action 4, page 2 is 3/2 with the default action 1, and page 4 is
    // 5/1 with action 4.
    EXPECT_EQ(na(prvky::Nakreslit(s, 1), -1, 525, -70), seznam);
    EXPECT_EQ(na(prvky::Nakreslit(s, 2), -1, 450, 109), prihlaska);
    EXPECT_EQ(na(prvky::Nakreslit(s, 4), -1, 525, -70), seznam);

    CBoSestRegistrCSSZ jeden(43, &m_sestavy, param(43, 3));
    ASSERT_EQ(jeden.PreparePages(1), 2);
    EXPECT_EQ(jeden.Definice().GetStrana(1).m_klic2[0], 2);
    // Writing replaces all stored rows, so an empty list clears them. A report prepared after that
    // has no page at all, not a blank one.
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({});
    CBoSestRegistrCSSZ zadny(43, &m_sestavy, param(43));
    EXPECT_EQ(zadny.PreparePages(1), 0);
}

TEST_F(CBoSestRegistrCSSZTest, FormValuesFallIntoTheirBoxes)
{
    CAoRegistrCSSZRadek r = radek(3, 1, "Adamová");
    // The end of work, the foreign insurer's name and its number are not set by radek; without
    // these lines their three boxes would be empty.
    r.registrace.to_prackon = InitDatum(2008, 12, 31);
    r.registrace.nam_cizpoj_nazev = QStringLiteral("Sociálna poisťovňa");
    r.registrace.id_cizpoj = QStringLiteral("SK123");
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({r});
    CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto e = prvky::Nakreslit(s, 1);
    EXPECT_EQ(na(e, -1, 45, -175), QStringLiteral("Adamová"));
    EXPECT_EQ(na(e, -1, 636, -175), QStringLiteral("Jana"));
    // Day and month are padded with a space to two places, so the leading space belongs to the
    // expected text. A two-digit day and month, as in 31.12.2008, leave no gap.
    EXPECT_EQ(na(e, -3, 1402, -175), QStringLiteral(" 1. 1.1985"));
    // The birth number whole, in groups of three, three and four.
    EXPECT_EQ(na(e, -3, 1775, -175), QStringLiteral("855 101 1234"));
    EXPECT_EQ(na(e, -3, 1581, -6), QStringLiteral(" 1. 6.2008"));
    EXPECT_EQ(na(e, -1, 1274, -345), QStringLiteral("Ž"));
    EXPECT_EQ(na(e, -1, 45, -428), QStringLiteral("Černošice"));
    EXPECT_EQ(na(e, -3, 1126, -428), QStringLiteral("252 28"));
    EXPECT_EQ(na(e, -1, 1274, -511), QStringLiteral("2"));
    EXPECT_EQ(na(e, -1, 45, -1022), QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(na(e, -3, 1775, -1022), QStringLiteral("1234567890"));
    EXPECT_EQ(na(e, -3, 1775, -1105), QStringLiteral("12345678"));
    EXPECT_EQ(na(e, -3, 757, -1443), QStringLiteral("25000"));
    EXPECT_EQ(na(e, -3, 1126, -1443), QStringLiteral("5/40.00"));
    EXPECT_EQ(na(e, -3, 1432, -1443), QStringLiteral(" 1. 6.2008"));
    EXPECT_EQ(na(e, -3, 1792, -1443), QStringLiteral("31.12.2008"));
    EXPECT_EQ(na(e, -1, 45, -1783), QStringLiteral("Sociálna poisťovňa"));
    EXPECT_EQ(na(e, -3, 1775, -1949), QStringLiteral("SK123"));
    EXPECT_EQ(na(e, -1, 45, -2204), QStringLiteral("Praha-západ"));
    EXPECT_FALSE(na(e, -3, 345, -2371).isEmpty());
    // The number of attachments and the office's date of receipt stay empty.
    EXPECT_EQ(na(e, -3, 25 + 76, -2371), QString());
    EXPECT_EQ(na(e, -3, 1655 + 152, -2371), QString());
    // A width goes with a value that may be too long for its box.
    const CAoSestPrvek* prijmeni = prvky::najit(e, -1, kRgTestX + 45, kRgTestY - 175);
    ASSERT_NE(prijmeni, nullptr);
    // The surname starts at 45 and may run to 45 + 528 = 573, which ends before the first name's
    // box text at 636.
    EXPECT_EQ(prijmeni->A(), 528);
}

TEST_F(CBoSestRegistrCSSZTest, TheActionCrossesItsBoxesOnly)
{
    struct Case
    {
        quint8 akce;
        std::vector<int> x;
    };
    // Action 12 crosses the boxes of actions 1 and 2 together. Actions without a box of their own,
    // 0 among them, leave all boxes empty. Action 4 is not listed because it prints the list
    // sheet, which is another page.
    const Case cases[] = {{1, {774}}, {2, {1053}}, {3, {912}}, {5, {1192}}, {12, {774, 1053}},
                          {0, {}},    {6, {}},     {11, {}},   {13, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.akce);
        // The row of the previous pass is replaced, which keeps the report at one page in each
        // pass.
        CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({radek(3, 1, "Adamová", c.akce)});
        CBoSestRegistrCSSZ s(44, &m_sestavy, param(44));
        ASSERT_EQ(s.PreparePages(1), 1);
        // Each cross is two lines from the box's corners.
        std::vector<int> cekane;
        for (int x : c.x) {
            cekane.push_back(x);
            cekane.push_back(x);
        }
        // The comparison depends on order: for action 12 both lines at 774 must come before both
        // at 1053.
        EXPECT_EQ(krizky(prvky::Nakreslit(s, 1)), cekane);
    }
}

TEST_F(CBoSestRegistrCSSZTest, ChildrenIncomeAndWorkingTimeAreShownOnlyWhereTheyApply)
{
    struct Case
    {
        const char* pohlavi;
        qint16 deti;
        qint32 prijem;
        const char* deti_text;
        const char* prijem_text;
    };
    // Children print for a woman from 0 to 99, so 0 is a value and 100 leaves the box empty; a
    // man's 3 are not shown. Income prints only above zero: 1 appears, 0 and -5 do not.
    const Case cases[] = {{"Ž\nŽ", 0, 1, "0", "1"},
                          {"M\nM", 3, 0, "", ""},
                          {"Ž\nŽ", 100, -5, "", ""},
                          {"Ž\n", 99, 0, "99", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deti);
        CAoRegistrCSSZRadek r = radek(3, 1, "Adamová");
        r.registrace.mal_pohlavi_kod = QString::fromUtf8(c.pohlavi);
        r.registrace.chl_vychov_deti = c.deti;
        r.registrace.ear_prijem = c.prijem;
        CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({r});
        CBoSestRegistrCSSZ s(44, &m_sestavy, param(44));
        ASSERT_EQ(s.PreparePages(1), 1);
        const auto e = prvky::Nakreslit(s, 1);
        // An expected "" also matches a null string, because QString compares null and empty as
        // equal.
        EXPECT_EQ(na(e, -1, 1274, -511), QString::fromUtf8(c.deti_text));
        EXPECT_EQ(na(e, -3, 757, -1443), QString::fromUtf8(c.prijem_text));
    }
    // Days / hours of the week as "%d/%5.2f"; kinds 22 and 72 print nothing.
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 4000, 5), QStringLiteral("5/40.00"));
    // The hours take five places, so 750 hundredths give " 7.50" with a leading space, while 1005
    // give "10.05" and fill them.
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 750, 5), QStringLiteral("5/ 7.50"));
    // One day with 100 or with 1 as the hours prints the short "1/1", without decimals.
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 100, 1), QStringLiteral("1/1"));
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 1, 1), QStringLiteral("1/1"));
    // No hours means no text, even though the days are given.
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 0, 5), QString());
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(22, 4000, 5), QString());
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(72, 4000, 5), QString());
    EXPECT_EQ(CBoSestRegistrCSSZ::FormatUvazek(1, 1005, 2), QStringLiteral("2/10.05"));
}

TEST_F(CBoSestRegistrCSSZTest, TheListSheetEditionFollowsTheLargeOrganisationSettingOfTheYear)
{
    CAoRegistrCSSZRadek r = radek(3, 1, "Adamová", 4);
    // An office code of 0 is still printed as "0" at the foot, not left blank.
    r.registrace.dep_okres_kod = 0;
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({r});
    {
        // The small edition has to be drawn before the setting changes below, since that setting
        // lives in the program-wide state and not in the report.
        CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
        ASSERT_EQ(s.PreparePages(1), 1);
        const auto e = prvky::Nakreslit(s, 1);
        EXPECT_EQ(na(e, -1, 525, -70), QStringLiteral("Seznam zaměstnanců malých organizací"));
        // Citizenship in place of the date of birth; no address; the office code at the foot.
        EXPECT_EQ(na(e, -1, 993, -272), QStringLiteral("CZ"));
        EXPECT_EQ(na(e, -1, 210, -560), QString());
        EXPECT_EQ(na(e, -2, 665, -436), QStringLiteral("1234567890"));
        EXPECT_EQ(na(e, -1, 210, -1136), QStringLiteral("0"));
        EXPECT_EQ(na(e, -1, 200, -324), QStringLiteral("identifikace zaměstnavatele"));
        // The frame 113.9 mm high.
        const CAoSestPrvek* ram = prvky::najit(e, -10, kRgTestX + 190, kRgTestY - 50);
        ASSERT_NE(ram, nullptr);
        EXPECT_EQ(ram->B(), 1139);
    }
    // Large organisations in 2008 only: the report of June 2008 takes their edition.
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetVelkaOrg(true, 2008, 1);
    // The stored row and the parameters are the same as before; the setting alone switches the
    // edition.
    CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto e = prvky::Nakreslit(s, 1);
    EXPECT_EQ(na(e, -1, 525, -70), QStringLiteral("Seznam zaměstnanců organizací"));
    EXPECT_EQ(na(e, -1, 993, -272), QStringLiteral(" 1. 1.1985"));
    EXPECT_EQ(na(e, -1, 1328, -272), QStringLiteral("8551011234"));
    EXPECT_EQ(na(e, -1, 210, -560), QStringLiteral("Černošice"));
    EXPECT_EQ(na(e, -2, 1188, -560), QStringLiteral("252 28"));
    // Citizenship moves here because the date of birth now takes its former place at (993, -272).
    EXPECT_EQ(na(e, -1, 1228, -684), QStringLiteral("CZ"));
    EXPECT_EQ(na(e, -1, 1328, -1362), QStringLiteral(" 1. 6.2008"));
    EXPECT_EQ(na(e, -1, 210, -2062), QStringLiteral("0"));
    const CAoSestPrvek* ram = prvky::najit(e, -10, kRgTestX + 190, kRgTestY - 50);
    ASSERT_NE(ram, nullptr);
    // This edition's frame is 205.9 mm high, which is why the office code moves from -1136 down to
    // -2062.
    EXPECT_EQ(ram->B(), 2059);
}

TEST_F(CBoSestRegistrCSSZTest, ValuesOnlyAreTheWholePagesValuesAtTheSamePlaces)
{
    // One registration form and one list sheet, so the loop below compares both kinds of page.
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ(
        {radek(3, 1, "Adamová"), radek(4, 1, "Bartošová", 4)});
    CBoSestRegistrCSSZ cely(43, &m_sestavy, param(43));
    CBoSestRegistrCSSZ hodnoty(44, &m_sestavy, param(44));
    ASSERT_EQ(cely.PreparePages(1), 2);
    ASSERT_EQ(hodnoty.PreparePages(1), 2);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const auto vse = prvky::Nakreslit(cely, n);
        const auto jen = prvky::Nakreslit(hodnoty, n);
        // Without this lower bound a page with no values would pass the loop unchecked.
        ASSERT_GT(jen.size(), 6u);
        for (const CAoSestPrvek& p : jen) {
            SCOPED_TRACE(p.Text().toStdString());
            EXPECT_TRUE(prvky::obsahuje(vse, p));
            EXPECT_NE(p.Kind(), -10); // no frame
        }
        EXPECT_GT(vse.size(), jen.size() + 50);
        // Drawn again, the page holds the same elements.
        EXPECT_EQ(prvky::Nakreslit(cely, n).size(), vse.size());
    }
}

TEST_F(CBoSestRegistrCSSZTest, TheDrawingAreaFollowsThePrintShift)
{
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({radek(3, 1, "Adamová")});
    CAoSestParam p = param(43);
    CBoSestRegistrCSSZ s(43, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 1);
    CAoTiskInfo info;
    // DrawPage takes the page number counted from the report's first page, not an index from zero.
    info.m_nCurPage = s.PrvniStrana();
    s.DrawPage(info);
    // Without a shift: 5 mm left of the page's corner to 188 mm, from 4.5 mm to 275 mm down.
    EXPECT_EQ(info.m_left, -50);
    EXPECT_EQ(info.m_right, 1880);
    EXPECT_EQ(info.m_top, -45);
    EXPECT_EQ(info.m_bottom, -2750);
}

TEST_F(CBoSestRegistrCSSZTest, ARowGoneSinceCreationAsksForTheReportAgain)
{
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({radek(3, 1, "Adamová")});
    CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
    ASSERT_EQ(s.PreparePages(1), 1);
    // PreparePages has already fixed one page with its ids, but the values are read when the page
    // is drawn. The missing row therefore shows up only at drawing, as a message in place of the
    // form.
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({});
    const auto e = prvky::Nakreslit(s, 1);
    // The size is asserted first because back() on an empty vector is undefined.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_TRUE(e.back().Text().contains(QStringLiteral("Vytvořte sestavu znovu")));
}

TEST_F(CBoSestRegistrCSSZTest, PagesExportedToPdfCarryTheFormAndTheListSheet)
{
    CAoRegistrCSSZRadek odhlaska = radek(3, 1, "Adamová", 2);
    // The last day of work prints as "30. 6.2008", with only the month padded.
    odhlaska.registrace.to_prackon = InitDatum(2008, 6, 30);
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({odhlaska, radek(4, 1, "Zelená", 4)});
    CBoSestRegistrCSSZ s(43, &m_sestavy, param(43));
    ASSERT_EQ(s.PreparePages(1), 2);
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("registr.pdf"));
    prvky::TisknoutPdf(s, cesta, 2);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 2);
    const QString prvni = dukaz::textStrany(cesta, 1);
    for (const char* t : {"Přihláška k nemocenskému pojištění - odhláška", "Rodné číslo (RČ)",
                          "8. Podpisy a razítka", "Adamová", "855 101 1234", "30. 6.2008",
                          "5/40.00", "Praha-západ"})
        EXPECT_TRUE(prvni.contains(dukaz::bez(t)) || prvni.contains(QString::fromUtf8(t)))
            << t << "\n"
            << prvni.toStdString();
    // The name is cut before its accented letter, so the check holds whether or not the PDF text
    // keeps accents.
    EXPECT_FALSE(prvni.contains(QStringLiteral("Zelen")));
    const QString druha = dukaz::textStrany(cesta, 2);
    // The list sheet prints the birth number unbroken, while the form splits it into groups.
    for (const char* t : {"Seznam zaměstnanců malých organizací", "Zelená", "8551011234", "3209"})
        EXPECT_TRUE(druha.contains(dukaz::bez(t)) || druha.contains(QString::fromUtf8(t)))
            << t << "\n"
            << druha.toStdString();
}

TEST_F(CBoSestRegistrCSSZTest, TheFactoryCreatesTheRegisterForBothKinds)
{
    CBoSestavyTovarna tovarna({}, {});
    // The kinds must be registered before CreateSestava is asked for them.
    RegisterSestavyCssz(tovarna, &m_sestavy);
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({radek(3, 1, "Adamová")});
    for (int druh : {43, 44}) {
        SCOPED_TRACE(druh);
        const auto s = tovarna.CreateSestava(druh, param(druh));
        // The cast gives null both for a missing report and for one of another class; stopping
        // here protects the call through s on the next line.
        ASSERT_NE(dynamic_cast<CBoSestRegistrCSSZ*>(s.get()), nullptr);
        EXPECT_EQ(s->PreparePages(1), 1);
    }
}

TEST_F(CBoSestRegistrCSSZTest, TheKindOfPensionPrintsTheShortNameOfTheFirmsCodeListItem)
{
    // Item 51 of user list 3 is id 3 * 256 + 51 = 819; item 818 is not on file.
    m_data.InsertUzivCiselnik(1, 3, 51, QStringLiteral("Starobní důchod"), QStringLiteral("S"), {},
                              0);
    CAoRegistrCSSZRadek s819 = radek(3, 1, "Adamová");
    s819.registrace.typ_duchod_kod = 819;
    s819.registrace.tak_duchod_pob = InitDatum(2007, 9, 1);
    CAoRegistrCSSZRadek bez = radek(4, 1, "Bartošová");
    // This value stands for no pension, so the second page's box must stay empty.
    bez.registrace.typ_duchod_kod = CAoRegistrCSSZ::kDuchodZadny;
    CDBSestavyRegistrCSSZ(m_sestavy).WriteRegistrCSSZ({s819, bez});
    CBoSestRegistrCSSZ s(44, &m_sestavy, param(44));
    ASSERT_EQ(s.PreparePages(1), 2);
    const auto prvni = prvky::Nakreslit(s, 1);
    // The box shows the item's short name "S", not its full name "Starobní důchod".
    EXPECT_EQ(na(prvni, -1, 325, -1609), QStringLiteral("S"));
    EXPECT_EQ(na(prvni, -3, 778, -1609), QStringLiteral(" 1. 9.2007"));
    EXPECT_EQ(na(prvky::Nakreslit(s, 2), -1, 325, -1609), QString());
}
