/*
 * Lets the clerk change the health insurer of the employee open in the payroll engine, working on
 * one change record, m_zmena. The constructor loads the record from the open month and shows it;
 * from then on edits are copied back by precist(), which also runs before each check and before
 * saving. The insurer is the exception, as it is set straight from the selection dialog. Each edit
 * refreshes either the date of validity or the OK button, and accept() writes the record to the
 * engine and closes the dialog only if that succeeds.
 */
#include "views/CUiZpojZmenaDlg.h"

#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Text ids of the combo box items.
constexpr int kZpojObcan = 6521;
constexpr int kZpojCizinec = 6522;
constexpr int kZpojTentoMesic = 6910;
constexpr int kZpojDalsiMesic = 6911;
// The kind of organisation that the selection dialog is opened with.
constexpr quint8 kZpojDruhPojistovny = 2;

// Makes a field that only displays: it cannot be edited and the Tab key passes it by. Callers
// mostly drop the pointer, since the id is enough to find the field again.
QLineEdit* zpojPole(QWidget* okno, int id)
{
    auto* pole = new QLineEdit(okno);
    pole->setReadOnly(true);
    pole->setFocusPolicy(Qt::NoFocus);
    SetDlgCtrlID(pole, id);
    return pole;
}

void zpojNastavit(QWidget* okno, int id, const QString& text)
{
    // An id that is missing or belongs to another kind of control is passed over silently.
    if (auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id)))
        pole->setText(text);
}

QString zpojDatum(const COleDateTime& datum)
{
    // Only a valid date is taken apart into year, month and day; with any other status the field
    // stays blank.
    if (datum.GetStatus() != COleDateTime::valid)
        return QString();
    return QLocale().toString(QDate(datum.GetYear(), datum.GetMonth(), datum.GetDay()),
                              QLocale::ShortFormat);
}

} // namespace

// The two helpers are bound to m_adresa and m_organizace, so these members have to exist before
// them and live as long as they do.
CUiZpojZmenaDlg::CUiZpojZmenaDlg(QWidget* parent, CUiOrganVyberDlg::ObrazekZdroje obrazky)
    : QDialog(parent), m_obrazky(std::move(obrazky)),
      m_adresaWiz(m_adresa, nullptr, ParametryFirmy()),
      m_organizaceWiz(m_organizace, nullptr, ParametryFirmy())
{
    setWindowTitle(QStringLiteral("Změna zdravotní pojišťovny"));
    // The controls must exist before anything below fills or connects them.
    vytvorit();
    if (CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav()) {
        CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
        // With no payroll state, no open employee or no month record, the change keeps its default
        // values and the dialog still opens.
        if (const CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr)
            m_zmena.Nacist(*mesic);
    }
    // 0 means that no insurer is set; its fields then stay blank.
    if (m_zmena.m_pojistovna != 0)
        zobrazitPojistovnu(m_zmena.m_pojistovna);
    // The values are set before the signals are connected. Otherwise this setText would run
    // precist() while the combo boxes still stand at their first item, and a loaded kDruhCizinec
    // would be overwritten by kDruhObcan before the next line shows it.
    m_pCislo->setText(m_zmena.m_cislo);
    m_pDruh->setCurrentIndex(m_zmena.m_druh == CBoZpojZmena::kDruhCizinec ? 1 : 0);
    // Index 0 stands for kOdTohoMesice; any other value shows the second item, the following
    // month.
    m_pZacatek->setCurrentIndex(m_zmena.m_zacatek == CBoZpojZmena::kOdTohoMesice ? 0 : 1);
    connect(m_pCislo, &QLineEdit::textChanged, this, [this] { obnovitPotvrzeni(); });
    connect(m_pDruh, &QComboBox::currentIndexChanged, this, [this] { obnovitPotvrzeni(); });
    connect(m_pZacatek, &QComboBox::currentIndexChanged, this, [this] { obnovitDatum(); });
    // Nothing has been signalled for the values set above, so the date and the button are brought
    // up to date by hand.
    obnovitDatum();
    obnovitPotvrzeni();
}

