#pragma once

#include "views/CUiParamSeznam.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// The firm's budgets for cost objects in one calendar year (view 44129): every budget row
// (detail mode) or one row per cost object with the amounts summed over the year (summary
// mode). The clerk chooses the year, enters and changes rows in the budget form and deletes
// rows; a base row goes only after its change rows. The view keeps the year in its shown period
// (January of the year chosen).
class CUiSRozpocetView : public CUiParamSeznam
{
    Q_OBJECT
public:
    static constexpr int kViewRozpocty = 44129;
    static constexpr int kCmdDetail = 44301;
    static constexpr int kCmdSouhrn = 44300;
    static constexpr int kCmdImportSouboru = 44250;
    static constexpr int kCmdExportSouboru = 44252;
    static constexpr quint8 kModeDetail = 1;
    static constexpr quint8 kModeSouhrn = 2;

    // `mode` as the UI state keeps it for the view group; 0 counts as detail.
    CUiSRozpocetView(CZulpasListHost* host, IParamSeznamDokument& dokument, quint8 mode,
                     const CBoFormKontext& kontext, QWidget* parent = nullptr);

    quint8 GetMode() const { return m_mode; }
    quint16 GetRok() const { return GetObdobiRok(); }

    QList<std::pair<int, QString>> GetPrikazy() const override;
    bool IsCommandChecked(int commandId) const override;

protected:
    bool OnListCommand(int commandId) override;
    std::optional<int> GetListCommandState(int commandId) const override;
    void PridatObdobiMenu(QMenu& menu) override;
    // The years: "Rok 2009" for the year before, as far back as the commands reach.
    QString GetTextObdobi(int commandId) const override;

    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    // The year of a year command: 44308 this year, 44309 the year before ... 44332.
    quint16 rokPrikazu(int commandId) const;
    void nastavitMode(quint8 mode);
    void onDelete();
    // The budget form for a new row (of the selected row's cost object) or the selected row
    // (in summary mode the sum of its cost object's year, shown only).
    void onInsert();
    void onEdit();
    // Runs the form; when it was confirmed, its row is written and selected.
    void otevritFormular(class CUiKSRozpocetDlg& dlg);
    // Commits the confirmed form and selects its row; false when nothing was stored.
    bool potvrdit(CUiKSRozpocetDlg& dlg);
    // The shown year's rows to the budget file in the archive folder, and rows of a chosen
    // budget file into the firm (the list then shows the file's year).
    void onExport();
    void onImport();

    quint8 m_mode = kModeDetail;
};
