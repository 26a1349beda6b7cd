/*
 * Holds the layout items of three sections twice, as loaded and as edited, and applies changes to
 * the edited copy only. An edit first checks its section and order number and then goes through
 * upravit, which rebuilds the section and numbers it again. Item n therefore stands at index n -
 * 1, and the removing, moving and changing methods index by that rule. Load comes first, because
 * it sets the medium stamped on inserted items and the state that IsZmeneno and Ulozit compare
 * with.
 */
#include "views/CBoVetnePolozky.h"

#include "common/CAoMediaStore.h"
#include "common/CAoSBMediaNavesti.h"
#include "db/CDaoZulpasDataMedia.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoFormKontext.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// The items as a plain vector, changed, and put back numbered 1, 2, 3 ...
template <class Zmena> void upravit(CBoVector<CAoVetnaPolozka>& vektor, Zmena&& zmena)
{
    // The items are copied out before the vector is cleared, so a pointer obtained from Najit must
    // not be kept across an edit.
    std::vector<CAoVetnaPolozka> polozky(vektor.begin(), vektor.end());
    zmena(polozky);
    vektor.Clear();
    // The counter is a byte: item 255 still fits, a 256th would get 0. Inserting methods therefore
    // check kMaxPolozek before they come here.
    quint8 poradi = 0;
    for (CAoVetnaPolozka& p : polozky) {
        p.poradi = ++poradi;
        vektor.Add(p);
    }
}

// What SaveZmeny hands over, written through the items' own operations.
class VetnePolozkyZapis
{
public:
    explicit VetnePolozkyZapis(CAoMediaStore& store) : m_store(store) {}
    void Update(const CAoVetnaPolozka& nova, const CAoVetnaPolozka& puvodni)
    {
        nova.DbUpdate(m_store, &puvodni);
    }
    void Insert(const CAoVetnaPolozka& nova) { nova.DbInsert(m_store); }
    void Delete(const CAoVetnaPolozka& puvodni) { puvodni.DbDelete(m_store); }

private:
    CAoMediaStore& m_store;
};

} // namespace

int CBoVetnePolozky::Load(const CBoFormKontext& kontext, qint32 medium)
{
    // Returning here leaves the medium and the items of an earlier Load untouched.
    if (!kontext.GetCasovyStav() || !kontext.GetData<CDaoZulpasDataMedia>())
        return 0;
    return Load(*kontext.GetData<CDaoZulpasDataMedia>(), kontext.GetFirmaId(), medium);
}

int CBoVetnePolozky::Load(CDaoZulpasDataMedia& data, qint32 firma, qint32 medium)
{
    m_medium = medium;
    for (CBoVector<CAoVetnaPolozka>& v : m_nactene)
        v.Clear();
    const int pocet = data.LoadDetailMedia(firma, medium, m_nactene[0], m_nactene[1], m_nactene[2],
                                           CAoVetnaPolozka::kSberneMedium);
    // The copy is taken before renumbering, so orders 1, 2, 4 from the table stay so in m_nactene
    // and become 1, 2, 3 only in the working copy.
    m_pracovni = m_nactene;
    // The working copies number their items without gaps, whatever the table held.
    for (CBoVector<CAoVetnaPolozka>& v : m_pracovni)
        upravit(v, [](std::vector<CAoVetnaPolozka>&) {});
    return pocet;
}

const CBoVector<CAoVetnaPolozka>& CBoVetnePolozky::Polozky(quint8 skupina) const
{
    // An invalid section falls back to the first one, so the reference is valid for any argument;
    // methods that must refuse such a section test it themselves.
    return m_pracovni[platnaSkupina(skupina) ? skupina - 1 : 0];
}

CBoVector<CAoVetnaPolozka>& CBoVetnePolozky::pracovni(quint8 skupina)
{
    // There is no range check here: callers have already passed platnaSkupina or Najit.
    return m_pracovni[skupina - 1];
}

const CAoVetnaPolozka* CBoVetnePolozky::Najit(quint8 skupina, quint8 poradi) const
{
    // Without this test Polozky would answer a wrong section number with the items of section 1.
    if (!platnaSkupina(skupina))
        return nullptr;
    for (const CAoVetnaPolozka& p : Polozky(skupina))
        if (p.poradi == poradi)
            return &p;
    return nullptr;
}

