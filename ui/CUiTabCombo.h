#pragma once

#include <QComboBox>
#include <QList>
#include <QTextOption>

// A combo box whose items may hold tab-separated columns: tab stops set once apply to the list
// part and to the shown item, so the columns line up.
class CUiTabCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit CUiTabCombo(QWidget* parent = nullptr);

    // Tab stops in dialog units (a quarter of the average character width): none gives a stop
    // every 32 units, one gives a stop every that many units, more give the stops themselves.
    // False when a part cannot take them: the edit line of an editable combo box shows tabs as
    // it types them.
    bool SetTabStops(const QList<int>& stops);

    // How the text of an item is laid out, with the tab stops in pixels.
    QTextOption TabTextOption() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> m_stops;
    bool m_bTabStops = false;
};
