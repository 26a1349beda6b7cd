/*
 * Maps button positions to the tool bar's action list, with the command id kept as the action's
 * data. SetButton replaces the whole action at a position, so pointers from GetButtonAction and
 * GetButtonMenu must be fetched again afterwards. A click and PressButton both go through the
 * action's triggered signal, which emits Command.
 */
#include "ui/CZulpasTool.h"

#include "platform/StringTable.h"
#include "ui/ImageList.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

CZulpasTool::CZulpasTool(QWidget* parent) : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* CZulpasTool::makeSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    return separator;
}

void CZulpasTool::SetButton(int index, int commandId, unsigned style, int image, int captionId,
                            bool showCaption)
{
    if (index < 0)
        return;
    // Filling runs up to and including the index, so there is an action to replace below: index 2
    // on an empty bar adds three separators, and the third is swapped out.
    while (GetButtonCount() <= index)
        addAction(makeSeparator());

    QAction* old = actions().at(index);
    QAction* action = nullptr;
    if (style & kSeparator) {
        action = makeSeparator();
    } else {
        action = new QAction(this);
        action->setData(commandId);
        action->setIcon(GetImageListIcon(this, image));
        action->setCheckable((style & kCheck) != 0);
        QString caption = captionId != 0 ? platform::tr(captionId) : QString();
        // The last line break counts: "Open a file\nOpen" gives "Open" as both text and tooltip.
        const qsizetype lineBreak = caption.lastIndexOf(QLatin1Char('\n'));
        if (lineBreak >= 0)
            caption = caption.mid(lineBreak + 1);
        action->setText(caption);
        action->setToolTip(caption);
        if (style & kDropDown)
            action->setMenu(new QMenu(this));
        connect(action, &QAction::triggered, this,
                [this, commandId] { Q_EMIT Command(commandId); });
    }
    // The new action goes in before the old one leaves, because the old one marks the position.
    // Deletion is deferred, since this may run inside a signal of the old action.
    insertAction(old, action);
    removeAction(old);
    old->deleteLater();

    // The bar creates the button only when the action is inserted, so its style is set last. A
    // separator's widget is not a QToolButton and is skipped.
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        button->setToolButtonStyle(showCaption && !action->isSeparator()
                                       ? Qt::ToolButtonTextBesideIcon
                                       : Qt::ToolButtonIconOnly);
        // The arrow opens the menu while the rest of the button still triggers the command.
        if (style & kDropDown)
            button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

int CZulpasTool::GetButtonCount() const
{
    return int(actions().size());
}

int CZulpasTool::GetItemID(int index) const
{
    const QAction* action = GetButtonAction(index);
    return action && !action->isSeparator() ? action->data().toInt() : 0;
}

QAction* CZulpasTool::GetButtonAction(int index) const
{
    const QList<QAction*> all = actions();
    return index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

QMenu* CZulpasTool::GetButtonMenu(int index) const
{
    const QAction* action = GetButtonAction(index);
    return action ? action->menu() : nullptr;
}

void CZulpasTool::PressButton(int index)
{
    QAction* action = GetButtonAction(index);
    if (action && !action->isSeparator() && action->isEnabled())
        action->trigger();
}
