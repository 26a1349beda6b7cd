// The program's serialiser writes the bytes Qt's stream writer writes for the same nodes: every
// character a text or an attribute value may hold (escaped or not), empty elements, an element
// holding an empty text, comments, sections and instructions, in UTF-8 and in a code page with
// character references. The files the authorities read were written by Qt's writer before; not one
// byte of them may change.

#include "common/CAoXMLError.h"
#include "common/XmlTreeIO.h"

#include <QStringEncoder>
#include <QStringList>
#include <QXmlStreamWriter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <string>
#include <vector>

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

// A form whose values are a line's parts: where the step takes every character of the parts
// straight (ASCII that stands as it is, two- and three-byte characters, blanks, a tab taken as
// a blank) it writes the bytes WriteForm writes for the parts split at the line feeds, with
// the tabs of the marked values as blanks, trimmed of white space on the right; at any other
// character it writes nothing and leaves the form to WriteForm. The second form of a line
// takes the parts after the first's.
TEST(XmlNodeWriterTest, AFormOfALinesPartsIsTheBytesOfTheFormOfThoseParts)
{
    struct Pripad
    {
        const char16_t* text;
        unsigned tabulatory;
        bool primo;
    };
    const Pripad pripady[] = {
        {u"", 0, true},
        {u"\n\n\n\n\n\n", 0, true},
        {u"a\nb", 0, true},
        {u"Novák", 0, true},
        {u"Mzda měsíční\n\n22\n20 000\npátá\nšestá", 0, true},
        {u"  a  \n b \n\n   ", 0, true},
        {u"€ 3\n\uFFFD\u0800\u07FF\u0080\n~ @\n!#$%'()*+,-./09:;=?[\\]^_`{|}", 0, true},
        {u"a\tb\tc\nd\t\t\ne\t\nf\t \t", 0b1110, false},
        {u"ab\nc\td \t\ne\t\nf\t \t", 0b1110, true},
        {u"ab\nc\td\ne\nf", 0b0001, false},
        {u"x\ty", 0, false},
        {u"a&b", 0, false},
        {u"a\nb<c", 0, false},
        {u"a\nb\nc>\nd", 0, false},
        {u"a\nb\nc\n\"d\"", 0, false},
        {u"a \r\nb", 0, false},
        {u"a\nb\v\nc\f", 0, false},
        {u"a\nb\n\U0001D11E", 0, false},
        // Past the fourth part, what the step does not take is not looked at.
        {u"a\nb\nc\nd\n&<\t\x01", 0, true},
    };
    for (const Pripad& p : pripady) {
        const QString text = QString::fromUtf16(p.text);
        SCOPED_TRACE(text.toStdString());
        XmlNodeWriter primo{QString()};
        XmlNodeWriter poHodnotach{QString()};
        const XmlNodeWriter::Name a = primo.MakeName(QStringLiteral("a"));
        const XmlNodeWriter::Name n = primo.MakeName(QStringLiteral("n"));
        const XmlNodeWriter::Name v = primo.MakeName(QStringLiteral("v"));
        const XmlNodeWriter::Element prvek =
            primo.MakeElement(primo.MakeName(QStringLiteral("sloupec")), {}, v, u"\n");
        const XmlNodeWriter::Element* ctyri[] = {&prvek, &prvek, &prvek, &prvek};
        const XmlNodeWriter::Start start = primo.MakeStart(a, n, [](XmlNodeWriter&) {});
        const auto konec = [](XmlNodeWriter& vzor) { vzor.WriteEnd(); };
        const XmlNodeWriter::Form forma4 = primo.MakeForm(start, ctyri, konec);
        const XmlNodeWriter::Form forma2 = primo.MakeForm(start, std::span(ctyri).first(2), konec);

        // The parts as a split gives them, the tabs of the marked ones blanks, trimmed; and
        // the same with every tab kept, for the pair.
        QStringList casti = text.split(u'\n');
        while (casti.size() < 4)
            casti << QString();
        QStringList bez = casti;
        const auto oriznout = [](QString& t) {
            while (!t.isEmpty() && QStringView(u" \t\n\v\f\r").contains(t.back()))
                t.chop(1);
        };
        for (qsizetype k = 0; k < 4; ++k) {
            if ((p.tabulatory >> k) & 1U)
                casti[k].replace(u'\t', u' ');
            oriznout(casti[k]);
            oriznout(bez[k]);
        }
        poHodnotach.WriteElementStart(a);
        poHodnotach.WriteForm(forma4, 7, {casti[0], casti[1], casti[2], casti[3]});
        poHodnotach.WriteForm(forma2, -12, {casti[0], casti[1]});
        poHodnotach.WriteForm(forma2, 345, {casti[2], casti[3]});
        poHodnotach.WriteForm(forma2, 99, {bez[0], bez[1]});
        poHodnotach.WriteForm(forma2, 99, {bez[2], bez[3]});
        poHodnotach.WriteForm(forma4, 8, {bez[1], bez[0], bez[2], bez[3]});
        poHodnotach.WriteEnd();

        // The step, or WriteForm where it leaves the form; the parent's start tag still
        // waits for its ">" at the first.
        primo.WriteElementStart(a);
        const qsizetype po4 = primo.WriteFormOfParts(forma4, 7, text, p.tabulatory);
        EXPECT_EQ(po4 >= 0, p.primo);
        if (po4 < 0)
            primo.WriteForm(forma4, 7, {casti[0], casti[1], casti[2], casti[3]});
        const qsizetype po2 = primo.WriteFormOfParts(forma2, -12, text, p.tabulatory);
        if (po2 < 0)
            primo.WriteForm(forma2, -12, {casti[0], casti[1]});
        if (po2 < 0 || primo.WriteFormOfParts(forma2, 345, QStringView(text).sliced(po2),
                                              p.tabulatory >> 2) < 0)
            primo.WriteForm(forma2, 345, {casti[2], casti[3]});
        // The pair in one step: the items it wrote, the rest by WriteForm. A part is taken
        // straight when it holds only letters, signs and blanks that stand as they are.
        const auto rovna = [](const QString& t) {
            return std::all_of(t.begin(), t.end(), [](QChar c) {
                const char16_t u = c.unicode();
                return (u >= 0x20 && u < 0x80 && !QStringView(u"\"&<>").contains(c)) ||
                       (u >= 0x80 && !c.isSurrogate() && u < 0xFFFE);
            });
        };
        const QStringList syrove = text.split(u'\n');
        const auto syrova = [&](int k) { return syrove.value(k); };
        const int ocekavanych = !rovna(syrova(0)) || !rovna(syrova(1))   ? 0
                                : !rovna(syrova(2)) || !rovna(syrova(3)) ? 1
                                                                         : 2;
        const int zapsanych = primo.WriteFormsOfParts(forma2, forma2, 99, text);
        EXPECT_EQ(zapsanych, ocekavanych);
        if (zapsanych == 0)
            primo.WriteForm(forma2, 99, {bez[0], bez[1]});
        if (zapsanych < 2)
            primo.WriteForm(forma2, 99, {bez[2], bez[3]});
        // The first two parts in each other's places, tabs kept: written when none of the
        // four holds a character not taken straight.
        const bool prehozene = primo.WriteFormOfPartsSwapped(forma4, 8, text);
        EXPECT_EQ(prehozene, ocekavanych == 2);
        if (!prehozene)
            primo.WriteForm(forma4, 8, {bez[1], bez[0], bez[2], bez[3]});
        primo.WriteEnd();
        EXPECT_EQ(primo.TakeBytes().toStdString(), poHodnotach.TakeBytes().toStdString());
        if (po4 >= 0) {
            // After the fourth part's line feed, or the whole of a line of fewer.
            qsizetype dal = 0;
            for (int k = 0; k < 4 && dal >= 0; ++k) {
                const qsizetype zalomeni = text.indexOf(u'\n', dal);
                dal = zalomeni < 0 ? -1 : zalomeni + 1;
            }
            EXPECT_EQ(po4, dal < 0 ? text.size() : dal);
        }
    }
    // The bytes by hand for one line.
    XmlNodeWriter w{QString()};
    const XmlNodeWriter::Name a = w.MakeName(QStringLiteral("a"));
    const XmlNodeWriter::Element prvek =
        w.MakeElement(w.MakeName(QStringLiteral("s")), {}, w.MakeName(QStringLiteral("v")), u"");
    const XmlNodeWriter::Element* dva[] = {&prvek, &prvek};
    const XmlNodeWriter::Form forma =
        w.MakeForm(w.MakeStart(a, w.MakeName(QStringLiteral("n")), [](XmlNodeWriter&) {}), dva,
                   [](XmlNodeWriter& vzor) { vzor.WriteEnd(); });
    const QString radek = QStringLiteral("Dvořák \t\n 1\t2  ");
    ASSERT_EQ(w.WriteFormOfParts(forma, 42, radek, 0b11), 15);
    EXPECT_EQ(w.TakeBytes(), QByteArray("<a n=\"42\"><s v=\"Dvo\xC5\x99\xC3\xA1k\"></s><s "
                                        "v=\" 1 2\"></s></a>"));
    // A null text has empty parts.
    XmlNodeWriter prazdny{QString()};
    EXPECT_EQ(prazdny.WriteFormOfParts(forma, 3, QString(), 0), 0);
    EXPECT_EQ(prazdny.WriteFormsOfParts(forma, forma, 4, QString()), 2);
    EXPECT_TRUE(prazdny.WriteFormOfPartsSwapped(forma, 5, QString()));
    EXPECT_EQ(prazdny.TakeBytes(),
              QByteArray("<a n=\"3\"><s v=\"\"></s><s v=\"\"></s></a><a n=\"4\"><s "
                         "v=\"\"></s><s v=\"\"></s></a><a n=\"4\"><s v=\"\"></s><s "
                         "v=\"\"></s></a><a n=\"5\"><s v=\"\"></s><s v=\"\"></s></a>"));
    // Swapped, by hand: part 1 first, trimmed, then part 0.
    XmlNodeWriter prehozeny{QString()};
    ASSERT_TRUE(prehozeny.WriteFormOfPartsSwapped(forma, 6, u"Dvořák \nJan  \n3"));
    EXPECT_EQ(prehozeny.TakeBytes(), QByteArray("<a n=\"6\"><s v=\"Jan\"></s><s "
                                                "v=\"Dvo\xC5\x99\xC3\xA1k\"></s></a>"));
    // A control character, which WriteForm refuses, leaves nothing written.
    XmlNodeWriter r{QString()};
    const QString ridici = QStringLiteral("ab\ncd\x01");
    r.WriteText(u"x");
    EXPECT_EQ(r.WriteFormOfParts(forma, 1, ridici, 0), -1);
    EXPECT_EQ(r.TakeBytes(), QByteArray("x"));
}

