#pragma once

#include <QLabel>
#include <QSize>

class QPaintEvent;

// The status bar's relief pane: its text drawn in relief, red while the pane's flag is set (the
// current month between its two closings) and blue otherwise.
class CUiAppReBarStat : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kBodu = 16;

    explicit CUiAppReBarStat(QWidget* parent = nullptr);

    void SetPriznak(bool priznak);
    QColor GetBarva() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_priznak = false;
};
