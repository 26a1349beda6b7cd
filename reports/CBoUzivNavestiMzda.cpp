// The wage-item variables of cost assignment, the months of the item, absence data, the
// recipient and way of deductions, and the tax reliefs an item names.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/ObdobiZnacky.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/rules/TridySlozek.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/NepritomnostiPomeru.h"
#include "reports/variables/SlozkaValue.h"

namespace {

COleDateTime nulaDatum()
{
    COleDateTime d;
    d.SetStatus(COleDateTime::null);
    return d;
}

// The month a correction comes from: month `odkud` of the processed year, or of the year
// before when it is not before the processed month; a null date for the month's own item.
COleDateTime DatumOpravy(quint8 odkud, const CAoObdobi& obdobi)
{
    if (odkud == 0)
        return nulaDatum();
    const quint16 rok = odkud >= obdobi.mesic ? quint16(obdobi.rok - 1) : obdobi.rok;
    return InitDatum(rok, odkud, 1);
}

// The relief components whose cost centre names the employee's relief record.
bool IsSlevaSOsobou(quint16 kod)
{
    return kod == 3036 || kod == 3038 || kod == 3039 || kod == 3063 || kod == 3065;
}

// The cost objects of the item: the accounting code (the part before the first ';') or the name
// of its cost centre, activity, job order or source; empty for an object not in the cache.
CAoHodnotaNavesti PrirazeniPolozky(CDaoZulpasDataFirma* data, const CBoMzdaS& p, qint32 id)
{
    if (!data || !CBoSlozkyStav::IsBeznaSlozka(p.kod))
        return {};
    switch (id) {
    case 13025:
    case 13040:
        if (!data->FindStred(p.cislo_stred))
            return {};
        return id == 13025 ? data->GetStredUcetniKodCast(p.cislo_stred)
                           : data->GetStredText(p.cislo_stred);
    case 13026:
    case 13041:
        if (!data->FindCinnost(p.cislo_cinnost))
            return {};
        return id == 13026 ? data->GetCinnostUcetniKodCast(p.cislo_cinnost)
                           : data->GetCinnostText(p.cislo_cinnost);
    case 13027:
    case 13042:
        if (!data->FindZakazka(qint32(p.cislo_zakazka)))
            return {};
        return id == 13027 ? data->GetZakazkaUcetniKodCast(qint32(p.cislo_zakazka))
                           : data->GetZakazkaText(qint32(p.cislo_zakazka));
    default:
        if (!data->FindZdroj(qint32(p.cislo_zdroj)))
            return {};
        return id == 13087 ? data->GetZdrojUcetniKodCast(qint32(p.cislo_zdroj))
                           : data->GetZdrojText(qint32(p.cislo_zdroj));
    }
}

// Where a deduction is paid: the way's text and the recipient's place or account.
QString PrijemceSrazky(const CBoMesicKontext& kontext, CBoMzdyStroj& stroj, const CBoSrazkaS& s)
{
    const auto trvala = [&]() -> QString {
        const CAoAdresa* a = stroj.FindAdresaTrvala();
        return a ? platform::tr(5820) + a->FormatMisto() : QString();
    };
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    const auto organizace = [&]() -> QString {
        CAoOrganizace o;
        if (data)
            data->LoadOrganizace(firma, s.cil, &o);
        return o.nazev + QStringLiteral("; ");
    };
    switch (s.zpusob) {
    case 0:
        return platform::tr(5819);
    case 1:
        return trvala();
    case 2: {
        const CAoAdresa* a = stroj.GetAdresa(s.cil);
        return a ? a->FormatMisto() : QString();
    }
    case 3: {
        const CAoBankSpojeni* b = stroj.GetBankSpojeni(s.cil);
        return b ? b->FormatCisloUctu() : QString();
    }
    case 4:
        return data ? organizace() + data->LoadAdresaOrg(firma, s.cil).FormatMisto() : QString();
    case 5: {
        if (!data)
            return QString();
        CAoBankSpojeni b;
        const QString nazev = organizace();
        return data->LoadBankSpojOrg(firma, s.cil, &b) != 0 ? nazev + b.FormatCisloUctu() : nazev;
    }
    case 6:
        if (const CAoAdresa* a = stroj.FindAdresaOsoby())
            return platform::tr(5828) + a->FormatMisto();
        return trvala();
    default:
        return QString();
    }
}

// The absence classes of the 2xxx codes by their hundreds digit: compensations (0, 1, 2, 6, 7,
// 9) and benefits (4, 5, 8).
bool IsKodNahradyPolozky(quint16 kod)
{
    const int stovky = kod / 100 % 10;
    return kod / 1000 == 2 && (stovky <= 2 || stovky == 6 || stovky == 7 || stovky == 9);
}

bool IsKodDavkyPolozky(quint16 kod)
{
    const int stovky = kod / 100 % 10;
    return kod / 1000 == 2 && (stovky == 4 || stovky == 5 || stovky == 8);
}

// The average entered for the absence (bits 0x20, 0x40), in hundredths or ten-thousandths of a
// crown; -1 when none is entered.
qint64 ZadanyPrumer(const CBoNeprS& n, bool desetitisiciny)
{
    if (n.zapvyd < 0)
        return -1;
    return desetitisiciny ? qint64(n.zapvyd) * 10000 + n.zapdes
                          : qint64(n.zapvyd) * 100 + n.zapdes / 100;
}

// An average shown in crowns: not above 0 gives 0.
double PrumerKc(qint64 hodnota, double jednotka)
{
    return hodnota > 0 ? double(hodnota) / jednotka : 0.0;
}

} // namespace

