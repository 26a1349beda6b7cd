#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class CBoUzivatel;
class QLineEdit;
class QPushButton;

// Asks a user who has no name of his own for his first name and surname before an output that
// names who made it. OK takes the typed name (at least one of the two); "Storno" leaves the
// output without a name.
class CUiJmenoVyplnovateleDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIdsTitul = 1031;
    static constexpr int kIdsPoznamka = 62401;
    static constexpr int kIdsNeulozeno = 62402;
    static constexpr int kIdcJmeno = 9703;
    static constexpr int kIdcPrijmeni = 9702;

    explicit CUiJmenoVyplnovateleDlg(QWidget* parent = nullptr);

    QString Jmeno() const;
    QString Prijmeni() const;

    QLineEdit* JmenoEdit() const { return m_jmeno; }
    QLineEdit* PrijmeniEdit() const { return m_prijmeni; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void povolitOk();

    QLineEdit* m_jmeno;
    QLineEdit* m_prijmeni;
    QPushButton* m_ok = nullptr;
};

// Before an output that names who made it: a user without a name of his own is asked for it
// over `okno`; a name typed and confirmed goes to `ulozit` (which stores it with the user and
// in `uzivatel`), a refusal is told. A user who has a name is asked nothing.
void ZjistitJmenoVyplnovatele(QWidget* okno, const CBoUzivatel& uzivatel,
                              const std::function<bool(const QString&, const QString&)>& ulozit);
