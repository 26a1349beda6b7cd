#pragma once

#include "db/recordsets/CAoDpzvVety.h"
#include "reports/CBoSestDpzVd2.h"

#include <QtGlobal>

// The employer's request to the tax office for the tax bonuses paid beyond the advance tax
// withheld ("ŽÁDOST"): one page per tax office and settlement group of the report's first
// month. The twins differ in their texts and in the pair of amounts they read: the annual
// top-ups of the bonus (kind 73) or the monthly bonuses (kind 72).
class CBoSestZadostBonus : public CBoSestDpzVd2
{
public:
    CBoSestZadostBonus(int druh, CDBSestavy* sestavy, const CAoSestParam& param, bool rocni);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    void DrawFormular(CAoSestStrana& page) const;
    void DrawRamec(CAoSestStrana& page) const;
    void FillStrana(CAoSestStrana& page, qint32 urad, const CAoZadostBonusMR& radek) const;

    // Rows 1 to 3 of the form: the bonus paid, the part covered by the advance tax and the
    // part paid from the employer's own funds, none below 0.
    struct Radky
    {
        qint64 vyplaceno = 0;
        qint64 zeZaloh = 0;
        qint64 zVlastnich = 0;
    };
    static Radky SpocitatRadky(qint64 bonus, qint64 zalohy);

private:
    bool m_rocni;
};

// The request for the top-ups of the tax bonus of the annual reckoning (kind 73).
class CBoSestZadostBonusR : public CBoSestZadostBonus
{
public:
    static constexpr int kDruh = 73;
    CBoSestZadostBonusR(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestZadostBonus(druh, sestavy, param, true)
    {
    }
};

// The request for the monthly tax bonuses (kind 72).
class CBoSestZadostBonusM : public CBoSestZadostBonus
{
public:
    static constexpr int kDruh = 72;
    CBoSestZadostBonusM(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestZadostBonus(druh, sestavy, param, false)
    {
    }
};
