/*
 * Edits one code-list item in a form built in code. The first constructor builds the empty form,
 * and the second delegates to it and then fills in the item's values. Nothing is written back to
 * the item: the caller reads the getters after confirmation. The base checks the required text
 * when the dialog is accepted.
 */
#include "forms/CUiUzivCisPolDlg.h"

#include "common/CAoUzivCiselnik.h"
#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUiUzivCisPolDlg::CUiUzivCisPolDlg(QWidget* parent) : CUiXDialogEx(parent)
{
    setWindowTitle(QStringLiteral("Položka uživatelského číselníku"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    // The control id given here is what SetRequired and the base's check use to find the field
    // again.
    const auto edit = [&](const QString& popis, int id, int delka) {
        auto* pole = new QLineEdit(this);
        pole->setMaxLength(delka);
        SetDlgCtrlID(pole, id);
        formular->addRow(popis, pole);
        return pole;
    };
    m_text = edit(QStringLiteral("Text položky:"), kIdText, kMaxText);
    // The item's name stands out as the field that must be filled.
    m_text->setStyleSheet(QStringLiteral("QLineEdit { background: yellow; color: red; }"));
    m_stat = edit(QStringLiteral("Statistický kód položky:"), kIdStat, kMaxKod);
    m_vkod = edit(QStringLiteral("Textový kód položky:"), kIdVkod, kMaxKod);
    m_zruseno = new QCheckBox(QStringLiteral("Číselník zrušen"), this);
    SetDlgCtrlID(m_zruseno, kIdZruseno);
    formular->addRow(m_zruseno);
    sloupec->addLayout(formular);
    sloupec->addLayout(RadekOkStorno(this));
    // The button is looked up by id, so the button row has to be created first. The base's accept
    // keeps the dialog open while the required text is empty.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(this, kIdOk)))
        connect(ok, &QPushButton::clicked, this, &CUiUzivCisPolDlg::accept);
    if (auto* storno = qobject_cast<QPushButton*>(GetDlgItem(this, kIdStorno)))
        connect(storno, &QPushButton::clicked, this, &CUiUzivCisPolDlg::reject);
    // Must be set before the dialog is first shown, when the base records which controls are
    // required.
    SetRequired(kIdText, true, kChybaText);
}

CUiUzivCisPolDlg::CUiUzivCisPolDlg(const CAoUzivCiselnik& polozka, QWidget* parent)
    : CUiUzivCisPolDlg(parent)
{
    // setText cuts a longer value to the field's limit, 255 characters for the text and 20 for
    // each code.
    m_text->setText(polozka.GetNazev());
    m_stat->setText(polozka.GetStat());
    m_vkod->setText(polozka.GetVkod());
    m_zruseno->setChecked(polozka.GetZruseno() != 0);
    // Both codes stay editable for this list. The getters still read the disabled controls, so the
    // caller gets the text and flag as loaded.
    if (polozka.GetDruh() == kDruhPevnyText) {
        m_text->setEnabled(false);
        m_zruseno->setEnabled(false);
    }
}

QString CUiUzivCisPolDlg::GetText() const
{
    return m_text->text();
}

QString CUiUzivCisPolDlg::GetStat() const
{
    return m_stat->text();
}

QString CUiUzivCisPolDlg::GetVkod() const
{
    return m_vkod->text();
}

quint8 CUiUzivCisPolDlg::GetZruseno() const
{
    return m_zruseno->isChecked() ? 1 : 0;
}