// Builds the controls and gives them their ids. The display fields are later filled through those
// ids, the editable ones through the member pointers.
void CUiZpojZmenaDlg::vytvorit()
{
    auto* sloupec = new QVBoxLayout(this);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Zadává se ZMĚNA ZDRAVOTNÍ POJIŠŤOVNY u které je pracovník PŘIHLÁŠEN a je "
                       "příslušen ODVODEM pojistného na všeobecné zdravotní pojištění. Číslo a "
                       "druh pojištěnce se používá ve VÝKAZECH o evidenci pojištěnců u "
                       "zdravotních pojišťoven."),
        this);
    vysvetleni->setWordWrap(true);
    SetDlgCtrlID(vysvetleni, 4001);
    sloupec->addWidget(vysvetleni);

    auto* pojistovna = new QGridLayout;
    auto* vybrat = new QPushButton(QStringLiteral("Pojišťovna..."), this);
    SetDlgCtrlID(vybrat, kIdPojistovna);
    connect(vybrat, &QPushButton::clicked, this, [this] { OnPojistovna(); });
    pojistovna->addWidget(vybrat, 0, 0);
    pojistovna->addWidget(zpojPole(this, kIdNazev), 0, 1, 1, 3);
    pojistovna->addWidget(new QLabel(QStringLiteral("Kód/Zkratka:"), this), 1, 0);
    pojistovna->addWidget(zpojPole(this, kIdKod), 1, 1);
    pojistovna->addWidget(zpojPole(this, kIdZkratka), 1, 2);
    pojistovna->addWidget(new QLabel(QStringLiteral("Místo:"), this), 2, 0);
    pojistovna->addWidget(zpojPole(this, kIdMisto), 2, 1, 1, 3);
    sloupec->addLayout(pojistovna);

    auto* adresa = new QGroupBox(QStringLiteral("Adresa"), this);
    auto* adresaMrizka = new QGridLayout(adresa);
    adresaMrizka->addWidget(new QLabel(QStringLiteral("Obec, část:"), adresa), 0, 0);
    adresaMrizka->addWidget(zpojPole(this, kIdUlice), 0, 1);
    adresaMrizka->addWidget(new QLabel(QStringLiteral("PSČ, Pošta:"), adresa), 1, 0);
    adresaMrizka->addWidget(zpojPole(this, kIdObec), 1, 1);
    sloupec->addWidget(adresa);
    auto* banka = new QGroupBox(QStringLiteral("Bankovní spojení"), this);
    auto* bankaMrizka = new QGridLayout(banka);
    bankaMrizka->addWidget(new QLabel(QStringLiteral("Symboly:"), banka), 0, 0);
    bankaMrizka->addWidget(zpojPole(this, kIdSymboly), 0, 1);
    bankaMrizka->addWidget(new QLabel(QStringLiteral("Účet, Banka:"), banka), 1, 0);
    bankaMrizka->addWidget(zpojPole(this, kIdUcet), 1, 1);
    sloupec->addWidget(banka);

    auto* pojistenec = new QGridLayout;
    pojistenec->addWidget(new QLabel(QStringLiteral("Číslo pojištěnce:"), this), 0, 0);
    m_pCislo = new QLineEdit(this);
    SetDlgCtrlID(m_pCislo, kIdCislo);
    pojistenec->addWidget(m_pCislo, 0, 1);
    pojistenec->addWidget(new QLabel(QStringLiteral("Druh pojištěnce:"), this), 1, 0);
    m_pDruh = new QComboBox(this);
    SetDlgCtrlID(m_pDruh, kIdDruh);
    // The order of the items carries meaning: the constructor and precist() translate index 0 to
    // kDruhObcan and 1 to kDruhCizinec, so a new or moved item needs a change in both.
    AddComboItemId(m_pDruh, kZpojObcan, 0);
    AddComboItemId(m_pDruh, kZpojCizinec, 1);
    pojistenec->addWidget(m_pDruh, 1, 1);
    pojistenec->addWidget(
        new QLabel(QStringLiteral("ZMĚNU lze provést od začátku POČÍTANÉHO nebo NÁSLEDUJÍCÍHO "
                                  "měsíce."),
                   this),
        2, 0, 1, 2);
    pojistenec->addWidget(new QLabel(QStringLiteral("Změna od:"), this), 3, 0);
    m_pZacatek = new QComboBox(this);
    SetDlgCtrlID(m_pZacatek, kIdZacatek);
    // Here too the index is the value: 0 is kOdTohoMesice and 1 is kOdDalsihoMesice.
    AddComboItemId(m_pZacatek, kZpojTentoMesic, 0);
    AddComboItemId(m_pZacatek, kZpojDalsiMesic, 1);
    pojistenec->addWidget(m_pZacatek, 3, 1);
    pojistenec->addWidget(new QLabel(QStringLiteral("Platí od:"), this), 4, 0);
    // The date is worked out by obnovitDatum() from the chosen start and is never typed in.
    m_pDatum = zpojPole(this, kIdDatum);
    pojistenec->addWidget(m_pDatum, 4, 1);
    sloupec->addLayout(pojistenec);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    m_pOk = new QPushButton(QStringLiteral("OK"), this);
    m_pOk->setDefault(true);
    SetDlgCtrlID(m_pOk, kIdOk);
    // Ends in the accept() of this class, which may refuse and leave the dialog open.
    connect(m_pOk, &QPushButton::clicked, this, [this] { accept(); });
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(storno, kIdStorno);
    connect(storno, &QPushButton::clicked, this, [this] { reject(); });
    tlacitka->addWidget(m_pOk);
    tlacitka->addWidget(storno);
    sloupec->addLayout(tlacitka);
}

