/*
 * Edits one period of previous practice and writes it into an employment relation of the employee
 * open in the payroll engine. InitNew or InitFromRecord fills the fields and ends in AfterLoad,
 * which derives the credited length from the dates and the reduction. Validate and the date
 * callback put the period through the same engine check, and Save recomputes the length before
 * storing. The period number m_cislo steers this: 0 stands for a period not stored yet, which Save
 * adds, while another value lets Save update the stored one.
 */
#include "forms/CBoKPraxeWiz.h"

#include "common/CAoPerson.h"
#include "common/CAoPracPomerS.h"
#include "common/CItemSink.h"
#include "common/Datum.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/engine/PraxeOpravy.h"

namespace {

constexpr quint8 kPraxeDruhVzdelani = 14;
constexpr quint8 kPraxeDruhKraceni = 22;
constexpr int kPraxeDnuRoku = 365;

CBoMzdyStroj* praxeStroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

// Null when there is no time state or the relation number is 0. A relation found here implies an
// engine, so Validate and Save may dereference praxeStroj once this has succeeded.
CAoPracPomerS* praxePomer(const CBoFormKontext& kontext, quint16 cisloPp)
{
    CBoMzdyStroj* stroj = praxeStroj(kontext);
    return stroj && cisloPp != 0 ? stroj->GetPomer(cisloPp) : nullptr;
}

} // namespace

CBoKPraxeWiz::CBoKPraxeWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKPraxeWiz::SetDefaults();
}

// m_cisloPp is left alone, so both Init methods set it themselves after this call.
void CBoKPraxeWiz::SetDefaults()
{
    m_bEditovatelny = 1;
    m_zamestnavatel.clear();
    m_pozice.clear();
    m_kzam.clear();
    m_od = InitDatumNull();
    m_do = InitDatumNull();
    m_vzdelani = kVzdelaniVychozi;
    m_kraceni = kKraceniVychozi;
    m_dny = m_roky = m_zbytekDnu = 0;
    m_cislo = 0;
}

void CBoKPraxeWiz::InitNew(quint16 cisloPp, bool predvyplnit)
{
    SetDefaults();
    m_cisloPp = cisloPp;
    CBoMzdyStroj* stroj = praxeStroj(GetKontext());
    // An employee without an entered education keeps the default set above.
    if (stroj && stroj->m_person.osd_vzdel_kod != CAoPerson::kVzdelaniNezadano)
        m_vzdelani = stroj->m_person.osd_vzdel_kod;
    if (predvyplnit) {
        if (const CBoCasovyStav* stav = GetKontext().GetCasovyStav())
            m_zamestnavatel = stav->GetFirmaNazev();
        if (const CAoPracPomerS* pomer = praxePomer(GetKontext(), cisloPp)) {
            m_pozice = pomer->GetFunkce();
            m_od = pomer->GetPraczac();
        }
    }
    // The end date is still null here, so the length comes out as 0 until both dates are there and
    // AfterLoad runs again.
    AfterLoad();
}

void CBoKPraxeWiz::InitFromRecord(quint16 cisloPp, const CAoPomerPraxS& zaznam, bool editovatelny)
{
    SetDefaults();
    m_cisloPp = cisloPp;
    m_cislo = zaznam.cislo;
    m_bEditovatelny = editovatelny ? 1 : 0;
    m_zamestnavatel = zaznam.zamestnavatel;
    m_pozice = zaznam.pozice;
    m_kzam = zaznam.kzam;
    m_od = zaznam.praxe_zac;
    m_do = zaznam.praxe_kon;
    m_vzdelani = quint16(zaznam.vzdel_kod);
    m_kraceni = quint16(zaznam.kraceni_kod);
    AfterLoad();
}

