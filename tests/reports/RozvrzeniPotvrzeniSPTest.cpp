// The certificate of the assessment bases of sickness and pension insurance against its layout:
// the captions, the values and the declarations of both certificates of a page, where and in
// which font the print device draws them.

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPotvrzPojisteni.h"
#include "support/RozvrzeniFormulare.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// One certificate drawn from the origin (0, 30), its title box from (130, -70), its body from
// (130, -260) and its bottom edge at -1340 on the sheet: the captions of the boxes 2 mm below
// their tops and left of them by their distances, the values 2 mm inside and 1.5 mm below the
// tops, the declaration and its close in 9 points, the footnotes' last line in 8 points (their
// marked lines below). The second certificate of the page is the same from (0, -1370), 140 mm
// lower.
std::vector<Text> potvrzeni()
{
    return {
        // The title 2 mm below the top of its box, the subtitle 10 mm, the line of the two
        // insurances 50 mm right of its left edge and 13 mm below its top.
        {"POTVRZENÍ ZAMĚSTNAVATELE", 1055, -90, C, 20, true},
        {"o úhrnu vyměřovacích základů ze zaměstnání, které zakládá účast na", 1055, -170, C, 8,
         true},
        {"nemocenském a důchodovém pojištění  /  důchodovém pojištění ", 630, -200, L, 8, true},
        {"Název:", 180, -320, L, 8, false},
        {"Sídlo:", 180, -400, L, 8, false},
        {"IČ:", 180, -480, L, 8, false},
        {"Variabilní symbol:", 1240, -480, L, 8, false, false, kDoMista},
        {"123456", 1490, -475, L, 8, false},
        {"Potvrzení se vydává pro:", 180, -550, L, 12, true},
        {"Jméno a příjmení:", 180, -640, L, 8, false},
        {"Eva Nováková", 450, -635, L, 8, false},
        {"Rodné číslo:", 1310, -640, L, 8, false, false, kDoMista},
        {"8551011234", 1490, -635, L, 8, false},
        {"Trvalý pobyt:", 180, -720, L, 8, false},
        {"Dlouhá 5, 110 00 Praha 1", 450, -715, L, 8, false},
        {"OSSZ Praha 1", 200, -795, L, 8, false},
        // The row of the base: its text 3.5 mm in and 2.5 mm below the top of the box at 180.
        {"Úhrn vyměřovacích základů, z nichž bylo za zaměstnance odvedeno pojistné ", 215, -885, L,
         10, true, false, kDoMista},
        {"V souladu s ustanovením § 15a, odst. 3 zákona č. 589/1992 Sb., ve znění pozdějších "
         "předpisů, potvrzujeme, že úhrn",
         180, -1030, L, 9, false, false, kDoMista},
        {"vyměřovacích základů zaměstnance na sociální pojištění za kalendářní rok", 180, -1070, L,
         9, false, false, kDoMista},
        {"činí výše uvedenou částku.", 1550, -1070, L, 9, false, false, kDoMista},
        // From the body's bottom-left corner (130, -1340).
        {"Za zaměstnance vyřizuje:", 180, -1160, L, 8, false, false, kDoMista},
        {"Telefon:", 1350, -1160, L, 8, false},
        {"Datum", 547, -1290, C, 8, false},
        {"Razítko a podpis", 1545, -1290, C, 8, false},
        {"pro daný kalendářní rok stanovený podle §15a, odst. 1 zákona č. 589/1992 Sb., ve znění "
         "pozdějších předpisů",
         205, -1410, L, 8, false, false, kDoMista},
    };
}

