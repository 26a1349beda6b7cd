/*
 * Shows one employment relation of the open employee and removes it through the engine. LoadPomer
 * keeps a pointer to the relation inside the engine, and Validate and Save work on that pointer,
 * so a load has to come first. Both refuse with kChybaBezPomeru when the pointer or the engine is
 * missing. The period taken at construction decides which activity code and which list of
 * activities are shown.
 */
#include "forms/CBoKZppomWiz.h"

#include "common/CAoPracPomerS.h"
#include "common/DruhPomeru.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"

namespace {

// The OSSZ activity kinds in the order the list offers them: up to 2008 the codes 0 to 9,
// the agreement to complete a job (40), then 10 to 22; from 2009 the codes 1 to 24, then 40.
constexpr quint8 kDohodaProvedeni = 40;

void naplnitDruhyCinnosti(CItemSink& sink, const CAoObdobi& obdobi)
{
    const auto pridat = [&](quint8 kod, const QString& text) {
        AddComboItemTextLong(&sink, text, kod);
    };
    // The same code has a different text on each side of 2009: code 5 goes through
    // FormatDruhCinnostiText from 2009 and through FormatDruhText before.
    if (IsObdobiOd2009(obdobi)) {
        for (quint8 kod = 1; kod <= 24; ++kod)
            pridat(kod, FormatDruhCinnostiText(kod));
        pridat(kDohodaProvedeni, FormatDruhCinnostiText(kDohodaProvedeni));
        return;
    }
    for (quint8 kod = 0; kod <= 9; ++kod)
        pridat(kod, FormatDruhText(kod));
    pridat(kDohodaProvedeni, FormatDruhText(kDohodaProvedeni));
    for (quint8 kod = 10; kod <= 22; ++kod)
        pridat(kod, FormatDruhText(kod));
}

CAoObdobi obdobiVUziti(const CBoFormKontext& kontext)
{
    const CBoCasovyStav* stav = kontext.GetCasovyStav();
    return stav ? stav->GetObdobiVUziti() : CAoObdobi();
}

} // namespace

// The period is read once, after the base class has set up the context, and SetDefaults leaves it
// unchanged.
CBoKZppomWiz::CBoKZppomWiz(void*, qint32 id, const CAoParamDDX& param)
    : CBoKZruseniWiz(id, param), m_obdobi(obdobiVUziti(GetKontext()))
{
    CBoKZppomWiz::SetDefaults();
}

void CBoKZppomWiz::SetDefaults()
{
    CBoKZruseniWiz::SetDefaults();
    m_cisloPP = 0;
    // Without the pointer Validate and Save refuse until a relation is loaded again.
    m_pPomer = nullptr;
    m_popis.clear();
    m_zacatek = InitDatumNull();
    m_konec = InitDatumNull();
    m_druhCinnosti = 0;
    m_duvodKonce = kDuvodNezadan;
}

void CBoKZppomWiz::LoadPomer(CBoMzdyStroj& stroj, quint16 cislo)
{
    LoadZaklad(stroj);
    // The requested number is kept even when the employee has no such relation.
    m_cisloPP = cislo;
    CAoPracPomerS* pomer = stroj.GetPomer(cislo);
    if (!pomer)
        return;
    m_pPomer = pomer;
    // The same check as in Validate, here only turned into text; Poznamka clears the engine's
    // questions afterwards.
    m_poznamka = Poznamka(stroj, stroj.CheckZruseniPomeru(*pomer, false));
    m_cisloPP = pomer->cislo_pp;
    m_popis = pomer->pompopis;
    m_zacatek = pomer->praczac;
    m_konec = pomer->prackon;
    // The code is read for the same period whose year selects the list in SetupControl, so the two
    // fit together.
    m_druhCinnosti = pomer->GetDruhKod(m_obdobi);
    m_duvodKonce = pomer->konec_kod;
}

int CBoKZppomWiz::Validate(int)
{
    CBoMzdyStroj* stroj = GetStroj();
    // Read-only is tested first and gives 0 even without a relation.
    if (IsReadOnly())
        return 0;
    // Neither the check nor the removal can run without the relation.
    if (!stroj || !m_pPomer)
        return kChybaBezPomeru;
    return PrevzitKontrolu(*stroj, stroj->CheckZruseniPomeru(*m_pPomer, false));
}

int CBoKZppomWiz::Save(int)
{
    CBoMzdyStroj* stroj = GetStroj();
    if (IsReadOnly())
        return 0;
    if (!stroj || !m_pPomer)
        return kChybaBezPomeru;
    const qint32 vysledek = stroj->DeletePomer(m_pPomer, true, false, true);
    // After a removal the pointer must not be used again, so a second Save ends in
    // kChybaBezPomeru. After a refusal it stays, and the removal can be tried again.
    if (vysledek == 0)
        m_pPomer = nullptr;
    return vysledek;
}

int CBoKZppomWiz::SetupControl(IKontrolaOkno* okno, int controlId, int typ)
{
    if (controlId != kIdDuvodKonce && controlId != kIdDruhCinnosti)
        return CBoKZruseniWiz::SetupControl(okno, controlId, typ);
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    if (!prvek->m_polozky.isEmpty())
        return 1;
    KontrolaPrvekSink sink(*prvek);
    if (controlId == kIdDruhCinnosti) {
        // The list of the year of the period in use.
        naplnitDruhyCinnosti(sink, CAoObdobi(1, m_obdobi.rok));
        return 1;
    }
    const CBoFormKontext& k = GetKontext();
    // List 6 is the one kDuvodNezadan refers to: 6 * 256 + 0 = 1536. Without the data object the
    // list stays empty and the result is still 1.
    if (CDaoZulpasDataPracovnik* data = k.GetData<CDaoZulpasDataPracovnik>())
        data->FillComboUzivCiselnik(&sink, k.GetFirmaId(), 6);
    return 1;
}
