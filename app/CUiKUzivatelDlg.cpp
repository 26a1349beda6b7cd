/*
 * Edits one program user, with a description of the role that follows the ticked rights as they
 * change. The public constructors share a private one that builds the form, then load an existing
 * user or start a new one. Each right is a check box whose position links the table kPrava, the
 * control id and the flag in m_bity. Every toggle runs UkazatFunkci, which gathers the ticks into
 * a rights byte and rewrites the role, the unit box and the note below it.
 */
#include "app/CUiKUzivatelDlg.h"

#include "common/Language.h"
#include "forms/CAoKontrolaPrvek.h"
#include "forms/KontrolaTlacitka.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

// m_zpravy is declared before m_mapa, so it exists when Init receives its address and is destroyed
// only after the data that was given it.
CUiKUzivatelDlg::CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaDlg(kIdd, parent, kontext), m_zpravy(this), m_mapa(GetOkno(), nullptr, 0, {})
{
    m_mapa.GetData().Init(data, stav, &m_zpravy);
    setWindowTitle(QStringLiteral("Uživatel"));
    auto* sloupec = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    const auto edit = [&](const QString& popis, int id, bool heslo) {
        auto* pole = new QLineEdit(this);
        if (heslo)
            pole->setEchoMode(QLineEdit::Password);
        SetDlgCtrlID(pole, id);
        formular->addRow(popis, pole);
    };
    edit(QStringLiteral("Jméno (zkr.):"), kIdJmeno, false);
    edit(QStringLiteral("Úplné jméno:"), kIdUplneJmeno, false);
    edit(QStringLiteral("Telefon:"), kIdTelefon, false);
    auto* jazyk = new QComboBox(this);
    SetDlgCtrlID(jazyk, kIdJazyk);
    formular->addRow(QStringLiteral("Jazyk:"), jazyk);
    m_pFunkce = new QLabel(this);
    formular->addRow(QStringLiteral("Funkce:"), m_pFunkce);
    sloupec->addLayout(formular);

    auto* prava = new QGroupBox(QStringLiteral("Práva uživatele"), this);
    auto* pravaSloupec = new QVBoxLayout(prava);
    // The index is the only link between a box and its right: box i has the id kIdPravo + i and
    // stands for kPrava[i]. A new order of the table moves the ids too, and kPravoUtvary must
    // still point at the unit bit.
    for (size_t i = 0; i < std::size(CBoKUzivatelWiz::kPrava); ++i) {
        const CBoKUzivatelWiz::Pravo& pravo = CBoKUzivatelWiz::kPrava[i];
        // An entry without a textId shows the text from the table itself; one with an id asks the
        // string table for it.
        QString text = QString::fromUtf16(pravo.text);
        if (pravo.textId)
            LoadStringJazyk(text, pravo.textId, 1);
        auto* volba = new QCheckBox(text, prava);
        SetDlgCtrlID(volba, kIdPravo + int(i));
        pravaSloupec->addWidget(volba);
        // Qt emits toggled for a change made by code as well as by a click, so the role line also
        // follows when the form fills the boxes.
        connect(volba, &QCheckBox::toggled, this, [this] { UkazatFunkci(); });
    }
    m_pUtvary = new QLabel(prava);
    // The note changes with every tick: it has the room of its longest wording from the start,
    // so that none is cut and the form does not jump.
    int sirka = 0;
    // Each value is a whole rights byte, and the widest of the six resulting notes sets the width.
    // If UtvaryText gains a longer wording for another combination, that combination has to be
    // added here.
    for (const quint8 role :
         {quint8(0x04), quint8(0x02), quint8(0x41), quint8(0x48), quint8(0x60), quint8(0x50)})
        sirka = std::max(
            sirka, m_pUtvary->fontMetrics().horizontalAdvance(CBoKUzivatelWiz::UtvaryText(role)));
    // The margin counts on both sides, plus two spare pixels: a widest text of 300 with a margin
    // of 1 gives 304.
    m_pUtvary->setMinimumWidth(sirka + 2 * m_pUtvary->margin() + 2);
    SetDlgCtrlID(m_pUtvary, kIdUtvary);
    pravaSloupec->addWidget(m_pUtvary);
    sloupec->addWidget(prava);

    auto* hesla = new QFormLayout;
    const auto hesloEdit = [&](const QString& popis, int id) {
        auto* pole = new QLineEdit(this);
        pole->setEchoMode(QLineEdit::Password);
        SetDlgCtrlID(pole, id);
        hesla->addRow(popis, pole);
    };
    hesloEdit(QStringLiteral("Heslo:"), kIdHeslo);
    hesloEdit(QStringLiteral("Ověření hesla:"), kIdOvereni);
    sloupec->addLayout(hesla);

    sloupec->addLayout(RadekOkStorno(this));
}

