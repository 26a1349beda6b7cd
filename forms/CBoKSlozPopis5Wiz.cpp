/*
 * Turns bits of a component's summation and category masks into check-box flags and back.
 * InitFromPopis reads the bits, AfterLoad restores the dependence between two of the flags, and
 * the Apply methods merge the flags into a given mask. The position of a flag in m_sumace is the
 * position of its bit in kBitySumace.
 */
#include "forms/CBoKSlozPopis5Wiz.h"

#include <algorithm>

namespace {

constexpr quint32 kOmluvena = 0x01;
constexpr quint32 kNahradaPrijmu = 0x02;
constexpr quint16 kKategorMimoHrubou = 0x01;
constexpr quint16 kKategorNezobrazovat = 0x02;

// A value missing from kBitySumace gives the array size, 12, and at() in Sumace then throws
// instead of reaching past the array.
std::size_t indexBitu(quint32 bit)
{
    const auto& bity = CBoKSlozPopis5Wiz::kBitySumace;
    return std::size_t(std::find(bity.begin(), bity.end(), bit) - bity.begin());
}

} // namespace

CBoKSlozPopis5Wiz::CBoKSlozPopis5Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param)
    : CBoKSlozPopisZaklad(data, id, param)
{
    CBoKSlozPopis5Wiz::SetDefaults();
}

void CBoKSlozPopis5Wiz::SetDefaults()
{
    SetDefaultsZaklad();
    m_sumace.fill(0);
    m_mimoHrubou = 0;
    m_nezobrazovat = 0;
}

qint32& CBoKSlozPopis5Wiz::Sumace(quint32 bit)
{
    return m_sumace.at(indexBitu(bit));
}

qint32 CBoKSlozPopis5Wiz::Sumace(quint32 bit) const
{
    return m_sumace.at(indexBitu(bit));
}

void CBoKSlozPopis5Wiz::InitNew(const CAoObdobi&, quint8 trida, quint8 podskupina,
                                bool skupinovyRezim)
{
    InitZaklad(trida, podskupina, skupinovyRezim);
}

void CBoKSlozPopis5Wiz::InitFromPopis(const CAoObdobi&, quint16 kod, const CAoPopisSlozka& definice)
{
    InitZaklad(kod, definice);
    for (std::size_t i = 0; i < kBitySumace.size(); ++i)
        m_sumace[i] = (definice.infsumace & kBitySumace[i]) ? 1 : 0;
    // Bit 0x02 implies 0x01, so a definition that stores 0x02 alone shows both boxes ticked.
    if (definice.infsumace & kNahradaPrijmu)
        Sumace(kOmluvena) = 1;
    m_mimoHrubou = (definice.infkategor & kKategorMimoHrubou) ? 1 : 0;
    m_nezobrazovat = (definice.infkategor & kKategorNezobrazovat) ? 1 : 0;
}

void CBoKSlozPopis5Wiz::AfterLoad()
{
    // The reverse direction: once 0x01 is unticked, 0x02 cannot stay.
    if (Sumace(kOmluvena) == 0)
        Sumace(kNahradaPrijmu) = 0;
}

quint32 CBoKSlozPopis5Wiz::ApplyInfSumace(quint32 infsumace) const
{
    // Both set and cleared flags are written. With only the flag of 0x04 set, 0x0203 becomes
    // 0x0204: 0x200 is not in the table and survives.
    for (std::size_t i = 0; i < kBitySumace.size(); ++i) {
        if (m_sumace[i])
            infsumace |= kBitySumace[i];
        else
            infsumace &= ~kBitySumace[i];
    }
    return infsumace;
}

quint16 CBoKSlozPopis5Wiz::ApplyInfKategor(quint16 infkategor) const
{
    // The cast brings the complement, computed as int, back to 16 bits.
    infkategor &= quint16(~(kKategorMimoHrubou | kKategorNezobrazovat));
    if (m_mimoHrubou)
        infkategor |= kKategorMimoHrubou;
    if (m_nezobrazovat)
        infkategor |= kKategorNezobrazovat;
    return infkategor;
}
