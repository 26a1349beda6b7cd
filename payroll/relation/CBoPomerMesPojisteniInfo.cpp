#include "common/CAoObdobi.h"
#include "common/CAoPojPPInfo.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/rules/DruhPomeruKody.h"
#include "platform/COleDateTime.h"

#include <algorithm>
#include <list>

namespace {

bool pojInfoPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// A date as a comparable number; only for valid dates. The three parts come from one
// conversion of the day, where each getter would convert it again: every relation of every
// month built asks for a few of these.
qint32 pojInfoKlic(const COleDateTime& datum)
{
    if (!datum.IsValidDate())
        return -1 * 10000 - 1 * 100 - 1;
    const ole_datum::CivilSlot den = ole_datum::civilDate(ole_datum::roundedDays(datum.GetValue()));
    return den.year * 10000 + den.month * 100 + den.day;
}

COleDateTime pojInfoPrvni(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
}

COleDateTime pojInfoPosledni(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                     quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
}

// The month's time of the relation in minutes: the time worked of its own time summaries (item
// 6001 number 1) with their overtime (number 2) and its further minutes, as GetOdpracovano,
// GetPrescasy and GetPrescasyDalsi sum them, taken in one walk of the month items instead of
// three: it is asked for each insurance of each relation of every month built.
qint32 pojInfoCas(const std::list<CBoMzdaS>& polozky)
{
    constexpr quint16 kSouhrn = 6001;
    qint32 odpracovano = 0;
    qint32 prescasy = 0;
    qint32 prescasyDalsi = 0;
    for (const CBoMzdaS& p : polozky) {
        if (p.odkud != 0)
            break;
        if (p.kod != kSouhrn)
            continue;
        if (p.cislo == 1) {
            odpracovano += p.hodnota;
        } else if (p.cislo == 2) {
            prescasy += p.hodnota;
            prescasyDalsi += p.cislo_cinnost;
        }
    }
    return odpracovano + prescasy + prescasyDalsi;
}

CAoObdobi pojInfoDalsi(const CAoObdobi& obdobi)
{
    if (obdobi.GetMesic() >= 12)
        return CAoObdobi(1, quint16(obdobi.GetRok() + 1));
    return CAoObdobi(quint8(obdobi.GetMesic() + 1), obdobi.GetRok());
}

// Whether the relation month has a participation record for the month at all: its relation
// has begun by the month after.
bool pojInfoMa(const CBoPomerMes& pomerMes, const CAoObdobi& obdobi)
{
    return pomerMes.GetPomer() && pomerMes.GetStavVMesici(pojInfoDalsi(obdobi)) != -2;
}

// The part from which the relation may no longer claim a running contribution amount: 3000
// with relation flag 0x0080, 3001 with 0x0100; 3002 is always open.
struct PojInfoPodily
{
    qint32& p3000;
    qint32& p3001;
    qint32& p3002;
};

bool pojInfoSmi3000(const CAoPracPomerS* pomer)
{
    return !pomer || (pomer->zapoc_trvale & 0x0080) == 0;
}

bool pojInfoSmi3001(const CAoPracPomerS* pomer)
{
    return !pomer || (pomer->zapoc_trvale & 0x0100) == 0;
}

qint64 pojInfoCast(qint64 zaklad, const PojInfoPodily& podily, const CAoPracPomerS* pomer)
{
    if (pojInfoSmi3000(pomer))
        zaklad += podily.p3000;
    if (pojInfoSmi3001(pomer))
        zaklad += podily.p3001;
    return zaklad + podily.p3002;
}

// The decided relation takes the running amounts it may take; they are spent.
void pojInfoPrevezmi(PojInfoPodily& podily, const CAoPracPomerS* pomer, qint32& v3000,
                     qint32& v3001, qint32& v3002)
{
    if (podily.p3000 != 0 && pojInfoSmi3000(pomer)) {
        v3000 = podily.p3000;
        podily.p3000 = 0;
    }
    if (podily.p3001 != 0 && pojInfoSmi3001(pomer)) {
        v3001 = podily.p3001;
        podily.p3001 = 0;
    }
    if (podily.p3002 != 0) {
        v3002 = podily.p3002;
        podily.p3002 = 0;
    }
}

// Whether a relation's social participation carries on into a later relation: it takes part
// (social flag 0x01 and, from 2009, sickness flag 0x20 clear) and, by its 2009 participation
// type bits, either is of the kind that always continues (0x2 without 0x1 and 0x4), or has its
// sickness-insurance start set. The second test also lets a relation of type 0x2 with 0x4 go.
bool pojInfoPokracuje(const CAoPracPomerS& pomer, const CAoObdobi& obdobi, bool druhy)
{
    const quint16 ucast = pomer.GetPriznakyUcasti();
    if ((ucast & 0x01) != 0 || (obdobi.GetRok() >= 2009 && (ucast & 0x20) != 0))
        return false;
    const quint8 t = pomer.GetTypUcastiBity(obdobi);
    const bool nemSet = pojInfoPlatne(pomer.nempzac);
    if (!druhy) {
        if ((t & 0x2) && (t & 0x1))
            return false;
        if ((t & 0x2) && !(t & 0x4))
            return true;
        return nemSet;
    }
    if (!(t & 0x1) && !(t & 0x2))
        return nemSet;
    if (t & 0x2)
        return !(t & 0x1);
    return nemSet;
}

} // namespace

