// The attachment to a claim for a sickness-insurance benefit, printed from the claims its source
// made of the March 2010 the program computed and stored (a sickness from Monday 22 March 2010),
// from claims stored through the claim store, and from a claim handed to the report.
//
// The engine's claim of the sickness: Nováková Jan, 800101/1234, employed from 1.1.2005, the
// decisive period from 1.1.2005 to 28.2.2010 as one row of the year 2005 (no income, no
// excluded days); absence 2300 of method 191 with the worked-day flag set, no time worked of a
// shift of 480 minutes: the form may not say the employee worked, so "ano" is struck; a single
// year row prints 31.12. of its year as the end of the period.

#include "reports/CBoSestZadostNem.h"

#include "NemocnyFixture.h"
#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/DatumInline.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "payroll/absence/NemDavkyPredchNesch.h"
#include "payroll/absence/NemDavkyRozhObdobi.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojZadostNem.h"
#include "reports/SestavyZdrPoj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZadostNem.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// SetUp defines the report under this number and spustit is given the same one, so a run finds the
// definition only while both use this constant.
constexpr quint16 kLstZadost = 83;
// Each of the three codes below is defined in SetUp with its own calculation method: 192 for care,
// 194 for maternity, 1 for the allowance. The report decides from the code alone which option of
// the form stays unstruck.
constexpr quint16 kOsetrovne = 2310;
constexpr quint16 kMaterska = 2320;
constexpr quint16 kVyrovnavaci = 2800;

using prvky::najit;
using prvky::textNa;

class CBoSestZadostNemTest : public NemocnyFixture
{
protected:
    // The three absences get definitions valid from March 2010, the month the engine tests
    // compute.
    void SetUp() override
    {
        NemocnyFixture::SetUp();
        definice(kLstZadost, CBoZdrojZadostNem::kKodData);
        const CAoObdobi brezen(3, 2010);
        definuj(kOsetrovne, 192, 0, brezen);
        definuj(kMaterska, 194, 0, brezen);
        definuj(kVyrovnavaci, 1, 0, brezen);
    }

    // Both ends of the period are set to the one month given, so a run covers a single month. The
    // two texts are lists with one value per line, and an empty text leaves every choice at its
    // default. For a stored claim the month also selects the edition of the form.
    static CAoSestParam param(const CAoObdobi& obdobiDo = CAoObdobi(3, 2010), const char* lst = "",
                              const char* texty = "")
    {
        CAoSestParam p;
        p.druh = CBoSestZadostNem::kDruh;
        p.kod_data = CBoZdrojZadostNem::kKodData;
        p.obdobiOd = obdobiDo;
        p.obdobiDo = obdobiDo;
        p.lst_param = QString::fromUtf8(lst);
        p.txt_param = QString::fromUtf8(texty);
        return p;
    }

