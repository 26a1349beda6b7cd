/*
 * Lays out and prints employees' wage sheets in two passes. PreparePages loads each listed
 * employee without texts, runs the layout to learn where pages break and keeps the pages without
 * elements; DrawPage loads one employee in full, runs the same layout again and fills those pages.
 * loadPracovnik feeds the member lists and layoutPracovnik walks them, with m_y as the pen
 * position, m_sablona as the page in progress and m_skupina as the group whose rows are printed.
 * Both passes must reserve equal heights, so code under m_kresleni may draw but must not move m_y.
 */
#include "reports/CBoSestMzdList.h"

#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/Language.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CDaoProgress.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/CAoMlPomerRadek.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/RekapKody.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyMzdList.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

// Positions are tenths of a millimetre. m_y counts down the page as a positive number and is
// negated when handed to a page. A page starts here, and m_y == kMlHorni serves as the test for a
// page with nothing on it yet, so whatever is drawn at the top has to move m_y on before the next
// such test.
constexpr int kMlHorni = 160;
// The lower limit is 1700 on landscape pages and 2700 on portrait ones; the two widths are the
// same numbers swapped.
constexpr int kMlMez = 1700;
constexpr int kMlMezPortret = 2700;
constexpr int kMlSirka = 2700;
constexpr int kMlSirkaPortret = 1700;
constexpr int kMlRadek = 40;
constexpr int kMlFont = 8;
constexpr int kMlFontPomer = 10;
constexpr int kMlFontTucne = 266;
constexpr int kMlTitulek = 5345;       // "Mzdový list"
constexpr int kMlPocitaniStran = 6673; // "Vytváří se údaje o počtu stránek, ..."

// The captions of the sheet's sections by their number.
int mlTextSekce(int cislo)
{
    // Indexed by the section number given to caption; a number outside 0 to 12 yields text id 0.
    static constexpr std::array<int, 13> kTexty = {1257, 1258, 1283, 1259, 1260, 1261, 1262,
                                                   1263, 1264, 1265, 1266, 1284, 1285};
    return cislo >= 0 && cislo < int(kTexty.size()) ? kTexty[std::size_t(cislo)] : 0;
}

// The row of the employee's health insurer, whose month cells hold organisation ids.
constexpr qint32 kMlPojistovnaRadek = 30037;

QString mlText(int id)
{
    QString text;
    LoadStringJazyk(text, id, 1);
    return text;
}

int mlSloupec(int mesic)
{
    // The right edge of a month's column, with months counted from 1: January ends at 500 and
    // December at 500 + 180 * 11 = 2480, which leaves the space up to 2700 for the total.
    return 500 + 180 * (mesic - 1);
}

// The stored salary class number becomes the class's name in the tariff tables and the grade
// its number behind the tables' grade label; both stay empty for a class the tables do not
// know.
void mlTextyTridy(const CBoTTarifStav* tarify, CAoMlPomerRadek& pomer)
{
    // Null tariff tables count as an unknown class. The class number is overwritten by its name
    // below, so this may run only once on a freshly read row; a second run would take the name for
    // a number.
    const CAoTTarifText* text =
        tarify ? tarify->GetTextLibovolnyTyp(qint16(pomer.plat_trida.toInt())) : nullptr;
    if (text == nullptr || pomer.plat_trida.toInt() == 0) {
        pomer.plat_trida.clear();
        pomer.plat_stupen.clear();
        return;
    }
    pomer.plat_trida = text->nazev;
    pomer.plat_stupen = text->stupen + pomer.plat_stupen;
}

} // namespace

CBoSestMzdList::CBoSestMzdList(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    // addValueRows appends this text to the heading of corrections and drawRow recognises headings
    // by it, so both have to go by this one member.
    m_opravyText = LoadText(1830);
    m_rokOd = param.obdobiOd.rok;
    // An end year of 0 means a sheet for the first year alone. The two years choose which rows
    // layoutPracovnik prints.
    m_rokDo = param.obdobiDo.rok != 0 ? param.obdobiDo.rok : param.obdobiOd.rok;
    // The options are the newline separated fields 0 to 3 of lst_param; a value other than "1"
    // leaves the option off.
    const auto volba = [&](int n) { return GetSubString(param.lst_param, n, u'\n') == u"1"; };
    m_portretVolba = volba(0);
    m_sudeStrany = volba(1);
    m_bezPoznamky = volba(2);
    m_bezOsobnichDat = volba(3);
}

// Counts the pages by laying out each employee without drawing. m_definice and m_pracovnikStran
// grow together, so entry i of the latter names the employee of page i; DrawPage,
// ReleaseOtherPages and the page numbers in the header depend on that.
int CBoSestMzdList::PreparePages(int firstPage)
{
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    m_pracovnikStran.clear();
    m_nacteny = -1;
    if (m_sestavy) {
        // The employees of the run are those with a personal block, by name.
        std::vector<qint32> poradi = CDBSestavyMzdList(*m_sestavy).ListPracovnici();
        // A print for one employee (a file per employee) takes that employee's sheet alone.
        if (const qint32 jen = Param().expInfo.m_hodnota; jen != 0)
            std::erase_if(poradi, [jen](qint32 id) { return id != jen; });
        // Every employee is laid out to count his pages: the clerk sees the count go on.
        if (m_prubeh && !poradi.empty()) {
            m_prubeh->Create(kMlTitulek, QString());
            m_prubeh->SetMessage(LoadText(kMlPocitaniStran));
            m_prubeh->SetStep(1);
            m_prubeh->SetRange(0, static_cast<int>(poradi.size()));
        }
        for (const qint32 pracovnik : poradi) {
            loadPracovnik(pracovnik, false);
            // An employee with nothing in these lists gets no page, yet the progress still steps,
            // because its range is the number of employees.
            if (m_pomery.empty() && m_pracovnik.empty() && m_nahrady.empty() && m_davky.empty() &&
                m_snizeni.empty() && m_slevy.empty()) {
                if (m_prubeh)
                    m_prubeh->StepIt();
                continue;
            }
            std::vector<CAoSestStrana> strany;
            layoutPracovnik(strany);
            // The count needs the pages alone; their elements come when they are drawn.
            for (std::size_t i = 0; i < strany.size(); ++i) {
                CAoSestStrana prazdna(strany[i]);
                prazdna.ClearPrvky();
                m_definice.AppendStrana(prazdna);
                m_pracovnikStran.push_back(pracovnik);
            }
            if (m_prubeh)
                m_prubeh->StepIt();
        }
    }
    // The counting pass leaves its last employee marked as loaded, but without name and values; -1
    // makes DrawPage load him again in full.
    m_nacteny = -1;
    return CBoSestava::PreparePages(firstPage);
}

