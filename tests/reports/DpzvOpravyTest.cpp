// Both employer settlements over a year in which a closed month was corrected later: March 2010
// computed, paid out and closed, April computed, and then March corrected from April through the
// past period (the clerk selects March, changes the wage and goes back to April, which takes the
// differences as items of origin March). Novák and Malá work in the production (office A), Dvořák
// in the store (office B); all are paid in one part (settlement group 0).
//
// Novák, with a declaration, March 20 000 corrected to 30 000 (rules of 2010: 15 % of the
// super-gross wage rounded up to hundreds, less the relief 2 070):
//   stored March 26 800 x 15 % = 4 020 - 2 070 = 1 950; corrected 40 200 x 15 % = 6 030 - 2 070
//   = 3 960; April takes 3 960 - 1 950 = 2 010 of advance tax (item 3008 of origin March; the
//   relief does not change) and its own 1 950 for its own 20 000.
// Malá, without a declaration, March 4 000 corrected to 3 000, taxed at the special rate of 15 %
// of the wage with the employer's social 25 % and health 9 % insurance:
//   stored 4 000 + 1 000 + 360 = 5 360 -> 804; corrected 3 000 + 750 + 270 = 4 020 -> 603; April
//   takes 603 - 804 = -201 (item 3009 of origin March) and its own 804.
// Dvořák, with a declaration and a child, March 8 000 corrected to 20 000 (monthly child relief
// 967 in 2010, a bonus when the tax does not cover it):
//   stored 8 000 x 1.34 = 10 720 -> 10 800 x 15 % = 1 620, the basic relief only up to the tax
//   (-1 620), the child relief all paid out as a bonus of 967; corrected 1 950 - 967 = 983;
//   April takes 3008 +2 400, 3070 -450, 3075 -967 and the bonus back, 3076 +967: the advance
//   after reliefs 2 400 - 450 - 967 = 983 withheld additionally, the bonus of 967 a correction
//   of its own. April itself is 8 000 as March was: no advance after reliefs, a bonus of 967.
// Pay dates: March settled on 12 April, April on 12 May; no working-day shift.

#include "DpzvFixture.h"
#include "RadkyTabulky.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

constexpr quint16 kLstOpravyZ2 = 65;
constexpr quint16 kLstOpravyS2 = 70;
constexpr quint8 kOdLedna = 16; // the report period from January to the period in use

class DpzvOpravyTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        const OpravenyBrezen o = opravitBrezen();
        ASSERT_FALSE(HasFatalFailure());
        m_novak = o.novak;
        m_mala = o.mala;
        m_dvorak = o.dvorak;
        // Kind 64: a month whose taxable income grew counts as changed (line 0; the reliefs'
        // lines 2 to 5 default to on). Kind 65: a month whose taxed income fell (line 1).
        definice(kLstOpravyZ2, CBoZdrojDpzvZ2::kKodData, QStringLiteral("1"), kOdLedna);
        definice(kLstOpravyS2, CBoZdrojDpzvS2::kKodData, QStringLiteral("0\n1"), kOdLedna);
    }

    // The sum of an item of the given origin in the employee's stored April.
    qint32 dubnova(qint32 id, quint8 odkud, quint16 kod)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        qint32 suma = 0;
        for (const CBoMzdaS& p : s.m_mesic.m_dane)
            if (p.odkud == odkud && p.kod == kod)
                suma += p.hodnota;
        s.ClosePracovnik();
        return suma;
    }

    qint32 m_novak = 0;
    qint32 m_mala = 0;
    qint32 m_dvorak = 0;
};

// The run's employee in the engine, noting for each employee opened whether his past months
// were read for their items alone.
class SledovanyBeh : public CBoZdrojeStroj
{
public:
    explicit SledovanyBeh(CBoZdrojeMzdyStroj& beh) : m_beh(beh) {}

