#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoZdrojVyplListky.h"
#include "reports/stores/CDBSestavyVyplListiny.h"

#include <optional>

// The source of the payout list (data code 12): the month's amounts to pay (items 5097, 5098
// and 5099, list 16) and extraordinary advances (list 21) paid by a selected method, in whole
// crowns; in data code 25 it only empties the rows of list 32.
class CBoZdrojVyplListina : public CBoZdroj
{
public:
    static constexpr quint16 kKodListina = 12;
    static constexpr quint16 kKodPrazdna = 25;
    static constexpr qint16 kListVyplaty = 16;
    static constexpr qint16 kListMimoradne = 21;

    CBoZdrojVyplListina(CDBSestavy* sestavy, const CAoZdrojParam& param,
                        const CAoSestParam* definice);
    ~CBoZdrojVyplListina() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    // Whether the list takes a payout item by the options: 5098 whenever cash is chosen, 5097
    // and 5099 by their method.
    static bool IsVyplataVybrana(const CAoVolbaVyplaty& volba, quint16 kod, quint8 zpusob);

private:
    CAoSestParam m_parametry;
    CAoVolbaVyplaty m_volba;
    // The amounts of its list the source writes; none without a report data service.
    std::optional<CDBSestavyVyplListiny> m_listiny;
};
