#pragma once

#include "forms/CUiKVydelekFrm.h"

class QWidget;

// The step "Započítatelný výdělek" of the guided sequences of a new employee and of a new
// employment relation, also shown in browse mode: the assessable earnings in use of the
// relation the view is opened for, and an entered value that leaving the step commits.
class CUiKZapvydFrm : public CUiKVydelekFrm
{
public:
    static constexpr int kIdd = 14003;
    static constexpr int kIdPouzivany = 4178;
    static constexpr int kIdZadany = 4179;

    explicit CUiKZapvydFrm(const CBoFormKontext& kontext, QWidget* parent = nullptr);
};
