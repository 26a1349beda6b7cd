/*
 * Builds, saves, loads and searches XML documents and compares the written files with exact bytes.
 * A document begins with NewDocument or LoadFile; AddElement, SetAttribute, SetText and
 * AddTextNode extend its tree, and Save writes it in the encoding that its declaration names.
 * Failures come in different ways: building and saving throw CAoXMLError, LoadFile returns false,
 * and GetSizeOfElement reports a null node through the error box, which the fixture collects in
 * boxes. FindCodeText searches a loaded tree, while FindCodeListText takes a path and does the
 * whole look-up in one call.
 */
#include "common/CAoXMLLibrary.h"

#include "common/CAoXMLError.h"
#include "common/CodeListFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestData.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString kzamFile()
{
    return testDataFolder() + QStringLiteral("/codelist_kzam.xml");
}
QString fufrFile()
{
    return testDataFolder() + QStringLiteral("/codelist_fufr.xml");
}

// Opened without text mode, so line ends and code page bytes reach the disk as given. A failed
// ASSERT_TRUE leaves this helper alone: the calling test is marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A library whose error boxes are collected instead of shown.
class XmlLibraryTest : public ::testing::Test
{
protected:
    XmlLibraryTest()
    {
        // The handler belongs to this library alone. Other CAoXMLLibrary objects created in the
        // tests do not report into boxes.
        library.SetErrorBox([this](const QString& text) { boxes.append(text); });
    }

    CAoXMLLibrary library;
    QStringList boxes;
    TempFolder folder;
};

