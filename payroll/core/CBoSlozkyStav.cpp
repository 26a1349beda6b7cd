/*
 * Keeps one firm's catalogue of payroll components in memory: their definitions, their texts and
 * shortcut letters, and the debit and credit accounts. Load empties the catalogue and refills it
 * from the database layer; after that the setters edit the maps in place and the getters answer
 * from them by component code. Definitions and texts sit in separate maps under the same code, so
 * a component may have one without the other. A code that is not found gives a null pointer,
 * false, zero or an empty text rather than an error. The default rules near the end work mostly
 * from fixed code ranges, with the period's year and the stored calculation method deciding the
 * remaining cases.
 */
#include "payroll/core/CBoSlozkyStav.h"

#include "common/CAoObdobi.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/UcetniRows.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

// The configuration pointer is left alone, so the display switch it carries survives a reload.
void CBoSlozkyStav::Clear()
{
    m_uctyMd.clear();
    m_uctyDal.clear();
    m_texty.clear();
    m_popisy.clear();
    m_rozlozeni.clear();
    m_pismena.clear();
    m_pismenaPoradi.clear();
}

// The pointer leads into the map's own node. It stays valid while other codes are added or this
// one is overwritten, and dies when the code is removed or the catalogue is cleared.
const CAoPopisSlozka* CBoSlozkyStav::popis(quint16 kod) const
{
    const auto it = m_popisy.find(kod);
    return it == m_popisy.end() ? nullptr : &it->second;
}

void CBoSlozkyStav::Load(CDaoZulpasDataPrihlaseni& data, qint32 firma, quint8 jazyk)
{
    // Must come first: SetText lets the first holder of a letter keep it, so letters left from an
    // earlier load would win over the new ones.
    Clear();
    data.LoadPopisSlozkaT(firma, jazyk, *this);
    data.LoadPopisSlozkaH(firma, *this);
    CDaoUcty md;
    CDaoUcty dal;
    data.LoadUcetniOsnova(firma, md, dal);
    // Side 1 goes to the debit map; SetUcet puts any other number on the credit side.
    for (const auto& [kod, ucet] : md)
        SetUcet(kod, 1, ucet);
    for (const auto& [kod, ucet] : dal)
        SetUcet(kod, 2, ucet);
}

bool CBoSlozkyStav::slozkaMkod() const
{
    // Without a configuration the switch counts as off.
    return m_pKonfig && m_pKonfig->slozka_mkod != 0;
}

const CAoPopisSlozkaText* CBoSlozkyStav::text(quint16 kod) const
{
    const auto it = m_texty.find(kod);
    return it == m_texty.end() ? nullptr : &it->second;
}

// ---- definitions ----

bool CBoSlozkyStav::ExistsSlozka(quint16 kod) const
{
    return m_popisy.contains(kod);
}

bool CBoSlozkyStav::FindPopis(quint16 kod, CAoPopisSlozka& popis) const
{
    const CAoPopisSlozka* ulozeny = this->popis(kod);
    if (!ulozeny)
        return false;
    // The caller's object is written only on success; after false it still holds what it held
    // before.
    popis = *ulozeny;
    return true;
}

void CBoSlozkyStav::SetPopis(quint16 kod, quint8 vypocet, quint8 danzapocet, qint16 sazbaproc,
                             quint16 informace, quint32 infsumace, quint32 infkategor,
                             quint32 infstatist, quint32 infstat104, qint32 dat_ucet_kod,
                             qint32 dal_ucet_kod, qint32 default_info, qint32 default_sazba,
                             qint32 default_pocjed, qint32 default_str, qint32 default_cin,
                             qint32 default_zak, qint32 default_org, const QString& rozp_kapitola,
                             const QString& rozp_kompetent, const QString& rozp_paragraf,
                             const QString& rozp_podpoloz, const QString& rozp_polozka,
                             const QString& rozp_ucelzdroj, const QString& rozp_zazpoloz,
                             const QString& rozp_akce)
{
    // The index operator creates the definition when the code is new, so this call both adds and
    // overwrites.
    m_popisy[kod].SetAll(vypocet, danzapocet, sazbaproc, informace, infsumace, infkategor,
                         infstatist, infstat104, dat_ucet_kod, dal_ucet_kod, default_info,
                         default_sazba, default_pocjed, default_str, default_cin, default_zak,
                         default_org, rozp_kapitola, rozp_kompetent, rozp_paragraf, rozp_podpoloz,
                         rozp_polozka, rozp_ucelzdroj, rozp_zazpoloz, rozp_akce);
}

