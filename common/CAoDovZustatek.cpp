#include "common/CAoDovZustatek.h"

#include "common/CAoMesCitace.h"

namespace {

// Day counts are signed 16-bit figures; sums wrap like the stored figures they add up.
qint16 DovZustatekPocet(int hodnota)
{
    return qint16(hodnota);
}

const CAoPomerDovRok* DovZustatekNajdi(const CAoPomerDovRoky& radky, int rok)
{
    const auto it = radky.find(quint16(rok));
    return it == radky.end() ? nullptr : &it->second;
}

} // namespace

qint16 CerpejDny(qint16& potreba, qint16& zasoba)
{
    const qint16 odebrano = qMin(qMax<qint16>(potreba, 0), qMax<qint16>(zasoba, 0));
    zasoba = DovZustatekPocet(qMax<qint16>(zasoba, 0) - odebrano);
    potreba = DovZustatekPocet(potreba - odebrano);
    return odebrano;
}

void OdectiDny(qint16& prvni, qint16& druhy, qint16 dny)
{
    const qint16 m = qMin(dny, druhy);
    prvni = qMax<qint16>(0, DovZustatekPocet(prvni - (dny - m)));
    druhy = qMax<qint16>(0, DovZustatekPocet(druhy - dny));
}

void PrevedDny(qint16& cil, qint16& zdroj)
{
    cil = DovZustatekPocet(cil - zdroj);
    zdroj = 0;
}

const CAoDovZustatek& CAoDovZustatek::Spocti(const CAoPomerDovRok& r, const CAoPomerDovRoky& radky,
                                             const CAoMesCitace& c, quint16 dalsi)
{
    Clear();
    kraceno = qMax<qint16>(0, DovZustatekPocet(r.kraczuctov + r.l_kraczuctov + c.kracpocmes));
    cerpano = qMax<qint16>(
        0, DovZustatekPocet(r.vycerpzuctov + r.l_vycerpzuctov + c.vycerppocmes + dalsi));
    proplaceno = DovZustatekPocet(r.proplzuctov + r.l_proplzuctov + c.proplpocmes);
    vraceno = DovZustatekPocet(r.vraczuctov + r.l_vraczuctov + c.vracpocmes);
    // A negative payment is a return, and a negative return a payment.
    if (proplaceno < 0) {
        vraceno = DovZustatekPocet(vraceno - proplaceno);
        proplaceno = 0;
    }
    if (vraceno < 0) {
        proplaceno = DovZustatekPocet(proplaceno - vraceno);
        vraceno = 0;
    }

    zbDodat = DovZustatekPocet(r.dletuvaz - r.dkraceno);
    zbLetos = DovZustatekPocet(r.letuvaz + r.jina - r.kraceno - r.kracnep);
    // The remainder of the year before: the balance of that year's open row, with the
    // counters viewed one year back, else the stored figure.
    const CAoPomerDovRok* loni = DovZustatekNajdi(radky, r.rok - 1);
    if (loni != nullptr && loni->uzavreno == 0)
        zbLoni = CAoDovZustatek().Spocti(*loni, radky, CAoMesCitace(c, true), 0).zbLetos;
    else
        zbLoni = r.lonska;
    zbUznana = r.l_lonsuznana;

    nekrDny = r.nekrnep;
    nadNekr = qMax<qint16>(0, DovZustatekPocet(cerpano - nekrDny));
    nekrZbyva = nekrDny;
    nadNekrZbyva = nadNekr;
    kracVraceno = 0;

    kracLetos = CerpejDny(kraceno, zbLetos);
    cerpDodat = CerpejDny(cerpano, zbDodat);
    OdectiDny(nekrZbyva, nadNekrZbyva, cerpDodat);
    cerpUznana = CerpejDny(cerpano, zbUznana);
    OdectiDny(nekrZbyva, nadNekrZbyva, cerpUznana);
    cerpLoni = CerpejDny(cerpano, zbLoni);
    OdectiDny(nekrZbyva, nadNekrZbyva, cerpLoni);

    // Leave taken beyond this year's remainder while absences that do not cut it remain gives
    // back part of the cut for absences.
    if (r.kracnep > 0 && nekrZbyva > 0 && cerpano > zbLetos && nadNekrZbyva < r.kracnep) {
        const qint16 nad = DovZustatekPocet(cerpano - zbLetos - nadNekrZbyva);
        kracVraceno = qMin(qMin(r.kracnep, nad), nekrZbyva);
    }

    zbLetos = DovZustatekPocet(zbLetos + vraceno);
    cerpLetos = CerpejDny(cerpano, zbLetos);
    zbLetos = DovZustatekPocet(zbLetos + kracVraceno);
    cerpLetos = DovZustatekPocet(cerpLetos + CerpejDny(cerpano, zbLetos));
    OdectiDny(nekrZbyva, nadNekrZbyva, cerpLetos);

    proplUznana = CerpejDny(proplaceno, zbUznana);
    proplLoni = CerpejDny(proplaceno, zbLoni);
    proplLetos = CerpejDny(proplaceno, zbLetos);

    // What no pool covered overdraws this year's leave.
    qint16 nekryto = DovZustatekPocet(proplaceno + cerpano + kraceno);
    PrevedDny(zbLetos, nekryto);
    proplaceno = 0;
    cerpano = 0;
    kraceno = 0;
    return *this;
}
