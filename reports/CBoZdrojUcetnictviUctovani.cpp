// The posting road of the accounting postings source: which items are posted, on which
// accounts by the medium's settings, with which sign and cost split, and under which key.

#include "common/CAoBankSpojeni.h"
#include "common/CAoPlatbaKonfig.h"
#include "common/CAoUtvaryInfo.h"
#include "common/CBoMzdaS.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/StrToNumber.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdrojUcetnictvi.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>

namespace {

// The payment configuration's method of a kind that is not paid.
constexpr quint8 kUcetniNeplatit = 3;
// The flags from here to kUcetZdroj are tested on ucet_infow, read through ucetniFlagy1.
constexpr quint16 kUcetNakladovy = 0x01;
constexpr quint16 kUcetPolozkovy = 0x02;
constexpr quint16 kUcetStred = 0x04;
constexpr quint16 kUcetCinnost = 0x08;
constexpr quint16 kUcetZakazka = 0x10;
constexpr quint16 kUcetOsobniCislo = 0x20;
constexpr quint16 kUcetJmeno = 0x40;
constexpr quint16 kUcetRozpocet = 0x80;
constexpr quint16 kUcetZdroj = 0x100;
// The flags from here on belong to the second word, ucet_infor, and repeat values of the first:
// 0x10 is the job order there and the chapter here. A mask applied to the wrong word still
// compiles and tests another setting.
constexpr quint16 kUcetKapitola = 0x10;
constexpr quint16 kUcetZaznPol = 0x20;
constexpr quint16 kUcetKompetent = 0x40;
constexpr quint16 kUcetDivize = 0x80;

// A missing account reads as one with no flags, so callers can combine both sides without testing
// for null.
quint16 ucetniFlagy1(const CAoUcet* u)
{
    return u ? u->ucet_infow : 0;
}

quint16 ucetniFlagy2(const CAoUcet* u)
{
    return u ? u->ucet_infor : 0;
}

// The group is compared only when both sides have one, while the synthetic and analytic parts must
// be equal. An account with an empty group therefore matches the same numbers in whichever group.
bool ucetniShoda(const CAoUcet& u, const QString& skup, const QString& synt, const QString& anal)
{
    return (u.ucet_skup.isEmpty() || skup.isEmpty() || u.ucet_skup == skup) &&
           u.ucet_synt == synt && u.ucet_anal == anal;
}

CAoUcetniZaznam ucetniZaznamPrijemce(const CBoSrazkaS& p)
{
    return {p.zpusob, p.cil, p.poznamka};
}

// One side's texts of a posting key: its mask inputs, key cost codes, division, function text
// and budget classification.
struct UcetniStranaKlice
{
    // Index 0 is the department, so the cost codes sit at 1 to 4 here but at 0 to 3 in naklady.
    std::array<QString, 6> maska; // department, source, centre, activity, job order, division
    std::array<QString, 4> naklady;
    QString divize;
    QString funkce;
    std::array<QString, 8> rozpocet;
};

// Each half ends with its own tab, so an empty side still holds its column: "A" and "" give "A",
// tab, tab.
QString ucetniPulky(const QString& md, const QString& dal)
{
    return md + u'\t' + dal + u'\t';
}

} // namespace

// ---- account look-ups ----

const CAoUcet* CBoZdrojUcetnictvi::ucetPodleId(const std::map<qint32, CAoUcet>& ucty,
                                               qint32 id) const
{
    // The result points at the map's own element and lives no longer than that entry. An unknown
    // id gives null, which PostMzda takes as a reason not to post.
    const auto it = ucty.find(id);
    return it == ucty.end() ? nullptr : &it->second;
}

const CAoUcet* CBoZdrojUcetnictvi::GetUcetMd(qint32 id) const
{
    return ucetPodleId(GetSlozkyBehu().GetUctyMd(), id);
}

const CAoUcet* CBoZdrojUcetnictvi::GetUcetDal(qint32 id) const
{
    return ucetPodleId(GetSlozkyBehu().GetUctyDal(), id);
}

// Finds the credit account with the same numbers as a given debit one. An empty group matches more
// than one group, so several accounts can fit; the one with the lowest id wins.
const CAoUcet* CBoZdrojUcetnictvi::FindUcetDal(const CAoUcet* ucet) const
{
    if (!ucet)
        return nullptr;
    for (const auto& [id, u] : GetSlozkyBehu().GetUctyDal())
        if (ucetniShoda(u, ucet->ucet_skup, ucet->ucet_synt, ucet->ucet_anal))
            return &u;
    return nullptr;
}

bool CBoZdrojUcetnictvi::isPolozkovy(const CAoUcet* ucet) const
{
    return (ucetniFlagy1(ucet) & kUcetPolozkovy) != 0;
}

