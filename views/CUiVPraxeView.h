#pragma once

#include "ui/CZulpasList.h"

#include <QtGlobal>

class CAoPracPomerS;
class IPraxeViewDokument;

// "Praxe": the periods of previous practice of one employment relation of the open employee,
// added, edited and deleted through the practice form. A relation number that the open
// employee does not have leaves the list empty and its commands without effect.
class CUiVPraxeView : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kView = 44471;
    static constexpr int kCmdVlozeni = 44023;
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdZruseni = 44022;
    static constexpr int kIkonaPraxe = 358;
    static constexpr int kIkonaZnacka = 360;
    static constexpr int kOtazkaSmazat = 10111;
    static constexpr int kPristupOdepren = 3;

    CUiVPraxeView(IPraxeViewDokument* dokument, quint16 cisloPomeru, const CBoFormKontext& kontext,
                  QWidget* parent = nullptr);

    int GetCommandState(int prikaz) const;
    bool OnCommand(int prikaz);

    void OnNova();
    void OnOprava();
    void OnZrusit();

    // The relation of the open employee the list shows; none when he has no such relation.
    CAoPracPomerS* GetPomer() const;

protected:
    bool IsRowShaded(int row, qint64) const override { return row % 2 == 1; }
    QColor GetShadeColor(int, qint64) const override { return QColor(222, 235, 214); }
    bool HasColumnFont(int) const override { return false; }
    int GetColumnFont(int) const override { return 10; }
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    IPraxeViewDokument* m_pDokument;
    quint16 m_cisloPomeru;
};
