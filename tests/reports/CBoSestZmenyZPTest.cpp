// The collective notice of changes to a health insurer, printed from the change rows stored
// through the notices' store: grouped into a notice per insurer and month, cut into sheets of
// six rows (generic form) or five (the own forms of the insurers "211" and "209").

#include "reports/CBoSestZmenyZP.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "SestavyFirmyFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyZdrPoj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZmenyZP.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

using prvky::najit;
using prvky::textNa;

class CBoSestZmenyZPTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    // An insurer of the firm with its code, short name and seat, and a bank connection with
    // the variable symbol when one is given.
    qint32 pojistovna(const char* kod, const char* zkratka, const char* misto,
                      const QString& varSymbol = QString())
    {
        CAoBankSpojeni spojeni;
        if (!varSymbol.isEmpty())
            spojeni.SetUcet(QStringLiteral("1234567"), QStringLiteral("0710"), varSymbol, QString(),
                            QString());
        m_stav->AddTransRef();
        const qint32 id = m_data.InsertOrganizace(
            1, false, !varSymbol.isEmpty(),
            CAoOrganizace(CAoOrganizace::kZdravotniPojistovna, 0, QString(),
                          QString::fromUtf8(zkratka), QString::fromUtf8(zkratka),
                          QString::fromUtf8(misto), QString::fromLatin1(kod), QString(), 512),
            0, CAoAdresa(), spojeni);
        m_stav->CommitTrans();
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        return id;
    }

    // Change i of an insurer on the given day: "Novák01" and so on, the identification block
    // of six lines as the notices' source writes it.
    static CAoZmenaZP zmena(qint32 pojistovna, int i, const COleDateTime& datum,
                            const char* kod = "1Z")
    {
        CAoZmenaZP z;
        z.zdravpoj_id = pojistovna;
        z.pracovnik_id = 100 + i;
        z.kod_zmeny = QString::fromLatin1(kod);
        z.rodne_cislo = QStringLiteral("80010112%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString prijmeni = QStringLiteral("Novák%1").arg(i, 2, 10, QLatin1Char('0'));
        z.uplne_jmeno = prijmeni + QStringLiteral(" Jan\nJan\n") + prijmeni +
                        QStringLiteral("\nDlouhá 5\nBrno\n60200");
        z.datum = datum;
        return z;
    }

    static std::vector<CAoZmenaZP> zmeny(qint32 pojistovna, int pocet, const COleDateTime& datum)
    {
        std::vector<CAoZmenaZP> v;
        for (int i = 1; i <= pocet; ++i)
            v.push_back(zmena(pojistovna, i, datum));
        return v;
    }

    static CAoSestParam param(const char* lst = "")
    {
        CAoSestParam p;
        p.druh = CBoSestZmenyZP::kDruh;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        p.lst_param = QString::fromUtf8(lst);
        return p;
    }

    static QString titulek(const CBoSestava& s, int strana)
    {
        CAoTiskInfo info;
        info.m_nCurPage = s.PrvniStrana() + strana - 1;
        return s.GetPageTitle(&info);
    }

    static int pocet(const std::vector<CAoSestPrvek>& a, int kind)
    {
        return static_cast<int>(std::count_if(
            a.begin(), a.end(), [kind](const CAoSestPrvek& p) { return p.Kind() == kind; }));
    }

    CDBSestavy m_sestavy;
};

const COleDateTime kZzp5Brezen(2010, 3, 5, 0, 0, 0);
const COleDateTime kZzp1Duben(2010, 4, 1, 0, 0, 0);

} // namespace

