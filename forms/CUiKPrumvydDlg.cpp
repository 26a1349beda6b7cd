#include "forms/CUiKPrumvydDlg.h"

namespace {

using D = CUiKPrumvydDlg;

const CUiKVydelekDlg::Okno kPrumvydOkno = {
    D::kIdd,
    "Změna průměrného výdělku pro pracovně právní účely",
    "Zadává se hodnota průměrného hodinového výdělku. Zadaný výdělek nahradí při výpočtech "
    "NÁHRADY VÝDĚLKU vypočtený výdělek. NÁVRAT k použití vypočteného výdělku je umožněn přes "
    "tlačítko <Návrat k vypočtenému výdělku>.",
    "Používaný průměrný výdělek:",
    "Zadaný průměrný výdělek [Kč]:",
    D::kIdPouzivany,
    D::kIdZadany,
    D::kIdZpetVypocteny,
    D::kIdZacatek,
    D::kIdKonec,
    D::kIdZaklad,
    D::kIdDelkaCas,
    D::kIdVypocteny,
    D::kIdPrepocet440,
    D::kIdZpetPuvodni,
    D::kIdNoveObdobi,
    D::kOtazkaNoveObdobi,
    D::kIdDelka,
    D::kIdOdpracDny,
    D::kIdUpravaNekracena,
    D::kIdUpravaPouzita,
    D::kIdNoveObdobiMenu,
    D::kCmdDelkaPrvni,
};

} // namespace

CUiKPrumvydDlg::CUiKPrumvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                               QWidget* parent)
    : CUiKVydelekDlg(kPrumvydOkno, CBoKVydelekWiz::kPrumer, stroj, pomer, mesic, parent)
{
}
