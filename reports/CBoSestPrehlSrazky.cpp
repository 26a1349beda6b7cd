/*
 * Lays out and draws the deductions overview in two phases that communicate through text elements
 * in m_definice. PreparePages loads the groups, assigns rows and stores element texts that carry
 * position ranges and ready captions; DrawPage later turns a page number into its elements, reads
 * the payments for their range into m_polozky and lets kreslit draw them. The subclasses supply
 * the columns through virtual hooks, which select their payment with FindPolozka and then read it
 * through Polozka. The row arithmetic in PreparePages and the vertical offsets in kreslit depend
 * on each other and must change together.
 */
#include "reports/CBoSestPrehlSrazky.h"

#include "common/CAoSestParam.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/RekapKody.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <memory>

namespace {

// The kind of a layout element, which picks the branch in kreslit. Each kind has its own order of
// newline-separated text fields, so the code that writes an element and the branch that reads it
// must agree.
enum PrehlPrvek : int
{
    kPrehlZahlavi = -1,
    kPrehlPata = -2,
    kPrehlPolozky = -3,
    kPrehlRekapZahlavi = -4,
    kPrehlRekapCelkem = -5,
    kPrehlRekapRadek = -6,
};

constexpr int kPrehlFont = 9;
constexpr int kPrehlFontTucne = 265;
constexpr int kPrehlFontMaly = 8;
constexpr int kPrehlSirka = 1830;

QString prehlCastka(std::pair<qint32, qint32> c)
{
    return FormatCastkaKcHal2(c.first, c.second);
}

// Lines 1 to 3 of the payee's name and address, joined by commas as far as text precedes.
QString prehlAdresa(const QString& nazev)
{
    // GetSubString counts pieces from zero, so the first piece of the text is left out:
    // "N\nA\nB\nC" gives "A,B,C".
    QString t = GetSubString(nazev, 1, u'\n');
    for (int i = 2; i <= 3; ++i) {
        if (!t.isEmpty())
            t += u',';
        t += GetSubString(nazev, i, u'\n');
    }
    return t;
}

// A bank code padded on the left with zeros to four places; nothing for none.
QString prehlBanka(const QString& kod)
{
    // "800" becomes "0800"; a longer code stays whole, since rightJustified does not truncate by
    // default. Without the empty test a missing code would print as "0000".
    return kod.isEmpty() ? QString() : kod.rightJustified(4, u'0');
}

QString prehlCislo(qint64 n)
{
    return QString::number(n);
}

} // namespace

CBoSestPrehlSrazky::CBoSestPrehlSrazky(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // DrawPage numbers pages from 1, so -1 matches no page and forces the first draw to build its
    // elements.
    m_strana.m_cislo = -1;
}

quint16 CBoSestPrehlSrazky::GetVarianta() const
{
    // This number decides how many rows the layout reserves, while the class of the object decides
    // what is drawn. The two must agree: for 3 the second lines are drawn by CBoSestSrazKomplet.
    return Param().GetTisknoutHorni();
}

quint16 CBoSestPrehlSrazky::RokSestavy() const
{
    return Param().obdobiOd.rok;
}

QString CBoSestPrehlSrazky::GetZpusobText(quint8 zpusob)
{
    // Way 100 has a string outside the consecutive block; the others are found by offset, so way 2
    // reads string 6698.
    if (zpusob == 100)
        return platform::tr(5226);
    return platform::tr(6696 + zpusob);
}

int CBoSestPrehlSrazky::GetDruhPolozky(qint32 kod)
{
    // The thousands of the code decide: 5123 / 1000 is 5 and gives 2, while 10001 / 1000 is 10 and
    // gives 1.
    const int skupina = quint16(kod) / 1000;
    return skupina == 4 || skupina == 5 ? 2 : 1;
}

// Tells the layout whether a payment takes two rows. Only variant 3 does so, and only for a way
// whose text differs from that of way 0.
bool CBoSestPrehlSrazky::dvouradkova(quint8 zpusob) const
{
    return GetVarianta() == 3 && GetZpusobText(zpusob) != GetZpusobText(0);
}

void CBoSestPrehlSrazky::novaStrana(int& radek)
{
    m_definice.AddStrana(1, 0, {}, {}, 0);
    radek = 0;
}

