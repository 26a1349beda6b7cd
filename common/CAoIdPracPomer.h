#pragma once

#include <QtGlobal>

class CAoDatabaseCache;

// The key of one row of the employee list: the employee id (negated on the employee's further
// rows), the employment relation (0 for the whole employee), the row kind (1 for rows of the
// employee selection, 0 when not given) and the row's sequence within the employee.
class CAoIdPracPomer
{
public:
    CAoIdPracPomer() = default;
    CAoIdPracPomer(qint32 pracId, quint16 pomer, quint16 druh = 0, quint8 poradi = 0)
        : m_lPracId(pracId), m_wPomer(pomer), m_wDruh(druh), m_bPoradi(poradi)
    {
    }
    virtual ~CAoIdPracPomer() = default;
    CAoIdPracPomer(const CAoIdPracPomer&) = default;
    CAoIdPracPomer& operator=(const CAoIdPracPomer&) = default;

    qint32 GetPracId() const { return m_lPracId; }
    quint16 GetPomer() const { return m_wPomer; }
    quint16 GetDruh() const { return m_wDruh; }
    quint8 GetPoradi() const { return m_bPoradi; }

    // Employee id, relation and row kind decide; the sequence is not compared.
    bool operator==(const CAoIdPracPomer& other) const;
    bool operator<(const CAoIdPracPomer& other) const;
    bool operator>(const CAoIdPracPomer& other) const { return other < *this; }

    // The same employee (either sign of the id), and the same relation or one of them 0.
    bool MatchPomer(const CAoIdPracPomer& other) const;
    // As MatchPomer, and the same row kind or one of them 0.
    bool MatchPomerDruh(const CAoIdPracPomer& other) const;

    qint32 m_lPracId = 0;
    quint16 m_wPomer = 0;
    quint16 m_wDruh = 0;
    quint8 m_bPoradi = 0;
};

// A row key with the row it names in the employee-list cache (none when not given).
class CAoIdPracPomerSort : public CAoIdPracPomer
{
public:
    CAoIdPracPomerSort() = default;
    explicit CAoIdPracPomerSort(qint32 pracId) : CAoIdPracPomer(pracId, 0) {}
    CAoIdPracPomerSort(qint32 pracId, quint16 pomer, quint16 druh, quint8 poradi,
                       CAoDatabaseCache* radek)
        : CAoIdPracPomer(pracId, pomer, druh, poradi), m_pRadek(radek)
    {
    }
    CAoIdPracPomerSort(const CAoIdPracPomer& klic, CAoDatabaseCache* radek)
        : CAoIdPracPomer(klic), m_pRadek(radek)
    {
    }
    ~CAoIdPracPomerSort() override = default;
    CAoIdPracPomerSort(const CAoIdPracPomerSort&) = default;
    CAoIdPracPomerSort& operator=(const CAoIdPracPomerSort&) = default;

    CAoDatabaseCache* GetRadek() const { return m_pRadek; }
    void SetRadek(CAoDatabaseCache* radek) { m_pRadek = radek; }

private:
    // Not owned: the row lives in the cache's map, whose elements keep their address.
    CAoDatabaseCache* m_pRadek = nullptr;
};
