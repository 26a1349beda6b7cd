// Attachment 2 of the annual settlement of advance tax (form "25 5530 MFin 5530 - vzor č. 6"),
// the non-resident taxpayers, printed to PDF and read back: from a run of the settlement
// source over a firm whose March 2010 the program computed, and from rows of the settlement's
// writer for the sheets.
//
// Bartoš (office B, first payout part, so group 1), a citizen of Slovakia, 30 000 in March
// 2010: insurance 6.5 % + 4.5 % of 30 000 = 1 950 + 1 350 = 3 300; the base 30 000 x 1.34 =
// 40 200.00; the advance 15 % of 40 200 = 6 030 less the relief 2 070 = 3 960.

#include "reports/CBoSestDpzVd2VetaC.h"

#include "DpzvTiskFixture.h"
#include "common/DatumInline.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <gtest/gtest.h>

namespace {

class CBoSestDpzVd2VetaCTest : public DpzvTiskFixture
{
protected:
    void SetUp() override
    {
        DpzvTiskFixture::SetUp();
        datumyDpzv(true);
        definice(CBoSestDpzVd2VetaC::kDruh, CBoZdrojDpzvZ2::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        m_bartos = zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        urady();
    }

    static CAoSestParam param()
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojDpzvZ2::kKodData;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.txt_param = QStringLiteral("Jana Veselá");
        return p;
    }

    std::unique_ptr<CBoSestDpzVd2VetaC> sestava()
    {
        auto s =
            std::make_unique<CBoSestDpzVd2VetaC>(CBoSestDpzVd2VetaC::kDruh, &m_sestavy, param());
        s->SetParams(param());
        s->SetHodiny([] { return InitDatum(2011, 1, 15); });
        return s;
    }

    static CDBSestavyDpzv::DpzvZapis<CAoDpzv2VetaC> poplatnik(qint32 pracovnik, qint32 urad,
                                                              const char* stat,
                                                              const QString& prijmeni,
                                                              const char* jmeno)
    {
        CAoDpzv2VetaC c(CDBSestavyDpzv::keyDpzvG(urad, 0));
        c.k_stat = QString::fromLatin1(stat);
        c.prijmeni = prijmeni;
        c.jmeno = QString::fromUtf8(jmeno);
        c.mes_zuct[0] = 1;
        c.kc_prijmy = 1000;
        c.kc_pojistne = 110;
        c.kc_zakldane = 134000;
        c.kc_zalohy = 0;
        return {pracovnik, c};
    }

    qint32 m_bartos = 0;
};

} // namespace

TEST(CBoSestDpzVd2VetaCMesice, TheMonthsOfPaymentAsRuns)
{
    struct Pripad
    {
        std::vector<int> mesice;
        const char* text;
    };
    const Pripad pripady[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "1-12"},
                              {{1, 3, 4, 5}, "1,3-5"},
                              {{1, 2, 3, 12}, "1-3,12"},
                              {{}, ""}};
    for (const Pripad& p : pripady) {
        quint32 maska = 0;
        for (const int m : p.mesice)
            SetMesicBit(maska, m, true);
        EXPECT_EQ(CBoZdroj::FormatMesice(quint16(maska)), QLatin1String(p.text)) << p.text;
    }
    quint32 maska = 0xFFF;
    SetMesicBit(maska, 2, false);
    SetMesicBit(maska, 13, false);
    EXPECT_EQ(maska, 0xFFDu);
}

// Bartoš, a Slovak, is listed by the settlement source in office B, group 1: an overview with
// one table sheet and one taxpayer, his row over both table pages, and the instructions with
// the signature and the year.
TEST_F(CBoSestDpzVd2VetaCTest, TheSourcesForeignEmployeeOnBothTablePages)
{
    m_stav->AddTransRef();
    m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Slovensko"), QStringLiteral("SK"), QString(),
                              0);
    m_stav->CommitTrans();
    CBoMzdyStroj& m = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(m.OpenPracovnik(m_bartos), 0);
    m.m_pracovnik.obcan_kod = 2 * 256 + 5;
    m.m_pracovnik.datum_narozeni = InitDatum(1975, 6, 4);
    // The settlement lists a taxpayer abroad by the residence his yearly record of 2010 names,
    // with his foreign tax number in the table's first column.
    if (!m.GetDanRok(2010))
        m.AddDanRokVlastni(2010, false);
    ASSERT_NE(m.GetDanRok(2010), nullptr);
    m.GetDanRok(2010)->SetRezident(QStringLiteral("1234567890"), 2 * 256 + 5, 0);
    ASSERT_TRUE(m.SavePracovnik());
    m.ClosePracovnik();
    spustit({CBoSestDpzVd2VetaC::kDruh});
    auto s = sestava();
    ASSERT_EQ(s->PreparePages(1), 4);
    EXPECT_EQ(druhyStran(*s), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s->Definice().GetStrana(0).m_cislo, m_uradB);
    EXPECT_EQ(s->Definice().GetStrana(0).m_klic1[0], 1);
    EXPECT_EQ(s->Definice().GetStrana(0).m_klic2[0], 1);
    EXPECT_EQ(s->Definice().GetStrana(1).m_klic2[0], 1);
    EXPECT_EQ(s->Definice().GetStrana(3).m_klic2[0], 0);
    EXPECT_EQ(s->Definice().GetStrana(0).m_portrait, 0);
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Priloha c. 2"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("PREHLED SOUHRNNYCH UDAJU")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5530 MFin 5530 - vzor c. 6")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("pro Brno"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("pozdejsich predpisu (dale jen")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("01012010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("31032010")));
    EXPECT_TRUE(t[0].contains(boxy("Firma s.r.o."))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("tabulky 1"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("zakona 1"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("TABULKA list c.: 1"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("1. SK Bartos Petr"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("4. 6.1975"))) << t[1].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("1. 1234567890 30 000 3 3 300 40 200 3 960")))
        << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("po sleve nebo dane sl. 9"))) << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("od 01012010 do 31122010."))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(dukaz::bez("V TÉTO PŘÍLOZE K VYÚČTOVÁNÍ"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(boxy("15012011"))) << t[3].toStdString();
}

