/*
 * Fills a tree widget as a flat list of rows, with columns, colours and commands supplied through
 * hooks and a host. OnUpdate() clears the rows, rebuilds the columns if needed, fills the rows and
 * then selects the one nearest to the host's record. Keys and double clicks go to the host as
 * commands, and column widths are read from and saved to it. m_nStavbaSloupcu counts column work
 * in progress, so that widths set during it are not saved as the user's. The delegate asks the
 * list for its colours and fonts while painting.
 */
#include "ui/CZulpasList.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/CZulpasListHost.h"
#include "ui/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

// Draws the rows as the list asks: the shade and text colour of each row, the column fonts
// (the symbol font's mark "u" as the black diamond it stands for) and the grid lines.
class CZulpasListDelegate : public QStyledItemDelegate
{
public:
    explicit CZulpasListDelegate(CZulpasList* list) : QStyledItemDelegate(list), m_pList(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int row = index.row();
        const qint64 data = m_pList->GetRowData(row);
        // Set on every paint for both cases, so an unshaded row gets the base colour instead of
        // whatever background its item carries.
        option->backgroundBrush = m_pList->IsRowShaded(row, data)
                                      ? QBrush(m_pList->GetShadeColor(row, data))
                                      : m_pList->palette().brush(QPalette::Base);
        const QColor text = m_pList->GetTextColor(data);
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::WindowText, text);
        const int column = index.column();
        if (m_pList->HasColumnFont(column)) {
            const int code = m_pList->GetColumnFont(column);
            option->font = CZulpasList::MakeColumnFont(code);
            // The symbol font's marks: "u" a filled diamond, "m" an empty circle.
            if (CZulpasList::IsSymbolFont(code)) {
                // Replaces every "u" and "m" in the cell, not just a lone one, so a symbol column
                // must hold marks and no words. Only the painted copy changes; the item keeps its
                // letters.
                option->text.replace(QLatin1Char('u'), QChar(0x25C6));
                option->text.replace(QLatin1Char('m'), QChar(0x25CB));
            }
        }
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the cell, whose background would otherwise cover the lines. Each cell draws
        // only its right and bottom edges, so neighbours share one line instead of doubling it.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    // A cell too narrow for its text names it whole in its tooltip, so that names that differ
    // only at their end can be told apart; a cell with a tooltip of its own keeps it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event == nullptr || event->type() != QEvent::ToolTip || !index.isValid() ||
            !index.data(Qt::ToolTipRole).toString().isEmpty())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // sizeHint() measures with the column's own font, since it goes through initStyleOption().
        // A text needing 140 pixels in a cell of 100 gets the tip; one needing 90 does not.
        if (!text.isEmpty() && sizeHint(option, index).width() > option.rect.width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
        // Removes the tip of a neighbouring cell that may still be showing.
        QToolTip::hideText();
        event->ignore();
        return true;
    }

private:
    CZulpasList* m_pList;
};

CZulpasList::CZulpasList(CZulpasListHost* host, QWidget* parent, const CBoFormKontext& kontext)
    : QTreeWidget(parent), CUiKontextOkna(kontext), m_pHost(host)
{
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Qt then takes the height of one row for all of them, so a row that needs more height would
    // be cut off.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // A view does not own its delegate; this one is deleted with the list because the list is its
    // parent.
    setItemDelegate(new CZulpasListDelegate(this));
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // The divider's double click sizes only the columns the list lets the user size.
    disconnect(header(), SIGNAL(sectionHandleDoubleClicked(int)), this,
               SLOT(resizeColumnToContents(int)));
    connect(header(), &QHeaderView::sectionHandleDoubleClicked, this,
            &CZulpasList::onHandleDoubleClicked);
    // sectionResized fires for resizing by code as well as by the user. Only changes made while
    // the counter is 0 go on to OnColumnResized().
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (m_nStavbaSloupcu == 0)
            OnColumnResized(column, size);
    });
    if (Kontext().GetCasovyStav() != nullptr) {
        const CAoObdobi& obdobi = Kontext().GetAktualniObdobi();
        SetObdobi(obdobi.GetMesic(), obdobi.GetRok());
    }
}

QFont CZulpasList::MakeColumnFont(int code)
{
    QFont font;
    if (IsSymbolFont(code)) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::AnyStyle);
    } else {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
    }
    // The last two decimal digits are the point size: 212 gives 12. A code ending in 00 keeps the
    // default font's size, as setPointSize() does not accept 0.
    const int size = code % 100;
    if (size > 0)
        font.setPointSize(size);
    return font;
}

