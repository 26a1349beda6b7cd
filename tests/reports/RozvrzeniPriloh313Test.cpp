// The attachment to the certificate of employment against its layout: the title, the
// employee's cells, the incapacity block with its table and note, the other notes and the
// signature and date cells, where and in which font the print device draws them.

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "platform/COleDateTime.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotvrz313.h"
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

std::vector<CAoTistenyText> nakreslit(const CAoSestParam& param, const CAoPotvrzHlav& h,
                                      const std::vector<CAoP313Nesch>& nesch)
{
    CBoSestPriloh313 sestava(79, nullptr, param);
    return rozvrzeni_formulare::ZaznamenatStranu(
        sestava, [&](CAoSestStrana& strana) { sestava.DrawPriloha(strana, h, nesch); });
}

// Every option ticked (an empty parameter list) and one period: the cells' captions 2 mm below
// their tops and left of them by their distances (or ending there where right-aligned), the
// values 2 mm inside and 1.5 mm below the tops, the incapacity block from -880 (its table from
// -1120, the header 8 mm high, the rows 4 mm), the note under the table in 6 points, the notes'
// heading 8 mm above their area at -2220 and the captions 10 mm below the signature and date
// cells.
TEST(RozvrzeniPriloh313Test, TheAttachment)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.cislo_prukaz = QStringLiteral("AB123456");
    h.datum_narozeni = COleDateTime(1985, 5, 1, 0, 0, 0);
    h.rodne_cislo = QStringLiteral("0123456789");
    h.adresa_cast1 = QStringLiteral("Dlouhá 5");
    h.adresa_cast2 = QStringLiteral("110 00 Praha 1");
    CAoP313Nesch n;
    n.od = COleDateTime(2009, 11, 2, 0, 0, 0);
    n.doDne = COleDateTime(2009, 11, 13, 0, 0, 0);
    n.pocet_dnu = 12;
    n.druh = QStringLiteral("Nemoc - 187/2006 Sb.");
    CAoSestParam param;
    param.txt_param = QStringLiteral("Vráceny pracovní pomůcky");

    const std::vector<CAoTistenyText> texty = nakreslit(param, h, {n});

    const QByteArray narozeni = FormatDatum(h.datum_narozeni).toUtf8();
    const QByteArray od = FormatDatum(n.od).toUtf8();
    const QByteArray doDne = FormatDatum(n.doDne).toUtf8();
    const std::vector<Text> tabulka = {
        {"PŘÍLOHA K POTVRZENÍ O ZAMĚSTNÁNÍ", 1055, -120, C, 20, true},
        // Centred below the employer's cell (180 to 1920, from -300).
        {"Zaměstnavatel", 1050, -470, C, 8, false},
        {"Pan/paní:", 180, -580, L, 8, false},
        {"Eva Nováková", 360, -575, L, 8, false},
        {"Číslo OP:", 180, -660, L, 8, false},
        {"AB123456", 360, -655, L, 8, false},
        {"Datum narození:", 940, -660, R, 8, false},
        {narozeni.constData(), 990, -655, L, 8, false},
        {"Rodné číslo:", 1520, -660, R, 8, false},
        {"Adresa:", 180, -740, L, 8, false},
        {"Dlouhá 5, 110 00 Praha 1", 360, -735, L, 8, false},
        // The incapacity block in the page's 9 points, centred over x 180 to 1920.
        {"Pracovní neschopnost", 1050, -880, C, 9, false},
        {"V posledních 380 dnech před skončením pracovního poměru", 180, -960, L, 9, false},
        {"celkem dnů", 180, -1060, L, 8, false},
        {"12", 410, -1055, L, 8, false},
        // Columns 180-410, 410-640, 640-870 and 870-1920; the first row from -1200.
        {"Od", 295, -1140, C, 8, false},
        {"Datum", 525, -1140, C, 8, false},
        {"Počet dnů", 755, -1140, C, 8, false},
        {"Druh", 1395, -1140, C, 8, false},
        {od.constData(), 380, -1205, R, 8, false},
        {doDne.constData(), 610, -1205, R, 8, false},
        {"12", 840, -1205, R, 8, false},
        {"Nemoc", 900, -1205, L, 8, false},
        {"Poznámka:", 230, -2010, L, 6, false, false, kDoMista},
        {"Onemocníte-li v ochranné lhůtě, je třeba předložit k vyplacení nemocenských dávek "
         "Potvrzení o pracovní neschopnosti a spolu s tim toto Potvrzení o zaměstnání (Zápočtový "
         "list)",
         230, -2040, L, 6, false, false, kDoMista},
        {"k doplnění kalendářních dnů nemoci.", 230, -2070, L, 6, false, false, kDoMista},
        {"Jiná sdělení", 1050, -2140, C, 9, false},
        {"Podpis zaměstnavatele, razítko", 547, -2770, C, 8, false},
        {"Datum", 1537, -2770, C, 8, false},
        {"KONTROLNÍ TISK", 1537, -2685, C, 8, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();

    // The birth number one character centred in each 3.5 mm box from 0.5 mm inside its cell
    // (1560); the other notes from (200, -2220) in 8 points.
    bool poznamky = false;
    for (const CAoTistenyText& t : texty) {
        if (t.text.size() == 1 && t.text.at(0).isDigit() && t.uchyt.x() > 1560) {
            const int i = t.text.at(0).digitValue();
            EXPECT_NEAR(t.inkoust.center().x(), 1560 + 5 + 35 * i + 17.5, 3) << i;
            EXPECT_NEAR(t.body, 8, 0.05);
        }
        if (t.text.contains(QStringLiteral("Vráceny pracovní pomůcky"))) {
            poznamky = true;
            EXPECT_NEAR(t.inkoust.left(), 200, 3);
            EXPECT_NEAR(t.body, 8, 0.05);
            EXPECT_LE(std::abs(t.inkoust.top() - 2220), 10);
        }
    }
    EXPECT_TRUE(poznamky);
}

// Without the options of the identity-document number, the birth date, the birth number and
// the issue date their cells' captions and values are not drawn, nor the creation date; the
// name, the address and the incapacity block stay.
TEST(RozvrzeniPriloh313Test, TheOptionsLeaveOutTheirCells)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.cislo_prukaz = QStringLiteral("AB123456");
    h.rodne_cislo = QStringLiteral("0123456789");
    CAoSestParam param;
    // Lines 3, 4, 5 and 10 read 1: their boxes unticked.
    param.lst_param = QStringLiteral("0\n0\n0\n1\n1\n1\n0\n0\n0\n0\n1");
    const std::vector<CAoTistenyText> texty = nakreslit(param, h, {});
    for (const CAoTistenyText& t : texty) {
        for (const char* chybi : {"Číslo OP:", "AB123456", "Datum narození:", "Rodné číslo:",
                                  "0123456789", "KONTROLNÍ TISK"}) {
            EXPECT_NE(t.text, QString::fromUtf8(chybi)) << chybi;
        }
        // Nor a character of the birth number in its boxes.
        EXPECT_FALSE(t.text.size() == 1 && t.uchyt.x() > 1560 && t.uchyt.y() > 640 &&
                     t.uchyt.y() < 700)
            << t.text.toStdString();
    }
    const QStringList rozdily =
        rozvrzeni_formulare::Rozdily(texty, {{"Pan/paní:", 180, -580, L, 8, false},
                                             {"Adresa:", 180, -740, L, 8, false},
                                             {"Pracovní neschopnost", 1050, -880, C, 9, false},
                                             {"Datum", 1537, -2770, C, 8, false}});
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
}

} // namespace
