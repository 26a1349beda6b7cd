/*
 * Lays out the payment list as placeholders that carry only positions and amounts, and fills in
 * the payments when a page is drawn. BuildPages reads the blocks in order and compares each with
 * the one before to find where a group starts; addRadky places the lines and moves m_radek down. A
 * page's number holds the position of its first payment, from which DrawPage derives the range to
 * read. The last drawn page is kept in m_strana, so drawing it again needs no query.
 */
#include "reports/CBoSestSrazky.h"

#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoSqlText.h"
#include "platform/StringTable.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/RekapKody.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <memory>
#include <tuple>

namespace {

// Kinds of placeholder that novaStrana and addRadky write and kreslit expands. Except for the page
// heading, their text begins with a payment position, and for groups and blocks an amount follows
// after a line break.
enum SrazkyPrvek : int
{
    kSrazkySkupina = 50,
    kSrazkyBlok = 51,
    kSrazkyPolozka = 52,
    kSrazkyZahlavi = 53,
};

constexpr int kSrazkyRadek = 40;
// First row number that no longer belongs to a page; payments take rows up to 64, which lies at
// -2560.
constexpr int kSrazkyPosledniRadek = 65;
constexpr int kSrazkySirka = 1830;

// Pads the bank code with zeros to four characters, so 800 becomes 0800. An empty code stays empty
// and does not turn into 0000.
QString srazkyBanka(const QString& kod)
{
    return kod.isEmpty() ? QString() : kod.rightJustified(4, u'0');
}

// Two blocks share a group when currency, priority, due date and the d_ account fields agree. Only
// neighbours are compared, so blocks of one group have to come from the query one after another.
bool srazkyStejnaSkupina(const CAoPlatbaRadek& a, const CAoPlatbaRadek& b)
{
    return a.mena == b.mena && a.priorita == b.priorita && IsDatumEqual(a.splatnost, b.splatnost) &&
           a.d_bankakod == b.d_bankakod && a.d_pred == b.d_pred && a.d_ucet == b.d_ucet;
}

} // namespace

CBoSestSrazky::CBoSestSrazky(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

// Opens a page whose number is the position of the first payment on it, not a running page number.
// The heading takes row 1, row 2 stays blank and content starts at row 3.
void CBoSestSrazky::novaStrana(qint32 cislo)
{
    m_definice.AddStrana(1, cislo, {}, {}, 0);
    m_definice.AddPrvek(kSrazkyZahlavi, QString(), 0, -kSrazkyRadek, 0, 0);
    m_radek = 3;
}

int CBoSestSrazky::BuildPages()
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    // The first page exists before anything is read, which is why the first group asks for no page
    // of its own. If no payment comes, the page is removed again at the end.
    novaStrana(1);
    bool prvniSkupina = true;
    bool nejaky = false;
    CAoPlatbaRadek predchozi;
    predchozi.mena.clear();
    if (m_sestavy) {
        CDBSestavyPlatby platby(*m_sestavy);
        platby.OpenPlatbyPrikazy(
            QStringLiteral("poz_kontr_sez"),
            CDaoSqlText(QStringLiteral("sbmedium=0 AND (zpusob=2 OR zpusob=100)")));
        CAoPlatbaRadek b;
        qint32 pocet = 0;
        while (platby.ReadPlatbyPrikaz(b, pocet)) {
            // On the first block there is nothing to compare with, so nejaky forces a new group.
            const bool pokracuje = nejaky && srazkyStejnaSkupina(b, predchozi);
            nejaky = true;
            predchozi = b;
            if (pokracuje) {
                addRadky(b.poradi, pocet, b.GetCastka(), false, false, {});
            } else {
                // The group's total is queried only here, at its first block; the blocks that
                // continue it pass an empty pair that addRadky does not use.
                addRadky(b.poradi, pocet, b.GetCastka(), !prvniSkupina, true,
                         platby.SumPlatbyPrikaz(b));
                prvniSkupina = false;
            }
            // A fresh record keeps values of this row from showing through in the next one.
            b = CAoPlatbaRadek();
        }
        platby.CloseSouhrn();
    }
    // Page numbers start at 1, so 0 marks the kept page as outdated. Otherwise DrawPage could show
    // a page of the previous layout.
    m_strana.m_cislo = 0;
    m_strana.ClearPrvky();
    if (!nejaky) {
        while (m_definice.PocetStran() > 0)
            m_definice.RemoveLastStrana();
    }
    return int(m_definice.PocetStran());
}

// Places a block of pocet payments with consecutive positions from pozice on, preceded by the
// group's line if a group starts here.
void CBoSestSrazky::addRadky(qint32 pozice, qint32 pocet, std::pair<qint32, qint32> castka,
                             bool strana, bool skupina, std::pair<qint32, qint32> celkem)
{
    // At row 64 the heading would be the last line of the page with its payments on the next, so
    // the whole block moves on.
    if (strana || m_radek >= kSrazkyPosledniRadek - 1)
        novaStrana(pozice);
    const auto zaznam = [&](int druh, const QString& text) {
        m_definice.AddPrvek(druh, text, 0, -kSrazkyRadek * m_radek, 0, 0);
    };
    if (skupina) {
        zaznam(kSrazkySkupina,
               QString::number(pozice) + u'\n' + FormatCastkaKcHal2(celkem.first, celkem.second));
        m_radek += 2;
    }
    zaznam(kSrazkyBlok,
           QString::number(pozice) + u'\n' + FormatCastkaKcHal2(castka.first, castka.second));
    m_radek += 1;
    // A block can run over several pages. With 100 payments from position 1 in a new group, the
    // group's line is on row 3, the block's on row 5 and payments 1 to 59 on rows 6 to 64; the
    // next page gets number 60 and holds the rest.
    for (qint32 p = pozice; p < pozice + pocet; ++p) {
        if (m_radek >= kSrazkyPosledniRadek)
            novaStrana(p);
        zaznam(kSrazkyPolozka, QString::number(p));
        m_radek += 1;
    }
    // Leaves a blank row before the next block.
    m_radek += 1;
}

