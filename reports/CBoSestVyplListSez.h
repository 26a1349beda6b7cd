#pragma once

#include "reports/CBoSestVyplListina.h"

// The printed receipt list of pay slips (report kind 33): per group of employees the names with
// a line on which each employee signs for his pay slip; the payout list without amounts, group
// blocks, counts and totals.
class CBoSestVyplListSez : public CBoSestVyplListina
{
public:
    static constexpr int kDruh = 33;

    CBoSestVyplListSez(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
};
