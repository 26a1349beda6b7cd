// The predecessor of a benefit absence looked up in the stored months of a real data set.

#include "../PayrollTestSupport.h"
#include "common/CBoNeprNavazS.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

COleDateTime nahradyDbDen(int mesic, int den)
{
    return InitDatum(2009, quint16(mesic), quint16(den));
}

// A firm processing March 2009 with one stored employee whose relation 1 has absences in
// January to April 2009.
class NahradyDbTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        CAoPopisSlozka popis;
        popis.vypocet = Vypocet::INT_DAV07_MINZK;
        // Only code 2300 gets a calculation method. Both vloz and absence use that code, so the
        // stored parts and the absence looked up share one method.
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(2300, popis);

        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Dvořák");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        // The employee has to be saved before the id is read on the next line, because vloz files
        // each stored part under that id and relation 1.
        ASSERT_TRUE(s.SavePracovnik());
        m_pracovnik = s.GetPracovnikId();
        m_pomer = pomer;
    }

    void TearDown() override
    {
        // The engine is reached through the shared program state, so the employee is dropped from
        // it before the base class takes its own set-up down.
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    // Writes one monthly part of an absence straight to the database. The month is a code, 901
    // going with the January 2009 dates and 904 with April; nothing here compares it with od and
    // do_, so the caller must keep them in step.
    void vloz(quint16 mesic, quint8 cislo, const COleDateTime& od, const COleDateTime& do_,
              qint16 pracDny, quint16 informace = 0, quint16 cisloObj = 1)
    {
        CBoNeprS n(
            CBoMzdaS(0, 0, 0, 0, 0, 0, 0, cisloObj, informace, 0, 0, 0, 0, 0, 0, 0, 2300, cislo));
        n.zacatek = od;
        n.konec = do_;
        n.prac_dny = pracDny;
        m_stav->AddTransRef();
        m_data.InsertNeprit(1, m_pracovnik, mesic, 1, n);
        m_stav->CommitTrans();
    }

    // Builds the absence whose predecessor is wanted without storing it. Its object number is 7
    // while the stored parts carry 1 or 2, so a match cannot rest on equal numbers.
    CBoNeprS absence(const COleDateTime& od, quint16 informace = 0) const
    {
        CBoNeprS n(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 7, informace, 0, 0, 0, 0, 0, 0, 0, 2300, 0));
        n.zacatek = od;
        n.konec = PlusDny(od, 4);
        return n;
    }

    qint32 m_pracovnik = 0;
    CAoPracPomerS m_pomer{1};
};

} // namespace

TEST_F(NahradyDbTest, TheStoredChainEndingTheDayBeforeIsThePredecessor)
{
    // The first two parts touch at the turn of the month, 31 January to 1 February, so the lookup
    // has to join rows from two stored months.
    vloz(901, 1, nahradyDbDen(1, 26), nahradyDbDen(1, 31), 4);
    vloz(902, 1, nahradyDbDen(2, 1), nahradyDbDen(2, 10), 7);
    vloz(903, 1, nahradyDbDen(3, 20), nahradyDbDen(3, 31), 9, 0, 2);
    vloz(904, 1, nahradyDbDen(4, 1), nahradyDbDen(4, 3), 3, 0, 2); // after the current month
    CBoPomerMes mes(&m_pomer);

    const CBoNeprNavazS p = mes.GetPredchoziNeprDb(absence(nahradyDbDen(2, 11)));
    EXPECT_EQ(p.kod, 2300);
    EXPECT_EQ(p.zacatek, nahradyDbDen(1, 26));
    EXPECT_EQ(p.konec, nahradyDbDen(2, 10));
    // The worked days of both parts are added up: 4 + 7 = 11.
    EXPECT_EQ(p.prac_dny, 11);

    // A gap, a marked absence and a part of a later month give none.
    EXPECT_EQ(mes.GetPredchoziNeprDb(absence(nahradyDbDen(2, 12))).kod, 0);
    EXPECT_EQ(mes.GetPredchoziNeprDb(absence(nahradyDbDen(2, 11), 0x0002)).kod, 0);
    EXPECT_EQ(mes.GetPredchoziNeprDb(absence(nahradyDbDen(4, 4))).kod, 0);
    // From 1 April the lookup starts at the part ending on 31 March. Nothing stored ends on 19
    // March, so the chain is that single part with its 9 days.
    const CBoNeprNavazS brezen = mes.GetPredchoziNeprDb(absence(nahradyDbDen(4, 1)));
    EXPECT_EQ(brezen.zacatek, nahradyDbDen(3, 20));
    EXPECT_EQ(brezen.prac_dny, 9);
}
