// The employer's certificate for the health insurer against its layout: every caption, the
// values of an employee with one insurer, the sections, the note and the declaration, where
// and in which font the print device draws them.

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestPotvrzPojisteni.h"
#include "support/RozvrzeniFormulare.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

// The employer's certificate for the health insurer of an employee with one insurer: the
// captions of its boxes 2 mm below their tops and left of them by their distances (16, 25 and
// 40 mm), the values 2 mm inside and 1.5 mm below the tops, the sections' captions in 12 points
// bold (narrower or smaller only where they would run into their boxes at x 950), the rows'
// labels and texts in 10 points bold, the note and the declaration in 9 points and the
// captions under the date and signature boxes, every position on the sheet (the body from
// (130, -260)).
TEST(RozvrzeniPotvrzeniZPTest, TheSheet)
{
    CAoPotvrzHlav h;
    h.uplne_jmeno = QStringLiteral("Eva Nováková");
    h.rodne_cislo = QStringLiteral("8551011234");
    CAoPotvrzZPRadek r;
    r.zdravA_kod = QStringLiteral("Všeobecná zdravotní pojišťovna; Praha");
    r.zdravA_zak = 240000;
    r.zdravA_poj = 32400;
    CAoSestParam param;
    param.obdobiOd = param.obdobiDo = CAoObdobi(12, 2009);

    const std::vector<CAoTistenyText> texty =
        rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
            CBoSestPotvrzZP sestava(78, nullptr, param);
            sestava.SetPrint(&device);
            CAoSestStrana strana;
            sestava.DrawList(strana, h, r);
            strana.Print({}, device);
            sestava.SetPrint(nullptr);
        });

    const std::vector<Text> tabulka = {
        {"POTVRZENÍ ZAMĚSTNAVATELE", 1055, -120, C, 20, true},
        {"Název:", 180, -320, L, 8, false},
        {"Sídlo:", 180, -400, L, 8, false},
        {"IČ:", 180, -480, L, 8, false},
        {"Telefon:", 180, -560, L, 8, false},
        {"Potvrzení se vydává pro:", 180, -660, L, 12, true},
        {"Jméno a příjmení:", 180, -800, L, 8, false},
        {"Eva Nováková", 450, -795, L, 8, false},
        {"Rodné číslo (číslo pojištěnce):", 180, -880, L, 8, false, false, kDoMista},
        {"8551011234", 600, -875, L, 8, false},
        {"A) Kód a název zdravotní pojišťovny:", 180, -985, L, 12, true, false, kDoMista},
        {"Všeobecná zdravotní pojišťovna; Praha", 970, -995, L, 8, false},
        // Rows 15 mm high from -1100: the label centred in its field of 5 mm from 215.
        {"A1", 240, -1150, C, 10, true},
        {"Úhrn vyměřovacích základů, z nichž bylo za zaměstnance odvedeno této", 310, -1125, L, 10,
         true},
        {"zdravotní pojišťovně pojistné", 310, -1175, L, 10, true},
        {"A2", 240, -1300, C, 10, true},
        {"Úhrn pojistného odvedeného zaměstnavatelem za zaměstnance této", 310, -1275, L, 10, true},
        {"Následující údaje vyplní zaměstnavatel v případě, že zaměstnanec změnil v kalendářním "
         "roce, za který potvrzení vydává,",
         180, -1500, L, 9, false, false, kDoMista},
        {"zdravotní pojišťovnu - pod písmenem B se uvede zdravotní pojišťovna, ke které se "
         "zaměstnanec v průběhu roku přihlásil.",
         180, -1535, L, 9, false, false, kDoMista},
        {"B) Kód a název zdravotní pojišťovny:", 180, -1685, L, 12, true, false, kDoMista},
        {"B1", 240, -1850, C, 10, true},
        {"B2", 240, -2000, C, 10, true},
        {"V souladu s ustanovením § 3, odst. 18 zákona č. 592/1992 Sb., ve znění pozdějších "
         "předpisů, potvrzujeme, že vyměřovací",
         180, -2200, L, 9, false, false, kDoMista},
        {"základy a pojistné na zdravotní pojištění zaplacené zaměstnancem za kalendářní rok", 180,
         -2240, L, 9, false, false, kDoMista},
        {"činí výše uvedené částky.", 1550, -2240, L, 9, false, false, kDoMista},
        {"Datum:", 547, -2770, C, 8, false},
        {"Razítko a podpis", 1537, -2770, C, 8, false},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    // A text drawn below the form's size has taken the narrow face first.
    for (const Text& r : tabulka) {
        for (const CAoTistenyText& t : texty) {
            if (t.text == QString::fromUtf8(r.text) && t.body < r.body - 0.05) {
                EXPECT_TRUE(rozvrzeni_formulare::uzkyFont(t))
                    << r.text << " in " << t.body << " pt of " << t.rodina.toStdString();
            }
        }
    }

    // The amounts right-aligned 2 mm inside the rows' right edge (1920), in 8 points; the
    // sections' captions end before their boxes, the declaration's second line before the
    // year's box at 1390.
    const auto najit = [&texty](const QString& text) -> const CAoTistenyText* {
        for (const CAoTistenyText& t : texty)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    for (const char* castka : {"240 000", "32 400"}) {
        const CAoTistenyText* t = najit(QString::fromUtf8(castka));
        ASSERT_NE(t, nullptr) << castka;
        EXPECT_NEAR(t->uchyt.x(), 1900, 0.6) << castka;
        EXPECT_NEAR(t->body, 8, 0.05) << castka;
    }
    for (const char* text :
         {"A) Kód a název zdravotní pojišťovny:", "B) Kód a název zdravotní pojišťovny:"}) {
        const CAoTistenyText* t = najit(QString::fromUtf8(text));
        ASSERT_NE(t, nullptr) << text;
        EXPECT_LE(t->inkoust.right(), 950) << text;
    }
    // The insured person's caption ends before its box at 580.
    const CAoTistenyText* pojistenec = najit(QStringLiteral("Rodné číslo (číslo pojištěnce):"));
    ASSERT_NE(pojistenec, nullptr);
    EXPECT_LE(pojistenec->inkoust.right(), 580);
    const CAoTistenyText* druhy = najit(QStringLiteral(
        "základy a pojistné na zdravotní pojištění zaplacené zaměstnancem za kalendářní rok"));
    ASSERT_NE(druhy, nullptr);
    EXPECT_LE(druhy->inkoust.right(), 1390);
}

} // namespace
