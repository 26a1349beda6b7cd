/*
 * Shows the employee's health insurer for the processed month and writes corrections back to the
 * payroll engine. LoadPracovnik reads the insurer and the registration flags from the engine's
 * month, has NacistPojistovnu fetch the address and account, and then picks a registration state
 * whose date comes from one of the two relation searches. Save sends the edited fields back
 * through SetZdravPoj. The engine given at load is remembered; without it, Save and the change
 * queries take the one of the form context. The zdravpoj helpers and the start search also serve
 * the controller of the recorded change.
 */
#include "forms/CBoKZdravpoj1Wiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/StringTable.h"

namespace zdravpoj {

CBoMzdyStroj* Stroj(const CBoFormKontext& kontext)
{
    CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? &stav->GetMzdyStrojRef() : nullptr;
}

CAoObdobi Obdobi(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetObdobi() : CAoObdobi();
}

Zmena GetZmena(CBoMzdyStroj* stroj)
{
    Zmena zmena;
    // Without an engine or a month the result keeps its initial values, so callers can read
    // insurer 0 and tentoMesic false as no change.
    const CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (!mesic)
        return zmena;
    // The marks of the change are not needed here; the relations' state only shapes them.
    bool konec = false;
    bool zacatek = false;
    mesic->GetZdrPojStav2(-2, zmena.pojistovna, zmena.cislo, zmena.cizinec, konec, zacatek,
                          zmena.tentoMesic);
    return zmena;
}

} // namespace zdravpoj

namespace {

COleDateTime prvniDen(const CAoObdobi& obdobi)
{
    return InitDatum(obdobi.rok, obdobi.mesic, 1);
}

COleDateTime posledniDen(const CAoObdobi& obdobi)
{
    // The year is needed for February: 2/2024 gives the 29th, 2/2023 the 28th.
    return InitDatum(obdobi.rok, obdobi.mesic, quint16(GetPocetDnu(obdobi.mesic, obdobi.rok)));
}

bool datumPrazdne(const COleDateTime& datum)
{
    return datum.GetStatus() != COleDateTime::valid;
}

} // namespace

CBoKZdravpoj1Wiz::CBoKZdravpoj1Wiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_adresaWiz(m_adresa, nullptr, param),
      m_organizaceWiz(m_organizace, nullptr, param), m_datumRegistrace(InitDatumNull())
{
    // The nested controllers take their form context from this object, so they are linked before
    // anything is loaded through them.
    m_adresaWiz.SetKontextZdroj(this);
    m_organizaceWiz.SetKontextZdroj(this);
    CBoKZdravpoj1Wiz::SetDefaults();
    m_adresaWiz.SetControlIds(0, 0, 0);
}

// Leaves m_stroj alone, so the engine of the last load stays in use after ClearResults.
void CBoKZdravpoj1Wiz::SetDefaults()
{
    m_adresaWiz.SetDefaults();
    m_organizaceWiz.SetDefaults();
    m_adresaText.clear();
    m_cisloPojistence.clear();
    m_bankaText.clear();
    m_popisek.clear();
    m_pojistovna = 0;
    m_cizinec = false;
    m_odhlaseni = false;
    m_prihlaseni = false;
    m_druhPojistence = 0;
    m_registrace = kBez;
    m_datumRegistrace = InitDatumNull();
}

void CBoKZdravpoj1Wiz::NacistPojistovnu(qint32 org)
{
    // Both texts are formatted from what m_adresaWiz holds, so the address has to be loaded before
    // them.
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    m_adresaText = m_adresaWiz.FormatAdresa(false);
    m_bankaText = m_adresaWiz.FormatUcet();
}

void CBoKZdravpoj1Wiz::LoadPracovnik(CBoMzdyStroj* stroj)
{
    // Stored before the month is checked and before IsZmenaVMesici runs, which prefers this engine
    // to that of the context. Without a month the page fields stay as they were.
    m_stroj = stroj;
    const CBoPracMes* mesic = stroj ? stroj->GetPracMes() : nullptr;
    if (!mesic)
        return;
    const qint8 stavPomeru = qint8(stroj->GetStavPomeruObdobi(mesic->GetObdobi()));
    mesic->GetZdrPojStav1(stavPomeru, m_pojistovna, m_cisloPojistence, m_cizinec, m_odhlaseni,
                          m_prihlaseni);
    const bool zmena = IsZmenaVMesici();
    NacistPojistovnu(m_pojistovna);
    m_druhPojistence = m_cizinec ? 1 : 0;

    m_datumRegistrace = InitDatumNull();
    m_popisek = platform::tr(kTextTentoMesic);
    CAoObdobi obdobi = zdravpoj::Obdobi(GetKontext());
    // A change valid this month outranks the deregistration flag, and both outrank registration.
    if (m_odhlaseni || zmena) {
        if (zmena) {
            m_registrace = kOdhlasen;
            // With a change the insurer shown is the one being left, so the end is sought a month
            // earlier: for March 2023 the search covers February, and 28 February is used if it
            // fails.
            obdobi.Prev();
            m_popisek = platform::tr(kTextMinulyMesic);
        } else {
            m_registrace = kOdhlasit;
        }
        if (!FindDatumUkonceni(stroj->m_pomery, m_datumRegistrace, obdobi))
            m_datumRegistrace = posledniDen(obdobi);
    } else if (m_prihlaseni) {
        m_registrace = kPrihlasen;
        // No usable start, for instance when a relation covers the whole month, puts the
        // registration on the first day.
        if (!FindDatumNastupu(stroj->m_pomery, m_datumRegistrace, obdobi))
            m_datumRegistrace = prvniDen(obdobi);
    } else {
        m_registrace = kBez;
    }
}

