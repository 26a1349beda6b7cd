/*
 * Copies one collecting medium filter between a list entry and editable fields, and fills the
 * combos of its dialog. InitNew or LoadFiltr chooses the target that Save uses: m_seznam for an
 * insert, m_prvek for a change in place. The way of payment in m_zpusob governs the rest, since
 * the symbols and the two codes share the columns konsymb and varsymb. OnZpusobChanged empties the
 * fields that come into use when the way crosses that border, and Save picks the pair that belongs
 * to the way.
 */
#include "forms/CBoKFiltrmediaWiz.h"

#include "db/CDaoZulpasDataPracovnik.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/FiltrSkupiny.h"
#include "forms/FiltrVzorUctu.h"
#include "forms/KontrolaPrvekSink.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoUzivatel.h"

namespace {

constexpr int kFiltrmTextNezadano = 6528;

} // namespace

CBoKFiltrmediaWiz::CBoKFiltrmediaWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    CBoKFiltrmediaWiz::SetDefaults();
}

void CBoKFiltrmediaWiz::SetDefaults()
{
    m_filtrId = 0;
    m_mediumId = 0;
    m_zpusob = CAoFiltrMedia::kNaUcet;
    m_skupiny.fill(1);
    m_ucetniKod.clear();
    m_slozkaKod.clear();
    m_cislo = 0;
    m_popis.clear();
    m_cisloPobocky.clear();
    for (QString& znak : m_znaky)
        znak.clear();
    m_varsymb.clear();
    m_konsymb.clear();
    m_specsymb.clear();
    m_utvar = m_divize = m_zdroj = m_stred = m_cinnost = m_zakazka = 0;
    m_vzor.clear();
}

int CBoKFiltrmediaWiz::ClearResults()
{
    SetDefaults();
    return 0;
}

// Sets only the target and the medium; the other fields keep what they hold, normally the values
// from SetDefaults. The list must outlive the controller's use of it, because Save inserts through
// this pointer.
void CBoKFiltrmediaWiz::InitNew(Seznam* seznam, qint32 medium)
{
    m_seznam = seznam;
    m_prvek = nullptr;
    m_mediumId = medium;
}

void CBoKFiltrmediaWiz::LoadFiltr(Seznam::iterator pozice)
{
    m_seznam = nullptr;
    // Save writes through this pointer, so the entry must not be removed from the list in the
    // meantime.
    m_prvek = &*pozice;
    const CAoFiltrMedia& f = *pozice;
    m_filtrId = f.filtr_id;
    m_mediumId = f.smedium_id;
    // The low four bits are the way of payment; the group exclusion bits are taken from the same
    // number by Rozdelit, in the order of kBitySkupin.
    m_zpusob = quint8(f.zpusob & 15);
    FiltrSkupiny::Rozdelit(f.zpusob, kBitySkupin, m_skupiny);
    // Both readings of the shared columns are loaded: konsymb goes to m_ucetniKod and m_konsymb,
    // varsymb to m_slozkaKod and m_varsymb. Which pair counts is decided by m_zpusob in Save.
    m_ucetniKod = f.konsymb;
    m_slozkaKod = f.varsymb;
    m_cislo = f.cislo;
    m_vzor = f.cislo_uctu;
    m_varsymb = f.varsymb;
    m_konsymb = f.konsymb;
    m_specsymb = f.specsymb;
    m_popis = f.popis;
    m_cisloPobocky = f.cislo_pobocky;
    m_utvar = f.filtr_utvar;
    m_divize = f.filtr_divize;
    m_zdroj = f.filtr_zdr;
    m_stred = f.filtr_str;
    m_cinnost = f.filtr_cin;
    m_zakazka = f.filtr_zak;
    if (m_zpusob == CAoFiltrMedia::kNaUcet)
        FiltrVzorUctu::Rozdelit(m_vzor, m_znaky);
}

int CBoKFiltrmediaWiz::Validate(int)
{
    if (IsReadOnly())
        return 0;
    // The first missing field decides the code: with both empty the result is kChybaPopis.
    if (m_popis.isEmpty())
        return kChybaPopis;
    if (m_cisloPobocky.isEmpty())
        return kChybaPobocka;
    return 0;
}