void CBoSestPrehlSrazky::prvek(int druh, int radek, const QString& text)
{
    // Rows count downwards from 0 but the drawing's Y axis points up, hence the minus sign;
    // kreslit multiplies the stored value by 50.
    m_definice.AddPrvek(druh, text, 0, -radek, 0, 0);
}

// Rebuilds the whole layout from the groups. It keeps a running row number and opens a new page
// whenever the next block would not fit; row 50 is the last one a payment may use.
int CBoSestPrehlSrazky::PreparePages(int firstPage)
{
    // The page drawn last belongs to the old layout, so it is invalidated here; otherwise DrawPage
    // could print it again under the same number.
    m_strana.m_cislo = -1;
    m_skupiny.clear();
    if (m_sestavy)
        CDBSestavyPlatby(*m_sestavy).ListPlatbyDruhy(m_skupiny);
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    int radek = 0;
    // A page is opened before any group is known, so a report without payments still has one page,
    // holding no elements.
    novaStrana(radek);
    const CBoSlozkyStav& katalog = GetSlozky();
    for (std::size_t i = 0; i < m_skupiny.size(); ++i) {
        const CAoPlatbaSkupina& g = m_skupiny[i];
        const QString zpusob = GetZpusobText(g.zpusob);
        const bool dve = dvouradkova(g.zpusob);
        QString nazev;
        // Codes below 10000 are named from the catalogue for the report's year and get the way
        // appended in the caption. Higher codes have one of two fixed texts, and their caption
        // leaves the way out.
        if (g.kod < 10000)
            nazev = FormatRekapKodText(katalog, g.kod, RokSestavy(), true);
        else
            nazev = platform::tr(g.kod < 20000 ? 5436 : 5437);
        const QString titulek = g.kod < 10000 ? nazev + QStringLiteral(" - ") + zpusob : nazev;
        // Four rows are the caption's two plus one payment of two lines. Starting at row 46, the
        // payments begin at 48 and a two-line payment fills rows 49 and 50.
        if (kRadku - radek < 4)
            novaStrana(radek);
        prvek(kPrehlZahlavi, radek, prehlCislo(g.prvniPozice) + u'\n' + titulek + u'\n');
        radek += 2;
        qint32 hotovo = 0;
        qint32 posledni = g.prvniPozice;
        // Each pass places one page's share of the group. A pass places at least one payment,
        // because misto cannot fall below zero here, so the loop ends.
        while (hotovo < g.pocet) {
            const qint32 od = g.prvniPozice + hotovo;
            const qint32 zbyva = g.pocet - hotovo;
            // misto is one less than the number of payments that fit. From row 2 it is 48 for
            // single lines, and the branch below places 49 of them on rows 2 to 50; for double
            // lines it is 48 / 2 - 1 = 23, and 24 are placed.
            const qint32 misto = dve ? (kRadku - radek) / 2 - 1 : kRadku - radek;
            qint32 po = 0;
            if (misto < zbyva) {
                po = od + misto;
                prvek(kPrehlPolozky, radek, QStringLiteral("%1\n%2").arg(od).arg(po));
                novaStrana(radek);
            } else {
                po = od + zbyva - 1;
                prvek(kPrehlPolozky, radek, QStringLiteral("%1\n%2").arg(od).arg(po));
                radek += dve ? 2 * zbyva : zbyva;
            }
            hotovo += po - od + 1;
            posledni = po;
        }
        // The footer starts a page at row 1 rather than 0 when the payments have filled the
        // previous one, which leaves room for the rule above it.
        if (radek >= kRadku) {
            novaStrana(radek);
            radek = 1;
        }
        prvek(kPrehlPata, radek,
              prehlCislo(posledni) + u'\n' + nazev + u'\n' + prehlCislo(g.pocet) + u'\n' +
                  prehlCastka(g.GetCastka()) + u'\n');
        // In a two-line group kreslit draws the payments and the footer one row lower, to make
        // room for the second heading line, so the footer takes three rows instead of two.
        radek += dve ? 3 : 2;
        if (radek >= kRadku) {
            novaStrana(radek);
            radek = 1;
        }
        // The groups must arrive with equal way and currency next to each other. rekapitulace
        // gathers the matching groups from the whole list, so a way that came back later would be
        // summed and printed twice.
        const bool posledniSkupina = i + 1 == m_skupiny.size();
        // A recapitulation sums one way of one currency: amounts of two currencies make no sum.
        if (posledniSkupina || m_skupiny[i + 1].zpusob != g.zpusob ||
            m_skupiny[i + 1].mena != g.mena) {
            rekapitulace(g.zpusob, g.mena, radek);
            if (!posledniSkupina)
                novaStrana(radek);
        }
    }
    // The base comes last because BuildPages merely reports the pages standing in m_definice at
    // that moment.
    return CBoSestava::PreparePages(firstPage);
}

