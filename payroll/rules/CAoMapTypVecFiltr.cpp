#include "payroll/rules/CAoMapTypVecFiltr.h"

#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

struct ZapisFiltru
{
    void Insert(const CAoFiltrPolozka& polozka) const { polozka.DbInsert(); }
    void Update(const CAoFiltrPolozka& polozka, const CAoFiltrPolozka& puvodni) const
    {
        polozka.DbUpdate(puvodni);
    }
    void Delete(const CAoFiltrPolozka& polozka) const { polozka.DbDelete(); }
};

} // namespace

void SaveVecFiltr(const CBoVecFiltr& pracovni, const CBoVecFiltr& ulozeny)
{
    pracovni.SaveZmeny(ulozeny, ZapisFiltru());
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

void CAoMapTypVecFiltr::Save() const
{
    const CBoVecFiltr prazdny;
    CDaoTransScopeGuard scope(CBoCasovyStav::GetData<CDaoZulpasDataZaklad>()->GetTransScope());
    auto p = pracovni.begin();
    auto u = ulozene.begin();
    while (p != pracovni.end() || u != ulozene.end()) {
        if (u == ulozene.end() || (p != pracovni.end() && p->first < u->first)) {
            SaveVecFiltr(p->second, prazdny);
            ++p;
        } else if (p == pracovni.end() || u->first < p->first) {
            // Every filter of a type the form no longer has is removed.
            SaveVecFiltr(prazdny, u->second);
            ++u;
        } else {
            SaveVecFiltr(p->second, u->second);
            ++p;
            ++u;
        }
    }
    scope.Commit();
}

void CAoMapTypVecFiltr::Clear()
{
    ulozene.clear();
    pracovni.clear();
}
