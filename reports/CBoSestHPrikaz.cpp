/*
 * Prints bank payment orders on one of four form layouts chosen by m_formular: 0 puts two
 * half-page orders on a page, 1 and 3 give each order its own page, and 2 mixes half-page and
 * full-page orders by their number of payments. BuildPages stores a short text record per order on
 * the pages. DrawPage then runs DrawPaticka, which fixes the frame, has loadStrana read the
 * payments of the page into m_horni and m_dolni, and prints these over blank forms built once. The
 * number kept in m_horni.m_cislo tells which page is loaded.
 */
#include "reports/CBoSestHPrikaz.h"

#include "common/CAoOrganizace.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <memory>

namespace {

constexpr int kHPrikazZaznam = 1;
constexpr int kHPrikazVelky = 11; // more payments than a half form holds
constexpr int kHPrikazTitulek = 1215;
constexpr int kHPrikazTitulekJeden = 1234;
constexpr int kHPrikazKontrolniTisk = 6557;
constexpr int kHPrikazFormularNelze = 42121;
constexpr int kHPrikazSirka = 1950;
constexpr int kHPrikazVyska = 2900;

// A bank code padded on the left with zeros to four places; none for none, so that an order
// shows no bank code "0000" that no bank has.
QString hprikazBanka(const QString& kod)
{
    // A code of "100" becomes "0100"; one that already has four or more characters stays as it is.
    return kod.isEmpty() ? QString() : kod.rightJustified(4, u'0');
}

void hprikazH(CAoSestStrana& s, int x, int y, int delka, int pero = 2)
{
    s.Line(x, y, delka, 0, pero);
}

// Lengths count downwards while y coordinates fall: a line from -260 with length 870 ends at
// -1130.
void hprikazV(CAoSestStrana& s, int x, int y, int delka, int pero = 2)
{
    s.Line(x, y, 0, delka, pero);
}

} // namespace

CBoSestHPrikaz::CBoSestHPrikaz(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                               Zprava zprava)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy), m_zprava(std::move(zprava))
{
    m_splatnost = GetSubString(param.lst_param, 0, u'\n');
    m_formular = GetSubStringLong(param.lst_param, 2, u'\n', 0);
    m_portrait = m_formular == 3 ? 0 : 1;
}

void CBoSestHPrikaz::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(m_portrait ? 1 : 2, info);
}

int CBoSestHPrikaz::BuildPages()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // Pages count from 1, so 0 matches none and makes DrawPage load its page afresh. Without this
    // a rebuilt report could show the payments of the old page with the same number.
    m_horni.m_cislo = m_dolni.m_cislo = 0;
    m_horni.ClearPrvky();
    m_dolni.ClearPrvky();
    // A form number the parameter sheet does not offer is no form: said, not printed empty.
    if (m_formular < 0 || m_formular > 3) {
        if (m_zprava)
            m_zprava(platform::tr(kHPrikazFormularNelze).arg(m_formular));
        return 0;
    }
    if (!m_sestavy)
        return 0;
    CDBSestavyPlatby platby(*m_sestavy);
    platby.OpenPlatbySkupiny();
    CAoPlatbaRadek o;
    int umisteno = 0;
    while (platby.ReadPlatbySkupina(o)) {
        // In a group record poradi serves as the order's number of payments, on which the choice
        // of page and form rests.
        const qint32 pocet = o.poradi;
        bool nova = false;
        if (m_formular == 0) {
            // Orders go in pairs: those with index 0, 2, 4 open a page and 1, 3, 5 fill its lower
            // half, whatever their size.
            nova = umisteno % 2 == 0;
        } else if (m_formular != 2) {
            nova = true;
        } else {
            const std::size_t n = m_definice.PocetStran();
            const CAoSestStrana* aktualni = n == 0 ? nullptr : &m_definice.GetStrana(n - 1);
            // An order joins the last page only if that page holds a single order and neither of
            // the two is large. Orders of 5, 12, 3 and 4 payments take three pages: 5 alone,
            // because 12 needs a full page, then 12 alone, then 3 and 4 together.
            nova = !aktualni || pocet > kHPrikazVelky || aktualni->Prvky().size() > 1 ||
                   (!aktualni->Prvky().empty() && GetSubStringLong(aktualni->Prvky().front().Text(),
                                                                   2, u'\n', 0) > kHPrikazVelky);
        }
        if (nova)
            m_definice.AddStrana(m_portrait, 0, {}, {}, 0);
        ++umisteno;
        QString text;
        // The record has three lines: order number, total, number of payments. Later code reads
        // them by position, 0 for the order number and 2 for the count, so their order must not
        // change.
        AppendRadky3(text, QString::number(o.cislo_prikazu),
                     FormatCastkaKcHal2(o.castka, o.zpusob == 100 ? o.poplatky : 0),
                     QString::number(pocet));
        m_definice.AddPrvek(kHPrikazZaznam, text, 0, 0, 0, 0);
        // A blank record for the next read, so that no field of this order can carry over into the
        // next one.
        o = CAoPlatbaRadek();
    }
    platby.CloseSouhrn();
    return int(m_definice.PocetStran());
}