void CBoSlozkyStav::SetPopis(quint16 kod, const CAoPopisSlozka& popis)
{
    m_popisy[kod] = popis;
}

void CBoSlozkyStav::SetPopis(quint16 kod, const CDaoPopisSlozkaHodnoty& p)
{
    // The arguments go by position and many neighbours share a type, so the compiler would not
    // notice two of them swapped. A new field has to take the same place here, in the long
    // overload and in SetAll.
    SetPopis(kod, p.vypocet, p.danzapocet, p.sazbaproc, p.informace, p.infsumace, p.infkategor,
             p.infstatist, p.infstat104, p.dat_ucet_kod, p.dal_ucet_kod, p.default_info,
             p.default_sazba, p.default_pocjed, p.default_str, p.default_cin, p.default_zak,
             p.default_org, p.rozp_kapitola, p.rozp_kompetent, p.rozp_paragraf, p.rozp_podpoloz,
             p.rozp_polozka, p.rozp_ucelzdroj, p.rozp_zazpoloz, p.rozp_akce);
}

void CBoSlozkyStav::RemoveSlozka(quint16 kod)
{
    m_texty.erase(kod);
    m_popisy.erase(kod);
}

// Finds the lowest code in the inclusive range that has no definition; a code with only a text
// still counts as free. With 1000, 1001 and 1003 defined, the range 1000 to 1005 gives 1002.
bool CBoSlozkyStav::NextFreeKod(quint16 prvni, quint16 posledni, quint16& kod) const
{
    // The counter is an int because a 16-bit one would wrap from 65535 to 0 and never leave the
    // loop when the range ends at 65535.
    for (int kandidat = prvni; kandidat <= posledni; ++kandidat) {
        if (!m_popisy.contains(quint16(kandidat))) {
            kod = quint16(kandidat);
            return true;
        }
    }
    // Reached when the range is full, and also when it is reversed and the loop never ran.
    kod = 0;
    return false;
}

// Applies one set of values to the definitions that already exist between the two codes, both
// included; it creates none. The switches choose which groups of fields are replaced, while the
// category and several defaults are written regardless of them.
void CBoSlozkyStav::SetSkupina(
    bool sUcty, bool sRozpoctem, bool sInfStatist, bool sInfStat104, bool sSumaci, bool sDefaulty,
    quint16 prvni, quint16 posledni, quint16 maskaInformace, quint16 hodnotyInformace,
    quint16 maskaInformace2, quint16 hodnotyInformace2, quint32 sumaceVymazat,
    quint32 sumaceNastavit, quint32 infkategor, quint32 infstatist, quint32 infstat104,
    qint32 dat_ucet_kod, qint32 dal_ucet_kod, qint32 default_info, qint32 default_sazba,
    qint32 default_pocjed, qint32 default_str, qint32 default_cin, qint32 default_zak,
    qint32 default_org, const QString& rozp_kapitola, const QString& rozp_kompetent,
    const QString& rozp_paragraf, const QString& rozp_podpoloz, const QString& rozp_polozka,
    const QString& rozp_ucelzdroj, const QString& rozp_zazpoloz, const QString& rozp_akce)
{
    // With a reversed range the start iterator could lie behind the end iterator, and the loop
    // would run past the end of the map.
    if (prvni > posledni)
        return;
    const auto konec = m_popisy.upper_bound(posledni);
    for (auto it = m_popisy.lower_bound(prvni); it != konec; ++it) {
        // Two copies are kept: d holds the values before the change, n collects the new ones and
        // is stored at the end.
        const CAoPopisSlozka d = it->second;
        CAoPopisSlozka n = d;

        // Only the bits in the mask are replaced. Stored 0x19 with mask 0x18 and values 0x08 keeps
        // 0x01 and takes 0x08, giving 0x09.
        if (sUcty)
            n.informace =
                quint16((d.informace & ~maskaInformace) | (hodnotyInformace & maskaInformace));
        // An account is posted to only when the component is posted at all (bit 0x08); a zero
        // account argument clears the account in every case.
        const bool uctovat = sUcty && (n.informace & 0x08);
        // The posting bit is read after the merge above, so a call that switches it on sets the
        // accounts in the same pass. With the switch off or the bit clear, a non-zero argument
        // leaves the stored account unchanged.
        n.dat_ucet_kod = dat_ucet_kod == 0 ? 0 : (uctovat ? dat_ucet_kod : d.dat_ucet_kod);
        n.dal_ucet_kod = dal_ucet_kod == 0 ? 0 : (uctovat ? dal_ucet_kod : d.dal_ucet_kod);
        if (sRozpoctem) {
            n.rozp_kapitola = rozp_kapitola;
            n.rozp_kompetent = rozp_kompetent;
            n.rozp_paragraf = rozp_paragraf;
            n.rozp_podpoloz = rozp_podpoloz;
            n.rozp_polozka = rozp_polozka;
            n.rozp_ucelzdroj = rozp_ucelzdroj;
            n.rozp_zazpoloz = rozp_zazpoloz;
            n.rozp_akce = rozp_akce;
        }
        if (sInfStatist)
            n.infstatist = infstatist;
        if (sInfStat104)
            n.infstat104 = infstat104;
        // This second merge starts from n, not d, so the flags set by the account step survive;
        // where the two masks overlap, this one wins.
        if (sSumaci) {
            n.informace =
                quint16((n.informace & ~maskaInformace2) | (hodnotyInformace2 & maskaInformace2));
            // Clearing comes before setting, so a bit named in both arguments ends up set. Stored
            // 0x2080, clearing 0x80 and setting 0x4000, gives 0x6000.
            n.infsumace = (d.infsumace & ~sumaceVymazat) | sumaceNastavit;
        }
        if (sDefaulty) {
            n.default_sazba = default_sazba;
            n.default_pocjed = default_pocjed;
        }
        // No switch guards these fields, so the caller must pass values that suit the whole range.
        n.infkategor = infkategor;
        n.default_info = default_info;
        n.default_str = default_str;
        n.default_cin = default_cin;
        n.default_zak = default_zak;
        n.default_org = default_org;
        // The key already exists, so this assigns in place and neither adds a node nor disturbs
        // the running iterator.
        SetPopis(it->first, n);
    }
}

