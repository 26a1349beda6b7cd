#include "forms/CUiKZapvydDlg.h"

namespace {

using D = CUiKZapvydDlg;

const CUiKVydelekDlg::Okno kZapvydOkno = {
    D::kIdd,
    "Změna započitatelného výdělku pro nemocenské dávky",
    "Zadává se hodnota započitatelného denního výdělku. Zadaný výdělek nahradí při výpočtech "
    "NEMOCENSKÝCH  DÁVEK  vypočtený výdělek. NÁVRAT k použití vypočteného výdělku je umožněn "
    "přes tlačítko <Návrat k vypočtenému>.",
    "Používaný započitatelný výdělek:",
    "Zadaný započitatelný výdělek [Kč]:",
    D::kIdPouzivany,
    D::kIdZadany,
    D::kIdZpetVypocteny,
    D::kIdZacatek,
    D::kIdKonec,
    D::kIdZaklad,
    D::kIdDelka,
    D::kIdVypocteny,
    D::kIdPrepocet440,
    D::kIdZpetPuvodni,
    D::kIdNoveObdobi,
    D::kOtazkaNoveObdobi,
    0,
    0,
    0,
    0,
    0,
    0,
};

} // namespace

CUiKZapvydDlg::CUiKZapvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                             QWidget* parent)
    : CUiKVydelekDlg(kZapvydOkno, CBoKVydelekWiz::kZapvyd, stroj, pomer, mesic, parent)
{
}
