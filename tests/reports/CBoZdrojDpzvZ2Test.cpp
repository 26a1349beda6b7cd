// The settlement of tax on employment income over a firm whose March 2010 the program computed
// and stored, with two tax offices and both settlement groups; the rows the readers give the
// printed sheet and its attachments.
//
// The months in crowns, from the rules of 2010 (advance 15 % of the super-gross wage rounded up
// to hundreds, less the taxpayer's relief 2 070):
//   Novák, production (office A), 20 000: 26 800 x 15 % = 4 020 - 2 070 = 1 950;
//   Bartoš, store (office B), first payout part, 30 000: 40 200 x 15 % = 6 030 - 2 070 = 3 960;
//   Malá, production, 4 000 without a declaration: the special rate only (804), no advance.

#include "reports/CBoZdrojDpzvZ2.h"

#include "DpzvFixture.h"
#include "common/AdresarProgramu.h"
#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "payroll/core/CBoValutyStav.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "support/TempFolder.h"
#include "support/TestData.h"
#include "support/ZaznamZruseni.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstVyuctovani = 65;
constexpr quint8 kOdLedna = 16; // the report period from January to the period in use

class CBoZdrojDpzvZ2Test : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(true);
        definice(kLstVyuctovani, CBoZdrojDpzvZ2::kKodData);
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        m_bartos = zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
    }

    std::vector<CAoDpzv2VetaO> mesice(qint32 urad, quint8 skupina)
    {
        return cist(&CDBSestavyDpzv::ReadDpzv2VetaO, urad, skupina);
    }

    // The run with option lines 8 and 9 as given (the reliefs' lines 2 to 5 on); the places of
    // work of office A, group 0.
    std::vector<CAoDpzv2VetaB> misto(const QString& volby)
    {
        definice(kLstVyuctovani, CBoZdrojDpzvZ2::kKodData,
                 QStringLiteral("0\n0\n1\n1\n1\n1\n0\n0\n") + volby);
        spustit({kLstVyuctovani});
        return cist(&CDBSestavyDpzv::ReadDpzv2VetaB, m_uradA, 0);
    }

    // The authorities' territorial code list in the code-list folder (a small one: none ships
    // with the program).
    void ciselnikNuts()
    {
        ASSERT_TRUE(m_adresar.isValid());
        ASSERT_TRUE(QFile::copy(testDataFolder() + QStringLiteral("/codelist_nuts.xml"),
                                m_adresar.filePath(QStringLiteral("czNuts.xml"))));
        SetAdresarCiselniku(m_adresar.path());
    }

    void TearDown() override
    {
        SetAdresarCiselniku(QString());
        DpzvFixture::TearDown();
    }

    TempFolder m_adresar;
    qint32 m_novak = 0;
    qint32 m_bartos = 0;
};

TEST_F(CBoZdrojDpzvZ2Test, MonthlyRowsOfEachOfficeAndGroup)
{
    spustit({kLstVyuctovani});
    // Office A group 0: Novák, Malá and the office's row; group 1 of office A only the office's
    // row, since March was paid in two parts; office B group 1: Bartoš and the office's row.
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaO);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(v[0].GetCislo(), 3);
    EXPECT_EQ(v[1].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 1));
    EXPECT_EQ(v[1].GetCislo(), 1);
    EXPECT_EQ(v[2].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 1));
    EXPECT_EQ(v[2].GetCislo(), 2);

    // Office A: withheld 1 950 on 12 April (Malá's special-rate tax is not part of it); the
    // office's row gives column 3 and the amount paid over, 1 950.
    const auto a = mesice(m_uradA, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].mesic, 1003);
    EXPECT_EQ(a[0].kc_dpzi02, 1950);
    EXPECT_EQ(a[0].kc_dpzi03, 1950);
    EXPECT_EQ(a[0].kc_dpzi04 + a[0].kc_dpzi05 + a[0].kc_dpzi05a + a[0].kc_dpzi06, 0);
    EXPECT_EQ(a[0].kc_dpzi08, 1950);
    EXPECT_EQ(a[0].kc_odvedeno, 1950);
    EXPECT_TRUE(IsDatumEqual(a[0].d_srazeno, InitDatum(2010, 4, 12)));
    EXPECT_TRUE(IsDatumEqual(a[0].d_odvedeno, InitDatum(2010, 4, 12)));
    // Office B, first payout part: 3 960 on 31 March.
    const auto b = mesice(m_uradB, 1);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].kc_dpzi02, 3960);
    EXPECT_EQ(b[0].kc_dpzi03, 3960);
    EXPECT_EQ(b[0].kc_odvedeno, 3960);
    EXPECT_TRUE(IsDatumEqual(b[0].d_srazeno, InitDatum(2010, 3, 31)));
    const auto a1 = mesice(m_uradA, 1);
    ASSERT_EQ(a1.size(), 1u);
    EXPECT_EQ(a1[0].kc_dpzi03 + a1[0].kc_odvedeno, 0);
}

