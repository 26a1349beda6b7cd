// The premium overview for health insurers from 2009, printed from the rows the 2009
// premium-overview source wrote for a March 2010 the program computed.
//
// Premiums of 2010: 13.5 % of the assessment base rounded up, the employee one third:
//   20 000: 2 700 in all, employee 900; 30 000: 4 050 in all, employee 1 350.
// VZP (111): Bartoš and Novák, 40 000, employees 1 800, all 5 400, two persons.
// OZP (207): Albu, 30 000, 1 350, 4 050.

#include "reports/CBoSestPrehlZdrPoj09.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "ZdrPojFixture.h"
#include "common/DatumInline.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/SestavyZdrPoj.h"
#include "support/RozvrzeniFormulare.h"

namespace {

constexpr quint16 kLstPrehled09 = 43;

class CBoSestPrehlZdrPoj09Test : public ZdrPojFixture
{
protected:
    void SetUp() override
    {
        ZdrPojFixture::SetUp();
        definice(kLstPrehled09, CBoZdrojPrehlZdrPoj09::kKodData);
        sql(QStringLiteral(
            "INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto, ico_kod) "
            "VALUES (1, 111, 2, 'Všeobecná zdravotní pojišťovna', 'VZP', 'Praha', '111'), "
            "(1, 207, 2, 'Oborová zdravotní pojišťovna', 'OZP', '', '207')"));
    }

    CAoSestParam param() const
    {
        CAoSestParam p;
        p.druh = CBoSestPrehlZdrPoj09::kDruh;
        p.kod_data = CBoZdrojPrehlZdrPoj09::kKodData;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        return p;
    }

    static QString titulek(const CBoSestava& s, int strana)
    {
        CAoTiskInfo info;
        info.m_nCurPage = s.PrvniStrana() + strana - 1;
        return s.GetPageTitle(&info);
    }
};

using prvky::textNa;

} // namespace

TEST_F(CBoSestPrehlZdrPoj09Test, EachInsurersPartOneListsItsEmployeesWithTheTotals)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    // The state pays for him as a mother (3: "M") and a carer without income (8: "L").
    pojistenec({"Bartoš", "Petr", "7512310019", 20000, kZpVzp, "7512310019", false, 0,
                InitDatumNull(), 0, 0x0803});
    pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "8552150011", false});
    spustit({kLstPrehled09});

    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    EXPECT_NE(dynamic_cast<CBoSestPrehlZdrPoj09*>(
                  tovarna.CreateSestava(CBoSestPrehlZdrPoj09::kDruh, param()).get()),
              nullptr);

    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.GetPojistovny(), (std::vector<qint32>{kZpVzp, kZpOzp}));
    const auto& d = s.Definice();
    EXPECT_EQ(d.GetStrana(0).m_klic1, (CAoSestStrana::Klic{kZpVzp, 200, 0}));
    EXPECT_EQ(d.GetStrana(0).m_klic2, (CAoSestStrana::Klic{1, 1, 1}));
    EXPECT_EQ(d.GetStrana(1).m_cislo, 2);
    EXPECT_EQ(titulek(s, 1), QStringLiteral("111-111-VZP-Praha-A"));
    EXPECT_EQ(titulek(s, 2), QStringLiteral("207-207-OZP-MISTO-A"));

    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 350, -35), QStringLiteral("111"));
    EXPECT_EQ(textNa(a, -1, 350, -135), QStringLiteral("Praha"));
    EXPECT_EQ(textNa(a, -2, 1815, -35), QStringLiteral("činnosti pojištěné s účastí"));
    // Bartoš first, from 31 mm down; his categories joined by a slash in column 4 (825-900).
    EXPECT_EQ(textNa(a, -1, 15, -310), QStringLiteral("7512310019"));
    EXPECT_EQ(textNa(a, -3, 862, -310), QStringLiteral("M/L"));
    EXPECT_EQ(textNa(a, -2, 1415, -310), QStringLiteral("20 000"));
    EXPECT_EQ(textNa(a, -2, 1615, -310), QStringLiteral("900"));
    EXPECT_EQ(textNa(a, -2, 1815, -310), QStringLiteral("2 700"));
    EXPECT_EQ(textNa(a, -1, 215, -360), QStringLiteral("Novák Jan"));
    EXPECT_EQ(textNa(a, -3, 862, -360), QString());
    EXPECT_EQ(textNa(a, -2, 735, -2560), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1415, -2560), QStringLiteral("40 000"));
    EXPECT_EQ(textNa(a, -2, 1615, -2560), QStringLiteral("1 800"));
    EXPECT_EQ(textNa(a, -2, 1815, -2560), QStringLiteral("5 400"));

    const QStringList strany = dukaz::PdfStrany(s, 2);
    for (const char* text : {"Kod ZP:", "cinnosti pojistene s ucasti", "Cislo", "pojistence",
                             "Bartos Petr", "pojistenych osob:", "40 000 1 800 5 400"})
        EXPECT_TRUE(strany[0].contains(QString::fromUtf8(text))) << text << "\n"
                                                                 << strany[0].toStdString();
    EXPECT_FALSE(strany[0].contains(QStringLiteral("Albu")));
    EXPECT_TRUE(strany[1].contains(QStringLiteral("30 000 1 350 4 050")))
        << strany[1].toStdString();
}

