#pragma once

#include "forms/CUiKRzdZakladDlg.h"

#include <QtGlobal>

class CAoDanRok;
class QWidget;

// "Příjem pro roční zúčtování daně" of another payer: the clerk copies the payer's
// confirmation of taxable income for a new payer or an existing one, or deletes its income.
class CUiKRzdPlatceDlg : public CUiKRzdZakladDlg
{
public:
    static constexpr int kIdd = 18003;

    // `rok` the payer's record; none for a new payer of the year.
    CUiKRzdPlatceDlg(const CAoDanRok* rok, quint16 rokPrijmu, const CBoFormKontext& kontext,
                     QWidget* parent = nullptr)
        : CUiKRzdZakladDlg(true, kontext, parent)
    {
        Pripojit(rok, rokPrijmu);
    }
};
