#pragma once

// The store of the sickness-benefit claims (ZSEST_ZAD_NEM, _NESCH, _ROZHOBD; no data code): the
// claims of the last run of the firm and report user with their periods and months.

#include "db/recordsets/ZsestZadNem.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

template <class Vazba> class CDaoSestTabulka;
class CBoMzdyStroj;
class CBoNemDavkyRozh;

class CDBSestavyZadostNem
{
public:
    explicit CDBSestavyZadostNem(CDBSestavy& rozsah);
    ~CDBSestavyZadostNem();

    // Empties the report user's claims of the three tables and opens them; a failed open is
    // passed on.
    void BeginZadostNem();
    // Writes one claim of the engine's open employee: its row, its incapacity periods
    // (numbered from 1) and its decisive-period months.
    void InsertZadostNem(const CBoMzdyStroj& stroj, quint16 pomer, quint16 cisloObj,
                         const CBoNemDavkyRozh& zadost, const QString& trideni);
    // The same for a given employee.
    void InsertZadostNemPracovnika(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                                   const CBoNemDavkyRozh& zadost, const QString& trideni);
    void CloseZadostNem();
    // The keys of the stored claims, in the database's order.
    void ListZadostNemKlice(std::vector<qint32>& pracovnici, std::vector<qint32>& pomery,
                            std::vector<qint32>& cisla) const;
    // Reads a claim back; without a claim row the record's values stay, but its periods and
    // months are replaced by what the other tables hold for the key.
    void ReadZadostNem(qint32 pracovnik, quint16 pomer, quint16 cisloObj,
                       CBoNemDavkyRozh& zadost) const;

private:
    std::unique_ptr<CDaoSestTabulka<VazbaZadNem>> m_zadNem;
    std::unique_ptr<CDaoSestTabulka<VazbaZadNemNesch>> m_zadNemNesch;
    std::unique_ptr<CDaoSestTabulka<VazbaZadNemRozhObd>> m_zadNemRozhObd;

    SestavyUlozisteZaklad m_zaklad;
};
