#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"

#include <QWidget>

class QPaintEvent;

// "Výplatní lístek": the pay slip of the employee open in the payroll engine for the period in
// use, built by the pay-slip line builder and drawn through the program's print device.
class CUiVyplListekView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kView = 44135;

    explicit CUiVyplListekView(QWidget* parent = nullptr);

    // Builds the slip again from the engine's open employee and repaints it.
    void Obnovit();
    // Draws the slip into the page for the window's current size (in 0.1 mm).
    void Nakreslit();

    const CAoRadkyVL& Radky() const { return m_radky; }
    const CAoSestStrana& Strana() const { return m_strana; }
    // The line height in 0.1 mm: the height of the text "A" in the slip's font.
    int VyskaRadku() const { return m_vyskaRadku; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int naDesetinyMm(int pixely, int dpi) const;

    CAoSestParam m_param;
    CAoRadkyVL m_radky;
    CAoSestavyPrint m_obrazovka{false, 0, false, false};
    CAoSestStrana m_strana;
    int m_vyskaRadku = 43;
};
