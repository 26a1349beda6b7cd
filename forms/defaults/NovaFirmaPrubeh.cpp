/*
 * Sizes the progress bar and runs the steps with one loop, using the window's own step value to
 * tell the passes apart.
 */
#include "forms/defaults/NovaFirmaPrubeh.h"

NovaFirmaPrubeh::NovaFirmaPrubeh(const QString& nazevFirmy) : m_okno(kTitulek, nazevFirmy)
{
    m_okno.Create(nullptr);
    m_okno.SetMessageId(kUvodniZprava);
    m_okno.SetRange(0, 0);
    m_okno.SetStep(0);
}

void NovaFirmaPrubeh::Spustit(const std::vector<NovaFirmaKrok>& kroky)
{
    for (int pruchod = 0; pruchod < 2; ++pruchod) {
        for (const NovaFirmaKrok& krok : kroky) {
            if (m_okno.GetStep() != 1) {
                m_okno.ExtendRange(1);
                continue;
            }
            krok.prace();
            m_okno.SetMessageId(krok.popisId);
            m_okno.StepIt();
        }
        // A step of 1 ends the counting and stays set, so one object serves one Spustit call.
        m_okno.SetStep(1);
    }
}