// Sums the groups of one way and currency, one line per group, then places heading, lines and
// total from the given row. It leaves radek below the total.
void CBoSestPrehlSrazky::rekapitulace(quint8 zpusob, const QString& mena, int& radek)
{
    std::vector<QString> radky;
    qint32 pocet = 0;
    std::pair<qint32, qint32> celkem{0, 0};
    bool meny = false;
    for (const CAoPlatbaSkupina& g : m_skupiny) {
        // Looks at every group, before the filter, so that one foreign currency anywhere in the
        // report makes the headings show theirs.
        meny = meny || g.mena != mena;
        if (g.zpusob != zpusob || g.mena != mena)
            continue;
        const auto c = g.GetCastka();
        celkem.first += c.first;
        celkem.second += c.second;
        pocet += g.pocet;
        QString t;
        AppendRadky3(t, prehlCislo(g.kod), prehlCislo(g.pocet), prehlCastka(c));
        radky.push_back(t);
    }
    const int n = int(radky.size());
    // The heading takes two rows and the total two, hence n + 4. A recapitulation that does not
    // fit in the rest of the page starts on a new one, and is split only if it is too long for
    // that as well.
    if (kRadku - radek < n + 4)
        novaStrana(radek);
    // With payments in more than one currency the recapitulation names its own.
    prvek(kPrehlRekapZahlavi, radek,
          meny ? GetZpusobText(zpusob) + QStringLiteral(" (") + mena + u')'
               : GetZpusobText(zpusob));
    radek += 2;
    int zacatek = 0;
    while (zacatek < n) {
        const bool zlom = kRadku - radek < n - zacatek;
        const int konec = zlom ? zacatek + (kRadku - radek) : n - 1;
        for (int r = zacatek; r <= konec; ++r)
            prvek(kPrehlRekapRadek, radek++, radky[std::size_t(r)]);
        zacatek = konec + 1;
        if (zlom)
            novaStrana(radek);
    }
    if (radek >= kRadku) {
        novaStrana(radek);
        radek = 1;
    }
    QString t;
    AppendRadky2(t, prehlCislo(pocet), prehlCastka(celkem));
    prvek(kPrehlRekapCelkem, radek, t);
    radek += 2;
}

// A miss resets the current payment to an empty one, so a caller that ignores the result does not
// go on with the data of the previous payment.
bool CBoSestPrehlSrazky::FindPolozka(qint32 pozice)
{
    const auto it = m_polozky.find(pozice);
    if (it == m_polozky.end()) {
        m_polozka = CAoPlatbaRadek();
        return false;
    }
    m_polozka = it->second;
    return true;
}

