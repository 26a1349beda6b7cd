// The relation variables of working time and practice, the holiday entitlements and balance,
// and the sums of the month rows that the computation stores for a relation (year totals of
// hours and days, earnings and assessment bases).

#include "common/CAoDovZustatek.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/core/CBoPomerMes.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/StatKodyPomeru.h"

#include <array>

namespace {

// The column selector of the month-row sums and the factor of the variable; 0 for an id of
// neither table.
struct SloupecRadku
{
    qint32 id;
    int vyber;
    qint32 nasobek;
    bool souhrn; // the year-total rows (else the earnings rows)
};

constexpr SloupecRadku kSloupce[] = {
    {12440, 30, 1, true},    {12441, 31, 1, true},    {12442, 32, 1, true},
    {12443, 33, 1, true},    {12444, 34, 1, true},    {12445, 35, 1, true},
    {12446, 36, 100, true},  {12447, 37, 100, true},  {12448, 38, 100, true},
    {12449, 39, 100, true},  {12450, 40, 100, true},  {12451, 41, 100, true},
    {12452, 43, 100, true},  {12453, 44, 100, true},  {12259, 10, 100, false},
    {12260, 11, 100, false}, {12261, 12, 1, false},   {12262, 16, 100, false},
    {12263, 17, 100, false}, {12264, 19, 100, false}, {12265, 20, 1, false},
    {12266, 21, 1, false},   {12267, 22, 1, false},   {12268, 23, 1, false},
    {12269, 24, 1, false},   {12270, 25, 1, false},   {12271, 26, 1, false},
    {12272, 27, 1, false},   {12273, 28, 1, false},   {12274, 29, 1, false},
    {12278, 1, 1, false},    {12298, 2, 1, false},    {12279, 3, 1, false},
    {12477, 15, 1, false},
};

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

bool CBoUzivNavesti::GetHodnotaPomerRadky(CAoHodnotaNavesti& v, qint32 id,
                                          const CAoPracPomerS& pomer, quint16 rozsah)
{
    for (const SloupecRadku& s : kSloupce) {
        if (s.id != id)
            continue;
        const CAoObdobi& obdobi = GetObdobi();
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
            suma = s.souhrn ? pomer.SumMesSouhrn(s.vyber, klicOd, klicDo)
                            : pomer.SumMesRadky(s.vyber, klicOd, klicDo);
        }
        v = qint32(suma * s.nasobek);
        return true;
    }
    return false;
}

bool CBoUzivNavesti::GetHodnotaPomerDovolena(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoPracPomerS& pomer)
{
    const CAoObdobi& obdobi = GetObdobi();
    const auto puldny = [&](qint32 hodnota) {
        m_pracCislo = hodnota * 50;
        v = m_pracCislo;
        return true;
    };
    switch (id) {
    case 12120:
        return puldny(pomer.GetDovNarokLetosObd(obdobi));
    case 12121:
        return puldny(pomer.GetDovLonskaObd(obdobi));
    case 12495:
        return puldny(pomer.GetDovPredlonskaObd(obdobi));
    case 12183:
        return puldny(pomer.GetDovNarokDodatObd(obdobi));
    case 12122:
        return puldny(pomer.GetDovRokPole33(obdobi));
    case 12123:
        return puldny(pomer.GetDovKracenoZuctObd(obdobi));
    case 12124:
        return puldny(pomer.GetDovCerpanoObd(obdobi));
    case 12125:
        return puldny(pomer.GetDovProplacenoObd(obdobi));
    case 12126:
        return puldny(pomer.GetDovZbyvaCelkemObd(obdobi));
    case 12127:
        // The year before last's entitlement is not part of the total.
        return puldny(pomer.GetDovNarokLetosObd(obdobi) + pomer.GetDovNarokDodatObd(obdobi) +
                      pomer.GetDovLonskaObd(obdobi) + pomer.GetDovRokPole44(obdobi));
    case 12482:
    case 12483:
    case 12489:
        return puldny(0);
    default:
        break;
    }
    const auto zustatek = [&]() {
        CAoDovZustatek z;
        return z.SpoctiPomer(pomer, obdobi);
    };
    switch (id) {
    case 12481:
        return puldny(zustatek().kracLetos);
    case 12484:
        return puldny(zustatek().cerpLetos);
    case 12485:
        return puldny(zustatek().cerpLoni);
    case 12496:
        return puldny(zustatek().cerpUznana);
    case 12486:
        return puldny(zustatek().cerpDodat);
    case 12487:
        return puldny(zustatek().proplLetos);
    case 12488:
        return puldny(zustatek().proplLoni);
    case 12497:
        return puldny(zustatek().proplUznana);
    case 12490:
        return puldny(zustatek().zbLetos);
    case 12491:
        return puldny(zustatek().zbLoni);
    case 12498:
        return puldny(zustatek().zbUznana);
    case 12492:
        return puldny(zustatek().zbDodat);
    default:
        return false;
    }
}