namespace {

// Calls an operation of the code's stored definition with its argument; 0 and nothing done
// for a code without definition.
template <class Result, class Arg>
Result zmen(std::map<quint16, CAoPopisSlozka>& popisy, quint16 kod,
            Result (CAoPopisSlozka::*operace)(Arg), Arg argument)
{
    // A lookup rather than the index operator, so that changing a bit never creates an empty
    // definition.
    const auto it = popisy.find(kod);
    if (it == popisy.end())
        return Result();
    // The argument type is deduced from both the operation and the value, so the two must match
    // exactly.
    return (it->second.*operace)(argument);
}

} // namespace

quint32 CBoSlozkyStav::SetInfStatist(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::SetInfStatist, bits);
}

quint32 CBoSlozkyStav::ClearInfStatist(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::ClearInfStatist, bits);
}

quint32 CBoSlozkyStav::ToggleInfStatist(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::ToggleInfStatist, bits);
}

quint32 CBoSlozkyStav::SetInfStat104(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::SetInfStat104, bits);
}

quint32 CBoSlozkyStav::ClearInfStat104(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::ClearInfStat104, bits);
}

quint32 CBoSlozkyStav::ToggleInfStat104(quint16 kod, quint32 bits)
{
    return zmen(m_popisy, kod, &CAoPopisSlozka::ToggleInfStat104, bits);
}

void CBoSlozkyStav::SetInformace01(quint16 kod, bool on)
{
    zmen(m_popisy, kod, &CAoPopisSlozka::SetInformace01, on);
}

void CBoSlozkyStav::SetInformace20(quint16 kod, bool on)
{
    zmen(m_popisy, kod, &CAoPopisSlozka::SetInformace20, on);
}

void CBoSlozkyStav::SetInformaceLow(quint16 kod, quint16 value)
{
    zmen(m_popisy, kod, &CAoPopisSlozka::SetInformaceLow, value);
}

// ---- texts and display ----

bool CBoSlozkyStav::FindText(quint16 kod, CAoPopisSlozkaText& text) const
{
    const CAoPopisSlozkaText* ulozeny = this->text(kod);
    if (!ulozeny)
        return false;
    text = *ulozeny;
    return true;
}