// Draws one page of the layout. The heading is drawn on each call, while the body is built once
// and kept in m_strana, so a repeated call for the same page reads no payments again.
void CBoSestPrehlSrazky::DrawPage(CAoTiskInfo& info)
{
    const int k = info.m_nCurPage - PrvniStrana() + 1;
    if (k < 1 || std::size_t(k) > m_definice.PocetStran())
        return;
    const CAoSestStrana& logicka = m_definice.GetStrana(std::size_t(k - 1));
    DrawHlavicka(info);
    if (m_strana.m_cislo != k) {
        m_strana.ClearPrvky();
        m_strana.m_cislo = k;
        qint32 od = 99999;
        qint32 po = 0;
        bool nacist = false;
        for (const CAoSestPrvek& p : logicka.Prvky()) {
            if (p.Kind() != kPrehlZahlavi && p.Kind() != kPrehlPata && p.Kind() != kPrehlPolozky)
                continue;
            nacist = true;
            // Captions and footers hold a position in their first field only, payment elements a
            // first and a last one. The page's range is the span over them all.
            od = std::min(od, GetSubStringLong(p.Text(), 0, u'\n', 0));
            po = std::max(po, GetSubStringLong(p.Text(), 1, u'\n', 0));
            // Covers a page with a lone footer: its position 120 makes od 120, and po is raised to
            // 120 as well, so that one payment is still read.
            po = std::max(po, od);
        }
        m_polozky.clear();
        if (nacist && m_sestavy) {
            CDBSestavyPlatby platby(*m_sestavy);
            platby.OpenPlatbyRozsah(od, po, QStringLiteral("poz_vse"));
            platby.ReadPlatbyRozsah(m_polozky, QStringLiteral("poz_vse"));
            platby.ClosePlatbyRozsah();
        }
        m_strana.SetFont(kPrehlFont);
        for (const CAoSestPrvek& p : logicka.Prvky())
            kreslit(p);
    }
    // Without a print target the elements are still built and remain available through
    // GetVykreslena.
    if (m_print)
        m_strana.Print(QPoint(info.m_left, info.m_top - 80), *m_print);
}

// Turns one layout element into lines and texts on m_strana. Bold type is set per branch and put
// back to the normal font afterwards, because the next element may rely on it.
void CBoSestPrehlSrazky::kreslit(const CAoSestPrvek& p)
{
    // Row 3 was stored as -3 and gives -150.
    const int y0 = p.Y() * 50;
    const QString& t = p.Text();
    const auto pravidlo = [this](int y, int delka) { m_strana.Line(0, y, delka, 0, 2); };
    switch (p.Kind()) {
    case kPrehlZahlavi: {
        const qint32 pozice = GetSubStringLong(t, 0, u'\n', 0);
        m_strana.SetFont(kPrehlFontTucne);
        m_strana.TextLeft(0, y0, GetSubString(t, 1, u'\n'));
        int y = y0 - 50;
        DrawZahlavi(pozice, y);
        // The second heading line stands on the row where the layout has already placed the first
        // payment, which is why the payments of such a group are drawn one row lower.
        if (GetVarianta() == 3 && FindPolozka(pozice) && Polozka().zpusob != 0) {
            y -= 50;
            DrawZahlavi2(pozice, y);
        }
        pravidlo(y - 45, kPrehlSirka);
        m_strana.SetFont(kPrehlFont);
        break;
    }
    case kPrehlPolozky: {
        const qint32 od = GetSubStringLong(t, 0, u'\n', 0);
        const qint32 po = GetSubStringLong(t, 1, u'\n', 0);
        // The first payment decides for the whole range, which works because a group has a single
        // way of payment.
        const bool dve = GetVarianta() == 3 && FindPolozka(od) && Polozka().zpusob != 0;
        int y = dve ? y0 - 50 : y0;
        for (qint32 i = od; i <= po; ++i) {
            // A payment gone from the table since the pages were laid out leaves its line empty.
            if (m_polozky.count(i)) {
                DrawPolozka(i, y);
                if (dve)
                    DrawPolozka2(i, y - 50);
            }
            y -= dve ? 100 : 50;
        }
        break;
    }
    case kPrehlPata: {
        const qint32 pozice = GetSubStringLong(t, 0, u'\n', 0);
        // Follows the one-row shift of the payments above it; the last payment of the group tells
        // whether it applies.
        const int y =
            (GetVarianta() == 3 && FindPolozka(pozice) && Polozka().zpusob != 0) ? y0 - 50 : y0;
        m_strana.SetFont(kPrehlFontTucne);
        // A footer on row 0 would put its rule at 5, above the drawing area, so it is held at 0;
        // on row 10 the rule lies at -495.
        pravidlo(y + 5 < 0 ? y + 5 : 0, kPrehlSirka);
        m_strana.TextLeft(0, y, GetSubString(t, 1, u'\n'), 765);
        // The string resource serves as a printf format, so the count has to be passed as a plain
        // int.
        m_strana.TextRight(kPrehlSirka, y,
                           QString::asprintf(qPrintable(platform::tr(6653)),
                                             int(GetSubStringLong(t, 2, u'\n', 0))));
        m_strana.TextRight(1075, y, GetSubString(t, 3, u'\n'));
        m_strana.SetFont(kPrehlFont);
        break;
    }
    case kPrehlRekapZahlavi: {
        m_strana.SetFont(kPrehlFontTucne);
        m_strana.TextLeft(0, y0, platform::tr(6654) + t);
        const int y = y0 - 50;
        m_strana.TextLeftRes(0, y, 5107);
        m_strana.TextRight(775, y, platform::tr(6655));
        m_strana.TextRight(1075, y, platform::tr(5109));
        pravidlo(y + 5, 1075);
        m_strana.SetFont(kPrehlFont);
        break;
    }
    case kPrehlRekapRadek: {
        const quint16 kod = quint16(GetSubStringLong(t, 0, u'\n', 0));
        QString nazev;
        if (kod < 10000) {
            nazev = FormatRekapKodText(GetSlozky(), kod, RokSestavy(), true);
        } else if (m_sestavy) {
            // Codes from 10000 up are not looked up in the catalogue; the name comes from a
            // payment with that code, at the cost of a query per recapitulation line.
            CAoPlatbaRadek r;
            CDBSestavyPlatby(*m_sestavy).ReadPlatbaKod(kod, r);
            nazev = r.uplne_jmeno;
        }
        m_strana.TextLeft(0, y0, nazev, 790);
        m_strana.TextRight(775, y0, GetSubString(t, 1, u'\n'), 170);
        m_strana.TextRight(1075, y0, GetSubString(t, 2, u'\n'), 240);
        break;
    }
    case kPrehlRekapCelkem:
        m_strana.SetFont(kPrehlFontTucne);
        pravidlo(y0 + 5, 1075);
        m_strana.TextLeft(0, y0, platform::tr(5110), 790);
        m_strana.TextRight(775, y0, GetSubString(t, 0, u'\n'), 170);
        m_strana.TextRight(1075, y0, GetSubString(t, 1, u'\n'), 240);
        m_strana.SetFont(kPrehlFont);
        break;
    default:
        break;
    }
}

