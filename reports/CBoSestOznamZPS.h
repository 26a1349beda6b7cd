#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"

#include <QString>

class CAoSestStrana;
class CAoStavZpsSum;
class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The employer's yearly notice to the labour office of meeting the mandatory share of
// employees with disabilities (report kind 31): one portrait page with the fixed form, the
// employer and, when the firm has the quota totals of the year of the report's last month,
// the average number of employees, the share, its fulfilment and the levy.
class CBoSestOznamZPS : public CBoSestava
{
public:
    CBoSestOznamZPS(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The page's elements for the year's totals (null: the form without figures).
    void FillStrana(CAoSestStrana& s, const CAoStavZpsSum* kvota) const;
    // The figures as the notice prints them: hundredths of a person with two decimals, the
    // share in per cent, the levy in whole crowns half away from zero.
    static QString FormatOsoby(qint64 setiny);
    static QString FormatProcento(double procento);
    static QString FormatOdvod(qint64 halere);

private:
    void DrawFormular(CAoSestStrana& s) const;

    CDBSestavy* m_sestavy;
    QString m_datumTisku;
};

void RegisterSestavaOznamZPS(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
