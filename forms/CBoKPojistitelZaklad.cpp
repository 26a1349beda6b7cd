/*
 * Holds the fields common to an employee's registration records and moves them between a record,
 * the form and the payroll engine. LoadZaznam fills them and marks the record as existing;
 * SetOrganizace looks up the organisation and its address; Validate checks the dates and the
 * organisation; UlozitZaznam adds or updates the record in the engine's m_pojistitele. Derived
 * classes supply the kind, the insurance number and the two list codes.
 */
#include "forms/CBoKPojistitelZaklad.h"

#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CAoPojistitelS.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaKody.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

constexpr quint8 kPojistitelCiselnikStatu = 2;

CDaoZulpasDataPracovnik* pojistitelSluzby(const CBoFormKontext& kontext)
{
    // Null when there is no time state; both callers test for it.
    return kontext.GetCasovyStav() ? kontext.GetData<CDaoZulpasDataPracovnik>() : nullptr;
}

} // namespace

CBoKPojistitelZaklad::CBoKPojistitelZaklad(qint32 id, const CAoParamDDX& param, qint16 druh)
    : CAoKontrolaData(nullptr, id, param), m_druh(druh)
{
    CBoKPojistitelZaklad::SetDefaults();
}

void CBoKPojistitelZaklad::SetDefaults()
{
    m_stat = kStatNezadan;
    m_platiOd = InitDatumNull();
    m_platiDo = InitDatumNull();
    m_nazevOrganizace.clear();
    m_adresaOrganizace.clear();
    m_cislo = 0;
    m_novy = true;
    m_orgId = 0;
    m_adresaId = 0;
}

int CBoKPojistitelZaklad::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKPojistitelZaklad::LoadZaznam(const CAoPojistitelS& zaznam)
{
    m_cislo = zaznam.cislo;
    m_novy = false;
    m_stat = zaznam.stat_kod;
    m_platiOd = zaznam.plati_od;
    m_platiDo = zaznam.plati_do;
    SetOrganizace(zaznam.org_id);
    // SetOrganizace has just cleared the address id, so this must follow it: without a loaded
    // organisation the record keeps its own address.
    if (m_orgId == 0)
        m_adresaId = zaznam.adresa_id;
}

void CBoKPojistitelZaklad::SetOrganizace(qint32 orgId)
{
    // Cleared before the lookup, so that an id of 0 or a failed load leaves no name or address of
    // the previous organisation behind.
    m_orgId = 0;
    m_adresaId = 0;
    m_nazevOrganizace.clear();
    m_adresaOrganizace.clear();
    CDaoZulpasDataPracovnik* sluzby = pojistitelSluzby(GetKontext());
    if (orgId == 0 || sluzby == nullptr)
        return;
    CAoOrganizace organizace;
    if (sluzby->LoadOrganizace(GetKontext().GetFirmaId(), orgId, &organizace) <= 0)
        return;
    m_orgId = orgId;
    m_nazevOrganizace = organizace.nazev;
    const CAoAdresa adresa = sluzby->LoadAdresaOrg(GetKontext().GetFirmaId(), orgId);
    m_adresaId = adresa.adresa_id;
    m_adresaOrganizace = adresa.FormatRadek();
}

int CBoKPojistitelZaklad::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // An open date on either side passes; two equal dates do not, since the start must lie before
    // the end.
    if (m_platiOd.GetStatus() == COleDateTime::valid &&
        m_platiDo.GetStatus() == COleDateTime::valid && !(m_platiOd < m_platiDo))
        return kChybaDatumy;
    if (m_orgId == 0)
        return kVarovaniBezOrganizace;
    return 0;
}

int CBoKPojistitelZaklad::UlozitZaznam(const QString& cisloPoj, qint16 zdravKod, qint16 zpsstKod)
{
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = GetKontext().GetCasovyStav();
    if (stav == nullptr)
        return kKodBezZpravy;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    // A record loaded earlier but no longer in the list also ends up at end() and is therefore
    // added again with m_cislo.
    const auto zaznam = m_novy ? stroj.m_pojistitele.end() : stroj.FindPojistitel(m_cislo);
    if (zaznam == stroj.m_pojistitele.end()) {
        stroj.AddPojistitel(m_cislo, m_stat, m_adresaId, m_orgId, cisloPoj, m_druh, 0, 0, 0, 0, 0,
                            zdravKod, zpsstKod, m_platiOd, m_platiDo, false);
        m_novy = false;
    } else {
        stroj.UpdatePojistitel(*zaznam, m_stat, m_adresaId, m_orgId, cisloPoj, m_druh, 0, 0, 0, 0,
                               0, zdravKod, zpsstKod, m_platiOd, m_platiDo);
    }
    return 0;
}

int CBoKPojistitelZaklad::NaplnitCiselnik(IKontrolaOkno* okno, int controlId, quint8 druh)
{
    CAoKontrolaPrvek* prvek = IsWindowValid(okno) ? okno->FindPrvek(controlId) : nullptr;
    CDaoZulpasDataPracovnik* sluzby = pojistitelSluzby(GetKontext());
    // A list that already has items is left as it is, so repeated set-up does not fill it twice; 1
    // is returned only after filling it here.
    if (!prvek || !prvek->m_polozky.isEmpty() || !sluzby)
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sluzby->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(), druh);
    return 1;
}

int CBoKPojistitelZaklad::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    return controlId == kIdStat ? NaplnitCiselnik(okno, controlId, kPojistitelCiselnikStatu) : 0;
}