// 31 taxpayers of office A take two table sheets, the second with the 31st in its first row;
// they are listed by country, surname and first name; a base with hellers prints them. Office
// B's one taxpayer makes a form of its own, its sheets numbered from 1 again.
TEST_F(CBoSestDpzVd2VetaCTest, ThirtyOneTaxpayersTakeTwoTableSheets)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    for (int i = 1; i <= 29; ++i)
        z.vetyC.push_back(poplatnik(
            i, m_uradA, "SK", QStringLiteral("Novák %1").arg(i, 2, 10, QLatin1Char('0')), "Jan"));
    z.vetyC.push_back(poplatnik(30, m_uradA, "DE", QStringLiteral("Adam"), "Jan"));
    auto zeman = poplatnik(31, m_uradA, "AT", QStringLiteral("Zeman"), "Karel");
    zeman.radek.mes_zuct = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    zeman.radek.kc_zakldane = 1234567;
    z.vetyC.push_back(zeman);
    z.vetyC.push_back(poplatnik(32, m_uradB, "PL", QStringLiteral("Nowak"), "Piotr"));
    CDBSestavyDpzv(m_sestavy).WriteDpzvD2(z);
    auto s = sestava();
    ASSERT_EQ(s->PreparePages(1), 10);
    EXPECT_EQ(druhyStran(*s), (std::vector<int>{1, 2, 3, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(s->Definice().GetStrana(0).m_klic2[0], 2);
    EXPECT_EQ(s->Definice().GetStrana(3).m_klic2[0], 2);
    EXPECT_EQ(s->Definice().GetStrana(6).m_klic2[0], 1);
    EXPECT_EQ(s->Definice().GetStrana(7).m_klic2[0], 1);
    const QStringList t = pdf(*s, 10);
    EXPECT_TRUE(t[0].contains(QStringLiteral("tabulky 2"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("zakona 31"))) << t[0].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("1. AT Zeman Karel"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("2. DE Adam Jan")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("3. SK Novak 01 Jan")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("30. SK Novak 28 Jan")));
    // Zeman paid in January to March and in December; his base 12 345.67.
    EXPECT_TRUE(t[2].contains(QStringLiteral("1. 1 000 1-3,12 110 12 345,67 0")))
        << t[2].toStdString();
    EXPECT_TRUE(t[2].contains(QStringLiteral("2. 1 000 1 110 1 340 0"))) << t[2].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("TABULKA list c.: 2"))) << t[3].toStdString();
    EXPECT_TRUE(t[3].contains(QStringLiteral("1. SK Novak 29 Jan"))) << t[3].toStdString();
    EXPECT_FALSE(t[3].contains(QStringLiteral("Novak 28")));
    EXPECT_TRUE(t[7].contains(QStringLiteral("TABULKA list c.: 1"))) << t[7].toStdString();
    EXPECT_TRUE(t[7].contains(QStringLiteral("1. PL Nowak Piotr"))) << t[7].toStdString();
}

// The launcher's factory makes the attachment for kind 67, lying.
TEST_F(CBoSestDpzVd2VetaCTest, TheFactoryMakesTheAttachmentForItsKind)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    z.vetyC.push_back(poplatnik(1, m_uradA, "SK", QStringLiteral("Novák"), "Jan"));
    CDBSestavyDpzv(m_sestavy).WriteDpzvD2(z);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDpzv(tovarna, &m_sestavy, {});
    const auto s = tovarna.CreateSestava(CBoSestDpzVd2VetaC::kDruh, param());
    ASSERT_NE(dynamic_cast<CBoSestDpzVd2VetaC*>(s.get()), nullptr);
    EXPECT_EQ(s->PreparePages(1), 4);
    EXPECT_EQ(s->Definice().GetStrana(0).m_portrait, 0);
}
