#pragma once

#include "common/CAoObdobi.h"
#include "db/recordsets/CAoPotvrzRadek.h"
#include "platform/COleDateTime.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavyPotvrz.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CBoPomerMes;
class CBoPracMes;
class CBoSlozkyStav;
class CBoZdrojeTovarna;
class IVolbaObdobi;
class IVolbyZdroju;

// The income documents for state social support and assistance in material need (data codes
// 85 monthly, 86 quarterly, 87 yearly): per employee the taxable income, the car benefit, the
// wage compensations, the sickness benefits, the premiums and the tax over the chosen period,
// a row per month (85) or per employee (86, 87), each written under the report's code as it is
// made.
class CBoZdrojPotvDavSSP : public CBoZdroj
{
public:
    static constexpr quint16 kMesicni = 85;
    static constexpr quint16 kCtvrtletni = 86;
    static constexpr quint16 kRocni = 87;

    // The period is chosen here: through the providers (months for kind 85, a quarter or a
    // year for the others), without them or while a period-processing job runs the last
    // complete period before the current one.
    CBoZdrojPotvDavSSP(CDBSestavy* sestavy, const CAoZdrojParam& param, IVolbaObdobi* volba,
                       IVolbyZdroju* volby);

    void BeginPracovnik(qint32 argument) override;
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override;
    void Finish() override;

    // The quarters offered from the data's first period `a` to the current one `c` (key year x
    // 65536 + quarter) and the years (key the year).
    static std::map<qint32, QString> NabidkaCtvrtleti(const CAoObdobi& a, const CAoObdobi& c);
    static std::map<qint32, QString> NabidkaRoku(const CAoObdobi& a, const CAoObdobi& c);
    // The last complete quarter and year before the current month.
    static qint32 VychoziCtvrtleti(const CAoObdobi& c);
    static qint32 VychoziRok(const CAoObdobi& c);
    // The months of a quarter or a year, cut to the data's first month and to the month before
    // the current one.
    static std::pair<CAoObdobi, CAoObdobi> ObdobiCtvrtleti(qint32 klic, const CAoObdobi& a,
                                                           const CAoObdobi& c);
    static std::pair<CAoObdobi, CAoObdobi> ObdobiRoku(qint32 rok, const CAoObdobi& a,
                                                      const CAoObdobi& c);

    // The sums of one relation month and of the employee month, in the items' own units.
    static qint64 SumZdanitPrijem(const CBoSlozkyStav& slozky, const CBoPomerMes& m,
                                  const CAoObdobi& obdobi);
    static qint64 SumUzivVozidla(const CBoPomerMes& m);
    static qint64 SumNahradaMzdy(const CBoSlozkyStav& slozky, const CBoPomerMes& m);
    static qint64 SumPrijPracNesch(const CBoSlozkyStav& slozky, const CBoPomerMes& m);
    static qint64 SumDavkyNemPoj(const CBoPomerMes& m);
    static qint64 SumOdpocetSocZab(const CBoPracMes& m);
    static qint64 SumOdpocetDane(const CBoPracMes& m);

private:
    void reset();
    bool maHodnoty() const;
    void zapsat();
    quint16 druh() const { return GetKodData(); }

    CAoPotvDavSSPRadek m_radek;
    std::array<qint64, 7> m_sumy{};
    quint8 m_znacka = 0;
    COleDateTime m_od;
    COleDateTime m_do;
    COleDateTime m_prvniDen;
    COleDateTime m_posledniDen;
    bool m_castecne = false;
    bool m_bezPomeru = false;
    // The store of the run's rows, over the report data service the source was given.
    std::optional<CDBSestavyPotvrz> m_uloziste;
};

// Registers the three kinds with the providers of their period dialogs (null: the defaults).
void RegisterZdrojePotvDavSSP(CBoZdrojeTovarna& tovarna, IVolbaObdobi* volba, IVolbyZdroju* volby);
