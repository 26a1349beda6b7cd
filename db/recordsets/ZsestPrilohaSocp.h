#pragma once

// The work table of the social-insurance overview's annex, described once.

#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

struct PrilohaSocpZapis
{
    qint32 socspravaId = 0;
    qint16 obdobi = 0; // period code YYMM of the month the discount belongs to
    qint32 pocet = 0;
    qint32 sleva = 0;
    qint32 oprava = 0;
    qint32 infoOrg = 0; // always 0: the attachment is the firm's
};

struct VazbaPrilohaSocp
{
    static constexpr const char* kTabulka = "ZSEST_PRILOHA_SOCP";
    using Zapis = PrilohaSocpZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("socsprava_id"), r.socspravaId);
        p(Zsest::Long("info_org"), r.infoOrg);
        p(Zsest::Short("mim_obdobi_slv"), r.obdobi);
        p(Zsest::Long("mim_pocetz_slv"), r.pocet);
        p(Zsest::Long("mim_pojist_slv"), r.sleva);
        p(Zsest::Long("mim_oprava_slv"), r.oprava);
    }
};
