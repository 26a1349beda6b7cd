#pragma once

#include "forms/CBoKSkupinySlozek.h"
#include "ui/CZulpasList.h"

#include <QList>
#include <functional>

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
    // The drop-down buttons of the list's bar: the category filter of the part shown, the
    // group commands and the indicators.
    static constexpr int kCmdKategorie = 44284;
    static constexpr int kCmdSkupinaHromadne = 44241;
    static constexpr int kCmdIndikatory = 44240;
    // "Složka" to "Ostatní".
    static constexpr int kPrvniZahlavi = 5172;

    CUiKSkupinySlView(CBoKSkupinySlozek::Maska maska, IKonfigSlVyber& stav, CZulpasListHost* host,
                      const CBoFormKontext& kontext, QWidget* parent = nullptr);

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
    // The commands the list carries out itself: "Oprava", the group commands and the
    // indicators; false for any other command.
    bool OnCommand(int prikaz);
    // 1 enabled or 0 greyed for a command the list decides on; -1 for the others.
    int GetCommandState(int prikaz) const;

    // Whether the user may change the masks (full access to the list); unset: he may.
    void SetZapis(std::function<bool()> smiZapsat) { m_smiZapsat = std::move(smiZapsat); }

    // The category commands that the filter button offers on the part of a view command.
    static QList<int> GetKategorieCasti(int viewId);
    // The indicator commands in display order.
    static QList<int> GetIndikatory();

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

    bool smiZapsat() const { return !m_smiZapsat || m_smiZapsat(); }

    IKonfigSlVyber& m_stav;
    CBoKSkupinySlozek m_seznam;
    std::function<bool()> m_smiZapsat;
};

// The statistics group list (infstatist), shown by 44103 to 44106.
class CUiKonfigSlView : public CUiKSkupinySlView
{
public:
    CUiKonfigSlView(IKonfigSlVyber& stav, CZulpasListHost* host, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr)
        : CUiKSkupinySlView(CBoKSkupinySlozek::Maska::InfStatist, stav, host, kontext, parent)
    {
    }
};

// The P 1-04 group list (infstat104), shown by 44506 to 44509.
class CUiKon104SlView : public CUiKSkupinySlView
{
public:
    CUiKon104SlView(IKonfigSlVyber& stav, CZulpasListHost* host, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr)
        : CUiKSkupinySlView(CBoKSkupinySlozek::Maska::InfStat104, stav, host, kontext, parent)
    {
    }
};
