#pragma once

#include "forms/IKonfigSlVyber.h"

#include <QtGlobal>
#include <set>

// The selection of the statistics group lists held in memory, with the document's initial
// state: the indicator "Platový tarif" and the six whole-group commands ticked.
class CBoKonfigSlStav : public IKonfigSlVyber
{
public:
    // "Platový tarif", the indicator in display position 1.
    static constexpr quint32 kVychoziIndikator = 0x20;

    CBoKonfigSlStav();

    quint32 GetIndikator() const override { return m_indikator; }
    bool SelectIndikator(int prikaz) override;
    bool IsTicked(int prikaz) const override { return m_kategorie.contains(prikaz); }
    void ToggleKategorie(int prikaz) override;

private:
    quint32 m_indikator = kVychoziIndikator;
    std::set<int> m_kategorie;
};