TEST_F(CBoSestZmenyZPTest, SixChangesAreOneGenericSheetAndASeventhStartsAnother)
{
    const qint32 cpzp = pojistovna("205", "ČPZP", "Ostrava");
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(zmeny(cpzp, 6, kZzp5Brezen));
    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    EXPECT_NE(
        dynamic_cast<CBoSestZmenyZP*>(tovarna.CreateSestava(CBoSestZmenyZP::kDruh, param()).get()),
        nullptr);
    {
        CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, param());
        ASSERT_EQ(s.PreparePages(1), 1);
        EXPECT_EQ(s.Definice().GetStrana(0).m_titul2, QStringLiteral("1\n1\n"));
    }

    // Seven: rows 1 to 6 and row 7, sheets 1 and 2 of 2.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(zmeny(cpzp, 7, kZzp5Brezen));
    CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    const CAoSestStrana& prvni = s.Definice().GetStrana(0);
    EXPECT_EQ(prvni.m_cislo, cpzp);
    EXPECT_EQ(prvni.m_klic1[0], 1);
    EXPECT_EQ(prvni.m_klic2[0], 6);
    // March 2010 is the period key 1003.
    EXPECT_EQ(prvni.m_varianta, 1003 * 65536 + CBoSestZmenyZP::kObecny);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic1[0], 7);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic2[0], 7);
    EXPECT_EQ(s.Definice().GetStrana(1).m_titul2, QStringLiteral("2\n2\n"));
    EXPECT_EQ(titulek(s, 1), QStringLiteral("%1-205-ČPZP-Ostrava").arg(cpzp));

    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 1310, -365), QStringLiteral("Březen 2010"));
    EXPECT_EQ(textNa(a, -1, 350, -365), QStringLiteral("Kód    2 0 5"));
    EXPECT_EQ(textNa(a, -2, 1650, -178), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1806, -178), QStringLiteral("1"));
    // No bank connection: eight zeros and the establishment code.
    EXPECT_EQ(textNa(a, -2, 1790, -550), QStringLiteral("00000000"));
    EXPECT_EQ(textNa(a, -2, 1860, -550), QStringLiteral("00"));
    // The rows by name: the first at -756, the sixth five blocks lower.
    EXPECT_EQ(textNa(a, -3, 240, -756), QStringLiteral("Z"));
    EXPECT_EQ(textNa(a, -1, 350, -756), QStringLiteral("8001011201"));
    EXPECT_EQ(textNa(a, -1, 650, -756), QStringLiteral("Novák01  Jan"));
    EXPECT_EQ(textNa(a, -1, 1500, -756), QStringLiteral("5"));
    EXPECT_EQ(textNa(a, -1, 1640, -756), QStringLiteral("3"));
    EXPECT_EQ(textNa(a, -1, 1780, -756), QStringLiteral("2010"));
    EXPECT_EQ(textNa(a, -1, 350, -859), QStringLiteral("Dlouhá 5"));
    EXPECT_EQ(textNa(a, -1, 1015, -859), QStringLiteral("Brno"));
    EXPECT_EQ(textNa(a, -1, 1640, -859), QStringLiteral("602 00"));
    EXPECT_EQ(textNa(a, -1, 650, -756 - 265 * 5), QStringLiteral("Novák06  Jan"));
    // No firm organisation: the employer box still has its separator.
    EXPECT_EQ(textNa(a, -1, 230, -550), QStringLiteral("; "));
    // Without the picture option the logo of "111" only: none here.
    EXPECT_EQ(pocet(a, -11), 0);

    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(b, -1, 650, -756), QStringLiteral("Novák07  Jan"));
    EXPECT_EQ(textNa(b, -1, 650, -756 - 265), QString());
    // Drawn again, the sheet last built comes out the same.
    EXPECT_EQ(prvky::Nakreslit(s, 2).size(), b.size());

    const QStringList strany = dukaz::PdfStrany(s, 2);
    for (const char* text : {"HROMADNE OZNAMENI ZAMESTNAVATELE", "Brezen 2010", "Kod 205",
                             "8001011201", "Novak01", "Dlouha 5", "602 00", "POUCENI"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    EXPECT_TRUE(strany[1].contains(QStringLiteral("Novak07"))) << strany[1].toStdString();

    // An empty table: no pages.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({});
    EXPECT_EQ(s.PreparePages(1), 0);
}

TEST_F(CBoSestZmenyZPTest, TheInsurers211And209PrintTheirOwnFormsOfFiveChanges)
{
    const qint32 zpmv = pojistovna("211", "ZP MV ČR", "Praha", QStringLiteral("9988776655"));
    const qint32 zps = pojistovna("209", "ZPŠ", "Mladá Boleslav", QStringLiteral("123456789"));
    std::vector<CAoZmenaZP> v = zmeny(zpmv, 6, kZzp5Brezen);
    for (const CAoZmenaZP& z : zmeny(zps, 5, kZzp5Brezen))
        v.push_back(z);
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(v);
    CAoSestParam p = param();
    p.vyuct_dat = InitDatum(2010, 4, 6);
    CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, p);
    // "211" rows 1 to 5 and 6; "209" rows 1 to 5 on one sheet.
    ASSERT_EQ(s.PreparePages(1), 3);
    EXPECT_EQ(s.Definice().GetStrana(0).m_varianta % 65536, CBoSestZmenyZP::kZpmv);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic2[0], 5);
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic1[0], 6);
    EXPECT_EQ(s.Definice().GetStrana(2).m_varianta % 65536, CBoSestZmenyZP::kZps);
    EXPECT_EQ(s.Definice().GetStrana(2).m_titul2, QStringLiteral("1\n1\n"));

    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 935, -305), QStringLiteral("03"));
    EXPECT_EQ(textNa(a, -1, 1095, -305), QStringLiteral("2010"));
    // Ten digits: eight and the last two as the suffix.
    EXPECT_EQ(textNa(a, -2, 1855, -660), QStringLiteral("99887766"));
    EXPECT_EQ(textNa(a, -1, 1975, -660), QStringLiteral("55"));
    EXPECT_EQ(textNa(a, -2, 555, -2780), QStringLiteral("1"));
    EXPECT_EQ(textNa(a, -2, 695, -2780), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -1, 875, -2780), QStringLiteral(" 6. 4.2010"));
    EXPECT_EQ(textNa(a, -3, 120, -935), QStringLiteral("Z"));
    EXPECT_EQ(textNa(a, -1, 185, -935), QStringLiteral("8001011201"));
    EXPECT_EQ(textNa(a, -1, 1655, -935), QStringLiteral(" 5. 3.2010"));
    EXPECT_EQ(textNa(a, -1, 185, -1035), QStringLiteral("Novák01"));
    EXPECT_EQ(textNa(a, -1, 1345, -1035), QStringLiteral("Jan"));
    EXPECT_EQ(textNa(a, -1, 185, -1135), QStringLiteral("Dlouhá 5, Brno, 602 00"));
    EXPECT_EQ(textNa(a, -1, 185, -935 - 335 * 4), QStringLiteral("8001011205"));
    EXPECT_EQ(textNa(a, -1, 175, -2820), QStringLiteral("ZP MV ČR kód 211"));
    EXPECT_EQ(textNa(a, -1, 185, -2765), QStringLiteral("4971329128"));
    // The sections' bars, the payer area with its two white boxes, the four bars between the
    // five blocks, the title and the four black marks.
    EXPECT_EQ(pocet(a, -12), 3 + 1 + 2 + 4 + 1 + 4);
    EXPECT_NE(najit(a, -11, 75, -170), nullptr);

    const auto c = prvky::Nakreslit(s, 3);
    // Nine digits: eight and the ninth after a 0.
    EXPECT_EQ(textNa(c, -2, 1855, -660), QStringLiteral("12345678"));
    EXPECT_EQ(textNa(c, -1, 1975, -660), QStringLiteral("09"));
    EXPECT_EQ(textNa(c, -1, 175, -2820), QStringLiteral("ZPŠ kód 209"));
    EXPECT_EQ(textNa(c, -1, 185, -2765), QStringLiteral("0810581272"));
    EXPECT_NE(najit(c, -11, 75, -220), nullptr);

    // A date typed in the parameters wins; without one and without a settlement date none.
    for (const auto& [lst, datum] :
         {std::pair{"15.4.2010", "15.4.2010"}, std::pair{"0", ""}, std::pair{"", ""}}) {
        CBoSestZmenyZP t(CBoSestZmenyZP::kDruh, &m_sestavy, param(lst));
        ASSERT_EQ(t.PreparePages(1), 3);
        EXPECT_EQ(textNa(prvky::Nakreslit(t, 3), -1, 875, -2780), QString::fromUtf8(datum)) << lst;
    }
}