int CBoSestHPrikaz::pocetPlateb(int k, int zaznam) const
{
    // The page k counts from 1 but the record from 0. A page or record that does not exist gives
    // 0, so DrawPage may ask for the second order of a page that has one.
    if (k < 1 || std::size_t(k) > m_definice.PocetStran())
        return 0;
    const auto& prvky = m_definice.GetStrana(std::size_t(k - 1)).Prvky();
    return std::size_t(zaznam) < prvky.size()
               ? GetSubStringLong(prvky[std::size_t(zaznam)].Text(), 2, u'\n', 0)
               : 0;
}

// The constant symbol that the payments of one order share, or an empty text when two differ. It
// reads m_polozky, which must be loaded first. A shared symbol goes once into the head of the
// order and the rows of forms 0, 1 and 2 leave it out; with an empty result each row prints its
// own.
QString CBoSestHPrikaz::GetSpolecnyKS(qint32 prikaz) const
{
    QString t;
    for (const auto& [pozice, p] : m_polozky) {
        if (p.cislo_prikazu != prikaz)
            continue;
        if (t.isEmpty())
            t = p.c_konst_symbol;
        if (p.c_konst_symbol != t)
            return {};
    }
    return t;
}

// Draws the blank order form with its top at posun, so the same code serves the upper half, the
// lower half and, with celaStrana, the full page. It holds no payment data, which lets DrawPage
// build it once and reuse it.
void CBoSestHPrikaz::buildVzorHromadny(CAoSestStrana& s, int posun, int titulek, bool celaStrana)
{
    const auto y = [posun](int hodnota) { return posun + hodnota; };
    s.SetFont(265);
    s.TextLeftRes(100, y(-40), 1213);
    s.TextLeftRes(100, y(-110), 1214);
    s.SetFont(272);
    s.TextLeftRes(780, y(-90), titulek);
    s.SetFont(7);
    s.TextRightRes(550, y(-265), 1216);
    const struct
    {
        int x;
        int y;
        int id;
    } popisky[] = {{110, -310, 1217},  {560, -310, 1218}, {770, -310, 1219},  {1175, -310, 1220},
                   {1470, -310, 1221}, {770, -435, 1222}, {1500, -435, 1223}, {110, -470, 1224},
                   {560, -470, 1225},  {770, -470, 1226}, {1175, -470, 1227}, {1470, -470, 1228},
                   {1720, -470, 1229}};
    for (const auto& p : popisky)
        s.TextLeftRes(p.x, y(p.y), p.id);
    // The signature captions move to the foot of the full page. The rules for signing are drawn 20
    // above them, and loadStrana puts place and date another 60 higher, at -2700 or -1200.
    const int podpis = celaStrana ? -2780 : -1280;
    s.SetFont(9);
    s.TextLeftRes(250, y(podpis), 1230);
    s.TextLeftRes(1500, y(podpis), 1231);
    s.SetFont(519);
    s.TextLeftRes(20, y(-1150), 1232);
    s.TextLeftRes(50, y(-1130), 1233);
    for (const auto& [x, yy, delka] : {std::tuple{275, -75, 900},
                                       {275, -140, 500},
                                       {100, -260, 660},
                                       {100, -300, 1610},
                                       {100, -340, 1610},
                                       {100, -430, 1850},
                                       {100, -465, 1850},
                                       {100, -500, 1850}})
        hprikazH(s, x, y(yy), delka);
    hprikazH(s, 100, y(podpis + 20), 650);
    hprikazH(s, 1350, y(podpis + 20), 550);
    // Both side lines of the frame end at the same height although they start apart: 260 + 2370
    // and 430 + 2200 give 2630 on the full page, 260 + 870 and 430 + 700 give 1130 on the half.
    hprikazV(s, 100, y(-260), celaStrana ? 2370 : 870);
    hprikazV(s, 550, y(-300), 130);
    hprikazV(s, 1460, y(-300), 130);
    hprikazV(s, 1710, y(-300), 130);
    hprikazV(s, 1950, y(-430), celaStrana ? 2200 : 700);
    if (!celaStrana) {
        // The column lines of the payments; the full-page form draws them per order.
        hprikazV(s, 550, y(-465), 615);
        // The lines that separate head fields as well begin higher, yet all columns end at -1080:
        // 260 + 820, 300 + 780 and 465 + 615.
        hprikazV(s, 760, y(-260), 820);
        hprikazV(s, 1165, y(-300), 780);
        hprikazV(s, 1460, y(-465), 615);
        hprikazV(s, 1710, y(-465), 615);
    }
}

