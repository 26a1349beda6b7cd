// The program's serialiser writes the bytes Qt's stream writer writes for the same nodes: every
// character a text or an attribute value may hold (escaped or not), empty elements, an element
// holding an empty text, comments, sections and instructions, in UTF-8 and in a code page with
// character references. The files the authorities read were written by Qt's writer before; not one
// byte of them may change.

#include "common/XmlTreeIO.h"

#include <QStringEncoder>
#include <QXmlStreamWriter>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Kind = CAoXMLNode::Kind;

// Every code unit of the basic plane that a text or an attribute value may hold, in pieces
// of 512, and a character beyond it (a surrogate pair).
std::vector<QString> kusyZnaku()
{
    std::vector<QString> kusy;
    QString kus;
    for (char32_t u = 0x09; u < 0xFFFE; ++u) {
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || (u >= 0xD800 && u < 0xE000))
            continue;
        kus += QChar(char16_t(u));
        if (kus.size() == 512) {
            kusy.push_back(kus);
            kus.clear();
        }
    }
    kus += QStringLiteral("\U0001D11E]]>&amp;<\"'>");
    kusy.push_back(kus);
    return kusy;
}

struct Dvojice
{
    QByteArray nas;
    QByteArray qt;
};

Dvojice zapsat(const QString& kodovani)
{
    const QString deklarace = kodovani.isEmpty()
                                  ? QStringLiteral("version=\"1.0\"")
                                  : QStringLiteral("version=\"1.0\" encoding=\"%1\"").arg(kodovani);
    const CAoXMLNodePtr dokument = CAoXMLNode::create(Kind::Document);
    dokument->appendChild(
        CAoXMLNode::create(Kind::ProcessingInstruction, QStringLiteral("xml"), deklarace));
    const CAoXMLNodePtr koren = CAoXMLNode::create(Kind::Element, QStringLiteral("x:koren"));
    dokument->appendChild(koren);
    koren->setAttribute(QStringLiteral("xmlns:x"), QStringLiteral("urn:x"));

    QString text;
    QXmlStreamWriter qt(&text);
    qt.writeProcessingInstruction(QStringLiteral("xml"), deklarace);
    qt.writeCharacters(QStringLiteral("\n"));
    qt.writeStartElement(QStringLiteral("x:koren"));
    qt.writeAttribute(QStringLiteral("xmlns:x"), QStringLiteral("urn:x"));

    for (const QString& kus : kusyZnaku()) {
        const CAoXMLNodePtr prvek = CAoXMLNode::create(Kind::Element, QStringLiteral("kus"));
        prvek->setAttribute(QStringLiteral("a"), kus);
        prvek->setAttribute(QStringLiteral("b"), QString());
        prvek->appendChild(CAoXMLNode::create(Kind::Text, {}, kus));
        prvek->appendChild(CAoXMLNode::create(Kind::Element, QStringLiteral("prazdny")));
        koren->appendChild(prvek);
        qt.writeStartElement(QStringLiteral("kus"));
        qt.writeAttribute(QStringLiteral("a"), kus);
        qt.writeAttribute(QStringLiteral("b"), QString());
        qt.writeCharacters(kus);
        qt.writeStartElement(QStringLiteral("prazdny"));
        qt.writeEndElement();
        qt.writeEndElement();
    }
    const CAoXMLNodePtr prazdnyText = CAoXMLNode::create(Kind::Element, QStringLiteral("t"));
    prazdnyText->appendChild(CAoXMLNode::create(Kind::Text));
    koren->appendChild(prazdnyText);
    qt.writeStartElement(QStringLiteral("t"));
    qt.writeCharacters(QString());
    qt.writeEndElement();

    const CAoXMLNodePtr sKomentarem = CAoXMLNode::create(Kind::Element, QStringLiteral("k"));
    sKomentarem->appendChild(CAoXMLNode::create(Kind::Comment, {}, QStringLiteral(" a < b & c ")));
    koren->appendChild(sKomentarem);
    koren->appendChild(CAoXMLNode::create(Kind::CData, {}, QStringLiteral("x]]>y<&>]]>")));
    koren->appendChild(CAoXMLNode::create(Kind::ProcessingInstruction, QStringLiteral("pi"),
                                          QStringLiteral("a=\"1\"")));
    koren->appendChild(CAoXMLNode::create(Kind::ProcessingInstruction, QStringLiteral("prazdna")));
    koren->appendChild(CAoXMLNode::create(Kind::Comment));
    qt.writeStartElement(QStringLiteral("k"));
    qt.writeComment(QStringLiteral(" a < b & c "));
    qt.writeEndElement();
    qt.writeCDATA(QStringLiteral("x]]>y<&>]]>"));
    qt.writeProcessingInstruction(QStringLiteral("pi"), QStringLiteral("a=\"1\""));
    qt.writeProcessingInstruction(QStringLiteral("prazdna"), QString());
    qt.writeComment(QString());
    qt.writeEndElement();

    Dvojice d;
    d.nas = WriteXmlTree(*dokument);
    if (kodovani.isEmpty()) {
        d.qt = text.toUtf8();
    } else {
        // What the code page lacks is a character reference; Qt's writer to a text knows no
        // code page, so the reference is put in by hand, character by character.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype delka = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QStringView znak = QStringView(text).sliced(i, delka);
            QStringEncoder jeden(kodovani.toLatin1().constData(),
                                 QStringConverter::Flag::Stateless);
            QByteArray bajty = jeden.encode(znak);
            if (jeden.hasError())
                bajty = "&#" + QByteArray::number(znak.toUcs4().value(0)) + ';';
            d.qt += bajty;
            i += delka - 1;
        }
    }
    return d;
}

