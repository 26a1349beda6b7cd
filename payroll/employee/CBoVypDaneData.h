#pragma once

#include "common/Datum.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CBoMzdyStroj;

// What the employee's annual income-tax computation sheet shows for one year: the name, the
// year, the pay-out date of the settlement, four lines that identify the taxpayer and 45 lines
// of amounts, each line ended by "\n". Built from the annual tax settlement of the open
// employee of the payroll engine; it computes no tax itself, it only picks, combines and
// formats the settlement's quantities and leaves empty the lines the year's rules do not use.
class CBoVypDaneData
{
public:
    static constexpr int kPocetRadkuCastek = 45;

    // An object filled later from a stored row: no engine.
    explicit CBoVypDaneData(qint32 reference = 0) : m_reference(reference) {}
    CBoVypDaneData(CBoMzdyStroj* stroj, qint32 reference) : m_stroj(stroj), m_reference(reference)
    {
    }
    CBoVypDaneData(const CBoVypDaneData&) = default;
    CBoVypDaneData& operator=(const CBoVypDaneData&) = default;
    virtual ~CBoVypDaneData() = default;

    bool HasStroj() const { return m_stroj != nullptr; }

    // Builds every text for the tax year. False when the employee has no own yearly record of
    // the year, or when the settlement month is not known (or `vynutit` is set) and the month
    // the engine presents holds no annual-settlement item 3013; the name and year stay set
    // then and everything else keeps its previous value. The settlement date is only set when
    // the year's record names its settlement month.
    bool FillRok(quint16 rok, bool vynutit);

    CBoMzdyStroj* m_stroj = nullptr;
    quint16 m_rok = 0;
    qint32 m_reference = 0;
    QString m_jmeno;
    QString m_rokText;
    COleDateTime m_datumZuctovani = InitDatumNull();
    QString m_poplatnik;
    QString m_castky;
};
