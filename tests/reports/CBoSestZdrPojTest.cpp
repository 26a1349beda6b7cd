// The older list of insured employees per health insurer, printed from the rows the
// health-insurance overview source wrote for a March 2010 the program computed, read back from
// the page elements and from PDF.
//
// Premiums of 2010: 13.5 % of the assessment base rounded up, the employee one third:
//   20 000: 2 700 in all, employee 900; 30 000: 4 050 in all, employee 1 350.
// Insurer 111: Čapek and Novák, 2 x 20 000 = 40 000, employees 1 800, all 5 400, two persons.

#include "reports/CBoSestZdrPoj.h"

#include "PdfStrany.h"
#include "PrvkyStrany.h"
#include "ZdrPojFixture.h"
#include "common/DatumInline.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/SestavyZdrPoj.h"
#include "support/RozvrzeniFormulare.h"

namespace {

class CBoSestZdrPojTest : public ZdrPojFixture
{
protected:
    void SetUp() override
    {
        ZdrPojFixture::SetUp();
        // Insurer 111 has the lower code, so it is listed first; 207 has no seat.
        sql(QStringLiteral(
            "INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto, ico_kod) "
            "VALUES (1, 111, 2, 'Všeobecná zdravotní pojišťovna', 'VZP', 'Praha', '111'), "
            "(1, 207, 2, 'Oborová zdravotní pojišťovna', 'OZP', '', '207')"));
    }

    CAoSestParam param(qint32 pracovnik = 0) const
    {
        CAoSestParam p;
        p.druh = CBoSestZdrPoj::kDruhSeznam;
        p.kod_data = CBoZdrojZdrPoj::kKodData;
        p.obdobiOd = CAoObdobi(3, 2010);
        p.obdobiDo = p.obdobiOd;
        p.expInfo.m_hodnota = pracovnik;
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

TEST_F(CBoSestZdrPojTest, EachInsurerGetsItsEmployeesAndTotals)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    // The state pays for her as a mother (3: "M") and a carer without income (8: "L").
    pojistenec({"Čapek", "Petr", "7512310019", 20000, kZpVzp, "7512310019", false, 0,
                InitDatumNull(), 0, 0x0803});
    const qint32 albu = pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "", true});
    spustit({kLstPrehledZP});

    // The report view's factory makes the list for kind 3 once the list is registered.
    CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
    RegisterSestavyZdrPoj(tovarna, &m_sestavy);
    const auto vyrobena = tovarna.CreateSestava(CBoSestZdrPoj::kDruhSeznam, param());
    EXPECT_NE(dynamic_cast<CBoSestZdrPoj*>(vyrobena.get()), nullptr);

    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhSeznam, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    EXPECT_EQ(s.GetPojistovny(), (std::vector<qint32>{kZpVzp, kZpOzp}));
    EXPECT_EQ(s.Definice().GetStrana(0).m_cislo, kZpVzp);
    EXPECT_EQ(titulek(s, 1), QStringLiteral("111-111-VZP-Praha"));
    EXPECT_EQ(titulek(s, 2), QStringLiteral("207-207-OZP-MISTO"));