void CBoSlozkyStav::SetText(quint16 kod, const QString& mnemo, const QString& nazev,
                            const QString& zkratka, QChar zkrklav)
{
    m_texty[kod].SetAll(mnemo, nazev, zkratka, zkrklav);
    // The first component to claim a letter keeps it here: if 1000 and then 1100 are given the
    // same letter, it still leads to 1000.
    if (!zkrklav.isNull())
        m_pismena.try_emplace(zkrklav, kod);
    // A component keeps its place in the order when its letter changes.
    const auto poradi = std::find_if(m_pismenaPoradi.begin(), m_pismenaPoradi.end(),
                                     [kod](const auto& p) { return p.second == kod; });
    if (poradi != m_pismenaPoradi.end()) {
        // A component without a letter leaves the order; if it gets one again later, it joins at
        // the end.
        if (zkrklav.isNull())
            m_pismenaPoradi.erase(poradi);
        else
            poradi->first = zkrklav;
    } else if (!zkrklav.isNull()) {
        m_pismenaPoradi.emplace_back(zkrklav, kod);
    }
}

quint16 CBoSlozkyStav::FindKodByMnemo(const QString& mnemo) const
{
    // Without this test an empty search would match the first component that has no mnemonic.
    if (mnemo.isEmpty())
        return 0;
    // The map runs in ascending code order, so of several components with the same mnemonic the
    // lowest code is returned.
    for (const auto& [kod, text] : m_texty) {
        if (text.mnemo == mnemo)
            return kod;
    }
    return 0;
}

QString CBoSlozkyStav::GetMnemo(quint16 kod) const
{
    const CAoPopisSlozkaText* t = text(kod);
    return t ? t->mnemo : QString();
}

QString CBoSlozkyStav::GetNazev(quint16 kod) const
{
    const CAoPopisSlozkaText* t = text(kod);
    return t ? GetNazevZobraz(*t, slozkaMkod()) : QString();
}

QString CBoSlozkyStav::GetZkratka(quint16 kod) const
{
    const CAoPopisSlozkaText* t = text(kod);
    if (!t)
        return {};
    // The short name is put in place of the name in a copy, so the same display function can
    // format it while the stored text stays as it is.
    CAoPopisSlozkaText zkratka = *t;
    zkratka.nazev = t->zkratka;
    return GetNazevZobraz(zkratka, slozkaMkod());
}

QString CBoSlozkyStav::GetMenuText(quint16 kod) const
{
    QString menu;
    QChar pismeno;
    if (const CAoPopisSlozkaText* t = text(kod)) {
        if (slozkaMkod() && !t->mnemo.isEmpty())
            menu = t->mnemo + u'\t';
        menu += t->nazev;
        pismeno = t->zkrklav;
    }
    // The ampersand marks the menu's shortcut key and goes before the first, case-sensitive match
    // of the letter: "Zaloha" with the letter l becomes "Za&loha". With no letter or no match it
    // goes to the front, so an unknown code yields a lone ampersand.
    const qsizetype pozice = pismeno.isNull() ? -1 : menu.indexOf(pismeno);
    menu.insert(pozice < 0 ? 0 : pozice, u'&');
    return menu;
}

QString CBoSlozkyStav::GetSkupinaText(quint16 kod)
{
    // Ten neighbouring codes share one text, as the integer division drops the last digit: 1235
    // gives 27100 + 23 = 27123.
    return platform::tr(27100 + (int(kod) - 1000) / 10);
}

QString CBoSlozkyStav::GetPodskupinaText(quint16 kod)
{
    return platform::tr(28100 + (int(kod) - 1000) / 10);
}

// ---- attributes ----

quint8 CBoSlozkyStav::GetVypocet(quint16 kod) const
{
    return pole(kod, &CAoPopisSlozka::vypocet); // NEZADAN without a definition
}

bool CBoSlozkyStav::IsDanZapocet20(quint16 kod) const
{
    const CAoPopisSlozka* p = popis(kod);
    // The bit is ignored for components whose calculation method belongs to the quarterly group.
    return p && (p->danzapocet & 0x20) && !IsVypocet(p->vypocet, VypocetSkupina::Ctvrtletni);
}

quint8 CBoSlozkyStav::GetDanTrida(quint16 kod) const
{
    // The class is the low three bits, so 0x25 gives class 5 and the 0x20 flag does not disturb
    // it.
    return quint8(pole(kod, &CAoPopisSlozka::danzapocet) & 0x07);
}

bool CBoSlozkyStav::IsDanTrida(quint16 kod, quint8 trida) const
{
    return GetDanTrida(kod) == trida;
}

qint16 CBoSlozkyStav::GetSazbaProc(quint16 kod) const
{
    const CAoPopisSlozka* p = popis(kod);
    // A stored rate counts only for classes 2 to 7, those with bit 0x02 or 0x04; for 0x21 the
    // result is 0 whatever rate is stored.
    return p && (p->danzapocet & 0x06) ? p->sazbaproc : qint16(0);
}

