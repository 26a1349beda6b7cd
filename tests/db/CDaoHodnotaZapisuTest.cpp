// A row's values appended in room counted first keep their order, their kinds and their values
// whether the count was short (the room grows, also more than once, after values the row held
// before) or long (the room not taken is given back).

#include "db/CDaoHodnotaZapisu.h"

#include <QString>
#include <QVariant>
#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The values appended, in their order: the kind and the value each was appended as.
struct Pridana
{
    CDaoHodnotaZapisu::Druh druh;
    qint32 cele = 0;
    double realne = 0;
    QString text;
    qlonglong jakoPrisla = 0;
};

std::vector<Pridana> pridat(CDaoPridavaniHodnot& pridavani, int pocet)
{
    std::vector<Pridana> pridane;
    for (int i = 0; i < pocet; ++i) {
        switch (i % 5) {
        case 0:
            pridavani(qint32(1000 + i));
            pridane.push_back({CDaoHodnotaZapisu::Druh::Cele, 1000 + i, 0, {}, 0});
            break;
        case 1:
            pridavani(0.5 + i);
            pridane.push_back({CDaoHodnotaZapisu::Druh::Realne, 0, 0.5 + i, {}, 0});
            break;
        case 2: {
            // Long enough to own its characters, so that a move of the room must keep them.
            const QString text = QStringLiteral("text number %1 of the row").arg(i);
            pridavani(text);
            pridane.push_back({CDaoHodnotaZapisu::Druh::Text, 0, 0, text, 0});
            break;
        }
        case 3:
            pridavani(QVariant(qlonglong(5'000'000'000LL + i)));
            pridane.push_back({CDaoHodnotaZapisu::Druh::JakoPrisla, 0, 0, {}, 5'000'000'000LL + i});
            break;
        default:
            pridavani();
            pridane.push_back({CDaoHodnotaZapisu::Druh::Null, 0, 0, {}, 0});
            break;
        }
    }
    return pridane;
}

void ocekavat(const CDaoRadekZapisu& radek, std::size_t od, const std::vector<Pridana>& pridane)
{
    ASSERT_EQ(radek.size(), od + pridane.size());
    for (std::size_t i = 0; i < pridane.size(); ++i) {
        SCOPED_TRACE(i);
        const CDaoHodnotaZapisu& hodnota = radek[od + i];
        const Pridana& ocekavana = pridane[i];
        ASSERT_EQ(hodnota.GetDruh(), ocekavana.druh);
        switch (ocekavana.druh) {
        case CDaoHodnotaZapisu::Druh::Cele:
            EXPECT_EQ(*hodnota.Cele(), ocekavana.cele);
            break;
        case CDaoHodnotaZapisu::Druh::Realne:
            EXPECT_EQ(*hodnota.Realne(), ocekavana.realne);
            break;
        case CDaoHodnotaZapisu::Druh::Text:
            EXPECT_EQ(*hodnota.Text(), ocekavana.text);
            break;
        case CDaoHodnotaZapisu::Druh::JakoPrisla:
            EXPECT_EQ(hodnota.JakoPrisla()->toLongLong(), ocekavana.jakoPrisla);
            break;
        default:
            EXPECT_TRUE(hodnota.IsNull());
            break;
        }
    }
}

TEST(HodnotaZapisuTest, ValuesAppendedPastOrShortOfTheirCountedRoomAreTheRowsInTheirOrder)
{
    struct Pripad
    {
        const char* nazev;
        std::size_t mistoPro; // the count the room is made for
        int pridat;           // the values appended
    };
    // By hand: no room and 3 values; room for 2 and 30 (the room grows three times: 8, 16,
    // 32 places); room for 40 and 3 (37 given back); the exact count.
    const Pripad pripady[] = {
        {"no room", 0, 3},
        {"room for two of thirty", 2, 30},
        {"room for forty of three", 40, 3},
        {"room for each", 12, 12},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        // A row already holding two values, as a batch's list holds the rows before.
        CDaoRadekZapisu drive;
        drive.emplace_back(qint32(7));
        drive.emplace_back(QStringLiteral("the row before, long enough to own its text"));
        CDaoPridavaniHodnot pridavani(std::move(drive), pripad.mistoPro);
        const std::vector<Pridana> pridane = pridat(pridavani, pripad.pridat);
        EXPECT_EQ(pridavani.Pocet(), std::size_t(2 + pripad.pridat));
        const CDaoRadekZapisu radek = pridavani.Vzit();
        ASSERT_EQ(radek.size(), std::size_t(2 + pripad.pridat));
        EXPECT_EQ(*radek[0].Cele(), 7);
        EXPECT_EQ(*radek[1].Text(), QStringLiteral("the row before, long enough to own its text"));
        ocekavat(radek, 2, pridane);
    }
}

} // namespace
