#include "reports/ZnackaVMezere.h"

#include "reports/CAoSestavyPrint.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// The device's font for the measure, the one it had before given back at the end.
class MereniFontu
{
public:
    explicit MereniFontu(CAoSestavyPrint& print) : m_print(print), m_puvodni(print.AktualniFont())
    {
    }
    ~MereniFontu()
    {
        if (m_puvodni != 0)
            m_print.SelectFont(m_puvodni);
    }
    MereniFontu(const MereniFontu&) = delete;
    MereniFontu& operator=(const MereniFontu&) = delete;

    int Sirka(quint16 font, const QString& text)
    {
        m_print.SelectFont(font);
        return m_print.TextWidth(text, 0);
    }

private:
    CAoSestavyPrint& m_print;
    const quint16 m_puvodni;
};

// The `poradi`-th gap a caption leaves for its marks, drawn in `font` from x (centred on x with
// `naStred`): where it starts and ends and the width of a blank in it.
struct Mezera
{
    int zacatek;
    int konec;
    int blank;
};

std::optional<Mezera> najitMezeru(MereniFontu& mereni, int x, bool naStred, quint16 font,
                                  const QString& text, int poradi)
{
    static const QRegularExpression kMezera(QStringLiteral(" {2,}"));
    QRegularExpressionMatchIterator mezery = kMezera.globalMatch(text);
    for (int i = 0; i < poradi && mezery.hasNext(); ++i)
        mezery.next();
    if (!mezery.hasNext())
        return std::nullopt;
    const QRegularExpressionMatch mezera = mezery.next();
    const int levy = naStred ? x - mereni.Sirka(font, text) / 2 : x;
    const int pred = mereni.Sirka(font, text.left(mezera.capturedStart()));
    return Mezera{levy + pred, levy + mereni.Sirka(font, text.left(mezera.capturedEnd())),
                  mereni.Sirka(font, text.left(mezera.capturedStart() + 1)) - pred};
}

// Whether the form's point of a mark lies in the gap, a blank short of its end.
bool vMezere(const Mezera& m, int bod)
{
    return bod >= m.zacatek && bod <= m.konec - m.blank;
}

} // namespace

int XZnackyVMezere(CAoSestavyPrint* print, int x, bool naStred, quint16 font, const QString& text,
                   int poradi, int vychozi)
{
    if (!print)
        return vychozi;
    MereniFontu mereni(*print);
    const std::optional<Mezera> m = najitMezeru(mereni, x, naStred, font, text, poradi);
    if (!m)
        return vychozi;
    // The form's own point while it lies in the gap the device's font leaves; else a blank's
    // width into the gap.
    return vMezere(*m, vychozi) ? vychozi : m->zacatek + m->blank;
}

quint16 FontProZnacky(CAoSestavyPrint* print, quint16 font, int x, bool naStred,
                      const QString& text, std::initializer_list<std::pair<int, int>> znacky,
                      int nejmensi)
{
    if (!print)
        return font;
    MereniFontu mereni(*print);
    const auto sedi = [&](quint16 f) {
        for (const auto& [poradi, bod] : znacky) {
            const std::optional<Mezera> m = najitMezeru(mereni, x, naStred, f, text, poradi);
            if (m && !vMezere(*m, bod))
                return false;
        }
        return true;
    };
    if (sedi(font))
        return font;
    // The low byte is the size in points: the narrow face in the same size, or a point smaller
    // where the form gives no other least size.
    const int dolni = nejmensi > 0 ? nejmensi : (font & 0xFF) - 1;
    for (auto uzky = static_cast<quint16>(font | 0x4000); (uzky & 0xFF) >= dolni; --uzky)
        if (sedi(uzky))
            return uzky;
    return font;
}

int SirkaTextu(CAoSestavyPrint* print, quint16 font, const QString& text)
{
    if (!print)
        return 0;
    MereniFontu mereni(*print);
    return mereni.Sirka(font, text);
}

quint16 FontDoSirky(CAoSestavyPrint* print, quint16 font, const QString& text, int sirka,
                    int nejmensi)
{
    if (!print)
        return font;
    MereniFontu mereni(*print);
    // The low byte is the size in points; the bits above it (bold, turned) stay.
    quint16 vysledek = font;
    // A text is drawn whole only while it is narrower than its width.
    while ((vysledek & 0xFF) > nejmensi && mereni.Sirka(vysledek, text) >= sirka)
        --vysledek;
    return vysledek;
}

std::pair<int, int> XSlova(CAoSestavyPrint* print, int x, quint16 font, const QString& text,
                           const QString& slovo, std::pair<int, int> vychozi)
{
    const QRegularExpression samotne(QStringLiteral("(?<!\\p{L})") +
                                     QRegularExpression::escape(slovo) +
                                     QStringLiteral("(?!\\p{L})"));
    const QRegularExpressionMatch nalezene = samotne.match(text);
    if (!print || !nalezene.hasMatch())
        return vychozi;
    MereniFontu mereni(*print);
    return {x + mereni.Sirka(font, text.left(nalezene.capturedStart())),
            x + mereni.Sirka(font, text.left(nalezene.capturedEnd()))};
}

quint16 FontDoMista(CAoSestavyPrint* print, quint16 font, const QStringList& radky, int misto,
                    int nejmensi)
{
    if (!print)
        return font;
    MereniFontu mereni(*print);
    // As the device keeps a text whole: narrower than its width, by a dot more when centred.
    const auto vejde = [&](quint16 f) {
        for (const QString& radek : radky)
            if (mereni.Sirka(f, radek) + 1 >= misto)
                return false;
        return true;
    };
    if (vejde(font))
        return font;
    // The low byte is the size in points: the narrow face in the same size, or a point smaller
    // where the form gives no other least size.
    const int dolni = nejmensi > 0 ? nejmensi : (font & 0xFF) - 1;
    auto uzky = static_cast<quint16>(font | 0x4000);
    while ((uzky & 0xFF) > dolni && !vejde(uzky))
        --uzky;
    return uzky;
}

FontyKusu FontyKusuDoMista(CAoSestavyPrint* print, FontyKusu fonty, const QString& text, int misto,
                           int nejmensi)
{
    if (!print)
        return fonty;
    MereniFontu mereni(*print);
    const auto sirka = [&](const FontyKusu& f) {
        int celkem = 0;
        for (const QString& kus : text.split(QLatin1Char('\n'))) {
            if (kus.startsWith(QLatin1Char('@')))
                celkem += mereni.Sirka(f.druhy, kus.mid(1));
            else if (kus.startsWith(QLatin1Char('#')))
                celkem += mereni.Sirka(f.treti, kus.mid(1));
            else
                celkem += mereni.Sirka(f.font, kus);
        }
        return celkem;
    };
    // As the device keeps a text whole: narrower than its width.
    if (sirka(fonty) + 1 < misto)
        return fonty;
    // The low byte is the size in points.
    const auto mensi = [nejmensi](quint16 font, int o) {
        const int puvodni = font & 0xFF;
        const int velikost = std::max(std::min(nejmensi, puvodni), puvodni - o);
        return static_cast<quint16>((font & 0xFF00) | 0x4000 | velikost);
    };
    FontyKusu uzke{};
    for (int o = 0;; ++o) {
        uzke = {mensi(fonty.font, o), mensi(fonty.druhy, o), mensi(fonty.treti, o)};
        if ((uzke.font & 0xFF) <= nejmensi || sirka(uzke) + 1 < misto)
            return uzke;
    }
}
