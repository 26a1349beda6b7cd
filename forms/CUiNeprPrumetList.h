#pragma once

#include "ui/CUiKontextOkna.h"

#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <QtGlobal>

class CAoNeprUsek;
class CBoInterval;

// How an absence of the older rules falls into the processed month: the absence it continues,
// the absence's span in its start month, and the parts with their benefit rates. The list
// computes nothing; it shows what the interval engine has split.
class CUiNeprPrumetList : public QTreeWidget, public CUiKontextOkna
{
public:
    // Column titles and value forms.
    static constexpr int kTextZacatek = 5058;
    static constexpr int kTextKonec = 5059;
    static constexpr int kTextDnu = 5060;
    static constexpr int kTextPrac = 5061;
    static constexpr int kTextSazba = 5062;
    static constexpr int kTextRedukce = 5063;
    static constexpr int kFormatDny = 5053;
    static constexpr int kFormatSazba = 5054;
    static constexpr int kTextRedukovano = 5055;
    static constexpr int kTextPlne = 5057;

    CUiNeprPrumetList(quint16 kod, const CBoFormKontext& kontext, QWidget* parent = nullptr);

    void SetIcons(int prvni, int druha, int treti);
    // The dialog's icons, indexed by SetIcons; the small ones are drawn, and without them the
    // large ones (none: no images). Full-row selection and grid lines are set.
    void SetImageLists(const QList<QIcon>* velke, const QList<QIcon>* male);
    int InsertColumns();
    void Fill(const CBoInterval* interval);

    bool HasRedukce() const { return m_bRedukce; }

private:
    // A part row (or the previous absence) at `row`; always true, a refused value is skipped.
    bool LV_AddItem(int row, const CAoNeprUsek& usek, int image, int indent, bool sazba);
    // The absence's span in its start month.
    bool LV_AddItem(int row, const CBoInterval& interval, int image, int indent);
    QIcon Ikona(int index) const;

    quint16 m_kod = 0;
    int m_nIkona1 = -1;
    int m_nIkona2 = -1;
    int m_nIkona3 = -1;
    bool m_bRedukce = false;
    const QList<QIcon>* m_pIkony = nullptr;
};
