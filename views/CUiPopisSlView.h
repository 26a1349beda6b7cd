#pragma once

#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"
#include "views/CBoPopisSlSeznam.h"

#include <QtGlobal>
#include <functional>

class IKonfigSlVyber;
class CZulpasListHost;
class QWidget;

// The list of the firm's wage-component definitions as an outline of groups, hundred blocks and
// components. A component is created of a chosen kind, edited, or deleted while no wage item
// uses it; a group or block row edits the pages ticked "Nastavit v celé skupině" for every
// definition of its range at once.
class CUiPopisSlView : public CZulpasList, public IPrikazyPohledu
{
public:
    static constexpr int kPrvniNova = 44200;
    static constexpr int kPosledniNova = 44216;
    static constexpr int kOtazkaSmazat = 10111;
    static constexpr int kChybaPouzita = 15444;
    // The access code that denies a command.
    static constexpr int kPristupOdepren = 3;

    // The access of the code for 44024 or 44022 as the UI state answers it (3 denied).
    using PristupKodu = std::function<int(int prikaz, quint16 kod)>;

    CUiPopisSlView(const IKonfigSlVyber& rozbaleni, CZulpasListHost* host,
                   const CBoFormKontext& kontext, QWidget* parent = nullptr);

    void SetPristup(PristupKodu pristup) { m_pristup = std::move(pristup); }

    bool OnCommand(int commandId) override;
    bool IsCommandEnabled(int commandId) const;
    // The new-component commands, offered while the list is shown; the others as the main
    // window decides on them.
    int GetCommandState(int commandId) const override;

    // 44024 on the selected row.
    void OnEdit();
    // 44022 on the selected component.
    void OnDelete();
    // 44200 to 44216: a new component of the command's group and block.
    void OnNova(int prikaz);

    int GetStranka() const { return m_stranka; }

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    bool IsLocatorEmpty(const CZulpasListLocator& locator) const override;
    bool IsLocatorRow(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsRowBeforeLocator(const CZulpasListLocator& locator, int row, qint64 data) const override;
    bool IsColumnResizable(int column) const override;
    bool IsRowShaded(int row, qint64 data) const override;
    QColor GetShadeColor(int row, qint64 data) const override;
    bool HasColumnFont(int column) const override;
    int GetColumnFont(int column) const override;

private:
    int Pristup(int prikaz, quint16 kod) const { return m_pristup ? m_pristup(prikaz, kod) : 0; }
    // Refreshes the list and selects the row of the record.
    void Obnovit(qint64 data);
    // The row after an edit that ended with 900 or 901; false when there is none.
    bool Posun(int vysledek, int radek);

    CBoPopisSlSeznam m_seznam;
    PristupKodu m_pristup;
    // The page the definition sheet opens on.
    int m_stranka = 0;
};
