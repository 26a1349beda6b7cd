#include "common/CAoPomerDovRok.h"

#include "common/CAoMesCitace.h"
#include "common/Datum.h"
#include "common/PomernaCast.h"

#include <utility>

namespace {

// A count of half days in the row's signed 16-bit figures; sums wrap like the figures they
// add up, as the stored accounts always have.
qint16 DovRokPocet(int hodnota)
{
    return qint16(hodnota);
}

// The share of a count for whole twelfths, a negative count shared like its magnitude.
qint16 DovRokPodil(qint16 hodnota, int mesice)
{
    if (hodnota < 0)
        return qint16(-GetPomernaCast(quint16(-hodnota), quint8(mesice)));
    return qint16(GetPomernaCast(quint16(hodnota), quint8(mesice)));
}

// The balance of one year's row: the days taken, paid out and reduced, each covered from the
// pools in turn. Every figure is a signed 16-bit count of half days.
struct DovRokZustatek
{
    qint16 cerpano = 0;      // taken, still to cover
    qint16 proplaceno = 0;   // paid out, still to cover
    qint16 vraceno = 0;      // returned
    qint16 kraceno = 0;      // reduced, still to cover
    qint16 zbLetos = 0;      // this year's remainder
    qint16 zbUznana = 0;     // last year's recognised remainder
    qint16 zbLoni = 0;       // last year's remainder
    qint16 zbDodat = 0;      // additional remainder
    qint16 kracLetos = 0;    // reduction covered by this year
    qint16 cerpDodat = 0;    // taken from the additional leave
    qint16 cerpUznana = 0;   // taken from the recognised leave
    qint16 cerpLoni = 0;     // taken from last year's remainder
    qint16 cerpLetos = 0;    // taken from this year
    qint16 proplUznana = 0;  // paid out from the recognised leave
    qint16 proplLoni = 0;    // paid out from last year's remainder
    qint16 proplLetos = 0;   // paid out from this year
    qint16 nekrZbyva = 0;    // absences that do not reduce the leave, left
    qint16 nadNekrZbyva = 0; // taken beyond those absences, left
    qint16 nekrDny = 0;      // absences that do not reduce the leave
    qint16 nadNekr = 0;      // taken beyond them
    qint16 kracVraceno = 0;  // reduction for absences given back
};

// Draws from `zasoba` what it holds (nothing from a negative pool) up to the demand; the demand
// keeps what is still uncovered, never below 0. Returns what was drawn.
qint16 DovRokCerpej(qint16& zasoba, qint16& potreba)
{
    const qint16 odebrano = qMin(qMax<qint16>(zasoba, 0), qMax<qint16>(potreba, 0));
    potreba = DovRokPocet(qMax<qint16>(potreba, 0) - odebrano);
    zasoba = DovRokPocet(zasoba - odebrano);
    return odebrano;
}

// Charges `dny` taken days to the two counters of the absence rule: first to the days taken
// beyond the not-reducing absences, the rest to the not-reducing absences left.
void DovRokOdecti(qint16& nekrZbyva, qint16& nadNekrZbyva, qint16 dny)
{
    const qint16 m = qMin(dny, nadNekrZbyva);
    nekrZbyva = qMax<qint16>(0, DovRokPocet(nekrZbyva - (dny - m)));
    nadNekrZbyva = qMax<qint16>(0, DovRokPocet(nadNekrZbyva - dny));
}

const CAoPomerDovRok* DovRokNajdi(const CAoPomerDovRoky& radky, int rok)
{
    const auto it = radky.find(quint16(rok));
    return it == radky.end() ? nullptr : &it->second;
}

DovRokZustatek DovRokSpocti(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky,
                            const CAoMesCitace& c, qint16 dalsi);

// Last year's remainder as the year's pool: the balance of last year's open row with the
// counters viewed one year back, else the stored `lonska`.
qint16 DovRokLonska(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky, const CAoMesCitace& c)
{
    const CAoPomerDovRok* loni = DovRokNajdi(radky, r.rok - 1);
    if (loni == nullptr || loni->uzavreno != 0)
        return r.lonska;
    return DovRokSpocti(*loni, radky, CAoMesCitace(c, true), 0).zbLetos;
}

DovRokZustatek DovRokSpocti(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky,
                            const CAoMesCitace& c, qint16 dalsi)
{
    DovRokZustatek z;
    z.kraceno = qMax<qint16>(0, DovRokPocet(r.kraczuctov + r.l_kraczuctov + c.kracpocmes));
    z.cerpano = qMax<qint16>(
        0, DovRokPocet(r.vycerpzuctov + r.l_vycerpzuctov + c.vycerppocmes + quint16(dalsi)));
    z.proplaceno = DovRokPocet(r.proplzuctov + r.l_proplzuctov + c.proplpocmes);
    z.vraceno = DovRokPocet(r.vraczuctov + r.l_vraczuctov + c.vracpocmes);
    // A negative payment is a return, and a negative return a payment.
    if (z.proplaceno < 0) {
        z.vraceno = DovRokPocet(z.vraceno - z.proplaceno);
        z.proplaceno = 0;
    }
    if (z.vraceno < 0) {
        z.proplaceno = DovRokPocet(z.proplaceno - z.vraceno);
        z.vraceno = 0;
    }
    z.zbDodat = DovRokPocet(r.dletuvaz - r.dkraceno);
    z.zbLetos = DovRokPocet(r.letuvaz + r.jina - r.kraceno - r.kracnep);
    z.zbLoni = DovRokLonska(r, radky, c);
    z.zbUznana = r.l_lonsuznana;
    z.nekrDny = r.nekrnep;
    z.nadNekr = qMax<qint16>(0, DovRokPocet(z.cerpano - z.nekrDny));
    z.nekrZbyva = z.nekrDny;
    z.nadNekrZbyva = z.nadNekr;

    z.kracLetos = DovRokCerpej(z.zbLetos, z.kraceno);
    z.cerpDodat = DovRokCerpej(z.zbDodat, z.cerpano);
    DovRokOdecti(z.nekrZbyva, z.nadNekrZbyva, z.cerpDodat);
    z.cerpUznana = DovRokCerpej(z.zbUznana, z.cerpano);
    DovRokOdecti(z.nekrZbyva, z.nadNekrZbyva, z.cerpUznana);
    z.cerpLoni = DovRokCerpej(z.zbLoni, z.cerpano);
    DovRokOdecti(z.nekrZbyva, z.nadNekrZbyva, z.cerpLoni);

    // Leave taken beyond this year's remainder while absences that do not reduce it remain
    // gives back part of the reduction for absences.
    if (r.kracnep > 0 && z.nekrZbyva > 0 && z.cerpano > z.zbLetos && z.nadNekrZbyva < r.kracnep) {
        const qint16 nad = DovRokPocet(z.cerpano - z.zbLetos - z.nadNekrZbyva);
        z.kracVraceno = qMin(qMin(r.kracnep, nad), z.nekrZbyva);
    }

    z.zbLetos = DovRokPocet(z.zbLetos + z.vraceno);
    z.cerpLetos = DovRokCerpej(z.zbLetos, z.cerpano);
    z.zbLetos = DovRokPocet(z.zbLetos + z.kracVraceno);
    z.cerpLetos = DovRokPocet(z.cerpLetos + DovRokCerpej(z.zbLetos, z.cerpano));
    DovRokOdecti(z.nekrZbyva, z.nadNekrZbyva, z.cerpLetos);

    z.proplUznana = DovRokCerpej(z.zbUznana, z.proplaceno);
    z.proplLoni = DovRokCerpej(z.zbLoni, z.proplaceno);
    z.proplLetos = DovRokCerpej(z.zbLetos, z.proplaceno);

    z.zbLetos = DovRokPocet(z.zbLetos - (z.proplaceno + z.cerpano + z.kraceno));
    z.proplaceno = 0;
    z.cerpano = 0;
    z.kraceno = 0;
    return z;
}

} // namespace

