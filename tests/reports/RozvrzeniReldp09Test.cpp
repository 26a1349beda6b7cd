// The pension-insurance record sheet of the 2009 form against its layout: every caption of the
// sheet, where it stands, its alignment, size and weight, and the values of the alignment print,
// as the print device draws them.

#include "db/recordsets/ZsestReldp09.h"
#include "reports/CAoEldpListParam.h"
#include "reports/CAoFormReldp09.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTistenyText.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

TEST(RozvrzeniReldp09Test, TheSamplePrintOnBlankPaper)
{
    CAoFormReldp09 formular(nullptr);
    CAoEldpListParam pozadavek;
    pozadavek.m_volby[0] = 1; // the alignment print
    pozadavek.m_varianta1 = 3;
    pozadavek.m_datum = QStringLiteral("15. 1.2010");
    CAoSestStrana strana;
    formular.DrawListPair(strana, pozadavek);

    // (x, d) from the sheet's origin, d downwards. Captions in bold 6 points 2.3 mm above their
    // box, at its left edge or its middle; data in bold 8 points 1.5 mm below the box's top,
    // left ones 2 mm inside it, right-aligned ones ending 2.5 mm inside it.
    std::vector<Text> tabulka = {
        {"Evidenční list důchodového pojištění", 490, 2, L, 16, true},
        // The typewriter probe over 15..395: its centre 205; the bold letters in the narrow face
        // to keep within the boxes.
        {"HHHHHHHHHHHHHH", 205, 15, C, 10, true, false, kUzky},
        {"HHHHHHHHHHHHHH", 205, 95, C, 10, true, false, kUzky},
        {"Nastavení psacího stroje", 205, 57, C, 6, true},
        // The head row, boxes from d 90.
        {"Technický kód", 485, 67, L, 6, false},
        {"za rok", 980, 67, C, 6, true},
        {"Typ ELDP", 1340, 67, L, 6, true},
        {"Oprava ELDP ze dne", 1620, 67, C, 6, true},
        // The office row, from d 175.
        {"Kód OSSZ", 15, 152, L, 6, true},
        {"Místně příslušná OSSZ (ÚP PSSZ)", 150, 152, L, 6, true},
        // Section 1: rows from d 300, 385 and 470.
        {"Příjmení (poslední)", 15, 277, L, 6, true},
        {"Jméno", 620, 277, L, 6, true},
        {"Titul", 1160, 277, C, 6, true},
        {"Datum narození", 1320, 277, L, 6, true},
        {"Ulice", 15, 362, L, 6, true},
        {"Číslo domu", 1160, 362, C, 6, true},
        {"Rodné příjmení", 1320, 362, L, 6, true},
        {"Obec", 15, 447, L, 6, true},
        {"Pošta", 840, 447, L, 6, true},
        {"PSČ (Post Code)", 1160, 447, C, 6, true},
        {"Stát", 1355, 447, C, 6, true},
        {"Místo narození", 1400, 447, L, 6, true},
        // Section 2: the first line row from d 595 carries the captions, its month cells from
        // d 605 at 728 + 50·k, 25 wide.
        {"Kód", 65, 572, C, 6, true},
        {"MR", 172, 572, C, 6, true},
        {"Od", 315, 572, C, 6, true},
        {"Do", 490, 572, C, 6, true},
        {"Dny", 640, 572, C, 6, true},
        {"1", 740, 582, C, 6, true},
        {"5", 940, 582, C, 6, true},
        {"9", 1140, 582, C, 6, true},
        {"10", 1178, 582, L, 6, true},
        {"11", 1228, 582, L, 6, true},
        {"12", 1278, 582, L, 6, true},
        {"1-12", 1321, 582, L, 6, true},
        {"Vylouč. doby", 1378, 572, L, 6, true},
        {"Vyměřovací základ", 1670, 572, C, 6, true},
        {"Doby odečt.", 1833, 572, L, 6, true},
        {"Celkem", 1443, 827, C, 6, true},
        {"Celkem", 1670, 827, C, 6, true},
        {"Celkem", 1888, 827, C, 6, true},
        // Section 3.
        {"Název zaměstnavatele", 15, 952, L, 6, true},
        {"IČ", 1432, 952, C, 6, true},
        {"Variabilní symbol", 1782, 952, C, 6, true},
        {"Výdělečná činnost od", 177, 1037, C, 6, true},
        {"Datum vyhotovení ELDP", 177, 1122, C, 6, true},
        // The signature captions 2.3 mm above their boxes' bottom edges, in 6 points italic.
        {"Datum a podpis pojištěnce", 550, 1182, C, 6, false},
        {"Podpis a razítko zaměstnavatele", 1045, 1327, C, 6, false},
        {"Pro potřeby OSSZ", 1600, 1327, C, 6, false},
        {"ČSSZ - 89 387 2          I/2007", 1975, 1367, R, 6, false},

        // The sample's values.
        {"2009", 980, 105, C, 8, true},
        {"01", 1390, 105, C, 8, true},
        {"705 101 1234", 1785, 315, C, 8, true},
        {"Vzorová", 35, 315, L, 8, true},
        {"Jana", 640, 315, L, 8, true},
        {"Ing.", 1160, 315, C, 8, true},
        {" 1. 1.1970", 1340, 315, L, 8, true},
        {"Vzorová", 35, 400, L, 8, true},
        {"123/4", 1160, 400, C, 8, true},
        {"Ukázková", 1340, 400, L, 8, true},
        {"Vzorov", 35, 485, L, 8, true},
        {"Vzoro", 860, 485, L, 8, true},
        {"123 45", 1160, 485, C, 8, true},
        {"CZ", 1355, 485, C, 8, true},
        {"Vzorov", 1420, 485, L, 8, true},
        {" 1. 1.1990", 177, 1075, C, 8, true},
        {"15. 1.2010", 177, 1160, C, 8, true},
        // The totals of the three sample lines: 3 × 10 days and 3 × 10 000 Kč.
        {"30", 1468, 865, R, 8, true},
        {"30 000", 1773, 865, R, 8, true},
        {"30", 1913, 865, R, 8, true},
    };
    // Each of the three line rows, 8.5 mm apart.
    for (int d : {610, 695, 780}) {
        tabulka.push_back({"1++", 65, d, C, 8, true});
        tabulka.push_back({"N", 172, d, C, 8, true});
        tabulka.push_back({"1.1.", 315, d, C, 8, true});
        tabulka.push_back({"31.12.", 490, d, C, 8, true});
        tabulka.push_back({"366", 640, d, C, 8, true});
        tabulka.push_back({"10", 1468, d, R, 8, true});
        tabulka.push_back({"10 000", 1773, d, R, 8, true});
        tabulka.push_back({"10", 1913, d, R, 8, true});
    }
    // The sheet's origin on its page: (15, 20), the page's y upwards.
    for (Text& t : tabulka) {
        t.x += 15;
        t.y = 20 - t.y;
    }
    const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // The probe's letters stay within its boxes, 15..395 from the origin.
    for (const CAoTistenyText& t : nakreslene)
        if (t.text == QStringLiteral("HHHHHHHHHHHHHH")) {
            EXPECT_GE(t.inkoust.left(), 15 + 15);
            EXPECT_LE(t.inkoust.right(), 15 + 395);
        }
}

