#pragma once

#include <QtGlobal>

// The export flags a print job carries as its user data: the first flag marks an export to PDF;
// the meaning of the others belongs to the export side. All four are 0 until set.
class CAoExpInfo
{
public:
    CAoExpInfo() = default;
    CAoExpInfo(const CAoExpInfo&) = default;
    CAoExpInfo& operator=(const CAoExpInfo&) = default;
    virtual ~CAoExpInfo() = default;

    quint8 m_flag1 = 0;
    quint8 m_flag2 = 0;
    quint8 m_flag3 = 0;
    qint32 m_hodnota = 0;
};
