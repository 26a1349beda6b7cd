// Opening, closing, resetting and deleting the open employee, and reading its current month.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/engine/CBoMzdyStrojNacteni.h"

#include <QScopeGuard>
#include <QtGlobal>
#include <algorithm>
#include <exception>

namespace {

// Releases the employee lock when this run holds it.
void otevreniUvolnitZamek(const CBoMesicKontext* kontext)
{
    if (kontext && kontext->GetCasovyStav().HasSemafor(CBoCasovyStav::kSemaforPracovnik))
        kontext->GetCasovyStav().ReleaseSemafor(CBoCasovyStav::kSemaforPracovnik);
}

} // namespace

int CBoMzdyStroj::OpenPracovnik(qint32 pracovnik, bool jenProCteni)
{
    return otevritPracovnika(pracovnik, jenProCteni, false);
}

int CBoMzdyStroj::OpenPracovnikUrednika(qint32 pracovnik)
{
    return otevritPracovnika(pracovnik, false, true);
}

int CBoMzdyStroj::otevritPracovnika(qint32 pracovnik, bool jenProCteni, bool urednik)
{
    const bool zuzene = jenProCteni && m_zuzeneCteni;
    // Narrowed, the past months hold less still.
    const bool jenPolozkyMesicu = jenProCteni && !zuzene && m_jenPolozkyMesicuCteni;
    if (m_otevren && pracovnik == m_pracovnikId && jenProCteni == m_jenProCteni &&
        m_zuzeneOtevreni == zuzene && m_jenPolozkyMesicu == jenPolozkyMesicu)
        return 0;
    if (m_otevren || m_pracovnikId != 0)
        ClosePracovnik(0);

    CBoCasovyStav& stav = GetKontext().GetCasovyStav();
    CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = GetKontext().GetFirmaId();
    if (jenProCteni) {
        m_jenProCteni = true;
    } else {
        qint32 drzeni = 0;
        if (stav.AcquireSemafor(CBoCasovyStav::kSemaforPracovnik, pracovnik, drzeni) != 0 ||
            drzeni != 1) {
            m_odmitnutyPracovnik = pracovnik;
            return kChybaZamceno;
        }
    }

    auto vycistit = [this] {
        ClearData(0);
        ClearCache();
        m_otevren = false;
        m_pracovnikId = 0;
        m_jenProCteni = false;
        m_zuzeneOtevreni = false;
        m_jenPolozkyMesicu = false;
        otevreniUvolnitZamek(FindKontext());
        ukoncitPosun();
        return kChybaObdobi;
    };

    m_pracovnikId = pracovnik;
    m_zuzeneOtevreni = zuzene;
    m_jenPolozkyMesicu = jenPolozkyMesicu;
    CBoMzdyStrojNacteni nacteni(*this);
    // Narrowed, only what the open checks and the sources that asked for it read (the names,
    // the relations' dates).
    if (m_zuzeneOtevreni)
        data.LoadPracZuzene(firma, pracovnik, nacteni);
    else
        data.LoadPrac(firma, pracovnik, nacteni);
    m_pracovnik.ppracovnik_id = pracovnik;
    m_mesic.SetObdobi(m_pracovnik.pocitane_obdobi);
    m_mesicRef.SetObdobi(m_pracovnik.pocitane_obdobi);
    // Between the two closings a group-1 employee's month has moved on with the first closing.
    // The clerk opening him for work works in that month: the firm is there while he is open.
    // Runs, reports and loops open him in the firm's month and are refused below.
    if (urednik && !m_posun && !IsKontextUlohy() && stav.IsMeziUzaverkamiFlag() &&
        !stav.IsDalsiMesic() && IsDalsiObdobi(m_mesic))
        m_posun.emplace(stav, &stav == m_vlastnik);
    // Read after the shift: the month context follows the current period.
    const CBoMesicKontext& kontext = GetKontext();
    if (!m_pracovnik.pocitane_obdobi.IsEqual(kontext.GetAktualniObdobi()))
        return vycistit();

    if (m_zuzeneOtevreni)
        data.LoadPomeryZuzene(firma, pracovnik, nacteni);
    else
        data.LoadPomery(firma, pracovnik, nacteni);
    // In a selected past period at least one relation must have begun.
    if (kontext.IsMinuleObdobi() &&
        std::none_of(m_pomery.begin(), m_pomery.end(), [&](const CAoPracPomerS& p) {
            return p.GetStavObdobi(kontext.GetMinuleObdobi()) != -2;
        }))
        return vycistit();
    if (m_zuzeneOtevreni) {
        m_otevren = true;
        data.LoadPrijmySSPZuzene(firma, pracovnik, nacteni);
    } else if (m_jenPolozkyMesicu) {
        // Read for its items alone, the employee holds besides his master record and his
        // relation records only what those sources read of him too: his yearly tax records
        // and his addresses.
        m_otevren = true;
        data.LoadPrijmy(firma, pracovnik, nacteni);
        data.LoadAdresyPrac(firma, pracovnik, nacteni);
    } else {
        data.LoadOsdata(firma, pracovnik, m_person);
        m_otevren = true;
        data.LoadPracNeprit(firma, pracovnik, nacteni);
        data.LoadHlaseniZP(firma, pracovnik, nacteni);
        data.LoadPomerMes(firma, pracovnik, nacteni);
        data.LoadPomerSum(firma, pracovnik, nacteni);
        data.LoadPomerDov(firma, pracovnik, nacteni);
        data.LoadPomerOzp(firma, pracovnik, nacteni);
        data.LoadPomerPraxe(firma, pracovnik, nacteni);
        data.LoadPomerDovRok(firma, pracovnik, nacteni);
        data.LoadPojistitel(firma, pracovnik, nacteni);
        data.LoadRodina(firma, pracovnik, nacteni);
        data.LoadPrijmy(firma, pracovnik, nacteni);
        data.LoadPrijmyMes(firma, pracovnik, nacteni);
        data.LoadProhlaseni(firma, pracovnik, nacteni);
        data.LoadPrijmySSP(firma, pracovnik, nacteni);
        data.LoadAdresyPrac(firma, pracovnik, nacteni);
        data.LoadBankSpojPrac(firma, pracovnik, nacteni);
    }

    LoadMes(m_mesic);
    // The reference copies serve a save alone, which an open for reading never makes; a
    // narrowed open or one for the items alone, for reading only, keeps none.
    if (!m_zuzeneOtevreni && !m_jenPolozkyMesicu)
        CopyReference();

    if (kontext.IsMinuleObdobi()) {
        if (m_pracovnik.logicky_neuplny != 0)
            return vycistit();
        // Opened while a past period is selected: its months are set up at once.
        SetMinuleObdobi(kontext.GetMinuleObdobi(), true, 0);
    }
    return 0;
}

