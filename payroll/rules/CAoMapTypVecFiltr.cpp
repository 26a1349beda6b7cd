/*
 * Writes the difference between the edited filters and the loaded ones. Save pairs the vectors of
 * both maps by type and passes each pair to SaveVecFiltr, whose walk calls back into ZapisFiltru,
 * and from there the filter item writes its own row through the period state.
 */
#include "payroll/rules/CAoMapTypVecFiltr.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

} // namespace

void ZapisFiltru::Insert(const CAoFiltrPolozka& polozka) const
{
    polozka.DbInsert(stav);
}

void ZapisFiltru::Update(const CAoFiltrPolozka& polozka, const CAoFiltrPolozka& puvodni) const
{
    polozka.DbUpdate(stav, puvodni);
}

void ZapisFiltru::Delete(const CAoFiltrPolozka& polozka) const
{
    polozka.DbDelete(stav);
}

void SaveVecFiltr(CBoCasovyStav& stav, const CBoVecFiltr& pracovni, const CBoVecFiltr& ulozeny)
{
    pracovni.SaveZmeny(ulozeny, ZapisFiltru{stav});
}

CBoVecFiltr* CAoMapTypVecFiltr::GetVector(quint8 typ)
{
    const auto it = pracovni.find(typ);
    return it == pracovni.end() ? nullptr : &it->second;
}

quint8 CAoMapTypVecFiltr::GetDalsiPoradi(quint8 typ) const
{
    const auto it = pracovni.find(typ);
    return it == pracovni.end() ? 1 : static_cast<quint8>(it->second.GetSize() + 1);
}

void CAoMapTypVecFiltr::Save(CBoCasovyStav& stav) const
{
    const CBoVecFiltr prazdny;
    CDaoTransScopeGuard scope(DataCast<CDaoZulpasDataZaklad>(stav.GetDataRef())->GetTransScope());
    auto p = pracovni.begin();
    auto u = ulozene.begin();
    // Both maps are sorted by type, so one pass is enough. With working types 1 and 3 and saved
    // types 1 and 2, type 1 is compared, 2 deleted and 3 inserted.
    while (p != pracovni.end() || u != ulozene.end()) {
        if (u == ulozene.end() || (p != pracovni.end() && p->first < u->first)) {
            SaveVecFiltr(stav, p->second, prazdny);
            ++p;
        } else if (p == pracovni.end() || u->first < p->first) {
            // Every filter of a type the form no longer has is removed.
            SaveVecFiltr(stav, prazdny, u->second);
            ++u;
        } else {
            SaveVecFiltr(stav, p->second, u->second);
            ++p;
            ++u;
        }
    }
    // An exception in the walk skips this call. The saved map is not brought up to date here, so a
    // second Save compares with the old state again.
    scope.Commit();
}

void CAoMapTypVecFiltr::Clear()
{
    ulozene.clear();
    pracovni.clear();
}
