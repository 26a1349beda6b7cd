#pragma once

#include "ui/CUiVyberOznamuCSSZ.h"

#include <array>

// Asks which action the notices of start or end of employment report, from which date, which
// of their items they carry and, for a run of one employee, for which of the employee's
// relations.
class CUiVyberOznamSocp : public CUiVyberOznamuCSSZ
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16055;
    // The item boxes: 0 to 32 the items, 33 to 35 "Všechny položky" of the permanent address,
    // the contact address and the foreign insurer.
    static constexpr int kPolozek = 36;
    static constexpr std::array<int, kPolozek> kIdcPolozky{
        6404, 6408, 6410, 6409, 6411, 6412, 6422, 6418, 6420, 6085, 6419, 6421,
        6417, 6413, 6416, 6414, 6415, 6086, 6424, 6426, 6423, 6428, 6427, 6431,
        6435, 6429, 6433, 6432, 6434, 6430, 6436, 6437, 6438, 6082, 6402, 6084};

    // `pomery`: the relations of the run's only employee; null when the run has none or
    // several, and then no list is shown. `param`: how dates are read.
    CUiVyberOznamSocp(const CAoPomeryVyber* pomery, const CAoParamDDX* param,
                      QWidget* parent = nullptr);

    // The fixed item set of an action and which boxes may change.
    void SetPolozkyAkce(quint8 akce);

private:
    void onAkce() override;
    void onPolozka(int i) override;
    void vymenaAkce(bool vyber) override;
};