// Fills all pages of an employee on the first request for one of them and reuses them while
// m_nacteny stays the same, so pages printed in order load each employee once.
void CBoSestMzdList::DrawPage(CAoTiskInfo& info)
{
    const int index = info.m_nCurPage - PrvniStrana();
    if (index < 0 || std::size_t(index) >= m_definice.PocetStran())
        return;
    const qint32 pracovnik = m_pracovnikStran[std::size_t(index)];
    if (pracovnik != m_nacteny) {
        ReleaseOtherPages(pracovnik);
        loadPracovnik(pracovnik, true);
        std::vector<CAoSestStrana> strany;
        layoutPracovnik(strany);
        const auto prvni =
            std::size_t(std::find(m_pracovnikStran.begin(), m_pracovnikStran.end(), pracovnik) -
                        m_pracovnikStran.begin());
        // Elements are matched to pages by position alone: page i of this layout goes to page i
        // counted for the employee. A layout that broke differently from the counting pass would
        // put rows on the wrong page or spill onto the next employee's pages.
        for (std::size_t i = 0; i < strany.size() && prvni + i < m_definice.PocetStran(); ++i) {
            CAoSestStrana& cil = m_definice.GetStrana(prvni + i);
            cil.ClearPrvky();
            for (const CAoSestPrvek& prvek : strany[i].Prvky())
                cil.AddPrvekCopy(prvek);
        }
    }
    const CAoSestStrana& strana = m_definice.GetStrana(std::size_t(index));
    // The header names the employee and the page among the employee's own pages.
    const auto prvni = std::find(m_pracovnikStran.begin(), m_pracovnikStran.end(), pracovnik);
    // An employee's pages follow each other, so counting from the first one is enough. With
    // m_pracovnikStran = {7, 7, 9} and index 1, prvni is entry 0, pocet is 2 and cislo is 2, which
    // prints "2 / 2".
    const auto pocet = std::count(prvni, m_pracovnikStran.end(), pracovnik);
    const auto cislo = m_pracovnikStran.begin() + index - prvni + 1;
    QString predmet = m_osoba.uplne_jmeno;
    if (!predmet.isEmpty())
        predmet += u' ';
    predmet += QString::number(cislo) + QStringLiteral(" / ") + QString::number(pocet);
    DrawHlavickaStrany(info, &strana, predmet);
    if (!m_print)
        return;
    // The sheet's positions count from the top of the drawing area below the header; the
    // employee's line above the tables ends at the drawing area's right edge.
    const QPoint pocatek(info.m_left, info.m_top);
    CAoSestStrana radek;
    radek.SetFont(kMlFont);
    radek.TextLeft(0, -40, m_osoba.osobni_cislo, 300);
    radek.TextLeft(300, -40, m_osoba.uplne_jmeno, 700);
    radek.TextLeft(1000, -40, m_osoba.utvar_nazev);
    radek.TextRight(info.m_right - info.m_left, -40, m_osoba.rodne_cislo);
    radek.Print(pocatek, *m_print);
    strana.Print(pocatek, *m_print);
}

void CBoSestMzdList::ReleaseOtherPages(qint32 pracovnik)
{
    // Each employee's pages follow each other: the employees are numbered in page order, and
    // the pages of those two or more places from the one to be loaded give up their elements,
    // so that memory does not grow with the run.
    std::vector<int> poradi(m_pracovnikStran.size());
    // Example: with the pages of employees {4, 4, 6, 8, 9} and 8 to be loaded, poradi becomes {0,
    // 0, 1, 2, 3} and cil is 2. Only the two pages of 4 lose their elements; those of 6 and 9 are
    // one place away and stay.
    int cislo = -1;
    int cil = -1;
    for (std::size_t i = 0; i < m_pracovnikStran.size(); ++i) {
        if (i == 0 || m_pracovnikStran[i] != m_pracovnikStran[i - 1])
            ++cislo;
        poradi[i] = cislo;
        if (m_pracovnikStran[i] == pracovnik && cil < 0)
            cil = cislo;
    }
    for (std::size_t i = 0; i < m_pracovnikStran.size(); ++i)
        if (std::abs(poradi[i] - cil) >= 2)
            m_definice.GetStrana(i).ClearPrvky();
}

// Replaces the loaded employee in the member lists. m_sestavy must be set, which PreparePages
// tests before calling. With kresleni false the person, the relation texts and the allowance rows
// stay blank, since the layout needs only how many there are. m_skupina points into these lists
// during a layout, so no load may happen while one runs.
void CBoSestMzdList::loadPracovnik(qint32 pracovnik, bool kresleni)
{
    CDBSestavyMzdList listy(*m_sestavy);
    m_kresleni = kresleni;
    m_pomery.clear();
    m_pracovnik.clear();
    m_nahrady.clear();
    m_davky.clear();
    m_snizeni.clear();
    m_slevy.clear();
    m_osoba = CAoMlPracovnikRadek();
    if (kresleni)
        listy.ReadPracovnik(pracovnik, m_osoba);
    // The allowances: their number alone for the count, the rows for drawing.
    if (kresleni) {
        listy.OpenMlNezdan(pracovnik);
        CAoMlNezdan n;
        QString jmeno;
        while (listy.NextMlNezdanRadek(jmeno, n.rodneCislo, n.skupina, n.duvod, n.platnostDo,
                                       n.castka)) {
            // Field 1 of the newline separated jmeno is the name the table prints. Group 0 is a
            // reduction of the tax base, other groups are tax credits.
            n.jmeno = GetSubString(jmeno, 1, u'\n');
            (n.skupina == 0 ? m_snizeni : m_slevy).push_back(n);
        }
        listy.CloseMlNezdan();
    } else {
        // Only the number of rows matters here, their content stays empty. max() keeps a negative
        // count from becoming a huge size in the cast.
        m_snizeni.resize(std::size_t(std::max(0, listy.CountMlNezdan(pracovnik, false))));
        m_slevy.resize(std::size_t(std::max(0, listy.CountMlNezdan(pracovnik, true))));
    }
    const bool klice = !kresleni;
    listy.OpenMlPomery(pracovnik, klice);
    CAoMlPomerRadek pomer;
    const CBoMesicKontext* kontext = FindKontext();
    while (listy.NextMlPomeryRadek(pomer)) {
        if (kresleni)
            mlTextyTridy(kontext ? &kontext->GetTarifStav() : nullptr, pomer);
        // pomer_id becomes the key by which the month rows below find their relation, so the
        // relations have to be read before the months.
        m_pomery.push_back({pomer.pomer_id,
                            kresleni ? pomer.popis : QString(),
                            {},
                            kresleni ? pomer : CAoMlPomerRadek()});
    }
    listy.CloseMlPomery();

    listy.OpenMlMesice(pracovnik, klice);
    qint32 skupina = 0;
    qint32 kod = 0;
    CAoMlHodnoty hodnoty;
    while (listy.NextMlMesiceRadek(skupina, kod, hodnoty.oprava, hodnoty.mesice, hodnoty.celkem)) {
        std::vector<CAoMlSkupina>* cil = nullptr;
        // The range of the key tells what a group is: 1 to 65535 is a relation, 0 the employee
        // himself, 65536 and up his tax groups. So 12 goes to m_pomery, 0 and 75536 go to
        // m_pracovnik, and 131072 is skipped.
        if (skupina >= 1 && skupina <= 65535) {
            cil = &m_pomery;
        } else if (skupina <= 131071) {
            cil = &m_pracovnik;
        } else {
            // Currency groups: no source writes them and the sheet has no section for them.
            continue;
        }
        auto it = std::find_if(cil->begin(), cil->end(),
                               [&](const CAoMlSkupina& s) { return s.klic == skupina; });
        if (it == cil->end()) {
            // A line of a relation without its relation block is not printed.
            if (cil == &m_pomery)
                continue;
            cil->push_back({skupina, {}, {}, {}});
            it = cil->end() - 1;
        }
        // Several rows may share a code and are then told apart by oprava. The loop reuses
        // hodnoty, so the row is copied in.
        it->radky.emplace(kod, hodnoty);
    }
    listy.CloseMlMesice();
    // Benefits are the absences of the subgroups 3, 4, 5 and 8, compensations the others.
    for (CAoMlNepritRadek& r : listy.ListMlNeprit(pracovnik)) {
        // Takes the hundreds digit of the code: 2412 % 1000 = 412 and 412 / 100 = 4, a benefit,
        // while 2112 gives 1, a compensation.
        const int podskupina = (r.kod % 1000) / 100;
        const bool davka = podskupina == 3 || podskupina == 4 || podskupina == 5 || podskupina == 8;
        (davka ? m_davky : m_nahrady).push_back(std::move(r));
    }
    m_nacteny = pracovnik;
}

