// The relation variables of working time and practice, the holiday entitlements and balance,
// and the sums of the month rows that the computation stores for a relation (year totals of
// hours and days, earnings and assessment bases).

#include "common/CAoDovZustatek.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Money.h"
#include "payroll/core/CBoPomerMes.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/StatKodyPomeru.h"

#include <array>
#include <utility>

namespace {

// The months of the year that the range code sums: false for a code that sums nothing.
bool MesiceRozsahu(quint16 rozsah, int mesic, int& od, int& do_)
{
    switch (rozsah) {
    case 0:
        od = 1;
        do_ = mesic;
        return true;
    case 20:
        od = do_ = mesic;
        return true;
    case 21:
        od = 1;
        do_ = std::min(mesic, 6);
        return true;
    case 22:
        od = 7;
        do_ = std::min(mesic, 12);
        return true;
    default:
        if (rozsah >= 1 && rozsah <= 12) {
            od = do_ = rozsah;
            return true;
        }
        return false;
    }
}

// The text index of the working-time kind.
int IndexDruhuRozvrhu(quint8 druh)
{
    switch (druh) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 10:
        return 3;
    case 11:
        return 4;
    case 40:
        return 5;
    case 41:
        return 6;
    case 50:
        return 7;
    default:
        return 0;
    }
}

} // namespace

// What the sums of a relation's stored month rows share: the evaluator, the value being given,
// the variable, the relation and the period-range code.
struct CBoUzivNavesti::StavRadkuPomeru
{
    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoPracPomerS& pomer;
    quint16 rozsah;

    // The sum of the column `vyber` of the year-total rows (`souhrn`) or the earnings rows over
    // the months of the range code, times `nasobek`; 0 for a code that sums nothing.
    bool SetSuma(int vyber, qint32 nasobek, bool souhrn)
    {
        const CAoObdobi& obdobi = n.GetObdobi();
        int od = 0;
        int do_ = 0;
        if (!MesiceRozsahu(rozsah, obdobi.mesic, od, do_)) {
            v = qint32(0);
            return true;
        }
        qint32 suma = 0;
        if (od <= do_) {
            const quint16 rok = quint16(obdobi.rok % 100) * 100;
            const quint16 klicOd = quint16(rok + od);
            const quint16 klicDo = quint16(rok + do_);
            suma = souhrn ? pomer.SumMesSouhrn(vyber, klicOd, klicDo)
                          : pomer.SumMesRadky(vyber, klicOd, klicDo);
        }
        v = qint32(suma * nasobek);
        return true;
    }
};

namespace {

// The variable of a column of the stored month rows.
template <int Vyber, qint32 Nasobek, bool Souhrn, class S> bool sloupec(S& s)
{
    return s.SetSuma(Vyber, Nasobek, Souhrn);
}

} // namespace

bool CBoUzivNavesti::GetHodnotaPomerRadky(CAoHodnotaNavesti& v, qint32 id,
                                          const CAoPracPomerS& pomer, quint16 rozsah)
{
    StavRadkuPomeru s{*this, v, id, pomer, rozsah};
    return GetHodnotaRadku(GetRadkyRadkuPomeru(), s);
}

