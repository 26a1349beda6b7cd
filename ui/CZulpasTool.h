#pragma once

#include <QToolBar>

class QAction;
class QMenu;

// The program's tool bar: buttons addressed by their position, each carrying its command id.
// Pressing a button sends its command id to the owner.
class CZulpasTool : public QToolBar
{
    Q_OBJECT
public:
    // Button styles of the bar.
    static constexpr unsigned kButton = 0x00;
    static constexpr unsigned kSeparator = 0x01;
    static constexpr unsigned kCheck = 0x02;
    static constexpr unsigned kDropDown = 0x08;

    explicit CZulpasTool(QWidget* parent = nullptr);

    // Sets the button at `index` (positions before it are filled with separators): its
    // command, style, the image of the bar's image list (SetImageList) and, with `showCaption`,
    // the caption from the string table (the short text after a line break when it has one).
    void SetButton(int index, int commandId, unsigned style, int image, int captionId,
                   bool showCaption);

    int GetButtonCount() const;
    // The command id of the button, 0 for a separator or a missing button.
    int GetItemID(int index) const;
    QAction* GetButtonAction(int index) const;
    // The menu of a drop-down button for its owner to fill; null for other buttons.
    QMenu* GetButtonMenu(int index) const;
    // Presses the button as the user would.
    void PressButton(int index);

Q_SIGNALS:
    void Command(int commandId);

private:
    QAction* makeSeparator();
};
