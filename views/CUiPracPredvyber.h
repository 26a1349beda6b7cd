#pragma once

#include "views/CBoPracPredvyber.h"

#include <QDialog>

class CBoFormKontext;
class CUiPracFiltruj;
class CUiPracNegaceSel;
class CUiPracOsCisla;
class CUiPracTrid;
class QTabWidget;

// "Výběr pracovníků": the sheet of the employee pre-selection with its four pages. A page is
// read back when it is left (a refused value keeps it shown), and a page whose values restrict
// the selection shows an icon on its tab. "Žádný filtr" clears every page and closes the sheet
// as confirmed; the caller takes the values after IDOK.
class CUiPracPredvyber : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kCaption = 6837;
    static constexpr int kIdZadnyFiltr = 1026;
    static constexpr int kTextZadnyFiltr = 5559;
    static constexpr int kIkonaOmezeni = 357;
    enum Strana
    {
        kStranaFiltr,
        kStranaTrideni,
        kStranaOsCisla,
        kStranaNegace
    };

    // `po2008`: the processed year is after 2008 (the kinds of activity of 2009 on).
    CUiPracPredvyber(const CBoPracPredvyber::Hodnoty& hodnoty, bool po2008,
                     const CBoFormKontext& kontext, QWidget* parent = nullptr);

    const CBoPracPredvyber::Hodnoty& GetHodnoty() const { return m_model.GetHodnoty(); }
    // The negation word of the fourth page.
    quint32 GetNegace() const;
    // Whether the page's tab shows the icon.
    bool HasTabIcon(int strana) const;

    void accept() override;

private:
    bool opustit(int strana);
    void zobrazit(int strana);
    void onStranaZmenena(int strana);
    void onZadnyFiltr();
    void obnovitIkony();

    CBoPracPredvyber m_model;
    QTabWidget* m_pStrany;
    CUiPracFiltruj* m_pFiltr;
    CUiPracTrid* m_pTrid;
    CUiPracOsCisla* m_pOsCisla;
    CUiPracNegaceSel* m_pNegace;
    int m_nStrana = kStranaFiltr;
};
