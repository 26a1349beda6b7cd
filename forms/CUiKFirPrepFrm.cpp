/*
 * Lays out one row per recalculation and runs the one whose button is pressed. The table
 * kPrepocetRadky drives both the constructor and RegisterControls, so a row added there gets its
 * labels, button and rule together. The id in the table is the control id and also the number that
 * OnPrepocet passes to the data object, which does the work and keeps the outcome that is then
 * reported.
 */
#include "forms/CUiKFirPrepFrm.h"

#include "forms/ParametryFirmy.h"
#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// One row of the page: the id of its button and its two texts, held as UTF-8 and converted when
// the labels are made.
struct PrepocetRadek
{
    int id;
    const char* nazev;
    const char* popis;
};

// The rows of the page; the spare rows have no texts.
const PrepocetRadek kPrepocetRadky[] = {
    {CBoKFirPrepWiz::kIdNemocenske, "Přepočet nemocen.dávek, po nálezu ÚS",
     "Provede přepočet nemocenských dávek u všech pracovníků, s ohledem na nález Ústavního "
     "soudu ze dne 23. dubna 2008 (166/2008 Sb.)."},
    {CBoKFirPrepWiz::kIdRezerva1, "", ""},
    {CBoKFirPrepWiz::kIdDanAktualni, "Přepočet příjmů DAŇ č.1, za aktuální rok",
     "Provede přepočet příjmů pro DAŇ u všech pracovníků, přepočítává příjmy pro DAŇ podle "
     "aktuálního nastavení."},
    {CBoKFirPrepWiz::kIdDanMinuly, "Přepočet příjmů DAŇ č.2, za minulý rok",
     "Provede přepočet příjmů pro DAŇ u všech pracovníků za loňský rok, přepočítává příjmy pro "
     "DAŇ podle aktuálního nastavení."},
    {CBoKFirPrepWiz::kIdSsp, "Přepočet příjmů SSP",
     "Provede přepočet příjmů pro SSP u všech pracovníků, přepočítává příjmy pro SSP podle "
     "aktuálního nastavení zápočtu složek."},
    {CBoKFirPrepWiz::kIdPreplatky, "Přepočet přeplatků daně",
     "Provede přepočet údajů \"Přeplatky daně\""},
    {CBoKFirPrepWiz::kIdRezerva2, "", ""},
    {CBoKFirPrepWiz::kIdRezerva3, "", ""},
    {CBoKFirPrepWiz::kIdPritomnost, "Přepočet pracovníků v přítomnosti",
     "Provede přepočet všech pracovníků v současnosti, přepočítává všechny mzdové složky, "
     "nepřítomnosti, daň a pojištění."},
    {CBoKFirPrepWiz::kIdMinulost, "Přepočet pracovníků včetně minulosti",
     "Provede přepočet všech pracovníků za celé období včetně minulosti, přepočítává všechny "
     "mzdové složky, nepřítomnosti, daň a pojištění."},
};

// Spare rows are known by their ids, not by their empty texts, so giving one a text does not bring
// it into use; its id has to leave this test as well.
bool jeRezerva(int id)
{
    return id == CBoKFirPrepWiz::kIdRezerva1 || id == CBoKFirPrepWiz::kIdRezerva2 ||
           id == CBoKFirPrepWiz::kIdRezerva3;
}

} // namespace

