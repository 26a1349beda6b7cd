/*
 * Carries one relation's insurance participation for a month and defines the order in which its
 * periods are listed. IsLess goes from key to key, and the first one that differs decides; later
 * keys count just among records equal so far.
 */
#include "common/CAoPojPPInfo.h"

#include "common/Datum.h"

CAoPojPPInfo::CAoPojPPInfo(quint8 kod1, quint8 kod2, quint8 kod3, quint16 hodnotaPp, quint16 druh,
                           quint8 poloha, qint32 zaklad, quint8 dny, const COleDateTime& datumKon,
                           const COleDateTime& datumZac, qint32 podil3000, qint32 podil3001,
                           qint32 podil3002, qint32 hodnota4, quint16 cisloPp)
    : kod1(kod1), kod2(kod2), kod3(kod3), hodnotaPp(hodnotaPp), druh(druh), poloha(poloha),
      zaklad(zaklad), dny(dny), datumKon(datumKon), podil3000(podil3000), podil3001(podil3001),
      podil3002(podil3002), hodnota4(hodnota4), cisloPp(cisloPp), datumZac(datumZac)
{
}

bool CAoPojPPInfo::IsLess(const CAoPojPPInfo& o) const
{
    // Participation codes and the relation value descending: 255 (not decided) first.
    if (kod1 != o.kod1)
        return kod1 > o.kod1;
    if (kod2 != o.kod2)
        return kod2 > o.kod2;
    if (kod3 != o.kod3)
        return kod3 > o.kod3;
    if (hodnotaPp != o.hodnotaPp)
        return hodnotaPp > o.hodnotaPp;

    const bool platnyZac = datumZac.GetStatus() == COleDateTime::valid;
    const bool platnyZacO = o.datumZac.GetStatus() == COleDateTime::valid;
    // A valid start comes before an invalid one. Two invalid starts count as equal and leave the
    // decision to the position.
    if (platnyZac != platnyZacO)
        return platnyZac;
    if (platnyZac && !IsDatumEqual(datumZac, o.datumZac))
        return IsDatumLessOd(datumZac, o.datumZac);

    if (poloha != o.poloha)
        return poloha < o.poloha;
    if (druh != o.druh)
        return druh < o.druh;
    // Positions are equal by now. Whole-month relations with positive bases ignore the amount:
    // number 1 with base 500 precedes number 2 with base 900. Otherwise the larger base leads.
    if ((poloha == 0 && zaklad > 0 && o.zaklad > 0) || zaklad == o.zaklad)
        return cisloPp < o.cisloPp;
    return zaklad > o.zaklad;
}