    int OpenPracovnik(qint32 pracovnik) override
    {
        const int vysledek = m_beh.OpenPracovnik(pracovnik);
        if (vysledek == 0)
            m_jenPolozky.push_back(
                CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsJenPolozkyMesicu());
        return vysledek;
    }
    void ClosePracovnik() override { m_beh.ClosePracovnik(); }
    bool IsOtevren() const override { return m_beh.IsOtevren(); }
    QString FormatPracovnik() override { return m_beh.FormatPracovnik(); }
    void UlozUkazatele() override { m_beh.UlozUkazatele(); }
    void SetZuzeneCteni(bool zuzene) override { m_beh.SetZuzeneCteni(zuzene); }
    void SetJenPolozkyMesicu(bool jen) override { m_beh.SetJenPolozkyMesicu(jen); }

    const std::vector<bool>& GetJenPolozky() const { return m_jenPolozky; }

private:
    CBoZdrojeMzdyStroj& m_beh;
    std::vector<bool> m_jenPolozky;
};

TEST_F(DpzvOpravyTest, TheCorrectionsOfMarchMadeInAprilAreItemsOfOriginMarch)
{
    EXPECT_EQ(dubnova(m_novak, 3, 3008), 2010);
    EXPECT_EQ(dubnova(m_novak, 0, 3008), 4020);
    EXPECT_EQ(dubnova(m_mala, 3, 3009), -201);
    EXPECT_EQ(dubnova(m_mala, 0, 3009), 804);

    // March looked at from April is the stored month with April's corrections added: the
    // corrected wage's taxable income and tax, not the stored ones and not nothing.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(m_novak), 0);
    m_stav->SelectMinuleObdobi(CAoObdobi(3, 2010));
    CBoPracMes& brezen = *s.GetPracMes();
    ASSERT_NE(brezen.FindPolozka(0, 3004, 1), nullptr);
    EXPECT_EQ(brezen.FindPolozka(0, 3004, 1)->hodnota, 30000);
    ASSERT_NE(brezen.FindPolozka(0, 3008, 1), nullptr);
    EXPECT_EQ(brezen.FindPolozka(0, 3008, 1)->hodnota, 6030);
    // The month as stored stays as it was.
    ASSERT_NE(s.GetPracMes(true)->FindPolozka(0, 3008, 1), nullptr);
    EXPECT_EQ(s.GetPracMes(true)->FindPolozka(0, 3008, 1)->hodnota, 4020);
    m_stav->ResetObdobi();
    s.ClosePracovnik();
}

TEST_F(DpzvOpravyTest, TheEmploymentIncomeSettlementListsMarchCorrectedAndTheAdditionalAdvance)
{
    spustit({kLstOpravyZ2});
    const auto v = dvojice(CDBSestavyDpzv::DpzvTabulka::D2VetaO);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradA, 0));
    EXPECT_EQ(v[1].GetHodnota(), CDBSestavyDpzv::keyDpzvG(m_uradB, 0));

    // Line 2 of March: the advance after the correction, 3 960 (its income grew, so March counts
    // as changed and its sum comes from the corrected month); line 3 and the amount paid over:
    // what was withheld and paid on 12 April, 1 950. April: its own 1 950 withheld; the office
    // paid over 1 950 + 2 010 = 3 960 in May.
    const auto o = cist(&CDBSestavyDpzv::ReadDpzv2VetaO, m_uradA, 0);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].mesic, 1003);
    EXPECT_EQ(o[0].kc_dpzi02, 3960);
    EXPECT_EQ(o[0].kc_dpzi03, 1950);
    EXPECT_EQ(o[0].kc_dpzi04 + o[0].kc_dpzi05 + o[0].kc_dpzi05a + o[0].kc_dpzi06, 0);
    EXPECT_EQ(o[0].kc_dpzi08, 3960);
    EXPECT_EQ(o[0].kc_odvedeno, 1950);
    EXPECT_TRUE(IsDatumEqual(o[0].d_srazeno, InitDatum(2010, 4, 12)));
    EXPECT_EQ(o[1].mesic, 1004);
    EXPECT_EQ(o[1].kc_dpzi02, 1950);
    EXPECT_EQ(o[1].kc_dpzi03, 3960);
    EXPECT_EQ(o[1].kc_dpzi04 + o[1].kc_dpzi05 + o[1].kc_dpzi05a + o[1].kc_dpzi06, 0);
    EXPECT_EQ(o[1].kc_dpzi08, 1950);
    EXPECT_EQ(o[1].kc_odvedeno, 3960);
    EXPECT_TRUE(IsDatumEqual(o[1].d_srazeno, InitDatum(2010, 5, 12)));
    EXPECT_TRUE(IsDatumEqual(o[1].d_odvedeno, InitDatum(2010, 5, 12)));

    // The attachment: March's advance withheld additionally in April, 2 010, originally due on
    // 12 April and withheld on 12 May. No tax bonus, so no bonus correction.
    const auto e = cist(&CDBSestavyDpzv::ReadDpzv2VetaE, m_uradA, 0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].mesic_nespr, 1003);
    EXPECT_EQ(e[0].mesic_opr, 1004);
    EXPECT_EQ(e[0].pr_opr, 1);
    EXPECT_EQ(e[0].kc_castka, 2010);
    EXPECT_TRUE(IsDatumEqual(e[0].d_puvsraz, InitDatum(2010, 4, 12)));
    EXPECT_TRUE(IsDatumEqual(e[0].d_dodsraz, InitDatum(2010, 5, 12)));
    EXPECT_TRUE(cist(&CDBSestavyDpzv::ReadDpzv2VetaF, m_uradA, 0).empty());
}

