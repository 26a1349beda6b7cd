/*
 * Edits one medium record together with its four bank accounts and its fee rows. InitNew or
 * LoadMedium fills the form fields, the change handlers keep dependent fields consistent, Validate
 * checks the result and Save writes everything in one transaction. Day settings live twice, as a
 * kind with a day count in the form and as one signed number in the record, and KodovatDny brings
 * the record up to date before checking and saving. Fee rows also exist twice, as edited and as
 * stored, so that a save writes only the differences.
 */
#include "forms/CBoKSmediaWiz.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSBMediaNavesti.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/MediaCasti.h"
#include "forms/MediaVolby.h"
#include "forms/NaplnitUcty.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoUzivatel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace {

// Text ids of the entries that stand for no choice in the category and account lists.
constexpr int kSmTextNezadano = 6528;
constexpr int kSmTextBezMd = 5318;
constexpr int kSmTextBezDal = 5319;

// The numbers are the day kinds that KodujDen and DekodujDen work with; the same holds for the
// transaction list below.
const MediaVolba kSmPredani[] = {
    {1, u"V den vyúčtování"}, {2, u"Před dnem vyúčtování"}, {3, u"Po dni vyúčtování"}};
const MediaVolba kSmTransakce[] = {
    {1, u"V den předání"}, {2, u"Před dnem předání"}, {3, u"Po dni předání"}};
// These six kinds are the ones KodujPrevod and DekodujPrevod translate, so a new entry needs a
// case in both.
const MediaVolba kSmPrevod[] = {{1, u"V den vyúčtování"},          {2, u"Před dnem vyúčtování"},
                                {3, u"Po dni vyúčtování"},         {4, u"V den dle konfigurace"},
                                {5, u"Před dnem dle konfigurace"}, {6, u"Po dni dle konfigurace"}};
// The first number is the stored code and the order is only that of the list, so entries can be
// moved without changing saved records.
const MediaVolba kSmCastiSouboru[] = {{0, u"<. . .>"},           {11, u"Období - Den"},
                                      {12, u"Období - Měsíc"},   {15, u"Období - Rok (1)"},
                                      {13, u"Období - Rok (2)"}, {14, u"Období - Rok (4)"},
                                      {5, u"Pořadí souboru"}};

// A transfer day kind that carries a count of working days.
bool smSeDny(quint16 druh)
{
    return druh == 2 || druh == 3 || druh == 5 || druh == 6;
}

// Keeps out the day counts that KodujPrevod could not encode unambiguously. Kind 3 with 100 days
// would give 100, which reads back as kind 4, and kind 5 with 0 days would give -100, which reads
// back as kind 2 with 100 days. Kinds without a day count pass whatever the count holds.
int smChybaPrevodu(quint16 druh, quint8 dny, int kod)
{
    return (smSeDny(druh) && dny >= 100) || (druh == 5 && dny == 0) ? kod : 0;
}

} // namespace

CBoKSmediaWiz::CBoKSmediaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    // Each helper works on the account of the same index and serves the bank combo box of that
    // index, so m_ucty, m_uctyWiz and kIdBanky must keep the same order.
    for (int i = 0; i < 4; ++i) {
        m_uctyWiz[std::size_t(i)] =
            std::make_unique<CBoKAdrBankSWiz>(m_ucty[std::size_t(i)], this, param);
        m_uctyWiz[std::size_t(i)]->SetControlIds(0, 0, kIdBanky[std::size_t(i)]);
        m_uctyWiz[std::size_t(i)]->SetAdresaIds(false, true);
    }
    CBoKSmediaWiz::SetDefaults();
}

CBoKSmediaWiz::~CBoKSmediaWiz() = default;