void CAoPomerDovRok::Clear()
{
    rok = 0;
    Reset();
}

void CAoPomerDovRok::Reset()
{
    *this = CAoPomerDovRok(rok);
}

bool CAoPomerDovRok::IsEqual(const CAoPomerDovRok& o) const
{
    return rok == o.rok && uzavreno == o.uzavreno && dvanact == o.dvanact &&
           ddvanact == o.ddvanact && uvsmrok == o.uvsmrok && IsDatumEqual(pdovzac, o.pdovzac) &&
           IsDatumEqual(pdovkon, o.pdovkon) && IsDatumEqual(pdodzac, o.pdodzac) &&
           IsDatumEqual(pdodkon, o.pdodkon) && flg_dovolena == o.flg_dovolena &&
           letosni == o.letosni && letuvaz == o.letuvaz && letzakl == o.letzakl &&
           dletuvaz == o.dletuvaz && jina == o.jina && lonska == o.lonska && kraceno == o.kraceno &&
           dkraceno == o.dkraceno && kracnep == o.kracnep && nekrnep == o.nekrnep &&
           vycerpzuctov == o.vycerpzuctov && proplzuctov == o.proplzuctov &&
           vraczuctov == o.vraczuctov && kraczuctov == o.kraczuctov &&
           l_lonspreved == o.l_lonspreved && l_lonsuznana == o.l_lonsuznana &&
           l_vycerpzuctov == o.l_vycerpzuctov && l_proplzuctov == o.l_proplzuctov &&
           l_vraczuctov == o.l_vraczuctov && l_kraczuctov == o.l_kraczuctov;
}

