#include "common/CAoImportParam.h"

#include "platform/SettingsStore.h"

#include <bit>

namespace {

struct Prepinac
{
    const char* klic;
    // The records whose field the switch guards, 0 after the last; none for the two switches
    // that guard no field.
    int vety[3];
    int pole;
};

// In the order of the import settings dialog. Record 1 keys its address fields 19 to 27 one
// number higher ("Param0120" guards field 19); field 28 has no switch.
constexpr Prepinac kPrepinace[CAoImportParam::kPocet] = {
    {"Param0103", {1}, 3},         {"Param0135", {1}, 35},        {"Param0104", {1}, 4},
    {"Param0109", {1}, 9},         {"Param0110", {1}, 10},        {"Param0111", {1}, 11},
    {"Param0112", {1}, 12},        {"Param0114", {1}, 14},        {"Param0136", {1}, 36},
    {"Param0132", {1}, 32},        {"Param0133", {1}, 33},        {"Param0134", {1}, 34},
    {"Param0115", {1}, 15},        {"Param0120", {1}, 19},        {"Param0121", {1}, 20},
    {"Param0122", {1}, 21},        {"Param0123", {1}, 22},        {"Param0124", {1}, 23},
    {"Param0125", {1}, 24},        {"Param0126", {1}, 25},        {"Param0127", {1}, 26},
    {"Param0128", {1}, 27},        {"Param0129", {1}, 29},        {"Param0130", {1}, 30},
    {"Param0131", {1}, 31},        {"Param0203", {2}, 3},         {"Param02AV", {}, 0},
    {"Param0204", {2}, 4},         {"Param0205", {2}, 5},         {"Param0206", {2}, 6},
    {"Param0207", {2}, 7},         {"Param0208", {2}, 8},         {"Param0209", {2}, 9},
    {"Param0210", {2}, 10},        {"Param0211", {2}, 11},        {"Param02BV", {}, 0},
    {"Param0213", {2}, 13},        {"Param0214", {2}, 14},        {"Param0217", {2}, 17},
    {"Param0503", {5, 45}, 3},     {"Param0505", {5, 45}, 5},     {"Param0904", {9, 12, 32}, 4},
    {"Param0905", {9, 12, 32}, 5}, {"Param0906", {9, 12, 32}, 6}, {"Param0907", {9, 12, 32}, 7},
    {"Param0908", {9, 12, 32}, 8}, {"Param1703", {17}, 3},        {"Param1704", {17}, 4},
    {"Param1705", {17}, 5},        {"Param1706", {17}, 6},        {"Param1707", {17}, 7},
    {"Param1708", {17}, 8},        {"Param1709", {17}, 9},        {"Param1714", {17}, 14},
    {"Param1718", {17}, 18},       {"Param1719", {17}, 19},       {"Param1721", {17}, 21},
    {"Param1722", {17}, 22},       {"Param1724", {17}, 24},       {"Param1734", {17}, 34},
    {"Param1735", {17}, 35},       {"Param1806", {18}, 6},        {"Param1807", {18}, 7},
};

bool guards(const Prepinac& prepinac, int veta)
{
    for (int guarded : prepinac.vety) {
        if (guarded == 0)
            break;
        if (guarded == veta)
            return true;
    }
    return false;
}

// The fields a switch may guard are few and small: for each, the switches that name it, one bit
// for each switch by its index, so that a look-up reads only those, still in the dialog's order.
constexpr int kPoli = 64;
static_assert(CAoImportParam::kPocet <= 64);

constexpr std::array<quint64, kPoli> prepinacePoli()
{
    std::array<quint64, kPoli> pole{};
    for (int index = 0; index < CAoImportParam::kPocet; ++index)
        if (kPrepinace[index].vety[0] != 0)
            pole[size_t(kPrepinace[index].pole)] |= quint64(1) << index;
    return pole;
}

constexpr std::array<quint64, kPoli> kPrepinacePoli = prepinacePoli();

} // namespace

CAoImportParam::CAoImportParam()
{
    m_prepinace.fill(true);
}

void CAoImportParam::Load(const platform::SettingsStore& profile, const QString& section)
{
    m_vypnute = 0;
    for (int index = 0; index < kPocet; ++index) {
        m_prepinace[index] = profile.readDword(section, GetKlic(index), 1) != 0;
        if (!m_prepinace[index])
            m_vypnute |= quint64(1) << index;
    }
}

bool CAoImportParam::IsPoleHlidane(int pole)
{
    return pole >= 0 && pole < kPoli && kPrepinacePoli[size_t(pole)] != 0;
}

bool CAoImportParam::IsPoleVsudeZapnuto(int pole) const
{
    return !IsPoleHlidane(pole) || (kPrepinacePoli[size_t(pole)] & m_vypnute) == 0;
}

bool CAoImportParam::IsPoleEnabled(int veta, int pole) const
{
    if (!IsPoleHlidane(pole))
        return true;
    for (quint64 zbyva = kPrepinacePoli[size_t(pole)]; zbyva != 0; zbyva &= zbyva - 1) {
        const int index = std::countr_zero(zbyva);
        if (guards(kPrepinace[index], veta))
            return m_prepinace[size_t(index)];
    }
    return true;
}

QString CAoImportParam::GetKlic(int index)
{
    if (index < 0 || index >= kPocet)
        return {};
    return QString::fromLatin1(kPrepinace[index].klic);
}
