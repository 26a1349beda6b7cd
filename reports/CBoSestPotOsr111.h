#pragma once

#include "db/recordsets/CAoPotOsr111Mesic.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <array>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The employer's answer to a court's inquiry about an employee's earnings for maintenance
// (report kind 102): the second page of the court's form, one page per employee, with the last
// six months of the rows its source wrote.
class CBoSestPotOsr111 : public CBoSestava
{
public:
    static constexpr quint16 kKodData = 68;
    // At most this many months are shown, the latest ones.
    static constexpr int kMesicu = 6;

    CBoSestPotOsr111(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The fixed part of the form and the employee's data over it.
    void DrawFormular(CAoSestStrana& s) const;
    void DrawData(CAoSestStrana& s, const CAoPotvrzHlav& hlava,
                  const std::vector<CAoPotOsr111Mesic>& mesice) const;

    // The average net wage of the shown months, rounded half away from zero (0 without any).
    static qint32 GetPrumer(const std::vector<CAoPotOsr111Mesic>& mesice);
    // Row 17: the sums over all months read, over those of the year before `rok` and of `rok`.
    static std::array<qint64, 3> GetDelsiNezMesic(const std::vector<CAoPotOsr111Mesic>& mesice,
                                                  int rok);

    const QString& GetVolnyText(int i) const { return m_texty.at(static_cast<size_t>(i)); }

private:
    void BuildStrana(CAoSestStrana& strana) const;
    void DrawRadek(CAoSestStrana& s, int horni, int vyska, int radek) const;

    CDBSestavy* m_sestavy = nullptr;
    std::array<QString, 6> m_texty;
};
