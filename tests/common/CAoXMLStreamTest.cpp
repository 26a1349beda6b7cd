// A document written as it is built gives the bytes of the same document built as a tree, in
// UTF-8 and in the Windows code page with character references, across the pieces it encodes
// the text in; what would need the tree is refused.

#include "common/CAoXMLStream.h"

#include "common/CAoXMLError.h"
#include "common/CAoXMLLibrary.h"
#include "common/XmlTreeIO.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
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

namespace {

// A run of elements as nodes and the same elements written straight: attributes escaped and
// numbers among them, an element without content, a character the code page lacks, and the
// stream going on with nodes after them.
QByteArray zapsatPrimo(const QString& kodovani, bool primo, const QString& soubor)
{
    CAoXMLLibrary xml;
    if (kodovani.isEmpty())
        xml.NewStreamedDocument(QStringLiteral("1.0"));
    else
        xml.NewStreamedDocument(QStringLiteral("1.0"), kodovani);
    const CAoXMLNodePtr root = xml.AddElement(QStringLiteral("davka"), {});
    xml.SetAttribute(QStringLiteral("verze"), QStringLiteral("1"), root, false, true);
    xml.AddTextNode(QStringLiteral("\n"), root);
    const qint64 cisla[] = {0, 7, -42, 9223372036854775807LL, -9223372036854775807LL - 1};
    const QString text = QStringLiteral("A & B \"Ó\" <s.r.o.>\tx\ny Žluťoučký 中");
    if (primo) {
        XmlNodeWriter& w = xml.WriteInside(root);
        const XmlNodeWriter::Name polozka = w.MakeName(QStringLiteral("x:polozka"));
        const XmlNodeWriter::Name cislo = w.MakeName(QStringLiteral("cislo"));
        const XmlNodeWriter::Name popis = w.MakeName(QStringLiteral("popis"));
        const XmlNodeWriter::Name prazdny = w.MakeName(QStringLiteral("prazdny"));
        // Prepared once, as an attribute many elements carry alike.
        const XmlNodeWriter::Attribute popisPripraveny = w.MakeAttribute(popis, text);
        bool pripraveny = false;
        for (const qint64 c : cisla) {
            w.WriteElementStart(polozka);
            w.WriteAttribute(cislo, c);
            if (pripraveny)
                w.WriteAttribute(popisPripraveny);
            else
                w.WriteAttribute(popis, text);
            pripraveny = !pripraveny;
            w.WriteText(text);
            w.WriteElementStart(prazdny);
            w.WriteEnd();
            // The end on a line of its own in one step or in two.
            if (pripraveny) {
                w.WriteLineEnd();
            } else {
                w.WriteText(u"\n");
                w.WriteEnd();
            }
        }
        // Elements alike but for one value, made once: with a fixed attribute and a line
        // break, and with none and an escaped text.
        const XmlNodeWriter::Attribute jedna = w.MakeAttribute(cislo, u"1");
        const XmlNodeWriter::Element sloupec = w.MakeElement(polozka, {&jedna}, popis, u"\n");
        const XmlNodeWriter::Element holy = w.MakeElement(prazdny, {}, cislo, u"a < b");
        for (const QString& hodnota : {text, QString(), QStringLiteral("z")}) {
            w.WriteElement(sloupec, hodnota);
            w.WriteElement(holy, hodnota);
        }
        // Starts alike but for their number, made once: one with an attribute, a text and an
        // element begun inside it, left open for its content; one left in its start tag.
        const XmlNodeWriter::Start vnoreny = w.MakeStart(polozka, cislo, [&](XmlNodeWriter& vzor) {
            vzor.WriteAttribute(popisPripraveny);
            vzor.WriteText(u"\n");
            vzor.WriteElementStart(prazdny);
            vzor.WriteText(text);
        });
        const XmlNodeWriter::Start otevreny = w.MakeStart(prazdny, cislo, [](XmlNodeWriter&) {});
        for (const qint64 c : cisla) {
            w.WriteElementStart(vnoreny, c);
            w.WriteText(u"z");
            w.WriteEnd();
            w.WriteEnd();
            w.WriteElementStart(otevreny, c);
            w.WriteAttribute(popis, u"<");
            w.WriteEnd();
        }
        // Whole elements alike but for their number and the values of the elements inside
        // them, made once: the start left inside its inner element, both elements above with a
        // value each, then the two ended; the first one ends its parent's start tag.
        const XmlNodeWriter::Element* vnitrni[] = {&sloupec, &holy};
        const XmlNodeWriter::Form cely = w.MakeForm(vnoreny, vnitrni, [](XmlNodeWriter& vzor) {
            vzor.WriteText(u"\n");
            vzor.WriteEnd();
            vzor.WriteEnd();
        });
        w.WriteElementStart(prazdny);
        for (const qint64 c : cisla)
            for (const QString& hodnota : {text, QString(), QStringLiteral("z")})
                w.WriteForm(cely, c, {hodnota, QString(u'y' + hodnota)});
        w.WriteEnd();
        // Elements whose content begins on a line of its own: one inside an element whose
        // start tag waits for its ">", one with a text after the line feed.
        w.WriteElementStart(prazdny);
        w.WriteLineStart(polozka);
        w.WriteEnd();
        w.WriteEnd();
        w.WriteLineStart(prazdny);
        w.WriteText(text);
        w.WriteEnd();
        // Ends on lines of their own: of an element whose start tag waits for its ">", and of
        // one named by a text, after its content.
        w.WriteElementStart(prazdny);
        w.WriteAttribute(cislo, 7);
        w.WriteLineEnd();
        w.WriteElementStart(QStringLiteral("vlastni"), {});
        w.WriteText(text);
        w.WriteLineEnd();
    } else {
        for (const qint64 c : cisla) {
            const CAoXMLNodePtr p = xml.AddElement(QStringLiteral("x:polozka"), root);
            xml.SetAttribute(QStringLiteral("cislo"), QString::number(c), p, false, false);
            xml.SetAttribute(QStringLiteral("popis"), text, p, false, false);
            xml.AddTextNode(text, p);
            xml.AddElement(QStringLiteral("prazdny"), p);
            xml.AddTextNode(QStringLiteral("\n"), p);
        }
        for (const QString& hodnota : {text, QString(), QStringLiteral("z")}) {
            const CAoXMLNodePtr s = xml.AddElement(QStringLiteral("x:polozka"), root);
            xml.SetAttribute(QStringLiteral("cislo"), QStringLiteral("1"), s, false, false);
            xml.SetAttribute(QStringLiteral("popis"), hodnota, s, false, false);
            xml.AddTextNode(QStringLiteral("\n"), s);
            const CAoXMLNodePtr h = xml.AddElement(QStringLiteral("prazdny"), root);
            xml.SetAttribute(QStringLiteral("cislo"), hodnota, h, false, false);
            xml.AddTextNode(QStringLiteral("a < b"), h);
        }
        for (const qint64 c : cisla) {
            const CAoXMLNodePtr p = xml.AddElement(QStringLiteral("x:polozka"), root);
            xml.SetAttribute(QStringLiteral("cislo"), QString::number(c), p, false, false);
            xml.SetAttribute(QStringLiteral("popis"), text, p, false, false);
            xml.AddTextNode(QStringLiteral("\n"), p);
            const CAoXMLNodePtr v = xml.AddElement(QStringLiteral("prazdny"), p);
            xml.AddTextNode(text + u'z', v);
            const CAoXMLNodePtr o = xml.AddElement(QStringLiteral("prazdny"), root);
            xml.SetAttribute(QStringLiteral("cislo"), QString::number(c), o, false, false);
            xml.SetAttribute(QStringLiteral("popis"), QStringLiteral("<"), o, false, false);
        }
        const CAoXMLNodePtr obal = xml.AddElement(QStringLiteral("prazdny"), root);
        for (const qint64 c : cisla) {
            for (const QString& hodnota : {text, QString(), QStringLiteral("z")}) {
                const CAoXMLNodePtr p = xml.AddElement(QStringLiteral("x:polozka"), obal);
                xml.SetAttribute(QStringLiteral("cislo"), QString::number(c), p, false, false);
                xml.SetAttribute(QStringLiteral("popis"), text, p, false, false);
                xml.AddTextNode(QStringLiteral("\n"), p);
                const CAoXMLNodePtr v = xml.AddElement(QStringLiteral("prazdny"), p);
                xml.AddTextNode(text, v);
                const CAoXMLNodePtr s = xml.AddElement(QStringLiteral("x:polozka"), v);
                xml.SetAttribute(QStringLiteral("cislo"), QStringLiteral("1"), s, false, false);
                xml.SetAttribute(QStringLiteral("popis"), hodnota, s, false, false);
                xml.AddTextNode(QStringLiteral("\n"), s);
                const CAoXMLNodePtr h = xml.AddElement(QStringLiteral("prazdny"), v);
                xml.SetAttribute(QStringLiteral("cislo"), u'y' + hodnota, h, false, false);
                xml.AddTextNode(QStringLiteral("a < b"), h);
                xml.AddTextNode(QStringLiteral("\n"), v);
            }
        }
        const CAoXMLNodePtr vnejsi = xml.AddElement(QStringLiteral("prazdny"), root);
        xml.AddTextNode(QStringLiteral("\n"), xml.AddElement(QStringLiteral("x:polozka"), vnejsi));
        const CAoXMLNodePtr radek = xml.AddElement(QStringLiteral("prazdny"), root);
        xml.AddTextNode(QStringLiteral("\n"), radek);
        xml.AddTextNode(text, radek);
        const CAoXMLNodePtr cekajici = xml.AddElement(QStringLiteral("prazdny"), root);
        xml.SetAttribute(QStringLiteral("cislo"), QStringLiteral("7"), cekajici, false, false);
        xml.AddTextNode(QStringLiteral("\n"), cekajici);
        const CAoXMLNodePtr vlastni = xml.AddElement(QStringLiteral("vlastni"), root);
        xml.AddTextNode(text, vlastni);
        xml.AddTextNode(QStringLiteral("\n"), vlastni);
    }
    xml.AddTextNode(QStringLiteral("\n"), xml.AddElement(QStringLiteral("konec"), root));
    xml.Save(soubor);
    return readFile(soubor);
}

} // namespace

