#pragma once

#include "common/CBoVector.h"
#include "reports/CBoUUZdrojeSestav.h"
#include "reports/CBoZdrojUzivSestavy.h"

// The source of the user-defined indicators (reports 41, per employee, and 42, per relation):
// the columns are evaluated as those of a user report, once at the end of each employee, and
// their values are kept in the payroll engine's indicator records of the processed month (the
// numbers of the number kinds and every column's text). A record the engine does not hold is
// not created. A cancelled or failed run leaves the stored indicator data as they were.
class CBoZdrojUU : public CBoZdrojUzivSestavy, public CBoZdrojUUSloupce
{
public:
    CBoZdrojUU(CDBSestavy* sestavy, const CAoZdrojParam& param,
               std::vector<CAoUSestSloupec> sloupce);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    const CBoVector<CAoUSestSloupec>& GetSloupce() const override { return m_vektor; }
    void SetDruhObdobi(quint8 druh) override { m_param.druh = druh; }

    // Registers the source for reports 41 and 42.
    static void Register(CBoZdrojeTovarna& tovarna);

protected:
    void WriteRadek(quint16 cisloPp, Radek& radek) override;

private:
    CBoVector<CAoUSestSloupec> m_vektor;
};
