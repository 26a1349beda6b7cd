#include "db/RozborSelectu.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

namespace {

// The shapes as patterns: the texts of other than ASCII characters are told by them (their
// letter case and classes of characters are Unicode's), and builds with assertions check the
// reading of the others by them too.
const QRegularExpression& vzorPracovnika()
{
    static const QRegularExpression vzor(
        QStringLiteral(
            R"(^SELECT ([\w\[\], ]+) FROM (\[?(\w+)\]?) WHERE \[firma_id\]\s*=\s*\?)"
            R"(\s+AND\s+(\[p?pracovnik_id\])\s*=\s*\?(\s+AND\s+\[mesic\]\s*=\s*\?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return vzor;
}

const QRegularExpression& vzorTabulky()
{
    static const QRegularExpression vzor(
        QStringLiteral(R"(^SELECT [\w\[\], ]+ FROM \[?(\w+)\]?( WHERE [^()'";]*)?)"
                       R"(( ORDER BY [\w\[\], ]+)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return vzor;
}

// A part of the text a match captured.
QStringView cast(QStringView text, const QRegularExpressionMatch& shoda, int skupina)
{
    return text.sliced(shoda.capturedStart(skupina), shoda.capturedLength(skupina));
}

std::optional<SelectPracovnika> podleVzoruPracovnika(QStringView text)
{
    const QRegularExpressionMatch shoda = vzorPracovnika().match(text.toString());
    if (!shoda.hasMatch())
        return std::nullopt;
    return SelectPracovnika{cast(text, shoda, 1), cast(text, shoda, 2), cast(text, shoda, 3),
                            cast(text, shoda, 4),
                            shoda.hasCaptured(5) && shoda.capturedLength(5) > 0};
}

std::optional<QStringView> podleVzoruTabulky(QStringView text)
{
    const QRegularExpressionMatch shoda = vzorTabulky().match(text.toString());
    if (!shoda.hasMatch())
        return std::nullopt;
    return cast(text, shoda, 1);
}

bool jenAscii(QStringView text)
{
    for (const QChar znak : text)
        if (znak.unicode() >= 0x80)
            return false;
    return true;
}

// The classes of the patterns over ASCII: a word's character, one of a list of columns, white
// space.
bool slovni(char16_t znak)
{
    return (znak >= u'a' && znak <= u'z') || (znak >= u'A' && znak <= u'Z') ||
           (znak >= u'0' && znak <= u'9') || znak == u'_';
}

bool vSeznamu(char16_t znak)
{
    return slovni(znak) || znak == u'[' || znak == u']' || znak == u',' || znak == u' ';
}

bool mezera(char16_t znak)
{
    return znak == u' ' || znak == u'\t' || znak == u'\n' || znak == u'\v' || znak == u'\f' ||
           znak == u'\r';
}

// Whether `slova` stand at `misto`, letters in any case; `misto` then moves past them.
bool slova(QStringView text, qsizetype& misto, const char* slova)
{
    qsizetype i = misto;
    for (const char* s = slova; *s; ++s, ++i) {
        if (i >= text.size())
            return false;
        const char16_t znak = text[i].unicode();
        const auto vzor = char16_t(*s);
        const bool pismeno = (vzor >= u'a' && vzor <= u'z') || (vzor >= u'A' && vzor <= u'Z');
        if (znak != vzor && !(pismeno && (znak | 0x20) == (vzor | 0x20)))
            return false;
    }
    misto = i;
    return true;
}

// Moves past white space; whether there was any.
bool mezery(QStringView text, qsizetype& misto)
{
    const qsizetype od = misto;
    while (misto < text.size() && mezera(text[misto].unicode()))
        ++misto;
    return misto > od;
}

bool jenMezery(QStringView text, qsizetype misto)
{
    mezery(text, misto);
    return misto == text.size();
}

// "\s*=\s*\?"
bool rovnoOtaznik(QStringView text, qsizetype& misto)
{
    mezery(text, misto);
    if (!slova(text, misto, "="))
        return false;
    mezery(text, misto);
    return slova(text, misto, "?");
}

// "\s+AND\s+"
bool a(QStringView text, qsizetype& misto)
{
    return mezery(text, misto) && slova(text, misto, "AND") && mezery(text, misto);
}

// A table after FROM, in brackets or not: its name, where the table ends in `misto`.
std::optional<QStringView> tabulka(QStringView text, qsizetype& misto)
{
    if (misto < text.size() && text[misto] == u'[')
        ++misto;
    const qsizetype od = misto;
    while (misto < text.size() && slovni(text[misto].unicode()))
        ++misto;
    if (misto == od)
        return std::nullopt;
    const QStringView jmeno = text.sliced(od, misto - od);
    if (misto < text.size() && text[misto] == u']')
        ++misto;
    return jmeno;
}

// The rest of a select of one employee's rows after its FROM.
std::optional<SelectPracovnika> zbytekPracovnika(QStringView text, qsizetype misto)
{
    SelectPracovnika select;
    const qsizetype tabulkaOd = misto;
    const std::optional<QStringView> jmeno = tabulka(text, misto);
    if (!jmeno)
        return std::nullopt;
    select.jmeno = *jmeno;
    select.tabulka = text.sliced(tabulkaOd, misto - tabulkaOd);
    if (!slova(text, misto, " WHERE [firma_id]") || !rovnoOtaznik(text, misto) || !a(text, misto))
        return std::nullopt;
    // "\[p?pracovnik_id\]": the two never stand at one place.
    const qsizetype sloupecOd = misto;
    if (!slova(text, misto, "[ppracovnik_id]") && !slova(text, misto, "[pracovnik_id]"))
        return std::nullopt;
    select.sloupecPracovnika = text.sliced(sloupecOd, misto - sloupecOd);
    if (!rovnoOtaznik(text, misto))
        return std::nullopt;
    // The month where it follows and ends the text, else nothing more.
    qsizetype mesic = misto;
    if (a(text, mesic) && slova(text, mesic, "[mesic]") && rovnoOtaznik(text, mesic) &&
        jenMezery(text, mesic)) {
        select.mesic = true;
        return select;
    }
    if (!jenMezery(text, misto))
        return std::nullopt;
    return select;
}

// The rest of a select of a table's rows after its table.
bool zbytekTabulky(QStringView text, qsizetype misto)
{
    // A condition runs to the end, as long as it holds no parenthesis, quote or semicolon;
    // an order after it is part of it.
    if (qsizetype podminka = misto; slova(text, podminka, " WHERE ")) {
        bool cista = true;
        for (qsizetype i = podminka; i < text.size() && cista; ++i)
            cista = !QStringView(u"()'\";").contains(text[i]);
        if (cista)
            return true;
    }
    if (qsizetype poradi = misto; slova(text, poradi, " ORDER BY ")) {
        const qsizetype od = poradi;
        while (poradi < text.size() && vSeznamu(text[poradi].unicode()))
            ++poradi;
        if (poradi > od && jenMezery(text, poradi))
            return true;
    }
    return jenMezery(text, misto);
}

// Each FROM of the list of columns, the last first: the list is the longest that leads to a
// whole match, as the pattern's. Gives the first `zbytek(FROM's place, after it)` gives.
template <class Vysledek, class Zbytek>
std::optional<Vysledek> poSeznamu(QStringView text, Zbytek zbytek)
{
    qsizetype zacatek = 0;
    if (!slova(text, zacatek, "SELECT "))
        return std::nullopt;
    qsizetype konec = zacatek;
    while (konec < text.size() && vSeznamu(text[konec].unicode()))
        ++konec;
    // " FROM " is of the list's characters, so it lies inside the list's run.
    for (qsizetype od = konec - 6; od > zacatek; --od) {
        qsizetype misto = od;
        if (!slova(text, misto, " FROM "))
            continue;
        if (std::optional<Vysledek> vysledek = zbytek(od, misto))
            return vysledek;
    }
    return std::nullopt;
}

std::optional<SelectPracovnika> rozborPracovnika(QStringView text)
{
    return poSeznamu<SelectPracovnika>(
        text, [text](qsizetype od, qsizetype misto) -> std::optional<SelectPracovnika> {
            std::optional<SelectPracovnika> select = zbytekPracovnika(text, misto);
            if (select)
                select->sloupce = text.sliced(7, od - 7);
            return select;
        });
}

std::optional<QStringView> rozborTabulky(QStringView text)
{
    return poSeznamu<QStringView>(text,
                                  [text](qsizetype, qsizetype misto) -> std::optional<QStringView> {
                                      const std::optional<QStringView> jmeno = tabulka(text, misto);
                                      if (!jmeno || !zbytekTabulky(text, misto))
                                          return std::nullopt;
                                      return jmeno;
                                  });
}

// Told without the patterns where the text is of ASCII alone: matching them cost more than
// the rest of reading a select's shape, and making them for the first select more still.
// Builds with assertions check the reading by the patterns too.
template <class Cteni, class Vzor>
auto rozebrat(QStringView text, Cteni cteni, Vzor vzor) -> decltype(vzor(text))
{
    if (!jenAscii(text))
        return vzor(text);
    auto vysledek = cteni(text);
    Q_ASSERT(vysledek == vzor(text));
    return vysledek;
}

} // namespace

std::optional<SelectPracovnika> RozborSelectuPracovnika(QStringView text)
{
    return rozebrat(text, rozborPracovnika, podleVzoruPracovnika);
}

std::optional<QStringView> RozborSelectuTabulky(QStringView text)
{
    return rozebrat(text, rozborTabulky, podleVzoruTabulky);
}