TEST_F(CAoXMLStreamTest, ElementsWrittenStraightAreTheBytesOfTheirNodes)
{
    for (const QString& kodovani : {QString(), QStringLiteral("windows-1250")}) {
        SCOPED_TRACE(kodovani.toStdString());
        const QByteArray uzly =
            zapsatPrimo(kodovani, false, m_slozka.file(QStringLiteral("u.xml")));
        const QByteArray primo =
            zapsatPrimo(kodovani, true, m_slozka.file(QStringLiteral("p.xml")));
        EXPECT_EQ(primo, uzly);
        // By hand: the escapes of an attribute value, the numbers, the empty element.
        EXPECT_TRUE(primo.contains("<x:polozka cislo=\"-42\" popis=\"A &amp; B &quot;"));
        EXPECT_TRUE(primo.contains("&lt;s.r.o.&gt;&#9;x&#10;y "));
        EXPECT_TRUE(primo.contains("cislo=\"-9223372036854775808\""));
        EXPECT_TRUE(
            primo.contains("<prazdny/>\n</x:polozka><x:polozka cislo=\"9223372036854775807\""));
        EXPECT_TRUE(primo.contains("</prazdny><x:polozka cislo=\"1\" popis=\"\">\n</x:polozka>"
                                   "<prazdny cislo=\"\">a &lt; b</prazdny>"));
        EXPECT_TRUE(primo.contains("<prazdny cislo=\"-42\" popis=\"&lt;\"/>"));
        EXPECT_TRUE(primo.contains("z</prazdny></x:polozka><prazdny cislo=\"0\""));
        EXPECT_TRUE(primo.contains("\"/><prazdny><x:polozka cislo=\"0\" popis=\"A &amp; B"));
        EXPECT_TRUE(primo.contains("<prazdny cislo=\"yz\">a &lt; b</prazdny>\n</prazdny>"
                                   "</x:polozka></prazdny><prazdny><x:polozka>\n</x:polozka>"
                                   "</prazdny><prazdny>\nA &amp; B &quot;"));
        EXPECT_TRUE(primo.contains("<prazdny cislo=\"7\">\n</prazdny><vlastni>A &amp; B"));
        EXPECT_TRUE(primo.endsWith("\n</vlastni><konec>\n</konec></davka>"));
        EXPECT_EQ(primo.contains("&#20013;"), !kodovani.isEmpty());
    }
}

