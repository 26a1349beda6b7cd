#pragma once

#include "db/recordsets/CAoMlPracovnikRadek.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyMzdList.h"

#include <optional>
#include <vector>

class CAoSestParam;

// The source of the personal blocks of the annual payroll record sheet (data code 0): one row
// per employee of the run with his numbers, names, birth data, addresses, documents, pension
// dates, education, citizenship and residence for the year of the report period. The rows go
// in when the run is saved, in one transaction, in place of the previous run's.
class CBoZdrojPrac : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 0;

    // Empties the report user's personal blocks.
    CBoZdrojPrac(CDBSestavy* sestavy, const CAoZdrojParam& param,
                 const CAoSestParam* definice = nullptr);

    void BeginPracovnik(qint32 argument) override;
    void FlushData() override;

    // The block of the engine's open employee for the year.
    CAoMlPracovnikRadek NaplnRadek(quint16 rok) const;

private:
    std::vector<CAoMlPracovnikRadek> m_radky;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyMzdList> m_uloziste;
};