void CZulpasList::OnInitialUpdate()
{
    OnUpdate();
}

void CZulpasList::OnUpdate()
{
    const int viewId = GetActiveView();
    DeleteAllRows();
    // Fewer than two columns means that they have not been built yet. Otherwise they stay, with
    // their widths, until the view's columns are stale.
    if (columnCount() < 2 || IsColumnsStale(viewId)) {
        // A counter rather than a flag, because InsertColumns() and AddColumn() raise it again
        // when called from BuildColumns(); their own decrement must not end the guard here.
        ++m_nStavbaSloupcu;
        BuildColumns(viewId);
        applyColumnResizing();
        --m_nStavbaSloupcu;
    }
    FillRows(viewId);
    // Has to follow FillRows(), since clearing the rows also dropped the selection.
    RestoreSelection();
}

void CZulpasList::RestoreSelection()
{
    const int rows = topLevelItemCount();
    int start = GetStartIndex(m_nVyberIndex);
    if (start < 0)
        start = 0;
    // Also covers an empty list: start is then at least 0 and rows is 0, so nothing is selected.
    if (start >= rows)
        return;
    const CZulpasListLocator* locator =
        m_pHost ? m_pHost->GetLookForItem(GetActiveView()) : nullptr;
    int chosen = start;
    if (locator != nullptr && !IsLocatorEmpty(*locator)) {
        // The exact row ends the walk; else the last row that sorts before the record. When
        // no row does, the record would come first, and the first row is the nearest.
        for (int row = start; row < rows; ++row) {
            // With the comparisons below, rows holding 3, 5 and 9 and a record 6 give the row of
            // 5, the last one before it. Record 5 stops at its own row, and record 2 leaves the
            // start row chosen.
            const qint64 data = GetRowData(row);
            if (IsLocatorRow(*locator, row, data)) {
                chosen = row;
                break;
            }
            if (IsRowBeforeLocator(*locator, row, data))
                chosen = row;
        }
    }
    QTreeWidgetItem* item = topLevelItem(chosen);
    setCurrentItem(item);
    item->setSelected(true);
    scrollToItem(item);
}

int CZulpasList::InsertColumns(int viewId, int count, int firstStringId,
                               std::span<const int> widths, std::span<const int> formats,
                               std::span<const int> images)
{
    ++m_nStavbaSloupcu;
    int made = 0;
    for (int i = 0; i < count; ++i) {
        // The spans may be shorter than count: missing entries fall back to width -1, left
        // alignment and no image. A width saved by the host goes before the caller's.
        const int width = savedWidth(viewId, i, i < int(widths.size()) ? widths[i] : -1);
        const int format = i < int(formats.size()) ? formats[i] : kColFmtLeft;
        const int image = i < int(images.size()) ? images[i] : -1;
        // Titles come from consecutive string IDs, so the column at index 2 takes firstStringId +
        // 2. The first failure ends the loop but keeps the columns already made, and the result is
        // then less than count.
        if (!InsertListColumnId(this, i, i, firstStringId + i, -1, format, width, image))
            break;
        ++made;
    }
    applyColumnResizing();
    --m_nStavbaSloupcu;
    return made;
}

int CZulpasList::AddColumn(const QString& text, int width, int format, int fontCode)
{
    const int column = columnCount();
    ++m_nStavbaSloupcu;
    const bool vlozen = InsertListColumn(this, column, column, text, -1, format,
                                         savedWidth(GetActiveView(), column, width));
    // Lowered before the failure is checked; an early return with the counter still raised would
    // stop the user's widths from being saved for good.
    --m_nStavbaSloupcu;
    if (!vlozen)
        return -1;
    // Kept on the header item, where GetColumnFont() looks for it. Code 0 stores nothing, and the
    // column then uses the default code.
    if (fontCode != 0)
        headerItem()->setData(column, kColumnFontRole, fontCode);
    applyColumnResizing();
    return column;
}

// Unlike AddColumn(), looks up the saved width under the given view, not the active one. Returns
// the new index, or -1 on failure.
int CZulpasList::AddColumnById(int viewId, int stringId, int width, int format, int image)
{
    const int column = columnCount();
    ++m_nStavbaSloupcu;
    const bool vlozen = InsertListColumnId(this, column, column, stringId, -1, format,
                                           savedWidth(viewId, column, width), image);
    --m_nStavbaSloupcu;
    if (!vlozen)
        return -1;
    applyColumnResizing();
    return column;
}