    const auto a = prvky::Nakreslit(s, 1);
    EXPECT_EQ(textNa(a, -1, 500, -30), QStringLiteral("111"));
    EXPECT_EQ(textNa(a, -1, 500, -80), QStringLiteral("VZP"));
    EXPECT_EQ(textNa(a, -1, 500, -130), QStringLiteral("Všeobecná zdravotní pojišťovna"));
    // Rows by name in Czech order from 30 mm down, 5 mm apart: Čapek, then Novák.
    EXPECT_EQ(textNa(a, -1, 40, -300), QStringLiteral("7512310019"));
    EXPECT_EQ(textNa(a, -2, 840, -300), QStringLiteral("M"));
    EXPECT_EQ(textNa(a, -2, 880, -300), QStringLiteral("L"));
    EXPECT_EQ(textNa(a, -2, 1190, -300), QStringLiteral("20000"));
    EXPECT_EQ(textNa(a, -2, 1490, -300), QStringLiteral("900"));
    EXPECT_EQ(textNa(a, -2, 1800, -300), QStringLiteral("2700"));
    EXPECT_EQ(textNa(a, -1, 40, -350), QStringLiteral("8001011234"));
    EXPECT_EQ(textNa(a, -2, 840, -350), QString());
    EXPECT_EQ(textNa(a, -2, 830, -2550), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1190, -2550), QStringLiteral("40000"));
    EXPECT_EQ(textNa(a, -2, 1490, -2550), QStringLiteral("1800"));
    EXPECT_EQ(textNa(a, -2, 1800, -2550), QStringLiteral("5400"));
    // The frame and headings come from the template, not the page.
    EXPECT_EQ(textNa(s.GetSablona().Prvky(), -1, 50, -210), QStringLiteral("Číslo"));
    EXPECT_EQ(textNa(s.GetSablona().Prvky(), -1, 50, -250), QStringLiteral("pojištěnce"));

    const QStringList strany = dukaz::PdfStrany(s, 2);
    for (const char* text : {"Kód pojišťovny:", "Číslo", "Vyměřovací základ", "Čapek Petr",
                             "pojištěných zaměstnanců:", "M-mateřská", "4-jiný důvod"})
        EXPECT_TRUE(strany[0].contains(dukaz::bez(text))) << text << "\n"
                                                          << strany[0].toStdString();
    EXPECT_TRUE(strany[0].contains(QStringLiteral("40000 1800 5400")));
    EXPECT_FALSE(strany[0].contains(dukaz::bez("Albu")));
    // 207: Albu alone, 30 000 with 1 350 and 4 050.
    EXPECT_TRUE(strany[1].contains(dukaz::bez("Oborová zdravotní pojišťovna")));
    EXPECT_TRUE(strany[1].contains(QStringLiteral("30000 1350 4050"))) << strany[1].toStdString();

    // An export part of one employee: only her insurer and row.
    CBoSestZdrPoj jedna(CBoSestZdrPoj::kDruhSeznam, &m_sestavy, param(albu));
    ASSERT_EQ(jedna.PreparePages(1), 1);
    EXPECT_EQ(titulek(jedna, 1), QStringLiteral("207-207-OZP-MISTO"));
    EXPECT_EQ(textNa(prvky::Nakreslit(jedna, 1), -2, 830, -2550), QStringLiteral("1"));
}

TEST_F(CBoSestZdrPojTest, The45thRowStartsASecondPageWithTheTotals)
{
    // Nový insured from 16 March: 100 x 16 / 31 = 51.6 -> 52 hundredths; with 44 whole persons
    // 4 452 hundredths, 44.52 rounded up to 45 insured.
    pojistenec({"Nový", "Adam", "9002021115", 20000, kZpVzp, "9002021115", false, 0,
                InitDatum(2010, 3, 16)});
    // 44 more by name after him, birth numbers divisible by 11.
    qint64 cislo = 8001010001;
    while (cislo % 11 != 0)
        ++cislo;
    for (int i = 1; i <= 44; ++i, cislo += 11) {
        const QByteArray prijmeni =
            QStringLiteral("Zeman%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        const QByteArray rc = QByteArray::number(cislo);
        pojistenec(
            {prijmeni.constData(), "Jan", rc.constData(), 20000, kZpVzp, rc.constData(), false});
    }
    spustit({kLstPrehledZP});
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhSeznam, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 2);
    const auto prvni = prvky::Nakreslit(s, 1);
    const auto druha = prvky::Nakreslit(s, 2);
    // Row 44 is the last of page 1 (-300 - 43 x 50 = -2450); row 45 heads page 2.
    EXPECT_EQ(textNa(prvni, -1, 270, -300), QStringLiteral("Nový Adam"));
    EXPECT_EQ(textNa(prvni, -1, 270, -2450), QStringLiteral("Zeman43 Jan"));
    EXPECT_EQ(textNa(druha, -1, 270, -300), QStringLiteral("Zeman44 Jan"));
    EXPECT_EQ(textNa(druha, -1, 270, -350), QString());
    // The header repeats; the totals only on the last page.
    EXPECT_EQ(textNa(druha, -1, 500, -80), QStringLiteral("VZP"));
    EXPECT_EQ(textNa(prvni, -2, 830, -2550), QString());
    EXPECT_EQ(textNa(druha, -2, 830, -2550), QStringLiteral("45"));
    EXPECT_EQ(titulek(s, 2), QStringLiteral("111-111-VZP-Praha"));
}