// Shows the insurer with this organisation number. Both loads come first, as the Format calls and
// the m_organizace fields give what was loaded last.
void CUiZpojZmenaDlg::zobrazitPojistovnu(qint32 org)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    zpojNastavit(this, kIdUlice, m_adresaWiz.FormatUlice());
    zpojNastavit(this, kIdObec, m_adresaWiz.FormatObec());
    zpojNastavit(this, kIdUcet, m_adresaWiz.FormatUcet());
    zpojNastavit(this, kIdSymboly, m_adresaWiz.FormatSymboly());
    zpojNastavit(this, kIdNazev, m_organizace.nazev);
    zpojNastavit(this, kIdKod, m_organizace.ico_kod);
    zpojNastavit(this, kIdZkratka, m_organizace.zkratka);
    zpojNastavit(this, kIdMisto, m_organizace.misto);
}

void CUiZpojZmenaDlg::OnPojistovna()
{
    CUiOrganVyberDlg vyber(kZpojDruhPojistovny, 0, this, m_obrazky);
    // After a cancel, or a selection without an organisation, the insurer chosen before stays in
    // the record and on the screen.
    if (vyber.exec() == CUiOrganVyberDlg::kVybrano && vyber.GetOrganizace() != 0) {
        m_zmena.m_pojistovna = vyber.GetOrganizace();
        zobrazitPojistovnu(m_zmena.m_pojistovna);
    }
    // No edit signal comes from choosing an insurer, so the OK button is checked here directly.
    obnovitPotvrzeni();
}

// Copies the editable controls into the change record, with spaces around the number cut off.
// m_pojistovna is left alone, as no control holds it in an editable form.
void CUiZpojZmenaDlg::precist()
{
    m_zmena.m_cislo = m_pCislo->text().trimmed();
    m_zmena.m_druh =
        m_pDruh->currentIndex() == 1 ? CBoZpojZmena::kDruhCizinec : CBoZpojZmena::kDruhObcan;
    m_zmena.m_zacatek = m_pZacatek->currentIndex() == 0 ? CBoZpojZmena::kOdTohoMesice
                                                        : CBoZpojZmena::kOdDalsihoMesice;
}

void CUiZpojZmenaDlg::obnovitDatum()
{
    precist();
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    // Without a payroll state there are no relations to derive a date from, and the field keeps
    // its text.
    if (!stav)
        return;
    // First the start choice and the period in use give the month of the change, then that month
    // and the employee's relations give the exact day shown.
    const CAoObdobi mesic = m_zmena.GetMesicZmeny(CBoCasovyStav::GetObdobi());
    m_pDatum->setText(
        zpojDatum(CBoZpojZmena::GetDatumZmeny(stav->GetMzdyStrojRef().m_pomery, mesic)));
}

void CUiZpojZmenaDlg::obnovitPotvrzeni()
{
    precist();
    // The record itself decides whether it is complete enough; accept() asks the same question, so
    // the button and the saving agree.
    m_pOk->setEnabled(m_zmena.IsPotvrzeniMozne());
}

void CUiZpojZmenaDlg::accept()
{
    precist();
    CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    // Asked again because accept() can be called without the button. The dialog then simply stays
    // open, with no message.
    if (!m_zmena.IsPotvrzeniMozne() || !stav)
        return;
    CBoMzdyStroj& stroj = stav->GetMzdyStrojRef();
    // The engine is asked first, so Ulozit() never runs without an open employee. Either failure
    // gives the same message and keeps the dialog open with the entries in place.
    if (!stroj.IsOtevren() || !m_zmena.Ulozit(stroj)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Změnu zdravotní pojišťovny nelze v tomto měsíci "
                                            "zaznamenat."));
        return;
    }
    // The base class closes the dialog with the accepted result, so a caller sees that result only
    // after the change was stored.
    QDialog::accept();
}
