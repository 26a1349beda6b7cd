// A disability decision saved through its controller on an employee of June 2009 whose past
// months are on file: the statistics rows of the decision's months are rebuilt.

#include "forms/CBoKPojistOZPWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "forms/CAoKontrolaZpravyZaznam.h"
#include "payroll/core/CAoStavKonfig.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

using CBoKPojistOZPWizTest = CelyMesicFixture;

// A decision saved in June 2009 with the recomputation agreed to. One valid from March to April
// rebuilds March (22 working days of eight hours, 10 560 min) and April (21 days, Easter Monday
// the 13th a holiday: 10 080 min); selecting a past month brings the months after it up to the
// current one as well, May (21 days, 10 080 min) and June in use (22 days, 10 560 min). One valid
// only before the firm's data begin (January 2008) has no month to rebuild: no row is written
// and the period in use stays June.
TEST_F(CBoKPojistOZPWizTest, APastDecisionRebuildsTheStatisticsOfItsMonths)
{
    using Fondy = std::vector<std::pair<quint16, qint32>>;
    const struct
    {
        const char* pripad;
        COleDateTime od;
        COleDateTime do_;
        Fondy fondy;
    } pripady[] = {
        {"March to April 2009", InitDatum(2009, 3, 1), InitDatum(2009, 4, 30),
         Fondy{{903, 10560}, {904, 10080}, {905, 10080}, {906, 10560}}},
        {"2006 to 2007", InitDatum(2006, 1, 1), InitDatum(2007, 12, 31), Fondy{}},
    };
    CBoCasovyStav::ProgramovyStav()->GetKonfig().AddSvatek(InitDatum(2009, 4, 13), 0);
    CBoMzdyStroj& s = spocitej(6, 2009, 20000);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        CAoPracPomerS& pomer = s.m_pomery.front();
        pomer.ozpRadky.clear();
        CAoKontrolaZpravyZaznam zpravy;
        zpravy.AddOdpovedi({true});
        CBoKPojistOZPWiz w(nullptr, 0, ParamKontextu(*m_stav));
        w.SetZpravy(&zpravy);
        w.m_platiOd = p.od;
        w.m_platiDo = p.do_;
        w.m_zdravStav = 1 * 256 + 2;
        w.m_kategorie = 15 * 256 + 1;
        ASSERT_EQ(w.Save(0), 0);

        EXPECT_EQ(zpravy.GetKody().count(CBoKPojistOZPWiz::kOtazkaPrepocet), 1);
        EXPECT_EQ(ozpFondy(s.m_pomery.front()), p.fondy);
        EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi());
        EXPECT_EQ(m_stav->GetObdobi(), CAoObdobi(6, 2009));
    }
}

} // namespace