TEST_F(DpzvOpravyTest, ACorrectedBonusIsACorrectionOfItsOwn)
{
    spustit({kLstOpravyZ2});
    // Office B. March counts as changed by its relief (-1 620 stored, -2 070 corrected): line 2
    // is the corrected 983; the corrected month pays no bonus (line 5b), and the row's total is
    // 983 less the bonus the stored month paid out, 967: 16. April: no advance after reliefs,
    // its own bonus of 967 on line 5b; the March bonus taken back does not count in it.
    const auto o = cist(&CDBSestavyDpzv::ReadDpzv2VetaO, m_uradB, 0);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].mesic, 1003);
    EXPECT_EQ(o[0].kc_dpzi02, 983);
    EXPECT_EQ(o[0].kc_dpzi05b, 0);
    EXPECT_EQ(o[0].kc_dpzi06, 0);
    EXPECT_EQ(o[0].kc_dpzi08, 16);
    EXPECT_EQ(o[1].mesic, 1004);
    EXPECT_EQ(o[1].kc_dpzi02, 0);
    EXPECT_EQ(o[1].kc_dpzi05b, 967);
    EXPECT_EQ(o[1].kc_dpzi08, 0);

    // Attachment 1: the advance of 983 withheld additionally; the bonus of 967 paid in March and
    // taken back in April, a correction of the bonus.
    const auto e = cist(&CDBSestavyDpzv::ReadDpzv2VetaE, m_uradB, 0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].mesic_nespr, 1003);
    EXPECT_EQ(e[0].mesic_opr, 1004);
    EXPECT_EQ(e[0].pr_opr, 1);
    EXPECT_EQ(e[0].kc_castka, 983);
    const auto f = cist(&CDBSestavyDpzv::ReadDpzv2VetaF, m_uradB, 0);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].mesic_nespr, 1003);
    EXPECT_EQ(f[0].mesic_opr, 1004);
    EXPECT_EQ(f[0].pr_opr, 1);
    EXPECT_EQ(f[0].kc_castka, 967);
    EXPECT_TRUE(IsDatumEqual(f[0].d_puvsraz, InitDatum(2010, 4, 12)));
    EXPECT_TRUE(IsDatumEqual(f[0].d_dodsraz, InitDatum(2010, 5, 12)));
}