int CBoSestMzdList::mez() const
{
    return m_portret ? kMlMezPortret : kMlMez;
}

// Starts a new page when a block of this height would reach the limit. The test is >=, so on a
// landscape page a row of 40 stays at 1640 (1680) but moves on from 1660 (1700). There is one
// break at most, so a block higher than a page is not split here.
void CBoSestMzdList::ensure(int vyska)
{
    if (m_y + vyska >= mez())
        closePage();
}

// The order matters: the open vertical lines are drawn before the page is copied to m_vystup,
// otherwise they would be missing from it. Clearing the template removes its elements but leaves
// the orientation for the next page. m_vystup must be set, which layoutPracovnik does.
void CBoSestMzdList::closePage()
{
    zavritSvislou(m_sablona);
    m_vystup->push_back(m_sablona);
    m_sablona.ClearPrvky();
    m_y = kMlHorni;
}

// Writes a section title, underlined when linka is not 0, and leaves kMlFont set. With posunout
// false m_y stays in place, so that a second title can share the line.
void CBoSestMzdList::caption(int cislo, int x, int linka, bool posunout)
{
    ensure(kMlRadek);
    m_sablona.SetFont(kMlFontTucne);
    m_sablona.TextLeft(x, -m_y, LoadText(mlTextSekce(cislo)));
    m_sablona.SetFont(kMlFont);
    if (linka != 0)
        m_sablona.Line(x, -m_y - 35, linka, 0, 1);
    if (posunout)
        m_y += kMlRadek;
}

// Draws on the current line without moving m_y, so that a section title or a relation's name can
// stand to the left of the months; the caller moves on.
void CBoSestMzdList::hlavickaMesicu()
{
    m_sablona.SetFont(kMlFont);
    for (int m = 1; m <= 12; ++m)
        m_sablona.TextRight(mlSloupec(m), -m_y, CAoObdobi(quint8(m), 2000).FormatNazevMesice(0));
    m_sablona.TextRight(kMlSirka, -m_y, LoadText(5289));
}

void CBoSestMzdList::tabulka(int cislo)
{
    prazdnyRadek();
    // Room for two lines is taken before the month names are drawn. caption asks for one line
    // itself, and a page break there would part the title from the names.
    ensure(80);
    hlavickaMesicu();
    caption(cislo, 0, kMlSirka);
}

void CBoSestMzdList::radekPomeru(const CAoMlSkupina& skupina)
{
    ensure(kMlRadek);
    m_sablona.SetFont(kMlFontPomer);
    m_sablona.TextLeft(0, -m_y, skupina.popis);
    m_sablona.SetFont(kMlFont);
    m_sablona.Line(0, -m_y - 35, kMlSirka, 0, 1);
    m_y += kMlRadek;
}

// popis doubles as a key: it is empty for the plain row of a code, otherwise a correction's text
// or a heading, and drawRow looks up the values by it.
void CBoSestMzdList::addRow(const QString& popis, qint32 kod)
{
    ensure(kMlRadek);
    if (m_y == kMlHorni) {
        // Every table page begins with the month names.
        hlavickaMesicu();
        m_y += kMlRadek;
    }
    drawRow(m_sablona, -m_y, kod, popis);
    m_y += kMlRadek;
}

// Prints the rows stored under a code in the current group and nothing when there are none, so
// callers can list codes without testing for them. Rows with oprava "", "A" and "B", in this
// order, give the plain row, one heading, then A and B.
void CBoSestMzdList::addValueRows(qint32 kod)
{
    if (!m_skupina)
        return;
    const CBoSlozkyStav& slozky = GetSlozky();
    bool nadpis = false;
    const auto [od, po] = m_skupina->radky.equal_range(kod);
    for (auto it = od; it != po; ++it) {
        if (!it->second.oprava.isEmpty() && !nadpis &&
            slozky.GetVypocet(quint16(NormalizeRekapKod(kod))) != 'T') {
            // Corrections of a component computed otherwise than by a table get a heading,
            // which a page never ends with: it stands on the page of its first row.
            ensure(2 * kMlRadek);
            addRow(FormatRekapKodText(slozky, kod, m_rokDo, false) + m_opravyText, kod);
            nadpis = true;
        }
        addRow(it->second.oprava, kod);
    }
}

void CBoSestMzdList::addRozsah(qint32 od, qint32 po)
{
    if (!m_skupina)
        return;
    // Both ends of the range count. upper_bound jumps over the other rows of a code because
    // addValueRows has printed them already; stepping by one would print a code with three rows
    // three times over.
    for (auto it = m_skupina->radky.lower_bound(od);
         it != m_skupina->radky.end() && it->first <= po;
         it = m_skupina->radky.upper_bound(it->first))
        addValueRows(it->first);
}

void CBoSestMzdList::addSkupinaSlozek(qint32 od, qint32 po)
{
    addRozsah(od, po);
    qint32 souhrn = 0;
    // The code of the range's summary row comes back in souhrn, with 0 meaning that there is none.
    // It is printed after the components it belongs to, and only its first row.
    KodRozsahuSlozek(od, po, souhrn);
    if (m_skupina && souhrn != 0) {
        if (const auto it = m_skupina->radky.find(souhrn); it != m_skupina->radky.end())
            addRow(it->second.oprava, souhrn);
    }
}