TEST_F(XmlLibraryTest, WriterOrderIsSavedByteForByteAndReadsBack)
{
    library.NewDocument(QStringLiteral("1.0"), QStringLiteral("utf-8"));
    // A null parent attaches the element to the document itself, which makes it the root.
    const CAoXMLNodePtr root = library.AddElement(QStringLiteral("pvpoj"), {});
    library.SetAttribute(QStringLiteral("xmlns"),
                         QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ2010"), root, false, true);
    library.SetAttribute(QStringLiteral("xmlns:xsi"),
                         QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), root, false,
                         true);
    // The last two arguments trim the left and the right side. Here the right one is set, so the
    // two trailing blanks do not reach the file.
    library.SetAttribute(QStringLiteral("xsi:schemaLocation"), QStringLiteral("pvpoj.xsd  "), root,
                         false, true);
    library.SetAttribute(QStringLiteral("verze"), QStringLiteral("1"), root, false, true);
    // Save puts a line break after the declaration but none inside the root: the breaks in the
    // expected file come from text nodes like this one.
    library.AddTextNode(QStringLiteral("\n"), root);
    const CAoXMLNodePtr firma = library.AddElement(QStringLiteral("firma"), root);
    library.SetAttribute(QStringLiteral("ico"), QStringLiteral("  00012345 "), firma, false, true);
    library.SetAttribute(QStringLiteral("nazev"), QStringLiteral("A & B \"Ó\" <s.r.o.>"), firma,
                         false, true);
    // A second value for ico replaces the first in its place, so the file has one ico, still in
    // front of nazev.
    library.SetAttribute(QStringLiteral("ico"), QStringLiteral("99"), firma, false, false);
    // Both sides are trimmed here and the blanks inside stay. In the file <, & and > become
    // references in texts and attribute values, and the quotes of the attribute value too.
    library.SetText(QStringLiteral("  Žluťoučký kůň < 5 & > 3  "), firma, true, true);
    library.AddTextNode(QStringLiteral("\n"), root);
    library.AddElement(QStringLiteral("prazdny"), root);
    library.AddTextNode(QStringLiteral("\n"), root);
    ASSERT_TRUE(library.GetRoot());

    const QString path = folder.file(QStringLiteral("pvpoj.xml"));
    library.Save(path);
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<pvpoj xmlns=\"http://schemas.cssz.cz/POJ/PVPOJ2010\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"pvpoj.xsd\" verze=\"1\">\n"
        "<firma ico=\"99\" nazev=\"A &amp; B &quot;\xC3\x93&quot; &lt;s.r.o.&gt;\">"
        "\xC5\xBD"
        "lu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 &lt; 5 &amp; &gt; 3</firma>\n"
        "<prazdny/>\n"
        "</pvpoj>";
    EXPECT_EQ(readFile(path), expected);

    CAoXMLLibrary reader;
    ASSERT_TRUE(reader.LoadFile(path));
    const CAoXMLNodePtr loaded = reader.GetRoot();
    QStringList names;
    QMap<QString, QString> values;
    EXPECT_EQ(reader.GetAttributes(loaded, &names, &values), 4);
    // Names come back without their prefix: xmlns:xsi is listed as xsi and xsi:schemaLocation as
    // schemaLocation. The look-up below therefore uses the bare name, and its case counts.
    EXPECT_EQ(names, (QStringList{"xmlns", "xsi", "schemaLocation", "verze"}));
    EXPECT_EQ(reader.GetAttributeValue(loaded, QStringLiteral("schemaLocation")),
              QStringLiteral("pvpoj.xsd"));
    EXPECT_EQ(reader.GetAttributeValue(loaded, QStringLiteral("SchemaLocation")), QString());
    // White space between elements does not come back as nodes.
    ASSERT_EQ(reader.GetSizeOfElement(loaded), 2);
    const CAoXMLNodePtr loadedFirma = loaded->children().front();
    EXPECT_EQ(reader.GetAttributeValue(loadedFirma, QStringLiteral("nazev")),
              QStringLiteral("A & B \"Ó\" <s.r.o.>"));
    QString name;
    QString text;
    EXPECT_TRUE(reader.GetInformOfNode(loadedFirma, name, text));
    EXPECT_EQ(name, QStringLiteral("firma"));
    EXPECT_EQ(text, QStringLiteral("Žluťoučký kůň < 5 & > 3"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(XmlLibraryTest, Windows1250FileHoldsCzechLettersAsSingleBytes)
{
    library.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
    const CAoXMLNodePtr root = library.AddElement(QStringLiteral("Pisemnost"), {});
    // The check mark U+2713 has no byte in windows-1250 and is written by its decimal number,
    // 10003. Each Czech letter takes one byte, ř for example 0xF8.
    library.SetAttribute(QStringLiteral("nazev"), QStringLiteral("Příliš žluťoučký kůň ✓"), root,
                         false, true);
    library.SetText(QStringLiteral("Úřad"), root, false, true);
    const QString path = folder.file(QStringLiteral("epo.xml"));
    library.Save(path);

    // The letters a and d of the last word are given as \x61\x64 because a hex escape in C++ takes
    // every hex digit that follows: \xF8a would be read as one number.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                "<Pisemnost nazev=\"P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD "
                                "k\xF9\xF2 &#10003;\">\xDA\xF8\x61\x64</Pisemnost>";
    EXPECT_EQ(readFile(path), expected);

    CAoXMLLibrary reader;
    ASSERT_TRUE(reader.LoadFile(path));
    EXPECT_EQ(reader.GetAttributeValue(reader.GetRoot(), QStringLiteral("nazev")),
              QStringLiteral("Příliš žluťoučký kůň ✓"));
    EXPECT_EQ(reader.GetRoot()->textContent(), QStringLiteral("Úřad"));
}

TEST_F(XmlLibraryTest, SecondNewDocumentLeavesOnlyItsDeclaration)
{
    library.NewDocument(QStringLiteral("1.0"));
    library.NewDocument(QStringLiteral("1.0"), QStringLiteral("utf-8"));
    const CAoXMLNodePtr document = library.GetDocument();
    // The declaration is a node of the document. The second NewDocument must drop the first one,
    // or Save would write two declarations.
    ASSERT_EQ(document->children().size(), 1u);
    EXPECT_EQ(document->children().front()->kind(), CAoXMLNode::Kind::ProcessingInstruction);
    EXPECT_FALSE(library.GetRoot());

    const QString path = folder.file(QStringLiteral("declaration.xml"));
    library.Save(path);
    // A document without a root can be saved: the file holds the declaration and its line break.
    EXPECT_EQ(readFile(path), QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"));

    // Without an encoding argument the declaration names none.
    library.NewDocument(QStringLiteral("1.0"));
    library.AddElement(QStringLiteral("a"), {});
    library.Save(path);
    EXPECT_EQ(readFile(path), QByteArray("<?xml version=\"1.0\"?>\n<a/>"));
}

TEST_F(XmlLibraryTest, RefusedBuildingRaisesToTheCaller)
{
    library.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = library.AddElement(QStringLiteral("a"), {});
    // An XML document has one root. The second one is refused before anything changes, so the
    // first stays in place.
    EXPECT_THROW(library.AddElement(QStringLiteral("b"), {}), CAoXMLError);
    EXPECT_EQ(library.GetRoot(), root);

    // AddTextNode answers a null parent with a null result where AddElement would take the
    // document as the parent. The two children counted below are the declaration and the root.
    EXPECT_FALSE(library.AddTextNode(QStringLiteral("x"), {}));
    EXPECT_EQ(library.GetDocument()->children().size(), 2u);
    EXPECT_TRUE(root->children().empty());

    // XML names may hold no blank and may not begin with a digit; both are refused when the node
    // is built, not later in Save.
    EXPECT_THROW(library.AddElement(QStringLiteral("bad name"), root), CAoXMLError);
    EXPECT_THROW(library.SetAttribute(QStringLiteral("1x"), QString(), root, false, false),
                 CAoXMLError);
    EXPECT_THROW(library.SetAttribute(QStringLiteral("x"), QString(), {}, false, false),
                 CAoXMLError);
    // AddTextNode returns the parent and not the new node, so the text is fetched as the last
    // child. A text node cannot take children.
    const CAoXMLNodePtr text = library.AddTextNode(QStringLiteral("t"), root)->children().back();
    EXPECT_THROW(library.AddElement(QStringLiteral("c"), text), CAoXMLError);

    // Save does not create missing folders.
    EXPECT_THROW(library.Save(folder.file(QStringLiteral("missing/folder/a.xml"))), CAoXMLError);

    // Without NewDocument or LoadFile there is no document to attach an element to or to write.
    CAoXMLLibrary empty;
    EXPECT_THROW(empty.AddElement(QStringLiteral("a"), {}), CAoXMLError);
    EXPECT_THROW(empty.Save(folder.file(QStringLiteral("none.xml"))), CAoXMLError);
}

TEST_F(XmlLibraryTest, SaveKeepsTheOldFileWhenTheEncodingCannotBeWritten)
{
    const QString path = folder.file(QStringLiteral("old.xml"));
    writeFile(path, "<old/>");
    // An unknown encoding name is accepted here and refused in Save. The old file survives, so
    // Save must not empty the target before it knows that the content can be encoded.
    library.NewDocument(QStringLiteral("1.0"), QStringLiteral("no-such-encoding"));
    library.AddElement(QStringLiteral("a"), {});
    EXPECT_THROW(library.Save(path), CAoXMLError);
    EXPECT_EQ(readFile(path), QByteArray("<old/>"));
}

TEST_F(XmlLibraryTest, OnlyTextAndAttributeValuesTakeCharacterReferences)
{
    // Text and attribute values hold what the code page lacks as references and read back.
    library.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
    CAoXMLNodePtr root = library.AddElement(QStringLiteral("mesto"), {});
    library.SetAttribute(QStringLiteral("nazev"), QStringLiteral("España"), root, false, false);
    // The clef is one character outside the basic plane, held as two UTF-16 units in the QString.
    // Its reference has to name the whole character, 0x1D11E = 119070, and not the two halves; ñ
    // is 241.
    library.SetText(QStringLiteral("año 𝄞"), root, false, false);
    const QString path = folder.file(QStringLiteral("mesto.xml"));
    library.Save(path);
    EXPECT_EQ(readFile(path),
              QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                         "<mesto nazev=\"Espa&#241;a\">a&#241;o &#119070;</mesto>"));
    CAoXMLLibrary reader;
    ASSERT_TRUE(reader.LoadFile(path));
    EXPECT_EQ(reader.GetAttributeValue(reader.GetRoot(), QStringLiteral("nazev")),
              QStringLiteral("España"));
    EXPECT_EQ(reader.GetRoot()->textContent(), QStringLiteral("año 𝄞"));

    // Names and the content of comments, sections and instructions are written as they stand:
    // what the code page lacks there is refused, and the file saved before stays.
    using Kind = CAoXMLNode::Kind;
    const struct
    {
        const char* what;
        // Puts the unwritable letter into one place of the tree; error is the complete message
        // expected from Save.
        std::function<void(CAoXMLLibrary&, const CAoXMLNodePtr&)> add;
        QString error;
    } cases[] = {
        {"element name",
         [](CAoXMLLibrary& l, const CAoXMLNodePtr& r) { l.AddElement(QStringLiteral("año"), r); },
         QStringLiteral("The element name \"año\" cannot be written in windows-1250: it holds "
                        "\"ñ\", which the encoding lacks")},
        {"attribute name",
         [](CAoXMLLibrary& l, const CAoXMLNodePtr& r) {
             l.SetAttribute(QStringLiteral("año"), QStringLiteral("1"), r, false, false);
         },
         QStringLiteral("The attribute name \"año\" cannot be written in windows-1250: it holds "
                        "\"ñ\", which the encoding lacks")},
        {"comment",
         [](CAoXMLLibrary&, const CAoXMLNodePtr& r) {
             // The node is created and appended directly. XML knows no character references inside
             // a comment, so &#241; there would be read back as those six characters.
             r->appendChild(CAoXMLNode::create(Kind::Comment, {}, QStringLiteral("año")));
         },
         QStringLiteral(
             "A comment cannot be written in windows-1250: it holds \"ñ\", which the encoding "
             "lacks")},
        {"CDATA",
         [](CAoXMLLibrary&, const CAoXMLNodePtr& r) {
             // In a CDATA section an ampersand is plain text, so a reference would change the
             // content here as well.
             r->appendChild(CAoXMLNode::create(Kind::CData, {}, QStringLiteral("año")));
         },
         QStringLiteral("A CDATA section cannot be written in windows-1250: it holds \"ñ\", "
                        "which the encoding lacks")},
        {"instruction",
         [](CAoXMLLibrary&, const CAoXMLNodePtr& r) {
             r->appendChild(CAoXMLNode::create(Kind::ProcessingInstruction, QStringLiteral("pi"),
                                               QStringLiteral("año")));
         },
         QStringLiteral("The processing instruction \"pi\" cannot be written in windows-1250: "
                        "it holds \"ñ\", which the encoding lacks")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // A new writer for each row, so a refused node cannot carry over into the next one.
        CAoXMLLibrary writer;
        writer.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
        const CAoXMLNodePtr top = writer.AddElement(QStringLiteral("koren"), {});
        row.add(writer, top);
        try {
            // path still holds the mesto document saved above; the check after the catch looks for
            // its beginning.
            writer.Save(path);
            ADD_FAILURE() << "saved";
        } catch (const CAoXMLError& e) {
            EXPECT_EQ(e.text(), row.error);
        }
        EXPECT_TRUE(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                              "<mesto "));
        // The same document in UTF-8 is written whole and reads back unchanged.
        writer.GetDocument()->children().front()->setTextContent(
            QStringLiteral("version=\"1.0\" encoding=\"utf-8\""));
        const QString utf8 = folder.file(QStringLiteral("utf8.xml"));
        writer.Save(utf8);
        CAoXMLLibrary back;
        ASSERT_TRUE(back.LoadFile(utf8));
        EXPECT_EQ(readFile(utf8).count("año"), 1);
    }
}

TEST_F(XmlLibraryTest, ACharacterNoXmlDocumentHoldsIsRefusedWithAMessageAndNothingIsWritten)
{
    const QString path = folder.file(QStringLiteral("stary.xml"));
    writeFile(path, "<stary/>");
    const struct
    {
        const char* popis;
        QString text;
        QString kod;
    } pripady[] = {
        {"lone high surrogate", QStringLiteral("a") + QChar(0xD834), QStringLiteral("D834")},
        {"lone low surrogate", QString(QChar(0xDD1E)) + u'b', QStringLiteral("DD1E")},
        {"U+FFFF", QStringLiteral("x") + QChar(0xFFFF), QStringLiteral("FFFF")},
        {"U+FFFE", QString(QChar(0xFFFE)), QStringLiteral("FFFE")},
        {"control character",
         QStringLiteral("a\x01"
                        "b"),
         QStringLiteral("0001")},
    };
    // The encoding makes no difference to the refusal, not even in UTF-8: XML 1.0 does not allow
    // these characters as references either, so there is no way to write them.
    for (const char* kodovani : {"windows-1250", "utf-8", "ISO-8859-2"}) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::string(p.popis) + " in " + kodovani);
            for (const bool atribut : {false, true}) {
                CAoXMLLibrary writer;
                writer.NewDocument(QStringLiteral("1.0"), QString::fromLatin1(kodovani));
                const CAoXMLNodePtr koren = writer.AddElement(QStringLiteral("koren"), {});
                if (atribut)
                    writer.SetAttribute(QStringLiteral("nazev"), p.text, koren, false, false);
                else
                    writer.SetText(p.text, koren, false, false);
                try {
                    // SetText and SetAttribute have taken the character without complaint; the
                    // check comes with Save, whose message names the place and the code, for
                    // example U+D834.
                    writer.Save(path);
                    ADD_FAILURE() << "saved";
                } catch (const CAoXMLError& e) {
                    EXPECT_TRUE(e.text().contains(QStringLiteral("U+") + p.kod))
                        << e.text().toStdString();
                    EXPECT_TRUE(e.text().startsWith(atribut
                                                        ? QStringLiteral("The attribute \"nazev\"")
                                                        : QStringLiteral("A text")))
                        << e.text().toStdString();
                }
                // Checked after every refusal, so one partial write in any combination would show.
                EXPECT_EQ(readFile(path), QByteArray("<stary/>"));
            }
        }
    }
    // A pair of surrogates is one character: written, as a reference where the code page lacks it.
    CAoXMLLibrary writer;
    writer.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
    const CAoXMLNodePtr koren = writer.AddElement(QStringLiteral("koren"), {});
    // Tab, carriage return and line feed are the control characters that XML allows, so this text
    // must not run into the refusal tested above.
    writer.SetText(QStringLiteral("\t𝄞\r\n"), koren, false, false);
    writer.Save(path);
    EXPECT_TRUE(readFile(path).contains("&#119070;")) << readFile(path).constData();
}