std::span<const CBoUzivNavesti::RadekRadkuPomeru> CBoUzivNavesti::GetRadkyRadkuPomeru()
{
    using S = StavRadkuPomeru;
    // Columns 30 to 44 of the year-total rows, the others of the earnings rows.
    static constexpr auto radky = std::to_array<RadekRadkuPomeru>({
        {12259, sloupec<10, 100, false, S>}, {12260, sloupec<11, 100, false, S>},
        {12261, sloupec<12, 1, false, S>},   {12262, sloupec<16, 100, false, S>},
        {12263, sloupec<17, 100, false, S>}, {12264, sloupec<19, 100, false, S>},
        {12265, sloupec<20, 1, false, S>},   {12266, sloupec<21, 1, false, S>},
        {12267, sloupec<22, 1, false, S>},   {12268, sloupec<23, 1, false, S>},
        {12269, sloupec<24, 1, false, S>},   {12270, sloupec<25, 1, false, S>},
        {12271, sloupec<26, 1, false, S>},   {12272, sloupec<27, 1, false, S>},
        {12273, sloupec<28, 1, false, S>},   {12274, sloupec<29, 1, false, S>},
        {12278, sloupec<1, 1, false, S>},    {12279, sloupec<3, 1, false, S>},
        {12298, sloupec<2, 1, false, S>},    {12440, sloupec<30, 1, true, S>},
        {12441, sloupec<31, 1, true, S>},    {12442, sloupec<32, 1, true, S>},
        {12443, sloupec<33, 1, true, S>},    {12444, sloupec<34, 1, true, S>},
        {12445, sloupec<35, 1, true, S>},    {12446, sloupec<36, 100, true, S>},
        {12447, sloupec<37, 100, true, S>},  {12448, sloupec<38, 100, true, S>},
        {12449, sloupec<39, 100, true, S>},  {12450, sloupec<40, 100, true, S>},
        {12451, sloupec<41, 100, true, S>},  {12452, sloupec<43, 100, true, S>},
        {12453, sloupec<44, 100, true, S>},  {12477, sloupec<15, 1, false, S>},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

// What the holiday variables share: the evaluator, the value being given, the variable, the
// relation and the period; each gives its days in half days x 100.
struct CBoUzivNavesti::StavDovolene
{
    CBoUzivNavesti& n;
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoPracPomerS& pomer;
    CAoObdobi obdobi;

    bool SetPuldny(qint32 hodnota)
    {
        n.m_pracCislo = hodnota * 50;
        v = n.m_pracCislo;
        return true;
    }
    CAoDovZustatek GetZustatek() const
    {
        CAoDovZustatek z;
        z.SpoctiPomer(pomer, obdobi);
        return z;
    }
};

bool CBoUzivNavesti::GetHodnotaPomerDovolena(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoPracPomerS& pomer)
{
    StavDovolene s{*this, v, id, pomer, GetObdobi()};
    return GetHodnotaRadku(GetRadkyDovolene(), s);
}

std::span<const CBoUzivNavesti::RadekDovolene> CBoUzivNavesti::GetRadkyDovolene()
{
    using S = StavDovolene;
    constexpr auto nic = [](S& s) { return s.SetPuldny(0); };
    static constexpr auto radky = std::to_array<CAoRadekNavesti<S>>({
        {12120, [](S& s) { return s.SetPuldny(s.pomer.GetDovNarokLetosObd(s.obdobi)); }},
        {12121, [](S& s) { return s.SetPuldny(s.pomer.GetDovLonskaObd(s.obdobi)); }},
        {12122, [](S& s) { return s.SetPuldny(s.pomer.GetDovRokPole33(s.obdobi)); }},
        {12123, [](S& s) { return s.SetPuldny(s.pomer.GetDovKracenoZuctObd(s.obdobi)); }},
        {12124, [](S& s) { return s.SetPuldny(s.pomer.GetDovCerpanoObd(s.obdobi)); }},
        {12125, [](S& s) { return s.SetPuldny(s.pomer.GetDovProplacenoObd(s.obdobi)); }},
        {12126, [](S& s) { return s.SetPuldny(s.pomer.GetDovZbyvaCelkemObd(s.obdobi)); }},
        {12127,
         [](S& s) {
             // The year before last's entitlement is not part of the total.
             const CAoPracPomerS& p = s.pomer;
             return s.SetPuldny(p.GetDovNarokLetosObd(s.obdobi) + p.GetDovNarokDodatObd(s.obdobi) +
                                p.GetDovLonskaObd(s.obdobi) + p.GetDovRokPole44(s.obdobi));
         }},
        {12183, [](S& s) { return s.SetPuldny(s.pomer.GetDovNarokDodatObd(s.obdobi)); }},
        {12481, [](S& s) { return s.SetPuldny(s.GetZustatek().kracLetos); }},
        {12482, nic},
        {12483, nic},
        {12484, [](S& s) { return s.SetPuldny(s.GetZustatek().cerpLetos); }},
        {12485, [](S& s) { return s.SetPuldny(s.GetZustatek().cerpLoni); }},
        {12486, [](S& s) { return s.SetPuldny(s.GetZustatek().cerpDodat); }},
        {12487, [](S& s) { return s.SetPuldny(s.GetZustatek().proplLetos); }},
        {12488, [](S& s) { return s.SetPuldny(s.GetZustatek().proplLoni); }},
        {12489, nic},
        {12490, [](S& s) { return s.SetPuldny(s.GetZustatek().zbLetos); }},
        {12491, [](S& s) { return s.SetPuldny(s.GetZustatek().zbLoni); }},
        {12492, [](S& s) { return s.SetPuldny(s.GetZustatek().zbDodat); }},
        {12495, [](S& s) { return s.SetPuldny(s.pomer.GetDovPredlonskaObd(s.obdobi)); }},
        {12496, [](S& s) { return s.SetPuldny(s.GetZustatek().cerpUznana); }},
        {12497, [](S& s) { return s.SetPuldny(s.GetZustatek().proplUznana); }},
        {12498, [](S& s) { return s.SetPuldny(s.GetZustatek().zbUznana); }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}

// What the working-time variables share: the value being given, the variable, the
// relation, its month with the month's work load, and the period.
struct CBoUzivNavesti::StavDoby
{
    CAoHodnotaNavesti& v;
    qint32 id;
    const CAoPracPomerS& pomer;
    const CBoPomerMes& mes;
    CAoObdobi obdobi;
    quint8 druh = 0;
    qint32 plny = 0;
    qint32 sjednany = 0;
    quint8 odmenovani = 0;

    bool Set(CAoHodnotaNavesti hodnota)
    {
        v = std::move(hodnota);
        return true;
    }
    static qint32 GetProcento(qint32 cast, qint32 cele)
    {
        return cele == 0 ? 0 : RoundToInt(cast * 100.0 / cele);
    }
};

bool CBoUzivNavesti::GetHodnotaPomerDoba(CAoHodnotaNavesti& v, qint32 id,
                                         const CAoPracPomerS& pomer, const CBoPomerMes& mes)
{
    return GetHodnotaRadku(GetRadkyDoby(), id, [&] {
        StavDoby s{v, id, pomer, mes, GetObdobi()};
        mes.GetUvazek(&s.druh, &s.plny, &s.sjednany, &s.odmenovani);
        return s;
    });
}

std::span<const CBoUzivNavesti::RadekDoby> CBoUzivNavesti::GetRadkyDoby()
{
    using S = StavDoby;
    constexpr auto uvazek = [](S& s) { return s.Set(S::GetProcento(s.sjednany, s.plny)); };
    constexpr auto praxe = [](S& s) {
        int roky = 0;
        int dny = 0;
        s.pomer.GetVypoctenaPraxe(s.obdobi, roky, dny);
        return s.Set(qint32(s.id == 12700 ? roky : dny));
    };
    static constexpr auto radky = std::to_array<CAoRadekNavesti<S>>({
        {12011, [](S& s) { return s.Set(qint32(s.pomer.GetPraxeRoku())); }},
        // The weekly working time by the relation's working-time kind, as the survey's 17131.
        {12024, [](S& s) { return s.Set(qMax<qint32>(s.mes.GetTydenniPracDoba(s.obdobi), 0)); }},
        {12195, [](S& s) { return s.Set(qMax<qint32>(s.mes.GetStanPracDobaTydne(s.obdobi), 0)); }},
        {12258,
         [](S& s) { return s.Set(qMax<qint32>(s.mes.GetTydenniPracDoba(s.obdobi), 0) / 5); }},
        {12322, [](S& s) { return s.Set(qint32(s.odmenovani == 1 || s.odmenovani == 3 ? 1 : 2)); }},
        {12323, uvazek},
        {12325, [](S& s) { return s.Set(qint32(s.pomer.GetPraxeDnu())); }},
        {12345,
         [](S& s) {
             // The employment up to its end, but never past the processed month.
             const CAoObdobi& obdobi = s.obdobi;
             const COleDateTime posledni = InitDatum(
                 obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
             COleDateTime do_ =
                 s.pomer.prackon.GetStatus() == COleDateTime::valid ? s.pomer.prackon : posledni;
             if (posledni < do_)
                 do_ = posledni;
             return s.Set(GetDobaLetSetiny(s.pomer.praczac, do_));
         }},
        {12346, [](S& s) { return s.Set(qint32(0)); }},
        {12700, praxe},
        {12701, praxe},
        {13109, [](S& s) { return s.Set(qint32(s.druh)); }},
        {13110, uvazek},
        {13124,
         [](S& s) {
             // The daily working time the disabled-persons summary counts the relation with; 0
             // for a relation the summary leaves out.
             qint32 stanovena = 0;
             std::array<qint32, 15> udaje{};
             s.mes.GetOzpUdaje(s.obdobi, stanovena, udaje);
             return s.Set(stanovena);
         }},
        {13135,
         [](S& s) {
             // The working days of the month's regime at the set daily working time.
             qint32 dny = 0;
             s.mes.GetFondRezimu(s.obdobi, &dny);
             return s.Set(qMax<qint32>(dny * s.mes.GetStanPracDobaDenne(s.obdobi), 0));
         }},
        {13137,
         [](S& s) {
             return s.Set(S::GetProcento(s.sjednany, s.mes.GetStanPracDobaDenne(s.obdobi)));
         }},
        {13138, [](S& s) { return s.Set(platform::tr(6574 + IndexDruhuRozvrhu(s.druh))); }},
    });
    static_assert(IsTabulkaNavesti(radky));
    return radky;
}