TEST_F(CBoSestPrehlZdrPoj09Test, The46thEmployeeStartsASecondSheetThatCarriesTheTotals)
{
    // 46 employees of VZP at 20 000: 920 000, employees 46 x 900 = 41 400, all
    // 46 x 2 700 = 124 200; birth numbers divisible by 11.
    qint64 cislo = 8001010001;
    while (cislo % 11 != 0)
        ++cislo;
    for (int i = 1; i <= 46; ++i, cislo += 11) {
        const QByteArray prijmeni =
            QStringLiteral("Zeman%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        const QByteArray rc = QByteArray::number(cislo);
        pojistenec(
            {prijmeni.constData(), "Jan", rc.constData(), 20000, kZpVzp, rc.constData(), false});
    }
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic2, (CAoSestStrana::Klic{1, 1, 2}));
    EXPECT_EQ(s.Definice().GetStrana(1).m_klic2, (CAoSestStrana::Klic{1, 2, 2}));
    const auto prvni = prvky::Nakreslit(s, 1);
    // Row 45 is the last of sheet 1 (-310 - 44 x 50 = -2510); no totals there.
    EXPECT_EQ(textNa(prvni, -1, 215, -2510), QStringLiteral("Zeman45 Jan"));
    EXPECT_EQ(textNa(prvni, -2, 735, -2560), QString());
    const auto druhy = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(druhy, -1, 215, -310), QStringLiteral("Zeman46 Jan"));
    EXPECT_EQ(textNa(druhy, -1, 215, -360), QString());
    EXPECT_EQ(textNa(druhy, -2, 735, -2560), QStringLiteral("46"));
    EXPECT_EQ(textNa(druhy, -2, 1415, -2560), QStringLiteral("920 000"));
    EXPECT_EQ(textNa(druhy, -2, 1615, -2560), QStringLiteral("41 400"));
    EXPECT_EQ(textNa(druhy, -2, 1815, -2560), QStringLiteral("124 200"));
    // Drawn again, the sheet reads its rows again and comes out the same.
    EXPECT_EQ(prvky::Nakreslit(s, 2).size(), druhy.size());
    EXPECT_EQ(titulek(s, 2), QStringLiteral("111-111-VZP-Praha-A"));
}

