/*
 * Turns a view id and a month into a table kind and variant, then lists that table's classes as
 * rows. VyberTarifniTabulky yields the same CAoTarifVyber that FillTarifyRows takes, so the 2009
 * date rules stay out of the fill. The functions here keep no state between calls.
 */
#include "views/TarifyTabulky.h"

#include "common/CAoObdobi.h"
#include "common/CListRowSink.h"
#include "common/Money.h"
#include "payroll/base/CBoTTarifStav.h"
#include "platform/PrintfFormat.h"

#include <QString>
#include <algorithm>
#include <iterator>

namespace {

// Holds the same ids as the cases of VyberTarifniTabulky; an id added only here would fall to its
// default branch.
constexpr int kTarifyViews[] = {44112, 44117, 44118, 44119, 44120, 44121, 44122,
                                44123, 44124, 44125, 44504, 44126, 44503, 44127};
constexpr int kTarifySloupcuStupnu = 12;

bool odDubna2009(const CAoObdobi& obdobi)
{
    return obdobi.rok > 2009 || (obdobi.rok == 2009 && obdobi.mesic > 3);
}

bool predCervencem2009(const CAoObdobi& obdobi)
{
    return obdobi.rok < 2009 || (obdobi.rok == 2009 && obdobi.mesic < 7);
}

} // namespace

bool IsTarifView(int viewId)
{
    return std::find(std::begin(kTarifyViews), std::end(kTarifyViews), viewId) !=
           std::end(kTarifyViews);
}

CAoTarifVyber VyberTarifniTabulky(int viewId, const CAoObdobi& obdobi, quint16 predchozi)
{
    switch (viewId) {
    case 44112:
        return {0, 0};
    case 44117:
        return {0, 25};
    case 44118:
        return {0, 8};
    case 44119:
        return {0, 10};
    case 44120:
        return {0, 14};
    case 44121:
        return {0, 17};
    case 44122:
        return {0, 40};
    case 44123:
        return {1, 0};
    case 44124:
        // Variant 103 belongs to view 44125 up to March 2009 and to this view from April, so the
        // two never list it for the same month.
        return {1, quint16(odDubna2009(obdobi) ? 103 : 102)};
    case 44125:
        return odDubna2009(obdobi) ? CAoTarifVyber{7, 0} : CAoTarifVyber{1, 103};
    case 44504:
        return predCervencem2009(obdobi) ? CAoTarifVyber{7, 0} : CAoTarifVyber{1, 104};
    case 44126:
        return {2, 0};
    case 44503:
        return predCervencem2009(obdobi) ? CAoTarifVyber{7, 0} : CAoTarifVyber{2, 102};
    case 44127:
        return {4, 0};
    default:
        return {0, predchozi};
    }
}

int FillTarifyRows(const CBoTTarifStav& tarify, const CAoObdobi& obdobi, const CAoTarifVyber& vyber,
                   CListRowSink& list)
{
    const quint8 uroven = quint8(vyber.varianta & 0xFF);
    const bool zvyseni = vyber.varianta >= 1 && vyber.varianta <= 99;
    int radek = 0;
    int vlozeno = 0;
    for (int trida = 0; trida < 256; ++trida) {
        // The kind fills the high byte and the class the low one: kind 2, class 5 gives 517.
        const qint16 klic = qint16(vyber.typ * 256 + trida);
        const CAoTTarifText* text = tarify.GetText(klic);
        if (!text)
            continue;
        // Counts classes with a text, even those skipped below. If classes 1 to 3 have texts but 2
        // has no table, class 3 gets index 2, which the row count of an initially empty list cuts
        // to 1.
        const int index = radek++;
        const CAoTTarifInfo* info = tarify.GetInfo(obdobi, klic, uroven);
        if (!info)
            info = tarify.GetInfoPresne(obdobi, klic, 0);
        if (!info || info->GetStupen(1) == 0)
            continue;
        QString nazev = text->nazev;
        if (zvyseni)
            nazev += platform::formatPrintf(u"(+%d%%)", {qint64(vyber.varianta)});
        // Rows go below the ones listed so far; a class without a table leaves no gap.
        const int pozice = std::min(index, list.RowCount());
        const int novy = list.SetItem(pozice, 0, nazev, 0x10000 + trida);
        if (novy < 0)
            return vlozeno;
        // Counted before the other cells are set, so a row left partly filled by a failure is in
        // the result.
        ++vlozeno;
        const int stupnu = info->GetPocetStupnu();
        const QString bunky[] = {FormatCastka(info->GetMinimMes()),
                                 FormatCastkaHal2(info->GetMinimHod()),
                                 platform::formatPrintf(u"%d", {qint64(stupnu)})};
        int sloupec = 1;
        for (const QString& bunka : bunky) {
            if (list.SetItem(novy, sloupec++, bunka) == 0)
                return vlozeno;
        }
        // With 16 grades, column 3 shows 16 but only twelve amounts follow, in columns 4 to 15.
        for (int stupen = 1; stupen <= std::min(stupnu, kTarifySloupcuStupnu); ++stupen) {
            const qint32 castka = info->GetStupenSeZvysenim(stupen, uroven);
            if (list.SetItem(novy, sloupec++, FormatCastka(castka)) == 0)
                return vlozeno;
        }
    }
    return vlozeno;
}
