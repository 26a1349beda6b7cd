/*
 * Writes an employee month's wage items, absences and deductions through the data-access object,
 * adding the firm, employee and month it holds to each call. Whether a relation number is set
 * decides where wage items go: with one they are written as that relation's Mzda rows, without one
 * as the month's Dan rows. Absences require the number, while deductions never use it.
 */
#include "db/CDaoMzdyZapis.h"

#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "db/CDaoZulpasData.h"

#include <stdexcept>

quint16 CDaoMzdyZapis::cisloPomeru() const
{
    // Tests presence, not value: a relation numbered 0 would pass.
    if (!m_cisloPp)
        throw std::logic_error("absence items are written for a relation");
    return *m_cisloPp;
}

void CDaoMzdyZapis::Insert(const CBoMzdaS& polozka)
{
    if (m_cisloPp)
        m_data.InsertMzda(m_firma, m_pracovnik, m_mesic, *m_cisloPp, polozka);
    else
        m_data.InsertDan(m_firma, m_pracovnik, m_mesic, polozka);
}

void CDaoMzdyZapis::Insert(std::span<const CBoMzdaS* const> polozky)
{
    // The whole span goes down in one call, an empty one too.
    if (m_cisloPp)
        m_data.InsertMzdy(m_firma, m_pracovnik, m_mesic, *m_cisloPp, polozky);
    else
        m_data.InsertDane(m_firma, m_pracovnik, m_mesic, polozky);
}

// The previous state is ignored, so the data object gets only the new item.
void CDaoMzdyZapis::Update(const CBoMzdaS& polozka, const CBoMzdaS&)
{
    if (m_cisloPp)
        m_data.UpdateMzda(m_firma, m_pracovnik, m_mesic, *m_cisloPp, polozka);
    else
        m_data.UpdateDan(m_firma, m_pracovnik, m_mesic, polozka);
}

void CDaoMzdyZapis::Delete(const CBoMzdaS& puvodni)
{
    if (m_cisloPp)
        m_data.DeleteMzda(m_firma, m_pracovnik, m_mesic, *m_cisloPp, puvodni);
    else
        m_data.DeleteDan(m_firma, m_pracovnik, m_mesic, puvodni);
}

void CDaoMzdyZapis::Insert(const CBoNeprS& neprit)
{
    // The number is evaluated before the call, so without a relation the exception comes before
    // anything is written.
    m_data.InsertNeprit(m_firma, m_pracovnik, m_mesic, cisloPomeru(), neprit);
}

void CDaoMzdyZapis::Update(const CBoNeprS& neprit, const CBoNeprS&)
{
    m_data.UpdateNeprit(m_firma, m_pracovnik, m_mesic, cisloPomeru(), neprit);
}

void CDaoMzdyZapis::Delete(const CBoNeprS& puvodni)
{
    m_data.DeleteNeprit(m_firma, m_pracovnik, m_mesic, cisloPomeru(), puvodni);
}

void CDaoMzdyZapis::Insert(const CBoSrazkaS& srazka)
{
    m_data.InsertSrazka(m_firma, m_pracovnik, m_mesic, srazka);
}

void CDaoMzdyZapis::Update(const CBoSrazkaS& srazka, const CBoSrazkaS&)
{
    m_data.UpdateSrazka(m_firma, m_pracovnik, m_mesic, srazka);
}

void CDaoMzdyZapis::Delete(const CBoSrazkaS& puvodni)
{
    m_data.DeleteSrazka(m_firma, m_pracovnik, m_mesic, puvodni);
}