TEST_F(CBoSestPrehlZdrPoj09Test, StateCategoriesAreJoinedBySlashOrStandAlone)
{
    // Without a wage, the state paying: Adam for a child and a carer (1 and 8: "G/L"), Bára
    // only in the second byte (8: "L"). Their bases and premiums are 0.
    pojistenec({"Adam", "Jan", "8001011234", 0, kZpVzp, "8001011234", false, 0, InitDatumNull(), 0,
                0x0801});
    pojistenec({"Bára", "Eva", "7562310014", 0, kZpVzp, "7562310014", false, 0, InitDatumNull(), 0,
                0x0800});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 215, -310), QStringLiteral("Adam Jan"));
    EXPECT_EQ(textNa(a, -3, 862, -310), QStringLiteral("G/L"));
    EXPECT_EQ(textNa(a, -3, 862, -360), QStringLiteral("L"));
    EXPECT_EQ(textNa(a, -2, 1415, -360), QStringLiteral("0"));
    EXPECT_EQ(textNa(a, -2, 1815, -360), QStringLiteral("0"));
    // No agreement and no maximum: columns 3 and 7 stay empty.
    EXPECT_EQ(textNa(a, -3, 787, -310), QString());
    EXPECT_EQ(textNa(a, -3, 1205, -310), QString());
    EXPECT_EQ(textNa(a, -2, 735, -2560), QStringLiteral("2"));
}

// The agreement mark "D" (an activity of kind 7 to 17) and the maximum mark "M" (the year's
// bases above the 2010 maximum of 1 707 048, to which the base is cut) of part 1.
TEST_F(CBoSestPrehlZdrPoj09Test, TheAgreementAndTheMaximumAreMarked)
{
    pojistenec({"Bohaty", "Karel", "8001011234", 2000000, kZpVzp, "8001011234", false});
    pojistenec({"Dohodar", "Jan", "7512310019", 20000, kZpVzp, "7512310019", false, 0,
                InitDatumNull(), 0, 0, InitDatumNull(), 7});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 215, -310), QStringLiteral("Bohaty Karel"));
    EXPECT_EQ(textNa(a, -3, 1205, -310), QStringLiteral("M"));
    EXPECT_EQ(textNa(a, -3, 787, -310), QString());
    EXPECT_EQ(textNa(a, -2, 1415, -310), QStringLiteral("1 707 048"));
    EXPECT_EQ(textNa(a, -1, 215, -360), QStringLiteral("Dohodar Jan"));
    EXPECT_EQ(textNa(a, -3, 787, -360), QStringLiteral("D"));
    EXPECT_EQ(textNa(a, -3, 1205, -360), QString());
    EXPECT_EQ(textNa(a, -2, 735, -2560), QStringLiteral("2"));
}

// Two relations of one employee insured 12 and 20 of March's 31 days: coefficients 39 and 65,
// shares 100 x 39 / 104 = 37.5 -> 38 and 100 x 65 / 104 = 62.5 -> 63, 101 in all, which counts
// as 2 insured persons (hundredths rounded up).
TEST_F(CBoSestPrehlZdrPoj09Test, ACoefficientTotalOf101CountsTwoPersons)
{
    pojistenec({"Dvoji", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false, 10000,
                InitDatum(2010, 3, 20), 0, 0, InitDatum(2010, 3, 12)});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    EXPECT_EQ(s.Definice().GetStrana(0).m_klic1, (CAoSestStrana::Klic{kZpVzp, 101, 0}));
    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 215, -310), QStringLiteral("Dvoji Jan"));
    EXPECT_EQ(textNa(a, -1, 215, -360), QStringLiteral("Dvoji Jan"));
    EXPECT_EQ(textNa(a, -2, 735, -2560), QStringLiteral("2"));
}

