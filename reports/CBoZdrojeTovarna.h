#pragma once

#include "common/UserPrompt.h"
#include "reports/CAoZdrojParam.h"

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <set>

class CAoSestParam;
class CBoZdroj;
class CDBSestavy;

// Which source class makes the data of a data code. Each source class registers its maker
// under its data codes; a data code that no report data class is defined for falls back to
// the makers of the definition's list type (word-processor, user-defined and accounting
// reports). A code whose class is not registered builds no source.
class CBoZdrojeTovarna
{
public:
    // What a maker gets: the report data service, the parameters, the definition, the run's
    // employees, and for the pension-record sheets made for one employee their two periods and
    // flag byte.
    struct Vstup
    {
        Vstup(CDBSestavy* s, const CAoZdrojParam& p, const CAoSestParam* d,
              const std::set<qint32>& prac)
            : sestavy(s), param(p), definice(d), pracovnici(prac)
        {
        }
        CDBSestavy* sestavy = nullptr;
        const CAoZdrojParam& param;
        const CAoSestParam* definice = nullptr;
        const std::set<qint32>& pracovnici;
        CAoObdobi eldpOd;
        CAoObdobi eldpDo;
        quint8 eldpPriznak = 0;
        // Where a source tells the user what it could not make; empty for the error box.
        ShowMessage chyby;
    };
    using Tvurce = std::function<std::unique_ptr<CBoZdroj>(const Vstup&)>;

    void Register(quint16 kodData, Tvurce tvurce) { m_podleKodu[kodData] = std::move(tvurce); }
    void RegisterTypLst(quint8 typLst, Tvurce tvurce) { m_podleTypu[typLst] = std::move(tvurce); }
    // The second constructor of the pension-record sheet sources (data codes 29 and 84).
    void RegisterEldp(quint16 kodData, Tvurce tvurce) { m_eldp[kodData] = std::move(tvurce); }

    // The maker of a data code; null when none is registered or the code builds nothing.
    const Tvurce* Find(quint16 kodData, quint8 typLst) const;
    const Tvurce* FindEldp(quint16 kodData) const;

    // Whether a report data class is defined for the data code (else the list type decides).
    static bool IsKodSTridou(quint16 kodData);
    // Whether the definition is one that builds no source by design (no data, or a list type
    // without a source class).
    static bool IsBezZdroje(quint16 kodData, quint8 typLst);

    // The makers of the source classes the program has.
    static CBoZdrojeTovarna& Vychozi();

private:
    std::map<quint16, Tvurce> m_podleKodu;
    std::map<quint8, Tvurce> m_podleTypu;
    std::map<quint16, Tvurce> m_eldp;
};
