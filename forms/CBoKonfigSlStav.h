#pragma once

#include <QtGlobal>
#include <set>

// What the two statistics group lists share and keep while the clerk switches between them:
// the indicator being assigned (one bit of the 32-bit masks) and the ticked category commands
// that decide which components are listed. The document owns one.
class CBoKonfigSlStav
{
public:
    // The indicator commands 57001 to 57032 select bit 0 to 31.
    static constexpr int kPrvniIndikator = 57001;
    static constexpr int kPosledniIndikator = 57032;
    // "Platový tarif", the indicator in display position 1.
    static constexpr quint32 kVychoziIndikator = 0x20;

    CBoKonfigSlStav();

    quint32 GetIndikator() const { return m_indikator; }
    // A command 57001 to 57032 selects its bit; false for any other command.
    bool SelectIndikator(int prikaz);
    // The highest set bit of the selected word; 0 when the word is 0 or 1.
    int GetIndikatorBit() const;

    bool IsTicked(int prikaz) const { return m_kategorie.contains(prikaz); }
    void ToggleKategorie(int prikaz);

private:
    quint32 m_indikator = kVychoziIndikator;
    std::set<int> m_kategorie;
};
