#pragma once

#include "views/CBoPomerKonec.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;

// "Výběr akcí při změnách poměru": the holiday settlement, the declaration state and reliefs
// from the month of the change, and whether the declaration form follows. The caller reads the
// values after IDOK.
class CUiPomerKonecDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 15020;
    static constexpr int kIdProplatit = 5225;
    static constexpr int kIdPodepsal = 5226;
    static constexpr int kIdNepodepsal = 5227;
    static constexpr int kIdZalohove = 5228;
    static constexpr int kIdSlevy[4] = {5229, 5230, 5231, 5232};
    static constexpr int kIdDnu = 5233;
    static constexpr int kIdZobrazit = 5236;
    static constexpr int kIdOdMesice = 5691;
    static constexpr int kIdObdobi = 5687;

    CUiPomerKonecDlg(const CBoPomerKonec::Vstup& vstup, QWidget* parent = nullptr);

    const CBoPomerKonec& GetHodnoty() const { return m_model; }

    void accept() override;

private:
    void naplnit();
    void precist();
    void onKlik();
    void nastavitStavy();

    CBoPomerKonec m_model;
    QCheckBox* m_pProplatit;
    QLabel* m_pDnu;
    QLabel* m_pOdMesice;
    QLabel* m_pObdobi;
    QButtonGroup* m_pVolba;
    QCheckBox* m_pSlevy[4];
    QCheckBox* m_pZobrazit;
};