TEST_F(CBoZdrojDpzvZ2Test, HeadersPlacesOfWorkAndNoCorrectionsInTheCurrentMonth)
{
    spustit({kLstVyuctovani});
    // Novák and Malá (whose taxable income has a rate) in March of office A; Bartoš of B.
    const auto d = cist(&CDBSestavyDpzv::ReadDpzv2VetaD, m_uradA, 0);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(d[0].zdobd_od, InitDatum(2010, 3, 1)));
    EXPECT_TRUE(IsDatumEqual(d[0].zdobd_do, InitDatum(2010, 3, 31)));
    EXPECT_EQ(d[0].poc_zam[2], 2);
    EXPECT_EQ(d[0].poc_zam[1], 0);
    // Group 1 of office A had no employee month: no header.
    EXPECT_TRUE(cist(&CDBSestavyDpzv::ReadDpzv2VetaD, m_uradA, 1).empty());
    EXPECT_EQ(cist(&CDBSestavyDpzv::ReadDpzv2VetaD, m_uradB, 1)[0].poc_zam[2], 1);

    // Both employees of office A work at the firm's seat.
    const auto mista = cist(&CDBSestavyDpzv::ReadDpzv2VetaB, m_uradA, 0);
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].naz_vykonu, QStringLiteral("Firma s.r.o."));
    EXPECT_EQ(mista[0].poc_zam, 2);

    EXPECT_TRUE(cist(&CDBSestavyDpzv::ReadDpzv2VetaE, m_uradA, 0).empty());
    EXPECT_TRUE(cist(&CDBSestavyDpzv::ReadDpzv2VetaF, m_uradA, 0).empty());
    EXPECT_TRUE(cist(&CDBSestavyDpzv::ReadDpzv2VetaG, m_uradA, 0).empty());
    // Nobody is foreign.
    EXPECT_TRUE(dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaC).empty());
}

TEST_F(CBoZdrojDpzvZ2Test, OnlyTheRelationsOfTheMonthDecideWhoWorkedItFromItsFirstDay)
{
    // Novák came back on 15 March 2010; his old relation of 2005 to 2009 does not make him an
    // employee of the whole month, so the place of work counts Malá alone.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
    ASSERT_FALSE(s.m_pomery.empty());
    s.m_pomery.front().praczac = InitDatum(2010, 3, 15);
    CAoPracPomerS stary(quint16(s.m_pomery.back().cislo_pp + 1));
    stary.praczac = InitDatum(2005, 1, 1);
    stary.prackon = InitDatum(2009, 12, 31);
    s.m_pomery.push_back(stary);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstVyuctovani});
    const auto mista = cist(&CDBSestavyDpzv::ReadDpzv2VetaB, m_uradA, 0);
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].poc_zam, 1);
}

TEST_F(CBoZdrojDpzvZ2Test, TheLastOptionPutsEveryoneIntoGroupZero)
{
    definice(kLstVyuctovani, CBoZdrojDpzvZ2::kKodData,
             QStringLiteral("0\n0\n1\n1\n1\n1\n0\n0\n0\n0\n0\n1"));
    spustit({kLstVyuctovani});
    const auto b = mesice(m_uradB, 0);
    ASSERT_EQ(b.size(), 1u);
    // Bartoš in group 0 is withheld on the settlement's date.
    EXPECT_EQ(b[0].kc_dpzi02, 3960);
    EXPECT_TRUE(IsDatumEqual(b[0].d_srazeno, InitDatum(2010, 4, 12)));
}

