#pragma once

// The printer a print command prints on without asking: the default printer; where none is
// installed, the print dialog asks for one (a printer or a PDF file), as the preview's print does.

class QPrinter;
class QWidget;

// The default printer alone; false when none is installed.
bool VychoziTiskarna(QPrinter& tiskarna);
// False when no printer was chosen (the clerk cancelled the dialog).
bool VybratTiskarnu(QPrinter& tiskarna, QWidget* okno);
