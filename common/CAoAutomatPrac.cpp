#include "common/CAoAutomatPrac.h"

#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/RodneCislo.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::array<const char*, CAoAutomatPrac::PocetPolozek> kNazvy = {
    "ZULFIR_DENVZNIKU",
    "ZULFIR_NAZEV",
    "ZULFIR_REJSTRIK",
    "ZULFIR_IC",
    "ZULFIR_DIC",
    "ZULFIR_ADRESA",
    "ZULFIR_DENVYUCT1",
    "ZULFIR_DENVYUCT2",
    "ZULPRAC_UJMENO",
    "ZULPRAC_PRIJMENI",
    "ZULPRAC_JMENO",
    "ZULPRAC_TITULP",
    "ZULPRAC_TITULZ",
    "ZULPRAC_RODNEC",
    "ZULPRAC_RODNECF",
    "ZULPRAC_OSCISLO",
    "ZULPRAC_NAROZEND",
    "ZULPRAC_ADRESAT",
    "ZULPRAC_ADRESAP",
    "ZULPPOM_ZACDATUM",
    "ZULPPOM_KONDATUM",
    "ZULPPOM_KZAMKOD",
    "ZULPPOM_KZAMTEXT",
    "ZULPPOM_DENNASTUP",
    "ZULPPOM_DRUHPRACE",
    "ZULPPOM_MISTOPRAC",
    "ZULPPOM_TYDENDOBA",
    "ZULPPOM_UVAZKOEFICIENT",
    "ZULPPOM_UVAZTYDENHODIN",
    "ZULPPOM_PLATOVATRIDA",
    "ZULPPOM_PLATOVYSTUPEN",
    "ZULPPOM_KCTARIFPLAT",
    "ZULPPOM_KCOSOBNI",
    "ZULPPOM_KCVEDENI",
    "ZULPPOM_KCZVLASTNI",
    "ZULPPOM_KCSPECIAL",
    "ZULPPOM_KCSOUCET",
    "ZULPPOM_KCUVTARIFPLAT",
    "ZULPPOM_KCUVOSOBNI",
    "ZULPPOM_KCUVVEDENI",
    "ZULPPOM_KCUVZVLASTNI",
    "ZULPPOM_KCUVSPECIAL",
    "ZULPPOM_KCUVSOUCET",
};

// Daily working time when neither the relation nor the parameter tables give one.
constexpr qint32 kDenniDobaNezadana = 480;

CAoAutomatPrac::Polozka dalsi(CAoAutomatPrac::Polozka polozka, int o)
{
    return static_cast<CAoAutomatPrac::Polozka>(polozka + o);
}

} // namespace

CAoAutomatPrac::CAoAutomatPrac()
{
    Clear();
}

CAoAutomatPrac::~CAoAutomatPrac() = default;

void CAoAutomatPrac::Clear()
{
    for (QString& text : m_texty)
        text.clear();
}

QString CAoAutomatPrac::GetNazev(Polozka polozka)
{
    return QString::fromLatin1(kNazvy[polozka]);
}

QString CAoAutomatPrac::GetSloupec(Polozka polozka)
{
    return GetNazev(polozka).toLower();
}

QString CAoAutomatPrac::GetTextProNazev(const QString& nazev) const
{
    for (int i = 0; i < PocetPolozek; ++i) {
        if (nazev == QLatin1String(kNazvy[i]))
            return m_texty[i];
    }
    return {};
}

void CAoAutomatPrac::FillFirma(const CAoAutomatFirma& firma)
{
    m_texty[ZulfirDenVzniku] = FormatDatum(firma.denVzniku);
    m_texty[ZulfirNazev] = firma.nazev;
    m_texty[ZulfirRejstrik] = firma.rejstrik;
    m_texty[ZulfirIc] = firma.ic;
    m_texty[ZulfirDic] = firma.dic;
    m_texty[ZulfirAdresa] = firma.adresa;
    m_texty[ZulfirDenVyuct1] = LongToString(firma.denVyuctovani1);
    m_texty[ZulfirDenVyuct2] = LongToString(firma.denVyuctovani2);
}

void CAoAutomatPrac::FillPracovnik(const CAoAutomatPracovnik& pracovnik)
{
    m_texty[ZulpracUJmeno] = pracovnik.celeJmeno;
    m_texty[ZulpracPrijmeni] = pracovnik.prijmeni;
    m_texty[ZulpracJmeno] = pracovnik.jmeno;
    m_texty[ZulpracTitulP] = pracovnik.titulPred;
    m_texty[ZulpracTitulZ] = pracovnik.titulZa;
    m_texty[ZulpracRodneC] = pracovnik.rodneCislo;
    m_texty[ZulpracRodneCF] = GetRodneCisloText(pracovnik.rodneCislo, false);
    m_texty[ZulpracOsCislo] = pracovnik.osobniCislo;
    m_texty[ZulpracNarozenD] = FormatDatum(pracovnik.narozen);
    m_texty[ZulpracAdresaT] = pracovnik.adresaTrvala;
    m_texty[ZulpracAdresaP] = pracovnik.adresaPrechodna;
}

