#pragma once

#include "common/CAoPojPPInfo.h"

#include <QtGlobal>
#include <vector>

class CAoObdobi;
class CBoPomerMes;
class CBoPracMes;
struct CBoUcastPomeru;

// The decisions and bases of one relation month that the employee month's preparation and its
// contribution steps ask for: participation in social and health insurance, the relation's
// insurance dates, the 2008 participation records and the bases of percentage contributions.
// The relation month's own computation answers them; the employee month only fixes the order
// in which they are asked and keeps what they give.
class CBoPomerMesRozhodnuti
{
public:
    virtual ~CBoPomerMesRozhodnuti() = default;

    // Prepares the relation month's participation for the period (nothing before 2009).
    virtual void PrepareUcast(CBoPomerMes& pomerMes, const CAoObdobi& obdobi) = 0;
    // The relation's social (health) participation record for the month, given the list built
    // so far and the running shares of items 3000, 3001 and 3002, which a participating
    // relation may take over (setting them to 0). An empty record gives no list entry.
    virtual CAoPojPPInfo GetUcastSoc(CBoPomerMes& pomerMes,
                                     const std::vector<CBoUcastPomeru>& seznam, bool jenPrvni,
                                     qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                     CBoPracMes& mesic) = 0;
    virtual CAoPojPPInfo GetUcastZdr(CBoPomerMes& pomerMes,
                                     const std::vector<CBoUcastPomeru>& seznam, bool jenPrvni,
                                     qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                     CBoPracMes& mesic) = 0;
    // The record of the first of a list's two passes, after which every relation month with a
    // record is asked again with the whole first list: as GetUcastSoc (GetUcastZdr) with the
    // shares handed out, unless a rule's second pass needs less of it.
    virtual CAoPojPPInfo GetUcastSocPrvni(CBoPomerMes& pomerMes,
                                          const std::vector<CBoUcastPomeru>& seznam,
                                          qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                          CBoPracMes& mesic)
    {
        return GetUcastSoc(pomerMes, seznam, false, podil3000, podil3001, podil3002, mesic);
    }
    virtual CAoPojPPInfo GetUcastZdrPrvni(CBoPomerMes& pomerMes,
                                          const std::vector<CBoUcastPomeru>& seznam,
                                          qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                          CBoPracMes& mesic)
    {
        return GetUcastZdr(pomerMes, seznam, false, podil3000, podil3001, podil3002, mesic);
    }
    // Bring the relation's first, second or third insurance date into line with the month's
    // decision.
    virtual void SetUcastSoc1(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) = 0;
    virtual void SetUcastSoc2(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) = 0;
    virtual void SetUcastZdr(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi& obdobi) = 0;
    // Sets up the relation's insurance dates for the month (relations begun up to 2008).
    virtual void InitPojistDatumy(CBoPomerMes& pomerMes, const CAoObdobi& obdobi, CBoPracMes& mesic,
                                  bool minuly, bool tichy) = 0;
    // The relation month's record for the first, second or third 2008 list (1 to 3).
    virtual CAoPojPPInfo GetUcast2008(int seznam, CBoPomerMes& pomerMes, CBoPracMes& mesic,
                                      int priznak) = 0;

    // The relation month's base of percentage contributions of the kind, its second part from
    // 2009 and the base only of a relation excluded from the kind.
    virtual qint64 GetZakladPrispevku(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                                      const CBoPracMes& mesic, int druh) = 0;
    virtual qint64 GetZakladPrispevku09(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                                        const CBoPracMes& mesic, int druh) = 0;
    virtual qint64 GetZakladVyloucenyPrispevku(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi,
                                               const CBoPracMes& mesic, int druh) = 0;
    // The employee month's insurance base of 2008 and of the rules up to 2007 (0 in other
    // years).
    virtual qint64 GetVymZaklad2008(const CBoPracMes& mesic) = 0;
    virtual qint64 GetVymZakladDo2007(const CBoPracMes& mesic) = 0;
};
