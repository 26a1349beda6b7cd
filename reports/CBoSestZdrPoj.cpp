/*
 * Lays out and prints two health insurance reports for the insurers found in the chosen data: a
 * list of insured persons, and overviews of premium payment drawn as forms. BuildPages must come
 * first: it fills m_pojistovny and records the pages in m_definice, and DrawPage then prints one
 * recorded page at a time. The list lays its rows over the fixed template m_sablona, while each
 * overview is drawn whole, in one of two layouts picked by the insurer's code. Positions are in
 * tenths of a millimetre with y falling below zero down the page, and a font or background mode
 * set on a page holds until the next one is set.
 */
#include "reports/CBoSestZdrPoj.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/Psc.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestZdrav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Font words: 9 pt, 9 pt bold, 7 pt.
constexpr int kZpFont9 = 9;
constexpr int kZpTucne9 = 265;
constexpr int kZpFont7 = 7;
constexpr int kZpRamecek = 3;
// The rows from 30 mm below the top, 5 mm apart; the totals line.
constexpr int kZpPrvniRadek = -300;
// Row i of a page stands at -300 - 50 * i, so the 45th row is at -2500, the last place above the
// totals line at -2550. A page must not take more than 45 rows, or the last ones run into the
// totals.
constexpr int kZpRozestup = 50;
constexpr int kZpCelkem = -2550;

QString zpCislo(qint64 hodnota)
{
    return QString::number(hodnota);
}

// Joins the insurer's number with its code, short name and town, putting a fixed word in place of
// each empty part so that the title keeps its four parts. Number 5 with an empty record gives
// "5-KOD-ZKR-MISTO".
QString zpTitulek(qint32 pojistovna, const CAoOrganizace& org)
{
    const auto neboText = [](const QString& hodnota, const char* nahrada) {
        return hodnota.isEmpty() ? QString::fromLatin1(nahrada) : hodnota;
    };
    // The three texts go in with a single arg call, so a percent sign followed by a digit inside
    // one of them is not taken for a further place marker.
    return QStringLiteral("%1-%2-%3-%4")
        .arg(pojistovna)
        .arg(neboText(org.ico_kod, "KOD"), neboText(org.zkratka, "ZKR"),
             neboText(org.misto, "MISTO"));
}

// The insurer's organisation record; empty when it has none.
CAoOrganizace zpPojistovna(CDaoZulpasDataFirma* data, qint32 firma, qint32 pojistovna)
{
    CAoOrganizace org;
    // The record is reset when nothing was loaded, so callers see empty fields and not whatever
    // the load may have left behind. A null data object ends the same way.
    if (!data || data->LoadOrganizace(firma, pojistovna, &org) == 0)
        org = CAoOrganizace();
    return org;
}

} // namespace

// Uses the same two helpers as the page building, so the title given here matches the one stored
// on the insurer's own pages.
QString FormatTitulekZP(CDaoZulpasDataFirma& data, qint32 firma, qint32 pojistovna)
{
    return zpTitulek(pojistovna, zpPojistovna(&data, firma, pojistovna));
}

// The template does not depend on the insurer or the rows, so it is built once here and DrawPage
// reuses it for every page of the list.
CBoSestZdrPoj::CBoSestZdrPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    BuildSablona();
}

// Codes run from 1 to 10 and are looked up one place lower in the table: 1 gives "G", 7 gives "2"
// and 10 gives "4". Codes 3 and 4 share the letter "M", so the letter cannot be turned back into a
// code. Anything else, zero included, gives an empty text.
QString CBoSestZdrPoj::FormatKodStatu(int kod)
{
    static const char* const pismena[] = {"G", "D", "M", "M", "I", "V", "2", "L", "3", "4"};
    if (kod < 1 || kod > 10)
        return {};
    return QString::fromLatin1(pismena[kod - 1]);
}