int CBoKFiltrmediaWiz::Save(int)
{
    if (IsReadOnly())
        return 0;
    // Starts from the case of cash or postal payment, with no account pattern and the codes in the
    // symbol columns; payment to an account then replaces all three.
    m_vzor.clear();
    QString konsymb = m_ucetniKod;
    QString varsymb = m_slozkaKod;
    if (m_zpusob == CAoFiltrMedia::kNaUcet) {
        m_vzor = FiltrVzorUctu::Spojit(m_znaky);
        konsymb = m_konsymb;
        varsymb = m_varsymb;
    }
    // Puts the way and the group boxes back into one number, the counterpart of the split in
    // LoadFiltr.
    const qint32 zpusob = FiltrSkupiny::Spojit(m_zpusob, kBitySkupin, m_skupiny);
    if (m_seznam) {
        const CAoFiltrMedia filtr(0, m_mediumId, zpusob, m_vzor, varsymb, konsymb, m_specsymb,
                                  m_popis, m_cisloPobocky, m_utvar, m_zdroj, m_divize, m_stred,
                                  m_cinnost, m_zakazka, 0);
        // The number comes from the inserted entry, not from the form.
        m_cislo = m_seznam->Insert(filtr)->cislo;
    } else if (m_prvek) {
        m_prvek->SetHodnoty(zpusob, m_vzor, varsymb, konsymb, m_specsymb, m_popis, m_cisloPobocky,
                            m_utvar, m_zdroj, m_divize, m_stred, m_cinnost, m_zakazka);
    }
    return 0;
}

int CBoKFiltrmediaWiz::OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                       const KontrolaPole& pole)
{
    // Taken before ExchangeValue, which can overwrite m_zpusob; afterwards the old way could no
    // longer be compared.
    const quint8 predchozi = m_zpusob;
    if (!ExchangeValue(smer, hodnota, typ, pole))
        return 0;
    // Only crossing the account border empties anything: from kHotove to kNaUcet the symbols and
    // pattern go, from kNaUcet to kHotove the two codes go, and from kHotove to kNaAdresu
    // everything stays.
    if (m_zpusob == CAoFiltrMedia::kNaUcet && predchozi != CAoFiltrMedia::kNaUcet) {
        m_varsymb.clear();
        m_konsymb.clear();
        m_specsymb.clear();
        for (QString& znak : m_znaky)
            znak.clear();
    } else if (m_zpusob != CAoFiltrMedia::kNaUcet && predchozi == CAoFiltrMedia::kNaUcet) {
        m_ucetniKod.clear();
        m_slozkaKod.clear();
    }
    return 0;
}

int CBoKFiltrmediaWiz::SetupControl(IKontrolaOkno* okno, int controlId, int)
{
    if (!IsWindowValid(okno))
        return 0;
    CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
    // Items are added only to an empty combo, so a second call neither duplicates them nor reports
    // a fill.
    if (!prvek || !prvek->m_polozky.isEmpty())
        return 0;
    KontrolaPrvekSink sink(*prvek);
    const auto kategorie = [&](KontrolaPrvekSink::NaplnitKategorii naplnit, qint32 vybrany) {
        sink.AddKategorie(GetKontext(), kFiltrmTextNezadano, naplnit, vybrany);
    };
    switch (controlId) {
    case kIdZpusob:
        sink.AddItem(QStringLiteral("Hotově"), CAoFiltrMedia::kHotove);
        sink.AddItem(QStringLiteral("Na bankovní účet"), CAoFiltrMedia::kNaUcet);
        sink.AddItem(QStringLiteral("Na adresu"), CAoFiltrMedia::kNaAdresu);
        return 1;
    case kIdUtvar:
        // The item for no unit carries 0, the default of m_utvar, and is added even when no data
        // set is available. This combo is filled directly because its query also takes the user's
        // id.
        sink.AddText(kFiltrmTextNezadano, 0);
        if (CDaoZulpasDataPracovnik* data = GetKontext().GetData<CDaoZulpasDataPracovnik>())
            data->FillComboUtvar(&sink, GetKontext().GetFirmaId(),
                                 GetKontext().GetUzivatel().GetId(), m_utvar);
        return 1;
    case kIdDivize:
        kategorie(&CDaoZulpasDataPracovnik::FillComboDivize, m_divize);
        return 1;
    case kIdZdroj:
        kategorie(&CDaoZulpasDataPracovnik::FillComboZdroj, m_zdroj);
        return 1;
    case kIdStred:
        kategorie(&CDaoZulpasDataPracovnik::FillComboStred, m_stred);
        return 1;
    case kIdCinnost:
        kategorie(&CDaoZulpasDataPracovnik::FillComboCinnost, m_cinnost);
        return 1;
    case kIdZakazka:
        kategorie(&CDaoZulpasDataPracovnik::FillComboZakazka, m_zakazka);
        return 1;
    default:
        return 0;
    }
}
