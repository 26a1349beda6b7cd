#include "forms/defaults/InitPopisSlozek.h"

#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/defaults/NovaFirmaPrubeh.h"
#include "forms/defaults/VychoziSlozky.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <vector>

namespace {

constexpr quint8 kCestinaSlozek = 1;
// The only built-in default rate: 200 % of code 1520.
constexpr quint16 kKodSazby = 1520;
constexpr qint32 kVychoziSazba = 20000;

void zapsatSlozku(const CBoFormKontext& kontext, CDaoZulpasDataFirma& data, qint32 firma,
                  const VychoziSlozka& s)
{
    const CBoSlozkyStav& katalog = kontext.GetSlozkyStav();
    const CAoObdobi obdobi = kontext.GetAktualniObdobi();
    CDaoPopisSlozkaHodnoty h;
    h.vypocet = s.vypocet;
    h.danzapocet = quint8(CBoSlozkyStav::GetDefaultDanZapocet(obdobi, s.kod) | s.dan);
    h.informace = quint16(katalog.GetDefaultInformace(s.kod) | s.informace);
    h.infsumace = katalog.GetDefaultInfSumace(obdobi, s.kod);
    h.infkategor = CBoSlozkyStav::GetDefaultInfKategor(s.kod);
    h.default_sazba = s.kod == kKodSazby ? kVychoziSazba : 0;
    data.InsertPopisSlozkaRes(firma, s.kod, h, kCestinaSlozek, {}, kTextySlozek + s.kod);
}

} // namespace

void InitPopisSlozek(const CBoFormKontext& kontext, qint32 firma, const QString& nazev)
{
    CDaoZulpasDataFirma& data = *kontext.GetData<CDaoZulpasDataFirma>();
    NovaFirmaPrubeh prubeh(nazev);
    std::vector<NovaFirmaKrok> kroky;
    const auto slozky = GetVychoziSlozky();
    std::size_t prvni = 0;
    for (const VychoziKrok& krok : GetVychoziKroky()) {
        const auto cast = slozky.subspan(prvni, std::size_t(krok.pocet));
        kroky.push_back({krok.popisId, [&kontext, &data, firma, cast] {
                             for (const VychoziSlozka& s : cast)
                                 zapsatSlozku(kontext, data, firma, s);
                         }});
        prvni += std::size_t(krok.pocet);
    }
    prubeh.Spustit(kroky);
}
