#pragma once

#include "reports/CBoSestPrijmySSP.h"

#include <QString>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The confirmation of the average net monthly earnings for a loan or credit (report kind 27):
// the pages of the income confirmations, always three confirmations a page (the first
// parameter line holds the source's option here), each from one row its source wrote under the
// report's code, under the report's header with its period and settlement lines.
class CBoSestCistProUvery : public CBoSestPrijmySSP
{
public:
    static constexpr int kNaStranu = 3;

    CBoSestCistProUvery(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    void DrawPage(CAoTiskInfo& info) override;
    // The report's period.
    QString GetObdobiRadku(const CAoPrijemSSPRadek& r) const override;
    // One confirmation from line `r` (5 mm a line) on, whatever its number; the line after it.
    int DrawPotvrzeni(CAoSestStrana& s, int r, int k,
                      const CAoPrijemSSPRadek& radek) const override;
};
