/*
 * Edits one organisation with its address and bank connection, checks it and writes all of it in
 * one transaction. Two child controllers work on m_organizace and m_adresa, which this class
 * shares with them; InitNew, LoadFromVeta or LoadOrganizace fills both, with defaults that depend
 * on the organisation's kind. Several field handlers derive further fields once ExchangeValue
 * reports success. NastavitUsage settles which parts count before Validate and Save use them. An
 * organisation id of 0 means a row not stored yet, and by it Save chooses between insert and
 * update. LoadPojistovny has to run before an insurer can be listed or chosen.
 */
#include "forms/CBoKOrgdataWiz.h"

#include "common/AdresarProgramu.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CItemSink.h"
#include "common/CiselnikPojistoven.h"
#include "common/CodeListFile.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"

#include <optional>

namespace {

// Code and name string ids of the five types of social-security office.
struct TypSpravy
{
    int kodId;
    int nazevId;
};
// A type number is the position plus one, so the order matters: type 1 is {6487, 6488}. m_volba
// carries that number, and the list entries have it as their key.
constexpr TypSpravy kTypySprav[] = {
    {6487, 6488}, {6567, 6568}, {5973, 5974}, {6336, 6337}, {6835, 6836}};
// Has to equal the number of rows above; the range checks and loops rely on it to stay inside the
// table.
constexpr int kPocetTypuSprav = 5;
// "Finanční úřad pro " before the firm's place.
constexpr int kTextFinancniUrad = 1293;

CDaoZulpasDataPracovnik* orgdataDataFirmy(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataPracovnik>() : nullptr;
}

CAoObdobi orgdataObdobiFirmy(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetObdobi() : CAoObdobi();
}

std::optional<QString> polozkaPojistovny(int index)
{
    return platform::StringTables::compiled().find(kPrvniPojistovna + index);
}

} // namespace

CBoKOrgdataWiz::CBoKOrgdataWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, this, param),
      m_organizaceWiz(m_organizace, this, param)
{
    Init();
}

CBoKOrgdataWiz::CBoKOrgdataWiz(CAoKontrolaData& vlastnik, const CAoParamDDX& param)
    : CAoKontrolaData(&vlastnik, 0, param), m_adresaWiz(m_adresa, this, param),
      m_organizaceWiz(m_organizace, this, param)
{
    Init();
}

void CBoKOrgdataWiz::Init()
{
    // The parts share the flags and report their results with the controller; they are
    // checked by Validate in the order the organisation needs.
    AddChild(&m_adresaWiz);
    AddChild(&m_organizaceWiz);
    CBoKOrgdataWiz::SetDefaults();
    SetControlIds(0, 0, 0, 0);
}

void CBoKOrgdataWiz::SetControlIds(int statCombo, int tlacitko, int adresaStatCombo, int bankaCombo)
{
    m_statCombo = statCombo;
    m_adresaWiz.SetControlIds(tlacitko, adresaStatCombo, bankaCombo);
}

// The insurer list in m_pojistovny is not touched, so it outlasts a reset.
void CBoKOrgdataWiz::SetDefaults()
{
    m_nazevFU.clear();
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.SetDefaults();
    m_volba = 0;
    m_stavZobrazeni = 0;
    m_bBankaPouzita = 1;
}

int CBoKOrgdataWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

bool CBoKOrgdataWiz::IsBankaVolitelna(quint8 druh)
{
    return druh == kDruhJinaFirma || druh == kDruhOsoba || druh == kDruhZahranicni;
}

// Takes the context's organisation and falls back to the firm's stored one of kind kDruhFirma;
// jenPodleDruhu skips the context. The result is 0 when there is no firm state.
qint32 CBoKOrgdataWiz::GetOrgFirmy(bool jenPodleDruhu) const
{
    CDaoZulpasDataPracovnik* data = orgdataDataFirmy(GetKontext());
    if (!data)
        return 0;
    const qint32 org = jenPodleDruhu ? 0 : GetKontext().GetOrgId();
    return org != 0 ? org : data->FindOrganizaceIdByDruh(GetKontext().GetFirmaId(), kDruhFirma);
}

void CBoKOrgdataWiz::NastavitVarsymbZdravotni(const QString& icoFirmy)
{
    QString symbol = icoFirmy;
    // A number of up to 8 characters gets the GetCisloPrac value appended, padded to two digits:
    // 12345678 with 7 gives 1234567807. A longer number stays as it is, and the symbol is cut to
    // 10 characters either way.
    if (symbol.size() <= 8 && GetKontext().GetCasovyStav())
        symbol += QStringLiteral("%1").arg(GetKontext().GetCasovyStav()->GetCisloPrac(), 2, 10,
                                           QLatin1Char('0'));
    m_adresa.varsymb = symbol.left(10);
}

