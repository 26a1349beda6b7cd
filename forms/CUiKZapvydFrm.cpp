/*
 * Configures the shared earnings view for sickness benefits by passing a constant table of ids and
 * texts, matched by position, and the kZapvyd kind to the base class.
 */
#include "forms/CUiKZapvydFrm.h"

namespace {

const CUiKVydelekFrm::Vzhled kZapvydVzhled = {
    CUiKZapvydFrm::kIdd,
    CUiKZapvydFrm::kIdPouzivany,
    CUiKZapvydFrm::kIdZadany,
    "Zadává se hodnota započitatelného denního výdělku. započitatelný denní výdělek je potřebný "
    "pro výpočet NEMOCENSKÝCH  DÁVEK.",
    "Používaný započitatelný výdělek:",
    "Zadaný započitatelný výdělek [Kč]:",
};

} // namespace

CUiKZapvydFrm::CUiKZapvydFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKVydelekFrm(kZapvydVzhled, CBoKVydelekWiz::kZapvyd, kontext, parent)
{
}
