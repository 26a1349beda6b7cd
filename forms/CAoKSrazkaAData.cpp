/*
 * Holds one postal address and one bank connection for a form, with m_bAdresa and m_bBanka saying
 * which of the two is in use. The values come from an owner organisation, from a chosen address or
 * connection, or from the fields of an import record. Validate passes warnings on to the form's
 * controller and returns an error code. Save stores the bank connection, while SaveAdresaStroj
 * hands the address to the payroll engine. The firm's data are reached only through a context that
 * has a time state.
 */
#include "forms/CAoKSrazkaAData.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSeznamVarovani.h"
#include "common/CItemSink.h"
#include "common/KontrolaAdresy.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaData.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <vector>

namespace {

// Null without a time state, so each method that asks for the data has to cope with having none.
CDaoZulpasDataFirma* adresaDataFirmy(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataFirma>() : nullptr;
}

// The warnings of a check collected as results of the form's controller.
class VarovaniKontroleru : public CAoSeznamVarovani
{
public:
    explicit VarovaniKontroleru(CAoKontrolaData& kontroler) : m_kontroler(kontroler) {}
    int AddVarovani(int kod) override
    {
        m_kontroler.AddResult(kod);
        return GetPocetVarovani();
    }
    int GetPocetVarovani() const override { return int(m_kontroler.GetResults().size()); }

private:
    CAoKontrolaData& m_kontroler;
};

} // namespace

void CAoKSrazkaAData::Reset()
{
    m_vlastnik = 0;
    m_bAdresa = 1;
    m_bBanka = 1;
    ResetAdresa();
    ResetBankSpojeni();
}

void CAoKSrazkaAData::ResetAdresa()
{
    adresa_id = 0;
    stat_kod = kStatNezadan;
    obec.clear();
    cast_obce.clear();
    m_bEvidencni = 0;
    cisdom_hod = 0;
    ulice.clear();
    psc.clear();
    nazev_posty.clear();
    trv_adr_prac = 0;
    cisor = CAoCisloOrient();
    cisdom_typ = 1;
}

void CAoKSrazkaAData::ResetBankSpojeni()
{
    bspoj_id = 0;
    ucet.clear();
    ustav.clear();
    varsymb.clear();
    konsymb.clear();
    specsymb.clear();
    m_bBankyStare = 1;
    m_nPocetBank = 0;
    banka_id = 0;
    m_zkratkaBanky.clear();
    m_nazevBanky.clear();
    m_mistoBanky.clear();
    m_adresaBanky.clear();
}

// Takes no ids: it switches the two parts on or off. Validate looks at both flags, Save only at
// m_bBanka, and SaveAdresaStroj at neither.
void CAoKSrazkaAData::SetAdresaIds(bool adresa, bool banka)
{
    m_bAdresa = adresa ? 1 : 0;
    m_bBanka = banka ? 1 : 0;
}

void CAoKSrazkaAData::SetAdresa(const CAoAdresa& adresa, bool trvala)
{
    adresa_id = adresa.adresa_id;
    stat_kod = adresa.stat_kod;
    obec = adresa.obec;
    cast_obce = adresa.cast_obce;
    cisdom_hod = adresa.cisdom_hod;
    cisdom_typ = adresa.cisdom_typ;
    ulice = adresa.ulice;
    cisor = adresa.cisor;
    psc = adresa.psc;
    nazev_posty = adresa.nazev_posty;
    trv_adr_prac = trvala ? 1 : 0;
    // The flag mirrors the number type: type 1 gives 0, any other gives 1.
    m_bEvidencni = cisdom_typ != 1 ? 1 : 0;
}

void CAoKSrazkaAData::SetBankSpojeni(const CAoBankSpojeni& spojeni)
{
    bspoj_id = spojeni.bspoj_id;
    ucet = spojeni.ucet;
    ustav = spojeni.ustav;
    varsymb = spojeni.varsymb;
    konsymb = spojeni.konsymb;
    specsymb = spojeni.specsymb;
    banka_id = spojeni.banka_id;
    m_zkratkaBanky = spojeni.zkratka_banky;
    m_nazevBanky = spojeni.nazev_banky;
    m_mistoBanky = spojeni.misto_banky;
}

void CAoKSrazkaAData::LoadOrganizace(qint32 org, const CBoFormKontext& kontext)
{
    if (org == 0) {
        ResetAdresa();
        ResetBankSpojeni();
        m_vlastnik = 0;
        m_bAdresa = 1;
        m_bBanka = 1;
        return;
    }
    LoadOrganizaceCast(org, 0, true, kontext);
    LoadOrganizaceCast(org, 0, false, kontext);
}

