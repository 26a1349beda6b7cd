#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyVyplListiny.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <optional>

// Which payout methods of an advance, deduction or payout item a payout document selects, by
// group: cash (method 0), address (1, 2, 4 and 6) and bank account (3 and 5).
struct CAoVolbaVyplaty
{
    bool hotove = true;
    bool adresa = true;
    bool banka = true;

    bool IsVybrano(quint8 zpusob) const;
    // Each option is set unless its line (1 cash, 2 address, 3 bank) of the list parameters is
    // exactly "0".
    static CAoVolbaVyplaty ZeVsechRadku(const CAoSestParam& param);
    // Cash unless line 1 is "0"; address and bank only when their lines are "1".
    static CAoVolbaVyplaty ZHotovosti(const CAoSestParam& param);
};

// The source of the pay slips (data code 8): every processed employee month's pay slip as
// numbered lines of ZSEST_VYPL_LISTKY; and of the receipt list of pay slips (data code 26):
// one marker row of list 33 per employee month whose amount to pay goes by a selected method.
class CBoZdrojVyplListky : public CBoZdroj
{
public:
    static constexpr quint16 kKodListky = 8;
    static constexpr quint16 kKodPotvrzeni = 26;
    static constexpr qint16 kListPotvrzeni = 33;

    // Empties the report user's rows that the kind writes and opens them.
    CBoZdrojVyplListky(CDBSestavy* sestavy, const CAoZdrojParam& param,
                       const CAoSestParam* definice);
    ~CBoZdrojVyplListky() override;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

    const CAoVolbaVyplaty& GetVolba() const { return m_volba; }

    // Whether a run admits the employee: `cast1` those whose month carries the payout flag,
    // `cast2` those whose month does not.
    static bool IsVyplataVBehu(CBoMzdyStroj& stroj, qint32 cast1, qint32 cast2);

private:
    CAoSestParam m_parametry;
    CAoVolbaVyplaty m_volba;
    // The pay-slip lines the source writes; none without a report data service.
    std::optional<CDBSestavyVyplListky> m_listky;
    // The amounts of its list the source writes; none without a report data service.
    std::optional<CDBSestavyVyplListiny> m_listiny;
};