// The defaults have to agree with the lists and encoders: priority 100 is the first entry of the
// priority lists, and day kind 1 with 0 days encodes to 0. The validity map is left empty, so
// InitNew or LoadMedium must add the first period before fee rows can be listed.
void CBoKSmediaWiz::SetDefaults()
{
    for (CAoKSrazkaAData& ucet : m_ucty) {
        ucet.Reset();
        ucet.SetAdresaIds(false, true);
    }
    m_prioritaPrevodu = 100;
    m_prioritaPoplatku = 100;
    m_zalozka = 0;
    m_druh = 0;
    m_prijemce = 0;
    m_prijemceText.clear();
    m_priVyuctovani = 1;
    m_pri1Vyuctovani = 0;
    m_priZalohach = 0;
    m_dnyPredani = m_dnyTransakce = m_dnyPrevodu = m_dnyPrevoduPoplatku = 0;
    m_predani = m_transakce = m_prevod = m_prevodPoplatku = 1;
    m_splatnost = 0;
    m_bezRc = m_zaPoplatky = m_jinyUcetPoplatku = m_jinyUcetUhrady = m_jinyUcetUhradyPoplatku = 0;
    m_platnost = 0;
    m_platnosti.clear();
    // Only the four accounting categories of the record are cleared here; its other members, the
    // id among them, stay as they are.
    m_medium.ucetni_zdr = m_medium.ucetni_str = m_medium.ucetni_cin = m_medium.ucetni_zak = 0;
}

int CBoKSmediaWiz::ClearResults()
{
    // The base class clears first, so that the page's defaults are what remains; its result is
    // handed on unchanged.
    const int vysledek = CAoKontrolaData::ClearResults();
    SetDefaults();
    return vysledek;
}

// The three optional accounts are passed on only when their switch is set, matching what Validate
// checks and Save stores.
void CBoKSmediaWiz::AfterLoad()
{
    m_uctyWiz[kSberny]->AfterLoad();
    if (m_jinyUcetPoplatku)
        m_uctyWiz[kPoplatky]->AfterLoad();
    if (m_jinyUcetUhrady)
        m_uctyWiz[kUhrada]->AfterLoad();
    if (m_jinyUcetUhradyPoplatku)
        m_uctyWiz[kUhradaPoplatku]->AfterLoad();
}

// Puts the first validity period both into the map and into the selection, so a new medium has a
// period to attach fee rows to. The phone number is proposed from the signed-in user's values. The
// record id is not touched: Save recognises a new medium by an id of 0.
void CBoKSmediaWiz::InitNew(quint16 druh)
{
    m_druh = druh;
    m_medium.telefon = GetKontext().GetUzivatel().GetHodnoty().telefon;
    m_platnost = kPrvniPlatnost;
    COleDateTime datum;
    SetDatumFromInt(datum, kPrvniPlatnost);
    m_platnosti[kPrvniPlatnost] = datum;
}

// The sign carries the direction: 3 days before gives -3, 3 days after gives 3, and any other kind
// gives 0 whatever the day count. The cast to qint16 holds every quint8 count.
qint16 CBoKSmediaWiz::KodujDen(quint16 druh, quint8 dny)
{
    if (druh == 2)
        return qint16(-qint16(dny));
    if (druh == 3)
        return qint16(dny);
    return 0;
}

// Since 0 means the day itself, a "before" or "after" kind saved with 0 days comes back as kind 1.
void CBoKSmediaWiz::DekodujDen(qint16 hodnota, quint16& druh, quint8& dny)
{
    druh = hodnota < 0 ? 2 : hodnota == 0 ? 1 : 3;
    dny = quint8(std::abs(hodnota));
}

// Offsets from the configured day are moved beyond 100, so both families fit one number: kind 3
// with 5 days gives 5, kind 6 with 5 days gives 105 and kind 5 with 5 days gives -105. Exactly 100
// is the configured day itself. This works only for counts below 100, which CheckMedium enforces
// before a save.
qint16 CBoKSmediaWiz::KodujPrevod(quint16 druh, quint8 dny)
{
    switch (druh) {
    case 2:
        return qint16(-qint16(dny));
    case 3:
        return qint16(dny);
    case 4:
        return 100;
    case 5:
        return qint16(-qint16(dny) - 100);
    case 6:
        return qint16(dny + 100);
    default:
        return 0;
    }
}

