#pragma once

#include "db/recordsets/ZsestVypDane.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyVypDane.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CAoSestParam;

// The annual tax computations of the settlement sheets (data code 11): per employee the
// settlement of the tax year before the period in use as finished texts, one row each,
// written in the run's finishing step in place of the previous run's rows of the firm and
// report user, each row on its own (one the database refuses is shown, the others written),
// with every text whole.
class CBoZdrojVypocetDane : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 11;

    CBoZdrojVypocetDane(CDBSestavy* sestavy, const CAoZdrojParam& param,
                        const CAoSestParam* definice);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void FlushData() override;

    // The annual-settlement item is demanded of every employee (the first parameter line is
    // 0 or empty), else only where the year's row names no month of settlement.
    bool IsVynutitPolozku() const { return m_vynutit; }
    const std::vector<CAoVypDaneRadek>& GetRadky() const { return m_radky; }

private:
    bool m_vynutit = true;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyVypDane> m_uloziste;
    std::vector<CAoVypDaneRadek> m_radky;
};