TEST_F(XmlLibraryTest, ADocumentJustReadIsWrittenInItsCodePageWithReferences)
{
    // Read documents hold characters that the code page lacks (ñ, the check mark, a character
    // outside the basic plane) in a text and an attribute value; written in that code page
    // they become character references and read back the same. windows-1250 is one of the
    // program's own code tables, ISO-8859-2 is encoded by Qt.
    const QString text = QStringLiteral("año ✓ 𝄞 Žluťoučký");
    const QString value = QStringLiteral("España ✓");
    const struct
    {
        const char* what;
        QByteArray document;
    } documents[] = {
        {"UTF-8 document",
         QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mesto nazev=\"") +
             value.toUtf8() + "\">" + text.toUtf8() + "</mesto>"},
        {"windows-1250 document with references",
         "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n<mesto nazev=\"Espa&#241;a "
         "&#10003;\">a&#241;o &#10003; &#119070; \x8Elu\x9Dou\xE8k\xFD</mesto>"},
    };
    const struct
    {
        const char* encoding;
        QByteArray written; // the text as the file holds it
    } pages[] = {
        {"windows-1250", "a&#241;o &#10003; &#119070; \x8Elu\x9Dou\xE8k\xFD"},
        {"ISO-8859-2", "a&#241;o &#10003; &#119070; \xAElu\xBBou\xE8k\xFD"},
    };
    for (const auto& document : documents) {
        // The two pages put some letters on different bytes, Ž on 0x8E and 0xAE, ť on 0x9D and
        // 0xBB, so output made with the wrong table would not match.
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(document.what) + " as " + page.encoding);
            const QString source = folder.file(QStringLiteral("zdroj.xml"));
            writeFile(source, document.document);
            CAoXMLLibrary read;
            ASSERT_TRUE(read.LoadFile(source));
            // The first child of the document is its declaration, and Save takes the encoding from
            // the text of that node. Replacing the text is enough to write a loaded document in
            // another code page.
            read.GetDocument()->children().front()->setTextContent(
                QStringLiteral("version=\"1.0\" encoding=\"%1\"")
                    .arg(QLatin1String(page.encoding)));
            const QString path = folder.file(QStringLiteral("cil.xml"));
            ASSERT_NO_THROW(read.Save(path));
            const QByteArray written = readFile(path);
            EXPECT_TRUE(written.contains(page.written)) << written.toStdString();
            EXPECT_TRUE(written.contains("nazev=\"Espa&#241;a &#10003;\""))
                << written.toStdString();

            CAoXMLLibrary back;
            ASSERT_TRUE(back.LoadFile(path));
            // Compared with the text itself and not with the file, so the references must have
            // turned back into characters.
            EXPECT_EQ(back.GetRoot()->textContent(), text);
            EXPECT_EQ(back.GetAttributeValue(back.GetRoot(), QStringLiteral("nazev")), value);
        }
    }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(XmlLibraryTest, NestingDeeperThanTheStackIsBuiltSavedLoadedAndFreed)
{
    // Each of these used to recurse once per level and ran out of stack.
    constexpr int kDepth = 150000;
    const QString path = folder.file(QStringLiteral("hluboky.xml"));
    {
        // "<a>" repeated, never closed: refused, and the part read so far is freed.
        writeFile(path, QByteArray("<a>").repeated(kDepth));
        EXPECT_FALSE(library.LoadFile(path));
    }
    {
        library.NewDocument(QStringLiteral("1.0"), QStringLiteral("utf-8"));
        CAoXMLNodePtr node = library.AddElement(QStringLiteral("a"), {});
        // The root is the first level, so the loop adds kDepth - 1 elements, which gives the
        // 150000 opening and closing tags expected below.
        for (int level = 1; level < kDepth; ++level)
            node = library.AddElement(QStringLiteral("a"), node);
        library.SetText(QStringLiteral("dno"), node, false, false);
        library.Save(path);
    }
    EXPECT_EQ(readFile(path), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" +
                                  QByteArray("<a>").repeated(kDepth) + "dno" +
                                  QByteArray("</a>").repeated(kDepth));
    // The trees of library and reader are both freed when the test ends, so the destruction of
    // nodes has to manage the depth too.
    CAoXMLLibrary reader;
    ASSERT_TRUE(reader.LoadFile(path));
    EXPECT_EQ(reader.GetRoot()->textContent(), QStringLiteral("dno"));
}