// A work agreement (kind 7) paid 1 500 in March, under the 2 000 a month that makes it take
// part in sickness insurance: the source writes it without participation, so it is
// listed in part 2 of its insurer. VZP has a part 1 (Novák) and a part 2 (Dohodar), each on a
// page of its own with its own totals; OZP has only the part-2 row of Dvorak, and its only
// page is titled "-N".
TEST_F(CBoSestPrehlZdrPoj09Test, ActivitiesWithoutParticipationFormPartTwoOfTheirInsurer)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Dohodar", "Jan", "7512310019", 1500, kZpVzp, "7512310019", false, 0,
                InitDatumNull(), 0, 0, InitDatumNull(), 7});
    pojistenec({"Dvorak", "Petr", "8552150011", 1200, kZpOzp, "8552150011", false, 0,
                InitDatumNull(), 0, 0, InitDatumNull(), 7});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 3);
    const auto& d = s.Definice();
    EXPECT_EQ(d.GetStrana(0).m_klic2, (CAoSestStrana::Klic{1, 1, 1}));
    EXPECT_EQ(d.GetStrana(1).m_klic1, (CAoSestStrana::Klic{kZpVzp, 100, 0}));
    EXPECT_EQ(d.GetStrana(1).m_klic2, (CAoSestStrana::Klic{2, 1, 1}));
    EXPECT_EQ(d.GetStrana(2).m_klic1, (CAoSestStrana::Klic{kZpOzp, 100, 0}));
    EXPECT_EQ(d.GetStrana(2).m_klic2, (CAoSestStrana::Klic{2, 1, 1}));
    EXPECT_EQ(titulek(s, 1), QStringLiteral("111-111-VZP-Praha-A"));
    EXPECT_EQ(titulek(s, 2), QStringLiteral("111-111-VZP-Praha-N"));
    EXPECT_EQ(titulek(s, 3), QStringLiteral("207-207-OZP-MISTO-N"));

    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 215, -310), QStringLiteral("Novák Jan"));
    EXPECT_EQ(textNa(a, -1, 215, -360), QString());
    EXPECT_EQ(textNa(a, -1, 215, -2560), QStringLiteral("pojištěných osob:"));
    EXPECT_EQ(textNa(a, -2, 1415, -2560), QStringLiteral("20 000"));

    const auto b = prvky::Nakreslit(s, 2);
    EXPECT_EQ(textNa(b, -2, 1815, -35), QStringLiteral("činnosti pojištěné bez účasti"));
    EXPECT_EQ(textNa(b, -1, 215, -310), QStringLiteral("Dohodar Jan"));
    EXPECT_EQ(textNa(b, -3, 787, -310), QStringLiteral("D"));
    EXPECT_EQ(textNa(b, -2, 1415, -310), QStringLiteral("1 500"));
    EXPECT_EQ(textNa(b, -1, 215, -360), QString());
    // The part's own totals: one person, the base of 1 500.
    EXPECT_EQ(textNa(b, -1, 215, -2560), QStringLiteral("osob:"));
    EXPECT_EQ(textNa(b, -2, 735, -2560), QStringLiteral("1"));
    EXPECT_EQ(textNa(b, -2, 1415, -2560), QStringLiteral("1 500"));

    const QStringList strany = dukaz::PdfStrany(s, 3);
    EXPECT_TRUE(strany[2].contains(QStringLiteral("cinnosti pojistene bez ucasti")))
        << strany[2].toStdString();
    EXPECT_TRUE(strany[2].contains(QStringLiteral("Dvorak Petr")));
    EXPECT_FALSE(strany[2].contains(QStringLiteral("Dohodar")));
}

// A sheet whose rows cannot be read ends the overview: the read throws (after the data layer
// showed its message) and the sheet keeps what it was last drawn with, never part of its rows.
TEST_F(CBoSestPrehlZdrPoj09Test, ASheetWhoseRowsCannotBeReadEndsTheOverview)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto pred = prvky::Nakreslit(s, 1);
    ASSERT_EQ(textNa(pred, -1, 215, -310), QStringLiteral("Novák Jan"));
    sql(QStringLiteral("ALTER TABLE ZSEST_PREHL_ZDRP RENAME TO ZSEST_PREHL_ZDRP_PRYC"));
    CAoTiskInfo info;
    info.m_nCurPage = 1;
    EXPECT_THROW(s.DrawPage(info), CDaoException);
    EXPECT_EQ(s.Definice().GetStrana(0).Prvky().size(), pred.size());
    // The message names the statement that failed.
    ASSERT_EQ(m_handler.errors.size(), 1);
    EXPECT_TRUE(m_handler.errors.front().statement.startsWith(
        QStringLiteral("SELECT * FROM ZSEST_PREHL_ZDRP")))
        << m_handler.errors.front().statement.toStdString();
    m_handler.errors.clear();
}

