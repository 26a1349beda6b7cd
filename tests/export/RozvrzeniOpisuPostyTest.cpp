// The transcript of the collecting medium for the post office against its layout: the page
// heading, the cover sheet's lines, the signature and stamp, the payees' captions and rows,
// where and in which font the print device draws them.

#include "SberneMediumTest.h"
#include "export/text/CBoSestOpisSM.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestavyTovarna.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniOpisuPostyTest : public SberneMediumTest
{
protected:
    // Page k of the report as the print device draws it, the table moved to the drawing
    // area's corner that the page's header sets.
    QStringList rozdily(CBoSestava& s, int k, std::vector<Text> tabulka)
    {
        CAoTiskInfo info;
        const std::vector<CAoTistenyText> texty =
            rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
                s.SetPrint(&device);
                info.m_nCurPage = k;
                s.DrawPage(info);
                s.SetPrint(nullptr);
            });
        rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
        return rozvrzeni_formulare::Rozdily(texty, tabulka);
    }
};

// Every text of the transcript in bold 9 points, line n 5 mm below line n - 1 from line 1 at
// -50: the heading on line 1 of each page, the cover sheet's label, colon and value from line
// 2, the signature and stamp seven lines below the last of the 19 header lines; the payees'
// captions on line 2 of a page of their own and the payees from line 3. Settled on 12 March
// 2009 and handed over two working days later, on Monday 16 March. Only the employee's own
// payment shows his birth number, as the payment stored it.
TEST_F(RozvrzeniOpisuPostyTest, TheCoverSheetAndThePayees)
{
    medium(2);
    dvePlatby();
    CBoSestavyTovarna tovarna({}, {});
    RegisterSestavyOpisuSM(tovarna, &m_sestavy, m_slozka.path());
    const std::unique_ptr<CBoSestava> s = tovarna.CreateSestava(250, parametry());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->PreparePages(1), 2);

    const QStringList prvni = rozdily(
        *s, 1,
        {
            {"OPIS MÉDIA PRO ČESKOU POSTU", 0, -50, L, 9, true},
            {"DNE: 16/03/09", 900, -50, R, 9, true},
            {"STRANA:", 1600, -50, L, 9, true},
            {"1", 1830, -50, R, 9, true},
            {"Název VDS", 0, -100, L, 9, true},
            {":", 500, -100, L, 9, true},
            {"003PF.TXT", 900, -100, R, 9, true},
            {"Počet disket", 0, -1000, L, 9, true},
            {"Podpis  : .....................................................................", 0,
             -1350, L, 9, true},
            {"Razítko : .....................................................................",
             1830, -1350, R, 9, true},
        });
    EXPECT_TRUE(prvni.isEmpty()) << prvni.join(u'\n').toStdString();

    const QStringList druha = rozdily(*s, 2,
                                      {
                                          {"STRANA:", 1600, -50, L, 9, true},
                                          {"2", 1830, -50, R, 9, true},
                                          {"Jméno", 0, -100, L, 9, true},
                                          {"Rodné č.", 700, -100, R, 9, true},
                                          {"Částka", 900, -100, R, 9, true},
                                          {"Adresa", 950, -100, L, 9, true},
                                          {"Novák Jan", 0, -150, L, 9, true},
                                          {"8001011234", 700, -150, R, 9, true},
                                          {"1 500", 900, -150, R, 9, true},
                                          {"Dlouhá 5, 110 00 Praha 1", 950, -150, L, 9, true},
                                          {"Penzijní fond a.s.", 0, -200, L, 9, true},
                                          {"310", 900, -200, R, 9, true},
                                          {"Na Příkopě 1, Praha", 950, -200, L, 9, true},
                                      });
    EXPECT_TRUE(druha.isEmpty()) << druha.join(u'\n').toStdString();
}

} // namespace
