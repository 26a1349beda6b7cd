// The employee's insurance of a month of 2008 in the recapitulation. That year the premiums
// belong to the employee month as a whole; with the detailed breakdown of the report's options
// they are split over the relations by their shares of the month's bases, the relation that
// carries the insurance taking what the shares leave.

#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "reports/CBoZdrojRekap.h"

#include <map>

namespace {

// The month's own item of a code in a list, or none.
const CBoMzdaS* rekapVlastniPolozka(const CBoPracMes::Polozky& polozky, quint16 kod)
{
    for (const CBoMzdaS& p : polozky)
        if (p.kod == kod && p.GetOdkud() == 0)
            return &p;
    return nullptr;
}

} // namespace

void CBoZdrojRekap::setKlicePomeru(quint16 cisloPp)
{
    m_klicPomeru = cisloPp != 0 ? GetKlicPomeru(m_param.kod_data, cisloPp) : Klic();
    m_vyberPomeru = cisloPp != 0 ? GetKlicPomeru(m_druhVyberu, cisloPp) : Klic();
}

void CBoZdrojRekap::addPojistne2008(const CBoPracMes& mesic, const CBoMzdaS& p)
{
    const bool socialni = p.kod == 3016;
    const bool vlastni = p.GetOdkud() == 0;
    const CBoMzdaS* zamestnavatel =
        rekapVlastniPolozka(mesic.m_zarazeni, socialni ? quint16(6006) : quint16(6008));
    // The split divides the month's own bases, so a correction of an earlier month's premium
    // is handed whole.
    if (m_rozpisPojisteni == 0 || !vlastni) {
        if (!isVybrano(klicVyberu(&p)))
            return;
        const Klic polozka = GetKlicPolozky(m_param.kod_data, p);
        if (socialni) {
            qint32 zaklad = 0;
            for (const CBoMzdaS& q : mesic.m_zarazeni)
                if (q.kod == 6006 && q.GetOdkud() == 0)
                    zaklad += q.sazba;
            m_rekap.AddSocPojNemoc(m_zpracovane, !vlastni, m_klicPracovnika, m_klicPomeru, polozka,
                                   m_sprava, {0, zaklad, p.hodnota, p.sazba, p.pocdal});
            return;
        }
        AddPolozka(klic(&p), klicVyberu(&p), p.kod, p.pocjed, p.GetOdkud());
        const qint32 h8 = zamestnavatel ? zamestnavatel->hodnota : 0;
        m_rekap.AddZdrPoj(m_zpracovane, false, m_klicPracovnika, m_klicPomeru, polozka,
                          m_pojistovna,
                          {0, zamestnavatel ? zamestnavatel->sazba : 0,
                           zamestnavatel ? zamestnavatel->GetCisloCinnost() : 0,
                           zamestnavatel ? zamestnavatel->GetCisloStred() : 0, p.hodnota, h8,
                           h8 + p.hodnota, p.sazba, p.pocdal});
        return;
    }
    // Each relation with its share, keyed as the relation's assessment-base item.
    const auto podRelaci = [&](quint16 cisloPp, quint16 kodZakladu, const auto& pridat) {
        setKlicePomeru(cisloPp);
        const CBoPomerMes* pomer = mesic.FindPomer(cisloPp);
        const CBoMzdaS* zaklad =
            pomer ? rekapVlastniPolozka(pomer->m_vysledky, kodZakladu) : nullptr;
        if (isVybrano(klicVyberu(zaklad)))
            pridat(zaklad ? GetKlicPolozky(m_param.kod_data, *zaklad) : Klic());
    };
    if (socialni) {
        std::map<quint16, CBoPracMes::RadekSoc> radky;
        mesic.SplitPojisteniSoc(radky);
        for (const auto& [cisloPp, r] : radky)
            podRelaci(cisloPp, 3015, [&, &r = r](const Klic& polozka) {
                m_rekap.AddSocPojNemoc(m_zpracovane, false, m_klicPracovnika, m_klicPomeru, polozka,
                                       m_sprava, {0, r[0], r[2], r[5], r[6]});
            });
    } else {
        std::map<quint16, CBoPracMes::RadekZdr> radky;
        mesic.SplitPojisteniZdr(radky);
        for (const auto& [cisloPp, r] : radky)
            podRelaci(cisloPp, 3021, [&, &r = r](const Klic& polozka) {
                m_rekap.AddZdrPoj(m_zpracovane, false, m_klicPracovnika, m_klicPomeru, polozka,
                                  m_pojistovna,
                                  {0, r[0], r[7], r[8], r[2], r[3], r[4], r[5], r[6]});
            });
    }
    setKlicePomeru(0);
}

void CBoZdrojRekap::addZakladyZdr(const CBoPracMes& mesic, const CBoMzdaS& p)
{
    // With the split the amounts go to the relation that carries the insurance.
    const bool stat = p.kod == 3024;
    const CAoPracPomerS* nositel = nullptr;
    if (m_rozpisPojisteni != 0)
        nositel = stat ? mesic.GetPomerZdr() : mesic.GetPomerMinZdr();
    setKlicePomeru(nositel ? nositel->cislo_pp : 0);
    const qint32 radek = stat ? 36 : 38;
    const Klic k = klic(&p);
    const Klic v = klicVyberu(&p);
    AddPolozka(k, v, 31000 + radek, p.pocjed, 0);
    AddPolozka(k, v, 32000 + radek, p.hodnota, 0);
    AddPolozka(k, v, 33000 + radek, p.pocjed, 0);
    AddPolozka(k, v, 33000 + radek, p.hodnota, 0);
    setKlicePomeru(0);
}
