// The employee-level report variables: the open employee's personal data and the results of
// the month by component code.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/Psc.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/RodneCisloKlice.h"
#include "platform/StringTable.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/variables/SlozkaValue.h"

#include <list>
#include <utility>

namespace {

// The validity of the disability decision that holds at the end of the month: the records of
// kind 2 that began before its last day, a later one replacing an open-ended one, else the one
// that lasts the longest.
std::pair<COleDateTime, COleDateTime> rozhodnutiOzp(const std::list<CAoPojistitelS>& zaznamy,
                                                    const CAoObdobi& obdobi)
{
    const COleDateTime posledni =
        InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnuMesice(obdobi.rok, obdobi.mesic)));
    COleDateTime od = InitDatumNull();
    COleDateTime do_ = InitDatumNull();
    for (const CAoPojistitelS& z : zaznamy) {
        if (z.druh_cssz != 2)
            continue;
        if (z.plati_od.IsValidDate() && !IsDatumLessDo(z.plati_od, posledni))
            continue;
        const bool vzit = !do_.IsValidDate()          ? true
                          : !z.plati_do.IsValidDate() ? do_ < posledni
                                                      : do_ < z.plati_do;
        if (vzit) {
            od = z.plati_od;
            do_ = z.plati_do;
        }
    }
    return {od, do_};
}

// The results by component code, each also as its negative (summed through the report's
// item filter).
bool IsVysledekDleKodu(qint32 id)
{
    switch (id < 0 ? -id : id) {
    case 12200:
    case 12201:
    case 12202:
    case 12203:
    case 12204:
    case 12205:
    case 12207:
    case 12208:
    case 12209:
    case 12210:
    case 12214:
    case 12219:
    case 12582:
    case 12586:
    case 12688:
    case 12692:
        return true;
    default:
        return false;
    }
}

// Age in the period as years x 100 plus the months from the birthday month of the period's
// year (negative before it).
qint32 VekVObdobi(const COleDateTime& narozeni, const CAoObdobi& obdobi)
{
    const bool platne = narozeni.GetStatus() == COleDateTime::valid;
    const int rokNarozeni = platne ? narozeni.GetYear() : 0;
    const int roky = obdobi.rok - rokNarozeni;
    const int mesicNarozeni = platne ? narozeni.GetMonth() : 0;
    const int mesice = (obdobi.rok - (rokNarozeni + roky)) * 12 + obdobi.mesic - mesicNarozeni;
    return qint32(roky * 100 + mesice);
}

// The part of an address that the variable names: by its position in the table of the
// permanent address, the second address and the pay-out address.
struct CastAdresy
{
    qint32 trvala;
    qint32 druha;
    qint32 vyplata;
    int cast;
};

constexpr CastAdresy kCastiAdresy[] = {
    {12142, 12220, 12241, 0}, {12143, 12221, 12242, 1},  {12144, 12222, 12243, 2},
    {12145, 12223, 12244, 3}, {12280, 12281, 12282, 4},  {12146, 12224, 12245, 5},
    {12147, 12225, 12246, 6}, {12148, 12226, 12247, 7},  {12007, 12227, 12248, 8},
    {12211, 12228, 12249, 9}, {12581, 12229, 12250, 10},
};

// The country of an address: the first of the code-list item's short name and its second and
// third parts that is left when leading blanks and digits and trailing blanks are taken away;
// the empty value when none is.
CAoHodnotaNavesti textStatu(CDaoZulpasDataFirma* data, qint32 firma, quint16 stat)
{
    if (!data)
        return {};
    for (const QString& cast :
         {data->GetUzivCiselnikZkratka(firma, stat), data->GetUzivCiselnikCast(firma, stat, 1),
          data->GetUzivCiselnikCast(firma, stat, 2)}) {
        qsizetype zacatek = 0;
        while (zacatek < cast.size() &&
               (cast.at(zacatek) == QLatin1Char(' ') || cast.at(zacatek).isDigit()))
            ++zacatek;
        qsizetype konec = cast.size();
        while (konec > zacatek && cast.at(konec - 1) == QLatin1Char(' '))
            --konec;
        if (konec > zacatek)
            return cast.mid(zacatek, konec - zacatek);
    }
    return {};
}

QString castAdresy(const CAoAdresa& a, int cast)
{
    switch (cast) {
    case 0:
        return a.obec;
    case 1:
        return a.ulice;
    case 2:
        return a.nazev_posty.section(QLatin1Char(';'), 0, 0).trimmed();
    case 3:
        return QString::number(a.cisdom_hod);
    case 4:
        return a.FormatCisloOrient();
    case 5:
    case 6:
    case 7:
        return a.FormatBlok().section(QLatin1Char('\n'), cast - 5, cast - 5);
    case 8:
        return FormatPsc(a.psc);
    default:
        return a.psc;
    }
}

} // namespace

