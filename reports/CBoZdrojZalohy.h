#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoZdrojVyplListky.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

#include <optional>

class CBoSrazkaS;

// The source of the advances list (data code 16, list 20): one row per regular advance of the
// employee month paid by a selected method, in whole crowns, with the month's advance payout
// date.
class CBoZdrojZalohy : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 16;
    static constexpr qint16 kList = 20;

    CBoZdrojZalohy(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);
    ~CBoZdrojZalohy() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // The crowns of an advance in the list: its amount, or its entered amount while the
    // processed month has no valid advance payout date; halves away from zero.
    static qint32 CastkaZalohy(const CBoSrazkaS& zaloha, bool datumPlatne);

private:
    CAoSestParam m_parametry;
    CAoVolbaVyplaty m_volba;
    // The amounts of its list the source writes; none without a report data service.
    std::optional<CDBSestavyVyplListiny> m_listiny;
};
