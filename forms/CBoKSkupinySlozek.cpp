/*
 * Builds the rows of a statistics group list from the component catalogue and the ticked category
 * commands, and changes one indicator bit in the components' masks. A single qint64 per row
 * carries both its kind and its code, and the text, colour, order and edit methods decode it by
 * ranges. Oprava and Skupina change the catalogue first and then pass the new mask to ulozit,
 * which stores it or reloads the catalogue on failure. The Maska chosen at construction decides
 * which of the two masks is read and written.
 */
#include "forms/CBoKSkupinySlozek.h"

#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/IKonfigSlVyber.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"

#include <array>
#include <vector>

namespace {

constexpr int kPocetSkupin = 6;
// The whole-group category command of group 1 to 6.
constexpr std::array<int, kPocetSkupin> kCelaSkupina = {44334, 44345, 44355, 44356, 44357, 44358};
constexpr int kTextSkupiny = 27000;
constexpr int kTextPodskupiny = 28100;
constexpr int kTextIndikatoru = 4530;
// Components listed in the group lists.
constexpr quint16 kInformaceVSeznamu = 0x08;

// The category command of sub-group k of group 1 or 2; 0 for the other groups.
int podskupinaPrikaz(int skupina, int k)
{
    if (skupina == 1)
        return 44335 + k;
    // Sub-group 9 has its own number because 44346 + 9 is 44355, the whole-group command of group
    // 3.
    if (skupina == 2)
        return k == 9 ? 44532 : 44346 + k;
    return 0;
}

// The groups each part shows: the four commands of each list, any other command all six.
std::vector<int> skupinyCasti(int prikaz)
{
    switch (prikaz) {
    case 44103:
    case 44506:
        return {1};
    case 44104:
    case 44507:
        return {2};
    case 44105:
    case 44508:
        return {3, 6};
    case 44106:
    case 44509:
        return {4, 5};
    default:
        return {1, 2, 3, 4, 5, 6};
    }
}

// Collects the defined codes from od to do_, both included. The finished copy lets Skupina change
// masks and store them without holding a catalogue position meanwhile.
std::vector<quint16> definice(const CBoSlozkyStav& katalog, quint16 od, quint16 do_)
{
    std::vector<quint16> kody;
    quint16 kod = 0;
    for (auto pozice = katalog.FindPrvniPopis(od, do_, kod); pozice != katalog.EndPopis();
         pozice = katalog.FindDalsiPopis(std::next(pozice), od, do_, kod))
        kody.push_back(kod);
    return kody;
}

// The display positions that columns 3 to 9 show, first and last.
constexpr std::array<std::pair<int, int>, 7> kPoziceSloupcu = {
    {{0, 8}, {9, 9}, {10, 11}, {12, 18}, {19, 20}, {21, 28}, {29, 31}}};

} // namespace

std::vector<CBoKSkupinySlozek::Radek> CBoKSkupinySlozek::GetRadky(int prikaz) const
{
    const CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    std::vector<Radek> radky;
    for (int g : skupinyCasti(prikaz)) {
        const int cela = kCelaSkupina[std::size_t(g - 1)];
        // The group row shows as selected when its whole-group command or at least one of its
        // sub-group commands is ticked.
        bool vybrana = m_stav.IsTicked(cela);
        for (int k = 0; k < 10 && !vybrana; ++k)
            vybrana = podskupinaPrikaz(g, k) != 0 && m_stav.IsTicked(podskupinaPrikaz(g, k));
        radky.push_back({kSkupinaRadek + g * 1000, vybrana ? kImageSkupinaVybrana : kImageSkupina});
        for (int k = 0; k < 10; ++k) {
            // Group 2 with k 3 covers the codes 2300 to 2399.
            const quint16 od = quint16(g * 1000 + k * 100);
            const std::vector<quint16> kody = definice(katalog, od, quint16(od + 99));
            const int podPrikaz = podskupinaPrikaz(g, k);
            // Groups 3 to 6 have no sub-group commands, so podPrikaz is 0 there: their components
            // open only with the whole group and follow the group row directly, with no sub-group
            // rows between.
            const bool podVybrana =
                m_stav.IsTicked(cela) || (podPrikaz && m_stav.IsTicked(podPrikaz));
            // A sub-group without definitions gets no row. An unselected one keeps its row as a
            // closed heading, and its components are left out below.
            if (!kody.empty() && podPrikaz != 0)
                radky.push_back({kPodskupinaRadek + od,
                                 podVybrana ? kImagePodskupinaVybrana : kImagePodskupina});
            if (!podVybrana)
                continue;
            for (quint16 kod : kody) {
                if (katalog.GetInformace(kod) & kInformaceVSeznamu)
                    radky.push_back({kod, kImageSlozka});
            }
        }
    }
    return radky;
}

quint32 CBoKSkupinySlozek::GetMaska(quint16 kod) const
{
    const CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    return m_maska == Maska::InfStatist ? katalog.GetInfStatist(kod) : katalog.GetInfStat104(kod);
}