// Option lines 8 and 9 at 2: the place of work and its municipality are the department's, from
// the lines of its note, the territorial code its NUTS code's first line, and the code's name
// the one of the authorities' code list "czNuts.xml" in the program directory.
TEST_F(CBoZdrojDpzvZ2Test, ThePlaceOfWorkOfTheDepartment)
{
    ciselnikNuts();
    CDaoUtvarHodnoty h;
    m_stav->AddTransRef();
    ASSERT_EQ(m_data.LoadUtvar(1, kUtvar, &h), 1);
    h.poznamka = QStringLiteral("FU5459:NM:Provozovna Brno\nFU5459:NO:Brno-střed");
    h.stat_nuts = QStringLiteral("CZ0612\nJihlava okres");
    m_data.UpdateUtvar(true, 1, kUtvar, h);
    m_stav->CommitTrans();
    const auto mista = misto(QStringLiteral("2\n2"));
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].naz_vykonu, QStringLiteral("Provozovna Brno"));
    EXPECT_EQ(mista[0].naz_obce_zuj, QStringLiteral("Brno-střed"));
    EXPECT_EQ(mista[0].c_zko, QStringLiteral("CZ0612"));
    EXPECT_EQ(mista[0].naz_zko, QStringLiteral("Jihlava"));
    EXPECT_EQ(mista[0].poc_zam, 2);
}

// Option lines 8 and 9 at 3: the division of the cost centre that the department gives its
// employees; at 8 the country of a department abroad with its city, and no territorial code.
TEST_F(CBoZdrojDpzvZ2Test, ThePlaceOfWorkOfTheDivisionAndOfADepartmentAbroad)
{
    ciselnikNuts();
    m_stav->AddTransRef();
    CDaoDivizeHodnoty d;
    d.diviznazev = QStringLiteral("Divize Vysočina");
    d.poznamka = QStringLiteral("FU5459:NO:Světlá nad Sázavou");
    d.stat_nuts = QStringLiteral("CZ0611");
    const qint32 divize = m_data.InsertDivizeStred(true, 1, d);
    CDaoStredCinnZakHodnoty s;
    s.druh = 100;
    s.nazev = QStringLiteral("Dílna");
    s.divize_id = divize;
    const qint32 stred = m_data.InsertStredCinnZak(true, 1, s);
    CDaoUtvarHodnoty h;
    ASSERT_EQ(m_data.LoadUtvar(1, kUtvar, &h), 1);
    h.stred_id = stred;
    h.zeme_cislo = 7;
    m_data.UpdateUtvar(true, 1, kUtvar, h);
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().AddZeme(7, QStringLiteral("Rakousko"),
                                                             QStringLiteral("Vídeň"), 0, true);
    m_stav->CommitTrans();
    ASSERT_NE(divize, 0);
    ASSERT_NE(stred, 0);

    // The division's note has no workplace name: its own name stands for it.
    auto mista = misto(QStringLiteral("3\n3"));
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].naz_vykonu, QStringLiteral("Divize Vysočina"));
    EXPECT_EQ(mista[0].naz_obce_zuj, QStringLiteral("Světlá nad Sázavou"));
    EXPECT_EQ(mista[0].c_zko, QStringLiteral("CZ0611"));
    EXPECT_EQ(mista[0].naz_zko, QStringLiteral("Havlíčkův Brod"));

    mista = misto(QStringLiteral("8\n8"));
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].naz_vykonu, QStringLiteral("Rakousko"));
    EXPECT_EQ(mista[0].naz_obce_zuj, QStringLiteral("Vídeň"));
    EXPECT_TRUE(mista[0].c_zko.isEmpty());
    EXPECT_TRUE(mista[0].naz_zko.isEmpty());
}

