#pragma once

#include "common/CAoObdobi.h"

#include <QDialog>
#include <QList>
#include <QtGlobal>
#include <map>
#include <set>

class QComboBox;
class QRadioButton;
class QTreeWidget;

// "Analýza neaktivních pracovníků ke zrušení": the period up to which the inactive employees
// are analysed, whether every activity of an employee's history or only the last one counts,
// and the kinds of relation analysed. The caller fills the members and reads them after IDOK.
class CUiVyberAnalyzList : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 18035;
    static constexpr int kIdObdobi = 8298;
    static constexpr int kIdDruhy = 8299;
    static constexpr int kIdVsechny = 8300;
    static constexpr int kIdPosledni = 8301;
    static constexpr int kIdOznacVse = 200;
    static constexpr int kIdZrusVyber = 201;
    static constexpr int kNeniObdobi = 16012;

    // The kinds of the year `rok` (that of the current period).
    CUiVyberAnalyzList(quint16 rok, QWidget* parent = nullptr);

    // Fills the controls from the members; call before showing the dialog.
    void Naplnit();

    QList<CAoObdobi> m_obdobi;
    CAoObdobi m_vybrane;
    CAoObdobi m_predvybrane;
    int m_nHistorie = 0;
    std::set<quint8> m_druhy;

    void accept() override;

private:
    void oznacit(bool oznacit);

    // Code to string id, in ascending code order.
    std::map<quint8, int> m_mapaDruhu;
    QComboBox* m_pObdobi;
    QRadioButton* m_pVsechny;
    QRadioButton* m_pPosledni;
    QTreeWidget* m_pDruhy;
};
