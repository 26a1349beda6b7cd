/*
 * Builds a form of employee filter conditions and moves its values to and from the Hodnoty of
 * CBoPracPredvyber. The constructor only creates the controls and fills the combo lists; the
 * values appear with Nacist and are stored by Ulozit, both through exchange, which runs one list
 * of transfers in either direction and finds the controls by id. During typing the birth number is
 * put into its mask. Once a date has been edited, a date field losing focus has the form stored
 * and shown again, which puts the dates into their standard form.
 */
#include "views/CUiPracFiltruj.h"

#include "common/CItemSink.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CAoStavKonfig.h"
#include "platform/StringTable.h"
#include "ui/CComboBoxItems.h"
#include "ui/CDataExchange.h"
#include "ui/ComboItems.h"
#include "ui/DDXCisla.h"
#include "ui/DDXVyber.h"
#include "ui/DlgItem.h"
#include "ui/IdentCislaDDX.h"
#include "views/CBoPracPredvyber.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFiltrujNezadano = 6392;
// In pairs from and to: start of employment, its end, and the period in employment. The
// constructor lays the fields out by these positions, so the order matters.
constexpr int kFiltrujDatumy[] = {CUiPracFiltruj::kIdZacatek1, CUiPracFiltruj::kIdZacatek2,
                                  CUiPracFiltruj::kIdKonec1,   CUiPracFiltruj::kIdKonec2,
                                  CUiPracFiltruj::kIdPomer1,   CUiPracFiltruj::kIdPomer2};

// The id set here is what the exchange later finds the control by.
template <class T> T* filtrujPrvek(QWidget* rodic, int id)
{
    auto* prvek = new T(rodic);
    SetDlgCtrlID(prvek, id);
    return prvek;
}

QComboBox* filtrujCombo(QWidget* rodic, int id)
{
    auto* combo = filtrujPrvek<QComboBox>(rodic, id);
    combo->setMinimumContentsLength(24);
    return combo;
}

QWidget* filtrujRozsah(QWidget* rodic, QLineEdit* od, QLineEdit* doDatum)
{
    auto* rozsah = new QWidget(rodic);
    auto* layout = new QHBoxLayout(rozsah);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the fields to this layout makes the range widget their parent; their signals and
    // event filter stay in force.
    layout->addWidget(od);
    layout->addWidget(new QLabel(QStringLiteral("-"), rozsah));
    layout->addWidget(doDatum);
    return rozsah;
}

void filtrujText(CDataExchange* pDX, int id, QString& hodnota)
{
    // m_bSaveAndValidate gives the direction: true reads the control into the value, false writes
    // the value into the control.
    auto* pole = qobject_cast<QLineEdit*>(pDX->PrepareEditCtrl(id));
    if (pDX->m_bSaveAndValidate)
        hodnota = pole->text();
    else
        pole->setText(hodnota);
}

void filtrujCheck(CDataExchange* pDX, int id, qint32& hodnota)
{
    auto* box = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate)
        hodnota = box->isChecked() ? 1 : 0;
    else
        box->setChecked(hodnota != 0);
}

// A radio group of consecutive choices 0, 1, 2 by control id.
void filtrujRadio(CDataExchange* pDX, std::initializer_list<int> ids, qint32& hodnota)
{
    int i = 0;
    // The position in the list is the stored value: with three ids, 2 checks the third button.
    // When none is checked on saving, the value stays as it was.
    for (const int id : ids) {
        auto* tlacitko = qobject_cast<QRadioButton*>(pDX->PrepareCtrl(id));
        if (pDX->m_bSaveAndValidate) {
            if (tlacitko->isChecked())
                hodnota = i;
        } else {
            tlacitko->setChecked(hodnota == i);
        }
        ++i;
    }
}

} // namespace