bool CBoUzivNavesti::GetHodnotaMzdaDalsi(CAoHodnotaNavesti& v, qint32 id, const CAoArgNavesti& a)
{
    const CBoMzdaS& p = *a.mzda;
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoObdobi& obdobi = GetObdobi();
    const auto* neprit = dynamic_cast<const CBoNeprS*>(&p);
    const auto* srazka = dynamic_cast<const CBoSrazkaS*>(&p);
    const int skupina = p.kod / 1000;
    switch (id) {
    case 13025:
    case 13026:
    case 13027:
    case 13087:
    case 13040:
    case 13041:
    case 13042:
    case 13088:
        v = PrirazeniPolozky(GetKontext().GetData<CDaoZulpasDataFirma>(), p, id);
        return true;
    case 13030:
        v = DatumOpravy(p.odkud, obdobi);
        return true;
    case 13035: {
        const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam);
        const CAoObdobi& o = mesic ? mesic->GetObdobi() : obdobi;
        v = InitDatum(o.rok, o.mesic, 1);
        return true;
    }
    case 13031:
        v = neprit ? neprit->zacatek : nulaDatum();
        return true;
    case 13032:
        v = neprit ? neprit->konec : nulaDatum();
        return true;
    case 13034:
        // Only sickness benefits carry the certificate's number.
        if (!neprit)
            v = qint32(0);
        else if (const int stovky = p.kod / 100 % 10;
                 skupina == 2 && (stovky == 3 || stovky == 4 || stovky == 5 || stovky == 8))
            v = neprit->doklad_cislo;
        return true;
    case 13036:
        // The absence's length as its method presents it.
        if (neprit) {
            const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
            QString text;
            slozky.FormatHodnotaNepr(text, slozky.GetVypocet(p.kod), *neprit, neprit->minzac,
                                     neprit->minkon, false);
            v = text;
        }
        return true;
    case 13037:
        if (neprit)
            v = qint32(neprit->GetCeleDny() * 100);
        return true;
    case 13072:
    case 13073: {
        qint32 minuty = 0;
        if (neprit) {
            const qint16 zadano = id == 13072 ? neprit->minzac : neprit->minkon;
            if (zadano != -1)
                minuty = zadano;
            else if (a.pomerMes)
                minuty =
                    a.pomerMes->GetHodinyDne(id == 13072 ? neprit->zacatek : neprit->konec, p.kod);
        }
        m_pracCislo = minuty;
        v = minuty;
        return true;
    }
    case 13033:
    case 13082:
    case 13083:
    case 13038:
    case 13039: {
        // Averages and daily bases of absences: the compensations read the average earnings
        // (6002, hundredths), the benefits the daily base (6003, ten-thousandths).
        const bool nahrada = IsKodNahradyPolozky(p.kod);
        const bool davka = IsKodDavkyPolozky(p.kod);
        if (!nahrada && !davka) {
            if (id == 13033 || id == 13082 || id == 13083)
                v = qint32(0);
            return true;
        }
        CBoPomerMes* w = a.pomerMes;
        const auto prumerA = [&]() {
            qint32 prumer = 0;
            if (w)
                w->FindMzdaPlat(true, &prumer, obdobi, false);
            return qint64(prumer);
        };
        const auto zakladR = [&]() {
            qint64 zaklad = 0;
            if (w)
                w->FindMzdaSazba(true, &zaklad, obdobi, true, false);
            return zaklad;
        };
        const bool zadano = neprit && (neprit->informace & 0x60) != 0;
        if (id == 13038 || id == 13039) {
            if (nahrada || (!neprit && id == 13039)) {
                v = qint32(0);
            } else if (neprit) {
                const qint64 x = id == 13038 ? CBoPomerMes::GetDenniZaklad(*neprit)
                                             : qint64(CBoPomerMes::GetDenniDavka(*neprit)) * 10000;
                v = qint32(x >= 10000 ? RoundToInt64(double(x) / 100.0) : 0);
            } else {
                const qint64 r = obdobi.rok >= 2008 ? ComputeRedukovanyZaklad09(obdobi, zakladR())
                                                    : ComputeRedukovanyZaklad(obdobi, zakladR());
                v = qint32(r >= 100 ? r : 0);
            }
            return true;
        }
        if (neprit && nahrada) {
            const bool ztrata = IsVypocetZtrata(GetKontext().GetSlozkyStav(), p.kod);
            v = PrumerKc(ztrata && zadano ? ZadanyPrumer(*neprit, false) : prumerA(), 100.0);
        } else if (id == 13083 || (id == 13082 && !neprit)) {
            v = PrumerKc(prumerA(), 100.0);
        } else if (id == 13082) {
            const CBoMzdaS* vazana = (neprit->informace & 0x40) && w ? w->GetMzdaPlat2() : nullptr;
            v = PrumerKc(vazana ? vazana->hodnota : prumerA(), 100.0);
        } else if (neprit) {
            v = zadano ? PrumerKc(ZadanyPrumer(*neprit, true), 10000.0)
                       : PrumerKc(zakladR(), 10000.0);
        } else {
            v = PrumerKc(nahrada ? prumerA() * 100 : zakladR(), 10000.0);
        }
        return true;
    }
    case 13053:
        v = QString(neprit && a.pomerMes &&
                            IsNavazujiciNemoc(*a.pomerMes, *neprit, GetKontext().GetSlozkyStav())
                        ? QLatin1Char('1')
                        : QLatin1Char('0'));
        return true;
    case 13084:
        v = qint32(neprit && (p.informace & 0x800) ? 1 : 0);
        return true;
    case 13085:
    case 13086:
        return true;
    case 13055: {
        if (!neprit) {
            v = QString();
            return true;
        }
        static constexpr int kTexty[] = {6501, 6503, 6502, 6500};
        const int index = ((p.informace & 0x400) ? 2 : 0) + ((p.informace & 0x10) ? 1 : 0);
        v = platform::tr(kTexty[index]);
        return true;
    }
    case 13049:
        v = (srazka && (skupina == 4 || skupina == 5))
                ? PrijemceSrazky(GetKontext(), stroj, *srazka)
                : QString();
        return true;
    case 13074: {
        QString text;
        if (p.kod == 3037 || p.kod == 3049 || p.kod == 3062 || p.kod == 3082) {
            // The degrees of disability were renamed after 2009.
            const bool nove = obdobi.rok > 2009;
            if (p.cislo_stred >= 3 && p.cislo_stred <= 5)
                text = platform::tr((nove ? 9765 : 6544) + (p.cislo_stred - 3));
        } else if (srazka && (skupina == 4 || skupina == 5) && srazka->zpusob <= 6) {
            text = platform::tr(6970 + srazka->zpusob);
        }
        v = text;
        return true;
    }
    case 13076: {
        QString text;
        const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
        const quint8 vypocet = slozky.GetVypocet(p.kod);
        if (srazka && IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni))
            srazka->GetText2(text, QString());
        v = text;
        return true;
    }
    case 13116:
        v = srazka ? srazka->GetTextPolozky() : QString();
        return true;
    case 13028:
    case 13029:
    case 13054: {
        const CAoRodinaS* osoba = nullptr;
        if (IsSlevaSOsobou(p.kod)) {
            const auto pos = stroj.FindPolozkaId(quint16(p.cislo_stred & 0xFFFF));
            if (pos != stroj.m_rodina.end())
                osoba = &*pos;
        }
        if (id == 13054) {
            const CAoObdobi& do_ = osoba ? osoba->sniz_dan : CAoObdobi();
            v = do_.mesic >= 1 && do_.mesic <= 12
                    ? InitDatum(do_.rok, do_.mesic, quint16(GetPocetDnu(do_.mesic, do_.rok)))
                    : nulaDatum();
            return true;
        }
        if (id == 13029) {
            v = osoba ? osoba->FormatCeleJmeno() : QString();
            return true;
        }
        QString text;
        if (osoba) {
            text = osoba->GetIdentifikace();
        } else if (srazka) {
            // A contribution's text may name the month it is paid for by the period marks.
            const quint8 vypocet = GetKontext().GetSlozkyStav().GetVypocet(p.kod);
            if (IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni)) {
                srazka->GetText2(text, QString());
                ReplaceObdobiZnacky(obdobi, text);
            }
        }
        v = text;
        return true;
    }
    default:
        return false;
    }
}
