#pragma once

#include "views/CBoVetnePolozky.h"
#include "views/CUiParamSeznam.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// The record layout of one collecting medium (view 44102): the items of its header, body and
// closing records. Items are deleted, copied, cut and pasted on working copies; the changes are
// written in one transaction when the view is left (SaveChanges).
class CUiVetnePolozkyView : public CUiParamSeznam
{
    Q_OBJECT
public:
    static constexpr int kViewVetnePolozky = 44102;
    static constexpr int kCmdVlozitPrvni = 44421;
    static constexpr int kCmdVlozitPosledni = 44423;
    static constexpr int kCmdPrednastaveni = 44439;
    static constexpr int kCmdKopirovat = 57634;
    static constexpr int kCmdVyjmout = 57635;
    static constexpr int kCmdVlozitSchranku = 57637;

    // The layout of the medium is read at once (an id of 0 shows an empty layout).
    CUiVetnePolozkyView(CZulpasListHost* host, IParamSeznamDokument& dokument, qint32 medium,
                        const CBoFormKontext& kontext, QWidget* parent = nullptr);

    const CBoVetnePolozky& GetPolozky() const { return m_polozky; }
    // Writes the changes; false (and the view kept) when the database refused them.
    bool SaveChanges() override;

    QList<std::pair<int, QString>> GetPrikazy() const override;

protected:
    bool OnListCommand(int commandId) override;
    std::optional<int> GetListCommandState(int commandId) const override;
    void PridatObdobiMenu(QMenu& menu) override;
    // The layout has no month.
    QString GetTextObdobi(int) const override { return {}; }

    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    // Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The section and order of the selected row; none without a selection.
    std::optional<std::pair<quint8, quint8>> vybrana() const;
    void odebrat();
    // The item form for a new item at the end of the group, or for the selected item.
    void vlozit(quint8 skupina);
    void upravit();
    void prednastavit();

    CBoVetnePolozky m_polozky;
    // The kind of the collecting medium (1 Česká spořitelna, 2 Česká pošta ...); 0 unknown.
    int m_druhMedia = 0;
};
