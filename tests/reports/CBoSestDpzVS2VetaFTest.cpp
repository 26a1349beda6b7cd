// The printed attachment of the settlement of tax withheld at the special rate (form "25 5466/A
// MFin 5466/A - vzor č. 8") from the corrections the settlement's writer stored for a firm with
// two tax offices, printed to PDF and read back.

#include "reports/CBoSestDpzVS2VetaF.h"

#include "DpzvTiskFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/BunkyFormulare.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

class CBoSestDpzVS2VetaFTest : public DpzvTiskFixture
{
protected:
    void SetUp() override
    {
        DpzvTiskFixture::SetUp();
        datumyDpzv(false);
        definice(CBoSestDpzVS2VetaF::kDruh, CBoZdrojDpzvS2::kKodData);
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        spustit({CBoSestDpzVS2VetaF::kDruh});
    }

    using Oprava = CDBSestavyDpzv::DpzvZapis<CAoDpzvS2VetaE>;

    // A correction of an employee: the month wrongly withheld, the correcting month (period
    // keys), the day of the additional withholding or refund and the amount.
    static Oprava oprava(qint32 pracovnik, qint32 urad, quint8 skupina, qint16 nespr, qint16 opr,
                         const COleDateTime& datum, qint32 castka)
    {
        CAoDpzvS2VetaE r(CDBSestavyDpzv::keyDpzvE(nespr, opr, castka < 0 ? 2 : 1, urad, skupina));
        r.PridejOpravu(InitDatum(2010, 1, 20), datum, castka);
        return {pracovnik, r};
    }

    std::unique_ptr<CBoSestDpzVS2VetaF> sestava(const COleDateTime& vytvoreno = InitDatumNull())
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojDpzvS2::kKodData;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.txt_param = QStringLiteral("\nVeselá\nJana");
        p.vytvor_dat = vytvoreno;
        auto s = std::make_unique<CBoSestDpzVS2VetaF>(CBoSestDpzVS2VetaF::kDruh, &m_sestavy, p);
        s->SetParams(p);
        s->SetHodiny([] { return InitDatum(2011, 2, 3); });
        return s;
    }

    // Rows i = 0, 1, ...: the month wrongly withheld 1 + i / 5 of 2010, corrected in month
    // 1 + i % 5 on its 28th day, amount i + 1.
    void zapsatRadky(int n)
    {
        std::vector<Oprava> opravy;
        for (int i = 0; i < n; ++i)
            opravy.push_back(oprava(1, m_uradA, 0, qint16(1001 + i / 5), qint16(1001 + i % 5),
                                    InitDatum(2010, 1 + i % 5, 28), i + 1));
        CDBSestavyDpzv(m_sestavy).WriteDpzvS2({}, opravy);
    }
};

} // namespace

