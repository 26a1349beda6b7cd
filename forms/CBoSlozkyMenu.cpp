/*
 * Builds the picker menu as a tree of entries, level by level, from a catalogue it only reads.
 * BuildUroven walks a level in blocks of a hundred codes, BuildDane replaces that walk for the tax
 * level, and both pass their codes to AppendSlozkaItem, which tests them and makes the entries.
 * Separators depend on the `stav` word the callers keep for a popup: bit 1 asks for a line before
 * the next entry, bit 2 suppresses it because the popup has just opened or a line was just added.
 */
#include "forms/CBoSlozkyMenu.h"

#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// One level of the menu; `prvniText` is the text id of its first hundred, and the following
// hundreds take the next ids.
struct SlozkyMenuUroven
{
    quint16 skupina;
    int text;
    int podskupin;
    int prvniText;
};

// Indexed by level minus 1. Level 1 covers 1000 to 1999 with texts 4501 to 4510; a first text of 0
// marks levels whose hundreds get no titled popup.
constexpr SlozkyMenuUroven kSlozkyMenuUrovne[] = {
    {1000, 4562, 10, 4501}, {2000, 4563, 10, 4511}, {3000, 4564, 1, 0},
    {4000, 4523, 1, 0},     {5000, 4524, 1, 0},     {6000, 4525, 2, 4526},
};

// "Distribuce nákladů" closes "Složky mzdy" and is never offered under "Další údaje".
constexpr quint16 kSlozkyMenuDistribuce = 6030;

bool slozkyMenuMezi(quint16 kod, std::initializer_list<std::pair<quint16, quint16>> rozsahy)
{
    return std::any_of(rozsahy.begin(), rozsahy.end(),
                       [kod](const auto& r) { return kod >= r.first && kod <= r.second; });
}

bool slozkyMenuJeden(quint16 kod, std::initializer_list<quint16> kody)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

CAoSlozkyMenuPolozka slozkyMenuPopup(const QString& text)
{
    CAoSlozkyMenuPolozka popup;
    popup.text = text;
    popup.popup = true;
    return popup;
}

CAoSlozkyMenuPolozka slozkyMenuOddelovac()
{
    CAoSlozkyMenuPolozka oddelovac;
    oddelovac.oddelovac = true;
    return oddelovac;
}

} // namespace

std::vector<quint16> CBoSlozkyMenu::Kody(quint16 od, quint16 do_) const
{
    std::vector<quint16> kody;
    quint16 kod = 0;
    // The finders hand the code back through `kod`; the search resumes one past the hit so that it
    // moves on.
    for (auto pozice = m_slozky.FindPrvniPopis(od, do_, kod); pozice != m_slozky.EndPopis();
         pozice = m_slozky.FindDalsiPopis(std::next(pozice), od, do_, kod))
        kody.push_back(kod);
    return kody;
}

// For example 6021 gives 1 for every purpose, 6017 gives 1 only in the column view dialog, and
// 6006 gives 2 only in the item filter form; elsewhere the last two give 0.
int CBoSlozkyMenu::MetodaBezPoli(quint16 kod) const
{
    if (slozkyMenuJeden(kod, {6002, 6003, 6063}) ||
        slozkyMenuMezi(kod, {{6020, 6023}, {6102, 6105}}))
        return 1;
    // The column view dialog also offers the accounted insurance bases from 2009.
    if (m_ucel == Ucel::SloupecPohledu && slozkyMenuMezi(kod, {{6015, 6019}}))
        return 1;
    // The item filter form offers the two further items of the averages as they are.
    if (m_ucel == Ucel::FiltrPolozek && slozkyMenuJeden(kod, {6006, 6008}))
        return 2;
    return 0;
}