// Takes the part after the first dash, or the whole number without one, and returns its first run
// free of the letters C and Z: CZ12345678 gives 12345678, and 123-45678901 gives 45678901.
QString CBoKOrgdataWiz::TaxNumberSymbol(const QString& dic)
{
    const qsizetype pomlcka = dic.indexOf(u'-');
    const QString cast = (pomlcka >= 0 ? dic.mid(pomlcka + 1) : dic).left(10);
    const auto jeOddelovac = [](QChar c) { return c == u'C' || c == u'Z'; };
    qsizetype od = 0;
    while (od < cast.size() && jeOddelovac(cast[od]))
        ++od;
    qsizetype po = od;
    while (po < cast.size() && !jeOddelovac(cast[po]))
        ++po;
    return cast.mid(od, po - od);
}

QString CBoKOrgdataWiz::GetSpravaKod(int typ)
{
    return typ >= 1 && typ <= kPocetTypuSprav ? platform::tr(kTypySprav[typ - 1].kodId) : QString();
}

QString CBoKOrgdataWiz::GetSpravaNazev(int typ)
{
    return typ >= 1 && typ <= kPocetTypuSprav ? platform::tr(kTypySprav[typ - 1].nazevId)
                                              : QString();
}

void CBoKOrgdataWiz::InitNew(quint8 druh, const QString& nazev)
{
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.InitNew(druh, nazev);
    if (IsBankaVolitelna(druh))
        m_bBankaPouzita = 0;
    // The firm's own organisation supplies the symbols below. When it cannot be found this record
    // stays as constructed, and the symbols are built from that.
    CAoOrganizace firma;
    if (CDaoZulpasDataPracovnik* data = orgdataDataFirmy(GetKontext())) {
        if (const qint32 org = GetOrgFirmy(false); org != 0)
            data->LoadOrganizace(GetKontext().GetFirmaId(), org, &firma);
    }
    switch (druh) {
    case kDruhFirma:
    case kDruhUradOzp:
        m_adresa.varsymb = firma.ico_kod.left(10);
        break;
    case kDruhZdravotniPojistovna:
        // No list entry has key 1, so no insurer is chosen yet.
        m_volba = 1;
        m_adresa.konsymb = QString::fromUtf16(kKonsymbZdravotni);
        NastavitVarsymbZdravotni(firma.ico_kod);
        break;
    case kDruhSocialniSprava:
        m_adresa.konsymb = QString::fromUtf16(kKonsymbSocialni);
        break;
    case kDruhFinancniUrad:
        m_adresa.konsymb.clear();
        m_adresa.varsymb = TaxNumberSymbol(firma.dic);
        m_organizaceWiz.InitNew(druh, platform::tr(kTextFinancniUrad) + firma.misto);
        break;
    default:
        break;
    }
    m_stavZobrazeni = 0;
}

void CBoKOrgdataWiz::LoadFromVeta(quint8 druh, const CAoVeta& veta, int index)
{
    // The parts are addressed relative to index: with 7 the address starts at field 9, the bank at
    // 18 and the organisation at 0.
    m_adresaWiz.LoadAdresaFromVeta(veta, index + 2);
    m_adresaWiz.LoadBankFromVeta(veta, index + 11);
    m_adresa.SetAdresaIds(true, true);
    m_organizaceWiz.LoadFromVeta(druh, veta, index - 7);
    if (druh == kDruhSocialniSprava)
        m_organizace.ico_kod = GetSpravaKod(1);
    if (IsBankaVolitelna(druh))
        m_bBankaPouzita = 0;
    m_stavZobrazeni = 0;
    // A variable symbol in the record wins, and with it the rest is skipped; below, only a missing
    // one is filled in from the firm.
    if (!m_adresa.varsymb.isEmpty())
        return;
    CAoOrganizace firma;
    if (CDaoZulpasDataPracovnik* data = orgdataDataFirmy(GetKontext())) {
        if (const qint32 org = GetOrgFirmy(true); org != 0)
            data->LoadOrganizace(GetKontext().GetFirmaId(), org, &firma);
    }
    switch (druh) {
    case kDruhFirma:
    case kDruhPojistovna:
    case kDruhUradOzp:
        m_adresa.varsymb = firma.ico_kod.left(10);
        break;
    case kDruhZdravotniPojistovna:
        m_adresa.konsymb = QString::fromUtf16(kKonsymbZdravotni);
        NastavitVarsymbZdravotni(firma.ico_kod);
        break;
    case kDruhFinancniUrad:
        m_adresa.varsymb = TaxNumberSymbol(firma.dic);
        break;
    default:
        break;
    }
}

