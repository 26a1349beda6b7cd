/*
 * Collects the rows of a pay slip and draws them on a page. A row is a number, a type and a text
 * whose fields are separated by line feeds; the low six bits of the type choose the drawing, the
 * top two mark the section. Rows are added first, messages after them, because those start below
 * the last row present. Draw then sets the origin and size, measures the rows, pads a short slip
 * and passes each row to DrawRadek. The helpers x and w depend on that origin and width, so they
 * are meaningful only once Draw has set them.
 */
#include "reports/CAoRadkyVL.h"

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"
#include "reports/HlavickaListku.h"
#include "reports/ProcentoSirky.h"
#include "reports/RadkyListku.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFont8 = 8;
constexpr int kFont10Tucne = 10 + 0x100;
constexpr int kPero = 2;
constexpr int kPocetRadkuMin = 27;

QString sloupec(const QString& text, int i)
{
    return GetSubString(text, i, QLatin1Char('\n'));
}

// The width of an item's name in hundredths of the slip: a row without quantity and rate
// leaves its name the half's width up to the amount's cell ("Měsíční sleva na dani (ze
// snížení)" prints whole); with them, up to theirs.
int sirkaNazvu(const QString& radek)
{
    return sloupec(radek, 1).trimmed().isEmpty() && sloupec(radek, 2).trimmed().isEmpty() ? 28 : 19;
}

} // namespace

CAoRadkyVL::CAoRadkyVL(const CAoSestParam& param, int rezim, quint8 jazyk,
                       const platform::StringTables* jazykModul)
    : m_jazyk(jazyk), m_jazykModul(jazykModul), m_rezim(rezim), m_param(param)
{
    m_strCinZakPolozky = Volba(19);
    m_strCinZakPolozkyAlt = Volba(26);
    m_rezimTitulu = Volba(18);
}

// Only languages 2 and 3 bring the user's string tables; a missing state or another language falls
// back to language 1 without tables.
std::pair<quint8, const platform::StringTables*>
CAoRadkyVL::JazykUzivatele(const CBoCasovyStav* stav)
{
    if (!stav)
        return {1, nullptr};
    const CBoUzivatel& uzivatel = stav->GetUzivatelRef();
    const quint8 jazyk = uzivatel.GetHodnoty().jazyk;
    if (jazyk == 2 || jazyk == 3)
        return {jazyk, uzivatel.GetJazykModul()};
    return {1, nullptr};
}

int CAoRadkyVL::Volba(int n) const
{
    return GetSubStringLong(m_param.lst_param, n, QLatin1Char('\n'), 0);
}

QString CAoRadkyVL::Text(int id) const
{
    QString text;
    LoadStringJazyk(text, id, m_jazyk, m_jazykModul);
    return text;
}

void CAoRadkyVL::PridejRadek(quint8 druh, const QString& text, quint8 priznaky)
{
    VlozRadek(druh, text, priznaky);
    ++m_radekAktualni;
}

// Recognises zero by its printed form, not by value. The two leading spaces keep "10:00" from
// matching "  0:00", and testing "0,00" only at the start keeps "10,00" a real amount.
bool CAoRadkyVL::IsNulovaHodnota(const QString& hodnota)
{
    return hodnota == QLatin1String("0") || hodnota.contains(QLatin1String("  0:00")) ||
           hodnota.contains(QLatin1String("  0 ")) || hodnota.startsWith(QLatin1String("0,00"));
}

void CAoRadkyVL::PridejInfoRadek(const QString& popis1, const QString& hodnota1,
                                 const QString& popis2, const QString& hodnota2)
{
    // A zero first value leaves its field empty but keeps the line feed, so the second pair stays
    // in fields 2 and 3, where DrawRadek reads it.
    QString text = popis1 + QLatin1Char('\n') + (IsNulovaHodnota(hodnota1) ? QString() : hodnota1) +
                   QLatin1Char('\n') + popis2 + QLatin1Char('\n');
    if (!IsNulovaHodnota(hodnota2))
        text += hodnota2 + QLatin1Char('\n');
    PridejRadek(4, text, kTeloPriznak);
}

// Gives the row of the first stored record that is not of type 1, 2 or 20, or 0 if there is none.
// Draw starts the middle line below it.
int CAoRadkyVL::GetPrvniRadek() const
{
    for (const CAoRadekVL& r : m_radky) {
        const int druh = r.typ & 0x3F;
        if (druh != 1 && druh != 2 && druh != 20)
            return r.radek;
    }
    return 0;
}