// Takes the ranges apart in an order that matters: below -100 and exactly 100 are tested before
// the plain negative and positive cases. So -105 gives kind 5 with 5 days, 100 gives kind 4 with
// no days, -5 gives kind 2 with 5 days and 105 gives kind 6 with 5 days.
void CBoKSmediaWiz::DekodujPrevod(qint16 hodnota, quint16& druh, quint8& dny)
{
    dny = 0;
    if (hodnota < -100) {
        druh = 5;
        dny = quint8(std::abs(hodnota) % 100);
    } else if (hodnota == 100) {
        druh = 4;
    } else if (hodnota < 0) {
        druh = 2;
        dny = quint8(-hodnota);
    } else if (hodnota == 0) {
        druh = 1;
    } else if (hodnota < 100) {
        druh = 3;
        dny = quint8(hodnota);
    } else {
        druh = 6;
        dny = quint8(hodnota % 100);
    }
}

// Builds the payee line from m_prijemce, which must be set beforehand; 0 leaves the line empty.
void CBoKSmediaWiz::NacistPrijemce()
{
    m_prijemceText.clear();
    if (m_prijemce == 0)
        return;
    CAoKSrazkaAData adresa;
    adresa.LoadOrganizace(m_prijemce, GetKontext());
    CAoOrganizace org;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataFirma>(data)->LoadOrganizace(GetKontext().GetFirmaId(), m_prijemce,
                                                            &org);
    m_prijemceText = org.GetNazev();
    for (const QString& cast : {adresa.FormatUlice(), adresa.FormatObec()}) {
        // The separator is added only between two non-empty pieces, so a missing street gives
        // "name; town" with no stray semicolon.
        if (!m_prijemceText.isEmpty() && !cast.isEmpty())
            m_prijemceText += QStringLiteral("; ");
        m_prijemceText += cast;
    }
}

// Turns the stored record into form state. The id has to be in m_medium before LoadSberneMedium,
// which is given nothing else to find the record by. Without a data connection only the id is set.
void CBoKSmediaWiz::LoadMedium(qint32 smediumId)
{
    m_medium.smedium_id = smediumId;
    CDaoZulpasData* data = GetKontext().GetData();
    if (!data)
        return;
    const qint32 firma = GetKontext().GetFirmaId();
    DataCast<CDaoZulpasDataMedia>(data)->LoadSberneMedium(m_medium);
    // Loads one account by its connection id. An id of 0 or a connection that is not found leaves
    // the account as it was, with no error raised.
    const auto nactiUcet = [&](int ucet, qint32 bspoj) {
        CAoBankSpojeni spojeni;
        if (bspoj != 0 &&
            DataCast<CDaoZulpasDataFirma>(data)->LoadBankSpoj(firma, bspoj, &spojeni) > 0) {
            m_ucty[std::size_t(ucet)].SetBankSpojeni(spojeni);
            m_ucty[std::size_t(ucet)].LoadBanka(GetKontext());
        }
    };
    nactiUcet(kSberny, m_medium.bezny_bkspoj_id);
    // The optional accounts are loaded only when the flag bit of the record says they are used, so
    // an id without its flag is ignored.
    if (m_medium.info_medium & 0x400)
        nactiUcet(kUhrada, m_medium.debet_bkspoj_id);
    if (m_medium.info_medium & 0x20)
        nactiUcet(kPoplatky, m_medium.cpopl_bkspoj_id);
    if (m_medium.info_medium & 0x800)
        nactiUcet(kUhradaPoplatku, m_medium.dpopl_bkspoj_id);
    m_prijemce = m_medium.prijem_id;
    NacistPrijemce();

    CBoVector<CAoPoplatek> radky;
    DataCast<CDaoZulpasDataMedia>(data)->LoadPoplatky(firma, smediumId, radky);
    m_poplatkyUlozene.Clear();
    for (const CAoPoplatek& p : radky)
        m_poplatkyUlozene.Insert(p);
    // The first period is present even when no fee row uses it. Each row then adds its start date,
    // rows with the same start share one entry, and the latest start becomes the selected period.
    m_platnost = kPrvniPlatnost;
    COleDateTime prvni;
    SetDatumFromInt(prvni, kPrvniPlatnost);
    m_platnosti[kPrvniPlatnost] = prvni;
    for (const CAoPoplatek& p : m_poplatkyUlozene) {
        const qint32 od = GetDatumInt(p.platnost_od);
        m_platnosti[od] = p.platnost_od;
        m_platnost = std::max(m_platnost, od);
    }
    // Copied only after the stored list is complete: from here on edits go to m_poplatky, while
    // m_poplatkyUlozene remains the state UlozitPoplatky compares with.
    m_poplatky.Assign(m_poplatkyUlozene);

    const CAoSberneMedium& m = m_medium;
    m_druh = quint16(m.GetDruh());
    m_zaPoplatky = m.IsPoplatky();
    m_jinyUcetPoplatku = m.IsJinyUcetPoplatku();
    m_priVyuctovani = m.IsPriVyuctovani();
    m_pri1Vyuctovani = m.IsPri1Vyuctovani();
    m_priZalohach = m.IsPriZalohach();
    m_bezRc = m.IsBezRodnehoCisla();
    m_jinyUcetUhrady = m.IsJinyUcetUhrady();
    m_jinyUcetUhradyPoplatku = m.IsJinyUcetUhradyPoplatku();
    m_prioritaPrevodu = quint16(m.prior_prevodu);
    m_prioritaPoplatku = quint16(m.prior_popprev);
    // The record keeps each setting as one number, which is split here into the kind and day count
    // that the controls edit.
    DekodujDen(m.datum_predani, m_predani, m_dnyPredani);
    DekodujDen(m.datum_transakce, m_transakce, m_dnyTransakce);
    DekodujPrevod(m.datum_prevodu, m_prevod, m_dnyPrevodu);
    DekodujPrevod(m.datum_popprev, m_prevodPoplatku, m_dnyPrevoduPoplatku);
    m_splatnost = quint8(m.datum_splatnosti);
}