void CBoSestHPrikaz::drawPolozka(CAoSestStrana& s, const CAoPlatbaRadek& p, int radek,
                                 const QString& spolecnyKS, int posun) const
{
    s.SetFont(266);
    // The head is written along with the first payment, so payer account, bank and due date of the
    // whole order come from that payment. Rows must therefore count from 1.
    if (radek == 1) {
        s.TextLeft(300, posun - 30, GetSubString(p.avizo, 0, u'\n'), 850);
        s.TextLeft(300, posun - 100, GetSubString(p.avizo, 1, u'\n'), 450);
        s.TextRight(500, posun - 370, p.d_zadany_ucet);
        s.TextRight(700, posun - 370, hprikazBanka(p.d_bankakod));
        s.TextRight(1420, posun - 370, splatnost(p));
    }
    // Row 1 stands at -550 and row 11 at -1050, still above the end of the column lines at -1080.
    // A twelfth row at -1100 would pass it, so form 2 gives orders above kHPrikazVelky the full
    // page.
    const int y = posun - 500 - 50 * radek;
    const auto castka = p.GetCastka();
    s.TextRight(500, y, p.c_zadany_ucet);
    s.TextRight(700, y, hprikazBanka(p.c_bankakod));
    s.TextRight(1100, y, FormatCastkaKcHal2(castka.first, castka.second));
    s.TextRight(1420, y, p.c_var_symbol);
    if (spolecnyKS.isEmpty())
        s.TextRight(1700, y, p.c_konst_symbol);
    s.TextRight(1940, y, p.c_spec_symbol);
}

// The date from the parameters wins unless it is empty or "0". Otherwise a payment without a valid
// datum gets the text of kHPrikazKontrolniTisk in place of a date, and the others their own due
// date.
QString CBoSestHPrikaz::splatnost(const CAoPlatbaRadek& p) const
{
    if (!m_splatnost.isEmpty() && m_splatnost != QLatin1String("0"))
        return m_splatnost;
    if (p.datum.GetStatus() != COleDateTime::valid)
        return platform::tr(kHPrikazKontrolniTisk);
    return FormatDatum(p.splatnost);
}