CUiPracFiltruj::CUiPracFiltruj(CBoPracPredvyber& model, bool po2008, const CBoFormKontext& kontext,
                               QWidget* parent)
    : QWidget(parent), CUiKontextOkna(kontext), m_model(model)
{
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Příjmení pracovníka"),
                     filtrujPrvek<QLineEdit>(this, kIdJmeno));
    m_pRCislo = filtrujPrvek<QLineEdit>(this, kIdRCislo);
    m_pRCislo->setMaxLength(11);
    // textEdited reports the user's typing only, so filling the field from the model does not
    // start the mask.
    connect(m_pRCislo, &QLineEdit::textEdited, this, &CUiPracFiltruj::onRodneCisloEdited);
    formular->addRow(QStringLiteral("Rodné číslo:"), m_pRCislo);

    QComboBox* utvar = filtrujCombo(this, kIdUtvar);
    QComboBox* druh = filtrujCombo(this, kIdDruh);
    QComboBox* zdroj = filtrujCombo(this, kIdZdroj);
    QComboBox* stredisko = filtrujCombo(this, kIdStredisko);
    QComboBox* cinnost = filtrujCombo(this, kIdCinnost);
    QComboBox* zakazka = filtrujCombo(this, kIdZakazka);
    for (QComboBox* combo : {utvar, zdroj, stredisko, cinnost, zakazka})
        AddComboItemIdLong(combo, kFiltrujNezadano, 0);
    // The neutral entry here carries -1, not 0 as in the other combos, so a druh of -1 means that
    // no kind was chosen.
    AddComboItemIdLong(druh, kFiltrujNezadano, -1);
    for (const auto& [textId, kod] : CBoPracPredvyber::GetDruhy(po2008))
        AddComboItemIdLong(druh, textId, kod);
    CComboBoxItems utvary(utvar);
    CComboBoxItems zdroje(zdroj);
    CComboBoxItems strediska(stredisko);
    CComboBoxItems cinnosti(cinnost);
    CComboBoxItems zakazky(zakazka);
    // The lists are matched by position and all have the same type, so swapping two would compile
    // and fill the wrong combos.
    m_model.NaplnitStrukturu(Kontext(), {utvary, zdroje, strediska, cinnosti, zakazky});
    formular->addRow(QStringLiteral("Útvar:"), utvar);
    formular->addRow(QStringLiteral("Druh činnosti (OSSZ):"), druh);
    formular->addRow(QStringLiteral("Zdroj:"), zdroj);
    formular->addRow(QStringLiteral("Středisko:"), stredisko);
    formular->addRow(QStringLiteral("Činnost:"), cinnost);
    formular->addRow(QStringLiteral("Zakázka:"), zakazka);

    auto* ukonceno = filtrujPrvek<QCheckBox>(this, kIdUkonceno);
    ukonceno->setText(QStringLiteral("Neaktivní pracovní poměry"));
    formular->addRow(ukonceno);

    auto* presuny = new QGroupBox(QStringLiteral("Přesuny pracovníků"), this);
    auto* presunyLayout = new QHBoxLayout(presuny);
    const std::pair<int, const char*> presunyTexty[] = {
        {kIdVsichni, "Všichni"}, {kIdVlastni, "Vlastní"}, {kIdPrechazejici, "Přecházející"}};
    for (const auto& [id, text] : presunyTexty) {
        // The group box is the parent, so these three buttons exclude one another by themselves.
        // With one parent shared with the "a současně" and "nebo" pair, all five would form a
        // single choice.
        auto* tlacitko = filtrujPrvek<QRadioButton>(presuny, id);
        tlacitko->setText(QString::fromUtf8(text));
        presunyLayout->addWidget(tlacitko);
    }
    formular->addRow(presuny);

    QLineEdit* datumy[6];
    for (int i = 0; i < 6; ++i) {
        datumy[i] = filtrujPrvek<QLineEdit>(this, kFiltrujDatumy[i]);
        // The filter lets eventFilter see when a date field loses focus.
        datumy[i]->installEventFilter(this);
        // The id is captured by value, since i moves on. Dates written by exchange(false) do not
        // emit textEdited and so do not count as edited.
        connect(datumy[i], &QLineEdit::textEdited, this,
                [this, id = kFiltrujDatumy[i]] { m_nZmenenyDatum = id; });
    }
    formular->addRow(QStringLiteral("Nástup:"), filtrujRozsah(this, datumy[0], datumy[1]));
    // A parent of its own keeps this pair independent of the transfer buttons above.
    auto* spojka = new QWidget(this);
    auto* spojkaLayout = new QHBoxLayout(spojka);
    spojkaLayout->setContentsMargins(0, 0, 0, 0);
    auto* aSoucasne = filtrujPrvek<QRadioButton>(spojka, kIdASoucasne);
    aSoucasne->setText(QStringLiteral("a současně"));
    auto* nebo = filtrujPrvek<QRadioButton>(spojka, kIdNebo);
    nebo->setText(QStringLiteral("nebo"));
    spojkaLayout->addWidget(aSoucasne);
    spojkaLayout->addWidget(nebo);
    formular->addRow(QString(), spojka);
    formular->addRow(QStringLiteral("Ukončení:"), filtrujRozsah(this, datumy[2], datumy[3]));
    formular->addRow(QStringLiteral("V poměru:"), filtrujRozsah(this, datumy[4], datumy[5]));
    formular->addRow(QStringLiteral("Osobní čísla :"), filtrujPrvek<QLineEdit>(this, kIdOsCisla));
    formular->addRow(QStringLiteral("PK-id čísla :"), filtrujPrvek<QLineEdit>(this, kIdPkCisla));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addStretch();
}