bool CBoZdrojUcetnictvi::CanPostUcty(const CAoUcet* prvni, const CAoUcet* druhy,
                                     const CBoSrazkaS* prijemce, const CAoPlatbaKonfig* konfig)
{
    // The first account is required, the second may be missing. Without a payee there is nothing
    // to refuse on, so the pair passes.
    if (!prvni)
        return false;
    if (!prijemce)
        return true;
    const CAoUcetniZaznam zaznam = ucetniZaznamPrijemce(*prijemce);
    const CAoUcetniZaznam konfigZaznam{};
    // Only the presence of a configuration matters here: with one, the accounts are tested against
    // an empty record as well; without one, that test gets null.
    const CAoUcetniZaznam* k = konfig ? &konfigZaznam : nullptr;
    if (prvni->IsInfPriznak(&zaznam, k))
        return false;
    return !(druhy && druhy->IsInfPriznak(&zaznam, k));
}

// ---- dates ----

COleDateTime CBoZdrojUcetnictvi::GetDatumVyuctovani() const
{
    // With no time state for the run the date stays null, and it goes into the posting key as
    // such.
    const CBoCasovyStav* stav = GetStavBehu();
    return stav ? stav->GetStavMesHodnoty(m_obdobiVUziti).vyuct : InitDatumNull();
}

COleDateTime CBoZdrojUcetnictvi::GetKonecObdobi() const
{
    // An unset period has no last day; month 0 must not reach the day count below.
    if (m_obdobiVUziti.mesic == 0 || m_obdobiVUziti.rok == 0)
        return InitDatumNull();
    // The day count of the month is its last day, so February 2024 gives the 29th.
    return InitDatum(m_obdobiVUziti.rok, m_obdobiVUziti.mesic,
                     quint16(GetPocetDnuMesice(m_obdobiVUziti.rok, m_obdobiVUziti.mesic)));
}

COleDateTime CBoZdrojUcetnictvi::GetDatumPlatby(const CBoMzdaS& polozka,
                                                const COleDateTime& vychozi) const
{
    // Kind 4002 carries its own date in pocjed, the other listed kinds take the month's vypzal,
    // and the rest keep the date the caller passed in.
    switch (polozka.kod) {
    case 4002:
        return ToDatum(polozka.pocjed);
    case 4000:
    case 4001:
    case 4003:
    case 4004: {
        const CBoCasovyStav* stav = GetStavBehu();
        return stav ? stav->GetStavMesHodnoty(m_obdobiVUziti).vypzal : InitDatumNull();
    }
    default:
        return vychozi;
    }
}

// ---- cost keys ----

qint32 CBoZdrojUcetnictvi::GetKlicNakladu(int druh, const CBoMzdaS& polozka, qint32 explicitni,
                                          qint32 utvar, const KlicNakladu& pracovnik,
                                          const KlicNakladu& pomer) const
{
    // The search runs from the most specific source to the most general: the item, the explicit
    // key, the relation, the employee, the department and finally the medium's correction code.
    // Zero means "not set" at each step. The index druh is 0 source, 1 centre, 2 activity, 3 job
    // order, and the arrays here and in the callers must keep that order.
    const qint32 vlastni[4] = {qint32(polozka.cislo_zdroj), polozka.cislo_stred,
                               polozka.cislo_cinnost, qint32(polozka.cislo_zakazka)};
    // The item's own code counts only for an ordinary component and only if the data knows it. If
    // centre 12 is not found, and neither the explicit key nor the relation has a centre, an
    // employee's centre of 30 is used.
    if (m_data && CBoSlozkyStav::IsBeznaSlozka(polozka.kod) && vlastni[druh] != 0) {
        const qint32 id = vlastni[druh];
        const bool znamy = druh == 0   ? m_data->FindZdroj(id) != nullptr
                           : druh == 1 ? m_data->FindStred(id) != nullptr
                           : druh == 2 ? m_data->FindCinnost(id) != nullptr
                                       : m_data->FindZakazka(id) != nullptr;
        if (znamy)
            return id;
    }
    if (explicitni != 0)
        return explicitni;
    if (pomer[druh] != 0)
        return pomer[druh];
    if (pracovnik[druh] != 0)
        return pracovnik[druh];
    if (m_data && utvar != 0) {
        if (const CAoUtvaryInfo* u = m_data->FindUtvar(utvar)) {
            const qint32 ids[4] = {u->zdroj_id, u->stred_id, u->cinn_id, u->zakaz_id};
            if (ids[druh] != 0)
                return ids[druh];
        }
    }
    // The last resort can itself be 0, so callers must be ready for a key that is not set.
    const qint32 korekce[4] = {m_medium.korekce_zdr, m_medium.korekce_str, m_medium.korekce_cin,
                               m_medium.korekce_zak};
    return korekce[druh];
}