bool CZulpasList::DeleteColumn(int column)
{
    const int count = columnCount();
    if (column < 0 || column >= count)
        return false;
    // setColumnCount() can only cut columns off the end, so the column is moved there first.
    // Deleting column 1 of four gives the order 0, 2, 3, 1, and the cut then drops the last.
    if (column < count - 1)
        MoveColumnFirst(GetActiveView(), column, count - 1);
    setColumnCount(count - 1);
    return true;
}

void CZulpasList::DeleteAllColumns()
{
    // Ends when no column is left, because DeleteColumn(0) then returns false.
    while (DeleteColumn(0)) {
    }
}

// Returns the first match from the top, so of several rows with the same data the later ones are
// not found; -1 if there is none.
int CZulpasList::FindRowByData(qint64 value) const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (GetRowData(row) == value)
            return row;
    }
    return -1;
}

namespace {

// The roles of one cell; the item data and the indent belong to the row and stay in column 0.
constexpr int kZulpasListCellRoles[] = {
    Qt::DisplayRole,       Qt::DecorationRole,     Qt::TextAlignmentRole,
    Qt::FontRole,          Qt::ForegroundRole,     Qt::BackgroundRole,
    Qt::ToolTipRole,       kListImageRole,         kListOverlayRole,
    kListColumnFormatRole, kListColumnSubItemRole, CZulpasList::kColumnFontRole};

// Rotates the cells between the two places by one. Moving 0 to 2 turns A B C into B C A, and
// moving 2 to 0 gives C A B. Only the roles listed above travel, so a new role kept per cell must
// be added there or it stays behind in its old column.
void zulpasListMoveCell(QTreeWidgetItem* item, int from, int to)
{
    QList<QVariant> values;
    for (int role : kZulpasListCellRoles)
        values.append(item->data(from, role));
    const int step = from < to ? 1 : -1;
    for (int column = from; column != to; column += step) {
        for (int role : kZulpasListCellRoles)
            item->setData(column, role, item->data(column + step, role));
    }
    for (int i = 0; i < int(std::size(kZulpasListCellRoles)); ++i)
        item->setData(to, kZulpasListCellRoles[i], values.at(i));
}

} // namespace

void CZulpasList::MoveColumnFirst(int /*viewId*/, int from, int to)
{
    const int count = columnCount();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // The contents move while the header sections stay where they are, so the widths are noted
    // first, reordered the same way and then set again.
    QList<int> widths;
    for (int column = 0; column < count; ++column)
        widths.append(header()->sectionSize(column));
    widths.move(from, to);
    zulpasListMoveCell(headerItem(), from, to);
    for (int row = 0; row < topLevelItemCount(); ++row)
        zulpasListMoveCell(topLevelItem(row), from, to);
    for (int column = 0; column < count; ++column)
        header()->resizeSection(column, widths.at(column));
    // Whether a column can be sized is asked by its index, so the modes are set afresh for the new
    // order.
    applyColumnResizing();
}

int CZulpasList::GetSelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

qint64 CZulpasList::GetRowData(int row) const
{
    return GetListItemData(this, row);
}

// Returns 0 when the caller may go on, and otherwise the code that stops it. Codes 0 and 14999
// pass silently, 10000 to 14998 ask, and 15000 and above warn. For example, 12000 answered with
// Yes gives 0, and with No gives 12000.
int CZulpasList::ReportResult(int code, const QString& text)
{
    if (code == 0 || code == 14999)
        return 0;
    if (code >= 10000 && code <= 14998) {
        const QString message = platform::formatPrintf(platform::tr(code), {text});
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), message,
                        QMessageBox::Yes | QMessageBox::No, this);
        // Enter alone therefore does not confirm, and closing the box counts as No, because only
        // Yes gives 0.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? 0 : code;
    }
    if (code >= 15000) {
        const QString message = platform::formatPrintf(platform::tr(code), {text});
        QMessageBox::warning(this, QApplication::applicationName(), message);
        return code;
    }
    // A code without a message of its own still stops the caller.
    return code;
}

void CZulpasList::OnInsert()
{
    route(kCmdInsert);
}

void CZulpasList::SetObdobi(quint8 mesic, quint16 rok)
{
    m_nObdobiMesic = mesic;
    m_nObdobiRok = rok;
}

int CZulpasList::GetStartIndex(int /*index*/) const
{
    // A negative index makes RestoreSelection() start at the first row.
    return -1;
}

bool CZulpasList::IsLocatorEmpty(const CZulpasListLocator& locator) const
{
    // ID 0 stands for no record, and RestoreSelection() then selects the start row.
    return locator.GetLookForId() == 0;
}

bool CZulpasList::IsLocatorRow(const CZulpasListLocator& locator, int /*row*/, qint64 data) const
{
    return data == locator.GetLookForId();
}