// Makes an organisation the payee and takes over its bank connection as the collection account. An
// organisation without a connection is refused with false before anything has changed, so the
// previous payee stays.
bool CBoKSmediaWiz::SetPrijemce(qint32 org)
{
    CAoKSrazkaAData adresa;
    adresa.LoadOrganizace(org, GetKontext());
    if (adresa.bspoj_id == 0)
        return false;
    m_prijemce = org;
    m_medium.bezny_bkspoj_id = adresa.bspoj_id;
    m_ucty[kSberny].SetBankSpojeni(adresa.GetBankSpojeni());
    m_ucty[kSberny].LoadBanka(GetKontext());
    CAoOrganizace organizace;
    if (CDaoZulpasData* data = GetKontext().GetData())
        DataCast<CDaoZulpasDataFirma>(data)->LoadOrganizace(GetKontext().GetFirmaId(), org,
                                                            &organizace);
    m_prijemceText = organizace.GetNazev() + QStringLiteral("; ") + adresa.FormatUlice() +
                     QStringLiteral("; ") + adresa.FormatObec();
    MarkModified();
    return true;
}

// The controls change only the form fields, so the record's day values are out of date until this
// runs. It only overwrites, so calling it from both Validate and Save does no harm.
void CBoKSmediaWiz::KodovatDny()
{
    m_medium.datum_predani = KodujDen(m_predani, m_dnyPredani);
    m_medium.datum_transakce = KodujDen(m_transakce, m_dnyTransakce);
    m_medium.datum_prevodu = KodujPrevod(m_prevod, m_dnyPrevodu);
    m_medium.datum_popprev = KodujPrevod(m_prevodPoplatku, m_dnyPrevoduPoplatku);
    m_medium.datum_splatnosti = m_splatnost;
}

