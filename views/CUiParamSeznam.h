#pragma once

#include "common/CAoObdobi.h"
#include "ui/CZulpasList.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class QContextMenuEvent;
class QMenu;

class IParamSeznamDokument;

// The text of a month command of the lists that show a month of their own: "Leden" ...
// "Prosinec" for 44309 to 44320, "Leden min." ... "Prosinec min." for 44321 to 44332; empty for
// another command.
QString TextPrikazuMesice(int commandId);

// The base of the parameter lists that show the values of one month: the month shown and the
// commands that choose it (back to the present, a month of this or the previous year, December
// of an archive year), and the command interface the main window routes through. The month is
// the period state's current period until the clerk chooses another.
class CUiParamSeznam : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kCmdHistorie = 44021;
    static constexpr int kCmdZpet = 57643;
    static constexpr int kCmdPritomnost = 44308;
    static constexpr int kCmdMesicPrvni = 44309;
    static constexpr int kCmdMesicMinulyPrvni = 44321;
    static constexpr int kCmdMesicPosledni = 44332;
    static constexpr int kCmdArchivPrvni = 44054;
    static constexpr int kCmdArchivPosledni = 44063;

    CUiParamSeznam(CZulpasListHost* host, IParamSeznamDokument& dokument,
                   const CBoFormKontext& kontext, QWidget* parent = nullptr);

    // Runs a command; false when the list does not serve it. A command that is not enabled
    // now does nothing (the rights and the month are checked again when it runs).
    bool OnCommand(int commandId);
    // 1 enabled, 0 greyed, none when the list does not serve the command.
    std::optional<int> GetCommandState(int commandId) const;
    virtual bool IsCommandChecked(int commandId) const;

    CAoObdobi GetZobrazeneObdobi() const { return CAoObdobi(GetObdobiMesic(), GetObdobiRok()); }
    // The shown month is the period state's current period.
    bool IsAktualniZobrazeno() const;

    // The list's own commands as its context menu offers them: id and text; id 0 a separator.
    virtual QList<std::pair<int, QString>> GetPrikazy() const = 0;
    // The text of a period command (44308 to 44332) in the main menu as the list offers it: the
    // return to the present and the months of the year and of the year before; empty when the
    // list offers no such command.
    virtual QString GetTextObdobi(int commandId) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The period entries of the context menu: back to the present, the months, the archive.
    virtual void PridatObdobiMenu(QMenu& menu);
    // An entry of the context menu for the command, enabled and checked as the list says.
    void PridatPrikaz(QMenu& menu, int commandId, const QString& text);

    // The commands of the list itself, asked before the month commands.
    virtual bool OnListCommand(int commandId) = 0;
    virtual std::optional<int> GetListCommandState(int commandId) const = 0;

    IParamSeznamDokument& Dokument() const { return m_dokument; }
    // The month, archive-year and history commands, which the lists without months grey.
    static bool IsPrikazObdobi(int commandId);
    // Edits the selected row through `upravit` (the form's result: 1, 900 next, 901 previous,
    // or anything else to stop), then the row below or above while the form asks for it.
    void UpravitSPosunem(const std::function<int()>& upravit);
    // The user's rights byte allows changing the firm's tables (bit 0x04).
    bool MaPravoZmen() const;
    // Nothing selected in the period state but its current period.
    bool IsBezMinulehoObdobi() const;

private:
    // The month of a month command.
    CAoObdobi obdobiPrikazu(int commandId) const;
    bool isObdobiPovolene(const CAoObdobi& obdobi) const;
    void onObdobi(int commandId);
    void onArchivRok(int commandId);

    IParamSeznamDokument& m_dokument;
};
