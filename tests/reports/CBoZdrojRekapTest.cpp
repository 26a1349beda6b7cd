// The payroll recapitulation of a report run: the stored months of the employees become the
// columns of their groups and the total, with one row per row code in the order of the
// layout, written when the run is saved.

#include "reports/CBoZdrojRekap.h"

#include "PozorovaniBehu.h"
#include "VyplatniceFixture.h"
#include "bench/BenchSqlite.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPrijmySSPS.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavDefault.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "reports/CBoSestavyVyplatyZdroje.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CAoRekapitRadek.h"
#include "reports/stores/CDBSestavyRekapit.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

namespace {

TEST(CBoZdrojRekapTovarna, TheDefaultFactoryMakesTheRecapitulationForItsDataCodes)
{
    for (const quint16 kod : {3, 4, 5, 6, 22, 23, 50, 56, 63})
        EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(kod, 0), nullptr) << kod;
}

class CBoZdrojRekapTest : public VyplatniceFixture
{
protected:
    static constexpr qint32 kAdministrativa = 6;

    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        sql(QStringLiteral("INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], "
                           "[uzivatel_id], [personal_id], [prohlizet_id], [omezproh_id], "
                           "[referzp_id]) VALUES (1, 6, 'Administrativa', 7, 0, 0, 0, 0)"));
        datumyVyplat();
        // The firm's tax office.
        CAoOrganizace urad;
        urad.nazev = QStringLiteral("Finanční úřad Praha 1");
        urad.misto = QStringLiteral("Praha");
        m_urad = m_data.InsertOrganizace(1, false, false, urad, 0, CAoAdresa(), CAoBankSpojeni());
        ASSERT_NE(m_urad, 0);
        CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = m_urad;
        // The liability insurance of 2010 at 2.8 per mille.
        CAoStavDefault::Hodnoty h;
        h.prockooper = 28;
        CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    }

    qint32 m_urad = 0;

    // A run of the department recapitulation (list code 5) from a month of 2010 to March.
    CAoZdrojParam beh(int od) const
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.id = 5;
        param.obdobi_od = CAoObdobi(quint8(od), 2010);
        param.obdobi_do = CAoObdobi(3, 2010);
        return param;
    }

    qint32 organizace(const char* nazev, const char* ico)
    {
        CAoOrganizace org;
        org.nazev = QString::fromUtf8(nazev);
        org.ico_kod = QString::fromUtf8(ico);
        return m_data.InsertOrganizace(1, false, false, org, 0, CAoAdresa(), CAoBankSpojeni());
    }

    // A run of the department recapitulation (list code 5, data code 3) of the month over the
    // employees of the fixture.
    void spustitRekap(const CAoObdobi& mesic)
    {
        definice(5, 3);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(5);
        beh.RunForVyber(mesic, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    // The text of a stored row of list code 5, by block and code; "-" when there is none.
    QString bunky(int skupina, qint32 kod)
    {
        return value(QStringLiteral("SELECT coalesce((SELECT ifnull(replace(text, char(10), ','), "
                                    "'') FROM ZSEST_REKAPIT WHERE kod_lst=5 AND skupina=%1 AND "
                                    "kod=%2), '-')")
                         .arg(skupina)
                         .arg(kod))
            .toString();
    }

    // The employee's department and health insurer, as the month's assignment item 6100
    // carries them, and his social-security office in the accounting item 6101.
    void zarazeni(qint32 id, qint32 utvar, qint32 pojistovna, qint32 sprava = 0)
    {
        CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(stroj.OpenPracovnik(id), 0);
        if (sprava != 0)
            stroj.GetPracMes()->InsertPolozka(celyPolozka(6101, sprava));
        for (CBoMzdaS& p : stroj.GetPracMes()->m_zarazeni) {
            if (p.kod == 6100) {
                p.hodnota = utvar;
                p.sazba = utvar;
                p.pocjed = pojistovna;
            }
        }
        EXPECT_TRUE(stroj.SavePracovnik());
        stroj.ClosePracovnik();
    }

    // The stored rows of a list code in their running order: "code|block|rule|text" with the
    // text's parts joined by commas.
    QStringList radky(quint16 kodLst)
    {
        const QString text =
            value(QStringLiteral("SELECT group_concat(r, char(1)) FROM (SELECT kod || '|' || "
                                 "skupina || '|' || vyska || '|' || replace(ifnull(text, ''), "
                                 "char(10), ',') AS r FROM ZSEST_REKAPIT WHERE firma_id=1 AND "
                                 "uzivatel_id=7 AND kod_lst=%1 ORDER BY poradi)")
                      .arg(kodLst))
                .toString();
        return text.split(QChar(1), Qt::SkipEmptyParts);
    }
};

// Two employees in March 2010 (see the fixture for their months):
//   Černý, Výroba: wage 1000 of 20 000; advances 4000 of 5 000 and 4002 of 1 000, both in
//   cash; 9 850 paid out in cash (15 850 net less 6 000);
//   Adámek, Administrativa: wage 1000 of 30 000; 22 740 net paid to his account.
// The first layout and six columns a block: the groups sorted by name, then "Celkem".
//   1000 and its hundreds group 8100 and the wage fund 8802; the forced rows with their
//   sums, 8804 (compensations, none) and 8803 (wages and compensations, the class total 8108);
//   the cost rows 30187 (forced, no value), 10815 (no compensations) and 10814 = the wages;
//   the forced 8805 and 8806; deductions 30156 forced, none;
//   the payouts 5099: 22 740 + 9 850 = 32 590, by method: account 30162 22 740, cash 30163
//   9 850, and 30165 since two methods were placed; 30164 stays out without a 5098;
//   advances 4000, 4002 and in cash 30175 6 000, with the advance total 8409 forced.
// The tax office's block after the wages: the title row with its name, then the rows of its
// record that exist. By the rules of 2010 the advance 15 % of the super-gross wage: Černý
// 26 800 -> 4 020, Adámek 40 200 -> 6 030, each less the relief 2 070 (item 3070): 1 950 and
// 3 960. Rows 17001 the advance before the relief, 17002 the relief (forced), 17003 and 17005
// after it, 17004 and 17018 forced without a value, 17008 the month's part, 17010, 17015,
// 17017, 17021, 17023, 17024 (to pay), 17027, 17032, 17035, 17036 the same 1 950 / 3 960;
// the withholding rows 17037, 17043 and 17044 forced without a value; 17048, the withholding
// tax to pay with its overpayments, which the total column forces.
// The social-security office's block, by the rules of 2010 the employee 6.5 % and the
// employer 25 % of the base: Černý 20 000 -> 1 300 + 5 000 = 6 300, Adámek 30 000 -> 1 950 +
// 7 500 = 9 450; the title, 11501 and 11502 the sickness-insured's income and base, 11505
// the employees' and 11508 the employer's premium, 11509 their total; the pension-only rows
// 11510, 11511 and 11518 forced without a value; 11519 the premium, 11520 the returned
// discounts (the period lies within August 2009 to December 2010, forced), 11526 half the
// compensation and 11527 the benefits (none), 11528 and 11529 the premium to pay.
// The health insurer's block, by the rules of 2010 13.5 % of the base, a third the employee's:
// Černý 20 000 -> 2 700 = 900 + 1 800, Adámek 30 000 -> 4 050 = 1 350 + 2 700: the title row,
// 11001 the countable income and 11002 the base (both forced), 11011 the employees', 11014
// the employer's and 11017 the total premium; no past months, so no past or combined rows.
// The liability insurance of the quarter at the firm's 2.8 per mille of 2010: only March is
// computed, so the quarter's base is March's, 30 000 and 20 000 (19001, 19004 the third
// month, the first and second 0); one employee each; the levy rounded up 84 and 56, the
// firm's 50 000 gives 140. The payee is the configuration's, none here.
// The worked time in minutes: March 2010 has 23 working days, 23 x 8 h = 184 h = 11 040 min
// each (30146; the same with corrections, so 30147 is dropped; no overtime, nothing not
// worked), and in detail 30132, 30133 and 30134, the kind of pay counting worked time.
// The head counts last, in thousandths: each a whole month in force, 1.000 (30126; the
// same with corrections, so 30129 is dropped); each in force on 31 March, 1.000 at the
// month's end (30128), and full time, so 1.000 converted (30127); their corrected twins
// 30131 and 30130 are the same and dropped.
// Each block that placed a row ends with row 11, the advances with two.
TEST_F(CBoZdrojRekapTest, TwoDepartmentsAndTheTotalColumnInLayoutOrder)
{
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0, false, 5000, 0, 1000});
    const qint32 adamek = zamestnanec({"Adámek", "Jan", "101", 30000, 3});
    CAoOrganizace vzp;
    vzp.nazev = QStringLiteral("VZP");
    vzp.misto = QStringLiteral("Praha");
    vzp.ico_kod = QStringLiteral("111");
    const qint32 pojistovna =
        m_data.InsertOrganizace(1, false, false, vzp, 0, CAoAdresa(), CAoBankSpojeni());
    CAoOrganizace ossz;
    ossz.nazev = QStringLiteral("OSSZ Praha 1");
    ossz.misto = QStringLiteral("Praha");
    ossz.ico_kod = QStringLiteral("222");
    const qint32 sprava =
        m_data.InsertOrganizace(1, false, false, ossz, 0, CAoAdresa(), CAoBankSpojeni());
    zarazeni(cerny, kUtvar, pojistovna, sprava);
    zarazeni(adamek, kAdministrativa, pojistovna, sprava);
    definice(5, 3);
    spustit({5});
    const QStringList ocekavano = {
        QStringLiteral("0|0|2|Administrativa,Výroba,Celkem"),
        QStringLiteral("1000|0|0|30000,20000,50000"),
        QStringLiteral("8100|0|3|30000,20000,50000"),
        QStringLiteral("8802|0|3|30000,20000,50000"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("8804|0|3|0,0,0"),
        QStringLiteral("8803|0|3|30000,20000,50000"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("30187|0|3|0,0,0"),
        QStringLiteral("10815|0|1|0,0,0"),
        QStringLiteral("10814|0|1|30000,20000,50000"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("8805|0|3|0,0,0"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("17000|0|3|Finanční úřad Praha 1, Praha"),
        QStringLiteral("17001|0|2|6030,4020,10050"),
        QStringLiteral("17002|0|0|-2070,-2070,-4140"),
        QStringLiteral("17003|0|0|3960,1950,5910"),
        QStringLiteral("17004|0|0|0,0,0"),
        QStringLiteral("17005|0|0|3960,1950,5910"),
        QStringLiteral("17008|0|2|3960,1950,5910"),
        QStringLiteral("17010|0|1|3960,1950,5910"),
        QStringLiteral("17015|0|2|3960,1950,5910"),
        QStringLiteral("17017|0|1|3960,1950,5910"),
        QStringLiteral("17018|0|0|0,0,0"),
        QStringLiteral("17021|0|2|3960,1950,5910"),
        QStringLiteral("17023|0|1|3960,1950,5910"),
        QStringLiteral("17024|0|0|3960,1950,5910"),
        QStringLiteral("17027|0|0|3960,1950,5910"),
        QStringLiteral("17032|0|0|3960,1950,5910"),
        QStringLiteral("17035|0|0|3960,1950,5910"),
        QStringLiteral("17036|0|0|3960,1950,5910"),
        QStringLiteral("17037|0|2|0,0,0"),
        QStringLiteral("17043|0|3|0,0,0"),
        QStringLiteral("17044|0|0|0,0,0"),
        QStringLiteral("17048|0|0|0,0,0"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("11500|0|3|222, OSSZ Praha 1, Praha"),
        QStringLiteral("11501|0|0|30000,20000,50000"),
        QStringLiteral("11502|0|0|30000,20000,50000"),
        QStringLiteral("11505|0|0|1950,1300,3250"),
        QStringLiteral("11508|0|0|7500,5000,12500"),
        QStringLiteral("11509|0|1|9450,6300,15750"),
        QStringLiteral("11510|0|0|0,0,0"),
        QStringLiteral("11511|0|0|0,0,0"),
        QStringLiteral("11518|0|1|0,0,0"),
        QStringLiteral("11519|0|0|9450,6300,15750"),
        QStringLiteral("11520|0|0|0,0,0"),
        QStringLiteral("11526|0|0|0,0,0"),
        QStringLiteral("11527|0|0|0,0,0"),
        QStringLiteral("11528|0|3|9450,6300,15750"),
        QStringLiteral("11529|0|0|9450,6300,15750"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("11000|0|3|111, VZP, Praha"),
        QStringLiteral("11001|0|0|30000,20000,50000"),
        QStringLiteral("11002|0|0|30000,20000,50000"),
        QStringLiteral("11011|0|2|1350,900,2250"),
        QStringLiteral("11014|0|2|2700,1800,4500"),
        QStringLiteral("11017|0|3|4050,2700,6750"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("8806|0|3|0,0,0"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("30156|0|3|0,0,0"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("5099|0|3|22740,9850,32590"),
        QStringLiteral("30162|0|0|22740,0,22740"),
        QStringLiteral("30163|0|0|0,9850,9850"),
        QStringLiteral("30165|0|3|22740,9850,32590"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("4000|0|0|0,5000,5000"),
        QStringLiteral("4002|0|0|0,1000,1000"),
        QStringLiteral("30175|0|2|0,6000,6000"),
        QStringLiteral("8409|0|3|0,6000,6000"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("19000|0|3|Zák.poj.odp; (  0,28 %)"),
        QStringLiteral("19001|0|0|30000,20000,50000"),
        QStringLiteral("19002|0|0|0,0,0"),
        QStringLiteral("19003|0|0|0,0,0"),
        QStringLiteral("19004|0|0|30000,20000,50000"),
        QStringLiteral("19005|0|0|1,1,2"),
        QStringLiteral("19006|0|0|84,56,140"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("30146|0|2|11040,11040,22080"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("30132|0|3|11040,11040,22080"),
        QStringLiteral("30133|0|2|11040,11040,22080"),
        QStringLiteral("30134|0|0|11040,11040,22080"),
        QStringLiteral("11|0|0|0,0,0"),
        QStringLiteral("30126|0|2|1000,1000,2000"),
        QStringLiteral("30128|0|0|1000,1000,2000"),
        QStringLiteral("30127|0|0|1000,1000,2000"),
    };
    EXPECT_EQ(radky(5), ocekavano) << radky(5).join(u';').toStdString();
}

// Two tax offices over January to March, one column a block. The offices by company number:
// Aš (1) is office 0 with rows 17000-17048, Brno (2) office 1 with 17050-17098.
//   Administrativa, Aš: January an overpayment 35225 of 200 (value 1, and value 38 to pay),
//   February a refund 35226 of 70 (values 2, 21, 26, 36, 38), March an advance 3008 of 500.
//   Výroba, Brno: January an advance 3008 of 1 000.
// A run makes all its recapitulations first and writes them at its end: the rows of every
// recapitulation of one service are numbered in one sequence, which each begin restarts.
// A run killed at any moment leaves the earlier recapitulation with its creation date, the new
// one with its date, or one in creation (no date): never a date over no rows or a part of them.
TEST_F(CBoZdrojRekapTest, ARunKilledAtAnyStatementLeavesTheOldOrTheNewRowsWithTheirDate)
{
    zamestnanec({"Adámek", "Jan", "101", 30000, 3});
    definice(5, 3);
    spustit({5});
    const auto radku = [this] {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZSEST_REKAPIT WHERE firma_id=1 AND "
                                    "uzivatel_id=7"))
            .toInt();
    };
    const qint32 drivejsich = radku();
    ASSERT_GT(drivejsich, 0);
    // A second department: the new recapitulation has more rows.
    const qint32 druhy = zamestnanec({"Bílá", "Eva", "102", 20000, 0});
    zarazeni(druhy, kAdministrativa, 0, 0);
    PozorovaniBehu pozorovani(m_path,
                              "SELECT COUNT(*) FROM SESTAVY_UDATA WHERE firma_id=1 AND "
                              "uzivatel_id=7 AND kod_data=3 AND vytvor_dat IS NOT NULL",
                              "SELECT COUNT(*) FROM ZSEST_REKAPIT WHERE firma_id=1 AND "
                              "uzivatel_id=7");
    EXPECT_EQ(pozorovani.Stav(), std::pair(true, drivejsich));
    pozorovani.Sledovat(m_data.GetDatabase().GetSqliteHandle());
    spustit({5});
    pozorovani.Prestat();
    ASSERT_NE(radku(), drivejsich);
    pozorovani.OveritCele(drivejsich, radku());
}

TEST_F(CBoZdrojRekapTest, TheRecapitulationsOfOneServiceNumberTheirRowsInOneSequence)
{
    CDBSestavyRekapit prvni(m_sestavy);
    CDBSestavyRekapit druha(m_sestavy);
    prvni.OpenRekapit(true, 3);
    druha.OpenRekapit(true, 4);
    prvni.AddRekapitRadek(5, 11000, QStringLiteral("A\n"), 0, 0);
    prvni.AddRekapitRadek(5, 12000, QStringLiteral("B\n"), 0, 0);
    druha.AddRekapitRadek(6, 11000, QStringLiteral("C\n"), 0, 0);
    std::vector<CAoRekapitRadek> radky;
    druha.ReadRekapit(6, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].poradi, 3);

    druha.OpenRekapit(false, 4);
    druha.AddRekapitRadek(6, 12000, QStringLiteral("D\n"), 0, 0);
    druha.ReadRekapit(6, radky);
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].text, QStringLiteral("D"));
    EXPECT_EQ(radky[0].poradi, 1);
}

// Overpayments and refunds show in the total column alone, the overpayment of the report's
// first month only: 17025 = 200, 17026 = 70. Row 17036 (value 38): 200 + 70 + 500 = 770.
// With two offices each column has its totals: 36151 the advance before reliefs (Adm. 500,
// Výroba 1 000, total 1 500); the total column's 36175 the January overpayments (200),
// 36186 the sum to pay of both offices' records (770 + 1 000).
TEST_F(CBoZdrojRekapTest, TwoTaxOfficesInBlocksOfOneColumn)
{
    const qint32 brno = organizace("Finanční úřad Brno", "2");
    const qint32 as = organizace("Finanční úřad Aš", "1");
    CBoRekapData data(beh(1), nullptr);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina administrativa(kAdministrativa);
    const CBoRekapData::keySkupina zadny;
    data.AddDan(CAoObdobi(1, 2010), false, administrativa, zadny, zadny, as, 35225, 200, 0);
    data.AddDan(CAoObdobi(2, 2010), false, administrativa, zadny, zadny, as, 35226, 70, 0);
    data.AddDan(CAoObdobi(3, 2010), false, administrativa, zadny, zadny, as, 3008, 500, 0);
    data.AddDan(CAoObdobi(1, 2010), false, vyroba, zadny, zadny, brno, 3008, 1000, 0);
    CDBSestavyRekapit rekapit(m_sestavy);
    rekapit.OpenRekapit(true, 3);
    data.ZapisRekapitulaci(&m_data, 1, rekapit);

    EXPECT_EQ(bunky(0, 0), QStringLiteral("Administrativa"));
    EXPECT_EQ(bunky(1, 0), QStringLiteral("Výroba"));
    EXPECT_EQ(bunky(2, 0), QStringLiteral("Celkem"));
    EXPECT_EQ(bunky(3, 0), QStringLiteral("-"));
    for (int blok = 0; blok < 3; ++blok) {
        SCOPED_TRACE(blok);
        EXPECT_EQ(bunky(blok, 17000), QStringLiteral("Finanční úřad Aš"));
        EXPECT_EQ(bunky(blok, 17050), QStringLiteral("Finanční úřad Brno"));
    }
    EXPECT_EQ(bunky(0, 17025), QString());
    EXPECT_EQ(bunky(2, 17025), QStringLiteral("200"));
    EXPECT_EQ(bunky(0, 17026), QString());
    EXPECT_EQ(bunky(2, 17026), QStringLiteral("70"));
    EXPECT_EQ(bunky(0, 17036), QStringLiteral("770"));
    EXPECT_EQ(bunky(2, 17036), QStringLiteral("770"));
    EXPECT_EQ(bunky(1, 17051), QStringLiteral("1000"));
    EXPECT_EQ(bunky(1, 17001), QStringLiteral("0"));
    EXPECT_EQ(bunky(0, 36150), QString());
    EXPECT_EQ(bunky(0, 36151), QStringLiteral("500"));
    EXPECT_EQ(bunky(1, 36151), QStringLiteral("1000"));
    EXPECT_EQ(bunky(2, 36151), QStringLiteral("1500"));
    EXPECT_EQ(bunky(2, 36175), QStringLiteral("200"));
    EXPECT_EQ(bunky(2, 36186), QStringLiteral("1770"));
    // The running number goes on across the blocks.
    EXPECT_EQ(value(QStringLiteral("SELECT max(poradi) - count(*) FROM ZSEST_REKAPIT")).toInt(), 0);
}

// Employees without a tax office of their own (office 0, "not entered"), two departments, one
// column a block: the total column sums the office's rows as it does for any office, here the
// advances 4 020 + 6 030 = 10 050 (17001) and the same sum to pay with its overpayments
// (17036).
TEST_F(CBoZdrojRekapTest, TheTotalColumnSumsTheTaxOfAnOfficeNotEntered)
{
    CBoRekapData data(beh(3), nullptr);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina administrativa(kAdministrativa);
    const CBoRekapData::keySkupina zadny;
    data.AddDan(CAoObdobi(3, 2010), false, administrativa, zadny, zadny, 0, 3008, 4020, 0);
    data.AddDan(CAoObdobi(3, 2010), false, vyroba, zadny, zadny, 0, 3008, 6030, 0);
    CDBSestavyRekapit rekapit(m_sestavy);
    rekapit.OpenRekapit(true, 3);
    data.ZapisRekapitulaci(&m_data, 1, rekapit);

    EXPECT_EQ(bunky(2, 0), QStringLiteral("Celkem"));
    const char* ocekavano[][2] = {{"4020", "4020"}, {"6030", "6030"}, {"10050", "10050"}};
    for (int blok = 0; blok < 3; ++blok) {
        SCOPED_TRACE(blok);
        EXPECT_EQ(bunky(blok, 17001), QString::fromUtf8(ocekavano[blok][0]));
        EXPECT_EQ(bunky(blok, 17036), QString::fromUtf8(ocekavano[blok][1]));
    }
}

// The liability insurance is levied in a quarter's last month: a February record keeps 0. At
// 2.8 per mille a base of 10 000 gives the group 28, the firm at least 100; the group that
// line 4 of the definition names (Administrativa) takes the 72 between them.
TEST_F(CBoZdrojRekapTest, TheLiabilityLevyOfTheFirmHasItsMinimumBalancedIntoTheRemainderGroup)
{
    CAoSestParam definice;
    definice.lst_param = QStringLiteral("0\n0\n0\n6\n%1").arg(kAdministrativa);
    CBoRekapData data(beh(2), &definice);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina zadny;
    data.AddZakPoj(CAoObdobi(2, 2010), vyroba, zadny, zadny, 0, {10000, 0, 10000, 0, 1});
    data.AddZakPoj(CAoObdobi(3, 2010), vyroba, zadny, zadny, 0, {10000, 0, 0, 10000, 1});
    data.DorovnejZakPoj();
    const CAoTLong<quint16> unor(GetObdobiKod(CAoObdobi(2, 2010)), 0);
    const CAoTLong<quint16> brezen(GetObdobiKod(CAoObdobi(3, 2010)), 0);
    EXPECT_EQ(data.m_mapSkupiny.at(vyroba).m_mapZakPoj.at(unor).Hodnota(5), 0);
    EXPECT_EQ(data.m_mapSkupiny.at(vyroba).m_mapZakPoj.at(brezen).Hodnota(5), 28);
    EXPECT_EQ(data.m_celkem.m_mapZakPoj.at(brezen).Hodnota(5), 100);
    const CBoRekapData::keySkupina administrativa(kAdministrativa);
    EXPECT_EQ(data.m_setSkupiny.count(administrativa), 1u);
    EXPECT_EQ(data.m_mapSkupiny.at(administrativa).m_mapZakPoj.at(brezen).Hodnota(5), 72);
    EXPECT_EQ(data.m_mapSkupiny.at(administrativa).m_mapZakPoj.at(brezen).Hodnota(1), 0);
}

// The FKSP contribution of 2 % in March 2010 on two departments' bases of 10 025 each: each
// group 200,50, half away from zero 201; the firm on 20 050 pays 401, so the remainder group
// (Administrativa, line 4) takes 401 - 402 = -1.
// Before 2007 the liability insurance of a quarter takes the employee's insurance incomes
// stored for the quarter and, for the month being processed, its relations' assessment base.
// March 2006: January and February stored with 20 000 Kč each, March's wage 20 000 Kč; the
// quarter's base 60 000, the levy 2.8 per mille of it, 168.
TEST_F(CBoZdrojRekapTest, TheLiabilityBaseBefore2007AddsTheMonthToTheStoredQuarter)
{
    CAoStavDefault::Hodnoty h;
    h.prockooper = 28;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2006, h);
    CBoMzdyStroj& s = spocitej(3, 2006, {Pomer{}});
    ASSERT_TRUE(s.SavePracovnik());
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    m_ids.insert(id);
    m_stav->AddTransRef();
    m_data.InsertPrijmySSP(1, id, CAoPrijmySSPS(CAoObdobi(1, 2006), 20000, 20000, 0, 0));
    m_data.InsertPrijmySSP(1, id, CAoPrijmySSPS(CAoObdobi(2, 2006), 20000, 20000, 0, 0));
    m_stav->CommitTrans();
    definice(5, 3);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(5);
    beh.RunForVyber(CAoObdobi(3, 2006), m_ids, 0, 0, 1, 1);
    beh.ReleaseZdroje();
    EXPECT_EQ(bunky(0, 19001), QStringLiteral("60000,60000"));
    EXPECT_EQ(bunky(0, 19006), QStringLiteral("168,168"));
}

// An employee whose only relation is exempt from the liability insurance (relation flag
// 0x001) has no base and is not counted: March 2010, two employees of 20 000 Kč each, one of
// them exempt, leave the quarter's base at March's 20 000 (19001) and one employee (19005);
// the levy 2.8 per mille of 20 000 = 56, raised to the firm's minimum of 100 (19006).
TEST_F(CBoZdrojRekapTest, ARelationExemptFromTheLiabilityInsuranceIsNotCounted)
{
    for (const bool vyjimka : {false, true}) {
        CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}});
        if (vyjimka)
            s.m_pomery.front().zapoc_trvale |= 0x001;
        ASSERT_TRUE(s.SavePracovnik());
        m_ids.insert(s.GetPracovnikId());
        s.ClosePracovnik();
    }
    spustitRekap(CAoObdobi(3, 2010));
    EXPECT_EQ(bunky(0, 19001), QStringLiteral("20000,20000"));
    EXPECT_EQ(bunky(0, 19005), QStringLiteral("1,1"));
    EXPECT_EQ(bunky(0, 19006), QStringLiteral("100,100"));
}

TEST_F(CBoZdrojRekapTest, TheFundsContributionOfTheFirmHasItsRoundingBalancedIntoTheRemainder)
{
    CAoStavDefault::Hodnoty h;
    h.procplfksp = 200;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    CAoSestParam definice;
    definice.lst_param = QStringLiteral("0\n0\n0\n6\n%1").arg(kAdministrativa);
    CBoRekapData data(beh(3), &definice);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina administrativa(kAdministrativa);
    const CBoRekapData::keySkupina zadny;
    data.AddFksp(CAoObdobi(3, 2010), vyroba, zadny, zadny, 0, {10025, 1});
    data.AddFksp(CAoObdobi(3, 2010), administrativa, zadny, zadny, 0, {10025, 1});
    // Nothing to add: no record, no payee.
    data.AddFksp(CAoObdobi(3, 2010), vyroba, zadny, zadny, 9, {0, 0});
    data.DorovnejFksp();
    const CAoTLong<quint16> brezen(GetObdobiKod(CAoObdobi(3, 2010)), 0);
    EXPECT_EQ(data.m_mapSkupiny.at(vyroba).m_mapFksp.at(brezen).Hodnota(5), 201);
    EXPECT_EQ(data.m_mapSkupiny.at(administrativa).m_mapFksp.at(brezen).Hodnota(5), 200);
    EXPECT_EQ(data.m_celkem.m_mapFksp.at(brezen).Hodnota(5), 401);
    EXPECT_EQ(data.m_celkem.m_mapFksp.at(brezen).Hodnota(9), 2);
    EXPECT_EQ(data.m_setFksp, (std::set<qint32>{0}));
}

// The levy for not employing disabled persons is the year's: the December records of the
// groups register the payee with zeros, and the firm takes the year's quota statement: an
// average of 50,00 employees, the mandatory 4 % of it, 2,00; fulfilled 1,00 by employment and
// 0,25 by purchases; 0,75 persons short and the levy 123 456,78 Kč, 123 457 in whole crowns.
// The remainder group (Administrativa) receives the firm's figures whole; November owes
// nothing.
TEST_F(CBoZdrojRekapTest, TheYearsLevyForDisabledPersonsIsTheQuotaStatementsInDecember)
{
    CAoStavZpsSum::Hodnoty kvota;
    kvota.prumery.pocetzame_ppz = 5000;
    kvota.pocetboda_bod = 100;
    kvota.pocetbodb_bod = 25;
    kvota.pocetbodc_bod = 75;
    kvota.rplatbakc_kc = 12345678;
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavZps().SetRok(false, 2010, kvota), nullptr);
    CAoSestParam definice;
    definice.lst_param = QStringLiteral("0\n0\n0\n6\n%1").arg(kAdministrativa);
    CBoRekapData data(beh(3), &definice);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina zadny;
    const qint32 urad = 77;
    data.AddOzp(CAoObdobi(11, 2010), vyroba, zadny, zadny, urad, {0, 0, 0, 0});
    data.AddOzp(CAoObdobi(12, 2010), vyroba, zadny, zadny, urad, {0, 0, 0, 0});
    data.DorovnejOzp();
    const CAoTLong<quint16> listopad(GetObdobiKod(CAoObdobi(11, 2010)), urad);
    const CAoTLong<quint16> prosinec(GetObdobiKod(CAoObdobi(12, 2010)), urad);
    EXPECT_EQ(data.m_setOzp, (std::set<qint32>{urad}));
    EXPECT_EQ(data.m_celkem.m_mapOzp.at(listopad).Hodnota(5), 0);
    const CAoFinHodnoty& firma = data.m_celkem.m_mapOzp.at(prosinec);
    EXPECT_EQ(std::vector<qint32>({firma.Hodnota(1), firma.Hodnota(8), firma.Hodnota(9),
                                   firma.Hodnota(3), firma.Hodnota(5)}),
              std::vector<qint32>({5000, 200, 125, 75, 123457}));
    EXPECT_EQ(data.m_mapSkupiny.at(vyroba).m_mapOzp.at(prosinec).Hodnota(5), 0);
    const CAoFinHodnoty& zbytek =
        data.m_mapSkupiny.at(CBoRekapData::keySkupina(kAdministrativa)).m_mapOzp.at(prosinec);
    EXPECT_EQ(std::vector<qint32>({zbytek.Hodnota(1), zbytek.Hodnota(8), zbytek.Hodnota(9),
                                   zbytek.Hodnota(3), zbytek.Hodnota(5)}),
              std::vector<qint32>({5000, 200, 125, 75, 123457}));
}

// December 2010 of Černý (Výroba, 20 000) and Adámek (Administrativa, 30 001), FKSP at 2 %
// to the firm's fund "Fond FKSP" in Brno: the fund's title with the year's rate, the bases
// (21001), one employee each (21002) and the contributions 2 % of 20 000 = 400 and of 30 001
// = 600,02, that is 600, the firm's 2 % of 50 001 = 1 000,02, that is 1 000 (21003). The
// year's levy for disabled persons goes to the firm's office with its statement of 2010
// (average 50,00, share 2,00, fulfilled 1,25, short 0,75, levy 123 457) in the total column;
// the groups owe nothing.
TEST_F(CBoZdrojRekapTest, DecembersLeviesShowForTheirPayeesWithTheFirmsTotal)
{
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2010, 0, 0, 0, 0, 0, 0);
    definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(12, 2010));
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    const qint32 adamek = zamestnanec({"Adámek", "Jan", "101", 30001, 0});
    zarazeni(cerny, kUtvar, 0);
    zarazeni(adamek, kAdministrativa, 0);
    CAoOrganizace fond;
    fond.nazev = QStringLiteral("Fond FKSP");
    fond.misto = QStringLiteral("Brno");
    CAoOrganizace urad;
    urad.nazev = QStringLiteral("Úřad práce");
    urad.misto = QStringLiteral("Brno");
    CBoCasovyStav::ProgramovyStav()->GetKonfig().org_plfksp =
        m_data.InsertOrganizace(1, false, false, fond, 0, CAoAdresa(), CAoBankSpojeni());
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zps_odvody =
        m_data.InsertOrganizace(1, false, false, urad, 0, CAoAdresa(), CAoBankSpojeni());
    CAoStavDefault::Hodnoty h;
    h.procplfksp = 200;
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
    CAoStavZpsSum::Hodnoty kvota;
    kvota.prumery.pocetzame_ppz = 5000;
    kvota.pocetboda_bod = 100;
    kvota.pocetbodb_bod = 25;
    kvota.pocetbodc_bod = 75;
    kvota.rplatbakc_kc = 12345678;
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavZps().SetRok(false, 2010, kvota), nullptr);
    definice(5, 3);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(5);
    beh.RunForVyber(CAoObdobi(12, 2010), m_ids, 0, 0, 1, 1);
    beh.ReleaseZdroje();
    QStringList odvody;
    for (const QString& r : radky(5))
        if (r.startsWith(u'2') && r.size() > 5 && r.at(5) == u'|')
            odvody << r;
    const QStringList ocekavano = {
        QStringLiteral("20000|0|3|Odvod OZP; Úřad práce, Brno"),
        QStringLiteral("20001|0|0|0,0,5000"),
        QStringLiteral("20002|0|0|0,0,200"),
        QStringLiteral("20003|0|0|0,0,125"),
        QStringLiteral("20004|0|0|0,0,75"),
        QStringLiteral("20005|0|0|0,0,123457"),
        QStringLiteral("21000|0|3|Odvod FKSP; Fond FKSP, Brno, (  2,00 %)"),
        QStringLiteral("21001|0|0|30001,20000,50001"),
        QStringLiteral("21002|0|0|1,1,2"),
        QStringLiteral("21003|0|0|600,400,1000"),
    };
    EXPECT_EQ(odvody, ocekavano) << radky(5).join(u';').toStdString();
}