// Runs the whole layout for the loaded employee and appends the pages to strany. The template, the
// pen position and the vertical lines are members shared by all employees, so they are reset
// first.
void CBoSestMzdList::layoutPracovnik(std::vector<CAoSestStrana>& strany)
{
    m_vystup = &strany;
    m_sablona = CAoSestStrana({}, {}, 0, 0, {0, 0, 0}, {0, 0, 0}, 0);
    m_y = kMlHorni;
    m_svislaHorni = m_svislaDolni = 0;
    layoutPrvniCast();
    const auto kody = [&](std::initializer_list<qint32> seznam) {
        for (const qint32 kod : seznam)
            addValueRows(kod);
    };
    const auto skupinaPracovnika = [&](qint32 klic) -> const CAoMlSkupina* {
        const auto it = std::find_if(m_pracovnik.begin(), m_pracovnik.end(),
                                     [&](const CAoMlSkupina& s) { return s.klic == klic; });
        return it == m_pracovnik.end() ? nullptr : &*it;
    };
    // Key 0 holds the employee's own rows. Null leaves out the insurer, the advances, the
    // deductions and the summary.
    const CAoMlSkupina* zamestnanec = skupinaPracovnika(0);

    if (!m_pomery.empty()) {
        if (zamestnanec && zamestnanec->radky.count(30037) > 0) {
            m_skupina = zamestnanec;
            tabulka(12);
            kody({30037});
        }
        // The time data of each relation.
        prazdnyRadek();
        caption(4, 0, kMlSirka);
        for (const CAoMlSkupina& pomer : m_pomery) {
            m_skupina = &pomer;
            prazdnyRadek();
            ensure(2 * kMlRadek);
            hlavickaMesicu();
            radekPomeru(pomer);
            addRozsah(30052, 30096);
            addRozsah(30097, 30106);
            kody({30113, 30112, 30114, 30115, 30116, 30117});
        }
        // The wages of each relation.
        prazdnyRadek();
        ensure(120);
        caption(3, 0, kMlSirka);
        for (const CAoMlSkupina& pomer : m_pomery) {
            // Unlike in the time data above, a relation without month rows gets no block here.
            if (pomer.radky.empty())
                continue;
            m_skupina = &pomer;
            prazdnyRadek();
            ensure(120);
            hlavickaMesicu();
            radekPomeru(pomer);
            kody({30119, 30120});
            prazdnyRadek();
            addSkupinaSlozek(1100, 1199);
            prazdnyRadek();
            addSkupinaSlozek(1000, 1099);
            addSkupinaSlozek(1200, 1399);
            addSkupinaSlozek(1400, 1499);
            addSkupinaSlozek(1500, 1699);
            addSkupinaSlozek(1700, 1799);
            addSkupinaSlozek(1800, 1899);
            kody({7108});
            for (const auto& [od, po] : {std::pair{2000, 2029},
                                         {2030, 2031},
                                         {2032, 2033},
                                         {2040, 2099},
                                         {2100, 2199},
                                         {2600, 2699},
                                         {2900, 2999}})
                addRozsah(od, po);
            kody({7804, 7803});
            addSkupinaSlozek(1900, 1999);
            prazdnyRadek();
            addRozsah(2200, 2299);
            addRozsah(2700, 2799);
            kody({7805});
            addRozsah(2400, 2499);
            addRozsah(2500, 2599);
            addRozsah(2800, 2899);
            kody({7806});
            prazdnyRadek();
            kody({30016});
            // These rows go by the first year alone: one list up to 2007, one for 2008 and one
            // from 2009 on.
            if (m_rokOd < 2008)
                kody({30033, 3016, 30035, 30036, 30038, 3025});
            else if (m_rokOd == 2008)
                kody({30048, 30033, 3016, 30050, 30035, 3025, 3030, 3032, 3033});
            else
                kody({30048, 30033, 30190, 3016, 30049, 30034, 30191, 3019, 30050, 30035, 30192,
                      30036, 30038, 3025, 3030, 3032, 3033});
        }
    }

    // The income tax of the year.
    if (!m_pracovnik.empty()) {
        prazdnyRadek();
        ensure(80);
        hlavickaMesicu();
        caption(5, 0, kMlSirka);
        const CAoMlSkupina* dan = skupinaPracovnika(65536);
        if (dan) {
            m_skupina = dan;
            // The tax rows go by the whole span of years: tests on m_rokDo let in rows of later
            // years, tests on m_rokOd rows of earlier ones. A sheet for 2007 to 2008 therefore
            // asks both for 30011 (m_rokOd < 2008) and for 30012 to 30015 (m_rokDo > 2007); codes
            // without data take no space.
            if (m_rokDo > 2007)
                kody({3030, 3032, 3033});
            if (m_rokDo == 2008) {
                kody({30033, 3016, 30035, 30036, 30038, 3025});
                prazdnyRadek();
            }
            kody({30003, 30000, 30004, 30002, 30001, 30005, 30007, 30009, 30006, 30008, 30010});
            if (m_rokOd < 2008)
                kody({30011});
            if (m_rokDo > 2007)
                kody({30012, 30013, 30014, 30015});
            kody({3035, 3036, 3037, 3038, 3039, 30016, 30019});
            if (m_rokDo > 2007)
                kody({30018});
            // True when the span touches 2006 or 2007: 2005 to 2006 passes, 2008 to 2009 does not.
            if (m_rokDo > 2005 && m_rokOd < 2008)
                kody({30022});
            if (m_rokOd < 2006)
                kody({30020});
            kody({30021});
            if (m_rokDo > 2005)
                kody({3060});
            if (m_rokDo > 2004)
                kody({3065});
            if (m_rokDo > 2005)
                kody({3062, 3063, 30023, 30024});
            if (m_rokDo > 2004)
                kody({30025, 30026, 30027, 30028});
            kody({30029});
        }
        // The withholding tax at the flat rate first, then the bands of the advance tax.
        for (const CAoMlSkupina& skupina : m_pracovnik) {
            // 75536 is 65536 + 10000, the group whose rate drawRow writes as 15%.
            if (skupina.klic != 75536)
                continue;
            m_skupina = &skupina;
            prazdnyRadek();
            kody({30017});
            if (m_rokDo > 2007)
                kody({30012, 30013, 30014, 30015, 30018, 30022});
            kody({30021});
        }
        for (const CAoMlSkupina& skupina : m_pracovnik) {
            // The other tax groups carry their rate in the key: 67536 - 65536 = 2000, which
            // drawRow writes as 20%. Key 65536 itself was printed above.
            if (skupina.klic <= 65536 || skupina.klic == 75536)
                continue;
            m_skupina = &skupina;
            prazdnyRadek();
            kody({30017, 30020});
            if (m_rokDo > 2007)
                kody({30015});
            kody({30022, 30021});
        }
        if (dan) {
            // The total tax rows stand under the employee's own key.
            m_skupina = dan;
            prazdnyRadek();
            kody({3012, 3011, 3010, 3013, 30030});
        }
    }

    // Advances, deductions and the summary.
    if (zamestnanec) {
        m_skupina = zamestnanec;
        const auto& radky = zamestnanec->radky;
        // Finds the first code from 4000 on; when it lies past 4004 or does not exist, the section
        // is left out together with its title.
        const auto zalohy = radky.lower_bound(4000);
        if (zalohy != radky.end() && zalohy->first <= 4004) {
            tabulka(6);
            addRozsah(4000, 4003);
            kody({30121});
        }
        tabulka(7);
        const CBoSlozkyStav& slozky = GetSlozky();
        // Deductions are ordered by their way of computing, U before V, and by code within each. A
        // scan ends at the first code whose method is 0, so a gap in the numbering ends the list.
        for (const auto& [prvni, metoda] : {std::pair{4020, 'U'}, {4025, 'V'}}) {
            for (qint32 kod = prvni; kod < 4099; ++kod) {
                const quint8 vypocet = slozky.GetVypocet(quint16(kod));
                if (vypocet == 0)
                    break;
                if (vypocet == quint8(metoda))
                    addValueRows(kod);
            }
        }
        addRozsah(5000, 5096);
        kody({30122});
        addRozsah(5097, 5099);
        kody({30123});
        tabulka(8);
        kody({30124, 30031, 30032});
    }
    tabulkyNepritomnosti(m_nahrady, false);
    tabulkyNepritomnosti(m_davky, true);
    // Writes out the page in progress. With m_y at the top the last page has been closed already,
    // and closing again would add a blank one.
    if (m_y != kMlHorni || strany.empty())
        closePage();
    // So that every employee starts on an odd page when printed on both sides.
    if (m_sudeStrany && strany.size() % 2 != 0)
        closePage();
    // Both pointers lead to data that the caller or the next load may replace, so they are not
    // kept beyond the layout.
    m_skupina = nullptr;
    m_vystup = nullptr;
}

