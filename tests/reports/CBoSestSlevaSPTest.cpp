#include "reports/CBoSestSlevaSP.h"

#include "PrvkyStrany.h"
#include "SestavaUraduTest.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestOznamSocp.h"
#include "reports/CBoSestPrehlSocp.h"
#include "reports/CBoSestPrilSlSocp.h"
#include "reports/CBoSestSocPoj09.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyCssz.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavySlevaSP.h"
#include "support/RozvrzeniFormulare.h"

namespace {

TEST(SlevaSPStranyTest, ListsArePagedWithRoomForTheTotalsOnTheLastPage)
{
    struct Case
    {
        int radku;
        int typ;
        std::vector<int> strany;
    };
    const Case cases[] = {
        {1, 1, {1}},          {43, 1, {43}},
        {44, 1, {43, 1}},     {46, 1, {43, 3}},
        {47, 1, {46, 1}},     {89, 1, {46, 43}},
        {90, 1, {46, 43, 1}}, {92, 1, {46, 43, 3}},
        {93, 1, {46, 46, 1}}, {137, 1, {46, 46, 43, 2}},
        {45, 2, {45}},        {46, 2, {45, 1}},
        {47, 2, {46, 1}},     {91, 2, {46, 45}},
        {92, 2, {46, 45, 1}}, {138, 2, {46, 46, 45, 1}},
        {0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radku * 10 + c.typ);
        const auto strany = CBoSestSlevaSP::RozdelitStrany(c.radku, c.typ);
        ASSERT_EQ(strany.size(), c.strany.size());
        int prvni = 0;
        for (std::size_t i = 0; i < strany.size(); ++i) {
            EXPECT_EQ(strany[i].radku, c.strany[i]);
            EXPECT_EQ(strany[i].prvniRadek, prvni);
            EXPECT_EQ(strany[i].cislo, static_cast<int>(i) + 1);
            EXPECT_EQ(strany[i].stran, static_cast<int>(c.strany.size()));
            prvni += c.strany[i];
        }
    }
}

TEST(SlevaSPStranyTest, NoteCodeIsTheFirstFlagSetInItsOrder)
{
    const std::pair<qint32, const char*> cases[] = {
        {3, "-NEMP"}, {6, "+MR"}, {12, ">MAX"}, {2047, "-TRVA"},
        {2048, ""},   {0, ""},    {8, "<NIZ"},  {1024 | 4, "-VYP-DAT"},
    };
    for (const auto& [poznamky, kod] : cases)
        EXPECT_EQ(CBoSestSlevaSP::KodPoznamky(poznamky), QString::fromUtf8(kod)) << poznamky;
}

// Firm 1, report user 7, office 50; the discount store filled by its writer for data code 94.
class SlevaSPFormTest : public SestavaUraduTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
            "(1, 50, 3, 'OSSZ Kladno', 'Kladno')");
        OtevritFirmu();
        if (HasFatalFailure())
            return;
        m_slevy.CreateSlevaSP();
        m_slevy.BeginSlevaSP(94);
        // Three with entitlement (the first with a base of neither group), one without.
        zapis(1, QStringLiteral("Adam"), 0, 100, 5, 7, 3);
        zapis(2, QStringLiteral("Beneš"), 0, 20000, 20000, 0, 0);
        zapis(3, QStringLiteral("Cibulka"), 0, 15000, 0, 15000, 12);
        zapis(4, QStringLiteral("Dvořák"), 1, 9000, 0, 0, 1);
        m_slevy.CloseSlevaSP();
    }

    void zapis(qint32 pracovnik, const QString& jmeno, qint16 bezSlevy, qint32 zaklad,
               qint32 zaklad25, qint32 zaklad33, qint32 poznamky)
    {
        CAoSlevaSPRadek r;
        r.uplne_jmeno = jmeno;
        r.rodne_cislo = QStringLiteral("80010%1123").arg(pracovnik);
        r.pocet_zzamest = 1;
        r.pocet_zames25 = zaklad25 != 0 ? 1 : 0;
        r.pocet_zames33 = zaklad33 != 0 ? 1 : 0;
        r.pocet_bezslev = bezSlevy;
        r.sumar_poznvse = poznamky;
        r.sumar_vymzakl = zaklad;
        r.vypoc_rzaklad = zaklad;
        r.uplat_slevasp = zaklad / 10;
        r.oprav_slevasp = -1;
        r.vzakl_sleva25 = zaklad25;
        r.vzakl_sleva33 = zaklad33;
        m_slevy.InsertSlevaSP(94, 50, pracovnik, r, jmeno);
    }

    std::vector<CAoSestPrvek> prvky(CBoSestSlevaSP& s, int n) { return prvky::Nakreslit(s, n); }

    // The list of data code 94 for September 2009.
    static CAoSestParam zari2009() { return ParamMesice(94, 94, CAoObdobi(9, 2009)); }

    CDBSestavySlevaSP m_slevy{m_sestavy};
};

} // namespace

