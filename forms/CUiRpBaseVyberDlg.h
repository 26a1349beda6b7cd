#pragma once

#include "common/CAoRodinaS.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QtGlobal>
#include <list>

class CBoMzdyStroj;
class QFormLayout;
class QLineEdit;
class QPoint;
class QTreeWidget;

// The picker of one of the employee's stored relief records (a child, a school, a loan) for a
// tax declaration or an annual settlement: the candidates in a list with the detail of the
// selected one. It ends with kVybrat and the chosen record's number, kNovy for a new record,
// or kStorno; the delete button removes the selected record from the employee open in the
// engine it is handed, and from the candidates.
class CUiRpBaseVyberDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kVybrat = 6;
    static constexpr int kNovy = 7;
    static constexpr int kStorno = 2;
    static constexpr int kIkona = 362;

    // The records of the open employee with these numbers, in the order given: the candidates
    // of a caller that knows them by number.
    static std::list<CAoRodinaS> Kandidati(CBoMzdyStroj& stroj, const QList<quint16>& cisla);

    // Runs the picker: false when it was cancelled; with a record chosen, `rodina` is that
    // record of the open employee (a new record asked for leaves it as it was).
    bool ExecVyber(const CAoRodinaS*& rodina);

    // The selected record's number; 0 when none.
    quint16 GetVybrany() const { return m_vybrany; }

    // Clears the detail; no record is selected.
    virtual void ResetDetail();
    // The rows of the candidates of the picker's kinds, the last candidate on top.
    virtual void FillList();
    // Removes the selected record (after the engine's check and its questions).
    void OnSmazat();

    // Escape and the window's close button end the picker as "Storno" does.
    void reject() override { done(kStorno); }

protected:
    struct Popis
    {
        int titulekTextId;
        QString titulek;
        int idSeznamu;
        int sloupceId[3];
        int sirky[3];
        int idSmazat;
        // The image of the rows; -1 for a picker without an image list.
        int obrazek;
    };

    CUiRpBaseVyberDlg(const Popis& popis, CBoMzdyStroj& stroj, std::list<CAoRodinaS>& kandidati,
                      QWidget* parent);

    virtual bool IsDruh(quint8 pomer) const = 0;
    virtual QStringList GetRadek(const CAoRodinaS& zaznam) const = 0;
    virtual void ZobrazitDetail(const CAoRodinaS& zaznam) = 0;

    // A read-only detail line under its label, addressed by its control id.
    QLineEdit* PridatDetail(int id, const QString& popisek);
    void SetDetail(int id, const QString& text);
    QFormLayout* GetDetailLayout() const { return m_pDetail; }

private:
    void onVyber();
    void nastavitTlacitka();
    void nabidka(const QPoint& pozice);

    Popis m_popis;
    CBoMzdyStroj& m_stroj;
    std::list<CAoRodinaS>& m_kandidati;
    QTreeWidget* m_pSeznam;
    QFormLayout* m_pDetail;
    quint16 m_vybrany = 0;
};
