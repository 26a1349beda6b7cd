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

void platbaRadek(QWidget* okno, QFormLayout* formular, const QString& popis, QWidget* prvni,
                 QWidget* druhy = nullptr, QWidget* treti = nullptr)
{
    auto* label = new QLabel(popis, okno);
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
    platbaRadek(okno, formular, QStringLiteral("Způsob platby:"),
                platbaCombo(okno, kIdPlatbaZpusob), platbaCombo(okno, kIdPlatbaPriorita));
    platbaRadek(okno, formular, QStringLiteral("Splatnost:"), platbaCombo(okno, kIdPlatbaSplatnost),
                platbaEdit(okno, kIdPlatbaDny, 3),
                new QLabel(QStringLiteral("pracovních dnů"), okno));
    platbaRadek(okno, formular, QStringLiteral("Číslo účtu:"), platbaEdit(okno, ids.ucet, 18),
                platbaEdit(okno, ids.ustav, 4));
    platbaRadek(okno, formular, QStringLiteral("Banka:"), platbaCombo(okno, ids.banka));
    auto* info = new QLabel(QStringLiteral("INFORMACE O BANCE, ADRESA"), okno);
    SetDlgCtrlID(info, ids.bankaInfo);
    formular->addRow(QString(), info);
    platbaRadek(okno, formular, QStringLiteral("Variab. symb.:"),
                platbaEdit(okno, ids.varSymb, 10));
    platbaRadek(okno, formular, QStringLiteral("Konst. symb.:"),
                platbaEdit(okno, ids.konstSymb, 10));
    platbaRadek(okno, formular, QStringLiteral("Spec. symb.:"), platbaEdit(okno, ids.specSymb, 10));
    platbaRadek(okno, formular, QStringLiteral("Zdroj:"), platbaCombo(okno, ids.zdroj));
    platbaRadek(okno, formular, QStringLiteral("Středisko:"), platbaCombo(okno, ids.stred));
    platbaRadek(okno, formular, QStringLiteral("Činnost:"), platbaCombo(okno, ids.cinnost));
    platbaRadek(okno, formular, QStringLiteral("Zakázka:"), platbaCombo(okno, ids.zakazka));
}
