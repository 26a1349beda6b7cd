// The employer's confirmation for the labour office against its layout: the sections, the
// labels of the fields and of the check boxes, the values of an employment relation, the
// reasons of its ending, the signature part and the warning, where and in which font the
// print device draws them.

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotvUP.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The form from its top-left point (100, -70) on the page: texts of several fonts give their
// first piece; a check box's caption 3 mm right of the box and 1 mm above its top, a reason's
// continuation a line of 12 points (5 mm) below its caption, where 3.5 mm would run the lines
// into each other; a field's value 1 mm inside it, centred or from its left edge; a label from
// its offset left of its field.
TEST(RozvrzeniPotvUPTest, TheConfirmation)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.datum_narozeni = COleDateTime(1985, 5, 1, 0, 0, 0);
    h.adresa_cast1 = QStringLiteral("Dlouhá 5");
    h.adresa_cast2 = QStringLiteral("110 00 Praha 1");
    h.zamest_od = COleDateTime(2005, 3, 1, 0, 0, 0);
    h.zamest_do = COleDateTime(2009, 12, 31, 0, 0, 0);
    CAoP313Vedl w;
    w.pomer = 0;
    w.ukonceni = 1;
    w.zamestnani = QStringLiteral("o1\nd1\no2\nd2\no3\nd3\no4\nd4");
    w.kvalifikace = QStringLiteral("25 000\ndvacetpěttisíc");
    w.vzdelani = QStringLiteral("2");
    CAoSestParam param;

    CBoSestPotvUP sestava(95, nullptr, param);
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& strana) { sestava.DrawPotvrzeni(strana, h, w); });

    const QByteArray narozeni = FormatDatum(h.datum_narozeni).toUtf8();
    const QByteArray od = FormatDatum(h.zamest_od).toUtf8();
    const QByteArray doDne = FormatDatum(h.zamest_do).toUtf8();
    std::vector<Text> tabulka = {
        {"Určeno pro úřad práce", 0, 0, L, 12, true},
        {"Potvrzení", 925, -90, C, 12, true},
        {"zaměstnavatele pro účely posouzení nároku na podporu v nezaměstnanosti", 925, -135, C, 12,
         true},
        {"(§ 313 odst. 2 zákona č. 262/2006 Sb., zákoník práce )", 925, -225, C, 11, false},
        // I.
        {"I. Údaje o zaměstnání", 0, -290, L, 12, true},
        {"Zaměstnavatel ", 40, -370, L, 11, false, false, kDoMista},
        {"IČ", 1330, -370, L, 11, false},
        {"Adresa:", 40, -440, L, 11, false, false, kDoMista},
        {"potvrzuje, že", 40, -495, L, 12, true},
        {"pan (paní):", 40, -550, L, 11, false, false, kDoMista},
        {"Eva Nováková", 250, -560, L, 10, true},
        {"datum narození:", 980, -550, L, 11, false, false, kDoMista},
        {narozeni.constData(), 1475, -560, C, 10, true},
        {"bytem:", 40, -610, L, 11, false},
        {"Dlouhá 5, 110 00 Praha 1", 190, -620, L, 10, true},
        {"byl(a) u něho zaměstnán(a) na základě", 40, -700, L, 12, true},
        {"pracovního poměru", 90, -760, L, 11, false},
        {"dohody o pracovní činnosti", 90, -830, L, 11, false},
        {"dohody o provedení práce", 90, -900, L, 11, false},
        {"služebního poměru", 860, -760, L, 11, false, false, kDoMista},
        {"služebního poměru", 860, -830, L, 11, false, false, kDoMista},
        {"Zaměstnání trvalo od", 40, -980, L, 12, true, false, kDoMista},
        {od.constData(), 632, -990, C, 10, true},
        {"do", 790, -980, L, 12, true, false, kDoMista},
        {doDne.constData(), 1002, -990, C, 10, true},
        {"a bylo dobou důchodového pojištění ", 40, -1040, L, 12, true},
        {"č. 155/1995 Sb., o důchodovém pojištění ", 40, -1090, L, 12, false},
        // The insured periods: the first two down the left column, the next two down the
        // right, their labels 6 mm left of the fields.
        {"od", 100, -1180, L, 12, false, false, kDoMista},
        {"do:", 450, -1180, L, 12, false, false, kDoMista},
        {"od", 100, -1280, L, 12, false, false, kDoMista},
        {"do:", 450, -1280, L, 12, false, false, kDoMista},
        {"od", 1030, -1180, L, 12, false, false, kDoMista},
        {"do:", 1370, -1180, L, 12, false, false, kDoMista},
        {"od", 1030, -1280, L, 12, false, false, kDoMista},
        {"do:", 1370, -1280, L, 12, false, false, kDoMista},
        {"o1", 290, -1190, C, 10, true},
        {"d1", 640, -1190, C, 10, true},
        {"o2", 290, -1290, C, 10, true},
        {"d2", 640, -1290, C, 10, true},
        {"o3", 1220, -1190, C, 10, true},
        {"d3", 1560, -1190, C, 10, true},
        {"o4", 1220, -1290, C, 10, true},
        {"d4", 1560, -1290, C, 10, true},
        // II.
        {"II. Údaj o výši průměrného výdělku ", 0, -1360, L, 12, true},
        {"Průměrný ", 40, -1415, L, 12, true, false, kDoMista},
        {"zjištěný podle platných právních předpisů činil", 40, -1465, L, 12, false},
        {"Kč", 40, -1545, L, 12, true},
        {"25 000", 250, -1555, C, 12, true},
        {", slovy", 380, -1545, L, 12, false},
        {"dvacetpěttisíc", 550, -1555, L, 10, true},
        // III.
        {"III. Údaje o dalších skutečnostech rozhodných pro posouzení nároku na PvN", 0, -1640, L,
         12, true},
        {"Zaměstnání", 40, -1710, L, 12, false},
        {"BYLO", 330, -1710, L, 12, true},
        {"NEBYLO", 550, -1710, L, 12, true},
        {"skončeno z některého z níže uvedených důvodů.", 750, -1710, L, 12, false},
        {"V kladném případě označte křížkem důvod:", 40, -1800, L, 11, false},
        {"zaměstnanec porušil povinnosti vyplývající z právních předpisů vztahujících se k jím", 90,
         -1860, L, 12, true, false, kDoMista},
        {"vykonávané práci ", 90, -1910, L, 12, true, false, kDoMista},
        {"organizační důvody ", 90, -1970, L, 12, true},
        {"zdravotní důvody ", 90, -2040, L, 12, true},
        // The two lines of reasons that run on in plain type are too long for the form's width
        // here even narrow a point smaller: they go down further, narrow.
        {"zaměstnavatel porušil podstatnou povinnost ", 90, -2110, L, 12, true, false,
         kDoMistaMensi},
        {"nebo sjednaných pracovních podmínek ", 90, -2160, L, 12, false},
        {"zaměstnanec skončil zaměstnání sám výpovědí nebo zrušením ve zkušební době z důvodu", 90,
         -2230, L, 12, true, false, kDoMistaMensi},
        {"(doplňte, pokud byl důvod uveden):", 90, -2280, L, 12, false},
        // The signature part and the warning.
        {"Zpracoval(a):", 40, -2370, L, 11, false},
        {"Telefon:", 40, -2420, L, 11, false},
        {"Dne:", 40, -2470, L, 11, false},
        {"Jméno, příjmení, funkce a podpis oprávněné osoby", 1430, -2485, C, 9, false},
        {"(razítko)", 1430, -2530, C, 9, false},
        {"Upozornění: ", 0, -2600, L, 10, true, false, kDoMista},
        {"v nezaměstnanosti neprávem nebo ve vyšší částce, než náležela, lze posoudit jako škodu "
         "způsobenou",
         0, -2645, L, 10, false},
        {"zaměstnavatelem České republice.", 0, -2690, L, 10, false},
        {"OSU", 0, -2735, L, 10, false},
        {"S5", 1790, -2735, L, 10, false},
    };
    rozvrzeni_formulare::Posunout(tabulka, 100, -70);
    // A text drawn below the form's size has taken the narrow face first.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::MensiBezUzkeho(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // Each label ends at its field (narrower or smaller where it must): the last piece of the
    // label on the field's line before the field's left edge on the page.
    const struct
    {
        const char* text;
        int y;
        int pole;
    } stitky[] = {
        {"(název):", -440, 560},
        {"IČ", -440, 1490},
        {"Adresa:", -510, 280},
        {"pan (paní):", -620, 340},
        {"datum narození:", -620, 1370},
        {"bytem:", -680, 280},
        {"Zaměstnání trvalo od", -1050, 600},
        {"do", -1050, 970},
        {"od", -1250, 260},
        {"do:", -1250, 610},
        {"od", -1250, 1190},
        {"do:", -1250, 1530},
    };
    for (const auto& st : stitky) {
        bool nakreslen = false;
        for (const CAoTistenyText& t : texty) {
            if (t.text != QString::fromUtf8(st.text) || t.uchyt.x() > st.pole ||
                std::abs(t.uchyt.y() + st.y) > 10)
                continue;
            nakreslen = true;
            EXPECT_LE(t.inkoust.right(), st.pole) << st.text;
        }
        EXPECT_TRUE(nakreslen) << st.text;
    }

    for (const CAoTistenyText& t : texty) {
        // Nothing runs past the form's right edge (1850 from its left).
        EXPECT_LE(t.inkoust.right(), 100 + 1850) << t.text.toStdString();
        // The creation date in 10 points bold.
        if (t.text == QStringLiteral("KONTROLNÍ TISK")) {
            EXPECT_NEAR(t.body, 10, 0.05);
            EXPECT_TRUE(t.tucne);
        }
    }
}

// With the headings not underlined (the export settings' first flag) the first reason's
// continuation has the heading in the line's own font: no piece is printed with its mark.
TEST(RozvrzeniPotvUPTest, HeadingsWithoutUnderlinePrintNoMarks)
{
    CAoSestParam param;
    param.expInfo.m_flag1 = 1;
    CBoSestPotvUP sestava(95, nullptr, param);
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::ZaznamenatStranu(sestava, [&](CAoSestStrana& strana) {
            sestava.DrawPotvrzeni(strana, CAoPotvrzHlav(), CAoP313Vedl());
        });
    bool hrubym = false;
    for (const CAoTistenyText& t : texty) {
        EXPECT_FALSE(t.text.startsWith(u'@') || t.text.startsWith(u'#')) << t.text.toStdString();
        hrubym = hrubym || t.text == QStringLiteral("zvlášť hrubým způsobem");
    }
    EXPECT_TRUE(hrubym);
}

} // namespace