void CBoSestHPrikaz::buildVzorCNB(CAoSestStrana& s)
{
    s.SetFont(271);
    s.TextLeftRes(1090, -185, kHPrikazTitulek);
    s.SetFont(9);
    s.TextLeftRes(600, -275, 1240);
    s.TextLeftRes(720, -315, 1220);
    s.SetFont(264);
    // Draws one field: a box with its caption 35 above the top edge and 10 in from the left. An id
    // of 0 draws the bare box, as for the heading row of the payment table.
    const auto pole = [&s](int x, int y, int id, int w, int vyska = 80) {
        if (id != 0)
            s.TextLeftRes(x + 10, y + 35, id);
        s.Box(x, y, w, vyska, 1);
    };
    pole(45, -455, 1217, 600);
    pole(645, -455, 1218, 200);
    pole(875, -455, 1219, 570);
    pole(1445, -455, 1222, 200);
    s.SetFont(270);
    s.TextRight(1600, -470, QStringLiteral("CZK"));
    s.SetFont(264);
    pole(1645, -455, 1241, 310);
    pole(45, -585, 1242, 1910);
    pole(45, -720, 1243, 1910);
    pole(45, -845, 0, 1910);
    s.TextLeftRes(65, -870, 1224);
    s.TextLeftRes(540, -850, 1235);
    s.TextLeftRes(525, -885, 1236);
    s.TextLeftRes(797, -870, 1226);
    s.TextLeftRes(1175, -850, 1227);
    s.TextLeftRes(1190, -885, 1237);
    s.TextLeftRes(1460, -850, 1228);
    s.TextLeftRes(1485, -885, 1237);
    s.TextLeftRes(1734, -850, 1229);
    s.TextLeftRes(1759, -885, 1237);
    for (const int x : {500, 645, 1070, 1075, 1400, 1674})
        hprikazV(s, x, -845, 1396, 1);
    // Seventeen rows of 77, the first from -930 and the last down to -2239, just above the end of
    // the column lines at -2241. Box j takes payment j + 1; drawPolozkaCNB and preskrtniRadekCNB
    // use the same step and must change with it.
    for (int j = 0; j <= 16; ++j)
        s.Box(45, -930 - 77 * j, 1910, 77, 1);
    s.SetFont(9);
    s.TextLeftRes(150, -2459, 1240);
    s.TextLeftRes(1360, -2459, 1240);
    s.TextLeftRes(250, -2494, 1238);
    s.TextLeftRes(1460, -2494, 1239);
}

void CBoSestHPrikaz::buildVzorING(CAoSestStrana& s)
{
    // Takes the four edges and turns them into a width and a height. As y falls down the page, the
    // height is top minus bottom: -600 and -1470 give 870.
    const auto box = [&s](int l, int t, int r, int b, int pero) {
        s.Box(l, t, r - l, t - b, pero);
    };
    box(530, -600, 2610, -1470, 4);
    hprikazH(s, 530, -745, 2080, 4);
    hprikazH(s, 1670, -660, 940, 1);
    hprikazV(s, 1000, -600, 870, 1);
    hprikazV(s, 1255, -600, 870, 4);
    hprikazV(s, 1670, -600, 870, 4);
    hprikazV(s, 1980, -660, 810, 1);
    hprikazV(s, 2250, -660, 810, 1);
    // Nine rules below the heading split the body into ten rows. The step of 73 is also that of
    // drawPolozkaING, which sets row 1 at -770, between the lines at -745 and -818.
    for (int i = 1; i <= 9; ++i)
        hprikazH(s, 530, -745 - 73 * i, 2080, 1);
    box(1260, -480, 1675, -553, 1);
    box(1980, -480, 2610, -553, 4);
    hprikazV(s, 2250, -480, 73, 1);
    box(1260, -1510, 1675, -1630, 4);
    box(2250, -1510, 2610, -1630, 4);
    s.SetFont(264);
    // The captions of this form are literals read as UTF-8, not ids of the string table, so the
    // source must keep that encoding or the accented letters break.
    const auto vlevo = [&s](int x, int y, const char* text) {
        s.TextLeft(x, y, QString::fromUtf8(text));
    };
    const auto stred = [&s](int x, int y, const char* text) {
        s.TextCenter(x, y, QString::fromUtf8(text));
    };
    const auto vpravo = [&s](int x, int y, const char* text) {
        s.TextRight(x, y, QString::fromUtf8(text));
    };
    vlevo(540, -255, "Hromadný platební příkaz /");
    vlevo(540, -295, "Multiple payment order");
    stred(1475, -325, "Datum splatnosti /");
    stred(1475, -365, "Value date");
    vlevo(1990, -325, "ID a číslo účtu plátce /");
    vlevo(1990, -365, "Payer ´s ID and a/c no.");
    vlevo(540, -605, "Číslo účtu příjemce");
    vlevo(540, -675, "Payee´s account no.");
    vlevo(1010, -605, "Kód banky");
    vlevo(1010, -675, "Bank code");
    vlevo(1265, -605, "Částka");
    vlevo(1265, -675, "Amount");
    vlevo(1680, -605, "Symbol/Symbol");
    stred(1465, -700, "CZK");
    stred(1825, -660, "Konstantní");
    stred(1825, -700, "Constant");
    stred(2115, -660, "Variabilní");
    stred(2115, -700, "Variable");
    stred(2430, -660, "Specifický");
    stred(2430, -700, "Specific");
    vpravo(1250, -1520, "Kontrolní");
    vpravo(1250, -1560, "součet /");
    vpravo(1250, -1600, "Check sum");
    vpravo(2240, -1520, "Faxový kód /");
    vpravo(2240, -1560, "Fax code");
    vlevo(540, -1675, "Místo a datum");
    vlevo(540, -1745, "Place and date");
    vlevo(1680, -1675, "Razítko a podpis příkazce");
    vlevo(1680, -1745, "Stamp and signature of the payer");
}

