/*
 * Edits one list of user code items on a working copy and writes back the differences. SetDruh
 * fills the stored and the working copy alike, the add, find and remove methods touch the working
 * copy alone, and Save compares the two and then makes the working copy the new stored one.
 * SetDruh has to come first, because the list's kind goes into the ids of added items.
 */
#include "forms/CBoKUzivcisWiz.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataUzivCiselnikZapis.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "forms/KontrolaKody.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace {

// The name of list k is string 11772 + k.
constexpr int kNazevDruhu = 11772;

} // namespace

CBoKUzivcisWiz::CBoKUzivcisWiz(void*, qint32 id, const CAoParamDDX& param)
    : CAoKontrolaData(nullptr, id, param)
{
    SetDefaults();
}

// The name is cleared here, while both item lists and the kind stay as they are.
void CBoKUzivcisWiz::SetDefaults()
{
    m_nazev.clear();
}

int CBoKUzivcisWiz::ClearResults()
{
    CAoKontrolaData::ClearResults();
    SetDefaults();
    return 0;
}

void CBoKUzivcisWiz::SetDruh(quint8 druh)
{
    const CBoFormKontext& k = GetKontext();
    m_nazev = platform::tr(kNazevDruhu + druh);
    m_ulozene.clear();
    if (k.GetCasovyStav() != nullptr) {
        CDaoZulpasData* data = k.GetData();
        // Edited against anything less than all of the firm's items, the save would take the
        // missing ones for additions.
        DataCast<CDaoZulpasDataFirma>(data)->LoadUzivCiselniky(k.GetFirmaId());
        DataCast<CDaoZulpasDataFirma>(data)->GetUzivCiselnikDruh(druh, m_ulozene);
    }
    m_pracovni = m_ulozene;
    m_druh = druh;
}

quint16 CBoKUzivcisWiz::AddPolozka(const QString& text, const QString& stat, const QString& vkod,
                                   quint8 zruseno)
{
    // Starting at 100 makes 101 the first number given out. With items 3, 101 and 105 the new one
    // gets 106; the gap at 102 is not filled.
    int nejvyssi = kPrvniPridane - 1;
    for (const CAoUzivCiselnik& p : m_pracovni)
        nejvyssi = std::max(nejvyssi, int(p.GetCislo()));
    if (nejvyssi >= 255)
        return 0;
    const quint16 kod = CAoUzivCiselnik::MakeKod(m_druh, quint8(nejvyssi + 1));
    AddUzivCiselnik(m_pracovni, CAoUzivCiselnik(m_druh, kod, stat, text, vkod, zruseno));
    return kod;
}

// The pointer leads into m_pracovni, so it must not be used after SetDruh or after that item's
// removal.
CAoUzivCiselnik* CBoKUzivcisWiz::FindPolozka(quint16 kod)
{
    const auto it = std::find_if(m_pracovni.begin(), m_pracovni.end(),
                                 [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
    return it != m_pracovni.end() ? &*it : nullptr;
}

void CBoKUzivcisWiz::RemovePolozka(quint16 kod)
{
    const auto it = std::find_if(m_pracovni.begin(), m_pracovni.end(),
                                 [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
    if (it != m_pracovni.end())
        m_pracovni.erase(it);
}

bool CBoKUzivcisWiz::IsPolozkaZamcena(int kod) const
{
    // -1 needs a test of its own, since its low byte is 255 and not 0.
    return IsReadOnly() || kod == -1 || (kod & 0xFF) == 0;
}

int CBoKUzivcisWiz::Save(int)
{
    const CBoFormKontext& k = GetKontext();
    if (IsReadOnly())
        return 0;
    CBoCasovyStav* stav = k.GetCasovyStav();
    if (!stav)
        return kKodBezZpravy;
    CDaoZulpasData* data = k.GetData();
    const qint32 firma = k.GetFirmaId();
    CDaoUzivCiselnikZapis zapis(*data, firma);
    ZapisVTransakci(*stav, [&] {
        SaveUzivCiselnikDiff(m_pracovni, m_ulozene, zapis, 0);
        return true;
    });
    // The cache is reloaded after the transaction, so that it holds the items as written.
    DataCast<CDaoZulpasDataFirma>(data)->ReloadUzivCiselniky(firma);
    // What is stored now is the next save's reference: an item added and saved, then removed,
    // is deleted by that save.
    m_ulozene = m_pracovni;
    return 0;
}
