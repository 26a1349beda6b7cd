// The places of a separator in a line found in one pass, eight characters at a time where the
// machine can: the same places a character-by-character search finds, wherever the separators
// fall in the blocks of eight and in the last few characters.

#include "common/HledaniZnaku.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The first `pocet` places of the line feed, the length for each one past the last, one
// character at a time.
std::vector<qsizetype> mistaPoZnaku(const QString& text, int pocet)
{
    std::vector<qsizetype> mista;
    for (qsizetype i = 0; i < text.size() && int(mista.size()) < pocet; ++i)
        if (text[i] == u'\n')
            mista.push_back(i);
    while (int(mista.size()) < pocet)
        mista.push_back(text.size());
    return mista;
}

void porovnat(const QString& text, int pocet)
{
    std::vector<qsizetype> mista(std::size_t(pocet), -1);
    NajitZnaky(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), u'\n', mista.data(),
               pocet);
    EXPECT_EQ(mista, mistaPoZnaku(text, pocet)) << text.toStdString() << " / " << pocet;
}

} // namespace

TEST(HledaniZnakuTest, ThePlacesOfALineFeedAreThoseOfASearchCharacterByCharacter)
{
    // Lines of up to 20 characters with no line feed, one, two anywhere or only line feeds;
    // the other characters also ones whose lower or upper byte is that of the line feed.
    for (const char16_t jiny : {u'x', u'\u010A', u'\u0A0A', u'\u0A00'}) {
        for (qsizetype delka = 0; delka <= 20; ++delka) {
            std::vector<QString> texty{QString(delka, QChar(jiny)), QString(delka, u'\n')};
            for (qsizetype a = 0; a < delka; ++a) {
                for (qsizetype b = a; b < delka; ++b) {
                    QString text(delka, QChar(jiny));
                    text[a] = u'\n';
                    text[b] = u'\n';
                    texty.push_back(text);
                }
            }
            for (const QString& text : texty)
                for (int pocet = 1; pocet <= 5; ++pocet)
                    porovnat(text, pocet);
        }
    }
}