// The base draws nothing in the four hooks. A variant overrides those it needs, and the
// second-line pair is called in variant 3 only.
void CBoSestPrehlSrazky::DrawPolozka(qint32 pozice, int y)
{
    Q_UNUSED(pozice);
    Q_UNUSED(y);
}

void CBoSestPrehlSrazky::DrawPolozka2(qint32 pozice, int y)
{
    Q_UNUSED(pozice);
    Q_UNUSED(y);
}

void CBoSestPrehlSrazky::DrawZahlavi(qint32 pozice, int y)
{
    Q_UNUSED(pozice);
    Q_UNUSED(y);
}

void CBoSestPrehlSrazky::DrawZahlavi2(qint32 pozice, int y)
{
    Q_UNUSED(pozice);
    Q_UNUSED(y);
}

// ---- the columns the variants share ----

namespace {

// Heading counterpart of prehlKdo: both must be given the same kind and the same osobniCislo, or
// captions and values part ways.
void prehlKdoZahlavi(CAoSestStrana& s, int druh, bool osobniCislo, int y)
{
    if (druh == 1) {
        s.TextLeftRes(0, y, 5111);
    } else {
        s.TextLeftRes(0, y, 5113);
        s.TextLeftRes(200, y, 5114);
        if (osobniCislo)
            s.TextLeftRes(590, y, 5122);
    }
    s.TextRight(1075, y, platform::tr(5112));
}

// Payments to a payee give the name the full width; an employee's item splits it into department,
// name and, on request, the personal number. The amount ends at 1075 in either case.
void prehlKdo(CAoSestStrana& s, const CAoPlatbaRadek& p, bool osobniCislo, int y)
{
    if (CBoSestPrehlSrazky::GetDruhPolozky(p.kod) == 1) {
        s.TextLeft(0, y, p.uplne_jmeno, 765);
    } else {
        s.TextLeft(0, y, p.utvar_nazev, 190);
        s.TextLeft(200, y, p.uplne_jmeno, 465);
        if (osobniCislo)
            s.TextLeft(590, y, p.osobni_cislo, 190);
    }
    s.TextRight(1075, y, prehlCastka(p.GetCastka()), 215);
}

void prehlAdresaZahlavi(CAoSestStrana& s, int y)
{
    s.TextLeftRes(1100, y, 5118);
    s.TextRight(1830, y, platform::tr(5119));
}

void prehlBankaZahlavi(CAoSestStrana& s, int y)
{
    s.TextRight(1380, y, platform::tr(5120));
    s.TextRight(1480, y, platform::tr(5121));
    s.TextRight(1670, y, QStringLiteral("V_symbol"));
    s.TextRight(1830, y, QStringLiteral("K_symbol"));
}

void prehlAdresaHodnoty(CAoSestStrana& s, const CAoPlatbaRadek& p, int y)
{
    s.TextLeft(1100, y, prehlAdresa(p.c_nazev), 640);
    s.TextRight(1830, y, FormatPsc(p.c_psc), 140);
}

void prehlBankaHodnoty(CAoSestStrana& s, const CAoPlatbaRadek& p, int y)
{
    s.TextRight(1380, y, p.c_zadany_ucet, 320);
    s.TextRight(1480, y, prehlBanka(p.c_bankakod), 90);
    s.TextRight(1670, y, p.c_var_symbol, 190);
    s.TextRight(1830, y, p.c_konst_symbol, 140);
}

// The first column reaches from 610 to 825 and would run into the personal number at 590, so the
// variants using it pass false for osobniCislo.
void prehlZakladZahlavi(CAoSestStrana& s, int y)
{
    s.TextRight(825, y, platform::tr(5117), 215);
    s.TextRight(1375, y, platform::tr(1244), 215);
    s.TextRight(1650, y, platform::tr(1245), 215);
}

void prehlZakladHodnoty(CAoSestStrana& s, const CAoPlatbaRadek& p, int y)
{
    s.TextRight(825, y, FormatCastka(p.zbyva), 215);
    s.TextRight(1375, y, FormatCastka(p.minule), 215);
    const auto c = p.GetCastka();
    // The previous amount has no second part, so only the first is reduced: {1200, 50} against
    // 1000 gives {200, 50}.
    s.TextRight(1650, y, prehlCastka({c.first - p.minule, c.second}), 215);
}

} // namespace

