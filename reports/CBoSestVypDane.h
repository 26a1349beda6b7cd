#pragma once

#include "common/CAoSestParam.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QStringList>

struct CAoTiskInfo;

// The employee's annual income-tax computation sheet (report kind 15): one page with the
// taxpayer, the year and the lines of the annual settlement, drawn from data prepared before
// the report is made.
class CBoSestVypDane : public CBoSestava
{
public:
    static constexpr int kDruh = 15;

    CBoSestVypDane(int druh, const CAoSestParam& param, const CBoVypDaneData& data);

    int BuildPages() override { return 1; }
    void DrawPage(CAoTiskInfo& info) override;

    const CBoVypDaneData& GetData() const { return m_data; }
    // The sheet's title for the year.
    QString GetTitulek() const;
    // The printed lines: the label and the amount as the data give it.
    static const QStringList& GetPopisky();

private:
    CBoVypDaneData m_data;
};