TEST_F(CBoSestZmenyZPTest, NoticesFollowTheInsurersIdsAndTheMonths)
{
    // "211" is made first and so has the lower id; the months of one insurer in order.
    const qint32 zpmv = pojistovna("211", "ZP MV ČR", "Praha");
    const qint32 vzp = pojistovna("111", "VZP", "Praha");
    ASSERT_LT(zpmv, vzp);
    std::vector<CAoZmenaZP> v = {zmena(vzp, 1, kZzp1Duben), zmena(vzp, 2, kZzp5Brezen),
                                 zmena(zpmv, 3, kZzp5Brezen), zmena(99999, 4, kZzp5Brezen, "2")};
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(v);
    CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 4);
    const auto& d = s.Definice();
    EXPECT_EQ(d.GetStrana(0).m_cislo, zpmv);
    EXPECT_EQ(d.GetStrana(1).m_cislo, vzp);
    EXPECT_EQ(d.GetStrana(1).m_varianta, 1003 * 65536 + CBoSestZmenyZP::kVzpSObrazkem);
    EXPECT_EQ(d.GetStrana(2).m_varianta, 1004 * 65536 + CBoSestZmenyZP::kVzpSObrazkem);
    // An insurer without an organisation: the generic form without a code.
    EXPECT_EQ(d.GetStrana(3).m_varianta, 1003 * 65536 + CBoSestZmenyZP::kObecny);
    EXPECT_EQ(titulek(s, 4), QStringLiteral("99999-KOD-ZKR-MISTO"));
    EXPECT_EQ(textNa(prvky::Nakreslit(s, 4), -1, 350, -365), QStringLiteral("Kód    "));
    EXPECT_EQ(textNa(prvky::Nakreslit(s, 4), -3, 240, -756), QStringLiteral("2"));

    // The logo of "111" unless the picture option is set; then "111" prints as any other.
    const auto a = prvky::Nakreslit(s, 2);
    EXPECT_NE(najit(a, -11, 230, -330), nullptr);
    EXPECT_EQ(textNa(a, -1, 350, -365), QStringLiteral("Kód    1 1 1"));
    CAoSestParam bez = param();
    bez.tisknout = CAoSestParam::kTiskBezLoga;
    CBoSestZmenyZP t(CBoSestZmenyZP::kDruh, &m_sestavy, bez);
    ASSERT_EQ(t.PreparePages(1), 4);
    EXPECT_EQ(pocet(prvky::Nakreslit(t, 1), -11), 0);
    EXPECT_EQ(pocet(prvky::Nakreslit(t, 2), -11), 0);

    // Rows deleted since the sheets were made: the sheet is drawn without them.
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP({zmena(vzp, 2, kZzp5Brezen)});
    prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(prvky::Nakreslit(s, 3), -1, 650, -756), QString());
}