std::array<QString, 6> CBoZdrojUcetnictvi::kodyNakladu(const std::array<qint32, 4>& ids,
                                                       qint32 stred, quint16 f, quint16 g) const
{
    // Slot 0 stays empty: it is the department's, which the caller fills in. The others are filled
    // only where an account's flag asks for them.
    std::array<QString, 6> t;
    if (!m_data)
        return t;
    if (f & kUcetZdroj)
        t[1] = m_data->GetZdrojUcetniKod(ids[0]);
    if (f & kUcetStred)
        t[2] = m_data->GetStredUcetniKod(ids[1]);
    if (f & kUcetCinnost)
        t[3] = m_data->GetCinnostUcetniKod(ids[2]);
    if (f & kUcetZakazka)
        t[4] = m_data->GetZakazkaUcetniKod(ids[3]);
    // A division whose code's second part is 1 takes the centre's code off its postings.
    if ((f & kUcetStred) || (g & kUcetDivize)) {
        // The division is looked up even if only the centre is wanted, because it can suppress the
        // centre's code. This has to come after t[2] is filled, or the code would come back. A
        // division code "D5;1" gives the division text "D5" and no centre.
        const qint32 divize = stred != 0 ? m_data->GetStredDivizeId(stred) : 0;
        const QString kod = divize != 0 ? m_data->GetDivizeUcetniKod(divize) : QString();
        // The part reads as its leading digits: "1 bez střediska" counts as 1.
        if (StrToLong(kod.section(u';', 1, 1)) == 1)
            t[2].clear();
        if (g & kUcetDivize)
            t[5] = kod.section(u';', 0, 0);
    }
    return t;
}

std::array<QString, 6> CBoZdrojUcetnictvi::GetNakladoveTexty(const Kontext& k, const CAoUcet* prvni,
                                                             const CAoUcet* druhy,
                                                             const CBoMzdaS& polozka,
                                                             const KlicNakladu& explicitni) const
{
    std::array<QString, 6> t;
    if (!m_data)
        return t;
    // The department's text does not depend on the accounts' flags, so it is set before the test
    // for a missing account.
    if (k.utvar != 0)
        t[0] = m_data->GetUtvarUcetniKod(k.utvar);
    if (!prvni)
        return t;
    // The flags of both accounts are joined: one account asking for a code is enough to put it on
    // the posting.
    const quint16 f = ucetniFlagy1(prvni) | ucetniFlagy1(druhy);
    const quint16 g = ucetniFlagy2(prvni) | ucetniFlagy2(druhy);
    std::array<qint32, 4> ids{};
    qint32 stred = 0;
    // With the cost flag each code is searched for separately, so source and centre may come from
    // different levels. Without it, all four are the medium's correction codes.
    if (f & kUcetNakladovy) {
        for (int d = 0; d < 4; ++d)
            ids[d] =
                GetKlicNakladu(d, polozka, explicitni[d], k.utvar, k.klicPracovnika, k.klicPomeru);
        stred = ids[1];
    } else {
        ids = {m_medium.korekce_zdr, m_medium.korekce_str, m_medium.korekce_cin,
               m_medium.korekce_zak};
        stred = m_medium.korekce_str;
    }
    const std::array<QString, 6> kody = kodyNakladu(ids, stred, f, g);
    // Copying starts at 1 so that the department's text in slot 0 survives.
    std::copy(kody.begin() + 1, kody.end(), t.begin() + 1);
    return t;
}

const CAoUcet* CBoZdrojUcetnictvi::GetBeznyUcetMdCinnosti(const Kontext& k,
                                                          const CBoMzdaS& polozka) const
{
    // The explicit key is 0 because the account is chosen before PostCastka splits the amount by
    // cost keys. An activity that is missing or unknown gives null, and PostPodleMedia then keeps
    // the account it already has.
    const qint32 id = GetKlicNakladu(2, polozka, 0, k.utvar, k.klicPracovnika, k.klicPomeru);
    const CAoUtvaryInfo* c = m_data && id != 0 ? m_data->FindCinnost(id) : nullptr;
    return c ? GetUcetMd(c->bezny_md) : nullptr;
}

const CAoUcet* CBoZdrojUcetnictvi::GetBeznyUcetDalCinnosti(const Kontext& k,
                                                           const CBoMzdaS& polozka) const
{
    // The same search as on the debit side, so both accounts come from one activity.
    const qint32 id = GetKlicNakladu(2, polozka, 0, k.utvar, k.klicPracovnika, k.klicPomeru);
    const CAoUtvaryInfo* c = m_data && id != 0 ? m_data->FindCinnost(id) : nullptr;
    return c ? GetUcetDal(c->bezny_dal) : nullptr;
}

// ---- the posting routine ----

