// Saving the open employee: every list against its reference copy, inside one transaction
// scope, with the temporary ids of new addresses and bank connections resolved on the way.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerDovS.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerOzpS.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPomerSumS.h"
#include "common/CAoPracPomerZapis.h"
#include "common/Datum.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoException.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/engine/CBoSrazkyZapis.h"
#include "payroll/engine/PomerDatumy.h"
#include "payroll/relation/CBoMzdyZapis.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <array>
#include <list>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

// The relation records write themselves through the data-access object, keyed by the open
// employee.
class UlozeniPomeru : public CAoPracPomerZapis
{
public:
    UlozeniPomeru(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 pracovnik)
        : d(data), f(firma), p(pracovnik)
    {
    }

    void InsertPomer(const CAoPracPomerS& x) override { d.InsertPomer(f, p, x); }
    void UpdatePomer(const CAoPracPomerS& x) override { d.UpdatePomer(f, p, x); }
    void DeletePomer(const CAoPracPomerS& x) override { d.DeletePomer(f, p, x); }
    void Insert(const CAoPracPomerS& x, const CAoPomerMesS& r) override
    {
        d.InsertPomerMes(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerMesS& r) override
    {
        d.UpdatePomerMes(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerMesS& r) override
    {
        d.DeletePomerMes(f, p, x, r);
    }
    void Insert(const CAoPracPomerS& x, const CAoPomerSumS& r) override
    {
        d.InsertPomerSum(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerSumS& r) override
    {
        d.UpdatePomerSum(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerSumS& r) override
    {
        d.DeletePomerSum(f, p, x, r);
    }
    void Insert(const CAoPracPomerS& x, const CAoPomerDovS& r) override
    {
        d.InsertPomerDov(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerDovS& r) override
    {
        d.UpdatePomerDov(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerDovS& r) override
    {
        d.DeletePomerDov(f, p, x, r);
    }
    void Insert(const CAoPracPomerS& x, const CAoPomerOzpS& r) override
    {
        d.InsertPomerOzp(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerOzpS& r) override
    {
        d.UpdatePomerOzp(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerOzpS& r) override
    {
        d.DeletePomerOzp(f, p, x, r);
    }
    void Insert(const CAoPracPomerS& x, const CAoPomerPraxS& r) override
    {
        d.InsertPomerPraxe(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerPraxS& r) override
    {
        d.UpdatePomerPraxe(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerPraxS& r) override
    {
        d.DeletePomerPraxe(f, p, x, r);
    }
    void Insert(const CAoPracPomerS& x, const CAoPomerDovRok& r) override
    {
        d.InsertPomerDovRok(f, p, x, r);
    }
    void Update(const CAoPracPomerS& x, const CAoPomerDovRok& r) override
    {
        d.UpdatePomerDovRok(f, p, x, r);
    }
    void Delete(const CAoPracPomerS& x, const CAoPomerDovRok& r) override
    {
        d.DeletePomerDovRok(f, p, x, r);
    }

private:
    CDaoZulpasDataPrihlaseni& d;
    qint32 f;
    qint32 p;
};

// The change writing of one keyed list against its reference copy: a key only in the working
// list is inserted, one only in the reference deleted, a row in both that differs updated.
// Mode 1 leaves out the deletions, mode 2 everything but the deletions.
// The reference's keys are looked up in an array rather than a tree of nodes, which a save of
// every list paid for with an allocation per row: the few rows of most lists on the stack and
// searched in turn, a longer list sorted once and searched by halves. A key the reference holds
// twice stands for its first row, as the first insert into a map keeps it.
template <class List, class Key, class Equal, class Ins, class Upd, class Del>
void ulozeniRozdil(const List& prac, const List& ref, Key klic, Equal stejny, Ins vlozit,
                   Upd zmenit, Del smazat, int rezim = 0)
{
    using K = decltype(klic(*prac.begin()));
    struct Puvodni
    {
        K klic{};
        const typename List::value_type* radek = nullptr;
        bool sparovany = false;
    };
    // A new employee's lists have no reference: every row is inserted, nothing deleted.
    if (ref.empty()) {
        if (rezim != 2)
            for (const auto& x : prac)
                vlozit(x);
        return;
    }
    const auto mensi = [](const Puvodni& a, const Puvodni& b) { return a.klic < b.klic; };
    const auto stejnyKlic = [](const K& a, const K& b) { return !(a < b) && !(b < a); };
    constexpr std::size_t kNaZasobniku = 16;
    std::array<Puvodni, kNaZasobniku> malo;
    std::vector<Puvodni> mnoho;
    const bool serazene = ref.size() > kNaZasobniku;
    std::span<Puvodni> puvodni;
    if (serazene) {
        mnoho.reserve(ref.size());
        for (const auto& r : ref)
            mnoho.push_back({klic(r), &r});
        std::stable_sort(mnoho.begin(), mnoho.end(), mensi);
        mnoho.erase(std::unique(mnoho.begin(), mnoho.end(),
                                [&](const Puvodni& a, const Puvodni& b) {
                                    return stejnyKlic(a.klic, b.klic);
                                }),
                    mnoho.end());
        puvodni = mnoho;
    } else {
        std::size_t n = 0;
        for (const auto& r : ref)
            malo[n++] = {klic(r), &r};
        puvodni = std::span<Puvodni>(malo.data(), n);
    }
    // The reference's row of a key that no working row has taken yet.
    const auto najit = [&](const K& k) -> Puvodni* {
        auto it = serazene
                      ? std::lower_bound(puvodni.begin(), puvodni.end(), k,
                                         [](const Puvodni& p, const K& h) { return p.klic < h; })
                      : std::find_if(puvodni.begin(), puvodni.end(),
                                     [&](const Puvodni& p) { return stejnyKlic(p.klic, k); });
        if (it == puvodni.end() || !stejnyKlic(it->klic, k) || it->sparovany)
            return nullptr;
        return &*it;
    };
    for (const auto& x : prac) {
        if (Puvodni* p = najit(klic(x)); !p) {
            if (rezim != 2)
                vlozit(x);
        } else {
            if (rezim != 2 && !stejny(x, *p->radek))
                zmenit(x, *p->radek);
            p->sparovany = true;
        }
    }
    if (rezim == 1)
        return;
    for (const auto& r : ref) {
        if (najit(klic(r)))
            smazat(r);
    }
}

template <class T> bool ulozeniStejne(const T& a, const T& b)
{
    return a.IsEqual(b);
}

// The rows of one table of the open employee keyed by a member of the record, written by the
// data-access object's operations of that table; an update passes the row as it was read.
struct UlozeniTabulky
{
    CDaoZulpasDataPrihlaseni& data;
    qint32 firma;
    qint32 pracovnik;

    // The row type is taken from the list alone, so that the operations of any part of the
    // data-access object convert to its own.
    template <class List, class Klic, class T = typename List::value_type>
    void
    Uloz(const List& prac, const List& ref, Klic T::*klic,
         void (CDaoZulpasDataPrihlaseni::*vlozit)(qint32, qint32, const std::type_identity_t<T>&),
         void (CDaoZulpasDataPrihlaseni::*zmenit)(qint32, qint32, const std::type_identity_t<T>&,
                                                  const std::type_identity_t<T>*),
         void (CDaoZulpasDataPrihlaseni::*smazat)(qint32, qint32, const std::type_identity_t<T>&),
         int rezim = 0) const
    {
        ulozeniRozdil(
            prac, ref, [klic](const T& x) { return x.*klic; }, ulozeniStejne<T>,
            [&](const T& x) { (data.*vlozit)(firma, pracovnik, x); },
            [&](const T& x, const T& puvodni) { (data.*zmenit)(firma, pracovnik, x, &puvodni); },
            [&](const T& x) { (data.*smazat)(firma, pracovnik, x); }, rezim);
    }
};

// The record's own PRIJMY fields without its declaration items.
bool ulozeniStejnyRokBezPolozek(const CAoDanRok& a, const CAoDanRok& b)
{
    CAoDanRok x = a;
    CAoDanRok y = b;
    x.polozky.clear();
    y.polozky.clear();
    return x.IsEqual(y);
}

// The employee month against its reference: relation months, the employee's own items, the
// deductions and the assignments, all as rows of the month `kod`.
void ulozeniMesic(CBoMzdyStroj& stroj, const CBoPracMes& prac, const CBoPracMes& ref,
                  qint32 pracovnik, quint16 kod)
{
    for (const CBoPomerMes& pomerMes : prac.m_pomery) {
        const CBoPomerMes* stary = ref.FindPomer(pomerMes.GetCisloPomeru());
        if (!stary)
            pomerMes.ZapisPridani(kod, 0, &stroj);
        else if (!pomerMes.IsEqual(*stary))
            pomerMes.ZapisRozdily(*stary, kod, 0, &stroj);
    }
    for (const CBoPomerMes& pomerMes : ref.m_pomery) {
        if (!prac.FindPomer(pomerMes.GetCisloPomeru()))
            pomerMes.ZapisOdebrani(kod, 0, &stroj);
    }
    CBoMzdyZapis dane(pracovnik, kod, 0, std::nullopt, nullptr, prac.FindKontext());
    dane.UlozitRozdil(prac.m_dane, ref.m_dane);
    CBoSrazkyZapis srazky(pracovnik, kod, 0, nullptr, prac.FindKontext());
    SaveMzdyRozdil(prac.m_zalohy, ref.m_zalohy, srazky);
    SaveMzdyRozdil(prac.m_srazky, ref.m_srazky, srazky);
    dane.UlozitRozdil(prac.m_zarazeni, ref.m_zarazeni);
}

// The database engine's code of a value its rules refuse.
constexpr qint32 kHodnotaOdmitnuta = 3317;

// A row the database refused while the save stored it, the refusal already shown by the insert
// that gave no id: the save fails whole and nothing more is said.
struct UlozeniOdmitnutoUkazano
{
};

// The id of a new row of the employee, given by an insert that answers a refusal with 0.
qint32 ulozeniNoveId(qint32 id)
{
    if (id <= 0)
        throw UlozeniOdmitnutoUkazano{};
    return id;
}

// What the save would store changed, or a relation the forms refuse, is refused as a write is,
// before anything is written: a month the period code cannot hold (1/1990 would come back as
// 1/2090) and a relation whose dates no relation may have.
void ulozeniOveritHodnoty(const CAoPracovnik& pracovnik, const CAoObdobi& mesic,
                          const CBoMzdyStroj::Pomery& pomery)
{
    for (const CAoObdobi& obdobi : {pracovnik.pocitane_obdobi, mesic}) {
        if (obdobi.mesic == 0 && obdobi.rok == 0)
            continue;
        try {
            OverObdobiVKodu(obdobi);
        } catch (const std::runtime_error& chyba) {
            throw CDaoException(kHodnotaOdmitnuta, QStringLiteral("PRAC"),
                                QString::fromUtf8(chyba.what()));
        }
    }
    for (const CAoPracPomerS& pomer : pomery) {
        if (const qint32 chyba = CheckDatumyPomeru(pomer); chyba != 0)
            throw CDaoException(kHodnotaOdmitnuta, QStringLiteral("PRACPOMER"),
                                platform::tr(chyba));
    }
}

// Relations inserted, written against their reference copy (each with its own lists) and
// deleted.
void ulozeniPomery(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 id,
                   const CBoMzdyStroj::Pomery& pomery, const CBoMzdyStroj::Pomery& ref)
{
    UlozeniPomeru zapis(data, firma, id);
    ulozeniRozdil(
        pomery, ref, [](const CAoPracPomerS& p) { return p.cislo_pp; },
        [](const CAoPracPomerS&, const CAoPracPomerS&) { return false; },
        [&](const CAoPracPomerS& p) { p.Vlozit(zapis); },
        [&](const CAoPracPomerS& p, const CAoPracPomerS& r) { p.Ulozit(r, zapis); },
        [&](const CAoPracPomerS& r) { r.Smazat(zapis); });
}

} // namespace

void CBoMzdyStroj::SaveNovyPredMes(const CAoObdobi& obdobi, PomerPos pomer)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !IsPomerPos(pomer) || !m_mesic.IsUtvarSkupina1())
        return;
    const CBoCasovyStav& stav = kontext->GetCasovyStav();
    if (!stav.IsMeziUzaverkamiFlag() || !stav.IsDalsiMesic())
        return;
    // The month the firm is still in lists the employee with his department and working time;
    // against a copy taken before they are filled, only what they bring is written.
    const ZarazeniPolozky polozky = GetZarazeniPolozky(m_mesic, pomer->cislo_pp);
    const CAoObdobi predchozi = obdobi.GetPrev();
    CBoPracMes mesic(predchozi);
    mesic.SetStroj(this);
    CreatePomerMesice(mesic);
    const CBoPracMes kopie(mesic);
    if (!SetZarazeniPolozky(mesic, pomer->cislo_pp, polozky))
        return;
    ulozeniMesic(*this, mesic, kopie, m_pracovnikId, GetObdobiKod(predchozi));
}

void CBoMzdyStroj::CopyReference()
{
    m_adresyRef = m_adresy;
    m_bankSpojeniRef = m_bankSpojeni;
    m_pomeryRef = m_pomery;
    m_pracovnikRef = m_pracovnik;
    m_personRef = m_person;
    m_hlaseniRef = m_hlaseni;
    m_pojistiteleRef = m_pojistitele;
    m_pracNepritRef = m_pracNeprit;
    m_rodinaRef = m_rodina;
    m_danRokyRef = m_danRoky;
    m_prijmyMesRef = m_prijmyMes;
    m_prijmySSPRef = m_prijmySSP;
    m_mesicRef.AssignPrevazane(m_mesic, m_pomeryRef);
}

void CBoMzdyStroj::UlozPomeryKonverze(bool prijmyMes)
{
    const CBoMesicKontext* kontext = FindKontext();
    const CBoCasovyStav* stav = FindCasovyStav();
    if (!stav || !kontext || kontext->IsJenProCteni() || m_jenProCteni || m_pracovnikId <= 0)
        return;
    CDaoZulpasDataPrihlaseni& data = *kontext->GetData<CDaoZulpasDataPrihlaseni>();
    try {
        CDaoTransScopeGuard scope(data.GetTransScope());
        ulozeniPomery(data, stav->GetFirma(), m_pracovnikId, m_pomery, m_pomeryRef);
        scope.Commit();
    } catch (const CDaoException& odmitnuti) {
        // A refused write is shown and the rows stay as stored; the job goes on.
        if (!odmitnuti.IsRefusedWrite())
            throw;
        ReportDaoError(odmitnuti);
        return;
    }
    m_pomeryRef = m_pomery;
    m_pracNepritRef = m_pracNeprit;
    m_hlaseniRef = m_hlaseni;
    m_danRokyRef = m_danRoky;
    if (prijmyMes)
        m_prijmyMesRef = m_prijmyMes;
    m_prijmySSPRef = m_prijmySSP;
    m_pojistiteleRef = m_pojistitele;
    m_rodinaRef = m_rodina;
    m_mesicRef.AssignPrevazane(m_mesic, m_pomeryRef);
}

void CBoMzdyStroj::ResolveDocasnaIdBanka(CBoPracMes& mesic)
{
    for (CBoPracMes::Srazky* seznam : {&mesic.m_zalohy, &mesic.m_srazky}) {
        for (CBoSrazkaS& srazka : *seznam) {
            if (srazka.cil >= 0 || srazka.zpusob != 3)
                continue;
            if (const qint32 id = GetBankSpojeniIdPoradi(quint16(-srazka.cil)))
                srazka.cil = id;
        }
    }
}

void CBoMzdyStroj::ResolveDocasnaId()
{
    // A temporary id is minus the running number of the new address.
    auto adresaId = [this](qint32 docasna) {
        const qint32 id = GetAdresaIdPoradi(quint16(-docasna));
        return id != 0 ? id : docasna;
    };
    if (m_person.prech_adr < 0)
        m_person.prech_adr = adresaId(m_person.prech_adr);
    for (CAoDanRok& danRok : m_danRoky) {
        if (danRok.rezidadr_id < 0)
            danRok.rezidadr_id = adresaId(danRok.rezidadr_id);
    }
    for (CBoPracMes::Srazky* seznam : {&m_mesic.m_zalohy, &m_mesic.m_srazky}) {
        for (CBoSrazkaS& srazka : *seznam) {
            if (srazka.cil < 0 && (srazka.zpusob == 1 || srazka.zpusob == 2 || srazka.zpusob == 6))
                srazka.cil = adresaId(srazka.cil);
        }
    }
    ResolveDocasnaIdBanka(m_mesic);
}

bool CBoMzdyStroj::SavePracovnik(qint32 davka, bool bezPredUlozeni)
{
    Q_UNUSED(bezPredUlozeni);
    CBoCasovyStav* stav = FindCasovyStav();
    const CBoMesicKontext* kontext = FindKontext();
    if (!stav || !kontext || kontext->IsJenProCteni() || m_jenProCteni || m_jenNacitat ||
        m_pracovnikId == 0 ||
        (m_stav != kStavHotovo && m_stav != kStavPruvodceHotovo && m_stav != kStavPruvodceHotovo2))
        return false;

    // A past period the clerk has selected is left for the save and selected again after it;
    // a job computes the current month and leaves the selection alone.
    const CAoObdobi minule = kontext->IsMinuleObdobi() ? stav->ResetObdobi() : CAoObdobi();
    const bool vybratMinule = IsPlatneObdobi(minule);
    auto znovuVybrat = [&] {
        if (vybratMinule)
            stav->SelectMinuleObdobi(minule);
    };

    // A value that would be stored changed, or a relation no form lets through, refuses the
    // save before anything is written: the user is told, the employee stays as it is.
    try {
        ulozeniOveritHodnoty(m_pracovnik, m_mesic.GetObdobi(), m_pomery);
    } catch (const CDaoException& odmitnuti) {
        znovuVybrat();
        ReportDaoError(odmitnuti);
        return false;
    }

    // What the save changes in the working data, so that a failure leaves the employee as
    // it was before the save.
    const CAoPracovnik zalohaPracovnik = m_pracovnik;
    const CAoPerson zalohaPerson = m_person;
    const Adresy zalohaAdresy = m_adresy;
    const BankSpojeni zalohaBank = m_bankSpojeni;
    const DanRoky zalohaDanRoky = m_danRoky;
    const CBoPracMes::Srazky zalohaZalohy = m_mesic.m_zalohy;
    const CBoPracMes::Srazky zalohaSrazky = m_mesic.m_srazky;
    const qint32 zalohaId = m_pracovnikId;
    const quint8 zalohaStav = m_stav;
    const qint16 zalohaKrok = m_krokPomer;

    CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = stav->GetFirma();
    try {
        CDaoTransScopeGuard scope(data.GetTransScope());
        m_pracovnik.SetLogickyNeuplny(0);
        const bool novy = m_pracovnikId < 0;
        if (!novy) {
            m_stav = kStavHotovo;
            m_krokPomer = 0;
            if (!m_pracovnik.IsEqual(m_pracovnikRef))
                data.UpdatePrac(firma, m_pracovnikId, m_pracovnik, m_pracovnikRef);
        } else {
            const qint32 novy = data.InsertPrac(firma, m_pracovnik);
            if (novy <= 0) {
                m_stav = kStavNovyNeulozen;
                scope.Commit();
                znovuVybrat();
                return false;
            }
            m_pracovnikId = novy;
            m_pracovnik.ppracovnik_id = novy;
            // Inserted inside a transaction that goes on after this save and closed right after
            // it, the employee is seen by no other run before his hold would be given back:
            // where that hold would leave the lock table as it is, it is not taken.
            if (!m_zavritPoUlozeni || data.GetTransScope().GetDepth() < 2 ||
                !stav->IsZamekPracovnikaZbytecny()) {
                qint32 drzeni = 0;
                stav->AcquireSemafor(CBoCasovyStav::kSemaforPracovnik, novy, drzeni);
            }
            m_stav = kStavHotovo;
            m_krokPomer = 0;
        }
        const qint32 id = m_pracovnikId;

        // A stored address that a form emptied is deleted rather than kept as an empty row,
        // and leaves the list, so that one typed again later is inserted anew.
        ulozeniRozdil(
            m_adresy, m_adresyRef, [](const CAoAdresa& a) { return a.adresa_id; },
            ulozeniStejne<CAoAdresa>, [](const CAoAdresa&) {},
            [&](const CAoAdresa& a, const CAoAdresa& r) {
                if (a.MaObsah())
                    data.UpdateAdresa(firma, a, &r);
                else
                    data.DeleteAdresa(firma, a);
            },
            [&](const CAoAdresa& a) { data.DeleteAdresa(firma, a); });
        std::erase_if(m_adresy, [&](const CAoAdresa& a) {
            return !a.MaObsah() &&
                   std::any_of(m_adresyRef.begin(), m_adresyRef.end(), [&](const CAoAdresa& r) {
                       return r.adresa_id == a.adresa_id && !r.IsEqual(a);
                   });
        });
        for (CAoAdresa& adresa : m_adresy) {
            if (adresa.adresa_id <= 0 ||
                !std::any_of(m_adresyRef.begin(), m_adresyRef.end(),
                             [&](const CAoAdresa& r) { return r.adresa_id == adresa.adresa_id; }))
                adresa.adresa_id = ulozeniNoveId(data.InsertAdresaPrac(firma, id, adresa));
        }
        ulozeniRozdil(
            m_bankSpojeni, m_bankSpojeniRef, [](const CAoBankSpojeni& b) { return b.bspoj_id; },
            ulozeniStejne<CAoBankSpojeni>, [](const CAoBankSpojeni&) {},
            [&](const CAoBankSpojeni& b, const CAoBankSpojeni& r) {
                data.UpdateBankSpoj(firma, b, &r);
            },
            [&](const CAoBankSpojeni& b) { data.DeleteBankSpoj(firma, b); });
        for (CAoBankSpojeni& spojeni : m_bankSpojeni) {
            if (spojeni.bspoj_id <= 0 ||
                !std::any_of(
                    m_bankSpojeniRef.begin(), m_bankSpojeniRef.end(),
                    [&](const CAoBankSpojeni& r) { return r.bspoj_id == spojeni.bspoj_id; }))
                spojeni.bspoj_id = ulozeniNoveId(data.InsertBankSpojPrac(firma, id, spojeni));
        }
        ResolveDocasnaId();

        // A new employee gets its person row; an existing one only when the data changed (an
        // update when the row exists, else an insert).
        if (novy || !m_person.IsEqual(m_personRef)) {
            if (m_personRef.ulozeno)
                data.UpdateOsdata(firma, id, m_person, &m_personRef);
            else
                data.InsertOsdata(firma, id, m_person);
        }

        ulozeniPomery(data, firma, id, m_pomery, m_pomeryRef);
        ulozeniRozdil(
            m_hlaseni, m_hlaseniRef,
            [](const CAoHlaseniZPS& h) { return std::pair(h.mesic, h.cislo); },
            ulozeniStejne<CAoHlaseniZPS>,
            [&](const CAoHlaseniZPS& h) { data.InsertHlaseniZP(firma, id, h.mesic, h); },
            [&](const CAoHlaseniZPS& h, const CAoHlaseniZPS& r) {
                data.UpdateHlaseniZP(firma, id, h.mesic, h, &r);
            },
            [&](const CAoHlaseniZPS& h) { data.DeleteHlaseniZP(firma, id, h.mesic, h); });
        const UlozeniTabulky tabulka{data, firma, id};
        tabulka.Uloz(m_pojistitele, m_pojistiteleRef, &CAoPojistitelS::cislo,
                     &CDaoZulpasDataPrihlaseni::InsertPojistitel,
                     &CDaoZulpasDataPrihlaseni::UpdatePojistitel,
                     &CDaoZulpasDataPrihlaseni::DeletePojistitel);
        tabulka.Uloz(m_pracNeprit, m_pracNepritRef, &CAoPracNepritS::cislo,
                     &CDaoZulpasDataPrihlaseni::InsertPracNeprit,
                     &CDaoZulpasDataPrihlaseni::UpdatePracNeprit,
                     &CDaoZulpasDataPrihlaseni::DeletePracNeprit);
        // Family members are inserted before and deleted after the tax records that name them.
        auto rodina = [&](int rezim) {
            tabulka.Uloz(m_rodina, m_rodinaRef, &CAoRodinaS::cislo_prisl,
                         &CDaoZulpasDataPrihlaseni::InsertRodina,
                         &CDaoZulpasDataPrihlaseni::UpdateRodina,
                         &CDaoZulpasDataPrihlaseni::DeleteRodina, rezim);
        };
        rodina(1);
        ulozeniRozdil(
            m_danRoky, m_danRokyRef,
            [](const CAoDanRok& r) { return std::pair(r.rok, r.cislo_platce); },
            ulozeniStejne<CAoDanRok>,
            [&](const CAoDanRok& r) {
                data.InsertPrijmy(firma, id, r);
                for (const CAoProhlaseniPolozka& p : r.polozky)
                    data.InsertProhlaseni(firma, id, r.rok, r.cislo_platce, p);
            },
            [&](const CAoDanRok& r, const CAoDanRok& puvodni) {
                if (!ulozeniStejnyRokBezPolozek(r, puvodni))
                    data.UpdatePrijmy(firma, id, r);
                ulozeniRozdil(
                    r.polozky, puvodni.polozky,
                    [](const CAoProhlaseniPolozka& p) { return std::pair(p.kod, p.cislo); },
                    [](const CAoProhlaseniPolozka& a, const CAoProhlaseniPolozka& b) {
                        return a == b;
                    },
                    [&](const CAoProhlaseniPolozka& p) {
                        data.InsertProhlaseni(firma, id, r.rok, r.cislo_platce, p);
                    },
                    [&](const CAoProhlaseniPolozka& p, const CAoProhlaseniPolozka&) {
                        data.UpdateProhlaseni(firma, id, r.rok, r.cislo_platce, p);
                    },
                    [&](const CAoProhlaseniPolozka& p) {
                        data.DeleteProhlaseni(firma, id, r.rok, r.cislo_platce, p);
                    });
            },
            [&](const CAoDanRok& r) { data.DeletePrijmy(firma, id, r); });
        ulozeniRozdil(
            m_prijmyMes, m_prijmyMesRef,
            [](const CAoPrijmyMesS& p) { return std::pair(p.mesic, p.cislo_platce); },
            ulozeniStejne<CAoPrijmyMesS>,
            [&](const CAoPrijmyMesS& p) { data.InsertPrijmyMes(firma, id, p); },
            [&](const CAoPrijmyMesS& p, const CAoPrijmyMesS& r) {
                data.UpdatePrijmyMes(firma, id, p, &r);
            },
            [&](const CAoPrijmyMesS& p) { data.DeletePrijmyMes(firma, id, p); });
        rodina(2);
        ulozeniRozdil(
            m_prijmySSP, m_prijmySSPRef, [](const CAoPrijmySSPS& p) { return p.mesic; },
            ulozeniStejne<CAoPrijmySSPS>,
            [&](const CAoPrijmySSPS& p) { data.InsertPrijmySSP(firma, id, p); },
            [&](const CAoPrijmySSPS& p, const CAoPrijmySSPS& r) {
                data.UpdatePrijmySSP(firma, id, p, &r);
            },
            [&](const CAoPrijmySSPS& p) { data.DeletePrijmySSP(firma, id, &p); });
        ulozeniMesic(*this, m_mesic, m_mesicRef, id, GetObdobiKod(m_mesic.GetObdobi()));
        if (novy)
            SaveNovyPredMes(m_mesic.GetObdobi(), m_pomery.begin());
        SetUUPrepocet(false);
        SaveUUData();
        scope.Commit();
    } catch (...) {
        m_pracovnik = zalohaPracovnik;
        m_person = zalohaPerson;
        m_adresy = zalohaAdresy;
        m_bankSpojeni = zalohaBank;
        m_danRoky = zalohaDanRoky;
        m_mesic.m_zalohy = zalohaZalohy;
        m_mesic.m_srazky = zalohaSrazky;
        m_pracovnikId = zalohaId;
        m_stav = zalohaStav;
        m_krokPomer = zalohaKrok;
        znovuVybrat();
        // A refused write (the employee changed by another user meanwhile, a text too long) is
        // shown and the save fails; the transaction took back what the save had written.
        try {
            throw;
        } catch (const UlozeniOdmitnutoUkazano&) {
            return false;
        } catch (const CDaoException& odmitnuti) {
            if (!odmitnuti.IsRefusedWrite())
                throw;
            ReportDaoError(odmitnuti);
            return false;
        }
    }
    Q_UNUSED(davka);
    // The reference copy serves the next save's comparison. An employee saved to be closed
    // (UlozitAZavrit) is cleared right after this save, so the copy is left out there, unless
    // something may still look at the open employee first: the indicators' recomputation when
    // one is due (its walk may open, save and close employees) or the past period selected
    // again.
    if (!m_zavritPoUlozeni || (m_uuPrepocet && IsPlatneObdobi(m_uuPrepocetOd)) || vybratMinule)
        CopyReference();
    m_zmeneneMesiceUlozene = m_zmeneneMesice;
    // The indicators are computed once the save is committed and before a selected past period
    // is taken up again: their run walks the months of the open employee on its own.
    RunUUPrepocet();
    znovuVybrat();
    return true;
}