// The health insurers' rows hold 25 insurers (11000 to 11499); a 26th is named in a message
// and gets no rows, so that none of its codes falls into the social-security offices' 11500.
TEST_F(CBoZdrojRekapTest, AnInsurerBeyondTheSectionsCodesIsReportedNotGivenTheNextSections)
{
    CBoRekapData data(beh(3), nullptr);
    const CBoRekapData::keySkupina vyroba(kUtvar);
    const CBoRekapData::keySkupina zadny;
    for (int i = 1; i <= 26; ++i) {
        const QString cislo = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const qint32 id =
            organizace(qPrintable(QStringLiteral("Pojišťovna ") + cislo), qPrintable(cislo));
        data.AddZdrPoj(CAoObdobi(3, 2010), false, vyroba, zadny, zadny, id,
                       {1000, 1000, 0, 0, 45, 90, 135, 0, 0});
    }
    QStringList zpravy;
    CDBSestavyRekapit rekapit(m_sestavy);
    rekapit.OpenRekapit(true, 3);
    data.ZapisRekapitulaci(&m_data, 6, rekapit, [&](const QString& text) { zpravy.append(text); });
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("Pojišťovna 26"))) << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[0].contains(QStringLiteral("25"))) << zpravy[0].toStdString();
    // The 25th insurer, the last the codes hold: title row 11480, its total premium 11497.
    EXPECT_EQ(bunky(0, 11480), QStringLiteral("25, Pojišťovna 25"));
    EXPECT_EQ(bunky(0, 11497), QStringLiteral("135,135"));
    EXPECT_EQ(bunky(0, 11500), QStringLiteral("-"));
    EXPECT_EQ(bunky(0, 11517), QStringLiteral("-"));
}