TEST(CodeListFileTest, ACodeListNestedDeeperThanTheStackIsSearched)
{
    // Items with an empty code are a prefix of every code: the look-up descends each level.
    constexpr int kDepth = 100000;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("hluboky.xml"));
    writeFile(path, "<CISELNIK>" + QByteArray("<P KOD=\"\" TEXT=\"\">").repeated(kDepth) +
                        "<P KOD=\"9\" TEXT=\"Nejhlubší položka\"/>" +
                        QByteArray("</P>").repeated(kDepth) + "</CISELNIK>");
    // Both searches go down through all 100000 items with an empty code. At the bottom 9 is found,
    // while 8 matches nothing and gives an empty text.
    EXPECT_EQ(FindCodeListText(path, QStringLiteral("9")), QStringLiteral("Nejhlubší položka"));
    EXPECT_EQ(FindCodeListText(path, QStringLiteral("8")), QString());
}

TEST_F(XmlLibraryTest, SetAttributeTrimsTheFlaggedSidesAndKeepsThePlace)
{
    library.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = library.AddElement(QStringLiteral("a"), {});
    library.SetAttribute(QStringLiteral("x"), QStringLiteral("  v \t "), root, false, true);
    // Here the left flag alone is set, so the trailing blank stays.
    library.SetAttribute(QStringLiteral("y"), QStringLiteral(" w "), root, true, false);
    // x keeps index 0 although y was added in between; a removal followed by an append would
    // reverse the order in the file.
    library.SetAttribute(QStringLiteral("x"), QStringLiteral("second"), root, false, true);
    ASSERT_EQ(root->attributes().size(), 2u);
    EXPECT_EQ(root->attributes()[0].name, QStringLiteral("x"));
    EXPECT_EQ(root->attributes()[0].value, QStringLiteral("second"));
    EXPECT_EQ(root->attributes()[1].value, QStringLiteral("w "));
    // A tab counts as white space: everything after v is cut and the two leading blanks stay.
    library.SetAttribute(QStringLiteral("z"), QStringLiteral("  v \t "), root, false, true);
    EXPECT_EQ(library.GetAttributeValue(root, QStringLiteral("z")), QStringLiteral("  v"));

    library.AddElement(QStringLiteral("b"), root);
    // SetText replaces all children, so the element b added just before is gone. Text has to be
    // set before child elements are added.
    library.SetText(QStringLiteral(" t "), root, false, false);
    ASSERT_EQ(root->children().size(), 1u);
    EXPECT_EQ(root->textContent(), QStringLiteral(" t "));
}

