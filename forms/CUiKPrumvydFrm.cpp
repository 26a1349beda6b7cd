/*
 * Passes a fixed set of ids and texts, with CBoKVydelekWiz::kPrumer, to the general earnings view;
 * the entries of kPrumvydVzhled must keep the member order of Vzhled.
 */
#include "forms/CUiKPrumvydFrm.h"

namespace {

const CUiKVydelekFrm::Vzhled kPrumvydVzhled = {
    CUiKPrumvydFrm::kIdd,
    CUiKPrumvydFrm::kIdPouzivany,
    CUiKPrumvydFrm::kIdZadany,
    "Zadává se hodnota průměrného hodinového výdělku. průměrný hodinový výdělek je potřeba pro "
    "výpočet NÁHRADY VÝDĚLKU.",
    "Používaný průměrný výdělek:",
    "Zadaný průměrný výdělek [Kč]:",
};

} // namespace

CUiKPrumvydFrm::CUiKPrumvydFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKVydelekFrm(kPrumvydVzhled, CBoKVydelekWiz::kPrumer, kontext, parent)
{
}
