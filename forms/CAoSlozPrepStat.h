#pragma once

#include <QtGlobal>

// The value that a statistics setting writes into a group word of a wage-component definition:
// the catalogue's built-in word for the code. One object lives for one run of the walk.
class CAoSlozPrepStat
{
public:
    CAoSlozPrepStat() = default;
    CAoSlozPrepStat(const CAoSlozPrepStat&) = default;
    CAoSlozPrepStat& operator=(const CAoSlozPrepStat&) = default;
    virtual ~CAoSlozPrepStat() = default;

    virtual quint32 GetHodnota(quint16 kod) const = 0;
};

// The school statistics PAM-ID (column infstatist).
class CAoSlozPrepPAMID : public CAoSlozPrepStat
{
public:
    quint32 GetHodnota(quint16 kod) const override;
};

// The quarterly report P 1-04 of the schools (column infstat104).
class CAoSlozPrepP104 : public CAoSlozPrepStat
{
public:
    quint32 GetHodnota(quint16 kod) const override;
};

// The survey of salaries ISP (column infstatist).
class CAoSlozPrepISP : public CAoSlozPrepStat
{
public:
    quint32 GetHodnota(quint16 kod) const override;
};

// The surveys of average earnings ISPV and of the budget sphere ISROPO, which share their
// groups (column infstatist).
class CAoSlozPrepROPO : public CAoSlozPrepStat
{
public:
    quint32 GetHodnota(quint16 kod) const override;
};
