// Calendar records marked as not stored never reach table UVAZEK; a record that changes
// between stored and not stored gains or loses its row.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "payroll/core/CBoPomerMes.h"

class PomerMesKalendareTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        otevritPrazdnehoPracovnika();
    }

    // "kod:zactur" of the relation's UVAZEK rows of March 2009.
    QString kalendare()
    {
        return value("SELECT coalesce((SELECT group_concat(r, ' ') FROM (SELECT kod || ':' || "
                     "zactur AS r FROM UVAZEK WHERE cislo_pp = 1 AND mesic = 903 ORDER BY kod)), "
                     "'')")
            .toString();
    }
};

TEST_F(PomerMesKalendareTest, RecordsNotStoredHaveNoRow)
{
    CAoPracPomerS pomer(1);
    const CAoObdobi brezen(3, 2009);
    CBoPomerMes mes(&pomer);
    mes.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 1, false);
    mes.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 2, true); // not stored
    mes.ZapisPridani(903, 0);
    EXPECT_EQ(kalendare(), "1:1");

    // The second calendar becomes stored, the first stops being stored.
    CBoPomerMes zmeneny(mes);
    zmeneny.SetKalendar(false, 7, nullptr, 0, 2, brezen, nullptr, 0, 2, false);
    zmeneny.SetKalendar(false, 7, nullptr, 0, 1, brezen, nullptr, 0, 1, true);
    zmeneny.ZapisRozdily(mes, 903, 0);
    EXPECT_EQ(kalendare(), "2:2");

    // Changed while not stored: nothing is written; removal takes only stored rows.
    CBoPomerMes dalsi(zmeneny);
    dalsi.SetKalendar(false, 7, nullptr, 0, 5, brezen, nullptr, 0, 1, true);
    dalsi.ZapisRozdily(zmeneny, 903, 0);
    EXPECT_EQ(kalendare(), "2:2");
    dalsi.ZapisOdebrani(903, 0);
    EXPECT_EQ(kalendare(), "");
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
}
