#include "platform/Utf8Zakladni.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What a reading wrote into a room of `vstup.size()` units (and the spare ones where it has
// them) filled with a mark beforehand: its text, whether it declined, and whether it wrote a
// unit past the room it may take.
struct Precteno
{
    bool odmitnuto = false;
    QString text;
    bool zaMistem = false;
};

constexpr char16_t kZnacka = 0xA5A5;
// Room checked past the room a reading may take.
constexpr int kHlidano = 24;

template <class Cteni> Precteno precist(const QByteArray& vstup, int rezerva, Cteni cteni)
{
    // The bytes in a block of their own, so that a read past them is one a checker can see.
    std::vector<char> bajty(vstup.begin(), vstup.end());
    std::vector<char16_t> misto(std::size_t(vstup.size() + rezerva + kHlidano), kZnacka);
    const char16_t* const konec =
        cteni(misto.data(), QByteArrayView(bajty.data(), qsizetype(bajty.size())));
    Precteno p;
    p.odmitnuto = konec == nullptr;
    if (konec)
        p.text = QString::fromUtf16(misto.data(), konec - misto.data());
    for (std::size_t i = std::size_t(vstup.size() + rezerva); i < misto.size(); ++i)
        p.zaMistem = p.zaMistem || misto[i] != kZnacka;
    return p;
}

// Both readings of the bytes: the plain one within a unit a byte, the one with spare room
// within that and kRezervaUtf8 more.
void ocekavat(const QByteArray& vstup, bool odmitnuto)
{
    SCOPED_TRACE(vstup.toHex(' ').toStdString());
    const Precteno prosty = precist(vstup, 0, platform::Utf8ZakladniDo);
    const Precteno sRezervou =
        precist(vstup, platform::kRezervaUtf8, platform::Utf8ZakladniDoSRezervou);
    for (const Precteno* p : {&prosty, &sRezervou}) {
        EXPECT_EQ(p->odmitnuto, odmitnuto);
        if (!odmitnuto) {
            EXPECT_EQ(p->text, QString::fromUtf8(vstup));
        }
        EXPECT_FALSE(p->zaMistem);
    }
}

// A text of `delka` bytes of ASCII (digits and letters that change from place to place) with
// `vlozeno` put in at `misto`.
QByteArray textS(int delka, int misto, const QByteArray& vlozeno)
{
    QByteArray text;
    for (int i = 0; i < delka; ++i)
        text.append(char('0' + (i * 7) % 43));
    text.insert(misto, vlozeno);
    return text;
}

} // namespace

// Each form the readings take, at every place of texts shorter and longer than the sixteen
// bytes read at once (so that it lies in a whole block, across the end of one, in the last
// bytes of a long text or in a short one), alone and several together, reads as Qt reads it.
TEST(Utf8ZakladniTest, EveryFormItTakesAtEveryPlaceReadsAsQtReadsIt)
{
    const QByteArray formy[] = {
        "\xC5\x99",             // ř, two bytes
        "\xC2\x80",             // the first of two bytes
        "\xDF\xBF",             // the last of two bytes
        "\xE2\x82\xAC",         // €, three bytes
        "\xE0\xA0\x80",         // the first of three bytes
        "\xEF\xB7\x8F",         // the last before U+FDD0
        "\xC3\xA9\xC4\x8D",     // é č, one after the other
        "\xC3\xAD\x61\xC4\x8D", // í a č, one byte between
        "\xC5\xBE\xE2\x80\x93", // ž –, two bytes then three
    };
    for (const QByteArray& forma : formy) {
        for (int delka = 0; delka <= 40; ++delka) {
            for (int misto = 0; misto <= delka; ++misto)
                ocekavat(textS(delka, misto, forma), false);
        }
    }
    // Texts of letters of two bytes alone, of every length.
    for (int pocet = 1; pocet <= 24; ++pocet)
        ocekavat(QByteArray("\xC5\xA1").repeated(pocet), false);
    ocekavat(QByteArray(), false);
}

// Anything else is declined, wherever it lies, for Qt's reading to read: a form of four bytes,
// a byte that continues a form without one, overlong forms, a form cut short by an ASCII byte
// or by the end, a half of a surrogate pair, and U+FDD0 and above.
TEST(Utf8ZakladniTest, AnyOtherFormIsDeclinedWhereverItLies)
{
    const QByteArray formy[] = {
        "\xF0\x9F\x98\x80", // four bytes
        "\x80",             // a continuation alone
        "\xBF",
        "\xC0\x80", // overlong forms
        "\xC1\xBF",
        "\xE0\x80\x80",
        "\xE0\x9F\xBF",
        "\xC5\x41", // a lead before ASCII
        "\xE2\x82\x41",
        "\xED\xA0\x80", // surrogate halves
        "\xED\xBF\xBF",
        "\xEF\xB7\x90", // U+FDD0
        "\xEF\xBB\xBF", // the byte-order mark
        "\xEF\xBF\xBD", // the replacement character
        "\xFF",
    };
    for (const QByteArray& forma : formy) {
        for (int delka = 0; delka <= 36; ++delka) {
            for (int misto = 0; misto <= delka; ++misto)
                ocekavat(textS(delka, misto, forma), true);
        }
    }
    // Forms cut short by the end.
    for (int delka = 0; delka <= 36; ++delka) {
        ocekavat(textS(delka, delka, "\xC5"), true);
        ocekavat(textS(delka, delka, "\xE2\x82"), true);
        ocekavat(textS(delka, delka, "\xE2"), true);
    }
}
