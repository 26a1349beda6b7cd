#include "payroll/engine/CBoMzdyStrojNacteni.h"

#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>

namespace {

// Inserts before the first element whose key is after the new one's, so that a list read in
// any order ends in key order (equal keys keep the order in which they came).
template <class List, class Key>
void nacteniVlozit(List& seznam, const typename List::value_type& prvek, Key klic,
                   List* volne = nullptr)
{
    const auto k = klic(prvek);
    auto it = std::find_if(seznam.begin(), seznam.end(),
                           [&](const auto& jiny) { return k < klic(jiny); });
    // A record kept from an earlier employee takes the value, where there is one.
    if (volne && !volne->empty()) {
        volne->front() = prvek;
        seznam.splice(it, *volne, volne->begin());
        return;
    }
    seznam.insert(it, prvek);
}

} // namespace

CAoPracPomerS* CBoMzdyStrojNacteni::pomer(quint16 cisloPp)
{
    for (CAoPracPomerS& p : m_stroj.m_pomery) {
        if (p.cislo_pp == cisloPp)
            return &p;
    }
    return nullptr;
}

void CBoMzdyStrojNacteni::AddPolozkaMesice(const CBoMzdaS& polozka)
{
    if (m_mesic)
        m_mesic->AddPolozkaMesice(polozka);
}

void CBoMzdyStrojNacteni::AddSrazka(const CBoSrazkaS& srazka)
{
    if (m_mesic)
        m_mesic->AddSrazka(srazka);
}

void CBoMzdyStrojNacteni::AddMzdaPomer(quint16 cisloPp, const CBoMzdaS& polozka)
{
    if (m_mesic)
        m_stroj.LoadPomerMzda(cisloPp, polozka, m_mesic);
}

void CBoMzdyStrojNacteni::AddNeprit(quint16 cisloPp, const CBoNeprS& neprit)
{
    if (m_mesic)
        m_mesic->AddNeprit(cisloPp, neprit);
}

void CBoMzdyStrojNacteni::AddUvazek(quint16 cisloPp, const CAoPomerKalendarS& kalendar)
{
    if (m_mesic)
        m_mesic->AddUvazek(cisloPp, kalendar);
}

void CBoMzdyStrojNacteni::AddPomer(const CAoPracPomerS& p)
{
    m_stroj.AddPomerNacteny(p);
}

void CBoMzdyStrojNacteni::AddPomerDovRok(quint16 cisloPp, const CAoPomerDovRok& radek)
{
    if (CAoPracPomerS* p = pomer(cisloPp))
        p->AddDovRok(radek);
}

int CBoMzdyStrojNacteni::AddPomerPraxe(quint16 cisloPp, const CAoPomerPraxS& praxe)
{
    CAoPracPomerS* p = pomer(cisloPp);
    if (!p)
        return 15490;
    p->AddPraxe(praxe);
    return 0;
}

void CBoMzdyStrojNacteni::AddPomerOzp(quint16 cisloPp, const CAoPomerOzpS& radek)
{
    if (CAoPracPomerS* p = pomer(cisloPp))
        p->AddOzpRadek(radek);
}

void CBoMzdyStrojNacteni::AddPomerDov(quint16 cisloPp, const CAoPomerDovS& radek)
{
    if (CAoPracPomerS* p = pomer(cisloPp))
        p->AddDovRadek(radek);
}

void CBoMzdyStrojNacteni::AddPomerSum(quint16 cisloPp, const CAoPomerSumS& radek)
{
    if (CAoPracPomerS* p = pomer(cisloPp))
        p->AddSumRadek(radek);
}

void CBoMzdyStrojNacteni::AddPomerMes(quint16 cisloPp, const CAoPomerMesS& radek)
{
    if (CAoPracPomerS* p = pomer(cisloPp))
        p->AddMesRadek(radek);
}

void CBoMzdyStrojNacteni::AddPojistitel(const CAoPojistitelS& pojistitel)
{
    nacteniVlozit(m_stroj.m_pojistitele, pojistitel,
                  [](const CAoPojistitelS& p) { return p.cislo; });
}

void CBoMzdyStrojNacteni::AddHlaseniZP(const CAoHlaseniZPS& hlaseni)
{
    nacteniVlozit(m_stroj.m_hlaseni, hlaseni,
                  [](const CAoHlaseniZPS& h) { return std::pair(h.mesic, h.cislo); });
}

void CBoMzdyStrojNacteni::AddPracNeprit(const CAoPracNepritS& neprit)
{
    nacteniVlozit(m_stroj.m_pracNeprit, neprit, [](const CAoPracNepritS& n) { return n.cislo; });
}

void CBoMzdyStrojNacteni::AddRodina(const CAoRodinaS& clen)
{
    nacteniVlozit(m_stroj.m_rodina, clen, [](const CAoRodinaS& c) { return c.cislo_prisl; });
}

void CBoMzdyStrojNacteni::AddDanRok(const CAoDanRok& danRok)
{
    auto it = std::find_if(m_stroj.m_danRoky.begin(), m_stroj.m_danRoky.end(),
                           [&](const CAoDanRok& jiny) { return jiny.IsAfter(danRok); });
    m_stroj.m_danRoky.insert(it, danRok);
}

void CBoMzdyStrojNacteni::AddProhlaseni(quint16 rok, quint8 cisloPlatce,
                                        const CAoProhlaseniPolozka& polozka)
{
    for (CAoDanRok& danRok : m_stroj.m_danRoky) {
        if (danRok.rok == rok && danRok.cislo_platce == cisloPlatce) {
            danRok.AddPolozka(polozka);
            return;
        }
    }
}

void CBoMzdyStrojNacteni::AddPrijemMes(const CAoPrijmyMesS& prijem)
{
    // The list's own ordered insertion: the settlement payer 120 last in its month.
    m_stroj.InsertPrijemMes(prijem);
}

void CBoMzdyStrojNacteni::AddPrijemSSP(const CAoPrijmySSPS& prijem)
{
    nacteniVlozit(
        m_stroj.m_prijmySSP, prijem, [](const CAoPrijmySSPS& p) { return p.mesic; },
        &m_stroj.m_volnePrijmySSP);
}

void CBoMzdyStrojNacteni::SetPracovnik(const CAoPracovnik& pracovnik)
{
    m_stroj.m_pracovnik = pracovnik;
}

void CBoMzdyStrojNacteni::AddAdresa(const CAoAdresa& adresa)
{
    m_stroj.m_adresy.push_back(adresa);
}

void CBoMzdyStrojNacteni::AddBankSpojeni(const CAoBankSpojeni& spojeni)
{
    m_stroj.m_bankSpojeni.push_back(spojeni);
}