CAoRadkyVL::Info CAoRadkyVL::GetRadkyInfo() const
{
    Info info;
    int nejvyssiTelo = 0;
    // Starts above the expected row numbers: with neither body rows nor rows of type 11 or 13,
    // natazeni becomes 99 and rows up to 99 are not shifted.
    int prvniPoznamka = 100;
    for (const CAoRadekVL& r : m_radky) {
        const int druh = r.typ & 0x3F;
        info.posledni = std::max(info.posledni, int(r.radek));
        if (druh != 11 && druh != 13)
            info.posledniPul = std::max(info.posledniPul, int(r.radek));
        else
            prvniPoznamka = std::min(prvniPoznamka, int(r.radek));
        // Both section bits are compared, so a row carrying a different combination does not count
        // as body.
        if ((r.typ & 0xC0) == kTeloPriznak)
            nejvyssiTelo = std::max(nejvyssiTelo, int(r.radek));
    }
    // The last row that keeps its place when Draw pads the slip; rows with higher numbers move
    // down. Without body rows it is the row just before the first one of type 11 or 13.
    info.natazeni = nejvyssiTelo > 0 ? nejvyssiTelo : prvniPoznamka - 1;
    return info;
}

void CAoRadkyVL::PonechRadky(int a, int b)
{
    PonechRadkyListku(m_radky, a, b);
}

void CAoRadkyVL::PridejCast(int p, int q)
{
    const QString cast = Text(1020) + QString::number(p) + QLatin1Char('/') + QString::number(q);
    for (CAoRadekVL& r : m_radky)
        if ((r.typ & 0x3F) == 2)
            AppendRadek(r.text, cast, true);
}

void CAoRadkyVL::PridejZpravy(const QString& poznamka, const QString& zprava)
{
    // Messages go below everything present, so rows added earlier must be complete. They carry no
    // section flag and thus never extend the body that stays in place.
    m_radekAktualni = GetRadkyInfo().posledni + 1;
    PridejZpravyListku(poznamka, zprava,
                       [this](quint8 druh, const QString& text) { PridejRadek(druh, text, 0); });
}

QString CAoRadkyVL::FormatTitulniRadek(const QString& radek, int rezimTitulu)
{
    static constexpr int kPrvni[] = {1, 1, 0, 1, 2};
    static constexpr int kDruhy[] = {2, 3, 2, 2, 1};
    // An unknown mode prints field 1 alone. For the fields A, B, C, mode 0 gives "B/C", mode 2
    // "A/C" and mode 4 "C/B"; an empty second part also drops the slash.
    const bool znamy = rezimTitulu >= 0 && rezimTitulu <= 4;
    const QChar lf(QLatin1Char('\n'));
    QString text = GetSubStringTrim(radek, znamy ? kPrvni[rezimTitulu] : 1, lf);
    const QString druhy = znamy ? GetSubStringTrim(radek, kDruhy[rezimTitulu], lf) : QString();
    if (!druhy.isEmpty())
        text += QLatin1Char('/') + druhy;
    return text;
}

int CAoRadkyVL::x(int procent) const
{
    return m_pocatekX + ProcentoSirky(m_sirka, procent);
}

int CAoRadkyVL::w(int procent) const
{
    return ProcentoSirky(m_sirka, procent);
}

// Picks the font by length so that long amounts fit their cell: "1 234,00" has 8 characters and
// gets kFont10Tucne, "12 345,00" has 9 and gets kFont8. The choice stays set on the page, so call
// it right before drawing the amount.
void CAoRadkyVL::vyberCastku(CAoSestStrana& strana, const QString& castka) const
{
    strana.SetFont(castka.size() <= 8 ? kFont10Tucne : kFont8);
}