// The values of a generic sheet against the layout: the period in the template's closing bold
// 9 points, every other value in bold 10, where they stand, as the print device draws the sheet.
TEST_F(CBoSestZmenyZPTest, TheGenericSheetsValuesAgainstTheLayout)
{
    const qint32 cpzp = pojistovna("205", "ČPZP", "Ostrava");
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(zmeny(cpzp, 6, kZzp5Brezen));
    CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    prvky::Nakreslit(s, 1);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"Březen 2010", 1310, -365, L, 9, true},
        {"Kód    2 0 5", 350, -365, L, 10, true},
        // No bank connection: eight zeros and the establishment code.
        {"00000000", 1790, -550, R, 10, true},
        {"00", 1860, -550, R, 10, true},
        // Sheet 1 of 1.
        {"1", 1650, -178, R, 10, true},
        {"1", 1806, -178, R, 10, true},
        // The first change at −756, its address 10.3 mm lower.
        {"Z", 240, -756, C, 10, true},
        {"8001011201", 350, -756, L, 10, true},
        {"Novák01  Jan", 650, -756, L, 10, true},
        {"5", 1500, -756, L, 10, true},
        {"3", 1640, -756, L, 10, true},
        {"2010", 1780, -756, L, 10, true},
        {"Dlouhá 5", 350, -859, L, 10, true},
        {"Brno", 1015, -859, L, 10, true},
        {"602 00", 1640, -859, L, 10, true},
        {"Novák06  Jan", 650, -756 - 265 * 5, L, 10, true},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(
        rozvrzeni_formulare::Nakreslit({&s.Definice().GetStrana(0)}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

// The values of the insurer 211's own sheet against the layout, all in bold 10 points: the
// period, the payer number (ten digits: eight right-aligned and the last two as the suffix),
// the sheet numbers and the date at the foot, and the first change at -935 with its name 10 mm
// and its address 20 mm lower; the fifth change 4 x 33.5 mm below the first.
TEST_F(CBoSestZmenyZPTest, TheValuesOfTheInsurersOwnSheetAgainstTheLayout)
{
    const qint32 zpmv = pojistovna("211", "ZP MV ČR", "Praha", QStringLiteral("9988776655"));
    CDBSestavyZmenyZP(m_sestavy).WriteZmenyZP(zmeny(zpmv, 5, kZzp5Brezen));
    CAoSestParam p = param();
    p.vyuct_dat = InitDatum(2010, 4, 6);
    CBoSestZmenyZP s(CBoSestZmenyZP::kDruh, &m_sestavy, p);
    ASSERT_EQ(s.PreparePages(1), 1);
    prvky::Nakreslit(s, 1);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const QByteArray zmena = FormatDatum(kZzp5Brezen).toUtf8();
    const QByteArray dne = FormatDatum(InitDatum(2010, 4, 6)).toUtf8();
    const std::vector<Text> tabulka = {
        {"03", 935, -305, L, 10, true},
        {"2010", 1095, -305, L, 10, true},
        {"99887766", 1855, -660, R, 10, true},
        {"55", 1975, -660, L, 10, true},
        {"1", 555, -2780, R, 10, true},
        {"1", 695, -2780, R, 10, true},
        {dne.constData(), 875, -2780, L, 10, true},
        {"Z", 120, -935, C, 10, true},
        {"8001011201", 185, -935, L, 10, true},
        {zmena.constData(), 1655, -935, L, 10, true},
        {"Novák01", 185, -1035, L, 10, true},
        {"Jan", 1345, -1035, L, 10, true},
        {"Dlouhá 5, Brno, 602 00", 185, -1135, L, 10, true},
        {"8001011205", 185, -935 - 335 * 4, L, 10, true},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(
        rozvrzeni_formulare::Nakreslit({&s.Definice().GetStrana(0)}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
