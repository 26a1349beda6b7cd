// The accounting key of a payment row: the twenty lines the configurable payment media read by
// number (the debit and the credit account, the cost objects the accounts ask for, all cost
// objects, the component's budget classification).

#include "common/CAoSberneMedium.h"
#include "common/CAoUcet.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdrojSrazky.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// The account flags of the cost objects a mask takes: cost source, cost centre, activity, job
// order; the division rides with the cost centre or has a flag of its own.
constexpr quint16 kKlicZdroj = 0x100;
constexpr quint16 kKlicStred = 0x04;
constexpr quint16 kKlicCinnost = 0x08;
constexpr quint16 kKlicZakazka = 0x10;
constexpr quint16 kKlicDivize = 0x80;

// An account's number part up to its first "+", then its mask expanded.
QString klicCastUctu(const QString& cast, const QString& rozvinuto)
{
    const qsizetype plus = cast.indexOf(u'+');
    return (plus < 0 ? cast : cast.left(plus)) + rozvinuto;
}

// The key's column holds 255 characters and the payment media read the key by line number: a
// key too long keeps all its lines and loses the ends of its longest lines (the names), so that
// the short account and budget lines stay whole.
constexpr int kKlicSirkaSloupce = 255;

QString klicVSloupci(const QStringList& radky)
{
    const auto delka = [&radky](qsizetype strop) {
        qsizetype s = 0;
        for (const QString& r : radky)
            s += std::min(r.size(), strop) + 1;
        return s;
    };
    qsizetype strop = 0;
    for (const QString& r : radky)
        strop = std::max(strop, r.size());
    while (strop > 0 && delka(strop) > kKlicSirkaSloupce)
        --strop;
    QString klic;
    for (const QString& r : radky)
        klic += r.left(strop) + u'\n';
    return klic;
}

} // namespace

QString CBoZdrojSrazky::MakeUcetniKlic(const CAoPlatba& platba, qint32 utvar,
                                       const CAoZarazeniUcet& naklady,
                                       const CAoSberneMedium* medium) const
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    // A firm payment's pseudo-code books to the accounts of the levy it pays.
    const quint16 kod = GetKodOdvodu(quint16(platba.kod));
    // A collecting medium books its items to its own accounts and cost objects.
    const CAoUcet* md = katalog.FindUcetMd(medium ? medium->ucet_md : katalog.GetUcetMd(kod));
    const CAoUcet* dal = katalog.FindUcetDal(medium ? medium->ucet_dal : katalog.GetUcetDal(kod));
    CAoZarazeniUcet objekty = naklady;
    if (medium)
        objekty = {medium->ucetni_zdr, medium->ucetni_str, medium->ucetni_cin, medium->ucetni_zak};

    CDaoZulpasDataPrihlaseni* data = m_data;
    const auto text = [data](QString (CDaoZulpasDataPrihlaseni::*f)(qint32), qint32 id) {
        return data && id != 0 ? (data->*f)(id) : QString();
    };
    const auto kodCast = [data](QString (CDaoZulpasDataPrihlaseni::*f)(qint32) const, qint32 id) {
        return data && id != 0 ? (data->*f)(id) : QString();
    };
    const qint32 divizeId =
        data && objekty.stred != 0 ? data->GetDivizeIdProStred(objekty.stred) : 0;

    const QStringList osobni{platba.osobni_cislo};
    CAoUcetMaska vstup;
    vstup.pracovnik = &osobni;
    vstup.utvar = kodCast(&CDaoZulpasDataPrihlaseni::GetUtvarUcetniKodCast, utvar);
    vstup.zdroj = kodCast(&CDaoZulpasDataPrihlaseni::GetZdrojUcetniKodCast, objekty.zdroj);
    vstup.stred = kodCast(&CDaoZulpasDataPrihlaseni::GetStredUcetniKodCast, objekty.stred);
    vstup.cinnost = kodCast(&CDaoZulpasDataPrihlaseni::GetCinnostUcetniKodCast, objekty.cinnost);
    vstup.zakazka = kodCast(&CDaoZulpasDataPrihlaseni::GetZakazkaUcetniKodCast, objekty.zakazka);
    vstup.obdobi = GetObdobiBehu();

    QStringList radky;
    for (const CAoUcet* u : {md, dal}) {
        if (!u) {
            radky << QString() << QString() << QString();
            continue;
        }
        radky << u->text0 << klicCastUctu(u->ucet_synt, u->FormatSyntetika(vstup))
              << klicCastUctu(u->ucet_anal, u->FormatAnalytika(vstup));
    }
    const std::array<QString, 5> jmena = {
        text(&CDaoZulpasDataPrihlaseni::LookupZdrojText, objekty.zdroj),
        text(&CDaoZulpasDataPrihlaseni::LookupStredText, objekty.stred),
        text(&CDaoZulpasDataPrihlaseni::LookupCinnostText, objekty.cinnost),
        text(&CDaoZulpasDataPrihlaseni::LookupZakazkaText, objekty.zakazka),
        text(&CDaoZulpasDataPrihlaseni::LookupDivizeText, divizeId)};
    // The names the two accounts' masks ask for, then every name.
    const quint16 f = quint16((md ? md->ucet_infow : 0) | (dal ? dal->ucet_infow : 0));
    const quint16 g = quint16((md ? md->ucet_infor : 0) | (dal ? dal->ucet_infor : 0));
    const auto pozadovano = [](bool ano, const QString& jmeno) { return ano ? jmeno : QString(); };
    radky << pozadovano(f & kKlicZdroj, jmena[0]) << pozadovano(f & kKlicStred, jmena[1])
          << pozadovano(f & kKlicCinnost, jmena[2]) << pozadovano(f & kKlicZakazka, jmena[3])
          << pozadovano((f & kKlicStred) || (g & kKlicDivize), jmena[4]);
    for (const QString& jmeno : jmena)
        radky << jmeno;
    // The component's budget classification: chapter, paragraph, item, sub-item.
    CAoPopisSlozka popis;
    if (medium || !katalog.FindPopis(kod, popis))
        popis = CAoPopisSlozka();
    radky << popis.rozp_kapitola << popis.rozp_paragraf << popis.rozp_polozka
          << popis.rozp_podpoloz;

    return klicVSloupci(radky);
}