TEST_F(SlevaSPFormTest, EachOfficeGetsAListWithAndAListWithoutEntitlement)
{
    CBoSestSlevaSP s(94, &m_sestavy, zari2009());
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic2[0], 1);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic2[0], 2);

    // The origin is (0, 100): rows from y -410 + 100, 50 apart, in sort order.
    const auto a = prvky(s, 1);
    EXPECT_EQ(prvky::textNa(a, -1, 215, -310), QStringLiteral("Adam"));
    EXPECT_EQ(prvky::textNa(a, -1, 215, -360), QStringLiteral("Beneš"));
    EXPECT_EQ(prvky::textNa(a, -1, 215, -410), QStringLiteral("Cibulka"));
    // A base of neither group gets "<<"; the others do not.
    EXPECT_EQ(prvky::textNa(a, -1, 600, -310), QStringLiteral("<<"));
    EXPECT_TRUE(prvky::textNa(a, -1, 600, -360).isEmpty());
    EXPECT_EQ(prvky::textNa(a, -1, 1760, -310), QStringLiteral("-NEMP"));
    EXPECT_EQ(prvky::textNa(a, -1, 1760, -410), QStringLiteral(">MAX"));
    // Column 8: 2 000 claimed and -1 corrected.
    EXPECT_EQ(prvky::textNa(a, -2, 1740, -360), QStringLiteral("1 999"));
    // The limit of 2009 heads column 4; the office block.
    EXPECT_EQ(prvky::textNa(a, -3, 930, -260), QStringLiteral("27 100"));
    EXPECT_EQ(prvky::textNa(a, -1, 350, -85), QStringLiteral("OSSZ Kladno"));
    EXPECT_EQ(prvky::textNa(a, -2, 1815, -35), QStringLiteral("pracovníci s nárokem na slevu"));
    // Totals of the list (the last page): 3.3 % group 7 + 15 000, 25 % group 5 + 20 000;
    // CELKEM: 3 employees, bases 20 005 + 15 007 = 35 012, claimed 10 + 2 000 + 1 500 = 3 510,
    // corrections -3, together 3 507.
    EXPECT_EQ(prvky::textNa(a, -2, 585, -2440), QStringLiteral("2"));
    EXPECT_EQ(prvky::textNa(a, -2, 815, -2440), QStringLiteral("15 007"));
    EXPECT_EQ(prvky::textNa(a, -2, 815, -2500), QStringLiteral("20 005"));
    EXPECT_EQ(prvky::textNa(a, -2, 585, -2560), QStringLiteral("3"));
    EXPECT_EQ(prvky::textNa(a, -2, 815, -2560), QStringLiteral("35 012"));
    EXPECT_EQ(prvky::textNa(a, -2, 1365, -2560), QStringLiteral("3 510"));
    EXPECT_EQ(prvky::textNa(a, -2, 1540, -2560), QStringLiteral("-3"));
    EXPECT_EQ(prvky::textNa(a, -2, 1740, -2560), QStringLiteral("3 507"));

    // Without entitlement: only CELKEM, no "<<" even for a base of neither group.
    const auto b = prvky(s, 2);
    EXPECT_EQ(prvky::textNa(b, -1, 215, -310), QStringLiteral("Dvořák"));
    EXPECT_TRUE(prvky::textNa(b, -1, 600, -310).isEmpty());
    EXPECT_TRUE(prvky::textNa(b, -2, 815, -2440).isEmpty());
    EXPECT_EQ(prvky::textNa(b, -2, 585, -2560), QStringLiteral("1"));
    EXPECT_EQ(prvky::textNa(b, -2, 1815, -35), QStringLiteral("pracovníci bez nároku na slevu"));

    // Drawn again: the same elements, not twice as many.
    EXPECT_EQ(prvky(s, 1).size(), a.size());
}

// The note codes stand whole in their column, 1755 to 1830, the longest ones too: "-3MES" of a
// relation of up to three months and "-VYP-DAT" of a relation ended before the pay-out.
TEST_F(SlevaSPFormTest, TheNoteCodesStayInTheirColumn)
{
    m_slevy.CreateSlevaSP();
    m_slevy.BeginSlevaSP(94);
    zapis(5, QStringLiteral("Erben"), 0, 15000, 0, 15000, 256);
    zapis(6, QStringLiteral("Fiala"), 0, 15000, 0, 15000, 1024);
    zapis(7, QStringLiteral("Gregor"), 0, 15000, 0, 15000, 128);
    m_slevy.CloseSlevaSP();
    CBoSestSlevaSP s(94, &m_sestavy, zari2009());
    ASSERT_GE(s.PreparePages(1), 1);
    // Laid out and printed on the device, as a print run does.
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            prvky(s, 1);
            s.SetPrint(nullptr);
        });
    // The page stands where the print run's margin puts it: "Kód OSSZ:" is placed at x 50.
    double posun = 0;
    for (const CAoTistenyText& t : texty)
        if (t.text == QStringLiteral("Kód OSSZ:"))
            posun = t.uchyt.x() - 50;
    QStringList kody;
    for (const CAoTistenyText& t : texty) {
        if (t.text != QLatin1String("-3MES") && t.text != QLatin1String("-VYP-DAT") &&
            t.text != QLatin1String("+SLV"))
            continue;
        kody << t.text;
        EXPECT_GE(t.inkoust.left() - posun, 1755.0) << t.text.toStdString();
        EXPECT_LE(t.inkoust.right() - posun, 1830.0) << t.text.toStdString() << " " << t.body;
    }
    kody.sort();
    EXPECT_EQ(kody, QStringList({"+SLV", "-3MES", "-VYP-DAT"}));
}