// The column positions here are matched by the ones in DrawRadek and in the totals of BuildSeznam:
// the right edges 1190, 1490 and 1800 appear in all three places and have to be moved together.
void CBoSestZdrPoj::BuildSablona()
{
    CAoSestStrana& s = m_sablona;
    s.SetFont(kZpTucne9);
    s.TextLeft(50, -30, LoadText(1632));
    s.TextLeft(50, -80, LoadText(1633));
    s.TextLeft(50, -130, LoadText(1634));
    // "Číslo pojištěnce" on two lines, split at its blank.
    const QString cislo = LoadText(6918);
    // A text without a blank is not split: it goes whole on the upper line and the lower line is
    // left out.
    const qsizetype mezera = cislo.indexOf(QLatin1Char(' '));
    s.TextLeft(50, -210, mezera < 0 ? cislo : cislo.left(mezera));
    if (mezera >= 0)
        s.TextLeft(50, -250, cislo.mid(mezera + 1));
    s.TextLeft(270, -230, LoadText(1635));
    s.TextRight(1190, -230, LoadText(1636));
    s.TextRight(1490, -210, LoadText(1637));
    s.TextRight(1490, -250, LoadText(1638));
    s.TextRight(1800, -230, LoadText(1639));
    s.SetFont(kZpFont7);
    s.TextLeft(50, -2610, LoadText(1640) + LoadText(1641));
    s.Box(0, 0, 1840, 2600, kZpRamecek);
    // The last rule, at -2540, lies between the last row and the totals line at -2550. The upright
    // rules below start at -200 and are 2400 long, so they end at -2600, the bottom edge of the
    // frame.
    for (const int y : {-200, -290, -2540})
        s.Line(0, y, 1840, 0, kZpRamecek);
    for (const int x : {250, 890})
        s.Line(x, -200, 0, 2400, kZpRamecek);
}

// Returns the number of pages made. It can be called again, because the earlier pages and insurers
// are dropped first. For any other kind of report, or without a data source, it leaves both empty
// and returns 0, so the two builders may use m_sestavy without checking it.
int CBoSestZdrPoj::BuildPages()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_pojistovny.clear();
    if ((Druh() != kDruhSeznam && Druh() != kDruhPrehled) || !m_sestavy)
        return 0;
    // The order in which the insurers arrive here is the order of the pages, and for the overviews
    // it also decides which two share a sheet.
    CDBSestavyZdrav(*m_sestavy)
        .GetZdravPojistovny(Param().kod_data, -1, m_pojistovny, Param().expInfo.m_hodnota);
    return Druh() == kDruhSeznam ? BuildSeznam() : BuildPrehledy();
}

// Starts a new page for each insurer and again after every kRadkuStrany rows, while the sums run
// on over all the insurer's pages. They are declared inside the insurer loop, so they start from
// zero for the next one.
int CBoSestZdrPoj::BuildSeznam()
{
    const quint16 kod = Param().kod_data;
    const qint32 pracovnik = Param().expInfo.m_hodnota;
    for (const qint32 pojistovna : m_pojistovny) {
        const CAoOrganizace org = zpPojistovna(m_sestavy->GetData<CDaoZulpasDataFirma>(),
                                               m_sestavy->GetFirmaId(), pojistovna);
        const QString titulek = zpTitulek(pojistovna, org);
        std::vector<CAoZdravRadek> radky;
        CDBSestavyZdrav(*m_sestavy).GetZdravRadky(kod, radky, pojistovna, pracovnik);
        qint64 koeficienty = 0;
        qint64 zaklady = 0;
        qint64 pojistneZam = 0;
        qint64 pojistne = 0;
        CAoSestStrana* strana = nullptr;
        int y = kZpPrvniRadek;
        // An insurer without rows still gets its page.
        for (std::size_t i = 0; i < std::max<std::size_t>(radky.size(), 1); ++i) {
            // True at i = 0 as well, so strana is set in the first pass, before any row or total
            // is drawn on it.
            if (i % kRadkuStrany == 0) {
                m_definice.AddStrana(1, pojistovna, {0, 0, 0}, {0, 0, 0}, 0);
                strana = m_definice.Aktualni();
                strana->m_prenasenyTitul = titulek;
                strana->SetFont(kZpFont9);
                strana->TextLeft(500, -30, org.ico_kod);
                strana->TextLeft(500, -80, org.zkratka);
                strana->TextLeft(500, -130, org.nazev);
                y = kZpPrvniRadek;
            }
            // Reached only by an insurer without rows: its single pass has made the page and its
            // heading, and there is no row to read. The totals below then print as zeros.
            if (i >= radky.size())
                break;
            const CAoZdravRadek& r = radky[i];
            DrawRadek(*strana, y, r);
            koeficienty += r.koef_poj;
            zaklady += r.zap_prijem;
            pojistneZam += r.pojistne_zam;
            // The first amount is widened before the addition, so the sum is made in 64 bits.
            pojistne += qint64(r.pojistne_zam) + r.pojist_org;
            y -= kZpRozestup;
        }
        // The totals at the foot of the insurer's last page; the number of insured persons is
        // the shares' total rounded up to whole persons.
        strana->SetFont(kZpTucne9);
        strana->TextRight(200, kZpCelkem, QStringLiteral("CELKEM:"));
        strana->TextLeft(270, kZpCelkem, LoadText(1950));
        // The shares are summed in hundredths of a person: 100, 100 and 25 make 225, which is 2.25
        // and prints as 3. Rounding each share on its own would count too many.
        strana->TextRight(830, kZpCelkem, zpCislo(CeilAbs(double(koeficienty) / 100.0)));
        strana->TextRight(1190, kZpCelkem, zpCislo(zaklady));
        // Negative totals of the premiums print as 0. The rows above keep their own sign, so the
        // printed rows need not add up to this figure.
        strana->TextRight(1490, kZpCelkem, zpCislo(std::max<qint64>(pojistneZam, 0)));
        strana->TextRight(1800, kZpCelkem, zpCislo(std::max<qint64>(pojistne, 0)));
    }
    return static_cast<int>(m_definice.PocetStran());
}

