// Attachments 3 and 4 of the annual settlement of advance tax (forms "25 5490 MFin 5490 - vzor
// č. 10" and "25 5531 MFin 5531 - vzor č. 5"): the corrections the settlement's writer stored
// for a firm with two tax offices, printed to PDF and read back.

#include "reports/CBoSestDpzVd2VetaE.h"

#include "DpzvTiskFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestDpzVd2VetaO.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/BunkyFormulare.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace {

class CBoSestDpzVd2VetaETest : public DpzvTiskFixture
{
protected:
    void SetUp() override
    {
        DpzvTiskFixture::SetUp();
        datumyDpzv(false);
        definice(CBoSestDpzVd2VetaE::kDruh, CBoZdrojDpzvZ2::kKodData);
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
        spustit({CBoSestDpzVd2VetaE::kDruh});
    }

    // Attachment 4's two corrections of 2010: February's monthly bonus corrected in March by
    // 500 with a request of 22 March, and the additional payment of 2009 corrected by -300.
    CDBSestavyDpzv::DpzvD2Zapisy dvePrilohy4() const
    {
        using F = CAoDpzv2VetaF;
        CDBSestavyDpzv::DpzvD2Zapisy z;
        z.rok = 2010;
        auto mesicni = oprava<F>(1, m_uradA, 0, 1, 1002, 1003, InitDatum(2010, 2, 28),
                                 InitDatum(2010, 3, 20), 500);
        mesicni.radek.b_d_zadosti = InitDatum(2010, 3, 22);
        z.vetyF = {mesicni, oprava<F>(1, m_uradA, 0, 2, 1003, 1003, InitDatum(2010, 2, 15),
                                      InitDatum(2010, 3, 25), -300)};
        return z;
    }

    static CAoSestParam param()
    {
        CAoSestParam p;
        p.druh = 1;
        p.kod_data = CBoZdrojDpzvZ2::kKodData;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(3, 2010);
        p.txt_param = QStringLiteral("\nVeselá\nJana");
        return p;
    }

    template <class Sestava> std::unique_ptr<Sestava> sestava()
    {
        auto s = std::make_unique<Sestava>(Sestava::kDruh, &m_sestavy, param());
        s->SetParams(param());
        s->SetHodiny([] { return InitDatum(2011, 2, 3); });
        return s;
    }

    // A correction of an employee: subject, the month wrongly settled and the correcting one
    // (period keys), the due day and the day of the additional withholding, the amount.
    template <class Veta>
    static CDBSestavyDpzv::DpzvZapis<Veta>
    oprava(qint32 pracovnik, qint32 urad, quint8 skupina, quint8 predmet, qint16 nespr, qint16 opr,
           const COleDateTime& puvodni, const COleDateTime& dodatecne, qint32 castka)
    {
        Veta r(CDBSestavyDpzv::keyDpzvE(nespr, opr, predmet, urad, skupina));
        r.PridejOpravu(puvodni, dodatecne, castka);
        return {pracovnik, r};
    }

    // The first sheet of the attachment printed from the corrections, against the cells of its
    // layout.
    template <class Sestava>
    void prvniListVBunkach(const CDBSestavyDpzv::DpzvD2Zapisy& z,
                           const std::vector<rozvrzeni_formulare::Bunka>& bunky)
    {
        // In place of the earlier run's rows, as a new run writes them.
        CDBSestavyDpzv(m_sestavy).OpenDpzvD2();
        CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
        auto s = sestava<Sestava>();
        const QStringList rozdily =
            rozvrzeni_formulare::RozdilyBunek(nakreslenyList(*s, 2, 1), bunky);
        EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    }

    static QByteArray datum(int rok, int mesic, int den)
    {
        return FormatDatum(InitDatum(rok, mesic, den)).toUtf8();
    }

    // Rows i = 0, 1, ... of office A, group 0, in the readers' order: an advance (a monthly
    // bonus) wrongly settled in month 1 + i / 4 of 2010, corrected in month 1 + i % 4 on its
    // 28th day, amount i + 1.
    template <class Veta> void zapsatRadky(int n)
    {
        CDBSestavyDpzv::DpzvD2Zapisy z;
        z.rok = 2010;
        for (int i = 0; i < n; ++i) {
            auto r = oprava<Veta>(1, m_uradA, 0, 1, qint16(1001 + i / 4), qint16(1001 + i % 4),
                                  InitDatum(2010, 1, 20), InitDatum(2010, 1 + i % 4, 28), i + 1);
            if constexpr (std::is_same_v<Veta, CAoDpzv2VetaE>)
                z.vetyE.push_back(r);
            else
                z.vetyF.push_back(r);
        }
        // In place of the earlier run's rows, as a new run writes them.
        CDBSestavyDpzv(m_sestavy).OpenDpzvD2();
        CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
    }
};

} // namespace