// A run selecting the department Administrativa takes only the amounts booked there: one
// column and the total, Adámek's 30 000 alone; a selection of its kind alone selects all.
TEST_F(CBoZdrojRekapTest, AGroupSelectionKeepsTheAmountsOfTheSelectedGroups)
{
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    const qint32 adamek = zamestnanec({"Adámek", "Jan", "101", 30000, 0});
    zarazeni(adamek, kAdministrativa, 0);
    definice(5, 3);
    for (const auto& [vyber, zahlavi, mzda] :
         {std::tuple{std::vector<qint32>{3, kAdministrativa}, "Administrativa,Celkem",
                     "30000,30000"},
          std::tuple{std::vector<qint32>{3}, "Administrativa,Výroba,Celkem",
                     "30000,20000,50000"}}) {
        SCOPED_TRACE(zahlavi);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.GetKriteria() = vyber;
        beh.AddZdroj(5);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        EXPECT_EQ(bunky(0, 0), QString::fromUtf8(zahlavi));
        EXPECT_EQ(bunky(0, 1000), QString::fromUtf8(mzda));
    }
}

// The pay-out's closing step makes the recapitulation marked for it (print option 2, the
// period in use) over the closed month and reports nothing as left out.
TEST_F(CBoZdrojRekapTest, ThePayOutsClosingStepMakesTheMarkedRecapitulation)
{
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CDaoVestavenaSestava sestava;
    sestava.kod_data = 3;
    sestava.druh = 1;
    sestava.tisknout = 2;
    m_stav->AddTransRef();
    m_data.RegisterSestava(1, {7}, 5, sestava);
    m_stav->CommitTrans();
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
    CBoSestavyVyplatyZdroje kroky(*m_stav, &m_sestavy, *m_beh);
    EXPECT_TRUE(
        kroky.Spustit(CBoSestavyVyplaty::Vyber::Uzaverkove, CAoObdobi(3, 2010), {1, 0, 1, 1}));
    EXPECT_EQ(bunky(0, 0), QStringLiteral("Výroba,Celkem"));
    EXPECT_EQ(bunky(0, 1000), QStringLiteral("20000,20000"));
}

