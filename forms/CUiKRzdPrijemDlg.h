#pragma once

#include "forms/CUiKRzdZakladDlg.h"

#include <QtGlobal>

class CAoDanRok;
class QWidget;

// "Příjem pro roční zúčtování daně" of the employer itself, shown read-only: the income in the
// three tax regimes and the employer's contributions to pension and life insurance.
class CUiKRzdPrijemDlg : public CUiKRzdZakladDlg
{
public:
    static constexpr int kIdd = 18034;

    CUiKRzdPrijemDlg(const CAoDanRok& rok, const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKRzdZakladDlg(false, kontext, parent)
    {
        Pripojit(&rok, rok.rok);
    }
};