void CBoKOrgdataWiz::LoadOrganizace(qint32 org, qint32 stavZobrazeni)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    switch (m_organizace.druh) {
    case kDruhFinancniUrad:
        LoadNazevFU();
        break;
    case kDruhZdravotniPojistovna: {
        const CAoObdobi obdobi = orgdataObdobiFirmy(GetKontext());
        const int index = FindCiselnikPolozka(obdobi, m_organizace.ico_kod);
        const std::optional<QString> polozka = polozkaPojistovny(index);
        if (!polozka)
            break;
        QString nazev;
        QString zkratka;
        QString kod;
        COleDateTime zruseno;
        const int klic = ParseCiselnikPolozka(obdobi, *polozka, nazev, zkratka, kod, zruseno);
        // A code the built-in list does not have finds no entry: the stored names stay rather
        // than becoming those of the list's first insurer.
        if (kod != m_organizace.ico_kod)
            break;
        // The choice is set in a read-only form too, but the stored names are then left alone.
        m_volba = quint16(klic);
        if (IsReadOnly())
            break;
        // Names that differ from the built-in list are replaced by it and the form is marked
        // modified, so that the change counts as one to be saved.
        if (m_organizace.nazev != nazev) {
            m_organizace.nazev = nazev;
            SetModified(true);
        }
        if (m_organizace.zkratka != zkratka) {
            m_organizace.zkratka = zkratka;
            SetModified(true);
        }
        break;
    }
    case kDruhSocialniSprava:
        // The type itself is not stored, so it is found again by its code; an unknown code leaves
        // m_volba as it was.
        for (int typ = 1; typ <= kPocetTypuSprav; ++typ)
            if (GetSpravaKod(typ) == m_organizace.ico_kod)
                m_volba = quint16(typ);
        break;
    default:
        break;
    }
    // Without a stored bank row these kinds start with the bank part switched off; AfterLoad may
    // switch it on again for the optional ones.
    if ((m_organizace.druh == kDruhBanka || IsBankaVolitelna(m_organizace.druh)) &&
        m_adresa.bspoj_id == 0)
        m_bBankaPouzita = 0;
    m_stavZobrazeni = stavZobrazeni;
}

// Keeps the raw text of each built-in insurer under its key. The texts are parsed again on use,
// with the period that the context has at that moment.
void CBoKOrgdataWiz::LoadPojistovny()
{
    for (int index = 0; index < kPocetPojistoven; ++index) {
        const std::optional<QString> polozka = polozkaPojistovny(index);
        if (!polozka)
            continue;
        QString nazev;
        QString zkratka;
        QString kod;
        COleDateTime zruseno;
        const int klic = ParseCiselnikPolozka(orgdataObdobiFirmy(GetKontext()), *polozka, nazev,
                                              zkratka, kod, zruseno);
        m_pojistovny.emplace(quint16(klic), *polozka);
    }
}

// Display text only: it is looked up in the tax-office code list by ico_kod and is not part of the
// row that Save writes.
void CBoKOrgdataWiz::LoadNazevFU()
{
    m_nazevFU = FindCodeListText(GetCestaKlasifikace(QString::fromUtf16(kSouborFinUradu)),
                                 m_organizace.ico_kod, QStringLiteral("NO_FO"),
                                 QStringLiteral("NAZEV"), false);
}

bool CBoKOrgdataWiz::IsModified() const
{
    return CAoKontrolaData::IsModified() || m_adresaWiz.IsModified();
}

// An organisation of the bank kind is used without a bank connection, the optional kinds follow
// m_bBankaPouzita, and the other kinds keep the usage they had.
void CBoKOrgdataWiz::NastavitUsage()
{
    if (m_organizace.druh == kDruhBanka)
        m_adresaWiz.SetUsage(true, false);
    else if (IsBankaVolitelna(m_organizace.druh))
        m_adresaWiz.SetUsage(true, m_bBankaPouzita != 0);
}

int CBoKOrgdataWiz::Validate(int mode)
{
    if (IsReadOnly())
        return 0;
    NastavitUsage();
    int kod = m_adresaWiz.Validate(mode);
    // A code that AddResult takes in does not stop the check, so the organisation is still looked
    // at; one that it refuses ends the check here.
    if (kod != 0 && !AddResult(kod, &m_adresaWiz))
        return kod;
    kod = m_organizaceWiz.Validate(mode);
    if (kod != 0)
        return kod;
    // Only warnings were found: they are collected and asked one by one.
    return 0;
}