    // The firm's organisation (the clerk's seat) and its social-security office with its tax
    // number (the variable symbol) in district item 12 of list 18.
    void urady()
    {
        // The inserts form one transaction, committed before the ids are put into the program
        // state, so whatever reads the settings later finds both organisations stored.
        m_stav->AddTransRef();
        const qint32 firma = m_data.InsertOrganizace(
            1, false, false,
            CAoOrganizace(CAoOrganizace::kFirma, 0, QString(), QStringLiteral("Firma"),
                          QStringLiteral("Strojírny Brno s.r.o."), QStringLiteral("Brno"),
                          QStringLiteral("12345678"), QString(), 512),
            0, CAoAdresa(), CAoBankSpojeni());
        // The link to the district packs list and item into one number, list * 256 + item: 18 *
        // 256 + 12 = 4620. It has to name the same item as the InsertUzivCiselnik call below,
        // whose short text "BM" is what the form prints as the district.
        const qint32 ossz = m_data.InsertOrganizace(
            1, false, false,
            CAoOrganizace(CAoOrganizace::kSocialniSprava, 0, QString(), QStringLiteral("OSSZ"),
                          QStringLiteral("OSSZ Brno-město"), QStringLiteral("Brno-město"),
                          QString(), QStringLiteral("4455667788"), 512),
            18 * 256 + 12, CAoAdresa(), CAoBankSpojeni());
        m_data.InsertUzivCiselnik(1, 18, 12, QStringLiteral("Brno-město"), QStringLiteral("BM"),
                                  QStringLiteral("BM"), 0);
        // Item 51 of list 3 is the pension kind 3 * 256 + 51 = 819, which the edition test sets in
        // m_druhDuchodu. The text before the dash is a register prefix that the form leaves out.
        m_data.InsertUzivCiselnik(1, 3, 51, QStringLiteral("Registr - starobní"),
                                  QStringLiteral("1"), QStringLiteral("1"), 0);
        m_stav->CommitTrans();
        // The user's values are copied out, changed and set back as a whole, so the other values
        // stay as they were. The seat supplies the employer's name on the front and the place
        // "Brno" beside the signing date on the back.
        CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
        uzivatel.uzivsidlo = firma;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = ossz;
    }

    // A claim of the employee, stored as the claim source stores it.
    void ulozit(qint32 pracovnik, quint16 cislo, const CBoNemDavkyRozh& z)
    {
        // A Begin and Close pair replaces the stored claims and doesn't add to them, so after this
        // call the given claim is the only one. Storing again under the same employee and number
        // therefore swaps the claim beneath a report whose pages are already prepared.
        CDBSestavyZadostNem zadosti(m_sestavy);
        zadosti.BeginZadostNem();
        zadosti.InsertZadostNemPracovnika(pracovnik, 1, cislo, z, QString());
        zadosti.CloseZadostNem();
    }

    // A claim with a decisive period of twelve months but no month rows; callers add the rows they
    // need. The code selects the benefit, and the start selects the edition when the claim is
    // handed straight to the report.
    static CBoNemDavkyRozh zadost(quint16 kod, const COleDateTime& zacatek)
    {
        CBoNemDavkyRozh z;
        // One part per line: surname, first name, title before the name, and an empty title after
        // it. The 2009 edition reorders these parts into one line.
        z.m_uplneJmeno = QStringLiteral("Veselá\nJana\nIng.\n");
        z.m_prijmeni = QStringLiteral("Veselá");
        z.m_jmeno = QStringLiteral("Jana");
        z.m_cisloSocPoj = QStringLiteral("8555150014");
        z.m_kodNepritomnosti = kod;
        z.m_zacatekNeschopnosti = zacatek;
        z.m_obdobiOd = InitDatum(2009, 3, 1);
        z.m_obdobiDo = InitDatum(2010, 2, 28);
        // 818 is 3 * 256 + 50, the item just before the 819 used for the old-age pension.
        z.m_druhDuchodu = 818;
        return z;
    }

    // The strike-out of a box whose lower-left corner is (x, y), as wide as given.
    static bool skrtnuto(const std::vector<CAoSestPrvek>& a, int x, int y, int sirka)
    {
        // The width is compared as well as the corner, because other lines of the form share the
        // element kind. The result is false both when nothing is drawn at the corner and when the
        // element there has another width or text, so the tests usually check the box left
        // standing together with its struck neighbour.
        const CAoSestPrvek* p = najit(a, -4, x, y);
        return p && p->A() == sirka && p->Text() == QStringLiteral("4");
    }

    // The variant of each page in print order, 1 for a front side and 2 for a back side.
    static std::vector<int> druhyStran(const CBoSestava& s)
    {
        std::vector<int> druhy;
        for (std::size_t i = 0; i < s.Definice().PocetStran(); ++i)
            druhy.push_back(s.Definice().GetStrana(i).m_varianta);
        return druhy;
    }
};

} // namespace