// A post office whose name is longer than its box ("Havlíčkův Brod", 14 letters, or
// "Olomouc", where the box of 15 mm holds some six letters of the data font) stays whole
// within its box, clear of the postal code's box that begins at 1010; a short one keeps the
// data font.
TEST(RozvrzeniReldp09Test, ALongPostOfficeStaysInItsBox)
{
    for (const char* posta : {"Havlíčkův Brod", "Brno 2", "Olomouc", "Mělník"}) {
        CAoFormReldp09 formular(nullptr);
        CAoReldp09Prac osoba;
        osoba.prijmeni = QStringLiteral("Dvořák");
        osoba.obec = QStringLiteral("Havlíčkův Brod");
        osoba.posta = QString::fromUtf8(posta);
        osoba.psc = QStringLiteral("58001");
        CAoSestStrana strana;
        formular.DrawList(strana, osoba, CAoEldpListParam());
        const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
        const auto najit = [&](const QString& text) -> const CAoTistenyText* {
            for (const CAoTistenyText& t : nakreslene)
                if (t.text == text && t.uchyt.x() > 15 + 800)
                    return &t;
            return nullptr;
        };
        const CAoTistenyText* p = najit(QString::fromUtf8(posta));
        ASSERT_NE(p, nullptr) << posta;
        const CAoTistenyText* psc = najit(QStringLiteral("580 01"));
        ASSERT_NE(psc, nullptr);
        // The sheet's origin (15, 20); the box of the post office 840..990.
        EXPECT_GE(p->inkoust.left(), 15 + 840) << posta;
        EXPECT_LE(p->inkoust.right(), 15 + 990) << posta;
        EXPECT_LT(p->inkoust.right(), psc->inkoust.left()) << posta;
        EXPECT_FALSE(p->Zkraceny()) << posta;
        if (QString::fromUtf8(posta).size() <= 6) {
            EXPECT_NEAR(p->body, 8, 0.05) << posta;
        }
        EXPECT_FALSE(p->Oriznuty()) << posta;
        // Within the box's height, 47 to 53 mm below the origin (the ink's y downwards, from
        // 2 mm above the origin).
        EXPECT_GE(p->inkoust.top(), 470 - 20 - 1) << posta;
        EXPECT_LE(p->inkoust.bottom(), 530 - 20 + 1) << posta;
    }
}