bool CBoUzivNavesti::GetHodnotaPracovnikUziv(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoPracovnik& p = stroj.m_pracovnik;

    if (IsVysledekDleKodu(id)) {
        // The employee's results count the corrections only when the selector asks for them.
        CAoArgNavesti arg = a;
        arg.rezim = (a.oprava == 1 || a.oprava == 4) ? 2 : 0;
        if (id < 0) {
            // The sums through the owning report's item filter.
            if (id == -12219)
                v = GetSlozkaKodDes(id, arg);
            else
                v = qint32(SumFiltrPrac(id, arg) * (id == -12207 ? 50 : 1));
            return true;
        }
        if (id == 12219) {
            v = GetSlozkaKodDes(id, arg);
            return true;
        }
        if (id == 12209) {
            const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
            const quint8 vypocet = slozky.GetVypocet(a.kod);
            if (slozky.GetDruhPole(vypocet, 0x80) != 0)
                v = GetSlozkaKod(id, arg);
            else if (slozky.GetDruhPole(vypocet, 0x8000) != 0)
                v = qint32(GetSlozkaKod(id, arg) * 100);
            else
                v = qint32(0);
            return true;
        }
        const qint32 hodnota = GetSlozkaKod(id, arg);
        v = id == 12207 ? qint32(hodnota * 50) : hodnota;
        return true;
    }

    {
        CAoArgNavesti arg = a;
        arg.rezim = (a.oprava == 1 || a.oprava == 4) ? 2 : 0;
        if (GetHodnotaPracovnikDan(v, id, arg) || GetHodnotaPracovnikPojisteni(v, id, arg) ||
            GetHodnotaPracovnikStav(v, id, arg))
            return true;
    }

    // The pay-out of the month: its way and the address or bank connection it names (ways 1, 2
    // and 6 an address, 4 a recipient's address, 3 a bank connection, 5 a recipient's; 0
    // neither).
    quint8 zpusob = 0;
    qint32 cil = 0;
    if (const CBoPracMes* mesic = VyberPracMes(stroj, m_mesicFlag, a.seznam)) {
        for (const CBoSrazkaS& srazka : mesic->m_srazky) {
            if (srazka.odkud == 0 && srazka.kod == 5099) {
                zpusob = srazka.GetZpusobPlatby();
                cil = srazka.GetCilPlatby();
                break;
            }
        }
    }
    for (const CastAdresy& c : kCastiAdresy) {
        if (id != c.trvala && id != c.druha && id != c.vyplata)
            continue;
        // Without the address the variable has no value.
        const CAoAdresa* adresa = nullptr;
        if (id == c.trvala) {
            const auto pos = stroj.FindAdresaTrvalaPos();
            if (pos != stroj.m_adresy.end())
                adresa = &*pos;
        } else if (id == c.druha) {
            adresa = stroj.FindAdresaOsoby();
        } else if (zpusob == 1 || zpusob == 2 || zpusob == 6) {
            adresa = stroj.GetAdresa(cil);
        } else if (zpusob == 4) {
            // A recipient's address among the employee's addresses.
            adresa = stroj.GetAdresaOrg(cil);
        }
        if (adresa)
            v = c.cast == 10 ? textStatu(GetKontext().GetData<CDaoZulpasDataFirma>(),
                                         GetKontext().GetFirmaId(), adresa->stat_kod)
                             : CAoHodnotaNavesti(castAdresy(*adresa, c.cast));
        return true;
    }
    if (id == 12240) {
        v = qint32(zpusob);
        return true;
    }
    if (id >= 12251 && id <= 12255) {
        const CAoBankSpojeni* spojeni = zpusob == 3   ? stroj.GetBankSpojeni(cil)
                                        : zpusob == 5 ? stroj.GetBankSpojeniOrg(cil)
                                                      : nullptr;
        if (spojeni) {
            const QString* pole[] = {&spojeni->ucet, &spojeni->ustav, &spojeni->konsymb,
                                     &spojeni->varsymb, &spojeni->specsymb};
            v = *pole[id - 12251];
        }
        return true;
    }

    const QString rodneCislo = p.rodne_cislo;
    switch (id) {
    case 12493:
        v = p.prijmeni;
        return true;
    case 12494:
        v = p.jmeno;
        return true;
    case 12218:
        v = p.rodne_prijmeni;
        return true;
    case 12217:
        v = p.misto_narozeni;
        return true;
    case 12101:
        // The whole birth number, never cut.
        v = p.rodne_cislo;
        return true;
    case 12499:
        v = p.osobni_cislo;
        return true;
    case 12231:
        v = p.titul_pred;
        return true;
    case 12232:
        v = p.titul_za;
        return true;
    case 13139:
        v = p.prukaz_pas;
        return true;
    case 13140:
        v = p.prukaz_obc;
        return true;
    case 13150:
        v = p.cizinec_rc;
        return true;
    case 12180:
        v = p.ppracovnik_id;
        return true;
    case 12213:
        v = stroj.m_person.osd_jkov;
        return true;
    case 12353:
        v = stroj.m_person.osd_telefon1;
        return true;
    case 12354:
        v = stroj.m_person.osd_telefon2;
        return true;
    case 12355:
        v = CAoPerson::FormatTypTelefonu(stroj.m_person.osd_telefon1_typ);
        return true;
    case 12356:
        v = CAoPerson::FormatTypTelefonu(stroj.m_person.osd_telefon2_typ);
        return true;
    case 12233:
        v = stroj.m_person.osd_vojak;
        return true;
    case 13147:
    case 13148: {
        const auto [od, do_] = rozhodnutiOzp(stroj.m_pojistitele, GetObdobi());
        v = id == 13147 ? od : do_;
        return true;
    }
    case 12013:
        v = qint32(p.vychov_deti);
        return true;
    case 12004:
        v = p.GetRodneCisloText().left(6);
        return true;
    case 12005:
        v = QStringLiteral("XXXX");
        return true;
    case 12006:
        v = p.osobni_cislo.isEmpty() ? QString::number(p.ppracovnik_id) : p.osobni_cislo;
        return true;
    case 12102:
        v = FormatJmenoPracovnika(p);
        return true;
    case 12344:
        v = QString(IsMuzRodneCislo(rodneCislo) ? QStringLiteral("M") : QStringLiteral("Z"));
        return true;
    case 12216:
        v = platform::tr(IsMuzRodneCislo(rodneCislo) ? 6517 : 6518);
        return true;
    case 12350:
        v = GetDatumNarozeni(rodneCislo, p.datum_narozeni, p.nema_rodcis != 0);
        return true;
    case 12234:
        v = VekVObdobi(p.datum_narozeni, GetObdobi());
        return true;
    case 12014:
        if (p.duchod_nar.GetStatus() == COleDateTime::valid)
            v = p.duchod_nar;
        return true;
    case 12662:
        // The pension kind: partial, full (disability) or old-age.
        switch (p.duchod_kod) {
        case 820:
        case 822:
            v = QStringLiteral("P");
            break;
        case 823:
        case 824:
            v = QStringLiteral("C");
            break;
        default:
            v = QStringLiteral("Z");
            break;
        }
        return true;
    case 13117: {
        // The reduced work capacity: 1 the lighter, 2 the heavier degrees.
        const int n = p.zpsst_kod & 0xFF;
        v = qint32(n == 2 || n == 4 || n == 5 ? 1 : n == 3 || n == 6 || n == 7 ? 2 : 0);
        return true;
    }
    case 12008:
    case 12351:
    case 12531:
    case 12212:
    case 12012:
    case 12015:
    case 12009:
    case 12132:
    case 12010: {
        CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        const qint32 firma = GetKontext().GetFirmaId();
        QString text;
        if (data) {
            switch (id) {
            case 12008:
                text = data->GetUzivCiselnikCast(firma, quint16(p.obcan_kod), 1);
                break;
            case 12351:
            case 12531: {
                // Not entered (item 0 of the countries) reads the first country.
                const int cast = id == 12351 ? 0 : 1;
                if (p.obcan_kod != CAoDanRok::kStatNezadan)
                    text = data->GetUzivCiselnikCast(firma, quint16(p.obcan_kod), cast);
                if (text.isEmpty())
                    text = data->GetUzivCiselnikCast(firma, CAoDanRok::kStatNezadan + 1, cast);
                break;
            }
            case 12212:
                text = data->GetUzivCiselnikZkratka(firma, quint16(p.rodst_kod));
                break;
            case 12012:
                text = data->GetUzivCiselnikZkratka(firma, quint16(p.zpsst_kod));
                break;
            case 12009:
            case 12132:
                text = data->GetUzivCiselnikZkratka(firma, stroj.m_person.osd_vzdel_kod);
                break;
            case 12010:
                text = data->GetUzivCiselnikZkratka(firma, stroj.m_person.osd_oborv_kod);
                break;
            default:
                text = data->GetUzivCiselnikZkratka(firma, quint16(p.duchod_kod));
                break;
            }
        }
        v = text;
        return true;
    }
    default:
        return false;
    }
}

bool CBoUzivNavesti::GetStatHodnotaPracovnik(CAoHodnotaNavesti& v, qint32 id,
                                             const CAoArgNavesti& a)
{
    CBoMzdyStroj& stroj = *a.stroj;
    const CAoPracovnik& p = stroj.m_pracovnik;
    CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
    const qint32 firma = GetKontext().GetFirmaId();
    switch (id) {
    case 17033: {
        // The first field of the state's code-list item; not entered is the Czech Republic.
        const QString stat =
            data ? data->GetUzivCiselnikCast(firma, quint16(p.obcan_kod), 0) : QString();
        v = stat.isEmpty() ? QStringLiteral("CZ") : stat;
        return true;
    }
    case 17126:
        v = QString::number(p.ppracovnik_id).rightJustified(7, QLatin1Char('0'));
        return true;
    case 17211:
        v = QString::number(p.pohlavi);
        return true;
    case 17223:
        v = data ? data->GetUzivCiselnikZkratka(firma, stroj.m_person.osd_vzdel_kod) : QString();
        return true;
    case 17231:
        v = GetDatumNarozeni(p.rodne_cislo, p.datum_narozeni, p.nema_rodcis != 0);
        return true;
    default:
        return false;
    }
}
