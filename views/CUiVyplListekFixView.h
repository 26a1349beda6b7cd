#pragma once

#include "reports/CAoRadkyVLFix.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "ui/CUiKontextOkna.h"
#include "ui/CZuPreviewView.h"

#include <QAbstractScrollArea>
#include <QSize>
#include <QString>
#include <memory>

class QPaintEvent;
class QPrinter;
class QResizeEvent;
class QShowEvent;

// "Výplatní lístek" in the fixed grid: the pay slip of the employee open in the payroll engine
// for the period in use as 26 rows of three labelled cells, built anew on every update and
// drawn through the program's print device; the same grid prints on one portrait page with
// the page header and shows in the preview.
class CUiVyplListekFixView : public QAbstractScrollArea,
                             public CZuPrintingView,
                             public CUiKontextOkna
{
    Q_OBJECT
public:
    static constexpr int kView = 44137;
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    // The line height of a printed slip: 4.3 mm.
    static constexpr int kVyskaRadkuTisk = 43;

    explicit CUiVyplListekFixView(const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiVyplListekFixView() override;

    // Prints into this PDF file instead of the default printer (empty: the printer).
    void SetTiskDoSouboru(const QString& cesta) { m_pdf = cesta; }

    // Builds the grid again from the engine's open employee and repaints.
    void OnUpdate();
    const CAoRadkyVLFix& Radky() const { return *m_radky; }
    const CAoSestStrana& Strana() const { return m_strana; }
    int VyskaRadku() const { return m_vyskaRadku; }
    int VytisknutoStran() const { return m_vytisknuto; }

    bool OnCommand(int prikaz);
    bool IsCommandEnabled(int prikaz) const;
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnPrint(QPrinter& printer) override;
    void OnEndPrinting(bool keepPrintSet) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void nakreslit();
    void nastavitPosuvniky();

    std::unique_ptr<CAoRadkyVLFix> m_radky;
    std::unique_ptr<CAoSestavyPrint> m_obrazovka;
    std::unique_ptr<CAoSestavyPrint> m_tiskarna;
    CAoSestStrana m_strana;
    QString m_pdf;
    int m_vyskaRadku = kVyskaRadkuTisk;
    int m_vytisknuto = 0;
    bool m_inicializovan = false;
};
