/*
 * Runs the page's check, save and reset on the settlement data handed in and fills its cost-object
 * lists when the window sets up its controls. The constructor already resets that data, which must
 * outlive the controller.
 */
#include "forms/CBoKZuctRok2Wiz.h"

#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKZuctRokData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"

namespace {

constexpr int kZuctRokTextNezadano = 6528;

} // namespace

CBoKZuctRok2Wiz::CBoKZuctRok2Wiz(CAoKZuctRokData* data, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param), m_pData(data)
{
    CBoKZuctRok2Wiz::SetDefaults();
}

int CBoKZuctRok2Wiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    return m_pData->Validate(this, 1);
}

int CBoKZuctRok2Wiz::Save(int)
{
    if (IsReadOnly() || m_pData->m_neulozeno == 0)
        return 0;
    // Dropped before the write, so whichever page saves first does it for the others, and a failed
    // write is not tried again while the flag stays 0.
    m_pData->m_neulozeno = 0;
    return m_pData->Save(this);
}

void CBoKZuctRok2Wiz::SetDefaults()
{
    m_pData->Reset();
}

int CBoKZuctRok2Wiz::ClearResults()
{
    return m_pData->Clear();
}

int CBoKZuctRok2Wiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    if (controlId == kIdZnamenko)
        return 1;
    // The switch picks only the filling function and the number to preselect; the lookup and the
    // filling below are common to the four lists.
    KontrolaPrvekSink::NaplnitKategorii naplnit = nullptr;
    qint32 vybrany = 0;
    switch (controlId) {
    case kIdZdroj:
        naplnit = &CDaoZulpasDataPracovnik::FillComboZdroj;
        vybrany = m_pData->cislo_zdroj;
        break;
    case kIdStred:
        naplnit = &CDaoZulpasDataPracovnik::FillComboStred;
        vybrany = m_pData->cislo_stred;
        break;
    case kIdCinnost:
        naplnit = &CDaoZulpasDataPracovnik::FillComboCinnost;
        vybrany = m_pData->cislo_cinnost;
        break;
    case kIdZakazka:
        naplnit = &CDaoZulpasDataPracovnik::FillComboZakazka;
        vybrany = m_pData->cislo_zakazka;
        break;
    // Other controls leave here, so below this point a filling function is set.
    default:
        return 0;
    }
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that has its items already is left as it is.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    sink.AddKategorie(GetKontext(), kZuctRokTextNezadano, naplnit, vybrany);
    return 1;
}
