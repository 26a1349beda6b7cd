// A statement's key must tell apart every two texts that differ, whether their heads were
// numbered or not, and find a statement again by the same head and rest.

#include "db/CDaoSqlKey.h"

#include "db/CDaoSqlText.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

CDaoSqlText withHead(const char* head, quint64 id, const char* rest)
{
    CDaoSqlText statement(QString::fromLatin1(head), id);
    statement += rest;
    return statement;
}

} // namespace

TEST(CDaoSqlKeyTest, KeysAreEqualOnlyForTheSameText)
{
    const quint64 a = CDaoSqlText::NewHeadId();
    const quint64 b = CDaoSqlText::NewHeadId();
    ASSERT_NE(a, b);
    ASSERT_NE(a, 0u);
    const struct
    {
        const char* what;
        CDaoSqlText first;
        CDaoSqlText second;
        bool equal;
    } cases[] = {
        {"one head, one rest", withHead("SELECT [id] FROM [T]", a, " WHERE [id]=?"),
         withHead("SELECT [id] FROM [T]", a, " WHERE [id]=?"), true},
        {"one head, another rest", withHead("SELECT [id] FROM [T]", a, " WHERE [id]=?"),
         withHead("SELECT [id] FROM [T]", a, " WHERE [kod]=?"), false},
        {"the rest longer by a blank", withHead("SELECT [id] FROM [T]", a, ""),
         withHead("SELECT [id] FROM [T]", a, " "), false},
        // Two heads are told apart by their numbers, whatever rest follows them.
        {"two heads, one rest", withHead("SELECT [id] FROM [T]", a, " WHERE [id]=?"),
         withHead("SELECT [kod] FROM [T]", b, " WHERE [id]=?"), false},
        {"a head and none", withHead("SELECT [id] FROM [T]", a, ""),
         CDaoSqlText("SELECT [id] FROM [T]"), false},
        {"no heads, one text", CDaoSqlText("SELECT 1"), CDaoSqlText("SELECT 1"), true},
        {"no heads, two texts", CDaoSqlText("SELECT 1"), CDaoSqlText("SELECT 2"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CDaoSqlKey(c.first) == CDaoSqlKey(c.second), c.equal);
        if (c.equal) {
            EXPECT_EQ(CDaoSqlKey::Hash{}(CDaoSqlKey(c.first)),
                      CDaoSqlKey::Hash{}(CDaoSqlKey(c.second)));
        }
    }
}

// A numbered head changed in place is no longer the head its number stands for: the
// statement is then told by its whole text, never taken for the unchanged one.
TEST(CDaoSqlKeyTest, AChangedHeadLosesItsNumber)
{
    const quint64 id = CDaoSqlText::NewHeadId();
    const CDaoSqlText original = withHead("SELECT [id] FROM [T]", id, " WHERE [id]=?");
    CDaoSqlText changed = withHead("SELECT [id] FROM [T]", id, "");
    changed.text().replace(QStringLiteral("[id]"), QStringLiteral("[kod]"));
    changed += " WHERE [id]=?";
    EXPECT_EQ(changed.text(), QStringLiteral("SELECT [kod] FROM [T] WHERE [id]=?"));
    EXPECT_EQ(changed.headId(), 0u);
    EXPECT_FALSE(CDaoSqlKey(changed) == CDaoSqlKey(original));
    EXPECT_TRUE(CDaoSqlKey(changed) == CDaoSqlKey(changed.text()));

    CDaoSqlText cleared = original;
    cleared.clear();
    cleared += "SELECT [id] FROM [T] WHERE [id]=?";
    EXPECT_EQ(cleared.headId(), 0u);
    EXPECT_TRUE(CDaoSqlKey(cleared) == CDaoSqlKey(original.text()));
}

// A statement whose hash was kept is found as the same text composed afresh, its copies too;
// a change of the text after the hash was kept makes the key of the changed text.
TEST(CDaoSqlKeyTest, AKeptHashGoesWithCopiesAndAChangedTextForgetsIt)
{
    const quint64 id = CDaoSqlText::NewHeadId();
    CDaoSqlText kept = withHead("SELECT [id] FROM [T]", id, " WHERE [id]=?");
    CDaoSqlKey::Keep(kept);
    CDaoSqlText copy = kept;
    copy.bindValue(7);
    const CDaoSqlText fresh = withHead("SELECT [id] FROM [T]", id, " WHERE [id]=?");
    EXPECT_TRUE(CDaoSqlKey(copy) == CDaoSqlKey(fresh));
    EXPECT_EQ(CDaoSqlKey::Hash{}(CDaoSqlKey(copy)), CDaoSqlKey::Hash{}(CDaoSqlKey(fresh)));

    const CDaoSqlText longer = withHead("SELECT [id] FROM [T]", id, " WHERE [id]=? AND [kod]=?");
    const struct
    {
        const char* what;
        void (*change)(CDaoSqlText&);
        CDaoSqlText expected;
    } cases[] = {
        {"appended text", [](CDaoSqlText& s) { s += " AND [kod]=?"; }, longer},
        {"appended value",
         [](CDaoSqlText& s) {
             s += " AND [kod]=";
             s.appendValue(1);
         },
         longer},
        {"changed in place", [](CDaoSqlText& s) { s.text() = QStringLiteral("SELECT 1"); },
         CDaoSqlText("SELECT 1")},
        {"cleared and written again",
         [](CDaoSqlText& s) {
             s.clear();
             s += "SELECT 1";
         },
         CDaoSqlText("SELECT 1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDaoSqlText changed = kept;
        c.change(changed);
        EXPECT_TRUE(CDaoSqlKey(changed) == CDaoSqlKey(c.expected));
        EXPECT_EQ(CDaoSqlKey::Hash{}(CDaoSqlKey(changed)),
                  CDaoSqlKey::Hash{}(CDaoSqlKey(c.expected)));
    }
}
