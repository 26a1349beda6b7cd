#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

// "Jdi na stránku ..." (dialog 16004): the page number (1 to 999) to go to. A number above
// the last page is refused with a message and the dialog stays open.
class CUiGetPagenum : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdd = 16004;
    static constexpr int kIdcPage = 6090;
    static constexpr int kIdcLast = 6091;
    static constexpr int kNeexistuje = 5150;

    explicit CUiGetPagenum(QWidget* parent = nullptr);

    // The last page of the document, shown as "z %d"; 0 leaves the number unchecked.
    void SetLastPage(unsigned last);
    unsigned GetPage() const { return m_nPage; }
    void SetPage(unsigned page);

public Q_SLOTS:
    void accept() override;

private:
    unsigned m_nPage = 1;
    unsigned m_nLast = 0;
    QSpinBox* m_pPage = nullptr;
    QLabel* m_pLast = nullptr;
};