void CBoSestHPrikaz::drawPolozkaCNB(CAoSestStrana& s, const CAoPlatbaRadek& p, int radek,
                                    const QString& spolecnyKS) const
{
    if (radek == 1) {
        // The bank of issue's own accounts carry its logo in place of the bank's lines; the
        // logo is not shipped, so the head stays empty there.
        if (p.d_bankakod != QLatin1String("0710")) {
            s.SetFont(265);
            s.TextLeftRes(100, -40, 1213);
            s.TextLeftRes(100, -110, 1214);
            s.SetFont(266);
            s.TextLeft(300, -30, GetSubString(p.avizo, 0, u'\n'), 850);
            s.TextLeft(300, -100, GetSubString(p.avizo, 1, u'\n'), 450);
        }
        s.SetFont(266);
        s.TextLeft(200, -480, p.d_zadany_ucet);
        s.SetFont(270);
        s.TextRight(800, -470, hprikazBanka(p.d_bankakod));
        s.SetFont(266);
        s.TextLeft(720, -240, splatnost(p));
    }
    s.SetFont(266);
    // Row 1 comes to -947, inside the first box of the blank form (-930 to -1007), and row 17 to
    // -2179, inside the last one.
    const int y = -870 - 77 * radek;
    const auto castka = p.GetCastka();
    s.TextRight(450, y, p.c_zadany_ucet);
    s.TextLeft(530, y, hprikazBanka(p.c_bankakod));
    s.TextRight(1000, y, FormatCastkaKcHal2(castka.first, castka.second));
    s.TextRight(1360, y, p.c_var_symbol);
    if (spolecnyKS.isEmpty())
        s.TextRight(1634, y, p.c_konst_symbol);
    s.TextRight(1915, y, p.c_spec_symbol);
}

// Unlike the other two row writers this one takes no shared constant symbol: the form has no head
// field for it, so each row prints its own.
void CBoSestHPrikaz::drawPolozkaING(CAoSestStrana& s, const CAoPlatbaRadek& p, int radek) const
{
    s.SetFont(264);
    if (radek == 1) {
        s.TextCenter(1447, -500, splatnost(p));
        s.TextRight(2230, -500, p.d_zadany_ucet);
        s.TextCenter(2410, -500, hprikazBanka(p.d_bankakod));
    }
    const int y = -697 - 73 * radek;
    const auto castka = p.GetCastka();
    s.TextLeft(550, y, p.c_zadany_ucet);
    s.TextLeft(1020, y, hprikazBanka(p.c_bankakod));
    s.TextRight(1645, y, FormatCastkaKcHal2(castka.first, castka.second));
    s.TextLeft(1685, y, p.c_konst_symbol);
    s.TextLeft(1995, y, p.c_var_symbol);
    s.TextLeft(2265, y, p.c_spec_symbol);
}

// Strikes out one unused row with a separate dash in each column. The row j counts from 0, like
// the boxes of the blank form, and the dash lies 46 below the top edge of its box.
void CBoSestHPrikaz::preskrtniRadekCNB(CAoSestStrana& s, int j, int posun)
{
    const int y = posun - 976 - 77 * j;
    for (const auto& [x, delka] :
         {std::pair{70, 400}, {520, 100}, {665, 355}, {1095, 285}, {1420, 234}, {1694, 241}})
        hprikazH(s, x, y, delka);
}