CUiKFirPrepFrm::CUiKFirPrepFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiXKontrolaFrm(kIdd, parent, kontext),
      m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
{
    auto* sloupec = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    int radek = 0;
    for (const PrepocetRadek& r : kPrepocetRadky) {
        const bool rezerva = jeRezerva(r.id);
        auto* nazev = new QLabel(QString::fromUtf8(r.nazev), this);
        auto* popis = new QLabel(QString::fromUtf8(r.popis), this);
        // Wrapping lets a long description take several lines, and the minimum width keeps it from
        // shrinking into a narrow, tall column.
        popis->setWordWrap(true);
        popis->setMinimumWidth(420);
        auto* tlacitko = new QPushButton(rezerva ? QString() : QStringLiteral("Přepočítat"), this);
        tlacitko->setAutoDefault(false);
        SetDlgCtrlID(tlacitko, r.id);
        nazev->setBuddy(tlacitko);
        mrizka->addWidget(nazev, radek, 0);
        mrizka->addWidget(popis, radek, 1);
        mrizka->addWidget(tlacitko, radek, 2);
        // The id is captured by value, so each button keeps the number of its own row after the
        // loop has ended.
        const int id = r.id;
        connect(tlacitko, &QPushButton::clicked, this, [this, id] { OnPrepocet(id); });
        ++radek;
    }
    // Extra width goes to the descriptions; the names and the buttons keep their size.
    mrizka->setColumnStretch(1, 1);
    sloupec->addLayout(mrizka);
    sloupec->addStretch();
}

void CUiKFirPrepFrm::RegisterControls()
{
    CUiXKontrolaFrm::RegisterControls();
    // The rules have no field, as the buttons hold no value. Spare rows get a rule too, but in the
    // locked state.
    for (const PrepocetRadek& r : kPrepocetRadky)
        m_mapa.AddRule(r.id, 85, {}, nullptr, false, jeRezerva(r.id) ? kStavLocked : 0, 1);
}

// Asks for consent, runs the recalculation and reports one of three outcomes: cancelled, failed or
// finished. The order of the tests matters, because a cancelled run may also return a text and
// would otherwise be reported as failed.
void CUiKFirPrepFrm::OnPrepocet(int tlacitko)
{
    QMessageBox otazka(QMessageBox::Warning, QApplication::applicationName(), platform::tr(kOtazka),
                       QMessageBox::Ok | QMessageBox::Cancel, this);
    // With Cancel as the default, pressing Enter by habit does not start a recalculation.
    otazka.setDefaultButton(QMessageBox::Cancel);
    if (otazka.exec() != QMessageBox::Ok)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // An empty text means that no error is reported. The call blocks until the run is over, and
    // the cursor is restored before a result is shown.
    const QString chyba = m_mapa.GetData().Prepocet(tlacitko);
    QGuiApplication::restoreOverrideCursor();
    const CBoKFirPrepWiz& prepocet = m_mapa.GetData();
    const QString& pruchod = prepocet.GetZpravaPruchodu();
    // A cancelled run is not said to have ended: the clerk learns what it kept, the page's
    // walk what it stored and a run in one transaction that nothing changed (a walk of the
    // document has told him itself). A failed run has changed nothing.
    if (prepocet.IsZruseno()) {
        // The message of the walk goes before the returned text; when both are empty, the
        // cancelled run ends without a message.
        if (const QString& text = pruchod.isEmpty() ? chyba : pruchod; !text.isEmpty())
            QMessageBox(QMessageBox::Information, QApplication::applicationName(), text,
                        QMessageBox::Ok, this)
                .exec();
        return;
    }
    // From here on the run was not cancelled, so a returned text means failure and is added below
    // the fixed sentence.
    if (!chyba.isEmpty()) {
        QMessageBox(QMessageBox::Warning, QApplication::applicationName(),
                    QStringLiteral("Přepočet se nezdařil, data zůstala beze změny.\n") + chyba,
                    QMessageBox::Ok, this)
            .exec();
        return;
    }
    // The employees a walk could not store are named before it is said to have ended.
    if (!pruchod.isEmpty())
        QMessageBox(QMessageBox::Warning, QApplication::applicationName(), pruchod, QMessageBox::Ok,
                    this)
            .exec();
    // Reached also after the warning above, so a run that left some employees out shows two
    // messages in turn.
    QMessageBox(QMessageBox::Information, QApplication::applicationName(), platform::tr(kHotovo),
                QMessageBox::Ok, this)
        .exec();
}
