#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The employee list of the premium overview for health insurers from 2009, from the rows the
// premium-overview source wrote: for every insurer part 1 (activities insured with
// participation) and part 2 (without), each on its own sheets of 45 employees with the part's
// totals at the foot of its last sheet. Only the keys of a sheet are kept; its rows are read
// again whenever it is drawn.
class CBoSestPrehlZdrPoj09 : public CBoSestava
{
public:
    static constexpr int kDruh = 100;
    static constexpr int kRadkuStrany = 45;

    CBoSestPrehlZdrPoj09(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    static QString FormatKodStatu(int kod);
    const std::vector<qint32>& GetPojistovny() const { return m_pojistovny; }

    // Appends every element of the sheet from its keys; the origin is that of the drawn page.
    void DrawStrana(CAoSestStrana& s, int x0, int y0) const;

private:
    void AddStranyCasti(qint32 pojistovna, int cast);

    CDBSestavy* m_sestavy;
    std::vector<qint32> m_pojistovny;
};