// By GetStavObdobi, 0 covers the whole month, 1 begins in it and goes on, 2 ends in it and 3 does
// both. One relation in state 0 or 1 discards any end already found, wherever it stands in the
// list; ends on the 10th and 20th give the 20th. A valid date passed in would join the comparison,
// so callers clear it first.
bool CBoKZdravpoj1Wiz::FindDatumUkonceni(const std::list<CAoPracPomerS>& pomery,
                                         COleDateTime& datum, const CAoObdobi& obdobi)
{
    for (const CAoPracPomerS& pomer : pomery) {
        const qint8 stav = pomer.GetStavObdobi(obdobi);
        if (stav == 0 || stav == 1) {
            datum = InitDatumNull();
            return false;
        }
        if ((stav == 2 || stav == 3) &&
            (datumPrazdne(datum) || IsDatumLessDo(datum, pomer.prackon)))
            datum = pomer.prackon;
    }
    return !datumPrazdne(datum);
}

// Mirrors the search for the end, but state 1 now supplies a date and only state 0 makes it fail.
// Starts on the 15th and the 5th give the 5th; an empty list returns false.
bool CBoKZdravpoj1Wiz::FindDatumNastupu(const std::list<CAoPracPomerS>& pomery, COleDateTime& datum,
                                        const CAoObdobi& obdobi)
{
    for (const CAoPracPomerS& pomer : pomery) {
        const qint8 stav = pomer.GetStavObdobi(obdobi);
        if (stav == 0) {
            datum = InitDatumNull();
            return false;
        }
        if ((stav == 1 || stav == 3) &&
            (datumPrazdne(datum) || IsDatumGreaterDo(datum, pomer.praczac)))
            datum = pomer.praczac;
    }
    return !datumPrazdne(datum);
}

void CBoKZdravpoj1Wiz::SetPojistovna(qint32 org)
{
    m_pojistovna = org;
    NacistPojistovnu(org);
}

bool CBoKZdravpoj1Wiz::IsZmenaVMesici() const
{
    return zdravpoj::GetZmena(m_stroj ? m_stroj : zdravpoj::Stroj(GetKontext())).tentoMesic;
}

bool CBoKZdravpoj1Wiz::IsNovaPojistovnaVMesici() const
{
    const zdravpoj::Zmena zmena =
        zdravpoj::GetZmena(m_stroj ? m_stroj : zdravpoj::Stroj(GetKontext()));
    return zmena.tentoMesic && zmena.pojistovna != 0;
}

int CBoKZdravpoj1Wiz::Save(int mode)
{
    if (IsReadOnly())
        return 0;
    CBoMzdyStroj* stroj = m_stroj ? m_stroj : zdravpoj::Stroj(GetKontext());
    if (!stroj)
        return 0;
    // The kind chosen on the page, not the loaded m_cizinec, decides the third argument. A number
    // longer than kMaxCislo is cut, so 12 characters lose their last two.
    stroj->SetZdravPoj(m_pojistovna, m_cisloPojistence.left(kMaxCislo), m_druhPojistence == 1,
                       mode != 0);
    return 0;
}

int CBoKZdravpoj1Wiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    CBoKZdravpoj1Wiz::SetDefaults();
    return 0;
}

int CBoKZdravpoj1Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if ((controlId != kIdDruhPojistence && controlId != kIdRegistrace) || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has items is left alone, so repeated calls add no duplicates; 1 is
    // returned only when the list was filled here.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    if (controlId == kIdDruhPojistence) {
        sink.AddText(6521, 0);
        sink.AddText(6522, 1);
    } else {
        sink.AddText(6898, kBez);
        sink.AddText(6899, kOdhlasen);
        sink.AddText(6900, kPrihlasen);
        sink.AddText(6901, kOdhlasit);
    }
    return 1;
}