// Returns the code of the first rule that fails, or 0, so the order of the tests decides which
// message the user gets.
int CBoKSmediaWiz::CheckMedium() const
{
    const CAoSberneMedium& m = m_medium;
    if (m.nazev.isEmpty())
        return kChybaNazev;
    if (m.exp_cesta.isEmpty())
        return kChybaCesta;
    // One of the four name parts is enough for a file name.
    if (m.soub_txt1.isEmpty() && m.soub_txt2.isEmpty() && m.soub_txt3.isEmpty() &&
        m.soubor2.isEmpty())
        return kChybaJmenoSouboru;
    if (m.soubor1.isEmpty())
        return kChybaPripona;
    if (m.nazev_klienta.isEmpty())
        return kChybaKlient;
    if (m.cislo_klienta.isEmpty())
        return kChybaCisloKlienta;
    // The interval of file numbers is checked only when a start is given. An upper bound of 0 is
    // tested first, because it would otherwise be reported as a reversed interval.
    if (m.soubor_start > 0 && m.soubor_stop == 0)
        return kChybaHorniHranice;
    if (m.soubor_start > 0 && m.soubor_start > m.soubor_stop)
        return kChybaInterval;
    // A next number of 0 has its own message and must be caught before the range test, where it
    // would count as outside. With an interval of 10 to 99, a next number of 100 fails the range
    // test and 99 passes.
    if (m.soubor_start > 0 && m.soubor_next == 0)
        return kChybaDalsiSoubor;
    if (m.soubor_start > 0 && (m.soubor_next < m.soubor_start || m.soubor_next > m.soubor_stop))
        return kChybaMimoInterval;
    // Valid kinds start at 1, so 0 means that nothing was chosen.
    if (m_predani == 0)
        return kChybaPredani;
    if (m_transakce == 0)
        return kChybaTransakce;
    if (m_prevod == 0)
        return kChybaPrevod;
    if (const int kod = smChybaPrevodu(m_prevod, m_dnyPrevodu, kChybaDnyPrevodu))
        return kod;
    return smChybaPrevodu(m_prevodPoplatku, m_dnyPrevoduPoplatku, kChybaDnyPrevoduPoplatku);
}

// Checks the record first and the accounts afterwards, beginning with the collection account. An
// account whose switch is off is skipped, so incomplete data in it cannot block the page.
int CBoKSmediaWiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    KodovatDny();
    if (const int kod = CheckMedium())
        return kod;
    int vysledek = m_uctyWiz[kSberny]->Validate(mode);
    const std::pair<qint32, int> dalsi[] = {{m_jinyUcetUhrady, kUhrada},
                                            {m_jinyUcetPoplatku, kPoplatky},
                                            {m_jinyUcetUhradyPoplatku, kUhradaPoplatku}};
    for (const auto& [zapnuto, ucet] : dalsi) {
        if (!zapnuto)
            continue;
        // When AddResult returns false, the remaining accounts are not checked and the result so
        // far is returned.
        if (!AddResult(vysledek, m_uctyWiz[std::size_t(ucet)].get()))
            return vysledek;
        vysledek = m_uctyWiz[std::size_t(ucet)]->Validate(mode);
    }
    return vysledek;
}

// Writes only the differences between the edited and the stored fee rows: missing rows are
// deleted, new ones inserted, changed ones updated and equal ones left alone. A new medium must
// have its id by now, as inserted rows are tied to it.
void CBoKSmediaWiz::UlozitPoplatky()
{
    CDaoZulpasData* data = GetKontext().GetData();
    if (!data)
        return;
    CDaoMediaStore store(*data);
    // IsEqual decides whether two entries are the same fee row; the rate, the further amount and
    // the end date are compared separately below. A row with only a new rate is therefore updated,
    // not deleted and inserted.
    const auto najit = [](Poplatky& sez, const CAoPoplatek& p) {
        for (auto it = sez.begin(); it != sez.end(); ++it) {
            if (it->IsEqual(p))
                return it;
        }
        return sez.end();
    };
    for (const CAoPoplatek& ulozeny : m_poplatkyUlozene) {
        if (najit(m_poplatky, ulozeny) == m_poplatky.end())
            ulozeny.DbDelete(store);
    }
    for (CAoPoplatek& p : m_poplatky) {
        const auto ulozeny = najit(m_poplatkyUlozene, p);
        if (ulozeny == m_poplatkyUlozene.end()) {
            p.DbInsert(store, m_medium.smedium_id);
        } else if (p.sazba != ulozeny->sazba || p.castka_dalsi != ulozeny->castka_dalsi ||
                   !IsDatumEqual(p.platnost_do, ulozeny->platnost_do)) {
            p.DbUpdate(store);
        }
    }
    m_poplatkyUlozene.Assign(m_poplatky);
}

