#pragma once

#include "views/CUiParamSeznam.h"
#include "views/TarifyTabulky.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CAoImportLog;

// The salary tariff list: one row per tariff class of the table that the view id chooses for
// the shown month, with the guaranteed wages and the grade amounts. The rows come from the
// period state's tariff tables. The tables are changed only by importing a file of records 260;
// a row cannot be deleted here.
class CUiPTarifyView : public CUiParamSeznam
{
    Q_OBJECT
public:
    static constexpr int kCmdImport = 44250;
    static constexpr int kGradeColumns = 12;

    CUiPTarifyView(CZulpasListHost* host, IParamSeznamDokument& dokument,
                   const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // The table of the last fill.
    const CAoTarifVyber& GetVyber() const { return m_vyber; }

    // The import of a tariff file (command 44250): the file chosen, the classes stored, the
    // tables read again, the problems and the recomputation question said.
    void ImportTarify();

    QList<std::pair<int, QString>> GetPrikazy() const override;

protected:
    bool OnListCommand(int commandId) override;
    std::optional<int> GetListCommandState(int commandId) const override;

    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    CAoTarifVyber m_vyber;
};
