#pragma once

#include "forms/IKontrolaZpravy.h"

class CUiKontrolaOkno;
class QWidget;

// The results of a form's controller as the user sees them: message boxes over the form's
// window, and the focus put on the control a fault belongs to.
class CUiKontrolaZpravy : public IKontrolaZpravy
{
public:
    explicit CUiKontrolaZpravy(CUiKontrolaOkno& okno);

    void ShowChyba(int kod, const QString& text) override;
    bool AskAnoNe(int kod, const QString& text) override;
    void FocusPole(int kod, int controlId) override;

    // The control that got the focus for the last fault; 0 when none since the last reset.
    int GetFocusControl() const { return m_nFokus; }
    void ResetFocusControl() { m_nFokus = 0; }

private:
    CUiKontrolaOkno& m_okno;
    int m_nFokus = 0;
};
