/*
 * Builds the lines of a relation from parts that arrive one after another. PridejRadek stores a
 * part under its key or, when the map already holds an equivalent key, has Prodluz append it to
 * that line, adding the figures month by month.
 */
#include "reports/CAoEldpPomer.h"

namespace Eldp09 {

bool CAoEldpObdobi::operator==(const CAoEldpObdobi& o) const
{
    return druh == o.druh && IsDatumEqual(zacatek_pp, o.zacatek_pp) && cislo_pp == o.cislo_pp &&
           maly_rozsah == o.maly_rozsah;
}

bool CAoEldpObdobiLess::operator()(const CAoEldpObdobi& a, const CAoEldpObdobi& b) const
{
    if (a.druh != b.druh)
        return a.druh < b.druh;
    if (!IsDatumEqual(a.zacatek_pp, b.zacatek_pp))
        return IsDatumLessDo(a.zacatek_pp, b.zacatek_pp);
    if (a.cislo_pp != b.cislo_pp)
        return a.cislo_pp < b.cislo_pp;
    // Keys of different scope but the same first day are equivalent as well, so PridejRadek joins
    // them into one line.
    if (a.maly_rozsah == b.maly_rozsah)
        return false;
    return IsDatumLessDo(a.prvni_den, b.prvni_den);
}

CAoEldpMesic& CAoEldpMesic::operator+=(const CAoEldpMesic& o)
{
    zaklad += o.zaklad;
    vylouc_doby = static_cast<qint16>(vylouc_doby + o.vylouc_doby);
    doby_odecet = static_cast<qint16>(doby_odecet + o.doby_odecet);
    odecist = static_cast<qint16>(odecist + o.odecist);
    znacka = znacka || o.znacka;
    ucast = ucast || o.ucast;
    return *this;
}

void CAoEldpRadek::Prodluz(const CAoEldpRadek& cast)
{
    // The end is taken over without comparison and the start stays, so parts have to come in time
    // order.
    do_ = cast.do_;
    cviceni = static_cast<quint8>(cviceni | cast.cviceni);
    for (const auto& [mesic, hodnoty] : cast.mesice)
        mesice[mesic] += hodnoty;
}

bool CAoEldpPomer::HasNavazny(quint16 cislo, const COleDateTime& zacatekPP) const
{
    for (const auto& [c, z] : navazne)
        if (c == cislo && IsDatumEqual(z, zacatekPP))
            return true;
    return false;
}

void CAoEldpPomer::PridejRadek(const CAoEldpObdobi& klic, const CAoEldpRadek& radek)
{
    const auto [pos, nova] = radky.emplace(klic, radek);
    // A part whose key orders as an existing line joins that line rather than being lost.
    if (!nova)
        pos->second.Prodluz(radek);
    aktualni = pos->first;
}

} // namespace Eldp09
