#pragma once

#include <QtGlobal>

// What the statistics group lists read and change of the document: the indicator being
// assigned (one bit of the 32-bit masks) and the ticked category commands that decide which
// components are listed. Both lists share it, so it survives switching between them.
class IKonfigSlVyber
{
public:
    // The indicator commands 57001 to 57032 select bit 0 to 31.
    static constexpr int kPrvniIndikator = 57001;
    static constexpr int kPosledniIndikator = 57032;

    virtual ~IKonfigSlVyber() = default;

    virtual quint32 GetIndikator() const = 0;
    // A command 57001 to 57032 selects its bit; false for any other command.
    virtual bool SelectIndikator(int prikaz) = 0;
    virtual bool IsTicked(int prikaz) const = 0;
    virtual void ToggleKategorie(int prikaz) = 0;

    // The highest set bit of the selected word; 0 when the word is 0 or 1.
    int GetIndikatorBit() const
    {
        int bit = 0;
        for (int n = 0; n < 32; ++n) {
            if (GetIndikator() & (1u << n))
                bit = n;
        }
        return bit;
    }
};
