#pragma once

#include "ui/CUiVyberOznamuCSSZ.h"

#include <array>

// Asks which action the register of insured persons reports, from which date, which of its
// items a change or correction carries and, for a run of one employee, for which of the
// employee's relations. Registrations, deregistrations and the collection carry fixed items.
class CUiVyberRegistrCSSZ : public CUiVyberOznamuCSSZ
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16046;
    // The flags: 0 to 30 the items (20 and 21 without a box, set by the fixed sets), 31 to 33
    // "Všechny položky" of the permanent residence, the residence in the Czech Republic and
    // the foreign insurer.
    static constexpr int kPolozek = 34;
    static constexpr std::array<int, kPolozek> kIdcPolozky{
        6052, 6053, 6054, 6055, 6056, 6057, 6058, 6059, 6060,     6061,     6062, 6063,
        6064, 6065, 6066, 6067, 6068, 6069, 6070, 6071, kBezBoxu, kBezBoxu, 6072, 6073,
        6074, 6075, 6076, 6077, 6078, 6079, 6080, 6082, 6083,     6084};

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how dates are read.
    CUiVyberRegistrCSSZ(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                        QWidget* parent = nullptr);

private:
    void onAkce() override;
    void onPolozka(int i) override;
    void vymenaAkce(bool vyber) override;
    void pevnePolozky();
};
