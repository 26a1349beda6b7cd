#pragma once

#include "db/recordsets/CAoPrijemSSPRadek.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <QtGlobal>
#include <optional>
#include <vector>

class CBoZdrojeTovarna;
class IVolbaObdobi;

// The average net monthly earnings of each employee over a chosen period, for an application
// for a loan or credit (data code 20): the months with an assignment count, the net wage (with
// the sickness benefits when the definition's first line is "1") and the variable gross
// components are averaged over them, and one row per employee is written under the report's
// code in the run's finishing step, all in one transaction in place of the previous run's.
class CBoZdrojCistMProUvery : public CBoZdroj
{
public:
    static constexpr quint16 kKodData = 20;
    static constexpr quint8 kDruhObdobi = 5;

    // `volba` lets the clerk change the three months proposed (null: they stay).
    CBoZdrojCistMProUvery(CDBSestavy* sestavy, const CAoZdrojParam& param,
                          const CAoSestParam* definice, IVolbaObdobi* volba);

    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;
    void FlushData() override;

    // Variable wage components: the wage group without the basic wages (1000-1003), the
    // supplements 1100-1215, 1400-1406 and the group's end 1900-1999.
    static bool JePohyblivaSlozka(quint16 kod);

    const std::vector<CAoPrijemSSPRadek>& GetRadky() const { return m_radky; }

private:
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPrijemSSP> m_uloziste;
    std::vector<CAoPrijemSSPRadek> m_radky;
    qint64 m_cistaMzda = 0;
    qint64 m_pohyblive = 0;
    quint8 m_pocetMesicu = 0;
    bool m_vcetneDnp = false;
};

// Registers the loan confirmation's source with the chooser of its months.
void RegisterZdrojCistMProUvery(CBoZdrojeTovarna& tovarna, IVolbaObdobi* volba);
