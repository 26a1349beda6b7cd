#pragma once

// The store of the confirmations of employment (ZSEST_POTVRZ_HLAV, ZSEST_POT313_VEDL, _NESCH,
// _POHL) and of the answers to a court's inquiry (ZSEST_POTVVRZ_OSR111), per firm, report user
// and data code: the head of each confirmation with the further data, excluded periods and
// deductions of an employment certificate, or with the months of an inquiry.

#include "db/recordsets/ZsestPotvrzeni.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

class CBoMzdyStroj;
struct CAoPotvrz313Zapis;

class CDBSestavyPotvrzeni
{
public:
    explicit CDBSestavyPotvrzeni(CDBSestavy& rozsah);
    ~CDBSestavyPotvrzeni();

    // ---- heads ----
    void CreatePotvrzHlav();
    void BeginPotvrzHlav(quint16 kodData);
    void ClosePotvrzHlav();
    // Writes the head of the engine's open employee; a failure is shown and the run goes on.
    void InsertPotvrzHlav(quint16 kodData, const CBoMzdyStroj& stroj, const CAoPotvrzHlav& hlava,
                          const QString& trideni);
    // The (employee, relation) pairs of the data code's heads, of one employee when `pracovnik`
    // is not 0, by the employees' sort keys in Czech order.
    std::vector<std::pair<qint32, quint16>> ListPotvrzHlav(quint16 kodData, qint32 pracovnik);
    // Without a row (or without a record) the record stays.
    void ReadPotvrzHlav(quint16 kodData, qint32 pracovnik, quint16 pomer, CAoPotvrzHlav* hlava);

    // ---- employment certificates ----
    void CreateP313();
    void BeginP313(quint16 kodData);
    void CloseP313();
    // The certificate rows of one relation, each in a transaction of its own; deduction lines
    // only with their flag. A row the database refuses is shown and the others are written.
    void InsertP313(quint16 kodData, qint32 pracovnik, quint16 pomer, const CAoP313Vedl* vedl,
                    const std::vector<CAoP313Nesch>* nesch, const std::vector<CAoP313Pohl>* pohl);
    // Periods by start, end and kind, deductions by table, order and kind, appended.
    void ReadP313(quint16 kodData, qint32 pracovnik, quint16 pomer, CAoP313Vedl* vedl,
                  std::vector<CAoP313Nesch>& nesch, std::vector<CAoP313Pohl>& pohl);

    // ---- answers to a court's inquiry ----
    // The open of a run: the user's month rows and his heads of the data code deleted, so that
    // a run that ends without its write (cancelled in its walk) leaves none to print; a failed
    // delete is shown and the run goes on.
    void OpenPotOsr111(quint16 kodData);
    // The answer of one employee, his head and months committed together: a row the database
    // refuses is shown and the other rows are written.
    void InsertPotOsr111(quint16 kodData, const CAoPotOsr111Zapis& zapis);
    // The head (relation 0) and the months by period, appended.
    void ReadPotOsr111(quint16 kodData, qint32 pracovnik, CAoPotvrzHlav* hlava,
                       std::vector<CAoPotOsr111Mesic>* mesice);

private:
    CDaoSqlText potvrzFiltr(quint16 kodData, qint32 pracovnik, quint16 pomer) const;
    CDaoODBCDatabase* databaze() const { return m_zaklad.GetDatabase(); }
    QString uzivFiltr() const;

    SestavyUlozisteZaklad m_zaklad;
    std::unique_ptr<CDaoSestTabulka<VazbaPotvrzHlav>> m_potvrzHlav;
    std::unique_ptr<CDaoSestTabulka<VazbaP313Vedl>> m_p313Vedl;
    std::unique_ptr<CDaoSestTabulka<VazbaP313Nesch>> m_p313Nesch;
    std::unique_ptr<CDaoSestTabulka<VazbaP313Pohl>> m_p313Pohl;
};