TEST(XmlNodeWriterTest, TheBytesAreThoseOfQtsStreamWriter)
{
    for (const QString& kodovani : {QString(), QStringLiteral("ISO-8859-2")}) {
        const Dvojice d = zapsat(kodovani);
        ASSERT_GT(d.qt.size(), 60000) << kodovani.toStdString();
        EXPECT_TRUE(d.nas == d.qt)
            << kodovani.toStdString() << ": first difference at "
            << std::mismatch(d.nas.begin(), d.nas.end(), d.qt.begin(), d.qt.end()).first -
                   d.nas.begin();
    }
}

} // namespace

namespace {

// A document of one element per value, the value as its attribute and as its text, by the
// program's serialiser and by Qt's stream writer.
Dvojice zapsatHodnoty(const std::vector<QString>& hodnoty)
{
    const CAoXMLNodePtr dokument = CAoXMLNode::create(Kind::Document);
    const CAoXMLNodePtr koren = CAoXMLNode::create(Kind::Element, QStringLiteral("k"));
    dokument->appendChild(koren);
    QString text;
    QXmlStreamWriter qt(&text);
    qt.writeStartElement(QStringLiteral("k"));
    for (const QString& hodnota : hodnoty) {
        const CAoXMLNodePtr prvek = CAoXMLNode::create(Kind::Element, QStringLiteral("h"));
        prvek->setAttribute(QStringLiteral("a"), hodnota);
        prvek->appendChild(CAoXMLNode::create(Kind::Text, {}, hodnota));
        koren->appendChild(prvek);
        qt.writeStartElement(QStringLiteral("h"));
        qt.writeAttribute(QStringLiteral("a"), hodnota);
        qt.writeCharacters(hodnota);
        qt.writeEndElement();
    }
    qt.writeEndElement();
    return {WriteXmlTree(*dokument), text.toUtf8()};
}

} // namespace

// Short values as the exports write them by thousands: plain ASCII whole, and plain ASCII
// followed by each character that has to be escaped or encoded, at the start, inside and at
// the end.
TEST(XmlNodeWriterTest, ShortValuesAreTheBytesOfQtsStreamWriterWhereverTheirFirstOtherCharacterIs)
{
    std::vector<QString> hodnoty = {QString(),
                                    QStringLiteral("20 000"),
                                    QStringLiteral("Mzda měsíční"),
                                    QStringLiteral("Hrubá mzda"),
                                    QStringLiteral("?@[`{~\x7f"),
                                    QStringLiteral("0123456789")};
    QString znaky = QStringLiteral("\t\n\ré中\U0001D11E");
    for (char16_t u = 0x20; u < 0x80; ++u)
        znaky += QChar(u);
    for (qsizetype i = 0; i < znaky.size(); ++i) {
        const qsizetype delka = znaky[i].isHighSurrogate() ? 2 : 1;
        const QString znak = znaky.mid(i, delka);
        i += delka - 1;
        hodnoty.push_back(znak);
        hodnoty.push_back(QStringLiteral("ab") + znak);
        hodnoty.push_back(QStringLiteral("ab") + znak + QStringLiteral("cd&"));
    }
    const Dvojice d = zapsatHodnoty(hodnoty);
    EXPECT_EQ(d.nas.toStdString(), d.qt.toStdString());
}

// A whole element made once takes its room at once and is copied in whole words: written at
// every place near the end of the writer's room (64 KiB taken at once), with a number and
// values that take the most bytes they can, it is the same bytes (and runs over nothing, which
// the sanitizers and memcheck see).
TEST(XmlNodeWriterTest, AWholeElementMadeOnceIsItsBytesWhereverItFallsInTheRoom)
{
    constexpr qsizetype kMisto = qsizetype(1) << 16;
    const QByteArray ocekavany =
        "<b n=\"-9223372036854775808\"><polozka-s-dlouhym-jmenem v=\"&quot;&quot;&quot;\">"
        "</polozka-s-dlouhym-jmenem><polozka-s-dlouhym-jmenem "
        "v=\"&quot;\"></polozka-s-dlouhym-jmenem>"
        "</b>";
    for (qsizetype zbyva = 0; zbyva <= 300; ++zbyva) {
        SCOPED_TRACE(zbyva);
        XmlNodeWriter w{QString()};
        w.Reserve(kMisto);
        const XmlNodeWriter::Name b = w.MakeName(QStringLiteral("b"));
        const XmlNodeWriter::Name n = w.MakeName(QStringLiteral("n"));
        const XmlNodeWriter::Name v = w.MakeName(QStringLiteral("v"));
        const XmlNodeWriter::Element prvek =
            w.MakeElement(w.MakeName(QStringLiteral("polozka-s-dlouhym-jmenem")), {}, v, u"");
        const XmlNodeWriter::Element* prvky[] = {&prvek, &prvek};
        const XmlNodeWriter::Form cely = w.MakeForm(w.MakeStart(b, n, [](XmlNodeWriter&) {}), prvky,
                                                    [](XmlNodeWriter& vzor) { vzor.WriteEnd(); });
        // Texts of as many characters as their room holds, up to the place.
        const qsizetype misto = kMisto - zbyva;
        while (w.WaitingSize() < misto) {
            const qsizetype k = std::max<qsizetype>(
                1, std::min(misto - w.WaitingSize(), (kMisto - w.WaitingSize()) / 6));
            w.WriteText(QString(k, u'x'));
        }
        w.WriteForm(cely, std::numeric_limits<qint64>::min(), {u"\"\"\"", u"\""});
        EXPECT_EQ(w.TakeBytes(), QByteArray(misto, 'x') + ocekavany);
    }
}
