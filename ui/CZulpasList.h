#pragma once

#include "ui/CUiKontextOkna.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>
#include <span>

class CZulpasListHost;
class CZulpasListLocator;

// The base of every agenda list of the main window: a report-style list (single selection,
// full-row select, grid lines) that a list view fills through its overrides. A refresh deletes
// the rows, builds the columns when the list has fewer than two, fills the rows for the active
// view and selects again the record named by the view's record locator: the exact row, else
// the last row that sorts before it. Rows carry their record id as item data.
class CZulpasList : public QTreeWidget, public CUiKontextOkna
{
    Q_OBJECT
public:
    static constexpr int kCmdDelete = 44022;
    static constexpr int kCmdInsert = 44023;
    static constexpr int kCmdEdit = 44024;
    // Header role of a column's own font code (AddColumn).
    static constexpr int kColumnFontRole = Qt::UserRole + 16;

    CZulpasList(CZulpasListHost* host, QWidget* parent, const CBoFormKontext& kontext);

    // The font of a column font code: code % 100 points; hundreds digit 2 the symbol font,
    // else the bold sans-serif face.
    static QFont MakeColumnFont(int code);
    static bool IsSymbolFont(int code) { return code / 100 == 2; }

    // First fill of the list; a list that needs more before it (its shortcuts, its records)
    // does that first, whoever shows it.
    virtual void OnInitialUpdate();
    // The refresh after every change of the document's data.
    void OnUpdate();
    // Selects the row of the active view's record locator and scrolls it into view.
    void RestoreSelection();

    // Columns 0 to count - 1: header i from string first id + i, the width saved for the view
    // (else the default), the format flags and header image (-1 none) of the tables. Stops at
    // the first column that cannot be made; returns the number made.
    int InsertColumns(int viewId, int count, int firstStringId, std::span<const int> widths,
                      std::span<const int> formats, std::span<const int> images = {});
    // Appends a column; its own font code is kept for GetColumnFont. Returns its index.
    int AddColumn(const QString& text, int width, int format, int fontCode = 0);
    // Appends a column titled by a string (0: no title) with a header image (-1: none).
    int AddColumnById(int viewId, int stringId, int width, int format, int image = -1);
    // Deletes a column; false when there is none.
    bool DeleteColumn(int column);
    void DeleteAllColumns();
    // The first row whose item data is the value; -1 when none.
    int FindRowByData(qint64 value) const;
    // Moves column `from` with its title, format, width and cells to `to`.
    void MoveColumnFirst(int viewId, int from = 1, int to = 0);
    int GetSelectedRow() const;
    qint64 GetRowData(int row) const;

    // A result of an operation of the list: warnings 10000 to 14998 are asked (No gives the
    // code, Yes 0), errors from 15000 shown and returned; 0 and 14999 pass silently. The
    // code's text is formatted with `text`.
    int ReportResult(int code, const QString& text = QString());

    // Insert (44023): handed to the command routing.
    virtual void OnInsert();

    // Before the view is left: stores what the list keeps; false keeps the view.
    virtual bool SaveChanges() { return true; }

    // Members the lists share.
    quint8 GetObdobiMesic() const { return m_nObdobiMesic; }
    quint16 GetObdobiRok() const { return m_nObdobiRok; }
    void SetObdobi(quint8 mesic, quint16 rok);
    quint16 GetArchivRok() const { return m_nArchivRok; }
    void SetArchivRok(quint16 rok) { m_nArchivRok = rok; }
    bool IsDalsiZaznam() const { return m_bDalsiZaznam; }
    void SetDalsiZaznam(bool dalsi) { m_bDalsiZaznam = dalsi; }
    bool IsPane() const { return m_bPane; }
    void SetPane(bool pane) { m_bPane = pane; }
    CZulpasListHost* GetHost() const { return m_pHost; }

protected:
    // The overridable steps, in their slot order.
    virtual int GetStartIndex(int index) const;
    virtual bool IsLocatorEmpty(const CZulpasListLocator& locator) const;
    virtual bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const;
    virtual bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const;
    virtual void DeleteAllRows();
    virtual int MapColumn(int column) const { return column; }
    virtual bool IsColumnResizable(int column) const;
    virtual bool IsRowShaded(int row, qint64 data) const;
    virtual QColor GetShadeColor(int row, qint64 data) const;
    virtual QColor GetTextColor(qint64 data) const;
    virtual bool HasColumnFont(int column) const;
    virtual int GetColumnFont(int column) const;
    virtual void BuildColumns(int viewId);
    // Whether the columns no longer match what the list shows (a column option changed since
    // they were built); OnUpdate then builds them again.
    virtual bool IsColumnsStale(int /*viewId*/) const { return false; }
    virtual void FillRows(int viewId);
    // A column the user resized: the widths of the view's columns go to the host, which keeps
    // them for the list's next showing.
    virtual void OnColumnResized(int column, int newSize);

    // Widens the column to its longest text after a fill, unless the user has set its width.
    void FitColumnToTexts(int column);

    // The row index the fill remembered for the re-selection (handed to GetStartIndex).
    void SetVyberIndex(int index) { m_nVyberIndex = index; }
    int GetVyberIndex() const { return m_nVyberIndex; }
    int GetActiveView() const;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CZulpasListDelegate;

    void applyColumnResizing();
    void onHandleDoubleClicked(int column);
    void route(int commandId);
    int savedWidth(int viewId, int column, int width) const;

    CZulpasListHost* m_pHost;
    // Set while the list builds its columns: their widths are not the user's.
    int m_nStavbaSloupcu = 0;
    int m_nVyberIndex = -1;
    quint8 m_nObdobiMesic = 0;
    quint16 m_nObdobiRok = 0;
    quint16 m_nArchivRok = 0;
    bool m_bDalsiZaznam = false;
    bool m_bPane = false;
};