void CBoKPraxeWiz::AfterLoad()
{
    m_dny = 0;
    // With either date null or invalid the length stays 0, and so do the years and days below.
    const bool obdobi =
        m_od.GetStatus() == COleDateTime::valid && m_do.GetStatus() == COleDateTime::valid;
    if (CBoCasovyStav* stav = GetKontext().GetCasovyStav(); stav && obdobi) {
        CAoPomerPraxS praxe;
        m_dny =
            praxe.ComputeDelkaDny(stav->GetAktualni(), nullptr, &m_od, &m_do, qint16(m_kraceni));
    }
    // For example, 800 credited days give 2 years and 70 days.
    m_roky = quint16(m_dny / kPraxeDnuRoku);
    m_zbytekDnu = quint16(m_dny % kPraxeDnuRoku);
}

int CBoKPraxeWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    const CAoPracPomerS* pomer = praxePomer(GetKontext(), m_cisloPp);
    if (!pomer)
        return kPomerNenalezen;
    // A stored period is checked against the relation's other periods, not against itself.
    return CheckPraxe(*praxeStroj(GetKontext()), pomer, m_cislo != 0 ? &m_cislo : nullptr, &m_od,
                      &m_do);
}

int CBoKPraxeWiz::Save(int)
{
    if (IsReadOnly() || IsDeleteMode())
        return 0;
    CAoPracPomerS* pomer = praxePomer(GetKontext(), m_cisloPp);
    if (!pomer)
        return kPomerNenalezen;
    // The dates or the reduction may have changed since the last load, and m_dny goes into the
    // record below.
    AfterLoad();
    CBoMzdyStroj& stroj = *praxeStroj(GetKontext());
    // The month counts the practice, so it is computed again with the period.
    if (CAoPomerPraxS* ulozena = m_cislo != 0 ? pomer->FindPraxe(m_cislo) : nullptr) {
        // This controller has no field for kratit_vzdel, so the stored value is carried over;
        // otherwise the update would lose it.
        const CAoPomerPraxS udaje(m_cislo, m_zamestnavatel, m_pozice, m_kzam, m_od, m_do,
                                  qint16(m_vzdelani), qint16(m_kraceni), m_dny,
                                  ulozena->kratit_vzdel);
        return UpdatePraxe(stroj, m_cisloPp, *ulozena, udaje, nullptr, true, false);
    }
    // Reached for a new period, and also when the relation holds no period numbered m_cislo.
    const CAoPomerPraxS udaje(0, m_zamestnavatel, m_pozice, m_kzam, m_od, m_do, qint16(m_vzdelani),
                              qint16(m_kraceni), m_dny, 0);
    const int vysledek = AddPraxe(stroj, true, m_cisloPp, udaje, nullptr, true, false);
    // The number is read back from the last period of the list, so that a second Save updates this
    // period instead of adding another.
    if (vysledek == 0 && !pomer->praxe.empty())
        m_cislo = pomer->praxe.back().cislo;
    return vysledek;
}

int CBoKPraxeWiz::OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) == 0 || IsReadOnly())
        return 0;
    // While the second date is not typed yet there is nothing to compare.
    const CBoMzdyStroj* stroj = praxeStroj(GetKontext());
    // A null date ends the check here; a date that is typed but invalid goes on to CheckPraxe.
    if (!stroj || m_od.GetStatus() == COleDateTime::null || m_do.GetStatus() == COleDateTime::null)
        return 0;
    return CheckPraxe(*stroj, praxePomer(GetKontext(), m_cisloPp),
                      m_cislo != 0 ? &m_cislo : nullptr, &m_od, &m_do);
}

int CBoKPraxeWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno) || (controlId != kIdVzdelani && controlId != kIdKraceni))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // A filled list is left as it is, so a repeated setup does not append the items again.
    if (!prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    if (CDaoZulpasDataFirma* data = GetKontext().GetData<CDaoZulpasDataFirma>();
        data && GetKontext().GetCasovyStav())
        data->FillComboUzivCiselnik(&sink, GetKontext().GetFirmaId(),
                                    controlId == kIdVzdelani ? kPraxeDruhVzdelani
                                                             : kPraxeDruhKraceni);
    return 1;
}