TEST_F(DpzvOpravyTest, TheWithholdingSettlementListsMarchCorrectedAndTheRefund)
{
    spustit({kLstOpravyS2});
    // Line 1 of March: the tax after the correction, 603 (its taxed income fell); lines 2 and 9
    // from the month's summary row: 804 withheld and paid over. April: its own 804, and the
    // office paid over 804 - 201 = 603.
    const auto o = cist(&CDBSestavyDpzv::ReadDpzvS2VetaO, m_uradA, 0);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].mesic, 1003);
    EXPECT_EQ(o[0].kc_dpzi01, 603);
    EXPECT_EQ(o[0].kc_dpzi02, 804);
    EXPECT_EQ(o[0].kc_dpzi09, 804);
    EXPECT_EQ(o[0].kc_dpzi04 + o[0].kc_dpzi05, 0);
    EXPECT_EQ(o[1].mesic, 1004);
    EXPECT_EQ(o[1].kc_dpzi01, 804);
    EXPECT_EQ(o[1].kc_dpzi02, 603);
    EXPECT_EQ(o[1].kc_dpzi09, 603);

    // The attachment: 201 of March's tax refunded in April (kind 2, a negative amount), both
    // dates that of April's payment.
    const auto e = cist(&CDBSestavyDpzv::ReadDpzvS2VetaE, m_uradA, 0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].mesic_nespr, 1003);
    EXPECT_EQ(e[0].mesic_opr, 1004);
    EXPECT_EQ(e[0].pr_opr, 2);
    EXPECT_EQ(e[0].kc_castka, -201);
    EXPECT_TRUE(IsDatumEqual(e[0].d_puvsraz, InitDatum(2010, 5, 12)));
    EXPECT_TRUE(IsDatumEqual(e[0].d_dodsraz, InitDatum(2010, 5, 12)));
    EXPECT_EQ(dvojice(CDBSestavyDpzv::DpzvTabulka::S2VetaE).size(), 1u);
}

TEST_F(DpzvOpravyTest, ThePastMonthsAreReadForTheirItemsAloneWhenEverySourceOfTheRunAsks)
{
    // Every row of the settlement's work tables, sorted.
    const auto radky = [this] {
        std::map<QString, QStringList> vsechny;
        for (const char* tabulka :
             {"ZSEST_DPZVD2_VETAD", "ZSEST_DPZVD2_VETAO", "ZSEST_DPZVD2_VETAB",
              "ZSEST_DPZVD2_VETAC", "ZSEST_DPZVD2_VETAE", "ZSEST_DPZVD2_VETAF",
              "ZSEST_DPZVD2_VETAG"})
            vsechny[QString::fromLatin1(tabulka)] =
                RadkyTabulky([this](const QString& dotaz) { return value(dotaz); },
                             QString::fromLatin1(tabulka), QStringLiteral("r"));
        return vsechny;
    };
    struct Pripad
    {
        const char* nazev;
        std::vector<quint16> sestavy;
        bool lehke; // the run may open its employees lighter
        bool jenPolozky;
    };
    // Kind 65 reads more of a past month than kind 64: with it the months are read in full.
    const Pripad pripady[] = {{"kind 64 alone", {kLstOpravyZ2}, true, true},
                              {"lighter opens off", {kLstOpravyZ2}, false, false},
                              {"with kind 65", {kLstOpravyZ2, kLstOpravyS2}, true, false}};
    std::vector<std::map<QString, QStringList>> vysledky;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        SledovanyBeh sledovany(*m_beh);
        {
            CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, sledovany);
            beh.m_zuzeneCteni = p.lehke;
            for (const quint16 kod : p.sestavy)
                beh.AddZdroj(kod);
            beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
            beh.ReleaseZdroje();
        }
        EXPECT_EQ(sledovany.GetJenPolozky(), std::vector<bool>(3, p.jenPolozky));
        vysledky.push_back(radky());
    }
    // The rows the hand-counted tests above check (March's corrections among them), alike in
    // every run.
    ASSERT_EQ(vysledky.size(), 3u);
    for (const QString& tabulka :
         {QStringLiteral("ZSEST_DPZVD2_VETAO"), QStringLiteral("ZSEST_DPZVD2_VETAE")})
        EXPECT_NE(vysledky[0][tabulka], QStringList{QString()}) << tabulka.toStdString();
    EXPECT_EQ(vysledky[1], vysledky[0]);
    EXPECT_EQ(vysledky[2], vysledky[0]);
}

} // namespace
