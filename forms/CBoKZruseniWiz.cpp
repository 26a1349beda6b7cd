/*
 * Reads the employee's data shared by the removal forms and translates the engine's removal check
 * for them. The check result n has two meanings: above kMaxOtazek it is the code of a refusal,
 * otherwise the number of questions the engine holds. Poznamka turns it into text for display,
 * PrevzitKontrolu into results for confirming, and both empty the engine's list of questions.
 */
#include "forms/CBoKZruseniWiz.h"

#include "common/CAoPracovnik.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/StringTable.h"

#include <QStringList>
#include <vector>

CBoKZruseniWiz::CBoKZruseniWiz(qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKZruseniWiz::SetDefaults();
}

void CBoKZruseniWiz::SetDefaults()
{
    m_utvar = 0;
    m_titulPred.clear();
    m_titulZa.clear();
    m_jmeno.clear();
    m_prijmeni.clear();
    m_rodneCislo.clear();
    m_nemaRodCis = 0;
    m_pracovnikId = 0;
    m_poznamka.clear();
}

int CBoKZruseniWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKZruseniWiz::LoadZaklad(CBoMzdyStroj& stroj)
{
    // Only the address is kept, so the engine has to live as long as this controller uses it.
    m_pStroj = &stroj;
    // Without an open month m_utvar keeps the value it had.
    if (CBoPracMes* mesic = stroj.GetPracMes())
        m_utvar = mesic->GetUtvar();
    const CAoPracovnik& p = stroj.m_pracovnik;
    m_titulPred = p.titul_pred;
    m_titulZa = p.titul_za;
    m_jmeno = p.jmeno;
    m_prijmeni = p.prijmeni;
    m_rodneCislo = p.rodne_cislo;
    m_nemaRodCis = p.nema_rodcis ? 1 : 0;
    m_pracovnikId = stroj.GetPracovnikId();
}

QString CBoKZruseniWiz::Poznamka(CBoMzdyStroj& stroj, int n)
{
    QString poznamka;
    // A refusal gives its own text alone; a count of 2 gives the two questions on separate lines,
    // and 0 an empty note.
    if (n > kMaxOtazek) {
        poznamka = platform::tr(n);
    } else if (n > 0) {
        QStringList radky;
        for (int i = 0; i < n; ++i)
            radky.append(platform::tr(stroj.GetHlaseni(i)));
        poznamka = radky.join(u'\n');
    }
    // Cleared only after the texts are read, so that questions gathered for display are not left
    // for the later confirmation.
    stroj.ClearVarovani();
    poznamka.replace(u'\n', u'\r');
    return poznamka;
}

int CBoKZruseniWiz::PrevzitKontrolu(CBoMzdyStroj& stroj, int n)
{
    std::vector<qint32> otazky;
    // Swapping takes the questions and empties the engine's list in one step, also when the check
    // ends in a refusal.
    otazky.swap(stroj.GetVarovani());
    if (n > kMaxOtazek)
        return n;
    QList<qint32> polozene;
    // Each question is added once, in the order of its first occurrence: codes 5, 7, 5 give 5 and
    // 7.
    for (const qint32 kod : otazky) {
        if (polozene.contains(kod))
            continue;
        polozene.append(kod);
        AddResult(kod);
    }
    // Questions are not a refusal, so the result is 0 and they travel through AddResult.
    return 0;
}

int CBoKZruseniWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    const CBoFormKontext& k = GetKontext();
    if (controlId != kIdUtvar || !IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    if (!prvek)
        return 0;
    // An already filled list is not filled twice but still counts as set up.
    if (!prvek->m_polozky.isEmpty())
        return 1;
    CDaoZulpasDataFirma* data = k.GetData<CDaoZulpasDataFirma>();
    const CBoCasovyStav* stav = k.GetCasovyStav();
    if (!data || !stav)
        return 1;
    KontrolaPrvekSink sink(*prvek);
    data->FillComboUtvar(&sink, k.GetFirmaId(), stav->GetUzivatelRef().GetId(), m_utvar);
    // The employee's own department shows even where it is no longer offered.
    if (m_utvar != 0 && !prvek->m_data.contains(m_utvar))
        AddComboItemTextLong(&sink, data->GetUtvarText(m_utvar), m_utvar);
    return 1;
}