void CAoPomerDovRok::Init(quint16 novyRok)
{
    rok = novyRok;
    Reset();
}

bool CAoPomerDovRok::IsAfter(const CAoPomerDovRok& o) const
{
    if (rok != 0 && o.rok != 0)
        return rok > o.rok;
    return rok == 0 && o.rok != 0;
}

void CAoPomerDovRok::AssignRok(const CAoPomerDovRok* predchozi)
{
    if (rok != 0)
        return;
    rok = predchozi ? quint16(predchozi->rok + 1) : 1;
}

void CAoPomerDovRok::SetRozsahDatumu(const COleDateTime& od, const COleDateTime& do_)
{
    pdovzac = od;
    pdovkon = do_;
    if (od.GetStatus() == COleDateTime::valid && do_.GetStatus() == COleDateTime::valid &&
        IsDatumGreaterOd(od, do_))
        std::swap(pdovzac, pdovkon);
}

void CAoPomerDovRok::SetRozsahDatumuDod(const COleDateTime& od, const COleDateTime& do_)
{
    pdodzac = od;
    pdodkon = do_;
    if (od.GetStatus() == COleDateTime::valid && do_.GetStatus() == COleDateTime::valid &&
        IsDatumGreaterOd(od, do_))
        std::swap(pdodzac, pdodkon);
}

void CAoPomerDovRok::Set(quint16 rok_, quint8 uzavreno_, qint16 flg_dovolena_,
                         const COleDateTime& pdovzac_, const COleDateTime& pdovkon_,
                         quint8 dvanact_, const COleDateTime& pdodzac_,
                         const COleDateTime& pdodkon_, quint8 ddvanact_, qint16 uvsmrok_,
                         qint16 letosni_, qint16 letuvaz_, qint16 letzakl_, qint16 dletuvaz_,
                         qint16 jina_, qint16 lonska_, qint16 kraceno_, qint16 kracnep_,
                         qint16 nekrnep_, qint16 dkraceno_, qint16 vycerpzuctov_,
                         qint16 proplzuctov_, qint16 vraczuctov_, qint16 kraczuctov_,
                         qint16 l_lonspreved_, qint16 l_lonsuznana_, qint16 l_vycerpzuctov_,
                         qint16 l_proplzuctov_, qint16 l_vraczuctov_, qint16 l_kraczuctov_)
{
    rok = rok_;
    pdovzac = pdovzac_;
    pdovkon = pdovkon_;
    pdodzac = pdodzac_;
    pdodkon = pdodkon_;
    SetVse(uzavreno_, flg_dovolena_, dvanact_, ddvanact_, uvsmrok_, letosni_, letuvaz_, letzakl_,
           dletuvaz_, jina_, lonska_, kraceno_, kracnep_, nekrnep_, dkraceno_, vycerpzuctov_,
           proplzuctov_, vraczuctov_, kraczuctov_, l_lonspreved_, l_lonsuznana_, l_vycerpzuctov_,
           l_proplzuctov_, l_vraczuctov_, l_kraczuctov_);
}