TEST_F(XmlLibraryTest, LoadFileFailures)
{
    EXPECT_FALSE(library.LoadFile(QString()));
    EXPECT_FALSE(library.GetDocument());

    EXPECT_FALSE(library.LoadFile(folder.file(QStringLiteral("missing.xml"))));
    EXPECT_FALSE(library.GetRoot());

    const QString malformed = folder.file(QStringLiteral("malformed.xml"));
    writeFile(malformed, "<a><b></a>");
    // A good file comes first, so that there is a root which the failed load could lose.
    ASSERT_TRUE(library.LoadFile(fufrFile()));
    const CAoXMLNodePtr root = library.GetRoot();
    EXPECT_FALSE(library.LoadFile(malformed));
    // After a malformed file GetRoot still returns the earlier root while GetDocument is already a
    // new, empty document. The two no longer belong together, so callers have to go by the result
    // of LoadFile.
    EXPECT_EQ(library.GetRoot(), root);
    EXPECT_TRUE(library.GetDocument()->children().empty());
}

TEST_F(XmlLibraryTest, ExternalEntitiesAreNeverFetched)
{
    const QString secret = folder.file(QStringLiteral("secret.txt"));
    writeFile(secret, "TAJNE-HESLO");
    const QString path = folder.file(QStringLiteral("entity.xml"));
    // The entity x names a file that exists and can be read, so its content would show up as the
    // text of r if the reader opened it. The reference does not make the load fail; it adds no
    // text.
    writeFile(path, "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" +
                        secret.toUtf8() + "\">]>\n<r a=\"1\">&x;</r>");
    ASSERT_TRUE(library.LoadFile(path));
    EXPECT_EQ(library.GetAttributeValue(library.GetRoot(), QStringLiteral("a")),
              QStringLiteral("1"));
    EXPECT_EQ(library.GetRoot()->textContent(), QString());
}

