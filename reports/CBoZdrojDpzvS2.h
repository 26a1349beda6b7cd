#pragma once

#include "reports/CBoZdrojDpzvd2.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"

#include <QtGlobal>
#include <array>
#include <list>
#include <map>
#include <vector>

class CBoMzdaS;
class CBoZdrojeTovarna;

// The month's special-rate tax sums of an employee month: the tax computed at the special rate
// (3009), the withholding entered for the month itself (3011 and 3012 with flag 0x40) and for
// an earlier period (without it), the rates of the taxable income (3004) and the flag of its
// last item. An item of the month itself counts with `vlastni`; one whose origin is month m
// when element m-1 of the mask is set.
struct CAoDpzvS2Sumy
{
    qint64 t9 = 0;
    qint64 t40 = 0;
    qint64 tk = 0;
    qint64 s3004 = 0;
    bool priznak = false;

    static CAoDpzvS2Sumy Secti(const std::list<CBoMzdaS>& dane, bool vlastni,
                               const std::array<quint8, 12>& maska);
};

// The settlement of tax withheld at the special rate (data code 65): per employee its monthly
// rows and corrections of earlier months, per tax office and group a summary row of each
// month. The rows replace the previous run's of the firm and report user in the run's
// finishing step, all or none.
class CBoZdrojDpzvS2 : public CBoZdrojDpzvd2
{
public:
    static constexpr quint16 kKodData = 65;

    CBoZdrojDpzvS2(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    // Nets the overpayments, adds the summary rows and writes every row of the run.
    void FlushData() override;

    const std::vector<CDBSestavyDpzv::DpzvZapis<CAoDpzvS2VetaO>>& GetZapisyO() const
    {
        return m_zapisyO;
    }

private:
    std::map<CDBSestavyDpzv::keyDpzvM, CAoDpzvS2VetaO> m_tabVetaO;
    std::map<CDBSestavyDpzv::keyDpzvE, CAoDpzvS2VetaE> m_tabVetaE;
    std::vector<CDBSestavyDpzv::DpzvZapis<CAoDpzvS2VetaO>> m_zapisyO;
    std::vector<CDBSestavyDpzv::DpzvZapis<CAoDpzvS2VetaE>> m_zapisyE;
};

// Registers the makers of the settlement sources and of the employees' tax documents.
void RegisterZdrojeDpzv(CBoZdrojeTovarna& tovarna);
