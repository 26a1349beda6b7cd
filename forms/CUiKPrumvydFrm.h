#pragma once

#include "forms/CUiKVydelekFrm.h"

class QWidget;

// The step "Průměrný výdělek" of the guided sequences of a new employee and of a new
// employment relation, also shown in browse mode: the average in use of the relation the
// view is opened for, and an entered average that leaving the step commits.
class CUiKPrumvydFrm : public CUiKVydelekFrm
{
public:
    static constexpr int kIdd = 14002;
    static constexpr int kIdPouzivany = 4095;
    static constexpr int kIdZadany = 4101;

    explicit CUiKPrumvydFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);
};