bool CBoPomerMes::IsPokracujeUcastPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pojInfoPokracuje(pomer, obdobi, false);
}

bool CBoPomerMes::IsPokracujeUcastPomeru2(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    return pojInfoPokracuje(pomer, obdobi, true);
}

qint8 CBoPomerMes::GetStavVMesici(const CAoObdobi& obdobi) const
{
    if (!m_pomer)
        return -2;
    const qint8 stav = m_pomer->GetStavObdobi(obdobi);
    // The days of the start and the end are worked out only for a month the relation starts
    // or ends in: the months in between are asked for far more often, and a day of a date
    // costs more than the month's state.
    const auto odPrvniho = [this] {
        return pojInfoPlatne(m_pomer->praczac) && m_pomer->praczac.GetDay() == 1;
    };
    const auto doPosledniho = [this, &obdobi] {
        return pojInfoPlatne(m_pomer->prackon) &&
               m_pomer->prackon.GetDay() == GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic());
    };
    switch (stav) {
    case 1:
        return odPrvniho() ? 0 : 1;
    case 2:
        return doPosledniho() ? 0 : 2;
    case 3: {
        const bool prvni = odPrvniho();
        const bool posledni = doPosledniho();
        if (prvni && posledni)
            return 0;
        if (prvni)
            return 2;
        if (posledni)
            return 1;
        return 3;
    }
    default:
        return stav;
    }
}

CAoPojPPInfo CBoPomerMes::GetPojPPInfoClen(const CBoPracMes& mesic) const
{
    CAoPojPPInfo info;
    if (!pojInfoMa(*this, mesic.GetObdobi()))
        return info;
    info.kod1 = 0;
    info.kod2 = 0;
    info.cisloPp = m_pomer->cislo_pp;
    return info;
}

CAoPojPPInfo CBoPomerMes::VytvorPojPPInfo(bool kod1, bool kod2, bool kod3, qint32 zaklad,
                                          qint32 podil3000, qint32 podil3001, qint32 podil3002,
                                          const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    if (!pojInfoMa(*this, obdobi))
        return CAoPojPPInfo();
    const qint32 cas = pojInfoCas(m_polozky);

    const int dnuMesice = GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic());
    const COleDateTime& zacatek = m_pomer->praczac;
    const COleDateTime& konec = m_pomer->prackon;
    const bool bezNemZac = !pojInfoPlatne(m_pomer->nempzac);
    quint8 poloha = 5;
    int dny = 0;
    COleDateTime datumZac = InitDatumNull();
    COleDateTime datumKon = InitDatumNull();
    switch (GetStavVMesici(obdobi)) {
    case 0:
        poloha = 0;
        dny = dnuMesice;
        if (bezNemZac)
            datumZac = pojInfoPrvni(obdobi);
        break;
    case 1:
        poloha = 1;
        dny = dnuMesice - zacatek.GetDay() + 1;
        if (bezNemZac)
            datumZac = zacatek;
        break;
    case 2:
        poloha = 2;
        dny = konec.GetDay();
        if (bezNemZac)
            datumZac = pojInfoPrvni(obdobi);
        break;
    case 3:
        poloha = 3;
        dny = konec.GetDay() - zacatek.GetDay() + 1;
        if (bezNemZac)
            datumZac = zacatek;
        break;
    case -1:
        poloha = 4;
        datumKon = konec;
        break;
    default:
        break;
    }
    const bool rozhodnuto = kod3;
    if (poloha == 4 && zaklad == 0)
        kod3 = false;
    if (!pojInfoPlatne(datumZac) && rozhodnuto) {
        const COleDateTime prvni = pojInfoPrvni(obdobi);
        datumZac =
            pojInfoPlatne(zacatek) && pojInfoKlic(zacatek) > pojInfoKlic(prvni) ? zacatek : prvni;
    }

    const quint8 druhKod = m_pomer->GetDruhKod(obdobi);
    quint16 druh = druhKod % 50;
    if (!((druh >= 1 && druh <= 6) || (druh >= 17 && druh <= 24)))
        druh += 100;
    return CAoPojPPInfo(kod1 ? 1 : 0, kod2 ? 1 : 0, kod3 ? 1 : 0, m_pomer->priorit, druh, poloha,
                        zaklad, quint8(std::clamp(dny, 0, 255)), datumKon, datumZac, podil3000,
                        podil3001, podil3002, cas, m_pomer->cislo_pp);
}

