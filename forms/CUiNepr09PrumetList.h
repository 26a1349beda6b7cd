#pragma once

#include "ui/CUiKontextOkna.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>

class CAoIntervalCast;
class CBoInterval09;

// How an absence of the 2009 rules falls into the processed month: the absence it continues,
// the absence's span in its start month, and the parts (the employer's compensation, the
// benefit period) with their labels. The list computes nothing; it shows the engine's split.
class CUiNepr09PrumetList : public QTreeWidget, public CUiKontextOkna
{
public:
    static constexpr int kTextPopis = 5065;
    static constexpr int kTextNahrada = 9531;
    static constexpr int kTextNemocenske = 9532;
    static constexpr int kTextNeschopnost = 9533;
    static constexpr int kTextKarantena = 9534;
    static constexpr int kTextUraz = 9535;
    static constexpr int kTextOsetrovne = 9536;
    static constexpr int kTextOsetrovneNeplacene = 9537;
    static constexpr int kTextMaterstvi = 9538;

    CUiNepr09PrumetList(quint16 kod, const CBoFormKontext& kontext, QWidget* parent = nullptr);

    void SetIcons(int prvni, int druha, int treti);
    void SetImageLists(const QList<QIcon>* velke, const QList<QIcon>* male);
    int InsertColumns();
    void Fill(const CBoInterval09* interval);

    // The label of a part of the list's component.
    QString GetPopisCasti(const CAoIntervalCast& cast) const;

private:
    // False only when the list refuses the row itself.
    bool LV_AddItem(int row, const CAoIntervalCast& cast, int image, int indent);
    bool LV_AddItem(int row, const CBoInterval09& interval, int image, int indent);
    QIcon Ikona(int index) const;

    quint16 m_kod = 0;
    int m_nIkona1 = -1;
    int m_nIkona2 = -1;
    int m_nIkona3 = -1;
    const QList<QIcon>* m_pIkony = nullptr;
};
