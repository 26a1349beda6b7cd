// The financial overview's firm-level values over March 2010 as the program computed it:
// Novák 20 025 (office A) and Bartoš 30 025 (office B) of monthly salary, the FKSP levy 2 %
// paid to the fund, and office A's stored tax state of March: an overpayment of advance tax
// after relief of 500,00 and 300,00 returned of the annual reckoning (stored in hundredths).
//
// By hand, from the rules of 2010 (employer's social insurance 25 %, rounded up to the crown;
// employee's 6.5 %, health 13.5 % of which the employee pays a third, each rounded up):
//   Novák:  employer 20 025 x 25 % = 5 006,25 -> the month's item 5 007; employee 1 301,625
//           -> 1 302; health 2 703,375 -> 2 704, employee 902, employer 1 802.
//   Bartoš: employer 7 506,25 -> 7 507; employee 1 951,625 -> 1 952; health 4 053,375 ->
//           4 054, employee 1 352, employer 2 702.
// The overview's employee level takes the premium on each employee's base half away from
// zero: 5 006 and 7 506, so each employee's line loses 1. The firm pays on its summed base:
// 50 050 x 25 % = 12 512,50 -> 12 513, one more than the employees' 12 512, so the firm's
// row adds 1: the employer's premium is 12 513, both premiums 3 254 + 12 513 = 15 767.
// The employer's health premium stays 1 802 + 2 702 = 4 504 (9 % of each base, rounded per
// employee as the statute has it).
// FKSP: 20 025 x 2 % = 400,50 -> 401 and 30 025 x 2 % = 600,50 -> 601 per employee; on the
// firm's 50 050: 1 001, so the firm's row is -1.
// Tax state: the one-month run (mark 200) takes the overpayment -500 into lines 25, 27, 32,
// 35 and 36 of office A, and the refund 300 into lines 29, 32, 35 and 36.

#include "DpzvFixture.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCRecordset.h"
#include "payroll/core/CBoStavDefault.h"
#include "reports/CBoZdrojPrehVyuctFin.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstFinFirma = 99;

class CBoZdrojPrehVyuctFinFirmaTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        definice(kLstFinFirma, CBoZdrojPrehVyuctFin::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20025});
        zamestnanec({"Bartoš", "Petr", "5", 30025, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        m_stav->AddTransRef();
        if (m_sFondem) {
            m_fond = m_data.InsertOrganizace(1, false, false, urad("Fond FKSP"), 0, CAoAdresa(),
                                             CAoBankSpojeni());
            m_data.InsertPlatbaKonfig(1, 3004, 1, 0, 0, 0, m_fond, 0, 0, 0, 0);
        }
        m_stav->CommitTrans();
        urady();
        CAoStavDefault::Hodnoty h;
        h.procplfksp = 200;
        CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetRow(false, 2010, h);
        CAoStavDan::Castky c;
        c.preplslv = -50000;
        c.vraceno_dan = 30000;
        m_stav->AddTransRef();
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 1003, m_uradA, 4, c,
                                                                       CAoStavDan::Data()),
                  nullptr);
        m_stav->CommitTrans();
        spustit({kLstFinFirma});
    }

    QStringList dotaz(const QString& sql)
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(sql));
        QStringList v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v << rs.GetFieldValue(0).toString();
        return v;
    }

    QString celkem(qint32 kod)
    {
        return dotaz(QStringLiteral("SELECT hodnota_numb FROM VSEST_CELKVYUCTFIN WHERE "
                                    "kod_data=99 AND kod=%1")
                         .arg(kod))
            .join(u',');
    }

    // The firm's own value rows of a key (employee 0), with their month.
    QString firma(qint32 kod)
    {
        return dotaz(QStringLiteral("SELECT mesic || ':' || hodnota_numb FROM ZSEST_PREHVYUCTFIN "
                                    "WHERE kod_data=99 AND pracovnik_id=0 AND poradi=0 AND "
                                    "COALESCE(format_rad, 0)=0 AND COALESCE(hodnota_text, '')='' "
                                    "AND kod=%1")
                         .arg(kod))
            .join(u',');
    }

    // Whether the firm's payment configuration names a payee of the FKSP levy.
    bool m_sFondem = true;
    qint32 m_fond = 0;
};

