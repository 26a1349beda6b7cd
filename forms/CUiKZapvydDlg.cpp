/*
 * Supplies the texts, control ids and question id that turn the shared earnings dialog into the
 * one for sickness benefits. The constructor hands this table and the kZapvyd kind to the base
 * class and adds no behaviour.
 */
#include "forms/CUiKZapvydDlg.h"

namespace {

using ZapvydDlg = CUiKZapvydDlg;

// Entries are matched by position to the fields of Okno. Two swapped ids would still compile, yet
// tie a control to the wrong value.
const CUiKVydelekDlg::Okno kZapvydOkno = {
    ZapvydDlg::kIdd,
    "Změna započitatelného výdělku pro nemocenské dávky",
    "Zadává se hodnota započitatelného denního výdělku. Zadaný výdělek nahradí při výpočtech "
    "NEMOCENSKÝCH  DÁVEK  vypočtený výdělek. NÁVRAT k použití vypočteného výdělku je umožněn "
    "přes tlačítko <Návrat k vypočtenému>.",
    "Používaný započitatelný výdělek:",
    "Zadaný započitatelný výdělek [Kč]:",
    ZapvydDlg::kIdPouzivany,
    ZapvydDlg::kIdZadany,
    ZapvydDlg::kIdZpetVypocteny,
    ZapvydDlg::kIdZacatek,
    ZapvydDlg::kIdKonec,
    ZapvydDlg::kIdZaklad,
    ZapvydDlg::kIdDelka,
    ZapvydDlg::kIdVypocteny,
    ZapvydDlg::kIdPrepocet440,
    ZapvydDlg::kIdZpetPuvodni,
    ZapvydDlg::kIdNoveObdobi,
    ZapvydDlg::kOtazkaNoveObdobi,
    0,
    0,
    0,
    0,
    0,
    0,
};

} // namespace

CUiKZapvydDlg::CUiKZapvydDlg(CBoMzdyStroj* stroj, CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic,
                             const CBoFormKontext& kontext, QWidget* parent)
    : CUiKVydelekDlg(kZapvydOkno, CBoKVydelekWiz::kZapvyd, stroj, pomer, mesic, kontext, parent)
{
}
