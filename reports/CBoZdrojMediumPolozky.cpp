// The payment of a paid wage item as the accounting postings need it: the payment item and
// the collecting medium it goes out on.

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoSberneMedium.h"
#include "common/CBoMzdaS.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/CBoSrazkaS.h"
#include "common/CisloUctu.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoPlatba.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

namespace {

// Ways of payment of a deduction.
constexpr quint8 kMediumBezPlatby = 0;
constexpr quint8 kMediumAdresaPracovnika = 1;
constexpr quint8 kMediumAdresaSpojeni = 2;
// The same value as kMediumNeplatit, which belongs to the configuration's own scale: compare this
// one only with an item's way of payment.
constexpr quint8 kMediumUcetPracovnika = 3;
constexpr quint8 kMediumAdresaOrganizace = 4;
constexpr quint8 kMediumUcetOrganizace = 5;
constexpr quint8 kMediumAdresaPracovnika2 = 6;
// The payment configuration's way of a class that is not paid.
constexpr quint8 kMediumNeplatit = 3;
// The payment class of the transfers to the collecting media.
constexpr quint16 kMediumTridaPrevodu = 10001;
// A medium's priority that stands for the configuration's priority of the transfers.
constexpr qint32 kMediumPrioritaKonfigurace = 100;

bool isVypocetSrazkyNaOrganizaci(quint8 vypocet)
{
    return IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni);
}

// An address's lines, each followed by a line feed, and no more than the three lines that the
// advice has room for.
QString radkyAdresy(const CAoAdresa& adresa)
{
    // Empty lines are dropped before counting, so they take none of the three places: A, empty, B,
    // C, D gives A, B, C.
    QStringList radky = adresa.FormatBlok().split(u'\n', Qt::SkipEmptyParts);
    while (radky.size() > 3)
        radky.removeLast();
    QString text;
    for (const QString& radek : radky)
        text += radek + u'\n';
    return text;
}

// The name block of an address: the name, then the address's lines.
QString blokJmena(const QString& jmeno, const CAoAdresa& adresa)
{
    return jmeno + u'\n' + radkyAdresy(adresa);
}

// Fills the address without the name; the callers put the name into c_nazev1_4 through blokJmena.
void setAdresa(CAoPlatba& platba, const CAoAdresa& adresa)
{
    platba.avizo1_4 = radkyAdresy(adresa);
    platba.c_dom_cislo = adresa.FormatCisloDomu();
    platba.c_psc = adresa.GetPsc();
}

} // namespace