int CBoKOrgdataWiz::Save(int)
{
    const CBoFormKontext& k = GetKontext();
    if (IsReadOnly())
        return 0;
    // Has to come before radek is built, which copies info_org with the option flags folded in.
    m_organizace.StoreInfoOrg(*this);
    NastavitUsage();
    if (IsBankaVolitelna(m_organizace.druh))
        m_organizace.m_bBanka = m_bBankaPouzita;
    CBoCasovyStav* stav = k.GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CDaoZulpasDataPracovnik* data = k.GetData<CDaoZulpasDataPracovnik>();
    const qint32 firma = k.GetFirmaId();
    m_adresa.OdvoditTypCislaDomu();
    const CAoOrganizace radek(m_organizace.druh, m_organizace.info_org, m_organizace.ucetni_kod,
                              m_organizace.zkratka, m_organizace.nazev, m_organizace.misto,
                              m_organizace.ico_kod, m_organizace.dic, m_organizace.stat_kod);
    const bool sAdresou = m_adresa.m_bAdresa != 0;
    const bool sBankou = m_adresa.m_bBanka != 0;
    const qint16 okres = qint16(m_organizace.okres_kod);
    const bool zapsano = ZapisVTransakci(*stav, [&] {
        // A stored organisation may lack its address or bank row. The missing one is inserted
        // before the update: the bank row only when the bank part is in use, the address row in
        // any case.
        if (m_organizace.org_id != 0) {
            const qint32 org = m_organizace.org_id;
            if (sBankou && m_adresa.bspoj_id == 0) {
                m_adresa.bspoj_id = data->InsertBankSpojOrg(firma, org, m_adresa.GetBankSpojeni());
                if (m_adresa.bspoj_id == 0)
                    return false;
            }
            if (m_adresa.adresa_id == 0) {
                m_adresa.adresa_id = data->InsertAdresaOrg(firma, org, m_adresa.GetAdresa());
                if (m_adresa.adresa_id == 0)
                    return false;
            }
            data->UpdateOrganizace(firma, org, sAdresou, sBankou, radek, okres,
                                   m_adresa.GetAdresa(), m_adresa.GetBankSpojeni());
            return true;
        }
        const qint32 org = data->InsertOrganizace(firma, sAdresou, sBankou, radek, okres,
                                                  m_adresa.GetAdresa(), m_adresa.GetBankSpojeni());
        if (org == 0)
            return false;
        // The range covers the health insurer (2), the social-security office (3) and the tax
        // office (4), so these kinds have to keep adjacent numbers. They also get a row for the
        // current period, within the same transaction.
        if (m_organizace.druh >= kDruhZdravotniPojistovna && m_organizace.druh <= kDruhFinancniUrad)
            data->InsertStavMesDanPrazdny(firma, k.GetAktualniObdobi(), org, m_organizace.druh);
        // Set as the last step, so a refused insert leaves 0 and the failure branch can tell a new
        // organisation by it.
        m_organizace.org_id = org;
        return true;
    });
    if (!zapsano) {
        // Nothing of a new organisation stays; the rows keep the ids they had.
        if (m_organizace.org_id == 0) {
            m_adresa.adresa_id = 0;
            m_adresa.bspoj_id = 0;
        }
        return kKodBezZpravy; // the data layer has shown why the row was not written
    }
    // A new organisation's rows were inserted with it: the form keeps their ids, so that the
    // next save updates them.
    CAoAdresa adresa;
    if (sAdresou && m_adresa.adresa_id == 0)
        m_adresa.adresa_id = data->LoadAdresaOrgPolozky(firma, m_organizace.org_id, adresa);
    CAoBankSpojeni spojeni;
    if (sBankou && m_adresa.bspoj_id == 0)
        m_adresa.bspoj_id = data->LoadBankSpojOrg(firma, m_organizace.org_id, &spojeni);
    data->GetOrganAdresa(m_organizace.org_id);
    // Reached only after a successful write; a failed one returns earlier and does not clear the
    // mark.
    SetModified(false);
    return 0;
}

void CBoKOrgdataWiz::AfterLoad()
{
    m_adresaWiz.AfterLoad();
    // With no bank row the flag follows the loaded entries: a single filled field, such as the
    // variable symbol, turns the bank part on, which overrides the 0 set by LoadFromVeta.
    if (IsBankaVolitelna(m_organizace.druh) && m_adresa.bspoj_id == 0) {
        const bool vyplneno = !m_adresa.ucet.isEmpty() || !m_adresa.ustav.isEmpty() ||
                              !m_adresa.specsymb.isEmpty() || !m_adresa.varsymb.isEmpty() ||
                              !m_adresa.konsymb.isEmpty();
        m_bBankaPouzita = vyplneno ? 1 : 0;
    }
}

int CBoKOrgdataWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    const CBoFormKontext& k = GetKontext();
    // The address part gets the first try. A result of 1 means that the control was dealt with, 0
    // that nothing was done for it.
    if (m_adresaWiz.SetupControl(okno, controlId, typ))
        return 1;
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    KontrolaPrvekSink sink(*prvek);
    CDaoZulpasDataPracovnik* data = orgdataDataFirmy(k);
    const qint32 firma = k.GetCasovyStav() ? k.GetFirmaId() : 0;
    if (m_statCombo != 0 && controlId == m_statCombo) {
        if (prvek->m_polozky.isEmpty() && data)
            data->FillComboUzivCiselnik(&sink, firma, 2);
        return 1;
    }
    if (controlId == kIdOkres) {
        if (prvek->m_polozky.isEmpty() && data)
            data->FillComboUzivCiselnik(&sink, firma, 18);
        return 1;
    }
    if (controlId != kIdSprava && controlId != kIdPojistovna)
        return 0;
    // For a new organisation a filled list is kept; for a stored one it is emptied and built again
    // on each call.
    if (m_organizace.org_id == 0 && !prvek->m_polozky.isEmpty())
        return 1;
    sink.ResetContent();
    if (controlId == kIdSprava) {
        // The item key is the type number that OnSprava expects in m_volba.
        for (int typ = 1; typ <= kPocetTypuSprav; ++typ)
            AddComboItemIdWord(&sink, kTypySprav[typ - 1].nazevId, quint16(typ));
        return 1;
    }
    for (const auto& [klic, polozka] : m_pojistovny) {
        QString nazev;
        QString zkratka;
        QString kod;
        COleDateTime zruseno;
        ParseCiselnikPolozka(orgdataObdobiFirmy(k), polozka, nazev, zkratka, kod, zruseno);
        AddComboItemTextWord(&sink, nazev, klic);
    }
    return 1;
}

int CBoKOrgdataWiz::OnMisto(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Fills the address's town only while it is empty, so a town already entered is not
    // overwritten.
    if (ExchangeValue(smer, hodnota, typ, pole) && m_adresa.obec.isEmpty())
        m_adresa.obec = m_organizace.misto;
    return 0;
}

int CBoKOrgdataWiz::OnIco(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && !m_organizace.ico_kod.isEmpty())
        m_adresa.varsymb = m_organizace.ico_kod.left(10);
    return 0;
}

int CBoKOrgdataWiz::OnSprava(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    // Choosing a type sets both the code and the name from the table; LoadOrganizace later finds
    // the type again by that code.
    if (ExchangeValue(smer, hodnota, typ, pole) && m_volba >= 1 && m_volba <= kPocetTypuSprav) {
        m_organizace.ico_kod = GetSpravaKod(m_volba);
        m_organizace.nazev = GetSpravaNazev(m_volba);
    }
    return 0;
}

void CBoKOrgdataWiz::NastavitPojistovnu(quint16 klic)
{
    const auto it = m_pojistovny.find(klic);
    // An unknown key, such as the 1 that InitNew sets, leaves the record unchanged.
    if (it == m_pojistovny.end())
        return;
    COleDateTime zruseno;
    ParseCiselnikPolozka(orgdataObdobiFirmy(GetKontext()), it->second, m_organizace.nazev,
                         m_organizace.zkratka, m_organizace.ico_kod, zruseno);
}

int CBoKOrgdataWiz::OnPojistovna(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                 const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        NastavitPojistovnu(m_volba);
    return 0;
}

int CBoKOrgdataWiz::OnCisloFU(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole))
        LoadNazevFU();
    return 0;
}

int CBoKOrgdataWiz::OnCisDomTyp(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole)
{
    // Exchanged only in display state 0, which SetDefaults, InitNew and LoadFromVeta set;
    // LoadOrganizace may set another and so keep the field from being exchanged.
    if (m_stavZobrazeni == 0)
        ExchangeValue(smer, hodnota, typ, pole);
    return 0;
}

// The street, like the institution and the bank below, is handled by the address part, and the
// result of its handler is passed on unchanged.
int CBoKOrgdataWiz::OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnUliceChanged(smer, hodnota, typ, pole);
}

int CBoKOrgdataWiz::OnUstav(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnUstavChanged(smer, hodnota, typ, pole);
}

int CBoKOrgdataWiz::OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    return m_adresaWiz.OnBankaChanged(smer, hodnota, typ, pole);
}