// The tax office's state of March 2010 as the tax-state dialog stores it, in hundredths: an
// overpayment on the tax after reliefs of -500 Kč (-50 000) and 300 Kč (30 000) returned of the
// annual settlement. A recapitulation of March alone (the period's first and last month) with
// both parts of the run takes them into the total column only: 17025 = -500, 17029 = 300, whole
// crowns; Černý's own advance 1 950 stays in both columns (17003).
TEST_F(CBoZdrojRekapTest, TheTaxOfficesOverpaymentsAndRefundsShowInTheTotal)
{
    zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CAoStavDan::Castky castky;
    castky.preplslv = -50000;
    castky.vraceno_dan = 30000;
    m_stav->AddTransRef();
    ASSERT_NE(
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 1003, m_urad, 4, castky, {}),
        nullptr);
    m_stav->CommitTrans();
    definice(5, 3);
    spustit({5});
    EXPECT_EQ(bunky(0, 17025), QStringLiteral(",-500"));
    EXPECT_EQ(bunky(0, 17029), QStringLiteral(",300"));
    EXPECT_EQ(bunky(0, 17003), QStringLiteral("1950,1950"));
}

// The same state read for a list of tax offices: a list without the office adds nothing to
// the firm total, a list with it the overpayment and the refund as above.
TEST_F(CBoZdrojRekapTest, TheOverpaymentsOfListedTaxOfficesAlone)
{
    CAoStavDan::Castky castky;
    castky.preplslv = -50000;
    castky.vraceno_dan = 30000;
    m_stav->AddTransRef();
    ASSERT_NE(
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 1003, m_urad, 4, castky, {}),
        nullptr);
    m_stav->CommitTrans();
    CAoZdrojParam param;
    param.id = 5;
    param.obdobi_od = param.obdobi_do = CAoObdobi(3, 2010);
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    const CAoObdobi brezen(3, 2010);
    {
        CBoRekapData data(param, nullptr);
        data.PridejPreplatkyDaneUradu(brezen, brezen, {m_urad + 1}, 1, 1);
        EXPECT_TRUE(data.m_setDan.empty());
        EXPECT_TRUE(data.m_celkem.m_mapDan.empty());
    }
    CBoRekapData data(param, nullptr);
    data.PridejPreplatkyDaneUradu(brezen, brezen, {m_urad}, 1, 1);
    EXPECT_EQ(data.m_setDan, (std::set<qint32>{m_urad}));
    ASSERT_EQ(data.m_celkem.m_mapDan.size(), 1u);
    const auto hodnoty = [](const CBoRekapData& d) {
        std::vector<qint32> v;
        for (int n = 1; n <= 48; ++n)
            v.push_back(d.m_celkem.m_mapDan.begin()->second.Hodnota(n));
        return v;
    };
    const std::vector<qint32> uradu = hodnoty(data);
    EXPECT_NE(std::find(uradu.begin(), uradu.end(), -500), uradu.end());
    EXPECT_NE(std::find(uradu.begin(), uradu.end(), 300), uradu.end());
    // The same record as when every office is read.
    CBoRekapData vse(param, nullptr);
    vse.PridejPreplatkyDane(brezen, brezen, 1, 1);
    ASSERT_EQ(vse.m_celkem.m_mapDan.size(), 1u);
    EXPECT_EQ(hodnoty(vse), uradu);
}