// Loads one part, chosen by adresa. A cast other than 0 names a particular address or connection;
// 0 takes the one found for the organisation. Only the flag of the chosen part is set to 1; the
// other keeps its value.
void CAoKSrazkaAData::LoadOrganizaceCast(qint32 org, qint32 cast, bool adresa,
                                         const CBoFormKontext& kontext)
{
    m_vlastnik = org;
    CDaoZulpasDataFirma* data = adresaDataFirmy(kontext);
    const qint32 firma = kontext.GetFirmaId();
    if (adresa) {
        m_bAdresa = 1;
        // For a chosen address only the id is taken over; the other address fields stay as they
        // were.
        if (cast != 0) {
            adresa_id = cast;
            return;
        }
        ResetAdresa();
        CAoAdresa radek;
        const qint32 id = data ? data->LoadAdresaOrgPolozky(firma, org, radek) : 0;
        if (id == 0)
            return;
        SetAdresa(radek, radek.trv_adr_prac);
        adresa_id = id;
        return;
    }
    m_bBanka = 1;
    CAoBankSpojeni spojeni;
    qint32 id = 0;
    if (cast != 0) {
        if (data && data->LoadBankSpoj(firma, cast, &spojeni) > 0)
            id = cast;
    } else if (data) {
        id = data->LoadBankSpojOrg(firma, org, &spojeni);
    }
    ResetBankSpojeni();
    if (cast == 0 && id == 0)
        return;
    SetBankSpojeni(spojeni);
    bspoj_id = cast != 0 ? cast : id;
}

// Reads up to nine consecutive fields, the country last: with prvni 10 the municipality is field
// 10, the orientation number 17 and the country 18. The bank part is switched off, so Validate and
// Save pass over it.
void CAoKSrazkaAData::ImportAdresa(const CAoVeta& veta, int prvni, bool trvala, bool sStatem,
                                   const CBoFormKontext& kontext)
{
    m_bAdresa = 1;
    m_bBanka = 0;
    trv_adr_prac = trvala ? 1 : 0;
    GetVetaPoleText(obec, veta, prvni, nullptr);
    GetVetaPoleText(cast_obce, veta, prvni + 1, nullptr);
    GetVetaPoleWord(cisdom_hod, veta, prvni + 2, nullptr, 0);
    if (cisdom_hod == 0)
        cisdom_hod = 1;
    GetVetaPoleByte(cisdom_typ, veta, prvni + 3, nullptr, 1);
    GetVetaPoleText(ulice, veta, prvni + 4, nullptr);
    GetVetaPoleText(psc, veta, prvni + 5, nullptr);
    GetVetaPoleText(nazev_posty, veta, prvni + 6, nullptr);
    QString orient;
    // The orientation number is parsed into a local first, so a field that cannot be read or
    // parsed leaves cisor unchanged.
    if (GetVetaPoleText(orient, veta, prvni + 7, nullptr)) {
        CAoCisloOrient cislo;
        if (ParseCisloOrient(orient, cislo))
            cisor = cislo;
    }
    // The country by the text code of the firm's country list, as the export writes it.
    if (sStatem)
        if (CDaoZulpasDataFirma* data = adresaDataFirmy(kontext)) {
            data->LoadUzivCiselniky(kontext.GetFirmaId());
            data->ReadVetaUzivCiselnikVkod(stat_kod, kDruhStatu, veta, prvni + 8, nullptr);
        }
    m_bEvidencni = cisdom_typ != 1 ? 1 : 0;
}

// The record holds konsymb before varsymb, the reverse of the order in which the data store and
// the check take them. bspoj_id is left alone, so with an id already set Save updates that
// connection instead of adding one.
void CAoKSrazkaAData::ImportBankSpojeni(const CAoVeta& veta, int prvni)
{
    m_bAdresa = 0;
    m_bBanka = 1;
    GetVetaPoleText(ucet, veta, prvni, nullptr);
    GetVetaPoleText(ustav, veta, prvni + 1, nullptr);
    GetVetaPoleText(konsymb, veta, prvni + 2, nullptr);
    GetVetaPoleText(varsymb, veta, prvni + 3, nullptr);
    GetVetaPoleText(specsymb, veta, prvni + 4, nullptr);
    // The record brings the bank's code but no id, and an id left from before could name a
    // different bank.
    banka_id = 0;
    m_bBankyStare = 1;
}

// The number type is taken from m_bEvidencni, 2 when set and 1 otherwise, not from cisdom_typ; an
// address set with type 3 comes back with type 2.
CAoAdresa CAoKSrazkaAData::GetAdresa() const
{
    return CAoAdresa(adresa_id, stat_kod, obec, cast_obce, cisdom_hod, m_bEvidencni ? 2 : 1, ulice,
                     cisor.m_wCislo, cisor.m_cPismeno, psc, nazev_posty, trv_adr_prac != 0, 0);
}