bool CBoPomerMes::IsNavazujePomer(const std::vector<CBoUcastPomeru>& seznam,
                                  const CAoObdobi& obdobi, quint16 cisloPp,
                                  const COleDateTime& zacatek) const
{
    const COleDateTime reference = pojInfoPlatne(zacatek) ? zacatek : pojInfoPrvni(obdobi);
    const qint32 ref = pojInfoKlic(reference);
    for (const CBoUcastPomeru& ucast : seznam) {
        if (ucast.info.cisloPp == cisloPp || !ucast.pomerMes || !ucast.pomerMes->GetPomer())
            continue;
        const CAoPracPomerS& jiny = *ucast.pomerMes->GetPomer();
        if (pojInfoPlatne(jiny.praczac) && pojInfoKlic(jiny.praczac) > ref)
            continue;
        CAoObdobi konecObdobi = obdobi;
        qint32 mez = pojInfoKlic(pojInfoPosledni(obdobi));
        if (pojInfoPlatne(jiny.prackon)) {
            konecObdobi =
                CAoObdobi(quint8(jiny.prackon.GetMonth()), quint16(jiny.prackon.GetYear()));
            int rok = jiny.prackon.GetYear();
            int mesic = jiny.prackon.GetMonth() + 6;
            if (mesic > 12) {
                mesic -= 12;
                ++rok;
            }
            // The end's day in the month six months on; a day that month lacks leaves the
            // limit open to the month's end.
            mez = rok * 10000 + mesic * 100 +
                  std::min(jiny.prackon.GetDay(), GetPocetDnuMesice(rok, mesic));
        }
        if (ref <= mez && (IsPokracujeUcastPomeru(jiny, konecObdobi) ||
                           IsPokracujeUcastPomeru2(jiny, konecObdobi)))
            return true;
    }
    return false;
}

CAoPojPPInfo CBoPomerMes::GetPojPPInfoSoc(const std::vector<CBoUcastPomeru>& seznam,
                                          bool bezRozdeleni, qint32& p3000, qint32& p3001,
                                          qint32& p3002, const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    const bool soc = IsUcastSoc(obdobi);
    const bool duch = IsUcastJenDuchodove(obdobi);
    qint64 zaklad = 0;
    bool rozhodnuto = false;
    qint32 v3000 = 0;
    qint32 v3001 = 0;
    qint32 v3002 = 0;
    if (!bezRozdeleni) {
        const quint8 typ = GetTypUcasti(obdobi);
        zaklad = soc    ? GetZakladSocPrisp(obdobi, false)
                 : duch ? GetZakladDuchPrisp(obdobi, false)
                        : 0;
        const bool maly = soc && MapTypUcastiKod(typ) == 1;
        PojInfoPodily podily{p3000, p3001, p3002};
        const qint64 cast = (maly || duch) ? pojInfoCast(zaklad, podily, m_pomer) : zaklad;
        if (obdobi.GetRok() > 2008) {
            const bool navazuje = IsNavazujePomer(seznam, obdobi, GetCisloPomeru(),
                                                  m_pomer ? m_pomer->praczac : InitDatumNull());
            if (soc && !maly)
                rozhodnuto = IsUcastTyp0nebo4(typ, navazuje);
            else if (soc)
                rozhodnuto = cast >= 2000;
            else
                rozhodnuto = duch && cast >= (obdobi.GetRok() == 2009 ? 5900 : 6000);
        } else {
            rozhodnuto = soc;
        }
        if (rozhodnuto)
            pojInfoPrevezmi(podily, m_pomer, v3000, v3001, v3002);
    }
    return VytvorPojPPInfo(soc, duch, rozhodnuto, qint32(zaklad), v3000, v3001, v3002, mesic);
}

CAoPojPPInfo CBoPomerMes::GetPojPPInfoZdr(const std::vector<CBoUcastPomeru>&, bool bezRozdeleni,
                                          qint32& p3000, qint32& p3001, qint32& p3002,
                                          const CBoPracMes& mesic) const
{
    const CAoObdobi& obdobi = mesic.GetObdobi();
    const bool kod1 = IsMinZP(false);
    const bool kod2 = IsUcastZdr();
    qint64 zaklad = 0;
    bool rozhodnuto = false;
    qint32 v3000 = 0;
    qint32 v3001 = 0;
    qint32 v3002 = 0;
    if (!bezRozdeleni) {
        zaklad = GetZakladZdrPrisp(obdobi, false);
        const quint8 druh = m_pomer ? m_pomer->GetDruhKod(obdobi) % 50 : 0;
        const bool dohoda = kod2 && druh >= 7 && druh <= 17;
        PojInfoPodily podily{p3000, p3001, p3002};
        const qint64 cast = dohoda ? pojInfoCast(zaklad, podily, m_pomer) : zaklad;
        if (obdobi.GetRok() > 2008)
            rozhodnuto = dohoda ? cast >= 2000 : kod2;
        else
            rozhodnuto = kod2;
        if (rozhodnuto)
            pojInfoPrevezmi(podily, m_pomer, v3000, v3001, v3002);
    }
    return VytvorPojPPInfo(kod1, kod2, rozhodnuto, qint32(zaklad), v3000, v3001, v3002, mesic);
}