// True for items with a code in the 5000s, calculation 92 and no way of payment. Heading and lines
// both ask it, so the column has a caption exactly when it has values.
bool CBoSestSrazStand::zbyvaPlati() const
{
    const CAoPlatbaRadek& p = Polozka();
    return GetDruhPolozky(p.kod) == 2 && quint16(p.kod) / 1000 == 5 &&
           GetSlozky().GetVypocet(quint16(p.kod)) == 92 && p.zpusob == 0;
}

void CBoSestSrazStand::DrawZahlavi(qint32 pozice, int y)
{
    // The payment is selected first, since everything below reads Polozka(); here it is the
    // group's first one, which stands for the code and way of the whole group.
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    const CAoPlatbaRadek& p = Polozka();
    prehlKdoZahlavi(s, GetDruhPolozky(p.kod), true, y);
    if (zbyvaPlati())
        s.TextRight(1350, y, platform::tr(5117), 215);
    if (p.zpusob == 1)
        prehlAdresaZahlavi(s, y);
    else if (p.zpusob == 2)
        prehlBankaZahlavi(s, y);
}

void CBoSestSrazStand::DrawPolozka(qint32 pozice, int y)
{
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    const CAoPlatbaRadek& p = Polozka();
    prehlKdo(s, p, true, y);
    // The details are set smaller than the name and amount. The font is restored at the end
    // because prehlKdo draws the next payment in whatever font is current.
    s.SetFont(kPrehlFontMaly);
    if (p.zpusob == 1)
        prehlAdresaHodnoty(s, p, y);
    else if (p.zpusob == 2)
        prehlBankaHodnoty(s, p, y);
    else if (zbyvaPlati())
        s.TextRight(1350, y, FormatCastka(p.zbyva), 215);
    else
        s.TextLeft(1100, y, QStringLiteral(" "), 790);
    s.SetFont(kPrehlFont);
}

void CBoSestSrazZaklUdaje::DrawZahlavi(qint32 pozice, int y)
{
    FindPolozka(pozice);
    prehlKdoZahlavi(Strana(), GetDruhPolozky(Polozka().kod), false, y);
    prehlZakladZahlavi(Strana(), y);
}