void CAoRadkyVL::kreslitMnozstvi(CAoSestStrana& strana, int y, const QString& jednotky,
                                 const QString& sazba, int q, int qr, int a, bool sRovnitkem) const
{
    const QString znaky = sRovnitkem ? QStringLiteral(".,:/=") : QStringLiteral(".,:/");
    // A quantity is told from a unit name by its punctuation: "7,5" is aligned right at `qr`,
    // while a text without any of these characters, even "160", starts at `q`.
    const bool cislo =
        std::any_of(jednotky.begin(), jednotky.end(), [&](QChar c) { return znaky.contains(c); });
    if (cislo)
        strana.TextRight(x(qr), y, jednotky, w(9));
    else
        strana.TextLeft(x(q), y, jednotky, w(9));
    const qsizetype tab = sazba.indexOf(QLatin1Char('\t'));
    // The part of the rate after the tab is printed at `q`, where a unit name would stand. The
    // rate is therefore split only if that place is free: the quantity is empty or aligned right.
    if (tab >= 0 && (cislo || jednotky.isEmpty())) {
        const QString cast0 = sazba.left(tab);
        vyberCastku(strana, cast0);
        strana.TextRight(x(a), y, cast0, w(9));
        strana.TextLeft(x(q), y, sazba.mid(tab + 1), w(9));
    } else {
        vyberCastku(strana, sazba);
        strana.TextRight(x(a), y, sazba, w(9));
    }
}

CAoHlavickaListku CAoRadkyVL::hlavickaStrany() const
{
    // The state of the month: its settlement date, else a control print.
    const CAoObdobi o = m_kontext ? m_kontext->GetObdobi() : CAoObdobi();
    QString stav = Text(5575);
    if (m_kontext) {
        const COleDateTime& datum = m_kontext->GetStavMes().GetDatumVyuctRef(o);
        if (datum.GetStatus() == COleDateTime::valid)
            stav = FormatDatum(datum);
    }
    return {m_textFirmy, Text(8000), Text(1527) + FormatObdobiOdDo(o, o, m_jazyk, m_jazykModul),
            stav};
}

void CAoRadkyVL::DrawRadek(CAoSestStrana& strana, const CAoRadekVL& radek, int posun, int lh,
                           int korekce)
{
    // Vertical coordinates fall towards the bottom of the page. With the origin at 2000, row 3,
    // shift 0 and row height 40, the text is at 1880; Draw's correction of minus half a row puts a
    // separator at 1860.
    const int y = m_pocatekY - (radek.radek + posun) * lh;
    const int ySep = y + korekce;
    const QString& t = radek.text;
    strana.SetFont(kFont8);
    // Two name-amount pairs in a half of the slip: the left half at 0, the right one at 50;
    // the first amount ends at `konec1`. A name may reach into its amount's cell, whose
    // figures stand at the right end: the longer names of the table then print whole.
    const auto dvojice = [&](int o, int konec1) {
        strana.TextLeft(x(o + 1), y, sloupec(t, 0).trimmed(), w(17));
        strana.TextLeft(x(o + 26), y, sloupec(t, 2).trimmed(), w(17));
        vyberCastku(strana, sloupec(t, 1));
        strana.TextRight(x(konec1), y, sloupec(t, 1), w(9));
        vyberCastku(strana, sloupec(t, 3));
        strana.TextRight(x(o + 49), y, sloupec(t, 3), w(9));
    };
    switch (radek.typ & 0x3F) {
    case 1:
        strana.TextLeft(x(1), y, Text(8000), w(14));
        strana.TextLeft(x(15), y, m_textFirmy, w(39));
        strana.TextLeft(x(55), y, FormatTitulniRadek(t, m_rezimTitulu), w(34));
        strana.TextRight(x(99), y, sloupec(t, 4), w(15));
        break;
    case 2:
        strana.TextLeft(x(1), y, sloupec(t, 1), w(14));
        strana.SetFont(kFont10Tucne);
        strana.TextLeft(x(15), y, sloupec(t, 0), w(34));
        strana.SetFont(kFont8);
        strana.TextLeft(x(55), y, sloupec(t, 2), w(34));
        strana.TextRight(x(99), y, sloupec(t, 3), w(15));
        break;
    case 4:
        dvojice(0, 24);
        break;
    case 5: {
        strana.TextLeft(x(1), y, sloupec(t, 0), w(sirkaNazvu(t)));
        const QString jednotky = sloupec(t, 2);
        // The fields are stored as name, rate, quantity, amount but printed with the rate ending
        // at 29, the quantity between 30 and 39 and the amount ending at 49. Without a quantity
        // the amount may spread to 20 hundredths.
        kreslitMnozstvi(strana, y, jednotky, sloupec(t, 1), 30, 39, 29, true);
        vyberCastku(strana, sloupec(t, 3));
        strana.TextRight(x(49), y, sloupec(t, 3), w(jednotky.isEmpty() ? 20 : 9));
        break;
    }
    case 6:
        strana.Line(x(0), ySep, w(50), 0, kPero);
        break;
    case 7:
    case 13:
        strana.Line(x(0), ySep, w(100), 0, kPero);
        break;
    case 8:
        dvojice(50, 75);
        break;
    case 9:
        strana.TextLeft(x(51), y, sloupec(t, 0),
                        w(radek.typ & kPaticePriznak ? 19 : sirkaNazvu(t)));
        // A footer row has no quantity and rate columns: field 1 gets one wide cell ending at 89,
        // and field 2 is not printed.
        if (radek.typ & kPaticePriznak) {
            strana.TextRight(x(89), y, sloupec(t, 1), w(28));
            vyberCastku(strana, sloupec(t, 3));
            strana.TextRight(x(99), y, sloupec(t, 3), w(9));
        } else {
            const QString treti = sloupec(t, 2);
            kreslitMnozstvi(strana, y, treti, sloupec(t, 1), 81, 90, 80, false);
            vyberCastku(strana, sloupec(t, 3));
            strana.TextRight(x(99), y, sloupec(t, 3), w(treti.isEmpty() ? 20 : 9));
        }
        break;
    case 11:
        strana.TextLeft(x(1), y, sloupec(t, 0), w(99));
        break;
    case 12:
        strana.Line(x(50), ySep, w(50), 0, kPero);
        break;
    case 20:
        strana.TextLeft(x(1), y, Text(1661), w(14));
        strana.TextLeft(x(15), y, sloupec(t, 0), w(86));
        break;
    // Unknown types draw nothing, yet GetRadkyInfo still counts their rows.
    default:
        break;
    }
}

