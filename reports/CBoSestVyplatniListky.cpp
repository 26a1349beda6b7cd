/*
 * Decides which rows of which pay slip go where on the printed pages, and prints them page by
 * page. PreparePages reads the order and size of the slips and lets one of two layouts turn them
 * into the page records in m_strany. DrawPage finds the record of the current page, has loadStrana
 * load the texts of its slips and draws them at the recorded start rows. The loaded texts are held
 * for a single page at a time in m_listky, and m_strana tells which page that is, so a new layout
 * has to reset both.
 */
#include "reports/CBoSestVyplatniListky.h"

#include "common/CAoAdresa.h"
#include "common/TextUtils.h"
#include "db/CDaoZulpasDataFirma.h"
#include "reports/CAoSestStrana.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <algorithm>
#include <optional>

namespace {

// The height of a pay-slip line on the page, 4.3 mm.
constexpr int kListkyVyskaRadku = 43;

using Cast = CBoSestVyplatniListky::ListekCast;
using Strana = CBoSestVyplatniListky::ListkyStrana;

} // namespace

CBoSestVyplatniListky::CBoSestVyplatniListky(int druh, CDBSestavy* sestavy,
                                             const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // Any text but "0" in field 27, an empty one included, lets a slip grow over the full page.
    m_celaStrana = GetSubString(Param().lst_param, 27, u'\n') != QLatin1String("0");
}

int CBoSestVyplatniListky::volba(int n) const
{
    return GetSubStringLong(Param().lst_param, n, u'\n', 0);
}

// Page numbers count from PrvniStrana: with a first page of 3, page 5 has the record at index 2. A
// number outside the layout gives an empty title.
QString CBoSestVyplatniListky::GetPageTitle(const CAoTiskInfo* info) const
{
    if (!info)
        return {};
    const int index = info->m_nCurPage - PrvniStrana();
    if (index < 0 || static_cast<std::size_t>(index) >= m_strany.size())
        return {};
    return m_strany[static_cast<std::size_t>(index)].titul;
}

// Gives each slip pages of its own and cuts it where it outgrows the room b. The row numbers of a
// part are inclusive at both ends, and a continued part gives up hlavicka lines of its room. With
// b 4, hlavicka 2 and radku 10 the parts are rows 0 to 4, 5 to 7 and 8 to 10.
std::vector<Strana> CBoSestVyplatniListky::LayoutJednotlive(const std::vector<Listek>& listky,
                                                            bool skupiny, int a, int b)
{
    std::vector<Strana> strany;
    QString titul = kBezTitulu;
    for (const Listek& l : listky) {
        int cast = 1;
        int radek = a;
        bool pokracovani = false;
        if (skupiny)
            titul = l.skupina;
        for (int j = 0; j <= l.radku; ++j) {
            const int pouzito = radek - a;
            if (j < l.radku) {
                const int rezerva = pokracovani ? l.hlavicka : 0;
                if (pouzito < b - rezerva) {
                    ++radek;
                    continue;
                }
                // Row j still belongs to the part being closed; the loop goes on with j + 1 at the
                // start row, so no row is lost or doubled.
                strany.push_back({{l.pracovnik, a, j - pouzito, j, cast}, {}, titul});
                pokracovani = true;
                radek = a;
                ++cast;
            } else {
                strany.push_back({{l.pracovnik, a, j - pouzito, j, cast}, {}, titul});
            }
        }
    }
    return strany;
}