bool CBoUzivNavesti::GetHodnotaPomerDoba(CAoHodnotaNavesti& v, qint32 id,
                                         const CAoPracPomerS& pomer, const CBoPomerMes& mes)
{
    const CAoObdobi& obdobi = GetObdobi();
    quint8 druh = 0;
    qint32 plny = 0;
    qint32 sjednany = 0;
    quint8 odmenovani = 0;
    mes.GetUvazek(&druh, &plny, &sjednany, &odmenovani);
    const auto procento = [](qint32 cast, qint32 cele) {
        return cele == 0 ? 0 : RoundToInt(cast * 100.0 / cele);
    };
    switch (id) {
    case 12024:
        v = qMax<qint32>(mes.GetUvazekTydne(), 0);
        return true;
    case 12258:
        v = qMax<qint32>(mes.GetUvazekTydne(), 0) / 5;
        return true;
    case 12195:
        v = qMax<qint32>(mes.GetStanPracDobaTydne(obdobi), 0);
        return true;
    case 13137:
        v = procento(sjednany, mes.GetStanPracDobaDenne(obdobi));
        return true;
    case 13124: {
        // The daily working time the disabled-persons summary counts the relation with; 0 for a
        // relation the summary leaves out.
        qint32 stanovena = 0;
        std::array<qint32, 15> udaje{};
        mes.GetOzpUdaje(obdobi, stanovena, udaje);
        v = stanovena;
        return true;
    }
    case 13135: {
        // The working days of the month's regime at the set daily working time.
        qint32 dny = 0;
        mes.GetFondRezimu(obdobi, &dny);
        v = qMax<qint32>(dny * mes.GetStanPracDobaDenne(obdobi), 0);
        return true;
    }
    case 12323:
    case 13110:
        v = procento(sjednany, plny);
        return true;
    case 12322:
        v = qint32(odmenovani == 1 || odmenovani == 3 ? 1 : 2);
        return true;
    case 13109:
        v = qint32(druh);
        return true;
    case 13138:
        v = platform::tr(6574 + IndexDruhuRozvrhu(druh));
        return true;
    case 12011:
        v = qint32(pomer.GetPraxeRoku());
        return true;
    case 12325:
        v = qint32(pomer.GetPraxeDnu());
        return true;
    case 12700:
    case 12701: {
        int roky = 0;
        int dny = 0;
        pomer.GetVypoctenaPraxe(obdobi, roky, dny);
        v = qint32(id == 12700 ? roky : dny);
        return true;
    }
    case 12345: {
        // The employment up to its end, but never past the processed month.
        const COleDateTime posledni =
            InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
        COleDateTime do_ =
            pomer.prackon.GetStatus() == COleDateTime::valid ? pomer.prackon : posledni;
        if (posledni < do_)
            do_ = posledni;
        v = GetDobaLetSetiny(pomer.praczac, do_);
        return true;
    }
    case 12346:
        v = qint32(0);
        return true;
    default:
        return false;
    }
}
