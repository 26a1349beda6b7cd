/*
 * Supplies the ids, texts and kind of earnings that turn the general earnings dialog into the one
 * for average earnings. The constructor hands kPrumvydOkno and CBoKVydelekWiz::kPrumer to
 * CUiKVydelekDlg, and no behaviour is added here.
 */
#include "forms/CUiKPrumvydDlg.h"

namespace {

using PrumvydDlg = CUiKPrumvydDlg;

// The values are matched to the members of Okno by position alone. Most are plain ints, so two
// swapped ids would still compile and tie a control to the wrong role.
const CUiKVydelekDlg::Okno kPrumvydOkno = {
    PrumvydDlg::kIdd,
    "Změna průměrného výdělku pro pracovně právní účely",
    "Zadává se hodnota průměrného hodinového výdělku. Zadaný výdělek nahradí při výpočtech "
    "NÁHRADY VÝDĚLKU vypočtený výdělek. NÁVRAT k použití vypočteného výdělku je umožněn přes "
    "tlačítko <Návrat k vypočtenému výdělku>.",
    "Používaný průměrný výdělek:",
    "Zadaný průměrný výdělek [Kč]:",
    PrumvydDlg::kIdPouzivany,
    PrumvydDlg::kIdZadany,
    PrumvydDlg::kIdZpetVypocteny,
    PrumvydDlg::kIdZacatek,
    PrumvydDlg::kIdKonec,
    PrumvydDlg::kIdZaklad,
    PrumvydDlg::kIdDelkaCas,
    PrumvydDlg::kIdVypocteny,
    PrumvydDlg::kIdPrepocet440,
    PrumvydDlg::kIdZpetPuvodni,
    PrumvydDlg::kIdNoveObdobi,
    PrumvydDlg::kOtazkaNoveObdobi,
    PrumvydDlg::kIdDelka,
    PrumvydDlg::kIdOdpracDny,
    PrumvydDlg::kIdUpravaNekracena,
    PrumvydDlg::kIdUpravaPouzita,
    PrumvydDlg::kIdNoveObdobiMenu,
    PrumvydDlg::kCmdDelkaPrvni,
};

} // namespace

CUiKPrumvydDlg::CUiKPrumvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                               const CBoFormKontext& kontext, QWidget* parent)
    : CUiKVydelekDlg(kPrumvydOkno, CBoKVydelekWiz::kPrumer, stroj, pomer, mesic, kontext, parent)
{
}
