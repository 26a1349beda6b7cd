#pragma once

#include "forms/CBoKSlozPopisZaklad.h"

#include <QtGlobal>
#include <array>

class CAoObdobi;

// The controller of the page "Zápočty": which bases and totals a component enters, as twelve
// bits of its summation mask and two of its category mask, one flag per check box. Six of them
// describe the interval components (absences, codes 2000 to 2599).
class CBoKSlozPopis5Wiz : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdMinimalniMzda = 2129;
    static constexpr int kIdPrescasy = 2130;
    static constexpr int kIdDalsiPlat = 2131;
    static constexpr int kIdNahradaPrijmu = 2132;
    static constexpr int kIdOmluvena = 2133;
    static constexpr int kIdVyloucena = 2134;
    static constexpr int kIdVyjmuti = 2135;
    static constexpr int kIdPoDuchodovemVeku = 2136;
    static constexpr int kIdNemocenske = 2137;
    static constexpr int kIdPohotovost = 2138;
    static constexpr int kIdMimoHrubou = 2139;
    static constexpr int kIdNezobrazovat = 2140;
    static constexpr int kIdNekratit = 2604;
    static constexpr int kIdVzdyCista = 2605;

    // The summation bits, in the order of the flags.
    static constexpr std::array<quint32, 12> kBitySumace = {
        0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x100, 0x1000, 0x2000, 0x4000};

    CBoKSlozPopis5Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, bool skupinovyRezim);
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    void SetDefaults() override;
    // "Jen s náhradou příjmu" only together with "Omluvená absence".
    void AfterLoad() override;

    // The mask with the page's twelve summation bits set or cleared, other bits unchanged.
    quint32 ApplyInfSumace(quint32 infsumace) const;
    // The same for the category bits 0x01 and 0x02.
    quint16 ApplyInfKategor(quint16 infkategor) const;
    // The page changes no information bit.
    quint16 ApplyInformace(quint16 informace) const { return informace; }

    // The flag of a summation bit of kBitySumace.
    qint32& Sumace(quint32 bit);
    qint32 Sumace(quint32 bit) const;

    // Flags of the summation bits, in the order of kBitySumace.
    std::array<qint32, 12> m_sumace{};
    qint32 m_mimoHrubou = 0;   // infkategor 0x01
    qint32 m_nezobrazovat = 0; // infkategor 0x02
};