CAoBankSpojeni CAoKSrazkaAData::GetBankSpojeni() const
{
    return CAoBankSpojeni(bspoj_id, ucet, ustav, varsymb, konsymb, specsymb, banka_id,
                          m_zkratkaBanky, m_nazevBanky, m_mistoBanky, 0, m_vlastnik);
}

void CAoKSrazkaAData::FillComboStat(CItemSink& combo, const CBoFormKontext& kontext) const
{
    if (CDaoZulpasDataFirma* data = adresaDataFirmy(kontext))
        data->FillComboUzivCiselnik(&combo, kontext.GetFirmaId(), 2);
}

void CAoKSrazkaAData::FillComboBanka(CItemSink& combo, bool vynutit, bool plny,
                                     const CBoFormKontext& kontext)
{
    if (!vynutit && plny)
        return;
    // CheckBanka comes before the fill because it marks the list as out of date; run afterwards,
    // it would undo the 0 set at the end.
    if (banka_id != 0)
        CheckBanka(kontext);
    CDaoZulpasDataFirma* data = adresaDataFirmy(kontext);
    if (!data)
        return;
    m_nPocetBank = data->FillOrganizaceCombo(&combo, kontext.GetFirmaId(), 5, ustav, false);
    m_bBankyStare = 0;
}

// Drops banka_id when it no longer fits the bank code in ustav. The organisation's ico_kod is
// compared with it: 1111 against 2222 clears the id. An organisation not found clears it only when
// ustav is filled in.
void CAoKSrazkaAData::CheckBanka(const CBoFormKontext& kontext)
{
    m_bBankyStare = 1;
    CDaoZulpasDataFirma* data = adresaDataFirmy(kontext);
    if (!data || banka_id == 0)
        return;
    CAoOrganizace banka;
    const bool nalezena = data->LoadOrganizace(kontext.GetFirmaId(), banka_id, &banka) > 0;
    if ((nalezena && banka.ico_kod != ustav) || (!nalezena && !ustav.isEmpty()))
        banka_id = 0;
}

// Works the other way round from CheckBanka: the id decides and the texts follow it. ustav may
// change with them, so the bank list counts as out of date.
void CAoKSrazkaAData::LoadBanka(const CBoFormKontext& kontext)
{
    CDaoZulpasDataFirma* data = adresaDataFirmy(kontext);
    if (!data || banka_id == 0)
        return;
    data->GetBankaTexty(kontext.GetFirmaId(), banka_id, &ustav, &m_zkratkaBanky, &m_nazevBanky,
                        &m_mistoBanky);
    m_bBankyStare = 1;
}

void CAoKSrazkaAData::LoadBankaAdresa(qint32 banka, const CBoFormKontext& kontext)
{
    m_adresaBanky.clear();
    CDaoZulpasDataFirma* data = adresaDataFirmy(kontext);
    if (banka == 0 || !data)
        return;
    m_adresaBanky = data->LoadAdresaOrg(kontext.GetFirmaId(), banka).FormatRadek();
}

QString CAoKSrazkaAData::FormatUlice() const
{
    if (obec.isEmpty())
        return {};
    QString text = obec;
    if (!cast_obce.isEmpty())
        text += QStringLiteral(", ") + cast_obce;
    if (!ulice.isEmpty())
        text += QStringLiteral(", ") + ulice;
    text += QLatin1Char(' ');
    if (cisdom_hod != 0)
        text += QString::number(cisdom_hod);
    if (cisor.m_wCislo != 0)
        text += QLatin1Char('/') + cisor.Format();
    return text;
}

// The text is the postcode and the post office; obec only decides whether there is an address at
// all.
QString CAoKSrazkaAData::FormatObec() const
{
    if (obec.isEmpty())
        return {};
    QString text = psc;
    if (!nazev_posty.isEmpty())
        text += QLatin1Char(' ') + nazev_posty;
    return text;
}

QString CAoKSrazkaAData::FormatAdresa(bool sStatem, const CBoFormKontext& kontext) const
{
    QString text;
    if (!obec.isEmpty())
        text = FormatUlice() + QStringLiteral(", ") + FormatObec();
    if (sStatem && stat_kod != kStatNezadan) {
        if (CDaoZulpasDataFirma* data = adresaDataFirmy(kontext))
            text +=
                QStringLiteral(", ") + data->GetUzivCiselnikZkratka(kontext.GetFirmaId(), stat_kod);
    }
    return text;
}

// An empty account hides the symbol too; otherwise 123, 4567 and 89 give 123/4567 VS:89, with the
// label kept even for an empty varsymb.
QString CAoKSrazkaAData::FormatUcetVS() const
{
    if (ucet.isEmpty())
        return {};
    return ucet + QLatin1Char('/') + ustav + QStringLiteral(" VS:") + varsymb;
}

