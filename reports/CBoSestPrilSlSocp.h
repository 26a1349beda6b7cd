#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"
#include "reports/FormDrawing.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The attachment to the premium overview of August 2009 on the extraordinary premium discount
// of January to July 2009 (report kinds 96 and 97): one page per office. Kind 96 prints the
// whole form with its values on plain paper, kind 97 only the values, at the same positions,
// for the pre-printed form. Periods outside August to December 2009 print empty pages.
class CBoSestPrilSlSocp : public CBoSestava
{
public:
    static constexpr int kDruhFormular = 96;
    static constexpr int kDruhHodnoty = 97;
    // The field rectangles: count and amount of January to July and of the total, then place,
    // date, variable symbol, stamp and signature.
    static constexpr int kPoleMisto = 16;
    static constexpr int kPoleDatum = 17;
    static constexpr int kPoleVarSymbol = 18;
    static constexpr int kPoleRazitko = 19;
    static constexpr int kPocetPoli = 20;

    CBoSestPrilSlSocp(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void FillStrana(CAoSestStrana& strana);
    // The fixed content, when the period is of the edition; whether it was drawn.
    bool DrawFormular(const CAoObdobi& obdobi, CAoSestStrana& strana, int x0, int y0);
    void DrawHodnoty(const CAoObdobi& obdobi, CAoSestStrana& strana, int x0, int y0);

    const std::vector<qint32>& GetSpravy() const { return m_spravy; }
    const SestRect& GetPole(int index) const { return m_pole.at(static_cast<std::size_t>(index)); }

private:
    static bool JeVydani(const CAoObdobi& obdobi);
    void InitPole();
    void DrawFormular2009(CAoSestStrana& strana, int x0, int y0);
    void DrawHodnoty2009(CAoSestStrana& strana);

    CDBSestavy* m_sestavy;
    std::array<SestRect, kPocetPoli> m_pole{};
    int m_vyskaPole = 60;
    QString m_datumVyplneni;
    bool m_vsechnySpravy = false;
    std::vector<qint32> m_spravy;
};
