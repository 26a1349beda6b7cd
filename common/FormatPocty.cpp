#include "common/FormatPocty.h"

#include "common/COleTimeSpan.h"
#include "common/Language.h"
#include "platform/PrintfFormat.h"

#include <cstdlib>

namespace {

constexpr int kDen = 5182;
constexpr int kDny = 5183;
constexpr int kDnu = 5184;
constexpr int kDne = 3202;
constexpr int kRok = 3203;
constexpr int kRoky = 3204;
constexpr int kLet = 3205;
constexpr int kHodinyMinuty = 5409;
// The longest text an hours field of the exchange contract holds.
constexpr int kMaxDelka = 31;

QString text(int id, quint8 jazyk, const platform::StringTables* modul)
{
    QString loaded;
    LoadStringJazyk(loaded, id, jazyk, modul);
    return loaded;
}

QString leftTrimmed(const QString& value)
{
    qsizetype begin = 0;
    while (begin < value.size() && value[begin] == u' ')
        ++begin;
    return value.sliced(begin);
}

} // namespace

QString FormatDny(qint32 dny, quint8 jazyk, const platform::StringTables* modul)
{
    const qint64 pocet = std::llabs(dny);
    QString result = dny < 0 ? platform::formatPrintf(u"- %3li ", {pocet})
                             : platform::formatPrintf(u"%3li ", {qint64(dny)});
    const int slovo = pocet == 1 ? kDen : (pocet >= 2 && pocet <= 4 ? kDny : kDnu);
    return result + text(slovo, jazyk, modul);
}

QString FormatRokyDny(qint32 roky, qint32 dny, quint8 jazyk, const platform::StringTables* modul)
{
    QString result;
    if (roky != 0) {
        const int slovo = roky == 1 ? kRok : (roky > 4 ? kLet : kRoky);
        result = QString::number(roky) + text(slovo, jazyk, modul);
    }
    return result + FormatDny(dny, jazyk, modul);
}

QString FormatPulDny(qint32 pulDny, quint8 jazyk, const platform::StringTables* modul)
{
    if (pulDny % 2 == 0)
        return FormatDny(pulDny / 2, jazyk, modul);
    const qint64 dny = std::llabs(pulDny / 2);
    const QString cislo = pulDny < 0 ? platform::formatPrintf(u"- %d,5", {dny})
                                     : platform::formatPrintf(u"%d,5", {dny});
    return cislo + text(kDne, jazyk, modul);
}

QString FormatMinuty(qint32 minuty, quint8 jazyk, const platform::StringTables* modul)
{
    const QString format = text(kHodinyMinuty, jazyk, modul);
    return leftTrimmed(platform::formatPrintf(format, {double(minuty / 60), double(minuty % 60)}));
}

QString FormatMinutyHodiny(qint32 minuty, const CAoParamDDX& param, bool skryt,
                           qint32 skrytaHodnota)
{
    if (skryt && minuty == skrytaHodnota)
        return {};
    const COleTimeSpan span(minuty / 60, minuty % 60);
    return leftTrimmed(span.FormatHodiny(param).left(kMaxDelka));
}