QString CAoKSrazkaAData::FormatUcet() const
{
    if (ucet.isEmpty())
        return {};
    QString text = ucet + QLatin1Char('/') + ustav;
    if (!konsymb.isEmpty())
        text += QStringLiteral(" KS:") + konsymb;
    return text;
}

QString CAoKSrazkaAData::FormatSymboly() const
{
    if (ucet.isEmpty())
        return {};
    QString text = QStringLiteral("VS:") + varsymb;
    if (!specsymb.isEmpty())
        text += QStringLiteral(", SS:") + specsymb;
    return text;
}

int CAoKSrazkaAData::Validate(CAoKontrolaData& kontroler)
{
    if (kontroler.IsDeleteMode())
        return 0;
    OdvoditTypCislaDomu();
    const CBoFormKontext& kontext = kontroler.GetKontext();
    if (m_bBanka && kontext.GetCasovyStav()) {
        // The engine queues the warnings of its bank check; they become the form's questions.
        CBoMzdyStroj& stroj = kontext.GetMzdyStroj();
        std::vector<qint32>& fronta = stroj.GetVarovani();
        const std::size_t pred = fronta.size();
        const int banka =
            stroj.CheckBankSpojeni(nullptr, true, ucet, ustav, varsymb, konsymb, specsymb, 0);
        // Only entries added by this check are taken: 3 before and 5 after hand over the last two
        // and leave 3. The minimum covers a check that shortened the queue, where pred would point
        // past its end.
        const std::size_t od = qMin(pred, fronta.size());
        const std::vector<qint32> nove(fronta.begin() + qsizetype(od), fronta.end());
        fronta.resize(od);
        // From 15000 up the code is an error and ends the validation. The queue was cut back
        // before this, so the engine keeps none of the check's new warnings either way.
        if (banka >= 15000)
            return banka;
        for (const qint32 kod : nove)
            kontroler.AddResult(kod);
    }
    return m_bAdresa ? CheckAdresa(kontroler, 0) : 0;
}

// dosud is the caller's result so far, returned unless this check finds an error: 15020 replaces
// it, a code below 15000 does not. m_bAdresa is not looked at here; Validate tests it before the
// call.
int CAoKSrazkaAData::CheckAdresa(CAoKontrolaData& kontroler, int dosud)
{
    if (kontroler.IsDeleteMode())
        return 0;
    OdvoditTypCislaDomu();
    VarovaniKontroleru varovani(kontroler);
    CAoAdresaKontrola adresa;
    adresa.obec = obec;
    adresa.cisdom_hod = cisdom_hod;
    adresa.ulice = ulice;
    adresa.cisor_hod = cisor.m_wCislo;
    adresa.cisor_pis = cisor.m_cPismeno;
    adresa.psc = psc;
    // The check's warnings are already collected as the controller's questions; only an error
    // is its result.
    const int vysledek = KontrolaAdresy(varovani, adresa);
    return vysledek >= 15000 ? vysledek : dosud;
}

// Stores the bank connection alone and answers 0 on every path, also when it had nothing to write.
int CAoKSrazkaAData::Save(CAoKontrolaData& kontroler)
{
    if (kontroler.IsDeleteMode())
        return 0;
    OdvoditTypCislaDomu();
    const CBoFormKontext& kontext = kontroler.GetKontext();
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    if (!stav || !m_bBanka)
        return 0;
    CDaoZulpasDataFirma* data = kontext.GetData<CDaoZulpasDataFirma>();
    const qint32 firma = kontext.GetFirmaId();
    stav->AddTransRef();
    stav->BeginTrans();
    // The id of a new row is kept, so a second Save updates that row instead of inserting another.
    if (bspoj_id != 0)
        data->UpdateBankSpoj(firma, bspoj_id, ucet, ustav, varsymb, konsymb, specsymb, banka_id);
    else
        bspoj_id =
            data->InsertBankSpojPrac(firma, ucet, ustav, varsymb, konsymb, specsymb, banka_id);
    stav->CommitTrans();
    return 0;
}

int CAoKSrazkaAData::SaveAdresaStroj(CBoMzdyStroj& stroj)
{
    OdvoditTypCislaDomu();
    // An id the engine does not know is treated like no id: both end in AddAdresa.
    if (CAoAdresa* ulozena = adresa_id != 0 ? stroj.GetAdresa(adresa_id) : nullptr)
        return stroj.SetAdresa(*ulozena, stat_kod, obec, cast_obce, cisdom_hod, cisdom_typ, ulice,
                               cisor.m_wCislo, cisor.m_cPismeno, psc, nazev_posty,
                               trv_adr_prac != 0, false);
    return stroj.AddAdresa(adresa_id, stat_kod, obec, cast_obce, cisdom_hod, cisdom_typ, ulice,
                           cisor.m_wCislo, cisor.m_cPismeno, psc, nazev_posty, trv_adr_prac != 0,
                           false);
}