// Draws one person on one line. The assessment base is always printed; what stands to the left and
// right of it depends on the share and the amounts.
void CBoSestZdrPoj::DrawRadek(CAoSestStrana& s, int y, const CAoZdravRadek& r) const
{
    s.TextLeft(40, y, r.rodne_cislo);
    s.TextLeft(270, y, r.uplne_jmeno, 500);
    // A zero share is marked with asterisks and hides the status letters, even when plati_stat is
    // set.
    if (r.koef_poj == 0) {
        s.TextRight(840, y, QStringLiteral("***"));
    } else if (r.plati_stat != 0) {
        // Two status codes are packed into plati_stat, the first in the low byte and the second in
        // the next one. 0x0201 prints "G" and then "D"; 0x0001 prints "G" alone, as code 0 gives
        // an empty text.
        s.TextRight(840, y, FormatKodStatu(r.plati_stat & 0xFF));
        s.TextRight(880, y, FormatKodStatu((r.plati_stat >> 8) & 0xFF));
    }
    s.TextRight(1190, y, zpCislo(r.zap_prijem));
    // One amount other than zero is enough to print both premium columns. When all three are zero,
    // the reason takes their place, 550 wide from 1250, so it ends at 1800, the right edge of the
    // last column.
    if (r.zap_prijem != 0 || r.pojist_org != 0 || r.pojistne_zam != 0) {
        s.TextRight(1490, y, zpCislo(r.pojistne_zam));
        s.TextRight(1800, y, zpCislo(qint64(r.pojistne_zam) + r.pojist_org));
    } else {
        s.TextLeft(1250, y, r.duvod, 550);
    }
}

// Does nothing when there is no page to print. Without a printer it still sets or passes on the
// position in info, but draws nothing.
void CBoSestZdrPoj::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = GetTiskStrana(&info);
    if (!strana)
        return;
    if (Druh() == kDruhPrehled) {
        // The forms carry no common header; they sit in a 202 x 288 mm area moved by the
        // print shift.
        info.m_left = Param().GetPosunX();
        info.m_top = Param().GetPosunY();
        info.m_right = info.m_left + 2020;
        info.m_bottom = info.m_top - 2880;
        if (m_print)
            strana->Print(QPoint(info.m_left, info.m_top), *m_print);
        return;
    }
    DrawHlavicka(info);
    if (!m_print)
        return;
    // The corner is read after DrawHlavicka has been given info, so that any change it makes there
    // applies to the template and the rows alike. Both must start from the same corner, or the
    // rows would leave their columns.
    const QPoint roh(info.m_left, info.m_top);
    m_sablona.Print(roh, *m_print);
    strana->Print(roh, *m_print);
}

// ---- kind 4: the overview of premium payment ----