void CBoSestSrazky::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    // Every page of the list is portrait: its content is 1830 wide.
    m_sirka = kSrazkySirka;
    const int k = info.m_nCurPage - PrvniStrana() + 1;
    if (k < 1 || std::size_t(k) > m_definice.PocetStran())
        return;
    // The stored elements are rebuilt only when another page is asked for.
    if (m_strana.m_cislo != k) {
        m_strana.m_cislo = k;
        m_strana.ClearPrvky();
        const CAoSestStrana& logicka = m_definice.GetStrana(std::size_t(k - 1));
        m_strana.SetFont(10);
        const qint32 od = logicka.m_cislo;
        // The page ends just before the first position of the next one. The last page has no
        // successor, so a bound of 65 further positions is used, more than the 62 rows a page has
        // for content.
        const qint32 po = std::size_t(k) == m_definice.PocetStran()
                              ? od + kSrazkyPosledniRadek
                              : m_definice.GetStrana(std::size_t(k)).m_cislo - 1;
        m_polozky.clear();
        if (m_sestavy) {
            CDBSestavyPlatby platby(*m_sestavy);
            platby.OpenPlatbyRozsah(od, po, QStringLiteral("poz_kontr_sez"));
            platby.ReadPlatbyRozsah(m_polozky, QStringLiteral("poz_kontr_sez"));
            platby.ClosePlatbyRozsah();
        }
        for (const CAoSestPrvek& p : logicka.Prvky())
            kreslit(p);
    }
    // Without a device the elements are still prepared, and GetVykreslena gives access to them.
    if (m_print)
        m_strana.Print(QPoint(info.m_left, info.m_top), *m_print);
}

// Expands one placeholder into texts and lines, taking the payment's details from m_polozky, which
// DrawPage has to load beforehand.
void CBoSestSrazky::kreslit(const CAoSestPrvek& prvek)
{
    const int y = prvek.Y();
    const int w = m_sirka;
    CAoSestStrana& s = m_strana;
    if (prvek.Kind() == kSrazkyZahlavi) {
        s.SetFont(266);
        s.TextRightRes(575, y, 6702);
        s.TextLeftRes(590, y, 6703);
        s.TextRightRes(w, y, 6707);
        // The symbols' captions in 10 points bold as the others; where the device's font
        // runs one out of its column (up to the next caption, the last one up to the amount's)
        // its narrow face, or a point smaller.
        const int castka = w - SirkaTextu(m_print, 266, platform::tr(6707));
        for (const auto& [x, konec, id] :
             {std::tuple{965, 1190, 6704}, {1190, 1390, 6705}, {1390, castka, 6706}}) {
            s.SetFont(FontDoMista(m_print, 266, {platform::tr(id)}, konec - x - 10));
            s.TextLeftRes(x, y, id);
        }
        return;
    }
    const auto it = m_polozky.find(GetSubStringLong(prvek.Text(), 0, u'\n', 0));
    // A payment gone from the table since the pages were laid out leaves its line empty.
    if (it == m_polozky.end())
        return;
    const CAoPlatbaRadek& p = it->second;
    switch (prvek.Kind()) {
    case kSrazkySkupina:
        s.SetFont(266);
        if (p.datum.GetStatus() != COleDateTime::valid)
            s.TextLeftRes(0, y, 6700);
        else
            s.TextLeft(0, y, platform::tr(6701) + FormatDatum(p.splatnost));
        // Group and block amounts come from the placeholder's text, as they were when the pages
        // were laid out.
        s.TextRight(w, y, GetSubString(prvek.Text(), 1, u'\n'));
        s.Line(0, y - 40, w, 0, 2);
        s.TextRight(575, y, srazkyBanka(p.d_bankakod));
        s.TextLeft(590, y, p.d_zadany_ucet);
        break;
    case kSrazkyBlok: {
        QString nazev;
        // Only codes below 10000 are looked up as recap codes, which also keeps the cast to
        // quint16 within range. Codes from 10000 to 19999 take text 5586, higher ones 5585.
        if (p.kod < 10000)
            nazev = FormatRekapKodText(GetSlozky(), quint16(p.kod), Param().obdobiOd.rok, true);
        else
            nazev = platform::tr(p.kod < 20000 ? 5586 : 5585);
        s.SetFont(266);
        s.TextLeft(0, y, QChar(0x2022) + QStringLiteral(" ") + nazev);
        s.TextRight(w, y, GetSubString(prvek.Text(), 1, u'\n'));
        s.Line(0, y - 39, w, 0, 1);
        break;
    }
    case kSrazkyPolozka:
        s.SetFont(10);
        s.TextLeft(0, y, p.uplne_jmeno, 500);
        s.TextRight(575, y, srazkyBanka(p.c_bankakod));
        s.TextLeft(590, y, p.c_zadany_ucet);
        s.TextRight(w, y, FormatCastkaKcHal(p.castka, p.poplatky));
        s.SetFont(8);
        s.TextLeft(965, y, p.c_konst_symbol);
        s.TextLeft(1190, y, p.c_spec_symbol);
        s.TextLeft(1390, y, p.c_var_symbol);
        break;
    default:
        break;
    }
}

void RegisterSestavySrazek(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The lambda keeps the bare sestavy pointer, so the store has to live as long as the factory
    // may create this report.
    tovarna.Registrovat(QStringLiteral("CBoSestSrazky"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestSrazky>(kod, sestavy, param);
                        });
}
