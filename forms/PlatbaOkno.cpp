/*
 * Lays out the payment rows shared by two forms. Small helpers create the numbered controls,
 * platbaRadek joins them with their label, and VytvoritPlatbaOvladace calls them from top to
 * bottom. Creation order matters throughout, because it sets the window order, so labels and
 * controls are made in separate, ordered steps.
 */
#include "forms/PlatbaOkno.h"

#include "ui/DlgItem.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace {

QLineEdit* platbaEdit(QWidget* okno, int id, int delka)
{
    auto* pole = new QLineEdit(okno);
    // Zero or less keeps Qt's own length limit.
    if (delka > 0)
        pole->setMaxLength(delka);
    SetDlgCtrlID(pole, id);
    return pole;
}

QComboBox* platbaCombo(QWidget* okno, int id)
{
    auto* pole = new QComboBox(okno);
    SetDlgCtrlID(pole, id);
    return pole;
}

// A labelled row; the label is made before its controls, so that it shows and hides with the
// first of them.
QLabel* platbaPopis(QWidget* okno, const QString& popis)
{
    return new QLabel(popis, okno);
}

// With no second control the first fills the field alone, and a third is then ignored. In a shared
// row the first one takes the spare width.
void platbaRadek(QFormLayout* formular, QLabel* label, QWidget* prvni, QWidget* druhy = nullptr,
                 QWidget* treti = nullptr)
{
    label->setBuddy(prvni);
    if (!druhy) {
        formular->addRow(label, prvni);
        return;
    }
    auto* radek = new QHBoxLayout;
    radek->addWidget(prvni, 1);
    radek->addWidget(druhy);
    if (treti)
        radek->addWidget(treti);
    formular->addRow(label, radek);
}

} // namespace

void VytvoritPlatbaOvladace(QWidget* okno, QFormLayout* formular, const PlatbaOknoIds& ids)
{
    {
        QLabel* popis = platbaPopis(okno, QStringLiteral("Způsob platby:"));
        // Made before the call below: C++ leaves the evaluation order of arguments open, so
        // creating both boxes there could swap them in window order.
        QComboBox* zpusob = platbaCombo(okno, kIdPlatbaZpusob);
        platbaRadek(formular, popis, zpusob, platbaCombo(okno, kIdPlatbaPriorita));
    }
    {
        QLabel* popis = platbaPopis(okno, QStringLiteral("Splatnost:"));
        QComboBox* splatnost = platbaCombo(okno, kIdPlatbaSplatnost);
        // The unit's label comes before the days in window order: it goes with them.
        QLabel* jednotka = platbaPopis(okno, QStringLiteral("pracovních dnů"));
        platbaRadek(formular, popis, splatnost, platbaEdit(okno, kIdPlatbaDny, 3), jednotka);
    }
    {
        QLabel* popis = platbaPopis(okno, QStringLiteral("Číslo účtu:"));
        // The lengths here (18 and 4, 3 for the days, 10 for the symbols) repeat the last argument
        // of the matching rules in the header and must change with them.
        QLineEdit* ucet = platbaEdit(okno, ids.ucet, 18);
        platbaRadek(formular, popis, ucet, platbaEdit(okno, ids.ustav, 4));
    }
    // Takes a function that makes the control, not a finished control, so that the label can be
    // created first.
    const auto radek = [&](const QString& text, auto vytvorit) {
        QLabel* popis = platbaPopis(okno, text);
        platbaRadek(formular, popis, vytvorit());
    };
    radek(QStringLiteral("Banka:"), [&] { return platbaCombo(okno, ids.banka); });
    auto* info = new QLabel(QStringLiteral("INFORMACE O BANCE, ADRESA"), okno);
    SetDlgCtrlID(info, ids.bankaInfo);
    // The bank's details have no caption and line up with the fields.
    formular->addRow(QString(), info);
    radek(QStringLiteral("Variab. symb.:"), [&] { return platbaEdit(okno, ids.varSymb, 10); });
    radek(QStringLiteral("Konst. symb.:"), [&] { return platbaEdit(okno, ids.konstSymb, 10); });
    radek(QStringLiteral("Spec. symb.:"), [&] { return platbaEdit(okno, ids.specSymb, 10); });
    radek(QStringLiteral("Zdroj:"), [&] { return platbaCombo(okno, ids.zdroj); });
    radek(QStringLiteral("Středisko:"), [&] { return platbaCombo(okno, ids.stred); });
    radek(QStringLiteral("Činnost:"), [&] { return platbaCombo(okno, ids.cinnost); });
    radek(QStringLiteral("Zakázka:"), [&] { return platbaCombo(okno, ids.zakazka); });
}