namespace {

// Font words of the overview forms.
constexpr int kZpfFont6 = 6;
constexpr int kZpfFont8 = 8;
constexpr int kZpfFont10 = 10;
// The bold words are the point size plus 256, for example 262 = 256 + 6.
constexpr int kZpfTucne6 = 262;
constexpr int kZpfTucne8 = 264;
constexpr int kZpfTucne10 = 266;
constexpr int kZpfTucne12 = 268;
constexpr int kZpfTucne14 = 270;
constexpr int kZpfTucne24 = 280;
constexpr int kZpfKurziva6 = 0x1006;
constexpr int kZpfKurzivaTucne5 = 0x1105;
constexpr int kZpfPodtrzene10 = 0x210A;
constexpr int kZpfCourier10 = 0x90A;
constexpr int kZpfCourier11 = 0x90B;
// Transparent and opaque background.
constexpr int kZpfPruhledne = 1;
constexpr int kZpfNeprusvitne = 2;
// The insurers whose own machine-read form takes a whole page.
const QLatin1String kZpfKodZPS("209");
const QLatin1String kZpfKodZPMV("211");

// Decides both the drawing and the paging in BuildPrehledy. Codes are compared as text, so they
// must match exactly, with no blanks or leading zeros.
bool zpfVlastniFormular(const QString& kod)
{
    return kod == kZpfKodZPS || kod == kZpfKodZPMV;
}

} // namespace

// What differs between the two whole-page forms: the picture with its offset and height, then the
// text numbers. DrawFormularZPMV and DrawFormularZPS fill it by position, and since all fields are
// int, a changed order would compile and print the wrong texts.
struct CBoSestZdrPoj::TextyPojistovny
{
    int obrazek;
    int obrazekY;
    int obrazekVyska;
    int razitko;
    int pocet;
    int zaklady;
    int pojistne;
    int prohlaseni;
    int pojistovna;
    int cisloFormulare;
    int vzorPisma;
};

// Splits the variable symbol into an eight-character payer number and a suffix. Up to eight
// characters are padded with zeros on the left and the suffix is kodZarizeni: "12345" gives
// "00012345". A longer one is cut after the eighth, so "1234567805" gives "12345678" and suffix 5.
// A remainder that is not a number gives suffix 0, and an empty symbol gives eight zeros.
CBoSestZdrPoj::CisloPlatce CBoSestZdrPoj::RozdelCisloPlatce(const QString& varSymbol,
                                                            int kodZarizeni)
{
    CisloPlatce c;
    c.pripona = kodZarizeni;
    if (varSymbol.size() <= 8) {
        c.cislo = varSymbol.rightJustified(8, QLatin1Char('0'));
        return c;
    }
    c.cislo = varSymbol.left(8);
    const QString zbytek = varSymbol.mid(8);
    c.pripona = (zbytek.size() == 1 ? QLatin1Char('0') + zbytek : zbytek).toInt();
    return c;
}

// Gathers everything the forms print about one insurer. Without a data object or a bank connection
// the symbol stays empty, so the payer number comes out as zeros; without a time state the suffix
// falls back to 0.
CBoSestZdrPoj::Prehled CBoSestZdrPoj::NactiPrehled(qint32 pojistovna,
                                                   const CAoOrganizace& org) const
{
    Prehled p;
    p.kod = org.ico_kod;
    p.zkratka = org.zkratka;
    QString varSymbol;
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        data->GetOrganizaceNazevAdresa(pojistovna, p.adresat);
        CAoBankSpojeni spojeni;
        if (data->LoadBankSpojOrg(m_sestavy->GetFirmaId(), pojistovna, &spojeni) != 0)
            varSymbol = spojeni.varsymb;
    }
    const CBoCasovyStav* stav = GetCasovyStav();
    p.platce = RozdelCisloPlatce(varSymbol, stav ? stav->GetCisloPrac() : 0);
    CDBSestavyZdrav(*m_sestavy)
        .SumZdravPojistovna(Param().kod_data, pojistovna, Param().expInfo.m_hodnota, p.pocet,
                            p.zaklady, p.pojistne);
    return p;
}

QString CBoSestZdrPoj::DatumPrehledu(bool sTeckami) const
{
    // A date the user typed in the parameters wins over the day the data were made.
    const QString zadane = GetSubString(Param().lst_param, 0, QLatin1Char('\n'));
    if (!zadane.isEmpty() && zadane != QLatin1String("0"))
        return zadane;
    const COleDateTime& d = Param().vytvor_dat;
    if (d.GetStatus() != COleDateTime::valid)
        return {};
    if (sTeckami)
        return FormatDatum(d);
    // Day and month are padded to two digits and parted by blanks, so day 5 of month 3 starts with
    // "05 03". An invalid date has already returned an empty text.
    return QStringLiteral("%1 %2 %3")
        .arg(d.GetDay(), 2, 10, QLatin1Char('0'))
        .arg(d.GetMonth(), 2, 10, QLatin1Char('0'))
        .arg(d.GetYear(), 4);
}

