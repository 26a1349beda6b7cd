#include "common/CAoAdresa.h"

#include "common/CAoDataCache.h"
#include "common/Poradi.h"
#include "common/Psc.h"
#include "common/StrToNumber.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextCisloEvidencni = 5149; // "č.e.%d"
constexpr QChar kKonecRadku = u'\n';

// An empty municipality counts as found at the start of any text.
bool ZacinaObci(const QString& text, const QString& obec)
{
    return text.startsWith(obec);
}

// The text, then the separator and the addition when both are not empty.
QString Spoj(const QString& text, QStringView oddelovac, const QString& pridavek)
{
    if (text.isEmpty() || pridavek.isEmpty())
        return text + pridavek;
    return text + oddelovac + pridavek;
}

QString RadekAdresy(const QString& text)
{
    return text + kKonecRadku;
}

} // namespace

CAoAdresa::CAoAdresa(qint32 adresa_id, quint16 stat_kod, const QString& obec,
                     const QString& cast_obce, quint16 cisdom_hod, quint8 cisdom_typ,
                     const QString& ulice, quint16 cisor_hod, QChar cisor_pis, const QString& psc,
                     const QString& nazev_posty, bool trv_adr_prac, quint16 poradi)
    : poradi(poradi), adresa_id(adresa_id)
{
    Set(stat_kod, obec, cast_obce, cisdom_hod, cisdom_typ, ulice, cisor_hod, cisor_pis, psc,
        nazev_posty, trv_adr_prac);
}

void CAoAdresa::Set(quint16 stat_kod, const QString& obec, const QString& cast_obce,
                    quint16 cisdom_hod, quint8 cisdom_typ, const QString& ulice, quint16 cisor_hod,
                    QChar cisor_pis, const QString& psc, const QString& nazev_posty,
                    bool trv_adr_prac)
{
    this->stat_kod = stat_kod;
    this->obec = obec;
    this->cast_obce = cast_obce;
    this->cisdom_hod = cisdom_hod;
    this->cisdom_typ = cisdom_typ;
    this->ulice = ulice;
    cisor.Set(cisor_hod, cisor_pis);
    this->psc = psc;
    this->nazev_posty = nazev_posty;
    this->trv_adr_prac = trv_adr_prac;
}

bool CAoAdresa::IsEqual(const CAoAdresa& other) const
{
    return poradi == other.poradi && adresa_id == other.adresa_id && stat_kod == other.stat_kod &&
           obec == other.obec && cast_obce == other.cast_obce && cisdom_typ == other.cisdom_typ &&
           cisdom_hod == other.cisdom_hod && ulice == other.ulice && cisor.IsEqual(other.cisor) &&
           psc == other.psc && nazev_posty == other.nazev_posty &&
           trv_adr_prac == other.trv_adr_prac;
}

bool CAoAdresa::IsAfter(const CAoAdresa& other) const
{
    return IsPoradiAfter(poradi, other.poradi);
}

void CAoAdresa::AssignPoradi(const CAoAdresa* predchozi)
{
    poradi = DalsiPoradi(poradi, predchozi ? &predchozi->poradi : nullptr);
}

bool CAoAdresa::MaObsah() const
{
    return trv_adr_prac || !psc.isEmpty() || !obec.isEmpty() || cisdom_hod != 0;
}

QString CAoAdresa::FormatCisloPopisne() const
{
    if (cisdom_hod == 0)
        return {};
    if (cisdom_typ == kCisloEvidencni)
        return platform::formatPrintf(platform::tr(kTextCisloEvidencni), {qint64(cisdom_hod)});
    return QString::number(cisdom_hod);
}

QString CAoAdresa::FormatCisloOrient() const
{
    if (cisor.m_wCislo == 0)
        return {};
    QString text = QString::number(cisor.m_wCislo);
    if (!cisor.m_cPismeno.isNull())
        text += cisor.m_cPismeno;
    return text;
}

QString CAoAdresa::FormatCislo() const
{
    return Spoj(FormatCisloPopisne(), u"/", FormatCisloOrient());
}

QString CAoAdresa::FormatCisloDomu() const
{
    const QString domovni = cisdom_hod != 0 ? QString::number(cisdom_hod) : QString();
    return Spoj(domovni, u"/", FormatCisloOrient());
}

QString CAoAdresa::FormatCisloJedno() const
{
    if (cisdom_hod != 0)
        return FormatCisloPopisne();
    return FormatCisloOrient();
}

QString CAoAdresa::FormatObec() const
{
    if (cast_obce.isEmpty())
        return obec;
    return Spoj(obec, u"-", cast_obce);
}

QString CAoAdresa::FormatPscPosta(bool bezPosty, bool surovePsc) const
{
    if (obec.isEmpty())
        return {};
    const QString kod = surovePsc ? psc : FormatPsc(psc);
    if (bezPosty)
        return kod;
    return Spoj(kod, u" ", nazev_posty);
}

QString CAoAdresa::FormatPscMisto(bool bezMista, bool surovePsc) const
{
    if (obec.isEmpty())
        return {};
    const QString kod = surovePsc ? psc : FormatPsc(psc);
    if (!nazev_posty.isEmpty())
        return Spoj(kod, u" ", nazev_posty);
    return bezMista ? kod : Spoj(kod, u" ", obec);
}

