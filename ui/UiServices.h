#pragma once

#include <QString>
#include <functional>

class QBrush;
class QColor;
class QComboBox;
class QEvent;
class QFont;
class QObject;
class QPainter;
class QRect;
class QShortcut;
class QVariant;
class QWidget;

// The program's main window, or null when there is none: the owner of message boxes and dialogs.
QWidget* GetAppMainWnd();

// The help topic of the main window: where a topic without a page of its own falls back to.
constexpr int kNapovedaHlavniOkno = 131173;
// Opens the help page of the context id in the desktop's browser. The help is the folder
// "napoveda" of the program directory with one page per topic, named by its id ("131173.html"),
// and its default page "index.html". A topic without a page opens the main window's topic,
// and without that the default page; false when none of the three opens.
bool ShowNapoveda(int kontextId);
// Gives the window (and the controls inside it) the F1 key of its context help: the key opens
// the topic that `tema` names when it is pressed.
QShortcut* PripojitNapovedu(QWidget* okno, std::function<int()> tema);

// Runs every pending event while a long operation keeps the user-interface thread busy; any
// handler of the program may run during the call. Nothing happens without a window. Returns 0.
int PumpMessages(QWidget* window);
// Delivers the event to the receiver, waits for it to be handled, then drains the queue as
// PumpMessages does; returns whether the receiver accepted the event.
bool SendMessagePump(QWidget* window, QEvent* event);

// Bold heading font of a dialog: the window's face at `pointSize` (its own size when 0),
// height point size x 10 x 100 / 72 tenths of a point rounded (13.9 points for 10).
bool CreateBoldDialogFont(const QWidget* window, QFont& font, int pointSize);
// The bold heading font like CreateBoldDialogFont but in the sans face "DejaVu Sans",
// and the plain font of the window's face at the point size; either may be absent.
bool CreateDialogFonts(const QWidget* window, QFont* boldFont, QFont* plainFont, int pointSize);
// Gives the control the first font when the flag is set, else the second; false (and nothing
// changed) when the chosen font is absent.
bool SetControlFont(QWidget* control, const QFont* first, const QFont* second, bool flag);

// The index of the first item whose data equals the value; -1 when none or no combo box.
int FindComboItemData(const QComboBox* combo, const QVariant& value);
// True for labels, the controls that carry no identifier of their own.
bool IsStaticControl(const QWidget* window);

// Shows the operating system's text of an error code in an information message box.
void ShowSystemMessage(int errorCode);

// Relief text of the status bar: three passes (black shifted right, white shifted left, the
// colour in place) in a bold serif face, on the rectangle filled with the brush; the corner
// code places it left (0, 3) or right (1, 4), at the bottom (0, 1) or the top (3, 4).
void DrawReliefText(QPainter& painter, const QRect& rect, const QString& text, const QBrush& brush,
                    const QColor& colour, int pointSize, int corner);
