#pragma once

#include "db/recordsets/CAoMlPracovnikRadek.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyMzdList.h"

#include <optional>

class CAoSestParam;

// The source of the personal blocks of the annual payroll record sheet (data code 0): one row
// per employee of the run with his numbers, names, birth data, addresses, documents, pension
// dates, education, citizenship and residence for the year of the report period, written as the
// employee begins; the previous run's rows go when the source opens.
class CBoZdrojPrac : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 0;

    // Empties the report user's personal blocks.
    CBoZdrojPrac(CDBSestavy* sestavy, const CAoZdrojParam& param,
                 const CAoSestParam* definice = nullptr);

    // Writes the employee's block: a row the database refuses is shown and the run goes on.
    void BeginPracovnik(qint32 argument) override;

    // The block of the engine's open employee for the year.
    CAoMlPracovnikRadek NaplnRadek(quint16 rok) const;

private:
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyMzdList> m_uloziste;
};
