#include "common/CAoDanRok.h"

#include <iterator>
#include <tuple>

namespace {

auto poleZaznamu(const CAoDanRok& r)
{
    return std::tie(r.rok, r.cislo_platce, r.platce, r.dic_platce, r.dic_drezid, r.stat_rezident,
                    r.rezidadr_id, r.obdobi, r.nez_prijem, r.nez_pojistne, r.zal_prijem,
                    r.zal_pojistne, r.zaloha, r.sraz_prijem, r.sraz_pojistne, r.srazka,
                    r.popl_sleva, r.popl_bonus, r.deti_sleva, r.deti_bonus, r.penzpoj, r.penzppr,
                    r.kzivpoj, r.kzivppr, r.duchod, r.dar, r.dar_povod, r.odbory, r.zkousky,
                    r.osobaozp, r.zal_zuctovat, r.sraz_zuctovat, r.mesic_zuctovani, r.den_zuctovani,
                    r.hypodpoc, r.hypoteka, r.pocmeshyp, r.pocucasthyp);
}

} // namespace

bool CAoDanRok::IsEqual(const CAoDanRok& other) const
{
    return poleZaznamu(*this) == poleZaznamu(other);
}

CAoProhlaseniPolozka& CAoDanRok::AddPolozka(const CAoProhlaseniPolozka& polozka)
{
    auto position = polozky.begin();
    while (position != polozky.end() && !position->IsAfter(polozka))
        ++position;
    CAoProhlaseniPolozka copy = polozka;
    if (copy.cislo == 0) {
        const bool predchoziTehozKodu =
            position != polozky.begin() && std::prev(position)->kod == copy.kod;
        copy.cislo = predchoziTehozKodu ? quint8(std::prev(position)->cislo + 1) : 1;
    }
    for (CAoProhlaseniPolozka& existing : polozky) {
        if (existing.IsStejnyKlic(copy))
            return existing;
    }
    return *polozky.insert(position, copy);
}