void CBoSestMzdList::tabulkyNepritomnosti(const std::vector<CAoMlNepritRadek>& radky, bool davky)
{
    if (radky.empty())
        return;
    // Rows are cut into blocks, each kept together under its own headings: 40 rows make one block
    // of 35 and one of 5.
    constexpr std::size_t kRadkuBloku = 35;
    const CBoSlozkyStav& slozky = GetSlozky();
    prazdnyRadek();
    for (std::size_t prvni = 0; prvni < radky.size(); prvni += kRadkuBloku) {
        const std::size_t pocet = std::min(kRadkuBloku, radky.size() - prvni);
        // Three rows take 3 * 40 + 80 = 200 below the title, and 280 is asked for in all. The
        // counting pass moves m_y by the same amounts and leaves out only the texts of the rows.
        const int vyska = int(pocet) * kMlRadek + 80;
        ensure(vyska + 80);
        // The column headings stand on the caption's line.
        m_sablona.SetFont(kMlFont);
        m_sablona.TextRight(700, -m_y, LoadText(6339));
        m_sablona.TextRight(900, -m_y, LoadText(6340));
        if (davky) {
            m_sablona.TextRight(1200, -m_y, LoadText(6341));
            m_sablona.TextRight(1500, -m_y, LoadText(6342));
            m_sablona.TextRight(2400, -m_y, LoadText(6344));
        }
        m_sablona.TextRight(1900, -m_y, LoadText(6343));
        m_sablona.TextRight(2700, -m_y, LoadText(6345));
        caption(davky ? 10 : 9, 0, kMlSirka);
        if (m_kresleni) {
            int y = m_y;
            for (std::size_t i = prvni; i < prvni + pocet; ++i, y += kMlRadek) {
                const CAoMlNepritRadek& r = radky[i];
                m_sablona.TextLeft(0, -y, FormatRekapKodText(slozky, r.kod, m_rokDo, false), 600);
                m_sablona.TextRight(700, -y, FormatDenMesic(r.datum_od));
                m_sablona.TextRight(900, -y, FormatDenMesic(r.datum_do));
                if (davky) {
                    m_sablona.TextRight(1200, -y, r.doklad.trimmed());
                    m_sablona.TextRight(1500, -y, r.sazba.trimmed());
                    m_sablona.TextRight(2400, -y, r.zap_vydelek.trimmed());
                } else {
                    m_sablona.TextRight(2400, -y, r.minuty.trimmed());
                }
                m_sablona.TextRight(1900, -y, r.dny.trimmed());
                m_sablona.TextRight(2700, -y, r.castka.trimmed());
            }
        }
        m_y += vyska;
    }
}

// Draws one row of the current group, so m_skupina must not be null. The values come from the
// first row of the code whose oprava equals text; when none does, only the label is drawn.
void CBoSestMzdList::drawRow(CAoSestStrana& strana, int y, qint32 kod, const QString& text)
{
    const CAoMlHodnoty* hodnoty = nullptr;
    const auto [od, po] = m_skupina->radky.equal_range(kod);
    for (auto it = od; it != po && !hodnoty; ++it) {
        if (it->second.oprava == text)
            hodnoty = &it->second;
    }
    QString popis = text;
    if (popis.isEmpty())
        popis = FormatRekapKodText(GetSlozky(), kod, m_rokDo, true);
    // Every string contains the empty string, so without the second test an empty m_opravyText
    // would turn each row into a heading. A heading has no values and no vertical lines, which
    // splits the lines above it from those below.
    const bool nadpis = text.contains(m_opravyText) && !m_opravyText.isEmpty();
    if (nadpis)
        hodnoty = nullptr;
    else
        pridatSvislou(strana, y);
    // The rate is read from the group's key: 67536 % 65536 = 2000 and 2000 / 100 = 20, hence
    // "20%"; 10000 is the exception shown as 15%. Keys below 65536 and 65536 itself carry no rate.
    const qint32 nizka = m_skupina->klic % 65536;
    if (kod == 30021 && m_skupina->klic >= 65536 && nizka != 0)
        popis += nizka == 10000 ? QStringLiteral(" 15%")
                                : QString::number(nizka / 100) + QLatin1Char('%');
    strana.SetFont(kMlFont);
    strana.TextLeft(0, y, popis, 310);
    if (hodnoty && m_kresleni) {
        for (int m = 1; m <= 12; ++m) {
            QString bunka = hodnoty->mesice[std::size_t(m - 1)].trimmed();
            if (kod == kMlPojistovnaRadek)
                bunka = textPojistovny(bunka);
            strana.TextRight(mlSloupec(m), y, bunka, 180);
        }
        strana.TextRight(kMlSirka, y, hodnoty->celkem.trimmed(), 200);
    }
    if (!text.isEmpty())
        return;
    // The line stands above the row, since y grows upwards and y + 5 is higher than the text. Only
    // the plain row of a code gets one; corrections and headings have returned before.
    int styl = 0;
    if (kod == 30003)
        styl = 1;
    else if ((kod >= 7000 && kod <= 7999) || (kod >= 30005 && kod <= 30999))
        styl = 2;
    if (styl != 0)
        strana.Line(0, y + 5, kMlSirka, 0, styl);
}

QString CBoSestMzdList::textPojistovny(const QString& id) const
{
    // The cell holds the insurer's organisation id, written as a number with the thousands
    // grouped: the sheet shows its short name and its identification code, joined by "-" when
    // it has both. An id of no organisation (also 0, none entered) leaves the cell empty
    // rather than showing a bare number.
    QString cislice = id;
    cislice.removeIf([](QChar c) { return c.isSpace(); });
    bool ok = false;
    const qint32 org = cislice.toInt(&ok);
    // "1 234" has become 1234 by now. A cell that is not a number, an empty one included, is
    // returned as it came.
    if (!ok)
        return id;
    CDaoZulpasDataFirma* data = m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    CAoOrganizace o;
    if (org == 0 || !data || data->LoadOrganizace(m_sestavy->GetFirmaId(), org, &o) == 0)
        return QString();
    const QString zkratka = o.zkratka.trimmed();
    const QString kod = o.ico_kod.trimmed();
    if (!zkratka.isEmpty() && !kod.isEmpty())
        return zkratka + u'-' + kod;
    return zkratka.isEmpty() ? kod : zkratka;
}

