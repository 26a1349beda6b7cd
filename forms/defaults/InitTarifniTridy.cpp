/*
 * Sets up a firm's tariff tables as a list of small steps run through the progress window.
 * krokyTarifu picks the editions that suit the start year and puts reloads around them;
 * zapsatVydani writes one edition and znovuNacist refreshes the tariff state. Both work on the
 * single tariff state of the context, so the order of the steps matters. PocetKrokuTarifu builds
 * the same list only to count it.
 */
#include "forms/defaults/InitTarifniTridy.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoTarifStav.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/CiselnikRows.h"
#include "forms/defaults/NovaFirmaPrubeh.h"
#include "forms/defaults/TarifniVydani.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/rules/ZarucenaMzda.h"

namespace {

constexpr int kPopisTarifu = 6182; // "Zakládání uživatelů programu."
constexpr quint8 kCestinaTarifu = 1;
constexpr quint8 kTabulky262 = 1; // the type whose classes carry the guaranteed wage
// Years of practice of the steps 1 to 16.
constexpr std::array<quint8, CDaoTarifHodnoty::kStupne> kPraxe = {1,  2,  4,  6, 9, 12, 15, 19,
                                                                  23, 27, 32, 0, 0, 0,  0,  0};
// Edition 9 (increase 102 of 2007) ends when the edition of 1.4.2009 takes over.
constexpr std::size_t kVydani102Z2007 = 8;
constexpr quint8 kZvyseni102 = 102;

// The limit is inclusive: with 2002, a firm starting in 2002 gets the edition and one starting in
// 2003 does not.
bool platiProRok(const TarifniVydani& v, quint16 zacatekRok)
{
    return v.posledniRokZacatku == 0 || zacatekRok <= v.posledniRokZacatku;
}

void znovuNacist(const CBoFormKontext& kontext, CDaoZulpasDataFirma& data, qint32 firma)
{
    const CBoCasovyStav& stav = *kontext.GetCasovyStav();
    CBoTTarifStav& tarify = kontext.GetTarifStav();
    tarify.Reset();
    data.LoadTarifniTridy(firma, stav.GetAktualni(), stav.GetObdobiZacatekZpracovani(), tarify);
}

void zapsatVydani(const CBoFormKontext& kontext, CDaoZulpasDataFirma& data, qint32 firma,
                  std::size_t index)
{
    const TarifniVydani& v = GetTarifniVydani().at(index);
    const COleDateTime od = InitDatum(v.rok, v.mesic, v.den);
    CBoTTarifStav& tarify = kontext.GetTarifStav();
    for (const auto& [trida, castky] : v.castky) {
        CDaoTarifHodnoty h;
        std::copy(castky.begin(), castky.end(), h.stupne.begin());
        h.praxe = kPraxe;
        // For other types the minimum fields stay as CDaoTarifHodnoty initialises them.
        if (v.typ == kTabulky262) {
            h.minimMes = GetZarucenaMzda(trida, od);
            h.minimHod = GetZarucenaMzdaHod(trida, od);
        }
        data.SaveTarifTrida(firma, trida, v.zvyseni, v.typ,
                            QStringLiteral("T %1").arg(trida, 2, 10, QLatin1Char('0')),
                            QStringLiteral("St. "), kCestinaTarifu, od, h, tarify);
    }
    // The loop covers all 16 classes, not just those in v.castky, so classes without known amounts
    // get the call too. The closing date is the day before edition 11 starts.
    if (index == kVydani102Z2007) {
        for (quint8 trida = 1; trida <= 16; ++trida)
            data.CloseTarifTridaH(firma, trida, kZvyseni102, kTabulky262, InitDatum(2009, 3, 31));
    }
}

// The steps; the data-access object is only used when a step runs.
std::vector<NovaFirmaKrok> krokyTarifu(const CBoFormKontext& kontext, CDaoZulpasDataFirma* data,
                                       qint32 firma, quint16 zacatekRok)
{
    // The context is captured by value, the data object as a bare pointer that must outlive the
    // run.
    const auto reload = [kontext, data, firma] { znovuNacist(kontext, *data, firma); };
    std::vector<NovaFirmaKrok> k{{kPopisTarifu, reload}};
    const std::vector<TarifniVydani>& vydani = GetTarifniVydani();
    // Here i is the position in the table, not a count of applied editions: a start in 2007 skips
    // the first seven, yet edition 8 (i = 7) still gets the extra reload.
    for (std::size_t i = 0; i < vydani.size(); ++i) {
        if (!platiProRok(vydani[i], zacatekRok))
            continue;
        // From the sixth edition on the tariff state is also reloaded before the edition.
        if (i >= 5)
            k.push_back({kPopisTarifu, reload});
        k.push_back(
            {kPopisTarifu, [kontext, data, firma, i] { zapsatVydani(kontext, *data, firma, i); }});
        k.push_back({kPopisTarifu, reload});
    }
    return k;
}

} // namespace

int PocetKrokuTarifu(quint16 zacatekRok)
{
    // No step runs here, so an empty context and a null pointer suffice. A start in 2007 gives 1 +
    // 12 x 3 = 37 steps, one in 2000 gives 1 + 5 x 2 + 14 x 3 = 53.
    return int(krokyTarifu(CBoFormKontext(), nullptr, 0, zacatekRok).size());
}

void InitTarifniTridy(const CBoFormKontext& kontext, qint32 firma, const QString& nazev,
                      quint16 zacatekRok)
{
    NovaFirmaPrubeh prubeh(nazev);
    prubeh.Spustit(krokyTarifu(kontext, kontext.GetData<CDaoZulpasDataFirma>(), firma, zacatekRok));
}