// Bartoš is a citizen of Slovakia (item 5 of the country list, "SK"): he is listed with his
// March in office B, group 1: income 30 000, insurance 6.5 % + 4.5 % = 1 950 + 1 350 = 3 300,
// the base 40 200.00 (the units of his taxable income, hundredths) and advances 3 960.
TEST_F(CBoZdrojDpzvZ2Test, AForeignEmployeeIsListedWithHisYear)
{
    m_stav->AddTransRef();
    m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Slovensko"), QStringLiteral("SK"), QString(),
                              0);
    m_data.InsertUzivCiselnik(1, 2, 6, QStringLiteral("Polsko"), QStringLiteral("PL"), QString(),
                              0);
    m_stav->CommitTrans();
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_bartos), 0);
    s.m_pracovnik.obcan_kod = 2 * 256 + 5;
    // His own yearly tax record of 2010 without a residence: no country, so he is not listed.
    if (!s.GetDanRok(2010))
        s.AddDanRokVlastni(2010, false);
    ASSERT_NE(s.GetDanRok(2010), nullptr);
    s.GetDanRok(2010)->stat_rezident = CAoDanRok::kStatNezadan;
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstVyuctovani});
    EXPECT_TRUE(dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaC).empty());

    // The record names his residence in Slovakia and his Slovak tax number: he is listed with
    // the address that the record links to.
    ASSERT_EQ(s.OpenPracovnik(m_bartos), 0);
    qint32 adresa = 0;
    ASSERT_EQ(s.AddAdresa(adresa, 703, QStringLiteral("Bratislava"), QString(), 7, 0,
                          QStringLiteral("Hlavná"), 0, QChar(), QStringLiteral("81101"), QString(),
                          false, false),
              0);
    s.GetDanRok(2010)->SetRezident(QStringLiteral("1234567890"), 2 * 256 + 5, adresa);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstVyuctovani});
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaC);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 1));
    const auto c = cist(&CDBSestavyDpzv::ReadDpzv2VetaC, m_uradB, 1);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].k_stat, QStringLiteral("SK"));
    EXPECT_EQ(c[0].dic, QStringLiteral("1234567890"));
    EXPECT_EQ(c[0].naz_obce, QStringLiteral("Bratislava"));
    EXPECT_EQ(c[0].ulice, QStringLiteral("Hlavná"));
    EXPECT_EQ(c[0].prijmeni, QStringLiteral("Bartoš"));
    EXPECT_EQ(c[0].jmeno, QStringLiteral("Petr"));
    EXPECT_EQ(c[0].mes_zuct, (std::array<quint8, 12>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c[0].kc_prijmy, 30000);
    EXPECT_EQ(c[0].kc_pojistne, 3300);
    EXPECT_EQ(c[0].kc_zakldane, 4020000);
    EXPECT_EQ(c[0].kc_zalohy, 3960);

    // Without the yearly record the master record's citizenship and permanent address stand.
    ASSERT_EQ(s.OpenPracovnik(m_bartos), 0);
    s.m_pracovnik.obcan_kod = 2 * 256 + 6;
    s.RemoveDanRok(s.FindDanRokPlatcePos(2010, CAoDanRok::kPlatceZamestnavatel), false, false);
    ASSERT_EQ(s.GetDanRok(2010), nullptr);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstVyuctovani});
    const auto bez = cist(&CDBSestavyDpzv::ReadDpzv2VetaC, m_uradB, 1);
    ASSERT_EQ(bez.size(), 1u);
    EXPECT_EQ(bez[0].k_stat, QStringLiteral("PL"));
    EXPECT_TRUE(bez[0].dic.isEmpty());
    EXPECT_NE(bez[0].naz_obce, QStringLiteral("Bratislava"));
}

// The database refuses Novák's monthly row: the refusal is shown, and the run still writes
// Malá's row of the same office and group, Bartoš's rows and the tax offices' rows (the run does
// not lose every employee at the first refused row).
TEST_F(CBoZdrojDpzvZ2Test, ARefusedRowIsShownAndTheOtherRowsAreWritten)
{
    sql(QStringLiteral("CREATE TRIGGER dpzv_odmitnout BEFORE INSERT ON ZSEST_DPZVD2_VETAO WHEN "
                       "NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(m_novak));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustit({kLstVyuctovani}));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    // Office A group 0: Malá and the office's row (Novák's is the refused one); office B group 1:
    // Bartoš and the office's row, as without the refusal.
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaO);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(v[0].GetCislo(), 2);
    EXPECT_EQ(v[2].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 1));
    EXPECT_EQ(v[2].GetCislo(), 2);
    // The office's row still carries the whole month: Novák's 1 950 withheld was counted.
    const auto a = mesice(m_uradA, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kc_dpzi03, 1950);
    EXPECT_EQ(a[0].kc_odvedeno, 1950);
    EXPECT_FALSE(dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaB).empty());
}