void CAoRadkyVL::Draw(const CAoTiskInfo* info, CAoSestStrana* strana, QSize velikost, int lh,
                      bool hlavicka, int pocatek, bool tisk)
{
    int pocetRadkuMin = Volba(14);
    if (pocetRadkuMin == 0)
        pocetRadkuMin = kPocetRadkuMin;
    m_sirka = velikost.width();
    m_vyska = velikost.height();
    m_pocatekX = 0;
    m_pocatekY = 0;
    // The size is stored and the origin reset before this exit, so they are updated even when
    // nothing is drawn.
    if (strana == nullptr || (tisk && info == nullptr))
        return;
    strana->SetFont(kFont8);
    if (tisk) {
        // A slip printed on its own has the page header; the printed pay slips draw theirs
        // themselves and give the slips the page body.
        CAoTiskInfo telo = *info;
        // The header returns the new top edge, so it must be drawn before the origin and height
        // are taken from `telo`.
        if (hlavicka)
            telo.m_top = KreslitHlavickuListku(*strana, telo, hlavickaStrany());
        m_sirka = telo.Sirka();
        m_vyska = telo.Vyska();
        m_pocatekX = telo.m_left;
        m_pocatekY = telo.m_top - 50 - pocatek * lh;
    }
    const int prvni = GetPrvniRadek();
    const Info ri = GetRadkyInfo();
    // Only print is padded. With a minimum of 27 and the last row 20, pad is 7: rows after
    // natazeni move down by 7 and the last one lands on 27. A slip of 27 or more rows gets no
    // padding.
    const int pad = tisk ? std::max(pocetRadkuMin, ri.posledni) - ri.posledni : 0;
    for (const CAoRadekVL& r : m_radky)
        DrawRadek(*strana, r, r.radek > ri.natazeni ? pad : 0, lh, -lh / 2);
    // The frame reaches one and a half rows past the last row: for last row 27 and row height 40
    // it is 28 * 40 + 20 = 1140 high.
    if (ri.posledni + pad != 0)
        strana->Box(m_pocatekX, m_pocatekY, m_sirka, (ri.posledni + pad + 1) * lh + lh / 2, kPero,
                    false);
    // The line between the halves stops at the last row that is not of type 11 or 13, since those
    // use the full width. With origin 0, first row 3, last half row 20, pad 7 and row height 40,
    // it runs from -140 to -1140, a length of 1000.
    if (ri.posledniPul > 3) {
        const int yOd = m_pocatekY - (prvni * lh + lh / 2);
        const int yDo = m_pocatekY - ((ri.posledniPul + 1 + pad) * lh + lh / 2);
        strana->Line(x(50), yOd, 0, yOd - yDo, kPero);
    }
}