TEST(RozvrzeniPotvrzeniSPTest, BothCertificatesOfThePage)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.rodne_cislo = QStringLiteral("8551011234");
    h.adresa_cast1 = QStringLiteral("Dlouhá 5");
    h.adresa_cast2 = QStringLiteral("110 00 Praha 1");
    // The identity-document field holds the assignment's text and, on its second line, the
    // variable symbol.
    h.cislo_prukaz = QStringLiteral("OSSZ\n123456\n");
    CAoPotvrzSPRadek r;
    r.soc_kod = QStringLiteral("OSSZ Praha 1");
    r.soc_zak = 240000;
    CAoSestParam param;
    param.obdobiOd = param.obdobiDo = CAoObdobi(12, 2009);

    CBoSestPotvrzSP sestava(77, nullptr, param);
    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::ZaznamenatStranu(sestava, [&](CAoSestStrana& strana) {
            sestava.DrawPotvrzeni(strana, QPoint(0, 30), h, r);
            sestava.DrawPotvrzeni(strana, QPoint(0, -1370), h, r);
        });

    std::vector<Text> tabulka = potvrzeni();
    std::vector<Text> druhe = potvrzeni();
    rozvrzeni_formulare::Posunout(druhe, 0, -1400);
    tabulka.insert(tabulka.end(), druhe.begin(), druhe.end());
    // A text drawn below the form's size has taken the narrow face first.
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka) +
                                rozvrzeni_formulare::MensiBezUzkeho(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // Each text fits the room it has: the declaration's second line before the year's box at
    // 1290, the others before the body's right edge at 1980.
    for (const CAoTistenyText& d : texty) {
        EXPECT_LE(d.inkoust.right(), 1980) << d.text.toStdString();
    }
    // Each caption ends before its box, the row's text with its mark before the amount's cell
    // at 1600.
    const struct
    {
        const char* text;
        int konec;
    } pred[] = {
        {"Název:", 340},
        {"Sídlo:", 340},
        {"IČ:", 340},
        {"Variabilní symbol:", 1470},
        {"Jméno a příjmení:", 430},
        {"Rodné číslo:", 1470},
        {"Trvalý pobyt:", 430},
        {"Za zaměstnance vyřizuje:", 500},
        {"Telefon:", 1470},
        {")", 1600},
    };
    for (const auto& p : pred) {
        for (const CAoTistenyText& d : texty) {
            if (d.text == QString::fromUtf8(p.text) && d.uchyt.x() < 1600) {
                EXPECT_LE(d.inkoust.right(), p.konec) << p.text;
            }
        }
    }
    for (const CAoTistenyText& d : texty) {
        if (d.text.startsWith(QStringLiteral("vyměřovacích základů zaměstnance"))) {
            EXPECT_LE(d.inkoust.right(), 1290);
        }
        // The capped base right-aligned 2 mm inside the row's right edge, in 8 points.
        if (d.text == QStringLiteral("240 000")) {
            EXPECT_NEAR(d.uchyt.x(), 1900, 0.6);
            EXPECT_NEAR(d.body, 8, 0.05);
        }
    }

    // The marked footnotes 1 mm and 4 mm below the body, 3.5 mm in: the mark in 6 points
    // first, then the note in 8 points (narrower or smaller only where it would run out of the
    // body), top-aligned with the line.
    struct Poznamka
    {
        const char* znacka;
        const char* text;
        int y;
    };
    for (const Poznamka& p : {Poznamka{"*", ") Nehodící se škrtněte", -1350},
                              Poznamka{"**",
                                       ") Pokud úhrn vyměřovacích základů v kaledářním roce "
                                       "přesáhne maximální vyměřovací základ, uvede se "
                                       "maximální vyměřovací základ",
                                       -1380}}) {
        for (int posun : {0, -1400}) {
            const CAoTistenyText* znacka = nullptr;
            const CAoTistenyText* text = nullptr;
            for (const CAoTistenyText& d : texty) {
                const bool naRadku = std::abs(d.uchyt.y() + p.y + posun) < 8;
                if (naRadku && d.text == QString::fromUtf8(p.znacka))
                    znacka = &d;
                if (d.text == QString::fromUtf8(p.text) &&
                    std::abs(d.uchyt.y() + p.y + posun) < 0.6)
                    text = &d;
            }
            ASSERT_NE(znacka, nullptr) << p.znacka << " at " << p.y + posun;
            ASSERT_NE(text, nullptr) << p.text << " at " << p.y + posun;
            EXPECT_NEAR(znacka->uchyt.x(), 165, 0.6);
            EXPECT_NEAR(znacka->body, 6, 0.05);
            EXPECT_GT(text->uchyt.x(), znacka->uchyt.x());
            EXPECT_FALSE(text->tucne);
            if (rozvrzeni_formulare::uzkyFont(*text)) {
                EXPECT_LE(text->body, 8.05) << p.text;
            } else {
                EXPECT_NEAR(text->body, 8, 0.05) << p.text;
            }
            EXPECT_LE(text->inkoust.right(), 1980) << p.text;
        }
    }
}

} // namespace