TEST_F(XmlLibraryTest, InspectionOfNodes)
{
    library.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr root = library.AddElement(QStringLiteral("a"), {});
    const CAoXMLNodePtr empty = library.AddElement(QStringLiteral("empty"), root);
    const CAoXMLNodePtr textOnly = library.AddElement(QStringLiteral("text"), root);
    library.SetText(QStringLiteral("t"), textOnly, false, false);
    const CAoXMLNodePtr withElement = library.AddElement(QStringLiteral("el"), root);
    library.AddElement(QStringLiteral("child"), withElement);
    const CAoXMLNodePtr withComment = library.AddElement(QStringLiteral("co"), root);
    withComment->appendChild(
        CAoXMLNode::create(CAoXMLNode::Kind::Comment, {}, QStringLiteral("c")));

    // True for a node that is empty or holds just text. A comment counts like an element and makes
    // the answer false, and so does a null node.
    EXPECT_FALSE(library.IsNodeLast({}));
    EXPECT_TRUE(library.IsNodeLast(empty));
    EXPECT_TRUE(library.IsNodeLast(textOnly));
    EXPECT_FALSE(library.IsNodeLast(withElement));
    EXPECT_FALSE(library.IsNodeLast(withComment));
    EXPECT_FALSE(library.IsNodeLast(root));

    // GetSizeOfNode does not count the lone text of an element, while GetSizeOfElement does. For
    // the root the count is its four child elements.
    EXPECT_EQ(library.GetSizeOfNode(textOnly), 0);
    EXPECT_EQ(library.GetSizeOfElement(textOnly), 1);
    EXPECT_EQ(library.GetSizeOfNode(root), 4);
    EXPECT_EQ(library.GetSizeOfNode({}), 0);
    EXPECT_TRUE(boxes.isEmpty());

    // A null node gives 0 from both size methods, but this one also raises a box, where
    // GetSizeOfNode stayed silent.
    EXPECT_EQ(library.GetSizeOfElement({}), 0);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyjimka ve FCI GetSizeOfElement")});

    QString name = QStringLiteral("kept");
    QString text = QStringLiteral("kept");
    // On failure the output arguments keep their old values, so callers must look at the result
    // before using them.
    EXPECT_FALSE(library.GetInformOfNode({}, name, text));
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_TRUE(library.GetInformOfNode(root, name, text));
    EXPECT_EQ(name, QStringLiteral("a"));
    // The text is collected from all descendants: t comes from the element text, and the content
    // of the comment is left out.
    EXPECT_EQ(text, QStringLiteral("t"));
    EXPECT_EQ(library.GetAttributes({}, nullptr, nullptr), 0);
}

