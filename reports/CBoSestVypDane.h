#pragma once

#include "common/CAoSestParam.h"
#include "db/recordsets/ZsestVypDane.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QStringList>
#include <vector>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The employee's annual income-tax computation sheet (report kind 15, the ministry's form "VÝPOČET
// DANĚ"): one page per employee, in the form version of the sheet's tax year. Made by the report
// screen it prints the computations a run wrote, in the order of the employees' names; made for
// one computation (the annual settlement form) it prints that one page alone. The form is a
// background built once; the values of a page are drawn over it.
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
    const CAoSestStrana& GetPozadi() const { return m_pozadi; }
    const CAoSestStrana& GetHodnoty() const { return m_hodnoty; }
    // The row of sheet page n (from 1): the computation's, or the run's stored row.
    CAoVypDaneRadek GetRadek(int strana) const;

    // The background of the form version of the tax year.
    void BuildPozadi(quint16 rok);
    // The form versions: up to 2003, 2004, 2005 (texts, rules and boxes each), 2006 to 2008 and
    // from 2009; and the values of sheet page n (from 1) in each.
    void DrawTexty2003();
    void DrawCary2003();
    void DrawRamecky2003();
    void DrawTexty2004();
    void DrawCary2004();
    void DrawRamecky2004();
    void DrawTexty2005();
    void DrawCary2005();
    void DrawRamecky2005();
    void DrawPozadi2006();
    void DrawPozadi2009();
    void FillStrana2003(int strana);
    void FillStrana2004(int strana);
    void FillStrana2005(int strana);
    void FillStrana2006(int strana);
    void FillStrana2009(int strana);
    // The values of sheet page n in the version of the sheet's tax year.
    void FillStrana(int strana);

    // The rows of the table of the forms from 2006: minus the sum of the first n heights, and
    // the sum of the heights of rows a to b - 1.
    static int GetRadekY(const std::vector<int>& vysky, int n);
    static int GetVyskaRadku(const std::vector<int>& vysky, int a, int b);

private:
    // The values of the forms up to 2005 at the positions of the version of `verze`.
    void FillStaraStrana(int strana, quint16 verze);
    // The values common to all versions; the row of the page.
    CAoVypDaneRadek ZacitHodnoty(int strana);
    void DrawPozadiNove(bool vzor14);
    void FillNovaStrana(int strana, int xRoku, int yRoku);

    CDBSestavy* m_sestavy = nullptr;
    quint16 m_rok = 0;
    CAoSestStrana m_hodnoty;
    CAoSestStrana m_pozadi;
    std::vector<qint32> m_pracovnici;
    CBoVypDaneData m_data;
};

// Registers the run's settlement sheet with the report factory.
void RegisterSestavaVypDane(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