// Gives a new medium its default header, detail and footer items. They are saved against an empty
// list because nothing is stored for it yet. The items carry the medium's id, so this must run
// after the insert has assigned it.
void CBoKSmediaWiz::CreateDetailMedia()
{
    CDaoZulpasData* data = GetKontext().GetData();
    if (!data)
        return;
    CBoVector<CAoVetnaPolozka> hlavicka;
    CBoVector<CAoVetnaPolozka> detail;
    CBoVector<CAoVetnaPolozka> pata;
    NaplnVychoziPolozkySM(m_druh, m_medium.smedium_id, hlavicka, detail, pata);
    CDaoMediaStore store(*data);
    const CBoVector<CAoVetnaPolozka> prazdne;
    SaveChanges(hlavicka, prazdne, store);
    SaveChanges(detail, prazdne, store);
    SaveChanges(pata, prazdne, store);
}

// Writes the accounts, the record and the fee rows as one unit and returns 0 on success or
// kKodBezZpravy on failure. A read-only form reports success without writing.
int CBoKSmediaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    CDaoZulpasData* data = GetKontext().GetData();
    if (!stav || !data)
        return kKodBezZpravy;
    KodovatDny();
    m_medium.prior_prevodu = qint16(m_prioritaPrevodu);
    m_medium.prior_popprev = qint16(m_prioritaPoplatku);
    // Remembered now because the insert replaces the id, after which the record no longer looks
    // new.
    const bool novy = m_medium.smedium_id == 0;
    // The bank connections inserted by a save that is rolled back do not exist: their ids go
    // back to what they were, so that the next save inserts them again.
    std::array<qint32, 4> spojeni{};
    for (std::size_t i = 0; i < spojeni.size(); ++i)
        spojeni[i] = m_ucty[i].bspoj_id;
    // Taken after the days and priorities are encoded but before any id is assigned, so restoring
    // it on failure also brings back an id of 0 and a repeated save still takes the insert path.
    const CAoSberneMedium puvodni = m_medium;
    const bool ulozeno = ZapisVTransakci(*stav, [&] {
        m_medium.SetInfo(m_druh, m_zaPoplatky != 0, m_jinyUcetUhrady != 0, m_jinyUcetPoplatku != 0,
                         m_jinyUcetUhradyPoplatku != 0, m_priVyuctovani != 0, m_pri1Vyuctovani != 0,
                         m_priZalohach != 0, m_bezRc != 0);
        // Accounts are saved before the record, because the record stores their connection ids and
        // those may be assigned only by this call.
        m_ucty[kSberny].Save(*this);
        m_medium.bezny_bkspoj_id = m_ucty[kSberny].bspoj_id;
        m_medium.prijem_id = m_prijemce;
        const std::tuple<qint32, int, qint32*> dalsi[] = {
            {m_jinyUcetUhrady, kUhrada, &m_medium.debet_bkspoj_id},
            {m_jinyUcetPoplatku, kPoplatky, &m_medium.cpopl_bkspoj_id},
            {m_jinyUcetUhradyPoplatku, kUhradaPoplatku, &m_medium.dpopl_bkspoj_id}};
        // A switched-off account is not saved, and its id in the record becomes 0, so the record
        // no longer refers to it.
        for (const auto& [zapnuto, ucet, id] : dalsi) {
            if (zapnuto) {
                m_ucty[std::size_t(ucet)].Save(*this);
                *id = m_ucty[std::size_t(ucet)].bspoj_id;
            } else {
                *id = 0;
            }
        }
        if (!novy) {
            DataCast<CDaoZulpasDataMedia>(data)->UpdateSberneMedium(m_medium);
            UlozitPoplatky();
            return true;
        }
        m_medium.smedium_id = DataCast<CDaoZulpasDataMedia>(data)->InsertSberneMedium(m_medium);
        // An id of 0 means the insert failed; it stops here, before fee rows and items would be
        // tied to a medium that does not exist.
        if (m_medium.smedium_id == 0)
            return false;
        UlozitPoplatky();
        CreateDetailMedia();
        return true;
    });
    if (!ulozeno) {
        m_medium = puvodni;
        for (std::size_t i = 0; i < spojeni.size(); ++i)
            m_ucty[i].bspoj_id = spojeni[i];
        return kKodBezZpravy;
    }
    // Only a newly added medium sets this mark on the user object; a changed one does not.
    if (novy)
        GetKontext().GetUzivatel().SetZmeneno(true);
    SetModified(false);
    return 0;
}

