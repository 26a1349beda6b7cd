#pragma once

#include <QtGlobal>
#include <optional>
#include <span>

class CBoMzdaS;
class CBoNeprS;
class CBoSrazkaS;
class CDaoZulpasData;

// Writes the changed items of one stored month through the table operations: the wage and
// absence items of a relation (MZDA, NEPRIT), or the employee's own items (DAN) and
// deductions (SRAZKA). It is the writer that SaveMzdyRozdil hands the differences between an
// item list and its reference copy to; the caller holds the transaction scope, so that a
// failure leaves the month as it was.
class CDaoMzdyZapis
{
public:
    // The employee's own items of the month.
    CDaoMzdyZapis(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, quint16 mesic)
        : m_data(data), m_firma(firma), m_pracovnik(pracovnik), m_mesic(mesic)
    {
    }
    // The items of one relation's month.
    CDaoMzdyZapis(CDaoZulpasData& data, qint32 firma, qint32 pracovnik, quint16 mesic,
                  quint16 cisloPp)
        : m_data(data), m_firma(firma), m_pracovnik(pracovnik), m_mesic(mesic), m_cisloPp(cisloPp)
    {
    }

    // A wage item goes to MZDA with a relation, to DAN without one.
    void Insert(const CBoMzdaS& polozka);
    // Several wage items inserted at once, in their order.
    void Insert(std::span<const CBoMzdaS* const> polozky);
    void Update(const CBoMzdaS& polozka, const CBoMzdaS& puvodni);
    void Delete(const CBoMzdaS& puvodni);
    // Absence items belong to a relation.
    void Insert(const CBoNeprS& neprit);
    void Update(const CBoNeprS& neprit, const CBoNeprS& puvodni);
    void Delete(const CBoNeprS& puvodni);
    void Insert(const CBoSrazkaS& srazka);
    void Update(const CBoSrazkaS& srazka, const CBoSrazkaS& puvodni);
    void Delete(const CBoSrazkaS& puvodni);

private:
    quint16 cisloPomeru() const;

    CDaoZulpasData& m_data;
    qint32 m_firma;
    qint32 m_pracovnik;
    quint16 m_mesic;
    std::optional<quint16> m_cisloPp;
};