// The clerk's Storno after the first employee of the walk: his rows stay, and the tax office's
// row of his month is still written, summing what was written before the Storno.
TEST_F(CBoZdrojDpzvZ2Test, AStornoKeepsTheFinishedEmployeesAndTheirOfficesRows)
{
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustit({kLstVyuctovani}, 1, 1, &storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel")));
    const qint32 zamestnancu = value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_DPZVD2_VETAO "
                                                    "WHERE pracovnik_id<>0"))
                                   .toInt();
    EXPECT_EQ(zamestnancu, 1) << zaznam.join(u' ').toStdString();
    // Novák's office A, group 0: the office's row of March with his 1 950 withheld.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_DPZVD2_VETAO WHERE pracovnik_id=0 "
                                   "AND fuorg_id=%1 AND vyuctgr=0")
                        .arg(m_uradA))
                  .toInt(),
              1);
    const auto a = mesice(m_uradA, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kc_dpzi03, 1950);
    EXPECT_EQ(a[0].kc_odvedeno, 1950);
    EXPECT_TRUE(IsDatumEqual(a[0].d_srazeno, InitDatum(2010, 4, 12)));
}

TEST(CBoZdrojDpzvZ2Stat, CzechOrNoCountryIsNotListed)
{
    for (const char* s : {"", "0", "203", "CZ", "CZE"})
        EXPECT_TRUE(CBoZdrojDpzvZ2::IsTuzemskyStat(QString::fromLatin1(s))) << s;
    EXPECT_FALSE(CBoZdrojDpzvZ2::IsTuzemskyStat(QStringLiteral("SK")));
}

// Novák (production, office A, 20 000, a declaration) and Malá (4 000, the special rate) in
// a firm paid in one part, the settlement's report period from January to the month in use.
class ZuctovaniDpzvZ2Test : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstVyuctovani, CBoZdrojDpzvZ2::kKodData, QStringLiteral("1"), kOdLedna);
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        m_mala = zamestnanec({"Malá", "Eva", "1", 4000, 0, false, 0, 0, 0, 0, 0, kUtvar, false});
        urady();
    }

    std::vector<CAoDpzv2VetaO> mesice()
    {
        return cist(&CDBSestavyDpzv::ReadDpzv2VetaO, m_uradA, 0);
    }

    qint32 m_novak = 0;
    qint32 m_mala = 0;
};

// Novák's settlement of 2009 with a child (zuctovani2009SDitetem: 6 360 of tax and 10 680 of
// bonus returned) made in March beside his March advance 1 950, the only one of office A,
// group 0. The month's lines: 3 the advances 1 950; 5 the refund as far as they cover it,
// min(1 950, 6 360) = 1 950; 5a the bonus from what they leave, 0; 5b the bonus paid,
// 10 680; paid over max(0, 1 950 - 17 040) = 0. The rest waits for later months.
TEST_F(ZuctovaniDpzvZ2Test, TheSettlementsRefundAndBonusStandOnTheLinesOfItsMonth)
{
    ASSERT_NO_FATAL_FAILURE(zuctovani2009SDitetem(m_novak));
    // Paid out to him: 20 000 less the premiums 1 300 and 900 and the advance 1 950, with the
    // settlement's 17 040: 32 890.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
    qint32 vyplata = 0;
    for (const CBoSrazkaS& p : s.GetPracMes()->m_srazky)
        if (p.kod == 5099)
            vyplata += p.hodnota;
    s.ClosePracovnik();
    EXPECT_EQ(vyplata, 32890);

    spustit({kLstVyuctovani});
    const auto a = mesice();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].kc_dpzi02, 1950);
    EXPECT_EQ(a[0].kc_dpzi03, 1950);
    EXPECT_EQ(a[0].kc_dpzi04, 0);
    EXPECT_EQ(a[0].kc_dpzi05, 1950);
    EXPECT_EQ(a[0].kc_dpzi05a, 0);
    EXPECT_EQ(a[0].kc_dpzi05b, 10680);
    EXPECT_EQ(a[0].kc_dpzi06, 0);
    EXPECT_EQ(a[0].kc_odvedeno, 0);
}