// Three tests in turn: the value field for the column forms, the calculation method, then the
// information bits. A case that returns is final; one that breaks goes on to the bits.
bool CBoSlozkyMenu::IsSlozkaVMenu(quint16 kod) const
{
    // A column offers only the codes its chosen value has a value field for.
    if (IsSloupec() && m_hodnota != 0 && m_slozky.GetDruhNavesti(kod, m_hodnota) == 0)
        return false;
    switch (m_slozky.GetVypocet(kod)) {
    case Vypocet::NEZADAN:
    case Vypocet::PRUMER_VYDEL:
        // 0 refuses the code and 2 offers it at once; 1 leaves the switch, so the information bits
        // decide.
        if (const int metoda = MetodaBezPoli(kod); metoda != 1)
            return metoda == 2;
        break;
    case Vypocet::VOJ_KC:
    case Vypocet::VOJPR_KC:
    case Vypocet::INT_ZTR06_MINZ:
    case Vypocet::ZALOHY_MINUS:
    case Vypocet::INT_ZTR07_MINZK:
        return false;
    case Vypocet::DANE_NEZDANIT:
    case Vypocet::DANE_NEZDANIT_ROD:
    case Vypocet::DANE_NEZDANIT_HYP:
    case Vypocet::DANE_NEPODEPSAL:
    case Vypocet::DANE_PRIJEM:
        return slozkyMenuJeden(kod, {3003, 3004}) || slozkyMenuMezi(kod, {{3035, 3039}});
    case Vypocet::DANE_VYPOCET:
        if (kod != 3013)
            return false;
        break;
    case Vypocet::DANE_SNIZENI:
    case Vypocet::DANE_SNIZENI_ROD:
        return slozkyMenuJeden(kod, {3060, 3062, 3063, 3065});
    case Vypocet::DANE_PRIJEM_POJ:
    case Vypocet::DANE_DOPLAT_DANPOJ:
        return true;
    default:
        break;
    }
    // The basic page lists every component made in the definition sheet (0x08); the other
    // forms offer those whose definition asks for the menus or the reports.
    return m_slozky.IsInformace01(kod) || m_slozky.IsInformace04(kod) ||
           (m_ucel == Ucel::Sloupec && m_slozky.IsInformace08(kod));
}

int CBoSlozkyMenu::AppendSlozkaItem(std::vector<CAoSlozkyMenuPolozka>& popup, int idKod,
                                    int& stav) const
{
    const quint16 kod = quint16(idKod % 10000);
    // Returning before `stav` is touched keeps a requested line pending for the next code that is
    // offered.
    if (!IsSlozkaVMenu(kod))
        return 0;
    // "Oddělit skupinu složek čarou" of the definition: a line before it, unless it opens
    // its popup.
    if (m_ucel == Ucel::Vlozeni && m_slozky.IsInformace02(kod))
        stav |= 1;
    // A popup starts with 2, so a request there makes 3 and no line appears; after the first entry
    // the state is 0, and a later request makes 1 and does add a line.
    if ((stav & 1) != 0 && (stav & 2) == 0) {
        popup.push_back(slozkyMenuOddelovac());
        stav |= 2;
    }
    CAoSlozkyMenuPolozka polozka;
    polozka.text = m_slozky.GetNazev(kod);
    // The relation's insurance items pick the plain code.
    polozka.prikaz = kPrikazZaklad + kod;
    popup.push_back(std::move(polozka));
    stav &= ~3;
    return 1;
}

// Fills three popups: the first two take standalone components sorted by DanovyPopup, the third
// the members of the tax group. The two passes test separately, so neither excludes a code the
// other has taken.
void CBoSlozkyMenu::BuildDane(std::vector<CAoSlozkyMenuPolozka>& cil, bool& maPolozky) const
{
    CAoSlozkyMenuPolozka popupy[] = {slozkyMenuPopup(platform::tr(11819)),
                                     slozkyMenuPopup(platform::tr(11820)),
                                     slozkyMenuPopup(platform::tr(11821))};
    int stavy[] = {2, 2};
    const std::vector<quint16> kody = Kody(3000, 3110);
    for (const quint16 kod : kody) {
        const int i = DanovyPopup(kod);
        if (i < 0)
            continue;
        // The listed codes open a new block. The bit is set even if the code itself is then
        // refused, so the line moves to the next offered entry of the same popup.
        if (slozkyMenuJeden(
                kod, {3003, 3009, 3014, 3016, 3035, 3045, 3060, 3080, 3100, 3101, 3105, 3106}) &&
            CBoSlozkyStav::IsSamostatnaSlozka(kod))
            stavy[i] |= 1;
        if (CBoSlozkyStav::IsSamostatnaSlozka(kod) &&
            AppendSlozkaItem(popupy[i].polozky, kod, stavy[i]))
            maPolozky = true;
    }
    int stav = 2;
    for (const quint16 kod : kody) {
        const bool clen = CBoSlozkyStav::IsDanovaSkupina(kod, 0);
        // The basic page and the insert menu also set 3024 apart.
        const bool hlava =
            slozkyMenuJeden(kod, {3015, 3018, 3021, 3025, 3027, 3100, 3101, 3105, 3106}) ||
            (kod == 3024 && (m_ucel == Ucel::Sloupec || m_ucel == Ucel::Vlozeni));
        // No line is added while the popup is empty or right after another line. Setting 2
        // afterwards keeps AppendSlozkaItem from adding a second one when the definition asks for
        // it too.
        if (hlava && clen && (stav & 2) == 0) {
            popupy[2].polozky.push_back(slozkyMenuOddelovac());
            stav = 2;
        }
        // The added 10000 is taken off again by the modulo in AppendSlozkaItem: 13015 is tested as
        // 3015 and gets the command 53015.
        if (clen && AppendSlozkaItem(popupy[2].polozky, kod + 10000, stav))
            maPolozky = true;
    }
    // All three popups are handed over, empty ones too; BuildSlozkyMenu discards the level when no
    // item was added at all.
    for (CAoSlozkyMenuPolozka& popup : popupy)
        cil.push_back(std::move(popup));
}