TEST_F(SlevaSPFormTest, FactoryCreatesTheFormsOfTheirKinds)
{
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyCssz(tovarna, &m_sestavy);
    CAoSestParam p;
    EXPECT_NE(dynamic_cast<CBoSestPrehlSocp*>(tovarna.CreateSestava(80, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestPrehlSocp*>(tovarna.CreateSestava(92, p).get()), nullptr);
    const auto sleva = tovarna.CreateSestava(94, p);
    ASSERT_NE(dynamic_cast<CBoSestSlevaSP*>(sleva.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CBoSestMSlevaSP*>(sleva.get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestMSlevaSP*>(tovarna.CreateSestava(98, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestOznamSocp*>(tovarna.CreateSestava(81, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestOznamSocp*>(tovarna.CreateSestava(90, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestPrilSlSocp*>(tovarna.CreateSestava(96, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestPrilSlSocp*>(tovarna.CreateSestava(97, p).get()), nullptr);
    EXPECT_NE(dynamic_cast<CBoSestSocPoj09*>(tovarna.CreateSestava(82, p).get()), nullptr);
}

// The list with entitlement against its layout: the office block, the headings in bold 9 points
// centred on their columns, the rows in 8, the totals, where they stand and in which font, as
// the print device draws the page.
TEST_F(SlevaSPFormTest, TheListAgainstItsLayout)
{
    CBoSestSlevaSP s(94, &m_sestavy, zari2009());
    ASSERT_EQ(s.PreparePages(1), 2);
    CAoSestStrana strana = s.Definice().GetStrana(0);
    s.FillStrana(strana);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    std::vector<Text> tabulka = {
        {"Kód OSSZ:", 50, -135, L, 10, true},
        {"Název OSSZ:", 50, -185, L, 10, true},
        {"Sídlo OSSZ:", 50, -235, L, 10, true},
        {"OSSZ Kladno", 350, -185, L, 10, true},
        // No address: the office's place.
        {"Kladno", 350, -235, L, 10, true},
        {"pracovníci s nárokem na slevu", 1815, -135, R, 10, true},
        {"Číslo", 100, -320, C, 9, true},
        {"pojištěnce", 100, -360, C, 9, true},
        {"Příjmení a jméno", 400, -320, C, 9, true},
        {"zaměstnance", 400, -360, C, 9, true},
        {"Vyměřovací", 715, -320, C, 9, true},
        {"základ", 715, -360, C, 9, true},
        {"Kč do", 930, -320, C, 9, true},
        {"27 100", 930, -360, C, 9, true},
        {"Max.výše", 1117, -320, C, 9, true},
        {"Uplatněná", 1292, -320, C, 9, true},
        {"Oprava", 1467, -320, C, 9, true},
        {"Celkem", 1655, -320, C, 9, true},
        // Row 0 at −410: Adam, a base of 100 in neither group, 10 claimed, −1 corrected.
        {"<<", 600, -410, L, 8, true},
        {"80010123", 15, -410, L, 8, false},
        {"Adam", 215, -410, L, 8, false},
        {"100", 815, -410, R, 8, false},
        {"100", 1015, -410, R, 8, false},
        {"10", 1365, -410, R, 8, false},
        {"-1", 1540, -410, R, 8, false},
        {"9", 1740, -410, R, 8, false},
        {"-NEMP", 1760, -410, L, 6, false},
        // Row 1 at −460: Beneš, 20 000, 2 000 claimed, together 1 999.
        {"Beneš", 215, -460, L, 8, false},
        {"20 000", 815, -460, R, 8, false},
        {"2 000", 1365, -460, R, 8, false},
        {"1 999", 1740, -460, R, 8, false},
        // The totals 1 mm below their rules at −2530, −2590 and −2650 (worked out in the test
        // above).
        {"Slevy (3.3%)", 15, -2540, L, 9, false},
        {"zaměstnanců:", 215, -2540, L, 9, true},
        {"2", 585, -2540, R, 9, true},
        {"15 007", 815, -2540, R, 8, true},
        {"Slevy (MAX.)", 15, -2600, L, 9, false},
        {"20 005", 815, -2600, R, 8, true},
        {"CELKEM", 15, -2660, L, 9, true},
        {"3", 585, -2660, R, 9, true},
        {"35 012", 815, -2660, R, 8, true},
        {"3 510", 1365, -2660, R, 8, true},
        {"-3", 1540, -2660, R, 8, true},
        {"3 507", 1740, -2660, R, 8, true},
    };
    // The page's origin (0, 100).
    for (Text& t : tabulka)
        t.y += 100;
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(rozvrzeni_formulare::Nakreslit({&strana}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