// The type of the third argument alone separates this constructor from the next one. A qint32 is a
// user id and a quint8 is a rights byte. Combining quint8 values with | yields an int, which would
// select this constructor and load a user, so rights must be cast back to quint8.
CUiKUzivatelDlg::CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                                 qint32 uzivatel, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKUzivatelDlg(data, stav, kontext, parent)
{
    m_mapa.GetData().LoadUzivatel(uzivatel);
}

CUiKUzivatelDlg::CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                                 quint8 prava, const CBoFormKontext& kontext, QWidget* parent)
    : CUiKUzivatelDlg(data, stav, kontext, parent)
{
    m_mapa.GetData().SetNovy(prava);
}

void CUiKUzivatelDlg::RegisterControls()
{
    CUiXKontrolaDlg::RegisterControls();
    CBoKUzivatelWiz& data = m_mapa.GetData();
    m_mapa.AddRule(kIdJmeno, 1, &data.m_jmeno, nullptr, true, 0, 0, CBoKUzivatelWiz::kMaxJmeno);
    m_mapa.AddRule(kIdUplneJmeno, 1, &data.m_uplneJmeno, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdTelefon, 1, &data.m_telefon, nullptr, false, 0, 0, 255);
    m_mapa.AddRule(kIdJazyk, 55, &data.m_jazyk);
    // m_bity must have at least as many entries as kPrava, since each box is bound to the flag of
    // the same index.
    for (size_t i = 0; i < std::size(CBoKUzivatelWiz::kPrava); ++i)
        m_mapa.AddRule(kIdPravo + int(i), 87, &data.m_bity[i]);
    m_mapa.AddRule(kIdHeslo, 1, &data.m_heslo);
    m_mapa.AddRule(kIdOvereni, 1, &data.m_overeni);
    // Links message 15440 to the confirmation field.
    m_mapa.SetMessageControl(15440, kIdOvereni);
    // Runs after the rules are added, because it changes the rule of the unit box.
    UkazatFunkci();
}

// Reads the boxes rather than m_bity, so the texts follow a tick without waiting for the form to
// be written to the data.
void CUiKUzivatelDlg::UkazatFunkci()
{
    quint8 prava = 0;
    for (size_t i = 0; i < std::size(CBoKUzivatelWiz::kPrava); ++i) {
        auto* volba = qobject_cast<QCheckBox*>(GetDlgItem(this, kIdPravo + int(i)));
        // The bits are joined with OR, so ticked boxes with the bits 0x01 and 0x40 give 0x41. A
        // greyed box that is still ticked counts as well, because only its check state is asked.
        if (volba && volba->isChecked())
            prava |= CBoKUzivatelWiz::kPrava[i].bit;
    }
    m_pFunkce->setText(CBoKUzivatelWiz::FunkceText(prava));
    // The unit bit's box says what the bit does for the role ticked, and is greyed where it
    // does nothing; the rule keeps the state when the form writes its controls again.
    const bool volba = CBoKUzivatelWiz::IsUtvaryVolba(prava);
    m_mapa.SetDisabled(kIdPravo + kPravoUtvary, !volba);
    // The state is changed through masks, so flags outside the mask survive. The control may not
    // be found, hence the test.
    if (CAoKontrolaPrvek* prvek = GetOkno()->FindPrvek(kIdPravo + kPravoUtvary))
        prvek->m_nStav =
            volba ? prvek->m_nStav & ~int(kStavLocked) : prvek->m_nStav | int(kStavDisabled);
    // Only the text and the enabled state are touched, never the tick. No toggled signal follows
    // from that, so the method does not call itself again.
    if (auto* utvary = qobject_cast<QCheckBox*>(GetDlgItem(this, kIdPravo + kPravoUtvary))) {
        utvary->setText(CBoKUzivatelWiz::UtvaryVolbaText(prava));
        utvary->setEnabled(volba);
    }
    m_pUtvary->setText(CBoKUzivatelWiz::UtvaryText(prava));
}