TEST_F(XmlLibraryTest, FindCodeTextDescendsAlongCodePrefixes)
{
    ASSERT_TRUE(library.LoadFile(kzamFile()));
    const CAoXMLNodePtr root = library.GetRoot();
    EXPECT_EQ(library.GetAttributeValue(root, QStringLiteral("VERZE")), QStringLiteral("5"));
    const struct
    {
        const char* code;
        QString text;
    } cases[] = {
        {"1", QStringLiteral("Zákonodárci a řídící pracovníci")},
        {"123", QStringLiteral("Řídící pracovníci v oblasti lidských zdrojů")},
        {"121", QStringLiteral("Řídící pracovníci v oblasti financí")},
        // 1 and 12 are prefixes of 129: the branch decides, the later sibling 129 is not seen.
        {"129", QString()},
        // The item without a code is a prefix of every code that no earlier branch takes.
        {"91", QStringLiteral("Pomocní pracovníci v domácnostech")},
        {"93", QString()},
        {"", QStringLiteral("Skupina bez kódu")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.code);
        // For 123 the search passes through 1 and 12. For 93 it enters the item without a code,
        // finds no match under it and does not go back to try anything else, so the order of items
        // in the file matters.
        EXPECT_EQ(library.FindCodeText(root, QString::fromLatin1(row.code)), row.text);
    }
}

TEST_F(XmlLibraryTest, FindCodeTextWithOtherAttributesAndWithoutDescent)
{
    ASSERT_TRUE(library.LoadFile(fufrFile()));
    const CAoXMLNodePtr root = library.GetRoot();
    // This list keeps its codes and texts under other attribute names than the defaults, so both
    // names have to be passed.
    const QString code = QStringLiteral("NO_FO");
    const QString name = QStringLiteral("NAZEV");
    EXPECT_EQ(library.FindCodeText(root, QStringLiteral("461"), code, name, false),
              QStringLiteral("Finanční úřad pro Středočeský kraj"));
    // The item 4511 lies below another item: a flat search does not reach it, and the same call
    // with descent does.
    EXPECT_EQ(library.FindCodeText(root, QStringLiteral("4511"), code, name, false), QString());
    EXPECT_EQ(library.FindCodeText(root, QStringLiteral("4511"), code, name, true),
              QStringLiteral("Vnořená položka, kterou ploché hledání nevidí"));
    // The classification attributes are not there: the search is refused.
    EXPECT_THROW(library.FindCodeText(root, QStringLiteral("461")), CAoXMLError);
    // An empty text means that the code was not found; a null node or a list without the expected
    // attributes throws, so the two cases can be told apart.
    EXPECT_THROW(library.FindCodeText({}, QStringLiteral("461")), CAoXMLError);
}

