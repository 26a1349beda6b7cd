// The control list of the payment orders against its layout: the column captions, a group's
// and a block's header and the payments' lines, where and in which font the print device
// draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestSrazky.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniKontrolnihoSeznamuTest : public VyplatniceFixture
{
};

// March 2010's payouts of Bartoš (22 740) and Novák (15 850) to their accounts 19-2000145399
// at 0800, with the variable symbols 1234567890 and 55, paid from the firm's account
// 2000145399 at 0100 on 12 April: one group of one block. Lines 4 mm apart: the captions on
// line 1, the group on 3, the block on 5, the payments on 6 and 7. The symbols' captions keep
// their 10 points bold: the constant symbol's in the narrow face to fit its 22.5 mm, the
// specific symbol's narrow and a point smaller in its 20 mm.
TEST_F(RozvrzeniKontrolnihoSeznamuTest, TheColumnsGroupBlockAndPaymentLines)
{
    datumyVyplat();
    CAoBankSpojeni ucetFirmy;
    ucetFirmy.ucet = QStringLiteral("2000145399");
    ucetFirmy.ustav = QStringLiteral("0100");
    firmaSeSidlem(ucetFirmy);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(5099, QStringLiteral("VYPL"),
                                                             QStringLiteral("Výplata"),
                                                             QStringLiteral("Výplata"), QChar());
    naUcet(zamestnanec({"Bartoš", "Jan", "102", 30000, 0}), QStringLiteral("1234567890"));
    naUcet(zamestnanec({"Novák", "Jan", "103", 20000, 0}), QStringLiteral("55"));
    spustitSrazky();

    CAoSestParam p;
    p.druh = CBoSestSrazky::kDruh;
    p.obdobiOd = p.obdobiDo = CAoObdobi(3, 2010);
    CBoSestSrazky s(CBoSestSrazky::kDruh, &m_sestavy, p);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            ASSERT_EQ(s.PreparePages(1), 1);
            info.m_nCurPage = 1;
            s.DrawPage(info);
            s.SetPrint(nullptr);
        });
    const QByteArray splatnost =
        ("Splatnost do " + FormatDatum(COleDateTime(2010, 4, 12, 0, 0, 0))).toUtf8();
    std::vector<Text> tabulka = {
        {"Banka", 575, -40, R, 10, true},
        {"Účet", 590, -40, L, 10, true},
        {"Konst. sym.", 965, -40, L, 10, true, false, kUzky},
        {"Spec. sym.", 1190, -40, L, 10, true, false, kDoMista},
        {"Var. sym.", 1390, -40, L, 10, true},
        {"Částka", 1830, -40, R, 10, true},
        // The group: its due date, the payer's bank code and account, its total.
        {splatnost.constData(), 0, -120, L, 10, true},
        {"0100", 575, -120, R, 10, true},
        {"2000145399", 590, -120, L, 10, true},
        {"38 590,00", 1830, -120, R, 10, true},
        // The block: a bullet and the item's short caption, its total.
        {"\u2022 Výplata", 0, -200, L, 10, true},
        {"38 590,00", 1830, -200, R, 10, true},
        // The payments in 10 points, their symbols in 8.
        {"Bartoš Jan", 0, -240, L, 10, false},
        {"0800", 575, -240, R, 10, false},
        {"19-2000145399", 590, -240, L, 10, false},
        {"22 740,00", 1830, -240, R, 10, false},
        {"1234567890", 1390, -240, L, 8, false},
        {"Novák Jan", 0, -280, L, 10, false},
        {"0800", 575, -280, R, 10, false},
        {"19-2000145399", 590, -280, L, 10, false},
        {"15 850,00", 1830, -280, R, 10, false},
        {"55", 1390, -280, L, 8, false},
    };
    for (const CAoTistenyText& t : texty)
        EXPECT_FALSE(t.Zkraceny()) << t.text.toStdString();
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
