// An extraordinary advance entered through the advance form is paid out on the date the clerk
// typed, by the payment item the report sources build from it.

#include "SrazkaFixture.h"
#include "common/CBoSrazkaS.h"
#include "forms/CAoKSrazkaSData.h"
#include "forms/CBoKSrazkaSrWiz.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class ZalohaPlatbaTest : public SrazkaTest
{
protected:
    // The payment item of the month's advance of the code, as a settlement run of January
    // 2010 builds it.
    CAoPlatba platba(quint16 kod)
    {
        CDBSestavy sestavy;
        sestavy.InitBasic(DataCelek(data), casovyStav);
        const CBoMesicKontext kontext = CBoMesicKontext::VUziti(casovyStav);
        CAoZdrojParam param;
        param.stav = &casovyStav;
        param.kontext = &kontext;
        param.typ_lst = CBoZdroj::kTypBezStavu;
        param.obdobi_od = CAoObdobi(1, 2010);
        param.obdobi_do = CAoObdobi(1, 2010);
        CBoZdroj zdroj(&sestavy, param);
        zdroj.ProcessMonth(kontext, 1, 0, 0, 1);
        const CBoSrazkaS* zaloha = mesic().FindSrazkaPodleKodu(0, kod, 1);
        EXPECT_NE(zaloha, nullptr);
        CAoPlatba vysledek;
        const CAoPolozkaTexty texty{QStringLiteral("Nováková Jana"), QString()};
        if (zaloha) {
            EXPECT_TRUE(zdroj.PripravitPlatbu(*zaloha, utvar, &texty, vysledek));
        }
        return vysledek;
    }
};

} // namespace

TEST_F(ZalohaPlatbaTest, AnExtraordinaryAdvanceIsPaidOnTheDateEnteredInTheForm)
{
    CAoKSrazkaSData zadani{CBoFormKontext(casovyStav)};
    CBoKSrazkaSrWiz wiz(&zadani, 0, ParamKontextu(casovyStav));
    SrazkaZpravy zpravy;
    wiz.SetZpravy(&zpravy);
    wiz.InitNew(kKodDatPlus, &mesic());
    zadani.m_castka = 2000;
    // Wednesday 20 January 2010, a working day.
    zadani.m_datum = COleDateTime(2010, 1, 20, 0, 0, 0);
    ASSERT_EQ(wiz.Validate(1), 0) << zpravy.kody.size();
    ASSERT_EQ(wiz.Save(1), 0);

    const CAoPlatba p = platba(kKodDatPlus);
    EXPECT_EQ(p.kod, kKodDatPlus);
    EXPECT_EQ(p.datum, COleDateTime(2010, 1, 20, 0, 0, 0));
    // No due days are configured: due on the pay-out day.
    EXPECT_EQ(p.splatnost, COleDateTime(2010, 1, 20, 0, 0, 0));
}