// March closed and April computed with the same wages: what March's advances left of the
// refund, 6 360 - 1 950 = 4 410, and the bonus 10 680 come to April. Its own advance 1 950
// covers the refund first: line 5 min(1 950, 4 410) = 1 950, nothing left for the bonus on
// line 5a, nothing paid over; no bonus of April's own on line 5b.
TEST_F(ZuctovaniDpzvZ2Test, TheRestOfTheSettlementsRefundComesToTheNextMonth)
{
    ASSERT_NO_FATAL_FAILURE(zuctovani2009SDitetem(m_novak));
    ASSERT_NO_FATAL_FAILURE(uzavritBrezen());
    ASSERT_NO_FATAL_FAILURE(spocitatMesic(m_novak, 20000, 0));
    ASSERT_NO_FATAL_FAILURE(spocitatMesic(m_mala, 4000, 0));
    spustit({kLstVyuctovani});
    const auto a = mesice();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].mesic, 1003);
    EXPECT_EQ(a[0].kc_dpzi05, 1950);
    EXPECT_EQ(a[1].mesic, 1004);
    EXPECT_EQ(a[1].kc_dpzi02, 1950);
    EXPECT_EQ(a[1].kc_dpzi03, 1950);
    EXPECT_EQ(a[1].kc_dpzi05, 1950);
    EXPECT_EQ(a[1].kc_dpzi05a, 0);
    EXPECT_EQ(a[1].kc_dpzi05b, 0);
    EXPECT_EQ(a[1].kc_odvedeno, 0);
}

// The sums of one month: a 3010 entered for an earlier period (flag 0x40 clear) splits into
// the month's part, units and second count; the annual settlement's 3013 with bit 4 splits into
// tax and supplement unless an item of the month nets them.
TEST(CBoZdrojDpzvZ2Sumy, EnteredTaxAndTheAnnualSettlement)
{
    const auto polozka = [](quint16 kod, qint32 h, quint16 inf, qint32 j, qint32 d, quint8 o) {
        CBoMzdaS p;
        p.kod = kod;
        p.hodnota = h;
        p.informace = inf;
        p.pocjed = j;
        p.pocdal = d;
        p.odkud = o;
        return p;
    };
    std::array<quint8, 12> jenBrezen{};
    jenBrezen[2] = 1;
    const std::list<CBoMzdaS> dane{
        polozka(3010, 1000, 0, 300, 200, 0), // ZK 500, JK 300, DK 200
        polozka(3010, 100, 0x40, 0, 0, 0),   // Z40 100
        polozka(3013, -300, 4, 0, -500, 0),  // a -500, b 200 of the month: Ra -300
        polozka(3013, -300, 4, 0, -500, 3),  // of March: Ra -500, Rb 200
        polozka(3013, -800, 0, 0, 0, 2)};    // of February, not in the mask
    const CAoDpzvZ2Sumy s = CAoDpzvZ2Sumy::Secti(dane, true, jenBrezen);
    EXPECT_EQ(s.zk, 500);
    EXPECT_EQ(s.jk, 300);
    EXPECT_EQ(s.dk, 200);
    EXPECT_EQ(s.z40, 100);
    EXPECT_EQ(s.ra, -800);
    EXPECT_EQ(s.rb, 200);
    EXPECT_EQ(s.GetZalohaPoSleve(), 100);
    const CAoDpzvZ2Sumy jenPuvod = CAoDpzvZ2Sumy::Secti(dane, false, jenBrezen);
    EXPECT_EQ(jenPuvod.zk + jenPuvod.z40, 0);
    EXPECT_EQ(jenPuvod.ra, -500);
}

} // namespace
