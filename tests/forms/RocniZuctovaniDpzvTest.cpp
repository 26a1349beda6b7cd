// The employer's settlement of advance tax over a month that carries an annual tax settlement
// the program made itself: in March 2010 the clerk settles 2009 for Novák (the settlement sheet's
// data, computed, checked and saved into the open month), and the settlement of tax on
// employment income then runs over the month.
//
// The settlement of 2009 by hand (the employee's own yearly record, no other payer):
//   income 60 000 + premiums 20 400 = tax base 80 400 (whole hundreds), tax 15 %    12 060
//   basic credit 24 840, used as far as the tax goes: 12 060, tax after it              0
//   child credit 12 x 890 = 10 680, nothing left of the tax: all of it a bonus
//     (the income 60 000 reaches six minimum wages of 2009, 6 x 8 000 = 48 000)    10 680
//   advances withheld 12 060, no monthly credits or bonuses paid
//   difference (0 - 10 680) - 12 060 = -22 740: the item 3013 of March holds -22 740,
//   of which the refunded advances -12 060 (its second count) and the bonus -10 680.
//
// March 2010 itself, 100 000 with the declaration signed (rules of 2010): super-gross
// 100 000 x 1.34 = 134 000, 15 % = 20 100, less the relief 2 070 = 18 030 withheld.
//
// The employee's monthly row: the settlement item has its flag 4 set, so its tax part is the
// second count a = -12 060 and its bonus part b = -22 740 + 12 060 = -10 680 (both not positive,
// both kept): line 5 = 12 060, line 5a = 10 680, line 5b = 10 680, lines 2 and 3 18 030.
// The month's overpayment row: tax -12 060, bonus -10 680.
//
// The office's row of March from the month's sums: the advances after reliefs 18 030 (line 3),
// the settlement's tax part -12 060 and bonus part -10 680, no earlier overpayment carried in
// (the run covers March alone and March was paid in one part):
//   line 5  = min(18 030, -(-12 060)) = 12 060, the refunded advances the month's tax covers;
//   line 5a = min(18 030 - 12 060, -(-10 680)) = min(5 970, 10 680) = 5 970 of the bonus;
//   paid over (18 030 - 22 740)+ = 0.

#include "common/CAoDanRok.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "forms/CAoKZuctRokData.h"
#include "payroll/base/Vypocet.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/DpzvFixture.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstZuctovaniZ2 = 65;
constexpr quint16 kLstZuctovaniOdLedna = 66;
constexpr quint8 kOdLedna = 16; // the report period from January to the period in use
constexpr quint16 kKodZuctovaniRoku = 3013;

class RocniZuctovaniDpzvTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        datumyDpzv(false);
        m_novak = zamestnanec({"Novák", "Jan", "3", 100000});
        urady();
        // Opening the firm again read its catalogue afresh: March's items are defined as
        // before, and the settlement item with its built-in method.
        definujSlozkyBrezna();
        definuj(kKodZuctovaniRoku, quint8(Vypocet::DANE_VYPOCET), 0, CAoObdobi(3, 2010));
        definice(kLstZuctovaniZ2, CBoZdrojDpzvZ2::kKodData);
    }

    // The employee asked for the settlement of 2009 and his record of the year as the payroll
    // kept it; the settlement item made as the sheet's confirmation makes it, the month saved.
    void zuctovat2009()
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
        s.AddDanRokVlastni(2009, true);
        CAoDanRok& r = *s.GetDanRok(2009);
        r.zal_prijem = 60000;
        r.zal_pojistne = 2040000;
        r.zaloha = 12060;
        r.polozky.push_back({2, 1, 1, 0x555555}); // one child, value 1 in every month
        CAoKZuctRokData zuctovani;
        zuctovani.InitNew(kKodZuctovaniRoku, CBoFormKontext(*m_stav));
        EXPECT_EQ(zuctovani.m_dan, 12060);
        EXPECT_EQ(zuctovani.m_bonus, 10680);
        EXPECT_EQ(zuctovani.m_rozdil, -22740);
        ASSERT_EQ(zuctovani.Validate(nullptr, 0), 0);
        ASSERT_EQ(zuctovani.Save(nullptr), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The stored monthly rows of office A, group 0: "employee|line 5|line 5a|line 5b", the
    // employee's rows first, the office's (employee 0) last, each month by month.
    QStringList radkyO()
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        CDaoSqlText sql("SELECT pracovnik_id, kc_dpzi05, kc_dpzi05a, kc_dpzi05b FROM "
                        "ZSEST_DPZVD2_VETAO WHERE fuorg_id = ");
        sql.appendValue(m_uradA);
        sql += " AND vyuctgr = 0 ORDER BY pracovnik_id DESC, mesic";
        rs.OpenSQL(sql);
        QStringList radky;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList sloupce;
            for (int i = 0; i < 4; ++i)
                sloupce << rs.GetFieldValue(i).toString();
            radky << sloupce.join(u'|');
        }
        return radky;
    }

    // March settled by the pay-out job; April computed with the same wage and stored.
    void duben()
    {
        ASSERT_NO_FATAL_FAILURE(uzavritBrezen());
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 100000 * 100));
        if (!mes.FindPolozka6000())
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // March's overpayment row, the only one of the run, and March's monthly lines as the reader
    // gives them: the employee's lines 2 and 5b, the office's lines 3, 4, 5, 5a and the amount
    // paid over.
    void brezen(const CAoDpzv2VetaO& o)
    {
        const auto g = cist(&CDBSestavyDpzv::ReadDpzv2VetaG, m_uradA, 0);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].mesic, 1003);
        EXPECT_EQ(g[0].uhrnprepl_s, -12060);
        EXPECT_EQ(g[0].uhrnprepl_b, -10680);
        EXPECT_EQ(o.mesic, 1003);
        EXPECT_EQ(o.kc_dpzi02, 18030);
        EXPECT_EQ(o.kc_dpzi05b, 10680);
        EXPECT_EQ(o.kc_dpzi03, 18030);
        EXPECT_EQ(o.kc_dpzi04, 0);
        EXPECT_EQ(o.kc_dpzi05, 12060);
        EXPECT_EQ(o.kc_dpzi05a, 5970);
        EXPECT_EQ(o.kc_dpzi06, 0);
        EXPECT_EQ(o.kc_odvedeno, 0);
    }

    qint32 m_novak = 0;
};

} // namespace