void CBoZdrojUcetnictvi::PostMzda(const Kontext& k, const CBoMzdaS& polozka,
                                  const CBoSrazkaS* prijemce)
{
    // Zero items stop here, before they can touch a balance or create a key in the batch.
    if (polozka.hodnota == 0)
        return;
    // The engine keeps whole crowns; the batch is in hundredths.
    const qint32 castka = qint32(qint64(polozka.hodnota) * 100);
    const bool banka = IsBankovniRezim();
    // These codes are posted only in the bank mode. That lets the firm's steps send pairs such as
    // 6110 and 6120 without knowing the mode.
    switch (polozka.kod) {
    case 6120:
    case 6121:
    case 6122:
    case 6123:
    case 6124:
    case 6126:
        if (!banka)
            return;
        break;
    default:
        break;
    }
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    CAoPopisSlozka popis;
    katalog.FindPopis(polozka.kod, popis);
    const CAoUcet* md = GetUcetMd(popis.dat_ucet_kod);
    const CAoUcet* dal = GetUcetDal(popis.dal_ucet_kod);
    // Both accounts must exist, whatever the medium later does with them. The test comes before
    // AddSaldoUradu, so an item without accounts leaves the balances alone.
    if (!md || !dal)
        return;
    COleDateTime datum1 = GetDatumVyuctovani();
    COleDateTime datum2 = GetKonecObdobi();
    if (banka) {
        // The item is paid from the bank: its payee's balance grows, and the posting carries
        // the payment's bank data, due date and date.
        AddSaldoUradu(polozka.hodnota, polozka.kod, k);
        // An item without a payee is owed to an office, and its payment is put together from the
        // context.
        const CBoSrazkaS platce =
            prijemce ? *prijemce : MakePlatbaUradu(polozka, polozka.hodnota, k);
        // A kind the payment configuration does not pay makes no payment, so no posting.
        const quint16 trida = GetTridaPlatby(platce.kod);
        // The office's balance has already been changed at this point, so an unpaid kind still
        // counts in it. Without a report store there is no configuration to ask and the item goes
        // on.
        if (m_sestavy &&
            CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig().GetZpusobUtvaru(trida, k.utvar) ==
                kUcetniNeplatit)
            return;
        CAoPlatba platba;
        if (!PripravitPlatbu(platce, k.utvar, nullptr, platba))
            return;
        // The bank data become one text of the posting key, with a tab after each field, empty
        // ones included. Payments that differ in a single symbol thus get different keys. The
        // order of the list is the order of the columns.
        QString text;
        for (const QString* pole :
             {&platba.c_zadany_ucet, &platba.c_pred, &platba.c_ucet, &platba.c_bankakod,
              &platba.c_konst_symbol, &platba.c_var_symbol, &platba.c_spec_symbol,
              &platba.d_zadany_ucet, &platba.d_pred, &platba.d_ucet, &platba.d_bankakod,
              &platba.d_var_symbol, &platba.d_spec_symbol})
            text += *pole + u'\t';
        text += QString::number(platba.priorita) + u'\t';
        // The due date and the payment date take the place of the closing date and the end of the
        // period. The original prijemce is passed, not the payment built above, so an office's
        // item is not tested against the accounts' payee rows.
        PostPodleMedia(k, castka, md, dal, polozka, platba.splatnost, platba.datum, prijemce,
                       konfigPlatby(trida, k.utvar), text);
        return;
    }
    // A payee's item keeps its payment's dates; the configuration of its payment class decides,
    // as in the bank mode, which of its accounts' rows may refuse the posting.
    const CAoPlatbaKonfig* konfig = nullptr;
    // Both dates go through the same rule, and kinds without a payment date of their own keep the
    // closing date and the end of the period.
    if (prijemce) {
        datum1 = GetDatumPlatby(*prijemce, datum1);
        datum2 = GetDatumPlatby(*prijemce, datum2);
        konfig = konfigPlatby(GetTridaPlatby(prijemce->kod), k.utvar);
    }
    PostPodleMedia(k, castka, md, dal, polozka, datum1, datum2, prijemce, konfig, QString());
}

const CAoPlatbaKonfig* CBoZdrojUcetnictvi::konfigPlatby(quint16 trida, qint32 utvar) const
{
    return m_sestavy ? CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig().FindPlatbaUtvaru(trida, utvar)
                     : nullptr;
}