// Puts two ordinary overviews on a page, one in each half, and gives a whole page to an insurer
// with its own form. With m_flag3 set, each insurer gets its own page. For ordinary A and B,
// own-form C, then ordinary D and E, the pages are A with B, C alone, and D with E.
int CBoSestZdrPoj::BuildPrehledy()
{
    const bool rozdelit = Param().expInfo.m_flag3 != 0;
    for (const qint32 pojistovna : m_pojistovny) {
        const CAoOrganizace org = zpPojistovna(m_sestavy->GetData<CDaoZulpasDataFirma>(),
                                               m_sestavy->GetFirmaId(), pojistovna);
        const bool vlastni = zpfVlastniFormular(org.ico_kod);
        // There is no current page before the first insurer, so the count is checked first.
        CAoSestStrana* strana = m_definice.PocetStran() > 0 ? m_definice.Aktualni() : nullptr;
        if (rozdelit) {
            m_definice.AddStrana(1, pojistovna, {1, 0, 0}, {1, 0, 0}, 0);
        } else if (!strana || vlastni || strana->m_klic1[0] == 1 || strana->m_klic2[0] == 2) {
            // The keys hold the state of the page for the next insurer. The first is 1 for an own
            // form, which closes the page to others, and 2 for a page of halves; the second is the
            // number of halves taken.
            m_definice.AddStrana(1, pojistovna, {vlastni ? 1 : 2, 0, 0}, {1, 0, 0}, 0);
        } else {
            // The upper half is taken and the lower one free. Marking the page full makes the next
            // insurer start a new one, and makes horni false below.
            strana->m_klic2[0] = 2;
        }
        strana = m_definice.Aktualni();
        const bool horni = rozdelit || strana->m_klic2[0] == 1;
        // The page's title names its first insurer.
        if (horni)
            strana->m_prenasenyTitul = zpTitulek(pojistovna, org);
        const Prehled p = NactiPrehled(pojistovna, org);
        if (vlastni) {
            const QPoint o(25, horni ? 40 : -1310);
            DrawFormular(*strana, p, o);
            if (org.ico_kod == kZpfKodZPMV)
                DrawFormularZPMV(*strana, o);
            else
                DrawFormularZPS(*strana, o);
        } else {
            // The lower form starts 1330 below the upper one. The form's frame ends 1320 below its
            // origin, so the upper one reaches -1340 and stays clear of the lower one's origin at
            // -1350.
            DrawPrehled(*strana, p, QPoint(60, horni ? -20 : -1350));
        }
    }
    return static_cast<int>(m_definice.PocetStran());
}

