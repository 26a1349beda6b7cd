#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;

// Sets a user's password: the user's name (read only), the new password and its verification,
// both hidden. The two entries must agree (15440). A password that must be replaced can be
// given to the dialog: then an empty password and that one are refused as well. In the change
// of one's own password ("Změna hesla") the old password is asked first and must pass the
// caller's check, which says why it does not (wrong, or a wait after repeated failures). Every
// refusal is shown and the dialog stays open; the caller stores the
// password.
class CUiUzivHesloDlg : public QDialog
{
public:
    static constexpr int kIdd = 12038;
    static constexpr int kIdJmeno = 2446;
    static constexpr int kIdHeslo = 2440;
    static constexpr int kIdOvereni = 2442;
    static constexpr int kIdStareHeslo = 2444;
    static constexpr int kMaxJmeno = 20;
    static constexpr int kMaxHeslo = 12;
    // The line that says why a new password is asked for (hidden when nothing is said).
    static constexpr int kIdDuvod = 2447;
    // "Nově zadané heslo neodpovídá zadanému heslu pro ověření!"
    static constexpr int kNeshoda = 15440;
    // "Chybně zadané staré heslo!"
    static constexpr int kSpatneStare = 15439;

    explicit CUiUzivHesloDlg(QWidget* parent);

    void SetJmeno(const QString& jmeno);
    // Why the user must choose a password now, shown above the entries.
    void SetDuvod(const QString& duvod);
    void SetNahrazuje(const QString& stareHeslo) { m_nahrazuje = stareHeslo; }
    // The check of the old password: empty when it is right, else the refusal to show.
    using OvereniStarehoHesla = std::function<QString(const QString& stare)>;
    // The change of a password: the old password is asked for and checked by `overit`.
    void SetZmena(OvereniStarehoHesla overit);
    QString GetHeslo() const { return m_heslo; }

    // Why the entries are not taken; empty when they are.
    static QString Chyba(const QString& heslo, const QString& overeni,
                         const std::optional<QString>& nahrazuje);

    void accept() override;

private:
    std::optional<QString> m_nahrazuje;
    OvereniStarehoHesla m_overitStare;
    QString m_heslo;
    QLabel* m_pDuvod = nullptr;
    QLineEdit* m_pJmeno = nullptr;
    QLineEdit* m_pStare = nullptr;
    QLineEdit* m_pHeslo = nullptr;
    QLineEdit* m_pOvereni = nullptr;
    QFormLayout* m_pFormular = nullptr;
};
