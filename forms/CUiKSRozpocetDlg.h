#pragma once

#include "forms/CBoKSRozpocetWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CAoObdobi;
class QWidget;

// The dialog of one budget row: the cost object, the date, the approved budget or a change of
// it, the fifteen amounts titled by the user's budget columns, and the note. The budget list
// opens it for a new row, for a stored row, or for the summed rows of a cost object's year,
// which are only shown.
class CUiKSRozpocetDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12018;

    // A new row of the cost object (0 none) in the year of the period.
    CUiKSRozpocetDlg(const CAoObdobi& obdobi, qint32 strcinzak, const CBoFormKontext& kontext,
                     QWidget* parent);
    // The stored row, or with mode 2 the sum of its cost object's year (read-only).
    CUiKSRozpocetDlg(qint32 id, int mode, const CBoFormKontext& kontext, QWidget* parent);

    CBoKSRozpocetWiz& GetKontroler() { return m_mapa.GetData(); }
    // Why the row or the summary could not be loaded; the dialog is then not to be shown.
    const std::optional<QString>& GetChybaNacteni() const { return m_chybaNacteni; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The cost object cannot be changed for an approved budget.
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    explicit CUiKSRozpocetDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKSRozpocetWiz> m_mapa;
    // Amounts whose column the user withdrew, by number 1 to 15.
    quint16 m_zrusene = 0;
    std::optional<QString> m_chybaNacteni;
    bool m_souhrn = false;
    bool m_jednotkaZamcena = false;
};
