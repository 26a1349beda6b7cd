// A document written as it is built gives the bytes of the same document built as a tree, in
// UTF-8 and in the Windows code page with character references, across the pieces it encodes
// the text in; what would need the tree is refused.

#include "common/CAoXMLStream.h"

#include "common/CAoXMLError.h"
#include "common/CAoXMLLibrary.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Elements in and out of several levels, attributes in their order (one set twice keeps its
// place), the characters that are escaped, an empty element, an element holding an empty text,
// text after the children of an element, and enough items that the written text is encoded in
// several pieces.
void sestavitDokument(CAoXMLLibrary& xml)
{
    const CAoXMLNodePtr root = xml.AddElement(QStringLiteral("davka"), {});
    xml.SetAttribute(QStringLiteral("verze"), QStringLiteral("1"), root, false, true);
    xml.SetAttribute(QStringLiteral("xmlns:x"), QStringLiteral("urn:x"), root, false, true);
    xml.SetAttribute(QStringLiteral("verze"), QStringLiteral("  2.0  "), root, true, true);
    xml.AddTextNode(QStringLiteral("\n"), root);
    const CAoXMLNodePtr firma = xml.AddElement(QStringLiteral("firma"), root);
    xml.SetAttribute(QStringLiteral("nazev"), QStringLiteral("A & B \"Ó\" <s.r.o.>\tx\ny"), firma,
                     false, false);
    const CAoXMLNodePtr adresa = xml.AddElement(QStringLiteral("adresa"), firma);
    xml.AddTextNode(QStringLiteral("Žluťoučký kůň < 5 & > 3, 中"), adresa);
    xml.AddElement(QStringLiteral("prazdny"), adresa);
    xml.AddTextNode(QString(), xml.AddElement(QStringLiteral("bez-textu"), firma));
    xml.AddTextNode(QStringLiteral("\n"), firma);
    xml.AddTextNode(QStringLiteral("\n"), root);
    for (int i = 0; i < 5000; ++i) {
        const CAoXMLNodePtr polozka = xml.AddElement(QStringLiteral("x:polozka"), root);
        xml.SetAttribute(QStringLiteral("index"), QString::number(i), polozka, false, true);
        xml.SetAttribute(QStringLiteral("text"), QStringLiteral("Řádek č. %1").arg(i), polozka,
                         false, true);
        xml.AddTextNode(QStringLiteral("\n"), root);
    }
}

class CAoXMLStreamTest : public ::testing::Test
{
protected:
    // The bytes saved of the document, built as a tree and as a stream.
    std::pair<QByteArray, QByteArray> ulozit(const QString& kodovani)
    {
        CAoXMLLibrary strom;
        CAoXMLLibrary proud;
        if (kodovani.isEmpty()) {
            strom.NewDocument(QStringLiteral("1.0"));
            proud.NewStreamedDocument(QStringLiteral("1.0"));
        } else {
            strom.NewDocument(QStringLiteral("1.0"), kodovani);
            proud.NewStreamedDocument(QStringLiteral("1.0"), kodovani);
        }
        sestavitDokument(strom);
        sestavitDokument(proud);
        EXPECT_TRUE(proud.GetRoot());
        strom.Save(m_slozka.file(QStringLiteral("strom.xml")));
        proud.Save(m_slozka.file(QStringLiteral("proud.xml")));
        return {readFile(m_slozka.file(QStringLiteral("strom.xml"))),
                readFile(m_slozka.file(QStringLiteral("proud.xml")))};
    }

    TempFolder m_slozka;
};

} // namespace

TEST_F(CAoXMLStreamTest, TheStreamWritesTheBytesOfTheTree)
{
    for (const QString& kodovani :
         {QString(), QStringLiteral("utf-8"), QStringLiteral("windows-1250")}) {
        SCOPED_TRACE(kodovani.toStdString());
        const auto [strom, proud] = ulozit(kodovani);
        ASSERT_GT(proud.size(), 3 * 65536);
        EXPECT_EQ(proud, strom);
        // The beginning by hand; the character the code page lacks as a reference.
        const QByteArray zacatek =
            "<davka verze=\"2.0\" xmlns:x=\"urn:x\">\n<firma nazev=\"A &amp; B &quot;";
        EXPECT_TRUE(proud.contains(zacatek));
        EXPECT_TRUE(proud.contains("<prazdny/></adresa><bez-textu></bez-textu>\n</firma>\n"
                                   "<x:polozka index=\"0\" text=\""));
        const bool cp1250 = kodovani == u"windows-1250";
        // "Řádek č. 4999": two bytes a letter in UTF-8, one in the code page.
        const QByteArray konec = cp1250 ? QByteArray("\xD8\xE1"
                                                     "dek \xE8. 4999\"/>\n</davka>")
                                        : QByteArray("\xC5\x98\xC3\xA1"
                                                     "dek \xC4\x8D. 4999\"/>\n</davka>");
        EXPECT_TRUE(proud.endsWith(konec));
        EXPECT_EQ(proud.contains("&#20013;"), cp1250);
    }
}

TEST_F(CAoXMLStreamTest, WhatWouldNeedTheTreeIsRefused)
{
    CAoXMLLibrary xml;
    xml.NewStreamedDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = xml.AddElement(QStringLiteral("a"), {});
    const CAoXMLNodePtr b = xml.AddElement(QStringLiteral("b"), root);
    xml.AddElement(QStringLiteral("c"), root);
    // b is written once c began beside it.
    EXPECT_THROW(xml.AddElement(QStringLiteral("d"), b), CAoXMLError);
    EXPECT_THROW(xml.AddTextNode(QStringLiteral("x"), b), CAoXMLError);
    // An attribute of an element that already has content, or of one not added last.
    EXPECT_THROW(xml.SetAttribute(QStringLiteral("n"), QStringLiteral("1"), root, false, false),
                 CAoXMLError);
    EXPECT_THROW(xml.SetText(QStringLiteral("x"), root, false, false), CAoXMLError);
    EXPECT_THROW(xml.AddElement(QStringLiteral("druhy"), {}), CAoXMLError);
    // A character no XML document holds is refused as it is added.
    EXPECT_THROW(xml.AddTextNode(QStringLiteral("\x01"), root), CAoXMLError);
    const QString soubor = m_slozka.file(QStringLiteral("a.xml"));
    xml.Save(soubor);
    EXPECT_EQ(readFile(soubor), QByteArray("<?xml version=\"1.0\"?>\n<a><b/><c/></a>"));
    // Written once: nothing can be added afterwards.
    EXPECT_THROW(xml.AddElement(QStringLiteral("e"), root), CAoXMLError);
}
