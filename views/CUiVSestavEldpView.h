#pragma once

#include "views/CUiVSestavView.h"

#include <QtGlobal>
#include <map>

// The report view of the pension-insurance record sheets kept in batches: the open employee's
// sheets (view 44188) or the user's batches (view 44189), each row a batch. The selected batch
// prints, previews and exports as report 45 (46 into the pre-printed form) and is deleted with
// its sheets (the employee's sheets alone in view 44188).
class CUiVSestavEldpView : public CUiVSestavView
{
    Q_OBJECT
public:
    static constexpr int kViewListky = 44188;
    static constexpr int kViewDavky = 44189;
    static constexpr int kSestavaDavky = 45;
    static constexpr int kSestavaDavkyFormular = 46;

    explicit CUiVSestavEldpView(CZulpasListHost* host, const CBoFormKontext& kontext,
                                QWidget* parent = nullptr);

    int GetCommandState(int prikaz) const override;
    bool OnCommand(int prikaz) override;
    bool CollectTisk(bool stopFirst) override;

    // Deletes the selected batch, or the open employee's sheets of it, after the question; the
    // sheets of another user's batch only with the report rights. False when nothing was
    // deleted.
    bool Smazat();
    // The batch of the selected row, 0 for none; its layout year.
    qint32 GetVybranaDavka() const;
    quint16 GetRokDavky(qint32 davka) const;

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsColumnResizable(int column) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    // Every row is a batch, which prints and exports as report 45.
    quint16 KodPolozky(qint64 polozka) const override;
    // Report 45 over the selected batch (and in view 44188 the open employee alone); the XML
    // filing of a batch of 2009 and later in that year's layout, dated as the batch; the PDF
    // file the batch's sheets as printed.
    std::optional<CAoSestParam> DefiniceExportu(int prikaz,
                                                const CAoSestParam& ulozena) const override;

private:
    // The definition the selected batch prints with (by its year and the form flag), none
    // when the batch or the definition is missing.
    std::optional<CAoSestParam> definiceTisku() const;
    void oznacitDavku(CAoSestParam& param) const;

    std::map<qint32, quint16> m_roky;
};
