// The pay-scale class and grade of a relation month and the tariff amounts of its tariff
// items, looked up in the firm's salary tariff tables.

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "common/VypocetCisla.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/base/TarifKody.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// The tariff code of the month: bits 16 to 23 of `pocdal` of item 6000, else the low byte of
// the relation's own code.
quint8 tarifKodMesice(const CBoPomerMes& mes)
{
    if (const CBoMzdaS* polozka = mes.FindPolozka6000())
        return quint8((quint32(polozka->pocdal) >> 16) & 0xFF);
    return mes.GetPomer() ? quint8(mes.GetPomer()->tarzv_kod & 0xFF) : 0;
}

// The remembered tariff item of the walk; with `doPrvnihoCasoveho` the walk ends at the first
// item of the time-wage tariff method once one is remembered.
const CBoMzdaS* tarifPolozka(const CBoPomerMes& mes, const CBoSlozkyStav& slozky, quint8 vypocetA,
                             quint8 vypocetB, bool jenAktualni, bool doPrvnihoCasoveho)
{
    const CBoMzdaS* zapamatovana = nullptr;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (jenAktualni && m.odkud != 0)
            continue;
        const quint8 vypocet = slozky.GetVypocet(m.kod);
        if (vypocet == vypocetA || vypocet == vypocetB)
            zapamatovana = &m;
        if (doPrvnihoCasoveho && vypocet == Vypocet::TARIF_CASODHOD && zapamatovana)
            break;
    }
    return zapamatovana;
}

quint16 tarifPoziceZPolozky(const CBoMzdaS& m)
{
    return quint16(quint32(m.pocjed) >> 16);
}

// The common start of the tariff amounts: the item's own rate with `ponechat` or without a
// class, else the look-up for the item's class and grade times 100.
template <class Hledat>
qint32 tarifCastka(const CBoPomerMes& mes, const CBoMzdaS& polozka, quint16& pozice, bool ponechat,
                   Hledat&& hledat)
{
    if (ponechat) {
        pozice = tarifPoziceZPolozky(polozka);
        return polozka.sazba;
    }
    pozice = mes.GetPomer() ? polozka.GetTarifKlic(*mes.GetPomer()) : tarifPoziceZPolozky(polozka);
    // An item that names no class of a table (the clerk typed the monthly tariff) keeps the
    // amount typed: no table holds it.
    if (GetKodCisla(pozice) == 0)
        return polozka.sazba;
    return hledat(qint16(GetKodBezSkupiny(pozice)), int(GetKodStupne(pozice))) * 100;
}

} // namespace

quint16 CBoPomerMes::GetPlatovaTrida(const CBoSlozkyStav& slozky, quint8 vypocetA, quint8 vypocetB,
                                     bool jenAktualni, const CAoObdobi&) const
{
    if (const CBoMzdaS* m = tarifPolozka(*this, slozky, vypocetA, vypocetB, jenAktualni, true))
        return GetKodBezSkupiny(tarifPoziceZPolozky(*m));
    return GetPomer() ? GetPomer()->platova_trida : 0;
}

quint16 CBoPomerMes::GetPlatovaTridaTarif(const CBoSlozkyStav& slozky, bool jenAktualni,
                                          const CAoObdobi& obdobi) const
{
    return GetPlatovaTrida(slozky, Vypocet::TARIF_MES, Vypocet::TARIF_CASODHOD, jenAktualni,
                           obdobi);
}

quint8 CBoPomerMes::GetPlatovyStupen(const CBoSlozkyStav& slozky, quint8 vypocetA, quint8 vypocetB,
                                     bool jenAktualni, const CAoObdobi&) const
{
    if (const CBoMzdaS* m = tarifPolozka(*this, slozky, vypocetA, vypocetB, jenAktualni, false))
        return GetKodStupne(tarifPoziceZPolozky(*m));
    return GetPomer() ? GetPomer()->platovy_stupen : 0;
}

quint8 CBoPomerMes::GetPlatovyStupenTarif(const CBoSlozkyStav& slozky, bool jenAktualni,
                                          const CAoObdobi& obdobi) const
{
    return GetPlatovyStupen(slozky, Vypocet::TARIF_MES, Vypocet::TARIF_CASODHOD, jenAktualni,
                            obdobi);
}

qint32 CBoPomerMes::GetTarifniPlat(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                   quint16& pozice, bool ponechat, const CAoObdobi& obdobi) const
{
    return tarifCastka(*this, polozka, pozice, ponechat, [&](qint16 trida, int stupen) {
        return tarify.GetTarif(obdobi, trida, tarifKodMesice(*this), stupen);
    });
}

qint32 CBoPomerMes::GetTarifniPlatZaklad(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                         quint16& pozice, bool ponechat,
                                         const CAoObdobi& obdobi) const
{
    return tarifCastka(*this, polozka, pozice, ponechat, [&](qint16 trida, int stupen) {
        return tarify.GetTarif(obdobi, trida, 0, stupen);
    });
}

qint32 CBoPomerMes::GetTarifniZvyseni(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                      quint16& pozice, bool ponechat, const CAoObdobi& obdobi) const
{
    return tarifCastka(*this, polozka, pozice, ponechat, [&](qint16 trida, int) {
        return tarify.GetZvyseni(obdobi, trida, tarifKodMesice(*this));
    });
}

qint32 CBoPomerMes::GetTarifNejvyssi(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                     quint16& pozice, bool ponechat, const CAoObdobi& obdobi) const
{
    return tarifCastka(*this, polozka, pozice, ponechat, [&](qint16 trida, int) {
        return tarify.GetNejvyssi(obdobi, trida, tarifKodMesice(*this));
    });
}

qint32 CBoPomerMes::GetTarifNejvyssiZaklad(const CBoTTarifStav& tarify, const CBoMzdaS& polozka,
                                           quint16& pozice, bool ponechat,
                                           const CAoObdobi& obdobi) const
{
    return tarifCastka(*this, polozka, pozice, ponechat,
                       [&](qint16 trida, int) { return tarify.GetNejvyssi(obdobi, trida, 0); });
}
