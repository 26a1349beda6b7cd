#pragma once

#include "common/Money.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/CBoKontrolaMapa.h"
#include "platform/COleDateTime.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

// The controller of the window tests: a required name, a count whose callback sets a rate, a
// date, a kind from a combo and a choice from a radio group. Its checks: an empty name is the
// error 15003, a count above 100 the warning 10109, a negative count the field fault 1. Its
// checks and its save compute the total, count times rate, in hundredths as payroll amounts
// are: a total beyond their 32 bits cannot be computed (CZulpasException).
class KontrolaOknaTestWiz : public CAoKontrolaData
{
public:
    KontrolaOknaTestWiz(void*, qint32 id, const CAoParamDDX& param)
        : CAoKontrolaData(nullptr, id, param)
    {
        KontrolaOknaTestWiz::SetDefaults();
    }

    int Validate(int) override
    {
        ++m_validace;
        m_celkem = RoundToInt(m_pocet * m_sazba * 100.0);
        if (m_jmeno.trimmed().isEmpty())
            return 15003;
        if (m_pocet < 0)
            return 1;
        if (m_pocet > 100)
            AddResult(10109);
        return 0;
    }
    int Save(int) override
    {
        m_celkem = RoundToInt(m_pocet * m_sazba * 100.0);
        ++m_ulozeno;
        return m_chybaUlozeni;
    }
    void SetDefaults() override
    {
        m_jmeno.clear();
        m_pocet = 0;
        m_sazba = 0;
        // No date yet: shown empty and read back empty.
        m_datum.SetStatus(COleDateTime::null);
        m_druh = 0;
        m_volba = 0;
    }
    void AfterLoad() override { ++m_nacteno; }
    int SetupControl(IKontrolaOkno* okno, int controlId, int) override
    {
        // The kinds are filled once, into a still empty combo.
        if (controlId != 1005 || !IsWindowValid(okno))
            return 0;
        CAoKontrolaPrvek* prvek = okno->FindPrvek(controlId);
        if (prvek && prvek->m_polozky.isEmpty()) {
            prvek->m_polozky = {QStringLiteral("hlavní"), QStringLiteral("vedlejší")};
            prvek->m_data = {1, 7};
        }
        return 1;
    }

    int OnPocet(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        if (!ExchangeValue(smer, hodnota, typ, pole) || smer == kSmerLoad)
            return 0;
        m_sazba = m_pocet * 2.5;
        // A count of 99 is suspicious at once.
        return m_pocet == 99 ? 10109 : 0;
    }

    QString m_jmeno;
    qint32 m_pocet = 0;
    double m_sazba = 0;
    COleDateTime m_datum;
    qint32 m_druh = 0;
    qint32 m_volba = 0;
    int m_validace = 0;
    int m_ulozeno = 0;
    int m_nacteno = 0;
    int m_chybaUlozeni = 0;
    qint32 m_celkem = 0;
};

using KontrolaOknaTestMapa = CBoKontrolaMapa<KontrolaOknaTestWiz>;

// Builds the test form's controls into `form` (label, name 1001, count 1002, rate 1003, date
// 1004, kind 1005, choice 1006/1007), and, when `tlacitka`, the buttons 3, 1 and 2 in a row.
inline void BuildKontrolaOknaTestControls(QWidget* form, bool tlacitka)
{
    auto* sloupec = new QVBoxLayout(form);
    const auto pridej = [&](QWidget* widget, int id) {
        SetDlgCtrlID(widget, id);
        sloupec->addWidget(widget);
    };
    auto* jmeno = new QLabel(QStringLiteral("Jméno:"), form);
    sloupec->addWidget(jmeno);
    auto* jmenoPole = new QLineEdit(form);
    jmeno->setBuddy(jmenoPole);
    pridej(jmenoPole, 1001);
    sloupec->addWidget(new QLabel(QStringLiteral("Počet:"), form));
    pridej(new QLineEdit(form), 1002);
    pridej(new QLineEdit(form), 1003);
    pridej(new QLineEdit(form), 1004);
    pridej(new QComboBox(form), 1005);
    pridej(new QRadioButton(QStringLiteral("ano"), form), 1006);
    pridej(new QRadioButton(QStringLiteral("ne"), form), 1007);
    if (!tlacitka)
        return;
    auto* radek = new QHBoxLayout;
    const auto tlacitko = [&](const QString& text, int id) {
        auto* button = new QPushButton(text, form);
        button->setAutoDefault(false);
        SetDlgCtrlID(button, id);
        radek->addWidget(button);
    };
    radek->addStretch();
    tlacitko(QStringLiteral("Smazat"), 3);
    tlacitko(QStringLiteral("OK"), 1);
    tlacitko(QStringLiteral("Storno"), 2);
    sloupec->addLayout(radek);
}

// The rules of the test form.
inline void RegisterKontrolaOknaTestRules(KontrolaOknaTestMapa& mapa)
{
    KontrolaOknaTestWiz& data = mapa.GetData();
    mapa.AddRule(1001, 1, &data.m_jmeno, nullptr, true, 0, 0, 10);
    mapa.AddRule(1002, 5, &data.m_pocet, &KontrolaOknaTestWiz::OnPocet, false, 0, 1);
    mapa.AddRule(1003, 10, &data.m_sazba, nullptr, false, 0, 3);
    mapa.AddRule(1004, 11, &data.m_datum);
    mapa.AddRule(1005, 53, &data.m_druh);
    mapa.AddRule(1006, 81, &data.m_volba, nullptr, false, 0, 1006);
    mapa.AddRule(1007, 81, {}, nullptr, false, 0, 1006);
    mapa.SetMessageControl(15003, 1001);
    mapa.SetMessageControl(10109, 1002);
}

// Answers the next message box with the button, keeping its text; no box fails the test.
inline void AnswerKontrolaOknaBox(QMessageBox::StandardButton button, QString* shownText)
{
    QTimer::singleShot(0, [button, shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (shownText)
            *shownText = box->text();
        box->button(button)->click();
    });
}

inline QString KontrolaOknaText(QWidget* form, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(form, id));
    return edit ? edit->text() : QString();
}

inline void SetKontrolaOknaText(QWidget* form, int id, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(form, id)))
        edit->setText(text);
}
