/*
 * Provides window helpers on top of Qt: help pages, event pumping, dialog fonts, small widget
 * queries, system messages and relief text. The font functions take their sizes from
 * templatePointSize and boldPointSize, so headings made by either agree. ShowNapoveda tries its
 * pages in turn through otevritStranku, and the F1 shortcut ends there too. No state is kept here
 * between calls.
 */
#include "ui/UiServices.h"

#include "common/AdresarProgramu.h"
#include "common/Language.h"
#include "common/Transliterace.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QUrl>
#include <cmath>
#include <system_error>

QWidget* GetAppMainWnd()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

namespace {

// The heading size: point size x 10 x 100 / 72 tenths of a point, rounded (13.9 for 10).
double boldPointSize(int pointSize)
{
    // Rounding happens in tenths before the division: 8 gives 111.1, rounded to 111, so 11.1
    // points.
    return std::lround(pointSize * 10.0 * 100.0 / 72.0) / 10.0;
}

int templatePointSize(const QWidget* window, int pointSize)
{
    if (pointSize != 0)
        return pointSize;
    const QFont font = window ? window->font() : QApplication::font();
    // QFont::pointSize is -1 for a font sized in pixels; the floor of 1 keeps a size that QFont
    // accepts.
    return std::max(font.pointSize(), 1);
}

QFont templateFont(const QWidget* window)
{
    return window ? window->font() : QApplication::font();
}

// Opens one page of the help folder; false when the page is not there or does not open.
bool otevritStranku(const QString& jmeno)
{
    const QString cesta = QDir(GetSouborProgramu(QStringLiteral("napoveda"))).filePath(jmeno);
    // The file is checked first because openUrl reports whether the request was handed to the
    // desktop, not whether the page exists.
    return QFileInfo(cesta).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
}

QString stranka(int kontextId)
{
    return QString::number(kontextId) + QStringLiteral(".html");
}

} // namespace

bool ShowNapoveda(int kontextId)
{
    return otevritStranku(stranka(kontextId)) || otevritStranku(stranka(kNapovedaHlavniOkno)) ||
           otevritStranku(QStringLiteral("index.html"));
}

QShortcut* PripojitNapovedu(QWidget* okno, std::function<int()> tema)
{
    // The window owns the shortcut and is also the connection's context, so both end with it;
    // whatever `tema` captures must live as long.
    auto* klavesa = new QShortcut(QKeySequence(Qt::Key_F1), okno);
    klavesa->setContext(Qt::WindowShortcut);
    QObject::connect(klavesa, &QShortcut::activated, okno,
                     [tema = std::move(tema)] { ShowNapoveda(tema()); });
    return klavesa;
}

int PumpMessages(QWidget* window)
{
    if (window)
        QCoreApplication::processEvents();
    return 0;
}

bool SendMessagePump(QWidget* window, QEvent* event)
{
    if (!window || !event)
        return false;
    // Delivery is synchronous and the event stays the caller's, so it may live on the stack. The
    // result is saved before pumping, and PumpMessages just compares the pointer with null, so the
    // window is not touched after delivery.
    const bool accepted = QCoreApplication::sendEvent(window, event);
    PumpMessages(window);
    return accepted;
}

bool CreateBoldDialogFont(const QWidget* window, QFont& font, int pointSize)
{
    font = templateFont(window);
    font.setPointSizeF(boldPointSize(templatePointSize(window, pointSize)));
    font.setBold(true);
    return true;
}

bool CreateDialogFonts(const QWidget* window, QFont* boldFont, QFont* plainFont, int pointSize)
{
    // Both fonts start from this size, but the heading alone is enlarged: for 10 the plain font
    // stays at 10 points and the bold one gets 13.9.
    const int size = templatePointSize(window, pointSize);
    if (boldFont) {
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setStyleHint(QFont::SansSerif);
        bold.setPointSizeF(boldPointSize(size));
        bold.setBold(true);
        *boldFont = bold;
    }
    if (plainFont) {
        QFont plain = templateFont(window);
        plain.setPointSize(size);
        plain.setBold(false);
        *plainFont = plain;
    }
    return true;
}

bool SetControlFont(QWidget* control, const QFont* first, const QFont* second, bool flag)
{
    // The font not chosen may be null without affecting the result.
    const QFont* chosen = flag ? first : second;
    if (!control || !chosen)
        return false;
    control->setFont(*chosen);
    control->update();
    return true;
}

int FindComboItemData(const QComboBox* combo, const QVariant& value)
{
    if (!combo)
        return -1;
    for (int index = 0; index < combo->count(); ++index) {
        if (combo->itemData(index) == value)
            return index;
    }
    return -1;
}

bool IsStaticControl(const QWidget* window)
{
    return qobject_cast<const QLabel*>(window) != nullptr;
}

void ShowSystemMessage(int errorCode)
{
    const QString text = QString::fromStdString(std::system_category().message(errorCode));
    QMessageBox::information(GetAppMainWnd(), QApplication::applicationName(), text);
}

void DrawReliefText(QPainter& painter, const QRect& rect, const QString& text, const QBrush& brush,
                    const QColor& colour, int pointSize, int corner)
{
    // The text without diacritics is also the one measured below, so the placement fits what is
    // drawn.
    const QString shown = IsCzechLocale() ? text : RemoveDiakritika(text);
    painter.save();
    // A patterned brush is aligned to the painter's origin, not to the rectangle.
    painter.setBrushOrigin(0, 0);
    painter.fillRect(rect, brush);

    // The bold serif face of the program's fonts.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPointSize(pointSize);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int average = metrics.averageCharWidth();

    const bool right = corner == 1 || corner == 4;
    const bool bottom = corner == 0 || corner == 1;
    const int textWidth = metrics.horizontalAdvance(shown);
    int left = right ? rect.right() - average / 2 - textWidth : rect.left() + average / 2;
    // Keeps the start of a long right-aligned text visible: with average 10, a rectangle from 0 to
    // 199 and a text 250 wide, left is 199 - 5 - 250 = -56 and becomes 4.
    if (bottom)
        left = std::max(left, rect.left() + average * 2 / 5);
    const int height = metrics.height();
    // QRect::bottom is the last row inside the rectangle, hence the 1: bottom 29 and height 18
    // give top 12, covering rows 12 to 29.
    const int top = bottom ? rect.bottom() - height + 1 : rect.top();
    const QRect line(left, top, std::max(textWidth, 1), height);
    // Integer division: an average width of 10 shifts by 2, while below 5 the shift is 0 and the
    // last pass covers the other two.
    const int shift = average / 5;

    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::black);
    painter.drawText(line.translated(shift, 0), Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.setPen(Qt::white);
    painter.drawText(line.translated(-shift, 0), Qt::AlignVCenter | Qt::TextSingleLine, shown);
    // The colour goes last so that it lies over both shifted copies, leaving just their edges
    // showing.
    painter.setPen(colour);
    painter.drawText(line, Qt::AlignVCenter | Qt::TextSingleLine, shown);
    painter.restore();
}