// Office A, group 0: January's tax withheld again in March by two employees, 200 on 10 March
// and 150 on 15 March: one row of 350 with the later day, in column 3; February's overpayment
// of 350 refunded on 25 March: column 4 and "-350". Office B, group 1: a correction of 0
// prints "0" and neither date.
TEST_F(CBoSestDpzVS2VetaFTest, TheCorrectionsOfEachOfficeAndGroupWithTheirDates)
{
    CDBSestavyDpzv(m_sestavy).WriteDpzvS2(
        {}, {oprava(1, m_uradA, 0, 1001, 1003, InitDatum(2010, 3, 10), 200),
             oprava(2, m_uradA, 0, 1001, 1003, InitDatum(2010, 3, 15), 150),
             oprava(1, m_uradA, 0, 1002, 1003, InitDatum(2010, 3, 25), -350),
             oprava(2, m_uradB, 1, 1002, 1003, InitDatum(2010, 3, 25), 0)});
    auto s = sestava(InitDatum(2011, 1, 31));
    ASSERT_EQ(s->PreparePages(1), 4);
    EXPECT_EQ(druhyStran(*s), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(s->Definice().GetStrana(1).m_cislo, m_uradA);
    EXPECT_EQ(s->Definice().GetStrana(2).m_cislo, m_uradB);
    EXPECT_EQ(s->Definice().GetStrana(2).m_klic1[0], 1);
    // The stored first sheet: the additional day in column 3 (x 950 to 1290 of the first
    // sheet's table from 210), the refund's in column 4 (1300 to 1640).
    const auto sloupec = [&](const char* text) {
        for (const CAoSestPrvek& e : s->Definice().GetStrana(0).Prvky())
            if (e.Text().trimmed() == QLatin1String(text))
                return e.X();
        return 0;
    };
    EXPECT_GT(sloupec("15. 3.2010"), 950);
    EXPECT_LE(sloupec("15. 3.2010"), 1290);
    EXPECT_GT(sloupec("25. 3.2010"), 1300);
    EXPECT_LE(sloupec("25. 3.2010"), 1640);
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5466/A MFin 5466/A - vzor c. 8")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("PRILOHA K VYUCTOVANI DANE")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("pro Datum podani vyuctovani Brno")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("01012010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("31032010")));
    // The filing date: the day the report was created.
    EXPECT_TRUE(t[0].contains(boxy("31012011"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Leden 2010 Brezen 15. 3.2010 350")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("Unor 2010 Brezen 25. 3.2010 -350")))
        << t[0].toStdString();
    // The last sheet: the example period of the report year, the signing person and the day
    // of printing.
    EXPECT_TRUE(t[1].contains(QStringLiteral("od 1. 1. 2010 do 31. 12. 2010.")))
        << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Ke sloupci 5:")));
    EXPECT_TRUE(t[1].contains(boxy("Veselá Jana"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(boxy("03022011"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("pro Datum podani vyuctovani Brno")))
        << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("Unor 2010 Brezen 0"))) << t[2].toStdString();
    EXPECT_FALSE(t[2].contains(QStringLiteral("3.2010"))) << t[2].toStdString();
}

// 16 rows fill the first sheet, 10 more stand on the last; from 27 a
// continuation sheet takes 30 each while more than 10 are left.
TEST_F(CBoSestDpzVS2VetaFTest, TheSheetsFollowTheNumberOfRows)
{
    struct Pripad
    {
        int radku;
        std::vector<int> listy;
    };
    const Pripad pripady[] = {{0, {}},      {1, {1, 3}},     {16, {1, 3}},
                              {26, {1, 3}}, {27, {1, 2, 3}}, {60, {1, 2, 2, 3}}};
    for (const Pripad& p : pripady) {
        zapsatRadky(p.radku);
        auto s = sestava();
        EXPECT_EQ(s->PreparePages(1), int(p.listy.size())) << p.radku;
        EXPECT_EQ(druhyStran(*s), p.listy) << p.radku;
    }
    // 27 rows: row 16 (April 2010 corrected in January) ends the first sheet, rows 17 (April,
    // February) to 27 (June, February) stand on the continuation sheet, the last sheet's
    // table is empty.
    zapsatRadky(27);
    auto s = sestava();
    ASSERT_EQ(s->PreparePages(1), 3);
    const QStringList t = pdf(*s, 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Duben 2010 Leden 28. 1.2010 16")))
        << t[0].toStdString();
    EXPECT_FALSE(t[0].contains(QStringLiteral("Duben 2010 Unor")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("Duben 2010 Unor 28. 2.2010 17")))
        << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("Cerven 2010 Unor 28. 2.2010 27")))
        << t[1].toStdString();
    for (const char* mesic : {"Leden 2010", "Duben 2010", "Cerven 2010"})
        EXPECT_FALSE(t[2].contains(QLatin1String(mesic))) << t[2].toStdString();
}

// The report launcher's factory makes the attachment for kind 71, which finds the rows.
TEST_F(CBoSestDpzVS2VetaFTest, TheFactoryMakesTheAttachmentForItsKind)
{
    zapsatRadky(3);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDpzv(tovarna, &m_sestavy, {});
    CAoSestParam p;
    p.obdobiOd = CAoObdobi(1, 2010);
    p.obdobiDo = CAoObdobi(3, 2010);
    const auto s = tovarna.CreateSestava(CBoSestDpzVS2VetaF::kDruh, p);
    ASSERT_NE(dynamic_cast<CBoSestDpzVS2VetaF*>(s.get()), nullptr);
    EXPECT_EQ(s->PreparePages(1), 2);
}

// The values of the first sheet in the cells of its layout, as the printer gets the page: the
// table from 210 and -1210, row k in the band 8 mm high from -1210 - 280 - 80 k, every value in
// 10 points and vertically centred; the months 4 mm inside the left edges of columns 1
// (270..610) and 2 (610..950), the dates and the amount ending 4 mm before the right edges of
// columns 3 (950..1290), 4 (1300..1640) and 5 (1640..1970); the tax office's place 2 mm inside
// its cell (210, -270)-(1010, -330).
TEST_F(CBoSestDpzVS2VetaFTest, TheValuesOfTheFirstSheetInTheCellsOfTheLayout)
{
    using rozvrzeni_formulare::Bunka;
    constexpr auto L = CAoTistenyText::Zarovnani::Vlevo;
    constexpr auto R = CAoTistenyText::Zarovnani::Vpravo;
    CDBSestavyDpzv(m_sestavy).WriteDpzvS2(
        {}, {oprava(1, m_uradA, 0, 1001, 1003, InitDatum(2010, 3, 15), 350),
             oprava(1, m_uradA, 0, 1002, 1003, InitDatum(2010, 3, 25), -350)});
    auto s = sestava(InitDatum(2011, 1, 31));
    const std::vector<CAoTistenyText> texty = nakreslenyList(*s, 2, 1);
    const QByteArray brezen15 = FormatDatum(InitDatum(2010, 3, 15)).toUtf8();
    const QByteArray brezen25 = FormatDatum(InitDatum(2010, 3, 25)).toUtf8();
    const std::vector<Bunka> bunky = {
        {"Brno", 210, -270, 1010, -330, L, 10, false, 20},
        {"Leden 2010", 270, -1490, 610, -1570, L, 10, false, 40},
        {"Březen", 610, -1490, 950, -1570, L, 10, false, 40},
        {brezen15.constData(), 950, -1490, 1290 - 40, -1570, R, 10, false},
        {"350", 1640, -1490, 1970 - 40, -1570, R, 10, false},
        {"Únor 2010", 270, -1570, 610, -1650, L, 10, false, 40},
        {"Březen", 610, -1570, 950, -1650, L, 10, false, 40},
        {brezen25.constData(), 1300, -1570, 1640 - 40, -1650, R, 10, false},
        {"-350", 1640, -1570, 1970 - 40, -1650, R, 10, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::RozdilyBunek(texty, bunky);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}
