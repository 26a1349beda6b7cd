/*
 * Creates the controls of the definition pages as children of the given page, which deletes them
 * under Qt's parent ownership. Each factory except Popisek also attaches a control id through
 * SetDlgCtrlID. Placing a control in a layout is left to the caller, for example Radek.
 */
#include "forms/SlozPopisOvladace.h"

#include "forms/CBoKSlozPopisZaklad.h"
#include "forms/ParametryFirmy.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace slozpopis {

QLabel* Popisek(QWidget* stranka, const QString& text)
{
    return new QLabel(text, stranka);
}

QLineEdit* Pole(QWidget* stranka, int id, int maxDelka)
{
    auto* pole = new QLineEdit(stranka);
    // A maxDelka of 0, the default, keeps Qt's own limit; setMaxLength(0) would let nothing be
    // typed.
    if (maxDelka > 0)
        pole->setMaxLength(maxDelka);
    SetDlgCtrlID(pole, id);
    return pole;
}

QComboBox* Seznam(QWidget* stranka, int id)
{
    auto* seznam = new QComboBox(stranka);
    SetDlgCtrlID(seznam, id);
    return seznam;
}

QCheckBox* Zaskrtavatko(QWidget* stranka, int id, const QString& text)
{
    auto* box = new QCheckBox(text, stranka);
    SetDlgCtrlID(box, id);
    return box;
}

QRadioButton* Prepinac(QWidget* stranka, int id, const QString& text)
{
    auto* prepinac = new QRadioButton(text, stranka);
    SetDlgCtrlID(prepinac, id);
    return prepinac;
}

QLabel* Text(QWidget* stranka, int id)
{
    auto* text = new QLabel(stranka);
    SetDlgCtrlID(text, id);
    return text;
}

QCheckBox* CelaSkupina(QWidget* stranka)
{
    return Zaskrtavatko(stranka, CBoKSlozPopisZaklad::kIdCelaSkupina,
                        QStringLiteral("Nastavit v celé skupině"));
}

} // namespace slozpopis
