#include "forms/CBoKOrganizaceWiz.h"

#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/VetaPole.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/IKontrolaPristup.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

namespace {

constexpr int kZaznamOrganizace = 100;
// The set-up stages of a new firm that the office pages raise (high word of FIRMA.verze).
constexpr qint32 kPrvniEtapaUradu = 3;
constexpr qint32 kPosledniEtapaUradu = 7;

// The firm's office pages: saving one of them also moves the guided set-up on.
bool jeUrad(quint8 druh)
{
    return druh == CBoKOrgdataWiz::kDruhFinancniUrad ||
           druh == CBoKOrgdataWiz::kDruhSocialniSprava ||
           druh == CBoKOrgdataWiz::kDruhZdravotniPojistovna ||
           druh == CBoKOrgdataWiz::kDruhPojistovna || druh == CBoKOrgdataWiz::kDruhUradOzp;
}

// The kinds whose organisation the firm configuration names, in the order of its references:
// the offices and the payee of the social fund.
constexpr quint8 kDruhyReferenci[] = {
    CBoKOrgdataWiz::kDruhFinancniUrad,        CBoKOrgdataWiz::kDruhSocialniSprava,
    CBoKOrgdataWiz::kDruhZdravotniPojistovna, CBoKOrgdataWiz::kDruhPojistovna,
    CBoKOrgdataWiz::kDruhPrijemceFksp,        CBoKOrgdataWiz::kDruhUradOzp};

std::array<qint32, 6> referenceKonfigurace(const CAoStavKonfig& konfig)
{
    return {konfig.fin_urad,   konfig.soc_sprava, konfig.zdr_pojist,
            konfig.poj_kooper, konfig.org_plfksp, konfig.zps_odvody};
}

// The position of the kind's reference; -1 for a kind the configuration does not name.
int poradiReference(quint8 druh)
{
    const auto found = std::find(std::begin(kDruhyReferenci), std::end(kDruhyReferenci), druh);
    return found == std::end(kDruhyReferenci) ? -1 : int(found - std::begin(kDruhyReferenci));
}

} // namespace

CBoKOrganizaceWiz::CBoKOrganizaceWiz(void*, qint32 id, const CAoParamDDX& param)
    : CBoKOrgdataWiz(nullptr, id, param)
{
    CBoKOrganizaceWiz::SetDefaults();
}

qint32 CBoKOrganizaceWiz::GetReference(quint8 druh, const CBoFormKontext& kontext)
{
    const int poradi = poradiReference(druh);
    if (!kontext.GetCasovyStav() || poradi < 0)
        return 0;
    return referenceKonfigurace(kontext.GetKonfig())[size_t(poradi)];
}

void CBoKOrganizaceWiz::SetDefaults()
{
    CBoKOrgdataWiz::SetDefaults();
    m_volba = 0;
}

void CBoKOrganizaceWiz::VybratOrganizaci(qint32 org)
{
    if (org != 0)
        LoadOrganizace(org, 0);
    MarkModified();
}

bool CBoKOrganizaceWiz::LoadDemoFirma(quint8 druh, const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream text(&soubor);
    while (!text.atEnd()) {
        CAoVeta veta = text.readLine().split(u'|');
        for (QString& pole : veta)
            pole = pole.trimmed();
        if (veta.size() < 3 || veta.front().isEmpty())
            continue;
        if (GetVetaCislo(veta) == kZaznamOrganizace && ParseByte(veta.at(2), 0) == druh) {
            LoadFromVeta(druh, veta, 7);
            return true;
        }
    }
    // A file that opened but could not be read to its end is not taken for one without the
    // record: the page says so.
    if (soubor.error() != QFileDevice::NoError || text.status() != QTextStream::Ok)
        throw std::runtime_error(soubor.errorString().toStdString());
    return false;
}

int CBoKOrganizaceWiz::Validate(int mode)
{
    if (GetOrganizace().druh != kDruhZdravotniPojistovna)
        return CBoKOrgdataWiz::Validate(mode);
    // A health insurer's names and codes come from the built-in list; only its address and
    // bank connection are checked.
    if (IsReadOnly())
        return 0;
    return GetAdresaWiz().Validate(mode);
}

