// Holiday steps of a relation month: the January pay-out of the holiday of the year before
// last and the month's holiday figures written to the relation.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPracPomerS.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>

namespace {

constexpr quint16 kDovMesProplacena = 2605;
constexpr quint16 kDovMesProplacenaOon = 2915;
constexpr quint16 kDovMesAutomaticka = 0x2;

// The automatic pay-out item: the first own item paid by holiday days whose automatic mark is
// set. Items the clerk entered without the mark are never touched.
std::list<CBoMzdaS>::iterator DovMesNajdiProplaceni(const CBoMesicKontext* kontext,
                                                    std::list<CBoMzdaS>& mzdy)
{
    const CBoSlozkyStav& slozky = kontext->GetSlozkyStav();
    for (auto it = mzdy.begin(); it != mzdy.end() && it->odkud == 0; ++it)
        if ((it->informace & kDovMesAutomaticka) != 0 &&
            slozky.GetVypocet(it->kod) == Vypocet::PLDOV_DNY_HOD)
            return it;
    return mzdy.end();
}

} // namespace

void CBoPomerMes::ProplatDovolenouPredlonskou(const CAoObdobi& obdobi, bool minuly,
                                              const CBoPracMes&)
{
    if (m_pomer == nullptr)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    qint16 uznana = std::max<qint16>(pomer.GetDovPredlonskaVse(obdobi), 0);
    uznana = std::min(uznana, pomer.GetDovRokLLonsuznana(obdobi));
    const qint16 prevedena = std::min(uznana, pomer.GetDovRokLLonspreved(obdobi));
    pomer.SetDovRokHodnoty(obdobi, uznana, prevedena);
    const qint16 proplatit = qint16(uznana - prevedena);

    const auto polozka = DovMesNajdiProplaceni(FindKontext(), m_mzdy);
    if (minuly || obdobi.mesic != 1)
        return;
    const quint16 kod = pomer.IsDovRokOon(obdobi) ? kDovMesProplacenaOon : kDovMesProplacena;
    if (polozka == m_mzdy.end()) {
        if (proplatit == 0)
            return;
        pomer.AddDovProplaceno(proplatit, obdobi);
        CBoMzdaS nova;
        nova.kod = kod;
        nova.sazba = proplatit;
        nova.informace = kDovMesAutomaticka;
        AddPolozka(nova);
        return;
    }
    // The item's old days leave the paid-out holiday before the new ones enter it, so a
    // repeated computation replaces them instead of adding them twice.
    pomer.SubDovProplaceno(qint16(polozka->sazba), obdobi);
    if (proplatit == 0) {
        m_mzdy.erase(polozka);
        return;
    }
    pomer.AddDovProplaceno(proplatit, obdobi);
    polozka->hodnota = 0;
    polozka->sazba = proplatit;
    polozka->pocjed = 0;
    polozka->pocdal = 0;
    polozka->informace = kDovMesAutomaticka;
}

void CBoPomerMes::UlozDovolenouMesic(const CAoObdobi& obdobi, bool minuly, const CBoPracMes&)
{
    if (m_pomer == nullptr)
        return;
    CAoPracPomerS& pomer = *m_pomer;
    if (pomer.evidzac.GetStatus() == COleDateTime::valid && obdobi.IsBeforeDatum(pomer.evidzac))
        return;

    CAoPracPomerS::OdhadOdpracovanych odhad;
    pomer.UpdateDovNarok(this, pomer.GetDovRokLetosni(obdobi), obdobi, &odhad);
    pomer.UpdateDovNarokDod(this, pomer.GetDovRokDletuvaz(obdobi), obdobi, &odhad);
    if (minuly)
        return;

    CAoPomerDovS r;
    r.mesic = GetObdobiKod(obdobi);
    r.letosni = pomer.GetDovRokLetuvaz(obdobi);
    r.dletosni = pomer.GetDovNarokDodatMes(obdobi);
    r.lonska = pomer.GetDovLonskaMes(obdobi);
    r.predlon = pomer.GetDovPredlonskaMes(obdobi);
    r.kraceno = pomer.GetDovRokKraceno(obdobi);
    r.kracnep = pomer.GetDovRokKracnep(obdobi);
    r.nekrnep = pomer.GetDovRokNekrnep(obdobi);
    r.dkraceno = pomer.GetDovRokDkraceno(obdobi);
    r.jina = pomer.GetDovRokJina(obdobi);
    r.vycervmes = pomer.GetDovCerpanoMes(obdobi);
    r.proplvmes = pomer.GetDovProplacenoMes(obdobi);
    r.vracevmes = pomer.GetDovVracenoMes(obdobi);
    r.kracvmes = pomer.GetDovKracenoZuctMes(obdobi);
    r.plat_praxe = pomer.praxe_roku;
    r.plat_pstup = pomer.platovy_stupen;
    pomer.SetDovRadek(r);
}