quint32 CBoSlozkyStav::TestInfSumace(quint16 kod, quint32 maska) const
{
    // Returns the matching bits, not just yes or no: stored 0x6000 with mask 0x2000 gives 0x2000.
    return GetInfSumace(kod) & maska;
}

// The period is accepted but not read; the stored flag alone decides.
bool CBoSlozkyStav::IsInfSumace2000(const CAoObdobi&, quint16 kod) const
{
    return GetInfSumace(kod) & 0x2000;
}

bool CBoSlozkyStav::IsInfSumace4000(const CAoObdobi&, quint16 kod) const
{
    return GetInfSumace(kod) & 0x4000;
}

bool CBoSlozkyStav::IsVychoziSumaceObdobi80(const CAoObdobi& obdobi, quint16 kod) const
{
    // Uses the default rule, not the stored summation flags. The existence test is needed because
    // that rule can give 0x80 even for a code without a definition.
    return ExistsSlozka(kod) && (GetDefaultInfSumaceObdobi(obdobi, kod) & 0x80);
}

bool CBoSlozkyStav::IsInfKategor02(quint16 kod) const
{
    return GetInfKategor(kod) & 0x02;
}

quint8 CBoSlozkyStav::GetDruhAbsence(quint16 kod) const
{
    const CAoPopisSlozka* p = popis(kod);
    if (!p)
        return 0;
    const auto mezi = [kod](int od, int do_) { return kod >= od && kod <= do_; };
    // The fixed codes are tested before the stored flag and override it: 2031 gives 0 even when
    // its bit 0x01 is set, and 2305 gives 1 even when it is clear.
    if (kod == 2006 || mezi(2030, 2033) || kod == 2100 || kod == 2101 || mezi(2230, 2233))
        return 0;
    if (kod == 2010 || kod == 2105 || kod == 2106 || mezi(2300, 2306) || kod == 2350 ||
        mezi(2400, 2406) || kod == 2450 || kod == 2500 || kod == 2501 || kod == 2504)
        return 1;
    if (kod == 2011 || kod == 2107)
        return 3;
    return quint8(p->infsumace & 0x01);
}

// Looks only at the code, never at the stored definition. Bit 0x08 in these values is the posting
// bit that SetSkupina tests before it sets accounts.
quint16 CBoSlozkyStav::GetDefaultInformace(quint16 kod) const
{
    struct Rozsah
    {
        quint16 od;
        quint16 do_;
    };
    struct Skupina
    {
        quint16 informace;
        std::vector<Rozsah> kody;
    };
    // Built once, on the first call. The ranges include both ends and do not overlap, so the order
    // of the groups does not matter; a new range must keep this, or the earlier group wins. Codes
    // 1000 to 3999 and 6000 to 6999 are covered without a gap, so splitting a range means
    // assigning each code of it again.
    static const Skupina skupiny[] = {
        {0x19,
         {{1000, 1119},
          {1121, 2029},
          {2034, 2209},
          {2212, 2229},
          {2234, 2619},
          {2624, 2701},
          {2704, 2999}}},
        {0x1A, {{1120, 1120}}},
        {0x1C, {{2030, 2033}, {2210, 2211}, {2230, 2233}, {2702, 2703}, {6006, 6008}}},
        {0x18, {{2620, 2623}}},
        {0x04,
         {{3000, 3002},
          {3004, 3004},
          {3017, 3017},
          {3020, 3020},
          {3026, 3027},
          {3036, 3039},
          {3046, 3056},
          {3062, 3063},
          {3065, 3065},
          {3081, 3083},
          {3085, 3085},
          {3090, 3090},
          {3095, 3096},
          {6000, 6005},
          {6015, 6023},
          {6050, 6056},
          {6060, 6064},
          {6100, 6101}}},
        {0x06, {{3003, 3003}, {3035, 3035}, {3045, 3045}, {3060, 3060}, {3080, 3080}}},
        {0x05, {{3005, 3007}, {3014, 3014}, {3022, 3024}}},
        {0x07, {{3015, 3015}, {3018, 3018}, {3021, 3021}}},
        {0x0D, {{3008, 3008}, {3010, 3013}, {3031, 3032}, {6030, 6030}}},
        {0x0E, {{3009, 3009}}},
        {0x0F, {{3030, 3030}, {3033, 3033}}},
        {0x1D, {{3016, 3016}, {3019, 3019}, {3025, 3025}}},
        {0x0C,
         {{3070, 3070},
          {3075, 3076},
          {3100, 3101},
          {3105, 3106},
          {4004, 4004},
          {5099, 5099},
          {6102, 6105},
          {6110, 6112},
          {6120, 6126}}},
        {0x01, {{3028, 3029}, {3034, 3034}, {3040, 3044}, {3057, 3059}, {3061, 3061}, {3064, 3064},
                {3066, 3069}, {3071, 3074}, {3077, 3079}, {3084, 3084}, {3086, 3089}, {3091, 3094},
                {3097, 3099}, {3102, 3104}, {3107, 3999}, {6009, 6014}, {6024, 6029}, {6031, 6049},
                {6057, 6059}, {6065, 6099}, {6106, 6109}, {6113, 6119}, {6127, 6999}}},
    };
    for (const Skupina& skupina : skupiny) {
        for (const Rozsah& rozsah : skupina.kody) {
            if (kod >= rozsah.od && kod <= rozsah.do_)
                return skupina.informace;
        }
    }
    // Reached by codes outside the table, such as 4000 or 7000.
    return 0x09;
}