// A pair of a line's parts is the bytes of WriteForm of those parts, whatever character stands
// at whatever place of a line of up to 40: long plain runs are taken several characters at a
// time, and the first that is no plain ASCII must end the run where it stands.
TEST(XmlNodeWriterTest, APairOfPartsIsTheBytesOfItsFormWhereverAnyCharacterStands)
{
    XmlNodeWriter vzor{QString()};
    const XmlNodeWriter::Name a = vzor.MakeName(QStringLiteral("a"));
    const XmlNodeWriter::Element prvek = vzor.MakeElement(vzor.MakeName(QStringLiteral("s")), {},
                                                          vzor.MakeName(QStringLiteral("v")), u"");
    const XmlNodeWriter::Element* dva[] = {&prvek, &prvek};
    const XmlNodeWriter::Form forma =
        vzor.MakeForm(vzor.MakeStart(a, vzor.MakeName(QStringLiteral("n")), [](XmlNodeWriter&) {}),
                      dva, [](XmlNodeWriter& w) { w.WriteEnd(); });
    // Plain ones beside the escaped ones and at the ends of ASCII, blanks (trimmed on the
    // right), line feeds, tabs and other controls, letters of two and three bytes, a lone
    // surrogate and a non-character; a unit from 0x8000 on and one above 0xFF whose low byte
    // is plain.
    const char16_t druhy[] = {u'a',  u' ',  u'!',   u'"',   u'#',   u'$',   u'%',   u'&',   u'\'',
                              u';',  u'<',  u'=',   u'>',   u'?',   u'@',   u'~',   0x7F,   0x1F,
                              u'\n', u'\t', u'\r',  0x01,   0x80,   0xE1,   0xFF,   0x159,  0x141,
                              0x7FF, 0x800, 0x20AC, 0x8000, 0xD800, 0xDC00, 0xFFFD, 0xFFFE, 0xFFFF};
    // The filler, plain, once with a line feed every seven characters.
    const QString plne = QStringLiteral("Mzda 0123456789 ~@AZaz!#$%'()*+,-./:;=?[]^_`{|}");
    for (const bool sZalomenim : {false, true})
        for (qsizetype delka = 0; delka <= 40; ++delka)
            for (qsizetype misto = 0; misto < std::max<qsizetype>(delka, 1); ++misto)
                for (const char16_t druh : druhy) {
                    QString text;
                    for (qsizetype i = 0; i < delka; ++i)
                        text += sZalomenim && i % 7 == 6 ? QChar(u'\n') : plne[i % plne.size()];
                    if (delka > 0)
                        text[misto] = QChar(druh);
                    // Parts 0 to 3 as a split gives them, each trimmed on the right; the
                    // first pair written by the step only when parts 0 and 1 hold only
                    // characters written alike in any value, the second likewise.
                    QStringList casti = text.split(u'\n');
                    while (casti.size() < 4)
                        casti << QString();
                    const auto rovna = [](const QString& t) {
                        return std::all_of(t.begin(), t.end(), [](QChar c) {
                            const char16_t u = c.unicode();
                            return (u >= 0x20 && u < 0x80 && !QStringView(u"\"&<>").contains(c)) ||
                                   (u >= 0x80 && !c.isSurrogate() && u < 0xFFFE);
                        });
                    };
                    const int ocekavanych = !rovna(casti[0]) || !rovna(casti[1])   ? 0
                                            : !rovna(casti[2]) || !rovna(casti[3]) ? 1
                                                                                   : 2;
                    for (QString& cast : casti)
                        while (!cast.isEmpty() && QStringView(u" \t\v\f\r").contains(cast.back()))
                            cast.chop(1);
                    const std::string popis = "length " + std::to_string(delka) + ", place " +
                                              std::to_string(misto) + ", character " +
                                              std::to_string(int(druh)) +
                                              (sZalomenim ? ", line feeds" : "");
                    XmlNodeWriter primo{QString()};
                    primo.WriteElementStart(a);
                    primo.WriteText(u"x");
                    const int zapsanych = primo.WriteFormsOfParts(forma, forma, 5, text);
                    ASSERT_EQ(zapsanych, ocekavanych) << popis;
                    XmlNodeWriter poHodnotach{QString()};
                    poHodnotach.WriteElementStart(a);
                    poHodnotach.WriteText(u"x");
                    // The escaping road refuses what XML cannot hold: such a line is left
                    // to it by the step, and compared only in what the step wrote.
                    if (zapsanych > 0)
                        poHodnotach.WriteForm(forma, 5, {casti[0], casti[1]});
                    if (zapsanych > 1)
                        poHodnotach.WriteForm(forma, 5, {casti[2], casti[3]});
                    primo.WriteEnd();
                    poHodnotach.WriteEnd();
                    ASSERT_EQ(primo.TakeBytes().toStdString(),
                              poHodnotach.TakeBytes().toStdString())
                        << popis;
                }
}

