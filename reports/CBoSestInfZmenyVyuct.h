#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The information on changes (report kinds 17, the pay-out of the settlement, and 37, bulk
// processing): the change messages the program recorded for the report kind, 32 lines a page
// under a column header, in the order of the employees' names.
class CBoSestInfZmenyVyuct : public CBoSestava
{
public:
    static constexpr int kRadkuNaStranu = 32;

    CBoSestInfZmenyVyuct(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    const CAoSestStrana& GetHlavickaSloupcu() const { return m_hlavickaSloupcu; }

private:
    CDBSestavy* m_sestavy;
    CAoSestStrana m_hlavickaSloupcu;
};

// Registers the information on changes with the report factory.
void RegisterSestavaInfZmenyVyuct(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