// Lists the fee rows of one validity period for display, with an empty list for an unknown period.
// The last value of each entry is the row's castka_do, the value by which FindPoplatek finds it
// again.
QList<CBoKSmediaWiz::RadekPoplatku> CBoKSmediaWiz::GetRadkyPoplatku(qint32 platnost) const
{
    QList<RadekPoplatku> radky;
    if (m_platnosti.find(platnost) == m_platnosti.end())
        return radky;
    const CAoPoplatek* dalsi = nullptr;
    for (const CAoPoplatek& p : m_poplatky) {
        if (GetDatumInt(p.platnost_od) != platnost)
            continue;
        // An upper limit of 0 marks the row for further amounts. It is held back so that it comes
        // last, wherever it stands in the list.
        if (p.castka_do == 0) {
            dalsi = &p;
            continue;
        }
        // The rate is kept in hundredths: 1250 is passed on as 12 and 50. The remainder of a
        // negative rate is negative too, hence std::abs for the second part.
        radky.append({QString::number(p.castka_do),
                      {},
                      FormatCastkaKcHal(p.sazba / 100, std::abs(p.sazba % 100)),
                      p.castka_do});
    }
    if (dalsi)
        radky.append({{},
                      QString::number(dalsi->castka_dalsi),
                      FormatCastkaKcHal(dalsi->sazba / 100, std::abs(dalsi->sazba % 100)),
                      0});
    return radky;
}

// Searches within the selected period m_platnost only, since other periods can have the same
// limit; 0 finds the row for further amounts. The caller must compare the result with
// m_poplatky.end() before using it.
CBoKSmediaWiz::Poplatky::iterator CBoKSmediaWiz::FindPoplatek(qint32 castkaDo)
{
    for (auto it = m_poplatky.begin(); it != m_poplatky.end(); ++it) {
        if (GetDatumInt(it->platnost_od) == m_platnost && it->castka_do == castkaDo)
            return it;
    }
    return m_poplatky.end();
}

// Fills a combo box when it is first set up and returns 1, or 0 when there is nothing to do. The
// bank combo boxes are passed to the helper of their account before the control is looked up here.
int CBoKSmediaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (!IsWindowValid(okno))
        return 0;
    for (int i = 0; i < 4; ++i) {
        if (controlId == kIdBanky[std::size_t(i)])
            return m_uctyWiz[std::size_t(i)]->SetupControl(okno, controlId, typ);
    }
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that has items is not filled again, which avoids doubled entries. For the validity
    // list this means a new period shows up only after the list has been emptied.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kSmTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kIdPredani:
        NaplnitVolby(*prvek, kSmPredani);
        return 1;
    case kIdTransakce:
        NaplnitVolby(*prvek, kSmTransakce);
        return 1;
    case kIdPrevod:
    case kIdPrevodPoplatku:
        NaplnitVolby(*prvek, kSmPrevod);
        return 1;
    case kIdPrioritaPrevodu:
    case kIdPrioritaPoplatku:
        sink.AddItem(QStringLiteral("Priorita [FIRMA]"), 100);
        // The stored value runs against the shown number: "Priorita [1]" stores 14 and "Priorita
        // [15]" stores 0. The company entry stores 100, outside that range.
        for (int n = 1; n <= 15; ++n)
            sink.AddItem(QStringLiteral("Priorita [%1]").arg(n), quint32(15 - n));
        return 1;
    case kIdPlatnost:
        for (const auto& [od, datum] : m_platnosti)
            sink.AddItem(QStringLiteral("Od: ") + FormatDatum(datum), quint32(od));
        return 1;
    case kIdSoubCis1:
    case kIdSoubCis2:
    case kIdSoubCis3:
        NaplnitVolby(*prvek, kSmCastiSouboru);
        return 1;
    case kIdZdroj:
        // The four category lists differ only in the fill method passed as a member pointer and in
        // the value currently chosen in the record.
        kategorie(&CDaoZulpasDataFirma::FillComboZdroj, m_medium.ucetni_zdr);
        return 1;
    case kIdStred:
        kategorie(&CDaoZulpasDataFirma::FillComboStred, m_medium.ucetni_str);
        return 1;
    case kIdCinnost:
        kategorie(&CDaoZulpasDataFirma::FillComboCinnost, m_medium.ucetni_cin);
        return 1;
    case kIdZakazka:
        kategorie(&CDaoZulpasDataFirma::FillComboZakazka, m_medium.ucetni_zak);
        return 1;
    case kIdUcetMd:
        NaplnitUcty(*prvek, kSmTextBezMd, GetKontext().GetSlozkyStav().GetUctyMd());
        return 1;
    case kIdUcetDal:
        NaplnitUcty(*prvek, kSmTextBezDal, GetKontext().GetSlozkyStav().GetUctyDal());
        return 1;
    default:
        return 0;
    }
}