// The run's selection of departments: the recapitulations for the financial accounts (kinds
// 54 to 57) leave out an employee of a department not selected (Černý works in department 5);
// the others take every employee and select each amount by the group it is booked to.
TEST_F(CBoZdrojRekapTest, TheFinancialAccountsRecapitulationsKeepTheUnitSelection)
{
    const qint32 id = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    struct Pripad
    {
        quint16 druh;
        qint32 utvar;
        bool zpracovan;
    };
    for (const Pripad& p : {Pripad{54, 6, false}, Pripad{54, 5, true}, Pripad{57, 6, false},
                            Pripad{5, 6, true}, Pripad{3, 6, true}}) {
        SCOPED_TRACE(p.druh);
        const std::vector<qint32> vyber = {100, p.utvar};
        CAoZdrojParam param;
        param.id = p.druh;
        param.kod_data = p.druh;
        param.obdobi_od = param.obdobi_do = CAoObdobi(3, 2010);
        param.vyberJednotek = &vyber;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        CBoZdrojRekap zdroj(&m_sestavy, param);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().OpenPracovnik(id), 0);
        EXPECT_EQ(zdroj.ProcessMonth(CBoMesicKontext::VUziti(*m_stav), 0, 0, 1, 1), p.zpracovan);
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ClosePracovnik();
    }
}