TEST_F(RocniZuctovaniDpzvTest, TheSettlementsRefundIsTheMonthsOverpaymentAndLinesFiveOfTheOffice)
{
    ASSERT_NO_FATAL_FAILURE(zuctovat2009());
    // The item as the month stores it: the whole difference, its tax part in the second count.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
    const CBoMzdaS* polozka = s.GetPracMes()->FindPolozka(0, kKodZuctovaniRoku, 1);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(polozka->hodnota, -22740);
    EXPECT_EQ(polozka->pocdal, -12060);
    EXPECT_EQ(polozka->informace & 0x04, 0x04);
    s.ClosePracovnik();

    spustit({kLstZuctovaniZ2});
    const auto o = cist(&CDBSestavyDpzv::ReadDpzv2VetaO, m_uradA, 0);
    ASSERT_EQ(o.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(brezen(o[0]));
    EXPECT_EQ(radkyO(),
              (QStringList{QString::number(m_novak) + QStringLiteral("|12060|10680|10680"),
                           QStringLiteral("0|12060|5970|0")}));
}

// The run from January to April: what March's advances did not cover of the bonus refunded,
// 10 680 - 5 970 = 4 710, is an overpayment of the bonus category carried into April (March's
// tax category was covered in full, nothing is carried of it). April's own items are March's
// without the settlement: advances after reliefs 18 030, so by hand
//   line 3  = 18 030; line 5 = 0 (no settlement item of April, no carried tax overpayment);
//   line 5a = min(18 030 - 0, -(-4 710)) = 4 710;
//   paid over 18 030 - 4 710 = 13 320.
// March's rows stay as the run over March alone gave them; the overpayment row is March's alone.
TEST_F(RocniZuctovaniDpzvTest, WhatMarchDidNotCoverOfTheBonusIsCoveredInApril)
{
    ASSERT_NO_FATAL_FAILURE(zuctovat2009());
    ASSERT_NO_FATAL_FAILURE(duben());
    definice(kLstZuctovaniOdLedna, CBoZdrojDpzvZ2::kKodData, QString(), kOdLedna);
    spustit({kLstZuctovaniOdLedna});

    const auto o = cist(&CDBSestavyDpzv::ReadDpzv2VetaO, m_uradA, 0);
    ASSERT_EQ(o.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(brezen(o[0]));
    EXPECT_EQ(o[1].mesic, 1004);
    EXPECT_EQ(o[1].kc_dpzi02, 18030);
    EXPECT_EQ(o[1].kc_dpzi03, 18030);
    EXPECT_EQ(o[1].kc_dpzi04, 0);
    EXPECT_EQ(o[1].kc_dpzi05, 0);
    EXPECT_EQ(o[1].kc_dpzi05a, 4710);
    EXPECT_EQ(o[1].kc_dpzi05b, 0);
    EXPECT_EQ(o[1].kc_odvedeno, 13320);
    const QString novak = QString::number(m_novak);
    EXPECT_EQ(
        radkyO(),
        (QStringList{novak + QStringLiteral("|12060|10680|10680"), novak + QStringLiteral("|0|0|0"),
                     QStringLiteral("0|12060|5970|0"), QStringLiteral("0|0|4710|0")}));
}