// Closes the list on a full page. A slanting line runs from the lower left corner up to the right
// edge at the height of row n and voids the empty space; above 40 rows too little space is left
// and it is omitted. The column lines are drawn just for posun 0, so a second call with a small
// offset doubles the slanting line alone.
void CBoSestHPrikaz::uzavriSeznam40(CAoSestStrana& s, int n, int posun) const
{
    if (n <= 40)
        s.Line(150, posun - 2600, 1900 - 150, (posun - 2600) - (posun - 500 - 50 * n), 2);
    if (posun != 0)
        return;
    // All five lines end at -465 - 50n, since 260 + 205 and 300 + 165 both give 465. For 12
    // payments n is 14: they end at -1165, below the last row at -1100.
    hprikazV(s, 550, -465, 50 * n);
    hprikazV(s, 760, -260, 205 + 50 * n);
    hprikazV(s, 1165, -300, 165 + 50 * n);
    hprikazV(s, 1460, -465, 50 * n);
    hprikazV(s, 1710, -465, 50 * n);
}

void CBoSestHPrikaz::loadStrana(int k, int pulka)
{
    // Marked as loaded before anything is read, so even a page that leaves early below is not
    // tried again on every redraw.
    m_horni.m_cislo = m_dolni.m_cislo = k;
    m_horni.ClearPrvky();
    m_dolni.ClearPrvky();
    m_polozky.clear();
    // The index is not checked here; DrawPage has already refused page numbers outside the report.
    const auto& zaznamy = m_definice.GetStrana(std::size_t(k - 1)).Prvky();
    if (zaznamy.empty() || !m_sestavy)
        return;
    const bool velky = pocetPlateb(k, 0) > kHPrikazVelky;
    const qint32 prvni = GetSubStringLong(zaznamy[0].Text(), 0, u'\n', 0);
    // With one order on the page both numbers are equal. All its payments then count as upper ones
    // and m_dolni stays empty, which DrawPage takes as the sign to print no lower form.
    const qint32 druhy =
        zaznamy.size() > 1 ? GetSubStringLong(zaznamy[1].Text(), 0, u'\n', 0) : prvni;
    CDBSestavyPlatby platby(*m_sestavy);
    // The upper order may have the higher number, so the two are put in order to form a proper
    // range.
    platby.OpenPlatbyRozsah(std::min(prvni, druhy), std::max(prvni, druhy),
                            QStringLiteral("group_hprikazy"));
    platby.ReadPlatbyRozsah(m_polozky, QStringLiteral("poz_prikazy"));
    platby.ClosePlatbyRozsah();
    m_ksHorni = GetSpolecnyKS(prvni);
    m_ksDolni = GetSpolecnyKS(druhy);
    int radekHorni = 1;
    int radekDolni = 1;
    std::pair<qint32, qint32> celkemHorni{0, 0};
    std::pair<qint32, qint32> celkemDolni{0, 0};
    for (const auto& [pozice, p] : m_polozky) {
        const bool horni = p.cislo_prikazu == prvni;
        // Upper and lower payments come mixed in one map, so each half keeps its own row counter
        // and total. The references pick the pair that belongs to this payment.
        int& radek = horni ? radekHorni : radekDolni;
        auto& celkem = horni ? celkemHorni : celkemDolni;
        if (m_formular == 1)
            drawPolozkaCNB(m_horni, p, radek, m_ksHorni);
        else if (m_formular == 3)
            drawPolozkaING(m_horni, p, radek);
        else
            drawPolozka(horni ? m_horni : m_dolni, p, radek, horni ? m_ksHorni : m_ksDolni,
                        horni ? 0 : pulka);
        ++radek;
        const auto c = p.GetCastka();
        celkem.first += c.first;
        celkem.second += c.second;
    }
    if (m_formular == 1) {
        // Box j counts from 0, so the number of payments is also the first free box. With 3
        // payments boxes 3 to 16 are struck out, fourteen rows, each twice and 5 apart for a
        // double line. With 17 or more the loop does not run.
        for (int j = pocetPlateb(k, 0); j <= 16; ++j) {
            preskrtniRadekCNB(m_horni, j, 0);
            preskrtniRadekCNB(m_horni, j, 5);
        }
    }
    if (m_formular == 2 && velky) {
        uzavriSeznam40(m_horni, pocetPlateb(k, 0) + 2, 0);
        uzavriSeznam40(m_horni, pocetPlateb(k, 0) + 2, 5);
    }
    QString misto;
    // The place stays empty when there is no company data, no organisation of the kFirma kind, or
    // its record cannot be loaded.
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        CAoOrganizace firma;
        const qint32 org =
            data->FindOrganizaceIdByDruh(data->GetAktualniFirmaId(), CAoOrganizace::kFirma);
        if (org != 0 && data->LoadOrganizace(data->GetAktualniFirmaId(), org, &firma) > 0)
            misto = firma.misto;
    }
    const QString mistoDatum = misto + QStringLiteral("; ") + GetDatumVytvoreni();
    // Adds total, shared constant symbol, place and date to an order. It returns before writing
    // anything when the total is zero, which also keeps a lower half without an order free of
    // elements.
    const auto zaver = [&](CAoSestStrana& s, std::pair<qint32, qint32> celkem, const QString& ks,
                           int posun, bool celaStrana) {
        if (celkem.first == 0 && celkem.second == 0)
            return;
        s.SetFont(266);
        s.TextRight(1100, posun - 370, FormatCastkaKcHal2(celkem.first, celkem.second));
        s.TextRight(1700, posun - 370, ks);
        s.TextCenter(425, posun + (celaStrana ? -2700 : -1200), mistoDatum, 650);
    };
    if (m_formular == 1) {
        if (celkemHorni.first != 0 || celkemHorni.second != 0) {
            m_horni.SetFont(266);
            m_horni.TextRight(1320, -480,
                              FormatCastkaKcHal2(celkemHorni.first, celkemHorni.second));
            m_horni.TextLeft(280, -2424, GetDatumVytvoreni());
            m_horni.TextRight(1900, -480, m_ksHorni);
        }
    } else if (m_formular == 3) {
        if (celkemHorni.first != 0 || celkemHorni.second != 0) {
            // The check sum of the form is the order's total.
            m_horni.SetFont(266);
            m_horni.TextRight(1655, -1530,
                              FormatCastkaKcHal2(celkemHorni.first, celkemHorni.second));
            m_horni.TextLeft(530, -1840, mistoDatum);
        }
    } else {
        zaver(m_horni, celkemHorni, m_ksHorni, 0, m_formular == 2 && velky);
        zaver(m_dolni, celkemDolni, m_ksDolni, pulka, false);
    }
}

