#pragma once

#include "forms/CBoKZruseniWiz.h"

#include <QtGlobal>

class CBoMzdyStroj;

// The controller of the employee removal: shows the open employee and what removing him will
// ask or why it is refused; confirming asks the engine again, saving removes the employee with
// everything stored for him.
class CBoKZpracWiz : public CBoKZruseniWiz
{
public:
    CBoKZpracWiz(void*, qint32 id, const CAoParamDDX& param);

    // The employee open in the engine and the note of the engine's removal check.
    void LoadPracovnik(CBoMzdyStroj& stroj);

    // 0 when read-only; the engine's refusal; else the questions collected and 0.
    int Validate(int mode) override;
    // Removes the employee; 0, or the engine's refusal so that the caller reports it and keeps
    // its selection.
    int Save(int mode) override;
};
