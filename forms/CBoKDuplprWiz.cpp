/*
 * Puts the person about to be inserted beside one stored employee taken from a list of ids.
 * LoadDuplicita fills the new column and reads the first id; later a changed m_index takes effect
 * in AfterLoad, which reads again only when it differs from m_nacteny. GetPosun merely computes a
 * target index, so the caller has to store it. GetVybrany follows m_nacteny, the last index read
 * successfully, and not m_index.
 */
#include "forms/CBoKDuplprWiz.h"

#include "common/CAoAdresa.h"
#include "common/CAoPracovnik.h"
#include "db/CBoOtevrenyPracovnik.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <optional>

namespace {

// A stored employee's master record and the last of the addresses that is the permanent one.
class DuplprCteni : public CBoOtevrenyPracovnik
{
public:
    void SetPracovnik(const CAoPracovnik& pracovnik) override { this->pracovnik = pracovnik; }
    void AddAdresa(const CAoAdresa& adresa) override
    {
        if (adresa.trv_adr_prac)
            trvala = adresa;
    }
    // The columns show no bank details, so these records are dropped.
    void AddBankSpojeni(const CAoBankSpojeni&) override {}

    CAoPracovnik pracovnik;
    std::optional<CAoAdresa> trvala;
};

constexpr int kChybaNenalezen = 15490;

} // namespace

CBoKDuplprWiz::CBoKDuplprWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKDuplprWiz::SetDefaults();
}

void CBoKDuplprWiz::SetDefaults()
{
    m_index = 1;
    m_pocet = 1;
    m_pocetText = platform::formatPrintf(u"%d", {qint64(m_pocet)});
    m_ids.clear();
    // Valid indexes start at 1, so 0 marks that no employee has been read.
    m_nacteny = 0;
    m_novy = {};
    m_existujici = {};
}

int CBoKDuplprWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

// Without an address both address lines stay empty.
CBoKDuplprWiz::Sloupec CBoKDuplprWiz::ZPracovnika(const CAoPracovnik& p, const CAoAdresa* adresa)
{
    Sloupec s;
    s.rodneCislo = p.rodne_cislo;
    s.prijmeni = p.prijmeni;
    s.jmeno = p.jmeno;
    s.titulPred = p.titul_pred;
    s.titulZa = p.titul_za;
    s.mistoNarozeni = p.misto_narozeni;
    s.rodnePrijmeni = p.rodne_prijmeni;
    if (adresa) {
        s.adresa1 = adresa->FormatUlice();
        s.adresa2 = adresa->FormatPscMisto();
    }
    return s;
}

int CBoKDuplprWiz::LoadDuplicita(const CAoPracovnik& novy, const CAoAdresa* adresa,
                                 const QList<qint32>& ids)
{
    // Must come first, because it clears the list and the columns that are filled below.
    SetDefaults();
    m_ids = ids;
    m_pocet = qint32(ids.size());
    m_pocetText = platform::formatPrintf(u"%d", {qint64(m_pocet)});
    m_novy = ZPracovnika(novy, adresa);
    // An empty list fails the range check in NacistExistujici and gives the same error code as an
    // unreadable employee.
    return NacistExistujici(1) ? 0 : kChybaNenalezen;
}

bool CBoKDuplprWiz::NacistExistujici(qint32 index)
{
    CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>();
    if (!data || index < 1 || index > m_ids.size())
        return false;
    DuplprCteni cteni;
    const qint32 firma = GetKontext().GetFirmaId();
    const qint32 id = m_ids[index - 1];
    data->LoadPrac(firma, id, cteni);
    // Success is judged by the id that arrived in the reader. On a mismatch m_existujici and
    // m_nacteny keep their values, so GetVybrany still matches the column.
    if (cteni.pracovnik.ppracovnik_id != id)
        return false;
    data->LoadAdresyPrac(firma, id, cteni);
    m_existujici = ZPracovnika(cteni.pracovnik, cteni.trvala ? &*cteni.trvala : nullptr);
    m_nacteny = index;
    return true;
}

void CBoKDuplprWiz::AfterLoad()
{
    if (m_index != m_nacteny)
        NacistExistujici(m_index);
}

qint32 PosunDuplicit(CBoKDuplprWiz::Posun posun, qint32 index, qint32 pocet, qint32 pozice)
{
    switch (posun) {
    case CBoKDuplprWiz::kRadekZpet:
        return std::max(index - 1, 1);
    case CBoKDuplprWiz::kRadekVpred:
        return std::min(index + 1, pocet);
    case CBoKDuplprWiz::kStranaZpet:
        return 1;
    case CBoKDuplprWiz::kStranaVpred:
        return pocet;
    case CBoKDuplprWiz::kPozice:
    case CBoKDuplprWiz::kTazeni:
        // A position outside the list leaves the index alone: with pocet 3 and index 2, position 5
        // gives 2 and position 3 gives 3.
        return pozice >= 1 && pozice <= pocet ? pozice : index;
    default:
        return index;
    }
}

qint32 CBoKDuplprWiz::GetPosun(Posun posun, qint32 pozice) const
{
    return PosunDuplicit(posun, m_index, m_pocet, pozice);
}

qint32 CBoKDuplprWiz::GetVybrany() const
{
    return m_nacteny >= 1 && m_nacteny <= m_ids.size() ? m_ids[m_nacteny - 1] : 0;
}