// Fills the payment from the item alone, without choosing a medium; GetMediumPolozky does that
// afterwards. It returns false, with the payment untouched, for a zero amount or when the run's
// state, month context or store is missing. True does not promise a payee: an address that is not
// found leaves the preset one.
bool CBoZdroj::PripravitPlatbu(const CBoMzdaS& polozka, qint32 utvar, const CAoPolozkaTexty* texty,
                               CAoPlatba& platba)
{
    CBoCasovyStav* stav = GetStavBehu();
    const CBoMesicKontext* kontext = FindKontext();
    if (polozka.hodnota == 0 || !stav || !kontext || !m_sestavy)
        return false;
    const quint16 kod = polozka.kod;
    const quint8 vypocet = kontext->GetSlozkyStav().GetVypocet(kod);
    const quint16 trida = GetTridaPlatby(kod);
    const CAoObdobi obdobi = kontext->GetObdobi();
    CBoPlatbyKonfig& konfig = CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig();
    CBoMzdyStroj* stroj = &stav->GetMzdyStrojRef();
    const bool otevren = stroj->IsOtevren();

    platba.kod = kod;
    platba.utvar = utvar;
    if (texty)
        platba.uplne_jmeno = texty->celeJmeno;
    // The accounting postings work in the item's own hundredths.
    platba.castka = polozka.hodnota;
    // Integer division picks the codes 5000 to 5999; those computed as insurance contributions get
    // no note.
    if (kod / 1000 == 5 && !isVypocetSrazkyNaOrganizaci(vypocet))
        platba.poznamka = polozka.GetTextPolozky();
    const quint8 zpusob = polozka.GetZpusobPlatby();
    // What the target identifies depends on the way: an address of the employee for 2, a bank
    // connection for 3, an organisation for 4 and 5.
    const qint32 cil = polozka.GetCilPlatby();
    platba.zpusob = zpusob;
    // The connections are loaded on first need, and this must happen before the default one is
    // asked for.
    if (m_sestavy->GetPocetSpojeni() == 0)
        m_sestavy->LoadBankSpojeni();
    if (const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni()) {
        platba.d_zadany_ucet = vychozi->ucet;
        SplitCisloUctu(vychozi->ucet, platba.d_pred, platba.d_ucet);
    }

    // When the item is paid out: the code's pay-out date of the month; an advance of its own
    // date or of the month's advance date.
    platba.datum = GetDatumVyplatyKodu(obdobi, kod, otevren && stroj->IsVyplataPriznak());
    // Codes 4000 to 4999 may replace the date set above, but only by a valid one; otherwise the
    // code's pay-out date stands.
    if (kod / 1000 == 4) {
        if (vypocet == Vypocet::ZALOHY_DATPLUS &&
            polozka.GetDatumPocJed().GetStatus() == COleDateTime::valid)
            platba.datum = polozka.GetDatumPocJed();
        const COleDateTime zaloha = stav->GetStavMesHodnoty(obdobi).vypzal;
        if ((vypocet == Vypocet::ZALOHY_PLUS || vypocet == Vypocet::ZALOHY_PLUS_KRAT) &&
            zaloha.GetStatus() == COleDateTime::valid)
            platba.datum = zaloha;
    }
    // The due date starts from the pay-out date and is then moved on its own, so datum keeps the
    // day of payment.
    platba.splatnost = platba.datum;
    DoplnDatumVyplaty(platba.splatnost, kod, otevren && stroj->IsVyplataPriznak());
    // Working days are added only to a valid date; their number depends on the payment class and
    // the department.
    if (platba.splatnost.GetStatus() == COleDateTime::valid)
        platba.splatnost = AddPracovniDny(platba.splatnost, konfig.GetSplatDnyUtvaru(trida, utvar));

    // The payee.
    QString jmeno;
    // The address pointers refer into the engine's own list and are not owned here.
    const CAoAdresa* prvniAdresa = nullptr;
    if (otevren) {
        jmeno = FormatJmenoPracovnika(stroj->m_pracovnik);
        if (!stroj->m_adresy.empty())
            prvniAdresa = &stroj->m_adresy.front();
        // A preset payee that the switch below may replace. Without an address it is the name and
        // a line feed.
        platba.c_nazev1_4 = prvniAdresa ? blokJmena(jmeno, *prvniAdresa) : jmeno + u'\n';
    }
    const CAoAdresa* trvala = prvniAdresa;
    const CAoAdresa* prechodna = prvniAdresa;
    // Without this request both pointers mean the first address. With it, the permanent address
    // may come out null, and the other one falls back to it.
    if (otevren && texty && texty->adresyOsoby) {
        trvala = stroj->FindAdresaTrvala();
        prechodna = stroj->FindAdresaOsoby();
        if (!prechodna)
            prechodna = trvala;
    }
    // Each way overwrites only what it finds data for; an unknown way keeps the preset payee.
    switch (zpusob) {
    case kMediumBezPlatby:
        platba.avizo1_4 = polozka.GetTextPolozky();
        break;
    case kMediumAdresaPracovnika:
        if (trvala) {
            platba.c_nazev1_4 = blokJmena(jmeno, *trvala);
            setAdresa(platba, *trvala);
        }
        break;
    case kMediumAdresaSpojeni:
    case kMediumAdresaPracovnika2: {
        // Way 2 looks up exactly the address cil and does not fall back to another when it is not
        // found. Way 6 takes the address chosen above. With the engine closed both end with null
        // and change nothing.
        const CAoAdresa* adresa =
            zpusob == kMediumAdresaSpojeni && otevren ? stroj->GetAdresa(cil) : prechodna;
        if (adresa) {
            platba.c_nazev1_4 = blokJmena(jmeno, *adresa);
            setAdresa(platba, *adresa);
        }
        break;
    }
    case kMediumUcetPracovnika:
        SetPlatceZKonfigurace(platba);
        SetPrijemceZeSpojeni(platba, cil);
        break;
    case kMediumAdresaOrganizace:
        if (const CAoOrganAdresa* org = m_data ? m_data->FindOrganAdresa(cil) : nullptr) {
            platba.c_nazev1_4 = blokJmena(org->organizace.GetNazev(), org->adresa);
            setAdresa(platba, org->adresa);
        }
        break;
    case kMediumUcetOrganizace:
        SetPlatceZKonfigurace(platba);
        SetPrijemceZOrganizace(platba, cil);
        break;
    default:
        break;
    }

    // The symbols a deduction carries in its note, for the deductions paid to an organisation.
    if (const auto* srazka = dynamic_cast<const CBoSrazkaS*>(&polozka);
        srazka &&
        (kod == 6102 || kod == 6104 || kod == 7812 || isVypocetSrazkyNaOrganizaci(vypocet))) {
        const QString dodany = texty ? texty->text : QString();
        QString varSymbol;
        QString specSymbol;
        srazka->GetText2(varSymbol, dodany);
        srazka->GetText1(specSymbol, dodany);
        // An empty symbol must not erase one the payment already carries.
        if (!varSymbol.isEmpty())
            platba.c_var_symbol = varSymbol;
        if (!specSymbol.isEmpty())
            platba.c_spec_symbol = specSymbol;
    }
    SetObdobiSymbolu(platba, obdobi);
    if ((vypocet == Vypocet::POHLED_PENZZAMT || vypocet == Vypocet::POHLED_ZIVPZAMT) &&
        zpusob == kMediumUcetOrganizace && m_data) {
        QString text1;
        QString text2;
        QString text3;
        m_data->LoadOrgTexty(m_data->GetAktualniFirmaId(), cil, text1, text2, text3);
        // These two texts replace the symbols set so far, so this step has to stay after the
        // deduction's own symbols.
        platba.c_konst_symbol = text3;
        platba.c_spec_symbol = text2;
    }

    // The priority of the item's own class; GetMediumPolozky replaces it when the payment becomes
    // a transfer to a medium.
    platba.priorita = konfig.GetPrioritaUtvaru(trida, utvar);
    return true;
}

