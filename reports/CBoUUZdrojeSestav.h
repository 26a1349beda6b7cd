#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "payroll/rules/CBoUzivUkazatele.h"
#include "reports/CZulpasZdrojeSestav.h"

#include <QtGlobal>

class CBoCasovyStav;
class CBoZdroj;
class CBoZdrojeTovarna;
class CDBSestavy;

// What an indicator source gives the indicator holder beyond the source base: the columns it
// loaded on creation, and its period kind, which the holder sets to a from-to range.
class CBoZdrojUUSloupce
{
public:
    virtual ~CBoZdrojUUSloupce() = default;
    virtual const CBoVector<CAoUSestSloupec>& GetSloupce() const = 0;
    virtual void SetDruhObdobi(quint8 druh) = 0;
};

// The indicator holder's report-run manager: a manager of kind 7 that holds the sources of
// reports 41 and 42, made by the source factory. A report the factory has no source for
// leaves that source out; the holder then works without both.
class CBoUUZdrojeSestav : public CBoUUZdroje
{
public:
    static constexpr int kDruhBehu = 7;
    // The period kind of a from-to range.
    static constexpr quint8 kDruhRozsah = 6;

    // `tovarna` null: the program's own makers.
    CBoUUZdrojeSestav(CBoCasovyStav& stav, CDBSestavy* sestavy, CBoZdrojeStroj& stroj,
                      const CBoZdrojeTovarna* tovarna = nullptr);
    ~CBoUUZdrojeSestav() override;

    const CBoVector<CAoUSestSloupec>* GetSloupce(quint16 kodData) const override;
    quint16 GetKodLst(quint16 kodData) const override;
    void SetRozsah(quint16 kodData, const CAoObdobi& od, const CAoObdobi& po) override;
    void SetObdobiDo(quint16 kodData, const CAoObdobi& po) override;
    void RunOtevreny() override;
    void RunFirma() override;
    CBoCasovyStav& GetCasovyStav() const override { return m_stav; }

    CZulpasZdrojeSestav& GetBeh() { return m_beh; }

private:
    CBoZdrojUUSloupce* sloupce(quint16 kodData) const;

    CBoCasovyStav& m_stav;
    CZulpasZdrojeSestav m_beh;
};