// The medium's current-account setting chooses the accounts and the number of postings, its record
// format whether a pair is one posting or two. The druh numbers enter the key, so they keep the
// steps of one item apart.
void CBoZdrojUcetnictvi::PostPodleMedia(const Kontext& k, qint32 castka, const CAoUcet* md,
                                        const CAoUcet* dal, const CBoMzdaS& polozka,
                                        const COleDateTime& datum1, const COleDateTime& datum2,
                                        const CBoSrazkaS* prijemce, const CAoPlatbaKonfig* konfig,
                                        const QString& banka)
{
    const quint8 bezny = m_medium.GetBeznyUcet();
    const bool bankovni = bezny == 3 || bezny == 4;
    const bool spojovaci = m_medium.IsSpojovaciUcet() != 0;
    const bool rozpocet = (ucetniFlagy1(md) & kUcetRozpocet) != 0;
    const bool vBanky = bezny == 3;
    const CAoUcet* cd = GetUcetMd(m_medium.bezny_ucet_md);
    const CAoUcet* cc = GetUcetDal(m_medium.bezny_ucet_dal);
    const CAoUcet* sd = GetUcetMd(m_medium.spoj_ucet_md);
    const CAoUcet* sc = GetUcetDal(m_medium.spoj_ucet_dal);
    const CAoUcet* p2 = cd;
    const CAoUcet* p3 = cc;
    // An account that names its own current account replaces the medium's. If that id is unknown,
    // the result is null rather than the medium's account.
    if (md && md->cislo != 0)
        p2 = GetUcetMd(md->cislo);
    if (dal && dal->cislo != 0)
        p3 = GetUcetDal(dal->cislo);
    const CAoUcet* a2 = p2;
    const CAoUcet* a3 = p3;
    // For the a2 and a3 pair, the activity's accounts go before those chosen so far; p2 and p3 are
    // not affected.
    if (const CAoUcet* u = GetBeznyUcetMdCinnosti(k, polozka))
        a2 = u;
    if (const CAoUcet* u = GetBeznyUcetDalCinnosti(k, polozka))
        a3 = u;
    // The debit account's own setting beats the activity's. Its credit side is found by equal
    // numbers, because debit and credit accounts are kept in separate maps with their own ids.
    if (md && md->cislo != 0) {
        a2 = GetUcetMd(md->cislo);
        a3 = FindUcetDal(a2);
    }

    // The flag n turns the sign, v takes the key's cost codes from the medium instead of the item,
    // and w takes the budget classification from m_rozpocet instead of the component.
    const auto zapis = [&](const CAoUcet* x, const CAoUcet* y, bool n, bool v, bool w, bool strana,
                           int druh) {
        PostCastka(k, n, castka, x, y, polozka, datum1, datum2, prijemce, konfig, banka, v, w,
                   strana, druh);
    };
    const auto kontrola = [&](const CAoUcet* x, const CAoUcet* y) {
        return CanPostUcty(x, y, prijemce, konfig);
    };

    // In this format group one posting carries both accounts, each with its own slot in the key.
    if (m_medium.GetFormatVety() != 1) {
        if (bezny == 0) {
            if (kontrola(md, dal))
                zapis(md, dal, false, false, false, true, 101);
        } else if (bankovni) {
            // A payment is posted from the item's credit account to the medium's current account;
            // the item's debit account takes no part. Setting 3 uses the medium's cost codes,
            // setting 4 the item's.
            if (kontrola(dal, cc))
                zapis(dal, cc, false, vBanky, true, true, 101);
        } else if (bezny == 1) {
            if (rozpocet) {
                if (kontrola(md, dal))
                    zapis(md, dal, false, true, true, true, 111);
                // With a connecting account the amount is taken off the budget account again and
                // put on the connecting one: 500 goes in under 111, -500 under 121, and 500 on sd
                // under 131. Neither of the two extra postings has a counter account.
                if (spojovaci) {
                    if (kontrola(md, nullptr))
                        zapis(md, nullptr, true, true, true, true, 121);
                    if (kontrola(sd, nullptr))
                        zapis(sd, nullptr, false, true, true, true, 131);
                }
            } else if (kontrola(md, dal)) {
                zapis(md, dal, false, false, false, true, 101);
            }
        } else if (rozpocet) { // "nákladově"
            // An item whose debit account lacks the budget flag posts nothing under this setting.
            if (spojovaci) {
                if (kontrola(md, sc))
                    zapis(md, sc, false, true, true, true, 111);
                if (kontrola(a2, a3))
                    zapis(a2, a3, false, false, false, true, 121);
            } else {
                // Two steps on the same debit account: the first takes the amount off with the
                // medium's cost codes, the second puts it back with the item's own. For 500 that
                // is -500 under 111 and 500 under 121.
                if (kontrola(md, p3))
                    zapis(md, p3, true, true, true, true, 111);
                if (kontrola(md, a3))
                    zapis(md, a3, false, false, false, true, 121);
            }
        }
        return;
    }

    // "Pohybově": every posting as a debit-side and a credit-side one.
    const auto dvojice = [&](const CAoUcet* x, const CAoUcet* y, bool n1, bool n2, bool v, bool w1,
                             bool w2, int druh) {
        // Each side is posted with its account in both places, so it passes through the same
        // builder as a full pair. The credit side gets the next number, and BuildZapis relies on
        // that when it turns credits into negative debits.
        zapis(x, x, n1, v, w1, true, druh);
        zapis(y, y, n2, v, w2, false, druh + 1);
    };
    if (bezny == 0) {
        if (kontrola(md, dal))
            dvojice(md, dal, false, false, false, false, false, 101);
    } else if (bankovni) {
        // The same accounts and cost choice as in the joined formats, but each account gets a
        // posting of its own.
        if (kontrola(dal, cc))
            dvojice(dal, cc, false, false, vBanky, true, true, 101);
    } else if (bezny == 1) {
        if (rozpocet) {
            if (kontrola(md, dal))
                dvojice(md, dal, false, false, true, true, true, 111);
            if (spojovaci) {
                // The account is passed twice because it is written on its own here, with no
                // credit side to follow.
                if (kontrola(md, md))
                    zapis(md, md, true, true, true, true, 121);
                // This is a debit-side posting with its own number 122, not the credit half of
                // 121, so the sign change in BuildZapis leaves it alone.
                if (kontrola(sd, sd))
                    zapis(sd, sd, false, true, true, true, 122);
            }
        } else if (kontrola(md, dal)) {
            dvojice(md, dal, false, false, false, false, false, 101);
        }
    } else if (rozpocet) { // "nákladově"
        if (spojovaci) {
            if (kontrola(md, p3))
                dvojice(md, p3, false, false, true, false, true, 111);
            if (kontrola(a2, a3))
                dvojice(a2, a3, false, false, false, false, false, 121);
        } else {
            // Both halves of the first pair are negated and both of the second are not, so the
            // debit account's two amounts cancel out while their cost codes differ.
            if (kontrola(md, p3))
                dvojice(md, p3, true, true, true, false, true, 111);
            if (kontrola(md, a3))
                dvojice(md, a3, false, false, false, false, false, 121);
        }
    }
}