TEST_F(CAoXMLStreamTest, StraightWritingThatWouldBreakTheDocumentIsRefused)
{
    CAoXMLLibrary strom;
    strom.NewDocument(QStringLiteral("1.0"));
    const CAoXMLNodePtr koren = strom.AddElement(QStringLiteral("a"), {});
    EXPECT_THROW(strom.WriteInside(koren), CAoXMLError);

    CAoXMLLibrary xml;
    xml.NewStreamedDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
    const CAoXMLNodePtr root = xml.AddElement(QStringLiteral("a"), {});
    XmlNodeWriter& w = xml.WriteInside(root);
    EXPECT_THROW(w.MakeName(QStringLiteral("1b")), CAoXMLError);
    // A letter, but one the declared code page cannot write in a name.
    EXPECT_THROW(w.MakeName(QStringLiteral("中")), CAoXMLError);
    const XmlNodeWriter::Name b = w.MakeName(QStringLiteral("b"));
    const XmlNodeWriter::Name n = w.MakeName(QStringLiteral("n"));
    // An element made once whose value is refused leaves nothing of itself.
    EXPECT_THROW(w.MakeElement(b, {}, n, u"\x01"), CAoXMLError);
    EXPECT_THROW(w.WriteElement(w.MakeElement(b, {}, n, u""), u"x\x01"), CAoXMLError);
    // A whole element made once whose value is refused leaves nothing of itself, and it takes
    // one value for each of its elements; one that leaves its element open is not made.
    const XmlNodeWriter::Element bn = w.MakeElement(b, {}, n, u"");
    const XmlNodeWriter::Element* dva[] = {&bn, &bn};
    const auto otevreny = [](XmlNodeWriter&) {};
    const XmlNodeWriter::Form forma =
        w.MakeForm(w.MakeStart(b, n, otevreny), dva, [](XmlNodeWriter& vzor) { vzor.WriteEnd(); });
    EXPECT_THROW(w.WriteForm(forma, 1, {u"x", u"y\x01"}), CAoXMLError);
    EXPECT_THROW(w.WriteForm(forma, 1, {u"x"}), CAoXMLError);
    EXPECT_THROW(w.MakeForm(w.MakeStart(b, n, otevreny), dva, otevreny), CAoXMLError);
    w.WriteElementStart(b);
    EXPECT_THROW(w.WriteAttribute(n, u"\x01"), CAoXMLError);
    w.WriteAttribute(n, u"1");
    w.WriteText(u"x");
    EXPECT_THROW(w.WriteAttribute(n, 2), CAoXMLError);
    EXPECT_THROW(w.MakeAttribute(n, u"\x01"), CAoXMLError);
    EXPECT_THROW(w.WriteAttribute(w.MakeAttribute(n, u"2")), CAoXMLError);
    // The element begun straight is still open: the stream takes nothing more.
    EXPECT_THROW(xml.AddElement(QStringLiteral("c"), root), CAoXMLError);
    EXPECT_THROW(xml.Save(m_slozka.file(QStringLiteral("a.xml"))), CAoXMLError);
    w.WriteEnd();
    xml.AddElement(QStringLiteral("c"), root);
    const QString soubor = m_slozka.file(QStringLiteral("a.xml"));
    xml.Save(soubor);
    EXPECT_EQ(readFile(soubor).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                          "<a><b n=\"1\">x</b><c/></a>"));
}

