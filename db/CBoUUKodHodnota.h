#pragma once

#include <QString>
#include <QtGlobal>
#include <map>

class CDaoZulpasData;

// One set of user-indicator values, of an employee (relation number 0) or of one of its
// relations in one month: the stored numbers and the display texts, both by the column's order
// number. Only the numbers are stored (table UZIV_DATA_PPOMER).
class CBoUUKodHodnota
{
public:
    CBoUUKodHodnota() = default;
    CBoUUKodHodnota(const CBoUUKodHodnota&) = default;
    CBoUUKodHodnota& operator=(const CBoUUKodHodnota&) = default;
    virtual ~CBoUUKodHodnota() = default;

    void ClearAll();
    // Replaces the numbers by the stored ones of the relation month; the texts stay empty.
    void Load(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic);
    // Writes what differs from the reference numbers: inserts the new ones, updates the
    // changed ones and deletes those that are gone; equal values are not written.
    void SaveChanges(CDaoZulpasData& data, const CBoUUKodHodnota& reference, qint32 firma,
                     qint32 pracovnik, quint16 cisloPp, quint16 mesic) const;

    std::map<quint8, qint32> cisla;
    std::map<quint8, QString> texty;
};

// The user-indicator values of one employee month: the employee's own set and one set per
// relation number.
class CAoUUMesData
{
public:
    CAoUUMesData() = default;
    CAoUUMesData(const CAoUUMesData&) = default;
    CAoUUMesData& operator=(const CAoUUMesData&) = default;
    virtual ~CAoUUMesData() = default;

    // Empties every set; the relation entries stay.
    void Clear();

    CBoUUKodHodnota pracovnik;
    std::map<quint16, CBoUUKodHodnota> pomery;
};