// Lengthens the open run of vertical lines by a row or starts a new run. After a row at -200 the
// lower end is -240, so a row at -240 joins and moves it to -280; a row at -320 then leaves a gap,
// so the first run is drawn and a second begins. A top of 0 means that no run is open, which works
// because rows never lie at 0.
void CBoSestMzdList::pridatSvislou(CAoSestStrana& strana, int y)
{
    if (m_svislaHorni != 0 && y >= m_svislaDolni) {
        m_svislaDolni = y - kMlRadek;
        return;
    }
    zavritSvislou(strana);
    m_svislaHorni = y;
    m_svislaDolni = y - kMlRadek;
}

void CBoSestMzdList::zavritSvislou(CAoSestStrana& strana)
{
    if (m_svislaHorni == 0 && m_svislaDolni == 0)
        return;
    // Draws 13 lines, from 505 - 180 = 325, left of January, to 505 + 180 * 11 = 2485, just right
    // of December. The height is negative because the lines run downwards.
    for (int i = -1; i <= 11; ++i)
        strana.Line(505 + 180 * i, m_svislaHorni, 0, m_svislaDolni - m_svislaHorni, 1);
    // Needed at a page break above all: if the old lower end stayed, the first row of the next
    // page would lie above it and be taken for a continuation.
    m_svislaHorni = m_svislaDolni = 0;
}

// Lays out what precedes the month tables: the person, the relations and the allowances, in the
// orientation chosen for the sheet. The heights added to m_y are constants or follow from list
// sizes, so both passes agree; they have to cover what the drawing methods use.
void CBoSestMzdList::layoutPrvniCast()
{
    m_portret = m_portretVolba;
    m_sablona.m_portrait = m_portret ? 1 : 0;
    const int linka = m_portret ? kMlSirkaPortret : kMlSirka;
    // The personal block.
    const int vyskaOsoby = m_portret ? 880 : 600;
    ensure(vyskaOsoby);
    if (m_kresleni)
        m_portret ? kreslitOsobuPlnou(m_y) : kreslitOsobu(m_y);
    m_y += vyskaOsoby;
    // The relations, as many blocks a page as fit; a continuation page repeats the caption.
    if (!m_pomery.empty()) {
        caption(0, 0, linka);
        const int h = m_portret ? 600 : 480;
        std::size_t i = 0;
        while (i < m_pomery.size()) {
            ensure(h);
            if (m_y == kMlHorni)
                caption(0, 0, linka);
            // In landscape m_y is 160 + 600 + 40 = 800 after the personal block and the title, so
            // (1700 - 800) / 480 = 1 relation fits. The next page begins at 200 below the repeated
            // title and takes 1500 / 480 = 3. max() keeps the loop moving, and the bound on the
            // right stops it at the last relation.
            const std::size_t n =
                std::min(std::size_t(std::max(1, (mez() - m_y) / h)), m_pomery.size() - i);
            if (m_kresleni)
                for (std::size_t k = 0; k < n; ++k)
                    kreslitPomer(m_pomery[i + k], m_y + int(k) * h);
            i += n;
            m_y += h * int(n);
        }
    }
    // The tax credits and the reductions of the tax base.
    const auto tabulkaNezdan = [&](const std::vector<CAoMlNezdan>& radky, int cislo, int x,
                                   int sirka) {
        caption(cislo, x, sirka);
        if (m_kresleni)
            kreslitNezdan(radky, x, m_y, false);
        // One line of column names and the rows, then the total and a gap. For 3 rows that is 40
        // for the title, 160 and 50, together 250, within the 3 * 40 + 160 = 280 which the callers
        // reserve.
        m_y += int(radky.size()) * kMlRadek + 40;
        if (m_kresleni)
            kreslitNezdan(radky, x, m_y, true);
        m_y += 50;
    };
    if (m_portret) {
        for (const auto& [radky, cislo] : {std::pair{&m_slevy, 2}, {&m_snizeni, 1}}) {
            prazdnyRadek();
            if (radky->empty())
                continue;
            ensure(int(radky->size()) * kMlRadek + 160);
            tabulkaNezdan(*radky, cislo, 0, kMlSirkaPortret);
        }
    } else {
        prazdnyRadek();
        if (!m_slevy.empty() || !m_snizeni.empty()) {
            const int radku = int(std::max(m_slevy.size(), m_snizeni.size()));
            ensure(radku * kMlRadek + 160);
            if (!m_slevy.empty() && !m_snizeni.empty()) {
                // The two tables stand side by side: the first title leaves m_y alone so that the
                // second shares its line, and the longer table sets the height, so that both
                // totals stand on one line.
                caption(2, 0, 1300, false);
                caption(1, 1400, 1300);
                if (m_kresleni) {
                    kreslitNezdan(m_slevy, 0, m_y, false);
                    kreslitNezdan(m_snizeni, 1400, m_y, false);
                }
                m_y += radku * kMlRadek + 40;
                if (m_kresleni) {
                    kreslitNezdan(m_slevy, 0, m_y, true);
                    kreslitNezdan(m_snizeni, 1400, m_y, true);
                }
                m_y += 50;
            } else if (!m_slevy.empty()) {
                tabulkaNezdan(m_slevy, 2, 0, 1300);
            } else {
                tabulkaNezdan(m_snizeni, 1, 1400, 1300);
            }
        }
    }
    // The month tables lie on landscape pages.
    closePage();
    m_portret = false;
    m_sablona.m_portrait = 0;
}

namespace {

// Half days as the sheet shows them: "12 a 1/2 dne", or the whole days with their word.
QString mlPulDny(qint16 pulDny)
{
    // 25 half days give 12 and the text with the half. Even numbers choose the word by the whole
    // days: 2 is 1 day with text 5182, 6 is 3 days with 5183, while 0 and 10 take 8265.
    const int dny = pulDny / 2;
    if (pulDny % 2 != 0)
        return QString::number(dny) + mlText(8266);
    const int abs = dny < 0 ? -dny : dny;
    const int slovo = abs == 1 ? 5182 : (abs >= 2 && abs <= 4) ? 5183 : 8265;
    return QStringLiteral("%1 ").arg(dny, 3) + mlText(slovo);
}

QString mlDatum(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? FormatDatum(datum) : QString();
}

} // namespace

// Draws a label in a font chosen to fit before its value: from x = 0 to a value at 280 it has 280
// - 0 - 10 = 270. The font is then set back, so that the value keeps the normal one. Id 0 means
// that the line has no label.
void CBoSestMzdList::popisOsoby(int x, int y, int id, int hodnotaX)
{
    if (id == 0)
        return;
    const QString text = LoadText(id);
    m_sablona.SetFont(FontDoMista(m_print, kMlFont, {text}, hodnotaX - x - 10));
    m_sablona.TextLeft(x, y, text);
    m_sablona.SetFont(kMlFont);
}

