#pragma once

#include "db/CiselnikRows.h"
#include "payroll/base/CAoTTarifStup.h"

#include <QtGlobal>
#include <vector>

// One salary tariff table of one increase level: its grades (grade n at position n - 1), the
// table type and the monthly and hourly minimum. Amounts are whole crowns.
class CAoTTarifInfo
{
public:
    explicit CAoTTarifInfo(qint32 typ = 0) : m_typ(typ) {}
    CAoTTarifInfo(qint32 typ, const CDaoTarifHodnoty& hodnoty);
    CAoTTarifInfo(const CAoTTarifInfo&) = default;
    CAoTTarifInfo& operator=(const CAoTTarifInfo&) = default;
    virtual ~CAoTTarifInfo() = default;

    // Replaces every value; the grades kept are 1 to the highest grade with a non-zero amount.
    void Set(qint32 typ, const CDaoTarifHodnoty& hodnoty);

    qint32 GetTyp() const { return m_typ; }
    qint32 GetMinimMes() const { return m_minimMes; }
    qint32 GetMinimHod() const { return m_minimHod; }
    int GetPocetStupnu() const { return int(m_stupne.size()); }

    // 0 for grade 0 and for a grade above the held ones.
    qint32 GetStupen(int stupen) const;
    quint8 GetPraxe(int stupen) const;
    // The amount of the highest grade; 0 without grades.
    qint32 GetNejvyssi() const;
    // The increase of a level given as level x 100: the level in per cent of the highest
    // grade, rounded up to whole tens of crowns; 0 unless 0 < level x 100 < 10000.
    qint32 GetZvyseni(quint16 uroven100) const;
    qint32 GetStupenSeZvysenim(int stupen, quint8 uroven) const;
    // The grade for the years of practice: the first grade whose threshold is above the years
    // or 0; 1 at a grade without amount or when no grade qualifies.
    int GetStupenProPraxi(qint8 roky) const;
    // The amount of that grade with the increase of the level; 0 when no grade qualifies.
    qint32 GetTarifProPraxi(qint8 roky, quint8 uroven) const;

private:
    // The qualifying grade, 0 when there is none.
    int stupenProPraxi(qint8 roky) const;

    std::vector<CAoTTarifStup> m_stupne;
    qint32 m_typ = 0;
    qint32 m_minimMes = 0;
    qint32 m_minimHod = 0;
};