// Finds the medium through the filter rules and books the payment on it. The result points into
// m_sberneMedia; it is null, with no sum changed, when no rule fits or the rule names a medium
// that is not there.
const CAoSberneMedium* CBoZdroj::PriraditSberneMedium(CAoPlatba& platba, qint32 utvar,
                                                      const CAoZarazeniUcet& naklady, bool poplatky)
{
    const qint32 divize = m_data ? m_data->GetDivizeIdProStred(naklady.stred) : 0;
    const CAoFiltrMedia* filtr =
        FindFiltrMedia(platba, utvar, divize, naklady.stred, naklady.cinnost, naklady.zakazka);
    const auto medium = filtr ? m_sberneMedia.find(filtr->smedium_id) : m_sberneMedia.end();
    if (medium == m_sberneMedia.end())
        return nullptr;
    const CAoSberneMedium& sberne = medium->second;
    // A running sum per medium, starting at 0: payments of 1000 and 250 make 1250. Calling this
    // twice for one payment would count it twice.
    m_castkyMedii[sberne.smedium_id] += platba.castka;
    platba.sbmedium = sberne.smedium_id;
    platba.pobocka = filtr->cislo_pobocky;
    SetDatumyZMedia(sberne, platba);
    // Fees are worked out only on request. GetMediumPolozky passes false, so its payments raise
    // the amounts of the media but not their fees.
    if (poplatky && sberne.IsPoplatky()) {
        platba.poplatky = sberne.GetPoplatek(
            sberne.GetDatumPrevodu(*this, CAoSberneMedium::kKodPoplatku), platba.castka);
        m_poplatkyMedii[sberne.smedium_id] += platba.poplatky;
    }
    return &sberne;
}