void CAoPomerDovRok::SetVse(quint8 uzavreno_, qint16 flg_dovolena_, quint8 dvanact_,
                            quint8 ddvanact_, qint16 uvsmrok_, qint16 letosni_, qint16 letuvaz_,
                            qint16 letzakl_, qint16 dletuvaz_, qint16 jina_, qint16 lonska_,
                            qint16 kraceno_, qint16 kracnep_, qint16 nekrnep_, qint16 dkraceno_,
                            qint16 vycerpzuctov_, qint16 proplzuctov_, qint16 vraczuctov_,
                            qint16 kraczuctov_, qint16 l_lonspreved_, qint16 l_lonsuznana_,
                            qint16 l_vycerpzuctov_, qint16 l_proplzuctov_, qint16 l_vraczuctov_,
                            qint16 l_kraczuctov_)
{
    uzavreno = uzavreno_;
    SetNarok(flg_dovolena_, dvanact_, ddvanact_, uvsmrok_, letosni_, letuvaz_, letzakl_, dletuvaz_,
             jina_, lonska_, kraceno_, kracnep_, nekrnep_, dkraceno_);
    SetZuctovano(vycerpzuctov_, proplzuctov_, vraczuctov_, kraczuctov_);
    l_lonspreved = l_lonspreved_;
    l_lonsuznana = l_lonsuznana_;
    SetZuctovanoLoni(l_vycerpzuctov_, l_proplzuctov_, l_vraczuctov_, l_kraczuctov_);
}

void CAoPomerDovRok::SetNarok(qint16 flg_dovolena_, quint8 dvanact_, quint8 ddvanact_,
                              qint16 uvsmrok_, qint16 letosni_, qint16 letuvaz_, qint16 letzakl_,
                              qint16 dletuvaz_, qint16 jina_, qint16 lonska_, qint16 kraceno_,
                              qint16 kracnep_, qint16 nekrnep_, qint16 dkraceno_)
{
    SetNarokZakl(flg_dovolena_, dvanact_, uvsmrok_, letosni_, letuvaz_, kraceno_, kracnep_,
                 nekrnep_);
    SetDodatkova(ddvanact_, dletuvaz_, dkraceno_);
    letzakl = letzakl_;
    jina = jina_;
    lonska = lonska_;
}

void CAoPomerDovRok::SetNarokZakl(qint16 flg_dovolena_, quint8 dvanact_, qint16 uvsmrok_,
                                  qint16 letosni_, qint16 letuvaz_, qint16 kraceno_,
                                  qint16 kracnep_, qint16 nekrnep_)
{
    flg_dovolena = flg_dovolena_;
    dvanact = dvanact_;
    uvsmrok = uvsmrok_;
    letosni = letosni_;
    letuvaz = letuvaz_;
    kraceno = kraceno_;
    kracnep = kracnep_;
    nekrnep = nekrnep_;
}

void CAoPomerDovRok::SetDodatkova(quint8 ddvanact_, qint16 dletuvaz_, qint16 dkraceno_)
{
    ddvanact = ddvanact_;
    dletuvaz = dletuvaz_;
    dkraceno = dkraceno_;
}

void CAoPomerDovRok::SetLetZakl(qint16 letzakl_)
{
    letzakl = letzakl_;
}

void CAoPomerDovRok::SetZuctovano(qint16 vycerpzuctov_, qint16 proplzuctov_, qint16 vraczuctov_,
                                  qint16 kraczuctov_)
{
    vycerpzuctov = vycerpzuctov_;
    proplzuctov = proplzuctov_;
    vraczuctov = vraczuctov_;
    kraczuctov = kraczuctov_;
}

void CAoPomerDovRok::SetZuctovanoLoni(qint16 l_vycerpzuctov_, qint16 l_proplzuctov_,
                                      qint16 l_vraczuctov_, qint16 l_kraczuctov_)
{
    l_vycerpzuctov = l_vycerpzuctov_;
    l_proplzuctov = l_proplzuctov_;
    l_vraczuctov = l_vraczuctov_;
    l_kraczuctov = l_kraczuctov_;
}

qint16 CAoPomerDovRok::GetNarokLetos(const CAoPomerDovRoky&, const CAoMesCitace&, qint16) const
{
    return DovRokPocet(letuvaz + jina - kraceno - kracnep);
}

qint16 CAoPomerDovRok::GetNarokDodatkovy(const CAoPomerDovRoky&, const CAoMesCitace&, qint16) const
{
    return DovRokPocet(dletuvaz - dkraceno);
}

qint16 CAoPomerDovRok::GetVycerpanoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                          qint16 dalsi) const
{
    return DovRokPocet(dalsi + vycerpzuctov + l_vycerpzuctov + citace.vycerppocmes);
}

qint16 CAoPomerDovRok::GetVycerpanoNezaporne(const CAoPomerDovRoky& radky,
                                             const CAoMesCitace& citace, qint16 dalsi) const
{
    return qMax<qint16>(0, GetVycerpanoCelkem(radky, citace, dalsi));
}

qint16 CAoPomerDovRok::GetProplacenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                           qint16) const
{
    return DovRokPocet(proplzuctov + l_proplzuctov + citace.proplpocmes);
}