bool CBoVetnePolozky::Vlozit(const CAoVetnaPolozka& polozka)
{
    if (!platnaSkupina(polozka.m_bSkupina) ||
        int(Polozky(polozka.m_bSkupina).GetSize()) >= kMaxPolozek)
        return false;
    upravit(pracovni(polozka.m_bSkupina), [&](std::vector<CAoVetnaPolozka>& polozky) {
        // With items 1, 2, 3 a new item of order 2 lands at index 1 and the old 2 and 3 become 3
        // and 4. Order 9 finds no place, goes to the end and is renumbered 4.
        auto misto = std::find_if(polozky.begin(), polozky.end(), [&](const CAoVetnaPolozka& p) {
            return p.poradi >= polozka.poradi;
        });
        CAoVetnaPolozka nova = polozka;
        // The kept item survives a Load, so a pasted one may come from another medium and has to
        // be assigned to the current one.
        nova.m_lMediumId = m_medium;
        nova.m_lDruhMedia = CAoVetnaPolozka::kSberneMedium;
        polozky.insert(misto, nova);
    });
    return true;
}

bool CBoVetnePolozky::Odebrat(quint8 skupina, quint8 poradi)
{
    if (!Najit(skupina, poradi))
        return false;
    upravit(pracovni(skupina), [&](std::vector<CAoVetnaPolozka>& polozky) {
        polozky.erase(polozky.begin() + (poradi - 1));
    });
    return true;
}

bool CBoVetnePolozky::Presunout(quint8 skupina, quint8 od, quint8 na)
{
    if (!Najit(skupina, od) || na < 1)
        return false;
    upravit(pracovni(skupina), [&](std::vector<CAoVetnaPolozka>& polozky) {
        const CAoVetnaPolozka polozka = polozky[od - 1];
        polozky.erase(polozky.begin() + (od - 1));
        // The target is computed after the erase. With five items, moving 2 to 4 leaves four,
        // inserts at index 3 and gives number 4; a target of 9 is cut to index 4, the end.
        const std::size_t cil = std::min<std::size_t>(na - 1, polozky.size());
        polozky.insert(polozky.begin() + cil, polozka);
    });
    return true;
}

bool CBoVetnePolozky::Zmenit(quint8 skupina, quint8 poradi, const CAoVetnaPolozka& upravena)
{
    if (!Najit(skupina, poradi) || upravena.poradi < 1)
        return false;
    upravit(pracovni(skupina), [&](std::vector<CAoVetnaPolozka>& polozky) {
        polozky.erase(polozky.begin() + (poradi - 1));
        const std::size_t cil = std::min<std::size_t>(upravena.poradi - 1, polozky.size());
        // The values go in as given, without the medium and kind that Vlozit sets, so `upravena`
        // must already carry them.
        polozky.insert(polozky.begin() + std::ptrdiff_t(cil), upravena);
    });
    return true;
}

void CBoVetnePolozky::Prednastavit(int druh)
{
    for (CBoVector<CAoVetnaPolozka>& v : m_pracovni)
        v.Clear();
    // Only the working copies are replaced; the loaded ones stay as the base for the comparison on
    // saving.
    NaplnVychoziPolozkySM(druh, m_medium, m_pracovni[0], m_pracovni[1], m_pracovni[2]);
    for (CBoVector<CAoVetnaPolozka>& v : m_pracovni)
        upravit(v, [](std::vector<CAoVetnaPolozka>&) {});
}

bool CBoVetnePolozky::Kopirovat(quint8 skupina, quint8 poradi)
{
    const CAoVetnaPolozka* polozka = Najit(skupina, poradi);
    if (!polozka)
        return false;
    // A copy is kept, not the pointer, so later edits of the section do not affect it.
    m_schranka = *polozka;
    return true;
}

bool CBoVetnePolozky::Vlozit()
{
    if (!m_schranka)
        return false;
    CAoVetnaPolozka kopie = *m_schranka;
    // A pasted item is a new row of the layout.
    kopie.m_lDetailId = 0;
    // The limit keeps the cast from wrapping: in a section of 255 items the next number, 256,
    // would become 0. The test below then refuses the paste.
    kopie.poradi = quint8(std::min<std::size_t>(Polozky(kopie.m_bSkupina).GetSize() + 1, 255));
    if (int(Polozky(kopie.m_bSkupina).GetSize()) >= kMaxPolozek)
        return false;
    return Vlozit(kopie);
}

bool CBoVetnePolozky::IsZmeneno() const
{
    for (int i = 0; i < kSkupin; ++i)
        if (!m_pracovni[std::size_t(i)].IsEqual(m_nactene[std::size_t(i)]))
            return true;
    return false;
}

void CBoVetnePolozky::Ulozit(CAoMediaStore& store)
{
    for (int i = 0; i < kSkupin; ++i)
        m_pracovni[std::size_t(i)].SaveZmeny(m_nactene[std::size_t(i)], VetnePolozkyZapis(store));
}