// Draws the ordinary half-page overview relative to the origin o, with the boxes and fixed texts
// first and the values after them.
void CBoSestZdrPoj::DrawPrehled(CAoSestStrana& s, const Prehled& p, QPoint o) const
{
    // The outer frame is followed by a table of inner boxes given as x, y, width and height. Only
    // the first entry names its type, which the others take over. The entry with width 0 is an
    // upright dividing line.
    s.BoxAt(o, 20, -140, 1880, 1180, 7);
    for (const auto& [x, y, w, h] : {std::array{353, -190, 1500, 150},
                                     {1410, -400, 445, 52},
                                     {1410, -448, 445, 60},
                                     {60, -540, 1800, 360},
                                     {1500, -645, 310, 50},
                                     {1210, -725, 600, 50},
                                     {1210, -805, 600, 50},
                                     {60, -910, 870, 370},
                                     {990, -910, 870, 370},
                                     {140, -990, 670, 230},
                                     {1110, -990, 670, 230},
                                     {60, -290, 270, 50},
                                     {200, -290, 0, 50},
                                     {60, -369, 1340, 140}})
        s.BoxAt(o, x, y, w, h, 4);
    // Parts the payer number, which ends at 1750, from the two digits of its suffix.
    s.LineAt(o, 1765, -458, 0, 50, 4);
    s.LineAt(o, 450, -608, 630, 0, 4);

    s.SetFont(kZpfFont8);
    s.TextLeftAt(o, 113, -1220, LoadText(1653));
    s.TextLeftAt(o, 90, -810, LoadText(1649));
    s.TextLeftAt(o, 90, -930, LoadText(1650));
    s.SetFont(kZpfTucne10);
    s.TextLeftAt(o, 1010, -210, LoadText(1642));
    s.TextLeftAt(o, 600, -265, LoadText(1643));
    s.TextLeftAt(o, 1440, -405, LoadText(1644));
    s.SetFont(kZpfFont10);
    s.TextLeftAt(o, 90, -294, LoadText(5630));
    s.TextLeftAt(o, 90, -375, LoadText(1645));
    s.TextLeftAt(o, 90, -570, LoadText(1646));

    s.SetFont(kZpfFont8);
    s.TextLeftAt(o, 0, -100, p.adresat);
    s.TextLeftAt(o, 210, -300, p.kod, 120);
    s.TextLeftAt(o, 90, -650, LoadText(1647) + p.zkratka + QLatin1Char(':'));
    s.TextLeftAt(o, 90, -730, LoadText(1648) + p.zkratka + QLatin1Char(':'));
    s.TextLeftAt(o, 1050, -930, LoadText(1651) + p.zkratka + LoadText(1652));
    s.TextLeftAt(o, 1130, -1220, LoadText(1654) + p.zkratka + LoadText(1655));

    s.SetFont(kZpfTucne10);
    // Without the employer's record its name and address stay blank and the rest of the form is
    // still drawn.
    if (const CAoOrganAdresa* zam = m_sestavy->GetHlavickaOrganizace()) {
        s.TextLeftAt(o, 100, -420, zam->organizace.GetNazev(), 1270);
        s.TextLeftAt(o, 100, -460, zam->adresa.FormatRadek());
    }
    s.TextRightAt(o, 1750, -460, p.platce.cislo);
    // Tens and units are printed apart, so a suffix of 5 gives 0 and 5. Only the last two digits
    // appear: 123 would print 2 and 3.
    s.TextRightAt(o, 1810, -460, QString::number(p.platce.pripona / 10 % 10));
    s.TextRightAt(o, 1830, -460, QString::number(p.platce.pripona % 10));
    s.TextLeftAt(o, 620, -560,
                 QStringLiteral("%1 / %2")
                     .arg(Param().obdobiOd.mesic, 2, 10, QLatin1Char('0'))
                     .arg(Param().obdobiOd.rok, 4));
    s.TextRightAt(o, 1750, -649, QString::number(p.pocet));
    s.TextRightAt(o, 1750, -729, FormatCastka(p.zaklady));
    s.TextRightAt(o, 1750, -809, FormatCastka(p.pojistne));
    s.TextLeftAt(o, 390, -930, DatumPrehledu(false));
}

// Draws a framed section with a shaded title bar 40 high along its top. It leaves the white title
// font set, so a caller has to choose a font before writing plain text.
void CBoSestZdrPoj::AddOddil(CAoSestStrana& s, QPoint o, int x, int y, int w, int h, int titulek)
{
    s.ShadedBoxAt(o, x, y, w - 1, 40, 1, false, 200);
    s.BoxAt(o, x, y, w - 1, h, 1);
    s.SetFontWhite(kZpTucne9);
    // The calls ending in Res take page positions and not an origin, so o is added by hand here
    // and in the three helpers below.
    s.TextLeftWhiteRes(o.x() + x + 10, o.y() + y - 2, titulek);
}

void CBoSestZdrPoj::AddPolicko(CAoSestStrana& s, QPoint o, int x, int y, int w, int titulek, int h,
                               int font)
{
    s.BoxTitleRes(o.x() + x, o.y() + y, w, titulek, h, 0, font, 0);
}

void CBoSestZdrPoj::AddPolickoStred(CAoSestStrana& s, QPoint o, int x, int y, int w, int titulek,
                                    int h, int font)
{
    s.BoxTitleCenteredRes(o.x() + x, o.y() + y, w, titulek, h, 0, font, 0);
}

void CBoSestZdrPoj::AddRazitko(CAoSestStrana& s, QPoint o, int x, int y, int w, int h, int titulek)
{
    s.BoxNoteRes(o.x() + x, o.y() + y, w, h, titulek);
}

