/*
 * Supplies the dates, texts, office data and relation filters that the notices share. Texts come
 * from the data service reached through the CDBSestavy pointer; without it they are empty and the
 * office search fails. The two filters bound a run from both sides: IsPomerBehu drops relations
 * that ended before its first month, IsPoBehu finds those lying after its last. Both test a date
 * with IsPlatne before reducing it to a month.
 */
#include "reports/OznamyCSSZ.h"

#include "common/CAoAdresa.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/stores/CDBSestavy.h"

namespace oznamy_cssz {

namespace {
constexpr quint16 kStatCR = 512;
}

bool IsPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

CAoObdobi GetMesic(const COleDateTime& datum)
{
    // Validity is not checked here, so the caller tests the date first.
    return CAoObdobi(static_cast<quint8>(datum.GetMonth()), static_cast<quint16>(datum.GetYear()));
}

COleDateTime GetDen(const COleDateTime& datum)
{
    if (!IsPlatne(datum))
        return datum;
    return InitDatum(datum.GetYear(), datum.GetMonth(), datum.GetDay());
}

bool IsZpracovaniBezi(const CBoCasovyStav* stav)
{
    return stav && stav->GetFazeZpracovani() != 0;
}

QString GetTextStatu(CDBSestavy* sestavy, quint16 kod)
{
    if (kod == kStatCR)
        return QStringLiteral("CZ");
    CDaoZulpasDataFirma* data = sestavy ? sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    return data ? data->GetUzivCiselnikZkratka(sestavy->GetFirmaId(), kod) : QString();
}

QString GetTextObcanstvi(CDBSestavy* sestavy, qint16 kod)
{
    if (kod == kStatCR || kod == 513)
        return QStringLiteral("CZ");
    return GetTextStatu(sestavy, static_cast<quint16>(kod)).left(2);
}

qint32 GetUradMesice(const CBoPracMes& mesic, const CAoStavKonfig& konfig)
{
    // Starting from 0 lets the firm's own office step in when the month names none.
    qint32 urad = 0;
    mesic.GetZarazeniUcet(urad);
    return urad != 0 ? urad : konfig.soc_sprava;
}

bool NajitUrad(CDBSestavy* sestavy, qint32 urad, Urad& vysledek)
{
    // The reset matters even on failure: okresId falls back to kOkresNezadan, which the district
    // lookup below uses when no organisation is found.
    vysledek = Urad();
    CDaoZulpasDataFirma* data = sestavy ? sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return false;
    CAoOrganizace organizace;
    // Office 0 is not looked up at all.
    const bool nalezen = urad != 0 && data->LoadOrganizace(sestavy->GetFirmaId(), urad, &organizace,
                                                           &vysledek.okresId) != 0;
    if (nalezen) {
        vysledek.nazev = organizace.misto;
        if (vysledek.nazev.isEmpty())
            vysledek.nazev = data->LoadAdresaOrg(sestavy->GetFirmaId(), urad).FormatObec();
    }
    vysledek.okresText =
        data->GetUzivCiselnikZkratka(sestavy->GetFirmaId(), static_cast<quint16>(vysledek.okresId));
    // Only the leading digits make the number: "12 abc" gives 12, and a text without leading
    // digits gives 0.
    int cislic = 0;
    while (cislic < vysledek.okresText.size() && vysledek.okresText.at(cislic).isDigit())
        ++cislic;
    vysledek.okresKod = static_cast<qint16>(vysledek.okresText.left(cislic).toInt());
    return nalezen;
}

QString GetMistoNarozeni(CDBSestavy* sestavy, const CAoPracovnik& pracovnik)
{
    QString misto = pracovnik.misto_narozeni;
    const QString stat = pracovnik.stat_narozeni != 0 && pracovnik.stat_narozeni != kStatCR
                             ? GetTextStatu(sestavy, static_cast<quint16>(pracovnik.stat_narozeni))
                             : QString();
    // The country is compared by its text as well, so another code whose text is "CZ" adds nothing
    // either. With no place entered the country stands alone, without the comma.
    if (!stat.isEmpty() && stat != QLatin1String("CZ"))
        misto += (misto.isEmpty() ? QString() : QStringLiteral(", ")) + stat;
    // The cut comes last, so a long place can lose part or all of its country.
    return misto.left(20);
}

RozsahVyberu GetRozsahVyberu(const CAoObdobi& od, const CAoObdobi& do_,
                             const std::set<qint32>& pracovnici)
{
    RozsahVyberu r;
    r.od = od;
    // A reversed range shrinks to its first month: from 5/2020 to 3/2020 gives 5/2020 for both.
    r.po = od.IsAfter(do_) ? od : do_;
    r.pracovnik = pracovnici.size() == 1 ? *pracovnici.begin() : 0;
    return r;
}

bool IsPomerBehu(const CAoPracPomerS& p, const std::set<quint16>& vybrane, const CAoObdobi& obdobi,
                 const CAoObdobi& od)
{
    if (!vybrane.empty() && vybrane.count(p.cislo_pp) == 0)
        return false;
    if (p.IsDohodaProvedeni(obdobi))
        return false;
    // Whole months are compared: for a run from 3/2020 an end on 1 March still belongs, one on 29
    // February does not. A relation without a valid end date stays in.
    return !IsPlatne(p.prackon) || !GetMesic(p.prackon).IsBefore(od);
}

bool IsPoBehu(quint8 akce, bool budouci, const CAoPracPomerS& p, const CAoObdobi& po)
{
    const bool pozdeji = IsPlatne(p.praczac) && GetMesic(p.praczac).IsAfter(po);
    // `budouci` lifts the limit for registrations and deregistrations only; other actions ignore
    // it.
    if (akce == 1 || akce == 2) {
        if (budouci)
            return false;
        if (akce == 1)
            return pozdeji;
        // A deregistration goes by the end date, and a relation with no valid end never counts as
        // lying after the run.
        return IsPlatne(p.prackon) && GetMesic(p.prackon).IsAfter(po);
    }
    return pozdeji;
}

} // namespace oznamy_cssz