// Fills a first place at row a with room b and a second one at row c with room d. A part waits in
// ceka until it is known what stands beside it; the page is recorded once the second place is
// filled, or once it is clear that the waiting part stays alone, as at a change of group or after
// the last slip.
std::vector<Strana> CBoSestVyplatniListky::LayoutPoDvou(const std::vector<Listek>& listky,
                                                        bool skupiny, int a, int b, int c, int d,
                                                        bool celaStrana)
{
    std::vector<Strana> strany;
    // The part waiting in the first place of a page for a second one.
    std::optional<Cast> ceka;
    QString predchozi = kBezTitulu;
    for (const Listek& l : listky) {
        int cast = 1;
        bool pokracovani = false;
        int pocatek = ceka ? c : a;
        int kapacita = ceka ? d : b;
        int radek = pocatek;
        if (skupiny && l.skupina != predchozi) {
            // A new group never shares a page with the previous one.
            if (ceka) {
                // Recorded before predchozi changes, so that the waiting part keeps the title of
                // its own group.
                strany.push_back({*ceka, {}, predchozi});
                ceka.reset();
                pocatek = a;
                kapacita = b;
                radek = a;
            }
            predchozi = l.skupina;
        }
        for (int j = 0; j <= l.radku; ++j) {
            const int pouzito = radek - pocatek;
            const Cast tato{l.pracovnik, pocatek, j - pouzito, j, cast};
            if (j < l.radku) {
                const int rezerva = pokracovani ? l.hlavicka : 0;
                if (pouzito < kapacita - rezerva) {
                    ++radek;
                } else if (celaStrana && !ceka) {
                    // The part grows from the first place to the end of the second.
                    kapacita = c + d - a;
                    ++radek;
                } else if (celaStrana) {
                    // The slip outgrew the second place, so the waiting part gets its page alone
                    // and this slip moves to the first place of the next one. The rows it already
                    // holds are kept and the present one is added: with a 1, c 30 and d 27, radek
                    // 57 becomes 29, which is 28 rows counted from row 1. The part is not closed
                    // by the move, so its number stays.
                    strany.push_back({*ceka, {}, predchozi});
                    ceka.reset();
                    radek = radek - c + 1 + a;
                    pocatek = a;
                    kapacita = c + d - a;
                } else if (!ceka) {
                    // The slip is cut here and its next part goes on in the second place of the
                    // same page.
                    ceka = tato;
                    pocatek = c;
                    radek = c;
                    kapacita = d;
                    pokracovani = true;
                    ++cast;
                } else {
                    // Both places are full now; the rest of the slip starts the next page from its
                    // first place.
                    strany.push_back({*ceka, tato, predchozi});
                    ceka.reset();
                    pocatek = a;
                    kapacita = b;
                    radek = a;
                    pokracovani = true;
                    ++cast;
                }
            } else if (!ceka && kapacita > std::max(b, d)) {
                // It grew over the page: alone on it.
                strany.push_back({tato, {}, predchozi});
                ++cast;
            } else if (!ceka) {
                ceka = tato;
                ++cast;
            } else {
                strany.push_back({*ceka, tato, predchozi});
                ceka.reset();
                ++cast;
            }
        }
    }
    if (ceka)
        strany.push_back({*ceka, {}, predchozi});
    return strany;
}

int CBoSestVyplatniListky::PreparePages(int firstPage)
{
    const int rezim = volba(12);
    int a = volba(13);
    int b = volba(14);
    int c = volba(15);
    int d = volba(16);
    bool jednotlive = rezim == 1 || rezim == 2;
    // With neither a start row nor room given for the first place, the slips go two to a page by
    // the measures set here, even if rezim asks for single ones.
    if (a == 0 && b == 0) {
        jednotlive = false;
        a = 1;
        b = 27;
        c = 30;
        d = 27;
    }
    std::vector<qint32> poradi;
    std::vector<std::pair<int, int>> velikosti;
    std::vector<QString> skupiny;
    if (m_sestavy)
        CDBSestavyVyplListky(*m_sestavy)
            .LoadVyplListkyPoradi(poradi, velikosti, skupiny, Param().tridit,
                                  Param().expInfo.m_hodnota);
    m_poznamka = GetSubString(Param().lst_param, 17, u'\n');
    m_text = Param().txt_param;
    m_text.remove(QLatin1Char('\r'));
    // loadStrana adds the note and the text to each slip after loading it, so their lines are
    // counted here; otherwise the layout would cut the slip too late. A note takes 2 lines, and a
    // text of three lines has two breaks and takes 4.
    int navic = 0;
    if (!m_poznamka.isEmpty())
        navic += 2;
    if (!m_text.isEmpty())
        navic += static_cast<int>(m_text.count(QLatin1Char('\n'))) + 2;
    std::vector<Listek> listky;
    // The three lists run in parallel: entry i of each describes the same slip, so they have to be
    // of equal length.
    for (std::size_t i = 0; i < poradi.size(); ++i)
        listky.push_back({poradi[i], velikosti[i].first + navic, velikosti[i].second, skupiny[i]});
    const bool skupinovat = Param().expInfo.m_flag3 != 0;
    m_strany = jednotlive ? LayoutJednotlive(listky, skupinovat, a, b)
                          : LayoutPoDvou(listky, skupinovat, a, b, c, d, m_celaStrana);
    // No page has index -1, so the next DrawPage loads its slips afresh even if it draws the same
    // page as before.
    m_strana = -1;
    m_listky.clear();
    // The base numbers the pages by the count of the page records.
    return CBoSestava::PreparePages(firstPage);
}

int CBoSestVyplatniListky::BuildPages()
{
    return static_cast<int>(m_strany.size());
}

void CBoSestVyplatniListky::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    const int index = info.m_nCurPage - PrvniStrana();
    if (index < 0 || static_cast<std::size_t>(index) >= m_strany.size())
        return;
    // Drawing the same page again reuses the loaded slips. The loading has to come before
    // kreslitAdresu, which reads both m_listky and m_strana.
    if (index != m_strana) {
        loadStrana(index);
        m_strana = index;
    }
    if (volba(12) == 2 && m_strany[static_cast<std::size_t>(index)].prvni.pracovnik != 0)
        kreslitAdresu();
    if (!m_print)
        return;
    const std::vector<const Cast*> casti = {&m_strany[static_cast<std::size_t>(index)].prvni,
                                            &m_strany[static_cast<std::size_t>(index)].druha};
    // n counts the loaded slips, which loadStrana stores without the empty places. A place with
    // pracovnik 0 is empty and must not advance n, or the next part would be drawn with the wrong
    // slip.
    std::size_t n = 0;
    for (const Cast* cast : casti) {
        if (cast->pracovnik == 0 || n >= m_listky.size())
            continue;
        CAoSestStrana strana;
        m_listky[n].Draw(&info, &strana, QSize(info.Sirka(), info.Vyska()), kListkyVyskaRadku,
                         false, cast->pocatek, true);
        strana.Print(QPoint(0, 0), *m_print);
        ++n;
    }
}

