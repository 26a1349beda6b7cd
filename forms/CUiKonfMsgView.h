#pragma once

#include "common/CAoStavMessage.h"
#include "ui/CZulpasList.h"
#include "ui/IPrikazyPohledu.h"

#include <QtGlobal>
#include <functional>

class CZulpasListHost;
class QContextMenuEvent;
class QWidget;

// The list of the firm's event messages: validity, title, description and number, with the
// active ones marked. New, edit and delete open the message dialog or ask, and each change is
// written at once as the difference against the list before it. The same three commands are
// offered by the list's context menu.
class CUiKonfMsgView : public CZulpasList, public IPrikazyPohledu
{
public:
    static constexpr int kView = 44194;
    // The icons of active and inactive messages.
    static constexpr int kObrazekAktivni = 358;
    static constexpr int kObrazekNeaktivni = 360;
    // The question before a message is deleted.
    static constexpr int kOtazkaSmazat = 10111;
    // The access codes of the view: 0 full, 3 denied.
    static constexpr int kPristupPlny = 0;
    static constexpr int kPristupOdepren = 3;

    // `uzivatel`: the logged-in user, the author of new messages.
    CUiKonfMsgView(CZulpasListHost* host, qint32 uzivatel, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);

    // Reads the firm's messages, then fills the list.
    void OnInitialUpdate() override;
    // Reads the firm's messages into the list the view works on.
    void NacistZpravy();

    // The access code of the view for a command (44023 insert, 44024 edit, 44022 delete), as
    // the program's rights give it; full access when none is set.
    void SetPristup(std::function<int(int prikaz)> pristup) { m_pristup = std::move(pristup); }
    int GetCommandState(int prikaz) const override;
    bool OnCommand(int prikaz) override;

    // 44023: a new message in the dialog, written when confirmed.
    void OnNovaZprava();
    // 44024: the selected message in the dialog (read-only unless `editPristup` is full);
    // the dialog's row buttons walk the list.
    void OnOpravit(int editPristup = kPristupPlny);
    // 44022: the selected message, after the question.
    void OnZrusit();

    bool IsNovaPovolena(int insertPristup) const { return insertPristup == kPristupPlny; }
    bool IsOpravaPovolena(int editPristup) const
    {
        return GetSelectedRow() >= 0 && editPristup != kPristupOdepren;
    }
    bool IsZruseniPovoleno(int deletePristup) const
    {
        return GetSelectedRow() >= 0 && deletePristup == kPristupPlny;
    }

    const CAoStavMessageList& GetZpravy() const { return m_zpravy; }

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The differences against the snapshot written, the list refilled and the message selected.
    void Zapsat(const CAoStavMessageList& snimek, qint16 cislo);
    void Vybrat(qint16 cislo);

    int pristup(int prikaz) const { return m_pristup ? m_pristup(prikaz) : kPristupPlny; }

    qint32 m_uzivatel = 0;
    CAoStavMessageList m_zpravy;
    std::function<int(int)> m_pristup;
};