int CBoKOrganizaceWiz::Save(int mode)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    const quint8 druh = GetOrganizace().druh;
    // The ids as they were, for a save that is rolled back: the rows a new organisation got
    // are gone with it.
    const qint32 orgPred = GetOrganizace().org_id;
    const qint32 adresaPred = GetAdresa().adresa_id;
    const qint32 bspojPred = GetAdresa().bspoj_id;
    const auto vratit = [&] {
        GetOrganizace().org_id = orgPred;
        GetAdresa().adresa_id = adresaPred;
        GetAdresa().bspoj_id = bspojPred;
    };
    if (druh == kDruhZdravotniPojistovna && GetOrganizace().org_id == 0)
        PrevzitUlozenouPojistovnu();
    // The organisation and the firm's reference to it are one transaction: a failure or the
    // program ended between them leaves no organisation that the firm does not name.
    int kod = 0;
    bool posunout = false;
    try {
        const bool zapsano = ZapisVTransakci(*stav, [&] {
            kod = CBoKOrgdataWiz::Save(mode);
            if (kod != 0)
                return false;
            if (!m_bJenUlozit)
                posunout = UlozitReferenci(druh, GetOrganizace().org_id);
            return true;
        });
        if (!zapsano) {
            vratit();
            MarkModified();
            return kod != 0 ? kod : kKodBezZpravy;
        }
    } catch (const std::exception&) {
        // The data layer has shown why; nothing of the save stays and the page keeps what the
        // clerk typed, so that saving it again stores it.
        vratit();
        GetKontext().GetData<CDaoZulpasDataPrihlaseni>()->LoadStavKonfig(GetKontext().GetFirmaId(),
                                                                         *stav);
        MarkModified();
        return kKodBezZpravy;
    }
    if (posunout)
        if (IKontrolaPristup* pristup = GetKontrolaPristup();
            pristup && !pristup->IsGuidedSequenceEnded())
            pristup->AdvanceGuidedStep();
    return 0;
}

void CBoKOrganizaceWiz::PrevzitUlozenouPojistovnu()
{
    CAoKSrazkaOData& o = GetOrganizace();
    if (o.ico_kod.isEmpty() || !GetKontext().GetCasovyStav())
        return;
    CDaoZulpasDataPrihlaseni* data = GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = GetKontext().GetFirmaId();
    qint32 org = 0;
    if (data->CountOrganizace(firma, kDruhZdravotniPojistovna, o.ico_kod, &org) == 0 || org == 0)
        return;
    // The stored insurer is updated with the page's entries, its address and bank rows too.
    o.org_id = org;
    CAoAdresa adresa;
    GetAdresa().adresa_id = data->LoadAdresaOrgPolozky(firma, org, adresa);
    CAoBankSpojeni spojeni;
    GetAdresa().bspoj_id = data->LoadBankSpojOrg(firma, org, &spojeni);
}

bool CBoKOrganizaceWiz::UlozitReferenci(quint8 druh, qint32 org)
{
    const CBoFormKontext& k = GetKontext();
    CBoCasovyStav* stav = k.GetCasovyStav();
    const int poradi = poradiReference(druh);
    if (!stav || poradi < 0)
        return false;
    CDaoZulpasDataPrihlaseni* data = k.GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = k.GetFirmaId();
    std::array<qint32, 6> urady = referenceKonfigurace(k.GetKonfig());
    urady[size_t(poradi)] = org;
    const bool urad = jeUrad(druh);
    ZapisVTransakci(*stav, [&] {
        data->SaveKonfigUrady(firma, urady);
        if (!urad)
            return true;
        const qint32 verze = data->GetVerzeFirmy(firma);
        const qint32 etapa = (verze >> 16) & 0xFFFF;
        if (etapa >= kPrvniEtapaUradu && etapa <= kPosledniEtapaUradu)
            data->SetVerzeFirmy(firma, ((etapa + 1) << 16) | (verze & 0xFFFF));
        return true;
    });
    data->LoadStavKonfig(firma, *stav);
    return urad;
}

int CBoKOrganizaceWiz::ClearResults()
{
    CBoKOrgdataWiz::ClearResults();
    const IKontrolaPristup* pristup = GetKontrolaPristup();
    if (pristup && pristup->IsGuidedStep()) {
        // Cancelling a step of the new-firm sequence drops the firm being set up.
        if (CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            stav->ResetFirma();
    } else {
        CBoKOrgdataWiz::ClearResults();
    }
    return 0;
}