// Follows one sickness through the whole chain: the engine computes it, the source stores the
// claim, the report lists its pages, and the result is checked both as drawn elements and as PDF
// text.
TEST_F(CBoSestZadostNemTest, TheSicknessOfMarch2010PrintsBothSidesOfThe2010Edition)
{
    urady();
    const qint32 id =
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    // The run has to come before PreparePages, which builds the page list from the claims this run
    // stores.
    spustit({kLstZadost});

    // The factory must yield this very class for the report's kind. The object is only checked
    // here; the report used below is built directly.
    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    EXPECT_NE(dynamic_cast<CBoSestZadostNem*>(
                  tovarna.CreateSestava(CBoSestZadostNem::kDruh, param()).get()),
              nullptr);

    // The lines after the first are the contact's first name, surname, telephone and extension.
    // They come out on the back as the full name and as "602 111 222 (l. 15)".
    const CAoSestParam p = param(CAoObdobi(3, 2010), "", "\nJana\nHorká\n602 111 222\n15\n");
    CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, p);
    s.SetParams(p);
    // A fixed day keeps the signing date independent of the clock. The 2010 edition splits it into
    // "05.03." and a two-digit year "10".
    s.SetDnes(InitDatum(2010, 3, 5));
    ASSERT_EQ(s.PreparePages(1), 2);
    const CAoSestStrana& predni = s.Definice().GetStrana(0);
    // The first key holds the employee's id and the second tells the claims of one employee apart.
    // Drawing uses these keys to find the claim again.
    EXPECT_EQ(predni.m_klic1, (CAoSestStrana::Klic{id, 0, 0}));
    EXPECT_EQ(predni.m_klic2, (CAoSestStrana::Klic{1, 1, 0}));
    EXPECT_EQ(druhyStran(s), (std::vector<int>{1, 2}));

    // Nakreslit counts pages from 1, while GetStrana above counts from 0.
    const auto a = prvky::Nakreslit(s, 1);
    // Sickness benefit: the other three options struck, the sickness one not.
    EXPECT_FALSE(skrtnuto(a, 95, -630, 180));
    EXPECT_TRUE(skrtnuto(a, 1025, -630, 150));
    EXPECT_TRUE(skrtnuto(a, 95, -730, 400));
    EXPECT_TRUE(skrtnuto(a, 1035, -730, 630));
    // The office's district and place in fields 0 and 1 (centred 15 below their tops).
    EXPECT_EQ(textNa(a, -3, 540, -405), QStringLiteral("BM"));
    EXPECT_EQ(textNa(a, -3, 1555, -405), QStringLiteral("Brno-město"));
    // The birth number's ten boxes: nine separators, the thick one after the sixth box, the
    // last box 60 wide.
    std::vector<int> oddelovace;
    // Separators are the elements of zero width. The strict bounds leave out the outer edges at
    // 1405 and 1915: the boxes are 50 wide, so the lines fall at 1405 + 50 * k, the sixth at 1705
    // and the ninth at 1855, which leaves 60 for the last box.
    for (const CAoSestPrvek& p : a)
        if (p.Kind() == -4 && p.Y() == -795 && p.A() == 0 && p.X() > 1405 && p.X() < 1915)
            oddelovace.push_back(p.X());
    EXPECT_EQ(oddelovace, (std::vector<int>{1455, 1505, 1555, 1605, 1655, 1705, 1755, 1805, 1855}));
    ASSERT_NE(najit(a, -4, 1705, -795), nullptr);
    EXPECT_EQ(najit(a, -4, 1705, -795)->Text(), QStringLiteral("4"));
    EXPECT_EQ(textNa(a, -1, 315, -830), QStringLiteral("Nováková"));
    EXPECT_EQ(textNa(a, -1, 315, -920), QStringLiteral("Jan"));
    EXPECT_EQ(textNa(a, -3, 790, -990), QStringLiteral(" 1. 1.2005"));
    EXPECT_EQ(textNa(a, -3, 1575, -990), QString());
    EXPECT_EQ(textNa(a, -3, 830, -1280), QStringLiteral(" 1. 1.2005"));
    EXPECT_EQ(textNa(a, -3, 1480, -1280), QStringLiteral("31.12.2005"));
    EXPECT_EQ(textNa(a, -1, 155, -1490), QStringLiteral("Rok 2005"));
    // A missing income is printed as a zero, not left blank, in the row and likewise in the
    // totals.
    EXPECT_EQ(textNa(a, -2, 1165, -1490), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1855, -2450), QStringLiteral("0"));

    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_TRUE(skrtnuto(b, 460, -165, 55));
    EXPECT_FALSE(skrtnuto(b, 545, -165, 35));
    EXPECT_EQ(textNa(b, -3, 995, -105), QString());
    // No pension: "pobírá" struck, no kind printed.
    EXPECT_TRUE(skrtnuto(b, 325, -485, 90));
    EXPECT_FALSE(skrtnuto(b, 440, -485, 115));
    EXPECT_EQ(textNa(b, -1, 115, -1640), QStringLiteral("Jana Horká"));
    EXPECT_EQ(textNa(b, -1, 230, -1725), QStringLiteral("602 111 222 (l. 15)"));
    EXPECT_EQ(textNa(b, -1, 145, -2000), QStringLiteral("Brno"));
    EXPECT_EQ(textNa(b, -3, 665, -2000), QStringLiteral("05.03."));
    EXPECT_EQ(textNa(b, -1, 835, -2000), QStringLiteral("10"));

    // The text read back from the PDF has no diacritics, so the expected strings are written
    // without them. The digits of the birth number are separated by spaces because each is printed
    // in a box of its own.
    const QStringList strany = dukaz::PdfStrany(s, 2);
    for (const char* text :
         {"Priloha k zadosti o:", "Strojirny Brno s.r.o.,", "IC: 12345678", "4455667788",
          "Brno-mesto", "Novakova", "8 0 0 1 0 1 1 2 3 4", "Rok 2005", "31.12.2005",
          "UDAJE O ZAPOCITATELNEM PRIJMU V ROZHODNEM OBDOBI:", "CSSZ - 89 621 3", "I/2010"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    for (const char* text : {"Kontaktni pracovnik zamestnavatele", "Jana Horka",
                             "602 111 222 (l. 15)", "05.03.", "Poučeni"})
        EXPECT_TRUE(strany[1].contains(
            QString::fromUtf8(text).replace(QStringLiteral("č"), QStringLiteral("c"))))
            << text << "\n"
            << strany[1].toStdString();
}

// Two claims are stored, so a choice of one side must give two pages and the choice of both sides
// four.
TEST_F(CBoSestZadostNemTest, TheListParametersChooseTheSidesOfEveryClaim)
{
    const qint32 prvni =
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    const qint32 druhy =
        nemocny("Dvořák", {nemocCast(1, InitDatum(2010, 3, 15), InitDatum(2010, 3, 31), true)});
    spustit({kLstZadost});
    struct Pripad
    {
        const char* lst;
        std::vector<int> druhy;
    };
    // The first value 1 drops the front sides and the second value 1 drops the back sides. When
    // both are 1 the second wins and the fronts are printed; with both 0 or missing, both sides
    // are.
    const Pripad pripady[] = {
        {"", {1, 2, 1, 2}}, {"1", {2, 2}},          {"0\n1", {1, 1}},
        {"1\n1", {1, 1}},   {"0\n0", {1, 2, 1, 2}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.lst);
        const CAoSestParam p = param(CAoObdobi(3, 2010), c.lst);
        CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, p);
        s.SetParams(p);
        EXPECT_EQ(s.PreparePages(1), static_cast<int>(c.druhy.size()));
        EXPECT_EQ(druhyStran(s), c.druhy);
    }
    // With both sides each claim's front and back follow each other in the table's order.
    CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, param());
    s.SetParams(param());
    ASSERT_EQ(s.PreparePages(1), 4);
    // The second employee comes earlier both by name and by the first day of sickness, so this
    // order shows that the pages are sorted by neither.
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic1[0], prvni);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic1[0], prvni);
    EXPECT_EQ(s.Definice().GetStrana(2).m_klic1[0], druhy);
    EXPECT_EQ(s.Definice().GetStrana(3).m_klic1[0], druhy);
    // No claims: no pages, and a page beyond the list draws nothing.
    CDBSestavyZadostNem zadosti(m_sestavy);
    zadosti.BeginZadostNem();
    zadosti.CloseZadostNem();
    // The same report object goes from four pages to none, which shows that PreparePages rebuilds
    // the list on each call and doesn't append to it.
    EXPECT_EQ(s.PreparePages(1), 0);
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    // There is nothing to compare here: the step passes when drawing page 1 of an empty list
    // simply returns.
    s.DrawPage(info);
}

