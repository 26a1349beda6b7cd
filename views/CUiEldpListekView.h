#pragma once

#include "reports/CAoSestStranaView.h"
#include "reports/CAoSestavyPrint.h"
#include "ui/CUiKontextOkna.h"
#include "ui/CZuPreviewView.h"
#include "ui/IPrikazyPohledu.h"

#include <QAbstractScrollArea>
#include <QSize>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class CDBSestavy;
class CZulpasListHost;
class CZulpasZdrojeSestav;
class QPaintEvent;
class QPrinter;
class QShortcut;
class QResizeEvent;

// "Roční Evidenční list 2009" (view 44489) and "Roční Evidenční list" (view 44187): the open
// employee's pension-insurance record sheets of the 2009 form, or of the form valid to 2008, as
// the work tables hold them, one sheet under the other, drawn through the print device as they
// print. "Vytvoření" makes them anew from the employee's computed months of the year in the
// form of that year; the same page prints on the default printer and shows in the preview.
class CUiEldpListekView : public QAbstractScrollArea,
                          public CZuPrintingView,
                          public CUiKontextOkna,
                          public IPrikazyPohledu
{
    Q_OBJECT
public:
    static constexpr int kView2004 = 44187;
    static constexpr int kView2009 = 44489;
    static constexpr int kCmdVytvoreni = 44369;
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    static constexpr int kCmdPageDown = 44026;
    static constexpr int kCmdPageUp = 44027;
    // The smallest scroll area, 0.1 mm.
    static constexpr int kMinSirka = 1975;
    static constexpr int kMinVyska = 300;

    struct Sluzby
    {
        CDBSestavy* data = nullptr;
        // A run manager of the program's sources over the payroll engine.
        std::function<std::unique_ptr<CZulpasZdrojeSestav>()> beh;
        // Where the print goes instead of the default printer (tests); empty for the printer.
        QString pdf;
    };

    explicit CUiEldpListekView(CZulpasListHost* host, const CBoFormKontext& kontext,
                               QWidget* parent = nullptr);
    ~CUiEldpListekView() override;

    void SetSluzby(Sluzby sluzby) { m_sluzby = std::move(sluzby); }

    // Builds the pages of the open employee from the work tables.
    void OnUpdate();
    // Runs the sheets of the year for the open employee alone, then builds the pages.
    void OnVytvoreni();
    void OnFilePrint();
    void OnFilePrintPreview();
    bool OnCommand(int prikaz) override;
    bool IsCommandEnabled(int prikaz) const;
    int GetCommandState(int prikaz) const override { return IsCommandEnabled(prikaz) ? 1 : -1; }
    // The keys of the employee screens: the view's own commands run here, the others go to the
    // host; F1 asks `napoveda` for the view's help topic (its id + 0x20000).
    void SetNapoveda(std::function<bool(int)> napoveda) { m_napoveda = std::move(napoveda); }
    // The program's work view (its main pane); a record-sheet view there pages with this one.
    void SetPracovniPohled(std::function<QWidget*()> pohled)
    {
        m_pracovniPohled = std::move(pohled);
    }
    int GetHelpContextId() const;

    const CAoSestStranaView& Strany() const { return *m_strany; }
    // The scroll area in 0.1 mm.
    QSize VelikostPosunu() const { return m_velikost; }
    int VytisknutoStran() const { return m_vytisknuto; }

    void OnPrint(QPrinter& printer) override;
    void OnEndPrinting(bool keepPrintSet) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int aktivniPohled() const;
    void velikostPosunu();

    CZulpasListHost* m_host;
    Sluzby m_sluzby;
    std::function<bool(int)> m_napoveda;
    std::function<QWidget*()> m_pracovniPohled;
    std::vector<QShortcut*> m_klavesy;
    // Rebuilt with the forms over the view's report data service at every update.
    std::unique_ptr<CAoSestStranaView> m_strany;
    CAoSestavyPrint m_obrazovka{true, 0, false, false};
    CAoSestavyPrint m_tiskarna{false, 0, false, false};
    QSize m_velikost{kMinSirka, kMinVyska};
    int m_vytisknuto = 0;
};
