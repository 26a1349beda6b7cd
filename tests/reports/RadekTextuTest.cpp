#include "reports/RadekTextu.h"

#include <QString>
#include <gtest/gtest.h>

TEST(RadekTextuTest, ALineGrownPieceByPieceKeepsEveryPieceAndStartsAgainInItsRoom)
{
    RadekTextu radek;
    EXPECT_TRUE(radek.isEmpty());
    EXPECT_TRUE(radek.Text().isEmpty());
    radek.Pripojit(QStringView());
    EXPECT_EQ(radek.size(), 0);
    // Pieces of 0 to 39 characters, written through the room handed out, past the first room
    // many times; the same text made by QString's own appends.
    QString ocekavany;
    for (int n = 0; n < 40; ++n) {
        const QString kus(n, QChar(u'a' + n % 26));
        if (n % 2 == 0) {
            char16_t* kam = radek.Pridat(n);
            for (const QChar znak : kus)
                *kam++ = znak.unicode();
        } else {
            radek.Pripojit(kus);
        }
        ocekavany += kus;
        ASSERT_EQ(radek.Text(), ocekavany) << n;
    }
    EXPECT_EQ(radek.size(), 780);
    EXPECT_EQ(radek[779], u'n');
    // A text in the room, and none outside it.
    const char16_t* const zacatek = radek.Text().utf16();
    EXPECT_TRUE(radek.VMiste(zacatek));
    EXPECT_TRUE(radek.VMiste(zacatek + 779));
    EXPECT_FALSE(radek.VMiste(zacatek - 1));
    EXPECT_FALSE(radek.VMiste(ocekavany.utf16()));

    // Cut, not lengthened by a longer cut; started again in the same room.
    radek.Zkratit(1000);
    EXPECT_EQ(radek.size(), 780);
    radek.Zkratit(3);
    EXPECT_EQ(radek.Text(), u"bcc");
    // The room kept past the line's end.
    EXPECT_TRUE(radek.VMiste(zacatek + 700));
    radek.Znovu(u"|");
    radek.Pripojit(u"xy");
    EXPECT_EQ(radek.Text(), u"|xy");
    EXPECT_EQ(radek.Text().utf16(), zacatek);
    radek.Zkratit(0);
    EXPECT_TRUE(radek.isEmpty());
}

// Runs of 0 to 40 characters filled and copied in the middle of a line: each road (one by one,
// four, eight and more at a time, the library's copy) writes exactly its characters and none
// beside them.
TEST(RadekTextuTest, AFillOrCopyOfAnyLengthWritesItsCharactersAndNoneBeside)
{
    QString zdroj;
    for (int i = 0; i < 40; ++i)
        zdroj += QChar(u'A' + i);
    for (qsizetype n = 0; n <= 40; ++n) {
        QString radek(50, u'.');
        char16_t* const kam = reinterpret_cast<char16_t*>(radek.data()) + 5;
        VyplnitZnaky(kam, n, u'-');
        EXPECT_EQ(radek, QString(5, u'.') + QString(n, u'-') + QString(45 - n, u'.')) << n;
        radek.fill(u'.');
        KopirovatZnaky(kam, QStringView(zdroj).utf16(), n);
        EXPECT_EQ(radek, QString(5, u'.') + zdroj.left(n) + QString(45 - n, u'.')) << n;
    }
    // No characters from no address.
    char16_t znak = u'x';
    KopirovatZnaky(&znak, nullptr, 0);
    VyplnitZnaky(&znak, -3, u'-');
    EXPECT_EQ(znak, u'x');
}