// March 2008, one employee with two relations: 20 000 Kč at cost centre 11 and 10 000 Kč at
// cost centre 12, a recapitulation by cost centres. By the rules of 2008 the employee's
// premiums belong to his month: social insurance 8 % of 30 000 = 2 400, health insurance
// 13.5 % of 30 000 = 4 050, of which the employee's third 1 350. Without the detailed
// breakdown they stand in the employee's own column (no cost centre of his own), beside the
// relations' wages; with it (option 9) each relation takes its share: 8 % of 20 000 = 1 600
// and of 10 000 = 800; health 13.5 % of 20 000 = 2 700 (third 900, employer 1 800) and of
// 10 000 = 1 350 (450 and 900).
TEST_F(CBoZdrojRekapTest, ThePremiumsOf2008StayWithTheEmployeeOrSplitByRelation)
{
    const auto zalozitBrezen2008 = [this] {
        Pomer a;
        Pomer b;
        b.cislo = 2;
        b.mzda = 10000;
        CBoMzdyStroj& s = spocitej(3, 2008, {a, b}, [](CBoMzdyStroj& stroj) {
            for (CBoPomerMes& m : stroj.m_mesic.m_pomery)
                for (CBoMzdaS& p : m.m_polozky)
                    if (p.kod == 6000)
                        p.cislo_stred = 10 + m.GetCisloPomeru();
        });
        ASSERT_TRUE(s.SavePracovnik());
        m_ids.insert(s.GetPracovnikId());
        s.ClosePracovnik();
    };
    zalozitBrezen2008();
    const auto spustit2008 = [this](const QString& parametry) {
        definice(5, 4, parametry);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(5);
        beh.RunForVyber(CAoObdobi(3, 2008), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        QStringList vybrane;
        for (const QString& r : radky(5))
            for (const char* kod : {"0|", "1000|", "11502|", "11511|", "11514|", "11517|", "11002|",
                                    "11011|", "11014|", "11017|"})
                if (r.startsWith(QLatin1String(kod)))
                    vybrane << r;
        return vybrane;
    };
    // Columns: the cost centres 11 and 12 (no texts entered for them), the employee's own
    // without a cost centre ("<nezadáno>"), the total. The social-security rows of 2008: 11502
    // the base, 11511 the employee's premium, 11514 the employer's 26 % (of 30 000: 7 800; of
    // 20 000: 5 200; of 10 000: 2 600), 11517 both; the insurer's 11002 base, 11011 the
    // employee's, 11014 the employer's and 11017 the total premium.
    EXPECT_EQ(
        spustit2008(QString()),
        (QStringList{
            QStringLiteral("0|0|2|,,<nezadáno>,Celkem"),
            QStringLiteral("1000|0|0|20000,10000,0,30000"),
            QStringLiteral("11502|0|0|0,0,30000,30000"), QStringLiteral("11511|0|0|0,0,2400,2400"),
            QStringLiteral("11514|0|0|0,0,7800,7800"), QStringLiteral("11517|0|1|0,0,10200,10200"),
            QStringLiteral("11002|0|0|0,0,30000,30000"), QStringLiteral("11011|0|2|0,0,1350,1350"),
            QStringLiteral("11014|0|2|0,0,2700,2700"), QStringLiteral("11017|0|3|0,0,4050,4050")}));
    // Option 9 on (line 7 keeps its default 1).
    EXPECT_EQ(spustit2008(QStringLiteral("0\n0\n0\n0\n0\n0\n0\n1\n0\n1")),
              (QStringList{QStringLiteral("0|0|2|,,<nezadáno>,Celkem"),
                           QStringLiteral("1000|0|0|20000,10000,0,30000"),
                           QStringLiteral("11502|0|0|20000,10000,0,30000"),
                           QStringLiteral("11511|0|0|1600,800,0,2400"),
                           QStringLiteral("11514|0|0|5200,2600,0,7800"),
                           QStringLiteral("11517|0|1|6800,3400,0,10200"),
                           QStringLiteral("11002|0|0|20000,10000,0,30000"),
                           QStringLiteral("11011|0|2|900,450,0,1350"),
                           QStringLiteral("11014|0|2|1800,900,0,2700"),
                           QStringLiteral("11017|0|3|2700,1350,0,4050")}));
}

// In 2010 the employer sets half of the wage compensations for incapacity he paid off against
// the social insurance (row 11526 of the office's block): Černý's March (20 000) with a
// settlement 2607 of 1 001 and a compensation of method 190 (code 2030) of 600 sets off half of
// 1 601 = 800.5, rounded up 801. The employer's cost of them is what he does not set off,
// 1 601 - 801 = 800, in the cost rows 10815 and 10814 (with the wage 20 000: 20 800); the items
// themselves are no further cost (the method-190 item counted again would make 10815 1 400). A
// relation under the pay law of category 6 or 10 sets nothing off and shows no such cost.
struct NahradyKategorie
{
    quint16 kategorie;
    const char* polovina;
    const char* naklady;
    const char* mzdyANaklady;
};

class CBoZdrojRekapNahradyTest : public CBoZdrojRekapTest,
                                 public testing::WithParamInterface<NahradyKategorie>
{
};

TEST_P(CBoZdrojRekapNahradyTest, HalfTheCompensationsIsSetOffUnlessThePayLawSaysNone)
{
    const NahradyKategorie& k = GetParam();
    definuj(2030, Vypocet::INT_NES07_MINZK, 0, CAoObdobi(3, 2010));
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(cerny), 0);
    s.m_pomery.front().plzak_kod = k.kategorie;
    CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(mes, nullptr);
    mes->m_neprit.push_back(CBoNeprS(celyPolozka(2607, 1001)));
    mes->m_neprit.push_back(CBoNeprS(celyPolozka(2030, 600)));
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustitRekap(CAoObdobi(3, 2010));
    EXPECT_EQ(bunky(0, 11526), QString::fromLatin1(k.polovina));
    EXPECT_EQ(bunky(0, 10815), QString::fromLatin1(k.naklady));
    EXPECT_EQ(bunky(0, 10814), QString::fromLatin1(k.mzdyANaklady));
}