// Besides building the footer this sets the frame in info that the rest of DrawPage measures from,
// so it must run first. It reads the device's drawing width before overwriting the edges.
void CBoSestHPrikaz::DrawPaticka(CAoTiskInfo& info, bool velky)
{
    const int k = info.m_nCurPage - PrvniStrana() + 1;
    const QString cislo =
        QStringLiteral("%1 / %2").arg(k).arg(PosledniStrana() - PrvniStrana() + 1);
    const int w = m_portrait ? kHPrikazSirka : kHPrikazVyska;
    const int h = m_portrait ? kHPrikazVyska : kHPrikazSirka;
    const int sirka = info.m_right - info.m_left;
    // A device that gives no drawing area takes the form as it stands.
    const int posun = sirka > 0 && sirka < w ? sirka - w : 0;
    // On a narrower drawing area the form is centred by moving it left by half the difference.
    // With a width of 1850 against 1950, posun is -100, and the edges come to x - 35 and x + 1900.
    const int x = Param().GetPosunX();
    info.m_left = x + posun / 2 + 15;
    info.m_right = x + posun / 2 + w;
    info.m_top = Param().GetPosunY();
    info.m_bottom = Param().GetPosunY() - h;
    m_paticka.ClearPrvky();
    if (m_formular == 0 || (m_formular == 2 && !velky)) {
        const int sirkaObsahu = info.m_right - info.m_left;
        // On an upright page 2900 high this is -1450, the height where the sheet is divided. The
        // footers stand 50 above that line and 50 above the foot, at -1400 and -2850.
        const int stred = -(info.m_top - info.m_bottom) / 2;
        m_paticka.Line(0, stred, sirkaObsahu, 0, 1);
        m_paticka.SetFont(6);
        QString firma;
        if (m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>())
            m_sestavy->GetData<CDaoZulpasDataFirma>()->GetFirmaOrganizaceText(firma);
        // A footer under each half, also under the empty lower half of a page of one order.
        for (const int y : {stred + 50, -(info.m_top - info.m_bottom) + 50}) {
            m_paticka.TextLeft(0, y, FormatDatum(GetCasTisku()));
            m_paticka.TextLeft(300, y, firma.section(u'\n', 0, 0), sirkaObsahu / 2);
            m_paticka.TextRight(sirkaObsahu, y, cislo);
        }
    }
}

