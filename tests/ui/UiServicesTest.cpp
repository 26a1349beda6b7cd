/*
 * Exercises small window helpers on real Qt widgets: event pumping, dialog fonts, combo and label
 * lookups, an error box, relief text, the main window search and help pages. The tests share no
 * fixture, but they do share the one application object with its event queue and list of top-level
 * widgets. A window left alive by one test could therefore change the result of another, so
 * widgets are locals that die with their scope. Nothing waits for a person: a queued timer answers
 * the modal box, and key presses are simulated.
 */
#include "ui/UiServices.h"

#include "support/OtevreneOdkazy.h"
#include "support/SlozkaNapovedy.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <gtest/gtest.h>
#include <system_error>

namespace {

// Counts the user events delivered to it, which shows whether a posted event is still queued or
// has been handled.
class Counter : public QWidget
{
public:
    int events = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++events;
            return true;
        }
        // Other events keep their normal handling and are not counted, so show or paint events
        // cannot disturb the totals.
        return QWidget::event(e);
    }
};

} // namespace

TEST(UiServicesTest, PumpsPendingEventsOnlyForAWindow)
{
    Counter window;
    // The queue takes ownership of a posted event, hence the heap allocation. The null call below
    // must leave this event waiting for the pump that names the window.
    QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
    EXPECT_EQ(PumpMessages(nullptr), 0);
    EXPECT_EQ(window.events, 0);
    EXPECT_EQ(PumpMessages(&window), 0);
    EXPECT_EQ(window.events, 1);

    QCoreApplication::postEvent(&window, new QEvent(QEvent::User));
    // A directly sent event stays with the caller, so it can live on the stack.
    QEvent direct(QEvent::User);
    EXPECT_TRUE(SendMessagePump(&window, &direct));
    EXPECT_EQ(window.events, 3); // the sent one and the pending one
}

TEST(UiServicesTest, DialogFonts)
{
    QWidget window;
    QFont template_(QStringLiteral("DejaVu Sans"));
    template_.setPointSize(8);
    window.setFont(template_);

    QFont bold;
    ASSERT_TRUE(CreateBoldDialogFont(&window, bold, 10));
    EXPECT_TRUE(bold.bold());
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 13.9);
    // Size 0 falls back to the 8 points set on the window and gives 11.1, just as 10 gives 13.9:
    // about 1.39 times either way.
    ASSERT_TRUE(CreateBoldDialogFont(&window, bold, 0)); // the template's size
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 11.1);

    QFont heading;
    QFont plain;
    ASSERT_TRUE(CreateDialogFonts(&window, &heading, &plain, 10));
    EXPECT_EQ(heading.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(heading.pointSizeF(), 13.9);
    EXPECT_TRUE(heading.bold());
    EXPECT_EQ(plain.family(), template_.family());
    // The plain font keeps the requested size unscaled, unlike the heading.
    EXPECT_EQ(plain.pointSize(), 10);
    EXPECT_FALSE(plain.bold());
    // Either font may be left out: a null heading still succeeds and fills the plain one.
    EXPECT_TRUE(CreateDialogFonts(&window, nullptr, &plain, 0));
    EXPECT_EQ(plain.pointSize(), 8);

    QLineEdit control;
    EXPECT_TRUE(SetControlFont(&control, &heading, &plain, true));
    EXPECT_TRUE(control.font().bold());
    EXPECT_TRUE(SetControlFont(&control, &heading, &plain, false));
    EXPECT_FALSE(control.font().bold());
    // When the font to be applied is null the call fails, and the control keeps the font it had.
    EXPECT_FALSE(SetControlFont(&control, &heading, nullptr, false));
    EXPECT_FALSE(control.font().bold());
}

TEST(UiServicesTest, FindsComboItemsAndLabels)
{
    QComboBox combo;
    EXPECT_EQ(FindComboItemData(&combo, 5), -1);
    EXPECT_EQ(FindComboItemData(nullptr, 5), -1);
    combo.addItem(QStringLiteral("a"), 3);
    combo.addItem(QStringLiteral("b"), 5);
    combo.addItem(QStringLiteral("c"), 5);
    // Entries 1 and 2 both carry 5; the first match wins.
    EXPECT_EQ(FindComboItemData(&combo, 5), 1);
    EXPECT_EQ(FindComboItemData(&combo, 4), -1);

    QLabel label;
    QLineEdit edit;
    EXPECT_TRUE(IsStaticControl(&label));
    EXPECT_FALSE(IsStaticControl(&edit));
    EXPECT_FALSE(IsStaticControl(nullptr));
}