INSTANTIATE_TEST_SUITE_P(Kategorie, CBoZdrojRekapNahradyTest,
                         testing::Values(NahradyKategorie{0, "801,801", "800,800", "20800,20800"},
                                         NahradyKategorie{6, "0,0", "0,0", "20000,20000"},
                                         NahradyKategorie{10, "0,0", "0,0", "20000,20000"}));

// The same settlement 2607 of 1 001 entered among the relation's wage items (the wage form
// files the codes 2600 to 2999 there) is set off all the same: half of 1 001 rounded up, 501;
// the employer's cost is the other 500 (with the wage 20 000: 20 500), not the whole item.
TEST_F(CBoZdrojRekapTest, ACompensationEnteredAsAWageItemIsSetOffAsWell)
{
    const qint32 cerny = zamestnanec({"Černý", "Petr", "103", 20000, 0});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(cerny), 0);
    ASSERT_EQ(
        s.InsertMzdaPomeru(s.m_pomery.front(), celyPolozka(2607, 1001), nullptr, false, false), 0);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustitRekap(CAoObdobi(3, 2010));
    EXPECT_EQ(bunky(0, 11526), QStringLiteral("501,501"));
    EXPECT_EQ(bunky(0, 10815), QStringLiteral("500,500"));
    EXPECT_EQ(bunky(0, 10814), QStringLiteral("20500,20500"));
}