namespace {

// Items enough for several of the pieces a document written to its file goes there in.
void sestavitVelkyDokument(CAoXMLLibrary& xml, int polozek, const std::function<void(int)>& po)
{
    const CAoXMLNodePtr root = xml.AddElement(QStringLiteral("davka"), {});
    xml.SetAttribute(QStringLiteral("verze"), QStringLiteral("1"), root, false, true);
    for (int i = 0; i < polozek; ++i) {
        const CAoXMLNodePtr polozka = xml.AddElement(QStringLiteral("polozka"), root);
        xml.SetAttribute(QStringLiteral("text"), QStringLiteral("Řádek č. %1 & 中").arg(i), polozka,
                         false, true);
        xml.AddTextNode(QStringLiteral("\n"), root);
        po(i);
    }
}

QStringList vsechnySoubory(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The files of the folder but a temporary one of `nazev` (which the system may also keep
// without a name until it is saved).
QStringList souboryBezRozepsaneho(const QString& slozka, const QString& nazev)
{
    QStringList soubory = vsechnySoubory(slozka);
    soubory.removeIf([&](const QString& s) { return s.startsWith(u'.' + nazev + u'.'); });
    return soubory;
}

} // namespace

// The document goes to a temporary file beside its place while it is built, begun there
// before the first element or halfway through; nothing is under its name until it is saved,
// and then it holds the bytes of the same document held as a tree.
TEST_F(CAoXMLStreamTest, ADocumentWrittenToItsFileAsItGrowsIsTheSameBytes)
{
    constexpr int kPolozek = 60000; // about 2.5 MB, several pieces
    for (const QString& kodovani : {QStringLiteral("utf-8"), QStringLiteral("windows-1250")}) {
        SCOPED_TRACE(kodovani.toStdString());
        CAoXMLLibrary strom;
        strom.NewDocument(QStringLiteral("1.0"), kodovani);
        sestavitVelkyDokument(strom, kPolozek, [](int) {});
        const QString vzor = m_slozka.file(QStringLiteral("strom.xml"));
        strom.Save(vzor);
        for (const int odkud : {-1, kPolozek / 2}) {
            SCOPED_TRACE(odkud);
            CAoXMLLibrary xml;
            xml.NewStreamedDocument(QStringLiteral("1.0"), kodovani);
            const QString cil = m_slozka.file(QStringLiteral("proud.xml"));
            if (odkud < 0)
                xml.WriteTo(cil);
            sestavitVelkyDokument(xml, kPolozek, [&](int i) {
                if (i == odkud)
                    xml.WriteTo(cil);
            });
            EXPECT_EQ(souboryBezRozepsaneho(m_slozka.path(), QStringLiteral("proud.xml")),
                      QStringList{QStringLiteral("strom.xml")});
            EXPECT_THROW(xml.Save(m_slozka.file(QStringLiteral("jiny.xml"))), CAoXMLError);
            xml.Save(cil);
            EXPECT_EQ(vsechnySoubory(m_slozka.path()),
                      (QStringList{QStringLiteral("proud.xml"), QStringLiteral("strom.xml")}));
            EXPECT_EQ(readFile(cil), readFile(vzor));
            QFile::remove(cil);
        }
    }
}

// A document that fails while it is built leaves neither its temporary file nor anything
// under its name, and an earlier file of the name stays as it was; a tree is written only
// when saved, and a folder that is not there is refused at once.
TEST_F(CAoXMLStreamTest, AFailedDocumentWrittenToItsFileLeavesNothing)
{
    const QString cil = m_slozka.file(QStringLiteral("a.xml"));
    const QByteArray dosavadni("<?xml version=\"1.0\"?>\n<stary/>");
    {
        QFile soubor(cil);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(dosavadni);
    }
    CAoXMLLibrary xml;
    xml.NewStreamedDocument(QStringLiteral("1.0"));
    xml.WriteTo(cil);
    EXPECT_THROW(sestavitVelkyDokument(xml, 40000,
                                       [&](int i) {
                                           if (i == 39999)
                                               xml.AddTextNode(QStringLiteral("\x01"),
                                                               xml.GetRoot());
                                       }),
                 CAoXMLError);
    EXPECT_EQ(readFile(cil), dosavadni);
    xml.Discard();
    EXPECT_EQ(vsechnySoubory(m_slozka.path()), QStringList{QStringLiteral("a.xml")});
    EXPECT_EQ(readFile(cil), dosavadni);

    CAoXMLLibrary strom;
    strom.NewDocument(QStringLiteral("1.0"));
    EXPECT_THROW(strom.WriteTo(cil), CAoXMLError);
    CAoXMLLibrary jinde;
    jinde.NewStreamedDocument(QStringLiteral("1.0"));
    EXPECT_THROW(jinde.WriteTo(m_slozka.file(QStringLiteral("neni/a.xml"))), CAoXMLError);
    // The refused file leaves the document as it was, held until it is saved.
    jinde.AddElement(QStringLiteral("b"), {});
    jinde.Save(m_slozka.file(QStringLiteral("b.xml")));
    EXPECT_EQ(readFile(m_slozka.file(QStringLiteral("b.xml"))),
              QByteArray("<?xml version=\"1.0\"?>\n<b/>"));
}
