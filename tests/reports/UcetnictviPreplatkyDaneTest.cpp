// The accounting postings of the tax office's overpayment that the tax state of the month in
// use keeps, in the bank mode over a firm whose March 2010 the program computed
// (UcetnictviFixture): Novák 20 000, his advance 4 020 less the relief 2 070 = 1 950.
//
// The tax state of March holds for the office an overpayment after the relief of -500 crowns
// and 123.45 returned of the advance tax: -50 000 and 12 345 hundredths, -37 655 together,
// -377 whole crowns (half away from zero). The office's balance of advance tax is then
// 1 950 - 377 = 1 573, paid from the bank: the row 342 against 221 holds 157 300 hundredths.

#include "UcetnictviFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "payroll/core/CAoStavDan.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

class UcetnictviPreplatkyDaneTest : public UcetnictviFixture
{
};

TEST_F(UcetnictviPreplatkyDaneTest, TheStoredOverpaymentLowersTheOfficesBalanceInWholeCrowns)
{
    ASSERT_NO_FATAL_FAILURE(firmaSHlavnimUctem());
    m_stav->AddTransRef();
    CAoOrganizace urad(0, 0, QString(), QStringLiteral("FÚ"),
                       QStringLiteral("Finanční úřad Brno I"), QStringLiteral("Brno"), QString(),
                       QString(), 512);
    const qint32 fu = m_data.InsertOrganizace(1, false, false, urad, 0, CAoAdresa(), {});
    m_data.InsertPlatbaKonfig(1, 3000, 1, 0, 0, 0, fu, 0, 0, 0, 0);
    m_stav->CommitTrans();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = fu;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().Clear();
    m_data.LoadPlatbyKonfig(CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig());
    for (const char* synt : {"336", "342"})
        ucet(1, synt, "100", "Závazek");
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    CAoStavDan::Castky c;
    c.preplslv = -50000;
    c.vraceno_dan = 12345;
    m_stav->AddTransRef();
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetStavMes().SetDan(true, 1003, fu, 4, c,
                                                                   CAoStavDan::Data()),
              nullptr);
    m_stav->CommitTrans();
    const qint32 beznyMd = ucet(1, "221", "100", "Bankovní účet");
    spustitUcetni(medium(2, 3, false, m_ucty["221/100"],
                         [beznyMd](CAoUcetniMedium& m) { m.bezny_ucet_md = beznyMd; }));
    std::vector<qint32> dane;
    for (const RadekUcetni& r : radky())
        if (r.md == QStringLiteral("342/100") && r.dal == QStringLiteral("221/100"))
            dane.push_back(r.castka);
    EXPECT_EQ(dane, std::vector<qint32>{157300});
}

} // namespace
