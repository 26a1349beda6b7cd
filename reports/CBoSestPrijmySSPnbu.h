#pragma once

#include "db/recordsets/CAoPrijemSSPRadek.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The income confirmation with a yearly income table (report kind 47): an employee in each
// half page (option 2: a page each; more than ten table lines take both halves), with the
// firm's header, the employee, a line per year and the signature.
class CBoSestPrijmySSPnbu : public CBoSestava
{
public:
    CBoSestPrijmySSPnbu(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The table lines of a row: the country pairs of its first text, at least one.
    static int GetPocetRadku(const CAoPrijemSSPRadek& r);

private:
    struct Polovina
    {
        int r = 0;
        bool prazdna = true;
    };
    // A table line into its half; the half's first line brings the employee's header (and, in
    // the lower half, the upper employee's signature and the separator).
    void drawRadek(CAoSestStrana& s, const CAoPrijemSSPRadek& radek, Polovina& polovina,
                   bool dolni) const;

    CDBSestavy* m_sestavy = nullptr;
    std::vector<CAoPrijemSSPRadek> m_radky;
    int m_polovin = 2;
};
