#include "common/CAoPomerDovRok.h"

#include "common/Datum.h"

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
