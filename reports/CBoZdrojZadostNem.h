#pragma once

#include "payroll/absence/CBoNemDavkyRozh.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyZadostNem.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>
#include <utility>

class CBoZdrojeTovarna;

// The data of the claims for sickness-insurance benefits (data code 83): for each absence of a
// processed month that opens a claim (sickness, care, maternity) and each compensatory
// allowance in pregnancy and maternity, the claim with its periods of incapacity and the
// months of its decisive period, numbered per relation across the run's months; each written as
// it is made, the previous run's claims removed when the source opens.
class CBoZdrojZadostNem : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 83;

    CBoZdrojZadostNem(CDBSestavy* sestavy, const CAoZdrojParam& param);
    ~CBoZdrojZadostNem() override;
    CBoZdrojZadostNem(const CBoZdrojZadostNem&) = delete;
    CBoZdrojZadostNem& operator=(const CBoZdrojZadostNem&) = delete;

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;

private:
    void pridat(quint16 pomer, quint16& cislo, const QString& trideni, CBoNemDavkyRozh data);

    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyZadostNem> m_uloziste;
    // The last claim number of each relation of each employee: the claims are read back by
    // employee, relation and number, so each month's claim keeps a number of its own.
    std::map<std::pair<qint32, quint16>, quint16> m_cisla;
};

void RegisterZdrojZadostNem(CBoZdrojeTovarna& tovarna);
