#pragma once

#include "common/CAoSestParam.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/CBoSestava.h"
#include "reports/stores/CAoVypDaneRadek.h"

#include <QString>
#include <QStringList>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The employee's annual income-tax computation sheet (report kind 15): one page per employee,
// with the taxpayer, the year and the lines of the annual settlement. Made by the report screen
// it prints the computations a run wrote, in the order of the employees' names; made for one
// computation (the annual settlement form) it prints that one page alone.
class CBoSestVypDane : public CBoSestava
{
public:
    static constexpr int kDruh = 15;

    // The sheet of a run's computations: the tax year is the one before the report's period.
    CBoSestVypDane(int druh, CDBSestavy* sestavy, const CAoSestParam& param);
    // The sheet of one computation.
    CBoSestVypDane(int druh, const CAoSestParam& param, const CBoVypDaneData& data);

    int PreparePages(int firstPage) override;
    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    const CBoVypDaneData& GetData() const { return m_data; }
    quint16 GetRok() const { return m_rok; }
    const std::vector<qint32>& GetPracovnici() const { return m_pracovnici; }
    // The row of sheet page n (from 1): the computation's, or the run's stored row.
    CAoVypDaneRadek GetRadek(int strana) const;
    // The sheet's title for a year text.
    static QString GetTitulek(const QString& rok);
    // The printed lines: the label and the amount as the data give it.
    static const QStringList& GetPopisky();

private:
    CDBSestavy* m_sestavy = nullptr;
    quint16 m_rok = 0;
    std::vector<qint32> m_pracovnici;
    CBoVypDaneData m_data;
};

// Registers the run's settlement sheet with the report factory.
void RegisterSestavaVypDane(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