// Draws what the two whole-page forms have in common, including all the values.
// DrawFormularPojistovny then adds the picture and the insurer's own labels on the same page, so
// it must be given the same origin.
void CBoSestZdrPoj::DrawFormular(CAoSestStrana& s, const Prehled& p, QPoint o) const
{
    AddOddil(s, o, 0, -510, 1980, 345, 1880);
    AddOddil(s, o, 0, -855, 1980, 245, 1881);
    AddOddil(s, o, 0, -1100, 1980, 305, 1882);

    AddPolickoStred(s, o, 15, -440, 1955, 1893, 65, kZpfKurzivaTucne5);
    AddPolicko(s, o, 15, -580, 1955, 1896, 67, kZpfTucne6);
    AddPolicko(s, o, 15, -680, 1040, 1897, 67, kZpfTucne6);
    AddPolickoStred(s, o, 1080, -680, 180, 1898, 67, kZpfTucne6);
    AddPolickoStred(s, o, 1300, -680, 140, 1899, 67, kZpfTucne6);
    // The payer number's boxes stand white in a shaded area.
    s.ShadedBoxAt(o, 1460, -650, 515, 100, 1, false, 200);
    // With an opaque background the label would blot out the shading behind it. The mode is set
    // back afterwards, since it would otherwise hold for the texts that follow.
    s.SetBkMode(kZpfPruhledne);
    AddPolicko(s, o, 1470, -680, 360, 1903, 67, kZpfTucne6);
    s.BoxAt(o, 1865, -680, 90, 67, 1);
    s.SetBkMode(kZpfNeprusvitne);
    // The white fill has to come after the shaded area and before the payer number, which is
    // written into these boxes further down; a later fill would cover the digits.
    s.ShadedBoxAt(o, 1470, -680, 360, 67, 1, false, 255);
    s.ShadedBoxAt(o, 1865, -680, 90, 67, 1, false, 255);
    AddPolicko(s, o, 15, -780, 250, 1900, 67, kZpfTucne6);
    AddPolicko(s, o, 305, -780, 1215, 1901, 67, kZpfTucne6);
    AddPolicko(s, o, 1560, -780, 405, 1902, 67, kZpfTucne6);
    AddPolickoStred(s, o, 375, -980, 90, 1905, 67, kZpfTucne6);
    AddPolickoStred(s, o, 510, -980, 180, 1906, 67, kZpfTucne6);
    AddPolicko(s, o, 610, -1320, 410, 1912, 67, kZpfTucne6);
    AddRazitko(s, o, 1170, -1150, 600, 250, 1914);

    for (const auto& [x, y] : {std::pair{690, -165}, {1250, -165}, {30, -2810}, {1900, -2810}})
        s.BlackSquare(o.x() + x, o.y() + y, 42);

    s.ShadedBoxAt(o, 775, -60, 435, 240, 2, true, 200);
    // The cross drawn further down uses the position and size of this first box, so the two have
    // to be moved together.
    s.BoxTitleRightRes(o.x() + 950, o.y() - 370, 30, 1889, 0, 30, 0, kZpfTucne6, 0);
    s.BoxTitleRightRes(o.x() + 1105, o.y() - 370, 30, 1890, 0, 30, 0, kZpfTucne6, 0);

    s.SetFont(kZpfTucne12);
    s.TextLeftAt(o, 40, -280, LoadText(1886));
    s.TextLeftAt(o, 40, -330, LoadText(1887));
    s.SetFont(kZpfTucne8);
    s.TextLeftAt(o, 905, -335, LoadText(1888));
    s.SetFont(kZpfFont6);
    s.TextLeftAt(o, 40, -375, LoadText(1892));
    // The title stands in the ellipse, centred on its middle.
    s.SetBkMode(kZpfPruhledne);
    s.SetFont(kZpfTucne24);
    s.TextCenterAt(o, 1000, -85, LoadText(1883), 400);
    s.SetFont(kZpfTucne10);
    s.TextCenterAt(o, 1000, -175, LoadText(1884), 400);
    s.SetFont(kZpfTucne14);
    s.TextCenterAt(o, 1000, -220, LoadText(1885), 400);
    s.SetBkMode(kZpfNeprusvitne);
    s.SetFont(kZpfPodtrzene10);
    s.TextLeftAt(o, 25, -995, LoadText(1904));
    s.SetFont(kZpfTucne12);
    s.TextLeftAt(o, 1835, -950, LoadText(1603));
    s.TextLeftAt(o, 1835, -1040, LoadText(1603));
    s.SetFont(kZpfTucne14);
    s.TextLeftAt(o, 1270, -680, QStringLiteral("/"));
    s.SetBkMode(kZpfPruhledne);
    s.TextLeftAt(o, 1840, -680, QStringLiteral("/"));
    s.SetBkMode(kZpfNeprusvitne);
    s.TextLeftAt(o, 480, -980, QStringLiteral("/"));
    s.SetFont(kZpfKurziva6);
    s.TextLeftAt(o, 45, -1185, LoadText(1911));

    // Every overview of this report is a regular one.
    s.Cross(o.x() + 950, o.y() - 370, 30, 30);
    s.SetFont(kZpfTucne10);
    if (const CAoOrganAdresa* zam = m_sestavy->GetHlavickaOrganizace()) {
        s.TextLeftAt(o, 30, -590, zam->organizace.GetNazev(), 1270);
        s.TextLeftAt(o, 30, -690, zam->adresa.ulice);
        s.TextRightAt(o, 1230, -690, zam->adresa.FormatCisloPopisne());
        s.TextRightAt(o, 1420, -690, zam->adresa.FormatCisloOrient());
        s.TextLeftAt(o, 30, -790, FormatPsc(zam->adresa.GetPsc()));
        s.TextLeftAt(o, 330, -790, zam->adresa.FormatObec());
    }
    s.TextRightAt(o, 1800, -690, p.platce.cislo);
    // The suffix is padded to two digits, so 5 prints as "05". Unlike the half-page form, a longer
    // suffix is printed in full.
    s.TextLeftAt(o, 1900, -690,
                 QStringLiteral("%1").arg(p.platce.pripona, 2, 10, QLatin1Char('0')));
    QString jmeno;
    QString telefon;
    // Fills both the name and the phone number, of which this form prints the phone number.
    FormatKontakt(jmeno, telefon, false);
    s.TextLeftAt(o, 1580, -790, telefon);
    s.TextLeftAt(o, 400, -990,
                 QStringLiteral("%1").arg(Param().obdobiOd.mesic, 2, 10, QLatin1Char('0')));
    s.TextLeftAt(o, 550, -990, QString::number(Param().obdobiOd.rok));
    s.TextRightAt(o, 1050, -990, QString::number(p.pocet));
    s.TextRightAt(o, 1750, -940, FormatCastka(p.zaklady));
    s.TextRightAt(o, 1750, -1040, FormatCastka(p.pojistne));
    s.TextLeftAt(o, 700, -1330, DatumPrehledu(true));
}