// The same stored claim is printed in both editions, then replaced by a claim with a single year
// row.
TEST_F(CBoSestZadostNemTest, TwelveDecisiveMonthsAndTheirTotalsInBothEditions)
{
    // March 2009 to February 2010, 20 000 each: 240 000; March 2009 with 3, 0 and 2 excluded
    // days prints 5, the total of excluded days is 5.
    CBoNemDavkyRozh z = zadost(kNemoc, InitDatum(2010, 3, 1));
    for (int i = 0; i < 12; ++i) {
        // The index runs from March: i = 0 gives month 3, i = 9 gives 12, and i = 10 wraps to
        // month 1, where the year changes to 2010 as well.
        const int mesic = (2 + i) % 12 + 1;
        const int rok = i < 10 ? 2009 : 2010;
        // The casts to qint16 are required, since braces don't allow a computed int to be narrowed
        // silently.
        z.m_mesice[MakeObdobiKod(quint8(mesic), quint16(rok))] =
            CAoRozhObdMes{20000, 30, qint16(i == 0 ? 3 : 0), 0, qint16(i == 0 ? 2 : 0)};
    }
    ulozit(55, 1, z);

    CBoSestZadostNem s10(CBoSestZadostNem::kDruh, &m_sestavy, param());
    s10.SetParams(param());
    ASSERT_EQ(s10.PreparePages(1), 2);
    const auto a = prvky::Nakreslit(s10, 1);
    EXPECT_EQ(textNa(a, -1, 155, -1490), QStringLiteral("Březen 2009"));
    EXPECT_EQ(textNa(a, -2, 1165, -1490), QStringLiteral("20 000"));
    EXPECT_EQ(textNa(a, -2, 1855, -1490), QStringLiteral("5"));
    // Rows are 80 apart, so the twelfth stands at -1490 - 880 = -2370 and the totals follow one
    // step lower at -2450. The totals keep that place even when only one row is filled.
    EXPECT_EQ(textNa(a, -1, 155, -1490 - 80 * 11), QStringLiteral("Únor 2010"));
    EXPECT_EQ(textNa(a, -2, 1855, -1490 - 80 * 11), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1165, -2450), QStringLiteral("240 000"));
    EXPECT_EQ(textNa(a, -2, 1855, -2450), QStringLiteral("5"));
    // With month rows the end of the period is the claim's own m_obdobiDo; only a year row
    // replaces it.
    EXPECT_EQ(textNa(a, -3, 1480, -1280), QStringLiteral("28. 2.2010"));
    EXPECT_EQ(textNa(a, -3, 640, -585), QString());

    // A run whose period ends in December 2009 prints the 2009 edition, whatever the claim.
    CBoSestZadostNem s09(CBoSestZadostNem::kDruh, &m_sestavy, param(CAoObdobi(12, 2009)));
    s09.SetParams(param(CAoObdobi(12, 2009)));
    ASSERT_EQ(s09.PreparePages(1), 2);
    const auto c = prvky::Nakreslit(s09, 1);
    EXPECT_EQ(textNa(c, -2, 1795, -2627), QStringLiteral("ČSSZ - 89 621 1"));
    EXPECT_EQ(textNa(c, -1, 205, -1537), QStringLiteral("Březen 2009"));
    EXPECT_EQ(textNa(c, -2, 1180, -1537), QStringLiteral("20 000"));
    EXPECT_EQ(textNa(c, -2, 1180, -2407), QStringLiteral("240 000"));
    EXPECT_EQ(textNa(c, -2, 1785, -2407), QStringLiteral("5"));
    // Title before, surname and first name without a trailing comma.
    EXPECT_EQ(textNa(c, -3, 790, -895), QStringLiteral("Ing. Veselá Jana"));
    const QStringList strany = dukaz::PdfStrany(s09, 2);
    for (const char* text : {"Priloha k zadosti o:", "CSSZ - 89 621 1", "I/2009",
                             "Ing. Vesela Jana", "8 5 5 5 1 5 0 0 1 4", "240 000"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("V poslednich 380 dnech")))
        << strany[1].toStdString();

    // A single row of the whole year 2009 ends the period on 31 December 2009.
    CBoNemDavkyRozh rok = zadost(kNemoc, InitDatum(2010, 3, 1));
    // Month 0 in the period code stands for the whole year, so the row is labelled "Rok 2009" and
    // the period ends with that year, although m_obdobiDo lies in February 2010.
    rok.m_mesice[MakeObdobiKod(0, 2009)] = CAoRozhObdMes{250000, 365, 0, 0, 0};
    ulozit(55, 1, rok);
    // s10 is drawn again without a new PreparePages. The claim is read at drawing time through the
    // page's keys, so the new one must keep employee 55 and number 1.
    const auto d = prvky::Nakreslit(s10, 1);
    EXPECT_EQ(textNa(d, -1, 155, -1490), QStringLiteral("Rok 2009"));
    EXPECT_EQ(textNa(d, -3, 1480, -1280), QStringLiteral("31.12.2009"));
    EXPECT_EQ(textNa(d, -2, 1165, -2450), QStringLiteral("250 000"));
}

