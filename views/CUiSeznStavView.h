#pragma once

#include "common/CAoObdobi.h"
#include "ui/CZulpasList.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class CAoStavMes;
class CZulpasListHost;
class QWidget;

// The firm's monthly parameters: the thirteen months of the month-state table that end with the
// current period (or with December of an earlier year the user picked), with the payout dates
// and the cost-of-living percentages. Editing a month opens its form and, when the user agrees,
// recomputes every employee from that month on.
class CUiSeznStavView : public CZulpasList
{
public:
    static constexpr int kView = 44467;
    static constexpr int kCmdHistorie = 44021;
    static constexpr int kCmdPritomnost = 44308;
    static constexpr int kCmdPosledniRok = 44332;
    static constexpr int kOtazkaPrepocet = 9694;
    static constexpr int kKonverzeHotova = 6251;

    // Recomputes every employee from the month on (the document's run for a settings change).
    using Prepocet = std::function<void(const CAoObdobi& obdobi)>;

    explicit CUiSeznStavView(CZulpasListHost* host, const CBoFormKontext& kontext,
                             QWidget* parent = nullptr);

    void SetPrepocet(Prepocet prepocet) { m_prepocet = std::move(prepocet); }

    bool OnCommand(int commandId);
    bool IsCommandEnabled(int commandId) const;
    // Whether the history command of the year is the year shown (it is marked).
    bool IsCommandChecked(int commandId) const;

    // 44308 to 44332: the year that many years before the current one.
    void OnSelectYear(int commandId);
    // 44024: the selected month's form, then the question whether to recompute.
    void OnEdit();

    // The cell texts of a month row.
    static QString TextSloupce(const CAoStavMes& mesic, int sloupec);

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsLocatorEmpty(const CZulpasListLocator& locator) const override;
    bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsColumnResizable(int column) const override { return column != 1; }
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;

private:
    // The year a history command shows.
    quint16 RokPrikazu(int commandId) const;
    void Vybrat(int radek);

    Prepocet m_prepocet;
};
