#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The employer's annual settlement of tax withheld at the special rate ("VYÚČTOVÁNÍ DANĚ
// vybírané srážkou podle zvláštní sazby daně", form "25 5466 MFin 5466 - vzor č. 12", report
// kind 70): four sheets per tax office and settlement group of the report year: the payer, the
// monthly withholdings and payments of section II over two sheets, and the balance of section
// III with the signature.
class CBoSestDpzVS2VetaO : public CBoSestDpzVd2
{
public:
    static constexpr int kDruh = 70;
    // The settlement parameter text's line of the amount paid in month 1; month m's is two
    // lines further each month, the 13th replaces the total.
    static constexpr int kRadekOdvedeno = 12;

    CBoSestDpzVS2VetaO(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void DrawList1(CAoSestStrana& page) const;
    void DrawList1Data(CAoSestStrana& page, qint32 urad) const;
    void DrawList2(CAoSestStrana& page) const;
    void DrawList3(CAoSestStrana& page) const;
    void DrawList4(CAoSestStrana& page) const;
    void FillList2(CAoSestStrana& page, const std::vector<CAoDpzvS2VetaO>& mesice) const;
    void FillList3(CAoSestStrana& page, const std::vector<CAoDpzvS2VetaO>& mesice) const;
    void FillList4(CAoSestStrana& page, const std::vector<CAoDpzvS2VetaO>& mesice) const;

    // Replacements of column 9 read as whole numbers; none for an empty or refused line.
    std::array<std::optional<qint64>, 13> m_strOdvedenoKc;

private:
    qint64 odvedeno(const CAoDpzvS2VetaO& r) const;
    qint64 odvedenoCelkem(const std::vector<CAoDpzvS2VetaO>& mesice) const;
    QStringList m_odmitnute;
};
