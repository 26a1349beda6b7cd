/*
 * Keeps a firm's statistical settings for one year as three groups of values: codes, texts and
 * budget. Each setter replaces whole groups inside ChangeStavRow, and the four Db methods pass the
 * row and its period state to one shared table function, differing only in the operation they
 * name.
 */
#include "payroll/core/CAoStavStat.h"

#include "payroll/core/StavTabulky.h"

CAoStavStat::CAoStavStat(quint16 rok) : CAoStavGenItem<quint16>(rok)
{
    Init(rok);
}

// Init is not needed here, since all three groups are copied from the argument.
CAoStavStat::CAoStavStat(quint16 rok, const Hodnoty& hodnoty)
    : CAoStavGenItem<quint16>(rok), kody(hodnoty.kody), texty(hodnoty.texty),
      rozpocet(hodnoty.rozpocet)
{
}

// The groups are compared field by field, so a field added to one of them must be added here too,
// or a change in it would go unnoticed by this comparison.
bool CAoStavStat::operator==(const CAoStavStat& o) const
{
    const Kody& a = kody;
    const Kody& b = o.kody;
    return CAoStavGenItem<quint16>::operator==(o) && a.stat_vlast == b.stat_vlast &&
           a.stat_mzak == b.stat_mzak && a.stat_limd == b.stat_limd && a.stat_ksml == b.stat_ksml &&
           a.stat_okres == b.stat_okres && a.stat_kzam5 == b.stat_kzam5 &&
           a.stat_prfor == b.stat_prfor && texty.stat_nuts == o.texty.stat_nuts &&
           texty.stat_utvar == o.texty.stat_utvar && texty.stat_nace == o.texty.stat_nace &&
           texty.stat_okec == o.texty.stat_okec && texty.stat_icz == o.texty.stat_icz &&
           rozpocet.rozpoc_zam == o.rozpocet.rozpoc_zam &&
           rozpocet.rozpoc_plat == o.rozpocet.rozpoc_plat &&
           rozpocet.rozpoc_mimo == o.rozpocet.rozpoc_mimo;
}

void CAoStavStat::DbUpdate(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavStat(stav, StavTabulky::Operace::Update, *this);
}

void CAoStavStat::DbDelete(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavStat(stav, StavTabulky::Operace::Delete, *this);
}

void CAoStavStat::DbInsert(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavStat(stav, StavTabulky::Operace::Insert, *this);
}

void CAoStavStat::DbWrite(const CAoStavMemItem*)
{
    StavTabulky::ZapisStavStat(stav, StavTabulky::Operace::Write, *this);
}

// The defaults come from the initialisers of the group structs, so a fresh Kody brings back 4608
// and 2304 as well as the zeros. Changing a default there changes it here.
void CAoStavStat::Init(quint16 rok)
{
    key = rok;
    kody = Kody();
    texty = Texty();
    rozpocet = Rozpocet();
}

void CAoStavStat::SetAll(bool store, const Hodnoty& hodnoty)
{
    // All three groups change in one step, so a stored change is handled as one, not as three.
    ChangeStavRow(*this, store, [&] {
        kody = hodnoty.kody;
        texty = hodnoty.texty;
        rozpocet = hodnoty.rozpocet;
    });
}

void CAoStavStat::SetRozpocet(bool store, const Rozpocet& hodnoty)
{
    ChangeStavRow(*this, store, [&] { rozpocet = hodnoty; });
}

void CAoStavStat::SetKody(bool store, const Kody& hodnoty)
{
    ChangeStavRow(*this, store, [&] { kody = hodnoty; });
}

void CAoStavStat::SetTexty(bool store, const Texty& hodnoty)
{
    ChangeStavRow(*this, store, [&] { texty = hodnoty; });
}

void CAoStavStat::Reset(bool store)
{
    // Passing the row's own key keeps the year; only the values go back.
    ChangeStavRow(*this, store, [&] { Init(key); });
}

void CAoStavStat::ClearRozpocet(bool store)
{
    ChangeStavRow(*this, store, [&] { rozpocet = Rozpocet(); });
}
