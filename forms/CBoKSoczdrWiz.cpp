/*
 * Prepares a new or existing item for editing and stores it through the base class. An Init call
 * comes first: it resets the fields, then sets the code or copies an item. Validate and Save then
 * pass the base class the settlement flag and the full flag word. SetupControl fills the four
 * cost-object lists.
 */
#include "forms/CBoKSoczdrWiz.h"

#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaPrvekSink.h"

namespace {

constexpr quint16 kSoczdrZuctovat = 0x02;
constexpr quint16 kSoczdrTrvale = 0x80;
// Clears 0x02, 0x10, 0x20 and 0x40; the last three are never put back here.
constexpr quint16 kSoczdrMaska = 0xFF8D;
constexpr int kSoczdrTextNezadano = 6528;

} // namespace

void CBoKSoczdrWiz::SetDefaults()
{
    CBoKPojPolozkaZaklad::SetDefaults();
    m_zuctovatZaporne = 0;
}

void CBoKSoczdrWiz::InitNewPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                                 quint16 kod)
{
    SetDefaults();
    NastavPomer(pomery, pomer);
    m_kod = kod;
}

void CBoKSoczdrWiz::InitEditPomer(CBoMzdyStroj::Pomery* pomery, CBoMzdyStroj::PomerPos pomer,
                                  CBoMzdaS* polozka)
{
    SetDefaults();
    NastavPomer(pomery, pomer);
    KopirovatPolozku(polozka);
    // A null item leaves the box unticked.
    m_zuctovatZaporne = polozka && (polozka->informace & kSoczdrZuctovat) != 0;
}

void CBoKSoczdrWiz::InitNew(quint16 kod)
{
    SetDefaults();
    m_kod = kod;
}

void CBoKSoczdrWiz::InitEdit(CBoMzdaS* polozka)
{
    InitEditPomer(nullptr, {}, polozka);
}

quint16 CBoKSoczdrWiz::SestavInformace() const
{
    // Stored 0x93 is masked to 0x81; a ticked box makes it 0x83, and clearing m_trvale then gives
    // 0x03. A new item starts from 0.
    quint16 w = m_pPolozka ? quint16(m_pPolozka->informace & kSoczdrMaska) : 0;
    if (m_zuctovatZaporne)
        w |= kSoczdrZuctovat;
    w = m_trvale ? quint16(w | kSoczdrTrvale) : quint16(w & ~kSoczdrTrvale);
    return w;
}

int CBoKSoczdrWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    return Zkontrolovat(m_zuctovatZaporne ? kSoczdrZuctovat : 0);
}

int CBoKSoczdrWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    return Ulozit(SestavInformace(), 1);
}

int CBoKSoczdrWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // A list that already has entries is left alone, so repeated setup adds no duplicates.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    switch (controlId) {
    case 3007:
        sink.AddKategorie(GetKontext(), kSoczdrTextNezadano,
                          &CDaoZulpasDataPracovnik::FillComboZdroj, m_cisloZdroj);
        return 1;
    case 3008:
        sink.AddKategorie(GetKontext(), kSoczdrTextNezadano,
                          &CDaoZulpasDataPracovnik::FillComboStred, m_cisloStred);
        return 1;
    case 3003:
        sink.AddKategorie(GetKontext(), kSoczdrTextNezadano,
                          &CDaoZulpasDataPracovnik::FillComboCinnost, m_cisloCinnost);
        return 1;
    case 3009:
        sink.AddKategorie(GetKontext(), kSoczdrTextNezadano,
                          &CDaoZulpasDataPracovnik::FillComboZakazka, m_cisloZakazka);
        return 1;
    default:
        return 0;
    }
}
