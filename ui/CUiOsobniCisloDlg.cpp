/*
 * Shows who an employee is and takes the personal number typed for that person. The caller passes
 * the data with SetUdaje, and optionally a filler for the departments, before calling exec, which
 * copies them into the controls and runs the dialog. Confirming writes the typed number back into
 * the same data, where GetOsobniCislo reads it; cancelling leaves the data as given.
 */
#include "ui/CUiOsobniCisloDlg.h"

#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* oddelovac(QWidget* parent)
{
    auto* cara = new QFrame(parent);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    return cara;
}

QLineEdit* jenProCteni(int id, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    SetDlgCtrlID(edit, id);
    return edit;
}

} // namespace

CUiOsobniCisloDlg::CUiOsobniCisloDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Osobní číslo pracovníka není zadáno"));
    auto* vysvetleni = new QLabel(
        QStringLiteral("Pro právě prováděnou operaci je nezbytné uvést osobní číslo pracovníka, "
                       "které není dosud vyplněno, bez zadání tohoto identifikačního údaje není "
                       "možné pokračovat v prováděné operaci."),
        this);
    vysvetleni->setWordWrap(true);
    SetDlgCtrlID(vysvetleni, 5067);

    m_titulPred = jenProCteni(5478, this);
    m_prijmeni = jenProCteni(5479, this);
    m_jmeno = jenProCteni(5480, this);
    m_titulZa = jenProCteni(5481, this);
    m_rodneCislo = jenProCteni(5482, this);
    m_utvar = new QComboBox(this);
    SetDlgCtrlID(m_utvar, 5484);
    m_osobniCislo = new QLineEdit(this);
    // Typing stops at 12 characters. The content is not checked further, so an empty number can be
    // confirmed too.
    m_osobniCislo->setMaxLength(kDelkaOsobnihoCisla);
    SetDlgCtrlID(m_osobniCislo, 5429);

    auto* identita = new QGridLayout;
    identita->addWidget(new QLabel(QStringLiteral("Příjmení, jméno:"), this), 0, 0);
    auto* jmena = new QHBoxLayout;
    for (QLineEdit* edit : {m_titulPred, m_prijmeni, m_jmeno, m_titulZa})
        jmena->addWidget(edit);
    identita->addLayout(jmena, 0, 1);
    identita->addWidget(new QLabel(QStringLiteral("Rodné číslo:"), this), 1, 0);
    identita->addWidget(m_rodneCislo, 1, 1);
    identita->addWidget(new QLabel(QStringLiteral("Zařazen v útvaru:"), this), 2, 0);
    identita->addWidget(m_utvar, 2, 1);

    auto* cislo = new QHBoxLayout;
    cislo->addWidget(new QLabel(QStringLiteral("Osobní číslo:"), this));
    cislo->addWidget(m_osobniCislo);
    cislo->addStretch();

    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* pokracovat =
        tlacitka->addButton(QStringLiteral("Pokračovat"), QDialogButtonBox::AcceptRole);
    SetDlgCtrlID(pokracovat, 1);
    pokracovat->setDefault(true);
    QPushButton* storno =
        tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    SetDlgCtrlID(storno, 2);
    // QDialog::accept is virtual, so this connection reaches the override below, which stores the
    // number before the dialog closes.
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vysvetleni);
    layout->addWidget(oddelovac(this));
    layout->addLayout(identita);
    layout->addWidget(oddelovac(this));
    layout->addLayout(cislo);
    layout->addWidget(oddelovac(this));
    layout->addWidget(tlacitka);
}

void CUiOsobniCisloDlg::nactiOvladace()
{
    m_titulPred->setText(m_udaje.titulPred);
    m_prijmeni->setText(m_udaje.prijmeni);
    m_jmeno->setText(m_udaje.jmeno);
    m_titulZa->setText(m_udaje.titulZa);
    m_rodneCislo->setText(m_udaje.rodneCislo);
    m_osobniCislo->setText(m_udaje.osobniCislo);
    // The list is emptied first because exec may run again on the same object; otherwise the
    // departments would be added a second time. Without a filler the list stays empty.
    m_utvar->clear();
    if (m_naplnitUtvary)
        m_naplnitUtvary(m_utvar, m_udaje.utvarId);
    // No department assignment leaves the combo box without a selection.
    m_utvar->setCurrentIndex(m_udaje.utvarId != 0 ? FindComboItemDataLong(m_utvar, m_udaje.utvarId)
                                                  : -1);
    // The department is shown for information; it cannot be changed here and is not read back.
    m_utvar->setEnabled(false);
}

// Loading happens here and not in the constructor, because the data arrives through SetUdaje after
// construction.
int CUiOsobniCisloDlg::exec()
{
    nactiOvladace();
    return QDialog::exec();
}

// The number must be stored before the base call, since that call ends the dialog and the caller
// reads the number afterwards.
void CUiOsobniCisloDlg::accept()
{
    m_udaje.osobniCislo = m_osobniCislo->text();
    QDialog::accept();
}