void CBoZdrojUcetnictvi::PostCastka(const Kontext& k, bool negovat, qint32 castka,
                                    const CAoUcet* md, const CAoUcet* dal, const CBoMzdaS& polozka,
                                    const COleDateTime& datum1, const COleDateTime& datum2,
                                    const CBoSrazkaS* prijemce, const CAoPlatbaKonfig* konfig,
                                    const QString& banka, bool v, bool w, bool strana, int druh)
{
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    // The step's sign and the component's are applied one after the other, so they can cancel: 500
    // negated by the step is -500, and a component with IsInformace20 makes it 500 again.
    qint32 c1 = negovat ? -castka : castka;
    qint32 c2 = 0;
    if (katalog.IsInformace20(polozka.kod)) {
        c1 = -c1;
        c2 = -c2;
    }
    const auto postavit = [&](qint32 a, qint32 b, const KlicNakladu& naklady) {
        BuildZapis(k, a, b, md, dal, polozka, naklady, datum1, datum2, prijemce, konfig, banka, v,
                   w, strana, druh);
    };
    // A budget account under setting 1 gets its amount in one piece, even if the component would
    // otherwise be split.
    if (m_medium.GetBeznyUcet() == 1 && md && (md->ucet_infow & kUcetRozpocet)) {
        postavit(c1, c2, {});
    } else if (katalog.IsInformace10(polozka.kod)) {
        // The amount is spread over the cost keys in m_naklady, and each share is posted under its
        // own key. The tuple's order of source, centre, activity and job order must match the
        // index used by GetKlicNakladu.
        const auto [zbytek1, zbytek2] = m_naklady.Rozpocitej(c1, c2);
        for (const auto& [klic, podil] : m_naklady.GetPolozky())
            postavit(podil.castka1, podil.castka2,
                     {std::get<0>(klic), std::get<1>(klic), std::get<2>(klic), std::get<3>(klic)});
        // The undistributed rest is posted with no explicit key, so its costs are searched for in
        // the usual way.
        if (zbytek1 != 0 || zbytek2 != 0)
            postavit(zbytek1, zbytek2, {});
    } else {
        postavit(c1, c2, {});
    }
    // The shares live in a member that the next item uses too, so their amounts are cleared once
    // these have been posted.
    m_naklady.ResetCastky();
}

// ---- the posting builder ----

QString CBoZdrojUcetnictvi::udajOrganizace(int druh, qint32 organizace, qint32 spojeni) const
{
    // Kind 3 is the organisation's code and depends on organizace alone; the other kinds need the
    // bank connection. Without data or an organisation the code is empty.
    if (druh == 3) {
        QString cislo, kod, dic;
        if (m_data && organizace != 0)
            m_data->LoadOrgTexty(GetKontext().GetFirmaId(), organizace, cislo, kod, dic);
        return kod;
    }
    // The symbols of the payee's bank connection, when the payee item names one.
    CAoBankSpojeni s;
    // No connection, or one that cannot be loaded, gives an empty text rather than an error.
    if (spojeni == 0 || !LoadBankSpojeni(spojeni, s))
        return {};
    return druh == 4 ? s.varsymb : druh == 5 ? s.konsymb : druh == 6 ? s.specsymb : QString();
}

