#include "forms/CBoKDuplppWiz.h"

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/PrintfFormat.h"

namespace {

bool duplppPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

// Whether the two relations overlap in time; a relation without an end goes on.
bool prekryvaji(const CBoKDuplppWiz::Pomer& a, const CBoKDuplppWiz::Pomer& b)
{
    if (!duplppPlatne(a.zacatek) || !duplppPlatne(b.zacatek))
        return false;
    const bool aDrive = duplppPlatne(a.konec) && a.konec < b.zacatek;
    const bool bDrive = duplppPlatne(b.konec) && b.konec < a.zacatek;
    return !aDrive && !bDrive;
}

// The period in use of the form context; none without a period state.
CAoObdobi obdobiVUziti(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetObdobi() : CAoObdobi();
}

} // namespace

CBoKDuplppWiz::CBoKDuplppWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKDuplppWiz::SetDefaults();
}

void CBoKDuplppWiz::SetDefaults()
{
    m_index = 1;
    m_pocet = 1;
    m_pocetText = platform::formatPrintf(u"%d", {qint64(m_pocet)});
    m_kandidati.clear();
    m_nacteny = 0;
    m_novy = Pomer{};
    m_existujici = Pomer{};
    m_slouceny = Pomer{};
    m_slouceni = kOpravitNovymi;
    m_odpoved = kVlozit;
    m_zeptat = true;
}

int CBoKDuplppWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

CBoKDuplppWiz::Pomer CBoKDuplppWiz::ZPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi)
{
    Pomer p;
    p.popis = pomer.pompopis;
    p.zacatek = pomer.praczac;
    p.konec = pomer.prackon;
    p.druh = pomer.GetDruhKod(obdobi);
    p.druhText = pomer.FormatDruh(obdobi);
    return p;
}

void CBoKDuplppWiz::LoadDuplicita(CBoMzdyStroj& stroj, const CAoPracPomerS& novy,
                                  const QList<quint16>& kandidati)
{
    SetDefaults();
    m_pStroj = &stroj;
    m_kandidati = kandidati;
    m_pocet = qint32(kandidati.size());
    m_pocetText = platform::formatPrintf(u"%d", {qint64(m_pocet)});
    const CAoPracovnik& p = stroj.m_pracovnik;
    m_rodneCislo = p.rodne_cislo;
    m_prijmeni = p.prijmeni;
    m_jmeno = p.jmeno;
    m_titulPred = p.titul_pred;
    m_titulZa = p.titul_za;
    const CAoObdobi obdobi = obdobiVUziti(GetKontext());
    m_novy = ZPomeru(novy, obdobi);

    // A candidate of the same kind that overlaps in time is the same relation: it is merged,
    // combining both, without asking. One that only overlaps may be the same or another: the
    // clerk decides, a new relation proposed. None overlapping: a new relation.
    m_odpoved = kVlozit;
    m_zeptat = false;
    qint32 zobrazit = 1;
    for (qint32 i = 0; i < m_pocet; ++i) {
        const CAoPracPomerS* kandidat = stroj.GetPomer(kandidati[i]);
        if (!kandidat)
            continue;
        const Pomer existujici = ZPomeru(*kandidat, obdobi);
        if (!prekryvaji(m_novy, existujici))
            continue;
        if (existujici.druh == m_novy.druh) {
            m_odpoved = kSpojit;
            m_slouceni = kKombinovat;
            m_zeptat = false;
            zobrazit = i + 1;
            break;
        }
        if (!m_zeptat)
            zobrazit = i + 1;
        m_zeptat = true;
    }
    m_index = zobrazit;
    NacistExistujici(m_index);
}

void CBoKDuplppWiz::NacistExistujici(qint32 index)
{
    if (!m_pStroj || index < 1 || index > m_kandidati.size())
        return;
    if (const CAoPracPomerS* pomer = m_pStroj->GetPomer(m_kandidati[index - 1])) {
        m_existujici = ZPomeru(*pomer, obdobiVUziti(GetKontext()));
        m_nacteny = index;
    }
    Sloucit();
}

void CBoKDuplppWiz::AfterLoad()
{
    if (m_index != m_nacteny)
        NacistExistujici(m_index);
}

int CBoKDuplppWiz::OnSlouceni(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole)
{
    if (ExchangeValue(smer, hodnota, typ, pole) && smer != kSmerLoad)
        Sloucit();
    return 0;
}

void CBoKDuplppWiz::Sloucit()
{
    if (m_slouceni == kOpravitNovymi) {
        m_slouceny = m_novy;
        return;
    }
    if (m_slouceni == kPonechatPuvodni) {
        m_slouceny = m_existujici;
        return;
    }
    // Both combined: the earlier start and the later end (no end goes on and stays empty);
    // the description and kind of the relation that began later, whose data are the newer.
    const bool novyPozdeji =
        !duplppPlatne(m_existujici.zacatek) ||
        (duplppPlatne(m_novy.zacatek) && !(m_novy.zacatek < m_existujici.zacatek));
    m_slouceny = novyPozdeji ? m_novy : m_existujici;
    if (duplppPlatne(m_novy.zacatek) && duplppPlatne(m_existujici.zacatek))
        m_slouceny.zacatek =
            m_novy.zacatek < m_existujici.zacatek ? m_novy.zacatek : m_existujici.zacatek;
    if (!duplppPlatne(m_novy.konec) || !duplppPlatne(m_existujici.konec))
        m_slouceny.konec = InitDatumNull();
    else
        m_slouceny.konec = m_novy.konec < m_existujici.konec ? m_existujici.konec : m_novy.konec;
}

quint16 CBoKDuplppWiz::GetVybrany() const
{
    return m_nacteny >= 1 && m_nacteny <= m_kandidati.size() ? m_kandidati[m_nacteny - 1] : 0;
}