QString CAoAdresa::GetNazevPosty() const
{
    return !obec.isEmpty() ? nazev_posty : QString();
}

// The post office, or the place a postal code of at least four digits stands for.
QString CAoAdresa::FormatMistoPosty(bool castJenOdlisna) const
{
    if (!nazev_posty.isEmpty())
        return nazev_posty;
    if (StrToLong(psc) <= 999)
        return {};
    if (cast_obce.isEmpty() || (castJenOdlisna && cast_obce == obec))
        return obec;
    return Spoj(obec, u"-", cast_obce);
}

QString CAoAdresa::FormatPosta() const
{
    return FormatMistoPosty(false);
}

QString CAoAdresa::FormatMisto(bool bezCasti, bool iBezObce) const
{
    if (obec.isEmpty() && !iBezObce)
        return {};
    QString text = obec;
    if (!bezCasti && !cast_obce.isEmpty() && cast_obce != obec)
        text = Spoj(text, u", ", cast_obce);
    text = Spoj(text, u", ", ulice);
    if (!text.isEmpty())
        text += u' ';
    return text + FormatCislo();
}

QString CAoAdresa::FormatRadek(bool bezPsc) const
{
    const QString misto = FormatMisto();
    if (bezPsc)
        return misto;
    return Spoj(misto, u", ", FormatPscPosta());
}

QString CAoAdresa::FormatUlice() const
{
    if (ulice.isEmpty())
        return FormatCislo();
    return ulice + u' ' + FormatCislo();
}

QString CAoAdresa::FormatUlicePscObec() const
{
    return Spoj(Spoj(FormatUlice(), u", ", psc), u", ", obec);
}

QString CAoAdresa::FormatBlok() const
{
    const QString cislo = FormatCislo();
    const bool castSObci = !cast_obce.isEmpty() && ZacinaObci(cast_obce, obec);
    const bool postaSObci = !nazev_posty.isEmpty() && ZacinaObci(nazev_posty, obec);
    QString text;
    if (ulice.isEmpty()) {
        if (castSObci)
            text = RadekAdresy(cast_obce + u' ' + cislo);
        else if (postaSObci)
            text = RadekAdresy(nazev_posty + u' ' + cislo);
        else if (cast_obce.isEmpty())
            text = RadekAdresy(QString()) + RadekAdresy(obec + u' ' + cislo);
        else
            text = RadekAdresy(cast_obce + u' ' + cislo) + RadekAdresy(obec);
    } else {
        text = RadekAdresy(ulice + u' ' + cislo);
        if (castSObci)
            text += RadekAdresy(cast_obce);
        else if (postaSObci)
            text += RadekAdresy(nazev_posty);
        else if (cast_obce.startsWith(u'-'))
            text += RadekAdresy(obec + cast_obce);
        else
            text += RadekAdresy(Spoj(obec, u", ", cast_obce));
    }
    return text + FormatPscPosta();
}

QString CAoAdresa::GetRadekBloku(int radek) const
{
    if (radek < 1)
        return {};
    return GetSubString(FormatBlok(), radek - 1, kKonecRadku);
}

QString CAoAdresa::FormatBlokRadek() const
{
    return Spoj(GetRadekBloku(1), u", ", GetRadekBloku(2));
}

QString CAoAdresa::FormatRadky(bool bezCasti, bool iBezObce) const
{
    if (obec.isEmpty() && !iBezObce)
        return {};
    const QString cislo = FormatCislo();
    const bool radekCasti = !bezCasti && !cast_obce.isEmpty() && cast_obce != obec;
    if (!ulice.isEmpty()) {
        // The street line carries the number; the part, when it differs, stands on its own.
        QString text = RadekAdresy(obec);
        if (radekCasti)
            text += RadekAdresy(cast_obce);
        return text + RadekAdresy(ulice + cislo);
    }
    if (radekCasti)
        return RadekAdresy(obec) + RadekAdresy(cast_obce + cislo);
    return RadekAdresy(obec + cislo);
}

QString CAoAdresa::FormatRadkyPsc(bool bezPsc) const
{
    const QString radky = FormatRadky();
    const QString postovni = bezPsc ? QString() : FormatPscPosta();
    return postovni.isEmpty() ? radky : radky + RadekAdresy(postovni);
}

bool CAoAdresa::JeTuzemska(const CAoDataCache& cache) const
{
    if (stat_kod == kStatNezadan || stat_kod == kStatNezadan + 1)
        return true;
    const QString zkratka = cache.GetUzivCiselnikCast(stat_kod, 1);
    return zkratka == u"203" || zkratka == u"CZ" || zkratka == u"CZE";
}

QString CAoAdresa::FormatRadkyExport(const CAoDataCache& cache) const
{
    QString text = RadekAdresy(ulice) + RadekAdresy(FormatCislo()) + RadekAdresy(obec);
    if (JeTuzemska(cache))
        return text + RadekAdresy(FormatMistoPosty(true)) + RadekAdresy(FormatPsc5(psc));
    return text + RadekAdresy(QString()) + RadekAdresy(cache.GetUzivCiselnikCast(stat_kod, 1));
}