// Each case hands a claim straight to the report, with no engine run, and checks the struck
// options, the field that takes the decision number, and the answer about work on the first day.
TEST_F(CBoSestZadostNemTest, TheBenefitStrikesTheOtherOptionsAndDecidesTheFirstDay)
{
    urady();
    struct Pripad
    {
        const char* nazev;
        quint16 kod;
        qint16 pracDny;
        qint16 zbyva;
        // The options left standing: sickness, care, maternity, allowance.
        std::array<bool, 4> stoji;
        const char* pole2;  // the decision number in the sickness field
        const char* pole3;  // and in the care field
        const char* hodiny; // the hours worked, "" when "ano" is struck
    };
    // Hours appear for sickness and care only: 240 minutes give "4:00" and 270 give "4:30". For
    // sickness the worked-day flag suppresses them, while for care it doesn't. The allowance has
    // 60 minutes and still prints none. The compensation matches no option, so all four are
    // struck.
    const Pripad pripady[] = {
        {"sickness, 240 of 480 on a worked day",
         kNemoc,
         1,
         240,
         {true, false, false, false},
         "123",
         "",
         ""},
        {"sickness, not a worked day",
         kNemoc,
         0,
         240,
         {true, false, false, false},
         "123",
         "",
         "  4:00"},
        {"care, 270 minutes", kOsetrovne, 1, 270, {false, true, false, false}, "", "123", "  4:30"},
        {"maternity", kMaterska, 0, 0, {false, false, true, false}, "", "", ""},
        {"allowance", kVyrovnavaci, 0, 60, {false, false, false, true}, "", "", ""},
        {"compensation of method 190", kNahradaPN, 0, 60, {false, false, false, false}, "", "", ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A start on the first day of 2010 selects the 2010 edition, which the coordinates below
        // belong to.
        CBoNemDavkyRozh z = zadost(c.kod, InitDatum(2010, 1, 1));
        z.m_cisloRozhodnuti = QStringLiteral("123");
        z.m_pracovniDny = c.pracDny;
        z.m_zbyvaZacatek = c.zbyva;
        // The shift of 480 minutes prints as "8:00", but only next to hours worked; otherwise its
        // field stays empty too.
        z.m_smenaZacatek = 480;
        CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, param(), z);
        s.SetParams(param());
        ASSERT_EQ(s.PreparePages(1), 2);
        // A handed claim comes from no table, so its page carries zero keys.
        EXPECT_EQ(s.Definice().GetStrana(0).m_klic1, (CAoSestStrana::Klic{0, 0, 0}));
        const auto a = prvky::Nakreslit(s, 1);
        EXPECT_EQ(skrtnuto(a, 95, -630, 180), !c.stoji[0]);
        EXPECT_EQ(skrtnuto(a, 1025, -630, 150), !c.stoji[1]);
        EXPECT_EQ(skrtnuto(a, 95, -730, 400), !c.stoji[2]);
        EXPECT_EQ(skrtnuto(a, 1035, -730, 630), !c.stoji[3]);
        EXPECT_EQ(textNa(a, -3, 640, -585), QString::fromUtf8(c.pole2));
        EXPECT_EQ(textNa(a, -3, 1565, -585), QString::fromUtf8(c.pole3));
        const auto b = prvky::Nakreslit(s, 2);
        // An empty hours text marks the cases where "ano" is struck. Exactly one of the two
        // answers must be struck in each case.
        const bool pracoval = *c.hodiny != '\0';
        EXPECT_EQ(skrtnuto(b, 545, -165, 35), pracoval);
        EXPECT_EQ(skrtnuto(b, 460, -165, 55), !pracoval);
        EXPECT_EQ(textNa(b, -3, 995, -105), QString::fromUtf8(c.hodiny));
        EXPECT_EQ(textNa(b, -1, 1465, -175), pracoval ? QStringLiteral("  8:00") : QString());
    }
}