void CAoAutomatPrac::FillPomer(const CAoAutomatPomer& pomer)
{
    m_texty[ZulppomZacDatum] = FormatDatum(pomer.zacatek);
    m_texty[ZulppomKonDatum] = FormatDatum(pomer.konec);
    m_texty[ZulppomKzamKod] = pomer.kzamKod;
    m_texty[ZulppomKzamText] = pomer.kzamText;
    m_texty[ZulppomDenNastup] = FormatDatum(pomer.denNastupu);
    m_texty[ZulppomDruhPrace] = pomer.druhPrace;
}

void CAoAutomatPrac::FillPomerFormular(const COleDateTime& zacatek, const COleDateTime& konec,
                                       const QString& kzamKod, const QString& kzamText)
{
    m_texty[ZulppomZacDatum] = FormatDatum(zacatek);
    m_texty[ZulppomKonDatum] = FormatDatum(konec);
    m_texty[ZulppomKzamKod] = kzamKod;
    m_texty[ZulppomKzamText] = kzamText;
    for (int i = ZulppomDenNastup; i < PocetPolozek; ++i)
        m_texty[i].clear();
}

void CAoAutomatPrac::FillMistoPrace(const CAoAutomatMistoPrace& misto)
{
    for (const QString* text : {&misto.utvar, &misto.pracovisteNazev, &misto.pracovisteAdresa,
                                &misto.firmaNazev, &misto.firmaAdresa}) {
        if (!text->isEmpty()) {
            m_texty[ZulppomMistoPrac] = *text;
            return;
        }
    }
    m_texty[ZulppomMistoPrac].clear();
}

void CAoAutomatPrac::FillPomerMesic(const CAoAutomatPomerMesic& mesic, const CAoParamDDX& param)
{
    const qint32 denniDoba = mesic.denniDobaPomeru > 0    ? mesic.denniDobaPomeru
                             : mesic.denniDobaVychozi > 0 ? mesic.denniDobaVychozi
                                                          : kDenniDobaNezadana;
    m_texty[ZulppomTydenDoba] = FormatHodiny(5 * denniDoba, param);
    m_texty[ZulppomUvazKoeficient] = FormatKoeficient(mesic.koeficientUvazku);
    m_texty[ZulppomUvazTydenHodin] = FormatHodiny(std::max(mesic.tydenniDobaRozvrhu, 0), param);
    m_texty[ZulppomPlatovaTrida].clear();
    m_texty[ZulppomPlatovyStupen].clear();
    if (mesic.tarif) {
        m_texty[ZulppomPlatovaTrida] = mesic.tarif->platovaTrida;
        m_texty[ZulppomPlatovyStupen] = mesic.tarif->stupenText + LongToString(mesic.tarif->stupen);
    }
    fillCastky(mesic.castky, ZulppomKcTarifPlat);
    fillCastky(mesic.castkyUvazek, ZulppomKcUvTarifPlat);
}

void CAoAutomatPrac::fillCastky(const CAoAutomatPomerMesic::Castky& castky, Polozka prvni)
{
    // Without a tariff salary the bonuses are not the relation's salary either.
    CAoAutomatPomerMesic::Castky platne;
    if (castky.tarif > 0)
        platne = castky;
    const std::array<qint32, 5> hodnoty = {platne.tarif, platne.osobni, platne.vedeni,
                                           platne.zvlastni, platne.specialni};
    qint64 soucet = 0;
    for (int i = 0; i < 5; ++i) {
        m_texty[dalsi(prvni, i)] = FormatCastka(hodnoty[i]);
        soucet += hodnoty[i];
    }
    m_texty[dalsi(prvni, 5)] = FormatCastka(soucet);
}

QString CAoAutomatPrac::FormatHodiny(qint32 minuty, const CAoParamDDX& param)
{
    if (minuty % 60 == 0)
        return LongToString(minuty / 60);
    if (minuty % 60 % 6 == 0) {
        const qint32 absolutne = std::abs(minuty);
        return platform::formatPrintf(minuty < 0 ? u"-%d,%02d" : u"%d,%02d",
                                      {absolutne / 60, absolutne % 60 * 100 / 60});
    }
    COleTimeSpan span;
    span.SetMinuty(minuty);
    return span.FormatHodiny(param);
}

QString CAoAutomatPrac::FormatKoeficient(double koeficient)
{
    QString text = platform::formatPrintf(u"%1.4g", {koeficient});
    // Only a fraction loses its trailing zeros: 10 stays 10.
    if (text.contains(u',') || text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        while (text.endsWith(u'.'))
            text.chop(1);
        while (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}
