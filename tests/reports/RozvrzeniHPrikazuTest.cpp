// The collective payment order's standard form of ten payments against its layout: the form's
// captions and the values of an order, where and in which font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestHPrikaz.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniHPrikazuTest : public VyplatniceFixture
{
};

// Bartoš's 22 740 and Dvořák's 15 850 to their accounts at 0800 in one order (a run of the
// deductions over March 2010, settled on 12 April) on the upper half of the first page: the
// form's captions and the order's values, in the content rectangle's coordinates. The turned
// footnote is placed from its start.
TEST_F(RozvrzeniHPrikazuTest, TheStandardFormOfTenPayments)
{
    datumyVyplat();
    for (const auto& [prijmeni, mzda] : {std::pair{"Bartoš", 30000}, std::pair{"Dvořák", 20000}})
        naUcet(zamestnanec({prijmeni, "Jan", "1", mzda, 0}), QStringLiteral("77"));
    const QString parametry = QStringLiteral("\n0\n0\n");
    definice(10, 7, parametry);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    beh.AddZdroj(10);
    beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 1, 1, 1);
    beh.ReleaseZdroje();
    CAoSestParam p;
    p.druh = CBoSestHPrikaz::kDruh;
    p.obdobiOd = p.obdobiDo = CAoObdobi(3, 2010);
    p.lst_param = parametry;
    CBoSestHPrikaz s(CBoSestHPrikaz::kDruh, &m_sestavy, p);
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            s.SetPrint(&device);
            ASSERT_EQ(s.PreparePages(1), 1);
            info.m_nCurPage = 1;
            info.m_right = 1950;
            s.DrawPage(info);
            s.SetPrint(nullptr);
        });
    const QByteArray splatnost = FormatDatum(COleDateTime(2010, 4, 12, 0, 0, 0)).toUtf8();
    std::vector<Text> tabulka = {
        {"BANCE", 100, -40, L, 9, true},
        {"POBOČCE", 100, -110, L, 9, true},
        {"HROMADNÝ PŘÍKAZ K ÚHRADĚ", 780, -90, L, 16, true},
        {"bankovní spojení ", 550, -265, R, 7, false},
        {"číslo účtu plátce", 110, -310, L, 7, false},
        {"kód banky", 560, -310, L, 7, false},
        {"celková částka", 770, -310, L, 7, false},
        {"datum splatnosti", 1175, -310, L, 7, false},
        {"konstantní symbol *)", 1470, -310, L, 7, false},
        {"měna", 770, -435, L, 7, false},
        {"symboly plateb", 1500, -435, L, 7, false},
        {"číslo účtu příjemce", 110, -470, L, 7, false},
        {"kód banky", 560, -470, L, 7, false},
        {"částka", 770, -470, L, 7, false},
        {"variabilní", 1175, -470, L, 7, false},
        {"konstantní", 1470, -470, L, 7, false},
        {"specifický", 1720, -470, L, 7, false},
        {"místo a datum vystavení", 250, -1280, L, 9, false},
        {"podpis(y),razítko příkazce", 1500, -1280, L, 9, false},
        {"*) Konstantní symbol v této rubrice se uvádí, je-li společný pro všechny", 20, -1150, L,
         7, false},
        {"  účty příjemců (jednotlivě se pak neuvádí).", 50, -1130, L, 7, false},
        // The values in 10 points bold: the due date and the total (22 740 + 15 850), then a
        // row 5 mm apart for each payment from -550.
        {splatnost.constData(), 1420, -370, R, 10, true},
        {"38 590,00", 1100, -370, R, 10, true},
        {"19-2000145399", 500, -550, R, 10, true},
        {"0800", 700, -550, R, 10, true},
        {"22 740,00", 1100, -550, R, 10, true},
        {"77", 1420, -550, R, 10, true},
        {"19-2000145399", 500, -600, R, 10, true},
        {"0800", 700, -600, R, 10, true},
        {"15 850,00", 1100, -600, R, 10, true},
        {"77", 1420, -600, R, 10, true},
        // No place of issue is set, and a run without a date of making is a control print.
        {"; KONTROLNÍ TISK", 425, -1200, C, 10, true},
    };
    rozvrzeni_formulare::Posunout(tabulka, info.m_left, info.m_top);
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
