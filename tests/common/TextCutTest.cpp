/*
 * Checks that cutting and counting text go by characters and not by UTF-16 units, so a surrogate
 * pair is kept or dropped as a whole.
 */
#include "common/TextUtils.h"

#include <gtest/gtest.h>

namespace {

// U+1F600, one character in two UTF-16 units.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

} // namespace

TEST(TextCutTest, WidthsCountCharactersAndNeverSplitASurrogatePair)
{
    struct Case
    {
        QString text;
        qsizetype width;
        QString cut;
    };
    // The width is in characters: ab and the emoji take four units but fit a width of 3, and at
    // width 2 the whole pair goes.
    const Case cases[] = {
        {QStringLiteral("Novák"), 10, QStringLiteral("Novák")},
        {QStringLiteral("Novák"), 3, QStringLiteral("Nov")},
        {QStringLiteral("ab") + kEmoji, 3, QStringLiteral("ab") + kEmoji},
        {QStringLiteral("ab") + kEmoji + u'c', 3, QStringLiteral("ab") + kEmoji},
        {QStringLiteral("ab") + kEmoji, 2, QStringLiteral("ab")},
        {kEmoji + kEmoji, 1, kEmoji},
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.width));
        EXPECT_EQ(CutToWidth(c.text, c.width), c.cut);
    }
    EXPECT_EQ(CountZnaky(QString(QStringLiteral("ab") + kEmoji)), 3);
    // A surname of 34 letters and an emoji is 35 characters: cut at 35 it stays whole.
    const QString surname = QString(34, u'X') + kEmoji + u'Y';
    EXPECT_EQ(CutToWidth(surname, 35), QString(34, u'X') + kEmoji);
    // The kept text has 36 units; a cut after 35 units would end in half a pair.
    EXPECT_FALSE(CutToWidth(surname, 35).back().isHighSurrogate());
}
