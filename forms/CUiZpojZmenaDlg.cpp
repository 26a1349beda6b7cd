/*
 * Lets the user enter a change of health insurer: from which month, which insurer, and the insured
 * person's number and kind. The constructor builds the window, takes over a change already stored
 * in m_stroj and only then connects the signals. Choosing an insurer goes through m_vyber to
 * NacistPojistovnu, which fills the display fields. UpdateDatum and UpdateOk keep the shown date
 * and the OK button in step with the input. Nothing is written to m_stroj before accept, so
 * leaving by Storno keeps the stored change as it was.
 */
#include "forms/CUiZpojZmenaDlg.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CBoKZdravpoj1Wiz.h"
#include "forms/CUiOrganVyberDlg.h"
#include "forms/MrizkaPoli.h"
#include "forms/ParametryFirmy.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint8 kZpojDruhPojistovna = 2;

// Builds a field that only displays: it is read-only and takes no focus, so the Tab key passes it
// by. Its text is set from code, for most of these fields by control id through zpojText.
QLineEdit* zpojPopis(QWidget* okno, QGridLayout* mrizka, int radek, int sloupec,
                     const QString& popis, int id, int sirka = 1)
{
    QLineEdit* edit = PridatEdit(okno, mrizka, radek, sloupec, popis, id, 0, sirka);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

void zpojText(QWidget* okno, int id, const QString& text)
{
    // An id that is not found, or belongs to something other than an edit, is passed over
    // silently.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(okno, id)))
        edit->setText(text);
}

} // namespace