// The same firm with no FKSP payee configured, neither for it nor for its departments.
class CBoZdrojPrehVyuctFinBezFonduTest : public CBoZdrojPrehVyuctFinFirmaTest
{
protected:
    CBoZdrojPrehVyuctFinBezFonduTest() { m_sFondem = false; }
};

} // namespace

TEST_F(CBoZdrojPrehVyuctFinFirmaTest, TheEmployerPremiumIsThatOfTheFirmsSummedBase)
{
    // The sickness block and the insurance totals of the one social-security office.
    const std::pair<qint32, const char*> socialni[] = {
        {10010, "50050"}, {10019, "3254"},  {10025, "12512"}, {10027, "12513"},
        {10033, "15767"}, {10081, "15767"}, {10086, "15767"}, {10092, "15767"},
        {10093, "15767"}, {20025, "4504"},  {20019, "2254"}};
    for (const auto& [kod, hodnota] : socialni)
        EXPECT_EQ(celkem(kod), QLatin1String(hodnota)) << kod;
    // The employees' own lines after their rounding, and the firm's difference of March.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT hodnota_numb FROM ZSEST_PREHVYUCTFIN WHERE "
                                   "kod_data=99 AND kod=10027 AND pracovnik_id<>0 ORDER BY 1")),
              (QStringList{QStringLiteral("5006"), QStringLiteral("7506")}));
    for (const qint32 kod : {10027, 10033, 10081, 10086, 10092, 10093})
        EXPECT_EQ(firma(kod), QStringLiteral("1003:1")) << kod;
    EXPECT_EQ(firma(10025), QString());
}

TEST_F(CBoZdrojPrehVyuctFinFirmaTest, TheFundsLevyAndItsSection)
{
    EXPECT_EQ(celkem(70001), QStringLiteral("50050"));
    EXPECT_EQ(celkem(70003), QStringLiteral("1001"));
    EXPECT_EQ(firma(70003), QStringLiteral("1003:-1"));
    EXPECT_EQ(dotaz(QStringLiteral("SELECT hodnota_numb FROM ZSEST_PREHVYUCTFIN WHERE "
                                   "kod_data=99 AND kod=70003 AND pracovnik_id<>0 ORDER BY 1")),
              (QStringList{QStringLiteral("401"), QStringLiteral("601")}));
    // The section is the last of the row table: heading, spacer, the lines with a value,
    // spacer, and the section's spacer 11.
    const QStringList radky = dotaz(
        QStringLiteral("SELECT kod || '|' || COALESCE(popis_text, '') FROM ZSEST_PREHVYUCTFIN "
                       "WHERE kod_data=99 AND "
                       "pracovnik_id=0 AND format_rad<>0 AND format_rad<>200 ORDER BY poradi"));
    ASSERT_GE(radky.size(), 6);
    EXPECT_EQ(radky.mid(radky.size() - 6),
              (QStringList{QStringLiteral("70000|Odvod FKSP - Fond FKSP, Brno"),
                           QStringLiteral("10|"), QStringLiteral("70001|Základ pro výp.odvodu"),
                           QStringLiteral("70003|Odvod (Kč)"), QStringLiteral("10|"),
                           QStringLiteral("11|")}));
}

TEST_F(CBoZdrojPrehVyuctFinFirmaTest, TheStoredOverpaymentAndRefundOfTheOffice)
{
    // Office A has the running number 0 (Novák brought it first).
    const std::pair<qint32, const char*> radky[] = {
        {30025, "1003:-500"}, {30027, "1003:-500"}, {30029, "1003:300"}, {30032, "1003:-200"},
        {30035, "1003:-200"}, {30036, "1003:-200"}, {30125, ""},         {30026, ""}};
    for (const auto& [kod, hodnota] : radky)
        EXPECT_EQ(firma(kod), QLatin1String(hodnota)) << kod;
    // With Novák's advance tax after relief paid over: 20 025 x 1.34 = 26 833,50 -> 26 900
    // x 15 % = 4 035 - 2 070 = 1 965, less the net 200 of the tax state.
    EXPECT_EQ(celkem(30036), QStringLiteral("1765"));
    const QStringList popisy = dotaz(QStringLiteral(
        "SELECT popis_text FROM ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND pracovnik_id=0 AND "
        "kod IN (30025, 30029, 30125) AND format_rad=2 ORDER BY poradi"));
    EXPECT_EQ(popisy, (QStringList{QStringLiteral("Daň zál/po slevě přeplatek"),
                                   QStringLiteral("Roční zúčt.vráceno")}));
}