void CBoSestMzdList::kreslitOsobuPlnou(int y)
{
    const CAoMlPracovnikRadek& o = m_osoba;
    CAoSestStrana& s = m_sablona;
    s.SetFont(kMlFontTucne);
    s.TextLeft(0, -y, LoadText(5277));
    s.SetFont(kMlFont);
    s.TextLeft(1400, -y, LoadText(5275));
    s.TextRight(1700, -y, o.osobni_cislo);
    s.Line(0, -(y + 40) + 5, 1700, 0, 1);
    // Thirteen lines of 40 bring r from y + 80 to y + 600; the note adds 40 + 120 and the personal
    // data 120 more, which ends at y + 880, exactly the height layoutPrvniCast reserves in
    // portrait. A further line needs a larger height there.
    int r = y + 80;
    const auto radek = [&](int id1, const QString& h1, int id2, const QString& h2) {
        popisOsoby(0, -r, id1, 300);
        s.TextLeft(300, -r, h1, 690);
        popisOsoby(1000, -r, id2, 1200);
        s.TextLeft(1200, -r, h2, 500);
        r += kMlRadek;
    };
    radek(5276, o.uplne_jmeno.left(50), 8213, o.cizin_rc);
    radek(8214, o.rodne_prijmeni.left(50), 8215, o.stav);
    radek(5280, o.rodne_cislo, 8217, mlDatum(o.zapocet_datum));
    radek(8218, mlDatum(o.datum_narozeni), 8219, o.zapocet_roku);
    radek(8220, o.misto_narozeni, 8221, o.obcanstvi);
    radek(8222, o.c_prukaz, 8223, o.c_pasu);
    radek(8224, o.nejv_vzdel, 8225, QString::number(o.deti));
    radek(8226, mlDatum(o.duchod_pobira), 8227, mlDatum(o.duchod_narok));
    radek(0, QString(), 8228, mlDatum(o.duchod_splnil));
    radek(8229, o.adresa_cast1.left(45), 8230, o.prech_adresa_cast1.left(40));
    radek(0, o.adresa_cast2, 0, o.prech_adresa_cast2);
    popisOsoby(0, -r, 8231, 300);
    s.TextLeft(300, -r, LoadText(8232));
    s.TextLeft(450, -r, o.rezid_stat, 540);
    popisOsoby(1000, -r, 8233, 1200);
    s.TextLeft(1200, -r, o.rezid_adresa_cast1.left(40), 500);
    r += kMlRadek;
    s.TextLeft(300, -r, LoadText(8234));
    s.TextLeft(450, -r, o.rezid_dic, 540);
    s.TextLeft(1200, -r, o.rezid_adresa_cast2, 500);
    r += kMlRadek;
    if (!m_bezPoznamky && !o.poznamka.isEmpty()) {
        r += kMlRadek;
        s.TextLeft(0, -r, LoadText(8235));
        s.TextBlock(180, -r, o.poznamka, 1520, 120);
        r += 120;
    }
    if (!m_bezOsobnichDat && !o.osobni_data.isEmpty()) {
        s.TextLeft(0, -r, LoadText(8236));
        s.TextBlock(180, -r, o.osobni_data, 1520, 120);
    }
}

void CBoSestMzdList::kreslitOsobu(int y)
{
    const CAoMlPracovnikRadek& o = m_osoba;
    CAoSestStrana& s = m_sablona;
    s.SetFont(kMlFontTucne);
    s.TextLeft(0, -y, LoadText(5277));
    s.SetFont(kMlFont);
    s.TextLeft(2400, -y, LoadText(5275));
    s.TextRight(2700, -y, o.osobni_cislo);
    s.Line(0, -y - 35, 2700, 0, 1);
    struct Dvojice
    {
        int id;
        QString hodnota;
    };
    const auto radek = [&](int r, const Dvojice& a, const Dvojice& b, const Dvojice& c,
                           const Dvojice& d) {
        const int yr = -(y + 80 + r * kMlRadek);
        // "Příjmení, jméno, titul:" is wider than its 28 mm in the device's font.
        const auto popis = [&](int x, int id, int hodnotaX) { popisOsoby(x, yr, id, hodnotaX); };
        popis(0, a.id, 280);
        s.TextLeft(280, yr, a.hodnota, 310);
        popis(600, b.id, 820);
        s.TextLeft(820, yr, b.hodnota, 570);
        popis(1400, c.id, 1600);
        s.TextLeft(1600, yr, c.hodnota, 690);
        if (d.id != 0)
            s.TextLeft(2300, yr, LoadText(d.id));
        s.TextRight(2700, yr, d.hodnota);
    };
    radek(0, {5276, o.uplne_jmeno.left(23)}, {5280, o.rodne_cislo}, {8229, o.adresa_cast1.left(45)},
          {8213, o.cizin_rc});
    radek(1, {8214, o.rodne_prijmeni.left(23)}, {8218, mlDatum(o.datum_narozeni)},
          {0, o.adresa_cast2}, {8219, o.zapocet_roku});
    radek(2, {8215, o.stav}, {8220, o.misto_narozeni.left(44)},
          {8230, o.prech_adresa_cast1.left(45)}, {8217, mlDatum(o.zapocet_datum)});
    radek(3, {8221, o.obcanstvi}, {8224, o.nejv_vzdel}, {0, o.prech_adresa_cast2},
          {8225, QString::number(o.deti)});
    radek(4, {8231, {}}, {8232, o.rezid_stat}, {8233, o.rezid_adresa_cast1.left(45)}, {0, {}});
    radek(5, {0, {}}, {8234, o.rezid_dic}, {0, o.rezid_adresa_cast2}, {0, {}});
    radek(6, {8222, o.c_prukaz}, {0, {}}, {8227, mlDatum(o.duchod_narok)},
          {8226, mlDatum(o.duchod_pobira)});
    radek(7, {8223, o.c_pasu}, {0, {}}, {8228, mlDatum(o.duchod_splnil)}, {0, {}});
    const bool poznamka = !m_bezPoznamky && !o.poznamka.isEmpty();
    const bool data = !m_bezOsobnichDat && !o.osobni_data.isEmpty();
    // Rows 0 to 7 end at y + 400 and one line stays free, so the texts begin at y + 440. With
    // their height of 160 they end at y + 600, the landscape height reserved in layoutPrvniCast.
    const int yp = -(y + 80 + 8 * kMlRadek + kMlRadek);
    if (poznamka && data) {
        s.TextLeft(0, yp, LoadText(8235));
        s.TextBlock(280, yp, o.poznamka, 970, 160);
        s.TextLeft(1400, yp, LoadText(8236));
        s.TextBlock(1600, yp, o.osobni_data, 1000, 160);
    } else if (poznamka || data) {
        // A single text takes the full width instead of one half.
        s.TextLeft(0, yp, LoadText(poznamka ? 8235 : 8236));
        s.TextBlock(280, yp, poznamka ? o.poznamka : o.osobni_data, 2320, 160);
    }
}

