#pragma once

#include "reports/CBoVyberOrgJedn.h"

#include <QDialog>
#include <vector>

class CBoCasovyStav;
class QComboBox;
class QListWidget;
class QPushButton;

// Dialog 16045: the kind of organisational unit and the units a report is created for.
// Changing the kind lists its units; confirming takes the selected units' ids.
class CUiVyberOrgJedn : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16045;
    static constexpr int kIdcJednotky = 6201;
    static constexpr int kIdcPopis = 6202;
    static constexpr int kIdcDruh = 6203;

    // The units offered are those of the firm of the period state `stav`.
    CUiVyberOrgJedn(qint32 predvolba, CBoCasovyStav* stav, QWidget* parent = nullptr);

    qint32 GetDruh() const { return m_vyber.GetDruh(); }
    const std::vector<qint32>& GetVysledek() const { return m_vyber.GetVysledek(); }

    QComboBox* DruhCombo() const { return m_druh; }
    QListWidget* JednotkyList() const { return m_jednotky; }
    QPushButton* OkButton() const { return m_ok; }

public Q_SLOTS:
    void accept() override;

private:
    void onDruhZmenen(int index);

    CBoVyberOrgJedn m_vyber;
    QComboBox* m_druh;
    QListWidget* m_jednotky;
    QPushButton* m_ok = nullptr;
};