QStringList CBoZdrojUcetnictvi::MakeKlic(const COleDateTime& datum1, const COleDateTime& datum2,
                                         const std::array<QString, 5>& ucetMd,
                                         const std::array<QString, 5>& ucetDal,
                                         const std::array<QString, 8>& rozpocet,
                                         const QString& divize,
                                         const std::array<QString, 4>& naklady,
                                         const QString& banka, bool strana, int druh)
{
    // The key always has 29 texts, empty ones included, since a field is known only by its
    // position. The second date goes before the first, and the division appears twice, at the
    // start and after the budget classification. A change of order or content changes which
    // postings share a key.
    QStringList k;
    k << divize << QString::number(druh);
    k << CBoUcetniDavka::FormatKlicDatum(datum2) << CBoUcetniDavka::FormatKlicDatum(datum1);
    k << (strana ? QStringLiteral("M") : QStringLiteral("D"));
    AppendTexts(k, ucetMd[0], ucetMd[1], ucetMd[2]);
    k << ucetMd[3] << ucetMd[4];
    AppendTexts(k, ucetDal[0], ucetDal[1], ucetDal[2]);
    k << ucetDal[3] << ucetDal[4];
    AppendTexts(k, rozpocet[0], rozpocet[1], rozpocet[2]);
    AppendTexts(k, rozpocet[3], rozpocet[4], rozpocet[5]);
    AppendTexts(k, rozpocet[6], rozpocet[7], divize);
    for (const QString& n : naklady)
        k << n;
    k << banka;
    return k;
}

void AppendTexts(QStringList& texty, const QString& a, const QString& b, const QString& c)
{
    texty << a << b << c;
}