TEST_F(CBoSestZadostNemTest, TheEventStartChoosesTheEditionOfAHandedClaim)
{
    // Needed for the pension's name, which is looked up in the code list filled there.
    urady();
    // 31 December 2009 the 2009 edition, 1 January 2010 the 2010 one.
    for (const auto& [zacatek, kodFormulare] :
         {std::pair{InitDatum(2009, 12, 31), "ČSSZ - 89 621 1"},
          std::pair{InitDatum(2010, 1, 1), "ČSSZ - 89 621 3"}}) {
        CBoNemDavkyRozh z = zadost(kNemoc, zacatek);
        z.m_druhDuchodu = 819;
        CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, param(), z);
        // The run's period ends in March 2010 in both passes, so the change of edition can only
        // come from the start of the event.
        s.SetParams(param());
        ASSERT_EQ(s.PreparePages(1), 2);
        const QStringList strany = dukaz::PdfStrany(s, 2);
        EXPECT_TRUE(strany[0].contains(
            QString::fromUtf8(kodFormulare).replace(QStringLiteral("Č"), QStringLiteral("C"))))
            << strany[0].toStdString();
        // The old-age pension: "nepobírá" struck and the kind without its register prefix.
        EXPECT_TRUE(strany[1].contains(QStringLiteral("starobni"))) << strany[1].toStdString();
        EXPECT_FALSE(strany[1].contains(QStringLiteral("Registr"))) << strany[1].toStdString();
    }
    // The newer edition is drawn once more to check the strike-outs by position, which the PDF
    // text can't show.
    CBoNemDavkyRozh z = zadost(kNemoc, InitDatum(2010, 1, 1));
    z.m_druhDuchodu = 819;
    CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, param(), z);
    s.SetParams(param());
    ASSERT_EQ(s.PreparePages(1), 2);
    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_TRUE(skrtnuto(b, 440, -485, 115));
    EXPECT_FALSE(skrtnuto(b, 325, -485, 90));
    EXPECT_EQ(textNa(b, -1, 1085, -425), QStringLiteral("starobní"));

    // Without a decisive period the handed claim is not printed: the work tables' claims are.
    const qint32 id =
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    // The tables need a claim of their own here, or falling back to them would give no pages.
    spustit({kLstZadost});
    CBoNemDavkyRozh bez = zadost(kNemoc, InitDatum(2010, 1, 1));
    // A null start of the decisive period marks the handed claim as unusable. Its surname differs
    // from the stored employee's, so the name drawn below tells which claim was printed.
    bez.m_obdobiOd = InitDatumNull();
    CBoSestZadostNem t(CBoSestZadostNem::kDruh, &m_sestavy, param(), bez);
    t.SetParams(param());
    ASSERT_EQ(t.PreparePages(1), 2);
    EXPECT_EQ(t.Definice().GetStrana(0).m_klic1[0], id);
    EXPECT_EQ(textNa(prvky::Nakreslit(t, 1), -1, 315, -830), QStringLiteral("Nováková"));
}

