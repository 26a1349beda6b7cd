#pragma once

#include "payroll/absence/CBoNemDavkyRozh.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyZadostNem.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CBoZdrojeTovarna;

// The data of the claims for sickness-insurance benefits (data code 83): for each absence of a
// processed month that opens a claim (sickness, care, maternity) and each compensatory
// allowance in pregnancy and maternity, the claim with its periods of incapacity and the
// months of its decisive period, numbered per relation across the run's months; all written in
// the run's finishing step in one transaction in place of the previous run's.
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
    void FlushData() override;

    struct Zadost
    {
        qint32 pracovnik = 0;
        quint16 pomer = 0;
        quint16 cislo = 0;
        QString trideni;
        CBoNemDavkyRozh data = CBoNemDavkyRozh();
    };
    const std::vector<Zadost>& GetZadosti() const { return m_zadosti; }

private:
    void pridat(quint16 pomer, quint16& cislo, const QString& trideni, CBoNemDavkyRozh data);

    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyZadostNem> m_uloziste;
    std::vector<Zadost> m_zadosti;
    // The last claim number of each relation of each employee: the claims are read back by
    // employee, relation and number, so each month's claim keeps a number of its own.
    std::map<std::pair<qint32, quint16>, quint16> m_cisla;
};

void RegisterZdrojZadostNem(CBoZdrojeTovarna& tovarna);