void CBoZdrojUcetnictvi::BuildZapis(const Kontext& k, qint32 castka1, qint32 castka2,
                                    const CAoUcet* md, const CAoUcet* dal, const CBoMzdaS& polozka,
                                    const KlicNakladu& explicitni, const COleDateTime& datum1,
                                    const COleDateTime& datum2, const CBoSrazkaS* prijemce,
                                    const CAoPlatbaKonfig* konfig, const QString& banka, bool v,
                                    bool w, bool strana, int druh)
{
    // The pair was tested in PostPodleMedia, but there a missing second account passes. In a
    // movement pair that account arrives here as the first one, and this test drops its posting
    // while the debit side stays.
    if (!CanPostUcty(md, dal, prijemce, konfig))
        return;
    const CBoSlozkyStav& katalog = GetSlozkyBehu();
    CAoPopisSlozka popis;
    katalog.FindPopis(polozka.kod, popis);
    // Format 3 keeps the two sides' texts apart within one posting; the other formats use one
    // common set.
    const bool podvojne = m_medium.GetFormatVety() == 3;

    // One side's texts, from the flags of `x` and `y` together.
    const auto strany = [&](const CAoUcet* x, const CAoUcet* y, const CAoUcet* rozpocetUcet) {
        UcetniStranaKlice s;
        // The mask inputs come from the item's costs even when v is set. Account numbers can thus
        // follow the item while the key's cost codes follow the medium.
        s.maska = GetNakladoveTexty(k, x, y, polozka, explicitni);
        const quint16 f = ucetniFlagy1(x) | ucetniFlagy1(y);
        const quint16 g = ucetniFlagy2(x) | ucetniFlagy2(y);
        if (!v) {
            s.naklady = {s.maska[1], s.maska[2], s.maska[3], s.maska[4]};
            s.divize = s.maska[5];
        } else {
            // The medium's correction codes go through the same flags and division rule as the
            // item's, so a suppressed centre stays suppressed here too.
            const std::array<QString, 6> kody =
                kodyNakladu({m_medium.korekce_zdr, m_medium.korekce_str, m_medium.korekce_cin,
                             m_medium.korekce_zak},
                            m_medium.korekce_str, f, g);
            s.naklady = {kody[1], kody[2], kody[3], kody[4]};
            s.divize = kody[5];
        }
        // The function text belongs to an employee's relation. It stays empty for firm-level items
        // without one and for postings that use the medium's costs.
        s.funkce = (!v && k.pomer) ? k.pomer->value(1) : QString();
        // Chapter, item, paragraph, sub-item, record item, purpose source, competent, action.
        if (w) {
            // The w flag chooses where the classification comes from, the accounts' second flag
            // word which groups of it are filled. Groups that are not asked for stay empty but
            // keep their places in the key.
            const CAoROPOParam& r = m_rozpocet;
            if (g & kUcetKapitola) {
                s.rozpocet[0] = r.m_sKapitola;
                s.rozpocet[1] = r.m_sPolozka;
                s.rozpocet[2] = r.m_sParagraf;
                s.rozpocet[3] = r.m_sPodpoloz;
            }
            if (g & kUcetZaznPol) {
                s.rozpocet[4] = r.m_sZazPoloz;
                s.rozpocet[5] = r.m_sUcelZdroj;
            }
            if (g & kUcetKompetent) {
                s.rozpocet[6] = r.m_sKompetent;
                s.rozpocet[7] = r.m_sAkce;
            }
        } else {
            if (g & kUcetKapitola) {
                const auto prednost = [](const QString& ucet, const QString& slozka) {
                    return ucet.isEmpty() ? slozka : ucet;
                };
                // A text set on the account goes before the component's, field by field, so one
                // posting can mix the two.
                const CAoUcet* u = rozpocetUcet;
                s.rozpocet[0] = prednost(u ? u->text1 : QString(), popis.rozp_kapitola);
                // The account holds the item in text3 and the paragraph in text2, so the numbers
                // cross here.
                s.rozpocet[1] = prednost(u ? u->text3 : QString(), popis.rozp_polozka);
                s.rozpocet[2] = prednost(u ? u->text2 : QString(), popis.rozp_paragraf);
                s.rozpocet[3] = prednost(u ? u->text4 : QString(), popis.rozp_podpoloz);
            }
            // This group and the next have no counterpart on the account and come from the
            // component alone.
            if (g & kUcetZaznPol) {
                s.rozpocet[4] = popis.rozp_zazpoloz;
                s.rozpocet[5] = popis.rozp_ucelzdroj;
            }
            if (g & kUcetKompetent) {
                s.rozpocet[6] = popis.rozp_kompetent;
                s.rozpocet[7] = popis.rozp_akce;
            }
        }
        return s;
    };

    UcetniStranaKlice sMd;
    UcetniStranaKlice sDal;
    std::array<QString, 8> rozpocet;
    std::array<QString, 4> naklady;
    QString divize;
    if (!podvojne) {
        // The flags of both accounts are joined, but the budget texts are taken from the debit
        // account only.
        sMd = strany(md, dal, md);
        sDal = sMd;
        rozpocet = sMd.rozpocet;
        naklady = sMd.naklady;
        divize = sMd.divize;
    } else {
        // Each side follows its own account's flags. A missing credit account leaves its half
        // empty, and ucetniPulky still writes that half's tab, so the columns do not shift.
        sMd = strany(md, md, md);
        if (dal)
            sDal = strany(dal, dal, dal);
        for (int i = 0; i < 8; ++i)
            rozpocet[i] = ucetniPulky(sMd.rozpocet[i], sDal.rozpocet[i]);
        for (int i = 0; i < 4; ++i)
            naklady[i] = ucetniPulky(sMd.naklady[i], sDal.naklady[i]);
        divize = ucetniPulky(sMd.divize, sDal.divize);
    }

    // For media that want credits as negative debits, a credit of 500 under 102 becomes a debit of
    // -500 under 101. Taking 1 off undoes the number added for the credit half. This must come
    // before MakeKlic, because side and number are both part of the key.
    if (m_medium.GetFormatVety() == 1 && m_medium.IsStranaDalZaporne() != 0 && !strana) {
        castka1 = -castka1;
        castka2 = -castka2;
        strana = true;
        --druh;
    }

    // Gives each account's five key texts: the group, then the synthetic and analytic parts, each
    // raw and filled in from its mask. A missing account gives five empty texts, which keeps the
    // key's length.
    const auto texty = [&](const CAoUcet* u, const UcetniStranaKlice& s) {
        std::array<QString, 5> t;
        if (!u)
            return t;
        CAoUcetMaska vstup;
        vstup.pracovnik = k.pracovnik;
        vstup.pomer = k.pomer;
        vstup.utvar = s.maska[0];
        vstup.zdroj = s.maska[1];
        vstup.stred = s.maska[2];
        vstup.cinnost = s.maska[3];
        vstup.zakazka = s.maska[4];
        vstup.funkce = s.funkce;
        vstup.obdobi = m_obdobiVUziti;
        vstup.socSprava = k.socSprava;
        vstup.zdrPojistovna = k.zdrPojistovna;
        // The organisation's data are loaded through this callback only when a mask asks for them.
        vstup.udajOrganizace = [this](int druh, qint32 organizace, qint32 spojeni) {
            return udajOrganizace(druh, organizace, spojeni);
        };
        // The mask input keeps a pointer to this record, so it is declared outside the condition
        // to outlive both Format calls below.
        CAoUcetniZaznam zaznam;
        if (prijemce) {
            zaznam = ucetniZaznamPrijemce(*prijemce);
            vstup.prijemce = &zaznam;
        }
        t = {u->ucet_skup, u->ucet_synt, u->FormatSyntetika(vstup), u->ucet_anal,
             u->FormatAnalytika(vstup)};
        return t;
    };
    const QStringList klic = MakeKlic(datum1, datum2, texty(md, sMd), texty(dal, sDal), rozpocet,
                                      divize, naklady, banka, strana, druh);

    // One account kept by items is enough to write the whole posting singly, with its employee and
    // the component's name. Only castka1 goes with it.
    if (isPolozkovy(md) || isPolozkovy(dal)) {
        // Without a credit account the debit one answers for the second pair of flags, which
        // decide whether personal number and name are shown.
        const CAoUcet* druhy = dal ? dal : md;
        m_davka->WriteZapis(k.pracovnik, klic, castka1, ucetniFlagy1(md) & kUcetOsobniCislo,
                            ucetniFlagy1(druhy) & kUcetOsobniCislo, ucetniFlagy1(md) & kUcetJmeno,
                            ucetniFlagy1(druhy) & kUcetJmeno, katalog.GetNazev(polozka.kod));
        return;
    }
    // The remaining postings go in by key alone, without the employee.
    m_davka->AddUctovani(klic, castka1, castka2);
}
