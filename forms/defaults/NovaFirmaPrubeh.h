#pragma once

#include "ui/CZulpasProgDlg.h"

#include <QString>
#include <functional>
#include <vector>

// One step of a stage of the new-firm set-up: its work and the label shown once it is done.
struct NovaFirmaKrok
{
    int popisId;
    std::function<void()> prace;
};

// The progress window of one stage of the new-firm set-up, captioned with the firm's short
// name. The steps run in two passes: the first only counts them (each raises the bar's upper
// bound by one), the second does the work, showing each step's label and advancing the bar.
// Counting first lets the bar be sized by the same code that does the work.
class NovaFirmaPrubeh
{
public:
    // "Čekejte, probíhá počáteční nastavení údajů firmy %s."
    static constexpr int kTitulek = 6177;
    // "Nastavení složek mzdy pro firmu!"
    static constexpr int kUvodniZprava = 5370;

    explicit NovaFirmaPrubeh(const QString& nazevFirmy);

    // Both passes over the steps, in their order.
    void Spustit(const std::vector<NovaFirmaKrok>& kroky);

    const CZulpasProgDlg& GetOkno() const { return m_okno; }

private:
    CZulpasProgDlg m_okno;
};
