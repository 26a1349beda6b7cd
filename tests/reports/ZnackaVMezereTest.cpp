// Fitting a caption to its room on the print device, and the layout check's reading of it: the
// form's size, the narrow face in that size where the ordinary one is too wide, and a point
// smaller only where even that is; never more unless the form gives a smaller least size.

#include "reports/ZnackaVMezere.h"

#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "support/RozvrzeniFormulare.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

using rozvrzeni_formulare::Text;
using namespace rozvrzeni_formulare::zkratky;

const QString kPopisek =
    QStringLiteral("Skutečně sražená záloha na daň z příjmů uvedených na ř. 4");

constexpr quint16 kText8 = 8;
constexpr quint16 kUzky8 = 0x4008;
constexpr quint16 kUzky7 = 0x4007;
constexpr quint16 kUzky6 = 0x4006;

// The font FontDoMista picks for the caption in each room, a room given as the caption's width
// in a font on the device plus `pridat` dots (a text is kept whole while narrower than its room).
TEST(ZnackaVMezereTest, ACaptionTakesTheNarrowFaceThenAPointSmallerAndNoMore)
{
    const struct
    {
        const char* co;
        quint16 mira;
        int pridat;
        int nejmensi;
        quint16 ocekavany;
    } pripady[] = {
        {"ordinary face fits", kText8, 2, 0, kText8},
        {"ordinary face a dot too wide", kText8, 1, 0, kUzky8},
        {"narrow face fits", kUzky8, 2, 0, kUzky8},
        {"narrow face a dot too wide", kUzky8, 1, 0, kUzky7},
        {"not even a point smaller fits", kUzky6, 2, 0, kUzky7},
        {"a form that gives a smaller least size", kUzky6, 2, 5, kUzky6},
    };
    rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(p.co);
            const int misto = SirkaTextu(&device, p.mira, kPopisek) + p.pridat;
            EXPECT_EQ(FontDoMista(&device, kText8, {kPopisek}, misto, p.nejmensi), p.ocekavany);
        }
    });
}

// The layout check accepts a caption fitted to its room in the form's size, in the narrow face
// in that size, or narrow a point smaller, and nothing else; given the room, the narrow face
// only where the ordinary one does not fit it and the smaller size only where the narrow face
// in the form's size does not.
TEST(ZnackaVMezereTest, TheLayoutCheckAcceptsAPointSmallerOnlyWhereTheRoomNeedsIt)
{
    const std::vector<CAoTistenyText> texty = rozvrzeni_formulare::Zaznamenat([](auto& device) {
        CAoSestStrana strana;
        const quint16 fonty[] = {kText8, kUzky8, kUzky7, kUzky6, 7};
        for (int i = 0; i < 5; ++i) {
            strana.SetFont(fonty[i]);
            strana.TextLeft(100, -100 - 100 * i, kPopisek);
        }
        strana.Print({}, device);
    });
    const QByteArray popisek = kPopisek.toUtf8();
    int sirka8 = 0;
    int uzka8 = 0;
    rozvrzeni_formulare::Zaznamenat([&](CAoSestavyPrint& device) {
        sirka8 = SirkaTextu(&device, kText8, kPopisek);
        uzka8 = SirkaTextu(&device, kUzky8, kPopisek);
    });
    const struct
    {
        const char* co;
        int y;
        int misto;
        bool prijat;
    } pripady[] = {
        {"the form's size", -100, 0, true},
        {"the narrow face", -200, 0, true},
        {"narrow, a point smaller", -300, 0, true},
        {"narrow, two points smaller", -400, 0, false},
        {"a point smaller in the ordinary face", -500, 0, false},
        {"narrow where the ordinary face fits", -200, sirka8 + 2, false},
        {"narrow where the ordinary face does not fit", -200, sirka8, true},
        {"a point smaller where the narrow face fits", -300, uzka8 + 2, false},
        {"a point smaller where the narrow face does not fit", -300, uzka8, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const std::vector<Text> tabulka = {
            {popisek.constData(), 100, p.y, L, 8, false, false, kDoMista, p.misto}};
        const QStringList rozdily = rozvrzeni_formulare::Rozdily(texty, tabulka);
        EXPECT_EQ(rozdily.isEmpty(), p.prijat) << rozdily.join(u'\n').toStdString();
    }
}

} // namespace
