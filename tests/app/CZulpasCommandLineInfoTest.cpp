/*
 * Parses lists of command-line arguments and compares the user, data name, document name and
 * unknown flags that come out. Every case uses a new info object, so nothing carries over.
 */
#include "app/CZulpasCommandLineInfo.h"

#include <gtest/gtest.h>

TEST(CZulpasCommandLineInfoTest, ParsesFlagsAndDefaults)
{
    struct Case
    {
        QStringList arguments;
        QString user, data, document;
    };
    // Flag names match in any letter case after either / or -. The first plain word becomes the
    // document.
    const Case cases[] = {
        {{}, "", "DATA_DEMO", "ZULPAS"},
        {{"/user", "novak", "/data", "FIRMA1", "MZDY"}, "novak", "FIRMA1", "MZDY"},
        {{"-DATA", "FIRMA2", "-User", "admin"}, "admin", "FIRMA2", "ZULPAS"},
        {{"DOC1", "DOC2"}, "", "DATA_DEMO", "DOC1"},
        {{"/data"}, "", "DATA_DEMO", "ZULPAS"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.arguments.join(u' ').toStdString());
        CZulpasCommandLineInfo info;
        info.ParseArguments(item.arguments);
        EXPECT_EQ(info.m_strUser, item.user);
        EXPECT_EQ(info.m_strData, item.data);
        EXPECT_EQ(info.m_strFileName, item.document);
    }
}

TEST(CZulpasCommandLineInfoTest, UnknownFlagsAreKept)
{
    CZulpasCommandLineInfo info;
    info.ParseArguments({"/nologo", "DOC"});
    // The flag is stored without its slash.
    EXPECT_EQ(info.m_unknownFlags, QStringList{"nologo"});
    EXPECT_EQ(info.m_strFileName, QStringLiteral("DOC"));
}
