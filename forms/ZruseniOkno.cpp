#include "forms/ZruseniOkno.h"

#include "forms/MrizkaPoli.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int kIdNadpis = 5067;
constexpr int kIdPoznamka = 5593;
constexpr int kRadkuPoznamky = 4;

} // namespace

QWidget* ZruseniNadpis(QWidget* okno, const QString& text)
{
    auto* nadpis = new QLabel(text, okno);
    nadpis->setWordWrap(true);
    SetDlgCtrlID(nadpis, kIdNadpis);
    return nadpis;
}

int ZruseniPracovnik(QWidget* okno, QGridLayout* mrizka, int radek)
{
    PridatPole(okno, mrizka, radek++, 0, QStringLiteral("Zařazen v útvaru:"), new QComboBox, 5484,
               4);
    // The names in the order of the rules: titles before, surname, first name, titles after.
    PridatEdit(okno, mrizka, radek, 0, QStringLiteral("Příjmení, jméno:"), 5478, 0);
    PridatEdit(okno, mrizka, radek, 1, QString(), 5479, 0);
    PridatEdit(okno, mrizka, radek, 2, QString(), 5480, 0);
    PridatEdit(okno, mrizka, radek++, 3, QString(), 5481, 0);
    PridatEdit(okno, mrizka, radek++, 0, QStringLiteral("Rodné číslo:"), 5482, 11);
    return radek;
}

QWidget* ZruseniPoznamka(QWidget* okno)
{
    auto* poznamka = new QPlainTextEdit(QStringLiteral("Poznámka ke zrušení."), okno);
    poznamka->setReadOnly(true);
    poznamka->setFrameShape(QFrame::NoFrame);
    poznamka->setFocusPolicy(Qt::NoFocus);
    poznamka->viewport()->setAutoFillBackground(false);
    // Its lines, and never below the least a text area needs to show its frame and scroll bar.
    poznamka->setFixedHeight(qMax(poznamka->fontMetrics().lineSpacing() * kRadkuPoznamky +
                                      2 * int(poznamka->document()->documentMargin()),
                                  poznamka->minimumSizeHint().height()));
    SetDlgCtrlID(poznamka, kIdPoznamka);
    return poznamka;
}

QPushButton* ZruseniTlacitko(QWidget* okno, QHBoxLayout* radek, const QString& text, int id,
                             bool vychozi)
{
    auto* tlacitko = new QPushButton(text, okno);
    SetDlgCtrlID(tlacitko, id);
    tlacitko->setAutoDefault(vychozi);
    tlacitko->setDefault(vychozi);
    radek->addWidget(tlacitko);
    return tlacitko;
}