// Gives 0x80 or 0, by tests that run from the broadest to the narrowest: the code range, the
// hundreds digit, single codes and finally the calculation method. An earlier test settles the
// matter for the later ones.
quint32 CBoSlozkyStav::GetDefaultInfSumaceObdobi(const CAoObdobi& obdobi, quint16 kod) const
{
    if (kod < 1000 || kod > 1999)
        return 0;
    // The year of the first day of the period's month; a period without month has no such day.
    const int rok = obdobi.mesic == 0 ? 0 : obdobi.rok;
    // The hundreds digit picks the block: 1350 gives 3 and always ends with 0. 1800 gives 8, so it
    // ends with 0 in 2006 but goes on to the later tests from 2007. A period without a month has
    // year 0 and is treated as before 2007.
    const int stovky = (kod / 100) % 10;
    if (stovky == 3 || stovky == 9 || (stovky == 8 && rok < 2007))
        return 0;
    // These codes are settled without regard to their calculation method. 1805 is listed because
    // from 2007 the block test above no longer stops it.
    switch (kod) {
    case 1500:
    case 1503:
    case 1508:
    case 1509:
    case 1510:
    case 1511:
    case 1512:
    case 1516:
    case 1517:
    case 1518:
    case 1519:
    case 1600:
    case 1707:
    case 1708:
    case 1709:
    case 1710:
    case 1805:
        return 0;
    case 1501:
        // Runs opposite to the 18xx block: the bit is set before 2007 and gone from then on.
        return rok < 2007 ? 0x80 : 0;
    default:
        break;
    }
    // What remains depends on the stored definition, so changing a component's calculation method
    // can change its default here.
    switch (GetVypocet(kod)) {
    case Vypocet::PRHOD:
    case Vypocet::NADHOD:
    case Vypocet::KCS_PRUKOL:
    case Vypocet::KCS_NADUKOL:
    case Vypocet::PRHOD_KL:
    case Vypocet::NADHOD_KL:
    case Vypocet::KCS_PRUKOL_KL:
    case Vypocet::KCS_NADUKOL_KL:
    case Vypocet::POHOTNA_PROC_HOD:
    case Vypocet::PRPROC_PRUMV:
    case Vypocet::POHOTMI_PROC_HOD:
    case Vypocet::POHOTMI_PROC_PRUMV:
        return 0;
    default:
        return 0x80;
    }
}

// ---- accounts ----

void CBoSlozkyStav::SetUcet(qint32 ucet_kod, quint8 druh_uctu, const CAoUcet& ucet)
{
    (druh_uctu == 1 ? m_uctyMd : m_uctyDal)[ucet_kod] = ucet;
}

void CBoSlozkyStav::RemoveUcet(qint32 ucet_kod)
{
    if (m_uctyMd.erase(ucet_kod) == 0)
        m_uctyDal.erase(ucet_kod);
}

// Each side has its own map, so the same account code can stand for a different account on the
// debit and the credit side.
const CAoUcet* CBoSlozkyStav::FindUcetMd(qint32 ucet_kod) const
{
    const auto it = m_uctyMd.find(ucet_kod);
    return it == m_uctyMd.end() ? nullptr : &it->second;
}

const CAoUcet* CBoSlozkyStav::FindUcetDal(qint32 ucet_kod) const
{
    const auto it = m_uctyDal.find(ucet_kod);
    return it == m_uctyDal.end() ? nullptr : &it->second;
}