TEST(CodeListFileTest, LooksUpOneCodePerCall)
{
    EXPECT_EQ(FindCodeListText(kzamFile(), QStringLiteral("123")),
              QStringLiteral("Řídící pracovníci v oblasti lidských zdrojů"));
    EXPECT_EQ(FindCodeListText(fufrFile(), QStringLiteral("451"), QStringLiteral("NO_FO"),
                               QStringLiteral("NAZEV"), false),
              QStringLiteral("Finanční úřad pro hlavní město Prahu"));
    // An empty code is answered with an empty text, although the same list has an item without a
    // code that FindCodeText does return.
    EXPECT_EQ(FindCodeListText(kzamFile(), QString()), QString());
    EXPECT_EQ(FindCodeListText(kzamFile(), QStringLiteral("999")), QString());
    EXPECT_EQ(FindCodeListText(testDataFolder() + QStringLiteral("/no-such-list.xml"),
                               QStringLiteral("1")),
              QString());
    // Not a classification file: no text, no error.
    EXPECT_EQ(FindCodeListText(fufrFile(), QStringLiteral("451")), QString());
}

} // namespace

TEST_F(XmlLibraryTest, ACodeListCommentWithBytesTheCodePageLeavesUnassignedIsWrittenBackAsItWas)
{
    // windows-1250 leaves the bytes 0x81, 0x83, 0x88, 0x90 and 0x98 without a character; a
    // comment of a code-list file may hold them all the same.
    const QByteArray document = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                "<!-- \x81\x83\x88\x90\x98 \x8Elu\x9Dou\xE8k\xFD -->\n"
                                "<KLAS><POLOZKA KOD=\"1\" TEXT=\"\x8A\xE9\x66\"/></KLAS>";
    const QString source = folder.file(QStringLiteral("ciselnik.xml"));
    writeFile(source, document);
    // The bytes without a character must not make the load fail, and the items after the comment
    // have to stay readable.
    ASSERT_TRUE(library.LoadFile(source));
    EXPECT_EQ(library.FindCodeText(library.GetRoot(), QStringLiteral("1")), QStringLiteral("Šéf"));
    const QString path = folder.file(QStringLiteral("zpet.xml"));
    ASSERT_NO_THROW(library.Save(path));
    const QByteArray written = readFile(path);
    // No reference can stand in a comment, so the tree has to hold each unassigned byte in a form
    // that Save turns back into the same byte. The loaded declaration still names windows-1250,
    // which makes the two files comparable.
    EXPECT_TRUE(written.contains("<!-- \x81\x83\x88\x90\x98 \x8Elu\x9Dou\xE8k\xFD -->"))
        << written.toStdString();
    EXPECT_TRUE(boxes.isEmpty());
}

// A character a reader could not read comes as U+FFFD, which windows-1250 has no byte for: in
// a comment, where no character reference can stand, it is written as "?" and the rest as it
// was; in UTF-8 it stays as it is.
TEST_F(XmlLibraryTest, ACommentHoldingAnUnreadableCharacterIsWrittenWithAQuestionMark)
{
    const QString komentar = QStringLiteral(" Žlu\uFFFDou\uFFFD ");
    for (const auto& [kodovani, ocekavany] :
         {std::pair{QStringLiteral("windows-1250"), QByteArray("<!-- \x8Elu?ou? -->")},
          std::pair{QStringLiteral("utf-8"),
                    QByteArray("<!-- \xC5\xBDlu\xEF\xBF\xBDou\xEF\xBF\xBD -->")}}) {
        SCOPED_TRACE(kodovani.toStdString());
        // NewDocument starts over on the same library, so the comment of the first pass is not in
        // the second file.
        library.NewDocument(QStringLiteral("1.0"), kodovani);
        const CAoXMLNodePtr root = library.AddElement(QStringLiteral("KLAS"), {});
        root->appendChild(CAoXMLNode::create(CAoXMLNode::Kind::Comment, {}, komentar));
        const QString path = folder.file(QStringLiteral("komentar.xml"));
        // The letter ñ in a comment makes Save throw for this code page; U+FFFD is the exception
        // that gets a substitute. In UTF-8 it has its own three bytes, EF BF BD.
        ASSERT_NO_THROW(library.Save(path));
        EXPECT_TRUE(readFile(path).contains(ocekavany)) << readFile(path).toStdString();
    }
    EXPECT_TRUE(boxes.isEmpty());
}
