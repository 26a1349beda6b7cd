/*
 * Looks up, checks and changes the open employee's addresses and bank connections, and fills the
 * texts describing the employee. Searches give list iterators, which thin wrappers turn into a
 * pointer or an id, with end(), null and 0 for nothing found. An add, set or remove called with
 * kontrola runs its check first and touches the lists only when that returns 0. The account checks
 * append warnings to the shared m_varovani queue and return its length, while errors come back as
 * their own codes. New entries get a negative id made from their running number.
 */
#include "common/CAoAutomatPrac.h"
#include "common/CAoSeznamVarovani.h"
#include "common/CheckSums.h"
#include "common/CisloUctu.h"
#include "common/Datum.h"
#include "common/KontrolaAdresy.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"

namespace {

// Result codes of the address and bank-connection operations.
constexpr int kAdresaTrvalaNelzeZrusit = 15281;
constexpr int kBankSpojeniExistuje = 15282;
constexpr int kUcetChybi = 15291;
constexpr int kUstavChybi = 15292;
constexpr int kAdresaPouzita = 15293;
constexpr int kBankSpojeniPouzite = 15295;
constexpr int kUcetCsNestandardni = 15297;
constexpr int kUcetCsKontrolniCislice = 15298;
// The codes from here down are queued as warnings; the ones above are returned straight to the
// caller.
constexpr int kUcetZnaky = 10080;
constexpr int kUcetZaklad = 10081;
constexpr int kUcetPredcisli = 10082;
constexpr int kUstavNeniCtyrmistny = 10083;
constexpr int kVarSymbolZnaky = 10084;
constexpr int kKonSymbolZnaky = 10085;
constexpr int kSpecSymbolZnaky = 10086;
constexpr int kKonSymbolDelka = 10087;
constexpr int kSpecSymbolCs = 10089;
// The institution code that CheckBankSpojeni treats differently: a doubtful account is an error
// there instead of a warning, and some of its accounts need a specific symbol with a valid check
// sum.
const QString kKodCs = QStringLiteral("0800");

// The engine's question queue as the shared address check sees it.
class AdresyFrontaVarovani : public CAoSeznamVarovani
{
public:
    // The queue is held by reference, so the adapter must not outlive it; CheckAdresa creates one
    // for each call.
    explicit AdresyFrontaVarovani(std::vector<qint32>& fronta) : m_fronta(fronta) {}
    // The result is the length of the whole queue, warnings from earlier checks included.
    int AddVarovani(int kod) override
    {
        m_fronta.push_back(kod);
        return GetPocetVarovani();
    }
    int GetPocetVarovani() const override { return int(m_fronta.size()); }

private:
    std::vector<qint32>& m_fronta;
};

// Only the plain space is dropped, so "12 34" becomes "1234", while a tab stays in and fails the
// digit tests later.
QString adresyBezMezer(const QString& text)
{
    QString vysledek;
    vysledek.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ')
            vysledek.append(c);
    return vysledek;
}

// An empty text passes, which is why an empty variable symbol raises no warning; a caller that
// needs a value must test for emptiness itself.
bool adresyJenCislice(const QString& text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Trims spaces and punctuation at both ends and leaves the inside alone, because a dash there
// parts the prefix from the basic part: " -19-123457/ " becomes "19-123457". A text made only of
// such characters comes out empty.
QString adresyOrezUcet(const QString& text)
{
    static const QString okraje = QStringLiteral(" .,;-+/\\");
    qsizetype od = 0;
    qsizetype doPozice = text.size();
    while (od < doPozice && okraje.contains(text[od]))
        ++od;
    while (doPozice > od && okraje.contains(text[doPozice - 1]))
        --doPozice;
    return text.mid(od, doPozice - od);
}

// Inserts in running-number order: number 0 becomes the last number + 1 (1 in an empty list);
// an entry with the same number already in place is returned instead of inserting.
template <class T>
typename std::list<T>::iterator adresyVlozPodlePoradi(std::list<T>& seznam, T zaznam)
{
    // The last entry is taken as the one with the highest number, so the list has to stay sorted
    // by poradi. In a list numbered 1, 2, 5 a new entry with 0 gets 6 and goes to the end, while
    // one that already carries 2 gives back the existing entry.
    zaznam.AssignPoradi(seznam.empty() ? nullptr : &seznam.back());
    auto pos = seznam.begin();
    while (pos != seznam.end() && pos->poradi < zaznam.poradi)
        ++pos;
    if (pos != seznam.end() && pos->poradi == zaznam.poradi)
        return pos;
    return seznam.insert(pos, std::move(zaznam));
}

// Whether a deduction pays to the address or bank connection `id`: one of the open month's
// deductions (read by `cilSrazky` from its payment method), or, for a stored entry of a stored
// employee, a stored deduction as the data-access object's test `jeVSrazce` finds it.
bool adresyPouzitoVSrazce(const CBoMesicKontext* kontext, qint32 id, qint32 pracovnik,
                          const CBoPracMes::Srazky& srazky, qint32 (*cilSrazky)(quint8, qint32),
                          int (CDaoZulpasDataPracovnik::*jeVSrazce)(qint32, qint32, qint32))
{
    // The open month comes first, because its deductions may not be stored yet and need no
    // database query.
    for (const CBoSrazkaS& srazka : srazky)
        if (cilSrazky(srazka.zpusob, srazka.cil) == id)
            return true;
    // Entries added since the last save have negative ids, which no stored deduction can refer to,
    // so the database is asked only about positive ids of a stored employee.
    if (id <= 0 || pracovnik <= 0 || !kontext)
        return false;
    CDaoZulpasDataPracovnik* data = kontext->GetData<CDaoZulpasDataPracovnik>();
    return data && (data->*jeVSrazce)(kontext->GetFirmaId(), pracovnik, id) != 0;
}

// The account has the standard shape (digits, a prefix of 1 to 6 and a basic part of 2 to 10
// digits, a dash before its last three digits allowed), so that its check can only have
// failed on a check digit.
bool adresyTvarStandardni(const QString& ucetText)
{
    // Works on its own copy, because the dash removal changes the text in place; n is then used as
    // the length of the changed text.
    QString prace = adresyBezMezer(ucetText);
    for (const QChar c : prace)
        if (c != u'-' && (c < u'0' || c > u'9'))
            return false;
    const int n = RemovePomlckuTrojcisli(prace);
    const qsizetype pomlcka = prace.indexOf(u'-');
    if (pomlcka < 0)
        return n >= 2 && n <= 10;
    // One dash at most may remain here, the one behind the prefix.
    if (prace.indexOf(u'-', pomlcka + 1) >= 0)
        return false;
    const int delka = n - int(pomlcka) - 1;
    return pomlcka >= 1 && pomlcka <= 6 && delka >= 2 && delka <= 10;
}

// Every value other than kCisloEvidencni is stored as kCisloPopisne, so an unknown type from a
// form does not reach the list.
quint8 adresyTypCisla(quint8 typ)
{
    return typ == CAoAdresa::kCisloEvidencni ? typ : CAoAdresa::kCisloPopisne;
}

} // namespace

// ---- address look-ups ----

CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaTrvalaPos()
{
    // The first flagged entry wins. AddAdresa and SetAdresa take the flag from the previous holder
    // before giving it to another, which keeps it unique.
    for (auto pos = m_adresy.begin(); pos != m_adresy.end(); ++pos)
        if (pos->trv_adr_prac)
            return pos;
    return m_adresy.end();
}

// The pointer leads into a std::list, so it stays valid while other entries are added or removed
// and dies only with its own entry.
CAoAdresa* CBoMzdyStroj::FindAdresaTrvala()
{
    const auto pos = FindAdresaTrvalaPos();
    return pos == m_adresy.end() ? nullptr : &*pos;
}

qint32 CBoMzdyStroj::GetAdresaTrvalaId()
{
    const CAoAdresa* adresa = FindAdresaTrvala();
    return adresa ? adresa->adresa_id : 0;
}

// A zero prech_adr means no temporary address; an id that is not in the list gives null as well.
CAoAdresa* CBoMzdyStroj::FindAdresaOsoby()
{
    return m_person.prech_adr ? GetAdresa(m_person.prech_adr) : nullptr;
}

qint32 CBoMzdyStroj::GetAdresaOsobyId()
{
    const CAoAdresa* adresa = FindAdresaOsoby();
    return adresa ? adresa->adresa_id : 0;
}

// The temporary address counts only when prech_adr_eldp asks for it, otherwise the permanent one
// is taken. An id set in prech_adr but not present in the list gives end() and does not fall back
// to the permanent address.
CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaEldpPos()
{
    if (m_person.prech_adr && m_person.prech_adr_eldp)
        return FindAdresaPos(m_person.prech_adr);
    return FindAdresaTrvalaPos();
}

CAoAdresa* CBoMzdyStroj::GetAdresaEldp()
{
    const auto pos = FindAdresaEldpPos();
    return pos == m_adresy.end() ? nullptr : &*pos;
}

qint32 CBoMzdyStroj::GetAdresaEldpId()
{
    const CAoAdresa* adresa = GetAdresaEldp();
    return adresa ? adresa->adresa_id : 0;
}

CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaPos(qint32 adresaId)
{
    for (auto pos = m_adresy.begin(); pos != m_adresy.end(); ++pos)
        if (pos->adresa_id == adresaId)
            return pos;
    return m_adresy.end();
}

CAoAdresa* CBoMzdyStroj::GetAdresa(qint32 adresaId)
{
    const auto pos = FindAdresaPos(adresaId);
    return pos == m_adresy.end() ? nullptr : &*pos;
}

// Finds the same entry as GetAdresa, the first one with the id.
CAoAdresa* CBoMzdyStroj::GetAdresaById(qint32 adresaId)
{
    for (CAoAdresa& adresa : m_adresy)
        if (adresa.adresa_id == adresaId)
            return &adresa;
    return nullptr;
}

// The number is compared as it is, so org 0 matches the first entry whose org_id is 0.
CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaOrgPos(qint32 org)
{
    for (auto pos = m_adresy.begin(); pos != m_adresy.end(); ++pos)
        if (pos->org_id == org)
            return pos;
    return m_adresy.end();
}

CAoAdresa* CBoMzdyStroj::GetAdresaOrg(qint32 org)
{
    const auto pos = FindAdresaOrgPos(org);
    return pos == m_adresy.end() ? nullptr : &*pos;
}

// Tries three sources in turn: the residence address in the year's record of payer 1, the person's
// temporary address, and the permanent address. An id that is not in the list passes the search on
// to the next source. With rezidadr_id 7 missing from the list and prech_adr 4 present, the result
// is address 4.
CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaDanPos(const CAoObdobi& obdobi)
{
    for (const CAoDanRok& rok : m_danRoky) {
        if (rok.rok == obdobi.rok && rok.cislo_platce == 1 && rok.rezidadr_id != 0) {
            const auto pos = FindAdresaPos(rok.rezidadr_id);
            if (pos != m_adresy.end())
                return pos;
            // A year has one record for payer 1, so there is no other to try once its address is
            // not found.
            break;
        }
    }
    if (m_person.prech_adr) {
        const auto pos = FindAdresaPos(m_person.prech_adr);
        if (pos != m_adresy.end())
            return pos;
    }
    return FindAdresaTrvalaPos();
}

CAoAdresa* CBoMzdyStroj::GetAdresaDan(const CAoObdobi& obdobi)
{
    const auto pos = FindAdresaDanPos(obdobi);
    return pos == m_adresy.end() ? nullptr : &*pos;
}

qint32 CBoMzdyStroj::GetAdresaDanId(const CAoObdobi& obdobi)
{
    const CAoAdresa* adresa = GetAdresaDan(obdobi);
    return adresa ? adresa->adresa_id : 0;
}

// Like FindAdresaDanPos but without the temporary address: when the year's record names no address
// from the list, the permanent one follows at once.
CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaRezidPos(const CAoObdobi& obdobi)
{
    for (const CAoDanRok& rok : m_danRoky) {
        if (rok.rok == obdobi.rok && rok.cislo_platce == 1 && rok.rezidadr_id != 0) {
            const auto pos = FindAdresaPos(rok.rezidadr_id);
            if (pos != m_adresy.end())
                return pos;
            break;
        }
    }
    return FindAdresaTrvalaPos();
}

CAoAdresa* CBoMzdyStroj::GetAdresaRezid(const CAoObdobi& obdobi)
{
    const auto pos = FindAdresaRezidPos(obdobi);
    return pos == m_adresy.end() ? nullptr : &*pos;
}

qint32 CBoMzdyStroj::GetAdresaRezidId(const CAoObdobi& obdobi)
{
    const CAoAdresa* adresa = GetAdresaRezid(obdobi);
    return adresa ? adresa->adresa_id : 0;
}

// Compares the contents of the address and ignores its id, running number, organisation and
// permanent flag. Texts must match exactly, letter case included. The entry in preskocit is passed
// over, so an address being edited does not match itself; null skips nothing.
CBoMzdyStroj::AdresaPos CBoMzdyStroj::FindAdresaShodnaPos(const CAoAdresa& vzor,
                                                          const CAoAdresa* preskocit)
{
    for (auto pos = m_adresy.begin(); pos != m_adresy.end(); ++pos) {
        if (&*pos == preskocit)
            continue;
        if (pos->stat_kod == vzor.stat_kod && pos->obec == vzor.obec &&
            pos->cast_obce == vzor.cast_obce && pos->cisdom_typ == vzor.cisdom_typ &&
            pos->cisdom_hod == vzor.cisdom_hod && pos->ulice == vzor.ulice &&
            pos->cisor.IsEqual(vzor.cisor) && pos->psc == vzor.psc &&
            pos->nazev_posty == vzor.nazev_posty)
            return pos;
    }
    return m_adresy.end();
}

CAoAdresa* CBoMzdyStroj::GetAdresaShodna(const CAoAdresa& vzor, const CAoAdresa* preskocit)
{
    const auto pos = FindAdresaShodnaPos(vzor, preskocit);
    return pos == m_adresy.end() ? nullptr : &*pos;
}

// Translates a running number to an id, which is negative for an entry not saved yet; 0 means that
// no entry has the number.
qint32 CBoMzdyStroj::GetAdresaIdPoradi(quint16 poradi) const
{
    for (const CAoAdresa& adresa : m_adresy)
        if (adresa.poradi == poradi)
            return adresa.adresa_id;
    return 0;
}

// ---- address changes ----

int CBoMzdyStroj::CheckAdresa(const CAoAdresa* ulozena, quint16 cisdom_hod, const QString& obec,
                              const QString& ulice, quint16 cisor_hod, QChar cisor_pis,
                              const QString& psc, bool trv_adr_prac)
{
    // The shared check reports through this adapter, so its warnings land in the engine's own
    // queue.
    AdresyFrontaVarovani fronta(m_varovani);
    CAoAdresaKontrola kontrola;
    kontrola.obec = obec;
    kontrola.cisdom_hod = cisdom_hod;
    kontrola.ulice = ulice;
    kontrola.cisor_hod = cisor_hod;
    kontrola.cisor_pis = cisor_pis;
    // An empty postal code is not handed over at all, and kontrola.psc keeps its initial state.
    if (!psc.isEmpty())
        kontrola.psc = psc;
    kontrola.trv_adr_prac = trv_adr_prac;
    return KontrolaAdresyStroje(fronta, ulozena, true, kontrola);
}

// Any non-zero result of the check ends the call with nothing added and id unchanged. A caller
// that accepts the result can repeat the call with kontrola false.
int CBoMzdyStroj::AddAdresa(qint32& id, quint16 stat_kod, const QString& obec,
                            const QString& cast_obce, quint16 cisdom_hod, quint8 cisdom_typ,
                            const QString& ulice, quint16 cisor_hod, QChar cisor_pis,
                            const QString& psc, const QString& nazev_posty, bool trv_adr_prac,
                            bool kontrola)
{
    cisdom_typ = adresyTypCisla(cisdom_typ);
    if (kontrola) {
        if (const int vysledek = CheckAdresa(nullptr, cisdom_hod, obec, ulice, cisor_hod, cisor_pis,
                                             psc, trv_adr_prac))
            return vysledek;
    }
    CAoAdresa nova;
    // The permanent flag is left out here and set after the insert, so that the search for the
    // previous holder below cannot find the new entry.
    nova.Set(stat_kod, obec, cast_obce, cisdom_hod, cisdom_typ, ulice, cisor_hod, cisor_pis, psc,
             nazev_posty, false);
    const auto pos = adresyVlozPodlePoradi(m_adresy, nova);
    // The negated running number serves as a temporary id that cannot meet a positive stored one:
    // running number 3 gives -3.
    pos->adresa_id = -qint32(pos->poradi);
    id = pos->adresa_id;
    if (trv_adr_prac) {
        if (CAoAdresa* trvala = FindAdresaTrvala())
            trvala->trv_adr_prac = false;
        pos->trv_adr_prac = true;
        // Storing a permanent address moves state 1 to 2; other addresses and other states leave
        // it alone.
        if (m_stav == 1)
            m_stav = 2;
    }
    return 0;
}

// Edits the entry in place, so pointers and iterators to it stay valid. A non-zero check result
// returns before either this address or the previous permanent one is touched.
int CBoMzdyStroj::SetAdresa(CAoAdresa& adresa, quint16 stat_kod, const QString& obec,
                            const QString& cast_obce, quint16 cisdom_hod, quint8 cisdom_typ,
                            const QString& ulice, quint16 cisor_hod, QChar cisor_pis,
                            const QString& psc, const QString& nazev_posty, bool trv_adr_prac,
                            bool kontrola)
{
    cisdom_typ = adresyTypCisla(cisdom_typ);
    if (kontrola) {
        if (const int vysledek = CheckAdresa(&adresa, cisdom_hod, obec, ulice, cisor_hod, cisor_pis,
                                             psc, trv_adr_prac))
            return vysledek;
    }
    if (trv_adr_prac) {
        // The previous holder loses the flag, unless it is the edited address itself, whose flag
        // is written by Set below.
        if (CAoAdresa* trvala = FindAdresaTrvala(); trvala && trvala != &adresa)
            trvala->trv_adr_prac = false;
    }
    adresa.Set(stat_kod, obec, cast_obce, cisdom_hod, cisdom_typ, ulice, cisor_hod, cisor_pis, psc,
               nazev_posty, trv_adr_prac);
    return 0;
}

// Zero means that the address may be removed, and end() counts as nothing to object to. The
// permanent address is refused first, before deductions are searched.
int CBoMzdyStroj::CheckRemoveAdresa(AdresaPos pos)
{
    if (pos == m_adresy.end())
        return 0;
    if (pos->trv_adr_prac)
        return kAdresaTrvalaNelzeZrusit;
    // The two function arguments choose what is searched for; CheckRemoveBankSpojeni uses the same
    // helper with the bank-connection pair.
    if (adresyPouzitoVSrazce(FindKontext(), pos->adresa_id, m_pracovnikId, m_mesic.m_srazky,
                             &CDaoZulpasDataPracovnik::GetSrazkaAdresa,
                             &CDaoZulpasDataPracovnik::IsAdresaVSrazce))
        return kAdresaPouzita;
    return 0;
}

// Without kontrola even a permanent address or one that a deduction uses is erased. The iterator
// passed in is invalid after a successful removal.
int CBoMzdyStroj::RemoveAdresa(AdresaPos pos, bool kontrola)
{
    if (pos == m_adresy.end())
        return 0;
    if (kontrola) {
        if (const int vysledek = CheckRemoveAdresa(pos))
            return vysledek;
    }
    m_adresy.erase(pos);
    return 0;
}

// ---- bank-connection look-ups ----

CBoMzdyStroj::BankSpojeniPos CBoMzdyStroj::FindBankSpojeniPos(qint32 bspojId)
{
    for (auto pos = m_bankSpojeni.begin(); pos != m_bankSpojeni.end(); ++pos)
        if (pos->bspoj_id == bspojId)
            return pos;
    return m_bankSpojeni.end();
}

CAoBankSpojeni* CBoMzdyStroj::GetBankSpojeni(qint32 bspojId)
{
    const auto pos = FindBankSpojeniPos(bspojId);
    return pos == m_bankSpojeni.end() ? nullptr : &*pos;
}

CBoMzdyStroj::BankSpojeniPos CBoMzdyStroj::FindBankSpojeniOrgPos(qint32 org)
{
    for (auto pos = m_bankSpojeni.begin(); pos != m_bankSpojeni.end(); ++pos)
        if (pos->org_id == org)
            return pos;
    return m_bankSpojeni.end();
}

CAoBankSpojeni* CBoMzdyStroj::GetBankSpojeniOrg(qint32 org)
{
    const auto pos = FindBankSpojeniOrgPos(org);
    return pos == m_bankSpojeni.end() ? nullptr : &*pos;
}

// All five payment fields have to be equal, while the bank's name, short name and town do not
// count. The comparison is exact, so callers strip spaces beforehand; "12 34" would not match a
// stored "1234".
CBoMzdyStroj::BankSpojeniPos
CBoMzdyStroj::FindBankSpojeniShodnaPos(const QString& ucet, const QString& ustav,
                                       const QString& varsymb, const QString& konsymb,
                                       const QString& specsymb, const CAoBankSpojeni* preskocit)
{
    for (auto pos = m_bankSpojeni.begin(); pos != m_bankSpojeni.end(); ++pos) {
        if (&*pos == preskocit)
            continue;
        if (pos->ucet == ucet && pos->ustav == ustav && pos->varsymb == varsymb &&
            pos->konsymb == konsymb && pos->specsymb == specsymb)
            return pos;
    }
    return m_bankSpojeni.end();
}

CAoBankSpojeni* CBoMzdyStroj::GetBankSpojeniShodne(const QString& ucet, const QString& ustav,
                                                   const QString& varsymb, const QString& konsymb,
                                                   const QString& specsymb,
                                                   const CAoBankSpojeni* preskocit)
{
    const auto pos = FindBankSpojeniShodnaPos(ucet, ustav, varsymb, konsymb, specsymb, preskocit);
    return pos == m_bankSpojeni.end() ? nullptr : &*pos;
}

// Gives the id for a running number, negative for an unsaved entry and 0 when there is none.
qint32 CBoMzdyStroj::GetBankSpojeniIdPoradi(quint16 poradi) const
{
    for (const CAoBankSpojeni& spojeni : m_bankSpojeni)
        if (spojeni.poradi == poradi)
            return spojeni.bspoj_id;
    return 0;
}

// ---- bank-connection changes ----

int CBoMzdyStroj::AddBankSpojeni(qint32& id, const QString& ucet, const QString& ustav,
                                 const QString& varsymb, const QString& konsymb,
                                 const QString& specsymb, qint32 banka_id,
                                 const QString& zkratka_banky, const QString& nazev_banky,
                                 const QString& misto_banky, bool kontrola)
{
    // Spaces go before the check and the comparison, so that the same account typed with different
    // spacing is recognised.
    const QString u = adresyBezMezer(ucet), b = adresyBezMezer(ustav), v = adresyBezMezer(varsymb),
                  k = adresyBezMezer(konsymb), s = adresyBezMezer(specsymb);
    if (kontrola) {
        if (const int vysledek = CheckBankSpojeni(nullptr, true, u, b, v, k, s, 0))
            return vysledek;
    }
    // Texts as the entry holds them (cut to the column widths).
    const CAoBankSpojeni vzor(0, u, b, v, k, s, banka_id, zkratka_banky, nazev_banky, misto_banky,
                              0, 0);
    // An equal connection is reused: the caller gets its id and the list does not grow.
    // SetBankSpojeni, in contrast, refuses an equal entry when it checks.
    if (const CAoBankSpojeni* shodne = GetBankSpojeniShodne(vzor.ucet, vzor.ustav, vzor.varsymb,
                                                            vzor.konsymb, vzor.specsymb)) {
        id = shodne->bspoj_id;
        return 0;
    }
    const auto pos = adresyVlozPodlePoradi(m_bankSpojeni, vzor);
    // As with addresses, the negative id marks the entry as unsaved and keeps it apart from stored
    // ids.
    pos->bspoj_id = -qint32(pos->poradi);
    id = pos->bspoj_id;
    return 0;
}

int CBoMzdyStroj::SetBankSpojeni(CAoBankSpojeni& spojeni, const QString& ucet, const QString& ustav,
                                 const QString& varsymb, const QString& konsymb,
                                 const QString& specsymb, qint32 banka_id,
                                 const QString& zkratka_banky, const QString& nazev_banky,
                                 const QString& misto_banky, bool kontrola)
{
    const QString u = adresyBezMezer(ucet), b = adresyBezMezer(ustav), v = adresyBezMezer(varsymb),
                  k = adresyBezMezer(konsymb), s = adresyBezMezer(specsymb);
    if (kontrola) {
        // The edited entry is left out of the search. Another entry with the same five fields is
        // an error, since the edit would leave two equal connections; this test, too, is skipped
        // when kontrola is false.
        if (GetBankSpojeniShodne(u, b, v, k, s, &spojeni))
            return kBankSpojeniExistuje;
        if (const int vysledek = CheckBankSpojeni(&spojeni, true, u, b, v, k, s, 0))
            return vysledek;
    }
    spojeni.SetUcet(u, b, v, k, s);
    spojeni.SetDoplnky(banka_id, zkratka_banky, nazev_banky, misto_banky);
    return 0;
}

int CBoMzdyStroj::CheckRemoveBankSpojeni(BankSpojeniPos pos)
{
    if (pos == m_bankSpojeni.end())
        return 0;
    // For a connection with a stored id this covers the employee's stored deductions as well as
    // those of the open month; an unsaved one is looked for only in the open month.
    if (adresyPouzitoVSrazce(FindKontext(), pos->bspoj_id, m_pracovnikId, m_mesic.m_srazky,
                             &CDaoZulpasDataPracovnik::GetSrazkaBankSpoj,
                             &CDaoZulpasDataPracovnik::IsBankSpojVSrazce))
        return kBankSpojeniPouzite;
    return 0;
}

// A missing entry counts as already removed and gives 0. With kontrola false a connection is
// erased even if a deduction still pays to it.
int CBoMzdyStroj::RemoveBankSpojeni(BankSpojeniPos pos, bool kontrola)
{
    if (pos == m_bankSpojeni.end())
        return 0;
    if (kontrola) {
        if (const int vysledek = CheckRemoveBankSpojeni(pos))
            return vysledek;
    }
    m_bankSpojeni.erase(pos);
    return 0;
}

// Returns how many items were moved. The new connection is added, or an equal one found, only when
// the first affected item turns up, so an unused connection leaves the list as it was. If one item
// of m_zalohy and two of m_srazky pay to id 12, the add runs once and, say, -3 goes into all
// three.
int CBoMzdyStroj::ReplaceBankSpojeni(const CAoBankSpojeni& nove)
{
    // Only the current month's items: the months already paid keep the account they were
    // paid to, and the new connection gets its stored id when the employee is saved.
    int presunuto = 0;
    // Zero marks that the new connection has not been added yet, which keeps the add to a single
    // call across both lists.
    qint32 noveId = 0;
    for (CBoPracMes::Srazky* seznam : {&m_mesic.m_zalohy, &m_mesic.m_srazky}) {
        for (CBoSrazkaS& srazka : *seznam) {
            // The target is read as a bank-connection id only for zpusob 3, because other methods
            // may use the same number for something else. The zero test keeps an unset id from
            // matching.
            if (srazka.zpusob != 3 || srazka.cil != nove.bspoj_id || nove.bspoj_id == 0)
                continue;
            if (noveId == 0 &&
                AddBankSpojeni(noveId, nove.ucet, nove.ustav, nove.varsymb, nove.konsymb,
                               nove.specsymb, nove.banka_id, nove.zkratka_banky, nove.nazev_banky,
                               nove.misto_banky, false) != 0)
                return presunuto;
            // The bank returned the account it already has: nothing to move.
            if (noveId == nove.bspoj_id)
                return presunuto;
            srazka.cil = noveId;
            ++presunuto;
        }
    }
    return presunuto;
}

// ---- checks of account numbers and symbols ----

int CBoMzdyStroj::CheckCisloUctu(const QString& ucetText, int vysledek)
{
    // The incoming vysledek is the result so far and goes back unchanged when the account passes.
    // An empty account is an error code, not a queued warning.
    const QString ucet = adresyBezMezer(ucetText);
    if (ucet.isEmpty())
        return kUcetChybi;
    // The queue's length after the push becomes the result, so it is never zero once a warning has
    // been raised.
    auto varuj = [&](int kod) {
        m_varovani.push_back(kod);
        return int(m_varovani.size());
    };
    for (const QChar c : ucet)
        if (c != u'-' && (c < u'0' || c > u'9'))
            return varuj(kUcetZnaky);
    QString prace = ucet;
    // A dash before the last three digits must go first; any dash found afterwards is taken as the
    // one behind the prefix.
    const int n = RemovePomlckuTrojcisli(prace);
    const qsizetype pomlcka = prace.indexOf(u'-');
    if (pomlcka < 0) {
        // The length is tested before the check sum, so the sum is not computed for an account
        // that is too short or too long.
        if (n < 2 || n > 10 || CheckSumMocniny2(prace, n) != 0)
            vysledek = varuj(kUcetZaklad);
        return vysledek;
    }
    if (prace.indexOf(u'-', pomlcka + 1) >= 0)
        return varuj(kUcetZnaky);
    const int p = int(pomlcka);
    // Passing p as the length limits the check sum to the prefix. In 19-123457 n is 9 and p is 2,
    // which leaves 9 - 2 - 1 = 6 digits for the basic part. A wrong prefix returns at once, so the
    // account gets one warning and the basic part is not judged.
    if (p == 0 || p > 6 || CheckSumMocniny2(prace, p) != 0)
        return varuj(kUcetPredcisli);
    const int delka = n - p - 1;
    const QString zaklad = prace.mid(p + 1, delka);
    if (delka < 2 || delka > 10 || CheckSumMocniny2(zaklad, delka) != 0)
        vysledek = varuj(kUcetZaklad);
    return vysledek;
}

// An empty optional means that the field was not given: for the account and the institution that
// is an error when povinne is set, otherwise the field is skipped. Values are normalised again
// here, so raw text may be passed. The result is the incoming vysledek if nothing is found, the
// queue's length after warnings, or an error code.
int CBoMzdyStroj::CheckBankSpojeni(const CAoBankSpojeni*, bool povinne,
                                   const std::optional<QString>& ucetVstup,
                                   const std::optional<QString>& ustavVstup,
                                   const std::optional<QString>& varsymb,
                                   const std::optional<QString>& konsymb,
                                   const std::optional<QString>& specsymb, int vysledek)
{
    auto varuj = [&](int kod) {
        m_varovani.push_back(kod);
        return int(m_varovani.size());
    };
    std::optional<QString> ustav;
    // Separators typed into the institution code are dropped, so "/08-00" is read as 0800.
    if (ustavVstup) {
        QString kod;
        for (const QChar c : *ustavVstup)
            if (c != u' ' && c != u'-' && c != u'/' && c != u'\\')
                kod.append(c);
        ustav = kod;
    }
    std::optional<QString> ucet;
    if (ucetVstup)
        ucet = adresyOrezUcet(*ucetVstup);

    if (ucet) {
        // The result alone cannot show whether this account raised a warning, because it may count
        // older ones; the growth of the queue can.
        const std::size_t varovaniPred = m_varovani.size();
        vysledek = CheckCisloUctu(*ucet, vysledek);
        // Numbers from 256 up are taken as error codes and smaller ones as a count of warnings. An
        // empty account gives 15291 and ends the check here.
        if (vysledek >= 256)
            return vysledek;
        // A standard account that fails only its weighted check is told so: blaming the dashes
        // would send the clerk to look for a fault that is not there.
        if (m_varovani.size() > varovaniPred && ustav && *ustav == kKodCs)
            return adresyTvarStandardni(*ucet) ? kUcetCsKontrolniCislice : kUcetCsNestandardni;
    } else if (povinne) {
        return kUcetChybi;
    }
    if (ustav) {
        // An institution that was given but is empty is an error even when the fields are not
        // required.
        if (ustav->isEmpty())
            return kUstavChybi;
        if (ustav->size() != 4 || !adresyJenCislice(*ustav))
            vysledek = varuj(kUstavNeniCtyrmistny);
    } else if (povinne) {
        return kUstavChybi;
    }
    if (varsymb && !adresyJenCislice(adresyBezMezer(*varsymb)))
        vysledek = varuj(kVarSymbolZnaky);
    // The two tests are independent: "12345" gets only the length warning, "12a45" both. The
    // length is taken without spaces, so "03 08" counts as four characters.
    if (konsymb) {
        const QString symbol = adresyBezMezer(*konsymb);
        if (!adresyJenCislice(symbol))
            vysledek = varuj(kKonSymbolZnaky);
        if (symbol.size() > 4)
            vysledek = varuj(kKonSymbolDelka);
    }
    // For this institution and an account kind ending in 1, the specific symbol needs 2 to 10
    // characters and a valid check sum. An empty text fails on its length and is warned about like
    // a wrong symbol; one not given at all matters only when povinne is set.
    if (ustav && *ustav == kKodCs && ucet && GetDruhUctu(*ucet) % 10 == 1) {
        if (specsymb) {
            const QString symbol = adresyBezMezer(*specsymb);
            const bool platny = symbol.size() >= 2 && symbol.size() <= 10 &&
                                CheckSum137(symbol, int(symbol.size())) == 0;
            // Returning vysledek instead of 0 keeps the warnings raised earlier in this check
            // visible to the caller.
            if (platny)
                return vysledek;
            return varuj(kSpecSymbolCs);
        }
        if (povinne)
            return varuj(kSpecSymbolCs);
        return vysledek;
    }
    // Elsewhere the specific symbol only has to consist of digits, and an empty one passes.
    if (specsymb && !adresyJenCislice(adresyBezMezer(*specsymb)))
        vysledek = varuj(kSpecSymbolZnaky);
    return vysledek;
}

void CBoMzdyStroj::GetPracovnikInfo(CAoAutomatPrac& info)
{
    info.SetText(CAoAutomatPrac::ZulpracUJmeno, m_pracovnik.FormatJmenoTituly());
    info.SetText(CAoAutomatPrac::ZulpracPrijmeni, m_pracovnik.prijmeni);
    info.SetText(CAoAutomatPrac::ZulpracJmeno, m_pracovnik.jmeno);
    info.SetText(CAoAutomatPrac::ZulpracTitulP, m_pracovnik.titul_pred);
    info.SetText(CAoAutomatPrac::ZulpracTitulZ, m_pracovnik.titul_za);
    info.SetText(CAoAutomatPrac::ZulpracRodneC, m_pracovnik.rodne_cislo);
    info.SetText(CAoAutomatPrac::ZulpracRodneCF, m_pracovnik.GetRodneCisloText());
    info.SetText(CAoAutomatPrac::ZulpracOsCislo, m_pracovnik.osobni_cislo);
    info.SetText(CAoAutomatPrac::ZulpracNarozenD, FormatDatum(m_pracovnik.datum_narozeni));
    // An address text is set only when the address exists; otherwise info keeps what it held for
    // that item before the call.
    if (const CAoAdresa* trvala = FindAdresaTrvala())
        info.SetText(CAoAutomatPrac::ZulpracAdresaT, trvala->FormatRadek());
    if (const CAoAdresa* prechodna = GetAdresaOsoby())
        info.SetText(CAoAutomatPrac::ZulpracAdresaP, prechodna->FormatRadek());
}

// The person's texts are filled first, then those of the relation and the place of work, all into
// the same info.
void CBoMzdyStroj::GetPracovnikPomerInfo(CAoAutomatPrac& info, const CAoPracPomerS& pomer,
                                         const CAoObdobi& obdobi)
{
    GetPracovnikInfo(info);
    CAoAutomatPomer texty;
    texty.zacatek = pomer.praczac;
    texty.konec = pomer.prackon;
    texty.kzamKod = pomer.kzam;
    texty.denNastupu = pomer.nastzac;
    texty.druhPrace = pomer.funkce;
    // With a month record the relation's texts are completed for obdobi by that record; without
    // one only the five values copied from pomer above are used.
    if (const CBoPomerMes* mes = FindPomerMesZaznam(&pomer))
        mes->FillAutomatPomer(info, texty, obdobi);
    else
        info.FillPomer(texty);
    // The place of work: the department of the month, else the firm's organisation.
    const CBoMesicKontext* kontext = FindKontext();
    // The department's name needs the context, its data-access object and an open month. If one of
    // them is missing, the place of work is not filled at all.
    if (kontext && kontext->GetData<CDaoZulpasDataPracovnik>() && GetPracMes()) {
        CAoAutomatMistoPrace misto;
        misto.utvar = GetPracMes()->GetNazevUtvaruText(*kontext->GetData<CDaoZulpasDataPracovnik>(),
                                                       kontext->GetCasovyStav().GetOrganizaceId());
        info.FillMistoPrace(misto);
    }
}
