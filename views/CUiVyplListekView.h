#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoRadkyVL.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "ui/CUiKontextOkna.h"
#include "ui/CZuPreviewView.h"

#include <QAbstractScrollArea>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class CZulpasListHost;
class ISeznamyStav;
class QPaintEvent;
class QPrinter;
class QResizeEvent;
class QShortcut;

// "Výplatní lístek": the pay slip of the employee open in the payroll engine for the period in
// use, built by the pay-slip line builder and drawn through the program's print device as a
// scrollable page. The same page prints on the default printer and shows in the preview. From
// here the clerk inserts a wage item by its code or mnemonic, or by a Ctrl+letter hot key of the
// component catalogue, and pages the slip (together with a second pane showing a slip).
class CUiVyplListekView : public QAbstractScrollArea, public CZuPrintingView, public CUiKontextOkna
{
    Q_OBJECT
public:
    static constexpr int kView = 44135;
    static constexpr int kCmdInsert = 44023;
    static constexpr int kCmdPageDown = 44026;
    static constexpr int kCmdPageUp = 44027;
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    // The framework's messages: a print job or a command (the preview) that could not start.
    static constexpr int kMsgTiskNezahajen = 61702;
    static constexpr int kMsgPrikazSelhal = 61705;
    // The component-insert commands: 50000 + code.
    static constexpr int kPrikazSlozka = 50000;
    // At most this many component hot keys.
    static constexpr int kMaxZkratek = 50;
    // The smallest scroll area, in 0.1 mm.
    static constexpr int kMinSirka = 500;
    static constexpr int kMinVyska = 300;
    // The line height of a printed slip: 4.3 mm.
    static constexpr int kVyskaRadkuTisk = 43;

    // `host` gives the active view and takes the commands of the key table; `stav` answers the
    // insert rules and carries out the insert commands. Both may be null (nothing is inserted).
    explicit CUiVyplListekView(CZulpasListHost* host, ISeznamyStav* stav,
                               const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiVyplListekView() override;

    // The pay-slip face chosen in the main frame (0, 1, 2 or 4), read on every rebuild.
    void SetVolbaFontu(std::function<qint16()> volba) { m_volbaFontu = std::move(volba); }
    // Bitmaps drawn flipped vertically, as the data set's print devices draw them.
    void SetBitmapy(bool bitmapy);
    // The view in the main frame's second pane, when that shows a pay slip.
    void SetDruhyListek(std::function<CUiVyplListekView*()> druhy) { m_druhy = std::move(druhy); }
    // Opens the help topic of a context id; false when it could not be opened.
    void SetNapoveda(std::function<bool(int)> napoveda) { m_napoveda = std::move(napoveda); }
    // Prints into this PDF file instead of the default printer (empty: the printer).
    void SetTiskDoSouboru(const QString& cesta) { m_pdf = cesta; }
    // Asks for the code of insert modes 1 and 2 instead of the dialog; false on cancel.
    void SetZadaniKodu(std::function<bool(QString&)> zadani) { m_zadaniKodu = std::move(zadani); }

    // The key table and the component hot keys, then the first rebuild.
    void OnInitialUpdate();
    // Builds the slip again from the engine's open employee with the current face and repaints.
    void OnUpdate();
    // Draws the slip into the page for the scroll area (in 0.1 mm).
    void Nakreslit();

    const CAoRadkyVL& Radky() const { return m_radky; }
    const CAoSestStrana& Strana() const { return m_strana; }
    // The line height in 0.1 mm: the height of the text "A" in the screen's 10-point font.
    int VyskaRadku() const { return m_vyskaRadku; }
    // The scroll area in 0.1 mm.
    QSize VelikostPosunu() const { return m_velikost; }
    // The client size (in pixels) for which the scroll area was last worked out by any slip.
    static QSize PosledniKlient();
    qint16 VolbaFontu() const { return m_volba; }
    // The number of component hot keys of the view.
    int GetShortcutCount() const { return m_pocetZkratek; }

    // ---- commands ----
    // Runs a command of the view (insert, page down and up, print, preview); false for others.
    bool OnCommand(int prikaz);
    bool IsCommandEnabled(int prikaz) const;
    // No bulk processing and full insert access of the user.
    bool IsInsertAllowed() const;
    // The relation a new item goes to: the view's parameter, else the first relation of the
    // open employee.
    qint16 GetPomerVlozeni() const;
    void OnInsert();
    void OnFilePrint();
    void OnFilePrintPreview();
    // One page down or up, in the second pane's slip too.
    void Stranka(bool dolu);
    int GetHelpContextId() const;
    bool Napoveda();
    // Pages printed by the last print or preview.
    int VytisknutoStran() const { return m_vytisknuto; }

    // The page drawn on the printer (the preview's or a real one), and the end of printing.
    void OnPrint(QPrinter& printer) override;
    void OnEndPrinting(bool keepPrintSet) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int aktivniPohled() const;
    bool jeSeznamMesice() const;
    // Works the scroll area out for the client size; with `porovnat` nothing is done when the
    // size is the one remembered.
    void velikostPosunu(QSize klient, bool porovnat);
    void nastavitPosuvniky();
    void vytvoritKlavesy();
    void vytvoritZkratky();
    void spustit(int prikaz);
    int naDesetinyMm(int pixely, int dpi) const;

    CZulpasListHost* m_host;
    ISeznamyStav* m_stav;
    CAoSestParam m_param;
    CAoRadkyVL m_radky;
    std::unique_ptr<CAoSestavyPrint> m_obrazovka;
    std::unique_ptr<CAoSestavyPrint> m_tiskarna;
    CAoSestStrana m_strana;
    std::function<qint16()> m_volbaFontu;
    std::function<CUiVyplListekView*()> m_druhy;
    std::function<bool(int)> m_napoveda;
    std::function<bool(QString&)> m_zadaniKodu;
    std::vector<QShortcut*> m_klavesy;
    std::vector<QShortcut*> m_zkratky;
    QString m_pdf;
    QSize m_velikost{kMinSirka, kMinVyska};
    qint16 m_volba = 0;
    bool m_bitmapy = false;
    bool m_nahled = false;
    bool m_inicializovan = false;
    int m_pocetZkratek = 0;
    int m_vyskaRadku = kVyskaRadkuTisk;
    int m_vytisknuto = 0;
};
