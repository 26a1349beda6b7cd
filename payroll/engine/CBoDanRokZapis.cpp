/*
 * Runs each write as a callback inside one transaction scope, handing it the employee data-access
 * object and the firm id of the computed context. The commit follows only when the callback
 * returns, so an exception leaves the scope uncommitted. An update steps through the new and the
 * reference items together and depends on both lists being sorted by the same order.
 */
#include "payroll/engine/CBoDanRokZapis.h"

#include "common/CAoDanRok.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "payroll/core/CBoMesicKontext.h"

#include <functional>

namespace {

void danRokZapisVScope(const std::function<void(CDaoZulpasDataPracovnik&, qint32)>& zapis)
{
    CDaoZulpasDataPracovnik& data =
        *CBoMesicKontext::GetPocitany().GetData<CDaoZulpasDataPracovnik>();
    CDaoTransScopeGuard scope(data.GetTransScope());
    zapis(data, CBoMesicKontext::GetPocitany().GetFirmaId());
    scope.Commit();
}

} // namespace

void CBoDanRokZapis::DbInsert(const CAoDanRok& r)
{
    danRokZapisVScope([&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.InsertPrijmy(firma, m_pracovnik, r);
        for (const CAoProhlaseniPolozka& polozka : r.polozky)
            data.InsertProhlaseni(firma, m_pracovnik, r.rok, r.cislo_platce, polozka);
    });
}

void CBoDanRokZapis::DbUpdate(const CAoDanRok& r, const CAoDanRok& reference)
{
    danRokZapisVScope([&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.UpdatePrijmy(firma, m_pracovnik, r);
        // One walk over the two item lists, both in item order.
        auto polozka = r.polozky.begin();
        auto stara = reference.polozky.begin();
        while (polozka != r.polozky.end() || stara != reference.polozky.end()) {
            // An item is new when the reference list has run out or its current item sorts behind
            // the new one under another key. With new keys 1, 3 against reference keys 2, 3, item
            // 1 is inserted, 2 deleted and 3 compared.
            const bool nova = stara == reference.polozky.end() ||
                              (polozka != r.polozky.end() && stara->IsAfter(*polozka) &&
                               !stara->IsStejnyKlic(*polozka));
            if (nova) {
                data.InsertProhlaseni(firma, m_pracovnik, r.rok, r.cislo_platce, *polozka);
                ++polozka;
            } else if (polozka != r.polozky.end() && polozka->IsStejnyKlic(*stara)) {
                // Equal items cause no database write.
                if (!(*polozka == *stara))
                    data.UpdateProhlaseni(firma, m_pracovnik, r.rok, r.cislo_platce, *polozka);
                ++polozka;
                ++stara;
            } else {
                data.DeleteProhlaseni(firma, m_pracovnik, r.rok, r.cislo_platce, *stara);
                ++stara;
            }
        }
    });
}

void CBoDanRokZapis::DbDelete(const CAoDanRok& r)
{
    danRokZapisVScope([&](CDaoZulpasDataPracovnik& data, qint32 firma) {
        data.DeletePrijmy(firma, m_pracovnik, r);
    });
}
