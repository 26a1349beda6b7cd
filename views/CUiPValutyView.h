#pragma once

#include "views/CUiParamSeznam.h"

#include <QColor>
#include <QtGlobal>
#include <optional>

class CUiXKontrolaDlg;

// The list of the firm's currencies with their exchange rates (view 44174) or of the countries
// of postings abroad with their coefficient, currency, rate and relation (view 44175) for the
// shown month. A value that differs from the month before is drawn in red. Insert and edit open
// the currency or country form; the month's values go to and come from the exchange files, and
// rates, coefficients and relations come from a DBF table.
class CUiPValutyView : public CUiParamSeznam
{
    Q_OBJECT
public:
    static constexpr int kViewValuty = 44174;
    static constexpr int kViewZeme = 44175;
    static constexpr int kCmdExportKurzu = 44407;
    static constexpr int kCmdImportKurzu = 44408;
    static constexpr int kCmdImportKoeficientu = 44410;
    static constexpr int kCmdExportKoeficientu = 44411;
    static constexpr int kCmdImportDbf = 44409;
    static constexpr int kCmdImportDat = 44250;

    CUiPValutyView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                   const CBoFormKontext& kontext, QWidget* parent = nullptr);

    void ExportKurzy() { exportovat(true); }
    void ExportKoeficienty() { exportovat(false); }
    void ImportKurzy() { importovat(true); }
    void ImportKoeficienty() { importovat(false); }
    void ImportDbf();

    QList<std::pair<int, QString>> GetPrikazy() const override;

    // Whether the row of the currency or country differs from the month before.
    bool IsZmeneno(qint64 data) const;

protected:
    bool OnListCommand(int commandId) override;
    std::optional<int> GetListCommandState(int commandId) const override;

    QColor GetTextColor(qint64 data) const override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    bool isValuty() const { return GetActiveView() == kViewValuty; }
    void onInsert();
    void onEdit();
    void onDelete();
    // Ends a form opened on a row: the commit, the recomputation question, the refresh and the
    // walk to the next or previous row.
    void dokoncitOpravu(CUiXKontrolaDlg& dlg, int vysledek, int radek);
    void exportovat(bool kurzy);
    void importovat(bool kurzy);
    // The end of an import: the refresh, the problems, and the recomputation question when
    // records were handed to their forms (`zpracovano`), stored or refused.
    void dokoncitImport(int zpracovano, bool problem, const QString& logCesta);
};
