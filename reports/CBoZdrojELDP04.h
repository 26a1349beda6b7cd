#pragma once

#include "reports/CAoEldp04Sber.h"
#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojRELDP09.h"

#include <QtGlobal>
#include <memory>
#include <set>

class CBoZdrojeTovarna;
class CDBSestavy;
class CDBSestavyEldp04;
class IVolbyZdroju;

// The pension-insurance record sheets of the form valid to 2008: collects each computed month
// of an employee's relations into sheet lines and writes them, when the employee is finished,
// as numbered rows of the work table ZSEST_ELDP2004.
class CBoZdrojELDP04 : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 29;

    // The options of the run, as the 2009 form's.
    using Volby = CBoZdrojRELDP09::Volby;

    // The source of a report run: empties the firm's and user's rows and opens the table;
    // split by kinds and the type filter come from lines 2 and 3 of the definition's parameter
    // text; then the selection through `volby` for the run's only employee (none for several).
    CBoZdrojELDP04(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                   const std::set<qint32>& pracovnici, IVolbyZdroju* volby);
    // The source of the on-screen sheet view for its one employee: no dialog, no type filter,
    // the periods and type given; it empties the run's open employee's rows of the last
    // period's year and opens the table for its writes.
    CBoZdrojELDP04(CDBSestavy* sestavy, const CAoZdrojParam& param, const CAoSestParam* definice,
                   const CAoObdobi& od, const CAoObdobi& po, quint8 typ);
    ~CBoZdrojELDP04() override;

    // Asks for the type, the months, the options and the relations; a cancel leaves the source
    // inert.
    void VyberParametry(qint32 pracovnik, IVolbyZdroju* volby);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    const Volby& GetVolby() const { return m_volby; }
    const std::set<quint16>& GetVybranePomery() const { return m_vybranePomery; }
    const CAoEldp04Sber& GetSber() const { return m_sber; }

private:
    CAoEldp04Sber m_sber;
    qint32 m_pracovnik = 0;
    Volby m_volby;
    COleDateTime m_oprava = InitDatumNull();
    std::set<quint16> m_vybranePomery;
    // The store of the sheet lines, begun when the source is made and closed with it.
    std::unique_ptr<CDBSestavyEldp04> m_uloziste;
};

// The older record-sheet source under data code 29, asking for its selection through `volby`
// (none: the defaults).
void RegisterZdrojEldp04(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby);
