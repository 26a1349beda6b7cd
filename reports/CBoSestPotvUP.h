#pragma once

#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "reports/CBoSestPotvrzObdobi.h"

// The employer's confirmation for the labour office for the assessment of a claim to
// unemployment support (report kind 95): one page per employee and relation, a fixed form with
// check boxes crossed by the data and fields filled from the rows its source wrote.
class CBoSestPotvUP : public CBoSestPotvrzObdobi
{
public:
    static constexpr quint16 kKodData = 95;

    CBoSestPotvUP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPotvrzeni(CAoSestStrana& s, const CAoPotvrzHlav& h, const CAoP313Vedl& w);

protected:
    void BuildStrana(CAoSestStrana& strana) override;

private:
    int nadpis() const;
};
