#pragma once

#include "common/CAoObdobi.h"
#include "forms/CUiXDialogEx.h"
#include "payroll/core/CAoStavDan.h"
#include "ui/CUiKontextOkna.h"

#include <QtGlobal>

class CAoStavMes;
class QLineEdit;

// "Informace o přeplatcích daně při vyúčtování": for one tax office and month, the
// overpayments of advance and withholding tax found at the annual settlement and after the
// first settlement (shown only), and what was returned to the office and when (typed). The
// caller writes the values back into the month's tax state after the confirmation. A month
// before the processed one is only shown.
class CUiStavMesDanDlg : public CUiXDialogEx, public CUiKontextOkna
{
public:
    static constexpr int kIdd = 12018;
    static constexpr int kIdUrad = 2271;
    static constexpr int kIdVyplata = 2260;
    static constexpr int kIdVyplata1 = 2261;
    // The returned amounts and their dates, by kind (slv, dan, rok, mes, dansr).
    static constexpr int kIdVraceno[5] = {8018, 2279, 2281, 2280, 2282};
    static constexpr int kIdVracDat[5] = {8019, 8020, 8022, 8021, 8023};
    static constexpr int kIdOk = 1;
    static constexpr int kIdStorno = 2;
    // The record buttons: the dialog ends with their code, the values taken over as by OK.
    static constexpr int kIdDalsi = 900;
    static constexpr int kIdPredchozi = 901;

    CUiStavMesDanDlg(const CAoObdobi& obdobi, qint32 org, const CAoStavMes& mesic,
                     const CAoStavDan& dan, const CBoFormKontext& kontext,
                     QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // Takes the typed returns over; a return amount or date that cannot be read keeps the dialog
    // open with the focus on it.
    void accept() override;
    // Ends the dialog with a record button's code; the typed values are taken over first (a
    // value that cannot be read keeps the dialog open). A read-only dialog just moves on.
    void Posun(int kod);

    const CAoStavDan::Castky& GetCastky() const { return m_castky; }
    const CAoStavDan::Data& GetData() const { return m_data; }

private:
    void vytvorit(const QString& urad, const CAoStavMes& mesic);
    QLineEdit* pole(int id, bool upravitelne);
    bool prevzit();

    CAoObdobi m_obdobi;
    CAoStavDan::Castky m_castky;
    CAoStavDan::Data m_data;
};