void CBoSestZdrPoj::DrawFormularZPMV(CAoSestStrana& s, QPoint o) const
{
    DrawFormularPojistovny(s, {466, -210, 160, 1891, 1907, 1908, 1909, 1910, 1913, 1935, 1894}, o);
}

void CBoSestZdrPoj::DrawFormularZPS(CAoSestStrana& s, QPoint o) const
{
    DrawFormularPojistovny(s, {467, -260, 210, 1940, 1941, 1942, 1943, 1944, 1945, 1947, 1895}, o);
}

// Adds the parts that vary by insurer, taken from t. The labels for the count, the bases and the
// premium belong to values DrawFormular has placed, so their positions depend on each other.
void CBoSestZdrPoj::DrawFormularPojistovny(CAoSestStrana& s, const TextyPojistovny& t,
                                           QPoint o) const
{
    // The picture is left out when the print options ask for no logo; the texts are drawn either
    // way. Its width is 400 for both insurers and only the height comes from t.
    if ((Param().GetTisknout() & CAoSestParam::kTiskBezLoga) == 0)
        s.Bitmap(o.x(), o.y() + t.obrazekY, t.obrazek, 400, t.obrazekVyska, 400, t.obrazekVyska);
    AddRazitko(s, o, 1330, -60, 650, 345, t.razitko);
    AddPolickoStred(s, o, 805, -980, 300, t.pocet, 67, kZpfTucne6);
    AddPolickoStred(s, o, 1355, -930, 450, t.zaklady, 67, kZpfTucne6);
    AddPolickoStred(s, o, 1355, -1025, 450, t.pojistne, 67, kZpfTucne6);
    s.SetFont(kZpfKurziva6);
    s.TextLeftAt(o, 45, -1155, LoadText(t.prohlaseni));
    s.SetFont(kZpfFont8);
    s.TextLeftAt(o, 95, -1360, LoadText(t.pojistovna));
    s.SetFont(kZpfCourier10);
    s.TextLeftAt(o, 110, -2815, LoadText(t.cisloFormulare));
    s.SetFont(kZpfCourier11);
    s.TextLeftAt(o, 45, -450, LoadText(t.vzorPisma));
}
