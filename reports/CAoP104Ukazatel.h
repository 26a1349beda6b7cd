#pragma once

#include <QtGlobal>
#include <array>
#include <map>

// Sixteen numbered slots (one per tariff grade) of a labour-statistics figure, with a mark
// that tells whether anything was added.
class CAoP104Sloty
{
public:
    static constexpr int kPocet = 16;

    // Adds the value to slot 1 to 16 and marks the record used; other numbers are ignored.
    void Pridej(quint8 slot, qint32 hodnota);

    qint32 pouzito = 0;
    std::array<qint32, kPocet> sloty{};
};

// One indicator of one employee in the labour statistics: values summed per month, turned
// into one figure by its mode (0 average over the months present, 1 average over the
// report's months, 2 plain sum), and slot records summed into sixteen totals.
class CAoP104Ukazatel
{
public:
    CAoP104Ukazatel() = default;
    CAoP104Ukazatel(quint16 mesic, qint32 hodnota, qint32 rezim)
        : m_rezim(rezim), m_mesic(mesic), m_hodnota(hodnota)
    {
    }

    // Adds the accumulator's own value to the sum of its own month.
    void PridejMesic() { PridejMesicHodnotu(m_mesic, m_hodnota); }
    void PridejMesicHodnotu(quint16 mesic, qint32 hodnota) { m_mesice[mesic] += hodnota; }
    void PridejSlot(qint32 klic, quint8 slot, qint32 hodnota)
    {
        m_sloty[klic].Pridej(slot, hodnota);
    }
    // The figure of the mode over the month sums; it replaces the value.
    void Prumer(qint32 pocetMesicuSestavy);
    // The sixteen totals: each used slot record's slots divided by its mark.
    void SectiSloty();

    qint32 GetRezim() const { return m_rezim; }
    quint16 GetMesic() const { return m_mesic; }
    qint32 GetHodnota() const { return m_hodnota; }
    const std::map<quint16, qint32>& GetMesice() const { return m_mesice; }
    const std::array<qint32, CAoP104Sloty::kPocet>& GetSoucty() const { return m_soucty; }

private:
    std::map<quint16, qint32> m_mesice;
    std::map<qint32, CAoP104Sloty> m_sloty;
    qint32 m_rezim = 0;
    quint16 m_mesic = 0;
    qint32 m_hodnota = 0;
    std::array<qint32, CAoP104Sloty::kPocet> m_soucty{};
};

// The indicators of one employee by indicator code, and what the statistics' data holder
// does with them.
using P104Ukazatele = std::map<quint16, CAoP104Ukazatel>;

namespace CBoP104Data {
// A new code takes the accumulator with its own month added; a known code adds the
// accumulator's month and value to the present entry.
void PridejUkazatel(P104Ukazatele& ukazatele, quint16 kod, const CAoP104Ukazatel& ukazatel);
void PrumerUkazatelu(P104Ukazatele& ukazatele, qint32 pocetMesicuSestavy);
void SectiSlotyUkazatelu(P104Ukazatele& ukazatele);
} // namespace CBoP104Data