// Adds at most one payment to platby. The result and the list are independent: null can come with
// a direct payment to an account, and a medium can come without any payment.
const CAoSberneMedium* CBoZdroj::GetMediumPolozky(const CBoMzdaS& polozka,
                                                  const CAoZarazeniUcet& mesic,
                                                  const CAoZarazeniUcet& pomer, qint32 utvar,
                                                  const CAoPolozkaTexty* texty,
                                                  std::vector<CAoPlatba>& platby)
{
    CAoPlatba platba;
    if (!PripravitPlatbu(polozka, utvar, texty, platba))
        return nullptr;
    CBoPlatbyKonfig& konfig = CDBSestavyPlatby(*m_sestavy).GetPlatbyKonfig();
    const quint16 trida = GetTridaPlatby(polozka.kod);
    const quint8 zpusob = polozka.GetZpusobPlatby();
    // Tested before a medium is assigned, so that an unpaid class never enters the media's sums.
    if (konfig.GetZpusobUtvaru(trida, utvar) == kMediumNeplatit)
        return nullptr;

    // The collecting medium whose rule takes the item.
    CAoZarazeniUcet naklady;
    naklady.stred = GetNakladStred(polozka, utvar, mesic, pomer);
    naklady.cinnost = GetNakladCinnost(polozka, utvar, mesic, pomer);
    naklady.zakazka = GetNakladZakazka(polozka, utvar, mesic, pomer);
    const CAoSberneMedium* medium = PriraditSberneMedium(platba, utvar, naklady, false);
    if (medium == nullptr) {
        // Without a medium only the two account ways give a payment of their own; the address ways
        // and way 0 add nothing.
        if (zpusob == kMediumUcetPracovnika || zpusob == kMediumUcetOrganizace)
            platby.push_back(platba);
        return nullptr;
    }
    const CAoSberneMedium& sberne = *medium;
    const CAoBankSpojeni* vychozi = m_sestavy->GetVychoziSpojeni();
    // The paying connection is the medium's own when it has a separate account; otherwise that of
    // the transfer class for the department, with the default connection, or 0, as the fallback.
    const qint32 platce =
        sberne.IsJinyUcetUhrady()
            ? sberne.debet_bkspoj_id
            : konfig.GetBankSpojUtvaru(kMediumTridaPrevodu, utvar, vychozi ? vychozi->bspoj_id : 0);
    platba.zpusob = CAoPlatba::kZpusobPrikaz;
    // A medium with priority 100 takes the department's configured priority; one with 40 keeps 40.
    platba.priorita = sberne.prior_prevodu == kMediumPrioritaKonfigurace
                          ? konfig.GetPrioritaUtvaru(kMediumTridaPrevodu, utvar)
                          : sberne.prior_prevodu;
    // When transfers are not paid for the department, the medium is still returned and its sum
    // already holds the amount; only the payment is left out. A medium with its own account skips
    // this test.
    if (!sberne.IsJinyUcetUhrady() &&
        konfig.GetZpusobUtvaru(kMediumTridaPrevodu, utvar) == kMediumNeplatit)
        return &sberne;
    SetStranyZMedia(sberne, platba, sberne.bezny_bkspoj_id, platce);
    // Zero means that the medium names no recipient; an organisation that is not found leaves
    // evid_cislo as it was.
    if (sberne.prijem_id != 0 && m_data) {
        if (const CAoOrganAdresa* org = m_data->FindOrganAdresa(sberne.prijem_id))
            platba.evid_cislo = org->organizace.GetNazev();
    }
    platby.push_back(platba);
    return &sberne;
}