// Covers the table of earlier incapacities, whose number of rows follows the claim within limits.
TEST_F(CBoSestZadostNemTest, The2009BackSideListsTheIncapacitiesOfTheLast380Days)
{
    // Builds one incapacity per month, from the 2nd to the 6th, which is 5 days with both ends
    // counted. The month is 1 + i, so at most twelve can be asked for.
    const auto neschopnosti = [](int pocet) {
        std::vector<CAoPredchNesch> seznam;
        for (int i = 0; i < pocet; ++i) {
            CAoPredchNesch n;
            n.kod = 1;
            n.od = InitDatum(2009, 1 + i, 2);
            n.doDne = InitDatum(2009, 1 + i, 6);
            n.dny = 5;
            seznam.push_back(n);
        }
        return seznam;
    };
    struct Pripad
    {
        int neschopnosti;
        int radku;
    };
    // The table has at least five rows and at most ten: none gives 5, seven give 7 and twelve give
    // 10.
    for (const Pripad c : {Pripad{0, 5}, Pripad{7, 7}, Pripad{12, 10}}) {
        SCOPED_TRACE(c.neschopnosti);
        CBoNemDavkyRozh z = zadost(kNemoc, InitDatum(2009, 12, 1));
        z.m_predchozi = neschopnosti(c.neschopnosti);
        CBoSestZadostNem s(CBoSestZadostNem::kDruh, &m_sestavy, param(), z);
        s.SetParams(param());
        s.SetDnes(InitDatum(2009, 12, 7));
        ASSERT_EQ(s.PreparePages(1), 2);
        const auto b = prvky::Nakreslit(s, 2);
        // A printed row is recognised by its label "od" in the first column, so empty rows are
        // counted too, while entries below the table have no label and aren't.
        const auto radky = std::count_if(b.begin(), b.end(), [](const CAoSestPrvek& p) {
            return p.Kind() == -1 && p.X() == 185 && p.Text() == QStringLiteral("od");
        });
        EXPECT_EQ(radky, c.radku);
        // Every incapacity filled in, those beyond the tenth below the table.
        for (int i = 0; i < c.neschopnosti; ++i)
            EXPECT_EQ(textNa(b, -3, 425, -1495 - 50 * i),
                      QStringLiteral(" 2.%1.2009").arg(1 + i, 2, 10, QLatin1Char(' ')))
                << i;
        // This edition prints the year of signing with four digits, in a field separate from the
        // day and month.
        EXPECT_EQ(textNa(b, -3, 1050, -2135), QStringLiteral("2009"));
        EXPECT_EQ(textNa(b, -3, 835, -2135), QStringLiteral("07.12."));
    }
}