void CBoSestSrazZaklUdaje::DrawPolozka(qint32 pozice, int y)
{
    FindPolozka(pozice);
    prehlKdo(Strana(), Polozka(), false, y);
    prehlZakladHodnoty(Strana(), Polozka(), y);
}

void CBoSestSrazPodrobUdaje::DrawZahlavi(qint32 pozice, int y)
{
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    const CAoPlatbaRadek& p = Polozka();
    prehlKdoZahlavi(s, GetDruhPolozky(p.kod), true, y);
    if (p.zpusob == 1)
        prehlAdresaZahlavi(s, y);
    else if (p.zpusob == 2)
        prehlBankaZahlavi(s, y);
    else
        s.TextLeft(1100, y, platform::tr(6770));
}

void CBoSestSrazPodrobUdaje::DrawPolozka(qint32 pozice, int y)
{
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    const CAoPlatbaRadek& p = Polozka();
    prehlKdo(s, p, true, y);
    if (p.zpusob == 1)
        prehlAdresaHodnoty(s, p, y);
    else if (p.zpusob == 2)
        prehlBankaHodnoty(s, p, y);
    else
        s.TextLeft(1100, y, GetSubString(p.poznamka, 0, u'\n'), 640);
}

void CBoSestSrazKomplet::DrawZahlavi(qint32 pozice, int y)
{
    FindPolozka(pozice);
    prehlKdoZahlavi(Strana(), GetDruhPolozky(Polozka().kod), false, y);
    prehlZakladZahlavi(Strana(), y);
}

void CBoSestSrazKomplet::DrawPolozka(qint32 pozice, int y)
{
    FindPolozka(pozice);
    // Only the first line of the note is kept, to fit the single row it gets.
    m_poznamka = GetSubString(Polozka().poznamka, 0, u'\n');
    prehlKdo(Strana(), Polozka(), false, y);
    prehlZakladHodnoty(Strana(), Polozka(), y);
}

// Called only for a payment with a way: way 2 gets the bank columns, any other the postcode and
// address. DrawPolozka2 makes the same choice and must stay in step.
void CBoSestSrazKomplet::DrawZahlavi2(qint32 pozice, int y)
{
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    if (Polozka().zpusob == 2) {
        s.TextLeft(0, y, platform::tr(5120));
        s.TextRight(400, y, platform::tr(5121));
        s.TextRight(615, y, QStringLiteral("V_symbol"));
        s.TextRight(825, y, QStringLiteral("K_symbol"));
        s.TextRight(1075, y, QStringLiteral("S_symbol"));
    } else {
        s.TextLeftRes(200, y, 5118);
        s.TextLeft(0, y, platform::tr(5119));
    }
    s.TextLeft(1100, y, platform::tr(6770));
}

void CBoSestSrazKomplet::DrawPolozka2(qint32 pozice, int y)
{
    FindPolozka(pozice);
    CAoSestStrana& s = Strana();
    const CAoPlatbaRadek& p = Polozka();
    // Taken again from the payment at this position, so the line does not depend on DrawPolozka
    // having run before it.
    m_poznamka = GetSubString(p.poznamka, 0, u'\n');
    if (p.zpusob == 2) {
        s.TextRight(300, y, p.c_zadany_ucet, 320);
        s.TextRight(400, y, prehlBanka(p.c_bankakod), 90);
        s.TextRight(615, y, p.c_var_symbol, 190);
        s.TextRight(825, y, p.c_konst_symbol, 140);
        s.TextRight(1075, y, p.c_spec_symbol, 190);
    } else {
        s.TextLeft(0, y, FormatPsc(p.c_psc), 140);
        s.TextLeft(200, y, prehlAdresa(p.c_nazev), 640);
    }
    s.TextLeft(1100, y, m_poznamka, 640);
}

// The names are the keys under which the factory finds the variants. Each lambda copies the bare
// sestavy pointer, so the object behind it must outlive the factory's use and the reports made.
void RegisterSestavyPrehlSrazek(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestSrazStand"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestSrazStand>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestSrazZaklUdaje"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestSrazZaklUdaje>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestSrazPodrobUdaje"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestSrazPodrobUdaje>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestSrazKomplet"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestSrazKomplet>(kod, sestavy, param);
                        });
}
