/*
 * Draws tab-separated item text itself, because the stock style drawing takes no tab stops. The
 * delegate paints the items of the list and paintEvent the closed box; both let the style draw
 * everything but the text and then add the text with TabTextOption, so a change of the layout
 * there reaches both. SetTabStops only stores the stops and asks both parts to repaint.
 */
#include "ui/CUiTabCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

// Equals 8 average character widths, as 4 units make one.
constexpr int kDefaultStopUnits = 32;

// Draws the items of the list part with the combo box's tab stops.
class TabStopDelegate : public QStyledItemDelegate
{
public:
    TabStopDelegate(const CUiTabCombo* combo, QObject* parent)
        : QStyledItemDelegate(parent), m_combo(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // The text is taken out before the style draws the item; otherwise it would appear twice,
        // once without the tab stops.
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : m_combo->style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        painter->save();
        painter->setPen(item.palette.color(
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, text, m_combo->TabTextOption());
        painter->restore();
    }

private:
    const CUiTabCombo* m_combo;
};

} // namespace

CUiTabCombo::CUiTabCombo(QWidget* parent) : QComboBox(parent)
{
    // A view does not take ownership of its delegate, so the view is also made its parent, which
    // frees it.
    view()->setItemDelegate(new TabStopDelegate(this, view()));
}

bool CUiTabCombo::SetTabStops(const QList<int>& stops)
{
    m_stops = stops;
    m_bTabStops = true;
    update();
    view()->viewport()->update();
    // The stops are kept even when the result is false: the list part of an editable box still
    // uses them.
    return !isEditable();
}

QTextOption CUiTabCombo::TabTextOption() const
{
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    // The division must stay real: with an average width of 7 pixels a unit is 1.75 pixels and 32
    // units are 56, while whole numbers would give 32.
    const qreal unit = fontMetrics().averageCharWidth() / 4.0;
    if (!m_bTabStops)
        return option;
    // A single stop is a repeated distance, several are positions from the left edge. With 1.75
    // pixels a unit, {20} puts a stop every 35 pixels and {20, 60} puts stops at 35 and 105.
    if (m_stops.size() <= 1) {
        const int units = m_stops.isEmpty() ? kDefaultStopUnits : m_stops.first();
        option.setTabStopDistance(units * unit);
    } else {
        QList<qreal> positions;
        for (int stop : m_stops)
            positions.append(stop * unit);
        option.setTabArray(positions);
    }
    return option;
}

void CUiTabCombo::paintEvent(QPaintEvent* event)
{
    // The text of an editable box is shown by its line edit, a child widget, so there is nothing
    // to draw here.
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.drawText(field, text, TabTextOption());
}
