/*
 * Maps a report's data code, or for codes outside a fixed list its list type, to the function that
 * builds its data source. Find first rules out definitions that build nothing, then looks in the
 * table by code or in the one by list type; FindEldp reads a separate table for codes 29 and 84.
 * Vychozi fills one shared instance on first use. The pointers handed out lead into the tables of
 * the instance asked, so they must not outlive it.
 */
#include "reports/CBoZdrojeTovarna.h"

#include "reports/CBoZdroj.h"
#include "reports/CBoZdrojDpzvS2.h"
#include "reports/CBoZdrojELDP04.h"
#include "reports/CBoZdrojNemDavky.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CBoZdrojP104.h"
#include "reports/CBoZdrojPrehVyuctFin.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CBoZdrojRegistrCSSZ.h"
#include "reports/CBoZdrojSlevaSP.h"
#include "reports/CBoZdrojUU.h"
#include "reports/CBoZdrojUcetnictvi.h"
#include "reports/CBoZdrojUzivSestavy.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/CBoZdrojZmenyZP.h"
#include "reports/ZdrojePotvrzeni.h"
#include "reports/ZdrojeVyplatnic.h"

#include <algorithm>
#include <array>

namespace {

constexpr quint16 kTovarnaBezDat = 25000;

// The list types that decide for codes without a class of their own.
constexpr std::array<quint8, 4> kTovarnaTypyBezTridy{1, 4, 5, 8};

} // namespace

bool CBoZdrojeTovarna::IsKodSTridou(quint16 kod)
{
    static constexpr std::array<quint16, 56> kKody{
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
        14, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 29, 34, 38,
        39, 41, 42, 43, 49, 64, 65, 66, 67, 68, 76, 77, 78, 80,
        81, 83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 99, kTovarnaBezDat};
    // The range 50 to 63 is settled here and is therefore left out of the table above.
    if (kod >= 50 && kod <= 63)
        return true;
    return std::find(kKody.begin(), kKody.end(), kod) != kKody.end();
}

bool CBoZdrojeTovarna::IsBezZdroje(quint16 kodData, quint8 typLst)
{
    // Both codes also stand in the list of IsKodSTridou, so the test below would answer false for
    // them; they have to be settled first.
    if (kodData == kTovarnaBezDat || kodData == 13)
        return true;
    // Code 28 with list type 3 builds nothing, as neither is listed; code 28 with list type 8 is
    // left to the maker of that type.
    return !IsKodSTridou(kodData) &&
           std::find(kTovarnaTypyBezTridy.begin(), kTovarnaTypyBezTridy.end(), typLst) ==
               kTovarnaTypyBezTridy.end();
}

const CBoZdrojeTovarna::Tvurce* CBoZdrojeTovarna::Find(quint16 kodData, quint8 typLst) const
{
    if (IsBezZdroje(kodData, typLst))
        return nullptr;
    // A listed code never falls back to its list type: without a registered maker the answer is
    // null, which a caller can tell from "nothing to build" by asking IsBezZdroje.
    if (IsKodSTridou(kodData)) {
        const auto it = m_podleKodu.find(kodData);
        return it == m_podleKodu.end() ? nullptr : &it->second;
    }
    // List types 4 and 5 share the user-defined report class.
    const quint8 typ = typLst == 5 ? 4 : typLst;
    const auto it = m_podleTypu.find(typ);
    return it == m_podleTypu.end() ? nullptr : &it->second;
}

const CBoZdrojeTovarna::Tvurce* CBoZdrojeTovarna::FindEldp(quint16 kodData) const
{
    if (kodData != 29 && kodData != 84)
        return nullptr;
    const auto it = m_eldp.find(kodData);
    return it == m_eldp.end() ? nullptr : &it->second;
}

CBoZdrojeTovarna& CBoZdrojeTovarna::Vychozi()
{
    // Built once, on the first call. Registering a code again on the returned object replaces its
    // maker, because the map entry is assigned.
    static CBoZdrojeTovarna tovarna = [] {
        CBoZdrojeTovarna t;
        RegisterZdrojeVyplatnic(t);
        RegisterZdrojePrehleduPoj(t);
        RegisterZdrojePrehleduSocp(t);
        RegisterZdrojeSlevSP(t);
        RegisterZdrojeDpzv(t);
        RegisterZdrojeNemDavek(t);
        // Without a provider the notice sources keep their defaults; the program's report
        // view registers them again with its dialogs.
        RegisterZdrojeZmenZP(t, nullptr);
        CBoZdrojUzivSestavy::Register(t);
        CBoZdrojUU::Register(t);
        RegisterZdrojOznamSocp(t, nullptr);
        RegisterZdrojRegistrCSSZ(t, nullptr);
        RegisterZdrojReldp09(t, nullptr);
        RegisterZdrojEldp04(t, nullptr);
        RegisterZdrojePotvrzeni(t, nullptr);
        RegisterZdrojUcetnictvi(t);
        RegisterZdrojeStatistiky(t);
        RegisterZdrojPrehVyuctFin(t);
        return t;
    }();
    return tovarna;
}