// Without fees neither fee account can be in use. Clearing both switches makes Validate skip these
// accounts and Save write 0 for their ids.
int CBoKSmediaWiz::OnPoplatkyChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && !m_zaPoplatky) {
        m_jinyUcetPoplatku = 0;
        m_jinyUcetUhradyPoplatku = 0;
    }
    return 0;
}

// Only the selection changes; FindPoplatek reads m_platnost at each call, so nothing else needs
// updating.
int CBoKSmediaWiz::OnPlatnostChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    ExchangeValue(smer, h, typ, p);
    return 0;
}

// The day itself has no day count, so a count left from an earlier choice is cleared and does not
// return when another kind is picked.
int CBoKSmediaWiz::OnPredaniChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_predani == 1)
        m_dnyPredani = 0;
    return 0;
}

int CBoKSmediaWiz::OnTransakceChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_transakce == 1)
        m_dnyTransakce = 0;
    return 0;
}

// Kinds 1 and 4 name a day without an offset; the other four keep the count that was entered.
int CBoKSmediaWiz::OnPrevodChanged(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && (m_prevod == 1 || m_prevod == 4))
        m_dnyPrevodu = 0;
    return 0;
}

int CBoKSmediaWiz::OnPrevodPoplatkuChanged(int smer, CAoKontrolaPrvek& h, int typ,
                                           const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && (m_prevodPoplatku == 1 || m_prevodPoplatku == 4))
        m_dnyPrevoduPoplatku = 0;
    return 0;
}

// A start of 0 turns file numbering off. The bound and the next number go with it, because
// CheckMedium tests them only while a start is set and stale values would pass unnoticed.
int CBoKSmediaWiz::OnSouborStartChanged(int smer, CAoKontrolaPrvek& h, int typ,
                                        const KontrolaPole& p)
{
    if (ExchangeValue(smer, h, typ, p) && m_medium.soubor_start == 0) {
        m_medium.soubor_stop = 0;
        m_medium.soubor_next = 0;
    }
    return 0;
}

// The first of the three references is the part this control edits and the other two are its
// siblings. The two handlers below follow the same pattern, so the edited part must stay in front.
int CBoKSmediaWiz::OnSoubCis1Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis1, m_medium.soub_cis2,
                      m_medium.soub_cis3);
}

int CBoKSmediaWiz::OnSoubCis2Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis2, m_medium.soub_cis1,
                      m_medium.soub_cis3);
}

int CBoKSmediaWiz::OnSoubCis3Changed(int smer, CAoKontrolaPrvek& h, int typ, const KontrolaPole& p)
{
    return ZmenaCasti(*this, smer, h, typ, p, m_medium.soub_cis3, m_medium.soub_cis2,
                      m_medium.soub_cis1);
}