// March 2007, 20 000 Kč: before 2008 the social insurance belongs to the relation. By the
// rules of 2007 the employee pays 8 % = 1 600 and the employer 26 % = 5 200 of the base
// 20 000, 6 800 in all; health insurance 13.5 % = 2 700, the employee's third 900.
TEST_F(CBoZdrojRekapTest, TheSocialInsuranceBefore2008IsTheRelations)
{
    CBoMzdyStroj& s = spocitej(3, 2007, {Pomer{}});
    ASSERT_TRUE(s.SavePracovnik());
    m_ids.insert(s.GetPracovnikId());
    s.ClosePracovnik();
    spustitRekap(CAoObdobi(3, 2007));
    EXPECT_EQ(bunky(0, 11502), QStringLiteral("20000,20000"));
    EXPECT_EQ(bunky(0, 11511), QStringLiteral("1600,1600"));
    EXPECT_EQ(bunky(0, 11514), QStringLiteral("5200,5200"));
    EXPECT_EQ(bunky(0, 11517), QStringLiteral("6800,6800"));
    EXPECT_EQ(bunky(0, 11011), QStringLiteral("900,900"));
    EXPECT_EQ(bunky(0, 11017), QStringLiteral("2700,2700"));
}

// A correction of an earlier month is booked with its own base and employer premium, beside the
// month's own. Novák's month of 20 000 (January or March 2010) is settled and closed; in the
// next month, on the same wage, the clerk changes the closed month's wage to 22 000 in the past
// period, which the month takes as the differences of that origin. By the rules of 2010, the
// month's own: social insurance 6.5 % of the base 20 000 = 1 300 of the employee and 25 % =
// 5 000 of the employer; health insurance 13.5 % = 2 700, 900 of the employee and 1 800 of the
// employer. The correction: the base 2 000, social 130 and 500, health 270 = 90 + 180. The
// office's block (one office, so no firm totals): the countable income 11501 month and past
// 22 000, the base 11502 20 000, 11503 the past 2 000 and 11504 both 22 000 (the firm has a past
// base); the employee's premium 11505 1 300, 11506 130, 11507 1 430; the employer's 11508
// 5 000 + 500 = 5 500; 11509 6 930. The insurer's: 11001 22 000, 11002 20 000, 11003 2 000,
// 11004 22 000; 11011 900, 11012 90, 11013 990; 11014 1 800, 11015 180, 11016 1 980; 11017
// 2 970. (Looking the correction's employer item up among the month's own, numbered by the
// correction's origin, gave January's correction the month's own base and premium again, and
// March's none at all.)
class CBoZdrojRekapOpravaTest : public CBoZdrojRekapTest, public testing::WithParamInterface<int>
{
};

TEST_P(CBoZdrojRekapOpravaTest, ACorrectionOfAnEarlierMonthHasItsOwnBaseAndEmployersPremium)
{
    const CAoObdobi opraveny(quint8(GetParam()), 2010);
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, opraveny.mesic, 2010, 0, 0, 0, 0, 0, 0);
    definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, opraveny);
    const qint32 novak = zamestnanec({"Novák", "Jan", "101", 20000});
    const qint32 pojistovna = organizace("VZP", "111");
    const qint32 sprava = organizace("OSSZ Praha 1", "222");
    zarazeni(novak, kUtvar, pojistovna, sprava);
    ASSERT_NO_FATAL_FAILURE(uzavritMesic(InitDatum(2010, opraveny.mesic + 1, 12),
                                         InitDatum(2010, opraveny.mesic + 2, 12)));
    ASSERT_NO_FATAL_FAILURE(spocitatMesic(novak, 20000, 0));
    ASSERT_NO_FATAL_FAILURE(spocitatMesic(novak, 0, 22000, opraveny));
    definice(5, 3);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(5);
    beh.RunForVyber(opraveny.GetNext(), m_ids, 0, 0, 1, 1);
    beh.ReleaseZdroje();
    const struct
    {
        qint32 kod;
        const char* bunky;
    } kRadky[] = {{11501, "22000,22000"}, {11502, "20000,20000"}, {11503, "2000,2000"},
                  {11504, "22000,22000"}, {11505, "1300,1300"},   {11506, "130,130"},
                  {11507, "1430,1430"},   {11508, "5500,5500"},   {11509, "6930,6930"},
                  {11001, "22000,22000"}, {11002, "20000,20000"}, {11003, "2000,2000"},
                  {11004, "22000,22000"}, {11011, "900,900"},     {11012, "90,90"},
                  {11013, "990,990"},     {11014, "1800,1800"},   {11015, "180,180"},
                  {11016, "1980,1980"},   {11017, "2970,2970"}};
    for (const auto& r : kRadky)
        EXPECT_EQ(bunky(0, r.kod), QString::fromLatin1(r.bunky)) << r.kod;
}

INSTANTIATE_TEST_SUITE_P(LednaABrezna, CBoZdrojRekapOpravaTest, testing::Values(1, 3));

// Not a timed test: the recapitulation of 10 000 employees over 12 months (kind 54, a column
// per employee, six columns a block) collected and written as a run does, against raw
// prepared inserts of the same rows in one transaction; run by hand with
// --gtest_also_run_disabled_tests to see the ratio.
TEST_F(CBoZdrojRekapTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kPracovniku = 10000;
    CAoZdrojParam param;
    param.stav = m_stav.get();
    const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
    param.kontext = &kontextBehu;
    param.id = 54;
    param.obdobi_od = CAoObdobi(1, 2010);
    param.obdobi_do = CAoObdobi(12, 2010);
    QElapsedTimer hodiny;
    hodiny.start();
    {
        CBoRekapData data(param, nullptr);
        for (int id = 1; id <= kPracovniku; ++id) {
            const CBoRekapData::keySkupina klic(id);
            data.m_textyPracovniku[id] =
                QStringLiteral("Pracovník %1\n%1\nPracovník\nJan\n").arg(id);
            for (int mesic = 1; mesic <= 12; ++mesic) {
                for (const qint32 kod : {1000, 8100, 8802, 10802, 8108, 8803, 10814, 5099, 30165})
                    data.AddSlozka(klic, kod, 20000 + mesic, false);
                data.AddSlozka(klic, 30156, 0, true);
            }
        }
        CDaoTransScopeGuard scope(m_data.GetTransScope());
        CDBSestavyRekapit rekapit(m_sestavy);
        rekapit.OpenRekapit(true, 54);
        data.ZapisRekapitulaci(&m_data, 6, rekapit);
        scope.Commit();
    }
    const qint64 rekapitulace = hodiny.restart();
    const int radku =
        value(QStringLiteral("SELECT count(*) FROM ZSEST_REKAPIT WHERE kod_lst=54")).toInt();
    const QString text = QStringLiteral("240012\n240012\n240012\n240012\n240012\n240012");
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_REKAPIT"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ZSEST_REKAPIT (firma_id,uzivatel_id,kod_lst,kod,"
                                 "skupina,text,vyska,poradi) VALUES (?,?,?,?,?,?,?,?)"));
        for (int i = 0; i < radku; ++i) {
            const QVariantList hodnoty = {1, 7, 99, 1000 + i % 40, i / 40 % 256, text, 0, i + 1};
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("recapitulation %lld ms (%d rows), raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(rekapitulace), radku, static_cast<long long>(surove),
                surove > 0 ? double(rekapitulace) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("recapitulation", double(rekapitulace), sqlite);
    EXPECT_GT(radku, kPracovniku / 6);
}

} // namespace
