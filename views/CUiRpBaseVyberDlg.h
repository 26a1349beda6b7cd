#pragma once

#include "common/CAoRodinaS.h"
#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <QStringList>
#include <QtGlobal>
#include <list>

class QLineEdit;
class QFormLayout;
class QTreeWidget;

// The picker of one of the employee's stored relief records (a child, a school, a loan) for a
// tax declaration or an annual settlement: the candidates in a list with the detail of the
// selected one. It ends with kVybrat and the chosen record's number, kNovy for a new record,
// or Storno; the delete button removes the selected record from the open employee through
// the payroll engine, and from the candidates.
class CUiRpBaseVyberDlg : public QDialog, public CUiKontextOkna
{
    Q_OBJECT
public:
    static constexpr int kVybrat = 6;
    static constexpr int kNovy = 7;
    static constexpr int kStorno = 2;
    static constexpr int kIkona = 362;

    // The selected record's number; 0 when none.
    quint16 GetVybrany() const { return m_vybrany; }

    // Clears the detail; no record is selected.
    virtual void ResetDetail();
    // The rows of the candidates of the picker's kinds, the last candidate on top.
    virtual void FillList();
    // Removes the selected record (after the engine's check and its questions).
    void OnSmazat();

protected:
    struct Popis
    {
        int titulekTextId;
        QString titulek;
        int idSeznamu;
        int sloupceId[3];
        int sirky[3];
        int idSmazat;
    };

    CUiRpBaseVyberDlg(const Popis& popis, std::list<CAoRodinaS>& kandidati, QWidget* parent);

    virtual bool IsDruh(quint8 pomer) const = 0;
    virtual QStringList GetRadek(const CAoRodinaS& zaznam) const = 0;
    virtual void ZobrazitDetail(const CAoRodinaS& zaznam) = 0;

    // A read-only detail line under its label, addressed by its control id.
    QLineEdit* PridatDetail(int id, const QString& popisek);
    void SetDetail(int id, const QString& text);
    QFormLayout* GetDetailLayout() const { return m_pDetail; }

    void contextMenuEvent(QContextMenuEvent* udalost) override;

private:
    void onVyber();
    void nastavitTlacitka();

    Popis m_popis;
    std::list<CAoRodinaS>& m_kandidati;
    QTreeWidget* m_pSeznam;
    QFormLayout* m_pDetail;
    quint16 m_vybrany = 0;
};