bool CUiPracFiltruj::exchange(bool ulozit)
{
    // A reference: on saving, the fields go straight into the model as they are transferred,
    // without waiting for the result of the whole exchange.
    CBoPracPredvyber::Hodnoty& h = m_model.GetHodnoty();
    // The configuration is asked for only when there is a time state; otherwise the dates are
    // exchanged with a null param.
    const CAoParamDDX* param =
        Kontext().GetCasovyStav() ? &Kontext().GetKonfig().GetParamDDX() : nullptr;
    // The two number lists go through local texts, unlike the other fields, so that a failed
    // exchange leaves the model's lists untouched.
    QString osCisla = m_model.GetOsCislaZobrazena();
    QString pkCisla = m_model.GetPkCislaZobrazena();
    const bool ok = UpdateData(this, ulozit, [&](CDataExchange* pDX) {
        filtrujText(pDX, kIdJmeno, h.jmeno);
        DDX_RodneCislo(pDX, kIdRCislo, h.rCislo);
        DDX_ComboItemData(pDX, kIdUtvar, h.utvar);
        DDX_ComboItemData(pDX, kIdDruh, h.druh);
        DDX_ComboItemData(pDX, kIdZdroj, h.zdroj);
        DDX_ComboItemData(pDX, kIdStredisko, h.stredisko);
        DDX_ComboItemData(pDX, kIdCinnost, h.cinnost);
        DDX_ComboItemData(pDX, kIdZakazka, h.zakazka);
        filtrujCheck(pDX, kIdUkonceno, h.prUkonceno);
        // The order of the ids sets the stored value: 0 all, 1 own, 2 transferring. In the same
        // way prZKAndOr below is 0 for "a současně" and 1 for "nebo".
        filtrujRadio(pDX, {kIdVsichni, kIdVlastni, kIdPrechazejici}, h.presVlastni);
        DDX_Datum(pDX, kIdZacatek1, h.prZacat1, param);
        DDX_Datum(pDX, kIdZacatek2, h.prZacat2, param);
        filtrujRadio(pDX, {kIdASoucasne, kIdNebo}, h.prZKAndOr);
        DDX_Datum(pDX, kIdKonec1, h.prKonec1, param);
        DDX_Datum(pDX, kIdKonec2, h.prKonec2, param);
        DDX_Datum(pDX, kIdPomer1, h.prZamPOd, param);
        DDX_Datum(pDX, kIdPomer2, h.prZamPDo, param);
        filtrujText(pDX, kIdOsCisla, osCisla);
        filtrujText(pDX, kIdPkCisla, pkCisla);
    });
    // The lists are taken over only when saving and only if every field was accepted.
    if (ok && ulozit)
        m_model.PrevzitSeznamy(osCisla, pkCisla);
    return ok;
}

void CUiPracFiltruj::Nacist()
{
    // Comes before the exchange, which reads the texts of the two number lists from the model.
    m_model.ZobrazitSeznamy();
    exchange(false);
}

bool CUiPracFiltruj::Ulozit()
{
    // False means that the exchange refused a value.
    return exchange(true);
}

QString CUiPracFiltruj::FormatRodneCislo(const QString& text, int& kurzor)
{
    // The form framework's mask editor with the birth-number field type's mask.
    return ApplyInputMask(text, GetInputMask(kTypRodneCislo), &kurzor);
}

void CUiPracFiltruj::onRodneCisloEdited(const QString& text)
{
    // Read before setText, which moves the cursor to the end; without restoring it, correcting a
    // digit in the middle would throw the user to the end of the field.
    int kurzor = m_pRCislo->cursorPosition();
    const QString novy = FormatRodneCislo(text, kurzor);
    // Text already in the mask is left alone, which also spares the field's undo history, as
    // setText clears it.
    if (novy == text)
        return;
    // setText does not emit textEdited: the change does not come back here.
    m_pRCislo->setText(novy);
    m_pRCislo->setCursorPosition(kurzor);
}

bool CUiPracFiltruj::eventFilter(QObject* objekt, QEvent* udalost)
{
    // m_bNormalizace allows one pending round at a time, so moving quickly through several date
    // fields does not queue more.
    if (udalost->type() == QEvent::FocusOut && m_nZmenenyDatum != 0 && !m_bNormalizace) {
        m_bNormalizace = true;
        // Deferred to the event loop, so that the focus change is complete before the exchange
        // works with the controls. The timer is bound to this object and does not fire once it is
        // destroyed.
        QTimer::singleShot(0, this, &CUiPracFiltruj::normalizovatDatumy);
    }
    // The event is only watched and still reaches the field.
    return QWidget::eventFilter(objekt, udalost);
}

// Stores the whole form, not just the dates, so the model can change before Ulozit is called.
void CUiPracFiltruj::normalizovatDatumy()
{
    // A refused date is said by the exchange; the stored values are then shown again.
    exchange(true);
    exchange(false);
    // Cleared last: a focus loss caused by the exchange itself, for example by its message, must
    // not schedule another round.
    m_bNormalizace = false;
}