TEST_F(CBoSestZdrPojTest, AnInsuredWithoutIncomeShowsBaseZeroAndTheReasonInPlaceOfPremiums)
{
    // Without a wage and with the state paying for her as a child (1: "G"): base 0, no
    // premium, but she takes part and counts as one person. Novák 20 000: 900 and 2 700.
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Nulová", "Eva", "7562310014", 0, kZpVzp, "7562310014", false, 0, InitDatumNull(),
                0, 0x0001});
    spustit({kLstPrehledZP});
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhSeznam, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);
    const auto a = prvky::Nakreslit(s, 1);
    // Novák first ("Nov" before "Nul"), Nulová 5 mm below.
    EXPECT_EQ(textNa(a, -1, 270, -300), QStringLiteral("Novák Jan"));
    EXPECT_EQ(textNa(a, -1, 270, -350), QStringLiteral("Nulová Eva"));
    EXPECT_EQ(textNa(a, -2, 840, -350), QStringLiteral("G"));
    EXPECT_EQ(textNa(a, -2, 1190, -350), QStringLiteral("0"));
    // The reason column in place of the premiums; the run gave no absence, so its text is
    // empty and nothing is drawn there.
    EXPECT_EQ(prvky::najit(a, -2, 1490, -350), nullptr);
    EXPECT_EQ(prvky::najit(a, -2, 1800, -350), nullptr);
    EXPECT_EQ(textNa(a, -2, 1490, -300), QStringLiteral("900"));
    // Both count: coefficients 200, two insured; the totals are Novák's.
    EXPECT_EQ(textNa(a, -2, 830, -2550), QStringLiteral("2"));
    EXPECT_EQ(textNa(a, -2, 1190, -2550), QStringLiteral("20000"));
    EXPECT_EQ(textNa(a, -2, 1800, -2550), QStringLiteral("2700"));
}

TEST(CBoSestZdrPojKodStatu, CategoryLetters)
{
    const char* const pismena[] = {"", "G", "D", "M", "M", "I", "V", "2", "L", "3", "4", ""};
    for (int kod = 0; kod <= 11; ++kod)
        EXPECT_EQ(CBoSestZdrPoj::FormatKodStatu(kod), QString::fromLatin1(pismena[kod])) << kod;
}

// The list's page against its layout: the template's labels and headings in bold 9 points and
// the legend in 7, the insurer and the rows in 9, the totals in bold 9, as the print device
// draws the template with the page over it.
TEST_F(CBoSestZdrPojTest, TheListPageAgainstItsLayout)
{
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Čapek", "Petr", "7512310019", 20000, kZpVzp, "7512310019", false});
    spustit({kLstPrehledZP});
    CBoSestZdrPoj s(CBoSestZdrPoj::kDruhSeznam, &m_sestavy, param());
    ASSERT_EQ(s.PreparePages(1), 1);

    using rozvrzeni_formulare::Text;
    using namespace rozvrzeni_formulare::zkratky;
    const std::vector<Text> tabulka = {
        {"Kód pojišťovny:", 50, -30, L, 9, true},
        {"Zkratka pojišťovny:", 50, -80, L, 9, true},
        {"Název  pojišťovny:", 50, -130, L, 9, true},
        {"Číslo", 50, -210, L, 9, true},
        {"pojištěnce", 50, -250, L, 9, true},
        {"Příjmení a jméno zaměstnance", 270, -230, L, 9, true},
        {"Vyměřovací základ", 1190, -230, R, 9, true},
        {"Pojistné", 1490, -210, R, 9, true},
        {"za pracovníka", 1490, -250, R, 9, true},
        {"Pojistné celkem", 1800, -230, R, 9, true},
        {"G-dítě  D-důchodce  R-rodič. příspěvek  M-mateřská  L-osoba bez příjmu-pečující  "
         "1-uchazeč o zaměstnání  2-soc. dávky  3-vazba  4-jiný důvod",
         50, -2610, L, 7, false},
        {"111", 500, -30, L, 9, false},
        {"VZP", 500, -80, L, 9, false},
        {"Všeobecná zdravotní pojišťovna", 500, -130, L, 9, false},
        // Rows from −300, 5 mm apart: Čapek, then Novák; 20 000 with 900 and 2 700.
        {"7512310019", 40, -300, L, 9, false},
        {"Čapek Petr", 270, -300, L, 9, false},
        {"20000", 1190, -300, R, 9, false},
        {"900", 1490, -300, R, 9, false},
        {"2700", 1800, -300, R, 9, false},
        {"8001011234", 40, -350, L, 9, false},
        {"Novák Jan", 270, -350, L, 9, false},
        {"CELKEM:", 200, -2550, R, 9, true},
        {"pojištěných zaměstnanců:", 270, -2550, L, 9, true},
        {"2", 830, -2550, R, 9, true},
        {"40000", 1190, -2550, R, 9, true},
        {"1800", 1490, -2550, R, 9, true},
        {"5400", 1800, -2550, R, 9, true},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(
        rozvrzeni_formulare::Nakreslit({&s.GetSablona(), &s.Definice().GetStrana(0)}), tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
