#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QTreeWidget;

// After a pay-slip export: the values that did not fit their fields on the slips, each with
// the employee, the full value and what the slip shows instead.
class CUiVLExpReportDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16042;
    static constexpr int kIdcSeznam = 6108;

    // `nahrady`: the writer's list, employee text and "value\nreplacement" in recording order.
    CUiVLExpReportDlg(const std::vector<std::pair<QString, QString>>& nahrady,
                      QWidget* parent = nullptr);

    QTreeWidget* Seznam() const { return m_seznam; }

private:
    QTreeWidget* m_seznam;
};
