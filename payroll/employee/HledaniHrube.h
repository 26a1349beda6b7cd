#pragma once

#include "payroll/core/CBoPracMes.h"

#include <QtGlobal>
#include <optional>

// One trial of the net-to-gross search: the month computed again with a trial gross for the
// relation that requests a net. The search only needs what the trial gives: the month's net
// and its advance tax base.
class CBoPruchodHledani
{
public:
    virtual ~CBoPruchodHledani() = default;
    // Runs the pass with the trial gross and gives the month's net.
    virtual qint64 Spocti(qint32 hruba) = 0;
    // The advance tax base (item 3008) of the last pass in whole crowns; none without it.
    virtual std::optional<qint64> GetZakladDane() const = 0;
};

// Searches the trial gross whose net is `cil`, starting from the net `cista0` of a pass
// without one, with the premium and tax shares of the year `rok` for the first guess; leaves
// the month as its last trial computed it.
CBoPracMes::CBoHledaniHrube HledatHrubouZCiste(CBoPruchodHledani& pruchod, quint16 rok, qint32 cil,
                                               qint32 cista0);
