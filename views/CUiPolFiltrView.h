#pragma once

#include "payroll/rules/CAoMapTypVecFiltr.h"
#include "views/CUiParamSeznam.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>

class CUiKPolfiltrDlg;
class QDialog;

// The item filter of a user label (view 44116, NAVESTI_FILTR) or of a user-defined report
// (view 44151, SESTAVY_FILTR): one row per filter item, filter types ascending, each type's
// items in order. The clerk adds items of the three kinds, edits and deletes them in memory;
// the differences are written in one transaction when the list is left.
class CUiPolFiltrView : public CUiParamSeznam
{
public:
    static constexpr int kViewNavesti = 44116;
    static constexpr int kViewSestava = 44151;
    static constexpr int kCmdKod = 44359;
    static constexpr int kCmdZapocet = 44360;
    static constexpr int kCmdNavesti = 44361;
    static constexpr int kCmdNavrat = 44245;
    static constexpr int kTextSmazat = 10111;
    static constexpr int kPrvniNadpis = 5719;
    // The image of every item row.
    static constexpr int kIkonaPolozky = 12007;

    // The owner's code: of the label (44116) or of the report (44151).
    CUiPolFiltrView(CZulpasListHost* host, IParamSeznamDokument& dokument, int viewId,
                    qint32 vlastnik, const CBoFormKontext& kontext, QWidget* parent);

    // The list's commands; "Návrat" hands the owner back and is then not served here, so that
    // the document goes back to the owner's form.
    bool OnCommand(int commandId);

    int GetView() const { return m_view; }
    qint32 GetVlastnik() const { return m_vlastnik; }
    const CAoMapTypVecFiltr& GetFiltry() const { return m_filtry; }

    bool SaveChanges() override;
    QList<std::pair<int, QString>> GetPrikazy() const override;

    // The item form, run modally; its result. Replaceable for tests.
    std::function<int(QDialog&)> m_spustit;
    // The question before an item is removed; true to remove.
    std::function<bool()> m_potvrditSmazani;
    // After "Návrat": the pending object for the owner's form, handed to the document.
    std::function<void(qint32 pending)> m_navrat;
    // After a label's items were stored: what evaluates labels (the user indicators' sources)
    // is made again from the stored items.
    std::function<void()> m_poUlozeni;

protected:
    void PridatObdobiMenu(QMenu&) override {}
    QString GetTextObdobi(int) const override { return {}; }
    std::optional<int> GetListCommandState(int commandId) const override;
    bool OnListCommand(int commandId) override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    void OnInsert() override;

private:
    void nacist();
    // The item form's read-only flag from the document's configuration access.
    void nastavitPristup(CUiKPolfiltrDlg& dlg) const;
    void novaPolozka(quint8 typ);
    void opravit();
    void zrusit();
    CAoFiltrPolozka* vybrana();

    int m_view;
    qint32 m_vlastnik;
    CAoMapTypVecFiltr m_filtry;
    std::map<quint16, QString> m_nazvy;
};
