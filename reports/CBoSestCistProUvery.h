#pragma once

#include "reports/CBoSestava.h"
#include "reports/stores/CAoPrijemSSPRadek.h"

#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The confirmation of the average net monthly earnings for a loan or credit (report kind 27):
// three confirmations a page, each from one row its source wrote under the report's code.
class CBoSestCistProUvery : public CBoSestava
{
public:
    static constexpr int kNaStranu = 3;

    CBoSestCistProUvery(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    // One confirmation from line `r` (5 mm a line) on; the line after it.
    int DrawPotvrzeni(CAoSestStrana& s, int r, const CAoPrijemSSPRadek& radek) const;

private:
    CDBSestavy* m_sestavy = nullptr;
    std::vector<CAoPrijemSSPRadek> m_radky;
};