qint16 CAoPomerDovRok::GetVracenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                        qint16) const
{
    return DovRokPocet(vraczuctov + l_vraczuctov + citace.vracpocmes);
}

qint16 CAoPomerDovRok::GetKracenoCelkem(const CAoPomerDovRoky&, const CAoMesCitace& citace,
                                        qint16) const
{
    return DovRokPocet(kraczuctov + l_kraczuctov + citace.kracpocmes);
}

qint16 CAoPomerDovRok::GetKracenoNezaporne(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                           qint16 dalsi) const
{
    return qMax<qint16>(0, GetKracenoCelkem(radky, citace, dalsi));
}

qint16 CAoPomerDovRok::GetNarokLetosPomerny(const CAoPomerDovRoky&, const CAoMesCitace&,
                                            qint16) const
{
    if (dvanact >= 100)
        return DovRokPocet(letuvaz - kraceno);
    if (dvanact >= 12)
        return letuvaz;
    return DovRokPodil(letuvaz, dvanact);
}

qint16 CAoPomerDovRok::GetNarokZaklPomerny(const CAoPomerDovRoky&, const CAoMesCitace&,
                                           qint16) const
{
    if (dvanact >= 100)
        return DovRokPodil(letzakl, dvanact % 100);
    if (dvanact >= 12)
        return letzakl;
    return DovRokPodil(letzakl, dvanact);
}

qint16 CAoPomerDovRok::GetLonska(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                 qint16) const
{
    return DovRokLonska(*this, radky, citace);
}

qint16 CAoPomerDovRok::GetPrevodPredloni(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16) const
{
    const CAoPomerDovRok* loni = DovRokNajdi(radky, rok - 1);
    if (loni == nullptr)
        return 0;
    const qint16 prevod = DovRokSpocti(*loni, radky, CAoMesCitace(citace, true), 0).zbLoni;
    qint16 limit = 100;
    const CAoPomerDovRok* predloni = DovRokNajdi(radky, rok - 2);
    if (predloni != nullptr && predloni->dvanact % 100 == 12)
        limit = DovRokPocet(predloni->GetNarokLetosPomerny(radky, citace, 0) -
                            predloni->GetNarokZaklPomerny(radky, citace, 0));
    if (prevod <= 0)
        return prevod;
    return limit < 0 ? qint16(0) : qMin(prevod, limit);
}

qint16 CAoPomerDovRok::GetZustatekLetos(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                        qint16 dalsi) const
{
    return DovRokSpocti(*this, radky, citace, dalsi).zbLetos;
}

qint16 CAoPomerDovRok::GetZustatekLonsky(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    return DovRokSpocti(*this, radky, citace, dalsi).zbLoni;
}

qint16 CAoPomerDovRok::GetZustatekUznany(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    return DovRokSpocti(*this, radky, citace, dalsi).zbUznana;
}

qint16 CAoPomerDovRok::GetZustatekDodatkovy(const CAoPomerDovRoky& radky,
                                            const CAoMesCitace& citace, qint16 dalsi) const
{
    return DovRokSpocti(*this, radky, citace, dalsi).zbDodat;
}

qint16 CAoPomerDovRok::GetZustatekBezDod(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    const DovRokZustatek z = DovRokSpocti(*this, radky, citace, dalsi);
    return DovRokPocet(z.zbLetos + z.zbLoni + z.zbUznana);
}

qint16 CAoPomerDovRok::GetZustatekCelkem(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                         qint16 dalsi) const
{
    const DovRokZustatek z = DovRokSpocti(*this, radky, citace, dalsi);
    return DovRokPocet(z.zbLetos + z.zbLoni + z.zbUznana + z.zbDodat);
}

qint16 CAoPomerDovRok::GetZustatekStav(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                       qint16 dalsi) const
{
    return DovRokSpocti(*this, radky, citace, dalsi).kracVraceno;
}

qint16 CAoPomerDovRok::GetNekrNep(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                  qint16 dalsi) const
{
    return qMin(nekrnep, DovRokSpocti(*this, radky, citace, dalsi).nekrZbyva);
}

qint16 CAoPomerDovRok::GetKracNepZbytek(const CAoPomerDovRoky& radky, const CAoMesCitace& citace,
                                        qint16 dalsi) const
{
    const qint16 m = GetNekrNep(radky, citace, dalsi);
    return kracnep >= m ? DovRokPocet(kracnep - m) : qint16(0);
}