namespace {

// Horák with two relations of 10 025 each, the first in cost centre 11, the second in 12: the
// employer's premium on his base of 20 050 is 25 % = 5 012,50, half away from zero 5 013 for
// the employee, and for the firm (his base alone) rounded up 5 013 as well.
class CBoZdrojPrehVyuctFinPomeryTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Horák");
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.osobni_cislo = QStringLiteral("8");
        s.m_pracovnik.nema_rodcis = 1;
        s.m_pomery.clear();
        for (quint8 cislo = 1; cislo <= 2; ++cislo) {
            CAoPracPomerS p(cislo);
            p.praczac = InitDatum(2005, 1, 1);
            s.m_pomery.push_back(p);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint8 cislo = 1; cislo <= 2; ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, 1002500));
            CBoMzdaS uvazek = celyPolozka(6000, 480, 480, 0x0200);
            uvazek.cislo_stred = 10 + cislo;
            mes.AddPolozka(uvazek);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar, 0));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        m_ids.insert(UlozitOtevritSpocitat(s));
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        definice(kLstFinFirma, CBoZdrojPrehVyuctFin::kKodData);
        spustit({kLstFinFirma});
    }

    QStringList dotaz(const QString& sql)
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(sql));
        QStringList v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v << rs.GetFieldValue(0).toString();
        return v;
    }
};

} // namespace

TEST_F(CBoZdrojPrehVyuctFinPomeryTest, TheEmployeesPremiumOverBothCostCentres)
{
    // The base in each cost centre's column and the premium in all of them together.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT c.hodnota_numb || ':' || v.hodnota_numb FROM "
                                   "VSEST_HODNVYUCTFIN v JOIN ZSEST_PREHVYUCTFIN c ON "
                                   "c.kod_data=99 AND c.skupina=v.skupina AND c.kod=103 AND "
                                   "COALESCE(c.format_rad, 0)=0 WHERE v.kod_data=99 AND "
                                   "v.kod=10010 ORDER BY 1")),
              (QStringList{QStringLiteral("11:10025"), QStringLiteral("12:10025")}));
    EXPECT_EQ(dotaz(QStringLiteral("SELECT hodnota_numb FROM VSEST_CELKVYUCTFIN WHERE "
                                   "kod_data=99 AND kod=10027")),
              QStringList{QStringLiteral("5013")});
    // The month's items rounded each relation's premium up, 2 507 + 2 507; the employee's
    // correction takes the crown back from the first cost centre (equal remainders).
    EXPECT_EQ(dotaz(QStringLiteral("SELECT c.hodnota_numb || ':' || v.hodnota_numb FROM "
                                   "VSEST_HODNVYUCTFIN v JOIN ZSEST_PREHVYUCTFIN c ON "
                                   "c.kod_data=99 AND c.skupina=v.skupina AND c.kod=103 AND "
                                   "COALESCE(c.format_rad, 0)=0 WHERE v.kod_data=99 AND "
                                   "v.kod=10027 ORDER BY 1")),
              (QStringList{QStringLiteral("11:2506"), QStringLiteral("12:2507")}));
    // Nothing left for the firm's row.
    EXPECT_EQ(dotaz(QStringLiteral("SELECT hodnota_numb FROM ZSEST_PREHVYUCTFIN WHERE "
                                   "kod_data=99 AND pracovnik_id=0 AND poradi=0 AND kod=10027")),
              QStringList());
}

TEST_F(CBoZdrojPrehVyuctFinBezFonduTest, TheLevyOfAFirmWithoutAPayeeGoesToTheFirmsOwnFund)
{
    // The levy is the firm's own fund's: the section is headed with the firm's organisation
    // (its name and place), and the levies 401 + 601 = 1 002 less the firm's difference 1 are
    // under the first payee's keys.
    EXPECT_EQ(celkem(70003), QStringLiteral("1001"));
    const QStringList nadpisy = dotaz(QStringLiteral(
        "SELECT COALESCE(popis_text, '') FROM ZSEST_PREHVYUCTFIN WHERE kod_data=99 AND "
        "pracovnik_id=0 AND format_rad=1 AND kod=70000"));
    EXPECT_EQ(nadpisy, QStringList{QStringLiteral("Odvod FKSP - Firma s.r.o., Brno")});
}