void CBoSestMzdList::kreslitPomer(const CAoMlSkupina& skupina, int y)
{
    const CAoMlPomerRadek& p = skupina.udaje;
    CAoSestStrana& s = m_sablona;
    s.SetFont(kMlFont);
    const QString narok = LoadText(8248) + QString::number(m_rokDo) + QLatin1Char(':');
    const auto popis = [&](int x, int yr, int id) {
        if (id != 0)
            s.TextLeft(x, -yr, LoadText(id));
    };
    struct Dny
    {
        int id;
        qint16 pulDny;
    };
    // The amounts are half days, turned into days by mlPulDny. The first entry has id 0 because
    // its label is narok, which includes the year and so cannot be a fixed text. Both layouts
    // below go by the position in this array.
    const Dny dovolena[] = {{0, p.dov_narok},      {8250, p.dov_letos},   {8252, p.dov_loni},
                            {8254, p.dov_predl},   {8256, p.dov_dodat},   {8258, p.dov_jina},
                            {8260, p.dov_kraceno}, {8262, p.dov_cerpano}, {8263, p.dov_placeno},
                            {8264, p.dov_zbyva}};
    if (m_portret) {
        struct Radek
        {
            int id;
            QString hodnota;
        };
        const Radek vlevo[] = {{8240, p.popis},
                               {8241, p.druh},
                               {8243, p.kvalif},
                               {8245, p.d_nastupu},
                               {8247, mlDatum(p.zacatek)},
                               {8249, mlDatum(p.konec)},
                               {6356, p.praxe},
                               {8253, p.d_ukonceni},
                               {8255, p.funkce},
                               {8257, p.kzam},
                               {8259, p.plat_trida},
                               {8261, p.plat_stupen}};
        const Radek vpravo[] = {
            {8242, mlDatum(p.ucast_nem_poj)}, {8244, p.prac_pravni_vztah}, {8246, p.t_doba}};
        int yr = y + kMlRadek;
        for (std::size_t i = 0; i < std::size(vlevo); ++i, yr += kMlRadek) {
            popis(0, yr, vlevo[i].id);
            s.TextLeft(300, -yr, vlevo[i].hodnota, 690);
            // The right column: three relation texts from the second line, then the holiday.
            if (i >= 1 && i <= 3) {
                popis(1000, yr, vpravo[i - 1].id);
                s.TextRight(1700, -yr, vpravo[i - 1].hodnota);
            } else if (i >= 4) {
                const Dny& d = dovolena[i - 4];
                if (d.id == 0)
                    s.TextLeft(1000, -yr, narok);
                else
                    popis(1000, yr, d.id);
                s.TextRight(1700, -yr, mlPulDny(d.pulDny));
            }
        }
        for (std::size_t i = 8; i < std::size(dovolena); ++i, yr += kMlRadek) {
            popis(1000, yr, dovolena[i].id);
            s.TextRight(1700, -yr, mlPulDny(dovolena[i].pulDny));
        }
        return;
    }
    // Landscape: three pairs a line; a relation with counted practice shows it fourth in the
    // first column and moves the dates and the salary class one line down.
    const bool praxe = !p.praxe.isEmpty();
    struct Par
    {
        int id;
        QString hodnota;
    };
    std::vector<Par> prvni = {{8240, p.popis}, {8241, p.druh}, {8242, mlDatum(p.ucast_nem_poj)}};
    if (praxe)
        prvni.push_back({6356, p.praxe});
    for (const Par& par : {Par{8247, mlDatum(p.zacatek)}, Par{8249, mlDatum(p.konec)},
                           Par{8259, p.plat_trida}, Par{8261, p.plat_stupen}})
        prvni.push_back(par);
    const Par druhy[] = {
        {8245, p.d_nastupu}, {8253, p.d_ukonceni}, {8243, p.kvalif}, {8244, p.prac_pravni_vztah},
        {8246, p.t_doba},    {8255, p.funkce},     {8257, p.kzam}};
    // dovolena, with 10 entries, is the longest column and drives the loop; the others stop at
    // their own length, 7 or 8 on the left and 7 in the middle. The last line stands at y + 400,
    // within the 480 reserved.
    for (std::size_t i = 0; i < std::size(dovolena); ++i) {
        const int yr = y + kMlRadek * int(i + 1);
        if (i < prvni.size()) {
            popis(0, yr, prvni[i].id);
            s.TextLeft(280, -yr, prvni[i].hodnota, 610);
        }
        if (i < std::size(druhy)) {
            popis(900, yr, druhy[i].id);
            s.TextLeft(1250, -yr, druhy[i].hodnota, 1040);
        }
        if (dovolena[i].id == 0)
            s.TextLeft(2300, -yr, narok);
        else
            popis(2300, yr, dovolena[i].id);
        s.TextRight(2700, -yr, mlPulDny(dovolena[i].pulDny));
    }
}

// Draws either the column names with the rows or, with celkem, the total line alone. The two are
// separate because the total of the shorter of two neighbouring tables stands below the longer
// one.
void CBoSestMzdList::kreslitNezdan(const std::vector<CAoMlNezdan>& radky, int x, int y, bool celkem)
{
    CAoSestStrana& s = m_sablona;
    s.SetFont(kMlFont);
    const int sirka = m_portret ? 1700 : 1300;
    if (celkem) {
        // An amount that does not parse as a whole number adds 0 to the total.
        qint64 soucet = 0;
        for (const CAoMlNezdan& r : radky)
            soucet += r.castka.trimmed().toLongLong();
        s.TextLeft(x, -y, LoadText(5289));
        s.Line(x, -y + 5, sirka, 0, 1);
        s.TextRight(x + sirka, -y, FormatCastka(soucet));
        return;
    }
    // The numbers are column starts relative to x. A text is limited to the distance to the next
    // start, so the reason gets 1000 - 600 = 400 in portrait and 650 - 350 = 300 in landscape.
    const std::array<int, 4> sloupce =
        m_portret ? std::array<int, 4>{0, 600, 1000, 1250} : std::array<int, 4>{0, 350, 650, 870};
    s.TextLeft(x + sloupce[0], -y, LoadText(5276));
    s.TextLeft(x + sloupce[1], -y, LoadText(5286));
    s.TextLeft(x + sloupce[2], -y, LoadText(5280));
    s.TextLeft(x + sloupce[3], -y, LoadText(5287));
    s.TextRight(x + sirka, -y, LoadText(5288));
    int yr = y + kMlRadek;
    for (const CAoMlNezdan& r : radky) {
        s.TextLeft(x + sloupce[0], -yr, r.jmeno, sloupce[1] - sloupce[0]);
        s.TextLeft(x + sloupce[1], -yr, r.duvod, sloupce[2] - sloupce[1]);
        s.TextLeft(x + sloupce[2], -yr, r.rodneCislo, sloupce[3] - sloupce[2]);
        s.TextLeft(x + sloupce[3], -yr, r.platnostDo);
        s.TextRight(x + sirka, -yr, FormatCastka(r.castka.trimmed().toLongLong()));
        yr += kMlRadek;
    }
}

// The lambda holds the plain pointer and hands it to each report it makes, so the store has to
// outlive both the registration and the reports.
void RegisterSestavyMzdList(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestMzdList"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestMzdList>(kod, sestavy, param);
                        });
}
