#pragma once

#include "db/recordsets/CAoPotvrzHlav.h"
#include "db/recordsets/CAoPotvrzRadek.h"
#include "reports/CBoSestPotvrzObdobi.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

class CAoSestStrana;
class CDBSestavy;

// The employer's certificate for the health insurers (report kind 78): a sheet per employee and
// pair of insurers with the bases and the premiums the employee paid.
class CBoSestPotvrzZP : public CBoSestPotvrzObdobi
{
public:
    static constexpr quint16 kKodData = 78;

    CBoSestPotvrzZP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawList(CAoSestStrana& s, const CAoPotvrzHlav& h, const CAoPotvrzZPRadek& r) const;

protected:
    void BuildStrana(CAoSestStrana& strana) override;
};

// The certificate of the assessment bases of sickness and pension insurance (report kind 77):
// two certificates a page, the base capped at the year's maximum assessment base.
class CBoSestPotvrzSP : public CBoSestPotvrzObdobi
{
public:
    static constexpr quint16 kKodData = 77;

    CBoSestPotvrzSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPotvrzeni(CAoSestStrana& s, QPoint o, const CAoPotvrzHlav& h,
                       const CAoPotvrzSPRadek& r) const;
    // The base printed for the year: at most its maximum assessment base (none before 2008).
    static qint64 GetZakladRoku(qint64 zaklad, int rok);

protected:
    void BuildStrana(CAoSestStrana& strana) override;
};