QString CBoKSkupinySlozek::GetText(qint64 data, int sloupec) const
{
    // Row 73000 gives text 27000 + 3000 / 10, that is 27300.
    if (IsSkupina(data))
        return sloupec == 1 ? platform::tr(kTextSkupiny + int(data - kSkupinaRadek) / 10)
                            : QString();
    // Row 81200 gives text 200 / 10 + 28100, that is 28120. The 1000 taken off makes the numbering
    // start at sub-group 0 of group 1.
    if (IsPodskupina(data))
        return sloupec == 1
                   ? platform::tr(int(data - kPodskupinaRadek - 1000) / 10 + kTextPodskupiny)
                   : QString();
    const quint16 kod = quint16(data);
    const quint32 maska = GetMaska(kod);
    const auto znak = [maska](quint32 bit) {
        return (maska & bit) ? QStringLiteral("u") : QStringLiteral("m");
    };
    switch (sloupec) {
    case 0:
        return QStringLiteral("%1").arg(kod, 4, 10, QLatin1Char('0'));
    case 1:
        return m_kontext.GetSlozkyStav().GetNazev(kod);
    case 2:
        return (maska & m_stav.GetIndikator()) ? QStringLiteral("u") : QString();
    default:
        break;
    }
    if (sloupec < 3 || sloupec >= kPocetSloupcu)
        return {};
    // Column 3 shows nine letters, for positions 0 to 8. The seven ranges together cover the
    // positions 0 to 31 without a gap; GetStatKategorieBit turns a display position into its mask
    // bit.
    const auto [prvni, posledni] = kPoziceSloupcu[std::size_t(sloupec - 3)];
    QString text;
    for (int pozice = prvni; pozice <= posledni; ++pozice)
        text += znak(CBoSlozkyStav::GetStatKategorieBit(pozice));
    return text;
}

QString CBoKSkupinySlozek::GetNazevSloupce1() const
{
    return platform::tr(5173) + QStringLiteral(" -> ") +
           platform::tr(kTextIndikatoru + m_stav.GetIndikatorBit());
}

QColor CBoKSkupinySlozek::GetBarva(qint64 data)
{
    if (IsSkupina(data))
        return QColor(128, 128, 128);
    if (IsPodskupina(data))
        return QColor(192, 192, 192);
    // In groups 1 and 2 the shade alternates by hundreds, so 1300 is tinted and 1200 is not. From
    // group 3 on it alternates by whole groups: 4 and 6 are tinted, 3 and 5 are not.
    const int g = int(data / 1000);
    const int k = int(data % 1000) / 100;
    const bool odliseny = (g == 1 || g == 2) ? (k % 2 == 1) : (g >= 3 && g % 2 == 0);
    return odliseny ? QColor(222, 235, 214) : QColor();
}

bool CBoKSkupinySlozek::IsPred(qint64 a, qint64 s)
{
    if (IsSkupina(s))
        return IsSkupina(a) && a < s;
    if (IsPodskupina(s)) {
        if (IsSkupina(a))
            return true;
        if (IsPodskupina(a))
            return a < s;
        // Compared by hundreds: for the sought row 81200 component 1199 comes before it (11 < 12),
        // while 1200 belongs under it and does not.
        return a / 100 < (s - kPodskupinaRadek) / 100;
    }
    if (IsSkupina(a))
        return true;
    if (IsPodskupina(a))
        return s / 100 >= (a - kPodskupinaRadek) / 100;
    return a < s;
}

// Stores a mask the caller has already set in the catalogue. If the write throws, memory would be
// ahead of the table, so the catalogue is loaded again and the exception goes on to the caller.
void CBoKSkupinySlozek::ulozit(quint16 kod, quint32 maska)
{
    CDaoZulpasDataPrihlaseni& data = *m_kontext.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = m_kontext.GetFirmaId();
    try {
        ZapisVTransakci(*m_kontext.GetCasovyStav(), [&] {
            if (m_maska == Maska::InfStatist)
                data.SetPopisSlozkaInfStatist(kod, firma, maska);
            else
                data.SetPopisSlozkaInfStat104(kod, firma, maska);
            return true;
        });
    } catch (...) {
        // The catalogue goes back to the stored rows.
        m_kontext.GetSlozkyStav().Load(data, firma, m_kontext.GetUzivatel().GetJazyk());
        throw;
    }
}

bool CBoKSkupinySlozek::Oprava(qint64 data)
{
    CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    // IsSlozka has to come before the cast: group row 71000 cut to 16 bits would be 5464 and could
    // pass for a component code.
    if (!IsSlozka(data) || !katalog.ExistsSlozka(quint16(data)))
        return false;
    const quint16 kod = quint16(data);
    const quint32 bit = m_stav.GetIndikator();
    const quint32 maska = m_maska == Maska::InfStatist ? katalog.ToggleInfStatist(kod, bit)
                                                       : katalog.ToggleInfStat104(kod, bit);
    ulozit(kod, maska);
    return true;
}

int CBoKSkupinySlozek::Skupina(qint64 data, bool nastavit)
{
    quint16 od = 0;
    quint16 do_ = 0;
    if (IsSkupina(data)) {
        // The division drops the last three digits, so row 73000 covers 3000 to 3999; the
        // sub-group row 81200 below covers 1200 to 1299.
        od = quint16((data - kSkupinaRadek) / 1000 * 1000);
        do_ = quint16(od + 999);
    } else if (IsPodskupina(data)) {
        od = quint16(data - kPodskupinaRadek);
        do_ = quint16(od + 99);
    } else {
        return 0;
    }
    CBoSlozkyStav& katalog = m_kontext.GetSlozkyStav();
    const quint32 bit = m_stav.GetIndikator();
    int pocet = 0;
    for (quint16 kod : definice(katalog, od, do_)) {
        // Components hidden from the lists keep their mask, so the command changes nothing the
        // user could not see there.
        if (!(katalog.GetInformace(kod) & kInformaceVSeznamu))
            continue;
        quint32 maska = 0;
        if (m_maska == Maska::InfStatist)
            maska = nastavit ? katalog.SetInfStatist(kod, bit) : katalog.ClearInfStatist(kod, bit);
        else
            maska = nastavit ? katalog.SetInfStat104(kod, bit) : katalog.ClearInfStat104(kod, bit);
        // Stored one component at a time; an exception ends the loop here and no count is
        // returned.
        ulozit(kod, maska);
        // Components whose bit already had the wanted state are counted as well.
        ++pocet;
    }
    return pocet;
}
