#pragma once

#include "common/CAoSestParam.h"
#include "common/UserPrompt.h"
#include "reports/CBoZdroj.h"

#include <QString>

class CAoPlatba;
class CBoSrazkaS;

// The source of the deductions overview, the collective payment orders and their control list
// (data code 7): every advance, deduction and payout of a processed month that is to be paid
// becomes a payment row of ZSEST_PLATBY_CR at once; when the run is saved the rows are
// numbered and grouped into collective orders. A bank transfer that cannot be paid (an invalid
// account or symbol) is told to the error sink with the employee's name; the source then
// removes the rows it wrote and takes no further part, so no incomplete orders are made.
class CBoZdrojSrazky : public CBoZdroj
{
public:
    static constexpr quint16 kKod = 7;

    // Empties the report user's payments. Without a sink the failure goes to the program's
    // error box.
    CBoZdrojSrazky(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                   ShowMessage chyby = {});
    ~CBoZdrojSrazky() override;

    bool ProcessMonth(qint32 argument, qint32 zalohy, qint32 cast1, qint32 cast2) override;
    bool IsActive() const override;
    // Numbers the rows and cuts the collective orders.
    void FlushData() override;

    void SetChyby(ShowMessage chyby) { m_chyby = std::move(chyby); }
    bool IsSelhal() const { return m_selhal; }
    // The most payments one collective order holds: line 1 of the list parameters, capped at
    // the form's capacity (line 2: 0 gives 10, 1 gives 17, 2 gives 40, others 10).
    static qint32 PrikazuNaFormular(const QString& parametry);
    qint32 GetPrikazuNaFormular() const { return m_prikazu; }
    // The amount above which an order is cut (line 3 of the list parameters; 0 no limit).
    qint32 GetLimitPrikazu() const { return m_limit; }

private:
    // Builds and writes the payment of one advance, deduction or payout; false when it
    // cannot be paid (the source has then failed).
    bool addSrazkaPlatba(const CBoSrazkaS& polozka, qint32 utvar);
    bool zapisPlatbu(CAoPlatba& platba, qint32 utvar);
    void selhat(const QString& zprava);

    CAoSestParam m_parametry;
    ShowMessage m_chyby;
    bool m_selhal = false;
    qint32 m_prikazu = 10;
    qint32 m_limit = 0;
};