// Part one of an insurer against its layout: the header block in bold 10 points, the column
// headings centred over their columns, the rows in 8 points and the totals in bold 9, as the
// print device draws the page.
TEST_F(CBoSestPrehlZdrPoj09Test, ThePartAgainstItsLayout)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Bartoš", "Petr", "7512310019", 20000, kZpVzp, "7512310019", false, 0,
                InitDatumNull(), 0, 0x0803});
    spustit({kLstPrehled09});
    CBoSestPrehlZdrPoj09 s(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    const std::vector<CAoTistenyText> nakreslene =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            CAoSestStrana strana = s.Definice().GetStrana(0);
            s.DrawStrana(strana, 0, 100);
            strana.Print({}, device);
            s.SetPrint(nullptr);
        });

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    // Positions for the page's origin (0, 100); the header row from −210, its headings 1 mm
    // (two-line ones, lines 4 mm apart) or 2.5 mm below its top.
    const std::vector<Text> tabulka = {
        {"Kód ZP:", 50, -35, L, 10, true},
        {"Název ZP:", 50, -85, L, 10, true},
        {"Sídlo ZP:", 50, -135, L, 10, true},
        {"111", 350, -35, L, 10, true},
        {"Všeobecná zdravotní pojišťovna", 350, -85, L, 10, true},
        {"Praha", 350, -135, L, 10, true},
        {"činnosti pojištěné s účastí", 1815, -35, R, 10, true},
        {"Číslo", 100, -220, C, 9, true},
        {"pojištěnce", 100, -260, C, 9, true},
        {"Příjmení a jméno", 475, -220, C, 9, true},
        {"zaměstnance", 475, -260, C, 9, true},
        {"doh", 787, -235, C, 7, true},
        {"stát", 862, -235, C, 7, true},
        {"Druh", 950, -220, C, 9, true},
        {"činn.", 950, -260, C, 9, true},
        {"Pracovní", 1090, -220, C, 9, true},
        {"poměr", 1090, -260, C, 9, true},
        {"M", 1205, -235, C, 9, true},
        {"Vyměřovací", 1330, -220, C, 9, true},
        {"základ", 1330, -260, C, 9, true},
        {"Pojistné za", 1530, -220, C, 9, true},
        {"pracovníka", 1530, -260, C, 9, true},
        {"Pojistné", 1730, -220, C, 9, true},
        {"celkem", 1730, -260, C, 9, true},
        // Bartoš first at −310 (the state pays for him as a mother and a carer), Novák at −360;
        // premiums of 13.5 % of 20 000: 2 700, the employee's third 900.
        {"7512310019", 15, -310, L, 8, false},
        {"Bartoš Petr", 215, -310, L, 8, false},
        {"M/L", 862, -310, C, 8, false},
        {"20 000", 1415, -310, R, 8, false},
        {"900", 1615, -310, R, 8, false},
        {"2 700", 1815, -310, R, 8, false},
        {"Novák Jan", 215, -360, L, 8, false},
        {"CELKEM:", 100, -2560, C, 9, true},
        {"pojištěných osob:", 215, -2560, L, 9, true},
        {"2", 735, -2560, R, 9, true},
        {"40 000", 1415, -2560, R, 9, true},
        {"1 800", 1615, -2560, R, 9, true},
        {"5 400", 1815, -2560, R, 9, true},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
