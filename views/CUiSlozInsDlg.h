#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

// The quick entry box "Vložit": one line, named by its label, in which the clerk types a
// component's code or its user code (mnemonic); the list that opened it interprets the text.
// OK on an empty line is refused with a message and the box stays open. A clerk who does not
// know the code picks the component from the list of components beside the line: the pick
// confirms the box with that component.
class CUiSlozInsDlg : public QDialog
{
public:
    static constexpr int kIdText = 2329;
    static constexpr int kIdPopisek = 2330;
    static constexpr int kIdVyber = 2331;

    // Shows the components the list may insert beside `tlacitko`; the picked component's code,
    // 0 when the clerk picked none.
    using VyberSlozky = std::function<quint16(QWidget* tlacitko)>;

    // `uzivKod`: the box asks for the user code rather than the numeric code. Without `vyber`
    // the box has no list of components.
    explicit CUiSlozInsDlg(QWidget* parent = nullptr, bool uzivKod = false, VyberSlozky vyber = {});

    QString GetText() const { return m_text; }
    // The component picked from the list; 0 when the clerk typed the text.
    quint16 GetVybranyKod() const { return m_vybranyKod; }

    void accept() override;

private:
    void vybratZeSeznamu();

    QLineEdit* m_edit = nullptr;
    QPushButton* m_vyber = nullptr;
    VyberSlozky m_vyberSlozky;
    QString m_text;
    quint16 m_vybranyKod = 0;
    bool m_uzivKod = false;
};
