/*
 * Checks that ThrowZulpasException throws a CZulpasException carrying message 100, and that a
 * default one has neither number nor text.
 */
#include "common/CZulpasException.h"

#include <gtest/gtest.h>

TEST(CZulpasExceptionTest, ThrowsTheStaticInstanceWithMessage100)
{
    try {
        ThrowZulpasException();
        FAIL() << "ThrowZulpasException returned";
    } catch (const CZulpasException& exception) {
        EXPECT_EQ(exception.GetMessageId(), 100);
        // A static instance must not be deleted by whoever catches it.
        EXPECT_FALSE(exception.IsAutoDelete());
        EXPECT_EQ(exception.GetErrorMessage(),
                  QStringLiteral("Chyba aplikace Zulpas <bad constructor>!"));
        EXPECT_STREQ(CZulpasException::GetRuntimeClassName(), "CZulpasException");
    }
    const CZulpasException empty;
    EXPECT_EQ(empty.GetMessageId(), 0);
    EXPECT_TRUE(empty.GetErrorMessage().isEmpty());
}