// The postal code's box of the sheet: a five-digit code as "586 01", however it was typed; a
// place typed into the postal code's box is printed as typed, not split as if it were a code
// ("Jih lava").
TEST(RozvrzeniReldp09Test, ThePostalCodeIsSplitOnlyWhenItIsFiveDigits)
{
    const struct
    {
        const char* psc;
        const char* vytisteno;
    } pripady[] = {{"58601", "586 01"}, {"586 01", "586 01"}, {"Jihlava", "Jihlava"}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.psc);
        CAoFormReldp09 formular(nullptr);
        CAoReldp09Prac osoba;
        osoba.prijmeni = QStringLiteral("Dvořák");
        osoba.obec = QStringLiteral("Jihlava");
        osoba.psc = QString::fromUtf8(pripad.psc);
        CAoSestStrana strana;
        formular.DrawList(strana, osoba, CAoEldpListParam());
        const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
        // The postal code's box begins at 1010 of the sheet at the origin (15, 20).
        QStringList vBoxu;
        for (const CAoTistenyText& t : nakreslene)
            if (t.uchyt.x() > 15 + 1010 && t.uchyt.x() < 15 + 1310 &&
                t.inkoust.top() >= 470 - 20 - 1 && t.inkoust.bottom() <= 530 - 20 + 1)
                vBoxu << t.text;
        EXPECT_EQ(vBoxu, QStringList{QString::fromUtf8(pripad.vytisteno)});
    }
}

// Two copies of a sheet for pre-printed forms: the values alone, the second copy 143 mm below
// the first, each where the sheet of blank paper puts them; of the form's own texts nothing.
TEST(RozvrzeniReldp09Test, TwoCopiesForPrePrintedFormsTakeTheValuesAloneOneBelowTheOther)
{
    CAoFormReldp09 formular(nullptr);
    CAoEldpListParam pozadavek;
    pozadavek.m_volby[0] = 1; // the alignment print
    pozadavek.m_volby[2] = 1; // two copies
    pozadavek.m_volby[3] = 1; // data only
    pozadavek.m_varianta1 = 3;
    pozadavek.m_datum = QStringLiteral("15. 1.2010");
    CAoSestStrana strana;
    formular.DrawListPair(strana, pozadavek);

    std::vector<Text> tabulka;
    for (const int kopie : {0, 1430}) {
        const std::vector<Text> hodnoty = {
            {"2009", 980, 105, C, 8, true},        {"Vzorová", 35, 315, L, 8, true},
            {"Jana", 640, 315, L, 8, true},        {"123 45", 1160, 485, C, 8, true},
            {"15. 1.2010", 177, 1160, C, 8, true}, {"30 000", 1773, 865, R, 8, true},
        };
        for (Text t : hodnoty) {
            t.x += 15;
            t.y = 20 - (t.y + kopie);
            tabulka.push_back(t);
        }
    }
    const std::vector<CAoTistenyText> nakreslene = rozvrzeni_formulare::Nakreslit({&strana});
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    for (const CAoTistenyText& t : nakreslene) {
        EXPECT_NE(t.text, QStringLiteral("Evidenční list důchodového pojištění"));
        EXPECT_NE(t.text, QStringLiteral("Kód OSSZ"));
        EXPECT_NE(t.text, QStringLiteral("ČSSZ - 89 387 2          I/2007"));
    }
    // The first name once on each copy.
    EXPECT_EQ(
        std::count_if(nakreslene.begin(), nakreslene.end(),
                      [](const CAoTistenyText& t) { return t.text == QStringLiteral("Jana"); }),
        2);
}

} // namespace