void CBoSestVyplatniListky::kreslitAdresu()
{
    if (!m_print || m_listky.empty())
        return;
    const CAoPosunTisku posun = GetPosunTisku();
    const int x0 = posun.x;
    const int y0 = posun.y;
    // The fold marks of a window envelope at both edges; the right one runs on past the edge
    // of any paper, so that it reaches the edge whatever the paper's width.
    for (const int y : {y0 - 990, y0 - 1980}) {
        m_print->Line(x0 + 10, y, x0 + 50, y, 4, false);
        m_print->Line(x0 + 2000, y, x0 + 4050, y, 4, false);
    }
    QString jmeno;
    // The lower six bits of typ are compared, so 0x42 matches as well as 0x02. The first such row
    // gives the name; without one it stays empty.
    for (const CAoRadekVL& r : m_listky.front().Radky())
        if ((r.typ & 0x3F) == 2) {
            jmeno = GetSubString(r.text, 0, u'\n');
            break;
        }
    QString adresa;
    if (m_sestavy && m_sestavy->GetData<CDaoZulpasDataFirma>())
        adresa = m_sestavy->GetData<CDaoZulpasDataFirma>()
                     ->GetKontaktniAdresaPrac(
                         m_sestavy->GetFirmaId(),
                         m_strany[static_cast<std::size_t>(m_strana)].prvni.pracovnik)
                     .FormatBlok();
    struct Text
    {
        QString text;
        int y;
        quint16 font;
    };
    const Text texty[] = {{jmeno, y0 - 350, 265},
                          {GetSubString(adresa, 0, u'\n'), y0 - 420, 8},
                          {GetSubString(adresa, 1, u'\n'), y0 - 490, 8},
                          {GetSubString(adresa, 2, u'\n'), y0 - 560, 265}};
    // The widths are measured in a pass of their own so that the four lines can share one left
    // edge. A widest line of 400 makes sirka 500, and the lines start at x0 + 1350. Both passes
    // select the font for each line, since its width depends on it.
    int sirka = 0;
    for (const Text& t : texty) {
        m_print->SelectFont(t.font);
        sirka = std::max(sirka, m_print->TextWidth(t.text, 650));
    }
    sirka += 100;
    m_print->Box(x0 + 1160, y0 - 310, 700, 360, 4, false);
    for (const Text& t : texty) {
        m_print->SelectFont(t.font);
        m_print->TextLeft(x0 - sirka + 1850, t.y, t.text, 650, 0);
    }
}

void CBoSestVyplatniListky::loadStrana(int index)
{
    m_listky.clear();
    ++m_pocetNacteni;
    if (!m_sestavy)
        return;
    const Strana& strana = m_strany[static_cast<std::size_t>(index)];
    const auto [jazyk, modul] = CAoRadkyVL::JazykUzivatele(GetCasovyStav());
    CAoRadkyVL listek(Param(), 0, jazyk, modul);
    if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
        QString firma;
        data->GetFirmaOrganizaceText(firma);
        listek.SetTextFirmy(firma);
    }
    for (const Cast* cast : {&strana.prvni, &strana.druha}) {
        if (cast->pracovnik == 0)
            continue;
        CDBSestavyVyplListky(*m_sestavy).LoadVyplListek(cast->pracovnik, listek);
        // The messages are added before the cut, because the row numbers of the layout already
        // count them.
        listek.PridejZpravy(m_poznamka, m_text);
        selectCast(listek, *cast);
        m_listky.push_back(listek);
    }
}

// Cuts a loaded slip down to the rows of one part. A part that covers the whole slip leaves it
// untouched, and the part number is added just where the slip has two parts or more.
void CBoSestVyplatniListky::selectCast(CAoRadkyVL& listek, const Cast& cast) const
{
    // The part's start row is given to the drawing.
    const int m = listek.GetRadkyInfo().posledni;
    if (cast.prvni == 0 && cast.posledni >= m)
        return;
    listek.PonechRadky(cast.prvni, cast.posledni);
    const int casti = pocetCasti(cast.pracovnik);
    if (casti >= 2)
        listek.PridejCast(cast.cast, casti);
}

// Part numbers start at 1, so the highest one given to the employee over all pages is the count:
// parts 1 and 2 on one page and part 3 on the next give 3. The layout has to be finished before
// the call, or later parts would be missed.
int CBoSestVyplatniListky::pocetCasti(qint32 pracovnik) const
{
    int casti = 0;
    for (const Strana& s : m_strany)
        for (const Cast* c : {&s.prvni, &s.druha})
            if (c->pracovnik == pracovnik)
                casti = std::max(casti, c->cast);
    return casti;
}