void CBoSestHPrikaz::DrawPage(CAoTiskInfo& info)
{
    const int k = info.m_nCurPage - PrvniStrana() + 1;
    if (k < 1 || std::size_t(k) > m_definice.PocetStran())
        return;
    const bool velky = pocetPlateb(k, 0) > kHPrikazVelky;
    DrawPaticka(info, velky);
    // The lower half starts here. The offset goes into the coordinates of the lower elements and
    // blank forms, which are kept between calls; it depends only on the page height, so it stays
    // valid for each page.
    const int pulka = -(info.m_top - info.m_bottom) / 2;
    // Redrawing the same page uses the elements already loaded and does not read the payments
    // again.
    if (m_horni.m_cislo != k)
        loadStrana(k, pulka);
    const bool jeden1 = pocetPlateb(k, 0) == 1;
    const bool jeden2 = pocetPlateb(k, 1) == 1;
    // The first blank form stands for all of them: they are built together, once, as they hold no
    // data of a page.
    if (m_vzorHromadny.Prvky().empty()) {
        buildVzorHromadny(m_vzorHromadny, 0, kHPrikazTitulek, false);
        buildVzorHromadny(m_vzorHromadnyDolni, pulka, kHPrikazTitulek, false);
        buildVzorHromadny(m_vzorHromadny40, 0, kHPrikazTitulek, true);
        buildVzorHromadny(m_vzorJednotlivy, 0, kHPrikazTitulekJeden, false);
        buildVzorHromadny(m_vzorJednotlivyDolni, pulka, kHPrikazTitulekJeden, false);
        buildVzorCNB(m_vzorCNB);
        buildVzorING(m_vzorING);
    }
    // Without a print target the page is still loaded and the frame in info is set, but nothing is
    // put out.
    if (!m_print)
        return;
    // Footer, data and blank form are printed from the same corner; a different one for any of
    // them would move the figures out of their boxes.
    const QPoint roh(info.m_left, info.m_top);
    m_paticka.Print(roh, *m_print);
    m_horni.Print(roh, *m_print);
    if (m_formular == 1 || m_formular == 3) {
        (m_formular == 1 ? m_vzorCNB : m_vzorING).Print(roh, *m_print);
        return;
    }
    // Only form 2 changes its blank form by the number of payments: 1 takes the title for a single
    // payment, more than 11 the full page, the rest the half form. Form 0 keeps the half form
    // throughout.
    if (m_formular == 2 && jeden1)
        m_vzorJednotlivy.Print(roh, *m_print);
    else if (m_formular == 2 && velky)
        m_vzorHromadny40.Print(roh, *m_print);
    else
        m_vzorHromadny.Print(roh, *m_print);
    // The lower blank form appears only with payments to fill it; a page with one order keeps its
    // lower half blank except for the footer.
    if (!m_dolni.Prvky().empty()) {
        m_dolni.Print(roh, *m_print);
        (m_formular == 2 && jeden2 ? m_vzorJednotlivyDolni : m_vzorHromadnyDolni)
            .Print(roh, *m_print);
    }
}

void RegisterSestavyHPrikazu(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                             CBoSestHPrikaz::Zprava zprava)
{
    // The message callback is copied into the factory and on into each report, while the store is
    // held as a bare pointer and must outlive them.
    tovarna.Registrovat(QStringLiteral("CBoSestHPrikaz"),
                        [sestavy, zprava](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestHPrikaz>(kod, sestavy, param, zprava);
                        });
}