bool CBoMzdyStroj::LoadMes(CBoPracMes& mesic)
{
    const CBoMesicKontext* kontext = FindKontext();
    if (!kontext || !mesic.GetObdobi().IsEqual(GetKontext().GetAktualniObdobi()) ||
        mesic.GetObdobi().IsBefore(kontext->GetObdobiDatZacatek()))
        return false;
    LoadMesData(mesic, GetObdobiKod(mesic.GetObdobi()));
    // Read narrowed or for its items alone, the month holds its employee items (and taxes)
    // alone: nothing to prepare or link, as for the past months read so.
    if (m_zuzeneOtevreni || m_jenPolozkyMesicu)
        return true;
    PripravPomeryMes(mesic, false);
    NastavPredchozi(mesic, true, 0);
    // The month's participation lists of its year, as its relations decide them.
    CBoPomerMesRozhodnutiPomeru rozhodnuti;
    mesic.PrepareUcastSeznamy(0, rozhodnuti);
    return true;
}

void CBoMzdyStroj::LoadMesData(CBoPracMes& mesic, quint16 kod)
{
    CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
    const qint32 firma = GetKontext().GetFirmaId();
    // The relation months take the month's rows of their relations.
    if (mesic.m_pomery.empty())
        CreatePomerMesice(mesic);
    CBoMzdyStrojNacteni nacteni(*this, &mesic);
    data.LoadDan(firma, m_pracovnikId, kod, nacteni);
    // The employee items (the department among them) are the month's rows of DAN.
    if (m_zuzeneOtevreni)
        return;
    // Read for their items alone, the months (the current one too) go without the rows of
    // their relations and deductions: their sources read the taxes and the employee items,
    // and the relation records, which the open has read already.
    if (!m_jenPolozkyMesicu) {
        data.LoadSrazka(firma, m_pracovnikId, kod, nacteni);
        data.LoadMzda(firma, m_pracovnikId, kod, nacteni);
        data.LoadNeprit(firma, m_pracovnikId, kod, nacteni);
        data.LoadUvazek(firma, m_pracovnikId, kod, nacteni);
    }
    // Read for their items alone, the past months go without their user indicators, which
    // are not items: the current month has its own.
    if (!m_jenPolozkyMesicu || !mesic.GetObdobi().IsBefore(GetKontext().GetAktualniObdobi()))
        LoadUUMesic(kod);
}