// Office A, group 0: January's advance corrected in March by two employees, 200 on 10 March
// and 150 on 5 March: one row "Z" of 350 with the later day; a tax of February's period
// corrected in March by -120: "D", the year before 2010 centred in column 2; November's
// advance corrected in December by 80. Office B, group 1
// has only an office row (employee 0): its first sheet with an empty table and its signature
// sheet.
TEST_F(CBoSestDpzVd2VetaETest, TheCorrectionsOfEachOfficeAndGroupAreSummedPerPeriods)
{
    using E = CAoDpzv2VetaE;
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    z.vetyE = {
        oprava<E>(1, m_uradA, 0, 1, 1001, 1003, InitDatum(2010, 1, 20), InitDatum(2010, 3, 10),
                  200),
        oprava<E>(2, m_uradA, 0, 1, 1001, 1003, InitDatum(2010, 1, 20), InitDatum(2010, 3, 5), 150),
        oprava<E>(1, m_uradA, 0, 2, 1002, 1003, InitDatum(2010, 2, 15), InitDatum(2010, 3, 25),
                  -120),
        oprava<E>(2, m_uradA, 0, 1, 1011, 1012, InitDatum(2010, 11, 20), InitDatum(2010, 12, 10),
                  80),
        oprava<E>(0, m_uradB, 1, 1, 1002, 1003, InitDatum(2010, 2, 15), InitDatum(2010, 3, 25),
                  999)};
    // In place of the earlier run's rows, as a new run writes them.
    CDBSestavyDpzv(m_sestavy).OpenDpzvD2();
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
    auto s = sestava<CBoSestDpzVd2VetaE>();
    ASSERT_EQ(s->PreparePages(1), 4);
    EXPECT_EQ(druhyStran(*s), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(s->Definice().GetStrana(0).m_cislo, m_uradA);
    EXPECT_EQ(s->Definice().GetStrana(2).m_cislo, m_uradB);
    EXPECT_EQ(s->Definice().GetStrana(2).m_klic1[0], 1);
    const QStringList t = pdf(*s, 4);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Priloha c. 3"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5490 MFin 5490 - vzor c. 10")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("*nehodici se skrtnete")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("Brno"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("01012010"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(boxy("31032010")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("Z Leden 2010 20. 1.2010 Brezen 10. 3.2010 350")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("D 2009 15. 2.2010 Brezen 25. 3.2010 -120")))
        << t[0].toStdString();
    // The widest period and dates fit their cells.
    EXPECT_TRUE(t[0].contains(QStringLiteral("Z Listopad 2010 20.11.2010 Prosinec 10.12.2010 80")))
        << t[0].toStdString();
    // The signature sheet: the attachment's declaration, the signing person and the day of
    // printing.
    EXPECT_TRUE(t[1].contains(dukaz::bez("V TÉTO PŘÍLOZE K VYÚČTOVÁNÍ"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(boxy("Veselá Jana"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(boxy("03022011"))) << t[1].toStdString();
    EXPECT_FALSE(t[2].contains(QStringLiteral("999"))) << t[2].toStdString();
    EXPECT_FALSE(t[2].contains(QStringLiteral("Unor 2010")));
}

// Attachment 3's first sheet in the cells of the layout, in 10 points and vertically centred:
// the table from 210 and -1250, row k in the band 8 mm high from -1250 - 200 - 80 k; the
// subject centred in 210..450, January 2010 4 mm inside 450..750 (the tax of 2009 centred
// there), the dates ending 4 mm before the right edges of 750..1050 and 1350..1650, March 4 mm
// inside 1050..1350 and the amount ending 4 mm before the right edge of 1650..1950.
TEST_F(CBoSestDpzVd2VetaETest, TheRowsOfTheFirstSheetInTheCellsOfTheLayout)
{
    using rozvrzeni_formulare::Bunka;
    using namespace rozvrzeni_formulare::zkratky;
    using E = CAoDpzv2VetaE;
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    z.vetyE = {oprava<E>(1, m_uradA, 0, 1, 1001, 1003, InitDatum(2010, 1, 20),
                         InitDatum(2010, 3, 10), 350),
               oprava<E>(1, m_uradA, 0, 2, 1002, 1003, InitDatum(2010, 2, 15),
                         InitDatum(2010, 3, 25), -120)};
    const QByteArray leden20 = datum(2010, 1, 20), brezen10 = datum(2010, 3, 10),
                     unor15 = datum(2010, 2, 15), brezen25 = datum(2010, 3, 25);
    const std::vector<Bunka> bunky = {
        {"Z", 210, -1450, 450, -1530, C, 10, false},
        {"Leden 2010", 450, -1450, 750, -1530, L, 10, false, 40},
        {leden20.constData(), 750, -1450, 1050 - 40, -1530, R, 10, false},
        {"Březen", 1050, -1450, 1350, -1530, L, 10, false, 40},
        {brezen10.constData(), 1350, -1450, 1650 - 40, -1530, R, 10, false},
        {"350", 1650, -1450, 1950 - 40, -1530, R, 10, false},
        {"D", 210, -1530, 450, -1610, C, 10, false},
        {"2009", 450, -1530, 750, -1610, C, 10, false},
        {unor15.constData(), 750, -1530, 1050 - 40, -1610, R, 10, false},
        {"Březen", 1050, -1530, 1350, -1610, L, 10, false, 40},
        {brezen25.constData(), 1350, -1530, 1650 - 40, -1610, R, 10, false},
        {"-120", 1650, -1530, 1950 - 40, -1610, R, 10, false},
    };
    prvniListVBunkach<CBoSestDpzVd2VetaE>(z, bunky);
}

// Attachment 4's first sheet in the cells of the layout, in 10 points and vertically centred:
// the table from 210 and -1310, row k in the band 8 mm high from -1310 - 400 - 80 k; the kind
// centred in 210..410, February 2010 4 mm inside 410..660 (the year before centred there), the
// dates ending 4 mm before the right edges of 660..910, 1160..1410 and (the request's) 1410..1660,
// March 4 mm inside 910..1160 and the amount ending 4 mm before the right edge of 1660..1910.
// The period's column, 21 mm inside, takes the narrow face in 8 points, in which "Prosinec
// 2010" fits it.
TEST_F(CBoSestDpzVd2VetaETest, TheRowsOfTheBonusAttachmentInTheCellsOfTheLayout)
{
    using rozvrzeni_formulare::Bunka;
    using namespace rozvrzeni_formulare::zkratky;
    CDBSestavyDpzv::DpzvD2Zapisy z = dvePrilohy4();
    const QByteArray unor28 = datum(2010, 2, 28), brezen20 = datum(2010, 3, 20),
                     brezen22 = datum(2010, 3, 22), unor15 = datum(2010, 2, 15),
                     brezen25 = datum(2010, 3, 25);
    const std::vector<Bunka> bunky = {
        {"M", 210, -1710, 410, -1790, C, 10, false},
        {"Únor 2010", 410, -1710, 660, -1790, L, 10, false, 40, true, false, 8},
        {unor28.constData(), 660, -1710, 910 - 40, -1790, R, 10, false},
        {"Březen", 910, -1710, 1160, -1790, L, 10, false, 40},
        {brezen20.constData(), 1160, -1710, 1410 - 40, -1790, R, 10, false},
        {brezen22.constData(), 1410, -1710, 1660 - 40, -1790, R, 10, false},
        {"500", 1660, -1710, 1910 - 40, -1790, R, 10, false},
        {"D", 210, -1790, 410, -1870, C, 10, false},
        {"2009", 410, -1790, 660, -1870, C, 10, false, 0, true, false, 8},
        {unor15.constData(), 660, -1790, 910 - 40, -1870, R, 10, false},
        {brezen25.constData(), 1160, -1790, 1410 - 40, -1870, R, 10, false},
        {"-300", 1660, -1790, 1910 - 40, -1870, R, 10, false},
    };
    prvniListVBunkach<CBoSestDpzVd2VetaF>(z, bunky);
}

// Attachment 3 holds 17 rows on its first sheet and 29 on each continuation sheet; attachment
// 4 14 and 26.
TEST_F(CBoSestDpzVd2VetaETest, TheSheetsFollowTheNumberOfRows)
{
    struct Pripad
    {
        int radku;
        std::vector<int> listy;
    };
    const Pripad tri[] = {{0, {}},         {1, {1, 3}},     {17, {1, 3}},
                          {18, {1, 2, 3}}, {46, {1, 2, 3}}, {47, {1, 2, 2, 3}}};
    for (const Pripad& p : tri) {
        zapsatRadky<CAoDpzv2VetaE>(p.radku);
        auto s = sestava<CBoSestDpzVd2VetaE>();
        EXPECT_EQ(s->PreparePages(1), int(p.listy.size())) << p.radku;
        EXPECT_EQ(druhyStran(*s), p.listy) << p.radku;
    }
    const Pripad ctyri[] = {{14, {1, 3}}, {15, {1, 2, 3}}, {40, {1, 2, 3}}, {41, {1, 2, 2, 3}}};
    for (const Pripad& p : ctyri) {
        zapsatRadky<CAoDpzv2VetaF>(p.radku);
        auto s = sestava<CBoSestDpzVd2VetaF>();
        EXPECT_EQ(s->PreparePages(1), int(p.listy.size())) << p.radku;
        EXPECT_EQ(druhyStran(*s), p.listy) << p.radku;
    }
    // 18 rows of attachment 3: row 17 (May 2010 corrected in January, 17) ends the first
    // sheet, row 18 (May, February, 18) alone on the continuation sheet with the period.
    zapsatRadky<CAoDpzv2VetaE>(18);
    auto s = sestava<CBoSestDpzVd2VetaE>();
    ASSERT_EQ(s->PreparePages(1), 3);
    const QStringList t = pdf(*s, 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Z Kveten 2010 20. 1.2010 Leden 28. 1.2010 17")))
        << t[0].toStdString();
    EXPECT_FALSE(t[0].contains(QStringLiteral("Kveten 2010 20. 1.2010 Unor")));
    EXPECT_TRUE(t[1].contains(QStringLiteral("Z Kveten 2010 20. 1.2010 Unor 28. 2.2010 18")))
        << t[1].toStdString();
    EXPECT_FALSE(t[1].contains(QStringLiteral("Leden 28. 1.2010")));
    EXPECT_TRUE(t[1].contains(boxy("31032010"))) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("25 5490 MFin 5490 - vzor c. 10")));
    EXPECT_FALSE(t[1].contains(QStringLiteral("Priloha c. 3")));
}

// Attachment 4: a monthly bonus "M" with its request date before the amount, an additional
// payment "D" with the year before its period; the footnote of the first sheet differs from
// the continuation sheet's.
TEST_F(CBoSestDpzVd2VetaETest, TheBonusAttachmentPrintsTheRequestDate)
{
    using F = CAoDpzv2VetaF;
    CDBSestavyDpzv::DpzvD2Zapisy z = dvePrilohy4();
    for (int i = 0; i < 14; ++i)
        z.vetyF.push_back(oprava<F>(2, m_uradA, 0, 1, qint16(1004 + i / 4), qint16(1001 + i % 4),
                                    InitDatum(2010, 1, 20), InitDatum(2010, 1 + i % 4, 28), 7));
    // In place of the earlier run's rows, as a new run writes them.
    CDBSestavyDpzv(m_sestavy).OpenDpzvD2();
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
    auto s = sestava<CBoSestDpzVd2VetaF>();
    ASSERT_EQ(s->PreparePages(1), 3);
    const QStringList t = pdf(*s, 3);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Priloha c. 4"))) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("25 5531 MFin 5531 - vzor c. 5")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("*) nehodici se skrtnete")));
    EXPECT_TRUE(
        t[0].contains(QStringLiteral("M Unor 2010 28. 2.2010 Brezen 20. 3.2010 22. 3.2010 500")))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].contains(QStringLiteral("D 2009 15. 2.2010 Brezen 25. 3.2010 -300")))
        << t[0].toStdString();
    // 16 rows: the last two (July 2010 corrected in January and February) on the continuation
    // sheet.
    EXPECT_TRUE(t[1].contains(QStringLiteral("M Cervenec 2010 20. 1.2010 Unor 28. 2.2010 7")))
        << t[1].toStdString();
    EXPECT_TRUE(t[1].contains(QStringLiteral("*nehodici se skrtnete")));
    EXPECT_FALSE(t[1].contains(QStringLiteral("*) nehodici")));
    EXPECT_TRUE(t[2].contains(boxy("03022011"))) << t[2].toStdString();
}

// The launcher's factory makes both attachments for their kinds.
TEST_F(CBoSestDpzVd2VetaETest, TheFactoryMakesBothAttachments)
{
    zapsatRadky<CAoDpzv2VetaF>(20);
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyDpzv(tovarna, &m_sestavy, {});
    const auto e = tovarna.CreateSestava(CBoSestDpzVd2VetaE::kDruh, param());
    ASSERT_NE(dynamic_cast<CBoSestDpzVd2VetaE*>(e.get()), nullptr);
    const auto f = tovarna.CreateSestava(CBoSestDpzVd2VetaF::kDruh, param());
    ASSERT_NE(dynamic_cast<CBoSestDpzVd2VetaF*>(f.get()), nullptr);
    EXPECT_EQ(f->PreparePages(1), 3);
}