bool CZulpasList::IsRowBeforeLocator(const CZulpasListLocator& locator, int /*row*/,
                                     qint64 data) const
{
    // Gives the nearest row only if the rows are in ascending order of their data, because
    // RestoreSelection() keeps the last row that passes.
    return data < locator.GetLookForId();
}

void CZulpasList::DeleteAllRows()
{
    // QTreeWidget::clear() removes the items but keeps the header, which lets OnUpdate() reuse the
    // columns.
    clear();
}

bool CZulpasList::IsColumnResizable(int /*column*/) const
{
    return true;
}

bool CZulpasList::IsRowShaded(int row, qint64 /*data*/) const
{
    // Rows count from 0, so the second, fourth and so on are shaded.
    return row % 2 == 1;
}

QColor CZulpasList::GetShadeColor(int /*row*/, qint64 /*data*/) const
{
    return QColor(222, 235, 214);
}

QColor CZulpasList::GetTextColor(qint64 /*data*/) const
{
    return palette().color(QPalette::WindowText);
}

bool CZulpasList::HasColumnFont(int /*column*/) const
{
    // With this answer the delegate leaves a cell's font and text alone, even if AddColumn()
    // stored a font code.
    return false;
}

int CZulpasList::GetColumnFont(int column) const
{
    const int own = headerItem()->data(column, kColumnFontRole).toInt();
    return own != 0 ? own : 10;
}

void CZulpasList::BuildColumns(int /*viewId*/) {}

void CZulpasList::FillRows(int /*viewId*/) {}

int CZulpasList::GetActiveView() const
{
    return m_pHost ? m_pHost->GetActiveView() : 0;
}

void CZulpasList::keyPressEvent(QKeyEvent* event)
{
    // The keys of the agenda lists: Insert or Ctrl+Q insert, Enter edit, Delete delete.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Handled keys return without reaching QTreeWidget, which has uses of its own for some of
    // them. Q without Ctrl falls through to it and still serves the search by typing. Edit and
    // delete are sent even if no row is selected, so the host has to cope with that.
    switch (event->key()) {
    case Qt::Key_Insert:
        OnInsert();
        return;
    case Qt::Key_Q:
        if (ctrl) {
            OnInsert();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        route(kCmdEdit);
        return;
    case Qt::Key_Delete:
        route(kCmdDelete);
        return;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void CZulpasList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    // A double click on the empty space below the rows is not an edit.
    if (itemAt(event->position().toPoint()) != nullptr)
        route(kCmdEdit);
}

void CZulpasList::FitColumnToTexts(int column)
{
    // Passing -1 as the default makes the result 0 or more only if the host has a saved width, and
    // such a column keeps the user's size.
    if (column < 0 || column >= columnCount() || savedWidth(GetActiveView(), column, -1) >= 0)
        return;
    const int texts = sizeHintForColumn(column);
    // Only ever widens: texts of 120 pixels take a column from 80 to 120, while texts of 60 leave
    // it at 80.
    if (texts <= columnWidth(column))
        return;
    // Not the user's width: it is not kept as his choice.
    ++m_nStavbaSloupcu;
    setColumnWidth(column, texts);
    --m_nStavbaSloupcu;
}

void CZulpasList::applyColumnResizing()
{
    for (int column = 0; column < columnCount(); ++column) {
        header()->setSectionResizeMode(column, IsColumnResizable(column) ? QHeaderView::Interactive
                                                                         : QHeaderView::Fixed);
    }
}

void CZulpasList::OnColumnResized(int column, int newSize)
{
    if (!m_pHost)
        return;
    // The host gets the widths of all columns in order, not just the changed one, stored under the
    // active view.
    QList<int> sirky;
    for (int i = 0; i < columnCount(); ++i)
        sirky.append(i == column ? newSize : header()->sectionSize(i));
    m_pHost->SaveColumnWidths(GetActiveView(), sirky);
}

void CZulpasList::onHandleDoubleClicked(int column)
{
    if (IsColumnResizable(column))
        resizeColumnToContents(column);
}

void CZulpasList::route(int commandId)
{
    // Without a host the command is dropped.
    if (m_pHost)
        m_pHost->ExecuteCommand(commandId);
}

int CZulpasList::savedWidth(int viewId, int column, int width) const
{
    const int saved = m_pHost ? m_pHost->GetColumnWidth(viewId, column) : -1;
    // A saved 0 is a real width and wins over the default; only a negative value means that
    // nothing was saved.
    return saved >= 0 ? saved : width;
}
