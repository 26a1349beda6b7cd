#pragma once

// What the views that print one page of their own share: the default printer without the print
// dialog and the page's drawing area.

#include <QString>
#include <functional>

class CAoSestStrana;
class CAoSestavyPrint;
class QPrinter;
class QWidget;
struct CAoTiskInfo;

// The default printer, or the PDF file `pdf` when one is given. Without a default printer the
// print dialog asks for one; false when the clerk cancels it.
bool NastavitVychoziTiskarnu(QPrinter& tiskarna, const QString& pdf, QWidget* okno);
// The printer's page rectangle in 0.1 mm from its top-left corner (y growing upwards), and
// whether the job writes a PDF file.
void NastavitOblastStranky(CAoTiskInfo& info, const QPrinter& tiskarna);
// The message that the print could not start.
void HlasitTiskNezahajen(QWidget* okno);
// One portrait page on the printer through the print device: `kreslit` fills the page for the
// printer's drawing area. False when the printer could not be started.
bool TisknoutStranu(QPrinter& tiskarna, CAoSestavyPrint& zarizeni,
                    const std::function<void(const CAoTiskInfo&, CAoSestStrana&)>& kreslit);