void CBoMzdyStroj::CreatePomerMesice(CBoPracMes& mesic)
{
    for (CAoPracPomerS& pomer : m_pomery)
        mesic.AddPomerMes(&pomer);
}

void CBoMzdyStroj::ClosePracovnik(int davka)
{
    if (!m_jenProCteni)
        SavePracovnik(davka, false);
    ResetPracovnik();
}

qint32 CBoMzdyStroj::UlozitAZavrit()
{
    m_zavritPoUlozeni = true;
    const auto konec = qScopeGuard([this] { m_zavritPoUlozeni = false; });
    if (!SavePracovnik())
        return 0;
    const qint32 id = m_pracovnikId;
    ResetPracovnik();
    return id;
}

void CBoMzdyStroj::ResetPracovnik()
{
    if (m_pracovnikId != 0)
        otevreniUvolnitZamek(FindKontext());
    m_varovani.clear();
    m_varovani2.clear();
    // A noted recomputation goes with the employee's data it would have computed.
    m_odlozenyMesic = nullptr;
    ClearData(0);
    ClearCache();
    m_otevren = false;
    m_pracovnikId = 0;
    m_stav = kStavHotovo;
    m_krokPomer = 0;
    m_jenProCteni = false;
    m_zuzeneOtevreni = false;
    m_jenPolozkyMesicu = false;
    // An employee dropped unsaved (a broken-off new one) leaves the firm in its month as well.
    ukoncitPosun();
    m_posunPovolen = false;
}

CBoMzdyStroj::PosunObdobi::PosunObdobi(CBoCasovyStav& stav, bool vlastni)
    : m_stav(&stav), m_vlastni(vlastni)
{
    m_stav->PosunoutNaDalsiMesic();
}

CBoMzdyStroj::PosunObdobi::~PosunObdobi()
{
    // The program's period state, which an engine of its own works on, may be gone already
    // when the engine is destroyed; the period state that owns the engine destroys it first.
    if (!m_vlastni && CBoCasovyStav::ProgramovyStav() != m_stav)
        return;
    try {
        m_stav->VratitZDalsihoMesice();
    } catch (const std::exception& chyba) {
        // The period is back already; only leaving a past period selected could fail, and that
        // the clerk leaves as always. A destructor may not throw, so the failure is only logged.
        qWarning("The month moved ahead is back, but its past period stays selected: %s",
                 chyba.what());
    } catch (...) {
        qWarning("The month moved ahead is back, but its past period stays selected");
    }
}

void CBoMzdyStroj::ukoncitPosun()
{
    if (!m_posun)
        return;
    m_posun.reset();
    if (const CBoMesicKontext* kontext = FindKontext()) {
        m_mesic.SetObdobi(kontext->GetAktualniObdobi());
        m_mesicRef.SetObdobi(kontext->GetAktualniObdobi());
    }
}

void CBoMzdyStroj::NovyPracovnikUrednika()
{
    NovyPracovnik();
    m_posunPovolen = true;
}

void CBoMzdyStroj::NovyPracovnik()
{
    if (m_otevren || m_pracovnikId != 0)
        ClosePracovnik(0);
    ClearData(0);
    ClearCache();
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext) {
        m_mesic.SetObdobi(GetKontext().GetAktualniObdobi());
        m_mesicRef.SetObdobi(GetKontext().GetAktualniObdobi());
        m_pracovnik.pocitane_obdobi = GetKontext().GetAktualniObdobi();
    }
    m_pracovnikId = -1;
    m_otevren = true;
    m_jenProCteni = false;
    m_zuzeneOtevreni = false;
    m_jenPolozkyMesicu = false;
    m_posunPovolen = false;
    m_stav = 1;
    m_krokPomer = 0;
}

int CBoMzdyStroj::CanDeletePracovnik()
{
    const CBoMesicKontext* kontext = FindKontext();
    if (kontext && kontext->IsMinuleObdobi())
        return kChybaMinulost;
    for (const CAoPracPomerS& pomer : m_pomery) {
        if (const qint32 vysledek = CheckZruseniPomeru(pomer, true); vysledek >= 15000)
            return vysledek;
    }
    m_varovani.push_back(kDotazZrusit);
    return int(m_varovani.size());
}

int CBoMzdyStroj::DeletePracovnik()
{
    const int kontrola = CanDeletePracovnik();
    m_varovani.clear();
    if (kontrola >= 15000)
        return kontrola;
    if (m_pracovnikId > 0) {
        CDaoZulpasDataPrihlaseni& data = *GetKontext().GetData<CDaoZulpasDataPrihlaseni>();
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.DeletePrac(GetKontext().GetFirmaId(), m_pracovnikId);
        scope.Commit();
    }
    ResetPracovnik();
    return 0;
}
