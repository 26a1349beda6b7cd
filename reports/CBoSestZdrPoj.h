#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CDBSestavy;
class CDaoZulpasData;
struct CAoTiskInfo;
struct CAoZdravRadek;

// The insurer as the health-insurer reports name it in their page titles: its id, code, short
// name and seat joined by "-", each missing one as "KOD", "ZKR" or "MISTO".
QString FormatTitulekZP(CDaoZulpasData& data, qint32 firma, qint32 pojistovna);

// The monthly health-insurance reports of the older layout, from the rows the health-insurance
// overview source wrote: kind 3 the list of the employees insured with each insurer, 44 to a
// page, with the insurer's totals at the foot of its last page; each page's title is its
// insurer. The overview of premium payment (kind 4) is not drawn yet: it prints the framework's
// notice that the report cannot be shown.
class CBoSestZdrPoj : public CBoSestava
{
public:
    static constexpr int kDruhSeznam = 3;
    static constexpr int kDruhPrehled = 4;
    static constexpr int kRadkuStrany = 44;

    CBoSestZdrPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The letter of a category of persons for whom the state pays the premium; empty for an
    // unknown code.
    static QString FormatKodStatu(int kod);

    const std::vector<qint32>& GetPojistovny() const { return m_pojistovny; }
    // The frame, headings and legend drawn under every page of the list.
    const CAoSestStrana& GetSablona() const { return m_sablona; }

private:
    void BuildSablona();
    int BuildSeznam();
    void DrawRadek(CAoSestStrana& s, int y, const CAoZdravRadek& r) const;

    CDBSestavy* m_sestavy;
    CAoSestStrana m_sablona;
    std::vector<qint32> m_pojistovny;
};