// Steps made once are the bytes and the open elements of the steps they stand for, written
// where the elements they end are the innermost open ones; written elsewhere, or made of steps
// that end more or fewer than the open elements named, they are refused.
TEST(XmlNodeWriterTest, StepsMadeOnceAreTheBytesOfTheirStepsWhereTheirElementsAreOpen)
{
    XmlNodeWriter vzor{QString()};
    const XmlNodeWriter::Name koren = vzor.MakeName(QStringLiteral("koren"));
    const XmlNodeWriter::Name sekce = vzor.MakeName(QStringLiteral("sekce"));
    const XmlNodeWriter::Name dalsi = vzor.MakeName(QStringLiteral("dalsi"));
    const XmlNodeWriter::Name items = vzor.MakeName(QStringLiteral("items"));
    const XmlNodeWriter::Name a = vzor.MakeName(QStringLiteral("a"));
    const XmlNodeWriter::Name zaklad = vzor.MakeName(QStringLiteral("zaklad"));
    using Kroky = std::function<void(XmlNodeWriter&)>;
    struct Pripad
    {
        std::vector<const XmlNodeWriter::Name*> otevrene;
        Kroky kroky;
    };
    const Pripad pripady[] = {
        // The items and their section ended, the next section and its items begun.
        {{&sekce, &items},
         [&](XmlNodeWriter& w) {
             w.WriteEnd();
             w.WriteLineEnd();
             w.WriteLineStart(dalsi);
             w.WriteLineStart(items);
         }},
        // The items ended and begun again, and an element left waiting for its ">".
        {{&items},
         [&](XmlNodeWriter& w) {
             w.WriteEnd();
             w.WriteText(u"\n");
             w.WriteLineStart(items);
             w.WriteElementStart(a);
             w.WriteAttribute(a, u"x<y");
         }},
        // The last section and the root ended on lines of their own.
        {{&koren, &sekce},
         [&](XmlNodeWriter& w) {
             w.WriteLineEnd();
             w.WriteLineEnd();
         }},
        // One element begun, and three: fewer and more than the ones copied first.
        {{&items},
         [&](XmlNodeWriter& w) {
             w.WriteEnd();
             w.WriteLineStart(dalsi);
         }},
        {{&items},
         [&](XmlNodeWriter& w) {
             w.WriteEnd();
             w.WriteLineStart(dalsi);
             w.WriteLineStart(sekce);
             w.WriteElementStart(a);
         }},
        // More elements begun than the stack holds at first, nested and each ended apart.
        {{&sekce},
         [&](XmlNodeWriter& w) {
             w.WriteLineEnd();
             for (int i = 0; i < 12; ++i) {
                 w.WriteLineStart(i % 2 == 0 ? dalsi : items);
                 w.WriteLineStart(i % 3 == 0 ? sekce : a);
             }
         }},
    };
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(i);
        const Pripad& p = pripady[i];
        const XmlNodeWriter::Steps kroky = vzor.MakeSteps(p.otevrene, p.kroky);
        XmlNodeWriter primo{QString()};
        XmlNodeWriter najednou{QString()};
        // The elements named open inside one more, which the steps leave open.
        for (XmlNodeWriter* w : {&primo, &najednou}) {
            w->WriteElementStart(zaklad);
            for (const XmlNodeWriter::Name* n : p.otevrene)
                w->WriteLineStart(*n);
            w->WriteText(u"obsah");
        }
        p.kroky(primo);
        najednou.WriteSteps(kroky);
        EXPECT_EQ(najednou.Depth(), primo.Depth());
        // What follows is written alike into the elements left open, and ends them.
        for (XmlNodeWriter* w : {&primo, &najednou}) {
            w->WriteText(u"dal");
            while (w->Depth() != 0)
                w->WriteEnd();
        }
        EXPECT_EQ(najednou.TakeBytes().toStdString(), primo.TakeBytes().toStdString());
    }
    // By hand, the first case.
    XmlNodeWriter w{QString()};
    w.WriteLineStart(sekce);
    w.WriteLineStart(items);
    w.WriteSteps(vzor.MakeSteps(pripady[0].otevrene, pripady[0].kroky));
    w.WriteEnd();
    w.WriteEnd();
    EXPECT_EQ(w.TakeBytes(), QByteArray("<sekce>\n<items>\n</items>\n</sekce><dalsi>\n<items>\n"
                                        "</items></dalsi>"));

    const XmlNodeWriter::Steps prvni = vzor.MakeSteps(pripady[0].otevrene, pripady[0].kroky);
    // Other elements open, too few of them, or a start tag waiting for its ">".
    XmlNodeWriter jinde{QString()};
    jinde.WriteLineStart(dalsi);
    jinde.WriteLineStart(items);
    EXPECT_THROW(jinde.WriteSteps(prvni), CAoXMLError);
    XmlNodeWriter malo{QString()};
    malo.WriteLineStart(items);
    EXPECT_THROW(malo.WriteSteps(prvni), CAoXMLError);
    XmlNodeWriter ceka{QString()};
    ceka.WriteLineStart(sekce);
    ceka.WriteElementStart(items);
    EXPECT_THROW(ceka.WriteSteps(prvni), CAoXMLError);
    // Steps that end more than the elements named, or fewer, or begin one by a text name.
    const std::vector<const XmlNodeWriter::Name*> jen{&items};
    EXPECT_THROW(vzor.MakeSteps(jen,
                                [](XmlNodeWriter& k) {
                                    k.WriteEnd();
                                    k.WriteEnd();
                                }),
                 CAoXMLError);
    EXPECT_THROW(vzor.MakeSteps(jen, [&](XmlNodeWriter& k) { k.WriteLineStart(a); }), CAoXMLError);
    EXPECT_THROW(vzor.MakeSteps(jen,
                                [](XmlNodeWriter& k) {
                                    k.WriteEnd();
                                    k.WriteElementStart(QStringLiteral("b"), {});
                                }),
                 CAoXMLError);
}