bool CBoSlozkyMenu::BuildUroven(std::vector<CAoSlozkyMenuPolozka>& cil, int uroven) const
{
    const SlozkyMenuUroven& u = kSlozkyMenuUrovne[uroven - 1];
    bool maPolozky = false;
    if (uroven == 3) {
        BuildDane(cil, maPolozky);
        return maPolozky;
    }
    for (int i = 0; i < u.podskupin; ++i) {
        // At level 1 with i = 3 this is 1300, the block ends at 1399 and the popup text is 4504.
        const quint16 od = quint16(u.skupina + i * 100);
        int stav = 2;
        const bool primo = uroven == 4 || uroven == 5;
        CAoSlozkyMenuPolozka podskupina =
            slozkyMenuPopup(primo ? QString() : platform::tr(u.prvniText + i));
        std::vector<CAoSlozkyMenuPolozka>& popup = primo ? cil : podskupina.polozky;
        for (const quint16 kod : Kody(od, quint16(od + 99))) {
            if (kod != kSlozkyMenuDistribuce && AppendSlozkaItem(popup, kod, stav))
                maPolozky = true;
        }
        if (!primo && !podskupina.polozky.empty())
            cil.push_back(std::move(podskupina));
    }
    if (uroven == 1) {
        // State 1 forces a line before the entry. The result is not counted, so a level 1 holding
        // nothing but 6030 is still reported as empty.
        int stav = 1;
        AppendSlozkaItem(cil, kSlozkyMenuDistribuce, stav);
    }
    return maPolozky;
}

int CBoSlozkyMenu::BuildSlozkyMenu(std::vector<CAoSlozkyMenuPolozka>& koren, int prvni,
                                   int posledni) const
{
    // The range is put in order first: 0 and 3 give levels 1 to 3, 4 and 2 give level 4 alone, 2
    // and 9 give 2 to 6.
    if (prvni < 1 || prvni > 6)
        prvni = 1;
    posledni = posledni < 1 || posledni > 6 ? 6 : std::max(prvni, posledni);
    const bool jedna = prvni == posledni;
    int vysledek = 0;
    for (int uroven = prvni; uroven <= posledni; ++uroven) {
        // A single level without items empties the root, which also removes a lone entry 6030 or
        // the empty tax popups.
        if (jedna) {
            if (BuildUroven(koren, uroven))
                vysledek = 1;
            else
                koren.clear();
            continue;
        }
        CAoSlozkyMenuPolozka popup =
            slozkyMenuPopup(platform::tr(kSlozkyMenuUrovne[uroven - 1].text));
        if (BuildUroven(popup.polozky, uroven)) {
            koren.push_back(std::move(popup));
            vysledek = 1;
        }
    }
    return vysledek;
}

// The two lists do not overlap, so their order does not matter. A code in neither, such as 3015,
// gives -1 and can appear only in the third tax popup.
int CBoSlozkyMenu::DanovyPopup(quint16 kod)
{
    if (slozkyMenuMezi(kod, {{3000, 3002},
                             {3004, 3014},
                             {3016, 3016},
                             {3019, 3019},
                             {3024, 3025},
                             {3027, 3027},
                             {3030, 3033},
                             {3100, 3101},
                             {3105, 3106}}))
        return 0;
    if (slozkyMenuMezi(kod, {{3003, 3003},
                             {3035, 3039},
                             {3045, 3056},
                             {3060, 3060},
                             {3062, 3063},
                             {3065, 3065},
                             {3070, 3070},
                             {3075, 3076},
                             {3080, 3083},
                             {3085, 3085},
                             {3090, 3090},
                             {3095, 3096}}))
        return 1;
    return -1;
}
