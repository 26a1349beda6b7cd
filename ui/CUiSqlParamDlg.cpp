/*
 * Builds the parameter window of a SQL query and passes what was typed to the controller
 * m_kontroler, which decides whether the window may close. The controller is created from the
 * statement first, since the constructor asks it which placeholders are used. Confirming copies
 * the fields into it and lets it check them; CUiDotazParametry then takes the result from it, so
 * the values are read only after an accepted run.
 */
#include "ui/CUiSqlParamDlg.h"

#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUiSqlParamDlg::CUiSqlParamDlg(const QString& sql, QWidget* parent)
    : QDialog(parent), m_kontroler(sql)
{
    setWindowTitle(QStringLiteral("Zadání parametrů SQL příkazu"));
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    // Placeholders count from 1, grid rows and the arrays from 0: placeholder 3 sits in row 2, has
    // the control numbers 6243 and 6249 and is kept at index 2.
    for (int n = 1; n <= CBoKSqlParamWiz::kPocet; ++n) {
        auto* popis = new QLabel(QStringLiteral("%1. parametr:").arg(n), this);
        auto* hodnota = new QLineEdit(this);
        auto* text = new QCheckBox(QStringLiteral("text"), this);
        SetDlgCtrlID(hodnota, kIdcHodnota1 + n - 1);
        SetDlgCtrlID(text, kIdcText1 + n - 1);
        popis->setBuddy(hodnota);
        const bool pouzity = m_kontroler.IsPouzity(n);
        hodnota->setEnabled(pouzity);
        text->setEnabled(pouzity);
        // The values the statement needs stand out.
        if (pouzity) {
            QPalette paleta = hodnota->palette();
            paleta.setColor(QPalette::Text, QColor(255, 0, 0));
            paleta.setColor(QPalette::Base, QColor(255, 255, 0));
            hodnota->setPalette(paleta);
        }
        mrizka->addWidget(popis, n - 1, 0);
        mrizka->addWidget(hodnota, n - 1, 1);
        mrizka->addWidget(text, n - 1, 2);
        m_hodnoty[n - 1] = hodnota;
        m_texty[n - 1] = text;
    }
    sloupec->addLayout(mrizka);

    sloupec->addWidget(new QLabel(QStringLiteral("SQL:"), this));
    auto* prikaz = new QPlainTextEdit(sql, this);
    prikaz->setReadOnly(true);
    SetDlgCtrlID(prikaz, kIdcSql);
    sloupec->addWidget(prikaz);
    m_prepsat = new QCheckBox(QStringLiteral("Přepsat definice sloupců sestavy podle sloupců "
                                             "načtených tímto SQL příkazem"),
                              this);
    SetDlgCtrlID(m_prepsat, kIdcPrepsat);
    sloupec->addWidget(m_prepsat);
    auto* cara = new QFrame(this);
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    sloupec->addWidget(cara);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    SetDlgCtrlID(ok, kIdOk);
    connect(ok, &QPushButton::clicked, this, &CUiSqlParamDlg::accept);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addStretch();
    sloupec->addLayout(tlacitka);
}

void CUiSqlParamDlg::accept()
{
    // Everything is copied again at each confirmation, closed fields included, so a corrected
    // value replaces the one refused before.
    for (int n = 0; n < CBoKSqlParamWiz::kPocet; ++n) {
        m_kontroler.m_hodnoty[n] = m_hodnoty[n]->text();
        m_kontroler.m_text[n] = m_texty[n]->isChecked();
    }
    m_kontroler.m_prepsat = m_prepsat->isChecked();
    int parametr = 0;
    const int vysledek = m_kontroler.Potvrdit(parametr);
    // Zero is the only result that closes the window as accepted; any other is the string table
    // number of the message to show.
    if (vysledek == 0) {
        QDialog::accept();
        return;
    }
    QString zprava = platform::tr(vysledek);
    // A parametr of 0 means the message concerns no single placeholder; otherwise its number is
    // put into the text.
    if (parametr != 0)
        zprava = platform::formatPrintf(zprava, {qint64(parametr)});
    QMessageBox::warning(this, windowTitle(), zprava, QMessageBox::Ok);
    // parametr counts from 1, so a fault in placeholder 3 moves the focus to m_hodnoty[2].
    if (parametr != 0)
        m_hodnoty[parametr - 1]->setFocus();
}

// Blocks until the window closes. Leaving it by Esc or the title bar returns false and keeps
// hodnoty as the caller passed it.
bool CUiDotazParametry::Zadat(const QString& sql, CAoDotazHodnoty& hodnoty)
{
    CUiSqlParamDlg okno(sql, m_parent);
    if (okno.exec() != QDialog::Accepted)
        return false;
    hodnoty = okno.GetKontroler().GetVysledek();
    return true;
}