TEST(UiServicesTest, ShowsTheSystemTextOfAnErrorCode)
{
    QString shown;
    // Must be queued before the call below, which blocks in the box's own event loop. The timer
    // fires inside that loop, reads the text and closes the box; without it the test would hang.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                shown = box->text();
                box->accept();
            }
        }
    });
    ShowSystemMessage(ENOENT);
    EXPECT_EQ(shown, QString::fromStdString(std::system_category().message(ENOENT)));
    EXPECT_FALSE(shown.isEmpty());
}

TEST(UiServicesTest, DrawsReliefTextInThreeColours)
{
    QImage image(200, 40, QImage::Format_RGB32);
    // Green is used by none of the drawing colours, so a pixel still green was not touched.
    image.fill(Qt::green);
    const QColor red(255, 85, 85);
    {
        QPainter painter(&image);
        DrawReliefText(painter, QRect(10, 5, 180, 30), QStringLiteral("Zulpas"), QBrush(Qt::gray),
                       red, 16, 3);
    }
    int black = 0, white = 0, coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only exact colours count. Blended pixels at glyph edges match none of the three, so
            // the checks ask for more than zero and not for exact numbers.
            black += pixel == Qt::black;
            white += pixel == Qt::white;
            coloured += pixel == red;
        }
    }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    EXPECT_GT(coloured, 0);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green));   // outside the rectangle
    // The rectangle spans x 10 to 189 and y 5 to 34, so this point lies just inside its lower
    // right corner.
    EXPECT_EQ(image.pixelColor(188, 33), QColor(Qt::gray)); // the brush, no text there
}

TEST(UiServicesTest, MainWindowIsFoundAmongTopLevelWindows)
{
    EXPECT_EQ(GetAppMainWnd(), nullptr);
    QWidget plain;
    plain.show();
    EXPECT_EQ(GetAppMainWnd(), nullptr);
    {
        QMainWindow main;
        // Found although it was never shown, while the visible plain widget is passed over: the
        // type decides, not visibility.
        EXPECT_EQ(GetAppMainWnd(), &main);
    }
    EXPECT_EQ(GetAppMainWnd(), nullptr);
}

// The topic's own page; without it the main window's topic 131173; without that the default
// page; without any page nothing opens and the call fails.
TEST(UiServicesTest, HelpOpensTheTopicsPageElseTheMainWindowsElseTheDefaultPage)
{
    // In the third row 133072.html belongs to neither topic and is ignored. In the fourth the
    // names lack the exact .html ending, so they count as no page.
    const struct
    {
        QStringList stranky;
        QString otevrena; // empty: none
    } pripady[] = {
        {{"152072.html", "131173.html", "index.html"}, "152072.html"},
        {{"131173.html", "index.html"}, "131173.html"},
        {{"index.html", "133072.html"}, "index.html"},
        {{"152072.htm", "152072"}, ""},
        {{}, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.stranky.join(u',').toStdString());
        // Folder and link recorder are made anew for each row, so pages and links of one case do
        // not carry into the next.
        SlozkaNapovedy slozka(p.stranky);
        OtevreneOdkazy prohlizec;
        EXPECT_EQ(ShowNapoveda(152072), !p.otevrena.isEmpty());
        if (p.otevrena.isEmpty())
            EXPECT_TRUE(prohlizec.odkazy.isEmpty());
        else
            EXPECT_EQ(prohlizec.odkazy, QList<QUrl>{QUrl::fromLocalFile(slozka.cesta(p.otevrena))});
    }
}

// F1 anywhere in the window asks for the topic when pressed, so a topic that changed since the
// window opened is the one shown.
TEST(UiServicesTest, TheF1KeyOfAWindowOpensTheTopicItNamesWhenPressed)
{
    SlozkaNapovedy slozka({"200.html", "201.html"});
    OtevreneOdkazy prohlizec;
    QWidget okno;
    auto* pole = new QLineEdit(&okno);
    int tema = 200;
    // Captures the variable by reference, so each key press reads its current value: 200 first,
    // then 201.
    PripojitNapovedu(&okno, [&tema] { return tema; });
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QApplication::setActiveWindow(&okno);
    pole->setFocus();
    // The key goes to the child field, not to the window itself, which shows that help works from
    // wherever the focus is.
    QTest::keyClick(pole, Qt::Key_F1);
    tema = 201;
    QTest::keyClick(pole, Qt::Key_F1);
    EXPECT_EQ(prohlizec.soubory(), (QStringList{"200.html", "201.html"}));
}