CUiZpojZmenaDlg::CUiZpojZmenaDlg(CBoMzdyStroj* stroj, const CBoFormKontext& kontext,
                                 QWidget* parent)
    : QDialog(parent), m_stroj(stroj), m_kontext(kontext),
      m_adresaWiz(m_adresa, nullptr, CAoParamKontextDDX(ParametryFirmy(kontext), kontext)),
      m_organizaceWiz(m_organizace, nullptr, CAoParamKontextDDX(ParametryFirmy(kontext), kontext))
{
    m_adresaWiz.SetControlIds(0, 0, 0);
    setWindowTitle(QStringLiteral("Změna zdravotní pojišťovny"));
    auto* hlavni = new QVBoxLayout(this);
    auto* nadpis = new QLabel(
        QStringLiteral("Zadává se ZMĚNA ZDRAVOTNÍ POJIŠŤOVNY u které je pracovník PŘIHLÁŠEN a "
                       "je příslušen ODVODEM pojistného na všeobecné zdravotní pojištění. Číslo "
                       "a druh pojištěnce se používá ve VÝKAZECH o evidenci pojištěnců u "
                       "zdravotních pojišťoven."),
        this);
    nadpis->setWordWrap(true);
    SetDlgCtrlID(nadpis, 4001);
    hlavni->addWidget(nadpis);
    hlavni->addWidget(new QLabel(
        QStringLiteral("ZMĚNU lze provést od začátku POČÍTANÉHO nebo NÁSLEDUJÍCÍHO měsíce."),
        this));

    auto* zmena = new QGridLayout;
    m_odkdy = new QComboBox;
    PridatPole(this, zmena, 0, 0, QStringLiteral("Změnit od:"), m_odkdy, kIdOdkdy);
    m_datum = zpojPopis(this, zmena, 0, 2, QString(), kIdDatum);
    m_cislo =
        PridatEdit(this, zmena, 1, 0, QStringLiteral("Číslo pojištěnce:"), kIdCislo, kMaxCislo);
    m_druh = new QComboBox;
    PridatPole(this, zmena, 1, 2, QStringLiteral("Druh pojištěnce:"), m_druh, kIdDruh);
    hlavni->addLayout(zmena);

    auto* pojistovna = new QGridLayout;
    zpojPopis(this, pojistovna, 0, 0, QStringLiteral("Kód/Zkratka:"), kIdKod);
    zpojPopis(this, pojistovna, 0, 2, QString(), kIdZkratka);
    auto* vyber = new QPushButton(QStringLiteral("Pojišťovna..."), this);
    PridatPole(this, pojistovna, 0, 3, QString(), vyber, kIdPojistovna);
    zpojPopis(this, pojistovna, 1, 0, QString(), kIdNazev, 4);
    zpojPopis(this, pojistovna, 2, 0, QStringLiteral("Místo:"), kIdMisto, 4);
    hlavni->addLayout(pojistovna);

    auto* adresa = new QGroupBox(QStringLiteral("Adresa"), this);
    auto* a = new QGridLayout(adresa);
    zpojPopis(adresa, a, 0, 0, QStringLiteral("Obec, část:"), kIdUlice);
    zpojPopis(adresa, a, 1, 0, QStringLiteral("PSČ, Pošta:"), kIdObec);
    hlavni->addWidget(adresa);
    auto* banka = new QGroupBox(QStringLiteral("Bankovní spojení"), this);
    auto* b = new QGridLayout(banka);
    zpojPopis(banka, b, 0, 0, QStringLiteral("Symboly:"), kIdSymboly);
    zpojPopis(banka, b, 1, 0, QStringLiteral("Účet, Banka:"), kIdUcet);
    hlavni->addWidget(banka);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    SetDlgCtrlID(m_ok, 1);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    SetDlgCtrlID(storno, 2);
    tlacitka->addWidget(m_ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);

    // The code decides by the item data, not by the text from the string table: 1 stands for a
    // foreigner (cizinec), for whom UpdateOk demands a number.
    m_druh->addItem(platform::tr(6521), 0);
    m_druh->addItem(platform::tr(6522), 1);
    // These two constants serve as item data and also as positions for setCurrentIndex, so the
    // order of the items has to agree with their values.
    m_odkdy->addItem(platform::tr(6910), kOdTohotoMesice);
    m_odkdy->addItem(platform::tr(6911), kOdDalsihoMesice);
    m_odkdy->setCurrentIndex(kOdDalsihoMesice);

    const zdravpoj::Zmena ulozena = zdravpoj::GetZmena(m_stroj);
    // Insurer 0 means that no change is stored; the fields then stay empty and the start stays at
    // the following month.
    if (ulozena.pojistovna != 0) {
        NacistPojistovnu(ulozena.pojistovna);
        m_cislo->setText(ulozena.cislo);
        m_druh->setCurrentIndex(ulozena.cizinec ? 1 : 0);
        m_odkdy->setCurrentIndex(ulozena.tentoMesic ? kOdTohotoMesice : kOdDalsihoMesice);
    }
    // The signals are connected only below, so the values set above have not refreshed anything
    // yet; the date and the OK button need these first calls.
    UpdateDatum();
    UpdateOk();

    connect(vyber, &QPushButton::clicked, this, [this] { OnPojistovna(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { accept(); });
    connect(storno, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_odkdy, &QComboBox::currentIndexChanged, this, [this] { UpdateDatum(); });
    connect(m_druh, &QComboBox::currentIndexChanged, this, [this] { UpdateOk(); });
    connect(m_cislo, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
    // The choice is kept in a replaceable function that returns the organisation's id, or 0 when
    // the dialog ends without a choice. It is looked up at the click, so setting it after the
    // button is connected does no harm.
    m_vyber = [this] {
        CUiOrganVyberDlg dlg(kZpojDruhPojistovna, 0, m_kontext, this);
        return dlg.exec() == CUiOrganVyberDlg::kVybrano ? dlg.GetOrganizace() : 0;
    };
}

int CUiZpojZmenaDlg::GetOdkdy() const
{
    return m_odkdy->currentData().toInt();
}

QString CUiZpojZmenaDlg::GetDatumText() const
{
    return m_datum->text();
}

// Loads the address and the organisation of the same id first, since the texts below are taken
// from them. It does not touch the OK button, so both callers run UpdateOk afterwards.
void CUiZpojZmenaDlg::NacistPojistovnu(qint32 org)
{
    m_adresaWiz.LoadAdresa(org);
    m_organizaceWiz.LoadOrganizace(org);
    zpojText(this, kIdUlice, m_adresaWiz.FormatUlice());
    zpojText(this, kIdObec, m_adresaWiz.FormatObec());
    zpojText(this, kIdUcet, m_adresaWiz.FormatUcet());
    zpojText(this, kIdSymboly, m_adresaWiz.FormatSymboly());
    zpojText(this, kIdNazev, m_organizace.nazev);
    zpojText(this, kIdKod, m_organizace.ico_kod);
    zpojText(this, kIdZkratka, m_organizace.zkratka);
    zpojText(this, kIdMisto, m_organizace.misto);
}

void CUiZpojZmenaDlg::OnPojistovna()
{
    // 0, from a cancelled choice or an unset function, keeps the insurer shown so far.
    const qint32 org = m_vyber ? m_vyber() : 0;
    if (org != 0)
        NacistPojistovnu(org);
    UpdateOk();
}

void CUiZpojZmenaDlg::UpdateDatum()
{
    // Starts from the period of the form's context and moves one month on when the change is to
    // begin later.
    CAoObdobi obdobi = zdravpoj::Obdobi(m_adresaWiz.GetKontext());
    if (GetOdkdy() == kOdDalsihoMesice)
        obdobi.Next();
    COleDateTime datum = InitDatumNull();
    // The date found among m_pomery for that period has priority. Without m_stroj, or when none is
    // found, the first day of the month is shown: with the period in May and the following month
    // chosen, that is 1 June.
    if (!m_stroj || !CBoKZdravpoj1Wiz::FindDatumNastupu(m_stroj->m_pomery, datum, obdobi))
        datum = InitDatum(obdobi.rok, obdobi.mesic, 1);
    // The date is for display only; accept hands over just whether the change begins this month.
    m_datum->setText(FormatDatum(datum).trimmed());
}

void CUiZpojZmenaDlg::UpdateOk()
{
    const bool cizinec = m_druh->currentData().toInt() == 1;
    // An insurer is needed in both cases, the number only for a foreigner: with an insurer chosen
    // and the number empty, kind 0 enables OK and kind 1 disables it.
    m_ok->setEnabled(GetPojistovna() != 0 && (!cizinec || !m_cislo->text().isEmpty()));
}

void CUiZpojZmenaDlg::accept()
{
    // The button's state is the one record of whether the input is complete, so it is tested here
    // too for a call that does not come from a click. UpdateOk therefore has to run after each
    // change it depends on.
    if (!m_ok->isEnabled())
        return;
    // Without m_stroj the dialog still closes as accepted, but nothing is stored. The number is
    // cut to kMaxCislo characters, so a longer one is shortened rather than refused.
    if (m_stroj)
        m_stroj->SetZdravPojZmena(GetPojistovna(), m_cislo->text().left(kMaxCislo),
                                  m_druh->currentData().toInt() == 1, GetOdkdy() == kOdTohotoMesice,
                                  true);
    QDialog::accept();
}
