#pragma once

#include "forms/CBoKSkupinySlozek.h"
#include "ui/CZulpasList.h"

class IKonfigSlVyber;
class CZulpasListHost;
class QWidget;

// The list of the firm's wage components by group with their statistics indicators, on which
// the clerk assigns one indicator at a time: to one component ("Oprava") or to every listed
// component of a group or sub-group. The two lists (statistics and P 1-04) are this list over
// their own mask; both share the selected indicator and the category filter.
class CUiKSkupinySlView : public CZulpasList
{
public:
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdNastavitSkupinu = 44390;
    static constexpr int kCmdZrusitSkupinu = 44391;
    // "Složka" to "Ostatní".
    static constexpr int kPrvniZahlavi = 5172;

    CUiKSkupinySlView(CBoKSkupinySlozek::Maska maska, IKonfigSlVyber& stav, CZulpasListHost* host,
                      QWidget* parent = nullptr);

    // An indicator command 57001 to 57032: selects it and refreshes the list.
    void OnIndikator(int prikaz);
    bool IsIndikatorChecked(int prikaz) const;
    // A category command: toggles it and refreshes the list.
    void OnKategorie(int prikaz);
    // "Oprava" on the selected component row.
    void OnOprava();
    bool IsOpravaEnabled() const;
    // "Nastavit skupinu" / "Zrušit skupinu" on the selected group or sub-group row.
    void OnNastavitSkupinu() { skupina(true); }
    void OnZrusitSkupinu() { skupina(false); }
    bool IsSkupinaEnabled() const;

    const CBoKSkupinySlozek& GetSeznam() const { return m_seznam; }

protected:
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsColumnResizable(int column) const override { return column == 1; }
    bool IsRowShaded(int row, qint64 data) const override;
    QColor GetShadeColor(int row, qint64 data) const override;
    bool HasColumnFont(int column) const override { return column != 1; }
    int GetColumnFont(int column) const override { return column == 0 ? 10 : 210; }
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    qint64 selectedData() const;
    void skupina(bool nastavit);
    // Refreshes the list and selects the row of the record again.
    void obnovit(qint64 data);

    IKonfigSlVyber& m_stav;
    CBoKSkupinySlozek m_seznam;
};

// The statistics group list (infstatist), shown by 44103 to 44106.
class CUiKonfigSlView : public CUiKSkupinySlView
{
public:
    CUiKonfigSlView(IKonfigSlVyber& stav, CZulpasListHost* host, QWidget* parent = nullptr)
        : CUiKSkupinySlView(CBoKSkupinySlozek::Maska::InfStatist, stav, host, parent)
    {
    }
};

// The P 1-04 group list (infstat104), shown by 44506 to 44509.
class CUiKon104SlView : public CUiKSkupinySlView
{
public:
    CUiKon104SlView(IKonfigSlVyber& stav, CZulpasListHost* host, QWidget* parent = nullptr)
        : CUiKSkupinySlView(CBoKSkupinySlozek::Maska::InfStat104, stav, host, parent)
    {
    }
};
