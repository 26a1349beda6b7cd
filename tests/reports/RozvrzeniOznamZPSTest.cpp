// The yearly notice of the share of employees with disabilities against its layout: the fixed
// form, the title and the employer block, where and in which font the print device draws them.

#include "VyplatniceFixture.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestOznamZPS.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

class RozvrzeniOznamZPSTest : public VyplatniceFixture
{
protected:
    static CAoSestParam param2010()
    {
        CAoSestParam p;
        p.druh = 31;
        p.obdobiOd = CAoObdobi(1, 2010);
        p.obdobiDo = CAoObdobi(12, 2010);
        return p;
    }

    static const CAoTistenyText* najit(const std::vector<CAoTistenyText>& texty,
                                       const QString& text)
    {
        for (const CAoTistenyText& t : texty)
            if (t.text == text)
                return &t;
        return nullptr;
    }
};

// The page of a year without the quota's totals, as the report view draws it: the form from
// the origin (-45, 30), 12 points for the heading's three lines (a point smaller where the
// device's font makes lines 4 mm apart touch), bold 10 for the parts' titles
// and the employer's values, 10 for the form's texts, bold 7 for the note's last line and bold
// 16 for the title. A part's bold title keeps its room before the sentence after it, in the
// narrow face where this device's font is too wide for it.
TEST_F(RozvrzeniOznamZPSTest, TheFormTheTitleAndTheEmployer)
{
    firmaSeSidlem();
    CBoSestOznamZPS sestava(31, &m_sestavy, param2010());
    CAoTiskInfo info;
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            sestava.SetPrint(&device);
            ASSERT_EQ(sestava.PreparePages(1), 1);
            info.m_nCurPage = 1;
            sestava.DrawPage(info);
            sestava.SetPrint(nullptr);
        });
    const char* osob = ".............  osob";
    std::vector<Text> tabulka = {
        {"Oznámení za rok   2010", 700, -80, L, 16, true},
        // The heading's lines stand 4 mm apart, where this machine's face in 12 points would
        // run each line's ink into the next: they are a point smaller.
        {"úřadu práce místně příslušnému podle sídla zaměstnavatele o plnění povinného podílu", 190,
         -140, L, 11, false},
        {"osob se zdravotním postižením na celkovém počtu zaměstnanců zaměstnavatele podle", 190,
         -180, L, 11, false},
        {"§ 83 zákona č. 435/2004 Sb., o zaměstnanosti, (dále jen \"zákon\")", 190, -220, L, 11,
         false},
        {"ZAMĚSTNAVATEL", 190, -360, L, 10, true},
        {"Název:", 190, -460, L, 10, false},
        {"Sídlo:", 830, -460, L, 10, false},
        {"IČ:", 1595, -460, L, 10, false},
        {"A. Průměrný roční přepočtený počet zaměstnanců", 190, -700, L, 10, true},
        {"(§ 81 odst.5 zákona, §15, 16 a 20 vyhl.č.518/2004 Sb.)", 270, -790, L, 10, false},
        {osob, 1490, -790, L, 10, false},
        {"z toho", 270, -880, L, 10, false},
        {"povinný podíl ", 400, -880, L, 10, true},
        {osob, 1490, -880, L, 10, false},
        {"B. Plnění povinnosti", 190, -970, L, 10, true, false, kDoMista},
        {"podle § 81 odst. 2 písm. a) a b) zákona,", 540, -970, L, 10, false},
        {"1. zaměstnáním u zaměstnavatele", 190, -1060, L, 10, false},
        {osob, 1490, -1060, L, 10, false},
        {"2. odběrem výrobků a služeb nebo zadáním zakázek", 190, -1150, L, 10, false},
        {osob, 1490, -1150, L, 10, false},
        {"3. součet (ř.1  +  ř.2)", 190, -1240, L, 10, false},
        {osob, 1490, -1240, L, 10, false},
        {"C. Odvod do státního rozpočtu", 190, -1330, L, 10, true, false, kDoMista},
        {"podle § 81 odst. 2 písm. c) zákona :", 750, -1330, L, 10, false},
        {"(nevyplňuje se, pokud je povinný podíl splněn podle části B bod 1. a 2.)", 240, -1370, L,
         10, false},
        {"1. odvod do státního rozpočtu za", 190, -1460, L, 10, false},
        {osob, 1490, -1460, L, 10, false},
        {"............................  Kč", 1340, -1550, L, 10, false},
        {"Zpracoval: ....................................", 190, -2070, L, 10, false},
        {"dne .........................", 790, -2070, L, 10, false},
        {"Telefon ..............................................", 1200, -2070, L, 10, false},
        {"........................................................................................."
         ".",
         900, -2270, L, 10, false},
        // Centred on 1400 in a width of 1000, under the row of points (900 onwards).
        {"podpis zaměstnavatele (pověřené osoby)", 1400, -2310, C, 10, false},
        {"a razítko zaměstnavatele", 1400, -2350, C, 10, false},
        {"Poznámka:", 190, -2450, L, 10, false},
        {"2. Peněžité plnění v části C. bod 2 se zaokrouhluje na celé koruny nahoru.", 190, -2690,
         L, 7, true},
    };
    // The employer's name, seat, identification number and the date of printing in bold 10
    // points; the settings name nobody who prepares the reports, nor a telephone.
    const QByteArray dnes = FormatDatum(CBoSestava::GetNow()).toUtf8();
    tabulka.insert(tabulka.end(), {
                                      {"Firma s.r.o.", 190, -500, L, 10, true},
                                      {"Nádražní 12", 830, -500, L, 10, true},
                                      {"Brno", 830, -550, L, 10, true},
                                      {"123456", 1595, -500, L, 10, true},
                                      {dnes.constData(), 880, -2045, L, 10, true},
                                  });
    rozvrzeni_formulare::Posunout(tabulka, -45, 30);
    QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    // The parts' bold titles end before the sentences after them.
    for (const auto& [nadpis, x] : {std::pair{"B. Plnění povinnosti", 540 - 45},
                                    std::pair{"C. Odvod do státního rozpočtu", 750 - 45}}) {
        const CAoTistenyText* t = najit(texty, QString::fromUtf8(nadpis));
        ASSERT_NE(t, nullptr) << nadpis;
        if (t->inkoust.right() > x)
            rozdily << QStringLiteral("\"%1\" ends at %2").arg(nadpis).arg(t->inkoust.right());
    }
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
