#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The lists of insured employees with the social-insurance premium discount (report kind 94):
// per office one list of the employees with entitlement and one of those without, each from a
// new page, with the list's totals on its last page.
class CBoSestSlevaSP : public CBoSestava
{
public:
    static constexpr int kRadkuNaStranu = 46;

    // One page of a list: its first row within the list, its row count, its number within the
    // list (from 1) and the list's page count.
    struct StranaSeznamu
    {
        int prvniRadek = 0;
        int radku = 0;
        int cislo = 0;
        int stran = 0;
    };

    CBoSestSlevaSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // The pages of a list of `radku` rows of type 1 (with entitlement) or 2 (without): 46 rows
    // a page, and the last page leaves room for the totals (43 rows for type 1, 45 for type 2).
    static std::vector<StranaSeznamu> RozdelitStrany(int radku, int typ);
    // The note code of a row's note flags; empty when no flag is set.
    static QString KodPoznamky(qint32 poznamky);

    void FillStrana(CAoSestStrana& strana);
    const std::vector<qint32>& GetSpravy() const { return m_spravy; }

private:
    void AddStranySpravy(qint32 sprava, int typ);
    void DrawSeznam(CAoSestStrana& strana, QPoint origin);

    CDBSestavy* m_sestavy;
    std::vector<qint32> m_spravy;
};

// The list of the extraordinary premium discount (report kind 98): the same list over the rows
// its own data source wrote.
class CBoSestMSlevaSP : public CBoSestSlevaSP
{
public:
    using CBoSestSlevaSP::CBoSestSlevaSP;
};
